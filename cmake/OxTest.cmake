# GoogleTest from Debian's sources, and ox220_add_test().
find_path(OX_GOOGLETEST_DIR googletest/src/gtest-all.cc PATHS /usr/src/googletest
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library(ox220_gtest STATIC
  ${OX_GOOGLETEST_DIR}/googletest/src/gtest-all.cc ${OX_GOOGLETEST_DIR}/googlemock/src/gmock-all.cc)
target_include_directories(ox220_gtest PRIVATE ${OX_GOOGLETEST_DIR}/googletest ${OX_GOOGLETEST_DIR}/googlemock)
target_include_directories(ox220_gtest SYSTEM PUBLIC
  ${OX_GOOGLETEST_DIR}/googletest/include ${OX_GOOGLETEST_DIR}/googlemock/include)
target_compile_options(ox220_gtest PRIVATE -w) # third-party code
target_link_libraries(ox220_gtest PUBLIC ox220_windows_libraries)

# Precompiled headers for the tests, one per kind: GoogleTest's headers cost a second or two per source.
# A test reuses the one whose compile options it shares.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/ox_test_pch.cpp CONTENT "// The precompiled headers' own unit.\n")
add_library(ox220_test_pch OBJECT ${PROJECT_BINARY_DIR}/ox_test_pch.cpp)
target_link_libraries(ox220_test_pch PRIVATE ox220obj_objects ox220_gtest)
add_library(ox220_end_to_end_pch OBJECT ${PROJECT_BINARY_DIR}/ox_test_pch.cpp)
target_include_directories(ox220_end_to_end_pch PRIVATE ${PROJECT_SOURCE_DIR}/include)
target_link_libraries(ox220_end_to_end_pch PRIVATE ox220_gtest ox220_windows_libraries)
foreach(target ox220_test_pch ox220_end_to_end_pch)
  target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/test_pch.h>")
endforeach()

set(OX_TEST_TIMEOUT 300 CACHE STRING "Seconds after which a test program is stopped and fails")
set(OX_WINE_RUN ${PROJECT_SOURCE_DIR}/cmake/wine/run)

# ox220_add_test(NAME SOURCES file.cpp... [END_TO_END] [TIMEOUT SECONDS] [ALSO_AT_DPI DPI] [LABELS label...])
#
# Makes the GoogleTest program NAME.exe from SOURCES, with tests/support and its main, and a CTest test
# "<arch>.NAME" that runs it under Wine on its own display and prefix.
# - By default the program links the library's objects (white-box: any internal class can be tested).
# - END_TO_END: it links only GoogleTest and tests/support, and loads the real ox220obj.dll and the
#   stand-in host ox220vm.dll at run time from its own folder; the test depends on both DLLs.
# - ALSO_AT_DPI: a second test "<arch>.NAME_at_DPI_dpi" runs the same program on a screen of that DPI.
function(ox220_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "END_TO_END" "TIMEOUT;ALSO_AT_DPI" "SOURCES;LABELS")
  if(NOT arg_SOURCES)
    message(FATAL_ERROR "ox220_add_test(${name}): no SOURCES")
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT ${OX_TEST_TIMEOUT})
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ox220_test_support ox220_test_main ox220_gtest)
  if(arg_END_TO_END)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/include)
    target_link_libraries(${name} PRIVATE ox220_windows_libraries)
    target_precompile_headers(${name} REUSE_FROM ox220_end_to_end_pch)
    add_dependencies(${name} ox220obj)
    if(TARGET ox220vm)
      add_dependencies(${name} ox220vm)
    endif()
    list(APPEND arg_LABELS end_to_end)
  else()
    target_link_libraries(${name} PRIVATE ox220obj_objects ox220_library_counters)
    target_precompile_headers(${name} REUSE_FROM ox220_test_pch)
  endif()
  # Our own inner time-out stops Wine cleanly and says so; CTest's is the safety net.
  add_test(NAME ${OX_TARGET_ARCH}.${name}
           COMMAND ${OX_WINE_RUN} --timeout ${arg_TIMEOUT} --retry-start ${OX_TARGET_ARCH} $<TARGET_FILE:${name}>)
  math(EXPR outer "${arg_TIMEOUT} + 30")
  set_tests_properties(${OX_TARGET_ARCH}.${name} PROPERTIES TIMEOUT ${outer} LABELS "${OX_TARGET_ARCH};${arg_LABELS}")
  if(arg_ALSO_AT_DPI)
    set(scaled ${OX_TARGET_ARCH}.${name}_at_${arg_ALSO_AT_DPI}_dpi)
    add_test(NAME ${scaled} COMMAND ${OX_WINE_RUN} --timeout ${arg_TIMEOUT} --dpi ${arg_ALSO_AT_DPI} --retry-start
                                    ${OX_TARGET_ARCH}
                                    $<TARGET_FILE:${name}>)
    set_tests_properties(${scaled} PROPERTIES TIMEOUT ${outer} LABELS "${OX_TARGET_ARCH};${arg_LABELS}")
  endif()
endfunction()
