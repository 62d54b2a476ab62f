// The totals of a table without a window: a kind switched on for a column fills its special row from the rows, a
// column of texts only counts, the last total switched off puts the totals away, and the totals that the
// application calculates take at most five captions.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "../../base/standard_fixture.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/data/column_totals.h"
#include "controls/base/property.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_elements.h"
#include "core/errors/error.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

constexpr uint32_t kErrorNoFreeCalculation = 10744;
constexpr uint32_t kErrorCalculationNameUsed = 10746;
constexpr int32_t kName = 0;
constexpr int32_t kPrice = 1;

class TableTotals : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    for (const wchar_t* name : {L"Name", L"Price"}) table->AjouteNouvelleColonne(name, kColumnKindEdit);
    static_cast<CChampSaisie*>(table->pclGetColonne(kPrice)->pclGetChampCellule())->m_eTypeSaisie = kEditNumeric;
    table->nAjouteLignesTexte(L"pen\t3\r\nink\t4.5\r\nnib\t\r\npad\t-1.5", -1);
  }
  void TearDown() override {
    table->nLibereReference();
    if (window) window->nLibereReference();
  }
  // Puts the control in a window out of window mode, where a table sorts and filters the rows that no binding
  // holds; the window outlives the control.
  void HoldInAWindow(CChamp& champ) {
    window = new CFenetre(true);
    champ.Hierarchie().pclFenetreMere = window;
  }

  // The text of a column's cell in the special row of a kind; empty when the cell holds nothing.
  std::wstring Total(int32_t column, int32_t kind) {
    const CValeur* value = table->pclGetValeurCellule(column, kTableSpecialRowFirst + kind, 0);
    if (!value || value->nCode() == 0) return L"";
    CValeur carrier;
    return pszValeurEnChaine(*value, carrier);
  }

  CFenetre* window = nullptr;
  CChampTable* table = nullptr;
};

