// The text of a table's saved filter, on a table made in the test without a window: the record written for a
// condition, and what the reader takes or refuses, whole.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

class TableFilterText : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    window = new CFenetre(true);
    table->Hierarchie().pclFenetreMere = window;
    for (const wchar_t* name : {L"Code", L"Town", L"Date"})
      ASSERT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
    for (const wchar_t* row : {L"1\tParis\t20260101", L"2\tLyon\t20260301", L"3\tParma\t20260601"})
      table->nAjouteLigneTexte(row, 0);
  }
  void TearDown() override {
    table->nLibereReference();
    window->nLibereReference();
  }
  std::wstring Value(int i) {
    CValeur porteur;
    return pszValeurEnChaine(table->m_filtre.tabConditions[static_cast<size_t>(i)].valeur, porteur);
  }

  // A table sorts and filters its own rows only in a window out of window mode; the window outlives the table.
  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

TEST_F(TableFilterText, AConditionIsWrittenAsItsColumnNameKindValueAndTypeAndReadBack) {
  table->FiltreColonne(1, kFilterStartsWith, CValeur(L"Par"));
  EXPECT_EQ(table->nGetNbLignes(), 2);
  const CChaine text = table->sGetTexteFiltre();
  EXPECT_STREQ(text.pszOuVide(), L"1\tTown\t31979\tPar\t110");
  table->SupprimeFiltreColonne(1);
  ASSERT_TRUE(table->bRestaureFiltre(text.pszOuVide()));
  ASSERT_EQ(table->m_filtre.nGetNbConditions(), 1);
  EXPECT_EQ(table->m_filtre.tabConditions[0].nPremiereColonne, 1);
  EXPECT_EQ(table->m_filtre.tabConditions[0].nOperateur, kFilterStartsWith);
  EXPECT_EQ(Value(0), L"Par");
  // An empty text is no filter.
  EXPECT_TRUE(table->bRestaureFiltre(L""));
  EXPECT_EQ(table->m_filtre.nGetNbConditions(), 0);
}

TEST_F(TableFilterText, ABetweenConditionKeepsItsTwoBounds) {
  ASSERT_TRUE(table->bRestaureFiltre(L"2\tDate\t32082\t20260201\t20260701\t110\r\n1\tTown\t31980\tar\t110"));
  ASSERT_EQ(table->m_filtre.nGetNbConditions(), 2);
  EXPECT_EQ(table->m_filtre.tabConditions[0].nOperateur, kFilterBetween);
  EXPECT_EQ(Value(0), L"20260201\t20260701");
  EXPECT_EQ(Value(1), L"ar");
}

// One condition a column: a column named twice keeps its last condition, and a value holding a tab comes back whole.
TEST_F(TableFilterText, AColumnNamedTwiceKeepsItsLastConditionAndAValueKeepsItsTab) {
  ASSERT_TRUE(table->bRestaureFiltre(L"1\tTown\t31979\tPar\t110\r\n0\tCode\t31978\t2\t110\r\n1\tTown\t31980\tyo\t110"));
  ASSERT_EQ(table->m_filtre.nGetNbConditions(), 2);
  EXPECT_EQ(table->m_filtre.tabConditions[0].nPremiereColonne, 0);
  EXPECT_EQ(table->m_filtre.tabConditions[1].nOperateur, kFilterContains);
  EXPECT_EQ(Value(1), L"yo");
  table->FiltreColonne(1, kFilterEqual, CValeur(L"a\tb"));
  const CChaine text = table->sGetTexteFiltre();
  ASSERT_TRUE(table->bRestaureFiltre(text.pszOuVide())) << text.pszOuVide();
  ASSERT_EQ(table->m_filtre.nGetNbConditions(), 2);
  EXPECT_EQ(Value(1), L"a\tb");
}

TEST_F(TableFilterText, OneBadRecordRefusesTheWholeText) {
  const std::wstring good = L"1\tTown\t31979\tPar\t110";
  for (const std::wstring& text :
       {good + L"\r\n", L"\r\n" + good, good + L"\r\n9\tTown\t31979\tPar\t110", good + L"\r\n0\tTown\t31979\tPar\t110",
        good + L"\r\n1\tTown\t5\tPar\t110", good + L"\r\n1\tTown\t31979\tPar",
        good + L"\r\n1\tTown\t31979\tPar\t110\tmore", good + L"\r\nx\tTown\t31979\tPar\t110"}) {
    EXPECT_FALSE(table->bRestaureFiltre(text.c_str())) << testing::PrintToString(text);
    EXPECT_EQ(table->m_filtre.nGetNbConditions(), 0);
  }
}

}  // namespace
}  // namespace ox::test
