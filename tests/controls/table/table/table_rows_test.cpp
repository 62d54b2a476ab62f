// A table's rows and cells without a window: rows added from texts, the ten special rows of the totals, the row and
// cell elements that the language reads and writes, and the automatic heights of rows with multi-line cells.
#include <windows.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include <ox220obj/control_reference.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/native_window.h"
#include "controls/base/property.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_details.h"
#include "controls/table/table/table_elements.h"
#include "core/errors/error.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"
#include "draw/text/cell_attributes.h"

namespace ox::test {
namespace {

constexpr uint32_t kErrorNotAvailable = 10016;
constexpr uint32_t kErrorOutOfRange = 10038;

class TableRows : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    for (const wchar_t* name : {L"Code", L"Town", L"Price"}) table->AjouteNouvelleColonne(name, kColumnKindEdit);
  }
  void TearDown() override { table->nLibereReference(); }

  static std::wstring Text(CObjet& objet, Property p) {
    CValeur resultat;
    objet.GetProprieteParId(p, resultat);
    CValeur porteur;
    return pszValeurEnChaine(resultat, porteur);
  }
  static int32_t Integer(CObjet& objet, Property p) {
    CValeur resultat;
    objet.GetProprieteParId(p, resultat);
    return nValeurEntier(resultat);
  }
  static void Write(CObjet& objet, Property p, int32_t n) {
    CValeur valeur(n);
    objet.SetProprieteParId(p, valeur);
  }
  static void Write(CObjet& objet, Property p, const wchar_t* text) {
    CValeur valeur(text);
    objet.SetProprieteParId(p, valeur);
  }
  std::wstring CellText(int64_t row, int32_t column) {
    const CValeur* pclValeur = table->pclGetValeurCellule(column, row, 1);
    if (!pclValeur) return L"<none>";
    CValeur porteur;
    return pszValeurEnChaine(*pclValeur, porteur);
  }
  // Runs a cell element's property access on a new element, which the test releases.
  template <class Use>
  void WithCell(int64_t row, int32_t column, Use use) {
    auto* cell = new CElementCellule(table, row, column);
    use(*cell);
    cell->nLibereReference();
  }

  CChampTable* table = nullptr;
};

// ---- Rows from texts

TEST_F(TableRows, ARowFromATextTakesOneValuePerColumnCutAtItsTabs) {
  EXPECT_EQ(table->nAjouteLigneTexte(L"A1\tParis\t12\textra", 0), 0);
  EXPECT_EQ(table->nAjouteLigneTexte(L"B2", 0), 1);
  EXPECT_EQ(table->nGetNbLignes(), 2);
  EXPECT_EQ(CellText(0, 0), L"A1");
  EXPECT_EQ(CellText(0, 2), L"12");
  EXPECT_EQ(CellText(1, 0), L"B2");
  EXPECT_EQ(CellText(1, 1), L"");
  // The row's value is its texts joined by tabs.
  CElementColonne row(table, 0);
  EXPECT_EQ(Text(row, Property::Value), L"A1\tParis\t12");
  Write(row, Property::Value, L"C3\tLyon");
  EXPECT_EQ(CellText(0, 0), L"C3");
  EXPECT_EQ(CellText(0, 2), L"");
}

// The list's own text add and its fill from a text leave a table alone, unless they are told that it takes them:
// then each text is a row cut at its tabs.
TEST_F(TableRows, TheListsTextAddGoesToTheTableOnlyWhenItIsAskedTo) {
  EXPECT_EQ(table->nAjouteTexte(L"A1\tParis", 0), -1);
  EXPECT_EQ(table->nGetNbLignes(), 0);
  EXPECT_EQ(table->nAjouteTexte(L"A1\tParis\t12", kFillTableToo), 0);
  CChaine texte;
  texte.Affecte(L"B2\tRome\r\nC3\tLyon\t7");
  table->RemplitDepuisTexte(texte, kFillTableToo);
  ASSERT_EQ(table->nGetNbLignes(), 2);
  EXPECT_EQ(CellText(0, 1), L"Rome");
  EXPECT_EQ(CellText(1, 0), L"C3");
  EXPECT_EQ(CellText(1, 2), L"7");
}

// A row's cells resized keep their first values and attribute objects and take empty texts; a copy takes the
// values only.
TEST_F(TableRows, CellArraysResizedKeepTheirFirstCellsAndCopiesTakeTheValuesOnly) {
  ASSERT_EQ(table->nAjouteLigneTexte(L"A1\tParis\t12", 0), 0);
  CInfoCellule* pclInfo = table->pclCreeInfoCellule(0, 1);
  ASSERT_NE(pclInfo, nullptr);
  auto* pclCellules = static_cast<CCelluleTable*>(table->pclGetLigne(0)->pDonnees);
  CCelluleTable* pclCopie = table->pclDupliqueCellules(pclCellules);
  ASSERT_NE(pclCopie, nullptr);
  CValeur porteur;
  EXPECT_STREQ(pszValeurEnChaine(pclCopie[1].valeur, porteur), L"Paris");
  EXPECT_EQ(pclCopie[1].pclInfo, nullptr);
  EXPECT_EQ(table->pclDupliqueCellules(nullptr), nullptr);

  table->RedimensionneCellules(pclCopie, 3, 5);
  EXPECT_STREQ(pszValeurEnChaine(pclCopie[2].valeur, porteur), L"12");
  EXPECT_STREQ(pszValeurEnChaine(pclCopie[4].valeur, porteur), L"");
  // The attribute object moves with its cell.
  CCelluleTable* pclLigne = pclCellules;
  table->RedimensionneCellules(pclLigne, 3, 2);
  table->pclGetLigne(0)->pDonnees = pclLigne;
  EXPECT_EQ(pclLigne[1].pclInfo, pclInfo);
  EXPECT_STREQ(pszValeurEnChaine(pclLigne[0].valeur, porteur), L"A1");
  CChampTable::LibereTableauCellules(pclCopie);
  CCelluleTable* pclNul = nullptr;
  table->RedimensionneCellules(pclNul, 3, 4);
  EXPECT_EQ(pclNul, nullptr);
  // Back to three cells before the columns read them.
  table->RedimensionneCellules(pclLigne, 2, 3);
  table->pclGetLigne(0)->pDonnees = pclLigne;
}

