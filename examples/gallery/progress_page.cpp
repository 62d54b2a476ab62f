// Progress bars, dials and spin buttons: bars filled to several values, one with its value shown, a vertical
// one, one centred on zero; a dial with its needle and a cumulative dial; two spin buttons that step a counter; and an
// indeterminate bar, the system's marquee.
#include <string>

#include "controls/indeterminate_gauge.h"
#include "controls/progress.h"
#include "controls/spin.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 552;
constexpr uint32_t kBarColour = Rgb(22, 96, 180);
constexpr uint32_t kWarmColour = Rgb(214, 110, 40);

Control Bar(const wchar_t* name, double value, int32_t x, int32_t y, int32_t width, int32_t height) {
  Control bar = ProgressBar(name).At(x, y, width, height);
  auto& part = bar.Own<ProgressBarPart>();
  part.Value(value).BarColour(kBarColour);
  part.style.element.option = 0;
  // The sunken frame's lower and right sides in the shadow shade: in the highlight shade they would vanish against
  // the page's pale background.
  part.style.barFrame.line = kShadeSecond;
  part.style.barFrame.background = Rgb(255, 255, 255);
  part.style.textFont.face = ox::gallery::kFace;
  return bar;
}

Control Gauge(const wchar_t* name, double value, int32_t x, int32_t y, int32_t side) {
  Control gauge = ProgressBar(name).At(x, y, side, side);
  auto& part = gauge.Own<ProgressBarPart>();
  part.Dial().Value(value);
  part.style.element.option = 0;
  part.style.barFrame.kind = static_cast<int32_t>(FrameKind::kBackground);
  part.style.barFrame.background = ox::gallery::kPageColour;
  part.style.dial.labels.font.face = ox::gallery::kFace;
  part.style.dial.labels.font.height = -11;
  part.style.dial.labels.font.colour = ox::gallery::kInkColour;
  part.style.dial.needle = kWarmColour;
  // The needle ends at the graduations, short of the labels around them.
  part.style.dial.needleLength = 0.62;
  // Labels upright, outside the ticks.
  part.style.dial.options = 0x3003B;
  return gauge;
}

Control Stepper(const wchar_t* name, int32_t x, int32_t y, int32_t width, int32_t height) {
  Control spin = Spin(name).At(x, y, width, height);
  // Raised buttons on the face shade, which sink while pressed.
  spin.Own<SpinPart>().style.element.frame.frame.kind = static_cast<int32_t>(FrameKind::kRaised3D);
  spin.Own<SpinPart>().style.element.frame.frame.background = kShadeFace;
  return spin;
}

}  // namespace

OX_GALLERY_PAGE(progress, L"Progress bars, dials and spin buttons") {
  Control withText = Bar(L"Shown", 65, kLeft, 142, 260, 22);
  withText.Own<ProgressBarPart>().ShowValue(2);
  withText.Own<ProgressBarPart>().style.textVertical = 1;
  Control tall = Bar(L"Tall", 70, kLeft + 300, 92, 22, 104);
  tall.Own<ProgressBarPart>().vertical = 1;
  withText.Own<ProgressBarPart>().style.textFont.colour = ox::gallery::kInkColour;
  Control overlaid = Bar(L"Overlaid", 80, kLeft, 210, 260, 20);
  overlaid.Own<ProgressBarPart>().ShowValue(1);
  overlaid.Own<ProgressBarPart>().style.overlay = 1;
  overlaid.Own<ProgressBarPart>().style.textFont.colour = ox::gallery::kInkColour;
  Control centred = Bar(L"Centred", -30, kLeft, 180, 260, 16);
  // A centred bar runs from the minimum to the maximum on the right half and as far again below the minimum on the
  // left, so that from 0 to 100 a value of -30 fills three tenths of the left half.
  centred.Own<ProgressBarPart>().Bounds(0, 100).mode = 1;
  Control cumulative = Gauge(L"Filling", 60, kLeft + 466, 84, 124);
  cumulative.Own<ProgressBarPart>().cumulative = 1;
  cumulative.Own<ProgressBarPart>().style.dial.options = 0x3001B;

  Control across = Stepper(L"Across", kLeft + 120, 278, 44, 24);
  across.Own<SpinPart>().Bounds(0, 10).Wrap();
  Control upright = Stepper(L"Upright", kLeft + 300, 270, 22, 40);
  upright.Own<SpinPart>().Bounds(0, 100).Step(5).Vertical();

  page.design =
      Window(L"GalleryProgress")
          .Title(L"ox220obj gallery: progress bars, dials and spin buttons")
          .Size(620, 400)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Progress bars, dials and spin buttons", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"Hint", L"Bars and dials show a value between two bounds; spin buttons step one.",
                                 kLeft, 56, kWidth))
          .Add(ox::gallery::Note(L"BarsCaption", L"Bars at 40, 65, -30 around zero, and 80 %", kLeft, 92, 270))
          .Add(Bar(L"Plain", 40, kLeft, 116, 260, 16))
          .Add(withText)
          .Add(centred)
          .Add(overlaid)
          .Add(tall)
          .Add(ox::gallery::Note(L"DialCaption", L"A dial at 70, and one that fills to 60", kLeft + 346, 214, 240))
          .Add(Gauge(L"Needle", 70, kLeft + 336, 84, 124))
          .Add(cumulative)
          .Add(
              ox::gallery::Note(L"SpinCaption", L"Spin buttons: 0 to 10, wrapping; and 0 to 100 by 5", kLeft, 244, 400))
          .Add(across)
          .Add(Label(L"AcrossValue")
                   .Caption(L"0")
                   .At(kLeft, 278, 110, 24)
                   .Font(ox::gallery::kFace, 10, true)
                   .TextColour(ox::gallery::kAccentColour)
                   .Align(Align::kEnd, Align::kCentre))
          .Add(upright)
          .Add(Label(L"UprightValue")
                   .Caption(L"0")
                   .At(kLeft + 190, 278, 100, 24)
                   .Font(ox::gallery::kFace, 10, true)
                   .TextColour(ox::gallery::kAccentColour)
                   .Align(Align::kEnd, Align::kCentre))
          .Add(ox::gallery::Note(L"BusyCaption", L"An indeterminate bar: work goes on, for how long it does not say",
                                 kLeft, 320, 400))
          .Add(IndeterminateGauge(L"Busy").At(kLeft, 346, 260, 16));
  page.events = [](OpenWindow& window) {
    for (const auto& [spin, shown] : {std::pair{L"Across", L"AcrossValue"}, std::pair{L"Upright", L"UprightValue"}}) {
      const std::wstring spinName = spin, shownName = shown;
      auto show = [&window, spinName, shownName] {
        window[shownName].Set(Property::kCaption, window[spinName].Text(Property::kValue));
      };
      window[spinName].On(Event::kSpinIncrease, show);
      window[spinName].On(Event::kSpinDecrease, show);
    }
  };
}
