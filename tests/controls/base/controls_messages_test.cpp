// How a control's window messages are handled: the filter of intercepted messages, the controller's table, the
// common map; the calls made from other threads; hovering; raising a control's event; cursors.
#include <gtest/gtest.h>

#include <string.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <ox220obj/procedure_call.h>

#include "../../bridge/context/context_fakes.h"
#include "bridge/context/application_context.h"
#include "bridge/exports/module/property_table.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_help.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_interceptions.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_transparency.h"
#include "controls/base/event_raising.h"
#include "controls/base/interface_thread.h"
#include "controls/base/keep_alive.h"
#include "controls/base/mouse_cursor.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "core/system/sent_requests.h"
#include "messages_test_support.h"
#include "support/input.h"
#include "support/message_sequence.h"
#include "support/pump.h"

using ox::test::ControleMessages;
using ox::test::FenetreTest;
using ox::test::kPosted;
using ox::test::kSent;

namespace {

using ox::kMessageControlQuery;
using ox::kMessageDeferredRefresh;
using ox::kMessageReflectCommand;
using ox::kMessageUniqueIdentifier;

// A plain native window that answers every message with a mark, and records the last one.
LRESULT CALLBACK ProcTemoin(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (nMessage >= WM_CTLCOLORMSGBOX && nMessage <= WM_CTLCOLORSTATIC) return 0x5151;
  if (nMessage == kMessageReflectCommand) return 0x6CD0 + LOWORD(wParam);
  return DefWindowProcW(hWnd, nMessage, wParam, lParam);
}

HWND CreeTemoin(HWND hParent) {
  static const ATOM classe = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = ProcTemoin;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"TemoinMessages";
    return RegisterClassW(&wc);
  }();
  (void)classe;
  return CreateWindowExW(0, L"TemoinMessages", L"", WS_CHILD, 0, 0, 10, 10, hParent, nullptr, GetModuleHandleW(nullptr),
                         nullptr);
}

class MessagesTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    // The system makes its shared cursors on their first load: not a leak of any test.
    for (LPCWSTR curseur : {IDC_ARROW, IDC_CROSS, IDC_HAND, IDC_WAIT}) LoadCursorW(nullptr, curseur);
    LoadCursorW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ox::kCursorResourceHand));
  }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }

  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    fenetre = new FenetreTest;
    ASSERT_TRUE(fenetre->Cree());
    champ = new ControleMessages;
    ASSERT_TRUE(champ->Cree(*fenetre));
    ASSERT_NE(champ->pclGetControleur(), nullptr);
  }
  void TearDown() override {
    if (champ) {
      champ->Detruit();
      champ->nLibereReference();
    }
    fenetre->Detruit();
    fenetre->nLibereReference();
    ox::test::PumpPending();
    gpclContexteApplication->nLibereReference();
  }

  LRESULT Envoie(UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(champ->hGetHwnd(), nMessage, wParam, lParam);
  }

  FenetreTest* fenetre = nullptr;
  ControleMessages* champ = nullptr;
};

// ---- Dispatch

LRESULT CALLBACK ProcEtrangere(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hWnd, nMessage, wParam, lParam);
}

TEST_F(MessagesTest, CommonAnswersOfTheControllerAndTheMap) {
  EXPECT_EQ(Envoie(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS);
  EXPECT_EQ(Envoie(WM_ERASEBKGND), 1);  // painting fills the background
  EXPECT_EQ(CChamp::pclGetChampParHwnd(champ->hGetHwnd()), champ);
  EXPECT_EQ(Envoie(kMessageControlQuery), reinterpret_cast<LRESULT>(champ));
  // A message that the base controller swallows, and one that reaches the default procedure.
  EXPECT_EQ(Envoie(WM_SYSCOMMAND, SC_CLOSE), 0);
  EXPECT_TRUE(IsWindow(champ->hGetHwnd()));

  const uint64_t identifiant = champ->nGetIdentifiant();
  EXPECT_EQ(static_cast<uint32_t>(Envoie(kMessageUniqueIdentifier, 0)), static_cast<uint32_t>(identifiant));
  EXPECT_EQ(static_cast<uint32_t>(Envoie(kMessageUniqueIdentifier, 1)), static_cast<uint32_t>(identifiant >> 32));
  EXPECT_EQ(Envoie(kMessageUniqueIdentifier, 2), 0);
  // A window of another kind is no control.
  EXPECT_EQ(CChamp::pclGetChampParHwnd(GetDesktopWindow()), nullptr);
  // The control's window runs the library's procedure until someone else subclasses it.
  EXPECT_TRUE(champ->bProcedureFenetreInterne());
  const LONG_PTR propre =
      SetWindowLongPtrW(champ->hGetHwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ProcEtrangere));
  EXPECT_FALSE(champ->bProcedureFenetreInterne());
  SetWindowLongPtrW(champ->hGetHwnd(), GWLP_WNDPROC, propre);
  EXPECT_TRUE(champ->bProcedureFenetreInterne());

  // The filter query of a window procedure: painting is swallowed while the control or its window is suspended.
  const auto filtre = [&](MSG& message) {
    return ox::nEnvoieRequete(champ->hGetHwnd(), ox::kMessageFilterQuery, 0, reinterpret_cast<LPARAM>(&message),
                              &message);
  };
  MSG peinture{champ->hGetHwnd(), WM_PAINT, 0, 0, 0, {0, 0}};
  EXPECT_EQ(filtre(peinture), 0);
  fenetre->SetSuspendu(true);
  EXPECT_EQ(filtre(peinture), ox::kFilterSwallow);
  // A record that no procedure of the library registered is never read.
  EXPECT_EQ(Envoie(ox::kMessageFilterQuery, 0, reinterpret_cast<LPARAM>(&peinture)), 0);
  fenetre->SetSuspendu(false);
  MSG touche{champ->hGetHwnd(), WM_KEYDOWN, 0, 0, 0, {0, 0}};
  champ->SetSuspendu(true);
  EXPECT_EQ(filtre(touche), 0);
  champ->SetSuspendu(false);
}

TEST_F(MessagesTest, TheCommonInputMessagesAreTheUsersOwn) {
  // Mouse, wheel, keyboard, focus, scrolling, context menu, move, size and dropped files; not painting, and not
  // the horizontal wheel.
  for (UINT message : {WM_MOUSEMOVE, WM_RBUTTONDBLCLK, WM_MOUSEWHEEL, WM_KEYDOWN, WM_SYSCHAR, WM_SETFOCUS, WM_KILLFOCUS,
                       WM_VSCROLL, WM_HSCROLL, WM_CONTEXTMENU, WM_MOVE, WM_SIZE, WM_DROPFILES})
    EXPECT_TRUE(champ->bEstMessageSaisie(message)) << message;
  for (UINT message : {UINT(WM_PAINT), UINT(WM_MOUSEHWHEEL), UINT(WM_MBUTTONDOWN), UINT(WM_TIMER), UINT(0)})
    EXPECT_FALSE(champ->bEstMessageSaisie(message)) << message;
}

// A press handed to a control reaches its window as a press of that button, with its keys and its point.
TEST_F(MessagesTest, APressHandedToAControlIsOneOnItsWindow) {
  champ->TransmetClicGauche(MK_LBUTTON | MK_SHIFT, MAKELPARAM(7, 9));
  champ->TransmetClicDroit(MK_RBUTTON, MAKELPARAM(3, 4));
  const auto& clics = champ->Controleur().clics;
  const auto& droits = champ->Controleur().clicsDroits;
  ASSERT_EQ(clics.size(), 1u);
  EXPECT_EQ(clics[0].nMessage, UINT(WM_LBUTTONDOWN));
  EXPECT_EQ(clics[0].wParam, WPARAM(MK_LBUTTON | MK_SHIFT));
  EXPECT_EQ(clics[0].x, 7);
  EXPECT_EQ(clics[0].y, 9);
  ASSERT_EQ(droits.size(), 1u);
  EXPECT_EQ(droits[0].nMessage, UINT(WM_RBUTTONDOWN));
  EXPECT_EQ(droits[0].x, 3);
  EXPECT_EQ(droits[0].y, 4);
}

// A control that hosts others: its hook takes the mouse presses of the controls it hosts.
class HoteMessages : public ControleMessages {
 public:
  using ControleMessages::ControleMessages;
  ox::Handled TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                           LRESULT& lResultat) override {
    vus.Record(hControle, nMessage, wParam, lParam);
    if (nMessage != WM_LBUTTONDOWN) return ox::Handled::No;
    if (surPression) surPression(hControle);
    lResultat = 0;
    return ox::Handled::Yes;
  }
  ox::test::MessageRecorder vus;
  std::function<void(HWND)> surPression;
};

