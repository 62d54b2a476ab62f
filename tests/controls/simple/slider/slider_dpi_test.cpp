// Sliders and knobs at 96 and 144 dpi, dragged with the real mouse: the thumb scales with the control, a drag
// raises 28 once for each change and ends on the maximum, and a knob follows the mouse's angle.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "../../base/dpi_fixture.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_view.h"
#include "controls/base/event_raising.h"
#include "controls/base/paint_options.h"
#include "controls/simple/slider/rotary_slider.h"
#include "controls/simple/slider/slider.h"
#include "core/system/owned_handle.h"
#include "draw/elements/control_elements.h"
#include "draw/fills/fill.h"
#include "support/compatible_bitmap.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::test {
namespace {

class SliderAtDpi : public ControlsAtDpi<CChampPotentiometre, testing::TestWithParam<int>> {
 protected:
  void SetUp() override { Open(GetParam()); }

  // A slider of the window at a rectangle given at 96 dpi.
  template <class T>
  T& Add(int32_t nType, RECT rect96) {
    T& slider = Make<T>(nType);
    const CRectangle place = Place(slider, rect96);
    recorder.onEvent = [this, &slider](int32_t event) {
      if (event == ox::kEventSliderChange) values.insert(slider.Plage().Valeur());
    };
    slider.TailleCurseurDefaut();
    Show(slider, place, false);
    slider.CalculeDisposition();
    Repaint();
    return slider;
  }

  int Scaled(int n) const { return MulDiv(n, GetParam(), 96); }

  void DragSlider() {
    auto& slider = Add<CChampPotentiometre>(ox::kSliderType, RECT{10, 10, 220, 50});
    EXPECT_EQ(slider.nLongueurCurseur(), Scaled(7));
    EXPECT_EQ(slider.nEpaisseurCurseur(), Scaled(20));
    const int y = slider.Geometrie().nHauteurClient / 2;
    const RECT thumb = slider.GetRectCurseur();
    int x = (thumb.left + thumb.right) / 2;
    mouse.Press(At(slider, x, y));
    for (; x < slider.Geometrie().nLargeurClient + 20; x += Scaled(7)) mouse.MoveTo(At(slider, x, y));
    mouse.Release(At(slider, x, y));
    EXPECT_TRUE(PumpUntil([&] { return slider.Plage().Valeur() == 100; }));
  }

  // A bitmap of the slider's client size, green before the slider paints into it.
  struct OnGreen {
    explicit OnGreen(CChampPotentiometre& slider)
        : w(slider.Geometrie().nLargeurClient), h(slider.Geometrie().nHauteurClient), bitmap(w, h) {
      const RECT all{0, 0, w, h};
      FillRect(bitmap.Dc(), &all, ox::GdiObject<HBRUSH>(CreateSolidBrush(kGreen)).get());
    }
    HDC Dc() const { return bitmap.Dc(); }
    const int w, h;
    const ox::test::CompatibleBitmap bitmap;
  };

  // A slider with a built-in thumb picture and both rows of ticks, painted: its thumb's and its first ticks' sizes.
  void PaintBuiltInThumb() {
    auto& slider = Add<CChampPotentiometre>(ox::kSliderType, RECT{10, 10, 220, 60});
    slider.SetTypeCurseur(2);  // the picture pointing down, 11 by 22 at 96 dpi
    slider.SetValeur(50);
    slider.CalculeDisposition();
    EXPECT_EQ(slider.nLongueurCurseur(), Scaled(11));
    EXPECT_EQ(slider.nEpaisseurCurseur(), Scaled(22));

    const OnGreen canvas(slider);
    const HDC dc = canvas.Dc();
    const int h = canvas.h;
    {
      CContexteDessin contexte(dc, POINT{0, 0}, 0);
      slider.pclGetVue()->PeintContenu(contexte);
    }
    // The first tick stands at the track's start: its column differs from one between two ticks, above and below
    // the thumb's band, over the length of a tick on each side.
    const int tick = slider.nGetDebutPiste();
    const int between = tick + (slider.nGetFinPiste() - slider.nGetDebutPiste()) / 20;
    const RECT thumb = slider.GetRectCurseur();
    int before = 0, after = 0;
    for (int y = 0; y < h; ++y) {
      if (GetPixel(dc, tick, y) == GetPixel(dc, between, y)) continue;
      if (y < thumb.top) ++before;
      if (y >= thumb.bottom) ++after;
    }
    EXPECT_EQ(before, Scaled(5));
    EXPECT_EQ(after, Scaled(5));
  }

