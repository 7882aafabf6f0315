# The program folder of the Windows packages, the zip and the installer alike: the
# programs, the Qt DLLs they need, the platform and style plugins in the folders Qt
# looks for beside the program, Qt's Polish texts in translations/, the MinGW runtime
# DLLs of a MinGW build and a read-me. Qt finds its plugins in the program's own
# folder, so no qt.conf is needed.
foreach(program IN LISTS QUORVANEL_PROGRAMS)
  install(FILES $<TARGET_RUNTIME_DLLS:${program}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
if(NOT QUORVANEL_QTBASE_PL)
  message(FATAL_ERROR "No qtbase_pl.qm, Qt's Polish texts: install Debian's qt6-translations-l10n "
    "(scripts/install-deps.sh)")
endif()
install(FILES ${QUORVANEL_QTBASE_PL} DESTINATION translations)
# Set by the MinGW toolchain file; a compiler's own runtime is the user's to install.
install(FILES ${QUORVANEL_WINDOWS_RUNTIME_DLLS} DESTINATION .)
# The DLLs come with their symbols (Debian's libstdc++ with 20 MB of them); where the
# programs are stripped, as in the packages, the DLLs are too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${dlls} COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# Notepad before Windows 10 version 1809 shows a file with bare "\n" line ends as one line.
configure_file(${CMAKE_CURRENT_LIST_DIR}/windows/README.txt ${PROJECT_BINARY_DIR}/README.txt
  NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
