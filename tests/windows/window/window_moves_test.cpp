// A window moved, sized and restyled by the language or the library: the native window follows, the style bits
// follow the frame options, and the drawing suspension reaches the window's controls.
#include <gtest/gtest.h>

#include "controls/base/control_geometry.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"

namespace {

using ox::test::ChampTest;
using ox::test::WindowTest;

class WindowMoves : public WindowTest {
 protected:
  static RECT RectEcran(CFenetre* fenetre) {
    RECT rc{};
    GetWindowRect(fenetre->hGetHwnd(), &rc);
    return rc;
  }
  static DWORD Style(CFenetre* fenetre) { return static_cast<DWORD>(GetWindowLongW(fenetre->hGetHwnd(), GWL_STYLE)); }
};

TEST_F(WindowMoves, AMoveWithThePictureCarriesTheNativeWindowAndAMoveToTheSamePlaceDoesNothing) {
  CFenetre* fenetre = Fenetre(300, 200);
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWNA);
  const RECT avant = RectEcran(fenetre);

  fenetre->DeplaceAvecImage(avant.left + 40, avant.top + 30);
  const RECT apres = RectEcran(fenetre);
  EXPECT_EQ(apres.left, avant.left + 40);
  EXPECT_EQ(apres.top, avant.top + 30);
  EXPECT_EQ(apres.right - apres.left, avant.right - avant.left);
  EXPECT_EQ(fenetre->Geometrie().nX, avant.left + 40);
  EXPECT_EQ(fenetre->Geometrie().nY, avant.top + 30);
  // The frame handler's move flag is only set for the time of the move.
  ASSERT_NE(fenetre->pclGetCadreFenetre(), nullptr);
  EXPECT_FALSE(fenetre->pclGetCadreFenetre()->bDeplacementEnCours());

  // Nothing at all happens for the current place: not even the stored position is rewritten.
  fenetre->Geometrie().nX = -1;
  fenetre->DeplaceAvecImage(apres.left, apres.top);
  EXPECT_EQ(fenetre->Geometrie().nX, -1);
  EXPECT_EQ(RectEcran(fenetre).left, apres.left);
}

TEST_F(WindowMoves, APositionWithoutANativeWindowIsOnlyStoredAndOneWithItMovesTheWindow) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  auto* sansFenetre = dynamic_cast<CFenetre*>(objet);
  ASSERT_NE(sansFenetre, nullptr);
  sansFenetre->SetPosition(123, 45);
  EXPECT_EQ(sansFenetre->Geometrie().nX, 123);
  EXPECT_EQ(sansFenetre->Geometrie().nY, 45);
  sansFenetre->nLibereReference();

  CFenetre* fenetre = Fenetre(300, 200);
  fenetre->SetPosition(150, 90);
  EXPECT_EQ(RectEcran(fenetre).left, 150);
  EXPECT_EQ(RectEcran(fenetre).top, 90);
}

TEST_F(WindowMoves, TheFrameOptionsReachTheNativeStyleOnlyWhenTheyChange) {
  CFenetre* fenetre = Fenetre(300, 200);
  // The minimise and maximise boxes bring a system menu of their own.
  fenetre->Cadre().bBoutonIconiser = 0;
  fenetre->Cadre().bBoutonAgrandir = 0;
  fenetre->AppliqueStyles();
  ASSERT_TRUE(Style(fenetre) & WS_SYSMENU);
  ASSERT_TRUE(Style(fenetre) & WS_THICKFRAME);

  fenetre->SetMenuSysteme(false);
  EXPECT_FALSE(Style(fenetre) & WS_SYSMENU);
  fenetre->SetMenuSysteme(true);
  EXPECT_TRUE(Style(fenetre) & WS_SYSMENU);

  fenetre->SetRedimensionnable(false);
  EXPECT_FALSE(Style(fenetre) & WS_THICKFRAME);
  fenetre->SetRedimensionnable(true);
  EXPECT_TRUE(Style(fenetre) & WS_THICKFRAME);

  // The same frame kind again leaves the native style alone, even one changed behind the window's back.
  SetWindowLongW(fenetre->hGetHwnd(), GWL_STYLE, static_cast<LONG>(Style(fenetre) & ~WS_SYSMENU));
  fenetre->SetCadre(fenetre->Cadre().nCadre);
  EXPECT_FALSE(Style(fenetre) & WS_SYSMENU);
  // A real change recomputes every bit.
  fenetre->SetMenuSysteme(false);
  fenetre->SetMenuSysteme(true);
  EXPECT_TRUE(Style(fenetre) & WS_SYSMENU);
}

TEST_F(WindowMoves, TheDrawingSuspensionReachesEveryControlAndEndsWithIt) {
  CFenetre* fenetre = Fenetre(300, 200);
  ChampTest* a = Champ(fenetre, 10, 10, 50, 20, 0);
  ChampTest* b = Champ(fenetre, 10, 40, 50, 20, 0);

  fenetre->SuspendDessin(true);
  EXPECT_TRUE(fenetre->bEstSuspendu());
  EXPECT_TRUE(a->bEstSuspendu());
  EXPECT_TRUE(b->bEstSuspendu());

  fenetre->SuspendDessin(false);
  EXPECT_FALSE(fenetre->bEstSuspendu());
  EXPECT_FALSE(a->bEstSuspendu());
  EXPECT_FALSE(b->bEstSuspendu());
}

}  // namespace
