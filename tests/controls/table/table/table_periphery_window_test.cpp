// A table's row details and its pull-to-refresh on windows that the library opens by name, with the real mouse:
// the expand button opens a row's detail window below its cells after the row's expansion event, hovering opens
// it after the hover delay, and rows pulled down at their top show the pull window and raise its events in order,
// a bound table reading its records again after the refresh unless the refresh code answers False.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "data/data_engine.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

int Px(int length96) { return ox::test::Screen::Scaled(length96); }

// The children of a window that are visible.
std::vector<HWND> VisibleChildren(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) children.push_back(child);
  return children;
}

// A window's rectangle in its parent's client coordinates.
RECT InParent(HWND child) {
  RECT rc{};
  GetWindowRect(child, &rc);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

class TablePeriphery : public ColumnsOnAWindowBase {
 protected:
  static constexpr int kDetailHeight96 = 60;
  // Where the table keeps a detail window that has no room to show.
  static constexpr int kDetailOutOfView = -4000;
  static constexpr int32_t kExpansion = 32;
  static constexpr int32_t kByDirection = 1000;
  void TearDown() override {
    if (tableId) host::ClearEventCode(tableId);
    for (const wchar_t* name :
         {L"IW_RowDetail", L"FI_PULL_TO_REFRESH", L"FI_AjoutElemSuppl_OX", L"FI_EtatChargementTable"})
      host::UnregisterDescription(name);
    ColumnsOnAWindowBase::TearDown();
    ox::host::data::ResetDatabase();
  }
  // The table "Orders" of three rows, whose rows open the detail window "IW_RowDetail" (60 high at 96 dpi).
  bool OpenWithDetails(int32_t expandOnHover = 0, int32_t pans = 0, int32_t slide = -1, int32_t editMode = 0) {
    std::vector<Control> details;
    details.push_back(Label(L"Said").Caption(L"Details").At(8, 8, 120, 20));
    if (detailButton) details.push_back(Button(L"Act").Caption(L"Act").At(kButtonX96, 8, 60, 24));
    if (detailEdit) details.push_back(Edit(L"Note").At(kButtonX96, 8, 60, 24));
    TheHost().Register(InternalWindowOf(L"IW_RowDetail", 200, kDetailHeight96, std::move(details)));
    Control design = Table(L"Orders").At(10, 10, 300, 200);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 120).Column(L"Town", Edit(L"cellTown"), 120);
    part.detailWindow = L"IW_RowDetail";
    part.expandOnHover = expandOnHover;
    part.forcedPixelScrolling = pans;
    // The table's own setting for an expansion: the effect that slides the rows the way they move, or none.
    if (slide >= 0) part.style.element.animations.push_back({kExpansion, slide > 0 ? kByDirection : -1, slide});
    part.editMode = editMode;
    part.rowResizing = rowResizing;
    Stripe(part);
    if (!OpenOrders(std::move(design), 340, 260)) return false;
    tableId = Orders().Identifier();
    for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) face->nAjouteLigneTexte(row, 1);
    ox::test::PumpFor(milliseconds(50));
    return true;
  }
  // The table "Orders" of one column "Code", with the window `zone` that it shows (200 wide, `height96` high at 96
  // dpi, holding `label`) registered.
  static Control OneColumnShowing(const wchar_t* zone, int height96, Control label) {
    TheHost().Register(InternalWindowOf(zone, 200, height96, {std::move(label)}));
    Control design = Table(L"Orders").At(10, 10, 300, 200);
    design.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 120);
    return design;
  }
  // The table "Orders" of one column that scrolls by pixels and whose rows, pulled down at their top, show the pull
  // window "FI_PULL_TO_REFRESH" (a label "Pull").
  bool OpenWithPull() {
    Control design = OneColumnShowing(L"FI_PULL_TO_REFRESH", 0, Label(L"Pull").Caption(L"Release").At(4, 4, 120, 20));
    auto& part = design.Own<TablePart>();
    part.pullToRefresh = 1;
    part.forcedPixelScrolling = 1;
    Stripe(part);
    return OpenOrders(std::move(design), 340, 260) != nullptr;
  }
  // The table "Orders" of one column that asks for more rows up to 40, its zone window "FI_AjoutElemSuppl_OX" (a label
  // "Loading", 30 high at 96 dpi) registered.
  static Control ExtraRowsTable() {
    Control design =
        OneColumnShowing(L"FI_AjoutElemSuppl_OX", 30, Label(L"More").Caption(L"Loading").At(4, 4, 120, 20));
    auto& part = design.Own<TablePart>();
    part.extraOption = 1;
    part.extraValue = 40;
    return design;
  }
  // The screen point of a 0-based row's expand button.
  POINT ButtonOf(int row) const {
    POINT point{Px(5) + Px(16) / 2, row * RowPitch() + Px(3) + Px(16) / 2};
    ClientToScreen(hwnd, &point);
    return point;
  }
  POINT InRow(int row, int x96) const {
    POINT point{Px(x96), row * RowPitch() + RowPitch() / 2};
    ClientToScreen(hwnd, &point);
    return point;
  }
  // The internal window that the table hosts: its child other than the column's edit and the scroll bar.
  HWND HostedWindow() const {
    for (HWND child = GetWindow(hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t name[32] = {};
      GetClassNameW(child, name, 32);
      if (std::wstring(name) != L"Edit" && std::wstring(name) != L"OXSCROLLBAR") return child;
    }
    return nullptr;
  }
  // The real wheel turns down over the middle of the table, a notch at a time.
  void WheelDown(int turns) {
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT middle{client.right / 2, client.bottom / 2};
    ClientToScreen(hwnd, &middle);
    mouse.MoveTo(middle);
    for (int turn = 0; turn < turns; ++turn) {
      mouse.Wheel(-1);
      ox::test::PumpFor(milliseconds(30));
    }
  }
  // A property of a 0-based row as the program reads TABLE[row]; "?" without the row.
  std::wstring RowText(int32_t row, Property property) {
    CObjet* element = Common()->pclGetElementIndice(row + 1);
    const std::wstring text = element ? Get(reinterpret_cast<CChamp*>(element), property).text : L"?";
    Release(element);
    return text;
  }
  std::vector<int32_t> TableEvents() {
    std::vector<int32_t> events;
    for (const host::RaisedEvent& e : host::RaisedEvents())
      if (e.identifier == tableId && (e.event == 262 || e.event == 263 || e.event == 230)) events.push_back(e.event);
    return events;
  }

  // Row 2 clicked (the table takes the keyboard), then row 0's detail opened.
  bool OpenRowZero() {
    mouse.Click(InRow(2, 150));
    ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
    mouse.Click(ButtonOf(0));
    return ox::test::PumpUntil([&] { return HostedWindow() && IsWindowVisible(HostedWindow()); });
  }
  // A row's lower border at `from` (client y) dragged by `by` pixels with the real mouse, Escape pressed before the
  // release when asked; the detail window's rectangle afterwards.
  RECT DragRowBorder(int from, int by, bool escape) {
    POINT border{Px(150), from + 1};
    ClientToScreen(hwnd, &border);
    mouse.MoveTo(border);
    ox::test::PumpFor(milliseconds(60));
    mouse.Press(border);
    ox::test::PumpFor(milliseconds(60));
    for (int step = 1; step <= 4; ++step) {
      mouse.MoveTo(POINT{border.x, border.y + by * step / 4});
      ox::test::PumpFor(milliseconds(40));
    }
    if (escape) {
      keyboard.Press(VK_ESCAPE);
      ox::test::PumpFor(milliseconds(60));
    }
    mouse.Release(POINT{border.x, border.y + by});
    ox::test::PumpFor(milliseconds(100));
    return HostedWindow() ? InParent(HostedWindow()) : RECT{};
  }

  // The table deleted by the program, then let go by the test (its last holder, so that it dies with the windows it
  // hosted), then the wheel turned over its window where it was: the window walks its controls for an open combo.
  void DeleteOrdersThenWheel() {
    constexpr int32_t kDeleteControl = 236;
    const HWND page = window->Hwnd();
    host::Functions functions(TheHost().Library());
    auto* reference = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<void**>(face) + 1);
    const host::CallResult deleted =
        functions.Call(kDeleteControl, {host::Argument::Object(reference, arg::kControlReference)});
    ASSERT_FALSE(deleted.Failed()) << deleted.error.message;
    ox::test::PumpPending();
    for (CChamp* cell : cells) static_cast<IObjetRacine*>(static_cast<void*>(cell))->nLibereReference();
    cells.clear();
    std::exchange(face, nullptr)->nLibere();
    ox::test::PumpFor(milliseconds(50));
    RECT client{};
    GetClientRect(page, &client);
    POINT middle{client.right / 2, client.bottom / 2};
    ClientToScreen(page, &middle);
    SetForegroundWindow(page);
    mouse.MoveTo(middle);
    mouse.Wheel(-1);
    ox::test::PumpFor(milliseconds(50));
  }

  static constexpr int kButtonX96 = 130;
  bool detailButton = false;  // the detail window also holds the button "Act" at 130, 8, 60 x 24
  bool detailEdit = false;    // or the edit "Note" there
  int32_t rowResizing = 0;    // the user may resize the rows by their lower borders
  uint64_t tableId = 0;
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The first detail window of the process makes what the library keeps for every later one.
class WarmUp : public TablePeriphery {};
TEST_F(WarmUp, AFirstTableWithABarAcross) { OpenATableWithABarAcross(); }
TEST_F(WarmUp, ADetailWindowOpensOnce) {
  ASSERT_TRUE(OpenWithDetails());
  // So does the cursor of a column's border, over the rows.
  mouse.MoveTo(InRow(1, 119));
  ox::test::PumpFor(milliseconds(50));
  mouse.MoveTo(InRow(1, 150));
  ox::test::PumpFor(milliseconds(50));
  mouse.Click(ButtonOf(0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; }));
}
// So does the first row border dragged under an open detail, with its cursor.
TEST_F(WarmUp, ARowBorderDraggedUnderADetailOnce) {
  rowResizing = 1;
  ASSERT_TRUE(OpenWithDetails());
  ASSERT_TRUE(OpenRowZero());
  DragRowBorder(InParent(HostedWindow()).bottom, 10, true);
}
// So does the first table scrolled by the wheel.
TEST_F(WarmUp, ATableScrollsByTheWheelOnce) {
  ASSERT_TRUE(OpenWithDetails());
  for (int i = 0; i < 30; ++i) face->nAjouteLigneTexte(L"X\tY", 1);
  WheelDown(10);
}
// The system keeps the bitmaps and regions of the first horizontal scroll bar that it shows, and scrolls, for the
// whole process: a first table zoomed wider than itself, then back, is drawn before the tests count handles.
TEST_F(WarmUp, AFirstTableZoomedWiderThanItself) {
  ASSERT_TRUE(OpenWithDetails());
  mouse.Click(ButtonOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; }));
  for (const int32_t zoom : {150, 100, 150}) {
    Orders().Set(Property::kSelectedText, zoom);
    InvalidateRect(hwnd, nullptr, TRUE);
    ox::test::PumpFor(milliseconds(50));
  }
  SendMessageW(hwnd, WM_HSCROLL, SB_LINERIGHT, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(milliseconds(50));
  ox::test::Capture::Window(hwnd);
}

