// A hierarchical table in the process: children inserted at their places, paths, branches deleted whole, rows of
// collapsed branches, expansion procedures on a window of the test, the tree column's layout and the description
// block read from bytes assembled by hand.
#include <windows.h>
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <ox220obj/procedure_call.h>

#include "../../../bridge/support/test_vm_services.h"
#include "../../../draw/frames/frame_fixture.h"
#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/native_window.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_table/tree_table.h"
#include "controls/tree/tree_table/tree_table_fixture.h"
#include "controls/tree/tree_table/tree_table_painter.h"
#include "controls/tree/tree_table/tree_table_row_element.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/table_element.h"
#include "draw/images/image_mode_codes.h"
#include "draw/images/image_parameters.h"
#include "draw/services/module_buffer.h"
#include "draw/styles/versioned_record.h"
#include "support/bmp_file.h"
#include "windows/window/image_value.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

// The table lies in a window out of window mode, where it sorts and filters its rows.
class TreeTable : public TreeTableOfNames {
 protected:
  void SetUp() override {
    TreeTableOfNames::SetUp();
    window = new CFenetre(true);
    if (!HasFatalFailure()) arbre->Hierarchie().pclFenetreMere = window;
  }
  // The window outlives the table.
  void TearDown() override {
    TreeTableOfNames::TearDown();
    window->nLibereReference();
  }
  int64_t Insert(int64_t parent, int64_t position, const wchar_t* text) {
    CValeur valeur(text);
    return arbre->nInsereFils(&valeur, parent, position, 0);
  }
  std::vector<std::wstring> Rows() {
    std::vector<std::wstring> rows;
    for (int64_t r = 0; r < arbre->nGetNbLignes(); ++r) rows.push_back(Row(r));
    return rows;
  }
  // The top-level nodes as their sibling links chain them, both ways.
  std::vector<std::wstring> TopLevelByLinks() {
    std::vector<std::wstring> forward;
    CNoeudTableHierarchique* first = arbre->pclGetNoeudLigne(0);
    const CNoeudTableHierarchique* last = nullptr;
    for (const CNoeudTableHierarchique* n = first; n; n = n->pclSuivant) {
      forward.push_back(n->pclCellules ? pszValeurEnChaine(n->pclCellules[0].valeur, porteur) : L"?");
      last = n;
    }
    size_t back = 0;
    for (const CNoeudTableHierarchique* n = last; n; n = n->pclPrecedent) ++back;
    EXPECT_EQ(back, forward.size()) << "the links back do not match the links forward";
    return forward;
  }
  // A small tree: A (A1 (A11), A2), B (B1), C.
  void Fill() {
    const int64_t a = Add(-1, L"A");
    const int64_t a1 = Add(a, L"A1");
    Add(a1, L"A11");
    Add(a, L"A2");
    const int64_t b = Add(-1, L"B");
    Add(b, L"B1");
    Add(-1, L"C");
  }

  CValeur porteur;
  CFenetre* window = nullptr;
};

// ---- Inserting

TEST_F(TreeTable, ChildrenGoAtTheirPlacesUnderTheirParent) {
  Fill();
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"A1", L"A11", L"A2", L"B", L"B1", L"C"}));
  EXPECT_EQ(Insert(0, 0, L"A0"), 1) << "position 0 is right after the parent";
  EXPECT_EQ(Insert(0, -1, L"A3"), 5) << "position -1 is after the parent's last descendant";
  EXPECT_EQ(Insert(0, 99, L"A4"), 6) << "a position past the children is the end";
  EXPECT_EQ(Insert(-1, -1, L"D"), arbre->nGetNbLignes() - 1);
  EXPECT_EQ(Rows(),
            (std::vector<std::wstring>{L"A", L"A0", L"A1", L"A11", L"A2", L"A3", L"A4", L"B", L"B1", L"C", L"D"}));
  EXPECT_EQ(arbre->pclGetNoeudLigne(0)->nDescendants, 6);
  EXPECT_EQ(arbre->nGetLigneParent(3), 2);
  EXPECT_EQ(arbre->nGetLigneParent(0), -2);
  EXPECT_EQ(arbre->nGetLigneFils(0, 2), 4);
  EXPECT_EQ(arbre->nGetLigneFils(-1, 1), 7);
  EXPECT_EQ(arbre->nGetNbRacines(), 4);
  EXPECT_EQ(arbre->nGetNiveau(3), 2);
  EXPECT_EQ(arbre->nGetTypeNoeud(2), kTreeNodeWithChildren);
  EXPECT_EQ(arbre->nGetTypeNoeud(3), kTreeNodeLeaf);
}

TEST_F(TreeTable, TopLevelNodesAreLinkedBothWaysToTheirRealNeighbours) {
  Fill();
  EXPECT_EQ(Insert(-1, 0, L"First"), 0);
  EXPECT_EQ(Insert(-1, 2, L"Middle"), 5) << "after the branches of First and A";
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"First", L"A", L"Middle", L"B", L"C"}));
  // Deleting the top-level nodes one by one leaves no link into a freed node.
  CXError erreur;
  EXPECT_TRUE(arbre->bSupprimeBranche(5, false, 0, &erreur));
  EXPECT_TRUE(arbre->bSupprimeBranche(0, false, 0, &erreur));
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
}

// Without a loaded default image, a new node takes the style's name only when it is "NULL" or a styled text.
TEST_F(TreeTable, NewNodesTakeOnlyTheStylesNamesThatAreNoFiles) {
  CElementStyleArbreTable* style = arbre->pclGetStyleArbre();
  ASSERT_NE(style, nullptr);
  style->sTexteB.Affecte(L"missing picture.bmp");
  style->sTexteC.Affecte(kTreeNoImage);
  arbre->ChargeImagesDefaut();
  EXPECT_EQ(arbre->pclGetImageDefaut(false), nullptr);
  EXPECT_EQ(arbre->pclGetImageDefaut(true), nullptr);
  const CNoeudTableHierarchique* node = arbre->pclGetNoeudLigne(Add(-1, L"A"));
  EXPECT_EQ(node->pclImage1, nullptr);
  EXPECT_TRUE(node->sNomImage1.bVide());
  EXPECT_STREQ(node->sNomImage2.pszOuVide(), kTreeNoImage);
}

// In window mode a new node keeps nothing of the style's defaults, not even the name "NULL".
TEST_F(TreeTable, InWindowModeNewNodesTakeNoDefault) {
  CElementStyleArbreTable* style = arbre->pclGetStyleArbre();
  ASSERT_NE(style, nullptr);
  style->sTexteC.Affecte(kTreeNoImage);
  arbre->ChargeImagesDefaut();
  window->SetModeFenetre(true);
  const int64_t row = Add(-1, L"A");
  EXPECT_TRUE(arbre->pclGetNoeudLigne(row)->sNomImage2.bVide());
  arbre->SetImageNoeud(row, true, CValeur(L""));
  EXPECT_TRUE(arbre->pclGetNoeudLigne(row)->sNomImage2.bVide()) << "an empty name gives no default either";
  window->SetModeFenetre(false);
  EXPECT_STREQ(arbre->pclGetNoeudLigne(Add(-1, L"B"))->sNomImage2.pszOuVide(), kTreeNoImage);
}

// A node's image is given as a value: a text names a file and reads back as given (a VM text), an image value's
// picture is shared and reads back as its name, a null value shows no image at all, not even the default one.
// A row element's "collapsed" answers whether its node is closed; set, it closes or opens the node, whose children
// are hidden or shown with it. A row without children reads its children's count as 0.
TEST_F(TreeTable, ARowElementsCollapsedStateClosesAndOpensItsNode) {
  const int64_t a = Add(-1, L"A");
  Add(a, L"A1");
  Add(a, L"A2");
  const int64_t b = Add(-1, L"B");
  const auto integer = [](CObjet& element, Property property) {
    CValeur valeur;
    element.GetProprieteParId(property, valeur);
    return nValeurEntier(valeur);
  };
  CElementColonneArbre row(arbre, a);
  CElementColonneArbre leaf(arbre, b);
  CNoeudTableHierarchique* node = arbre->pclGetNoeudLigne(a);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(integer(row, Property::Unknown260), 2);
  EXPECT_EQ(integer(leaf, Property::Unknown260), 0);
  for (int32_t collapsed : {1, 0, 1}) {
    SCOPED_TRACE(collapsed);
    CValeur valeur(collapsed);
    row.SetProprieteParId(Property::BreakState, valeur);
    EXPECT_EQ(node->bDeplie(), collapsed == 0);
    EXPECT_EQ(integer(row, Property::BreakState), collapsed);
    EXPECT_EQ(arbre->bLigneVisible(a + 1), collapsed == 0) << "A1 follows its parent";
  }
}

TEST_F(TreeTable, ANodesImageTakesANameAnImageValueOrNone) {
  Allocateur();
  RemplaceSourceModuleDessin(&HostDrawingModule);
  const std::wstring file = WriteTemporaryFile(L"tree_node_image.bmp", BmpFile(8, 8, RGB(0, 128, 0)));
  IImagePeintre* picture = pclCreeImageDepuisValeur(CValeur(file.c_str()));
  if (!picture) {
    RemplaceSourceModuleDessin(nullptr);
    DeleteFileW(file.c_str());
    GTEST_SKIP() << "no drawing module";
  }
  const int64_t row = Add(-1, L"A");
  CNoeudTableHierarchique* node = arbre->pclGetNoeudLigne(row);
  auto Read = [&](bool second) {
    CValeur value;
    arbre->GetImageNoeud(row, second, value);
    EXPECT_EQ(value.nCode(), uint8_t(TypeCode::kVmString));
    CValeur holder;
    return std::wstring(pszValeurEnChaine(value, holder));
  };

  auto* object = new CImageValeur(nullptr);
  object->SetImage(picture);
  object->SetNom(L"plan.png");
  CValeur image;
  object->StockeDans(image);
  object->Release();
  arbre->SetImageNoeud(row, false, image);
  EXPECT_EQ(node->pclImage1, picture) << "the value's own picture, shared";
  EXPECT_TRUE(node->sNomImage1.bVide());
  EXPECT_EQ(Read(false), L"plan.png");

  arbre->SetImageNoeud(row, true, CValeur(file.c_str()));
  EXPECT_EQ(Read(true), file) << "a name reads back as given";

  CValeur null;
  null.AjouteDrapeaux(VAL_NULL);
  arbre->SetImageNoeud(row, false, null);
  EXPECT_EQ(node->pclImage1, nullptr);
  EXPECT_STREQ(node->sNomImage1.pszOuVide(), kTreeNoImage);
  EXPECT_EQ(Read(false), L"");
  image.Vide();
  picture->nLibere();
  RemplaceSourceModuleDessin(nullptr);
  DeleteFileW(file.c_str());
}

