// A modal window: the windows it disables and enables again, its nesting count, its message loops and how they end,
// and the library's draining of pending messages.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "dialogs/boxes/message_box.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/message_loops.h"
#include "windows/window/window_links.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_opening.h"

namespace {

using ox::test::WindowTest;

class ModalRun : public WindowTest {
 protected:
  void TearDown() override {
    gpclContexteApplication->SetCrochetBoucle(nullptr);
    WindowTest::TearDown();
  }
  // An owned popup window of the parent, listed as a window of the application.
  CFenetre* Popup(HWND hProprietaire) { return Fenetre(120, 80, WS_POPUP, hProprietaire); }
};

TEST_F(ModalRun, DisablesItsParentAndItsPopupsAndEnablesExactlyThoseAgain) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* popup = Popup(parent->hGetHwnd());
  CFenetre* dejaInactif = Popup(parent->hGetHwnd());
  CFenetre* etranger = Fenetre(200, 100);
  EnableWindow(dejaInactif->hGetHwnd(), FALSE);
  CFenetre* modale = Fenetre(200, 150);

  modale->DesactiveFenetresPourModal(parent->hGetHwnd());
  EXPECT_FALSE(IsWindowEnabled(parent->hGetHwnd()));
  EXPECT_FALSE(IsWindowEnabled(popup->hGetHwnd()));
  EXPECT_TRUE(IsWindowEnabled(etranger->hGetHwnd()));
  EXPECT_EQ(modale->Modal().lstFenetresDesactivees.nNombre(), 2);

  // Disabled again when the modal window becomes current again, the list kept.
  EnableWindow(popup->hGetHwnd(), TRUE);
  modale->RedesactiveFenetres();
  EXPECT_FALSE(IsWindowEnabled(popup->hGetHwnd()));

  modale->ReactiveFenetresDesactivees();
  EXPECT_TRUE(IsWindowEnabled(parent->hGetHwnd()));
  EXPECT_TRUE(IsWindowEnabled(popup->hGetHwnd()));
  // A popup that someone else had disabled stays disabled.
  EXPECT_FALSE(IsWindowEnabled(dejaInactif->hGetHwnd()));
  EXPECT_EQ(modale->Modal().lstFenetresDesactivees.nNombre(), 0);
}

TEST_F(ModalRun, AWindowDestroyedMeanwhileIsSkippedWhenTheOthersAreEnabled) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* popup = Popup(parent->hGetHwnd());
  CFenetre* modale = Fenetre(200, 150);
  modale->DesactiveFenetresPourModal(parent->hGetHwnd());
  ASSERT_EQ(modale->Modal().lstFenetresDesactivees.nNombre(), 2);
  popup->DetruitFenetre();
  modale->ReactiveFenetresDesactivees();
  EXPECT_TRUE(IsWindowEnabled(parent->hGetHwnd()));
}

TEST_F(ModalRun, AnEnableRequestWhilePaintingIsSuspendedIsCarriedOutLater) {
  CFenetre* fenetre = Fenetre(200, 100);
  const HWND hWnd = fenetre->hGetHwnd();
  EnableWindow(hWnd, FALSE);
  fenetre->SuspendPeinture(true);
  fenetre->OnDemandeActivation(TRUE);
  EXPECT_FALSE(IsWindowEnabled(hWnd));
  EXPECT_EQ(fenetre->Modal().bActivationDifferee, 1);
  EXPECT_EQ(fenetre->Modal().bDemandeActivationEnAttente, 1);
  MSG message{};
  ASSERT_TRUE(PeekMessageW(&message, hWnd, ox::kMessageDemandeActivation, ox::kMessageDemandeActivation, PM_REMOVE));
  EXPECT_EQ(message.wParam, WPARAM(TRUE));

  // Once painting resumes the request that came back is carried out.
  fenetre->SuspendPeinture(false);
  fenetre->OnDemandeActivation(message.wParam);
  EXPECT_TRUE(IsWindowEnabled(hWnd));
  EXPECT_EQ(fenetre->Modal().bDemandeActivationEnAttente, 0);
  // From the window's own thread the request is carried out at once.
  fenetre->ActiveFenetreSysteme(hWnd, FALSE);
  EXPECT_FALSE(IsWindowEnabled(hWnd));
}

