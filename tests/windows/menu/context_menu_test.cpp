// A control's context menu through the real DLLs: its automatic options merged with a popup menu of its window that
// has a picture and a sub-menu, shown by a right click or from the keyboard, its options run by a click or by keys;
// and the same menu built and listed without showing it.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "controls/options.h"
#include "host/authoring/running_code_fixture.h"
#include "menu_font_rows.h"
#include "support/bmp_file.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::MenuOnScreen;

// The check box's automatic options, and the popup menu's.
constexpr UINT kCheckAll = 32112;
constexpr UINT kUncheckAll = 32113;
constexpr uint16_t kHello = 401;
constexpr uint16_t kDeep = 402;
constexpr UINT kSubMenuItem = UINT(-1);
constexpr int32_t kDescribeContextMenu = 681;
// The menu window of the system.
constexpr wchar_t kMenuClass[] = L"#32768";

// Keys pressed once a menu shows, from inside its loop (which dispatches thread timers), after the screen was kept
// as a sheet; when none shows within five seconds, Escape ends a loop that started late.
struct InTheMenu {
  static inline std::vector<WORD> keys;
  static inline const wchar_t* sheet = nullptr;
  static inline int ticks = 0;
  static inline RECT shown{};
  static inline std::optional<ox::test::Capture> seen;
  static void Press(std::vector<WORD> pressed, const wchar_t* name = nullptr) {
    keys = std::move(pressed);
    sheet = name;
    ticks = 0;
    shown = RECT{};
    seen.reset();
    SetTimer(nullptr, 0, 50, &Tick);
  }
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND menu = FindWindowW(kMenuClass, nullptr);
    if (!menu || !IsWindowVisible(menu)) {
      if (++ticks <= 100) return;
      keys = {VK_ESCAPE, VK_ESCAPE};
    } else {
      GetWindowRect(menu, &shown);
      ox::test::PumpPending();
      seen = ox::test::Capture::Screen(shown);
      if (sheet) {
        RECT around = shown;
        InflateRect(&around, 120, 40);
        ox::test::SaveScreenSheet(around, sheet);
      }
    }
    KillTimer(nullptr, timer);
    ox::test::QueueKeys(keys);
  }
};

class ContextMenu : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    // A picture of 16 by 16 pixels: a blue square on white.
    picture_ = ox::test::WriteTemporaryFile(L"menu_picture.bmp", ox::test::BmpFile(16, 16, [](int x, int y) {
                                              return x >= 3 && x < 13 && y >= 3 && y < 13 ? RGB(0, 0, 255)
                                                                                          : RGB(255, 255, 255);
                                            }));
    ASSERT_FALSE(picture_.empty());
    TheHost().Library().UseHostTexts({{8187, L"Check all"}, {8188, L"Uncheck all"}});
  }
  void TearDown() override {
    RunningCodeTest::TearDown();
    TheHost().Library().StopHostTexts();
    DeleteFileW(picture_.c_str());
  }
  // A check box of two options, whose automatic menu checks or unchecks them all, on a window with a popup menu
  // of an option with a picture and a sub-menu.
  Window Design() const {
    MenuItem hello = Option(L"OptHello", L"&Hello", kHello);
    hello.image = picture_;
    Control flags = CheckBox(L"Flags").At(20, 20, 200, 50);
    flags.Own<OptionsPart>().Options({L"Red", L"Green"});
    Window design(L"ContextMenus");
    design.Size(320, 160).At(200, 160).Add(std::move(flags));
    design.PopupMenu(L"MnuCtx", {hello, SubMenu(L"MnuMore", L"&More", {Option(L"OptDeep", L"&Deep", kDeep)})});
    return design;
  }
  // The listing of the menu that the control would show, through the language's function.
  std::wstring Listing(OpenWindow& window, const wchar_t* control) {
    const HWND hwnd = window[control].Hwnd();
    RunIn(hwnd);
    const host::CallResult result = functions->Call(
        kDescribeContextMenu, {host::Argument::Object(ReferenceOf(Face(hwnd)), arg::kControlReference)});
    host::SetRunningObject(nullptr);
    EXPECT_FALSE(result.Failed());
    return result.text;
  }
  void Foreground(OpenWindow& window) {
    SetForegroundWindow(window.Hwnd());
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetForegroundWindow() == window.Hwnd(); }));
    ox::test::PumpPending();
  }
  ControlHandle OptionOf(OpenWindow& window, const Window& design, const wchar_t* name) {
    return ControlHandle(TheHost(), window.Name(), name, design.MenuIdentifier(name));
  }

  std::wstring picture_;
};

// The system makes the drawing objects of its pop-up menus once per process, with the first one it shows and the
// first option clicked in one; the leak check does not count what this first menu makes it keep.
class WarmUp : public ContextMenu {};

