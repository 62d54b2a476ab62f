// Planes and groups of a window: switching the displayed plane shows the controls of the new plane and hides the
// others, hiding a group hides its members, and either moves the focus off a control that went; the group names of
// a window are whole lines.
#include <gtest/gtest.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include <string>
#include <utility>
#include <vector>

#include "controls/base/box_entry.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_view.h"
#include "controls/base/property.h"
#include "controls/base/windowed_control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"
#include "windows/window/window_painting.h"

namespace {

using ox::test::ChampTest;
using ox::test::WindowTest;

class WindowPlanes : public WindowTest {
 protected:
  void SetUp() override {
    fenetre = Fenetre(300, 200);
    ShowWindow(fenetre->hGetHwnd(), SW_SHOWNA);
    fenetre->EtatAffichage().bVisible = true;
    surPlan1 = Controle(10, 1);
    surPlan2 = Controle(60, 2);
    partout = Controle(110, 0);
  }
  // A control that can take the focus, on a plane (0: every plane).
  ChampTest* Controle(int32_t y, int32_t plan) {
    ChampTest* champ = Champ(fenetre, 10, y, 80, 24, 0);
    champ->Empilement().nCouche = plan;
    champ->Focus().bDansOrdreTab = true;
    champ->EtatAffichage().bVisible = true;
    return champ;
  }
  void DonneFocus(ChampTest* champ) {
    SetForegroundWindow(fenetre->hGetHwnd());
    fenetre->FocusFenetre().pclChampEnCours = champ;
    SetFocus(champ->hGetHwnd());
  }
  void Plan(int32_t n) {
    CValeur valeur(n);
    fenetre->SetPlan(valeur);
  }
  // A table of two edit columns on plane 2, in the window's container.
  CChampTable* TableSurPlan2() {
    CObjet* objet = nullptr;
    if (pclCreeChampParType(ox::kTableType, &objet) != S_OK) return nullptr;
    CChampTable* table = objet->pclGetChamp()->pclGetChampTable();
    for (const wchar_t* nom : {L"Code", L"Town"}) table->AjouteNouvelleColonne(nom, ox::kColumnKindEdit);
    table->Hierarchie().pclFenetreMere = fenetre;
    fenetre->Conteneur().AjouteChamp(table, 0);
    table->nLibereReference();
    table->Geometrie().nLargeur96 = 200;
    table->Geometrie().nHauteur96 = 100;
    if (!table->bCreeFenetreSimple(fenetre->hGetHwnd(), 1)) return nullptr;
    table->Empilement().nCouche = 2;
    table->EtatAffichage().bVisible = true;
    return table;
  }
  static bool bVisible(ChampTest* champ) { return IsWindowVisible(champ->hGetHwnd()) != FALSE; }

