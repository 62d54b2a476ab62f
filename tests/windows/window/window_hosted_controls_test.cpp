// The controls of an internal window made inside another window's control, as their window sees them: Enter stays
// in them, a disabled button there takes its shortcut while its host takes part, a reset leaves them alone while
// their host is disabled, and a window opened from them does not hand the activation back to a modal host window.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <vector>

#include "../../draw/frames/frame_fixture.h"
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_code_context.h>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/event_raising.h"
#include "controls/base/hosting_element.h"
#include "controls/base/shortcut_code.h"
#include "controls/container/internal_window.h"
#include "draw/context/drawing_module_request.h"
#include "functions/frame/function_table.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_opening.h"

// After the window fixture, whose `testing::Test` it would hide.
#include "bridge/context/context_fakes.h"

namespace {

using ox::test::ChampTest;
using ox::test::WindowTest;

constexpr int32_t kCtrlS = static_cast<int32_t>(ox::kShortcutCtrl | 'S');
// The event of a control that the user changed.
constexpr int32_t kModified = 17;

// A button that takes one shortcut, and counts the resets of its value.
class Bouton : public ChampTest {
 public:
  bool bRevendiqueTouche(int32_t nTouche, intptr_t) override { return nTouche == nCode; }
  bool bAppliqueValeurInitiale(uint32_t) override {
    ++nReinitialisations;
    return true;
  }
  bool bFichierVersEcran(int32_t, CXError*) override {
    ++nLectures;
    return true;
  }
  int32_t nCode = 0;
  int32_t nLectures = 0;
  int32_t nReinitialisations = 0;
};

// A table whose rows hold the host control: it moves the bound data of its rows itself.
class Table : public ChampTest {
 public:
  int32_t nGetType() const override { return ox::nIdType(ox::ControlType::Table); }
};

// Counts the events that a control raises.
class Evenements : public ox::EventHook {
 public:
  void AvantEvenement(int32_t nEvenement) override { recus.push_back(nEvenement); }
  std::vector<int32_t> recus;
};

// The code of a control runs: the VM's code context names the control's interface object.
class CodeDuChamp : public IContexteCode {
 public:
  explicit CodeDuChamp(CChamp& champ) : objet_(champ.pclGetReference()) {}
  // Asking the control for its interface object took a reference of it.
  ~CodeDuChamp() { objet_->nLibere(); }
  CodeDuChamp(const CodeDuChamp&) = delete;
  CodeDuChamp& operator=(const CodeDuChamp&) = delete;
  void* OXSTDCALL pclGetObjet() override { return objet_; }
  IContexteCode* OXSTDCALL pclGetContexteParent() override { return nullptr; }
  int32_t OXSTDCALL nGetGenre() override { return 0; }
  int32_t OXSTDCALL nGetIdentifiant() override { return 0; }
  OXBOOL OXSTDCALL bCreationRefusee() override { return 0; }

