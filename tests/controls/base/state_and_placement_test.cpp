// What a control answers of its state from its container, its owner and its window: visibility under a container
// that has an auxiliary object, the layers that an owner or an internal window decides, an input-only owner, the
// window-level effects that option words, held-back redraw and the window's singled-out control keep a control
// out of, and the input that the message filter counts.
#include <windows.h>

#include <gtest/gtest.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_stacking.h"
#include "controls/base/control_transparency.h"
#include "controls/base/control_view.h"
#include "controls/base/window_display_services.h"
#include "controls/base/window_help.h"
#include "core/system/clock.h"
#include "standard_fixture.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::FenetreTest;

// An ordinary control that has a view.
class ViewedControl : public ChampStandardTest {
 public:
  CVueChamp* pclCreeVue() override { return new CVueChamp_Win32(this); }
};

class RecordingObserver : public ox::MessageObserver {
 public:
  void Observe(CChamp& champ, const uintptr_t (&record)[kRecordWords]) override {
    seen = &champ;
    message = static_cast<UINT>(record[1]);
    lParam = static_cast<LPARAM>(record[3]);
    ++count;
  }
  CChamp* seen = nullptr;
  UINT message = 0;
  LPARAM lParam = 0;
  int count = 0;
};

class SingledOut : public ox::WindowDisplayServices {
 public:
  CChamp* pclGetChampDistingue() override { return singled; }
  ox::MessageObserver* pclGetObservateurMessages() override { return observer; }
  CChamp* singled = nullptr;
  ox::MessageObserver* observer = nullptr;
};

class HelpOfWindow : public ox::WindowHelp {
 public:
  const wchar_t* pszGetFichierAide() override { return file; }
  int32_t nGetGenreFenetre() override { return kind; }
  const wchar_t* pszGetTitre() override { return L""; }
  const wchar_t* pszGetFichierAidePremierActif() override { return firstActive; }
  bool bAppelleHtmlHelp(HWND, const wchar_t*, UINT, DWORD_PTR) override { return false; }
  const wchar_t* file = L"";
  int32_t kind = 0;
  const wchar_t* firstActive = nullptr;
};

// A window that shows one layer and holds its controls in its own container.
class LayeredWindow : public FenetreTest, public ox::IProprietaireConteneur {
 public:
  LayeredWindow() : FenetreTest(L"Couches", nullptr), enfants(*this) {}
  ox::WindowDisplayServices* pclGetServicesAffichage() override { return &services; }
  ox::WindowHelp* pclGetAideFenetre() override { return &help; }
  CConteneurChamps* pclGetConteneurEnfants() override { return &enfants; }
  int32_t nGetCoucheCourantePropre() override { return layer; }
  CChamp* pclGetChampProprietaire() override { return this; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CChamp* pclGetFenetre() override { return this; }
  SingledOut services;
  HelpOfWindow help;
  CConteneurChamps enfants;
  int32_t layer = 1;
};

// A container owner with an auxiliary object, or none.
class AuxiliaryOwner : public ox::IProprietaireConteneur {
 public:
  explicit AuxiliaryOwner(CChamp& champ) : champ_(champ) {}
  CChamp* pclGetChampProprietaire() override { return &champ_; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  void* pclGetObjetAuxiliaire(bool second) override { return second ? nullptr : auxiliary; }
  void* auxiliary = nullptr;

 private:
  CChamp& champ_;
};

class StateQueries : public ::testing::Test {
 protected:
  StateQueries() {
    for (ChampStandardTest* c : {champ, proprietaire}) {
      c->Place(*fenetre);
      c->Hierarchie().pclConteneur = &fenetre->enfants;
      c->EtatAffichage().bVisible = true;
    }
  }
  ~StateQueries() override {
    for (ChampStandardTest* c : {champ, proprietaire}) {
      c->Hierarchie().pclConteneur = nullptr;
      c->Hierarchie().pclProprietaire = nullptr;
      c->nLibereReference();
    }
    fenetre->nLibereReference();
  }
  static void OnLayer(CChamp& c, int32_t layer) { c.pclGetEmpilement()->nCouche = layer; }

