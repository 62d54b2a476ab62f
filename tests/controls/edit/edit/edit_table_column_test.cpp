// The table column that an edit answers for: its own column's, the column of the combo box whose edit part it is,
// and none outside a table.
#include <gtest/gtest.h>

#include <windows.h>

#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace ox::test {
namespace {

class EditTableColumn : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    ASSERT_NE(table, nullptr);
  }
  void TearDown() override {
    if (table) table->nLibereReference();
  }
  CChampTable* table = nullptr;
};

TEST_F(EditTableColumn, AnEditAnswersForTheColumnItEditsOrItsComboBoxEdits) {
  CColonne* code = table->AjouteNouvelleColonne(L"CODE", kColumnKindEdit);
  CColonne* town = table->AjouteNouvelleColonne(L"TOWN", kColumnKindCombo);
  ASSERT_NE(code, nullptr);
  ASSERT_NE(town, nullptr);

  auto* edit = dynamic_cast<CChampSaisie*>(code->pclGetChampCellule());
  ASSERT_NE(edit, nullptr);
  CColonne* answered = nullptr;
  EXPECT_TRUE(edit->bGetColonne(&answered));
  EXPECT_EQ(answered, code);
  EXPECT_TRUE(edit->bGetColonne(nullptr));

  // The combo box's edit part is no column's control: the combo box's column is its.
  auto* combo = dynamic_cast<CChampCombo*>(town->pclGetChampCellule());
  ASSERT_NE(combo, nullptr);
  CChampSaisie* part = combo->pclSaisieActive();
  ASSERT_NE(part, nullptr);
  combo->DevientParentDe(*part);
  answered = nullptr;
  EXPECT_TRUE(part->bGetColonne(&answered));
  EXPECT_EQ(answered, town);
}

TEST_F(EditTableColumn, AnEditOutsideATableAnswersNoColumn) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kEditType, &pclObjet), S_OK);
  auto* edit = static_cast<CChampSaisie*>(pclObjet->pclGetChamp());
  CColonne* answered = nullptr;
  EXPECT_FALSE(edit->bGetColonne(&answered));
  EXPECT_EQ(answered, nullptr);
  // Owned by a table that has no column for it, it still has none.
  edit->Hierarchie().pclProprietaire = table;
  EXPECT_FALSE(edit->bGetColonne(&answered));
  edit->Hierarchie().pclProprietaire = nullptr;
  edit->nLibereReference();
}

}  // namespace
}  // namespace ox::test
