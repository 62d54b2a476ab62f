// A shown table of 100,000 rows of 5 columns paged with Page Down from its first row until its last is in view, each
// page painted before the next key as a held key shows it, against the same keys sent to a shown report-view system
// list view of the same texts. Both start with their first row current at the top of the view; only the keys and their
// paints are timed. Near 1 means that a page's move of the current row and its scroll redraw only the rows in view,
// whatever the row count and however far down the page is.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "support/bench.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 5;
constexpr int kColumnWidth = 80;
// More keys than either control needs to reach its last row: the loop stops there.
constexpr int kMaxKeys = kRows;
// The key messages' lParam: a repeat count of 1 and the Page Down key's scan code; the key-up's previous state and
// transition bits.
constexpr LPARAM kDownKey = 0x01510001;
constexpr LPARAM kUpKey = static_cast<LPARAM>(0xC1510001u);

const std::vector<std::vector<std::wstring>>& Fields() {
  static const std::vector<std::vector<std::wstring>> fields = [] {
    std::vector<std::vector<std::wstring>> f(kRows);
    for (int i = 0; i < kRows; ++i) {
      f[i] = {L"R" + std::to_wstring(i), L"Town " + std::to_wstring(i % 97), std::to_wstring(i * 7 % 1000),
              i % 3 ? L"open" : L"closed", L"Note " + std::to_wstring(i % 11)};
    }
    return f;
  }();
  return fields;
}

HWND Parent() {
  static const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 860, 320, nullptr, nullptr,
                                             GetModuleHandleW(nullptr), nullptr);
  return parent;
}

CChampTable* Table() {
  static CChampTable* table = [] {
    CObjet* object = nullptr;
    if (!CFenetreWin::bInitFenetresWin(GetModuleHandleW(nullptr))) return static_cast<CChampTable*>(nullptr);
    if (FAILED(pclCreeChampParType(ox::kTableType, &object))) return static_cast<CChampTable*>(nullptr);
    CChampTable* t = object->pclGetChamp()->pclGetChampTable();
    for (int c = 0; c < kColumns; ++c) {
      CColonne* column = t->AjouteNouvelleColonne((L"C" + std::to_wstring(c)).c_str(), ox::kColumnKindEdit);
      if (column) column->m_nLargeur = kColumnWidth;
    }
    t->Geometrie().nLargeur96 = kColumns * kColumnWidth + 20;
    t->Geometrie().nHauteur96 = 300;
    if (!t->bCreeFenetreSimple(Parent(), 1)) return static_cast<CChampTable*>(nullptr);
    for (const auto& row : Fields()) {
      std::wstring line;
      for (size_t c = 0; c < row.size(); ++c) line += (c ? L"\t" : L"") + row[c];
      t->nAjouteLigneTexte(line.c_str(), 0);
    }
    return t;
  }();
  return table;
}

void Paint(HWND hWnd) {
  InvalidateRect(hWnd, nullptr, TRUE);
  UpdateWindow(hWnd);
}

// Page Down as the system delivers a pressed key, and the paint that follows each, until `atEnd` holds.
template <typename AtEnd>
int PageDown(HWND hWnd, AtEnd atEnd) {
  int keys = 0;
  while (!atEnd() && keys < kMaxKeys) {
    SendMessageW(hWnd, WM_KEYDOWN, VK_NEXT, kDownKey);
    SendMessageW(hWnd, WM_KEYUP, VK_NEXT, kUpKey);
    UpdateWindow(hWnd);
    ++keys;
  }
  return keys;
}

double Scroll() {
  CChampTable* table = Table();
  if (!table) return 0;
  const HWND hWnd = table->hGetHwnd();
  SetFocus(hWnd);
  table->SelectionneLigne(0);
  table->m_nLigneCurseur = 0;
  table->AffichePremiereLigne(0);
  Paint(hWnd);
  return ox::bench::Time([&] {
    const int keys = PageDown(hWnd, [&] { return table->nGetDerniereLigneVisible() >= kRows - 1; });
    ox::bench::KeepAlive(keys);
  });
}

double SystemScroll() {
  static const HWND view = [] {
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&init);
    const HWND v = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL,
                                   kColumns * kColumnWidth + 30, 0, kColumns * kColumnWidth + 20, 300, Parent(),
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
    if (Table()) SendMessageW(v, WM_SETFONT, SendMessageW(Table()->hGetHwnd(), WM_GETFONT, 0, 0), FALSE);
    for (int c = 0; c < kColumns; ++c) {
      std::wstring title = L"C" + std::to_wstring(c);
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH;
      column.cx = kColumnWidth;
      column.pszText = title.data();
      SendMessageW(v, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    // Filled with its redraw off, else each add repaints its scroll bar.
    SendMessageW(v, WM_SETREDRAW, FALSE, 0);
    int i = 0;
    for (const auto& row : Fields()) {
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = i++;
      item.pszText = const_cast<wchar_t*>(row[0].c_str());
      const int at = int(SendMessageW(v, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
      for (int c = 1; c < kColumns; ++c) {
        LVITEMW sub{};
        sub.iSubItem = c;
        sub.pszText = const_cast<wchar_t*>(row[c].c_str());
        SendMessageW(v, LVM_SETITEMTEXTW, at, reinterpret_cast<LPARAM>(&sub));
      }
    }
    SendMessageW(v, WM_SETREDRAW, TRUE, 0);
    return v;
  }();
  SetFocus(view);
  LVITEMW state{};
  state.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
  state.state = LVIS_FOCUSED | LVIS_SELECTED;
  SendMessageW(view, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
  SendMessageW(view, LVM_ENSUREVISIBLE, 0, FALSE);
  Paint(view);
  return ox::bench::Time([&] {
    const int keys = PageDown(view, [&] {
      return SendMessageW(view, LVM_GETTOPINDEX, 0, 0) + SendMessageW(view, LVM_GETCOUNTPERPAGE, 0, 0) >= kRows;
    });
    ox::bench::KeepAlive(keys);
  });
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::Compare("table-scroll", ox::bench::Unit::kSeconds, Scroll, SystemScroll);

}  // namespace
