# `cpack` in a Windows build folder (cpack --preset windows-cli) makes a zip of mirelle-cli.exe
# and an installer that puts it under Program Files. The compiler's runtime is linked into the
# program (see MinGW-w64.cmake), so no DLL goes with it.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME mirelle-cli)
set(CPACK_PACKAGE_VENDOR "The Mirelle developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "mirelle-cli: generates, checks, diffs and merges Corvane 2D projects without a display")
set(CPACK_PACKAGE_FILE_NAME mirelle-cli-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Mirelle)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_DISPLAY_NAME "Mirelle command-line tool ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "Mirelle command-line tool")
# The tool is run from a console: the installer offers to put its folder on PATH.
set(CPACK_NSIS_MODIFY_PATH ON)
include(CPack)
