// A combo box whose drop-down is a window of the application, opened by name, through the real DLLs with real keys
// and clicks: the user's opening runs the window with the combo's value and the combo itself, the value that it
// returns becomes the combo's with one selection change, a window that does not open reports its error and leaves
// the value, and opening code that handles the opening itself runs no window.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/combo.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr wchar_t kPopup[] = L"WIN_Towns";
// The call mode with which the combo has the VM run its pop-up window.
constexpr int32_t kPopupMode = 2;

struct PopupRun {
  std::wstring name;
  std::vector<std::wstring> arguments;
  bool popup = false;
  int32_t mode = 0;
};

class ComboPopup : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    host::SetVmWindow(kPopup, {});
    host::Answers().warnings = false;
    host::ClearReportedErrors();
    AuthoredWindowTest::TearDown();
  }
  // The combo "Pick" without typing, of the rows Bali, Berne and Cork, whose drop-down is the window WIN_Towns,
  // and an edit beside it.
  OpenWindow& OpenPick() {
    Control pick = ComboBox(L"Pick").At(16, 16, 160, 24);
    pick.Own<ComboPart>().Rows(L"Bali\r\nBerne\r\nCork").Editable(false).PopupWindow(kPopup);
    return Open(Window(L"Popups").Size(240, 120).Add(pick).Add(Edit(L"Other").At(16, 56, 160, 24)));
  }
  // The pop-up window answers as the user's choice would: opened or not, and the text it returns.
  void AnswerPopup(bool opened, std::wstring returned) {
    host::SetVmWindow(kPopup, [this, opened, returned](const host::VmWindowRun& run) {
      runs_.push_back(PopupRun{run.name, run.arguments, run.popup, run.mode});
      host::VmWindowAnswer answer;
      answer.opened = opened;
      answer.returned = opened;
      answer.text = returned;
      return answer;
    });
  }
  // A click on the combo's button, at its right end.
  void ClickButton(HWND combo) {
    RECT rc{};
    GetWindowRect(combo, &rc);
    mouse_.Click(POINT{rc.right - 6, (rc.top + rc.bottom) / 2});
  }
  std::vector<PopupRun> runs_;
  ox::test::Mouse mouse_;
  ox::test::Keyboard keys_;
};

// The system keeps the bitmaps and regions of the first combo button that it draws pressed, for the whole process.
class WarmUp : public ComboPopup {};

TEST_F(WarmUp, AComboWhosePopUpWindowRuns) {
  OpenWindow& window = OpenPick();
  AnswerPopup(true, L"Berne");
  ClickButton(window[L"Pick"].Hwnd());
  ox::test::PumpUntil([&] { return runs_.size() == 1; });
  ox::test::PumpFor(std::chrono::milliseconds(100));
}

// The button and Alt+Down each open the window once as the combo's pop-up, with the window's name, the combo's
// value and the combo, in call mode 2; the returned text selects its row with one selection change, and the combo's
// own drop-down never shows.
TEST_F(ComboPopup, TheUsersOpeningRunsTheWindowAndTakesTheValueItReturns) {
  OpenWindow& window = OpenPick();
  ControlHandle combo = window[L"Pick"];
  const HWND pick = combo.Hwnd();
  int selections = 0, closed = 0;
  combo.On(Event::kListSelection, [&] { ++selections; });
  combo.On(Event::kDropDownClosed, [&] { ++closed; });
  AnswerPopup(true, L"Cork");
  ClickButton(pick);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return runs_.size() == 1; }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(runs_[0].name, kPopup);
  EXPECT_TRUE(runs_[0].popup);
  EXPECT_EQ(runs_[0].mode, kPopupMode);
  ASSERT_EQ(runs_[0].arguments.size(), 2u);
  EXPECT_EQ(runs_[0].arguments[1], L"object " + window.Name() + L".Pick");
  EXPECT_EQ(combo.Text(Property::kDisplayedValue), L"Cork");
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(closed, 1) << "the pop-up's end closes the combo's drop-down";
  EXPECT_EQ(SendMessageW(pick, CB_GETDROPPEDSTATE, 0, 0), 0);
  EXPECT_EQ(GetFocus(), pick);

  // Alt+Down from the keyboard: the window now receives the combo's new value.
  AnswerPopup(true, L"Bali");
  const std::wstring value = combo.Text(Property::kValue);
  keys_.Chord({VK_MENU, VK_DOWN});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return runs_.size() == 2; }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(runs_[1].arguments[0], value);
  EXPECT_EQ(combo.Text(Property::kDisplayedValue), L"Bali");
  EXPECT_EQ(selections, 2);
}

// A window that does not open reports the VM's error about it and hands back nothing: the value stays, no selection
// change is raised; opening code that sets the mark handles the opening itself and no window runs.
TEST_F(ComboPopup, AFailedWindowReportsItsErrorAndAnOpeningHandledByItsCodeRunsNone) {
  OpenWindow& window = OpenPick();
  ControlHandle combo = window[L"Pick"];
  const HWND pick = combo.Hwnd();
  int selections = 0;
  combo.On(Event::kListSelection, [&] { ++selections; });
  host::Answers().warnings = true;
  host::ClearReportedErrors();
  AnswerPopup(false, L"Cork");
  const std::wstring before = combo.Text(Property::kDisplayedValue);
  ClickButton(pick);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return runs_.size() == 1; }));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const std::vector<host::ReportedError> reported = host::ReportedErrors();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].message.find(kPopup), std::wstring::npos) << reported[0].message;
  EXPECT_EQ(combo.Text(Property::kDisplayedValue), before);
  EXPECT_EQ(selections, 0);

  AnswerPopup(true, L"Cork");
  combo.On(Event::kDropDownOpening, [&] { combo.Set(Property::kChecked, 1); });
  ClickButton(pick);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  EXPECT_EQ(runs_.size(), 1u);
  EXPECT_EQ(combo.Text(Property::kDisplayedValue), before);
}

}  // namespace
}  // namespace ox::authoring
