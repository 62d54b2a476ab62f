// The slider's properties read and written by number as the virtual machine does, without a window.
#include <gtest/gtest.h>

#include <stdint.h>

#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/simple/slider/slider.h"
#include "support/new_control.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

using SliderProperties = NewControlTest<CChampPotentiometre, kSliderType>;

// Each write and what the value, the minimum and the maximum read after it: a value is clamped into the bounds,
// and a bound that passes the other one carries it along.
TEST_F(SliderProperties, TheValueStaysBetweenBoundsThatCarryEachOther) {
  ASSERT_NE(control, nullptr);
  const WriteReads<3> steps[] = {
      {Property::Maximum, 50, {0, 0, 50}},      {Property::Value, 30, {30, 0, 50}},
      {Property::Value, 80, {50, 0, 50}},       {Property::Value, -4, {0, 0, 50}},
      {Property::Value, 40, {40, 0, 50}},       {Property::Maximum, 20, {20, 0, 20}},
      {Property::Minimum, 60, {60, 60, 60}},    {Property::Maximum, 100, {60, 60, 100}},
      {Property::Minimum, -10, {60, -10, 100}}, {Property::Maximum, -20, {-20, -20, -20}},
  };
  ExpectEachWriteReads<3>(*control, {Property::Value, Property::Minimum, Property::Maximum}, steps);
}

TEST_F(SliderProperties, PicturesStatesAndOrientationReadBack) {
  ASSERT_NE(control, nullptr);
  // Without a window only the names are kept.
  Set(Property::Image, CValeur(L"thumb.png"));
  Set(Property::ButtonImage, CValeur(L"track.png"));
  EXPECT_EQ(Text(Get(Property::Image)), L"thumb.png");
  EXPECT_EQ(Text(Get(Property::ButtonImage)), L"track.png");
  // The thumb picture has one or two states.
  for (const auto& [given, read] : {std::pair{1, 1}, {0, 1}, {5, 2}, {2, 2}}) {
    Set(Property::ImageStateCount, CValeur(given));
    EXPECT_EQ(Number(Property::ImageStateCount), read) << given;
  }
  EXPECT_EQ(Number(Property::Vertical), 0);
  Set(Property::Vertical, CValeur(1));
  EXPECT_EQ(Number(Property::Vertical), 1);
  EXPECT_EQ(Get(Property::Vertical).nCode(), 1);
  Set(Property::Vertical, CValeur(0));
  EXPECT_EQ(Number(Property::Vertical), 0);
}

}  // namespace
}  // namespace ox::test
