// The precompiled header: system headers only, so that it changes with the toolchain and not with our code.
// Every source still includes what it uses. <windows.h> comes first: the other Windows headers rely on it.
#pragma once

#include <windows.h>

#include <objbase.h>
#include <ole2.h>
#include <commctrl.h>
#include <olectl.h>
#include <richedit.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <uxtheme.h>
#include <windowsx.h>

// GDI+'s headers use min and max unqualified, which NOMINMAX takes away from <windows.h>.
#include <algorithm>
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
