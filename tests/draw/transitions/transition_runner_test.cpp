// The transition runner on a stepped clock: it plays to the end at once or on its timer, ends exactly on its
// final progress, gives up when the times are out of range, stops on a click, and lets go of everything.
#include "draw/transitions/transition_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/system/clock.h"
#include "draw/transitions/view_transition.h"
#include "support/pump.h"
#include "support/stepped_clock.h"

namespace {

using ox::test::SteppedClock;

// A transition that records the progress of every frame.
class Recorder : public CTransitionVue {
 public:
  explicit Recorder(std::vector<double>& seen) : seen_(seen) {}
  void Calcule(double p) override { seen_.push_back(p); }

 private:
  std::vector<double>& seen_;
};

class Host : public ox::TransitionHost {
 public:
  explicit Host(bool view) : view_(view) {
    window =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 10, 10, 120, 80, nullptr, nullptr, nullptr, nullptr);
  }
  ~Host() { DestroyWindow(window); }
  void AjouteReference() override { ++references; }
  void Release() override { --references; }
  bool bEstVue() override { return view_; }
  HWND hGetFenetre() override { return window; }
  HDC hGetDC() override { return GetDC(window); }
  void LibereDC(HDC hdc) override { ReleaseDC(window, hdc); }
  void PeintDans(HDC, const RECT&, intptr_t) override { ++paints; }
  void PeintMaintenant(intptr_t) override { ++paints; }
  void Invalide(const RECT&, uint32_t flags) override { invalidated = flags; }
  void SetEffetEnCours(bool on) override { marks += on ? 1 : 0; }
  void RedessineEnfants() override { ++childRedraws; }
  void InvalideEnfants() override { ++childInvalidations; }
  void TransitionTerminee() override { ++ended; }
  uint32_t nCouleurFond(uint32_t colour) override { return colour; }

  HWND window = nullptr;
  int references = 1, paints = 0, marks = 0, childRedraws = 0, childInvalidations = 0, ended = 0;
  uint32_t invalidated = 0;

 private:
  bool view_;
};

// A runner over the host's window with one recording transition; the runner holds one reference on the host.
CMinuterieRappels* NewRunner(Host& host, std::vector<double>& seen, uint32_t duration) {
  auto* runner = new CMinuterieRappels;
  host.AjouteReference();
  runner->SetHote(&host);
  runner->SetRect(RECT{0, 0, 40, 30});
  runner->SetDuree(duration);
  runner->AjouteTransition(new Recorder(seen));
  return runner;
}

TEST(TransitionRunner, PlaysToTheEndAtOnceAndEndsExactlyOnOne) {
  SteppedClock clock;
  const ox::ScopedClock scoped(clock);
  Host host(true);
  std::vector<double> seen;
  CMinuterieRappels* runner = NewRunner(host, seen, 100);
  ASSERT_TRUE(runner->bJoue());
  ASSERT_GE(seen.size(), 5u);
  EXPECT_EQ(seen.back(), 1.0);
  for (size_t n = 1; n < seen.size(); ++n) EXPECT_GE(seen[n], seen[n - 1]);
  EXPECT_EQ(host.paints, int(seen.size())) << "the view paints every frame's picture first";
  EXPECT_EQ(host.marks, int(seen.size())) << "the control is told of each frame";
  EXPECT_EQ(host.childInvalidations, 1);
  EXPECT_FALSE(runner->bEnMarche());
  runner->Release();
  EXPECT_EQ(host.references, 1);
}

TEST(TransitionRunner, ThereAndBackReversedGoesFromOneToZeroAndBack) {
  SteppedClock clock;
  const ox::ScopedClock scoped(clock);
  Host host(true);
  std::vector<double> seen;
  CMinuterieRappels* runner = NewRunner(host, seen, 200);
  runner->SetAllerRetour(true);
  runner->SetInverse(true);
  ASSERT_TRUE(runner->bJoue());
  EXPECT_NEAR(seen.front(), 1.0, 0.15);
  EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 0.0);
  EXPECT_EQ(seen.back(), 1.0);
  runner->Release();
}