TEST_F(TablePeriphery, TheExpandButtonRaisesItsEventThenTheRowGrowsByItsDetailWindowAndCollapsesBack) {
  ASSERT_TRUE(OpenWithDetails());
  int childrenDuringEvent = -1;
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kRowExpanding),
                     [&] { childrenDuringEvent = static_cast<int>(VisibleChildren(hwnd).size()); });
  host::ClearRaisedEvents();
  const LRESULT selected = SendMessageW(hwnd, CB_GETCURSEL, 0, 0);
  // The button toggles at the release, and its press selects no row.
  mouse.Press(ButtonOf(1));
  ox::test::PumpFor(milliseconds(100));
  EXPECT_TRUE(VisibleChildren(hwnd).empty()) << "nothing opens at the press";
  EXPECT_TRUE(TableEvents().empty());
  mouse.Release(ButtonOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; })) << "the detail window shows";
  EXPECT_EQ(SendMessageW(hwnd, CB_GETCURSEL, 0, 0), selected);
  EXPECT_EQ(childrenDuringEvent, 0) << "the event runs before the row grows";
  const RECT detail = InParent(VisibleChildren(hwnd).front());
  EXPECT_EQ(detail.top, 2 * RowPitch()) << "below the row's own cells and its grid line";
  EXPECT_EQ(detail.left, 0) << "without indent nor row selector";
  EXPECT_EQ(detail.bottom - detail.top, Px(kDetailHeight96));
  EXPECT_EQ(TableEvents(), std::vector<int32_t>{262});

  host::ClearRaisedEvents();
  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(ButtonOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).empty(); })) << "the detail closes";
  EXPECT_EQ(TableEvents(), std::vector<int32_t>{263});
}

// The detail window's initialisation receives the table, as the VM's object of its full name, and the row counted
// from 1; the library holds no reference on the object once the detail is closed.
TEST_F(TablePeriphery, TheDetailWindowReceivesTheTableAndItsRowNumber) {
  ASSERT_TRUE(OpenWithDetails());
  mouse.Click(ButtonOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; }));
  const std::vector<std::wstring> received = host::LastEventArguments();
  ASSERT_EQ(received.size(), 2u);
  const std::wstring prefix = L"object ";
  ASSERT_EQ(received[0].substr(0, prefix.size()), prefix) << "the table's VM object: " << received[0];
  const std::wstring table = received[0].substr(prefix.size());
  EXPECT_TRUE(table.ends_with(L"Orders")) << table;
  EXPECT_EQ(received[1], L"3") << "the row counted from 1";

  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(ButtonOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).empty(); }));
  EXPECT_EQ(host::ControlObjectReferences(table), 0) << "every reference given back";
}

