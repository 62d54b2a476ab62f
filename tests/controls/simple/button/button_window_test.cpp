// Buttons on a window that the library opens by name from authored description bytes, clicked for real through
// the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/looper_interface.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/looper.h"
#include "controls/splitter.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/drawing/drawing_fixture.h"
#include "runtime/host_runtime.h"
#include "support/bmp_file.h"
#include "support/holders.h"
#include "support/input.h"
#include "support/leak_check.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Near;

class ButtonOnAWindow : public AuthoredWindowTest {
 protected:
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// A window that comes back to the front gives the default look back to its validation button, wherever the default
// went while it was away; a greyed validation button stays out of it.
TEST_F(ButtonOnAWindow, AnActivatedWindowMakesItsValidationButtonTheDefaultAgain) {
  // The edit takes the focus back with the window: the focus alone does not make the button the default.
  OpenWindow& window = Open(Window(L"Order")
                                .Size(320, 120)
                                .Add(Edit(L"Name").At(16, 60, 200, 24))
                                .Add(Button(L"OK").Caption(L"OK").Kind(ButtonKind::kValidation).At(16, 16, 96, 28))
                                .Add(Button(L"Other").Caption(L"Other").At(128, 16, 96, 28)));
  const HWND ok = window[L"OK"].Hwnd();
  const HWND other = window[L"Other"].Hwnd();
  const auto isDefault = [](HWND button) { return (GetWindowLongW(button, GWL_STYLE) & BS_DEFPUSHBUTTON) != 0; };
  ASSERT_TRUE(isDefault(ok)) << "shown with its window";
  const auto moveTheDefaultAway = [&] {
    SendMessageW(ok, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    SendMessageW(other, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    ASSERT_FALSE(isDefault(ok));
  };
  OpenWindow& elsewhere = Open(Window(L"Elsewhere").Size(200, 80));
  const auto comeBack = [&] {
    SetForegroundWindow(elsewhere.Hwnd());
    ox::test::PumpUntil([&] { return GetForegroundWindow() == elsewhere.Hwnd(); });
    SetForegroundWindow(window.Hwnd());
    ox::test::PumpUntil([&] { return GetForegroundWindow() == window.Hwnd(); });
    ox::test::PumpPending();
  };
  moveTheDefaultAway();
  comeBack();
  ASSERT_EQ(GetFocus(), window[L"Name"].Hwnd());
  EXPECT_TRUE(isDefault(ok));
  EXPECT_FALSE(isDefault(other));

  window[L"OK"].Set(Property::kState, 4);
  moveTheDefaultAway();
  comeBack();
  EXPECT_FALSE(isDefault(ok)) << "a greyed validation button";
}

TEST_F(ButtonOnAWindow, ASplitButtonsArrowRaisesTheArrowClickAndItsFaceTheClick) {
  OpenWindow& window =
      Open(Window(L"Split").Size(300, 100).Add(Button(L"Print").Caption(L"Print").SplitArrow(L"").At(16, 16, 140, 28)));
  ControlHandle print = window[L"Print"];
  int clicks = 0, arrows = 0;
  print.On(Event::kClick, [&] { ++clicks; });
  print.On(Event::kArrowClick, [&] { ++arrows; });
  const RECT rect = print.ScreenRect();
  const POINT arrow{rect.right - 4, (rect.top + rect.bottom) / 2};
  const POINT face{rect.left + 20, (rect.top + rect.bottom) / 2};

  mouse.MoveTo(face);
  mouse.MoveTo(arrow);
  mouse.Click(arrow);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return arrows == 1; }));
  EXPECT_EQ(Count(print.Identifier(), Event::kArrowClick), 1u);
  EXPECT_EQ(clicks, 0);

  mouse.MoveTo(face);
  mouse.Click(face);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return clicks == 1; }));
  EXPECT_EQ(Count(print.Identifier(), Event::kClick), 1u);
  EXPECT_EQ(arrows, 1);
}

// How far, per channel, a colour may stand from the one expected.
constexpr int kColourTolerance = 23;

// How many pixels of the screen's rectangle are near the colour: text drawn in it shows as some.
int PixelsOfColour(const RECT& place, COLORREF colour) {
  const ox::test::Capture capture = ox::test::Capture::Screen(place);
  return capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, colour, 40);
}

