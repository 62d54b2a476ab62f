// The chained hash table, its text and record-key hashes, and the table that owns its texts.
#include "core/containers/hash_table.h"

#include <gtest/gtest.h>

#include "core/containers/owned_text_table.h"

#include <cwchar>
#include <vector>

namespace {

// Keys are UTF-16 texts compared exactly, as the library's text-keyed tables do.
class TextTable : public CTableHachage {
 public:
  explicit TextTable(uint32_t buckets = 43) : CTableHachage(buckets) {}
  uint32_t nHache(Cle key) const override { return nHacheTexte(reinterpret_cast<const wchar_t*>(key)); }
  // Stored keys are addresses read again at each comparison, so a text must outlive its entry and
  // must not be null. Texts equal here have equal sums of units, which keeps the hash consistent
  // with this comparison.
  bool bEgal(Cle stored, Cle key) const override {
    return wcscmp(reinterpret_cast<const wchar_t*>(stored), reinterpret_cast<const wchar_t*>(key)) == 0;
  }
};

class IntegerTable : public CTableHachage {
 public:
  explicit IntegerTable(uint32_t buckets) : CTableHachage(buckets) {}
  // The hash keeps the low 32 bits of the key, while equality compares the whole key.
  uint32_t nHache(Cle key) const override { return uint32_t(key); }
  bool bEgal(Cle stored, Cle key) const override { return stored == key; }
};

CTableHachage::Cle Key(const wchar_t* text) { return reinterpret_cast<CTableHachage::Cle>(text); }

TEST(TextHashes, SumTheUnits) {
  // 97 + 98 + 99 = 294. A sum ignores order, so anagrams collide.
  EXPECT_EQ(nHacheTexte(L"abc"), 294u);
  EXPECT_EQ(nHacheTexte(nullptr), 0u);
  EXPECT_EQ(nHacheTexte(L""), 0u);
  EXPECT_EQ(nHacheTexte(L"ab"), nHacheTexte(L"ba"));
  // Letters count as capitals: 65 + 66 + 67 = 198. The narrow-text hash below gives the same sum
  // for lowercase "abc".
  EXPECT_EQ(nHacheTexteSansCasse(L"abc"), 198u);
  EXPECT_EQ(nHacheTexteSansCasse(L"ABC"), 198u);
  EXPECT_EQ(nHacheTexteA("abc"), 198u);
  EXPECT_EQ(nHacheTexteA("\xFF"), uint32_t(-1));  // bytes count as signed characters
}

TEST(HashTable, EqualKeysAreNotMergedAndRemoveOneByOne) {
  TextTable table;
  table.Ajoute(Key(L"key"), 1);
  table.Ajoute(Key(L"key"), 2);
  table.Ajoute(Key(L"yek"), 3);  // same bucket, another key
  EXPECT_EQ(table.nNombre(), 3);
  CTableHachage::Valeur value = 0;
  ASSERT_TRUE(table.bCherche(Key(L"yek"), &value, nullptr));
  EXPECT_EQ(value, 3u);
  EXPECT_TRUE(table.bCherche(Key(L"key"), nullptr, nullptr));
  // Each removal takes out one entry, so the key added twice needs two calls and the third finds
  // nothing. The entry for "yek" stays although its hash is the same.
  EXPECT_TRUE(table.bSupprime(Key(L"key")));
  EXPECT_TRUE(table.bSupprime(Key(L"key")));
  EXPECT_FALSE(table.bSupprime(Key(L"key")));
  EXPECT_EQ(table.nNombre(), 1);
}

TEST(HashTable, TheValueSearchMovesNoCursor) {
  // A single bucket forces both keys into one chain, so the search has to walk the very list whose
  // cursor is being watched.
  TextTable table(1);
  table.Ajoute(Key(L"a"), 1);
  table.Ajoute(Key(L"b"), 2);
  CTableHachage::Seau& bucket = table.seau(0);
  bucket.pVaA(1);
  CTableHachage::Valeur value = 0;
  EXPECT_TRUE(table.bChercheValeur(Key(L"a"), &value));
  EXPECT_EQ(value, 1u);
  EXPECT_EQ(bucket.nIndexCourant(), 1);
  EXPECT_FALSE(table.bChercheValeur(Key(L"c"), nullptr));
}

TEST(HashTable, GrowsToPrimesAboveTwiceTheSize) {
  IntegerTable plain(5);
  IntegerTable growing(5);
  std::vector<uint32_t> sizes{growing.nNombreSeaux()};
  for (uintptr_t i = 0; i < 1000; ++i) {
    plain.Ajoute(i, i * 2);
    growing.AjouteAvecCroissance(i, i * 2);
    if (sizes.back() != growing.nNombreSeaux()) sizes.push_back(growing.nNombreSeaux());
  }
  EXPECT_EQ(plain.nNombreSeaux(), 5u);
  // Each size is the first prime from twice the previous one: 10 gives 11, 22 gives 23, 94 gives
  // 97. Growth stops at 397 because 1000 entries stay below three per bucket.
  EXPECT_EQ(sizes, (std::vector<uint32_t>{5, 11, 23, 47, 97, 197, 397}));
  for (uintptr_t i = 0; i < 1000; ++i) {
    CTableHachage::Valeur value = 0;
    ASSERT_TRUE(growing.bCherche(i, &value, nullptr)) << i;
    EXPECT_EQ(value, i * 2);
  }

  IntegerTable table(43);
  // 129 entries are exactly three for each of the 43 buckets, which is still accepted; the 130th
  // triggers the growth.
  for (uintptr_t i = 0; i < 129; ++i) table.AjouteAvecCroissance(i, i);
  EXPECT_EQ(table.nNombreSeaux(), 43u);
  table.AjouteAvecCroissance(129, 129);
  EXPECT_EQ(table.nNombreSeaux(), 89u);  // 86, 87 and 88 fail the test
}

TEST(HashTable, ResizeKeepsEveryPairAndEmptyKeepsTheBuckets) {
  IntegerTable table(7);
  for (uintptr_t i = 0; i < 50; ++i) table.Ajoute(i, i + 100);
  // A size of 0 and the current size both leave the table unchanged.
  table.Redimensionne(0);
  table.Redimensionne(7);
  EXPECT_EQ(table.nNombreSeaux(), 7u);
  table.Redimensionne(31);
  EXPECT_EQ(table.nNombreSeaux(), 31u);
  EXPECT_EQ(table.nNombre(), 50);
  for (uintptr_t i = 0; i < 50; ++i) EXPECT_TRUE(table.bChercheValeur(i, nullptr)) << i;

  uint32_t bucket = 0;
  CTableHachage::Valeur value = 0;
  CTableHachage::Cle key = 99;
  table.RetirePremier(&bucket, &value, &key);
  EXPECT_EQ(table.nNombre(), 49);
  // Which pair comes out first is left open; the check only requires that the key and value belong
  // together.
  EXPECT_EQ(value, key + 100);

  table.Vide();
  EXPECT_EQ(table.nNombre(), 0);
  EXPECT_EQ(table.nNombreSeaux(), 31u);
  EXPECT_FALSE(table.bCherche(1, nullptr, nullptr));
  bucket = 0;
  value = 5;
  // On an empty table the value is set to 0 rather than left at 5, and a null key pointer is
  // accepted.
  table.RetirePremier(&bucket, &value, nullptr);
  EXPECT_EQ(value, 0u);
}

TEST(HashTable, PrimeSizes) {
  struct Case {
    uint32_t from;
    uint32_t prime;
  };
  // A prime is returned unchanged, otherwise the next one above: 24 must pass 25, whose only
  // divisor besides 1 and itself is 5, to reach 29. An input of 1 gives 1.
  for (const Case c : {Case{2, 2}, Case{4, 5}, Case{8, 11}, Case{9, 11}, Case{86, 89}, Case{24, 29}, Case{1, 1}})
    EXPECT_EQ(CTableHachage::nTaillePremiere(c.from), c.prime) << c.from;
}

TEST(RecordKeys, EqualityIgnoresTheFirstWordAndTheHashAddsTheFirstAndThird) {
  const uint32_t a[kRecordKeyWords] = {1, 2, 3, 4, 5, 6, 7, 8}, b[kRecordKeyWords] = {9, 2, 3, 4, 5, 6, 7, 8};
  uint32_t c[kRecordKeyWords] = {1, 2, 3, 4, 5, 6, 7, 8};
  // A difference in the last word alone must make the keys unequal, so the comparison has to reach
  // all seven words after the first.
  c[7] = 0;
  EXPECT_TRUE(bEgaliteCleEnregistrement7(a, b));
  EXPECT_FALSE(bEgaliteCleEnregistrement7(a, c));
  EXPECT_EQ(nHacheCleEnregistrement(a), 4u);
  // 9 + 3 = 12, against 1 + 3 = 4 for a: keys equal under this comparison can still have different
  // hashes.
  EXPECT_EQ(nHacheCleEnregistrement(b), 12u);
}

TEST(OwnedTextTable, FindsByEqualTextAndFreesItsValues) {
  CTableHachageTextesPossedes table(7);
  table.AjouteTexte(L"one", L"1");
  table.AjouteTexte(L"two", L"2");
  // The array has its own address, so finding the entry depends on the characters and not on the
  // pointer. A missing key gives a null pointer.
  const wchar_t autre[] = L"two";  // another copy of the key
  ASSERT_NE(table.pclCherche(autre), nullptr);
  EXPECT_STREQ(table.pclCherche(autre)->psz(), L"2");
  EXPECT_EQ(table.pclCherche(L"three"), nullptr);
  table.Vide();
  EXPECT_EQ(table.nNombre(), 0);
  EXPECT_EQ(table.pclCherche(L"one"), nullptr);
}

}  // namespace
