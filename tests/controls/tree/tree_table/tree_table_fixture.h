// A hierarchical table made by its type, without a window, for the in-process tests of its columns and rows: the
// table alone, and the table with one edit column "Name".
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_FIXTURE_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_FIXTURE_H_

#include <gtest/gtest.h>

#include <stdint.h>

#include <string>

#include "controls/base/control_factory.h"
#include "controls/tree/tree_table/tree_table.h"

namespace ox::test {

// The table alone, without a column.
class NewTreeTable : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTreeTableType, &pclObjet), S_OK);
    arbre = dynamic_cast<CChampTableHierarchique*>(pclObjet->pclGetChamp());
    ASSERT_NE(arbre, nullptr);
  }
  void TearDown() override {
    if (arbre) arbre->nLibereReference();
  }

  CChampTableHierarchique* arbre = nullptr;
};

class TreeTableOfNames : public NewTreeTable {
 protected:
  void SetUp() override {
    NewTreeTable::SetUp();
    if (!HasFatalFailure()) arbre->AjouteNouvelleColonne(L"Name", kColumnKindEdit);
  }

  // A new last child of the row (-1: at the top) with that name; its row.
  int64_t Add(int64_t parent, const wchar_t* text) { return arbre->nAjouteFilsTexte(int32_t(parent), text); }
  std::wstring Row(int64_t row) { return arbre->sTexteLigne(row, 0, false); }
};

}  // namespace ox::test

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_FIXTURE_H_
