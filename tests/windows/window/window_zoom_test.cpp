// Zooming windows whose client area is empty or that are maximised: the zoom changes, nothing divides by zero, and a
// maximised window keeps its place and size.
#include <windows.h>
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace ox::test {
namespace {

class WindowZoomCases : public WindowTest {};

TEST_F(WindowZoomCases, AWindowWithAnEmptyClientAreaZoomsAroundItsCorner) {
  CFenetre* fenetre = Fenetre(200, 0, WS_POPUP | WS_VISIBLE);
  RECT client{};
  GetClientRect(fenetre->hGetHwnd(), &client);
  ASSERT_EQ(client.bottom, 0);
  fenetre->SetZoom(200, 1, POINT{10, 10});
  EXPECT_EQ(fenetre->Taille().nZoom, 200);
  RECT apres{};
  GetClientRect(fenetre->hGetHwnd(), &apres);
  EXPECT_EQ(apres.bottom, 0);
  EXPECT_EQ(apres.right, 2 * client.right);
}

TEST_F(WindowZoomCases, AMaximisedWindowStaysMaximisedAndKeepsItsRectangle) {
  CFenetre* fenetre = Fenetre(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ShowWindow(fenetre->hGetHwnd(), SW_MAXIMIZE);
  RECT avant{};
  GetWindowRect(fenetre->hGetHwnd(), &avant);
  fenetre->SetZoom(150, 1, POINT{0, 0});
  EXPECT_EQ(fenetre->Taille().nZoom, 150);
  EXPECT_TRUE(IsZoomed(fenetre->hGetHwnd()));
  RECT apres{};
  GetWindowRect(fenetre->hGetHwnd(), &apres);
  EXPECT_TRUE(EqualRect(&avant, &apres));
}

TEST_F(WindowZoomCases, OnlyZoomsFromFiftyToFourHundredAndNotTheCurrentOne) {
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP | WS_VISIBLE);
  for (int32_t refuse : {49, 401, 100}) {
    fenetre->SetZoom(refuse, 1, POINT{0, 0});
    EXPECT_EQ(fenetre->Taille().nZoom, 100) << refuse;
  }
}

}  // namespace
}  // namespace ox::test
