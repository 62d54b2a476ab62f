// A vertical splitter between two stretching controls, dragged with the real mouse through the real DLLs, on a
// screen of 96 dpi and again of 144 (where the window and every length are half as large again).
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include <ox220obj/image_parameters.h>
#include <ox220obj/module_object.h>
#include <ox220obj/splitter_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/splitter.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Px;

class SplitterOnAWindow : public RunningCodeTest {
 protected:
  // The system makes its sizing cursors' pictures the first time they are shown, once for the process.
  static void SetUpTestSuite() {
    const HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    SetCursor(LoadCursorW(nullptr, IDC_SIZENS));
    SetCursor(before);
  }

  // Left pane 0..195, the bar 195..201, the right pane 201..400; each pane at least 80 wide.
  // The same identifiers each time, as a window that is opened again has.
  // The bar remembers its place unless told otherwise; it may move with the window's width.
  static Window Design(uint64_t identifiers, int32_t barHeight = 200, bool barRemembers = true,
                       bool barMovesWithWindow = false) {
    Control left = Label(L"Left").Caption(L"Left").At(0, 0, 195, 200).StretchWidth();
    left.Common().base.minWidth = 80;
    left.Common().base.identifier = identifiers + 1;
    Control right = Label(L"Right").Caption(L"Right").At(201, 0, 199, 200).StretchWidth();
    right.Common().base.minWidth = 80;
    right.Common().base.identifier = identifiers + 2;
    Control bar = Splitter(L"Bar").At(195, 0, 6, barHeight);
    bar.Own<SplitterPart>().Remember(barRemembers);
    if (barMovesWithWindow) bar.AnchorRight();
    bar.Common().base.identifier = identifiers + 3;
    return Window(L"Panes").Size(400, 200).Add(left).Add(bar).Add(right);
  }
  static int32_t Read(const ControlHandle& control, Property property) { return std::stoi(control.Text(property)); }
  static int32_t Right(const ControlHandle& control) {
    return Read(control, Property::kX) + Read(control, Property::kWidth);
  }
  // The bar, the left pane's right edge and the right pane's left edge move together; the right pane ends where
  // it ended.
  void ExpectPanesAround(const ControlHandle& bar, int32_t x) {
    ControlHandle left = (*window_)[L"Left"], right = (*window_)[L"Right"];
    EXPECT_EQ(Read(bar, Property::kX), x);
    EXPECT_EQ(Read(left, Property::kWidth), x);
    EXPECT_EQ(Read(right, Property::kX), x + gap_);
    EXPECT_EQ(Right(right), end_);
  }
  OpenWindow& OpenPanes(uint64_t identifiers) {
    window_ = &Open(Design(identifiers));
    ControlHandle bar = (*window_)[L"Bar"], right = (*window_)[L"Right"];
    start_ = Read(bar, Property::kX);
    gap_ = Read(right, Property::kX) - start_;
    end_ = Right(right);
    return *window_;
  }
  // Drags the bar by dx pixels, a few at a time.
  void Drag(const ControlHandle& bar, int32_t dx) {
    const POINT start = bar.Centre();
    mouse.Press(start);
    const int32_t steps = 6;
    for (int32_t i = 1; i <= steps; ++i) mouse.MoveTo(POINT{start.x + dx * i / steps, start.y});
    mouse.Release(POINT{start.x + dx, start.y});
    ox::test::PumpFor(std::chrono::milliseconds(80));
  }

  ox::test::Mouse mouse;
  OpenWindow* window_ = nullptr;
  int32_t start_ = 0, gap_ = 0, end_ = 0;
};

// The first drag fills the process's caches (the input path, the resize cursors, the panes' pictures).
using WarmUp = SplitterOnAWindow;
TEST_F(WarmUp, ADragFillsTheCaches) {
  OpenWindow& window = Open(Design(0x50A0));
  Drag(window[L"Bar"], Px(30));
  Drag(window[L"Bar"], -Px(30));
}

