// A list box that always scrolls by pixels, on a window of its own, dragged with the real mouse: the drag pans its
// rows by the pixels that the mouse moved.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::test {
namespace {

class ListPan : public ListOnItsWindow {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(MakeList(200, [](CChampListe& control) { control.m_bDefilementPixelForce = 1; }));
    for (int i = 0; i < 60; ++i) list->AjouteLigne(L"row");
    SetForegroundWindow(window->hGetHwnd());
    PumpPending();
  }
  POINT Screen(int x, int y) {
    POINT point{x, y};
    ClientToScreen(list->hGetHwnd(), &point);
    return point;
  }
  Mouse mouse;
};

// The system keeps the first bitmaps and regions that a list's window and its scroll bar make for the process.
class WarmUp : public ListPan {};
TEST_F(WarmUp, AListWithItsScrollBar) { PumpPending(); }

TEST_F(ListPan, DraggingTheRowsUpScrollsTheListDownByThePixelsMoved) {
  ASSERT_EQ(list->m_nPositionDefilement, 0);
  mouse.Press(Screen(60, 150));
  for (int y = 140; y >= 90; y -= 10) {
    mouse.MoveTo(Screen(60, y));
    PumpPending();
  }
  // Sixty pixels up: the rows moved as far, before any release.
  EXPECT_EQ(list->m_nPositionDefilement, 60);
  mouse.Release(Screen(60, 90));
  PumpPending();
  EXPECT_GE(list->m_nPositionDefilement, 60);
  EXPECT_GT(list->m_nPremiereLigneVisible, 0);
}

}  // namespace
}  // namespace ox::test
