// A table's selection mode and its columns' described layout, on tables made in the test: when several rows may be
// selected, the effective mode that in-place editing reads, and the "initial size" option that tells a changed
// layout and puts the described widths and visibility back.
#include <windows.h>
#include <gtest/gtest.h>

#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "draw/elements/table_element.h"

namespace ox::test {
namespace {

class TableSelectionMode : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    for (const wchar_t* name : {L"Name", L"Town", L"Done"}) {
      CColonne* column = table->AjouteNouvelleColonne(name, name[0] == L'D' ? kColumnKindCheckBox : kColumnKindEdit);
      ASSERT_NE(column, nullptr);
    }
  }
  void TearDown() override { table->nLibereReference(); }

  CChampTable* table = nullptr;
};

TEST_F(TableSelectionMode, SeveralRowsAreSelectedOnlyInAMultipleModeOutsideEditing) {
  table->SetModeSelection(kTableSelectionMultiple);
  EXPECT_TRUE(table->bMultiSelectionPossible());
  table->m_bModeEdition = 1;
  EXPECT_FALSE(table->bMultiSelectionPossible()) << "edit mode";
  table->m_bModeEdition = 0;
  table->m_bEnSaisie = 1;
  EXPECT_FALSE(table->bMultiSelectionPossible()) << "a cell edited in place";
  table->m_bEnSaisie = 0;
  // A bound table that reads its rows straight from its source keeps one selected row; one that reads them all does
  // not.
  table->m_nModeContenu = ox::kListRowsBound;
  table->m_bLectureDirecte = 1;
  EXPECT_FALSE(table->bMultiSelectionPossible()) << "rows read straight from the source";
  table->m_bLectureDirecte = 0;
  EXPECT_TRUE(table->bMultiSelectionPossible()) << "every row read";
  table->m_nModeContenu = ox::kListRowsInMemory;
  table->SetModeSelection(kTableSelectionSingle);
  EXPECT_FALSE(table->bMultiSelectionPossible());
}

TEST_F(TableSelectionMode, TheEffectiveModeOfAnEditModeTableAndOfAnInactiveOne) {
  table->SetModeSelection(kTableSelectionMultiple);
  EXPECT_EQ(table->nGetModeSelectionEffectif(), kTableSelectionMultiple);
  table->EtatAffichage().nEtat = kStateGreyed;
  EXPECT_EQ(table->nGetModeSelectionEffectif(), 2) << "an inactive table's multiple mode";
  table->EtatAffichage().nEtat = 5;
  EXPECT_EQ(table->nGetModeSelectionEffectif(), 0) << "the table's own state selects nothing";
  table->EtatAffichage().nEtat = kStateActive;
  table->m_bModeEdition = 1;
  EXPECT_EQ(table->nGetModeSelectionEffectif(), kTableEffectiveEdit);
  // Only the check boxes left editable: edit mode, with the row events after each selection change.
  table->pclGetColonne(0)->m_bSaisissable = 0;
  table->pclGetColonne(1)->m_bSaisissable = 0;
  EXPECT_EQ(table->nGetModeSelectionEffectif(), kTableEffectiveRowEvents);
}

// The hovered row shows as the selection only outside the run-time modes, with one row selectable, and when the
// description asks for it (a table is never the list kind that has it by default).
TEST_F(TableSelectionMode, TheHoveredRowIsTheSelectionOnlyOutsideTheRunTimeModesWithOneRowSelectable) {
  table->SetModeSelection(kTableSelectionSingle);
  table->m_nSelectionSurvol = 1;
  EXPECT_FALSE(table->bSelectionParSuivi()) << "the single mode of an active table";
  table->EtatAffichage().nEtat = kStateGreyed;
  EXPECT_TRUE(table->bSelectionParSuivi()) << "an inactive table's single mode";
  table->m_nSelectionSurvol = -1;
  EXPECT_FALSE(table->bSelectionParSuivi()) << "off by default";
  table->m_nSelectionSurvol = 1;
  table->SetModeSelection(kTableSelectionMultiple);
  EXPECT_FALSE(table->bSelectionParSuivi()) << "several rows may be selected";
  table->EtatAffichage().nEtat = kStateActive;
  table->m_bModeEdition = 1;
  EXPECT_FALSE(table->bSelectionParSuivi()) << "edit mode";
}

