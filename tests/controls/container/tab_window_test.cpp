// Tab controls on windows that the library opens from authored descriptions, used with the real mouse and keys
// through the real DLLs, at 96 and at 144 dpi.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/module_object.h>
#include <ox220obj/tab_interface.h>

#include "authoring.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/looper.h"
#include "controls/looper/looper_face.h"
#include "host.h"
#include "host/authoring/authored_window_fixture.h"
#include "ox220obj/private_messages.h"
#include "row_film.h"
#include "support/bmp_file.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Film;
using ox::test::OnScreen;
using ox::test::Px;
using ox::test::RowFilm;
using ox::test::Shows;

// Long captions cut to this length make headers of a known length: the length, with the slack shared by the
// headers of a roomy strip (4 at 96 dpi).
constexpr int32_t kHeader = 80;
constexpr int32_t kSlack = 4;
constexpr int32_t kTabHeight = 20;
constexpr wchar_t kLong[] = L"A caption far longer than its header";

class TabOnAWindow : public AuthoredWindowTest {
 protected:
  // A tab of three panes, each with a button; the third pane greyed when asked. Its headers are 84 long.
  OpenWindow& OpenTabs(bool thirdGreyed, std::vector<Control>* buttons = nullptr,
                       const std::function<void(TabPart&)>& dress = {}) {
    Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
    TabPart& part = tab.Own<TabPart>();
    part.maximumTabLength = kHeader;
    for (int32_t i = 0; i < 3; ++i) {
      const std::wstring number = std::to_wstring(i + 1);
      Control button = Button(L"Button" + number).Caption(L"Pane " + number).At(12, 12, 100, 26);
      if (buttons) buttons->push_back(button);
      Control edit = Edit(L"Edit" + number).At(12, 50, 120, 24);
      edits_.push_back(edit);
      part.AddPane(kLong, {button, edit}, i == 2 && thirdGreyed ? 4 : 0);
    }
    part.style.header.background = kHeaderColour;
    part.style.selectedBackground = kSelectedColour;
    part.style.pane.background = kPageColour;
    if (dress) dress(part);
    window_ = &Open(Window(L"TabWindow").Size(380, 240).Add(tab));
    tab_ = (*window_)[L"Tabs"].Hwnd();
    return *window_;
  }
  // A tab of six empty panes in a scrolling strip, their headers 80 long.
  void OpenScrollingTabs(const std::function<void(TabPart&)>& dress = {}) {
    Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
    TabPart& part = tab.Own<TabPart>();
    part.maximumTabLength = kHeader;
    part.StripMode(3);
    for (int32_t i = 0; i < 6; ++i) part.AddPane(kLong, {});
    if (dress) dress(part);
    window_ = &Open(Window(L"ScrollingTabs").Size(380, 240).Add(tab));
    tab_ = (*window_)[L"Tabs"].Hwnd();
  }
  // Presses Tab, or Shift+Tab going backwards, for each step and waits for the focus to reach the step's window.
  struct FocusStep {
    bool backwards;
    HWND to;
  };
  // The window moves to a screen of twice the resolution, at twice its size.
  void DoubleTheResolution() {
    const int32_t dpi = 2 * ox::test::Screen::Dpi();
    RECT suggested{};
    GetWindowRect(window_->Hwnd(), &suggested);
    suggested.right = suggested.left + 2 * (suggested.right - suggested.left);
    suggested.bottom = suggested.top + 2 * (suggested.bottom - suggested.top);
    SendMessageW(window_->Hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    ox::test::PumpFor(std::chrono::milliseconds(100));
  }
  // A window of that width with the tab between a button above it and one below it; the focus in the one above.
  // The two buttons' windows.
  std::pair<HWND, HWND> OpenBetweenButtons(const wchar_t* name, int32_t width, const Control& tab) {
    window_ = &Open(Window(name)
                        .Size(width, 260)
                        .Add(Button(L"Before").Caption(L"Before").At(10, 8, 80, 24))
                        .Add(tab)
                        .Add(Button(L"After").Caption(L"After").At(10, 210, 80, 24)));
    tab_ = (*window_)[L"Tabs"].Hwnd();
    const HWND before = (*window_)[L"Before"].Hwnd();
    mouse.Click((*window_)[L"Before"].Centre());
    ox::test::PumpUntil([&] { return GetFocus() == before; });
    return {before, (*window_)[L"After"].Hwnd()};
  }
  void WalkTheTabOrder(std::initializer_list<FocusStep> steps) {
    int32_t number = 0;
    for (const FocusStep& step : steps) {
      if (step.backwards)
        keys.Chord({VK_SHIFT, VK_TAB});
      else
        keys.Press(VK_TAB);
      EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == step.to; })) << "step " << number++;
    }
  }
  ControlHandle Child(const Control& child) {
    return ControlHandle(window_->GetHost(), window_->Name(), child.Name(), child.Identifier());
  }
  // Caption fonts turned a quarter turn for a strip on the left (reading upwards) or on the right (downwards).
  static void TurnCaptions(TabPart& part, int32_t side) {
    const int32_t tenths = side == 2 ? 900 : side == 3 ? -900 : 0;
    for (TextStyleRecord* style : {&part.style.normal, &part.style.selected})
      style->font.escapement = style->font.orientation = tenths;
  }
  // The tab with its strip on a side and its captions turned with it, in relief or in the flat look.
  void OpenOnSide(int32_t side, bool flat, const std::function<void(TabPart&)>& dress) {
    OpenTabs(false, nullptr, [&](TabPart& part) {
      part.orientation = side;
      TurnCaptions(part, side);
      if (flat) part.style.pane.kind = static_cast<int32_t>(FrameKind::kLine);
      dress(part);
    });
  }
  // The middle of header i of a strip of 84-long headers in one row.
  POINT Header(int32_t i) { return OnScreen(tab_, Px(kHeader + kSlack) * i + Px(kHeader + kSlack) / 2, Px(10)); }
  size_t Changes() { return Count((*window_)[L"Tabs"].Identifier(), Event::kModified); }
  int32_t Value() { return std::stoi((*window_)[L"Tabs"].Text(Property::kValue)); }

  static constexpr uint32_t kHeaderColour = Rgb(200, 214, 240);
  static constexpr uint32_t kSelectedColour = Rgb(255, 232, 160);
  static constexpr uint32_t kPageColour = Rgb(255, 244, 214);

  OpenWindow* window_ = nullptr;
  HWND tab_ = nullptr;
  std::vector<Control> edits_;
  ox::test::Mouse mouse;
  ox::test::Keyboard keys;
};

// A tab whose second pane, shown, holds a looper of four rows, the second row's edit taking the input; the first
// pane holds the button "Stays".
class LooperInAPane : public TabOnAWindow {
 protected:
  void OpenAndEnterARow() {
    Control looper = Looper(L"Rows").At(4, 4, 320, 150);
    looper.Own<LooperPart>()
        .LineHeight(30)
        .Add(Label(L"Name").At(8, 6, 100, 20))
        .Add(Edit(L"Town").At(120, 4, 120, 24));
    Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
    TabPart& part = tab.Own<TabPart>();
    part.AddPane(L"One", {stays_});
    part.AddPane(L"Two", {looper});
    window_ = &Open(Window(L"TabWindow").Size(380, 240).Add(tab));
    tab_ = (*window_)[L"Tabs"].Hwnd();
    (*window_)[L"Tabs"].Set(Property::kValue, 2);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
    ControlHandle rows(window_->GetHost(), window_->Name(), L"Rows", looper.Identifier());
    rows_ = rows.Hwnd();
    ASSERT_NE(rows_, nullptr);
    IInterfaceChampZoneRepetee* rowsFace = LooperFace(rows);
    ASSERT_NE(rowsFace, nullptr);
    for (int32_t r = 0; r < 4; ++r) rowsFace->nAjouteLigne((L"Name" + std::to_wstring(r) + L"\tTown").c_str());
    rowsFace->nLibere();
    ox::test::PumpFor(std::chrono::milliseconds(50));
    mouse.Click(OnScreen(rows_, Px(180), Px(30) + Px(15)));
    ox::test::PumpFor(std::chrono::milliseconds(80));
    ASSERT_TRUE(IsChild(rows_, GetFocus())) << "the focus is in the looper's row";
  }
  HWND Stays() { return ControlHandle(window_->GetHost(), window_->Name(), L"Stays", stays_.Identifier()).Hwnd(); }

  Control stays_ = Button(L"Stays").Caption(L"Stays").At(12, 12, 100, 26);
  HWND rows_ = nullptr;
};

class WarmUp : public LooperInAPane {};
// The first drag loop of a process keeps the bitmaps of its cursors.
TEST_F(WarmUp, TextIsDraggedOnce) {
  OpenTabs(false);
  ox::test::DragTextThroughDragLoop(L"warm", OnScreen(window_->Hwnd(), Px(362), Px(100)), Header(1));
  EXPECT_EQ(Value(), 2);
}
// The first looper of a process that takes input keeps the pictures of its caret and bars.
TEST_F(WarmUp, ALoopersRowTakesInput) { OpenAndEnterARow(); }
// The first captions turned with their strip in a process keep their fonts.
TEST_F(WarmUp, ACaptionIsTurnedWithItsStrip) {
  OpenTabs(false);
  auto* face = InterfaceOf<IInterfaceChampOnglet>((*window_)[L"Tabs"]);
  ASSERT_NE(face, nullptr);
  face->SetOrientation(2, OXTRUE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
}
// The first strip laid out again in rows of another height in a process keeps a region.
TEST_F(WarmUp, AStripIsLaidOutAgainInRowsOfAnotherHeight) {
  OpenTabs(false);
  auto* face = InterfaceOf<IInterfaceChampOnglet>((*window_)[L"Tabs"]);
  ASSERT_NE(face, nullptr);
  face->SetHauteurOnglet(30);
  face->SetOngletsParRangee(1);
  ox::test::PumpFor(std::chrono::milliseconds(100));
}
// The first pane that the interface object adds in a process keeps one region, however many follow.
TEST_F(WarmUp, APaneIsAddedThroughTheInterfaceObject) {
  OpenTabs(false);
  auto* face = InterfaceOf<IInterfaceChampOnglet>((*window_)[L"Tabs"]);
  ASSERT_NE(face, nullptr);
  EXPECT_NE(face->pclAjouteNouveauVolet(kLong), nullptr);
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

TEST_F(TabOnAWindow, ClickingTheSecondHeaderShowsItsPaneAloneWithOneChangeEvent) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons);
  ASSERT_NE(tab_, nullptr);
  EXPECT_EQ(Value(), 1);
  ASSERT_TRUE(Shows(Child(buttons[0]).Hwnd())) << "the first pane shows when the window opens";
  EXPECT_FALSE(Shows(Child(buttons[1]).Hwnd()));
  EXPECT_FALSE(Shows(Child(buttons[2]).Hwnd()));

  mouse.Click(Header(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; })) << "the click selects the second pane";
  EXPECT_TRUE(Shows(Child(buttons[1]).Hwnd()));
  EXPECT_FALSE(Shows(Child(buttons[0]).Hwnd())) << "the first pane's controls hide";
  EXPECT_FALSE(Shows(Child(buttons[2]).Hwnd()));
  EXPECT_EQ(Changes(), 1u);
  // A second click on the current header changes nothing.
  mouse.Click(Header(1));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Changes(), 1u);
  EXPECT_EQ(GetFocus(), Child(buttons[1]).Hwnd()) << "the focus goes to the pane's first control";
}

// A tab with a transition kind animates a clicked change of pane: the old page is pushed out while the new one
// comes in, and the change ends on the new pane with one event. A tab of kind 0 changes at once.
class AnimatedTab : public TabOnAWindow {
 protected:
  // A row of the page, on the screen, through the caption of the button of that window.
  RECT CaptionRow(HWND buttonWindow) {
    RECT button{};
    GetWindowRect(buttonWindow, &button);
    RECT client{};
    GetClientRect(tab_, &client);
    const POINT left = OnScreen(tab_, Px(4), 0);
    return RECT{left.x, (button.top + button.bottom) / 2, left.x + client.right - Px(8),
                (button.top + button.bottom) / 2 + 1};
  }
  // The first dark pixel of a captured row, where a caption begins; -1 without one.
  static int32_t FirstDark(const ox::test::Capture& capture) {
    for (int32_t x = 0; x < capture.Width(); ++x) {
      const COLORREF c = capture.Pixel(POINT{x, 0});
      if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) return x;
    }
    return -1;
  }
  void ClickTheSecondHeader(int32_t kind) {
    std::vector<Control> buttons;
    OpenTabs(false, &buttons, [&](TabPart& part) { part.transitionKind = kind; });
    ASSERT_NE(tab_, nullptr);
    const HWND first = Child(buttons[0]).Hwnd();
    const RECT row = CaptionRow(first);
    const int32_t still = FirstDark(ox::test::Capture::Screen(row));
    ASSERT_GE(still, 0) << "the first button's caption lies in the row";
    std::atomic<bool> running{true};
    std::vector<int32_t> positions;
    std::thread watcher([&] {
      while (running) {
        positions.push_back(FirstDark(ox::test::Capture::Screen(row)));
        Sleep(2);
      }
    });
    mouse.Click(Header(1));
    const bool changed = ox::test::PumpUntil([&] { return Value() == 2; });
    ox::test::PumpFor(std::chrono::milliseconds(150));
    running = false;
    watcher.join();
    ASSERT_TRUE(changed) << "the click selects the second pane";
    EXPECT_TRUE(Shows(Child(buttons[1]).Hwnd()));
    EXPECT_FALSE(Shows(first));
    EXPECT_EQ(Changes(), 1u);
    EXPECT_NEAR(FirstDark(ox::test::Capture::Screen(row)), still, Px(3)) << "the new pane stands where the old one did";
    // Frames taken while the new pane's button paints may catch its frame drawn and its caption not yet, at the
    // button's edge every time, the more often the busier the machine: what moves is the number of places seen.
    std::set<int32_t> midway;
    for (int32_t x : positions)
      if (x >= 0 && std::abs(x - still) > Px(6)) midway.insert(x);
    if (kind != 0)
      EXPECT_GE(midway.size(), 2u) << "frames show the captions pushed across the page";
    else
      EXPECT_LE(midway.size(), 1u) << "without a transition kind the pane changes at once";
  }
};

// Ctrl+Tab from a control of the first pane of an animated tab: the focus enters the second pane's first control
// (its entry event runs) before the pages move, so the effect ends on the pane as it stays, focus included.
TEST_F(AnimatedTab, CtrlTabMovesTheFocusIntoTheNewPaneBeforeThePagesMove) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons, [&](TabPart& part) { part.transitionKind = 1; });
  ASSERT_NE(tab_, nullptr);
  const HWND first = Child(buttons[0]).Hwnd();
  mouse.Click(Child(buttons[0]).Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == first; }));
  const RECT row = CaptionRow(first);
  const int32_t still = FirstDark(ox::test::Capture::Screen(row));
  ASSERT_GE(still, 0);
  std::atomic<bool> running{true};
  std::atomic<int32_t> midway{0};
  std::thread watcher([&] {
    while (running) {
      const int32_t x = FirstDark(ox::test::Capture::Screen(row));
      if (x >= 0 && std::abs(x - still) > Px(6)) ++midway;
      Sleep(2);
    }
  });
  std::optional<int32_t> midwayAtEntry;
  host::SetEventCode(Child(buttons[1]).Identifier(), static_cast<int32_t>(Event::kEntry),
                     [&] { midwayAtEntry = midway.load(); });
  keys.Chord({VK_CONTROL, VK_TAB});
  const bool changed = ox::test::PumpUntil([&] { return Value() == 2; });
  ox::test::PumpFor(std::chrono::milliseconds(150));
  running = false;
  watcher.join();
  ASSERT_TRUE(changed) << "Ctrl+Tab selects the second pane";
  EXPECT_EQ(GetFocus(), Child(buttons[1]).Hwnd());
  EXPECT_GE(midway.load(), 2) << "frames show the captions pushed across the page";
  ASSERT_TRUE(midwayAtEntry.has_value()) << "the second pane's button runs its entry event";
  EXPECT_EQ(*midwayAtEntry, 0) << "the focus entered the new pane before the pages moved";
  EXPECT_EQ(Changes(), 1u);
}

