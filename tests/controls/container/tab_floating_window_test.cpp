// Dynamic tab panes torn off the strip into frames of their own, moved, previewed over the strip, docked back,
// closed, and opened again from the saved configuration, with the real mouse through the real DLLs, at 96 and at
// 144 dpi.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <ox220obj/control_reference.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/containers.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/authoring/running_code_fixture.h"
#include "row_film.h"
#include "runtime/host_runtime.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/own_store.h"
#include "support/persisted_settings.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using std::chrono::milliseconds;

using ox::test::OnScreen;
using ox::test::Px;
using ox::test::Shows;

POINT Below(POINT point, int32_t dy) { return POINT{point.x, point.y + dy}; }

// Headers of a known length: the caption is cut to it, and a roomy strip adds its slack.
constexpr int32_t kHeader = 80;
constexpr int32_t kSlack = 4;
constexpr wchar_t kLong[] = L"A caption far longer than its header";
constexpr wchar_t kNewCaption[] = L"A new pane whose caption is longer than its header";
constexpr auto kPaneClosed = static_cast<Event>(236);
constexpr uint64_t kTabIdentifier = 0x00A00000C0FFEE38ull;
// The frame's hover timer and its menu's dock command.
constexpr UINT_PTR kHoverTimer = 1;
constexpr WPARAM kDockCommand = 32104;

// The key under which the store keeps a setting of that name, as the store's file holds it: records of a kind byte
// (0 for a text), then the key and the value, each a 32-bit byte count and UTF-16 text, the key ending with "\x1F"
// and the name. Empty when no record has that name.
std::wstring SettingKey(const std::wstring& file, const std::wstring& name) {
  FILE* f = _wfopen(file.c_str(), L"rb");
  if (!f) return L"";
  std::string bytes;
  for (int c; (c = fgetc(f)) != EOF;) bytes.push_back(char(c));
  fclose(f);
  const std::wstring suffix = L'\x1F' + name;
  std::wstring key;
  for (size_t at = 0; at + 5 <= bytes.size();) {
    const char kind = bytes[at];
    uint32_t size = 0;
    memcpy(&size, bytes.data() + at + 1, 4);
    const std::string recordKey = bytes.substr(at + 5, size);
    at += 5 + size;
    if (at + 4 > bytes.size()) break;
    memcpy(&size, bytes.data() + at, 4);
    at += 4 + size;
    const std::wstring wide(reinterpret_cast<const wchar_t*>(recordKey.data()), recordKey.size() / 2);
    if (kind == 0 && wide.ends_with(suffix)) key = wide.substr(0, wide.size() - suffix.size());
  }
  return key;
}

