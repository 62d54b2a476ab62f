// Keys pressed for real on a window that the library opened by name: Tab and Shift+Tab move the focus with the exit
// and entry events of the controls, Enter, Escape and the buttons' shortcuts press their buttons.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr int32_t kAltS = 0x40000053;
constexpr int32_t kCtrlK = 0x2000004B;
constexpr int32_t kCtrlS = 0x20000053;
// The focus functions: at once then the code stops, deferred, at once.
constexpr int32_t kGiveFocus = 42, kDeferredFocus = 128, kFocusNow = 264;

class WindowKeyboard : public RunningCodeTest {
 protected:
  // Three buttons in a row; the first one has the focus once the window shows.
  OpenWindow& OpenRow(const wchar_t* name, ButtonKind lastKind = ButtonKind::kCancel) {
    Control cancel = Button(L"Cancel").Caption(L"Cancel").Kind(lastKind).At(220, 16, 90, 28);
    Control send = Button(L"Send").Caption(L"&Send").At(120, 16, 90, 28);
    send.Common().shortcut = kAltS;
    Control first = Button(L"First").Caption(L"First").At(16, 16, 90, 28);
    first.Common().shortcut = kCtrlK;
    OpenWindow& window = Open(Window(name).Size(340, 80).Add(first).Add(send).Add(cancel));
    SetForegroundWindow(window.Hwnd());
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"First"].Hwnd(); }));
    for (const wchar_t* control : {L"First", L"Send", L"Cancel"}) {
      const std::wstring n = control;
      window[control].On(Event::kEntry, [this, n] { log += L"+" + n; });
      window[control].On(Event::kExit, [this, n] { log += L"-" + n; });
      window[control].On(Event::kClick, [this, n] { log += L"!" + n; });
    }
    return window;
  }

  ox::test::Keyboard keyboard;
  ox::test::Mouse mouse;
  std::wstring log;
};

// The first focus moves fill caches of the system's that stay for the process.
class WarmUp : public WindowKeyboard {};

TEST_F(WarmUp, AFirstWindowMovesItsFocus) {
  OpenWindow& window = OpenRow(L"Warm", ButtonKind::kNormal);
  keyboard.Press(VK_TAB);
  ox::test::PumpUntil([&] { return GetFocus() == window[L"Send"].Hwnd(); });
  keyboard.Chord({VK_SHIFT, VK_TAB});
  ox::test::PumpUntil([&] { return GetFocus() == window[L"First"].Hwnd(); });
  // And a first menu bar, with a first drop-down opened and closed from the keyboard.
  OpenWindow& menus =
      Open(Window(L"WarmMenu").Size(100, 50).Menu({SubMenu(L"MnuW", L"&W", {Option(L"OptW", L"&X", 1)})}));
  ox::test::PumpUntil([&] { return GetMenu(menus.Hwnd()) != nullptr; });
  SetForegroundWindow(menus.Hwnd());
  ox::test::PumpPending();
  ox::test::InputBatch().Key(VK_MENU).Key('W').Key(VK_ESCAPE).Key(VK_ESCAPE).Send();
  ox::test::PumpPending();
}

TEST_F(WindowKeyboard, TabAndShiftTabRaiseTheExitThenTheEntry) {
  OpenWindow& window = OpenRow(L"Tabs", ButtonKind::kNormal);
  keyboard.Press(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Send"].Hwnd(); }));
  EXPECT_EQ(log, L"-First+Send");

  log.clear();
  keyboard.Chord({VK_SHIFT, VK_TAB});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"First"].Hwnd(); }));
  EXPECT_EQ(log, L"-Send+First");

  // Shift+Tab from the first control goes round to the last.
  log.clear();
  keyboard.Chord({VK_SHIFT, VK_TAB});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Cancel"].Hwnd(); }))
      << std::string(log.begin(), log.end());
  EXPECT_EQ(log, L"-First+Cancel");
}

