# ox220_add_bench(NAME SOURCES file.cpp...)
#
# Makes the benchmark program NAME.exe, linked with the library's objects and bench/support's harness, and a
# CTest test "<arch>.bench.NAME" labelled "bench" that runs it under Wine. `./dev bench [FILTER]` runs them
# one at a time on x86_64-release; `./dev test` leaves them out.
function(ox220_add_bench name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "ox220_add_bench(${name}): no SOURCES")
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ox220obj_objects ox220_bench_main)
  target_precompile_headers(${name} REUSE_FROM ox220obj_objects)
  add_test(NAME ${OX_TARGET_ARCH}.bench.${name}
           COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine/run --timeout 600 ${OX_TARGET_ARCH} $<TARGET_FILE:${name}>)
  set_tests_properties(${OX_TARGET_ARCH}.bench.${name} PROPERTIES TIMEOUT 630 LABELS bench)
endfunction()
