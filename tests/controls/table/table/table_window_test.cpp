// Tables on a window that the library opens by name from authored description bytes, through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

class TableOnAWindow : public AuthoredWindowTest {};

constexpr COLORREF kRowColour = RGB(250, 250, 250);
constexpr COLORREF kOddRowColour = RGB(200, 230, 250);
constexpr COLORREF kGridColour = RGB(200, 0, 0);
constexpr COLORREF kSelectedColour = RGB(40, 80, 200);

// A table of two edit columns at 16, 16, 200 x 120, then a label below it.
Window Design(const Control& table) {
  return Window(L"Tables").Size(260, 220).Add(table).Add(Label(L"After").Caption(L"After").At(16, 150, 120, 24));
}

Control TwoColumns() {
  Control design = Table(L"Orders").At(16, 16, 200, 120);
  design.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"));
  return design;
}

// The system keeps the bitmaps and regions of the first native scroll bars and frames that it draws for the whole
// process: a first window is opened before the tests count handles.
class WarmUp : public TableOnAWindow {};
TEST_F(WarmUp, AFirstTableOnAWindow) {
  OpenWindow& window = Open(Design(TwoColumns()));
  HWND table = window[L"Orders"].Hwnd();
  ox::test::PumpUntil([&] { return table && IsWindowVisible(table); });
  ox::test::Capture::Window(table);
}

TEST_F(TableOnAWindow, ADescribedTableOpensWithItsWindowAndTheControlAfterItToo) {
  OpenWindow& window = Open(Design(TwoColumns()));
  ControlHandle table = window[L"Orders"];
  ASSERT_TRUE(table.Exists());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return table.Hwnd() && IsWindowVisible(table.Hwnd()); }));
  const RECT rect = table.ScreenRect();
  EXPECT_EQ(rect.right - rect.left, ox::test::Screen::Scaled(200));
  EXPECT_EQ(rect.bottom - rect.top, ox::test::Screen::Scaled(120));
  ControlHandle after = window[L"After"];
  ASSERT_TRUE(after.Exists());
  EXPECT_EQ(after.Text(Property::kCaption), L"After");
}

TEST_F(TableOnAWindow, ALaterRecordWithUnknownBytesInTheTablesBlockStillOpensTheNextControl) {
  Control design = TwoColumns();
  auto& part = design.Own<TablePart>();
  part.tableVersion = 700;
  part.laterTableFields.assign(12, 0xEE);
  OpenWindow& window = Open(Design(design));
  EXPECT_TRUE(window[L"Orders"].Exists());
  ControlHandle after = window[L"After"];
  ASSERT_TRUE(after.Exists());
  EXPECT_EQ(after.Text(Property::kCaption), L"After");
}

IInterfaceChampTable* Face(ControlHandle table);

// A table part whose bytes are changed once written: `patch` has the control's own record and the offset of the
// table's fields, after the list box's part.
struct PatchedTablePart : TablePart {
  std::function<void(std::vector<uint8_t>&, size_t)> patch;
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<PatchedTablePart>(*this); }
  void WriteOwn(RecordWriter& out) const override {
    RecordWriter list;
    ListPart::WriteOwn(list);
    RecordWriter whole;
    TablePart::WriteOwn(whole);
    std::vector<uint8_t> bytes = whole.Take();
    if (patch) patch(bytes, list.Size());
    out.Raw(bytes.data(), bytes.size());
  }
};

Control Patched(std::function<void(TablePart&)> set, std::function<void(std::vector<uint8_t>&, size_t)> patch = {}) {
  auto part = std::make_unique<PatchedTablePart>();
  part->Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"));
  set(*part);
  part->patch = std::move(patch);
  return Control(ControlType::kTable, L"Orders", std::move(part)).At(16, 16, 200, 120);
}