class FloatingTab : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    store_ = test::UseOwnStore(L"ox-tab-floating-");
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    test::DropOwnStore(store_);
  }

  // A dynamic tab that lets its panes float and saves them, with one pane of its description; new panes, named
  // "New", show the internal window "IW_Pane".
  Window Design() {
    paneButton_ = Button(L"PaneButton").Caption(L"In the pane").At(8, 8, 100, 26);
    TheHost().Register(InternalWindowOf(L"IW_Pane", 300, 140, {paneButton_}));
    Control tab = Tab(L"Tabs").At(10, 10, 340, 200);
    TabPart& part = tab.Own<TabPart>();
    part.maximumTabLength = kHeader;
    part.dynamicMode = 1;
    part.floatingAllowed = floatingAllowed_;
    part.closeOptions = closeOptions_;
    part.saveConfiguration = 1;
    part.defaultWindow = L"IW_Pane";
    part.defaultCaption = kNewCaption;
    part.transitionKind = transitionKind_;
    if (homePane_) part.AddPane(kLong, {Button(L"Home").At(12, 12, 100, 26)});
    tab.Common().rememberedValueMode = 1;
    tab.Common().base.identifier = kTabIdentifier;
    return Window(L"FloatingTabs").Size(380, 240).Add(tab);
  }
  void OpenTabs() {
    window_ = &Open(Design());
    tab_ = (*window_)[L"Tabs"].Hwnd();
  }
  void CloseAndWait() {
    window_->Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window_->IsOpen(); }));
  }
  std::wstring Alias() { return (*window_)[L"Tabs"].Text(Property::kValue); }
  POINT AddButton(int32_t headers) { return OnScreen(tab_, Px(kHeader + kSlack) * headers + Px(17), Px(10)); }
  POINT SecondHeader() { return OnScreen(tab_, Px(kHeader + kSlack) + Px(20), Px(10)); }
  HWND PaneButton() {
    return ControlHandle(window_->GetHost(), window_->Name(), paneButton_.Name(), paneButton_.Identifier()).Hwnd();
  }
  // The frame of the floating pane "New": a window of the tab's window's.
  HWND Frame() {
    const HWND frame = FindWindowW(nullptr, kNewCaption);
    return frame && GetWindow(frame, GW_OWNER) == window_->Hwnd() ? frame : nullptr;
  }
  // Adds a pane with the add button, then drags its header down by `dy` in steps and releases it there.
  void AddAndDrag(int32_t dy) {
    mouse.Click(AddButton(1));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
    const POINT start = SecondHeader();
    mouse.Press(start);
    ox::test::PumpFor(milliseconds(30));
    for (int32_t step = 1; step <= 4; ++step) {
      mouse.MoveTo(Below(start, dy * step / 4));
      ox::test::PumpFor(milliseconds(30));
    }
    mouse.Release(Below(start, dy));
    ox::test::PumpFor(milliseconds(50));
  }
  void TearOff() {
    AddAndDrag(Px(40));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(Frame()); })) << "the pane floats";
  }
  // The real mouse moves a frame by its caption, through the system's move loop, and rests at `to` before the
  // release. The mouse works from a thread of its own: the loop holds this thread until the release.
  void MoveFrame(POINT from, POINT to, milliseconds rest) {
    std::atomic<bool> done{false};
    std::thread hand([&] {
      ox::test::Mouse handMouse;
      handMouse.Press(from);
      // The move loop starts when the press is handled: moves made before it would be lost to it.
      std::this_thread::sleep_for(milliseconds(150));
      handMouse.MoveTo(POINT{from.x + 4, from.y + 4});
      std::this_thread::sleep_for(milliseconds(100));
      // Two moves, so that the loop sees movement at the last point.
      handMouse.MoveTo(POINT{to.x + 1, to.y});
      handMouse.MoveTo(to);
      std::this_thread::sleep_for(rest);
      handMouse.Release(to);
      done = true;
    });
    ox::test::PumpUntil([&] { return done.load(); }, milliseconds(10000));
    hand.join();
    ox::test::PumpFor(milliseconds(50));
  }
  // A point of the frame's caption.
  POINT Caption(HWND frame) {
    RECT window{};
    GetWindowRect(frame, &window);
    POINT client{0, 0};
    ClientToScreen(frame, &client);
    return POINT{window.left + Px(60), (window.top + client.y) / 2};
  }

  int32_t floatingAllowed_ = 1;
  int32_t closeOptions_ = 1;
  int32_t transitionKind_ = 0;
  bool homePane_ = true;  // the pane of the description
  OpenWindow* window_ = nullptr;
  HWND tab_ = nullptr;
  Control paneButton_ = Button(L"PaneButton");
  std::wstring store_;
  ox::test::Mouse mouse;
};

// The dynamic tab's context menu, with the host's texts for its options.
class TabMenu : public FloatingTab {
 protected:
  void SetUp() override {
    FloatingTab::SetUp();
    TheHost().Library().UseHostTexts({{8027, L"New pane"},
                                      {8028, L"Close %1"},
                                      {8029, L"Close the others"},
                                      {8030, L"Close those after"},
                                      {8031, L"Close those before"},
                                      {8065, L"Dock in %1"}});
  }
  void TearDown() override {
    TheHost().Library().StopHostTexts();
    FloatingTab::TearDown();
  }
};

// The system's pop-up menus make lasting drawing objects the first time they show.
class WarmUp : public TabMenu {};

TEST_F(FloatingTab, AHeaderDraggedLessThanTheStripsDepthStaysDocked) {
  OpenTabs();
  AddAndDrag(Px(8));
  EXPECT_EQ(Frame(), nullptr);
  EXPECT_EQ(Alias().rfind(L"ALIAS_", 0), 0u) << "the dragged pane is still the current one";
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), window_->Hwnd());
}