  // A slider whose own frame fills with a gradient, its background painted: red at the top, blue at the bottom.
  void PaintGradientBackground() {
    auto& slider = Add<CChampPotentiometre>(ox::kSliderType, RECT{10, 10, 220, 60});
    CCadre& frame = slider.pclGetStyleCurseur()->cadre();
    frame.SetAvecFond(true);
    frame.pclGetFond()->SetDescription(L"255,16711680,90,2");
    const OnGreen canvas(slider);
    {
      CContexteDessin contexte(canvas.Dc(), POINT{0, 0}, 0);
      slider.PeintAvecOptions(contexte, ox::kPaintBackground, nullptr);
    }
    const COLORREF top = GetPixel(canvas.Dc(), 1, 1), bottom = GetPixel(canvas.Dc(), canvas.w - 2, canvas.h - 2);
    EXPECT_GT(GetRValue(top), GetBValue(top)) << "top " << std::hex << top;
    EXPECT_GT(GetBValue(bottom), GetRValue(bottom)) << "bottom " << std::hex << bottom;
    EXPECT_EQ(GetGValue(top), 0);
  }

  std::set<int32_t> values;  // the values that the last slider added held at its changes
  Mouse mouse;
};

// The first drags, the first built-in thumb and the first gradient fill the process's caches (the input path, pens,
// the thumb's frame, the gradient's bitmaps).
using WarmUp = SliderAtDpi;
TEST_P(WarmUp, ASliderIsDragged) { DragSlider(); }
TEST_P(WarmUp, ABuiltInThumbIsPainted) { PaintBuiltInThumb(); }
TEST_P(WarmUp, AGradientBackgroundIsPainted) { PaintGradientBackground(); }
INSTANTIATE_TEST_SUITE_P(, WarmUp, testing::Values(96, 144));

TEST_P(SliderAtDpi, TheThumbScalesAndADragRaises28OnceForEachChange) {
  DragSlider();
  EXPECT_EQ(recorder.Count(ox::kEventSliderChange), int(values.size()));
  EXPECT_GT(recorder.Count(ox::kEventSliderChange), 10);
  EXPECT_EQ(*values.rbegin(), 100);
  // The user's change marks the slider and its window modified.
  EXPECT_TRUE(controls.back()->bEstModifie());
  EXPECT_TRUE(window->bEstModifie());
  // Setting the value raises nothing and marks nothing.
  controls.back()->EffaceModification();
  window->EffaceModification();
  const int before = recorder.Count(ox::kEventSliderChange);
  controls.back()->SetValeur(3);
  EXPECT_EQ(recorder.Count(ox::kEventSliderChange), before);
  EXPECT_FALSE(controls.back()->bEstModifie());
  EXPECT_FALSE(window->bEstModifie());
}

// A slider whose own frame fills with a gradient paints that gradient as its background, over its whole client area.
TEST_P(SliderAtDpi, AGradientFrameIsTheSlidersBackground) { PaintGradientBackground(); }

// The built-in thumb pictures and the tick marks are designed at 96 dpi and drawn at the control's DPI.
TEST_P(SliderAtDpi, BuiltInThumbsAndTickMarksScaleWithTheControl) { PaintBuiltInThumb(); }

// The parent is painted behind a slider whose track frame or thumb picture lets it through, and behind one whose
// own frame is cut out by a region; a plain slider covers it. A knob always shows its parent around the disc.
TEST_P(SliderAtDpi, TheParentShowsThroughTheTrackTheThumbOrACutOutFrame) {
  auto& slider = Add<CChampPotentiometre>(ox::kSliderType, RECT{10, 10, 220, 50});
  CElementStyleCurseur& style = *slider.pclGetStyleCurseur();
  EXPECT_FALSE(slider.bFondTransparent()) << "a plain slider";
  style.cadre().SetGenre(ox::kFrameCircle);
  EXPECT_TRUE(slider.bFondTransparent()) << "its own frame cut out by a region";
  EXPECT_TRUE(dynamic_cast<CVueChamp_Win32&>(*slider.pclGetVue()).bCadreParRegion()) << "the view's own query";
  style.cadre().SetGenre(style.cadre1.nGenre);
  EXPECT_FALSE(slider.bFondTransparent());
  style.cadre1.SetGenre(ox::kFrameCircle);
  EXPECT_TRUE(slider.bFondTransparent()) << "a round track";
  auto& knob = Add<CChampPotentiometreRotatif>(ox::kRotarySliderType, RECT{10, 60, 90, 140});
  EXPECT_TRUE(knob.bFondTransparent());
}

TEST_P(SliderAtDpi, AKnobFollowsTheAngle) {
  auto& knob = Add<CChampPotentiometreRotatif>(ox::kRotarySliderType, RECT{10, 10, 130, 130});
  knob.SetMaximum(270);
  const int cx = knob.nGetCentreX(), cy = knob.nGetCentreY();
  const double r = Scaled(30);
  const auto point = [&](double degrees) {
    const double a = degrees * 3.1415926535 / 180.0;
    return At(knob, cx + int(std::lround(std::cos(a) * r)), cy + int(std::lround(std::sin(a) * r)));
  };
  // The minimum points down and to the left; pressed there the knob drags.
  mouse.Press(point(137));
  struct Step {
    double screen;
    int value;
  };
  for (const Step step : {Step{180, 45}, Step{270, 135}, Step{0, 225}}) {
    mouse.MoveTo(point(step.screen));
    EXPECT_TRUE(PumpUntil([&] { return std::abs(knob.Plage().Valeur() - step.value) <= 2; }))
        << GetParam() << " dpi, at " << step.screen << " degrees: " << knob.Plage().Valeur();
  }
  mouse.Release(point(0));
  PumpPending();
  EXPECT_EQ(recorder.Count(ox::kEventSliderChange), int(values.size()));
}

// A value change redraws the whole knob through the control's own redraw, which its invalidation lock holds back.
TEST_P(SliderAtDpi, AKnobsValueChangeRedrawsItWholeUnlessItsRedrawIsLocked) {
  auto& knob = Add<CChampPotentiometreRotatif>(ox::kRotarySliderType, RECT{10, 10, 130, 130});
  const HWND hwnd = knob.hGetHwnd();
  ValidateRect(hwnd, nullptr);
  knob.Peinture().nVerrouInvalidation = 1;
  knob.SetValeur(40);
  EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));
  knob.Peinture().nVerrouInvalidation = 0;
  knob.SetValeur(60);
  RECT update{}, client{};
  GetClientRect(hwnd, &client);
  ASSERT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  EXPECT_TRUE(EqualRect(&update, &client));
  EXPECT_EQ(knob.Peinture().nDrapeauxMiseAJour, 1u);
}

