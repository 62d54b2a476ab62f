// A window's handling of its messages and its bookkeeping of controls: a child's notification that a real click
// causes comes back to the child through the window's command handler; controls join and leave the window's list, its
// current control and its walks; control groups; the host's activity-module registrations; the window's small answers
// to its controls.
#include <windows.h>

#include <gtest/gtest.h>
#include <ox220obj/activity_module.h>

#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/default_element.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/windowed_control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/system/owned_handle.h"
#include "support/input.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"
#include "windows/window/window.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_messages.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"
#include "windows/window/window_walks.h"

namespace {

using ox::kMessageReflectCommand;
constexpr int kEditIdentifier = 101;

// A control without a native window, which records what the window tells it and may refuse its caption.
class ChampSimple : public CChamp {
 public:
  explicit ChampSimple(const wchar_t* pszNom, const wchar_t* pszGroupes = L"",
                       ox::ControlType nType = ox::ControlType::Button)
      : m_nType(static_cast<int32_t>(nType)) {
    SetNom(pszNom);
    Hierarchie().sGroupes.Affecte(pszGroupes);
  }
  int32_t nGetType() const override { return m_nType; }
  int32_t nGetIdTexteType() const override { return 738; }
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
    if (nPropriete != Property::Caption) return CChamp::SetProprieteParId(nPropriete, valeur);
    if (refuseLibelle) throw CXPropNomImplemente(nPropriete);
    ++libellesEcrits;
  }
  void OnChampRetire(CChamp* pclChamp) override { retires.push_back(pclChamp); }

  int32_t m_nType;
  bool refuseLibelle = false;
  int libellesEcrits = 0;
  std::vector<CChamp*> retires;
};

// An edit of the system's class bound to a control: the notifications that its window reflects back to it are
// recorded, every other message is the edit's own.
class Saisie : public CChamp {
 public:
  Saisie() { SetNom(L"SAI_Nom"); }
  int32_t nGetType() const override { return static_cast<int32_t>(ox::ControlType::Edit); }
  int32_t nGetIdTexteType() const override { return 738; }
  void Cree(HWND hParent) {
    const HWND hSaisie = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 40, 40, 160, 28,
                                         hParent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditIdentifier)),
                                         GetModuleHandleW(nullptr), nullptr);
    Attache(hSaisie);
  }
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override {
    if (nMessage != kMessageReflectCommand) return ox::Handled::No;
    notifications.Record(hGetHwnd(), nMessage, wParam, lParam);
    lResultat = 0;
    return ox::Handled::Yes;
  }
  const Carte& CarteMessages() const override { return CFenetreWin::CarteMessages(); }
  POINT Centre() const {
    RECT rc{};
    GetWindowRect(hGetHwnd(), &rc);
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  }
  ox::test::MessageRecorder notifications;
};

// A control whose automatic menu holds one option a text ("-" a separator), commands from 31901; none without texts.
class ChampAutomatique : public CChamp {
 public:
  ChampAutomatique() { SetNom(L"CHA_Menu"); }
  int32_t nGetType() const override { return static_cast<int32_t>(ox::ControlType::Label); }
  int32_t nGetIdTexteType() const override { return 738; }
  bool bAMenuAutomatique() override { return !automatiques.empty(); }
  void AjouteOptionsAutomatiques(CMenu* pclMenu) override {
    for (size_t i = 0; i < automatiques.size(); ++i) {
      if (automatiques[i] == L"-")
        AjouteSeparateurMenu(pclMenu);
      else
        pclAjouteOptionTexte(pclMenu, automatiques[i].c_str(), UINT(31901 + i), true, false);
    }
  }
  std::vector<std::wstring> automatiques;
};

// Records every object a walk hands it, by name, and may act on each.
class VisiteurNoms : public ox::ObjectVisitor {
 public:
  void Visite(CObjet& objet) override {
    noms.emplace_back(objet.pszGetNom());
    if (action) action(objet);
  }
  std::vector<std::wstring> noms;
  std::function<void(CObjet&)> action;
};

class WindowMessagesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }

  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    CObjet* objet = nullptr;
    ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    fenetre = dynamic_cast<CFenetre*>(objet);
    ASSERT_NE(fenetre, nullptr);
    fenetre->SetNom(L"FEN_Test");
  }
  void TearDown() override {
    // A shown window became the application's current window, which holds it until its native window goes.
    if (fenetre && fenetre->hGetHwnd()) DestroyWindow(fenetre->hGetHwnd());
    if (fenetre) fenetre->nLibereReference();
    ox::test::PumpPending();
    gpclContexteApplication->nLibereReference();
  }

  // The native window, with the view and the frame handler that the window's creation makes first.
  void CreeFenetreNative(DWORD nStyle = WS_OVERLAPPEDWINDOW) {
    fenetre->CreeVue();
    fenetre->bCreeEx(L"Window", nStyle | WS_VISIBLE, nullptr, nullptr, GetModuleHandleW(nullptr),
                     RECT{60, 60, 460, 300});
    ASSERT_NE(fenetre->hGetHwnd(), nullptr);
    ox::test::PumpPending();
  }

  // A control added to the window, which holds the only reference to it afterwards.
  template <typename T>
  T* Ajoute(T* pclChamp) {
    fenetre->AjouteChamp(pclChamp, 0);
    pclChamp->nLibereReference();
    return pclChamp;
  }

  std::vector<CChamp*> Liste() {
    return std::vector<CChamp*>(fenetre->FocusFenetre().lstChamps.begin(), fenetre->FocusFenetre().lstChamps.end());
  }

  CFenetre* fenetre = nullptr;
};

// ---- Messages

TEST_F(WindowMessagesTest, AClickOnAChildComesBackToItThroughTheWindowOnce) {
  CreeFenetreNative();
  Saisie* saisie = Ajoute(new Saisie);
  saisie->Cree(fenetre->hGetHwnd());
  ASSERT_NE(saisie->hGetHwnd(), nullptr);
  ox::test::PumpPending();

  // The edit tells its parent that it took the focus; the window's command handler sends that back to the edit's
  // control, and to nothing else.
  ox::test::Mouse souris;
  souris.Click(saisie->Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !saisie->notifications.Recorded().empty(); }));
  ox::test::PumpPending();
  EXPECT_TRUE(saisie->notifications.Matches(
      {{kMessageReflectCommand, ox::test::kWParam, MAKEWPARAM(kEditIdentifier, EN_SETFOCUS)}}));
  EXPECT_EQ(GetFocus(), saisie->hGetHwnd());
}

TEST_F(WindowMessagesTest, TheFocusThatTheWindowReceivesGoesToItsCurrentControl) {
  CreeFenetreNative();
  Saisie* saisie = Ajoute(new Saisie);
  saisie->Cree(fenetre->hGetHwnd());
  fenetre->SetChampEnCours(saisie);
  SetFocus(nullptr);
  SetFocus(fenetre->hGetHwnd());
  ox::test::PumpPending();
  EXPECT_EQ(GetFocus(), saisie->hGetHwnd());
}

