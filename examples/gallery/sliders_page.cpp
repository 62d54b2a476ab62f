// Sliders: horizontal sliders with the plain thumb and with built-in thumb pictures, a vertical slider, one that
// takes no input, and two rotary knobs; the event code of each shows its value.
#include <string>

#include "controls/sliders.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
// Headings and notes start at 24 and run 472 wide. Horizontal sliders stop at 24 + 320 = 344, so
// their value labels fit from 356 to 446, short of the vertical slider at 476.
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;
constexpr int32_t kSliderWidth = 320;
constexpr int32_t kGreyedState = 4;

// The slider's own settings go in a separate statement so that the control itself can be returned.
// A row is 36 high and its 20-high value label sits 8 lower, (36 - 20) / 2, which keeps the two
// centred on each other.
Control Horizontal(const wchar_t* name, int32_t y, int32_t thumb, bool before, bool after) {
  Control slider = Slider(name).At(kLeft, y, kSliderWidth, 36);
  slider.Own<SliderPart>().Bounds(0, 100).Page(10).Thumb(thumb).Ticks(before, after);
  return slider;
}

// No caption is given here: the page's events write it, finding the label by this name.
Control Value(const wchar_t* name, int32_t x, int32_t y) {
  return Label(name)
      .At(x, y, 90, 20)
      .Font(ox::gallery::kFace, 9, true)
      .TextColour(ox::gallery::kAccentColour)
      .Align(Align::kStart, Align::kCentre);
}
}  // namespace

OX_GALLERY_PAGE(sliders, L"Sliders") {
  Control vertical = Slider(L"Level").At(476, 92, 40, 190);
  Control gain = RotarySlider(L"Gain").At(540, 88, 96, 96);
  gain.Own<RotarySliderPart>().Bounds(0, 100).Page(10);
  Control pan = RotarySlider(L"Pan").At(552, 214, 72, 72);
  // Bounds may go below zero: a page of 25 crosses this range of 100 in four steps.
  pan.Own<RotarySliderPart>().Indicator(2).Bounds(-50, 50).Page(25);
  vertical.Own<SliderPart>().Bounds(0, 20).Page(5).Vertical().Thumb(5).Ticks(true, false);
  page.design =
      Window(L"GallerySliders")
          .Title(L"ox220obj gallery: sliders")
          .Size(660, 322)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Sliders", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"Drag a thumb, click beside it and hold, turn the wheel or use the keys.",
                                 kLeft, 56, kWidth))
          .Add(Horizontal(L"Volume", 88, 1, true, true))
          .Add(Value(L"VolumeValue", kLeft + kSliderWidth + 12, 96))
          .Add(Horizontal(L"Balance", 134, 2, true, false))
          .Add(Value(L"BalanceValue", kLeft + kSliderWidth + 12, 142))
          .Add(Horizontal(L"Treble", 180, 4, false, true))
          .Add(Value(L"TrebleValue", kLeft + kSliderWidth + 12, 188))
          .Add(Horizontal(L"Locked", 226, 1, true, true))
          .Add(ox::gallery::Note(L"LockedNote", L"A slider that takes no input.", kLeft, 264, kSliderWidth))
          .Add(vertical)
          .Add(Value(L"LevelValue", 462, 290))
          .Add(gain)
          .Add(Value(L"GainValue", 556, 188))
          .Add(pan)
          .Add(Value(L"PanValue", 556, 290));
  page.events = [](OpenWindow& window) {
    // Start values must lie within the bounds set in the design, such as 8 in 0 to 20 for Level.
    // They come before the show calls, which read them at once.
    window[L"Volume"].Set(Property::kValue, 40);
    window[L"Balance"].Set(Property::kValue, 50);
    window[L"Treble"].Set(Property::kValue, 70);
    window[L"Locked"].Set(Property::kValue, 30);
    window[L"Level"].Set(Property::kValue, 8);
    window[L"Gain"].Set(Property::kValue, 65);
    window[L"Pan"].Set(Property::kValue, -10);
    // Locked has no value label, so it gets no show call below.
    window[L"Locked"].Set(Property::kState, kGreyedState);
    const auto show = [&window](const wchar_t* slider, const wchar_t* label, std::wstring before) {
      // The handler outlives this call of show, so it copies the names and the prefix. It keeps
      // only a reference to the window, which must still exist whenever the handler runs.
      const auto update = [&window, slider, label, before] {
        window[label].Set(Property::kCaption, before + window[slider].Text(Property::kValue));
      };
      window[slider].On(Event::kSliderChange, update);
      // Fills the label without waiting for a first change.
      update();
    };
    show(L"Volume", L"VolumeValue", L"Volume: ");
    show(L"Balance", L"BalanceValue", L"Balance: ");
    show(L"Treble", L"TrebleValue", L"Treble: ");
    show(L"Level", L"LevelValue", L"Level: ");
    show(L"Gain", L"GainValue", L"Gain: ");
    show(L"Pan", L"PanValue", L"Pan: ");
  };
}