TEST_F(TableTotals, EachKindOnANumberColumnFillsItsRowFromTheRows) {
  const struct {
    int32_t kind;
    const wchar_t* total;
  } cases[] = {{0, L"6"}, {1, L"3"}, {2, L"2"}, {3, L"-1.5"}, {4, L"4.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    table->ActiveTotal(kPrice, c.kind, true);
    EXPECT_TRUE(table->m_bTotauxActifs);
    EXPECT_TRUE(table->bAUnTotalCalcule());
    EXPECT_EQ(Total(kPrice, c.kind), c.total) << "the empty cell of row 2 does not count";
  }
  // Every switch computes every kind again: a changed cell shows in all of them at the next one.
  CValeur ten(10);
  table->SetValeurCellule(kPrice, 2, ten);
  table->ActiveTotal(kName, 1, true);
  EXPECT_EQ(Total(kPrice, 0), L"16");
  EXPECT_EQ(Total(kPrice, 1), L"4");
}

// Rows that a drag moved out of the table leave as its selection does: the totals are computed again, from the rows
// that stay, and no other row goes.
TEST_F(TableTotals, RowsMovedOutByADragLeaveTheTotalsOfTheRowsThatStay) {
  table->ActiveTotal(kPrice, 0, true);
  ASSERT_EQ(Total(kPrice, 0), L"6");
  table->m_bMultiSelection = 1;
  for (int64_t row : {0, 3}) table->AjouteSelection(row);  // pen 3 and pad -1.5
  table->FinDeplacementSource();
  ASSERT_EQ(table->nGetNbLignes(), 2);
  EXPECT_TRUE(table->bRecalculeTotauxEnAttente()) << "the totals wait to be computed again";
  CChaine text;
  table->sGetTexteLigne(0, text, kTableTextShown);
  EXPECT_STREQ(text.pszOuVide(), L"ink\t4.5");
  EXPECT_EQ(Total(kPrice, 0), L"4.5");
}

// A totals cell read through its cell element is brought up to date first, though the totals still wait for the
// next paint; the displayed value of a totals cell is the text that its area shows.
TEST_F(TableTotals, ATotalReadThroughItsCellIsUpToDateAndDisplaysAsItsAreaShowsIt) {
  table->ActiveTotal(kPrice, 0, true);
  table->ActiveTotal(kPrice, 1, true);
  table->m_bMultiSelection = 1;
  table->AjouteSelection(0);  // pen 3
  table->FinDeplacementSource();
  ASSERT_EQ(Total(kPrice, 0), L"6") << "the totals wait for the next paint";
  auto* cell = new CElementCellule(table, kTableSpecialRowFirst + 0, kPrice);
  CValeur value;
  cell->GetProprieteParId(Property::Value, value);
  cell->nLibereReference();
  CValeur carrier;
  EXPECT_STREQ(pszValeurEnChaine(value, carrier), L"3");
  EXPECT_FALSE(table->bRecalculeTotauxEnAttente()) << "the read computed them all";
  const struct {
    int32_t kind;
    const wchar_t* shown;
  } cases[] = {{0, L"3"}, {1, L"2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    CValeur shown;
    table->AfficheValeurCellule(kTableSpecialRowFirst + c.kind, kPrice, shown);
    EXPECT_STREQ(pszValeurEnChaine(shown, carrier), c.shown);
  }
}

// A filter's conditions, set and taken off, leave the totals of the rows shown, at once.
TEST_F(TableTotals, TheTotalsCountTheRowsThatTheFilterKeeps) {
  HoldInAWindow(*table);
  table->ActiveTotal(kPrice, 0, true);
  table->ActiveTotal(kPrice, 1, true);
  ASSERT_EQ(Total(kPrice, 0), L"6");
  CValeur value;
  value.SetChaine(L"p");
  table->FiltreColonne(kName, kFilterStartsWith, value);
  ASSERT_EQ(table->nGetNbLignes(), 2);
  EXPECT_EQ(Total(kPrice, 0), L"1.5") << "pen 3 and pad -1.5";
  EXPECT_EQ(Total(kPrice, 1), L"2");
  table->SupprimeFiltreColonne(kName);
  EXPECT_EQ(Total(kPrice, 0), L"6");
  EXPECT_EQ(Total(kPrice, 1), L"3");
}

// A cell control's value copied into its cell computes a memory table's totals again at once; a row without cells
// (the input row, a row beyond the last) takes nothing.
TEST_F(TableTotals, ACellControlsValueCopiedIntoItsCellComputesTheTotalsAgain) {
  table->ActiveTotal(kPrice, 0, true);
  ASSERT_EQ(Total(kPrice, 0), L"6");
  auto* edit = static_cast<CChampSaisie*>(table->pclGetColonne(kPrice)->pclGetChampCellule());
  edit->SetValeur(CValeur(20));
  table->CopieValeurControle(edit, kPrice, 0);
  EXPECT_EQ(Total(kPrice, 0), L"23") << "3 became 20";
  table->CopieValeurControle(edit, kPrice, 9);
  table->CopieValeurControle(nullptr, kPrice, 1);
  EXPECT_EQ(Total(kPrice, 0), L"23");
}

// Totals that are not automatic are emptied by a change and computed again when they become automatic.
TEST_F(TableTotals, TotalsHeldBackAreEmptiedByAChangeAndComeBackWhenAutomatic) {
  table->ActiveTotal(kPrice, 0, true);
  EXPECT_EQ(Total(kPrice, 0), L"6");
  CValeur off(int32_t(0));
  table->SetProprieteParId(Property::AutomaticTotals, off);
  CValeur ten(10);
  table->SetValeurCellule(kPrice, 2, ten);
  table->ActiveTotal(kName, 1, true);
  EXPECT_EQ(Total(kPrice, 0), L"");
  EXPECT_EQ(Total(kName, 1), L"");
  CValeur on(int32_t(1));
  table->SetProprieteParId(Property::AutomaticTotals, on);
  EXPECT_EQ(Total(kPrice, 0), L"16");
  EXPECT_EQ(Total(kName, 1), L"4");
}

// A count in a check-box column counts the checked rows, in a combo-box column the rows whose chosen element is
// above 0, and in a container column every row.
TEST(TableTotalsCount, ACheckBoxCountsItsCheckedRowsAndAComboItsChosenOnes) {
  ASSERT_TRUE(BindHostValues());
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  CChampTable* table = pclObjet->pclGetChamp()->pclGetChampTable();
  ASSERT_NE(table->AjouteNouvelleColonne(L"Done", kColumnKindCheckBox), nullptr);
  ASSERT_NE(table->AjouteNouvelleColonne(L"Pick", kColumnKindCombo), nullptr);
  ASSERT_NE(table->AjouteNouvelleColonne(L"Box", kColumnKindContainer), nullptr);
  table->nAjouteLignesTexte(L"1\t2\t\r\n0\t0\t\r\n1\t-1\t\r\n0\t3\t\r\n1\t\t", -1);
  for (int32_t column = 0; column < 3; ++column) table->ActiveTotal(column, ox::kTotalCount, true);
  // A container column counts every row, whatever its cells hold.
  for (const auto& [column, count] : {std::pair{0, 3}, std::pair{1, 2}, std::pair{2, 5}}) {
    const CValeur* value = table->pclGetValeurCellule(column, kTableSpecialRowFirst + ox::kTotalCount, 0);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(nValeurEntier(*value), count) << "column " << column;
  }
  table->nLibereReference();
}

TEST_F(TableTotals, AColumnOfTextsOnlyCountsAndTheLastTotalOffPutsTheTotalsAway) {
  table->ActiveTotal(kName, 0, true);
  EXPECT_EQ(Total(kName, 0), L"") << "no sum of texts";
  table->ActiveTotal(kName, 1, true);
  EXPECT_EQ(Total(kName, 1), L"4");
  table->ActiveTotal(kName, 0, false);
  EXPECT_TRUE(table->m_bTotauxActifs) << "the count is still shown";
  table->ActiveTotal(kName, 1, false);
  EXPECT_FALSE(table->m_bTotauxActifs);
  EXPECT_FALSE(table->bAUnTotalCalcule());
  // A column index of -1 does nothing.
  table->ActiveTotal(-1, 0, true);
  EXPECT_FALSE(table->m_bTotauxActifs);
}

TEST_F(TableTotals, ProgramWrittenCellsAndHiddenColumnsTakeNoComputedTotal) {
  table->ActiveLigneSpecialeColonne(kPrice, kTableSpecialRowFirst);
  EXPECT_TRUE(table->m_bTotauxActifs);
  EXPECT_FALSE(table->bAUnTotalCalcule()) << "only a total that the program writes";
  EXPECT_EQ(Total(kPrice, 0), L"") << "the engine leaves it to the program";
  table->ActiveTotal(kPrice, 0, true);
  EXPECT_TRUE(table->bAUnTotalCalcule());
  EXPECT_EQ(Total(kPrice, 0), L"6");
  table->pclGetColonne(kPrice)->SetVisibilite(false);
  EXPECT_FALSE(table->bAUnTotalCalcule()) << "on a hidden column";
}

TEST_F(TableTotals, TheApplicationsCalculationsTakeFiveCaptionsAndOneEachPerColumn) {
  CXError error;
  for (int i = 0; i < 5; ++i) {
    const std::wstring caption = L"Calc" + std::to_wstring(i);
    EXPECT_EQ(table->nAjouteTotalPersonnalise(kPrice, caption.c_str(), L"S", L"R", L"E", &error),
              static_cast<int32_t>(kTableSpecialRowFirst + 5 + i));
  }
  EXPECT_EQ(table->nAjouteTotalPersonnalise(kPrice, L"Calc5", L"S", L"R", L"E", &error), -1);
  EXPECT_EQ(error.nIdentifiant, kErrorNoFreeCalculation);
  // One caption on two columns shares its row; a second calculation under it on one column is refused.
  EXPECT_EQ(table->nAjouteTotalPersonnalise(kName, L"Calc2", L"S", L"R", L"E", &error),
            static_cast<int32_t>(kTableSpecialRowFirst + 7));
  CXError second;
  EXPECT_EQ(table->nAjouteTotalPersonnalise(kName, L"Calc2", L"S", L"R", L"E", &second), -1);
  EXPECT_EQ(second.nIdentifiant, kErrorCalculationNameUsed);
  EXPECT_STREQ(table->pszGetLibelleLigneSpeciale(7), L"Calc2");
  // Removed, they free their rows, and the totals go with the last of them.
  table->SupprimeTotauxPersonnalises();
  EXPECT_FALSE(table->m_bTotauxActifs);
  EXPECT_EQ(table->nAjouteTotalPersonnalise(kPrice, L"Again", L"S", L"R", L"E", &error),
            static_cast<int32_t>(kTableSpecialRowFirst + 5));
}

// A sum starts in its column's type: a currency column's sum is a currency, which keeps its cents, and a duration
// column's a duration, its texts read as durations; a text of a number column is read as a currency too.
TEST(TableTotalsTypes, ASumIsOfItsColumnsTypeAndReadsItsTextsAsThatType) {
  ASSERT_TRUE(BindHostValues());
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
  CChampTable* table = pclObjet->pclGetChamp()->pclGetChampTable();
  const struct {
    const wchar_t* name;
    int32_t kind;
  } columns[] = {{L"Amount", kEditCurrency}, {L"Time", kEditDuration}, {L"Rate", kEditNumeric}};
  for (const auto& column : columns) {
    table->AjouteNouvelleColonne(column.name, kColumnKindEdit);
    static_cast<CChampSaisie*>(table->pclGetColonne(table->nGetNbColonnes() - 1)->pclGetChampCellule())->m_eTypeSaisie =
        column.kind;
  }
  // 13 h and 12 h 30 min in the stored form of durations: days, then HHMMSSmmm.
  table->nAjouteLignesTexte(L"0.10\t0013000000\t0.10\r\n0.20\t0012300000\t0.20\r\n0.05\t\t0.05", -1);
  for (int32_t c = 0; c < 3; ++c) table->ActiveTotal(c, kTotalSum, true);
  table->ActiveTotal(1, kTotalMinimum, true);
  const auto total = [&](int32_t column, int32_t kind) {
    return table->pclGetValeurCellule(column, kTableSpecialRowFirst + kind, 0);
  };
  const CValeur* amount = total(0, kTotalSum);
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->nCode(), static_cast<uint8_t>(TypeCode::kCurrency));
  CValeur carrier;
  EXPECT_STREQ(pszValeurEnChaine(*amount, carrier), L"0.35");
  const CValeur* time = total(1, kTotalSum);
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->nCode(), static_cast<uint8_t>(TypeCode::kDuration));
  EXPECT_STREQ(pszValeurEnChaine(*time, carrier), L"025300000") << "25 h 30 min";
  const CValeur* shortest = total(1, kTotalMinimum);
  ASSERT_NE(shortest, nullptr);
  EXPECT_EQ(shortest->nCode(), static_cast<uint8_t>(TypeCode::kDuration));
  const CValeur* rate = total(2, kTotalSum);
  ASSERT_NE(rate, nullptr);
  EXPECT_STREQ(pszValeurEnChaine(*rate, carrier), L"0.35") << "0.1 + 0.2 + 0.05 exactly";
  table->nLibereReference();
}

