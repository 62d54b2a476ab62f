// A table's columns on a table of the test without a window: the width left over shared out in display order, a
// width change that the stretching column takes up or refuses, a hidden column's width, the frozen columns that a
// moved column leaves at the front, the removal of generated columns, a deleted column's effect on the kept sort,
// the columns' links following a new source name, and the free width that a column hidden or shown gives or takes.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_width_adjuster.h"
#include "controls/tree/tree_table/tree_table.h"

namespace ox::test {
namespace {

class TableWidths : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    for (const wchar_t* name : {L"A", L"B", L"C"}) {
      CColonne* colonne = table->AjouteNouvelleColonne(name, kColumnKindEdit);
      ASSERT_NE(colonne, nullptr);
      colonne->m_nLargeur = 100;
      colonne->m_nLargeurMin = 0;
    }
    // The frame takes two pixels on each side: the client area is 500 wide.
    table->Geometrie().nLargeur = 504;
    table->Geometrie().nHauteur = 200;
    table->Geometrie().nLargeur96 = 504;
    table->Geometrie().nHauteur96 = 200;
    RECT client{};
    table->GetRectClient(client);
    width = client.right - client.left;
  }
  void TearDown() override { table->nLibereReference(); }
  std::vector<int32_t> Shared(std::vector<int32_t> widths, bool fittingOnly) {
    table->RepartitLargeurRestante(widths.data(), fittingOnly);
    return widths;
  }
  std::vector<int32_t> Widths() {
    std::vector<int32_t> widths;
    for (int32_t c = 0; c < table->nGetNbColonnes(); ++c) widths.push_back(table->pclGetColonne(c)->nGetValeurZoom());
    return widths;
  }

  CChampTable* table = nullptr;
  int32_t width = 0;
};

TEST_F(TableWidths, TheWidthLeftOverGoesEquallyWithOneMoreToTheFirstColumnsShown) {
  ASSERT_EQ(width, 500);
  EXPECT_EQ(Shared({100, 100, 95}, false), (std::vector<int32_t>{169, 168, 163}));
  // Shown in the order C, A, B, the pixel left goes to C.
  table->m_tabOrdreAffichage[0] = 2;
  table->m_tabOrdreAffichage[1] = 0;
  table->m_tabOrdreAffichage[2] = 1;
  EXPECT_EQ(Shared({100, 100, 95}, false), (std::vector<int32_t>{168, 168, 164}));
  // Only the columns that take part in fits share it when only they are asked for; a hidden column neither takes
  // any nor counts in the total.
  table->pclGetColonne(1)->m_bAjustementAuto = 0;
  EXPECT_EQ(Shared({100, 100, 95}, true), (std::vector<int32_t>{202, 100, 198}));
  table->pclGetColonne(1)->m_bVisible = 0;
  EXPECT_EQ(Shared({100, 100, 95}, false), (std::vector<int32_t>{252, 100, 248}));
  // Nothing is left over from columns that fill the width, and a stretching column takes the rest itself.
  EXPECT_EQ(Shared({300, 100, 200}, false), (std::vector<int32_t>{300, 100, 200}));
  table->pclGetColonne(1)->m_bVisible = 1;
  table->m_nColonneEtiree = 2;
  EXPECT_EQ(Shared({100, 100, 95}, false), (std::vector<int32_t>{100, 100, 95}));
}

TEST_F(TableWidths, AStretchingColumnShownAfterTheChangedOneTakesUpTheDifferenceDownToItsMinimum) {
  table->m_nColonneEtiree = 2;
  table->SetLargeurColonne(0, 120);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{120, 100, 80}));
  table->SetLargeurColonne(1, 80);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{120, 80, 100}));
  // Below its minimum it takes nothing: the changed column alone moves.
  table->pclGetColonne(2)->m_nLargeurMin = 90;
  table->SetLargeurColonne(0, 140);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{140, 80, 100}));
  // Nor when it is the changed column, or shown before it.
  table->SetLargeurColonne(2, 110);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{140, 80, 110}));
  table->m_tabOrdreAffichage[0] = 2;
  table->m_tabOrdreAffichage[1] = 0;
  table->m_tabOrdreAffichage[2] = 1;
  table->SetLargeurColonne(0, 120);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{120, 80, 110}));
}

