// The application's sleep and lock: windows put away and brought back, the one icon left when none could be
// minimised, the lock window asked for when a sleeping window is activated, and its answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The window fixture first: it names the test framework's namespace before the fakes add one of the library's.
#include "window_fixture.h"

#include "bridge/context/context_fakes.h"
#include "bridge/context/context_interface.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "core/system/clock.h"
#include "support/pump.h"
#include "windows/window/open_windows.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"

namespace {

using ox::test::WindowTest;

// This style has no WS_MINIMIZEBOX, so sleep hides such a window instead of minimising it, unless
// no window on screen can be minimised.
constexpr DWORD kDialogue = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// A VM that runs the lock window: it records the call and answers what the test chose.
class VerrouVM : public ox::testing::FakeRuntime {
 public:
  // The texts pushed for the call being prepared; nAppelleFonction moves them into appels as one
  // entry, so appels[n].size() is the argument count of call n.
  std::vector<std::wstring> parametres;
  std::vector<std::vector<std::wstring>> appels;
  // Borrowed from the caller between PrepareResultat and the call that fills it, then dropped so
  // that a later call cannot write through a stale pointer.
  CValeur* resultat = nullptr;
  bool deverrouille = false;
  // Entry 16 is the project's inactivity delay in minutes: 5 there becomes 300000 milliseconds in
  // the context.
  std::vector<int32_t> record = std::vector<int32_t>(32, 0);

