// The breaks of a table made in the test, without a window: where groups start and end, the marks of a collapsed
// group and the rows that it hides, the sort that keeps the groups together, the line that remembers a collapsed
// group, and the zone's record.
#include <windows.h>
#include <gtest/gtest.h>

#include <ox220obj/container_element_interface.h>
#include <ox220obj/control_reference.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../base/recording_procedure.h"
#include "break_zone_places.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/native_window.h"
#include "controls/base/standard_control.h"
#include "controls/base/window_display_services.h"
#include "controls/looper/input_state.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_member.h"
#include "controls/table/table/table_elements.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"

namespace ox::test {
namespace {

class TableBreaks : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    if (InAWindow()) {
      window = new CFenetre(true);
      table->Hierarchie().pclFenetreMere = window;
    }
    for (const wchar_t* name : {L"X", L"Y", L"Z"})
      ASSERT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
  }
  void TearDown() override {
    table->nLibereReference();
    if (window) window->nLibereReference();
  }
  virtual bool InAWindow() const { return true; }
  void Rows(const std::vector<const wchar_t*>& rows) {
    for (const wchar_t* row : rows) table->nAjouteLigneTexte(row, 0);
  }
  // A break on each column given, outermost first.
  void Breaks(std::initializer_list<int32_t> columns) {
    for (int32_t c : columns) table->SetColonneRupture(table->nAjouteRupture(), c);
  }
  std::vector<int64_t> Bounds(int32_t level, bool start) {
    std::vector<int64_t> rows;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r)
      if (table->bBorneRupture(r, level, start)) rows.push_back(r);
    return rows;
  }
  std::wstring Cell(int64_t row, int32_t column) {
    const CCelluleTable* cellules = table->pclGetCellulesMemoire(row);
    CValeur porteur;
    const wchar_t* text = cellules ? pszValeurTexte(cellules[column].valeur, porteur, nullptr) : nullptr;
    return text ? text : L"?";
  }
  uint32_t Marks(int64_t row) { return table->nGetDrapeauxLigne(row) & kRowCollapsedMarks; }

  // A table sorts and filters its own rows only in a window out of window mode; the window outlives the table.
  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

TEST_F(TableBreaks, GroupsStartWhereAnOuterOrTheirOwnValueChangesAndEndBeforeIt) {
  Rows({L"A\ta", L"A\ta", L"B\ta", L"B\tb"});
  Breaks({0});
  EXPECT_EQ(Bounds(0, true), (std::vector<int64_t>{0, 2}));
  EXPECT_EQ(Bounds(0, false), (std::vector<int64_t>{1, 3}));
  // An inner break on Y starts at row 2 although Y does not change there: its outer break does.
  Breaks({1});
  EXPECT_EQ(Bounds(1, true), (std::vector<int64_t>{0, 2, 3}));
  EXPECT_EQ(Bounds(1, false), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(table->nGetLigneBorne(1, 1, true), 0);
  EXPECT_EQ(table->nGetLigneBorne(0, 2, false), 3);
  // A table that asks for more rows at its end has no last row of its last group yet; the first group has one.
  table->m_nOptionElementsEnFin = 1;
  EXPECT_EQ(table->nGetLigneBorne(0, 2, false), -1);
  EXPECT_EQ(table->nGetLigneBorne(0, 3, false), -1);
  EXPECT_EQ(table->nGetLigneBorne(0, 0, false), 1);
  table->m_nOptionElementsEnFin = 0;
  // A break whose item is named ignores its column index.
  table->SetRubriqueRupture(1, L"X");
  EXPECT_EQ(Bounds(1, true), (std::vector<int64_t>{0, 2}));
  // Bad levels answer the neutral values.
  EXPECT_EQ(table->pclGetRupture(5), nullptr);
  EXPECT_EQ(table->nGetColonneRupture(-1), -1);
  EXPECT_EQ(table->nGetHauteurEntete(9), 0);
  EXPECT_FALSE(table->bBorneRupture(0, 7, true));
}

TEST_F(TableBreaks, ACollapsedGroupMarksItsRowsAndHidesAllButItsFirst) {
  for (int i = 0; i < 20; ++i) {
    const std::wstring row = std::wstring(i < 10 ? L"A" : i < 15 ? L"B" : L"C") + L"\t" + std::to_wstring(i);
    table->nAjouteLigneTexte(row.c_str(), 0);
  }
  Breaks({0});
  bool bResultat = false;
  table->ChangeEtatGroupe(10, 0, true, 0, &bResultat);
  EXPECT_TRUE(bResultat);
  EXPECT_EQ(Marks(10), kRowInCollapsedGroup | kRowCollapsedFirst);
  for (int64_t r = 11; r < 14; ++r) EXPECT_EQ(Marks(r), kRowInCollapsedGroup) << r;
  EXPECT_EQ(Marks(14), kRowInCollapsedGroup | kRowCollapsedLast);
  EXPECT_EQ(Marks(15), 0u);
  EXPECT_FALSE(table->bLigneMasqueeRupture(10));
  for (int64_t r = 11; r <= 14; ++r) EXPECT_TRUE(table->bLigneMasqueeRupture(r)) << r << ": level 0 hides the last too";
  EXPECT_TRUE(table->bEstReplie(10, 0));
  // The first row keeps its header's height only; the hidden rows none.
  EXPECT_EQ(table->nHauteurLigne(10), table->nGetHauteurZone(0, true));
  EXPECT_EQ(table->nHauteurLigne(12), 0);
  // Navigation steps over the hidden rows.
  EXPECT_EQ(table->nLigneSuivante(10, 0), 15);
  EXPECT_EQ(table->nLignePrecedente(15, 0), 10);
  // The vertical bar counts the rows shown, and turns its places back into rows.
  EXPECT_TRUE(table->bAvecGroupes());
  EXPECT_EQ(table->nGetNbLignesDefilement(), 16);
  EXPECT_EQ(table->nIndexVisibleDeLigne(15), 11);
  EXPECT_EQ(table->nIndexVisibleDeLigne(10), 10);
  EXPECT_EQ(table->nLigneDepuisIndexVisible(11), 15);
  EXPECT_EQ(table->nLigneDecaleeDeColonne(11), 15) << "the thumb's place 11 is row 15";
  EXPECT_TRUE(table->bLigneDeGroupe(12));
  EXPECT_FALSE(table->bLigneDeGroupe(15));
  table->InverseEtatGroupe(10, 0, &bResultat);
  EXPECT_FALSE(bResultat);
  EXPECT_EQ(table->nGetNbLignesDefilement(), 20) << "the rows shown again";
  for (int64_t r = 10; r <= 14; ++r) EXPECT_EQ(Marks(r), 0u) << r;
  // With every group open again the bar's count, position and range no longer walk the rows; while one group stays
  // collapsed they do.
  EXPECT_FALSE(table->bRupturesEnCours()) << "every group open";
  table->ChangeEtatGroupe(0, 0, true, 0, nullptr);
  table->ChangeEtatGroupe(10, 0, true, 0, nullptr);
  table->InverseEtatGroupe(0, 0, nullptr);
  EXPECT_TRUE(table->bRupturesEnCours()) << "the group of row 10 is still collapsed";
  EXPECT_EQ(table->nGetNbLignesDefilement(), 16);
  EXPECT_EQ(table->nIndexVisibleDeLigne(15), 11);
  table->InverseEtatGroupe(10, 0, nullptr);
  EXPECT_FALSE(table->bRupturesEnCours());
  EXPECT_EQ(table->nGetNbLignesDefilement(), 20);
  EXPECT_EQ(table->nIndexVisibleDeLigne(15), 15);
  // A collapsed group at the end leaves no row after its first: the step answers none, not a row past the end.
  table->ChangeEtatGroupe(15, 0, true, 0, &bResultat);
  EXPECT_EQ(table->nLigneSuivante(15, 0), -1);
  EXPECT_EQ(table->nLigneSuivante(14, 0), 15);
  EXPECT_EQ(table->nLignePrecedente(15, 0), 14);
  table->InverseEtatGroupe(15, 0, &bResultat);
  EXPECT_EQ(table->nLigneSuivante(15, 0), 16);
  // Every group collapses, walking up from the last row.
  table->ReplieTout();
  EXPECT_TRUE(table->bEstReplie(0, 0) && table->bEstReplie(10, 0) && table->bEstReplie(15, 0));
  table->DeplieTout();
  EXPECT_FALSE(table->bEstReplie(0, 0) || table->bEstReplie(10, 0) || table->bEstReplie(15, 0));
  EXPECT_FALSE(table->bRupturesEnCours()) << "every group opened at once";
  EXPECT_EQ(table->nGetNbLignesDefilement(), 20);
}

// After a sort the collapsed group is marked again from its new rows: only its first and last rows keep its level,
// and the list's own test of a hidden row sees the rows that the group hides.
// A filter applied or a sort run on a table with breaks leaves every row to be prepared again when it shows, its
// zones being those of other groups now; without breaks no row is marked.
TEST_F(TableBreaks, AFilterOrASortLeavesEveryRowToPrepareAgainWhenTheTableHasBreaks) {
  Rows({L"B\t1", L"A\t4", L"B\t2", L"A\t3", L"B\t5"});
  table->m_nModeSelection = kTableSelectionNone;
  const auto marked = [&] {
    int64_t n = 0;
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r) n += table->bEstLigneMarquee(r) ? 1 : 0;
    return n;
  };
  const auto unmark = [&] {
    for (int64_t r = 0; r < table->nGetNbLignes(); ++r) table->MarqueLigne(r, false);
  };
  int32_t colonne = 1;
  int32_t sens = 1;
  unmark();
  table->FiltreColonne(0, kFilterEqual, CValeur(L"B"));
  ASSERT_EQ(table->nGetNbLignes(), 3);
  EXPECT_EQ(marked(), 0);
  table->Trie(&colonne, &sens, 1, 0, -1);
  EXPECT_EQ(marked(), 0);
  Breaks({0});
  table->SupprimeFiltreColonne(0);
  ASSERT_EQ(table->nGetNbLignes(), 5);
  EXPECT_EQ(marked(), 5) << "the filter removed";
  unmark();
  sens = 0;
  table->Trie(&colonne, &sens, 1, 0, -1);
  EXPECT_EQ(marked(), 5) << "the sort";
  unmark();
  table->FiltreColonne(0, kFilterEqual, CValeur(L"A"));
  EXPECT_EQ(marked(), 2) << "the filter applied";
}

// When the last condition goes, a memory table sorts its rows again in the order shown; a table read from a source
// keeps the order in which the rows were read, and a browse item that no column holds gets its own column to break
// on.
TEST_F(TableBreaks, TheLastConditionRemovedSortsAMemoryTableAgainButNotATableReadFromASource) {
  for (const bool fromSource : {false, true}) {
    SCOPED_TRACE(fromSource);
    table->SupprimeTout();
    table->m_nModeContenu = kListRowsInMemory;
    Rows({L"A\t1", L"B\t2", L"B\t3", L"A\t4"});
    Breaks({0});
    int32_t colonne = 1;
    int32_t sens = 0;
    table->Trie(&colonne, &sens, 1, 1, -1);  // 4 3 2 1, the sort memorised
    ASSERT_EQ(table->m_nColonneTri, 1);
    if (fromSource) {
      table->m_nModeContenu = kListRowsFromSource;
      table->m_sRubriqueParcoursInitiale.Affecte(L"REGION");
    }
    const int32_t columns = table->nGetNbColonnes();
    table->FiltreColonne(0, kFilterEqual, CValeur(L"B"));  // 3 2
    ASSERT_EQ(table->nGetNbLignes(), 2);
    table->SetValeurCellule(1, 1, CValeur(L"9"));
    table->SupprimeFiltreColonne(0);
    ASSERT_EQ(table->nGetNbLignes(), 4);
    std::wstring order;
    for (int64_t r = 0; r < 4; ++r) order += Cell(r, 1);
    EXPECT_EQ(order, fromSource ? L"4391" : L"9431");
    EXPECT_EQ(table->nGetNbColonnes(), columns + (fromSource ? 1 : 0));
    while (table->nGetNbRuptures() > 0) table->pclRetireRupture(0)->Libere();
  }
}

