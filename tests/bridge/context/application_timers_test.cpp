// The application's timers started through the context interface: system timers run from the message loop,
// polled timers from the waiting loops.
#include <windows.h>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/context_errors.h"
#include "bridge/context/context_interface.h"
#include "context_fakes.h"
#include "core/errors/error.h"
#include "support/pump.h"

namespace {

using ox::testing::FakeTimerProcedure;

// The system's wait cursor is loaded once per process; load it before any test counts GDI handles.
const HCURSOR kCurseurAttente = LoadCursorW(nullptr, IDC_WAIT);

// Fixture that builds a fresh application context for each test and talks to it through the
// companion interface. System timers run only while a test pumps messages, polled ones only when
// ExecuteMinuteriesScrutees is called, so a test decides which kind may run. Procedures are
// counted by reference, which shows what the context still holds.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    contexte = gpclContexteApplication;
    companion = contexte->pclGetInterfaceContexte();
    // Leaves the context with a single reference, so that one later nLibereReference, in TearDown
    // or in a test, ends it.
    contexte->nLibereReference();
  }
  void TearDown() override {
    // A test may already have ended the context; the global is then null and must not be released
    // again.
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
  }
  int32_t Polled(FakeTimerProcedure& procedure, int32_t periode, OXMOT valeur = 0) {
    return companion->nAjouteMinuterieScrutee(periode, &procedure, valeur, &erreur);
  }
  // Polls until the tick count has moved on by at least the period.
  void PollAfter(DWORD ms) {
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFFE to 3 it gives
    // 5.
    const DWORD debut = GetTickCount();
    while (GetTickCount() - debut < ms) Sleep(1);
    contexte->ExecuteMinuteriesScrutees();
  }

  // Procedure objects outlive the context, which releases the ones still registered when it goes.
  FakeTimerProcedure& NewProcedure() { return procedures.emplace_back(); }

  // A deque leaves its elements in place when it grows, so the references handed out and the
  // pointers the context holds stay valid; a vector would move them. As a member it is destroyed
  // after TearDown has released the context.
  std::deque<FakeTimerProcedure> procedures;
  CContexteApplication* contexte = nullptr;
  IInterfaceContexte* companion = nullptr;
  CXError erreur;
};

TEST_F(TimerTest, SystemTimerRunsTheProcedureFromTheMessageLoopUntilRemoved) {
  FakeTimerProcedure& procedure = NewProcedure();
  const int32_t identifiant = companion->nAjouteMinuterie(10, &procedure, 77, &erreur);
  ASSERT_NE(identifiant, 0);
  // One reference belongs to the test, the other was taken by the registration and is given back
  // on removal.
  EXPECT_EQ(procedure.references, 2);
  // Two runs show that the timer repeats.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return procedure.runs.size() >= 2; }));
  EXPECT_EQ(procedure.runs[0], 77);
  companion->SupprimeMinuterie(identifiant);
  EXPECT_EQ(procedure.references, 1);
  EXPECT_EQ(contexte->tabGetMinuteries().nNombre(), 0);
  const size_t runs = procedure.runs.size();
  // Six nominal periods of 10 ms, enough for a timer that was still alive to show itself.
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(procedure.runs.size(), runs);
}

TEST_F(TimerTest, SuspendedTimersDoNotRunAndResumeWhenCleared) {
  FakeTimerProcedure& systeme = NewProcedure();
  FakeTimerProcedure& scrutee = NewProcedure();
  companion->nAjouteMinuterie(5, &systeme, 0, &erreur);
  Polled(scrutee, 1);
  companion->bSetMinuteriesSuspendues(1);
  ox::test::PumpFor(std::chrono::milliseconds(60));
  // The wait exceeds the period of 1, so nothing but the suspension holds the polled timer back.
  PollAfter(5);
  EXPECT_TRUE(systeme.runs.empty());
  EXPECT_TRUE(scrutee.runs.empty());
  companion->bSetMinuteriesSuspendues(0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !systeme.runs.empty(); }));
  // Many periods have gone by since the start, yet one walk gives one run: missed periods are not
  // made up.
  contexte->ExecuteMinuteriesScrutees();
  EXPECT_EQ(scrutee.runs.size(), 1u);
}