TEST_F(ButtonOnAWindow, AFiveStatePictureShowsTheCellOfTheState) {
  // Normal, pressed, greyed, default, hover.
  const COLORREF colours[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(128, 128, 128), RGB(0, 0, 200), RGB(230, 200, 0)};
  const std::wstring path = ox::test::SaveBandsPng(L"ox_window_strip.png", 150, 30, colours);
  ASSERT_FALSE(path.empty());
  Control picture = Button(L"Picture").At(16, 16, 60, 40);
  picture.ButtonOwnPart().imageName = path;
  picture.ButtonOwnPart().imageStates = 5;
  Control other = Button(L"Other").At(100, 16, 60, 40);
  other.ButtonOwnPart().imageName = path;
  other.ButtonOwnPart().imageStates = 5;
  OpenWindow& window = Open(Window(L"Strip").Size(200, 90).Add(picture).Add(other));
  const RECT otherRect = window[L"Other"].ScreenRect();
  const POINT otherMiddle{(otherRect.left + otherRect.right) / 2, (otherRect.top + otherRect.bottom) / 2};
  const RECT rect = window[L"Picture"].ScreenRect();
  const POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  mouse.MoveTo(POINT{rect.right + 60, rect.bottom + 40});
  // The first button has the focus: it is the default push button and shows that cell; the other is normal.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Near(ox::test::Screen::Pixel(middle), colours[3], kColourTolerance); }))
      << "default";
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    return Near(ox::test::Screen::Pixel(otherMiddle), colours[0], kColourTolerance);
  })) << "normal";
  mouse.MoveTo(middle);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Near(ox::test::Screen::Pixel(middle), colours[4], kColourTolerance); }))
      << "hover";
  mouse.Press(middle);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Near(ox::test::Screen::Pixel(middle), colours[1], kColourTolerance); }))
      << "pressed";
  mouse.Release(POINT{rect.right + 60, rect.bottom + 40});
  window[L"Picture"].Set(Property::kState, 4);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Near(ox::test::Screen::Pixel(middle), colours[2], kColourTolerance); }))
      << "greyed";
  DeleteFileW(path.c_str());
}

// A round frame lays its outline over the picture that covers the face: the ring shows along the diagonal, where
// the picture lies under it, and the picture is cut to the ring's shape.
TEST_F(ButtonOnAWindow, ARoundFrameDrawsItsRingOverTheButtonsPicture) {
  const std::wstring path = ox::test::SaveBandsPng(L"ox_window_round.png", 40, 40, RGB(200, 0, 0));
  ASSERT_FALSE(path.empty());
  Control round = Button(L"Round").Caption(L"").At(16, 16, 60, 60);
  round.ButtonOwnPart().imageName = path;
  for (auto& state : round.ButtonStyle().states) {
    state.frame.kind = static_cast<int32_t>(FrameKind::kCircle);
    state.frame.background = Rgb(255, 255, 255);
    state.frame.line = Rgb(0, 0, 200);
    state.frame.width = 4;
  }
  OpenWindow& window = Open(Window(L"Round").Size(120, 100).Add(round).Add(Button(L"Other").At(90, 16, 20, 20)));
  const HWND hWnd = window[L"Round"].Hwnd();
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const auto shown = ox::test::Capture::Window(hWnd);
  const int side = std::min(shown.Width(), shown.Height());
  int ring = 0, picture = 0;
  for (int i = 0; i < side / 2; ++i) {
    const COLORREF pixel = shown.Pixel(POINT{i, i});
    if (Near(pixel, RGB(0, 0, 200), kColourTolerance)) ++ring;
    if (Near(pixel, RGB(200, 0, 0), kColourTolerance)) ++picture;
  }
  EXPECT_GE(ring, 2) << "the ring crosses the diagonal";
  EXPECT_GE(picture, 2) << "the picture shows inside the ring";
  // The face is held inside the ring: in the corners of the button, the picture does not show.
  const int left = ox::test::Px(16), top = ox::test::Px(16), face = ox::test::Px(60), depth = face / 8;
  int outside = 0;
  for (int i = 0; i < depth; ++i)
    for (int j = 0; i + j < depth; ++j)
      for (const POINT p : {POINT{left + i, top + j}, POINT{left + face - 1 - i, top + j},
                            POINT{left + i, top + face - 1 - j}, POINT{left + face - 1 - i, top + face - 1 - j}})
        if (Near(shown.Pixel(p), RGB(200, 0, 0), kColourTolerance)) ++outside;
  EXPECT_EQ(outside, 0) << "the picture shows in the corners, outside the ring";
  DeleteFileW(path.c_str());
}

