// The transition runner on a stepped clock: it plays to the end at once or on its timer, ends exactly on its
// final progress, gives up when the times are out of range, stops on a click, and lets go of everything.
#include "draw/transitions/transition_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bridge/context/application_context.h"
#include "core/objects/counted_reference.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/transitions/view_transition.h"
#include "support/pump.h"
#include "support/stepped_clock.h"

namespace {

using ox::test::SteppedClock;

// A transition that records the progress of every frame.
class Recorder : public CTransitionVue {
 public:
  // Holds the test's vector by reference, so the vector must outlive the runner that holds the
  // transition.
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
  // The host lives in the test, so the two reference methods only count; Release deletes nothing
  // even at zero.
  void AjouteReference() override { ++references; }
  void Release() override { --references; }
  bool bEstVue() override { return view_; }
  HWND hGetFenetre() override { return window; }
  HDC hGetDC() override { return GetDC(window); }
  void LibereDC(HDC hdc) override { ox::WindowDc(window, hdc).reset(); }
  // Both ways of painting add to one counter, so a test can compare it with the number of frames
  // whichever way was taken.
  void PeintDans(HDC, const RECT&, intptr_t) override { ++paints; }
  void PeintMaintenant(intptr_t) override { ++paints; }
  void Invalide(const RECT&, uint32_t flags) override { invalidated = flags; }
  // Counts only the calls that switch the mark on.
  void SetEffetEnCours(bool on) override { marks += on ? 1 : 0; }
  void RedessineEnfants() override { ++childRedraws; }
  void InvalideEnfants() override { ++childInvalidations; }
  void TransitionTerminee() override { ++ended; }
  uint32_t nCouleurFond(uint32_t colour) override { return colour; }

  HWND window = nullptr;
  // The count starts at 1 for the test's own hold, so 1 at the end means the runner gave back
  // exactly what it took.
  int references = 1, paints = 0, marks = 0, childRedraws = 0, childInvalidations = 0, ended = 0;
  uint32_t invalidated = 0;

