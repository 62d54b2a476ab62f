// What the data controls call on every control: the keyed rescaling of a stored length, the remembering tests and
// settings context, the edit-view interface of a view, the first look at a mouse press, and the placement update
// from any thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "controls/base/control_display_state.h"
#include "controls/base/control_view.h"
#include "controls/base/controller.h"
#include "controls/base/standard_controller.h"
#include "draw/services/scaling_memory.h"
#include "windows/window/window_fixture.h"

namespace {

using ox::test::ChampTest;

class BaseCallsTest : public ox::test::WindowTest {};

TEST(KeyedLength, RescalesFromTheRememberedBaseWithinTwoPixelsElseFromTheCurrentValue) {
  ChampTest champ;
  int32_t& largeur = champ.Geometrie().nLargeurClient;
  int32_t& hauteur = champ.Geometrie().nHauteurClient;
  // No base yet: a plain rescale, whatever the base flag says of later calls.
  hauteur = 40;
  champ.AdapteValeurDpi(hauteur, stEchelle{0, 100, 100, 96, 144});
  EXPECT_EQ(hauteur, 60);
  // The base flag keeps the value before the rescale as the base.
  largeur = 20;
  champ.AdapteValeurDpi(largeur, stEchelle{1, 100, 100, 96, 144});
  EXPECT_EQ(largeur, 30);
  struct Case {
    int32_t current;
    stEchelle change;
    int32_t expected;
  };
  const Case cases[] = {
      {31, {0, 100, 100, 144, 96}, 20},  // 21 lies within 2 of the base: the base is taken
      {33, {0, 100, 100, 144, 96}, 20},  // 22 too
      {35, {0, 100, 100, 144, 96}, 23},  // 23 is 3 away: the current value rescaled is taken
      {20, {0, 100, 150, 96, 96}, 30},   // a zoom to 150: the base scaled by the new zoom
      {60, {0, 100, 100, 144, 96}, 40},  // far from the base
  };
  for (const Case& c : cases) {
    largeur = c.current;
    champ.AdapteValeurDpi(largeur, c.change);
    EXPECT_EQ(largeur, c.expected) << "from " << c.current;
  }
  // Each length has its own base: the height, which never took one, still rescales plainly.
  hauteur = 31;
  champ.AdapteValeurDpi(hauteur, stEchelle{0, 100, 100, 144, 96});
  EXPECT_EQ(hauteur, 21);
}

TEST(KeyedLength, TheTwinRescalesTheFourSidesOfARectangle) {
  ChampTest champ;
  int32_t* sides = &champ.Geometrie().nX;
  sides[0] = 10, sides[1] = 20, sides[2] = 30, sides[3] = 40;
  champ.AdapteRectDpi(sides, stEchelle{1, 100, 100, 96, 192});
  EXPECT_EQ(sides[0], 20);
  EXPECT_EQ(sides[3], 80);
  sides[0] = 21;  // drifted by one pixel
  champ.AdapteRectDpi(sides, stEchelle{0, 100, 100, 192, 96});
  EXPECT_EQ(sides[0], 10);
  EXPECT_EQ(sides[1], 20);
}

TEST_F(BaseCallsTest, NothingIsRememberedWithoutAWindowOrInAWindowShownForEditing) {
  ChampTest seul;
  EXPECT_EQ(seul.nGetContexteSauvegarde(), nullptr);
  CFenetre* fenetre = Fenetre(120, 80);
  ChampTest* champ = AjouteChamp(fenetre, new ChampTest(), 4, 4, 40, 20);
  EXPECT_EQ(champ->nGetContexteSauvegarde(), fenetre->pclGetContexteExecution());
  for (CChamp* c : {static_cast<CChamp*>(&seul), static_cast<CChamp*>(champ)}) {
    for (int32_t k : {0, 1, 2, 3, -1}) EXPECT_FALSE(c->bTesteMode(k)) << "k " << k;
  }
  fenetre->SetAffichageEdition(true);
  for (int32_t k : {0, 1, 2}) EXPECT_FALSE(champ->bTesteMode(k)) << "k " << k;
}

// A view that answers an edit-view interface of its own.
class VueSaisieTest : public CVueChamp {
 public:
  using CVueChamp::CVueChamp;
  CInterfaceVueSaisie* pclGetInterfaceSaisie() override { return reinterpret_cast<CInterfaceVueSaisie*>(this); }
};

class ChampVueOrdinaire : public ChampTest {
 public:
  CVueChamp* pclCreeVue() override { return new CVueChamp(this); }
};

class ChampSaisieTest : public ChampTest {
 public:
  CVueChamp* pclCreeVue() override { return new VueSaisieTest(this); }
};

TEST_F(BaseCallsTest, OnlyAnEditViewAnswersAnEditViewInterface) {
  ChampTest sansVue;
  EXPECT_EQ(sansVue.pclGetFenetreVue(), nullptr);
  CFenetre* fenetre = Fenetre(120, 80);
  ChampVueOrdinaire* ordinaire = AjouteChamp(fenetre, new ChampVueOrdinaire(), 4, 4, 40, 20);
  ordinaire->CreeVue();
  ASSERT_NE(ordinaire->pclGetVue(), nullptr);
  EXPECT_EQ(ordinaire->pclGetFenetreVue(), nullptr);
  ChampSaisieTest* saisie = AjouteChamp(fenetre, new ChampSaisieTest(), 4, 30, 40, 20);
  saisie->CreeVue();
  ASSERT_NE(saisie->pclGetVue(), nullptr);
  EXPECT_EQ(saisie->pclGetFenetreVue(), reinterpret_cast<CInterfaceVueSaisie*>(saisie->pclGetVue()));
}

// A window whose layout the end user is modifying.
class FenetreEnModification : public ChampTest {
 public:
  bool bModeModificationActif() override { return bModification; }
  bool bModification = true;
};

TEST(MousePreprocessing, APressBelongsToTheLayoutModificationOfTheWindow) {
  FenetreEnModification fenetre;
  ChampTest champ;
  ox::InputEvent evenement{};
  EXPECT_TRUE(champ.bPreTraiteSouris(WM_LBUTTONDOWN, evenement)) << "no window";
  champ.Hierarchie().pclFenetreMere = &fenetre;
  EXPECT_FALSE(champ.bPreTraiteSouris(WM_LBUTTONDOWN, evenement));
  for (UINT message : {UINT(WM_LBUTTONUP), UINT(WM_MOUSEMOVE), UINT(WM_NCLBUTTONDOWN)})
    EXPECT_TRUE(champ.bPreTraiteSouris(message, evenement)) << message;
  fenetre.bModification = false;
  EXPECT_TRUE(champ.bPreTraiteSouris(WM_LBUTTONDOWN, evenement));
  champ.Hierarchie().pclFenetreMere = nullptr;
}

class ControleurPlacement : public CControleurStandard {
 public:
  using CControleurStandard::CControleurStandard;
};

// A control of the library's window class with an ordinary controller.
class ChampPlace : public ChampTest {
 public:
  CControleur* pclCreeControleur(int32_t nGenre) override {
    return nGenre == ox::kCompanionKindOwn ? new ControleurPlacement(this) : nullptr;
  }
};

ChampPlace* ChampSansFenetre(CFenetre* fenetre) {
  auto* champ = new ChampPlace();
  champ->Hierarchie().pclFenetreMere = fenetre;
  fenetre->Conteneur().AjouteChamp(champ, 0);
  champ->nLibereReference();
  ox::ControlGeometry& g = champ->Geometrie();
  g.nX = 24, g.nY = 8, g.nLargeur = 50, g.nHauteur = 20;
  g.nX96 = 24, g.nY96 = 8, g.nLargeur96 = 50, g.nHauteur96 = 20;
  return champ;
}

TEST_F(BaseCallsTest, APlacementUpdateMovesTheNativeWindowFromAnyThread) {
  CFenetre* fenetre = Fenetre(200, 120);
  ChampPlace* champ = ChampSansFenetre(fenetre);
  champ->CreeVue();
  ASSERT_TRUE(champ->CreeFenetreSysteme(true, fenetre->hGetHwnd(), nullptr));
  champ->Geometrie().nX = 30;
  champ->Geometrie().nY = 12;
  champ->ActualisePlacement();
  EXPECT_EQ(RectDansParent(champ->hGetHwnd()).left, 30);
  EXPECT_EQ(RectDansParent(champ->hGetHwnd()).top, 12);
  EXPECT_FALSE(champ->EtatAffichage().bPlacementEnCours);
  // From another thread the update runs on the window's thread, which goes on reading its queue meanwhile.
  champ->Geometrie().nX = 50;
  std::atomic<bool> fini{false};
  std::thread autre([&] {
    champ->ActualisePlacement();
    fini = true;
  });
  while (!fini) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(1);
  }
  autre.join();
  EXPECT_EQ(RectDansParent(champ->hGetHwnd()).left, 50);
}

TEST_F(BaseCallsTest, AControlWithoutItsNativeWindowIsPlacedOnceTheWindowIsMade) {
  CFenetre* fenetre = Fenetre(200, 120);
  ChampPlace* champ = ChampSansFenetre(fenetre);
  champ->ActualisePlacement();
  EXPECT_TRUE(champ->EtatAffichage().bPlacementDiffere);
  ASSERT_TRUE(champ->CreeFenetreSysteme(true, fenetre->hGetHwnd(), nullptr));
  EXPECT_FALSE(champ->EtatAffichage().bPlacementDiffere);
  const RECT rc = RectDansParent(champ->hGetHwnd());
  EXPECT_EQ(rc.left, 24);
  EXPECT_EQ(rc.right - rc.left, 50);
}

}  // namespace
