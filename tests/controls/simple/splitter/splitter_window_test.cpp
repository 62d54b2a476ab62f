// A vertical splitter between two stretching controls, dragged with the real mouse through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include <ox220obj/module_object.h>
#include <ox220obj/splitter_interface.h>

#include "authoring.h"
#include "controls/splitter.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

void Settle(int milliseconds) {
  ox::test::PumpUntil([] { return false; }, std::chrono::milliseconds(milliseconds));
}

class SplitterOnAWindow : public AuthoredWindowTest {
 protected:
  // The system makes its sizing cursors' pictures the first time they are shown, once for the process.
  static void SetUpTestSuite() {
    const HCURSOR before = SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
    SetCursor(LoadCursorW(nullptr, IDC_SIZENS));
    SetCursor(before);
  }

  // Left pane 0..195, the bar 195..201, the right pane 201..400; each pane at least 80 wide.
  // The same identifiers each time, as a window that is opened again has.
  static Window Design(uint64_t identifiers, int32_t barHeight = 200) {
    Control left = Label(L"Left").Caption(L"Left").At(0, 0, 195, 200).StretchWidth();
    left.Common().base.minWidth = 80;
    left.Common().base.identifier = identifiers + 1;
    Control right = Label(L"Right").Caption(L"Right").At(201, 0, 199, 200).StretchWidth();
    right.Common().base.minWidth = 80;
    right.Common().base.identifier = identifiers + 2;
    Control bar = Splitter(L"Bar").At(195, 0, 6, barHeight);
    bar.Own<SplitterPart>().Remember();
    bar.Common().base.identifier = identifiers + 3;
    return Window(L"Panes").Size(400, 200).Add(left).Add(bar).Add(right);
  }
  static int32_t Read(const ControlHandle& control, Property property) { return std::stoi(control.Text(property)); }
  // Drags the bar by dx pixels, a few at a time.
  void Drag(const ControlHandle& bar, int32_t dx) {
    const POINT start = bar.Centre();
    mouse.Press(start);
    const int32_t steps = 6;
    for (int32_t i = 1; i <= steps; ++i) mouse.MoveTo(POINT{start.x + dx * i / steps, start.y});
    mouse.Release(POINT{start.x + dx, start.y});
    Settle(80);
  }

  ox::test::Mouse mouse;
};

// The first drag fills the process's caches (the input path, the resize cursors, the panes' pictures).
using WarmUp = SplitterOnAWindow;
TEST_F(WarmUp, ADragFillsTheCaches) {
  OpenWindow& window = Open(Design(0x50A0));
  Drag(window[L"Bar"], 30);
  Drag(window[L"Bar"], -30);
}

TEST_F(SplitterOnAWindow, DraggingResizesBothNeighboursAndStopsAtTheirMinimum) {
  OpenWindow& window = Open(Design(0x51A0));
  ControlHandle bar = window[L"Bar"], left = window[L"Left"], right = window[L"Right"];
  int moves = 0;
  bar.On(Event::kSplitterMoved, [&] { ++moves; });
  Drag(bar, 60);
  EXPECT_EQ(Read(bar, Property::kX), 255);
  EXPECT_EQ(Read(left, Property::kWidth), 255);
  EXPECT_EQ(Read(right, Property::kX), 261);
  EXPECT_EQ(Read(right, Property::kWidth), 139);
  EXPECT_GT(moves, 0);
  // Far to the right: the right pane keeps its minimum width.
  Drag(bar, 200);
  EXPECT_EQ(Read(right, Property::kWidth), 80);
  EXPECT_EQ(Read(right, Property::kX), 320);
  EXPECT_EQ(Read(bar, Property::kX), 314);
  // Far to the left: the left pane keeps its own.
  Drag(bar, -400);
  EXPECT_EQ(Read(left, Property::kWidth), 80);
  EXPECT_EQ(Read(bar, Property::kX), 80);
  EXPECT_EQ(Read(right, Property::kWidth), 314);
}

TEST_F(SplitterOnAWindow, ThePositionIsRestoredOnReopeningUnlessTheChecksumChanged) {
  {
    OpenWindow& window = Open(Design(0x52A0));
    Drag(window[L"Bar"], 40);
    EXPECT_EQ(Read(window[L"Bar"], Property::kX), 235);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  {
    OpenWindow& window = Open(Design(0x52A0));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Read(window[L"Bar"], Property::kX) == 235; }));
    EXPECT_EQ(Read(window[L"Left"], Property::kWidth), 235);
    EXPECT_EQ(Read(window[L"Right"], Property::kX), 241);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  // A bar of another height is another description: its saved place is ignored.
  OpenWindow& window = Open(Design(0x52A0, 180));
  Settle(100);
  EXPECT_EQ(Read(window[L"Bar"], Property::kX), 195);
  EXPECT_EQ(Read(window[L"Left"], Property::kWidth), 195);
}

TEST_F(SplitterOnAWindow, AnAnchoringChangeStartsAgainFromTheCurrentLayout) {
  OpenWindow& window = Open(Design(0x54A0));
  ControlHandle bar = window[L"Bar"], left = window[L"Left"], right = window[L"Right"];
  Drag(bar, 60);
  ASSERT_EQ(Read(bar, Property::kX), 255);
  bar.Set(Property::kAnchoring, 4);
  EXPECT_EQ(Read(bar, Property::kX), 255);
  EXPECT_EQ(Read(left, Property::kWidth), 255);
  // The panes are attached again and follow the next drag from there.
  Drag(bar, 20);
  EXPECT_EQ(Read(bar, Property::kX), 275);
  EXPECT_EQ(Read(left, Property::kWidth), 275);
  EXPECT_EQ(Read(right, Property::kX), 281);
  EXPECT_EQ(Read(right, Property::kWidth), 119);
}

TEST_F(SplitterOnAWindow, SettingThePositionMovesTheNeighboursWithinTheLimits) {
  OpenWindow& window = Open(Design(0x53A0));
  ControlHandle bar = window[L"Bar"];
  bar.Set(Property::kValue, 150);
  EXPECT_EQ(Read(window[L"Left"], Property::kWidth), 150);
  EXPECT_EQ(Read(window[L"Right"], Property::kX), 156);
  bar.Set(Property::kValue, 1000);
  EXPECT_EQ(Read(bar, Property::kValue), 314);
  EXPECT_EQ(Read(window[L"Right"], Property::kWidth), 80);
}

TEST_F(SplitterOnAWindow, TheInterfaceObjectSwitchesTheRememberedPosition) {
  void* face = nullptr;
  ASSERT_EQ(TheHost().Module()->bCreeChamp(static_cast<int32_t>(ControlType::kSplitter), &face), 0);
  auto* splitter = static_cast<IInterfaceChampSeparateur*>(face);
  EXPECT_EQ(splitter->nGetTypeChamp(), static_cast<int32_t>(ControlType::kSplitter));
  EXPECT_FALSE(splitter->bGetMemorisePosition());
  splitter->SetMemorisePosition(OXTRUE);
  EXPECT_TRUE(splitter->bGetMemorisePosition());
  EXPECT_NE(splitter->pclGetParamImage(), nullptr);
  TheHost().Module()->LibereObjet(face);
}

}  // namespace
}  // namespace ox::authoring