TEST_F(WindowMessagesTest, CreationPutsTheWindowInTheApplicationsListAndDestructionTakesItOut) {
  CreeFenetreNative();
  auto EstListee = [&] {
    for (CFenetre* pclFenetre : gpclContexteApplication->lstGetFenetres())
      if (pclFenetre == fenetre) return true;
    return false;
  };
  EXPECT_TRUE(EstListee());
  DestroyWindow(fenetre->hGetHwnd());
  EXPECT_FALSE(EstListee());
}

TEST_F(WindowMessagesTest, AModalWindowDisablesItsOwnerWhenItIsCreatedAndEnablesItWhenItGoes) {
  CreeFenetreNative();
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  auto* modale = dynamic_cast<CFenetre*>(objet);
  modale->Ouverture().bFenetrePrincipale = 1;
  modale->CreeVue();
  modale->bCreeEx(L"Modal", WS_POPUP | WS_CAPTION | WS_VISIBLE, fenetre->hGetHwnd(), nullptr, GetModuleHandleW(nullptr),
                  RECT{100, 100, 300, 200});
  ASSERT_NE(modale->hGetHwnd(), nullptr);
  EXPECT_FALSE(IsWindowEnabled(fenetre->hGetHwnd()));
  DestroyWindow(modale->hGetHwnd());
  EXPECT_TRUE(IsWindowEnabled(fenetre->hGetHwnd()));
  modale->nLibereReference();
}

TEST_F(WindowMessagesTest, UnhandledMessagesReachTheSystemsDefaultProcedure) {
  CreeFenetreNative();
  RECT rc{};
  GetClientRect(fenetre->hGetHwnd(), &rc);
  POINT centre{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  ClientToScreen(fenetre->hGetHwnd(), &centre);
  EXPECT_EQ(SendMessageW(fenetre->hGetHwnd(), WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y)), HTCLIENT);
}

// ---- Bookkeeping of controls

TEST_F(WindowMessagesTest, ControlsJoinTheWindowsListInOrderAndTheWindowBecomesTheirs) {
  ChampSimple* a = Ajoute(new ChampSimple(L"A"));
  ChampSimple* b = Ajoute(new ChampSimple(L"B"));
  ChampSimple* c = Ajoute(new ChampSimple(L"C"));
  EXPECT_EQ(Liste(), (std::vector<CChamp*>{a, b, c}));
  EXPECT_EQ(a->pclGetChampFenetreMere(), fenetre);
  EXPECT_EQ(b->pclGetFenetreMere(), fenetre);
  fenetre->OublieChamp(b);
  EXPECT_EQ(Liste(), (std::vector<CChamp*>{a, c}));
  fenetre->OublieChamp(b);
  EXPECT_EQ(Liste().size(), 2u);
}

TEST_F(WindowMessagesTest, TheCurrentControlAndTheOneBeforeIt) {
  ChampSimple* a = Ajoute(new ChampSimple(L"A"));
  ChampSimple* b = Ajoute(new ChampSimple(L"B"));
  ox::WindowFocus& focus = fenetre->FocusFenetre();
  fenetre->SetChampEnCours(a);
  fenetre->SetChampEnCours(b);
  EXPECT_EQ(focus.pclChampPrecedent, a);
  // Setting the current control again leaves the previous one as it was.
  fenetre->SetChampEnCours(b);
  EXPECT_EQ(focus.pclChampPrecedent, a);
  // A current control without a native window reads as none, though it is kept.
  EXPECT_EQ(fenetre->pclGetChampEnCours(), nullptr);
  EXPECT_EQ(focus.pclChampEnCours, b);
}

TEST_F(WindowMessagesTest, ARemovedControlIsForgottenEverywhereAndTheOthersAreTold) {
  ChampSimple* a = Ajoute(new ChampSimple(L"A"));
  ChampSimple* b = Ajoute(new ChampSimple(L"B"));
  ChampSimple* c = Ajoute(new ChampSimple(L"C"));
  ox::WindowFocus& focus = fenetre->FocusFenetre();
  fenetre->SetChampEnCours(a);
  fenetre->SetChampEnCours(b);
  fenetre->SetChampFocusDemande(b);
  gpclContexteApplication->SetChampSousSouris(b);

  b->AjouteReference();
  fenetre->OnChampSupprime(b);
  EXPECT_EQ(focus.pclChampEnCours, nullptr);
  EXPECT_EQ(focus.pclChampPrecedent, a);
  EXPECT_EQ(focus.pclChampFocusDemande, nullptr);
  EXPECT_EQ(gpclContexteApplication->pclGetChampSousSouris(), nullptr);
  EXPECT_EQ(Liste(), (std::vector<CChamp*>{a, c}));
  EXPECT_FALSE(fenetre->Conteneur().bContient(b));
  EXPECT_EQ(b->pclGetChampFenetreMere(), nullptr);
  EXPECT_EQ(a->retires, std::vector<CChamp*>{b});
  EXPECT_EQ(c->retires, std::vector<CChamp*>{b});

  // The previous control goes the same way.
  fenetre->OublieReferencesChamp(a, nullptr, false);
  EXPECT_EQ(focus.pclChampPrecedent, nullptr);
  b->nLibereReference();
}

TEST_F(WindowMessagesTest, MovingAControlInTheOrder) {
  ChampSimple* a = Ajoute(new ChampSimple(L"A"));
  ChampSimple* b = Ajoute(new ChampSimple(L"B"));
  ChampSimple* c = Ajoute(new ChampSimple(L"C"));
  CConteneurChamps& conteneur = fenetre->Conteneur();
  fenetre->DeplaceChampOrdre(c, 0, 0);
  EXPECT_EQ(conteneur.pclGetChampI(0), c);
  EXPECT_EQ(conteneur.pclGetChampI(1), a);
  // A control at the place asked stays there.
  fenetre->DeplaceChampOrdre(a, 1, 0);
  EXPECT_EQ(conteneur.pclGetChampI(1), a);
  EXPECT_EQ(conteneur.pclGetChampI(2), b);
}

TEST_F(WindowMessagesTest, MainWindowsBelowAWindowAreCountedUpItsParents) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  auto* fille = dynamic_cast<CFenetre*>(objet);
  fille->Mdi().pclFenetreParente = fenetre;
  fille->IncrementeFenetresPrincipales();
  EXPECT_EQ(fille->FocusFenetre().nNbFenetresPrincipalesDescendantes, 1);
  EXPECT_EQ(fenetre->FocusFenetre().nNbFenetresPrincipalesDescendantes, 1);
  fille->DecrementeFenetresPrincipales();
  EXPECT_EQ(fenetre->FocusFenetre().nNbFenetresPrincipalesDescendantes, 0);
  fille->nLibereReference();
}

// ---- Walks

TEST_F(WindowMessagesTest, WalksVisitTheWindowAndItsControlsOrTheGroupsFirst) {
  Ajoute(new ChampSimple(L"A"));
  Ajoute(new ChampSimple(L"B"));
  // A group list whose third line is empty gives two groups, whatever follows.
  fenetre->Liens().sGroupes.Affecte(L"G1\r\nG2\r\n\r\nG3\r\n");

  // The main menu, unnamed and without options, comes after the controls.
  ASSERT_NE(fenetre->Menus().pclMenuPrincipal, nullptr);
  VisiteurNoms tout;
  fenetre->ParcourtObjets(tout, ox::WalkMode::kAll);
  EXPECT_EQ(tout.noms, (std::vector<std::wstring>{L"FEN_Test", L"A", L"B", L""}));

  // Mode 1 visits the main menu's options, not the menu.
  VisiteurNoms groupes;
  fenetre->ParcourtObjets(groupes, ox::WalkMode::kGroupsAndParts);
  EXPECT_EQ(groupes.noms, (std::vector<std::wstring>{L"G1", L"G2", L"A", L"B"}));

  VisiteurNoms directs;
  fenetre->ParcourtObjets(directs, ox::WalkMode::kDirect);
  EXPECT_EQ(directs.noms, (std::vector<std::wstring>{L"FEN_Test", L"A", L"B", L""}));
}

