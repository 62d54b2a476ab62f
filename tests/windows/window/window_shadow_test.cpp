// The drop shadow of a window: its soft edge, its rectangle, the native window it makes, and when it stays away.
#include <windows.h>
#include <gtest/gtest.h>

#include "core/system/desktop_composition.h"
#include "window_fixture.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_shadow.h"

namespace ox::test {
namespace {

TEST(ShadowEdge, TheTenRingsFadeFromTransparentAtTheOuterEdge) {
  // Index 0 is the outermost ring, with alpha 0, and index 9 the innermost, with 54. The array
  // takes its length from kShadowWidth: a smaller width stops compiling, a larger one expects 0
  // for each added ring.
  const int expected[ox::kShadowWidth] = {0, 1, 4, 7, 13, 19, 27, 35, 45, 54};
  for (int i = 0; i < ox::kShadowWidth; ++i) EXPECT_EQ(ox::nAlphaAnneauOmbre(i), expected[i]) << i;
}

class WindowShadow : public WindowTest {
 protected:
  // The frame kind, display request and child clipping are set before SetOmbre(1), so they are in
  // place when the shadow is switched on. Frame kind 0 still gets a shadow object; only its
  // bOmbreVoulue() answers false.
  CFenetre* FenetreOmbree(int32_t nCadre) {
    CFenetre* fenetre = Fenetre(300, 200, WS_POPUP | WS_VISIBLE);
    fenetre->Cadre().nCadre = nCadre;
    fenetre->Ouverture().bAffichageDemande = 1;
    fenetre->PeintureFenetre().bSansClipEnfants = 0;
    fenetre->SetOmbre(1);
    return fenetre;
  }
  // Dereferences pclOmbre without a check, so the shadow must have been switched on first, as
  // FenetreOmbree does.
  static COmbreFenetre& Ombre(CFenetre* fenetre) { return *static_cast<COmbreFenetre*>(fenetre->Effets().pclOmbre); }
};

TEST_F(WindowShadow, ThePaintedShadowIsTenPixelsWiderAndTallerLessTheShapedButtonsExtension) {
  CFenetre* fenetre = FenetreOmbree(1);
  // Only the remembered extension changes; the window keeps its size. With a painted shadow, a
  // window 300 wide gives 300 - 30 + 10 = 280.
  fenetre->Memorisation().nExtensionLargeur = 30;
  RECT rc{};
  GetWindowRect(fenetre->hGetHwnd(), &rc);
  const RECT ombre = Ombre(fenetre).RectOmbre();
  const int32_t bord = COmbreFenetre::bOmbrePeinte() ? ox::kShadowWidth : 0;
  EXPECT_EQ(ombre.left, rc.left);
  EXPECT_EQ(ombre.top, rc.top);
  EXPECT_EQ(ombre.right, rc.right - 30 + bord);
  EXPECT_EQ(ombre.bottom, rc.bottom + bord);
}

TEST_F(WindowShadow, ItsWindowLetsTheMouseThroughAndGoesWhenStopped) {
  CFenetre* fenetre = FenetreOmbree(1);
  COmbreFenetre& ombre = Ombre(fenetre);
  // Called directly so that there is a native window to examine even where the desktop is not
  // composed.
  ombre.Cree();
  const HWND hOmbre = ombre.hGetHwnd();
  ASSERT_NE(hOmbre, nullptr);
  EXPECT_TRUE(GetWindowLongW(hOmbre, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_EQ(SendMessageW(hOmbre, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
  // While a child window's shadow gives the activation back, the window keeps its place in the z-order.
  ombre.bGelZOrdre = 1;
  // HWND_TOP is itself the null handle, so SWP_NOZORDER is the part of the answer that shows the
  // filter at work.
  WINDOWPOS position{fenetre->hGetHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE};
  EXPECT_FALSE(ombre.bFiltrePositionFenetre(position));
  EXPECT_TRUE(position.flags & SWP_NOZORDER);
  EXPECT_EQ(position.hwndInsertAfter, nullptr);
  ombre.bGelZOrdre = 0;
  fenetre->SetOmbre(0);
  EXPECT_FALSE(IsWindow(hOmbre));
}

TEST_F(WindowShadow, NoShadowForAnOrdinaryFrameAMinimisedWindowOrAnUncomposedDesktop) {
  CFenetre* ordinaire = FenetreOmbree(0);
  EXPECT_FALSE(Ombre(ordinaire).bOmbreVoulue()) << "frame kind 0";
  CFenetre* fenetre = FenetreOmbree(1);
  ShowWindow(fenetre->hGetHwnd(), SW_MINIMIZE);
  EXPECT_FALSE(Ombre(fenetre).bOmbreVoulue()) << "minimised";
  // Restored first, since being minimised would already refuse the shadow and hide the effect of
  // composition.
  ShowWindow(fenetre->hGetHwnd(), SW_RESTORE);
  if (!bCompositionDWMActive()) {
    EXPECT_FALSE(Ombre(fenetre).bOmbreVoulue()) << "the desktop is not composed";
    EXPECT_EQ(Ombre(fenetre).hGetHwnd(), nullptr);
  }
}

TEST_F(WindowShadow, OnAComposedDesktopItStaysRightBehindTheWindowAndHidesWhileItIsMinimisedOrBusy) {
  // Must come before FenetreOmbree: the shadow's handle is read below without a call to Cree().
  const ox::ScopedComposition composition(true);
  CFenetre* fenetre = FenetreOmbree(1);
  COmbreFenetre& ombre = Ombre(fenetre);
  const HWND hWnd = fenetre->hGetHwnd();
  const HWND hOmbre = ombre.hGetHwnd();
  ASSERT_NE(hOmbre, nullptr);
  // GW_HWNDPREV gives the next window above, so this fails if anything lies between the window and
  // its shadow.
  const auto suit = [&] {
    RECT rc{};
    GetWindowRect(hOmbre, &rc);
    const RECT cible = ombre.RectOmbre();
    return IsWindowVisible(hOmbre) && EqualRect(&rc, &cible) && GetWindow(hOmbre, GW_HWNDPREV) == hWnd;
  };
  EXPECT_TRUE(suit());
  // Moved and resized, the window takes its shadow along.
  SetWindowPos(hWnd, nullptr, 210, 140, 380, 260, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(suit());
  RECT rc{};
  GetWindowRect(hOmbre, &rc);
  // Fixed numbers, because suit() compares only with RectOmbre(): the shadow shares the window's
  // top-left corner and grows to the right and down.
  EXPECT_EQ(rc.left, 210);
  EXPECT_EQ(rc.top, 140);
  // Minimised, the shadow goes at the next look; restored, it comes back.
  ShowWindow(hWnd, SW_MINIMIZE);
  fenetre->MetAJourOmbre(0);
  EXPECT_FALSE(IsWindowVisible(hOmbre));
  ShowWindow(hWnd, SW_RESTORE);
  fenetre->MetAJourOmbre(0);
  EXPECT_TRUE(suit());
  // While the window's opening effect plays, it casts none.
  fenetre->SetNbTraitementsEnCours(1);
  EXPECT_FALSE(ombre.bOmbreVoulue());
  fenetre->SetNbTraitementsEnCours(0);
  EXPECT_TRUE(ombre.bOmbreVoulue());
}

}  // namespace
}  // namespace ox::test
