// The mouse and keyboard of a list box made by type on a window of its own, with real input: the selection rules of
// Ctrl and Shift clicks, the wheel's small turns, the automatic scrolling's pace, the navigation keywords and the
// calls that other threads send to the list's window.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/object_creator.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_controller.h"
#include "controls/list/list/list_trace.h"
#include "controls/list/list/list_window_fixture.h"
#include "core/system/sent_requests.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/thread_windows.h"

namespace ox::test {
namespace {

constexpr UINT kAddRow = 0x74D;
constexpr UINT kSetRowText = 0x76B;
constexpr UINT kDeleteRow = 0x764;

// Opens the context menu of a list at a point of it and presses the keys once it shows; whether it showed.
bool ChooseInMenu(HWND hWnd, HWND own, std::initializer_list<WORD> keys);

class ListInput : public ListOnItsWindow {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(MakeList(260, [](CChampListe& control) { control.m_bMultiSelection = 1; }));
    for (const wchar_t* row : {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10", L"11"})
      list->AjouteLigne(row);
    // The keys go to the list, and the modifiers that a click carries are those of the list's thread.
    SetForegroundWindow(window->hGetHwnd());
    SetFocus(list->hGetHwnd());
    PumpPending();
  }
  // The middle of a row on the screen.
  POINT Row(int64_t row) {
    RECT rect{};
    list->RectangleLigne(row, rect);
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ClientToScreen(list->hGetHwnd(), &point);
    return point;
  }
  // A plain click is the real mouse's; a click with modifiers is the press that the list's window receives, its key
  // flags set.
  void Click(int64_t row, WPARAM keys = 0) {
    if (keys == 0) {
      mouse.Click(Row(row));
      PumpPending();
      return;
    }
    RECT rect{};
    list->RectangleLigne(row, rect);
    ox::MouseEvent press;
    press.nMessage = WM_LBUTTONDOWN;
    press.wParam = MK_LBUTTON | keys;
    press.x = (rect.left + rect.right) / 2;
    press.y = (rect.top + rect.bottom) / 2;
    EXPECT_TRUE(list->bClicLigne(press, false));
    ReleaseCapture();
    PumpPending();
  }
  // A key pressed while a modifier is held, as a user holds it: the list reads the modifier's state as it handles
  // the key.
  void Held(WORD modifier, WORD key) {
    keyboard.Down(modifier);
    PumpFor(std::chrono::milliseconds(20));
    keyboard.Press(key);
    PumpFor(std::chrono::milliseconds(20));
    keyboard.Up(modifier);
    PumpPending();
  }
  std::vector<int64_t> Selection() { return {list->m_lstSelection.begin(), list->m_lstSelection.end()}; }
  // The trace window's list on the same window, with two rows; the caller destroys and releases it.
  CChampListeTrace* TraceList() {
    auto* trace = new CChampListeTrace(nullptr);
    EXPECT_EQ(trace->hrInitialise(), S_OK);
    trace->Hierarchie().pclFenetreMere = window;
    EXPECT_TRUE(trace->bCreeFenetreChamp(window->hGetHwnd(), 1, nullptr, nullptr));
    for (const wchar_t* row : {L"first", L"second"}) trace->AjouteLigne(row);
    PumpPending();
    return trace;
  }

  Mouse mouse;
  Keyboard keyboard;
};

// The system keeps the bitmaps and regions of the first native scroll bar that it draws and of its thumb moved, for
// the whole process.
class WarmUp : public ListInput {};
TEST_F(WarmUp, AFirstListClickedAndScrolled) {
  Click(3);
  Click(7, MK_SHIFT);
  for (int i = 12; i < 60; ++i) list->AjouteLigne(L"row");
  keyboard.Press(VK_END);
  keyboard.Press(VK_HOME);
  PumpFor(std::chrono::milliseconds(50));
  // The first menu shown, the trace list's.
  CChampListeTrace* trace = TraceList();
  ChooseInMenu(trace->hGetHwnd(), window->hGetHwnd(), {VK_ESCAPE});
  trace->Detruit();
  trace->nLibereReference();
  // The first list of three columns moved across them.
  list->Detruit();
  list->nLibereReference();
  list = nullptr;
  ASSERT_NO_FATAL_FAILURE(MakeList(100, [](CChampListe& control) { control.m_nNbColonnes = 3; }));
  for (int i = 0; i < 30; ++i) list->AjouteLigne(L"row");
  SetFocus(list->hGetHwnd());
  for (const WORD key : {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_LEFT}) keyboard.Press(key);
  PumpFor(std::chrono::milliseconds(50));
}

// Click 3, Shift+click 7, Ctrl+click 5, Shift+Ctrl+click 9: Shift ranges from the first row chosen, Ctrl toggles
// one row, and Shift+Ctrl ranges from the last row chosen, which the clicked row then becomes.
TEST_F(ListInput, CtrlAndShiftClicksToggleAndExtendTheSelection) {
  Click(3);
  EXPECT_EQ(Selection(), (std::vector<int64_t>{3}));
  Click(7, MK_SHIFT);
  EXPECT_EQ(Selection(), (std::vector<int64_t>{3, 4, 5, 6, 7}));
  EXPECT_EQ(list->m_nLigneCurseur, 7);
  Click(5, MK_CONTROL);
  EXPECT_EQ(Selection(), (std::vector<int64_t>{3, 4, 6, 7}));
  EXPECT_EQ(list->m_nLigneCurseur, 5);
  Click(9, MK_SHIFT | MK_CONTROL);
  std::vector<int64_t> selection = Selection();
  ASSERT_FALSE(selection.empty());
  EXPECT_EQ(selection.back(), 9);
  std::sort(selection.begin(), selection.end());
  EXPECT_EQ(selection, (std::vector<int64_t>{3, 4, 6, 7, 8, 9}));
}

// A Shift+click with nothing selected moves the caret and selects nothing; the toggling option makes a plain click
// on a selected row deselect it.
TEST_F(ListInput, AShiftClickWithoutSelectionOnlyMovesTheCaretAndTheToggleOptionDeselects) {
  Click(4, MK_SHIFT);
  EXPECT_TRUE(Selection().empty());
  EXPECT_EQ(list->m_nLigneCurseur, 4);
  list->m_bBasculeSelection = 1;
  Click(2);
  Click(6);
  EXPECT_EQ(Selection(), (std::vector<int64_t>{2, 6}));
  Click(2);
  EXPECT_EQ(Selection(), (std::vector<int64_t>{6}));
  EXPECT_EQ(list->m_bBasculeSelectionne, 0);
}

// Shift+Down selects from the first chosen row to the new caret; Ctrl+Down moves the caret alone.
TEST_F(ListInput, ShiftDownExtendsAndCtrlDownMovesOnlyTheCaret) {
  Click(2);
  Held(VK_SHIFT, VK_DOWN);
  Held(VK_SHIFT, VK_DOWN);
  EXPECT_EQ(Selection(), (std::vector<int64_t>{2, 3, 4}));
  Held(VK_CONTROL, VK_DOWN);
  EXPECT_EQ(list->m_nLigneCurseur, 5);
  EXPECT_EQ(Selection(), (std::vector<int64_t>{2, 3, 4}));
}

// Up from the first row goes into the recent-selection band above it, whose entry then holds the caret and is the
// row selected; Down past the band's last entry comes back to the first row.
TEST_F(ListInput, TheArrowsWalkTheRecentBandAboveTheFirstRow) {
  list->AjouteHistoriqueSelection(7, 0);
  list->AjouteHistoriqueSelection(9, 1);
  PumpPending();
  const auto pressed = [&](WORD key, std::vector<int64_t> expected, int32_t entry) {
    keyboard.Press(key);
    PumpPending();
    EXPECT_EQ(Selection(), expected) << key;
    EXPECT_EQ(list->nGetEntreeHistoriqueCourante(), entry) << key;
  };
  pressed(VK_DOWN, {0}, -1);
  pressed(VK_UP, {9}, 1);
  pressed(VK_UP, {7}, 0);
  pressed(VK_UP, {7}, 0);
  pressed(VK_DOWN, {9}, 1);
  pressed(VK_DOWN, {0}, -1);
  EXPECT_EQ(list->m_nLigneCurseur, 0);
}

// Turns of the wheel smaller than a notch add up until they make a step; a turn the other way starts afresh.
TEST(ListWheel, TurnsSmallerThanANotchAddUpToSteps) {
  int32_t rest = 0;
  int32_t steps = 0;
  for (int i = 0; i < 4; ++i) steps += CControleurListe::nPasMolette(30, 3, rest);
  EXPECT_EQ(steps, 3);  // four quarter notches make the three lines of one
  EXPECT_EQ(rest, 0);
  EXPECT_EQ(CControleurListe::nPasMolette(WHEEL_DELTA, 3, rest), 3);
  EXPECT_EQ(CControleurListe::nPasMolette(20, 3, rest), 0);
  EXPECT_EQ(CControleurListe::nPasMolette(-20, 3, rest), 0);  // the 60 left over upwards is forgotten
  EXPECT_EQ(rest, -60);
  EXPECT_EQ(CControleurListe::nPasMolette(-20, 3, rest), -1);
}

// The automatic scrolling of a drag beyond the rows speeds up with the distance: 2000 ms over the distance,
// between 1 and 200 ms.
TEST(ListAutoScroll, ThePeriodFollowsTheDistanceBeyondTheRows) {
  const struct {
    int32_t distance, period;
  } cases[] = {{0, 200}, {10, 200}, {40, 50}, {4000, 1}, {100000, 1}};
  for (const auto& c : cases) EXPECT_EQ(CControleurListe::nPeriodeDefilementAuto(c.distance), c.period) << c.distance;
}

// A controller that shows how fast its automatic scrolling runs.
class AutoScrollProbe : public CControleurListe {
 public:
  using CControleurListe::CControleurListe;
  UINT Period() const { return m_bMinuterieActive ? m_nPeriode : 0; }
  int32_t Direction() const { return m_nSensDefilement; }
};

// Above a combo's drop-down lies the combo: a drag over it does not scroll, and a drag above it scrolls up at the
// speed of its distance beyond the combo's top, as a drag below the rows does at its distance beyond their bottom.
TEST(ListAutoScroll, AboveADropDownTheDistanceCountsFromTheTopOfItsCombo) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kComboType, &object), S_OK);
  auto* combo = static_cast<CChampCombo*>(object->pclGetChamp());
  CChampListe* dropDown = combo->pclGetListe();
  ASSERT_NE(dropDown, nullptr);
  const int comboHeight = 24;
  const HWND hCombo =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 50, 50, 120, comboHeight, nullptr, nullptr, nullptr, nullptr);
  const HWND hList =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 50, 50 + comboHeight, 120, 100, nullptr, nullptr, nullptr, nullptr);
  combo->Attache(hCombo);
  dropDown->Attache(hList);
  for (int i = 0; i < 30; ++i) dropDown->AjouteLigne(L"row");
  dropDown->m_nPremiereLigneVisible = 5;
  {
    AutoScrollProbe probe(dropDown);
    probe.DemarreDefilementAuto(10, -comboHeight + 5);
    EXPECT_EQ(probe.Period(), 0u) << "over the combo itself";
    probe.DemarreDefilementAuto(10, -comboHeight - 10);
    EXPECT_EQ(probe.Period(), 200u) << "10 pixels above the combo";
    EXPECT_EQ(probe.Direction(), 1);
    probe.DemarreDefilementAuto(10, -comboHeight - 40);
    EXPECT_EQ(probe.Period(), 50u) << "40 pixels above the combo";
    probe.ArreteMinuterie();
  }
  dropDown->Detache();
  combo->Detache();
  DestroyWindow(hList);
  DestroyWindow(hCombo);
  combo->nLibereReference();
}