TEST_F(FloatingTab, ATornOffPaneFloatsWhereItWasReleasedAndItsMenuDocksItBack) {
  OpenTabs();
  ASSERT_NO_FATAL_FAILURE(TearOff());
  const HWND frame = Frame();
  // The application's observer heard of the tear-off first, with the pane's alias and where its frame floats;
  // the change event follows.
  std::vector<host::ObserverNotification> told = host::ObserverNotifications();
  ASSERT_FALSE(told.empty());
  const host::ObserverNotification& detached = told.back();
  EXPECT_EQ(detached.code, 19);
  EXPECT_EQ(detached.text.rfind(L"ALIAS_", 0), 0u);
  RECT frameRect{};
  GetWindowRect(frame, &frameRect);
  EXPECT_NEAR(detached.rect.left, frameRect.left, 2);
  EXPECT_NEAR(detached.rect.top, frameRect.top, 2);
  const auto changesAfter = [&](size_t before) {
    const auto events = host::RaisedEvents();
    return std::count(events.begin() + static_cast<std::ptrdiff_t>(std::min(before, events.size())), events.end(),
                      host::RaisedEvent{kTabIdentifier, static_cast<int32_t>(Event::kModified)});
  };
  EXPECT_EQ(changesAfter(detached.eventsBefore), 1) << "one change event after the tear-off";
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), frame) << "the pane's controls went with it";
  EXPECT_TRUE(Shows(PaneButton()));
  EXPECT_EQ(Alias(), L"") << "the pane of the description took the page";
  // The frame's client area is the page, moved down by the drag.
  POINT client{0, 0};
  ClientToScreen(frame, &client);
  const POINT page = OnScreen(tab_, 0, Px(20) + Px(2));
  EXPECT_NEAR(client.x, page.x, 1);
  EXPECT_NEAR(client.y, page.y + Px(40), 2);
  RECT inside{};
  GetClientRect(frame, &inside);
  EXPECT_EQ(inside.right, Px(340));

  SendMessageW(frame, WM_COMMAND, kDockCommand, 0);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(frame); })) << "docking destroys the frame";
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), window_->Hwnd());
  EXPECT_TRUE(Shows(PaneButton())) << "the docked pane is selected";
  EXPECT_EQ(Alias().rfind(L"ALIAS_", 0), 0u);
  told = host::ObserverNotifications();
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back().code, 20);
  EXPECT_EQ(told.back().text, detached.text);
  EXPECT_EQ(changesAfter(told.back().eventsBefore), 1) << "one change event after docking";
}

// With a transition kind, a pane that docks back makes room for its header: it grows from its place while the
// strip's other headers glide aside.
TEST_F(FloatingTab, WithATransitionKindADockingPanesHeaderGrowsIntoTheStrip) {
  transitionKind_ = 1;
  OpenTabs();
  ASSERT_NO_FATAL_FAILURE(TearOff());
  const HWND frame = Frame();
  const POINT start = OnScreen(tab_, 0, Px(10));
  const RECT row{start.x, start.y, start.x + Px(2 * (kHeader + kSlack)), start.y + 1};
  const ox::test::RowFilm film = ox::test::Film(row, [&] { SendMessageW(frame, WM_COMMAND, kDockCommand, 0); });
  ASSERT_FALSE(IsWindow(frame));
  EXPECT_EQ(Alias().rfind(L"ALIAS_", 0), 0u) << "the docked pane is current";
  EXPECT_GE(film.Midway(), 2) << "frames show the header on its way in";
}

// The frame moves with the real mouse through the system's move loop; then the loop's own messages rest it over the
// strip and take it away.
TEST_F(FloatingTab, TheFrameMovesWithTheMouseAndLeavingTheStripAfterAPreviewPutsThePaneBack) {
  OpenTabs();
  ASSERT_NO_FATAL_FAILURE(TearOff());
  const HWND frame = Frame();
  RECT before{};
  GetWindowRect(frame, &before);
  const POINT from = Caption(frame);
  const POINT to{from.x + Px(30), from.y + Px(50)};
  MoveFrame(from, to, milliseconds(100));
  ox::test::PumpFor(milliseconds(50));
  RECT after{};
  GetWindowRect(frame, &after);
  // Wine's move loop may place the frame a pixel off the last pointer position when the machine is busy.
  EXPECT_NEAR(after.left - before.left, to.x - from.x, 1) << "the frame followed the mouse";
  EXPECT_NEAR(after.top - before.top, to.y - from.y, 1);

  mouse.MoveTo(SecondHeader());
  RECT proposed = after;
  SendMessageW(frame, WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&proposed));
  SendMessageW(frame, WM_TIMER, kHoverTimer, 0);
  EXPECT_FALSE(IsWindowVisible(frame)) << "previewed, the pane leaves its frame";
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), window_->Hwnd());
  EXPECT_TRUE(Shows(PaneButton())) << "the pane shows on the tab's page";

  mouse.MoveTo(POINT{to.x, to.y + Px(300)});
  SendMessageW(frame, WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&proposed));
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), frame);
  EXPECT_EQ(Alias(), L"") << "the pane that was current shows again";
}

