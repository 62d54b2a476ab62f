// The table's controller through the real DLLs, with real input on a window that the library opens by name: the
// Ctrl+wheel zoom, clicks on titles that sort (their order read cell by cell as the language reads it), a double
// click on a row's border that fits its height, and dragging a title to move its column (the threshold, the
// translucent title, Escape).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"
#include "title_drag_gesture.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

constexpr Property kListZoom = Property::kSelectedText;
// The width of a dragged column border, that the table sends its own window: wParam the width, lParam the border.
constexpr UINT kColumnWidthMessage = 0x6CF;
// The layered window of the dragged title lets 60 % of it through.
constexpr BYTE kGhostAlpha = 60 * 255 / 100;

class TableControllerOnAWindow : public ColumnsOnAWindowBase {
 protected:
  void TearDown() override {
    keyboard.Up(VK_CONTROL);
    ColumnsOnAWindowBase::TearDown();
  }
  // A table of three edit columns, 80 pixels wide each at 96 dpi, at 16, 16, 300 x 160.
  // Transposed, its rows stand side by side and its titles are stacked on the left.
  ControlHandle OpenTable(int32_t transposed = 0, const wchar_t* caption = nullptr) {
    Control design = Table(L"Orders").At(16, 16, 300, 160);
    if (caption) design.Caption(caption);
    Control code = Edit(L"cellCode");
    codeId = code.Identifier();
    design.Own<TablePart>()
        .Column(L"Code", std::move(code), 80)
        .Column(L"Town", Edit(L"cellTown"), 80)
        .Column(L"Price", Edit(L"cellPrice"), 80);
    design.Own<TablePart>().rowResizing = 1;
    design.Own<TablePart>().transposed = transposed;
    EXPECT_NE(OpenOrders(std::move(design), 360, 220), nullptr);
    return Orders();
  }
  // A list's zoom in percent is its property 160.
  int32_t Zoom(const ControlHandle& table) { return std::stoi(table.Text(kListZoom)); }
  // A wheel turn of any delta at a point of the table, Ctrl held down.
  void CtrlWheel(int32_t delta) {
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT point{client.right / 2, client.bottom / 2};
    ClientToScreen(hwnd, &point);
    mouse.MoveTo(point);
    keyboard.Down(VK_CONTROL);
    // Under Wine a wheel sent with SendInput loses the keys held: the turn is posted with them.
    PostMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(static_cast<int16_t>(delta))),
                 MAKELPARAM(point.x, point.y));
    ox::test::PumpFor(std::chrono::milliseconds(30));
    keyboard.Up(VK_CONTROL);
  }
  // The middle of a column's title on the screen, moved by dx along the titles.
  POINT Title(int32_t column, int32_t dx = 0) {
    RECT rect{};
    face->GetRectangleTitreColonne(column, &rect);
    POINT point{(rect.left + rect.right) / 2 + dx, (rect.top + rect.bottom) / 2};
    ClientToScreen(hwnd, &point);
    return point;
  }
  std::vector<int32_t> Order() {
    std::vector<int32_t> order;
    for (int32_t p = 0; p < face->nGetNbColonnes(); ++p) order.push_back(face->nGetColonneAffichee(p));
    return order;
  }
  // The layered windows of this process that are shown: the dragged title's ghost among them.
  static BOOL CALLBACK AddGhost(HWND window, LPARAM data) {
    if (IsWindowVisible(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED))
      reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
  }
  static std::vector<HWND> Ghosts(DWORD thread) {
    std::vector<HWND> found;
    EnumThreadWindows(thread, AddGhost, reinterpret_cast<LPARAM>(&found));
    return found;
  }

  // The rows as "code,town" in row order.
  std::vector<std::wstring> Rows() {
    std::vector<std::wstring> rows;
    for (int32_t r = 0; r < face->nGetNbLignes(); ++r) rows.push_back(CellText(r, 0) + L"," + CellText(r, 1));
    return rows;
  }
  // A row's height, as its element gives it.
  int32_t RowHeight(int32_t row) {
    CObjet* element = Common()->pclGetElementIndice(row + 1);
    if (!element) return -1;
    const int32_t height = std::stoi(Get(reinterpret_cast<CChamp*>(element), Property::kHeight).text);
    reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
    return height;
  }
  void SetRowHeight(int32_t row, int32_t height) {
    SetRow(row, Property::kHeight, height);
    ox::test::PumpFor(std::chrono::milliseconds(30));
  }
  // The bottom of the rows above and with a row, in client pixels: each row's own height and the pixel of the grid
  // line below it.
  int32_t RowBottom(int32_t row) {
    int32_t bottom = 0;
    for (int32_t r = 0; r <= row; ++r) bottom += RowHeight(r) + 1;
    return bottom;
  }
  // A click on the middle of a title, then a pause so that the next click makes no double click.
  void ClickTitle(int32_t column) {
    mouse.Click(Title(column));
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }
  // A click on a title with Ctrl held. Under Wine a click sent with SendInput does not see a key held the same
  // way, so the click is posted, its release with MK_CONTROL, while the thread's key state has Ctrl down. The
  // titles lie in the window's frame: the press is a frame press, at a screen point, and the release comes to the
  // client area that the press captured.
  void CtrlClickTitle(int32_t column) {
    const POINT screen = Title(column);
    mouse.MoveTo(screen);
    POINT client = screen;
    ScreenToClient(hwnd, &client);
    const LRESULT hit = SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE control = keys[VK_CONTROL];
    keys[VK_CONTROL] |= 0x80;
    SetKeyboardState(keys);
    PostMessageW(hwnd, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), MAKELPARAM(screen.x, screen.y));
    PostMessageW(hwnd, WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(client.x, client.y));
    ox::test::PumpFor(std::chrono::milliseconds(50));
    GetKeyboardState(keys);
    keys[VK_CONTROL] = control;
    SetKeyboardState(keys);
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }
  void DoubleClick(POINT client) {
    ClientToScreen(hwnd, &client);
    ox::test::InputBatch().MoveTo(client).Click().Click().Send();
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  uint64_t codeId = 0;
  const DWORD mainThread = GetCurrentThreadId();
};

