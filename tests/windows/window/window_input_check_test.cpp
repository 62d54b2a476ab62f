// What a window asks of its controls' input and of the main windows above it: the first mandatory input left empty
// is pointed out and stops a validation, clearing the modifications clears them everywhere, and a window that main
// windows were opened over stays disabled until they go.
#include <gtest/gtest.h>

#include "controls/base/control_display_state.h"
#include "controls/base/control_hierarchy.h"
#include "window_fixture.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_title.h"

namespace {

using ox::test::ChampTest;
using ox::test::WindowTest;

// An edit control whose input may be mandatory and empty, and whose modified state may be cleared.
class SaisieTest : public ChampTest {
 public:
  int32_t nGetType() const override { return static_cast<int32_t>(ox::ControlType::Edit); }
  bool bSaisieObligatoireManquante() override { return bManquante; }
  void SignaleSaisieObligatoire() override { ++nSignalements; }
  void EffaceModification() override { ++nEffacements; }
  // Counts the call before answering, so a control that fails the check is still counted as asked.
  bool bVerifieSaisie() override {
    ++nVerifications;
    return bValide;
  }

  // Each test sets these answers directly; the native edit's text plays no part in them.
  bool bManquante = false;
  bool bValide = true;
  int32_t nVerifications = 0;
  int32_t nSignalements = 0;
  int32_t nEffacements = 0;
};

class WindowInput : public WindowTest {
 protected:
  // Builds a visible edit at the given height and puts it in the window's container. Creation
  // order matters, as the tests expect the checks to follow it.
  SaisieTest* Saisie(CFenetre* fenetre, int32_t y) {
    auto* saisie = new SaisieTest;
    saisie->Hierarchie().pclFenetreMere = fenetre;
    fenetre->Conteneur().AjouteChamp(saisie, 0);
    // Gives up the creator's reference once the container has the control, so callers get a
    // borrowed pointer that they must not release.
    saisie->nLibereReference();
    saisie->Attache(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, y, 100, 20,
                                    fenetre->hGetHwnd(), nullptr, GetModuleHandleW(nullptr), nullptr));
    return saisie;
  }
};

TEST_F(WindowInput, TheFirstMandatoryInputLeftEmptyIsPointedOutAndStopsTheCheck) {
  CFenetre* fenetre = Fenetre(300, 200);
  SaisieTest* remplie = Saisie(fenetre, 10);
  SaisieTest* cachee = Saisie(fenetre, 40);
  SaisieTest* vide = Saisie(fenetre, 70);
  SaisieTest* suivante = Saisie(fenetre, 100);
  EXPECT_TRUE(fenetre->bVerifieSaisiesObligatoires());

  // Three inputs are now missing, but the first of them is hidden. The check must pass over it and
  // point out the next one, which is visible.
  cachee->bManquante = vide->bManquante = suivante->bManquante = true;
  cachee->EtatAffichage().bVisible = false;
  EXPECT_FALSE(fenetre->bVerifieSaisiesObligatoires());
  // The counters only go up, so a zero sum proves that neither control was pointed out.
  EXPECT_EQ(remplie->nSignalements + cachee->nSignalements, 0);
  EXPECT_EQ(vide->nSignalements, 1);
  EXPECT_EQ(suivante->nSignalements, 0);
}

TEST_F(WindowInput, TheInputCheckAsksEachEditControlInOrderAndStopsAtTheFirstThatFails) {
  CFenetre* fenetre = Fenetre(300, 200);
  SaisieTest* premiere = Saisie(fenetre, 10);
  SaisieTest* fausse = Saisie(fenetre, 40);
  SaisieTest* derniere = Saisie(fenetre, 70);
  EXPECT_TRUE(fenetre->bVerifieSaisies());
  EXPECT_EQ(premiere->nVerifications + fausse->nVerifications + derniere->nVerifications, 3);

  // The first pass asked each control once. The second asks the first and the failing one again,
  // giving 2 and 2, and leaves the last at 1.
  fausse->bValide = false;
  EXPECT_FALSE(fenetre->bVerifieSaisies());
  EXPECT_EQ(premiere->nVerifications, 2);
  EXPECT_EQ(fausse->nVerifications, 2);
  EXPECT_EQ(derniere->nVerifications, 1) << "the check ends at the control that failed";
}

TEST_F(WindowInput, ClearingTheModificationsClearsThemInTheWindowAndInEveryControl) {
  CFenetre* fenetre = Fenetre(300, 200);
  SaisieTest* a = Saisie(fenetre, 10);
  SaisieTest* b = Saisie(fenetre, 40);
  // Sets the window's flag first, so that finding it false afterwards shows a real clearing.
  fenetre->SetModifie(true);
  fenetre->EffaceModifications();
  EXPECT_FALSE(fenetre->TitreIcones().bModifie);
  EXPECT_EQ(a->nEffacements, 1);
  EXPECT_EQ(b->nEffacements, 1);
}

TEST_F(WindowInput, AWindowStaysDisabledWhileAMainWindowIsOpenOverIt) {
  CFenetre* parent = Fenetre(300, 200);
  CFenetre* fille = Fenetre(200, 100, WS_POPUP | WS_CAPTION, parent->hGetHwnd());
  fille->SetFenetreParente(parent);
  fille->FocusFenetre().nNbFenetresPrincipalesDescendantes = 0;
  // No main window is really opened: the count is written by hand, and the parent is disabled by
  // hand to match.
  parent->FocusFenetre().nNbFenetresPrincipalesDescendantes = 1;
  EnableWindow(parent->hGetHwnd(), FALSE);
  parent->ReactiveSansFillesPrincipales();
  EXPECT_FALSE(IsWindowEnabled(parent->hGetHwnd()));

  // With the count back at zero, the same call that left the parent disabled now enables it.
  parent->FocusFenetre().nNbFenetresPrincipalesDescendantes = 0;
  parent->ReactiveSansFillesPrincipales();
  EXPECT_TRUE(IsWindowEnabled(parent->hGetHwnd()));
}

}  // namespace