TEST_F(MessagesTest, AnOwnerControlSeesTheMessagesOfTheControlsItHostsFirst) {
  HoteMessages hote(L"HOTE");
  ASSERT_TRUE(hote.Cree(*fenetre, 160, 20, 100, 40));
  champ->Hierarchie().pclProprietaire = &hote;
  const LPARAM point = MAKELPARAM(5, 5);
  Envoie(WM_LBUTTONDOWN, MK_LBUTTON, point);
  EXPECT_TRUE(champ->Controleur().clics.empty()) << "the owner took the press";
  gpclContexteApplication->SetTickDerniereSaisie(0);
  Envoie(WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(champ->Controleur().touches.size(), 1u) << "what the owner leaves goes on";
  EXPECT_NE(gpclContexteApplication->nGetTickDerniereSaisie(), 0u) << "an input message marks the time";
  EXPECT_TRUE(hote.vus.Matches({{WM_LBUTTONDOWN, 0, 0, 0, champ->hGetHwnd()}, {WM_KEYDOWN}}));

  // The owner's code may destroy the hosted control's window: the message ends there.
  bool clique = false;
  champ->Controleur().surClic = [&] { clique = true; };
  hote.surPression = [](HWND hControle) { DestroyWindow(hControle); };
  const HWND hChamp = champ->hGetHwnd();
  SendMessageW(hChamp, WM_LBUTTONDOWN, MK_LBUTTON, point);
  EXPECT_FALSE(IsWindow(hChamp));
  EXPECT_FALSE(clique);
  champ->Hierarchie().pclProprietaire = nullptr;
  hote.Detruit();
}

TEST_F(MessagesTest, ColourMessagesGoToTheChildAndNeverBackToTheControl) {
  const HWND hTemoin = CreeTemoin(champ->hGetHwnd());
  ASSERT_NE(hTemoin, nullptr);
  const ox::WindowDc dc(champ->hGetHwnd());
  const HDC hdc = dc.get();
  for (const UINT nMessage : {WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN, WM_CTLCOLORSTATIC}) {
    SCOPED_TRACE(nMessage);
    EXPECT_EQ(Envoie(nMessage, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hTemoin)), 0x5151);
    // Its own window: answered 0 at once, WM_CTLCOLORBTN included, instead of sending itself the message again.
    champ->messages.Clear();
    EXPECT_EQ(Envoie(nMessage, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(champ->hGetHwnd())), 0);
    EXPECT_TRUE(champ->messages.Matches({{nMessage}}));
  }
  DestroyWindow(hTemoin);
}

TEST_F(MessagesTest, KeysGoToTheWindowFirstThenToTheController) {
  fenetre->toucheConsommee = VK_F5;
  EXPECT_EQ(Envoie(WM_KEYDOWN, VK_F5, 1), 0);
  EXPECT_TRUE(champ->Controleur().touches.empty());

  Envoie(WM_KEYDOWN, 'A', 3 | (1 << 29));
  ASSERT_EQ(champ->Controleur().touches.size(), 1u);
  const ox::KeyEvent& touche = champ->Controleur().touches[0];
  EXPECT_EQ(touche.nCodeTouche, uint32_t('A'));
  EXPECT_EQ(touche.nRepetitions, 3);
  EXPECT_EQ(touche.nTouche, ox::kModifierAlt);  // bit 29: Alt
  EXPECT_EQ(touche.nModificateurs, 0u);         // one modifier alone

  // A controller that stops the key keeps it from the default procedure; one whose event code closes the
  // control's window ends there too.
  champ->Controleur().reponseTouche = ox::Handled::Yes;
  EXPECT_EQ(Envoie(WM_KEYDOWN, 'B', 1), 0);
}

TEST_F(MessagesTest, HitTestsSeeThroughControlsOnlyWhileTheirWindowPutsItsClipStyleBack) {
  RECT rect{};
  GetWindowRect(champ->hGetHwnd(), &rect);
  const LPARAM point = MAKELPARAM(rect.left + 2, rect.top + 2);
  EXPECT_EQ(Envoie(WM_NCHITTEST, 0, point), HTCLIENT);
  {
    const ox::ScopedInterfaceThread marque;
    EXPECT_EQ(Envoie(WM_NCHITTEST, 0, point), HTTRANSPARENT);
  }
  EXPECT_EQ(Envoie(WM_NCHITTEST, 0, point), HTCLIENT);
  // Another thread at that time is not the one the window recorded.
  const ox::ScopedInterfaceThread marque;
  LRESULT depuisAutre = 0;
  std::thread([&] { depuisAutre = ox::bEstThreadInterface() ? 1 : 0; }).join();
  EXPECT_EQ(depuisAutre, 0);
}

TEST_F(MessagesTest, ADoubleClickOutsideTheClientAreaUnderCaptureIsANonClientOne) {
  SetCapture(champ->hGetHwnd());
  Envoie(WM_LBUTTONDBLCLK, 0, MAKELPARAM(-10, -10));
  EXPECT_TRUE(champ->doubleClics.empty());  // went to the default procedure as WM_NCLBUTTONDBLCLK
  ReleaseCapture();
  Envoie(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 6));
  EXPECT_EQ(champ->doubleClics, (std::vector<POINT>{{5, 6}}));
}

// A control with two scroll bars of its own, each a child control.
class ControleDefilant : public ControleMessages {
 public:
  CChamp* pclGetBarreDefilement(int32_t nGenre) override {
    return nGenre == ox::kScrollBarVertical ? verticale : nGenre == ox::kScrollBarHorizontal ? horizontale : nullptr;
  }
  ControleMessages* verticale = nullptr;
  ControleMessages* horizontale = nullptr;
};

// A control that hosts sub-controls hands them the presses it received: they reach the sub-control's controller
// at the point given.
TEST_F(MessagesTest, RelayedPressesReachTheControllerAtTheirPoint) {
  ox::test::ControleurTest& controleur = champ->Controleur();
  champ->RelaieBoutonGaucheEnfonce(5, 6);
  champ->RelaieBoutonDroitEnfonce(-3, 7);
  champ->RelaieDoubleClic(8, 9);
  ASSERT_EQ(controleur.clics.size(), 1u);
  EXPECT_EQ(controleur.clics[0].x, 5);
  EXPECT_EQ(controleur.clics[0].y, 6);
  ASSERT_EQ(controleur.clicsDroits.size(), 1u);
  EXPECT_EQ(controleur.clicsDroits[0].x, -3) << "a point left of the control keeps its sign";
  EXPECT_EQ(controleur.clicsDroits[0].y, 7);
  ASSERT_EQ(champ->doubleClics.size(), 1u);
  EXPECT_EQ(champ->doubleClics[0].x, 8);
  EXPECT_EQ(champ->doubleClics[0].y, 9);
}

TEST_F(MessagesTest, ScrollBarsFollowTheControlAndReceiveItsMessages) {
  constexpr UINT kMessageDeBarre = WM_APP + 7;
  auto* defilant = new ControleDefilant;
  ASSERT_TRUE(defilant->Cree(*fenetre, 150, 20, 100, 100, false));
  defilant->verticale = new ControleMessages(L"ASC_V");
  defilant->horizontale = new ControleMessages(L"ASC_H");
  ASSERT_TRUE(defilant->verticale->Cree(*fenetre, 250, 20, 16, 100, false));
  ASSERT_TRUE(defilant->horizontale->Cree(*fenetre, 150, 120, 100, 16, false));
  for (ControleMessages* barre : {defilant->verticale, defilant->horizontale}) ShowWindow(barre->hGetHwnd(), SW_SHOWNA);
  EXPECT_TRUE(defilant->bBarreVerticaleVisible());
  EXPECT_TRUE(defilant->bBarreHorizontaleVisible());

  // A message for a bar: the point carried from the control's client area into the bar's.
  defilant->verticale->messages.Clear();
  static_cast<CControleurStandard*>(defilant->pclGetControleur())
      ->EnvoieABarreDefilement(kMessageDeBarre, 0, MAKELPARAM(110, 5), true);
  ASSERT_TRUE(defilant->verticale->messages.Matches({{kMessageDeBarre}}));

  // A position given to a bar reaches the control as the scroll message of that bar, the position in the high word.
  for (const int32_t genre : {ox::kScrollBarHorizontal, ox::kScrollBarVertical, 2}) {
    SCOPED_TRACE(genre);
    defilant->messages.Clear();
    defilant->SetPositionBarre(genre, 12);
    if (genre == 2) {
      EXPECT_TRUE(defilant->messages.Matches({}));
      continue;
    }
    const UINT defilement = genre == ox::kScrollBarHorizontal ? WM_HSCROLL : WM_VSCROLL;
    EXPECT_TRUE(defilant->messages.Matches(
        {{defilement, ox::test::kSent | ox::test::kWParam | ox::test::kLParam, MAKEWPARAM(SB_THUMBPOSITION, 12), 0}}));
  }

  // Shown while it is not displayed: the bars are hidden with it.
  defilant->EtatAffichage().bVisible = false;
  SendMessageW(defilant->hGetHwnd(), WM_SHOWWINDOW, TRUE, 0);
  for (ControleMessages* barre : {defilant->verticale, defilant->horizontale}) {
    EXPECT_FALSE(barre->EtatAffichage().bVisible);
    EXPECT_FALSE(IsWindowVisible(barre->hGetHwnd()));
  }
  EXPECT_FALSE(defilant->bBarreVerticaleVisible());
  EXPECT_FALSE(defilant->bBarreHorizontaleVisible());
  ox::test::PumpPending();
  ControleMessages* barres[] = {defilant->verticale, defilant->horizontale};
  defilant->verticale = defilant->horizontale = nullptr;
  for (CChamp* objet : std::initializer_list<CChamp*>{barres[0], barres[1], defilant}) {
    objet->Detruit();
    objet->nLibereReference();
  }
}

