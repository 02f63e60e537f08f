# `cpack` in a Windows build folder (cpack --preset windows-cli, or windows) makes a zip and an
# installer that puts the programs under Program Files. The compiler's runtime is linked into
# the programs (see MinGW-w64.cmake); the editor's Qt DLLs and plugins go with it.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_VENDOR "The Mirelle developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Mirelle)
set(CPACK_STRIP_FILES ON)
# The tool is run from a console: the installer offers to put its folder on PATH.
set(CPACK_NSIS_MODIFY_PATH ON)
if(MIRELLE_BUILD_UI)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsEditorPackaging.cmake)
else()
    set(CPACK_PACKAGE_NAME mirelle-cli)
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
        "mirelle-cli: generates, checks, diffs and merges Corvane 2D projects without a display")
    set(CPACK_NSIS_DISPLAY_NAME "Mirelle command-line tool ${PROJECT_VERSION}")
    set(CPACK_NSIS_PACKAGE_NAME "Mirelle command-line tool")
endif()
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-windows-x64)
include(CPack)
