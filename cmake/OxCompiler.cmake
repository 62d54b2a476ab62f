# Language level, warnings, the debug checks and the compiler cache, for every target of the project.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_C_STANDARD 11)

# One compiler cache for every checkout and target of the user (CCACHE_DIR, by default ~/.cache/ccache).
# Paths under the checkout are hashed relative to it and debug information names no checkout (below), so a
# second checkout compiles from the first one's cache.
find_program(OX_CCACHE ccache)
if(OX_CCACHE)
  # The precompiled header embeds times and defines that ccache must be told to overlook.
  set(launcher ${CMAKE_COMMAND} -E env
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 ${OX_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()
# Debug information with paths relative to the build folder, which the crash report resolves.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-fdebug-compilation-dir=.>")

# Unicode Windows, Windows 7 API level.
add_compile_definitions(UNICODE _UNICODE _WIN32_WINNT=0x0601 WINVER=0x0601 NOMINMAX)

# Warnings are errors in our own code; third-party sources opt out with `-w` where they are added.
add_compile_options(
  "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Werror>"
  # The Windows headers and MSVC-style sources use #pragma comment/warning/region, which Clang ignores.
  "$<$<COMPILE_LANGUAGE:C,CXX>:-Wno-unknown-pragmas>"
  # Windows' API hands back FARPROC and takes WNDPROC/DLGPROC: casting between them is the normal use.
  "$<$<COMPILE_LANGUAGE:CXX>:-Wno-cast-function-type-mismatch>"
  # Windows structures are filled with designated initializers that name only the fields that matter.
  "$<$<COMPILE_LANGUAGE:CXX>:-Wno-missing-designated-field-initializers>"
  # Reproducible precompiled headers, so that ccache can reuse them.
  "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-Xclang -fno-pch-timestamp>")

# Debug: trap undefined behaviour (no runtime library needed), the standard library's assertions,
# freed-block poisoning in the library's private heap, frame pointers and DWARF for crash reports.
# The DWARF is line tables by default: functions, files and lines are all the crash report needs, and every
# test program links most of the library, so full debug information makes a build folder some 15 GB.
# -DOX_DEBUG_INFO=full keeps variables and types for a debugger.
set(OX_DEBUG_INFO lines CACHE STRING "Debug information of the debug presets: lines (line tables) or full")
set_property(CACHE OX_DEBUG_INFO PROPERTY STRINGS lines full)
if(OX_DEBUG_INFO STREQUAL "full")
  set(ox_debug_g -g)
elseif(OX_DEBUG_INFO STREQUAL "lines")
  set(ox_debug_g -gline-tables-only)
else()
  message(FATAL_ERROR "OX_DEBUG_INFO is '${OX_DEBUG_INFO}': lines or full")
endif()
set(OX_DEBUG_FLAGS -O0 ${ox_debug_g} -fno-omit-frame-pointer -fsanitize=undefined -fsanitize-trap=undefined)
# Not the function-type check on i686: it puts 8 bytes of signature before every function, so that the unwind
# entry of each duplicate inline function that the linker drops is left pointing at address 8 rather than 0.
# libgcc's DWARF unwinder skips only entries at 0; with those at 8 every module seems to start at address 8, the
# modules overlap, and its lookup, which stops at the first module that starts below the address, misses the
# frames of all but one of them: an exception thrown once the host's DLL is loaded ends in std::terminate.
# x86_64 unwinds through SEH tables, which the linker drops along with their functions.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
  list(APPEND OX_DEBUG_FLAGS -fno-sanitize=function)
endif()
add_compile_options("$<$<AND:$<CONFIG:Debug>,$<COMPILE_LANGUAGE:C,CXX>>:${OX_DEBUG_FLAGS}>")
add_compile_definitions("$<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS;OX_DEBUG_HEAP=1>")
add_link_options("$<$<CONFIG:Debug>:${ox_debug_g};-fsanitize=undefined;-fsanitize-trap=undefined>")

# Release: the shipped DLL.
add_compile_options("$<$<AND:$<CONFIG:Release>,$<COMPILE_LANGUAGE:C,CXX>>:-O2>")
add_link_options("$<$<CONFIG:Release>:-s>")

# Everything links the one shared C++ runtime and winpthreads (see OxRuntime.cmake).
add_library(ox220_windows_libraries INTERFACE)
target_link_libraries(ox220_windows_libraries INTERFACE
  user32 gdi32 gdiplus comctl32 comdlg32 ole32 oleaut32 uuid shell32 shlwapi advapi32 msimg32 uxtheme imm32 winmm
  version mpr pthread)

# One precompiled header of system includes for all C++ of a target.
function(ox_use_precompiled_header target)
  target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${PROJECT_SOURCE_DIR}/cmake/pch.h>")
endfunction()