// A value searched down a column: the first equal row, or in a sorted column the first row past it.
TEST_F(TableRows, AValueIsSearchedDownAColumnAndStopsPastItInASortedColumn) {
  for (const wchar_t* row : {L"a\tb\t10", L"c\td\t20", L"e\tf\t30", L"g\th\t20"}) table->nAjouteLigneTexte(row, 0);
  struct Case {
    const wchar_t* value;
    int32_t column;
    int32_t mode;
    int64_t start;
    int64_t row;
  };
  const Case cases[] = {
      {L"20", 2, 1, 0, 1},
      {L"20", 2, 1, 2, 3},
      {L"25", 2, 1, 0, -1},
      {L"25", 2, 0, 0, -1},
      // Column 0 is in ascending order: mode 0 stops at the first value that is not smaller.
      {L"d", 0, 0, 0, 2},
      {L"d", 0, 1, 0, -1},
      {L"z", 0, 2, 0, -1},
      {L"a", 0, 7, 2, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table->nChercheValeur(CValeur(c.value), c.column, c.mode, c.start), c.row)
        << c.value << " " << c.column << " " << c.mode;
}

// A column is found by the data item that it is bound to: the first one so bound; none for an empty or unknown name.
TEST_F(TableRows, AColumnIsFoundByTheItemItIsBoundTo) {
  table->pclGetColonne(1)->SetLiaison(L"TOWN");
  table->pclGetColonne(2)->SetLiaison(L"TOWN");
  EXPECT_EQ(table->nChercheColonneLiee(L"TOWN"), 1);
  EXPECT_EQ(table->nChercheColonneLiee(L"PRICE"), -1);
  EXPECT_EQ(table->nChercheColonneLiee(L""), -1);
}

// Navigation with the flag 0x2 skips the rows whose cell in the edited column is masked (row flag 0x80 or the
// cell's bit 0), not the rows that are only inactive, and answers -1 past the ends.
TEST_F(TableRows, NavigationSkipsTheMaskedCellsOfTheEditedColumn) {
  for (const wchar_t* row : {L"a", L"b", L"c", L"d", L"e"}) table->nAjouteLigneTexte(row, 0);
  table->pclGetLigne(1)->nDrapeaux |= 0x80;
  table->pclCreeInfoCellule(2, 0)->nEtatCellule = 0x100 | 0x1;
  table->pclCreeInfoCellule(3, 0)->nEtatCellule = 0x100 | 0x2;
  table->m_nColonneSaisie = 0;
  EXPECT_TRUE(table->bCelluleMasquee(1, -1));
  EXPECT_TRUE(table->bCelluleMasquee(2, 0));
  EXPECT_FALSE(table->bCelluleMasquee(2, 1));
  EXPECT_FALSE(table->bCelluleMasquee(3, 0));
  EXPECT_TRUE(table->bCelluleInactive(3, 0));
  EXPECT_TRUE(table->bCelluleInaccessible(3, 0));
  EXPECT_FALSE(table->bCelluleMasquee(-1, 0));
  EXPECT_FALSE(table->bCelluleBloquee(9, 0));
  struct Case {
    int64_t from;
    uint32_t flags;
    bool down;
    int64_t row;
  };
  const Case cases[] = {
      {0, 0x2, true, 3},  {0, 0x0, true, 1},  {0, 0x6, true, 4},  {3, 0x4, true, 4},  {4, 0x2, true, -1},
      {4, 0x2, false, 3}, {3, 0x2, false, 0}, {3, 0x6, false, 0}, {1, 0x2, false, 0}, {0, 0x2, false, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.down ? table->nLigneSuivante(c.from, c.flags) : table->nLignePrecedente(c.from, c.flags), c.row)
        << c.from << " " << c.flags << " " << c.down;
  // The last row masked: no next row.
  table->pclGetLigne(4)->nDrapeaux |= 0x80;
  EXPECT_EQ(table->nLigneSuivante(3, 0x2), -1);
}

// Two columns swapped in the column array take their cells along in every row; the sort stays on its column and
// an index out of range swaps nothing.
TEST_F(TableRows, SwappedColumnsTakeTheirCellsAlongAndTheSortFollowsItsColumn) {
  table->nAjouteLigneTexte(L"A1\tParis\t12", 0);
  table->nAjouteLigneTexte(L"B2\tRome\t7", 0);
  table->m_nColonneTri = 0;
  table->EchangeColonnes(0, 2);
  EXPECT_STREQ(table->pclGetColonne(0)->pszGetNom(), L"Price");
  EXPECT_STREQ(table->pclGetColonne(2)->pszGetNom(), L"Code");
  EXPECT_EQ(CellText(0, 0), L"12");
  EXPECT_EQ(CellText(0, 2), L"A1");
  EXPECT_EQ(CellText(1, 0), L"7");
  EXPECT_EQ(CellText(1, 1), L"Rome");
  EXPECT_EQ(CellText(1, 2), L"B2");
  EXPECT_EQ(table->m_nColonneTri, 2);
  for (auto [a, b] : {std::pair{0, 3}, {-1, 1}, {1, 1}}) {
    table->EchangeColonnes(a, b);
    EXPECT_STREQ(table->pclGetColonne(0)->pszGetNom(), L"Price") << a << " " << b;
    EXPECT_EQ(CellText(0, 1), L"Paris") << a << " " << b;
  }
}

TEST_F(TableRows, ARowFromValuesTakesOneValuePerColumnAndOneValueFillsTheFirstCell) {
  CValeur values[3];
  values[0].SetChaine(L"A1");
  values[1].SetChaine(L"Rome");
  values[2].SetChaine(L"12");
  EXPECT_EQ(table->nAjouteLigneValeurs(values, 0), 0);
  EXPECT_EQ(table->nAjouteLigneValeur(CValeur(L"B2")), 1);
  EXPECT_EQ(CellText(0, 1), L"Rome");
  EXPECT_EQ(CellText(1, 0), L"B2");
  EXPECT_EQ(CellText(1, 2), L"");
  table->SupprimeLigne32(0);
  EXPECT_EQ(CellText(0, 0), L"B2");
}

TEST_F(TableRows, DeletedRowsAndAChangeOfColumnsFreeTheCellsAndTheirAttributes) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  table->nAjouteLigneTexte(L"d\te\tf", 0);
  ASSERT_NE(table->pclCreeInfoCellule(1, 2), nullptr);
  table->SupprimeLigne(1, 0);
  EXPECT_EQ(table->nGetNbLignes(), 1);
  EXPECT_EQ(table->pclGetInfoCellule(0, 2), nullptr);
  // A change of columns keeps the row, its values and its cells' attributes.
  ASSERT_NE(table->pclCreeInfoCellule(0, 1), nullptr);
  table->AjouteNouvelleColonne(L"More", kColumnKindEdit);
  EXPECT_EQ(table->nGetNbLignes(), 1);
  EXPECT_NE(table->pclGetInfoCellule(0, 1), nullptr);
  ASSERT_TRUE(table->bSupprimeColonne(1));
  EXPECT_EQ(table->pclGetInfoCellule(0, 1), nullptr) << "the third column's cell moved in, without attributes";
  CValeur holder;
  EXPECT_STREQ(pszValeurTexte(table->pclGetCellulesMemoire(0)[1].valeur, holder, nullptr), L"c");
}

// ---- Special rows

TEST_F(TableRows, OnlyTheTenReservedNumbersAreSpecialRows) {
  struct Case {
    int64_t row;
    int32_t kind;
  };
  for (const Case& c : {Case{0x7FFF0001, 0}, Case{0x7FFF000A, 9}, Case{0x7FFF0000, -1}, Case{0x7FFF000B, -1},
                        Case{0x7FFF0001 + (int64_t{1} << 32), -1}, Case{0, -1}, Case{-1, -1}}) {
    EXPECT_EQ(CChampTable::nGetLigneSpeciale(c.row), c.kind) << std::hex << c.row;
    EXPECT_EQ(CChampTable::bEstLigneSpeciale(c.row), c.kind >= 0);
  }
  EXPECT_EQ(nGetIdLigneSpeciale(3), 0x7FFF0004);
  EXPECT_EQ(nGetIdLigneSpeciale(10), 0);
  EXPECT_EQ(nGetIdLigneSpeciale(-1), 0);
  struct Command {
    int32_t command;
    int32_t kind;
  };
  for (const Command& c : {Command{0x7CBC, 0}, Command{0x7CBE, 1}, Command{0x7CBD, 2}, Command{0x7D97, 3},
                           Command{0x7D98, 4}, Command{0x7CBF, -1}})
    EXPECT_EQ(nGetGenreTotalCommande(c.command), c.kind) << c.command;
}

TEST_F(TableRows, TotalsSwitchedOnGiveEverySpecialRowOneEmptyCellPerColumn) {
  table->SetTotauxActifs(true);
  LigneSpecialeTable* sum = table->pclGetLigneSpeciale(0x7FFF0001);
  ASSERT_NE(sum, nullptr);
  ASSERT_NE(sum->pclCellules, nullptr);
  EXPECT_EQ(sum->nNbCellules, 3);
  sum->pclCellules[1].valeur.SetChaine(L"42");
  EXPECT_EQ(table->pclCreeInfoCellule(0, 0), nullptr) << "no memory row: no attributes";
  // A column added while the totals are on: the records are attached again, empty, with a cell for it.
  table->AjouteNouvelleColonne(L"More", kColumnKindEdit);
  EXPECT_EQ(sum->nNbCellules, 4);
  EXPECT_EQ(CellText(0x7FFF0001, 1), L"");
  table->SetTotauxActifs(false);
  EXPECT_EQ(sum->pclCellules, nullptr);
  EXPECT_EQ(sum->nNbCellules, 0);
  EXPECT_EQ(table->pclGetValeurCellule(1, 0x7FFF0001, 1), nullptr);
}

TEST_F(TableRows, TheWalkOverTheSpecialRowsStopsOnlyAtTheKindsInUse) {
  table->SetTotauxActifs(true);
  // The column holds texts: its count and a kind that the application calculates.
  table->pclGetColonne(2)->SetOptionLigneSpeciale(1, true, false);
  table->pclGetColonne(2)->SetOptionLigneSpeciale(6, true, false);
  table->m_nLigneForcee = 5;
  EXPECT_TRUE(table->bLigneSpecialeSuivante());
  EXPECT_EQ(table->m_nLigneForcee, 0x7FFF0002);
  EXPECT_TRUE(table->bLigneSpecialeSuivante());
  EXPECT_EQ(table->m_nLigneForcee, 0x7FFF0007);
  EXPECT_FALSE(table->bLigneSpecialeSuivante());
  EXPECT_EQ(table->m_nLigneForcee, 0x7FFF000B);
  // Without a total that the table computes, there is nothing to walk.
  table->pclGetColonne(2)->SetOptionLigneSpeciale(1, false, false);
  table->pclGetColonne(2)->SetOptionLigneSpeciale(6, false, false);
  table->pclGetColonne(2)->SetOptionLigneSpeciale(3, true, true);
  table->m_nLigneForcee = 5;
  EXPECT_FALSE(table->bLigneSpecialeSuivante());
  EXPECT_EQ(table->m_nLigneForcee, 5);
}

TEST_F(TableRows, AColumnOfTextsUsesOnlyTheCountAndTheApplicationsKinds) {
  table->SetTotauxActifs(true);
  CColonne* labels = table->AjouteNouvelleColonne(L"Notes", 3);
  ASSERT_NE(labels, nullptr);
  for (int32_t kind : {0, 1, 2, 6}) labels->SetOptionLigneSpeciale(kind, true, false);
  EXPECT_FALSE(table->bLigneSpecialeUtilisee(0)) << "no sum of texts";
  EXPECT_TRUE(table->bLigneSpecialeUtilisee(1));
  EXPECT_FALSE(table->bLigneSpecialeUtilisee(2)) << "no average of texts";
  EXPECT_TRUE(table->bLigneSpecialeUtilisee(6));
  EXPECT_FALSE(table->bLigneSpecialeUtilisee(3)) << "no column shows it";
}

TEST_F(TableRows, ATableThatReadsItsRowsFromItsSourceHasNoTotalsArea) {
  table->pclGetColonne(2)->SetOptionLigneSpeciale(0, true, false);
  EXPECT_TRUE(table->bZoneTotauxAffichee());
  table->SetTotauxAffiches(false);
  EXPECT_TRUE(table->bZoneTotauxMasquee());
  table->m_nModeContenu = kListRowsBound;
  EXPECT_FALSE(table->bZoneTotauxAffichee());
  EXPECT_FALSE(table->bZoneTotauxMasquee());
  table->m_nModeContenu = kListRowsInMemory;
}

TEST_F(TableRows, ASpecialRowTakesTheOrdinaryHeightOrItsOwnAtTheTablesDpi) {
  // Its own height, and the pixel of the grid line below it but for the plain height.
  EXPECT_EQ(table->nGetHauteurLigne(0x7FFF0003, 1), table->nHauteurLigneDefaut());
  EXPECT_EQ(table->nGetHauteurLigne(0x7FFF0003, 0), table->nHauteurLigneDefaut() + 1);
  CElementColonne count(table, 0x7FFF0002);
  count.SetHauteurLigne(table->nDpiDepuis96(20), false, false);
  EXPECT_EQ(table->m_totaux.nGetHauteur96(1), 20);
  EXPECT_EQ(table->nGetHauteurLigne(0x7FFF0002, 1), MulDiv(20, table->nGetDpi(0), 96));
  EXPECT_EQ(table->nGetHauteurLigne(0x7FFF0002, 0), MulDiv(20, table->nGetDpi(0), 96) + 1);
}

// The style element tells its table of a new row height even before the table has a window: a row with a height of
// its own keeps its difference to the others, and the others get none.
TEST_F(TableRows, ANewStyleRowHeightGrowsTheRowsOfTheirOwnHeightByAsMuch) {
  for (const wchar_t* row : {L"a\tb\tc", L"d\te\tf"}) table->nAjouteLigneTexte(row, 0);
  CElementStyleTable* style = table->pclGetStyleTable();
  const int32_t plain = style->ligne.nHauteur;
  table->pclGetAttributsLigne(0)->nHauteur = plain + 30;
  style->SetHauteurLigne(style->nDpiDepuis96(plain + 10));
  EXPECT_EQ(table->pclGetAttributsLigne(0)->nHauteur, plain + 40);
  EXPECT_EQ(table->pclGetLigne(1)->pObjet, nullptr);
  // The grid words change no height.
  int32_t words[6] = {};
  style->GetMotsDisposition(words);
  words[0] = !words[0];
  style->SetMotsDisposition(words);
  EXPECT_EQ(table->pclGetAttributsLigne(0)->nHauteur, plain + 40);
}

TEST_F(TableRows, ASpecialRowsCaptionIsReadAndWrittenThroughItsRowAndItsCells) {
  CElementColonne sum(table, 0x7FFF0001);
  Write(sum, Property::Caption, L"Total");
  EXPECT_EQ(Text(sum, Property::Caption), L"Total");
  EXPECT_EQ(table->pszGetLibelleLigneSpeciale(0), std::wstring(L"Total"));
  WithCell(0x7FFF0001, 2, [&](CElementCellule& cell) {
    EXPECT_EQ(Text(cell, Property::Caption), L"Total");
    Write(cell, Property::Captions, L"Sum");
  });
  EXPECT_EQ(table->pszGetLibelleLigneSpeciale(0), std::wstring(L"Sum"));
  CElementColonne ordinary(table, 0);
  EXPECT_EQ(Text(ordinary, Property::Caption), L"");
  // The table hands out a special row's element under the row's own number.
  auto* face = static_cast<IReferenceChamp*>(table->pclGetElementLigne(0x7FFF0001, nullptr));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(static_cast<CElementColonne*>(face->pclGetElement())->nGetLigne(), 0x7FFF0001);
  EXPECT_EQ(Text(*face->pclGetElement(), Property::Caption), L"Sum");
  face->nLibere();
  EXPECT_EQ(table->pclGetElementLigne(1, nullptr), nullptr) << "no memory row";
}

TEST_F(TableRows, AnOrdinaryCellsCaptionIsItsColumnsUnderEachCaptionNumber) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  WithCell(0, 1, [&](CElementCellule& cell) {
    Write(cell, Property::Title, L"City");
    EXPECT_EQ(Text(*table->pclGetColonne(1), Property::Caption), L"City");
    for (Property p : {Property::Caption, Property::Captions, Property::Title}) EXPECT_EQ(Text(cell, p), L"City");
  });
}