// The expand button is the tree tables' mark, drawn from the table's tree image at the table's DPI: a grey box
// with a plus while the detail is closed, a minus once it is open.
TEST_F(TablePeriphery, TheExpandButtonIsTheTreeImagesPlusThenItsMinus) {
  ASSERT_TRUE(OpenWithDetails());
  struct Sign {
    int grey = 0, dark = 0, rows = 0, columns = 0, greyLeft = 1 << 20, greyRight = -1;
  };
  auto SignOf = [&](int row) {
    const ox::test::Capture capture = ox::test::Capture::Window(hwnd);
    // Within the row's cells, above its grid line.
    const int left = Px(5), top = row * RowPitch() + Px(3), bottom = std::min(top + Px(16), (row + 1) * RowPitch() - 1);
    Sign sign;
    std::set<int> rows, columns;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < left + Px(16); ++x) {
        // Scaled to 144 dpi the picture's edges blend into the row's colour: greys and darks, not its exact ones.
        const int r = GetRValue(capture.Pixel(POINT{x, y}));
        if (r >= 100 && r <= 190)
          ++sign.grey, sign.greyLeft = std::min(sign.greyLeft, x), sign.greyRight = std::max(sign.greyRight, x);
        if (r < 110) ++sign.dark, rows.insert(y), columns.insert(x);
      }
    sign.rows = int(rows.size());
    sign.columns = int(columns.size());
    return sign;
  };
  const Sign plus = SignOf(1);
  EXPECT_GE(plus.grey, 3 * Px(8)) << "the box";
  EXPECT_LE(plus.greyRight - plus.greyLeft + 1, Px(10)) << "the mark's box, 9 pixels of the picture's 16";
  EXPECT_GE(plus.rows, 5) << "a plus has a bar down";
  EXPECT_GE(plus.columns, 5) << "and one across";
  mouse.Click(ButtonOf(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; }));
  ox::test::PumpFor(milliseconds(50));
  const Sign minus = SignOf(1);
  EXPECT_GE(minus.grey, 3 * Px(8));
  EXPECT_LE(minus.rows, 2) << "a minus has no bar down";
  EXPECT_GE(minus.columns, 5);
  ox::test::SaveWindowSheet(hwnd, L"table-detail-button");
}

// A double click on a row's cells opens its detail as its expand button does, and another closes it.
TEST_F(TablePeriphery, ADoubleClickOnARowsCellsOpensItsDetailAndAnotherClosesIt) {
  ASSERT_TRUE(OpenWithDetails());
  const POINT cell = InRow(1, 180);
  mouse.Click(cell);
  mouse.Click(cell);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; })) << "the detail window shows";
  EXPECT_EQ(InParent(VisibleChildren(hwnd).front()).top, 2 * RowPitch()) << "below the double-clicked row";
  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(cell);
  mouse.Click(cell);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).empty(); })) << "the detail closes";
}

// A cell edited in an expanded row: its editor keeps to the row's own cells, above the detail window, and in the
// first column leaves the expand button free.
TEST_F(TablePeriphery, TheEditorOfAnExpandedRowsCellKeepsToTheCellBesideTheButton) {
  ASSERT_TRUE(OpenWithDetails(0, 0, -1, 1));
  mouse.Click(ButtonOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return HostedWindow() && IsWindowVisible(HostedWindow()); }));
  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(InRow(0, 80));
  HWND editor = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    for (HWND child : VisibleChildren(hwnd)) {
      wchar_t name[32] = {};
      GetClassNameW(child, name, 32);
      const RECT r = InParent(child);
      if (std::wstring(name) == L"Edit" && r.left < Px(120)) editor = child;
    }
    return editor != nullptr;
  })) << "the first column's editor shows";
  const RECT r = InParent(editor);
  EXPECT_LE(r.bottom, RowPitch()) << "above the detail window";
  EXPECT_GE(r.left, Px(5) + Px(16) + Px(5)) << "beside the expand button and its margin";
}

// The first column's cells begin with the expand button: their text starts after it and its margin, where the
// cell's editor starts, and nothing of it lies under or around the button.
TEST_F(TablePeriphery, TheFirstColumnsTextStartsAfterTheExpandButton) {
  ASSERT_TRUE(OpenWithDetails());
  const ox::test::Capture shot = ox::test::Capture::Window(hwnd);
  const COLORREF ink = RGB(0, 0, 0);
  for (int row = 0; row < 3; ++row) {
    const LONG top = row * RowPitch() + 1;
    const LONG bottom = (row + 1) * RowPitch() - 2;
    EXPECT_EQ(shot.Count(RECT{0, top, Px(5), bottom}, ink, 100), 0) << "row " << row << ": nothing before the button";
    EXPECT_EQ(shot.Count(RECT{Px(5) + Px(16), top, Px(26), bottom}, ink, 100), 0)
        << "row " << row << ": the button's margin stays clear";
    EXPECT_GT(shot.Count(RECT{Px(26), top, Px(118), bottom}, ink, 100), 0) << "row " << row << ": its text after it";
  }
}

TEST_F(TablePeriphery, AnExpansionEventThatRefusesLeavesTheRowAsItWas) {
  ASSERT_TRUE(OpenWithDetails());
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kRowExpanding), [] { host::AnswerEvent(0); });
  mouse.Click(ButtonOf(0));
  ox::test::PumpFor(milliseconds(200));
  EXPECT_TRUE(VisibleChildren(hwnd).empty());
  // A click beside the button's reach is a row click.
  host::ClearEventCode(tableId);
  mouse.Click(InRow(0, 100));
  ox::test::PumpFor(milliseconds(200));
  EXPECT_TRUE(VisibleChildren(hwnd).empty()) << "only the button's zone expands";
}

// Collapsing the detail of a row at the end of a scrolled table scrolls the rows back down to the end: no blank band
// stays below the last row, and the scroll bar is where it was before the row expanded.
TEST_F(TablePeriphery, CollapsingADetailAtTheEndLeavesNoBlankBandBelowTheLastRow) {
  ASSERT_TRUE(OpenWithDetails());
  for (int i = 0; i < 9; ++i) face->nAjouteLigneTexte(L"X\tY", 1);
  WheelDown(12);
  RECT client{};
  GetClientRect(hwnd, &client);
  const auto position = [&] {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS | SIF_RANGE | SIF_PAGE;
    GetScrollInfo(hwnd, SB_VERT, &info);
    return info;
  };
  const SCROLLINFO atEnd = position();
  ASSERT_GT(atEnd.nPos, 0) << "the table scrolled";
  // At the end, the last of the twelve rows is the last whole row shown.
  const int whole = static_cast<int>(client.bottom / RowPitch());
  ASSERT_GT(whole, 2);
  mouse.Click(ButtonOf(whole - 1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return HostedWindow() && IsWindowVisible(HostedWindow()); }))
      << "the last row's detail opens";
  const RECT detail = InParent(HostedWindow());
  EXPECT_LE(detail.bottom, client.bottom) << "the expanded row is shown whole";
  EXPECT_GT(position().nPos, atEnd.nPos) << "the rows scrolled up to show the detail";
  POINT button{Px(5) + Px(16) / 2, detail.top - RowPitch() + Px(3) + Px(16) / 2};
  ClientToScreen(hwnd, &button);
  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(button);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !HostedWindow() || !IsWindowVisible(HostedWindow()); }))
      << "the detail closes";
  ox::test::PumpFor(milliseconds(100));
  const SCROLLINFO collapsed = position();
  EXPECT_EQ(collapsed.nPos, atEnd.nPos) << "the rows are back at the end";
  EXPECT_EQ(collapsed.nMax, atEnd.nMax);
}

