// The rows of a list box made by type on a window of its own: a worker thread's renaming and deleting wait for the
// list's window, which runs them on its own thread, and rows deleted at the bottom of the list pull its rows down.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/native_window.h"
#include "controls/base/object_creator.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_window_fixture.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/screen_mark.h"

namespace ox::test {
namespace {

class RowsOnItsWindow : public ListOnItsWindow {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(MakeList(260));
    PumpPending();
  }
  // Runs the work on another thread while this one serves the list's window, until the work is done.
  void OnWorker(const std::function<void()>& work) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
      work();
      done = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
    worker.join();
  }
  std::vector<std::wstring> Texts() {
    std::vector<std::wstring> texts;
    for (int64_t i = 0; i < list->nGetNbLignes(); ++i) texts.push_back(list->pszGetTexteLigne(i));
    return texts;
  }
};

// A list box or a table that counts the paints of its frame.
template <class Control>
class FrameCounting : public Control {
 public:
  static HRESULT hrCree(CObjet** ppObjet) { return ox::hrCreeObjet<FrameCounting>(ppObjet, &Control::hrInitialise); }
  void PeintNonClient(HDC hdc, int32_t x, int32_t y) override {
    ++frames;
    Control::PeintNonClient(hdc, x, y);
  }
  int frames = 0;
};
using FrameCountingList = FrameCounting<CChampListe>;
using FrameCountingTable = FrameCounting<CChampTable>;

// A table shown across on `window`, 200 x 100, whose three columns of 80 pixels run down past its height, with rows
// that run past its width: both its bars show. Null, with a failure, when it could not be made.
FrameCountingTable* TableShownAcross(CChamp* window) {
  constexpr int32_t kEditColumn = 2;
  const FactoryRegistration tables{kTableType, &FrameCountingTable::hrCree};
  CObjet* object = nullptr;
  if (pclCreeChampParType(kTableType, &object) != S_OK) {
    ADD_FAILURE() << "no table made";
    return nullptr;
  }
  auto* table = dynamic_cast<FrameCountingTable*>(object->pclGetChamp());
  if (!table) {
    ADD_FAILURE() << "the table made is not the counting one";
    return nullptr;
  }
  table->Hierarchie().pclFenetreMere = window;
  for (int c = 0; c < 3; ++c) {
    CColonne* column = table->AjouteNouvelleColonne(L"C", kEditColumn);
    if (!column) continue;
    column->m_nLargeur = column->m_nLargeurRefAncrage = column->m_nLargeurInitiale = 80;
    column->m_nLargeurMin = 0;
  }
  table->m_bTransposee = 1;
  auto& geometry = table->Geometrie();
  geometry.nLargeur96 = geometry.nLargeur = 200;
  geometry.nHauteur96 = geometry.nHauteur = 100;
  CChaine reason;
  if (!table->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) {
    ADD_FAILURE() << "no window: " << reason.pszOuVide();
    table->nLibereReference();
    return nullptr;
  }
  for (int n = 0; n < 20; ++n) table->nAjouteLigneTexte(L"a\tb\tc", 0);
  PumpPending();
  return table;
}
void Release(FrameCountingTable* table) {
  table->Detruit();
  table->nLibereReference();
}

// The system keeps the first bitmaps and regions of a list's window and of its scroll bar, its thumb moved, and of a
// table shown across with both its bars, for the whole process.
class WarmUp : public RowsOnItsWindow {};
TEST_F(WarmUp, AListScrolledToItsEnd) {
  for (int i = 0; i < 40; ++i) list->AjouteLigne(L"row");
  list->DefileFin(true, false);
  PumpPending();
  list->DefileDebut();
  PumpPending();
}
TEST_F(WarmUp, ATableShownAcrossWithBothBars) {
  if (FrameCountingTable* table = TableShownAcross(window)) Release(table);
}

