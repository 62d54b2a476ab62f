// The window's native creation and opening: a loaded window becomes a hidden native window of its design size,
// centred, with its title and styles, joins the open windows, and shows when its opening ends; a creation that
// fails leaves no creation under way and no drawing suspended.
#include <gtest/gtest.h>

#include <ox220obj/activity_module.h>
#include <ox220obj/events.h>
#include <ox220obj/vm_window_listener.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/standard_control.h"
#include "controls/base/stream_group_element.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "support/pump.h"
#include "windows/menu/menu.h"
#include "windows/window/description_fixture.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_interface.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_size.h"
#include "windows/window/window_text_format.h"
#include "windows/window/window_title.h"

namespace {

class WindowOpening : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    // The first menu bar of the process fills the system's lasting caches of menu drawing.
    const HWND hWnd =
        CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    HMENU hMenu = CreateMenu();
    AppendMenuW(hMenu, MF_STRING, 1, L"&File");
    SetMenu(hWnd, hMenu);
    ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    UpdateWindow(hWnd);
    ox::test::PumpPending();
    DestroyWindow(hWnd);
  }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
  void SetUp() override { ASSERT_NE(CContexteApplication::pclCree(), nullptr); }
  void TearDown() override {
    if (fenetre) {
      fenetre->DetruitFenetre();
      fenetre->nLibereReference();
    }
    ox::test::PumpPending();
    gpclContexteApplication->nLibereReference();
  }

  CFenetre& Nouvelle(const wchar_t* nom, int32_t largeur, int32_t hauteur) {
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    fenetre = dynamic_cast<CFenetre*>(objet);
    fenetre->SetNom(nom);
    fenetre->Taille().nLargeurDescription = largeur;
    fenetre->Taille().nHauteurDescription = hauteur;
    fenetre->Ouverture().nEtatOuverture = static_cast<int32_t>(ox::OpeningState::kCentredOnWorkArea);
    return *fenetre;
  }

  CFenetre* fenetre = nullptr;
};