// A row that expands and collapses with the rows below it sliding ends on the same look, its detail window at the
// same place, as one that does it at once.
TEST_F(TablePeriphery, AnExpansionThatSlidesEndsAsOneThatDoesNot) {
  struct Looks {
    ox::test::Capture before, expanded, collapsed;
    RECT detail{};
  };
  std::vector<Looks> looks;
  for (const int32_t slide : {0, 400}) {
    SCOPED_TRACE(slide ? "sliding" : "at once");
    ASSERT_TRUE(OpenWithDetails(0, 0, slide));
    Looks look;
    look.before = ox::test::Capture::Window(hwnd);
    mouse.Click(ButtonOf(0));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; }));
    ox::test::PumpFor(milliseconds(600));
    look.expanded = ox::test::Capture::Window(hwnd);
    EXPECT_TRUE(
        look.expanded.SameAs(RECT{0, 0, look.expanded.Width(), look.expanded.Height()}, Repainted(), POINT{0, 0}))
        << "the table's own look once expanded";
    look.detail = InParent(VisibleChildren(hwnd).front());
    ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
    mouse.Click(ButtonOf(0));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).empty(); }));
    ox::test::PumpFor(milliseconds(600));
    look.collapsed = ox::test::Capture::Window(hwnd);
    looks.push_back(std::move(look));
    host::ClearEventCode(tableId);
    if (face) face->nLibere();
    face = nullptr;
    window->Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
  }
  const auto same = [](const ox::test::Capture& a, const ox::test::Capture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           a.SameAs(RECT{0, 0, a.Width(), a.Height()}, b, POINT{0, 0});
  };
  ASSERT_EQ(looks.size(), 2u);
  EXPECT_TRUE(same(looks[0].expanded, looks[1].expanded)) << "the same look expanded";
  EXPECT_TRUE(EqualRect(&looks[0].detail, &looks[1].detail)) << "the detail window at the same place";
  EXPECT_TRUE(same(looks[1].collapsed, looks[1].before)) << "collapsed, the table as it was";
  EXPECT_TRUE(same(looks[0].collapsed, looks[1].collapsed));
}

// A table that pans its rows takes a press for the start of a pan: released where it was pressed, the press is a
// click on what lies there, the row that it selects or the detail's expand button; a pan selects nothing.
TEST_F(TablePeriphery, APanningTableTakesAPressReleasedInPlaceForAClick) {
  ASSERT_TRUE(OpenWithDetails(0, 1));
  for (int i = 0; i < 30; ++i) face->nAjouteLigneTexte(L"X\tY", 1);
  ox::test::PumpFor(milliseconds(50));
  // The column's editor may show over the current row: the detail is one window more.
  const size_t before = VisibleChildren(hwnd).size();
  mouse.Click(InRow(2, 150));
  ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == L"3"; });
  ASSERT_EQ(Orders().Text(Property::kValue), L"3");
  EXPECT_EQ(VisibleChildren(hwnd).size(), before);

  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(ButtonOf(1));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == before + 1; })) << "the detail opens";
  EXPECT_EQ(Orders().Text(Property::kValue), L"3") << "the button is no click on its row";

  // A drag of the rows pans them and selects nothing.
  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  const POINT from = InRow(6, 150);
  mouse.Press(from);
  for (int dy = 8; dy <= 48; dy += 8) {
    mouse.MoveTo(POINT{from.x, from.y - dy});
    ox::test::PumpFor(milliseconds(20));
  }
  mouse.Release(POINT{from.x, from.y - 48});
  ox::test::PumpFor(milliseconds(300));
  EXPECT_EQ(Orders().Text(Property::kValue), L"3");
}

// A press on a control inside a row's detail window is a press on that row: the row becomes current, and the
// control still takes its click.
TEST_F(TablePeriphery, AClickOnAControlInARowsDetailMakesThatRowCurrent) {
  detailButton = true;
  ASSERT_TRUE(OpenWithDetails());
  mouse.Click(InRow(0, 150));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == L"1"; }));
  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(ButtonOf(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return HostedWindow() && IsWindowVisible(HostedWindow()); }));
  ASSERT_EQ(Orders().Text(Property::kValue), L"1") << "the expand button is no click on its row";

  RECT detail{};
  GetWindowRect(HostedWindow(), &detail);
  host::ClearRaisedEvents();
  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(POINT{detail.left + Px(kButtonX96 + 30), detail.top + Px(8 + 12)});
  ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == L"3"; });
  EXPECT_EQ(Orders().Text(Property::kValue), L"3") << "the detail's row is current";
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const std::vector<host::RaisedEvent> raised = host::RaisedEvents();
    return std::any_of(raised.begin(), raised.end(), [&](const host::RaisedEvent& e) {
      return e.identifier != tableId && e.event == static_cast<int32_t>(Event::kClick);
    });
  })) << "the button's click";
}

// A row whose detail is open, dragged by its lower border (the detail's bottom): the detail takes the move and the
// row's cells keep their height, in both directions; Escape gives the detail its height at the press, and a row
// added below (which lays the details out again) keeps the dragged height.
TEST_F(TablePeriphery, ARowBorderDraggedUnderAnOpenDetailSizesTheDetailAndNotTheCells) {
  rowResizing = 1;
  ASSERT_TRUE(OpenWithDetails());
  ASSERT_TRUE(OpenRowZero());
  const RECT opened = InParent(HostedWindow());
  ASSERT_EQ(opened.bottom - opened.top, Px(kDetailHeight96));
  const RECT taller = DragRowBorder(opened.bottom, 24, false);
  EXPECT_EQ(taller.top, opened.top) << "the row's cells keep their height";
  EXPECT_EQ(taller.bottom - taller.top, Px(kDetailHeight96) + 24);
  ox::test::SaveWindowSheet(hwnd, L"table-row-detail-dragged-taller");
  const RECT shorter = DragRowBorder(taller.bottom, -40, false);
  EXPECT_EQ(shorter.top, opened.top);
  EXPECT_EQ(shorter.bottom - shorter.top, Px(kDetailHeight96) - 16);
  const RECT escaped = DragRowBorder(shorter.bottom, 30, true);
  EXPECT_EQ(escaped.top, opened.top);
  EXPECT_EQ(escaped.bottom - escaped.top, Px(kDetailHeight96) - 16) << "Escape gives back the height of the press";
  face->nAjouteLigneTexte(L"D4\tBern", 1);
  ox::test::PumpFor(milliseconds(100));
  const RECT kept = InParent(HostedWindow());
  EXPECT_EQ(kept.bottom - kept.top, Px(kDetailHeight96) - 16) << "laid out again, the detail keeps its height";
  POINT below{Px(150), kept.bottom + RowPitch() / 2};
  ClientToScreen(hwnd, &below);
  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(below);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Orders().Text(Property::kValue) == L"2"; }))
      << "the row after it starts at the detail's bottom";
}

