# Sets QUORVANEL_WINDOWS_QT, the Qt for Windows to build against, from the first of:
# the variable itself (cache or environment); the prebuilt archive in ../shared/windows
# beside the project, unpacked into the build tree; scripts/build-qt-windows.sh's
# prefix build/qt-windows. Configure never builds Qt (about 67 CPU-minutes): with none
# of them at hand it stops and names the command that does.
if(NOT QUORVANEL_WINDOWS_QT AND DEFINED ENV{QUORVANEL_WINDOWS_QT})
  set(QUORVANEL_WINDOWS_QT $ENV{QUORVANEL_WINDOWS_QT})
endif()

cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE repo)
cmake_path(GET repo PARENT_PATH repo)
set(archive ${repo}/../shared/windows/qt6.4.2-printsupport-mingw-w64-x86_64.tar.gz)
set(archive_sha256 2dcf891c8f7beefb8bffcb1bbb46dca0ff8f7aea4432bba52d739c8fb3e32d97)
# The archive's one top folder; a stamp inside names the archive it came from, so a
# build tree that unpacked another one (the older prefix without Print Support) gets
# this one instead.
set(unpacked ${CMAKE_BINARY_DIR}/qt6.4.2-mingw)
set(stamp ${unpacked}/.archive-sha256)

if((NOT QUORVANEL_WINDOWS_QT OR QUORVANEL_WINDOWS_QT STREQUAL unpacked) AND EXISTS ${archive})
  set(unpacked_sha256 "")
  if(EXISTS ${stamp})
    file(READ ${stamp} unpacked_sha256)
  endif()
  if(NOT unpacked_sha256 STREQUAL archive_sha256)
    file(SHA256 ${archive} sha256)
    if(NOT sha256 STREQUAL archive_sha256)
      message(FATAL_ERROR "${archive}: sha256 ${sha256}, expected ${archive_sha256}")
    endif()
    message(STATUS "Unpacking ${archive}")
    file(REMOVE_RECURSE ${unpacked})
    file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${CMAKE_BINARY_DIR})
    file(WRITE ${stamp} ${archive_sha256})
  endif()
  set(QUORVANEL_WINDOWS_QT ${unpacked})
elseif(NOT QUORVANEL_WINDOWS_QT)
  set(QUORVANEL_WINDOWS_QT ${repo}/build/qt-windows)
  if(NOT EXISTS ${QUORVANEL_WINDOWS_QT}/lib/cmake/Qt6/Qt6Config.cmake)
    message(FATAL_ERROR "No Qt for Windows: neither ${archive} nor ${QUORVANEL_WINDOWS_QT}. "
      "Build it from Debian's source package with\n  scripts/build-qt-windows.sh\n"
      "(about 67 CPU-minutes, as root the first time: it adds deb-src entries), "
      "or name an installed prefix in QUORVANEL_WINDOWS_QT.")
  endif()
endif()

set(QUORVANEL_WINDOWS_QT ${QUORVANEL_WINDOWS_QT} CACHE PATH "Qt for Windows (an installed prefix)" FORCE)