// The main menu and its options, depth first: the menu and every option in mode 0, the options alone in mode 1,
// the menu alone in mode 2. Its lookups by identifier and by a path of access keys.
TEST_F(WindowMessagesTest, TheMainMenuIsWalkedWholeItsOptionsAloneOrItselfAloneByMode) {
  CMenu* principal = fenetre->Menus().pclMenuPrincipal;
  ASSERT_NE(principal, nullptr);
  principal->SetNom(L"MENU_Principal");
  COptionMenu* fichier = principal->pclAjouteOption(L"&Fichier", 300, true, ox::kPositionFin);
  fichier->SetNom(L"OPT_Fichier");
  COptionMenu* ouvrir = fichier->pclGetMenu()->pclAjouteOption(L"&Ouvrir", 301, false, ox::kPositionFin);
  ouvrir->SetNom(L"OPT_Ouvrir");
  COptionMenu* aide = principal->pclAjouteOption(L"&Aide", 302, false, ox::kPositionFin);
  aide->SetNom(L"OPT_Aide");
  COptionMenu* bilan = principal->pclAjouteOption(L"&Bilan", 303, false, ox::kPositionFin);
  bilan->SetNom(L"OPT_Bilan");
  Ajoute(new ChampSimple(L"A"));

  VisiteurNoms tout;
  fenetre->ParcourtObjets(tout, ox::WalkMode::kAll);
  EXPECT_EQ(tout.noms, (std::vector<std::wstring>{L"FEN_Test", L"A", L"MENU_Principal", L"OPT_Fichier", L"OPT_Ouvrir",
                                                  L"OPT_Aide", L"OPT_Bilan"}));
  VisiteurNoms options;
  fenetre->ParcourtObjets(options, ox::WalkMode::kGroupsAndParts);
  EXPECT_EQ(options.noms, (std::vector<std::wstring>{L"A", L"OPT_Fichier", L"OPT_Ouvrir", L"OPT_Aide", L"OPT_Bilan"}));
  VisiteurNoms directs;
  fenetre->ParcourtObjets(directs, ox::WalkMode::kDirect);
  EXPECT_EQ(directs.noms, (std::vector<std::wstring>{L"FEN_Test", L"A", L"MENU_Principal"}));

  // The main menu's own identifier finds the menu itself; identifiers of options in sub-menus are found too.
  EXPECT_EQ(fenetre->pclChercheOptionMenuId(static_cast<uint16_t>(principal->nGetIdOption())), principal);
  EXPECT_EQ(fenetre->pclChercheOptionMenuId(301), ouvrir);
  // One key finds a top-level option, two go into its sub-menu; after a plain option the next key is looked for
  // among the options that follow it, and never before it.
  EXPECT_EQ(fenetre->pclChercheOptionMenuTouches(L"A"), aide);
  EXPECT_EQ(fenetre->pclChercheOptionMenuTouches(L"fo"), ouvrir);
  EXPECT_EQ(fenetre->pclChercheOptionMenuTouches(L"ab"), bilan);
  EXPECT_EQ(fenetre->pclChercheOptionMenuTouches(L"ba"), nullptr);
}

TEST_F(WindowMessagesTest, AVisitorThatRemovesTheControlsItIsHandedDoesNoHarm) {
  Ajoute(new ChampSimple(L"A"));
  Ajoute(new ChampSimple(L"B"));
  Ajoute(new ChampSimple(L"C"));
  VisiteurNoms visiteur;
  visiteur.action = [&](CObjet& objet) {
    CChamp* pclChamp = objet.pclCommeChamp();
    // Each control removes itself and the one after it: the walk still visits what it started with.
    if (!pclChamp || pclChamp == fenetre) return;
    fenetre->OnChampSupprime(pclChamp);
    std::vector<CChamp*> reste = Liste();
    if (!reste.empty()) fenetre->OnChampSupprime(reste.front());
  };
  fenetre->ParcourtObjets(visiteur, ox::WalkMode::kAll);
  EXPECT_EQ(visiteur.noms, (std::vector<std::wstring>{L"FEN_Test", L"A", L"B", L"C", L""}));
  EXPECT_TRUE(Liste().empty());
  EXPECT_EQ(fenetre->Conteneur().nGetNbChamps(), 0);
}

// ---- Control groups

TEST_F(WindowMessagesTest, GroupNamesAreKeptOnceAndRenamedOnlyToAFreeName) {
  fenetre->AjouteGroupe(L"Adresse");
  fenetre->AjouteGroupe(L"Adresse");
  fenetre->AjouteGroupe(L"Options");
  fenetre->AjouteGroupe(L"");
  EXPECT_STREQ(fenetre->Liens().sGroupes.pszOuVide(), L"Adresse\r\nOptions\r\n");
  EXPECT_TRUE(fenetre->bEstGroupe(L"options"));
  EXPECT_FALSE(fenetre->bEstGroupe(L"Autre"));

  fenetre->RenommeGroupe(L"Adresse", L"Options");
  EXPECT_STREQ(fenetre->Liens().sGroupes.pszOuVide(), L"Adresse\r\nOptions\r\n");
  fenetre->RenommeGroupe(L"Adresse", L"Livraison");
  EXPECT_STREQ(fenetre->Liens().sGroupes.pszOuVide(), L"Livraison\r\nOptions\r\n");
  EXPECT_STREQ(fenetre->pszGetGroupe(1), L"Options");
  EXPECT_EQ(fenetre->pszGetGroupe(2), nullptr);
}

TEST_F(WindowMessagesTest, GroupMembersAreTheControlsThatNameTheGroup) {
  ChampSimple* a = Ajoute(new ChampSimple(L"A", L"G1,G2"));
  ChampSimple* b = Ajoute(new ChampSimple(L"B", L"g1"));
  ChampSimple* c = Ajoute(new ChampSimple(L"C", L""));
  std::vector<CChamp*> membres;
  fenetre->ListeControlesGroupe(L"G1", membres);
  EXPECT_EQ(membres, (std::vector<CChamp*>{a, b}));
  fenetre->ListeControlesGroupe(L"G2", membres);
  EXPECT_EQ(membres, std::vector<CChamp*>{a});
  EXPECT_EQ(fenetre->pclPremierMembreDe(L"G1"), a);

  // A member that refuses a property keeps the others from nothing.
  a->refuseLibelle = true;
  CValeur libelle;
  libelle.SetChaine(L"Texte");
  fenetre->SetProprieteGroupe(L"G1", Property::Caption, libelle);
  EXPECT_EQ(a->libellesEcrits, 0);
  EXPECT_EQ(b->libellesEcrits, 1);
  EXPECT_EQ(c->libellesEcrits, 0);

  // A group without members: setting does nothing, reading answers false, its rectangle is the client centre.
  CValeur lu;
  EXPECT_FALSE(fenetre->bGetProprieteGroupe(L"Vide", Property::Caption, lu));
  CRectangle rc(1, 2, 3, 4);
  fenetre->Geometrie().nLargeurClient = 200;
  fenetre->Geometrie().nHauteurClient = 100;
  fenetre->GetRectangleGroupe(L"Vide", rc, 0);
  EXPECT_EQ(rc, CRectangle(100, 50, 0, 0));
}

