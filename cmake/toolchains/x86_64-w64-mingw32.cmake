# The x86_64 Windows target. See clang-mingw.cmake.
set(OX_TARGET_ARCH x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-mingw.cmake)
