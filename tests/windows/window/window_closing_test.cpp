// Closing a window: a refused close keeps it open and can be asked again; an accepted one enables again what its
// modal run disabled and hides it off-screen; code that destroys the window while it closes ends the processing
// safely; the destruction of the native window takes the window out of the application.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <ox220obj/database_manager.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_transparency.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/open_windows.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_opening.h"

namespace {

using ox::test::ChampTest;
using ox::test::WindowTest;

class WindowClosing : public WindowTest {
 protected:
  // A modal window opened from its parent, shown, with a VM object standing in so that its controls are asked.
  CFenetre* Modale(CFenetre* parent) {
    CFenetre* modale = Fenetre(200, 120, WS_OVERLAPPEDWINDOW, parent->hGetHwnd());
    modale->Mdi().pclFenetreParente = parent;
    parent->Ouverture().bChampsInitialises = 1;  // the parent has finished opening
    modale->Ouverture().bFenetrePrincipale = 1;
    modale->Liens().pclProjet = &m_projet;
    ShowWindow(parent->hGetHwnd(), SW_SHOWNA);
    ShowWindow(modale->hGetHwnd(), SW_SHOWNA);
    modale->DesactiveFenetresPourModal(parent->hGetHwnd());
    return modale;
  }
  void TearDown() override {
    for (CFenetre* fenetre : fenetres) fenetre->Liens().pclProjet = nullptr;
    WindowTest::TearDown();
  }
  ox::test::ObjetFenetreTest m_projet;
};

CFenetre* gpclFenetreADetruire = nullptr;

// The first window destroyed in the middle of its closing fills the system's lazy caches of its frame.
class WarmUp : public WindowClosing {};

TEST_F(WarmUp, AWindowDestroyedWhileItCloses) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* modale = Modale(parent);
  ChampTest* premier = Champ(modale, 10, 10, 80, 24, 0);
  Champ(modale, 10, 40, 80, 24, 0);
  gpclFenetreADetruire = modale;
  premier->pfnPendantFermeture = [] { gpclFenetreADetruire->DetruitFenetre(); };
  bool bRefuse = false;
  modale->TraiteFermeture(bRefuse);
  gpclFenetreADetruire = nullptr;
}

TEST_F(WindowClosing, ARefusedCloseKeepsTheWindowOpenAndCanBeAskedAgain) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* modale = Modale(parent);
  ChampTest* champ = Champ(modale, 10, 10, 80, 24, 0);
  champ->bAccepteFermeture = false;

  bool bRefuse = false;
  modale->TraiteFermeture(bRefuse);
  EXPECT_TRUE(bRefuse);
  EXPECT_EQ(champ->nQuestionsFermeture, 1);
  EXPECT_EQ(champ->nFermetures, 0);
  EXPECT_EQ(modale->EtatFermeture().bTraitementFermeture, 0);
  EXPECT_FALSE(modale->bEnFermeture());
  EXPECT_FALSE(IsWindowEnabled(parent->hGetHwnd()));
  EXPECT_TRUE(IsWindowVisible(modale->hGetHwnd()));

  // Accepted: the parent is enabled again, every control closes, the window leaves the screen.
  champ->bAccepteFermeture = true;
  bRefuse = false;
  modale->TraiteFermeture(bRefuse);
  EXPECT_FALSE(bRefuse);
  EXPECT_EQ(champ->nFermetures, 1);
  EXPECT_TRUE(modale->bEnFermeture());
  EXPECT_TRUE(IsWindowEnabled(parent->hGetHwnd()));
  RECT rc{};
  GetWindowRect(modale->hGetHwnd(), &rc);
  EXPECT_EQ(rc.left, -4000);
  EXPECT_EQ(rc.top, -4000);

  // A second request while the first is being processed is ignored.
  modale->TraiteFermeture(bRefuse);
  EXPECT_EQ(champ->nFermetures, 1);
}

// The owner's redrawing is frozen while the closing window leaves it, unless the owner defers its layout itself.
TEST_F(WindowClosing, TheOwnerIsFrozenWhileTheWindowHidesUnlessItDefersItsLayout) {
  using ox::test::ExpectedMessage;
  for (const bool bDiffere : {false, true}) {
    CFenetre* parent = Fenetre(400, 300);
    CFenetre* modale = Modale(parent);
    if (bDiffere) parent->SetSuspendu(true);
    ox::test::MessageRecorder gels;
    gels.Watch(parent->hGetHwnd());
    gels.Only({WM_SETREDRAW});
    bool bRefuse = false;
    modale->TraiteFermeture(bRefuse);
    EXPECT_FALSE(bRefuse);
    const unsigned kRedraw = ox::test::kSent | ox::test::kWParam;
    EXPECT_TRUE(gels.Matches(
        bDiffere ? std::vector<ExpectedMessage>{}
                 : std::vector<ExpectedMessage>{{WM_SETREDRAW, kRedraw, FALSE}, {WM_SETREDRAW, kRedraw, TRUE}}))
        << bDiffere;
    EXPECT_EQ(parent->bEstSuspendu(), bDiffere);
    if (bDiffere) parent->SetSuspendu(false);
  }
}

