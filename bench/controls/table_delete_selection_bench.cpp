// Half the rows of a shown table selected, one row in two, and deleted in one call, then the table's paint, against
// the same rows deleted from a shown report-view system list view (LVM_DELETEITEM from the last selected row up,
// its redraw off meanwhile) and its paint: 20,000 of 40,000 rows. Near 1 means that the deletion costs no more than
// the system's own. The second figure deletes 20,000 of 40,000 against ten times 2,000 of 4,000 in our table: near 1
// means that the deletion grows with the rows, not with their square. Only the deletions and the paints are timed;
// after each, the rows left are checked to be the unselected ones, in order.
#include <string>

#include "support/bench.h"
#include "table_bench_setup.h"

namespace {

using namespace ox::bench::tables;

constexpr int kLargeRows = 40000;
constexpr int kSmallRows = 4000;
constexpr int kSmallRuns = 10;

// Fills the table with `rows` rows of the shared fields and selects every other one, the first included.
void FillAndSelect(CChampTable* table, int rows) {
  table->SupprimeTout();
  table->m_bMultiSelection = 1;
  for (int i = 0; i < rows; ++i) table->nAjouteLigneTexte(RowText(Fields()[i]).c_str(), ox::kAddCountOnly);
  table->AppliqueNbLignes(0, 0, table->nGetNbLignes());
  for (int i = 0; i < rows; i += 2) table->AjouteSelection(i);
}

// A deletion that left selected rows, or took others, must not pass for a fast one: row i of those left is row
// 2i + 1 of the fill.
void CheckDeleted(CChampTable* table, int rows) {
  const int64_t left = table->nGetNbLignes();
  if (left != rows / 2)
    Fail("table-delete-selection: %lld rows left of %d, not %d", static_cast<long long>(left), rows, rows / 2);
  CChaine text;
  for (int i = 0; i < rows / 2; ++i) {
    table->sGetTexteCellule(i, 0, text, 0);
    if (Fields()[2 * i + 1][0] != text.pszOuVide())
      Fail("table-delete-selection: row %d is \"%ls\", not \"%ls\"", i, text.pszOuVide(),
           Fields()[2 * i + 1][0].c_str());
  }
}

double DeleteSelection(int rows) {
  CChampTable* table = ShownTable();
  if (!table) return 0;
  FillAndSelect(table, rows);
  Paint(table->hGetHwnd());
  const double seconds = ox::bench::Time([&] {
    table->SupprimeSelection();
    Paint(table->hGetHwnd());
    ox::bench::KeepAlive(table->nGetNbLignes());
  });
  CheckDeleted(table, rows);
  return seconds;
}

double Ours() { return DeleteSelection(kLargeRows); }

double TenSmall() {
  double total = 0;
  for (int run = 0; run < kSmallRuns; ++run) total += DeleteSelection(kSmallRows);
  return total;
}

double System() {
  const HWND view = SystemView(LVS_SHOWSELALWAYS);
  SendMessageW(view, LVM_DELETEALLITEMS, 0, 0);
  FillSystemView(view, kLargeRows, true);
  Paint(view);
  return ox::bench::Time([&] {
    SendMessageW(view, WM_SETREDRAW, FALSE, 0);
    // The selected items from the last up, as a program deletes them, so that the indexes below stay valid.
    for (int i = kLargeRows - 2; i >= 0; i -= 2) SendMessageW(view, LVM_DELETEITEM, i, 0);
    SendMessageW(view, WM_SETREDRAW, TRUE, 0);
    Paint(view);
    ox::bench::KeepAlive(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
  });
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::Compare("table-delete-selection", ox::bench::Unit::kSeconds, Ours, System);
[[maybe_unused]] const bool gRegisteredScaling =
    ox::bench::Compare("table-delete-selection-scaling", ox::bench::Unit::kSeconds, Ours, TenSmall);

}  // namespace
