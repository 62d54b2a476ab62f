// Display decisions of an ordinary control: painting through the parent window's frame, marked panes, dock bars,
// and the parts of a device context that a control keeps out of another window's painting.
#include <windows.h>

#include <gtest/gtest.h>

#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/window_display_services.h"
#include "core/system/owned_handle.h"
#include "draw/elements/style_element.h"
#include "standard_fixture.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::FenetreTest;

// Two switches that a test flips to steer the window's answers; with both off, the decision rests
// on the control's own request and flags.
class FrameServices : public ox::WindowDisplayServices {
 public:
  bool bCadrePeintToujours() override { return always; }
  bool bCadreSuspendu() override { return suspended; }
  bool always = false;
  bool suspended = false;
};

// A window whose native window is a visible child, so that its frame may paint its controls.
class FrameWindow : public FenetreTest, public ox::IProprietaireConteneur {
 public:
  // The window is the owner of its own container. Its base classes are complete by the time
  // enfants is built, so the reference handed over already points to a valid owner interface.
  FrameWindow() : FenetreTest(L"Cadre", nullptr), enfants(*this) {}
  // Points to a member, so the services live exactly as long as the window and are not to be
  // released.
  ox::WindowDisplayServices* pclGetServicesAffichage() override { return &services; }
  CConteneurChamps* pclGetConteneurEnfants() override { return &enfants; }
  CChamp* pclGetChampProprietaire() override { return this; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CChamp* pclGetFenetre() override { return this; }
  FrameServices services;
  CConteneurChamps enfants;
};

// The owner of a nested container: a pane or a dock bar.
class NestedOwner : public ox::IProprietaireConteneur {
 public:
  // Keeps a plain reference without counting it, so the control must outlive this owner.
  explicit NestedOwner(CChamp& champ) : champ_(champ) {}
  CChamp* pclGetChampProprietaire() override { return &champ_; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  // Null until a test sets it. With bar false as well, the container counts as neither a pane nor
  // a dock bar.
  CChamp* pclGetVoletBase() override { return pane; }
  bool bEstBarre() override { return bar; }
  CChamp* pane = nullptr;
  bool bar = false;

 private:
  CChamp& champ_;
};

class MarkedPane : public ChampStandardTest {
 public:
  bool bMarqueVolet() override { return marked; }
  bool marked = true;
};

// A visible window with one control in its container. Several tests hang the control on a
// container of their own for a while and must put it back before that local container goes out of
// scope.
class DisplayDecisions : public ::testing::Test {
 protected:
  DisplayDecisions() {
    hParent =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    hFenetre =
        CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, hParent, nullptr, nullptr, nullptr);
    // The native window is attached before the control is placed and hung on the window's
    // container, so each test starts with a complete chain from control to frame.
    fenetre->Attache(hFenetre);
    champ->Place(*fenetre);
    champ->Hierarchie().pclConteneur = &fenetre->enfants;
  }
  ~DisplayDecisions() override {
    // The container is a member of the window, so the control lets go of it first, while it still
    // exists. The native windows go last, after Detache; destroying the parent destroys its child
    // too.
    champ->Hierarchie().pclConteneur = nullptr;
    champ->nLibereReference();
    fenetre->Detache();
    fenetre->nLibereReference();
    DestroyWindow(hParent);
  }
  HWND hParent, hFenetre;
  // These two objects are made by their initialisers, before the constructor body creates the
  // native windows.
  FrameWindow* fenetre = new FrameWindow();
  ChampStandardTest* champ = new ChampStandardTest();
};

TEST_F(DisplayDecisions, TheParentWindowPaintsOnlyAnExactRequest) {
  // The cases below mean something only if the frame is found; without it, a false answer would
  // say nothing about the request.
  ASSERT_EQ(champ->pclGetCadreFenetreParente(), fenetre);
  struct Case {
    uint32_t request;
    bool painted;
  } cases[] = {{0x20000, true}, {0x20001, false}, {0, false}};
  // The request is compared as a whole and not masked: 0x20001 contains 0x20000 and is still
  // refused, because of one further bit.
  for (const Case& c : cases) {
    champ->EtatAffichage().nDemandeRepeint = c.request;
    EXPECT_EQ(champ->bPeintParFenetreParente(0), c.painted) << std::hex << c.request;
  }
  // The frame that always paints wins over the request; the control's own-painting bit comes after it.
  champ->EtatAffichage().nDemandeRepeint = 0;
  fenetre->services.always = true;
  champ->EtatAffichage().nDrapeauxChamp |= 0x10;
  // The request is 0 and bit 0x10 is set, either of which would give false alone, yet the answer
  // is true: the always-painting frame is asked before both.
  EXPECT_TRUE(champ->bPeintParFenetreParente(0));
  fenetre->services.always = false;
  champ->EtatAffichage().nDemandeRepeint = 0x20000;
  // The request now matches exactly, so the refusal comes from bit 0x10.
  EXPECT_FALSE(champ->bPeintParFenetreParente(0));
  champ->EtatAffichage().nDrapeauxChamp = 0;
  fenetre->services.suspended = true;
  // The flags are cleared and the request is still 0x20000, so only the suspended frame is left to
  // refuse.
  EXPECT_FALSE(champ->bPeintParFenetreParente(0));
}

TEST_F(DisplayDecisions, AControlInAMarkedPaneGetsNoFrameOfItsParentWindow) {
  auto* volet = new MarkedPane();
  NestedOwner proprietaire(*volet);
  proprietaire.pane = volet;
  CConteneurChamps conteneur(proprietaire);
  // The container is a local object, and the control keeps its address. It is put back on the
  // window's container below, before this one dies.
  champ->Hierarchie().pclConteneur = &conteneur;
  champ->EtatAffichage().nDemandeRepeint = 0x20000;
  CChamp* plusProche = nullptr;
  EXPECT_TRUE(champ->bDansVoletMarque(plusProche));
  EXPECT_EQ(plusProche, volet);
  EXPECT_EQ(champ->pclGetCadreFenetreParenteLibre(), nullptr);
  // The request is the one that would be painted in the window's own container; it fails because
  // the mark hides the frame.
  EXPECT_FALSE(champ->bPeintParFenetreParente(0));
  volet->marked = false;
  EXPECT_FALSE(champ->bDansVoletMarque(plusProche));
  // Nothing but the mark has changed, and the frame is found again at once: the mark is read at
  // each call and not remembered.
  EXPECT_EQ(champ->pclGetCadreFenetreParenteLibre(), fenetre);
  EXPECT_TRUE(champ->bPeintParFenetreParente(0));
  champ->Hierarchie().pclConteneur = &fenetre->enfants;
  volet->nLibereReference();
}

TEST_F(DisplayDecisions, OnlyADockBarShowsAControlOutsideItsWindow) {
  EXPECT_FALSE(champ->bAfficheHorsFenetre());  // the window's own container
  auto* barre = new ChampStandardTest(80);
  barre->Place(*fenetre);
  NestedOwner proprietaire(*barre);
  CConteneurChamps conteneur(proprietaire);
  champ->Hierarchie().pclConteneur = &conteneur;
  // Being in a nested container is not enough, even when its control has the bar's type; the owner
  // itself must answer that it is a bar.
  EXPECT_FALSE(champ->bAfficheHorsFenetre());
  proprietaire.bar = true;
  EXPECT_TRUE(champ->bAfficheHorsFenetre());
  champ->Hierarchie().pclConteneur = &fenetre->enfants;
  barre->nLibereReference();
}

TEST_F(DisplayDecisions, ExclusionsSaveTheDeviceContextOnceAndLeaveTheRectangleOut) {
  const ox::WindowDc dc(hFenetre);
  const HDC hdc = dc.get();
  // Saves and restores at once, which leaves the context as it was before the exclusions.
  const int32_t nAvant = SaveDC(hdc);
  RestoreDC(hdc, nAvant);
  // Zero means that nothing has been saved yet. The first exclusion saves the context and stores
  // the level here; later ones see a level and do not save again, so one RestoreDC undoes them
  // all.
  int32_t nEtat = 0;
  champ->ExclutRectDansFenetre(hdc, RECT{0, 0, 20, 20}, nullptr, nEtat);
  const int32_t nPremier = nEtat;
  EXPECT_NE(nPremier, 0);
  champ->ExclutRectDansFenetre(hdc, RECT{0, 0, 20, 20}, nullptr, nEtat);
  EXPECT_EQ(nEtat, nPremier);
  // With a target window, the rectangle leaves the clip in the target's coordinates.
  HWND hChamp =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 40, 30, 50, 50, hFenetre, nullptr, nullptr, nullptr);
  champ->Attache(hChamp);
  // The child stands at (40, 30), so its rectangle 0 to 10 becomes x 40 to 50 and y 30 to 40 in
  // the window. The point (45, 35) falls inside and (30, 35) to its left.
  champ->ExclutRectDansFenetre(hdc, RECT{0, 0, 10, 10}, fenetre, nEtat);
  EXPECT_FALSE(PtVisible(hdc, 45, 35));
  EXPECT_TRUE(PtVisible(hdc, 30, 35));
  RestoreDC(hdc, nEtat);
  EXPECT_TRUE(PtVisible(hdc, 45, 35));
  champ->Detache();
  DestroyWindow(hChamp);
}

}  // namespace