 private:
  IReferenceChamp* objet_;
};

class VmDuCode : public ox::testing::FakeRuntime {
 public:
  IContexteCode* OXSTDCALL pclGetContexteCode() override { return code; }
  IContexteCode* code = nullptr;
};

class HostedControls : public WindowTest {
 protected:
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    // The runtime's compiled library counts as loaded: no runtime serves the window, which stays empty.
    gpclContexteApplication->SetBibliothequeChargee1(1);
    ox::RemplaceSourceModuleDessin(&ox::test::HostDrawingModule);
  }
  static void TearDownTestSuite() { ox::RemplaceSourceModuleDessin(nullptr); }
  void SetUp() override {
    fenetre = Fenetre(400, 240);
    hote = Champ(fenetre, 10, 10, 300, 150, 0);
    interne = pclCreeFenetreInterneChamp(L"IW_Tools", nullptr, ox::internal_window_in_control::kParentsWindow, hote);
    ASSERT_NE(interne, nullptr);
    dedans = Ajoute(interne->pclGetConteneurEnfants(), interne->hGetHwnd(), 8);
    dehors = Ajoute(&fenetre->Conteneur(), fenetre->hGetHwnd(), 200);
  }
  void TearDown() override {
    // The window's list of controls forgets those that the test listed itself before they go.
    CListeChainee<CChamp*>& liste = fenetre->FocusFenetre().lstChamps;
    for (CChamp* champ : listes) {
      for (int32_t i = 0; i < liste.nNombre(); ++i) {
        if (*liste.pVaA(i) == champ) {
          liste.SupprimeCourant();
          break;
        }
      }
    }
    interne->DetruitFenetre();
    interne->nLibereReference();
    WindowTest::TearDown();
  }
  // A button of the window in the container, its native window in the given parent at (x, 170).
  Bouton* Ajoute(CConteneurChamps* conteneur, HWND parent, int32_t x) {
    auto* bouton = new Bouton;
    bouton->Hierarchie().pclFenetreMere = fenetre;
    conteneur->AjouteChamp(bouton, 0);
    bouton->nLibereReference();
    bouton->Attache(CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, 8, 80, 24, parent,
                                    nullptr, GetModuleHandleW(nullptr), nullptr));
    CListeChainee<CChamp*>& liste = fenetre->FocusFenetre().lstChamps;
    if (std::find(liste.begin(), liste.end(), bouton) == liste.end()) {
      liste.pInsere(bouton, false);
      listes.push_back(bouton);
    }
    return bouton;
  }
  static void Desactive(CChamp* champ) { champ->EtatAffichage().nEtat = ox::kStateGreyed; }
  static void Active(CChamp* champ) { champ->EtatAffichage().nEtat = ox::kStateActive; }

  CFenetre* fenetre = nullptr;
  ChampTest* hote = nullptr;
  CChampFenInterne* interne = nullptr;
  Bouton* dedans = nullptr;
  Bouton* dehors = nullptr;
  std::vector<CChamp*> listes;  // the controls that the test put in the window's list itself
};

TEST_F(HostedControls, AControlOfTheInternalWindowIsAttachedToItsHost) {
  ox::ElementHote* element = nullptr;
  ASSERT_TRUE(dedans->bGetHote(element));
  EXPECT_EQ(element->pclChampRepresentant(), hote);
  CFenetre* hebergeante = nullptr;
  EXPECT_TRUE(dedans->bGetHote(0, hebergeante));
  EXPECT_EQ(hebergeante, fenetre);
  // The host takes part while its control is enabled.
  EXPECT_TRUE(element->bActivationHote());
  Desactive(hote);
  EXPECT_FALSE(element->bActivationHote());
  Active(hote);
  // A control of the window itself, and the host, are attached to nothing.
  for (CChamp* champ : {static_cast<CChamp*>(dehors), static_cast<CChamp*>(hote)}) {
    EXPECT_FALSE(champ->bGetHote(element));
    EXPECT_EQ(element, nullptr);
    EXPECT_FALSE(champ->bGetHote(0, hebergeante));
  }
}

TEST_F(HostedControls, AUsersChangeThereIsNotTheInternalWindowsChangeButItsHostsContainers) {
  // An internal-window control of the window itself, shown for no host, hears the change of a control it holds.
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::InternalWindow), &objet), S_OK);
  auto* libre = dynamic_cast<CChampFenInterne*>(objet);
  ASSERT_NE(libre, nullptr);
  libre->Hierarchie().pclFenetreMere = fenetre;
  fenetre->Conteneur().AjouteChamp(libre, 0);
  libre->nLibereReference();
  Bouton* dansLibre = Ajoute(libre->pclGetConteneurEnfants(), fenetre->hGetHwnd(), 300);
  fenetre->Ouverture().bChampsInitialises = 1;
  Evenements entendusLibre, entendusInterne;
  libre->Evenements().pclCrochet = &entendusLibre;
  interne->Evenements().pclCrochet = &entendusInterne;

  fenetre->SignaleModificationChamp(dansLibre, ox::kChangeStarts);
  EXPECT_EQ(entendusLibre.recus, (std::vector<int32_t>{kModified}));
  // The host lies in the window itself: no container control encloses the changed control.
  fenetre->SignaleModificationChamp(dedans, ox::kChangeStarts);
  EXPECT_TRUE(entendusInterne.recus.empty());
  libre->Evenements().pclCrochet = nullptr;
  interne->Evenements().pclCrochet = nullptr;
}

