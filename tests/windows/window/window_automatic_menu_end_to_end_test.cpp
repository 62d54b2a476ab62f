// The options of a window's automatic menu through the real library: choosing one acts on the window at once and
// is remembered, per window or for the whole project, and the window reads the choice back when it opens again.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdio.h>

#include <map>
#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/own_store.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using ox::test::MenuOnScreen;

// Commands of the automatic menu, as its options send them.
constexpr WPARAM kGreying = 31941;
constexpr WPARAM kAnimation = 31942;
constexpr WPARAM kRememberSize = 31943;
constexpr WPARAM kInitialSize = 31944;
constexpr WPARAM kRaiseRate = 31999;
constexpr WPARAM kLowerRate = 32000;
// The host's texts of the options that every window offers.
const std::map<uint32_t, std::wstring> kOptionTexts = {{4650, L"Grey when inactive"},
                                                       {6037, L"Grey more"},
                                                       {6038, L"Grey less"},
                                                       {4651, L"Animate when inactive"},
                                                       {4652, L"Remember size and position"},
                                                       {4653, L"Fit to content"},
                                                       {4654, L"Initial size"}};

// The centre of the window's client area, on the screen.
POINT WindowCentre(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT centre{client.right / 2, client.bottom / 2};
  ClientToScreen(window, &centre);
  return centre;
}

// The host's store file: records of a kind byte, then the key ("<key>\x1F<name>") and the value, each a 32-bit
// byte count and its UTF-16 bytes.
std::map<std::wstring, std::wstring> ReadStore(const std::wstring& file) {
  std::map<std::wstring, std::wstring> values;
  FILE* f = _wfopen(file.c_str(), L"rb");
  if (!f) return values;
  auto get = [f](std::wstring& text) {
    uint32_t size = 0;
    if (fread(&size, sizeof size, 1, f) != 1 || size % 2 || size > (1u << 20)) return false;
    text.assign(size / 2, L'\0');
    return size == 0 || fread(text.data(), 1, size, f) == size;
  };
  for (int kind; (kind = fgetc(f)) != EOF;) {
    std::wstring key;
    std::wstring value;
    if (kind != 0 || !get(key) || !get(value)) break;
    values[key] = value;
  }
  fclose(f);
  return values;
}

class AutomaticMenu : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    store_ = test::UseOwnStore(L"ox-automenu-");
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    TheHost().Library().StopHostTexts();
    test::DropOwnStore(store_);
  }
  static Window Design() {
    Window design(L"MenuOptions");
    design.Size(300, 160).Resizable(true).At(240, 180);
    return design;
  }
  void CloseAndWait(OpenWindow& window) {
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  // The remembered value of that name, under the key that ends its entry's key part.
  std::wstring Stored(const std::wstring& key, const std::wstring& name) {
    const auto values = ReadStore(store_);
    auto it = values.find(key + L'\x1F' + name);
    return it == values.end() ? L"<none>" : it->second;
  }

  std::wstring store_;
};

// The system makes the drawing objects of its pop-up menus once per process, with the first one it shows and the
// first option clicked in one; the leak check does not count what this first menu makes it keep.
class WarmUp : public AutomaticMenu {};

TEST_F(WarmUp, AFirstContextMenuShows) {
  TheHost().Library().UseHostTexts(kOptionTexts);
  OpenWindow& window = Open(Design());
  SetForegroundWindow(window.Hwnd());
  ox::test::PumpPending();
  MenuOnScreen::Choose(kAnimation);
  ox::test::Mouse().Click(WindowCentre(window.Hwnd()), ox::test::MouseButton::Right);
  EXPECT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  // The animation goes back off, as the other tests expect to find it.
  SendMessageW(window.Hwnd(), WM_COMMAND, kAnimation, 0);
}

TEST_F(AutomaticMenu, TheOptionsAreRememberedAndReadBackAtTheNextOpening) {
  OpenWindow& first = Open(Design());
  const HWND hWnd = first.Hwnd();
  // Each option switches its choice and remembers the new one at once.
  SendMessageW(hWnd, WM_COMMAND, kGreying, 0);
  SendMessageW(hWnd, WM_COMMAND, kRememberSize, 0);
  SendMessageW(hWnd, WM_COMMAND, kAnimation, 0);
  EXPECT_EQ(Stored(L"MenuOptions", L"DZRActif"), L"0");  // the window greys when inactive unless told otherwise
  EXPECT_EQ(Stored(L"GlobalAuProjet", L"AnimationFenInactif"), L"1");
  const std::wstring remembers = Stored(L"MenuOptions", L"MemTailleEtPosition");
  ASSERT_TRUE(remembers == L"0" || remembers == L"1") << remembers;
  CloseAndWait(first);

  OpenWindow& second = Open(Design());
  // The choices came back: the same options switch each of them back.
  SendMessageW(second.Hwnd(), WM_COMMAND, kGreying, 0);
  SendMessageW(second.Hwnd(), WM_COMMAND, kRememberSize, 0);
  SendMessageW(second.Hwnd(), WM_COMMAND, kAnimation, 0);
  EXPECT_EQ(Stored(L"MenuOptions", L"DZRActif"), L"1");
  EXPECT_EQ(Stored(L"MenuOptions", L"MemTailleEtPosition"), remembers == L"1" ? L"0" : L"1");
  EXPECT_EQ(Stored(L"GlobalAuProjet", L"AnimationFenInactif"), L"0");
}

