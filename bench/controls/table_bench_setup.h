// What the table benchmarks share: 100,000 rows of five fields of different lengths, a shown table of five edit
// columns of 80 pixels (empty) in a window of the library's, as a program's table, and one parent window with a
// shown report-view system list view of the same columns and font (empty), each made once; and the check that a
// benchmark did its work.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "windows/window/window.h"
#include "windows/window/window_size.h"

namespace ox::bench::tables {

inline constexpr int kRows = 100000;
inline constexpr int kColumns = 5;
inline constexpr int kColumnWidth = 80;

// The texts of row i, one field per column; rows past the benchmarks' 100,000 follow the same pattern.
inline std::vector<std::wstring> RowFields(int i) {
  return {L"R" + std::to_wstring(i), L"Town " + std::to_wstring(i % 97), std::to_wstring(i * 7 % 1000),
          i % 3 ? L"open" : L"closed", L"Note " + std::to_wstring(i % 11)};
}

// The rows' texts, one field per column.
inline const std::vector<std::vector<std::wstring>>& Fields() {
  static const std::vector<std::vector<std::wstring>> fields = [] {
    std::vector<std::vector<std::wstring>> f(kRows);
    for (int i = 0; i < kRows; ++i) f[i] = RowFields(i);
    return f;
  }();
  return fields;
}

// A row's fields as a program adds them: one text cut at its tabs.
inline std::wstring RowText(const std::vector<std::wstring>& fields) {
  std::wstring line;
  for (size_t c = 0; c < fields.size(); ++c) line += (c ? L"\t" : L"") + fields[c];
  return line;
}

inline HWND Parent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 860, 320, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

// A benchmark whose work was skipped or went wrong must not pass for a fast one: says what was wrong and ends the
// program with status 1.
[[noreturn]] inline void Fail(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
  std::exit(1);
}

// The window that holds the table: the library's own, with its native window shown below the parent, out of
// window mode, as a program's window; null when it cannot be made. Its keys reach the table only through a native
// window: a window without one swallows them.
inline CFenetre* TableWindow() {
  static CFenetre* const window = []() -> CFenetre* {
    if (!gpclContexteApplication && !CContexteApplication::pclCree()) return nullptr;
    CObjet* object = nullptr;
    if (FAILED(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &object))) return nullptr;
    auto* w = dynamic_cast<CFenetre*>(object);
    if (!w) return nullptr;
    w->SetNom(L"Tables");
    w->Taille().nLargeurDescription = kColumns * kColumnWidth + 40;
    w->Taille().nHauteurDescription = 360;
    w->bCree(false, nullptr, false, nullptr);
    if (!w->hGetHwnd()) return nullptr;
    // Below the parent, so that neither covers the other's control.
    SetWindowPos(w->hGetHwnd(), nullptr, 0, 330, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(w->hGetHwnd(), SW_SHOWNA);
    return w;
  }();
  return window;
}

// The table at the top left of its window, null when it cannot be made. Standing in a window out of window mode,
// it does what a program's table does: a table that no window holds counts as in window mode, where it keeps no
// copies of its cell controls, leaves its break zones as designed and, unbound, refuses to sort.
inline CChampTable* ShownTable() {
  static CChampTable* table = [] {
    CObjet* object = nullptr;
    if (!bEnregistreClassesFenetres(GetModuleHandleW(nullptr))) return static_cast<CChampTable*>(nullptr);
    CFenetre* window = TableWindow();
    if (!window) return static_cast<CChampTable*>(nullptr);
    if (FAILED(pclCreeChampParType(ox::kTableType, &object))) return static_cast<CChampTable*>(nullptr);
    CChampTable* t = object->pclGetChamp()->pclGetChampTable();
    t->Hierarchie().pclFenetreMere = window;
    if (t->bModeFenetre()) Fail("the benchmarks' table is in window mode");
    for (int c = 0; c < kColumns; ++c) {
      CColonne* column = t->AjouteNouvelleColonne((L"C" + std::to_wstring(c)).c_str(), ox::kColumnKindEdit);
      if (column) column->m_nLargeur = kColumnWidth;
    }
    t->Geometrie().nLargeur96 = kColumns * kColumnWidth + 20;
    t->Geometrie().nHauteur96 = 300;
    if (!t->bCreeFenetreSimple(window->hGetHwnd(), 1)) return static_cast<CChampTable*>(nullptr);
    return t;
  }();
  return table;
}

// The system list view in the parent window, of the table's size, with the list view styles `nStyles` besides the
// report view.
inline HWND SystemView(DWORD nStyles) {
  static const HWND view = [nStyles] {
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&init);
    const HWND v = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | nStyles,
                                   kColumns * kColumnWidth + 30, 0, kColumns * kColumnWidth + 20, 300, Parent(),
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    if (ShownTable()) SendMessageW(v, WM_SETFONT, SendMessageW(ShownTable()->hGetHwnd(), WM_GETFONT, 0, 0), FALSE);
    for (int c = 0; c < kColumns; ++c) {
      std::wstring title = L"C" + std::to_wstring(c);
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.cx = kColumnWidth;
      column.pszText = title.data();
      SendMessageW(v, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    return v;
  }();
  return view;
}

// Adds the first `rows` rows to the system list view, its redraw off meanwhile: else each add repaints its scroll
// bar. With `selectEveryOther`, every other item is selected, the first included. With a `keyColumn` of 0 or more,
// each item's lParam points at its row's text of that column in `Fields()`, which lives as long as the program: the
// key that a program keeps for LVM_SORTITEMS.
inline void FillSystemView(HWND view, int rows = kRows, bool selectEveryOther = false, int keyColumn = -1) {
  SendMessageW(view, WM_SETREDRAW, FALSE, 0);
  for (int i = 0; i < rows; ++i) {
    const auto& row = Fields()[i];
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_STATE;
    item.iItem = i;
    item.state = selectEveryOther && i % 2 == 0 ? LVIS_SELECTED : 0;
    item.stateMask = LVIS_SELECTED;
    item.pszText = const_cast<wchar_t*>(row[0].c_str());
    if (keyColumn >= 0) {
      item.mask |= LVIF_PARAM;
      item.lParam = reinterpret_cast<LPARAM>(row[static_cast<size_t>(keyColumn)].c_str());
    }
    const int at = int(SendMessageW(view, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    for (int c = 1; c < kColumns; ++c) {
      LVITEMW sub{};
      sub.iSubItem = c;
      sub.pszText = const_cast<wchar_t*>(row[c].c_str());
      SendMessageW(view, LVM_SETITEMTEXTW, at, reinterpret_cast<LPARAM>(&sub));
    }
  }
  SendMessageW(view, WM_SETREDRAW, TRUE, 0);
}

inline void Paint(HWND hWnd) {
  InvalidateRect(hWnd, nullptr, TRUE);
  UpdateWindow(hWnd);
}

}  // namespace ox::bench::tables
