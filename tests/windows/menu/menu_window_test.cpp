// Menu bars of windows that the library opens by name, through the real DLLs: the record becomes the native bar,
// states show at once, and choosing an option with the keyboard runs its code.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr uint16_t kOpen = 101;
constexpr uint16_t kSave = 102;
constexpr uint16_t kAbout = 201;
constexpr int32_t kGreyed = 4;
constexpr int32_t kMenuChecked = 133;

Window Design() {
  MenuItem save = Option(L"OptSave", L"&Save", kSave);
  save.state = kGreyed;
  return Window(L"Menus").Size(320, 120).Menu(
      {SubMenu(L"MnuFile", L"&File", {Option(L"OptOpen", L"&Open", kOpen), Separator(), save}),
       SubMenu(L"MnuHelp", L"&Help", {Option(L"OptAbout", L"&About", kAbout)})});
}

// Keys pressed from inside the system's menu loop once its drop-down shows (the loop dispatches thread timers),
// and left in the queue for that loop: the input helpers would pump them away.
struct InTheMenuLoop {
  static inline std::vector<WORD> keys;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!FindWindowW(L"#32768", nullptr)) return;
    KillTimer(nullptr, timer);
    std::vector<INPUT> inputs;
    for (WORD key : keys)
      for (bool down : {true, false}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        inputs.push_back(input);
      }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  }
  static void Press(std::vector<WORD> pressed) {
    keys = std::move(pressed);
    SetTimer(nullptr, 0, 50, &Tick);
  }
};

class MenuOnAWindow : public AuthoredWindowTest {
 protected:
  static void SetUpTestSuite() {
    AuthoredWindowTest::SetUpTestSuite();
    // The system makes the drawing objects of menu bars once per process, with the first bar it draws.
    OpenWindow warm =
        TheHost().Open(Window(L"Warm").Size(100, 50).Menu({SubMenu(L"W", L"&W", {Option(L"X", L"&X", 1)})}));
    ox::test::PumpUntil([&] { return IsWindowVisible(warm.Hwnd()) != 0; });
    SetForegroundWindow(warm.Hwnd());
    ox::test::PumpPending();
    // And those of its drop-downs.
    InTheMenuLoop::Press({VK_ESCAPE, VK_ESCAPE});
    ox::test::Keyboard().Chord({VK_MENU, 'W'});
    ox::test::PumpUntil([] { return FindWindowW(L"#32768", nullptr) == nullptr; });
    ox::test::PumpPending();
    warm.Close();
    ox::test::PumpUntil([&] { return !warm.IsOpen(); });
  }

 protected:
  // A menu option of the window, found by name like a control.
  ControlHandle OptionOf(OpenWindow& window, const Window& design, const wchar_t* name) {
    return ControlHandle(TheHost(), window.Name(), name, design.MenuIdentifier(name));
  }
  ox::test::Keyboard keyboard;
};

TEST_F(MenuOnAWindow, TheRecordBecomesTheNativeBarAndStatesShowAtOnce) {
  const Window design = Design();
  OpenWindow& window = Open(design);
  const HMENU bar = GetMenu(window.Hwnd());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(GetMenuItemCount(bar), 2);
  const HMENU file = GetSubMenu(bar, 0);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(GetMenuItemID(file, 0), kOpen);
  EXPECT_TRUE(GetMenuState(file, kSave, MF_BYCOMMAND) & MF_GRAYED);

  OptionOf(window, design, L"OptSave").Set(Property::kState, 0);
  EXPECT_FALSE(GetMenuState(file, kSave, MF_BYCOMMAND) & MF_GRAYED);
  OptionOf(window, design, L"OptOpen").Set(static_cast<Property>(kMenuChecked), 1);
  EXPECT_TRUE(GetMenuState(file, kOpen, MF_BYCOMMAND) & MF_CHECKED);
  OptionOf(window, design, L"OptOpen").Set(Property::kVisible, 0);
  EXPECT_EQ(GetMenuItemCount(file), 2);
  EXPECT_EQ(GetMenuState(file, kOpen, MF_BYCOMMAND), UINT(-1));
  OptionOf(window, design, L"OptOpen").Set(Property::kVisible, 1);
  EXPECT_EQ(GetMenuItemID(file, 0), kOpen);
}

TEST_F(MenuOnAWindow, ChoosingAnOptionWithTheKeyboardRunsItsCode) {
  const Window design = Design();
  OpenWindow& window = Open(design);
  int opened = 0, abouts = 0;
  OptionOf(window, design, L"OptOpen").On(Event::kMenuOption, [&] { ++opened; });
  OptionOf(window, design, L"OptAbout").On(Event::kMenuOption, [&] { ++abouts; });
  SetForegroundWindow(window.Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetForegroundWindow() == window.Hwnd(); }));

  InTheMenuLoop::Press({'O'});
  keyboard.Chord({VK_MENU, 'F'});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return opened == 1; }));
  EXPECT_EQ(abouts, 0);

  // A greyed option runs nothing.
  OptionOf(window, design, L"OptAbout").Set(Property::kState, kGreyed);
  InTheMenuLoop::Press({VK_RETURN, VK_ESCAPE, VK_ESCAPE});
  keyboard.Chord({VK_MENU, 'H'});
  ox::test::PumpUntil([] { return FindWindowW(L"#32768", nullptr) == nullptr; });
  ox::test::PumpPending();
  EXPECT_EQ(abouts, 0);
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace ox::authoring
