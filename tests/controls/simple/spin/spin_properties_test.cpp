// The spin button's properties read and written by number as the virtual machine does, without a window.
#include <gtest/gtest.h>

#include <stdint.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/simple/spin/spin.h"
#include "support/new_control.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

// After each write: the value, the minimum and the maximum.
TEST(SpinProperties, BoundsCarryEachOtherAndClampTheValue) {
  CChamp* spin = NewControl(kSpinType);
  ASSERT_NE(spin, nullptr);
  const WriteReads<3> steps[] = {
      {Property::Value, 500, {100, 0, 100}},
      {Property::Value, -7, {0, 0, 100}},
      {Property::Value, 30, {30, 0, 100}},
      {Property::Maximum, 20, {20, 0, 20}},
      // A minimum above the maximum raises it; a maximum below the minimum lowers it.
      {Property::Minimum, 60, {60, 60, 60}},
      {Property::Maximum, 10, {10, 10, 10}},
      {Property::Minimum, -50, {10, -50, 10}},
      {Property::Value, -60, {-50, -50, 10}},
  };
  ExpectEachWriteReads<3>(*spin, {Property::Value, Property::Minimum, Property::Maximum}, steps);
  spin->nLibereReference();
}

TEST(SpinProperties, StepOrientationAndColoursReadBack) {
  CChamp* spin = NewControl(kSpinType);
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(nValeurEntier(Get(*spin, Property::Page)), 1);
  EXPECT_EQ(nValeurEntier(Get(*spin, Property::Vertical)), 0);
  const ReadBack steps[] = {
      // Any step is kept, also zero or negative.
      {Property::Page, CValeur(5), 5},
      {Property::Page, CValeur(0), 0},
      {Property::Page, CValeur(-3), -3},
      {Property::Vertical, Boolean(1), 1},
      {Property::TextColour, CValeur(int32_t(0x0000FF)), 0x0000FF},
      {Property::BackgroundColour, CValeur(int32_t(0x00FF00)), 0x00FF00},
  };
  ExpectEachReadsBack(*spin, steps);
  EXPECT_EQ(Get(*spin, Property::Vertical).nCode(), 1);
  // The glyph and fill colours are kept apart.
  EXPECT_EQ(nValeurEntier(Get(*spin, Property::TextColour)), 0x0000FF);
  spin->nLibereReference();
}

}  // namespace
}  // namespace ox::test
