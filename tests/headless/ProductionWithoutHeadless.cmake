# The window without widgets is a double for the tests: no production layer
# built on the schedule may include it or link it. Fails naming each file that does.
#   cmake -DSOURCE_DIR=<tree> -P ProductionWithoutHeadless.cmake
set(offenders "")
foreach(layer schedule lineplan plan sheets)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]headless/")
    file(STRINGS "${file}" links REGEX "quorvanel_headless")
    if(includes OR links)
      file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
      list(APPEND offenders "${name}")
    endif()
  endforeach()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "headless/ is a test double, yet these production files use it:\n  ${listed}")
endif()
