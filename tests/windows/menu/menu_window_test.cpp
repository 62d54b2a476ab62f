// Menu bars of windows that the library opens by name, through the real DLLs: the record becomes the native bar or the
// library's drawn bar, which wraps in a narrow window; states show at once, and choosing an option runs its code.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "client_top.h"
#include "controls/containers.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr uint16_t kOpen = 101;
constexpr uint16_t kSave = 102;
constexpr uint16_t kAbout = 201;
constexpr int32_t kGreyed = 4;

Window Design() {
  MenuItem save = Option(L"OptSave", L"&Save", kSave);
  save.state = kGreyed;
  return Window(L"Menus").Size(320, 120).Menu(
      {SubMenu(L"MnuFile", L"&File", {Option(L"OptOpen", L"&Open", kOpen), Separator(), save}),
       SubMenu(L"MnuHelp", L"&Help", {Option(L"OptAbout", L"&About", kAbout)})});
}

// Real key strokes, queued without pumping.
void SendKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys)
    for (bool down : {true, false}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = key;
      input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
      const bool extended = key == VK_UP || key == VK_DOWN;
      input.ki.dwFlags = (down ? 0 : KEYEVENTF_KEYUP) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
      inputs.push_back(input);
    }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Keys pressed from inside the system's menu loop once its drop-down shows (the loop dispatches thread timers),
// and left in the queue for that loop: the input helpers would pump them away.
struct InTheMenuLoop {
  static inline std::vector<WORD> keys;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    if (!FindWindowW(L"#32768", nullptr)) return;
    KillTimer(nullptr, timer);
    SendKeys(keys);
  }
  static void Press(std::vector<WORD> pressed) {
    keys = std::move(pressed);
    SetTimer(nullptr, 0, 50, &Tick);
  }
};

// Keys pressed once the library's own drop-down of a drawn bar shows (a topmost tool window of its class), from
// inside its loop, which dispatches thread timers; when none shows within five seconds, Escape is pressed so that a
// loop that did start late still ends.
struct InTheDrawnMenu {
  static inline std::vector<WORD> keys;
  static inline int ticks = 0;
  static bool Shown() {
    bool shown = false;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) WINAPI -> BOOL {
          wchar_t name[32] = {};
          GetClassNameW(window, name, 32);
          const LONG_PTR styles = GetWindowLongPtrW(window, GWL_EXSTYLE);
          if (IsWindowVisible(window) && wcscmp(name, L"OmbrixObject") == 0 && (styles & WS_EX_TOOLWINDOW) &&
              (styles & WS_EX_TOPMOST) && !(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD)) {
            RECT rect{};
            GetWindowRect(window, &rect);
            // The bar's overlay is one line high; its drop-down is taller.
            if (rect.bottom - rect.top > 2 * GetSystemMetrics(SM_CYMENU)) *reinterpret_cast<bool*>(found) = true;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    if (++ticks > 100) {
      KillTimer(nullptr, timer);
      keys = {VK_ESCAPE, VK_ESCAPE};
    } else if (!Shown()) {
      return;
    }
    KillTimer(nullptr, timer);
    SendKeys(keys);
  }
  static void Press(std::vector<WORD> pressed) {
    keys = std::move(pressed);
    ticks = 0;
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
    // And the library's own drop-down of a drawn bar, with its shadow.
    OpenWindow drawn =
        TheHost().Open(Window(L"WarmDrawn").Size(100, 80).Menu({SubMenu(L"W", L"&W", {Option(L"X", L"&X", 1)})}, true));
    ox::test::PumpUntil([&] { return IsWindowVisible(drawn.Hwnd()) != 0; });
    SetForegroundWindow(drawn.Hwnd());
    ox::test::PumpPending();
    InTheDrawnMenu::Press({VK_ESCAPE, VK_ESCAPE});
    ox::test::Keyboard().Press(VK_MENU);
    ox::test::PumpPending();
    drawn.Close();
    ox::test::PumpUntil([&] { return !drawn.IsOpen(); });
  }

 protected:
  // A menu option of the window, found by name like a control.
  ControlHandle OptionOf(OpenWindow& window, const Window& design, const wchar_t* name) {
    return ControlHandle(TheHost(), window.Name(), name, design.MenuIdentifier(name));
  }
  ox::test::Keyboard keyboard;
  ox::test::Mouse mouse;
};

// Six plain options, more than a window 120 pixels wide holds on one line.
std::vector<MenuItem> BarOptions() {
  std::vector<MenuItem> items;
  uint16_t command = 301;
  for (const wchar_t* text : {L"&File", L"&Edit", L"&View", L"&Insert", L"F&ormat", L"&Tools"})
    items.push_back(Option(std::wstring(L"Opt") + (text + 1), text, command++));
  return items;
}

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
  OptionOf(window, design, L"OptOpen").Set(Property::kMenuChecked, 1);
  EXPECT_TRUE(GetMenuState(file, kOpen, MF_BYCOMMAND) & MF_CHECKED);
  OptionOf(window, design, L"OptOpen").Set(Property::kVisible, 0);
  EXPECT_EQ(GetMenuItemCount(file), 2);
  EXPECT_EQ(GetMenuState(file, kOpen, MF_BYCOMMAND), UINT(-1));
  OptionOf(window, design, L"OptOpen").Set(Property::kVisible, 1);
  EXPECT_EQ(GetMenuItemID(file, 0), kOpen);
}

