// An edit's cue text on a window opened through the real DLLs: drawn in grey while the field is empty, it fades to
// the background in ten steps when the user clicks into the field, each step the blend of the background with
// grey 128; a second click hides it at once and leaving the field shows it again.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The cue text's fade timer on the field's window.
constexpr UINT_PTR kFadeTimer = 0x9A5;

// The grey level of the cue text after `percent` of the fade over a white background.
int FadeLevel(int percent) { return (255 * percent + 128 * (100 - percent)) / 100; }

// The darkest grey level among the pixels of the field's client area: the cue text's colour where a stroke
// covers whole pixels; 255 when only the white background shows. The cue text is never darker than grey 128 on
// white: darker pixels are the caret's, which inverts what it covers, and are left out.
int DarkestLevel(HWND field) {
  const ox::test::Capture capture = ox::test::Capture::Window(field);
  int darkest = 255;
  for (int y = 0; y < capture.Height(); ++y)
    for (int x = 0; x < capture.Width(); ++x) {
      const COLORREF c = capture.Pixel({x, y});
      const int level = std::max({GetRValue(c), GetGValue(c), GetBValue(c)});
      if (level >= 128) darkest = std::min(darkest, level);
    }
  return darkest;
}

class EditCueFade : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenWithCue() {
    // The field with the cue text comes second, so that the window's first focus goes to the other one.
    Window design = Window(L"Cue").Size(320, 120);
    design.Add(Edit(L"Next").At(20, 60, 200, 24));
    EditPart part;
    part.Cue(L"Your name");
    Control edit = Edit(L"Input").At(20, 20, 200, 24);
    edit.Own<EditPart>() = std::move(part);
    design.Add(std::move(edit));
    return Open(design);
  }
  // Clicks into the field.
  void ClickInto(OpenWindow& window) {
    const HWND field = window[L"Input"].Hwnd();
    mouse.Click(window[L"Input"].Centre());
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == field; }));
  }
  // One tick of the fade, as its timer gives it.
  static void Tick(HWND field) {
    SendMessageW(field, WM_TIMER, kFadeTimer, 0);
    UpdateWindow(field);
  }
  // The field settles: the pending paints are done.
  static void Settle() { ox::test::PumpFor(std::chrono::milliseconds(50)); }

  ox::test::Mouse mouse;
};

TEST_F(EditCueFade, TheCueTextFadesToTheBackgroundInTenBlendedStepsAndAClickHidesIt) {
  OpenWindow& window = OpenWithCue();
  const HWND field = window[L"Input"].Hwnd();
  Settle();
  ox::test::SaveWindowSheet(window.Hwnd(), L"edit-cue-shown");
  ASSERT_EQ(DarkestLevel(field), 128) << "the cue text shows in grey";

  // The click starts the fade; its timer is stopped here so that the test steps it itself.
  ClickInto(window);
  ASSERT_TRUE(KillTimer(field, kFadeTimer)) << "the fade runs on the field's window";
  Settle();
  // The ticks that came before the timer was stopped give one of the fade's levels.
  int percent = 0;
  const int level = DarkestLevel(field);
  while (percent < 100 && FadeLevel(percent) != level) percent += 10;
  ASSERT_LT(percent, 50) << "level " << level << " is not a step of the fade";
  while (percent < 50) {
    Tick(field);
    percent += 10;
  }
  Settle();
  ox::test::SaveWindowSheet(window.Hwnd(), L"edit-cue-mid-fade");
  EXPECT_EQ(DarkestLevel(field), 191) << "half way, the blend of white and grey 128";
  Tick(field);
  Settle();
  EXPECT_EQ(DarkestLevel(field), FadeLevel(60));

  // The tenth step hides the cue text: only the background shows.
  for (percent = 60; percent < 100; percent += 10) Tick(field);
  Settle();
  EXPECT_EQ(DarkestLevel(field), 255);

  // Leaving the empty field shows the cue text again, in grey.
  SetFocus(window[L"Next"].Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return DarkestLevel(field) == 128; }));
}

TEST_F(EditCueFade, AClickIntoTheFieldWhileTheCueTextFadesHidesItAtOnce) {
  OpenWindow& window = OpenWithCue();
  const HWND field = window[L"Input"].Hwnd();
  ClickInto(window);
  ASSERT_TRUE(KillTimer(field, kFadeTimer));
  Tick(field);
  Settle();
  ASSERT_LT(DarkestLevel(field), 255);
  // Past the double-click time, so that the second click is a click of its own.
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 100));
  mouse.Click(window[L"Input"].Centre());
  Settle();
  EXPECT_EQ(DarkestLevel(field), 255);
  // Hidden, it stays hidden: no timer steps it again.
  EXPECT_FALSE(KillTimer(field, kFadeTimer));
}

// A numeric field with bounds and no cue text of its own shows the sentence of its bounds; once a value is typed
// the sentence goes.
TEST_F(EditCueFade, ANumericFieldWithBoundsShowsTheirSentenceUntilAValueIsTyped) {
  Window design = Window(L"Bounds").Size(320, 120);
  design.Add(Edit(L"Next").At(20, 60, 200, 24));
  EditPart part;
  part.Kind(EditKind::kNumeric).Mask(L"-99999");
  part.vmType = 8;
  part.minimum = L"1";
  part.maximum = L"10";
  Control edit = Edit(L"Input").At(20, 20, 200, 24);
  edit.Own<EditPart>() = std::move(part);
  design.Add(std::move(edit));
  OpenWindow& window = Open(design);
  const HWND field = window[L"Input"].Hwnd();
  Settle();
  ox::test::SaveWindowSheet(window.Hwnd(), L"edit-cue-bounds");
  ASSERT_EQ(DarkestLevel(field), 128);
  window[L"Input"].Set(Property::kValue, 5);
  // The digit alone shows at the start: past it, the field is its white background.
  const auto onlyTheDigit = [&] {
    const ox::test::Capture capture = ox::test::Capture::Window(field);
    const int past = ox::test::Screen::Scaled(30);
    return capture.RegionIs({past, 0, capture.Width(), capture.Height()}, RGB(255, 255, 255));
  };
  EXPECT_TRUE(ox::test::PumpUntil(onlyTheDigit));
  wchar_t text[16] = {};
  GetWindowTextW(field, text, 16);
  EXPECT_STREQ(text, L"5");
}

}  // namespace
}  // namespace ox::authoring
