// A label's caption through the real DLLs: a text with percent signs is text, shown and read back as typed.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"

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

}  // namespace
}  // namespace ox::authoring