// A main-menu option named "OmbrixHelp" becomes the runtime's help menu, which the window borrows from the internal
// window "FI_MenuHOmbrixHelp"; without that window the option stays as designed, and the window stops asking.
TEST_F(MenuOnAWindow, TheOmbrixHelpOptionTakesTheOptionsOfTheRuntimesHelpMenu) {
  const auto helpBar = [](uint16_t highest) {
    return Window(L"HelpMenus")
        .Size(320, 120)
        .Menu({SubMenu(L"MnuFile", L"&File", {Option(L"OptOpen", L"&Open", highest)}),
               Option(L"OmbrixHelp", L"&Help", 2)});
  };
  const auto requestsForHelp = [] {
    int count = 0;
    for (const host::DescriptionRequest& request : host::DescriptionRequests())
      if (request.name == L"FI_MenuHOmbrixHelp") ++count;
    return count;
  };
  {
    SCOPED_TRACE("without the runtime's window");
    host::ClearDescriptionRequests();
    OpenWindow& window = Open(helpBar(kOpen));
    const HMENU bar = GetMenu(window.Hwnd());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr);
    EXPECT_GE(requestsForHelp(), 1);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  Window help = InternalWindowOf(L"FI_MenuHOmbrixHelp", 100, 40, {});
  help.PopupMenu(L"MENU_OmbrixHelp", {Option(L"HlpIndex", L"&Index", 1), Option(L"HlpAbout", L"&About the help", 2)});
  TheHost().Register(help);
  OpenWindow& window = Open(helpBar(kOpen));
  const HMENU bar = GetMenu(window.Hwnd());
  ASSERT_NE(bar, nullptr);
  const HMENU sub = GetSubMenu(bar, 1);
  ASSERT_NE(sub, nullptr) << "the option became a sub-menu";
  ASSERT_EQ(GetMenuItemCount(sub), 2);
  // The borrowed options are numbered above the window's own.
  for (int i = 0; i < 2; ++i) EXPECT_GT(GetMenuItemID(sub, i), UINT(kOpen)) << i;
  host::UnregisterDescription(L"FI_MenuHOmbrixHelp");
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

TEST_F(MenuOnAWindow, TheDrawnBarWrapsInANarrowWindowShowsStatesAtOnceAndAClickRunsItsCode) {
  OpenWindow& plain = Open(Window(L"NoBar").Size(120, 100).At(40, 40));
  const int32_t withoutBar = ox::test::ClientTop(plain.Hwnd());
  OpenWindow& wide = Open(Window(L"WideBar").Size(600, 100).At(40, 240).Menu(BarOptions(), true));
  EXPECT_EQ(GetMenu(wide.Hwnd()), nullptr) << "the library draws the bar: the system has none";
  // The bar is its lines and a one-pixel edge below them; a wide window holds it on one line.
  const int32_t line = ox::test::ClientTop(wide.Hwnd()) - withoutBar - 1;
  ASSERT_GE(line, GetSystemMetrics(SM_CYMENU));
  ASSERT_LT(line, 2 * GetSystemMetrics(SM_CYMENU));

  const Window design = Window(L"NarrowBar").Size(120, 100).At(700, 40).Menu(BarOptions(), true);
  OpenWindow& narrow = Open(design);
  const HWND hwnd = narrow.Hwnd();
  SetForegroundWindow(hwnd);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetForegroundWindow() == hwnd; }));
  ox::test::PumpPending();
  const int32_t bar = ox::test::ClientTop(hwnd) - withoutBar;
  const int32_t lines = (bar - 1) / line;
  EXPECT_EQ(lines * line + 1, bar);
  EXPECT_GE(lines, 3) << "the options wrap onto more lines";
  POINT client{0, 0};
  ClientToScreen(hwnd, &client);
  RECT clientRect{};
  GetClientRect(hwnd, &clientRect);
  const int32_t barTop = client.y - bar;
  // Each line of the bar shows the text of its options.
  const COLORREF ink = GetSysColor(COLOR_MENUTEXT);
  const auto band = [&](int32_t n, int32_t width) {
    return ox::test::Capture::Screen(RECT{client.x, barTop + n * line, client.x + width, barTop + (n + 1) * line});
  };
  for (int32_t n = 0; n < lines; ++n) {
    const ox::test::Capture shot = band(n, clientRect.right);
    EXPECT_GT(shot.Count(RECT{0, 0, shot.Width(), shot.Height()}, ink, 60), 5) << "line " << n;
  }
  RECT frame{};
  GetWindowRect(hwnd, &frame);
  EXPECT_TRUE(ox::test::SaveScreenSheet(frame, L"drawn_menu_bar"));

  // The first option greyed shows grey at once, and hidden it gives its place to the next one.
  constexpr int32_t kFirstWidth = 30;
  const ox::test::Capture before = band(0, kFirstWidth);
  const RECT all{0, 0, before.Width(), before.Height()};
  ASSERT_GT(before.Count(all, ink, 30), 5);
  OptionOf(narrow, design, L"OptFile").Set(Property::kState, kGreyed);
  ox::test::PumpPending();
  const ox::test::Capture greyed = band(0, kFirstWidth);
  EXPECT_LT(greyed.Count(all, ink, 30), before.Count(all, ink, 30) / 2);
  EXPECT_GT(greyed.Count(all, GetSysColor(COLOR_GRAYTEXT), 30), 5);
  OptionOf(narrow, design, L"OptFile").Set(Property::kVisible, 0);
  ox::test::PumpPending();
  EXPECT_FALSE(band(0, kFirstWidth).SameAs(all, before, POINT{0, 0}, 30)) << "the next option took its place";
  OptionOf(narrow, design, L"OptFile").Set(Property::kVisible, 1);
  OptionOf(narrow, design, L"OptFile").Set(Property::kState, 0);
  ox::test::PumpPending();
  EXPECT_TRUE(band(0, kFirstWidth).SameAs(all, before, POINT{0, 0}, 30));

  // A click on an option of the drawn bar runs that option's code, and only that one's.
  int files = 0, edits = 0;
  OptionOf(narrow, design, L"OptFile").On(Event::kMenuOption, [&] { ++files; });
  OptionOf(narrow, design, L"OptEdit").On(Event::kMenuOption, [&] { ++edits; });
  mouse.Click(POINT{client.x + 12, barTop + line / 2});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return files == 1; }));
  EXPECT_EQ(edits, 0);
}