TEST_F(SplitterOnAWindow, DraggingResizesBothNeighboursAndStopsAtTheirMinimum) {
  OpenWindow& window = OpenPanes(0x51A0);
  ControlHandle bar = window[L"Bar"], left = window[L"Left"], right = window[L"Right"];
  ASSERT_EQ(start_, Px(195));
  // Over the bar the pointer becomes the left-and-right sizing cursor.
  mouse.MoveTo(bar.Centre());
  EXPECT_TRUE(ox::test::PumpUntil([] { return GetCursor() == LoadCursorW(nullptr, IDC_SIZEWE); }));
  int moves = 0;
  bar.On(Event::kSplitterMoved, [&] { ++moves; });
  Drag(bar, Px(60));
  ExpectPanesAround(bar, start_ + Px(60));
  EXPECT_GT(moves, 0);
  // Far to the right: the right pane keeps its minimum width.
  Drag(bar, Px(200));
  EXPECT_EQ(Read(right, Property::kWidth), Px(80));
  ExpectPanesAround(bar, end_ - Px(80) - gap_);
  // Far to the left: the left pane keeps its own.
  Drag(bar, -Px(400));
  ExpectPanesAround(bar, Px(80));
  EXPECT_EQ(Read(left, Property::kWidth), Px(80));
}

// Each move of a drag is told to the application, also those that leave the bar stopped at its limit.
TEST_F(SplitterOnAWindow, EveryMoveOfADragIsNotifiedAlsoAgainstTheLimit) {
  OpenWindow& window = OpenPanes(0x58A0);
  ControlHandle bar = window[L"Bar"];
  int moves = 0;
  bar.On(Event::kSplitterMoved, [&] { ++moves; });
  const POINT start = bar.Centre();
  mouse.Press(start);
  mouse.MoveTo(POINT{start.x + Px(300), start.y});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const int32_t stopped = Read(bar, Property::kX);
  ASSERT_EQ(stopped, end_ - Px(80) - gap_);
  moves = 0;
  mouse.MoveTo(POINT{start.x + Px(320), start.y});
  mouse.MoveTo(POINT{start.x + Px(340), start.y + Px(10)});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Read(bar, Property::kX), stopped);
  EXPECT_GE(moves, 2);
  mouse.Release(POINT{start.x + Px(340), start.y + Px(10)});
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

// A bar shown on both panes of a tab holds the controls beside it on each: dragged on the first pane, the second
// pane's neighbours follow it, native windows included, though that pane is hidden.
TEST_F(SplitterOnAWindow, ABarSharedByTwoPanesMovesAndIsStoppedByTheControlsOfBoth) {
  auto side = [](std::wstring name, int32_t x, int32_t width, int32_t minimum) {
    Control label = Label(name).Caption(name).At(x, 0, width, 150).StretchWidth();
    label.Common().base.minWidth = minimum;
    return label;
  };
  Control bar = Splitter(L"Bar").At(145, 0, 6, 150);
  bar.Common().panes = {0, 1};
  Control left1 = side(L"Left1", 0, 145, 40), right1 = side(L"Right1", 151, 149, 40);
  Control left2 = side(L"Left2", 0, 145, 40), right2 = side(L"Right2", 151, 149, 100);
  Control tab = Tab(L"Tabs").At(10, 10, 300, 190);
  TabPart& part = tab.Own<TabPart>();
  part.AddPane(L"One", {left1, bar, right1});
  part.AddPane(L"Two", {left2, right2});
  OpenWindow& window = Open(Window(L"TabPanes").Size(340, 220).Add(tab));
  auto child = [&](const Control& c) {
    return ControlHandle(window.GetHost(), window.Name(), c.Name(), c.Identifier());
  };
  ControlHandle handle = child(bar);
  EXPECT_EQ(handle.Text(Property::kPanes), L"1,2") << "the panes of its description";
  const int32_t start = Read(handle, Property::kX);
  const int32_t width1 = Read(child(left1), Property::kWidth), width2 = Read(child(left2), Property::kWidth);
  const int32_t end2 = Right(child(right2));

  Drag(handle, Px(30));
  const int32_t moved = Read(handle, Property::kX) - start;
  EXPECT_EQ(moved, Px(30));
  EXPECT_EQ(Read(child(left1), Property::kWidth), width1 + moved);
  EXPECT_EQ(Read(child(left2), Property::kWidth), width2 + moved);
  EXPECT_EQ(Right(child(right2)), end2) << "the second pane's right neighbour keeps its right edge";
  RECT native{};
  GetWindowRect(child(left2).Hwnd(), &native);
  EXPECT_EQ(native.right - native.left, width2 + moved) << "its native window too, on the pane not shown";

  // Far to the right: the controls of the pane on show stop the bar; the hidden pane's neighbour keeps its own
  // minimum.
  Drag(handle, Px(200));
  EXPECT_EQ(Read(child(right1), Property::kWidth), Px(40));
  EXPECT_EQ(Read(child(right2), Property::kWidth), Px(100));

  // A fixed minimum is given from the window's origin, as the bar's X is, though the bar lies in the tab.
  const int32_t minimum = start + Px(10);
  handle.Set(Property::kMinimum, minimum);
  handle.Set(Property::kValue, 0);
  EXPECT_EQ(Read(handle, Property::kX), minimum);
}

