// The table's header band through the real DLLs: its height (forced, and grown by titles on several lines), the
// cursor that the real pointer gets over the border between two titles, upright and transposed, and the sort arrow
// and the menu button's picture as the band draws them at the window's resolution.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <ox220obj/column_interface.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/private_messages.h>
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

constexpr uint16_t kCursorColumnBorder = 8194;
constexpr uint16_t kCursorRowBorder = 8195;
constexpr uint16_t kCursorPadlockOpen = 8196;
constexpr uint16_t kCursorPadlockClosed = 8197;
constexpr int32_t kFirstWidth = 80;  // at 96 dpi

class TableHeader : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    if (face) face->nLibere();
    AuthoredWindowTest::TearDown();
  }
  // A table of two edit columns at 16, 16, 220 x 140 on a window; the first column is `kFirstWidth` wide.
  ControlHandle OpenTable(const std::wstring& firstTitle = L"Code", int32_t transposed = 0,
                          std::vector<uint8_t> headerGrid = {}) {
    Control design = Table(L"Orders").At(16, 16, 220, 140);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), kFirstWidth).Column(L"Town", Edit(L"cellTown"), 90);
    part.columns[0].title = firstTitle;
    part.transposed = transposed;
    part.headerGrid = std::move(headerGrid);
    if (configure) configure(part);
    OpenWindow& window = Open(Window(L"Tables").Size(300, 220).Add(std::move(design)));
    ControlHandle table = window[L"Orders"];
    hwnd = table.Hwnd();
    ox::test::PumpUntil([&] { return hwnd && IsWindowVisible(hwnd); });
    auto* root = static_cast<IObjetRacine*>(table.Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    face = raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
    return table;
  }
  // The client area's origin on screen: the band lies just above it (on its left when transposed).
  POINT ClientOrigin() const {
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return origin;
  }
  // The client area's origin in the coordinates of the whole window.
  POINT ClientInWindow() const {
    RECT window{};
    GetWindowRect(hwnd, &window);
    return POINT{ClientOrigin().x - window.left, ClientOrigin().y - window.top};
  }
  // The whole window, its frame and header band included, drawn again.
  ox::test::Capture RedrawnWithBand() const {
    RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return ox::test::Capture::Window(hwnd, false);
  }
  int32_t ClientTopInWindow() const { return ClientInWindow().y; }
  // A table whose titles are frames of that kind and background, "Id" over the first column, their captions
  // centred inside; answers the whole window drawn.
  ox::test::Capture OpenTitledAndCapture(FrameKind kind, COLORREF background) {
    configure = [&](TablePart& part) {
      CaptionFrameRecord& titles = part.tableStyle.headerFrame;
      titles.frame.kind = static_cast<int32_t>(kind);
      titles.frame.background = background;
      titles.frame.line = RGB(235, 235, 235);
      titles.captionMode = 3;
      titles.caption.horizontal = Align::kCentre;
      titles.caption.vertical = Align::kCentre;
    };
    OpenTable(L"Id");
    return RedrawnWithBand();
  }
  // Where the pointer rests, with the cursor that the table gave it.
  HCURSOR CursorAt(POINT point) {
    mouse.MoveTo(point);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    mouse.MoveTo(POINT{point.x, point.y});
    ox::test::PumpFor(std::chrono::milliseconds(30));
    return GetCursor();
  }
  void CloseWindows() {
    for (auto& window : opened_) window->Close();
    ox::test::PumpUntil(
        [&] { return std::none_of(opened_.begin(), opened_.end(), [](auto& w) { return w->IsOpen(); }); });
    opened_.clear();
  }
  static HCURSOR LibraryCursor(uint16_t number) {
    return LoadCursorW(GetModuleHandleW(L"ox220obj.dll"), MAKEINTRESOURCEW(number));
  }

  std::function<void(TablePart&)> configure;  // what a test changes in the design
  HWND hwnd = nullptr;
  IInterfaceChampTable* face = nullptr;
  ox::test::Mouse mouse;
};

