# kuiretto_gzip(<target> <file>...): compresses each file of the current binary
# folder into <file>.gz as part of the default build, as Debian's tools expect
# manual pages and changelogs. -n keeps the bytes the same from build to build.
function(kuiretto_gzip target)
  find_program(GZIP gzip REQUIRED)
  set(compressed)
  foreach(file IN LISTS ARGN)
    add_custom_command(OUTPUT ${file}.gz
      COMMAND ${GZIP} -9 -n -f -k ${file}
      DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${file}
      VERBATIM)
    list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${compressed})
endfunction()