TEST_F(SplitterOnAWindow, ThePositionIsRestoredOnReopeningUnlessTheChecksumChanged) {
  int32_t dragged = 0;
  {
    OpenWindow& window = OpenPanes(0x52A0);
    Drag(window[L"Bar"], Px(40));
    dragged = start_ + Px(40);
    EXPECT_EQ(Read(window[L"Bar"], Property::kX), dragged);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  {
    OpenWindow& window = Open(Design(0x52A0));
    window_ = &window;
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Read(window[L"Bar"], Property::kX) == dragged; }));
    ExpectPanesAround(window[L"Bar"], dragged);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  // A bar of another height is another description: its saved place is ignored.
  OpenWindow& window = Open(Design(0x52A0, 180));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Read(window[L"Bar"], Property::kX), start_);
  EXPECT_EQ(Read(window[L"Left"], Property::kWidth), start_);
}

// A bar that is not told to remember its place still does, when its window remembers its layout and the bar
// moves with the window along its axis.
TEST_F(SplitterOnAWindow, ABarThatMovesWithAWindowThatRemembersItsLayoutRemembersItsPlace) {
  struct Case {
    bool windowRemembers;
    bool barMovesWithWindow;
    bool restored;
  };
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  uint64_t identifiers = 0x5BA0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "window remembers " << c.windowRemembers << ", bar moves "
                                    << c.barMovesWithWindow);
    identifiers += 0x10;
    const auto design = [&] {
      Window window = Design(identifiers, 200, false, c.barMovesWithWindow);
      window.Record().rememberSizeAndPosition = c.windowRemembers ? 1 : 0;
      return window;
    };
    int32_t start = 0;
    {
      OpenWindow& window = Open(design());
      start = Read(window[L"Bar"], Property::kX);
      Drag(window[L"Bar"], Px(40));
      ASSERT_EQ(Read(window[L"Bar"], Property::kX), start + Px(40));
      window.Close();
      ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
    }
    OpenWindow& window = Open(design());
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Read(window[L"Bar"], Property::kX), c.restored ? start + Px(40) : start);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

TEST_F(SplitterOnAWindow, AnAnchoringChangeStartsAgainFromTheCurrentLayout) {
  OpenWindow& window = OpenPanes(0x54A0);
  ControlHandle bar = window[L"Bar"];
  Drag(bar, Px(60));
  ASSERT_EQ(Read(bar, Property::kX), start_ + Px(60));
  bar.Set(Property::kAnchoring, 4);
  ExpectPanesAround(bar, start_ + Px(60));
  // The panes are attached again and follow the next drag from there.
  Drag(bar, Px(20));
  ExpectPanesAround(bar, start_ + Px(60) + Px(20));
}

