// The painter draws true pixels on a device context: shapes, alpha, clip, origin and right-to-left layout.
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "host.h"
#include "runtime/host_runtime.h"
#include <ox220obj/module_manager.h>

namespace ox::host::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 0);

using PainterTest = DrawingTest;

TEST_F(PainterTest, ModuleAnswersOnlyItsOwnKeyAndNumbers) {
  EXPECT_NE(painter, nullptr);
  EXPECT_EQ(ModuleService()->pclGetInterface(47, 60, L"VuvuZed", nullptr), nullptr);
  EXPECT_EQ(ModuleService()->pclGetInterface(47, 61, L"Vuvuzed", nullptr), nullptr);
  // The module manager of the application context hands out the same module.
  auto* module = static_cast<IFabriquePeintre*>(ModuleManager()->pclGetInterface(47, 61, L"VuvuZed", nullptr));
  ASSERT_NE(module, nullptr);
  Held<IPeintre> other(module->pclCreePeintre(bitmap.Dc(), 0));
  module->Libere();
  EXPECT_NE(other.get(), nullptr);
}

TEST_F(PainterTest, ResolvesColourCodesAsItDrawsThem) {
  const struct {
    uint32_t code;
    uint32_t plain;
  } cases[] = {
      {0xF2000000, GetSysColor(COLOR_BTNFACE)},
      {0xF7900001, GetSysColor(COLOR_INFOBK)},
      {0x00123456, 0x00123456},
      {0xFF000000, 0xFFFFFFFF},
      {0xFFFFFFFF, 0xFFFFFFFF},
      {0xFBADC0DE, 0xFFFFFFFF},
  };
  for (const auto& c : cases) EXPECT_EQ(painter->nResoutCouleur(&c.code), c.plain) << std::hex << c.code;
  EXPECT_EQ(painter->nResoutCouleur(nullptr), 0xFFFFFFFFu);
}

TEST_F(PainterTest, RectangleFillsAndOutlinesInsideItsBounds) {
  const DescBrosse red = Brush(kRed);
  const DescStylo blue = Pen(kBlue, 2);
  const RectPeintre rect{10, 10, 40, 30};
  painter->Rectangle(&red, &blue, &rect);
  EXPECT_TRUE(bitmap.RegionIs({10, 10, 50, 12}, kBlue));  // top band, two pixels
  EXPECT_TRUE(bitmap.RegionIs({10, 10, 12, 40}, kBlue));  // left band
  EXPECT_TRUE(bitmap.RegionIs({48, 10, 50, 40}, kBlue));  // right band, inside the rectangle
  EXPECT_TRUE(bitmap.RegionIs({12, 12, 48, 38}, kRed));
  EXPECT_EQ(bitmap.Pixel(50, 20), kWhite);
  EXPECT_EQ(bitmap.Pixel(20, 40), kWhite);

  // Without a pen the fill alone; a brush of no colour fills nothing.
  const RectPeintre second{60, 10, 10, 10};
  painter->Rectangle(&red, nullptr, &second);
  EXPECT_TRUE(bitmap.RegionIs({60, 10, 70, 20}, kRed));
  const DescBrosse none = Brush(0xFFFFFFFF);
  const RectPeintre third{80, 10, 10, 10};
  painter->Rectangle(&none, nullptr, &third);
  EXPECT_TRUE(bitmap.RegionIs({80, 10, 90, 20}, kWhite));
}

TEST_F(PainterTest, AlphaBrushBlendsWithWhatIsThere) {
  const DescBrosse half = Brush(kRed, 128);
  const RectPeintre rect{0, 0, 20, 20};
  painter->Rectangle(&half, nullptr, &rect);
  const COLORREF blended = bitmap.Pixel(10, 10);
  EXPECT_EQ(GetRValue(blended), 255);
  EXPECT_NEAR(GetGValue(blended), 127, 2);
  EXPECT_NEAR(GetBValue(blended), 127, 2);
  EXPECT_EQ(bitmap.Pixel(20, 10), kWhite);
  // The same through a polygon with an opacity byte.
  const DescBrosse quarter = Brush(kBlue, 64);
  const PointPeintre triangle[] = {{40, 0}, {80, 0}, {40, 40}};
  painter->Polygone(&quarter, nullptr, triangle, 3);
  const COLORREF inside = bitmap.Pixel(45, 5);
  EXPECT_NEAR(GetRValue(inside), 191, 2);
  EXPECT_EQ(GetBValue(inside), 255);
  EXPECT_EQ(bitmap.Pixel(75, 35), kWhite);
}