TEST_F(TableBreaks, AGroupCollapsedBeforeASortIsRegroupedWithItsLevelOnItsBoundsOnly) {
  Rows({L"B	1", L"A	4", L"B	2", L"A	3", L"B	5"});
  Breaks({0});
  int32_t colonne = 1;
  int32_t sens = 1;
  table->TrieAvecRuptures(&colonne, &sens, 1, 0);  // B1 B2 B5 A3 A4 (the break's column keeps its direction)
  table->ChangeEtatGroupe(0, 0, true, 0, nullptr);
  sens = 0;
  table->TrieAvecRuptures(&colonne, &sens, 1, 0);  // B5 B2 B1 A4 A3
  table->RecalculeGroupesReplies();
  CChampListe& liste = *table;
  struct Case {
    int64_t row;
    uint32_t marks;
    int32_t level;
    bool hidden;
  };
  for (const Case& c : std::vector<Case>{{0, kRowInCollapsedGroup | kRowCollapsedFirst, 0, false},
                                         {1, kRowInCollapsedGroup, -1, true},
                                         {2, kRowInCollapsedGroup | kRowCollapsedLast, 0, true},
                                         {3, 0, -1, false},
                                         {4, 0, -1, false}}) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Cell(c.row, 0), c.row < 3 ? L"B" : L"A");
    EXPECT_EQ(Marks(c.row), c.marks);
    EXPECT_EQ(table->nGetNiveauLigne(c.row), c.level);
    EXPECT_EQ(liste.bLigneMasquee(c.row, table->pclGetLigne(c.row)), c.hidden);
  }
  // Expanding gives every row back.
  table->InverseEtatGroupe(0, 0, nullptr);
  for (int64_t r = 0; r < 5; ++r) EXPECT_FALSE(liste.bLigneMasquee(r, table->pclGetLigne(r))) << r;
}

// The first or last row of a group, with that row's cell in a column when asked.
TEST_F(TableBreaks, AGroupsBoundRowGivesItsCellInTheColumnAsked) {
  Rows({L"A	a1", L"A	a2", L"B	b1"});
  Breaks({0});
  struct Case {
    int64_t row;
    bool first;
    int32_t column;
    int64_t bound;
    const wchar_t* cell;
  };
  for (const Case& c : std::vector<Case>{{1, true, 1, 0, L"a1"},
                                         {0, false, 1, 1, L"a2"},
                                         {2, true, 0, 2, L"B"},
                                         {1, true, 7, 0, nullptr},
                                         {9, true, 1, -1, nullptr}}) {
    SCOPED_TRACE(testing::Message() << c.row << (c.first ? " first" : " last") << " column " << c.column);
    CCelluleTable* cell = reinterpret_cast<CCelluleTable*>(1);
    EXPECT_EQ(table->nGetLigneBorne(0, c.row, c.first, c.column, &cell), c.bound);
    if (!c.cell) {
      EXPECT_EQ(cell, nullptr);
      continue;
    }
    ASSERT_NE(cell, nullptr);
    CValeur porteur;
    EXPECT_STREQ(pszValeurTexte(cell->valeur, porteur, nullptr), c.cell);
  }
}

// With two breaks, collapsing everything collapses the inner groups under the outer ones and brings the caret to
// its outer group's first row; expanding everything shows every row again.
TEST_F(TableBreaks, CollapsingAllFoldsBothLevelsAndTheCaretGoesToItsOuterGroup) {
  Rows({L"A	a", L"A	a", L"A	b", L"B	c", L"B	c"});
  Breaks({0, 1});
  table->SetLigneCurseur(2, 0);
  table->ReplieTout();
  EXPECT_EQ(table->m_nLigneCurseur, 0);
  for (const auto& [row, level] : std::vector<std::pair<int64_t, int32_t>>{{0, 0}, {3, 0}}) {
    EXPECT_TRUE(table->bEstReplie(row, level)) << row;
    EXPECT_FALSE(table->bLigneMasqueeRupture(row)) << row;
  }
  for (int64_t r : {1, 2, 4}) EXPECT_TRUE(table->bLigneMasqueeRupture(r)) << r;
  table->DeplieTout();
  for (int64_t r = 0; r < 5; ++r) {
    EXPECT_EQ(Marks(r), 0u) << r;
    EXPECT_FALSE(table->bLigneMasqueeRupture(r)) << r;
  }
}

// Deleting the first row of a collapsed group hands its place to the next row of the group, which then shows the
// group; removing the column of a break leaves the break without a column, and a break on a later column keeps its.
TEST_F(TableBreaks, ADeletedFirstRowHandsItsGroupOnAndARemovedColumnTakesItsBreakAlong) {
  Rows({L"A\t1\tx", L"B\t2\tx", L"B\t3\tx", L"B\t4\ty", L"C\t5\ty"});
  Breaks({0});
  bool bResultat = false;
  table->ChangeEtatGroupe(1, 0, true, 0, &bResultat);
  ASSERT_EQ(Marks(1), kRowInCollapsedGroup | kRowCollapsedFirst);
  ASSERT_TRUE(table->bSupprimeLigne(1, 0, nullptr));
  EXPECT_EQ(Marks(1), kRowInCollapsedGroup | kRowCollapsedFirst);
  EXPECT_EQ(Cell(1, 1), L"3");
  EXPECT_FALSE(table->bLigneMasqueeRupture(1));
  Breaks({2});
  ASSERT_TRUE(table->bSupprimeColonne(0));
  EXPECT_EQ(table->nGetColonneRupture(0), -1);
  EXPECT_EQ(table->nGetColonneRupture(1), 1) << "Z, now the second column";
}

// The questions that the painter, the keyboard and the language ask of the breaks: the levels of the zones, the
// headers that a row opens, the inner groups' starts and the pinned headers that are defined even while the table
// shows no break.
TEST_F(TableBreaks, ZonesAnswerTheirLevelsAndRowsTheHeadersTheyOpen) {
  Rows({L"A\ta", L"A\ta", L"A\tb", L"B\tb"});
  Breaks({0, 1});
  int32_t header = -1;
  EXPECT_EQ(table->nGetNiveauZoneChamp(table->pclGetPied(1), &header), 1);
  EXPECT_EQ(header, 0);
  EXPECT_EQ(table->nGetNiveauZoneChamp(table->pclGetEntete(0), &header), 0);
  EXPECT_EQ(header, 1);
  EXPECT_EQ(table->nGetNiveauZoneChamp(nullptr, &header), -1);
  const int32_t h0 = table->nGetHauteurZone(0, true);
  const int32_t h1 = table->nGetHauteurZone(1, true);
  struct Case {
    int64_t row;
    int32_t headers;
    bool innerStart;
  };
  // Row 0 opens both groups, row 2 the inner one only, row 1 none, row 3 both again.
  for (const Case& c : {Case{0, h0 + h1, true}, Case{1, 0, false}, Case{2, h1, true}, Case{3, h0 + h1, true}}) {
    EXPECT_EQ(table->nGetHauteurTousEntetesLigne(c.row), c.headers) << c.row;
    EXPECT_EQ(table->bDebutGroupeInterieur(c.row), c.innerStart) << c.row;
  }
  table->SetEnteteVisible(1, false);
  EXPECT_EQ(table->nGetHauteurTousEntetesLigne(2), 0) << "a hidden header opens nothing";
  EXPECT_FALSE(table->bAEnteteFixeDefini());
  table->pclGetEntete(0)->SetEpinglee(true);
  EXPECT_TRUE(table->bAEnteteFixeDefini());
  EXPECT_TRUE(table->bAEntetesFixes());
  // A pinned header stays defined while the table is transposed, where no break is in force.
  table->m_bTransposee = 1;
  EXPECT_FALSE(table->bAEntetesFixes());
  EXPECT_TRUE(table->bAEnteteFixeDefini());
  table->m_bTransposee = 0;
}

// A cell is as high as its row's own line: the break header above the first row of a group and the footer below
// its last are drawn with those rows but are not their cells'.
TEST_F(TableBreaks, ACellsHeightLeavesOutTheBreakZonesDrawnWithItsRow) {
  Rows({L"A\ta", L"A\tb", L"A\tc"});
  Breaks({0});
  ASSERT_TRUE(table->bRupturesActives());
  const int32_t line = table->nHauteurLigne(1);
  ASSERT_GT(table->nHauteurLigne(0), line) << "the first row carries the group's header";
  for (int64_t row : {0, 1, 2}) EXPECT_EQ(table->nGetHauteurCellule(row, 1), line) << row;
}

// A break taken out of the list is put back at a level clamped to the list, and a break on a data item that no
// column shows gets a hidden column of its own.
TEST_F(TableBreaks, ABreakPutBackLandsAtAClampedLevelAndAnItemWithoutColumnGetsOne) {
  Rows({L"A\ta", L"B\tb"});
  Breaks({0, 1});
  CRuptureTable* outer = table->pclRetireRupture(0);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(table->nPlaceRupture(99, outer), 1);
  outer->Libere();
  EXPECT_EQ(table->nGetIndiceRupture(outer), 1);
  EXPECT_EQ(table->nGetColonneRupture(0), 1);
  EXPECT_EQ(&table->pclGetRupture(1)->Entete(), table->pclGetEntete(1));
  const int32_t columns = table->nGetNbColonnes();
  table->AjouteRuptureRubrique(L"X");
  EXPECT_EQ(table->nGetNbColonnes(), columns) << "X has its column";
  table->AjouteRuptureRubrique(L"Region");
  EXPECT_EQ(table->nGetNbColonnes(), columns + 1);
  EXPECT_EQ(table->pclChercheChamp(L"Nowhere"), nullptr);
}

// A break finds its zones and their controls by name, a control answers its zone's level and group, and only the
// shown zones give their controls to a collection.
TEST_F(TableBreaks, ABreakFindsItsZonesAndControlsByNameAndCollectsTheShownOnesOnly) {
  Rows({L"A\ta", L"A\tb", L"B\tc"});
  Breaks({0});
  CRuptureTable* rupture = table->pclGetRupture(0);
  rupture->Entete().SetNom(L"GroupTop");
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Button), &objet), S_OK);
  CChamp* go = objet->pclGetChamp();
  go->SetNom(L"Go");
  rupture->Pied().Conteneur().AjouteChamp(go, 0);
  go->nLibereReference();
  EXPECT_EQ(rupture->pclChercheObjet(L"GroupTop", kFindExact), &rupture->Entete());
  EXPECT_EQ(rupture->pclChercheObjet(L"Go", kFindExact), go);
  EXPECT_EQ(table->pclChercheObjet(L"Go", kFindExact), go);
  EXPECT_EQ(table->pclChercheChamp(L"Go"), go);
  EXPECT_EQ(table->nGetNiveauControle(*go), 0);
  // The footer's group at row 0 ends at row 1; forced to its first row, it starts at 0.
  EXPECT_EQ(table->nGetLigneBorneControle(*go, 0, 0), 1);
  EXPECT_EQ(table->nGetLigneBorneControle(*go, 1, CChampTable::kBorneControlePremiere), 0);
  std::vector<CChamp*> champs;
  rupture->CollecteChamps(champs);
  EXPECT_EQ(champs, std::vector<CChamp*>{go});
  table->SetPiedVisible(0, false);
  champs.clear();
  rupture->CollecteChamps(champs);
  EXPECT_TRUE(champs.empty()) << "a hidden footer gives none";
  int visited = 0;
  table->VisiteChampsZones([&](CChamp&, int32_t) { ++visited; });
  EXPECT_EQ(visited, 0);
}