// A worker renames a row and deletes every row: each call waits until the list's own thread has made the change.
TEST_F(RowsOnItsWindow, AWorkersRenamingAndDeletingEveryRowRunOnTheListsThread) {
  for (const wchar_t* row : {L"a", L"b", L"c"}) list->AjouteLigne(row);
  OnWorker([&] { list->ModifieTexteLigne(1, L"bee"); });
  EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"a", L"bee", L"c"}));
  OnWorker([&] { list->SupprimeTout(); });
  EXPECT_EQ(list->nGetNbLignes(), 0);
}

// Rows added one at a time to a list with its bar, by event code that serves no message until it returns: the bar's
// range counts every row as soon as it is added, and once the messages are served the bar on the screen shows the
// rows it counts.
class RowsBesideTheirBar : public RowsOnItsWindow {
 protected:
  // What the bar's window shows on the screen now. The system puts what was painted on the screen when the thread
  // looks for a message and finds none: one that never comes is looked for, and nothing is served.
  static ox::test::Capture OnScreen(HWND bar) {
    MSG none{};
    PeekMessageW(&none, nullptr, WM_APP + 0x3FFF, WM_APP + 0x3FFF, PM_NOREMOVE);
    return ox::test::Capture::Window(bar);
  }
  // What the bar's window shows now, against what a fresh paint of it shows.
  static std::string StaleAgainstFresh(HWND bar) {
    const ox::test::Capture seen = OnScreen(bar);
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return ox::test::DifferenceAround(seen, OnScreen(bar), RECT{});
  }
};
TEST_F(RowsBesideTheirBar, RowsAddedOneAtATimeWithoutServingMessagesKeepTheBarsRangeAndItsPicture) {
  CChampAscenseur* bar = nullptr;
  ox::test::Capture early;
  int32_t previous = -1;
  for (int i = 0; i < 150; ++i) {
    list->AjouteLigne(L"row");
    if (!bar) {
      CChamp* made = list->pclGetBarreDefilement(kScrollBarVertical);
      if (!made || !made->hGetHwnd() || !made->EtatAffichage().bVisible) continue;
      ASSERT_TRUE(made->bEstAscenseur());
      bar = static_cast<CChampAscenseur*>(made);
      PumpPending();
      early = ox::test::Capture::Window(bar->hGetHwnd());
      continue;
    }
    // Counted in rows or in pixels: as the list's own bounds say, and one row more than before.
    int64_t nMax = 0;
    int32_t nPage = 0;
    list->GetBornesDefilement(nMax, nPage);
    EXPECT_EQ(bar->Plage().Maximum(), nMax) << "after row " << i;
    EXPECT_GT(bar->Plage().Maximum(), previous) << "after row " << i;
    previous = bar->Plage().Maximum();
    if (i % 25 == 0) {
      PumpPending();
      EXPECT_EQ(StaleAgainstFresh(bar->hGetHwnd()), "") << "after row " << i;
    }
  }
  ASSERT_NE(bar, nullptr);
  PumpPending();
  EXPECT_NE(ox::test::DifferenceAround(OnScreen(bar->hGetHwnd()), early, RECT{}), "") << "the thumb shrank";
  EXPECT_EQ(StaleAgainstFresh(bar->hGetHwnd()), "");
}

