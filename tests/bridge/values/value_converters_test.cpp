// What each type code's converter holds, answers and takes: sizes, text setters, copies and owned objects.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <ox220obj/error.h>
#include <ox220obj/value_converter.h>
#include <ox220obj/vm_number_service.h>
#include <ox220obj/vm_object.h>

#include "bridge/lifecycle/private_heap.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_string.h"
#include "core/files/memory_file.h"
#include "support/fake_string_service.h"

namespace {

constexpr uint32_t kPointeur = sizeof(void*);
constexpr int32_t kSansVue = 105;
constexpr int32_t kSansValeur = 102;

class ConvertisseurTest : public ::testing::Test {
 protected:
  void SetUp() override { ox::test::Allocateur(); }
  void TearDown() override { ox::OublieEntreesVM(); }
  ox::test::ServiceChainesTest service_{1252};
};

// The bytes of the data without terminator.
std::string Donnees(CValeur& valeur) {
  uint32_t n = 0;
  valeur.Conv().nGetTailleDonneesSansFin(&n);
  std::string s(n, '\0');
  valeur.Conv().nLitDonneesSansFin(s.data());
  return s;
}

std::string Octets(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }

// The text codes, the unit each holds, and whether it keeps one character only.
struct CodeTexte {
  uint8_t nCode;
  int nUnite;  // 1: 8-bit, 2: UTF-16
  bool bCaractere;
};
const CodeTexte kCodesTexte[] = {{16, 2, false},  {148, 2, false}, {149, 2, false}, {17, 1, true},  {18, 1, false},
                                 {19, 1, false},  {24, 2, false},  {25, 2, false},  {28, 1, false}, {81, 2, true},
                                 {110, 2, false}, {128, 1, false}, {129, 1, false}};

// "€é" in the value's own units (code page 1252 for the 8-bit codes), cut to one character where it holds one.
std::string Attendu(const CodeTexte& code) {
  std::string s = code.nUnite == 1 ? std::string("\x80\xe9") : Octets(L"\u20ac\u00e9", 4);
  if (code.bCaractere) return s.substr(0, code.nUnite);
  // The short texts of fixed length answer their whole area.
  if (code.nCode == 24) s.resize(16);
  if (code.nCode == 128) s.resize(8);
  return s;
}

TEST_F(ConvertisseurTest, EveryCodeAnswersTheSizesOfWhatItHolds) {
  struct Cas {
    uint8_t nCode;
    uint32_t nStockage, nDonnees, nSansFin;
    int32_t nLongueur;  // negative: no length view
  };
  // The text codes hold "abc"; the memory block holds five bytes.
  const Cas cas[] = {
      {1, 4, 4, 4, -1},
      {4, 4, 4, 4, -1},
      {8, 4, 4, 4, -1},
      {11, 4, 4, 4, -1},
      {14, 4, 4, 4, -1},
      {2, 1, 1, 1, -1},
      {6, 1, 1, 1, -1},
      {3, 2, 2, 2, -1},
      {7, 2, 2, 2, -1},
      {5, 8, 8, 8, -1},
      {9, 8, 8, 8, -1},
      {12, 8, 8, 8, -1},
      {26, 8, 8, 8, -1},
      {27, 8, 8, 8, -1},
      {150, 8, 8, 8, -1},
      {10, 10, 10, 10, -1},
      {13, kPointeur, 18, 18, -1},
      {151, 16, 16, 16, -1},
      {17, 1, 1, 1, 1},
      {81, 2, 2, 2, 1},
      {18, kPointeur, 4, 3, 3},
      {19, kPointeur, 4, 3, 3},
      {28, kPointeur, 3, 3, -1},
      {29, kPointeur + 4, 5, 5, -1},
      {110, kPointeur, 8, 6, 3},
      {24, 16, 18, 16, -1},
      {25, 18, 20, 6, -1},
      {128, 8, 9, 8, -1},
      {129, 9, 10, 3, -1},
      {16, kPointeur, 8, 6, 3},
      {148, kPointeur, 8, 6, 3},
      {149, kPointeur, 8, 6, 3},
      {30, kPointeur, kPointeur, kPointeur, -1},
      {50, kPointeur, kPointeur, kPointeur, -1},
      {65, kPointeur, kPointeur, kPointeur, -1},
      {83, kPointeur, kPointeur, kPointeur, -1},
      {108, kPointeur, kPointeur, kPointeur, -1},
      {111, kPointeur, kPointeur, kPointeur, -1},
      {143, kPointeur, kPointeur, kPointeur, -1},
  };
  static const char kBloc[] = "12345";
  for (const Cas& c : cas) {
    CValeur valeur;
    valeur.ChangeType(c.nCode);
    if (c.nCode == 29) {
      valeur.Convertisseur().EcritDonnees(kBloc, 5);
    } else {
      for (const CodeTexte& code : kCodesTexte)
        if (code.nCode == c.nCode) valeur.Convertisseur().EcritTexteWsz(code.bCaractere ? L"a" : L"abc");
    }
    uint32_t n = 99;
    EXPECT_EQ(valeur.Conv().nGetTailleStockage(&n), 0) << int(c.nCode);
    EXPECT_EQ(n, c.nStockage) << "storage of " << int(c.nCode);
    n = 99;
    EXPECT_EQ(valeur.Conv().nGetTailleDonnees(&n), 0) << int(c.nCode);
    EXPECT_EQ(n, c.nDonnees) << "data of " << int(c.nCode);
    n = 99;
    EXPECT_EQ(valeur.Conv().nGetTailleDonneesSansFin(&n), 0) << int(c.nCode);
    EXPECT_EQ(n, c.nSansFin) << "data without terminator of " << int(c.nCode);
    n = 99;
    EXPECT_EQ(valeur.Conv().nGetLongueurTexte(&n), c.nLongueur < 0 ? kSansVue : 0) << int(c.nCode);
    EXPECT_EQ(n, c.nLongueur < 0 ? 0u : uint32_t(c.nLongueur)) << "length of " << int(c.nCode);
  }
  // A code without converter is the empty value.
  for (uint8_t nCode : {0, 20, 22, 31, 82, 109, 152, 255}) {
    CValeur valeur;
    valeur.ChangeType(nCode);
    EXPECT_EQ(valeur.nType(), 0) << int(nCode);
    uint32_t n = 99;
    EXPECT_EQ(valeur.Conv().nGetTailleDonneesSansFin(&n), kSansValeur) << int(nCode);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(valeur.Conv().nIncremente(), kSansVue);
    EXPECT_EQ(valeur.Conv().nDecremente(), kSansVue);
  }
}

// Every text setter of every text code: "€é" reaches the value whole (or its first character), converted
// between 8-bit and UTF-16 through code page 1252 where the units differ.
TEST_F(ConvertisseurTest, EveryTextSetterOfEveryTextCodeConvertsThroughTheCodePage) {
  const char* const pszA = "\x80\xe9";
  const wchar_t* const pszW = L"\u20ac\u00e9";
  for (const CodeTexte& code : kCodesTexte) {
    struct Ecriture {
      const char* pszNom;
      void (*pfn)(IConvertisseurValeur&, const char*, const wchar_t*);
    };
    const Ecriture ecritures[] = {
        {"EcritTexteA", [](IConvertisseurValeur& c, const char* a, const wchar_t*) { c.EcritTexteA(a, 2); }},
        {"EcritTexteAsz", [](IConvertisseurValeur& c, const char* a, const wchar_t*) { c.EcritTexteAsz(a); }},
        {"EcritTexteW", [](IConvertisseurValeur& c, const char*, const wchar_t* w) { c.EcritTexteW(w, 2); }},
        {"EcritTexteWsz", [](IConvertisseurValeur& c, const char*, const wchar_t* w) { c.EcritTexteWsz(w); }},
        {"EcritTexteACodePage",
         [](IConvertisseurValeur& c, const char* a, const wchar_t*) { c.EcritTexteACodePage(1252, a, 2); }},
        {"EcritTexteAszCodePage",
         [](IConvertisseurValeur& c, const char* a, const wchar_t*) { c.EcritTexteAszCodePage(1252, a); }},
        {"EcritTexteWCodePage",
         [](IConvertisseurValeur& c, const char*, const wchar_t* w) { c.EcritTexteWCodePage(1252, w, 2); }},
        {"EcritTexteWszCodePage",
         [](IConvertisseurValeur& c, const char*, const wchar_t* w) { c.EcritTexteWszCodePage(1252, w); }},
    };
    for (const Ecriture& ecriture : ecritures) {
      CValeur valeur;
      valeur.ChangeType(code.nCode);
      ecriture.pfn(valeur.Convertisseur(), pszA, pszW);
      const std::string sLu = code.bCaractere ? Donnees(valeur).substr(0, code.nUnite) : Donnees(valeur);
      EXPECT_EQ(sLu, Attendu(code)) << ecriture.pszNom << " on code " << int(code.nCode);
    }
    // A count of one character.
    if (code.bCaractere) {
      CValeur valeur;
      valeur.ChangeType(code.nCode);
      valeur.Convertisseur().EcritTexteW(pszW, 1);
      EXPECT_EQ(Donnees(valeur).substr(0, code.nUnite), Attendu(code)) << "one character on code " << int(code.nCode);
      valeur.Convertisseur().EcritTexteA(pszA, 1);
      EXPECT_EQ(Donnees(valeur).substr(0, code.nUnite), Attendu(code)) << "one character on code " << int(code.nCode);
      valeur.Convertisseur().EcritTexteW(pszW, 0);
      EXPECT_EQ(Donnees(valeur).substr(0, code.nUnite), std::string(code.nUnite, '\0')) << int(code.nCode);
    }
  }
}

TEST_F(ConvertisseurTest, TheGivenCodePageIsTheOneUsed) {
  for (const CodeTexte& code : kCodesTexte) {
    CValeur valeur;
    valeur.ChangeType(code.nCode);
    // Cyrillic A: 0xC0 in code page 1251.
    if (code.nUnite == 1) {
      valeur.Convertisseur().EcritTexteWCodePage(1251, L"\u0410", 1);
      EXPECT_EQ(Donnees(valeur).substr(0, 1), "\xc0") << int(code.nCode);
      valeur.Convertisseur().EcritTexteWszCodePage(1251, L"\u0411");
      EXPECT_EQ(Donnees(valeur).substr(0, 1), "\xc1") << int(code.nCode);
    } else {
      valeur.Convertisseur().EcritTexteACodePage(1251, "\xc0", 1);
      EXPECT_EQ(Donnees(valeur).substr(0, 2), Octets(L"\u0410", 2)) << int(code.nCode);
      valeur.Convertisseur().EcritTexteAszCodePage(1251, "\xc1");
      EXPECT_EQ(Donnees(valeur).substr(0, 2), Octets(L"\u0411", 2)) << int(code.nCode);
    }
  }
}

// One 8-bit character holds one byte: a character that its code page writes in two becomes "?", never a lone lead
// byte.
TEST_F(ConvertisseurTest, AnEightBitCharacterNeverHoldsHalfACharacter) {
  CValeur valeur;
  valeur.ChangeType(17);
  valeur.Convertisseur().EcritTexteWszCodePage(932, L"\u65e5");
  EXPECT_EQ(Donnees(valeur), "?");
  valeur.Convertisseur().EcritTexteWCodePage(932, L"\uff71", 1);  // a single-byte katakana
  EXPECT_EQ(Donnees(valeur), "\xb1");
  valeur.Convertisseur().EcritTexteWCodePage(65001, L"\u00e9", 1);
  EXPECT_EQ(Donnees(valeur), "?");

  // A UTF-16 character takes the whole first character of a multi-byte text.
  CValeur large;
  large.ChangeType(81);
  large.Convertisseur().EcritTexteACodePage(932, "\x93\xfa\x96\x7b", 4);
  EXPECT_EQ(Donnees(large), Octets(L"\u65e5", 2));
  large.Convertisseur().EcritTexteAszCodePage(65001, "\xc3\xa9t\xc3\xa9");
  EXPECT_EQ(Donnees(large), Octets(L"\u00e9", 2));
  large.Convertisseur().EcritTexteAszCodePage(65001, "\xf0\x9f\x98\x80");  // outside the 16-bit range
  EXPECT_EQ(Donnees(large), Octets(L"?", 2));
  large.Convertisseur().EcritTexteACodePage(932, "\x93\xfa", 1);  // the count cuts the character
  EXPECT_NE(Donnees(large), Octets(L"\u65e5", 2));
}

// A short text is cut at whole characters, whatever their width in the code page.
TEST_F(ConvertisseurTest, ShortTextsCutMultiByteTextAtWholeCharacters) {
  struct Cas {
    uint8_t nCode;
    std::string sAttendu;  // the data without terminator
  };
  // Five "é" are ten bytes in UTF-8, each "日" three.
  const std::string sE4 = "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9";
  const std::string sJour = "\xe6\x97\xa5";
  struct CasA {
    uint8_t nCode;
    std::string sE, sJours;  // the data without terminator
  };
  const CasA casA[] = {{128, sE4, sJour + sJour + std::string(2, '\0')}, {129, sE4, sJour + sJour + sJour}};
  for (const CasA& c : casA) {
    CValeur valeur;
    valeur.ChangeType(c.nCode);
    valeur.Convertisseur().EcritTexteWszCodePage(65001, L"\u00e9\u00e9\u00e9\u00e9\u00e9");
    EXPECT_EQ(Donnees(valeur), c.sE) << int(c.nCode);
    valeur.Convertisseur().EcritTexteWCodePage(65001, L"\u65e5\u65e5\u65e5\u65e5", 4);
    EXPECT_EQ(Donnees(valeur), c.sJours) << int(c.nCode);
  }
  const std::string sSix = sJour + sJour + sJour + sJour + sJour + sJour;
  const std::wstring sNeuf(9, L'\u65e5');
  struct CasW {
    uint8_t nCode;
    std::string sSix, sPlein;
  };
  const CasW casW[] = {{24, Octets(sNeuf.data(), 12) + std::string(4, '\0'), Octets(sNeuf.data(), 16)},
                       {25, Octets(sNeuf.data(), 12), Octets(sNeuf.data(), 18)}};
  for (const CasW& c : casW) {
    CValeur valeur;
    valeur.ChangeType(c.nCode);
    valeur.Convertisseur().EcritTexteACodePage(65001, sSix.data(), int32_t(sSix.size()));
    EXPECT_EQ(Donnees(valeur), c.sSix) << int(c.nCode);
    valeur.Convertisseur().EcritTexteAszCodePage(65001, (sSix + sSix).c_str());
    EXPECT_EQ(Donnees(valeur), c.sPlein) << int(c.nCode);
  }
}

TEST_F(ConvertisseurTest, DataWrittenIsReadBackWithAndWithoutItsTerminator) {
  struct Cas {
    uint8_t nCode;
    std::string sEcrit;  // bytes handed to EcritDonnees
    std::string sDonnees;
    std::string sSansFin;
  };
  const Cas cas[] = {
      {1, std::string("\x01\x02", 2), std::string("\x01\x02\0\0", 4), std::string("\x01\x02\0\0", 4)},
      {151, std::string(20, '\x07'), std::string(16, '\x07'), std::string(16, '\x07')},
      {18, "ab", std::string("ab\0", 3), "ab"},
      {110, Octets(L"ab", 4), Octets(L"ab", 6), Octets(L"ab", 4)},
      {19, "ab", std::string("ab\0", 3), "ab"},
      {28, std::string("a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
      {16, Octets(L"ab", 4), Octets(L"ab", 6), Octets(L"ab", 4)},
      {24, Octets(L"abcdefghij", 20), Octets(L"abcdefgh", 18), Octets(L"abcdefgh", 16)},
      {25, Octets(L"ab", 4), Octets(L"ab\0\0\0\0\0\0\0", 20), Octets(L"ab", 4)},
      {128, "abcdefghij", std::string("abcdefgh\0", 9), "abcdefgh"},
      {129, "ab", std::string("ab\0\0\0\0\0\0\0\0", 10), "ab"},
  };
  for (const Cas& c : cas) {
    CValeur valeur;
    valeur.ChangeType(c.nCode);
    valeur.Convertisseur().EcritDonnees(c.sEcrit.data(), uint32_t(c.sEcrit.size()));
    uint32_t n = 0;
    valeur.Conv().nGetTailleDonnees(&n);
    std::string sLu(n, '\x55');
    EXPECT_EQ(valeur.Conv().nLitDonnees(sLu.data()), 0);
    EXPECT_EQ(sLu, c.sDonnees) << int(c.nCode);
    EXPECT_EQ(Donnees(valeur), c.sSansFin) << int(c.nCode);
    const void* pAdresse = nullptr;
    EXPECT_EQ(valeur.Conv().nGetAdresseDonnees(&pAdresse), 0);
    EXPECT_EQ(Octets(pAdresse, n), c.sDonnees) << int(c.nCode);

    // A copy holds the same data and its own flags.
    valeur.AjouteDrapeaux(VAL_BLANC);
    CValeur copie(valeur);
    EXPECT_EQ(copie.nType(), c.nCode | VAL_BLANC) << int(c.nCode);
    copie.FixeType(c.nCode);
    EXPECT_EQ(Donnees(copie), c.sSansFin) << int(c.nCode);
  }
}

TEST_F(ConvertisseurTest, TheStorageViewsAnswerTheValueAreaAndItsBytes) {
  // The codes held in the value area itself, with what they were given.
  const struct {
    uint8_t nCode;
    std::string sEcrit;
  } cas[] = {
      {1, "\x01\x02\x03\x04"},
      {2, "\x05"},
      {3, "\x01\x02"},
      {10, std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a")},
      {26, "abcdefgh"},
      {151, std::string(16, 'z')},
      {24, Octets(L"abc", 6)},
      {25, Octets(L"abc", 6)},
      {128, "abc"},
      {129, "abc"},
  };
  for (const auto& c : cas) {
    CValeur valeur;
    valeur.ChangeType(c.nCode);
    valeur.Convertisseur().EcritDonnees(c.sEcrit.data(), uint32_t(c.sEcrit.size()));
    void* pStockage = nullptr;
    EXPECT_EQ(valeur.Conv().nGetAdresseStockage(&pStockage), 0);
    EXPECT_EQ(pStockage, valeur.pZone()) << int(c.nCode);
    const void* pDonnees = nullptr;
    EXPECT_EQ(valeur.Conv().nGetAdresseDonnees(&pDonnees), 0);
    EXPECT_EQ(pDonnees, valeur.pZone()) << int(c.nCode);
    uint32_t n = 0;
    valeur.Conv().nGetTailleStockage(&n);
    std::string sStockage(n, '\x55');
    EXPECT_EQ(valeur.Conv().nLitStockage(sStockage.data()), 0);
    EXPECT_EQ(sStockage, Octets(valeur.pZone(), n)) << int(c.nCode);
    EXPECT_EQ(sStockage.compare(0, c.sEcrit.size(), c.sEcrit), 0) << int(c.nCode);
    valeur.Conv().nGetTailleDonnees(&n);
    std::string sDonnees(n, '\x55');
    EXPECT_EQ(valeur.Conv().nLitDonnees(sDonnees.data()), 0);
    EXPECT_EQ(sDonnees, Octets(valeur.pZone(), n)) << int(c.nCode);
  }
  // The pointer-held codes and the memory block answer the area that holds the pointer.
  CValeur bloc;
  bloc.ChangeType(29);
  bloc.Convertisseur().EcritDonnees("abcde", 5);
  std::string sBloc(kPointeur + 4, '\x55');
  EXPECT_EQ(bloc.Conv().nLitStockage(sBloc.data()), 0);
  const char* pBloc = nullptr;
  memcpy(&pBloc, sBloc.data(), kPointeur);
  EXPECT_STREQ(pBloc, "abcde");
  EXPECT_EQ(Octets(sBloc.data() + kPointeur, 4), std::string("\x05\0\0\0", 4));
  for (uint8_t nCode : {29, 18, 110, 16, 30}) {
    CValeur valeur;
    valeur.ChangeType(nCode);
    void* pStockage = nullptr;
    EXPECT_EQ(valeur.Conv().nGetAdresseStockage(&pStockage), 0);
    EXPECT_EQ(pStockage, valeur.pZone()) << int(nCode);
  }
  // Only the 8-bit texts have an 8-bit view.
  const struct {
    uint8_t nCode;
    const char* pszAttendu;  // null: no such view
  } vues[] = {{128, "abc"},  {129, "abc"},  {18, "abc"},   {19, "abc"},    {17, "a"},    {24, nullptr},
              {25, nullptr}, {16, nullptr}, {28, nullptr}, {110, nullptr}, {81, nullptr}};
  for (const auto& v : vues) {
    CValeur valeur;
    valeur.ChangeType(v.nCode);
    valeur.Convertisseur().EcritTexteAsz("abc");
    const char* psz = "x";
    EXPECT_EQ(valeur.Conv().nGetTexteA(&psz), v.pszAttendu ? 0 : kSansVue) << int(v.nCode);
    if (v.pszAttendu) {
      EXPECT_STREQ(psz, v.pszAttendu) << int(v.nCode);
    } else {
      EXPECT_EQ(psz, nullptr) << int(v.nCode);
    }
  }
}

TEST_F(ConvertisseurTest, AReservingWriteGivesABlockOfZerosHoldingAtMostTheCount) {
  const int64_t nBlocs = nBlocsTasVivants();
  for (uint8_t nCode : {18, 19, 110, 16}) {
    const bool bLarge = nCode == 110 || nCode == 16;
    const std::string sSource = bLarge ? Octets(L"abcdef", 14) : std::string("abcdef");
    CValeur valeur;
    valeur.ChangeType(nCode);
    valeur.Convertisseur().EcritDonneesOption(sSource.data(), 3, ox::kWriteOptionReserve);
    EXPECT_EQ(Donnees(valeur), bLarge ? Octets(L"abc", 6) : "abc") << int(nCode);
    // Without the pointer the block is reserved all zero.
    valeur.Convertisseur().EcritDonneesOption(nullptr, 4, ox::kWriteOptionReserve);
    const void* p = nullptr;
    valeur.Conv().nGetAdresseDonnees(&p);
    ASSERT_NE(p, nullptr);
    CValeur vide;
    vide.ChangeType(nCode);
    const void* pVide = nullptr;
    vide.Conv().nGetAdresseDonnees(&pVide);
    EXPECT_NE(p, pVide) << "a block of its own for code " << int(nCode);
    const std::string sZeros((bLarge ? 2 : 1) * 5, '\0');
    EXPECT_EQ(Octets(p, sZeros.size()), sZeros) << int(nCode);
    // Without the option the count of characters is copied.
    valeur.Convertisseur().EcritDonneesOption(sSource.data(), 2, 0);
    EXPECT_EQ(Donnees(valeur), bLarge ? Octets(L"ab", 4) : "ab") << int(nCode);
  }
  EXPECT_EQ(nBlocsTasVivants(), nBlocs);
}

TEST_F(ConvertisseurTest, AReservingWriteOfNoCharacterLeavesTheEmptyText) {
  const int64_t nBlocs = nBlocsTasVivants();
  for (uint8_t nCode : {16, 19, 28, 18, 110}) {
    const bool bLarge = nCode == 110 || nCode == 16;
    CValeur valeur;
    valeur.ChangeType(nCode);
    valeur.Convertisseur().EcritTexteWsz(L"old");
    valeur.Convertisseur().EcritDonneesOption(bLarge ? static_cast<const void*>(L"abc") : "abc", 0,
                                              ox::kWriteOptionReserve);
    EXPECT_EQ(Donnees(valeur), "") << int(nCode);
    valeur.Convertisseur().EcritDonneesOption(nullptr, 0, ox::kWriteOptionReserve);
    EXPECT_EQ(Donnees(valeur), "") << int(nCode);
    const void* p = nullptr;
    EXPECT_EQ(valeur.Conv().nGetAdresseDonnees(&p), 0);
    ASSERT_NE(p, nullptr) << int(nCode);
    EXPECT_EQ(Octets(p, bLarge ? 2 : 1), std::string(bLarge ? 2 : 1, '\0')) << int(nCode);
  }
  EXPECT_EQ(nBlocsTasVivants(), nBlocs);
}

TEST_F(ConvertisseurTest, AReservingWriteLargerThanTheAddressSpaceLeavesNoText) {
  if (sizeof(size_t) > 4) GTEST_SKIP() << "a 64-bit size holds every count";
  const int64_t nBlocs = nBlocsTasVivants();
  for (uint8_t nCode : {18, 110}) {
    const bool bLarge = nCode == 110;
    CValeur valeur;
    valeur.ChangeType(nCode);
    valeur.Convertisseur().EcritTexteWsz(L"old");
    // The count is room asked for, not the source's length: the source is three characters.
    valeur.Convertisseur().EcritDonneesOption(bLarge ? static_cast<const void*>(L"abc") : "abc",
                                              bLarge ? 0x7FFFFFFFu : 0xFFFFFFFFu, ox::kWriteOptionReserve);
    EXPECT_EQ(Donnees(valeur), "") << int(nCode);
    EXPECT_EQ(nBlocsTasVivants(), nBlocs) << int(nCode);
  }
}

TEST_F(ConvertisseurTest, AHeapTextGivenNothingHoldsNoBlockAndReadsEmpty) {
  const int64_t nBlocs = nBlocsTasVivants();
  for (uint8_t nCode : {18, 110}) {
    CValeur valeur;
    valeur.ChangeType(nCode);
    valeur.Convertisseur().EcritTexteWsz(L"x");
    EXPECT_EQ(nBlocsTasVivants(), nBlocs + 1);
    valeur.Convertisseur().EcritTexteAsz(nullptr);
    EXPECT_EQ(nBlocsTasVivants(), nBlocs);
    valeur.Convertisseur().EcritTexteA("abc", 0);
    valeur.Convertisseur().EcritTexteW(L"abc", -5);
    // A single byte is no whole UTF-16 character.
    valeur.Convertisseur().EcritDonnees("abcd", nCode == 110 ? 1 : 0);
    EXPECT_EQ(nBlocsTasVivants(), nBlocs) << int(nCode);
    const void* p = nullptr;
    EXPECT_EQ(valeur.Conv().nGetAdresseDonnees(&p), 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*static_cast<const char*>(p), 0);
    EXPECT_EQ(Donnees(valeur), "");
  }
}

// A heap text may be set from a part of its own text: the old block goes only once the copy is made.
TEST_F(ConvertisseurTest, AHeapTextTakesAPartOfItsOwnText) {
  const int64_t nBlocs = nBlocsTasVivants();
  {
    CValeur large(L"bonjour");
    const wchar_t* pszW = nullptr;
    large.Conv().nGetTexteW(&pszW);
    large.SetChaine(pszW + 3);
    EXPECT_EQ(Donnees(large), Octets(L"jour", 8));
    large.Conv().nGetTexteW(&pszW);
    large.Convertisseur().EcritTexteW(pszW + 1, 2);
    EXPECT_EQ(Donnees(large), Octets(L"ou", 4));
    large.Conv().nGetTexteW(&pszW);
    large.Convertisseur().EcritDonneesOption(pszW, 1, ox::kWriteOptionReserve);
    EXPECT_EQ(Donnees(large), Octets(L"o", 2));

    CValeur etroit;
    etroit.ChangeType(18);
    etroit.Convertisseur().EcritTexteAsz("bonsoir");
    const char* pszA = nullptr;
    etroit.Conv().nGetTexteA(&pszA);
    etroit.Convertisseur().EcritTexteAsz(pszA + 3);
    EXPECT_EQ(Donnees(etroit), "soir");
    etroit.Conv().nGetTexteA(&pszA);
    etroit.Convertisseur().EcritDonnees(pszA + 1, 2);
    EXPECT_EQ(Donnees(etroit), "oi");
    EXPECT_EQ(nBlocsTasVivants(), nBlocs + 2);
  }
  EXPECT_EQ(nBlocsTasVivants(), nBlocs);
}

TEST_F(ConvertisseurTest, AMemoryBlockIsNeitherCopiedNorFreed) {
  char ab[] = "abcdef";
  CValeur valeur;
  valeur.ChangeType(29);
  valeur.Convertisseur().EcritDonnees(ab, 4);
  const void* p = nullptr;
  valeur.Conv().nGetAdresseDonnees(&p);
  EXPECT_EQ(p, ab);
  CValeur copie(valeur);
  copie.Conv().nGetAdresseDonnees(&p);
  EXPECT_EQ(p, ab);
  EXPECT_EQ(Donnees(copie), "abcd");
  // The pointer alone: length 0.
  valeur.Convertisseur().EcritDonneesPtr(ab + 1);
  uint32_t n = 9;
  valeur.Conv().nGetTailleDonnees(&n);
  EXPECT_EQ(n, 0u);
  valeur.Conv().nGetAdresseDonnees(&p);
  EXPECT_EQ(p, ab + 1);
}

TEST_F(ConvertisseurTest, SignsAndStepsOfEveryArithmeticCode) {
  struct Cas {
    uint8_t nCode;
    int64_t nValeur;
    bool bPositif;
  };
  const Cas cas[] = {{2, 0xff, true},  {3, 0xffff, true}, {4, 0xffffffff, true},  {5, -1, true},
                     {6, 0x80, false}, {6, 0x7f, true},   {7, 0x8000, false},     {8, 0x80000000, false},
                     {8, 0, true},     {9, -1, false},    {14, 0x80000000, true}, {1, 0x80000000, true},
                     {26, -1, true}};
  for (const Cas& c : cas) {
    CValeur valeur;
    valeur.ChangeType(c.nCode);
    memcpy(valeur.pZone(), &c.nValeur, 8);
    EXPECT_EQ(valeur.Conv().bEstPositif() != 0, c.bPositif) << int(c.nCode) << " " << c.nValeur;
  }
  // A step past either end of an integer's range wraps round and says so; codes 5 and 9 have their own rules.
  struct Pas {
    uint8_t nCode;
    uint64_t nAvant;
    bool bPlus;
    uint64_t nApres;
    int32_t nDebordement;
  };
  const Pas pas[] = {
      {2, 0xff, true, 0, 1},
      {2, 0, false, 0xff, 1},
      {2, 7, false, 6, 0},
      {3, 0xffff, true, 0, 1},
      {3, 0, false, 0xffff, 1},
      {4, 0xffffffff, true, 0, 1},
      {4, 0, false, 0xffffffff, 1},
      {4, 41, true, 42, 0},
      {5, 0x7fffffffffffffff, true, 0x8000000000000000, 1},
      {5, 0, false, 0xffffffffffffffff, 1},
      {5, 5, false, 4, 0},
      {6, 0x7f, true, 0x80, 1},
      {6, 0x80, false, 0x7f, 1},
      {6, 0, false, 0xff, 0},
      {7, 0x7fff, true, 0x8000, 1},
      {7, 0x8000, false, 0x7fff, 1},
      {8, 0x7fffffff, true, 0x80000000, 1},
      {8, 0, false, 0xffffffff, 0},
      {9, 0x7fffffffffffffff, true, 0x8000000000000000, 0},
      {9, 0x8000000000000000, false, 0x7fffffffffffffff, 0},
  };
  for (const Pas& p : pas) {
    CValeur valeur;
    valeur.ChangeType(p.nCode);
    memcpy(valeur.pZone(), &p.nAvant, 8);
    EXPECT_EQ(p.bPlus ? valeur.Conv().nIncremente() : valeur.Conv().nDecremente(), p.nDebordement)
        << int(p.nCode) << " " << p.nAvant;
    uint32_t nTaille = 0;
    valeur.Conv().nGetTailleStockage(&nTaille);
    uint64_t nApres = 0;
    memcpy(&nApres, valeur.pZone(), nTaille);
    EXPECT_EQ(nApres, p.nApres) << int(p.nCode) << " " << p.nAvant;
  }
  // Values without arithmetic have no step.
  for (uint8_t nCode : {1, 26, 27, 150, 151, 18, 110, 16, 24, 29, 30}) {
    CValeur valeur;
    valeur.ChangeType(nCode);
    EXPECT_EQ(valeur.Conv().nIncremente(), kSansVue) << int(nCode);
    EXPECT_EQ(valeur.Conv().nDecremente(), kSansVue) << int(nCode);
  }
  // Code 14 steps as code 8.
  CValeur valeur;
  valeur.ChangeType(14);
  int32_t n = INT32_MIN;
  memcpy(valeur.pZone(), &n, 4);
  EXPECT_EQ(valeur.Conv().nDecremente(), 1);
  memcpy(&n, valeur.pZone(), 4);
  EXPECT_EQ(n, INT32_MAX);
  EXPECT_EQ(valeur.Conv().nIncremente(), 1);
  // A single steps down through double.
  valeur.ChangeType(11);
  float r = -0.25f;
  memcpy(valeur.pZone(), &r, 4);
  EXPECT_FALSE(valeur.Conv().bEstPositif());
  EXPECT_EQ(valeur.Conv().nDecremente(), 0);
  memcpy(&r, valeur.pZone(), 4);
  EXPECT_EQ(r, -1.25f);
  valeur.SetType12(0.5);
  EXPECT_EQ(valeur.Conv().nDecremente(), 0);
  EXPECT_FALSE(valeur.Conv().bEstPositif());
}

TEST_F(ConvertisseurTest, CurrencyStepsByOneUnitAndKeepsItsValueOnOverflow) {
  // Ten bytes counting millionths.
  auto Fixe = [](CValeur& valeur, int64_t nMillioniemes) {
    uint8_t ab[10];
    memcpy(ab, &nMillioniemes, 8);
    memset(ab + 8, nMillioniemes < 0 ? 0xff : 0, 2);
    memcpy(valeur.pZone(), ab, 10);
  };
  auto Lit = [](const CValeur& valeur) {
    int64_t n = 0;
    memcpy(&n, valeur.pZone(), 8);
    return n;
  };
  CValeur valeur;
  valeur.ChangeType(10);
  Fixe(valeur, 500000);
  EXPECT_TRUE(valeur.Conv().bEstPositif());
  EXPECT_EQ(valeur.Conv().nDecremente(), 0);
  EXPECT_EQ(Lit(valeur), -500000);
  EXPECT_FALSE(valeur.Conv().bEstPositif());
  EXPECT_EQ(valeur.Conv().nIncremente(), 0);
  EXPECT_EQ(valeur.Conv().nIncremente(), 0);
  EXPECT_EQ(Lit(valeur), 1500000);
  // The largest 80-bit count cannot take one more unit.
  uint8_t abMax[10];
  memset(abMax, 0xff, 10);
  abMax[9] = 0x7f;
  memcpy(valeur.pZone(), abMax, 10);
  EXPECT_EQ(valeur.Conv().nIncremente(), 1);
  EXPECT_EQ(memcmp(valeur.pZone(), abMax, 10), 0);
}

struct ObjetCompte : COXUnknown {
  void OXTHISCALL Detruit(uint32_t) override { ++nDestructions; }
  int32_t OXTHISCALL Release() override {
    if (--nRef == 0) Detruit(1);
    return nRef;
  }
  int nDestructions = 0;
};

struct InterfaceCom : IUnknown {
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++nRef); }
  ULONG STDMETHODCALLTYPE Release() override { return ULONG(--nRef); }
  long nRef = 1;
};

struct ObjetVM : IObjetVM {
  int32_t OXSTDCALL nAjouteReference() override { return ++nRef; }
  int32_t OXSTDCALL nLibereReference() override { return --nRef; }
  int32_t nRef = 1;
};

TEST_F(ConvertisseurTest, HeldObjectsCountOneReferenceForEachValue) {
  ObjetCompte a, b;
  a.nRef = b.nRef = 1;
  for (uint8_t nCode : {30, 50, 65}) {
    {
      CValeur valeur;
      valeur.ChangeType(nCode);
      valeur.Convertisseur().EcritDonneesPtr(&a);
      EXPECT_EQ(a.nRef, 2);
      valeur.Convertisseur().EcritDonneesPtr(&a);  // the same object again
      EXPECT_EQ(a.nRef, 2);
      valeur.AjouteDrapeaux(VAL_NULL);
      CValeur copie(valeur);
      EXPECT_EQ(a.nRef, 3);
      EXPECT_EQ(copie.nType(), nCode | VAL_NULL) << "library objects keep their flags";
      copie.Convertisseur().EcritDonnees(&b, 0);
      EXPECT_EQ(a.nRef, 2);
      EXPECT_EQ(b.nRef, 2);
      void* p = nullptr;
      EXPECT_EQ(copie.Conv().nLitDonnees(&p), 0);
      EXPECT_EQ(p, &b);
      const void* pAdresse = nullptr;
      EXPECT_EQ(copie.Conv().nGetAdresseDonnees(&pAdresse), 0);
      EXPECT_EQ(pAdresse, copie.pZone()) << int(nCode);
      // Only code 50 takes a null object.
      valeur.Convertisseur().EcritDonneesPtr(nullptr);
      EXPECT_EQ(a.nRef, nCode == 50 ? 1 : 2) << int(nCode);
    }
    EXPECT_EQ(a.nRef, 1) << int(nCode);
    EXPECT_EQ(b.nRef, 1) << int(nCode);
  }
  EXPECT_EQ(a.nDestructions + b.nDestructions, 0);

  InterfaceCom com;
  ObjetVM vm;
  for (uint8_t nCode : {83, 108, 111, 135, 136, 141, 142, 143}) {
    void* pObjet = nCode == 83 ? static_cast<void*>(static_cast<IUnknown*>(&com)) : static_cast<IObjetVM*>(&vm);
    {
      CValeur valeur;
      valeur.ChangeType(nCode);
      valeur.Convertisseur().EcritDonneesPtr(pObjet);
      valeur.AjouteDrapeaux(VAL_BLANC);
      CValeur copie(valeur);
      EXPECT_EQ(copie.nType(), nCode) << "no flags for code " << int(nCode);
      EXPECT_EQ(nCode == 83 ? com.nRef : vm.nRef, 3) << int(nCode);
      const wchar_t* psz = L"x";
      EXPECT_EQ(copie.Conv().nGetTexteW(&psz), kSansVue);
      EXPECT_EQ(psz, nullptr);
      uint32_t n = 9;
      EXPECT_EQ(copie.Conv().nGetLongueurTexte(&n), kSansVue);
      EXPECT_EQ(n, 0u);
      // Written as data, another object replaces the held one; read as data, the value gives the pointer.
      InterfaceCom autreCom;
      ObjetVM autreVm;
      void* pAutre =
          nCode == 83 ? static_cast<void*>(static_cast<IUnknown*>(&autreCom)) : static_cast<IObjetVM*>(&autreVm);
      copie.Convertisseur().EcritDonnees(pAutre, kPointeur);
      EXPECT_EQ(nCode == 83 ? com.nRef : vm.nRef, 2) << int(nCode);
      EXPECT_EQ(nCode == 83 ? autreCom.nRef : autreVm.nRef, 2) << int(nCode);
      void* pLu = nullptr;
      EXPECT_EQ(copie.Conv().nLitDonnees(&pLu), 0);
      EXPECT_EQ(pLu, pAutre) << int(nCode);
      const void* pAdresse = nullptr;
      EXPECT_EQ(copie.Conv().nGetAdresseDonnees(&pAdresse), 0);
      EXPECT_EQ(pAdresse, copie.pZone()) << int(nCode);
      copie.ChangeType(0);
      EXPECT_EQ(nCode == 83 ? autreCom.nRef : autreVm.nRef, 1) << int(nCode);
    }
    EXPECT_EQ(nCode == 83 ? com.nRef : vm.nRef, 1) << int(nCode);
  }
}

// Number objects of our own: 18 bytes, the sign in the last one's top bit.
struct NombreTest final : INombreVM {
  void OXSTDCALL LitDonnees(void* p) override { memcpy(p, ab, sizeof ab); }
  void OXSTDCALL EcritDonnees(const void* p) override { memcpy(ab, p, sizeof ab); }
  OXBOOL OXSTDCALL bEstPositif() override { return (ab[17] & 0x80) == 0 ? OXTRUE : OXFALSE; }
  uint8_t ab[18] = {};
};

struct ServiceNombresTest : IServiceNombresVM {
  INombreVM* OXSTDCALL pclCreeNombre(int32_t) override {
    ++nVivants;
    return new NombreTest;
  }
  void OXSTDCALL LibereNombre(INombreVM* p) override {
    --nVivants;
    delete static_cast<NombreTest*>(p);
  }
  int nVivants = 0;
};

TEST_F(ConvertisseurTest, ANumberObjectIsMadeReadCopiedAndReleasedThroughTheService) {
  ServiceNombresTest service;
  gpclServiceNombresVM = &service;
  {
    CValeur valeur;
    valeur.ChangeType(13);
    EXPECT_EQ(service.nVivants, 1);
    const void* p = &service;
    EXPECT_EQ(valeur.Conv().nGetAdresseDonnees(&p), kSansVue);
    EXPECT_EQ(p, nullptr);
    EXPECT_TRUE(valeur.Conv().bEstPositif());
    // A shorter source is padded with zeros.
    uint8_t ab[18];
    memset(ab, 0xee, sizeof ab);
    valeur.Convertisseur().EcritDonnees("\x01\x02\x03", 3);
    EXPECT_EQ(valeur.Conv().nLitDonnees(ab), 0);
    EXPECT_EQ(Octets(ab, 18), std::string("\x01\x02\x03", 3) + std::string(15, '\0'));
    memset(ab, 0x80, sizeof ab);
    valeur.Convertisseur().EcritDonnees(ab, 40);
    EXPECT_FALSE(valeur.Conv().bEstPositif());

    CValeur copie(valeur);
    EXPECT_EQ(service.nVivants, 2) << "the copy has a number of its own";
    uint8_t abCopie[18] = {};
    EXPECT_EQ(copie.Conv().nLitDonnees(abCopie), 0);
    EXPECT_EQ(Octets(abCopie, 18), Octets(ab, 18));
    EXPECT_EQ(Donnees(copie), Octets(ab, 18));
    valeur.SetEntier(3);
    EXPECT_EQ(service.nVivants, 1);
  }
  EXPECT_EQ(service.nVivants, 0);
  gpclServiceNombresVM = nullptr;
  // Without the service the value holds no number and has no data to give.
  CValeur valeur;
  valeur.ChangeType(13);
  uint8_t ab[18];
  EXPECT_EQ(valeur.Conv().nLitDonnees(ab), kSansVue);
  valeur.Convertisseur().EcritDonnees(ab, 18);
  CValeur copie(valeur);
  EXPECT_EQ(copie.nType(), 13);
}

TEST_F(ConvertisseurTest, IntegerAndRealReadersWidenTheirCodesAndRefuseTheOthers) {
  const struct {
    uint8_t nCode;
    uint64_t nZone;
    int32_t nCodeAttendu;
    int32_t nAttendu;
  } entiers[] = {
      {1, 0x80000001, 0, INT32_MIN + 1},
      {8, 0xfffffffe, 0, -2},
      {14, 7, 0, 7},
      {2, 0xff, 0, 255},
      {3, 0xffff, 0, 65535},
      {6, 0xff, 0, -1},
      {7, 0x8000, 0, -32768},
      {4, 5, kSansVue, 0},
      {5, 5, kSansVue, 0},
      {12, 0, kSansVue, 0},
  };
  for (const auto& e : entiers) {
    CValeur valeur;
    valeur.ChangeType(e.nCode);
    memcpy(valeur.pZone(), &e.nZone, 8);
    int32_t n = 99;
    EXPECT_EQ(nValeurVersEntier(valeur, &n), e.nCodeAttendu) << int(e.nCode);
    EXPECT_EQ(n, e.nAttendu) << int(e.nCode);
  }
  CValeur reel;
  reel.SetType12(-2.5);
  double r = 0;
  EXPECT_EQ(nValeurVersReel(reel, &r), 0);
  EXPECT_EQ(r, -2.5);
  reel.ChangeType(11);
  const float f = 1.25f;
  memcpy(reel.pZone(), &f, 4);
  EXPECT_EQ(nValeurVersReel(reel, &r), 0);
  EXPECT_EQ(r, 1.25);
  reel.ChangeType(8);
  r = 7;
  EXPECT_EQ(nValeurVersReel(reel, &r), kSansVue);
  EXPECT_EQ(r, 7) << "a refused read leaves the output as it was";
}

TEST_F(ConvertisseurTest, AnObjectIsValidWhenItHasNoInterfaceObjectOrItsEighthWordIsSet) {
  // The object's words are read as they lie; the value holds it without a reference for the time of the test.
  alignas(void*) uintptr_t anMots[8] = {};
  const struct {
    uint8_t nCode;
    uintptr_t nInterface, nHuitieme;
    uint16_t nDrapeaux;
    int32_t bAttendu;
  } cas[] = {
      {30, 0, 0, 0, 1}, {30, 1, 0, 0, 0}, {30, 1, 5, 0, 1}, {50, 0, 0, 0, 0}, {30, 0, 0, VAL_NULL, 0},
  };
  for (const auto& c : cas) {
    anMots[2] = c.nInterface;
    anMots[7] = c.nHuitieme;
    CValeur valeur;
    valeur.ChangeType(c.nCode);
    void* p = anMots;
    memcpy(valeur.pZone(), &p, sizeof p);
    valeur.AjouteDrapeaux(c.nDrapeaux);
    EXPECT_EQ(bValeurObjetValide(valeur), c.bAttendu) << int(c.nCode) << " " << c.nInterface << " " << c.nHuitieme;
    memset(valeur.pZone(), 0, sizeof p);
  }
  CValeur vide;
  vide.ChangeType(30);
  EXPECT_EQ(bValeurObjetValide(vide), 0);
}

TEST_F(ConvertisseurTest, ReadersAndTheReceiverGiveVmStringsAndRawWords) {
  // Code 150 gives its eight bytes; any other code 0.
  CValeur huit;
  huit.ChangeType(150);
  const uint64_t nMot = 0x0102030405060708ULL;
  huit.Convertisseur().EcritDonneesPtr(&nMot);
  EXPECT_EQ(nValeurType150(huit), nMot);
  CValeur autre;
  autre.ChangeType(26);
  autre.Convertisseur().EcritDonneesPtr(&nMot);
  EXPECT_EQ(nValeurType150(autre), 0u);

  // A VM string is shared; the empty value releases the destination.
  CChaineVM chaine(L"partag\u00e9");
  CValeur texte;
  texte.SetType16(&chaine);
  CChaineVM lu;
  EXPECT_EQ(nValeurVersChaineVM(texte, nullptr, lu), 0);
  EXPECT_EQ(lu.pTexte(), chaine.pTexte());
  EXPECT_EQ(nValeurVersChaineVM(CValeur(), nullptr, lu), 0);
  EXPECT_EQ(lu.pTexte(), nullptr);

  // The text of any value becomes a new VM string.
  CValeur destination(7);
  ValeurEnChaineVM(CValeur(L"abc"), destination);
  EXPECT_EQ(destination.nType(), 16);
  EXPECT_EQ(Donnees(destination), Octets(L"abc", 6));

  CValeur cible(3);
  cible.AjouteDrapeaux(VAL_NULL);
  CRecepteurValeur recepteur(cible);
  recepteur.SetTexte8("caf\xe9");
  EXPECT_EQ(cible.nType(), 19);
  EXPECT_EQ(Donnees(cible), "caf\xe9");
  cible.AjouteDrapeaux(VAL_BLANC);
  recepteur.SetChaineVM(chaine);
  EXPECT_EQ(cible.nType(), 16);
  const void* p = nullptr;
  cible.Conv().nGetAdresseDonnees(&p);
  EXPECT_EQ(p, chaine.pTexte());
}

TEST_F(ConvertisseurTest, AStreamsBytesBecomeAByteString) {
  const std::string sOctets("a\0b\xff", 4);
  CFichierMemoire flux;
  ASSERT_TRUE(flux.bAttacheTampon(sOctets.data(), uint32_t(sOctets.size())));
  ASSERT_TRUE(flux.bOuvre(L"octets", GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
  CValeur valeur(5);
  EXPECT_EQ(bFluxVersValeur(&flux, valeur), 1);
  EXPECT_EQ(valeur.nType(), 28);
  EXPECT_EQ(Donnees(valeur), sOctets);
  // An empty stream gives the empty byte string; no stream leaves the value as it was.
  CFichierMemoire vide;
  ASSERT_TRUE(vide.bOuvre(L"vide", GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr));
  EXPECT_EQ(bFluxVersValeur(&vide, valeur), 1);
  EXPECT_EQ(valeur.nType(), 28);
  EXPECT_EQ(Donnees(valeur), "");
  CValeur garde(5);
  EXPECT_EQ(bFluxVersValeur(nullptr, garde), 0);
  EXPECT_EQ(garde.nType(), 8);
}

TEST_F(ConvertisseurTest, AnObjectHolderTakesOverTheCallersReference) {
  ObjetCompte a, b;
  a.nRef = b.nRef = 1;
  {
    CPtrObjet tenu(&a);
    tenu.Affecte(&a);
    EXPECT_EQ(a.nRef, 1) << "the pointer already held changes nothing";
    tenu.Affecte(&b);
    EXPECT_EQ(a.nRef, 0);
    EXPECT_EQ(a.nDestructions, 1);
    EXPECT_EQ(b.nRef, 1);
    tenu.Affecte(nullptr);
    EXPECT_EQ(b.nDestructions, 1);
    b.nRef = 1;
    tenu.Affecte(&b);
  }
  EXPECT_EQ(b.nRef, 0);
  EXPECT_EQ(b.nDestructions, 2);
}

}  // namespace