TEST(MessageRecords, KeyModifiersComeFromTheKeyboardState) {
  struct Cas {
    std::vector<int> enfoncees;
    LPARAM donnees;
    uint32_t touche;
    uint32_t modificateurs;
  };
  BYTE avant[256] = {};
  ASSERT_TRUE(GetKeyboardState(avant));
  for (const Cas& cas :
       {Cas{{}, 0, 0, 0}, Cas{{VK_CONTROL}, 0, ox::kModifierCtrl, 0}, Cas{{VK_SHIFT}, 0, ox::kModifierShift, 0},
        Cas{{VK_CONTROL, VK_SHIFT}, 0, ox::kModifierShift, ox::kModifierCtrl | ox::kModifierShift},
        Cas{{VK_CONTROL}, 1 << 29, ox::kModifierAlt, ox::kModifierCtrl | ox::kModifierAlt}}) {
    BYTE etat[256] = {};
    for (const int nTouche : cas.enfoncees) etat[nTouche] = 0x80;
    ASSERT_TRUE(SetKeyboardState(etat));
    for (const UINT nMessage : {UINT(WM_KEYDOWN), UINT(WM_KEYUP)}) {
      const ox::KeyEvent evenement = ox::EvenementTouche(nMessage, 'K', cas.donnees | 1);
      EXPECT_EQ(evenement.nTouche, cas.touche) << cas.enfoncees.size() << " keys, message " << nMessage;
      EXPECT_EQ(evenement.nModificateurs, cas.modificateurs) << cas.enfoncees.size() << " keys, message " << nMessage;
    }
  }
  SetKeyboardState(avant);
}

TEST(MessageRecords, MouseModifiersComeFromTheMessageKeys) {
  struct Cas {
    WPARAM cles;
    uint32_t touche;
    uint32_t modificateurs;
  };
  for (const Cas& cas : {Cas{0, 0, 0}, Cas{MK_CONTROL, ox::kModifierCtrl, 0}, Cas{MK_SHIFT, ox::kModifierShift, 0},
                         Cas{MK_CONTROL | MK_SHIFT, ox::kModifierShift, ox::kModifierCtrl | ox::kModifierShift}}) {
    const ox::MouseEvent evenement = ox::EvenementSouris(WM_LBUTTONDOWN, cas.cles, MAKELPARAM(-5, 7));
    EXPECT_EQ(evenement.nTouche, cas.touche);
    EXPECT_EQ(evenement.nModificateurs, cas.modificateurs);
    EXPECT_EQ(evenement.x, -5);
    EXPECT_EQ(evenement.y, 7);
  }
  EXPECT_TRUE(ox::EvenementSouris(WM_RBUTTONUP, 0, 0).bEstRelachement());
  EXPECT_FALSE(ox::EvenementSouris(WM_MBUTTONUP, 0, 0).bEstRelachement());

  // Wheel lines follow the system's setting.
  ox::WheelEvent molette;
  molette.nDelta = -240;
  ox::CalculeLignesMolette(molette);
  UINT lignes = 3;
  SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lignes, 0);
  if (lignes != WHEEL_PAGESCROLL) EXPECT_EQ(molette.nLignes, -2 * static_cast<int32_t>(lignes));
}

// ---- Commands and menus

TEST_F(MessagesTest, CommandsOfChildrenAndOfMenus) {
  // A child's notification goes back to the child as the reflected command, never to the default procedure.
  const HWND hTemoin = CreeTemoin(champ->hGetHwnd());
  EXPECT_EQ(Envoie(WM_COMMAND, MAKEWPARAM(7, EN_CHANGE), reinterpret_cast<LPARAM>(hTemoin)), 0x6CD0 + 7);
  DestroyWindow(hTemoin);

  // The control's own command: the window is not asked.
  champ->commandePropre = 500;
  EXPECT_EQ(Envoie(WM_COMMAND, 500), 0);
  EXPECT_TRUE(fenetre->commandes.empty());

  // A window option's action that destroys the control's window: nothing reaches it afterwards.
  fenetre->resultatCommande = ox::MenuCommandOutcome::kExecuted;
  fenetre->actionCommande = [&](UINT) { DestroyWindow(champ->hGetHwnd()); };
  EXPECT_EQ(Envoie(WM_COMMAND, 600), 0);
  EXPECT_EQ(fenetre->commandes, std::vector<UINT>{600});
  EXPECT_EQ(champ->hGetHwnd(), nullptr);
}

TEST_F(MessagesTest, TheNoteCommandOfTheLastContextMenuIsConsumed) {
  ControleMessages* autre = new ControleMessages(L"SAI_Autre");
  ASSERT_TRUE(autre->Cree(*fenetre, 20, 80));
  fenetre->SetChampMenuContextuel(autre);
  EXPECT_EQ(Envoie(WM_COMMAND, 32133), 0);
  EXPECT_EQ(fenetre->notes, std::vector<CChamp*>{autre});
  EXPECT_TRUE(fenetre->commandes.empty());
  EXPECT_EQ(fenetre->champMenu, nullptr);  // read and cleared
  autre->Detruit();
  autre->nLibereReference();
}

TEST_F(MessagesTest, MenuCharacterChoosesTheOptionWhoseShortcutMatches) {
  fenetre->raccourciMenu = ox::nCodeRaccourciMenu(L'Q');
  fenetre->indiceMenu = 2;
  EXPECT_EQ(ox::nCodeRaccourciMenu(L'q'), ox::kShortcutLetter + L'Q');
  EXPECT_EQ(ox::nCodeRaccourciMenu(L'\x11'), ox::kShortcutCtrlLetter + 0x11);
  EXPECT_EQ(Envoie(WM_MENUCHAR, L'q', 0), (MNC_EXECUTE << 16) | 2);
  EXPECT_EQ(Envoie(WM_MENUCHAR, L'z', 0), 0);
}

// A runtime in checking mode that records the warnings it receives.
class RuntimeAvertissements : public ox::testing::FakeRuntime {
 public:
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return 1; }
  void OXSTDCALL SignaleErreurObjet(CXError* pErreur, void*) override { numeros.push_back(pErreur->nIdentifiant); }
  void OXSTDCALL SignaleErreurDirecte(CXError* pErreur) override { numeros.push_back(pErreur->nIdentifiant); }
  std::vector<uint32_t> numeros;
};