// Hand-made records through the library's window loader: old selection codes and unknown bytes of a later version
// load; a version out of range (10014 below, 10084 above) or a count or size beyond the record (10011) drops the
// table alone, and the label after it loads all the same.
TEST_F(TableOnAWindow, HandMadeRecordsLoadOrDropTheTableAloneAsTheirVersionsAndSizesSay) {
  const auto setWord = [](size_t at, uint32_t value) {
    return [at, value](std::vector<uint8_t>& bytes, size_t own) { memcpy(bytes.data() + own + at, &value, 4); };
  };
  constexpr size_t kColumnCount = 16 * 4;  // after the version and the fifteen words up to the reserved one
  constexpr int32_t kDropped = 0;
  struct Case {
    const wchar_t* name;
    std::function<void(TablePart&)> set;
    std::function<void(std::vector<uint8_t>&, size_t)> patch;
    int32_t mode;  // the selection mode read, or kDropped
  };
  const Case cases[] = {
      {L"Rec611a", [](TablePart& p) { p.tableVersion = 611, p.selectionMode = 1; }, {}, 3},
      {L"Rec611b", [](TablePart& p) { p.tableVersion = 611, p.selectionMode = 0; }, {}, 5},
      {L"Rec643", [](TablePart& p) { p.laterTableFields.assign(12, 0xEE), p.selectionMode = 3; }, {}, 3},
      {L"Rec604", [](TablePart& p) { p.tableVersion = 604; }, {}, kDropped},
      {L"Rec713", [](TablePart& p) { p.tableVersion = 713; }, {}, kDropped},
      {L"RecCount", [](TablePart&) {}, setWord(kColumnCount, 0x10000000), kDropped},
      {L"RecBlock", [](TablePart& p) { p.columns.clear(); }, setWord(kColumnCount + 4, 0x7FFFFFF0), kDropped},
  };
  for (const Case& c : cases) {
    OpenWindow& window = Open(Window(c.name)
                                  .Size(260, 220)
                                  .Add(Patched(c.set, c.patch))
                                  .Add(Label(L"After").Caption(L"After").At(16, 150, 120, 24)));
    ASSERT_TRUE(window.IsOpen()) << c.name;
    ControlHandle table = window[L"Orders"];
    EXPECT_EQ(table.Exists(), c.mode != kDropped) << c.name;
    if (table.Exists()) {
      IInterfaceChampTable* face = Face(table);
      ASSERT_NE(face, nullptr) << c.name;
      EXPECT_EQ(face->nGetModeSelection(), c.mode) << c.name;
      EXPECT_EQ(face->nGetNbColonnes(), 2) << c.name;
      face->nLibere();
    }
    ControlHandle after = window[L"After"];
    ASSERT_TRUE(after.Exists()) << c.name;
    EXPECT_EQ(after.Text(Property::kCaption), L"After") << c.name;
    // One window at a time: the system keeps the device contexts of a few windows more for the whole process.
    window.Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); })) << c.name;
  }
}

// A table whose row style and odd-row style have backgrounds of their own, and a dotted grid of rows only.
Control Striped() {
  Control design = TwoColumns();
  auto& part = design.Own<TablePart>();
  part.tableStyle.header.background = kRowColour;
  part.tableStyle.header2.background = kOddRowColour;
  part.tableStyle.layout[0] = 1;  // the rows' separators
  part.tableStyle.layout[1] = 1;  // dotted
  part.tableStyle.layout[2] = 0;  // no separators between the cells
  part.tableStyle.colour1 = kGridColour;
  return design;
}

TEST_F(TableOnAWindow, AnEmptyTableShowsStripedBlankRowsWithTheirDottedSeparators) {
  OpenWindow& window = Open(Design(Striped()));
  HWND table = window[L"Orders"].Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return table && IsWindowVisible(table); }));
  // A row's own 18 pixels and the pixel of its separator below them.
  const int h = ox::test::Screen::Scaled(18) + 1;
  ox::test::Capture capture = ox::test::Capture::Window(table);
  ASSERT_GT(capture.Height(), 4 * h);
  const int x = capture.Width() / 2;
  for (int r = 0; r < 4; ++r) {
    const COLORREF stripe = r % 2 == 0 ? kRowColour : kOddRowColour;
    EXPECT_EQ(capture.Pixel(POINT{x, r * h + h / 2}), stripe) << "blank row " << r;
    EXPECT_EQ(capture.Pixel(POINT{x, r * h + 1}), stripe) << "blank row " << r;
  }
  EXPECT_EQ(capture.Pixel(POINT{capture.Width() - 3, h + h / 2}), GetSysColor(COLOR_WINDOW))
      << "right of the last column, the window background";
  // The separators at the bottom of the rows: every other pixel, from the row's first one. Without a caret row the
  // focused table shows no focus rectangle, on its first blank row or elsewhere.
  for (int r = 0; r < 2; ++r)
    for (int px = 0; px < 40; ++px)
      EXPECT_EQ(capture.Pixel(POINT{px, (r + 1) * h - 1}) == kGridColour, px % 2 == 0) << "row " << r << " x " << px;
  EXPECT_EQ(capture.Pixel(POINT{x, 0}), kRowColour) << "no focus rectangle on the first blank row";
  EXPECT_EQ(capture.Pixel(POINT{x + 1, 0}), kRowColour);
  ox::test::SaveWindowSheet(table, L"table-striped-blank-rows");
}

