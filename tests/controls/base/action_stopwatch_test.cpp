// The stopwatch of a user action: what reaches the window's statistics, with pauses left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/base/action_stopwatch.h"
#include "core/system/clock.h"
#include "standard_fixture.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::FenetreTest;

// Time moves only when a test changes now, so the durations below are exact.
class TestClock : public ox::Clock {
 public:
  uint64_t TickCount() const override { return now; }
  uint64_t now = 1000;
};

// Counts references without ever deleting itself, because it is a member of Statistics. The count
// starts at 1, so a stopwatch that gives back what it took leaves it at 1.
struct Record : IObjetCompte {
  void Premier() override {}
  int32_t nRelache() override { return --references; }
  int references = 1;
};

// The statistics of a window: a list of "code:milliseconds" reports.
class Statistics : public ox::IStatistiquesFenetre {
 public:
  void Libere() override { --references; }
  void SignaleDureeSansEnregistrement(uint64_t ms) override { reports.push_back(L"F2:" + std::to_wstring(ms)); }
  IObjetCompte* pclGetEnregistrement(const wchar_t* cle) override {
    keys.push_back(cle);
    ++record.references;
    return &record;
  }
  void SignaleDuree(IObjetCompte* r, int32_t code, uint64_t ms) override {
    // The prefix tells the calls apart: none for the first code, "+" for the second, "F2:" for a
    // time without a record. A "?" marks a record other than the one handed out.
    reports.push_back((r == &record ? L"" : L"?") + std::to_wstring(code) + L":" + std::to_wstring(ms));
  }
  void SignaleDureeSeconde(IObjetCompte* r, int32_t code, uint64_t ms) override {
    reports.push_back((r == &record ? L"+" : L"?") + std::to_wstring(code) + L":" + std::to_wstring(ms));
  }
  std::vector<std::wstring> reports;
  std::vector<std::wstring> keys;
  Record record;
  int references = 0;
};

// A window that keeps statistics.
class StatisticsWindow : public FenetreTest {
 public:
  StatisticsWindow() : FenetreTest(L"Saisie", nullptr) {}
  ox::IStatistiquesFenetre* pclGetStatistiques() override {
    if (!keeps) return nullptr;
    // Each request hands out a reference that the caller must give back through Libere, so a
    // balanced stopwatch brings the count back to 0.
    ++statistics.references;
    return &statistics;
  }
  Statistics statistics;
  bool keeps = true;
};

class ActionStopwatch : public ::testing::Test {
 protected:
  ActionStopwatch() {
    champ->SetNom(L"Liste");
    champ->Place(*fenetre);
  }
  ~ActionStopwatch() override {
    champ->nLibereReference();
    fenetre->nLibereReference();
  }
  TestClock clock;
  // Declared after clock because it is built from it, and so destroyed before it.
  ox::ScopedClock scope{clock};
  StatisticsWindow* fenetre = new StatisticsWindow();
  ChampStandardTest* champ = new ChampStandardTest();
};

TEST_F(ActionStopwatch, ReportsTheActionAndItsSecondCodeToTheWindow) {
  {
    CChronoAction chrono;
    chrono.nCodeAction = 28;
    chrono.nCodeSecond = 9;
    chrono.Demarre(champ);
    EXPECT_EQ(pclChronoCourant(), &chrono);
    clock.now += 250;
    chrono.Arrete();
    EXPECT_EQ(pclChronoCourant(), nullptr);
    // Stopping again reports nothing more.
    chrono.Arrete();
  }
  EXPECT_EQ(fenetre->statistics.reports, (std::vector<std::wstring>{L"28:250", L"+9:250"}));
  // A single request for the record serves both codes, and the second stop asks for none.
  EXPECT_EQ(fenetre->statistics.keys.size(), 1u);
  // The stopwatch gave back the statistics and the record it held.
  EXPECT_EQ(fenetre->statistics.references, 0);
  EXPECT_EQ(fenetre->statistics.record.references, 1);
  EXPECT_EQ(champ->nGetReferences(), 1);
}

TEST_F(ActionStopwatch, StartingASecondStopwatchReportsTheFirstOne) {
  CChronoAction premier, second;
  premier.nCodeAction = ox::kActionCodeWithoutRecord;
  second.nCodeAction = 5;
  premier.Demarre(champ);
  clock.now += 40;
  // No Arrete was called on the first stopwatch: starting another one ends it, with the 40 ms it
  // had run.
  second.Demarre(champ);
  EXPECT_EQ(fenetre->statistics.reports, std::vector<std::wstring>{L"F2:40"});
  EXPECT_EQ(pclChronoCourant(), &second);
  clock.now += 10;
  second.Arrete();
  EXPECT_EQ(fenetre->statistics.reports.back(), L"5:10");
}

TEST_F(ActionStopwatch, TimeInAMessageBoxIsNotCounted) {
  CChronoAction chrono;
  chrono.nCodeAction = 3;
  chrono.Demarre(champ);
  clock.now += 100;
  SuspendChronoCourant();
  clock.now += 10000;
  SuspendChronoCourant();  // a nested box does not restart the pause
  clock.now += 5000;
  EXPECT_EQ(chrono.nEcoule(), 100u);
  // One call ends the pause although two suspensions were made. The count goes on from 100, so 20
  // ms more give 120.
  ReprendChronoCourant();
  clock.now += 20;
  chrono.Arrete();
  EXPECT_EQ(fenetre->statistics.reports, std::vector<std::wstring>{L"3:120"});
}

TEST_F(ActionStopwatch, WithoutStatisticsOrAStartNothingIsReported) {
  fenetre->keeps = false;
  {
    CChronoAction chrono;
    chrono.nCodeAction = 3;
    chrono.Demarre(champ);
    clock.now += 100;
    chrono.Arrete();
  }
  EXPECT_TRUE(fenetre->statistics.reports.empty());
  // Statistics are available again, so the empty list further down is due to the stopwatches and
  // not to a window that keeps none.
  fenetre->keeps = true;
  CChronoAction jamais;
  jamais.nCodeAction = 3;
  // Never started, so there is neither a control nor a starting time to report from.
  jamais.Arrete();
  CChronoAction annule;
  annule.nCodeAction = 3;
  annule.Demarre(champ);
  annule.Annule();
  // After Annule the time is dropped, and a later stop finds nothing to report.
  annule.Arrete();
  EXPECT_TRUE(fenetre->statistics.reports.empty());
  {
    CChronoAction detruit;
    // Destroyed while running: the destructor has to clear the current stopwatch, or
    // pclChronoCourant would go on pointing at a dead object.
    detruit.Demarre(champ);
  }
  EXPECT_EQ(pclChronoCourant(), nullptr);
}

}  // namespace