// A row that changes the thumb of a bar waiting for a paint (a window moved off it, say) leaves the bar to the message
// loop, which draws it whole: its arrows show no trace of what covered them. Nothing of the bar is painted by the add
// itself, and past a hundred rows for each row shown a row more leaves the bar as it is.
TEST_F(RowsBesideTheirBar, ARowAddedWhileItsBarWaitsForAPaintDrawsTheWholeBar) {
  CChamp* bar = nullptr;
  for (int i = 0; i < 150 && !bar; ++i) {
    list->AjouteLigne(L"row");
    CChamp* made = list->pclGetBarreDefilement(kScrollBarVertical);
    if (made && made->hGetHwnd() && made->EtatAffichage().bVisible) bar = made;
  }
  ASSERT_NE(bar, nullptr);
  PumpPending();
  const HWND hBar = bar->hGetHwnd();
  // Rows that change the thumb wait for the message loop, which then shows the bar as a fresh paint does.
  list->AjouteLigne(L"row");
  list->AjouteLigne(L"row");
  EXPECT_TRUE(GetUpdateRect(hBar, nullptr, FALSE)) << "the new thumb waits to be painted";
  PumpPending();
  EXPECT_EQ(StaleAgainstFresh(hBar), "");
  RECT client{};
  GetClientRect(hBar, &client);
  const HDC dc = GetDC(hBar);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(hBar, dc);
  InvalidateRect(hBar, nullptr, FALSE);
  list->AjouteLigne(L"row");
  PumpPending();
  EXPECT_EQ(StaleAgainstFresh(hBar), "");
  // A long list: one row more invalidates nothing of its bar, though the bar's range counts it.
  for (int i = 0; i < 3000; ++i) list->AjouteLigne(L"row");
  PumpPending();
  list->AjouteLigne(L"row");
  EXPECT_FALSE(GetUpdateRect(hBar, nullptr, FALSE));
  int64_t nMax = 0;
  int32_t nPage = 0;
  list->GetBornesDefilement(nMax, nPage);
  ASSERT_TRUE(bar->bEstAscenseur());
  EXPECT_EQ(static_cast<CChampAscenseur*>(bar)->Plage().Maximum(), nMax);
}

// The list's frame is painted again around its bar when the row count changes, except after a row added while the
// bar shows already: rows added one at a time paint the frame once, when the bar comes, and a deleted row paints it,
// alone or among added rows.
class FrameAroundTheBar : public RowsBesideTheirBar {
 protected:
  void SetUp() override {
    RowsBesideTheirBar::SetUp();
    counting = dynamic_cast<FrameCountingList*>(list);
    ASSERT_NE(counting, nullptr);
  }
  // Runs `change` and serves what it left: whether the frame was painted meanwhile.
  bool FramePaintedBy(const std::function<void()>& change) {
    const int before = counting->frames;
    change();
    PumpPending();
    return counting->frames != before;
  }
  // The list that the fixture makes is one that counts.
  const FactoryRegistration registration{kListType, &FrameCountingList::hrCree};
  FrameCountingList* counting = nullptr;
};
TEST_F(FrameAroundTheBar, RowsAddedBesideAShownBarLeaveTheFrameAsItWas) {
  ASSERT_FALSE(list->bSansCadre());
  int i = 0;
  while (!list->bBarreMontree(kScrollBarVertical) && i < 150) {
    ++i;
    const bool painted = FramePaintedBy([&] { list->AjouteLigne(L"row"); });
    if (list->bBarreMontree(kScrollBarVertical)) EXPECT_TRUE(painted) << "the add that showed the bar, row " << i;
  }
  ASSERT_TRUE(list->bBarreMontree(kScrollBarVertical));
  for (int n = 0; n < 5; ++n) EXPECT_FALSE(FramePaintedBy([&] { list->AjouteLigne(L"row"); })) << "add " << n;
  EXPECT_FALSE(FramePaintedBy([&] {
    for (int n = 0; n < 20; ++n) list->AjouteLigne(L"row");
  })) << "a burst of adds";
  EXPECT_TRUE(FramePaintedBy([&] { list->SupprimeLigne(0, 0); })) << "a deleted row";
  EXPECT_TRUE(FramePaintedBy([&] {
    list->AjouteLigne(L"row");
    list->SupprimeLigne(0, 0);
    list->AjouteLigne(L"row");
  })) << "a deleted row among added rows";
  EXPECT_TRUE(list->bBarreMontree(kScrollBarVertical));
}

