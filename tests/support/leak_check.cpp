#include "support/leak_check.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/pump.h"

namespace ox::test {
namespace {

struct Counter {
  std::string name;
  long (*count)();
};

bool UnderWine() {
  static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return wine;
}

// Wine answers GetGuiResources with 0. It keeps, as Windows once did, a table of the process's GDI handles
// that the PEB points to; a 32-bit process finds it through its 64-bit PEB. The entries' layout is Wine's.
struct GdiHandleEntry {
  uint64_t object;
  uint32_t owner;
  uint16_t unique;  // bit 7: a stock object
  uint8_t type;     // 0: free
  uint8_t flags;
  uint64_t userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr int kGdiTableSize = 0x10000;
constexpr uint16_t kStockObject = 0x80;

const GdiHandleEntry* GdiHandleTable() {
  const auto* teb = reinterpret_cast<const char*>(NtCurrentTeb());
#if defined(_WIN64)
  const auto* peb = *reinterpret_cast<const char* const*>(teb + 0x60);
  return *reinterpret_cast<const GdiHandleEntry* const*>(peb + 0xF8);
#else
  const auto* peb = *reinterpret_cast<const char* const*>(teb + 0x30);
  if (const auto* table = *reinterpret_cast<const GdiHandleEntry* const*>(peb + 0x94)) return table;
  const LONG offsetOf64BitTeb = *reinterpret_cast<const LONG*>(teb + 0xFDC);
  if (!offsetOf64BitTeb) return nullptr;
  const uint64_t peb64 = *reinterpret_cast<const uint64_t*>(teb + offsetOf64BitTeb + 0x60);
  if (!peb64 || peb64 > UINT32_MAX) return nullptr;
  const uint64_t table = *reinterpret_cast<const uint64_t*>(static_cast<uintptr_t>(peb64) + 0xF8);
  return table && table <= UINT32_MAX ? reinterpret_cast<const GdiHandleEntry*>(static_cast<uintptr_t>(table))
                                      : nullptr;
#endif
}

bool IsCounted(const GdiHandleEntry& entry) { return entry.type && !(entry.unique & kStockObject); }

}  // namespace

// The entries of the GDI table in use now, to tell after a test which kinds of object it made; empty where the
// table cannot be read.
std::vector<bool> GdiEntriesInUse() {
  static const GdiHandleEntry* const table = UnderWine() ? GdiHandleTable() : nullptr;
  std::vector<bool> used;
  if (!table) return used;
  used.resize(kGdiTableSize);
  for (int i = 0; i < kGdiTableSize; ++i) used[i] = IsCounted(table[i]);
  return used;
}

// The kinds of the GDI objects made since `before`, and each new bitmap's width, height and bits per pixel, e.g.
// " (new: 2 fonts, 1 bitmap; bitmaps 16x16x32)": which kinds a test leaves names what leaked (a window's icons,
// a font, a drawing buffer).
std::string DescribeNewGdiObjects(const std::vector<bool>& before) {
  static const GdiHandleEntry* const table = UnderWine() ? GdiHandleTable() : nullptr;
  if (!table || before.size() != static_cast<size_t>(kGdiTableSize)) return {};
  struct Kind {
    DWORD type;
    const char* one;
    const char* several;
    int count;
  };
  Kind kinds[] = {{OBJ_FONT, "font", "fonts", 0},
                  {OBJ_BITMAP, "bitmap", "bitmaps", 0},
                  {OBJ_BRUSH, "brush", "brushes", 0},
                  {OBJ_PEN, "pen", "pens", 0},
                  {OBJ_EXTPEN, "pen", "pens", 0},
                  {OBJ_REGION, "region", "regions", 0},
                  {OBJ_DC, "DC", "DCs", 0},
                  {OBJ_MEMDC, "memory DC", "memory DCs", 0},
                  {0, "other object", "other objects", 0}};
  std::string bitmaps;
  for (int i = 0; i < kGdiTableSize; ++i) {
    if (before[i] || !IsCounted(table[i])) continue;
    // A handle is the entry's index with the entry's unique word above it.
    const auto handle = reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(i) | (uintptr_t{table[i].unique} << 16));
    const DWORD type = GetObjectType(handle);
    Kind* kind = std::find_if(std::begin(kinds), std::end(kinds) - 1, [&](const Kind& k) { return k.type == type; });
    ++kind->count;
    // A bitmap's size and depth tell whose it is: a caret, a pattern brush's, a window's drawing buffer.
    BITMAP bitmap{};
    if (type == OBJ_BITMAP && GetObjectW(handle, sizeof(bitmap), &bitmap))
      bitmaps += (bitmaps.empty() ? "" : ", ") + std::to_string(bitmap.bmWidth) + "x" +
                 std::to_string(bitmap.bmHeight) + "x" + std::to_string(bitmap.bmBitsPixel);
  }
  std::string text;
  for (const Kind& kind : kinds) {
    if (kind.count == 0) continue;
    text += (text.empty() ? " (new: " : ", ") + std::to_string(kind.count) + " " +
            (kind.count == 1 ? kind.one : kind.several);
  }
  if (text.empty()) return text;
  return text + (bitmaps.empty() ? "" : "; bitmaps " + bitmaps) + ")";
}

namespace {

long GdiObjects() {
  if (!UnderWine()) return static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
  static const GdiHandleEntry* const table = GdiHandleTable();
  if (!table) return 0;
  long count = 0;
  for (int i = 0; i < kGdiTableSize; ++i)
    if (IsCounted(table[i])) ++count;
  return count;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId()) {
    ++*reinterpret_cast<long*>(count);
    EnumChildWindows(window, CountWindow, count);
  }
  return TRUE;
}

// Wine answers GetGuiResources with 0 here too: there, count the process's windows, message-only ones included,
// which are most of what a test can leak of USER objects.
long UserObjects() {
  if (!UnderWine()) return static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
  long count = 0;
  EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&count));
  for (HWND window = nullptr; (window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr));)
    CountWindow(window, reinterpret_cast<LPARAM>(&count));
  return count;
}

