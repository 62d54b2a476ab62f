// The clock of animated changes, driven by a timer that the test ticks and a clock that it sets.
#include <gtest/gtest.h>

#include <vector>

#include "bridge/animation/animation_clock.h"
#include "core/objects/counted_reference.h"

namespace {

// Time stands still unless a test adds to this, so each progress value is exact and no test waits.
uint32_t gMaintenant = 0;
uint32_t Maintenant() { return gMaintenant; }

// Does no timing: it only counts the calls and keeps the client and the interval. The tests call
// Tick themselves in place of a real timer.
struct FakeTimer : ox::AnimationTimer {
  void SetClient(CHorlogeAnimation* horloge) override { client = horloge; }
  void Prepare() override { ++prepared; }
  void Demarre(uint32_t intervalle) override { interval = intervalle; }
  void Arrete() override { ++stopped; }
  void Libere() override { ++released; }
  CHorlogeAnimation* client = nullptr;
  int prepared = 0;
  int stopped = 0;
  int released = 0;
  uint32_t interval = 0;
};

FakeTimer gTimer;
ox::AnimationTimer* NewTimer() {
  // The reset makes the counts below belong to the latest timer asked for. The object is a global
  // that is never freed, so Libere may simply count.
  gTimer = FakeTimer();
  return &gTimer;
}

struct Animation : ox::ClockedAnimation {
  // A false answer ends the run at once, even for an animation that repeats.
  bool bProgression(double p) override {
    progressions.push_back(p);
    return goOn;
  }
  uint32_t nDuree() override { return duration; }
  uint32_t nIntervalle(int32_t) override { return 15; }
  void Demarree() override { ++started; }
  // Asked when a round is complete: true begins another round, false ends the run.
  bool bFinDeTour() override { return repeat; }
  std::vector<double> progressions;
  uint32_t duration = 100;
  bool goOn = true;
  bool repeat = false;
  int started = 0;
};

TEST(AnimationClock, HandsTheProgressThenEndsTheRun) {
  // A start other than 0 shows that progress is measured from the moment of starting: at 1025 it
  // is 25 / 100 = 0.25.
  gMaintenant = 1000;
  const auto horloge = ox::Reference<CHorlogeAnimation>::Adopt(new CHorlogeAnimation(NewTimer, Maintenant));
  Animation animation;
  ASSERT_TRUE(horloge->bDemarre(&animation));
  EXPECT_EQ(gTimer.client, horloge.Get());
  EXPECT_EQ(gTimer.interval, 15u);
  EXPECT_EQ(animation.started, 1);
  Animation autre;
  EXPECT_FALSE(horloge->bDemarre(&autre));  // one animation at a time
  gMaintenant += 25;
  horloge->Tick();
  // Now 125 of 100 have passed; the progress handed over is held at 1.0, and that tick also ends
  // the run and releases the timer.
  gMaintenant += 100;
  horloge->Tick();
  EXPECT_EQ(animation.progressions, (std::vector<double>{0.25, 1.0}));
  EXPECT_FALSE(horloge->bEnCours());
  EXPECT_EQ(gTimer.released, 1);
  // Nothing runs any more, so there is nothing to stop and the answer is false.
  EXPECT_FALSE(horloge->bArrete());
}

TEST(AnimationClock, ZeroDurationEndsAtTheFirstTickAndARepeatingOneLoops) {
  gMaintenant = 0;
  CHorlogeAnimation horloge(NewTimer, Maintenant);
  Animation zero;
  // With no duration there is no ratio to compute: the first tick hands over 1.0 although the
  // clock has not moved.
  zero.duration = 0;
  ASSERT_TRUE(horloge.bDemarre(&zero));
  horloge.Tick();
  EXPECT_EQ(zero.progressions, (std::vector<double>{1.0}));
  EXPECT_FALSE(horloge.bEnCours());

  Animation boucle;
  boucle.repeat = true;
  ASSERT_TRUE(horloge.bDemarre(&boucle));
  // Each step is one whole duration, so each tick completes a round, and the run goes on because
  // bFinDeTour answers true.
  for (int i = 0; i < 3; ++i) {
    gMaintenant += 100;
    horloge.Tick();
  }
  EXPECT_EQ(boucle.progressions, (std::vector<double>{1.0, 1.0, 1.0}));
  EXPECT_TRUE(horloge.bEnCours());
  gMaintenant += 50;
  // Half-way through a round, the false answer of bProgression ends the run although repeat is
  // still true.
  boucle.goOn = false;
  horloge.Tick();
  EXPECT_FALSE(horloge.bEnCours());
}

TEST(AnimationClock, WithoutTimersNothingStarts) {
  // The factory has no timer to give: the start is refused before the animation is told that it
  // started.
  CHorlogeAnimation horloge([]() -> ox::AnimationTimer* { return nullptr; });
  Animation animation;
  EXPECT_FALSE(horloge.bDemarre(&animation));
  EXPECT_EQ(animation.started, 0);
}

}  // namespace