TEST_F(WindowKeyboard, TheArrowsMoveTheFocusBetweenButtons) {
  OpenWindow& window = OpenRow(L"Arrows", ButtonKind::kNormal);
  for (auto [key, next] : {std::pair{WORD(VK_DOWN), L"Send"}, std::pair{WORD(VK_RIGHT), L"Cancel"},
                           std::pair{WORD(VK_UP), L"Send"}, std::pair{WORD(VK_LEFT), L"First"}}) {
    keyboard.Press(key);
    EXPECT_TRUE(ox::test::PumpUntil([&, next = next] { return GetFocus() == window[next].Hwnd(); }))
        << key << " " << std::string(log.begin(), log.end());
  }
}

TEST_F(WindowKeyboard, AnExitThatMovesTheFocusKeepsTheNextControlFromBeingEntered) {
  OpenWindow& window = OpenRow(L"Refusal");
  const HWND cancel = window[L"Cancel"].Hwnd();
  window[L"First"].On(Event::kExit, [this, cancel] {
    log += L"-First";
    SetFocus(cancel);
  });
  keyboard.Press(VK_TAB);
  ox::test::PumpUntil([&] { return GetFocus() == cancel; });
  ox::test::PumpPending();
  EXPECT_EQ(GetFocus(), cancel);
  EXPECT_EQ(log.find(L"+Send"), std::wstring::npos) << log;
}

// The exit code that asks the focus for its own control at once refuses the exit: Tab and Shift+Tab leave the focus
// where it was and enter nothing. A deferred request for itself refuses nothing.
TEST_F(WindowKeyboard, AnExitWhoseCodeGivesItsControlTheFocusKeepsIt) {
  OpenWindow& window = OpenRow(L"Kept");
  const HWND first = window[L"First"].Hwnd();
  struct Case {
    int32_t function;
    bool withReference;
    bool keeps;
  };
  for (const Case& c : {Case{kGiveFocus, false, true}, Case{kGiveFocus, true, true}, Case{kFocusNow, false, true},
                        Case{kDeferredFocus, true, false}}) {
    SCOPED_TRACE(c.function);
    window[L"First"].On(Event::kExit, [this, c] {
      log += L"-First";
      void* self = host::CurrentEventObject();
      host::SetRunningObject(self);
      const host::CallResult result =
          c.withReference
              ? functions->Call(c.function, {host::Argument::Object(ReferenceOf(self), arg::kControlReference)})
              : functions->Call(c.function);
      EXPECT_FALSE(result.Failed());
      host::SetRunningObject(nullptr);
    });
    for (std::initializer_list<WORD> keys : {std::initializer_list<WORD>{VK_TAB}, {VK_SHIFT, VK_TAB}}) {
      functions->Call(kFocusNow, {host::Argument::Object(ReferenceOf(Face(first)), 0x39)});
      ASSERT_EQ(GetFocus(), first);
      ox::test::PumpPending();
      log.clear();
      keyboard.Chord(keys);
      ASSERT_TRUE(ox::test::PumpUntil([&] { return log.find(L"-First") != std::wstring::npos; }));
      ox::test::PumpPending();
      if (c.keeps) {
        EXPECT_EQ(GetFocus(), first);
        EXPECT_EQ(log, L"-First");
      } else {
        EXPECT_NE(GetFocus(), first);
        EXPECT_NE(log, L"-First");
      }
    }
  }
  // Once the exit code asks nothing, Tab moves on.
  window[L"First"].On(Event::kExit, [this] { log += L"-First"; });
  functions->Call(kFocusNow, {host::Argument::Object(ReferenceOf(Face(first)), 0x39)});
  ox::test::PumpPending();
  log.clear();
  keyboard.Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Send"].Hwnd(); }));
  EXPECT_EQ(log, L"-First+Send");
}

