// A column's formatting rules, which belong to its cell control, format each row's cell: a cell whose value meets a
// rule's condition takes the rule's change when its row is added or replaced and when its value is written, and
// the cell control shows again what it showed before. The rules become live as the table's display is prepared.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../base/standard_fixture.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/formatting_effects.h"
#include "controls/base/formatting_rules.h"
#include "controls/base/standard_control.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_elements.h"
#include "table_window_object_fixture.h"

namespace ox::test {
namespace {

// A Win32 colour value keeps red in its lowest byte, so 0x0000FF is full red. The tests compare
// colours as text, where this one reads "255".
constexpr int32_t kRed = 0x0000FF;

// Each test starts with an empty one-column table whose cell control already carries the "sold
// out" rule, not yet live. A test either calls MakeRulesLive before it adds rows or lets the
// table's display preparation do it.
class CellFormatting : public TableOfAWindowObject {
 protected:
  void SetUp() override {
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed to compare values";
    // A fatal failure inside MakeTable returns only from MakeTable; the wrapper ends SetUp too,
    // before the table is used.
    ASSERT_NO_FATAL_FAILURE(MakeTable(L"Grid", 300, 200));
    auto* column = new CColonneTable(table, L"Stock", nIdType(ControlType::Edit));
    ASSERT_TRUE(column->bValide());
    table->AjouteColonne(column);
    // The column is still used after this release, so from here it lives by the table's reference.
    column->Release();
    table->AttacheFenetreColonne(column);
    control = table->pclGetColonne(0)->pclGetChampCellule();
    ASSERT_NE(control, nullptr);
    // A cell that reads "sold out" is shown in red.
    control->CreeReglesMef();
    CReglesMef* rules = control->pclGetSupport()->pclGetDecorations();
    ASSERT_NE(rules, nullptr);
    IRegleMef* rule = rules->pclCreeRegle();
    IConditionMef* condition = rule->pclCreeCondition();
    // The condition compares the control's Value property, passed as a plain integer id, for
    // equality with the text.
    condition->Set(kConditionProperty, int32_t(Property::Value), kOperateurEgal, CValeur(L"sold out"));
    rule->bAjouteCondition(condition);
    // Condition, action and rule follow one pattern: create, fill, add to the owner, then drop the
    // local reference.
    condition->nLibereReference();
    IActionMef* action = rule->pclCreeAction();
    action->Set(kActionProperty, CValeur(int32_t(Property::TextColour)), CValeur(kRed));
    rule->bAjouteAction(action);
    action->nLibereReference();
    rules->bAjouteRegle(rule);
    rule->nLibereReference();
  }
  void MakeRulesLive() { control->AppliqueReglesMef(kRaisonMiseEnRoute); }
  // A row whose stock reads `stock`; one value for each column that the table holds.
  std::vector<CValeur> Row(const wchar_t* stock) {
    // One slot per column, because the table receives only a bare pointer with no count. Slots
    // after the first stay default values.
    std::vector<CValeur> values(static_cast<size_t>(table->nGetNbColonnes()));
    values[0] = CValeur(stock);
    return values;
  }
  // The temporary vector lives until the end of this full expression, so its pointer is good for
  // this call only.
  int64_t AddRow(const wchar_t* stock) { return table->nAjouteLigne(Row(stock).data(), 0); }
  static std::wstring Text(CValeur& value) {
    // The returned text may lie in `holder`, so it is copied into the wstring before `holder`
    // goes.
    CValeur holder;
    return pszValeurEnChaine(value, holder);
  }
  // Reads the colour through a cell element made for this one read, and returns it as text.
  std::wstring TextColour(int64_t row) {
    auto* cell = new CElementCellule(table, row, 0);
    CValeur value;
    cell->GetProprieteParId(Property::TextColour, value);
    cell->nLibereReference();
    return Text(value);
  }
  std::wstring ControlValue() {
    CValeur value;
    control->bGetProprieteParId(Property::Value, value, nullptr);
    return Text(value);
  }

  // Borrowed from the column, so the fixture never releases it.
  CChamp* control = nullptr;
};

TEST_F(CellFormatting, AddedRowsWhoseCellMeetsTheRuleTakeItsChange) {
  MakeRulesLive();
  const std::wstring plain = TextColour(AddRow(L"in stock"));
  // If the plain colour were already red, the checks below could not tell a formatted cell from an
  // untouched one.
  ASSERT_NE(plain, std::to_wstring(kRed));
  EXPECT_EQ(TextColour(AddRow(L"sold out")), std::to_wstring(kRed));
  EXPECT_EQ(TextColour(AddRow(L"in stock")), plain) << "a cell that does not meet the rule keeps its colour";
  EXPECT_EQ(TextColour(0), plain);
  table->nModifieLigne(Row(L"sold out").data(), 0);
  EXPECT_EQ(TextColour(0), std::to_wstring(kRed)) << "a replaced row meets the rules with its new values";
}

TEST_F(CellFormatting, AWrittenCellMeetsTheRuleAndTheControlKeepsItsValue) {
  MakeRulesLive();
  ASSERT_EQ(AddRow(L"in stock"), 0);
  ASSERT_EQ(AddRow(L"low"), 1);
  // Taken before the write, since formatting row 1 passes through this same control.
  const std::wstring shown = ControlValue();
  const std::wstring plain = TextColour(1);
  ASSERT_NE(plain, std::to_wstring(kRed));
  // The column comes first, then the row: column 0, row 1.
  table->SetValeurElement(0, 1, CValeur(L"sold out"));
  EXPECT_EQ(TextColour(1), std::to_wstring(kRed));
  EXPECT_EQ(TextColour(0), plain);
  EXPECT_EQ(ControlValue(), shown) << "the cell control shows what it showed before the cell was formatted";
}

TEST_F(CellFormatting, TheValueThatTheCellControlWritesBackMeetsTheRule) {
  MakeRulesLive();
  ASSERT_EQ(AddRow(L"in stock"), 0);
  ASSERT_EQ(AddRow(L"low"), 1);
  // EcritValeurCellule takes no row, so the current row decides which cell is written.
  table->SelectionneLigne(1);
  ASSERT_EQ(table->nGetLigneEnCours(), 1);
  CValeur typed(L"sold out");
  control->bSetProprieteParId(Property::Value, typed, nullptr);
  table->pclGetColonne(0)->EcritValeurCellule();
  EXPECT_EQ(TextColour(1), std::to_wstring(kRed));
  EXPECT_EQ(ControlValue(), L"sold out") << "the control keeps what it wrote";
}

TEST_F(CellFormatting, TheRulesBecomeLiveWithTheTablesDisplayAndFormatTheRowsItHolds) {
  const std::wstring plain = TextColour(AddRow(L"in stock"));
  // Rows 0 and 1 are added before the rules are live; row 1 must turn red later without being
  // written again.
  ASSERT_EQ(TextColour(AddRow(L"sold out")), plain) << "rules that are not live change no cell";
  table->PrepareAffichage();
  EXPECT_EQ(TextColour(1), std::to_wstring(kRed));
  EXPECT_EQ(TextColour(0), plain);
  EXPECT_EQ(TextColour(AddRow(L"sold out")), std::to_wstring(kRed));
}

}  // namespace
}  // namespace ox::test