TEST_F(TimerTest, AWorkerThreadIsRefusedUnlessItsProcedureMayRunThere) {
  FakeTimerProcedure& procedure = NewProcedure();
  CXError erreurThread;
  // Starts at -1 so that the 0 expected below can only come from the call.
  int32_t identifiant = -1;
  auto demander = [&] { identifiant = companion->nAjouteMinuterieScrutee(10, &procedure, 0, &erreurThread); };
  // The join comes before any read of the captured variables, so the two threads never touch them
  // at once.
  std::thread(demander).join();
  EXPECT_EQ(identifiant, 0);
  const uint32_t numero = erreurThread.nIdentifiant;  // a packed field: read it by value
  EXPECT_EQ(numero, 10205u);
  const ox::ErrorText message = erreurThread.pszMessage;
  ASSERT_NE(message.psz, nullptr);
  EXPECT_NE(wcsstr(message.psz, L"thread"), nullptr) << message.psz;
  // A refusal leaves nothing behind: no entry in the table and no reference on the procedure.
  EXPECT_EQ(contexte->tabGetMinuteries().nNombre(), 0);
  EXPECT_EQ(procedure.references, 1);

  procedure.offMainThread = 1;
  std::thread(demander).join();
  EXPECT_NE(identifiant, 0);
  EXPECT_EQ(contexte->tabGetMinuteries().nNombre(), 1);
}

TEST_F(TimerTest, PolledTimersCountFromOneAndRunOnlyWhenDue) {
  FakeTimerProcedure& a = NewProcedure();
  FakeTimerProcedure& systeme = NewProcedure();
  FakeTimerProcedure& b = NewProcedure();
  const int32_t premier = Polled(a, 0, 1);
  // Added between the two polled timers to show that a system timer does not use up one of their
  // numbers.
  companion->nAjouteMinuterie(100000, &systeme, 0, &erreur);
  const int32_t second = Polled(b, 100000, 2);
  EXPECT_EQ(second, premier + 1);
  EXPECT_TRUE(contexte->bAMinuterieScrutee());
  contexte->ExecuteMinuteriesScrutees();
  // Within the same tick, a period of 0 counts as 1: nothing is due yet unless the tick moved.
  const size_t avant = a.runs.size();
  // Two ticks exceed the effective period of 1, so exactly one more run is due whether or not the
  // first walk ran it.
  PollAfter(2);
  EXPECT_EQ(a.runs.size(), avant + 1);
  EXPECT_TRUE(b.runs.empty());
  EXPECT_TRUE(systeme.runs.empty());
}

TEST_F(TimerTest, ATimerThatRemovesItselfDoesNotMakeTheWalkSkipTheNext) {
  FakeTimerProcedure& premier = NewProcedure();
  FakeTimerProcedure& suivant = NewProcedure();
  const int32_t identifiant = Polled(premier, 1);
  Polled(suivant, 1);
  // Removes the entry while the walk stands on it: the next one slides from index 0 to 0's place,
  // and a walk that moved on to 1 would miss it.
  premier.onRun = [&](OXMOT) { companion->SupprimeMinuterie(identifiant); };
  PollAfter(2);
  EXPECT_EQ(premier.runs.size(), 1u);
  EXPECT_EQ(suivant.runs.size(), 1u);
  EXPECT_EQ(contexte->tabGetMinuteries().nNombre(), 1);
  // The procedure that removed its timer was kept alive for its run, then let go.
  EXPECT_EQ(premier.references, 1);
}

TEST_F(TimerTest, ATimerThatRemovesItselfAndAnEarlierOneDoesNotMakeTheWalkSkipTheNext) {
  FakeTimerProcedure& premier = NewProcedure();
  FakeTimerProcedure& deuxieme = NewProcedure();
  FakeTimerProcedure& troisieme = NewProcedure();
  const int32_t identifiantPremier = Polled(premier, 100000);  // not due: it only stands before the others
  const int32_t identifiantDeuxieme = Polled(deuxieme, 1);
  Polled(troisieme, 1);
  // The walk stands at index 1 when entries 0 and 1 go, so the third slides from 2 to 0. Stepping
  // back by just one place before advancing would land on 1 and miss it.
  deuxieme.onRun = [&](OXMOT) {
    companion->SupprimeMinuterie(identifiantPremier);
    companion->SupprimeMinuterie(identifiantDeuxieme);
  };
  PollAfter(2);
  EXPECT_EQ(deuxieme.runs.size(), 1u);
  EXPECT_EQ(troisieme.runs.size(), 1u);
  EXPECT_EQ(contexte->tabGetMinuteries().nNombre(), 1);
}