  // The text is copied into a std::wstring before the two local values go out of scope. A null
  // text is recorded as an empty one, so the argument count stays right.
  OXBOOL OXSTDCALL bEmpileParametre(const CValeur* valeur, CXError*) override {
    CValeur copie(*valeur);
    CValeur porteur;
    const wchar_t* texte = pszValeurEnChaine(copie, porteur);
    parametres.emplace_back(texte ? texte : L"");
    return 1;
  }
  void OXSTDCALL PrepareResultat(CValeur* valeur) override { resultat = valeur; }
  int32_t OXSTDCALL nAppelleFonction(int32_t, int32_t, int32_t, int32_t, CXError*) override {
    appels.push_back(parametres);
    parametres.clear();
    if (resultat) resultat->SetEntier(deverrouille ? 1 : 0);
    resultat = nullptr;
    return 0;
  }
  // The pointer leads straight into the vector, so tests change entries in place; resizing the
  // vector would leave a pointer already handed out dangling.
  const int32_t* OXSTDCALL pGetReglages(int32_t) override { return record.data(); }
  void OXSTDCALL DemandeFin(int32_t, int32_t) override { ++demandesFin; }
  int demandesFin = 0;
};

class ApplicationLock : public WindowTest {
 protected:
  // The context is a global that outlives each test, so whatever is set here or by a test body has
  // to be undone in TearDown.
  void SetUp() override {
    contexte = gpclContexteApplication;
    contexte->pclRemplaceRuntimeVM(&vm);
    contexte->SetThreadPrincipal(GetCurrentThreadId());
    contexte->SetBibliothequeChargee1(1);
  }
  // Waking comes first, while the machine is still installed. The context must then let go of vm,
  // which is a member of this fixture and is destroyed with it.
  void TearDown() override {
    contexte->Reveille();
    contexte->ArreteMinuterieVeille();
    contexte->SetVeilleActive(0);
    contexte->SetVeilleImposee(0);
    contexte->pclRemplaceRuntimeVM(nullptr);
    contexte->SetBibliothequeChargee1(0);
    WindowTest::TearDown();
  }
  // Makes a named window and shows it without activating it, since an activation is itself an
  // event that these tests count.
  CFenetre* Montree(DWORD style, const wchar_t* nom) {
    CFenetre* fenetre = Fenetre(200, 120, style);
    fenetre->SetNom(nom);
    const HWND hWnd = fenetre->hGetHwnd();
    // Clears both box bits when the caller did not ask for a minimise box, because that bit
    // decides whether sleep minimises the window or hides it.
    if (!(style & WS_MINIMIZEBOX))
      SetWindowLongW(hWnd, GWL_STYLE, GetWindowLongW(hWnd, GWL_STYLE) & ~(WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    ShowWindow(fenetre->hGetHwnd(), SW_SHOWNA);
    fenetre->EtatAffichage().bVisible = true;
    return fenetre;
  }

  CContexteApplication* contexte = nullptr;
  VerrouVM vm;
};

TEST_F(ApplicationLock, AWindowWithAMinimiseBoxIsMinimisedAndADialogHiddenThenBothComeBack) {
  CFenetre* principale = Montree(WS_OVERLAPPEDWINDOW, L"Main");
  CFenetre* dialogue = Montree(kDialogue, L"Dialog");

  contexte->MetEnVeille();
  EXPECT_TRUE(contexte->bEstEnVeille());
  EXPECT_TRUE(IsIconic(principale->hGetHwnd()));
  EXPECT_FALSE(IsWindowVisible(dialogue->hGetHwnd()));
  // The main window already stays as an icon, so no dialog has to be turned into one.
  EXPECT_EQ(contexte->pclGetFenetreIconeVeille(), nullptr);

  contexte->Reveille();
  EXPECT_FALSE(contexte->bEstEnVeille());
  EXPECT_FALSE(IsIconic(principale->hGetHwnd()));
  EXPECT_TRUE(IsWindowVisible(dialogue->hGetHwnd()));
  EXPECT_EQ(contexte->lstGetFenetresEndormies().nNombre(), 0);
}

TEST_F(ApplicationLock, WhenNoWindowCanBeMinimisedOneStaysAsAnIconAndGetsItsStyleBack) {
  CFenetre* premier = Montree(kDialogue, L"First");
  CFenetre* second = Montree(kDialogue, L"Second");

  contexte->MetEnVeille();
  // Neither dialog has a minimise box, so the first one made is lent the style and minimised,
  // while the second is hidden.
  ASSERT_EQ(contexte->pclGetFenetreIconeVeille(), premier);
  EXPECT_TRUE(IsIconic(premier->hGetHwnd()));
  EXPECT_TRUE(GetWindowLongW(premier->hGetHwnd(), GWL_STYLE) & WS_MINIMIZEBOX);
  EXPECT_FALSE(IsWindowVisible(second->hGetHwnd()));

  contexte->Reveille();
  EXPECT_FALSE(IsIconic(premier->hGetHwnd()));
  // The minimise box was only lent for the sleep; waking must take it away again.
  EXPECT_FALSE(GetWindowLongW(premier->hGetHwnd(), GWL_STYLE) & WS_MINIMIZEBOX);
  EXPECT_TRUE(IsWindowVisible(second->hGetHwnd()));
}

TEST_F(ApplicationLock, ActivatingASleepingWindowRunsTheLockWindowWhichWakesTheApplicationOnlyWhenItSaysSo) {
  CFenetre* principale = Montree(WS_OVERLAPPEDWINDOW, L"Main");
  contexte->SetVeilleActive(1);
  contexte->MetEnVeille();
  ASSERT_TRUE(IsIconic(principale->hGetHwnd()));

  // The lock window says no: the application sleeps on.
  vm.record[16] = 5;
  vm.deverrouille = false;
  // SendMessageW returns only once the window has handled the activation, so the lock window's
  // call and its answer can be checked straight away.
  SendMessageW(principale->hGetHwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
  ASSERT_EQ(vm.appels.size(), 1u);
  ASSERT_EQ(vm.appels[0].size(), 2u);
  EXPECT_EQ(vm.appels[0][0], L"OmbrixLockApp");
  EXPECT_TRUE(contexte->bEstEnVeille());
  EXPECT_TRUE(IsIconic(principale->hGetHwnd()));

  // It says yes: the windows come back and the inactivity timer runs again.
  vm.deverrouille = true;
  SendMessageW(principale->hGetHwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(vm.appels.size(), 2u);
  EXPECT_FALSE(contexte->bEstEnVeille());
  EXPECT_FALSE(IsIconic(principale->hGetHwnd()));
  EXPECT_NE(contexte->nGetIdMinuterieVeille(), 0u);
}

TEST_F(ApplicationLock, TheLockWindowAndTheMessageBoxesMayBeActivatedWhileTheApplicationSleeps) {
  // The name differs in case from the "OmbrixLockApp" that the context calls, so this also checks
  // that the comparison ignores case.
  CFenetre* verrou = Montree(kDialogue, L"ombrixlockapp");
  CFenetre* boite = Montree(kDialogue, L"OmbrixMessageBox");
  CFenetre* autre = Montree(kDialogue, L"Other");
  // Sets only the sleeping state; unlike MetEnVeille, no window needs to be put away to ask which
  // activations are blocked.
  contexte->SetEnVeille(1);
  EXPECT_FALSE(contexte->bActivationBloquee(verrou));
  EXPECT_FALSE(contexte->bActivationBloquee(boite));
  EXPECT_TRUE(contexte->bActivationBloquee(autre));
  contexte->SetEnVeille(0);
  EXPECT_FALSE(contexte->bActivationBloquee(autre));
}

TEST_F(ApplicationLock, AWindowClosedWhileTheApplicationSleepsIsNotWoken) {
  Montree(WS_OVERLAPPEDWINDOW, L"Main");
  CFenetre* fermee = Montree(kDialogue, L"Closed");
  contexte->MetEnVeille();
  ASSERT_EQ(contexte->lstGetFenetresEndormies().nNombre(), 2);
  // The closed window has to leave the list of sleeping windows, otherwise waking would reach for
  // a window that is gone.
  RetireFenetre(*fermee);
  EXPECT_EQ(contexte->lstGetFenetresEndormies().nNombre(), 1);
  contexte->Reveille();
  EXPECT_FALSE(contexte->bEstEnVeille());
}

TEST_F(ApplicationLock, AnActivationReadsTheProjectsDelayAndStartsTheInactivityTimer) {
  CFenetre* principale = Montree(WS_OVERLAPPEDWINDOW, L"Main");
  vm.record[16] = 5;
  // One activation reads entry 16, switches the automatic sleep on, starts the timer and notes the
  // name of the first window.
  contexte->FenetreActivee(principale);
  EXPECT_TRUE(contexte->bEstVeilleActive());
  EXPECT_EQ(contexte->nGetDelaiVeille(), 5 * 60000);
  EXPECT_NE(contexte->nGetIdMinuterieVeille(), 0u);
  EXPECT_EQ(contexte->sGetNomPremiereFenetre().pszOuVide(), std::wstring(L"Main"));

  // The application's own choice holds over the project's delay.
  vm.record[16] = 0;
  contexte->SetVeilleImposee(1);
  contexte->FenetreActivee(principale);
  EXPECT_TRUE(contexte->bEstVeilleActive());
}

// What the host's trace routine heard.
struct Trace {
  OXMOT contexte;
  int32_t code;
  const wchar_t* texte;
};
// The trace routine is a plain function that cannot capture anything, so it records into a global,
// which the test clears before listening.
std::vector<Trace> gTraces;
void OXCDECL EcouteTrace(OXMOT contexte, int32_t code, const wchar_t* texte) {
  gTraces.push_back({contexte, code, texte});
}

TEST_F(ApplicationLock, EveryActivationOfAWindowIsReportedToTheHostsTraceRoutineWithCodeZero) {
  CFenetre* principale = Montree(WS_OVERLAPPEDWINDOW, L"Main");
  CInterfaceContexte* compagnon = contexte->pclGetInterfaceContexte();
  gTraces.clear();
  // The number given here comes back as the first argument of each report.
  compagnon->SetSortieTrace(&EcouteTrace, 77);
  contexte->FenetreActivee(principale);
  contexte->FenetreActivee(principale);
  compagnon->SetSortieTrace(nullptr, 0);
  ASSERT_EQ(gTraces.size(), 2u);
  for (const Trace& trace : gTraces) {
    EXPECT_EQ(trace.contexte, OXMOT(77));
    EXPECT_EQ(trace.code, 0);
    EXPECT_EQ(trace.texte, nullptr);
  }
}

// A clock that the test moves.
class HorlogeTest : public ox::Clock {
 public:
  uint64_t TickCount() const override { return tick; }
  // Milliseconds. The start is well above zero, so taking a minute off the unsigned count cannot
  // wrap round.
  uint64_t tick = 1000000;
};

TEST_F(ApplicationLock, TheApplicationSleepsOnceTheDelayHasPassedSinceTheLastActivationOrInput) {
  HorlogeTest horloge;
  // Declared after the clock it refers to, so it is destroyed first.
  const ox::ScopedClock garde(horloge);
  CFenetre* principale = Montree(WS_OVERLAPPEDWINDOW, L"Main");
  vm.record[16] = 5;
  contexte->FenetreActivee(principale);
  // Moves the clock and calls the timer procedure directly, so five minutes pass without waiting
  // or pumping messages.
  const auto Tic = [&](uint64_t ms) {
    horloge.tick += ms;
    CContexteApplication::MinuterieVeille(nullptr, WM_TIMER, contexte->nGetIdMinuterieVeille(), 0);
  };
  // The activation was at 1000000 and the delay is 300000, so 1299999 is one millisecond short.
  Tic(299999);
  EXPECT_FALSE(contexte->bEstEnVeille());
  // A key pressed a minute before the delay ends puts it off.
  contexte->SetTickDerniereSaisie(horloge.tick - 60000);
  // The clock reaches 1300000, a full delay after the activation, but the last input was at
  // 1239999, only 60001 earlier.
  Tic(1);
  EXPECT_FALSE(contexte->bEstEnVeille());
  // At 1540000 the input is 300001 old, past the delay, so the application sleeps and its timer
  // stops.
  Tic(240000);
  EXPECT_TRUE(contexte->bEstEnVeille());
  EXPECT_TRUE(IsIconic(principale->hGetHwnd()));
  EXPECT_EQ(contexte->nGetIdMinuterieVeille(), 0u);
  // The tick comes from the test's clock and would mean nothing against the real one in a later
  // test.
  contexte->SetTickDerniereSaisie(0);
}

}  // namespace

TEST_F(ApplicationLock, ASleepingWindowStaysMinimisedWhenAskedToOpenOrRestoredAndRunsTheLockWindow) {
  CFenetre* principale = Montree(WS_OVERLAPPEDWINDOW, L"Main");
  const HWND hWnd = principale->hGetHwnd();
  // Awake, a minimised window may open.
  EXPECT_EQ(SendMessageW(hWnd, WM_QUERYOPEN, 0, 0), 1);
  contexte->SetVeilleActive(1);
  contexte->MetEnVeille();
  ASSERT_TRUE(IsIconic(hWnd));

  vm.record[16] = 5;
  vm.deverrouille = false;
  // Answering 0 to WM_QUERYOPEN keeps the window minimised; the lock window has already run by
  // then, once for each attempt.
  EXPECT_EQ(SendMessageW(hWnd, WM_QUERYOPEN, 0, 0), 0);
  EXPECT_EQ(vm.appels.size(), 1u);
  EXPECT_EQ(SendMessageW(hWnd, WM_SYSCOMMAND, SC_RESTORE, 0), 0);
  EXPECT_EQ(vm.appels.size(), 2u);
  EXPECT_TRUE(IsIconic(hWnd));
  // A refused restore must not leave this flag set.
  EXPECT_EQ(principale->Cadre().bRestaurationSysteme, 0);
}

TEST_F(ApplicationLock, TheSessionMayEndUnlessTheWindowsCodeReturnedFalse) {
  CFenetre* fenetre = Montree(WS_OVERLAPPEDWINDOW, L"Main");
  const HWND hWnd = fenetre->hGetHwnd();
  ASSERT_NE(fenetre->pclGetContexteExecution(), nullptr);
  // No value returned yet.
  EXPECT_EQ(SendMessageW(hWnd, WM_QUERYENDSESSION, 0, 0), 1);
  CValeur& valeur = fenetre->Liens().valeurFenetre;
  valeur.SetEntier(0);
  EXPECT_EQ(SendMessageW(hWnd, WM_QUERYENDSESSION, 0, 0), 0);
  valeur.SetEntier(1);
  EXPECT_EQ(SendMessageW(hWnd, WM_QUERYENDSESSION, 0, 0), 1);
  // Without the virtual machine the window has no say.
  valeur.SetEntier(0);
  // The value is still 0, which refused the end of the session above; with no machine installed it
  // is not consulted.
  contexte->pclRemplaceRuntimeVM(nullptr);
  EXPECT_EQ(SendMessageW(hWnd, WM_QUERYENDSESSION, 0, 0), 1);
  contexte->pclRemplaceRuntimeVM(&vm);
  // A session that goes on changes nothing.
  EXPECT_EQ(SendMessageW(hWnd, WM_ENDSESSION, 0, 0), 0);
  EXPECT_TRUE(IsWindow(hWnd));
  EXPECT_EQ(vm.demandesFin, 0);
}

TEST_F(ApplicationLock, EndingTheApplicationAsksTheMachineToEndAndClosesEveryWindow) {
  // Handles are kept rather than window objects, because IsWindow can still be asked about a
  // handle after its window is destroyed.
  const HWND premiere = Montree(WS_OVERLAPPEDWINDOW, L"First")->hGetHwnd();
  const HWND seconde = Montree(kDialogue, L"Second")->hGetHwnd();
  contexte->TermineApplication();
  // The machine is asked once for the whole application, not once per window.
  EXPECT_EQ(vm.demandesFin, 1);
  EXPECT_FALSE(IsWindow(premiere));
  EXPECT_FALSE(IsWindow(seconde));
}
