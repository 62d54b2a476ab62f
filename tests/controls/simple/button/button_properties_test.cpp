// The push button's own properties read and written by number as the virtual machine does, without a window.
#include <gtest/gtest.h>

#include "bridge/values/value.h"
#include "controls/simple/button/button.h"
#include "core/errors/error.h"
#include "support/new_control.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

TEST(ButtonPropertyReads, EachPropertyReadsBackWhatItKeeps) {
  CChamp* button = NewControl(nIdType(ControlType::Button));
  ASSERT_NE(button, nullptr);
  // A new button animates, and keeps 82 on.
  EXPECT_EQ(nValeurEntier(Get(*button, Property::Animated)), 1);
  EXPECT_EQ(nValeurEntier(Get(*button, Property::InitialAnimation)), 1);
  EXPECT_EQ(nValeurEntier(Get(*button, Property::ButtonKind)), 0);
  EXPECT_EQ(nValeurEntier(Get(*button, Property::GrowWithContent)), 0);
  const ReadBack steps[] = {
      // The button image keeps its name; without a window nothing is loaded.
      {Property::ButtonImage, CValeur(L"face.png"), 0, L"face.png"},
      {Property::ButtonImage, CValeur(L""), 0, L""},
      // Its states: 1 to 5.
      {Property::ButtonImageStateCount, CValeur(3), 3},
      {Property::ButtonImageStateCount, CValeur(0), 1},
      {Property::ButtonImageStateCount, CValeur(9), 5},
      {Property::Animated, Boolean(0), 0},
      {Property::Animated, Boolean(1), 1},
      {Property::InitialAnimation, Boolean(0), 0},
      // The space beside the caption; a negative one is none.
      {Property::StyleLength, CValeur(12), 12},
      {Property::StyleLength, CValeur(-4), 0},
      // Without a parent window there is nothing to lay out, but the setting is kept.
      {Property::GrowWithContent, Boolean(1), 1},
      {Property::GrowWithContent, Boolean(0), 0},
      // Kinds 0 to 4; any other changes nothing.
      {Property::ButtonKind, CValeur(3), 3},
      {Property::ButtonKind, CValeur(9), 3},
      {Property::ButtonKind, CValeur(-1), 3},
      {Property::ButtonKind, CValeur(4), 4},
  };
  ExpectEachReadsBack(*button, steps);
  // A button keeps no user value: neither read nor written.
  CValeur user(1);
  CXError error;
  EXPECT_FALSE(button->bGetProprieteParId(Property::UserValue, user, &error));
  EXPECT_FALSE(button->bSetProprieteParId(Property::UserValue, user, &error));
  button->nLibereReference();
}

}  // namespace
}  // namespace ox::test
