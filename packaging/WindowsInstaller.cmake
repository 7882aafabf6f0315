# The Windows installer (cpack -G NSIS in a Windows build), from the template
# windows/NSIS.template.in: the program folder of WindowsFolder.cmake into Program
# Files\QUORVANEL, or per user without administrator rights; Start-menu entries,
# optional desktop shortcuts, the Apps & features entry and its uninstaller.

# The programs that get a Start-menu entry, each with its label.
set(shortcuts
  QUORVANEL "Dobór kątów łuków"
  quorvanel-plan "Plan gięcia linii"
)

# For the template: !insertmacro MACRO PROGRAM.exe LABEL, once for each of them.
set(CPACK_QUORVANEL_PROGRAMS_NSH "!macro QuorvanelPrograms MACRO\n")
while(shortcuts)
  list(POP_FRONT shortcuts program label)
  string(APPEND CPACK_QUORVANEL_PROGRAMS_NSH
    "  !insertmacro \${MACRO} \"${program}${CMAKE_EXECUTABLE_SUFFIX}\" \"${label}\"\n")
endwhile()
string(APPEND CPACK_QUORVANEL_PROGRAMS_NSH "!macroend")

set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY QUORVANEL)
# One key for every version, so that an upgrade replaces the entry of the one before.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY QUORVANEL)
set(CPACK_NSIS_PACKAGE_NAME QUORVANEL)
set(CPACK_NSIS_DISPLAY_NAME "QUORVANEL – Dobór kątów łuków")
# LZMA over all files as one stream (solid).
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/res/quorvanel.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME QUORVANEL${CMAKE_EXECUTABLE_SUFFIX})
# The installer's file name: the zip's with "-setup".
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows/CPackGeneratorOptions.cmake)