TEST_F(PainterTest, LinesAndPolylinesLandOnTheirPixels) {
  const DescStylo red = Pen(kRed);
  painter->Ligne(&red, {10, 5}, {30, 5});
  EXPECT_TRUE(bitmap.RegionIs({10, 5, 30, 6}, kRed));
  EXPECT_EQ(bitmap.Pixel(30, 5), kWhite);  // the end point is left out, as GDI does
  EXPECT_EQ(bitmap.Pixel(20, 4), kWhite);
  const PointPeintre corner[] = {{50, 20}, {50, 40}, {70, 40}};
  const DescStylo thick = Pen(kBlue, 3);
  painter->Polyligne(&thick, corner, 3);
  EXPECT_EQ(bitmap.Pixel(50, 30), kBlue);
  EXPECT_EQ(bitmap.Pixel(60, 40), kBlue);
  // A slanted, translucent line goes through GDI+ and still reaches its middle.
  const DescStylo green = Pen(kGreen, 1, 200);
  painter->Ligne(&green, {100, 0}, {140, 40});
  EXPECT_NE(bitmap.Pixel(120, 20), kWhite);
  EXPECT_EQ(bitmap.Pixel(120, 5), kWhite);
  // Dashed lines have gaps, thin or thick.
  for (const int width : {1, 3}) {
    const DescStylo dashed = Pen(kBlue, width, 255, 1);
    const int y = 80 + width * 5;
    painter->Ligne(&dashed, {10, y}, {190, y});
    EXPECT_FALSE(bitmap.RegionIs({10, y, 190, y + 1}, kBlue)) << width;
    EXPECT_FALSE(bitmap.RegionIs({10, y, 190, y + 1}, kWhite)) << width;
  }
  // Style 6 draws nothing.
  const DescStylo none = Pen(kRed, 1, 255, ox::kPenNone);
  painter->Ligne(&none, {10, 60}, {100, 60});
  EXPECT_TRUE(bitmap.RegionIs({10, 60, 100, 61}, kWhite));
}

TEST_F(PainterTest, RoundedFillLeavesTheCornersUntouched) {
  const DescBrosse red = Brush(kRed);
  const RectPeintre rect{10, 10, 60, 40};
  painter->RectangleArrondi(&red, nullptr, &rect, 10);
  EXPECT_EQ(bitmap.Pixel(10, 10), kWhite);
  EXPECT_EQ(bitmap.Pixel(69, 49), kWhite);
  EXPECT_EQ(bitmap.Pixel(11, 11), kWhite);
  EXPECT_EQ(bitmap.Pixel(40, 10), kRed);  // the straight part of the top edge
  EXPECT_EQ(bitmap.Pixel(10, 30), kRed);
  EXPECT_TRUE(bitmap.RegionIs({15, 15, 65, 45}, kRed));

  const DescStylo blue = Pen(kBlue, 1);
  const RectPeintre circle{100, 10, 40, 40};
  painter->Ellipse(nullptr, &blue, &circle);
  EXPECT_EQ(bitmap.Pixel(120, 30), kWhite);  // an outline only
  EXPECT_EQ(bitmap.Pixel(100, 10), kWhite);
  EXPECT_FALSE(bitmap.RegionIs({119, 10, 122, 12}, kWhite));  // the top of the circle, within a pixel
  EXPECT_FALSE(bitmap.RegionIs({100, 29, 102, 32}, kWhite));  // its left
}

