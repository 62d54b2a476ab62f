// A page of a shown table of 100,000 rows of 5 columns, painted with its top row at 99,990 against the same page
// painted with its top row at 10. Near 1 means that nothing in the paint path reads the rows above the first one
// shown: a page costs the same wherever it is.
#include <windows.h>

#include <wchar.h>

#include "bridge/lifecycle/process_lifecycle.h"
#include "support/bench.h"
#include "table_bench_setup.h"

namespace {

using namespace ox::bench::tables;

constexpr int kPaints = 50;

// The table, its rows made in memory as the table's row operations make them: a cell array per row.
CChampTable* Table() {
  static CChampTable* table = [] {
    CObjet* object = nullptr;
    if (!bEnregistreClassesFenetres(GetModuleHandleW(nullptr))) return static_cast<CChampTable*>(nullptr);
    if (FAILED(pclCreeChampParType(ox::kTableType, &object))) return static_cast<CChampTable*>(nullptr);
    CChampTable* t = object->pclGetChamp()->pclGetChampTable();
    for (int c = 0; c < kColumns; ++c) t->AjouteNouvelleColonne(L"C", ox::kColumnKindEdit);
    t->Geometrie().nLargeur96 = 500;
    // A page of fewer than ten rows, so that the page at 99,990 shows real rows only, as the one at 10.
    t->Geometrie().nHauteur96 = 170;
    if (!t->bCreeFenetreSimple(Parent(), 1)) return static_cast<CChampTable*>(nullptr);
    t->m_tabLignes.Reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
      ox::RowRecord row{};
      auto* cells = t->pclNouvellesCellules();
      // Texts of one length at every row, so that both pages draw as much.
      wchar_t text[32];
      for (int c = 0; c < kColumns; ++c) {
        swprintf(text, 32, L"Row %06d cell %d", r, c);
        cells[c].valeur.SetChaine(text);
      }
      row.pDonnees = cells;
      t->m_tabLignes.Ajoute(row);
    }
    t->m_nNbLignes = kRows;
    return t;
  }();
  return table;
}

double PaintAt(int64_t top) {
  CChampTable* table = Table();
  if (!table) return 0;
  const HWND hWnd = table->hGetHwnd();
  table->m_nPremiereLigneVisible = top;
  return ox::bench::Time([&] {
    for (int i = 0; i < kPaints; ++i) {
      InvalidateRect(hWnd, nullptr, FALSE);
      UpdateWindow(hWnd);
    }
  });
}

[[maybe_unused]] const bool gRegistered = ox::bench::Compare(
    "table-page", ox::bench::Unit::kSeconds, [] { return PaintAt(kRows - 10); }, [] { return PaintAt(10); });

}  // namespace