// A group's box starts at the client area's centre, grows over the members that lie at least partly in the client
// area and stays inside it.
TEST_F(WindowMessagesTest, AGroupsRectangleCoversItsMembersInsideTheClientArea) {
  const auto place = [](CChamp* pclChamp, int32_t x, int32_t y, int32_t w, int32_t h) {
    ox::ControlGeometry& g = pclChamp->Geometrie();
    g.nX = x;
    g.nY = y;
    g.nLargeur = w;
    g.nHauteur = h;
  };
  place(Ajoute(new ChampSimple(L"A", L"G")), 10, 10, 50, 20);
  place(Ajoute(new ChampSimple(L"B", L"G,Dehors")), -100, -100, 20, 20);
  place(Ajoute(new ChampSimple(L"C", L"G")), 180, 80, 60, 40);
  fenetre->Geometrie().nLargeurClient = 200;
  fenetre->Geometrie().nHauteurClient = 100;
  CRectangle rc;
  fenetre->GetRectangleGroupe(L"G", rc, 0);
  EXPECT_EQ(rc, CRectangle(10, 10, 190, 90));
  fenetre->GetRectangleGroupe(L"Dehors", rc, 0);
  EXPECT_EQ(rc, CRectangle(100, 50, 0, 0));
}

// ---- Menus

// A further menu of the window, which the window's list holds.
CMenu* AjouteMenu(CFenetre* fenetre, const wchar_t* pszNom, CChamp* pclProprietaire) {
  auto* menu = new CMenu(nullptr, L"", 1, nullptr);
  menu->SetNom(pszNom);
  menu->SetControleContexte(pclProprietaire);
  CListeChainee<CMenu*>& liste = fenetre->Menus().lstMenusSupplementaires;
  if (liste.nNombre() > 0) liste.pVaA(liste.nNombre() - 1);
  liste.pInsere(menu, false);
  return menu;
}

TEST_F(WindowMessagesTest, FurtherMenusAreFoundByNameOwnerAndIdentifier) {
  ChampSimple* a = Ajoute(new ChampSimple(L"A"));
  ChampSimple* b = Ajoute(new ChampSimple(L"B"));
  CMenu* deA = AjouteMenu(fenetre, L"MENU_Contexte", a);
  CMenu* deB = AjouteMenu(fenetre, L"MENU_Autre", b);
  COptionMenu* copier = deA->pclAjouteOption(L"&Copier", 540, false, ox::kPositionFin);
  COptionMenu* edition = deB->pclAjouteOption(L"&Edition", 300, true, ox::kPositionFin);
  COptionMenu* coller = edition->pclGetMenu()->pclAjouteOption(L"C&oller", 301, false, ox::kPositionFin);
  COptionMenu* effacer = deB->pclAjouteOption(L"E&ffacer", 302, false, ox::kPositionFin);

  EXPECT_EQ(fenetre->pclChercheMenuSupplementaire(L"menu_contexte", nullptr), deA);
  EXPECT_EQ(fenetre->pclChercheMenuSupplementaire(L"MENU_Contexte", b), nullptr);
  // A plus sign before or after the name finds the menu whatever its owner.
  EXPECT_EQ(fenetre->pclChercheMenuSupplementairePlus(L"+MENU_Contexte", b), deA);
  EXPECT_EQ(fenetre->pclChercheMenuSupplementairePlus(L"MENU_Contexte+", b), deA);
  EXPECT_EQ(fenetre->pclChercheOptionMenuId(301), coller);
  EXPECT_EQ(fenetre->pclChercheOptionMenuId(999), nullptr);
  EXPECT_EQ(fenetre->nGetIdMenuMax(), 540);

  // Access keys: one character finds a top-level option, two go into its sub-menu; after a plain option the next
  // character is looked for among the options that follow it.
  EXPECT_EQ(fenetre->pclChercheOptionMenuTouches(L"c"), copier);
  EXPECT_EQ(fenetre->pclChercheOptionMenuTouches(L"eo"), coller);
  EXPECT_EQ(fenetre->pclChercheOptionMenuTouches(L"x"), nullptr);
  (void)effacer;

  EXPECT_TRUE(fenetre->bRetireMenuSupplementaire(L"menu_autre"));
  EXPECT_FALSE(fenetre->bRetireMenuSupplementaire(L"menu_autre"));
  EXPECT_EQ(fenetre->Menus().lstMenusSupplementaires.nNombre(), 1);
  for (CMenu* pclMenu : fenetre->Menus().lstMenusSupplementaires) pclMenu->nLibereReference();
  fenetre->Menus().lstMenusSupplementaires.Vide();
}

// A control names a popup menu of its window by the menu's identifier or by its name; a menu item under the mouse
// is answered by the option it stands for.
TEST_F(WindowMessagesTest, PopupMenusAreFoundByIdentifierAndNameAndMenuItemsByTheirOption) {
  CMenu* menu = AjouteMenu(fenetre, L"MENU_Contexte", nullptr);
  menu->SetIdOption(7);
  menu->pclAjouteOption(L"&Copier", 540, false, ox::kPositionFin);

  EXPECT_STREQ(fenetre->pszNomMenuPopup(7), L"MENU_Contexte");
  for (int32_t nIdentifiant : {0, 8, 0x10007}) EXPECT_EQ(fenetre->pszNomMenuPopup(nIdentifiant), nullptr);
  EXPECT_TRUE(fenetre->bAMenuPopup(*fenetre, L"menu_contexte"));
  EXPECT_FALSE(fenetre->bAMenuPopup(*fenetre, L"MENU_Autre"));
  EXPECT_FALSE(fenetre->bAMenuPopup(*fenetre, L""));

  EXPECT_TRUE(fenetre->bAfficheAideMenu(540, 0, nullptr));
  EXPECT_FALSE(fenetre->bAfficheAideMenu(999, 0, nullptr));
  EXPECT_FALSE(fenetre->bAfficheAideMenu(0, MF_POPUP, nullptr));

  for (CMenu* pclMenu : fenetre->Menus().lstMenusSupplementaires) pclMenu->nLibereReference();
  fenetre->Menus().lstMenusSupplementaires.Vide();
}

