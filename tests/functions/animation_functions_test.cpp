// Animated changes through the real DLL: a property moved or resized over a time ends exactly on its target, and
// closing the window in mid-flight is harmless; controls shown and hidden through a fade; a transition captured
// before a change and played after it ends on the new look for every kind; the errors and the switch.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kShow = 378, kHide = 383, kGrey = 384, kReactivate = 385, kBegin = 386, kEnd = 387,
                  kAnimateProperty = 388, kSwitch = 389;
constexpr int32_t kCrossFade = 1, kThroughBackground = 21;
constexpr COLORREF kPage = RGB(250, 250, 250), kBox = RGB(200, 40, 40), kAfter = RGB(30, 90, 200);

class AnimationFunctions : public RunningCodeTest {
 protected:
  OpenWindow& OpenBoxes() {
    OpenWindow& window = Open(Window(L"Boxes")
                                  .Size(360, 200)
                                  .Background(Rgb(250, 250, 250))
                                  .Add(Label(L"Box").Background(Rgb(200, 40, 40)).At(20, 20, 60, 30))
                                  .Add(Label(L"Other").Background(Rgb(40, 160, 60)).At(20, 120, 60, 30)));
    RunIn(window.Hwnd());
    return window;
  }
  Argument Ref(const ControlHandle& control) { return Argument::Object(ReferenceOf(Face(control.Hwnd())), 0x1039); }
  // An element designation: a block whose second word is the control's object.
  Argument Element(const ControlHandle& control) {
    designation[0] = nullptr;
    designation[1] = control.Object();
    return Argument::Object(designation, arg::kElementDesignation);
  }
  // The control's rectangle in its window's client area.
  static RECT InWindow(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
  static COLORREF At(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return ox::test::Screen::Pixel(client);
  }
  CallResult Move(const ControlHandle& control, const wchar_t* property, int32_t from, int32_t to, int32_t hundredths) {
    return functions->Call(kAnimateProperty,
                           {Element(control), Argument::Text(property, arg::kText), Argument::Integer(from),
                            Argument::Integer(to), Argument::Integer(hundredths, arg::kDurationHundredths)});
  }
  void* designation[2] = {};
};

// Without a reference, the control whose code runs is the one that changes.
TEST_F(AnimationFunctions, WithoutAReferenceTheRunningControlChanges) {
  OpenWindow& window = OpenBoxes();
  const HWND box = window[L"Box"].Hwnd();
  RunIn(box);
  ASSERT_FALSE(functions->Call(kHide, {Argument::Object(nullptr, arg::kControlReference | arg::kFlag1000)}).Failed());
  EXPECT_FALSE(IsWindowVisible(box));
  EXPECT_TRUE(IsWindowVisible(window[L"Other"].Hwnd()));
  ASSERT_FALSE(functions->Call(kShow, {Argument::Object(nullptr, arg::kControlReference | arg::kFlag1000)}).Failed());
  EXPECT_TRUE(IsWindowVisible(box));
}

TEST_F(AnimationFunctions, AnAnimatedMoveAndResizeEndExactlyOnTheirTargets) {
  OpenWindow& window = OpenBoxes();
  const HWND box = window[L"Box"].Hwnd();
  ASSERT_FALSE(Move(window[L"Box"], L"PROPERTY008", 20, 237, 30).Failed());
  std::set<LONG> lefts;
  const LONG first = InWindow(box).left;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    lefts.insert(InWindow(box).left);
    return InWindow(box).left == 237;
  }));
  // The move follows the clock: a machine that keeps the test from running for the move's length sees it only at
  // its ends, so the places between are not counted on.
  EXPECT_EQ(first, 20) << "the move starts from its first value and takes its time";
  EXPECT_GE(lefts.size(), 2u);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{240, 30}) == kBox; }));
  EXPECT_EQ(At(window.Hwnd(), POINT{25, 30}), kPage) << "the place it left is repainted";

  // The name is found in any letter case; the width grows to its target and stays.
  ASSERT_FALSE(Move(window[L"Box"], L"property011", 60, 101, 20).Failed());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return InWindow(box).right - InWindow(box).left == 101; }));
  ox::test::PumpFor(std::chrono::milliseconds(300));
  EXPECT_EQ(InWindow(box).right - InWindow(box).left, 101);
  EXPECT_EQ(InWindow(box).left, 237);
}

