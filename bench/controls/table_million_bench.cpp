// A table that reads the records of a million orders of the stand-in host's engine (its rows read from the source,
// all of them), opened through the real library as the VM opens it: its window opened and shown with its first
// rows, a sort on the customer column as a click on its title asks for it (which reads every record first), then
// a fixed number of Page Down keys from the first row, each page painted before the next key as a held key shows
// it. Against a system list view in virtual mode (LVS_OWNERDATA, report view) of the same columns and height over
// the same records: LVN_GETDISPINFO reads each shown item from the engine by record number, its sort reads the
// customer of every record from the engine and sorts the record numbers by it with the system's comparison under
// the rule of the table's (which compares through the runtime's: case and width ignored, ties in their order), then
// the same number of Page Down keys.
//
// The list view's own Page Down is not used: under Wine each key that moves the selection first deselects every
// item one by one (a million calls, about 2.5 s a key), which a system list view does not do. The reference moves
// its focus and selection a page down with the list view's state messages and brings the row in view, the work
// that the key does, so that the pages cost what a virtual list costs. Paging to the end takes too much of the ten
// minutes a benchmark program has (33,334 keys for the table, 25,000 for the list view: the whole program ran 6 min
// 8 s to the end on a lightly loaded machine, and the table paged some 40% slower on a loaded one): both sides page
// the same number of keys instead (`kPagingKeys`), unless OX_BENCH_TO_END is set, when both page to their last row.
//
// One sample of each side: a run lasts minutes. Each side's phases (open, sort with its load and its ordering,
// paging) are printed after its run; with OX_BENCH_PROGRESS set, as they end, with the paging's pace. Near 1 means
// that the table's reads of the source, its sort and its paging cost what the system's virtual list costs with the
// same reads.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include <ox220obj/private_messages.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "data/data_engine.h"
#include "host.h"
#include "support/bench.h"
#include "support/page_down.h"