// A control's context menu is the popup menu its name designates, or its automatic options merged with that popup
// menu on the side of the "+"; a menu without a visible option is none.
TEST_F(WindowMessagesTest, AContextMenuNameMergesThePopupMenuOnTheSideOfThePlus) {
  CMenu* popup = AjouteMenu(fenetre, L"MENU_Contexte", nullptr);
  popup->pclAjouteOption(L"P1", 540, false, ox::kPositionFin);
  popup->pclAjouteOption(L"P2", 541, false, ox::kPositionFin);
  AjouteMenu(fenetre, L"MENU_Vide", nullptr);
  ChampAutomatique* champ = Ajoute(new ChampAutomatique);

  const auto Textes = [&](std::vector<std::wstring> automatiques, const wchar_t* pszNom) {
    champ->automatiques = std::move(automatiques);
    CValeur nom(pszNom);
    champ->SetMenuContextuel(nom);
    std::wstring sTextes;
    CMenu* menu = champ->pclGetMenuContextuel(0);
    if (!menu) return std::wstring(L"(none)");
    for (int32_t i = 0; i < menu->nGetNbOptions(); ++i)
      sTextes += menu->pclGetOption(i)->bSeparateur() ? L"-" : menu->pclGetOption(i)->pszGetTexte();
    menu->nLibereReference();
    return sTextes;
  };
  const std::vector<std::wstring> trois = {L"A1", L"A2", L"A3"};
  EXPECT_EQ(Textes({}, L"menu_contexte"), L"P1P2");
  EXPECT_EQ(Textes(trois, L"+MENU_Contexte"), L"A1A2A3-P1P2");
  EXPECT_EQ(Textes(trois, L"MENU_Contexte+"), L"P1P2-A1A2A3");
  EXPECT_EQ(Textes(trois, L""), L"A1A2A3");
  EXPECT_EQ(Textes(trois, L"MENU_Contexte"), L"P1P2") << "a plain name shows the popup menu alone";
  EXPECT_EQ(Textes({}, L"+MENU_Contexte"), L"P1P2") << "a control without automatic menu";
  EXPECT_EQ(Textes({}, L"MENU_Vide"), L"(none)");
  EXPECT_EQ(Textes({}, L"MENU_Absent"), L"(none)");
  EXPECT_EQ(Textes(trois, L"<NO XEV MENU>"), L"(none)");
  // A separator that the automatic options leave at their end gives way to the merge's own.
  EXPECT_EQ(Textes({L"A1", L"-"}, L"+MENU_Contexte"), L"A1-P1P2");

  for (CMenu* pclMenu : fenetre->Menus().lstMenusSupplementaires) pclMenu->nLibereReference();
  fenetre->Menus().lstMenusSupplementaires.Vide();
}

// A tooltip refresh leaves the pending mouse move to an MDI parent and to a child window; a shown child window is
// one that already shows inside another.
TEST_F(WindowMessagesTest, ChildWindowsAndMdiParentsKeepTheMouseMoveOfATooltipRefresh) {
  EXPECT_FALSE(fenetre->bInfoBulleGardeMouvement());
  fenetre->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiParent);
  EXPECT_TRUE(fenetre->bInfoBulleGardeMouvement());
  fenetre->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kOrdinary);

  EXPECT_FALSE(fenetre->bEstFenetreFilleAffichee());

  const HWND hParent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(hParent, nullptr);
  fenetre->CreeVue();
  fenetre->bCreeEx(L"Window", WS_CHILD, hParent, nullptr, GetModuleHandleW(nullptr), RECT{0, 0, 100, 80});
  EXPECT_NE(fenetre->hGetHwnd(), nullptr);
  EXPECT_TRUE(fenetre->bInfoBulleGardeMouvement());
  EXPECT_FALSE(fenetre->bEstFenetreFilleAffichee());
  ShowWindow(fenetre->hGetHwnd(), SW_SHOW);
  EXPECT_TRUE(fenetre->bEstFenetreFilleAffichee());
  DestroyWindow(hParent);
  ox::test::PumpPending();
}

TEST_F(WindowMessagesTest, MenusHandedToAnotherWindowTakeIdentifiersAfterItsOwn) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  auto* hote = dynamic_cast<CFenetre*>(objet);
  AjouteMenu(hote, L"MENU_Hote", nullptr)->pclAjouteOption(L"Hote", 540, false, ox::kPositionFin);
  CMenu* menu = AjouteMenu(fenetre, L"MENU_Interne", nullptr);
  COptionMenu* option = menu->pclAjouteOption(L"Interne", 7, false, ox::kPositionFin);

  fenetre->TransfereMenus(hote, fenetre);
  EXPECT_EQ(fenetre->Menus().lstMenusSupplementaires.nNombre(), 0);
  ASSERT_EQ(hote->Menus().lstMenusSupplementaires.nNombre(), 2);
  EXPECT_EQ(menu->nGetIdOption(), 541);
  EXPECT_EQ(option->nGetIdOption(), 542);
  EXPECT_EQ(hote->pclChercheMenuSupplementaire(L"MENU_Interne", fenetre), menu);

  // The menus that an owner gave go when it asks.
  hote->RetireMenus(fenetre);
  EXPECT_EQ(hote->Menus().lstMenusSupplementaires.nNombre(), 1);
  for (CMenu* pclMenu : hote->Menus().lstMenusSupplementaires) pclMenu->nLibereReference();
  hote->Menus().lstMenusSupplementaires.Vide();
  hote->nLibereReference();
}

// ---- Copies

TEST_F(WindowMessagesTest, AWindowSavedAsBytesOrCopiedReadsBackTheSame) {
  fenetre->TitreIcones().sTitreDescription.Affecte(L"Commande");
  fenetre->Ouverture().nEtatOuverture = static_cast<int32_t>(ox::OpeningState::kCentredOnWorkArea);
  fenetre->Liens().sGroupes.Affecte(L"G1\r\n");
  CTampon tampon;
  fenetre->SauveDansTampon(tampon);
  ASSERT_GT(tampon.nTaille(), 8u);

  for (bool bCopie : {false, true}) {
    CObjet* objet = nullptr;
    ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    auto* autre = dynamic_cast<CFenetre*>(objet);
    if (bCopie)
      fenetre->DupliqueDans(autre);
    else
      autre->ChargeDepuisTampon(tampon);
    EXPECT_STREQ(autre->TitreIcones().sTitreDescription.pszOuVide(), L"Commande") << bCopie;
    EXPECT_EQ(autre->Ouverture().nEtatOuverture, static_cast<int32_t>(ox::OpeningState::kCentredOnWorkArea));
    EXPECT_TRUE(autre->Ouverture().bChargee());
    autre->nLibereReference();
  }
}

// A button to which the end user gave F7 as its shortcut.
class BoutonRaccourciUtilisateur : public ChampSimple {
 public:
  using ChampSimple::ChampSimple;
  int32_t nGetRaccourciUtilisateur() const override { return VK_F7; }
};

TEST_F(WindowMessagesTest, TheListOfButtonsAppendsOneLineEachAfterWhatTheTextHolds) {
  ChampSimple* a = Ajoute(new ChampSimple(L"BTN_A"));
  ChampSimple* b = Ajoute(new BoutonRaccourciUtilisateur(L"BTN_B"));
  CChaine sNomA;
  a->GetNomComplet(sNomA);
  CChaine sNomB;
  b->GetNomComplet(sNomB);
  CChaine sListe;
  fenetre->ListeBoutons(sListe);
  const std::wstring lignes =
      std::wstring(sNomA.pszOuVide()) + L"\t65535\t0\r\n" + sNomB.pszOuVide() + L"\t65535\t" + std::to_wstring(VK_F7);
  EXPECT_EQ(std::wstring(sListe.pszOuVide()), lignes);
  fenetre->ListeBoutons(sListe);
  EXPECT_EQ(std::wstring(sListe.pszOuVide()), lignes + L"\r\n" + lignes);
}

