// A window and a control for the tests of message handling: the window answers the services that controls ask
// of their window and records what they asked; the control has a controller that tracks hovering and records the
// messages that reach each stage of its handling.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/base/standard_controller.h"
#include "controls/base/window_event_host.h"
#include "controls/base/window_help.h"
#include "controls/base/window_input.h"
#include "controls/base/window_menu_host.h"
#include "controls/base/window_options.h"
#include "controls/base/window_paint_host.h"
#include "support/message_sequence.h"
#include "windows/menu/menu.h"

// Makes a real top-level window and a real child control, and keeps what each of them was asked or
// sent in public fields that a test can compare. A test calls Cree on the window first and then on
// the control, which takes that window both as its owner and as its Win32 parent. The answers the
// window gives are fields as well, so a test sets them before it sends a message. The POINT
// comparison stands in the global namespace, where argument-dependent lookup finds it for the
// Windows type even from inside a std algorithm or a gtest macro.
inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

namespace ox::test {

// A top-level window object of the library's class, with the window services.
class FenetreTest : public CChamp,
                    public ox::WindowInput,
                    public ox::WindowMenuHost,
                    public ox::WindowHelp,
                    public ox::WindowEventHost,
                    public ox::WindowPaintHost,
                    public ox::WindowOptions {
 public:
  // Member initializers run before this body, so the menu already exists and needs only its name,
  // the one the popup lookups below compare against, and its single option.
  FenetreTest() {
    SetNom(L"FEN_Test");
    menuTrois->SetNom(L"MENU_Trois");
    menuTrois->pclAjouteOption(L"Trois", 3001, false, ox::kPositionFin);
  }
  // The menu is counted, so it is released rather than deleted. A test that keeps it longer than
  // the window needs a reference of its own.
  ~FenetreTest() override { menuTrois->nLibereReference(); }
  int32_t nGetType() const override { return static_cast<int32_t>(ox::ControlType::Window); }
  int32_t nGetIdTexteType() const override { return 737; }
  // One object plays all six window roles: each of these getters returns the same object as a
  // different base, so a control that asks for a service lands in the overrides further down.
  ox::WindowInput* pclGetSaisieFenetre() override { return this; }
  ox::WindowMenuHost* pclGetMenusFenetre() override { return this; }
  ox::WindowHelp* pclGetAideFenetre() override { return this; }
  ox::WindowEventHost* pclGetEvenementsFenetre() override { return this; }
  ox::WindowPaintHost* pclGetHotePeinture() override { return this; }
  ox::WindowOptions* pclGetOptionsFenetre() override { return this; }
  // The window's runtime interface is its controls' execution context.
  void* pclGetContexteExecution() override { return runtime; }
  // Borrowed: the destructor leaves it alone, so the test that sets it must keep it alive while
  // controls may ask for it. Null means there is no execution context.
  IMachineVirtuelle* runtime = nullptr;
  // The window's notification filter.
  bool bAccepteNotification(CChamp*, int32_t nCode) override { return nCode != notificationRefusee; }
  // One refused code at a time: with 5 here, notification 5 is refused and 6 is accepted.
  int32_t notificationRefusee = -1;

  // Width and height become the right and bottom edges that the RECT carries: the defaults give
  // {100, 100, 400, 300}. Success is read from the handle, because bCreeEx answers an error code.
  bool Cree(int x = 100, int y = 100, int largeur = 300, int hauteur = 200) {
    bCreeEx(L"Test", WS_OVERLAPPED | WS_VISIBLE | WS_CLIPCHILDREN, nullptr, nullptr, GetModuleHandleW(nullptr),
            RECT{x, y, x + largeur, y + hauteur});
    return hGetHwnd() != nullptr;
  }

  // The window roles
  bool bTraiteTouche(WPARAM nTouche, LPARAM, int32_t) override {
    // The key is recorded whether or not it is consumed, so a test can tell a key that was refused
    // from one that never came.
    touches.push_back(nTouche);
    return nTouche == toucheConsommee;
  }
  bool bTraiteToucheSysteme(WPARAM, LPARAM) override { return false; }
  // Shortcut checks leave no trace in touches, which therefore counts calls to bTraiteTouche
  // alone.
  bool bTraiteRaccourci(WPARAM nTouche, LPARAM) override { return nTouche == toucheConsommee; }
  void SetChampMenuContextuel(CChamp* pclChamp) override { champMenu = pclChamp; }
  // Taking the control also clears it: a second call answers null until another one is set.
  CChamp* pclPrendChampMenuContextuel() override { return std::exchange(champMenu, nullptr); }
  ox::MenuCommandOutcome ExecuteCommandeMenu(UINT nCommande) override {
    // The command is recorded before the action runs and the answer is read after it, so an action
    // can inspect commandes and can still change resultatCommande.
    commandes.push_back(nCommande);
    if (actionCommande) actionCommande(nCommande);
    return resultatCommande;
  }
  void AjouteNote(CChamp& champ) override { notes.push_back(&champ); }
  bool bAfficheAideMenu(UINT, UINT, HMENU) override { return false; }
  void EffaceAideMenu() override {}
  // The typed character is reduced to its shortcut code before the comparison, so raccourciMenu
  // must hold such a code and not the character itself.
  int32_t nChercheCaractereMenu(HMENU, wchar_t cCaractere) override {
    return ox::nCodeRaccourciMenu(cCaractere) == raccourciMenu ? indiceMenu : -1;
  }
  bool bInfoBulleRepond(const NMHDR&, LRESULT&) override { return false; }
  bool bZoomMolette(ox::WheelEvent&) override { return false; }
  bool bEnCapture() override { return false; }
  bool bEnFermeture() override { return false; }
  bool bACodeEvenement(int32_t) override { return false; }
  const wchar_t* pszGetFichierAide() override { return L""; }
  int32_t nGetGenreFenetre() override { return 0; }
  const wchar_t* pszGetTitre() override { return L"Test"; }
  bool bAppelleHtmlHelp(HWND, const wchar_t*, UINT, DWORD_PTR) override { return false; }
  const wchar_t* pszGetChampClicDroitDefaut() override { return L""; }
  bool bRefuseMessagesChamps() override { return false; }
  // Only identifier 3 has a popup menu, and the name given for it is the one the next two lookups
  // recognise.
  const wchar_t* pszNomMenuPopup(int32_t nIdentifiant) override { return nIdentifiant == 3 ? L"MENU_Trois" : nullptr; }
  bool bAMenuPopup(const CChamp&, const wchar_t* pszNom) override { return wcscmp(pszNom, L"MENU_Trois") == 0; }
  // This lookup ignores case and lends the menu without adding a reference.
  CMenu* pclChercheMenuPopup(const CChamp&, const wchar_t* pszNom) override {
    return _wcsicmp(pszNom, L"MENU_Trois") == 0 ? menuTrois : nullptr;
  }
  void AfficheMenuChamp(CChamp&, CMenu& menu, POINT point) override {
    // Nothing goes on screen, so the call returns at once. The name is copied into a string of its
    // own and outlasts the menu; for the position, only the last one is kept.
    menusAffiches.push_back(menu.pszGetNom());
    pointMenu = point;
  }
  ox::CurrentEventRecord& EvenementCourant() override { return evenement; }
  ox::TableClickRecord& ClicTable() override { return clicTable; }
  bool bExecuteEvenementMessage(UINT, CChamp&, int32_t, bool&) override { return false; }
  OXPFN_ObservateurEvenement pfnGetObservateurEvenement(int32_t&) override { return nullptr; }
  // The made-up procedure number carries the mode: for the chosen event, mode 2 gives 0x1002.
  // Other events give 0.
  OXMOT nGetProcedureEvenement(const CChamp&, int32_t nEvenement, int32_t nMode) override {
    return nEvenement == evenementAvecProcedure ? static_cast<OXMOT>(0x1000 + nMode) : 0;
  }

  // Zero is no virtual-key code, so by default no real key is consumed.
  WPARAM toucheConsommee = 0;
  std::vector<WPARAM> touches;
  CChamp* champMenu = nullptr;
  std::vector<UINT> commandes;
  std::function<void(UINT)> actionCommande;
  ox::MenuCommandOutcome resultatCommande = ox::MenuCommandOutcome::kNoOption;
  std::vector<CChamp*> notes;
  // The window's one popup menu, of one option.
  CMenu* menuTrois = new CMenu(nullptr, L"", 1, nullptr);
  std::vector<std::wstring> menusAffiches;
  POINT pointMenu{};
  uint32_t raccourciMenu = 0;
  int32_t indiceMenu = -1;
  ox::CurrentEventRecord evenement;
  ox::TableClickRecord clicTable;
  int32_t evenementAvecProcedure = -1;
};

// The controller of the test control: hovering, and what each event operation saw.
class ControleurTest : public CControleurStandard {
 public:
  using CControleurStandard::CControleurStandard;
  ox::Handled OnSourisDeplacee(ox::MouseEvent&) override { return SurvolDebut(); }
  // The copy keeps the event as it stood on arrival, and the test chooses through reponseTouche
  // whether handling ends here.
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override {
    touches.push_back(evenement);
    return reponseTouche;
  }
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override {
    clics.push_back(evenement);
    // The click is already in clics when the callback runs, and the answer is No whatever the
    // callback does.
    if (surClic) surClic();
    return ox::Handled::No;
  }
  ox::Handled OnBoutonDroitEnfonce(ox::MouseEvent& evenement) override {
    // Copied before the standard controller receives the event by reference and may change it.
    clicsDroits.push_back(evenement);
    return CControleurStandard::OnBoutonDroitEnfonce(evenement);
  }

