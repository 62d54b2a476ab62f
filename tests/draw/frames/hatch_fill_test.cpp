// Hatch fills of a drawing context, on a device context and through the host's painter alone: the lines'
// direction and spacing, the background between them, and nothing drawn outside the rectangle.
#include <gtest/gtest.h>

#include <string>

#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "frame_fixture.h"

namespace {

using ox::test::Bitmap;

// Paints each hatch pattern into a magenta bitmap through a drawing context and checks the result
// pixel by pixel. CheckHatch does the judging for each test: it sorts the zone's pixels into line
// and background with bTrait, compares a line pixel with its neighbours to find the direction,
// then counts the lines and checks the margin. The tests differ in how the context is built, from
// a device context with an origin or from a painter alone. Each needs a bitmap filled with
// kUntouched before it draws.
constexpr COLORREF kUntouched = RGB(255, 0, 255);
constexpr RECT kZone{8, 8, 40, 40};

// The green test alone would not do: the magenta margin and the blue background both have green 0,
// so the grey level has to tell them from the black lines.
bool bTrait(const Bitmap& bitmap, int x, int y) { return bitmap.Grey(x, y) < 96 && GetGValue(bitmap.Pixel(x, y)) < 96; }

// Checks the pattern's lines inside the zone, the background elsewhere in it and the untouched margin.
void CheckHatch(const Bitmap& bitmap, int32_t hatch, bool withBackground) {
  const std::string name = std::to_string(hatch);
  int lines = 0;
  for (int y = kZone.top; y < kZone.bottom; ++y) {
    for (int x = kZone.left; x < kZone.right; ++x) {
      if (!bTrait(bitmap, x, y)) {
        if (withBackground) EXPECT_EQ(bitmap.Pixel(x, y), RGB(0, 0, 255)) << name << " at " << x << "," << y;
        continue;
      }
      ++lines;
      // Edge pixels are already counted in lines, but their neighbours may fall outside the zone,
      // where a line stops, so their direction is not tested.
      const bool inside = x + 1 < kZone.right && y + 1 < kZone.bottom && x - 1 >= kZone.left;
      if (!inside) continue;
      const bool down = bTrait(bitmap, x, y + 1), right = bTrait(bitmap, x + 1, y);
      const bool forward = bTrait(bitmap, x + 1, y + 1), backward = bTrait(bitmap, x - 1, y + 1);
      switch (hatch) {
        case ox::kHachureVerticale:
          EXPECT_TRUE(down && !right) << name << " at " << x << "," << y;
          break;
        case ox::kHachureHorizontale:
          EXPECT_TRUE(right && !down) << name << " at " << x << "," << y;
          break;
        case ox::kHachureCroix:
          // Where the two lines cross, both neighbours are set; elsewhere just one is, hence no
          // exclusion here.
          EXPECT_TRUE(down || right) << name << " at " << x << "," << y;
          break;
        case ox::kHachureDiagonaleAvant:
          EXPECT_TRUE(forward && !down) << name << " at " << x << "," << y;
          break;
        case ox::kHachureDiagonaleArriere:
          EXPECT_TRUE(backward && !down) << name << " at " << x << "," << y;
          break;
        default:
          // The diagonal cross lands here, and so would a pattern newly added to kHatches without
          // a case of its own.
          EXPECT_TRUE(forward || backward) << name << " at " << x << "," << y;
          break;
      }
    }
  }
  // Lines every eight pixels: about one pixel in eight for one direction, one in four for two.
  const int area = (kZone.right - kZone.left) * (kZone.bottom - kZone.top);
  const bool twoWays = hatch == ox::kHachureCroix || hatch == ox::kHachureCroixDiagonale;
  // The zone has 32 x 32 = 1024 pixels, so the count must lie in 102 to 170 for one direction and
  // in 204 to 341 for two.
  EXPECT_GE(lines, area / (twoWays ? 5 : 10)) << name;
  EXPECT_LE(lines, area / (twoWays ? 3 : 6)) << name;
  EXPECT_TRUE(bitmap.RegionIs(RECT{0, 0, 48, kZone.top}, kUntouched)) << name;
  EXPECT_TRUE(bitmap.RegionIs(RECT{0, kZone.bottom, 48, 48}, kUntouched)) << name;
  EXPECT_TRUE(bitmap.RegionIs(RECT{0, 0, kZone.left, 48}, kUntouched)) << name;
  EXPECT_TRUE(bitmap.RegionIs(RECT{kZone.right, 0, 48, 48}, kUntouched)) << name;
}

const int32_t kHatches[] = {ox::kHachureCroix,       ox::kHachureCroixDiagonale, ox::kHachureVerticale,
                            ox::kHachureHorizontale, ox::kHachureDiagonaleAvant, ox::kHachureDiagonaleArriere};

TEST(HatchFill, EachPatternOnADeviceContext) {
  for (int32_t hatch : kHatches) {
    Bitmap bitmap(48, 48, kUntouched);
    CContexteDessin ctx(bitmap.Dc(), POINT{0, 0}, 0);
    // Colours are in COLORREF order, blue in the high byte: 0xFF0000 is the RGB(0, 0, 255) that
    // CheckHatch expects.
    EXPECT_TRUE(ctx.RemplitHachures(kZone, hatch, 0xFF0000, 0x000000));
    CheckHatch(bitmap, hatch, true);
  }
}

TEST(HatchFill, WithoutBackgroundTheLinesLieOnWhatWasThere) {
  Bitmap bitmap(48, 48, kUntouched);
  CContexteDessin ctx(bitmap.Dc(), POINT{0, 0}, 0);
  EXPECT_TRUE(ctx.RemplitHachures(kZone, ox::kHachureVerticale, ox::kSansCouleur, 0x000000));
  CheckHatch(bitmap, ox::kHachureVerticale, false);
  // CheckHatch skips the gaps when there is no background, so one gap pixel is tested here.
  EXPECT_EQ(bitmap.Pixel(kZone.left + 3, kZone.top + 3), kUntouched);
}

TEST(HatchFill, TheOriginMovesTheZoneAndOtherKindsDrawNothing) {
  Bitmap bitmap(48, 48, kUntouched);
  CContexteDessin ctx(bitmap.Dc(), POINT{4, 4}, 0);
  // The origin adds 4 to each side: 4..36 given by the caller lands on 8..40, which is kZone.
  const RECT caller{kZone.left - 4, kZone.top - 4, kZone.right - 4, kZone.bottom - 4};
  EXPECT_FALSE(ctx.RemplitHachures(caller, 99, 0xFF0000, 0));
  EXPECT_FALSE(ctx.RemplitHachures(caller, 106, 0xFF0000, 0));
  // Must come before the valid call below, since it wants the whole bitmap still blank.
  EXPECT_TRUE(bitmap.RegionIs(RECT{0, 0, 48, 48}, kUntouched));
  EXPECT_TRUE(ctx.RemplitHachures(caller, ox::kHachureHorizontale, 0xFF0000, 0));
  CheckHatch(bitmap, ox::kHachureHorizontale, true);
}

class HatchFillPainter : public ox::test::PainterTest {};

TEST_F(HatchFillPainter, EachPatternThroughThePainterAlone) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  for (int32_t hatch : kHatches) {
    // The bitmap is reused from one pattern to the next, so the previous one is wiped first.
    bitmap.Fill(kUntouched);
    CContexteDessin ctx(painter);
    EXPECT_TRUE(ctx.RemplitHachures(kZone, hatch, 0xFF0000, 0x000000));
    CheckHatch(bitmap, hatch, true);
  }
}

}  // namespace