// The focused push button shows the dotted focus rectangle once, a few pixels inside its face: one dotted line
// along each side, none on the edge and none beside it (the system's button drawing its own would make a second);
// the button that lost the focus shows none. Drawn twice in one place, the dots would cancel out.
TEST_F(ButtonOnAWindow, TheFocusedButtonShowsItsFocusRectangleOnceInsideItsFace) {
  OpenWindow& window =
      Open(Window(L"Focus")
               .Size(320, 100)
               .Add(Button(L"First").Caption(L"First").At(16, 16, 120, 32))
               .Add(Button(L"Second").Caption(L"&Second").At(170, 16, 120, 32).Font(L"Arial", 9).AnchorRight()));
  const HWND first = window[L"First"].Hwnd();
  const HWND second = window[L"Second"].Hwnd();
  // How many neighbours differ along a row (or a column) between two points: a dotted line has one pair in every
  // two or so, a plain line none.
  const auto dots = [](const ox::test::Capture& shown, POINT from, POINT to) {
    const int dx = to.x > from.x ? 1 : 0, dy = to.y > from.y ? 1 : 0;
    int changes = 0;
    for (POINT p = from; p.x < to.x || p.y < to.y; p.x += dx, p.y += dy)
      if (!Near(shown.Pixel(p), shown.Pixel(POINT{p.x + dx, p.y + dy}), 16)) ++changes;
    return changes;
  };
  struct Lines {
    int top = 0, bottom = 0, left = 0, right = 0;  // dotted lines within 8 pixels of each side
    int at = -1;                                   // how far in the top one lies
  };
  const auto linesOf = [&](const ox::test::Capture& shown) {
    const int w = shown.Width(), h = shown.Height();
    const int across = w - 20, down = h - 20;
    Lines lines;
    for (int i = 0; i < 8; ++i) {
      if (dots(shown, POINT{10, i}, POINT{w - 10, i}) >= across / 3) {
        ++lines.top;
        lines.at = i;
      }
      if (dots(shown, POINT{10, h - 1 - i}, POINT{w - 10, h - 1 - i}) >= across / 3) ++lines.bottom;
      if (dots(shown, POINT{i, 10}, POINT{i, h - 10}) >= down / 3) ++lines.left;
      if (dots(shown, POINT{w - 1 - i, 10}, POINT{w - 1 - i, h - 10}) >= down / 3) ++lines.right;
    }
    return lines;
  };
  for (const auto& [focused, unfocused] : {std::pair{first, second}, std::pair{second, first}}) {
    SetFocus(focused);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == focused; }));
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const Lines on = linesOf(ox::test::Capture::Window(focused));
    const Lines off = linesOf(ox::test::Capture::Window(unfocused));
    EXPECT_EQ(on.top, 1) << "one dotted line along the top";
    EXPECT_EQ(on.bottom, 1) << "along the bottom";
    EXPECT_EQ(on.left, 1) << "along the left";
    EXPECT_EQ(on.right, 1) << "along the right";
    EXPECT_GE(on.at, 3) << "inside the face, not on its edge";
    EXPECT_EQ(off.top + off.bottom + off.left + off.right, 0) << "the other button shows no rectangle";
  }
}