TEST_F(ModalRun, AnotherThreadHasTheWindowEnableItselfOnItsOwnThread) {
  CFenetre* fenetre = Fenetre(200, 100);
  const HWND hWnd = fenetre->hGetHwnd();
  std::atomic<bool> bFini{false};
  std::thread autre([&] {
    fenetre->ActiveFenetreSysteme(hWnd, FALSE);  // waits for the window's thread
    bFini = true;
  });
  EXPECT_TRUE(ox::test::PumpUntil([&] { return bFini.load(); }));
  autre.join();
  EXPECT_FALSE(IsWindowEnabled(hWnd));
  EXPECT_EQ(fenetre->Modal().bDemandeActivationEnAttente, 0);
}

TEST(PopupChains, APopupBelongsToTheOwnerItsChainLeadsTo) {
  const HINSTANCE hInstance = GetModuleHandleW(nullptr);
  const HWND proprietaire =
      CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, hInstance, nullptr);
  const HWND popup =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, proprietaire, nullptr, hInstance, nullptr);
  const HWND petit = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, popup, nullptr, hInstance, nullptr);
  const HWND enfant = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 20, 20, popup, nullptr, hInstance, nullptr);
  EXPECT_TRUE(bEstPopupDe(popup, proprietaire));
  EXPECT_TRUE(bEstPopupDe(petit, proprietaire));
  EXPECT_FALSE(bEstPopupDe(enfant, proprietaire));
  EXPECT_FALSE(bEstPopupDe(proprietaire, proprietaire));
  EXPECT_FALSE(bEstPopupDe(nullptr, proprietaire));
  EXPECT_FALSE(bEstPopupDe(proprietaire, popup));
  DestroyWindow(proprietaire);
}

TEST_F(ModalRun, TheWindowThatDependsOnATopLevelWindowIsTheApplicationsPopupOfIt) {
  CFenetre* parent = Fenetre(400, 300);
  CFenetre* etranger = Fenetre(200, 100);
  // A native popup of the parent that is no window of the application does not count.
  const HWND natif = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 50, 50, parent->hGetHwnd(), nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  EXPECT_EQ(hChercheFenetreDependante(parent->hGetHwnd()), nullptr);
  CFenetre* popup = Popup(parent->hGetHwnd());
  CFenetre* petit = Popup(popup->hGetHwnd());
  EXPECT_EQ(hChercheFenetreDependante(parent->hGetHwnd()), popup->hGetHwnd());
  EXPECT_EQ(hChercheFenetreDependante(popup->hGetHwnd()), petit->hGetHwnd());
  EXPECT_EQ(hChercheFenetreDependante(petit->hGetHwnd()), nullptr);
  EXPECT_EQ(hChercheFenetreDependante(etranger->hGetHwnd()), nullptr);
  EXPECT_EQ(hChercheFenetreDependante(nullptr), nullptr);
  DestroyWindow(natif);
}

TEST_F(ModalRun, EachWindowOfTheLoopRaisesItsNestingAndPostsTheEndWhenItGoes) {
  CFenetre* boucle = Fenetre(300, 200);
  CFenetre* fille = Fenetre(200, 100);
  boucle->Modal().pclFenetreBoucle = boucle;
  fille->Modal().pclFenetreBoucle = boucle;
  boucle->EntreNiveauModal();
  fille->EntreNiveauModal();
  EXPECT_EQ(boucle->Modal().nNiveauModal, 2);
  EXPECT_EQ(boucle->nGetReferences(), 2);  // the joining window holds the loop window

  fille->SortNiveauModal();
  EXPECT_EQ(boucle->Modal().nNiveauModal, 1);
  EXPECT_EQ(boucle->nGetReferences(), 1);
  MSG message{};
  EXPECT_TRUE(
      PeekMessageW(&message, fille->hGetHwnd(), ox::kMessageFinNiveauModal, ox::kMessageFinNiveauModal, PM_REMOVE));
  boucle->SortNiveauModal();
  EXPECT_EQ(boucle->Modal().nNiveauModal, 0);
  ox::test::PumpPending();
}

// A modal-loop hook that asks for the polling loop.
class CrochetSondage : public ox::IModalLoopHook {
 public:
  bool bBoucleSondee() override { return true; }
  void FenetreSeFerme(CFenetre& /*fenetre*/, void* /*contexte*/) override { ++nFermetures; }
  int32_t nFermetures = 0;
};