TEST_F(AnimationFunctions, AnAnimatedColourMovesChannelByChannel) {
  OpenWindow& window = OpenBoxes();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kBox; }));
  // Both ends share their red: moved as the integers that code them, the colours would pass through every red.
  constexpr COLORREF kFrom = RGB(40, 40, 200), kTo = RGB(40, 160, 40);
  ASSERT_FALSE(Move(window[L"Box"], L"PROPERTY021", int32_t(kFrom), int32_t(kTo), 40).Failed());
  std::set<COLORREF> seen;
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const COLORREF colour = At(window.Hwnd(), POINT{50, 35});
    seen.insert(colour);
    return colour == kTo;
  }));
  EXPECT_GE(seen.size(), 3u) << "the colour goes through shades on its way";
  for (COLORREF colour : seen) {
    if (colour == kBox) continue;                                 // the first frame may not have been drawn yet
    EXPECT_NEAR(GetRValue(colour), 40, 1) << std::hex << colour;  // each channel's mix is truncated
    EXPECT_TRUE(GetGValue(colour) >= 40 && GetGValue(colour) <= 160 && GetBValue(colour) >= 40 &&
                GetBValue(colour) <= 200)
        << std::hex << colour;
  }
}

TEST_F(AnimationFunctions, ClosingTheWindowInMidFlightIsHarmless) {
  OpenWindow& window = OpenBoxes();
  const HWND box = window[L"Box"].Hwnd();
  ASSERT_FALSE(Move(window[L"Box"], L"PROPERTY009", 20, 150, 300).Failed());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return InWindow(box).top > 25; }));
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  // The run's timer had the window: nothing is left to tick, and the leak check finds the run released.
  ox::test::PumpFor(std::chrono::milliseconds(500));
  EXPECT_FALSE(IsWindow(box));
}

TEST_F(AnimationFunctions, HidingAndShowingThroughAFadeEndOnTheNewLook) {
  OpenWindow& window = OpenBoxes();
  const HWND box = window[L"Box"].Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kBox; }));
  ASSERT_FALSE(functions
                   ->Call(kHide, {Ref(window[L"Box"]), Argument::Integer(kCrossFade),
                                  Argument::Integer(20, arg::kDurationHundredths)})
                   .Failed());
  EXPECT_FALSE(IsWindowVisible(box));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kPage; }));
  // Hiding a hidden control does nothing; showing it passes through the window's background.
  ASSERT_FALSE(functions->Call(kHide, {Ref(window[L"Box"]), Argument::Integer(kCrossFade)}).Failed());
  ASSERT_FALSE(functions
                   ->Call(kShow, {Ref(window[L"Box"]), Argument::Integer(kThroughBackground),
                                  Argument::Integer(20, arg::kDurationHundredths)})
                   .Failed());
  EXPECT_TRUE(IsWindowVisible(box));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kBox; }));
}

// The kinds of the blit transitions, the 3D flips, and a few that have no frames of their own.
constexpr int32_t kKinds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,    10,   11,   12,
                              13, 14, 19, 20, 21, 27, 30, 31, 1200, 1301, 1302, 15};

TEST_F(AnimationFunctions, EveryTransitionKindEndsOnTheNewLook) {
  OpenWindow& window = OpenBoxes();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kBox; }));
  COLORREF colour = kBox;
  for (int32_t kind : kKinds) {
    ASSERT_FALSE(functions->Call(kBegin, {Ref(window.Self())}).Failed()) << kind;
    colour = colour == kBox ? kAfter : kBox;
    window[L"Box"].Set(Property::kBackgroundColour, int32_t(colour));
    ASSERT_FALSE(
        functions->Call(kEnd, {Argument::Integer(kind), Argument::Integer(2, arg::kDurationHundredths)}).Failed())
        << kind;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == colour; })) << "kind " << kind;
    EXPECT_EQ(At(window.Hwnd(), POINT{150, 35}), kPage) << "kind " << kind;
  }
}