// The Alt key opens the drawn bar's first drop-down from the keyboard, with its first option highlighted; the
// arrow keys move in it and Enter runs the highlighted option's code.
TEST_F(MenuOnAWindow, AltOpensTheDrawnBarsFirstDropDownAndEnterRunsTheHighlightedOption) {
  const Window design = Window(L"AltBar").Size(320, 140).At(60, 60).Menu(
      {SubMenu(L"MnuFile", L"&File", {Option(L"OptOpen", L"&Open", kOpen), Option(L"OptSave", L"&Save", kSave)}),
       SubMenu(L"MnuHelp", L"&Help", {Option(L"OptAbout", L"&About", kAbout)})},
      true);
  OpenWindow& window = Open(design);
  ASSERT_EQ(GetMenu(window.Hwnd()), nullptr) << "the library draws the bar";
  int opened = 0, saved = 0;
  OptionOf(window, design, L"OptOpen").On(Event::kMenuOption, [&] { ++opened; });
  OptionOf(window, design, L"OptSave").On(Event::kMenuOption, [&] { ++saved; });
  SetForegroundWindow(window.Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetForegroundWindow() == window.Hwnd(); }));
  ox::test::PumpPending();

  InTheDrawnMenu::Press({VK_DOWN, VK_RETURN});
  keyboard.Press(VK_MENU);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return saved == 1; }));
  EXPECT_EQ(opened, 0);

  InTheDrawnMenu::Press({VK_RETURN});
  keyboard.Press(VK_MENU);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return opened == 1; }));
  EXPECT_EQ(saved, 1);
}

}  // namespace
}  // namespace ox::authoring