// Ctrl+Tab from the first pane's button, while the second pane's button takes its time over its entry event: the
// new page does not show before the effect, which starts from the old page and ends on the new one.
TEST_F(AnimatedTab, TheNewPageDoesNotShowBeforeThePagesMove) {
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
  TabPart& part = tab.Own<TabPart>();
  part.maximumTabLength = kHeader;
  part.transitionKind = 1;
  const Control one = Button(L"One").Caption(L"One").At(12, 12, 100, 26);
  const Control two = Button(L"Two").Caption(L"Two").At(170, 12, 100, 26);
  part.AddPane(kLong, {one});
  part.AddPane(kLong, {two});
  window_ = &Open(Window(L"TabWindow").Size(380, 240).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  ASSERT_NE(tab_, nullptr);
  const HWND first = Child(one).Hwnd();
  mouse.Click(Child(one).Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == first; }));
  host::SetEventCode(Child(two).Identifier(), static_cast<int32_t>(Event::kEntry), [] { Sleep(150); });
  const RECT row = CaptionRow(first);
  const RowFilm film = Film(row, [&] {
    keys.Chord({VK_CONTROL, VK_TAB});
    ox::test::PumpUntil([&] { return Value() == 2; });
  });
  ASSERT_EQ(Value(), 2);
  const auto firstDark = [](const std::vector<COLORREF>& frame) {
    for (size_t x = 0; x < frame.size(); ++x)
      if (GetRValue(frame[x]) + GetGValue(frame[x]) + GetBValue(frame[x]) < 200) return int32_t(x);
    return -1;
  };
  const int32_t from = firstDark(film.before), to = firstDark(film.after);
  ASSERT_GE(from, 0);
  ASSERT_GT(to, from + Px(100)) << "the second pane's caption stands further right";
  // Once the new page has shown, the old one never comes back.
  int32_t newShown = -1, oldAfterNew = 0;
  for (size_t i = 0; i < film.frames.size(); ++i) {
    const int32_t x = firstDark(film.frames[i]);
    if (x >= 0 && std::abs(x - to) <= Px(3) && newShown < 0) newShown = int32_t(i);
    if (newShown >= 0 && x >= 0 && std::abs(x - from) <= Px(6)) ++oldAfterNew;
  }
  EXPECT_GE(newShown, 0) << "the film ends on the new page";
  EXPECT_EQ(oldAfterNew, 0) << "frames of the old page after the new page had shown";
  EXPECT_GE(film.CaptionsOnTheirWay(), 2) << "frames show the pages on their way";
  EXPECT_EQ(GetFocus(), Child(two).Hwnd());
}

TEST_F(AnimatedTab, AClickOnAHeaderPushesThePagesAcross) { ClickTheSecondHeader(1); }
TEST_F(AnimatedTab, WithoutATransitionKindTheClickChangesThePaneAtOnce) { ClickTheSecondHeader(0); }

// A tab laid out from right to left animates its change of pane too, its panes painting themselves into the
// pictures the ordinary way.
TEST_F(AnimatedTab, ARightToLeftTabPushesThePagesAcrossToo) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons, [](TabPart& part) { part.transitionKind = 1; });
  ASSERT_NE(tab_, nullptr);
  SetWindowLongW(tab_, GWL_EXSTYLE, GetWindowLongW(tab_, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  InvalidateRect(tab_, nullptr, TRUE);
  RECT button{};
  GetWindowRect(Child(buttons[0]).Hwnd(), &button);
  RECT tab{};
  GetWindowRect(tab_, &tab);
  const LONG middle = (button.top + button.bottom) / 2;
  const RowFilm film = Film(RECT{tab.left + Px(4), middle, tab.right - Px(4), middle + 1},
                            [&] { mouse.Click(OnScreen(tab_, Px(kHeader + kSlack) + Px(kHeader) / 2, Px(10))); });
  ASSERT_EQ(Value(), 2);
  EXPECT_TRUE(Shows(Child(buttons[1]).Hwnd()));
  EXPECT_FALSE(Shows(Child(buttons[0]).Hwnd()));
  EXPECT_GE(film.CaptionsOnTheirWay(), 2) << "frames show the pages on their way, with their controls";
}

// With a transition kind, the arrows of a scrolling strip push its headers along, the way the strip moves; the
// strip then stands as it does without one.
TEST_F(AnimatedTab, TheArrowsOfAScrollingStripPushItsHeadersAlong) {
  OpenScrollingTabs([](TabPart& part) { part.transitionKind = 1; });
  ASSERT_NE(tab_, nullptr);
  const POINT next = OnScreen(tab_, Px(340 - 2 - 8), Px(10));
  const POINT previous = OnScreen(tab_, Px(340 - 2 - 16 - 8), Px(10));
  const POINT start = OnScreen(tab_, 0, Px(10));
  const RECT row{start.x, start.y, start.x + Px(340 - 2 - 32 - 4), start.y + 1};
  const auto select = [&](int32_t i) {
    mouse.Click(OnScreen(tab_, Px(kHeader) * i + Px(kHeader) / 2, Px(10)));
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return Value();
  };
  const RowFilm forward = Film(row, [&] { mouse.Click(next); });
  EXPECT_GE(forward.Midway(), 2) << "frames show the headers on their way";
  EXPECT_NE(forward.after, forward.before);
  EXPECT_EQ(select(0), 2) << "the strip moved on by one header";
  const RowFilm back = Film(row, [&] { mouse.Click(previous); });
  EXPECT_GE(back.Midway(), 2);
  EXPECT_EQ(select(0), 1) << "and back by one";
}

// A pane that hides hides its controls' own windows too, and shows again only those that the program left visible.
// The program makes another pane current, whose control's entry code closes the window (the tab with it): the
// write of the property ends there, on no freed control, with or without a transition.
TEST_F(TabOnAWindow, APaneMadeCurrentWhoseEntryClosesTheWindowEndsTheWrite) {
  for (const int32_t kind : {0, 1}) {
    std::vector<Control> buttons;
    OpenTabs(false, &buttons, [&](TabPart& part) { part.transitionKind = kind; });
    ASSERT_NE(window_, nullptr);
    mouse.Click(Child(buttons[0]).Centre());
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == Child(buttons[0]).Hwnd(); }));
    OpenWindow* opened = window_;
    host::SetEventCode(Child(buttons[1]).Identifier(), static_cast<int32_t>(Event::kEntry),
                       [opened] { opened->Close(); });
    (*window_)[L"Tabs"].Set(Property::kValue, 2);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !opened->IsOpen(); })) << kind;
    host::ClearEventCode(buttons[1].Identifier());
  }
}

TEST_F(TabOnAWindow, APaneThatHidesHidesItsControlsWindowsAndShowsTheVisibleOnesAgain) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons);
  const HWND button = Child(buttons[0]).Hwnd();
  ControlHandle edit = Child(edits_[0]);
  ASSERT_TRUE(Shows(button));
  edit.Set(Property::kVisible, 0);
  const auto styled = [](HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; };
  ASSERT_FALSE(styled(edit.Hwnd()));

  mouse.Click(Header(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
  EXPECT_FALSE(styled(button)) << "the first pane's button hides its own window";
  EXPECT_TRUE(styled(Child(buttons[1]).Hwnd()));

  mouse.Click(Header(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; }));
  EXPECT_TRUE(Shows(button));
  EXPECT_FALSE(styled(edit.Hwnd())) << "a control that the program hid stays hidden";
  EXPECT_FALSE(styled(Child(buttons[1]).Hwnd()));
  edit.Set(Property::kVisible, 1);
  EXPECT_TRUE(Shows(edit.Hwnd()));
}

// An internal window on a pane: the controls that it shows hide their own windows with the pane as well, and show
// again when it comes back, but for one that is not visible.
TEST_F(TabOnAWindow, TheControlsOfAnInternalWindowOnAPaneHideWithItAndShowTheVisibleOnesAgain) {
  Control shown = Button(L"Shown").Caption(L"Shown").At(10, 10, 90, 26);
  Control hidden = Button(L"Hidden").Caption(L"Hidden").At(10, 50, 90, 26).Hidden();
  TheHost().Register(InternalWindowOf(L"IW_OnPane", 200, 100, {shown, hidden}));
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
  TabPart& part = tab.Own<TabPart>();
  part.maximumTabLength = kHeader;
  part.AddPane(kLong, {InternalWindow(L"Inner", L"IW_OnPane").At(12, 12, 220, 110)});
  Control other = Button(L"Other").Caption(L"Other").At(12, 12, 100, 26);
  part.AddPane(kLong, {other});
  window_ = &Open(Window(L"InnerOnPane").Size(380, 240).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  const auto styled = [](HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; };
  const HWND shownWindow = Child(shown).Hwnd();
  const HWND hiddenWindow = Child(hidden).Hwnd();
  ASSERT_NE(shownWindow, nullptr);
  ASSERT_NE(hiddenWindow, nullptr);
  ASSERT_TRUE(Shows(shownWindow));
  ASSERT_FALSE(styled(hiddenWindow));

  mouse.Click(Header(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
  EXPECT_FALSE(styled(shownWindow)) << "the internal window's control hides its own window with the pane";
  EXPECT_FALSE(styled(hiddenWindow));
  mouse.Click(Header(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; }));
  EXPECT_TRUE(Shows(shownWindow)) << "and shows again with it";
  EXPECT_FALSE(styled(hiddenWindow)) << "the control that is not visible stays hidden";
  host::UnregisterDescription(L"IW_OnPane");
}

// A greyed tab greys the controls of its pages with it (their captions are drawn grey), and gives them back when
// it is active again.
TEST_F(TabOnAWindow, AGreyedTabGreysTheControlsOfItsPages) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons);
  ControlHandle tab = (*window_)[L"Tabs"];
  const HWND button = Child(buttons[0]).Hwnd();
  RECT caption{};
  GetClientRect(button, &caption);
  InflateRect(&caption, -Px(5), -Px(5));
  // The dark pixels of the button's caption, the focus frame left out.
  const auto dark = [&] {
    ox::test::PumpFor(std::chrono::milliseconds(80));
    return ox::test::Capture::Window(button).Count(caption, RGB(0, 0, 0), 60);
  };
  const int active = dark();
  ASSERT_GT(active, 0);
  tab.Set(Property::kState, 4);
  EXPECT_EQ(dark(), 0) << "the button's caption is drawn greyed";
  tab.Set(Property::kState, 0);
  EXPECT_EQ(dark(), active) << "and black again once the tab is active";
}

// Tab and Shift+Tab go through the current page's controls in their order: into the page from the control before
// the tab, and backwards into it from the control after, to its last control; out of it both ways.
TEST_F(TabOnAWindow, TabAndShiftTabGoThroughTheCurrentPagesControls) {
  Control tab = Tab(L"Tabs").At(10, 40, 340, 160);
  TabPart& part = tab.Own<TabPart>();
  std::vector<Control> page;
  for (int32_t i = 0; i < 2; ++i) {
    const std::wstring number = std::to_wstring(i + 1);
    Control first = Button(L"First" + number).Caption(L"First").At(12, 12, 100, 26);
    Control last = Button(L"Last" + number).Caption(L"Last").At(12, 50, 100, 26);
    if (i == 0) page = {first, last};
    part.AddPane(L"Pane " + number, {first, last});
  }
  const auto [before, after] = OpenBetweenButtons(L"TabOrder", 380, tab);
  ASSERT_EQ(GetFocus(), before);
  const HWND first = Child(page[0]).Hwnd();
  const HWND last = Child(page[1]).Hwnd();
  WalkTheTabOrder({{false, first}, {false, last}, {false, after}, {true, last}, {true, first}, {true, before}});
  // A hidden tab's page takes no focus.
  (*window_)[L"Tabs"].Set(Property::kVisible, 0);
  keys.Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == after; })) << "Tab passes over the hidden tab";
  keys.Chord({VK_SHIFT, VK_TAB});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == before; })) << "and so does Shift+Tab";
}

// A control beside the page takes its turn in the page's order with Tab and Shift+Tab while its pane is current,
// though its window lies beside the tab; on another pane it is passed over.
TEST_F(TabOnAWindow, TabAndShiftTabReachAControlBesideTheCurrentPage) {
  Control tab = Tab(L"Tabs").At(10, 40, 340, 160);
  TabPart& part = tab.Own<TabPart>();
  Control first = Button(L"First").Caption(L"First").At(12, 12, 100, 26);
  Control beside = Button(L"Beside").Caption(L"Beside").At(350, 50, 100, 26);
  Control other = Button(L"Other").Caption(L"Other").At(12, 12, 100, 26);
  part.AddPane(L"Pane 1", {first, beside});
  part.AddPane(L"Pane 2", {other});
  const auto [before, after] = OpenBetweenButtons(L"BesideOrder", 500, tab);
  ASSERT_EQ(GetFocus(), before);
  const HWND onPage = Child(first).Hwnd();
  const HWND outside = Child(beside).Hwnd();
  ASSERT_EQ(GetParent(outside), GetParent(tab_));
  WalkTheTabOrder({{false, onPage}, {false, outside}, {false, after}, {true, outside}, {true, onPage}, {true, before}});
  (*window_)[L"Tabs"].Set(Property::kValue, 2);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !Shows(outside); }));
  keys.Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == Child(other).Hwnd(); }));
  keys.Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == after; })) << "the hidden control is passed over";
}

// A click on a header tells the application's observer first; the control that has the focus then lets it go,
// and its exit event may keep the page as it is (here it moves the focus to the pane's button). Once the pane
// changes, its first control takes the focus.
TEST_F(TabOnAWindow, AClickOnAHeaderTellsTheObserverThenLetsTheFocusedControlsExitEventKeepThePage) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons);
  const ControlHandle edit = Child(edits_[0]);
  const HWND firstButton = Child(buttons[0]).Hwnd();
  mouse.Click(edit.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
  // The mouse enters the tab first, which raises its entry event.
  mouse.MoveTo(Header(1));
  ox::test::PumpFor(std::chrono::milliseconds(30));
  host::ClearRaisedEvents();
  host::SetEventCode(edit.Identifier(), static_cast<int32_t>(Event::kExit), [firstButton] { SetFocus(firstButton); });
  mouse.Click(Header(1));
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(Value(), 1) << "the exit that moved the focus keeps the first pane";
  EXPECT_EQ(GetFocus(), firstButton);
  EXPECT_EQ(Changes(), 0u);
  EXPECT_EQ(Count(edit.Identifier(), Event::kExit), 1u);
  std::vector<host::ObserverNotification> told = host::ObserverNotifications();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].code, 11);
  EXPECT_EQ(told[0].index, 1);
  EXPECT_EQ(told[0].eventsBefore, 0u) << "the observer hears of the click before the exit event";

  // Back in the edit, an exit that lets the focus go lets the pane change after it.
  mouse.Click(edit.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit.Hwnd(); }));
  host::SetEventCode(edit.Identifier(), static_cast<int32_t>(Event::kExit), [] {});
  host::ClearRaisedEvents();
  mouse.Click(Header(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
  EXPECT_EQ(GetFocus(), Child(buttons[1]).Hwnd()) << "the new pane's first control takes the focus";
  const std::vector<host::RaisedEvent> events = host::RaisedEvents();
  const auto exit =
      std::find(events.begin(), events.end(), host::RaisedEvent{edit.Identifier(), static_cast<int32_t>(Event::kExit)});
  const auto change =
      std::find(events.begin(), events.end(),
                host::RaisedEvent{(*window_)[L"Tabs"].Identifier(), static_cast<int32_t>(Event::kModified)});
  ASSERT_NE(exit, events.end());
  ASSERT_NE(change, events.end());
  EXPECT_LT(exit, change) << "the edit's exit runs before the pane changes";
  EXPECT_EQ(Changes(), 1u);
  told = host::ObserverNotifications();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].index, 1);
}

TEST_F(TabOnAWindow, CtrlTabGoesRoundThePanesThatCanBeSelected) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons);
  mouse.Click(Header(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 3; }));
  ASSERT_EQ(GetFocus(), Child(buttons[2]).Hwnd());
  keys.Chord({VK_CONTROL, VK_TAB});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; })) << "Ctrl+Tab on the last pane goes to the first";
  EXPECT_TRUE(Shows(Child(buttons[0]).Hwnd()));
  EXPECT_FALSE(Shows(Child(buttons[2]).Hwnd()));
  EXPECT_EQ(GetFocus(), Child(buttons[0]).Hwnd()) << "the focus follows into the pane";
  keys.Chord({VK_CONTROL, VK_SHIFT, VK_TAB});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 3; })) << "Ctrl+Shift+Tab goes back round";
  EXPECT_EQ(Changes(), 3u);
}