// The system keeps what it makes for the first frames, cursors and header glyphs that it draws for the whole
// process: a first table is opened and hovered, upright and transposed, before the tests count handles.
class WarmUp : public TableHeader {};
TEST_F(WarmUp, AFirstTableOnAWindowUnderThePointer) {
  for (int32_t transposed : {0, 1}) {
    ASSERT_TRUE(OpenTable(L"Code", transposed).Exists());
    const POINT origin = ClientOrigin();
    const int32_t edge = ox::test::Screen::Scaled(kFirstWidth);
    const int32_t band = face->nGetHauteurEntete() / 2;
    for (int32_t d : {-4, -3, -4}) {
      if (transposed)
        CursorAt(POINT{origin.x - band, origin.y + edge + d});
      else
        CursorAt(POINT{origin.x + edge + d, origin.y - band});
    }
    // A padlock's cursors, and a frozen column drawn once.
    if (!transposed) {
      for (int32_t i = 0; i < 2; ++i) {
        mouse.Click(POINT{origin.x + 6, origin.y - band});
        ox::test::PumpFor(std::chrono::milliseconds(80));
        RedrawnWithBand();
      }
    }
    face->nLibere();
    face = nullptr;
    CloseWindows();
  }
}
// The first bar across a table's columns, with the band drawn over it.
TEST_F(WarmUp, AFirstTableWithABarAcross) {
  configure = [](TablePart& part) { part.columns[1].width = 200; };
  ASSERT_TRUE(OpenTable().Exists());
  ASSERT_NE(face, nullptr);
  RedrawnWithBand();
  for (int width : {20, 200, 30000}) {
    face->SetLargeurColonne(1, ox::test::Screen::Scaled(width));
    ox::test::PumpFor(std::chrono::milliseconds(100));
    RedrawnWithBand();
  }
}
// A first table zoomed on its own, whose zoomed columns bring a bar across.
TEST_F(WarmUp, AFirstTableZoomedOnItsOwn) {
  ControlHandle table = OpenTable();
  ASSERT_NE(face, nullptr);
  for (int zoom : {150, 100}) {
    table.Set(Property::kSelectedText, zoom);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    RedrawnWithBand();
  }
}

TEST_F(TableHeader, AForcedHeightIsTakenAt96DpiAndTheRowsStartBelowTheBand) {
  ControlHandle table = OpenTable();
  ASSERT_NE(face, nullptr);
  const int32_t before = ClientTopInWindow();
  const int32_t computed = face->nGetHauteurEntete();
  EXPECT_EQ(computed, ox::test::Screen::Scaled(17));
  table.Set(Property::kHeaderHeight, 40);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(face->nGetHauteurEntete(), ox::test::Screen::Scaled(40));  // 60 at 144 dpi
  EXPECT_EQ(table.Text(Property::kHeaderHeight), std::to_wstring(ox::test::Screen::Scaled(40)));
  EXPECT_EQ(ClientTopInWindow() - before, ox::test::Screen::Scaled(40) - computed);
}

TEST_F(TableHeader, TitlesOnSeveralLinesGrowTheBandUpToFiveLines) {
  // The band of a title of n lines, with titles on several lines.
  const auto band = [&](const std::wstring& title) {
    OpenTable(title);
    face->SetTitresMultilignes(OXTRUE);
    const int32_t height = face->nGetHauteurEntete();
    face->nLibere();
    face = nullptr;
    CloseWindows();
    return height;
  };
  const int32_t one = band(L"Code");
  const int32_t two = band(L"Code\r\nTown");
  const int32_t five = band(L"1\r\n2\r\n3\r\n4\r\n5");
  const int32_t six = band(L"1\r\n2\r\n3\r\n4\r\n5\r\n6");
  const int32_t line = two - one;
  EXPECT_EQ(one, ox::test::Screen::Scaled(17));
  ASSERT_GT(line, 0);
  EXPECT_EQ(five, one + 4 * line);
  EXPECT_EQ(six, five);
  // A title that cannot break keeps the band at one line.
  EXPECT_EQ(band(L"Code\x1b"
                 L"C"),
            one);
}

// A header grid record of the version without text styles, made by hand: `columns` by `rows` cells with empty
// texts, whose block declares `declaredRows` rows.
std::vector<uint8_t> HeaderGrid(uint32_t columns, uint32_t rows, uint32_t declaredRows,
                                const std::vector<uint32_t>& flags = {}) {
  std::vector<uint8_t> bytes;
  const auto word = [&](uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(value >> shift));
  };
  constexpr uint32_t kCellBytes = 4 + 1;  // the flags and an empty text
  word(1001);
  word(4 * 3 + columns * rows * kCellBytes);
  word(columns);
  word(declaredRows);
  for (uint32_t cell = 0; cell < columns * rows; ++cell) {
    word(cell < flags.size() ? flags[cell] : 0);
    bytes.push_back(0);
  }
  return bytes;
}

