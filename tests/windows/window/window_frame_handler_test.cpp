// The window's frame handler in the process: the sides from which a popup that closes on deactivation may be sized,
// and the private messages through which other code asks the window for its controls and its state.
#include <gtest/gtest.h>

#include <windows.h>

#include "window_fixture.h"

#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "support/input.h"
#include "support/pump.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_opening.h"

namespace {

using ox::test::WindowTest;

// Drives the window's frame handler through its native window and checks the answers from outside.
// Hit codes, control lookups and the current-window state are asked for with synchronous
// SendMessageW, so each answer comes back as the return value. The drag tests press and move a
// simulated mouse instead, then compare the window's screen rectangle before and after. Windows
// come from the fixture, which takes them down after each test, while the current window in the
// shared application context is put back by the test that changes it.
constexpr int32_t kDrawnFrame = 2;
constexpr UINT kMessageHandleChamp = ox::kMessageControlHandle;
constexpr UINT kMessageEstActive = ox::kMessageIsCurrent;

class FrameHandler : public WindowTest {
 protected:
  // Takes client coordinates and converts them, because WM_NCHITTEST carries screen coordinates.
  // MAKELPARAM keeps 16 bits of each, so the point must fit in a signed 16-bit range.
  static LRESULT HitTest(HWND window, int32_t x, int32_t y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
  }
};

TEST_F(FrameHandler, APopupThatClosesOnDeactivationIsSizedOnlyFromTheSidesItsOptionsAllow) {
  CFenetre* fenetre = Fenetre(400, 300, WS_POPUP | WS_VISIBLE);
  fenetre->Cadre().nCadre = kDrawnFrame;
  fenetre->Cadre().bFermeSurDesactivation = 1;
  const HWND hWnd = fenetre->hGetHwnd();
  // The system answers nowhere for a hidden window.
  ShowWindow(hWnd, SW_SHOWNOACTIVATE);
  RECT client{};
  GetClientRect(hWnd, &client);
  const int32_t w = client.right, h = client.bottom;
  // Keeps the probes apart: points 2 pixels inside an edge must not run into the middle points
  // used for the other sides.
  ASSERT_GT(w, 20);
  ASSERT_GT(h, 20);
  const struct {
    int32_t x, y;
    LRESULT code;
  } bords[] = {{2, h / 2, HTLEFT}, {w - 2, h / 2, HTRIGHT}, {w / 2, 2, HTTOP},        {w / 2, h - 2, HTBOTTOM},
               {2, 2, HTTOPLEFT},  {w - 2, 2, HTTOPRIGHT},  {2, h - 2, HTBOTTOMLEFT}, {w - 2, h - 2, HTBOTTOMRIGHT}};
  // Bit 4: the left side rather than the right; bit 5: the top rather than the bottom.
  for (const uint32_t options : {0x00u, 0x10u, 0x20u, 0x30u}) {
    // The options change on the live window, so each pass expects the handler to answer from the
    // current value.
    fenetre->Ouverture().nOptionsPopup = options;
    const bool gauche = (options & 0x10) != 0, haut = (options & 0x20) != 0;
    for (const auto& bord : bords) {
      const bool cote = bord.code == HTLEFT || bord.code == HTTOPLEFT || bord.code == HTBOTTOMLEFT;
      const bool dessus = bord.code == HTTOP || bord.code == HTTOPLEFT || bord.code == HTTOPRIGHT;
      const bool dessous = bord.code == HTBOTTOM || bord.code == HTBOTTOMLEFT || bord.code == HTBOTTOMRIGHT;
      const bool droite = bord.code == HTRIGHT || bord.code == HTTOPRIGHT || bord.code == HTBOTTOMRIGHT;
      // An edge is judged only on the axis it moves, and a corner needs both axes allowed. With
      // options 0x10 the left edge gives HTLEFT and the bottom left corner HTBOTTOMLEFT, but the
      // top left corner gives HTBORDER because the top is not allowed.
      const bool horizontalPermis = (!cote && !droite) || (cote && gauche) || (droite && !gauche);
      const bool verticalPermis = (!dessus && !dessous) || (dessus && haut) || (dessous && !haut);
      const LRESULT attendu = horizontalPermis && verticalPermis ? bord.code : HTBORDER;
      EXPECT_EQ(HitTest(hWnd, bord.x, bord.y), attendu) << "options " << options << " at " << bord.x << ", " << bord.y;
    }
  }
  EXPECT_EQ(HitTest(hWnd, w / 2, h / 2), HTCLIENT);
}

TEST_F(FrameHandler, AWindowWhoseFrameTheSystemDrawsHasNoSizingBorderInItsClientArea) {
  CFenetre* fenetre = Fenetre(400, 300);
  const HWND hWnd = fenetre->hGetHwnd();
  ShowWindow(hWnd, SW_SHOWNOACTIVATE);
  // Frame kind 0: the system draws the frame, the whole client area is client.
  EXPECT_EQ(HitTest(hWnd, 2, 2), HTCLIENT);
  // The far corner, 2 pixels inside the 400 x 300 client area.
  EXPECT_EQ(HitTest(hWnd, 398, 298), HTCLIENT);
}

TEST_F(FrameHandler, OtherCodeFindsAControlsWindowByItsIdentifierAndAsksWhetherTheWindowIsCurrent) {
  CFenetre* fenetre = Fenetre(300, 200);
  ox::test::ChampTest* champ = Champ(fenetre, 10, 10, 80, 20, 0);
  // Registers the control only when the window's list is still empty, so that it is not entered
  // twice.
  if (fenetre->FocusFenetre().lstChamps.nNombre() == 0) fenetre->EnregistreChamp(champ);
  const uint64_t identifiant = 0x0000000A12345678ull;
  champ->SetIdentifiant(identifiant);
  const HWND hWnd = fenetre->hGetHwnd();
  // The 64-bit identifier travels in two halves: the low 32 bits, 0x12345678, in wParam and the
  // high ones, 0x0A, in lParam.
  EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(hWnd, kMessageHandleChamp, 0x12345678, 0x0A)), champ->hGetHwnd());
  // Same low half, other high half: a lookup that compared only 32 bits would wrongly find the
  // control.
  EXPECT_EQ(SendMessageW(hWnd, kMessageHandleChamp, 0x12345678, 0x0B), 0);

  CFenetre* avant = gpclContexteApplication->pclGetFenetreEnCours();
  gpclContexteApplication->pclRemplaceFenetreEnCours(fenetre);
  EXPECT_EQ(SendMessageW(hWnd, kMessageEstActive, 0, 0), 1);
  gpclContexteApplication->pclRemplaceFenetreEnCours(nullptr);
  EXPECT_EQ(SendMessageW(hWnd, kMessageEstActive, 0, 0), 0);
  // Must be put back before the teardown: Oublie releases a reference for a window it finds
  // current, and this test took none when it set the window.
  gpclContexteApplication->pclRemplaceFenetreEnCours(avant);
}