TEST_F(TreeTable, APlainRowGoesOnlyBetweenTopLevelBranches) {
  Fill();
  CValeur valeur(L"X");
  EXPECT_THROW(arbre->nInsereLigne(&valeur, 2, 0), CXError);
  EXPECT_EQ(arbre->nInsereLigne(&valeur, 4, 0), 4);
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"X", L"B", L"C"}));
  // With the rows kept sorted, a row goes to its sorted place among the top-level nodes, whatever row it is given.
  const int32_t colonne = 0, croissant = 1;
  arbre->Trie(&colonne, &croissant, 1, 0x3, -1);
  CValeur bb(L"BB");
  EXPECT_EQ(arbre->nInsereLigne(&bb, 0, 0), 6);  // after B and its child
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"B", L"BB", L"C", L"X"}));
}

// A list's rows given as text (its content property) are no nodes: the tree refuses them and keeps its own rows;
// the first row added so was read as a node.
TEST_F(TreeTable, AListsRowsGivenAsTextGoNowhere) {
  Fill();
  CValeur lignes(L"III");
  arbre->SetProprieteParId(Property::SecondLine, lignes);
  EXPECT_EQ(arbre->nAjouteTexte(L"row", kAddRedraw), -1);
  EXPECT_EQ(arbre->nGetNbLignes(), 0);  // the text's fill empties the rows first, as a list's does
  EXPECT_EQ(Add(-1, L"D"), 0);
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"D"}));
}

TEST_F(TreeTable, ALongRowTextIsCutWithoutLimit) {
  arbre->AjouteNouvelleColonne(L"Note", kColumnKindEdit);
  const std::wstring note(10000, L'n');
  const int64_t row = Add(-1, (L"Long\t" + note).c_str());
  EXPECT_EQ(arbre->sTexteLigne(row, 1, false), note);
}

// ---- Deleting

TEST_F(TreeTable, ABranchGoesWholeAndTheRowsAboveKeepTheirNumbers) {
  Fill();
  CXError erreur;
  EXPECT_TRUE(arbre->bSupprimeLigne(0, 0, &erreur));
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"B", L"B1", L"C"}));
  Fill();
  EXPECT_TRUE(arbre->bSupprimeBranche(4, false, 0, &erreur));  // A1 and its child
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"B", L"B1", L"C", L"A", L"A2", L"B", L"B1", L"C"}));
  EXPECT_EQ(arbre->pclGetNoeudLigne(3)->nDescendants, 1);
  EXPECT_EQ(arbre->nGetLigneParent(4), 3);
}

// Deleting the selection takes each selected row's branch with it and keeps the links and counts of the others.
TEST_F(TreeTable, DeletingTheSelectionTakesTheSelectedBranchesWhole) {
  Fill();
  arbre->m_bMultiSelection = 1;
  for (int64_t row : {4, 1}) arbre->AjouteSelection(row);  // B, then A1
  arbre->SupprimeSelection();
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"A2", L"C"}));
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"C"}));
  EXPECT_EQ(arbre->pclGetNoeudLigne(0)->nDescendants, 1);
  EXPECT_EQ(arbre->nGetLigneParent(1), 0);
}

// The rows that a drag moved out go as the selection's deletion: no child stays behind without its parent.
TEST_F(TreeTable, RowsMovedOutByADragTakeTheirBranchesWithThem) {
  Fill();
  arbre->m_bMultiSelection = 1;
  for (int64_t row : {1, 2, 6}) arbre->AjouteSelection(row);  // A1, its child A11, and C
  arbre->FinDeplacementSource();
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"A2", L"B", L"B1"}));
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"B"}));
  EXPECT_EQ(arbre->pclGetNoeudLigne(0)->nDescendants, 1);
}

// ---- Paths

TEST_F(TreeTable, PathsAreFollowedFromAParentLevelByLevel) {
  Fill();
  EXPECT_EQ(arbre->nChercheChemin(-1, L"A\tA1\tA11", false), 2);
  EXPECT_EQ(arbre->nChercheChemin(-1, L"B\tB1", false), 5);
  EXPECT_EQ(arbre->nChercheChemin(0, L"A2", false), 3);
  EXPECT_EQ(arbre->nChercheChemin(-1, L"a\ta2", false), 3) << "the second pass ignores the case";
  EXPECT_EQ(arbre->nChercheChemin(-1, L"A\tB1", false), -1) << "B1 is not under A";
  EXPECT_EQ(arbre->nChercheChemin(-1, L"X\tA1", false), -1);
  EXPECT_EQ(arbre->nChercheChemin(-1, L"A\t", false), -1) << "no child of A has an empty text";
  // Without a parent restriction, the first row whose text starts with the value.
  CValeur valeur(L"b");
  EXPECT_EQ(arbre->nChercheValeurArbre(valeur, 0, kTreeSearchPrefix, 0, kTreeAnyParent), 4);
  EXPECT_EQ(arbre->nChercheValeurArbre(valeur, 0, kTreeSearchPrefix, 0, -1), 4);
  CValeur enfant(L"A2");
  EXPECT_EQ(arbre->nChercheValeurArbre(enfant, 0, kTreeSearchWhole, 0, -1), -1) << "top-level rows only";
  // The table's own search, that its header entry and a combo's list run, looks among the top-level rows too.
  CChampTable& table = *arbre;
  EXPECT_EQ(table.nCherche(valeur, 0, kTableSearchStartsWith, 0, nullptr), 4);
  EXPECT_EQ(table.nCherche(valeur, 0, kTableSearchStartsWith, 5, nullptr), -1) << "B1 is a child";
  EXPECT_EQ(table.nCherche(CValeur(L"a1"), 0, kTableSearchStartsWith, 0, nullptr), -1);
  EXPECT_EQ(table.nCherche(CValeur(L"C"), 0, kTableSearchEquals, 0, nullptr), 6);
}

TEST_F(TreeTable, AParentWithoutChildrenOrWithoutNodeFindsNone) {
  Fill();
  // A11 (row 2) has no children; row 99 has no node: neither search may answer a row of another branch.
  EXPECT_EQ(arbre->nChercheFilsTexte(L"A2", 2, 0, 3, 2, false), -1);
  EXPECT_EQ(arbre->nChercheFilsTexte(L"B", 1, 0, 0, 99, false), -1);
  EXPECT_EQ(arbre->nChercheValeurArbre(CValeur(L"B"), 0, kTreeSearchWhole, 0, 99), -1);
  EXPECT_EQ(arbre->nChercheValeurArbre(CValeur(L"A2"), 0, kTreeSearchWhole, 1, 0), 3);
}

// ---- Sorting branches

TEST_F(TreeTable, TheTopLevelRowsAloneTellWhetherTheTreeIsInOrder) {
  const int64_t a = Add(-1, L"A");
  Add(a, L"Z");
  Add(-1, L"C");
  EXPECT_TRUE(arbre->bLignesTriees(0)) << "Z, a child of A, is not compared with C";
  Add(-1, L"B");
  EXPECT_FALSE(arbre->bLignesTriees(0));
}

TEST_F(TreeTable, ChildrenAreSortedWithTheirBranchesAndRelinked) {
  const int64_t z = Add(-1, L"Z");
  Add(z, L"Z1");
  Add(-1, L"M");
  const int64_t a = Add(-1, L"A");
  Add(a, L"A2");
  Add(a, L"A1");
  arbre->SetLigneCurseur(0, 0);  // Z
  const auto byText = [&](int64_t x, int64_t y) { return Row(x).compare(Row(y)); };
  ASSERT_TRUE(arbre->bTrieEnfants(-1, byText));
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"A2", L"A1", L"M", L"Z", L"Z1"}));
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"M", L"Z"}));
  EXPECT_EQ(arbre->nGetLigneEnCours(), 4) << "the caret row follows Z";
  ASSERT_TRUE(arbre->bTrieEnfants(0, byText));
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"A1", L"A2", L"M", L"Z", L"Z1"}));
  EXPECT_EQ(arbre->nGetLigneFils(0, 1), 2);
  EXPECT_EQ(arbre->pclGetNoeudLigne(0)->pclDernierFils, arbre->pclGetNoeudLigne(2));
  EXPECT_EQ(arbre->nChercheChemin(-1, L"Z\tZ1", false), 5);
  EXPECT_FALSE(arbre->bTrieEnfants(99, byText));
}

// A selected cell follows its row when branches are sorted, moved or swapped, as the caret does.
TEST_F(TreeTable, ASelectedCellFollowsItsRowWhenBranchesMove) {
  const int64_t z = Add(-1, L"Z");
  Add(z, L"Z1");
  Add(-1, L"A");
  arbre->SelectionneCellule(1, 0);  // Z1
  const auto byText = [&](int64_t x, int64_t y) { return Row(x).compare(Row(y)); };
  ASSERT_TRUE(arbre->bTrieEnfants(-1, byText));
  ASSERT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"Z", L"Z1"}));
  EXPECT_TRUE(arbre->bCelluleSelectionnee(2, 0, 0));
  EXPECT_FALSE(arbre->bCelluleSelectionnee(1, 0, 0)) << "Z holds no selected cell";
  ASSERT_TRUE(arbre->bEchangeBranches(0, 1, nullptr));
  ASSERT_EQ(Rows(), (std::vector<std::wstring>{L"Z", L"Z1", L"A"}));
  EXPECT_TRUE(arbre->bCelluleSelectionnee(1, 0, 0));
  EXPECT_FALSE(arbre->bCelluleSelectionnee(2, 0, 0));
  ASSERT_EQ(arbre->nDeplaceBranche(2, -1, false, nullptr), 0);
  ASSERT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"Z", L"Z1"}));
  EXPECT_TRUE(arbre->bCelluleSelectionnee(2, 0, 0));
  EXPECT_FALSE(arbre->bCelluleSelectionnee(1, 0, 0));
}

