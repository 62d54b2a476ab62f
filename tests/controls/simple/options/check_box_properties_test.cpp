// The check box's and its options' own properties read and written by number as the virtual machine does, without a
// window.
#include <gtest/gtest.h>

#include <stdint.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/options/option.h"
#include "support/new_control.h"
#include "support/property_access.h"

namespace ox::test {
namespace {

// A check box of three options.
class CheckBoxProperties : public NewControlTest<CChampInterrupteur, kCheckBoxType> {
 protected:
  void SetUp() override {
    NewControlTest::SetUp();
    if (control) control->SetNbOptions(3);
  }
};

TEST_F(CheckBoxProperties, EachPropertyReadsBackWhatItKeeps) {
  ASSERT_NE(control, nullptr);
  const ReadBack steps[] = {
      {Property::Tooltip, CValeur(L"Pick the sizes"), 0, L"Pick the sizes"},
      {Property::Tooltip, CValeur(L""), 0, L""},
      {Property::HorizontalAlignment, CValeur(2), 2},
      {Property::HorizontalAlignment, CValeur(1), 1},
      {Property::VerticalAlignment, CValeur(0), 0},
      {Property::VerticalAlignment, CValeur(2), 2},
      // The glyph image keeps its name; without a window nothing is loaded.
      {Property::Image, CValeur(L"glyphs.png"), 0, L"glyphs.png"},
      // The glyph image's rows: at least one.
      {Property::ImageStateCount, CValeur(4), 4},
      {Property::ImageStateCount, CValeur(0), 1},
      {Property::ImageStateCount, CValeur(-2), 1},
      // Columns from 1 to one fewer than the options; any other count changes nothing.
      {Property::ColumnCount, CValeur(2), 2},
      {Property::ColumnCount, CValeur(3), 2},
      {Property::ColumnCount, CValeur(0), 2},
      {Property::ColumnCount, CValeur(1), 1},
      {Property::NullValue, CValeur(1), 1},
      {Property::NullValue, CValeur(0), 0},
      {Property::ZeroIsEmpty, CValeur(1), 1},
      {Property::ZeroIsEmpty, CValeur(0), 0},
  };
  ExpectEachReadsBack(*control, steps);
  // Each alignment keeps the other.
  EXPECT_EQ(nValeurEntier(Get(Property::HorizontalAlignment)), 1);
}

// Three states reach every option, and back.
TEST_F(CheckBoxProperties, ThreeStatesReachEveryOption) {
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(nValeurEntier(Get(Property::ThreeState)), 0);
  Set(Property::ThreeState, CValeur(1));
  EXPECT_EQ(nValeurEntier(Get(Property::ThreeState)), 1);
  EXPECT_EQ(Get(Property::ThreeState).nCode(), 1);
  for (int32_t i = 0; i < control->nGetNbOptions(); ++i) EXPECT_TRUE(control->pclGetOption(i)->bTroisEtats()) << i;
  Set(Property::ThreeState, CValeur(0));
  for (int32_t i = 0; i < control->nGetNbOptions(); ++i) EXPECT_FALSE(control->pclGetOption(i)->bTroisEtats()) << i;
}

// An option's own properties, with its owner, and alone as the factory makes it.
class OptionProperties : public CheckBoxProperties {
 protected:
  COptionInterrupteur& Option(int32_t index) { return *control->pclGetOption(index); }
  static int32_t Read(COptionInterrupteur& option, Property p) {
    CValeur value;
    option.GetProprieteParId(p, value);
    return nValeurEntier(value);
  }
};

TEST_F(OptionProperties, EachPropertyReadsBackWhatItKeeps) {
  ASSERT_NE(control, nullptr);
  const ReadBack steps[] = {
      {Property::Tooltip, CValeur(L"Small and light"), 0, L"Small and light"},
      {Property::Caption, CValeur(L"Small"), 0, L"Small"},
      {Property::Caption, CValeur(L"Medium"), 0, L"Medium"},
      {Property::SecondLine, CValeur(L"fits most"), 0, L"fits most"},
      {Property::SecondLine, CValeur(L""), 0, L""},
      {Property::ReturnedValue, CValeur(L"M"), 0, L"M"},
      {Property::Image, CValeur(L"medium.png"), 0, L"medium.png"},
      {Property::StoredInteger134, CValeur(77), 77},
      {Property::StoredInteger134, CValeur(-5), -5},
      // Text and background colours live in the owner's style, read as RGB.
      {Property::TextColour, CValeur(int32_t(0x0000FF)), 0x0000FF},
      {Property::BackgroundColour, CValeur(int32_t(0x00FF00)), 0x00FF00},
      // States 0 to 4 are kept; a negative one or one above 4 changes nothing.
      {Property::State, CValeur(1), 1},
      {Property::State, CValeur(-1), 1},
      {Property::State, CValeur(5), 1},
      {Property::State, CValeur(4), 4},
      {Property::Visible, CValeur(0), 0},
      {Property::Visible, CValeur(1), 1},
  };
  ExpectEachReadsBack(Option(1), steps);
  // The colours keep each other.
  EXPECT_EQ(Read(Option(1), Property::TextColour), 0x0000FF);
  // The other options keep their own texts and state.
  EXPECT_EQ(Read(Option(0), Property::State), 0);
  EXPECT_EQ(Read(Option(0), Property::StoredInteger134), 0);
}

TEST_F(OptionProperties, ShowingAHiddenOptionMakesItActive) {
  ASSERT_NE(control, nullptr);
  COptionInterrupteur& option = Option(2);
  CValeur hidden{int32_t(kOptionHidden)};
  option.SetProprieteParId(Property::State, hidden);
  EXPECT_EQ(Read(option, Property::Visible), 0);
  CValeur shown = Boolean(1);
  option.SetProprieteParId(Property::Visible, shown);
  EXPECT_EQ(Read(option, Property::State), kOptionActive);
  EXPECT_EQ(Read(option, Property::Visible), 1);
  // The show bit with a state: shown, then the state kept.
  option.SetProprieteParId(Property::State, hidden);
  CValeur showGreyed(int32_t(kOptionStateShow | 1));
  option.SetProprieteParId(Property::State, showGreyed);
  EXPECT_EQ(Read(option, Property::State), 1);
  EXPECT_EQ(Read(option, Property::Visible), 1);
  // A visibility that is not a boolean changes nothing.
  CValeur notBoolean(L"perhaps");
  CValeur hide = Boolean(0);
  option.SetProprieteParId(Property::Visible, hide);
  option.SetProprieteParId(Property::Visible, notBoolean);
  EXPECT_EQ(Read(option, Property::Visible), 0);
}

// The factory's option has no owner: its height is raw, its colours read as none and a write changes nothing.
TEST_F(OptionProperties, AnOptionWithoutOwnerKeepsRawValues) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(kOptionType, &object), S_OK);
  auto& option = *static_cast<COptionInterrupteur*>(object);
  const ReadBack steps[] = {
      {Property::Height, CValeur(23), 23},
      {Property::TextColour, CValeur(int32_t(0x0000FF)), -1},
      {Property::BackgroundColour, CValeur(int32_t(0x00FF00)), -1},
      {Property::Caption, CValeur(L"Alone"), 0, L"Alone"},
      {Property::Tooltip, CValeur(L"tip"), 0, L"tip"},
  };
  ExpectEachReadsBack(option, steps);
  // Made by the factory, it holds the third state; without the third state allowed it reads as not checked.
  EXPECT_EQ(option.nGetValeur(), kOptionThirdState);
  EXPECT_EQ(Read(option, Property::Value), 0);
  object->nLibereReference();
}

}  // namespace
}  // namespace ox::test
