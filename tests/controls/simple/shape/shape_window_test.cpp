// Shapes on a window that the library opens by name from authored description bytes, through the real DLLs.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "controls/shape.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr uint32_t kFill = Rgb(30, 120, 200);
constexpr uint32_t kLine = Rgb(10, 40, 80);

class ShapeOnAWindow : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenWith(Control shape) { return Open(Window(L"Shapes").Size(300, 200).Add(std::move(shape))); }
};

TEST_F(ShapeOnAWindow, APolygonDescribedWithFourPointsOpensWithEveryPointAndIsFilledInside) {
  Control design = Shape(L"Square").At(20, 20, 120, 120);
  design.Own<ShapePart>().Polygon(1, {{100, 100}, {900, 100}, {900, 900}, {100, 900}}).Colours(kFill, kLine);
  OpenWindow& window = OpenWith(design);
  ControlHandle shape = window[L"Square"];
  EXPECT_EQ(shape.Text(Property::kValue), L"6,1,4,100,100,900,100,900,900,100,900");
  // At 144 dpi the shape is half as large again; its points stay in thousandths of it.
  const RECT screen = shape.ScreenRect();
  EXPECT_EQ(screen.right - screen.left, ox::test::Screen::Scaled(120));

  // Inside the square the fill colour, outside it the window's background.
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Window(shape.Hwnd());
    const int w = capture.Width(), h = capture.Height();
    return capture.Pixel(POINT{w / 2, h / 2}) == RGB(30, 120, 200) &&
           capture.Pixel(POINT{w / 20, h / 2}) != RGB(30, 120, 200);
  }));

  // A triangle set through the value text reads back the same.
  shape.Set(Property::kValue, L"6,1,3,0,0,1000,0,500,1000");
  EXPECT_EQ(shape.Text(Property::kValue), L"6,1,3,0,0,1000,0,500,1000");
}

}  // namespace
}  // namespace ox::authoring