// A break's row host reads its zone control's horizontal place (property 8) as the control has it; without a
// control the answer is the empty text.
TEST_F(TableBreaks, ABreaksRowHostReadsItsZoneControlsPlace) {
  Rows({L"A\ta", L"B\tb"});
  Breaks({0});
  CRuptureTable* rupture = table->pclGetRupture(0);
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Button), &objet), S_OK);
  CChamp* go = objet->pclGetChamp();
  go->SetPosition(40, 3);
  rupture->Entete().Conteneur().AjouteChamp(go, 0);
  go->nLibereReference();
  CValeur porteur;
  CValeur x;
  rupture->GetXEnfantLigne(go, 1, x);
  EXPECT_TRUE(x.bEstNumerique());
  EXPECT_EQ(nValeurEntier(x), 40);
  CValeur aucun;
  rupture->GetXEnfantLigne(nullptr, 1, aucun);
  EXPECT_TRUE(aucun.bEstChaine());
  EXPECT_STREQ(pszValeurTexte(aucun, porteur, nullptr), L"");
}

// A control that keeps a window for each row it shows, as a looper does in its per-row layout: it keeps the rule's
// answers, and a new value in the break's column moves the boundary at once all the same.
class TableWithRowWindows : public CChampTable {
 public:
  bool bModeFenSupport() override { return true; }
};

TEST(TableBreaksKept, KeptBoundariesFollowANewValueInTheBreaksColumn) {
  auto* table = new TableWithRowWindows();
  ASSERT_NE(table->AjouteNouvelleColonne(L"X", kColumnKindEdit), nullptr);
  for (const wchar_t* row : {L"A", L"A", L"B"}) table->nAjouteLigneTexte(row, 0);
  table->SetColonneRupture(table->nAjouteRupture(), 0);
  EXPECT_FALSE(table->bBorneRuptureCache(1, 0, true));
  EXPECT_TRUE(table->bBorneRuptureCache(2, 0, true));
  CValeur c;
  c.SetChaine(L"C");
  table->SetValeurCellule(0, 1, c);
  EXPECT_TRUE(table->bBorneRuptureCache(1, 0, true));
  EXPECT_TRUE(table->bBorneRuptureCache(0, 0, false));
  table->nLibereReference();
}

// The kept answers go with the breaks they were of: once two breaks swap, a break takes another column or one is
// taken out, each level's boundaries are those of the break that now stands at it.
TEST(TableBreaksKept, KeptBoundariesFollowTheBreaksWhenTheyAreSwappedChangedOrTakenOut) {
  auto* table = new TableWithRowWindows();
  for (const wchar_t* name : {L"X", L"Y"}) ASSERT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
  for (const wchar_t* row : {L"A\ta", L"A\tb", L"B\tb"}) table->nAjouteLigneTexte(row, 0);
  table->SetColonneRupture(table->nAjouteRupture(), 0);
  table->SetColonneRupture(table->nAjouteRupture(), 1);
  // Whether rows 1 and 2 start a group of level 0.
  const auto starts = [&] {
    return std::vector<bool>{table->bBorneRuptureCache(1, 0, true), table->bBorneRuptureCache(2, 0, true)};
  };
  EXPECT_EQ(starts(), (std::vector<bool>{false, true})) << "on X: A, A, B";
  table->EchangeRuptures(0, 1);
  EXPECT_EQ(table->nGetColonneRupture(0), 1);
  EXPECT_EQ(starts(), (std::vector<bool>{true, false})) << "on Y: a, b, b";
  table->SetColonneRupture(0, 0);
  EXPECT_EQ(starts(), (std::vector<bool>{false, true})) << "on X again";
  table->SetColonneRupture(0, 1);
  EXPECT_EQ(starts(), (std::vector<bool>{true, false}));
  CRuptureTable* taken = table->pclRetireRupture(0);
  ASSERT_NE(taken, nullptr);
  taken->Libere();
  EXPECT_EQ(starts(), (std::vector<bool>{false, true})) << "X's break is level 0 now";
  table->nLibereReference();
}

// The break list's accessors: a swap exchanges two breaks and nothing else, each break's zones are shown, named and
// sized one by one, and an index out of the list answers the neutral value and changes nothing.
TEST_F(TableBreaks, TheBreakListSwapsTwoBreaksAndReadsAndWritesEachOneAlone) {
  Rows({L"A\ta", L"A\tb", L"B\tb"});
  Breaks({0, 1});
  CRuptureTable* first = table->pclGetRupture(0);
  CRuptureTable* second = table->pclGetRupture(1);
  for (auto [i, j] : {std::pair{0, 2}, std::pair{-1, 0}, std::pair{1, 1}}) {
    table->EchangeRuptures(i, j);
    EXPECT_EQ(table->pclGetRupture(0), first);
    EXPECT_EQ(table->pclGetRupture(1), second);
  }
  table->EchangeRuptures(1, 0);
  EXPECT_EQ(table->pclGetRupture(0), second);
  EXPECT_EQ(table->nGetIndiceRupture(first), 1);
  EXPECT_EQ(Bounds(0, true), (std::vector<int64_t>{0, 1})) << "the outer groups are Y's";
  EXPECT_EQ(Bounds(1, true), (std::vector<int64_t>{0, 1, 2}));

  table->SetPiedVisible(0, false);
  EXPECT_FALSE(table->bGetPiedVisible(0));
  EXPECT_TRUE(table->bGetPiedVisible(1));
  EXPECT_TRUE(table->bGetEnteteVisible(0));
  table->SetRubriqueRupture(1, L"Y");
  EXPECT_STREQ(table->pszGetRubriqueRupture(1), L"Y");
  EXPECT_STREQ(table->pszGetRubriqueRupture(0), L"");
  table->SetHauteurEntete(0, 30);
  table->SetHauteurPied(1, 12);
  EXPECT_EQ(table->nGetHauteurEntete(0), 30);
  EXPECT_EQ(table->nGetHauteurPied(1), 12);
  EXPECT_NE(table->nGetHauteurPied(0), 12);

  for (int32_t bad : {-1, 2}) {
    SCOPED_TRACE(bad);
    table->SetPiedVisible(bad, false);
    table->SetHauteurEntete(bad, 50);
    table->SetHauteurPied(bad, 50);
    table->SetRubriqueRupture(bad, L"X");
    EXPECT_FALSE(table->bGetEnteteVisible(bad));
    EXPECT_FALSE(table->bGetPiedVisible(bad));
    EXPECT_STREQ(table->pszGetRubriqueRupture(bad), L"");
    EXPECT_EQ(table->nGetHauteurEntete(bad), 0);
    EXPECT_EQ(table->nGetHauteurPied(bad), 0);
  }
  EXPECT_TRUE(table->bGetPiedVisible(1));
  EXPECT_EQ(table->nGetHauteurEntete(0), 30);
  EXPECT_STREQ(table->pszGetRubriqueRupture(1), L"Y");
}

