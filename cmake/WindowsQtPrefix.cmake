# Sets QUORVANEL_WINDOWS_QT, the Qt for Windows to build against, from the first of:
# the variable itself (cache or environment); the prebuilt archive in ../shared/windows
# beside the project, unpacked into the build tree; scripts/build-qt-windows.sh's
# prefix build/qt-windows, built now (about 67 CPU-minutes) when it is missing.
if(NOT QUORVANEL_WINDOWS_QT AND DEFINED ENV{QUORVANEL_WINDOWS_QT})
  set(QUORVANEL_WINDOWS_QT $ENV{QUORVANEL_WINDOWS_QT})
endif()

if(NOT QUORVANEL_WINDOWS_QT)
  cmake_path(ABSOLUTE_PATH CMAKE_CURRENT_LIST_DIR NORMALIZE OUTPUT_VARIABLE repo)
  cmake_path(GET repo PARENT_PATH repo)
  set(archive ${repo}/../shared/windows/qt6.4.2-mingw-w64-x86_64.tar.gz)
  set(archive_sha256 50c5d5e104cedd1153a81711052c9f84a4d8f2b2bd3752fc050c2be9eb2d6b22)
  if(EXISTS ${archive})
    set(QUORVANEL_WINDOWS_QT ${CMAKE_BINARY_DIR}/qt6.4.2-mingw)
    if(NOT EXISTS ${QUORVANEL_WINDOWS_QT}/lib/cmake/Qt6/Qt6Config.cmake)
      file(SHA256 ${archive} sha256)
      if(NOT sha256 STREQUAL archive_sha256)
        message(FATAL_ERROR "${archive}: sha256 ${sha256}, expected ${archive_sha256}")
      endif()
      message(STATUS "Unpacking ${archive}")
      file(ARCHIVE_EXTRACT INPUT ${archive} DESTINATION ${CMAKE_BINARY_DIR})
    endif()
  else()
    set(QUORVANEL_WINDOWS_QT ${repo}/build/qt-windows)
    if(NOT EXISTS ${QUORVANEL_WINDOWS_QT}/lib/cmake/Qt6/Qt6Config.cmake)
      message(STATUS "No Qt for Windows at hand: building it into ${QUORVANEL_WINDOWS_QT}")
      execute_process(COMMAND ${repo}/scripts/build-qt-windows.sh ${QUORVANEL_WINDOWS_QT}
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()
endif()

set(QUORVANEL_WINDOWS_QT ${QUORVANEL_WINDOWS_QT} CACHE PATH "Qt for Windows (an installed prefix)")