// A list whose rows lie as items of a grid, four to a line of 10-pixel squares, as the image list view lays them out.
// A size change of a themed list lays its rows out in its client rectangle and takes away any window region, which
// moves nothing; without themes the region stays. Either way the list takes its new size.
TEST_F(ListInput, AThemedListDropsItsWindowRegionWhenItsSizeChanges) {
  const HWND hWnd = list->hGetHwnd();
  SetWindowRgn(hWnd, CreateRectRgn(0, 0, 100, 100), FALSE);
  SetWindowPos(hWnd, nullptr, 0, 0, 150, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpPending();
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  const int kind = GetWindowRgn(hWnd, region);
  DeleteObject(region);
  EXPECT_EQ(kind == ERROR, list->bThemeActif() != 0);
  RECT outer{};
  GetWindowRect(hWnd, &outer);
  EXPECT_EQ(outer.right - outer.left, 150);
  EXPECT_EQ(outer.bottom - outer.top, 200);
  SetWindowRgn(hWnd, nullptr, FALSE);
}

class GridList : public CChampListe {
 public:
  int64_t nLigneEnPointLasso(int32_t x, int32_t y, bool bExact) override {
    if (bExact && (x < 0 || y < 0 || x >= 40)) return -1;
    const int64_t item = std::clamp(y, 0, 10 * 1000) / 10 * 4 + std::clamp(x, 0, 39) / 10;
    if (item < nGetNbLignes()) return item;
    return bExact ? -1 : nGetNbLignes() - 1;
  }
  int32_t nGetElementsParLigneGrille() override { return 4; }
};

// A lasso over a grid selects the block between its corner items; one that moves within the same corner items
// changes nothing, and one over no item clears the selection.
TEST(ListLasso, AGridLassoSelectsTheBlockBetweenItsCornerItems) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(ox::hrCreeObjet<GridList>(&pclObjet, &CChampListe::hrInitialise), S_OK);
  auto* grid = static_cast<GridList*>(pclObjet);
  grid->m_bMultiSelection = 1;
  for (int i = 0; i < 16; ++i) grid->AjouteLigne(L"item");
  const auto selected = [&] {
    std::vector<int64_t> rows(grid->m_lstSelection.begin(), grid->m_lstSelection.end());
    std::sort(rows.begin(), rows.end());
    return rows;
  };
  // From item 5 (column 1, line 1) to item 14 (column 2, line 3).
  grid->m_ptLassoDebut = POINT{15, 15};
  grid->m_ptLassoCourant = POINT{25, 35};
  grid->SelectionneLassoGrille(0);
  EXPECT_EQ(selected(), (std::vector<int64_t>{5, 6, 9, 10, 13, 14}));
  grid->AjouteSelection(0);
  grid->m_ptLassoCourant = POINT{28, 38};
  grid->SelectionneLassoGrille(0);
  EXPECT_EQ(selected(), (std::vector<int64_t>{0, 5, 6, 9, 10, 13, 14}));
  grid->m_ptLassoDebut = POINT{60, -20};
  grid->m_ptLassoCourant = POINT{70, -10};
  grid->SelectionneLassoGrille(0);
  EXPECT_TRUE(selected().empty());
  grid->nLibereReference();
}