// The system keeps the bitmaps and regions of the first native scroll bars, frames and layered windows that it
// draws for the whole process: a first table is opened, and a first title dragged, before the tests count handles.
class WarmUp : public TableControllerOnAWindow {};
TEST_F(WarmUp, AFirstTableOnAWindowAndAFirstTitleDragged) {
  ControlHandle table = OpenTable();
  ox::test::PumpUntil([&] { return hwnd && IsWindowVisible(hwnd); });
  // A first table of thirty rows, with a scroll bar and accented capitals, zoomed by the wheel and back; its rows
  // go before the rest.
  for (int i = 0; i < 30; ++i) face->nAjouteLigneTexte(L"\u00C9bgjy\t\u00C5kq\t12", 0);
  SetFocus(hwnd);
  table.Set(kListZoom, 135);
  CtrlWheel(WHEEL_DELTA);
  Repainted();
  CtrlWheel(-WHEEL_DELTA);
  table.Set(kListZoom, 100);
  Repainted();
  while (face->nGetNbLignes() > 0) face->SupprimeLigne32(0);
  Gesture(mouse, Title(0), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(1, Screen::Scaled(10)));
    Pause();
    other.Release(Title(1, Screen::Scaled(10)));
  });
  // And a first title clicked, which shows a sorted title, and a first border pressed, with its cursor.
  mouse.Click(Title(1));
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  RECT title{};
  face->GetRectangleTitreColonne(2, &title);
  POINT edge{title.right - 1, (title.top + title.bottom) / 2};
  ClientToScreen(hwnd, &edge);
  mouse.MoveTo(edge);
  mouse.Press(edge);
  mouse.Release(edge);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  // And a first row fitted by a double click on its border, and a first cell double clicked.
  face->nAjouteLigneTexte(L"a\tb", 0);
  SetRowHeight(0, 3 * RowHeight(0));
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  DoubleClick(POINT{Screen::Scaled(20), RowBottom(0) - 2});
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  SetRowHeight(0, 3 * RowHeight(0));
  DoubleClick(POINT{Screen::Scaled(20), Screen::Scaled(8)});
}

// And a first transposed table, whose native bars both show, scrolled along both.
TEST_F(WarmUp, AFirstTransposedTableScrolledBothWays) {
  OpenTable(1);
  for (int i = 0; i < 40; ++i) face->nAjouteLigneTexte(L"a\tb\tc", 0);
  for (const UINT message : {WM_HSCROLL, WM_VSCROLL, WM_HSCROLL, WM_VSCROLL}) {
    SendMessageW(hwnd, message, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    Repainted();
  }
}

// A new default row height moves every row by as much: a row with a height of its own keeps its difference to the
// others, and a row without one gets no height of its own.
TEST_F(TableControllerOnAWindow, ANewRowHeightGrowsTheRowsOfTheirOwnHeightByAsMuch) {
  ControlHandle table = OpenTable();
  for (const wchar_t* row : {L"a\tb", L"c\td"}) face->nAjouteLigneTexte(row, 0);
  const int32_t plain = RowHeight(1);
  SetRowHeight(0, 3 * plain);
  const int32_t tall = RowHeight(0);
  ASSERT_GT(tall, plain);
  // The height in the control's pixels: ten at 96 dpi keeps the sum exact at every scale.
  table.Set(Property::kRowHeight, std::stoi(table.Text(Property::kRowHeight)) + Screen::Scaled(10));
  ox::test::PumpFor(std::chrono::milliseconds(30));
  const int32_t grown = RowHeight(1) - plain;
  EXPECT_GT(grown, 0);
  EXPECT_EQ(RowHeight(0) - tall, grown);
  EXPECT_EQ(RowBottom(1), RowHeight(0) + RowHeight(1) + 2);
}

TEST_F(TableControllerOnAWindow, CtrlWheelZoomsByFifteenAWholeNotchAtATimeWithinTenToFourHundred) {
  ControlHandle table = OpenTable();
  SetFocus(hwnd);
  ASSERT_EQ(Zoom(table), 100);
  CtrlWheel(WHEEL_DELTA);
  EXPECT_EQ(Zoom(table), 115);
  CtrlWheel(-WHEEL_DELTA);
  CtrlWheel(-WHEEL_DELTA);
  EXPECT_EQ(Zoom(table), 85);
  // Half a notch forward does not zoom out: two of them make one notch in.
  CtrlWheel(WHEEL_DELTA / 2);
  EXPECT_EQ(Zoom(table), 85);
  CtrlWheel(WHEEL_DELTA / 2);
  EXPECT_EQ(Zoom(table), 100);
  // The bounds hold.
  table.Set(kListZoom, 395);
  CtrlWheel(WHEEL_DELTA);
  EXPECT_EQ(Zoom(table), 400);
  CtrlWheel(WHEEL_DELTA);
  EXPECT_EQ(Zoom(table), 400);
  table.Set(kListZoom, 20);
  CtrlWheel(-WHEEL_DELTA);
  EXPECT_EQ(Zoom(table), 10);
  // Without Ctrl the wheel scrolls and leaves the zoom.
  mouse.Wheel(1);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(Zoom(table), 10);
}

// Zoomed to 150 % by the wheel, the rows grow with their text: the second row starts half as low again, each row
// shows its text whole (nothing drawn on its first or last line, where a cut glyph would touch), the vertical
// range grows with them, and back at 100 % the rows have their height to the pixel.
TEST_F(TableControllerOnAWindow, ZoomedTo150TheRowsGrowWithTheirTextAndComeBackAt100) {
  ControlHandle table = OpenTable();
  for (int i = 0; i < 30; ++i) face->nAjouteLigneTexte(L"\u00C9bgjy\t\u00C5kq\t12", 0);
  SetFocus(hwnd);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  // The vertical bar's range over the rows, in its own units. The system's bar behind the table's own is never
  // shown and the table gives it its range only: its page is the native list's, which counts the rows in view again
  // whenever the frame changes (as the titles' band does with the zoom).
  const auto range = [&] {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE;
    GetScrollInfo(hwnd, SB_VERT, &info);
    return info.nMax - info.nMin + 1;
  };
  const int32_t height = RowHeight(0);
  const int32_t second = RowBottom(0);
  const int rangeBefore = range();
  ASSERT_GT(rangeBefore, 0) << "thirty rows need the scroll bar";
  table.Set(kListZoom, 135);
  CtrlWheel(WHEEL_DELTA);
  ASSERT_EQ(Zoom(table), 150);
  EXPECT_NEAR(RowBottom(0), second * 3 / 2.0, 1.0) << "the second row's top, at " << second << " unzoomed";
  // Rows half as tall again (their grid lines as thin as before): the range grows by nearly half.
  EXPECT_GE(range(), rangeBefore * 14 / 10) << rangeBefore;
  RECT zone{};
  face->GetRectangleZoneDonnees(&zone);
  const ox::test::Capture capture = Repainted();
  ox::test::SaveWindowSheet(hwnd, L"table-zoomed-150");
  // The text of the second column, darker than the grey grid lines, on the rows' light background.
  RECT town{};
  face->GetRectangleColonneAvecTitre(1, &town);
  const int32_t left = std::max<int32_t>(town.left, zone.left) + Screen::Scaled(2);
  const int32_t right = std::min<int32_t>(town.right, zone.right) - Screen::Scaled(2);
  ASSERT_GT(right, left + Screen::Scaled(20)) << "the column is in view";
  const COLORREF ink = RGB(0, 0, 0);
  constexpr int kInkTolerance = 80;
  for (int32_t row = 1; row <= 2; ++row) {
    const int32_t top = zone.top + RowBottom(row - 1);
    const int32_t bottom = top + RowHeight(row);
    EXPECT_GT(capture.Count(RECT{left, top, right, bottom}, ink, kInkTolerance), 0) << "row " << row << " shows text";
    EXPECT_EQ(capture.Count(RECT{left, top, right, top + 1}, ink, kInkTolerance), 0) << "row " << row << "'s top line";
    EXPECT_EQ(capture.Count(RECT{left, bottom - 1, right, bottom}, ink, kInkTolerance), 0)
        << "row " << row << "'s last line";
  }
  CtrlWheel(-WHEEL_DELTA);
  table.Set(kListZoom, 100);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(RowHeight(0), height);
  EXPECT_EQ(RowBottom(0), second);
  EXPECT_EQ(range(), rangeBefore);
}

TEST_F(TableControllerOnAWindow, ClickingTitleBAfterASortsByBThenAAndBAgainByBAlone) {
  OpenTable();
  for (const wchar_t* row : {L"3\t1", L"1\t2", L"2\t1"}) face->nAjouteLigneTexte(row, 0);
  ClickTitle(0);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"1,2", L"2,1", L"3,1"}));
  // A row added since finds its place by A among the rows of the same B.
  face->nAjouteLigneTexte(L"0\t1", 0);
  ClickTitle(1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"0,1", L"2,1", L"3,1", L"1,2"}));
  // B again sorts descending on B alone: the rows of the same B keep their order, the new one last.
  face->nAjouteLigneTexte(L"1\t1", 0);
  ClickTitle(1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"1,2", L"0,1", L"2,1", L"3,1", L"1,1"}));
}

