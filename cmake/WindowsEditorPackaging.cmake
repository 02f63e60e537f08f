# The Windows package of the editor (see WindowsPackaging.cmake): beside the programs what the
# editor needs to run, Qt's DLLs and plugins and the compiler's runtime that they link; the
# installer (NSIS) makes a Start menu entry for the editor and opens .dvb projects with it.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsRuntime.cmake)
install(FILES ${MIRELLE_WINDOWS_DLLS} DESTINATION ${CMAKE_INSTALL_BINDIR})
# Qt looks for its plugins in folders beside the program.
foreach(plugin platforms/qwindows styles/qwindowsvistastyle
        imageformats/qgif imageformats/qico imageformats/qjpeg)
    cmake_path(GET plugin PARENT_PATH folder)
    install(FILES ${MIRELLE_QT_PLUGIN_DIR}/${plugin}.dll
        DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
endforeach()

set(CPACK_PACKAGE_NAME mirelle)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mirelle: editor for the objects of Corvane 2D games")
set(CPACK_NSIS_PACKAGE_NAME Mirelle)
set(CPACK_NSIS_DISPLAY_NAME "Mirelle ${PROJECT_VERSION}")
set(CPACK_NSIS_URL_INFO_ABOUT "https://mirelle.example/")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\\\mirelle.exe")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/mirelle.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/icons/mirelle.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The Start menu entry.
set(CPACK_PACKAGE_EXECUTABLES mirelle Mirelle)
# .dvb projects open in the editor, for every user; the uninstaller takes the type away only
# while it is still the editor's.
set(type_key "Software\\\\Classes\\\\Mirelle.Project")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr HKLM 'Software\\\\Classes\\\\.dvb' '' 'Mirelle.Project'
  WriteRegStr HKLM '${type_key}' '' 'Mirelle project'
  WriteRegStr HKLM '${type_key}\\\\DefaultIcon' '' '$INSTDIR\\\\bin\\\\mirelle.exe,0'
  WriteRegStr HKLM '${type_key}\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\bin\\\\mirelle.exe\\\" \\\"%1\\\"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  ReadRegStr $0 HKLM 'Software\\\\Classes\\\\.dvb' ''
  StrCmp $0 'Mirelle.Project' 0 +2
    DeleteRegKey HKLM 'Software\\\\Classes\\\\.dvb'
  DeleteRegKey HKLM '${type_key}'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'")