namespace {

// An owner whose answers can be set one by one, each null at first, so a test adds one surrounding
// element at a time.
class ZoneOwner : public ox::IProprietaireConteneur {
 public:
  explicit ZoneOwner(CChamp& champ) : champ_(champ) {}
  CChamp* pclGetChampProprietaire() override { return &champ_; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CChamp* pclGetZoneRepliable() override { return zone; }
  CChamp* pclGetVoletBase() override { return pane; }
  CChamp* pclGetChampType88() override { return type88; }
  CChamp* pclGetChampType89() override { return type89; }
  // Only the first auxiliary object can be set; the second is always null, which makes a request
  // that also needs it fail.
  void* pclGetObjetAuxiliaire(bool second) override { return second ? nullptr : auxiliary; }
  CChamp* zone = nullptr;
  CChamp* pane = nullptr;
  CChamp* type88 = nullptr;
  CChamp* type89 = nullptr;
  void* auxiliary = nullptr;

 private:
  CChamp& champ_;
};

TEST_F(DisplayDecisions, ThePlaceOfAControlIsItsPaneElseItsZoneElseItself) {
  auto* zone = new ChampStandardTest(95);
  auto* volet = new ChampStandardTest(20);
  ZoneOwner proprietaire(*zone);
  CConteneurChamps conteneur(proprietaire);
  champ->Hierarchie().pclConteneur = &conteneur;
  // The interface comes with a reference, given back at once. The pointer then serves only for
  // comparison, and the control stays alive through its own reference.
  const auto interfaceDe = [](CChamp* c) {
    void* p = c->pclGetInterface();
    c->nLibereReference();
    return p;
  };
  void* exposee = champ->pclGetInterfaceExposee();
  EXPECT_EQ(exposee, interfaceDe(champ));
  // The exposed interface carries a reference on the control it stands for, so the release goes to
  // that control: champ here, then the zone, then the pane.
  champ->nLibereReference();
  proprietaire.zone = zone;
  CChamp* trouvee = nullptr;
  EXPECT_TRUE(champ->bDansZoneRepliable(trouvee));
  EXPECT_EQ(trouvee, zone);
  exposee = champ->pclGetInterfaceExposee();
  EXPECT_EQ(exposee, interfaceDe(zone));
  zone->nLibereReference();
  proprietaire.pane = volet;
  // The zone is still set, so this shows that the pane comes before it and not merely that a pane
  // is accepted.
  exposee = champ->pclGetInterfaceExposee();
  EXPECT_EQ(exposee, interfaceDe(volet));
  volet->nLibereReference();
  champ->Hierarchie().pclConteneur = &fenetre->enfants;
  zone->nLibereReference();
  volet->nLibereReference();
}

TEST_F(DisplayDecisions, AControlCoveredByASiblingIsPartlyHidden) {
  HWND hChamp = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 10, 10, 60, 40, hFenetre,
                                nullptr, nullptr, nullptr);
  champ->Attache(hChamp);
  EXPECT_FALSE(champ->bEstPartiellementMasque());
  // A sibling above it, over one of its corners.
  HWND hDessus = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 50, 30, 40, 40, hFenetre,
                                 nullptr, nullptr, nullptr);
  // Raised explicitly, so the result does not hang on the order given at creation. The control
  // covers x 10 to 70 and y 10 to 50, the sibling starts at (50, 30), and they share a 20 by 20
  // corner.
  SetWindowPos(hDessus, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_TRUE(champ->bEstPartiellementMasque());
  DestroyWindow(hDessus);
  champ->Detache();
  DestroyWindow(hChamp);
}

}  // namespace