TEST_F(SplitterOnAWindow, AWindowMadeNarrowerPushesTheBarBackToTheRightPanesMinimum) {
  OpenWindow& window = OpenPanes(0x55A0);
  ControlHandle bar = window[L"Bar"], right = window[L"Right"];
  // The right pane takes the window's whole change: 150 pixels less would leave it 49 wide.
  RECT outer{};
  GetWindowRect(window.Hwnd(), &outer);
  const auto resize = [&](int32_t change) {
    SetWindowPos(window.Hwnd(), nullptr, 0, 0, outer.right - outer.left + change, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  resize(-Px(150));
  end_ -= Px(150);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Right(right) == end_; })) << Right(right);
  EXPECT_EQ(Read(right, Property::kWidth), Px(80));
  ExpectPanesAround(bar, end_ - Px(80) - gap_);
  // Wider again, the bar stays where it was pushed and the right pane takes the room.
  const int32_t pushed = Read(bar, Property::kX);
  resize(0);
  end_ += Px(150);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Right(right) == end_; })) << Right(right);
  ExpectPanesAround(bar, pushed);
}

TEST_F(SplitterOnAWindow, AControlDeletedBesideTheBarIsLetGo) {
  constexpr int32_t kDeleteControl = 236;
  OpenWindow& window = OpenPanes(0x56A0);
  ControlHandle bar = window[L"Bar"], left = window[L"Left"];
  RunIn(window.Hwnd());
  IReferenceChamp* right = ReferenceOf(Face(window[L"Right"].Hwnd()));
  ASSERT_NE(right, nullptr);
  ASSERT_FALSE(functions->Call(kDeleteControl, {host::Argument::Object(right, arg::kControlReference)}).Failed());
  ASSERT_FALSE(window[L"Right"].Exists());
  // The bar moves the neighbour that is left, and nothing limits it on the right but the window.
  Drag(bar, Px(60));
  EXPECT_EQ(Read(bar, Property::kX), start_ + Px(60));
  EXPECT_EQ(Read(left, Property::kWidth), start_ + Px(60));
}

TEST_F(SplitterOnAWindow, SettingThePositionMovesTheNeighboursWithinTheLimits) {
  OpenWindow& window = OpenPanes(0x53A0);
  ControlHandle bar = window[L"Bar"];
  bar.Set(Property::kValue, Px(150));
  ExpectPanesAround(bar, Px(150));
  bar.Set(Property::kValue, Px(1000));
  EXPECT_EQ(Read(window[L"Right"], Property::kWidth), Px(80));
  ExpectPanesAround(bar, end_ - Px(80) - gap_);
}

// A move of the bar repaints what it uncovers and the neighbour that grows, and every other control of the window
// too: a control below the bar, attached to neither side, paints again, once, with its caption where it was; the
// bar's old place shows the pane that took it.
TEST_F(SplitterOnAWindow, AMoveRepaintsTheNeighboursAndEveryOtherControlOnce) {
  Control below = Label(L"Below").Caption(L"Below").At(0, 210, 400, 40);
  window_ = &Open(Design(0x57A0).Size(400, 260).Add(below));
  OpenWindow& window = *window_;
  ControlHandle bar = window[L"Bar"];
  const HWND left = window[L"Left"].Hwnd(), right = window[L"Right"].Hwnd(), under = window[L"Below"].Hwnd();
  ASSERT_EQ(ox::test::PaintsOnceSettled({window.Hwnd(), left, right, under}), 0u);
  const ox::test::Capture before = ox::test::Capture::Window(under);
  ox::test::MessageRecorder recorder;
  recorder.Watch(right, "right");
  recorder.Watch(under, "below");
  recorder.Only({WM_PAINT});
  bar.Set(Property::kValue, Px(150));
  ox::test::PumpFor(std::chrono::milliseconds(150));
  ASSERT_EQ(std::stoi(bar.Text(Property::kX)), Px(150));
  size_t paintsRight = 0, paintsBelow = 0;
  for (const ox::test::RecordedMessage& m : recorder.Recorded()) ++(m.window == right ? paintsRight : paintsBelow);
  EXPECT_GT(paintsRight, 0u) << "the pane that grew into the bar's place";
  EXPECT_EQ(paintsBelow, 1u) << "a control that the bar does not move";
  EXPECT_TRUE(ox::test::Capture::Window(under).SameAs(RECT{0, 0, before.Width(), before.Height()}, before, POINT{}))
      << "and it shows what it showed";
  // Where the bar stood, the right pane now shows, as it does further right on the same rows.
  const ox::test::Capture shown = ox::test::Capture::Window(window.Hwnd());
  const COLORREF pane = shown.Pixel(POINT{Px(300), Px(170)});
  EXPECT_TRUE(shown.RegionIs(RECT{Px(195), Px(150), Px(201), Px(190)}, pane, 8));
}