TEST_F(TableControllerOnAWindow, TitleClicksSortUpThenDownCtrlAddsAKeyAndABeforeSortAnswerOfFalseKeepsTheRows) {
  OpenTable();
  for (const wchar_t* row : {L"a\t2", L"b\t1", L"a\t1", L"b\t3"}) face->nAjouteLigneTexte(row, 0);
  ClickTitle(0);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"a,2", L"a,1", L"b,1", L"b,3"}))
      << "ascending, equal codes in their order";
  ClickTitle(0);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"b,1", L"b,3", L"a,2", L"a,1"})) << "then descending";
  // Ctrl keeps the code's descending sort as the first key and adds the town, ascending: the town alone would give
  // b,1 a,1 a,2 b,3.
  CtrlClickTitle(1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"b,1", L"b,3", L"a,1", L"a,2"}));
  // The code column's event before the sort answers False: the rows stay as they were.
  int raised = 0;
  host::SetEventCode(codeId, static_cast<int32_t>(Event::kBeforeSort), [&] {
    ++raised;
    host::AnswerEvent(0);
  });
  ClickTitle(0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"b,1", L"b,3", L"a,1", L"a,2"}));
  // The refused click still counts as ascending: the next one sorts descending, the one after ascending.
  host::ClearEventCode(codeId);
  ClickTitle(0);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"b,1", L"b,3", L"a,1", L"a,2"}));
  ClickTitle(0);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"a,1", L"a,2", L"b,1", L"b,3"}));
}

// A sort on one column shows its arrow alone; a sort on several columns shows each key's rank beside its arrow.
TEST_F(TableControllerOnAWindow, TheTitlesOfASortOnSeveralColumnsShowTheirRanksBesideTheirArrows) {
  OpenTable();
  for (const wchar_t* row : {L"a\t2", L"b\t1", L"a\t1"}) face->nAjouteLigneTexte(row, 0);
  // The dark pixels of a title: its arrow, its caption and its rank.
  auto ink = [&](int32_t column) {
    RECT title{};
    face->GetRectangleTitreColonne(column, &title);
    int n = 0;
    for (LONG y = title.top + 2; y < title.bottom - 2; ++y)
      for (LONG x = title.left + 2; x < title.right - 2; ++x) {
        POINT point{x, y};
        ClientToScreen(hwnd, &point);
        const COLORREF c = Screen::Pixel(point);
        n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0x90;
      }
    return n;
  };
  ClickTitle(1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const int townAlone = ink(1);
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  ClickTitle(0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const int codeAlone = ink(0);
  // The language's sort on the code, descending, then the town.
  constexpr int32_t kSortFunction = 59;
  host::Functions functions(TheHost().Library());
  ASSERT_TRUE(functions.Ready());
  void* const code = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(GetAncestor(hwnd, GA_ROOT)));
  host::SetRunningObject(code);
  // The VM holds a control by the second table of its interface object.
  void* const tableFace = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(hwnd));
  ASSERT_NE(tableFace, nullptr);
  const auto table =
      host::Argument::Object(reinterpret_cast<IReferenceChamp*>(static_cast<void**>(tableFace) + 1)->pclGetElement(),
                             arg::kControlDesignation);
  const host::CallResult sorted = functions.Call(kSortFunction, {table, host::Argument::Text(L"-Code", arg::kText)},
                                                 {host::Argument::Text(L"Town", arg::kText)});
  EXPECT_FALSE(sorted.Failed()) << sorted.status;
  host::SetRunningObject(nullptr);
  if (code) TheHost().Module()->LibereObjet(code);
  TheHost().Module()->LibereObjet(tableFace);
  InvalidateRect(hwnd, nullptr, TRUE);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(Rows(), (std::vector<std::wstring>{L"b,1", L"a,1", L"a,2"}));
  EXPECT_GT(ink(0), codeAlone + 3) << "rank 1 beside the code's arrow";
  EXPECT_GT(ink(1), townAlone + 3) << "rank 2 beside the town's arrow";
}

