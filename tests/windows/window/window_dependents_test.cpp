// The windows that depend on a window are asked before it closes: a refusal stops the questions and keeps every
// window, and a window of another thread is asked on its own thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

#include "controls/base/control_hierarchy.h"
#include "support/multi_threaded_run.h"
#include "support/pump.h"
#include "window_fixture.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"

namespace ox::test {
namespace {

// A control that notes the thread that asks it.
class ChampThread : public ChampTest {
 public:
  bool bAccepteFermetureFenetre() override {
    nThread = GetCurrentThreadId();
    return ChampTest::bAccepteFermetureFenetre();
  }
  std::atomic<DWORD> nThread{0};
};

class DependentWindows : public WindowTest {
 protected:
  // A window opened from the parent, with a VM object standing in so that its controls are asked.
  CFenetre* Dependante(CFenetre* parent) {
    CFenetre* fenetre = Fenetre(160, 100);
    fenetre->Mdi().pclFenetreParente = parent;
    fenetre->Liens().pclProjet = &m_projet;
    return fenetre;
  }
  void TearDown() override {
    for (CFenetre* fenetre : fenetres) fenetre->Liens().pclProjet = nullptr;
    WindowTest::TearDown();
  }
  ObjetFenetreTest m_projet;
};

TEST_F(DependentWindows, ARefusalStopsTheQuestionsAndTheParentStaysOpen) {
  CFenetre* parent = Fenetre(300, 200);
  ChampTest* premier = Champ(Dependante(parent), 4, 4, 40, 20, 0);
  ChampTest* refus = Champ(Dependante(parent), 4, 4, 40, 20, 0);
  ChampTest* dernier = Champ(Dependante(parent), 4, 4, 40, 20, 0);
  refus->bAccepteFermeture = false;

  // A window that no code serves closes without asking anyone.
  EXPECT_TRUE(parent->bAccepteFermeture(false));
  EXPECT_EQ(premier->nQuestionsFermeture, 0);
  parent->Liens().pclProjet = &m_projet;

  EXPECT_FALSE(parent->bAccepteFermeture(true));
  EXPECT_EQ(premier->nQuestionsFermeture, 1);
  EXPECT_EQ(refus->nQuestionsFermeture, 1);
  EXPECT_EQ(dernier->nQuestionsFermeture, 0) << "the windows after a refusal are not asked";

  refus->bAccepteFermeture = true;
  EXPECT_TRUE(parent->bAccepteFermeture(true));
  EXPECT_EQ(dernier->nQuestionsFermeture, 1);
  // The leak check at the end of the test sees any reference that a question kept.
}

TEST_F(DependentWindows, AWindowOfAnotherThreadIsAskedOnItsOwnThread) {
  CFenetre* parent = Fenetre(300, 200);
  parent->Liens().pclProjet = &m_projet;
  CFenetre* autre = nullptr;
  auto* champ = new ChampThread;
  std::atomic<bool> pret{false};
  std::atomic<bool> fin{false};
  DWORD nThreadAutre = 0;
  const ox::test::LibraryMarkerMultiThreadedRun run;  // until the other thread has ended, at the end of the test
  std::thread travail([&] {
    nThreadAutre = GetCurrentThreadId();
    autre = Dependante(parent);
    champ->Hierarchie().pclFenetreMere = autre;
    autre->Conteneur().AjouteChamp(champ, 0);
    champ->nLibereReference();
    pret = true;
    MSG message;
    while (!fin) {
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
      Sleep(1);
    }
    DestroyWindow(autre->hGetHwnd());
  });
  ASSERT_TRUE(PumpUntil([&] { return pret.load(); }));
  champ->bAccepteFermeture = false;
  EXPECT_FALSE(parent->bAccepteFermeture(true));
  EXPECT_EQ(champ->nThread.load(), nThreadAutre);
  const HWND hAutre = autre->hGetHwnd();
  ASSERT_TRUE(IsWindow(hAutre));
  bool bRefuse = false;
  parent->TraiteFermeture(bRefuse);
  EXPECT_TRUE(bRefuse);
  EXPECT_FALSE(autre->EtatFermeture().bFermetureEnCours) << "a refused close leaves the other thread's window open";

  // Once the parent closes, the window of the other thread closes on its own thread.
  champ->bAccepteFermeture = true;
  champ->nThread = 0;
  parent->TraiteFermeture(bRefuse = false);
  EXPECT_FALSE(bRefuse);
  EXPECT_EQ(champ->nThread.load(), nThreadAutre);
  // The message is sent: when the parent goes on, the other thread has closed its window.
  EXPECT_TRUE(!IsWindow(hAutre) || autre->EtatFermeture().bFermetureEnCours);
  fin = true;
  travail.join();
}

}  // namespace
}  // namespace ox::test
