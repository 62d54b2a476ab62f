// A hierarchical table made by its type, with one edit column "Name" and no window, for the in-process tests of
// its rows.
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_TABLE_FIXTURE_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_TABLE_FIXTURE_H_

#include <gtest/gtest.h>

#include <stdint.h>

#include <string>

#include "controls/base/control_factory.h"
#include "controls/tree/tree_table/tree_table.h"

namespace ox::test {

class TreeTableOfNames : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTreeTableType, &pclObjet), S_OK);
    arbre = dynamic_cast<CChampTableHierarchique*>(pclObjet->pclGetChamp());
    ASSERT_NE(arbre, nullptr);
    arbre->AjouteNouvelleColonne(L"Name", kColumnKindEdit);
  }
  void TearDown() override {
    if (arbre) arbre->nLibereReference();
  }

  // A new last child of the row (-1: at the top) with that name; its row.
  int64_t Add(int64_t parent, const wchar_t* text) { return arbre->nAjouteFilsTexte(int32_t(parent), text); }
  std::wstring Row(int64_t row) { return arbre->sTexteLigne(row, 0, false); }

  CChampTableHierarchique* arbre = nullptr;
};

}  // namespace ox::test

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_TABLE_FIXTURE_H_