TEST_F(TreeTable, TheTablesSortAndItsReplayKeepEachNodeWithItsBranch) {
  const int64_t z = Add(-1, L"Z");
  Add(z, L"Z2");
  Add(z, L"Z1");
  Add(-1, L"A");
  const int32_t colonne = 0, croissant = 1;
  arbre->Trie(&colonne, &croissant, 1, 0x3, -1);  // remembered
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"Z", L"Z1", L"Z2"}));
  Add(1, L"Z0");
  Add(-1, L"M");
  arbre->RetrieEtLibere(arbre->pclCreeTriMemorise());
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"M", L"Z", L"Z0", L"Z1", L"Z2"}));
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"M", L"Z"}));
  EXPECT_EQ(arbre->nChercheChemin(-1, L"Z\tZ2", false), 5);
}

// A tree table of a window in window mode sorts none of its branches; out of that mode the same sort orders them.
TEST_F(TreeTable, AWindowInWindowModeKeepsTheBranchesInTheirOrder) {
  const int64_t z = Add(-1, L"Z");
  Add(z, L"Z1");
  Add(-1, L"A");
  const int32_t colonne = 0, croissant = 1;
  window->SetModeFenetre(true);
  arbre->Trie(&colonne, &croissant, 1, 0x3, -1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Z", L"Z1", L"A"}));
  window->SetModeFenetre(false);
  arbre->Trie(&colonne, &croissant, 1, 0x3, -1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"Z", L"Z1"}));
}

// A sort under a node orders its children only; a sort of the whole tree goes down every level unless told to keep
// to the top level.
TEST_F(TreeTable, ASortReachesTheLevelsItIsAskedFor) {
  const int64_t z = Add(-1, L"Z");
  const int64_t z2 = Add(z, L"Z2");
  Add(z2, L"Z2b");
  Add(z2, L"Z2a");
  Add(z, L"Z1");
  Add(-1, L"A");
  const int32_t colonne = 0, croissant = 1;
  arbre->Trie(&colonne, &croissant, 1, 0x3 | kTreeSortTopLevelOnly, -1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"Z", L"Z2", L"Z2b", L"Z2a", L"Z1"}));
  arbre->Trie(&colonne, &croissant, 1, 0x3, 1);  // under Z
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"Z", L"Z1", L"Z2", L"Z2b", L"Z2a"}));
  arbre->Trie(&colonne, &croissant, 1, 0x2, -1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"Z", L"Z1", L"Z2", L"Z2a", L"Z2b"}));
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"Z"}));
}

// ---- Moving and swapping branches

TEST_F(TreeTable, BranchesMoveUnderAndAfterTheirTargetsWithTheirRowsAndLinks) {
  Fill();  // A (A1 (A11), A2), B (B1), C
  arbre->SelectionneLigne(5);
  EXPECT_EQ(arbre->nDeplaceBranche(5, 0, true, nullptr), 1) << "B1, B's only child, first under A";
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"B1", L"A1", L"A11", L"A2", L"B", L"C"}));
  EXPECT_TRUE(arbre->bEstLigneSelectionnee(1));
  EXPECT_FALSE(arbre->bEstLigneSelectionnee(5));
  EXPECT_EQ(arbre->pclGetNoeudLigne(5)->pclDernierFils, nullptr);
  EXPECT_EQ(arbre->pclGetNoeudLigne(5)->nDescendants, 0);
  EXPECT_EQ(arbre->pclGetNoeudLigne(0)->nDescendants, 4);
  // Down, as the first child of a later row: the target's row less the branch's size.
  EXPECT_EQ(arbre->nDeplaceBranche(2, 5, true, nullptr), 4);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"B1", L"A2", L"B", L"A1", L"A11", L"C"}));
  EXPECT_EQ(arbre->nChercheChemin(-1, L"B\tA1\tA11", false), 5);
  // After a top-level node, and to the head of the top level.
  EXPECT_EQ(arbre->nDeplaceBranche(6, 0, false, nullptr), 3);
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"C", L"B"}));
  EXPECT_EQ(arbre->nDeplaceBranche(4, -1, false, nullptr), 0);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"B", L"A1", L"A11", L"A", L"B1", L"A2", L"C"}));
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"B", L"A", L"C"}));
  // The last child, and the end of the top level.
  EXPECT_EQ(arbre->nDeplaceNoeud(6, 3, false, nullptr), 6);
  EXPECT_EQ(arbre->nChercheChemin(-1, L"A\tC", false), 6);
  EXPECT_EQ(arbre->nDeplaceNoeud(0, -1, false, nullptr), 4);
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"B"}));
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"B1", L"A2", L"C", L"B", L"A1", L"A11"}));
}

TEST_F(TreeTable, AMoveOrSwapIntoItsOwnBranchOrFromNoNodeChangesNothing) {
  Fill();
  const std::vector<std::wstring> before = Rows();
  CXError erreur;
  EXPECT_EQ(arbre->nDeplaceBranche(0, 2, true, &erreur), -1);
  EXPECT_EQ(erreur.nIdentifiant, uint32_t(kErrorTreeCopyIntoItself));
  CXError sansNoeud;
  EXPECT_EQ(arbre->nDeplaceBranche(0, 50, true, &sansNoeud), -1);
  EXPECT_EQ(sansNoeud.nIdentifiant, uint32_t(kErrorTreeNodeMissing));
  CXError dedans;
  EXPECT_FALSE(arbre->bEchangeBranches(0, 2, &dedans));
  EXPECT_EQ(dedans.nIdentifiant, uint32_t(kErrorTreeCopyIntoItself));
  EXPECT_EQ(arbre->nDeplaceBranche(3, 3, true, nullptr), 3);
  EXPECT_EQ(Rows(), before);
}

TEST_F(TreeTable, TwoBranchesSwapPlacesAndTheRowsBetweenStay) {
  Fill();
  ASSERT_TRUE(arbre->bEchangeBranches(1, 3, nullptr));  // A1 (A11) and A2, side by side
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"A2", L"A1", L"A11", L"B", L"B1", L"C"}));
  EXPECT_EQ(arbre->pclGetNoeudLigne(0)->pclDernierFils, arbre->pclGetNoeudLigne(2));
  ASSERT_TRUE(arbre->bEchangeBranches(6, 0, nullptr));  // C and A, with B between
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"C", L"B", L"B1", L"A", L"A2", L"A1", L"A11"}));
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"C", L"B", L"A"}));
  EXPECT_EQ(arbre->nChercheChemin(-1, L"A\tA1\tA11", false), 6);
}

// ---- Collapsed branches

TEST_F(TreeTable, CollapsedBranchesStayInTheRowsWithoutRoom) {
  Fill();
  arbre->pclGetNoeudLigne(0)->SetDeplie(false);
  EXPECT_FALSE(arbre->bLigneVisible(2)) << "a grandchild of a collapsed node, its own parent expanded";
  EXPECT_EQ(arbre->nHauteurLigneSimple(1), 0);
  EXPECT_GT(arbre->nHauteurLigneSimple(0), 0);
  EXPECT_EQ(arbre->nLigneSuivante(0, 0), 4) << "over the whole branch";
  EXPECT_EQ(arbre->nLignePrecedente(4, 0), 0);
  EXPECT_EQ(arbre->nGetLigneAffichee(1), 4);
  EXPECT_EQ(arbre->nGetNbLignesAffichees(7), 4);
  // Opening a deep row opens its ancestors without their procedures or events.
  arbre->AfficheLigne(2);
  EXPECT_TRUE(arbre->bLigneVisible(2));
}

TEST_F(TreeTable, AWalkThatKeepsOffRowsSkipsTheTablesMarkedRowsAndHiddenBranches) {
  Fill();
  constexpr uint32_t kMarked = 0x80, kSkipMarked = kRowStepSkipAttributes;
  arbre->pclGetLigne(1)->nDrapeaux |= kMarked;
  EXPECT_EQ(arbre->nLigneSuivante(0, kSkipMarked), 2) << "A1 is marked, its child is not";
  EXPECT_EQ(arbre->nLignePrecedente(2, kSkipMarked), 0);
  EXPECT_EQ(arbre->nLigneSuivante(0, 0), 1) << "a plain step goes to the marked row";
  arbre->pclGetNoeudLigne(0)->SetDeplie(false);
  EXPECT_EQ(arbre->nLigneSuivante(0, kSkipMarked), 4) << "over the hidden branch";
  EXPECT_EQ(arbre->nLignePrecedente(4, kSkipMarked), 0);
  arbre->pclGetLigne(6)->nDrapeaux |= kMarked;
  EXPECT_EQ(arbre->nLigneSuivante(5, kSkipMarked), -1) << "only a marked row is left";
}

TEST_F(TreeTable, AColumnAddedOrRemovedKeepsEveryNodeAndItsCells) {
  Fill();
  arbre->pclGetNoeudLigne(0)->SetDeplie(false);
  ASSERT_NE(arbre->AjouteNouvelleColonne(L"Size", kColumnKindEdit), nullptr);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"A1", L"A11", L"A2", L"B", L"B1", L"C"}))
      << "the rows of a collapsed branch too";
  EXPECT_EQ(arbre->sTexteLigne(2, 1, false), L"");
  EXPECT_EQ(arbre->pclGetNoeudLigne(0)->nDescendants, 3);
  EXPECT_FALSE(arbre->pclGetNoeudLigne(0)->bDeplie());
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
  // The children are still found by their text after their cells changed.
  EXPECT_EQ(arbre->nChercheChemin(-1, L"A\tA2", false), 3);
}