// A program reads a row that may open a detail as collapsed until its detail opens by the real mouse, and reaches
// the open detail window as the row's member named after the window, the window's own controls through it (an edit
// there holds what the real keys typed); a row that refuses a detail answers as a plain row, and the member goes
// with the detail.
TEST_F(TablePeriphery, ARowsOpenDetailIsItsMemberAndTheRowReadsCollapsedWhileTheDetailIsClosed) {
  detailEdit = true;
  ASSERT_TRUE(OpenWithDetails());
  // A control's interface: its type table, then its common table.
  auto common = [](CObjet* control) {
    void* raw = reinterpret_cast<IObjetRacine*>(control)->pclGetInterface();
    return raw ? reinterpret_cast<IReferenceChamp*>(static_cast<char*>(raw) + sizeof(void*)) : nullptr;
  };
  auto letGo = [](IReferenceChamp* common) {
    if (common) reinterpret_cast<IInterfaceChampType*>(reinterpret_cast<char*>(common) - sizeof(void*))->nLibere();
  };
  auto collapsed = [&](int32_t row) { return RowText(row, Property::kBreakState); };
  host::HostValue none(std::wstring(L""));
  SetRow(2, Property::kRowDetailWindow, none);
  EXPECT_EQ(collapsed(0), L"1");
  EXPECT_EQ(collapsed(1), L"1");
  EXPECT_EQ(collapsed(2), L"0") << "a row without a detail is no group's and so not collapsed";
  CObjet* row1 = Common()->pclGetElementIndice(1);
  ASSERT_NE(row1, nullptr);
  EXPECT_EQ(Member(row1, L"IW_RowDetail"), nullptr) << "no detail before it opens";

  mouse.Click(ButtonOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return HostedWindow() && IsWindowVisible(HostedWindow()); }));
  EXPECT_EQ(collapsed(0), L"0");
  EXPECT_EQ(collapsed(1), L"1") << "the other rows stay collapsed";
  CObjet* detail = Member(row1, L"iw_rowdetail");
  ASSERT_NE(detail, nullptr) << "the name's case does not matter";
  IReferenceChamp* detailFace = common(detail);
  ASSERT_NE(detailFace, nullptr);
  EXPECT_EQ(reinterpret_cast<HWND>(detailFace->hGetHwnd()), HostedWindow());
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(detail), Property::kName).text, L"IW_RowDetail");
  CObjet* said = detailFace->pclChercheMembre(L"Said", 1);
  letGo(detailFace);
  ASSERT_NE(said, nullptr) << "the detail's own label";
  reinterpret_cast<IObjetRacine*>(said)->AjouteReference();
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(said), Property::kCaption).text, L"Details");
  Release(said);
  // What the user types in the detail's edit, the program reads through the row.
  RECT shown{};
  GetWindowRect(HostedWindow(), &shown);
  mouse.Click(POINT{shown.left + Px(kButtonX96 + 30), shown.top + Px(8 + 12)});
  ox::test::PumpFor(milliseconds(100));
  keyboard.Type(L"late");
  ox::test::PumpFor(milliseconds(100));
  IReferenceChamp* again = common(detail);
  CObjet* note = again ? again->pclChercheMembre(L"Note", 1) : nullptr;
  letGo(again);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(Get(reinterpret_cast<CChamp*>(note), Property::kValue).text, L"late");
  ox::test::SaveWindowSheet(hwnd, L"table-row-detail-typed-note");
  Release(detail);
  CObjet* row2 = Common()->pclGetElementIndice(2);
  ASSERT_NE(row2, nullptr);
  EXPECT_EQ(Member(row2, L"IW_RowDetail"), nullptr) << "another row's detail is closed";
  Release(row2);

  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(ButtonOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).empty(); }));
  EXPECT_EQ(collapsed(0), L"1");
  EXPECT_EQ(Member(row1, L"IW_RowDetail"), nullptr) << "the member goes with the detail";
  Release(row1);
}

// A height that a program gives a row whose detail is open goes to the detail: the row's cells keep theirs and the
// next row starts at the detail's new bottom; below its cells' height the detail closes up to nothing and the cells
// take the height, and a greater height opens the detail again. A detail opened anew has its window's own height.
TEST_F(TablePeriphery, AProgramsRowHeightSizesTheOpenDetailAndNotTheCells) {
  ASSERT_TRUE(OpenWithDetails());
  ASSERT_TRUE(OpenRowZero());
  auto height = [&](int32_t row) {
    const std::wstring text = RowText(row, Property::kHeight);
    return text.empty() || text == L"?" ? -1 : std::stoi(text);
  };
  const RECT opened = InParent(HostedWindow());
  ASSERT_EQ(opened.bottom - opened.top, Px(kDetailHeight96));
  // Heights in the window's pixels, as the program reads and writes them.
  const int32_t cells = Px(kRowHeight96);
  EXPECT_EQ(height(0), cells + Px(kDetailHeight96)) << "the row's height holds its detail's";

  SetRow(0, Property::kHeight, cells + Px(100));
  ox::test::PumpFor(milliseconds(100));
  const RECT taller = InParent(HostedWindow());
  EXPECT_EQ(taller.top, opened.top) << "the cells keep their height";
  EXPECT_EQ(taller.bottom - taller.top, Px(100));
  EXPECT_EQ(height(0), cells + Px(100));
  // The next row, its odd stripe, starts right below the detail.
  const ox::test::Capture capture = Repainted();
  EXPECT_EQ(capture.Pixel(POINT{Px(200), taller.bottom + RowPitch() / 2}), kOddRowColour);
  EXPECT_EQ(capture.Pixel(POINT{Px(200), opened.top - RowPitch() / 2}), kRowColour) << "the row's own cells";
  ox::test::SaveWindowSheet(hwnd, L"table-row-detail-program-height");
  face->nAjouteLigneTexte(L"D4\tBern", 1);
  ox::test::PumpFor(milliseconds(100));
  const RECT kept = InParent(HostedWindow());
  EXPECT_EQ(kept.bottom - kept.top, taller.bottom - taller.top) << "laid out again, the detail keeps the height";

  SetRow(0, Property::kHeight, Px(10));
  ox::test::PumpFor(milliseconds(100));
  EXPECT_EQ(height(0), Px(10)) << "the cells shrink once the detail has no height left";
  const RECT closed = InParent(HostedWindow());
  EXPECT_LE(closed.bottom - closed.top, 1);
  SetRow(0, Property::kHeight, Px(50));
  ox::test::PumpFor(milliseconds(100));
  const RECT reopened = InParent(HostedWindow());
  EXPECT_EQ(reopened.bottom - reopened.top, Px(50) - Px(10)) << "a detail closed up to nothing grows again";
  EXPECT_EQ(reopened.top, Px(10) + 1) << "below the cells' height and their grid line";
  SetRow(0, Property::kHeight, Px(10));
  ox::test::PumpFor(milliseconds(100));

  // The button of a row lower than itself, within the row.
  const POINT button = ox::test::OnScreen(hwnd, Px(5) + Px(8), Px(4));
  mouse.Click(button);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !HostedWindow() || !IsWindowVisible(HostedWindow()); }));
  EXPECT_EQ(height(0), Px(10)) << "collapsed, the row is its cells";
  ox::test::PumpFor(milliseconds(GetDoubleClickTime() + 50));
  mouse.Click(button);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return HostedWindow() && IsWindowVisible(HostedWindow()); }));
  const RECT again = InParent(HostedWindow());
  EXPECT_EQ(again.bottom - again.top, Px(kDetailHeight96)) << "a new detail takes its window's height";
}

// One drag of an open detail's border above the row's cells and back down to where it started: the detail closes
// up to nothing and the cells shrink, then the cells grow back to their height first and the detail takes the rest,
// ending as it began.
TEST_F(TablePeriphery, ARowBorderDraggedPastItsCellsAndBackEndsAsItBegan) {
  rowResizing = 1;
  ASSERT_TRUE(OpenWithDetails());
  ASSERT_TRUE(OpenRowZero());
  const RECT opened = InParent(HostedWindow());
  const POINT border = ox::test::OnScreen(hwnd, Px(150), opened.bottom + 1);
  mouse.MoveTo(border);
  ox::test::PumpFor(milliseconds(60));
  mouse.Press(border);
  ox::test::PumpFor(milliseconds(60));
  const int up = opened.bottom - opened.top + Px(8);
  for (int step = 1; step <= 4; ++step) {
    mouse.MoveTo(POINT{border.x, border.y - up * step / 4});
    ox::test::PumpFor(milliseconds(40));
  }
  EXPECT_EQ(InParent(HostedWindow()).top, kDetailOutOfView) << "the detail closed up to nothing, out of sight";
  EXPECT_EQ(RowText(0, Property::kHeight), std::to_wstring(Px(kRowHeight96) - Px(8))) << "and the cells shrank";
  for (int step = 3; step >= 0; --step) {
    mouse.MoveTo(POINT{border.x, border.y - up * step / 4});
    ox::test::PumpFor(milliseconds(40));
  }
  mouse.Release(border);
  ox::test::PumpFor(milliseconds(100));
  const RECT back = InParent(HostedWindow());
  EXPECT_EQ(back.top, opened.top) << "the cells have their height again";
  EXPECT_EQ(back.bottom, opened.bottom) << "and the detail its own";
}