  CFenetre* fenetre = nullptr;
  ChampTest* surPlan1 = nullptr;
  ChampTest* surPlan2 = nullptr;
  ChampTest* partout = nullptr;
};

// A control with a native window of its own, as a list or an edit has.
class ChampFenetre : public CChampWin32 {
 public:
  int32_t nGetType() const override { return 4; }
  int32_t nGetIdTexteType() const override { return 738; }
};

// The first window shown fills caches of the system's that stay for the process.
class WarmUp : public WindowPlanes {};
TEST_F(WarmUp, AFirstPlaneChange) { Plan(1); }
// A first table, shown and hidden by planes, makes the drawings that tables share for the process.
TEST_F(WarmUp, AFirstTableOnAPlane) {
  CChampTable* table = TableSurPlan2();
  ASSERT_NE(table, nullptr);
  Plan(2);
  Plan(1);
  Plan(2);
  UpdateWindow(fenetre->hGetHwnd());
}

TEST_F(WindowPlanes, SwitchingPlanesShowsTheNewPlaneAndHidesTheOther) {
  EXPECT_EQ(fenetre->nGetPlanMax(), 2);
  Plan(1);
  EXPECT_TRUE(bVisible(surPlan1));
  EXPECT_FALSE(bVisible(surPlan2));
  EXPECT_TRUE(bVisible(partout));
  Plan(2);
  EXPECT_FALSE(bVisible(surPlan1));
  EXPECT_TRUE(bVisible(surPlan2));
  EXPECT_TRUE(bVisible(partout));
  CValeur lu;
  fenetre->GetPlan(lu);
  EXPECT_EQ(nValeurEntier(lu), 2);
}

// Shown again after it was hidden on a plane, the window applies that plane again: a control of another plane that
// was shown meanwhile is hidden.
TEST_F(WindowPlanes, AWindowShownAgainAppliesItsPlaneAgain) {
  Plan(1);
  fenetre->SetVisible(false, nullptr, nullptr);
  ShowWindow(surPlan2->hGetHwnd(), SW_SHOWNA);
  fenetre->SetVisible(true, nullptr, nullptr);
  EXPECT_TRUE(IsWindowVisible(fenetre->hGetHwnd()));
  EXPECT_TRUE(bVisible(surPlan1));
  EXPECT_FALSE(bVisible(surPlan2));
  EXPECT_EQ(fenetre->PeintureFenetre().nPlanAffiche, 1);
}

// The same for controls with native windows of their own: one of another plane shown meanwhile is hidden.
TEST_F(WindowPlanes, AWindowShownAgainHidesTheWindowedControlsOfItsOtherPlanes) {
  auto* autrePlan = AjouteChamp(fenetre, new ChampFenetre, 100, 10, 80, 24);
  autrePlan->Empilement().nCouche = 2;
  autrePlan->EtatAffichage().bVisible = true;
  auto* memePlan = AjouteChamp(fenetre, new ChampFenetre, 100, 60, 80, 24);
  memePlan->Empilement().nCouche = 1;
  memePlan->EtatAffichage().bVisible = true;
  Plan(1);
  ASSERT_FALSE(IsWindowVisible(autrePlan->hGetHwnd()));
  ASSERT_TRUE(IsWindowVisible(memePlan->hGetHwnd()));
  fenetre->SetVisible(false, nullptr, nullptr);
  ShowWindow(autrePlan->hGetHwnd(), SW_SHOWNA);
  fenetre->SetVisible(true, nullptr, nullptr);
  EXPECT_FALSE(IsWindowVisible(autrePlan->hGetHwnd()));
  EXPECT_TRUE(IsWindowVisible(memePlan->hGetHwnd()));
  EXPECT_TRUE(bVisible(surPlan1));
  EXPECT_FALSE(bVisible(surPlan2));
}

// A table of plane 2 takes its column controls along when the window leaves and comes back to its plane, closes a
// header entry when it hides, and tells a filter summary left for its showing once it shows: alike whether the
// window's drawing is suspended, which gives the controls no batch, or not; shown again, it tells nothing more.
TEST_F(WindowPlanes, ATableTakesItsColumnControlsAndItsPendingFilterSummaryAlongWithOrWithoutABatch) {
  static int toasts = 0;
  const ox::PFN_AfficheToastChamp avant =
      std::exchange(ox::gpfnAfficheToastChamp, [](CChamp&, const wchar_t*, int32_t) { ++toasts; });
  CChampTable* table = TableSurPlan2();
  ASSERT_NE(table, nullptr);
  CChamp* colonne = table->pclGetColonne(1)->pclGetChampCellule();
  ASSERT_NE(colonne, nullptr);
  ASSERT_NE(colonne->hGetHwnd(), nullptr);
  Plan(2);
  for (const bool bSuspendue : {false, true}) {
    SCOPED_TRACE(bSuspendue ? "suspended" : "not suspended");
    ShowWindow(colonne->hGetHwnd(), SW_SHOWNA);
    fenetre->SetSuspendu(bSuspendue);
    Plan(1);
    fenetre->SetSuspendu(false);
    EXPECT_FALSE(IsWindowVisible(table->hGetHwnd()));
    EXPECT_FALSE(IsWindowVisible(colonne->hGetHwnd()));
    toasts = 0;
    table->m_bResumeFiltreEnAttente = 1;
    fenetre->SetSuspendu(bSuspendue);
    Plan(2);
    fenetre->SetSuspendu(false);
    EXPECT_TRUE(IsWindowVisible(table->hGetHwnd()));
    EXPECT_TRUE(IsWindowVisible(colonne->hGetHwnd()));
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(table->m_bResumeFiltreEnAttente, 0);
    // Shown again, the table has no summary left to tell.
    Plan(1);
    Plan(2);
    EXPECT_EQ(toasts, 1);
  }
  ox::gpfnAfficheToastChamp = avant;
}

TEST_F(WindowPlanes, AControlOnSeveralPlanesShowsOnEachOfThem) {
  surPlan1->Empilement().tabCouches = {1, 3};
  Plan(3);
  EXPECT_TRUE(bVisible(surPlan1));
  EXPECT_FALSE(bVisible(surPlan2));
  EXPECT_EQ(fenetre->nGetPlanMax(), 3);
}

TEST_F(WindowPlanes, TheFocusLeavesAControlThatThePlaneChangeHid) {
  Plan(1);
  DonneFocus(surPlan1);
  ASSERT_EQ(GetFocus(), surPlan1->hGetHwnd());
  Plan(2);
  EXPECT_NE(GetFocus(), surPlan1->hGetHwnd());
  EXPECT_TRUE(GetFocus() == surPlan2->hGetHwnd() || GetFocus() == partout->hGetHwnd());
}

TEST_F(WindowPlanes, TheSamePlaneAgainTouchesNoControl) {
  Plan(1);
  // A control shown by hand on a plane it is not on stays as it is: the window did not walk its controls.
  ShowWindow(surPlan2->hGetHwnd(), SW_SHOWNA);
  Plan(1);
  EXPECT_TRUE(bVisible(surPlan2));
}

TEST_F(WindowPlanes, HidingAGroupHidesItsMembersAndMovesTheFocus) {
  surPlan1->Hierarchie().sGroupes.Affecte(L"Details,Other");
  surPlan2->Hierarchie().sGroupes.Affecte(L"details");
  fenetre->AjouteGroupe(L"Details");
  DonneFocus(surPlan1);
  fenetre->SetVisibleGroupe(L"DETAILS", false);
  EXPECT_FALSE(bVisible(surPlan1));
  EXPECT_FALSE(bVisible(surPlan2));
  EXPECT_TRUE(bVisible(partout));
  EXPECT_EQ(GetFocus(), partout->hGetHwnd());
  EXPECT_FALSE(fenetre->bGroupeVisible(L"Details"));
  fenetre->SetVisibleGroupe(L"Details", true);
  EXPECT_TRUE(bVisible(surPlan1));
}

// A control that keeps the values it is given.
// A window that only carries an internal window hands the plane to it and keeps its own, while the application
// hosts internal windows; otherwise the plane is the window's.
class FenetreInterneTest : public ChampTest {
 public:
  int32_t nGetType() const override { return static_cast<int32_t>(ox::ControlType::InternalWindowLocked); }
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
    if (nPropriete == Property::Planes) plans.push_back(nValeurEntier(valeur));
  }
  std::vector<int32_t> plans;
};