// ---- Row elements

TEST_F(TableRows, ARowIsIndexedByColumnsFromOneToTheCount) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  CElementColonne row(table, 0);
  for (int32_t index : {0, 4}) {
    try {
      row.pclGetElementIndice(index);
      ADD_FAILURE() << index;
    } catch (CXError& e) {
      EXPECT_EQ(uint32_t(e.nIdentifiant), kErrorOutOfRange) << index;
    }
  }
  CObjet* first = row.pclGetElementIndice(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Text(*first, Property::Name), L"Code[1]");
  EXPECT_EQ(Text(*first, Property::Value), L"a");
  first->nLibereReference();
  EXPECT_EQ(Text(row, Property::Name), table->pszGetNom() + std::wstring(L"[1]"));
  // A row that the factory made has no table, so no column to index.
  CElementColonne orphan(nullptr, 0);
  try {
    orphan.pclGetElementIndice(1);
    ADD_FAILURE() << "a row without table";
  } catch (CXError& e) {
    EXPECT_EQ(uint32_t(e.nIdentifiant), kErrorOutOfRange);
  }
}

TEST_F(TableRows, ARowsStateImageAndColoursReadBackAsWritten) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  CElementColonne row(table, 0);
  Write(row, Property::State, 1);
  EXPECT_EQ(Integer(row, Property::State), 1);
  Write(row, Property::State, 4 | 0x4000);
  EXPECT_EQ(Integer(row, Property::State), 4);
  Write(row, Property::State, 0);
  EXPECT_EQ(Integer(row, Property::State), 0);
  // The row image: "-1" is the default, the empty text no image at all.
  struct Image {
    const wchar_t* written;
    const wchar_t* read;
  };
  for (const Image& i : {Image{L"-1", L"-1"}, Image{L"", L""}, Image{L"Star", L"Star"}}) {
    Write(row, Property::RowDetailWindow, i.written);
    EXPECT_EQ(Text(row, Property::RowDetailWindow), i.read);
  }
  Write(row, Property::TextColour, 0x0000FF);
  EXPECT_EQ(Integer(row, Property::TextColour), 0x0000FF);
  Write(row, Property::TextColour, -3);
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(table->pclGetInfoCellule(0, c)->nGetCouleur(), uint32_t(0xFF000000));
  // The row then shows its row style's colour, -1 when that is the default one.
  const uint32_t style = table->pclGetStyleListe()->ligne.styleNormal.nGetCouleur();
  EXPECT_EQ(Integer(row, Property::TextColour), style == 0xFF000000 ? -1 : int32_t(style));
}

// A row's selection, grey, cell background and collapsed state, each through the row element; a row element with no
// row answers the defaults and changes nothing.
TEST_F(TableRows, ARowsSelectionGreyBackgroundAndCollapsedStateGoThroughItsElement) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  table->nAjouteLigneTexte(L"d\te\tf", 0);
  CElementColonne first(table, 0);
  CElementColonne second(table, 1);
  CElementColonne none(table, -1);

  Write(second, Property::Selected, 1);
  EXPECT_TRUE(table->bEstLigneSelectionnee(1));
  EXPECT_EQ(Integer(second, Property::Selected), 1);
  EXPECT_EQ(Integer(first, Property::Selected), 0);
  Write(second, Property::Selected, 0);
  EXPECT_FALSE(table->bEstLigneSelectionnee(1));
  // The append marker selects a new last row.
  CElementColonne appended(table, 0x7FFFFFFFFFFFFFFF);
  Write(appended, Property::Selected, 1);
  ASSERT_EQ(table->nGetNbLignes(), 3);
  EXPECT_TRUE(table->bEstLigneSelectionnee(2));

  // Grey is the state 4, from any state: a row without input has no greyed state of its own. Taking it away leaves
  // the row active, and a row without input as it is.
  struct Grey {
    int32_t before;
    int32_t greyed;
    int32_t after;
  };
  for (const Grey& g : {Grey{0, 1, 4}, Grey{1, 1, 4}, Grey{5, 1, 4}, Grey{4, 0, 0}, Grey{1, 0, 1}, Grey{5, 0, 0}}) {
    Write(first, Property::State, g.before);
    Write(first, Property::Greyed, g.greyed);
    EXPECT_EQ(Integer(first, Property::State), g.after) << g.before << " " << g.greyed;
    EXPECT_EQ(Integer(first, Property::Greyed), g.after == 4 ? 1 : 0) << g.before << " " << g.greyed;
  }

  // A cell kind goes to every cell of the row; the button kinds give a cell without text colour the shade colour.
  EXPECT_EQ(Integer(first, Property::TextMargin), 0);
  Write(first, Property::TextColour, 0x0000FF);
  table->pclCreeInfoCellule(0, 1)->SetCouleur(0xFF000000);
  Write(first, Property::TextMargin, 101);
  EXPECT_EQ(Integer(first, Property::TextMargin), 101);
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(table->pclGetInfoCellule(0, c)->nGetGenre(), 101) << c;
  EXPECT_EQ(table->pclGetInfoCellule(0, 0)->nGetCouleur(), 0x0000FFu);
  EXPECT_EQ(table->pclGetInfoCellule(0, 1)->nGetCouleur(), 0xF4000000u);
  // A fill named by its description is the fill kind.
  Write(second, Property::TextMargin,
        L"\x1b"
        L"A(Gradient)");
  EXPECT_EQ(Integer(second, Property::TextMargin), 3);
  for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(table->pclGetInfoCellule(1, c)->nGetGenre(), 3) << c;

  // Without a detail window, only a group header collapses; with one, a row collapses while its detail is closed,
  // and a row that shows no detail is back to the group rule.
  EXPECT_EQ(Integer(first, Property::BreakState), 0);
  Write(*table, Property::RowDetailWindow, L"OrderDetail");
  EXPECT_EQ(Integer(first, Property::BreakState), 1);
  table->pclGetLigne(0)->nDrapeaux |= kRowDetailExpanded;
  EXPECT_EQ(Integer(first, Property::BreakState), 0);
  Write(second, Property::RowDetailWindow, L"");
  EXPECT_EQ(Integer(second, Property::BreakState), 0);

  for (Property p : {Property::Selected, Property::Greyed, Property::TextMargin, Property::BreakState})
    EXPECT_EQ(Integer(none, p), 0) << static_cast<int32_t>(p);
  Write(none, Property::Selected, 1);
  Write(none, Property::TextMargin, 101);
  Write(none, Property::RowDetailWindow, L"Star");
  EXPECT_FALSE(table->bEstLigneSelectionnee(0));
  EXPECT_EQ(table->nGetNbLignes(), 3);
  EXPECT_EQ(Text(none, Property::RowDetailWindow), L"");
}

