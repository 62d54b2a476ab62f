// The application's listener container, notified later on the main window, and the pointer array.
#include "core/listeners/listener_list.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct Ecouteur : IEcouteur {
  explicit Ecouteur(std::vector<std::string>& journal, std::string nom) : journal_(journal), nom_(std::move(nom)) {}
  void Prend() override { journal_.push_back("take " + nom_); }
  void Relache() override { journal_.push_back("release " + nom_); }
  void Notifie() override { journal_.push_back("notify " + nom_); }
  std::vector<std::string>& journal_;
  std::string nom_;
};

HWND gFenetre = nullptr;
LRESULT CALLBACK Procedure(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == ox::kMessageDiffuseEcouteurs) {
    CListeEcouteursApplication::TraiteMessage(w);
    return 0;
  }
  return DefWindowProcW(h, m, w, l);
}

// The message-only window that stands for the main window.
HWND CreeFenetre() {
  WNDCLASSW classe{};
  classe.lpfnWndProc = Procedure;
  classe.hInstance = GetModuleHandleW(nullptr);
  classe.lpszClassName = L"OxListenerTest";
  RegisterClassW(&classe);  // fails harmlessly when a test registered it already
  return CreateWindowW(L"OxListenerTest", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, classe.hInstance, nullptr);
}

int Pompe() {
  int traites = 0;
  MSG msg;
  while (PeekMessageW(&msg, gFenetre, 0, 0, PM_REMOVE)) {
    traites += msg.message == ox::kMessageDiffuseEcouteurs;
    DispatchMessageW(&msg);
  }
  return traites;
}

TEST(Listeners, NotifiedLaterOnTheMainWindowInTheirOrder) {
  gFenetre = CreeFenetre();
  ASSERT_NE(gFenetre, nullptr);
  CListeEcouteursApplication::FixeFenetrePrincipale([] { return gFenetre; });

  std::vector<std::string> journal;
  Ecouteur a(journal, "a"), b(journal, "b"), c(journal, "c");
  auto* liste = new CListeEcouteursApplication();
  liste->AjouteEcouteurA(&a);
  liste->AjouteEcouteurA(&b);
  liste->AjouteEcouteurA(nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"take a", "take b"}));
  EXPECT_EQ(liste->nReferences(), 3);  // one per pending message
  EXPECT_EQ(Pompe(), 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"take a", "take b", "notify a", "release a", "notify b", "release b"}));
  EXPECT_EQ(liste->nReferences(), 1);

  // Without a main window the listener waits; destroying the container releases it unnotified.
  CListeEcouteursApplication::FixeFenetrePrincipale(nullptr);
  journal.clear();
  liste->AjouteEcouteurB(&c);
  EXPECT_EQ(Pompe(), 0);
  liste->LibereReference();
  EXPECT_EQ(journal, (std::vector<std::string>{"take c", "release c"}));
  DestroyWindow(gFenetre);
}

// Any program can post the message with any address: a list that the library did not post for is left alone.
TEST(Listeners, AMessageThatTheLibraryDidNotPostNotifiesNothing) {
  gFenetre = CreeFenetre();
  ASSERT_NE(gFenetre, nullptr);
  CListeEcouteursApplication::FixeFenetrePrincipale(nullptr);

  std::vector<std::string> journal;
  Ecouteur a(journal, "a");
  auto* liste = new CListeEcouteursApplication();
  liste->AjouteEcouteurA(&a);
  CListeEcouteurs* pclListe = liste;
  liste->AjouteReference();  // what a notification would release
  ASSERT_TRUE(PostMessageW(gFenetre, ox::kMessageDiffuseEcouteurs, reinterpret_cast<WPARAM>(pclListe), 0));
  EXPECT_EQ(Pompe(), 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"take a"}));
  EXPECT_EQ(liste->nReferences(), 2);
  liste->LibereReference();
  liste->LibereReference();
  DestroyWindow(gFenetre);
}

// A window that goes takes its pending batches out of its queue, where the system would drop them: each goes to the
// main window that remains and is notified there, or, with none left, is released at once with its listeners.
TEST(Listeners, ABatchLeftForAWindowThatGoesMovesToTheNextMainWindowOrIsReleased) {
  const HWND going = CreeFenetre();
  const HWND next = CreeFenetre();
  ASSERT_NE(going, nullptr);
  ASSERT_NE(next, nullptr);
  CListeEcouteursApplication::FixeFenetrePrincipale([] { return gFenetre; });

  std::vector<std::string> journal;
  Ecouteur a(journal, "a"), b(journal, "b");
  auto* liste = new CListeEcouteursApplication();
  gFenetre = going;
  liste->AjouteEcouteurA(&a);
  EXPECT_EQ(liste->nReferences(), 2);
  gFenetre = next;
  CListeEcouteursApplication::RetireMessagesEnAttente(going);
  EXPECT_EQ(liste->nReferences(), 2) << "the message to the next window holds it now";
  EXPECT_EQ(Pompe(), 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"take a", "notify a", "release a"}));
  EXPECT_EQ(liste->nReferences(), 1);

  liste->LibereReference();

  // As a posted call leaves it: only its message holds the batch.
  journal.clear();
  gFenetre = going;
  liste = new CListeEcouteursApplication();
  liste->AjouteEcouteurB(&b);
  liste->LibereReference();
  gFenetre = nullptr;
  CListeEcouteursApplication::RetireMessagesEnAttente(going);
  EXPECT_EQ(journal, (std::vector<std::string>{"take b", "release b"}));
  // Nothing is left in the queue to notify later.
  gFenetre = going;
  EXPECT_EQ(Pompe(), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"take b", "release b"}));
  CListeEcouteursApplication::FixeFenetrePrincipale(nullptr);
  DestroyWindow(going);
  DestroyWindow(next);
  gFenetre = nullptr;
}

TEST(PointerArray, GrowsAndZeroes) {
  CTableauPointeurs tableau(4);
  int x = 0;
  EXPECT_EQ(tableau.nAjoute(&x), 0);
  EXPECT_EQ(tableau.nCapacite, 5);
  void** slot = tableau.pElement(9);
  EXPECT_EQ(tableau.nNombre, 10);
  EXPECT_EQ(*slot, nullptr);
  EXPECT_EQ(tableau[0], &x);
  tableau.FixeNombre(0);
  EXPECT_EQ(tableau.nCapacite, 0);
  EXPECT_EQ(tableau.pDonnees, nullptr);
}

}  // namespace