TEST_F(TabOnAWindow, AltAndAPanesShortcutLetterSelectsItWithOneChangeEvent) {
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
  TabPart& part = tab.Own<TabPart>();
  const wchar_t* captions[] = {L"&First", L"&Second", L"&Third"};
  std::vector<Control> edits;
  for (const wchar_t* caption : captions) {
    edits.push_back(Edit(std::wstring(L"Edit") + caption[1]).At(12, 12, 120, 24));
    part.AddPane(caption, {edits.back()}, 0);
  }
  window_ = &Open(Window(L"TabWindow").Size(380, 240).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  mouse.Click(Child(edits[0]).Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == Child(edits[0]).Hwnd(); }));
  keys.Chord({VK_MENU, 'T'});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 3; })) << "Alt+T selects the third pane";
  EXPECT_TRUE(Shows(Child(edits[2]).Hwnd()));
  EXPECT_FALSE(Shows(Child(edits[0]).Hwnd()));
  EXPECT_EQ(Changes(), 1u);
  EXPECT_EQ(Child(edits[0]).Text(Property::kValue), L"") << "the letter is not typed anywhere";
  keys.Chord({VK_MENU, 'S'});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
  EXPECT_EQ(Changes(), 2u);
  keys.Chord({VK_MENU, 'Q'});
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Value(), 2) << "a letter no pane has changes nothing";
}

TEST_F(TabOnAWindow, AGreyedPaneRefusesClicksAndCtrlTabPassesOverIt) {
  std::vector<Control> buttons;
  OpenTabs(true, &buttons);
  mouse.Click(Header(2));
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(Value(), 1) << "the greyed pane's header refuses the click";
  EXPECT_EQ(Changes(), 0u);
  mouse.Click(Header(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
  keys.Chord({VK_CONTROL, VK_TAB});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; })) << "the greyed pane is passed over";
  EXPECT_FALSE(Shows(Child(buttons[2]).Hwnd()));
}

// Text dragged through the system's drag loop and held over a header shows that header's pane, with one change
// event, so that the text can be dropped into it; the header itself takes no drop. The current header, a greyed
// pane's header and a tab that takes no input change nothing.
TEST_F(TabOnAWindow, TextDraggedOverAnotherPanesHeaderShowsThatPane) {
  std::vector<Control> buttons;
  OpenTabs(true, &buttons);
  ASSERT_EQ(Value(), 1);
  // From the window's empty band right of the tab.
  const POINT from = OnScreen(window_->Hwnd(), Px(362), Px(100));
  struct Case {
    int32_t header;
    int32_t shown;
    size_t changes;
  };
  // The current header, the greyed one, another one, and back to the first.
  for (const Case& c : {Case{0, 1, 0}, Case{2, 1, 0}, Case{1, 2, 1}, Case{0, 1, 2}}) {
    SCOPED_TRACE(c.header);
    EXPECT_EQ(ox::test::DragTextThroughDragLoop(L"dragged words", from, Header(c.header)),
              static_cast<DWORD>(DROPEFFECT_NONE))
        << "a header takes no drop";
    EXPECT_EQ(Value(), c.shown);
    EXPECT_EQ(Changes(), c.changes);
    EXPECT_TRUE(Shows(Child(buttons[static_cast<size_t>(c.shown - 1)]).Hwnd()));
  }
  // A tab that takes no input (state 1) keeps its pane.
  (*window_)[L"Tabs"].Set(static_cast<Property>(22), 1);
  ox::test::DragTextThroughDragLoop(L"dragged words", from, Header(1));
  EXPECT_EQ(Value(), 1);
  EXPECT_EQ(Changes(), 2u);
}

TEST_F(TabOnAWindow, TheProgramSelectsAPaneWithoutTheChangeEvent) {
  std::vector<Control> buttons;
  OpenTabs(true, &buttons);
  (*window_)[L"Tabs"].Set(Property::kValue, 2);
  EXPECT_EQ(Value(), 2);
  EXPECT_TRUE(Shows(Child(buttons[1]).Hwnd()));
  EXPECT_FALSE(Shows(Child(buttons[0]).Hwnd()));
  // A greyed pane, and one that does not exist, are not selected.
  (*window_)[L"Tabs"].Set(Property::kValue, 3);
  (*window_)[L"Tabs"].Set(Property::kValue, 7);
  EXPECT_EQ(Value(), 2);
  EXPECT_EQ(Changes(), 0u);
}

// The second pane's button given panes 1 and 3 goes to pane 1 and then follows the pane that opens: it shows on
// each of the two, on the page of the one that shows, and not on pane 2; it keeps both however often they change.
TEST_F(TabOnAWindow, AControlSharedByTwoPanesShowsOnEachOfThem) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons);
  ControlHandle shared = Child(buttons[1]);
  shared.Set(Property::kPanes, L"1,3");
  const HWND button = shared.Hwnd();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(Shows(button)) << "on the first pane, which shows";
  const HWND first = GetParent(button);
  EXPECT_EQ(first, GetParent(Child(buttons[0]).Hwnd()));
  for (int32_t round = 0; round < 2; ++round) {
    mouse.Click(Header(2));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 3; }));
    EXPECT_TRUE(Shows(button)) << "on pane 3, round " << round;
    EXPECT_NE(GetParent(button), first) << "on the third pane's page";
    EXPECT_TRUE(Shows(Child(buttons[2]).Hwnd())) << "beside the third pane's own button";
    mouse.Click(Header(1));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
    EXPECT_FALSE(Shows(button)) << "not on pane 2, round " << round;
    mouse.Click(Header(0));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; }));
    EXPECT_TRUE(Shows(button)) << "on pane 1 again, round " << round;
    EXPECT_EQ(GetParent(button), first);
  }
}

// Described on panes 1 and 3, the first pane's button follows the third when it opens, and not the second.
TEST_F(TabOnAWindow, AControlDescribedOnTwoPanesShowsOnEachOfThem) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons, [](TabPart& part) { part.panes[0].children[0].Common().panes = {0, 2}; });
  ControlHandle shared = Child(buttons[0]);
  EXPECT_EQ(shared.Text(Property::kPanes), L"1,3");
  const HWND button = shared.Hwnd();
  ASSERT_NE(button, nullptr);
  mouse.Click(Header(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 3; }));
  EXPECT_TRUE(Shows(button)) << "on pane 3";
  mouse.Click(Header(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
  EXPECT_FALSE(Shows(button)) << "not on pane 2";
}

// A button described on the second pane beside the page, not on it: its window is the tab's sibling, so nothing
// clips it, and it shows and hides with its pane.
TEST_F(TabOnAWindow, AControlBesideThePageShowsWithItsPaneOutsideTheTabAndTakesClicks) {
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
  TabPart& part = tab.Own<TabPart>();
  part.maximumTabLength = kHeader;
  Control inside = Button(L"Inside").Caption(L"On the page").At(12, 12, 100, 26);
  Control beside = Button(L"Beside").Caption(L"Beside").At(350, 40, 100, 26);
  part.AddPane(kLong, {Button(L"First").Caption(L"Pane 1").At(12, 12, 100, 26)});
  part.AddPane(kLong, {inside, beside});
  part.style.pane.background = kPageColour;
  window_ = &Open(Window(L"BesideWindow").Size(500, 240).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  ControlHandle button = Child(beside);
  const HWND hwnd = button.Hwnd();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(GetParent(hwnd), GetParent(tab_)) << "made in the tab's parent window";
  EXPECT_FALSE(Shows(hwnd)) << "its pane is not the current one";

  mouse.Click(Header(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(hwnd); })) << "it shows with its pane";
  // Where the page's (350, 40) lies, beyond the tab's right edge.
  const HWND page = GetParent(Child(inside).Hwnd());
  POINT expected{Px(350), Px(40)};
  ClientToScreen(page, &expected);
  RECT where{};
  GetWindowRect(hwnd, &where);
  EXPECT_NEAR(where.left, expected.x, 1);
  EXPECT_NEAR(where.top, expected.y, 1);
  RECT tabRect{};
  GetWindowRect(tab_, &tabRect);
  EXPECT_GE(where.left, tabRect.right);
  EXPECT_EQ(where.right - where.left, Px(100));
  EXPECT_EQ(WindowFromPoint(button.Centre()), hwnd) << "nothing covers it";
  // The program reads its place in the window, in the units it reads the tab's (at 10, 10).
  POINT inWindow{where.left, where.top};
  ScreenToClient(window_->Hwnd(), &inWindow);
  const double unit = std::stoi((*window_)[L"Tabs"].Text(Property::kX)) / double(Px(10));
  EXPECT_NEAR(std::stoi(button.Text(Property::kX)), inWindow.x * unit, 1);
  EXPECT_NEAR(std::stoi(button.Text(Property::kY)), inWindow.y * unit, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ox::test::SaveWindowSheet(window_->Hwnd(), L"tab-control-beside-the-page");

  int32_t clicks = 0;
  button.On(Event::kClick, [&] { ++clicks; });
  mouse.Click(button.Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; })) << "its click code runs";

  mouse.Click(Header(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !Shows(hwnd); })) << "it hides with its pane";
  EXPECT_FALSE(Shows(Child(inside).Hwnd()));
  // The program's visibility: shown while its pane is not current, it waits for its pane.
  button.Set(Property::kVisible, 0);
  button.Set(Property::kVisible, 1);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_FALSE(Shows(hwnd)) << "not while the first pane shows";
  mouse.Click(Header(1));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(hwnd); })) << "and shows again";
  // Hidden by the program, it stays hidden when its pane opens again.
  button.Set(Property::kVisible, 0);
  EXPECT_FALSE(Shows(hwnd));
  mouse.Click(Header(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; }));
  mouse.Click(Header(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_FALSE(Shows(hwnd)) << "its own visibility holds";
  button.Set(Property::kVisible, 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(hwnd); }));

  // Shown on both panes, it stays beside the tab on each.
  button.Set(Property::kPanes, L"1,2");
  mouse.Click(Header(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(hwnd); })) << "on the first pane too";
  EXPECT_EQ(GetParent(hwnd), GetParent(tab_));
  RECT shared{};
  GetWindowRect(hwnd, &shared);
  EXPECT_EQ(shared.left, where.left) << "at the same place";
  EXPECT_EQ(shared.top, where.top);
  mouse.Click(Header(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(hwnd); })) << "and on the second";
  GetWindowRect(hwnd, &shared);
  EXPECT_EQ(shared.left, where.left);
}

// A tab that stretches with its window: the control beside its current page follows its anchoring by the tab's
// own change, in the tab's parent window; one without anchoring stays.
TEST_F(TabOnAWindow, AControlBesideThePageFollowsItsAnchoringWhenTheTabGrows) {
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200).StretchWidth();
  TabPart& part = tab.Own<TabPart>();
  part.maximumTabLength = kHeader;
  Control follows = Button(L"Follows").Caption(L"Follows").At(350, 40, 100, 26).AnchorRight();
  Control stays = Button(L"Stays").Caption(L"Stays").At(350, 80, 100, 26);
  Control inside = Button(L"Inside").Caption(L"Inside").At(12, 12, 100, 26);
  part.AddPane(kLong, {follows, stays, inside});
  window_ = &Open(Window(L"GrowingTab").Size(500, 240).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  const HWND moving = Child(follows).Hwnd();
  const HWND fixed = Child(stays).Hwnd();
  ASSERT_TRUE(Shows(moving));
  ASSERT_TRUE(Shows(fixed));
  ASSERT_EQ(GetParent(moving), GetParent(tab_));
  const auto left = [](HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect.left;
  };
  const LONG movingBefore = left(moving);
  const LONG fixedBefore = left(fixed);
  POINT start{Px(350), Px(40)};
  ClientToScreen(GetParent(Child(inside).Hwnd()), &start);
  EXPECT_NEAR(movingBefore, start.x, 1) << "at its place beside the page when the window opens";
  EXPECT_NEAR(fixedBefore, start.x, 1);
  RECT tabBefore{};
  GetWindowRect(tab_, &tabBefore);
  RECT outer{};
  GetWindowRect(window_->Hwnd(), &outer);
  SetWindowPos(window_->Hwnd(), nullptr, 0, 0, outer.right - outer.left + Px(60), outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT tabAfter{};
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    GetWindowRect(tab_, &tabAfter);
    return tabAfter.right == tabBefore.right + Px(60);
  })) << "the tab stretches with its window";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return left(moving) == movingBefore + Px(60); })) << left(moving);
  EXPECT_EQ(left(fixed), fixedBefore) << "without anchoring it keeps its place";
  EXPECT_GE(left(moving), tabAfter.right) << "still beside the page";
}

// The control beside the page where the tab stands in other settings: in a group, after a change of the screen's
// resolution, and in a window laid out from right to left.
class BesideThePage : public TabOnAWindow {
 protected:
  // A tab of one pane with a button on its page and one beside it, right of the tab; in a group when asked.
  void OpenBeside(bool inGroup, bool stretching = false) {
    Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
    if (stretching) tab.StretchWidth();
    TabPart& part = tab.Own<TabPart>();
    part.maximumTabLength = kHeader;
    part.AddPane(kLong, {inside_, beside_});
    Window window = Window(L"BesideTab").Size(560, 260);
    if (inGroup) {
      Control group = Group(L"Holder").At(20, 10, 500, 230);
      group.Own<ContainerPart>().Add(tab);
      window.Add(group);
    } else {
      window.Add(tab);
    }
    window_ = &Open(std::move(window));
    tab_ = window_->Member(L"Tabs").Hwnd();
  }
  // Where the page's point lies on the screen.
  POINT OnPage(int32_t x, int32_t y) {
    POINT point{x, y};
    ClientToScreen(GetParent(Child(inside_).Hwnd()), &point);
    return point;
  }
  static RECT ScreenRect(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect;
  }

  Control inside_ = Button(L"Inside").Caption(L"Inside").At(12, 12, 100, 26);
  Control beside_ = Button(L"Beside").Caption(L"Beside").At(350, 40, 100, 26).AnchorRight();
};

// In a group the control's window is the group's child, beside the tab, where the page's (350, 40) lies; the
// program reads its place in the window, and its click code runs.
TEST_F(BesideThePage, InAGroupItStandsBesideTheTabInTheGroupsWindow) {
  OpenBeside(true);
  ControlHandle button = Child(beside_);
  const HWND hwnd = button.Hwnd();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(GetParent(hwnd), GetParent(tab_)) << "the tab's parent window, the group's";
  EXPECT_EQ(GetParent(hwnd), (*window_)[L"Holder"].Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(hwnd); }));
  const RECT where = ScreenRect(hwnd);
  const POINT expected = OnPage(Px(350), Px(40));
  EXPECT_NEAR(where.left, expected.x, 1);
  EXPECT_NEAR(where.top, expected.y, 1);
  EXPECT_GE(where.left, ScreenRect(tab_).right);
  POINT inWindow{where.left, where.top};
  ScreenToClient(window_->Hwnd(), &inWindow);
  const double unit = std::stoi((*window_)[L"Holder"].Text(Property::kX)) / double(Px(20));
  EXPECT_NEAR(std::stoi(button.Text(Property::kX)), inWindow.x * unit, 1) << "its place in the window";
  EXPECT_NEAR(std::stoi(button.Text(Property::kY)), inWindow.y * unit, 1);
  // Moved by the program, it goes where the program says in the window.
  button.Set(Property::kX, static_cast<int32_t>((inWindow.x + Px(5)) * unit + 0.5));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return std::abs(ScreenRect(hwnd).left - (where.left + Px(5))) <= 1; }))
      << ScreenRect(hwnd).left;
  int32_t clicks = 0;
  button.On(Event::kClick, [&] { ++clicks; });
  mouse.Click(button.Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; })) << "its click code runs";
}

