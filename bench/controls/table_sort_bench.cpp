// A text sort of the 100,000 rows of a shown table on one column, then the table's paint, against the same rows of a
// shown report-view system list view sorted by LVM_SORTITEMSEX with a callback that compares the two items' texts of
// that column with CompareStringW, ignoring case, then its paint. Near 1 means that the sort costs no more than the
// system's own. Only the sorts and the paints are timed; each run sorts the rows in their order of filling.
#include <string>

#include "support/bench.h"
#include "table_bench_setup.h"

namespace {

using namespace ox::bench::tables;

// The column of the town names: 97 different texts, so that many rows compare equal.
constexpr int kSortColumn = 1;
constexpr int kTextLength = 64;

double Ours() {
  CChampTable* table = ShownTable();
  if (!table) return 0;
  table->SupprimeTout();
  for (int i = 0; i < kRows; ++i) table->nAjouteLigneTexte(RowText(Fields()[i]).c_str(), ox::kAddCountOnly);
  table->AppliqueNbLignes(0, 0, table->nGetNbLignes());
  Paint(table->hGetHwnd());
  const int32_t columns[] = {kSortColumn};
  const int32_t ascending[] = {1};
  return ox::bench::Time([&] {
    table->Trie(columns, ascending, 1, 0, -1);
    Paint(table->hGetHwnd());
    ox::bench::KeepAlive(table->nGetNbLignes());
  });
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
