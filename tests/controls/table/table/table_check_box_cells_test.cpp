// The check boxes of a table's cells, on a table made in the test without a window: the forms that a value is read
// in, the next value of a toggle in two and three states, the selected rows that follow the toggled one, and every
// box of a column checked at once.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/simple/options/check_box.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace ox::test {
namespace {

TEST(TableCheckBoxValue, TheTextFormsAreKeptAndOtherValuesConverted) {
  struct Case {
    CValeur value;
    bool checked;
    int32_t state;
    bool on, ten;
  };
  const Case cases[] = {
      {CValeur(L"o"), true, 1, true, false},    {CValeur(L"N"), false, 0, true, false},
      {CValeur(L"1"), true, 1, false, true},    {CValeur(L"0"), false, 0, false, true},
      {CValeur(-1), true, -1, false, false},    {CValeur(0), false, 0, false, false},
      {CValeur(L"No"), false, 0, false, false},
  };
  for (const Case& c : cases) {
    bool on = false, ten = false;
    EXPECT_EQ(CChampTable::bValeurCaseACocher(c.value, on, ten), c.checked);
    EXPECT_EQ(on, c.on);
    EXPECT_EQ(ten, c.ten);
    EXPECT_EQ(CChampTable::nValeurCaseACocher(c.value, on, ten), c.state);
  }
}

class TableCheckBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    ASSERT_NE(table->AjouteNouvelleColonne(L"Done", kColumnKindCheckBox), nullptr);
    ASSERT_NE(table->AjouteNouvelleColonne(L"Tri", kColumnKindCheckBox), nullptr);
    auto* tri = dynamic_cast<CChampInterrupteur*>(table->pclGetColonne(1)->pclGetChampCellule());
    ASSERT_NE(tri, nullptr);
    tri->SetTroisEtats(true);
    for (int i = 0; i < 4; ++i) table->nAjouteLigneTexte(L"\t", 0);
    // The cells hold what a source or the program gave them: texts in either form, and three-state integers.
    const wchar_t* done[] = {L"n", L"N", L"1", L"0"};
    const int32_t states[] = {-1, 0, 1, 0};
    for (int64_t r = 0; r < 4; ++r) {
      table->pclGetCelluleStockee(0, r)->valeur.SetChaine(done[r]);
      table->pclGetCelluleStockee(1, r)->valeur = CValeur(states[r]);
    }
  }
  void TearDown() override { table->nLibereReference(); }
  // A text cell's text, or "#" and the number of any other.
  std::wstring Cell(int32_t column, int64_t row) {
    const CValeur& value = table->pclGetCellule(column, row, 1)->valeur;
    if (!value.bEstChaine()) return L"#" + std::to_wstring(nValeurEntier(value));
    CValeur porteur;
    return pszValeurEnChaine(value, porteur);
  }
  void Toggle(int64_t row, int32_t column) { table->BasculeCaseACocher(row, column, ox::MouseEvent{}, 0); }

  CChampTable* table = nullptr;
};

TEST_F(TableCheckBoxes, AToggleKeepsTheCellsFormAndThreeStatesCycle) {
  Toggle(0, 0);
  EXPECT_EQ(Cell(0, 0), L"O");
  Toggle(2, 0);
  EXPECT_EQ(Cell(0, 2), L"0");
  Toggle(2, 0);
  EXPECT_EQ(Cell(0, 2), L"1");
  for (const wchar_t* next : {L"#0", L"#1", L"#-1", L"#0"}) {
    Toggle(0, 1);
    EXPECT_EQ(Cell(1, 0), next);
  }
}

// A three-state cell holding a text of either form goes round the same cycle from the state that its text reads
// as; the third state is kept as an integer, since neither form has a text for it.
TEST_F(TableCheckBoxes, AThreeStateCellHoldingATextCyclesFromItsState) {
  struct Case {
    const wchar_t* text;
    const wchar_t* next[4];
  };
  const Case cases[] = {
      {L"1", {L"#-1", L"#0", L"#1", L"#-1"}},
      {L"N", {L"O", L"#-1", L"#0", L"#1"}},
  };
  for (const Case& c : cases) {
    table->pclGetCelluleStockee(1, 2)->valeur.SetChaine(c.text);
    for (const wchar_t* next : c.next) {
      Toggle(2, 1);
      EXPECT_EQ(Cell(1, 2), next) << c.text;
    }
  }
}

TEST_F(TableCheckBoxes, TheOtherSelectedRowsOfAMemoryTableTakeTheSameValue) {
  table->m_bMultiSelection = 1;
  table->SelectionneLigne(0);
  table->AjouteSelection(3);
  Toggle(0, 0);
  EXPECT_EQ(Cell(0, 0), L"O");
  EXPECT_EQ(Cell(0, 1), L"N");  // not selected
  EXPECT_EQ(Cell(0, 3), L"O");  // the same value, written as the clicked cell holds it
  // A row that is not selected changes alone.
  Toggle(1, 0);
  EXPECT_EQ(Cell(0, 1), L"O");
  EXPECT_EQ(Cell(0, 0), L"O");
}

// Checking or unchecking a column's every box from its menu writes only the boxes in the other state, each in the
// form of its own value.
TEST_F(TableCheckBoxes, CheckingEveryBoxKeepsEachCellsFormAndLeavesTheBoxesAlreadyInThatState) {
  table->InitColonneMenu(0);
  table->CocheTout(true);
  EXPECT_EQ(Cell(0, 0), L"O");
  EXPECT_EQ(Cell(0, 1), L"O");
  EXPECT_EQ(Cell(0, 2), L"1");
  EXPECT_EQ(Cell(0, 3), L"1");
  table->CocheTout(false);
  EXPECT_EQ(Cell(0, 0), L"N");
  EXPECT_EQ(Cell(0, 2), L"0");
  EXPECT_EQ(Cell(1, 0), L"#-1") << "another column is not touched";
}

}  // namespace
}  // namespace ox::test