// While the frame rests over the strip, a faint band of the selection colour lies over the page's edge, where the
// pane would dock: the selection colour at 50 of 255 over what the edge shows, not the colour itself. It goes when the
// frame leaves the strip.
TEST_F(FloatingTab, AFrameOverTheStripLaysAFaintBandOfTheSelectionColourRoundThePage) {
  OpenTabs();
  ASSERT_NO_FATAL_FAILURE(TearOff());
  const HWND frame = Frame();
  ox::test::PumpFor(milliseconds(100));
  // The page's left edge, well below the strip and left of the frame.
  const POINT edge[2] = {POINT{0, Px(120)}, POINT{1, Px(120)}};
  COLORREF before[2]{};
  {
    const auto capture = ox::test::Capture::Window(tab_);
    for (int32_t i = 0; i < 2; ++i) before[i] = capture.Pixel(edge[i]);
  }
  const COLORREF selection = GetSysColor(COLOR_HIGHLIGHT);
  // The colour under a mix of the selection colour at 50 of 255, channel by channel; a channel out of 0..255 (by more
  // than the rounding) says the pixel is no such mix.
  const auto under = [&](COLORREF mixed, int32_t shift) {
    const int32_t m = int32_t((mixed >> shift) & 0xFF), s = int32_t((selection >> shift) & 0xFF);
    return (m * 255 - s * 50) / (255 - 50);
  };
  const auto faint = [&](COLORREF pixel) {
    int32_t farthest = 0;
    for (int32_t shift : {0, 8, 16}) {
      const int32_t u = under(pixel, shift);
      if (u < -2 || u > 257) return false;
      farthest = std::max(farthest, std::abs(int32_t((pixel >> shift) & 0xFF) - int32_t((selection >> shift) & 0xFF)));
    }
    return farthest > 40;
  };

  RECT proposed{};
  GetWindowRect(frame, &proposed);
  mouse.MoveTo(SecondHeader());
  SendMessageW(frame, WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&proposed));
  COLORREF during[2]{};
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(tab_);
    for (int32_t i = 0; i < 2; ++i) during[i] = capture.Pixel(edge[i]);
    return during[0] != before[0] && during[1] != before[1];
  })) << "the page's edge shows the target";
  for (int32_t i = 0; i < 2; ++i)
    EXPECT_TRUE(faint(during[i])) << std::hex << during[i] << " is not a faint mix of " << selection;

  mouse.MoveTo(Below(SecondHeader(), Px(200)));
  SendMessageW(frame, WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&proposed));
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(tab_);
    return capture.Pixel(edge[0]) == before[0] && capture.Pixel(edge[1]) == before[1];
  })) << "the band goes with the frame";
}

// The band lies over the headers too: where the current header reaches down over the page's edge, the band is drawn
// over it, as many rows deep there as beside the headers.
TEST_F(FloatingTab, TheTargetBandIsDrawnOverTheCurrentHeader) {
  OpenTabs();
  ASSERT_NO_FATAL_FAILURE(TearOff());
  const HWND frame = Frame();
  // The frame out of the way of the strip and the page's top.
  RECT tab{};
  GetWindowRect(tab_, &tab);
  SetWindowPos(frame, nullptr, tab.right + Px(40), tab.bottom + Px(40), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ox::test::PumpFor(milliseconds(100));
  // The columns through the current header's middle and through the page beside the headers, from the top down to
  // the page's edge below the strip, above the pane's button.
  const int32_t columns[2] = {Px(kHeader / 2), Px(280)};
  const int32_t depth = Px(30);
  const auto before = ox::test::Capture::Window(tab_);
  RECT proposed{};
  GetWindowRect(frame, &proposed);
  mouse.MoveTo(SecondHeader());
  SendMessageW(frame, WM_MOVING, WMSZ_TOP, reinterpret_cast<LPARAM>(&proposed));
  // The rows of a column that the target changed.
  const auto changed = [&](const ox::test::Capture& during, int32_t x) {
    int32_t rows = 0;
    for (int32_t y = 0; y < depth; ++y) rows += during.Pixel(POINT{x, y}) != before.Pixel(POINT{x, y});
    return rows;
  };
  ASSERT_TRUE(ox::test::PumpUntil([&] { return changed(ox::test::Capture::Window(tab_), columns[1]) > 0; }))
      << "the page's edge shows the target";
  ox::test::PumpFor(milliseconds(50));
  const auto during = ox::test::Capture::Window(tab_);
  ox::test::SaveWindowSheet(tab_, L"tab-dock-target-over-header");
  EXPECT_EQ(changed(during, columns[0]), changed(during, columns[1])) << "the band over the current header";
}

TEST_F(FloatingTab, AFloatingPanesFrameIsDisabledAndEnabledWithItsWindow) {
  OpenTabs();
  ASSERT_NO_FATAL_FAILURE(TearOff());
  const HWND frame = Frame();
  EnableWindow(window_->Hwnd(), FALSE);
  ox::test::PumpPending();
  EXPECT_FALSE(IsWindowEnabled(frame));
  EnableWindow(window_->Hwnd(), TRUE);
  ox::test::PumpPending();
  EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST_F(FloatingTab, TheFramesCloseBoxClosesThePaneAfterItsEvent) {
  OpenTabs();
  ASSERT_NO_FATAL_FAILURE(TearOff());
  const HWND frame = Frame();
  (*window_)[L"Tabs"].On(kPaneClosed, [] { host::AnswerEvent(0); });
  SendMessageW(frame, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count((*window_)[L"Tabs"].Identifier(), kPaneClosed) == 1; }));
  EXPECT_TRUE(Shows(frame)) << "False keeps the pane floating";

  (*window_)[L"Tabs"].On(kPaneClosed, [] {});
  SendMessageW(frame, WM_SYSCOMMAND, SC_CLOSE, 0);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(frame); }));
  EXPECT_EQ(PaneButton(), nullptr) << "the pane and its internal window are gone";
}