TEST_F(WindowMessagesTest, AWindowHostsItsOnlyInternalWindowAtThatWindowsSize) {
  ChampSimple* interne = Ajoute(new ChampSimple(L"FI_Commande", L"", ox::ControlType::InternalWindowLocked));
  interne->Geometrie().nLargeur = 300;
  interne->Geometrie().nHauteur = 200;
  fenetre->PrepareSupportFenInterne();
  EXPECT_STREQ(fenetre->pszGetNom(), L"_SupportFenInterne_");
  EXPECT_STREQ(fenetre->TitreIcones().sTitre.pszOuVide(), L"FI_Commande");
  EXPECT_EQ(fenetre->Taille().nLargeurDescription, 300 * 96 / fenetre->nGetDpi(0));
  // Without a minimum size of its own, the control gives the window's opening size as its minimum.
  EXPECT_EQ(fenetre->Geometrie().nLargeurMin96, fenetre->Geometrie().nLargeur96);
  EXPECT_GT(fenetre->Geometrie().nLargeur96, fenetre->Taille().nLargeurDescription);

  // A second control: the window hosts no internal window.
  Ajoute(new ChampSimple(L"B"));
  EXPECT_FALSE(fenetre->bSupportFenInterne());
  EXPECT_EQ(fenetre->pclGetFenInterneSupportee(), nullptr);
}

// ---- The activity module's registrations

TEST_F(WindowMessagesTest, AControlStaysRegisteredWhileOneOfItsEntriesRemains) {
  ChampSimple* a = Ajoute(new ChampSimple(L"A"));
  const uint64_t nId = a->nGetIdentifiant();
  const auto nBas = static_cast<uint32_t>(nId);
  const auto nHaut = static_cast<uint32_t>(nId >> 32);
  EXPECT_EQ(fenetre->pclChercheChampIdentifiant(nBas, nHaut), a);
  EXPECT_EQ(fenetre->pclChercheChampIdentifiant(static_cast<uint32_t>(fenetre->nGetIdentifiant()),
                                                static_cast<uint32_t>(fenetre->nGetIdentifiant() >> 32)),
            fenetre);

  fenetre->EnregistreChampQRV(nBas, nHaut, 1, 0);
  fenetre->EnregistreChampQRV(nBas, nHaut, 2, 0);
  EXPECT_TRUE(a->EtatAffichage().bEnregistreActivite);
  fenetre->RetireChampQRV(nBas, nHaut, 1, 0);
  EXPECT_TRUE(a->EtatAffichage().bEnregistreActivite);
  fenetre->RetireChampQRV(nBas, nHaut, 2, 0);
  EXPECT_FALSE(a->EtatAffichage().bEnregistreActivite);
  // Without the module's object nothing counts as registered and no value is read.
  int32_t nValeur = 7;
  EXPECT_FALSE(fenetre->bChampQRVEnregistre(nBas, nHaut));
  EXPECT_FALSE(fenetre->bLitValeurQRV(nBas, nHaut, 0, 0, nValeur));
  EXPECT_EQ(nValeur, 7);

  // With the link switched off, registrations are ignored.
  fenetre->Liens().bActiveQRV = 0;
  fenetre->EnregistreChampQRV(nBas, nHaut, 1, 0);
  EXPECT_FALSE(a->EtatAffichage().bEnregistreActivite);
}

// A column is found through the table that holds it: registering the column marks that table, and removing the
// column's last entry clears it.
TEST_F(WindowMessagesTest, ATableAnswersForItsColumnsIdentifiers) {
  ChampSimple* avant = Ajoute(new ChampSimple(L"A"));
  CChampTable* tables[2] = {};
  CColonne* colonnes[2] = {};
  for (int i = 0; i < 2; ++i) {
    CObjet* objet = nullptr;
    ASSERT_EQ(pclCreeChampParType(ox::kTableType, &objet), S_OK);
    tables[i] = objet->pclGetChamp()->pclGetChampTable();
    ASSERT_NE(tables[i], nullptr);
    tables[i]->SetNom(i == 0 ? L"Orders" : L"Clients");
    colonnes[i] = tables[i]->AjouteNouvelleColonne(L"Town", ox::kColumnKindEdit);
    ASSERT_NE(colonnes[i], nullptr);
    Ajoute(tables[i]);
  }
  for (int i = 0; i < 2; ++i) {
    const uint64_t nId = colonnes[i]->nGetIdentifiant();
    EXPECT_EQ(fenetre->pclChercheChampIdentifiant(static_cast<uint32_t>(nId), static_cast<uint32_t>(nId >> 32)),
              tables[i]);
  }
  // The table itself still answers for its own identifier, and a control before it for its own.
  const uint64_t nTable = tables[1]->nGetIdentifiant();
  EXPECT_EQ(fenetre->pclChercheChampIdentifiant(static_cast<uint32_t>(nTable), static_cast<uint32_t>(nTable >> 32)),
            tables[1]);
  const uint64_t nAvant = avant->nGetIdentifiant();
  EXPECT_EQ(fenetre->pclChercheChampIdentifiant(static_cast<uint32_t>(nAvant), static_cast<uint32_t>(nAvant >> 32)),
            avant);

  const uint64_t nColonne = colonnes[1]->nGetIdentifiant();
  const auto nBas = static_cast<uint32_t>(nColonne);
  const auto nHaut = static_cast<uint32_t>(nColonne >> 32);
  fenetre->Liens().bActiveQRV = 1;
  fenetre->EnregistreChampQRV(nBas, nHaut, 3, 0);
  EXPECT_TRUE(tables[1]->EtatAffichage().bEnregistreActivite);
  EXPECT_FALSE(tables[0]->EtatAffichage().bEnregistreActivite);
  fenetre->RetireChampQRV(nBas, nHaut, 3, 0);
  EXPECT_FALSE(tables[1]->EtatAffichage().bEnregistreActivite);
}

// The window's object in the activity module, which keeps the messages it is told of.
class ModuleActiviteTest : public IFenetreActivite {
 public:
  void OXSTDCALL Notifie(void* pclControle, const ox::ActivityRecord* pEnregistrement) override {
    if (!pclControle && pEnregistrement) enregistrements.push_back(*pEnregistrement);
  }
  void OXSTDCALL TailleClient(void*, int32_t, const RECT*) override {}
  void OXSTDCALL TailleDessin(void*, int32_t, const RECT*) override {}
  void OXSTDCALL AjusteRect(void*, RECT*) override {}
  int32_t OXSTDCALL nValeur(int32_t, int32_t) override { return 0; }
  void OXSTDCALL Libere() override {}
  void OXSTDCALL DessineBouton(HDC, const RECT*, int32_t) override {}
  void OXSTDCALL ActionBouton(HWND hFenetre) override { actions.push_back(hFenetre); }
  const wchar_t* OXSTDCALL pszGetValeursMemorisees() override { return nullptr; }
  std::vector<ox::ActivityRecord> enregistrements;
  std::vector<HWND> actions;
};

