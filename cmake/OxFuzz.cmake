# ox220_add_fuzz(NAME SOURCES file.cpp... [END_TO_END] [SMOKE])
#
# Makes the fuzzer program NAME.exe (see tests/support/fuzz.h), linked with the library's objects, whose live
# count the leak check follows; END_TO_END: linked with the authoring host instead, to load the real DLL.
# Fuzzers are built in every preset, so that they keep compiling; `./dev fuzz [SECONDS]` runs them on
# x86_64-debug, where undefined behaviour and the standard library's checks crash. `./dev test` runs only their
# smoke tests: with SMOKE, the x86_64 test "x86_64.NAME_smoke" feeds the program its seeds and a few seconds of
# inputs from a fixed seed, so that the fuzzer itself keeps working. (An emulated i686 process cannot start the
# worker that a fuzzer runs its inputs in.)
set(OX_FUZZ_SMOKE_SECONDS 2)
set(OX_FUZZ_SMOKE_SEED 1)
function(ox220_add_fuzz name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "END_TO_END;SMOKE" "" "SOURCES")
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
  if(arg_SMOKE AND OX_TARGET_ARCH STREQUAL "x86_64")
    add_test(NAME ${OX_TARGET_ARCH}.${name}_smoke
             COMMAND ${OX_WINE_RUN} --timeout 120 --retry-start ${OX_TARGET_ARCH} $<TARGET_FILE:${name}>
                     --seconds ${OX_FUZZ_SMOKE_SECONDS} --seed ${OX_FUZZ_SMOKE_SEED}
                     --crashes ${PROJECT_BINARY_DIR}/fuzz-crashes)
    set_tests_properties(${OX_TARGET_ARCH}.${name}_smoke PROPERTIES TIMEOUT 150 LABELS "${OX_TARGET_ARCH};fuzz")
  endif()
endfunction()