// Rows that a drag moved out leave as the selection does: the first row of a collapsed group hands the group on, the
// groups are found again among the rows that stay, and no other row goes.
TEST_F(TableBreaks, RowsMovedOutByADragLeaveTheGroupsOfTheRowsThatStay) {
  Rows({L"A\t1", L"A\t2", L"B\t3", L"B\t4", L"C\t5", L"C\t6"});
  Breaks({0});
  ASSERT_EQ(Bounds(0, true), (std::vector<int64_t>{0, 2, 4}));
  bool bResultat = false;
  table->ChangeEtatGroupe(2, 0, true, 0, &bResultat);
  ASSERT_EQ(Marks(2), kRowInCollapsedGroup | kRowCollapsedFirst);
  table->m_bMultiSelection = 1;
  for (int64_t row : {1, 2, 4}) table->AjouteSelection(row);  // A2, the collapsed B3 and C5
  table->FinDeplacementSource();
  std::vector<std::wstring> rows;
  for (int64_t r = 0; r < table->nGetNbLignes(); ++r) rows.push_back(Cell(r, 1));
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"1", L"4", L"6"}));
  EXPECT_EQ(Marks(1), kRowInCollapsedGroup | kRowCollapsedFirst | kRowCollapsedLast);
  EXPECT_EQ(Bounds(0, true), (std::vector<int64_t>{0, 1, 2}));
  EXPECT_EQ(Bounds(0, false), (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(TableBreaks, TheBreakSortKeepsTheBreaksColumnInTheDirectionItHas) {
  Rows({L"C\t2", L"C\t1", L"B\t3", L"A\t2", L"A\t1"});
  Breaks({0});
  int32_t colonne = 1;
  int32_t sens = 1;
  table->TrieAvecRuptures(&colonne, &sens, 1, 0);
  std::vector<std::wstring> rows;
  for (int64_t r = 0; r < table->nGetNbLignes(); ++r) rows.push_back(Cell(r, 0) + Cell(r, 1));
  EXPECT_EQ(rows, (std::vector<std::wstring>{L"C1", L"C2", L"B3", L"A1", L"A2"}));
  // A collapsed group stays collapsed once the rows moved.
  table->ChangeEtatGroupe(3, 0, true, 0, nullptr);
  table->TrieAvecRuptures(&colonne, &sens, 1, 0);
  EXPECT_TRUE(table->bEstReplie(3, 0));
  EXPECT_EQ(Marks(4), kRowInCollapsedGroup | kRowCollapsedLast);
}

TEST_F(TableBreaks, ARememberedLineNamesTheRowItsCollapsedLevelsAndItsBreakValues) {
  Rows({L"P\tQ\tR", L"P\tQ\tR", L"S\tT\tU"});
  Breaks({0, 1, 2});
  table->ChangeEtatGroupe(0, 2, true, 0, nullptr);
  table->ChangeEtatGroupe(0, 0, true, 0, nullptr);
  EXPECT_EQ(std::wstring(table->sGetEtatRuptureLigne(0).pszOuVide()), L"0;5;P;Q;R;");
  // A row without attributes counts as collapsed at every level.
  table->ChangeEtatGroupe(2, 0, true, 0, nullptr);
  table->SupprimeAttributsLignes();
  EXPECT_EQ(std::wstring(table->sGetEtatRuptureLigne(2).pszOuVide()), L"2;7;S;T;U;");
  // A line whose values no longer match its row, or without its first two fields, changes nothing.
  table->DeplieTout();
  table->AppliqueEtatRuptureLigne(L"2;1;P;Q;R;");
  table->AppliqueEtatRuptureLigne(L"2");
  EXPECT_FALSE(table->bEstReplie(2, 0));
  table->AppliqueEtatRuptureLigne(L"2;1;S;T;U;");
  EXPECT_TRUE(table->bEstReplie(2, 0));
}

TEST_F(TableBreaks, AZoneRecordIsReadBackAndOutOfRangeVersionsAreRefused) {
  Breaks({0});
  CZoneRupture& zone = *table->pclGetEntete(0);
  EXPECT_TRUE(zone.bEstEntete());
  EXPECT_EQ(zone.nGetHauteur96(), kBreakZoneHeight96);
  EXPECT_EQ(zone.nGetCouleurFond(), kBreakZoneShade);
  EXPECT_EQ(zone.nGetEtatCalcul(), kBreakZoneNotComputed);
  zone.SetHauteur96(31);
  zone.SetCouleurFond(RGB(1, 2, 3));
  zone.SetEpinglee(true);
  zone.SetIdentifiant(0x123456789ABCDEF0ull);
  CFluxMemoire flux;
  zone.Ecrit(flux);
  const uint32_t nTaille = flux.nPosition();
  flux.nRembobine();
  CZoneRupture& pied = *table->pclGetPied(0);
  uint32_t nErreur = 0;
  try {
    pied.Lit(flux);
  } catch (CXError& e) {
    nErreur = e.nIdentifiant;
  }
  ASSERT_EQ(nErreur, 0u);
  EXPECT_EQ(flux.nPosition(), nTaille);
  EXPECT_EQ(pied.nGetHauteur96(), 31);
  EXPECT_EQ(pied.nGetCouleurFond(), RGB(1, 2, 3));
  EXPECT_TRUE(pied.bEpinglee());
  EXPECT_EQ(pied.nGetIdentifiant(), 0x123456789ABCDEF0ull);
  for (const auto& [version, error] : {std::pair<uint32_t, uint32_t>{1000, 10014}, {1101, 10084}}) {
    CFluxMemoire bad;
    bad.EcritEntier(version);
    bad.nRembobine();
    uint32_t got = 0;
    try {
      pied.Lit(bad);
    } catch (CXError& e) {
      got = e.nIdentifiant;
    }
    EXPECT_EQ(got, error) << version;
  }
  // A footer without controls has nothing to compute.
  EXPECT_EQ(pied.bCalcule(0, -1), 1);
  EXPECT_EQ(pied.nGetEtatCalcul(), kBreakZoneNothingToCompute);
}

// A damaged record's height beyond the widest length reads as that length, so that the heights the table adds up
// stay within a coordinate.
TEST_F(TableBreaks, AZoneRecordsHeightBeyondTheWidestLengthReadsAsIt) {
  Rows({L"A\ta"});
  Breaks({0});
  CZoneRupture& entete = *table->pclGetEntete(0);
  entete.SetHauteur96(INT32_MAX);
  CFluxMemoire flux;
  entete.Ecrit(flux);
  flux.nRembobine();
  entete.Lit(flux);
  EXPECT_EQ(entete.nGetHauteur96(), kStyleMostLength);
  CValeur y;
  ASSERT_TRUE(table->pclGetPied(0)->bGetProprieteParId(Property::Y, y, nullptr));
  EXPECT_GT(nValeurEntier(y), 0);
}

// A zone's visibility, its second flag and its background colour read back as written, on headers and footers; a
// header hidden lifts the headers of the inner breaks by its height.
TEST_F(TableBreaks, AZonesVisibilityFlagAndColourReadBackAndAHiddenHeaderLiftsTheInnerOnes) {
  Rows({L"A\t1", L"B\t2"});
  Breaks({0, 1});
  const auto integer = [](CObjet& zone, Property property) {
    CValeur valeur;
    EXPECT_TRUE(zone.bGetProprieteParId(property, valeur, nullptr));
    return nValeurEntier(valeur);
  };
  const auto write = [](CObjet& zone, Property property, int32_t n) {
    CValeur valeur(n);
    EXPECT_TRUE(zone.bSetProprieteParId(property, valeur, nullptr));
  };
  CZoneRupture& outer = *table->pclGetEntete(0);
  CZoneRupture& inner = *table->pclGetEntete(1);
  for (CZoneRupture* zone : {&outer, table->pclGetPied(0)}) {
    SCOPED_TRACE(zone == &outer ? "header" : "footer");
    for (int32_t n : {0, 1}) {
      write(*zone, Property::Visible, n);
      EXPECT_EQ(integer(*zone, Property::Visible), n);
      write(*zone, Property::InitialVisible, n);
      EXPECT_EQ(integer(*zone, Property::InitialVisible), n);
    }
    for (int32_t colour : {0x123456, -1}) {
      write(*zone, Property::BackgroundColour, colour);
      EXPECT_EQ(integer(*zone, Property::BackgroundColour), colour);
    }
  }
  EXPECT_EQ(table->pclGetRupture(0)->bEnteteSecond, 1);
  EXPECT_EQ(table->pclGetRupture(0)->bPiedSecond, 1);
  write(outer, Property::Height, 30);
  const int32_t height = integer(outer, Property::Height);
  ASSERT_GT(height, 0);
  const int32_t shown = integer(inner, Property::Y);
  write(outer, Property::Visible, 0);
  EXPECT_EQ(integer(inner, Property::Y), shown - height);
  write(outer, Property::Visible, 1);
  EXPECT_EQ(integer(inner, Property::Y), shown);
}

// A zone's background reads as the colour it paints: a system colour as its RGB value, a new zone's shade too.
TEST_F(TableBreaks, AZonesBackgroundReadsAsItsRgbValue) {
  Rows({L"A\t1"});
  Breaks({0});
  CZoneRupture& zone = *table->pclGetEntete(0);
  const auto background = [&] {
    CValeur valeur;
    EXPECT_TRUE(zone.bGetProprieteParId(Property::BackgroundColour, valeur, nullptr));
    return nValeurEntier(valeur);
  };
  EXPECT_EQ(background(), static_cast<int32_t>(GetSysColor(COLOR_BTNHIGHLIGHT)));
  CValeur window(static_cast<int32_t>(ox::kCouleurFondFenetre));
  ASSERT_TRUE(zone.bSetProprieteParId(Property::BackgroundColour, window, nullptr));
  EXPECT_EQ(background(), static_cast<int32_t>(GetSysColor(COLOR_WINDOW)));
  EXPECT_EQ(zone.Cadre().nCouleurFond, ox::kCouleurFondFenetre) << "the code is kept as written";
}

TEST_F(TableBreaks, AZonesParentIsItsTableAndItsFullNameGoesThroughIt) {
  Breaks({0});
  table->SetNom(L"TABLE_Clients");
  CZoneRupture& zone = *table->pclGetEntete(0);
  zone.SetNom(L"Entete");
  EXPECT_EQ(zone.pclGetParent(), table);
  CChaine sTable, sZone;
  table->GetNomComplet(sTable);
  zone.GetNomComplet(sZone);
  EXPECT_EQ(std::wstring(sZone.pszOuVide()), std::wstring(sTable.pszOuVide()) + L".Entete");
}

// The same table that no window holds.
class TableBreaksWithoutAWindow : public TableBreaks {
 protected:
  bool InAWindow() const override { return false; }
};

// Other modules reach a zone's controls through the zone's interface object: its container query gives the table
// of the controls, whose reference operations are the zone's and whose first operation destroys the object.
TEST_F(TableBreaksWithoutAWindow, AZonesInterfaceObjectHandsTheTableOfItsControls) {
  Breaks({0});
  CZoneRupture& pied = *table->pclGetPied(0);
  pied.SetNom(L"GroupBottom");
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Button), &objet), S_OK);
  CChamp* go = objet->pclGetChamp();
  go->SetNom(L"Go");
  pied.Conteneur().AjouteChamp(go, 0);
  go->nLibereReference();

  auto* face = static_cast<IReferenceChamp*>(pied.pclGetInterface());
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->pclGetElement(), &pied);
  EXPECT_EQ(face->nGetTypeChamp(), kBreakZoneType);
  auto* controles = static_cast<IElementsConteneur*>(face->pclGetInterfaceConteneur());
  ASSERT_NE(controles, nullptr);
  EXPECT_EQ(controles->pclGetElement(), &pied);
  EXPECT_EQ(controles->nGetNbChamps(), 1);
  EXPECT_EQ(controles->pclGetChampNumero(1), go);
  for (int32_t n : {0, 2, -1}) EXPECT_EQ(controles->pclGetChampNumero(n), nullptr) << n;
  EXPECT_EQ(controles->pclChercheParNom(L"go"), go);
  const int32_t nReferences = pied.nGetReferences();
  EXPECT_EQ(controles->nAjouteReference(), nReferences + 1);
  EXPECT_EQ(controles->nLibere(), nReferences);
  face->nLibere();

  // Destroyed through the controls' table, the object is made again on the next request.
  controles->Detruit();
  EXPECT_EQ(pied.pclGetInterfaceExistante(), nullptr);
  auto* again = static_cast<IElementsConteneur*>(pied.pclGetInterfaceConteneur());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->nGetNbChamps(), 1);
  controles = again;
  controles->RetireChamp(go);
  EXPECT_EQ(pied.Conteneur().nGetNbChamps(), 0);
}

// A zone's collapsed state is the one of the current row's group at its level; without a current row it reads false
// and a write changes nothing.
TEST_F(TableBreaks, AZonesCollapsedStateIsTheCurrentRowsGroupAtItsLevel) {
  Rows({L"A\ta", L"A\tb", L"B\tb", L"B\tc"});
  Breaks({0});
  CZoneRupture* zone = table->pclGetEntete(0);
  ASSERT_NE(zone, nullptr);
  auto read = [&] {
    CValeur lue;
    EXPECT_TRUE(zone->bGetProprieteParId(Property::BreakState, lue, nullptr));
    return bValeurBooleen(lue) != 0;
  };
  auto write = [&](int32_t collapsed) {
    CValeur valeur(collapsed);
    EXPECT_TRUE(zone->bSetProprieteParId(Property::BreakState, valeur, nullptr));
  };
  ASSERT_EQ(table->nGetLigneEnCours(), -1);
  EXPECT_FALSE(read());
  write(1);
  EXPECT_FALSE(table->bEstReplie(0, 0) || table->bEstReplie(2, 0)) << "no current row, no group";
  table->SelectionneLigne(2);
  ASSERT_EQ(table->nGetLigneEnCours(), 2);
  EXPECT_FALSE(read());
  write(1);
  EXPECT_TRUE(table->bEstReplie(2, 0)) << "the group of B";
  EXPECT_FALSE(table->bEstReplie(0, 0));
  EXPECT_TRUE(read());
  write(0);
  EXPECT_FALSE(table->bEstReplie(2, 0));
  EXPECT_FALSE(read());
  // A current row that its group's collapse hides is current no longer: the zone then reads false.
  table->SelectionneLigne(3);
  write(1);
  EXPECT_TRUE(table->bEstReplie(2, 0)) << "from the group's first row";
  EXPECT_EQ(table->nGetLigneEnCours(), -1);
  EXPECT_FALSE(read());
}

TEST(TableBreakZoneAlone, AZoneNoTableHoldsKeepsTheHeightItIsGiven) {
  auto* zone = new CZoneRupture;
  EXPECT_EQ(zone->pclGetParent(), nullptr);
  CValeur hauteur(40);
  ASSERT_TRUE(zone->bSetProprieteParId(Property::Height, hauteur, nullptr));
  EXPECT_EQ(zone->nGetHauteur96(), 40);
  CValeur lue;
  ASSERT_TRUE(zone->bGetProprieteParId(Property::Height, lue, nullptr));
  EXPECT_EQ(nValeurEntier(lue), 40);
  zone->nLibereReference();
}

