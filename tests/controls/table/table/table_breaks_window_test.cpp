// A table whose rows are grouped by a break on their first column, on a window that the library opens by name,
// with the real mouse: the header zones are drawn above the first row of each group and the footer zones below the
// last, a click in a header's collapse box hides the group's other rows, and a pinned header stays at the top while
// its group scrolls under it, until the next group pushes it out.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "../../base/recording_procedure.h"
#include "authored_break_level.h"
#include "authoring.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/list/library_scroll_bars.h"
#include "controls/table.h"
#include "support/bmp_file.h"
#include "support/input.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

constexpr COLORREF kHeaderColour = RGB(250, 200, 120);
constexpr COLORREF kFooterColour = RGB(120, 200, 250);
constexpr COLORREF kGridColour = RGB(200, 0, 0);
constexpr int kHeader96 = ox::test::kBreakHeader96;
constexpr int kFooter96 = ox::test::kBreakFooter96;
// The application's event of a zone: a footer to compute.
constexpr int32_t kFooterEvent = 0x15;
// Inside a zone, right of its collapse box.
constexpr int kInZone96 = 120;

// The rows' separators, in the grid colour.
void GridLines(TablePart& part) {
  part.tableStyle.layout[0] = 1;
  part.tableStyle.layout[2] = 0;
  part.tableStyle.colour1 = kGridColour;
}

// A break on the column, with a header and a footer zone of the usual heights in these colours.
TableBreak Level(int32_t column, COLORREF header = kHeaderColour, COLORREF footer = kFooterColour) {
  return ox::test::AuthoredBreakLevel(column, header, footer);
}

class TableBreaksOnAWindow : public ColumnsOnAWindowBase {
 protected:
  // A striped table of a group and a name column, at 16, 16.
  static Control OrdersTable(int height) {
    Control design = Table(L"Orders").At(16, 16, 220, height);
    auto& part = design.Own<TablePart>();
    part.Column(L"Group", Edit(L"cellGroup"), 60).Column(L"Name", Edit(L"cellName"), 120);
    Stripe(part);
    return design;
  }
  // A table of a group and a name column with a break on the group, at 16, 16; each text is "group\tname".
  IInterfaceChampTable* OpenTable(const std::vector<std::wstring>& rows, bool pinned, int height = 200,
                                  std::vector<Control> headerControls = {}, std::vector<Control> footerControls = {}) {
    Control design = OrdersTable(height);
    auto& part = design.Own<TablePart>();
    GridLines(part);
    TableBreak group = Level(0);
    group.header.pinned = pinned;
    group.header.controls = std::move(headerControls);
    group.footer.controls = std::move(footerControls);
    part.breaks.push_back(group);
    OpenOrders(std::move(design), 280, height + 60);
    if (face)
      for (const std::wstring& row : rows) EXPECT_GE(face->nAjouteLigneTexte(row.c_str(), 0), 0);
    return face;
  }
  // The table of the groups A and B, two rows each, whose header holds the button "groupButton", in the foreground:
  // the button's identifier, 0 when the table could not open.
  uint64_t OpenGroupsWithAHeaderButton() {
    Control button = Button(L"groupButton").Caption(L"Go").At(100, 2, 60, 16);
    const uint64_t buttonId = button.Identifier();
    std::vector<Control> header;
    header.push_back(std::move(button));
    if (!OpenTable({L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfour"}, false, 200, std::move(header))) return 0;
    SetForegroundWindow(window->Hwnd());
    return buttonId;
  }
  // The table with a break on the group whose header, "groupTop", holds the label "groupTitle" captioned `caption`
  // in kTitleText; each row text is "group\tname".
  static constexpr COLORREF kTitleText = RGB(0, 0, 160);
  IInterfaceChampTable* OpenLabelledHeader(const wchar_t* caption, const std::vector<std::wstring>& rows) {
    Control design = OrdersTable(200);
    auto& part = design.Own<TablePart>();
    GridLines(part);
    TableBreak group = Level(0);
    group.header.name = L"groupTop";
    group.header.controls.push_back(Label(L"groupTitle").Caption(caption).At(24, 2, 120, 16).TextColour(kTitleText));
    part.breaks.push_back(std::move(group));
    OpenOrders(std::move(design), 280, 260);
    if (face)
      for (const std::wstring& row : rows) EXPECT_GE(face->nAjouteLigneTexte(row.c_str(), 0), 0);
    return face;
  }
  // The orders table whose header holds the control, opened; the table's initialisation code records "table".
  void OpenInitialisingHeader(Control control, std::vector<std::wstring>& ran) {
    Control design = OrdersTable(200);
    host::SetEventCode(design.Identifier(), static_cast<int32_t>(Event::kInitialise), [&] { ran.push_back(L"table"); });
    TableBreak group = Level(0);
    group.header.controls.push_back(std::move(control));
    design.Own<TablePart>().breaks.push_back(std::move(group));
    OpenOrders(std::move(design), 280, 260);
    ASSERT_NE(face, nullptr);
    ox::test::PumpFor(std::chrono::milliseconds(100));
  }
  // Where the header's label draws, in a header whose top is at `top`.
  static RECT LabelBand(int top) { return RECT{Screen::Scaled(24), top + 1, Screen::Scaled(144), top + H() - 1}; }
  // The window takes the activation, the real mouse moves over the table at `y` of its client area, and the wheel
  // turns a notch down.
  void WheelDownOver(ox::test::Mouse& mouse, int y) {
    SetForegroundWindow(window->Hwnd());
    POINT over{X(), y};
    ClientToScreen(hwnd, &over);
    mouse.MoveTo(over);
    mouse.Wheel(-1);
    ox::test::PumpFor(std::chrono::milliseconds(200));
  }
  static int H() { return Screen::Scaled(kHeader96); }
  static int F() { return Screen::Scaled(kFooter96); }
  static int X() { return Screen::Scaled(kInZone96); }
  // The bands of a table whose group A shows two rows and whose group B shows two under its header, one row between
  // them hidden: where group A's footer, group B's header, row 3 and group B's footer begin.
  struct HiddenRowBands {
    int footerA, headerB, row3, footerB;
  };
  static HiddenRowBands BandsAroundHiddenRow() {
    const int R = RowPitch();
    const int footerA = H() + 2 * R;
    const int headerB = footerA + F();
    const int row3 = headerB + H();
    return {footerA, headerB, row3, row3 + 2 * R};
  }
  // Those bands in their colours: the footer, the header under it, rows 3 and 4 on their stripes, group B's footer,
  // and no further header below.
  static void ExpectBandsAroundHiddenRow(const ox::test::Capture& capture) {
    const auto [footerA, headerB, row3, footerB] = BandsAroundHiddenRow();
    const int R = RowPitch();
    EXPECT_EQ(capture.Pixel(POINT{X(), footerA + F() / 2}), kFooterColour) << "group A's footer";
    EXPECT_EQ(capture.Pixel(POINT{X(), headerB + H() / 2}), kHeaderColour) << "group B's header under it";
    EXPECT_EQ(capture.Pixel(POINT{X(), row3 + R / 2}), kRowColour) << "row 3 below it, on the row stripe";
    EXPECT_EQ(capture.Pixel(POINT{X(), row3 + R + R / 2}), kOddRowColour) << "row 4";
    EXPECT_EQ(capture.Pixel(POINT{X(), footerB + F() / 2}), kFooterColour) << "group B's footer";
    EXPECT_NE(capture.Pixel(POINT{X(), footerB + F() + H() / 2}), kHeaderColour) << "nothing more below";
  }
  // The window takes the activation and the real mouse clicks row 3's cells, where they are drawn under group B's
  // header: row 3 becomes current.
  void ClickRow3AndExpectItCurrent(ox::test::Mouse& mouse) {
    SetForegroundWindow(window->Hwnd());
    POINT onRow3{X(), BandsAroundHiddenRow().row3 + RowPitch() / 2};
    ClientToScreen(hwnd, &onRow3);
    mouse.Click(onRow3);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == L"4"; }))
        << Orders().Text(Property::kValue);
  }
  // The middle of the header's collapse box, in the table's client area, for a header whose top is at y.
  static POINT Box(int y) { return POINT{Screen::Scaled(5) + Screen::Scaled(9) / 2, y + H() / 2}; }
  // The right border of the first column's title dragged sideways by `by` pixels with the real mouse.
  void DragFirstTitleBorder(ox::test::Mouse& mouse, int by) {
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    POINT client{0, 0};
    ClientToScreen(hwnd, &client);
    const POINT border{client.x + ColumnRect(0).right - 1, (outer.top + client.y) / 2};
    mouse.MoveTo(border);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    mouse.Press(border);
    ox::test::PumpFor(std::chrono::milliseconds(60));
    for (int step = 1; step <= 4; ++step) {
      mouse.MoveTo(POINT{border.x + by * step / 4, border.y});
      ox::test::PumpFor(std::chrono::milliseconds(40));
    }
    mouse.Release(POINT{border.x + by, border.y});
    ox::test::PumpFor(std::chrono::milliseconds(150));
  }
  // Opens a table of four groups of four rows, hides `hidden`, scrolls to the end and looks for the last footer.
  void EndsWithTheLastFooterWhole(const std::vector<int>& hidden);
  // A child window's rectangle in the table's client area.
  RECT InTable(HWND child) const {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
};

// A group of rows one of which shows its detail window: collapsing the group takes the window away with the row,
// expanding it brings the window back below its row.
class BreaksWithDetails : public TableBreaksOnAWindow {
 protected:
  void TearDown() override {
    host::UnregisterDescription(L"IW_RowDetail");
    TableBreaksOnAWindow::TearDown();
  }
  void OpenWithDetails() {
    TheHost().Register(
        InternalWindowOf(L"IW_RowDetail", 160, 40, {Label(L"Said").Caption(L"Details").At(8, 8, 120, 20)}));
    Control design = OrdersTable(240);
    auto& part = design.Own<TablePart>();
    part.detailWindow = L"IW_RowDetail";
    part.breaks.push_back(Level(0));
    ASSERT_NE(OpenOrders(std::move(design), 280, 300), nullptr);
    for (const wchar_t* row : {L"A\tone", L"A\ttwo", L"B\tthree"}) ASSERT_GE(face->nAjouteLigneTexte(row, 1), 0);
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  // The detail window that the table hosts, once shown: its only visible child but the scroll bar.
  HWND ShownDetail() const {
    HWND shown = nullptr;
    int count = 0;
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t name[32] = {};
      GetClassNameW(child, name, 32);
      if (IsWindowVisible(child) && std::wstring(name) != L"OXSCROLLBAR") {
        shown = child;
        ++count;
      }
    }
    return count == 1 ? shown : nullptr;
  }
  // The screen point of the expand button of row 1, the second row of the first group.
  POINT ExpandButtonOfRow1() const {
    POINT point{Screen::Scaled(5) + Screen::Scaled(16) / 2, H() + RowPitch() + Screen::Scaled(3) + Screen::Scaled(8)};
    ClientToScreen(hwnd, &point);
    return point;
  }
  POINT InTableToScreen(POINT point) const {
    ClientToScreen(hwnd, &point);
    return point;
  }
};

class WarmUp : public BreaksWithDetails {};
// The system keeps the bitmaps and regions of the first native scroll bars that it draws for the whole process: a
// first table is opened, scrolled and a column's title border dragged before the tests count handles.
TEST_F(WarmUp, AFirstTableWithBreaksOnAWindowScrolled) {
  std::vector<std::wstring> rows;
  for (int i = 0; i < 24; ++i) rows.push_back(std::wstring(i < 12 ? L"A" : L"B") + L"\t" + std::to_wstring(i));
  // And a first button drawn in a zone.
  std::vector<Control> header;
  header.push_back(Button(L"groupButton").Caption(L"Go").At(100, 2, 60, 16));
  ASSERT_NE(OpenTable(rows, true, 120, std::move(header)), nullptr);
  ox::test::Mouse mouse;
  WheelDownOver(mouse, 60);
  ox::test::Capture::Window(hwnd);
  // And a first title border dragged.
  DragFirstTitleBorder(mouse, Screen::Scaled(24));
  ox::test::Capture::Window(hwnd);
  // And the window's first zoom, with the fonts and the scroll bar's pictures that its sizes take.
  Orders().Set(Property::kValue, 1);
  window->Self().Set(Property::kZoom, 200);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ox::test::Capture::Window(hwnd);
  window->Self().Set(Property::kZoom, 100);
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

TEST_F(TableBreaksOnAWindow, HeadersOpenAndFootersCloseEachGroup) {
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfour"}, false), nullptr);
  EXPECT_EQ(face->nGetNbRuptures(), 1);
  const int R = RowPitch();
  ox::test::Capture capture = Repainted();
  // Row 0: the header, then its cells; row 1: its cells, then the footer; rows 2 and 3 the same.
  const int header0 = 0;
  const int footer1 = H() + 2 * R;
  const int header2 = footer1 + F();
  const int footer3 = header2 + H() + 2 * R;
  EXPECT_EQ(capture.Pixel(POINT{X(), header0 + H() / 2}), kHeaderColour) << "above row 0";
  EXPECT_EQ(capture.Pixel(POINT{X(), H() + R / 2}), kRowColour) << "row 0's cells below its header";
  EXPECT_EQ(capture.Pixel(POINT{X(), H() + R + R / 2}), kOddRowColour) << "row 1's cells";
  EXPECT_EQ(capture.Pixel(POINT{X(), footer1 + F() / 2}), kFooterColour) << "below row 1";
  EXPECT_EQ(capture.Pixel(POINT{X(), header2 + H() / 2}), kHeaderColour) << "above row 2";
  EXPECT_EQ(capture.Pixel(POINT{X(), footer3 + F() / 2}), kFooterColour) << "below row 3";
  // The grid line closes each zone at its bottom; a footer has one at its top too.
  EXPECT_EQ(capture.Pixel(POINT{X(), header0 + H() - 1}), kGridColour);
  EXPECT_EQ(capture.Pixel(POINT{X(), footer1}), kGridColour);
}

// A row that ends the groups of two breaks shows the outer break's footer at the very bottom, the inner one's above
// it, where their controls are placed.
TEST_F(TableBreaksOnAWindow, TheOuterFooterLiesBelowTheInnerOne) {
  constexpr COLORREF kInnerFooterColour = RGB(120, 250, 120);
  Control design = OrdersTable(200);
  auto& part = design.Own<TablePart>();
  for (const int column : {0, 1})
    part.breaks.push_back(Level(column, kHeaderColour, column == 0 ? kFooterColour : kInnerFooterColour));
  ASSERT_NE(OpenOrders(std::move(design), 280, 260), nullptr);
  for (const wchar_t* row : {L"A\tx", L"A\tx"}) ASSERT_GE(face->nAjouteLigneTexte(row, 0), 0);
  ASSERT_EQ(face->nGetNbRuptures(), 2);
  const ox::test::Capture capture = Repainted();
  const int footers = 2 * H() + 2 * RowPitch();
  EXPECT_EQ(capture.Pixel(POINT{X(), footers + F() / 2}), kInnerFooterColour) << "the inner footer first";
  EXPECT_EQ(capture.Pixel(POINT{X(), footers + F() + F() / 2}), kFooterColour) << "the outer one at the bottom";
}

// The zones' controls show in their own zone of the stack: an inner header's label in the inner header, on a row
// that opens both groups as on one that opens the inner group only, and the outer footer's under the inner footer.
TEST_F(TableBreaksOnAWindow, ZoneControlsShowInTheirOwnZoneOfTheStack) {
  constexpr COLORREF kText = RGB(0, 0, 160);
  Control design = OrdersTable(220);
  auto& part = design.Own<TablePart>();
  for (const int column : {0, 1}) part.breaks.push_back(Level(column));
  part.breaks[1].header.controls.push_back(Label(L"innerTitle").Caption(L"WWW").At(24, 2, 80, 16).TextColour(kText));
  part.breaks[0].footer.controls.push_back(Label(L"outerTotal").Caption(L"WWW").At(24, 1, 80, 10).TextColour(kText));
  ASSERT_NE(OpenOrders(std::move(design), 280, 280), nullptr);
  for (const wchar_t* row : {L"A\tx", L"A\ty"}) ASSERT_GE(face->nAjouteLigneTexte(row, 0), 0);
  const int R = RowPitch();
  // Row 0 opens both groups and closes the inner one; row 1 opens the inner group alone and closes both.
  const int inner0 = H(), inner1 = 2 * H() + R + F(), outerFooter = inner1 + H() + R + F();
  const ox::test::Capture capture = Repainted();
  auto band = [](int top, int height) {
    return RECT{Screen::Scaled(24), top + 1, Screen::Scaled(104), top + height - 1};
  };
  EXPECT_EQ(capture.Count(band(0, H()), kText, 60), 0) << "nothing in the outer header";
  EXPECT_GT(capture.Count(band(inner0, H()), kText, 60), 0) << "the inner header of a row that opens both groups";
  EXPECT_GT(capture.Count(band(inner1, H()), kText, 60), 0) << "the inner header of a row that opens it alone";
  EXPECT_TRUE(capture.SameAs(band(inner0, H()), capture, POINT{Screen::Scaled(24), inner1 + 1}))
      << "at the same place in both";
  EXPECT_EQ(capture.Count(band(inner1 + H() + R, F()), kText, 60), 0) << "nothing in the inner footer";
  EXPECT_GT(capture.Count(band(outerFooter, F()), kText, 60), 0) << "the outer footer";
}

// A group whose first row the program hides keeps its header: the hidden row takes the height of the headers it
// opens and no more, the previous group's footer stays below that group's last row, and the rows below sit under
// the header, where a click finds them. The stripes go on as if the hidden row were not there. The header keeps its
// collapse box, and the hidden row never becomes current.
TEST_F(TableBreaksOnAWindow, AGroupWhoseFirstRowIsHiddenKeepsItsHeader) {
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfour", L"B\tfive"}, false), nullptr);
  SetRow(2, Property::kVisible, 0);
  const int R = RowPitch();
  const auto [footerA, headerB, row3, footerB] = BandsAroundHiddenRow();
  ox::test::Capture capture = Repainted();
  ExpectBandsAroundHiddenRow(capture);
  EXPECT_EQ(capture.Pixel(POINT{X(), headerB + H() - 1}), kGridColour) << "the whole header, closed by its line";
  ox::test::SaveWindowSheet(hwnd, L"table-breaks-hidden-first-row");
  ox::test::Mouse mouse;
  ClickRow3AndExpectItCurrent(mouse);
  // A click on the header leaves the current row where it is: the hidden row cannot become current.
  POINT onRow0{X(), H() + R / 2};
  ClientToScreen(hwnd, &onRow0);
  mouse.Click(onRow0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == L"1"; }));
  POINT onHeaderB{X(), headerB + H() / 2};
  ClientToScreen(hwnd, &onHeaderB);
  mouse.Click(onHeaderB);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(Orders().Text(Property::kValue), L"1");
  // Its collapse box folds the group under the header, which stays.
  POINT box = Box(headerB);
  ClientToScreen(hwnd, &box);
  mouse.Click(box);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  ox::test::Capture collapsed = Repainted();
  EXPECT_EQ(collapsed.Pixel(POINT{X(), headerB + H() / 2}), kHeaderColour) << "group B's header, collapsed";
  EXPECT_NE(collapsed.Pixel(POINT{X(), footerB + F() / 2}), kFooterColour) << "no footer: its rows are folded";
  mouse.Click(box);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(Repainted().Pixel(POINT{X(), row3 + R / 2}), kRowColour) << "row 3 back under the header";
  // Shown again, the row takes its cells back under the header.
  SetRow(2, Property::kVisible, 1);
  ox::test::Capture shown = Repainted();
  EXPECT_EQ(shown.Pixel(POINT{X(), headerB + H() / 2}), kHeaderColour);
  EXPECT_EQ(shown.Pixel(POINT{X(), footerB + R + F() / 2}), kFooterColour) << "group B's footer a row lower";
}