// A content picture that is an animation plays its frames in the button, each for its own length, round and round.
TEST_F(ButtonOnAWindow, AnAnimatedContentPicturePlaysItsFramesInTheButton) {
  const COLORREF colours[3] = {RGB(0xE0, 0x20, 0x20), RGB(0x20, 0xA0, 0x20), RGB(0x20, 0x20, 0xE0)};
  const std::wstring path = ox::test::WriteTemporaryFile(
      L"ox_button_frames.gif", ox::host::test::MakeGif(24, 24, {0xE02020, 0x20A020, 0x2020E0}, {10, 10, 10}));
  Control play = Button(L"Play").At(16, 16, 60, 40);
  play.ButtonOwnPart().contentImageName = path;
  OpenWindow& window = Open(Window(L"Frames").Size(120, 80).Add(play));
  const HWND button = window[L"Play"].Hwnd();
  const auto shown = [&](COLORREF colour) {
    const auto capture = ox::test::Capture::Window(button);
    return capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, colour, 24);
  };
  // Every frame comes in turn, and the first comes back after the last.
  for (const COLORREF colour : {colours[0], colours[1], colours[2], colours[0]})
    EXPECT_TRUE(ox::test::PumpUntil([&] { return shown(colour) > 0; })) << std::hex << colour;
  DeleteFileW(path.c_str());
}

// Push buttons beside a splitter are resized at each step of each drag; the leak check counts what they keep.
TEST_F(ButtonOnAWindow, PushButtonsBesideADraggedSplitterFollowItAndKeepNothing) {
  Control left = Button(L"Left").Caption(L"Left").At(0, 0, 195, 120).StretchWidth();
  left.Common().base.minWidth = 60;
  Control right = Button(L"Right").Caption(L"Right").At(201, 0, 199, 120).StretchWidth();
  right.Common().base.minWidth = 60;
  OpenWindow& window =
      Open(Window(L"Buttons").Size(400, 120).Add(left).Add(Splitter(L"Bar").At(195, 0, 6, 120)).Add(right));
  const auto width = [&](const wchar_t* name) { return std::stoi(window[name].Text(Property::kWidth)); };
  for (const int32_t dx : {40, -70, 30, -30, 50}) {
    const int32_t leftBefore = width(L"Left"), rightBefore = width(L"Right");
    const POINT start = window[L"Bar"].Centre();
    mouse.Press(start);
    for (int32_t i = 1; i <= 5; ++i) mouse.MoveTo(POINT{start.x + dx * i / 5, start.y});
    mouse.Release(POINT{start.x + dx, start.y});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return width(L"Left") == leftBefore + dx; })) << dx;
    EXPECT_EQ(width(L"Right"), rightBefore - dx) << dx;
  }
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

TEST_F(ButtonOnAWindow, AClickRunsTheAssociatedProcedureForTheButton) {
  Control go = Button(L"Go").Caption(L"Go").At(16, 16, 100, 28);
  go.ButtonOwnPart().menuMode = 1;  // the associated menu or procedure opens on the click
  go.ButtonOwnPart().procedureName = L"GoNow";
  OpenWindow& window = Open(Window(L"Procedures").Size(240, 90).Add(go));
  ControlHandle button = window[L"Go"];
  void* caller = nullptr;
  host::SetControlProcedure(L"gonow", [&](void* object) { caller = object; });
  int clicks = 0;
  void* clicked = nullptr;
  button.On(Event::kClick, [&] {
    ++clicks;
    clicked = host::CurrentEventObject();
  });

  mouse.Click(button.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return host::ControlProcedureRuns(L"GoNow") == 1; }));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(caller, clicked) << "the procedure runs for the button, as its click code does";
  host::SetControlProcedure(L"GoNow", nullptr);
}

// A split button with a picture shows the state in full in the part under the mouse; the other part takes the
// state faintly, at a fifth over what lies behind the button.
TEST_F(ButtonOnAWindow, ASplitButtonsPartAwayFromTheMouseShowsTheStateFaintly) {
  const COLORREF colours[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(128, 128, 128), RGB(0, 0, 200), RGB(0, 0, 0)};
  const std::wstring path = ox::test::SaveBandsPng(L"ox_split_strip.png", 500, 40, colours);
  ASSERT_FALSE(path.empty());
  Control split = Button(L"Split").SplitArrow(L"").At(16, 16, 100, 40);
  split.ButtonOwnPart().imageName = path;
  split.ButtonOwnPart().imageStates = 5;
  OpenWindow& window = Open(Window(L"Faint").Size(200, 90).Background(Rgb(255, 255, 255)).Add(split));
  const RECT rect = window[L"Split"].ScreenRect();
  const POINT arrow{rect.right - 4, (rect.top + rect.bottom) / 2};
  const POINT face{rect.left + 20, (rect.top + rect.bottom) / 2};
  mouse.MoveTo(arrow);
  COLORREF seen = 0;
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    seen = ox::test::Screen::Pixel(face);
    return Near(seen, RGB(204, 204, 204), kColourTolerance);
  })) << "the face at a fifth of the hover's black: "
      << std::hex << seen;
  mouse.MoveTo(POINT{rect.right + 60, rect.bottom + 30});
  DeleteFileW(path.c_str());
}

