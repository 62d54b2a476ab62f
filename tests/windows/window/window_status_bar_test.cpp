// A window's status bar opened through the real library from an authored description: the parts its panes make,
// how they share a resize, and where their texts go.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "status_bar_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

std::vector<int> Parts(HWND status) {
  std::vector<int> edges(static_cast<size_t>(SendMessageW(status, SB_GETPARTS, 0, 0)));
  SendMessageW(status, SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  return edges;
}

void SetClientSize(HWND window, int w, int h) {
  RECT rc{0, 0, w, h};
  AdjustWindowRectEx(&rc, DWORD(GetWindowLongW(window, GWL_STYLE)), FALSE, DWORD(GetWindowLongW(window, GWL_EXSTYLE)));
  SetWindowPos(window, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
}

// The texts that reach the native status bar, with their part numbers.
struct SentText {
  int part;
  std::wstring text;
};
std::vector<SentText> gSent;

LRESULT CALLBACK Spy(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == SB_SETTEXTW)
    gSent.push_back({LOWORD(wParam) & 0xFF, lParam ? reinterpret_cast<const wchar_t*>(lParam) : L""});
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

class StatusBarOnAWindow : public AuthoredWindowTest {
 protected:
  ControlHandle PaneOf(OpenWindow& window, const wchar_t* name) {
    return ControlHandle(TheHost(), window.Name(), name, 0);
  }
};

// The first status windows of the process, with one native part and with drawn ones, fill the process-wide caches.
class WarmUp : public StatusBarOnAWindow {};
TEST_F(WarmUp, WindowsWithStatusBarsOpenAndClose) {
  StatusPaneRecord drawn = Pane(L"Drawn", 100);
  drawn.text = L"Warm";
  // And a window whose frame the library draws, with its size grip.
  Window framed = Window(L"WarmFramed").Size(300, 100).Resizable(true).StatusBar({drawn, Pane(L"Rest", 0, 2, 1)});
  framed.Record().frame = 2;
  framed.Record().sizeGrip = 1;
  struct Case {
    Window design;
    bool sized;
  };
  for (const Case& c : {Case{Window(L"Warm").Size(200, 100).StatusBar(), false},
                        Case{Window(L"WarmParts").Size(300, 100).StatusBar({drawn, Pane(L"Rest", 0, 2, 1)}), false},
                        Case{framed, true}}) {
    OpenWindow& window = Open(c.design);
    UpdateWindow(StatusWindow(window.Hwnd()));
    // And the system's first sizing loops, by the drawn frame's edge and by the bar's grip.
    if (c.sized) {
      RECT rc{};
      GetWindowRect(window.Hwnd(), &rc);
      const POINT edge{rc.right - 2, (rc.top + rc.bottom) / 2};
      ox::test::DragThroughSizingLoop(edge, POINT{edge.x + 10, edge.y});
      GetWindowRect(StatusWindow(window.Hwnd()), &rc);
      ox::test::DragThroughSizingLoop(POINT{rc.right - 4, rc.bottom - 4}, POINT{rc.right + 6, rc.bottom + 6});
    }
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

TEST_F(StatusBarOnAWindow, SharingPanesFollowTheWindowsWidthByWeight) {
  OpenWindow& window = Open(Window(L"Shares").Size(500, 160).StatusBar(
      {Pane(L"Fixed", 100), Pane(L"One", 0, 2, 1), Pane(L"Three", 0, 2, 3)}));
  const HWND status = StatusWindow(window.Hwnd());
  ASSERT_NE(status, nullptr);
  // 400 free pixels: a quarter and three quarters.
  EXPECT_EQ(Parts(status), (std::vector<int>{100, 200, 500}));

  SetClientSize(window.Hwnd(), 900, 160);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Parts(status) == std::vector<int>{100, 300, 900}; }))
      << Parts(status)[1];
  EXPECT_EQ(PaneOf(window, L"Three").Text(Property::kWidth), L"600");
}

TEST_F(StatusBarOnAWindow, AfterAHiddenPaneTextsGoToTheirOwnParts) {
  OpenWindow& window =
      Open(Window(L"Hidden").Size(420, 160).StatusBar({Pane(L"A", 100), Pane(L"B", 100), Pane(L"C", 100)}));
  const HWND status = StatusWindow(window.Hwnd());
  ASSERT_NE(status, nullptr);
  PaneOf(window, L"B").Set(Property::kVisible, 0);
  EXPECT_EQ(Parts(status).size(), 2u) << "a hidden pane takes no part";

  gSent.clear();
  ASSERT_TRUE(SetWindowSubclass(status, &Spy, 1, 0));
  PaneOf(window, L"C").Set(Property::kCaption, L"Third");
  PaneOf(window, L"C").Set(Property::kCaption, L"Third");
  RemoveWindowSubclass(status, &Spy, 1);
  ASSERT_EQ(gSent.size(), 1u) << "the same text twice is sent once";
  EXPECT_EQ(gSent[0].part, 1);
  EXPECT_EQ(gSent[0].text, L"Third");
  EXPECT_EQ(PaneOf(window, L"C").Text(Property::kCaption), L"Third");
}

TEST_F(StatusBarOnAWindow, AWindowWithoutPanesGetsOneThatFillsTheBar) {
  OpenWindow& window = Open(Window(L"Plain").Size(300, 120).StatusBar());
  const HWND status = StatusWindow(window.Hwnd());
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(Parts(status).size(), 1u);
  PaneOf(window, L"Case1").Set(Property::kCaption, L"Ready");
  // A short plain text is the native bar's own.
  wchar_t text[64] = {};
  SendMessageW(status, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, L"Ready");
}

TEST_F(StatusBarOnAWindow, AClickOnAPaneRaisesItsClickEvent) {
  Window design = Window(L"Clicks").Size(400, 120).StatusBar({Pane(L"Left", 150), Pane(L"Right", 150)});
  const uint64_t left = design.Record().statusPanes[0].identifier;
  const uint64_t right = design.Record().statusPanes[1].identifier;
  OpenWindow& window = Open(design);
  const HWND status = StatusWindow(window.Hwnd());
  ASSERT_NE(status, nullptr);
  RECT bar{};
  GetWindowRect(status, &bar);
  ox::test::Mouse mouse;
  mouse.Click(POINT{bar.left + 225, (bar.top + bar.bottom) / 2});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(right, Event::kClick) == 1; }));
  EXPECT_EQ(Count(left, Event::kClick), 0u);
}

