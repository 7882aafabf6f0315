# GoogleTest built for the target from the sources Debian's libgtest-dev ships, for a
# cross build, which has no GoogleTest package of its target. Its CMake project defines
# the targets GTest::gtest and GTest::gtest_main, as find_package(GTest) would.
set(BUILD_GMOCK OFF CACHE BOOL "")
set(INSTALL_GTEST OFF CACHE BOOL "")
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