// A group whose last row the program hides keeps its footer, and the footer's label still shows the value of that
// last row: the hidden row takes the height of the footers it closes and no more, the next group's header follows
// it, and the rows below sit under that header, where a click finds them.
TEST_F(TableBreaksOnAWindow, AGroupWhoseLastRowIsHiddenKeepsItsFooter) {
  constexpr COLORREF kText = RGB(0, 0, 160);
  std::vector<Control> footer;
  footer.push_back(Label(L"lastName").At(24, 0, 80, kFooter96).DataLink(L"Orders.Name").TextColour(kText));
  ASSERT_NE(
      OpenTable({L"A\tone", L"A\ttwo", L"A\tthreethree", L"B\tfour", L"B\tfive"}, false, 200, {}, std::move(footer)),
      nullptr);
  SetRow(2, Property::kVisible, 0);
  const int R = RowPitch();
  const auto [footerA, headerB, row3, footerB] = BandsAroundHiddenRow();
  ox::test::Capture capture = Repainted();
  ox::test::SaveWindowSheet(hwnd, L"table-breaks-hidden-last-row");
  ExpectBandsAroundHiddenRow(capture);
  EXPECT_EQ(capture.Pixel(POINT{X(), H() + R + R / 2}), kOddRowColour) << "row 1, the last shown of group A";
  EXPECT_EQ(capture.Pixel(POINT{X(), footerA}), kGridColour) << "group A's footer, opened by its line";
  // Each footer's label shows its own group's last row: "threethree", hidden, is longer than "five".
  const auto band = [](int top) { return RECT{Screen::Scaled(24), top + 1, Screen::Scaled(104), top + F() - 1}; };
  const int textA = capture.Count(band(footerA), kText, 60);
  EXPECT_GT(textA, 0) << "group A's footer shows its label";
  EXPECT_GT(textA, capture.Count(band(footerB), kText, 60));
  ox::test::Mouse mouse;
  ClickRow3AndExpectItCurrent(mouse);
  // Shown again, the row takes its cells back above the footer.
  SetRow(2, Property::kVisible, 1);
  ox::test::Capture shown = Repainted();
  EXPECT_EQ(shown.Pixel(POINT{X(), footerA + R / 2}), kRowColour) << "row 2 back";
  EXPECT_EQ(shown.Pixel(POINT{X(), footerA + R + F() / 2}), kFooterColour) << "group A's footer a row lower";
}

