# ox220_add_fuzz(NAME SOURCES file.cpp... [END_TO_END])
#
# Makes the fuzzer program NAME.exe (see tests/support/fuzz.h), linked with the library's objects, whose live
# count the leak check follows; END_TO_END: linked with the authoring host instead, to load the real DLL.
# Fuzzers are built in every preset, so that they keep compiling; `./dev fuzz [SECONDS]` runs them on
# x86_64-debug, where undefined behaviour and the standard library's checks crash. `./dev test` does not run them.
function(ox220_add_fuzz name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "END_TO_END" "" "SOURCES")
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "ox220_add_fuzz(${name}): no SOURCES")
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ox220_fuzz_main)
  if(arg_END_TO_END)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/include)
    target_link_libraries(${name} PRIVATE ox220_authoring ox220vm ox220_windows_libraries)
    target_precompile_headers(${name} REUSE_FROM ox220_end_to_end_pch)
    add_dependencies(${name} ox220obj)
  else()
    target_link_libraries(${name} PRIVATE ox220obj_objects ox220_library_counters)
    target_precompile_headers(${name} REUSE_FROM ox220_test_pch)
  endif()
endfunction()