// The interface object of a table of an open window, released by the caller.
IInterfaceChampTable* Face(ControlHandle table) {
  auto* root = static_cast<IObjetRacine*>(table.Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  return raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
}

TEST_F(TableOnAWindow, RowsAlternateTheirStylesASelectedRowShowsItsOwnAndTheBlankRowsBelowContinueTheStripes) {
  Control design = Striped();
  design.Own<TablePart>().style.selected.background = kSelectedColour;
  OpenWindow& window = Open(Design(design));
  ControlHandle handle = window[L"Orders"];
  HWND table = handle.Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return table && IsWindowVisible(table); }));
  IInterfaceChampTable* face = Face(handle);
  ASSERT_NE(face, nullptr);
  for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo", L"D4\tBern"})
    EXPECT_GE(face->nAjouteLigneTexte(row, 0), 0);
  face->SelectionneLigne(2);
  face->nLibere();
  RedrawWindow(table, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));

  const int h = ox::test::Screen::Scaled(18);
  ox::test::Capture capture = ox::test::Capture::Window(table);
  // The rows start below the header band.
  ASSERT_GT(capture.Height(), 5 * h);
  // In the right part of the second column, away from the texts.
  const int x = ox::test::Screen::Scaled(60 + 100 - 8);
  const COLORREF expected[] = {kRowColour, kOddRowColour, kSelectedColour, kOddRowColour, kRowColour};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(capture.Pixel(POINT{x, r * h + h / 2}), expected[r]) << "row " << r;
  EXPECT_NE(capture.Count(RECT{0, h, ox::test::Screen::Scaled(40), 2 * h - 1}, kOddRowColour),
            ox::test::Screen::Scaled(40) * (h - 1))
      << "the cells show their texts";
  ox::test::SaveWindowSheet(table, L"table-striped-rows");
}

TEST_F(TableOnAWindow, TheRowSelectorBandSinksForTheSelectedRow) {
  Control design = Striped();
  auto& part = design.Own<TablePart>();
  part.tableStyle.wordA = 1;   // the band is shown
  part.tableStyle.wordB = 17;  // 17 pixels wide at 96 dpi
  part.tableStyle.frame5.kind = static_cast<int32_t>(FrameKind::kRaised3D);
  part.tableStyle.frame5.background = RGB(220, 220, 220);
  OpenWindow& window = Open(Design(design));
  ControlHandle handle = window[L"Orders"];
  HWND table = handle.Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return table && IsWindowVisible(table); }));
  IInterfaceChampTable* face = Face(handle);
  ASSERT_NE(face, nullptr);
  for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) EXPECT_GE(face->nAjouteLigneTexte(row, 0), 0);
  face->SelectionneLigne(1);
  face->nLibere();
  RedrawWindow(table, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));

  const int h = ox::test::Screen::Scaled(18);
  const int b = ox::test::Screen::Scaled(17);
  ox::test::Capture capture = ox::test::Capture::Window(table);
  const auto light = [&](POINT p) {
    const COLORREF c = capture.Pixel(p);
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
  };
  // The top left edge of a band cell: light on a raised one, dark on the sunken one of the selected row.
  EXPECT_LT(light(POINT{1, h + 2}), light(POINT{1, 2 * h + 2})) << "the selected row's band cell is sunken";
  EXPECT_GT(light(POINT{b - 2, 2 * h - 3}), light(POINT{b - 2, h - 3})) << "and its bottom right edge light";
  EXPECT_EQ(capture.Pixel(POINT{b + ox::test::Screen::Scaled(40), 2 * h + h / 2}), kRowColour)
      << "the cells start right of the band";
  // Above the band, left of the titles, its corner cell: raised, in the band's colour; the first title starts past it.
  RECT frame{};
  GetWindowRect(table, &frame);
  POINT client{0, 0};
  ClientToScreen(table, &client);
  ox::test::Capture whole = ox::test::Capture::Window(table, false);
  const int top = client.y - frame.top;
  const int left = client.x - frame.left;
  EXPECT_EQ(whole.Pixel(POINT{left + b / 2, top - ox::test::Screen::Scaled(8)}), RGB(220, 220, 220))
      << "the corner cell";
  const auto lightAt = [&](POINT p) {
    const COLORREF c = whole.Pixel(p);
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
  };
  EXPECT_GT(lightAt(POINT{left + 1, top - 3}), lightAt(POINT{left + b - 1, top - 3}))
      << "raised: light left, dark right";
  ox::test::SaveWindowSheet(table, L"table-band", false);
}