// Without a table a zone has no place and no group: its position reads 0, its collapsed state false, and a write
// of the state is taken and changes nothing.
TEST(TableBreakZoneAlone, AZoneNoTableHoldsIsAtNoughtAndNeverCollapsed) {
  auto* zone = new CZoneRupture;
  CValeur lue;
  ASSERT_TRUE(zone->bGetProprieteParId(Property::X, lue, nullptr));
  EXPECT_EQ(nValeurEntier(lue), 0);
  CValeur replie(1);
  EXPECT_TRUE(zone->bSetProprieteParId(Property::BreakState, replie, nullptr));
  ASSERT_TRUE(zone->bGetProprieteParId(Property::BreakState, lue, nullptr));
  EXPECT_FALSE(bValeurBooleen(lue));
  zone->nLibereReference();
}

// A zone that no table holds answers the questions meant for its table with nothing: a control in it has no parent
// and no parent's growth, its origin gains nothing from the zone, and a name looked for in the zone finds nothing
// past it.
TEST(TableBreakZoneAlone, AControlInAZoneNoTableHoldsFindsNoParentThroughIt) {
  auto* zone = new CZoneRupture;
  EXPECT_EQ(zone->Conteneur().pclGetChampProprietaire(), nullptr);
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(nIdType(ControlType::Button), &objet), S_OK);
  CChamp* go = objet->pclGetChamp();
  go->SetNom(L"Go");
  zone->Conteneur().AjouteChamp(go, 0);
  ASSERT_EQ(go->pclGetConteneur(), &zone->Conteneur());
  EXPECT_EQ(go->pclGetChampParent(), nullptr);
  EXPECT_EQ(go->pclGetFenetreMere(), nullptr);
  int32_t dx = -1, dy = -1;
  EXPECT_FALSE(go->bGetVariationParent(dx, dy));
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
  POINT origine{3, 4};
  go->GetOrigineConteneurs(origine);
  EXPECT_EQ(origine.x, 3);
  EXPECT_EQ(origine.y, 4);
  EXPECT_FALSE(zone->Conteneur().bModeConception());
  EXPECT_EQ(go->pclGetParentType42(false, nullptr), nullptr);
  EXPECT_EQ(zone->Conteneur().pclChercheObjet(L"Other", ox::kFindChildren), nullptr);
  zone->Conteneur().RetireChamp(go, 0);
  go->nLibereReference();
  zone->nLibereReference();
}

// The zones are as wide as the columns, or as the client area when a column stretches or columns are anchored.
TEST_F(TableBreaks, ZonesSpanTheClientWidthWhenColumnsStretchOrAreAnchored) {
  Breaks({0});
  const int32_t nColonnes = table->nGetLargeurZones(0);
  ASSERT_GT(nColonnes, 0);
  EXPECT_EQ(table->nGetLargeurZones(nColonnes + 500), nColonnes);
  table->pclGetColonne(1)->m_nOptionEC = 50;
  EXPECT_EQ(table->nGetLargeurZones(nColonnes + 500), nColonnes + 500);
  EXPECT_EQ(table->nGetLargeurZones(nColonnes - 5), nColonnes) << "never narrower than the columns";
  table->pclGetColonne(1)->m_nOptionEC = 0;
  table->m_nColonneEtiree = 2;
  EXPECT_EQ(table->nGetLargeurZones(nColonnes + 500), nColonnes + 500);
}

// The break record keeps the saved flags of its zones, not whether they are shown now: a header hidden while the
// table runs is shown again when the description is read, and the saved flags come back as shown flags too. A
// record written with further fields is read by skipping them.
TEST_F(TableBreaks, ABreakRecordKeepsItsSavedFlagsAndSkipsFieldsItDoesNotKnow) {
  Breaks({1});
  CRuptureTable& rupture = *table->pclGetRupture(0);
  rupture.bPiedSecond = 0;
  table->SetEnteteVisible(0, false);
  table->SetRubriqueRupture(0, L"Nom");
  CFluxMemoire flux;
  rupture.SauveDescription(flux);
  const uint32_t nTaille = flux.nPosition();
  // A later field appended inside the block: the size word counts it.
  flux.EcritEntier(0x5A5A5A5A);
  flux.nRembobine();
  uint32_t nBloc = 0;
  ASSERT_EQ(flux.nLit(&nBloc, sizeof nBloc), sizeof nBloc);
  int32_t flags[2] = {-1, -1};
  ASSERT_EQ(flux.nLit(flags, sizeof flags), sizeof flags);
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[1], 0);
  flux.nRembobine();
  flux.EcritEntier(nBloc + 4);
  flux.nRembobine();
  CRuptureTable& autre = *table->pclGetRupture(table->nAjouteRupture());
  autre.bEnteteAffiche = autre.bEnteteSecond = 0;
  autre.ChargeDescription(flux);
  EXPECT_EQ(flux.nPosition(), nTaille + 4);
  EXPECT_EQ(autre.bEnteteSecond, 1);
  EXPECT_EQ(autre.bEnteteAffiche, 1);
  EXPECT_EQ(autre.bPiedSecond, 0);
  EXPECT_EQ(autre.bPiedAffiche, 0);
  EXPECT_EQ(std::wstring(autre.sRubrique.pszOuVide()), L"Nom");
  EXPECT_EQ(autre.nColonne, 1);
}

}  // namespace
}  // namespace ox::test

namespace ox::test {
namespace {
// Shown transposed, a table describes no break: its block holds the block's word and a count of 0.
TEST_F(TableBreaks, ATransposedTableWritesABreakBlockOfNoBreak) {
  Breaks({0});
  table->m_bTransposee = 1;
  CFluxMemoire flux;
  table->EcritRuptures(flux);
  flux.nRembobine();
  EXPECT_EQ(flux.nTaille(), 8u);
  int32_t words[2] = {0, -1};
  ASSERT_EQ(flux.nLit(words, sizeof words), sizeof words);
  EXPECT_EQ(words[1], 0);
  table->m_bTransposee = 0;
}
}  // namespace
}  // namespace ox::test

namespace ox::test {
namespace {

CChamp* NewControl(ControlType type, const wchar_t* name) {
  CObjet* objet = nullptr;
  EXPECT_EQ(pclCreeChampParType(nIdType(type), &objet), S_OK);
  CChamp* champ = objet ? objet->pclGetChamp() : nullptr;
  if (champ) champ->SetNom(name);
  return champ;
}

std::wstring Caption(CChamp& champ) {
  CValeur valeur;
  champ.bGetProprieteParId(Property::Caption, valeur, nullptr);
  CValeur porteur;
  return pszValeurEnChaine(valeur, porteur);
}

// A zone lists its controls with what they contain, or its own only, and moves them down three ways: its design
// placement at 96 dpi, its current place alone, or its current place with its anchoring reference.
TEST_F(TableBreaks, AZoneListsAndMovesItsControls) {
  Breaks({0});
  CZoneRupture& zone = *table->pclGetEntete(0);
  CChamp* box = NewControl(ControlType::CollapsibleContainer, L"Box");
  CChamp* inner = NewControl(ControlType::Button, L"Inner");
  CChamp* go = NewControl(ControlType::Button, L"Go");
  ASSERT_TRUE(box && inner && go);
  ASSERT_NE(box->pclGetConteneurEnfants(), nullptr);
  box->pclGetConteneurEnfants()->AjouteChamp(inner, 0);
  zone.Conteneur().AjouteChamp(box, 0);
  zone.Conteneur().AjouteChamp(go, 1);
  for (CChamp* c : {box, inner, go}) c->nLibereReference();
  {
    ox::ReferenceSnapshot<CChamp> all, own;
    zone.AjouteChampsDans(all);
    zone.AjouteChampsDansListe(own);
    EXPECT_EQ(std::vector<CChamp*>(all.begin(), all.end()), (std::vector<CChamp*>{box, inner, go}));
    EXPECT_EQ(std::vector<CChamp*>(own.begin(), own.end()), (std::vector<CChamp*>{box, go}));
  }

  const auto top96 = [&] { return go->Geometrie().nY96; };
  const auto current = [&] {
    RECT rc{};
    go->GetRectangle(rc);
    return rc.top;
  };
  const auto reference = [&] { return go->Geometrie().ptReferenceHautGauche.y; };
  go->SetPosition96(10, 20, 0);
  zone.DecaleChamps(5);
  EXPECT_EQ(top96(), 25) << "the design placement";
  EXPECT_EQ(reference(), 25) << "with the reference it gives";
  int32_t place = current();
  zone.DecaleChampsCourants(4);
  EXPECT_EQ(current(), place + 4);
  EXPECT_EQ(reference(), 25) << "the current place alone";
  EXPECT_EQ(top96(), 25);
  place = current();
  zone.DecaleChampsEtReferences(3);
  EXPECT_EQ(current(), place + 3);
  EXPECT_EQ(reference(), 28);
}

// A window's list of its controls, as the window keeps it.
class ListingWindow : public ox::WindowDisplayServices {
 public:
  void EnregistreChamp(CChamp* pclChamp) override { listed.push_back(pclChamp); }
  void OublieChamp(CChamp* pclChamp) override { std::erase(listed, pclChamp); }
  std::vector<CChamp*> listed;
};
class WindowControl : public CChampStandard {
 public:
  int32_t nGetType() const override { return 2; }
  int32_t nGetIdTexteType() const override { return 738; }
  ox::WindowDisplayServices* pclGetServicesAffichage() override { return &services; }
  ListingWindow services;
};

// Given a parent window, a zone's controls take it; with a registering window they join its list of controls, and
// leave it when the parent window goes.
TEST_F(TableBreaksWithoutAWindow, AZonesControlsTakeTheirWindowAndJoinTheRegisteringWindowsList) {
  Breaks({0});
  CZoneRupture& zone = *table->pclGetPied(0);
  CChamp* go = NewControl(ControlType::Button, L"Go");
  CChamp* stop = NewControl(ControlType::Button, L"Stop");
  ASSERT_TRUE(go && stop);
  zone.Conteneur().AjouteChamp(go, 0);
  zone.Conteneur().AjouteChamp(stop, 1);
  auto* window = new WindowControl();
  zone.SetFenetreChamps(window, nullptr);
  EXPECT_EQ(go->pclGetChampFenetreMere(), window);
  EXPECT_TRUE(window->services.listed.empty()) << "no registering window: no list";
  zone.SetFenetreChamps(window, window);
  EXPECT_EQ(window->services.listed, (std::vector<CChamp*>{go, stop}));
  zone.SetFenetreChamps(nullptr, window);
  EXPECT_EQ(stop->pclGetChampFenetreMere(), nullptr);
  EXPECT_TRUE(window->services.listed.empty());
  for (CChamp* c : {go, stop}) c->nLibereReference();
  window->nLibereReference();
}

// A control that records its reference count whenever it is told that it has no window, and whether it is gone.
class CountedControl : public CChampStandard {
 public:
  explicit CountedControl(bool& gone) : m_gone(gone) {}
  ~CountedControl() override { m_gone = true; }
  int32_t nGetType() const override { return nIdType(ControlType::Button); }
  int32_t nGetIdTexteType() const override { return 0; }
  void SetFenetreMere(CChamp* pclFenetre) override {
    if (!pclFenetre) referencesWithoutWindow.push_back(nGetReferences());
    CChampStandard::SetFenetreMere(pclFenetre);
  }
  std::vector<int32_t> referencesWithoutWindow;