TEST_F(WarmUp, AFirstContextMenuShows) {
  OpenWindow& window = Open(Design());
  window[L"Flags"].Set(Property::kPopupMenu, L"+MnuCtx");
  Foreground(window);
  MenuOnScreen::Choose(kUncheckAll);
  ox::test::Mouse().Click(window[L"Flags"].Centre(), ox::test::MouseButton::Right);
  EXPECT_TRUE(MenuOnScreen::WaitSeenAndClosed());
}

TEST_F(ContextMenu, TheMenuIsBuiltAndListedWithoutShowingIt) {
  OpenWindow& window = Open(Design());
  struct Case {
    const wchar_t* name;
    const wchar_t* listing;
  };
  for (
      const Case& c : {
          // The automatic options, a separator, then the popup menu's; its sub-menu lists its options below it.
          Case{
              L"+MnuCtx",
              L"1\t32112\tCheck all\r\n2\t32113\tUncheck all\r\n3\t0\t----------\r\n4\t401\t&Hello\r\n5.1\t402\t&Deep"},
          // The popup menu's options first.
          Case{
              L"MnuCtx+",
              L"1\t401\t&Hello\r\n2.1\t402\t&Deep\r\n3\t0\t----------\r\n4\t32112\tCheck all\r\n5\t32113\tUncheck all"},
          // The popup menu alone, the automatic menu alone, and no menu.
          Case{L"MnuCtx", L"1\t401\t&Hello\r\n2.1\t402\t&Deep"},
          Case{L"", L"1\t32112\tCheck all\r\n2\t32113\tUncheck all"},
          Case{L"<NO XEV MENU>", L""},
      }) {
    SCOPED_TRACE(c.name);
    window[L"Flags"].Set(Property::kPopupMenu, c.name);
    EXPECT_EQ(window[L"Flags"].Text(Property::kPopupMenu), c.name);
    EXPECT_EQ(Listing(window, L"Flags"), c.listing);
  }
  EXPECT_EQ(FindWindowW(kMenuClass, nullptr), nullptr) << "nothing was shown";
}

TEST_F(ContextMenu, ARightClickShowsTheMergedMenuAndAClickRunsAnOption) {
  const Window design = Design();
  OpenWindow& window = Open(design);
  int hellos = 0;
  OptionOf(window, design, L"OptHello").On(Event::kMenuOption, [&] { ++hellos; });
  window[L"Flags"].Set(Property::kPopupMenu, L"+MnuCtx");
  Foreground(window);

  MenuOnScreen::Choose(kHello);
  ox::test::Mouse().Click(window[L"Flags"].Centre(), ox::test::MouseButton::Right);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  std::vector<UINT> ids;
  for (const MenuOnScreen::Item& item : MenuOnScreen::Items()) ids.push_back(item.id);
  EXPECT_EQ(ids, (std::vector<UINT>{kCheckAll, kUncheckAll, 0, kHello, kSubMenuItem}));
  EXPECT_TRUE(MenuOnScreen::Items()[2].separator);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return hellos == 1; }));

  // An automatic option acts on the control that showed the menu.
  EXPECT_EQ(window[L"Flags"].Text(Property::kValue), L"0");
  MenuOnScreen::Choose(kCheckAll);
  ox::test::Mouse().Click(window[L"Flags"].Centre(), ox::test::MouseButton::Right);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return window[L"Flags"].Text(Property::kValue) == L"1"; }))
      << window[L"Flags"].Text(Property::kValue);
  EXPECT_EQ(hellos, 1);
}

TEST_F(ContextMenu, TheMenuKeyShowsItAtTheControlAndKeysChooseInTheSubMenu) {
  const Window design = Design();
  OpenWindow& window = Open(design);
  int deeps = 0, hellos = 0;
  OptionOf(window, design, L"OptDeep").On(Event::kMenuOption, [&] { ++deeps; });
  OptionOf(window, design, L"OptHello").On(Event::kMenuOption, [&] { ++hellos; });
  window[L"Flags"].Set(Property::kPopupMenu, L"+MnuCtx");
  Foreground(window);
  SetFocus(window[L"Flags"].Hwnd());
  ox::test::PumpPending();

  // Up from no option highlights the last one, the sub-menu; Right opens it and Enter chooses its option.
  const HDC screen = GetDC(nullptr);
  const std::wstring sheet = L"context_menu_" + std::to_wstring(GetDeviceCaps(screen, LOGPIXELSY)) + L"_dpi";
  ReleaseDC(nullptr, screen);
  InTheMenu::Press({VK_UP, VK_RIGHT, VK_RETURN}, sheet.c_str());
  ox::test::Keyboard().Press(VK_APPS);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return deeps == 1; }));
  EXPECT_EQ(hellos, 0);
  // The menu opened at the centre of the control.
  const POINT centre = window[L"Flags"].Centre();
  EXPECT_NEAR(InTheMenu::shown.left, centre.x, 2);
  EXPECT_NEAR(InTheMenu::shown.top, centre.y, 2);
  ox::test::PumpUntil([] { return FindWindowW(kMenuClass, nullptr) == nullptr; });

  // Shift+F10 shows it too; the underlined letter of an option drawn by the library chooses it.
  InTheMenu::Press({'H'});
  ox::test::Keyboard().Chord({VK_SHIFT, VK_F10});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return hellos == 1; }));
  EXPECT_EQ(deeps, 1);
}

