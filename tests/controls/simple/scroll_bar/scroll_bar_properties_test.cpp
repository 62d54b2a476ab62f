// The scroll bar's properties read and written by number as the virtual machine does, without a window.
#include <gtest/gtest.h>

#include <stdint.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "support/new_control.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

using ScrollBarPropertyReads = NewControlTest<CChampAscenseur, kScrollBarType>;

// Each write and what the bounds, the page, the position and the line step read after it: a bound that passes the
// other carries it along, a position is brought between the bounds, and a line step below 1 is ignored.
TEST_F(ScrollBarPropertyReads, EachWriteReadsBackAndKeepsTheOthers) {
  ASSERT_NE(control, nullptr);
  const int32_t nPas = Number(Property::LineStep);
  const WriteReads<5> steps[] = {
      {Property::Maximum, 500, {1, 500, 10, 1, nPas}},
      {Property::Page, 25, {1, 500, 25, 1, nPas}},
      {Property::Value, 40, {1, 500, 25, 40, nPas}},
      {Property::Value, 900, {1, 500, 25, 500, nPas}},
      {Property::Value, -7, {1, 500, 25, 1, nPas}},
      {Property::Value, 40, {1, 500, 25, 40, nPas}},
      {Property::LineStep, 5, {1, 500, 25, 40, 5}},
      {Property::LineStep, 0, {1, 500, 25, 40, 5}},
      {Property::LineStep, -3, {1, 500, 25, 40, 5}},
      {Property::Minimum, 20, {20, 500, 25, 40, 5}},
      // New bounds leave the position as it is: the next move brings it back between them.
      {Property::Maximum, 10, {10, 10, 25, 40, 5}},
      {Property::Maximum, 300, {10, 300, 25, 40, 5}},
      {Property::Minimum, 400, {400, 400, 25, 40, 5}},
      {Property::Value, 0, {400, 400, 25, 400, 5}},
      // A page of 0 counts as 1.
      {Property::Page, 0, {400, 400, 1, 400, 5}},
  };
  ExpectEachWriteReads<5>(
      *control, {Property::Minimum, Property::Maximum, Property::Page, Property::Value, Property::LineStep}, steps);
}

TEST_F(ScrollBarPropertyReads, TheOrientationReadsAsABoolean) {
  ASSERT_NE(control, nullptr);
  for (int32_t vertical : {1, 0, 1}) {
    Set(Property::Vertical, CValeur(vertical));
    EXPECT_EQ(Number(Property::Vertical), vertical);
    EXPECT_EQ(Get(Property::Vertical).nCode(), 1);
  }
}

}  // namespace
}  // namespace ox::test