TEST_F(MessagesTest, ContextMenuPropertyNamesAPopupMenuOrAMarker) {
  RuntimeAvertissements runtime;
  fenetre->runtime = &runtime;
  CValeur valeur(L"3");
  champ->SetMenuContextuel(valeur);
  EXPECT_STREQ(champ->sGetNomMenuContextuel().pszOuVide(), L"MENU_Trois");
  CValeur inconnu(L"9");
  champ->SetMenuContextuel(inconnu);
  EXPECT_STREQ(champ->sGetNomMenuContextuel().pszOuVide(), L"");
  CValeur absent(L"MENU_Absent");
  champ->SetMenuContextuel(absent);
  EXPECT_STREQ(champ->sGetNomMenuContextuel().pszOuVide(), L"");
  EXPECT_EQ(runtime.numeros, (std::vector<uint32_t>{10622, 10623}));
  fenetre->runtime = nullptr;
  CValeur fusion(L"+MENU_Trois");
  champ->SetMenuContextuel(fusion);
  EXPECT_STREQ(champ->sGetNomMenuContextuel().pszOuVide(), L"+MENU_Trois");
  // A plain name shows the window's popup menu of that name, at the control's centre for a keyboard request.
  champ->SetMenuContextuel(valeur);
  EXPECT_EQ(Envoie(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(champ->hGetHwnd()), MAKELPARAM(-1, -1)), 1);
  EXPECT_EQ(fenetre->menusAffiches, std::vector<std::wstring>{L"MENU_Trois"});
  RECT rc{};
  GetWindowRect(champ->hGetHwnd(), &rc);
  EXPECT_EQ(fenetre->pointMenu.x, rc.left + (rc.right - rc.left) / 2);
  EXPECT_EQ(fenetre->pointMenu.y, rc.top + (rc.bottom - rc.top) / 2);
  CValeur aucun(L"<NO CONTEXT MENU>");
  champ->SetMenuContextuel(aucun);
  EXPECT_TRUE(champ->bMenuContextuelInterdit());
  // No menu at all: the request is answered 1 and goes no further.
  EXPECT_EQ(Envoie(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(champ->hGetHwnd()), MAKELPARAM(-1, -1)), 1);

  struct Choix {
    const wchar_t* nom;
    bool automatique;
    bool fenetre;
    uint32_t drapeaux;
    ox::MenuChoice attendu;
  };
  using ox::MenuChoice;
  for (const Choix& cas :
       {Choix{L"<NO XEV MENU>", true, true, 0, MenuChoice::kNone}, Choix{L"", false, true, 0, MenuChoice::kNone},
        Choix{L"", true, false, 0, MenuChoice::kNone}, Choix{L"", true, true, 0, MenuChoice::kAutomatic},
        Choix{L"+MENU_Trois", true, true, 0, MenuChoice::kAutomatic},
        Choix{L"MENU_Trois+", true, true, 0, MenuChoice::kAutomatic},
        Choix{L"+MENU_Trois", true, true, ox::kMenuFlagPopupOnly, MenuChoice::kPopup},
        Choix{L"MENU_Trois", true, true, 0, MenuChoice::kPopup},
        Choix{L"+MENU_Trois", false, true, 0, MenuChoice::kPopup}}) {
    SCOPED_TRACE(cas.nom);
    EXPECT_EQ(ox::ChoixMenuContextuel(cas.nom, cas.automatique, cas.fenetre, cas.drapeaux), cas.attendu);
  }

  EXPECT_STREQ(ox::sTexteOptionAvecValeur(L"Copy \"%1\"", L"abcdefghijklmnopqrstuvwxyz0", 31901).pszOuVide(),
               L"Copy \"<B>abcdefghijklmnopqrstuvwxy...</B>\"");
  EXPECT_STREQ(ox::sTexteOptionAvecValeur(L"%1!s! and %1", L"v", 32070).pszOuVide(), L"v and v");
}

TEST_F(MessagesTest, EndUserVisibilityMarksTheSavingFlag) {
  champ->EtatAffichage().nDrapeauxChamp &= ~ox::kControlFlagUnsavedWhenHidden;
  CValeur cache(0);
  // The common layer takes the visibility: a control that the end user hid is marked.
  EXPECT_EQ(champ->bChangeVisibiliteUtilisateur(cache), 1);
  EXPECT_NE(champ->EtatAffichage().nDrapeauxChamp & ox::kControlFlagUnsavedWhenHidden, 0);
  // Rights: bit n + 1 grants right n.
  champ->SetDroitsModif(0x200);
  EXPECT_TRUE(champ->bDroitModif(8));
  EXPECT_FALSE(champ->bDroitModif(7));
}

// ---- Threads

TEST_F(MessagesTest, AWorkerThreadsPropertyWriteRunsOnTheWindowsThread) {
  const DWORD principal = GetCurrentThreadId();
  std::atomic<bool> fini{false};
  int32_t lu = -1;
  std::thread travailleur([&] {
    CValeur valeur(3);
    AppliqueSetter(*champ, static_cast<int32_t>(Property::State), valeur);
    CValeur resultat;
    AppliqueGetter(*champ, static_cast<int32_t>(Property::State), resultat);
    lu = nValeurEntier(resultat);
    fini = true;
  });
  EXPECT_TRUE(ox::test::PumpUntil([&] { return fini.load(); }));
  travailleur.join();
  EXPECT_EQ(champ->threadEcriture.load(), principal);
  EXPECT_EQ(champ->threadLecture.load(), principal);
  EXPECT_EQ(champ->etat, 3);
  EXPECT_EQ(lu, 3);  // the worker sees the change once the call returns

  // A control without a window is never redirected.
  ControleMessages sansFenetre;
  std::thread autre([&] {
    CValeur valeur(4);
    AppliqueSetter(sansFenetre, static_cast<int32_t>(Property::State), valeur);
  });
  autre.join();
  EXPECT_NE(sansFenetre.threadEcriture.load(), principal);
  EXPECT_EQ(sansFenetre.etat, 4);
  sansFenetre.AjouteReference();  // on the stack: never destroyed by its count
}

// A control whose caption is a fixed text.
class ControleLibelle : public ControleMessages {
 public:
  void GetProprieteParId(Property nPropriete, CValeur& resultat) override {
    if (nPropriete == Property::Caption) {
      resultat.Affecte(CValeur(L"Sent"));
      return;
    }
    ControleMessages::GetProprieteParId(nPropriete, resultat);
  }
};

// Any program can send these messages with any address: a value that no thread of the library is sending is
// neither written nor read, and the request answers 0.
TEST_F(MessagesTest, APropertyRequestThatNoThreadOfTheLibrarySentIsIgnored) {
  champ->etat = 2;
  CValeur forgee(5);
  EXPECT_EQ(Envoie(ox::kMessageRemotePropertyWrite, WPARAM(Property::State), reinterpret_cast<LPARAM>(&forgee)), 0);
  EXPECT_EQ(champ->etat, 2);
  EXPECT_EQ(champ->threadEcriture.load(), 0u);
  CValeur lue(-1);
  EXPECT_EQ(Envoie(ox::kMessageRemotePropertyRead, WPARAM(Property::State), reinterpret_cast<LPARAM>(&lue)), 0);
  EXPECT_EQ(champ->threadLecture.load(), 0u);
  EXPECT_EQ(nValeurEntier(lue), -1);
  // Nor is a control that no thread asked to create: a forged address is never used as one.
  alignas(CChamp) unsigned char faux[sizeof(void*) * 4] = {};
  EXPECT_EQ(Envoie(ox::kMessageRemoteWindowCreation, reinterpret_cast<WPARAM>(faux), 1), 0);
  EXPECT_EQ(Envoie(ox::kMessageRemoteWindowCreation, 0, 1), 0);

  // A text read writes into the buffer: only into one that a request of the library registered.
  auto* libelle = new ControleLibelle;
  ASSERT_TRUE(libelle->Cree(*fenetre, 150, 20, 100, 30));
  char tampon[16];
  memset(tampon, 'x', sizeof tampon);
  EXPECT_EQ(SendMessageW(libelle->hGetHwnd(), ox::kMessageReadText, sizeof tampon, reinterpret_cast<LPARAM>(tampon)),
            0);
  EXPECT_EQ(tampon[0], 'x');
  EXPECT_GT(ox::nEnvoieRequete(libelle->hGetHwnd(), ox::kMessageReadText, sizeof tampon,
                               reinterpret_cast<LPARAM>(tampon), tampon),
            0);
  EXPECT_EQ(tampon[0], 'S');  // in the control's code page or in UTF-16, as the window reads texts

  // The size constraint writes into its rectangles: a rectangle wider than the maximum width is clamped only when
  // a request of the library registered it.
  libelle->Geometrie().nLargeurMax96 = 50;
  RECT forge{0, 0, 500, 20}, demande{0, 0, 500, 20};
  EXPECT_EQ(SendMessageW(libelle->hGetHwnd(), ox::kMessageConstrainSize, reinterpret_cast<WPARAM>(&forge), 0), 0);
  EXPECT_EQ(forge.right, 500);
  ox::nEnvoieRequete(libelle->hGetHwnd(), ox::kMessageConstrainSize, reinterpret_cast<WPARAM>(&demande), 0, &demande);
  EXPECT_LT(demande.right, 500);
  libelle->Detruit();
  libelle->nLibereReference();
}

// A control whose element 1 is a label: the element requests read that label's text.
class ControleAElements : public ControleMessages {
 public:
  CObjet* pclGetElement(int32_t nIndice, CXError* pclErreur) override {
    if (nIndice != 1 || !element) return ControleMessages::pclGetElement(nIndice, pclErreur);
    element->AjouteReference();
    return element;
  }
  ControleLibelle* element = nullptr;
};

