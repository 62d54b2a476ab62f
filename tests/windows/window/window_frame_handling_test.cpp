// The frame handler's non-client calculation, sizing and group restore: a borderless window with frame margins of
// its own takes its whole rectangle as client area; a popup sized by its corner is placed at once; minimising a
// window that minimises with its owner minimises the owner, and restoring the owner brings the group back.
#include <windows.h>

#include <gtest/gtest.h>

#include "controls/base/control_geometry.h"
#include "controls/base/window_paint_host.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_opening.h"

namespace {

using ox::test::WindowTest;

constexpr DWORD kStyleSansBordure = WS_POPUP | WS_THICKFRAME | WS_VISIBLE;
constexpr DWORD kStyleFenetre = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

SIZE TailleFenetre(HWND hWnd) {
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

SIZE ClientDe(HWND hWnd) {
  RECT rc{};
  GetClientRect(hWnd, &rc);
  return SIZE{rc.right, rc.bottom};
}

void RecalculeCadre(HWND hWnd) {
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

class FrameHandling : public WindowTest {};

TEST_F(FrameHandling, ABorderlessWindowWithItsOwnFrameMarginsIsAllClientArea) {
  CFenetre* fenetre = Fenetre(300, 200, kStyleSansBordure);
  const HWND hWnd = fenetre->hGetHwnd();
  fenetre->Cadre().nCadre = static_cast<int32_t>(ox::WindowFrameKind::kBorderless);
  // Without margins of its own the system keeps its sizing border.
  RecalculeCadre(hWnd);
  EXPECT_LT(ClientDe(hWnd).cx, TailleFenetre(hWnd).cx);

  fenetre->Cadre().rcMargesCadre = RECT{6, 30, 6, 6};
  RecalculeCadre(hWnd);
  EXPECT_EQ(ClientDe(hWnd).cx, TailleFenetre(hWnd).cx);
  EXPECT_EQ(ClientDe(hWnd).cy, TailleFenetre(hWnd).cy);
  // The window knows its new client size from the calculation on.
  EXPECT_EQ(fenetre->Geometrie().nLargeurClient, ClientDe(hWnd).cx);
  EXPECT_EQ(fenetre->Geometrie().nHauteurClient, ClientDe(hWnd).cy);
  EXPECT_EQ(fenetre->Geometrie().ptOrigineClient.x, 0);
}

// The window is busy for its controls' painting while the user moves or resizes it, and no longer afterwards.
TEST_F(FrameHandling, AWindowIsBusyForItsControlsWhileTheUserMovesOrResizesIt) {
  CFenetre* fenetre = Fenetre(300, 200, kStyleFenetre);
  const HWND hWnd = fenetre->hGetHwnd();
  ox::WindowPaintHost* peinture = fenetre->pclGetHotePeinture();
  ASSERT_NE(peinture, nullptr);
  EXPECT_FALSE(peinture->bEstOccupee());
  SendMessageW(hWnd, WM_ENTERSIZEMOVE, 0, 0);
  EXPECT_TRUE(peinture->bEstOccupee());
  SendMessageW(hWnd, WM_EXITSIZEMOVE, 0, 0);
  EXPECT_FALSE(peinture->bEstOccupee());
}

TEST_F(FrameHandling, APopupSizedByItsCornerIsPlacedAtOnce) {
  CFenetre* fenetre = Fenetre(300, 200, kStyleFenetre);
  const HWND hWnd = fenetre->hGetHwnd();
  ox::WindowFrame& cadre = fenetre->Cadre();
  cadre.bFermeSurDesactivation = 1;
  cadre.bDimensionnementPopup = 1;
  fenetre->Ouverture().nOptionsPopup |= ox::kPopupAligneDroite;
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  rc.right += 40;
  rc.bottom += 30;
  const RECT demande = rc;
  EXPECT_EQ(SendMessageW(hWnd, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&rc)), 1);
  EXPECT_EQ(cadre.bTailleDirecte, 1);
  EXPECT_EQ(TailleFenetre(hWnd).cx, demande.right - demande.left + 1);
  EXPECT_EQ(TailleFenetre(hWnd).cy, demande.bottom - demande.top);

  // From another corner the system sizes the window itself.
  cadre.bTailleDirecte = 0;
  GetWindowRect(hWnd, &rc);
  const SIZE avant = TailleFenetre(hWnd);
  rc.left -= 40;
  SendMessageW(hWnd, WM_SIZING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&rc));
  EXPECT_EQ(cadre.bTailleDirecte, 0);
  EXPECT_EQ(TailleFenetre(hWnd).cx, avant.cx);
}

TEST_F(FrameHandling, AWindowThatClosesOnDeactivationTakesItsOwnerAlongWhenItIsDisabled) {
  CFenetre* proprietaire = Fenetre(400, 300, kStyleFenetre);
  CFenetre* fenetre = Fenetre(200, 150, kStyleFenetre, proprietaire->hGetHwnd());
  const HWND hProprietaire = proprietaire->hGetHwnd();
  EnableWindow(fenetre->hGetHwnd(), FALSE);
  EXPECT_TRUE(IsWindowEnabled(hProprietaire));
  EnableWindow(fenetre->hGetHwnd(), TRUE);

  fenetre->Cadre().bFermeSurDesactivation = 1;
  EnableWindow(fenetre->hGetHwnd(), FALSE);
  EXPECT_FALSE(IsWindowEnabled(hProprietaire));
  EnableWindow(fenetre->hGetHwnd(), TRUE);
  EXPECT_TRUE(IsWindowEnabled(hProprietaire));
  fenetre->Cadre().bFermeSurDesactivation = 0;
  DestroyWindow(fenetre->hGetHwnd());
}

TEST_F(FrameHandling, AMaximisedWindowWithoutTheSystemsRestoreIsRestoredOnlyWithAllWindows) {
  CFenetre* fenetre = Fenetre(300, 200, kStyleFenetre);
  const HWND hWnd = fenetre->hGetHwnd();
  ShowWindow(hWnd, SW_MAXIMIZE);
  ASSERT_TRUE(IsZoomed(hWnd));
  fenetre->Cadre().bRestaureParSysteme = 0;
  SendMessageW(hWnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_TRUE(IsZoomed(hWnd));
  gpclContexteApplication->SetRestaurationEnsemble(1);
  SendMessageW(hWnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsZoomed(hWnd));
  gpclContexteApplication->SetRestaurationEnsemble(0);
  // With the setting, the system restores it.
  fenetre->Cadre().bRestaureParSysteme = 1;
  ShowWindow(hWnd, SW_MAXIMIZE);
  SendMessageW(hWnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsZoomed(hWnd));
}

// An owner and a window that it owns, which minimises with it.
class GroupRestore : public WindowTest {
 protected:
  void SetUp() override {
    proprietaire = Fenetre(400, 300, kStyleFenetre);
    fenetre = Fenetre(200, 150, kStyleFenetre, proprietaire->hGetHwnd());
    ASSERT_EQ(GetWindow(fenetre->hGetHwnd(), GW_OWNER), proprietaire->hGetHwnd());
    fenetre->Cadre().bIconiseAvecProprietaire = 1;
    ox::test::PumpPending();
  }
  void TearDown() override {
    // The owned window goes first, while its owner still exists.
    DestroyWindow(fenetre->hGetHwnd());
    WindowTest::TearDown();
  }
  void Commande(CFenetre* cible, WPARAM nCommande) {
    SendMessageW(cible->hGetHwnd(), WM_SYSCOMMAND, nCommande, 0);
    ox::test::PumpPending();
  }
  CFenetre* proprietaire = nullptr;
  CFenetre* fenetre = nullptr;
};

TEST_F(GroupRestore, MinimisingTheOwnedWindowMinimisesTheOwnerAndRestoringTheOwnerBringsBothBack) {
  Commande(fenetre, SC_MINIMIZE);
  EXPECT_TRUE(IsIconic(proprietaire->hGetHwnd()));
  EXPECT_FALSE(IsIconic(fenetre->hGetHwnd()));
  EXPECT_EQ(proprietaire->Cadre().nFenetresIconiseesAvec, 1);

  Commande(proprietaire, SC_RESTORE);
  EXPECT_FALSE(IsIconic(proprietaire->hGetHwnd()));
  EXPECT_TRUE(IsWindowVisible(fenetre->hGetHwnd()));
  EXPECT_EQ(proprietaire->Cadre().nFenetresIconiseesAvec, 0);
  EXPECT_EQ(proprietaire->Cadre().bRestaurationGroupe, 0);
  EXPECT_EQ(proprietaire->Cadre().bRestaurationEnCours, 0);
}

TEST_F(GroupRestore, AMaximisedMemberOfTheGroupComesBackMaximised) {
  ShowWindow(fenetre->hGetHwnd(), SW_MAXIMIZE);
  ASSERT_TRUE(IsZoomed(fenetre->hGetHwnd()));
  Commande(fenetre, SC_MINIMIZE);
  EXPECT_TRUE(IsIconic(fenetre->hGetHwnd()));
  EXPECT_TRUE(IsIconic(proprietaire->hGetHwnd()));
  EXPECT_EQ(fenetre->Cadre().bEtaitAgrandie, 1);

  Commande(proprietaire, SC_RESTORE);
  EXPECT_FALSE(IsIconic(proprietaire->hGetHwnd()));
  EXPECT_TRUE(IsZoomed(fenetre->hGetHwnd()));
  EXPECT_EQ(fenetre->Cadre().bEtaitAgrandie, 0);
}

TEST_F(GroupRestore, AnOwnerThatAModalWindowDisabledIsDisabledAgainOnceTheGroupIsBack) {
  // The owned window runs modally over its owner, which it disabled.
  fenetre->DesactiveFenetresPourModal(proprietaire->hGetHwnd());
  ASSERT_FALSE(IsWindowEnabled(proprietaire->hGetHwnd()));
  Commande(fenetre, SC_MINIMIZE);
  ASSERT_TRUE(IsIconic(proprietaire->hGetHwnd()));

  Commande(proprietaire, SC_RESTORE);
  EXPECT_FALSE(IsIconic(proprietaire->hGetHwnd()));
  EXPECT_FALSE(IsWindowEnabled(proprietaire->hGetHwnd()));
  fenetre->ReactiveFenetresDesactivees();
  EXPECT_TRUE(IsWindowEnabled(proprietaire->hGetHwnd()));
}

}  // namespace
