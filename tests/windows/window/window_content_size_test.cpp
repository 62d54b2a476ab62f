// A window fitted to its contents: the anchored controls' wishes through their rates, the limits, the modes that keep
// one side, the windows that are never fitted, and the controls told afterwards.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "window_fixture.h"

#include "controls/base/control_anchoring.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "windows/window/monitors.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_size.h"

namespace {

using ox::test::WindowTest;

// A control whose content asks for a size of its own: its client size plus the wish, and the limits it was given.
class ChampContenu : public ox::test::ChampTest {
 public:
  // The limits are noted before the early return, so a control without a wish still counts as
  // asked. The wish is added to what taille already holds, so the caller passes in the present
  // size and gets back the wanted one: 200 with a wish of 30 becomes 230.
  bool bProposeTailleContenu(SIZE& taille, int32_t nLargeurMax, int32_t nHauteurMax, int32_t) override {
    largeursMax.push_back(nLargeurMax);
    hauteursMax.push_back(nHauteurMax);
    if (souhaitX == 0 && souhaitY == 0) return false;
    taille.cx += souhaitX;
    taille.cy += souhaitY;
    return true;
  }
  // Notes each call in order, so a test can check both how often the control was told and with
  // which size.
  void ApresTailleContenu(int32_t nArgument, int32_t nLargeur, int32_t nHauteur) override {
    apres.push_back({nArgument, nLargeur, nHauteur});
  }
  int32_t souhaitX = 0, souhaitY = 0;
  std::vector<int32_t> largeursMax, hauteursMax;
  struct Apres {
    int32_t argument, largeur, hauteur;
  };
  std::vector<Apres> apres;
};

class ContentSize : public WindowTest {
 protected:
  // A window of 400 x 300 at a position, with one control of 200 x 100 anchored by the flags and rates.
  ChampContenu* Contenu(CFenetre* fenetre, uint16_t flags, int32_t tauxLargeur = 1000, int32_t tauxHauteur = 1000) {
    auto* champ = new ChampContenu;
    champ->Hierarchie().pclFenetreMere = fenetre;
    fenetre->Conteneur().AjouteChamp(champ, 0);
    // The container took its own reference in AjouteChamp; the one from new is given up here, so
    // the returned pointer is borrowed.
    champ->nLibereReference();
    // Only the first control is registered with the window's focus list; later calls find the list
    // filled and skip this.
    if (fenetre->FocusFenetre().lstChamps.nNombre() == 0) fenetre->EnregistreChamp(champ);
    ox::ControlGeometry& g = champ->Geometrie();
    g.nX = 10;
    g.nY = 10;
    // Outer and client sizes are equal, so no border enters the sums and a wish is measured from
    // 200 x 100 either way.
    g.nLargeur = g.nLargeurClient = 200;
    g.nHauteur = g.nHauteurClient = 100;
    champ->EtatAffichage().bVisible = 1;
    champ->Ancrage().nDrapeaux = flags;
    // The rates are in thousandths of the window's change: at 1000 the control follows it whole,
    // at 500 by half.
    champ->Ancrage().nTauxLargeur = tauxLargeur;
    champ->Ancrage().nTauxHauteur = tauxHauteur;
    return champ;
  }
  // With the default state the window keeps its top left corner when it is fitted; the centring
  // test passes another state.
  CFenetre* FenetreA(int32_t etat = static_cast<int32_t>(ox::OpeningState::kAtPosition)) {
    CFenetre* fenetre = Fenetre(400, 300);
    fenetre->Ouverture().nEtatOuverture = etat;
    return fenetre;
  }
  static RECT Rect(CFenetre* fenetre) {
    RECT rc{};
    GetWindowRect(fenetre->hGetHwnd(), &rc);
    return rc;
  }
  static int32_t L(const RECT& rc) { return rc.right - rc.left; }
  static int32_t H(const RECT& rc) { return rc.bottom - rc.top; }
};

TEST_F(ContentSize, AWishGoesThroughTheControlsRateAndTheLargestWishWins) {
  CFenetre* fenetre = FenetreA();
  ChampContenu* moitie = Contenu(fenetre, ox::kAnchorWidth, 500);
  ChampContenu* entier = Contenu(fenetre, ox::kAnchorWidth | ox::kAnchorHeight);
  moitie->souhaitX = 30;  // half of the window's change: the window grows by 60
  entier->souhaitX = 40;
  entier->souhaitY = 25;
  const RECT avant = Rect(fenetre);
  fenetre->AjusteTailleContenu(0, 0);
  const RECT apres = Rect(fenetre);
  // A wish of 30 at rate 500 needs 30 * 1000 / 500 = 60 from the window, the wish of 40 at rate
  // 1000 needs 40. The larger need is taken, not the sum of 100.
  EXPECT_EQ(L(apres), L(avant) + 60);
  EXPECT_EQ(H(apres), H(avant) + 25);
  EXPECT_EQ(apres.left, avant.left);
  EXPECT_EQ(apres.top, avant.top);
  // Each control asked is told afterwards, with its size from before.
  ASSERT_EQ(entier->apres.size(), 1u);
  EXPECT_EQ(entier->apres[0].argument, 0);
  // The width is still 200 here although the window has grown by 60: the callback carries the old
  // size, for the control to compare with its new one.
  EXPECT_EQ(entier->apres[0].largeur, 200);
  EXPECT_EQ(entier->apres[0].hauteur, 100);
}

TEST_F(ContentSize, ANegativeWishShrinksTheWindowButNeverBelowItsMinimum) {
  CFenetre* fenetre = FenetreA();
  ChampContenu* champ = Contenu(fenetre, ox::kAnchorWidth);
  const RECT avant = Rect(fenetre);
  champ->souhaitX = -50;
  fenetre->AjusteTailleContenu(0, 0);
  EXPECT_EQ(L(Rect(fenetre)), L(avant) - 50);
  // The floor lies 20 below the present width, so the next wish of -50 can only be granted in
  // part.
  fenetre->Geometrie().nLargeurMin96 = L(avant) - 70;
  champ->souhaitX = -50;
  fenetre->AjusteTailleContenu(0, 0);
  // Unlimited, the two wishes would add up to -100; the minimum stops the second one at -70.
  EXPECT_EQ(L(Rect(fenetre)), L(avant) - 70);
}

TEST_F(ContentSize, TheModesKeepOneSideAndTheWidthModeAsksAtTheCurrentWidth) {
  CFenetre* fenetre = FenetreA();
  ChampContenu* champ = Contenu(fenetre, ox::kAnchorWidth | ox::kAnchorHeight);
  champ->souhaitX = 30;
  champ->souhaitY = 20;
  const RECT avant = Rect(fenetre);
  fenetre->AjusteTailleContenu(0, ox::kContenuGardeHauteur);
  EXPECT_EQ(L(Rect(fenetre)), L(avant) + 30);
  // The wish of 20 in height is dropped in this mode, although the control is anchored in height
  // too.
  EXPECT_EQ(H(Rect(fenetre)), H(avant));

  const RECT milieu = Rect(fenetre);
  // Emptied so that the last entry read below comes from the second fit and not from the first.
  champ->largeursMax.clear();
  fenetre->AjusteTailleContenu(0, ox::kContenuGardeLargeur);
  EXPECT_EQ(L(Rect(fenetre)), L(milieu));
  EXPECT_EQ(H(Rect(fenetre)), H(milieu) + 20);
  ASSERT_FALSE(champ->largeursMax.empty());
  // The limit handed to the control is the outer width of the window, not the 200 of the control.
  EXPECT_EQ(champ->largeursMax.back(), L(milieu));
}

TEST_F(ContentSize, AMaximisedWindowIsNeverFittedAndAnswersItsCurrentSize) {
  CFenetre* fenetre = FenetreA();
  ChampContenu* champ = Contenu(fenetre, ox::kAnchorWidth);
  champ->souhaitX = 30;
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWMAXIMIZED);
  const RECT avant = Rect(fenetre);
  fenetre->AjusteTailleContenu(0, 0);
  EXPECT_EQ(L(Rect(fenetre)), L(avant));
  SIZE taille{};
  fenetre->GetTailleContenu(0, taille);
  // The query obeys the same exclusion as the fit: the wish of 30 does not show in the answer.
  EXPECT_EQ(taille.cx, L(avant));
  EXPECT_EQ(taille.cy, H(avant));
}

