// A table's content as text, on a table made in the test without a window: rows of tab-separated cells, one line per
// column when the table is shown transposed, the visible columns in display order or all of them in creation order,
// escaped texts, and the selected rows or cells.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "controls/base/control_factory.h"
#include "controls/base/property.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "table_rich_text_warm_up.h"

namespace ox::test {
namespace {

class TableTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { WarmUpTableRichText(); }
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    for (const wchar_t* name : {L"A", L"B"}) ASSERT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
    for (const wchar_t* row : {L"A1\tB1", L"A2\tB2", L"A3\tB3"}) table->nAjouteLigneTexte(row, 0);
  }
  void TearDown() override { table->nLibereReference(); }
  std::wstring All(uint32_t options) {
    CChaine text;
    table->sGetTexteToutesLignes(text, options);
    return text.pszOuVide();
  }
  std::wstring Selected(uint32_t options) {
    CChaine text;
    table->sGetTexteLignesSelectionnees(text, options);
    return text.pszOuVide();
  }

  CChampTable* table = nullptr;
};

TEST_F(TableTexts, RowsGiveLinesOfCellsAndATransposedTableALinePerColumn) {
  EXPECT_EQ(All(kTableTextCopy), L"A1\tB1\r\nA2\tB2\r\nA3\tB3");
  table->m_bTransposee = 1;
  EXPECT_EQ(All(kTableTextCopy), L"A1\tA2\tA3\r\nB1\tB2\tB3");
  table->m_bTransposee = 0;
  CChaine column;
  table->sGetTexteColonne(1, column);
  EXPECT_STREQ(column.pszOuVide(), L"B1\r\nB2\r\nB3");
}

TEST_F(TableTexts, TheShownTextsLeaveHiddenColumnsOutAndTheEscapedOnesTakeCreationOrder) {
  ASSERT_TRUE(table->bDeplaceColonne(1, 0));
  EXPECT_EQ(All(kTableTextCopy), L"B1\tA1\r\nB2\tA2\r\nB3\tA3");
  table->pclGetColonne(0)->SetVisibilite(false);
  EXPECT_EQ(All(kTableTextCopy), L"B1\r\nB2\r\nB3");
  // The escaped texts take every column, in creation order, with their tabs, line feeds and backslashes escaped.
  table->SetValeurCellule(1, 0, CValeur(L"x\ty\\z\nw"));
  EXPECT_EQ(All(kTableTextEscaped), L"A1\tx\\ty\\\\z\\nw\r\nA2\tB2\r\nA3\tB3");
}

TEST_F(TableTexts, TheSelectionGivesItsRowsInTheOrderChosenOrItsCellsRowByRow) {
  table->m_bMultiSelection = 1;
  table->SelectionneLigne(2);
  table->AjouteSelection(0);
  EXPECT_EQ(Selected(kTableTextCopy), L"A3\tB3\r\nA1\tB1");
  // Shown transposed, a line per column of the selected rows, in the order chosen; escaped, a line per row again.
  table->m_bTransposee = 1;
  EXPECT_EQ(Selected(kTableTextCopy), L"A3\tA1\r\nB3\tB1");
  EXPECT_EQ(Selected(kTableTextEscaped), L"A3\tB3\r\nA1\tB1");
  table->m_bTransposee = 0;
  table->SelectionneCellule(0, 0);
  table->SelectionneCellule(0, 1);
  table->SelectionneCellule(1, 0);
  EXPECT_EQ(Selected(kTableTextCopy), L"A1\tB1\r\nA2");
  // A first cell with an empty text adds no separator before the next one.
  table->SetValeurCellule(0, 0, CValeur(L""));
  EXPECT_EQ(Selected(kTableTextCopy), L"B1\r\nA2");
}

// The menu's two copies put on the clipboard the shown row of the first selected cell and the column under the menu.
TEST_F(TableTexts, TheMenusCopiesPutTheRowOfTheFirstSelectedCellAndTheMenusColumnOnTheClipboard) {
  const auto clipboard = [] {
    std::wstring text = L"?";
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE block = GetClipboardData(CF_UNICODETEXT))
      if (const auto* p = static_cast<const wchar_t*>(GlobalLock(block))) {
        text = p;
        GlobalUnlock(block);
      }
    CloseClipboard();
    return text;
  };
  ASSERT_TRUE(table->bDeplaceColonne(1, 0));
  table->SelectionneCellule(1, 1);
  table->SelectionneCellule(2, 0);
  table->CopieLigneSelection();
  EXPECT_EQ(clipboard(), L"B2\tA2") << "the row in display order; the cell's column plays no part";
  table->m_tabEtatMenuXev[0] = 0;
  table->CopieColonne();
  EXPECT_EQ(clipboard(), L"A1\r\nA2\r\nA3");
  table->m_tabEtatMenuXev[0] = -1;
  table->CopieColonne();
  EXPECT_EQ(clipboard(), L"A1\r\nA2\r\nA3") << "no column under the menu: nothing copied";
}

// A rich text column copies the text that its cells show, not their RTF codes; a text column that is not rich keeps
// an RTF-looking text as it stands, and the plain value texts keep the codes.
TEST_F(TableTexts, ARichTextColumnCopiesItsPlainText) {
  CColonne* rich = table->AjouteNouvelleColonne(L"Notes", kColumnKindEdit);
  ASSERT_NE(rich, nullptr);
  CValeur yes(1);
  ASSERT_TRUE(rich->pclGetChampCellule()->bSetProprieteParId(Property::RichText, yes, nullptr));
  const wchar_t* rtf = L"{\\rtf1\\ansi Old {\\i port}}";
  table->SetValeurCellule(2, 0, CValeur(rtf));
  table->SetValeurCellule(1, 0, CValeur(rtf));
  CChaine text;
  table->sGetTexteCellule(0, 2, text, kTableTextCopy);
  EXPECT_STREQ(text.pszOuVide(), L"Old port");
  table->sGetTexteLigne(0, text, kTableTextCopy);
  EXPECT_EQ(std::wstring(text.pszOuVide()), std::wstring(L"A1\t") + rtf + L"\tOld port");
  table->sGetTexteCellule(0, 2, text, 0);
  EXPECT_STREQ(text.pszOuVide(), rtf);
}

// A marked-up text copies as the text that it shows, without its codes; the plain value texts keep them.
TEST_F(TableTexts, AMarkedUpTextCopiesAsTheTextItShows) {
  const wchar_t* marked = L"Plain \x1BTRred\x1BTN \x1BPG+bold\x1BPG-";
  table->SetValeurCellule(1, 1, CValeur(marked));
  CChaine text;
  table->sGetTexteCellule(1, 1, text, kTableTextCopy);
  EXPECT_STREQ(text.pszOuVide(), L"Plain red bold");
  table->sGetTexteLigne(1, text, kTableTextCopy);
  EXPECT_STREQ(text.pszOuVide(), L"A2\tPlain red bold");
  table->sGetTexteCellule(1, 1, text, kTableTextShown);
  EXPECT_STREQ(text.pszOuVide(), marked);
}

}  // namespace
}  // namespace ox::test