TEST_F(TableSelectionMode, TheHotRowFollowsThePointerOnlyWithAHoverFrameAndOutsideEditMode) {
  CElementStyleTable* style = table->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  EXPECT_FALSE(table->bSuitPointeur()) << "a new table's hover frame is of the kind without hover";
  cadreSurvol(*style).nGenre = 0;
  EXPECT_TRUE(table->bSuitPointeur());
  table->m_bModeEdition = 1;
  EXPECT_FALSE(table->bSuitPointeur()) << "edit mode";
  table->m_bModeEdition = 0;
  cadreSurvol(*style).nGenre = kCadreSansSurvol;
  EXPECT_FALSE(table->bSuitPointeur());
}

// Cell entry as the user meets it: an enabled edit-mode table takes input while some column does (check boxes
// count here); the keys' kind answers for a read-only table too, not for a greyed one.
TEST_F(TableSelectionMode, ATableTakesInputInCellEntryWhileAColumnDoes) {
  constexpr int32_t kKindKeys = 4, kKindSource = 1;
  for (int32_t mode : {kTableSelectionSingle, kTableSelectionMultiple, kTableSelectionNone}) {
    table->SetModeSelection(mode);
    EXPECT_FALSE(table->bModeSaisieActif()) << "rows are selected in mode " << mode;
  }
  EXPECT_FALSE(table->bSaisiePossible(kKindSource, 1));
  EXPECT_TRUE(table->bSaisiePossible(kKindKeys, 1));
  table->m_bModeEdition = 1;
  EXPECT_TRUE(table->bModeSaisieActif());
  EXPECT_TRUE(table->bSaisiePossible(kKindSource, 1));
  table->pclGetColonne(0)->m_bSaisissable = 0;
  table->pclGetColonne(1)->m_bSaisissable = 0;
  EXPECT_FALSE(table->bAucuneColonneSaisissable(false, 1));
  EXPECT_TRUE(table->bAucuneColonneSaisissable(true, 1));
  EXPECT_TRUE(table->bModeSaisieActif()) << "cell entry with the row events";
  EXPECT_TRUE(table->bSaisiePossible(kKindSource, 1)) << "the check boxes take input";
  table->pclGetColonne(2)->m_bSaisissable = 0;
  EXPECT_FALSE(table->bSaisiePossible(kKindSource, 1));
  table->EtatAffichage().nEtat = kStateNoInput;
  EXPECT_FALSE(table->bModeSaisieActif());
  EXPECT_TRUE(table->bSaisiePossible(kKindKeys, 1));
  table->EtatAffichage().nEtat = kStateGreyed;
  EXPECT_FALSE(table->bSaisiePossible(kKindKeys, 1));
}

TEST_F(TableSelectionMode, TheInitialSizeOptionTellsAChangedLayoutAndPutsTheDescribedOneBack) {
  CColonne& name = *table->pclGetColonne(0);
  CColonne& town = *table->pclGetColonne(1);
  EXPECT_FALSE(table->bDispositionModifiee());
  table->SetLargeurColonne(0, name.nGetLargeurInitialeEcran() + 40, true);
  EXPECT_TRUE(table->bDispositionModifiee());
  town.SetVisibilite(false);
  table->RestaureDispositionInitiale();
  EXPECT_FALSE(table->bDispositionModifiee());
  EXPECT_EQ(name.m_nLargeur, name.nGetLargeurInitialeEcran());
  EXPECT_TRUE(town.m_bVisible);
  // A column described hidden stays hidden.
  town.m_bVisibleOuverture = 0;
  EXPECT_TRUE(table->bDispositionModifiee());
  table->RestaureDispositionInitiale();
  EXPECT_FALSE(town.m_bVisible);
}

// The focus that places the caret on a list without one selects the row it lands on; a table that selects cells
// keeps its selection in its cells and selects no row.
TEST_F(TableSelectionMode, TheFocusSelectsARowOnlyInATableThatSelectsRows) {
  constexpr int32_t kReasonPlacesCaret = 6;
  for (const wchar_t* row : {L"Oslo", L"Riga", L"Bern"}) table->nAjouteLigneTexte(row, 0);
  for (const bool cells : {false, true}) {
    table->DeselectionneTout();
    table->m_nLigneCurseur = -1;
    table->m_tabOptionsS[1] = cells ? 1 : 0;
    ASSERT_EQ(table->bSelectionCellules(), cells);
    EXPECT_EQ(table->bDoitPlacerCurseur(kReasonPlacesCaret), !cells) << "cells " << cells;
    table->bPeutRecevoirFocus(kReasonPlacesCaret);
    EXPECT_EQ(table->nGetLigneSelectionnee(0), cells ? -1 : 0) << "cells " << cells;
  }
}

}  // namespace
}  // namespace ox::test