// The standard controller's private requests: the value read is property 2 as a 32-bit integer, and an element's
// text comes from the element numbered in the high half of wParam, the low half being the buffer's size; the length
// request reads the same text without a buffer.
TEST_F(MessagesTest, TheStandardControllersValueAndElementTextRequests) {
  auto* liste = new ControleAElements;
  ASSERT_TRUE(liste->Cree(*fenetre, 150, 20, 100, 30));
  auto* libelle = new ControleLibelle;
  ASSERT_TRUE(libelle->Cree(*fenetre, 150, 60, 100, 30));
  liste->element = libelle;
  const HWND hWnd = liste->hGetHwnd();
  ASSERT_NE(dynamic_cast<CControleurStandard*>(liste->pclGetControleur()), nullptr);

  EXPECT_EQ(SendMessageW(hWnd, ox::kMessageReadValue, 0, 0), ControleMessages::kType);

  // The label's own length, then its element's through the list.
  const LRESULT nLongueur = SendMessageW(libelle->hGetHwnd(), ox::kMessageTextLength, 0, 0);
  EXPECT_GT(nLongueur, 0);
  EXPECT_EQ(SendMessageW(hWnd, ox::kMessageElementTextLength, 1, 0), nLongueur);
  EXPECT_EQ(SendMessageW(hWnd, ox::kMessageElementTextLength, 2, 0), 0) << "no element 2";
  char tampon[16];
  memset(tampon, 'x', sizeof tampon);
  EXPECT_EQ(ox::nEnvoieRequete(hWnd, ox::kMessageReadElementText, MAKEWPARAM(sizeof tampon, 1),
                               reinterpret_cast<LPARAM>(tampon), tampon),
            nLongueur);
  EXPECT_EQ(tampon[0], 'S');
  memset(tampon, 'x', sizeof tampon);
  EXPECT_EQ(ox::nEnvoieRequete(hWnd, ox::kMessageReadElementText, MAKEWPARAM(sizeof tampon, 2),
                               reinterpret_cast<LPARAM>(tampon), tampon),
            0);
  EXPECT_EQ(tampon[0], 'x') << "nothing written without the element";
  EXPECT_EQ(
      SendMessageW(hWnd, ox::kMessageReadElementText, MAKEWPARAM(sizeof tampon, 1), reinterpret_cast<LPARAM>(tampon)),
      0)
      << "a buffer that no request of the library registered";
  EXPECT_EQ(tampon[0], 'x');

  liste->element = nullptr;
  for (CChamp* pclChamp : {static_cast<CChamp*>(liste), static_cast<CChamp*>(libelle)}) {
    pclChamp->Detruit();
    pclChamp->nLibereReference();
  }
}

TEST_F(MessagesTest, DeferredRefreshIsPostedOnceForAnyNumberOfRequests) {
  ox::test::PumpPending();
  ox::test::MessageRecorder recorder;
  recorder.Watch(champ->hGetHwnd());
  recorder.Only({kMessageDeferredRefresh, WM_NCCALCSIZE});
  for (int i = 0; i < 3; ++i) champ->PosteMessageUnique();
  ox::test::PumpPending();
  // The refresh recomputes the frame.
  EXPECT_TRUE(recorder.Matches({{kMessageDeferredRefresh, kPosted}, {WM_NCCALCSIZE, kSent}}));
  // Once it ran, the next request posts again.
  recorder.Clear();
  champ->PosteMessageUnique();
  ox::test::PumpPending();
  EXPECT_TRUE(recorder.Matches({{kMessageDeferredRefresh, kPosted}, {WM_NCCALCSIZE, kSent}}));
}

// A refresh asked from a worker thread leaves the control's painting state alone: the window's thread gets one
// deferred refresh however many times it is asked, and the worker never recomputes the frame itself.
TEST_F(MessagesTest, RefreshFromAnotherThreadPostsOneDeferredRefresh) {
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWNA);
  ox::test::PumpPending();
  ox::test::MessageRecorder recorder;
  recorder.Watch(champ->hGetHwnd());
  recorder.Only({kMessageDeferredRefresh, WM_NCCALCSIZE, WM_PAINT});
  std::atomic<bool> fini{false};
  std::thread travailleur([&] {
    for (int i = 0; i < 3; ++i) champ->Rafraichit(0);
    fini = true;
  });
  // The window's thread does not pump meanwhile: a worker that sent to the window would wait for it.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!fini && std::chrono::steady_clock::now() < limite) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(fini.load()) << "the worker waited on the window's thread";
  ox::test::PumpUntil([&] { return fini.load(); });
  travailleur.join();
  ox::test::PumpPending();
  EXPECT_TRUE(recorder.Matches({{kMessageDeferredRefresh, kPosted}, {WM_NCCALCSIZE, kSent}}));
}

// The process's import of a function of user32 replaced by another, and put back when the swap goes. The linker
// need not align the import tables: their entries are read and written as bytes.
class ImportSwap {
 public:
  ImportSwap(const char* pszNom, void* pRemplacant) {
    BYTE* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    IMAGE_DOS_HEADER dos{};
    memcpy(&dos, base, sizeof(dos));
    IMAGE_NT_HEADERS nt{};
    memcpy(&nt, base + dos.e_lfanew, sizeof(nt));
    const IMAGE_DATA_DIRECTORY imports = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (BYTE* pd = base + imports.VirtualAddress;; pd += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
      IMAGE_IMPORT_DESCRIPTOR d{};
      memcpy(&d, pd, sizeof(d));
      if (!d.Name) return;
      if (_stricmp(reinterpret_cast<const char*>(base + d.Name), "user32.dll") != 0) continue;
      for (size_t n = 0;; ++n) {
        ULONG_PTR nNom = Lit(base + d.OriginalFirstThunk + n * sizeof(ULONG_PTR));
        if (!nNom) break;
        if (IMAGE_SNAP_BY_ORDINAL(nNom)) continue;
        // The name follows the two bytes of the hint.
        if (strcmp(reinterpret_cast<const char*>(base + nNom + 2), pszNom) != 0) continue;
        m_pEntree = base + d.FirstThunk + n * sizeof(ULONG_PTR);
        m_nAncien = Ecrit(reinterpret_cast<ULONG_PTR>(pRemplacant));
        return;
      }
    }
  }
  ImportSwap(const ImportSwap&) = delete;
  ImportSwap& operator=(const ImportSwap&) = delete;
  ~ImportSwap() {
    if (m_pEntree) Ecrit(m_nAncien);
  }
  bool bFait() const { return m_pEntree != nullptr; }
  ULONG_PTR Ancien() const { return m_nAncien; }

 private:
  static ULONG_PTR Lit(const BYTE* p) {
    ULONG_PTR n = 0;
    memcpy(&n, p, sizeof(n));
    return n;
  }
  ULONG_PTR Ecrit(ULONG_PTR nValeur) {
    DWORD nProtection = 0;
    VirtualProtect(m_pEntree, sizeof(ULONG_PTR), PAGE_READWRITE, &nProtection);
    const ULONG_PTR nAncien = Lit(m_pEntree);
    memcpy(m_pEntree, &nValeur, sizeof(nValeur));
    VirtualProtect(m_pEntree, sizeof(ULONG_PTR), nProtection, &nProtection);
    return nAncien;
  }
  BYTE* m_pEntree = nullptr;
  ULONG_PTR m_nAncien = 0;
};

using PostMessageFn = BOOL(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
PostMessageFn gpfnPosteReel = nullptr;
int gnRafraichissementsPostes = 0;
int gnRafraichissementsTraites = 0;

// Posts, and when the message is the deferred refresh, handles it before answering: the window's thread may do so
// before the thread that posted it goes on.
BOOL WINAPI PosteEtTraiteAussitot(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  const BOOL bPoste = gpfnPosteReel(hWnd, nMessage, wParam, lParam);
  if (bPoste && nMessage == kMessageDeferredRefresh) {
    ++gnRafraichissementsPostes;
    MSG msg{};
    while (PeekMessageW(&msg, hWnd, nMessage, nMessage, PM_REMOVE)) {
      DispatchMessageW(&msg);
      ++gnRafraichissementsTraites;
    }
  }
  return bPoste;
}

// A deferred refresh handled before the request that posted it has returned leaves no mark behind: the next request
// posts again, and each posted one is handled.
TEST_F(MessagesTest, ARefreshHandledBeforeItsPostReturnsDoesNotHoldBackTheNext) {
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWNA);
  ox::test::PumpPending();
  gnRafraichissementsPostes = 0;
  gnRafraichissementsTraites = 0;
  {
    ImportSwap swap("PostMessageW", reinterpret_cast<void*>(&PosteEtTraiteAussitot));
    ASSERT_TRUE(swap.bFait());
    gpfnPosteReel = reinterpret_cast<PostMessageFn>(swap.Ancien());
    for (int i = 0; i < 3; ++i) {
      champ->PosteMessageUnique();
      EXPECT_EQ(champ->EtatAffichage().nDrapeauxFenetre & ox::kWindowFlagFrameRefreshPosted, 0) << i;
    }
  }
  EXPECT_EQ(gnRafraichissementsPostes, 3) << "each request after a handled one posts again";
  EXPECT_EQ(gnRafraichissementsTraites, 3);
}