TEST_F(TableControllerOnAWindow, ADoubleClickWithinThreePixelsOfARowsBottomFitsItsHeight) {
  OpenTable();
  face->nAjouteLigneTexte(L"a\tb", 0);
  face->nAjouteLigneTexte(L"c\td", 0);
  const int32_t fitted = RowHeight(0);
  ASSERT_GT(fitted, 0);
  SetRowHeight(0, 3 * fitted);
  ASSERT_EQ(RowHeight(0), 3 * fitted);
  const int32_t bottom = RowBottom(0);
  ASSERT_GT(bottom, 0);
  // Three pixels above it the row's height fits its cells, and so it does three pixels below, in the next row.
  DoubleClick(POINT{Screen::Scaled(20), bottom - 3});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowHeight(0) == fitted; })) << RowHeight(0);
  SetRowHeight(0, 3 * fitted);
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  DoubleClick(POINT{Screen::Scaled(20), RowBottom(0) + 2});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowHeight(0) == fitted; })) << RowHeight(0);
  // Farther from the border the double click is an ordinary one (which may edit the cell).
  SetRowHeight(0, 3 * fitted);
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  DoubleClick(POINT{Screen::Scaled(20), RowBottom(0) - Screen::Scaled(8)});
  EXPECT_EQ(RowHeight(0), 3 * fitted);
}

// A double click on the border of a row whose text is longer than a row may be fits the row no taller than its
// lines per row allow, as the row was when its text came.
TEST_F(TableControllerOnAWindow, ADoubleClickOnARowsBorderFitsItNoTallerThanTheLinesPerRow) {
  Control design = Table(L"Orders").At(16, 16, 300, 160);
  auto& part = design.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellCode"), 80).Column(L"Town", Edit(L"cellTown"), 80);
  part.columns.back().multiline = 1;
  part.linesPerRow = 2;
  part.rowResizing = 1;
  ASSERT_NE(OpenOrders(std::move(design), 360, 220), nullptr);
  face->nAjouteLigneTexte(L"a\tone two three four five six seven eight nine ten eleven twelve", 0);
  face->nAjouteLigneTexte(L"b\tc", 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const int32_t tallest = RowHeight(0);
  ASSERT_GT(tallest, RowHeight(1)) << "the long text grew its row";
  SetRowHeight(0, 3 * tallest);
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  DoubleClick(POINT{Screen::Scaled(20), RowBottom(0) - 2});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return RowHeight(0) != 3 * tallest; })) << "the row was fitted";
  EXPECT_EQ(RowHeight(0), tallest);
}

TEST_F(TableControllerOnAWindow, ATitleDraggedUpToTheThresholdStaysAndOnePixelMoreDragsItsColumnWithAGhost) {
  OpenTable();
  ASSERT_GT(face->nGetHauteurEntete(), 0);
  const int threshold = Screen::Scaled(6);
  // Up to the threshold: no drag, no ghost, the columns stay.
  bool ghostSeen = false;
  Gesture(mouse, Title(0), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(0, threshold));
    Pause();
    ghostSeen = !Ghosts(mainThread).empty();
    other.Release(Title(0, threshold));
  });
  EXPECT_FALSE(ghostSeen);
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
  // A press so soon after that release would be a double click.
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  // One pixel more: the title follows the pointer in a 60 % window, and dropped over the next title the column
  // moves after it.
  std::vector<HWND> ghosts;
  BYTE alpha = 0;
  int ghostPixels = 0, darkPixels = 0;
  Gesture(mouse, Title(0), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(0, threshold + 1));
    Pause();
    ghosts = Ghosts(mainThread);
    if (!ghosts.empty()) GetLayeredWindowAttributes(ghosts.front(), nullptr, &alpha, nullptr);
    ox::test::SaveWindowSheet(GetAncestor(hwnd, GA_ROOT), L"table-title-drag", false);
    if (!ghosts.empty()) {
      RECT ghost{};
      GetWindowRect(ghosts.front(), &ghost);
      for (LONG y = ghost.top; y < ghost.bottom; y += 2)
        for (LONG x = ghost.left; x < ghost.right; x += 2) {
          const COLORREF c = Screen::Pixel(POINT{x, y});
          ++ghostPixels;
          if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 40) ++darkPixels;
        }
    }
    other.MoveTo(Title(1, Screen::Scaled(10)));
    Pause();
    other.Release(Title(1, Screen::Scaled(10)));
  });
  ASSERT_EQ(ghosts.size(), 1u);
  EXPECT_EQ(alpha, kGhostAlpha);
  // It shows the title over what lies under it, not a dark box.
  EXPECT_GT(ghostPixels, 0);
  EXPECT_LT(2 * darkPixels, ghostPixels) << darkPixels << " of " << ghostPixels << " pixels dark";
  EXPECT_EQ(Order(), (std::vector<int32_t>{1, 0, 2}));
  EXPECT_TRUE(Ghosts(mainThread).empty());
}

// The ghost is the title drawn whole: a title that runs past the table's right edge shows there too, in its green.
TEST_F(TableControllerOnAWindow, TheGhostOfATitleRunningPastTheTablesEdgeShowsTheWholeTitle) {
  Control design = Table(L"Orders").At(16, 16, 300, 160);
  TablePart& part = design.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellCode"), 80)
      .Column(L"Town", Edit(L"cellTown"), 80)
      .Column(L"Price", Edit(L"cellPrice"), 200);
  part.tableStyle.headerFrame.frame.kind = static_cast<int32_t>(FrameKind::kBackground);
  part.tableStyle.headerFrame.frame.background = RGB(0, 160, 0);
  ASSERT_NE(OpenOrders(std::move(design), 420, 220), nullptr);
  RECT table{};
  GetWindowRect(hwnd, &table);
  int pastEdge = 0, green = 0;
  Gesture(mouse, Title(2, -Screen::Scaled(40)), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(2, -Screen::Scaled(60)));
    Pause();
    const std::vector<HWND> ghosts = Ghosts(mainThread);
    if (!ghosts.empty()) {
      RECT ghost{};
      GetWindowRect(ghosts.front(), &ghost);
      for (LONG y = ghost.top + 2; y < ghost.bottom - 2; y += 2)
        for (LONG x = table.right + 2; x < ghost.right - 2; x += 2) {
          const COLORREF c = Screen::Pixel(POINT{x, y});
          ++pastEdge;
          if (GetGValue(c) > GetRValue(c) + 50 && GetGValue(c) > GetBValue(c) + 50) ++green;
        }
    }
    other.Release(Title(2, -Screen::Scaled(60)));
  });
  ASSERT_GT(pastEdge, 0) << "the ghost runs past the table's edge";
  EXPECT_GT(2 * green, pastEdge) << green << " of " << pastEdge << " pixels green";
}

