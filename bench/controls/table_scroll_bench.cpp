// A shown table of 100,000 rows of 5 columns paged with Page Down from its first row until its last is in view, each
// page painted before the next key as a held key shows it, against the same keys sent to a shown report-view system
// list view of the same texts. Both start with their first row current at the top of the view; only the keys and their
// paints are timed, and the figure is the time of one key with its paint. The list view's rows are as tall as the
// table's, so that a page shows as many rows in both; each control moves by its own page (here the list view by one
// row less), so that they take different counts of keys to reach the end, which the time per key leaves out. Near 1
// means that a page's move of the current row and its scroll redraw only the rows in view, whatever the row count
// and however far down the page is. After each run, outside the timing, the table is checked to have reached its last
// row with its current row moved down, in more than one key.
#include <windows.h>

#include "support/bench.h"
#include "support/page_down.h"
#include "table_bench_setup.h"

namespace {

using namespace ox::bench::tables;

// More keys than either control needs to reach its last row: the loop stops there.
constexpr int kMaxKeys = kRows;

// The shown table with the rows, added once.
CChampTable* Table() {
  static CChampTable* table = [] {
    CChampTable* t = ShownTable();
    if (t)
      for (const auto& row : Fields()) t->nAjouteLigneTexte(RowText(row).c_str(), 0);
    return t;
  }();
  return table;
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
  int keys = 0;
  const double seconds = ox::bench::Time([&] {
    keys = ox::bench::PageDown(hWnd, [&] { return table->nGetDerniereLigneVisible() >= kRows - 1; }, kMaxKeys);
    ox::bench::KeepAlive(keys);
  });
  // A page moves the rows by less than a view: reaching the end in one key, or never, means that the keys did not
  // page.
  if (table->nGetDerniereLigneVisible() < kRows - 1 || keys < 2 || keys >= kMaxKeys)
    Fail("table-scroll: %d keys, last row in view %lld of %d", keys,
         static_cast<long long>(table->nGetDerniereLigneVisible()), kRows);
  if (table->m_nLigneCurseur < table->m_nPremiereLigneVisible)
    Fail("table-scroll: the current row %lld stayed above the view's first %lld",
         static_cast<long long>(table->m_nLigneCurseur), static_cast<long long>(table->m_nPremiereLigneVisible));
  return seconds / keys;
}

// The height of the list view's rows.
int RowHeight(HWND view) {
  RECT bounds{};
  bounds.left = LVIR_BOUNDS;
  SendMessageW(view, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&bounds));
  return bounds.bottom - bounds.top;
}

// Gives the list view's rows the height `height`: a small image list sets a report view's row height, the image's
// height with the view's own padding, which is measured once and taken off. The view destroys its last list.
void MatchRowHeight(HWND view, int height) {
  int image = height;
  for (int attempt = 0; attempt < 2 && RowHeight(view) != height; ++attempt) {
    const auto previous = reinterpret_cast<HIMAGELIST>(SendMessageW(
        view, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(ImageList_Create(1, image, ILC_COLOR32, 1, 0))));
    if (previous) ImageList_Destroy(previous);
    image += height - RowHeight(view);
  }
  if (RowHeight(view) != height)
    Fail("table-scroll: the list view's rows are %d pixels tall, the table's %d", RowHeight(view), height);
}

double SystemScroll() {
  static const HWND view = [] {
    const HWND v = SystemView(LVS_SINGLESEL);
    FillSystemView(v);
    if (CChampTable* table = Table()) MatchRowHeight(v, table->nHauteurLigne(0));
    return v;
  }();
  SetFocus(view);
  LVITEMW state{};
  state.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
  state.state = LVIS_FOCUSED | LVIS_SELECTED;
  SendMessageW(view, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));
  SendMessageW(view, LVM_ENSUREVISIBLE, 0, FALSE);
  Paint(view);
  int keys = 0;
  const double seconds = ox::bench::Time([&] {
    keys = ox::bench::PageDown(
        view,
        [&] {
          return SendMessageW(view, LVM_GETTOPINDEX, 0, 0) + SendMessageW(view, LVM_GETCOUNTPERPAGE, 0, 0) >= kRows;
        },
        kMaxKeys);
    ox::bench::KeepAlive(keys);
  });
  if (keys < 2 || keys >= kMaxKeys) Fail("table-scroll: the list view took %d keys", keys);
  return seconds / keys;
}

[[maybe_unused]] const bool gRegistered =
    ox::bench::Compare("table-scroll", ox::bench::Unit::kSeconds, Scroll, SystemScroll);

}  // namespace