TEST_F(ContentSize, TheIdealSizeIsAnsweredWithoutBeingApplied) {
  CFenetre* fenetre = FenetreA();
  ChampContenu* champ = Contenu(fenetre, ox::kAnchorHeight);
  champ->souhaitY = 40;
  const RECT avant = Rect(fenetre);
  SIZE taille{};
  fenetre->GetTailleContenu(ox::kContenuGardeLargeur, taille);
  EXPECT_EQ(taille.cx, L(avant));
  EXPECT_EQ(taille.cy, H(avant) + 40);
  // The query only calculates: the window is still at its old height after an answer that is 40
  // taller.
  EXPECT_EQ(H(Rect(fenetre)), H(avant));
}

TEST_F(ContentSize, ControlsThatDoNotQualifyAreNotAsked) {
  CFenetre* fenetre = FenetreA();
  ChampContenu* fixe = Contenu(fenetre, ox::kAnchorLeft | ox::kAnchorTop);  // moves, never resizes
  ChampContenu* cache = Contenu(fenetre, ox::kAnchorWidth);
  cache->EtatAffichage().bVisible = 0;
  // With both rates at zero the control takes no share of a change, so no growth of the window
  // could grant its wish.
  ChampContenu* sansTaux = Contenu(fenetre, ox::kAnchorWidth, 0, 0);
  ChampContenu* separe = Contenu(fenetre, ox::kAnchorWidth);
  ox::test::ChampTest* separateur = Champ(fenetre, 0, 0, 4, 100, 0);  // a splitter that is not anchored itself
  separe->Ancrage().apclSeparateurs[0] = separateur;
  // Each of the four would widen the window if it were asked, so an unchanged width already speaks
  // for all of them.
  for (ChampContenu* champ : {fixe, cache, sansTaux, separe}) champ->souhaitX = 50;
  const RECT avant = Rect(fenetre);
  fenetre->AjusteTailleContenu(0, 0);
  EXPECT_EQ(L(Rect(fenetre)), L(avant));
  // The empty lists show that the controls were not even asked, which the unchanged width alone
  // cannot tell from a wish that was dropped.
  EXPECT_TRUE(fixe->largeursMax.empty());
  EXPECT_TRUE(cache->largeursMax.empty());
  EXPECT_TRUE(sansTaux->largeursMax.empty());
  EXPECT_TRUE(separe->largeursMax.empty());
  // The link is a plain pointer to another control; it is cleared so that none is left when the
  // fixture tears the window down.
  separe->Ancrage().apclSeparateurs[0] = nullptr;
}

TEST_F(ContentSize, AWindowCentredOnTheWorkAreaIsCentredAgainAfterGrowing) {
  CFenetre* fenetre = FenetreA(static_cast<int32_t>(ox::OpeningState::kCentredOnWorkArea));
  ChampContenu* champ = Contenu(fenetre, ox::kAnchorWidth | ox::kAnchorHeight);
  champ->souhaitX = 100;
  champ->souhaitY = 60;
  const RECT avant = Rect(fenetre);
  fenetre->AjusteTailleContenu(0, 0);
  const RECT apres = Rect(fenetre);
  ASSERT_EQ(L(apres), L(avant) + 100);
  RECT travail{};
  GetRectTravailMoniteur(fenetre->hGetHwnd(), travail, true);
  // An equal inset on both sides does not move the centre. For a work area 1920 wide and a window
  // of 500, 20 + (1880 - 500) / 2 = 710, the same as (1920 - 500) / 2.
  InflateRect(&travail, -20, -20);
  EXPECT_EQ(apres.left, travail.left + (L(travail) - L(apres)) / 2);
  EXPECT_EQ(apres.top, travail.top + (H(travail) - H(apres)) / 2);
}

}  // namespace