TEST_F(TableHeader, AHeaderGridOfTwoRowsMakesTheBandTwoLinesHighWhileShownAndOneForOtherColumnsIsDropped) {
  OpenTable(L"Code", 0, HeaderGrid(2, 2, 2));
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->bGetGrilleEntete());
  EXPECT_EQ(face->nGetHauteurEntete(), 2 * ox::test::Screen::Scaled(17));
  face->nLibere();
  face = nullptr;
  CloseWindows();

  // The grid put away shows the plain titles, and back again its two lines.
  OpenTable(L"Code", 0, HeaderGrid(2, 2, 2));
  face->SetGrilleEntete(OXFALSE);
  EXPECT_EQ(face->nGetHauteurEntete(), ox::test::Screen::Scaled(17));
  face->SetGrilleEntete(OXTRUE);
  EXPECT_EQ(face->nGetHauteurEntete(), 2 * ox::test::Screen::Scaled(17));
  face->nLibere();
  face = nullptr;
  CloseWindows();

  OpenTable(L"Code", 0, HeaderGrid(3, 2, 2));
  ASSERT_NE(face, nullptr);
  EXPECT_FALSE(face->bGetGrilleEntete());
  EXPECT_EQ(face->nGetHauteurEntete(), ox::test::Screen::Scaled(17));
}

TEST_F(TableHeader, AGroupTitleOfTheHeaderGridSpansBothColumnsAboveTheirOwnTitles) {
  constexpr uint32_t kMergedRight = 0x2, kCoveredLeft = 0x4000;
  // Raised titles, whose right edge is a dark line.
  configure = [](TablePart& part) {
    part.tableStyle.headerFrame.frame.kind = static_cast<int32_t>(FrameKind::kRaised3D);
    part.tableStyle.headerFrame.frame.background = RGB(240, 240, 240);
    part.tableStyle.headerFrame.captionMode = 3;  // the caption inside the frame
  };
  OpenTable(L"Code", 0, HeaderGrid(2, 2, 2, {kMergedRight, kCoveredLeft}));
  ASSERT_NE(face, nullptr);
  const int32_t line = ox::test::Screen::Scaled(17);
  ASSERT_EQ(face->nGetHauteurEntete(), 2 * line);
  const POINT origin = ClientOrigin();
  // Just left of the first column's right edge: the bottom line draws the edge of the first title, the top line
  // goes on through the group title as it does further left.
  const int32_t edge = origin.x + ox::test::Screen::Scaled(kFirstWidth) - 1;
  const int32_t inside = origin.x + ox::test::Screen::Scaled(kFirstWidth) - ox::test::Screen::Scaled(12);
  const int32_t top = origin.y - 2 * line + line / 2;
  const int32_t bottom = origin.y - line / 2;
  ASSERT_TRUE(ox::test::PumpUntil(
      [&] { return ox::test::Screen::Pixel(POINT{edge, bottom}) != ox::test::Screen::Pixel(POINT{inside, bottom}); }));
  EXPECT_EQ(ox::test::Screen::Pixel(POINT{edge, top}), ox::test::Screen::Pixel(POINT{inside, top}));
}

TEST_F(TableHeader, ATableWhoseHeaderGridRowsRunPastTheirBlockIsLeftOutAndTheNextControlLoads) {
  Control design = Table(L"Orders").At(16, 16, 220, 100);
  auto& part = design.Own<TablePart>();
  part.Column(L"Code", Edit(L"cellCode"), kFirstWidth).Column(L"Town", Edit(L"cellTown"), 90);
  // Two rows of cells in the block, which declares three: the description's later fields would fill the third.
  part.headerGrid = HeaderGrid(2, 2, 3);
  OpenWindow& window = Open(Window(L"Damaged")
                                .Size(300, 220)
                                .Add(std::move(design))
                                .Add(Label(L"After").Caption(L"After").At(16, 150, 120, 24)));
  EXPECT_FALSE(window[L"Orders"].Exists());
  ControlHandle after = window[L"After"];
  ASSERT_TRUE(after.Exists());
  EXPECT_EQ(after.Text(Property::kCaption), L"After");
}

