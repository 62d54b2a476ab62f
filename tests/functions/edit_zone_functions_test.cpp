// The functions that mark a range of an edit's text as a zone of the program, through the real DLLs with the real
// mouse: the hand over the range, the zone moving with typing before it, and the errors of a wrong start or a
// control without an edit part.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "host/authoring/running_code_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;

constexpr int32_t kAddZone = 425, kAddZoneToo = 576;
constexpr uint32_t kNoEditPart = 10445, kNumberNotValid = 10015;
const Argument kProcedure = Argument::Integer(1, arg::kProcedure);

class EditZoneFunctions : public RunningCodeTest {
 protected:
  ControlHandle OpenNote() {
    Control note = Edit(L"Note").At(8, 8, 300, 60);
    note.Own<EditPart>().Multiline();
    OpenWindow& window =
        Open(Window(L"Zones").Size(340, 120).At(100, 100).Add(std::move(note)).Add(Button(L"OK").At(8, 76, 60, 24)));
    ControlHandle edit = window[L"Note"];
    hWnd_ = edit.Hwnd();
    edit.Set(Property::kValue, std::wstring(L"pay the order now"));
    return edit;
  }
  Argument Reference(HWND hwnd) { return Argument::Object(ReferenceOf(Face(hwnd)), 0x1039); }
  bool HandOver(int index) {
    const LRESULT position = SendMessageW(hWnd_, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
    POINT point{static_cast<int16_t>(LOWORD(position)) + 2, static_cast<int16_t>(HIWORD(position)) + 6};
    ClientToScreen(hWnd_, &point);
    mouse.MoveTo(point);
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    const auto cursor = [] {
      CURSORINFO info{};
      info.cbSize = sizeof info;
      GetCursorInfo(&info);
      return info.hCursor;
    };
    ox::test::PumpUntil([&] { return cursor() == hand; }, std::chrono::milliseconds(400));
    return cursor() == hand;
  }

  HWND hWnd_ = nullptr;
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

TEST_F(EditZoneFunctions, AZoneOverARangeShowsTheHandAndMovesWithTypingBeforeIt) {
  ControlHandle edit = OpenNote();
  // "the order" is characters 5 to 13, counted from 1 by the language.
  const auto added =
      functions->Call(kAddZone, {Reference(hWnd_), Argument::Integer(5), Argument::Integer(14), kProcedure});
  EXPECT_FALSE(added.Failed());
  EXPECT_TRUE(HandOver(6));
  EXPECT_TRUE(HandOver(12));
  EXPECT_FALSE(HandOver(15));
  EXPECT_FALSE(HandOver(1));
  // Typed before it, the zone follows its text.
  mouse.Click(edit.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd_; }));
  keyboard.Press(VK_HOME);
  keyboard.Type(L"so ");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetWindowTextLengthW(hWnd_) == 20; }));
  EXPECT_FALSE(HandOver(6));
  EXPECT_TRUE(HandOver(9));
  EXPECT_TRUE(HandOver(15));
  // A change inside its text removes it.
  keyboard.Press(VK_END);
  for (int i = 0; i < 6; ++i) keyboard.Press(VK_LEFT);
  keyboard.Press(VK_BACK);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetWindowTextLengthW(hWnd_) == 19; }));
  EXPECT_FALSE(HandOver(9));
}

TEST_F(EditZoneFunctions, AStartBelowOneAndAControlWithoutAnEditPartAreErrors) {
  OpenNote();
  const auto zero =
      functions->Call(kAddZoneToo, {Reference(hWnd_), Argument::Integer(0), Argument::Integer(3), kProcedure});
  EXPECT_TRUE(zero.Failed());
  EXPECT_EQ(zero.error.number, kNumberNotValid);
  const HWND button = FindWindowExW(GetParent(hWnd_), nullptr, L"Button", nullptr);
  ASSERT_NE(button, nullptr);
  const auto refused =
      functions->Call(kAddZone, {Reference(button), Argument::Integer(1), Argument::Integer(3), kProcedure});
  EXPECT_TRUE(refused.Failed());
  EXPECT_EQ(refused.error.number, kNoEditPart);
  EXPECT_FALSE(HandOver(1));
}

}  // namespace
}  // namespace ox::authoring
