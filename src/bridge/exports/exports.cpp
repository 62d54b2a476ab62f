// The library's exported entry points.
#include <windows.h>

namespace {
// The interface version that a host checks before anything else.
constexpr int kInterfaceVersion = 22;
}  // namespace

extern "C" int __cdecl CheckVersion() { return kInterfaceVersion; }