TEST_F(WindowOpening, ALoadedWindowBecomesAHiddenCentredNativeWindowThenShows) {
  CFenetre& w = Nouvelle(L"FEN_Essai", 300, 200);
  w.TitreIcones().sTitre.Affecte(L"A window");
  w.bCree(false, nullptr, false, nullptr);
  const HWND hWnd = w.hGetHwnd();
  ASSERT_TRUE(IsWindow(hWnd));
  EXPECT_FALSE(IsWindowVisible(hWnd));
  EXPECT_EQ(gpclContexteApplication->bEstEnCreation(), 0);
  wchar_t titre[32] = {};
  GetWindowTextW(hWnd, titre, 32);
  EXPECT_STREQ(titre, L"A window");
  ox::test::ExpectCentreeAvecTaille(hWnd, 300, 200);
  const LONG style = GetWindowLongW(hWnd, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_FALSE(GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYERED);

  // It is found by its name, or by the name written with a dot.
  EXPECT_TRUE(bContientFenetre(&w));
  EXPECT_EQ(pclTrouveFenetre(L"fen_essai"), &w);
  EXPECT_EQ(pclTrouveFenetre(L"FEN.Essai"), &w);
  EXPECT_EQ(pclTrouveFenetre(L"FEN_Autre"), nullptr);

  w.ExecuteInitialisation();
  EXPECT_EQ(w.Ouverture().bChampsInitialises, 1);
  w.TermineOuverture(nullptr);
  EXPECT_TRUE(IsWindowVisible(hWnd));
  EXPECT_EQ(w.Ouverture().bOuvertureAffichee, 1);
  EXPECT_TRUE(GetWindowLongW(hWnd, GWL_STYLE) & WS_CLIPCHILDREN);
  // A window without controls takes the focus itself.
  w.DonneFocusPremier(0);
  EXPECT_EQ(GetFocus(), hWnd);
  w.FinOuverture();
}

// A listener of the runtime that records what it hears.
class EcouteurTest : public IEcouteurFenetresVM {
 public:
  void OXSTDCALL Notifie(const wchar_t* fenetre, int32_t evenement, const wchar_t* texte, OXMOT) override {
    entendus.emplace_back(fenetre ? fenetre : L"", evenement);
    textes.emplace_back(texte ? texte : L"");
  }
  void OXSTDCALL Libere() override {}
  std::vector<std::pair<std::wstring, int32_t>> entendus;
  std::vector<std::wstring> textes;
};
class RuntimeEcoute : public ox::testing::FakeRuntime {
 public:
  IEcouteurFenetresVM* OXSTDCALL pclGetEcouteur() override { return &ecouteur; }
  EcouteurTest ecouteur;
};

// The native window is made with the main menu of the description and the window's data context, and the
// runtime's listener hears when the opening has been processed.
TEST_F(WindowOpening, TheNativeWindowHasItsMenuBarAndDataContextAndTheListenerHearsTheOpening) {
  CFenetre& w = Nouvelle(L"FEN_Menu", 300, 200);
  w.Menus().pclMenuPrincipal->pclAjouteOption(L"&File", 1, false, 0);
  int contexteDefaut = 0;
  gpclContexteApplication->SetContexteDonneesDefaut(&contexteDefaut);
  RuntimeEcoute runtime;
  gpclContexteApplication->pclRemplaceRuntimeVM(&runtime);

  w.bCree(false, nullptr, false, nullptr);
  const HWND hWnd = w.hGetHwnd();
  ASSERT_TRUE(IsWindow(hWnd));
  EXPECT_NE(GetMenu(hWnd), nullptr);
  EXPECT_EQ(GetMenuItemCount(GetMenu(hWnd)), 1);
  EXPECT_TRUE(GetWindowLongW(hWnd, GWL_STYLE) & WS_SYSMENU);
  // The menu bar does not eat into the designed client area.
  ox::test::ExpectCentreeAvecTaille(hWnd, 300, 200);
  EXPECT_EQ(w.Liens().pclContexteDonnees, &contexteDefaut);

  w.ExecuteInitialisation();
  w.TermineOuverture(nullptr);
  const std::pair<std::wstring, int32_t> ouverture{L"FEN_Menu", ox::kListenerWindowOpened};
  EXPECT_EQ(std::count(runtime.ecouteur.entendus.begin(), runtime.ecouteur.entendus.end(), ouverture), 1);
  w.FinOuverture();
  w.DetruitFenetre();
  gpclContexteApplication->pclRemplaceRuntimeVM(nullptr);
  gpclContexteApplication->SetContexteDonneesDefaut(nullptr);
}

// The window asks the application's runtime whether it has code for one of the window's own events, under the
// window's identifier; without a runtime it has none.
TEST_F(WindowOpening, TheWindowAsksTheRuntimeWhetherItHasCodeForItsOwnEvents) {
  CFenetre& w = Nouvelle(L"FEN_Code", 200, 100);
  ox::testing::FakeRuntime runtime;
  runtime.codeEvenements = {{w.nGetIdentifiant(), ox::kEventResized}, {w.nGetIdentifiant() + 1, ox::kEventClosing}};
  gpclContexteApplication->pclRemplaceRuntimeVM(&runtime);
  EXPECT_TRUE(w.bACodeEvenement(ox::kEventResized));
  EXPECT_FALSE(w.bACodeEvenement(ox::kEventClosing)) << "another object's code";
  gpclContexteApplication->pclRemplaceRuntimeVM(nullptr);
  EXPECT_FALSE(w.bACodeEvenement(ox::kEventResized));
}

// A runtime that records which object's code runs for which event.
class RuntimeCode : public ox::testing::FakeRuntime {
 public:
  int32_t OXSTDCALL nExecuteCodeChamp(uint32_t bas, uint32_t haut, OXMOT evenement, OXMOT, OXMOT, OXMOT,
                                      OXMOT) override {
    executions.emplace_back((uint64_t{haut} << 32) | bas, static_cast<int32_t>(evenement));
    return 0;
  }
  std::vector<std::pair<uint64_t, int32_t>> executions;
};

// The window's stream groups hear notification 14 under their own identifiers when the window shows, once its
// controls' initialisation has run; before it, they hear nothing.
TEST_F(WindowOpening, TheStreamGroupsHearNotification14OnceTheControlsAreInitialised) {
  CFenetre& w = Nouvelle(L"FEN_Flux", 200, 100);
  CObjet* live = w.pclAjouteElementNomme(L"Live");
  CObjet* replay = w.pclAjouteElementNomme(L"Replay");
  ASSERT_TRUE(live && replay);
  RuntimeCode runtime;
  gpclContexteApplication->pclRemplaceRuntimeVM(&runtime);
  w.bCree(false, nullptr, false, nullptr);
  ASSERT_TRUE(IsWindow(w.hGetHwnd()));
  const auto heard = [&](CObjet* group) {
    return std::count(runtime.executions.begin(), runtime.executions.end(),
                      std::pair{group->nGetIdentifiant(), int32_t{ox::kEventReset}});
  };
  w.TermineOuverture(nullptr);
  EXPECT_EQ(heard(live), 0) << "the controls are not initialised yet";

  w.ExecuteInitialisation();
  w.TermineOuverture(nullptr);
  EXPECT_EQ(heard(live), 1);
  EXPECT_EQ(heard(replay), 1);
  w.FinOuverture();
  w.DetruitFenetre();
  gpclContexteApplication->pclRemplaceRuntimeVM(nullptr);
}

// A runtime whose code asks for the focus on a window, and notes whether it ran as the event's runtime.
class RuntimeDemandeFocus : public ox::testing::FakeRuntime {
 public:
  int32_t OXSTDCALL nExecuteCodeChamp(uint32_t, uint32_t, OXMOT, OXMOT, OXMOT, OXMOT, OXMOT) override {
    ++runs;
    asEventRuntime = gpclContexteApplication->pclGetRuntimeEvenement() == this;
    if (target) gpclContexteApplication->SetDemandeFocus(target);
    return 0;
  }
  HWND target = nullptr;
  int runs = 0;
  bool asEventRuntime = false;
};
std::vector<std::pair<std::wstring, int32_t>> gObserved;
void OXCDECL ObserveEvent(const wchar_t* name, int32_t event, int32_t) {
  gObserved.emplace_back(name ? name : L"", event);
}

// A stream group's code runs as a control's does: the host's observer sees the event under the group's name, the
// code runs as the event's runtime, and a focus request that it makes is applied once it is over.
TEST_F(WindowOpening, AStreamGroupsEventRunsAsAControlsAndTheFocusItAsksForIsGiven) {
  CFenetre& w = Nouvelle(L"FEN_FluxFocus", 200, 100);
  auto* group = dynamic_cast<CElementGroupeFlux*>(w.pclAjouteElementNomme(L"Live"));
  ASSERT_NE(group, nullptr);
  RuntimeDemandeFocus runtime;
  gpclContexteApplication->pclRemplaceRuntimeVM(&runtime);
  w.bCree(false, nullptr, false, nullptr);
  ASSERT_TRUE(IsWindow(w.hGetHwnd()));
  w.ExecuteInitialisation();
  w.TermineOuverture(nullptr);
  ShowWindow(w.hGetHwnd(), SW_SHOW);
  SetForegroundWindow(w.hGetHwnd());
  const HWND edit =
      CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 4, 4, 80, 20, w.hGetHwnd(), nullptr, nullptr, nullptr);
  ASSERT_NE(edit, nullptr);
  SetFocus(w.hGetHwnd());
  ASSERT_NE(GetFocus(), edit);
  runtime.target = edit;
  runtime.runs = 0;
  gObserved.clear();
  gpclContexteApplication->SetObservateurEvenement(ObserveEvent);
  group->Notifie(ox::kEventReset);
  gpclContexteApplication->SetObservateurEvenement(nullptr);
  EXPECT_EQ(runtime.runs, 1);
  EXPECT_TRUE(runtime.asEventRuntime);
  EXPECT_EQ(gpclContexteApplication->pclGetRuntimeEvenement(), nullptr) << "only while the code runs";
  EXPECT_EQ(gObserved, (std::vector<std::pair<std::wstring, int32_t>>{{L"Live", ox::kEventReset}}));
  EXPECT_EQ(gpclContexteApplication->hGetDemandeFocus(), nullptr) << "the request is taken";
  EXPECT_EQ(GetFocus(), edit);
  DestroyWindow(edit);
  w.FinOuverture();
  w.DetruitFenetre();
  gpclContexteApplication->pclRemplaceRuntimeVM(nullptr);
}

