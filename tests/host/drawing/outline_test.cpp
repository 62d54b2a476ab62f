// Outlines drawn by the painter stay inside the rectangle they are drawn for, as GDI's straight ones do: the
// outermost pixels of a pen of any width lie on the rectangle's first and last rows and columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "drawing_fixture.h"

namespace ox::host::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr uint32_t kPenDashed = 1;
constexpr int32_t kRadius = 12;

enum class Shape { Ellipse, FilledEllipse, RoundedOutline, RoundedRectangle, DashedRectangle, SolidRectangle };

struct OutlineCase {
  const char* name;
  Shape shape;
  // How far inside the rectangle the outermost pixel may fall: Wine's GDI+ does not antialias, and may leave the
  // last pixel of a curve's extreme unset.
  int slack;
};

std::ostream& operator<<(std::ostream& out, const OutlineCase& outline) { return out << outline.name; }

// The smallest rectangle holding every pixel that is no longer white.
RECT Touched(const Bitmap& bitmap) {
  RECT box{bitmap.Width(), bitmap.Height(), 0, 0};
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.Pixel(x, y) == kWhite) continue;
      box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
             std::max<LONG>(box.bottom, y + 1)};
    }
  }
  return box;
}

class OutlineTest : public DrawingTest, public ::testing::WithParamInterface<OutlineCase> {
 protected:
  void Draw(Shape shape, const DescStylo& pen, const RectPeintre& rect) {
    const DescBrosse fill = Brush(kBlue);
    switch (shape) {
      case Shape::Ellipse:
        painter->Ellipse(nullptr, &pen, &rect);
        break;
      case Shape::FilledEllipse:
        painter->Ellipse(&fill, &pen, &rect);
        break;
      case Shape::RoundedOutline:
        painter->ContourArrondi(&pen, &rect, kRadius);
        break;
      case Shape::RoundedRectangle:
        painter->RectangleArrondi(nullptr, &pen, &rect, kRadius);
        break;
      case Shape::DashedRectangle:
      case Shape::SolidRectangle:
        painter->ContourRectangle(&pen, &rect);
        break;
    }
  }
};

// A square from 120 to 180 across and from 30 to 90 down, at pen widths 1, 2 and 3.
TEST_P(OutlineTest, OutermostPixelsLieOnTheRectanglesEdges) {
  const RectPeintre rect{120, 30, 60, 60};
  for (const int width : {1, 2, 3}) {
    bitmap.Fill(kWhite);
    const uint32_t style = GetParam().shape == Shape::DashedRectangle ? kPenDashed : ox::kPenSolid;
    Draw(GetParam().shape, Pen(kBlue, width, 255, style), rect);
    const RECT touched = Touched(bitmap);
    const int slack = GetParam().slack;
    // Nothing just outside the rectangle is touched; the outline reaches its first and last rows and columns.
    EXPECT_GE(touched.left, 120) << "width " << width;
    EXPECT_GE(touched.top, 30) << "width " << width;
    EXPECT_LE(touched.right, 180) << "width " << width;
    EXPECT_LE(touched.bottom, 90) << "width " << width;
    EXPECT_LE(touched.left, 120 + slack) << "width " << width;
    EXPECT_LE(touched.top, 30 + slack) << "width " << width;
    EXPECT_GE(touched.right, 180 - slack) << "width " << width;
    EXPECT_GE(touched.bottom, 90 - slack) << "width " << width;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OutlineTest,
                         ::testing::Values(OutlineCase{"Ellipse", Shape::Ellipse, 1},
                                           OutlineCase{"FilledEllipse", Shape::FilledEllipse, 1},
                                           OutlineCase{"RoundedOutline", Shape::RoundedOutline, 1},
                                           OutlineCase{"RoundedRectangle", Shape::RoundedRectangle, 1},
                                           OutlineCase{"DashedRectangle", Shape::DashedRectangle, 0},
                                           OutlineCase{"SolidRectangle", Shape::SolidRectangle, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A translucent pen goes through GDI+; its straight outlines land on the pixels GDI gives an opaque one.
TEST_F(DrawingTest, TranslucentStraightOutlinesLandWhereGdiDrawsOpaqueOnes) {
  const PointPeintre square[] = {{120, 30}, {179, 30}, {179, 89}, {120, 89}};
  // The polyline ends inside the right side, so that GDI leaving out the end point moves no edge.
  const PointPeintre corner[] = {{150, 30}, {120, 30}, {120, 89}, {179, 89}, {179, 60}};
  constexpr uint8_t kTranslucent = 200;
  for (const bool polygon : {true, false}) {
    RECT drawn[2]{};
    for (const uint8_t alpha : {uint8_t{255}, kTranslucent}) {
      bitmap.Fill(kWhite);
      const DescStylo pen = Pen(kBlue, 1, alpha);
      if (polygon) {
        painter->Polygone(nullptr, &pen, square, 4);
      } else {
        painter->Polyligne(&pen, corner, 5);
      }
      drawn[alpha == kTranslucent] = Touched(bitmap);
    }
    EXPECT_EQ(drawn[1].left, drawn[0].left) << (polygon ? "polygon" : "polyline");
    EXPECT_EQ(drawn[1].top, drawn[0].top) << (polygon ? "polygon" : "polyline");
    EXPECT_EQ(drawn[1].right, drawn[0].right) << (polygon ? "polygon" : "polyline");
    EXPECT_EQ(drawn[1].bottom, drawn[0].bottom) << (polygon ? "polygon" : "polyline");
    EXPECT_EQ(drawn[0].left, 120);
    EXPECT_EQ(drawn[0].top, 30);
  }
}

}  // namespace
}  // namespace ox::host::test