TEST_F(FloatingTab, TheCloseCrossClosesItsPaneOnlyWhenReleasedOverIt) {
  OpenTabs();
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  // The cross sits at the end of the second header, before the header's padding and a gap of 2.
  const POINT cross = OnScreen(tab_, 2 * Px(kHeader + kSlack) - Px(2) - Px(8) - 2, Px(10));
  mouse.Press(cross);
  ox::test::PumpFor(milliseconds(30));
  mouse.Release(Below(cross, Px(60)));
  ox::test::PumpFor(milliseconds(50));
  EXPECT_EQ(Count((*window_)[L"Tabs"].Identifier(), kPaneClosed), 0u) << "released away from it: nothing closes";
  mouse.Click(cross);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count((*window_)[L"Tabs"].Identifier(), kPaneClosed) == 1; }));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().empty(); }));
}

TEST_F(FloatingTab, CtrlF4InAPanesControlClosesThePaneAfterItsEvent) {
  OpenTabs();
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(PaneButton()); }));
  const auto closed = [&] { return Count((*window_)[L"Tabs"].Identifier(), kPaneClosed); };
  mouse.Click(
      ControlHandle(window_->GetHost(), window_->Name(), paneButton_.Name(), paneButton_.Identifier()).Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == PaneButton(); }));
  (*window_)[L"Tabs"].On(kPaneClosed, [] { host::AnswerEvent(0); });
  ox::test::Keyboard keyboard;
  keyboard.Chord({VK_CONTROL, VK_F4});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return closed() == 1; }));
  EXPECT_NE(PaneButton(), nullptr) << "False keeps the pane";
  (*window_)[L"Tabs"].On(kPaneClosed, [] {});
  keyboard.Chord({VK_CONTROL, VK_F4});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return closed() == 2; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Alias().empty(); })) << "the pane is gone";
  EXPECT_TRUE(window_->IsOpen()) << "the window stays";
}

TEST_F(FloatingTab, AFloatingPaneIsSavedWhereItFloatsAndFloatsThereWhenTheWindowOpensAgain) {
  OpenTabs();
  ASSERT_NO_FATAL_FAILURE(TearOff());
  RECT frame{}, window{};
  GetWindowRect(Frame(), &frame);
  GetWindowRect(window_->Hwnd(), &window);
  ASSERT_NO_FATAL_FAILURE(CloseAndWait());
  const std::wstring saved = ox::test::Persisted(store_, L"Configuration");
  const std::wstring rectangle =
      std::to_wstring(frame.left - window.left) + L"," + std::to_wstring(frame.top - window.top) + L"," +
      std::to_wstring(frame.right - window.left) + L"," + std::to_wstring(frame.bottom - window.top) + L",1";
  EXPECT_NE(saved.find(L"\t1\t" + rectangle + L"\t"), std::wstring::npos)
      << "floating, relative to the window on the same monitor: " << saved;

  OpenTabs();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(Frame()); })) << "the pane floats again";
  RECT again{}, windowAgain{};
  GetWindowRect(Frame(), &again);
  GetWindowRect(window_->Hwnd(), &windowAgain);
  EXPECT_EQ(again.left - windowAgain.left, frame.left - window.left);
  EXPECT_EQ(again.top - windowAgain.top, frame.top - window.top);
  EXPECT_EQ(again.right - again.left, frame.right - frame.left);
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), Frame());
  EXPECT_EQ(Alias(), L"") << "the pane of the description keeps the page";
}

TEST_F(FloatingTab, ADockedPaneComesBackWithItsAlias) {
  OpenTabs();
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  const std::wstring alias = Alias();
  ASSERT_NO_FATAL_FAILURE(CloseAndWait());
  OpenTabs();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return PaneButton() != nullptr; }));
  EXPECT_EQ(Alias(), alias) << "the value names the restored pane by its saved alias";
}