TEST_F(HostedControls, EnterStaysInAControlOfTheInternalWindow) {
  SetForegroundWindow(fenetre->hGetHwnd());
  // From a control of the window Enter moves the focus on (the window takes the key); from one of the internal
  // window it is left to the control.
  for (Bouton* courant : {dehors, dedans}) {
    SetFocus(courant->hGetHwnd());
    ASSERT_EQ(GetFocus(), courant->hGetHwnd());
    fenetre->FocusFenetre().pclChampEnCours = courant;
    EXPECT_EQ(fenetre->bPreTraiteTouche(VK_RETURN, 0, 0), courant == dehors);
  }
  fenetre->FocusFenetre().pclChampEnCours = nullptr;
}

TEST_F(HostedControls, ADisabledButtonThereTakesItsShortcutWhileItsHostTakesPart) {
  dedans->nCode = kCtrlS;
  Desactive(dedans);
  struct Case {
    bool hostEnabled;
    bool hostVisible;
    bool taken;
  };
  for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    c.hostEnabled ? Active(hote) : Desactive(hote);
    hote->EtatAffichage().bVisible = c.hostVisible;
    EXPECT_EQ(fenetre->pclChercheChampRaccourci(kCtrlS, 0) == dedans, c.taken) << c.hostEnabled << c.hostVisible;
  }
  hote->EtatAffichage().bVisible = true;
  Active(hote);
  // Plain Enter is never taken that way; a disabled button of the window itself takes nothing.
  const int32_t kEnter = static_cast<int32_t>(ox::nCodeRaccourci(VK_RETURN, false, false, false));
  dedans->nCode = kEnter;
  EXPECT_EQ(fenetre->pclChercheChampRaccourci(kEnter, 0), nullptr);
  dehors->nCode = kCtrlS;
  dedans->nCode = 0;
  Desactive(dehors);
  EXPECT_EQ(fenetre->pclChercheChampRaccourci(kCtrlS, 0), nullptr);
}

TEST_F(HostedControls, AResetLeavesTheControlsOfADisabledHostAlone) {
  fenetre->ReinitialiseChamps(3);
  EXPECT_EQ(dedans->nReinitialisations, 1);
  EXPECT_EQ(dehors->nReinitialisations, 1);
  Desactive(hote);
  fenetre->ReinitialiseChamps(3);
  EXPECT_EQ(dedans->nReinitialisations, 1);
  EXPECT_EQ(dehors->nReinitialisations, 2);
  Active(hote);
}

TEST_F(HostedControls, AWindowOpenedFromThemDoesNotHandTheActivationBackToAModalOrMaximisedHostWindow) {
  CFenetre* autre = Fenetre(100, 80);
  struct Case {
    CChamp* opener;
    int32_t modal;
    int32_t maximised;
    bool reactivated;
  };
  for (const Case& c :
       {Case{dedans, 0, 0, true}, Case{dedans, 1, 0, false}, Case{dedans, 0, 1, false}, Case{dehors, 1, 1, true}}) {
    autre->Ouverture().pclChampOuvreur = c.opener;
    fenetre->Ouverture().bFenetrePrincipale = c.modal;
    fenetre->Ouverture().bCreationAgrandie = c.maximised;
    EXPECT_EQ(fenetre->bPeutEtreReactivee(autre), c.reactivated) << c.modal << c.maximised;
  }
  autre->Ouverture().pclChampOuvreur = nullptr;
  fenetre->Ouverture().bFenetrePrincipale = 0;
  fenetre->Ouverture().bCreationAgrandie = 0;
}

