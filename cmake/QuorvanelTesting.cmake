# What every test folder shares; included from the top when tests are on,
# before any folder adds its tests.
enable_testing()
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
include(GoogleTest)

# Every test is named and labelled by its layer ("calc.", "ui." ...), so that
# `ctest -L calc` runs one layer.
function(quorvanel_gtest target layer)
  gtest_discover_tests(${target} TEST_PREFIX "${layer}." PROPERTIES LABELS ${layer} DISCOVERY_TIMEOUT 60)
endfunction()

# A Qt Test program, on the offscreen platform, stopped if it hangs.
function(quorvanel_qt_test target layer name)
  add_test(NAME ${layer}.${name} COMMAND ${target})
  set_tests_properties(${layer}.${name} PROPERTIES LABELS ${layer} TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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

