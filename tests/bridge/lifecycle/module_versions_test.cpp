#include <gtest/gtest.h>

#include "bridge/lifecycle/process_lifecycle.h"

namespace {

struct CasVersion {
  const wchar_t* pszModule;
  const wchar_t* pszVersion;
  bool bSuffisante;
};

TEST(VersionsModules, SiblingModulesMeetTheirMinimumInNaturalOrder) {
  const CasVersion cas[] = {
      {L"ox220vm.dll", L"10.00Aj", false}, {L"ox220vm.dll", L"10.00Ak", true}, {L"ox220vm.dll", L"10.00Al", true},
      {L"ox220vm.dll", L"10.01A", true},   {L"OXFEN.dll", L"9.99Zz", false},   {L"OXFEN.dll", L"10.00Ad", true},
      {L"OXETAT.dll", L"9.00Cd", false},   {L"oxfen.dll", L"1.0", true},       {L"other.dll", L"0", true},
  };
  for (const CasVersion& c : cas)
    EXPECT_EQ(bVersionModuleSuffisante(c.pszModule, c.pszVersion), c.bSuffisante) << c.pszModule << " " << c.pszVersion;
  EXPECT_EQ(pszVersionMinimaleModule(L"OXETAT.dll"), std::wstring(L"9.00Ce"));
  EXPECT_EQ(pszVersionMinimaleModule(L"OXETAT.DLL"), nullptr);
}

TEST(VersionsModules, AlphaBlendIsLookedUpOnce) {
  PFN_ALPHABLEND pfn = pfnGetAlphaBlend();
  EXPECT_NE(pfn, nullptr);
  EXPECT_EQ(pfnGetAlphaBlend(), pfn);
}

}  // namespace