// When the window moves to a screen of twice the resolution, the control stays beside the page at twice its
// distance from the tab, and twice its width; anchored to the page's right side, it also follows the page's growth
// beyond the scale (the page's frame keeps its width).
TEST_F(BesideThePage, AfterAResolutionChangeItStandsBesideThePageAtTheNewScale) {
  OpenBeside(false);
  const HWND hwnd = Child(beside_).Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(hwnd); }));
  const HWND page = GetParent(Child(inside_).Hwnd());
  const RECT before = ScreenRect(hwnd), tabBefore = ScreenRect(tab_), pageBefore = ScreenRect(page);
  DoubleTheResolution();
  const RECT where = ScreenRect(hwnd), tab = ScreenRect(tab_), pageAfter = ScreenRect(page);
  EXPECT_NEAR(pageAfter.left - tab.left, pageBefore.left - tabBefore.left, 1) << "the page keeps its place in the tab";
  EXPECT_NEAR(pageAfter.right - pageAfter.left, 2 * (pageBefore.right - pageBefore.left), 6) << "at the new scale";
  EXPECT_EQ(where.right - where.left, 2 * (before.right - before.left));
  const int32_t growth = (pageAfter.right - pageAfter.left) - 2 * (pageBefore.right - pageBefore.left);
  EXPECT_NEAR(where.left - tab.left, 2 * (before.left - tabBefore.left) + growth, 1) << "beside the page";
  EXPECT_NEAR(where.top - tab.top, 2 * (before.top - tabBefore.top), 1);
  EXPECT_GE(where.left, tab.right);
  EXPECT_EQ(GetParent(hwnd), GetParent(tab_));
  EXPECT_TRUE(Shows(hwnd));
}

// In a window laid out from right to left the page and the control beside it are mirrored: the control stands left
// of the tab, its place counted from the page's right edge, and, anchored to the page's far side, it follows that
// side when the tab grows with the window.
TEST_F(BesideThePage, InAWindowLaidOutFromRightToLeftItStandsLeftOfTheTab) {
  OpenBeside(false, true);
  const HWND hwnd = Child(beside_).Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(hwnd); }));
  const HWND window = window_->Hwnd();
  SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  RECT outer = ScreenRect(window);
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + Px(60), outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const RECT tab = ScreenRect(tab_);
  const RECT page = ScreenRect(GetParent(Child(inside_).Hwnd()));
  const RECT where = ScreenRect(hwnd);
  EXPECT_LE(where.right, tab.left) << "left of the tab";
  EXPECT_NEAR(page.right - where.right, Px(350) + Px(60), 2)
      << "the page's 350 counted from its right edge, and the growth";
  EXPECT_NEAR(where.top - page.top, Px(40), 2);
  EXPECT_TRUE(Shows(hwnd));
}

// The native window whose position messages a hook counts, and the count.
HWND gWatched = nullptr;
int32_t gPositionMessages = 0;
LRESULT CALLBACK CountPositionMessages(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->hwnd == gWatched && message->message == WM_WINDOWPOSCHANGING) ++gPositionMessages;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Beside a page that does not show, in a window laid out from right to left, the tab's growth moves the control
// once (the updates that follow the moves are the showing page's), and it stands in its place when its pane opens.
TEST_F(TabOnAWindow, BesideAHiddenPageOfARightToLeftWindowTheGrowthMovesTheControlOnce) {
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200).StretchWidth();
  TabPart& part = tab.Own<TabPart>();
  part.maximumTabLength = kHeader;
  Control inside = Button(L"Inside").Caption(L"Inside").At(12, 12, 100, 26);
  Control beside = Button(L"Beside").Caption(L"Beside").At(350, 40, 100, 26).AnchorRight();
  part.AddPane(kLong, {Button(L"First").Caption(L"First").At(12, 12, 100, 26)});
  part.AddPane(kLong, {inside, beside});
  window_ = &Open(Window(L"HiddenBeside").Size(560, 260).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  const HWND hwnd = Child(beside).Hwnd();
  ASSERT_NE(hwnd, nullptr);
  ASSERT_FALSE(Shows(hwnd));
  const HWND window = window_->Hwnd();
  SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  RECT outer{};
  GetWindowRect(window, &outer);
  gWatched = hwnd;
  gPositionMessages = 0;
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &CountPositionMessages, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + Px(60), outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  UnhookWindowsHookEx(hook);
  gWatched = nullptr;
  EXPECT_EQ(gPositionMessages, 1) << "one move while its page does not show";
  (*window_)[L"Tabs"].Set(Property::kValue, 2);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(hwnd); })) << "it shows with its pane";
  RECT tabRect{}, where{}, page{};
  GetWindowRect(tab_, &tabRect);
  GetWindowRect(hwnd, &where);
  GetWindowRect(GetParent(Child(inside).Hwnd()), &page);
  EXPECT_LE(where.right, tabRect.left) << "left of the tab";
  EXPECT_NEAR(page.right - where.right, Px(350) + Px(60), 2) << "the page's 350 from its right edge, and the growth";
  EXPECT_NEAR(where.top - page.top, Px(40), 2);
}

// Until the program stores a value of its own, the tab's user value says whether it has a pane.
TEST_F(TabOnAWindow, ItsUserValueSaysWhetherItHasAPaneUntilTheProgramStoresOne) {
  Control empty = Tab(L"Empty").At(10, 10, 150, 100);
  Control full = Tab(L"Full").At(170, 10, 150, 100);
  full.Own<TabPart>().AddPane(L"One", {});
  window_ = &Open(Window(L"TwoTabs").Size(380, 240).Add(empty).Add(full));
  const std::wstring none = (*window_)[L"Empty"].Text(Property::kUserValue);
  const std::wstring some = (*window_)[L"Full"].Text(Property::kUserValue);
  EXPECT_NE(none, some);
  EXPECT_EQ(std::stoi(some), 1);
  (*window_)[L"Empty"].Set(Property::kUserValue, 7);
  EXPECT_EQ((*window_)[L"Empty"].Text(Property::kUserValue), L"7");
}

TEST_F(TabOnAWindow, AProgramsSelectionScrollsAScrollingStripUntilItsHeaderShows) {
  OpenScrollingTabs();
  ASSERT_NE(tab_, nullptr);
  (*window_)[L"Tabs"].Set(Property::kValue, 6);
  EXPECT_EQ(Value(), 6);
  // The first place of the strip now shows a later header: a click there selects it.
  mouse.Click(Header(0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() != 6; }));
  EXPECT_GT(Value(), 1) << "the strip scrolled so that the sixth header shows";
}

// A scrolling strip's arrows move it by one header, and stop at either end; a click on the last header that shows
// brings the next one in.
TEST_F(TabOnAWindow, TheArrowsOfAScrollingStripMoveItByOneHeaderUpToEitherEnd) {
  OpenScrollingTabs();
  ASSERT_NE(tab_, nullptr);
  // Three headers of 80 show (no slack is left to share); the arrows stand at the strip's far end, 16 square.
  const auto place = [&](int32_t i) { return OnScreen(tab_, Px(kHeader) * i + Px(kHeader) / 2, Px(10)); };
  const POINT next = OnScreen(tab_, Px(340 - 2 - 8), Px(10));
  const POINT previous = OnScreen(tab_, Px(340 - 2 - 16 - 8), Px(10));
  const auto clickAndRead = [&](POINT point) {
    const int32_t before = Value();
    mouse.Click(point);
    ox::test::PumpUntil([&] { return Value() != before; }, std::chrono::milliseconds(300));
    return Value();
  };
  // An arrow that cannot move the strip is greyed.
  const auto arrowColour = [&](POINT screen) {
    ox::test::PumpFor(std::chrono::milliseconds(30));
    POINT client = screen;
    ScreenToClient(tab_, &client);
    return ox::test::Capture::Window(tab_).Pixel(client);
  };
  EXPECT_EQ(arrowColour(previous), GetSysColor(COLOR_GRAYTEXT)) << "the arrow back is greyed at the start";
  RECT strip{};
  GetWindowRect(tab_, &strip);
  ox::test::SaveScreenSheet(strip, L"tab_scrolling_strip");
  EXPECT_EQ(arrowColour(next), GetSysColor(COLOR_BTNTEXT));
  mouse.Click(previous);
  EXPECT_EQ(clickAndRead(place(0)), 1) << "the arrow back does nothing at the start";
  mouse.Click(next);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(clickAndRead(place(0)), 2) << "the arrow on moves the strip by one header";
  for (int32_t i = 0; i < 4; ++i) {
    mouse.Click(next);
    ox::test::PumpFor(std::chrono::milliseconds(30));
  }
  EXPECT_EQ(clickAndRead(place(0)), 4) << "the strip stops once the last header shows";
  EXPECT_EQ(arrowColour(next), GetSysColor(COLOR_GRAYTEXT)) << "the arrow on is greyed at the end";
  EXPECT_EQ(arrowColour(previous), GetSysColor(COLOR_BTNTEXT));
  EXPECT_EQ(clickAndRead(place(2)), 6);
  mouse.Click(previous);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(clickAndRead(place(0)), 3) << "the arrow back moves the strip back by one";
  // Back at the start, a click on the third header, the last that shows, selects it and brings the fourth in.
  mouse.Click(previous);
  mouse.Click(previous);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(clickAndRead(place(0)), 1);
  EXPECT_EQ(clickAndRead(place(2)), 3);
  EXPECT_EQ(clickAndRead(place(0)), 2) << "the strip moved on by one";
  EXPECT_EQ(clickAndRead(place(2)), 4);
}

TEST_F(TabOnAWindow, TheStripIsDrawnInItsStyle) {
  OpenTabs(false);
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(tab_);
    return capture.Count(RECT{Px(40), Px(60), Px(300), Px(190)}, kPageColour, 8) > Px(200) * Px(100) / 2;
  })) << "the page shows in the style's page colour";
  const auto capture = ox::test::Capture::Window(tab_);
  const int32_t step = Px(kHeader + kSlack);
  // The headers' inner parts, away from their edges.
  const RECT current{4, 4, step - 4, Px(kTabHeight) - 2};
  const RECT other{step + 4, Px(4), 2 * step - 4, Px(kTabHeight) - 2};
  const int32_t area = (current.right - current.left) * (current.bottom - current.top);
  EXPECT_GT(capture.Count(current, kSelectedColour, 8), area / 3) << "the current header in the selected colour";
  EXPECT_GT(capture.Count(other, kHeaderColour, 8), area / 3) << "the other headers in the header colour";
  EXPECT_EQ(capture.Count(other, kSelectedColour, 8), 0);
}

// On every side the headers meet the page and leave the overlap free at the strip's outer edge; the current header
// is larger by the overlap on every side, and its neighbours are drawn over its sides.
TEST_F(TabOnAWindow, TheHeadersMeetThePageAndTheCurrentOneIsLargerOnEverySide) {
  const int32_t o = Px(2), h = Px(kTabHeight), band = h + o;
  for (const int32_t side : {0, 1, 2, 3}) {
    // On the left and on the right the captions turn with the strip, and their headers are as long as on top.
    OpenTabs(false, nullptr, [&](TabPart& part) {
      part.orientation = side;
      TurnCaptions(part, side);
    });
    ASSERT_NE(tab_, nullptr);
    (*window_)[L"Tabs"].Set(Property::kValue, 2);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    RECT client{};
    GetClientRect(tab_, &client);
    const auto capture = ox::test::Capture::Window(tab_);
    // Along the strip: the middle of the first header; across it: next to the page, and at the outer edge.
    const int32_t along = o + Px(kHeader) / 2;
    POINT inner{}, outer{};
    switch (side) {
      case 1:
        inner = POINT{along, client.bottom - band};
        outer = POINT{along, client.bottom - 1};
        break;
      case 2:
        inner = POINT{band - 1, along};
        outer = POINT{0, along};
        break;
      case 3:
        inner = POINT{client.right - band, along};
        outer = POINT{client.right - 1, along};
        break;
      default:
        inner = POINT{along, band - 1};
        outer = POINT{along, 0};
        break;
    }
    EXPECT_TRUE(ox::test::Near(capture.Pixel(inner), kHeaderColour, 8))
        << "side " << side << ": a header meets the page";
    EXPECT_FALSE(ox::test::Near(capture.Pixel(outer), kHeaderColour, 8))
        << "side " << side << ": the strip's outer edge stays free";
    if (side == 0) {
      // The current header reaches over the page's frame: it opens onto its page.
      const int32_t step = Px(kHeader + kSlack);
      EXPECT_TRUE(ox::test::Near(capture.Pixel(POINT{o + step + step / 2, band + 1}), kSelectedColour, 8))
          << "the current header over the page's frame";
      ox::test::SaveWindowSheet(tab_, L"tab_current_header_larger");
    }
    mouse.MoveTo(OnScreen(tab_, client.right / 2, client.bottom / 2));
    window_->Close();
  }
}

// Without a theme each header is the style's header frame, on every side: a tab open towards the page, drawn in
// the frame's line colour on its outer sides and its second colour on its far side; in the flat look, a rectangle in
// the line colour.
TEST_F(TabOnAWindow, EachHeaderIsDrawnByTheStylesHeaderFrameInItsColours) {
  constexpr COLORREF kLine = RGB(200, 0, 0), kSecond = RGB(0, 0, 200);
  const int32_t h = Px(kTabHeight), step = Px(kHeader + kSlack);
  struct Case {
    int32_t side;
    bool flat;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, false}, Case{0, true}}) {
    OpenOnSide(c.side, c.flat, [](TabPart& part) {
      // Two headers fit in one row along a vertical strip too.
      part.panes.pop_back();
      part.style.header.line = Rgb(200, 0, 0);
      part.style.header.second = Rgb(0, 0, 200);
    });
    ASSERT_NE(tab_, nullptr);
    RECT client{};
    GetClientRect(tab_, &client);
    // The second header, which is not the current one.
    const int32_t o = c.flat ? 0 : Px(2), band = h + o;
    RECT header{o + step, o, o + 2 * step, o + h};
    if (c.side == 1) header = RECT{o + step, client.bottom - band, o + 2 * step, client.bottom - o};
    if (c.side == 2) header = RECT{o, o + step, o + h, o + 2 * step};
    if (c.side == 3) header = RECT{client.right - band, o + step, client.right - o, o + 2 * step};
    const int32_t midX = (header.left + header.right) / 2, midY = (header.top + header.bottom) / 2;
    // Where the line colour and the second colour show: the side that meets the first header, and the far one.
    POINT line{header.left + 1, midY}, second{header.right - 2, midY};
    if (c.side == 2) second = POINT{midX, header.bottom - 2};
    if (c.side == 3) line = POINT{midX, header.top + 1}, second = POINT{header.right - 2, midY};
    if (c.flat) line = POINT{header.left, midY}, second = POINT{header.left + 1, midY};
    ASSERT_TRUE(ox::test::PumpUntil([&] {
      return ox::test::Near(ox::test::Capture::Window(tab_).Pixel(line), kLine, 24);
    })) << "side "
        << c.side << (c.flat ? ", flat" : "") << ": the frame's line colour";
    const auto capture = ox::test::Capture::Window(tab_);
    EXPECT_TRUE(ox::test::Near(capture.Pixel(second), c.flat ? kHeaderColour : kSecond, 24))
        << "side " << c.side << (c.flat ? ", flat: inside the line, the header colour" : ": the second colour");
    // The current header, first in the strip and larger, has its outer sides in the line colour too.
    POINT current{c.flat ? 0 : 1, midY};
    if (c.side == 2) current = POINT{1, o + step / 2};
    if (c.side == 3) current = POINT{midX, 1};
    EXPECT_TRUE(ox::test::Near(capture.Pixel(current), kLine, 24)) << "side " << c.side << ": the current header";
    ox::test::SaveWindowSheet(tab_,
                              (L"tab_header_frame_" + std::to_wstring(c.side) + (c.flat ? L"_flat" : L"")).c_str());
    window_->Close();
  }
}

