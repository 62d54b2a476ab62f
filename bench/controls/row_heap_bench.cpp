// The library heap that a row costs: a shown table of five columns and a shown list box filled with 10,000,
// 100,000 and 1,000,000 rows of the table benchmarks' texts (the list's row is the row's whole text), as a program
// adds them, the heap in use after the fill less the heap of the same control emptied, divided by the rows.
// "row-heap-table-N OURS REFERENCE RATIO" gives the bytes per row at N rows against those at 10,000: a ratio of 1
// means that a row costs the same whatever the count, nothing in the rows' store growing faster than the rows.
// Each fill is checked to hold all its rows.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "controls/list/list/list.h"
#include "list_bench_setup.h"
#include "support/bench.h"
#include "table_bench_setup.h"

namespace {

using namespace ox::bench::tables;

constexpr int kSmallest = 10000;

// The bytes of the blocks in use in every heap of the process: the library's objects are linked into the program,
// its allocations are the program's own.
double HeapBytes() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  double bytes = 0;
  for (HANDLE heap : heaps) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry))
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += static_cast<double>(entry.cbData);
    HeapUnlock(heap);
  }
  return bytes;
}

CChampListe* ShownList() {
  static CChampListe* const list = ox::bench::lists::NewShownList(Parent());
  return list;
}

// The heap per row of the control filled with `rows` rows, measured once per count: the figure does not vary.
template <typename Empty, typename Add, typename Count>
double PerRow(const char* name, std::map<int, double>& measured, int rows, Empty empty, Add add, Count count) {
  auto found = measured.find(rows);
  if (found != measured.end()) return found->second;
  empty();
  const double before = HeapBytes();
  std::wstring text;
  for (int i = 0; i < rows; ++i) {
    text = RowText(RowFields(i));
    add(text.c_str());
  }
  text.clear();
  text.shrink_to_fit();
  const double after = HeapBytes();
  if (count() != rows)
    Fail("row-heap-%s: %lld rows after the fill, not %d", name, static_cast<long long>(count()), rows);
  empty();
  return measured[rows] = (after - before) / rows;
}

double TableRow(int rows) {
  static std::map<int, double> measured;
  CChampTable* table = ShownTable();
  if (!table) return 0;
  return PerRow(
      "table", measured, rows,
      [&] {
        table->SupprimeTout();
        Paint(table->hGetHwnd());
      },
      [&](const wchar_t* text) { table->nAjouteLigneTexte(text, ox::kAddRedraw); },
      [&] { return table->nGetNbLignes(); });
}

double ListRow(int rows) {
  static std::map<int, double> measured;
  CChampListe* list = ShownList();
  if (!list) return 0;
  return PerRow(
      "list", measured, rows,
      [&] {
        list->SupprimeTout();
        Paint(list->hGetHwnd());
      },
      [&](const wchar_t* text) { list->AjouteLigne(text); }, [&] { return list->nGetNbLignes(); });
}

[[maybe_unused]] const bool gRegistered = ox::bench::Compare(
                                              "row-heap-table-10000", ox::bench::Unit::kBytes,
                                              [] { return TableRow(10000); }, [] { return TableRow(kSmallest); }) &&
                                          ox::bench::Compare(
                                              "row-heap-table-100000", ox::bench::Unit::kBytes,
                                              [] { return TableRow(100000); }, [] { return TableRow(kSmallest); }) &&
                                          ox::bench::Compare(
                                              "row-heap-table-1000000", ox::bench::Unit::kBytes,
                                              [] { return TableRow(1000000); }, [] { return TableRow(kSmallest); }) &&
                                          ox::bench::Compare(
                                              "row-heap-list-10000", ox::bench::Unit::kBytes,
                                              [] { return ListRow(10000); }, [] { return ListRow(kSmallest); }) &&
                                          ox::bench::Compare(
                                              "row-heap-list-100000", ox::bench::Unit::kBytes,
                                              [] { return ListRow(100000); }, [] { return ListRow(kSmallest); }) &&
                                          ox::bench::Compare(
                                              "row-heap-list-1000000", ox::bench::Unit::kBytes,
                                              [] { return ListRow(1000000); }, [] { return ListRow(kSmallest); });

}  // namespace