TEST_F(TimerTest, AWaitCursorShownByAPolledTimerDoesNotOutliveItsRun) {
  FakeTimerProcedure& procedure = NewProcedure();
  Polled(procedure, 1);
  // The wait cursor is begun and deliberately not ended here; the walk has to bring the level back
  // to 0.
  procedure.onRun = [&](OXMOT) { contexte->DebutSablier(); };
  PollAfter(2);
  EXPECT_EQ(contexte->bEstSablier(), 0);
  EXPECT_EQ(contexte->nGetNiveauSablier(), 0);
}

TEST_F(TimerTest, TimersStopWithTheContext) {
  FakeTimerProcedure& systeme = NewProcedure();
  FakeTimerProcedure& scrutee = NewProcedure();
  companion->nAjouteMinuterie(5, &systeme, 0, &erreur);
  Polled(scrutee, 1);
  // Drops the last reference with both timers registered; contexte and companion must not be used
  // after this.
  gpclContexteApplication->nLibereReference();
  EXPECT_EQ(systeme.references, 1);
  EXPECT_EQ(scrutee.references, 1);
  // The system timer is gone: pumping runs nothing into a context that no longer exists.
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_TRUE(systeme.runs.empty());
}

TEST_F(TimerTest, RemovingAnUnknownTimerDoesNothing) {
  FakeTimerProcedure& procedure = NewProcedure();
  Polled(procedure, 1);
  companion->SupprimeMinuterie(12345);
  EXPECT_EQ(contexte->tabGetMinuteries().nNombre(), 1);
}

TEST(TimerErrors, ARefusedTimerCarriesTheSystemsCodeAndItsTextWithoutTheLineEnd) {
  CXError erreur;
  ox::EcritErreurSysteme(&erreur, ox::kErrorTimerRefused, ERROR_NOT_ENOUGH_MEMORY);
  const uint32_t nIdentifiant = erreur.nIdentifiant;
  EXPECT_EQ(nIdentifiant, ox::kErrorTimerRefused);
  const int32_t nCodeSysteme = erreur.nErreurSysteme;  // a packed field: read by value
  EXPECT_EQ(nCodeSysteme, int32_t{ERROR_NOT_ENOUGH_MEMORY});
  wchar_t* pszSysteme = nullptr;
  // The expected text is asked of the system at run time, so the test holds in any display
  // language. The buffer is allocated by the call and must go back through LocalFree.
  ASSERT_NE(FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, ERROR_NOT_ENOUGH_MEMORY, 0, reinterpret_cast<wchar_t*>(&pszSysteme), 0, nullptr),
            0u);
  std::wstring sSysteme(pszSysteme);
  LocalFree(pszSysteme);
  while (!sSysteme.empty() && iswspace(sSysteme.back())) sSysteme.pop_back();
  const std::wstring sMessage(erreur.pszMessage.psz ? erreur.pszMessage.psz : L"");
  EXPECT_NE(sMessage.find(sSysteme), std::wstring::npos) << sMessage;
  EXPECT_EQ(sMessage.find(sSysteme + L"\r"), std::wstring::npos) << sMessage;

  // Without a system code the insert is empty; without an error object nothing is written.
  CXError sansCode;
  ox::EcritErreurSysteme(&sansCode, ox::kErrorTimerRefused, 0);
  const uint32_t nIdentifiantSansCode = sansCode.nIdentifiant;
  EXPECT_EQ(nIdentifiantSansCode, ox::kErrorTimerRefused);
  const int32_t nSansCode = sansCode.nErreurSysteme;
  EXPECT_EQ(nSansCode, 0);
  // Passes by returning at all: a null error object must not be written through.
  ox::EcritErreurSysteme(nullptr, ox::kErrorTimerRefused, ERROR_NOT_ENOUGH_MEMORY);
}

}  // namespace
