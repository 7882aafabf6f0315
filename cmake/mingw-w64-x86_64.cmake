# The Windows build: MinGW-w64 compilers, Qt for Windows with the host's Qt tools,
# and Wine to run the test programs (CMake's emulator).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)

# try_compile projects read this file again; they need the compilers only.
get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(in_try_compile)
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/WindowsQtPrefix.cmake)
list(APPEND CMAKE_FIND_ROOT_PATH ${QUORVANEL_WINDOWS_QT})
set(QT_HOST_PATH /usr CACHE PATH "Qt for the build machine, whose moc, rcc and uic run")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of QT_HOST_PATH")

# The DLLs a program needs besides Windows' own: Qt's and the MinGW runtime.
set(QUORVANEL_WINDOWS_RUNTIME_DLLS "")
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(REAL_PATH ${path} path)
  list(APPEND QUORVANEL_WINDOWS_RUNTIME_DLLS ${path})
endforeach()
set(dll_dirs ${QUORVANEL_WINDOWS_QT}/bin)
foreach(dll IN LISTS QUORVANEL_WINDOWS_RUNTIME_DLLS)
  cmake_path(GET dll PARENT_PATH dir)
  list(APPEND dll_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
list(JOIN dll_dirs : dll_dirs)

set(QUORVANEL_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run.sh ${QUORVANEL_WINEPREFIX} ${dll_dirs})
