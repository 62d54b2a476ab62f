// 20,000 rows added in a scrambled order to a sorted list box, each put at its sorted place, against the same
// adds to a system list box of style LBS_SORT; both are emptied after each fill. Near 1 means that finding the
// place by halving and inserting the record cost no more than the system's own sorted insert.
#include <windows.h>

#include <string>
#include <vector>

#include "controls/list/list/list.h"
#include "list_bench_setup.h"
#include "support/bench.h"

namespace {

constexpr int kRows = 20000;

// Texts that sort in another order than the one they are added in.
const std::vector<std::wstring>& Texts() {
  static const std::vector<std::wstring> texts = [] {
    std::vector<std::wstring> t;
    t.reserve(kRows);
    for (int i = 0; i < kRows; ++i) t.push_back(L"Row " + std::to_wstring((int64_t{i} * 7919) % kRows + 100000));
    return t;
  }();
  return texts;
}

// A hidden top-level window that holds the lists.
HWND Parent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

CChampListe* List() {
  static CChampListe* const list = ox::bench::lists::NewShownList(Parent(), [](CChampListe& l) { l.m_bTrie = 1; });
  return list;
}

void SortedFill(ox::bench::State& state) {
  CChampListe* list = List();
  if (!list) return;
  while (state.Next()) {
    for (const std::wstring& text : Texts()) list->nAjouteTexte(text.c_str(), 0);
    ox::bench::KeepAlive(list->nGetNbLignes());
    list->SupprimeTout();
  }
}

void SystemSortedFill(ox::bench::State& state) {
  static const HWND list =
      CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_SORT | LBS_HASSTRINGS, 210, 0, 200,
                      300, Parent(), nullptr, GetModuleHandleW(nullptr), nullptr);
  while (state.Next()) {
    for (const std::wstring& text : Texts())
      SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    ox::bench::KeepAlive(SendMessageW(list, LB_GETCOUNT, 0, 0));
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
  }
}

[[maybe_unused]] const bool gRegistered = ox::bench::CompareTimes("list-sorted-fill", SortedFill, SystemSortedFill);

}  // namespace