  std::vector<ox::KeyEvent> touches;
  std::vector<ox::MouseEvent> clics;
  std::vector<ox::MouseEvent> clicsDroits;
  std::function<void()> surClic;
  ox::Handled reponseTouche = ox::Handled::No;
};

// A child control of the library's class with the test controller.
class ControleMessages : public CChamp {
 public:
  static constexpr int32_t kType = static_cast<int32_t>(ox::ControlType::Button);

  explicit ControleMessages(const wchar_t* pszNom = L"BTN_Test") { SetNom(pszNom); }
  int32_t nGetType() const override { return kType; }
  int32_t nGetIdTexteType() const override { return 738; }
  CControleur* pclCreeControleur(int32_t nGenre) override {
    return nGenre == ox::kCompanionKindOwn ? new ControleurTest(this) : nullptr;
  }
  // The cast is unchecked. It holds because pclCreeControleur makes no other class, and it needs
  // the controller to have been made.
  ControleurTest& Controleur() { return *static_cast<ControleurTest*>(pclGetControleur()); }

  // The window must exist first, since Windows refuses a WS_CHILD window without a parent. Owner
  // and view are set before bCreeEx because messages already arrive while that call runs, and
  // their handlers must find both.
  bool Cree(FenetreTest& fenetre, int x = 20, int y = 20, int largeur = 120, int hauteur = 40, bool bVisible = true) {
    SetFenetreMere(&fenetre);
    CreeVue();
    bCreeEx(L"", WS_CHILD | (bVisible ? WS_VISIBLE : 0), fenetre.hGetHwnd(), nullptr, GetModuleHandleW(nullptr),
            RECT{x, y, x + largeur, y + hauteur});
    return hGetHwnd() != nullptr;
  }
  // In screen coordinates: edges 120, 140, 240 and 180 give {180, 160}. A message that carries
  // client coordinates needs them converted first.
  POINT Centre() const {
    RECT rect{};
    GetWindowRect(hGetHwnd(), &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }

  // Records the messages that reach the filter stage, and the threads that write properties.
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override {
    // Recorded before the base class acts, so a message that it handles itself is kept too.
    messages.Record(hGetHwnd(), nMessage, wParam, lParam);
    return CChamp::TraiteMessage(nMessage, wParam, lParam, lResultat);
  }
  // State is held here instead of in the base class, along with the thread that wrote it, so a
  // test can see on which thread a write really ran.
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
    if (nPropriete == Property::State) {
      threadEcriture = GetCurrentThreadId();
      etat = nValeurEntier(valeur);
      return;
    }
    CChamp::SetProprieteParId(nPropriete, valeur);
  }
  void GetProprieteParId(Property nPropriete, CValeur& resultat) override {
    if (nPropriete == Property::State) {
      threadLecture = GetCurrentThreadId();
      resultat.SetEntier(etat);
      return;
    }
    CChamp::GetProprieteParId(nPropriete, resultat);
  }
  bool bTraiteCommandeMenu(UINT nCommande) override { return nCommande == commandePropre; }
  void DoubleClic(int32_t x, int32_t y) override { doubleClics.push_back(POINT{x, y}); }

  ox::test::MessageRecorder messages;
  std::vector<POINT> doubleClics;
  // Atomic because the writing thread and the one that checks may differ. Zero is no valid thread
  // identifier, so it means that no write has come yet.
  std::atomic<DWORD> threadEcriture{0};
  std::atomic<DWORD> threadLecture{0};
  int32_t etat = 0;
  UINT commandePropre = 0;
};

}  // namespace ox::test
