// A view without a native window of its own plays a move of a property of its control: the runner moves the property
// with the clock, the view repaints after each frame and forgets the animation once the last one is shown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "controls/base/control_view.h"
#include "core/objects/counted_reference.h"
#include "core/system/clock.h"
#include "draw/transitions/transition_runner.h"
#include "support/stepped_clock.h"
#include "test_control.h"

namespace {

using ox::test::ControleTest;
using ox::test::SteppedClock;

// A control on the test's clock and its windowless view; the view goes first, then the control.
class WindowlessViewAnimation : public ::testing::Test {
 protected:
  ~WindowlessViewAnimation() override {
    vue.reset();
    champ->nLibereReference();
  }
  SteppedClock clock{0};
  const ox::ScopedClock scoped{clock};
  ControleTest* champ = new ControleTest;
  std::unique_ptr<CVueChamp> vue = std::make_unique<CVueChamp>(champ);
  ox::AnimationDescription description;
};

TEST_F(WindowlessViewAnimation, TheValueMovesWithTheClockAndTheViewForgetsTheAnimationAtTheEnd) {
  {
    CVueChamp& vue = *this->vue;
    description.nGenre = ox::kEffectMove;
    description.nSousGenre = int32_t(Property::State);
    description.nPeriode = 400;
    description.dValeur1 = 0;
    description.dValeur2 = 100;
    vue.DemarreAnimation(description, RECT{0, 0, 40, 20});
    auto* runner = dynamic_cast<CMinuterieRappels*>(vue.pclGetAnimation());
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(vue.nGetPeriode(), 400);
    // A second animation while one runs is refused.
    vue.DemarreAnimation(description, RECT{0, 0, 40, 20});
    EXPECT_EQ(vue.pclGetAnimation(), runner);
    // Half the time, half the way (a move goes without easing); the animation still runs.
    clock.now += 200;
    runner->Etape();
    EXPECT_EQ(champ->m_nEtat, 50);
    EXPECT_EQ(vue.pclGetAnimation(), runner);
    clock.now += 300;
    runner->Etape();
    EXPECT_EQ(champ->m_nEtat, 100);
    EXPECT_EQ(vue.pclGetAnimation(), nullptr);

    // Without a period the view takes its default one.
    description.nPeriode = 0;
    vue.DemarreAnimation(description, RECT{0, 0, 40, 20});
    EXPECT_EQ(vue.nGetPeriode(), ox::kDefaultAnimationPeriod);
    EXPECT_NE(vue.pclGetAnimation(), nullptr);
  }
  // The view stops what still runs when it goes (the fixture's end).
}

// Without a window of its own a view has nothing to blit: a transition of its look or a 3D flip plays nothing.
TEST_F(WindowlessViewAnimation, OnlyAMoveOrAValueOfTheControlPlays) {
  {
    CVueChamp& vue = *this->vue;
    description.nPeriode = 400;
    for (const int32_t kind : {1, 21, 1301, 1302, 0}) {
      description.nGenre = kind;
      vue.DemarreAnimation(description, RECT{0, 0, 40, 20});
      EXPECT_EQ(vue.pclGetAnimation(), nullptr) << kind;
    }
    description.nGenre = ox::kEffectValue;
    description.nSousGenre = int32_t(Property::State);
    description.dValeur2 = 10;
    vue.DemarreAnimation(description, RECT{0, 0, 40, 20});
    EXPECT_NE(vue.pclGetAnimation(), nullptr);
  }
}

// A control whose view goes in the middle of a frame (its window closes while the property moves): the run stops
// where it is, never reaches the view again, and lets the control go.
class ControleFermant : public ControleTest {
 public:
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
    ControleTest::SetProprieteParId(nPropriete, valeur);
    if (m_surEtat) m_surEtat();
  }
  std::function<void()> m_surEtat;
};

TEST(WindowlessViewGoing, AViewThatGoesDuringAFrameEndsItsRunHarmlessly) {
  SteppedClock clock(0);
  const ox::ScopedClock scoped(clock);
  int destructions = 0;
  auto* champ = new ControleFermant;
  champ->CompteDestructions(&destructions);
  auto* vue = new CVueChamp(champ);
  ox::AnimationDescription description;
  description.nGenre = ox::kEffectMove;
  description.nSousGenre = int32_t(Property::State);
  description.nPeriode = 400;
  description.dValeur2 = 100;
  vue->DemarreAnimation(description, RECT{0, 0, 40, 20});
  ox::Reference<CMinuterieRappels> runner(dynamic_cast<CMinuterieRappels*>(vue->pclGetAnimation()));
  ASSERT_TRUE(runner);
  champ->m_surEtat = [&] {
    if (champ->m_nEtat > 0 && vue) delete std::exchange(vue, nullptr);
  };
  clock.now += 200;
  runner->Etape();
  EXPECT_EQ(vue, nullptr);
  EXPECT_EQ(champ->m_nEtat, 50);
  EXPECT_FALSE(runner->bEnMarche());
  // Nothing moves any more.
  clock.now += 300;
  runner->Etape();
  EXPECT_EQ(champ->m_nEtat, 50);
  champ->m_surEtat = nullptr;
  runner.Reset();
  champ->nLibereReference();
  EXPECT_EQ(destructions, 1);
}

}  // namespace