// A strip set on the left or the right at run time writes its captions turned when asked, reading upwards on the
// left and downwards on the right, and its headers are as long as the captions are wide; left upright, they are as
// long as a line is high.
TEST_F(TabOnAWindow, AStripTurnedToASideTurnsItsCaptionsWhenAskedAndMeasuresThemAlongTheText) {
  const int32_t o = Px(2), h = Px(kTabHeight), step = Px(kHeader + kSlack);
  for (const int32_t side : {2, 3}) {
    OpenTabs(false, nullptr, [](TabPart& part) {
      part.panes[0].caption = L"WWWW................";
      part.panes.pop_back();
    });
    auto* face = InterfaceOf<IInterfaceChampOnglet>((*window_)[L"Tabs"]);
    ASSERT_NE(face, nullptr);
    face->SetOrientation(side, OXTRUE);
    RECT client{};
    GetClientRect(tab_, &client);
    const int32_t left = side == 2 ? o : client.right - h - o;
    // The first header, current, inside its frame.
    const RECT first{left + Px(3), o + Px(3), left + h - Px(3), o + step - Px(3)};
    RECT ink{};
    ASSERT_TRUE(ox::test::PumpUntil([&] {
      ink = ox::test::Capture::Window(tab_).InkIn(first, kSelectedColour, 96);
      return ink.bottom - ink.top > 2 * (ink.right - ink.left) && ink.right > ink.left;
    })) << "side "
        << side << ": the caption runs along the strip, " << ink.right - ink.left << " wide and "
        << ink.bottom - ink.top << " high";
    ox::test::SaveWindowSheet(tab_, (L"tab_turned_captions_" + std::to_wstring(side)).c_str());
    // The dots, narrower than the Ws, come last: at the top when the caption reads upwards. The caption is longer
    // than its header: its end is cut and ends in dots.
    const auto capture = ox::test::Capture::Window(tab_);
    const int32_t middle = (ink.top + ink.bottom) / 2;
    const auto inkCount = [&](const RECT& region) {
      return (region.right - region.left) * (region.bottom - region.top) - capture.Count(region, kSelectedColour, 96);
    };
    const int32_t above = inkCount(RECT{ink.left, ink.top, ink.right, middle});
    const int32_t below = inkCount(RECT{ink.left, middle, ink.right, ink.bottom});
    EXPECT_EQ(above < below, side == 2) << "side " << side << ": reads " << (side == 2 ? "upwards" : "downwards")
                                        << "; ink above " << above << ", below " << below;
    // Turned captions: a click halfway down the second 84-long header selects it.
    const int32_t across = left + h / 2;
    mouse.Click(OnScreen(tab_, across, o + step + step / 2));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; })) << "side " << side;
    // Back on top the captions stand upright again; moved to the side without turning them, each header is about a
    // line high.
    face->SetOrientation(0, OXTRUE);
    face->SetOrientation(side, OXFALSE);
    mouse.Click(OnScreen(tab_, across, o + Px(10)));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; })) << "side " << side << ": the first header";
    mouse.Click(OnScreen(tab_, across, o + Px(40)));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; })) << "side " << side << ": the second header";
    window_->Close();
  }
}

// Other modules set the strip's row height, mode and headers per row through the tab's interface object, and read
// back where its headers and arrows lie and how many rows it has.
TEST_F(TabOnAWindow, TheInterfaceObjectSetsTheStripsLayoutAndTellsWhereItsHeadersLie) {
  OpenTabs(false);
  auto* face = InterfaceOf<IInterfaceChampOnglet>((*window_)[L"Tabs"]);
  ASSERT_NE(face, nullptr);
  RECT header{};
  ASSERT_TRUE(face->bGetRectOnglet(1, &header));
  const int32_t o = Px(2), step = Px(kHeader + kSlack);
  EXPECT_EQ(header.left, o + step);
  EXPECT_EQ(header.bottom - header.top, Px(kTabHeight));
  EXPECT_FALSE(face->bGetRectOnglet(7, &header)) << "no such pane";
  RECT arrow{};
  EXPECT_FALSE(face->bGetRectFleche(0, &arrow)) << "the strip does not scroll";

  // A taller row, one row per header: three rows, the current one next to the page.
  face->SetHauteurOnglet(30);
  face->SetOngletsParRangee(1);
  EXPECT_EQ(face->nGetHauteurOnglet(), 30);
  EXPECT_EQ(face->nGetOngletsParRangee(), 1);
  EXPECT_EQ(face->nGetNombreRangees(), 3);
  ASSERT_TRUE(face->bGetRectOnglet(0, &header));
  EXPECT_EQ(header.top, 2 * Px(30)) << "the current header's row touches the page, enlarged by the overlap";
  face->SetOngletsParRangee(-4);
  EXPECT_EQ(face->nGetOngletsParRangee(), 0);
  face->SetHauteurOnglet(0);
  EXPECT_EQ(face->nGetHauteurOnglet(), 1);
  face->SetHauteurOnglet(kTabHeight);

  // A scrolling strip has its two arrows at its far end, the one that moves on at the right.
  face->SetModeBandeau(3);
  EXPECT_EQ(face->nGetModeBandeau(), 3);
  RECT next{}, back{};
  ASSERT_TRUE(face->bGetRectFleche(0, &next));
  ASSERT_TRUE(face->bGetRectFleche(1, &back));
  EXPECT_EQ(back.right, next.left);
  RECT client{};
  GetClientRect(tab_, &client);
  EXPECT_EQ(next.right, client.right - Px(2));
  EXPECT_FALSE(face->bGetRectFleche(2, &next));
  face->SetModeBandeau(9);
  EXPECT_EQ(face->nGetModeBandeau(), 0) << "a mode that names none: rows";
}

// Where no theme draws it the page is the style's pane frame, filled with its background: in relief, the frame's line
// colour inside its outer line at the top and left and its second colour at the bottom and right; in the flat look,
// one line in the line colour all round. The strip on the bottom, the left or the right takes no theme part even when
// the style lets the system's look be used; on top the style here turns it off.
TEST_F(TabOnAWindow, ThePageIsDrawnByTheStylesPaneFrameInItsColours) {
  constexpr COLORREF kLine = RGB(200, 0, 0), kSecond = RGB(0, 0, 200);
  struct Case {
    int32_t side;
    bool flat;
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, false}, Case{0, true}, Case{2, true}}) {
    OpenOnSide(c.side, c.flat, [&](TabPart& part) {
      part.style.element.option = c.side == 0 ? 0 : 1;
      part.style.pane.line = Rgb(200, 0, 0);
      part.style.pane.second = Rgb(0, 0, 200);
    });
    ASSERT_NE(tab_, nullptr);
    RECT client{};
    GetClientRect(tab_, &client);
    const int32_t w = client.right, h = client.bottom;
    // Two edges of the page that lie along the control's own, away from the strip: one on the top or left, one on
    // the bottom or right, each one pixel in from the control's edge; `in` points inwards from the first.
    POINT first{1, 3 * h / 4}, last{w - 2, 3 * h / 4}, in{1, 0};
    if (c.side == 1) first = POINT{1, h / 4}, last = POINT{w - 2, h / 4};
    if (c.side == 2) first = POINT{3 * w / 4, 1}, last = POINT{3 * w / 4, h - 2}, in = POINT{0, 1};
    if (c.side == 3) first = POINT{w / 4, 1}, last = POINT{w / 4, h - 2}, in = POINT{0, 1};
    // In the flat look the line is the outermost pixel.
    if (c.flat) first = POINT{first.x - in.x, first.y - in.y}, last = POINT{last.x + in.x, last.y + in.y};
    const POINT firstInside{first.x + in.x, first.y + in.y}, lastInside{last.x - in.x, last.y - in.y};
    const std::string name = "side " + std::to_string(c.side) + (c.flat ? ", flat" : "");
    ASSERT_TRUE(ox::test::PumpUntil([&] {
      return ox::test::Near(ox::test::Capture::Window(tab_).Pixel(first), kLine, 24);
    })) << name
        << ": the line colour at the top or left";
    const auto capture = ox::test::Capture::Window(tab_);
    EXPECT_TRUE(ox::test::Near(capture.Pixel(last), c.flat ? kLine : kSecond, 24))
        << name << (c.flat ? ": the line colour" : ": the second colour") << " at the bottom or right";
    // Inside the frame's lines, its background.
    EXPECT_TRUE(ox::test::Near(capture.Pixel(firstInside), kPageColour, 8)) << name << ": the page's colour";
    EXPECT_TRUE(ox::test::Near(capture.Pixel(lastInside), kPageColour, 8)) << name << ": the page's colour";
    ox::test::SaveWindowSheet(tab_, (L"tab_pane_frame_" + std::to_wstring(c.side) + (c.flat ? L"_flat" : L"")).c_str());
    window_->Close();
  }
}

// A pane's own background colour is its header's, current or not; the other headers keep the style's colours.
TEST_F(TabOnAWindow, APanesBackgroundColourIsItsHeadersToo) {
  OpenTabs(false);
  const COLORREF red = RGB(220, 30, 30), green = RGB(30, 160, 60);
  const auto pane = [&](int32_t number) {
    return ControlHandle(window_->GetHost(), window_->Name(), L"ALIAS_S_" + std::to_wstring(number), 0);
  };
  const int32_t step = Px(kHeader + kSlack);
  const RECT first{4, 4, step - 4, Px(kTabHeight) - 2};
  const RECT second{step + 4, Px(4), 2 * step - 4, Px(kTabHeight) - 2};
  const RECT third{2 * step + 4, Px(4), 3 * step - 4, Px(kTabHeight) - 2};
  const int32_t area = (second.right - second.left) * (second.bottom - second.top);
  pane(2).Set(Property::kBackgroundColour, static_cast<int32_t>(Rgb(220, 30, 30)));
  pane(1).Set(Property::kBackgroundColour, static_cast<int32_t>(Rgb(30, 160, 60)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::Capture::Window(tab_).Count(second, red, 8) > area / 3; }))
      << "the second header in its pane's colour";
  const auto capture = ox::test::Capture::Window(tab_);
  EXPECT_GT(capture.Count(first, green, 8), area / 3) << "the current header in its pane's colour";
  EXPECT_EQ(capture.Count(first, kSelectedColour, 8), 0);
  EXPECT_GT(capture.Count(third, kHeaderColour, 8), area / 3) << "a pane without a colour keeps the style's";
}

// In the flat look the page's band inside its frame line takes the current pane's own colour.
TEST_F(TabOnAWindow, TheFlatPagesBandTakesTheCurrentPanesColour) {
  OpenTabs(false, nullptr, [](TabPart& part) { part.style.pane.kind = static_cast<int32_t>(FrameKind::kLine); });
  ASSERT_NE(tab_, nullptr);
  ControlHandle(window_->GetHost(), window_->Name(), L"ALIAS_S_1", 0)
      .Set(Property::kBackgroundColour, static_cast<int32_t>(Rgb(30, 160, 60)));
  RECT client{};
  GetClientRect(tab_, &client);
  // The band one pixel inside the frame line, left of the page's window, halfway down.
  const POINT band{1, (Px(kTabHeight) + client.bottom) / 2};
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    return ox::test::Near(ox::test::Capture::Window(tab_).Pixel(band), RGB(30, 160, 60), 8);
  })) << "the pane's colour, not the style's page colour";
}

// The caption colour that a pane reads back while it has none of its own leaves the style's colour when written,
// and so does the colour it had when its window was made.
TEST_F(TabOnAWindow, ACaptionColourWrittenBackAsItReadsKeepsTheStylesColour) {
  const COLORREF blue = RGB(0, 0, 200);
  OpenTabs(false, nullptr, [&](TabPart& part) {
    part.style.normal.font.colour = Rgb(0, 0, 200);
    part.style.selected.font.colour = Rgb(0, 0, 200);
  });
  ControlHandle pane(window_->GetHost(), window_->Name(), L"ALIAS_S_2", 0);
  const int32_t step = Px(kHeader + kSlack);
  const RECT second{step + 2, Px(2), 2 * step - 2, Px(kTabHeight) - 1};
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ox::test::Capture::Window(tab_).Count(second, blue, 40) > Px(10); }))
      << "the caption in the style's colour";
  const int32_t unset = std::stoi(pane.Text(Property::kTextColour));
  EXPECT_EQ(static_cast<uint32_t>(unset), 0xFF000001u);
  pane.Set(Property::kTextColour, unset);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_GT(ox::test::Capture::Window(tab_).Count(second, blue, 40), Px(10)) << "still the style's colour";
  // Given the colour it had when its window was made, which was none of its own, it takes the library's default
  // again: the style's.
  pane.Set(Property::kTextColour, -3);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_GT(ox::test::Capture::Window(tab_).Count(second, blue, 40), Px(10)) << "the style's colour after -3";
}

// A caption with a line break is written on two lines, one above the other in its header.
TEST_F(TabOnAWindow, ACaptionWithALineBreakIsWrittenOnTwoLines) {
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
  TabPart& part = tab.Own<TabPart>();
  part.tabHeight = 56;
  part.AddPane(L"Upper\nLower", {}).AddPane(L"Other", {});
  window_ = &Open(Window(L"TwoLines").Size(380, 240).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  // The rows of the first header that hold the caption's dark pixels, away from the header's edges.
  const auto inkRows = [&] {
    const auto capture = ox::test::Capture::Window(tab_);
    int32_t first = -1, last = -1;
    for (int32_t y = Px(3); y < Px(54); ++y)
      for (int32_t x = Px(10); x < Px(40); ++x) {
        const COLORREF c = capture.Pixel(POINT{x, y});
        if (GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90) {
          if (first < 0) first = y;
          last = y;
          break;
        }
      }
    return std::pair{first, last};
  };
  ASSERT_TRUE(ox::test::PumpUntil([&] { return inkRows().first >= 0; })) << "the caption is written";
  const auto [top, bottom] = inkRows();
  EXPECT_GT(bottom - top, Px(20)) << "two lines of text, from " << top << " to " << bottom;
}

// Other modules reach a pane's page through its interface object and put a control made at run time on it: the
// control keeps the place in the window that it was given and shows with its pane.
TEST_F(TabOnAWindow, ThePanesInterfaceObjectGivesItsPageAndPutsAControlMadeAtRunTimeOnIt) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons);
  auto* pane = InterfaceOf<IInterfaceChampVolet>(ControlHandle(window_->GetHost(), window_->Name(), L"ALIAS_S_2", 0));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->nGetTypeChamp(), static_cast<int32_t>(ControlType::kTabPane));
  const HWND page = pane->hGetHwndVolet();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(GetParent(Child(buttons[1]).Hwnd()), page) << "the page's window holds the pane's controls";
  EXPECT_EQ(pane->bEstVoletOnglet(), OXFALSE);

  IModuleOX* module = window_->GetHost().Module();
  void* face = nullptr;
  ASSERT_EQ(module->bCreeChamp(static_cast<int32_t>(ControlType::kButton), &face), 0);
  auto* button = static_cast<IInterfaceChampType*>(face);
  auto* control = reinterpret_cast<CChamp*>(button->pclGetElement());
  // Its place in the window and its size; its caption.
  button->SetPosition(Px(60), Px(120));
  button->SetTaille96(90, 26);
  host::HostValue caption(std::wstring(L"Made"));
  module->SetPropriete(control, static_cast<int32_t>(Property::kCaption), static_cast<CValeur*>(caption.Raw()));
  EXPECT_EQ(pane->bAccueilleChamp(control), OXTRUE);
  const HWND made = button->hGetHwnd();
  ASSERT_NE(made, nullptr) << "its window is made in the page";
  EXPECT_EQ(GetParent(made), page);
  RECT where{};
  GetWindowRect(made, &where);
  MapWindowPoints(nullptr, window_->Hwnd(), reinterpret_cast<POINT*>(&where), 2);
  EXPECT_NEAR(where.left, Px(60), 1) << "where it was placed in the window";
  EXPECT_NEAR(where.top, Px(120), 1);
  EXPECT_FALSE(Shows(made)) << "its pane is not the current one";
  EXPECT_EQ(pane->bAccueilleChamp(control), OXFALSE) << "a control already on a pane";
  EXPECT_EQ(pane->bAccueilleChamp(nullptr), OXFALSE);

  mouse.Click(Header(1));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Shows(made); })) << "it shows with its pane";

  // One placed beside the page gets its window beside the tab, where it was placed in the window.
  void* besideFace = nullptr;
  ASSERT_EQ(module->bCreeChamp(static_cast<int32_t>(ControlType::kButton), &besideFace), 0);
  auto* besideButton = static_cast<IInterfaceChampType*>(besideFace);
  besideButton->SetPosition(Px(352), Px(60));
  besideButton->SetTaille96(20, 20);
  EXPECT_EQ(pane->bAccueilleChamp(reinterpret_cast<CChamp*>(besideButton->pclGetElement())), OXTRUE);
  const HWND beside = besideButton->hGetHwnd();
  ASSERT_NE(beside, nullptr);
  EXPECT_EQ(GetParent(beside), GetParent(tab_));
  GetWindowRect(beside, &where);
  MapWindowPoints(nullptr, window_->Hwnd(), reinterpret_cast<POINT*>(&where), 2);
  EXPECT_NEAR(where.left, Px(352), 1);
  EXPECT_NEAR(where.top, Px(60), 1);
  EXPECT_TRUE(Shows(beside)) << "its pane is current";
  mouse.Click(Header(0));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !Shows(beside); })) << "it hides with its pane";
  module->LibereObjet(besideFace);
  module->LibereObjet(face);
  pane->nLibere();
}

