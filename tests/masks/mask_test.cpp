// The base of the masks: the regional values read once, and the defaults that every mask starts with.
#include <gtest/gtest.h>

#include <windows.h>

#include "masks/duration_mask.h"
#include "masks/mask.h"

namespace {

using ox::Intl;
using ox::ParametreIntl;

// Sets a value of the user's "intl" settings for one test and puts the previous one back.
class IntlValue {
 public:
  IntlValue(const wchar_t* key, const wchar_t* value) : key_(key) {
    wchar_t previous[256] = {};
    had_ = GetProfileStringW(L"intl", key, L"\x1", previous, 256) > 0 && previous[0] != L'\x1';
    previous_ = previous;
    Set(value);
  }
  ~IntlValue() {
    WriteProfileStringW(L"intl", key_, had_ ? previous_.c_str() : nullptr);
    ox::OublieParametresIntl();
  }
  void Set(const wchar_t* value) { ASSERT_TRUE(WriteProfileStringW(L"intl", key_, value)); }

 private:
  const wchar_t* key_;
  bool had_ = false;
  std::wstring previous_;
};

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