class SupportWindowPlanes : public WindowTest {};

TEST_F(SupportWindowPlanes, TheInternalWindowTakesThePlaneOfTheWindowThatCarriesIt) {
  CFenetre* support = Fenetre(300, 200);
  auto* interne = AjouteChamp(support, new FenetreInterneTest, 0, 0, 300, 200);
  support->SetNom(L"_SupportFenInterne_");
  const int32_t bAvant = gpclContexteApplication->SetFenetresInternesHebergees(1);
  CValeur deux(2);
  support->SetPlan(deux);
  EXPECT_EQ(interne->plans, std::vector<int32_t>{2});
  EXPECT_EQ(support->PeintureFenetre().nPlanAffiche, 0) << "the window keeps its own plane";
  gpclContexteApplication->SetFenetresInternesHebergees(0);
  CValeur trois(3);
  support->SetPlan(trois);
  EXPECT_EQ(interne->plans.size(), 1u);
  EXPECT_EQ(support->PeintureFenetre().nPlanAffiche, 3) << "without hosted internal windows the plane is its own";
  gpclContexteApplication->SetFenetresInternesHebergees(bAvant);
}

class ChampValeur : public ChampTest {
 public:
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
    if (nPropriete != Property::Value) return ChampTest::SetProprieteParId(nPropriete, valeur);
    CValeur porteur;
    const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
    recues.push_back(psz ? psz : L"");
  }
  std::vector<std::wstring> recues;
};

