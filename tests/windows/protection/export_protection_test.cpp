// The export protection's own rules: the password's digest, the mode an empty password leaves, the commands and
// texts that it concerns.
#include <gtest/gtest.h>

#include <string>

#include "windows/protection/export_protection.h"

#include "core/objects/counted_reference.h"

namespace {

// A protection to configure without any window: the capture part then has nothing to change.
struct Protection {
  const ox::Reference<CProtectionExport> held = ox::Reference<CProtectionExport>::Adopt(new CProtectionExport);
  CProtectionExport* const p = held.Get();
};

TEST(ExportProtection, APasswordIsCheckedByItsDigestAndAnEmptyOneLiftsTheProtection) {
  Protection protection;
  protection.p->Configure(ox::kProtectionMotDePasse, L"S\u00e9same", nullptr, L"Ask the manager");
  EXPECT_EQ(protection.p->nGetMode(), ox::kProtectionMotDePasse);
  EXPECT_STREQ(protection.p->sGetMessage().pszOuVide(), L"Ask the manager");
  EXPECT_TRUE(protection.p->bMotDePasseCorrect(L"S\u00e9same"));
  EXPECT_FALSE(protection.p->bMotDePasseCorrect(L"s\u00e9same"));
  EXPECT_FALSE(protection.p->bMotDePasseCorrect(L"S\u00e9same "));

  for (int32_t mode : {ox::kProtectionMotDePasse, ox::kProtectionMotDePasseSeul}) {
    protection.p->Configure(mode, L"", nullptr, nullptr);
    EXPECT_EQ(protection.p->nGetMode(), ox::kProtectionAucune) << mode;
    EXPECT_TRUE(protection.p->sGetMessage().bVide()) << "each configuration replaces the message";
    EXPECT_TRUE(protection.p->bExportAutorise(nullptr));
  }
  // Refusal needs no password; its settings keep no digest from before.
  protection.p->Configure(ox::kProtectionRefus, L"", nullptr, nullptr);
  EXPECT_EQ(protection.p->nGetMode(), ox::kProtectionRefus);
}

TEST(ExportProtection, TheCommandsAndTextsItConcerns) {
  struct Cas {
    UINT nCommande;
    bool bExport;
    int32_t bConditionnel;
  };
  for (const Cas& c : {Cas{31901, true, 1}, Cas{32063, true, 1}, Cas{31904, true, 0}, Cas{31906, true, 0},
                       Cas{31911, true, 0}, Cas{32132, true, 0}, Cas{31902, false, 7}, Cas{31907, false, 7}}) {
    int32_t bConditionnel = 7;
    EXPECT_EQ(ox::bEstCommandeExport(c.nCommande, bConditionnel), c.bExport) << c.nCommande;
    EXPECT_EQ(bConditionnel, c.bConditionnel) << c.nCommande;
  }
  EXPECT_FALSE(ox::bTexteLongOuMultiligne(std::wstring(100, L'x').c_str()));
  EXPECT_TRUE(ox::bTexteLongOuMultiligne(std::wstring(101, L'x').c_str()));
  EXPECT_TRUE(ox::bTexteLongOuMultiligne(L"two\nlines"));
  EXPECT_FALSE(ox::bTexteLongOuMultiligne(nullptr));
}

}  // namespace