TEST_F(PainterTest, OriginTranslationAndClipApplyOnTopOfTheDeviceContext) {
  const DescBrosse red = Brush(kRed);
  const DescBrosse half = Brush(kBlue, 128);
  painter->SetOrigine({10, 10});
  painter->Translate(5, 0);
  const RectPeintre clip{0, 0, 20, 20};
  painter->SetDecoupe(&clip, 0);
  const RectPeintre big{0, 0, 100, 100};
  painter->Rectangle(&red, nullptr, &big);
  EXPECT_TRUE(bitmap.RegionIs({15, 10, 35, 30}, kRed));
  EXPECT_EQ(bitmap.Pixel(14, 15), kWhite);
  EXPECT_EQ(bitmap.Pixel(35, 15), kWhite);
  EXPECT_EQ(bitmap.Pixel(20, 30), kWhite);

  // Saved and restored: the clip and the origin come back; GDI+ drawing obeys them as GDI does.
  painter->SauveEtat();
  painter->SetOrigine({100, 0});
  painter->SetDecoupe(nullptr, 0);
  painter->Rectangle(&half, nullptr, &clip);
  painter->RestaureEtat();
  EXPECT_NE(bitmap.Pixel(110, 5), kWhite);
  painter->Rectangle(&half, nullptr, &big);
  EXPECT_NE(bitmap.Pixel(20, 20), kRed);
  EXPECT_EQ(bitmap.Pixel(40, 40), kWhite);

  // The device context's own clip and viewport origin hold for both paths, and are as they were afterwards.
  bitmap.Fill(kWhite);
  painter->SetDecoupe(nullptr, 0);
  painter->SetOrigine({0, 0});
  painter->Translate(-5, 0);
  POINT previous{};
  SetViewportOrgEx(bitmap.Dc(), 50, 50, &previous);
  IntersectClipRect(bitmap.Dc(), 0, 0, 10, 10);  // logical: device 50..60
  painter->Rectangle(&red, nullptr, &big);
  painter->Rectangle(&half, nullptr, &big);
  EXPECT_NE(bitmap.Pixel(55, 55), kWhite);
  EXPECT_NE(bitmap.Pixel(55, 55), kRed);  // both drew there
  EXPECT_EQ(bitmap.Pixel(61, 55), kWhite);
  EXPECT_EQ(bitmap.Pixel(45, 45), kWhite);
  RECT box{};
  EXPECT_EQ(GetClipBox(bitmap.Dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.right - box.left, 10);
  SelectClipRgn(bitmap.Dc(), nullptr);
  SetViewportOrgEx(bitmap.Dc(), previous.x, previous.y, nullptr);
}

TEST_F(PainterTest, RightToLeftLayoutMirrorsShapesOfBothPaths) {
  SetLayout(bitmap.Dc(), LAYOUT_RTL);
  const DescBrosse red = Brush(kRed);
  const DescBrosse half = Brush(kBlue, 128);
  const RectPeintre left{0, 0, 10, 10};
  const RectPeintre lower{0, 20, 10, 10};
  painter->Rectangle(&red, nullptr, &left);
  painter->Rectangle(&half, nullptr, &lower);
  SetLayout(bitmap.Dc(), 0);
  const int right = bitmap.Width() - 1;
  EXPECT_EQ(bitmap.Pixel(right - 5, 5), kRed);
  EXPECT_EQ(bitmap.Pixel(5, 5), kWhite);
  EXPECT_NE(bitmap.Pixel(right - 5, 25), kWhite);
  EXPECT_EQ(bitmap.Pixel(5, 25), kWhite);
}

TEST_F(PainterTest, PainterForTwoContextsDrawsOnBoth) {
  Bitmap other(50, 50);
  IFabriquePeintre* module = DrawingModule();
  Held<IPeintre> both(module->pclCreePeintreDouble(bitmap.Dc(), other.Dc(), 0));
  module->Libere();
  const DescBrosse red = Brush(kRed);
  const RectPeintre rect{5, 5, 10, 10};
  both->Rectangle(&red, nullptr, &rect);
  EXPECT_EQ(bitmap.Pixel(10, 10), kRed);
  EXPECT_EQ(other.Pixel(10, 10), kRed);
}

}  // namespace
}  // namespace ox::host::test