TEST_F(TableControllerOnAWindow, EscapeDuringATitleDragCancelsTheMove) {
  OpenTable();
  bool ghostSeen = false;
  bool ghostAfterEscape = true;
  Gesture(mouse, Title(0), [&] {
    ox::test::Mouse other;
    ox::test::Keyboard keys;
    other.MoveTo(Title(0, Screen::Scaled(20)));
    other.MoveTo(Title(2));
    Pause();
    ghostSeen = !Ghosts(mainThread).empty();
    keys.Press(VK_ESCAPE);
    Pause();
    ghostAfterEscape = !Ghosts(mainThread).empty();
    other.Release(Title(2));
  });
  EXPECT_TRUE(ghostSeen);
  EXPECT_FALSE(ghostAfterEscape);
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(TableControllerOnAWindow, ATitlesRightEdgeDraggedSizesItsColumnNeverBelowFourPixels) {
  OpenTable();
  RECT title{};
  face->GetRectangleTitreColonne(0, &title);
  const int32_t width = title.right - title.left;
  POINT edge{title.right - 1, (title.top + title.bottom) / 2};
  ClientToScreen(hwnd, &edge);
  // Over the border the state offers resizing; the press takes the border, the moves size the column.
  mouse.MoveTo(POINT{edge.x - 20, edge.y});
  mouse.MoveTo(edge);
  mouse.Press(edge);
  mouse.MoveTo(POINT{edge.x + Screen::Scaled(30), edge.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.Release(POINT{edge.x + Screen::Scaled(30), edge.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  face->GetRectangleTitreColonne(0, &title);
  EXPECT_EQ(title.right - title.left, width + Screen::Scaled(30));
  // Dragged far to the left, a column without a minimum width of its own keeps four pixels.
  Set(Column(0), Property::kMinimumWidth, 0);
  POINT now{title.right - 1, (title.top + title.bottom) / 2};
  ClientToScreen(hwnd, &now);
  mouse.MoveTo(POINT{now.x - 20, now.y});
  mouse.MoveTo(now);
  mouse.Press(now);
  mouse.MoveTo(POINT{now.x - Screen::Scaled(200), now.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.Release(POINT{now.x - Screen::Scaled(200), now.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  face->GetRectangleTitreColonne(0, &title);
  EXPECT_EQ(title.right - title.left, Screen::Scaled(4));
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
  // The width message names a border's display position below the count: the count itself names none.
  const int32_t total = face->nGetLargeurTotale();
  SendMessageW(hwnd, kColumnWidthMessage, 50, 3);
  EXPECT_EQ(face->nGetLargeurTotale(), total);
  SendMessageW(hwnd, kColumnWidthMessage, Screen::Scaled(50), 2);
  face->GetRectangleTitreColonne(2, &title);
  EXPECT_EQ(title.right - title.left, Screen::Scaled(50));
}

// The widths of the three columns, from their titles on the screen.
std::vector<int32_t> TitleWidths(IInterfaceChampTable* face) {
  std::vector<int32_t> widths;
  for (int32_t c = 0; c < 3; ++c) {
    RECT title{};
    face->GetRectangleTitreColonne(c, &title);
    widths.push_back(title.right - title.left);
  }
  return widths;
}

TEST_F(TableControllerOnAWindow, CtrlKeypadPlusFitsTheWidthsAndSharesWhatIsLeftWithTheFirstColumnsShownFirst) {
  OpenTable();
  for (const wchar_t* row : {L"a\t1\t7", L"b\t2\t8"}) face->nAjouteLigneTexte(row, 0);
  SetFocus(hwnd);
  const std::vector<int32_t> before = TitleWidths(face);
  // The keypad's plus alone is no fit.
  keyboard.Press(VK_ADD);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(TitleWidths(face), before);
  keyboard.Down(VK_CONTROL);
  keyboard.Press(VK_ADD);
  keyboard.Up(VK_CONTROL);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  const std::vector<int32_t> after = TitleWidths(face);
  RECT client{};
  GetClientRect(hwnd, &client);
  // The columns fill the client width exactly; what their contents leave over is shared, by one pixel at most apart
  // from what each needs.
  EXPECT_EQ(after[0] + after[1] + after[2], client.right - client.left);
  EXPECT_NE(after, before);
  EXPECT_EQ(face->nGetLargeurTotale(), client.right - client.left);
}

// A double click on a title's right border fits the widths as Ctrl with the keypad's plus does.
TEST_F(TableControllerOnAWindow, ADoubleClickOnATitlesBorderFitsTheWidths) {
  OpenTable();
  for (const wchar_t* row : {L"a\t1\t7", L"b\t2\t8"}) face->nAjouteLigneTexte(row, 0);
  const std::vector<int32_t> before = TitleWidths(face);
  RECT title{};
  face->GetRectangleTitreColonne(0, &title);
  POINT edge{title.right - 1, (title.top + title.bottom) / 2};
  ClientToScreen(hwnd, &edge);
  mouse.MoveTo(POINT{edge.x - 20, edge.y});
  mouse.MoveTo(edge);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  ox::test::InputBatch().MoveTo(edge).Click().Click().Send();
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const std::vector<int32_t> after = TitleWidths(face);
  RECT client{};
  GetClientRect(hwnd, &client);
  EXPECT_NE(after, before);
  EXPECT_EQ(after[0] + after[1] + after[2], client.right - client.left);
}

TEST_F(TableControllerOnAWindow, ABorderDraggedBeforeTheStretchingColumnNarrowsItByAsMuch) {
  OpenTable();
  face->SetColonneEtiree(2);
  const std::vector<int32_t> before = TitleWidths(face);
  // The right border of the first title, taken and dragged along the titles.
  auto drag = [&](int32_t dx) {
    RECT title{};
    face->GetRectangleTitreColonne(0, &title);
    POINT edge{title.right - 1, (title.top + title.bottom) / 2};
    ClientToScreen(hwnd, &edge);
    mouse.MoveTo(POINT{edge.x - 20, edge.y});
    mouse.MoveTo(edge);
    mouse.Press(edge);
    mouse.MoveTo(POINT{edge.x + dx, edge.y});
    ox::test::PumpFor(std::chrono::milliseconds(30));
    mouse.Release(POINT{edge.x + dx, edge.y});
    ox::test::PumpFor(std::chrono::milliseconds(30));
  };
  drag(20);
  EXPECT_EQ(TitleWidths(face), (std::vector<int32_t>{before[0] + 20, before[1], before[2] - 20}));
  // Dragged back by 20 pixels, the stretching column gets them back.
  drag(-20);
  EXPECT_EQ(TitleWidths(face), before);
}

TEST_F(TableControllerOnAWindow, TheKeysGoToTheTableButAltF4ClosesItsWindow) {
  ControlHandle table = OpenTable();
  for (const wchar_t* row : {L"a\t1", L"b\t2", L"c\t3"}) face->nAjouteLigneTexte(row, 0);
  SetFocus(hwnd);
  keyboard.Press(VK_DOWN);
  keyboard.Press(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(hwnd, CB_GETCURSEL, 0, 0) == 1; }));
  HWND top = GetAncestor(hwnd, GA_ROOT);
  keyboard.Chord({VK_MENU, VK_F4});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(top); }));
}

// A transposed table's horizontal bar scrolls its rows, which stand side by side, its vertical bar its stacked
// columns by pixels, and the wheel its rows; each bar shows where the table stands after the move.
TEST_F(TableControllerOnAWindow, ATransposedTableScrollsItsRowsAcrossAndItsColumnsDown) {
  OpenTable(1);
  for (int i = 0; i < 40; ++i) face->nAjouteLigneTexte((std::to_wstring(i) + L"\tTown\t12").c_str(), 0);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  const auto position = [&](int bar) { return GetScrollPos(hwnd, bar); };
  // The row and the column that the table finds just inside its data area's top left corner.
  RECT data{};
  face->GetRectangleZoneDonnees(&data);
  const auto corner = [&] {
    int32_t column = -1;
    const int32_t row = face->nGetCelluleEnPoint(data.left + 2, data.top + 2, &column);
    return std::pair{row, column};
  };
  const int32_t columnWidth = Screen::Scaled(80);
  // Its few rows scroll by pixels: the rows' bar counts the pixels of the strips, one strip a row.
  const int32_t pitch = RowPitch();
  const auto scroll = [&](UINT message, WORD code, WORD thumb = 0) {
    SendMessageW(hwnd, message, MAKEWPARAM(code, thumb), 0);
    ox::test::PumpFor(std::chrono::milliseconds(20));
  };
  struct Case {
    UINT message;
    WORD code;
    WORD thumb;
    int rows;     // the first row shown after the move (a thumb names a row too)
    int columns;  // the pixels that the columns moved up, -1 for all the way
  };
  const Case cases[] = {
      {WM_HSCROLL, SB_LINERIGHT, 0, 1, 0},     {WM_HSCROLL, SB_LINERIGHT, 0, 2, 0}, {WM_HSCROLL, SB_LINELEFT, 0, 1, 0},
      {WM_HSCROLL, SB_THUMBPOSITION, 7, 7, 0}, {WM_VSCROLL, SB_LINEDOWN, 0, 7, 10}, {WM_VSCROLL, SB_LINEDOWN, 0, 7, 20},
      {WM_VSCROLL, SB_LINEUP, 0, 7, 10},       {WM_VSCROLL, SB_BOTTOM, 0, 7, -1},   {WM_VSCROLL, SB_TOP, 0, 7, 0},
      {WM_HSCROLL, SB_LEFT, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.message == WM_HSCROLL ? "horizontal " : "vertical ") << c.code);
    scroll(c.message, c.code, static_cast<WORD>(c.message == WM_HSCROLL ? c.thumb * pitch : c.thumb));
    EXPECT_EQ(position(SB_HORZ), c.rows * pitch);
    if (c.columns >= 0)
      EXPECT_EQ(position(SB_VERT), c.columns);
    else
      EXPECT_GT(position(SB_VERT), 20);
    EXPECT_EQ(corner(), std::pair(c.rows, position(SB_VERT) / columnWidth));
    SCROLLINFO range{sizeof(range), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    GetScrollInfo(hwnd, SB_HORZ, &range);
    EXPECT_EQ(range.nMax, 40 * pitch) << "the extent of the rows";
    EXPECT_GT(static_cast<int>(range.nPage), 0) << "a page as wide as the table";
    EXPECT_LT(static_cast<int>(range.nPage), range.nMax);
  }
  // A notch of the wheel towards the user moves the rows on, one away brings them back.
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT point{client.right / 2, client.bottom / 2};
  ClientToScreen(hwnd, &point);
  mouse.MoveTo(point);
  mouse.Wheel(-1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return position(SB_HORZ) > 0; }));
  EXPECT_EQ(corner().first * pitch, position(SB_HORZ));
  mouse.Wheel(1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return position(SB_HORZ) == 0; }));
  EXPECT_EQ(corner(), std::pair(0, 0));
}

