// 100,000 rows of 5 columns added one by one to a shown table, each from a text cut at its tabs as a program adds
// them, and the table's first paint after, against the same rows added to a shown report-view system list view
// (LVM_INSERTITEM, then LVM_SETITEMTEXT for the four other columns) with its redraw off until the last add, and its
// paint. Only the fills and the paints are timed: both are emptied and painted empty first. Near 1 means that a
// row's cell array and its values cost no more than the system's own items, and that the paint draws only the rows
// in view.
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

// Row texts of different lengths, one field per column.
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

const std::vector<std::wstring>& RowTexts() {
  static const std::vector<std::wstring> texts = [] {
    std::vector<std::wstring> t;
    t.reserve(kRows);
    for (const auto& row : Fields()) {
      std::wstring line;
      for (size_t c = 0; c < row.size(); ++c) line += (c ? L"\t" : L"") + row[c];
      t.push_back(line);
    }
    return t;
  }();
  return texts;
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
    return t;
  }();
  return table;
}

void Paint(HWND hWnd) {
  InvalidateRect(hWnd, nullptr, TRUE);
  UpdateWindow(hWnd);
}

double Fill() {
  CChampTable* table = Table();
  if (!table) return 0;
  const HWND hWnd = table->hGetHwnd();
  table->SupprimeTout();
  Paint(hWnd);
  return ox::bench::Time([&] {
    for (const std::wstring& text : RowTexts()) table->nAjouteLigneTexte(text.c_str(), ox::kAddRedraw);
    Paint(hWnd);
    ox::bench::KeepAlive(table->nGetNbLignes());
  });
}

double SystemFill() {
  static const HWND view = [] {
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&init);
    const HWND v =
        CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, kColumns * kColumnWidth + 30, 0,
                        kColumns * kColumnWidth + 20, 300, Parent(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (Table()) SendMessageW(v, WM_SETFONT, SendMessageW(Table()->hGetHwnd(), WM_GETFONT, 0, 0), FALSE);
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
  SendMessageW(view, LVM_DELETEALLITEMS, 0, 0);
  Paint(view);
  return ox::bench::Time([&] {
    SendMessageW(view, WM_SETREDRAW, FALSE, 0);
    int i = 0;
    for (const auto& row : Fields()) {
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = i;
      item.pszText = const_cast<wchar_t*>(row[0].c_str());
      const int at = int(SendMessageW(view, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
      for (int c = 1; c < kColumns; ++c) {
        LVITEMW sub{};
        sub.iSubItem = c;
        sub.pszText = const_cast<wchar_t*>(row[c].c_str());
        SendMessageW(view, LVM_SETITEMTEXTW, at, reinterpret_cast<LPARAM>(&sub));
      }
      ++i;
    }
    SendMessageW(view, WM_SETREDRAW, TRUE, 0);
    Paint(view);
    ox::bench::KeepAlive(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
  });
}

[[maybe_unused]] const bool gRegistered = ox::bench::Compare("table-fill", ox::bench::Unit::kSeconds, Fill, SystemFill);

}  // namespace