// A resizable window with a table that follows its width, of three columns of 50 that share its width changes
// equally.
Window Anchored() {
  Control design = Table(L"Shares").At(16, 16, 200, 120).StretchWidth();
  design.Own<TablePart>()
      .Column(L"A", Edit(L"cellA"), 50)
      .Column(L"B", Edit(L"cellB"), 50)
      .Column(L"C", Edit(L"cellC"), 50);
  for (auto& column : design.Own<TablePart>().columns) column.option93 = 1;
  return Window(L"Anchored").Size(260, 200).Resizable(true).At(120, 100).Add(design);
}

// The window's right edge dragged 10 pixels wider moves the three borders by 4, 7 and 10 and makes the table 10
// wider; dragged back and 10 narrower still, the widths change by -4, -3 and -3 from the first ones.
TEST_F(TableOnAWindow, ThreeAnchoredColumnsShareADragOfTheWindowsEdge) {
  OpenWindow& window = Open(Anchored());
  ControlHandle handle = window[L"Shares"];
  ASSERT_TRUE(ox::test::PumpUntil([&] { return handle.Hwnd() && IsWindowVisible(handle.Hwnd()); }));
  SetForegroundWindow(window.Hwnd());
  ox::test::PumpPending();
  // The window opens with its description's client width at the screen's DPI, to the pixel: else the first layout
  // would already have widened the table.
  RECT client{};
  GetClientRect(window.Hwnd(), &client);
  EXPECT_EQ(client.right, ox::test::Screen::Scaled(260));
  IInterfaceChampTable* face = Face(handle);
  ASSERT_NE(face, nullptr);
  const auto borders = [&] {
    std::vector<int32_t> b;
    for (int32_t c = 1; c <= 3; ++c) b.push_back(face->nGetLargeurPlage(0, c, 0));
    return b;
  };
  const auto tableWidth = [&] {
    const RECT rect = handle.ScreenRect();
    return rect.right - rect.left;
  };
  const auto drag = [&](int32_t dx) {
    RECT frame{};
    GetWindowRect(window.Hwnd(), &frame);
    const POINT edge{frame.right - 2, (frame.top + frame.bottom) / 2};
    return ox::test::DragThroughSizingLoop(edge, POINT{edge.x + dx, edge.y});
  };
  const std::vector<int32_t> before = borders();
  const int32_t width = tableWidth();
  ASSERT_TRUE(drag(10));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return tableWidth() == width + 10; })) << tableWidth() << " from " << width;
  ox::test::PumpPending();
  const std::vector<int32_t> wider = borders();
  const int32_t moved[] = {4, 7, 10};
  for (int c = 0; c < 3; ++c) EXPECT_EQ(wider[c] - before[c], moved[c]) << "border " << c;
  ASSERT_TRUE(drag(-20));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return tableWidth() == width - 10; })) << tableWidth() << " from " << width;
  ox::test::PumpPending();
  const std::vector<int32_t> narrower = borders();
  const int32_t changed[] = {-4, -3, -3};
  for (int c = 0; c < 3; ++c) {
    const int32_t w0 = before[c] - (c ? before[c - 1] : face->nGetLargeurPlage(0, 0, 0));
    const int32_t w1 = narrower[c] - (c ? narrower[c - 1] : face->nGetLargeurPlage(0, 0, 0));
    EXPECT_EQ(w1 - w0, changed[c]) << "column " << c;
  }
  face->nLibere();
}