// A row's font goes to each of its cells and reads back from its first one; a cell's font is the cell's alone, and
// a cell or row that was given none reads the row style's font.
TEST_F(TableRows, ARowsFontGoesToEachOfItsCellsAndACellsToThatCellAlone) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  table->nAjouteLigneTexte(L"d\te\tf", 0);
  const auto font = [&](int64_t r, int32_t c) {
    LOGFONTW police{};
    if (CInfoCellule* pclInfo = table->pclGetInfoCellule(r, c)) pclInfo->police().GetLogFont(police);
    return police;
  };
  CElementColonne row(table, 0);
  Write(row, Property::Bold, 1);
  Write(row, Property::Underline, 1);
  for (int32_t c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_GE(font(0, c).lfWeight, FW_BOLD);
    EXPECT_TRUE(font(0, c).lfUnderline);
    EXPECT_EQ(table->pclGetInfoCellule(1, c), nullptr) << "the other row keeps its cells as they were";
  }
  EXPECT_EQ(Integer(row, Property::Bold), 1);
  EXPECT_EQ(Integer(row, Property::Underline), 1);
  WithCell(1, 2, [&](CElementCellule& cell) {
    Write(cell, Property::Italic, 1);
    EXPECT_EQ(Integer(cell, Property::Italic), 1);
  });
  EXPECT_TRUE(font(1, 2).lfItalic);
  EXPECT_EQ(table->pclGetInfoCellule(1, 1), nullptr);
  WithCell(1, 1, [&](CElementCellule& cell) { EXPECT_EQ(Integer(cell, Property::Italic), 0); });
  CElementColonne other(table, 1);
  EXPECT_EQ(Integer(other, Property::Italic), 0) << "its first cell has no font of its own";
  EXPECT_EQ(Integer(other, Property::Bold), 0);
}

// A row's "selected" answers the row's selection. Set, it makes the row the only one selected on a table that selects
// one row, and adds it on a table that selects several; cleared, it deselects that row alone.
TEST_F(TableRows, ARowSelectedThroughItsElementIsTheOnlyOneOrJoinsTheOthers) {
  for (const wchar_t* text : {L"a", L"b", L"c"}) table->nAjouteLigneTexte(text, 0);
  CElementColonne first(table, 0), second(table, 1), third(table, 2);
  const auto selected = [&] {
    std::vector<int64_t> rows;
    for (int64_t i = 0, r; (r = table->nGetLigneSelectionnee(i)) != -1; ++i) rows.push_back(r);
    return rows;
  };
  table->SelectionneLigne(0);
  EXPECT_EQ(Integer(first, Property::Selected), 1);
  EXPECT_EQ(Integer(third, Property::Selected), 0);
  Write(third, Property::Selected, 1);
  EXPECT_EQ(selected(), (std::vector<int64_t>{2}));
  EXPECT_EQ(Integer(first, Property::Selected), 0);
  Write(third, Property::Selected, 0);
  EXPECT_TRUE(selected().empty());

  table->SetModeSelection(kTableSelectionMultiple);
  table->SelectionneLigne(0);
  Write(third, Property::Selected, 1);
  Write(second, Property::Selected, 1);
  EXPECT_EQ(selected().size(), 3u);
  Write(first, Property::Selected, 0);
  EXPECT_EQ(Integer(first, Property::Selected), 0);
  EXPECT_EQ(Integer(second, Property::Selected), 1);
  EXPECT_EQ(Integer(third, Property::Selected), 1);
}

TEST_F(TableRows, AHiddenRowIsNotVisibleAndTakesNoRoom) {
  table->nAjouteLigneTexte(L"a", 0);
  CElementColonne row(table, 0);
  EXPECT_TRUE(row.bEstVisible());
  Write(row, Property::Visible, 0);
  EXPECT_FALSE(row.bEstVisible());
  EXPECT_EQ(table->nGetHauteurLigneTotale(0, 0), 0);
  Write(row, Property::Visible, 1);
  EXPECT_EQ(table->nGetHauteurLigneTotale(0, 0), table->nHauteurLigneDefaut() + 1) << "and its grid line";
}

// A row moved from 2 to 5 takes its cells along; the rows the table keeps follow it, those between move one step
// up; a swap exchanges them. The selected cells stay sorted.
TEST_F(TableRows, TheRowsTheTableKeepsFollowAMovedOrSwappedRow) {
  for (const wchar_t* text : {L"r0", L"r1", L"r2", L"r3", L"r4", L"r5", L"r6"}) table->nAjouteLigneTexte(text, 0);
  table->m_nLigneSaisie = 3;
  table->SelectionneCellule(2, 0);
  table->SelectionneCellule(3, 1);
  table->SelectionneCellule(6, 2);
  table->DeplaceLigne(2, 5, false);
  EXPECT_EQ(CellText(5, 0), L"r2");
  EXPECT_EQ(CellText(2, 0), L"r3");
  EXPECT_EQ(table->m_nLigneSaisie, 2) << "a row between the two moves one step toward the first";
  ASSERT_EQ(table->m_tabCellulesSelectionnees.nNombre(), 3);
  const std::pair<int64_t, int32_t> moved[] = {{2, 1}, {5, 0}, {6, 2}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(table->m_tabCellulesSelectionnees[i].nLigne, moved[i].first) << i;
    EXPECT_EQ(table->m_tabCellulesSelectionnees[i].nColonne, moved[i].second) << i;
  }
  EXPECT_TRUE(table->pclGetCellule(0, 5, 0)->bSelectionnee) << "the cell's own flag went with its row";
  table->EchangeLignes(2, 6, false);
  EXPECT_EQ(table->m_nLigneSaisie, 6);
  EXPECT_EQ(CellText(6, 0), L"r3");
  EXPECT_TRUE(table->bCelluleSelectionnee(6, 1, 0));
  EXPECT_TRUE(table->bCelluleSelectionnee(2, 2, 0));
  EXPECT_EQ(table->m_tabCellulesSelectionnees[0].nLigne, 2);
  table->m_nLigneSaisie = -1;
}

// Past the rows whose heights are summed one by one, the total height is estimated: hidden rows count for nothing
// there too, and a hidden row 0 does not make every row 0 high.
TEST_F(TableRows, TheEstimatedHeightOfManyRowsLeavesTheHiddenRowsOut) {
  const int64_t n = table->nLignesCalculExact() + 100;
  for (int64_t i = 0; i < n; ++i) table->nAjouteLigneTexte(L"a", kAddCountOnly);
  // A shown row's height with its grid line.
  const int64_t h = table->nHauteurLigneOrdinaire();
  for (const int64_t hidden : {int64_t{0}, n / 2}) {
    CElementColonne row(table, hidden);
    Write(row, Property::Visible, 0);
    table->InvalideHauteurTotale();
    EXPECT_EQ(table->nHauteurAvant(-1), (n - 1) * h) << "row " << hidden << " hidden";
    EXPECT_EQ(table->nHauteurAvant(n / 2 + 1), (n / 2) * h) << "row " << hidden << " hidden";
    Write(row, Property::Visible, 1);
  }
  table->InvalideHauteurTotale();
  EXPECT_EQ(table->nHauteurAvant(-1), n * h);
}

TEST_F(TableRows, ARowMadeByTheFactoryOrWithoutARowAnswersDefaults) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableRowElementType, &objet), S_OK);
  EXPECT_EQ(objet->nGetType(), 53);
  EXPECT_EQ(objet->nGetIdTexteType(), 743);
  EXPECT_EQ(Text(*objet, Property::Name), L"");
  EXPECT_EQ(Integer(*objet, Property::TextColour), 0);
  Write(*objet, Property::Value, L"ignored");
  objet->nLibereReference();
  CElementColonne none(table, -1);
  Write(none, Property::State, 4);
  EXPECT_EQ(table->nGetNbLignes(), 0);
}

TEST_F(TableRows, AWriteThroughTheAppendMarkerAddsOneRow) {
  CElementColonne row(table, kTableRowToAppend);
  // Named before the write, the row and its cell still give their names and add no row.
  EXPECT_TRUE(Text(row, Property::Name).starts_with(L"[")) << Text(row, Property::Name);
  WithCell(kTableRowToAppend, 0,
           [&](CElementCellule& cell) { EXPECT_TRUE(Text(cell, Property::Name).starts_with(L"Code[")); });
  EXPECT_EQ(table->nGetNbLignes(), 0);
  Write(row, Property::Value, L"x\ty");
  EXPECT_EQ(table->nGetNbLignes(), 1);
  EXPECT_EQ(row.nGetLigne(), 0);
  Write(row, Property::Value, L"z");
  EXPECT_EQ(table->nGetNbLignes(), 1);
  EXPECT_EQ(CellText(0, 0), L"z");
}