TEST_F(AnimationFunctions, AControlHiddenAfterItsCaptureFadesOutOnItsWindow) {
  OpenWindow& window = OpenBoxes();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kBox; }));
  // The control shows, so it captures its own look; then it hides, and its window plays the change.
  ASSERT_FALSE(functions->Call(kBegin, {Ref(window[L"Box"])}).Failed());
  window[L"Box"].Set(Property::kVisible, 0);
  POINT place{50, 35};
  ClientToScreen(window.Hwnd(), &place);
  std::atomic<bool> done{false};
  std::set<COLORREF> seen;
  std::thread watcher([&] {
    while (!done) seen.insert(ox::test::Screen::Pixel(place));
  });
  const CallResult played =
      functions->Call(kEnd, {Argument::Integer(kCrossFade), Argument::Integer(40, arg::kDurationHundredths)});
  done = true;
  watcher.join();
  ASSERT_FALSE(played.Failed());
  const bool mixed = std::any_of(seen.begin(), seen.end(), [](COLORREF colour) {
    return colour != kBox && colour != kPage && GetRValue(colour) >= 200 && GetGValue(colour) > 40 &&
           GetGValue(colour) < 250;
  });
  EXPECT_TRUE(mixed) << "the control's look fades into its window's";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kPage; }));
}

// A tab's look captured before the program changes its pane and faded into the new look: the pictures hold the
// strip as it stands and the current pane with its controls.
TEST_F(AnimationFunctions, ATabFadesFromOnePaneToTheNextWithItsStripInThePictures) {
  constexpr uint32_t kHeaderColour = Rgb(200, 214, 240);
  constexpr COLORREF kHeader = RGB(200, 214, 240);
  Control tab = Tab(L"Tabs").At(10, 10, 300, 150);
  TabPart& part = tab.Own<TabPart>();
  part.maximumTabLength = 80;
  part.style.header.background = kHeaderColour;
  const uint32_t colours[3] = {Rgb(200, 40, 40), Rgb(30, 90, 200), Rgb(40, 160, 60)};
  std::vector<Control> cardControls;
  for (int32_t i = 0; i < 3; ++i) {
    const std::wstring number = std::to_wstring(i + 1);
    cardControls.push_back(Label(L"Card" + number).Background(colours[i]).At(12, 12, 120, 40));
    part.AddPane(L"A caption far longer than its header", {cardControls.back()});
  }
  OpenWindow& window = Open(Window(L"Tabbed").Size(340, 190).Add(tab));
  RunIn(window.Hwnd());
  const HWND tabWindow = window[L"Tabs"].Hwnd();
  const HWND card =
      ControlHandle(window.GetHost(), window.Name(), cardControls[0].Name(), cardControls[0].Identifier()).Hwnd();
  ASSERT_NE(card, nullptr);
  RECT cardRect{};
  GetWindowRect(card, &cardRect);
  const POINT inCard{(cardRect.left + cardRect.right) / 2, (cardRect.top + cardRect.bottom) / 2};
  // The third header, which shows unselected before and after.
  POINT third{84 * 2 + 42, 10};
  ClientToScreen(tabWindow, &third);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::Screen::Pixel(inCard) == RGB(200, 40, 40); }));
  ASSERT_EQ(ox::test::Screen::Pixel(third), kHeader);
  ASSERT_FALSE(functions->Call(kBegin, {Ref(window[L"Tabs"])}).Failed());
  window[L"Tabs"].Set(Property::kValue, 2);
  std::atomic<bool> done{false};
  std::set<COLORREF> cards, headers;
  std::thread watcher([&] {
    while (!done) {
      cards.insert(ox::test::Screen::Pixel(inCard));
      headers.insert(ox::test::Screen::Pixel(third));
    }
  });
  const CallResult played =
      functions->Call(kEnd, {Argument::Integer(kCrossFade), Argument::Integer(40, arg::kDurationHundredths)});
  done = true;
  watcher.join();
  ASSERT_FALSE(played.Failed());
  EXPECT_EQ(headers, std::set<COLORREF>{kHeader}) << "the strip stands in every frame";
  const bool mixed = std::any_of(cards.begin(), cards.end(), [](COLORREF c) {
    return c != RGB(200, 40, 40) && c != RGB(30, 90, 200) && GetRValue(c) > 30 && GetRValue(c) < 200 &&
           GetBValue(c) > 40 && GetBValue(c) < 200;
  });
  EXPECT_TRUE(mixed) << "the first pane's card fades into the second's";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ox::test::Screen::Pixel(inCard) == RGB(30, 90, 200); }));
}