TEST_F(ModalRun, BothLoopsEndOnQuitAndOnTheEndOfTheLastNestingLevel) {
  CrochetSondage crochet;
  for (bool bSondee : {false, true}) {
    gpclContexteApplication->SetCrochetBoucle(bSondee ? &crochet : nullptr);
    CFenetre* fenetre = Fenetre(200, 100);
    // WM_QUIT ends the run; the window's own closing is not the loop's business.
    PostQuitMessage(0);
    fenetre->BoucleModale();
    EXPECT_TRUE(IsWindow(fenetre->hGetHwnd())) << bSondee;
    EXPECT_EQ(gpclContexteApplication->pclGetFenetreEnCours(), nullptr);

    // The end of a nesting level while another window is still in the loop is swallowed; the last one ends it.
    fenetre->Modal().nNiveauModal = 1;
    PostMessageW(fenetre->hGetHwnd(), ox::kMessageFinNiveauModal, 0, 0);
    PostMessageW(fenetre->hGetHwnd(), WM_APP, 0, 0);
    const HWND hWnd = fenetre->hGetHwnd();
    struct Fin {
      static void CALLBACK Minuterie(HWND h, UINT, UINT_PTR id, DWORD) {
        KillTimer(h, id);
        auto* pclFenetre = static_cast<CFenetre*>(CChamp::pclGetChampParHwnd(h));
        pclFenetre->Modal().nNiveauModal = 0;
        PostMessageW(h, ox::kMessageFinNiveauModal, 0, 0);
      }
    };
    SetTimer(hWnd, 1, 20, Fin::Minuterie);
    fenetre->BoucleModale();
    EXPECT_EQ(fenetre->Modal().nNiveauModal, 0) << bSondee;
  }
}

struct Passation {
  CFenetre* premiere = nullptr;
  CFenetre* seconde = nullptr;
  CFenetre* boucleDeLaSeconde = nullptr;
  int32_t niveauDeLaSeconde = 0;
};
Passation gPassation;

TEST_F(ModalRun, WhenTheLoopWindowGoesFirstItsLoopAndNestingPassToAWindowStillInIt) {
  CFenetre* premiere = Fenetre(300, 200);
  CFenetre* seconde = Fenetre(200, 100);
  premiere->Modal().pclFenetreBoucle = premiere;
  seconde->Modal().pclFenetreBoucle = premiere;
  premiere->EntreNiveauModal();
  seconde->EntreNiveauModal();
  ASSERT_EQ(premiere->Modal().nNiveauModal, 2);
  gPassation = Passation{premiere, seconde};
  struct Minuteries {
    // The loop window goes while the second window is still in its loop.
    static void CALLBACK Premiere(HWND h, UINT, UINT_PTR id, DWORD) {
      KillTimer(h, id);
      SetTimer(gPassation.seconde->hGetHwnd(), 2, 20, Seconde);
      DestroyWindow(h);
    }
    // Now running the handed-over loop: the second window goes too.
    static void CALLBACK Seconde(HWND h, UINT, UINT_PTR id, DWORD) {
      KillTimer(h, id);
      gPassation.boucleDeLaSeconde = gPassation.seconde->Modal().pclFenetreBoucle;
      gPassation.niveauDeLaSeconde = gPassation.seconde->Modal().nNiveauModal;
      DestroyWindow(h);
    }
  };
  SetTimer(premiere->hGetHwnd(), 1, 20, Minuteries::Premiere);
  premiere->BoucleModale();

  EXPECT_EQ(gPassation.boucleDeLaSeconde, seconde);
  EXPECT_EQ(gPassation.niveauDeLaSeconde, 1);
  EXPECT_EQ(premiere->Modal().nNiveauModal, 0);
  EXPECT_EQ(seconde->Modal().nNiveauModal, 0);
  EXPECT_EQ(seconde->hGetHwnd(), nullptr);
  ox::test::PumpPending();
  gPassation = {};
}

TEST_F(ModalRun, TheVMObjectHearsTheRunItsIdleStepsAndThePostedTasks) {
  ox::test::ObjetFenetreTest objet;
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->Liens().pclProjet = &objet;
  gpclContexteApplication->SetModeGo(1);
  PostThreadMessageW(GetCurrentThreadId(), ox::kMessageTacheInactivite, 0, 42);
  struct Fin {
    static void CALLBACK Minuterie(HWND h, UINT, UINT_PTR id, DWORD) {
      KillTimer(h, id);
      PostQuitMessage(0);
    }
  };
  SetTimer(fenetre->hGetHwnd(), 1, 30, Fin::Minuterie);
  fenetre->BoucleModale();
  gpclContexteApplication->SetModeGo(0);
  fenetre->Liens().pclProjet = nullptr;
  EXPECT_EQ(objet.nDebuts, 1);
  EXPECT_EQ(objet.nFins, 1);
  EXPECT_GE(objet.nInactivites, 1);
  EXPECT_EQ(objet.taches, std::vector<OXMOT>{42});
}

