// The columns of a hierarchical table: what the tree's column factory makes, and how a tree column answers for its
// rows' captions, its content offset and its check boxes, with and without a tree.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/property.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_table/tree_node.h"
#include "controls/tree/tree_table/tree_table.h"
#include "controls/tree/tree_table/tree_table_cell.h"
#include "controls/tree/tree_table/tree_table_column.h"
#include "controls/tree/tree_table/tree_table_fixture.h"
#include "core/strings/wide_string.h"

namespace ox::test {
namespace {

using TreeColumns = NewTreeTable;

TEST_F(TreeColumns, EveryColumnButAContainerIsATreeColumnWithoutTheTwoCellSettings) {
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Name", kColumnKindEdit), nullptr);
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Done", kColumnKindCheckBox), nullptr);
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Box", kColumnKindContainer), nullptr);
  for (int32_t c : {0, 1}) {
    auto* colonne = dynamic_cast<CColonneArbre*>(arbre->pclGetColonne(c));
    ASSERT_NE(colonne, nullptr) << c;
    EXPECT_EQ(colonne->m_bDrapeau16, 0);
    EXPECT_EQ(colonne->m_bCelluleTexte, 0);
  }
  EXPECT_EQ(dynamic_cast<CColonneArbre*>(arbre->pclGetColonne(2)), nullptr);
  EXPECT_NE(arbre->pclGetColonne(2)->pclGetColonneConteneur(), nullptr);
}

TEST_F(TreeColumns, ARowsCaptionIsItsNodesAndTheContentStartsAfterOneLevel) {
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Name", kColumnKindEdit), nullptr);
  const int64_t racine = arbre->nAjouteFilsTexte(-1, L"Root");
  ASSERT_GE(racine, 0);
  CColonne& colonne = *arbre->pclGetColonne(0);
  CChaine texte;
  arbre->pclGetNoeudLigne(racine)->SetLibelle(L"Top");
  ASSERT_TRUE(colonne.bGetLibelleLigne(racine, texte));
  EXPECT_STREQ(texte.pszOuVide(), L"Top");
  arbre->pclGetNoeudLigne(racine)->SetLibelle(L"");
  ASSERT_TRUE(colonne.bGetLibelleLigne(racine, texte));
  EXPECT_STREQ(texte.pszOuVide(), L"");
  EXPECT_FALSE(colonne.bGetLibelleLigne(racine + 5, texte));
  EXPECT_EQ(colonne.nGetDecalageContenu(racine), arbre->nGetIndentation(-1));
  EXPECT_GT(arbre->nGetIndentation(-1), 0);
}

TEST_F(TreeColumns, TheTreeColumnsCheckBoxesAreNotEnteredFromTheKeyboard) {
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Done", kColumnKindCheckBox), nullptr);
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Also", kColumnKindCheckBox), nullptr);
  auto* arbreColonne = dynamic_cast<CColonneArbre*>(arbre->pclGetColonne(0));
  auto* autre = dynamic_cast<CColonneArbre*>(arbre->pclGetColonne(1));
  ASSERT_NE(arbreColonne, nullptr);
  ASSERT_NE(autre, nullptr);
  ASSERT_TRUE(arbre->bEstColonneArbre(0));
  EXPECT_FALSE(arbreColonne->bSaisissable(kEntryByKeyboard));
  EXPECT_EQ(arbreColonne->bSaisissable(1), arbreColonne->CColonne::bSaisissable(1));
  EXPECT_EQ(autre->bSaisissable(kEntryByKeyboard), autre->CColonne::bSaisissable(kEntryByKeyboard));
  // The tree designates its tree column to its columns, and the designation follows the tree column.
  EXPECT_TRUE(arbreColonne->bEstColonneDesignee());
  EXPECT_FALSE(autre->bEstColonneDesignee());
  arbre->SetColonneArbre(1);
  EXPECT_FALSE(arbreColonne->bEstColonneDesignee());
  EXPECT_TRUE(autre->bEstColonneDesignee());
  EXPECT_FALSE(autre->bSaisissable(kEntryByKeyboard));
}

// COL[row] of a tree's column, a container column among them, is a tree cell; the factory's has no tree and reads
// no node.
TEST_F(TreeColumns, EveryColumnMakesTreeCells) {
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Name", kColumnKindEdit), nullptr);
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Box", kColumnKindContainer), nullptr);
  const int64_t racine = arbre->nAjouteFilsTexte(-1, L"Root");
  ASSERT_GE(racine, 0);
  arbre->pclGetNoeudLigne(racine)->SetLibelle(L"Top");
  for (int32_t c : {0, 1}) {
    CObjet* pclCellule = arbre->pclGetColonne(c)->pclCreeElementCellule(racine, c);
    auto* cellule = dynamic_cast<CElementCelluleArbre*>(pclCellule);
    ASSERT_NE(cellule, nullptr) << c;
    EXPECT_EQ(cellule->nGetType(), kTreeTableCellElementType);
    CValeur libelle;
    cellule->GetProprieteParId(Property::Caption, libelle);
    CValeur porteur;
    EXPECT_STREQ(pszValeurEnChaine(libelle, porteur), L"Top") << c;
    pclCellule->nLibereReference();
  }
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTreeTableCellElementType, &pclObjet), S_OK);
  auto* seule = dynamic_cast<CElementCelluleArbre*>(pclObjet);
  ASSERT_NE(seule, nullptr);
  EXPECT_EQ(seule->pclGetNoeud(), nullptr);
  CValeur valeur;
  valeur.SetChaine(L"Lost");
  seule->SetProprieteParId(Property::Caption, valeur);
  CValeur lu;
  seule->GetProprieteParId(Property::Caption, lu);
  CValeur porteur;
  EXPECT_STREQ(pszValeurEnChaine(lu, porteur), L"");
  pclObjet->nLibereReference();
}

