// A row added to a table outside window mode makes its copies of the controls that its cells embed, and the control
// that stands for a value column's control in that row shows the row's value of that column.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "table_window_object_fixture.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

// Kind 2 of a control's repetition: held by a row's cell. No control of this library is placed by a layout cell, so
// the test gives the template that kind itself.
constexpr int32_t kHeldByARowsCell = 2;

class CellControlValues : public TableOfAWindowObject {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(MakeTable(L"Grid", 300, 200)); }

  // A column of copies whose cell control is of `type`, attached to the table's window.
  CColonneTable* AddColumn(const wchar_t* name, ControlType type, const wchar_t* control) {
    auto* column = new CColonneTable(table, name, nIdType(type));
    const bool valid = column->bValide();
    if (valid) {
      column->pclGetChampCellule()->SetNom(control);
      table->AjouteColonne(column);
    }
    column->Release();
    if (!valid) return nullptr;
    table->AttacheFenetreColonne(column);
    return column->m_pclAttributLignes ? column : nullptr;
  }
  // Adds a row whose value column `column` holds `text` and the other cells are empty.
  int64_t AddRow(int32_t column, const wchar_t* text) {
    std::vector<CValeur> values(static_cast<size_t>(table->nGetNbColonnes()));
    values[static_cast<size_t>(column)] = CValeur(text);
    return table->nAjouteLigne(values.data(), 0);
  }
  static std::wstring Value(CChamp* champ) {
    CValeur value;
    champ->bGetProprieteParId(Property::Value, value, nullptr);
    CValeur holder;
    return pszValeurEnChaine(value, holder);
  }
};

TEST_F(CellControlValues, AnAddedRowsCopyOfAValueColumnsControlShowsTheRowsValue) {
  ASSERT_FALSE(table->bModeFenetre());
  CColonneTable* page = AddColumn(L"Page", ControlType::Edit, L"cellPage");
  ASSERT_NE(page, nullptr);
  CChamp* control = page->pclGetChampCellule();
  int32_t index = -1;
  ASSERT_NE(table->pclCreeAttribut(control, kAttributeValue, &index, false), nullptr);
  control->SetGenreRepetition(kHeldByARowsCell);
  ASSERT_GE(AddRow(index, L"alpha"), 0);
  ASSERT_GE(AddRow(index, L"beta"), 0);
  CChamp* first = page->m_pclAttributLignes->pclGetFenetreInterneLigne(0);
  CChamp* second = page->m_pclAttributLignes->pclGetFenetreInterneLigne(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Value(first), L"alpha");
  EXPECT_EQ(Value(second), L"beta");
  EXPECT_EQ(Value(control), L"") << "the template keeps its own value";
}

}  // namespace
}  // namespace ox::test