// A table that keeps its rows sorted places the appended row where the sort puts it: the write through the append
// marker goes to that row, and the rows that were there keep their values.
TEST_F(TableRows, AWriteThroughTheAppendMarkerOfASortedTableGoesToTheRowItAdds) {
  for (const wchar_t* row : {L"B2\tRome", L"C3\tLyon"}) table->nAjouteLigneTexte(row, 0);
  // The rows stand sorted on their code, and the sort is kept.
  table->m_bTriMemorise = 1;
  table->m_triMemorise.tabCles.Ajoute(CleTriTable{0, 1});
  CElementColonne row(table, kTableRowToAppend);
  Write(row, Property::Value, L"A1\tParis");
  ASSERT_EQ(table->nGetNbLignes(), 3);
  EXPECT_EQ(row.nGetLigne(), 0) << "an empty code sorts first";
  EXPECT_EQ(CellText(0, 1), L"Paris");
  EXPECT_EQ(CellText(1, 1), L"Rome");
  EXPECT_EQ(CellText(2, 1), L"Lyon");
  // The table's own append answers that row too.
  EXPECT_EQ(table->nAjoute(kAddRedraw), 0);
  EXPECT_EQ(CellText(1, 0), L"A1");
}

// ---- The input row

// An edit-mode table with its input-row setting shows a blank row after the last one: counted by the table's
// total, not by the list; a table with only that row is empty; replacing it appends, deleting it does nothing.
TEST_F(TableRows, TheInputRowCountsInTheTotalIsReplacedByAnAppendAndIsNeverDeleted) {
  table->m_bModeEdition = 1;
  ASSERT_TRUE(table->bLigneSaisieVisible());
  EXPECT_EQ(table->nGetNbLignesTotal(), 1);
  EXPECT_TRUE(table->bEstVide());
  EXPECT_TRUE(table->bEstLigneSaisie(0));
  table->nAjouteLigneTexte(L"A1\tParis", 0);
  table->nAjouteLigneTexte(L"B2\tRome", 0);
  EXPECT_EQ(table->nGetNbLignes(), 2);
  EXPECT_EQ(table->nGetNbLignesTotal(), 3);
  EXPECT_EQ(table->nGetNbLignesAffichage(), 3) << "the list lays the input row out with the rows";
  EXPECT_FALSE(table->bEstVide());
  EXPECT_FALSE(table->bEstLigneSaisie(1));
  EXPECT_TRUE(table->bEstLigneSaisie(2));
  EXPECT_FALSE(table->bEstLigneSaisie(3));
  EXPECT_FALSE(table->bEstLigneSaisie(-1));
  EXPECT_FALSE(table->bEstLigneSaisie(kTableSpecialRowFirst));
  // Replacing the input row appends; the input row moves down.
  EXPECT_EQ(table->nModifieLigneTexte(L"C3\tLyon", 2), 2);
  EXPECT_EQ(table->nGetNbLignes(), 3);
  EXPECT_EQ(CellText(2, 1), L"Lyon");
  EXPECT_TRUE(table->bEstLigneSaisie(3));
  // The input row is never deleted, alone or selected with rows.
  CXError erreur;
  EXPECT_FALSE(table->bSupprimeLigne(3, 0, &erreur));
  table->SelectionneLigne(3);
  EXPECT_TRUE(table->bEstLigneSelectionnee(3)) << "the input row may be selected";
  table->SupprimeSelection();
  EXPECT_EQ(table->nGetNbLignes(), 3);
  table->SelectionneLigne(0);
  table->AjouteSelection(3);
  table->SupprimeSelection();
  EXPECT_EQ(table->nGetNbLignes(), 2);
  EXPECT_EQ(CellText(0, 0), L"B2");
  EXPECT_EQ(table->nGetNbLignesTotal(), 3);
}

// Without the setting, outside edit mode or while the row iterator stands on a row, no input row shows.
TEST_F(TableRows, NoInputRowWithoutTheSettingOutsideEditModeOrUnderTheRowIterator) {
  table->nAjouteLigneTexte(L"A1", 0);
  EXPECT_FALSE(table->bLigneSaisieVisible()) << "not in edit mode";
  EXPECT_EQ(table->nGetNbLignesTotal(), 1);
  table->m_bModeEdition = 1;
  EXPECT_EQ(table->nGetNbLignesTotal(), 2);
  table->SetLigneSaisie(false);
  EXPECT_FALSE(table->bLigneSaisieVisible());
  EXPECT_EQ(table->nGetNbLignesTotal(), 1);
  EXPECT_FALSE(table->bEstLigneSaisie(1));
  table->SetLigneSaisie(true);
  table->m_nLigneForcee = 0;
  EXPECT_EQ(table->nGetNbLignesTotal(), 1);
  EXPECT_FALSE(table->bEstLigneSaisie(1));
  table->m_nLigneForcee = -1;
  // A table that browses a source, or shows a variable, counts nothing until it has a source to read: its input
  // row waits too. One that reads its source into memory rows keeps them.
  for (const int32_t mode : {kListRowsBound, kListRowsOfVariable}) {
    table->m_nModeContenu = mode;
    EXPECT_EQ(table->nGetNbLignesTotal(), 0) << "mode " << mode;
    EXPECT_TRUE(table->bEstVide());
  }
  table->m_sSource.Affecte(L":Guests");
  EXPECT_EQ(table->nGetNbLignesTotal(), 2) << "the variable named: its rows and the input row";
  table->m_sSource.Affecte(L"");
  table->m_nModeContenu = kListRowsFromSource;
  EXPECT_EQ(table->nGetNbLignesTotal(), 2);
  table->m_nModeContenu = kListRowsInMemory;
  // A table whose columns cannot be typed into adds no rows.
  for (int32_t c = 0; c < table->nGetNbColonnes(); ++c) table->pclGetColonne(c)->SetEtat(ox::kStateGreyed);
  EXPECT_FALSE(table->bLigneSaisieVisible());
}

// A selected input row gives its place to an appended row and stays selected on its new place; an empty row typed
// into gets a new row after it, a filled one does not; an empty row is deleted, a filled one kept.
TEST_F(TableRows, AnAppendKeepsTheInputRowSelectedAndEmptyRowsAreCreatedOrDeletedAsTyped) {
  table->m_bModeEdition = 1;
  table->nAjouteLigneTexte(L"A1", 0);
  table->SelectionneEtAffiche(1);
  ASSERT_TRUE(table->bEstLigneSelectionnee(1));
  EXPECT_EQ(table->nAjouteLigneTexte(L"B2", 0), 1);
  EXPECT_TRUE(table->bEstLigneSelectionnee(2));
  EXPECT_FALSE(table->bEstLigneSelectionnee(1));
  EXPECT_EQ(table->nCreeLigneSiVide(0), 0) << "a filled row is answered as it is";
  EXPECT_EQ(table->nGetNbLignes(), 2);
  EXPECT_EQ(table->nCreeLigneSiVide(2), 2) << "the input row becomes a row";
  EXPECT_EQ(table->nGetNbLignes(), 3);
  EXPECT_TRUE(table->bEstLigneSaisie(3));
  EXPECT_TRUE(table->bSupprimeLigneSiVide(0));
  EXPECT_FALSE(table->bSupprimeLigneSiVide(2));
  EXPECT_EQ(table->nGetNbLignes(), 2);
  EXPECT_TRUE(table->bSupprimeLigneSiVide(2)) << "the input row is kept";
  EXPECT_EQ(table->nGetNbLignes(), 2);
  // A row written through the append marker goes to a new row, not to the input row after it.
  CElementColonne row(table, kTableRowToAppend);
  Write(row, Property::Value, L"C3");
  EXPECT_EQ(row.nGetLigne(), 2);
  EXPECT_EQ(CellText(2, 0), L"C3");
  EXPECT_TRUE(table->bEstLigneSaisie(3));
}

// A table that selects several rows keeps one selected in edit mode: the input row keeps its selection when an append
// moves it down, and a deleted selected row hands it to the row that takes its place.
TEST_F(TableRows, InEditModeATableOfSeveralRowsKeepsItsOneSelectedRowThroughAppendsAndDeletions) {
  table->SetModeSelection(kTableSelectionMultiple);
  table->m_bModeEdition = 1;
  ASSERT_FALSE(table->bMultiSelectionPossible());
  table->nAjouteLigneTexte(L"A1", 0);
  table->SelectionneEtAffiche(1);
  ASSERT_TRUE(table->bEstLigneSelectionnee(1));
  EXPECT_EQ(table->nAjouteLigneTexte(L"B2", 0), 1);
  EXPECT_TRUE(table->bEstLigneSelectionnee(2)) << "the input row, moved down";
  EXPECT_EQ(table->m_lstSelection.nNombre(), 1);
  table->nAjouteLigneTexte(L"C3", 0);
  table->m_nLigneCurseur = 0;
  table->SelectionneLigne(1);
  ASSERT_TRUE(table->bSupprimeLigne(1, 0, nullptr));
  EXPECT_EQ(CellText(1, 0), L"C3");
  EXPECT_TRUE(table->bEstLigneSelectionnee(1)) << "the row in the deleted one's place";
  EXPECT_EQ(table->m_lstSelection.nNombre(), 1);
}

// A row typed into the input row while another row is selected is not selected: deleting the selection deletes
// only the row that the selection holds, and the typed row stays.
TEST_F(TableRows, ARowMadeFromAnUnselectedInputRowIsNotSelected) {
  table->m_bModeEdition = 1;
  table->nAjouteLigneTexte(L"A1", 0);
  table->nAjouteLigneTexte(L"B2", 0);
  table->SelectionneEtAffiche(0);
  ASSERT_TRUE(table->bEstLigneSaisie(2));
  ASSERT_FALSE(table->bEstLigneSelectionnee(2));
  ASSERT_EQ(table->nCreeLigneSiVide(2), 2);
  EXPECT_FALSE(table->bEstLigneSelectionnee(2));
  EXPECT_TRUE(table->bEstLigneSelectionnee(0));
  table->SupprimeSelection(false);
  ASSERT_EQ(table->nGetNbLignes(), 2);
  EXPECT_EQ(CellText(0, 0), L"B2");
}

