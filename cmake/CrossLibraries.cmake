# The libraries from Debian, for a build for another system: the header-only ones are taken
# from the build machine, whose packages are the same whatever the target; GoogleTest is
# built from the sources Debian ships (package googletest).
#
# Only the libraries' own folders are put on the include path, never the build machine's
# /usr/include, whose C library headers would stand in for the target's.
function(mirelle_host_headers header include_dir_var)
    find_path(found ${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT found)
        message(FATAL_ERROR "${header} not found on the build machine")
    endif()
    string(REGEX REPLACE "/.*" "" folder ${header})
    set(include_dir ${PROJECT_BINARY_DIR}/host-headers/${folder})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${found}/${folder} ${include_dir}/${folder} SYMBOLIC)
    unset(found CACHE)
    set(${include_dir_var} ${include_dir} PARENT_SCOPE)
endfunction()

foreach(library nlohmann_json::nlohmann_json:nlohmann/json.hpp CLI11::CLI11:CLI/CLI.hpp)
    string(REGEX MATCH "^(.*):([^:]*)$" unused ${library})
    mirelle_host_headers(${CMAKE_MATCH_2} include_dir)
    add_library(${CMAKE_MATCH_1} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${CMAKE_MATCH_1} SYSTEM INTERFACE ${include_dir})
endforeach()
# stb_image, which src/ finds by its folder.
mirelle_host_headers(stb/stb_image.h include_dir)
set(MIRELLE_STB_INCLUDE_DIR ${include_dir} CACHE PATH "The folder that holds stb/stb_image.h")

if(MIRELLE_BUILD_TESTS)
    set(MIRELLE_GOOGLETEST_SOURCE /usr/src/googletest/googletest
        CACHE PATH "GoogleTest's sources, built with the tests")
    # Built as part of this build: neither installed nor with its own tests.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${MIRELLE_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
    # Compiled for a quick build, as the test programs' own code is.
    target_compile_options(gtest PRIVATE -O1)
endif()