// Each move over the hovered row starts the wait again: the row expands once the mouse rests on it.
TEST_F(TablePeriphery, HoveringWaitsAgainAfterEachMoveOverTheSameRow) {
  ASSERT_TRUE(OpenWithDetails(1));
  const UINT delay = std::min<UINT>(GetDoubleClickTime(), 1000);
  mouse.MoveTo(InRow(0, 150));
  ox::test::PumpFor(milliseconds(delay * 2 / 3));
  const Clock::time_point moved = Clock::now();
  mouse.MoveTo(InRow(0, 170));
  ox::test::PumpFor(milliseconds(delay * 2 / 3));
  EXPECT_TRUE(VisibleChildren(hwnd).empty()) << "the second move started the wait again";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; }, milliseconds(3000)));
  EXPECT_GE(std::chrono::duration_cast<milliseconds>(Clock::now() - moved).count(), delay * 9 / 10);
}

// The application's hover delay (here the system's double-click time) of 5,000 ms waits 1,000 ms at most.
TEST_F(TablePeriphery, HoveringARowExpandsItAfterTheCappedDelayNotBefore) {
  const UINT before = GetDoubleClickTime();
  SetDoubleClickTime(5000);
  ASSERT_TRUE(OpenWithDetails(1));
  mouse.MoveTo(InRow(0, 150));
  ox::test::PumpFor(milliseconds(30));
  const Clock::time_point start = Clock::now();
  mouse.MoveTo(InRow(0, 160));
  ox::test::PumpFor(milliseconds(600));
  EXPECT_TRUE(VisibleChildren(hwnd).empty()) << "not before the delay";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; }, milliseconds(3000)));
  const auto waited = std::chrono::duration_cast<milliseconds>(Clock::now() - start).count();
  EXPECT_GE(waited, 900);
  EXPECT_LT(waited, 4000) << "capped well below the 5,000 ms";
  SetDoubleClickTime(before);
}

// A table deleted by the program with a row's detail open, or with its pull window, takes the controls of the
// windows it hosts out of its window's list: the window, which walks that list, never meets them once they are gone.
TEST_F(TablePeriphery, ADeletedTableWithAnOpenDetailLeavesItsWindowNoControlOfTheDetail) {
  ASSERT_TRUE(OpenWithDetails());
  ASSERT_TRUE(OpenRowZero());
  DeleteOrdersThenWheel();
  EXPECT_TRUE(window->IsOpen());
}

TEST_F(TablePeriphery, ADeletedTableWithItsPullWindowLeavesItsWindowNoControlOfThePullWindow) {
  ASSERT_TRUE(OpenWithPull());
  ASSERT_NE(HostedWindow(), nullptr);
  DeleteOrdersThenWheel();
  EXPECT_TRUE(window->IsOpen());
}

TEST_F(TablePeriphery, APullAtTheTopShowsThePullZoneAndRaisesItsEventsInOrder) {
  ASSERT_TRUE(OpenWithPull());
  tableId = Orders().Identifier();
  for (const wchar_t* row : {L"A1", L"B2", L"C3"}) face->nAjouteLigneTexte(row, 1);
  int refreshes = 0;
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kTableRefresh), [&] { ++refreshes; });
  host::ClearRaisedEvents();
  // The pull window waits above the rows, beside the column's edit.
  const HWND pull = HostedWindow();
  ASSERT_NE(pull, nullptr);
  EXPECT_LE(InParent(pull).bottom, 0) << "out of sight until a pull";

  const POINT from = InRow(0, 60);
  mouse.Press(from);
  for (int dy = 8; dy <= 40; dy += 8) {
    mouse.MoveTo(POINT{from.x, from.y + dy});
    ox::test::PumpFor(milliseconds(20));
  }
  const RECT half = InParent(pull);
  EXPECT_TRUE(IsWindowVisible(pull));
  EXPECT_EQ(half.bottom, 40) << "its bottom follows the first row's top";
  EXPECT_EQ(half.bottom - half.top, Px(69)) << "69 pixels at 96 dpi when its window asks for no height";
  for (int dy = 48; dy <= 160; dy += 16) {
    mouse.MoveTo(POINT{from.x, from.y + dy});
    ox::test::PumpFor(milliseconds(20));
  }
  EXPECT_EQ(InParent(pull).top, 0) << "pulled past its height the zone shows whole";
  mouse.Release(POINT{from.x, from.y + 160});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return refreshes == 1; }));
  std::vector<int32_t> pullEvents;
  for (const host::RaisedEvent& e : host::RaisedEvents())
    if (e.event >= 230 && e.event <= 233) pullEvents.push_back(e.event);
  EXPECT_EQ(pullEvents, (std::vector<int32_t>{231, 232, 233, 230}));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return InParent(pull).bottom <= 0; })) << "the zone closes after the refresh";
}

// A pull at the top of a bound table runs its refresh code, then reads the records again, unless that code answers
// False: a record added meanwhile shows only after a refresh that lets the table read.
TEST_F(TablePeriphery, ABoundTablesPullReadsItsRecordsAgainUnlessTheRefreshCodeAnswersFalse) {
  namespace data = ox::host::data;
  data::ResetDatabase();
  ASSERT_TRUE(data::CreateDataFile(L"POSTS", {{.name = L"TITLE", .key = QfKey::kUnique}}));
  for (const wchar_t* title : {L"A1", L"B2", L"C3"}) ASSERT_TRUE(data::AddRecord(L"POSTS", {title}));
  TheHost().Register(
      InternalWindowOf(L"FI_PULL_TO_REFRESH", 200, 0, {Label(L"Pull").Caption(L"Release").At(4, 4, 120, 20)}));
  Control design = Table(L"Orders").At(10, 10, 300, 200);
  auto& part = design.Own<TablePart>();
  part.Content(ListContent::kBound);
  part.source = L"POSTS";
  part.Column(L"Title", Edit(L"cellTitle"), 120);
  part.columns[0].link = L"TITLE";
  part.pullToRefresh = 1;
  part.forcedPixelScrolling = 1;
  ASSERT_NE(OpenOrders(std::move(design), 340, 260), nullptr);
  tableId = Orders().Identifier();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 3; }));
  ASSERT_TRUE(data::AddRecord(L"POSTS", {L"D4"}));
  int refreshes = 0;
  const auto pull = [&] {
    const POINT from = InRow(0, 60);
    mouse.Press(from);
    for (int dy = 8; dy <= 160; dy += 8) {
      mouse.MoveTo(POINT{from.x, from.y + dy});
      ox::test::PumpFor(milliseconds(20));
    }
    mouse.Release(POINT{from.x, from.y + 160});
    return ox::test::PumpUntil([&] { return refreshes > 0; });
  };
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kTableRefresh), [&] {
    ++refreshes;
    host::AnswerEvent(0);
  });
  ASSERT_TRUE(pull());
  ox::test::PumpFor(milliseconds(300));
  EXPECT_EQ(face->nGetNbLignes(), 3) << "the refresh code answered False";
  refreshes = 0;
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kTableRefresh), [&] { ++refreshes; });
  ASSERT_TRUE(pull());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return face->nGetNbLignes() == 4; })) << face->nGetNbLignes();
}