// A list laid out in three columns, filled down each column in turn: Right and Left move the caret by a whole
// column, to the same place in the next or the previous column, the list scrolling by a column to show it.
class MultiColumnInput : public ListOnItsWindow {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(MakeList(100, [](CChampListe& control) { control.m_nNbColonnes = 3; }));
    perColumn = list->nGetLignesParColonne();
    ASSERT_GE(perColumn, 2);
    // Three columns shown and two rows of a fourth.
    for (int64_t i = 0; i < 3 * perColumn + 2; ++i) list->AjouteLigne(std::to_wstring(i).c_str());
    SetForegroundWindow(window->hGetHwnd());
    SetFocus(list->hGetHwnd());
    PumpPending();
  }
  void Press(WORD key) {
    keyboard.Press(key);
    PumpPending();
  }

  int64_t perColumn = 0;
  Keyboard keyboard;
};

TEST_F(MultiColumnInput, RightAndLeftMoveByAWholeColumn) {
  const int64_t k = perColumn;
  list->SetLigneCurseur(1, 0);
  PumpPending();
  const struct {
    WORD key;
    int64_t caret;
    int64_t firstShown;
  } steps[] = {
      {VK_RIGHT, 1 + k, 0},     {VK_RIGHT, 1 + 2 * k, 0}, {VK_RIGHT, 1 + 3 * k, k},  // the fourth column scrolls in
      {VK_RIGHT, 1 + 3 * k, k},                                                      // no fifth column
      {VK_LEFT, 1 + 2 * k, k},  {VK_LEFT, 1 + k, k},      {VK_LEFT, 1, 0},           // the first column scrolls back
      {VK_LEFT, 1, 0},                                                               // no column before the first
  };
  int step = 0;
  for (const auto& s : steps) {
    Press(s.key);
    EXPECT_EQ(list->m_nLigneCurseur, s.caret) << "step " << step;
    EXPECT_EQ(list->m_nPremiereLigneVisible, s.firstShown) << "step " << step;
    ++step;
  }
  // The row under the caret is the row selected.
  EXPECT_EQ(list->nGetLigneSelectionnee(0), 1);
}

