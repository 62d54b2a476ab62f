// The progress bar's properties read and written by number as the virtual machine does, without a window.
#include <gtest/gtest.h>

#include <stdint.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/property_not_implemented.h"
#include "controls/simple/progress_bar/progress_bar.h"
#include "core/colours/colour.h"
#include "support/new_control.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

using ProgressBarProperties = NewControlTest<CChampJauge, kProgressBarType>;

TEST_F(ProgressBarProperties, ANewBarReadsItsDefaults) {
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(rValeurReel(Get(Property::Value)), 0.0);
  EXPECT_EQ(Get(Property::Value).nCode(), 12);
  EXPECT_EQ(rValeurReel(Get(Property::Minimum)), 0.0);
  EXPECT_EQ(rValeurReel(Get(Property::Maximum)), 100.0);
  EXPECT_EQ(Get(Property::Minimum).nCode(), 12);
  EXPECT_EQ(Get(Property::Maximum).nCode(), 12);
  EXPECT_EQ(Text(Get(Property::InputMask)), L"");
  EXPECT_EQ(Text(Get(Property::TextTemplate)), L"");
  EXPECT_EQ(Text(Get(Property::Image)), L"");
  EXPECT_EQ(Text(Get(Property::ButtonImage)), L"");
  // The value text starts left and centred vertically.
  EXPECT_EQ(nValeurEntier(Get(Property::HorizontalAlignment)), 0);
  EXPECT_EQ(nValeurEntier(Get(Property::VerticalAlignment)), 1);
  EXPECT_EQ(nValeurEntier(Get(Property::Vertical)), 0);
  EXPECT_EQ(Get(Property::Vertical).nCode(), 1);
  EXPECT_EQ(nValeurEntier(Get(Property::Animated)), 0);
  EXPECT_EQ(nValeurEntier(Get(Property::InitialAnimation)), 0);
  EXPECT_EQ(nValeurEntier(Get(Property::AnimatedImageStrip)), 0);
  EXPECT_FALSE(control->bAfficheValeur());
}

TEST_F(ProgressBarProperties, EachPropertyReadsBackWhatItKeeps) {
  ASSERT_NE(control, nullptr);
  // The value and the bounds read as reals, the others as integers or booleans.
  const ReadBack steps[] = {
      // A value outside the bounds is clamped, not refused.
      {Property::Value, CValeur(42.5), 42.5},
      {Property::Value, CValeur(150.0), 100},
      {Property::Value, CValeur(-5.0), 0},
      // Bounds that would cross are refused and keep the previous one.
      {Property::Maximum, CValeur(200.5), 200.5},
      {Property::Maximum, CValeur(-10.0), 200.5},
      {Property::Minimum, CValeur(-20.0), -20},
      {Property::Minimum, CValeur(200.5), -20},
      {Property::Minimum, CValeur(300.0), -20},
      {Property::InputMask, CValeur(L"999.99"), 0, L"999.99"},
      {Property::HorizontalAlignment, CValeur(2), 2},
      {Property::VerticalAlignment, CValeur(0), 0},
      {Property::VerticalAlignment, CValeur(2), 2},
      {Property::Vertical, CValeur(1), 1},
      {Property::Vertical, CValeur(7), 1},
      {Property::Vertical, CValeur(0), 0},
      {Property::Animated, CValeur(1), 1},
      {Property::InitialAnimation, CValeur(1), 1},
      {Property::Animated, CValeur(0), 0},
      // Only the bar view (0) and the dial (1) are taken.
      {Property::AnimatedImageStrip, CValeur(1), 1},
      {Property::AnimatedImageStrip, CValeur(2), 1},
      {Property::AnimatedImageStrip, CValeur(-1), 1},
      {Property::AnimatedImageStrip, CValeur(0), 0},
      // A picture that cannot be found keeps its name.
      {Property::Image, CValeur(L"missing-bar.png"), 0, L"missing-bar.png"},
      {Property::ButtonImage, CValeur(L"missing-back.png"), 0, L"missing-back.png"},
      {Property::Image, CValeur(L""), 0, L""},
  };
  ExpectEachReadsBack(*control, steps);
  // The two alignments are kept apart.
  EXPECT_EQ(nValeurEntier(Get(Property::HorizontalAlignment)), 2);
}

// A text template shows the value text exactly while it is not empty, unless the bar is part of a group.
TEST_F(ProgressBarProperties, ATextTemplateShowsTheValueTextWhileItIsNotEmpty) {
  ASSERT_NE(control, nullptr);
  Set(Property::TextTemplate, CValeur(L"%1 done"));
  EXPECT_EQ(Text(Get(Property::TextTemplate)), L"%1 done");
  EXPECT_TRUE(control->bAfficheValeur());
  Set(Property::TextTemplate, CValeur(L""));
  EXPECT_FALSE(control->bAfficheValeur());
  control->SetAfficheValeur(1);
  control->SetOptionGroupe(true);
  Set(Property::TextTemplate, CValeur(L""));
  EXPECT_TRUE(control->bAfficheValeur());
  EXPECT_EQ(Text(Get(Property::TextTemplate)), L"");
}

// The bar colour reads as the code it was given; -3 brings back the colour that the bar had when its window was
// made (none yet here).
TEST_F(ProgressBarProperties, TheBarColourKeepsItsCodeAndMinusThreeTakesTheInitialOne) {
  ASSERT_NE(control, nullptr);
  Set(Property::CellInteger175, CValeur(0x0000FF00));
  EXPECT_EQ(nValeurEntier(Get(Property::CellInteger175)), 0x0000FF00);
  EXPECT_EQ(control->GetCouleurBarre(), 0x0000FF00u);
  Set(Property::CellInteger175, CValeur(-3));
  EXPECT_EQ(static_cast<uint32_t>(nValeurEntier(Get(Property::CellInteger175))), kCouleurNonFixee);
}

// A progress bar has no menu of its own: both accesses are not available.
TEST_F(ProgressBarProperties, ThePopupMenuIsNotAvailable) {
  ASSERT_NE(control, nullptr);
  CValeur value(L"MENU");
  EXPECT_THROW(control->SetProprieteParId(Property::PopupMenu, value), CXPropNomImplemente);
  CValeur read;
  EXPECT_THROW(control->GetProprieteParId(Property::PopupMenu, read), CXPropNomImplemente);
}

}  // namespace
}  // namespace ox::test