TEST_F(WindowKeyboard, EnterEscapeAndShortcutsPressTheirButtons) {
  OpenWindow& window = OpenRow(L"Presses");
  struct Case {
    std::initializer_list<WORD> keys;
    const wchar_t* pressed;
  };
  // Enter presses the focused button, which is the default one; Escape the cancel button; Alt+S and Ctrl+K the
  // buttons whose shortcuts they are.
  for (const Case& c : {Case{{VK_RETURN}, L"!First"}, Case{{VK_ESCAPE}, L"!Cancel"}, Case{{VK_MENU, 'S'}, L"!Send"},
                        Case{{VK_CONTROL, 'K'}, L"!First"}}) {
    log.clear();
    SetForegroundWindow(window.Hwnd());
    SetFocus(window[L"First"].Hwnd());
    ox::test::PumpPending();
    log.clear();
    keyboard.Chord(c.keys);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return log.find(c.pressed) != std::wstring::npos; }))
        << "expected " << std::string(c.pressed, c.pressed + wcslen(c.pressed)) << " in "
        << std::string(log.begin(), log.end());
  }
  EXPECT_TRUE(window.IsOpen());
}

// A multi-line edit keeps Enter and Ctrl+Tab, and with some text its own Ctrl+F: Enter starts a new line, the focus
// stays, and the edit's search window opens, not the one of the window. A single-line edit leaves all three to the
// window: Enter and Ctrl+Tab move the focus on, and Ctrl+F opens the window's search over all its controls.
TEST_F(WindowKeyboard, AMultiLineEditKeepsEnterCtrlTabAndItsOwnSearch) {
  const std::wstring own = L"OmbrixXev_FenetreRecherche", all = L"OmbrixXev_FenetreRechercheTouteFen";
  std::vector<std::wstring> runs;
  for (const std::wstring& name : {own, all})
    host::SetVmWindow(name, [&runs](const host::VmWindowRun& run) {
      runs.push_back(run.name);
      return host::VmWindowAnswer{};
    });
  for (const bool multiline : {true, false}) {
    SCOPED_TRACE(multiline ? "multi-line" : "single-line");
    Control field = Edit(L"Field").At(16, 16, 200, 60);
    if (multiline) field.Own<EditPart>().Multiline();
    OpenWindow& window = Open(Window(multiline ? L"Lines" : L"Line")
                                  .Size(340, 130)
                                  .Add(std::move(field))
                                  .Add(Edit(L"Other").At(16, 84, 200, 24)));
    const HWND hField = window[L"Field"].Hwnd();
    const HWND hOther = window[L"Other"].Hwnd();
    SetForegroundWindow(window.Hwnd());
    // A click, so that the field also becomes the window's current control.
    const auto FocusField = [&] {
      const RECT screen = window[L"Field"].ScreenRect();
      mouse.Click(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2});
      EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hField; }));
      ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime()));
      SendMessageW(hField, EM_SETSEL, 3, 3);
    };
    FocusField();
    SetWindowTextW(hField, L"one");
    SendMessageW(hField, EM_SETSEL, 3, 3);
    keyboard.Press(VK_RETURN);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(GetFocus(), multiline ? hField : hOther) << "Enter";
    if (multiline) {
      wchar_t text[16] = {};
      GetWindowTextW(hField, text, 16);
      EXPECT_EQ(std::wstring(text), L"one\r\n") << "a new line";
    }
    FocusField();
    keyboard.Chord({VK_CONTROL, VK_TAB});
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(GetFocus(), multiline ? hField : hOther) << "Ctrl+Tab";
    FocusField();
    runs.clear();
    keyboard.Chord({VK_CONTROL, 'F'});
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(runs, std::vector<std::wstring>{multiline ? own : all}) << "Ctrl+F";
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  for (const std::wstring& name : {own, all}) host::SetVmWindow(name, {});
}

