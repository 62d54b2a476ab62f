// 100,000 rows added one by one to a shown list box, as a program adds them, and the list's first paint after, against
// the same adds to a shown system list box through LB_ADDSTRING and its paint. The system list is filled as a
// program fills one with many rows, its redraw off (WM_SETREDRAW) until the last add: else each add repaints its
// scroll bar, and the reference would cost a thousand times more. Only the fill and the paint are timed: both lists
// are emptied and painted empty before each fill. Near 1 means that a row's record and the row count's update cost
// no more than the system's own add, that the list needs no help to stay quiet while it fills, and that the paint
// draws only the rows in view.
#include <windows.h>

#include <string>
#include <vector>

#include "controls/list/list/list.h"
#include "list_bench_setup.h"
#include "support/bench.h"

namespace {

constexpr int kRows = 100000;

// Texts of different lengths, as a program's rows are.
const std::vector<std::wstring>& Texts() {
  static const std::vector<std::wstring> texts = [] {
    std::vector<std::wstring> t;
    t.reserve(kRows);
    for (int i = 0; i < kRows; ++i) t.push_back(L"Row " + std::to_wstring(i) + (i % 3 ? L" of the list" : L""));
    return t;
  }();
  return texts;
}

// A shown top-level window that holds the lists, so that both are painted.
HWND Parent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

CChampListe* List() {
  static CChampListe* const list = ox::bench::lists::NewShownList(Parent());
  return list;
}

// The whole client drawn at once, as after the fill the system paints it.
void Paint(HWND hWnd) {
  InvalidateRect(hWnd, nullptr, TRUE);
  UpdateWindow(hWnd);
}

double Fill() {
  CChampListe* list = List();
  if (!list) return 0;
  const HWND hWnd = list->hGetHwnd();
  list->SupprimeTout();
  Paint(hWnd);
  return ox::bench::Time([&] {
    // The add of the list's program interface, which redraws the new row when it is in view.
    for (const std::wstring& text : Texts()) list->AjouteLigne(text.c_str());
    Paint(hWnd);
    ox::bench::KeepAlive(list->nGetNbLignes());
  });
}

double SystemFill() {
  static const HWND list = [] {
    const HWND l =
        CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                        210, 0, 200, 300, Parent(), nullptr, GetModuleHandleW(nullptr), nullptr);
    // The list's font: the rows are measured and drawn the same way in both.
    if (List()) SendMessageW(l, WM_SETFONT, SendMessageW(List()->hGetHwnd(), WM_GETFONT, 0, 0), FALSE);
    return l;
  }();
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  Paint(list);
  return ox::bench::Time([&] {
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (const std::wstring& text : Texts())
      SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    Paint(list);
    ox::bench::KeepAlive(SendMessageW(list, LB_GETCOUNT, 0, 0));
  });
}

[[maybe_unused]] const bool gRegistered = ox::bench::Compare("list-fill", ox::bench::Unit::kSeconds, Fill, SystemFill);

}  // namespace
