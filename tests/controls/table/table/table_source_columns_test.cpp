// The columns that a table builds from a source's description, on descriptions made in the test: which items get a
// column and in which order, the names and bindings, the widths, alignments and masks chosen by the items' types.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/property.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/source_description_fake.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_source_description.h"
#include "core/errors/error.h"

namespace ox::test {
namespace {

// The value type codes of the items used here.
constexpr int32_t kAutoId = 1, kText = 2, kInteger = 8, kTime = 11, kTextMemo = 15, kBoolean = 27, kNumeric = 31;

// Each test gets a fresh table that is on no window and has no data source behind it, so the
// columns it finds come only from its own calls and the fake description.
class TableSourceColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    // This width is the cap that the width test relies on: a text of 50 characters asks for 500
    // and gets 300.
    table->Geometrie().nLargeur = 300;
  }
  // The table pointer carries the one reference taken at creation, since SetUp releases nothing,
  // and it is given back here.
  void TearDown() override { table->nLibereReference(); }

  std::vector<std::wstring> Noms() {
    std::vector<std::wstring> noms;
    for (int32_t c = 0; c < table->nGetNbColonnes(); ++c) noms.emplace_back(table->pclGetColonne(c)->pszGetNom());
    return noms;
  }
  std::vector<std::wstring> Liaisons() {
    std::vector<std::wstring> liaisons;
    for (int32_t c = 0; c < table->nGetNbColonnes(); ++c)
      liaisons.emplace_back(table->pclGetColonne(c)->m_sLiaison.pszOuVide());
    return liaisons;
  }
  // Reads a property from the column's cell control rather than from the column, since the masks
  // are kept there. The answer "?" marks a column without such a control, which an empty text
  // would hide.
  std::wstring Texte(int32_t c, Property propriete) {
    CValeur valeur, porteur;
    CChamp* cellule = table->pclGetColonne(c)->pclGetChampCellule();
    if (!cellule) return L"?";
    cellule->GetProprieteParId(propriete, valeur);
    const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
    // The text is copied into the result while valeur and porteur still exist, so the caller never
    // holds a pointer into either.
    return psz ? psz : L"";
  }

  CChampTable* table = nullptr;
};

// Five items give five columns: ID and the item of type 0 give none, A gives three, Name and Done
// one each. The numbers stay consecutive across the skipped items.
TEST_F(TableSourceColumns, ItemsWithoutAColumnTakeNoNumberAndAnArrayGivesOneColumnPerElement) {
  FakeSourceDescription d;
  d.Ajoute(L"ID", kAutoId);
  d.Ajoute(L"Name", kText);
  d.Ajoute(L"A", kInteger).elements = 3;
  d.Ajoute(L"Nothing", 0);
  d.Ajoute(L"Done", kBoolean);
  table->CreeColonnesDescription(d, 0);
  EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"_COL1", L"_COL2", L"_COL3", L"_COL4", L"_COL5"}));
  EXPECT_EQ(Liaisons(), (std::vector<std::wstring>{L"Name", L"A[1]", L"A[2]", L"A[3]", L"Done"}));
  EXPECT_STREQ(table->pclGetColonne(0)->m_sTitre.pszOuVide(), L"Name");
  // This counts items, not columns: the two skipped items are let go as well, and the array once
  // rather than three times.
  EXPECT_EQ(d.liberes, 5) << "every item is let go";
  // With its option an automatic identifier gets a column too, numbered first.
  table->CreeColonnesDescription(d, kSourceColumnsAutoIds);
  // The five earlier columns are replaced, not added to: ID and those five make 6, where keeping
  // them would make 11.
  ASSERT_EQ(table->nGetNbColonnes(), 6);
  EXPECT_EQ(Liaisons().front(), L"ID");
  EXPECT_EQ(table->pclGetColonne(0)->m_nEtat, kStateNoInput) << "an identifier of a memory table is not typed";
}