// The automatic menu's options that raise and lower the greying rate change it by 2, save it for the whole project,
// and show it in the runtime's rate window, opened with its four arguments.
TEST_F(AutomaticMenu, TheRateOptionsChangeTheGreyingRateAndShowItInTheRuntimesRateWindow) {
  constexpr wchar_t kRateWindow[] = L"OmbrixXev_TauxDZR";
  int asked = 0;
  std::vector<std::wstring> arguments;
  host::SetVmWindow(kRateWindow, [&](const host::VmWindowRun& run) {
    ++asked;
    arguments = run.arguments;
    host::VmWindowAnswer answer;
    answer.opened = answer.returned = true;
    answer.value = 1;
    return answer;
  });
  OpenWindow& window = Open(Design());
  SendMessageW(window.Hwnd(), WM_COMMAND, kRaiseRate, 0);
  EXPECT_EQ(asked, 1);
  // The stand-in runtime hands a window only the texts of its arguments: it sees that there are four of them.
  EXPECT_EQ(arguments.size(), 4u);
  const int raised = _wtoi(Stored(L"GlobalAuProjet", L"TauxDZR").c_str());
  for (int lowered = 1; lowered <= 2; ++lowered) {
    SendMessageW(window.Hwnd(), WM_COMMAND, kLowerRate, 0);
    EXPECT_EQ(asked, 1 + lowered);
    EXPECT_EQ(_wtoi(Stored(L"GlobalAuProjet", L"TauxDZR").c_str()), raised - 2 * lowered);
  }
  host::SetVmWindow(kRateWindow, {});
}

// The same rate, from the keyboard: Ctrl+Alt with the keypad's plus and minus, typed as real keys.
TEST_F(AutomaticMenu, CtrlAltWithTheKeypadPlusAndMinusRaiseAndLowerTheRate) {
  constexpr wchar_t kRateWindow[] = L"OmbrixXev_TauxDZR";
  int asked = 0;
  host::SetVmWindow(kRateWindow, [&](const host::VmWindowRun&) {
    ++asked;
    host::VmWindowAnswer answer;
    answer.opened = answer.returned = true;
    answer.value = 1;
    return answer;
  });
  // With the focus on a control, and on a window that has none.
  for (const bool withControl : {true, false}) {
    Window design = Design();
    if (withControl) design.Add(Button(L"Send").Caption(L"Send").At(20, 20, 100, 28));
    OpenWindow& window = Open(design);
    const HWND hwnd = window.Hwnd();
    SetForegroundWindow(hwnd);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetForegroundWindow() == hwnd; }));
    asked = 0;
    ox::test::Keyboard keyboard;
    keyboard.Chord({VK_CONTROL, VK_MENU, VK_ADD});
    EXPECT_TRUE(ox::test::PumpUntil([&] { return asked == 1; })) << "Ctrl+Alt+keypad plus " << withControl;
    const int raised = _wtoi(Stored(L"GlobalAuProjet", L"TauxDZR").c_str());
    keyboard.Chord({VK_CONTROL, VK_MENU, VK_SUBTRACT});
    EXPECT_TRUE(ox::test::PumpUntil([&] { return asked == 2; })) << "Ctrl+Alt+keypad minus " << withControl;
    EXPECT_EQ(_wtoi(Stored(L"GlobalAuProjet", L"TauxDZR").c_str()), raised - 2);
    CloseAndWait(window);
  }
  host::SetVmWindow(kRateWindow, {});
}

TEST_F(AutomaticMenu, TheInitialSizeOptionGivesTheWindowItsOpeningSizeBack) {
  OpenWindow& window = Open(Design());
  const HWND hWnd = window.Hwnd();
  RECT opened{};
  GetWindowRect(hWnd, &opened);
  SetWindowPos(hWnd, nullptr, opened.left + 40, opened.top + 30, 500, 400, SWP_NOZORDER);
  SendMessageW(hWnd, WM_COMMAND, kInitialSize, 0);
  RECT back{};
  GetWindowRect(hWnd, &back);
  EXPECT_EQ(back.right - back.left, opened.right - opened.left);
  EXPECT_EQ(back.bottom - back.top, opened.bottom - opened.top);
}