int gnPostesRefuses = 0;
BOOL WINAPI RefusePoste(HWND, UINT nMessage, WPARAM, LPARAM) {
  if (nMessage == kMessageDeferredRefresh) ++gnPostesRefuses;
  SetLastError(ERROR_NOT_ENOUGH_QUOTA);
  return FALSE;
}

// A post that the system refuses leaves no mark either: the next request tries again.
TEST_F(MessagesTest, ARefusedRefreshPostLeavesTheNextRequestFree) {
  gnPostesRefuses = 0;
  {
    ImportSwap swap("PostMessageW", reinterpret_cast<void*>(&RefusePoste));
    ASSERT_TRUE(swap.bFait());
    for (int i = 0; i < 2; ++i) {
      champ->PosteMessageUnique();
      EXPECT_EQ(champ->EtatAffichage().nDrapeauxFenetre & ox::kWindowFlagFrameRefreshPosted, 0) << i;
    }
  }
  EXPECT_EQ(gnPostesRefuses, 2);
}

// On the window's thread the refresh recomputes the frame at once and repaints the whole control.
TEST_F(MessagesTest, RefreshOnTheWindowsThreadRecomputesTheFrameAndRepaints) {
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWNA);
  ox::test::PumpPending();
  ox::test::MessageRecorder recorder;
  recorder.Watch(champ->hGetHwnd());
  recorder.Only({kMessageDeferredRefresh, WM_NCCALCSIZE, WM_PAINT});
  champ->Rafraichit(ox::kInvalidateNoNeighbours);
  EXPECT_TRUE(recorder.Matches({{WM_NCCALCSIZE, kSent}}));
  RECT attente{};
  EXPECT_TRUE(GetUpdateRect(champ->hGetHwnd(), &attente, FALSE));
  RECT client{};
  GetClientRect(champ->hGetHwnd(), &client);
  EXPECT_TRUE(EqualRect(&attente, &client));
  ox::test::PumpPending();
  EXPECT_EQ(recorder.Count(WM_PAINT), 1u);
  EXPECT_EQ(recorder.Count(kMessageDeferredRefresh), 0u);
}

// ---- Hovering and events

std::vector<std::pair<std::wstring, int32_t>> gEvenementsObserves;
void OXCDECL Observateur(const wchar_t* pszNom, int32_t nEvenement, int32_t) {
  gEvenementsObserves.emplace_back(pszNom ? pszNom : L"", nEvenement);
}

TEST_F(MessagesTest, HoverRaisesEnterThenLeaveOnceEach) {
  gEvenementsObserves.clear();
  gpclContexteApplication->SetObservateurEvenement(Observateur);
  ox::test::Mouse souris;
  RECT rectFenetre{};
  GetWindowRect(fenetre->hGetHwnd(), &rectFenetre);
  const POINT dehors{rectFenetre.right - 20, rectFenetre.bottom - 20};
  souris.MoveTo(dehors);
  ox::test::PumpPending();
  gEvenementsObserves.clear();

  const POINT centre = champ->Centre();
  souris.MoveTo(centre);
  souris.MoveTo(POINT{centre.x + 3, centre.y + 2});
  souris.MoveTo(POINT{centre.x + 5, centre.y + 1});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !gEvenementsObserves.empty(); }));
  ox::test::PumpPending();
  souris.MoveTo(dehors);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return gEvenementsObserves.size() >= 2; }));
  ox::test::PumpPending();

  const std::vector<std::pair<std::wstring, int32_t>> attendus{{L"BTN_Test", ox::kEventHoverEnter},
                                                               {L"BTN_Test", ox::kEventHoverLeave}};
  EXPECT_EQ(gEvenementsObserves, attendus);
  gpclContexteApplication->SetObservateurEvenement(nullptr);
}

// A runtime that records the event runs and runs a test's event code.
class RuntimeEvenements : public ox::testing::FakeRuntime {
 public:
  void OXSTDCALL DebutAppel() override { ++debuts; }
  void OXSTDCALL FinAppel() override { ++fins; }
  void OXSTDCALL SetReceptacleResultat(CValeur* pResultat) override { receptacle = pResultat; }
  int32_t OXSTDCALL nExecuteCodeChamp(uint32_t, uint32_t, OXMOT nEvenementOuProcedure, OXMOT, OXMOT, OXMOT,
                                      OXMOT) override {
    executes.push_back(nEvenementOuProcedure);
    if (code) code(nEvenementOuProcedure, receptacle);
    return 0;
  }
  int debuts = 0;
  int fins = 0;
  CValeur* receptacle = nullptr;
  std::vector<OXMOT> executes;
  std::function<void(OXMOT, CValeur*)> code;
};

TEST_F(MessagesTest, RaisingAnEventRunsTheControlsCodeBetweenTheWindowsProcedures) {
  RuntimeEvenements runtime;
  gEvenementsObserves.clear();
  gpclContexteApplication->SetObservateurEvenement(Observateur);
  champ->Evenements().bProceduresFenetre = true;
  fenetre->evenementAvecProcedure = 18;

  NotifieChamp(ox::kEventClick, champ, &runtime, 0, 0);
  EXPECT_EQ(gEvenementsObserves.size(), 1u);
  // Before (mode 1), the control's code, after (mode 0).
  EXPECT_EQ(runtime.executes, (std::vector<OXMOT>{0x1001, 18, 0x1000}));
  EXPECT_EQ(runtime.debuts, 1);
  EXPECT_EQ(runtime.fins, 1);
  EXPECT_EQ(gpclContexteApplication->pclGetRuntimeEvenement(), nullptr);

  // A "before" procedure that returns a value stops the event.
  runtime.executes.clear();
  runtime.code = [](OXMOT n, CValeur* pResultat) {
    if (n == 0x1001 && pResultat) pResultat->SetEntier(1);
  };
  NotifieChamp(ox::kEventClick, champ, &runtime, 0, 0);
  EXPECT_EQ(runtime.executes, std::vector<OXMOT>{0x1001});

  // The observer sees every event even without a runtime.
  gEvenementsObserves.clear();
  NotifieChamp(7, champ, nullptr, 0, 0);
  EXPECT_EQ(gEvenementsObserves, (std::vector<std::pair<std::wstring, int32_t>>{{L"BTN_Test", 7}}));
  gpclContexteApplication->SetObservateurEvenement(nullptr);
}

TEST_F(MessagesTest, HoverEventsAreNotificationsOfTheWindow) {
  // They run in the control's execution context, and only those that the window's filter lets through.
  RuntimeEvenements runtime;
  fenetre->runtime = &runtime;
  champ->NotifieEntree();
  fenetre->notificationRefusee = ox::kEventHoverLeave;
  champ->NotifieSortie();
  EXPECT_EQ(runtime.executes, std::vector<OXMOT>{ox::kEventHoverEnter});
  fenetre->notificationRefusee = -1;
  champ->NotifieSortie();
  EXPECT_EQ(runtime.executes, (std::vector<OXMOT>{ox::kEventHoverEnter, ox::kEventHoverLeave}));
  fenetre->runtime = nullptr;
}

TEST_F(MessagesTest, FocusAskedByEventCodeIsGivenAfterIt) {
  RuntimeEvenements runtime;
  ControleMessages* autre = new ControleMessages(L"SAI_Autre");
  ASSERT_TRUE(autre->Cree(*fenetre, 20, 80));
  SetForegroundWindow(fenetre->hGetHwnd());
  SetFocus(champ->hGetHwnd());
  HWND hPendantLeCode = nullptr;
  runtime.code = [&](OXMOT, CValeur*) {
    gpclContexteApplication->SetDemandeFocus(autre->hGetHwnd());
    hPendantLeCode = GetFocus();
  };
  NotifieChamp(ox::kEventClick, champ, &runtime, 0, 0);
  EXPECT_EQ(hPendantLeCode, champ->hGetHwnd());  // not during the code
  EXPECT_EQ(GetFocus(), autre->hGetHwnd());
  EXPECT_EQ(gpclContexteApplication->hGetDemandeFocus(), nullptr);

  // A request already pending before the code is given after the closing event, not after other events.
  SetFocus(champ->hGetHwnd());
  runtime.code = nullptr;
  gpclContexteApplication->SetDemandeFocus(autre->hGetHwnd());
  NotifieChamp(ox::kEventClick, champ, &runtime, 0, 0);
  EXPECT_EQ(GetFocus(), champ->hGetHwnd());
  NotifieChamp(ox::kEventClosing, champ, &runtime, 0, 0);
  EXPECT_EQ(GetFocus(), autre->hGetHwnd());
  autre->Detruit();
  autre->nLibereReference();
}