  LayeredWindow* fenetre = new LayeredWindow();
  ChampStandardTest* champ = new ChampStandardTest();
  ChampStandardTest* proprietaire = new ChampStandardTest();
};

TEST_F(StateQueries, AContainerWithAnAuxiliaryObjectDoesNotShowTheControl) {
  AuxiliaryOwner owner(*proprietaire);
  CConteneurChamps conteneur(owner);
  champ->Hierarchie().pclConteneur = &conteneur;
  EXPECT_TRUE(champ->bEstVisible());
  int objet = 0;
  owner.auxiliary = &objet;
  EXPECT_FALSE(champ->bEstVisible());
  EXPECT_FALSE(champ->bPeutRecevoirSaisie());
  champ->Hierarchie().pclConteneur = &fenetre->enfants;
}

TEST_F(StateQueries, AnOwnerControlDecidesTheLayersOfTheControlsItHosts) {
  champ->Hierarchie().pclProprietaire = proprietaire;
  OnLayer(*champ, 2);
  // The window shows layer 1: the owner is on it, so the control it hosts is shown though it is on layer 2.
  OnLayer(*proprietaire, 1);
  EXPECT_TRUE(champ->bCreationDiffereePossible());
  OnLayer(*proprietaire, 3);
  EXPECT_FALSE(champ->bCreationDiffereePossible());
  // Without an owner the control's own layers decide.
  champ->Hierarchie().pclProprietaire = nullptr;
  EXPECT_FALSE(champ->bCreationDiffereePossible());
  fenetre->layer = 2;
  EXPECT_TRUE(champ->bCreationDiffereePossible());
}

TEST_F(StateQueries, AnInputOnlyOwnerKeepsItsControlsOutOfThatState) {
  champ->EtatAffichage().nEtat = ox::kStateNoInput;
  EXPECT_TRUE(champ->bEstSansSaisie());
  champ->Hierarchie().pclProprietaire = proprietaire;
  EXPECT_TRUE(champ->bEstSansSaisie());
  proprietaire->EtatAffichage().nEtat = ox::kStateNoInput;
  EXPECT_FALSE(champ->bEstSansSaisie());
}

TEST_F(StateQueries, WindowEffectsLeaveOutTheControlsThatOptionsRedrawOrTheWindowSetApart) {
  constexpr uint32_t kAsked = 1;
  EXPECT_TRUE(champ->bAccepteEffetsFenetre(0));
  // The second option word's bit: out unless the caller asks for the effects explicitly.
  champ->Peinture().nOptionsSecondaires = ox::kPaintNoTooltipUnlessAsked;
  EXPECT_FALSE(champ->bAccepteEffetsFenetre(0));
  EXPECT_TRUE(champ->bAccepteEffetsFenetre(kAsked));
  champ->Peinture().nOptionsSecondaires = 0;
  // A control whose redraw is held back.
  champ->SetSuspendu(true);
  EXPECT_FALSE(champ->bAccepteEffetsFenetre(kAsked));
  champ->SetSuspendu(false);
  // The control that the window singles out, and no other.
  fenetre->services.singled = champ;
  EXPECT_FALSE(champ->bAccepteEffetsFenetre(kAsked));
  EXPECT_TRUE(proprietaire->bAccepteEffetsFenetre(kAsked));
  fenetre->services.singled = nullptr;
  EXPECT_TRUE(champ->bAccepteEffetsFenetre(kAsked));
  // The children of a container base that the window singles out are set apart with it.
  class BaseOwner : public ox::IProprietaireConteneur {
   public:
    explicit BaseOwner(CChamp& base) : base_(base) {}
    CChamp* pclGetChampProprietaire() override { return &base_; }
    bool bProprietaireVisible() override { return true; }
    void AjouteOrigineClient(POINT&) override {}
    CChamp* pclGetChampConteneurBase() override { return &base_; }

   private:
    CChamp& base_;
  };
  BaseOwner owner(*proprietaire);
  CConteneurChamps conteneurBase(owner);
  champ->Hierarchie().pclConteneur = &conteneurBase;
  EXPECT_TRUE(champ->bAccepteEffetsFenetre(kAsked));
  fenetre->services.singled = proprietaire;
  EXPECT_FALSE(champ->bAccepteEffetsFenetre(kAsked));
  fenetre->services.singled = nullptr;
  champ->Hierarchie().pclConteneur = &fenetre->enfants;
}

TEST_F(StateQueries, EveryKeyboardMessageUpToTheUnicodeCharacterCountsAsInput) {
  ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  struct Case {
    UINT message;
    bool input;
  };
  const Case cases[] = {{WM_KEYDOWN, true}, {WM_SYSDEADCHAR, true}, {0x108, true},         {WM_UNICHAR, true},
                        {0x10A, false},     {WM_MOUSEMOVE, true},   {WM_MOUSEWHEEL, true}, {WM_TIMER, false}};
  for (const Case& c : cases) {
    gpclContexteApplication->SetTickDerniereSaisie(0);
    LRESULT resultat = 0;
    champ->FiltreMessage(c.message, 0, 0, resultat);
    EXPECT_EQ(gpclContexteApplication->nGetTickDerniereSaisie() != 0, c.input) << "message 0x" << std::hex << c.message;
  }
  gpclContexteApplication->nLibereReference();
}

TEST_F(StateQueries, TheWindowsObserverSeesTheMouseMessagesOfControlsWithAView) {
  RecordingObserver observer;
  fenetre->services.observer = &observer;
  LRESULT resultat = 0;
  champ->FiltreMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 5), resultat);
  EXPECT_EQ(observer.count, 0) << "a control without a view";
  auto* vu = new ViewedControl();
  vu->Place(*fenetre);
  vu->CreeVue();
  ASSERT_NE(vu->pclGetVue(), nullptr);
  vu->FiltreMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 5), resultat);
  vu->FiltreMessage(WM_KEYDOWN, VK_SPACE, 0, resultat);
  EXPECT_EQ(observer.count, 1) << "mouse messages only";
  EXPECT_EQ(observer.seen, vu);
  EXPECT_EQ(observer.message, UINT{WM_LBUTTONDOWN});
  EXPECT_EQ(observer.lParam, MAKELPARAM(4, 5));
  fenetre->services.observer = nullptr;
  vu->nLibereReference();
}