// A control that counts the restores of its remembered value.
class ChampMemorise : public CChampStandard {
 public:
  int32_t nGetType() const override { return 4; }
  int32_t nGetIdTexteType() const override { return 738; }
  bool bRestaureValeur() override {
    ++nRestaurations;
    return true;
  }
  void ApresOuverture() override { ++nApresOuverture; }
  int32_t nRestaurations = 0;
  int32_t nApresOuverture = 0;
};
// A modal-loop hook that takes every opening over.
class CrochetOuverture : public ox::IModalLoopHook {
 public:
  bool bBoucleSondee() override { return false; }
  void FenetreSeFerme(CFenetre&, void*) override {}
  bool bOuvertureSupprimee() override { return true; }
};

// The end of the opening tells the listener under the window's save name and gives each control its remembered value
// back; a window without a name has nothing remembered, and a modal hook may take the processing over. The controls
// hear the opening's end in every case.
TEST_F(WindowOpening, TheOpeningRestoresRememberedValuesUnlessUnnamedOrTakenOverByTheModalHook) {
  struct Case {
    const wchar_t* nom;
    bool bCrochet;
    int32_t nEntendus;
    int32_t nRestaurations;
  };
  for (const Case& c : {Case{L"FEN_Valeurs", false, 1, 1}, Case{L"", false, 1, 0}, Case{L"FEN_Crochet", true, 0, 0}}) {
    SCOPED_TRACE(std::string(c.nom, c.nom + wcslen(c.nom)));
    CFenetre& w = Nouvelle(c.nom, 200, 100);
    w.Menus().pclMenuPrincipal->pclAjouteOption(L"&File", 1, false, 0);
    CrochetOuverture crochet;
    gpclContexteApplication->SetCrochetBoucle(c.bCrochet ? &crochet : nullptr);
    RuntimeEcoute runtime;
    gpclContexteApplication->pclRemplaceRuntimeVM(&runtime);
    int contexteDefaut = 0;
    gpclContexteApplication->SetContexteDonneesDefaut(&contexteDefaut);
    w.bCree(false, nullptr, false, nullptr);
    w.ExecuteInitialisation();
    auto* champ = new ChampMemorise;
    champ->Hierarchie().pclFenetreMere = &w;
    w.Conteneur().AjouteChamp(champ, 0);
    w.TermineOuverture(nullptr);

    const auto& entendus = runtime.ecouteur.entendus;
    const auto ouverture = std::find_if(entendus.begin(), entendus.end(),
                                        [](const auto& e) { return e.second == ox::kListenerWindowOpened; });
    EXPECT_EQ(std::count_if(entendus.begin(), entendus.end(),
                            [](const auto& e) { return e.second == ox::kListenerWindowOpened; }),
              c.nEntendus);
    if (ouverture != entendus.end())
      EXPECT_EQ(runtime.ecouteur.textes[ouverture - entendus.begin()], std::wstring(w.pszGetNomSauvegarde()));
    EXPECT_EQ(champ->nRestaurations, c.nRestaurations);
    EXPECT_EQ(champ->nApresOuverture, 1);
    EXPECT_EQ(w.Ouverture().bOuvertureTraitee, c.bCrochet ? 0 : 1);

    w.FinOuverture();
    gpclContexteApplication->SetCrochetBoucle(nullptr);
    gpclContexteApplication->pclRemplaceRuntimeVM(nullptr);
    gpclContexteApplication->SetContexteDonneesDefaut(nullptr);
    champ->nLibereReference();
    fenetre->DetruitFenetre();
    fenetre->nLibereReference();
    fenetre = nullptr;
  }
}

