#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "bridge/foundation/foundation_values.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "core/files/file_system.h"
#include "core/strings/wide_string.h"

namespace {

class FoundationValuesTest : public ::testing::Test {
 protected:
  ox::test::AllocateurTest& allocateur = ox::test::Allocateur();
};

TEST_F(FoundationValuesTest, AWholeFileIntoAByteString) {
  wchar_t nom[MAX_PATH];
  ASSERT_TRUE(bNomFichierTemporaire(nom, L"oxv"));
  HANDLE h = CreateFileW(nom, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD ecrits = 0;
  WriteFile(h, "bytes\0here", 10, &ecrits, nullptr);
  CloseHandle(h);
  {
    CChaineVMA octets;
    ASSERT_TRUE(bChargeFichierChaineVMA(octets, nom));
    ASSERT_EQ(octets.nLongueur(), 10);
    EXPECT_EQ(std::string(octets.pszTexte(), 10), std::string("bytes\0here", 10));
    CChaineVMA absent;
    EXPECT_FALSE(bChargeFichierChaineVMA(absent, L"C:\\no\\such\\file.bin"));
  }
  bSupprimeFichier(nom);
}

TEST_F(FoundationValuesTest, TheValueOfAnEscKSection) {
  CChaine texte;
  ASSERT_TRUE(bExtraitTexteMarqueK(L"item\x1BKa\\nb\x1BK", texte));
  EXPECT_STREQ(texte.psz(), L"a\nb");
  CValeur valeur;
  ASSERT_TRUE(bExtraitValeurMarqueK(L"\x1BK\x1BK", valeur));
  CChaineVM chaine;
  valeur.nGetChaineVM(chaine);
  EXPECT_EQ(chaine.nLongueur(), 0);
  EXPECT_FALSE(bExtraitValeurMarqueK(L"no section", valeur));
}

TEST_F(FoundationValuesTest, SharingAssignmentOfVmStrings) {
  CChaineVM a(L"shared"), b, vide;
  ChaineVMAffecte(b, a);
  EXPECT_EQ(b.pTexte(), a.pTexte());
  ChaineVMAffecte(b, b);
  EXPECT_EQ(b.pTexte(), a.pTexte());
  ChaineVMAffecte(b, vide);
  EXPECT_EQ(b.pTexte(), nullptr);
  EXPECT_STREQ(pszTexteDebordement(9), L"");
}

}  // namespace