TEST_F(WindowPlanes, ResettingAGroupGivesItsMembersTheirInitialValueBack) {
  auto* membre = new ChampValeur;
  membre->Hierarchie().pclFenetreMere = fenetre;
  fenetre->Conteneur().AjouteChamp(membre, 0);
  membre->nLibereReference();
  membre->Hierarchie().sGroupes.Affecte(L"Details");
  membre->ValeurInitiale() = CValeur(L"initial");
  surPlan2->ValeurInitiale() = CValeur(L"other");
  // A name that is not one of the window's groups resets nothing; a member that takes no value is passed.
  fenetre->ReinitialiseGroupe(L"Details", 2);
  EXPECT_TRUE(membre->recues.empty());
  fenetre->AjouteGroupe(L"Details");
  fenetre->ReinitialiseGroupe(L"Details", 2);
  EXPECT_EQ(membre->recues, std::vector<std::wstring>{L"initial"});
  fenetre->ReinitialiseChamps(2);
  EXPECT_EQ(membre->recues.size(), 2u);
}

// A control that takes values and has a view.
class ChampValeurVue : public ChampValeur {
 public:
  CVueChamp* pclCreeVue() override { return new CVueChamp(this); }
};

TEST_F(WindowPlanes, ResettingTheWindowsValuesPassesOverAControlWhoseViewSaysNo) {
  std::vector<ChampValeur*> champs;
  int32_t y = 140;
  for (const wchar_t* initiale : {L"one", L"two"}) {
    auto* champ = AjouteChamp(fenetre, new ChampValeurVue, 10, y += 30, 80, 24);
    champ->ValeurInitiale() = CValeur(initiale);
    champ->CreeVue();
    champs.push_back(champ);
  }
  ASSERT_NE(champs[1]->pclGetVue(), nullptr);
  champs[1]->pclGetVue()->SetReinitialisable(false);
  fenetre->ReinitialiseValeurs(3);
  EXPECT_EQ(champs[0]->recues, std::vector<std::wstring>{L"one"});
  EXPECT_TRUE(champs[1]->recues.empty());
}

TEST_F(WindowPlanes, GroupNamesAreWholeLines) {
  for (const wchar_t* nom : {L"G1", L"XG1", L"G1", L""}) fenetre->AjouteGroupe(nom);
  EXPECT_STREQ(fenetre->Liens().sGroupes.pszOuVide(), L"G1\r\nXG1\r\n");
  fenetre->RenommeGroupe(L"G1", L"G2");
  EXPECT_STREQ(fenetre->Liens().sGroupes.pszOuVide(), L"G2\r\nXG1\r\n");
  // A name that exists already is not taken again.
  fenetre->RenommeGroupe(L"XG1", L"G2");
  EXPECT_STREQ(fenetre->Liens().sGroupes.pszOuVide(), L"G2\r\nXG1\r\n");
  EXPECT_TRUE(fenetre->bEstGroupe(L"xg1"));
  EXPECT_FALSE(fenetre->bEstGroupe(L"G1"));
  EXPECT_STREQ(fenetre->pszGetGroupe(1), L"XG1");
  EXPECT_EQ(fenetre->pszGetGroupe(2), nullptr);
}

}  // namespace