TEST_F(StateQueries, TheSecondStateFlagHoldsWhileTheControlIsNotInactive) {
  EXPECT_FALSE(champ->bSaisieSecondaire());
  champ->Focus().bSecondDrapeauOrdre = true;
  EXPECT_TRUE(champ->bSaisieSecondaire());
  champ->Hierarchie().pclProprietaire = proprietaire;
  proprietaire->EtatAffichage().nEtat = ox::kStateGreyed;
  EXPECT_FALSE(champ->bSaisieSecondaire()) << "an inactive owner";
  champ->Hierarchie().pclProprietaire = nullptr;
  EXPECT_TRUE(champ->bSaisieSecondaire());
  champ->EtatAffichage().nEtat = ox::kStateGreyed;
  EXPECT_FALSE(champ->bSaisieSecondaire());
}

TEST_F(StateQueries, OutsideRowModeTheControlIsItsOwnCurrentInstance) {
  EXPECT_EQ(champ->pclGetInstanceCourante(), champ);
}

TEST_F(StateQueries, TheHelpFileIsTheParentControlsOrTheWindowsOrTheFirstActiveWindowsForAnMdiChild) {
  constexpr int32_t kMdiChild = 2;
  const struct {
    const wchar_t* file;
    int32_t kind;
    const wchar_t* firstActive;
    const wchar_t* expected;
  } cases[] = {
      {L"aide.chm", 0, L"autre.chm", L"aide.chm"},
      {L"", 0, L"autre.chm", nullptr},
      {L"", kMdiChild, L"autre.chm", L"autre.chm"},
      {nullptr, kMdiChild, nullptr, nullptr},
  };
  // The control sits in a container that the other control owns: its help is that control's, which is its window's.
  AuxiliaryOwner owner(*proprietaire);
  CConteneurChamps conteneur(owner);
  for (const auto& c : cases) {
    fenetre->help.file = c.file;
    fenetre->help.kind = c.kind;
    fenetre->help.firstActive = c.firstActive;
    for (bool held : {false, true}) {
      champ->Hierarchie().pclConteneur = held ? &conteneur : &fenetre->enfants;
      const wchar_t* answer = champ->pclGetContexteAide();
      if (c.expected)
        EXPECT_STREQ(answer, c.expected) << held;
      else
        EXPECT_EQ(answer, nullptr) << held;
    }
  }
  champ->Hierarchie().pclConteneur = &fenetre->enfants;
}

// A control that needs a vertical bar below a client height and a horizontal one below a client width.
class BarredControl : public ChampStandardTest {
 public:
  bool bBesoinBarreVerticale(int32_t nHauteur) override { return nHauteur < verticalBelow; }
  bool bBesoinBarreHorizontale(int32_t nLargeur) override { return nLargeur < horizontalBelow; }
  int32_t verticalBelow = 0;
  int32_t horizontalBelow = 0;
};

TEST(ContentRectangle, TheScrollBarsThatTheControlNeedsTakeTheirRoomOffItsContent) {
  auto* champ = new BarredControl();
  champ->Geometrie().nLargeur = 100;
  champ->Geometrie().nHauteur = 100;
  const LONG v = champ->nLargeurBarreVerticale();
  const LONG h = champ->nHauteurBarreHorizontale();
  ASSERT_GT(v, 0);
  ASSERT_GT(h, 0);
  const struct {
    uint32_t options;
    int32_t verticalBelow, horizontalBelow;
    RECT expected;
  } cases[] = {
      // The vertical bar narrows the content, which then needs the horizontal one.
      {0, 1000, 100, {0, 0, 100 - v, 100 - h}},
      {ox::kContentKeepsVerticalBar, 1000, 100, {0, 0, 100, 100 - h}},
      // The horizontal bar shortens the content, which then needs the vertical one when asked to look again.
      {0, 100, 1000, {0, 0, 100, 100 - h}},
      {ox::kContentRecheckVertical, 100, 1000, {0, 0, 100 - v, 100 - h}},
      {ox::kContentRecheckVertical, 1000, 1000, {0, 0, 100 - v, 100 - h}},
      {0, 0, 0, {0, 0, 100, 100}},
  };
  for (const auto& c : cases) {
    champ->verticalBelow = c.verticalBelow;
    champ->horizontalBelow = c.horizontalBelow;
    RECT rc{};
    champ->GetRectContenu(c.options, rc);
    EXPECT_TRUE(EqualRect(&rc, &c.expected))
        << c.options << " " << c.verticalBelow << " " << c.horizontalBelow << ": " << rc.right << "x" << rc.bottom;
  }
  champ->nLibereReference();
}

}  // namespace