// The navigation keywords name a row without moving anything.
TEST_F(ListInput, TheNavigationKeywordsNameARowWithoutMovingTheCaret) {
  list->SetLigneCurseur(5, 0);
  const struct {
    int64_t row;
    const wchar_t* keyword;
    int64_t expected;
  } cases[] = {
      {11, L"tdSuivant", 11}, {4, L"tdSuivant", 5},  {0, L"tdPrecedent", 0}, {4, L"tdPrecedent", 3},
      {7, L"tdPremier", 0},   {2, L"tdDernier", 11}, {6, L"tdsuivant", 6},   {6, L"ailleurs", 6},
  };
  for (const auto& c : cases) EXPECT_EQ(list->nLigneDeplacement(c.row, c.keyword), c.expected) << c.keyword;
  EXPECT_EQ(list->m_nLigneCurseur, 5);
  list->SupprimeTout();
  EXPECT_EQ(list->nLigneDeplacement(0, L"tdDernier"), -1);
}

// A typed character that trims to nothing begins no row's text, where a prefix of nothing would begin every row's.
TEST_F(ListInput, BlanksTypedFindNoRow) {
  Click(4);
  EXPECT_EQ(list->nRechercheFrappe(L'\t'), -1);
  EXPECT_EQ(list->m_nLigneCurseur, 4);
  EXPECT_EQ(list->nRechercheFrappe(L'7'), 7);
}

