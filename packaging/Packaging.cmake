# Installation (cmake --install) and the packages made from it by cpack: the Debian
# package, or in a Windows build the zip and the installer.
set(QUORVANEL_PROGRAMS QUORVANEL quorvanel-calc)
install(TARGETS ${QUORVANEL_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(UNIX AND NOT APPLE)
  # The menu entry and the icon theme files that desktops look up by the name "quorvanel".
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/quorvanel.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/res/icons/hicolor
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvanel)
set(CPACK_PACKAGE_VENDOR "QUORVANEL")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bend angles of large pipes, geometric and by bending machine")
set(CPACK_PACKAGE_DESCRIPTION [=[
The window computes the bendable arc and the largest bend angle of one
pipe joint, and the steps and total bend angle on VIETZ EV bending
machines; quorvanel-calc does the same on the command line.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The programs are built with debug information; the package ships them without.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "QUORVANEL maintainers <maintainers@quorvanel.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Depends is computed from the programs' shared libraries by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Polish texts for its dialogs and buttons; without them they are in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsFolder.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.cmake)
  set(CPACK_GENERATOR ZIP NSIS)
  set(CPACK_PACKAGING_INSTALL_PREFIX /)
  set(CPACK_PACKAGE_FILE_NAME QUORVANEL-${CPACK_PACKAGE_VERSION}-windows-x64)
endif()
# Values reach cpack as they are written here (quotes, "$" and backslashes of the
# installer's script included).
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