namespace {

TEST_F(DisplayDecisions, AuxiliaryObjectsAreAskedOfTheOwnContainerOrOfThePanesOutward) {
  auto* volet = new ChampStandardTest(20);
  ZoneOwner proprietaire(*volet);
  CConteneurChamps conteneur(proprietaire);
  champ->Hierarchie().pclConteneur = &conteneur;
  int objet = 0;
  EXPECT_FALSE(champ->bAObjetAuxiliaire(0x2));
  proprietaire.auxiliary = &objet;
  EXPECT_TRUE(champ->bAObjetAuxiliaire(0x2));
  // With 0x4 added, the second object is wanted too. This owner has none, so having the first is
  // not enough.
  EXPECT_FALSE(champ->bAObjetAuxiliaire(0x2 | 0x4));
  // Without bit 1 the pane is asked through its own container.
  EXPECT_FALSE(champ->bAObjetAuxiliaire(0));
  ZoneOwner autourDuVolet(*volet);
  CConteneurChamps conteneurVolet(autourDuVolet);
  volet->Hierarchie().pclConteneur = &conteneurVolet;
  proprietaire.pane = volet;
  // The pane is known now, but its own container has no object yet. The one set on the control's
  // container does not count on this path.
  EXPECT_FALSE(champ->bAObjetAuxiliaire(0));
  autourDuVolet.auxiliary = &objet;
  EXPECT_TRUE(champ->bAObjetAuxiliaire(0));
  // The pane's container is a local too, so the pane is taken off it before it goes.
  volet->Hierarchie().pclConteneur = nullptr;
  champ->Hierarchie().pclConteneur = &fenetre->enfants;
  volet->nLibereReference();
}

TEST_F(DisplayDecisions, TheType88PaneComesFromTheOutermostType88Control) {
  auto* interieur = new ChampStandardTest(88);
  auto* exterieur = new ChampStandardTest(88);
  auto* volet = new ChampStandardTest(89);
  ZoneOwner autourDuChamp(*interieur);
  ZoneOwner autourDeLInterieur(*exterieur);
  ZoneOwner autourDeLExterieur(*fenetre);
  // The chain runs outward: champ in c1 of the inner control, that one in c2 of the outer one, and
  // the outer one in c3 of the window.
  CConteneurChamps c1(autourDuChamp), c2(autourDeLInterieur), c3(autourDeLExterieur);
  champ->Hierarchie().pclConteneur = &c1;
  CChamp* pane = nullptr;
  CChamp* type88 = nullptr;
  EXPECT_FALSE(champ->bDansChampType88(pane, type88));
  autourDuChamp.type88 = interieur;
  interieur->Hierarchie().pclConteneur = &c2;
  autourDeLInterieur.type88 = exterieur;
  exterieur->Hierarchie().pclConteneur = &c3;
  autourDeLExterieur.type89 = volet;
  EXPECT_TRUE(champ->bDansChampType88(pane, type88));
  // The two results come from different ends of the chain: the type-88 control is the nearest one,
  // while the pane is asked of the container around the outermost.
  EXPECT_EQ(type88, interieur);
  EXPECT_EQ(pane, volet);
  champ->Hierarchie().pclConteneur = &fenetre->enfants;
  for (CChamp* c : {static_cast<CChamp*>(interieur), static_cast<CChamp*>(exterieur), static_cast<CChamp*>(volet)}) {
    c->Hierarchie().pclConteneur = nullptr;
    c->nLibereReference();
  }
}

}  // namespace

