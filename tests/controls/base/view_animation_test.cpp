// A view without a native window of its own plays a move of a property of its control: the runner moves the property
// with the clock, the view repaints after each frame and forgets the animation once the last one is shown.
#include <gtest/gtest.h>

#include "controls/base/control_view.h"
#include "core/system/clock.h"
#include "draw/transitions/transition_runner.h"
#include "support/stepped_clock.h"
#include "test_control.h"

namespace {

using ox::test::ControleTest;
using ox::test::SteppedClock;

TEST(WindowlessViewAnimation, TheValueMovesWithTheClockAndTheViewForgetsTheAnimationAtTheEnd) {
  SteppedClock clock(0);
  const ox::ScopedClock scoped(clock);
  ControleTest* champ = new ControleTest;
  {
    CVueChamp vue(champ);
    ox::AnimationDescription description;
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
  // The view stops what still runs when it goes.
  champ->nLibereReference();
}

}  // namespace