TEST_F(TreeTable, CollapsingEverythingAndExpandingABranch) {
  Fill();
  arbre->EnrouleTout();
  EXPECT_EQ(arbre->nEtatMenuDeroulement(-1), kTreeMenuStateExpand);
  arbre->DerouleBranche(0);
  EXPECT_TRUE(arbre->pclGetNoeudLigne(1)->bDeplie());
  EXPECT_FALSE(arbre->pclGetNoeudLigne(4)->bDeplie());
  // The menu on a fully expanded branch collapses it to its leaves; on one partly expanded, expands it all.
  arbre->ExecuteMenuDeroulement(0);
  EXPECT_FALSE(arbre->pclGetNoeudLigne(0)->bDeplie());
  EXPECT_FALSE(arbre->pclGetNoeudLigne(1)->bDeplie()) << "the whole branch";
  arbre->pclGetNoeudLigne(0)->SetDeplie(true);
  arbre->ExecuteMenuDeroulement(0);
  EXPECT_TRUE(arbre->pclGetNoeudLigne(1)->bDeplie());
  arbre->ExecuteMenuDeroulement(-1);
  EXPECT_EQ(arbre->nEtatMenuDeroulement(-1), kTreeMenuStateCollapse);
  arbre->ExecuteMenuDeroulement(-1);
  EXPECT_EQ(arbre->nGetEtatNoeud(0), kTreeNodeCollapsed);
  // A leaf is not toggled.
  const int32_t etat = arbre->nGetEtatNoeud(6);
  arbre->BasculeNoeud(6, false);
  EXPECT_EQ(arbre->nGetEtatNoeud(6), etat);
}

TEST_F(TreeTable, AFilterBringsBackTheAncestorsOfTheRowsItKeeps) {
  Fill();
  CValeur valeur(L"A11");
  arbre->FiltreColonne(0, kFilterEqual, valeur);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"A1", L"A11"}));
  EXPECT_EQ(arbre->pclGetNoeudLigne(0)->nDescendants, 2) << "counted again over the rows shown";
  EXPECT_EQ(arbre->nGetLigneParent(2), 1);
  // A child added meanwhile goes after its parent's branch in the store.
  Add(0, L"A3");
  arbre->SupprimeFiltreColonne(0);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"A", L"A1", L"A11", L"A2", L"A3", L"B", L"B1", L"C"}));
  EXPECT_EQ(arbre->pclGetNoeudLigne(0)->nDescendants, 4);
  EXPECT_EQ(TopLevelByLinks(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
}

TEST_F(TreeTable, TheSortedPlaceAmongSiblings) {
  Add(-1, L"B");
  Add(-1, L"D");
  Add(-1, L"F");
  CValeur cle(L"E");
  EXPECT_EQ(arbre->nPositionTrieeFils(&cle, 0, 0, 3), 2);
  CValeur egale(L"D");
  EXPECT_EQ(arbre->nPositionTrieeFils(&egale, kTreeSortedExactRow, 0, 3), 1);
  EXPECT_EQ(arbre->nPositionTrieeFils(&cle, kTreeSortedExactRow, 0, 3), -1);
  EXPECT_EQ(arbre->nPositionTrieeFils(&cle, kTreeSortedEmptyRow, 2, 2), 2);
  EXPECT_EQ(arbre->nPositionTrieeFils(&cle, 0, 2, 2), -1);
}

// ---- Layout of the tree column

TEST_F(TreeTable, EachLevelTakesItsParentsWidth) {
  Fill();
  const int32_t k = arbre->nDpiDepuis96(1);
  const DispositionNoeud haut = arbre->dispositionLigne(0);
  EXPECT_EQ(haut.nNiveau, 0);
  EXPECT_EQ(haut.nDecalage, 0);
  EXPECT_EQ(haut.nLargeurMarque, arbre->nDpiDepuis96(16));
  // A node of 8 under a top-level node of 24: a mark box of 24, its own span of 8.
  arbre->SetIndentationNoeud(0, 24);
  arbre->SetIndentationNoeud(1, 8);
  const DispositionNoeud d = arbre->dispositionLigne(1);
  EXPECT_EQ(d.nNiveau, 1);
  EXPECT_EQ(d.nDecalage, arbre->nDpiDepuis96(16));
  EXPECT_EQ(d.nLargeurMarque, arbre->nDpiDepuis96(24));
  EXPECT_EQ(d.nLargeurPropre, arbre->nDpiDepuis96(8));
  EXPECT_EQ(arbre->nZoneArbre(1), arbre->nDpiDepuis96(4) + d.nDecalage + d.nLargeurMarque + d.nLargeurPropre);
  EXPECT_GT(k, 0);
}

// ---- Description block

class TreeTableBlock : public TreeTable {
 protected:
  void Read(const std::vector<uint32_t>& words) {
    CFluxMemoire flux;
    for (uint32_t w : words) flux.EcritEntier(w);
    flux.Positionne(0, kSeekFromStart);
    arbre->LitDescriptionArbre(flux);
    EXPECT_EQ(flux.nReste(), 0u);
  }
};

TEST_F(TreeTableBlock, AnOlderRecordTakesTheApplicationsHeightScrolling) {
  const bool ownContext = gpclContexteApplication == nullptr;
  if (ownContext) gpclContexteApplication = new CContexteApplication();
  const int32_t before = gpclContexteApplication->bEstDefilementHauteurs();
  for (const int32_t setting : {1, 0}) {
    gpclContexteApplication->SetDefilementHauteurs(setting);
    Read({1, 8, 0});
    EXPECT_EQ(arbre->nGetDefilementHauteurs(), setting);
    // A record that carries the option keeps its own.
    Read({2, 12, 0, static_cast<uint32_t>(1 - setting)});
    EXPECT_EQ(arbre->nGetDefilementHauteurs(), 1 - setting);
  }
  gpclContexteApplication->SetDefilementHauteurs(before);
  if (ownContext) gpclContexteApplication->nLibereReference();
}

TEST_F(TreeTableBlock, RecordsOfEachVersionAreRead) {
  arbre->AjouteNouvelleColonne(L"Second", kColumnKindEdit);
  // Version 1: the tree column only; the height option then comes from the application, the indentation stays.
  Read({1, 8, 1});
  EXPECT_EQ(arbre->nGetColonneArbre(), 1);
  EXPECT_EQ(arbre->nGetDefilementHauteurs(), 0);
  EXPECT_EQ(arbre->nGetIndentationDefaut(), -1);
  // Version 5 with two words of a later version after the indentation: read whole, the extra words skipped.
  // The blocked set is a count byte then its members: 0 members, then the two empty texts (one zero byte each),
  // padded here into a word with the count byte.
  CFluxMemoire flux;
  flux.EcritEntier(5);
  const uint32_t taille = 4 + 4 + 4 + 1 + 1 + 1 + 4 + 8;
  flux.EcritEntier(taille);
  flux.EcritEntier(0);
  flux.EcritEntier(1);
  const uint8_t octets[3] = {0, 0, 0};
  flux.Ecrit(octets, 3);
  flux.EcritEntier(24);
  flux.EcritEntier(0xDEAD);
  flux.EcritEntier(0xBEEF);
  flux.Positionne(0, kSeekFromStart);
  arbre->LitDescriptionArbre(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(arbre->nGetColonneArbre(), 0);
  EXPECT_EQ(arbre->nGetDefilementHauteurs(), 1);
  EXPECT_EQ(arbre->nGetIndentationDefaut(), 24);
}

TEST_F(TreeTableBlock, AVersionAboveTheRangeIsRefused) {
  CFluxMemoire flux;
  flux.EcritEntier(101);
  flux.EcritEntier(4);
  flux.Positionne(0, kSeekFromStart);
  try {
    arbre->LitDescriptionArbre(flux);
    FAIL() << "read";
  } catch (const CXError& erreur) {
    EXPECT_EQ(erreur.nIdentifiant, 10084u);
  }
}

TEST_F(TreeTableBlock, WhatIsWrittenIsReadBack) {
  arbre->AjouteNouvelleColonne(L"Second", kColumnKindEdit);
  arbre->SetColonneArbre(1);
  arbre->SetIndentationDefaut(12);
  CFluxMemoire flux;
  arbre->EcritDescriptionArbre(flux);
  arbre->SetColonneArbre(0);
  arbre->SetIndentationDefaut(-1);
  flux.Positionne(0, kSeekFromStart);
  arbre->LitDescriptionArbre(flux);
  EXPECT_EQ(arbre->nGetColonneArbre(), 1);
  EXPECT_EQ(arbre->nGetIndentationDefaut(), 12);
  // A tree column out of the columns is refused.
  arbre->SetColonneArbre(2);
  arbre->SetColonneArbre(-1);
  EXPECT_EQ(arbre->nGetColonneArbre(), 1);
}

// The description that a hierarchical table writes of itself, its table part and its tree block, gives another one
// its columns and its tree column, read to the last byte.
TEST_F(TreeTableBlock, TheWholeDescriptionComesBackInAnotherTreeTable) {
  arbre->AjouteNouvelleColonne(L"Second", kColumnKindEdit);
  arbre->SetColonneArbre(1);
  CFluxMemoire flux;
  arbre->SauveDescriptionType(flux);
  const uint32_t size = flux.nRembobine();
  // The window's loader reads the type word and hands the rest over.
  EXPECT_EQ(nLitMot(flux), uint32_t(kTreeTableType));
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTreeTableType, &objet), S_OK);
  auto* other = dynamic_cast<CChampTableHierarchique*>(objet->pclGetChamp());
  ASSERT_NE(other, nullptr);
  other->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nPosition(), size);
  EXPECT_EQ(other->nGetNbColonnes(), 2);
  if (other->nGetNbColonnes() == 2) EXPECT_STREQ(other->pclGetColonne(1)->pszGetNom(), L"Second");
  EXPECT_EQ(other->nGetColonneArbre(), 1);
  other->nLibereReference();
}