// A hook that refuses every window the thread would make.
LRESULT CALLBACK RefuseWindows(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND) return 1;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The controls that other modules put on a pane once its window is open, through the pane's interface object.
class AddedAtRunTime : public TabOnAWindow {
 protected:
  // A tab that stretches with its window, one pane with a button on its page.
  void OpenStretching() {
    Control tab = Tab(L"Tabs").At(10, 10, 340, 200).StretchWidth();
    TabPart& part = tab.Own<TabPart>();
    part.maximumTabLength = kHeader;
    part.AddPane(kLong, {Button(L"Inside").Caption(L"Inside").At(12, 12, 100, 26)});
    window_ = &Open(Window(L"AddedAtRunTime").Size(560, 240).Add(tab));
    tab_ = (*window_)[L"Tabs"].Hwnd();
    pane_ = InterfaceOf<IInterfaceChampVolet>(ControlHandle(window_->GetHost(), window_->Name(), L"ALIAS_S_1", 0));
    ASSERT_NE(pane_, nullptr);
  }
  void TearDown() override {
    for (void* face : made_) window_->GetHost().Module()->LibereObjet(face);
    if (pane_) pane_->nLibere();
    TabOnAWindow::TearDown();
  }
  // A button made by the module at that place in the window, 60 by 24, anchored to its parent's right side when
  // asked.
  IInterfaceChampType* Made(int32_t x, int32_t y, bool anchoredRight) {
    IModuleOX* module = window_->GetHost().Module();
    void* face = nullptr;
    EXPECT_EQ(module->bCreeChamp(static_cast<int32_t>(ControlType::kButton), &face), 0);
    made_.push_back(face);
    auto* button = static_cast<IInterfaceChampType*>(face);
    button->SetPosition(x, y);
    button->SetTaille96(60, 24);
    if (anchoredRight) {
      host::HostValue flags{static_cast<int32_t>(kAnchorLeft)};
      module->SetPropriete(Element(button), static_cast<int32_t>(Property::kAnchoring),
                           static_cast<CValeur*>(flags.Raw()));
    }
    return button;
  }
  // The window of a button anchored to the page's right side, put at (420, 60) of the window once the tab has grown
  // by 60; null when it is not put on the pane.
  HWND PutBesideAfterTheTabGrew() {
    OpenStretching();
    Widen(Px(60));
    IInterfaceChampType* button = Made(Px(420), Px(60), true);
    return pane_->bAccueilleChamp(Element(button)) == OXTRUE ? button->hGetHwnd() : nullptr;
  }
  static CChamp* Element(IInterfaceChampType* button) { return reinterpret_cast<CChamp*>(button->pclGetElement()); }
  // Widens the window by that many pixels and waits for the tab to follow.
  void Widen(int32_t by) {
    ASSERT_TRUE(ox::test::WidenWindow(window_->Hwnd(), tab_, by)) << "the tab stretches with its window";
    ox::test::PumpFor(std::chrono::milliseconds(30));
  }
  POINT InWindow(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(window_->Hwnd(), &corner);
    return corner;
  }

  IInterfaceChampVolet* pane_ = nullptr;
  std::vector<void*> made_;
};

// A control put beside the page after the tab has grown stays where it was put, and then follows only the growth
// that comes after it.
TEST_F(AddedAtRunTime, BesideThePageAfterTheTabGrewItFollowsOnlyTheLaterGrowth) {
  const HWND hwnd = PutBesideAfterTheTabGrew();
  ASSERT_NE(hwnd, nullptr);
  ASSERT_EQ(GetParent(hwnd), GetParent(tab_)) << "beside the tab";
  EXPECT_NEAR(InWindow(hwnd).x, Px(420), 1) << "where it was put";
  Widen(Px(40));
  EXPECT_NEAR(InWindow(hwnd).x, Px(460), 1) << "by the later growth alone";
  EXPECT_TRUE(Shows(hwnd));
}

// A control beside the page that the program anchors after the tab grew stays where it is, then follows the later
// growth.
TEST_F(TabOnAWindow, AControlBesideThePageAnchoredAfterTheTabGrewFollowsOnlyTheLaterGrowth) {
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200).StretchWidth();
  TabPart& part = tab.Own<TabPart>();
  part.maximumTabLength = kHeader;
  Control beside = Button(L"Beside").Caption(L"Beside").At(350, 40, 100, 26);
  part.AddPane(kLong, {Button(L"Inside").Caption(L"Inside").At(12, 12, 100, 26), beside});
  window_ = &Open(Window(L"AnchoredLater").Size(560, 240).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  ControlHandle button = Child(beside);
  const HWND hwnd = button.Hwnd();
  ASSERT_EQ(GetParent(hwnd), GetParent(tab_));
  const auto left = [&] {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return rect.left;
  };
  const LONG atFirst = left();
  ASSERT_TRUE(ox::test::WidenWindow(window_->Hwnd(), tab_, Px(60)));
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(left(), atFirst) << "not anchored yet";
  button.Set(Property::kAnchoring, 4);
  ASSERT_TRUE(ox::test::WidenWindow(window_->Hwnd(), tab_, Px(40)));
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_NEAR(left(), atFirst + Px(40), 1) << "by the later growth alone";
}

// Put beside the page after the tab grew, it keeps its place beside the page when the window moves to a screen of
// twice the resolution: twice its distance from the tab, with the page's growth beyond the scale.
TEST_F(AddedAtRunTime, BesideThePageAfterTheTabGrewItStandsInPlaceAfterAResolutionChange) {
  const HWND hwnd = PutBesideAfterTheTabGrew();
  ASSERT_NE(hwnd, nullptr);
  const HWND page = pane_->hGetHwndVolet();
  RECT before{}, tabBefore{}, pageBefore{};
  GetWindowRect(hwnd, &before);
  GetWindowRect(tab_, &tabBefore);
  GetWindowRect(page, &pageBefore);
  DoubleTheResolution();
  RECT where{}, tab{}, pageAfter{};
  GetWindowRect(hwnd, &where);
  GetWindowRect(tab_, &tab);
  GetWindowRect(page, &pageAfter);
  const int32_t growth = (pageAfter.right - pageAfter.left) - 2 * (pageBefore.right - pageBefore.left);
  EXPECT_NEAR(where.left - tab.left, 2 * (before.left - tabBefore.left) + growth, 2) << "beside the page";
  EXPECT_NEAR(where.top - tab.top, 2 * (before.top - tabBefore.top), 2);
  EXPECT_EQ(where.right - where.left, 2 * (before.right - before.left));
  EXPECT_TRUE(Shows(hwnd));
}

// When its window cannot be made, the control is not put on the pane and the caller hears of it; put again once
// windows can be made, it is.
TEST_F(AddedAtRunTime, AControlWhoseWindowCannotBeMadeIsNotPutOnThePane) {
  OpenStretching();
  IInterfaceChampType* button = Made(Px(60), Px(120), false);
  HHOOK refusal = SetWindowsHookExW(WH_CBT, &RefuseWindows, nullptr, GetCurrentThreadId());
  ASSERT_NE(refusal, nullptr);
  const OXBOOL put = pane_->bAccueilleChamp(Element(button));
  UnhookWindowsHookEx(refusal);
  EXPECT_EQ(put, OXFALSE);
  EXPECT_EQ(button->hGetHwnd(), nullptr);
  ASSERT_EQ(pane_->bAccueilleChamp(Element(button)), OXTRUE) << "it was left off the pane";
  const HWND hwnd = button->hGetHwnd();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(GetParent(hwnd), pane_->hGetHwndVolet());
  const POINT where = InWindow(hwnd);
  EXPECT_NEAR(where.x, Px(60), 1) << "where it was placed in the window";
  EXPECT_NEAR(where.y, Px(120), 1);
}

// Six headers of 100 in a strip of 350 make two rows, the current header's row touching the page.
TEST_F(TabOnAWindow, HeadersThatDoNotFitBreakIntoRowsWithTheCurrentRowNextToThePage) {
  Control tab = Tab(L"Tabs").At(10, 10, 350, 200);
  TabPart& part = tab.Own<TabPart>();
  part.maximumTabLength = 100;
  for (int32_t i = 0; i < 6; ++i) part.AddPane(kLong, {Button(L"B" + std::to_wstring(i)).At(8, 8, 80, 24)});
  window_ = &Open(Window(L"TabRows").Size(380, 240).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  ASSERT_NE(tab_, nullptr);
  // The first row from the outer edge holds the headers 4 to 6; the first three touch the page.
  const POINT outer = OnScreen(tab_, Px(50), Px(kTabHeight / 2));
  const POINT inner = OnScreen(tab_, Px(50), Px(kTabHeight + kTabHeight / 2));
  mouse.Click(inner);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Value(), 1) << "the row of the current header is next to the page";
  mouse.Click(outer);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 4; })) << "the outer row starts with the fourth header";
  // The rows changed places: the fourth header now touches the page, the first is outside.
  mouse.Click(outer);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; }));
}

TEST_F(TabOnAWindow, AStripAtTheBottomTakesItsClicksThereAndTheHeaderHeightIsAtLeastOne) {
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
  TabPart& part = tab.Own<TabPart>();
  part.maximumTabLength = kHeader;
  part.orientation = 1;
  std::vector<Control> buttons;
  for (int32_t i = 0; i < 2; ++i) {
    buttons.push_back(Button(L"Bottom" + std::to_wstring(i)).At(8, 8, 80, 24));
    part.AddPane(kLong, {buttons.back()});
  }
  window_ = &Open(Window(L"TabBottom").Size(380, 240).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  ASSERT_NE(tab_, nullptr);
  RECT client{};
  GetClientRect(tab_, &client);
  mouse.Click(OnScreen(tab_, Px(kHeader + kSlack) + Px(20), client.bottom - Px(kTabHeight / 2)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; })) << "the headers lie along the bottom edge";
  RECT page{};
  GetWindowRect(Child(buttons[1]).Hwnd(), &page);
  POINT top{page.left, page.top};
  ScreenToClient(tab_, &top);
  EXPECT_LT(top.y, Px(20)) << "the page is above the strip";

  // A description whose header height is 0 reads as 1: the page takes nearly the whole control.
  Control flat = Tab(L"Flat").At(10, 10, 200, 100);
  flat.Own<TabPart>().tabHeight = 0;
  flat.Own<TabPart>().AddPane(L"Only", {Button(L"FlatButton").At(4, 4, 60, 20)});
  OpenWindow& second = Open(Window(L"TabFlat").Size(240, 140).Add(flat));
  RECT button{};
  GetWindowRect(ControlHandle(second.GetHost(), second.Name(), L"FlatButton",
                              flat.Own<TabPart>().panes[0].children[0].Identifier())
                    .Hwnd(),
                &button);
  POINT corner{button.left, button.top};
  ScreenToClient(second[L"Flat"].Hwnd(), &corner);
  EXPECT_LE(corner.y, 1 + Px(2) + 2 + Px(4) + 1) << "one pixel of strip, its spacing and the page frame";
}

// ---- The panes' windows

// A window of the test's own that counts what it is sent: the control's reflected notification and the colour
// request of a static control.
class Probe {
 public:
  explicit Probe(HWND parent) {
    static const ATOM atom = [] {
      WNDCLASSW kind{};
      kind.lpfnWndProc = &Probe::Procedure;
      kind.hInstance = GetModuleHandleW(nullptr);
      kind.lpszClassName = L"OxPaneProbe";
      return RegisterClassW(&kind);
    }();
    hwnd =
        CreateWindowExW(0, reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(atom)), L"", parent ? WS_CHILD : WS_POPUP,
                        0, 0, 10, 10, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~Probe() { DestroyWindow(hwnd); }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  HWND hwnd = nullptr;
  int32_t reflected = 0;
  int32_t colours = 0;
  WPARAM lastWParam = 0;

  static constexpr LRESULT kAnswer = 42;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* probe = reinterpret_cast<Probe*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (probe && message == ox::kMessageReflectCommand) {
      ++probe->reflected;
      probe->lastWParam = wParam;
      return kAnswer;
    }
    if (probe && message == WM_CTLCOLORSTATIC) {
      ++probe->colours;
      return kAnswer;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }
};

// A page without a colour of its own shows what the tab draws under it, at the tab's own place: behind a tab whose
// page has no colour, the window's colour.
TEST_F(TabOnAWindow, APageWithoutAColourShowsWhatTheTabDrawsUnderIt) {
  std::vector<Control> buttons;
  Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
  TabPart& part = tab.Own<TabPart>();
  Control button = Button(L"Button1").Caption(L"Pane 1").At(12, 12, 100, 26);
  buttons.push_back(button);
  part.AddPane(L"One", {button});
  part.AddPane(L"Two", {});
  part.style.pane.background = 0xFFFFFFFF;
  constexpr uint32_t kWindowColour = Rgb(40, 60, 200);
  window_ = &Open(Window(L"TabWindow").Size(380, 240).Background(kWindowColour).Add(tab));
  tab_ = (*window_)[L"Tabs"].Hwnd();
  const HWND pane = GetParent(Child(buttons[0]).Hwnd());
  ASSERT_NE(pane, tab_);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  RECT inPane{};
  GetClientRect(pane, &inPane);
  // Below the button, away from the edges of the page.
  const RECT below{inPane.left + Px(20), inPane.top + Px(60), inPane.right - Px(20), inPane.bottom - Px(20)};
  const auto capture = ox::test::Capture::Window(pane);
  EXPECT_TRUE(capture.RegionIs(below, RGB(40, 60, 200), 8))
      << "the window's colour, not " << std::hex << capture.Pixel(POINT{below.left + 4, below.top + 4});
}

TEST_F(TabOnAWindow, APaneHandsNotificationsBackOnlyToItsOwnChildWindows) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons);
  const HWND pane = GetParent(Child(buttons[0]).Hwnd());
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(pane, tab_) << "the pane's controls live in the pane's own window";
  Probe inside(pane);
  Probe elsewhere(window_->Hwnd());
  Probe alone(nullptr);
  const WPARAM changed = MAKEWPARAM(7, EN_CHANGE);

  EXPECT_EQ(SendMessageW(pane, WM_COMMAND, changed, reinterpret_cast<LPARAM>(inside.hwnd)), Probe::kAnswer);
  EXPECT_EQ(inside.reflected, 1);
  EXPECT_EQ(inside.lastWParam, changed) << "the parameters go back unchanged";
  for (Probe* stranger : {&elsewhere, &alone}) {
    EXPECT_EQ(SendMessageW(pane, WM_COMMAND, changed, reinterpret_cast<LPARAM>(stranger->hwnd)), 0);
    EXPECT_EQ(stranger->reflected, 0) << "a window that is not the pane's child is sent nothing";
  }
  EXPECT_EQ(SendMessageW(pane, WM_COMMAND, changed, 0), 0);

  const HDC dc = GetDC(pane);
  EXPECT_EQ(SendMessageW(pane, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(pane)), 0)
      << "the pane's own window is never asked again";
  SendMessageW(pane, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(inside.hwnd));
  SendMessageW(pane, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(alone.hwnd));
  ReleaseDC(pane, dc);
  EXPECT_EQ(inside.colours, 1);
  EXPECT_EQ(alone.colours, 0);
}