TEST_F(AutomaticMenu, ARightClickOnTheWindowShowsItsOptionsAndTheChosenOneActs) {
  TheHost().Library().UseHostTexts(kOptionTexts);
  OpenWindow& window = Open(Design());
  SetForegroundWindow(window.Hwnd());
  ox::test::PumpPending();
  const POINT inside = WindowCentre(window.Hwnd());

  MenuOnScreen::Choose(kAnimation);
  ox::test::Mouse().Click(inside, ox::test::MouseButton::Right);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());

  // The window's own options, in their states: greying on (and its rate with it), the animation off.
  const MenuOnScreen::Item* greying = MenuOnScreen::Find(kGreying);
  ASSERT_NE(greying, nullptr);
  EXPECT_EQ(greying->text, L"Grey when inactive");
  EXPECT_TRUE(greying->checked);
  ASSERT_NE(MenuOnScreen::Find(kRaiseRate), nullptr);
  EXPECT_FALSE(MenuOnScreen::Find(kRaiseRate)->greyed);
  const MenuOnScreen::Item* animation = MenuOnScreen::Find(kAnimation);
  ASSERT_NE(animation, nullptr);
  EXPECT_FALSE(animation->checked);
  ASSERT_NE(MenuOnScreen::Find(kInitialSize), nullptr);
  // No option lacks its text, and the menu neither starts nor ends with a separator.
  for (const MenuOnScreen::Item& item : MenuOnScreen::Items())
    if (!item.separator) EXPECT_FALSE(item.text.empty()) << item.id;
  EXPECT_FALSE(MenuOnScreen::Items().front().separator);
  EXPECT_FALSE(MenuOnScreen::Items().back().separator);
  // The click on the option switched the animation on and remembered it for the project.
  EXPECT_EQ(Stored(L"GlobalAuProjet", L"AnimationFenInactif"), L"1");

  // Opened again, the menu shows the option checked; choosing it switches it back.
  MenuOnScreen::Choose(kAnimation);
  ox::test::Mouse().Click(inside, ox::test::MouseButton::Right);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  ASSERT_NE(MenuOnScreen::Find(kAnimation), nullptr);
  EXPECT_TRUE(MenuOnScreen::Find(kAnimation)->checked);
  EXPECT_EQ(Stored(L"GlobalAuProjet", L"AnimationFenInactif"), L"0");
}

// Forbidding a window's feature through the language leaves it out of what the window remembers of itself: the menu
// stops offering to remember the size and position, and forbidding only the control configurations leaves it.
TEST_F(AutomaticMenu, AForbiddenWindowFeatureIsNoLongerOffered) {
  constexpr int32_t kForbidFeature = 260;
  constexpr int32_t kNoControlConfigurations = 0x7CB6, kNoSizeAndPosition = 0x7CB5;
  TheHost().Library().UseHostTexts(kOptionTexts);
  OpenWindow& window = Open(Design());
  host::Functions functions(TheHost().Library());
  ASSERT_TRUE(functions.Ready());
  void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window.Hwnd()));
  ASSERT_NE(face, nullptr);
  host::SetRunningObject(face);
  auto* self = reinterpret_cast<IReferenceChamp*>(static_cast<void**>(face) + 1);
  const auto forbid = [&](int32_t feature) {
    const host::CallResult result =
        functions.Call(kForbidFeature, {host::Argument::Object(self, arg::kControlReference),
                                        host::Argument::Integer(feature, arg::kOptional | arg::kInteger)});
    EXPECT_FALSE(result.Failed()) << feature;
  };
  const auto offered = [&] {
    SetForegroundWindow(window.Hwnd());
    ox::test::PumpPending();
    MenuOnScreen::Choose(0);
    ox::test::Mouse().Click(WindowCentre(window.Hwnd()), ox::test::MouseButton::Right);
    EXPECT_TRUE(MenuOnScreen::WaitSeenAndClosed());
    return MenuOnScreen::Find(kRememberSize) != nullptr;
  };
  EXPECT_TRUE(offered());
  forbid(kNoControlConfigurations);
  EXPECT_TRUE(offered()) << "the control configurations are another exclusion";
  forbid(kNoSizeAndPosition);
  EXPECT_FALSE(offered());
  host::SetRunningObject(nullptr);
  TheHost().Module()->LibereObjet(face);
}

TEST_F(AutomaticMenu, TheMenuKeyShowsTheMenuAtTheWindowsCentre) {
  TheHost().Library().UseHostTexts(kOptionTexts);
  OpenWindow& window = Open(Design());
  SetForegroundWindow(window.Hwnd());
  SetFocus(window.Hwnd());
  ox::test::PumpPending();
  RECT frame{};
  GetWindowRect(window.Hwnd(), &frame);
  MenuOnScreen::Choose(0);
  ox::test::Keyboard().Press(VK_APPS);
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  ASSERT_NE(MenuOnScreen::Find(kAnimation), nullptr);
  // The menu opened where the window's frame has its centre.
  const POINT opened = MenuOnScreen::Origin();
  const POINT centre{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
  EXPECT_NEAR(opened.x, centre.x, 2);
  EXPECT_NEAR(opened.y, centre.y, 2);
}

}  // namespace
}  // namespace ox::authoring