 private:
  bool& m_gone;
};

class TableBreaksListed : public TableBreaks {
 protected:
  bool Listed(CChamp* champ, CFenetre* in = nullptr) {
    const auto& list = (in ? in : window)->FocusFenetre().lstChamps;
    return std::count(list.begin(), list.end(), champ) == 1;
  }
  bool Unlisted(CChamp* champ, CFenetre* in = nullptr) {
    const auto& list = (in ? in : window)->FocusFenetre().lstChamps;
    return std::find(list.begin(), list.end(), champ) == list.end();
  }
};

// A control added to a zone takes its table's window and the table as its owner, and joins the window's list of
// controls once, as any child of a container does (a control that keeps its window keeps it, and the list it is in);
// removed through the zone's table of controls, it leaves the list and has neither window nor owner, and the
// removal holds it until it ends although the zone held its only reference.
TEST_F(TableBreaksListed, AZonesControlTakesTheTablesWindowAndOwnerAndLosesBothWhenRemoved) {
  Breaks({0});
  CZoneRupture& zone = *table->pclGetEntete(0);
  bool gone = false;
  auto* go = new CountedControl(gone);
  go->SetNom(L"Go");
  zone.Conteneur().AjouteChampSimple(go);
  go->nLibereReference();
  EXPECT_EQ(go->pclGetChampFenetreMere(), window);
  EXPECT_EQ(go->Hierarchie().pclProprietaire, table);
  EXPECT_EQ(go->pclGetConteneur(), &zone.Conteneur());
  EXPECT_TRUE(Listed(go));

  CChamp* kept = NewControl(ControlType::Button, L"Kept");
  ASSERT_NE(kept, nullptr);
  zone.Conteneur().AjouteChamp(kept, kOptionKeepWindow);
  EXPECT_EQ(kept->pclGetChampFenetreMere(), nullptr) << "it keeps the window it had: none";
  EXPECT_EQ(kept->Hierarchie().pclProprietaire, table);
  EXPECT_TRUE(Unlisted(kept));
  kept->nLibereReference();

  auto* controls = static_cast<IElementsConteneur*>(zone.pclGetInterfaceConteneur());
  ASSERT_NE(controls, nullptr);
  controls->RetireChamp(go);
  EXPECT_TRUE(gone) << "the zone held the only reference";
  EXPECT_TRUE(Unlisted(go));
  EXPECT_EQ(zone.Conteneur().nGetNbChamps(), 1);
}

// The same removal, of a control that the program still holds: it has neither window nor owner afterwards, and it
// lost its window while the removal held it besides the program and the zone.
TEST_F(TableBreaksListed, AZonesControlRemovedLosesItsWindowAndOwnerWhileTheRemovalHoldsIt) {
  Breaks({0});
  CZoneRupture& zone = *table->pclGetPied(0);
  bool gone = false;
  auto* go = new CountedControl(gone);
  zone.Conteneur().AjouteChampSimple(go);
  ASSERT_EQ(go->pclGetChampFenetreMere(), window);
  ASSERT_EQ(go->Hierarchie().pclProprietaire, table);
  const int32_t held = go->nGetReferences();
  zone.Conteneur().RetireChamp(go, 0);
  EXPECT_FALSE(gone);
  EXPECT_EQ(go->pclGetChampFenetreMere(), nullptr);
  EXPECT_EQ(go->Hierarchie().pclProprietaire, nullptr);
  EXPECT_EQ(go->pclGetConteneur(), nullptr);
  EXPECT_TRUE(Unlisted(go));
  ASSERT_EQ(go->referencesWithoutWindow.size(), 1u);
  EXPECT_EQ(go->referencesWithoutWindow.front(), held + 1);
  go->nLibereReference();
  EXPECT_TRUE(gone);
}

// A break's zone controls follow their table: they leave the window's list when the break is taken out and come
// back once when it is put back, and move from one window's list to the other's with the table.
TEST_F(TableBreaksListed, AZonesControlsFollowTheirBreakAndTheirTableFromWindowToWindow) {
  Breaks({0});
  CChamp* go = NewControl(ControlType::Button, L"Go");
  CChamp* box = NewControl(ControlType::CollapsibleContainer, L"Box");
  CChamp* inner = NewControl(ControlType::Button, L"Inner");
  ASSERT_TRUE(go && box && inner);
  box->pclGetConteneurEnfants()->AjouteChamp(inner, 0);
  table->pclGetEntete(0)->Conteneur().AjouteChamp(go, 0);
  table->pclGetPied(0)->Conteneur().AjouteChamp(box, 0);
  for (CChamp* c : {go, box, inner}) c->nLibereReference();
  for (CChamp* c : {go, box, inner}) EXPECT_TRUE(Listed(c)) << c->pszGetNom();

  CRuptureTable* taken = table->pclRetireRupture(0);
  ASSERT_NE(taken, nullptr);
  for (CChamp* c : {go, box, inner}) {
    EXPECT_TRUE(Unlisted(c)) << c->pszGetNom();
    EXPECT_EQ(c->pclGetChampFenetreMere(), nullptr) << c->pszGetNom();
  }
  EXPECT_EQ(table->nInsereObjetRupture(0, taken), 0);
  taken->Libere();
  for (CChamp* c : {go, box, inner}) {
    EXPECT_TRUE(Listed(c)) << c->pszGetNom();
    EXPECT_EQ(c->pclGetChampFenetreMere(), window) << c->pszGetNom();
  }

  auto* other = new CFenetre(true);
  table->SetFenetreMere(other);
  for (CChamp* c : {go, box, inner}) {
    EXPECT_TRUE(Unlisted(c)) << c->pszGetNom();
    EXPECT_TRUE(Listed(c, other)) << c->pszGetNom();
    EXPECT_EQ(c->pclGetChampFenetreMere(), other) << c->pszGetNom();
  }
  table->SetFenetreMere(window);
  for (CChamp* c : {go, box, inner}) EXPECT_TRUE(Listed(c)) << c->pszGetNom();
  EXPECT_EQ(other->FocusFenetre().lstChamps.nNombre(), 0);
  other->nLibereReference();
}

// An attribute column bound to a header's label gives the label, for its bound property, the value of the row that
// the zone shows: the group's first row; a fill that leaves that property out changes nothing.
TEST_F(TableBreaks, AZoneLabelBoundToAnAttributeColumnShowsItsGroupsFirstRow) {
  Rows({L"A\ta", L"A\tb", L"B\tc"});
  Breaks({0});
  CChamp* label = NewControl(ControlType::Label, L"Title");
  ASSERT_NE(label, nullptr);
  table->pclGetRupture(0)->Entete().Conteneur().AjouteChamp(label, 0);
  label->nLibereReference();
  int32_t column = -1;
  ASSERT_NE(table->pclCreeAttribut(label, static_cast<int32_t>(Property::Caption), &column, false), nullptr);
  for (const auto& [row, text] :
       std::vector<std::pair<int64_t, const wchar_t*>>{{0, L"first"}, {1, L"second"}, {2, L"third"}}) {
    CValeur valeur;
    valeur.SetChaine(text);
    table->SetValeurCellule(column, row, valeur);
  }
  std::vector<int32_t> linked;
  table->ListeColonnesLieesZones(linked);
  EXPECT_EQ(linked, std::vector<int32_t>{column});
  table->RemplitChampsZone(table->pclGetRupture(0)->Entete(), 0, 1, false);
  EXPECT_EQ(Caption(*label), L"first") << "row 1's group starts at row 0";
  table->RemplitZonesRuptureSauf(2, static_cast<int32_t>(Property::Caption));
  EXPECT_EQ(Caption(*label), L"first");
  table->RemplitZonesRuptureSauf(2, -1);
  EXPECT_EQ(Caption(*label), L"third");
  table->RemplitZonesRupture(1, &table->pclGetRupture(0)->Pied());
  EXPECT_EQ(Caption(*label), L"third") << "a fill for the footer leaves the header's label alone";
  // A window in its window mode gives a table of program rows nothing to fill; in its ordinary mode it fills again.
  auto* window = new CFenetre(true);
  table->Hierarchie().pclFenetreMere = window;
  window->SetModeFenetre(true);
  table->RemplitZonesRupture(0, nullptr);
  EXPECT_EQ(Caption(*label), L"third") << "window mode: the label keeps its text";
  table->RemplitZonesRuptureSauf(0, -1);
  EXPECT_EQ(Caption(*label), L"third") << "the fill that leaves a property out, as the painter and hit-test call it";
  window->SetModeFenetre(false);
  table->RemplitZonesRupture(0, nullptr);
  EXPECT_EQ(Caption(*label), L"first");
  table->Hierarchie().pclFenetreMere = nullptr;
  window->nLibereReference();
  // The attribute answers its name, with or without its owner's.
  const std::wstring name = table->pclGetColonne(column)->pszGetNom();
  EXPECT_EQ(table->nChercheColonneAttribut(name.c_str()), column);
  EXPECT_EQ(table->nChercheColonneAttribut((L"Orders." + name).c_str()), column);
  EXPECT_EQ(table->nChercheColonneAttribut(L"X"), -1) << "an ordinary column has no attribute part";
}

// A zone's control whose state a column keeps row by row takes back its designed visibility before each row's state,
// unless a column keeps its visibility too; a table of no window never shows its controls row by row, so a row's
// visibility gives the designed one back too.
TEST_F(TableBreaksWithoutAWindow, AZoneControlTakesBackItsDesignedVisibilityBeforeARowsState) {
  Rows({L"A\ta", L"B\tb"});
  Breaks({0});
  CChamp* label = NewControl(ControlType::Label, L"Title");
  ASSERT_NE(label, nullptr);
  table->pclGetRupture(0)->Entete().Conteneur().AjouteChamp(label, 0);
  label->nLibereReference();
  int32_t state = -1, visible = -1;
  ASSERT_NE(table->pclCreeAttribut(label, static_cast<int32_t>(Property::State), &state, false), nullptr);
  for (int64_t row : {0, 1}) table->SetValeurCellule(state, row, CValeur(0));
  label->SetVisible(false, nullptr, nullptr);
  table->RemplitZonesRupture(0, nullptr);
  EXPECT_TRUE(label->EtatAffichage().bVisible) << "the state starts from the designed visibility";

  ASSERT_NE(table->pclCreeAttribut(label, static_cast<int32_t>(Property::Visible), &visible, false), nullptr);
  for (int64_t row : {0, 1}) table->SetValeurCellule(visible, row, CValeur(0));
  label->SetVisible(false, nullptr, nullptr);
  table->RemplitZonesRuptureSauf(1, static_cast<int32_t>(Property::Visible));
  EXPECT_FALSE(label->EtatAffichage().bVisible) << "a column keeps the visibility: the state leaves it alone";
  table->RemplitZonesRupture(1, nullptr);
  EXPECT_TRUE(label->EtatAffichage().bVisible) << "no window: the row's visibility gives the designed one back";
}

// An object that a member lookup answers without a reference, held for the test's time.
struct Held {
  explicit Held(CObjet* objet) : objet(objet) {
    if (objet) objet->AjouteReference();
  }
  ~Held() {
    if (objet) objet->nLibereReference();
  }
  CObjet* objet;
};

std::wstring Text(CObjet& objet, Property property) {
  CValeur valeur;
  objet.bGetProprieteParId(property, valeur, nullptr);
  CValeur porteur;
  return pszValeurEnChaine(valeur, porteur);
}

int32_t Collapsed(CObjet& zone) {
  CValeur valeur;
  EXPECT_TRUE(zone.bGetProprieteParId(Property::BreakState, valeur, nullptr));
  return nValeurEntier(valeur);
}

// A control in a break zone has the table's rows as its elements: element n is row n - 1, the table's own row
// element with the caller's only reference; a number outside the rows is refused with the table's error, and a
// control that shows no list's rows has no elements at all.
TEST_F(TableBreaks, AZoneControlsElementsAreItsTablesRows) {
  Rows({L"A\ta", L"A\tb", L"B\tc"});
  Breaks({0});
  CChamp* go = NewControl(ControlType::Button, L"Go");
  ASSERT_NE(go, nullptr);
  table->pclGetEntete(0)->Conteneur().AjouteChamp(go, 0);
  go->nLibereReference();

  CXError erreur;
  CObjet* objet = go->pclGetElement(2, &erreur);
  ASSERT_NE(objet, nullptr);
  auto* row = dynamic_cast<CElementColonne*>(objet);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->pclGetTable(), table);
  EXPECT_EQ(row->nGetLigne(), 1);
  EXPECT_EQ(objet->nLibereReference(), 0) << "the caller's reference is the only one";

