// A label's text effects through the real DLLs: a rich caption, from the description or set at run time, scrolls in
// each direction and comes round, and blinks.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using namespace std::chrono_literals;

constexpr wchar_t kRichCaption[] = L"{\\rtf1 one\\par two\\par three}";

// The dark pixels of the control on screen, and the first column and row that has one: where its text is.
struct Ink {
  int total = 0;
  int firstColumn = -1, firstRow = -1;
};
Ink InkOf(const RECT& place) {
  const ox::test::Capture capture = ox::test::Capture::Screen(place);
  Ink ink;
  for (int y = 0; y < capture.Height(); ++y) {
    for (int x = 0; x < capture.Width(); ++x) {
      const COLORREF pixel = capture.Pixel(POINT{x, y});
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) > 3 * 96) continue;
      ++ink.total;
      if (ink.firstColumn < 0 || x < ink.firstColumn) ink.firstColumn = x;
      if (ink.firstRow < 0 || y < ink.firstRow) ink.firstRow = y;
    }
  }
  return ink;
}

// The first scrolling frame asks the display for its vertical blank, and the first rich text loads the rich-edit
// library and makes its hidden editor: each once for the process.
class WarmUp : public AuthoredWindowTest {};
TEST_F(WarmUp, ScrollsARichCaptionOnce) {
  OpenWindow& window = Open(Window(L"Warm").Size(320, 120).Add(
      Label(L"Rich").Caption(kRichCaption).RichText().At(10, 10, 200, 90).Scrolling(1, 3, 15)));
  ox::test::PumpFor(200ms);
  window.Close();
}

class LabelEffect : public AuthoredWindowTest {};

TEST_F(LabelEffect, ARichCaptionScrollsInEveryDirectionAndComesRound) {
  struct Case {
    int32_t direction;
    bool horizontal;
  };
  for (const Case c : {Case{1, true}, Case{2, true}, Case{4, false}, Case{8, false}}) {
    SCOPED_TRACE(c.direction);
    OpenWindow& window = Open(Window(L"Ticker" + std::to_wstring(c.direction))
                                  .Size(320, 120)
                                  .Background(Rgb(255, 255, 255))
                                  .Add(Label(L"Rich")
                                           .Caption(kRichCaption)
                                           .RichText()
                                           .Multiline()
                                           .At(10, 10, 200, 90)
                                           .Background(Rgb(255, 255, 255))
                                           .Scrolling(c.direction, 9, 15)));
    const RECT place = window[L"Rich"].ScreenRect();
    // The text moves: the place of its first ink changes from frame to frame, and, once the offset has passed
    // the whole text and the area, the text has left and come back in.
    int lowest = INT32_MAX, highest = INT32_MIN, frames = 0;
    EXPECT_TRUE(ox::test::PumpUntil(
        [&] {
          const Ink ink = InkOf(place);
          if (ink.total == 0) return false;
          ++frames;
          const int at = c.horizontal ? ink.firstColumn : ink.firstRow;
          lowest = std::min(lowest, at);
          highest = std::max(highest, at);
          return highest - lowest > 40 && frames > 60;
        },
        10s))
        << "the rich text does not scroll: first ink between " << lowest << " and " << highest;
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window[L"Rich"].Text(Property::kCaption), kRichCaption);
    window.Close();
  }
}

// The VM turns rich text on and then sets the caption, as event code does: the label's window is made again for
// rich text, and the new one still draws the text and scrolls it.
TEST_F(LabelEffect, ARichCaptionSetAtRunTimeOnAScrollingLabelShowsAndMoves) {
  OpenWindow& window = Open(
      Window(L"Late")
          .Size(320, 120)
          .Background(Rgb(255, 255, 255))
          .Add(
              Label(L"Rich").Caption(L"plain").At(10, 10, 200, 90).Background(Rgb(255, 255, 255)).Scrolling(1, 2, 15)));
  window[L"Rich"].Set(Property::kRichText, 1);
  window[L"Rich"].Set(Property::kCaption, kRichCaption);
  EXPECT_EQ(window[L"Rich"].Text(Property::kRichText), L"1");
  const RECT place = window[L"Rich"].ScreenRect();
  int first = -1, last = -1;
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const Ink ink = InkOf(place);
    if (ink.total == 0) return false;
    if (first < 0) first = ink.total;
    last = ink.total;
    return last < first;
  })) << "the rich text does not show, or does not move out of its area: ink "
      << first << " then " << last;
}

TEST_F(LabelEffect, ARichCaptionBlinksByBeingCoveredInTheBlinkColour) {
  constexpr COLORREF kBlink = RGB(200, 30, 30);
  OpenWindow& window = Open(Window(L"Blinker")
                                .Size(320, 80)
                                .Background(Rgb(255, 255, 255))
                                .Add(Label(L"Rich")
                                         .Caption(kRichCaption)
                                         .RichText()
                                         .Multiline()
                                         .At(10, 10, 200, 60)
                                         .Background(Rgb(255, 255, 255))
                                         .Blinking(Rgb(200, 30, 30), 40)));
  const RECT place = window[L"Rich"].ScreenRect();
  // Phase 1 covers the text with the frame in the blink colour; phase 0 shows the text.
  bool covered = false, shown = false;
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const ox::test::Capture capture = ox::test::Capture::Screen(place);
    const RECT all{0, 0, capture.Width(), capture.Height()};
    const int blink = capture.Count(all, kBlink, 24);
    const int black = capture.Count(all, RGB(0, 0, 0), 60);
    if (blink > 0 && black == 0) covered = true;
    if (blink == 0 && black > 0) shown = true;
    return covered && shown;
  })) << "covered "
      << covered << ", text shown " << shown;
}

}  // namespace
}  // namespace ox::authoring