// A vertical bar with a horizontal bar on its right, between panes of their own colours: after each drag the bar's
// old place shows the pane that took it, and the horizontal bar, which follows, is drawn where it now reaches.
TEST_F(SplitterOnAWindow, AfterADragTheOldPlacesShowThePanesAndTheBarsAreDrawnWhereTheyStand) {
  constexpr COLORREF kFolders = RGB(222, 232, 246), kMessages = RGB(255, 255, 255), kPreview = RGB(236, 240, 230);
  const auto pane = [](const wchar_t* name, COLORREF colour, int32_t x, int32_t y, int32_t width, int32_t height) {
    Control c = Label(name).At(x, y, width, height).Background(colour).StretchWidth().StretchHeight();
    c.Common().base.minWidth = 60;
    c.Common().base.minHeight = 30;
    return c;
  };
  Control across = Splitter(L"Across").At(156, 100, 244, 6).StretchWidth();
  across.Own<SplitterPart>().Horizontal();
  OpenWindow& window = Open(Window(L"Nested")
                                .Size(400, 200)
                                .Add(pane(L"Folders", kFolders, 0, 0, 150, 200))
                                .Add(Splitter(L"Down").At(150, 0, 6, 200))
                                .Add(pane(L"Messages", kMessages, 156, 0, 244, 100))
                                .Add(across)
                                .Add(pane(L"Preview", kPreview, 156, 106, 244, 94)));
  ControlHandle down = window[L"Down"];
  const auto shows = [&](RECT r96, COLORREF colour) {
    const RECT r{Px(r96.left), Px(r96.top), Px(r96.right), Px(r96.bottom)};
    return ox::test::Capture::Window(window.Hwnd()).RegionIs(r, colour, 8);
  };
  Drag(down, Px(40));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(Read(down, Property::kX), Px(190));
  EXPECT_TRUE(shows(RECT{150, 10, 156, 190}, kFolders)) << "the bar's old place";
  EXPECT_TRUE(shows(RECT{158, 101, 188, 105}, kFolders)) << "the horizontal bar's old left end";
  Drag(down, -Px(80));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  ASSERT_EQ(Read(down, Property::kX), Px(110));
  EXPECT_TRUE(shows(RECT{190, 10, 196, 95}, kMessages)) << "the bar's old place, above";
  EXPECT_TRUE(shows(RECT{190, 110, 196, 195}, kPreview)) << "and below";
  // Inside the bar's frame, whose lit edge may be as light as a pane.
  const RECT band{Px(120), Px(102), Px(180), Px(104)};
  const ox::test::Capture shown = ox::test::Capture::Window(window.Hwnd());
  EXPECT_EQ(shown.Count(band, kFolders, 8) + shown.Count(band, kMessages, 8) + shown.Count(band, kPreview, 8), 0)
      << "the horizontal bar is drawn where it now reaches";
}

// Moved through its position properties, the bar takes its neighbours with it, and a resize of the window keeps
// it where it was put.
TEST_F(SplitterOnAWindow, MovingTheBarByItsPositionMovesTheNeighbours) {
  OpenWindow& window = OpenPanes(0x59A0);
  ControlHandle bar = window[L"Bar"], right = window[L"Right"];
  bar.Set(Property::kX, Px(150));
  ExpectPanesAround(bar, Px(150));
  EXPECT_EQ(Read(bar, Property::kY), 0) << "the other coordinate stays";
  ASSERT_TRUE(ox::test::WidenWindow(window.Hwnd(), right.Hwnd(), Px(40)));
  end_ += Px(40);
  ExpectPanesAround(bar, Px(150));
}