// Other threads add rows and change their texts by sending the list's window the address of a text: the list serves
// the library's own requests, and a sender that only knows the message gets nothing done.
TEST_F(ListInput, RowsComeFromOtherThreadsOnlyThroughTheLibrarysOwnRequests) {
  const HWND hWnd = list->hGetHwnd();
  const wchar_t* text = L"twelve";
  EXPECT_EQ(SendMessageW(hWnd, kAddRow, reinterpret_cast<WPARAM>(text), 0), 0);
  EXPECT_EQ(list->nGetNbLignes(), 12);
  EXPECT_EQ(ox::nEnvoieRequete(hWnd, kAddRow, reinterpret_cast<WPARAM>(text), 0, text), 12);
  EXPECT_EQ(list->nGetNbLignes(), 13);

  const wchar_t* renamed = L"zero";
  SendMessageW(hWnd, kSetRowText, 0, reinterpret_cast<LPARAM>(renamed));
  EXPECT_STREQ(list->pszGetTexteLigne(0), L"0");
  ox::nEnvoieRequete(hWnd, kSetRowText, 0, reinterpret_cast<LPARAM>(renamed), renamed);
  EXPECT_STREQ(list->pszGetTexteLigne(0), L"zero");

  SendMessageW(hWnd, kDeleteRow, reinterpret_cast<WPARAM>(list), 0);
  EXPECT_EQ(list->nGetNbLignes(), 13);
  ox::nEnvoieRequete(hWnd, kDeleteRow, reinterpret_cast<WPARAM>(list), 0, list);
  EXPECT_EQ(list->nGetNbLignes(), 12);
  EXPECT_STREQ(list->pszGetTexteLigne(0), L"1");
}