// A table of 30 rows shown in a visible parent, every message handled and its window painted; false when its
// window could not be made.
bool ShowThirtyRows(CChampTable* table, HWND parent) {
  if (!bEnregistreClassesFenetres(GetModuleHandleW(nullptr))) return false;
  table->Geometrie().nLargeur96 = 200;
  table->Geometrie().nHauteur96 = 240;
  if (!table->hGetHwnd() && !table->bCreeFenetreSimple(parent, 1)) return false;
  table->SupprimeTout();
  for (int i = 0; i < 30; ++i) table->nAjouteLigneTexte((L"R" + std::to_wstring(i)).c_str(), 0);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  UpdateWindow(table->hGetHwnd());
  return true;
}

HWND ShownParent() {
  return CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 260, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

// The system keeps the bitmaps and regions of the first shown table with a scroll bar, painted and scrolled, for
// the whole process.
TEST(WarmUp, AFirstShownTableWithItsScrollBarScrolledToItsEnd) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  CChampTable* table = pclObjet->pclGetChamp()->pclGetChampTable();
  table->AjouteNouvelleColonne(L"Code", kColumnKindEdit);
  const HWND parent = ShownParent();
  EXPECT_TRUE(ShowThirtyRows(table, parent));
  table->DefileFin(true, false);
  UpdateWindow(table->hGetHwnd());
  table->SupprimeLigne(29, 0);
  UpdateWindow(table->hGetHwnd());
  table->DetruitFenetre();
  table->nLibereReference();
  DestroyWindow(parent);
}

// Deleting a selection on a shown table leaves as the update region what the rows left: from the first deleted row
// down when every deleted row was in view, the whole table when one was not, or when the rows moved up into the
// room left at the bottom; nothing stays kept for later. (The number of requests made to the window is the bench's
// concern: the region alone is the same whether they were held back or not.)
TEST_F(TableRows, DeletingASelectionOnAShownTableInvalidatesWhatTheRowsLeft) {
  const HWND parent = ShownParent();
  ASSERT_TRUE(ShowThirtyRows(table, parent));
  const HWND hwnd = table->hGetHwnd();
  table->m_bMultiSelection = 1;
  const auto deleted = [&](std::initializer_list<int64_t> rows) {
    for (int64_t row : rows) table->AjouteSelection(row);
    ValidateRect(hwnd, nullptr);
    table->SupprimeSelection();
    RECT update{};
    GetUpdateRect(hwnd, &update, FALSE);
    return update;
  };
  RECT client{};
  GetClientRect(hwnd, &client);

  ASSERT_GT(table->m_nNbLignesPage, 4);
  RECT first{};
  table->RectangleLigne(1, first);
  const RECT inView = deleted({1, 3});
  EXPECT_EQ(CellText(1, 0), L"R2");
  EXPECT_EQ(inView.top, first.top) << "from the first deleted row down";
  EXPECT_GE(inView.bottom, table->Geometrie().nHauteurClient);
  EXPECT_FALSE(table->m_invalidationRetenue.bRetient || table->m_invalidationRetenue.bEnAttente);

  ASSERT_TRUE(ShowThirtyRows(table, parent));
  const RECT outOfView = deleted({2, 25});
  EXPECT_EQ(table->nGetNbLignes(), 28);
  EXPECT_LE(outOfView.top, client.top);
  EXPECT_GE(outOfView.bottom, client.bottom) << "a row out of view redraws the whole table";

  ASSERT_TRUE(ShowThirtyRows(table, parent));
  table->DefileFin(true, false);
  UpdateWindow(hwnd);
  const int64_t top = table->m_nPremiereLigneVisible;
  ASSERT_GT(top, 5);
  const RECT movedUp = deleted({27, 28, 29});
  EXPECT_LT(table->m_nPremiereLigneVisible, top) << "the rows above come into the room left";
  EXPECT_LE(movedUp.top, client.top);
  EXPECT_GE(movedUp.bottom, client.bottom);
  EXPECT_FALSE(table->m_invalidationRetenue.bRetient || table->m_invalidationRetenue.bEnAttente);

  // Outside a deletion, an invalidation reaches the window at once.
  ValidateRect(hwnd, nullptr);
  const RECT corner{0, 0, 10, 10};
  table->Invalide(&corner, 0);
  RECT update{};
  EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));
  table->DetruitFenetre();
  DestroyWindow(parent);
}

// A row inserted inside a vertical merge, or deleted from one, ends it: no cell stays covered by a cell that no
// longer merges into it.
TEST_F(TableRows, ARowInsertedIntoOrDeletedFromAVerticalMergeEndsIt) {
  constexpr uint32_t kCoveredFromAbove = 0x80;
  for (const bool insert : {true, false}) {
    table->SupprimeTout();
    for (const wchar_t* row : {L"a", L"b", L"c"}) table->nAjouteLigneTexte(row, 0);
    WithCell(0, 0, [&](CElementCellule& cell) { Write(cell, Property::MergeWithNext, 4); });
    ASSERT_EQ(table->pclGetInfoCellule(1, 0)->nFusion & kCoveredFromAbove, kCoveredFromAbove);
    if (insert)
      table->nInsereLigneTexte(L"new", 1, 0);
    else
      table->bSupprimeLigne(1, 0, nullptr);
    WithCell(0, 0, [&](CElementCellule& cell) { EXPECT_EQ(Integer(cell, Property::MergeWithNext), 0) << insert; });
    for (int64_t r = 1; r < table->nGetNbLignes(); ++r) {
      const CInfoCellule* info = table->pclGetInfoCellule(r, 0);
      EXPECT_TRUE(!info || !(info->nFusion & kCoveredFromAbove))
          << "row " << r << (insert ? " after an insertion" : "");
    }
  }
}

// ---- Cell elements

TEST_F(TableRows, ACellIsNamedAfterItsColumnAndItsRowAndAnswersKind53) {
  for (int i = 0; i < 5; ++i) table->nAjouteLigneTexte(L"a\tb\t1", 0);
  WithCell(4, 2, [&](CElementCellule& cell) {
    EXPECT_EQ(Text(cell, Property::Name), L"Price[5]");
    EXPECT_EQ(cell.nGetType(), 53);
    EXPECT_EQ(cell.nGetIdTexteType(), 740);
  });
  // A cell of an ordinary column is its own member only when the lookup's mode asks for it.
  WithCell(0, 1, [&](CElementCellule& cell) {
    cell.SetNom(L"Town[1]");
    EXPECT_EQ(cell.pclChercheMembreCellule(L"Town[1]", 0), nullptr);
    EXPECT_EQ(cell.pclChercheMembreCellule(L"Town[1]", 1), &cell);
    EXPECT_EQ(cell.pclChercheMembreCellule(L"Code[1]", 1), nullptr);
  });
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableCellElementType, &objet), S_OK);
  EXPECT_EQ(Text(*objet, Property::Name), L"");
  EXPECT_EQ(Text(*objet, Property::Value), L"");
  objet->nLibereReference();
  // A column's index gives its cell of that row.
  CObjet* cell = table->pclGetColonne(1)->pclGetElementIndice(3);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(Text(*cell, Property::Name), L"Town[3]");
  cell->nLibereReference();
}

TEST_F(TableRows, ACellWrittenThroughTheMarkerAppendsExactlyOneRow) {
  WithCell(kTableRowToAppend, 1, [&](CElementCellule& cell) {
    Write(cell, Property::Value, L"Rome");
    EXPECT_EQ(table->nGetNbLignes(), 1);
    Write(cell, Property::Value, L"Oslo");
    EXPECT_EQ(table->nGetNbLignes(), 1);
    EXPECT_EQ(Text(cell, Property::Value), L"Oslo");
  });
  EXPECT_EQ(CellText(0, 1), L"Oslo");
}

TEST_F(TableRows, PerCellPropertiesReadTheirDefaultsUntilWritten) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  WithCell(0, 0, [&](CElementCellule& cell) {
    EXPECT_EQ(Integer(cell, Property::Minimum), 0);
    EXPECT_EQ(Integer(cell, Property::CellInteger175), -1);
    EXPECT_EQ(Text(cell, Property::Tooltip), L"");
    Write(cell, Property::Maximum, 80);
    Write(cell, Property::Tooltip, L"Code of the order");
    EXPECT_EQ(Integer(cell, Property::Maximum), 80);
    EXPECT_EQ(Text(cell, Property::Tooltip), L"Code of the order");
    Write(cell, Property::InputMask, L"");
    EXPECT_EQ(Text(cell, Property::InputMask), L"");
  });
  // Another cell of the row keeps its defaults.
  WithCell(0, 1, [&](CElementCellule& cell) { EXPECT_EQ(Integer(cell, Property::Maximum), 0); });
}

TEST_F(TableRows, ACellsOwnStateAndColoursReadBackAsWritten) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  WithCell(0, 1, [&](CElementCellule& cell) {
    Write(cell, Property::State, 4);
    EXPECT_EQ(cell.nGetEtat(), 4);
    // A state of its own other than 4 and 5 reads 0, not the column's.
    Write(cell, Property::State, 3);
    EXPECT_EQ(cell.nGetEtat(), 0);
    Write(cell, Property::TextColour, 0x00FF00);
    EXPECT_EQ(Integer(cell, Property::TextColour), 0x00FF00);
    Write(cell, Property::TextColour, -3);
    EXPECT_EQ(cell.pclGetInfo()->nGetCouleur(), uint32_t(0xFF000000));
    Write(cell, Property::BackgroundColour, 0x123456);
    EXPECT_EQ(Integer(cell, Property::BackgroundColour), 0x123456);
  });
}

