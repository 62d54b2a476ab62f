// A text sort of the 100,000 rows of a shown table on one column, then the table's paint, against the same rows of a
// shown report-view system list view sorted by LVM_SORTITEMSEX with a callback that compares the two items' texts of
// that column with CompareStringW, ignoring case, then its paint. Near 1 means that the sort costs no more than the
// system's own. Only the sorts and the paints are timed; each run sorts the rows in their order of filling, and the
// rows are checked to be in order afterwards.
#include <string>

#include "support/bench.h"
#include "table_bench_setup.h"

namespace {

using namespace ox::bench::tables;

// The column of the town names: 97 different texts, so that many rows compare equal.
constexpr int kSortColumn = 1;
constexpr int kTextLength = 64;

// A sort that left the rows out of order, or lost some, must not pass for a fast one.
void CheckSorted(CChampTable* table) {
  const int64_t rows = table->nGetNbLignes();
  CChaine previous, text;
  for (int64_t i = 0; i < rows; ++i) {
    table->sGetTexteCellule(i, kSortColumn, text, 0);
    if (i > 0 && CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, previous.pszOuVide(), -1, text.pszOuVide(), -1) ==
                     CSTR_GREATER_THAN)
      Fail("table-sort: row %lld (%ls) sorts after row %lld (%ls)", static_cast<long long>(i - 1), previous.pszOuVide(),
           static_cast<long long>(i), text.pszOuVide());
    previous = text;
  }
  if (rows != kRows) Fail("table-sort: %lld rows after the sort, not %d", static_cast<long long>(rows), kRows);
}

double Ours() {
  CChampTable* table = ShownTable();
  if (!table) return 0;
  table->SupprimeTout();
  for (int i = 0; i < kRows; ++i) table->nAjouteLigneTexte(RowText(Fields()[i]).c_str(), ox::kAddCountOnly);
  table->AppliqueNbLignes(0, 0, table->nGetNbLignes());
  Paint(table->hGetHwnd());
  const int32_t columns[] = {kSortColumn};
  const int32_t ascending[] = {1};
  const double seconds = ox::bench::Time([&] {
    table->Trie(columns, ascending, 1, 0, -1);
    Paint(table->hGetHwnd());
    ox::bench::KeepAlive(table->nGetNbLignes());
  });
  CheckSorted(table);
  return seconds;
}

int CALLBACK CompareItems(LPARAM a, LPARAM b, LPARAM view) {
  wchar_t textA[kTextLength] = {}, textB[kTextLength] = {};
  LVITEMW item{};
  item.iSubItem = kSortColumn;
  item.cchTextMax = kTextLength;
  item.pszText = textA;
  SendMessageW(reinterpret_cast<HWND>(view), LVM_GETITEMTEXTW, a, reinterpret_cast<LPARAM>(&item));
  item.pszText = textB;
  SendMessageW(reinterpret_cast<HWND>(view), LVM_GETITEMTEXTW, b, reinterpret_cast<LPARAM>(&item));
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, textA, -1, textB, -1) - CSTR_EQUAL;
}

double System() {
  const HWND view = SystemView(0);
  SendMessageW(view, LVM_DELETEALLITEMS, 0, 0);
  FillSystemView(view);
  Paint(view);
  return ox::bench::Time([&] {
    SendMessageW(view, LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(view), reinterpret_cast<LPARAM>(&CompareItems));
    Paint(view);
    ox::bench::KeepAlive(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
  });
}

[[maybe_unused]] const bool gRegistered = ox::bench::Compare("table-sort", ox::bench::Unit::kSeconds, Ours, System);

}  // namespace