// Fitted to the width that the other columns leave, the stretching column keeps four pixels when they leave less,
// or its minimum when that is more.
TEST_F(TableWidths, AStretchingColumnFittedBelowFourPixelsKeepsFourOrItsMinimum) {
  table->m_nColonneEtiree = 2;
  table->pclGetColonne(0)->m_nLargeur = 250;
  table->pclGetColonne(1)->m_nLargeur = 248;
  table->AjusteColonneEtiree(2);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{250, 248, 4}));
  table->pclGetColonne(2)->m_nLargeurMin = 10;
  table->AjusteColonneEtiree(2);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{250, 248, 10}));
  // With room enough it takes what is left.
  table->pclGetColonne(1)->m_nLargeur = 100;
  table->AjusteColonneEtiree(2);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{250, 100, 150}));
}

// The adjuster that the window's layout asks for keeps the table and its reference width of the moment; run, it fits
// the stretching column to the table's width, and without an adjustable column it changes nothing.
TEST_F(TableWidths, AWidthAdjusterKeepsTheTableAndItsReferenceWidthAndFitsTheStretchingColumn) {
  table->m_tabEtatLargeurs[kTableWidthSlotReferenceWidth] = 400;
  const int32_t references = table->nGetReferences();
  CAjusteurLargeurTable* adjuster = table->pclCreeAjusteurLargeur();
  ASSERT_NE(adjuster, nullptr);
  EXPECT_EQ(adjuster->nGetLargeurReference(), 400);
  EXPECT_EQ(table->nGetReferences(), references + 1);
  table->m_tabEtatLargeurs[kTableWidthSlotReferenceWidth] = 450;
  EXPECT_EQ(adjuster->nGetLargeurReference(), 400) << "the width of its creation";
  adjuster->Ajuste();
  EXPECT_EQ(Widths(), (std::vector<int32_t>{100, 100, 100})) << "no adjustable column";
  table->m_nColonneEtiree = 2;
  adjuster->Ajuste();
  EXPECT_EQ(Widths(), (std::vector<int32_t>{100, 100, 300}));
  EXPECT_EQ(adjuster->AjouteReference(), 2);
  EXPECT_EQ(adjuster->nLibereReference(), 1);
  EXPECT_EQ(adjuster->nLibereReference(), 0);
  EXPECT_EQ(table->nGetReferences(), references);
}

TEST_F(TableWidths, AHiddenColumnKeepsItsNewWidthRaisedToItsMinimum) {
  table->m_nColonneEtiree = 2;
  CColonne& b = *table->pclGetColonne(1);
  b.m_bVisible = 0;
  b.m_nLargeurMin = 30;
  table->SetLargeurColonne(1, 10);
  EXPECT_EQ(Widths(), (std::vector<int32_t>{100, 30, 100}));
  table->SetLargeurColonne(1, -5);
  EXPECT_EQ(b.nGetValeurZoom(), 30);
}

// Columns that fill the width hand a hidden column's anchoring width to the table's free width and take it back
// when it shows again; a table with a stretching column, or whose columns fall short of its width, keeps it.
TEST_F(TableWidths, AColumnHiddenOrShownWhileTheColumnsFillTheWidthGivesOrTakesItsAnchoringWidth) {
  for (int32_t c = 0; c < 3; ++c) table->pclGetColonne(c)->m_nLargeurRefAncrage = 100;
  CColonne& a = *table->pclGetColonne(0);
  CColonne& b = *table->pclGetColonne(1);
  a.m_nLargeur = 296;  // within 10 pixels of the 500 of the client area
  ASSERT_TRUE(table->bColonnesRemplissentLargeur());
  b.SetVisibilite(false);
  EXPECT_EQ(table->m_nLargeurRendue, 100);
  b.SetVisibilite(false);
  EXPECT_EQ(table->m_nLargeurRendue, 100) << "a column already hidden gives nothing more";
  // The two shown columns fall 104 pixels short now: showing B again takes nothing back.
  b.SetVisibilite(true);
  EXPECT_EQ(table->m_nLargeurRendue, 100);
  // Shown, the three fill the width again; hidden, B gives its width once more, and shown over columns that fill
  // the width without it, takes it back.
  b.SetVisibilite(false);
  EXPECT_EQ(table->m_nLargeurRendue, 200);
  a.m_nLargeur = 396;
  b.SetVisibilite(true);
  EXPECT_EQ(table->m_nLargeurRendue, 100);
  table->m_nColonneEtiree = 2;
  a.m_nLargeur = 296;
  b.SetVisibilite(false);
  EXPECT_EQ(table->m_nLargeurRendue, 100) << "a stretching column takes the width itself";
}