// The host's activity module: it keeps an object for every window it is handed, and counts what it is told.
class FenetreActiviteTest : public IFenetreActivite {
 public:
  void OXSTDCALL Notifie(void*, const ox::ActivityRecord*) override {}
  void OXSTDCALL TailleClient(void*, int32_t, const RECT*) override {}
  void OXSTDCALL TailleDessin(void*, int32_t, const RECT*) override {}
  void OXSTDCALL AjusteRect(void*, RECT*) override {}
  int32_t OXSTDCALL nValeur(int32_t, int32_t) override { return 0; }
  void OXSTDCALL Libere() override { ++nLiberations; }
  void OXSTDCALL DessineBouton(HDC, const RECT*, int32_t) override {}
  void OXSTDCALL ActionBouton(HWND) override {}
  const wchar_t* OXSTDCALL pszGetValeursMemorisees() override { return nullptr; }
  int32_t nLiberations = 0;
};
class ModuleActiviteTest : public IModuleActivite {
 public:
  IFenetreActivite* OXSTDCALL pclGetFenetre(void* interfaceFenetre) override {
    interfaces.push_back(interfaceFenetre);
    return &fenetre;
  }
  void OXSTDCALL Libere() override { ++nLiberations; }
  FenetreActiviteTest fenetre;
  std::vector<void*> interfaces;
  int32_t nLiberations = 0;
};