// Across a transposed table each row is a strip: the table answers the strip's row under a point, whichever of its
// stacked cells the point is on, with that cell's column; past the last strip there is none. A click on a strip makes
// its row the current one, the first strip's included, also when a caption gives the table's frame a top offset.
TEST_F(TableControllerOnAWindow, AClickOnATransposedTablesStripMakesItsRowCurrent) {
  OpenTable(1, L"Orders");
  for (const wchar_t* row : {L"a\t1\t7", L"b\t2\t8", L"c\t3\t9"}) face->nAjouteLigneTexte(row, 0);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  // The middle of a row's strip across, and of a column's cells down, in client pixels.
  const auto cell = [&](int32_t row, int32_t column) {
    RECT title{};
    face->GetRectangleTitreColonne(column, &title);
    return POINT{row * RowPitch() + RowPitch() / 2, (title.top + title.bottom) / 2};
  };
  const std::pair<int32_t, int32_t> cells[] = {{0, 1}, {1, 0}, {2, 1}, {1, 1}};
  for (const auto& [row, column] : cells) {
    SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
    const POINT point = cell(row, column);
    int32_t found = -1;
    EXPECT_EQ(face->nGetCelluleEnPoint(point.x, point.y, &found), row);
    EXPECT_EQ(found, column);
  }
  const POINT past = cell(3, 0);
  EXPECT_EQ(face->nGetCelluleEnPoint(past.x, past.y, nullptr), -1);
  for (const auto& [row, column] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 0}, std::pair{0, 1}}) {
    SCOPED_TRACE(testing::Message() << "click on row " << row << ", column " << column);
    POINT point = cell(row, column);
    ClientToScreen(hwnd, &point);
    mouse.Click(point);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(hwnd, CB_GETCURSEL, 0, 0) == row; }));
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }
}

