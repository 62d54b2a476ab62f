/*
 * Checks the saved form of typed values in both directions: a value is written to a memory stream
 * and compared byte for byte, and byte arrays are loaded back into values. The current record is
 * the bytes 01 80, a 32-bit length, a 16-bit header size, the type word and the payload; the
 * length counts from the header size on, and the numbers are little-endian. The older form has no
 * marker and starts with the type word. A refused record must leave both the value and the stream
 * position as they were.
 */
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "core/streams/memory_stream.h"

namespace {

using Octets = std::vector<uint8_t>;

class EnregistrementValeurTest : public ::testing::Test {
 protected:
  void SetUp() override { ox::test::Allocateur(); }

  static Octets Sauve(const CValeur& valeur) {
    CFluxMemoire flux;
    valeur.Sauve(flux);
    return Octets(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
  }
  // Loads a record from its bytes; the position after it goes to *pnFin.
  static bool bCharge(CValeur& valeur, const Octets& octets, uint32_t* pnFin = nullptr) {
    CFluxMemoire flux;
    flux.Ecrit(octets.data(), static_cast<uint32_t>(octets.size()));
    flux.Positionne(0, ox::kSeekFromStart);
    const bool bCharge = valeur.Charge(flux);
    if (pnFin != nullptr) *pnFin = flux.nPosition();
    return bCharge;
  }
  static std::wstring TexteW(const CValeur& valeur) {
    const wchar_t* psz = nullptr;
    valeur.Conv().nGetTexteW(&psz);
    return psz == nullptr ? L"<none>" : psz;
  }
};

TEST_F(EnregistrementValeurTest, AnIntegerSavesAsItsFourteenBytes) {
  // The length is 8: two bytes of header size, two of type word and four for the integer; the six
  // bytes before them make 14.
  const Octets attendu = {0x01, 0x80, 0x08, 0, 0, 0, 0x04, 0, 0x08, 0, 0x05, 0, 0, 0};
  EXPECT_EQ(Sauve(CValeur(5)), attendu);
  CValeur lu;
  uint32_t nFin = 0;
  ASSERT_TRUE(bCharge(lu, attendu, &nFin));
  EXPECT_EQ(lu.nType(), 8);
  int32_t n = 0;
  memcpy(&n, lu.pZone(), 4);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(nFin, 14u);
}

TEST_F(EnregistrementValeurTest, TextsSaveTheirUnitsAndATerminator) {
  CValeur texte;
  texte.ChangeType(110);
  texte.AjouteDrapeaux(VAL_NULL);
  // The null flag is the 01 in the type word's second byte; the payload is just a two-byte
  // terminator, hence length 6.
  const Octets nul = {0x01, 0x80, 0x06, 0, 0, 0, 0x04, 0, 110, 0x01, 0, 0};
  EXPECT_EQ(Sauve(texte), nul);
  CValeur lu(7);
  ASSERT_TRUE(bCharge(lu, nul));
  EXPECT_EQ(lu.nType(), 110 | VAL_NULL);
  void* pBloc = &lu;
  memcpy(&pBloc, lu.pZone(), sizeof pBloc);
  EXPECT_EQ(pBloc, nullptr);

  const Octets ab = {0x01, 0x80, 0x0A, 0, 0, 0, 0x04, 0, 16, 0, 'a', 0, 0xE9, 0, 0, 0};
  CChaineVM chaine(L"a\u00e9");
  CValeur vm;
  vm.SetType16(&chaine);
  EXPECT_EQ(Sauve(vm), ab);
  CValeur relu;
  ASSERT_TRUE(bCharge(relu, ab));
  EXPECT_EQ(relu.nType(), 16);
  EXPECT_EQ(TexteW(relu), L"a\u00e9");

  // A string of the virtual machine keeps the units after a zero unit inside it.
  const Octets avecZero = {0x01, 0x80, 0x0C, 0, 0, 0, 0x04, 0, 16, 0, 'a', 0, 0, 0, 'b', 0, 0, 0};
  CChaineVM trois;
  // The count is given because the zero unit would end the literal early; three units and a
  // terminator take 8 bytes, so the length is 12.
  trois.nAffecte(L"a\0b", 3);
  CValeur vmZero;
  vmZero.SetType16(&trois);
  EXPECT_EQ(Sauve(vmZero), avecZero);
  CValeur reluZero;
  ASSERT_TRUE(bCharge(reluZero, avecZero));
  uint32_t nLongueur = 0;
  reluZero.Conv().nGetLongueurTexte(&nLongueur);
  EXPECT_EQ(nLongueur, 3u);
}

TEST_F(EnregistrementValeurTest, ShortTextsKeepTheLowBytesAndCode25IsPaddedWithZeros) {
  CValeur neuf;
  neuf.ChangeType(25);
  neuf.Convertisseur().EcritTexteWsz(L"42");
  // Nine payload bytes plus 4 make 0x0D; the padding is the digit '0', so "42" reads back as
  // 420000000.
  const Octets attendu = {0x01, 0x80, 0x0D, 0, 0, 0, 0x04, 0, 25, 0, '4', '2', '0', '0', '0', '0', '0', '0', '0'};
  EXPECT_EQ(Sauve(neuf), attendu);
  CValeur lu;
  ASSERT_TRUE(bCharge(lu, attendu));
  EXPECT_EQ(TexteW(lu), L"420000000");

  // Code 24 takes eight bytes padded with zero bytes, and the text stops at the first of them.
  const Octets huit = {0x01, 0x80, 0x0C, 0, 0, 0, 0x04, 0, 24, 0, 0xE9, 'b', 'c', 0, 0, 0, 0, 0};
  ASSERT_TRUE(bCharge(lu, huit));
  EXPECT_EQ(TexteW(lu), L"\u00e9bc");
}

TEST_F(EnregistrementValeurTest, ALargerHeaderIsSkipped) {
  // The header size 6 puts AA BB between the type word and the payload, so the integer is read
  // from offset 12 and the load ends at 16.
  const Octets entete6 = {0x01, 0x80, 0x0A, 0, 0, 0, 0x06, 0, 0x08, 0, 0xAA, 0xBB, 0x09, 0, 0, 0};
  CValeur lu;
  uint32_t nFin = 0;
  ASSERT_TRUE(bCharge(lu, entete6, &nFin));
  int32_t n = 0;
  memcpy(&n, lu.pZone(), 4);
  EXPECT_EQ(n, 9);
  EXPECT_EQ(nFin, 16u);
}

TEST_F(EnregistrementValeurTest, MalformedRecordsAreRefusedAndChangeNothing) {
  const Octets refuses[] = {
      {0x01, 0x80, 0x03, 0, 0, 0, 0x04, 0, 0x08, 0},              // length below the header
      {0x01, 0x80, 0x08, 0, 0, 0, 0x0A, 0, 0x08, 0, 1, 2, 3, 4},  // header beyond the record
      {0x01, 0x80, 0x40, 0, 0, 0, 0x04, 0, 0x08, 0, 1, 2, 3, 4},  // record beyond the stream
      {0x01, 0x80, 0x06, 0, 0, 0, 0x04, 0, 0x08, 0, 1, 2},        // payload too short for its code
      {0x01, 0x80, 0x04, 0, 0, 0, 0x04, 0, 18, 0},                // 8-bit text without its terminator
      // Older form: an object code would turn the file's bytes into an object pointer.
      {30, 0, 4, 0, 0, 0, 0x78, 0x56, 0x34, 0x12},
      {110, 0, 1, 0, 0, 0, 'a'},  // a text shorter than its terminator
  };
  for (const Octets& octets : refuses) {
    CValeur lu(77);
    uint32_t nFin = 99;
    EXPECT_FALSE(bCharge(lu, octets, &nFin)) << octets.size();
    EXPECT_EQ(lu.nType(), 8);
    int32_t n = 0;
    memcpy(&n, lu.pZone(), 4);
    EXPECT_EQ(n, 77);
    EXPECT_EQ(nFin, 0u);
  }
  // The same bytes handed over directly are refused before the value changes.
  CValeur direct(77);
  // One byte cannot hold the two-byte terminator of a UTF-16 text, and zero bytes cannot either.
  EXPECT_FALSE(direct.LitOctets(110, "a", 1));
  EXPECT_FALSE(direct.LitOctets(16, "", 0));
  EXPECT_EQ(direct.nType(), 8);
}

TEST_F(EnregistrementValeurTest, TheOlderFormIsRead) {
  CValeur lu(3);
  uint32_t nFin = 0;
  // Type 0 ends after its own two bytes: no byte count follows and 0xFF stays unread.
  ASSERT_TRUE(bCharge(lu, {0, 0, 0xFF}, &nFin));
  EXPECT_EQ(lu.nType(), 0);
  EXPECT_EQ(nFin, 2u);

  ASSERT_TRUE(bCharge(lu, {110, 0x01, 6, 0, 0, 0, 'o', 0, 'k', 0, 0, 0}, &nFin));
  EXPECT_EQ(lu.nType(), 110 | VAL_NULL);
  EXPECT_EQ(TexteW(lu), L"ok");
  EXPECT_EQ(nFin, 12u);

  // A byte count past the end is limited to what remains.
  ASSERT_TRUE(bCharge(lu, {19, 0, 0x50, 0, 0, 0, 'x', 'y', 0}, &nFin));
  // 0x50 asks for 80 bytes with three left, so "xy" and its terminator are taken.
  EXPECT_EQ(lu.nType(), 19);
  const char* psz = nullptr;
  lu.Conv().nGetTexteA(&psz);
  EXPECT_EQ(std::string(psz), "xy");
}

}  // namespace