// A window joins the host's activity module when it is created, unless it is one of the library's internal windows
// or asks not to; it lets the module's object go with it.
TEST_F(WindowOpening, AWindowJoinsTheActivityModuleUnlessItIsInternalOrAsksNot) {
  ModuleActiviteTest module;
  ox::testing::FakeModuleManager modules;
  modules.modules[L"MainQRV"] = &module;
  gpclContexteApplication->pclRemplaceGestionnaireModules(&modules);
  const struct {
    const wchar_t* nom;
    int32_t actif;
    bool rejoint;
  } cases[] = {{L"FEN_Activite", 1, true}, {L"ombrixmessagebox", 1, false}, {L"FEN_SansActivite", 0, false}};
  for (const auto& c : cases) {
    module.interfaces.clear();
    CFenetre& w = Nouvelle(c.nom, 120, 80);
    w.Liens().bActiveQRV = c.actif;
    w.bCree(false, nullptr, false, nullptr);
    EXPECT_EQ(w.Liens().pclFenetreQRV != nullptr, c.rejoint);
    EXPECT_EQ(w.bQRVActif(), c.rejoint);
    EXPECT_EQ(module.interfaces.size(), c.rejoint ? 1u : 0u);
    w.FinOuverture();
    w.DetruitFenetre();
    const int32_t liberationsAvant = module.fenetre.nLiberations;
    w.nLibereReference();
    fenetre = nullptr;
    EXPECT_EQ(module.fenetre.nLiberations - liberationsAvant, c.rejoint ? 1 : 0);
  }
  EXPECT_EQ(module.nLiberations, 1);
  gpclContexteApplication->pclRemplaceGestionnaireModules(nullptr);
}

// The frame handler comes with the window's view: a window that has none answers null, and no other kind of
// controller is made for it.
TEST_F(WindowOpening, TheFrameHandlerComesWithTheWindowsView) {
  CFenetre& w = Nouvelle(L"FEN_Cadre", 120, 80);
  EXPECT_EQ(w.pclGetCadreFenetre(), nullptr);
  EXPECT_FALSE(w.bDeplacementEnCours());
  EXPECT_EQ(w.pclCreeControleur(ox::kCompanionKindOwn + 1), nullptr);
  w.bCree(false, nullptr, false, nullptr);
  EXPECT_NE(w.pclGetCadreFenetre(), nullptr);
  w.FinOuverture();
}