TEST(TransitionRunner, DurationsOutOfRangeDoNotRun) {
  SteppedClock clock;
  const ox::ScopedClock scoped(clock);
  Host host(true);
  for (uint32_t duration : {5u, 70000u}) {
    std::vector<double> seen;
    CMinuterieRappels* runner = NewRunner(host, seen, duration);
    EXPECT_FALSE(runner->bJoue()) << duration;
    EXPECT_FALSE(runner->bDemarre()) << duration;
    EXPECT_TRUE(seen.empty());
    runner->Release();
  }
  std::vector<double> seen;
  CMinuterieRappels* empty = NewRunner(host, seen, 100);
  empty->SetRect(RECT{});
  EXPECT_FALSE(empty->bJoue()) << "a view with nothing to animate";
  empty->Release();
  EXPECT_EQ(host.references, 1);
}

TEST(TransitionRunner, AClickCutsAPlayShortOnItsFinalFrame) {
  SteppedClock clock;
  clock.step = 1;
  const ox::ScopedClock scoped(clock);
  Host host(true);
  std::vector<double> seen;
  CMinuterieRappels* runner = NewRunner(host, seen, 60000);
  PostMessageW(host.window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  ASSERT_TRUE(runner->bJoue());
  EXPECT_LE(seen.size(), 2u);
  EXPECT_EQ(seen.back(), 1.0);
  MSG msg;
  EXPECT_TRUE(PeekMessageW(&msg, host.window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) << "the click stays queued";
  runner->Release();
}

TEST(TransitionRunner, ATimedRunStepsToItsEndAndLetsItselfGo) {
  SteppedClock clock;
  clock.step = 0;
  const ox::ScopedClock scoped(clock);
  Host host(false);
  std::vector<double> seen;
  CMinuterieRappels* runner = NewRunner(host, seen, 100);
  ASSERT_TRUE(runner->bDemarre());
  runner->Release();  // the timed run keeps its own reference
  EXPECT_TRUE(runner->bEnMarche());
  for (int n = 0; n < 4; ++n) {
    clock.now += 30;
    runner->Etape();
  }
  EXPECT_EQ(seen.back(), 1.0);
  EXPECT_EQ(host.ended, 1);
  EXPECT_EQ(host.childRedraws, int(seen.size())) << "without a view the control's children are redrawn";
  EXPECT_EQ(host.references, 1) << "the run ended and released the runner";
}

TEST(TransitionRunner, StoppingATimedRunMidwayDrawsNoMoreAndReleasesIt) {
  SteppedClock clock;
  clock.step = 0;
  const ox::ScopedClock scoped(clock);
  Host host(false);
  std::vector<double> seen;
  CMinuterieRappels* runner = NewRunner(host, seen, 100);
  ASSERT_TRUE(runner->bDemarre());
  clock.now += 30;
  runner->Etape();
  const size_t frames = seen.size();
  // What the owner does when its window closes: stop, then drop its reference.
  runner->Arrete();
  EXPECT_FALSE(runner->bEnMarche());
  clock.now += 100;
  runner->Etape();
  EXPECT_EQ(seen.size(), frames);
  runner->Release();
  EXPECT_EQ(host.references, 1);
  EXPECT_EQ(host.ended, 0);
}

TEST(TransitionRunner, InterruptingATimedRunShowsItsEnd) {
  SteppedClock clock;
  clock.step = 0;
  const ox::ScopedClock scoped(clock);
  Host host(true);
  std::vector<double> seen;
  CMinuterieRappels* runner = NewRunner(host, seen, 1000);
  ASSERT_TRUE(runner->bDemarre());
  clock.now += 100;
  runner->Etape();
  runner->Interrompt();
  EXPECT_EQ(host.invalidated, ox::kTransitionInvalidateFlag);
  EXPECT_EQ(seen.back(), 1.0);
  EXPECT_EQ(host.ended, 1);
  runner->Release();
  EXPECT_EQ(host.references, 1);
}

}  // namespace
