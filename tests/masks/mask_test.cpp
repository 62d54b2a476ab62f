// The base of the masks: the regional values read once, and the defaults that every mask starts with.
#include <gtest/gtest.h>

#include "mask_test_support.h"
#include "masks/duration_mask.h"
#include "masks/mask.h"

namespace {

using ox::Intl;
using ox::ParametreIntl;
using ox::test::IntlValue;

TEST(MaskTest, RegionalValuesAreReadOnceWhenTheyFit) {
  ox::OublieParametresIntl();
  IntlValue value(L"sTimeFormat", L"HH:mm");
  EXPECT_EQ(ParametreIntl(Intl::TimeFormat, L"x"), L"HH:mm");
  value.Set(L"H.mm");
  EXPECT_EQ(ParametreIntl(Intl::TimeFormat, L"x"), L"HH:mm");  // kept for the process
}

TEST(MaskTest, ALongRegionalValueIsReadWholeAndNeverKept) {
  ox::OublieParametresIntl();
  IntlValue value(L"sShortDate", L"dddd dd MMMM yyyy");
  EXPECT_EQ(ParametreIntl(Intl::ShortDate, L"x"), L"dddd dd MMMM yyyy");
  value.Set(L"dddd d MMMM yyyy g");
  EXPECT_EQ(ParametreIntl(Intl::ShortDate, L"x"), L"dddd d MMMM yyyy g");
  // A value that fills the buffer exactly is still kept.
  value.Set(L"yyyy-MM-dd dddd");
  EXPECT_EQ(ParametreIntl(Intl::ShortDate, L"x"), L"yyyy-MM-dd dddd");
  value.Set(L"dd/MM/yy");
  EXPECT_EQ(ParametreIntl(Intl::ShortDate, L"x"), L"yyyy-MM-dd dddd");
}

TEST(MaskTest, AFreshMaskHasNoLimitAndTheDefaultMessage) {
  CMasqueDuree mask(ox::kMasqueDureeDefaut);
  EXPECT_EQ(mask.nGetTailleMax(), ox::kLongueurIllimitee);
  EXPECT_EQ(mask.nGetIdMessage(), ox::kMessageSaisieInvalide);
}

}  // namespace