TEST_F(WindowOpening, AWindowOfOpacity50IsLayeredWithAlpha127) {
  CFenetre& w = Nouvelle(L"FEN_Voile", 120, 80);
  w.PeintureFenetre().nOpacite = 50;
  w.bCree(false, nullptr, false, nullptr);
  ASSERT_TRUE(GetWindowLongW(w.hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
  BYTE alpha = 0;
  DWORD drapeaux = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(w.hGetHwnd(), nullptr, &alpha, &drapeaux));
  EXPECT_EQ(alpha, 127);
  EXPECT_EQ(drapeaux, static_cast<DWORD>(LWA_ALPHA));
  w.FinOuverture();
}

TEST_F(WindowOpening, AFailedCreationLeavesNoCreationUnderWayAndNoDrawingSuspended) {
  CFenetre& w = Nouvelle(L"FEN_Enfant", 120, 80);
  w.Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiChild);
  gpclContexteApplication->SetParentForce(reinterpret_cast<HWND>(static_cast<intptr_t>(0x7FFF0)));
  uint32_t erreur = 0;
  try {
    w.bCree(false, nullptr, false, nullptr);
  } catch (const CXError& e) {
    erreur = e.nIdentifiant;
  }
  EXPECT_EQ(erreur, static_cast<uint32_t>(ox::kErrorWindowNotCreated));
  EXPECT_EQ(w.hGetHwnd(), nullptr);
  EXPECT_EQ(gpclContexteApplication->bEstEnCreation(), 0);
  EXPECT_EQ(gpclContexteApplication->hGetParentForce(), nullptr);
  EXPECT_FALSE(w.bEstSuspendu());
  EXPECT_FALSE(bContientFenetre(&w));
}