// A captioned transposed table: its frame has a top offset, and a point just past a column's top edge is on that
// column's cell.
TEST_F(TableControllerOnAWindow, ACaptionedTransposedTableFindsTheColumnJustPastItsTopEdge) {
  OpenTable(1, L"Orders");
  for (const wchar_t* row : {L"a\t1\t7", L"b\t2\t8"}) face->nAjouteLigneTexte(row, 0);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  RECT title{};
  face->GetRectangleTitreColonne(1, &title);
  int32_t found = -1;
  EXPECT_EQ(face->nGetCelluleEnPoint(RowPitch() + RowPitch() / 2, title.top + 2, &found), 1);
  EXPECT_EQ(found, 1);
}

// Private numbers that any process can send the table's window: a yes/no question with a text to format, and another
// thread's column deletion and addition, which carry the table and the column object.
TEST_F(TableControllerOnAWindow, TheTablesWindowAsksNoQuestionAndTakesNoPointerThatNoRequestOfItsOwnCarries) {
  OpenTable();
  constexpr UINT kQuestion = 0x721, kDeleteColumn = 0x750, kAddColumn = 0x751;
  // No message box waits for an answer: the message is not the table's.
  DWORD_PTR answer = 0;
  EXPECT_NE(
      SendMessageTimeoutW(hwnd, kQuestion, 0, reinterpret_cast<LPARAM>(L"%s%s%s%n"), SMTO_ABORTIFHUNG, 2000, &answer),
      0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(GetWindow(GetAncestor(hwnd, GA_ROOT), GW_ENABLEDPOPUP), nullptr);
  // A column request that this process did not register changes nothing, whatever its words point to.
  int32_t notAColumn[8] = {};
  SendMessageW(hwnd, kAddColumn, reinterpret_cast<WPARAM>(notAColumn), 0);
  SendMessageW(hwnd, kDeleteColumn, 0, reinterpret_cast<LPARAM>(notAColumn));
  SendMessageW(hwnd, kDeleteColumn, 0, 0);
  EXPECT_EQ(face->nGetNbColonnes(), 3);
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
}

// The mark opens its own gap where Town's title started: Town's title is drawn past it.
TEST_F(TableControllerOnAWindow, ASilverMarkShowsBeforeTheTitleWhereTheDraggedColumnWouldLand) {
  OpenTable();
  RECT town{};
  face->GetRectangleTitreColonne(1, &town);
  // In the mark's gap, where Town's title started, and the pixel before it.
  auto at = [&](int32_t dx) {
    POINT point{town.left + dx, (town.top + town.bottom) / 2};
    ClientToScreen(hwnd, &point);
    return point;
  };
  COLORREF mark = 0, beside = 0;
  // Price dragged over the right half of Town lands before Town.
  Gesture(mouse, Title(2), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(2, -Screen::Scaled(20)));
    other.MoveTo(Title(1, Screen::Scaled(30)));
    Pause();
    mark = PixelOnceNear(at(Screen::Scaled(2) - 1), RGB(0xC0, 0xC0, 0xC0), 8);
    beside = Screen::Pixel(at(-1));
    other.Release(Title(1, Screen::Scaled(30)));
  });
  EXPECT_TRUE(ox::test::Near(mark, RGB(0xC0, 0xC0, 0xC0), 8)) << std::hex << mark;
  EXPECT_FALSE(ox::test::Near(beside, RGB(0xC0, 0xC0, 0xC0), 8)) << std::hex << beside;
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 2, 1}));
}

// Dragged past the last title, the mark fills the title row after the titles, and the column goes to the end.
TEST_F(TableControllerOnAWindow, AColumnDraggedPastTheLastTitleShowsTheMarkAfterTheTitlesAndGoesToTheEnd) {
  OpenTable();
  RECT price{};
  face->GetRectangleTitreColonne(2, &price);
  RECT client{};
  GetClientRect(hwnd, &client);
  ASSERT_GT(client.right - price.right, Screen::Scaled(40)) << "room after the last title";
  auto screen = [&](int32_t x) {
    POINT point{x, (price.top + price.bottom) / 2};
    ClientToScreen(hwnd, &point);
    return point;
  };
  // At the row's end, clear of the ghost that follows the pointer.
  COLORREF end = 0;
  const POINT past = screen(price.right + Screen::Scaled(4));
  Gesture(mouse, Title(0), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(0, Screen::Scaled(20)));
    other.MoveTo(past);
    Pause();
    end = PixelOnceNear(screen(client.right - Screen::Scaled(4)), RGB(0xC0, 0xC0, 0xC0), 8);
    other.Release(past);
  });
  EXPECT_TRUE(ox::test::Near(end, RGB(0xC0, 0xC0, 0xC0), 8)) << std::hex << end;
  EXPECT_EQ(Order(), (std::vector<int32_t>{1, 2, 0}));
}

