// What the application context does to all its open windows at once: titles, values shown again, and the paint of
// what is pending.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/context_interface.h"
#include "bridge/context/open_window_services.h"
#include "controls/base/control_type.h"
#include "core/listeners/listener_list.h"
#include "core/system/owned_handle.h"
#include "draw/effects/transition_effect.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_fixture.h"
#include "windows/window/window_links.h"

namespace ox::test {
namespace {

// A control that notes each time it is asked to show its value again.
class ChampRafraichi : public ChampTest {
 public:
  explicit ChampRafraichi(std::vector<ChampRafraichi*>& journal) : m_journal(journal) {}
  void RafraichitValeur() override { m_journal.push_back(this); }

 private:
  std::vector<ChampRafraichi*>& m_journal;
};

std::wstring Titre(CFenetre* fenetre) {
  wchar_t texte[128] = {};
  GetWindowTextW(fenetre->hGetHwnd(), texte, 128);
  return texte;
}

class OpenWindowsTest : public WindowTest {
 protected:
  void TearDown() override {
    // The windows let their objects go before the objects do.
    WindowTest::TearDown();
    gpclContexteApplication->SetTitreFenetresEtoile(L"");
    gpclContexteApplication->SetTitreApplication(L"");
  }
  CInterfaceContexte& Contexte() { return *gpclContexteApplication->pclGetInterfaceContexte(); }