namespace {

// A control in a type-88 control, found through its container, loses the rights 0x18.
TEST_F(DisplayDecisions, AControlInAType88ControlLosesTwoRights) {
  auto* type88 = new ChampStandardTest(88);
  ZoneOwner proprietaire(*type88);
  CConteneurChamps conteneur(proprietaire);
  champ->Hierarchie().pclConteneur = &conteneur;
  champ->SetDroitsModif(0x3FF);
  EXPECT_EQ(champ->nGetDroitsModif(), 0x3FF);
  proprietaire.type88 = type88;
  // The rights were set once, before the owner named a type-88 control, so the two bits are taken
  // off when reading and not when storing: 0x3FF becomes 0x3E7.
  EXPECT_EQ(champ->nGetDroitsModif(), 0x3FF & ~0x18);
  // The argument is neither a mask nor a bit position of that value: 8 as a mask is among the lost
  // bits yet answers true, and bit 2 is still set in 0x3E7 yet 2 answers false.
  EXPECT_TRUE(champ->bDroitModif(8));
  EXPECT_FALSE(champ->bDroitModif(2));
  champ->Hierarchie().pclConteneur = &fenetre->enfants;
  type88->nLibereReference();
}

}  // namespace

namespace {

// The style indicator that counts is the control's own and its window's, or its own alone in a type-89 control.
TEST_F(DisplayDecisions, TheEffectiveStyleIndicatorIsTheControlsAndItsWindows) {
  EXPECT_FALSE(champ->bIndicateurStyleEffectif());  // no style element
  // Both style elements must exist before the loop sets their options through pclGetStyle.
  ASSERT_EQ(champ->hrInitialiseStyle(), S_OK);
  ASSERT_EQ(fenetre->hrInitialiseStyle(), S_OK);
  struct Case {
    bool own, window, answer;
  } cases[] = {{false, false, false}, {false, true, false}, {true, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    champ->pclGetStyle()->SetOption(c.own);
    fenetre->pclGetStyle()->SetOption(c.window);
    EXPECT_EQ(champ->bIndicateurStyleEffectif(), c.answer) << c.own << c.window;
  }
  auto* type89 = new ChampStandardTest(89);
  champ->SetProprietaire(type89);
  champ->pclGetStyle()->SetOption(true);
  fenetre->pclGetStyle()->SetOption(false);
  // The same pair, own true and window false, answered false in the table; the type-89 owner alone
  // takes the window out of the decision.
  EXPECT_TRUE(champ->bIndicateurStyleEffectif());
  // The owner is cleared before its last reference goes, so the control does not keep a pointer to
  // it.
  champ->SetProprietaire(nullptr);
  type89->nLibereReference();
}

}  // namespace
