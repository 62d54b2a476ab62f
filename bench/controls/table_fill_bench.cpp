// 100,000 rows of 5 columns added one by one to a shown table, each from a text cut at its tabs as a program adds
// them, and the table's first paint after, against the same rows added to a shown report-view system list view
// (LVM_INSERTITEM, then LVM_SETITEMTEXT for the four other columns) with its redraw off until the last add, and its
// paint. Only the fills and the paints are timed: both are emptied and painted empty first. Near 1 means that a
// row's cell array and its values cost no more than the system's own items, and that the paint draws only the rows
// in view. After each fill, outside the timing, the rows are checked to be all there with their texts.
#include <string>
#include <vector>

#include "support/bench.h"
#include "table_bench_setup.h"

namespace {

using namespace ox::bench::tables;

const std::vector<std::wstring>& RowTexts() {
  static const std::vector<std::wstring> texts = [] {
    std::vector<std::wstring> t;
    t.reserve(kRows);
    for (const auto& row : Fields()) t.push_back(RowText(row));
    return t;
  }();
  return texts;
}

CChampTable* Table() { return ShownTable(); }

// A fill that lost or garbled rows must not pass for a fast one: the count, and each column of the first, a middle
// and the last row.
void CheckFilled(CChampTable* table) {
  const int64_t rows = table->nGetNbLignes();
  if (rows != kRows) Fail("table-fill: %lld rows after the fill, not %d", static_cast<long long>(rows), kRows);
  CChaine text;
  for (int row : {0, kRows / 2, kRows - 1})
    for (int c = 0; c < kColumns; ++c) {
      table->sGetTexteCellule(row, c, text, 0);
      if (Fields()[row][c] != text.pszOuVide())
        Fail("table-fill: row %d column %d holds \"%ls\", not \"%ls\"", row, c, text.pszOuVide(),
             Fields()[row][c].c_str());
    }
}

double Fill() {
  CChampTable* table = Table();
  if (!table) return 0;
  const HWND hWnd = table->hGetHwnd();
  table->SupprimeTout();
  Paint(hWnd);
  const double seconds = ox::bench::Time([&] {
    for (const std::wstring& text : RowTexts()) table->nAjouteLigneTexte(text.c_str(), ox::kAddRedraw);
    Paint(hWnd);
    ox::bench::KeepAlive(table->nGetNbLignes());
  });
  CheckFilled(table);
  return seconds;
}

double SystemFill() {
  const HWND view = SystemView(0);
  SendMessageW(view, LVM_DELETEALLITEMS, 0, 0);
  Paint(view);
  return ox::bench::Time([&] {
    FillSystemView(view);
    Paint(view);
    ox::bench::KeepAlive(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
  });
}

[[maybe_unused]] const bool gRegistered = ox::bench::Compare("table-fill", ox::bench::Unit::kSeconds, Fill, SystemFill);

}  // namespace