// The start of the run is announced for the application's first window, whether the opening marked it or no
// window has been shown yet, and for no other.
TEST_F(ModalRun, OnlyTheFirstWindowsRunIsAnnounced) {
  using ox::test::ExpectedMessage;
  const struct {
    int32_t bAucuneFenetre;
    int32_t bPremiereFenetre;
    int nAnnonces;
  } cas[] = {{1, 0, 1}, {0, 1, 1}, {0, 0, 0}};
  for (const auto& c : cas) {
    CFenetre* fenetre = Fenetre(200, 100);
    fenetre->Ouverture().bPremiereFenetre = c.bPremiereFenetre;
    gpclContexteApplication->SetAucuneFenetre(c.bAucuneFenetre);
    ox::test::MessageRecorder annonces;
    annonces.Watch(fenetre->hGetHwnd());
    annonces.Only({ox::kMessageDebutBoucleModale});
    PostQuitMessage(0);  // taken once the announcement, posted by the run, has gone through
    fenetre->BoucleModale();
    EXPECT_TRUE(annonces.Matches(
        std::vector<ExpectedMessage>(c.nAnnonces, ExpectedMessage{ox::kMessageDebutBoucleModale, ox::test::kPosted})))
        << c.bAucuneFenetre << c.bPremiereFenetre;
    // The first run marks that a window was shown.
    EXPECT_EQ(gpclContexteApplication->bGetAucuneFenetre(), 0);
  }
}

TEST_F(ModalRun, TheRunEndsWhenItsWindowIsDestroyed) {
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->AjouteReference();
  fenetre->Modal().bReferenceBoucle = 1;  // the opener's reference, which the run drops
  struct Fin {
    static void CALLBACK Minuterie(HWND h, UINT, UINT_PTR id, DWORD) {
      KillTimer(h, id);
      DestroyWindow(h);
    }
  };
  SetTimer(fenetre->hGetHwnd(), 1, 20, Fin::Minuterie);
  fenetre->BoucleModale();
  EXPECT_EQ(fenetre->hGetHwnd(), nullptr);
  EXPECT_EQ(fenetre->nGetReferences(), 1);
}

TEST_F(ModalRun, AnInPlaceEditorGetsItsKeysUntranslatedButAltAndItsKeypadDigits) {
  CFenetre* fenetre = Fenetre(200, 100);
  ox::test::ChampTest* champ = Champ(fenetre, 10, 10, 80, 24, 0);
  const LPARAM kAlt = LPARAM(1) << 29;
  const struct {
    WPARAM key;
    LPARAM data;
    bool editing;
    bool translated;
  } cases[] = {
      {'A', 0, false, true},          {'A', 0, true, false},        {VK_MENU, kAlt, true, true},
      {VK_NUMPAD5, kAlt, true, true}, {VK_NUMPAD5, 0, true, false}, {VK_F1, kAlt, true, false},
  };
  for (const auto& c : cases) {
    champ->bEdition = c.editing;
    MSG message{};
    message.hwnd = champ->hGetHwnd();
    message.message = WM_KEYDOWN;
    message.wParam = c.key;
    message.lParam = c.data;
    EXPECT_EQ(bDoitTraduireMessage(message), c.translated) << c.key << " " << c.editing;
  }
  // A window that is not the library's is always translated.
  MSG etranger{};
  etranger.hwnd = GetDesktopWindow();
  etranger.message = WM_KEYDOWN;
  etranger.wParam = 'A';
  EXPECT_TRUE(bDoitTraduireMessage(etranger));
}

TEST(PendingMessages, DrainingWithoutInputRemovesClicksAndKeysForGood) {
  const HWND fenetre = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
  ox::test::PumpPending();
  PostMessageW(fenetre, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(fenetre, WM_KEYDOWN, 'A', 1);
  PostMessageW(fenetre, WM_APP + 7, 1, 2);
  EXPECT_TRUE(bTraiteMessagesEnAttente(-1, fenetre, true));
  MSG message{};
  EXPECT_FALSE(PeekMessageW(&message, fenetre, 0, 0, PM_NOREMOVE));

  ShowWindow(fenetre, SW_SHOWNA);
  ox::test::PumpPending();
  InvalidateRect(fenetre, nullptr, TRUE);
  EXPECT_TRUE(bTraiteMessagesPeinture(false));
  EXPECT_FALSE(GetUpdateRect(fenetre, nullptr, FALSE));
  DestroyWindow(fenetre);
}

}  // namespace