// The GDI count comes first among the counters.
constexpr size_t kGdiCounter = 0;

std::vector<Counter>& Counters() {
  static std::vector<Counter> counters{{"GDI handles", GdiObjects}, {"USER handles", UserObjects}};
  return counters;
}

class LeakCheck : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    before_.clear();
    gdiBefore_ = GdiEntriesInUse();
    for (const Counter& counter : Counters()) before_.push_back(counter.count());
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    if (std::string_view(test.test_suite_name()) == "WarmUp") return;
    const std::vector<Counter>& counters = Counters();
    for (size_t i = 0; i < counters.size() && i < before_.size(); ++i) {
      // Windows and objects may go on messages still queued: give them their turn before judging (on a loaded
      // machine that can take a few seconds).
      const long before = before_[i];
      long after = counters[i].count();
      if (after > before) {
        PumpUntil([&] { return (after = counters[i].count()) <= before; }, std::chrono::milliseconds(5000));
      }
      if (after > before) {
        ADD_FAILURE() << "Leak: " << counters[i].name << " went from " << before << " to " << after
                      << " during this test" << (i == kGdiCounter ? DescribeNewGdiObjects(gdiBefore_) : "");
      }
    }
  }

 private:
  std::vector<long> before_;
  std::vector<bool> gdiBefore_;
};

}  // namespace

void RegisterLeakCounter(const char* name, long (*count)()) {
  for (Counter& counter : Counters()) {
    if (counter.name == name) {
      counter.count = count;
      return;
    }
  }
  Counters().push_back({name, count});
}

std::vector<LeakCount> ReadLeakCounters() {
  std::vector<LeakCount> counts;
  for (const Counter& counter : Counters()) counts.push_back({counter.name, counter.count()});
  return counts;
}

testing::TestEventListener* NewLeakCheck() { return new LeakCheck; }

}  // namespace ox::test