namespace {

using namespace ox::authoring;
namespace data = ox::host::data;

constexpr int64_t kRecords = 1000000;
constexpr const wchar_t* kFile = L"ORDERS";
constexpr const wchar_t* kWindow = L"BenchMillion";
constexpr int32_t kWidth = 380, kHeight = 600;
// A run of each side lasts minutes: one sample of each.
constexpr int kSamples = 1;
struct ColumnSpec {
  const wchar_t* name;
  const wchar_t* item;
  int32_t width;
};
constexpr ColumnSpec kColumns[] = {
    {L"Order", L"ID", 80}, {L"Customer", L"CUSTOMER", 100}, {L"Quantity", L"QUANTITY", 80}, {L"Day", L"DAY", 100}};
constexpr int32_t kColumnCount = static_cast<int32_t>(std::size(kColumns));
// The customers: 5,000 different texts, so that many records compare equal.
constexpr int32_t kSortColumn = 1;

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void MakeFile() {
  static const bool made = [] {
    std::wstring error;
    if (!data::GenerateOrders(kFile, kRecords, 1, &error)) {
      fprintf(stderr, "table-million: the orders were not made: %ls\n", error.c_str());
      ExitProcess(1);
    }
    return true;
  }();
  (void)made;
}

// With OX_BENCH_PROGRESS set, each phase is printed as it ends and the paging every 1,000 keys, to see where the
// time goes while a run lasts.
bool Progress() {
  static const bool progress = GetEnvironmentVariableW(L"OX_BENCH_PROGRESS", nullptr, 0) > 0;
  return progress;
}

// The Page Down keys of each side: 10,000 pages (300,000 rows of the table's 30 to a page, 400,000 of the list
// view's 40) keep both sides' runs well inside the time a benchmark program has, on a loaded machine too.
constexpr int32_t kPagingKeys = 10000;

// With OX_BENCH_TO_END set, each side pages from its first row to its last instead.
bool ToEnd() {
  static const bool toEnd = GetEnvironmentVariableW(L"OX_BENCH_TO_END", nullptr, 0) > 0;
  return toEnd;
}

// The paging keys as `PageDown` sends them, in steps whose pace is printed when asked; answers the keys pressed.
template <typename Row>
int32_t PageKeys(const char* side, HWND hWnd, Row row) {
  // Two keys in a row that moved nothing (the list view's first key may only take the focus to the foot of the
  // page): the walk's figure is no result then, and the run stops.
  int64_t last = -1;
  int32_t still = 0;
  int32_t keys = 0;
  const auto done = [&] {
    const int64_t now = row();
    still = now == last ? still + 1 : 0;
    if (still >= 2) {
      fprintf(stderr, "table-million: %s stopped at row %lld of %lld after %d keys\n", side,
              static_cast<long long>(now), static_cast<long long>(kRecords), keys);
      ExitProcess(1);
    }
    last = now;
    return now >= kRecords - 1;
  };
  const int32_t keysWanted = ToEnd() ? static_cast<int32_t>(kRecords) : kPagingKeys;
  const int32_t step = Progress() ? 1000 : keysWanted;
  while (keys < keysWanted) {
    int32_t made = 0;
    const double seconds = ox::bench::Time([&] { made = ox::bench::PageDown(hWnd, done, step); });
    keys += made;
    if (Progress())
      printf("  table-million %s: %d keys to row %lld, the last %d in %.1fms\n", side, keys,
             static_cast<long long>(row()), made, seconds * 1e3);
    if (made < step) break;
  }
  if (!ToEnd() && keys < kPagingKeys) {
    fprintf(stderr, "table-million: %s reached its last row after %d keys of %d\n", side, keys, kPagingKeys);
    ExitProcess(1);
  }
  return keys;
}

struct Phases {
  // The sort is its load (every record read) and its ordering.
  double open = 0, load = 0, order = 0, paging = 0;
  int32_t keys = 0;
  int64_t row = 0;
  double Sort() const { return load + order; }
  double Total() const { return open + Sort() + paging; }
};

void PrintPhases(const char* side, const Phases& phases) {
  printf(
      "  table-million %s: open %.1fms sort %.1fms (load %.1fms, order %.1fms) paging %.1fms (%d keys to row %lld, "
      "%.2fms a key)\n",
      side, phases.open * 1e3, phases.Sort() * 1e3, phases.load * 1e3, phases.order * 1e3, phases.paging * 1e3,
      phases.keys, static_cast<long long>(phases.row), phases.paging * 1e3 / std::max(phases.keys, 1));
}

// ---- Ours

Host& TheHost() {
  static Host* host = [] {
    auto* made = new Host;
    if (!made->Ready()) {
      fprintf(stderr, "the library did not load: %s\n", made->Failure().c_str());
      ExitProcess(1);
    }
    MakeFile();
    Control design = Table(L"Orders").At(0, 0, kWidth, kHeight);
    auto& part = design.Own<TablePart>();
    part.Content(ListContent::kFromSource);
    part.source = kFile;
    part.browseItem = L"ID";
    part.selectionMode = 1;
    // Every record is read: a table reads 100,000 of a source unless told otherwise.
    part.sourceRows = static_cast<int32_t>(kRecords);
    for (const ColumnSpec& column : kColumns) {
      part.Column(column.name, Edit(std::wstring(L"cell") + column.name), column.width);
      part.columns.back().link = column.item;
    }
    made->Register(Window(kWindow).Size(kWidth + 20, kHeight + 20).At(0, 0).Add(std::move(design)));
    return made;
  }();
  return *host;
}

double Ours() {
  Host& host = TheHost();
  Phases phases;
  HWND table = nullptr;
  phases.open = ox::bench::Time([&] {
    if (!host.TryOpen(kWindow).opened) {
      fprintf(stderr, "table-million: the window did not open\n");
      ExitProcess(1);
    }
    table = ControlHandle(host, kWindow, L"Orders", 0).Hwnd();
    Pump();
    UpdateWindow(table);
  });
  if (Progress()) printf("  table-million ours: open %.1fms\n", phases.open * 1e3);
  ControlHandle orders(host, kWindow, L"Orders", 0);
  // The sort reads every record first: reading the count of rows does that alone, so that the two halves are seen.
  int32_t rows = 0;
  phases.load = ox::bench::Time([&] { rows = _wtoi(orders.Text(Property::kCount).c_str()); });
  phases.order = ox::bench::Time([&] {
    SendMessageW(table, ox::kMessageTableSortOnColumn, kSortColumn + 1, 1);
    UpdateWindow(table);
  });
  if (rows != kRecords) {
    fprintf(stderr, "table-million: the table holds %d rows of %lld\n", rows, static_cast<long long>(kRecords));
    ExitProcess(1);
  }
  if (Progress())
    printf("  table-million ours: sort %.1fms (load %.1fms, order %.1fms)\n", phases.Sort() * 1e3, phases.load * 1e3,
           phases.order * 1e3);
  SetFocus(table);
  orders.Set(Property::kValue, 1);
  Pump();
  UpdateWindow(table);
  const auto current = [&] { return int64_t{_wtoi(orders.Text(Property::kValue).c_str())} - 1; };
  phases.paging = ox::bench::Time([&] { phases.keys = PageKeys("ours", table, current); });
  phases.row = current();
  PrintPhases("ours", phases);
  OpenWindow window(host, kWindow);
  window.Close();
  while (window.IsOpen()) Pump();
  Pump();
  return phases.Total();
}

// ---- The reference: a system list view in virtual mode over the engine

struct Virtual {
  // The record shown on each row, by record number from 1; the engine's order of addition when empty.
  std::vector<int64_t> order;
  std::wstring text;
};

Virtual& TheVirtual() {
  static Virtual list;
  return list;
}

LRESULT CALLBACK VirtualParentProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code == LVN_GETDISPINFOW) {
      auto* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
      if ((info->item.mask & LVIF_TEXT) && info->item.iSubItem >= 0 && info->item.iSubItem < kColumnCount) {
        Virtual& list = TheVirtual();
        const int64_t row = info->item.iItem;
        const int64_t record = list.order.empty() ? row + 1 : list.order[static_cast<size_t>(row)];
        list.text = data::ReadItem(kFile, record, kColumns[info->item.iSubItem].item);
        lstrcpynW(info->item.pszText, list.text.c_str(), info->item.cchTextMax);
      }
      return 0;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void SetItemState(HWND view, int32_t item, UINT state) {
  LVITEMW change{};
  change.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
  change.state = state;
  SendMessageW(view, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&change));
}