TEST_F(TableRows, ACellOfARowScrolledAboveTheFirstShownOneHasAPositionNoShownRowHas) {
  for (int i = 0; i < 4; ++i) table->nAjouteLigneTexte(L"a\tb\tc", 0);
  table->m_nPremiereLigneVisible = 2;
  WithCell(0, 1, [&](CElementCellule& cell) {
    EXPECT_EQ(cell.nGetY(), table->nLongueurDepuisEcran(-1 - table->nHauteurLigneOrdinaire()));
    EXPECT_LT(Integer(cell, Property::Y), 0);
  });
  table->m_nPremiereLigneVisible = 0;
}

TEST_F(TableRows, MergingACellNeedsAColumnAfterItAndARowBelowIt) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  table->nAjouteLigneTexte(L"d\te\tf", 0);
  // The last displayed column has no next one; the last row none below.
  WithCell(0, 2, [&](CElementCellule& cell) { Write(cell, Property::MergeWithNext, 1); });
  EXPECT_EQ(table->pclGetInfoCellule(0, 2), nullptr);
  WithCell(1, 0, [&](CElementCellule& cell) { Write(cell, Property::MergeWithNext, 4); });
  EXPECT_EQ(table->pclGetInfoCellule(1, 0), nullptr);
  EXPECT_EQ(table->m_bCellulesFusionnees, 0);
  WithCell(0, 0, [&](CElementCellule& cell) {
    Write(cell, Property::MergeWithNext, 1);
    Write(cell, Property::MergeWithNext, 4);
    EXPECT_EQ(Integer(cell, Property::MergeWithNext), 5);
  });
  EXPECT_EQ(table->pclGetInfoCellule(0, 1)->nFusion & 0x20, 0x20u);
  EXPECT_EQ(table->pclGetInfoCellule(1, 0)->nFusion & 0x80, 0x80u);
  EXPECT_EQ(table->m_bCellulesFusionnees, 1);
  WithCell(0, 0, [&](CElementCellule& cell) {
    Write(cell, Property::MergeWithNext, 0);
    EXPECT_EQ(Integer(cell, Property::MergeWithNext), 0);
  });
  EXPECT_EQ(table->pclGetInfoCellule(0, 1)->nFusion & 0x20, 0u);
  WithCell(1, 1, [&](CElementCellule& cell) {
    Write(cell, Property::MergeWithNext, 5);
    EXPECT_EQ(Integer(cell, Property::MergeWithNext), 0);
  });
}

TEST_F(TableRows, AnEditCellIsNotIndexedAndItsSelectionFollowsTheTable) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  WithCell(0, 2, [&](CElementCellule& cell) {
    try {
      cell.pclGetElementIndice(1);
      ADD_FAILURE();
    } catch (CXError& e) {
      EXPECT_EQ(uint32_t(e.nIdentifiant), kErrorNotAvailable);
    }
    EXPECT_EQ(Integer(cell, Property::Selected), 0);
    Write(cell, Property::Selected, 1);
    EXPECT_EQ(Integer(cell, Property::Selected), 1);
    EXPECT_TRUE(table->bCelluleSelectionnee(0, 2, 0));
    Write(cell, Property::Selected, 0);
    EXPECT_EQ(Integer(cell, Property::Selected), 0);
  });
}

TEST_F(TableRows, ACellFormattedByARuleTakesWhatItCanAndPassesOverTheRest) {
  table->nAjouteLigneTexte(L"a\tb\tc", 0);
  WithCell(0, 1, [&](CElementCellule& cell) {
    CCibleMef& target = cell;
    target.SetPropriete(int32_t(Property::TextColour), CValeur(int32_t{0x0000FF}), 0);
    ASSERT_NE(table->pclGetInfoCellule(0, 1), nullptr);
    EXPECT_EQ(table->pclGetInfoCellule(0, 1)->nGetCouleur(), 0x0000FFu);
    // The type is read-only and a cell has no pop-up menu: a rule's effect on them changes nothing.
    target.SetPropriete(int32_t(Property::Type), CValeur(int32_t{1}), 0);
    target.SetPropriete(int32_t(Property::PopupMenu), CValeur(L"Menu"), 0);
    CValeur value;
    EXPECT_FALSE(target.bGetPropriete(int32_t(Property::PopupMenu), value, 0));
    ASSERT_TRUE(target.bGetPropriete(int32_t(Property::Value), value, 0));
    CValeur porteur;
    EXPECT_EQ(std::wstring(pszValeurEnChaine(value, porteur)), L"b");
    EXPECT_FALSE(target.bAFocus());
    EXPECT_FALSE(target.bEtat1());
    EXPECT_EQ(target.pclChargeImage(L"Star"), nullptr);
  });
}

TEST_F(TableRows, TheDisplayedValueOfACellIsItsTextAndEmptyWithoutValue) {
  table->nAjouteLigneTexte(L"a\t\t12", 0);
  CValeur resultat;
  table->AfficheValeurCellule(0, 2, resultat);
  CValeur porteur;
  EXPECT_EQ(std::wstring(pszValeurEnChaine(resultat, porteur)), L"12");
  table->AfficheValeurCellule(0, 1, resultat);
  EXPECT_EQ(std::wstring(pszValeurEnChaine(resultat, porteur)), L"");
  WithCell(0, 0, [&](CElementCellule& cell) { EXPECT_EQ(Text(cell, Property::DisplayedValue), L"a"); });
}

// While a table is printed, the application's option for trailing spaces trims the texts that its cells show.
TEST_F(TableRows, APrintedCellLosesItsTrailingSpacesOnlyUnderTheApplicationsOption) {
  const bool ownContext = gpclContexteApplication == nullptr;
  if (ownContext) gpclContexteApplication = new CContexteApplication();
  const int32_t before = gpclContexteApplication->bEstSupprimeEspacesFin();
  table->nAjouteLigneTexte(L"a\tb", 0);
  table->SetValeurCellule(1, 0, CValeur(L"Paris  "));
  CValeur porteur;
  for (const bool trim : {false, true}) {
    gpclContexteApplication->SetSupprimeEspacesFin(trim);
    for (const bool printing : {false, true}) {
      table->SetImpressionEnCours(printing);
      CValeur resultat;
      table->AfficheValeurCellule(0, 1, resultat);
      EXPECT_EQ(std::wstring(pszValeurEnChaine(resultat, porteur)), trim && printing ? L"Paris" : L"Paris  ")
          << trim << printing;
    }
  }
  table->SetImpressionEnCours(false);
  gpclContexteApplication->SetSupprimeEspacesFin(before);
  if (ownContext) gpclContexteApplication->nLibereReference();
}

// ---- Automatic row heights

// A rich text is measured by the rich edit, whose library keeps a window of its own for the process from its first
// use: it is made before the tests count handles.
TEST(WarmUp, AFirstRichTextMeasuredInATableCell) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  CChampTable* table = pclObjet->pclGetChamp()->pclGetChampTable();
  CColonne* notes = table->AjouteNouvelleColonne(L"Notes", kColumnKindEdit);
  auto* edit = dynamic_cast<CChampSaisie*>(notes->pclGetChampCellule());
  ASSERT_NE(edit, nullptr);
  edit->m_bRTF = true;
  notes->SetMultiligne(true);
  table->nAjouteLigneTexte(L"{\\rtf1 a\\par b}", 0);
  EXPECT_GT(table->nGetHauteurTexteCellule(0, 0, 0, 10000, nullptr), 0);
  table->nLibereReference();
}

class TableRowHeights : public TableRows {
 protected:
  // A table fits its rows only on a window shown for running, not on one shown as designed: it is given one.
  void SetUp() override {
    TableRows::SetUp();
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(1, &pclObjet), S_OK);
    window = pclObjet->pclGetChamp();
    table->Hierarchie().pclFenetreMere = window;
    table->pclGetColonne(1)->SetMultiligne(true);
    table->pclGetColonne(2)->SetMultiligne(true);
    table->nAjouteLigneTexte(L"a\tone\tone", 0);
    ASSERT_NE(table->pclCreeAttributsLigne(0), nullptr);
  }
  void SetCell(int32_t column, const wchar_t* text) {
    table->SetValeurCellule(column, 0, CValeur(text));
    table->AjusteHauteurLigne(0, 0, column);
  }
  void TearDown() override {
    table->Hierarchie().pclFenetreMere = nullptr;
    if (window) window->nLibereReference();
    TableRows::TearDown();
  }
  // The row's own height, without the pixel of its grid line.
  int32_t Height() { return table->nGetHauteurLigneTotale(0, 1); }
  CChamp* window = nullptr;
};

TEST_F(TableRowHeights, ARowGrowsForItsLongestMultiLineCellAndShrinksBack) {
  const int32_t D = table->nHauteurLigneDefaut();
  EXPECT_EQ(Height(), D);
  SetCell(1, L"one\ntwo\nthree\nfour");
  const int32_t tall = Height();
  EXPECT_GT(tall, 2 * D);
  // A shorter text in another column leaves the height that column 1 set.
  SetCell(2, L"x");
  EXPECT_EQ(Height(), tall);
  SetCell(1, L"one");
  EXPECT_EQ(Height(), D);
}