TEST_F(MessagesTest, EventCodeThatDestroysItsOwnControlDoesNoHarm) {
  RuntimeEvenements runtime;
  runtime.code = [&](OXMOT, CValeur*) {
    // The application closes the control and drops its last reference while its click code runs.
    champ->MarqueAbandonne();
    champ->Detruit();
    champ->nLibereReference();
    champ = nullptr;
  };
  champ->Controleur().surClic = [&] { NotifieChamp(ox::kEventExit, champ, &runtime, 0, 0); };
  ControleMessages* clique = champ;
  const HWND hWnd = clique->hGetHwnd();
  SendMessageW(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  EXPECT_EQ(runtime.executes, std::vector<OXMOT>{ox::kEventExit});
  EXPECT_FALSE(IsWindow(hWnd));
  EXPECT_EQ(runtime.fins, 1);
}

TEST_F(MessagesTest, TheContextNamesTheNotifiedObjectWhileItsEventRuns) {
  // A control's event, an element's event nested in it, and a control's event nested in that: each run sees its
  // own object, the outer one comes back as each ends, and nothing is left named after the outer event.
  // The element records what the context names each time one of its references goes.
  class ElementLibere : public ControleMessages {
   public:
    using ControleMessages::ControleMessages;
    int32_t OXTHISCALL nLibereReference() override {
      nommes.push_back(gpclContexteApplication->pclGetChampNotifie());
      return ControleMessages::nLibereReference();
    }
    std::vector<CObjet*> nommes;
  };
  RuntimeEvenements runtime;
  auto* element = new ElementLibere(L"COL_Element");
  ASSERT_TRUE(element->Cree(*fenetre, 20, 80));
  ControleMessages* interieur = new ControleMessages(L"BTN_Interieur");
  ASSERT_TRUE(interieur->Cree(*fenetre, 20, 140));
  std::vector<std::pair<OXMOT, CObjet*>> vus;
  runtime.code = [&](OXMOT n, CValeur*) {
    vus.emplace_back(n, gpclContexteApplication->pclGetChampNotifie());
    if (n == ox::kEventClick) {
      element->nommes.clear();
      NotifieElement(40, *element, *champ, runtime, 0);
      // The reference its event held, which may be its last, goes once the outer object is named again.
      ASSERT_FALSE(element->nommes.empty());
      EXPECT_EQ(element->nommes.back(), champ);
    }
    if (n == 40) NotifieChamp(41, interieur, &runtime, 0, 0);
    if (n == 40 || n == ox::kEventClick) vus.emplace_back(n, gpclContexteApplication->pclGetChampNotifie());
  };
  // The window's "before" procedure runs within the notification too.
  champ->Evenements().bProceduresFenetre = true;
  fenetre->evenementAvecProcedure = ox::kEventClick;
  NotifieChamp(ox::kEventClick, champ, &runtime, 0, 0);
  EXPECT_EQ(vus, (std::vector<std::pair<OXMOT, CObjet*>>{{0x1001, champ},
                                                         {ox::kEventClick, champ},
                                                         {40, element},
                                                         {41, interieur},
                                                         {40, element},
                                                         {ox::kEventClick, champ},
                                                         {0x1000, champ}}));
  EXPECT_EQ(gpclContexteApplication->pclGetChampNotifie(), nullptr);

  // An event that its "before" procedure stops puts the outer value back as well.
  vus.clear();
  runtime.code = [&](OXMOT n, CValeur* pResultat) {
    vus.emplace_back(n, gpclContexteApplication->pclGetChampNotifie());
    if (n == 0x1001 && pResultat) pResultat->SetEntier(1);
  };
  NotifieChamp(ox::kEventClick, champ, &runtime, 0, 0);
  EXPECT_EQ(vus, (std::vector<std::pair<OXMOT, CObjet*>>{{0x1001, champ}}));
  EXPECT_EQ(gpclContexteApplication->pclGetChampNotifie(), nullptr);
  for (ControleMessages* autre : std::initializer_list<ControleMessages*>{element, interieur}) {
    autre->Detruit();
    autre->nLibereReference();
  }
}

// ---- Interceptions and blocked input

ox::InterceptionRecord* Enregistrement(int32_t identifiant) {
  auto* pclEnregistrement = new ox::InterceptionRecord;
  pclEnregistrement->nIdentifiant = identifiant;
  return pclEnregistrement;
}

TEST(Interceptions, ChainsKeepTheirOrderAndRemoveByIdentifier) {
  ox::InterceptionTable table;
  EXPECT_TRUE(table.bAjoute(WM_KEYDOWN, Enregistrement(1), ox::kInterceptionAppend));
  EXPECT_TRUE(table.bAjoute(WM_KEYDOWN, Enregistrement(2), ox::kInterceptionAppend));
  EXPECT_TRUE(table.bAjoute(WM_KEYDOWN, Enregistrement(3), ox::kInterceptionRefuseDuplicate));  // freed
  EXPECT_TRUE(table.bAjoute(ox::kEveryMessage, Enregistrement(4), ox::kInterceptionAppend));
  EXPECT_EQ(table.pclPremier(WM_KEYDOWN)->nIdentifiant, 1);
  EXPECT_EQ(table.pclDernier(WM_KEYDOWN)->nIdentifiant, 2);  // the one registered last runs

  EXPECT_TRUE(table.bSupprime(1));  // the first of a chain: the next takes its place
  EXPECT_EQ(table.pclPremier(WM_KEYDOWN)->nIdentifiant, 2);
  EXPECT_FALSE(table.bSupprime(3));
  EXPECT_TRUE(table.bSupprime(2));
  EXPECT_FALSE(table.bContient(WM_KEYDOWN));
  EXPECT_TRUE(table.bContient(ox::kEveryMessage));
}

TEST_F(MessagesTest, MouseEventsAreTheButtonAndMoveMessagesTheApplicationHandles) {
  EXPECT_FALSE(champ->bAEvenementsSouris());  // no table at all
  champ->bAjouteInterception(WM_KEYDOWN, Enregistrement(1), ox::kInterceptionAppend);
  champ->bAjouteInterception(WM_LBUTTONDBLCLK, Enregistrement(2), ox::kInterceptionAppend);
  EXPECT_FALSE(champ->bAEvenementsSouris());
  champ->bAjouteInterception(WM_RBUTTONUP, Enregistrement(3), ox::kInterceptionAppend);
  EXPECT_TRUE(champ->bAEvenementsSouris());
}

// An application procedure: records its calls with their three integers and runs the test's code.
class ProcedureTest : public ISourceProcedureVM {
 public:
  class Appel : public IAppelVM {
   public:
    explicit Appel(ProcedureTest& procedure) : m_procedure(procedure) {}
    virtual ~Appel() = default;
    void OXSTDCALL Libere() override { delete this; }
    void OXSTDCALL Debute() override {}
    void OXSTDCALL SetObjetAppelant(void*) override {}
    void OXSTDCALL PrepareResultat(CValeur*) override {}
    OXBOOL OXSTDCALL bAjouteValeur(const CValeur*, OXMOT) override { return 0; }
    OXBOOL OXSTDCALL bAjouteTexte(const wchar_t*, CXError*) override { return 0; }
    OXBOOL OXSTDCALL bAjouteEntier(int32_t nValeur, OXMOT) override {
      m_arguments.push_back(nValeur);
      return 1;
    }
    int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t, CXError*, OXMOT) override {
      m_procedure.appels.push_back(m_arguments);
      if (m_procedure.code) m_procedure.code();
      return 0;
    }

   private:
    ProcedureTest& m_procedure;
    std::vector<int32_t> m_arguments;
  };

  explicit ProcedureTest(int* pnLiberees) : m_pnLiberees(pnLiberees) {}
  virtual ~ProcedureTest() = default;
  void OXTHISCALL Libere() override {
    ++*m_pnLiberees;
    delete this;
  }
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return new Appel(*this); }

  std::vector<std::vector<int32_t>> appels;
  std::function<void()> code;

 private:
  int* m_pnLiberees;
};