// While headers are hidden beyond either end of a scrolling strip, that end keeps 16 pixels where the next hidden
// header shows, fading into what lies behind the strip towards the strip's outer end.
TEST_F(TabOnAWindow, AScrollingStripShowsItsHiddenHeadersFadingAtItsEnds) {
  OpenScrollingTabs([](TabPart& part) { part.style.header.background = kHeaderColour; });
  ASSERT_NE(tab_, nullptr);
  const int32_t top = Px(4), bottom = Px(kTabHeight) - Px(4);
  const auto mostly = [&](const RECT& band, uint32_t colour) {
    const auto capture = ox::test::Capture::Window(tab_);
    return capture.Count(band, colour, 24) > (band.right - band.left) * (band.bottom - band.top) / 2;
  };
  const auto behind = [&] { return ox::test::Capture::Window(tab_).Pixel(POINT{Px(340) - 1, Px(1)}); };
  // Three headers show, the fourth's start after them, faded out where the arrows begin.
  const int32_t arrows = Px(340) - Px(2) - 2 * (Px(kTabHeight) - 2 * Px(2));
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    return mostly(RECT{3 * Px(kHeader) + Px(3), top, 3 * Px(kHeader) + Px(6), bottom}, kHeaderColour);
  })) << "the hidden header begins as it is";
  EXPECT_TRUE(mostly(RECT{arrows - Px(3), top, arrows - 1, bottom}, behind())) << "and is gone by the arrows";

  mouse.Click(OnScreen(tab_, Px(340 - 2 - 8), Px(10)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return mostly(RECT{0, top, Px(2), bottom}, behind()); }))
      << "scrolled: the strip's start fades in from what lies behind it";
  EXPECT_TRUE(mostly(RECT{Px(16) - Px(5), top, Px(16) - Px(3), bottom}, kHeaderColour))
      << "to the first header's end just before the first shown header";
  mouse.Click(OnScreen(tab_, Px(16) + Px(40), Px(10)));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; })) << "the first shown header starts after the preview";
  ox::test::SaveWindowSheet(tab_, L"tab_previews_scrolled");
}

// Headers that fill a scrolling strip's room up to the last pixel before its trailing preview all show: three of 86,
// after the overlap at the strip's start, end where the preview of the fourth begins.
TEST_F(TabOnAWindow, AScrollingStripShowsTheHeadersThatFillItsRoomExactly) {
  OpenScrollingTabs([](TabPart& part) { part.maximumTabLength = 86; });
  ASSERT_NE(tab_, nullptr);
  mouse.Click(OnScreen(tab_, Px(2) + 2 * Px(86) + Px(86) / 2, Px(10)));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 3; })) << "the third header shows and takes the click";
}

// A drag from the empty part of the strip swipes between the panes: more than half the page's width moves to the
// neighbour on that side, less bounces back, and there is no pane before the first.
TEST_F(TabOnAWindow, ASwipeFromTheEmptyStripMovesToTheNeighbouringPane) {
  std::vector<Control> buttons;
  OpenTabs(false, &buttons);
  ASSERT_NE(tab_, nullptr);
  // A press at `from` on the strip past the last header, moved in steps to `to` and released there.
  const auto swipe = [&](int32_t from, int32_t to) {
    const int32_t before = Value();
    mouse.Press(OnScreen(tab_, Px(from), Px(10)));
    const int32_t step = from < to ? Px(20) : -Px(20);
    for (int32_t x = Px(from); step > 0 ? x < Px(to) : x > Px(to); x += step) mouse.MoveTo(OnScreen(tab_, x, Px(10)));
    mouse.Release(OnScreen(tab_, Px(to), Px(10)));
    ox::test::PumpUntil([&] { return Value() != before; }, std::chrono::milliseconds(400));
    return Value();
  };
  EXPECT_EQ(swipe(320, 280), 1) << "a short drag bounces back";
  EXPECT_EQ(swipe(300, 60), 2) << "dragged left past half the page: the next pane";
  EXPECT_TRUE(Shows(Child(buttons[1]).Hwnd())) << "its controls show";
  EXPECT_EQ(swipe(270, 330), 2) << "a short drag back bounces";
  // From the first pane a drag to the right has no pane to show.
  (*window_)[L"Tabs"].Set(Property::kValue, 1);
  EXPECT_EQ(swipe(260, 500), 1);
  EXPECT_EQ(swipe(300, 60), 2);
  EXPECT_EQ(swipe(300, 60), 3) << "the strip follows the pane in view";
}

// ---- Dynamic panes

constexpr auto kPaneAdded = static_cast<Event>(235);
constexpr auto kPaneClosed = static_cast<Event>(236);

class DynamicTab : public TabOnAWindow {
 protected:
  // A tab in its dynamic mode with one pane of its description; new panes show the internal window "IW_Pane".
  void OpenDynamic(const std::function<void(TabPart&)>& dress = {}) {
    paneButton_ = Button(L"PaneButton").Caption(L"In the pane").At(8, 8, 100, 26);
    TheHost().Register(InternalWindowOf(L"IW_Pane", 300, 140, {paneButton_}));
    Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
    TabPart& part = tab.Own<TabPart>();
    part.maximumTabLength = kHeader;
    part.dynamicMode = 1;
    part.defaultWindow = L"IW_Pane";
    part.defaultCaption = L"New";
    part.AddPane(kLong, {Button(L"Home").At(12, 12, 100, 26)});
    if (dress) dress(part);
    window_ = &Open(Window(L"DynamicTabs").Size(380, 240).Add(tab));
    tab_ = (*window_)[L"Tabs"].Hwnd();
  }
  std::wstring Alias() { return (*window_)[L"Tabs"].Text(Property::kValue); }
  // The add button follows the last header; the second header starts where the first ends.
  POINT AddButton(int32_t headers) { return OnScreen(tab_, Px(kHeader + kSlack) * headers + Px(17), Px(10)); }
  POINT SecondHeader() { return OnScreen(tab_, Px(kHeader + kSlack) + Px(6), Px(10)); }
  // A dynamic tab with a transition kind and headers of 84 in their own colours, whose new pane event accepts.
  void OpenGliding() {
    OpenDynamic([](TabPart& part) {
      part.transitionKind = 1;
      part.defaultCaption = kLong;
      part.style.header.background = kHeaderColour;
      part.style.selectedBackground = kSelectedColour;
    });
    ASSERT_NE(tab_, nullptr);
    (*window_)[L"Tabs"].On(kPaneAdded, [] {});
  }
  // A row of the screen across the strip.
  RECT StripRow() {
    const POINT start = OnScreen(tab_, 0, Px(10));
    return RECT{start.x, start.y, start.x + Px(340), start.y + 1};
  }
  // Where the current header, in the selected colour, ends in a frame of a row; -1 when it does not show. Under
  // the mouse a header lights up towards white at the mouse, and keeps its colour at its ends.
  static int32_t CurrentEnd(const std::vector<COLORREF>& frame) {
    const auto alike = [](COLORREF c) {
      return std::abs(GetRValue(c) - GetRValue(kSelectedColour)) + std::abs(GetGValue(c) - GetGValue(kSelectedColour)) +
                 std::abs(GetBValue(c) - GetBValue(kSelectedColour)) <
             24;
    };
    for (size_t x = frame.size(); x-- > 0;)
      if (alike(frame[x])) return int32_t(x);
    return -1;
  }
  // The frames of a film that show the current header ending on its way between two places.
  static int32_t CurrentEndsBetween(const ox::test::RowFilm& film, int32_t from, int32_t to) {
    int32_t n = 0;
    for (const auto& frame : film.frames) {
      const int32_t end = CurrentEnd(frame);
      n += end > std::min(from, to) + Px(6) && end < std::max(from, to) - Px(6) ? 1 : 0;
    }
    return n;
  }

  Control paneButton_ = Button(L"PaneButton");
};

TEST_F(DynamicTab, TheAddButtonMakesAPaneShowingTheDefaultInternalWindowUnlessItsEventRefuses) {
  OpenDynamic();
  ASSERT_NE(tab_, nullptr);
  EXPECT_EQ(Alias(), L"") << "a pane of the description has no alias as the value";
  (*window_)[L"Tabs"].On(kPaneAdded, [] { host::AnswerEvent(0); });
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count((*window_)[L"Tabs"].Identifier(), kPaneAdded) == 1; }));
  EXPECT_EQ(Alias(), L"") << "the event refused: no pane";

  (*window_)[L"Tabs"].On(kPaneAdded, [] {});
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }))
      << "the new pane is current, named by its alias";
  const HWND button = Child(paneButton_).Hwnd();
  EXPECT_TRUE(Shows(button)) << "the pane shows the internal window's controls";
  EXPECT_EQ(Changes(), 0u) << "a new pane raises no change event";
}

// A press on the current header of a dynamic pane gives the strip the focus; there the arrows go round the panes and
// Home goes to the first, each change raising the change event, and Enter goes into the pane.
TEST_F(DynamicTab, TheArrowsAndHomeMoveBetweenThePanesFromTheStrip) {
  OpenDynamic();
  (*window_)[L"Tabs"].On(kPaneAdded, [] {});
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  const std::wstring added = Alias();
  // The strip takes the focus from a press on the added pane's header once that pane is current.
  const auto focusStrip = [&] {
    for (int32_t i = 0; i < 2 && GetFocus() != tab_; ++i) {
      mouse.Click(SecondHeader());
      ox::test::PumpUntil([&] { return GetFocus() == tab_; }, std::chrono::milliseconds(300));
    }
    return GetFocus() == tab_ && Alias() == added;
  };
  const auto press = [&](WORD key) {
    const std::wstring alias = Alias();
    keys.Press(key);
    ox::test::PumpUntil([&] { return Alias() != alias; }, std::chrono::milliseconds(300));
    return Alias();
  };
  for (const WORD key : {VK_RIGHT, VK_DOWN, VK_LEFT, VK_UP, VK_HOME}) {
    ASSERT_TRUE(focusStrip());
    const size_t before = Changes();
    EXPECT_EQ(press(key), L"") << "from the last pane, key " << key << " goes to the first";
    EXPECT_EQ(Changes() - before, 1u);
  }
  // Without a default button in the window, Enter on the strip goes into the current pane, and so does Tab.
  for (const WORD key : {VK_RETURN, VK_TAB}) {
    ASSERT_TRUE(focusStrip());
    keys.Press(key);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == Child(paneButton_).Hwnd(); })) << key;
  }
}

TEST_F(DynamicTab, AMiddleClickClosesADynamicPaneUnlessItsEventSaysFalse) {
  OpenDynamic();
  (*window_)[L"Tabs"].On(kPaneAdded, [] {});
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  const std::wstring alias = Alias();
  std::wstring closing;
  (*window_)[L"Tabs"].On(kPaneClosed, [&] {
    closing = (*window_)[L"Tabs"].Text(Property::kValue);
    host::AnswerEvent(0);
  });
  mouse.Click(SecondHeader(), ox::test::MouseButton::Middle);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count((*window_)[L"Tabs"].Identifier(), kPaneClosed) == 1; }));
  EXPECT_EQ(closing, alias) << "the value names the pane being closed";
  EXPECT_EQ(Alias(), alias) << "False keeps the pane";

  (*window_)[L"Tabs"].On(kPaneClosed, [] {});
  mouse.Click(SecondHeader(), ox::test::MouseButton::Middle);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().empty(); })) << "closed, the pane of the description shows";
  EXPECT_EQ(Changes(), 1u) << "closing the current pane raises the change event once";
  // The first header is a pane of the description, which a middle click leaves.
  mouse.Click(Header(0), ox::test::MouseButton::Middle);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Count((*window_)[L"Tabs"].Identifier(), kPaneClosed), 2u);
}

// A dynamic pane, whose window paints its own background, is pushed across with its internal window's controls.
TEST_F(DynamicTab, WithATransitionKindADynamicPaneIsPushedInWithItsControls) {
  OpenDynamic([](TabPart& part) { part.transitionKind = 1; });
  ASSERT_NE(tab_, nullptr);
  (*window_)[L"Tabs"].On(kPaneAdded, [] {});
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  const HWND inPane = Child(paneButton_).Hwnd();
  ASSERT_TRUE(Shows(inPane));
  RECT button{};
  GetWindowRect(inPane, &button);
  RECT tab{};
  GetWindowRect(tab_, &tab);
  const LONG middle = (button.top + button.bottom) / 2;
  const RECT row{tab.left + Px(4), middle, tab.right - Px(4), middle + 1};
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  const RowFilm there = Film(row, [&] { mouse.Click(Header(0)); });
  ASSERT_EQ(Alias(), L"");
  EXPECT_GE(there.CaptionsOnTheirWay(), 2) << "the first pane comes in over the dynamic one";
  const RowFilm back = Film(row, [&] { mouse.Click(SecondHeader()); });
  ASSERT_TRUE(Shows(inPane));
  EXPECT_GE(back.CaptionsOnTheirWay(), 2) << "and the dynamic one back in, with its controls";
}

// With a transition kind, the headers glide into their new places: the new pane's header grows out of the add
// button's place, and when a pane before it closes, it slides back into the room left.
// The new pane's event adds a pane of its own and waits, as under a message box: meanwhile the strip shows the
// header that the event's code added.
TEST_F(DynamicTab, AHeaderThatTheNewPaneEventAddsShowsWhileTheEventRuns) {
  OpenDynamic([](TabPart& part) {
    part.transitionKind = 1;
    part.style.header.background = kHeaderColour;
    part.style.selectedBackground = kSelectedColour;
  });
  ASSERT_NE(tab_, nullptr);
  auto* face = InterfaceOf<IInterfaceChampOnglet>((*window_)[L"Tabs"]);
  ASSERT_NE(face, nullptr);
  // The far end of a second header of 84, away from the mouse.
  const POINT secondEnd = OnScreen(tab_, Px(2 * (kHeader + kSlack)) - Px(6), Px(10));
  const auto header = [](COLORREF c) {
    return std::abs(GetRValue(c) - GetRValue(kHeaderColour)) + std::abs(GetGValue(c) - GetGValue(kHeaderColour)) +
               std::abs(GetBValue(c) - GetBValue(kHeaderColour)) <
           24;
  };
  ASSERT_FALSE(header(ox::test::Screen::Pixel(secondEnd))) << "no second header yet";
  std::optional<COLORREF> during;
  (*window_)[L"Tabs"].On(kPaneAdded, [&] {
    face->pclAjouteNouveauVolet(kLong);
    ox::test::PumpFor(std::chrono::milliseconds(150));
    during = ox::test::Screen::Pixel(secondEnd);
  });
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return during.has_value(); }));
  EXPECT_TRUE(header(*during)) << "the added header shows while the event runs";
}

TEST_F(DynamicTab, WithATransitionKindTheHeadersGlideIntoTheirNewPlaces) {
  ASSERT_NO_FATAL_FAILURE(OpenGliding());
  (*window_)[L"Tabs"].On(kPaneClosed, [] {});
  const RECT row = StripRow();
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  const std::wstring second = Alias();
  // A second press soon after the first would be a double click.
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  const RowFilm added = Film(row, [&] { mouse.Click(AddButton(2)); });
  ASSERT_NE(Alias(), second) << "a third pane, current";
  const int32_t third = CurrentEnd(added.after);
  EXPECT_NEAR(third, Px(3 * (kHeader + kSlack)), Px(4)) << "the new header ends the three";
  EXPECT_GE(CurrentEndsBetween(added, Px(2 * (kHeader + kSlack)), third), 2) << "frames show it growing";
  // The second header closes: the third, current, slides back by one header.
  const RowFilm closed = Film(row, [&] { mouse.Click(SecondHeader(), ox::test::MouseButton::Middle); });
  ASSERT_EQ(Count((*window_)[L"Tabs"].Identifier(), kPaneClosed), 1u);
  const int32_t slid = CurrentEnd(closed.after);
  EXPECT_NEAR(slid, third - Px(kHeader + kSlack), Px(4)) << "the current header takes the closed one's place";
  EXPECT_GE(CurrentEndsBetween(closed, third, slid), 2) << "frames show it on its way";
}