// A dynamic tab without a pane yet, captured, given a pane from code and faded into its new look: the first
// picture is the tab's strip and empty page, so no frame passes through black on the strip or the page.
TEST_F(AnimationFunctions, ADynamicTabWithoutAPaneFadesFromItsStripAndPage) {
  constexpr int32_t kOpenPane = 606;
  const Control paneButton = Button(L"PaneButton").Caption(L"In").At(8, 8, 60, 26);
  TheHost().Register(InternalWindowOf(L"IW_Pane", 300, 140, {paneButton}));
  Control tab = Tab(L"Tabs").At(10, 10, 300, 150);
  TabPart& part = tab.Own<TabPart>();
  part.dynamicMode = 1;
  part.defaultWindow = L"IW_Pane";
  part.defaultCaption = L"New";
  OpenWindow& window = Open(Window(L"EmptyDynamic").Size(340, 190).Add(tab));
  RunIn(window.Hwnd());
  const HWND tabWindow = window[L"Tabs"].Hwnd();
  ASSERT_NE(tabWindow, nullptr);
  // A point of the strip that no header nor the add button reaches, and one in the page.
  POINT strip{ox::test::Px(280), ox::test::Px(8)}, page{ox::test::Px(200), ox::test::Px(110)};
  ClientToScreen(tabWindow, &strip);
  ClientToScreen(tabWindow, &page);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  const COLORREF stripBefore = ox::test::Screen::Pixel(strip);
  const COLORREF pageBefore = ox::test::Screen::Pixel(page);
  ASSERT_FALSE(functions->Call(kBegin, {Ref(window[L"Tabs"])}).Failed());
  const Argument designation =
      Argument::Object(ReferenceOf(Face(tabWindow))->pclGetElement(), arg::kControlDesignation);
  ASSERT_FALSE(functions->Call(kOpenPane, {designation, Argument::Text(L"IW_Pane")}).Failed());
  std::atomic<bool> done{false};
  std::vector<COLORREF> strips, pages;
  std::thread watcher([&] {
    while (!done) {
      strips.push_back(ox::test::Screen::Pixel(strip));
      pages.push_back(ox::test::Screen::Pixel(page));
    }
  });
  const CallResult played =
      functions->Call(kEnd, {Argument::Integer(kCrossFade), Argument::Integer(40, arg::kDurationHundredths)});
  done = true;
  watcher.join();
  ASSERT_FALSE(played.Failed());
  const auto dark = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 90; };
  ASSERT_FALSE(dark(stripBefore));
  ASSERT_FALSE(dark(pageBefore));
  ASSERT_FALSE(strips.empty());
  EXPECT_TRUE(std::none_of(strips.begin(), strips.end(), dark)) << "the strip never fades through black";
  EXPECT_TRUE(std::none_of(pages.begin(), pages.end(), dark)) << "the page never fades through black";
  EXPECT_TRUE(IsWindowVisible(
      ControlHandle(window.GetHost(), window.Name(), paneButton.Name(), paneButton.Identifier()).Hwnd()))
      << "the fade ends on the new pane";
}