// The knob's pens are transparent: the gaps of its dotted focus circle show the knob, not the background colour of
// the device context.
TEST_P(SliderAtDpi, TheKnobsDottedFocusCircleLeavesItsGapsUnpainted) {
  auto& knob = Add<CChampPotentiometreRotatif>(ox::kRotarySliderType, RECT{10, 10, 130, 130});
  SetForegroundWindow(window->hGetHwnd());
  SetFocus(knob.hGetHwnd());
  PumpPending();
  ASSERT_EQ(GetFocus(), knob.hGetHwnd());
  const int w = knob.Geometrie().nLargeurClient, h = knob.Geometrie().nHauteurClient;
  const ox::test::CompatibleBitmap bitmap(w, h);
  const HDC dc = bitmap.Dc();
  const RECT all{0, 0, w, h};
  FillRect(dc, &all, ox::GdiObject<HBRUSH>(CreateSolidBrush(kGreen)).get());
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, kRed);
  {
    CContexteDessin contexte(dc, POINT{0, 0}, 0);
    knob.pclGetVue()->PeintContenu(contexte);
  }
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  int red = 0, black = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const COLORREF pixel = GetPixel(dc, x, y);
      red += pixel == kRed;
      black += pixel == kBlack;
    }
  }
  EXPECT_EQ(red, 0);
  EXPECT_GT(black, 0);
}

INSTANTIATE_TEST_SUITE_P(, SliderAtDpi, testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