// A frame option changed through the interface object restyles the window without taking its present state away:
// a maximised or minimised window stays so, a disabled one stays disabled.
TEST_F(WindowOpening, RestylingKeepsTheWindowsMaximisedMinimisedAndDisabledState) {
  const struct {
    const char* name;
    int show;
    bool disable;
  } cases[] = {
      {"maximised", SW_SHOWMAXIMIZED, false},
      {"minimised", SW_SHOWMINNOACTIVE, false},
      {"disabled", SW_SHOWNOACTIVATE, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CFenetre& w = Nouvelle(L"FEN_Etat", 200, 120);
    w.Cadre().bBoutonIconiser = 1;
    w.Cadre().bBoutonAgrandir = 1;
    w.bCree(false, nullptr, false, nullptr);
    const HWND hWnd = w.hGetHwnd();
    ASSERT_TRUE(IsWindow(hWnd));
    ShowWindow(hWnd, c.show);
    if (c.disable) EnableWindow(hWnd, FALSE);
    const DWORD avant = DWORD(GetWindowLongW(hWnd, GWL_STYLE)) & (WS_MAXIMIZE | WS_MINIMIZE | WS_DISABLED);
    auto* face = static_cast<IInterfaceFenetre*>(w.pclGetInterface());
    w.nLibereReference();  // the interface request's reference
    face->SetBoutonIconiser(OXFALSE);
    EXPECT_FALSE(GetWindowLongW(hWnd, GWL_STYLE) & WS_MINIMIZEBOX);
    EXPECT_EQ(DWORD(GetWindowLongW(hWnd, GWL_STYLE)) & (WS_MAXIMIZE | WS_MINIMIZE | WS_DISABLED), avant);
    EXPECT_EQ(IsZoomed(hWnd) != FALSE, c.show == SW_SHOWMAXIMIZED);
    EXPECT_EQ(IsIconic(hWnd) != FALSE, c.show == SW_SHOWMINNOACTIVE);
    EXPECT_EQ(IsWindowEnabled(hWnd) == FALSE, c.disable);
    w.FinOuverture();
    w.DetruitFenetre();
    w.nLibereReference();
    fenetre = nullptr;
  }
}

// A marked-up text drawn through the window's interface object lands in the caller's rectangle, nowhere else.
TEST_F(WindowOpening, AMarkedUpTextDrawnThroughTheInterfaceObjectLandsInItsRectangle) {
  CFenetre& w = Nouvelle(L"FEN_Texte", 120, 80);
  auto* face = static_cast<IInterfaceFenetre*>(w.pclGetInterface());
  w.nLibereReference();
  const HDC hdcEcran = GetDC(nullptr);
  const HDC hdc = CreateCompatibleDC(hdcEcran);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 200;
  info.bmiHeader.biHeight = -60;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HBITMAP hBitmap = CreateDIBSection(hdcEcran, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, hdcEcran);
  const HGDIOBJ hAncien = SelectObject(hdc, hBitmap);
  const RECT tout{0, 0, 200, 60};
  FillRect(hdc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  const RECT zone{100, 10, 190, 50};
  face->DessineTexteBalise(hdc, L"Hello", &zone, 0);
  GdiFlush();
  int32_t nDedans = 0;
  int32_t nDehors = 0;
  const auto* pixels = static_cast<const uint32_t*>(bits);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      if ((pixels[y * 200 + x] & 0xFFFFFF) == 0xFFFFFF) continue;
      const POINT pt{x, y};
      (PtInRect(&zone, pt) ? nDedans : nDehors) += 1;
    }
  EXPECT_GT(nDedans, 0);
  EXPECT_EQ(nDehors, 0);
  // No rectangle: nothing is drawn.
  face->DessineTexteBalise(hdc, L"Hello", nullptr, 0);
  SelectObject(hdc, hAncien);
  DeleteObject(hBitmap);
  DeleteDC(hdc);
}

// Without a button of the default style and without a current control, the default button is the first control
// in tab order when it is a button, whatever the order of the window's container.
TEST_F(WindowOpening, TheDefaultButtonIsTheFirstControlInTabOrder) {
  CFenetre& w = Nouvelle(L"FEN_Defaut", 200, 120);
  const auto Ajoute = [&](int32_t nType, int32_t nOrdre) {
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(nType, &objet), S_OK);
    auto* champ = dynamic_cast<CChamp*>(objet);
    champ->Hierarchie().pclFenetreMere = &w;
    w.Conteneur().AjouteChamp(champ, 0);
    champ->nLibereReference();
    champ->pclGetSupport()->Focus().bDansOrdreTab = true;
    ox::FixeNumeroOrdre(*champ, nOrdre);
    return champ;
  };
  constexpr int32_t kBouton = static_cast<int32_t>(ox::ControlType::Button);
  Ajoute(kBouton, 2);
  CChamp* premier = Ajoute(kBouton, 1);
  EXPECT_EQ(w.pclGetBoutonDefaut(), premier);
  // A window with a current control has no such default button.
  w.FocusFenetre().pclChampEnCours = premier;
  EXPECT_EQ(w.pclGetBoutonDefaut(), nullptr);
  w.FocusFenetre().pclChampEnCours = nullptr;
}

TEST(WindowStyles, TheDescriptionGivesTheStyles) {
  const struct {
    const char* name;
    int32_t titre, redimensionnable, cadre, type, opacite;
    DWORD avec, sans, avecX, sansX;
  } cases[] = {
      {"plain", 1, 1, 0, 0, 100, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, WS_POPUP, 0, WS_EX_LAYERED},
      {"no title, fixed", 0, 0, 0, 0, 100, WS_POPUP | WS_DLGFRAME, WS_BORDER, WS_EX_DLGMODALFRAME, 0},
      {"thin frame keeps its border", 0, 0, 1, 0, 100, WS_POPUP | WS_BORDER, 0, 0, 0},
      {"borderless", 1, 1, 2, 0, 100, WS_POPUP, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, 0, 0},
      {"sunken", 1, 0, 3, 0, 100, WS_DLGFRAME, 0, WS_EX_CLIENTEDGE | WS_EX_DLGMODALFRAME, 0},
      {"MDI child", 1, 0, 1, 2, 100, WS_THICKFRAME | WS_CLIPSIBLINGS, WS_POPUP, 0, 0},
      {"translucent", 1, 1, 0, 0, 99, 0, 0, WS_EX_LAYERED, 0},
  };
  for (const auto& c : cases) {
    CObjet* objet = nullptr;
    ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    auto* w = dynamic_cast<CFenetre*>(objet);
    w->Cadre().bBarreTitre = c.titre;
    w->Cadre().bRedimensionnable = c.redimensionnable;
    w->Cadre().nCadre = c.cadre;
    w->Mdi().nTypeFenetre = c.type;
    w->PeintureFenetre().nOpacite = c.opacite;
    DWORD style = 0, etendu = 0;
    w->AjusteStyles(style, etendu);
    EXPECT_EQ(style & c.avec, c.avec) << c.name;
    EXPECT_EQ(style & c.sans, 0u) << c.name;
    EXPECT_EQ(etendu & c.avecX, c.avecX) << c.name;
    EXPECT_EQ(etendu & c.sansX, 0u) << c.name;
    w->nLibereReference();
  }
}