  for (int32_t number : {0, 4, -1}) {
    CXError refus;
    EXPECT_EQ(go->pclGetElement(number, &refus), nullptr) << number;
    EXPECT_EQ(uint32_t(refus.nIdentifiant), uint32_t(kErrorElementNumberOutOfRange)) << number;
  }

  CChamp* alone = NewControl(ControlType::Button, L"Alone");
  ASSERT_NE(alone, nullptr);
  CXError refus;
  EXPECT_EQ(alone->pclGetElement(1, &refus), nullptr);
  EXPECT_EQ(uint32_t(refus.nIdentifiant), uint32_t(kErrorNotAvailable));
  alone->nLibereReference();
}

// "Orders[row].control" for a control of a break zone: a member element of that row, whose writes go to that row
// only and show in the zone of the row's group; "Orders[row].zone" names the zone at the row, its controls are the
// row's members and it tells whether the row's group is collapsed. Columns come first.
TEST_F(TableBreaks, AZonesControlsAreMembersOfEachRowAndTheZoneIsTheRowsZoneElement) {
  table->SetNom(L"Orders");
  Rows({L"A	a", L"A	b", L"B	c", L"B	d"});
  Breaks({0});
  CZoneRupture& header = table->pclGetRupture(0)->Entete();
  header.SetNom(L"GroupTop");
  CChamp* title = NewControl(ControlType::Label, L"Title");
  CChamp* twin = NewControl(ControlType::Label, L"Y");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(twin, nullptr);
  header.Conteneur().AjouteChamp(title, 0);
  header.Conteneur().AjouteChamp(twin, 1);
  title->nLibereReference();
  twin->nLibereReference();
  CValeur own;
  own.SetChaine(L"Group");
  ASSERT_TRUE(title->bSetProprieteParId(Property::Caption, own, nullptr));

  CElementColonne row2(table, 2), row3(table, 3), row0(table, 0);
  {
    Held member(row2.pclChercheObjet(L"Title", kFindExact));
    ASSERT_NE(member.objet, nullptr);
    auto* element = dynamic_cast<CElementMembreIndice*>(member.objet);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->pclGetMembre(), title);
    EXPECT_EQ(element->nGetLigne(), 2);
    EXPECT_EQ(element->nGetType(), kMemberType);
    EXPECT_EQ(Text(*member.objet, Property::Name), L"Orders[3].Title");
    EXPECT_EQ(Text(*member.objet, Property::Caption), L"Group") << "no row keeps a caption yet: the label's own";
    CValeur second;
    second.SetChaine(L"Second group");
    ASSERT_TRUE(member.objet->bSetProprieteParId(Property::Caption, second, nullptr));
    EXPECT_EQ(Text(*member.objet, Property::Caption), L"Second group");
  }
  EXPECT_EQ(Caption(*title), L"Group") << "the control itself is left alone";
  {
    Held other(row3.pclChercheObjet(L"Title", kFindExact));
    ASSERT_NE(other.objet, nullptr);
    EXPECT_EQ(Text(*other.objet, Property::Caption), L"") << "a row with nothing written, once rows keep one";
  }
  // The zone of group B shows its first row's caption, group A's its own first row's: none.
  table->RemplitChampsZone(header, 0, 3, false);
  EXPECT_EQ(Caption(*title), L"Second group");
  table->RemplitChampsZone(header, 0, 1, false);
  EXPECT_EQ(Caption(*title), L"");

  // A column and a zone control of the same name: the column's cell.
  {
    Held cell(row0.pclChercheObjet(L"Y", kFindExact));
    ASSERT_NE(cell.objet, nullptr);
    EXPECT_EQ(cell.objet->nGetType(), kTableRowElementType) << "a cell";
    EXPECT_EQ(dynamic_cast<CElementMembreIndice*>(cell.objet), nullptr);
  }
  // The zone at a row, its controls through it, and its collapsed state.
  {
    Held zone(row3.pclChercheObjet(L"GroupTop", kFindExact));
    ASSERT_NE(zone.objet, nullptr);
    auto* element = dynamic_cast<CElementZoneRuptureLigne*>(zone.objet);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->nGetType(), kBreakZoneRowType);
    EXPECT_EQ(element->nGetIdTexteType(), kBreakZoneRowKindText);
    EXPECT_EQ(element->pclGetZone(), &header);
    Held member(element->pclChercheObjet(L"Title", kFindExact));
    auto* inner = dynamic_cast<CElementMembreIndice*>(member.objet);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->nGetLigne(), 3);
    EXPECT_EQ(Text(*member.objet, Property::Caption), L"");
    EXPECT_EQ(element->pclChercheObjet(L"Nothing", kFindExact), nullptr);
    EXPECT_EQ(Collapsed(*zone.objet), 0);
    table->EnrouleDerouleRupture(2, 0, true);
    EXPECT_EQ(Collapsed(*zone.objet), 1) << "row 3's group is collapsed";
    table->SetEnteteVisible(0, false);
    EXPECT_EQ(Collapsed(*zone.objet), 0) << "a hidden header tells nothing";
    table->SetEnteteVisible(0, true);
    Held first(row0.pclChercheObjet(L"GroupTop", kFindExact));
    ASSERT_NE(first.objet, nullptr);
    EXPECT_EQ(Collapsed(*first.objet), 0) << "group A stays open";
    table->EnrouleDerouleRupture(2, 0, false);
  }
  // Nothing of that name: null in mode 0; a table that shows its rows as columns has no breaks to ask.
  EXPECT_EQ(row0.pclChercheObjet(L"Nothing", kFindChildren), nullptr);
  table->SetTransposee(true);
  EXPECT_EQ(row0.pclChercheObjet(L"Title", kFindChildren), nullptr);
  table->SetTransposee(false);
}

// The zones' bound controls follow the current row: a header's label shows its group's first row, a footer's its
// last row, as the caret moves between groups.
TEST_F(TableBreaks, ZoneLabelsBoundToAttributesFollowTheCurrentRowsGroups) {
  Rows({L"A\ta", L"A\tb", L"B\tc", L"B\td"});
  Breaks({0});
  std::vector<std::pair<CChamp*, int32_t>> labels;
  for (const bool header : {true, false}) {
    CChamp* label = NewControl(ControlType::Label, header ? L"Top" : L"Bottom");
    ASSERT_NE(label, nullptr);
    table->pclGetRupture(0)->Zone(header).Conteneur().AjouteChamp(label, 0);
    label->nLibereReference();
    int32_t column = -1;
    ASSERT_NE(table->pclCreeAttribut(label, static_cast<int32_t>(Property::Caption), &column, false), nullptr);
    for (int64_t row = 0; row < 4; ++row) {
      CValeur valeur;
      valeur.SetChaine((std::wstring(header ? L"top" : L"bottom") + std::to_wstring(row)).c_str());
      table->SetValeurCellule(column, row, valeur);
    }
    labels.emplace_back(label, column);
  }
  struct Case {
    int64_t caret;
    const wchar_t* top;
    const wchar_t* bottom;
  };
  for (const Case& c :
       std::vector<Case>{{1, L"top0", L"bottom1"}, {2, L"top2", L"bottom3"}, {0, L"top0", L"bottom1"}}) {
    table->SetLigneCurseur(c.caret, 0);
    EXPECT_EQ(Caption(*labels[0].first), c.top) << "caret " << c.caret;
    EXPECT_EQ(Caption(*labels[1].first), c.bottom) << "caret " << c.caret;
  }
}

// The zones at a row: the footer of the group that the row before closes has its values, the table's current row
// is back as it was, and a row whose own footers have not computed arms the deferred update.
TEST_F(TableBreaks, TheZonesAtARowComputeTheFooterBeforeItAndArmTheDeferredUpdate) {
  Rows({L"A", L"A", L"B", L"B"});
  EXPECT_TRUE(table->bRemplitZonesLigne(2, 0)) << "without breaks there is nothing to do";
  Breaks({0});
  table->m_ruptures.bPiedEnAttente = 0;
  EXPECT_TRUE(table->bRemplitZonesLigne(2, 0));
  EXPECT_NE(table->nGetDrapeauxLigne(1) & kRowBreakValuesComputed, 0u);
  EXPECT_EQ(table->nGetDrapeauxLigne(0) & kRowBreakValuesComputed, 0u);
  EXPECT_EQ(table->m_nLigneEnAttente, -1);
  EXPECT_EQ(table->m_ruptures.bPiedEnAttente, 1);
  EXPECT_EQ(table->m_ruptures.nLignePiedEnAttente, 2);
}

// The system keeps the bitmaps and regions of the first focused edit and the first activated pop-up for the whole
// process: one is made before the tests count handles.
TEST(WarmUp, AFirstEditOnATableTakesTheFocus) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &objet), S_OK);
  CChampTable* table = objet->pclGetChamp()->pclGetChampTable();
  table->Geometrie().nLargeur96 = 300;
  table->Geometrie().nHauteur96 = 200;
  EXPECT_TRUE(table->bCreeFenetreSimple(parent, 1));
  ShowWindow(parent, SW_SHOW);
  ShowWindow(table->hGetHwnd(), SW_SHOW);
  ASSERT_NE(table->AjouteNouvelleColonne(L"X", kColumnKindEdit), nullptr);
  for (const wchar_t* row : {L"A", L"A", L"B"}) table->nAjouteLigneTexte(row, 0);
  table->SetColonneRupture(table->nAjouteRupture(), 0);
  UpdateWindow(parent);
  UpdateWindow(table->hGetHwnd());
  CChamp* note = NewControl(ControlType::Edit, L"Note");
  note->Geometrie().nLargeur96 = 120;
  note->Geometrie().nHauteur96 = 20;
  EXPECT_TRUE(note->bCreeFenetreSimple(table->hGetHwnd(), 1));
  SetFocus(note->hGetHwnd());
  SendMessageW(note->hGetHwnd(), EM_SETSEL, 2, 5);
  SetFocus(table->hGetHwnd());
  note->DetruitFenetre();
  note->nLibereReference();
  table->DetruitFenetre();
  table->nLibereReference();
  DestroyWindow(parent);
}

// A table on a window with an edit in its header zone: the edit's focus, caret and selection are kept while the
// zones compute for another row, its drawing is held meanwhile, and all comes back.
class TableZonesInputState : public TableBreaks {
 protected:
  void TearDown() override {
    if (table->hGetHwnd()) table->DetruitFenetre();
    if (parent) DestroyWindow(parent);
    TableBreaks::TearDown();
  }
  void OnAWindow() {
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    table->Geometrie().nLargeur96 = 300;
    table->Geometrie().nHauteur96 = 200;
    ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
    ShowWindow(parent, SW_SHOW);
    ShowWindow(table->hGetHwnd(), SW_SHOW);
  }
  HWND parent = nullptr;
};

