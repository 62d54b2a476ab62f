#include <gtest/gtest.h>

#include <string>

#include "bridge/values/decimal_text.h"

namespace {

struct Cas {
  const wchar_t* pszTexte;
  int32_t nDecimales;
  const wchar_t* pszAttendu;
};

class NormaliseTexteDecimalTest : public ::testing::TestWithParam<Cas> {};

TEST_P(NormaliseTexteDecimalTest, RewritesTheNumberForDisplay) {
  const Cas& cas = GetParam();
  wchar_t ac[200] = {};
  wcscpy(ac, cas.pszTexte);
  EXPECT_TRUE(NormaliseTexteDecimal(ac, 200, cas.nDecimales)) << cas.pszTexte;
  EXPECT_EQ(std::wstring(ac), cas.pszAttendu) << cas.pszTexte << " with " << cas.nDecimales;
}

INSTANTIATE_TEST_SUITE_P(Exemples, NormaliseTexteDecimalTest,
                         ::testing::Values(Cas{L"  +1.5e3 ", -1, L"1500"}, Cas{L"1.5e-2", -1, L"0.015"},
                                           Cas{L"9.96", 1, L"10"}, Cas{L"12.34", 1, L"12.3"}, Cas{L"12,3", 2, L"12,30"},
                                           Cas{L"12", 2, L"12"}, Cas{L"-0.000", -1, L"0"}, Cas{L"7,50", -1, L"7,5"},
                                           Cas{L"12.7", 0, L"13"}, Cas{L"12,7", 0, L"13,"}, Cas{L"1e3", -1, L"1000"},
                                           Cas{L"1e-3", -1, L"0.001"}, Cas{L"99.95", 1, L"100"}, Cas{L"-0.4", 0, L"0"},
                                           Cas{L"5.", 3, L"5"}, Cas{L"3,14159", 2, L"3,14"}, Cas{L"2,5", 3, L"2,500"},
                                           Cas{L"-9.6", 0, L"-10"}, Cas{L"1.234E1", -1, L"12.34"},
                                           Cas{L"-5e-1", -1, L"-0.5"}, Cas{L".5e-1", -1, L"0.05"},
                                           Cas{L"-.5e-1", -1, L"-0.05"}, Cas{L".5e1", -1, L"5"},
                                           Cas{L"-.5e1", -1, L"-5"}, Cas{L"-.25e1", -1, L"-2.5"},
                                           Cas{L"abc", 2, L"abc"}));

TEST(NormaliseTexteDecimal, RefusesWhatItCannotHoldAndLeavesTheTextAsItWas) {
  const std::wstring trop_long(81, L'1');
  const wchar_t* const refuses[] = {
      trop_long.c_str(),
      L"1e123456789",  // an exponent of nine characters
      L"1e60",         // a magnitude that the expansion cannot reach
      L"1e-60",
  };
  for (const wchar_t* pszTexte : refuses) {
    wchar_t ac[200] = {};
    wcscpy(ac, pszTexte);
    EXPECT_FALSE(NormaliseTexteDecimal(ac, 200, -1)) << pszTexte;
    EXPECT_EQ(std::wstring(ac), pszTexte);
  }
  wchar_t petit[6] = L"1e3";
  EXPECT_TRUE(NormaliseTexteDecimal(petit, 6, -1));
  EXPECT_EQ(std::wstring(petit), L"1000");
  wchar_t trop_petit[5] = L"1e4";
  EXPECT_FALSE(NormaliseTexteDecimal(trop_petit, 5, -1));
  EXPECT_EQ(std::wstring(trop_petit), L"1e4");
}

}  // namespace