// The control written as a table's description gives another hierarchical table its style, and only that: its
// columns stay. Bytes that hold no description change nothing.
TEST_F(TreeTableBlock, TheDescriptionWrittenAsATablesGivesAnotherItsStyle) {
  CElementStyleTable* style = arbre->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  style->motsDisposition[5] = 7;
  style->sTexteEntete.Affecte(L"Header text");
  TamponModule bytes;
  arbre->EcritDescriptionTable(bytes);
  ASSERT_GT(bytes.nTaille, 4u);
  uint32_t type = 0;
  memcpy(&type, bytes.pOctets(), sizeof type);
  EXPECT_EQ(type, uint32_t(kTableType)) << "written as a table";

  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTreeTableType, &objet), S_OK);
  auto* other = dynamic_cast<CChampTableHierarchique*>(objet->pclGetChamp());
  ASSERT_NE(other, nullptr);
  other->AjouteNouvelleColonne(L"Own", kColumnKindEdit);
  other->SetNom(L"TREE_Other");
  const uint8_t junk[] = {1, 2, 3};
  EXPECT_FALSE(other->bAppliqueStyleDescription(junk, sizeof junk));
  EXPECT_FALSE(other->bAppliqueStyleDescription(nullptr, 0));
  EXPECT_EQ(other->pclGetStyleTable()->motsDisposition[5], 0);
  EXPECT_TRUE(other->bAppliqueStyleDescription(bytes.pDonnees, bytes.nTaille));
  EXPECT_EQ(other->pclGetStyleTable()->motsDisposition[5], 7);
  EXPECT_STREQ(other->pclGetStyleTable()->sTexteEntete.pszOuVide(), L"Header text");
  EXPECT_EQ(other->nGetNbColonnes(), 1) << "the described columns are not added";
  EXPECT_STREQ(other->pclGetColonne(0)->pszGetNom(), L"Own");
  EXPECT_STREQ(other->pszGetNom(), L"TREE_Other");
  other->nLibereReference();
}

// ---- Expansion procedures, on a window of the test

// An application's procedure that answers a boolean and counts its runs; it may add a child to the row it is given.
class ExpansionProcedure : public ISourceProcedureVM {
 public:
  class Call : public IAppelVM {
   public:
    explicit Call(ExpansionProcedure& procedure) : m_procedure(procedure) {}
    virtual ~Call() = default;
    void OXSTDCALL Libere() override { delete this; }
    void OXSTDCALL Debute() override {}
    void OXSTDCALL SetObjetAppelant(void*) override {}
    void OXSTDCALL PrepareResultat(CValeur* pResultat) override { m_resultat = pResultat; }
    OXBOOL OXSTDCALL bAjouteValeur(const CValeur*, OXMOT) override { return 1; }
    OXBOOL OXSTDCALL bAjouteTexte(const wchar_t*, CXError*) override { return 1; }
    OXBOOL OXSTDCALL bAjouteEntier(int32_t n, OXMOT) override {
      m_procedure.rows.push_back(n);
      return 1;
    }
    int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t, CXError*, OXMOT) override {
      ++m_procedure.runs;
      if (m_procedure.fill) m_procedure.fill(m_procedure.rows.back() - 1);
      if (m_resultat) {
        m_resultat->SetEntier(m_procedure.answer ? 1 : 0);
        m_resultat->FixeType(uint16_t(TypeCode::kBoolean));
      }
      return 1;
    }

   private:
    ExpansionProcedure& m_procedure;
    CValeur* m_resultat = nullptr;
  };

  void OXTHISCALL Libere() override { ++released; }
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return new Call(*this); }

  bool answer = true;
  int runs = 0;
  int released = 0;
  std::vector<int32_t> rows;
  void (*fill)(int64_t) = nullptr;
};

class TreeTableWithWindow : public TreeTable {
 protected:
  void SetUp() override {
    TreeTable::SetUp();
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    arbre->Geometrie().nLargeur96 = 200;
    arbre->Geometrie().nHauteur96 = 100;
    ASSERT_TRUE(arbre->bCreeFenetreSimple(parent, 1));
  }
  void TearDown() override {
    arbre->DetruitFenetre();
    DestroyWindow(parent);
    TreeTable::TearDown();
  }
  void Attach(int64_t row, ExpansionProcedure& procedure) {
    CValeur valeur;
    valeur.FixeType(kTreeProcedureType);
    ISourceProcedureVM* source = &procedure;
    memcpy(valeur.pZone(), &source, sizeof(source));
    ASSERT_TRUE(arbre->bSetProcedureExpansion(row, valeur));
  }
  HWND parent = nullptr;
  // The expansion procedure a test attaches: a member, so that it outlives the table, which releases it at the end.
  ExpansionProcedure procedure;
};

CChampTableHierarchique* gArbre = nullptr;

TEST_F(TreeTableWithWindow, AProcedureAnsweringFalseStaysPending) {
  Add(-1, L"Lazy");
  procedure.answer = false;
  Attach(0, procedure);
  arbre->DerouleNoeud(0, false);
  EXPECT_EQ(procedure.runs, 1);
  EXPECT_EQ(procedure.rows, std::vector<int32_t>{1}) << "the 1-based row";
  ASSERT_TRUE(arbre->pclGetNoeudLigne(0)->bExpansionEnAttente());
  arbre->DerouleNoeud(0, false);
  EXPECT_EQ(procedure.runs, 2) << "the same procedure at the next attempt";
  // Answering true it runs once more, fills the branch and is gone.
  procedure.answer = true;
  gArbre = arbre;
  procedure.fill = [](int64_t row) { gArbre->nAjouteFilsTexte(int32_t(row), L"Loaded"); };
  arbre->DerouleNoeud(0, false);
  EXPECT_EQ(procedure.runs, 3);
  EXPECT_FALSE(arbre->pclGetNoeudLigne(0)->bExpansionEnAttente());
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Lazy", L"Loaded"}));
  EXPECT_EQ(arbre->nGetEtatNoeud(0), kTreeNodeExpanded);
  arbre->DerouleNoeud(0, false);
  EXPECT_EQ(procedure.runs, 3);
}

// A row's procedure reads back as the value it was given; a copy of that value, made and destroyed, takes nothing
// from the table: the procedure is not released and still fills the branch.
TEST_F(TreeTableWithWindow, AProceduresValueCopiedAndDestroyedLeavesTheProcedureToTheTable) {
  Add(-1, L"Lazy");
  Attach(0, procedure);
  {
    CValeur read;
    arbre->GetProcedureExpansion(0, read);
    EXPECT_EQ(read.nType(), kTreeProcedureType);
    ISourceProcedureVM* source = nullptr;
    memcpy(&source, read.pZone(), sizeof(source));
    EXPECT_EQ(source, &procedure);
    CValeur copy(read);
    CValeur other;
    other = read;
  }
  EXPECT_EQ(procedure.released, 0);
  arbre->DerouleNoeud(0, false);
  EXPECT_EQ(procedure.runs, 1);
  CValeur none;
  arbre->GetProcedureExpansion(1, none);
  EXPECT_EQ(none.nType(), kTreeProcedureType);
  ISourceProcedureVM* source = &procedure;
  memcpy(&source, none.pZone(), sizeof(source));
  EXPECT_EQ(source, nullptr) << "empty for a row without a procedure";
}

// A procedure may delete its own row, or give its row another procedure, while it runs: the call under way is not
// destroyed, the deleted node is not touched again, and the procedure given during the run is the one left pending.
ExpansionProcedure* gProchaine = nullptr;

TEST_F(TreeTableWithWindow, AProcedureMayDeleteItsRowOrGiveItAnotherWhileItRuns) {
  Add(-1, L"Doomed");
  Add(-1, L"Paged");
  gArbre = arbre;
  procedure.fill = [](int64_t row) { gArbre->bSupprimeLigne(row, 0, nullptr); };
  Attach(0, procedure);
  arbre->DerouleNoeud(0, false);
  EXPECT_EQ(procedure.runs, 1);
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Paged"}));
  EXPECT_EQ(procedure.released, 1) << "the holder let the procedure go once, after its run";

  ExpansionProcedure first;
  ExpansionProcedure next;
  gProchaine = &next;
  first.fill = [](int64_t row) {
    gArbre->nAjouteFilsTexte(int32_t(row), L"Page 1");
    CValeur valeur;
    valeur.FixeType(kTreeProcedureType);
    ISourceProcedureVM* source = gProchaine;
    memcpy(valeur.pZone(), &source, sizeof(source));
    gArbre->bSetProcedureExpansion(row, valeur);
  };
  Attach(0, first);
  arbre->DerouleNoeud(0, false);
  EXPECT_EQ(first.runs, 1);
  EXPECT_EQ(first.released, 1);
  ASSERT_TRUE(arbre->pclGetNoeudLigne(0)->bExpansionEnAttente()) << "the procedure given during the run";
  EXPECT_EQ(next.released, 0);
  arbre->EnrouleNoeud(0, false);
  arbre->DerouleNoeud(0, false);
  EXPECT_EQ(next.runs, 1);
  EXPECT_EQ(first.runs, 1);
  EXPECT_FALSE(arbre->pclGetNoeudLigne(0)->bExpansionEnAttente());
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"Paged", L"Page 1"}));
}

// A tree table shown on its window, its caret row edited in place through the keys' way in.
class TreeTableEditing : public TreeTableWithWindow {
 protected:
  void EditCaretRow(int64_t row) {
    ShowWindow(parent, SW_SHOW);
    arbre->m_bModeEdition = 1;
    arbre->SetLigneCurseur(row, 0);
    arbre->bOuvreSaisie(0, kTableEditByKeys);
  }
};
// The first row deleted while a shown table edits a cell fills lazy caches of the drawing.
class WarmUp : public TreeTableEditing {};
TEST_F(WarmUp, AShownTreeTableDeletesARowWhileEditingAnother) {
  Fill();
  EditCaretRow(2);
  ASSERT_TRUE(arbre->m_bEnSaisie);
  arbre->bSupprimeLigne(4, 0, nullptr);
  arbre->TermineSaisieCellule(0);
}

