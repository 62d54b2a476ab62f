// Rectangles moved between the coordinate spaces of controls, and a control's position read back from its window.
#include "controls/base/control_rectangles.h"

#include <gtest/gtest.h>

#include "controls/base/control_geometry.h"
#include "paint_fixture.h"

namespace ox::test {
namespace {

class ControlRectanglesTest : public PaintTest {};

RECT Moved(RECT rect, CChamp& source, int32_t from, CChamp& target, int32_t to) {
  ConvertitRectangle(rect, source, from, target, to);
  return rect;
}

TEST_F(ControlRectanglesTest, RectanglesTravelThroughTheScreenBetweenSpaces) {
  TestControl& control = Add(RGB(0, 255, 0), false, RECT{10, 20, 110, 100}, 1);
  POINT parent{0, 0};
  ClientToScreen(window->hGetHwnd(), &parent);
  const RECT small{0, 0, 5, 6};
  // From the control's own client area to its parent's: by the control's place.
  const RECT inParent = Moved(small, control, kSpaceOwnClient, control, kSpaceParentClient);
  EXPECT_EQ(inParent.left, 10);
  EXPECT_EQ(inParent.top, 20);
  EXPECT_EQ(inParent.right, 15);
  // The control's position in its parent is the same place.
  const RECT viaPosition = Moved(small, control, kSpaceInParent, control, kSpaceParentClient);
  EXPECT_TRUE(EqualRect(&viaPosition, &inParent));
  // And back.
  const RECT back = Moved(inParent, control, kSpaceParentClient, control, kSpaceOwnClient);
  EXPECT_TRUE(EqualRect(&back, &small));
  // Another source space is taken as the screen already.
  const RECT screen{parent.x + 30, parent.y + 40, parent.x + 35, parent.y + 46};
  const RECT fromScreen = Moved(screen, control, 3, control, kSpaceParentClient);
  EXPECT_EQ(fromScreen.left, 30);
  EXPECT_EQ(fromScreen.top, 40);
  // Another target space leaves it on the screen.
  const RECT onScreen = Moved(small, control, kSpaceOwnClient, control, 3);
  EXPECT_EQ(onScreen.left, parent.x + 10);
  EXPECT_EQ(onScreen.top, parent.y + 20);
}

TEST_F(ControlRectanglesTest, AWindowMovedBehindTheControlsBackCountsOnceAndIsReadBackWhenAsked) {
  TestControl& control = Add(RGB(0, 255, 0), false, RECT{10, 20, 110, 100}, 1);
  SetWindowPos(control.hGetHwnd(), nullptr, 30, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  control.Geometrie().nX = 10;  // what the control held before the move
  control.Geometrie().nY = 20;
  // Into its own space: where the window stands now, and the held position is left alone.
  const RECT rect = Moved(RECT{30, 45, 40, 50}, control, kSpaceParentClient, control, kSpaceOwnClient);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(control.Geometrie().nX, 10);
  control.RelitPosition();
  EXPECT_EQ(control.Geometrie().nX, 30);
  EXPECT_EQ(control.Geometrie().nY, 45);
}

}  // namespace
}  // namespace ox::test