// Scrolled to its end, a table whose hidden rows open or close groups shows its last footer whole at the bottom: the
// scroll range counts the headers and footers that those rows draw.
void TableBreaksOnAWindow::EndsWithTheLastFooterWhole(const std::vector<int>& hidden) {
  std::vector<std::wstring> rows;
  for (const wchar_t* group : {L"A", L"B", L"C", L"D"})
    for (int i = 0; i < 4; ++i) rows.push_back(std::wstring(group) + L"\t" + std::to_wstring(i));
  ASSERT_NE(OpenTable(rows, false, 160), nullptr);
  for (const int row : hidden) SetRow(row, Property::kVisible, 0);
  ox::test::Mouse mouse;
  WheelDownOver(mouse, 60);
  for (int i = 0; i < 12; ++i) {
    mouse.Wheel(-1);
    ox::test::PumpFor(std::chrono::milliseconds(60));
  }
  ox::test::Capture end = Repainted();
  RECT client{};
  GetClientRect(hwnd, &client);
  // The lowest footer pixel, and how far its run goes up.
  int lowest = -1;
  for (int y = client.bottom - 1; y >= 0 && lowest < 0; --y)
    if (end.Pixel(POINT{X(), y}) == kFooterColour) lowest = y;
  ASSERT_GE(lowest, 0) << "group D's footer is on the screen";
  int top = lowest;
  while (top > 0 && end.Pixel(POINT{X(), top - 1}) == kFooterColour) --top;
  EXPECT_EQ(lowest - top + 1, F() - 2) << "whole, between its two lines";
  EXPECT_GE(lowest, client.bottom - RowPitch()) << "at the bottom, a row's gap at most below it";
  // Group D's header stands above its three shown rows.
  EXPECT_EQ(end.Pixel(POINT{X(), top - 1 - 3 * RowPitch() - H() / 2}), kHeaderColour);
}

TEST_F(TableBreaksOnAWindow, ScrolledToTheEndTheLastFooterShowsWholeAboveHiddenRowsHeaders) {
  EndsWithTheLastFooterWhole({4, 8, 12});
}

TEST_F(TableBreaksOnAWindow, ScrolledToTheEndTheLastFooterOfAHiddenLastRowShowsWhole) {
  EndsWithTheLastFooterWhole({3, 7, 11, 15});
}

// The controls of the break zones run their initialisation once, with the window's, before the table's own.
TEST_F(TableBreaksOnAWindow, AZonesControlRunsItsInitialisationOnceBeforeTheTables) {
  Control label = Label(L"groupText").At(24, 0, 80, kHeader96).DataLink(L"Orders.Group");
  std::vector<std::wstring> ran;
  host::SetEventCode(label.Identifier(), static_cast<int32_t>(Event::kInitialise), [&] { ran.push_back(L"zone"); });
  OpenInitialisingHeader(std::move(label), ran);
  EXPECT_EQ(ran, (std::vector<std::wstring>{L"zone", L"table"}));
  host::ClearAllEventCode();
}

// So does a control inside a container control of a zone: the window leaves every control of a zone, at any depth,
// to the table.
TEST_F(TableBreaksOnAWindow, AControlInsideAZonesContainerRunsItsInitialisationOnceBeforeTheTables) {
  Control inner = Label(L"innerText").At(4, 0, 60, kHeader96);
  std::vector<std::wstring> ran;
  host::SetEventCode(inner.Identifier(), static_cast<int32_t>(Event::kInitialise), [&] { ran.push_back(L"inner"); });
  Control area = Container(L"zoneArea").At(24, 0, 100, kHeader96);
  area.Own<ContainerPart>().Add(std::move(inner));
  host::SetEventCode(area.Identifier(), static_cast<int32_t>(Event::kInitialise), [&] { ran.push_back(L"area"); });
  OpenInitialisingHeader(std::move(area), ran);
  EXPECT_EQ(std::count(ran.begin(), ran.end(), L"inner"), 1);
  EXPECT_EQ(std::count(ran.begin(), ran.end(), L"area"), 1);
  ASSERT_FALSE(ran.empty());
  EXPECT_EQ(ran.back(), L"table");
  host::ClearAllEventCode();
}

// A label of a zone whose data link names a column shows that column's value at its group's first row (a header)
// or last row (a footer): each header and footer of the table shows its own group's text.
TEST_F(TableBreaksOnAWindow, ZoneLabelsShowTheirColumnAtTheirGroupsFirstOrLastRow) {
  constexpr COLORREF kText = RGB(0, 0, 160);
  auto label = [&](const wchar_t* name, const wchar_t* link, int height) {
    return Label(name).At(24, 0, 80, height).DataLink(link).TextColour(kText);
  };
  std::vector<Control> header;
  header.push_back(label(L"groupText", L"Orders.Group", kHeader96));
  std::vector<Control> footer;
  footer.push_back(label(L"lastName", L"Orders.Name", kFooter96));
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfourfourfour"}, false, 200, std::move(header),
                      std::move(footer)),
            nullptr);
  const int R = RowPitch();
  const int footer1 = H() + 2 * R;
  const int header2 = footer1 + F();
  const int footer3 = header2 + H() + 2 * R;
  ox::test::Capture capture = Repainted();
  auto band = [](int top, int height) {
    return RECT{Screen::Scaled(24), top + 1, Screen::Scaled(104), top + height - 1};
  };
  // Each zone shows text, in the label's colour, on the zone's own background.
  for (const int top : {0, header2}) EXPECT_GT(capture.Count(band(top, H()), kText, 60), 0) << "header at " << top;
  for (const int top : {footer1, footer3})
    EXPECT_GT(capture.Count(band(top, F()), kText, 60), 0) << "footer at " << top;
  EXPECT_EQ(capture.Pixel(POINT{X() + Screen::Scaled(20), H() / 2}), kHeaderColour)
      << "the zone's background around it";
  // "A" and "B" differ; "two" and "fourfourfour" too: each zone shows its own group's row.
  EXPECT_FALSE(capture.SameAs(band(0, H()), capture, POINT{Screen::Scaled(24), header2 + 1}));
  EXPECT_LT(capture.Count(band(footer1, F()), kText, 60), capture.Count(band(footer3, F()), kText, 60));
  // With a row of group B current, the zone controls' windows wait over that row's zones: every zone still shows
  // its own group's text.
  ox::test::Mouse mouse;
  POINT row3{X(), header2 + H() + R + R / 2};
  ClientToScreen(hwnd, &row3);
  mouse.Click(row3);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  ox::test::Capture current = Repainted();
  for (const int top : {0, header2})
    EXPECT_TRUE(current.SameAs(band(top, H()), capture, POINT{Screen::Scaled(24), top + 1})) << "header at " << top;
}

// A header's button shows in every group's header, but its window waits over the caret row's group: a click on the
// button of another group's header makes that group's first row current, brings the window there and clicks it.
TEST_F(TableBreaksOnAWindow, AClickOnAnotherGroupsHeaderButtonMakesItsRowCurrentAndClicksTheButton) {
  const uint64_t buttonId = OpenGroupsWithAHeaderButton();
  ASSERT_NE(buttonId, 0u);
  host::ClearRaisedEvents();
  const int R = RowPitch();
  const int header2 = H() + 2 * R + F();
  const auto onButton = [&](int headerTop) {
    POINT p{Screen::Scaled(130), headerTop + Screen::Scaled(10)};
    ClientToScreen(hwnd, &p);
    return p;
  };
  ox::test::Mouse mouse;
  struct Step {
    int headerTop;
    const wchar_t* current;
  };
  // Group B's button while no row is current, then group A's while B's row is, then A's again, its window there.
  const Step steps[] = {{header2, L"3"}, {0, L"1"}, {0, L"1"}};
  size_t clicks = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.headerTop);
    mouse.Click(onButton(step.headerTop));
    ++clicks;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(buttonId, Event::kClick) == clicks; }));
    EXPECT_EQ(Orders().Text(Property::kValue), step.current);
  }
  // A press beside the button, in the same header, only makes the row current.
  POINT beside{Screen::Scaled(170), header2 + H() / 2};
  ClientToScreen(hwnd, &beside);
  mouse.Click(beside);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Orders().Text(Property::kValue), L"3");
  EXPECT_EQ(Count(buttonId, Event::kClick), clicks);
}

// A window zoomed to 200 %: the button of the current row's header, standing over that header, is twice as large
// at twice its place in the zone, taken once and not twice over, and the header under it is twice as tall; zoomed
// back, the button is where it was, and a click on it still reaches it.
TEST_F(TableBreaksOnAWindow, InAZoomedWindowAHeadersButtonTakesTheZoomOnce) {
  const uint64_t buttonId = OpenGroupsWithAHeaderButton();
  ASSERT_NE(buttonId, 0u);
  Orders().Set(Property::kValue, 1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const HWND button = FindWindowExW(hwnd, nullptr, L"Button", nullptr);
  ASSERT_NE(button, nullptr);
  const RECT before = InTable(button);
  ASSERT_EQ(before.left, Screen::Scaled(100)) << "over group A's header";
  ASSERT_EQ(before.top, Screen::Scaled(2));
  window->Self().Set(Property::kZoom, 200);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  const RECT zoomed = InTable(button);
  EXPECT_NEAR(zoomed.left, 2 * before.left, 2);
  EXPECT_NEAR(zoomed.top, 2 * before.top, 2);
  EXPECT_NEAR(zoomed.right - zoomed.left, 2 * (before.right - before.left), 2);
  EXPECT_NEAR(zoomed.bottom - zoomed.top, 2 * (before.bottom - before.top), 2);
  const ox::test::Capture capture = Repainted();
  const int x = Screen::Scaled(20), w = Screen::Scaled(20);
  EXPECT_EQ(capture.Count(RECT{x, 2 * H() - 3, x + w, 2 * H() - 2}, kHeaderColour, 8), w)
      << "the header's band is twice as tall";
  ox::test::SaveWindowSheet(window->Hwnd(), L"table-breaks-zoomed");
  window->Self().Set(Property::kZoom, 100);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  const RECT back = InTable(button);
  EXPECT_NEAR(back.left, before.left, 1);
  EXPECT_NEAR(back.top, before.top, 1);
  EXPECT_NEAR(back.right - back.left, before.right - before.left, 1);
  EXPECT_NEAR(back.bottom - back.top, before.bottom - before.top, 1);
  host::ClearRaisedEvents();
  SetForegroundWindow(window->Hwnd());
  ox::test::Mouse mouse;
  POINT on{Screen::Scaled(130), Screen::Scaled(10)};
  ClientToScreen(hwnd, &on);
  mouse.Click(on);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(buttonId, Event::kClick) == 1; }));
}

