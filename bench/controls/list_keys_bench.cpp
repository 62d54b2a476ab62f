// 1,000 Down keys pressed in a shown single-selection list box of 100,000 rows, each key painted before the next as
// a held key shows it, against the same keys sent to a shown system list box of the same rows that tells its parent
// of each change (LBS_NOTIFY). Both start with row 50,000 selected at the top of the view, so that after the first
// page every key scrolls the list by a row. Only the keys and their paints are timed. Near 1 means that a key's
// move of the caret and the selection, its event and its scroll redraw only the rows that changed, whatever the
// row count.
#include <windows.h>

#include <string>

#include "controls/list/list/list.h"
#include "list_bench_setup.h"
#include "support/bench.h"

namespace {

constexpr int kRows = 100000;
constexpr int kKeys = 1000;
constexpr int kFirst = kRows / 2;
// The key messages' lParam: a repeat count of 1 and the Down key's scan code; the key-up's previous state and
// transition bits.
constexpr LPARAM kDownKey = 0x00500001;
constexpr LPARAM kUpKey = static_cast<LPARAM>(0xC0500001u);

std::wstring Text(int i) { return L"Row " + std::to_wstring(i) + (i % 3 ? L" of the list" : L""); }

// A shown top-level window that holds the lists, so that both are painted.
HWND Parent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

CChampListe* List() {
  static CChampListe* list = [] {
    CChampListe* l = ox::bench::lists::NewShownList(Parent());
    if (l)
      for (int i = 0; i < kRows; ++i) l->nAjouteTexte(Text(i).c_str(), 0);
    return l;
  }();
  return list;
}

void Paint(HWND hWnd) {
  InvalidateRect(hWnd, nullptr, TRUE);
  UpdateWindow(hWnd);
}

// The keys as the system delivers a pressed key, and the paint that follows each before the next repeat.
void PressDown(HWND hWnd) {
  for (int i = 0; i < kKeys; ++i) {
    SendMessageW(hWnd, WM_KEYDOWN, VK_DOWN, kDownKey);
    SendMessageW(hWnd, WM_KEYUP, VK_DOWN, kUpKey);
    UpdateWindow(hWnd);
  }
}

double Keys() {
  CChampListe* list = List();
  if (!list) return 0;
  const HWND hWnd = list->hGetHwnd();
  SetFocus(hWnd);
  list->SelectionneLigne(kFirst);
  list->m_nLigneCurseur = kFirst;
  list->AffichePremiereLigne(kFirst);
  Paint(hWnd);
  return ox::bench::Time([&] {
    PressDown(hWnd);
    ox::bench::KeepAlive(list->m_nLigneCurseur);
  });
}

double SystemKeys() {
  static const HWND list = [] {
    const HWND l = CreateWindowExW(
        0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY,
        210, 0, 200, 300, Parent(), nullptr, GetModuleHandleW(nullptr), nullptr);
    // The list's font: the rows are measured and drawn the same way in both.
    if (List()) SendMessageW(l, WM_SETFONT, SendMessageW(List()->hGetHwnd(), WM_GETFONT, 0, 0), FALSE);
    // Filled with its redraw off, else each add repaints its scroll bar.
    SendMessageW(l, WM_SETREDRAW, FALSE, 0);
    for (int i = 0; i < kRows; ++i) SendMessageW(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text(i).c_str()));
    SendMessageW(l, WM_SETREDRAW, TRUE, 0);
    return l;
  }();
  SetFocus(list);
  SendMessageW(list, LB_SETCURSEL, kFirst, 0);
  SendMessageW(list, LB_SETTOPINDEX, kFirst, 0);
  Paint(list);
  return ox::bench::Time([&] {
    PressDown(list);
    ox::bench::KeepAlive(SendMessageW(list, LB_GETCURSEL, 0, 0));
  });
}

[[maybe_unused]] const bool gRegistered = ox::bench::Compare("list-keys", ox::bench::Unit::kSeconds, Keys, SystemKeys);

}  // namespace
