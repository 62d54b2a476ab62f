// A label's font weight from its description, drawn through the real DLLs: the record's weight reaches the
// screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/leak_check.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// How much darker than white a rectangle of the screen is, summed over its pixels: text in a heavier weight
// darkens more of them.
int Ink(const RECT& rect) {
  const ox::test::Capture capture = ox::test::Capture::Screen(rect);
  int ink = 0;
  for (int y = 0; y < capture.Height(); ++y) {
    for (int x = 0; x < capture.Width(); ++x) {
      const COLORREF pixel = capture.Pixel(POINT{x, y});
      ink += 3 * 255 - GetRValue(pixel) - GetGValue(pixel) - GetBValue(pixel);
    }
  }
  return ink;
}

class LabelFont : public AuthoredWindowTest {};

// The face and sizes are ones whose bold outlines stand clearly apart from the regular ones under Wine: at
// small sizes hinting brings the two close, and the Tahoma that Wine ships draws its bold outlines as thin as
// its regular ones.
TEST_F(LabelFont, ABoldFontFromTheDescriptionDrawsHeavierThanTheSameTextRegular) {
  constexpr wchar_t kText[] = L"Heavier strokes";
  for (int32_t points : {14, 18}) {
    SCOPED_TRACE(points);
    OpenWindow& window = Open(Window(L"Weights")
                                  .Size(420, 120)
                                  .Background(Rgb(255, 255, 255))
                                  .Add(Label(L"Regular")
                                           .Caption(kText)
                                           .At(10, 10, 400, 40)
                                           .Font(L"Arial", points)
                                           .TextColour(Rgb(0, 0, 0))
                                           .Background(Rgb(255, 255, 255)))
                                  .Add(Label(L"Bold")
                                           .Caption(kText)
                                           .At(10, 60, 400, 40)
                                           .Font(L"Arial", points, true)
                                           .TextColour(Rgb(0, 0, 0))
                                           .Background(Rgb(255, 255, 255))));
    int regular = 0, bold = 0;
    EXPECT_TRUE(ox::test::PumpUntil([&] {
      regular = Ink(window[L"Regular"].ScreenRect());
      bold = Ink(window[L"Bold"].ScreenRect());
      return regular > 0 && bold > 0;
    })) << "both labels draw their text";
    EXPECT_GT(bold * 10, regular * 13) << "bold " << bold << ", regular " << regular;
    window.Close();
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  }
}

// The text colour written at run time is the colour that the text is drawn in, and the one read back; the
// background colour stays behind it.
TEST_F(LabelFont, ATextColourSetAtRunTimeColoursTheText) {
  constexpr COLORREF kRed = RGB(220, 0, 0);
  OpenWindow& window = Open(Window(L"Colours")
                                .Size(320, 80)
                                .Background(Rgb(255, 255, 255))
                                .Add(Label(L"Coloured")
                                         .Caption(L"Coloured text")
                                         .At(10, 10, 300, 40)
                                         .Font(L"Arial", 18, true)
                                         .TextColour(Rgb(0, 0, 0))
                                         .Background(Rgb(255, 255, 255))));
  ControlHandle label = window[L"Coloured"];
  label.Set(Property::kTextColour, int32_t(kRed));
  EXPECT_EQ(label.Text(Property::kTextColour), std::to_wstring(kRed));
  const RECT place = label.ScreenRect();
  int red = 0;
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const ox::test::Capture capture = ox::test::Capture::Screen(place);
    red = capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, kRed, 40);
    return red > 20;
  })) << red
      << " red pixels in the label";
}

}  // namespace
}  // namespace ox::authoring
