// Scroll bars: a horizontal and a vertical bar whose event code shows their value, a bar that does not take input,
// and a range scroll bar whose handles move either end of its window of values.
#include <string>

#include "controls/scroll_bars.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
// 24 + 472 ends at 496, which leaves the same 24 pixels free on the right of the 520 wide window.
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;
constexpr int32_t kThickness = 17;
constexpr int32_t kGreyedState = 4;
// The tracks in one plain tone that stands out from the page.
constexpr uint32_t kTrackColour = Rgb(224, 228, 235);

// The fixed width of 360 ends at x 384, so a value label placed at kLeft + 372, or 396, stands 12
// pixels clear of the bar.
Control Horizontal(const wchar_t* name, int32_t y, int32_t minimum, int32_t maximum, int32_t page) {
  Control bar = ScrollBar(name).At(kLeft, y, 360, kThickness).Background(kTrackColour);
  bar.Own<ScrollBarPart>().Horizontal().Bounds(minimum, maximum, page);
  return bar;
}

// The text shows only until the page's event code is attached, which at once rewrites the caption
// from the bar's own value.
Control Value(const wchar_t* name, const wchar_t* text, int32_t x, int32_t y, int32_t width) {
  return Label(name)
      .Caption(text)
      .At(x, y, width, 20)
      .Font(ox::gallery::kFace, 9, true)
      .TextColour(ox::gallery::kAccentColour)
      .Align(Align::kStart, Align::kCentre);
}
}  // namespace

OX_GALLERY_PAGE(scroll_bars, L"Scroll bars") {
  // The right edge falls at 24 + 472 = 496, in line with the content above; the bar starts at 479,
  // just past the DepthValue label, which ends at 476.
  Control vertical = ScrollBar(L"Depth").At(kLeft + kWidth - kThickness, 92, kThickness, 156).Background(kTrackColour);
  vertical.Own<ScrollBarPart>().Bounds(0, 50, 5);
  Control range = RangeScrollBar(L"Period").At(kLeft, 280, 360, 20);
  range.Own<RangeScrollBarPart>().Range(1, 365).Count(90);
  page.design =
      Window(L"GalleryScrollBars")
          .Title(L"ox220obj gallery: scroll bars")
          .Size(520, 340)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Scroll bars", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"Drag a thumb, click an arrow or a page area, or hold it down.", kLeft, 56,
                                 kWidth))
          .Add(Horizontal(L"Volume", 92, 0, 100, 10))
          .Add(Value(L"VolumeValue", L"Volume: 40", kLeft + 372, 90, 80))
          .Add(Horizontal(L"Zoom", 134, 10, 400, 50))
          .Add(Value(L"ZoomValue", L"Zoom: 100", kLeft + 372, 132, 80))
          .Add(Horizontal(L"Locked", 176, 1, 100, 25))
          .Add(ox::gallery::Note(L"LockedNote", L"A bar that takes no input.", kLeft, 200, 360))
          .Add(vertical)
          .Add(Value(L"DepthValue", L"Depth: 20", kLeft + 372, 226, 80))
          .Add(ox::gallery::Note(L"RangeNote", L"A range scroll bar: drag a handle to move one end of the period.",
                                 kLeft, 250, kWidth))
          .Add(range)
          .Add(Value(L"PeriodValue", L"Days 120 to 209", kLeft + 372, 280, 100));
  // The start values go in before the handlers, since show and period below read them back for the
  // first captions.
  page.events = [](OpenWindow& window) {
    window[L"Volume"].Set(Property::kValue, 40);
    window[L"Zoom"].Set(Property::kValue, 100);
    window[L"Depth"].Set(Property::kValue, 20);
    window[L"Locked"].Set(Property::kValue, 60);
    window[L"Period"].Set(Property::kValue, 120);
    const auto show = [&window](const wchar_t* bar, const wchar_t* label, std::wstring before, std::wstring after) {
      // The handler runs long after show has returned: it copies the two texts but keeps only
      // pointers to the two names, which must therefore be literals or live as long.
      const auto update = [&window, bar, label, before, after] {
        window[label].Set(Property::kCaption, before + window[bar].Text(Property::kValue) + after);
      };
      window[bar].On(Event::kScrollChange, update).On(Event::kScrollEnd, update);
      update();
    };
    show(L"Volume", L"VolumeValue", L"Volume: ", L"");
    show(L"Zoom", L"ZoomValue", L"Zoom: ", L"");
    show(L"Depth", L"DepthValue", L"Depth: ", L"");
    // The last day belongs to the period, hence the - 1: a start of 120 and a count of 90 give 120
    // + 90 - 1 = 209. Both properties must read as numbers, because std::stoi throws on other
    // text.
    const auto period = [&window] {
      const std::wstring start = window[L"Period"].Text(Property::kValue);
      const int32_t first = std::stoi(start);
      const int32_t count = std::stoi(window[L"Period"].Text(Property::kStepCount));
      window[L"PeriodValue"].Set(Property::kCaption, L"Days " + start + L" to " + std::to_wstring(first + count - 1));
    };
    window[L"Period"].On(Event::kRangeChange, period).On(Event::kScrollChange, period).On(Event::kScrollEnd, period);
    period();
    // Greyed at run time, after its value is set; no label or handler follows this bar.
    window[L"Locked"].Set(Property::kState, kGreyedState);
  };
}