// A window zoomed to 200 %: the rows are twice as tall as their text, as the break zones are, so that the stripes,
// the zones and the rows under the mouse agree; the titles' band and the collapse box take the zoom too. A click on
// the second row's zoomed place makes that row current, and a click in the zoomed box collapses its group; back at
// 100 %, everything is as it was.
TEST_F(TableBreaksOnAWindow, InAZoomedWindowTheRowsTitlesAndCollapseBoxTakeTheZoomWithTheZones) {
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfour"}, false), nullptr);
  SetForegroundWindow(window->Hwnd());
  const int32_t titles = face->nGetHauteurEntete();
  ASSERT_GT(titles, 0);
  // The rows of dark pixels of the first title's caption ("Group", with a descender), left of its search glyph, in
  // the table's frame (whose border rows are dark from end to end and are no ink).
  const auto captionInk = [&](int zoom) {
    InvalidateRect(hwnd, nullptr, TRUE);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    const ox::test::Capture shot = ox::test::Capture::Window(hwnd, false);
    const int left = Screen::Scaled(4), right = zoom * Screen::Scaled(45);
    int top = -1, bottom = -1;
    for (int y = 0; y < face->nGetHauteurEntete() + Screen::Scaled(4); ++y) {
      int dark = 0;
      for (int x = left; x < right; ++x) {
        const COLORREF c = shot.Pixel(POINT{x, y});
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 450) ++dark;
      }
      if (dark == 0 || dark == right - left) continue;
      if (top < 0) top = y;
      bottom = y;
    }
    return std::pair{top, bottom};
  };
  const auto [inkTop, inkBottom] = captionInk(1);
  ASSERT_GE(inkTop, 0) << "the caption shows at 100 %";
  window->Self().Set(Property::kZoom, 200);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_NEAR(face->nGetHauteurEntete(), 2 * titles, 1) << "the titles' band";
  // A zoomed row: twice its own height, and the grid's pixel below it.
  const int Z = 2 * Screen::Scaled(kRowHeight96) + 1;
  const int H2 = 2 * H(), F2 = 2 * F();
  const ox::test::Capture capture = Repainted();
  ox::test::SaveWindowSheet(window->Hwnd(), L"table-breaks-zoomed-rows");
  // The caption is whole at twice its size: its letters twice as tall, none cut at the band's bottom.
  const auto [zoomedTop, zoomedBottom] = captionInk(2);
  EXPECT_GE(zoomedBottom - zoomedTop, 2 * (inkBottom - inkTop))
      << "the title's text, zoomed: " << zoomedTop << "-" << zoomedBottom << " against " << inkTop << "-" << inkBottom;
  EXPECT_EQ(capture.Pixel(POINT{2 * X(), H2 / 2}), kHeaderColour) << "group A's header";
  EXPECT_EQ(capture.Pixel(POINT{2 * X(), H2 + 2}), kRowColour) << "row 0 at the header's bottom";
  EXPECT_EQ(capture.Pixel(POINT{2 * X(), H2 + Z - 3}), kRowColour) << "row 0, twice as tall";
  EXPECT_EQ(capture.Pixel(POINT{2 * X(), H2 + Z + 2}), kOddRowColour) << "row 1";
  EXPECT_EQ(capture.Pixel(POINT{2 * X(), H2 + 2 * Z - 3}), kOddRowColour) << "row 1, twice as tall";
  EXPECT_EQ(capture.Pixel(POINT{2 * X(), H2 + 2 * Z + F2 / 2}), kFooterColour) << "group A's footer under row 1";
  EXPECT_EQ(capture.Pixel(POINT{2 * X(), H2 + 2 * Z + F2 + H2 / 2}), kHeaderColour) << "group B's header";
  // The collapse box: twice as large at twice its margin, its grey border at its zoomed right edge.
  const int boxLeft = 2 * Screen::Scaled(5), boxSide = 2 * Screen::Scaled(9);
  const int boxTop = (H2 - boxSide) / 2;
  EXPECT_EQ(capture.Pixel(POINT{boxLeft + boxSide - 1, boxTop + boxSide / 2}), RGB(128, 128, 128));
  EXPECT_EQ(capture.Pixel(POINT{boxLeft + boxSide / 2, boxTop + boxSide - 1}), RGB(128, 128, 128));
  // A click on row 1 where it is drawn makes it current.
  POINT onRow1{2 * X(), H2 + Z + Z / 2};
  ClientToScreen(hwnd, &onRow1);
  Click(onRow1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == L"2"; }))
      << Orders().Text(Property::kValue);
  // A click at the zoomed box's lower right quarter collapses group A: group B's header comes right below A's.
  POINT inBox{boxLeft + boxSide * 3 / 4, boxTop + boxSide * 3 / 4};
  ClientToScreen(hwnd, &inBox);
  Click(inBox);
  EXPECT_EQ(Repainted().Pixel(POINT{2 * X(), H2 + H2 / 2}), kHeaderColour) << "group A collapsed";
  Click(inBox);
  window->Self().Set(Property::kZoom, 100);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(face->nGetHauteurEntete(), titles);
  const ox::test::Capture back = Repainted();
  ox::test::SaveWindowSheet(window->Hwnd(), L"table-breaks-rows-back");
  const int R = RowPitch();
  EXPECT_EQ(back.Pixel(POINT{X(), H() + R / 2}), kRowColour) << "row 0";
  EXPECT_EQ(back.Pixel(POINT{X(), H() + R + R / 2}), kOddRowColour) << "row 1";
  EXPECT_EQ(back.Pixel(POINT{X(), H() + 2 * R + F() / 2}), kFooterColour) << "group A's footer";
}

// A pinned header's button stays with the header while the group scrolls under it: its window is placed again
// after each scroll, and a click on it still reaches it.
TEST_F(TableBreaksOnAWindow, APinnedHeadersButtonStaysWithItWhileTheRowsScroll) {
  Control button = Button(L"groupButton").Caption(L"Go").At(100, 2, 60, 16);
  const uint64_t buttonId = button.Identifier();
  std::vector<Control> header;
  header.push_back(std::move(button));
  std::vector<std::wstring> rows;
  for (int i = 0; i < 12; ++i) rows.push_back(L"A\ta" + std::to_wstring(i));
  for (int i = 0; i < 12; ++i) rows.push_back(L"B\tb" + std::to_wstring(i));
  ASSERT_NE(OpenTable(rows, true, 120, std::move(header)), nullptr);
  SetForegroundWindow(window->Hwnd());
  host::ClearRaisedEvents();
  POINT onButton{Screen::Scaled(130), Screen::Scaled(10)};
  ClientToScreen(hwnd, &onButton);
  ox::test::Mouse mouse;
  mouse.Click(onButton);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count(buttonId, Event::kClick) == 1; }));
  const HWND buttonWindow = FindWindowExW(hwnd, nullptr, L"Button", nullptr);
  ASSERT_NE(buttonWindow, nullptr);
  const auto top = [&] { return static_cast<int>(InTable(buttonWindow).top); };
  // The click gave the keyboard back to the rows: the button's window waits parked until the zones are placed
  // again, and the header shows the button meanwhile.
  EXPECT_EQ(GetFocus(), hwnd);
  EXPECT_LT(top(), 0) << "parked after the click";
  mouse.MoveTo(POINT{onButton.x, onButton.y + Screen::Scaled(50)});
  mouse.Wheel(-1);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_LT(top(), 0) << "still parked while the rows scroll under the pinned header";
  // The pinned header still shows the button, and a click there still reaches it.
  mouse.Click(onButton);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(buttonId, Event::kClick) == 2; }));
}

// In a table that selects several rows, a group's button runs its click code with the group's row as the table's
// current row, not the row chosen first; after the click the keyboard is the table's again, and Down moves the
// rows on from there.
TEST_F(TableBreaksOnAWindow, AGroupsButtonReadsItsGroupsRowInAMultipleSelectionAndTheKeysMoveTheRowsAfterIt) {
  Control design = OrdersTable(200);
  auto& part = design.Own<TablePart>();
  GridLines(part);
  part.Selection(4);
  TableBreak group = Level(0);
  Control button = Button(L"groupButton").Caption(L"Go").At(100, 2, 60, 16);
  const uint64_t buttonId = button.Identifier();
  group.header.controls.push_back(std::move(button));
  part.breaks.push_back(std::move(group));
  OpenOrders(std::move(design), 280, 260);
  ASSERT_NE(face, nullptr);
  for (const wchar_t* row : {L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfour"}) face->nAjouteLigneTexte(row, 0);
  SetForegroundWindow(window->Hwnd());
  host::ClearRaisedEvents();
  const int R = RowPitch();
  const int header2 = H() + 2 * R + F();
  const auto at = [&](int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    return p;
  };
  // Row 2 chosen first, then row 3 added with Ctrl: the caret, and the header's button window, are on group B.
  ox::test::Mouse mouse;
  mouse.Click(at(Screen::Scaled(40), H() + R + R / 2));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  mouse.MoveTo(at(Screen::Scaled(40), header2 + H() + R / 2));
  ox::test::InputBatch batch;
  batch.KeyDown(VK_CONTROL);
  batch.Click();
  batch.KeyUp(VK_CONTROL);
  batch.Send();
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_EQ(Orders().Text(Property::kValue), L"2") << "the first row chosen is the table's current row";
  std::vector<std::wstring> seen;
  host::SetEventCode(buttonId, static_cast<int32_t>(Event::kClick),
                     [&] { seen.push_back(Orders().Text(Property::kValue)); });
  mouse.Click(at(Screen::Scaled(130), header2 + Screen::Scaled(10)));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return seen.size() == 1; }));
  host::ClearEventCode(buttonId);
  EXPECT_EQ(seen, std::vector<std::wstring>{L"3"});
  EXPECT_EQ(Orders().Text(Property::kValue), L"2") << "and again once the click is done";
  EXPECT_EQ(GetFocus(), hwnd);
  ox::test::Keyboard().Press(VK_DOWN);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(Orders().Text(Property::kValue), L"4");
}

// The application's procedures for the left-button release, on a zone's button and on the table, each hear of a
// click on the button once, and the button's click code runs once for the row whose header it stands in.
TEST_F(TableBreaksOnAWindow, AZoneButtonsReleaseReachesItsAndTheTablesProceduresOncePerClick) {
  const uint64_t buttonId = OpenGroupsWithAHeaderButton();
  ASSERT_NE(buttonId, 0u);
  Orders().Set(Property::kValue, 3);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  auto* root = static_cast<IObjetRacine*>(window->Member(L"groupButton").Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  auto* buttonFace = raw ? static_cast<IInterfaceChampType*>(raw) : nullptr;
  ASSERT_NE(buttonFace, nullptr);
  static int released = 0;  // written when the controls close, after the test's own scope
  auto* onButton = new ox::test::Procedure(released);
  auto* onTable = new ox::test::Procedure(released);
  buttonFace->InterceptMessage(WM_LBUTTONUP, onButton);
  face->InterceptMessage(WM_LBUTTONUP, onTable);
  std::vector<std::wstring> seen;
  host::SetEventCode(buttonId, static_cast<int32_t>(Event::kClick),
                     [&] { seen.push_back(Orders().Text(Property::kValue)); });
  const int R = RowPitch();
  POINT at{Screen::Scaled(130), H() + 2 * R + F() + Screen::Scaled(10)};  // group B's header
  ClientToScreen(hwnd, &at);
  ox::test::Mouse mouse;
  for (size_t click = 1; click <= 2; ++click) {
    mouse.Click(at);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return seen.size() == click; })) << "click " << click;
    ox::test::PumpFor(std::chrono::milliseconds(60));
    EXPECT_EQ(onButton->arguments.size(), click) << "the button's procedure, click " << click;
    EXPECT_EQ(onTable->arguments.size(), click) << "the table's procedure, click " << click;
  }
  host::ClearEventCode(buttonId);
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"3", L"3"}));
  buttonFace->nLibere();
}

