// Picture outlines: opaque pictures, magenta pictures, empty sizes and a disc, checked through the region that
// the polygon makes.
#include "draw/effects/picture_outline.h"

#include <gtest/gtest.h>

#include "core/system/owned_handle.h"
#include "support/memory_bitmap.h"

namespace {

// Draws opaque shapes on a magenta ground, which the outline calculation takes as empty, and has
// the outline returned as a list of points. The tests check those points directly, then build a
// polygon region from them and ask whether chosen pixels fall inside. This tests the shape
// enclosed without fixing the exact points, which may vary for a curve.
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// A picture in a memory device context, magenta at the start.
class Picture : public ox::test::MemoryBitmap {
 public:
  Picture(int width, int height) : MemoryBitmap(width, height, kMagenta) {}
  void Fill(const RECT& rect, COLORREF colour) {
    FillRect(Dc(), &rect, ox::GdiObject<HBRUSH>(CreateSolidBrush(colour)).get());
  }
  void Disc(const RECT& rect, COLORREF colour) {
    // Destruction runs in reverse order: both selections are undone before the brush is deleted,
    // as GDI requires of a selected object.
    const ox::GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    const ox::ScopedSelect withBrush(Dc(), brush.get());
    const ox::ScopedSelect withoutPen(Dc(), GetStockObject(NULL_PEN));
    // Without a pen GDI draws the shape one pixel smaller at the right and bottom, so 1 is added
    // to both.
    Ellipse(Dc(), rect.left, rect.top, rect.right + 1, rect.bottom + 1);
  }
};

std::vector<POINT> Outline(const Picture& picture) {
  CContourImage outline;
  CTableau<POINT> points;
  outline.Calcule(picture.Dc(), picture.Width(), picture.Height(), points);
  return std::vector<POINT>(points.begin(), points.end());
}

TEST(PictureOutline, OpaquePictureFollowsItsSidesOnePixelOut) {
  Picture picture(40, 30);
  picture.Fill(RECT{0, 0, 40, 30}, RGB(10, 20, 30));
  const std::vector<POINT> points = Outline(picture);
  ASSERT_GE(points.size(), 3u);
  for (const POINT& p : points) {
    // The sides run to 40 and 30, one past the last pixel (39, 29). A region leaves out its right
    // and bottom edges, so points at 39 and 29 would lose that pixel.
    const bool onSide = p.x == 0 || p.y == 0 || p.x == 40 || p.y == 30;
    EXPECT_TRUE(onSide) << p.x << "," << p.y;
  }
  const ox::GdiObject<HRGN> outline(CreatePolygonRgn(points.data(), int(points.size()), WINDING));
  const HRGN region = outline.get();
  EXPECT_TRUE(PtInRegion(region, 1, 1));
  EXPECT_TRUE(PtInRegion(region, 39, 29)) << "the bottom-right pixel is inside";
}

TEST(PictureOutline, NothingToOutline) {
  Picture magenta(20, 20);
  EXPECT_TRUE(Outline(magenta).empty());
  CContourImage outline;
  CTableau<POINT> points;
  // A point left in the array beforehand shows that Calcule empties it even when the width is 0.
  points.Ajoute(POINT{1, 1});
  outline.Calcule(magenta.Dc(), 0, 10, points);
  EXPECT_EQ(points.nNombre(), 0);
}

TEST(PictureOutline, DiscIsApproximated) {
  Picture picture(60, 60);
  picture.Disc(RECT{10, 10, 50, 50}, RGB(0, 0, 0));
  const std::vector<POINT> points = Outline(picture);
  // At least 8 points rules out a plain bounding rectangle.
  ASSERT_GE(points.size(), 8u);
  for (size_t i = 0; i < points.size(); ++i) {
    // The modulo also compares the last point with the first, so a repeated closing point is
    // refused; CreatePolygonRgn closes the polygon by itself.
    const POINT a = points[i], b = points[(i + 1) % points.size()];
    EXPECT_FALSE(a.x == b.x && a.y == b.y) << "two equal points at " << i;
  }
  const ox::GdiObject<HRGN> outline(CreatePolygonRgn(points.data(), int(points.size()), WINDING));
  const HRGN region = outline.get();
  // The disc has its centre near (30, 30) and a radius of 20. (30, 12) is 18 away and inside; (12,
  // 12) is about 25 away and (5, 30) is 25 away, both outside.
  EXPECT_TRUE(PtInRegion(region, 30, 30));
  EXPECT_TRUE(PtInRegion(region, 30, 12));
  EXPECT_FALSE(PtInRegion(region, 12, 12)) << "the corner of the square is outside the disc";
  EXPECT_FALSE(PtInRegion(region, 5, 30));
}

}  // namespace
