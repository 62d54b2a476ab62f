// Typed values and errors of the library, bound to the stand-in virtual machine as the real one binds them:
// conversions, comparisons and string buffers all go through ox220vm.dll.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <ox220obj/vm_execution.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_link.h"
#include "bridge/vm/vm_services.h"
#include "bridge/vm/vm_string.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "host.h"
#include "support/leak_check.h"

namespace {

// One figure for both kinds of allocation, as the leak counter takes a single function.
long nBlocsVM() { return ox::host::LiveVmBlocks() + ox::host::LiveNumberObjects(); }

// Binds the library to the stand-in virtual machine once for the program.
class LienHote : public ::testing::Environment {
 public:
  void SetUp() override {
    // GetModuleHandleW finds a module that is already loaded and neither loads it nor adds a
    // reference, so the library must be in the process by now and there is no handle to free.
    HMODULE hVM = GetModuleHandleW(L"ox220vm.dll");
    ASSERT_NE(hVM, nullptr);
    ASSERT_TRUE(bLieEntreesConversionVM(hVM, 2, 2));
    ASSERT_TRUE(bLieEntreesCalculVM(hVM, 2, 2));
    DemandeCreationLienVM demande = {kVersionDemandeAvecServiceModules, hVM, 0, 0, nullptr};
    ASSERT_EQ(nExecuteCommandeLien(static_cast<int32_t>(ox::LinkCommand::kCreateLink), &demande), 1);
    // Registered last, once the bindings and the link are in place.
    ox::test::RegisterLeakCounter("VM blocks and number objects", nBlocsVM);
  }
  void TearDown() override { nExecuteCommandeLien(static_cast<int32_t>(ox::LinkCommand::kUserLeaves), nullptr); }
};
// The initialiser runs before main, which is how the environment is known to googletest before the
// tests start. Googletest takes ownership of the object and deletes it.
const auto* const gpLien = ::testing::AddGlobalTestEnvironment(new LienHote);

// Starts from a text and lets the virtual machine convert it. The checks are not fatal, because a
// function that returns a value cannot use ASSERT; the code is printed to tell which type failed.
CValeur ValeurDepuisTexte(const wchar_t* pszTexte, uint16_t nCode) {
  CValeur valeur(pszTexte);
  EXPECT_EQ(valeur.nConvertitType(nCode), 0) << nCode;
  EXPECT_EQ(valeur.nCode(), nCode);
  return valeur;
}

// For types whose content is given as raw bytes. The type is set first, since the bytes are
// written through the converter of the value as it then stands. The size n is in bytes, not
// characters.
CValeur ValeurDepuisOctets(uint16_t nCode, const void* p, uint32_t n) {
  CValeur valeur;
  valeur.ChangeType(nCode);
  valeur.Convertisseur().EcritDonnees(p, n);
  return valeur;
}

// The record of one value alone, without compression. The bytes are copied out because the stream
// dies with the function.
std::vector<uint8_t> Enregistrement(const CValeur& valeur) {
  CFluxMemoire flux;
  valeur.Sauve(flux);
  return std::vector<uint8_t>(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
}

// Saves one value per type code, four times over, into a compressed stream, moves the stored bytes
// to a second stream and loads them back. Values are compared by their records, which works even
// for types that the virtual machine cannot compare.
TEST(ValeursHote, EveryPersistableTypeSurvivesACompressedStream) {
  std::vector<CValeur> valeurs;
  const int64_t n64 = -1234567890123LL;
  // The bytes are little-endian: 0x0F4240 is 1000000, which stands for 1.0, so the amount is kept
  // in millionths.
  const uint8_t abMonetaire[10] = {0x40, 0x42, 0x0F, 0, 0, 0, 0, 0, 0, 0};  // 1.0
  valeurs.push_back(ValeurDepuisTexte(L"1", 1));
  valeurs.push_back(ValeurDepuisTexte(L"200", 2));
  valeurs.push_back(ValeurDepuisTexte(L"60000", 3));
  valeurs.push_back(ValeurDepuisTexte(L"4000000000", 4));
  valeurs.push_back(ValeurDepuisOctets(5, &n64, 8));
  valeurs.push_back(ValeurDepuisTexte(L"-100", 6));
  valeurs.push_back(ValeurDepuisTexte(L"-30000", 7));
  valeurs.push_back(ValeurDepuisTexte(L"-2000000000", 8));
  valeurs.push_back(ValeurDepuisOctets(9, &n64, 8));
  valeurs.push_back(ValeurDepuisOctets(10, abMonetaire, 10));
  valeurs.push_back(ValeurDepuisTexte(L"1.5", 11));
  valeurs.push_back(ValeurDepuisTexte(L"-2.25", 12));
  valeurs.push_back(ValeurDepuisTexte(L"12.75", 13));
  valeurs.push_back(ValeurDepuisTexte(L"77", 14));
  valeurs.push_back(ValeurDepuisTexte(L"cha\u00eene VM", 16));
  valeurs.push_back(ValeurDepuisOctets(17, "z", 1));
  valeurs.push_back(ValeurDepuisOctets(18, "octets", 6));
  // Six bytes: the escape ends before the n, and the terminating zero is not counted.
  valeurs.push_back(ValeurDepuisOctets(19, "cha\xeene", 6));
  valeurs.push_back(ValeurDepuisOctets(24, L"huit", 8));
  // Sizes of wide texts are doubled: four characters make 8 bytes here, five make 10 on the next
  // line.
  valeurs.push_back(ValeurDepuisOctets(25, L"12345", 10));
  valeurs.push_back(ValeurDepuisOctets(26, &n64, 8));
  valeurs.push_back(ValeurDepuisOctets(27, &n64, 8));
  // The explicit size matters, as the first byte is zero and would end a C string.
  valeurs.push_back(ValeurDepuisOctets(28, "\x00\x01\x02\xff", 4));
  valeurs.push_back(ValeurDepuisOctets(81, L"\u00e9", 2));
  valeurs.push_back(ValeurDepuisTexte(L"texte \u00e9", 110));
  valeurs.push_back(ValeurDepuisOctets(128, "abcdefgh", 8));
  valeurs.push_back(ValeurDepuisOctets(129, "123456789", 9));
  CValeur nulle(L"nul");
  // The value keeps its text and gains the null flag, so the record has to carry both.
  nulle.AjouteDrapeaux(VAL_NULL);
  valeurs.push_back(nulle);

  CFluxMemoire ecriture;
  // Compression is chosen before the first value is saved, so that the whole body goes through the
  // coder.
  ecriture.FixeCompression(ox::kCompressionBody);
  // Repeated, so that the coder has something to gain.
  for (int tour = 0; tour < 4; ++tour)
    for (const CValeur& valeur : valeurs) valeur.Sauve(ecriture);
  uint32_t nBrut = 0;
  // The size the same four rounds would take uncompressed, from the record of each value saved
  // alone.
  for (const CValeur& valeur : valeurs) nBrut += static_cast<uint32_t>(Enregistrement(valeur).size()) * 4;
  // The stored size comes from rewinding the stream, and only that many bytes are taken from its
  // buffer.
  const uint32_t nStocke = ecriture.nRembobine();
  EXPECT_LT(nStocke, nBrut);
  const std::vector<uint8_t> stocke(ecriture.pDonnees(), ecriture.pDonnees() + nStocke);

  CFluxMemoire lecture;
  // The bytes are written as they are, then the stream goes back to its start before it is told to
  // read them as compressed data.
  lecture.Ecrit(stocke.data(), static_cast<uint32_t>(stocke.size()));
  lecture.Positionne(0, ox::kSeekFromStart);
  lecture.PrepareLectureCompressee(0, 1);
  for (int tour = 0; tour < 4; ++tour) {
    for (const CValeur& valeur : valeurs) {
      CValeur lue;
      // Fatal, because the records follow one another without a gap: after one failed load, the
      // next would start at the wrong place.
      ASSERT_TRUE(lue.Charge(lecture)) << "code " << int(valeur.nCode());
      EXPECT_EQ(lue.nType(), valeur.nType());
      EXPECT_EQ(Enregistrement(lue), Enregistrement(valeur)) << "code " << int(valeur.nCode());
      // A nine-character text comes back padded with "0" characters, as it was saved.
      int32_t bEgal = 0;
      // A result of 0 means the comparison could be made, and bEgal then holds its answer. Pairs
      // that cannot be compared are skipped, having been checked by their records above.
      if (!valeur.bNull() && valeur.nCode() != 25 && nEgaliteValeurs(lue, valeur, &bEgal) == 0)
        EXPECT_TRUE(bEgal) << "code " << int(valeur.nCode());
    }
  }
  // The reader must stop exactly at the end of the last record.
  EXPECT_EQ(lecture.nReste(), 0u);
}

TEST(ValeursHote, ConversionsReadersAndArithmeticUseTheVirtualMachine) {
  CValeur texte(L"12");
  EXPECT_EQ(nValeurEntier(texte), 12);
  EXPECT_EQ(nValeurEntier(CValeur(L"pas un nombre")), 0);
  // The boolean is the integer itself, not reduced to 0 or 1, so callers should test it against
  // zero.
  EXPECT_EQ(bValeurBooleen(CValeur(5)), 5);
  EXPECT_EQ(bValeurBooleen(CValeur(L"1")), 1);
  CValeur porteur;
  int32_t bSucces = 0;
  // The text is copied into a wstring at once, as porteur serves again for the calls that follow.
  EXPECT_EQ(std::wstring(pszValeurTexte(CValeur(7), porteur, &bSucces)), L"7");
  EXPECT_EQ(bSucces, 1);
  EXPECT_EQ(bValeurEstRTF(CValeur(L"{\\rtf1 x}")), 1);
  EXPECT_EQ(bValeurEstRTF(CValeur(12)), 0);
  // The number 0 is not an empty text.
  EXPECT_EQ(bValeurTexteVide(CValeur(0)), 0);
  EXPECT_EQ(bValeurTexteVide(CValeur(L"")), 1);
  // Halves are rounded away from zero: 2.5 gives 3 and -2.5 gives -3, while -2.4 goes to the
  // nearer -2.
  EXPECT_EQ(nArrondiFloat(2.5f), 3);
  EXPECT_EQ(nArrondiFloat(-2.5f), -3);
  EXPECT_EQ(nArrondiFloat(-2.4f), -2);

  // The text of any value; a byte string is read as text only when asked, in the code page given.
  EXPECT_EQ(std::wstring(pszValeurEnChaine(CValeur(7), porteur)), L"7");
  EXPECT_EQ(std::wstring(pszValeurEnChaine(CValeur(), porteur)), L"");
  CChaineVMA octets;
  octets.nAffecte("caf\xE9", 4);
  CValeur tampon;
  tampon.SetType28(octets);
  // In code page 1252 the byte 0xE9 is é. Reading leaves the value as it was: its code is still
  // 28.
  EXPECT_EQ(std::wstring(pszValeurEnChaine(tampon, porteur, 1252, 1)), L"caf\u00e9");
  EXPECT_EQ(tampon.nCode(), 28);
  auto* pObjet = reinterpret_cast<COXUnknown*>(&porteur);  // any non-null pointer, to see it cleared
  EXPECT_EQ(CValeur(7).nGetCodeGenre(&pObjet), 105);
  EXPECT_EQ(pObjet, nullptr);
  CValeur nul(L"x");
  // The null flag wins over the type of the content: a text flagged null answers 103. The object
  // pointer is cleared here too.
  nul.AjouteDrapeaux(VAL_NULL);
  void* pObjetVM = &pObjet;
  EXPECT_EQ(nul.nGetCodeGenreObjet(&pObjetVM), 103);
  EXPECT_EQ(pObjetVM, nullptr);

  CChaineVM affiche;
  EXPECT_EQ(nTexteValeurVM(affiche, CValeur()), 0);
  EXPECT_EQ(std::wstring(affiche.pszTexte()), L"<Empty>");
  CValeur blanc(L"x");
  blanc.AjouteDrapeaux(VAL_BLANC);
  // The text is set even when the call fails: the result is 105 and the display text becomes
  // <ERROR>, so a caller that shows it must not rely on the text alone.
  EXPECT_EQ(nTexteValeurVM(affiche, blanc), 105);
  EXPECT_EQ(std::wstring(affiche.pszTexte()), L"<ERROR>");
  EXPECT_EQ(nTexteValeurVM(affiche, CValeur(3.5)), 0);
  EXPECT_EQ(std::wstring(affiche.pszTexte()), L"3.5");

  CValeur somme(40);
  // Addition changes its first operand, 40 becoming 42, whereas the division below leaves both
  // operands and writes to a third value.
  EXPECT_EQ(nAjouteValeur(somme, CValeur(2)), 0);
  EXPECT_EQ(nValeurEntier(somme), 42);
  CValeur nombre = ValeurDepuisTexte(L"1.25", 13);
  EXPECT_EQ(nAjouteValeur(nombre, ValeurDepuisTexte(L"2.5", 13)), 0);
  EXPECT_EQ(rValeurReel(nombre), 3.75);
  CValeur quotient;
  EXPECT_EQ(nDivisionValeurs(CValeur(7.0), CValeur(2.0), quotient), 0);
  EXPECT_EQ(rValeurReel(quotient), 3.5);

  CFluxMemoire flux;
  EcritValeurFlux(flux, CValeur(42));
  // Writing leaves the position at the end, so the stream is rewound before it is read.
  flux.Positionne(0, ox::kSeekFromStart);
  CValeur relue;
  LitValeurFlux(flux, relue);
  EXPECT_EQ(relue.nType(), 8);
  EXPECT_EQ(nValeurEntier(relue), 42);
}

TEST(ValeursHote, TheEntriesAreBoundOnlyForAcceptedVersionsAndAModuleWithoutThemUnbindsNothing) {
  HMODULE hVM = GetModuleHandleW(L"ox220vm.dll");
  // The two numbers decide whether the module is accepted: 2 with 2 and 5 with 0 are, 1 with 1 is
  // refused by both functions, and 3 with 3 by the conversions.
  EXPECT_FALSE(bLieEntreesConversionVM(hVM, 1, 1));
  EXPECT_FALSE(bLieEntreesConversionVM(hVM, 3, 3));
  EXPECT_FALSE(bLieEntreesCalculVM(hVM, 1, 1));
  EXPECT_TRUE(bLieEntreesConversionVM(hVM, 5, 0));
  EXPECT_TRUE(bLieEntreesCalculVM(hVM, 5, 0));
  // A module that is loaded in every Windows process and has none of the entries. The version is
  // an accepted one, so the refusal comes from the missing entries.
  HMODULE hSansEntrees = GetModuleHandleW(L"kernel32.dll");
  EXPECT_FALSE(bLieEntreesConversionVM(hSansEntrees, 2, 2));
  EXPECT_FALSE(bLieEntreesCalculVM(hSansEntrees, 2, 2));
  // A conversion and a comparison still work, which shows that the failed attempts kept the
  // earlier bindings.
  EXPECT_EQ(nValeurEntier(CValeur(L"12")), 12);
  int32_t nEgal = 0;
  EXPECT_EQ(nEgaliteValeurs(CValeur(3), CValeur(3), &nEgal), 0);
  EXPECT_NE(nEgal, 0);
}

TEST(ValeursHote, AnErrorOfTheLibraryReachesTheHostWithItsNumberLevelAndText) {
  CXError erreur;
  CXError::SetErreur(&erreur, &gstDescripteurModule, ox::kErrorRecordTooOld, L"OXOBJ");
  const ox::host::ErrorReport rapport = ox::host::ReadError(&erreur);
  EXPECT_EQ(rapport.number, static_cast<uint32_t>(ox::kErrorRecordTooOld));
  EXPECT_EQ(rapport.level, ox::kErrorLevelFailure);
  // Searched for, not compared whole, as the message may hold more than this sentence. OXOBJ in it
  // is the text passed to SetErreur.
  EXPECT_NE(rapport.message.find(L"The data was saved by a version of OXOBJ too old to be read."), std::wstring::npos)
      << std::string(rapport.message.begin(), rapport.message.end());
  EXPECT_EQ(rapport.moduleName, L"ox220obj.dll");
}

}  // namespace
