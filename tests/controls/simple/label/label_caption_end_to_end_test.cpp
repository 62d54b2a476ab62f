// A label's caption through the real DLLs: a text with percent signs is text, shown and read back as typed, and a
// marked-up caption shows the pictures it names.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

class LabelCaption : public AuthoredWindowTest {};

TEST_F(LabelCaption, PercentSignsInACaptionAreShownAsTyped) {
  OpenWindow& window = Open(Window(L"Percents").Size(320, 80).Add(Label(L"Shown").Caption(L"a%b").At(10, 10, 300, 30)));
  EXPECT_EQ(window[L"Shown"].Text(Property::kCaption), L"a%b") << "an authored caption";
  for (const wchar_t* texte : {L"a%b", L"[%d %d]", L"100 %%", L"%s%n%ls"}) {
    window[L"Shown"].Set(Property::kCaption, texte);
    ox::test::PumpPending();
    EXPECT_EQ(window[L"Shown"].Text(Property::kCaption), texte) << "a caption set at run time";
  }
}

// A picture named in a marked-up caption is loaded into the window's picture table and drawn in the label: here
// the library's strip of icons, whose first icon has blue lines.
TEST_F(LabelCaption, APictureNamedInAMarkedUpCaptionDrawsInTheWindow) {
  constexpr COLORREF kIconBlue = RGB(30, 100, 200);
  const std::wstring caption =
      L"Icons \x1B"
      L"BNRES:7263[]";
  OpenWindow& window =
      Open(Window(L"Pictures").Size(320, 80).Add(Label(L"Marked").Caption(caption).At(10, 10, 300, 40)));
  const RECT place = window[L"Marked"].ScreenRect();
  int blue = 0;
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const ox::test::Capture capture = ox::test::Capture::Screen(place);
    blue = capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, kIconBlue, 24);
    return blue > 0;
  })) << "no pixel of the icon's blue in the label";
}

}  // namespace
}  // namespace ox::authoring