// The language's functions 2 (open a window and wait) and 453 (a toast), called from the code of a control.
TEST_F(HostedControls, CodeRunningThereMakesTheHostsWindowTheApplicationsHostWindowAndTheToastsOwner) {
  constexpr int32_t kOpenModal = 2, kToast = 453, kToastText = 5, kCloseToasts = 503;
  CContexteApplication& application = *gpclContexteApplication;
  const HWND hoteAvant = application.SetFenetreHote(nullptr);
  VmDuCode vm;
  auto* appelant = static_cast<CObjetComposante*>(pclCreeObjetComposante());
  CContexteAppel contexte{};
  contexte.pclVM = &vm;
  appelant->pclSetContexteAppel(&contexte);
  auto appelle = [&](int32_t fonction, int32_t syntaxe, std::vector<void*> arguments) {
    const DescFonctions* description = ox::fn::pclDescriptionFonction(fonction);
    description->pSyntaxes[syntaxe - 1].pfnAdaptateur(&contexte, appelant, arguments.data());
  };
  CChaineVM nom(L"WIN_Missing");
  const wchar_t* texte = L"Saved";

  // Code of a control of the window itself leaves both as they are.
  CodeDuChamp codeDehors(*dehors);
  vm.code = &codeDehors;
  appelle(kOpenModal, 1, {&nom});
  EXPECT_EQ(application.hGetFenetreHote(), nullptr);
  appelle(kToast, kToastText, {&texte});
  EXPECT_EQ(application.hGetProprietaireToasts(), nullptr);

  // Code of a control of the internal window: the host's window is both, and stays so.
  CodeDuChamp codeDedans(*dedans);
  vm.code = &codeDedans;
  appelle(kOpenModal, 1, {&nom});
  EXPECT_EQ(application.hGetFenetreHote(), fenetre->hGetHwnd());
  appelle(kToast, kToastText, {&texte});
  EXPECT_EQ(application.hGetProprietaireToasts(), fenetre->hGetHwnd());
  vm.code = &codeDehors;
  appelle(kToast, kToastText, {&texte});
  EXPECT_EQ(application.hGetProprietaireToasts(), fenetre->hGetHwnd());

  appelle(kCloseToasts, 1, {});
  ox::test::PumpPending();
  vm.code = nullptr;
  application.SetProprietaireToasts(nullptr);
  application.SetFenetreHote(hoteAvant);
  appelant->Detruit(1);
}

// Reading the bound data named for a file reads a control shown for a host, unless the host sits in a table's rows,
// which read it with the row.
TEST_F(HostedControls, ADataReadByNameLeavesAControlShownForAHostInATablesRowsToTheTable) {
  auto* table = AjouteChamp(fenetre, new Table, 0, 0, 10, 10);
  for (CChamp* proprietaire : {static_cast<CChamp*>(nullptr), static_cast<CChamp*>(table)}) {
    hote->Hierarchie().pclProprietaire = proprietaire;
    dedans->nLectures = dehors->nLectures = 0;
    EXPECT_TRUE(dedans->bConcerne(nullptr, 0, nullptr));
    EXPECT_TRUE(dehors->bConcerne(nullptr, 0, nullptr));
    EXPECT_EQ(dedans->nLectures, proprietaire ? 0 : 1);
    EXPECT_EQ(dehors->nLectures, 1);
  }
  hote->Hierarchie().pclProprietaire = nullptr;
}

// The language's function 4 without a window name reads the bound data into the window of the running code; code
// of an internal window, or of one of its controls, reads into that internal window alone.
TEST_F(HostedControls, ReadingTheBoundDataFromTheCodeOfAnInternalWindowReadsIntoItAlone) {
  constexpr int32_t kReadData = 4;
  VmDuCode vm;
  auto* appelant = static_cast<CObjetComposante*>(pclCreeObjetComposante());
  CContexteAppel contexte{};
  contexte.pclVM = &vm;
  appelant->pclSetContexteAppel(&contexte);
  const DescFonctions* description = ox::fn::pclDescriptionFonction(kReadData);
  struct Case {
    CChamp* running;
    int32_t inside;
    int32_t outside;
  };
  for (const Case& c : {Case{dedans, 1, 0}, Case{interne, 1, 0}, Case{dehors, 1, 1}}) {
    dedans->nLectures = dehors->nLectures = 0;
    CodeDuChamp code(*c.running);
    vm.code = &code;
    description->pSyntaxes[0].pfnAdaptateur(&contexte, appelant, nullptr);
    EXPECT_EQ(dedans->nLectures, c.inside) << c.running->pszGetNom();
    EXPECT_EQ(dehors->nLectures, c.outside);
  }
  vm.code = nullptr;
  appelant->Detruit(1);
}

}  // namespace