// Frames taken from the screen while a control plays a transition of its own look, from the old colour to the
// new: each kind shows its own geometry on the way.
TEST_F(AnimationFunctions, FramesOnTheWayShowEachKindsGeometry) {
  OpenWindow& window = OpenBoxes();
  ControlHandle box = window[L"Box"];
  ASSERT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kBox; }));
  RECT place = InWindow(box.Hwnd());
  MapWindowPoints(window.Hwnd(), nullptr, reinterpret_cast<POINT*>(&place), 2);
  struct Kind {
    int32_t kind;
    POINT newAt, oldAt;  // in the control: a point of the new look and one of the old in the same frame
    const char* what;
  };
  const Kind kinds[] = {
      {2, {10, 15}, {50, 15}, "push right: the new look comes in at the left"},
      {3, {50, 15}, {10, 15}, "push left: the new look comes in at the right"},
      {4, {30, 26}, {30, 4}, "push up: the new look comes in at the bottom"},
      {5, {30, 4}, {30, 26}, "push down: the new look comes in at the top"},
      {6, {10, 15}, {50, 15}, "cover from the left"},
      {7, {50, 15}, {10, 15}, "cover from the right"},
      {8, {30, 26}, {30, 4}, "cover from the bottom"},
      {9, {30, 4}, {30, 26}, "cover from the top"},
      {11, {2, 27}, {30, 15}, "corners: the new look grows from the corners over the old one"},
      {12, {30, 15}, {2, 2}, "grow: the new look in the middle, the old one around it"},
      {27, {10, 15}, {50, 15}, "shrink right: the old look shrinks against the right edge"},
      {1200, {30, 4}, {30, 26}, "drop: the old look moves down over the background"},
      // The flips and skews leave the control's background, of the new colour, beside the turning picture.
      {13, {58, 2}, {30, 15}, "skew: the old look leans away from the top right corner"},
      {19, {2, 15}, {30, 15}, "flip about the vertical axis: the old look narrows"},
      {30, {30, 1}, {30, 15}, "flip about the horizontal axis: the old look flattens"},
  };
  COLORREF before = kBox;
  for (const Kind& k : kinds) {
    const COLORREF after = before == kBox ? kAfter : kBox;
    ASSERT_FALSE(functions->Call(kBegin, {Ref(box)}).Failed()) << k.kind;
    box.Set(Property::kBackgroundColour, int32_t(after));
    std::atomic<bool> done{false};
    std::vector<ox::test::Capture> frames;
    std::thread watcher([&] {
      while (!done && frames.size() < 2000) frames.push_back(ox::test::Capture::Screen(place));
    });
    const CallResult played =
        functions->Call(kEnd, {Argument::Integer(k.kind), Argument::Integer(40, arg::kDurationHundredths)});
    done = true;
    watcher.join();
    ASSERT_FALSE(played.Failed()) << k.kind;
    const bool shown = std::any_of(frames.begin(), frames.end(), [&](const ox::test::Capture& frame) {
      return frame.Pixel(k.newAt) == after && frame.Pixel(k.oldAt) == before;
    });
    EXPECT_TRUE(shown) << k.what << " (" << frames.size() << " frames taken)";
    EXPECT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == after; })) << k.kind;
    before = after;
  }
}