TEST_F(TableControllerOnAWindow, ADraggedColumnPartsTheRowsWhereItWouldLandAndGoesThereAtTheRelease) {
  OpenTable();
  for (int r = 0; r < 3; ++r) face->nAjouteLigneTexte(L"A1\tLyon\t7", 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  RECT town{};
  face->GetRectangleTitreColonne(1, &town);
  const int32_t width = town.right - town.left;
  const int32_t height = RowHeight(0);
  ASSERT_GT(width, 0);
  ASSERT_GT(height, 4);
  // The dark pixels of the third row's strip (the first is current) from x to x + the column's width, in client
  // pixels.
  const int32_t top = RowBottom(1);
  auto dark = [&](int32_t x) {
    int count = 0;
    for (int32_t y = top + 2; y < top + height - 2; ++y)
      for (int32_t dx = Screen::Scaled(3); dx < width - Screen::Scaled(3); ++dx) {
        POINT point{x + dx, y};
        ClientToScreen(hwnd, &point);
        const COLORREF c = Screen::Pixel(point);
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100) ++count;
      }
    return count;
  };
  const int lyon = dark(town.left);
  ASSERT_GT(lyon, 0);
  int gap = -1, moved = -1;
  // Price dragged over the right half of Town would land before it: Town's cells move right by Price's width and
  // the insertion mark's.
  Gesture(mouse, Title(2), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(2, -Screen::Scaled(20)));
    other.MoveTo(Title(1, Screen::Scaled(30)));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    ox::test::SaveWindowSheet(GetAncestor(hwnd, GA_ROOT), L"table-column-parted", false);
    gap = dark(town.left);
    moved = dark(town.left + width + Screen::Scaled(2));
    other.Release(Title(1, Screen::Scaled(30)));
  });
  EXPECT_EQ(gap, 0) << "the gap where Price lands shows no text";
  EXPECT_EQ(moved, lyon) << "Town's cells one column further";
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 2, 1}));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(dark(town.left + width), lyon) << "Town stays there after the release";
}

// Dragged on from one title to the next, the insertion mark slides from where it stood: while the columns part it
// shows at its previous place and at the new one, then at the new one alone. A release or Escape while it slides
// ends the slide with the drag, and nothing moves on the rows afterwards.
class TheInsertionMark : public TableControllerOnAWindow {
 protected:
  void SetUp() override {
    TableControllerOnAWindow::SetUp();
    OpenTable();
    for (int r = 0; r < 3; ++r) face->nAjouteLigneTexte(L"A1\tLyon\t7", 0);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    const int32_t height = RowHeight(0);
    ASSERT_GT(height, 4);
    // A line across the third row (the first is current), on the screen.
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT left{0, RowBottom(1) + height / 2};
    ClientToScreen(hwnd, &left);
    line = RECT{left.x, left.y, left.x + client.right, left.y + 1};
  }
  // The marks on the row's line: the runs of silver at least as wide as a mark (the grid lines are one pixel wide).
  int Marks() const {
    const ox::test::Capture capture = ox::test::Capture::Screen(line);
    int marks = 0, run = 0;
    for (int x = 0; x <= capture.Width(); ++x) {
      if (x < capture.Width() && ox::test::Near(capture.Pixel(POINT{x, 0}), RGB(0xC0, 0xC0, 0xC0), 8)) {
        ++run;
        continue;
      }
      if (run >= Screen::Scaled(2)) ++marks;
      run = 0;
    }
    return marks;
  }
  // Whether the line shows two marks within the time: the mark sliding, before its previous place and its new one.
  bool SlideSeenWithin(std::chrono::milliseconds time) const {
    const auto deadline = std::chrono::steady_clock::now() + time;
    do
      if (Marks() == 2) return true;
    while (std::chrono::steady_clock::now() < deadline);
    return false;
  }
  // Price dragged before Town, left to stand until its columns have parted, then on before Code.
  void DragPriceBeforeTownThenCode(ox::test::Mouse& other) {
    other.MoveTo(Title(2, -Screen::Scaled(20)));
    other.MoveTo(Title(1, Screen::Scaled(30)));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    beforeTown = Marks();
    other.MoveTo(Title(0, Screen::Scaled(30)));
  }
  // The drag ended by a release, or by Escape, once the mark is seen sliding; whether it was.
  bool EndWhileSliding(bool escape) {
    bool sliding = false;
    Gesture(mouse, Title(2), [&] {
      ox::test::Mouse other;
      ox::test::Keyboard keys;
      DragPriceBeforeTownThenCode(other);
      sliding = SlideSeenWithin(std::chrono::milliseconds(1000));
      if (escape) {
        keys.Press(VK_ESCAPE);
        Pause();
      }
      other.Release(Title(0, Screen::Scaled(30)));
    });
    EXPECT_EQ(beforeTown, 1);
    return sliding;
  }
  // Nothing runs on after the drag: the line stays as it is.
  void ExpectTheRowsStill() {
    ox::test::PumpFor(std::chrono::milliseconds(400));
    const ox::test::Capture before = ox::test::Capture::Screen(line);
    ox::test::PumpFor(std::chrono::milliseconds(300));
    const ox::test::Capture after = ox::test::Capture::Screen(line);
    EXPECT_TRUE(after.SameAs(RECT{0, 0, after.Width(), 1}, before, POINT{0, 0}));
    EXPECT_EQ(Marks(), 0);
  }
  RECT line{};
  int beforeTown = -1;
};

TEST_F(TheInsertionMark, SlidesFromItsPreviousPlaceAndStandsAtTheNewOneAtTheEnd) {
  bool sliding = false;
  int atTheEnd = -1;
  Gesture(mouse, Title(2), [&] {
    ox::test::Mouse other;
    DragPriceBeforeTownThenCode(other);
    sliding = SlideSeenWithin(std::chrono::milliseconds(1000));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    atTheEnd = Marks();
    other.Release(Title(0, Screen::Scaled(30)));
  });
  EXPECT_EQ(beforeTown, 1);
  EXPECT_TRUE(sliding) << "before Town and before Code";
  EXPECT_EQ(atTheEnd, 1) << "before Code alone";
  EXPECT_EQ(Order(), (std::vector<int32_t>{2, 0, 1}));
  ExpectTheRowsStill();
}

TEST_F(TheInsertionMark, ReleasedWhileItSlidesMovesTheColumnAndEndsTheSlide) {
  EXPECT_TRUE(EndWhileSliding(false));
  EXPECT_EQ(Order(), (std::vector<int32_t>{2, 0, 1}));
  ExpectTheRowsStill();
}

TEST_F(TheInsertionMark, EscapeWhileItSlidesMovesNothingAndEndsTheSlide) {
  EXPECT_TRUE(EndWhileSliding(true));
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
  ExpectTheRowsStill();
}

}  // namespace
}  // namespace ox::authoring