// The pointer over the zone controls' windows reaches the table, which passes a button its presses and moves: the
// button's window answers the hit test as transparent, while an edit keeps its own (its text cursor and its menu of
// cut, copy and paste).
TEST_F(TableBreaksOnAWindow, TheTablePassesTheMouseToAZonesButtonWhileAZonesEditTakesItItself) {
  Control button = Button(L"groupButton").Caption(L"Go").At(100, 2, 60, 16);
  const uint64_t buttonId = button.Identifier();
  std::vector<Control> header;
  header.push_back(std::move(button));
  header.push_back(Edit(L"groupNote").At(10, 2, 80, 16));
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"B\tthree"}, false, 200, std::move(header)), nullptr);
  SetForegroundWindow(window->Hwnd());
  Orders().Set(Property::kValue, 1);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const HWND buttonWindow = FindWindowExW(hwnd, nullptr, L"Button", nullptr);
  // The header's edit among the columns' edits: the one shown.
  HWND editWindow = nullptr;
  for (HWND h = FindWindowExW(hwnd, nullptr, L"Edit", nullptr); h && !editWindow;
       h = FindWindowExW(hwnd, h, L"Edit", nullptr))
    if (IsWindowVisible(h) && InTable(h).top >= 0) editWindow = h;
  ASSERT_NE(buttonWindow, nullptr);
  ASSERT_NE(editWindow, nullptr);
  ASSERT_GE(InTable(buttonWindow).top, 0) << "placed over the first group's header";
  const auto hitTest = [](HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    return SendMessageW(h, WM_NCHITTEST, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  };
  EXPECT_EQ(hitTest(buttonWindow), HTTRANSPARENT);
  EXPECT_EQ(hitTest(editWindow), HTCLIENT);
  // A click there still reaches the button, through the table.
  host::ClearRaisedEvents();
  POINT onButton{Screen::Scaled(130), Screen::Scaled(10)};
  ClientToScreen(hwnd, &onButton);
  ox::test::Mouse().Click(onButton);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(buttonId, Event::kClick) == 1; }));
}

// A header's button anchored to the right follows the table's width: the window 60 pixels wider, the table shows
// the button 60 pixels further right, where a click reaches it.
TEST_F(TableBreaksOnAWindow, AnAnchoredHeaderButtonFollowsTheTablesWidth) {
  Control design = OrdersTable(200);
  design.StretchWidth();
  auto& part = design.Own<TablePart>();
  TableBreak group = Level(0);
  Control button = Button(L"groupButton").Caption(L"Go").At(100, 2, 60, 16).AnchorRight();
  const uint64_t buttonId = button.Identifier();
  group.header.controls.push_back(std::move(button));
  part.breaks.push_back(group);
  ASSERT_NE(OpenOrders(std::move(design), 280, 260), nullptr);
  for (const wchar_t* row : {L"A\tone", L"A\ttwo", L"B\tthree"}) ASSERT_GE(face->nAjouteLigneTexte(row, 0), 0);
  SetForegroundWindow(window->Hwnd());
  host::ClearRaisedEvents();
  ox::test::Mouse mouse;
  const auto onButton = [&](int dx) {
    POINT p{Screen::Scaled(130) + dx, Screen::Scaled(10)};
    ClientToScreen(hwnd, &p);
    return p;
  };
  mouse.Click(onButton(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count(buttonId, Event::kClick) == 1; }));
  const HWND buttonWindow = FindWindowExW(hwnd, nullptr, L"Button", nullptr);
  ASSERT_NE(buttonWindow, nullptr);
  const auto left = [&] { return static_cast<int>(InTable(buttonWindow).left); };
  // The click gave the keyboard back to the rows and parked the window; the new width places it again.
  EXPECT_LT(left(), 0) << "parked after the click";
  RECT outer{};
  GetWindowRect(window->Hwnd(), &outer);
  SetWindowPos(window->Hwnd(), nullptr, 0, 0, outer.right - outer.left + 60, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(left(), Screen::Scaled(100) + 60);
  mouse.Click(onButton(60));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(buttonId, Event::kClick) == 2; }));
  // Where the button stood, the header shows its own background again.
  const ox::test::Capture capture = Repainted();
  EXPECT_EQ(capture.Pixel(POINT{Screen::Scaled(104), Screen::Scaled(10)}), kHeaderColour);
}

// A header's button moves sideways with the columns when the first column is widened, by what the column grew,
// and keeps its new place when the next group's header takes it; narrowed back, it comes back.
TEST_F(TableBreaksOnAWindow, AHeadersButtonMovesSidewaysWithAColumnsWidth) {
  Control button = Button(L"groupButton").Caption(L"Go").At(100, 2, 60, 16);
  const uint64_t buttonId = button.Identifier();
  std::vector<Control> header;
  header.push_back(std::move(button));
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"B\tthree"}, false, 200, std::move(header)), nullptr);
  SetForegroundWindow(window->Hwnd());
  host::ClearRaisedEvents();
  ox::test::Mouse mouse;
  const auto click = [&](int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    mouse.Click(p);
  };
  click(Screen::Scaled(130), Screen::Scaled(10));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count(buttonId, Event::kClick) == 1; }));
  const HWND buttonWindow = FindWindowExW(hwnd, nullptr, L"Button", nullptr);
  ASSERT_NE(buttonWindow, nullptr);
  const auto left = [&] { return static_cast<int>(InTable(buttonWindow).left); };
  // The click gave the keyboard back to the rows and parked the window; the column's new width places it again.
  EXPECT_LT(left(), 0) << "parked after the click";
  const int before = ColumnRect(0).right;
  face->SetLargeurColonne(0, Screen::Scaled(90));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const int grown = ColumnRect(0).right - before;
  ASSERT_GT(grown, 0);
  EXPECT_EQ(left(), Screen::Scaled(100) + grown);
  // Where the button stood, the header shows its own background again, and a click at its new place reaches it.
  const ox::test::Capture capture = Repainted();
  EXPECT_EQ(capture.Pixel(POINT{Screen::Scaled(104), Screen::Scaled(10)}), kHeaderColour);
  click(Screen::Scaled(130) + grown, Screen::Scaled(10));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(buttonId, Event::kClick) == 2; }));
  // Row 2 opens the second group: its header's button stands at the same place in that header.
  const int secondHeader = H() + 2 * RowPitch() + F();
  click(Screen::Scaled(10), secondHeader + H() + RowPitch() / 2);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_GT(InTable(buttonWindow).top, H());
  EXPECT_EQ(left(), Screen::Scaled(100) + grown);
  face->SetLargeurColonne(0, Screen::Scaled(60));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(left(), Screen::Scaled(100));
  // The first title's border dragged to the right with the real mouse: the button follows the border.
  const int from = ColumnRect(0).right;
  DragFirstTitleBorder(mouse, Screen::Scaled(24));
  const int dragged = ColumnRect(0).right - from;
  EXPECT_GT(dragged, 0);
  EXPECT_EQ(left(), Screen::Scaled(100) + dragged);
}

// After a title click sorts the rows, the last group's footer computes and runs its code with the footer's row as
// the table's current row.
TEST_F(TableBreaksOnAWindow, TheFooterCodeSeesTheFootersRowAsTheTablesCurrentRow) {
  std::vector<Control> footer;
  footer.push_back(Label(L"groupNote").Caption(L"Total").At(100, 0, 80, 12));
  ASSERT_NE(OpenTable({L"A\tb", L"A\ta", L"B\td", L"B\tc"}, false, 200, {}, std::move(footer)), nullptr);
  SetForegroundWindow(window->Hwnd());
  const uint64_t tableId = Orders().Identifier();
  std::vector<std::wstring> current;
  host::SetEventCode(tableId, kFooterEvent, [&] { current.push_back(Orders().Text(Property::kValue)); });
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  POINT client{0, 0};
  ClientToScreen(hwnd, &client);
  ox::test::Mouse mouse;
  mouse.Click(POINT{client.x + Screen::Scaled(120), (outer.top + client.y) / 2});
  ox::test::PumpFor(std::chrono::milliseconds(300));
  Repainted();
  host::ClearEventCode(tableId);
  EXPECT_NE(std::find(current.begin(), current.end(), std::wstring(L"4")), current.end())
      << ::testing::PrintToString(current);
}