// A titled window cannot be made narrower than the system's minimum width; one designed narrower stays as narrow,
// and so does a window without title bar.
TEST(WindowStyles, ATitledWindowKeepsTheSystemsMinimumWidth) {
  const int32_t minimum = GetSystemMetrics(SM_CXMIN);
  const struct {
    const char* name;
    int32_t titre, largeur;
    LONG attendue;
  } cases[] = {
      {"wide titled window", 1, minimum + 100, minimum},
      {"designed narrower", 1, minimum - 10, 20},
      {"without title bar", 0, minimum + 100, 20},
  };
  for (const auto& c : cases) {
    CObjet* objet = nullptr;
    ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    auto* w = dynamic_cast<CFenetre*>(objet);
    w->Cadre().bBarreTitre = c.titre;
    w->Geometrie().nLargeur = c.largeur;
    RECT propose{100, 100, 120, 200};
    w->AjusteContraintesTaille(propose);
    EXPECT_EQ(propose.left, 100) << c.name;
    EXPECT_EQ(propose.right - propose.left, c.attendue) << c.name;
    w->nLibereReference();
  }
}

// The frame drawn into the client area needs its four margins, and never applies to a marked window.
TEST(WindowStyles, AMarkedWindowNeverDrawsItsFrameIntoItsClientArea) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  auto* w = dynamic_cast<CFenetre*>(objet);
  w->Cadre().rcMargesCadre = RECT{4, 30, 4, 4};
  w->Description().bCadreEtendu = 1;
  w->Liens().bFenetreMarquee = 1;
  EXPECT_FALSE(w->bModeCadreEtendu());
  w->Liens().bFenetreMarquee = 0;
  w->Cadre().rcMargesCadre.left = 0;
  EXPECT_FALSE(w->bModeCadreEtendu());
  w->nLibereReference();
}

TEST(WindowTextFormat, AHostTextIsNeverAFormat) {
  const struct {
    const wchar_t* texte;
    const wchar_t* attendu;
  } cases[] = {
      {L"Validation in %d s", L"Validation in 5 s"},
      {L"%s and %n stay, %d", L"%s and %n stay, 5"},
      {L"100%% then %3d and %d", L"100% then 5 and %d"},
      {L"no number", L"no number"},
      {L"trailing %", L"trailing %"},
  };
  for (const auto& c : cases) EXPECT_STREQ(ox::sFormateEntier(c.texte, 5).pszOuVide(), c.attendu) << c.texte;
  // A text put in: only its first text conversion takes it, and the text put in is not read either.
  const struct {
    const wchar_t* texte;
    const wchar_t* attendu;
  } textes[] = {
      {L"Shortcut: %s", L"Shortcut: F5 %d"}, {L"%d %ls then %s", L"%d F5 %d then %s"},
      {L"50%% %-8ws", L"50% F5 %d"},         {L"no insert", L"no insert"},
      {L"ends in %", L"ends in %"},
  };
  for (const auto& c : textes) EXPECT_STREQ(ox::sFormateTexte(c.texte, L"F5 %d").pszOuVide(), c.attendu) << c.texte;
}

}  // namespace