TEST_F(WindowKeyboard, AMenuOptionsShortcutAndMnemonicsRunItsCode) {
  Window design = Window(L"MenuKeys")
                      .Size(300, 80)
                      .Menu({SubMenu(L"MnuFile", L"&File", {Option(L"OptSave", L"&Save", 101)})})
                      .Add(Button(L"First").Caption(L"First").At(16, 16, 90, 28));
  design.Record().mainMenu.options[0].children[0].shortcut = kCtrlS;
  OpenWindow& window = Open(design);
  SetForegroundWindow(window.Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"First"].Hwnd(); }));
  int runs = 0;
  ControlHandle(TheHost(), window.Name(), L"OptSave", design.MenuIdentifier(L"OptSave")).On(Event::kMenuOption, [&] {
    ++runs;
  });
  keyboard.Chord({VK_CONTROL, 'S'});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return runs == 1; }));
  // The underlined letters: Alt pressed alone in the focused button gives the menu bar the keyboard, F opens the
  // menu and S chooses the option. The menu's loop takes the keys over, so they are queued at once (the Escapes only
  // close what a missed letter would leave open).
  ox::test::InputBatch().Key(VK_MENU).Key('F').Key('S').Key(VK_ESCAPE).Key(VK_ESCAPE).Send();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return runs == 2; })) << runs;
}

TEST_F(WindowKeyboard, SwitchingPlanesHidesTheOtherPlaneAndMovesTheFocusOffIt) {
  Control first = Button(L"First").Caption(L"First").At(16, 16, 90, 28);
  first.Common().layer = 1;
  Control second = Button(L"Second").Caption(L"Second").At(120, 16, 90, 28);
  second.Common().layer = 2;
  Control always = Button(L"Always").Caption(L"Always").At(224, 16, 90, 28);
  OpenWindow& window = Open(Window(L"Planes").Size(340, 80).Add(first).Add(second).Add(always));
  window.Self().Set(Property::kPlanes, 1);
  SetForegroundWindow(window.Hwnd());
  SetFocus(window[L"First"].Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"First"].Hwnd(); }));
  EXPECT_FALSE(IsWindowVisible(window[L"Second"].Hwnd()));

  window.Self().Set(Property::kPlanes, 2);
  ox::test::PumpPending();
  EXPECT_FALSE(IsWindowVisible(window[L"First"].Hwnd()));
  EXPECT_TRUE(IsWindowVisible(window[L"Second"].Hwnd()));
  EXPECT_TRUE(IsWindowVisible(window[L"Always"].Hwnd()));
  EXPECT_NE(GetFocus(), window[L"First"].Hwnd());
  EXPECT_EQ(window.Self().Text(Property::kPlanes), L"2");
}

TEST_F(WindowKeyboard, AltF4ClosesTheWindow) {
  OpenWindow& window = OpenRow(L"AltF4", ButtonKind::kNormal);
  keyboard.Chord({VK_MENU, VK_F4});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

// A window whose controls take no focus holds it itself: its keys pass through its own routing, which must not
// make Tab, Enter or Escape do anything there, nor close it twice on Alt+F4.
TEST_F(WindowKeyboard, AWindowHoldingTheFocusItselfKeepsTabEnterEscapeAndClosesOnceOnAltF4) {
  int closings = 0;
  Window design =
      Window(L"FocusItself").Size(300, 80).Add(Label(L"Note").Caption(L"No focus here").At(16, 16, 200, 20));
  design.On(Event::kClosing, [&closings] { ++closings; });
  OpenWindow& window = Open(design);
  SetForegroundWindow(window.Hwnd());
  SetFocus(window.Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window.Hwnd(); }));
  for (const WORD key : {WORD(VK_TAB), WORD(VK_RETURN), WORD(VK_ESCAPE)}) {
    keyboard.Press(key);
    ox::test::PumpPending();
    EXPECT_TRUE(window.IsOpen()) << key;
    EXPECT_EQ(GetFocus(), window.Hwnd()) << key;
  }
  keyboard.Chord({VK_SHIFT, VK_TAB});
  ox::test::PumpPending();
  EXPECT_EQ(closings, 0);
  keyboard.Chord({VK_MENU, VK_F4});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  ox::test::PumpPending();
  EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace ox::authoring