// Deleting a branch while a row inside it is edited in place ends that editing: the editor does not stay over the
// row that takes the deleted row's number.
TEST_F(TreeTableEditing, DeletingABranchEndsTheEditingOfARowInside) {
  Fill();
  EditCaretRow(2);  // A11
  ASSERT_TRUE(arbre->m_bEnSaisie);
  ASSERT_TRUE(arbre->bSupprimeLigne(0, 0, nullptr));
  EXPECT_EQ(Rows(), (std::vector<std::wstring>{L"B", L"B1", L"C"}));
  EXPECT_FALSE(arbre->m_bEnSaisie) << "the edited row went with the branch";
}

// The code's toggle of a row without a break (break -1) opens and closes the row's node, as a click on its mark
// does; a leaf and a row past the end stay as they are.
TEST_F(TreeTableWithWindow, TheCodesToggleOfARowWithoutABreakOpensAndClosesItsNode) {
  Fill();
  arbre->EnrouleTout();
  ASSERT_EQ(arbre->nGetEtatNoeud(4), kTreeNodeCollapsed);
  arbre->BasculeLigne(4, -1);
  EXPECT_EQ(arbre->nGetEtatNoeud(4), kTreeNodeExpanded);
  EXPECT_EQ(arbre->nGetEtatNoeud(0), kTreeNodeCollapsed) << "only the row's own node";
  arbre->BasculeLigne(4, -1);
  EXPECT_EQ(arbre->nGetEtatNoeud(4), kTreeNodeCollapsed);
  const int32_t leaf = arbre->nGetEtatNoeud(6);
  arbre->BasculeLigne(6, -1);
  EXPECT_EQ(arbre->nGetEtatNoeud(6), leaf);
  arbre->BasculeLigne(99, -1);
  arbre->BasculeLigne(-1, -1);
  EXPECT_EQ(arbre->nGetEtatNoeud(4), kTreeNodeCollapsed);
}

// The walks over the rows' heights pass over a collapsed branch in one step, and find what a walk row by row finds:
// the rows that fill a height from every first row (hidden ones too), each row's top and whether it is in view.
// Open and closed branches nested three deep, a row of a closed branch left open.
TEST_F(TreeTableWithWindow, TheHeightWalksPassOverCollapsedBranchesAndFindWhatARowByRowWalkFinds) {
  for (int n = 0; n < 12; ++n) {
    const int64_t top = Add(-1, (L"T" + std::to_wstring(n)).c_str());
    for (int k = 0; k < 3; ++k) {
      const int64_t child = Add(top, L"C");
      for (int j = 0; j < k; ++j) Add(child, L"L");
    }
  }
  const int64_t N = arbre->nGetNbLignes();
  for (int64_t r = 0, top = 0; r < N; ++r) {
    CNoeudTableHierarchique* node = arbre->pclGetNoeudLigne(r);
    node->SetDeplie(node->pclParent ? r % 2 == 0 : top++ % 3 == 0);
  }
  ASSERT_TRUE(arbre->bHauteursVariables());
  ASSERT_EQ(arbre->nGetHauteurZoneTotaux(), 0);
  const int32_t h = arbre->nHauteurLigne(0);
  ASSERT_GT(h, 1);
  for (int64_t first = 0; first <= N; ++first)
    for (const int32_t height : {1, h - 1, h, h + 1, 3 * h, 7 * h + 2, 40 * h}) {
      int64_t sum = 0, walk = first;
      while (sum < height) sum += arbre->nHauteurLigne(walk++);
      bool partial = false;
      EXPECT_EQ(arbre->nNbLignesDansHauteur(height, first, partial), walk - first)
          << "from row " << first << ", " << height << " pixels";
      EXPECT_EQ(partial, sum != height) << "from row " << first << ", " << height << " pixels";
    }
  // A height of a damaged record ends the walk at once: the rows past the last are counted, not walked; rows of no
  // height count a pixel each past the last.
  bool partial = false;
  EXPECT_EQ(arbre->nNbLignesDansHauteur(INT32_MAX, 0, partial),
            (int64_t{INT32_MAX} - arbre->nHauteurAvant(N) + h - 1) / h + N);
  RECT client{};
  arbre->GetRectClient(client);
  for (const int64_t first : {0, 1, 3, 9}) {
    arbre->m_nPremiereLigneVisible = first;
    int32_t y = 0;
    for (int64_t r = first; r < N; y += arbre->nHauteurLigne(r++)) {
      RECT rect{};
      arbre->RectangleLigne(r, rect);
      EXPECT_EQ(rect.top, y) << "row " << r << " below row " << first;
      const int32_t own = arbre->nHauteurLigne(r);
      EXPECT_EQ(arbre->CChampListe::bLigneVisible(r), own > 0 && y + own <= client.bottom)
          << "row " << r << " below row " << first;
    }
  }
  arbre->m_nPremiereLigneVisible = 0;
}

// 20 branches of 3 leaves, two in three collapsed, paged through views that end on a whole row and on a cut one.
class TreeTablePagesOverCollapsedBranches : public TreeTableWithWindow {
 protected:
  void SetUp() override {
    TreeTableWithWindow::SetUp();
    for (int n = 0; n < 20; ++n) {
      const int64_t top = Add(-1, (L"T" + std::to_wstring(n)).c_str());
      for (int k = 0; k < 3; ++k) Add(top, L"C");
    }
    N = arbre->nGetNbLignes();
    for (int64_t r = 0, n = 0; r < N; ++r)
      if (!arbre->pclGetNoeudLigne(r)->pclParent && n++ % 3 != 0) arbre->EnrouleNoeud(r, false);
  }
  void TearDown() override {
    arbre->m_nPremiereLigneVisible = 0;
    TreeTableWithWindow::TearDown();
  }
  // Runs the check from every shown first row that fills the view (the list puts no first row lower), in windows
  // 4, 5, 5.5 and 6.3 rows tall.
  void FromEveryFirstRow(const std::function<void(int64_t first, const std::string& where)>& check) {
    const int32_t h = arbre->nHauteurLigne(0);
    ASSERT_GT(h, 1);
    // What the frame and the header take of the control's height.
    RECT shown{};
    arbre->GetRectClient(shown);
    const int32_t frame = arbre->Geometrie().nHauteur96 - (shown.bottom - shown.top);
    std::set<int32_t> cuts;
    for (const int32_t size : {frame + 4 * h, frame + 5 * h, frame + 5 * h + h / 2, frame + 6 * h + h / 3}) {
      RECT client{};
      arbre->DetruitFenetre();
      arbre->Geometrie().nHauteur96 = size;
      ASSERT_TRUE(arbre->bCreeFenetreSimple(parent, 1));
      arbre->GetRectClient(client);
      height = client.bottom - client.top;
      ASSERT_GT(height, 2 * h);
      cuts.insert(height % h != 0);
      for (int64_t first = 0; first < N && Fills(first); first = arbre->nLigneSuivante(first, 0)) {
        Place(first);
        check(first, std::to_string(height) + " pixels, from row " + std::to_string(first));
      }
    }
    EXPECT_EQ(cuts.size(), 2u) << "windows that end on a whole row and on a cut one";
  }
  // The last shown row that the page from a first row shows whole, that row scrolled up by an offset.
  int64_t LastWhole(int64_t first, int32_t offset = 0) {
    int64_t last = first;
    for (int64_t r = first, y = -offset; r < N; r = arbre->nLigneSuivante(r, 0)) {
      y += arbre->nHauteurLigne(r);
      if (y > height) break;
      last = r;
    }
    return last;
  }
  bool Fills(int64_t first) {
    int64_t y = 0;
    for (int64_t r = first; r < N; r = arbre->nLigneSuivante(r, 0)) y += arbre->nHauteurLigne(r);
    return y >= height;
  }
  void Place(int64_t first) {
    arbre->AnnuleDecalagePixel(false);
    arbre->m_nPremiereLigneVisible = first;
    arbre->RecalculeAffichage(0, nullptr);
  }
  int64_t N = 0;
  int32_t height = 0;
};

// A page up over collapsed branches ends next to the rows it left: the old first row comes right after the last
// whole row of the new page, or the page reaches the top.
TEST_F(TreeTablePagesOverCollapsedBranches, APageUpEndsNextToTheRowsItLeft) {
  FromEveryFirstRow([&](int64_t first, const std::string& where) {
    arbre->bDefilePageHaut(0);
    const int64_t up = arbre->m_nPremiereLigneVisible;
    if (up > 0)
      EXPECT_EQ(arbre->nLigneSuivante(LastWhole(up), 0), first) << "up, " << where << " to " << up;
    else
      EXPECT_GE(arbre->nLigneSuivante(LastWhole(0), 0), first) << "up to the top, " << where;
  });
}

// A page down over collapsed branches, hidden rows just above a cut bottom row among them: the caret goes to the
// last whole row, and the view goes on to the shown row after it, or to the end when that row is the last page's.
// No row is ever passed over without being shown whole.
TEST_F(TreeTablePagesOverCollapsedBranches, APageDownShowsEveryRowWholeAndTheCaretStaysInView) {
  int64_t lastShown = N - 1;
  while (lastShown > 0 && !arbre->bLigneVisible(lastShown)) --lastShown;
  FromEveryFirstRow([&](int64_t first, const std::string& where) {
    const int64_t bottom = LastWhole(first), next = arbre->nLigneSuivante(bottom, 0);
    EXPECT_EQ(arbre->nGetDerniereLigneVisible(), bottom) << where;
    arbre->SetLigneCurseur(first, 0);
    arbre->PageSuivante(0);
    EXPECT_EQ(arbre->m_nLigneCurseur, bottom) << "the caret, " << where;
    Place(first);
    arbre->bDefilePageBas(0);
    const int64_t down = arbre->m_nPremiereLigneVisible;
    EXPECT_LE(down, next) << "down, " << where;
    if (down != next)
      EXPECT_EQ(LastWhole(down, arbre->m_nDecalagePixels), lastShown) << "down to the end, " << where << " at " << down;
  });
}

