# What a Windows build of the editor needs beside its programs: Qt's DLLs and plugins from the
# kit, and the compiler's runtime DLLs that Qt's DLLs link (the programs link it statically).
#   MIRELLE_WINDOWS_DLL_DIRS  the folders that hold those DLLs
#   MIRELLE_WINDOWS_DLLS      the DLLs themselves
#   MIRELLE_QT_PLUGIN_DIR     the kit's plugins folder
find_package(Qt6 REQUIRED COMPONENTS Core)
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
cmake_path(GET qt_core_dll PARENT_PATH qt_bin_dir)
cmake_path(GET qt_bin_dir PARENT_PATH qt_root)
set(MIRELLE_QT_PLUGIN_DIR ${qt_root}/plugins)
set(MIRELLE_WINDOWS_DLL_DIRS ${qt_bin_dir})
set(MIRELLE_WINDOWS_DLLS "")
foreach(part Core Gui Widgets Network Concurrent)
    list(APPEND MIRELLE_WINDOWS_DLLS ${qt_bin_dir}/Qt6${part}.dll)
endforeach()
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
        find_file(found_${runtime} ${runtime} PATH_SUFFIXES bin lib REQUIRED)
        set(found ${found_${runtime}})
    endif()
    cmake_path(NORMAL_PATH found)
    cmake_path(GET found PARENT_PATH folder)
    list(APPEND MIRELLE_WINDOWS_DLLS ${found})
    list(APPEND MIRELLE_WINDOWS_DLL_DIRS ${folder})
endforeach()
list(REMOVE_DUPLICATES MIRELLE_WINDOWS_DLL_DIRS)
