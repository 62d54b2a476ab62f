// Transition effects inside the library: which effect applies, the one-shot setting for the next window, and the
// wait for a playing effect, which lets the effect's end through and leaves the user's input queued.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "bridge/context/application_context.h"
#include "window_fixture.h"
#include "windows/window/window.h"
#include "windows/window/window_effects.h"

// After the fixture, whose `testing` is gtest's.
#include "bridge/context/context_fakes.h"

namespace ox::test {
namespace {

class EffectsTest : public WindowTest {
 protected:
  void TearDown() override {
    gpclContexteApplication->SetEffet1(0, 0, L"");
    gpclContexteApplication->SetEffet2(0, 0, L"");
    gpclContexteApplication->SetEffet3(0, 0, L"");
    WindowTest::TearDown();
  }
};

// The system keeps a drawing object of its own once the first layered picture has been shown; the leak check
// does not count what this first effect makes it keep.
class WarmUp : public EffectsTest {};

TEST_F(WarmUp, AFirstEffectPlays) {
  CFenetre* fenetre = Fenetre(120, 80);
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWNOACTIVATE);
  fenetre->Effets().nEffetFermeture = 0x1001;
  fenetre->Effets().nDureeEffetFermeture = 60;
  fenetre->JoueEffet(false);
  EXPECT_EQ(fenetre->nGetNbTraitementsEnCours(), 0);
}

TEST_F(EffectsTest, AWindowThatNeverPlaysEffectsLeavesTheNextWindowsEffectForTheNextWindow) {
  CFenetre* jamais = Fenetre(200, 100);
  gpclContexteApplication->SetEffet1(0x1001, 400, L"");
  jamais->Effets().nEffetOuverture = -1;
  EXPECT_FALSE(jamais->bEffetOuvertureAJouer());
  EXPECT_EQ(gpclContexteApplication->EffetTransition(0).nValeur, 0x1001);
  CFenetre* autre = Fenetre(200, 100);
  EXPECT_TRUE(autre->bEffetOuvertureAJouer());
  int32_t genre = 0;
  int32_t duree = 0;
  CChaine son;
  autre->GetParamEffetOuverture(genre, duree, son);
  EXPECT_EQ(genre, 0x1001);
  EXPECT_EQ(duree, 400);
  // Without any setting, a window plays its own effect only.
  gpclContexteApplication->SetEffet1(0, 0, L"");
  EXPECT_FALSE(autre->bEffetOuvertureAJouer());
  autre->Effets().nEffetOuverture = 0x2001;
  EXPECT_TRUE(autre->bEffetOuvertureAJouer());
}

TEST_F(EffectsTest, TheNextWindowsEffectPlaysOnceAndIsThenEmpty) {
  CFenetre* fenetre = Fenetre(200, 100);
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWNOACTIVATE);
  gpclContexteApplication->SetEffet1(3, 200, L"");
  ASSERT_TRUE(fenetre->bEffetFermetureAJouer());
  fenetre->JoueEffet(false);  // a closing effect plays on the calling thread
  EXPECT_EQ(fenetre->nGetNbTraitementsEnCours(), 0);
  EXPECT_EQ(gpclContexteApplication->EffetTransition(0).nValeur, 0);
  EXPECT_EQ(gpclContexteApplication->EffetTransition(0).nDelaiMs, 0);
  EXPECT_FALSE(fenetre->bEffetFermetureAJouer());
  // A hidden or minimised window plays no closing effect.
  fenetre->Effets().nEffetFermeture = 0x1001;
  EXPECT_TRUE(fenetre->bEffetFermetureAJouer());
  ShowWindow(fenetre->hGetHwnd(), SW_MINIMIZE);
  EXPECT_FALSE(fenetre->bEffetFermetureAJouer());
  ShowWindow(fenetre->hGetHwnd(), SW_HIDE);
  EXPECT_FALSE(fenetre->bEffetFermetureAJouer());
}

// The every-window effects: an opening plays for a window that the application's code runs, a closing for an
// application that has its project.
TEST_F(EffectsTest, EveryWindowEffectsNeedTheWindowsOrTheApplicationsProject) {
  CFenetre* fenetre = Fenetre(200, 100);
  ShowWindow(fenetre->hGetHwnd(), SW_SHOWNOACTIVATE);
  gpclContexteApplication->SetEffet2(0x1001, 300, L"");
  gpclContexteApplication->SetEffet3(0x1001, 300, L"");
  EXPECT_FALSE(fenetre->bEffetOuvertureAJouer());
  EXPECT_FALSE(fenetre->bEffetFermetureAJouer());
  ox::testing::FakeProjectSettings projet;
  ox::testing::FakeModuleManager gestionnaire;
  gestionnaire.projectSettings = &projet;
  IGestionnaireModules* avant = gpclContexteApplication->pclRemplaceGestionnaireModules(&gestionnaire);
  EXPECT_FALSE(fenetre->bEffetOuvertureAJouer());
  EXPECT_TRUE(fenetre->bEffetFermetureAJouer());
  gpclContexteApplication->pclRemplaceGestionnaireModules(avant);
}