TEST_F(TableHeader, ThePointerThreePixelsLeftOfATitlesRightEdgeGetsTheResizeCursorAndFourTheArrow) {
  OpenTable();
  const POINT origin = ClientOrigin();
  const int32_t edge = origin.x + ox::test::Screen::Scaled(kFirstWidth);
  const int32_t y = origin.y - face->nGetHauteurEntete() / 2;
  EXPECT_EQ(CursorAt(POINT{edge - 4, y}), LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(CursorAt(POINT{edge - 3, y}), LibraryCursor(kCursorColumnBorder));
  EXPECT_EQ(CursorAt(POINT{edge - 4, y}), LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(TableHeader, TransposedTheBorderBelowATitleGetsTheOtherResizeCursor) {
  OpenTable(L"Code", 1);
  const POINT origin = ClientOrigin();
  const int32_t edge = origin.y + ox::test::Screen::Scaled(kFirstWidth);
  const int32_t x = origin.x - face->nGetHauteurEntete() / 2;
  EXPECT_EQ(CursorAt(POINT{x, edge - 4}), LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_EQ(CursorAt(POINT{x, edge - 3}), LibraryCursor(kCursorRowBorder));
}

// The smallest rectangle round the dark pixels of a region of a capture; empty when there are none.
RECT InkBox(const ox::test::Capture& capture, const RECT& region, int darkerThan = 3 * 140) {
  RECT box{region.right, region.bottom, region.left, region.top};
  for (int y = region.top; y < region.bottom; ++y)
    for (int x = region.left; x < region.right; ++x) {
      const COLORREF c = capture.Pixel(POINT{x, y});
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= darkerThan) continue;
      box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                 std::max<LONG>(box.bottom, y + 1)};
    }
  return box.left < box.right ? box : RECT{};
}

// In a title three lines high the arrow of the sorted column stands level with the caption, not in the title's
// corner, and it is drawn at the window's resolution, as is the picture of the menu button at the end of the band.
TEST_F(TableHeader, TheSortArrowStandsLevelWithItsCaptionAndTheBandsPicturesFollowTheResolution) {
  constexpr COLORREF kTitleBackground = RGB(255, 255, 255);
  constexpr int kArrowInkWidth96 = 9;  // the arrow's triangle and the chooser's pages at 96 dpi
  constexpr int kChooserInkHeight96 = 14;
  configure = [&](TablePart& part) {
    CaptionFrameRecord& titles = part.tableStyle.headerFrame;
    titles.frame.kind = static_cast<int32_t>(FrameKind::kLine);
    titles.frame.background = kTitleBackground;
    titles.frame.line = RGB(205, 212, 222);
    titles.captionMode = 3;
    titles.caption.horizontal = Align::kCentre;
    titles.caption.vertical = Align::kCentre;
    // The columns leave room past the last title: the band ends on the menu button.
  };
  ControlHandle table = OpenTable();
  ASSERT_NE(face, nullptr);
  table.Set(Property::kHeaderHeight, 48);
  SendMessageW(hwnd, ox::kMessageTableSortOnColumn, 1, 0);
  const ox::test::Capture capture = RedrawnWithBand();
  const POINT client = ClientInWindow();
  const int band = face->nGetHauteurEntete();
  ASSERT_EQ(band, ox::test::Screen::Scaled(48));
  const int top = client.y - band + 2, bottom = client.y - 2;
  const int title = ox::test::Screen::Scaled(kFirstWidth);
  const RECT arrow = InkBox(capture, RECT{client.x + 2, top, client.x + ox::test::Screen::Scaled(14), bottom});
  const RECT caption =
      InkBox(capture, RECT{client.x + ox::test::Screen::Scaled(16), top, client.x + title - 4, bottom});
  ASSERT_FALSE(IsRectEmpty(&arrow)) << "the sort arrow";
  ASSERT_FALSE(IsRectEmpty(&caption)) << "the caption";
  EXPECT_GE(arrow.top, caption.top - 2) << "not in the title's corner";
  EXPECT_LE(arrow.bottom, caption.bottom + 2);
  // A pixel may go in the rounding of the fitted picture.
  EXPECT_GE(arrow.right - arrow.left, ox::test::Screen::Scaled(kArrowInkWidth96) - 1) << "at the window's resolution";

  RECT client_rect{};
  GetClientRect(hwnd, &client_rect);
  const RECT chooser = InkBox(capture, RECT{client.x + client_rect.right - ox::test::Screen::Scaled(17), top,
                                            client.x + client_rect.right - 1, bottom});
  ASSERT_FALSE(IsRectEmpty(&chooser)) << "the menu button's picture";
  EXPECT_GE(chooser.bottom - chooser.top, ox::test::Screen::Scaled(kChooserInkHeight96) - 1);
}

// A table zoomed on its own (the window stays at 100 %) shows its titles in their zoomed font, and the band is as
// tall as that font needs: the caption, with its descender, is whole and half as tall again as before.
TEST_F(TableHeader, AtItsOwnZoomOfOneAndAHalfTheTitlesBandHoldsTheZoomedCaptionWhole) {
  constexpr Property kListZoom = Property::kSelectedText;
  configure = [&](TablePart& part) {
    CaptionFrameRecord& titles = part.tableStyle.headerFrame;
    titles.frame.kind = static_cast<int32_t>(FrameKind::kLine);
    titles.frame.background = RGB(255, 255, 255);
    titles.frame.line = RGB(205, 212, 222);
    titles.captionMode = 3;
    titles.caption.horizontal = Align::kCentre;
    titles.caption.vertical = Align::kCentre;
  };
  ControlHandle table = OpenTable(L"Type");
  ASSERT_NE(face, nullptr);
  // The caption's ink in the middle of the first title, clear of the glyphs at its ends.
  const auto caption = [&](int zoom) {
    const ox::test::Capture capture = RedrawnWithBand();
    if (zoom != 100) ox::test::SaveWindowSheet(hwnd, L"table-titles-own-zoom", false);
    const POINT client = ClientInWindow();
    const int band = face->nGetHauteurEntete();
    const int title = ox::test::Screen::Scaled(kFirstWidth) * zoom / 100;
    const RECT ink = InkBox(capture, RECT{client.x + title / 2 - title * 3 / 10, client.y - band,
                                          client.x + title / 2 + title * 3 / 10, client.y});
    EXPECT_FALSE(IsRectEmpty(&ink)) << "the caption at " << zoom << " %";
    // Whole: its ink touches neither edge of the band.
    EXPECT_GT(ink.top, client.y - band) << "cut at its top, at " << zoom << " %";
    EXPECT_LT(ink.bottom, client.y) << "cut at its bottom, at " << zoom << " %";
    return ink.bottom - ink.top;
  };
  const int normal = caption(100);
  table.Set(kListZoom, 150);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(table.Text(kListZoom), L"150");
  const int zoomed = caption(150);
  EXPECT_GE(10 * zoomed, 14 * normal) << zoomed << " rows of ink against " << normal << " at 100 %";
}

// The search glyph at a title's end keeps its 96-dpi cell, 11 pixels square, scaled once to the window's
// resolution: the larger picture loaded for another DPI is not scaled a second time over the caption.
TEST_F(TableHeader, TheSearchGlyphIsItsCellScaledOnceToTheResolution) {
  constexpr int kSearchCell96 = 11;
  const ox::test::Capture capture = OpenTitledAndCapture(FrameKind::kLine, RGB(255, 255, 255));
  ASSERT_NE(face, nullptr);
  const POINT client = ClientInWindow();
  const int band = face->nGetHauteurEntete();
  const int title = ox::test::Screen::Scaled(kFirstWidth);
  // Right of the short caption, up to the border between the two titles: only the glyph draws there.
  const RECT region{client.x + title / 2 + ox::test::Screen::Scaled(12), client.y - band + 1, client.x + title - 1,
                    client.y - 1};
  const RECT glyph = InkBox(capture, region, 3 * 200);
  ASSERT_LT(glyph.left, glyph.right) << "the search glyph";
  const int cell = ox::test::Screen::Scaled(kSearchCell96);
  EXPECT_LE(glyph.right - glyph.left, cell + 1);
  EXPECT_LE(glyph.bottom - glyph.top, cell + 1);
  EXPECT_GE(glyph.right - glyph.left, cell / 2) << "drawn at the window's resolution";
}

// Raised titles keep their bevel's two pixels at every resolution, and the title's background reaches them: at
// 144 dpi the frame's interior starts a pixel further in, and that pixel was left unpainted, a dark ring inside
// each title.
TEST_F(TableHeader, ARaisedTitlesBackgroundReachesItsBevelAtEveryResolution) {
  const ox::test::Capture capture = OpenTitledAndCapture(FrameKind::kRaised3D, RGB(240, 240, 240));
  ASSERT_NE(face, nullptr);
  const POINT client = ClientInWindow();
  const int band = face->nGetHauteurEntete();
  // The title's left side, below its corner and away from the caption: the bevel, then the background.
  const RECT side{client.x + 1, client.y - band + 4, client.x + 4, client.y - 4};
  const RECT ring = InkBox(capture, side, 3 * 60);
  EXPECT_TRUE(IsRectEmpty(&ring)) << "a dark ring inside the title";
}

// The menu button's picture is drawn inactive while the table refuses input or is greyed: the button's background is
// washed over its dark pages, and it comes back when the table takes input again.
TEST_F(TableHeader, TheMenuButtonsPictureIsInactiveWhileTheTableRefusesInput) {
  ControlHandle table = OpenTable();
  ASSERT_NE(face, nullptr);
  const auto chooser = [&] {
    const ox::test::Capture capture = RedrawnWithBand();
    const POINT client = ClientInWindow();
    RECT inner{};
    GetClientRect(hwnd, &inner);
    const int band = face->nGetHauteurEntete();
    return InkBox(capture, RECT{client.x + inner.right - ox::test::Screen::Scaled(17), client.y - band + 2,
                                client.x + inner.right - 1, client.y - 2});
  };
  RECT box = chooser();
  ASSERT_FALSE(IsRectEmpty(&box)) << "the picture of a table that takes input";
  constexpr int32_t kNoInput = 1;
  constexpr int32_t kGreyed = 4;
  for (int32_t state : {kNoInput, kGreyed}) {
    table.Set(Property::kState, state);
    box = chooser();
    EXPECT_TRUE(IsRectEmpty(&box)) << "state " << state;
    table.Set(Property::kState, 0);
    box = chooser();
    EXPECT_FALSE(IsRectEmpty(&box)) << "after state " << state;
  }
}

// A title's padlock lies 5 to 8 pixels from its left edge: a click freezes its column and those before it, and a
// click on the padlock of a frozen column unfreezes it and every column after it. The last column has none.
TEST_F(TableHeader, APadlockClickFreezesTheColumnsUpToItsOwnAndAnotherUnfreezesItsColumnAndAllAfterIt) {
  configure = [&](TablePart& part) {
    part.columns[1].width = 60;
    part.Column(L"Zip", Edit(L"cellZip"), 50);
  };
  OpenTable();
  ASSERT_NE(face, nullptr);
  SetForegroundWindow(GetAncestor(hwnd, GA_ROOT));
  const POINT origin = ClientOrigin();
  const int32_t y = origin.y - face->nGetHauteurEntete() / 2;
  const auto padlock = [&](int32_t column) {
    RECT rc{};
    face->GetRectangleColonneAvecTitre(column, &rc);
    return POINT{origin.x + rc.left + 6, y};
  };
  const auto frozen = [&](int32_t column) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    const bool b = reference && static_cast<IInterfaceColonne*>(reference)->bGetFigee() != OXFALSE;
    if (reference) reference->nLibere();
    return b;
  };
  const auto click = [&](POINT point) {
    mouse.Click(point);
    ox::test::PumpFor(std::chrono::milliseconds(80));
  };
  EXPECT_EQ(CursorAt(padlock(1)), LibraryCursor(kCursorPadlockOpen));
  click(padlock(1));
  EXPECT_TRUE(frozen(0));
  EXPECT_TRUE(frozen(1));
  EXPECT_FALSE(frozen(2));
  EXPECT_EQ(GetCursor(), LibraryCursor(kCursorPadlockClosed)) << "the padlock now offers to unfreeze";
  EXPECT_EQ(CursorAt(padlock(0)), LibraryCursor(kCursorPadlockClosed));
  click(padlock(0));
  for (int32_t column : {0, 1, 2}) EXPECT_FALSE(frozen(column)) << column;
  EXPECT_EQ(GetCursor(), LibraryCursor(kCursorPadlockOpen));
  EXPECT_NE(CursorAt(padlock(2)), LibraryCursor(kCursorPadlockOpen)) << "the last column";
  EXPECT_NE(CursorAt(padlock(2)), LibraryCursor(kCursorPadlockClosed));
}

}  // namespace
}  // namespace ox::authoring