// While the table fills its rows bit by bit, its totals wait: empty, and computed once the filling stops.
TEST_F(TableTotals, TotalsWaitForTheEndOfAFilling) {
  table->m_nMinuterieRemplissage = 1;  // a filling under way
  table->ActiveTotal(kPrice, kTotalSum, true);
  EXPECT_EQ(Total(kPrice, kTotalSum), L"");
  table->m_nMinuterieRemplissage = -1;
  table->m_bTotauxPerimes = 1;
  EXPECT_TRUE(table->bRecalculeTotauxEnAttente());
  EXPECT_EQ(Total(kPrice, kTotalSum), L"6");
}

// A line of totals takes the rows' height, but rows more than twice as tall as their text leave it the text's
// height and 2 pixels.
TEST_F(TableTotals, ALineOfTotalsIsAsTallAsTheRowsOrItsTextWhenTheyAreFarTaller) {
  table->ActiveTotal(kPrice, kTotalSum, true);
  const int32_t rows = table->nHauteurLigneDefaut();
  const int32_t line = table->nGetHauteurLigne(kTableSpecialRowFirst + kTotalSum, 1);
  EXPECT_EQ(line, rows);
  table->SetHauteurLigneDefaut96(100);
  const int32_t tall = table->nGetHauteurLigne(kTableSpecialRowFirst + kTotalSum, 1);
  EXPECT_LT(tall, table->nHauteurLigneDefaut() / 2);
  EXPECT_GT(tall, 2);
  EXPECT_LE(tall, line + 2) << "the text's height and 2";
}

}  // namespace
}  // namespace ox::test