// A table shown across keeps its upright bar for its columns, which run down: a row added leaves the frame over that
// bar as it was, and a deleted row paints it again.
TEST_F(FrameAroundTheBar, RowsAddedToATableShownAcrossLeaveTheFrameOverItsUprightBarAsItWas) {
  FrameCountingTable* table = TableShownAcross(window);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->bBarresEchangees());
  EXPECT_TRUE(table->bBarreMontree(kScrollBarVertical));
  EXPECT_TRUE(table->bBarreMontree(kScrollBarHorizontal)) << "the rows run past the table's width";
  const auto painted = [&](const std::function<void()>& change) {
    const int before = table->frames;
    change();
    PumpPending();
    return table->frames != before;
  };
  for (int n = 0; n < 5; ++n) EXPECT_FALSE(painted([&] { table->nAjouteLigneTexte(L"a\tb\tc", 0); })) << "add " << n;
  EXPECT_FALSE(painted([&] {
    for (int n = 0; n < 20; ++n) table->nAjouteLigneTexte(L"a\tb\tc", 0);
  })) << "a burst of adds";
  EXPECT_TRUE(painted([&] { table->SupprimeLigne(0, 0); })) << "a deleted row";
  EXPECT_TRUE(table->bBarreMontree(kScrollBarVertical));
  Release(table);
}

// A long fill asks the window manager about its parent's client corner only when something moved: between two adds
// the list keeps its answer, which still follows the parent's client area growing under a list that stays put, the
// list moved off the corner, and both put back.
TEST_F(RowsOnItsWindow, WhetherTheListEndsAtItsParentsCornerFollowsTheParentAndTheListBetweenAdds) {
  const HWND hWnd = list->hGetHwnd();
  const HWND parent = GetParent(hWnd);
  RECT client{};
  RECT outer{};
  GetClientRect(parent, &client);
  GetWindowRect(parent, &outer);
  const int32_t x = client.right - list->Geometrie().nLargeur;
  const int32_t y = client.bottom - list->Geometrie().nHauteur;
  const auto place = [&](int32_t left) {
    SetWindowPos(hWnd, nullptr, left, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  const auto widenParent = [&](int32_t dx) {
    SetWindowPos(parent, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  place(x);
  list->AjouteLigne(L"at the corner");
  EXPECT_TRUE(list->bRemplitFenetreMere());
  widenParent(1);
  list->AjouteLigne(L"the parent a pixel wider");
  EXPECT_FALSE(list->bRemplitFenetreMere());
  widenParent(0);
  EXPECT_TRUE(list->bRemplitFenetreMere());
  place(x - 1);
  list->AjouteLigne(L"a pixel short of the corner");
  EXPECT_FALSE(list->bRemplitFenetreMere());
  place(x);
  EXPECT_TRUE(list->bRemplitFenetreMere());
}

// Rows deleted while the list shows its last rows leave room at its bottom: the list moves up by as many rows, one
// deleted row or a whole selection at once.
TEST_F(RowsOnItsWindow, RowsDeletedAtTheBottomBringTheRowsAboveIntoView) {
  for (int i = 0; i < 40; ++i) list->AjouteLigne(L"row");
  list->DefileFin(true, false);
  PumpPending();
  const int64_t first = list->m_nPremiereLigneVisible;
  ASSERT_GT(first, 10);
  list->SupprimeLigne(39, 0);
  PumpPending();
  EXPECT_EQ(list->m_nPremiereLigneVisible, first - 1);
  list->m_bMultiSelection = 1;
  list->SelectionneLigne(30);
  for (int r = 31; r < 39; ++r) list->AjouteSelection(r);
  list->SupprimeSelection(false);
  PumpPending();
  // Nine rows gone: the list shows its new last row with no more than one empty place below it.
  EXPECT_LE(list->m_nPremiereLigneVisible, first - 9);
  EXPECT_GE(list->m_nPremiereLigneVisible, first - 10);
  EXPECT_TRUE(list->bLigneVisible(29));
}

}  // namespace
}  // namespace ox::test
