# The Windows zip (cpack -G ZIP in a Windows build): one folder holding both programs,
# the Qt DLLs, the platform and style plugins in the folders Qt looks for beside the
# program, the MinGW runtime DLLs of a MinGW build and a read-me. Qt finds its plugins
# in the program's own folder, so no qt.conf is needed.
install(FILES $<TARGET_RUNTIME_DLLS:QUORVANEL> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# Set by the MinGW toolchain file; a compiler's own runtime is the user's to install.
install(FILES ${QUORVANEL_WINDOWS_RUNTIME_DLLS} DESTINATION .)
# The DLLs come with their symbols (Debian's libstdc++ with 20 MB of them); where the
# programs are stripped, as in the zip, the DLLs are too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# Notepad before Windows 10 version 1809 shows a file with bare "\n" line ends as one line.
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/README.txt ${PROJECT_BINARY_DIR}/README.txt
  NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_PACKAGE_FILE_NAME QUORVANEL-${CPACK_PACKAGE_VERSION}-windows-x64)
