// The button that an edit shows in its frame, through the real DLL: the room it takes beside the text, where the
// mouse finds it, how it draws, and what a press on it does (the clear cross empties the field, the eye shows a
// password while it is held).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

class FrameButton : public AuthoredWindowTest {
 protected:
  static std::wstring WindowText(HWND hWnd) {
    wchar_t text[256] = {};
    GetWindowTextW(hWnd, text, 256);
    return text;
  }
  static int ClientWidth(HWND hWnd) {
    RECT client{};
    GetClientRect(hWnd, &client);
    return client.right;
  }
  // The middle of the strip just after the text area, in screen coordinates.
  static POINT ButtonCentre(HWND hWnd, int width) {
    RECT client{};
    GetClientRect(hWnd, &client);
    POINT corner{client.right, client.bottom / 2};
    ClientToScreen(hWnd, &corner);
    return POINT{corner.x + width / 2, corner.y};
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The system makes the brushes of its colours and its button drawing's regions once, at their first use.
class WarmUp : public FrameButton {};

TEST_F(WarmUp, TheButtonsFirstDrawn) {
  Control number = Edit(L"Number").At(8, 8, 200, 24);
  EditPart& part = number.Own<EditPart>().Kind(EditKind::kNumeric);
  part.vmType = 8;
  part.calculator = 1;
  Control secret = Edit(L"Secret").At(8, 40, 200, 24);
  secret.Own<EditPart>().clearButton = 3;
  OpenWindow& window = Open(Window(L"First").Size(320, 120).Add(std::move(number)).Add(std::move(secret)));
  window[L"Secret"].Set(Property::kValue, L"x");
  for (const wchar_t* name : {L"Number", L"Secret"}) {
    const HWND hWnd = window[name].Hwnd();
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  }
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

struct WidthCase {
  const wchar_t* name;
  EditKind kind;
  int calendar;
  int calculator;
  int clear;
  const wchar_t* value;
  int width96;  // the room the button takes, 0 for none
};

// The calculator's button is 14 pixels wide, the calendar's and the clear cross's 16, scaled to the screen; a date
// without its calendar option and an empty field with the clear cross show none.
TEST_F(FrameButton, EachButtonTakesItsWidthBesideTheText) {
  const WidthCase cases[] = {
      {L"Calculator", EditKind::kNumeric, 0, 1, 0, nullptr, 14},
      {L"Calendar", EditKind::kDate, 1, 0, 0, nullptr, 16},
      {L"NoCalendar", EditKind::kDate, 0, 0, 0, nullptr, 0},
      {L"Cleared", EditKind::kText, 0, 0, 3, L"some text", 16},
      {L"EmptyCleared", EditKind::kText, 0, 0, 3, nullptr, 0},
  };
  Window design = Window(L"Buttons").Size(320, 320);
  design.Add(Edit(L"Plain").At(8, 8, 200, 24));
  int top = 40;
  for (const WidthCase& c : cases) {
    Control edit = Edit(c.name).At(8, top, 200, 24);
    EditPart& part = edit.Own<EditPart>().Kind(c.kind);
    if (c.kind == EditKind::kDate) part.Mask(L"JJ/MM/AAAA");
    if (c.kind == EditKind::kNumeric) part.vmType = 8;
    part.calculator = c.calculator;
    part.clearButton = c.clear;
    design.Add(std::move(edit));
    top += 32;
  }
  OpenWindow& window = Open(std::move(design));
  const int plain = ClientWidth(window[L"Plain"].Hwnd());
  for (const WidthCase& c : cases) {
    ControlHandle edit = window[c.name];
    if (c.value) edit.Set(Property::kValue, c.value);
    // The calendar's option, set while the window runs: the description of a calendar is not read yet.
    if (c.calendar) edit.Set(Property::kDropDownCalendar, 1);
    const int expected = plain - Screen::Scaled(c.width96);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return ClientWidth(edit.Hwnd()) == expected; }))
        << c.name << ": " << ClientWidth(edit.Hwnd()) << " for " << expected;
    // The mouse finds the button on the border, just after the text.
    if (c.width96) {
      const POINT centre = ButtonCentre(edit.Hwnd(), Screen::Scaled(c.width96));
      EXPECT_EQ(SendMessageW(edit.Hwnd(), WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y)), HTBORDER) << c.name;
    }
  }
}

