// The list box's data side without a window: the row iterator, the value of a list and the row it designates, the
// source properties and browse order, the rows that a source feeds, and the break answer cache of the tables.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_attributes.h"
#include "core/errors/error.h"

namespace ox::test {
namespace {

// ---- The break answer cache

TEST(BreakCache, HashesTheRowLowWordLevelAndSide) {
  // With level 0 and side 1 the key is just the row number, so row 7 gives 7.
  EXPECT_EQ(CCacheRupture::nHacheCle(7, 0, 1), 7u);
  // Row 0 at level 0 gives 0 on both sides, because scaling zero for side 0 leaves zero. These two
  // keys therefore share a bucket, a collision that the next test relies on.
  EXPECT_EQ(CCacheRupture::nHacheCle(0, 0, 0), 0u);
  EXPECT_EQ(CCacheRupture::nHacheCle(0, 0, 1), 0u);
  // Each level adds 77777 to the row, so row 5 at level 2 starts from 155559.
  const uint32_t start = 2u * 77777u + 5u;
  EXPECT_EQ(CCacheRupture::nHacheCle(5, 2, 1), start);
  // Side 0 multiplies the start by 100000 and keeps the low 32 bits: 15555900000 wraps to
  // 2670998112. The 64-bit product with an explicit cast spells out that wrap.
  EXPECT_EQ(CCacheRupture::nHacheCle(5, 2, 0), static_cast<uint32_t>(uint64_t(start) * 100000u));
}

TEST(BreakCache, KeepsKeysThatShareABucketApart) {
  auto* cache = new CCacheRupture;
  EXPECT_EQ(cache->nNombreSeaux(), 43u);
  // This row has the same low 32 bits as row 5, so a comparison on the low half alone would
  // confuse the two.
  const int64_t distant = (int64_t(1) << 32) + 5;
  // Keys that could be mixed up get opposite answers, so a lookup that returns its neighbour's
  // entry fails the test.
  cache->Memorise(5, 1, true, true);
  cache->Memorise(distant, 1, true, false);
  cache->Memorise(0, 0, false, true);
  cache->Memorise(0, 0, true, false);
  EXPECT_EQ(cache->nNombre(), 4);
  bool answer = false;
  ASSERT_TRUE(cache->bCherche(5, 1, true, answer));
  EXPECT_TRUE(answer);
  ASSERT_TRUE(cache->bCherche(distant, 1, true, answer));
  EXPECT_FALSE(answer);
  ASSERT_TRUE(cache->bCherche(0, 0, false, answer));
  EXPECT_TRUE(answer);
  ASSERT_TRUE(cache->bCherche(0, 0, true, answer));
  EXPECT_FALSE(answer);
  // A known row with another side or another level is a miss. The return value tells a miss from a
  // stored false answer, so callers must test it before they read the answer.
  EXPECT_FALSE(cache->bCherche(5, 1, false, answer));
  EXPECT_FALSE(cache->bCherche(5, 2, true, answer));
  // Emptying drops the entries but keeps the 43 buckets, and earlier keys then miss.
  cache->LibereEntrees();
  EXPECT_EQ(cache->nNombre(), 0);
  EXPECT_EQ(cache->nNombreSeaux(), 43u);
  EXPECT_FALSE(cache->bCherche(5, 1, true, answer));
  cache->Detruit();
}

TEST(BreakCache, GrowsPastThreeAnswersPerBucketAndFindsThemAll) {
  auto* cache = new CCacheRupture;
  // A thousand answers over 43 buckets would average about 23 each, which forces growth. Row 10,
  // for example, is stored at level 1, side true, answer true; the lookups below must rebuild the
  // same level and side from the row.
  for (int64_t row = 0; row < 1000; ++row) cache->Memorise(row, int32_t(row % 3), row % 2 == 0, row % 5 == 0);
  EXPECT_GT(cache->nNombreSeaux(), 43u);
  for (int64_t row = 0; row < 1000; ++row) {
    bool answer = false;
    // Growth changes which bucket a key belongs to, so each earlier entry must still be found
    // afterwards with its own answer.
    ASSERT_TRUE(cache->bCherche(row, int32_t(row % 3), row % 2 == 0, answer)) << row;
    EXPECT_EQ(answer, row % 5 == 0);
  }
  cache->Detruit();
  // Emptying a cache that never stored an answer must work too and leave the count at zero.
  auto* empty = new CCacheRupture;
  empty->LibereEntrees();
  EXPECT_EQ(empty->nNombre(), 0);
  empty->Detruit();
}

// ---- A list without a window

CChampListe* NewList() {
  // The factory hands back an object, and the list is the field inside it. EXPECT is used because
  // a fatal ASSERT cannot stand in a function that returns a value; a failed creation yields null.
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
  return pclObjet ? static_cast<CChampListe*>(pclObjet->pclGetChamp()) : nullptr;
}

// The returned pointer may refer to text kept in the holder, so the text is copied into the result
// before the holder goes out of scope. A null pointer reads as empty text.
std::wstring Text(const CValeur& value) {
  CValeur holder;
  const wchar_t* text = pszValeurEnChaine(value, holder);
  return text ? text : L"";
}

// Each test gets a list of its own, and TearDown gives back its one reference, so a test must not
// release the list itself.
class ListData : public ::testing::Test {
 protected:
  void SetUp() override { list = NewList(); }
  void TearDown() override {
    if (list) list->nLibereReference();
  }
  void Fill(int n) {
    for (int i = 0; i < n; ++i) list->AjouteLigne((L"Row " + std::to_wstring(i)).c_str());
  }
  CValeur Get(Property property) {
    CValeur value;
    list->GetProprieteParId(property, value);
    return value;
  }
  void Set(Property property, CValeur value) { list->SetProprieteParId(property, value); }
  CChampListe* list = nullptr;
};

// Rows that loaded images let them go with the rows when the list frees its objects; rows without images stay.
TEST_F(ListData, FreeingTheObjectsDeletesTheRowsOnlyWhenTheyLoadedImages) {
  Fill(4);
  list->LibereObjets();
  EXPECT_EQ(list->nGetNbLignes(), 4);
  // The image count is set by hand; no image is loaded. A count above zero is what makes
  // LibereObjets delete the rows.
  list->m_nTotalImagesLignes = 2;
  list->EtatAffichage().nDrapeauxFenetre |= kWindowFlagFrameRefreshRunning;
  list->LibereObjets();
  EXPECT_EQ(list->nGetNbLignes(), 4) << "not while a frame refresh runs";
  list->EtatAffichage().nDrapeauxFenetre &= ~kWindowFlagFrameRefreshRunning;
  list->LibereObjets();
  EXPECT_EQ(list->nGetNbLignes(), 0);
}

TEST_F(ListData, TheIteratorWalksEveryRowAndANestedOneGivesTheOuterRowBack) {
  Fill(3);
  ASSERT_TRUE(list->bPremiereLigneParcours());
  EXPECT_EQ(list->m_nLigneForcee, 0);
  ASSERT_TRUE(list->bLigneSuivanteParcours());
  EXPECT_EQ(list->m_nLigneForcee, 1);

  // An iteration inside this one starts on the first row and hands row 1 back when it ends.
  ASSERT_TRUE(list->bPremiereLigneParcours());
  EXPECT_EQ(list->m_nLigneForcee, 0);
  // A step before the first row fails and leaves the iterator on row 0, which is why the count
  // below starts at 1.
  EXPECT_FALSE(list->bLignePrecedenteParcours());
  int walked = 1;
  while (list->bLigneSuivanteParcours()) ++walked;
  EXPECT_EQ(walked, 3);
  // The step that failed at the end leaves the last row forced; only FinParcours restores the
  // outer row.
  EXPECT_EQ(list->m_nLigneForcee, 2);
  list->FinParcours();
  EXPECT_EQ(list->m_nLigneForcee, 1);

  // Copying every row walks them in an iteration of its own, and hands row 1 back too.
  CChaine text;
  list->GetTexteToutesLignes(text, 0x10);
  EXPECT_STREQ(text.pszOuVide(), L"Row 0\r\nRow 1\r\nRow 2");
  EXPECT_EQ(list->m_nLigneForcee, 1);

  ASSERT_TRUE(list->bLigneSuivanteParcours());
  // The failed step stays on row 2, so the step back lands on row 1.
  EXPECT_FALSE(list->bLigneSuivanteParcours());
  EXPECT_TRUE(list->bLignePrecedenteParcours());
  EXPECT_EQ(list->m_nLigneForcee, 1);
  list->FinParcours();
  // With the outermost walk ended, -1 means that no row is forced.
  EXPECT_EQ(list->m_nLigneForcee, -1);
  EXPECT_EQ(list->m_pclParcoursPrecedent, nullptr);
  list->FinParcours();  // nothing in progress: nothing happens
  EXPECT_EQ(list->m_nLigneForcee, -1);
}

TEST_F(ListData, AnIterationThatCannotStartLeavesTheOuterOneAsItWas) {
  EXPECT_FALSE(list->bPremiereLigneParcours());
  EXPECT_EQ(list->m_nLigneForcee, -1);

  Fill(4);
  ASSERT_TRUE(list->bPremiereLigneParcours());
  ASSERT_TRUE(list->bLigneSuivanteParcours());
  ASSERT_TRUE(list->bLigneSuivanteParcours());
  // A bound list without a source name cannot be walked; the outer walk goes on at row 2.
  list->m_nModeContenu = kListRowsBound;
  // A failed start saves nothing, so it needs no FinParcours of its own; such a call would end the
  // outer walk instead.
  EXPECT_FALSE(list->bPremiereLigneParcours());
  list->m_nModeContenu = kListRowsInMemory;
  EXPECT_EQ(list->m_nLigneForcee, 2);
  EXPECT_EQ(list->m_pclParcoursPrecedent, nullptr);
  EXPECT_TRUE(list->bLigneSuivanteParcours());
  EXPECT_EQ(list->m_nLigneForcee, 3);
  list->FinParcours();

  // The steps by code: first, next, previous, end.
  EXPECT_EQ(list->nPasIteration(kIterationFirst), 1);
  // The walk goes to row 1 and back to row 0, and each code reports success as 1.
  EXPECT_EQ(list->nPasIteration(kIterationNext), 1);
  EXPECT_EQ(list->nPasIteration(kIterationPrevious), 1);
  EXPECT_EQ(list->m_nLigneForcee, 0);
  EXPECT_EQ(list->nPasIteration(kIterationEnd), 1);
  EXPECT_EQ(list->m_nLigneForcee, -1);
}

TEST_F(ListData, AValueDesignatesTheRowOfItsNumberFromOne) {
  Fill(5);
  struct Case {
    CValeur value;
    int64_t row;
    bool beyond;
  };
  const Case cases[] = {
      {CValeur(3), 2, false},  {CValeur(1), 0, false},   {CValeur(5), 4, false},    {CValeur(6), -1, true},
      {CValeur(0), -1, false}, {CValeur(-1), -1, false}, {CValeur(L""), -1, false},
  };
  for (const Case& c : cases) {
    // Only a number past the last row sets the flag: with five rows, 6 gives row -1 and beyond,
    // while 0 and -1 give row -1 without it.
    bool beyond = false;
    EXPECT_EQ(list->nGetLigneDeValeur(c.value, beyond), c.row) << Text(c.value);
    EXPECT_EQ(beyond, c.beyond) << Text(c.value);
  }
  // Without a current row the value is the list's empty value; a row gives its number from 1.
  CValeur row;
  // Row indexes start at 0 and values at 1, so index 3 gives 4.
  list->GetValeurDeLigne(3, row, 0);
  EXPECT_EQ(nValeurEntier64(row), 4);
}

TEST_F(ListData, TheSourcePropertiesReadBackAsTheyWereSet) {
  // A leading minus means descending order: the item is kept without it, the direction is held in
  // its own flag, and reading the property puts the sign back.
  Set(Property::BrowseItem, CValeur(L"-NAME"));
  EXPECT_EQ(list->m_sRubriqueParcours.pszOuVide(), std::wstring(L"NAME"));
  EXPECT_EQ(list->m_bParcoursCroissant, 0);
  EXPECT_EQ(Text(Get(Property::BrowseItem)), L"-NAME");
  Set(Property::BrowseItem, CValeur(L"CODE"));
  EXPECT_EQ(Text(Get(Property::BrowseItem)), L"CODE");
  EXPECT_EQ(list->m_bParcoursCroissant, 1);
  // The property's item also becomes the initial one; another change keeps the first item as the initial one.
  EXPECT_EQ(list->m_sRubriqueParcoursInitiale.pszOuVide(), std::wstring(L"CODE"));
  list->m_sRubriqueParcoursInitiale.Vide();
  // The initial item was just cleared, so it takes CODE, the item being replaced, and not TOWN.
  // The change to ZIP finds it filled and leaves it alone.
  list->SetParcours(L"TOWN", true, 0, nullptr);
  EXPECT_EQ(list->m_sRubriqueParcoursInitiale.pszOuVide(), std::wstring(L"CODE"));
  list->SetParcours(L"ZIP", true, 0, nullptr);
  EXPECT_EQ(list->m_sRubriqueParcoursInitiale.pszOuVide(), std::wstring(L"CODE"));
  EXPECT_EQ(list->m_sRubriqueParcours.pszOuVide(), std::wstring(L"ZIP"));

  Set(Property::DisplayedItem, CValeur(L"LABEL"));
  Set(Property::StoredItem, CValeur(L"ID"));
  EXPECT_EQ(Text(Get(Property::DisplayedItem)), L"LABEL");
  EXPECT_EQ(Text(Get(Property::StoredItem)), L"ID");

  EXPECT_EQ(Text(Get(Property::BindingValue)), L"");
  Set(Property::BindingValue, CValeur(L"key"));
  EXPECT_EQ(Text(Get(Property::BindingValue)), L"key");

  // A new list fills itself; the property is the negation of the manual-fill flag.
  EXPECT_TRUE(bValeurBooleen(Get(Property::AutomaticFill)));
  // Switching automatic filling off stores 1 in the manual flag.
  Set(Property::AutomaticFill, CValeur(0));
  EXPECT_EQ(list->m_bRemplissageManuel, 1);
  EXPECT_FALSE(bValeurBooleen(Get(Property::AutomaticFill)));
}

TEST_F(ListData, ARowValueIsItsNumberUnlessTheListStoresAnItem) {
  EXPECT_TRUE(list->bValeurEstNumeroLigne());
  list->m_nModeContenu = kListRowsBound;
  EXPECT_TRUE(list->bValeurEstNumeroLigne());
  // Both conditions are needed: a bound list and a stored item. Back in memory mode the item is
  // still set, yet the value is the row number again.
  list->m_sRubriqueMemorisee.Affecte(L"ID");
  EXPECT_FALSE(list->bValeurEstNumeroLigne());
  list->m_nModeContenu = kListRowsInMemory;
  EXPECT_TRUE(list->bValeurEstNumeroLigne());
}

TEST_F(ListData, TheBindingTakesAtMostTheSourceLimitOrAHundredThousandRows) {
  ox::BoundList* target = list->pclGetCibleParcours();
  ASSERT_NE(target, nullptr);
  CProprietaireLiaison& owner = target->Proprietaire();
  EXPECT_EQ(owner.nGetNbLignesMax(), 100000);
  // Zero or less would be no usable limit, so a negative one falls back to 100000, while 250 is
  // taken as given.
  list->m_nMaxLignesSource = -3;
  EXPECT_EQ(owner.nGetNbLignesMax(), 100000);
  list->m_nMaxLignesSource = 250;
  EXPECT_EQ(owner.nGetNbLignesMax(), 250);
  EXPECT_EQ(owner.nGetNbValeurs(), 1);
  // A stored item adds a second value to the single one that the binding otherwise asks for.
  list->m_sRubriqueMemorisee.Affecte(L"ID");
  EXPECT_EQ(owner.nGetNbValeurs(), 2);
  list->m_sSource.Affecte(L":V");
  EXPECT_TRUE(owner.bSourceVariable());
}

TEST_F(ListData, RowsFedBySourceAreMarkedMemoryRowsWithTheirStoredValue) {
  list->m_nModeContenu = kListRowsFromSource;
  list->AjouteLigneSource(L"Bali", -1, -1);
  list->AjouteLigneSource(L"Cork", -1, -1);
  // Position -1 appends and 1 inserts at that index, so the order becomes Bali, Berne, Cork.
  list->AjouteLigneSource(L"Berne", 1, -1);
  ASSERT_EQ(list->nGetNbLignes(), 3);
  EXPECT_EQ(std::wstring(list->pszGetTexteLigne(1)), L"Berne");
  EXPECT_EQ(std::wstring(list->pszGetTexteLigne(2)), L"Cork");
  EXPECT_EQ(list->pclGetLigne(0)->nDrapeaux & kRowMarked, kRowMarked);
  EXPECT_EQ(list->pclGetLigne(0)->nPosition, -1);
  EXPECT_EQ(list->m_bLignesMarquees, 1);

  CValeur stored;
  // A fed row has no stored value until one is set, and the call reports that by returning false.
  EXPECT_FALSE(list->bGetValeurMemoriseeLigne(1, stored));
  list->SetValeurMemoriseeLigne(1, CValeur(L"BE"));
  ASSERT_TRUE(list->bGetValeurMemoriseeLigne(1, stored));
  EXPECT_EQ(Text(stored), L"BE");

  // The list takes over this array, so it must come from new[] and must not be deleted here; the
  // fifth element is the terminator.
  auto* text = new wchar_t[5]{L'B', L'o', L'r', L'n', 0};
  list->RemplaceDonneesLigne(0, text);
  EXPECT_EQ(std::wstring(list->pszGetTexteLigne(0)), L"Born");
  list->RemplaceDonneesLigne(9, new wchar_t[1]{0});  // no such row: the text is freed
}

TEST_F(ListData, ADeletedRowMovesTheCaretUpOrClearsIt) {
  Fill(6);
  struct Case {
    int64_t caret, deleted, after;
  };
  // With the caret on 3, deleting row 1 moves it to 2, deleting row 3 clears it to -1, and
  // deleting row 5 leaves it. A caret already at -1 must stay there and not drop to -2.
  for (const Case& c : {Case{3, 1, 2}, Case{3, 3, -1}, Case{3, 5, 3}, Case{-1, 0, -1}}) {
    list->m_nLigneCurseur = c.caret;
    list->AjusteLigneCurseurSupprimee(c.deleted);
    EXPECT_EQ(list->m_nLigneCurseur, c.after) << c.caret << " " << c.deleted;
  }
}

TEST_F(ListData, TheRefreshKeywordsOfABoundListAreExactAndAnUnknownOneIsAnError) {
  Fill(3);
  // A memory list takes any keyword, known or not, and marks its rows to be filled again.
  for (const wchar_t* mode : {L"P", L"Reset", L"whatever"}) EXPECT_NO_THROW(list->RafraichitSelonMode(mode));
  list->m_nModeContenu = kListRowsBound;
  list->m_sSource.Affecte(L"TOWN");
  // Starting from 0 makes the check below fail as well when nothing is thrown.
  uint32_t error = 0;
  try {
    list->RafraichitSelonMode(L"reset");
  } catch (CXError& e) {
    error = e.nIdentifiant;
  }
  EXPECT_EQ(error, 10049u);
  list->m_nModeContenu = kListRowsInMemory;
}

}  // namespace
}  // namespace ox::test