// The options of a button's associated menu answer their shortcuts while the button has the focus, as the
// window's own menus do.
TEST_F(ButtonOnAWindow, AnOptionOfTheAssociatedMenuAnswersItsShortcut) {
  constexpr int32_t kCtrlP = 0x20000050;
  MenuItem print = Option(L"OptPrint", L"&Print", 201);
  print.shortcut = kCtrlP;
  Control tools = Button(L"Tools").Caption(L"Tools").At(16, 16, 100, 28);
  tools.ButtonOwnPart().menuMode = 1;
  tools.ButtonOwnPart().menuName = L"MnuTools";
  Window design = Window(L"ToolMenu").Size(240, 80).PopupMenu(L"MnuTools", {print}).Add(tools);
  OpenWindow& window = Open(design);
  SetForegroundWindow(window.Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Tools"].Hwnd(); }));
  int runs = 0;
  ControlHandle(TheHost(), window.Name(), L"OptPrint", design.MenuIdentifier(L"OptPrint")).On(Event::kMenuOption, [&] {
    ++runs;
  });
  keyboard.Chord({VK_CONTROL, 'P'});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return runs == 1; })) << runs;
}

// The text colour written at run time is the colour that the caption is drawn in, in every state, and the one
// read back.
TEST_F(ButtonOnAWindow, ATextColourSetAtRunTimeColoursTheCaption) {
  constexpr COLORREF kRed = RGB(220, 0, 0);
  OpenWindow& window =
      Open(Window(L"Colours")
               .Size(260, 80)
               .Add(Button(L"Coloured").Caption(L"WWWWWW").Font(L"Arial", 18, true).At(16, 16, 200, 40)));
  ControlHandle button = window[L"Coloured"];
  button.Set(Property::kTextColour, int32_t(kRed));
  EXPECT_EQ(button.Text(Property::kTextColour), std::to_wstring(kRed));
  const RECT place = button.ScreenRect();
  mouse.MoveTo(POINT{place.right + 40, place.bottom + 20});
  for (const bool hovered : {false, true}) {
    if (hovered) mouse.MoveTo(POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2});
    int red = 0;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return (red = PixelsOfColour(place, kRed)) > 20; }))
        << red << " red pixels, hovered " << hovered;
  }
  mouse.MoveTo(POINT{place.right + 40, place.bottom + 20});
}

// The end user gives a button a key of its own from its automatic menu: the runtime's shortcut window is handed the
// caption, the current key and the window's buttons with their keys, and the key it answers presses the button.
TEST_F(ButtonOnAWindow, AKeyChosenFromTheAutomaticMenuPressesTheButton) {
  constexpr wchar_t kShortcutWindow[] = L"OmbrixXev_RaccourciBtn";
  constexpr WPARAM kChooseShortcut = 31997;
  struct {
    int32_t answer;
    bool taken;
  } cases[] = {{-1, false}, {'K', true}};
  OpenWindow& window = Open(Window(L"Keys")
                                .Size(260, 90)
                                .Add(Button(L"Send").Caption(L"Send").At(16, 16, 100, 28))
                                .Add(Button(L"Quit").Caption(L"Quit").At(130, 16, 100, 28)));
  int clicks = 0;
  window[L"Send"].On(Event::kClick, [&] { ++clicks; });
  for (auto c : cases) {
    std::vector<std::wstring> asked;
    host::SetVmWindow(kShortcutWindow, [&](const host::VmWindowRun& run) {
      asked = run.arguments;
      host::VmWindowAnswer answer;
      answer.opened = answer.returned = true;
      answer.value = c.answer;
      return answer;
    });
    SendMessageW(window[L"Send"].Hwnd(), WM_COMMAND, kChooseShortcut, 0);
    host::SetVmWindow(kShortcutWindow, {});
    ASSERT_EQ(asked.size(), 3u) << c.answer;
    EXPECT_EQ(asked[0], L"Send");
    EXPECT_EQ(asked[1], L"0") << "cancelled, the button keeps no key";
    EXPECT_EQ(asked[2], L"Send\t65535\t0\r\nQuit\t65535\t0");

    SetForegroundWindow(window.Hwnd());
    ox::test::PumpPending();
    keyboard.Press(WORD(c.answer == -1 ? 'K' : c.answer));
    ox::test::PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(clicks, c.taken ? 1 : 0) << c.answer;
  }
}