TEST_F(TableWidths, AColumnMovedInFrontOfFrozenOnesThawsThoseThatEndUpAfterIt) {
  table->pclGetColonne(0)->m_bFigee = 1;
  table->pclGetColonne(1)->m_bFigee = 1;
  ASSERT_TRUE(table->bDeplaceColonne(2, 0));
  std::vector<int32_t> order;
  for (int32_t p = 0; p < 3; ++p) order.push_back(table->nGetColonneAffichee(p));
  EXPECT_EQ(order, (std::vector<int32_t>{2, 0, 1}));
  EXPECT_EQ(table->pclGetColonne(0)->m_bFigee, 0);
  EXPECT_EQ(table->pclGetColonne(1)->m_bFigee, 0);
  // A frozen column moved among frozen ones keeps its state.
  table->pclGetColonne(2)->m_bFigee = 1;
  table->pclGetColonne(0)->m_bFigee = 1;
  ASSERT_TRUE(table->bDeplaceColonne(0, 0));
  EXPECT_EQ(table->pclGetColonne(0)->m_bFigee, 1);
  EXPECT_EQ(table->pclGetColonne(2)->m_bFigee, 1);
}

TEST_F(TableWidths, RemovingTheGeneratedColumnsTakesThoseNamedWithTheirPrefixOrAll) {
  for (const wchar_t* name : {L"_COL1", L"_COLONNE", L"_col2"}) table->AjouteNouvelleColonne(name, kColumnKindEdit);
  table->SupprimeColonnesAuto(true);
  std::vector<std::wstring> names;
  for (int32_t c = 0; c < table->nGetNbColonnes(); ++c) names.push_back(table->pclGetColonne(c)->pszGetNom());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"A", L"B", L"C", L"_col2"}));
  table->SupprimeColonnesAuto(false);
  EXPECT_EQ(table->nGetNbColonnes(), 0);
}

TEST_F(TableWidths, ANewSourceNameCarriesTheColumnsLinksOnTheOldSourceWithIt) {
  table->SetNomSource(L"CUST");
  table->pclGetColonne(0)->SetLiaison(L"CUST.NAME");
  table->pclGetColonne(1)->SetLiaison(L"OTHER.NAME");
  table->SetNomSource(L"CLIENT");
  EXPECT_STREQ(table->pszGetSourceNom(), L"CLIENT");
  EXPECT_STREQ(table->pclGetColonne(0)->m_clLien.sFichier().pszOuVide(), L"CLIENT");
  EXPECT_STREQ(table->pclGetColonne(1)->m_clLien.sFichier().pszOuVide(), L"OTHER");
  // A link given before the table had any source names no file; the first source name, of a plain table or of a
  // tree table's first level, completes it.
  for (int32_t type : {kTableType, kTreeTableType}) {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(type, &pclObjet), S_OK);
    CChampTable* fresh = pclObjet->pclGetChamp()->pclGetChampTable();
    ASSERT_NE(fresh, nullptr);
    CColonne* name = fresh->AjouteNouvelleColonne(L"A", kColumnKindEdit);
    CColonne* other = fresh->AjouteNouvelleColonne(L"B", kColumnKindEdit);
    name->SetLiaison(L"NAME");
    other->SetLiaison(L"TOWN.NAME");
    ASSERT_STREQ(name->m_clLien.sFichier().pszOuVide(), L"") << type;
    fresh->SetNomSource(type == kTableType ? L"COUNTRY" : L"COUNTRY;;:NAME\tTOWN;;:NAME;COUNTRY");
    EXPECT_STREQ(name->m_clLien.sFichier().pszOuVide(), L"COUNTRY") << type;
    EXPECT_STREQ(name->m_clLien.sRubrique().pszOuVide(), L"NAME") << type;
    EXPECT_STREQ(other->m_clLien.sFichier().pszOuVide(), L"TOWN") << type;
    fresh->nLibereReference();
  }
}

TEST_F(TableWidths, ADeletedColumnEndsTheKeptSortButLeavesTheIndicatorOnTheSortedColumn) {
  table->m_bTrie = 1;
  table->m_nColonneTri = 2;
  ASSERT_TRUE(table->bSupprimeColonne(0));
  EXPECT_EQ(table->m_bTrie, 0);
  EXPECT_EQ(table->m_nColonneTri, 1);
  EXPECT_STREQ(table->pclGetColonne(1)->pszGetNom(), L"C");
}

}  // namespace
}  // namespace ox::test