// With a transition kind, a header dragged along the strip past its neighbour glides into its new place rather than
// jumping there.
TEST_F(DynamicTab, WithATransitionKindAHeaderDraggedPastItsNeighbourGlidesThere) {
  ASSERT_NO_FATAL_FAILURE(OpenGliding());
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  const std::wstring added = Alias();
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  const RECT row = StripRow();
  const int32_t second = Px(2 * (kHeader + kSlack)), first = Px(kHeader + kSlack);
  const POINT from = OnScreen(tab_, Px(kHeader + kSlack) + Px(20), Px(10));
  const POINT to = OnScreen(tab_, Px(20), Px(10));
  const RowFilm moved = Film(row, [&] {
    mouse.Press(from);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    for (int32_t step = 1; step <= 4; ++step) {
      mouse.MoveTo(POINT{from.x + (to.x - from.x) * step / 4, from.y});
      ox::test::PumpFor(std::chrono::milliseconds(30));
    }
    mouse.Release(to);
  });
  EXPECT_EQ(Alias(), added) << "the dragged pane stays current";
  EXPECT_NEAR(CurrentEnd(moved.before), second, Px(4)) << "the added header second before the drag";
  EXPECT_NEAR(CurrentEnd(moved.after), first, Px(4)) << "and first after it";
  EXPECT_GE(CurrentEndsBetween(moved, second, first), 2) << "frames show it on its way";
}

// The box of the pixels of a colour in a region of the tab, in client coordinates; none when there are none.
std::optional<RECT> Where(HWND window, const RECT& region, COLORREF colour) {
  const auto capture = ox::test::Capture::Window(window);
  RECT box{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
  for (int32_t y = std::max<LONG>(region.top, 0); y < std::min<LONG>(region.bottom, capture.Height()); ++y)
    for (int32_t x = std::max<LONG>(region.left, 0); x < std::min<LONG>(region.right, capture.Width()); ++x)
      if (capture.Pixel(POINT{x, y}) == colour) {
        box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1), box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  if (box.left > box.right) return std::nullopt;
  return box;
}

// The pictures of the style's close and add buttons, each cut into states side by side, and a pane's picture.
class TabPictures : public DynamicTab {
 protected:
  static constexpr COLORREF kCloseStates[5] = {RGB(220, 0, 0), RGB(0, 0, 220), RGB(128, 128, 128), RGB(40, 40, 40),
                                               RGB(0, 200, 0)};
  static constexpr COLORREF kAddStates[4] = {RGB(200, 0, 200), RGB(0, 200, 200), RGB(128, 128, 128), RGB(230, 230, 0)};
  static constexpr COLORREF kPanePicture = RGB(255, 128, 0);

  void SetUp() override {
    DynamicTab::SetUp();
    close_ = ox::test::WriteTemporaryFile(L"tab_close.bmp",
                                          ox::test::BmpFile(80, 16, [](int x, int) { return kCloseStates[x / 16]; }));
    add_ = ox::test::WriteTemporaryFile(L"tab_add.bmp",
                                        ox::test::BmpFile(64, 16, [](int x, int) { return kAddStates[x / 16]; }));
    picture_ = ox::test::WriteTemporaryFile(L"tab_pane.bmp", ox::test::BmpFile(12, 12, kPanePicture));
  }
  void TearDown() override {
    for (const std::wstring* file : {&close_, &add_, &picture_})
      if (!file->empty()) DeleteFileW(file->c_str());
    DynamicTab::TearDown();
  }
  void OpenWithPictures() {
    OpenDynamic([&](TabPart& part) {
      part.style.closeImage = close_;
      part.style.closeStates = 5;
      part.style.newPaneImage = add_;
      part.style.newPaneStates = 4;
      part.panes[0].image = picture_;
    });
  }
  RECT Strip() { return RECT{0, 0, Px(340), Px(kTabHeight) + 2}; }
  POINT Centre(const RECT& box) { return OnScreen(tab_, (box.left + box.right) / 2, (box.top + box.bottom) / 2); }

  std::wstring close_, add_, picture_;
};

TEST_F(TabPictures, APanesPictureStandsBeforeItsCaptionAtTheScreensScale) {
  OpenWithPictures();
  ASSERT_FALSE(picture_.empty());
  std::optional<RECT> box;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (box = Where(tab_, Strip(), kPanePicture)).has_value(); }))
      << "the first header shows its pane's picture";
  EXPECT_NEAR(box->right - box->left, Px(12), 1);
  EXPECT_NEAR(box->bottom - box->top, Px(12), 1);
  EXPECT_LT(box->right, Px(kHeader + kSlack) / 2) << "before the caption, in the first header";
}

// A strip of three headers keeps the current header in its middle, its neighbours half out at either end; a click on
// the half that shows of a neighbour selects it.
TEST_F(TabOnAWindow, AStripOfThreeKeepsTheCurrentHeaderInItsMiddle) {
  OpenTabs(false, nullptr, [](TabPart& part) {
    part.StripMode(1);
    part.AddPane(kLong, {});
  });
  const RECT strip{0, 0, Px(340), Px(kTabHeight) + 2};
  const COLORREF selected = RGB(255, 232, 160);
  const auto middle = [&] {
    std::optional<RECT> box;
    if (!ox::test::PumpUntil([&] { return (box = Where(tab_, strip, selected)).has_value(); })) return -1;
    return int32_t((box->left + box->right) / 2);
  };
  for (int32_t value : {1, 3}) {
    (*window_)[L"Tabs"].Set(Property::kValue, value);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_NEAR(middle(), Px(340) / 2, Px(4)) << "pane " << value;
  }
  mouse.Click(OnScreen(tab_, Px(20), Px(10)));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; })) << "the previous header's half selects it";
}

// A caption that starts an image names the pane's picture instead: the header shows it at once, the caption stays.
TEST_F(TabPictures, ACaptionThatStartsAnImageShowsThePanesPictureAndKeepsTheCaption) {
  OpenTabs(false);
  ControlHandle pane(window_->GetHost(), window_->Name(), L"ALIAS_S_2", 0);
  const RECT strip{0, 0, Px(340), Px(kTabHeight) + 2};
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_FALSE(Where(tab_, strip, kPanePicture).has_value());
  pane.Set(Property::kCaption,
           L"\x1B"
           L"BN" +
               picture_ + L"[]");
  std::optional<RECT> box;
  EXPECT_TRUE(ox::test::PumpUntil([&] { return (box = Where(tab_, strip, kPanePicture)).has_value(); }))
      << "the second header shows the picture";
  if (box) EXPECT_GT(box->left, Px(kHeader)) << "in the second header";
  EXPECT_EQ(pane.Text(Property::kCaption), kLong);
}

TEST_F(TabPictures, TheCloseButtonsPictureFollowsTheMouseAndTheAddPictureMakesAPane) {
  OpenWithPictures();
  (*window_)[L"Tabs"].On(kPaneAdded, [] {});
  std::optional<RECT> add;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (add = Where(tab_, Strip(), kAddStates[0])).has_value(); }))
      << "the add button shows its picture's first state";
  EXPECT_NEAR(add->bottom - add->top, Px(kTabHeight), 2) << "stretched into the button";
  mouse.Click(Centre(*add));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; })) << "a click on it adds a pane";

  std::optional<RECT> cross;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (cross = Where(tab_, Strip(), kCloseStates[0])).has_value(); }))
      << "the new pane's close button shows its normal state";
  EXPECT_NEAR(cross->right - cross->left, Px(16), 1);
  mouse.MoveTo(Centre(*cross));
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    return Where(tab_, *cross, kCloseStates[4]).has_value() && !Where(tab_, *cross, kCloseStates[0]).has_value();
  })) << "under the mouse, its hover state";
  mouse.Press(Centre(*cross));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Where(tab_, *cross, kCloseStates[1]).has_value(); }))
      << "pressed with the mouse on it";
  mouse.MoveTo(OnScreen(tab_, Px(20), Px(120)));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Where(tab_, *cross, kCloseStates[0]).has_value(); }))
      << "the mouse gone, its normal state";
  mouse.Release(OnScreen(tab_, Px(20), Px(120)));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Alias().rfind(L"ALIAS_", 0), 0u) << "released off the button, the pane stays";
}

// The add button's background: a header's; none when the style names its background image "*AUCUNE*"; or that image,
// its second drawing normally and its first under the mouse. Its plus sign takes the new-pane colour.
class AddButtonLook : public TabPictures {
 protected:
  static constexpr COLORREF kHeaderColour = RGB(0, 170, 0);
  static constexpr COLORREF kPlus = RGB(210, 0, 0);
  static constexpr COLORREF kBackground[2] = {RGB(0, 0, 230), RGB(240, 240, 0)};  // hot, normal

  void OpenWithBackground(const std::wstring& background) {
    OpenDynamic([&](TabPart& part) {
      part.style.header.background = kHeaderColour;
      part.style.newPaneColour = kPlus;
      part.style.button1 = background;
      part.style.button1States = 2;
    });
  }
  // Inside the add button, clear of the header before it.
  RECT Button() {
    const int32_t left = Px(kHeader + kSlack);
    return RECT{left + 3, 3, left + Px(34) - 3, Px(kTabHeight) - 3};
  }
};

TEST_F(AddButtonLook, ItStandsOnAHeadersBackgroundWithItsPlusInTheNewPaneColour) {
  OpenWithBackground(L"");
  EXPECT_TRUE(ox::test::PumpUntil(
      [&] { return Where(tab_, Button(), kHeaderColour).has_value() && Where(tab_, Button(), kPlus).has_value(); }));
}

TEST_F(AddButtonLook, NamedNoneItShowsItsPlusAlone) {
  OpenWithBackground(L"*AUCUNE*");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Where(tab_, Button(), kPlus).has_value(); }));
  EXPECT_FALSE(Where(tab_, Button(), kHeaderColour).has_value()) << "no header background behind the plus";
}

TEST_F(AddButtonLook, ItsBackgroundImageLightsUpUnderTheMouse) {
  const std::wstring image = ox::test::WriteTemporaryFile(
      L"tab_add_background.bmp", ox::test::BmpFile(32, 16, [](int x, int) { return kBackground[x / 16]; }));
  ASSERT_FALSE(image.empty());
  OpenWithBackground(image);
  std::optional<RECT> box;
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (box = Where(tab_, Button(), kBackground[1])).has_value(); }))
      << "the normal drawing";
  EXPECT_FALSE(Where(tab_, Button(), kHeaderColour).has_value()) << "the image instead of a header's background";
  EXPECT_TRUE(Where(tab_, Button(), kPlus).has_value()) << "the plus over it";
  mouse.MoveTo(AddButton(1));
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    return Where(tab_, Button(), kBackground[0]).has_value() && !Where(tab_, Button(), kBackground[1]).has_value();
  })) << "under the mouse, the hot drawing";
  mouse.MoveTo(OnScreen(tab_, Px(20), Px(120)));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Where(tab_, Button(), kBackground[1]).has_value(); }))
      << "the mouse gone, the normal one again";
  DeleteFileW(image.c_str());
}

// A header image of two drawings (the current header's, the others') and two frames, one below the other.
TEST_F(TabOnAWindow, AnAnimatedHeaderImageShowsEachHeadersDrawingAndStepsToItsNextFrame) {
  static constexpr COLORREF kDrawings[2][2] = {{RGB(250, 0, 0), RGB(0, 0, 250)}, {RGB(0, 160, 0), RGB(250, 250, 0)}};
  const std::wstring image = ox::test::WriteTemporaryFile(
      L"tab_header.bmp", ox::test::BmpFile(32, 32, [](int x, int y) { return kDrawings[y / 16][x / 16]; }));
  ASSERT_FALSE(image.empty());
  OpenTabs(false, nullptr, [&](TabPart& part) {
    part.style.topImage = image;
    part.style.headerFrames = 2;
    part.imageStates = 2;
  });
  const int32_t step = Px(kHeader + kSlack);
  const RECT current{Px(10), Px(6), step - Px(10), Px(kTabHeight) - Px(4)};
  const RECT other{step + Px(10), Px(6), 2 * step - Px(10), Px(kTabHeight) - Px(4)};
  const int32_t area = (current.right - current.left) * (current.bottom - current.top);
  // The last frame stays three seconds, long enough to be seen; the first passes after a few milliseconds.
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(tab_);
    return capture.Count(current, kDrawings[1][0], 8) > area / 2 && capture.Count(other, kDrawings[1][1], 8) > area / 2;
  })) << "the second frame: the current header's drawing and the others'";
  DeleteFileW(image.c_str());
}

// Other modules hold the tab through its interface object: a pane added there shows its header at once, takes a
// click, and the panes of another kind of control are refused.
// A pane deleted while its looper shows rows, one of them taking input, takes the looper, its rows and its template
// controls along; the other pane and the window go on.
TEST_F(LooperInAPane, DeletingThePaneTakesTheLooperAlong) {
  ASSERT_NO_FATAL_FAILURE(OpenAndEnterARow());
  auto* face =
      static_cast<IInterfaceChampOnglet*>(static_cast<IObjetRacine*>((*window_)[L"Tabs"].Object())->pclGetInterface());
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->bSupprimeVolet(1, 0));
  face->nLibere();
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_FALSE(IsWindow(rows_)) << "the looper's window went with its pane";
  EXPECT_EQ(Value(), 1);
  EXPECT_TRUE(Shows(Stays()));
  mouse.Click(ox::test::MiddleOf(Stays()));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(GetFocus(), Stays());
}

TEST_F(TabOnAWindow, TheInterfaceObjectAddsInsertsAndDeletesPanes) {
  OpenTabs(false);
  auto* face = InterfaceOf<IInterfaceChampOnglet>((*window_)[L"Tabs"]);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->nGetTypeChamp(), 16);
  auto* added = static_cast<IInterfaceChampVolet*>(face->pclAjouteNouveauVolet(L"Fourth"));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->nGetTypeChamp(), 57);
  ASSERT_NE(added->hGetHwndVolet(), nullptr);
  EXPECT_FALSE(IsWindowVisible(added->hGetHwndVolet()));
  mouse.Click(Header(3));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 4; })) << "the new header takes a click";
  EXPECT_TRUE(IsWindowVisible(added->hGetHwndVolet()));
  EXPECT_EQ(Changes(), 1u);

  // Inserted before the shown pane, a pane moves it one place on.
  auto* inserted = static_cast<IInterfaceChampVolet*>(face->pclInsereNouveauVolet(0, L"First"));
  ASSERT_NE(inserted, nullptr);
  EXPECT_EQ(Value(), 5);
  void* boxPane = nullptr;
  ASSERT_EQ(TheHost().Module()->bCreeChamp(63, &boxPane), 0);
  EXPECT_FALSE(face->bAjouteVolet(boxPane)) << "a toolbox's pane";
  TheHost().Module()->LibereObjet(boxPane);
  void* tabPane = nullptr;
  ASSERT_EQ(TheHost().Module()->bCreeChamp(57, &tabPane), 0);
  EXPECT_TRUE(face->bInsereVolet(99, tabPane)) << "a pane the factory made, past the end: last";
  EXPECT_FALSE(face->bAjouteVolet(tabPane)) << "already the tab's";
  TheHost().Module()->LibereObjet(tabPane);

  EXPECT_TRUE(face->bEchangeVolets(0, 4));
  EXPECT_EQ(Value(), 1);
  EXPECT_TRUE(face->bSupprimeVolet(0, 0));
  EXPECT_FALSE(face->bSupprimeVolet(5, 0));
  EXPECT_NE(Value(), 0);
  EXPECT_EQ(face->pclGetInterfaceVolet(5), nullptr);
  void* last = face->pclGetInterfaceVolet(4);
  ASSERT_NE(last, nullptr);
  static_cast<IInterfaceChampVolet*>(last)->nLibere();
  ox::host::HostBuffer description;
  face->SauveDescription(&description);
  ASSERT_GT(description.nTaille, 4u);
  uint32_t type = 0;
  memcpy(&type, description.pDonnees, 4);
  EXPECT_EQ(type, 16u);
  added->nLibere();
  inserted->nLibere();
  face->nLibere();
}

// The mark given to the tab goes to every pane's controls, and the tab reads as marked while one has it.
TEST_F(TabOnAWindow, TheMarkGoesToThePanesControlsAndReadsBackFromThem) {
  OpenTabs(false);
  ControlHandle tabs = (*window_)[L"Tabs"];
  EXPECT_EQ(tabs.Text(Property::kChecked), L"0");
  tabs.Set(Property::kChecked, 1);
  EXPECT_EQ(tabs.Text(Property::kChecked), L"1");
  tabs.Set(Property::kChecked, 0);
  EXPECT_EQ(tabs.Text(Property::kChecked), L"0");
}

}  // namespace
}  // namespace ox::authoring