// While the table's code runs for a row that it shows again (after a title click sorts the rows), the rows stay
// where the code reads them: Down pressed in the table then moves nothing and tells of no new selection; once the
// code is done, the same key moves the current row.
TEST_F(TableBreaksOnAWindow, WhileTheRowCodeRunsTheKeysLeaveTheRowsWhereTheyStand) {
  std::vector<Control> footer;
  footer.push_back(Label(L"groupNote").Caption(L"Total").At(100, 0, 80, 12));
  ASSERT_NE(OpenTable({L"A\tb", L"A\ta", L"B\td", L"B\tc"}, false, 200, {}, std::move(footer)), nullptr);
  SetForegroundWindow(window->Hwnd());
  Orders().Set(Property::kValue, 1);
  const uint64_t tableId = Orders().Identifier();
  const auto selections = [&] { return RaisedByOrders(Event::kListSelection); };
  int runs = 0;
  int movedInCode = 0;
  host::SetEventCode(tableId, kFooterEvent, [&] {
    ++runs;
    const int before = selections();
    SendMessageW(hwnd, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageW(hwnd, WM_KEYUP, VK_DOWN, 0);
    movedInCode += selections() - before;
  });
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  POINT client{0, 0};
  ClientToScreen(hwnd, &client);
  ox::test::Mouse().Click(POINT{client.x + Screen::Scaled(120), (outer.top + client.y) / 2});
  ox::test::PumpFor(std::chrono::milliseconds(300));
  host::ClearEventCode(tableId);
  EXPECT_GT(runs, 0);
  EXPECT_EQ(movedInCode, 0) << "Down moved the rows under the row code";
  const std::wstring current = Orders().Text(Property::kValue);
  const int before = selections();
  SendMessageW(hwnd, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageW(hwnd, WM_KEYUP, VK_DOWN, 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(selections(), before + 1);
  EXPECT_NE(Orders().Text(Property::kValue), current) << "and moves them once it is done";
}

// Tab past a header's edit goes on to the table, at the same row; Tab past a footer's edit goes on to the row
// below it, and Shift+Tab before a header's edit to the row above it. The control after the table is not reached.
TEST_F(TableBreaksOnAWindow, TheKeyboardLeavesAZoneForTheTableAndItsNeighbouringRow) {
  Control design = OrdersTable(200);
  auto& part = design.Own<TablePart>();
  TableBreak group;
  group.column = 0;
  group.header.height = kHeader96;
  group.footer.height = kHeader96;
  group.header.controls.push_back(Edit(L"groupNote").At(100, 2, 60, 16));
  group.footer.controls.push_back(Edit(L"groupTotal").At(100, 2, 60, 16));
  part.breaks.push_back(group);
  window = &Open(Window(L"Tables").Size(280, 290).Add(std::move(design)).Add(Edit(L"After").At(16, 230, 120, 22)));
  ASSERT_NE(FindOrders(*window), nullptr);
  for (const wchar_t* row : {L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfour"}) face->nAjouteLigneTexte(row, 0);
  SetForegroundWindow(window->Hwnd());
  const HWND after = (*window)[L"After"].Hwnd();
  const int R = RowPitch();
  const int footer1 = H() + 2 * R;
  const int header2 = footer1 + H();
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  const auto intoEdit = [&](int zoneTop) {
    POINT p{Screen::Scaled(130), zoneTop + Screen::Scaled(10)};
    ClientToScreen(hwnd, &p);
    mouse.Click(p);
    return ox::test::PumpUntil([&] { return GetFocus() != hwnd && IsChild(hwnd, GetFocus()); });
  };
  struct Case {
    int zoneTop;
    bool backwards;
    const wchar_t* current;
  };
  const Case cases[] = {{0, false, L"1"}, {footer1, false, L"3"}, {header2, true, L"2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zoneTop);
    ASSERT_TRUE(intoEdit(c.zoneTop));
    if (c.backwards)
      keyboard.Chord({VK_SHIFT, VK_TAB});
    else
      keyboard.Press(VK_TAB);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hwnd; }));
    EXPECT_NE(GetFocus(), after);
    EXPECT_EQ(Orders().Text(Property::kValue), c.current);
  }
}

// A repaint draws every group's header with its own row's value in the header's edit, whose window stands over
// the caret row's header: what is typed there, the caret and the selection stay through it, and typing goes on.
TEST_F(TableBreaksOnAWindow, TextTypedInAHeadersEditStaysThroughARepaint) {
  std::vector<Control> header;
  header.push_back(Edit(L"groupName").At(100, 2, 80, 16).DataLink(L"Orders.Name"));
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfour"}, false, 200, std::move(header)), nullptr);
  SetForegroundWindow(window->Hwnd());
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  POINT into{Screen::Scaled(150), Screen::Scaled(10)};
  ClientToScreen(hwnd, &into);
  mouse.Click(into);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() != hwnd && IsChild(hwnd, GetFocus()); }));
  const HWND edit = GetFocus();
  const auto text = [&] {
    wchar_t buffer[32] = {};
    GetWindowTextW(edit, buffer, 32);
    return std::wstring(buffer);
  };
  const auto selection = [&] {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return std::pair<DWORD, DWORD>{start, end};
  };
  keyboard.Press(VK_HOME);
  keyboard.Type(L"x");
  keyboard.Chord({VK_SHIFT, VK_RIGHT});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return selection() == std::pair<DWORD, DWORD>{1, 2}; }));
  ASSERT_EQ(text(), L"xone");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    Repainted();
    EXPECT_EQ(text(), L"xone") << "neither the row's value nor another group's";
    EXPECT_EQ(selection(), (std::pair<DWORD, DWORD>{1, 2}));
    EXPECT_EQ(GetFocus(), edit);
  }
  // The repaint asked for no other: the table's window has nothing left to paint.
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
  keyboard.Type(L"y");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return text() == L"xyne"; })) << ::testing::PrintToString(text());
}

// The header's edit, standing over the caret row's header, shows its group's first row as the program writes it:
// once the edit is unfocused a repaint shows the new cell, and the window settles; while the edit has the focus,
// what is typed into it stays through the program's change and a repaint.
TEST_F(TableBreaksOnAWindow, TheHeadersEditShowsTheCellTheProgramWritesAtItsGroupsFirstRow) {
  std::vector<Control> header;
  header.push_back(Edit(L"groupName").At(100, 2, 80, 16).DataLink(L"Orders.Name"));
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfour"}, false, 200, std::move(header)), nullptr);
  SetForegroundWindow(window->Hwnd());
  Orders().Set(Property::kValue, 2);
  const HWND edit = window->Member(L"groupName").Hwnd();
  ASSERT_NE(edit, nullptr);
  const auto shown = [&] {
    wchar_t text[32] = {};
    GetWindowTextW(edit, text, 32);
    return std::wstring(text);
  };
  const auto write = [&](int32_t row, const wchar_t* name) {
    host::HostValue value{std::wstring(name)};
    SetCell(row, 1, Property::kValue, value);
  };
  Repainted();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return shown() == L"one"; })) << shown();
  ASSERT_NE(GetFocus(), edit);
  write(0, L"uno");
  ASSERT_EQ(CellText(0, 1), L"uno");
  Repainted();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shown() == L"uno"; })) << "the program's change: " << shown();
  EXPECT_EQ(ox::test::PaintsOnceSettled({edit, hwnd}), 0u) << "the header's edit paints without end";
  // Group B's first row written: the edit standing in group A's header keeps group A's.
  write(2, L"tres");
  Repainted();
  EXPECT_EQ(shown(), L"uno") << "another group's cell";
  EXPECT_EQ(ox::test::PaintsOnceSettled({edit, hwnd}), 0u);

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  POINT into{Screen::Scaled(150), Screen::Scaled(10)};
  ClientToScreen(hwnd, &into);
  mouse.Click(into);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  keyboard.Press(VK_HOME);
  keyboard.Type(L"x");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return shown() == L"xuno"; })) << shown();
  write(0, L"eins");
  Repainted();
  EXPECT_EQ(shown(), L"xuno") << "the typing stays through the program's change and a repaint";
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(ox::test::PaintsOnceSettled({edit, hwnd}), 0u) << "typing left the header's edit painting";
}

// A header's password edit shows its group's row text as it stands: a text made only of letters is no scrambled
// form to decode.
TEST_F(TableBreaksOnAWindow, AHeadersPasswordEditTakesItsRowsTextAsItStands) {
  std::vector<Control> header;
  Control secret = Edit(L"groupSecret").At(100, 2, 80, 16).DataLink(L"Orders.Name");
  secret.Own<EditPart>().Password();
  header.push_back(std::move(secret));
  ASSERT_NE(OpenTable({L"A\tabcd", L"A\tabcd", L"B\twxyz", L"B\twxyz"}, false, 200, std::move(header)), nullptr);
  Repainted();
  const std::wstring shown = window->Member(L"groupSecret").Text(Property::kValue);
  EXPECT_TRUE(shown == L"abcd" || shown == L"wxyz") << ::testing::PrintToString(shown);
}

// A collapsed group shows no footer: the footer's button leaves with it, and comes back when the group opens.
TEST_F(TableBreaksOnAWindow, ACollapsedGroupsFooterButtonLeavesWithItsFooter) {
  std::vector<Control> header;
  header.push_back(Button(L"groupButton").Caption(L"Go").At(100, 2, 60, 16));
  std::vector<Control> footer;
  footer.push_back(Button(L"totalButton").Caption(L"Sum").At(100, 0, 60, 12));
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"B\tthree"}, false, 200, std::move(header), std::move(footer)), nullptr);
  SetForegroundWindow(window->Hwnd());
  const auto shownButtons = [&] {
    int shown = 0;
    for (HWND c = FindWindowExW(hwnd, nullptr, L"Button", nullptr); c; c = FindWindowExW(hwnd, c, L"Button", nullptr))
      if (IsWindowVisible(c)) ++shown;
    return shown;
  };
  ox::test::Mouse mouse;
  POINT row0{X(), H() + RowPitch() / 2};
  ClientToScreen(hwnd, &row0);
  mouse.Click(row0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shownButtons() == 2; })) << "group A's header and footer";
  POINT box = Box(0);
  ClientToScreen(hwnd, &box);
  mouse.Click(box);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shownButtons() == 1; })) << "the header's alone";
  mouse.Click(box);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shownButtons() == 2; }));
  // A row inserted into the group moves its footer down a row, and the footer's button with it.
  const auto lowestTop = [&] {
    LONG lowest = -1;
    for (HWND c = FindWindowExW(hwnd, nullptr, L"Button", nullptr); c; c = FindWindowExW(hwnd, c, L"Button", nullptr)) {
      RECT r{};
      GetWindowRect(c, &r);
      MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
      if (IsWindowVisible(c)) lowest = std::max(lowest, r.top);
    }
    return static_cast<int>(lowest);
  };
  const int before = lowestTop();
  ASSERT_GE(face->nInsereLigneTexte(1, L"A\tmore"), 0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return lowestTop() == before + RowPitch(); })) << lowestTop() - before;
}

// The controls of a zone keep their places in it: a header made higher, hidden or shown again moves the zones
// below it, and the window of the footer's button, placed over the caret row's footer, follows each time.
TEST_F(TableBreaksOnAWindow, AFootersButtonFollowsTheHeaderAboveItsGroupGrowingHidingAndShowing) {
  std::vector<Control> footer;
  footer.push_back(Button(L"totalButton").Caption(L"Sum").At(100, 0, 60, 12));
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"B\tthree"}, false, 200, {}, std::move(footer)), nullptr);
  SetForegroundWindow(window->Hwnd());
  ox::test::Mouse mouse;
  POINT row0{X(), H() + RowPitch() / 2};
  ClientToScreen(hwnd, &row0);
  mouse.Click(row0);
  const HWND button = FindWindowExW(hwnd, nullptr, L"Button", nullptr);
  ASSERT_NE(button, nullptr);
  const auto top = [&] { return IsWindowVisible(button) ? static_cast<int>(InTable(button).top) : -1; };
  const int rows = 2 * RowPitch();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return top() == H() + rows; })) << top();
  auto* header = reinterpret_cast<CChamp*>(face->pclGetEnteteRupture(0));
  ASSERT_NE(header, nullptr);
  const int height = std::stoi(Get(header, Property::kHeight).text);
  struct Step {
    const wchar_t* what;
    std::function<void()> change;
    int headerPixels;
  };
  const Step steps[] = {
      {L"twice as high", [&] { Set(header, Property::kHeight, 2 * height); }, Screen::Scaled(2 * kHeader96)},
      {L"hidden", [&] { face->SetEnteteRuptureAffiche(0, OXFALSE); }, 0},
      {L"shown again", [&] { face->SetEnteteRuptureAffiche(0, OXTRUE); }, Screen::Scaled(2 * kHeader96)},
      {L"back to its height", [&] { Set(header, Property::kHeight, height); }, H()},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return std::abs(top() - (step.headerPixels + rows)) <= 1; })) << top();
  }
}