// A window's own automatic menu, merged with a popup menu, answers the popup option's shortcut from any control;
// a key that no option carries goes on to the control.
TEST_F(ContextMenu, TheWindowsMergedMenuTakesItsOptionsShortcutAndLeavesOtherKeysToTheControl) {
  MenuItem hello = Option(L"OptHello", L"&Hello", kHello);
  hello.shortcut = 0x20000000 | 'K';  // Ctrl+K
  Window design(L"WindowShortcuts");
  design.Size(320, 160).At(200, 160).Add(Edit(L"Notes").At(20, 20, 200, 24));
  design.PopupMenu(L"MnuCtx", {hello});
  OpenWindow& window = Open(design);
  int hellos = 0;
  OptionOf(window, design, L"OptHello").On(Event::kMenuOption, [&] { ++hellos; });
  window[L"Notes"].Set(Property::kValue, L"one two");
  Foreground(window);
  const HWND notes = window[L"Notes"].Hwnd();
  SetFocus(notes);
  SendMessageW(notes, EM_SETSEL, 0, 0);
  ox::test::PumpPending();

  // Without the merge the window's menu holds no shortcut: Ctrl+K runs nothing.
  ox::test::Keyboard().Chord({VK_CONTROL, 'K'});
  ox::test::PumpPending();
  EXPECT_EQ(hellos, 0);
  window.Self().Set(Property::kPopupMenu, L"+MnuCtx");
  ox::test::Keyboard().Chord({VK_CONTROL, 'K'});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return hellos == 1; }));
  // Ctrl+Right is no option's: the edit moves its caret to the next word.
  ox::test::Keyboard().Chord({VK_CONTROL, VK_RIGHT});
  DWORD start = 0, end = 0;
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    SendMessageW(notes, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start == 4;
  })) << start;
  EXPECT_EQ(hellos, 1);
  EXPECT_EQ(window[L"Notes"].Text(Property::kValue), L"one two");
}

// The runs of consecutive rows (or columns) of a region of the capture that hold a pixel of the colour.
std::vector<std::pair<int, int>> InkRuns(const ox::test::Capture& capture, RECT region, COLORREF ink, bool rows) {
  std::vector<std::pair<int, int>> runs;
  const int first = rows ? region.top : region.left, last = rows ? region.bottom : region.right;
  for (int i = first; i < last; ++i) {
    const RECT line = rows ? RECT{region.left, i, region.right, i + 1} : RECT{i, region.top, i + 1, region.bottom};
    if (capture.Count(line, ink, 60) == 0) continue;
    if (!runs.empty() && runs.back().second == i) {
      ++runs.back().second;
    } else {
      runs.emplace_back(i, i + 1);
    }
  }
  return runs;
}

// On a screen of any DPI the options' texts take the system's menu font of that screen, as the window's own texts
// do, and the sub-menu's option shows one arrow.
TEST_F(ContextMenu, ItsTextsTakeTheScreensMenuFontAndTheSubMenuShowsOneArrow) {
  OpenWindow& window = Open(Design());
  window[L"Flags"].Set(Property::kPopupMenu, L"+MnuCtx");
  Foreground(window);
  SetFocus(window[L"Flags"].Hwnd());
  ox::test::PumpPending();
  InTheMenu::Press({VK_ESCAPE});
  ox::test::Keyboard().Press(VK_APPS);
  ASSERT_TRUE(ox::test::PumpUntil([] { return InTheMenu::seen && FindWindowW(kMenuClass, nullptr) == nullptr; }));
  const ox::test::Capture& menu = *InTheMenu::seen;
  const COLORREF ink = GetSysColor(COLOR_MENUTEXT);
  const RECT inside{3, 3, menu.Width() - 3, menu.Height() - 3};
  // The first option, "Check all", is the first run of inked rows on the side of the texts.
  const auto texts = InkRuns(menu, RECT{inside.left, inside.top, menu.Width() / 2, inside.bottom}, ink, true);
  ASSERT_FALSE(texts.empty());
  EXPECT_NEAR(texts.front().second - texts.front().first, ox::test::MenuFontRows(L"Check all"), 1)
      << "DPI " << ox::test::Screen::Dpi();
  // The last option, "More", holds the sub-menu: its text and the underline of its "M" are the last two runs, and
  // one arrow stands on its right.
  ASSERT_GE(texts.size(), 2u);
  const auto& text = texts[texts.size() - 2];
  const RECT more{menu.Width() / 2, text.first - 3, inside.right, texts.back().second};
  EXPECT_EQ(InkRuns(menu, more, ink, false).size(), 1u) << "DPI " << ox::test::Screen::Dpi();
}

}  // namespace
}  // namespace ox::authoring
