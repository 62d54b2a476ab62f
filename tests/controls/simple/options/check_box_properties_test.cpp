// The check box's own properties read and written by number as the virtual machine does, without a window.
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

class CheckBoxProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    box = static_cast<CChampInterrupteur*>(NewControl(kCheckBoxType));
    if (box) box->SetNbOptions(3);
  }
  void TearDown() override {
    if (box) box->nLibereReference();
  }
  CValeur Get(Property p) { return test::Get(*box, p); }
  void Set(Property p, CValeur value) { test::Set(*box, p, value); }
  CChampInterrupteur* box = nullptr;
};

TEST_F(CheckBoxProperties, EachPropertyReadsBackWhatItKeeps) {
  ASSERT_NE(box, nullptr);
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
  ExpectEachReadsBack(*box, steps);
  // Each alignment keeps the other.
  EXPECT_EQ(nValeurEntier(Get(Property::HorizontalAlignment)), 1);
}

// Three states reach every option, and back.
TEST_F(CheckBoxProperties, ThreeStatesReachEveryOption) {
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(nValeurEntier(Get(Property::ThreeState)), 0);
  Set(Property::ThreeState, CValeur(1));
  EXPECT_EQ(nValeurEntier(Get(Property::ThreeState)), 1);
  EXPECT_EQ(Get(Property::ThreeState).nCode(), 1);
  for (int32_t i = 0; i < box->nGetNbOptions(); ++i) EXPECT_TRUE(box->pclGetOption(i)->bTroisEtats()) << i;
  Set(Property::ThreeState, CValeur(0));
  for (int32_t i = 0; i < box->nGetNbOptions(); ++i) EXPECT_FALSE(box->pclGetOption(i)->bTroisEtats()) << i;
}

}  // namespace
}  // namespace ox::test