TEST_F(TableBreaksOnAWindow, AClickInTheCollapseBoxHidesTheGroupsOtherRowsAndASecondShowsThem) {
  ASSERT_NE(OpenTable({L"A\tone", L"A\ttwo", L"A\tsix", L"B\tthree", L"B\tfour"}, false), nullptr);
  const int R = RowPitch();
  ox::test::Mouse mouse;
  POINT box = Box(0);
  ClientToScreen(hwnd, &box);
  mouse.Click(box);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  ox::test::Capture collapsed = Repainted();
  // Group A keeps its header only: group B's header follows at once, then its rows.
  EXPECT_EQ(collapsed.Pixel(POINT{X(), H() / 2}), kHeaderColour);
  EXPECT_EQ(collapsed.Pixel(POINT{X(), H() + H() / 2}), kHeaderColour) << "group B's header right below";
  EXPECT_NE(collapsed.Pixel(POINT{X(), 2 * H() + R / 2}), kHeaderColour) << "group B's first row";
  EXPECT_NE(collapsed.Pixel(POINT{X(), 2 * H() + R / 2}), kFooterColour);
  // The box shows a plus: its vertical stroke above the middle.
  const POINT middle = Box(0);
  EXPECT_EQ(collapsed.Pixel(POINT{middle.x, middle.y - Screen::Scaled(2)}), RGB(0, 0, 0));
  // A second click shows the rows again.
  mouse.Click(box);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  ox::test::Capture expanded = Repainted();
  EXPECT_EQ(expanded.Pixel(POINT{X(), H() + R / 2}), kRowColour) << "row 0 again";
  EXPECT_EQ(expanded.Pixel(POINT{X(), H() + 3 * R + F() / 2}), kFooterColour) << "group A's footer again";
  EXPECT_NE(expanded.Pixel(POINT{middle.x, middle.y - Screen::Scaled(2)}), RGB(0, 0, 0)) << "a minus";
}

// A collapsed group takes its hidden rows off the vertical bar: the range, the page and the position count the rows
// shown, and the arrow keys and Page Down step over the group. Enough rows that the table scrolls by rows, not pixels.
TEST_F(TableBreaksOnAWindow, ACollapsedGroupsHiddenRowsLeaveTheBarAndTheKeysStepOverThem) {
  // Group A of two rows, group B of 380 (rows 2 to 381), group C of 18 (rows 382 to 399).
  std::vector<std::wstring> rows;
  for (int i = 0; i < 400; ++i)
    rows.push_back(std::wstring(i < 2 ? L"A" : i < 382 ? L"B" : L"C") + L"\t" + std::to_wstring(i));
  ASSERT_NE(OpenTable(rows, false, 120), nullptr);
  // The range and the position that the table gives its window's bar, and the page of the bar that it shows.
  const auto figures = [&] {
    ox::test::PumpFor(std::chrono::milliseconds(60));
    SCROLLINFO info = ox::test::LibraryScrollBarFigures(ox::test::LibraryScrollBar(hwnd, true));
    info.nMin = 0;
    GetScrollRange(hwnd, SB_VERT, &info.nMin, &info.nMax);
    info.nPos = GetScrollPos(hwnd, SB_VERT);
    return info;
  };
  EXPECT_EQ(figures().nMax, 399) << ox::test::FiguresText(figures());
  const int R = RowPitch();
  ox::test::Mouse mouse;
  SetForegroundWindow(window->Hwnd());
  const auto clickBox = [&] {
    POINT box = Box(H() + 2 * R + F());
    ClientToScreen(hwnd, &box);
    mouse.Click(box);
    ox::test::PumpFor(std::chrono::milliseconds(150));
  };
  clickBox();
  // 21 rows shown: two of A, B's first under its header, eighteen of C.
  const SCROLLINFO collapsed = figures();
  EXPECT_EQ(collapsed.nMax, 20) << ox::test::FiguresText(collapsed);
  EXPECT_EQ(collapsed.nPos, 0);
  EXPECT_GE(collapsed.nPage, 2u) << ox::test::FiguresText(collapsed);
  EXPECT_LT(collapsed.nPage, 10u) << ox::test::FiguresText(collapsed);
  // The arrow keys go from A's last row over group B to C's first, and back.
  POINT row0{X(), H() + R / 2};
  ClientToScreen(hwnd, &row0);
  mouse.Click(row0);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  ASSERT_EQ(Orders().Text(Property::kValue), L"1");
  ox::test::Keyboard keyboard;
  const auto press = [&](WORD key) {
    keyboard.Press(key);
    ox::test::PumpFor(std::chrono::milliseconds(80));
    return std::stoi(Orders().Text(Property::kValue)) - 1;
  };
  EXPECT_EQ(press(VK_DOWN), 1);
  EXPECT_EQ(press(VK_DOWN), 382) << "over B's rows";
  EXPECT_EQ(press(VK_UP), 1);
  // A page down lands past the group, on the last row in view; a second one scrolls, and the bar's position is then
  // the first row's place among the rows shown.
  const int paged = press(VK_NEXT);
  EXPECT_GT(paged, 381);
  EXPECT_EQ(figures().nPos, 0);
  EXPECT_GT(press(VK_NEXT), paged);
  const SCROLLINFO afterPage = figures();
  EXPECT_EQ(afterPage.nMax, 20) << ox::test::FiguresText(afterPage);
  EXPECT_GT(afterPage.nPos, 0) << ox::test::FiguresText(afterPage);
  EXPECT_LE(afterPage.nPos + static_cast<int>(afterPage.nPage), 21) << ox::test::FiguresText(afterPage);
  // At the last row the thumb reaches the end of the range.
  EXPECT_EQ(press(VK_END), 399);
  const SCROLLINFO atEnd = figures();
  EXPECT_EQ(atEnd.nPos + static_cast<int>(atEnd.nPage), 21) << ox::test::FiguresText(atEnd);
  // Shown again, the group's rows are back on the bar.
  EXPECT_EQ(press(VK_HOME), 0);
  clickBox();
  EXPECT_EQ(figures().nMax, 399) << ox::test::FiguresText(figures());
}

// A program names a header's label at a row as "Orders[row].label": writing its caption there gives that row's
// group a caption of its own, drawn in that group's header only; "Orders[row].zone" is the header at the row, whose
// label is the same member and which tells that the row's group was collapsed by a click in its box.
TEST_F(TableBreaksOnAWindow, AProgramCaptionsOneGroupsHeaderThroughARowAndReadsTheHeaderAtARow) {
  constexpr COLORREF kText = kTitleText;
  ASSERT_NE(OpenLabelledHeader(L"Group", {L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfour"}), nullptr);
  const int header2 = H() + 2 * RowPitch() + F();
  const auto band = LabelBand;
  ox::test::Capture before = Repainted();
  for (const int top : {0, header2}) EXPECT_GT(before.Count(band(top), kText, 60), 0) << "the label's own caption";
  CObjet* row3 = Common()->pclGetElementIndice(3);
  ASSERT_NE(row3, nullptr);
  CObjet* title3 = Member(row3, L"groupTitle");
  ASSERT_NE(title3, nullptr);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(title3), Property::kName).text, L"Orders[3].groupTitle");
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(title3), Property::kCaption).text, L"Group");
  host::HostValue caption(std::wstring(L"Second group"));
  Set(reinterpret_cast<CChamp*>(title3), Property::kCaption, caption);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(title3), Property::kCaption).text, L"Second group");
  Release(title3);
  CObjet* row1 = Common()->pclGetElementIndice(1);
  ASSERT_NE(row1, nullptr);
  CObjet* title1 = Member(row1, L"groupTitle");
  ASSERT_NE(title1, nullptr);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(title1), Property::kCaption).text, L"") << "group A's row has none";
  Release(title1);
  // Drawn at once: group B's header shows the longer caption, group A's none.
  ox::test::Capture after = Repainted();
  EXPECT_EQ(after.Count(band(0), kText, 60), 0);
  EXPECT_GT(after.Count(band(header2), kText, 60), before.Count(band(header2), kText, 60));
  // The header at row 4 (group B): its label is the row's member; a click in group B's box collapses the group.
  CObjet* row4 = Common()->pclGetElementIndice(4);
  ASSERT_NE(row4, nullptr);
  CObjet* zone = Member(row4, L"groupTop");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(zone), Property::kBreakState).text, L"0");
  CObjet* title4 = Member(zone, L"groupTitle");
  ASSERT_NE(title4, nullptr);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(title4), Property::kCaption).text, L"") << "row 4 keeps its own";
  Release(title4);
  ox::test::Mouse mouse;
  POINT box = Box(header2);
  ClientToScreen(hwnd, &box);
  mouse.Click(box);
  ox::test::PumpFor(std::chrono::milliseconds(150));
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(zone), Property::kBreakState).text, L"1");
  CObjet* zone1 = Member(row1, L"groupTop");
  ASSERT_NE(zone1, nullptr);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(zone1), Property::kBreakState).text, L"0") << "group A stays open";
  for (CObjet* object : {zone1, zone, row4, row3, row1}) Release(object);
  ox::test::Capture collapsed = Repainted();
  EXPECT_GT(collapsed.Count(band(header2), kText, 60), 0) << "the collapsed group's header keeps its caption";
}

// A program reaches a header zone by its name under the table, as "Orders.groupTop": the zone lies in the table's
// window, a name under it is looked up in the table (so "Orders.groupTop.groupTitle" is the header's label, whose new
// caption every group's header draws), and it tells which events it has.
TEST_F(TableBreaksOnAWindow, AProgramReachesAHeadersLabelThroughTheHeaderAndTheHeaderLiesInTheTablesWindow) {
  constexpr COLORREF kText = kTitleText;
  ASSERT_NE(OpenLabelledHeader(L"G", {L"A\tone", L"A\ttwo", L"B\tthree"}), nullptr);
  const int header2 = H() + 2 * RowPitch() + F();
  const auto band = LabelBand;
  const ox::test::Capture before = Repainted();

  CObjet* zone = Common()->pclChercheMembre(L"groupTop", 1);
  ASSERT_NE(zone, nullptr);
  auto* zoneFace = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(zone)->pclGetInterface());
  ASSERT_NE(zoneFace, nullptr);
  EXPECT_NE(zoneFace->pclGetFenetre(), nullptr);
  EXPECT_EQ(zoneFace->pclGetFenetre(), Common()->pclGetFenetre()) << "the table's window holds the zone";
  // The zone's own event (a header to fill), reset and the generic one; nothing in the second list.
  EXPECT_TRUE(zoneFace->bEstDansListe(kFooterEvent, 0));
  EXPECT_TRUE(zoneFace->bEstDansListe(14, 0));
  EXPECT_TRUE(zoneFace->bEstDansListe(250, 0));
  EXPECT_FALSE(zoneFace->bEstDansListe(1, 0));
  EXPECT_FALSE(zoneFace->bEstDansListe(kFooterEvent, 1));

  CObjet* title = zoneFace->pclChercheMembre(L"groupTitle", 1);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(title), Property::kName).text, L"groupTitle");
  EXPECT_EQ(zoneFace->pclChercheMembre(L"Name", 1), Common()->pclChercheMembre(L"Name", 1)) << "a column";
  EXPECT_EQ(zoneFace->pclChercheMembre(L"noSuchControl", 1), nullptr);
  host::HostValue caption(std::wstring(L"Group of the orders"));
  Set(reinterpret_cast<CChamp*>(title), Property::kCaption, caption);
  zoneFace->nLibere();
  // Both groups' headers draw the label's new, longer caption.
  const ox::test::Capture after = Repainted();
  for (const int top : {0, header2})
    EXPECT_GT(after.Count(band(top), kText, 60), before.Count(band(top), kText, 60)) << top;
}