// A height that the program gave the row is where its automatic height starts: a taller text grows the row, a
// shorter one brings it back to that height, not below; a height that the fitting itself set is no such start.
TEST_F(TableRowHeights, ARowShrinksBackToTheHeightTheProgramGaveItNotBelow) {
  const int32_t D = table->nHauteurLigneDefaut();
  table->DefinitHauteurLigne(0, 3 * D, kTableRowHeightAdjust | kTableRowHeightBase);
  ASSERT_EQ(Height(), 3 * D);
  SetCell(1, L"1\n2\n3\n4\n5\n6");
  EXPECT_GT(Height(), 3 * D);
  SetCell(1, L"one");
  EXPECT_EQ(Height(), 3 * D);
  table->DefinitHauteurLigne(0, 2 * D, kTableRowHeightAdjust);
  EXPECT_EQ(Height(), 2 * D);
  SetCell(1, L"two");
  EXPECT_EQ(Height(), 3 * D) << "the program's height stays the start";
  // Fitted to its content by the user (the double click on its border), the row forgets it.
  table->AjusteHauteurLigneAuContenu(0);
  EXPECT_EQ(Height(), D);
  SetCell(1, L"one");
  EXPECT_EQ(Height(), D);
}

TEST_F(TableRowHeights, WithGridLinesBetweenTheRowsAFittedRowKeepsItsGridPixel) {
  table->SetValeurCellule(1, 0, CValeur(L"1\n2\n3"));
  const int32_t need = table->nGetHauteurNecessaire(0, -1, 0, 10000);
  table->SetHauteurLigne(0, need + 1, kTableRowHeightRedraw);
  table->pclGetStyleTable()->motsDisposition[0] = 1;
  table->AjusteHauteurLigne(0, 0, -1);
  EXPECT_EQ(Height(), need);
  EXPECT_EQ(table->nGetHauteurLigneTotale(0, 0), need + 1) << "the last pixel is the grid's";
  table->pclGetStyleTable()->motsDisposition[0] = 0;
  table->AjusteHauteurLigne(0, 0, -1);
  EXPECT_EQ(table->nGetHauteurLigneTotale(0, 0), need);
}

TEST_F(TableRowHeights, AMergedCellTallerThanTheRowsItSpansMakesItsFirstRowTaller) {
  table->nAjouteLigneTexte(L"b\tx\tx", 0);
  WithCell(0, 1, [&](CElementCellule& cell) { Write(cell, Property::MergeWithNext, 4); });
  ASSERT_EQ(table->m_bCellulesFusionnees, 1);
  // No grid line between the rows: every pixel of a row's height is its content's.
  table->pclGetStyleTable()->motsDisposition[0] = 0;
  const int32_t D = table->nHauteurLigneDefaut();
  table->SetValeurCellule(1, 0, CValeur(L"1\n2\n3\n4\n5"));
  // What the text needs on its own, as in a cell that merges nothing.
  table->m_bCellulesFusionnees = 0;
  const int32_t text = table->nGetHauteurTexteCellule(0, 1, 0, 10000, nullptr);
  table->m_bCellulesFusionnees = 1;
  ASSERT_GT(text, 3 * D);
  table->AjusteHauteurLigne(0, 0, 1);
  // The two rows together give the text its height: the second row keeps the default one.
  EXPECT_EQ(Height(), text - D);
  EXPECT_EQ(table->nGetHauteurLigneTotale(1, 0), D);
}

TEST_F(TableRowHeights, ARichTextIsMeasuredAsRichTextOnlyInARichTextColumn) {
  table->SetValeurCellule(1, 0, CValeur(L"{\\rtf1 a\\par b\\par c\\par d\\par e\\par f\\par g}"));
  const int32_t plain = table->nGetHauteurTexteCellule(0, 1, 0, 10000, nullptr);
  auto* edit = dynamic_cast<CChampSaisie*>(table->pclGetColonne(1)->pclGetChampCellule());
  ASSERT_NE(edit, nullptr);
  edit->m_bRTF = true;
  const int32_t rich = table->nGetHauteurTexteCellule(0, 1, 0, 10000, nullptr);
  edit->m_bRTF = false;
  // Seven paragraphs of one letter each, where the plain text is the markup on a line or two.
  EXPECT_GT(rich, plain + 2 * table->nHauteurLigneDefaut()) << plain;
}

TEST_F(TableRowHeights, WithALineCountPerRowNoRowGrowsPastIt) {
  table->m_nLignesTexteParLigne = 2;
  SetCell(1, L"1\n2\n3\n4\n5\n6\n7\n8");
  EXPECT_LE(Height(), table->nGetHauteurMaxLigne(0));
  EXPECT_LT(Height(), 4 * table->nHauteurLigneDefaut());
}

TEST_F(TableRowHeights, FittingARowToItsContentUndoesAHeightGivenByHand) {
  table->SetHauteurLigne(0, 90, kTableRowHeightRedraw);
  EXPECT_EQ(Height(), 90);
  table->AjusteHauteurLigneAuContenu(0);
  EXPECT_EQ(Height(), table->nHauteurLigneDefaut());
  table->SetValeurCellule(2, 0, CValeur(L"1\n2\n3"));
  table->AjusteHauteurLigneAuContenu(0);
  EXPECT_GT(Height(), 2 * table->nHauteurLigneDefaut());
}

// A zoom shows every row at its scale from the height it keeps at 100 %: a height given by hand and the
// default one scale, a special row's too, a fitted row fits its zoomed text (not its scaled height), and each is
// back to the pixel at 100 whatever zooms came before.
TEST_F(TableRowHeights, AZoomScalesEveryRowAndGivesItsExactHeightBackAt100) {
  table->nAjouteLigneTexte(L"b\tx\tx", 0);
  table->nAjouteLigneTexte(L"c\t1\n2\n3\tx", 0);
  table->SetHauteurLigne(0, 40, kTableRowHeightRedraw);
  table->AjusteHauteurLigne(2, 0, -1);
  table->m_totaux.SetHauteur96(0, 30);
  auto height = [&](int64_t row) { return table->nGetHauteurLigneTotale(row, 1); };
  const int32_t plain = height(1);
  const int32_t fitted = height(2);
  ASSERT_GT(fitted, 2 * plain);
  for (const int32_t zoom : {150, 100, 115, 100, 400, 10, 135, 100}) {
    table->SetZoom(zoom);
    ASSERT_EQ(table->nGetZoom(), zoom);
    EXPECT_EQ(height(0), MulDiv(40, zoom, 100)) << zoom;
    // A row of one line fits that line: the default height, unless the zoomed font needs more.
    EXPECT_EQ(table->nHauteurLigneDefaut(), MulDiv(plain, zoom, 100)) << zoom;
    EXPECT_EQ(height(1), table->nGetHauteurNecessaire(1, -1, 0, 100000)) << zoom;
    if (zoom >= 100) EXPECT_EQ(height(1), MulDiv(plain, zoom, 100)) << zoom;
    EXPECT_EQ(table->nGetHauteurLigneSpeciale(0), MulDiv(30, zoom, 100)) << zoom;
    EXPECT_EQ(height(2), table->nGetHauteurNecessaire(2, -1, 0, 100000)) << zoom;
    if (zoom == 100) EXPECT_EQ(height(2), fitted);
  }
  // Dragged to a height at 150 %, a row keeps it there and shows two thirds of it at 100 %.
  table->SetZoom(150);
  table->SetHauteurLigne(1, 45, kTableRowHeightRedraw);
  EXPECT_EQ(height(1), 45);
  table->SetZoom(100);
  EXPECT_EQ(height(1), 30);
}

TEST_F(TableRowHeights, ARowElementsHeightIsGivenInTheLanguagesLengths) {
  CElementColonne row(table, 0);
  Write(row, Property::Height, 40);
  EXPECT_EQ(Height(), table->nValeurEnLongueurEchelle(CValeur(int32_t{40})));
  EXPECT_EQ(Integer(row, Property::Height), 40);
}

TEST_F(TableRowHeights, RecomputingTheHeightsTwiceLeavesOneCompletionMessageWaiting) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  // A parent that is never shown: nothing is painted, and the queue holds only what the table posts.
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  table->Geometrie().nLargeur96 = 200;
  table->Geometrie().nHauteur96 = 100;
  ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
  const HWND hwnd = table->hGetHwnd();
  MSG message;
  while (PeekMessageW(&message, hwnd, kMessageTableDeferredLayout, kMessageTableDeferredLayout, PM_REMOVE)) {
  }
  table->SetValeurCellule(1, 0, CValeur(L"1\n2\n3"));
  table->RecalculeHauteursLignes(0);
  table->RecalculeHauteursLignes(0);
  EXPECT_GT(Height(), table->nHauteurLigneDefaut());
  int waiting = 0;
  while (PeekMessageW(&message, hwnd, kMessageTableDeferredLayout, kMessageTableDeferredLayout, PM_REMOVE)) ++waiting;
  EXPECT_EQ(waiting, 1);
  table->DetruitFenetre();
  DestroyWindow(parent);
}

// "row.name" answers the cell of the column of that name (without case), made for the caller's first reference;
// a name that matches nothing answers null, and the row itself only in the modes that may answer it.
TEST_F(TableRows, ARowsMemberIsTheCellOfTheColumnOfThatName) {
  table->nAjouteLigneTexte(L"A1\tParis\t12", 0);
  table->nAjouteLigneTexte(L"B2\tLyon\t7", 0);
  CElementColonne row(table, 1);
  CObjet* member = row.pclChercheObjet(L"town", 1);
  auto* cell = dynamic_cast<CElementCellule*>(member);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->nGetColonne(), 1);
  EXPECT_EQ(cell->nGetReferences(), 0);
  cell->AjouteReference();
  EXPECT_EQ(Text(*cell, Property::Value), L"Lyon");
  cell->nLibereReference();
  EXPECT_EQ(row.pclChercheObjet(L"Nothing", 0), nullptr);
  row.SetNom(L"Line");
  EXPECT_EQ(row.pclChercheObjet(L"Line", 0), nullptr);
  EXPECT_EQ(row.pclChercheObjet(L"Line", 1), &row);
}

}  // namespace
}  // namespace ox::test