// A closed pop-up leaves its owner painted at once, unless the owner's display is blocked: it paints when its
// display comes back.
TEST_F(WindowClosing, AClosedPopupPaintsItsOwnerUnlessTheOwnersDisplayIsBlocked) {
  for (const bool bBloque : {false, true}) {
    CFenetre* proprietaire = Fenetre(400, 300);
    CFenetre* popup = Fenetre(200, 120, WS_POPUP | WS_CAPTION | WS_SYSMENU, proprietaire->hGetHwnd());
    const HWND hProprietaire = proprietaire->hGetHwnd();
    ShowWindow(hProprietaire, SW_SHOWNA);
    ShowWindow(popup->hGetHwnd(), SW_SHOWNA);
    ox::test::PumpPending();
    ASSERT_EQ(GetParent(popup->hGetHwnd()), hProprietaire);
    if (bBloque) proprietaire->EtatAffichage().nDrapeauxAffichage |= ox::kDisplayRedrawBlocked;
    InvalidateRect(hProprietaire, nullptr, FALSE);
    SendMessageW(popup->hGetHwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(popup->hGetHwnd(), nullptr) << bBloque;
    EXPECT_EQ(GetUpdateRect(hProprietaire, nullptr, FALSE) != 0, bBloque);
    proprietaire->EtatAffichage().nDrapeauxAffichage &= ~ox::kDisplayRedrawBlocked;
  }
}

// A data context that records what it is handed back with.
class ContexteDonneesTest : public IContexteDonnees {
 public:
  void OXSTDCALL AttacheFenetre() override {}
  void OXSTDCALL DebutCopie(OXMOT, HWND) override {}
  void OXSTDCALL FinCopie() override {}
  void OXSTDCALL Libere(void* pclProjet) override { projetsRendus.push_back(pclProjet); }
  std::vector<void*> projetsRendus;
};

TEST_F(WindowClosing, AnAcceptedCloseHandsTheWindowsOwnDataContextBackWithItsVMObject) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* modale = Modale(parent);
  ContexteDonneesTest contexte;
  modale->Liens().pclContexteDonnees = &contexte;
  modale->Liens().bContexteDonneesPropre = 1;
  bool bRefuse = false;
  modale->TraiteFermeture(bRefuse);
  EXPECT_FALSE(bRefuse);
  EXPECT_EQ(contexte.projetsRendus, std::vector<void*>{&m_projet});
  EXPECT_EQ(modale->Liens().pclContexteDonnees, nullptr);
  EXPECT_EQ(modale->Liens().bContexteDonneesPropre, 0);
  EXPECT_EQ(modale->Liens().pclProjet, nullptr);  // let go after the context
}

TEST_F(WindowClosing, TheWindowsOpenedFromTheClosingOneSaveTheirStateWithItAndNoOtherDoes) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* fille = Fenetre(200, 120);
  fille->Mdi().pclFenetreParente = parent;
  CFenetre* autre = Fenetre(200, 120);
  bool bRefuse = false;
  parent->TraiteFermeture(bRefuse);
  EXPECT_FALSE(bRefuse);
  EXPECT_EQ(parent->EtatFermeture().bEtatSauve, 1);
  EXPECT_EQ(fille->EtatFermeture().bEtatSauve, 1);
  EXPECT_EQ(autre->EtatFermeture().bEtatSauve, 0);
}

TEST_F(WindowClosing, AWindowWithoutVMObjectClosesWithoutAskingItsControls) {
  CFenetre* fenetre = Fenetre(200, 100);
  ChampTest* champ = Champ(fenetre, 10, 10, 80, 24, 0);
  champ->bAccepteFermeture = false;
  bool bRefuse = false;
  fenetre->TraiteFermeture(bRefuse);
  EXPECT_FALSE(bRefuse);
  EXPECT_EQ(champ->nQuestionsFermeture, 0);
  EXPECT_EQ(champ->nFermetures, 1);
}