// A pane's events wait for its window: a pane filled by code refreshes as its bar is made, before the window's
// controls are initialised, and that refresh runs no code; once the window is initialised, its refreshes do.
TEST_F(StatusBarOnAWindow, APanesEventsRunNoCodeBeforeTheWindowIsInitialised) {
  StatusPaneRecord byCode = Pane(L"ByCode", 150);
  byCode.content = 9;
  Window design = Window(L"PaneEarly").Size(300, 100).StatusBar({byCode});
  const uint64_t pane = design.Record().statusPanes[0].identifier;
  size_t before = 99;
  design.On(Event::kInitialise, [&] {
    const auto events = host::RaisedEvents();
    before = static_cast<size_t>(
        std::count_if(events.begin(), events.end(), [&](const host::RaisedEvent& e) { return e.identifier == pane; }));
  });
  OpenWindow& window = Open(design);
  EXPECT_EQ(before, 0u) << "no pane event before the window's initialisation";
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(pane, Event::kPaneRefresh) > 0; })) << "refreshed once open";
  window.Close();
}

// A double click on an editable pane opens an edit over its part with its text; what is typed becomes the pane's
// text, and leaving the edit sends it back off the bar. A pane that is not editable opens nothing.
TEST_F(StatusBarOnAWindow, ADoubleClickOnAnEditablePaneEditsItsTextInPlace) {
  StatusPaneRecord editable = Pane(L"Note", 200);
  editable.text = L"Draft";
  editable.editable = 1;
  StatusPaneRecord fixed = Pane(L"Fixed", 150);
  fixed.text = L"Fixed";
  Window design = Window(L"PaneEditing")
                      .Size(400, 120)
                      .Add(Button(L"Other").Caption(L"Other").At(16, 16, 90, 28))
                      .StatusBar({editable, fixed});
  const uint64_t note = design.Record().statusPanes[0].identifier;
  OpenWindow& window = Open(design);
  SetForegroundWindow(window.Hwnd());
  const HWND status = StatusWindow(window.Hwnd());
  ASSERT_NE(status, nullptr);
  RECT part{};
  SendMessageW(status, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&part));
  const auto editOf = [&] { return FindWindowExW(status, nullptr, L"Edit", nullptr); };
  const auto doubleClick = [&](POINT client) {
    ClientToScreen(status, &client);
    ox::test::Mouse mouse;
    mouse.Click(client);
    mouse.Click(client);
  };

  // The pane that is not editable: its clicks only.
  RECT second{};
  SendMessageW(status, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&second));
  doubleClick(POINT{(second.left + second.right) / 2, (second.top + second.bottom) / 2});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(editOf(), nullptr);

  doubleClick(POINT{(part.left + part.right) / 2, (part.top + part.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return editOf() && GetFocus() == editOf(); }));
  const HWND edit = editOf();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(note, Event::kEntry) == 1; }));
  RECT placed{};
  GetWindowRect(edit, &placed);
  MapWindowPoints(nullptr, status, reinterpret_cast<POINT*>(&placed), 2);
  // Over the part, inside its border.
  EXPECT_GE(placed.left, part.left);
  EXPECT_LE(placed.right, part.right);
  EXPECT_GE(placed.right - placed.left, part.right - part.left - 4);
  wchar_t text[64] = {};
  GetWindowTextW(edit, text, 64);
  EXPECT_STREQ(text, L"Draft");

  // The whole text is selected: typing replaces it, and the pane follows each key.
  ox::test::Keyboard keyboard;
  keyboard.Type(L"Final");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return PaneOf(window, L"Note").Text(Property::kValue) == L"Final"; }))
      << PaneOf(window, L"Note").Text(Property::kValue).c_str();
  EXPECT_EQ(Count(note, Event::kModified), 5u);
  ox::test::SaveWindowSheet(window.Hwnd(), L"status-pane-editing", false);

  // Leaving it: the exit event, and the edit waits off the bar.
  ox::test::Mouse mouse;
  mouse.Click(window[L"Other"].Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Count(note, Event::kExit) == 1; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    RECT rc{};
    GetWindowRect(edit, &rc);
    MapWindowPoints(nullptr, status, reinterpret_cast<POINT*>(&rc), 2);
    return rc.left < -1000;
  }));
  EXPECT_EQ(PaneOf(window, L"Note").Text(Property::kValue), L"Final");
  EXPECT_EQ(PaneOf(window, L"Fixed").Text(Property::kValue), L"Fixed");

  // Opened again, it is the same edit with the pane's current text.
  doubleClick(POINT{(part.left + part.right) / 2, (part.top + part.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  GetWindowTextW(edit, text, 64);
  EXPECT_STREQ(text, L"Final");
}

// A resizable window whose frame the library draws places its status bar itself, over its bottom sizing border: the
// native bar must not move itself when the window is sized, and the sharing panes follow by weight.
TEST_F(StatusBarOnAWindow, ADrawnFrameKeepsItsBarAtTheBottomEdgeAcrossASize) {
  Window design = Window(L"DrawnSizes")
                      .Size(500, 200)
                      .Resizable(true)
                      .At(160, 120)
                      .StatusBar({Pane(L"Fixed", 100), Pane(L"One", 0, 2, 1), Pane(L"Three", 0, 2, 3)});
  design.Record().frame = 2;
  design.Record().sizeGrip = 1;
  OpenWindow& window = Open(design);
  const HWND status = StatusWindow(window.Hwnd());
  ASSERT_NE(status, nullptr);
  ox::test::PumpPending();
  ASSERT_EQ(Parts(status), (std::vector<int>{100, 200, 500}));

  SetClientSize(window.Hwnd(), 700, 240);
  // 600 free pixels: a quarter and three quarters.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Parts(status) == std::vector<int>{100, 250, 700}; }))
      << Parts(status)[1] << " " << Parts(status)[2];
  RECT bar{};
  GetWindowRect(status, &bar);
  MapWindowPoints(nullptr, window.Hwnd(), reinterpret_cast<POINT*>(&bar), 2);
  EXPECT_EQ(bar.bottom, 240) << "the bar stays at the bottom edge";
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(bar.right, 700);
  RECT whole{};
  GetWindowRect(window.Hwnd(), &whole);
  ox::test::SaveScreenSheet(whole, L"status_bar_drawn_frame");
}

// A window whose frame the library draws is sized with the real mouse by its own right edge and by its status bar's
// grip, which hands the press to the window's sizing.
TEST_F(StatusBarOnAWindow, ADrawnFrameIsSizedByItsEdgeAndByItsBarsGrip) {
  Window design = Window(L"DrawnDrags")
                      .Size(400, 200)
                      .Resizable(true)
                      .At(160, 120)
                      .StatusBar({Pane(L"Fixed", 100), Pane(L"Rest", 0, 2, 1)});
  design.Record().frame = 2;
  design.Record().sizeGrip = 1;
  OpenWindow& window = Open(design);
  SetForegroundWindow(window.Hwnd());
  ox::test::PumpPending();
  const auto size = [&] {
    RECT rc{};
    GetWindowRect(window.Hwnd(), &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
  };
  const SIZE before = size();
  RECT frame{};
  GetWindowRect(window.Hwnd(), &frame);
  const POINT edge{frame.right - 2, (frame.top + frame.bottom) / 2};
  ASSERT_TRUE(ox::test::DragThroughSizingLoop(edge, POINT{edge.x + 40, edge.y}));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return size().cx == before.cx + 40; })) << size().cx;
  EXPECT_EQ(size().cy, before.cy);

  const HWND status = StatusWindow(window.Hwnd());
  ASSERT_NE(status, nullptr);
  RECT bar{};
  GetWindowRect(status, &bar);
  const LONG barWidth = bar.right - bar.left;
  const POINT grip{bar.right - 4, bar.bottom - 4};
  ASSERT_EQ(SendMessageW(status, WM_NCHITTEST, 0, MAKELPARAM(grip.x, grip.y)), HTBOTTOMRIGHT);
  ASSERT_TRUE(ox::test::DragThroughSizingLoop(grip, POINT{grip.x + 30, grip.y + 20}));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return size().cx == before.cx + 70 && size().cy == before.cy + 20; }))
      << size().cx << " x " << size().cy;
  // The bar follows the window's new width.
  GetWindowRect(status, &bar);
  EXPECT_EQ(bar.right - bar.left, barWidth + 30);
}

}  // namespace
}  // namespace ox::authoring