// On its window, a break on an item that no column shows gets a hidden column for it, marked as a data item's.
TEST_F(TableZonesInputState, ABreaksItemWithoutColumnGetsAHiddenOneOnTheWindow) {
  OnAWindow();
  Rows({L"A", L"B"});
  Breaks({0});
  table->SetRubriqueRupture(0, L"Town");
  table->InitialiseRuptures();
  const int32_t column = table->pclGetRupture(0)->nColonneResolue;
  ASSERT_GE(column, 0);
  const CElementBase907* attribute = table->pclGetColonne(column)->pclEstAttribut();
  ASSERT_NE(attribute, nullptr);
  EXPECT_NE(attribute->m_nDrapeauxAttribut & kAttributeForDataItem, 0u);
}

// A change of the rows' height moves every control of a shown footer down by the difference and makes it that much
// taller; a header's controls, and a footer's without breaks, stay.
TEST_F(TableZonesInputState, ARowHeightChangeMovesAndGrowsTheControlsOfTheShownFootersOnly) {
  OnAWindow();
  Rows({L"A", L"A", L"B"});
  Breaks({0});
  CChamp* controls[2] = {NewControl(ControlType::Edit, L"Head"), NewControl(ControlType::Edit, L"Foot")};
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(controls[i], nullptr);
    table->pclGetRupture(0)->Zone(i == 0).Conteneur().AjouteChamp(controls[i], 0);
    controls[i]->nLibereReference();
    controls[i]->SetRectangle(CRectangle(RECT{4, 2, 84, 22}), 0);
    controls[i]->Geometrie().nY96 = 2;
    controls[i]->Geometrie().nHauteur96 = 20;
  }
  const int32_t delta = table->nDpiDepuis96(6);
  table->ChangeHauteurLigne(20, 20 + delta);
  RECT head{}, foot{};
  controls[0]->GetRectangle(head);
  controls[1]->GetRectangle(foot);
  EXPECT_EQ(head.top, 2);
  EXPECT_EQ(head.bottom, 22);
  EXPECT_EQ(foot.top, 2 + delta);
  EXPECT_EQ(foot.bottom - foot.top, 20 + delta);
  EXPECT_EQ(controls[1]->Geometrie().nY96, 8);
  EXPECT_EQ(controls[1]->Geometrie().nHauteur96, 26);
  EXPECT_EQ(controls[0]->Geometrie().nY96, 2);
  // Hidden, the footer's controls stay where they are.
  table->pclGetRupture(0)->bPiedAffiche = 0;
  table->ChangeHauteurLigne(20 + delta, 20);
  controls[1]->GetRectangle(foot);
  EXPECT_EQ(foot.top, 2 + delta);
}

TEST_F(TableZonesInputState, AnEditInAZoneKeepsItsFocusAndSelection) {
  OnAWindow();
  Rows({L"A", L"A", L"B"});
  Breaks({0});
  CChamp* note = NewControl(ControlType::Edit, L"Note");
  ASSERT_NE(note, nullptr);
  note->Geometrie().nLargeur96 = 120;
  note->Geometrie().nHauteur96 = 20;
  table->pclGetRupture(0)->Entete().Conteneur().AjouteChamp(note, 0);
  note->nLibereReference();
  ASSERT_TRUE(note->bCreeFenetreSimple(table->hGetHwnd(), 1));
  const HWND edit = note->hGetHwnd();
  SetWindowTextW(edit, L"Gothenburg");
  SetFocus(edit);
  ASSERT_EQ(GetFocus(), edit);
  SendMessageW(edit, EM_SETSEL, 2, 5);

  InputStateRecord state;
  table->SauveEtatChampsZones(state);
  EXPECT_FALSE(table->bSauvegardeZonesEnCours());
  EXPECT_FALSE(note->bRedessinActif()) << "the edit holds its drawing while its state is kept";
  EXPECT_EQ(state.hFocus, edit);
  // Meanwhile the focus goes elsewhere and the selection changes.
  SetFocus(table->hGetHwnd());
  SendMessageW(edit, EM_SETSEL, 0, 0);
  table->RestaureEtatChampsZones(state);
  EXPECT_EQ(GetFocus(), edit);
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 2u);
  EXPECT_EQ(end, 5u);
  wchar_t text[32] = {};
  GetWindowTextW(edit, text, 32);
  EXPECT_STREQ(text, L"Gothenburg");
  EXPECT_TRUE(note->bRedessinActif());
  EXPECT_EQ(table->nGetLigneRestaurationZones(), -1);

  // A focus window that went away meanwhile is not given the focus back; the edit draws again all the same.
  table->SauveEtatChampsZones(state);
  note->DetruitFenetre();
  table->RestaureEtatChampsZones(state);
  EXPECT_NE(GetFocus(), edit);
  EXPECT_TRUE(note->bRedessinActif());
}

// A header's procedure: it hears whether the click collapses the group and the table's current row meanwhile, and
// answers as the test says (nothing when the answer is empty).
class CollapseProcedure : public TestProcedure {
 public:
  struct Call {
    bool collapses;
    int64_t current;
    bool operator==(const Call&) const = default;
  };
  CollapseProcedure(CChampTable& table, std::vector<Call>& calls, const std::optional<bool>& answer)
      : table_(table), calls_(calls), answer_(answer) {}
  void OXTHISCALL Libere() override { delete this; }

 protected:
  void Value(const CValeur* value) override { collapses_ = value && bValeurBooleen(*value) != 0; }
  void Text(const wchar_t*) override {}
  void Integer(int32_t) override {}
  int32_t nRun(int32_t, CValeur* result) override {
    calls_.push_back(Call{collapses_, table_.m_nLigneEnAttente});
    if (answer_ && result) result->SetType1(*answer_ ? 1 : 0);
    return 1;
  }

 private:
  CChampTable& table_;
  std::vector<Call>& calls_;
  const std::optional<bool>& answer_;
  bool collapses_ = false;
};

// A click in a header's collapse box runs the header's procedure first, told whether the click collapses the group
// and with the group's first row current meanwhile: its false keeps the group as it is, its true or no answer lets
// the click change it. A table that lost its window refuses the change.
TEST_F(TableZonesInputState, AHeadersProcedureRunsBeforeItsCollapseBoxChangesTheGroupAndMayRefuse) {
  OnAWindow();
  Rows({L"A", L"A", L"B", L"B"});
  Breaks({0});
  EXPECT_TRUE(table->bExecuteProcedureZone(2, 0)) << "a header without procedure lets the change go";
  std::vector<CollapseProcedure::Call> calls;
  std::optional<bool> answer;
  table->pclGetRupture(0)->Entete().SetProcedure(new CollapseProcedure(*table, calls, answer));
  // Group B's box, in the header above its first row; the click is on the box's row, the group's second row
  // current.
  table->SetLigneCurseur(3, 0);
  const RECT box = table->rcGetBoiteRepli(table->rcGetRectangleZone(2, 0, true));
  const POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  using Call = CollapseProcedure::Call;
  const struct {
    std::optional<bool> answer;
    bool collapsed;
    Call heard;
  } clicks[] = {
      {false, false, {true, 2}},        // refused: the group stays open
      {std::nullopt, true, {true, 2}},  // no answer: it collapses
      {false, true, {false, 2}},        // refused: it stays collapsed
      {true, false, {false, 2}},        // accepted: it opens again
  };
  for (const auto& click : clicks) {
    answer = click.answer;
    calls.clear();
    EXPECT_TRUE(table->bTraiteSourisZone(WM_LBUTTONDOWN, centre));
    EXPECT_EQ(calls, std::vector<Call>{click.heard});
    EXPECT_EQ(table->bEstReplie(2, 0), click.collapsed);
    EXPECT_EQ(table->m_nLigneEnAttente, -1) << "the current row is back";
  }
  answer = true;
  table->DetruitFenetre();
  EXPECT_FALSE(table->bExecuteProcedureZone(2, 0)) << "no window: no change";
}

}  // namespace
}  // namespace ox::test

namespace ox::test {
namespace {

// Whether a stream holds a control's x, y, width and height at 96 dpi, the four words that its record gives in turn.
bool HoldsPlace(CFluxMemoire& flux, const std::array<int32_t, 4>& place) {
  flux.nRembobine();
  std::vector<uint8_t> bytes(flux.nTaille());
  if (flux.nLit(bytes.data(), static_cast<uint32_t>(bytes.size())) != bytes.size()) return false;
  std::array<uint8_t, sizeof place> pattern{};
  std::memcpy(pattern.data(), place.data(), sizeof place);
  return std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end()) != bytes.end();
}

// A description places the zones' controls from the top of the zones' stack: every header, the outermost first,
// then every footer, the innermost first, shown or not. The table keeps each control from the top of its own zone:
// it writes the controls from the stack's top, keeps them where they were meanwhile, and reads them back into their
// zones.
TEST_F(TableBreaks, ADescriptionPlacesTheZonesControlsFromTheTopOfTheStack) {
  Breaks({0, 1});
  SizeBreakZones(*table);
  table->SetEnteteVisible(0, false);                                  // a hidden header keeps its place in the stack
  const std::vector<PlacedControl> placed = ControlsInBreakZones(0);  // a table has no row between them
  std::vector<int32_t> current;
  for (const PlacedControl& p : placed) {
    CChamp* made = NewControl(ControlType::Button, p.name);
    ASSERT_NE(made, nullptr);
    made->SetPosition96(p.own[0], p.own[1], 0);
    made->SetTaille96(p.own[2], p.own[3]);
    (p.header ? table->pclGetEntete(p.level) : table->pclGetPied(p.level))->Conteneur().AjouteChamp(made, 0);
    made->nLibereReference();
    current.push_back(made->Geometrie().nY);
  }
  CFluxMemoire flux;
  table->EcritRuptures(flux);
  for (size_t i = 0; i < placed.size(); ++i) {
    const PlacedControl& p = placed[i];
    EXPECT_TRUE(HoldsPlace(flux, {p.own[0], p.stacked, p.own[2], p.own[3]})) << p.name;
    ASSERT_NE(ControlOfZone(*table, p), nullptr) << p.name;
    EXPECT_EQ(ControlOfZone(*table, p)->Geometrie().nY96, p.own[1]) << p.name << " stays in its zone";
    EXPECT_EQ(ControlOfZone(*table, p)->Geometrie().nY, current[i]) << p.name;
  }
  EXPECT_FALSE(HoldsPlace(flux, placed[1].own)) << "not from its own zone's top";
  flux.nRembobine();
  table->LitRuptures(flux);
  ASSERT_EQ(table->nGetNbRuptures(), 2);
  for (size_t i = 0; i < placed.size(); ++i) {
    const PlacedControl& p = placed[i];
    CChamp* read = ControlOfZone(*table, p);
    ASSERT_NE(read, nullptr) << p.name;
    EXPECT_EQ(std::wstring(read->pszGetNom()), p.name);
    EXPECT_EQ(read->Geometrie().nY96, p.own[1]) << p.name << " back in its zone";
    EXPECT_EQ(read->Geometrie().nX96, p.own[0]) << p.name;
    EXPECT_EQ(read->Geometrie().nY, read->nDpiDepuis96(p.own[1])) << p.name;
    EXPECT_EQ(read->Geometrie().ptReferenceHautGauche.y, read->Geometrie().nY) << p.name;
  }
}

}  // namespace
}  // namespace ox::test
