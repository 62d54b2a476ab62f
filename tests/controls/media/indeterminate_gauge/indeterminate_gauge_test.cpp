// The indeterminate progress control through the real DLLs: the system's marquee bar, its settings as properties,
// and the older forms of its description block.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <chrono>
#include <set>
#include <string>

#include "authoring.h"
#include "controls/indeterminate_gauge.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/drawing/drawing_fixture.h"
#include "support/bmp_file.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

class GaugeOnAWindow : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenWith(Control gauge) {
    return Open(Window(L"Busy").Size(260, 80).Add(std::move(gauge.At(10, 10, 200, 24))));
  }
  static std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 63);
    return name;
  }
};

// The system's progress bar makes lasting drawing objects the first time it paints.
class WarmUp : public GaugeOnAWindow {};
TEST_F(WarmUp, TheNativeBarPaintsOnce) {
  OpenWindow& window = OpenWith(IndeterminateGauge(L"Gauge"));
  ControlHandle gauge = window[L"Gauge"];
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const ox::test::Capture bar = ox::test::Capture::Window(gauge.Hwnd());
    return bar.Pixel(POINT{0, bar.Height() / 2}) != bar.Pixel(POINT{bar.Width() / 2, bar.Height() / 2});
  }));
}

TEST_F(GaugeOnAWindow, AFreshGaugeIsTheSystemsMarqueeBarWithItsDefaults) {
  OpenWindow& window = OpenWith(IndeterminateGauge(L"Gauge"));
  ControlHandle gauge = window[L"Gauge"];
  EXPECT_EQ(ClassOf(gauge.Hwnd()), L"msctls_progress32");
  EXPECT_NE(GetWindowLongW(gauge.Hwnd(), GWL_STYLE) & PBS_MARQUEE, 0);
  // The native bar paints itself through the control's painting: its frame stands out from its inside.
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const ox::test::Capture bar = ox::test::Capture::Window(gauge.Hwnd());
    const int middle = bar.Height() / 2;
    return bar.Pixel(POINT{0, middle}) != bar.Pixel(POINT{bar.Width() / 2, middle});
  }));
  EXPECT_EQ(gauge.Text(Property::kType), L"113");
  EXPECT_EQ(gauge.Text(Property::kAnimatedImageStrip), L"0");
  EXPECT_EQ(gauge.Text(Property::kFrameCount), L"5");
  EXPECT_EQ(gauge.Text(Property::kAnimationDuration), L"200");
  EXPECT_EQ(gauge.Text(Property::kImageAnimationFlag), L"1");
  EXPECT_EQ(gauge.Text(Property::kCellInteger175), std::to_wstring(0x808080));
}

TEST_F(GaugeOnAWindow, SettingsTakeSoundValuesAndIgnoreTheOthers) {
  OpenWindow& window = OpenWith(IndeterminateGauge(L"Gauge"));
  ControlHandle gauge = window[L"Gauge"];
  gauge.Set(Property::kAnimationDuration, 150);
  EXPECT_EQ(gauge.Text(Property::kAnimationDuration), L"150");
  gauge.Set(Property::kAnimationDuration, 0);
  EXPECT_EQ(gauge.Text(Property::kAnimationDuration), L"150");
  // The longest duration is the longest that milliseconds hold.
  gauge.Set(Property::kAnimationDuration, 2147483647);
  EXPECT_EQ(gauge.Text(Property::kAnimationDuration), L"214748364");
  gauge.Set(Property::kFrameCount, -2);
  EXPECT_EQ(gauge.Text(Property::kFrameCount), L"5");
  gauge.Set(Property::kAnimatedImageStrip, 7);
  EXPECT_EQ(gauge.Text(Property::kAnimatedImageStrip), L"0");
  // The image strip is no system bar: its window is made again as the library's own.
  gauge.Set(Property::kAnimatedImageStrip, 2);
  EXPECT_EQ(gauge.Text(Property::kAnimatedImageStrip), L"2");
  EXPECT_EQ(ClassOf(gauge.Hwnd()), L"OmbrixObject");
}

// Three 40 x 40 frames one below the other: red, green, blue.
uint32_t Frames(int, int y) { return y < 40 ? 0xFFFF0000u : y < 80 ? 0xFF00A000u : 0xFF0000FFu; }

// A gauge of the image strip kind plays the strip's frames in turn, a cycle through them lasting its duration.
TEST_F(GaugeOnAWindow, AnImageStripPlaysItsFramesInTurn) {
  const std::wstring path = ox::test::WriteTemporaryFile(L"ox_gauge_strip.png", host::test::MakePng(40, 120, &Frames));
  Control design = IndeterminateGauge(L"Gauge");
  auto& part = design.Own<IndeterminateGaugePart>();
  part.mode = 2;
  part.strip = path;
  part.frames = 3;
  part.cycleMilliseconds = 300;
  OpenWindow& window = OpenWith(std::move(design));
  ControlHandle gauge = window[L"Gauge"];
  std::set<COLORREF> seen;
  ox::test::PumpUntil(
      [&] {
        const ox::test::Capture bar = ox::test::Capture::Window(gauge.Hwnd());
        const COLORREF centre = bar.Pixel(POINT{bar.Width() / 2, bar.Height() / 2});
        for (COLORREF frame : {RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255)})
          if (ox::test::Near(centre, frame, 40)) seen.insert(frame);
        return seen.size() == 3;
      },
      std::chrono::seconds(5));
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(GaugeOnAWindow, OlderBlocksKeepTheDefaultsOfWhatTheyLack) {
  struct Case {
    uint32_t version;
    const wchar_t* colour;
    const wchar_t* duration;
  };
  for (const Case& c : {Case{2001, L"8421504", L"200"}, Case{2002, L"255", L"200"}, Case{2003, L"255", L"50"}}) {
    SCOPED_TRACE(testing::Message() << "version " << c.version);
    Control design = IndeterminateGauge(L"Gauge");
    IndeterminateGaugePart& part = design.Own<IndeterminateGaugePart>();
    part.gaugeVersion = c.version;
    part.colour = 255;
    part.cycleMilliseconds = 500;
    part.frames = 8;
    OpenWindow& window = OpenWith(std::move(design));
    ControlHandle gauge = window[L"Gauge"];
    EXPECT_EQ(gauge.Text(Property::kFrameCount), L"8");
    EXPECT_EQ(gauge.Text(Property::kCellInteger175), c.colour);
    EXPECT_EQ(gauge.Text(Property::kAnimationDuration), c.duration);
    window.Close();
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  }
}

}  // namespace
}  // namespace ox::authoring