// The zone of extra rows: scrolled to the end of its rows, the table shows its zone window at its bottom and raises
// event 241; the zone stays up half a second in all however fast the code adds its rows; at the row limit no request
// is made.
TEST_F(TablePeriphery, ScrollingToTheEndAsksForMoreRowsWithTheZoneShownHalfASecond) {
  Control design = ExtraRowsTable();
  ASSERT_NE(OpenOrders(std::move(design), 340, 260), nullptr);
  tableId = Orders().Identifier();
  for (int i = 0; i < 30; ++i) face->nAjouteLigneTexte(std::to_wstring(i).c_str(), 1);
  const HWND zone = HostedWindow();
  ASSERT_NE(zone, nullptr);
  EXPECT_FALSE(IsWindowVisible(zone)) << "hidden until a request";
  int requests = 0;
  bool shownDuringRequest = false;
  Clock::time_point asked{};
  host::SetEventCode(tableId, static_cast<int32_t>(Event::kExtraRowsWanted), [&] {
    ++requests;
    asked = Clock::now();
    shownDuringRequest = IsWindowVisible(zone) && InParent(zone).bottom == InParent(zone).top + Px(30);
    for (int i = 30; i < 40; ++i) face->nAjouteLigneTexte(std::to_wstring(i).c_str(), 1);
  });
  SetFocus(hwnd);
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT middle{client.right / 2, client.bottom / 2};
  ClientToScreen(hwnd, &middle);
  mouse.MoveTo(middle);
  for (int turn = 0; turn < 20 && requests == 0; ++turn) {
    mouse.Wheel(-1);
    ox::test::PumpFor(milliseconds(30));
  }
  ASSERT_TRUE(ox::test::PumpUntil([&] { return requests == 1; })) << "the end of the rows asks for more";
  EXPECT_TRUE(shownDuringRequest);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !IsWindowVisible(zone); }));
  EXPECT_GE(std::chrono::duration_cast<milliseconds>(Clock::now() - asked).count(), 400) << "shown half a second";
  // Forty rows reach the limit: the end again asks nothing.
  for (int turn = 0; turn < 20; ++turn) {
    mouse.Wheel(-1);
    ox::test::PumpFor(milliseconds(30));
  }
  EXPECT_EQ(requests, 1);
}

// A table that grows below its rows while its window opens asks for no more rows: the window's own initialisation
// code has not run yet. Grown the same way once the window is open, it asks.
TEST_F(TablePeriphery, AGrowthBelowItsRowsAsksForMoreOnlyOnceTheWindowIsOpen) {
  Control design = ExtraRowsTable();
  int requests = 0;
  host::SetEventCode(design.Identifier(), static_cast<int32_t>(Event::kExtraRowsWanted), [&] { ++requests; });
  // Full, then grown past its rows.
  const auto Grow = [](IInterfaceChampTable& table) {
    table.SetTaille(Px(300), Px(60));
    ox::test::PumpFor(milliseconds(50));
    table.SetTaille(Px(300), Px(400));
    ox::test::PumpFor(milliseconds(50));
  };
  int grownWhileOpening = 0;
  Window tables = Window(L"Tables").Size(340, 460).Add(std::move(design));
  tables.On(Event::kInitialise, [&] {
    auto* root = static_cast<IObjetRacine*>(TheHost().FindControlObject(L"Tables", L"Orders"));
    void* raw = root ? root->pclGetInterface() : nullptr;
    auto* table = raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
    if (!table) return;
    for (int i = 0; i < 10; ++i) table->nAjouteLigneTexte(std::to_wstring(i).c_str(), 0);
    Grow(*table);
    ++grownWhileOpening;
    table->nLibere();
  });
  ASSERT_NE(FindOrders(Open(tables)), nullptr);
  ox::test::PumpFor(milliseconds(100));
  ASSERT_EQ(grownWhileOpening, 1);
  EXPECT_EQ(requests, 0) << "not while the window opens";
  Grow(*face);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return requests == 1; })) << "once it is open";
  host::ClearAllEventCode();
}

// The zone's controls are the window's own, as the table's are: a search of the window's texts finds the zone's
// label, and a control of the window with the same name stays the one that its name gives.
TEST_F(TablePeriphery, TheExtraRowsZonesControlsBelongToTheTablesWindow) {
  Control design =
      OneColumnShowing(L"FI_AjoutElemSuppl_OX", 30, Label(L"More").Caption(L"Fetching further rows").At(4, 4, 160, 20));
  design.At(10, 10, 300, 160);
  design.Own<TablePart>().extraOption = 1;
  ASSERT_NE(FindOrders(Open(Window(L"Tables")
                                .Size(340, 240)
                                .Add(std::move(design))
                                .Add(Label(L"More").Caption(L"Window label").At(10, 180, 160, 20)))),
            nullptr);
  ASSERT_NE(HostedWindow(), nullptr);
  host::Functions functions(TheHost().Library());
  ASSERT_TRUE(functions.Ready());
  constexpr int32_t kSearch = 560;
  const auto Found = [&](const wchar_t* text) {
    return functions
        .Call(kSearch,
              {host::Argument::Object(window->Self().Object(), arg::kObjectDesignation), host::Argument::Text(text)})
        .integer;
  };
  EXPECT_EQ(Found(L"Fetching"), 1) << "the zone's label is among the window's texts";
  EXPECT_EQ(Found(L"Window"), 1);
  EXPECT_EQ((*window)[L"More"].Text(Property::kCaption), L"Window label");
}

// The loading window covers an empty table that loads nothing, and closes once the table has a row.
TEST_F(TablePeriphery, AnEmptyTableShowsItsLoadingWindowUntilARowArrives) {
  Control design =
      OneColumnShowing(L"FI_EtatChargementTable", 100, Label(L"Empty").Caption(L"Nothing yet").At(4, 4, 120, 20));
  design.Own<TablePart>().loadingOption = 1;
  ASSERT_NE(OpenOrders(std::move(design), 340, 260), nullptr);
  const std::vector<HWND> shown = VisibleChildren(hwnd);
  ASSERT_EQ(shown.size(), 1u) << "the loading window";
  RECT client{};
  GetClientRect(hwnd, &client);
  const RECT cover = InParent(shown.front());
  EXPECT_EQ(cover.right - cover.left, client.right);
  EXPECT_EQ(cover.bottom - cover.top, client.bottom) << "over the whole client area";
  face->nAjouteLigneTexte(L"A1", 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).empty(); })) << "a row closes it";
}

// The first column border right of x0 on the first row: a column of pixels, as high as the row, none of them white.
int BorderAfter(HWND table, int x0) {
  const ox::test::Capture capture = ox::test::Capture::Window(table);
  const int h = Px(12);
  for (int x = x0; x < capture.Width(); ++x) {
    bool line = true;
    for (int y = 2; y < h && line; ++y) line = capture.Pixel(POINT{x, y}) != RGB(255, 255, 255);
    if (line) return x;
  }
  return -1;
}

// Ctrl+wheel at x = 200 from 100 to 115 percent keeps the content under the pointer: the columns scroll by 30.
TEST_F(TablePeriphery, CtrlWheelZoomKeepsTheContentUnderThePointer) {
  Control design = Table(L"Orders").At(10, 10, 300, 200);
  auto& part = design.Own<TablePart>();
  part.Column(L"A", Edit(L"cellA"), 200).Column(L"B", Edit(L"cellB"), 200).Column(L"C", Edit(L"cellC"), 200);
  ASSERT_NE(OpenOrders(std::move(design), 340, 260), nullptr);
  face->nAjouteLigneTexte(L"1\t2\t3", 1);
  SetFocus(hwnd);
  ox::test::PumpFor(milliseconds(50));
  const int before = BorderAfter(hwnd, 100);
  ASSERT_GT(before, 100) << "the border between A and B";
  POINT point{200, 20};
  ClientToScreen(hwnd, &point);
  mouse.MoveTo(point);
  keyboard.Down(VK_CONTROL);
  // Under Wine a wheel sent with SendInput loses the keys held: the turn is posted with them.
  PostMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), MAKELPARAM(point.x, point.y));
  ox::test::PumpFor(milliseconds(50));
  keyboard.Up(VK_CONTROL);
  EXPECT_EQ(Orders().Text(Property::kSelectedText), L"115") << "a list's zoom is its property 160";
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(milliseconds(50));
  // The border moved out by the zoom and back by the scroll of 30.
  EXPECT_NEAR(BorderAfter(hwnd, 100), MulDiv(before + 1, 115, 100) - 1 - 30, 2);
}