// The button is drawn as a push button in the frame: its face takes the system's button colour, which the field's
// own background never has.
TEST_F(FrameButton, TheButtonIsDrawnInTheFrame) {
  Control edit = Edit(L"Amount").At(20, 20, 200, 24).Background(Rgb(200, 230, 255));
  EditPart& part = edit.Own<EditPart>().Kind(EditKind::kNumeric);
  part.vmType = 8;
  part.calculator = 1;
  OpenWindow& window = Open(Window(L"Drawn").Size(320, 120).Add(std::move(edit)));
  const HWND hWnd = window[L"Amount"].Hwnd();
  const int width = Screen::Scaled(14);
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(hWnd, false);
    RECT outer{};
    GetWindowRect(hWnd, &outer);
    const POINT centre = ButtonCentre(hWnd, width);
    // A pixel of the face, off the glyph: two pixels in from the button's edge, near its top.
    RECT client{};
    GetClientRect(hWnd, &client);
    POINT top{0, 0};
    ClientToScreen(hWnd, &top);
    const POINT face{centre.x - width / 2 + 2 - outer.left, top.y + 2 - outer.top};
    return capture.Pixel(face) == GetSysColor(COLOR_BTNFACE);
  }));
  // The calculator's glyph keeps its size in the button: 11 pixels high at 96 DPI, scaled with the screen.
  const auto capture = ox::test::Capture::Window(hWnd, false);
  RECT outer{};
  GetWindowRect(hWnd, &outer);
  const POINT centre = ButtonCentre(hWnd, width);
  RECT client{};
  GetClientRect(hWnd, &client);
  POINT top{0, 0};
  ClientToScreen(hWnd, &top);
  // Within the button's face, off its edges.
  int firstRow = -1, lastRow = -1;
  for (int y = top.y - outer.top + 2; y < top.y - outer.top + client.bottom - 2; ++y) {
    const RECT row{centre.x - width / 2 + 2 - outer.left, y, centre.x + width / 2 - 2 - outer.left, y + 1};
    if (capture.Count(row, GetSysColor(COLOR_BTNTEXT)) == 0) continue;
    if (firstRow < 0) firstRow = y;
    lastRow = y;
  }
  ASSERT_GE(firstRow, 0);
  EXPECT_GE(lastRow - firstRow + 1, Screen::Scaled(11) - 1);
}

// A press on the clear cross empties the field, which the user then sees changed; the cross goes with the text.
TEST_F(FrameButton, TheClearCrossEmptiesTheField) {
  Control edit = Edit(L"Search").At(20, 20, 200, 24);
  edit.Own<EditPart>().clearButton = 3;
  OpenWindow& window = Open(Window(L"Clear").Size(320, 120).Add(std::move(edit)));
  ControlHandle search = window[L"Search"];
  const HWND hWnd = search.Hwnd();
  const int full = ClientWidth(hWnd);
  search.Set(Property::kValue, L"to be cleared");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ClientWidth(hWnd) == full - Screen::Scaled(16); }));
  host::ClearRaisedEvents();
  mouse.Click(ButtonCentre(hWnd, Screen::Scaled(16)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd).empty(); })) << WindowText(hWnd);
  EXPECT_EQ(search.Text(Property::kValue), L"");
  EXPECT_EQ(Count(search.Identifier(), Event::kModified), 1u);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ClientWidth(hWnd) == full; }));
}

// The cross clicked while another field has the focus brings the focus over as a click does: the other field gets
// its exit event first, and Tab goes on from the cleared field.
TEST_F(FrameButton, TheClearCrossTakesTheFocusThroughTheWindowsFocusChange) {
  Control edit = Edit(L"Search").At(20, 20, 200, 24);
  edit.Own<EditPart>().clearButton = 3;
  OpenWindow& window =
      Open(Window(L"ClearFocus").Size(320, 140).Add(std::move(edit)).Add(Edit(L"Other").At(20, 70, 200, 24)));
  ControlHandle search = window[L"Search"];
  ControlHandle other = window[L"Other"];
  const HWND hWnd = search.Hwnd();
  const int full = ClientWidth(hWnd);
  search.Set(Property::kValue, L"to be cleared");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ClientWidth(hWnd) == full - Screen::Scaled(16); }));
  mouse.Click(ox::test::MiddleOf(other.Hwnd()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other.Hwnd(); }));
  std::vector<std::wstring> events;
  other.On(Event::kExit, [&] { events.push_back(L"other exit"); });
  search.On(Event::kEntry, [&] { events.push_back(L"search entry"); });
  mouse.Click(ButtonCentre(hWnd, Screen::Scaled(16)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd).empty(); })) << WindowText(hWnd);
  EXPECT_EQ(GetFocus(), hWnd);
  EXPECT_EQ(events, (std::vector<std::wstring>{L"other exit", L"search entry"}));
  keyboard.Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other.Hwnd(); }));
}

// A password typed by the user into its empty field shows the eye, which shows the text while it is held and
// hides it again when let go; a password put by the program shows no eye.
TEST_F(FrameButton, TheEyeShowsATypedPasswordWhileHeld) {
  Control edit = Edit(L"Secret").At(20, 20, 200, 24);
  edit.Own<EditPart>().Password();
  OpenWindow& window = Open(Window(L"Reveal").Size(320, 120).Add(std::move(edit)));
  ControlHandle secret = window[L"Secret"];
  const HWND hWnd = secret.Hwnd();
  const int full = ClientWidth(hWnd);
  secret.Set(Property::kValue, L"given");
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(ClientWidth(hWnd), full);
  SetWindowTextW(hWnd, L"");
  secret.Set(Property::kValue, L"");
  mouse.Click(secret.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  keyboard.Type(L"abc");
  const int width = Screen::Scaled(16);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ClientWidth(hWnd) == full - width; })) << ClientWidth(hWnd);
  const POINT eye = ButtonCentre(hWnd, width);
  mouse.Press(eye);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetCapture() == hWnd; }));
  mouse.Release(eye);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetCapture() == nullptr; }));
  EXPECT_EQ(WindowText(hWnd), L"abc");
}

}  // namespace
}  // namespace ox::authoring