// Under Wine the frame's hover timer judges by the cursor of the frame's last move: GetCursorPos in its handler
// still answers where the drag began.
TEST_F(FloatingTab, RestingOverAHeaderWithTheRealMouseDocksThePaneThere) {
  OpenTabs();
  ASSERT_NO_FATAL_FAILURE(TearOff());
  const HWND frame = Frame();
  const POINT from = Caption(frame);
  const POINT over = OnScreen(tab_, Px(20), Px(10));  // the first header
  MoveFrame(from, over, milliseconds(700));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(frame); })) << "released over the strip, the pane docks";
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), window_->Hwnd());
  EXPECT_TRUE(Shows(PaneButton()));
  const std::wstring alias = Alias();
  EXPECT_EQ(alias.rfind(L"ALIAS_", 0), 0u) << "the docked pane is selected";
  // It took the first place: the pane of the description comes second.
  mouse.Click(OnScreen(tab_, Px(kHeader + kSlack) + Px(20), Px(10)));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Alias().empty(); }));
  mouse.Click(over);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Alias() == alias; }));
}

// Three panes: the description's, then two new ones; the last one is current.
class ReorderedTab : public FloatingTab {
 protected:
  void OpenThree() {
    OpenTabs();
    mouse.Click(AddButton(1));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
    second_ = Alias();
    mouse.Click(AddButton(2));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias() != second_; }));
    third_ = Alias();
  }
  POINT HeaderAt(int32_t i) { return OnScreen(tab_, Px(kHeader + kSlack) * i + Px(20), Px(10)); }
  // The alias that a click on header i shows.
  std::wstring AliasAt(int32_t i) {
    mouse.Click(HeaderAt(i));
    ox::test::PumpFor(milliseconds(50));
    return Alias();
  }
  // Presses the current header, drags it along the strip onto header i, and leaves the button down.
  void DragAlong(int32_t from, int32_t to) {
    mouse.Press(HeaderAt(from));
    ox::test::PumpFor(milliseconds(30));
    const POINT start = HeaderAt(from);
    const POINT end = HeaderAt(to);
    for (int32_t step = 1; step <= 4; ++step) {
      mouse.MoveTo(POINT{start.x + (end.x - start.x) * step / 4, start.y});
      ox::test::PumpFor(milliseconds(30));
    }
  }

  std::wstring second_, third_;
};

TEST_F(ReorderedTab, DraggingTheCurrentHeaderAlongTheStripMovesItsPane) {
  ASSERT_NO_FATAL_FAILURE(OpenThree());
  DragAlong(2, 0);
  mouse.Release(HeaderAt(0));
  ox::test::PumpFor(milliseconds(50));
  EXPECT_EQ(Frame(), nullptr) << "along the strip, nothing floats";
  EXPECT_EQ(Alias(), third_) << "the dragged pane stays current";
  EXPECT_EQ(AliasAt(1), L"");
  EXPECT_EQ(AliasAt(2), second_);
  EXPECT_EQ(AliasAt(0), third_);
}

TEST_F(ReorderedTab, EscapeDuringTheDragPutsThePanesBack) {
  ASSERT_NO_FATAL_FAILURE(OpenThree());
  DragAlong(2, 0);
  ox::test::Keyboard keys;
  keys.Press(VK_ESCAPE);
  ox::test::PumpFor(milliseconds(50));
  mouse.Release(HeaderAt(0));
  ox::test::PumpFor(milliseconds(50));
  EXPECT_EQ(AliasAt(0), L"");
  EXPECT_EQ(AliasAt(1), second_);
  EXPECT_EQ(AliasAt(2), third_);
}

TEST_F(FloatingTab, WithoutDetachingAHeaderDraggedOutOfTheStripStaysDocked) {
  floatingAllowed_ = 0;
  OpenTabs();
  AddAndDrag(Px(40));
  EXPECT_EQ(Frame(), nullptr);
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), window_->Hwnd());
  EXPECT_EQ(Alias().rfind(L"ALIAS_", 0), 0u);
}

TEST_F(ReorderedTab, APressOnAnotherHeaderOnlySelectsItAndComingBackIntoTheStripEndsATearOff) {
  ASSERT_NO_FATAL_FAILURE(OpenThree());
  // Header 1 was not current: the press selects it, the drag that follows tears nothing off.
  const POINT second = HeaderAt(1);
  mouse.Press(second);
  ox::test::PumpFor(milliseconds(30));
  mouse.MoveTo(Below(second, Px(40)));
  ox::test::PumpFor(milliseconds(30));
  mouse.Release(Below(second, Px(40)));
  ox::test::PumpFor(milliseconds(50));
  EXPECT_EQ(Frame(), nullptr);
  EXPECT_EQ(Alias(), second_);
  // Now current, it tears off; back in the strip before the release, it stays.
  mouse.Press(second);
  ox::test::PumpFor(milliseconds(30));
  mouse.MoveTo(Below(second, Px(20)));
  ox::test::PumpFor(milliseconds(30));
  mouse.MoveTo(Below(second, Px(40)));
  ox::test::PumpFor(milliseconds(30));
  mouse.MoveTo(second);
  ox::test::PumpFor(milliseconds(30));
  mouse.Release(second);
  ox::test::PumpFor(milliseconds(50));
  EXPECT_EQ(Frame(), nullptr);
  EXPECT_EQ(Alias(), second_);
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), window_->Hwnd());
}