// A header's label is drawn over the header's tint: past its short caption the band keeps the tint, with no box of
// another colour behind the label, before any row is current and once one is, in the current row's group's header
// as in the other group's.
TEST_F(TableBreaksOnAWindow, AHeadersLabelShowsTheHeadersTintAroundItsTextWithACurrentRow) {
  ASSERT_NE(OpenLabelledHeader(L"G", {L"A\tone", L"A\ttwo", L"B\tthree", L"B\tfour"}), nullptr);
  const int header2 = H() + 2 * RowPitch() + F();
  const auto expectTint = [&] {
    const ox::test::Capture image = Repainted();
    for (const int top : {0, header2}) {
      SCOPED_TRACE(top);
      const RECT tail{Screen::Scaled(24 + 40), top + Screen::Scaled(4), Screen::Scaled(24 + 116),
                      top + Screen::Scaled(16)};
      const int area = (tail.right - tail.left) * (tail.bottom - tail.top);
      EXPECT_EQ(image.Count(tail, kHeaderColour, 8), area) << "the header's tint behind the label";
    }
  };
  {
    SCOPED_TRACE("no current row");
    expectTint();
  }
  SetForegroundWindow(window->Hwnd());
  for (const int row : {0, 2}) {
    SCOPED_TRACE(row);
    POINT cell{X(), (row == 0 ? H() : header2 + H()) + RowPitch() / 2};
    ClientToScreen(hwnd, &cell);
    Click(cell);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == std::to_wstring(row + 1); }))
        << Orders().Text(Property::kValue);
    expectTint();
  }
}

// A control in a break header is named through its header: the table's full name, the header's, then its own.
TEST_F(TableBreaksOnAWindow, AHeadersLabelIsNamedThroughItsHeader) {
  ASSERT_NE(OpenLabelledHeader(L"G", {L"A\tone", L"B\ttwo"}), nullptr);
  CObjet* zone = Common()->pclChercheMembre(L"groupTop", 1);
  ASSERT_NE(zone, nullptr);
  auto* zoneFace = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(zone)->pclGetInterface());
  ASSERT_NE(zoneFace, nullptr);
  CObjet* title = zoneFace->pclChercheMembre(L"groupTitle", 1);
  ASSERT_NE(title, nullptr);
  const std::wstring table = Get(reinterpret_cast<CChamp*>(Common()->pclGetObjet()), Property::kFullName).text;
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(title), Property::kFullName).text, table + L".groupTop.groupTitle");
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(zone), Property::kFullName).text, table + L".groupTop");
  zoneFace->nLibere();
}

// A header whose frame is a picture shows it in every group's header; a program that names another picture for the
// header (its property 54) sees the headers show that one.
TEST_F(TableBreaksOnAWindow, AHeaderFramedByAPictureShowsItAndAnotherNamedByTheProgram) {
  constexpr COLORREF kGreen = RGB(0, 160, 80);
  constexpr COLORREF kPurple = RGB(140, 0, 160);
  const std::wstring green =
      ox::test::WriteTemporaryFile(L"ox_break_header_green.bmp", ox::test::BmpFile(40, 10, kGreen));
  const std::wstring purple =
      ox::test::WriteTemporaryFile(L"ox_break_header_purple.bmp", ox::test::BmpFile(40, 10, kPurple));
  ASSERT_FALSE(green.empty());
  ASSERT_FALSE(purple.empty());
  Control design = OrdersTable(200);
  auto& part = design.Own<TablePart>();
  GridLines(part);
  TableBreak group = Level(0);
  group.header.name = L"groupTop";
  group.header.image = green;
  part.breaks.push_back(std::move(group));
  ASSERT_NE(OpenOrders(std::move(design), 280, 260), nullptr);
  for (const wchar_t* row : {L"A\tone", L"A\ttwo", L"B\tthree"}) ASSERT_GE(face->nAjouteLigneTexte(row, 0), 0);
  const int header2 = H() + 2 * RowPitch() + F();
  const std::vector<POINT> inHeaders{{X(), H() / 2}, {X(), header2 + H() / 2}};
  const ox::test::Capture framed = Repainted();
  for (const POINT& point : inHeaders) EXPECT_EQ(framed.Pixel(point), kGreen) << point.y;

  CObjet* zone = Common()->pclChercheMembre(L"groupTop", 1);
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(zone), Property::kButtonImage).text, green);
  host::HostValue name(purple);
  Set(reinterpret_cast<CChamp*>(zone), Property::kButtonImage, name);
  const ox::test::Capture renamed = Repainted();
  for (const POINT& point : inHeaders) EXPECT_EQ(renamed.Pixel(point), kPurple) << point.y;
  DeleteFileW(green.c_str());
  DeleteFileW(purple.c_str());
}

TEST_F(TableBreaksOnAWindow, APinnedHeaderStaysOnTopWhileItsGroupScrollsUnderIt) {
  for (const bool pinned : {false, true}) {
    SCOPED_TRACE(pinned ? "pinned" : "not pinned");
    std::vector<std::wstring> rows;
    for (int i = 0; i < 12; ++i) rows.push_back(L"A\ta" + std::to_wstring(i));
    for (int i = 0; i < 12; ++i) rows.push_back(L"B\tb" + std::to_wstring(i));
    ASSERT_NE(OpenTable(rows, pinned, 120), nullptr);
    ox::test::Mouse mouse;
    // A notch of the wheel scrolls group A's header and first rows out of sight.
    WheelDownOver(mouse, 60);
    ox::test::Capture scrolled = Repainted();
    EXPECT_EQ(scrolled.Pixel(POINT{X(), H() / 2}) == kHeaderColour, pinned);
    if (pinned) EXPECT_EQ(scrolled.Pixel(POINT{X(), H() - 1}), kGridColour) << "the whole header";
    // Down to group B: its own header reaches the top and pushes group A's out.
    for (int i = 0; i < 3; ++i) {
      mouse.Wheel(-1);
      ox::test::PumpFor(std::chrono::milliseconds(120));
    }
    ox::test::Capture later = Repainted();
    if (pinned) EXPECT_EQ(later.Pixel(POINT{X(), H() / 2}), kHeaderColour) << "group B's header, pinned in turn";
    if (face) face->nLibere();
    face = nullptr;
    window->Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
  }
}

// Two pinned levels stack: the inner group's header is drawn under the outer one's while both groups scroll.
TEST_F(TableBreaksOnAWindow, TwoPinnedLevelsStackTheInnerHeaderUnderTheOuterOne) {
  constexpr COLORREF kInnerColour = RGB(150, 250, 150);
  Control design = OrdersTable(140);
  auto& part = design.Own<TablePart>();
  GridLines(part);
  for (const int32_t column : {0, 1}) {
    TableBreak level = Level(column, column == 0 ? kHeaderColour : kInnerColour);
    level.header.pinned = true;
    part.breaks.push_back(level);
  }
  OpenOrders(std::move(design), 280, 200);
  ASSERT_NE(face, nullptr);
  for (const wchar_t* name : {L"A\tp", L"A\tq", L"B\tp"})
    for (int i = 0; i < 10; ++i) EXPECT_GE(face->nAjouteLigneTexte(name, 0), 0);
  ox::test::Mouse mouse;
  WheelDownOver(mouse, 80);
  ox::test::Capture scrolled = Repainted();
  EXPECT_EQ(scrolled.Pixel(POINT{X(), H() / 2}), kHeaderColour) << "the outer header on top";
  EXPECT_EQ(scrolled.Pixel(POINT{X(), H() + H() / 2}), kInnerColour) << "the inner header under it";
  EXPECT_NE(scrolled.Pixel(POINT{X(), 2 * H() + RowPitch() / 2}), kInnerColour) << "then the rows";
}

TEST_F(WarmUp, AFirstDetailWindowInAGroup) {
  OpenWithDetails();
  ox::test::Mouse mouse;
  mouse.Click(ExpandButtonOfRow1());
  ox::test::PumpUntil([&] { return ShownDetail() != nullptr; });
}

// A pinned header stays over the rows that scroll under it, a detail window included: the window shows only below the
// header, which keeps its colour.
TEST_F(BreaksWithDetails, APinnedHeaderStaysOverADetailWindowScrolledUnderIt) {
  // The detail's top is a label filled with its own colour.
  constexpr COLORREF kDetailColour = RGB(40, 160, 40);
  TheHost().Register(InternalWindowOf(
      L"IW_RowDetail", 160, 200, {Label(L"Said").Caption(L"Details").At(0, 0, 160, 60).Background(kDetailColour)}));
  Control design = OrdersTable(160);
  auto& part = design.Own<TablePart>();
  part.detailWindow = L"IW_RowDetail";
  part.forcedPixelScrolling = 1;
  GridLines(part);
  TableBreak group = Level(0);
  group.header.pinned = true;
  part.breaks.push_back(group);
  ASSERT_NE(OpenOrders(std::move(design), 280, 220), nullptr);
  for (const wchar_t* row : {L"A\tone", L"A\ttwo", L"A\tthree", L"B\tfour"})
    ASSERT_GE(face->nAjouteLigneTexte(row, 1), 0);
  SetForegroundWindow(window->Hwnd());
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ox::test::Mouse mouse;
  mouse.Click(
      InTableToScreen(POINT{Screen::Scaled(5) + Screen::Scaled(8), H() + Screen::Scaled(3) + Screen::Scaled(8)}));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownDetail() != nullptr; })) << "row 0's detail opens";
  EXPECT_EQ(InTable(ShownDetail()).top, H() + RowPitch()) << "below the header and the row's cells";
  // The wheel over the header moves the rows by pixels until the detail's top has passed under the header.
  SetForegroundWindow(window->Hwnd());
  mouse.MoveTo(InTableToScreen(POINT{X(), H() / 2}));
  for (int turn = 0; turn < 8 && ShownDetail() && InTable(ShownDetail()).top >= H(); ++turn) {
    mouse.Wheel(-1);
    ox::test::PumpFor(std::chrono::milliseconds(150));
  }
  ASSERT_NE(ShownDetail(), nullptr);
  const RECT scrolled = InTable(ShownDetail());
  ASSERT_LT(scrolled.top, H()) << "the detail runs under the header";
  ASSERT_GT(scrolled.bottom, H() + Screen::Scaled(20));
  const ox::test::Capture capture = Repainted();
  EXPECT_EQ(capture.Pixel(POINT{X(), H() / 2}), kHeaderColour) << "the header over the detail window";
  EXPECT_EQ(capture.Pixel(POINT{Screen::Scaled(20), H() / 2}), kHeaderColour);
  EXPECT_EQ(capture.Pixel(POINT{X(), H() - 1}), kGridColour) << "the whole header";
  EXPECT_EQ(capture.Pixel(POINT{X(), H() + Screen::Scaled(4)}), kDetailColour) << "the detail window below it";
}

TEST_F(BreaksWithDetails, ACollapsedGroupTakesItsRowsDetailWindowAwayAndBringsItBack) {
  OpenWithDetails();
  ox::test::Mouse mouse;
  mouse.Click(ExpandButtonOfRow1());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ShownDetail() != nullptr; })) << "the detail window shows";
  const HWND detail = ShownDetail();
  const int below = static_cast<int>(InTable(detail).top);
  EXPECT_GE(below, H() + 2 * RowPitch()) << "below row 1";
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(InTableToScreen(Box(0)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !IsWindowVisible(detail); })) << "collapsed with its group";
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(InTableToScreen(Box(0)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(detail) != FALSE; })) << "back with it";
  EXPECT_EQ(static_cast<int>(InTable(detail).top), below);
}

}  // namespace
}  // namespace ox::authoring