// A caption in rich text: its coloured word in its colour, its markup never shown.
const std::wstring kRichCaption = L"{\\rtf1{\\colortbl;\\red0\\green160\\blue0;}\\cf1\\b\\fs32 GREEN}";

// A looper of three rows, each with a round-framed button with no window of its own over a picture of one colour;
// answers the looper's window.
class ButtonInALoopersRows : public AuthoredWindowTest {
 protected:
  static constexpr int kLine96 = 60, kLeft96 = 70, kTop96 = 10, kSide96 = 40, kRows = 3;
  void TearDown() override {
    if (!path.empty()) DeleteFileW(path.c_str());
    AuthoredWindowTest::TearDown();
  }
  HWND OpenRows() {
    path = ox::test::SaveBandsPng(L"ox_row_round.png", 40, 40, RGB(200, 0, 0));
    if (path.empty()) return nullptr;
    Control round = Button(L"Round").Caption(L"").At(kLeft96, kTop96, kSide96, kSide96);
    round.ButtonOwnPart().imageName = path;
    // Its own frames, not the system's look, which the looper would let it take.
    round.ButtonStyle().option = 0;
    for (auto& state : round.ButtonStyle().states) {
      state.frame.kind = static_cast<int32_t>(FrameKind::kCircle);
      state.frame.background = Rgb(255, 255, 255);
      state.frame.line = Rgb(0, 0, 200);
      state.frame.width = 4;
    }
    Control rows = Looper(L"Rows").At(10, 10, 200, kLine96 * kRows + 20);
    auto& part = rows.Own<LooperPart>();
    part.LineHeight(kLine96).Add(Label(L"Name").At(4, 4, 50, 20)).Add(std::move(round));
    part.tableStyle.layout[0] = 0;  // no line between the rows: they follow each other a line height apart
    OpenWindow& window = Open(Window(L"RoundRows").Size(240, kLine96 * kRows + 60).Add(std::move(rows)));
    ControlHandle looper = window[L"Rows"];
    auto* root = static_cast<IObjetRacine*>(looper.Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    auto* face = raw ? static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
    if (!face) return nullptr;
    for (const wchar_t* name : {L"one", L"two", L"three"}) face->nAjouteLigne(name);
    face->nLibere();
    ox::test::PumpFor(std::chrono::milliseconds(150));
    const HWND hWnd = looper.Hwnd();
    if (!hWnd) return nullptr;
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateWindow(hWnd);
    return hWnd;
  }
  std::wstring path;
};

// The first rich text loads the rich-edit library, once for the process.
class WarmUp : public ButtonInALoopersRows {};
TEST_F(WarmUp, DrawsARichCaptionOnce) {
  OpenWindow& window =
      Open(Window(L"Warm").Size(240, 60).Add(Button(L"Rich").Caption(kRichCaption).At(10, 10, 200, 40)));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  window.Close();
}

// The first looper's row images, kept for the process.
TEST_F(WarmUp, AFirstLooperWithAButtonInItsRows) { ASSERT_NE(OpenRows(), nullptr); }

// A button with no window of its own, painted into its looper's rows at each row's place, keeps a round frame's
// ring and the picture it cuts at the button's place in the row: neither lands at the looper's origin, nor at the
// place the button has in its template.
TEST_F(ButtonInALoopersRows, ARoundFramedButtonDrawsItsRingAtItsPlaceInEachRow) {
  const HWND hWnd = OpenRows();
  ASSERT_NE(hWnd, nullptr);
  const auto shown = ox::test::Capture::Window(hWnd);
  const int left = ox::test::Px(kLeft96), side = ox::test::Px(kSide96), depth = side / 8;
  std::vector<RECT> places;
  for (int row = 0; row < kRows; ++row) {
    const int top = ox::test::Px(kLine96 * row + kTop96);
    places.push_back(RECT{left, top, left + side, top + side});
  }
  for (int row = 0; row < kRows; ++row) {
    const RECT& place = places[static_cast<size_t>(row)];
    int ring = 0, picture = 0;
    for (int i = 0; i < side; ++i) {
      const COLORREF pixel = shown.Pixel(POINT{place.left + i, place.top + i});
      if (Near(pixel, RGB(0, 0, 200), kColourTolerance)) ++ring;
      if (Near(pixel, RGB(200, 0, 0), kColourTolerance)) ++picture;
    }
    EXPECT_GE(ring, 4) << "row " << row << ": the ring crosses the button's diagonal twice";
    EXPECT_GE(picture, side / 2) << "row " << row << ": the picture shows inside the ring";
    int outside = 0;
    for (int i = 0; i < depth; ++i)
      for (int j = 0; i + j < depth; ++j)
        for (const POINT p :
             {POINT{place.left + i, place.top + j}, POINT{place.right - 1 - i, place.top + j},
              POINT{place.left + i, place.bottom - 1 - j}, POINT{place.right - 1 - i, place.bottom - 1 - j}})
          if (Near(shown.Pixel(p), RGB(200, 0, 0), kColourTolerance)) ++outside;
    EXPECT_EQ(outside, 0) << "row " << row << ": the picture shows in the button's corners, outside the ring";
  }
  // Nothing of the ring or the picture lies outside the buttons' places.
  int stray = 0;
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) {
      const POINT p{x, y};
      bool inside = false;
      for (const RECT& place : places) inside = inside || PtInRect(&place, p);
      const COLORREF pixel = shown.Pixel(p);
      if (!inside && (Near(pixel, RGB(200, 0, 0), kColourTolerance) || Near(pixel, RGB(0, 0, 200), kColourTolerance)))
        ++stray;
    }
  EXPECT_EQ(stray, 0) << "the ring or the picture drawn away from the buttons";
  ox::test::SaveWindowSheet(hWnd, L"button-round-in-looper-rows");
}