TEST_F(FloatingTab, AFloatingRecordWrittenByHandFloatsItsPaneAtItsRectangleRelativeToTheWindow) {
  OpenTabs();
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  ASSERT_NO_FATAL_FAILURE(CloseAndWait());
  const std::wstring record = std::wstring(L"IW_Pane\t") + kNewCaption + L"\t\t1\t40,50,360,290,1\tALIAS_77\t";
  const std::wstring key = SettingKey(store_, L"Configuration");
  ASSERT_FALSE(key.empty());
  host::SetPersistedSetting(key, L"Configuration", record);

  OpenTabs();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(Frame()); }));
  RECT frame{}, window{};
  GetWindowRect(Frame(), &frame);
  GetWindowRect(window_->Hwnd(), &window);
  EXPECT_EQ(frame.left - window.left, 40);
  EXPECT_EQ(frame.top - window.top, 50);
  EXPECT_EQ(frame.right - frame.left, 320);
  EXPECT_EQ(frame.bottom - frame.top, 240);
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), Frame());
  EXPECT_EQ(Alias(), L"") << "the pane of the description keeps the page";
}

// A tab floats none of its panes while it holds a single one: the only pane of a tab without a pane of its own
// comes back on the page, even where its record says that it floated.
TEST_F(FloatingTab, AFloatingRecordOfATabWithoutAnyOtherPaneComesBackOnThePage) {
  homePane_ = false;
  OpenTabs();
  mouse.Click(AddButton(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  ASSERT_NO_FATAL_FAILURE(CloseAndWait());
  const std::wstring record = std::wstring(L"IW_Pane\t") + kNewCaption + L"\t\t1\t40,50,360,290,1\tALIAS_79\t";
  const std::wstring key = SettingKey(store_, L"Configuration");
  ASSERT_FALSE(key.empty());
  host::SetPersistedSetting(key, L"Configuration", record);

  OpenTabs();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias() == L"ALIAS_79"; })) << Alias();
  ox::test::PumpFor(milliseconds(50));
  EXPECT_EQ(Frame(), nullptr);
  EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), window_->Hwnd());
}

TEST_F(FloatingTab, AFloatingRectangleWithoutItsFlagIsReadInScreenCoordinates) {
  OpenTabs();
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  ASSERT_NO_FATAL_FAILURE(CloseAndWait());
  // The missing fifth number reads as 0: the rectangle is absolute.
  const std::wstring record = std::wstring(L"IW_Pane\t") + kNewCaption + L"\t\t1\t40,50,360,290\tALIAS_78\t";
  const std::wstring key = SettingKey(store_, L"Configuration");
  ASSERT_FALSE(key.empty());
  host::SetPersistedSetting(key, L"Configuration", record);

  OpenTabs();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(Frame()); })) << "the pane floats";
  RECT frame{};
  GetWindowRect(Frame(), &frame);
  EXPECT_EQ(frame.left, 40);
  EXPECT_EQ(frame.top, 50);
  EXPECT_EQ(frame.right - frame.left, 320);
}

TEST_F(WarmUp, TheMenuShowsOnce) {
  OpenTabs();
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  SetForegroundWindow(window_->Hwnd());
  ox::test::PumpPending();
  ox::test::MenuOnScreen::Choose(32100);
  mouse.Click(SecondHeader(), ox::test::MouseButton::Right);
  EXPECT_TRUE(ox::test::MenuOnScreen::WaitSeenAndClosed());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Alias().empty(); }));
}

