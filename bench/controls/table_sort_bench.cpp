// A text sort of the 100,000 rows of a shown table on one column, then the table's paint, against the same rows of a
// shown report-view system list view sorted as a native program sorts it, then its paint. Near 1 means that the sort
// costs no more than the system's own.
//
// Ours: `Trie` on the column reads each row's text of it once, before the sort, and each comparison then compares
// the two texts with CompareStringW in the user's default locale, ignoring case and accents.
//
// The system's: each item was added with its row's text of the column as its lParam (a pointer into the rows'
// texts, which live as long as the program), as a program keeps its sort key; LVM_SORTITEMS hands the callback the
// two items' lParams, and the callback compares the two texts with the same call, locale and flags as ours. No
// message is sent and no text is copied per comparison.
//
// Only the sorts and the paints are timed; each run sorts the rows in their order of filling, and the rows of both
// sides are read back and checked to be in order afterwards.
#include <string>

#include "support/bench.h"
#include "table_bench_setup.h"

namespace {

using namespace ox::bench::tables;

// The column of the town names: 97 different texts, so that many rows compare equal.
constexpr int kSortColumn = 1;
constexpr int kTextLength = 64;

// The comparison of the table's text sort when no string service is bound, as here: the user's default locale,
// case and accents ignored. Negative, zero or positive.
int CompareKeys(const wchar_t* a, const wchar_t* b) {
  static const LCID locale = GetUserDefaultLCID();
  return CompareStringW(locale, NORM_IGNORECASE | NORM_IGNORENONSPACE, a, -1, b, -1) - CSTR_EQUAL;
}

// Follows the texts of one side's rows in their order: a sort that left the rows out of order, or lost some, must not
// pass for a fast one.
class OrderCheck {
 public:
  explicit OrderCheck(const char* side) : side_(side) {}

  void Next(int64_t row, const wchar_t* text) {
    if (row > 0 && CompareKeys(previous_.c_str(), text) > 0)
      Fail("table-sort: %s row %lld (%ls) sorts after row %lld (%ls)", side_, static_cast<long long>(row - 1),
           previous_.c_str(), static_cast<long long>(row), text);
    previous_ = text;
  }

  void End(int64_t rows) const {
    if (rows != kRows)
      Fail("table-sort: %s has %lld rows after the sort, not %d", side_, static_cast<long long>(rows), kRows);
  }

 private:
  const char* side_;
  std::wstring previous_;
};

void CheckSorted(CChampTable* table) {
  OrderCheck check("the table");
  const int64_t rows = table->nGetNbLignes();
  CChaine text;
  for (int64_t i = 0; i < rows; ++i) {
    table->sGetTexteCellule(i, kSortColumn, text, 0);
    check.Next(i, text.pszOuVide());
  }
  check.End(rows);
}

void CheckSorted(HWND view) {
  OrderCheck check("the system list view");
  const int64_t rows = SendMessageW(view, LVM_GETITEMCOUNT, 0, 0);
  for (int64_t i = 0; i < rows; ++i) {
    wchar_t text[kTextLength] = {};
    LVITEMW item{};
    item.iSubItem = kSortColumn;
    item.cchTextMax = kTextLength;
    item.pszText = text;
    SendMessageW(view, LVM_GETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    check.Next(i, text);
  }
  check.End(rows);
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

// The items' lParams are their rows' texts of the sort column.
int CALLBACK CompareItems(LPARAM a, LPARAM b, LPARAM /*sort*/) {
  return CompareKeys(reinterpret_cast<const wchar_t*>(a), reinterpret_cast<const wchar_t*>(b));
}

double System() {
  const HWND view = SystemView(0);
  SendMessageW(view, LVM_DELETEALLITEMS, 0, 0);
  FillSystemView(view, kRows, false, kSortColumn);
  Paint(view);
  const double seconds = ox::bench::Time([&] {
    SendMessageW(view, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(&CompareItems));
    Paint(view);
    ox::bench::KeepAlive(SendMessageW(view, LVM_GETITEMCOUNT, 0, 0));
  });
  CheckSorted(view);
  return seconds;
}

[[maybe_unused]] const bool gRegistered = ox::bench::Compare("table-sort", ox::bench::Unit::kSeconds, Ours, System);

}  // namespace