TEST_F(FrameHandler, AWindowSetToFollowItsBackgroundIsDraggedByIt) {
  CFenetre* fenetre = Fenetre(300, 200, WS_POPUP | WS_VISIBLE | WS_CAPTION);
  const HWND hWnd = fenetre->hGetHwnd();
  ShowWindow(hWnd, SW_SHOWNORMAL);
  SetForegroundWindow(hWnd);
  ox::test::PumpPending();
  RECT avant{};
  GetWindowRect(hWnd, &avant);
  POINT depart{150, 100};
  ClientToScreen(hWnd, &depart);
  ox::test::Mouse souris;

  // Without the setting a press on the background moves nothing.
  souris.Press(depart);
  souris.MoveTo(POINT{depart.x + 40, depart.y + 25});
  souris.Release(POINT{depart.x + 40, depart.y + 25});
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  EXPECT_EQ(rect.left, avant.left);

  fenetre->Cadre().bDeplacementParFond = 1;
  // Elsewhere than the first press, which a second one at the same place would turn into a double click.
  depart = POINT{depart.x - 60, depart.y - 40};
  souris.Press(depart);
  // Four steps of (10, 6) end at (40, 24), the distance the window must have travelled.
  for (int32_t i = 1; i <= 4; ++i) souris.MoveTo(POINT{depart.x + 10 * i, depart.y + 6 * i});
  souris.Release(POINT{depart.x + 40, depart.y + 24});
  GetWindowRect(hWnd, &rect);
  EXPECT_EQ(rect.left, avant.left + 40);
  EXPECT_EQ(rect.top, avant.top + 24);
  EXPECT_NE(GetCapture(), hWnd) << "the release ends the drag";
}

// A container, and a tab without panes (whose press no swipe takes), hand a press on their background to the window.
class BackgroundPress : public FrameHandler, public testing::WithParamInterface<ox::ControlType> {};

TEST_P(BackgroundPress, OnAContainerDragsAWindowSetToFollowItsBackground) {
  CFenetre* fenetre = Fenetre(300, 200, WS_POPUP | WS_VISIBLE | WS_CAPTION);
  const HWND hWnd = fenetre->hGetHwnd();
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(GetParam()), &objet), S_OK);
  auto* conteneur = dynamic_cast<CChamp*>(objet);
  ASSERT_NE(conteneur, nullptr);
  conteneur->Hierarchie().pclFenetreMere = fenetre;
  fenetre->Conteneur().AjouteChamp(conteneur, 0);
  // The container now holds the control's one reference, so the raw pointer stays usable while the
  // control remains in it.
  conteneur->nLibereReference();
  const CRectangle place{20, 20, 200, 120};
  ASSERT_TRUE(conteneur->bCreeFenetreChamp(hWnd, 1, nullptr, &place));
  ShowWindow(hWnd, SW_SHOWNORMAL);
  SetForegroundWindow(hWnd);
  ox::test::PumpPending();
  RECT avant{};
  GetWindowRect(hWnd, &avant);
  POINT depart{120, 80};
  ClientToScreen(hWnd, &depart);
  // The press must land on the control's own native window; otherwise this would only repeat the
  // drag by the window's bare background.
  ASSERT_EQ(WindowFromPoint(depart), conteneur->hGetHwnd());
  ox::test::Mouse souris;
  const auto glisse = [&](POINT debut) {
    souris.Press(debut);
    for (int32_t i = 1; i <= 4; ++i) souris.MoveTo(POINT{debut.x + 10 * i, debut.y + 6 * i});
    souris.Release(POINT{debut.x + 40, debut.y + 24});
    ox::test::PumpPending();
  };
  glisse(depart);
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  EXPECT_EQ(rect.left, avant.left) << "without the setting the window stays";

  fenetre->Cadre().bDeplacementParFond = 1;
  // Client point (70, 50) is still inside the control, yet far enough from the first press not to
  // make a double click.
  depart = POINT{depart.x - 50, depart.y - 30};
  glisse(depart);
  GetWindowRect(hWnd, &rect);
  EXPECT_EQ(rect.left, avant.left + 40);
  EXPECT_EQ(rect.top, avant.top + 24);
  EXPECT_NE(GetCapture(), hWnd) << "the release ends the drag";
}

// Runs the test once for each control type, each time with a new window.
INSTANTIATE_TEST_SUITE_P(Containers, BackgroundPress,
                         testing::Values(ox::ControlType::ContainerBase, ox::ControlType::Tab));

}  // namespace
