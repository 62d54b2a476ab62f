// The column signature that a table's drags carry, on tables made in the test without a window: its lines, the
// drops that a table takes or refuses by it, and a signature block that another program left without a terminator.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "controls/base/control_factory.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace ox::test {
namespace {

CChampTable* NewTable(int columns) {
  CObjet* pclObjet = nullptr;
  if (pclCreeChampParType(kTableType, &pclObjet) != S_OK) return nullptr;
  CChampTable* table = pclObjet->pclGetChamp()->pclGetChampTable();
  for (int c = 0; c < columns; ++c) table->AjouteNouvelleColonne((L"C" + std::to_wstring(c)).c_str(), kColumnKindEdit);
  return table;
}

// A drag's data object holding that text under the tables' format, in a block of that many bytes.
ox::ComPtr<CSourceDonnees> Dragged(const std::wstring& text, size_t bytes) {
  ox::ComPtr<CSourceDonnees> data(new CSourceDonnees());
  HGLOBAL block = nullptr;
  if (bCreeHGlobal(&block, text.c_str(), bytes))
    pclAjouteFormatHGlobal(data.get(), ox::ReglagesGlisserDeposer().nFormatTables, block);
  return data;
}

class TableDragSignature : public ::testing::Test {
 protected:
  void SetUp() override {
    source = NewTable(3);
    target = NewTable(3);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(ox::ReglagesGlisserDeposer().nFormatTables, 0);
  }
  void TearDown() override {
    source->nLibereReference();
    target->nLibereReference();
  }
  bool Accepts(CChampTable* table, CChampTable* from) {
    ox::ComPtr<CSourceDonnees> data(new CSourceDonnees());
    from->AjouteSignatureColonnes(data.get());
    return table->bSignatureAcceptee(data.get());
  }

  CChampTable* source = nullptr;
  CChampTable* target = nullptr;
};

TEST_F(TableDragSignature, OneLinePerColumnInCreationOrderWithItsTypeAndVisibility) {
  source->pclGetColonne(1)->SetVisibilite(false);
  ASSERT_TRUE(source->bDeplaceColonne(2, 0));
  CChaine signature = source->sGetSignatureColonnes();
  EXPECT_STREQ(signature.pszOuVide(), L"56;1;0\r\n56;0;0\r\n56;1;0");
}

TEST_F(TableDragSignature, ATableTakesTheRowsOfATableOfTheSameColumnsOnly) {
  // Moved columns still match: the signature follows creation order.
  ASSERT_TRUE(source->bDeplaceColonne(2, 0));
  EXPECT_TRUE(Accepts(target, source));
  // A column hidden in the target makes the signatures differ.
  target->pclGetColonne(1)->SetVisibilite(false);
  EXPECT_FALSE(Accepts(target, source));
  target->pclGetColonne(1)->SetVisibilite(true);
  // One more column, on either side.
  CChampTable* wider = NewTable(4);
  EXPECT_FALSE(Accepts(target, wider));
  EXPECT_FALSE(Accepts(wider, target));
  wider->nLibereReference();
  // No table format at all, or a target whose rows are bound.
  ox::ComPtr<CSourceDonnees> plain(new CSourceDonnees());
  AjouteTexteHGlobal(plain.get(), L"56;1;0\r\n56;1;0\r\n56;1;0", false, CP_ACP);
  EXPECT_FALSE(target->bSignatureAcceptee(plain.get()));
  target->SetModeContenu(kListRowsBound);
  EXPECT_FALSE(Accepts(target, source));
}

TEST_F(TableDragSignature, ABlockWithoutATerminatorIsReadNoFurtherThanItsSize) {
  const std::wstring signature = L"56;1;0\r\n56;1;0\r\n56;1;0";
  EXPECT_TRUE(target->bSignatureAcceptee(Dragged(signature, signature.size() * sizeof(wchar_t)).get()));
  // Cut inside the last line: one character short.
  EXPECT_FALSE(target->bSignatureAcceptee(Dragged(signature, (signature.size() - 1) * sizeof(wchar_t)).get()));
  EXPECT_FALSE(target->bSignatureAcceptee(Dragged(L"56;1;0\r\n56;1;0", 30).get()));
}

}  // namespace
}  // namespace ox::test