TEST_F(TabMenu, TheContextMenuOfAHeaderClosesThePanesAfterItThenThePaneItself) {
  OpenTabs();
  const auto closed = [&] { return Count((*window_)[L"Tabs"].Identifier(), kPaneClosed); };
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  const std::wstring second = Alias();
  mouse.Click(AddButton(2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !Alias().empty() && Alias() != second; }));

  SetForegroundWindow(window_->Hwnd());
  ox::test::PumpPending();
  ox::test::MenuOnScreen::Choose(32102);
  mouse.Click(SecondHeader(), ox::test::MouseButton::Right);
  ASSERT_TRUE(ox::test::MenuOnScreen::WaitSeenAndClosed());
  const auto* add = ox::test::MenuOnScreen::Find(32099);
  const auto* close = ox::test::MenuOnScreen::Find(32100);
  const auto* before = ox::test::MenuOnScreen::Find(32103);
  ASSERT_TRUE(add && close && before);
  EXPECT_FALSE(add->greyed);
  EXPECT_FALSE(close->greyed);
  // Above 96 dpi the library draws the menu's options itself: the system keeps no text for them.
  if (Px(100) == 100) EXPECT_EQ(close->text.rfind(L"Close A new pane", 0), 0u) << "names the pane by its caption";
  EXPECT_TRUE(before->greyed) << "only a pane of the description comes before";
  ASSERT_TRUE(ox::test::PumpUntil([&] { return closed() == 1; })) << "the last pane closed after its event";
  ox::test::PumpFor(milliseconds(50));
  EXPECT_EQ(closed(), 1u) << "the pane under the click stays";

  ox::test::MenuOnScreen::Choose(32100);
  mouse.Click(SecondHeader(), ox::test::MouseButton::Right);
  ASSERT_TRUE(ox::test::MenuOnScreen::WaitSeenAndClosed());
  const auto* after = ox::test::MenuOnScreen::Find(32102);
  ASSERT_TRUE(after);
  EXPECT_TRUE(after->greyed) << "no pane follows any more";
  ASSERT_TRUE(ox::test::PumpUntil([&] { return closed() == 2; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Alias().empty(); })) << "the description's pane is current again";
}

// A dynamic pane's alias names, among the tab's children, the internal window the pane shows; a description's
// pane is searched as before, and a name no pane or control has is no one's.
TEST_F(FloatingTab, AnAliasNamesTheInternalWindowOfItsPane) {
  OpenTabs();
  mouse.Click(AddButton(1));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Alias().rfind(L"ALIAS_", 0) == 0; }));
  auto* face = static_cast<IObjetRacine*>((*window_)[L"Tabs"].Object())->pclGetInterface();
  ASSERT_NE(face, nullptr);
  IReferenceChamp* tab = ReferenceOf(face);
  CObjet* found = tab->pclChercheMembre(Alias().c_str(), 1);
  ASSERT_NE(found, nullptr);
  auto* foundFace = static_cast<IInterfaceChampType*>(reinterpret_cast<IObjetRacine*>(found)->pclGetInterface());
  EXPECT_EQ(foundFace->nGetTypeChamp(), 31) << "an internal window";
  foundFace->nLibere();
  EXPECT_NE(tab->pclChercheMembre(L"Home", 1), nullptr);
  EXPECT_EQ(tab->pclChercheMembre(L"ALIAS_NONE", 1), nullptr);
  static_cast<IInterfaceChampType*>(face)->nLibere();
}

// The floating frame's own menu closes its pane, greyed when the tab's panes do not close, or docks the pane back
// in the window it names. The options show their values, so the library draws them: the system keeps no text.
class FrameMenu : public TabMenu {
 protected:
  void OpenAndDockThroughTheMenu(int32_t closes) {
    closeOptions_ = closes;
    OpenTabs();
    ASSERT_NO_FATAL_FAILURE(TearOff());
    const HWND frame = Frame();
    SetForegroundWindow(frame);
    ox::test::PumpPending();
    ox::test::MenuOnScreen::Choose(kDockCommand);
    const POINT caption = Caption(frame);
    PostMessageW(frame, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(frame), MAKELPARAM(caption.x, caption.y));
    ASSERT_TRUE(ox::test::MenuOnScreen::WaitSeenAndClosed());
    EXPECT_EQ(ox::test::MenuOnScreen::Items().size(), 2u);
    const auto* close = ox::test::MenuOnScreen::Find(32100);
    const auto* dock = ox::test::MenuOnScreen::Find(kDockCommand);
    ASSERT_TRUE(close && dock);
    EXPECT_EQ(close->greyed, closes == 0);
    EXPECT_FALSE(dock->greyed);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(frame); })) << "docking destroys the frame";
    EXPECT_EQ(GetAncestor(PaneButton(), GA_ROOT), window_->Hwnd());
    EXPECT_TRUE(Shows(PaneButton())) << "the docked pane is selected";
  }
};

TEST_F(FrameMenu, OfAPaneThatClosesOffersToCloseItAndDocksIt) { OpenAndDockThroughTheMenu(1); }
TEST_F(FrameMenu, OfAPaneThatDoesNotCloseGreysTheCloseOptionAndDocksIt) { OpenAndDockThroughTheMenu(0); }

}  // namespace
}  // namespace ox::authoring
