// Spin button frames: the arrow and sign glyphs at chosen pixels.
#include "draw/elements/spin_frame.h"

#include <gtest/gtest.h>

#include "draw/context/drawing_context.h"
#include "draw/fills/fill.h"
#include "draw/text/canvas.h"

namespace {

using ox::test::Canvas;

int RowLength(const Canvas& canvas, int y, COLORREF colour) { return canvas.Count(colour, RECT{0, y, 40, y + 1}); }

TEST(SpinFrame, ArrowLinesGrowByTwoFromTheApex) {
  Canvas canvas(40, 30);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  CCadreFlecheSpin frame;
  frame.SetRect(RECT{10, 10, 26, 20});  // 16 by 10: base 8, four lines
  frame.DessineFleche(ctx, ox::kSpinHaut, RGB(255, 0, 0));
  const RECT ink = canvas.Box([](COLORREF c) { return c == RGB(255, 0, 0); });
  ASSERT_EQ(ink.bottom - ink.top, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(RowLength(canvas, ink.top + i, RGB(255, 0, 0)), 2 * i + 1);
  EXPECT_TRUE(frame.bContient(10, 10));
  EXPECT_FALSE(frame.bContient(26, 10));

  canvas.Clear();
  CCadreFlecheSpin narrow;
  narrow.SetRect(RECT{0, 0, 6, 20});
  narrow.DessineFleche(ctx, ox::kSpinHaut, RGB(255, 0, 0));
  EXPECT_TRUE(IsRectEmpty(&static_cast<const RECT&>(canvas.Ink())));

  canvas.Clear();
  CCadreFlecheSpin plus;
  plus.nModeSigne = ox::kSpinSignes;
  plus.SetRect(RECT{0, 0, 30, 30});
  plus.DessineFleche(ctx, ox::kSpinHaut, RGB(0, 0, 255));
  const RECT sign = canvas.Ink();
  EXPECT_GT(sign.bottom - sign.top, 2);  // a vertical bar: plus
  canvas.Clear();
  plus.DessineFleche(ctx, ox::kSpinBas, RGB(0, 0, 255));
  const RECT minus = canvas.Ink();
  EXPECT_LT(minus.bottom - minus.top, sign.bottom - sign.top);
}

// A button drawn from a template whose frame has a gradient fill shows that gradient, not a fill of its own colour.
TEST(SpinFrame, AButtonTakesItsTemplatesGradient) {
  Canvas canvas(20, 40);
  CContexteDessin ctx(canvas.Dc(), POINT{}, 0);
  CCadre model(ox::kFrameRaised3D);
  model.SetAvecFond(true);
  model.pclGetFond()->SetDescription(L"255,16711680,90,2");  // red at the top, blue at the bottom
  CCadreFlecheSpin frame;
  frame.SetRect(RECT{0, 0, 20, 40});
  frame.Dessine(ctx, nullptr, &model, ox::kSpinHaut, false, false, false);
  const COLORREF top = canvas.Pixel(4, 3), bottom = canvas.Pixel(4, 36);
  EXPECT_GT(GetRValue(top), GetBValue(top)) << "top " << std::hex << top;
  EXPECT_GT(GetBValue(bottom), GetRValue(bottom)) << "bottom " << std::hex << bottom;
}

}  // namespace