  ObjetFenetreTest communes[2];
};

TEST_F(OpenWindowsTest, EveryControlOfEveryOpenWindowShowsItsValueAgainInListOrder) {
  std::vector<ChampRafraichi*> journal;
  CFenetre* premiere = Fenetre(200, 100);
  CFenetre* seconde = Fenetre(200, 100);
  ChampRafraichi* a = AjouteChamp(premiere, new ChampRafraichi(journal), 0, 0, 20, 20);
  ChampRafraichi* b = AjouteChamp(premiere, new ChampRafraichi(journal), 0, 30, 20, 20);
  ChampRafraichi* c = AjouteChamp(seconde, new ChampRafraichi(journal), 0, 0, 20, 20);

  Contexte().RafraichitValeursChamps();

  EXPECT_EQ(journal, (std::vector<ChampRafraichi*>{a, b, c}));
}

// A camera control, as far as the walks over the controls can tell.
class ChampCamera : public ChampTest {
 public:
  int32_t nGetType() const override { return nIdType(ControlType::Camera); }
};

// Notes each control that a walk hands it.
class VisiteurNote : public ControlVisitor {
 public:
  void Visite(CChamp& champ) override { visites.push_back(&champ); }
  std::vector<CChamp*> visites;
};

TEST_F(OpenWindowsTest, WalksHandEveryControlOrOnlyTheCamerasOfEveryOpenWindowInListOrder) {
  CFenetre* premiere = Fenetre(200, 100);
  CFenetre* seconde = Fenetre(200, 100);
  ChampTest* a = AjouteChamp(premiere, new ChampTest, 0, 0, 20, 20);
  ChampCamera* b = AjouteChamp(premiere, new ChampCamera, 0, 30, 20, 20);
  ChampCamera* c = AjouteChamp(seconde, new ChampCamera, 0, 0, 20, 20);
  ChampTest* d = AjouteChamp(seconde, new ChampTest, 0, 30, 20, 20);

  VisiteurNote tous;
  gpclContexteApplication->PourChaqueChamp(tous);
  VisiteurNote cameras;
  gpclContexteApplication->PourChaqueCamera(cameras);

  EXPECT_EQ(tous.visites, (std::vector<CChamp*>{a, b, c, d}));
  EXPECT_EQ(cameras.visites, (std::vector<CChamp*>{b, c}));
}

TEST_F(OpenWindowsTest, TheCommonTitleGoesOnlyToTheWindowsThatTakeIt) {
  CFenetre* commune = Fenetre(200, 100);
  CFenetre* propre = Fenetre(200, 100);
  CFenetre* sansObjet = Fenetre(200, 100);
  communes[0].bTitreCommun = 1;
  commune->Liens().pclProjet = &communes[0];
  propre->Liens().pclProjet = &communes[1];
  for (CFenetre* fenetre : {commune, propre, sansObjet}) fenetre->SetTitre(L"Own");

  EXPECT_EQ(Contexte().bSetTitreFenetresEtoile(L"Orders 2027"), OXTRUE);
  EXPECT_EQ(Titre(commune), L"Orders 2027");
  EXPECT_EQ(Titre(propre), L"Own");
  EXPECT_EQ(Titre(sansObjet), L"Own");

  // An empty common title is kept but changes no window.
  EXPECT_EQ(Contexte().bSetTitreFenetresEtoile(L""), OXTRUE);
  EXPECT_TRUE(gpclContexteApplication->sGetTitreFenetresEtoile().bVide());
  EXPECT_EQ(Titre(commune), L"Orders 2027");
}

// A window names its project's owner object only when its object in the VM reports one.
TEST_F(OpenWindowsTest, AWindowNamesItsProjectsOwnerObjectOnlyWhenThereIsOne) {
  CFenetre* avec = Fenetre(200, 100);
  CFenetre* sans = Fenetre(200, 100);
  CFenetre* sansObjet = Fenetre(200, 100);
  communes[0].pszProprietaire = L"Accounts";
  avec->Liens().pclProjet = &communes[0];
  sans->Liens().pclProjet = &communes[1];
  EXPECT_TRUE(avec->bObjetProprietaireProjet());
  EXPECT_STREQ(avec->pszGetNomProprietaireProjet(), L"Accounts");
  for (CFenetre* fenetre : {sans, sansObjet}) {
    EXPECT_FALSE(fenetre->bObjetProprietaireProjet());
    EXPECT_EQ(fenetre->pszGetNomProprietaireProjet(), nullptr);
  }
}

TEST_F(OpenWindowsTest, TheApplicationTitleGoesToEveryOpenWindowAndNamesTheApplication) {
  CFenetre* premiere = Fenetre(200, 100);
  CFenetre* seconde = Fenetre(200, 100);

  EXPECT_TRUE(gpclContexteApplication->bSetTitreApplication(L"Stock"));
  EXPECT_EQ(Titre(premiere), L"Stock");
  EXPECT_EQ(Titre(seconde), L"Stock");
  EXPECT_STREQ(gpclContexteApplication->pszNom(), L"Stock");

  // An empty one leaves the titles as they are.
  EXPECT_TRUE(gpclContexteApplication->bSetTitreApplication(L""));
  EXPECT_EQ(Titre(premiere), L"Stock");
}

TEST_F(OpenWindowsTest, TheLookupByNameAnswersTheNewerOfTwoWindowsAndReadsADotAsAnUnderscore) {
  CFenetre* ancienne = Fenetre(200, 100);
  CFenetre* recente = Fenetre(200, 100);
  for (CFenetre* fenetre : {ancienne, recente}) fenetre->SetNom(L"FEN_Order");

  EXPECT_EQ(pclTrouveFenetre(L"fen_order"), recente);
  EXPECT_EQ(pclTrouveFenetre(L"FEN.Order"), recente);

  // A newer window of that name that has no native window is never found.
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  auto* sansFenetre = dynamic_cast<CFenetre*>(objet);
  sansFenetre->SetNom(L"FEN_Order");
  AjouteFenetreOuverte(*sansFenetre);
  EXPECT_EQ(pclTrouveFenetre(L"FEN_Order"), recente);
  RetireFenetre(*sansFenetre);
  sansFenetre->nLibereReference();
}

TEST_F(OpenWindowsTest, PendingPaintIsDoneAtOnceExceptInAWindowWhoseDrawingIsSuspended) {
  CFenetre* libre = Fenetre(200, 100);
  CFenetre* suspendue = Fenetre(200, 100);
  for (CFenetre* fenetre : {libre, suspendue}) {
    ShowWindow(fenetre->hGetHwnd(), SW_SHOWNOACTIVATE);
    UpdateWindow(fenetre->hGetHwnd());
  }
  suspendue->SetSuspendu(true);
  for (CFenetre* fenetre : {libre, suspendue}) InvalidateRect(fenetre->hGetHwnd(), nullptr, FALSE);
  // As from a thread other than the main one, which leaves the desktop's other windows alone (on the main thread,
  // the desktop's own update repaints every top-level window of the thread).
  const uint32_t principal = gpclContexteApplication->SetThreadPrincipal(0u);

  gpclContexteApplication->MetAJourFenetres();

  gpclContexteApplication->SetThreadPrincipal(principal);
  EXPECT_FALSE(GetUpdateRect(libre->hGetHwnd(), nullptr, FALSE));
  EXPECT_TRUE(GetUpdateRect(suspendue->hGetHwnd(), nullptr, FALSE));
  suspendue->SetSuspendu(false);
}

// The kind of region that the native window shows: ERROR when it has none (its whole area).
int RegionDe(CFenetre* fenetre) {
  const GdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
  return GetWindowRgn(fenetre->hGetHwnd(), region.get());
}

TEST_F(OpenWindowsTest, AMaskedWindowShowsNothingUntilEveryWindowIsUnmasked) {
  CFenetre* masquee = Fenetre(200, 100);
  CFenetre* autre = Fenetre(200, 100);
  masquee->SetMasque(true);
  EXPECT_EQ(RegionDe(masquee), NULLREGION);
  EXPECT_EQ(RegionDe(autre), ERROR);

  DemasqueFenetres();
  EXPECT_EQ(RegionDe(masquee), ERROR);
  EXPECT_EQ(RegionDe(autre), ERROR);
}

TEST_F(OpenWindowsTest, EveryOpenWindowKnowsWhileATransitionEffectRuns) {
  CFenetre* une = Fenetre(200, 100);
  CFenetre* autre = Fenetre(200, 100);
  SignaleEffet(true);
  SignaleEffet(true);
  EXPECT_TRUE(une->Peinture().bEffetEnCours);
  EXPECT_TRUE(autre->Peinture().bEffetEnCours);
  SignaleEffet(false);
  EXPECT_TRUE(une->Peinture().bEffetEnCours) << "one effect still runs";
  SignaleEffet(false);
  EXPECT_FALSE(une->Peinture().bEffetEnCours);
  EXPECT_FALSE(autre->Peinture().bEffetEnCours);
}

// A listener that notes what the container does with it.
struct EcouteurNote : IEcouteur {
  void Prend() override { journal += L"take "; }
  void Relache() override { journal += L"release "; }
  void Notifie() override { journal += L"notify "; }
  std::wstring journal;
};

TEST_F(OpenWindowsTest, AListenerIsNotifiedWhenTheMainThreadsWindowHandlesItsSignal) {
  CFenetre* fenetre = Fenetre(200, 100);
  CListeEcouteursApplication* liste = gpclContexteApplication->pclCreeConteneurEcouteurs();
  EcouteurNote ecouteur;

  liste->AjouteEcouteurA(&ecouteur);
  EXPECT_EQ(ecouteur.journal, L"take ");
  MSG message;
  while (PeekMessageW(&message, fenetre->hGetHwnd(), 0, 0, PM_REMOVE)) DispatchMessageW(&message);

  EXPECT_EQ(ecouteur.journal, L"take notify release ");
  EXPECT_EQ(liste->nReferences(), 1);
  liste->LibereReference();
}

}  // namespace
}  // namespace ox::test
