# ox220_add_fuzz(NAME SOURCES file.cpp...)
#
# Makes the fuzzer program NAME.exe (see tests/support/fuzz.h), linked with the library's objects. Fuzzers are
# built in every preset, so that they keep compiling; `./dev fuzz [FILTER] [SECONDS]` runs them on x86_64-debug,
# where undefined behaviour and the standard library's checks crash. `./dev test` does not run them.
function(ox220_add_fuzz name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "ox220_add_fuzz(${name}): no SOURCES")
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ox220obj_objects ox220_fuzz_main)
  target_precompile_headers(${name} REUSE_FROM ox220obj_objects)
endfunction()
