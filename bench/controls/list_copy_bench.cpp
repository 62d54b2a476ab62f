// 50,000 rows of a list box of multiple selection all selected and copied to the clipboard, joined by CR LF in
// row order, against a system list box of style LBS_EXTENDEDSEL doing the same through LB_SETSEL, LB_GETSELITEMS
// and LB_GETTEXT. Near 1 means that walking the selection in row order cost no more than the system's own.
#include <windows.h>

#include <string>
#include <vector>

#include "controls/list/list/list.h"
#include "list_bench_setup.h"
#include "support/bench.h"

namespace {

constexpr int kRows = 50000;

HWND Parent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

std::wstring Text(int i) { return L"Row " + std::to_wstring(i) + L" of the copied list"; }

// The text on the clipboard, as both sides put it there.
void PutOnClipboard(const std::wstring& text) {
  if (!OpenClipboard(Parent())) return;
  EmptyClipboard();
  const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    memcpy(GlobalLock(block), text.c_str(), bytes);
    GlobalUnlock(block);
    if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
  }
  CloseClipboard();
}

CChampListe* List() {
  static CChampListe* list = [] {
    CChampListe* l = ox::bench::lists::NewShownList(Parent(), [](CChampListe& l) { l.m_bMultiSelection = 1; });
    if (l)
      for (int i = 0; i < kRows; ++i) l->nAjouteTexte(Text(i).c_str(), 0);
    return l;
  }();
  return list;
}

void Copy(ox::bench::State& state) {
  CChampListe* list = List();
  if (!list) return;
  while (state.Next()) {
    list->SelectionneTout(0);
    list->CopieSelection();
    ox::bench::KeepAlive(list->m_lstSelection.nNombre());
    list->DeselectionneTout();
  }
}

void SystemCopy(ox::bench::State& state) {
  static const HWND list = [] {
    const HWND l =
        CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_EXTENDEDSEL | LBS_HASSTRINGS, 210,
                        0, 200, 300, Parent(), nullptr, GetModuleHandleW(nullptr), nullptr);
    for (int i = 0; i < kRows; ++i) SendMessageW(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(i).c_str()));
    return l;
  }();
  std::vector<int> rows(kRows);
  std::vector<wchar_t> row;
  while (state.Next()) {
    SendMessageW(list, LB_SETSEL, TRUE, -1);
    const int n = static_cast<int>(SendMessageW(list, LB_GETSELITEMS, kRows, reinterpret_cast<LPARAM>(rows.data())));
    std::wstring text;
    for (int i = 0; i < n; ++i) {
      row.resize(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, rows[i], 0)) + 1);
      SendMessageW(list, LB_GETTEXT, rows[i], reinterpret_cast<LPARAM>(row.data()));
      if (i) text.append(L"\r\n");
      text.append(row.data());
    }
    PutOnClipboard(text);
    ox::bench::KeepAlive(text.size());
    SendMessageW(list, LB_SETSEL, FALSE, -1);
  }
}

[[maybe_unused]] const bool gRegistered = ox::bench::CompareTimes("list-copy", Copy, SystemCopy);

}  // namespace