// A zoom of the table zooms the detail window of an expanded row, which stays below the row's cells.
TEST_F(TablePeriphery, AZoomedTableZoomsTheDetailWindowOfAnExpandedRow) {
  ASSERT_TRUE(OpenWithDetails());
  mouse.Click(ButtonOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; }));
  const HWND detail = VisibleChildren(hwnd).front();
  for (const int32_t zoom : {150, 100}) {
    Orders().Set(Property::kSelectedText, zoom);
    ox::test::PumpFor(milliseconds(50));
    const RECT rc = InParent(detail);
    EXPECT_NEAR(rc.bottom - rc.top, MulDiv(Px(kDetailHeight96), zoom, 100), 1) << zoom;
    EXPECT_TRUE(IsWindowVisible(detail)) << zoom;
  }
  EXPECT_EQ(InParent(detail).top, RowPitch()) << "back at 100, below the row as at first";
}

// A zoom of the whole window reaches the controls of an open detail once: the window zooms them as its own, the
// table its detail window.
TEST_F(TablePeriphery, AZoomedWindowZoomsTheControlsOfAnOpenDetailOnce) {
  detailButton = true;
  ASSERT_TRUE(OpenWithDetails());
  mouse.Click(ButtonOf(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisibleChildren(hwnd).size() == 1; }));
  // The detail's button "Act": the native child of the detail window that is no label.
  HWND act = nullptr;
  for (HWND child = GetWindow(VisibleChildren(hwnd).front(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (InParent(child).left > Px(100)) act = child;
  ASSERT_NE(act, nullptr);
  const int before = InParent(act).right - InParent(act).left;
  EXPECT_EQ(before, Px(60));
  window->Self().Set(Property::kZoom, 200);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return InParent(act).right - InParent(act).left != before; }));
  ox::test::PumpFor(milliseconds(100));
  EXPECT_NEAR(InParent(act).right - InParent(act).left, 2 * Px(60), 2) << "twice as wide, not four times";
  EXPECT_NEAR(InParent(act).left, 2 * Px(kButtonX96), 2);
  // Back to 100 %, then the table's own zoom: the table zooms them, the window does not.
  window->Self().Set(Property::kZoom, 100);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return InParent(act).right - InParent(act).left <= Px(60) + 2; }));
  Orders().Set(Property::kSelectedText, 150);
  ox::test::PumpFor(milliseconds(100));
  EXPECT_NEAR(InParent(act).right - InParent(act).left, Px(60) * 3 / 2, 2) << "the table's zoom";
}

// The last row, cut by the table's bottom edge, comes into view whole when it expands, and its detail shows under it
// rather than out of sight.
TEST_F(TablePeriphery, ExpandingTheLastRowCutByTheBottomEdgeBringsItAndItsDetailIntoView) {
  ASSERT_TRUE(OpenWithDetails());
  RECT client{};
  GetClientRect(hwnd, &client);
  // The table's height leaves the cut row a few pixels short of whole, its button in view.
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  const int shortBy = Px(3);
  const int grow = ((RowPitch() - shortBy - client.bottom % RowPitch()) % RowPitch() + RowPitch()) % RowPitch();
  Orders().Set(Property::kHeight, static_cast<int32_t>(outer.bottom - outer.top + grow));
  ox::test::PumpFor(milliseconds(50));
  GetClientRect(hwnd, &client);
  const int whole = client.bottom / RowPitch();
  ASSERT_EQ(client.bottom % RowPitch(), RowPitch() - shortBy) << "the last row is cut";
  // As many rows as the view holds whole, and one more that the edge cuts.
  for (int i = 3; i <= whole; ++i) face->nAjouteLigneTexte(L"D4\tLima", 1);
  ox::test::PumpFor(milliseconds(50));
  const int last = whole;
  ASSERT_LT(last * RowPitch() + Px(3) + Px(16) / 2, client.bottom) << "the cut row's button is in view";
  // The rows that overflow the view give the table a scroll bar of its own, a child window beside the detail.
  const std::vector<HWND> before = VisibleChildren(hwnd);
  mouse.Click(ButtonOf(last));
  HWND shown = nullptr;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    for (HWND child : VisibleChildren(hwnd))
      if (std::find(before.begin(), before.end(), child) == before.end()) shown = child;
    return shown != nullptr;
  })) << "the detail window shows";
  ox::test::PumpFor(milliseconds(50));
  GetClientRect(hwnd, &client);
  const RECT detail = InParent(shown);
  EXPECT_EQ(detail.bottom - detail.top, Px(kDetailHeight96));
  EXPECT_GE(detail.top, RowPitch()) << "under the row's own cells, in view";
  EXPECT_LE(detail.bottom, client.bottom) << "the row and its detail are whole at the bottom";
  EXPECT_GT(detail.bottom, client.bottom - RowPitch()) << "the table ends on the expanded row";
}

// Ctrl+wheel at the ends of the zoom: the step stops at 400 and at 10 percent, and a turn beyond them does nothing.
TEST_F(TablePeriphery, CtrlWheelZoomStopsAtItsEnds) {
  Control design = Table(L"Orders").At(10, 10, 300, 200);
  design.Own<TablePart>().Column(L"A", Edit(L"cellA"), 100).Column(L"B", Edit(L"cellB"), 100);
  ASSERT_NE(OpenOrders(std::move(design), 340, 260), nullptr);
  face->nAjouteLigneTexte(L"1\t2", 1);
  SetFocus(hwnd);
  ox::test::PumpFor(milliseconds(50));
  POINT point{50, 20};
  ClientToScreen(hwnd, &point);
  mouse.MoveTo(point);
  const auto turn = [&](int notches, bool focused) {
    SetFocus(focused ? hwnd : nullptr);
    keyboard.Down(VK_CONTROL);
    PostMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, notches * WHEEL_DELTA), MAKELPARAM(point.x, point.y));
    ox::test::PumpFor(milliseconds(50));
    keyboard.Up(VK_CONTROL);
    return Orders().Text(Property::kSelectedText);
  };
  // A turn of several notches in one message is one step; the table under the pointer zooms without the focus.
  struct Case {
    int32_t from;
    int notches;
    bool focused;
    const wchar_t* after;
  };
  for (const Case& c :
       {Case{395, 1, true, L"400"}, Case{400, 1, true, L"400"}, Case{20, -1, true, L"10"}, Case{10, -1, true, L"10"},
        Case{100, 2, true, L"115"}, Case{100, -3, true, L"85"}, Case{100, 1, false, L"115"}}) {
    Orders().Set(Property::kSelectedText, c.from);
    ASSERT_EQ(Orders().Text(Property::kSelectedText), std::to_wstring(c.from));
    EXPECT_EQ(turn(c.notches, c.focused), c.after) << c.from << " by " << c.notches << (c.focused ? "" : " unfocused");
  }
}

}  // namespace
}  // namespace ox::authoring
