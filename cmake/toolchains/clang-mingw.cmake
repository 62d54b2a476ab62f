# Cross-compiles with Clang 19 and lld onto Debian's MinGW-w64 headers, import libraries and C++ runtime.
# Included by the per-target files beside this one, which set OX_TARGET_ARCH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${OX_TARGET_ARCH})
set(OX_TRIPLE ${OX_TARGET_ARCH}-w64-mingw32)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_RC_COMPILER llvm-windres-19)
set(CMAKE_C_COMPILER_TARGET ${OX_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${OX_TRIPLE})

# Debian installs the C++ runtime under the "-posix" GCC (winpthreads threads), where Clang does not
# look by itself. Both the headers and the libraries come from there.
execute_process(COMMAND ${OX_TRIPLE}-g++-posix -print-libgcc-file-name
                OUTPUT_VARIABLE OX_LIBGCC OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(OX_GCC_DIR "${OX_LIBGCC}" DIRECTORY)
execute_process(COMMAND ${OX_TRIPLE}-g++-posix -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE OX_WINPTHREAD_DLL OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ -isystem ${OX_GCC_DIR}/include/c++ -isystem ${OX_GCC_DIR}/include/c++/${OX_TRIPLE}")
set(CMAKE_RC_FLAGS_INIT "--target=${OX_TRIPLE}")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "-fuse-ld=lld-19 -L${OX_GCC_DIR}")
endforeach()

set(CMAKE_FIND_ROOT_PATH /usr/${OX_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