TEST_F(WindowClosing, CodeThatDestroysTheWindowWhileItClosesEndsTheProcessing) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* modale = Modale(parent);
  ChampTest* premier = Champ(modale, 10, 10, 80, 24, 0);
  ChampTest* second = Champ(modale, 10, 40, 80, 24, 0);
  gpclFenetreADetruire = modale;
  premier->pfnPendantFermeture = [] { gpclFenetreADetruire->DetruitFenetre(); };
  bool bRefuse = false;
  modale->TraiteFermeture(bRefuse);
  EXPECT_FALSE(bRefuse);
  EXPECT_EQ(modale->hGetHwnd(), nullptr);
  // The other controls still close; nothing is asked of the vanished native window.
  EXPECT_EQ(second->nFermetures, 1);
  gpclFenetreADetruire = nullptr;
}

TEST_F(WindowClosing, TheDestructionTakesTheWindowOutOfTheApplicationAndEnablesItsParent) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* modale = Modale(parent);
  modale->Modal().pclFenetreBoucle = parent;
  modale->EntreNiveauModal();
  SetFenetreEnCours(modale);
  const HWND hModale = modale->hGetHwnd();
  ASSERT_FALSE(IsWindowEnabled(parent->hGetHwnd()));

  modale->OnDestroy(0);
  EXPECT_TRUE(IsWindowEnabled(parent->hGetHwnd()));
  EXPECT_EQ(parent->Modal().nNiveauModal, 0);
  EXPECT_EQ(gpclContexteApplication->pclGetFenetreEnCours(), nullptr);
  EXPECT_EQ(modale->EtatFermeture().bEtatSauve, 1);
  bool bListee = false;
  for (CFenetre* fenetre : gpclContexteApplication->lstGetFenetres()) bListee |= fenetre == modale;
  EXPECT_FALSE(bListee);
  DestroyWindow(hModale);
  ox::test::PumpPending();
}

// The steps of a close request as the frame runs them on WM_CLOSE: the close processing, then, when accepted, the
// destruction of the native window.
void DemandeFermeture(CFenetre* fenetre, bool& bRefuse) {
  bRefuse = false;
  fenetre->TraiteFermeture(bRefuse);
  if (!bRefuse && fenetre->hGetHwnd()) DestroyWindow(fenetre->hGetHwnd());
}

struct ScenarioModal {
  CFenetre* modale = nullptr;
  ChampTest* champ = nullptr;
  HWND hParent = nullptr;
  bool bParentInactifPendant = false;
  bool bRefusPremier = false;
  bool bOuverteApresRefus = false;
};
ScenarioModal gScenario;

TEST_F(WindowClosing, AModalChildDisablesItsParentUntilItsCloseIsAccepted) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* modale = Modale(parent);
  ChampTest* champ = Champ(modale, 10, 10, 80, 24, 0);
  champ->bAccepteFermeture = false;
  gScenario = ScenarioModal{modale, champ, parent->hGetHwnd()};

  // While the run goes on: a first close is refused, a second accepted.
  struct Minuteries {
    static void CALLBACK Premiere(HWND h, UINT, UINT_PTR id, DWORD) {
      KillTimer(h, id);
      gScenario.bParentInactifPendant = !IsWindowEnabled(gScenario.hParent);
      DemandeFermeture(gScenario.modale, gScenario.bRefusPremier);
      gScenario.bOuverteApresRefus = IsWindow(h) != 0;
      gScenario.champ->bAccepteFermeture = true;
      SetTimer(h, 2, 10, Seconde);
    }
    static void CALLBACK Seconde(HWND h, UINT, UINT_PTR id, DWORD) {
      KillTimer(h, id);
      bool bRefuse = true;
      DemandeFermeture(gScenario.modale, bRefuse);
    }
  };
  SetTimer(modale->hGetHwnd(), 1, 10, Minuteries::Premiere);
  modale->BoucleModale();

  EXPECT_TRUE(gScenario.bParentInactifPendant);
  EXPECT_TRUE(gScenario.bRefusPremier);
  EXPECT_TRUE(gScenario.bOuverteApresRefus);
  EXPECT_EQ(modale->hGetHwnd(), nullptr);
  EXPECT_TRUE(IsWindowEnabled(parent->hGetHwnd()));
  EXPECT_EQ(champ->nFermetures, 1);
  ox::test::PumpPending();
  gScenario = {};
}

// A requester of a close that notes, in order, when it is told that the window's code runs and ends.
class Demandeur : public ox::CloseRequester {
 public:
  void AvantTraitement() override { sTrace += L'('; }
  void ApresTraitement() override { sTrace += L')'; }
  std::wstring sTrace;
};

ox::CloseRequester* gpclDemandeurVu = nullptr;

