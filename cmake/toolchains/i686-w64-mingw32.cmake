# The i686 Windows target. See clang-mingw.cmake.
set(OX_TARGET_ARCH i686)
include(${CMAKE_CURRENT_LIST_DIR}/clang-mingw.cmake)