class ButtonRichCaption : public AuthoredWindowTest {};

// A caption in rich text is drawn as rich text: its coloured word shows in its colour, whether the caption came
// with the button's description or was set at run time.
TEST_F(ButtonRichCaption, DrawsInItsOwnColours) {
  constexpr COLORREF kGreen = RGB(0, 160, 0);
  OpenWindow& window = Open(Window(L"Rich")
                                .Size(300, 110)
                                .Add(Button(L"Described").Caption(kRichCaption).At(16, 10, 200, 40))
                                .Add(Button(L"Later").Caption(L"Plain").At(16, 60, 200, 40)));
  window[L"Later"].Set(Property::kCaption, kRichCaption);
  for (const wchar_t* name : {L"Described", L"Later"}) {
    const RECT place = window[name].ScreenRect();
    int green = 0;
    EXPECT_TRUE(ox::test::PumpUntil([&] { return (green = PixelsOfColour(place, kGreen)) > 10; }))
        << name << ": " << green << " green pixels";
  }
}

// A centred rich caption stands in the middle of its face, as a plain one does: its text rectangle is its measure.
TEST_F(ButtonRichCaption, ACentredOneStandsInTheMiddle) {
  constexpr COLORREF kGreen = RGB(0, 160, 0);
  OpenWindow& window =
      Open(Window(L"Rich").Size(300, 70).Add(Button(L"Centred").Caption(kRichCaption).At(16, 10, 240, 40)));
  const RECT place = window[L"Centred"].ScreenRect();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return PixelsOfColour(place, kGreen) > 10; }));
  const ox::test::Capture look = ox::test::Capture::Screen(place);
  int left = look.Width(), right = -1;
  for (int x = 0; x < look.Width(); ++x)
    for (int y = 0; y < look.Height(); ++y)
      if (Near(look.Pixel(POINT{x, y}), kGreen, 30)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(right, left);
  EXPECT_GT(left, 40) << "not at the left of the face";
  EXPECT_LE(std::abs(left - (look.Width() - 1 - right)), 12) << left << " to " << right;
}

}  // namespace
}  // namespace ox::authoring