// The ink that the tree part of a row leaves in a white strip, between two x (the row's height tall).
class TreeTablePainting : public TreeTableWithWindow {
 protected:
  void SetUp() override {
    // The marks are the table's tree image, a picture of the drawing module.
    RemplaceSourceModuleDessin(&HostDrawingModule);
    TreeTableWithWindow::SetUp();
    peintre = dynamic_cast<CPeintreTableHierarchique*>(arbre->pclGetVue());
    ASSERT_NE(peintre, nullptr);
  }
  void TearDown() override {
    TreeTableWithWindow::TearDown();
    RemplaceSourceModuleDessin(nullptr);
  }
  // Only the pixels of one colour (0xRRGGBB) when it is given.
  int Ink(int64_t row, int from, int to, int64_t colour = -1) {
    int ink = 0;
    Paint(row, [&](int x, int, uint32_t pixel) {
      if (x >= from && x < to && (colour < 0 ? pixel != 0xFFFFFF : pixel == colour)) ++ink;
    });
    return ink;
  }
  // Draws a row's tree part in a white strip, laid out from right to left when asked, and hands each pixel
  // (0xRRGGBB) to `see` from the strip's left.
  void Paint(int64_t row, const std::function<void(int x, int y, uint32_t pixel)>& see, bool rightToLeft = false) {
    const int w = 200, h = 18;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    if (rightToLeft) SetLayout(dc, LAYOUT_RTL);
    auto* pixels = static_cast<uint32_t*>(bits);
    for (int i = 0; i < w * h; ++i) pixels[i] = 0xFFFFFF;
    {
      CContexteDessin contexte(dc, POINT{0, 0}, 0);
      RECT rect{0, 0, w, h};
      int32_t used = 0;
      std::wstring caption;
      bool box = true;
      peintre->bDessinePartieArbre(contexte, row, 0, rect, nullptr, nullptr, used, caption, box);
    }
    GdiFlush();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) see(x, y, pixels[y * w + x] & 0xFFFFFF);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  int Level(int level) { return arbre->nDpiDepuis96(16 * level); }
  CPeintreTableHierarchique* peintre = nullptr;
};

TEST_F(TreeTablePainting, LinesJoinTheChildrenAndMarksStayOnCollapsedNodes) {
  Fill();
  arbre->EnrouleNoeud(4, false);  // B
  EXPECT_GT(Ink(0, 0, Level(1)), 0) << "A's minus";
  EXPECT_GT(Ink(4, 0, Level(1)), 0) << "B, collapsed, keeps its plus";
  EXPECT_EQ(Ink(6, 0, Level(1)), 0) << "C, a leaf of the top level, has neither mark nor line";
  EXPECT_GT(Ink(3, Level(1), Level(2)), 0) << "A2 joins its parent's line";
  EXPECT_GT(Ink(2, Level(1), Level(2)), 0) << "A11's row carries A's line down to A2";
  // Without lines there are no marks either, in the columns up to each row's own mark; the nodes' pictures (the
  // table's tree image standing in for them) still show.
  arbre->SetOptionLignesArbre(kTreeLinesNone);
  for (const auto [row, level] : {std::pair{0, 0}, {2, 2}, {3, 1}, {4, 0}})
    EXPECT_EQ(Ink(row, 0, Level(level + 1)), 0) << row;
  EXPECT_GT(Ink(3, Level(2), Level(3)), 0) << "A2's picture";
}

// Out of window mode a node takes the default picture when it is made, and one made before it keeps the tree image;
// in window mode the nodes hold nothing and every one shows the default.
TEST_F(TreeTablePainting, TheDefaultPictureShowsOnNodesThatTookItOrInWindowMode) {
  const bool ownContext = gpclContexteApplication == nullptr;
  if (ownContext) gpclContexteApplication = new CContexteApplication();
  const std::wstring path =
      ox::test::WriteTemporaryFile(L"tree_default.bmp", ox::test::BmpFile(16, 16, RGB(0, 0, 255)));
  ASSERT_FALSE(path.empty());
  const int64_t a = Add(-1, L"A");
  const int64_t before = Add(a, L"Before");
  arbre->pclGetStyleArbre()->sTexteB.Affecte(path.c_str());
  arbre->ChargeImagesDefaut();
  DeleteFileW(path.c_str());
  ASSERT_NE(arbre->pclGetImageDefaut(false), nullptr);
  const int64_t after = Add(a, L"After");
  constexpr int64_t kBlue = 0x0000FF;
  EXPECT_EQ(Ink(before, Level(2), Level(3), kBlue), 0) << "made before the default";
  EXPECT_GT(Ink(before, Level(2), Level(3)), 40) << "the tree image's closed node";
  EXPECT_GT(Ink(after, Level(2), Level(3), kBlue), 100);
  window->SetModeFenetre(true);
  EXPECT_GT(Ink(before, Level(2), Level(3), kBlue), 100) << "in window mode";
  window->SetModeFenetre(false);
  arbre->pclGetStyleArbre()->sTexteB.Affecte(L"");
  arbre->ChargeImagesDefaut();
  if (ownContext) {
    gpclContexteApplication->nLibereReference();
    gpclContexteApplication = nullptr;
  }
}

// A style copied from another hierarchical table brings its mark and default image names, and the next paint shows
// those pictures without a description being read again.
TEST_F(TreeTablePainting, ACopiedStyleShowsTheOtherTablesImages) {
  const bool ownContext = gpclContexteApplication == nullptr;
  if (ownContext) gpclContexteApplication = new CContexteApplication();
  const std::wstring marks = ox::test::WriteTemporaryFile(
      L"tree_copied_marks.bmp",
      ox::test::BmpFile(32, 16, [](int x, int) { return x < 16 ? RGB(0, 0, 230) : RGB(230, 0, 230); }));
  const std::wstring node =
      ox::test::WriteTemporaryFile(L"tree_copied_node.bmp", ox::test::BmpFile(16, 16, RGB(0, 200, 0)));
  ASSERT_FALSE(marks.empty());
  ASSERT_FALSE(node.empty());
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTreeTableType, &objet), S_OK);
  auto* modele = dynamic_cast<CChampTableHierarchique*>(objet->pclGetChamp());
  ASSERT_NE(modele, nullptr);
  modele->pclGetStyleArbre()->sTexteA.Affecte(marks.c_str());
  modele->pclGetStyleArbre()->sTexteB.Affecte(node.c_str());
  const int64_t a = Add(-1, L"A");
  const int64_t a1 = Add(a, L"A1");
  constexpr int64_t kBlue = 0x0000E6, kMagenta = 0xE600E6, kGreen = 0x00C800;
  const auto Marks = [&] { return Ink(a, 0, Level(1), kBlue) + Ink(a, 0, Level(1), kMagenta); };
  ASSERT_EQ(Marks(), 0);
  ASSERT_EQ(Ink(a1, Level(2), Level(3), kGreen), 0);
  arbre->CopieStyle(*modele, 0);
  EXPECT_STREQ(arbre->pclGetStyleArbre()->sTexteA.pszOuVide(), marks.c_str());
  EXPECT_GT(Marks(), 100) << "A's mark: the copied mark image";
  EXPECT_NE(arbre->pclGetImageDefaut(false), nullptr);
  EXPECT_GT(Ink(Add(a, L"A2"), Level(2), Level(3), kGreen), 100) << "a new node: the copied default image";
  // Copied back from a hierarchical table without names, the pictures are gone again.
  modele->pclGetStyleArbre()->sTexteA.Affecte(L"");
  modele->pclGetStyleArbre()->sTexteB.Affecte(L"");
  arbre->CopieStyle(*modele, 0);
  EXPECT_EQ(arbre->pclGetImageDefaut(false), nullptr);
  EXPECT_EQ(Marks(), 0) << "the table's own marks";
  DeleteFileW(marks.c_str());
  DeleteFileW(node.c_str());
  modele->nLibereReference();
  if (ownContext) {
    gpclContexteApplication->nLibereReference();
    gpclContexteApplication = nullptr;
  }
}

// The node images' smoothing option (bit 21 of their mode) is the loading option of the default images: they are
// made in the smoothed picture mode with it, in the plain one without.
TEST_F(TreeTablePainting, TheDefaultImagesLoadSmoothedUnderTheNodeImagesSmoothingOption) {
  const std::wstring node =
      ox::test::WriteTemporaryFile(L"tree_smoothed_node.bmp", ox::test::BmpFile(16, 16, RGB(0, 200, 0)));
  ASSERT_FALSE(node.empty());
  struct Restore {
    CChampTableHierarchique* arbre;
    std::wstring node;
    bool ownContext = gpclContexteApplication == nullptr;
    ~Restore() {
      arbre->pclGetStyleArbre()->sTexteB.Affecte(L"");
      arbre->ChargeImagesDefaut();
      DeleteFileW(node.c_str());
      RemplaceSourceModuleDessin(&HostDrawingModule);
      if (ownContext) {
        gpclContexteApplication->nLibereReference();
        gpclContexteApplication = nullptr;
      }
    }
  } restore{arbre, node};
  if (restore.ownContext) gpclContexteApplication = new CContexteApplication();
  RemplaceSourceModuleDessin(&NotedPictures::Source);
  arbre->pclGetStyleArbre()->sTexteB.Affecte(node.c_str());
  for (const auto& [mode, made] :
       {std::pair{6u, 0u}, std::pair{6u | kImageOptionQuality, uint32_t(kImageLoadQuality)}, std::pair{3u, 0u}}) {
    arbre->SetModeImagesNoeuds(mode);
    NotedPictures::noted.made.clear();
    arbre->ChargeImagesDefaut();
    ASSERT_EQ(NotedPictures::noted.made.size(), 1u) << mode;
    EXPECT_EQ(NotedPictures::noted.made[0], made) << mode;
    EXPECT_NE(arbre->pclGetImageDefaut(false), nullptr) << mode;
  }
}

