/*
 * Exercises the typed value: how its type word, flags and storage zone change together, and who
 * owns what the zone points to. Tests build a value, act on it directly or through Conv() and
 * Convertisseur(), then read the zone's raw bytes, the type word or a text view. Ownership is
 * checked by counting heap blocks, blocks of the test allocator or references. Conversion and
 * equality are replaced by counting functions put into global entry pointers. Among the answers,
 * 102 stands for no value, 103 for the null flag and 105 for a type that the reader does not take.
 */
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>
#include <string.h>

#include <string>

#include <ox220obj/database_manager.h>
#include <ox220obj/error.h>

#include "bridge/lifecycle/private_heap.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_string.h"
#include "support/fake_string_service.h"

namespace {

class ValeurTest : public ::testing::Test {
 protected:
  void SetUp() override { ox::test::Allocateur(); }
  // Runs after each test because the conversion test overwrites global entry pointers and does not
  // put them back.
  void TearDown() override { ox::OublieEntreesVM(); }
};

// Copies sizeof(T) bytes without looking at the type word, so the caller must name a type that
// matches the value's code; memcpy avoids any alignment or aliasing demand on the zone.
template <typename T>
T Zone(const CValeur& valeur) {
  T t;
  memcpy(&t, valeur.pZone(), sizeof t);
  return t;
}

template <typename T>
void FixeZone(CValeur& valeur, T t) {
  memcpy(valeur.pZone(), &t, sizeof t);
}

std::wstring TexteW(const CValeur& valeur) {
  const wchar_t* psz = nullptr;
  valeur.Conv().nGetTexteW(&psz);
  return psz == nullptr ? L"<none>" : psz;
}

TEST_F(ValeurTest, TheEmptyValueAnswersNoValueAndNoTextView) {
  CValeur vide;
  // The outputs start with values that differ from the expected ones, so the zero and the nulls
  // below show that a failed read clears them.
  uint32_t nTaille = 7;
  void* pAdresse = &nTaille;
  const wchar_t* psz = L"x";
  EXPECT_EQ(vide.nType(), 0);
  EXPECT_EQ(vide.Conv().nGetTailleStockage(&nTaille), 102);
  EXPECT_EQ(nTaille, 0u);
  EXPECT_EQ(vide.Conv().nGetAdresseStockage(&pAdresse), 102);
  EXPECT_EQ(pAdresse, nullptr);
  EXPECT_EQ(vide.Conv().nGetTexteW(&psz), 105);
  EXPECT_EQ(psz, nullptr);
  EXPECT_TRUE(vide.Conv().bEstPositif());
  EXPECT_EQ(vide.nEntete, 0u);
  // Its data views answer nothing, and every setter leaves it empty.
  const void* pDonnees = &nTaille;
  EXPECT_EQ(vide.Conv().nGetAdresseDonnees(&pDonnees), 102);
  EXPECT_EQ(pDonnees, nullptr);
  char ab[4] = {'k', 'e', 'p', 't'};
  EXPECT_EQ(vide.Conv().nLitDonnees(ab), 102);
  EXPECT_EQ(std::string(ab, 4), "kept");
  vide.Convertisseur().EcritDonnees("abc", 3);
  vide.Convertisseur().EcritDonneesPtr("abc");
  vide.Convertisseur().EcritTexteW(L"abc", 3);
  vide.Convertisseur().EcritDonneesOption(L"abc", 3, ox::kWriteOptionReserve);
  EXPECT_EQ(vide.nType(), 0);
  EXPECT_EQ(vide.Conv().nGetTailleDonnees(&nTaille), 102);
}

// AjouteDrapeaux adds bits to the type word, so 5 with both flags has type 8 | VAL_NULL |
// VAL_BLANC; assignment copies that whole word, while a setter starts again from the bare code.
TEST_F(ValeurTest, SettersClearTheFlagsAndAssignmentCopiesThem) {
  CValeur valeur(5);
  valeur.AjouteDrapeaux(VAL_NULL | VAL_BLANC);
  CValeur copie;
  copie.Affecte(valeur);
  EXPECT_EQ(copie.nType(), 8 | VAL_NULL | VAL_BLANC);
  EXPECT_EQ(Zone<int32_t>(copie), 5);
  copie.Affecte(copie);
  EXPECT_EQ(Zone<int32_t>(copie), 5);
  valeur.SetEntier(6);
  EXPECT_EQ(valeur.nType(), 8);
  valeur.AjouteDrapeaux(VAL_NULL);
  valeur.Vide();
  EXPECT_EQ(valeur.nType(), 0);
}

// Row numbers reach the virtual machine as 64-bit integers; objects of the library and of the language ride in
// values with a reference that the value holds and gives back.
TEST_F(ValeurTest, SixtyFourBitIntegersAndObjectsAreStoredWithoutTheNullFlags) {
  CValeur valeur;
  valeur.AjouteDrapeaux(VAL_NULL | VAL_BLANC);
  valeur.SetEntier64(int64_t{1} << 40);
  EXPECT_EQ(valeur.nType(), 9);
  EXPECT_EQ(Zone<int64_t>(valeur), int64_t{1} << 40);

  struct Objet : COXUnknown {
    void OXTHISCALL Detruit(uint32_t) override { ++destructions; }
    int32_t OXTHISCALL Release() override {
      if (--nRef == 0) Detruit(1);
      return nRef;
    }
    int destructions = 0;
  } objet;
  // One reference for the test, a second for the value. Reading the pointer back adds none: a
  // single Vide brings the count from 2 to 1.
  objet.nRef = 1;
  valeur.AjouteDrapeaux(VAL_NULL);
  valeur.SetType30(&objet);
  EXPECT_EQ(valeur.nType(), 30);
  EXPECT_EQ(objet.nRef, 2);
  COXUnknown* lu = nullptr;
  EXPECT_EQ(valeur.nGetCodeGenre(&lu), 0);
  EXPECT_EQ(lu, &objet);
  void* objet6C = &objet;
  EXPECT_EQ(valeur.nGetObjet6C(&objet6C), 105);
  EXPECT_EQ(objet6C, nullptr);
  valeur.Vide();
  EXPECT_EQ(objet.nRef, 1);
  EXPECT_EQ(objet.destructions, 0);

  valeur.SetType6C(nullptr);
  valeur.AjouteDrapeaux(VAL_NULL);
  EXPECT_EQ(valeur.nGetObjet6C(&objet6C), 103);
}

// VAL_BLANC does not stop the read, VAL_NULL does. An integer 7 is refused with 105 rather than
// turned into 7.0.
TEST_F(ValeurTest, ARealIsReadWhetherOrNotItIsShownBlank) {
  CValeur valeur;
  valeur.SetType12(2.5);
  valeur.AjouteDrapeaux(VAL_BLANC);
  double r = 0.0;
  EXPECT_EQ(nGetReel(valeur, &r), 0);
  EXPECT_EQ(r, 2.5);
  EXPECT_EQ(rValeurReel(valeur), 2.5);
  valeur.AjouteDrapeaux(VAL_NULL);
  EXPECT_EQ(nGetReel(valeur, &r), 103);
  CValeur entier(7);
  EXPECT_EQ(nGetReel(entier, &r), 105) << "no conversion is tried";
}

TEST_F(ValeurTest, ASixtyFourBitIntegerIsReadWhetherOrNotItIsShownBlank) {
  CValeur valeur;
  valeur.SetEntier64(int64_t{1} << 40);
  valeur.AjouteDrapeaux(VAL_BLANC);
  int64_t n = 0;
  EXPECT_EQ(nGetEntier64(valeur, &n), 0);
  EXPECT_EQ(n, int64_t{1} << 40);
  EXPECT_EQ(nValeurEntier64(valeur), int64_t{1} << 40);
  valeur.AjouteDrapeaux(VAL_NULL);
  EXPECT_EQ(nGetEntier64(valeur, &n), 103);
  CValeur entier(7);
  EXPECT_EQ(nGetEntier64(entier, &n), 105) << "no conversion is tried";
}

// The comparison takes in the flags: 8 against 8 keeps 41, but 8 | VAL_NULL against 8 starts again
// with a bare type and zero.
TEST_F(ValeurTest, ChangeTypeKeepsTheContentOnlyWhenTheWholeTypeWordMatches) {
  CValeur valeur(41);
  valeur.ChangeType(8);
  EXPECT_EQ(Zone<int32_t>(valeur), 41);
  valeur.AjouteDrapeaux(VAL_NULL);
  valeur.ChangeType(8);
  EXPECT_EQ(valeur.nType(), 8);
  EXPECT_EQ(Zone<int32_t>(valeur), 0);

  valeur.ChangeType(15);
  EXPECT_EQ(valeur.nType(), 8);
  valeur.ChangeType(22);
  EXPECT_EQ(valeur.nType(), 0);
  valeur.ChangeType(25);
  EXPECT_EQ(TexteW(valeur), L"000000000");
}

// One step of a numeric code: nDebordement is the answer expected from the step, and nApres the
// content after it, widened to 64 bits.
struct Increment {
  uint8_t nCode;
  int64_t nAvant;
  bool bPlus;
  int32_t nDebordement;
  int64_t nApres;
};

class IncrementTest : public ValeurTest, public ::testing::WithParamInterface<Increment> {};

TEST_P(IncrementTest, StepsByOneAndReportsLeavingTheRange) {
  const Increment& cas = GetParam();
  CValeur valeur;
  valeur.ChangeType(cas.nCode);
  memcpy(valeur.pZone(), &cas.nAvant, 8);
  const int32_t nCode = cas.bPlus ? valeur.Conv().nIncremente() : valeur.Conv().nDecremente();
  EXPECT_EQ(nCode, cas.nDebordement);
  // Only the bytes of the code's own size are copied back over zeros, which reads unsigned codes
  // directly. Codes 6, 7 and 8 need their sign extended: 127 + 1 leaves the byte 0x80, read as 128
  // and then cast to -128.
  int64_t nApres = 0;
  uint32_t nTaille = 0;
  valeur.Conv().nGetTailleStockage(&nTaille);
  memcpy(&nApres, valeur.pZone(), nTaille);
  if (cas.nCode == 6 || cas.nCode == 7 || cas.nCode == 8)
    nApres = nTaille == 1 ? int8_t(nApres) : nTaille == 2 ? int16_t(nApres) : int32_t(nApres);
  EXPECT_EQ(nApres, cas.nApres);
}

// Codes 5 and 9 both wrap from INT64_MAX to INT64_MIN, yet 5 reports it with 1 and 9 answers 0.
// Other cases sit at the edges of narrower codes: 255 to 0 for code 2, -32768 to 32767 for code 7.
INSTANTIATE_TEST_SUITE_P(Codes, IncrementTest,
                         ::testing::Values(Increment{2, 255, true, 1, 0}, Increment{2, 0, false, 1, 255},
                                           Increment{3, 65535, true, 1, 0}, Increment{6, 127, true, 1, -128},
                                           Increment{7, -32768, false, 1, 32767},
                                           Increment{8, 2147483647, true, 1, -2147483648LL},
                                           Increment{8, 5, false, 0, 4}, Increment{9, INT64_MAX, true, 0, INT64_MIN},
                                           Increment{5, INT64_MAX, true, 1, INT64_MIN}, Increment{5, 3, true, 0, 4}));

TEST_F(ValeurTest, RealsStepInDoubleAndSinglesOverflowOnlyOutsideTheirRange) {
  CValeur valeur;
  valeur.ChangeType(11);
  // FLT_MAX + 1 computed in double rounds back to FLT_MAX as a float, so nothing overflows;
  // infinity lies outside the range and answers 1.
  FixeZone<float>(valeur, FLT_MAX);
  EXPECT_EQ(valeur.Conv().nIncremente(), 0);
  FixeZone<float>(valeur, INFINITY);
  EXPECT_EQ(valeur.Conv().nIncremente(), 1);
  valeur.SetType12(-0.5);
  EXPECT_EQ(valeur.Conv().nIncremente(), 0);
  EXPECT_EQ(Zone<double>(valeur), 0.5);
  EXPECT_TRUE(valeur.Conv().bEstPositif());
}

// Each value with a text of its own holds one heap block, so the copy adds a second. "bonjour"
// takes 7 units and a terminator, 16 bytes. The empty text is a null pointer in the zone that
// still reads as L"".
TEST_F(ValeurTest, HeapTextsOwnACopyAndAnEmptyTextHoldsNoBlock) {
  const int64_t nAvant = nBlocsTasVivants();
  {
    CValeur texte(L"bonjour");
    EXPECT_EQ(nBlocsTasVivants(), nAvant + 1);
    CValeur copie(texte);
    EXPECT_EQ(nBlocsTasVivants(), nAvant + 2);
    EXPECT_EQ(TexteW(copie), L"bonjour");
    uint32_t nTaille = 0;
    copie.Conv().nGetTailleDonnees(&nTaille);
    EXPECT_EQ(nTaille, 16u);
    texte.SetChaine(L"");
    EXPECT_EQ(Zone<void*>(texte), nullptr);
    EXPECT_EQ(TexteW(texte), L"");
  }
  EXPECT_EQ(nBlocsTasVivants(), nAvant);
}

TEST_F(ValeurTest, VmStringsAreSharedAndFreedWithTheirLastHolder) {
  auto& allocateur = ox::test::Allocateur();
  const long nAvant = allocateur.nBlocsVivants;
  {
    CChaineVM chaine(L"partag\u00e9");
    CValeur a, b;
    a.SetType16(&chaine);
    b.Affecte(a);
    // Three holders share the block until this release leaves a and b, hence the count of 2;
    // emptying a keeps the block for b, and only the end of the scope frees it.
    chaine.Libere();
    EXPECT_EQ(ox::nLitReferencesChaineVM(Zone<void*>(a)), 2);
    a.Vide();
    EXPECT_EQ(allocateur.nBlocsVivants, nAvant + 1);
    EXPECT_EQ(TexteW(b), L"partag\u00e9");
  }
  EXPECT_EQ(allocateur.nBlocsVivants, nAvant);
  LibereChaineVM(nullptr);
}

// Unlike the readers of reals and 64-bit integers, this one refuses VAL_BLANC, with 105; once
// VAL_NULL is added as well, the null answer 103 wins. The successful read shares the buffer
// instead of copying it.
TEST_F(ValeurTest, TheVmBufferViewComparesTheWholeTypeWord) {
  CChaineVMA octets;
  octets.nAffecte("\x01\x02", 2);
  CValeur valeur;
  valeur.SetType28(octets);
  CChaineVMA lu;
  EXPECT_EQ(valeur.nGetTamponVM(lu), 0);
  EXPECT_EQ(lu.pTexte(), octets.pTexte());
  valeur.AjouteDrapeaux(VAL_BLANC);
  CChaineVMA rien;
  EXPECT_EQ(valeur.nGetTamponVM(rien), 105);
  valeur.AjouteDrapeaux(VAL_NULL);
  EXPECT_EQ(valeur.nGetTamponVM(rien), 103);
  EXPECT_EQ(rien.pTexte(), nullptr);
}

TEST_F(ValeurTest, AValueCopyOfAnAnsiStringIsCode19WithoutFlags) {
  CChaineVMA texte;
  texte.nAffecte("caf\xe9", 4);
  const CValeur valeur = CValeur::CValeurCopie(texte);
  EXPECT_EQ(valeur.nType(), 19);
  CChaineVMA lu;
  EXPECT_EQ(valeur.nLitType19(lu), 0);
  EXPECT_EQ(lu.nLongueur(), 4);
  EXPECT_EQ(memcmp(lu.pszTexte(), "caf\xe9", 4), 0);
}

TEST_F(ValeurTest, NumericAndStringCodesIgnoreTheFlags) {
  for (int nCode = 0; nCode < 256; ++nCode) {
    CValeur valeur;
    valeur.FixeType(static_cast<uint16_t>(nCode | VAL_NULL));
    EXPECT_EQ(valeur.bEstNumerique(), (nCode >= 2 && nCode <= 9) || nCode == 14) << nCode;
    EXPECT_EQ(valeur.bEstChaine(), (nCode >= 16 && nCode <= 23) || nCode == 81 || nCode == 110 || nCode == 134)
        << nCode;
    // The text codes are the UTF-16 ones and the 8-bit ones, and nothing else.
    EXPECT_EQ(bEstCodeChaine(static_cast<uint16_t>(nCode)), bTypeValeurGroupe10(valeur) || bTypeValeurGroupe11(valeur))
        << nCode;
    // A type word that carries flags is no code: a column's value type is compared whole.
    EXPECT_FALSE(bEstCodeChaine(static_cast<uint16_t>(nCode | VAL_NULL))) << nCode;
    // Back to the empty code before the destructor runs: no content was ever stored for the code
    // under test, so there is nothing for it to release.
    valeur.FixeType(0);
  }
}

TEST_F(ValeurTest, ShortTextsAreCutAndCharactersGoThroughCodePage1252) {
  CValeur court;
  court.ChangeType(24);
  court.Convertisseur().EcritTexteWsz(L"abcdefghijk");
  EXPECT_EQ(TexteW(court), L"abcdefgh");
  CValeur caractere;
  caractere.ChangeType(17);
  caractere.Convertisseur().EcritTexteWsz(L"\u00e9");
  const char* psz = nullptr;
  caractere.Conv().nGetTexteA(&psz);
  EXPECT_EQ(std::string(psz), "\xe9");
}

TEST_F(ValeurTest, AUtf16StringReadsEightBitTextInTheRuntimesCodePage) {
  ox::test::ServiceChainesTest service(1252);
  CValeur chaine;
  chaine.ChangeType(16);
  // The count 1 leaves out the x. The byte C0 is U+00C0 in code page 1252 and U+0410 in 1251, so
  // the same bytes show which page was used.
  chaine.Convertisseur().EcritTexteA("\xc0x", 1);
  EXPECT_EQ(TexteW(chaine), L"\u00c0");
  service.SetPageCode(1251);
  chaine.Convertisseur().EcritTexteA("\xc0x", 1);
  EXPECT_EQ(TexteW(chaine), L"\u0410");
  chaine.Convertisseur().EcritTexteAsz("\xc1\xc2");
  EXPECT_EQ(TexteW(chaine), L"\u0411\u0412");
  // An 8-bit string keeps code page 1252 for the texts that it is given in UTF-16.
  CValeur octets;
  octets.ChangeType(19);
  octets.Convertisseur().EcritTexteWsz(L"\u00e9");
  const char* psz = nullptr;
  octets.Conv().nGetTexteA(&psz);
  EXPECT_EQ(std::string(psz), "\xe9");
  service.SetPageCode(1252);
  chaine.Convertisseur().EcritTexteAsz("");
  uint32_t nOctets = 1;
  EXPECT_EQ(chaine.Conv().nGetTailleDonneesSansFin(&nOctets), 0);
  EXPECT_EQ(nOctets, 0u);
}

// Conversion entries of our own: they count their calls and answer a fixed text for code 110.
int gnConversions = 0;
int gnFinConversions = 0;
uint32_t ganOptionsVues[4] = {};
const void* gpOptionsVues = nullptr;
int32_t gnDrapeauVu = -1;
// Succeeds only for code 110 and otherwise answers 205, a number that the tests look for to see
// the entry's answer passed on unchanged.
int32_t OXCDECL ConversionTest(const void*, int32_t, void* pDestination, int32_t nCode, int32_t nDrapeau,
                               void* pOptions) {
  ++gnConversions;
  gnDrapeauVu = nDrapeau;
  gpOptionsVues = pOptions;
  if (pOptions != nullptr) memcpy(ganOptionsVues, pOptions, sizeof ganOptionsVues);
  // Static because only its address is handed out, and the caller reads the text after the
  // function has returned.
  static const wchar_t kTexte[] = L"converti";
  if (nCode != 110) return 105 + 100;
  const wchar_t* p = kTexte;
  memcpy(pDestination, &p, sizeof p);
  return 0;
}
void OXCDECL FinConversionTest(void*, int32_t) { ++gnFinConversions; }
int32_t OXCDECL EgaliteTest(const void*, int32_t, const void*, int32_t, int32_t* pnReponse, int32_t, int32_t) {
  ++gnConversions;
  *pnReponse = 1;
  return 0;
}

TEST_F(ValeurTest, ConversionsGoThroughTheVirtualMachineOnlyWhenTheCodeChanges) {
  gpfnConversionDepassementExt = ConversionTest;
  gpfnFinConversion = FinConversionTest;
  ox::gpfn_nEgaliteEx = EgaliteTest;
  gnConversions = gnFinConversions = 0;

  CValeur valeur(12);
  EXPECT_EQ(valeur.nConvertitType(8), 0);
  EXPECT_EQ(gnConversions, 0);
  // A conversion changes the code and keeps the flag, where ChangeType would drop it; the refused
  // return to 12 then leaves code 110 in place.
  valeur.AjouteDrapeaux(VAL_BLANC);
  EXPECT_EQ(valeur.nConvertitType(110), 0);
  EXPECT_EQ(valeur.nType(), 110 | VAL_BLANC);
  EXPECT_EQ(TexteW(valeur), L"converti");
  EXPECT_EQ(gnFinConversions, 1);
  EXPECT_EQ(valeur.nConvertitType(12), 205);
  EXPECT_EQ(valeur.nCode(), 110);
  // A conversion with an option hands it on as the first of four words, errors allowed.
  CValeur entier(12);
  EXPECT_EQ(entier.bConvertit(110, 0x4E4), 0);
  EXPECT_EQ(entier.nCode(), 110);
  EXPECT_EQ(gnDrapeauVu, 1);
  const uint32_t anAttendues[4] = {0x4E4, 0, 0, 0};
  EXPECT_EQ(memcmp(ganOptionsVues, anAttendues, sizeof anAttendues), 0);
  EXPECT_EQ(entier.bConvertit(12, 0), 205) << "the conversion's answer";

  // A value's buffer: its own text when it has one, else its conversion to a string, sized when asked.
  CValeur texte;
  texte.SetChaine(L"own");
  EXPECT_STREQ(pValeurTampon(texte, -1), L"own");
  CValeur nombre(12);
  gnConversions = 0;
  EXPECT_STREQ(pValeurTampon(nombre, 40), L"") << "a refused conversion gives the empty text";
  EXPECT_EQ(gnConversions, 1);
  const uint32_t anTaille[4] = {40, 0, 0, 0};
  EXPECT_EQ(memcmp(ganOptionsVues, anTaille, sizeof anTaille), 0);
  EXPECT_STREQ(pValeurTampon(nombre, -1), L"");
  EXPECT_EQ(gpOptionsVues, nullptr) << "no options without a size";
  EXPECT_EQ(nombre.nCode(), 8) << "a refused conversion leaves the value as it was";

  CValeur a(1), b(1);
  // The null flag is answered before the equality entry is reached, so its counter stays at 0. The
  // difference is the opposite of the entry's answer: it writes 1 for equal and 0 comes out.
  b.AjouteDrapeaux(VAL_NULL);
  int32_t nReponse = -1;
  gnConversions = 0;
  EXPECT_EQ(nEgaliteValeurs(a, b, &nReponse), 103);
  EXPECT_EQ(gnConversions, 0);
  EXPECT_EQ(nDifferenceValeurs(a, a, &nReponse), 0);
  EXPECT_EQ(nReponse, 0);
}

TEST_F(ValeurTest, AdoptingAVmAreaReleasesTheOldContentOnce) {
  auto& allocateur = ox::test::Allocateur();
  const long nAvant = allocateur.nBlocsVivants;
  CChaineVM chaine(L"adopt\u00e9");
  CValeur valeur;
  valeur.SetType16(&chaine);
  // The area hands over a reference of its own.
  uint8_t abZone[20] = {};
  // The detached string gives its reference to the area without lowering the count, which stays at
  // 2 with the value's own. Adopting drops the value's old reference and keeps the area's, leaving
  // 1; taking an extra one would leak the block.
  void* pTexte = chaine.pDetache();
  memcpy(abZone, &pTexte, sizeof pTexte);
  valeur.AdopteValeurVM(16, abZone);  // the same string, now with the reference of the area
  EXPECT_EQ(ox::nLitReferencesChaineVM(pTexte), 1);
  valeur.AdopteValeurVM(8, "\x07\0\0\0");
  EXPECT_EQ(Zone<int32_t>(valeur), 7);
  EXPECT_EQ(allocateur.nBlocsVivants, nAvant);
}

// 129 values are one too many for the inline storage, and index 128 is the last valid one. A
// negative count gives an empty array whose begin and end are equal.
TEST_F(ValeurTest, ValueArraysStayInlineUpTo128Values) {
  for (int32_t n : {0, 1, 128}) {
    CTableauValeurs tableau(n);
    EXPECT_TRUE(tableau.bInterne()) << n;
  }
  CTableauValeurs grand(129);
  EXPECT_FALSE(grand.bInterne());
  grand[128].SetChaine(L"last");
  EXPECT_EQ(TexteW(grand[128]), L"last");
  CTableauValeurs negatif(-1);
  EXPECT_EQ(negatif.nNombre(), 0);
  EXPECT_EQ(negatif.begin(), negatif.end());
}

struct RubriqueComptee : IRubriqueQF {
  int32_t OXSTDCALL nLibere() override { return --nReferences; }
  OXBOOL OXSTDCALL bValide() override { return 1; }
  OXBOOL OXSTDCALL bLitValeur(CValeur*, int32_t, CXError*) override { return 0; }
  OXBOOL OXSTDCALL bEcritValeur(const CValeur*, int32_t, CXError*) override { return 0; }
  int32_t OXSTDCALL nGetType() override { return 0; }
  OXBOOL OXSTDCALL bSetAttribut(int32_t, int32_t) override { return 0; }
  OXBOOL OXSTDCALL bLitValeurDescription(CValeur*, int32_t) override { return 0; }
  int32_t OXSTDCALL nGetNbParties() override { return 0; }
  OXBOOL OXSTDCALL bGetPartie(int32_t, ox::QfPart*) override { return 0; }
  int32_t nReferences = 1;
};

TEST_F(ValeurTest, AnItemHolderReleasesItsItemOnceAndNoSourceHasAnEmptyErrorText) {
  RubriqueComptee rubrique;
  {
    // The holder takes over the starting reference without adding one, and its destructor gives it
    // back: 1 becomes 0. The holder built from nothing must have nothing to release.
    const CPtrObjetVM tenu(&rubrique);
  }
  EXPECT_EQ(rubrique.nReferences, 0);
  {
    const CPtrObjetVM vide;
  }
  EXPECT_STREQ(pszGetMessageErreurSource(nullptr), L"");
}

TEST_F(ValeurTest, TheReceiverStoresWhatItIsHanded) {
  CValeur cible(3);
  cible.AjouteDrapeaux(VAL_NULL);
  // The receiver writes straight into cible, which is why the checks read cible. An empty text is
  // a real text: it has type 110 without the null flag set before, while an empty value brings the
  // type to 0.
  CRecepteurValeur recepteur(cible);
  recepteur.SetTexte(L"");
  EXPECT_EQ(cible.nType(), 110);
  EXPECT_EQ(TexteW(cible), L"");
  recepteur.SetEntier(9);
  EXPECT_EQ(recepteur.nGetEntier(), 9);
  EXPECT_EQ(recepteur.Affecte(CValeur(), 0), 1);
  EXPECT_EQ(cible.nType(), 0);
}

}  // namespace