// While a flip plays, a person watching the screen sees the old look at first, then the box's picture turning out
// of its place (its red where neither look has it), then the new look.
TEST_F(AnimationFunctions, AFlipShowsTheOldLookTurningIntoTheNewOne) {
  OpenWindow& window = OpenBoxes();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kBox; }));
  RECT client{0, 0, 360, 200};
  GetClientRect(window.Hwnd(), &client);
  MapWindowPoints(window.Hwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  // The box's rectangle in the capture, with a margin for the edges' blending.
  const RECT box{20 - 3, 20 - 3, 80 + 3, 50 + 3};
  for (int32_t kind : {1301, 1302}) {
    window[L"Box"].Set(Property::kBackgroundColour, int32_t(kBox));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kBox; }));
    ASSERT_FALSE(functions->Call(kBegin, {Ref(window.Self())}).Failed()) << kind;
    window[L"Box"].Set(Property::kBackgroundColour, int32_t(kAfter));
    std::atomic<bool> playing{true};
    std::atomic<int> turned{0}, frames{0};
    std::thread watcher([&] {
      while (playing) {
        const ox::test::Capture seen = ox::test::Capture::Screen(client);
        const int all = seen.Count(RECT{0, 0, seen.Width(), seen.Height()}, kBox, 24);
        const int inPlace = seen.Count(box, kBox, 24);
        if (all > 20 && all - inPlace > 20 && turned++ == 3)
          ox::test::SaveScreenSheet(client, kind == 1301 ? L"flip_1301_on_its_way" : L"flip_1302_on_its_way");
        ++frames;
        Sleep(5);
      }
    });
    const CallResult played =
        functions->Call(kEnd, {Argument::Integer(kind), Argument::Integer(120, arg::kDurationHundredths)});
    playing = false;
    watcher.join();
    ASSERT_FALSE(played.Failed()) << kind;
    EXPECT_GT(frames.load(), 10) << kind;
    EXPECT_GT(turned.load(), 0) << "kind " << kind << ": the old picture turned out of its place";
    EXPECT_TRUE(ox::test::PumpUntil([&] { return At(window.Hwnd(), POINT{50, 35}) == kAfter; })) << kind;
    EXPECT_EQ(At(window.Hwnd(), POINT{150, 35}), kPage) << kind;
  }
}

TEST_F(AnimationFunctions, ErrorsAndTheApplicationSwitch) {
  OpenWindow& window = OpenBoxes();
  EXPECT_EQ(functions->Call(kEnd, {Argument::Integer(kCrossFade)}).error.number, 10424u);
  ASSERT_FALSE(functions->Call(kBegin, {Ref(window[L"Box"])}).Failed());
  EXPECT_EQ(functions->Call(kBegin, {Ref(window[L"Box"])}).error.number, 10423u);
  ASSERT_FALSE(functions->Call(kEnd, {Argument::Integer(kCrossFade)}).Failed());
  EXPECT_EQ(functions->Call(kEnd, {Argument::Integer(kCrossFade)}).error.number, 10424u);
  const CallResult unknown = Move(window[L"Box"], L"Nowhere", 0, 10, 0);
  EXPECT_EQ(unknown.error.number, 10434u);
  EXPECT_EQ(InWindow(window[L"Box"].Hwnd()).left, 20);

  EXPECT_EQ(functions->Call(kSwitch, {}).integer, 1);
  EXPECT_EQ(functions->Call(kSwitch, {Argument::Integer(7, arg::kBoolean)}).integer, 1);
  EXPECT_EQ(functions->Call(kSwitch, {}).integer, 1) << "7 changes nothing";
  EXPECT_EQ(functions->Call(kSwitch, {Argument::Integer(0, arg::kBoolean)}).integer, 1);
  EXPECT_EQ(functions->Call(kSwitch, {}).integer, 0);
  // Switched off, a move lands at once and a hide with an effect hides at once.
  ASSERT_FALSE(Move(window[L"Box"], L"PROPERTY008", 20, 90, 100).Failed());
  EXPECT_EQ(InWindow(window[L"Box"].Hwnd()).left, 90);
  ASSERT_FALSE(functions->Call(kHide, {Ref(window[L"Other"]), Argument::Integer(kCrossFade)}).Failed());
  EXPECT_FALSE(IsWindowVisible(window[L"Other"].Hwnd()));
  EXPECT_EQ(functions->Call(kSwitch, {Argument::Integer(1, arg::kBoolean)}).integer, 0);
}

