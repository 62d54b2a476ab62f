// Dragging content: scrolling while the pointer moves, the motion after a flick on a stepped clock, a press
// that stops it, and the pull-to-refresh indicator.
#include "draw/inertia/inertial_scrolling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system/clock.h"

namespace {

// A clock that moves only when asked, or by a fixed step at every reading.
class SteppedClock : public ox::Clock {
 public:
  // Returns the time before the step is added, so the first reading after a change of now gives
  // exactly that value. The method is const, which is why now is mutable.
  uint64_t TickCount() const override {
    const uint64_t t = now;
    now += stepPerRead;
    return t;
  }
  mutable uint64_t now = 100000;
  // At 0 time stands still between readings. At 1 a loop that waits for time to pass moves on 1 ms
  // per reading, without any sleeping.
  uint64_t stepPerRead = 0;
};

class Content : public IDefilable, public ITireRafraichir {
 public:
  bool bPeutDefilerHorizontalement() override { return horizontal; }
  double dFacteurHorizontal() override { return 1.0; }
  bool bDefileHorizontalement(const PasDefilement& step) override { return Take(step); }
  bool bPeutDefilerVerticalement() override { return vertical; }
  double dFacteurVertical() override { return 1.0; }
  bool bDefileVerticalement(const PasDefilement& step) override { return Take(step); }
  bool bDefileDeuxSens(const PasDefilement& step) override { return Take(step); }
  bool bGetGestionGlissement(IGestionGlissement** handler) override {
    *handler = nullptr;
    return false;
  }
  bool bGetTireRafraichir(ITireRafraichir** pull) override {
    // Without a pull the caller gets a null pointer and false together; the pointer argument
    // itself may be null.
    if (pull) *pull = withPull ? this : nullptr;
    return withPull;
  }
  bool bPeutTirerPourRafraichir() override { return true; }
  int32_t nGetHauteurZoneTirer() override { return 50; }
  void SetDecalageTirer(int32_t distance) override { log.push_back("show " + std::to_string(distance)); }
  // The log word tells when the call comes, not its name: the pull test sees it each time the
  // state becomes 1, also on the way back from armed.
  bool bRelacheTirer() override { return log.push_back("begin"), true; }
  void NotifieTirer() override { log.push_back("armed"); }
  void DeclencheRafraichissement(int32_t* keep) override {
    log.push_back("refresh");
    *keep = 0;
  }
  void TermineTirer() override { log.push_back("end"); }

  // The three scrolling callbacks end here, so a step is recorded once whichever axis it moves
  // along.
  bool Take(const PasDefilement& step) {
    steps.push_back(step);
    // The press comes during the motion after the release.
    if (step.nMode == 0 && pressAfter && ++inertialSteps == pressAfter)
      PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    return true;
  }

  bool horizontal = true;
  bool vertical = false;
  bool withPull = false;
  size_t pressAfter = 0;
  size_t inertialSteps = 0;
  HWND window = nullptr;
  std::vector<PasDefilement> steps;
  std::vector<std::string> log;
};

class Inertia : public ::testing::Test {
 protected:
  // The members are already built when this body runs. Since scrolling is declared after content,
  // it is also destroyed first and its target outlives it.
  Inertia() { scrolling.SetCible(&content); }
  // A drag to the left at a constant speed, one move every 10 ms, then the release.
  void Flick(int pixelsPer10Ms, int moves = 10) {
    scrolling.Commence(500, 100);
    int x = 500;
    for (int i = 0; i < moves; ++i) {
      clock.now += 10;
      x -= pixelsPer10Ms;
      scrolling.Suit(x, 100);
    }
    // The drag has recorded steps of its own; dropping them leaves only those of the motion for
    // the tests to count.
    content.steps.clear();
    // Lance runs the whole motion before it returns, so the clock has to advance by itself during
    // the call. It is stopped again afterwards to keep later timings exact.
    clock.stepPerRead = 1;
    scrolling.Lance(POINT{x, 100});
    clock.stepPerRead = 0;
  }
  int Travelled() const {
    int sum = 0;
    // A step is the previous position minus the new one, so content dragged to the left gives a
    // positive sum.
    for (const auto& step : content.steps) sum += step.dx;
    return sum;
  }