ox::InterceptionRecord* EnregistrementPour(ProcedureTest* procedure, int32_t identifiant) {
  auto* pclEnregistrement = new ox::InterceptionRecord;
  pclEnregistrement->pclProcedure = procedure;
  pclEnregistrement->nIdentifiant = identifiant;
  return pclEnregistrement;
}

TEST_F(MessagesTest, TheProcedureRegisteredLastRunsAndItsAnswerIsTheResult) {
  RuntimeEvenements runtime;
  fenetre->runtime = &runtime;
  int liberees = 0;
  auto* premiere = new ProcedureTest(&liberees);
  auto* derniere = new ProcedureTest(&liberees);
  auto* toutes = new ProcedureTest(&liberees);
  champ->bAjouteInterception(WM_KEYDOWN, EnregistrementPour(premiere, 1), ox::kInterceptionAppend);
  champ->bAjouteInterception(WM_KEYDOWN, EnregistrementPour(derniere, 2), ox::kInterceptionAppend);
  champ->bAjouteInterception(ox::kEveryMessage, EnregistrementPour(toutes, 3), ox::kInterceptionAppend);

  // The last procedure of WM_KEYDOWN runs; it gives no answer, so the procedure for every message runs too.
  Envoie(WM_KEYDOWN, 'K', 1);
  EXPECT_TRUE(premiere->appels.empty());
  EXPECT_EQ(derniere->appels, (std::vector<std::vector<int32_t>>{{WM_KEYDOWN, 'K', 1}}));
  EXPECT_FALSE(toutes->appels.empty());
  EXPECT_EQ(champ->Controleur().touches.size(), 1u);

  // A procedure that sets the event's return value answers the message, and nothing else sees it.
  derniere->code = [&] { fenetre->evenement.nRetour = 42; };
  toutes->appels.clear();
  champ->Controleur().touches.clear();
  EXPECT_EQ(Envoie(WM_KEYDOWN, 'L', 1), 42);
  EXPECT_TRUE(toutes->appels.empty());
  EXPECT_TRUE(champ->Controleur().touches.empty());

  // A procedure that returns a value takes the message (its value, converted by the VM, is the result).
  derniere->code = [&] { runtime.receptacle->SetEntier(7); };
  Envoie(WM_KEYDOWN, 'M', 1);
  EXPECT_TRUE(champ->Controleur().touches.empty());

  // An unnamed control runs no interception.
  champ->SetNom(L"");
  derniere->appels.clear();
  Envoie(WM_KEYDOWN, 'N', 1);
  EXPECT_TRUE(derniere->appels.empty());

  EXPECT_TRUE(champ->bSupprimeInterception(2));
  EXPECT_EQ(liberees, 1);
  champ->LibereInterceptions();
  EXPECT_EQ(liberees, 3);
  fenetre->runtime = nullptr;
}

TEST_F(MessagesTest, BlockedInputSwallowsUserInputButTheCaption) {
  struct Cas {
    UINT message;
    bool bloque;
  };
  for (const Cas& cas :
       {Cas{WM_MOUSEMOVE, true}, Cas{WM_LBUTTONDOWN, true}, Cas{WM_XBUTTONDBLCLK, true}, Cas{WM_KEYDOWN, true},
        Cas{WM_CHAR, true}, Cas{WM_UNICHAR, true}, Cas{WM_NCRBUTTONDOWN, true}, Cas{WM_NCLBUTTONDBLCLK, true},
        Cas{WM_PAINT, false}, Cas{WM_TIMER, false}, Cas{WM_MOUSEHWHEEL, false}, Cas{WM_MOUSEHOVER, false}}) {
    SCOPED_TRACE(cas.message);
    EXPECT_EQ(champ->bEstSaisieBloquee(cas.message, 0, 0, ox::kInputBlocked), cas.bloque);
  }
  gpclContexteApplication->SetSaisieBloquee(ox::kInputBlocked);
  champ->messages.Clear();
  EXPECT_EQ(Envoie(WM_KEYDOWN, 'A', 1), 0);
  EXPECT_TRUE(champ->Controleur().touches.empty());
  gpclContexteApplication->SetSaisieBloquee(0);
}

// ---- Help

TEST(Help, CompiledHelpFilesAreKnownByTheExtensionBeforeTheTopic) {
  struct Cas {
    const wchar_t* fichier;
    bool compile;
  };
  for (const Cas& cas : {Cas{L"Guide.CHM::/topics.htm", true}, Cas{L"a.chm", true}, Cas{L".chm", false},
                         Cas{L"Guide.hlp", false}, Cas{L"Guide.chm.hlp", false}, Cas{L"", false}}) {
    SCOPED_TRACE(cas.fichier);
    EXPECT_EQ(ox::bFichierAideCompile(cas.fichier), cas.compile);
  }
  EXPECT_STREQ(ox::sFichierBibliothequeAide(L"C:\\Aide\\Guide.hlp").pszOuVide(), L"C:\\Aide\\Guide.oxl");
}

// ---- Cursors

TEST_F(MessagesTest, CursorPropertyAndTheLibraryWideCursor) {
  CValeur numero(32515);  // IDC_CROSS
  champ->SetCurseur(numero);
  CValeur lu;
  champ->GetCurseur(lu);
  EXPECT_EQ(nValeurEntier(lu), 32515);
  // Only the client area shows the control's cursor.
  EXPECT_FALSE(champ->bAppliqueCurseur(HTCAPTION));
  EXPECT_TRUE(champ->bAppliqueCurseur(HTCLIENT));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_CROSS));

  CValeur fichier(L"absent.cur");
  champ->SetCurseur(fichier);
  champ->GetCurseur(lu);
  CValeur porteur;
  EXPECT_STREQ(pszValeurEnChaine(lu, porteur), L"absent.cur");

  // The library's hand, by resource and by cursor number: loaded from the library and destroyed when replaced
  // (the leak check sees a cursor left behind).
  const HMODULE hAvant = std::exchange(ghModuleBibliotheque, GetModuleHandleW(nullptr));
  SetCurseurChamp(ox::kCursorResourceHand);
  const HCURSOR hMain = GetCursor();
  EXPECT_NE(hMain, nullptr);
  EXPECT_NE(hMain, LoadCursorW(nullptr, IDC_ARROW));
  CValeur main(static_cast<int32_t>(ox::kCursorLibraryHand));
  champ->SetCurseur(main);
  EXPECT_TRUE(champ->bAppliqueCurseur(HTCLIENT));
  EXPECT_NE(GetCursor(), nullptr);
  champ->SetCurseurHandle(nullptr);

  // The description record keeps the cursor as the property left it; a file cursor without a file reads, at
  // version 606, as no cursor.
  CValeur croix(32515);
  champ->SetCurseur(croix);
  CFluxMemoire flux;
  champ->SauveDescriptionCurseur(flux);
  const uint16_t anFichierVide[] = {ox::kCursorFromFile};
  flux.Ecrit(anFichierVide, sizeof anFichierVide);
  flux.EcritChaineUTF8(L"", true);
  flux.Positionne(0, ox::kSeekFromStart);
  ControleMessages copie(L"BTN_Copie");
  copie.ChargeDescriptionCurseur(flux, 606);
  CValeur luCopie;
  copie.GetCurseur(luCopie);
  EXPECT_EQ(nValeurEntier(luCopie), 32515);
  copie.ChargeDescriptionCurseur(flux, 606);
  EXPECT_FALSE(copie.Curseur().bEstDefini());
  copie.AjouteReference();  // on the stack: never destroyed by its count

  // 0x7F00 is the system's arrow, not a library resource.
  SetCurseurChamp(0x7F00);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
  LibereCurseurChamp();
  ghModuleBibliotheque = hAvant;
}

}  // namespace

TEST_F(MessagesTest, AControlIsPartlyHiddenByAVisibleControlAboveThatOverlapsIt) {
  EXPECT_FALSE(champ->bEstPartiellementMasque());
  auto* dessus = new ControleMessages(L"BTN_Dessus");
  ASSERT_TRUE(dessus->Cree(*fenetre, 100, 40, 80, 40));  // over the control's right part
  champ->Peinture().tabDessus.emplace_back(dessus);
  EXPECT_TRUE(champ->bEstPartiellementMasque());
  ShowWindow(dessus->hGetHwnd(), SW_HIDE);
  EXPECT_FALSE(champ->bEstPartiellementMasque()) << "a hidden control hides nothing";
  ShowWindow(dessus->hGetHwnd(), SW_SHOWNA);
  SetWindowPos(dessus->hGetHwnd(), nullptr, 200, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_FALSE(champ->bEstPartiellementMasque()) << "one that no longer overlaps hides nothing";
  champ->Peinture().tabDessus.clear();
  dessus->Detruit();
  dessus->nLibereReference();
}
