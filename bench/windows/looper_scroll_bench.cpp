// A looper of 10,000 rows of a label, an edit and a check box, opened through the real library as the VM opens it
// and paged with Page Down from its first row to its last, each page painted before the next key as a held key
// shows it; against a system list view in report mode with check boxes that shows the same texts and checks in
// rows of the looper's height, paged the same way. Both start with their first row current at the top of the view; only
// the keys and their paints are timed. Near 1 means that paging costs the looper what it costs the list view: only the
// rows in view are painted, and a page far down costs what the first page costs.
//
// `looper-scroll-breaks` pages the same looper laid out three rows a line under a break every five rows (a header
// above each group) from its first row to its last, and prints the library's own time, with no reference: a page far
// down must cost what the first page costs there too. Its first run also prints the time a page of the first pages
// and of the last.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/looper_interface.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/looper.h"
#include "controls/options.h"
#include "host.h"
#include "support/bench.h"
#include "support/page_down.h"

namespace {

using namespace ox::authoring;

constexpr int32_t kRows = 10000;
constexpr int32_t kWidth = 360, kHeight = 300;
constexpr int32_t kLine = 30;
std::wstring Name(int32_t i) { return L"Name " + std::to_wstring(i); }
std::wstring Town(int32_t i) { return L"Town " + std::to_wstring(i % 97); }
bool Member(int32_t i) { return i % 2 == 0; }

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// ---- Ours

struct Ours {
  Host host;
  std::unique_ptr<OpenWindow> window;
  HWND looper = nullptr;
};

Ours& TheLooper() {
  static Ours* ours = [] {
    auto* made = new Ours;
    if (!made->host.Ready()) {
      fprintf(stderr, "the library did not load: %s\n", made->host.Failure().c_str());
      ExitProcess(1);
    }
    Control design = Looper(L"People").At(0, 0, kWidth, kHeight);
    auto& part = design.Own<LooperPart>();
    part.LineHeight(kLine);
    Control member = CheckBox(L"Member").At(264, 4, 88, 22);
    member.Own<OptionsPart>().Options({L"Member"});
    part.Add(Label(L"Name").At(8, 6, 120, 20)).Add(Edit(L"Town").At(136, 4, 120, 22)).Add(std::move(member));
    made->window = std::make_unique<OpenWindow>(
        made->host.Open(Window(L"BenchLooper").Size(kWidth + 40, kHeight + 60).Add(std::move(design))));
    ControlHandle people = (*made->window)[L"People"];
    made->looper = people.Hwnd();
    auto* root = static_cast<IObjetRacine*>(people.Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    auto* face = static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(raw));
    if (!made->looper || !face) {
      fprintf(stderr, "the looper did not open\n");
      ExitProcess(1);
    }
    for (int32_t i = 0; i < kRows; ++i) {
      const std::wstring row = Name(i) + L"\t" + Town(i) + L"\t" + (Member(i) ? L"1" : L"0");
      face->nAjouteLigne(row.c_str());
    }
    Pump();
    return made;
  }();
  return *ours;
}

double PagingTheLooper() {
  Ours& ours = TheLooper();
  ControlHandle people = (*ours.window)[L"People"];
  SetFocus(ours.looper);
  people.Set(Property::kValue, 1);
  Pump();
  UpdateWindow(ours.looper);
  return ox::bench::Time([&] {
    const int32_t keys =
        ox::bench::PageDown(ours.looper, [&] { return _wtoi(people.Text(Property::kValue).c_str()) >= kRows; }, kRows);
    ox::bench::KeepAlive(keys);
  });
}

// ---- Ours, three a line under breaks

constexpr int32_t kGroup = 5;
constexpr int32_t kAcross = 3;
constexpr int32_t kHeader = 24;

Ours& TheLooperUnderBreaks() {
  static Ours* ours = [] {
    auto* made = new Ours;
    if (!made->host.Ready()) {
      fprintf(stderr, "the library did not load: %s\n", made->host.Failure().c_str());
      ExitProcess(1);
    }
    Control design = Looper(L"Grouped").At(0, 0, kWidth, kHeight);
    auto& part = design.Own<LooperPart>();
    part.LineHeight(kLine);
    part.Add(Label(L"Name").At(4, 6, 50, 20)).Add(Edit(L"Group").At(56, 4, 56, 22));
    made->window = std::make_unique<OpenWindow>(
        made->host.Open(Window(L"BenchLooperBreaks").Size(kWidth + 40, kHeight + 60).Add(std::move(design))));
    ControlHandle grouped = (*made->window)[L"Grouped"];
    made->looper = grouped.Hwnd();
    auto* root = static_cast<IObjetRacine*>(grouped.Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    auto* face = static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(raw));
    if (!made->looper || !face || face->nGetNbAttributs() < 2) {
      fprintf(stderr, "the looper did not open\n");
      ExitProcess(1);
    }
    for (int32_t i = 0; i < kRows; ++i) {
      const std::wstring row = Name(i) + L"\tG" + std::to_wstring(i / kGroup);
      face->nAjouteLigne(row.c_str());
    }
    const int32_t level = face->nAjouteRupture();
    face->SetColonneRupture(level, 1);
    face->SetHauteurEntete(level, kHeader);
    face->SetPiedVisible(level, 0);
    face->SetNbRepetitionsParLigne(kAcross);
    Pump();
    return made;
  }();
  return *ours;
}

// The count of pages and their mean time, then the mean of the first pages and of the last: a page far down costs
// what the first one costs when the two are alike.
void PrintPages(const std::vector<double>& pages) {
  if (pages.empty()) return;
  constexpr size_t kEnds = 50;
  const size_t n = std::min(kEnds, pages.size());
  const auto meanMs = [](auto from, auto to) { return std::accumulate(from, to, 0.0) / double(to - from) * 1e3; };
  fprintf(stderr, "looper-scroll-breaks: %zu pages, %.2f ms a page; the first %zu %.2f ms, the last %zu %.2f ms\n",
          pages.size(), meanMs(pages.begin(), pages.end()), n, meanMs(pages.begin(), pages.begin() + n), n,
          meanMs(pages.end() - n, pages.end()));
}

void PagingTheLooperUnderBreaks(ox::bench::State& state) {
  Ours& ours = TheLooperUnderBreaks();
  ControlHandle grouped = (*ours.window)[L"Grouped"];
  while (state.Next()) {
    SetFocus(ours.looper);
    grouped.Set(Property::kValue, 1);
    Pump();
    UpdateWindow(ours.looper);
    // Each page timed on its own, so that the first pages and the last can be set side by side; the end is asked
    // once a key, as a held key's paging asks it.
    std::vector<double> pages;
    pages.reserve(kRows);
    const auto notAtEnd = [] { return false; };
    while (_wtoi(grouped.Text(Property::kValue).c_str()) < kRows && pages.size() < static_cast<size_t>(kRows))
      pages.push_back(ox::bench::Time([&] { ox::bench::KeepAlive(ox::bench::PageDown(ours.looper, notAtEnd, 1)); }));
    static const bool counted = (PrintPages(pages), true);
    ox::bench::KeepAlive(counted);
  }
}

// ---- The reference: a system list view in report mode with check boxes

HWND NativeView() {
  static const HWND view = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth + 40, kHeight + 60,
                                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, 0, 0,
                                      kWidth, kHeight, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    // Rows as tall as the looper's lines, so that a page shows as many rows in both and each takes as many keys: a
    // small image list sets a report view's row height. It is left to the view, which destroys it.
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL,
                 reinterpret_cast<LPARAM>(ImageList_Create(1, kLine, ILC_COLOR32, 1, 0)));
    int32_t c = 0;
    for (const auto& [title, width] : {std::pair<const wchar_t*, int32_t>{L"Name", 136}, {L"Town", 128}, {L"", 88}}) {
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.pszText = const_cast<wchar_t*>(title);
      column.cx = width;
      SendMessageW(list, LVM_INSERTCOLUMNW, c++, reinterpret_cast<LPARAM>(&column));
    }
    for (int32_t i = 0; i < kRows; ++i) {
      std::wstring name = Name(i), town = Town(i);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = i;
      item.pszText = name.data();
      SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
      item.iSubItem = 1;
      item.pszText = town.data();
      SendMessageW(list, LVM_SETITEMTEXTW, i, reinterpret_cast<LPARAM>(&item));
      LVITEMW check{};
      check.stateMask = LVIS_STATEIMAGEMASK;
      check.state = INDEXTOSTATEIMAGEMASK(Member(i) ? 2 : 1);
      SendMessageW(list, LVM_SETITEMSTATE, i, reinterpret_cast<LPARAM>(&check));
    }
    return list;
  }();
  return view;
}

double PagingASystemListView() {
  const HWND view = NativeView();
  SetFocus(view);
  LVITEMW state{};
  state.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
  state.state = LVIS_FOCUSED | LVIS_SELECTED;
  SendMessageW(view, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
  SendMessageW(view, LVM_ENSUREVISIBLE, 0, FALSE);
  Pump();
  UpdateWindow(view);
  return ox::bench::Time([&] {
    const int32_t keys = ox::bench::PageDown(
        view, [&] { return SendMessageW(view, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) >= kRows - 1; },
        kRows);
    ox::bench::KeepAlive(keys);
  });
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::Compare("looper-scroll", ox::bench::Unit::kSeconds, PagingTheLooper, PagingASystemListView) &&
    ox::bench::Register("looper-scroll-breaks", PagingTheLooperUnderBreaks);

}  // namespace