// Page Down as the list view's own key moves it, without its deselection of every item: the focus and the
// selection go from the focused row to the foot of the page, or a page further when they are there already, and
// that row comes in view.
LRESULT CALLBACK VirtualViewProcedure(HWND view, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                      DWORD_PTR /*data*/) {
  if (message == WM_KEYDOWN && wParam == VK_NEXT) {
    const auto count = static_cast<int32_t>(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
    const auto focused =
        static_cast<int32_t>(SendMessageW(view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    const auto top = static_cast<int32_t>(SendMessageW(view, LVM_GETTOPINDEX, 0, 0));
    const auto page = std::max(1, static_cast<int32_t>(SendMessageW(view, LVM_GETCOUNTPERPAGE, 0, 0)));
    const int32_t foot = std::min(count - 1, top + page - 1);
    const int32_t target = std::min(count - 1, focused == foot ? focused + page - 1 : foot);
    if (target < 0 || target == focused) return 0;
    if (focused >= 0) SetItemState(view, focused, 0);
    SetItemState(view, target, LVIS_FOCUSED | LVIS_SELECTED);
    SendMessageW(view, LVM_SETSELECTIONMARK, 0, target);
    SendMessageW(view, LVM_ENSUREVISIBLE, static_cast<WPARAM>(target), FALSE);
    return 0;
  }
  return DefSubclassProc(view, message, wParam, lParam);
}

HWND OpenVirtual() {
  static const ATOM parentClass = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    const WNDCLASSW windowClass{.lpfnWndProc = VirtualParentProcedure,
                                .hInstance = GetModuleHandleW(nullptr),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = L"OxBenchVirtualParent"};
    return RegisterClassW(&windowClass);
  }();
  TheVirtual().order.clear();
  const HWND parent = CreateWindowExW(0, MAKEINTATOM(parentClass), L"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth + 20,
                                      kHeight + 20, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  const HWND view = CreateWindowExW(
      0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0,
      0, kWidth, kHeight, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetWindowSubclass(view, VirtualViewProcedure, 1, 0);
  SendMessageW(view, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
               LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  for (int32_t c = 0; c < kColumnCount; ++c) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(kColumns[c].name);
    column.cx = kColumns[c].width;
    SendMessageW(view, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
  }
  SendMessageW(view, LVM_SETITEMCOUNT, static_cast<WPARAM>(data::RecordCount(kFile)), 0);
  SetItemState(view, 0, LVIS_FOCUSED | LVIS_SELECTED);
  Pump();
  UpdateWindow(view);
  return view;
}

// The customers of every record read from the engine.
std::vector<std::wstring> ReadSortItems() {
  const int64_t count = data::RecordCount(kFile);
  std::vector<std::wstring> values(static_cast<size_t>(count));
  for (int64_t r = 0; r < count; ++r)
    values[static_cast<size_t>(r)] = data::ReadItem(kFile, r + 1, kColumns[kSortColumn].item);
  return values;
}

// The record numbers sorted by their customers with the system's comparison under the table's rule (case and
// width ignored; equal ones keep their order), then shown.
void SortVirtual(HWND view, const std::vector<std::wstring>& values) {
  std::vector<int64_t>& order = TheVirtual().order;
  order.resize(values.size());
  std::iota(order.begin(), order.end(), int64_t{1});
  std::sort(order.begin(), order.end(), [&](int64_t a, int64_t b) {
    const std::wstring& x = values[static_cast<size_t>(a - 1)];
    const std::wstring& y = values[static_cast<size_t>(b - 1)];
    const int r = CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE | NORM_IGNOREWIDTH, x.c_str(),
                                 static_cast<int>(x.size()), y.c_str(), static_cast<int>(y.size()));
    return r != CSTR_EQUAL ? r == CSTR_LESS_THAN : a < b;
  });
  InvalidateRect(view, nullptr, TRUE);
  UpdateWindow(view);
}

double Reference() {
  MakeFile();
  Phases phases;
  HWND view = nullptr;
  phases.open = ox::bench::Time([&] { view = OpenVirtual(); });
  std::vector<std::wstring> values;
  phases.load = ox::bench::Time([&] { values = ReadSortItems(); });
  phases.order = ox::bench::Time([&] { SortVirtual(view, values); });
  if (Progress())
    printf("  table-million reference: open %.1fms sort %.1fms (load %.1fms, order %.1fms)\n", phases.open * 1e3,
           phases.Sort() * 1e3, phases.load * 1e3, phases.order * 1e3);
  values = {};
  SetFocus(view);
  SetItemState(view, 0, LVIS_FOCUSED | LVIS_SELECTED);
  SendMessageW(view, LVM_ENSUREVISIBLE, 0, FALSE);
  Pump();
  UpdateWindow(view);
  const auto focused = [&] {
    return int64_t{SendMessageW(view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)};
  };
  phases.paging = ox::bench::Time([&] { phases.keys = PageKeys("reference", view, focused); });
  phases.row = focused();
  PrintPhases("reference", phases);
  DestroyWindow(GetParent(view));
  Pump();
  return phases.Total();
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::Compare("table-million", ox::bench::Unit::kSeconds, Ours, Reference, kSamples);

}  // namespace
