// The range that the range controls share: its bounds' order, its value against them, and what each write says.
#include "controls/base/range_model.h"

#include <gtest/gtest.h>

#include <stdint.h>

namespace {

using ox::RangeUpdate;
using Plage = ox::RangeModel<int32_t>;

TEST(RangeModel, ABoundSetPastTheOtherBringsItAndTheValueAlong) {
  Plage plage{0, 100, 10};
  EXPECT_EQ(plage.SetValeur(500), RangeUpdate::Value);
  EXPECT_EQ(plage.Valeur(), 100);
  EXPECT_EQ(plage.SetMinimum(120), RangeUpdate::ValueAndBounds);
  EXPECT_EQ(plage.Maximum(), 120);
  EXPECT_EQ(plage.Valeur(), 120);
  EXPECT_EQ(plage.SetMaximum(-5), RangeUpdate::ValueAndBounds);
  EXPECT_EQ(plage.Minimum(), -5);
  EXPECT_EQ(plage.Valeur(), -5);
  EXPECT_EQ(plage.SetMaximum(-5), RangeUpdate::None);
}

TEST(RangeModel, AFreeValueStaysWhereItIsSetButAUsersChangeIsBounded) {
  Plage plage{0, 10, 1, 0, {ox::RangeValueRule::Free, ox::RangeOrderRule::Keep}};
  plage.SetValeur(25);
  EXPECT_EQ(plage.Valeur(), 25);
  EXPECT_EQ(plage.SetMaximum(-3), RangeUpdate::Bounds);
  EXPECT_EQ(plage.Minimum(), 0);
  EXPECT_EQ(plage.Valeur(), 25);
  plage.SetMaximum(10);
  EXPECT_EQ(plage.SetValeurBornee(int64_t(40)), RangeUpdate::Value);
  EXPECT_EQ(plage.Valeur(), 10);
}

TEST(RangeModel, AStrictRangeRefusesABoundThatWouldNotLeaveTheOtherBeyondIt) {
  ox::RangeModel<double> plage{0.0, 100.0, 1.0, 0.0, {ox::RangeValueRule::Free, ox::RangeOrderRule::Strict}};
  EXPECT_FALSE(plage.bAccepteMinimum(100.0));
  EXPECT_EQ(plage.SetMinimum(100.0), RangeUpdate::None);
  EXPECT_EQ(plage.SetMaximum(-1.0), RangeUpdate::None);
  EXPECT_EQ(plage.Minimum(), 0.0);
  EXPECT_EQ(plage.Maximum(), 100.0);
  EXPECT_EQ(plage.SetMinimum(99.5), RangeUpdate::Bounds);
}

TEST(RangeModel, AStepStopsAtABoundOrGoesRoundWithoutOverflowing) {
  struct Cas {
    int32_t minimum, maximum, depart;
    int64_t pas;
    bool bBoucle;
    int32_t attendu;
  };
  for (const Cas& c : {Cas{0, 10, 9, 3, false, 10}, Cas{0, 10, 9, 3, true, 0}, Cas{0, 10, 1, -3, true, 10},
                       Cas{INT32_MIN, INT32_MAX, INT32_MAX, 1, false, INT32_MAX},
                       Cas{INT32_MIN, INT32_MAX, INT32_MIN, -int64_t(INT32_MAX), false, INT32_MIN}}) {
    Plage plage{c.minimum, c.maximum};
    plage.SetValeur(c.depart);
    plage.Avance(c.pas, c.bBoucle);
    EXPECT_EQ(plage.Valeur(), c.attendu) << c.depart << " + " << c.pas;
  }
}

TEST(RangeModel, ARecordsInvertedBoundsBringANumberToTheBoundItsControlChose) {
  Plage minimum{0, 0};
  minimum.RestaureBornes(50, 10);
  EXPECT_EQ(minimum.Borne(30), 50);
  Plage maximum{
      0, 0, 1, 0, {ox::RangeValueRule::Clamped, ox::RangeOrderRule::Keep, ox::RangeInvertedRule::MaximumWins}};
  maximum.RestaureBornes(50, 10);
  EXPECT_EQ(maximum.Borne(30), 10);
  EXPECT_EQ(ox::RangeModel<double>(0.0, 1.0).Borne(1.5), 1.0);
}

TEST(RangeModel, EachControlsRulesPlaceAValueAndAPointAsThatControlDoes) {
  using Regles = ox::RangeModel<double>::Rules;
  struct Cas {
    const char* controle;
    Regles regles;
    double minimum, maximum;  // given together, as a record or a computation gives them
    double valeur, attendue;  // a value written, and where it stands
    double point, borne;      // a user's point, and where it is brought
  };
  const Cas cas[] = {
      // The rating's value stands where the application wrote it, past its marks too (it reads rounded to them).
      {"rating", {ox::RangeValueRule::Free, ox::RangeOrderRule::Keep}, 1.0, 5.0, 7.5, 7.5, 6.0, 5.0},
      // The splitter's computed bounds may cross: the minimum wins.
      {"splitter", {ox::RangeValueRule::Clamped, ox::RangeOrderRule::Keep}, 40.0, 10.0, 25.0, 40.0, 5.0, 40.0},
      {"splitter", {ox::RangeValueRule::Clamped, ox::RangeOrderRule::Keep}, 10.0, 40.0, 25.0, 25.0, 45.0, 40.0},
      // The scroll bar's maximum wins over a minimum above it.
      {"scroll bar",
       {ox::RangeValueRule::Free, ox::RangeOrderRule::Successor, ox::RangeInvertedRule::MaximumWins},
       40.0,
       10.0,
       25.0,
       25.0,
       5.0,
       10.0},
  };
  for (const Cas& c : cas) {
    ox::RangeModel<double> plage{0.0, 0.0, 1.0, 0.0, c.regles};
    plage.RestaureBornes(c.minimum, c.maximum);
    plage.SetValeur(c.valeur);
    EXPECT_EQ(plage.Valeur(), c.attendue) << c.controle;
    EXPECT_EQ(plage.Borne(c.point), c.borne) << c.controle;
    EXPECT_EQ(plage.Minimum(), c.minimum) << c.controle;
  }
}

}  // namespace
