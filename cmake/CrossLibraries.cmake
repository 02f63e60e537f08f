# The libraries from Debian, for a build for another system: the header-only ones are taken
# from the build machine, whose packages are the same whatever the target; GoogleTest is
# built from the sources Debian ships (package googletest).
#
# Only the libraries' own folders are put on the include path, never the build machine's
# /usr/include, whose C library headers would stand in for the target's.
function(mirelle_host_headers target header)
    find_path(found ${header} PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT found)
        message(FATAL_ERROR "${header} not found on the build machine")
    endif()
    string(REGEX REPLACE "/.*" "" folder ${header})
    set(include_dir ${PROJECT_BINARY_DIR}/host-headers/${target})
    file(MAKE_DIRECTORY ${include_dir})
    file(CREATE_LINK ${found}/${folder} ${include_dir}/${folder} SYMBOLIC)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} SYSTEM INTERFACE ${include_dir})
    unset(found CACHE)
endfunction()
mirelle_host_headers(nlohmann_json::nlohmann_json nlohmann/json.hpp)
mirelle_host_headers(CLI11::CLI11 CLI/CLI.hpp)

if(MIRELLE_BUILD_TESTS)
    set(MIRELLE_GOOGLETEST_SOURCE /usr/src/googletest/googletest
        CACHE PATH "GoogleTest's sources, built with the tests")
    # Built as part of this build: neither installed nor with its own tests.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${MIRELLE_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