using TreeColumnsOfNames = TreeTableOfNames;

// A column added and one removed: every node keeps its own cells in the right columns and its place in the tree,
// and a parent's lookup of its children by text reads the cells that its column now holds.
TEST_F(TreeColumnsOfNames, NodeRowsKeepTheirCellsWhenColumnsComeAndGo) {
  const int64_t racine = Add(-1, L"Root");
  const int64_t fils = Add(racine, L"Child");
  const int64_t petit = Add(fils, L"Grandchild");
  ASSERT_GE(petit, 0);
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Size", kColumnKindEdit), nullptr);
  ASSERT_EQ(arbre->nGetNbColonnes(), 2);
  const auto Cell = [&](int32_t c, int64_t row) {
    const CCelluleTable* pclCellule = arbre->pclGetCellule(c, row, 1);
    CValeur porteur;
    return std::wstring(pclCellule ? pszValeurEnChaine(pclCellule->valeur, porteur) : L"<none>");
  };
  const std::pair<int64_t, const wchar_t*> tailles[] = {{racine, L"10"}, {fils, L"11"}, {petit, L"12"}};
  for (const auto& [row, taille] : tailles) {
    EXPECT_EQ(Cell(1, row), L"") << "a new column's cells are empty, row " << row;
    CValeur valeur;
    valeur.SetChaine(taille);
    arbre->SetValeurCellule(1, row, valeur);
  }
  EXPECT_EQ(Cell(0, fils), L"Child");
  // The parent indexes its children by the first column's texts.
  EXPECT_EQ(arbre->nChercheFilsTexte(L"Grandchild", 10, 0, fils + 1, fils, false), petit);

  ASSERT_TRUE(arbre->bSupprimeColonne(0));
  ASSERT_EQ(arbre->nGetNbColonnes(), 1);
  for (const auto& [row, taille] : tailles) EXPECT_EQ(Cell(0, row), taille) << row;
  EXPECT_EQ(arbre->nGetLigneParent(petit), fils);
  EXPECT_EQ(arbre->nGetLigneParent(fils), racine);
  EXPECT_EQ(arbre->nChercheFilsTexte(L"12", 2, 0, fils + 1, fils, false), petit);
  EXPECT_EQ(arbre->nChercheFilsTexte(L"Grandchild", 10, 0, fils + 1, fils, false), -1);

  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Note", kColumnKindEdit), nullptr);
  for (const auto& [row, taille] : tailles) {
    EXPECT_EQ(Cell(0, row), taille) << row;
    EXPECT_EQ(Cell(1, row), L"") << row;
  }
}

TEST(TreeColumnWithoutTree, TheFactorysColumnFallsBackOnEveryTreeAnswer) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTreeColumnType, &pclObjet), S_OK);
  auto* colonne = dynamic_cast<CColonneArbre*>(pclObjet);
  ASSERT_NE(colonne, nullptr);
  EXPECT_EQ(colonne->nGetTypeCellule(), kColumnKindEdit);
  EXPECT_EQ(colonne->nGetDecalageContenu(-1), 0);
  CChaine texte;
  EXPECT_FALSE(colonne->bGetLibelleLigne(0, texte));
  EXPECT_FALSE(colonne->bSaisissable(1));
  EXPECT_FALSE(colonne->bEstColonneDesignee());
  pclObjet->nLibereReference();
}

// The tree's own numbers 145 to 147 read through a tree column are the tree's: the same answer, or the same refusal.
TEST_F(TreeColumns, ATreeColumnAnswersTheTreesOwnNumbersAsTheTreeDoes) {
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Name", kColumnKindEdit), nullptr);
  CColonne& colonne = *arbre->pclGetColonne(0);
  for (Property property : {Property::TreeProperty145, Property::SecondImage, Property::BreakState}) {
    SCOPED_TRACE(int(property));
    CValeur fromTree, fromColumn, holder, holder2;
    const bool treeAnswers = arbre->bGetProprieteParId(property, fromTree, nullptr);
    EXPECT_EQ(colonne.bGetProprieteParId(property, fromColumn, nullptr), treeAnswers);
    if (treeAnswers) EXPECT_STREQ(pszValeurEnChaine(fromColumn, holder), pszValeurEnChaine(fromTree, holder2));
    CValeur written(1);
    CValeur copy(written);
    EXPECT_EQ(colonne.bSetProprieteParId(property, written, nullptr),
              arbre->bSetProprieteParId(property, copy, nullptr));
  }
}

}  // namespace
}  // namespace ox::test
