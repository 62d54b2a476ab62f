// Telling the windows that the library paints from foreign ones, and the regions left to the foreign ones.
#include "controls/base/foreign_windows.h"

#include <gtest/gtest.h>

#include "core/system/owned_handle.h"
#include "paint_fixture.h"

namespace ox::test {
namespace {

LRESULT CALLBACK AutreProcedure(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hWnd, nMessage, wParam, lParam);
}

class ForeignWindowsTest : public PaintTest {
 protected:
  // A window of another class, child of the parent at the rectangle (parent's client coordinates).
  HWND Foreign(HWND parent, RECT rect, bool visible = true) {
    HWND h = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | (visible ? WS_VISIBLE : 0), rect.left, rect.top,
                             rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, nullptr, nullptr);
    foreign.push_back(h);
    return h;
  }
  void TearDown() override {
    for (HWND h : foreign) DestroyWindow(h);
    PaintTest::TearDown();
  }
  std::vector<HWND> foreign;
};

TEST_F(ForeignWindowsTest, ATreeHoldsAForeignWindowOnlyThroughItsVisibleDescendants) {
  TestControl& host = Add(RGB(0, 255, 0), false, RECT{10, 10, 110, 90}, 1);
  TestControl& plain = Add(RGB(0, 0, 255), false, RECT{150, 10, 250, 90}, 2);
  Foreign(plain.hGetHwnd(), RECT{5, 5, 25, 25}, false);  // hidden: does not count
  EXPECT_FALSE(bFenetreEtrangere(window->hGetHwnd()));
  EXPECT_FALSE(bContientFenetreEtrangere(plain.hGetHwnd()));
  EXPECT_FALSE(bContientFenetreEtrangere(window->hGetHwnd()));

  HWND inner = Foreign(host.hGetHwnd(), RECT{20, 20, 60, 50});
  EXPECT_TRUE(bFenetreEtrangere(inner));
  EXPECT_TRUE(bContientFenetreEtrangere(host.hGetHwnd()));
  EXPECT_TRUE(bContientFenetreEtrangere(window->hGetHwnd()));

  // Another window procedure in place of the library's makes one of our windows foreign.
  const LONG_PTR before = SetWindowLongPtrW(plain.hGetHwnd(), GWLP_WNDPROC, LONG_PTR(&AutreProcedure));
  EXPECT_FALSE(plain.bFenetreGeree());
  EXPECT_TRUE(bFenetreEtrangere(plain.hGetHwnd()));
  SetWindowLongPtrW(plain.hGetHwnd(), GWLP_WNDPROC, before);
  EXPECT_TRUE(plain.bFenetreGeree());
}

TEST_F(ForeignWindowsTest, TheRegionLeftToTheLibraryExcludesForeignWindowsClippedByTheirParents) {
  TestControl& host = Add(RGB(0, 255, 0), false, RECT{10, 10, 110, 90}, 1);
  // Half of it lies outside its parent control: only the visible half is cut out.
  Foreign(host.hGetHwnd(), RECT{80, 20, 140, 50});
  HWND direct = Foreign(window->hGetHwnd(), RECT{200, 100, 240, 140});
  Foreign(direct, RECT{5, 5, 15, 15});  // under a foreign window: not visited, already inside it

  const ox::GdiObject<HRGN> clipped(hRegionFenetreDansParent(foreign[0], window->hGetHwnd()));
  RECT box{};
  ASSERT_NE(GetRgnBox(clipped.get(), &box), ERROR);
  EXPECT_EQ(box.left, 90);
  EXPECT_EQ(box.right, 110);  // the host's right edge
  EXPECT_EQ(box.top, 30);

  const ox::GdiObject<HRGN> rectangle(CreateRectRgn(0, 0, TestWindow::kWidth, TestWindow::kHeight));
  const HRGN region = rectangle.get();
  RetireFenetresEtrangeres(window->hGetHwnd(), window->hGetHwnd(), region);
  EXPECT_FALSE(PtInRegion(region, 100, 40));  // the foreign child of the control
  EXPECT_TRUE(PtInRegion(region, 120, 40));   // outside the control, where its child does not show
  EXPECT_TRUE(PtInRegion(region, 50, 70));    // the library's control
  EXPECT_FALSE(PtInRegion(region, 220, 120));
  EXPECT_TRUE(PtInRegion(region, 250, 120));
}

TEST_F(ForeignWindowsTest, InvalidatingReachesOnlyTheForeignWindows) {
  TestControl& host = Add(RGB(0, 255, 0), false, RECT{10, 10, 110, 90}, 1);
  HWND inner = Foreign(host.hGetHwnd(), RECT{20, 20, 60, 50});
  Settle();
  ValidateRect(inner, nullptr);
  ASSERT_FALSE(GetUpdateRect(host.hGetHwnd(), nullptr, FALSE));
  InvalideFenetresEtrangeres(window->hGetHwnd(), nullptr);
  EXPECT_TRUE(GetUpdateRect(inner, nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(host.hGetHwnd(), nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(window->hGetHwnd(), nullptr, FALSE));
}

}  // namespace
}  // namespace ox::test