 private:
  bool view_;
};

// A runner over the host's window with one recording transition; the runner holds one reference on the host.
ox::Reference<CMinuterieRappels> NewRunner(Host& host, std::vector<double>& seen, uint32_t duration) {
  auto runner = ox::Reference<CMinuterieRappels>::Adopt(new CMinuterieRappels);
  // Taken on the runner's behalf. The runner releases the host when it goes, and without this the
  // count would drop to 0.
  host.AjouteReference();
  runner->SetHote(&host);
  runner->SetRect(RECT{0, 0, 40, 30});
  runner->SetDuree(duration);
  runner->AjouteTransition(new Recorder(seen));
  return runner;
}

// A runner of the given duration over a host that has a view or not, on a stepped clock of the given step.
struct Playing {
  Playing(bool view, uint32_t duration, uint64_t step = 10) : clock(step), host(view) {
    runner = NewRunner(host, seen, duration);
  }
  // Member order matters: the clock exists before it is installed, and the runner, declared last,
  // is destroyed first, while the host and the recorded frames are still there. A step of 0 stops
  // time, and the test then moves clock.now by hand.
  SteppedClock clock;
  const ox::ScopedClock scoped{clock};
  Host host;
  std::vector<double> seen;
  ox::Reference<CMinuterieRappels> runner;
};

TEST(TransitionRunner, PlaysToTheEndAtOnceAndEndsExactlyOnOne) {
  Playing run(true, 100);
  ASSERT_TRUE(run.runner->bJoue());
  ASSERT_GE(run.seen.size(), 5u);
  // Exact equality is meant: the final frame has to be the end itself, not the last clock reading
  // divided by the duration.
  EXPECT_EQ(run.seen.back(), 1.0);
  for (size_t n = 1; n < run.seen.size(); ++n) EXPECT_GE(run.seen[n], run.seen[n - 1]);
  EXPECT_EQ(run.host.paints, int(run.seen.size())) << "the view paints every frame's picture first";
  EXPECT_EQ(run.host.marks, int(run.seen.size())) << "the control is told of each frame";
  EXPECT_EQ(run.host.childInvalidations, 1);
  EXPECT_FALSE(run.runner->bEnMarche());
  // The runner must be gone before the count is read, as it keeps its hold on the host until then.
  run.runner.Reset();
  EXPECT_EQ(run.host.references, 1);
}

TEST(TransitionRunner, ThereAndBackReversedGoesFromOneToZeroAndBack) {
  Playing run(true, 200);
  run.runner->SetAllerRetour(true);
  run.runner->SetInverse(true);
  ASSERT_TRUE(run.runner->bJoue());
  // The clock may already have moved when the first frame is computed, hence the margin below 1.
  EXPECT_NEAR(run.seen.front(), 1.0, 0.15);
  // The turn must land on 0 exactly, just as the end lands on 1; a frame near it is not enough.
  EXPECT_EQ(*std::min_element(run.seen.begin(), run.seen.end()), 0.0);
  EXPECT_EQ(run.seen.back(), 1.0);
  run.runner.Reset();
}

TEST(TransitionRunner, DurationsOutOfRangeDoNotRun) {
  SteppedClock clock;
  const ox::ScopedClock scoped(clock);
  Host host(true);
  // The other tests run with 100 to 60000 ms, so the lower limit lies above 5 and at most at 100,
  // the upper one from 60000 to below 70000.
  for (uint32_t duration : {5u, 70000u}) {
    std::vector<double> seen;
    const ox::Reference<CMinuterieRappels> runner = NewRunner(host, seen, duration);
    EXPECT_FALSE(runner->bJoue()) << duration;
    EXPECT_FALSE(runner->bDemarre()) << duration;
    EXPECT_TRUE(seen.empty());
  }
  std::vector<double> seen;
  ox::Reference<CMinuterieRappels> empty = NewRunner(host, seen, 100);
  // Replaces the 40 x 30 area; the duration of 100 is valid, so the empty rectangle alone causes
  // the refusal.
  empty->SetRect(RECT{});
  EXPECT_FALSE(empty->bJoue()) << "a view with nothing to animate";
  empty.Reset();
  EXPECT_EQ(host.references, 1);
}

TEST(TransitionRunner, AClickCutsAPlayShortOnItsFinalFrame) {
  Playing run(true, 60000, 1);
  // Posted before the play because bJoue returns only when the run is over. Left alone, 60000 ms
  // at 1 ms a read would take far more than two frames.
  PostMessageW(run.host.window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  ASSERT_TRUE(run.runner->bJoue());
  EXPECT_LE(run.seen.size(), 2u);
  EXPECT_EQ(run.seen.back(), 1.0);
  MSG msg;
  // Taking the message out here proves that the runner only looked at it, so the window can still
  // handle the click.
  EXPECT_TRUE(PeekMessageW(&msg, run.host.window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE))
      << "the click stays queued";
  run.runner.Reset();
}

TEST(TransitionRunner, ARunSlowerThanTheApplicationAllowsEndsAfterThreeFrames) {
  ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  for (int32_t minimum : {25, 5}) {
    // The run makes 10 frames a second: too slow for a minimum of 25, fast enough for 5, where
    // 3000 ms at 100 ms a frame gives about 30.
    gpclContexteApplication->SetCadenceMinimaleTransitions(minimum);
    Playing run(true, 3000, 100);  // a frame every 100 ms: 10 frames a second
    ASSERT_TRUE(run.runner->bJoue());
    EXPECT_EQ(run.seen.back(), 1.0) << minimum;
    if (minimum > 10)
      EXPECT_EQ(run.seen.size(), 4u) << "three frames, then the end at once";
    else
      EXPECT_GT(run.seen.size(), 20u) << "fast enough: the run goes on";
    run.runner.Reset();
  }
  // Releases the context created at the top, after the last runner of the loop is gone.
  gpclContexteApplication->nLibereReference();
}

TEST(TransitionRunner, ATimedRunStepsToItsEndAndLetsItselfGo) {
  Playing run(false, 100, 0);
  ASSERT_TRUE(run.runner->bDemarre());
  // Fetched before the Reset, which empties the only handle the test has.
  CMinuterieRappels* const runner = run.runner.Get();
  run.runner.Reset();  // the timed run keeps its own reference
  EXPECT_TRUE(runner->bEnMarche());
  // Etape is called by hand in place of the timer. At 30, 60 and 90 ms the run goes on; at 120 it
  // is past its 100 ms and ends. The runner may be gone after that fourth step, so the raw pointer
  // must not be used below the loop.
  for (int n = 0; n < 4; ++n) {
    run.clock.now += 30;
    runner->Etape();
  }
  EXPECT_EQ(run.seen.back(), 1.0);
  EXPECT_EQ(run.host.ended, 1);
  EXPECT_EQ(run.host.childRedraws, int(run.seen.size())) << "without a view the control's children are redrawn";
  EXPECT_EQ(run.host.references, 1) << "the run ended and released the runner";
}

TEST(TransitionRunner, StoppingATimedRunMidwayDrawsNoMoreAndReleasesIt) {
  Playing run(false, 100, 0);
  ASSERT_TRUE(run.runner->bDemarre());
  run.clock.now += 30;
  run.runner->Etape();
  const size_t frames = run.seen.size();
  // What the owner does when its window closes: stop, then drop its reference.
  run.runner->Arrete();
  EXPECT_FALSE(run.runner->bEnMarche());
  run.clock.now += 100;
  // A step that comes after the stop must do nothing, even though the duration is over by now. The
  // test's own reference keeps the runner alive for this call.
  run.runner->Etape();
  EXPECT_EQ(run.seen.size(), frames);
  run.runner.Reset();
  EXPECT_EQ(run.host.references, 1);
  // Stopping is not ending: the host hears nothing, unlike after Interrompt.
  EXPECT_EQ(run.host.ended, 0);
}

TEST(TransitionRunner, InterruptingATimedRunShowsItsEnd) {
  Playing run(true, 1000, 0);
  ASSERT_TRUE(run.runner->bDemarre());
  run.clock.now += 100;
  run.runner->Etape();
  // At 100 of 1000 ms the run is a tenth done. Interrompt jumps to the final frame, invalidates
  // the host and reports the end once.
  run.runner->Interrompt();
  EXPECT_EQ(run.host.invalidated, ox::kTransitionInvalidateFlag);
  EXPECT_EQ(run.seen.back(), 1.0);
  EXPECT_EQ(run.host.ended, 1);
  run.runner.Reset();
  EXPECT_EQ(run.host.references, 1);
}

}  // namespace