  SteppedClock clock;
  ox::ScopedClock useClock{clock};
  Content content;
  CDefilementInertie scrolling;
};

TEST_F(Inertia, AFlickSlowsDownAndEndsAtItsDistance) {
  // The 100 ms are the drag itself, 10 moves of 10 ms, so the difference taken later covers the
  // motion alone. It must follow the default number of moves in Flick.
  const uint64_t start = clock.now + 100;
  Flick(30);  // 3 px/ms, limited to 1.2
  // Stops the test here if there are too few steps, as n - 100 below is unsigned and would wrap
  // round.
  ASSERT_GT(content.steps.size(), 100u);
  // The fastest flick: about 2,850 ms over 1,710 pixels, each step shorter than the ones before.
  EXPECT_NEAR(Travelled(), 1710, 2);
  EXPECT_NEAR(static_cast<double>(clock.now - start), 2850, 10);
  const size_t n = content.steps.size();
  int early = 0, late = 0;
  for (size_t i = 0; i < 100; ++i) early += content.steps[i].dx;
  for (size_t i = n - 100; i < n; ++i) late += content.steps[i].dx;
  EXPECT_GT(early, 10 * late);
  for (const auto& step : content.steps) EXPECT_EQ(step.nMode, 0);
  EXPECT_FALSE(scrolling.bActif());
}

TEST_F(Inertia, AFlickTheOtherWayIsLimitedAlike) {
  scrolling.Commence(100, 100);
  // 50 pixels every 10 ms is 5 px/ms, well over the limit, so the distance is that of the other
  // flick with its sign reversed.
  for (int i = 1; i <= 10; ++i) {
    clock.now += 10;
    scrolling.Suit(100 + 50 * i, 100);
  }
  content.steps.clear();
  clock.stepPerRead = 1;
  scrolling.Lance(POINT{600, 100});
  EXPECT_NEAR(Travelled(), -1710, 2);
}

TEST_F(Inertia, ASlowDragOrOneThatStaysInThePressSquareLeavesNoMotion) {
  Flick(3);  // 0.3 px/ms
  EXPECT_TRUE(content.steps.empty());
  // Three pixels either way is still the press: the release scrolls nothing after it.
  scrolling.Commence(10, 10);
  clock.now += 10;
  scrolling.Suit(13, 7);
  EXPECT_FALSE(scrolling.bDeplaceDejaFait());
  content.steps.clear();
  clock.now += 1;
  clock.stepPerRead = 1;
  scrolling.Lance(POINT{13, 7});
  EXPECT_TRUE(content.steps.empty());
}

TEST_F(Inertia, APressStopsTheMotionAtOnce) {
  content.window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  content.pressAfter = 5;
  Flick(30);
  // The step that posts the press is the last one: the motion looks for a press before it takes a
  // sixth.
  EXPECT_EQ(content.steps.size(), 5u);
  MSG message;
  // The motion notices the press without taking it off the queue, so the window still receives it.
  EXPECT_TRUE(PeekMessageW(&message, content.window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
  DestroyWindow(content.window);
}

TEST_F(Inertia, MovesScrollByTheirStepsAndEveryWayOutOfAStepClearsIt) {
  content.vertical = true;
  scrolling.Commence(50, 50);
  EXPECT_TRUE(scrolling.Suit(45, 40));
  ASSERT_EQ(content.steps.size(), 1u);
  EXPECT_EQ(content.steps[0].dx, 5);
  EXPECT_EQ(content.steps[0].dy, 10);
  EXPECT_EQ(content.steps[0].nMode, 1);
  // A move to the same point still counts as handled, though the content is not called.
  EXPECT_TRUE(scrolling.Suit(45, 40));  // no move: no step
  EXPECT_FALSE(scrolling.bEnPas());
  EXPECT_TRUE(scrolling.Suit(40, 38));
  // The fields tx and ty count from the press, not from the last move: 50 - 40 = 10 and 50 - 38 =
  // 12.
  EXPECT_EQ(content.steps.back().tx, 10);
  EXPECT_EQ(content.steps.back().ty, 12);
  EXPECT_EQ(content.steps.size(), 2u);
  content.horizontal = content.vertical = false;
  EXPECT_TRUE(scrolling.Suit(30, 30));
  EXPECT_FALSE(scrolling.bEnPas());
  // Without a target nothing is taken.
  CDefilementInertie none;
  none.Commence(0, 0);
  EXPECT_FALSE(none.Suit(10, 10));
}

TEST_F(Inertia, PullingDownShowsTheDistanceUpToTheThresholdAndPullingBackCancels) {
  content.withPull = true;
  scrolling.Commence(100, 100);
  struct Move {
    int y;
    int state;
  } moves[] = {{120, 1}, {140, 1}, {150, 2}, {160, 2}, {130, 1}, {95, 0}};
  for (const auto& m : moves) {
    EXPECT_TRUE(scrolling.Suit(100, m.y));
    EXPECT_EQ(scrolling.nGetEtatTirage(), m.state) << m.y;
  }
  // Exactly 50 is armed and shown, while 60 adds nothing to the log. Going back to 30 begins
  // again, and going above the start shows 0 before the end.
  EXPECT_EQ(content.log, (std::vector<std::string>{"begin", "show 20", "show 40", "armed", "show 50", "begin",
                                                   "show 30", "show 0", "end"}));
  EXPECT_TRUE(content.steps.empty());
  // Released while armed: the refresh runs.
  content.log.clear();
  scrolling.Commence(100, 100);
  scrolling.Suit(100, 110);
  scrolling.Suit(100, 170);
  scrolling.Lance(POINT{100, 170});
  // The jump to 70 passes the threshold in one move, so it arms without showing a distance.
  EXPECT_EQ(content.log, (std::vector<std::string>{"begin", "show 10", "armed", "refresh"}));
  EXPECT_EQ(scrolling.nGetEtatTirage(), 0);
}

}  // namespace