// Turns of the real wheel smaller than a notch add up: six turns of a sixth of a notch scroll as one notch does.
TEST_F(ListInput, SmallTurnsOfTheWheelAddUpToANotch) {
  for (int i = 12; i < 60; ++i) list->AjouteLigne(L"row");
  UINT lines = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  mouse.MoveTo(Row(1));
  PumpPending();
  const auto turned = [&](int delta) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(delta);
    SendInput(1, &input, sizeof(input));
    PumpFor(std::chrono::milliseconds(30));
  };
  turned(-WHEEL_DELTA / 6);
  EXPECT_EQ(list->m_nPremiereLigneVisible, 0);
  for (int i = 0; i < 5; ++i) turned(-WHEEL_DELTA / 6);
  EXPECT_TRUE(PumpUntil([&] { return list->m_nPremiereLigneVisible == static_cast<int64_t>(lines); }))
      << list->m_nPremiereLigneVisible;
}

// The range of the vertical scroll bar that the list posts to itself as its rows change is applied once the
// messages are handled.
TEST_F(ListInput, TheScrollBarRangeFollowsTheRowsOnceMessagesAreHandled) {
  for (int i = 12; i < 60; ++i) list->AjouteLigne(L"row");
  PumpPending();
  EXPECT_EQ(list->m_bMajAscenseurPostee, 0);
  int minimum = 0;
  int maximum = 0;
  GetScrollRange(list->hGetHwnd(), SB_VERT, &minimum, &maximum);
  EXPECT_GT(maximum, 0);
}

}  // namespace
}  // namespace ox::test

namespace ox::test {
namespace {

struct MenuSearch {
  HWND own, menu;
};

BOOL CALLBACK FindShownMenu(HWND candidate, LPARAM data) {
  auto* search = reinterpret_cast<MenuSearch*>(data);
  if (candidate != search->own && IsWindowVisible(candidate)) search->menu = candidate;
  return search->menu ? FALSE : TRUE;
}

// The menu that a right click opens at a point of the list, given the keys once it shows; whether it showed.
bool ChooseInMenu(HWND hWnd, HWND own, std::initializer_list<WORD> keys) {
  std::atomic<bool> shown{false};
  const DWORD thread = GetCurrentThreadId();
  std::thread chooser([&] {
    for (int i = 0; i < 50 && !shown; ++i) {
      Sleep(100);
      // A shown window of the test's thread other than the test's own window is the menu.
      MenuSearch search{own, nullptr};
      EnumThreadWindows(thread, FindShownMenu, reinterpret_cast<LPARAM>(&search));
      // The menu takes the keys once its loop reads its messages.
      if (!search.menu || !ReadsItsMessages(search.menu)) continue;
      shown = true;
      // The keys of the real keyboard, which the menu reads while it is open.
      Keyboard keyboard;
      for (WORD key : keys) {
        keyboard.Press(key);
        Sleep(50);
      }
    }
    PostThreadMessageW(thread, WM_KEYDOWN, VK_ESCAPE, 0);
  });
  POINT point{20, 20};
  ClientToScreen(hWnd, &point);
  SendMessageW(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(point.x, point.y));
  chooser.join();
  PumpPending();
  return shown;
}

// A right click opens the trace menu, where a plain list box has none; the commands of the menu reach the trace
// list, and the trace window's query 0x74E gets its answer.
TEST_F(ListInput, TheTraceListsContextMenuIsItsOwnAndItsCommandsReachIt) {
  EXPECT_FALSE(ChooseInMenu(list->hGetHwnd(), window->hGetHwnd(), {VK_ESCAPE}));
  CChampListeTrace* trace = TraceList();
  const HWND hWnd = trace->hGetHwnd();
  EXPECT_TRUE(ChooseInMenu(hWnd, window->hGetHwnd(), {VK_ESCAPE}));
  EXPECT_EQ(SendMessageW(hWnd, ox::kMessageUnknown74E, 0, 0), 1);
  SendMessageW(hWnd, WM_COMMAND, ox::kTraceClear, 0);
  EXPECT_EQ(trace->nGetNbLignes(), 0);
  trace->Detruit();
  trace->nLibereReference();
}

}  // namespace
}  // namespace ox::test
