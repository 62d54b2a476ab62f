// A label's font weight from its description, drawn through the real DLLs: the record's weight reaches the
// screen.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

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

}  // namespace
}  // namespace ox::authoring
