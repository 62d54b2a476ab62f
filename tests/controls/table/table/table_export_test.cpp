// What a table's spreadsheet export offers by the size of what it exports: the older format holds at most 65,530
// rows and 254 columns.
#include <gtest/gtest.h>

#include <string>

#include "controls/table/table/table_export.h"

namespace ox::test {
namespace {

TEST(SpreadsheetExportChoice, TheOlderFormatIsOfferedUpToItsLimitsAndIsThenTheDefault) {
  const std::wstring both = L"Sheet (*.xlsx)\t*.xlsx\r\nSheet 97 - 2003 (*.xls)\t*.xls";
  const std::wstring newer = L"Sheet (*.xlsx)\t*.xlsx";
  struct Case {
    int64_t rows;
    int32_t columns;
    bool older;
  };
  for (const Case c : {Case{0, 1, true}, Case{65530, 254, true}, Case{65531, 254, false}, Case{65530, 255, false},
                       Case{65536, 3, false}}) {
    const ChoixExportTableur choice = ChoixExportTableurPour(L"Sheet", c.rows, c.columns);
    EXPECT_EQ(choice.bAncienFormat, c.older) << c.rows << " x " << c.columns;
    EXPECT_EQ(choice.sFiltre, c.older ? both : newer) << c.rows << " x " << c.columns;
    EXPECT_EQ(choice.sExtension, c.older ? L"xls" : L"xlsx") << c.rows << " x " << c.columns;
  }
}

}  // namespace
}  // namespace ox::test