// A transition whose captured control lost its window, or that ends while animations are off, plays nothing and
// ends all the same: no error, the next end finds none under way, and a new one begins.
TEST_F(AnimationFunctions, ATransitionThatCannotPlayEndsWithoutAnError) {
  constexpr int32_t kDelete = 236;
  OpenWindow& window = OpenBoxes();
  for (const bool deleteTheControl : {false, true}) {
    SCOPED_TRACE(deleteTheControl ? "the control deleted" : "animations switched off");
    ASSERT_FALSE(functions->Call(kBegin, {Ref(window[L"Box"])}).Failed());
    if (deleteTheControl)
      ASSERT_FALSE(functions->Call(kDelete, {Ref(window[L"Box"])}).Failed());
    else
      functions->Call(kSwitch, {Argument::Integer(0, arg::kBoolean)});
    const CallResult ended =
        functions->Call(kEnd, {Argument::Integer(kCrossFade), Argument::Integer(40, arg::kDurationHundredths)});
    EXPECT_FALSE(ended.Failed()) << ended.error.number;
    EXPECT_EQ(functions->Call(kEnd, {Argument::Integer(kCrossFade)}).error.number, 10424u);
    functions->Call(kSwitch, {Argument::Integer(1, arg::kBoolean)});
    if (deleteTheControl) break;
    ox::test::PumpPending();
    EXPECT_EQ(At(window.Hwnd(), POINT{50, 35}), kBox) << "nothing was played over the box";
  }
  ASSERT_FALSE(functions->Call(kBegin, {Ref(window[L"Other"])}).Failed()) << "a new transition begins";
  EXPECT_FALSE(functions->Call(kEnd, {Argument::Integer(kCrossFade)}).Failed());
}

TEST_F(AnimationFunctions, GreyingOutAndReactivatingActOnlyWhenTheStateChanges) {
  OpenWindow& window = OpenBoxes();
  ControlHandle box = window[L"Box"];
  ASSERT_FALSE(functions->Call(kReactivate, {Ref(box), Argument::Integer(kCrossFade)}).Failed());
  EXPECT_EQ(box.Text(Property::kState), L"0") << "an active control stays as it is";
  ASSERT_FALSE(
      functions->Call(kGrey, {Ref(box), Argument::Integer(kCrossFade), Argument::Integer(2, arg::kDurationHundredths)})
          .Failed());
  EXPECT_EQ(box.Text(Property::kState), L"4");
  box.Set(Property::kState, 3);
  ASSERT_FALSE(functions->Call(kGrey, {Ref(box), Argument::Integer(kCrossFade)}).Failed());
  EXPECT_EQ(box.Text(Property::kState), L"3") << "a greyed control counts as inactive already";
  ASSERT_FALSE(functions->Call(kReactivate, {Ref(box)}).Failed());
  EXPECT_EQ(box.Text(Property::kState), L"0") << "without an effect the change is made at once";
}

// An internal-window control that holds the controls of its own description is busy: shown, hidden, greyed or
// reactivated through these functions it stays as it is, while the label beside it changes.
TEST_F(AnimationFunctions, AnInternalWindowControlHoldingItsOwnControlsStaysAsItIs) {
  auto part = std::make_unique<InternalWindowPart>();
  part->embedded = 1;
  part->Add(Button(L"Inner").Caption(L"In").At(4, 4, 60, 24));
  Control held(ControlType::kInternalWindowLocked, L"Held", std::move(part));
  held.At(120, 20, 140, 60);
  OpenWindow& window = Open(Window(L"Holder")
                                .Size(360, 200)
                                .Add(std::move(held))
                                .Add(Label(L"Box").Background(Rgb(200, 40, 40)).At(20, 20, 60, 30)));
  RunIn(window.Hwnd());
  ControlHandle inner = window[L"Held"];
  ControlHandle box = window[L"Box"];
  ASSERT_TRUE(IsWindowVisible(inner.Hwnd()));
  for (ControlHandle* control : {&inner, &box}) {
    ASSERT_FALSE(functions->Call(kHide, {Ref(*control), Argument::Integer(kCrossFade)}).Failed());
    ASSERT_FALSE(functions->Call(kGrey, {Ref(*control)}).Failed());
  }
  EXPECT_TRUE(IsWindowVisible(inner.Hwnd()));
  EXPECT_EQ(inner.Text(Property::kState), L"0");
  EXPECT_FALSE(IsWindowVisible(box.Hwnd()));
  EXPECT_EQ(box.Text(Property::kState), L"4");
}

}  // namespace
}  // namespace ox::authoring