// Win+F2 runs the activity module's action for the window, as its caption button does, only while the link is on.
TEST_F(WindowMessagesTest, WindowsF2RunsTheActivityModulesActionWhileItsLinkIsOn) {
  CreeFenetreNative();
  ModuleActiviteTest module;
  fenetre->Liens().pclFenetreQRV = &module;
  BYTE etat[256] = {};
  GetKeyboardState(etat);
  const BYTE avant = etat[VK_LWIN];
  etat[VK_LWIN] = 0x80;
  SetKeyboardState(etat);
  EXPECT_TRUE(fenetre->bPreTraiteTouche(VK_F2, 0, 0));
  EXPECT_EQ(module.actions, std::vector<HWND>{fenetre->hGetHwnd()});
  fenetre->Liens().bActiveQRV = 0;
  fenetre->bPreTraiteTouche(VK_F2, 0, 0);
  EXPECT_EQ(module.actions.size(), 1u);
  etat[VK_LWIN] = avant;
  SetKeyboardState(etat);
  fenetre->Liens().pclFenetreQRV = nullptr;
}

TEST_F(WindowMessagesTest, TheActivityModuleHearsTheMouseMessagesOfItsRangesOnly) {
  CreeFenetreNative();
  const HWND hWnd = fenetre->hGetHwnd();
  ModuleActiviteTest module;
  fenetre->Liens().pclFenetreQRV = &module;
  struct Cas {
    UINT nMessage;
    bool bEntendu;
  };
  const Cas cas[] = {{WM_MOUSEMOVE, true},      {WM_LBUTTONDOWN, true},        {WM_XBUTTONDBLCLK, true},
                     {WM_MOUSEHWHEEL, false},   {WM_NCMOUSEMOVE, true},        {WM_NCMBUTTONDBLCLK, true},
                     {WM_NCXBUTTONDOWN, false}, {ox::kMessageMouseLeft, true}, {WM_KEYDOWN, false}};
  for (const Cas& c : cas) {
    module.enregistrements.clear();
    SendMessageW(hWnd, c.nMessage, 0, MAKELPARAM(5, 6));
    ASSERT_EQ(module.enregistrements.size(), c.bEntendu ? 1u : 0u) << std::hex << c.nMessage;
    if (!c.bEntendu) continue;
    const ox::ActivityRecord& r = module.enregistrements.front();
    EXPECT_EQ(r.hFenetre, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(hWnd)));
    EXPECT_EQ(r.nMessage, c.nMessage);
    EXPECT_EQ(r.lParam, static_cast<uint32_t>(MAKELPARAM(5, 6)));
    EXPECT_EQ(r.nReserve1 | r.nReserve2, 0u);
  }
  // With the link switched off the module hears nothing.
  fenetre->Liens().bActiveQRV = 0;
  module.enregistrements.clear();
  SendMessageW(hWnd, WM_MOUSEMOVE, 0, 0);
  EXPECT_TRUE(module.enregistrements.empty());
  fenetre->Liens().pclFenetreQRV = nullptr;
}

// ---- Small answers

TEST_F(WindowMessagesTest, OnlyNotificationZeroPassesBeforeTheControlsInitialisation) {
  EXPECT_TRUE(fenetre->bAccepteNotification(nullptr, 0));
  EXPECT_FALSE(fenetre->bAccepteNotification(nullptr, 18));
  fenetre->Ouverture().bChampsInitialises = 1;
  EXPECT_TRUE(fenetre->bAccepteNotification(nullptr, 18));
}

TEST_F(WindowMessagesTest, TheWindowsDpiAsAControl) {
  fenetre->Taille().nDpiX = 144;
  EXPECT_EQ(fenetre->nGetDpi(0), 144);
  fenetre->Taille().bSuitDpiMoniteur = 0;
  EXPECT_EQ(fenetre->nGetDpi(0), 96);
  // A capture at high resolution draws at 192 dpi.
  fenetre->Ouverture().bCaptureEnCours = 1;
  fenetre->Ouverture().nValeurChargement = 4;
  EXPECT_EQ(fenetre->nGetDpi(0), 192);
  EXPECT_EQ(fenetre->pclGetContexteDonnees(), nullptr);
}

TEST_F(WindowMessagesTest, PicturesWithTransparencyByExtensionOrSignature) {
  EXPECT_TRUE(fenetre->bImageAvecTransparence(L"C:\\images\\logo.PNG"));
  EXPECT_TRUE(fenetre->bImageAvecTransparence(L"icone.ico"));
  EXPECT_FALSE(fenetre->bImageAvecTransparence(L"photo.jpg"));
  const unsigned char png[] = {0x89, 'P', 'N', 'G'};
  EXPECT_TRUE(fenetre->bDonneesAvecTransparence(png, 4));
  EXPECT_FALSE(fenetre->bDonneesAvecTransparence(png, 3));
}

TEST_F(WindowMessagesTest, TheWindowBecomesTheApplicationsCurrentWindowOnce) {
  CreeFenetreNative();
  EXPECT_TRUE(fenetre->bDevientFenetreCourante());
  EXPECT_EQ(gpclContexteApplication->pclGetFenetreEnCours(), fenetre);
  // The current window holds a reference to it.
  EXPECT_EQ(fenetre->nGetReferences(), 2);
  EXPECT_TRUE(fenetre->bDevientFenetreCourante());
  EXPECT_EQ(fenetre->nGetReferences(), 2);
  DestroyWindow(fenetre->hGetHwnd());
  EXPECT_EQ(gpclContexteApplication->pclGetFenetreEnCours(), nullptr);
  EXPECT_EQ(fenetre->nGetReferences(), 1);
}

TEST_F(WindowMessagesTest, ADialogLikeFrameShowsNoIconOfTheApplication) {
  ox::WindowFrame& cadre = fenetre->Cadre();
  cadre.bRedimensionnable = 0;
  cadre.bBoutonIconiser = 0;
  cadre.bBoutonAgrandir = 0;
  CreeFenetreNative(WS_CAPTION | WS_SYSMENU);
  const LONG nStyle = GetWindowLongW(fenetre->hGetHwnd(), GWL_STYLE);
  ASSERT_EQ(nStyle & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0) << std::hex << nStyle;
  EXPECT_EQ(SendMessageW(fenetre->hGetHwnd(), WM_GETICON, ICON_BIG, 0), 0);
}