// Moved across its axis through Y, a bar that follows the window's width stays at that height when the window grows.
TEST_F(SplitterOnAWindow, ABarMovedAcrossItsAxisStaysThereWhenTheWindowGrows) {
  window_ = &Open(Design(0x5BA0, 150, false, true));
  OpenWindow& window = *window_;
  ControlHandle bar = window[L"Bar"], right = window[L"Right"];
  bar.Set(Property::kY, Px(30));
  ASSERT_EQ(Read(bar, Property::kY), Px(30));
  ASSERT_TRUE(ox::test::WidenWindow(window.Hwnd(), right.Hwnd(), Px(40)));
  EXPECT_EQ(Read(bar, Property::kY), Px(30));
}

// The fixed limits are in the units of the bar's place: a minimum read from its position holds it there.
TEST_F(SplitterOnAWindow, AFixedMinimumIsGivenInTheUnitsOfThePosition) {
  OpenWindow& window = OpenPanes(0x54A0);
  ControlHandle bar = window[L"Bar"];
  bar.Set(Property::kMinimum, Px(120));
  bar.Set(Property::kValue, Px(50));
  ExpectPanesAround(bar, Px(120));
  // The limits the move computed read back in the same units.
  EXPECT_EQ(Read(bar, Property::kMinimum), Px(120));
  Drag(bar, -Px(100));
  ExpectPanesAround(bar, Px(120));
}

// Two bars side by side, each remembering its place, and a third bar below the second at its left edge, in no row
// of the first: reopened, the first bar is remembered past where the second stood, so the second takes its own
// place first, and the first then reaches its own. The third bar, which stops nothing of the first, is no neighbour.
TEST_F(SplitterOnAWindow, ABarRememberedPastItsNeighbourLetsTheNeighbourMoveFirst) {
  const auto design = [] {
    const auto bar = [](const wchar_t* name, int32_t x, int32_t y, int32_t height, uint64_t identifier) {
      Control c = Splitter(name).At(x, y, 6, height);
      c.Common().base.identifier = identifier;
      return c;
    };
    Control first = bar(L"First", 100, 0, 200, 0x56A1), second = bar(L"Second", 250, 0, 200, 0x56A2);
    first.Own<SplitterPart>().Remember();
    second.Own<SplitterPart>().Remember();
    return Window(L"Bars").Size(400, 400).Add(first).Add(second).Add(bar(L"Below", 250, 250, 150, 0x56A3));
  };
  {
    OpenWindow& window = Open(design());
    window[L"Second"].Set(Property::kValue, Px(330));
    window[L"First"].Set(Property::kValue, Px(270));
    ASSERT_EQ(Read(window[L"First"], Property::kX), Px(270));
    ASSERT_EQ(Read(window[L"Second"], Property::kX), Px(330));
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  OpenWindow& window = Open(design());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Read(window[L"Second"], Property::kX) == Px(330); }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(Read(window[L"First"], Property::kX), Px(270));
  EXPECT_EQ(Read(window[L"Below"], Property::kX), Px(250));
}

TEST_F(SplitterOnAWindow, TheInterfaceObjectSwitchesTheRememberedPosition) {
  void* face = nullptr;
  ASSERT_EQ(TheHost().Module()->bCreeChamp(static_cast<int32_t>(ControlType::kSplitter), &face), 0);
  auto* splitter = static_cast<IInterfaceChampSeparateur*>(face);
  EXPECT_EQ(splitter->nGetTypeChamp(), static_cast<int32_t>(ControlType::kSplitter));
  EXPECT_FALSE(splitter->bGetMemorisePosition());
  splitter->SetMemorisePosition(OXTRUE);
  EXPECT_TRUE(splitter->bGetMemorisePosition());
  IParamImage* picture = splitter->pclGetParamImage();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->nGetOptions(), 2u) << "how a new bar draws its picture";
  TheHost().Module()->LibereObjet(face);
}

}  // namespace
}  // namespace ox::authoring