// A zoom of the window is no change of the table's width for its anchored columns: at twice the size they span
// twice their width, and a drag of the edge then gives them what the table gained since, not its whole new width.
TEST_F(TableOnAWindow, AnchoredColumnsKeepSharingTheWidthOfAZoomedWindow) {
  OpenWindow& window = Open(Anchored());
  ControlHandle handle = window[L"Shares"];
  ASSERT_TRUE(ox::test::PumpUntil([&] { return handle.Hwnd() && IsWindowVisible(handle.Hwnd()); }));
  SetForegroundWindow(window.Hwnd());
  ox::test::PumpPending();
  IInterfaceChampTable* face = Face(handle);
  ASSERT_NE(face, nullptr);
  const auto columns = [&] { return face->nGetLargeurPlage(0, 3, 0) - face->nGetLargeurPlage(0, 0, 0); };
  const auto clientWidth = [&] {
    RECT client{};
    GetClientRect(handle.Hwnd(), &client);
    return int32_t(client.right);
  };
  const auto drag = [&](int32_t dx) {
    RECT frame{};
    GetWindowRect(window.Hwnd(), &frame);
    const POINT edge{frame.right - 2, (frame.top + frame.bottom) / 2};
    const int32_t before = clientWidth();
    EXPECT_TRUE(ox::test::DragThroughSizingLoop(edge, POINT{edge.x + dx, edge.y}));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return clientWidth() == before + dx; }));
    ox::test::PumpPending();
  };
  // A first drag has the columns share a change of width before the zoom.
  drag(10);
  const int32_t wider = columns();
  const int32_t widerClient = clientWidth();
  window.Self().Set(Property::kZoom, 200);
  ox::test::PumpPending();
  EXPECT_EQ(columns(), 2 * wider);
  drag(10);
  // The table's frame keeps its width at any zoom: what the client area gained beyond twice its width is shared too.
  EXPECT_EQ(columns(), 2 * wider + clientWidth() - 2 * widerClient);
  EXPECT_LT(columns(), clientWidth());
  face->nLibere();
}

// A table 200 wide of three anchored columns of that width each.
Window AnchoredOf(int32_t width) {
  Control design = Table(L"Shares").At(16, 16, 200, 120);
  design.Own<TablePart>()
      .Column(L"A", Edit(L"cellA"), width)
      .Column(L"B", Edit(L"cellB"), width)
      .Column(L"C", Edit(L"cellC"), width);
  for (auto& column : design.Own<TablePart>().columns) column.option93 = 1;
  return Window(L"Anchored").Size(260, 200).At(120, 100).Add(design);
}

// When its window is created, a table whose anchored columns miss its client width by a few pixels, short of it
// or beyond it, fills it exactly, the difference shared among the columns; columns far from it keep their widths.
TEST_F(TableOnAWindow, AnchoredColumnsNearTheWidthFillItWhenTheWindowIsCreated) {
  struct Case {
    int32_t width96;
    bool fills;
  };
  for (const Case& c : {Case{64, true}, Case{68, true}, Case{50, false}}) {
    OpenWindow& window = Open(AnchoredOf(c.width96));
    ControlHandle handle = window[L"Shares"];
    ASSERT_TRUE(ox::test::PumpUntil([&] { return handle.Hwnd() && IsWindowVisible(handle.Hwnd()); }));
    ox::test::PumpPending();
    IInterfaceChampTable* face = Face(handle);
    ASSERT_NE(face, nullptr);
    RECT client{};
    GetClientRect(handle.Hwnd(), &client);
    const int32_t start = face->nGetLargeurPlage(0, 0, 0);
    std::vector<int32_t> widths;
    for (int32_t n = 1; n <= 3; ++n)
      widths.push_back(face->nGetLargeurPlage(0, n, 0) - face->nGetLargeurPlage(0, n - 1, 0));
    const int32_t declared = ox::test::Screen::Scaled(c.width96);
    if (c.fills) {
      EXPECT_EQ(face->nGetLargeurPlage(0, 3, 0) - start, client.right) << "columns of " << c.width96;
      for (int32_t w : widths) EXPECT_LE(std::abs(w - widths[0]), 1) << "columns of " << c.width96;
    } else {
      for (int32_t w : widths) EXPECT_EQ(w, declared) << "columns of " << c.width96;
    }
    face->nLibere();
    // The next case opens a window of the same name.
    window.Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// A table of three edit columns answers three columns once it has its window: its columns keep no hidden column of
// copies of their cell controls, whatever the window's mode.
TEST_F(TableOnAWindow, ThreeEditColumnsAnswerThreeColumnsOnTheirWindow) {
  Control design = Table(L"Three").At(16, 16, 200, 120);
  design.Own<TablePart>()
      .Column(L"A", Edit(L"cellA"), 50)
      .Column(L"B", Edit(L"cellB"), 50)
      .Column(L"C", Edit(L"cellC"), 50);
  OpenWindow& window = Open(Design(design));
  ControlHandle handle = window[L"Three"];
  ASSERT_TRUE(ox::test::PumpUntil([&] { return handle.Hwnd() && IsWindowVisible(handle.Hwnd()); }));
  EXPECT_EQ(handle.Get(Property::kColumnCount).text, L"3");
  IInterfaceChampTable* face = Face(handle);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->nGetNbColonnes(), 3);
  face->nLibere();
}

}  // namespace
}  // namespace ox::authoring