TEST_F(WindowMessagesTest, AnOrdinaryFrameShowsTheApplicationsIcons) {
  CreeFenetreNative();
  EXPECT_NE(SendMessageW(fenetre->hGetHwnd(), WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(fenetre->TitreIcones().hGrandeIcone, nullptr);
}

TEST_F(WindowMessagesTest, ABorderlessWindowUnderAModalOneLosesTheCaptionItWasLent) {
  fenetre->Cadre().nCadre = static_cast<int32_t>(ox::WindowFrameKind::kBorderless);
  CreeFenetreNative(WS_POPUP);
  const HWND hWnd = fenetre->hGetHwnd();
  const auto Deplace = [&](int x) {
    SetWindowLongW(hWnd, GWL_STYLE, GetWindowLongW(hWnd, GWL_STYLE) | WS_CAPTION);
    fenetre->EtatMessages().bTitreAjoute = 1;
    SetWindowPos(hWnd, nullptr, x, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return (GetWindowLongW(hWnd, GWL_STYLE) & WS_CAPTION) != 0;
  };
  // Without a modal window above it the caption stays.
  EXPECT_TRUE(Deplace(30));
  EXPECT_EQ(fenetre->EtatMessages().bTitreAjoute, 1);
  fenetre->FocusFenetre().nNbFenetresPrincipalesDescendantes = 1;
  EXPECT_FALSE(Deplace(40));
  EXPECT_EQ(fenetre->EtatMessages().bTitreAjoute, 0);
  // A disabled window, or one in the middle of a system command, keeps it.
  EnableWindow(hWnd, FALSE);
  EXPECT_TRUE(Deplace(50));
  EnableWindow(hWnd, TRUE);
  fenetre->EtatMessages().bCommandeSystemeEnCours = 1;
  EXPECT_TRUE(Deplace(60));
  fenetre->EtatMessages().bCommandeSystemeEnCours = 0;
  fenetre->FocusFenetre().nNbFenetresPrincipalesDescendantes = 0;
}

TEST_F(WindowMessagesTest, TheModifiedMarkerOfAnMdiChildIsAddedOnceAndRemovedWhole) {
  fenetre->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiChild);
  fenetre->SetTitre(L"Order");
  fenetre->SetModifie(true);
  fenetre->SetModifie(true);
  EXPECT_STREQ(fenetre->TitreIcones().sTitre.pszOuVide(), L"Order *");
  fenetre->SetModifie(false);
  EXPECT_STREQ(fenetre->TitreIcones().sTitre.pszOuVide(), L"Order");
}

// A control that the user changed marks its window, whose MDI title shows it; clearing the control's state leaves the
// window's marker to the window.
TEST_F(WindowMessagesTest, AControlMarkedModifiedMarksItsWindowAndAnMdiChildsTitle) {
  fenetre->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiChild);
  fenetre->SetTitre(L"Order");
  ChampSimple* a = Ajoute(new ChampSimple(L"A"));
  ASSERT_EQ(a->pclGetChampFenetreMere(), fenetre);
  a->SetModifie(true);
  EXPECT_TRUE(a->bEstModifie());
  EXPECT_TRUE(fenetre->bEstModifie());
  EXPECT_STREQ(fenetre->TitreIcones().sTitre.pszOuVide(), L"Order *");
  a->SetModifie(true);
  EXPECT_STREQ(fenetre->TitreIcones().sTitre.pszOuVide(), L"Order *");
  a->SetModifie(false);
  EXPECT_FALSE(a->bEstModifie());
  EXPECT_STREQ(fenetre->TitreIcones().sTitre.pszOuVide(), L"Order *");
  fenetre->SetModifie(false);
  EXPECT_FALSE(fenetre->bEstModifie());
  EXPECT_STREQ(fenetre->TitreIcones().sTitre.pszOuVide(), L"Order");
}

TEST_F(WindowMessagesTest, TheShownTitleOfATaggedTitleIsItsPlainTextWithoutThemes) {
  CChaine sTitre;
  fenetre->SetTitre(L"Plain");
  fenetre->GetTitreAffiche(sTitre, 0);
  EXPECT_STREQ(sTitre.pszOuVide(), L"Plain");
  fenetre->TitreIcones().sTitreSecondaire.Affecte(L"Second");
  fenetre->TitreIcones().sTitre.Affecte(
      L"\x1B"
      L"B(Bold)");
  fenetre->GetTitreAffiche(sTitre, 1);
  EXPECT_STREQ(sTitre.pszOuVide(), L"Second");
  // A window that forbids the plain text shows none; one that forces tagged titles shows a plain title as tagged.
  fenetre->TitreIcones().bSansTexteTitre = 1;
  fenetre->GetTitreAffiche(sTitre, 1);
  EXPECT_STREQ(sTitre.pszOuVide(), L"");
  fenetre->TitreIcones().bSansTexteTitre = 0;
  fenetre->TitreIcones().sTitre.Affecte(L"Plain");
  fenetre->TitreIcones().bTitreBaliseForce = 1;
  fenetre->GetTitreAffiche(sTitre, 1);
  EXPECT_STREQ(sTitre.pszOuVide(), L"Second");
}

// The taskbar thumbnail's buttons: told which was clicked; one whose code closes the window ends the command.
class BoutonsMiniature : public ox::ThumbnailButtons {
 public:
  void Clique(WORD nIdentifiant) override {
    clics.push_back(nIdentifiant);
    if (pclFerme) DestroyWindow(pclFerme->hGetHwnd());
  }
  std::vector<WORD> clics;
  CFenetre* pclFerme = nullptr;
};

TEST_F(WindowMessagesTest, AThumbnailButtonClickGoesToItsHandlerAndStopsWhenTheWindowClosed) {
  CreeFenetreNative();
  const HWND hWnd = fenetre->hGetHwnd();
  BoutonsMiniature boutons;
  fenetre->EtatMessages().pclBoutonsMiniature = &boutons;
  // Another notification is not the handler's.
  SendMessageW(hWnd, WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), 0);
  EXPECT_TRUE(boutons.clics.empty());
  SendMessageW(hWnd, WM_COMMAND, MAKEWPARAM(7, ox::kThumbnailButtonClicked), 0);
  EXPECT_EQ(boutons.clics, std::vector<WORD>{7});
  boutons.pclFerme = fenetre;
  EXPECT_EQ(SendMessageW(hWnd, WM_COMMAND, MAKEWPARAM(9, ox::kThumbnailButtonClicked), 0), 0);
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_EQ(boutons.clics.back(), 9);
}

TEST_F(WindowMessagesTest, CreationMarksTheFrameHandlerAndAXamlControlTakesTheOpeningAnimationAway) {
  Ajoute(new ChampSimple(L"XAML_Vue", L"", ox::ControlType::Xaml));
  fenetre->Effets().nEffetOuverture = 3;
  CreeFenetreNative();
  ASSERT_NE(CCadreFenetre::pclDe(*fenetre), nullptr);
  EXPECT_TRUE(CCadreFenetre::pclDe(*fenetre)->bCree());
  EXPECT_EQ(fenetre->Effets().nEffetOuverture, 0);
}

TEST_F(WindowMessagesTest, AFloatingToolWindowStaysWhereItsCodeKeepsIt) {
  CreeFenetreNative();
  const HWND hWnd = fenetre->hGetHwnd();
  fenetre->Effets().nOptionsFenetreOutil = 1;
  fenetre->Effets().rcFenetreOutil = RECT{70, 80, 370, 280};
  SetWindowPos(hWnd, nullptr, 200, 200, 100, 100, SWP_NOZORDER | SWP_NOACTIVATE);
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  EXPECT_EQ(rc.left, 70);
  EXPECT_EQ(rc.top, 80);
  EXPECT_EQ(rc.right - rc.left, 300);
  fenetre->Effets().nOptionsFenetreOutil = 0;
}

TEST_F(WindowMessagesTest, AWindowIsShownOnlyWithANativeWindowOnScreen) {
  EXPECT_FALSE(fenetre->bEstAffichee());
  CreeFenetreNative();
  EXPECT_TRUE(fenetre->bEstAffichee());
}

}  // namespace