// The opening effect starts from the origin control, or from a small square under the cursor; the closing effect
// goes back there, and to the empty rectangle when the window opened without one.
TEST_F(EffectsTest, TheOpeningEffectStartsFromTheOriginControlOrUnderTheCursor) {
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->Effets().nEffetOuverture = 0x1001;
  fenetre->Effets().nDureeEffetOuverture = 60;
  EXPECT_TRUE(IsRectEmpty(&fenetre->Effets().rectOrigineEffet));
  SetCursorPos(300, 200);
  POINT curseur{};
  GetCursorPos(&curseur);
  fenetre->JoueEffet(true);
  fenetre->AttendFinTraitements();
  EXPECT_EQ(fenetre->nGetNbTraitementsEnCours(), 0);
  const RECT sousCurseur{curseur.x, curseur.y, curseur.x + 16, curseur.y + 16};
  EXPECT_TRUE(EqualRect(&fenetre->Effets().rectOrigineEffet, &sousCurseur));

  CFenetre* autre = Fenetre(160, 120);
  ChampTest* origine = Champ(autre, 10, 10, 40, 20, 0);
  fenetre->Effets().pclChampOrigineEffet = origine;
  fenetre->JoueEffet(true);
  fenetre->AttendFinTraitements();
  RECT rcOrigine{};
  GetWindowRect(origine->hGetHwnd(), &rcOrigine);
  EXPECT_TRUE(EqualRect(&fenetre->Effets().rectOrigineEffet, &rcOrigine));
  fenetre->Effets().pclChampOrigineEffet = nullptr;
}

TEST_F(EffectsTest, WaitingForAnEffectLeavesTheUsersInputQueued) {
  CFenetre* fenetre = Fenetre(200, 100);
  const HWND hWnd = fenetre->hGetHwnd();
  fenetre->SetNbTraitementsEnCours(1);
  PostMessageW(hWnd, WM_KEYDOWN, 'A', 0);
  PostMessageW(hWnd, WM_LBUTTONDOWN, 0, 0);
  // Another thread ends the effect through a message that the wait must let through. It does not wait for the
  // answer: the wait may see the count at 0 and end before dispatching it, and the join below would then never end.
  std::thread fin([hWnd, fenetre] {
    Sleep(30);
    fenetre->SetNbTraitementsEnCours(0);
    SendNotifyMessageW(hWnd, WM_NULL, 0, 0);
  });
  fenetre->AttendFinTraitements();
  fin.join();
  EXPECT_EQ(fenetre->nGetNbTraitementsEnCours(), 0);
  MSG message;
  EXPECT_TRUE(PeekMessageW(&message, hWnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
  EXPECT_TRUE(PeekMessageW(&message, hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
}

TEST_F(EffectsTest, TheWaitLetsThroughAnEndMessageSentAfterItSawTheEffectEnd) {
  CFenetre* fenetre = Fenetre(200, 100);
  const HWND hWnd = fenetre->hGetHwnd();
  fenetre->SetNbTraitementsEnCours(1);
  fenetre->Effets().bExecutionEffet.store(1);
  // The runner's order: the state goes to 0 before the end message is sent; the waiter's first look at the state
  // comes in between, so that its loop ends without dispatching anything.
  std::atomic<bool> ended{false};
  std::thread runner([&] {
    fenetre->SetNbTraitementsEnCours(0);
    Sleep(50);
    fenetre->Effets().bEnvoiFinEffet.store(1);
    SendMessageW(hWnd, WM_NULL, 0, 0);
    fenetre->Effets().bEnvoiFinEffet.store(0);
    fenetre->Effets().bExecutionEffet.store(0);
    ended = true;
  });
  while (fenetre->nGetNbTraitementsEnCours() != 0) Sleep(1);
  fenetre->AttendFinTraitements();
  // The wait ends once the runner is through, not after giving up on a runner blocked in its send.
  EXPECT_TRUE(ended.load());
  EXPECT_EQ(fenetre->Effets().bExecutionEffet.load(), 0);
  // Should it have given up, the runner's send gets through here so that the join ends.
  while (!ended.load()) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(1);
  }
  runner.join();
}

}  // namespace
}  // namespace ox::test