TEST_F(TableSourceColumns, WidthsAlignmentsAndMasksFollowTheItemTypes) {
  FakeSourceDescription d;
  d.Ajoute(L"Town", kText).taille = 50;
  d.Ajoute(L"Done", kBoolean);
  d.Ajoute(L"Count", kInteger);
  d.Ajoute(L"Start", kTime).taille = 7;
  d.Ajoute(L"Hour", kTime).taille = 5;
  // Each reference is filled in before the next Ajoute, so nothing depends on it staying valid
  // while the list grows.
  FakeSourceItem& note = d.Ajoute(L"Note", kTextMemo);
  note.libelle = L"Remarks";
  note.drapeau = true;
  FakeSourceItem& amount = d.Ajoute(L"Amount", kNumeric);
  amount.entiers = 7;
  amount.decimales = 2;
  table->CreeColonnesDescription(d, kSourceColumnsCaptionTitles);
  ASSERT_EQ(table->nGetNbColonnes(), 7);
  EXPECT_EQ(table->pclGetColonne(0)->nGetValeurZoom(), 300) << "10 x 50 capped to the table";
  EXPECT_EQ(table->pclGetColonne(1)->nGetTypeCellule(), kColumnKindCheckBox);
  EXPECT_EQ(table->pclGetColonne(1)->nGetValeurZoom(), 20);
  EXPECT_EQ(table->pclGetColonne(1)->m_nGenreTexte, kCentre);
  EXPECT_EQ(table->pclGetColonne(2)->m_nGenreTexte, kDroite) << "a numeric column";
  EXPECT_EQ(Texte(2, Property::InputMask), L"+99999999999999999999");
  EXPECT_EQ(Texte(3, Property::InputMask), L"HH:mm:SS");
  EXPECT_EQ(Texte(3, Property::DisplayFormat), L"HHMMSS") << "as the edit writes it";
  EXPECT_EQ(Texte(4, Property::InputMask), L"HH:MM") << "a time of 5 characters keeps the time edit's own mask";
  CColonne& memo = *table->pclGetColonne(5);
  EXPECT_STREQ(memo.m_sTitre.pszOuVide(), L"Remarks");
  EXPECT_TRUE(memo.m_bMultiligne);
  EXPECT_TRUE(memo.m_bTexteRicheADecider) << "a plain text memo finds out from its first value";
  EXPECT_TRUE(memo.m_bDrapeauRubrique);
  EXPECT_FALSE(table->pclGetColonne(0)->m_bDrapeauRubrique);
  // Seven whole digits split as 1, 3 and 3 from the right, then the two decimals follow the comma.
  EXPECT_EQ(Texte(6, Property::InputMask), L"+9 999 999,99") << "a decimal item's digits grouped by three";
}

TEST_F(TableSourceColumns, RanksOrderTheItemsOnlyWhenEachHasAPlaceOfItsOwn) {
  FakeSourceDescription d;
  d.Ajoute(L"A", kText).rang = 2;
  d.Ajoute(L"B", kText).rang = 0;
  d.Ajoute(L"C", kText).rang = 1;
  table->CreeColonnesDescription(d, kSourceColumnsByRank);
  EXPECT_EQ(Liaisons(), (std::vector<std::wstring>{L"B", L"C", L"A"}));
  // C now shares rank 0 with B. Sorting on the ranks and leaving ties in place would still give B,
  // C, A, so A, B, C shows that the ranks are dropped altogether.
  d.items[2].rang = 0;
  table->CreeColonnesDescription(d, kSourceColumnsByRank);
  EXPECT_EQ(Liaisons(), (std::vector<std::wstring>{L"A", L"B", L"C"})) << "two items of one rank";
}

TEST_F(TableSourceColumns, KeepingOtherColumnsTakesOnlyTheGeneratedOnesAway) {
  ASSERT_NE(table->AjouteNouvelleColonne(L"Nom", kColumnKindEdit), nullptr);
  // This column is added by hand just like Nom, yet it is taken away below: the name, not the way
  // it was added, marks a column as generated.
  ASSERT_NE(table->AjouteNouvelleColonne(L"_COLONNE", kColumnKindEdit), nullptr);
  FakeSourceDescription d;
  d.Ajoute(L"Town", kText);
  table->CreeColonnesDescription(d, kSourceColumnsKeepOthers);
  // The new column is second but is named _COL1: the number does not count the columns that were
  // kept.
  EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"Nom", L"_COL1"}));
  table->CreeColonnesDescription(d, 0);
  EXPECT_EQ(Noms(), (std::vector<std::wstring>{L"_COL1"}));
}

// A table that reaches no data context cannot be filled from a source: error 10039, and its columns stay.
TEST_F(TableSourceColumns, AFillWithoutADataContextIsRefusedAndKeepsTheColumns) {
  table->AjouteNouvelleColonne(L"Nom", kColumnKindEdit);
  // Catching the error by hand lets its identifier be checked; an exception of another type is not
  // caught here and fails the test.
  try {
    table->RemplitDepuisSource(L"PRODUCTS", 0);
    ADD_FAILURE() << "no error";
  } catch (const CXError& erreur) {
    EXPECT_EQ(erreur.nIdentifiant, 10039u);
  }
  EXPECT_EQ(Noms(), std::vector<std::wstring>{L"Nom"});
}

}  // namespace
}  // namespace ox::test