TEST_F(WindowClosing, ACloseAskedOnTheWindowsThreadRunsAtOnceWithItsRequesterAndIgnoresAnotherDuringIt) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* modale = Modale(parent);
  ChampTest* champ = Champ(modale, 10, 10, 80, 24, 0);
  gpclFenetreADetruire = modale;
  gpclDemandeurVu = nullptr;
  // The control's closing step asks for the close once more, as event code may: the request in progress ignores it.
  champ->pfnPendantFermeture = [] {
    gpclDemandeurVu = gpclFenetreADetruire->EtatFermeture().pclArgFermeture;
    gpclFenetreADetruire->Ferme(nullptr);
  };
  Demandeur demandeur;
  modale->Ferme(&demandeur);
  EXPECT_EQ(gpclDemandeurVu, &demandeur);
  // Told around the closing event, then around the hiding that hands the activation back.
  EXPECT_EQ(demandeur.sTrace, L"()()");
  EXPECT_EQ(champ->nFermetures, 1);
  EXPECT_EQ(modale->hGetHwnd(), nullptr);
  EXPECT_EQ(modale->EtatFermeture().pclArgFermeture, nullptr);
  EXPECT_TRUE(IsWindowEnabled(parent->hGetHwnd()));
  gpclFenetreADetruire = nullptr;
}

TEST_F(WindowClosing, ARefusedCloseTellsItsRequesterOnlyAroundTheClosingEvent) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* modale = Modale(parent);
  // The code that runs with the closing event cancels the close, as the language's cancelling function does.
  class DemandeurQuiAnnule : public Demandeur {
   public:
    explicit DemandeurQuiAnnule(CFenetre* pclFenetre) : m_pclFenetre(pclFenetre) {}
    void ApresTraitement() override {
      Demandeur::ApresTraitement();
      gpclContexteApplication->SetAnnulationFermeture(m_pclFenetre, 0);
    }
    CFenetre* m_pclFenetre;
  } demandeur(modale);
  ASSERT_NE(gpclContexteApplication, nullptr);
  modale->Ferme(&demandeur);
  EXPECT_EQ(demandeur.sTrace, L"()");
  EXPECT_TRUE(IsWindow(modale->hGetHwnd()));
}

// Every open window knows while a transition effect runs, and a modal window disables again what it disabled once
// they were enabled around a restore; a window that closes disables nothing more.
TEST_F(WindowClosing, TheOpenWindowsFollowTheEffectsAndDisableAgainWhatTheyDisabledWhileModal) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* modale = Modale(parent);
  NotifieFenetres(2);
  EXPECT_TRUE(parent->Peinture().bEffetEnCours);
  EXPECT_TRUE(modale->Peinture().bEffetEnCours);
  NotifieFenetres(0);
  EXPECT_FALSE(parent->Peinture().bEffetEnCours);

  ASSERT_FALSE(IsWindowEnabled(parent->hGetHwnd()));
  EnableWindow(parent->hGetHwnd(), TRUE);
  DesactiveFenetresListees();
  EXPECT_FALSE(IsWindowEnabled(parent->hGetHwnd()));
  EnableWindow(parent->hGetHwnd(), TRUE);
  modale->EtatFermeture().bFermetureEnCours = 1;
  DesactiveFenetresListees();
  EXPECT_TRUE(IsWindowEnabled(parent->hGetHwnd()));
  modale->EtatFermeture().bFermetureEnCours = 0;
}

TEST_F(WindowClosing, AWindowParkedOffScreenComesBackWhereItStood) {
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->Geometrie().nX = 50;
  fenetre->Geometrie().nY = 70;
  fenetre->RangeHorsEcran();
  RECT rc{};
  GetWindowRect(fenetre->hGetHwnd(), &rc);
  EXPECT_EQ(rc.left, -4000);
  EXPECT_TRUE(ox::bPositionNonDefinie(fenetre->Geometrie().nX, fenetre->Geometrie().nY));
  fenetre->RangeHorsEcran();  // already parked: the saved place stays
  fenetre->ReplaceDepuisHorsEcran();
  GetWindowRect(fenetre->hGetHwnd(), &rc);
  EXPECT_EQ(rc.left, 50);
  EXPECT_EQ(rc.top, 70);
  EXPECT_FALSE(ox::bPositionNonDefinie(-4000, 0));
  EXPECT_FALSE(ox::bPositionNonDefinie(0, -4000));
}

TEST_F(WindowClosing, ACloseRequestFromAnotherThreadIsPostedWithoutItsRequester) {
  CFenetre* fenetre = Fenetre(200, 100);
  Demandeur demandeur;
  std::thread autre([fenetre, &demandeur] { fenetre->Ferme(&demandeur); });
  autre.join();
  MSG message{};
  EXPECT_TRUE(PeekMessageW(&message, fenetre->hGetHwnd(), WM_CLOSE, WM_CLOSE, PM_REMOVE));
  EXPECT_EQ(fenetre->EtatFermeture().pclArgFermeture, nullptr);
  EXPECT_EQ(demandeur.sTrace, L"");
}

}  // namespace