// A property that changes the window's style (the reading order) loads the style's images again: the mark and
// default images that the style names now show.
TEST_F(TreeTablePainting, AStyleChangedThroughAPropertyShowsTheStylesImages) {
  const bool ownContext = gpclContexteApplication == nullptr;
  if (ownContext) gpclContexteApplication = new CContexteApplication();
  const std::wstring marks = ox::test::WriteTemporaryFile(
      L"tree_restyled_marks.bmp",
      ox::test::BmpFile(32, 16, [](int x, int) { return x < 16 ? RGB(0, 0, 230) : RGB(230, 0, 230); }));
  const std::wstring node =
      ox::test::WriteTemporaryFile(L"tree_restyled_node.bmp", ox::test::BmpFile(16, 16, RGB(0, 200, 0)));
  ASSERT_FALSE(marks.empty());
  ASSERT_FALSE(node.empty());
  const int64_t a = Add(-1, L"A");
  Add(a, L"A1");
  constexpr int64_t kBlue = 0x0000E6, kMagenta = 0xE600E6, kGreen = 0x00C800;
  const auto Marks = [&] { return Ink(a, 0, Level(1), kBlue) + Ink(a, 0, Level(1), kMagenta); };
  arbre->pclGetStyleArbre()->sTexteA.Affecte(marks.c_str());
  arbre->pclGetStyleArbre()->sTexteB.Affecte(node.c_str());
  ASSERT_EQ(Marks(), 0) << "not loaded yet";
  const int32_t upright = arbre->Geometrie().nOrdreLecture;
  for (const int32_t order : {2, upright}) {
    CValeur valeur(order);
    ASSERT_TRUE(arbre->bSetProprieteParId(Property::ReadingOrder, valeur, nullptr)) << order;
  }
  EXPECT_GT(Marks(), 100) << "A's mark: the style's mark image";
  EXPECT_NE(arbre->pclGetImageDefaut(false), nullptr);
  EXPECT_GT(Ink(Add(a, L"A2"), Level(2), Level(3), kGreen), 100) << "a new node: the style's default image";
  // Named no more, the pictures go at the next change.
  arbre->pclGetStyleArbre()->sTexteA.Affecte(L"");
  arbre->pclGetStyleArbre()->sTexteB.Affecte(L"");
  for (const int32_t order : {2, upright}) {
    CValeur valeur(order);
    ASSERT_TRUE(arbre->bSetProprieteParId(Property::ReadingOrder, valeur, nullptr)) << order;
  }
  EXPECT_EQ(arbre->pclGetImageDefaut(false), nullptr);
  EXPECT_EQ(Marks(), 0) << "the table's own marks";
  DeleteFileW(marks.c_str());
  DeleteFileW(node.c_str());
  if (ownContext) {
    gpclContexteApplication->nLibereReference();
    gpclContexteApplication = nullptr;
  }
}

// A plain table's style copies onto a hierarchical one and back: the table part is taken, the tree's image names
// stay those of the hierarchical table.
TEST_F(TreeTable, AStyleCopiesBetweenAPlainAndAHierarchicalTable) {
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kTableType, &objet), S_OK);
  auto* table = dynamic_cast<CChampTable*>(objet->pclGetChamp());
  ASSERT_NE(table, nullptr);
  table->pclGetStyleTable()->ligne.nHauteur = 37;
  arbre->pclGetStyleArbre()->sTexteA.Affecte(L"marks.bmp");
  arbre->pclGetStyleArbre()->sTexteB.Affecte(L"node.bmp");
  arbre->CopieStyle(*table, 1);
  EXPECT_EQ(arbre->pclGetStyleArbre()->ligne.nHauteur, 37) << "the rows' option takes the line height";
  EXPECT_STREQ(arbre->pclGetStyleArbre()->sTexteA.pszOuVide(), L"marks.bmp");
  EXPECT_STREQ(arbre->pclGetStyleArbre()->sTexteB.pszOuVide(), L"node.bmp");
  arbre->pclGetStyleArbre()->ligne.nHauteur = 29;
  table->CopieStyle(*arbre, 1);
  EXPECT_EQ(table->pclGetStyleTable()->ligne.nHauteur, 29);
  table->nLibereReference();
}

// Laid out from right to left, a node's picture sits in its mirrored box and keeps the way it faces.
TEST_F(TreeTablePainting, PicturesAreNotMirroredRightToLeft) {
  const bool ownContext = gpclContexteApplication == nullptr;
  if (ownContext) gpclContexteApplication = new CContexteApplication();
  const std::wstring path = ox::test::WriteTemporaryFile(L"tree_halves.bmp", ox::test::BmpFile(16, 16, [](int x, int) {
                                                           return x < 8 ? RGB(255, 0, 0) : RGB(0, 0, 255);
                                                         }));
  ASSERT_FALSE(path.empty());
  arbre->pclGetStyleArbre()->sTexteB.Affecte(path.c_str());
  arbre->ChargeImagesDefaut();
  DeleteFileW(path.c_str());
  ASSERT_NE(arbre->pclGetImageDefaut(false), nullptr);
  const int64_t child = Add(Add(-1, L"A"), L"A1");
  for (const bool rightToLeft : {false, true}) {
    long long red = 0, blue = 0, reds = 0, blues = 0;
    Paint(
        child,
        [&](int x, int, uint32_t pixel) {
          if (pixel == 0xFF0000) red += x, ++reds;
          if (pixel == 0x0000FF) blue += x, ++blues;
        },
        rightToLeft);
    ASSERT_GT(reds, 0) << rightToLeft;
    ASSERT_GT(blues, 0) << rightToLeft;
    EXPECT_LT(red / reds, blue / blues) << "red on the left, right to left " << rightToLeft;
    EXPECT_EQ(red / reds > 100, rightToLeft) << "the box on the mirrored side";
  }
  arbre->pclGetStyleArbre()->sTexteB.Affecte(L"");
  arbre->ChargeImagesDefaut();
  if (ownContext) {
    gpclContexteApplication->nLibereReference();
    gpclContexteApplication = nullptr;
  }
}

TEST_F(TreeTablePainting, ABranchStillToBeFilledShowsTheCollapsedMark) {
  Add(-1, L"Lazy");
  procedure.answer = false;
  Attach(0, procedure);
  EXPECT_GT(Ink(0, 0, Level(1)), 0);
}

TEST_F(TreeTableWithWindow, TheDescendantCountRunsAPendingProcedureFirst) {
  Add(-1, L"Lazy");
  gArbre = arbre;
  procedure.fill = [](int64_t row) {
    gArbre->nAjouteFilsTexte(int32_t(row), L"One");
    gArbre->nAjouteFilsTexte(int32_t(row), L"Two");
  };
  Attach(0, procedure);
  EXPECT_EQ(arbre->nGetNbDescendants(0), 2);
  EXPECT_EQ(procedure.runs, 1);
}

TEST_F(TreeTableWithWindow, AChildInsertedFromAnotherThreadGoesInOnTheWindowsThread) {
  Fill();
  std::atomic<int64_t> row{-1};
  std::thread other([&] {
    CValeur valeur(L"Far");
    row = arbre->nInsereFils(&valeur, 4, 0, 0);
  });
  MSG msg;
  while (row == -1) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(1);
  }
  other.join();
  EXPECT_EQ(row, 5);
  EXPECT_EQ(Row(5), L"Far");
}

// The default indentation of a level: -1 is the built-in one; any other length is kept, never below 0.
TEST_F(TreeTable, TheDefaultIndentationIsALengthOrMinusOne) {
  const auto read = [&] {
    CValeur valeur;
    arbre->GetProprieteParId(Property::Integer327, valeur);
    return nValeurEntier(valeur);
  };
  EXPECT_EQ(read(), -1);
  const struct {
    int32_t written, read;
  } cases[] = {{24, 24}, {-5, 0}, {-1, -1}, {0, 0}};
  for (const auto& c : cases) {
    CValeur valeur(c.written);
    arbre->SetProprieteParId(Property::Integer327, valeur);
    EXPECT_EQ(read(), c.read) << c.written;
    EXPECT_EQ(arbre->nGetIndentationDefaut(), c.read) << c.written;
  }
}

// The node images' mode reads back as its letter, homothetic at first; a code that names no mode is refused with
// the control's name and changes nothing.
TEST_F(TreeTable, TheNodeImageModeIsALetterCodeAndRefusesOthers) {
  const auto read = [&] {
    CValeur valeur;
    arbre->GetProprieteParId(Property::NodeImageMode, valeur);
    return nValeurEntier(valeur);
  };
  EXPECT_EQ(read(), 'H');
  for (const int32_t mode : {'E', 'N', 'C', 'M', 'H'}) {
    CValeur valeur(mode);
    arbre->SetProprieteParId(Property::NodeImageMode, valeur);
    EXPECT_EQ(read(), mode);
  }
  CValeur stretched('E');
  arbre->SetProprieteParId(Property::NodeImageMode, stretched);
  for (const int32_t refused : {0, 15, int32_t('Z')}) {
    CValeur valeur(refused);
    try {
      arbre->SetProprieteParId(Property::NodeImageMode, valeur);
      ADD_FAILURE() << refused << " was taken";
    } catch (const CXError& erreur) {
      EXPECT_EQ(erreur.nIdentifiant, uint32_t(ox::kErrorImageModeRefused)) << refused;
    }
    EXPECT_EQ(read(), 'E') << refused;
  }
}

// A row's child loader is a procedure value, null until one is given; a row without a node answers the empty text.
TEST_F(TreeTable, ARowsChildLoaderIsAProcedureValueNullUntilGiven) {
  const int64_t a = Add(-1, L"A");
  CElementColonneArbre row(arbre, a);
  CValeur valeur;
  row.GetProprieteParId(Property::NodeObject, valeur);
  ASSERT_EQ(valeur.nType(), kTreeProcedureType);
  void* source = &valeur;
  memcpy(&source, valeur.pZone(), sizeof(source));
  EXPECT_EQ(source, nullptr);
  CElementColonneArbre none(arbre, a + 5);
  CValeur vide;
  none.GetProprieteParId(Property::NodeObject, vide);
  CValeur porteur;
  EXPECT_STREQ(pszValeurEnChaine(vide, porteur), L"");
  // A loader given to a row without a node is refused; a row with one takes it.
  CValeur loader(valeur);
  EXPECT_FALSE(none.bSetProprieteParId(Property::NodeObject, loader, nullptr));
  EXPECT_TRUE(row.bSetProprieteParId(Property::NodeObject, loader, nullptr));
}

}  // namespace
}  // namespace ox::test
