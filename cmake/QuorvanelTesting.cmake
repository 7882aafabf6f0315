# What every test folder shares; included from the top when tests are on,
# before any folder adds its tests.
enable_testing()
if(CMAKE_CROSSCOMPILING)
  include(${PROJECT_SOURCE_DIR}/cmake/GoogleTestFromSource.cmake)
else()
  find_package(GTest REQUIRED)
endif()
find_package(Qt6 REQUIRED COMPONENTS Test)
include(GoogleTest)

# Properties of the tests that show the window. Elsewhere they run on Qt's offscreen
# platform. On Windows they use the real one (the cross-built Qt has no offscreen
# plugin) on the one desktop, so one at a time, and Qt Test sends its report to the
# debugger unless told that its output is read. Wine hands a QT_ variable to a
# Windows program only when it is set as WINEQT_.
if(NOT WIN32)
  set(QUORVANEL_WINDOW_TEST_PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
elseif(CMAKE_CROSSCOMPILING)
  set(QUORVANEL_WINDOW_TEST_PROPERTIES ENVIRONMENT WINEQT_FORCE_STDERR_LOGGING=1 RESOURCE_LOCK desktop)
else()
  set(QUORVANEL_WINDOW_TEST_PROPERTIES ENVIRONMENT QT_FORCE_STDERR_LOGGING=1 RESOURCE_LOCK desktop)
endif()

# Every test is named and labelled by its layer ("calc.", "ui." ...), so that
# `ctest -L calc` runs one layer.
# Further arguments are further test properties. Under Wine a test program may
# take seconds to start, hence the long discovery.
function(quorvanel_gtest target layer)
  gtest_discover_tests(${target} TEST_PREFIX "${layer}." DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${layer} ${ARGN})
endfunction()

# A Qt Test program that shows the window, stopped if it hangs.
function(quorvanel_qt_test target layer name)
  add_test(NAME ${layer}.${name} COMMAND ${target})
  set_tests_properties(${layer}.${name} PROPERTIES LABELS ${layer} TIMEOUT 120
    ${QUORVANEL_WINDOW_TEST_PROPERTIES})
endfunction()

# Tests that need a tool of their own are left out where it is missing,
# unless QUORVANEL_EVERY_TEST says that every test must be there (CI).
option(QUORVANEL_EVERY_TEST "Fail to configure when a test's tool is missing" OFF)
function(quorvanel_require_tools out_var)
  set(missing "")
  foreach(tool IN LISTS ARGN)
    if(NOT ${tool})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  set(${out_var} "${missing}" PARENT_SCOPE)
endfunction()


# A Qt Test program `<layer>_<name>` of `<name>.cpp`, linked with `support`,
# that reads Qt's Polish texts: qtbase_pl.qm from the Qt installation, and in
# the Windows build from translations/ beside the test, as the packages lay
# them out. Left out where the file is missing, as other tools' tests are.
function(quorvanel_translation_test layer name support)
  quorvanel_require_tools(missing QUORVANEL_QTBASE_PL)
  if(missing)
    if(QUORVANEL_EVERY_TEST)
      message(FATAL_ERROR "${layer}.${name} needs qtbase_pl.qm (Debian: qt6-translations-l10n)")
    endif()
    message(STATUS "Left out for want of qtbase_pl.qm (Debian: qt6-translations-l10n): ${layer}.${name}")
    return()
  endif()
  add_executable(${layer}_${name} ${name}.cpp)
  set_target_properties(${layer}_${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${layer}_${name} PRIVATE ${support})
  if(WIN32)
    add_custom_command(TARGET ${layer}_${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QUORVANEL_QTBASE_PL}
        $<TARGET_FILE_DIR:${layer}_${name}>/translations/qtbase_pl.qm)
  endif()
  quorvanel_qt_test(${layer}_${name} ${layer} ${name})
endfunction()
