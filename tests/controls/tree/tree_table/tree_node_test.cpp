// The node of a tree row on its own: its links, counts, exchanges, detaching and the index of its children.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/tree/tree_table/tree_node.h"

namespace ox::test {
namespace {

using Noeud = CNoeudTableHierarchique;

// A parent P with children A (two children of its own), B and C, linked as the table links them.
class TreeNode : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto* n : {&p, &a, &b, &c, &a1, &a2}) n->nDrapeaux = kNodeExpanded;
    Append(p, a);
    Append(p, b);
    Append(p, c);
    Append(a, a1);
    Append(a, a2);
    a.nDescendants = 2;
    p.nDescendants = 5;
  }
  static void Append(Noeud& parent, Noeud& child) {
    child.pclParent = &parent;
    child.pclPrecedent = parent.pclDernierFils;
    if (parent.pclDernierFils) parent.pclDernierFils->pclSuivant = &child;
    parent.pclDernierFils = &child;
  }
  static std::vector<Noeud*> Children(const Noeud& parent) {
    std::vector<Noeud*> children;
    for (Noeud* n = parent.pclPremierFils(); n; n = n->pclSuivant) children.push_back(n);
    return children;
  }

  Noeud p, a, b, c, a1, a2;
};

TEST_F(TreeNode, ANewNodeIsExpandedSortedAndMarkedWithoutChildren) {
  const Noeud n;
  EXPECT_EQ(n.nDrapeaux, kNodeExpanded | kNodeSorted | kNodeCheckShown);
  EXPECT_FALSE(n.bAEnfants());
  EXPECT_EQ(n.nDescendants, 0);
  EXPECT_EQ(n.nIndentation, -1);
  EXPECT_EQ(n.nIndiceEnumeration, -1);
}

TEST_F(TreeNode, ChildrenByPositionAndOffsets) {
  EXPECT_EQ(p.pclGetEnfant(0), &a);
  EXPECT_EQ(p.pclGetEnfant(-1), &a);
  EXPECT_EQ(p.pclGetEnfant(2), &c);
  EXPECT_EQ(p.pclGetEnfant(3), nullptr);
  EXPECT_EQ(p.nGetDecalageEnfant(&a), 1);
  EXPECT_EQ(p.nGetDecalageEnfant(&b), 4);
  EXPECT_EQ(p.nGetDecalageEnfant(&c), 5);
  EXPECT_EQ(p.nGetDecalageEnfant(&a1), -1);
  EXPECT_EQ(p.nDecalageEnfant(1), 4);
  EXPECT_EQ(p.nDecalageEnfant(7), 6);  // past the children: after the last
  EXPECT_EQ(p.nDecalageEnfant(-1), 6);
  EXPECT_EQ(p.nNombreEnfants(), 3);
  EXPECT_EQ(c.nLignesAvant(true), 4);
  EXPECT_EQ(c.nLignesAvant(false), 2);
}

TEST_F(TreeNode, AncestryAndWholeExpansion) {
  EXPECT_FALSE(a1.bEstDescendantDe(&a1));
  EXPECT_TRUE(a1.bEstDescendantDe(&a));
  EXPECT_TRUE(a1.bEstDescendantDe(&p));
  EXPECT_FALSE(a1.bEstDescendantDe(nullptr));
  b.SetDeplie(false);
  EXPECT_TRUE(b.bToutDeplie()) << "a leaf is wholly expanded whatever its bit";
  a.SetDeplie(false);
  EXPECT_FALSE(p.bToutDeplie());
  EXPECT_FALSE(a1.bAscendantsDeplies());
  p.DeplieTout();
  EXPECT_TRUE(p.bToutDeplie());
  p.ReplieTout();
  EXPECT_FALSE(p.bDeplie());
  EXPECT_FALSE(a.bDeplie());
}

TEST_F(TreeNode, ExchangingSiblingsAndCousins) {
  b.Echange(&c);
  EXPECT_EQ(Children(p), (std::vector<Noeud*>{&a, &c, &b}));
  EXPECT_EQ(p.pclDernierFils, &b);
  b.Echange(&c);
  a.Echange(&c);
  EXPECT_EQ(Children(p), (std::vector<Noeud*>{&c, &b, &a}));
  EXPECT_EQ(p.pclDernierFils, &a);
  EXPECT_EQ(p.nDescendants, 5);
  // A child of A against B: each goes under the other's parent and both paths are recounted.
  a.Echange(&c);
  a2.Echange(&b);
  EXPECT_EQ(Children(p), (std::vector<Noeud*>{&a, &a2, &c}));
  EXPECT_EQ(Children(a), (std::vector<Noeud*>{&a1, &b}));
  EXPECT_EQ(a.pclDernierFils, &b);
  EXPECT_EQ(b.pclParent, &a);
  EXPECT_EQ(a.nDescendants, 2);
  EXPECT_EQ(p.nDescendants, 5);
}

TEST_F(TreeNode, DetachingClosesUpTheSiblingsAndKeepsTheBranch) {
  c.Detache();
  EXPECT_EQ(p.pclDernierFils, &b);
  EXPECT_EQ(b.pclSuivant, nullptr);
  EXPECT_EQ(c.pclParent, nullptr);
  EXPECT_EQ(c.pclPrecedent, nullptr);
  EXPECT_EQ(p.nDescendants, 4);
  a1.Detache();
  a2.Detache();
  EXPECT_FALSE(a.bAEnfants());
  EXPECT_EQ(a.nDescendants, 0);
  EXPECT_EQ(p.nDescendants, 2);
  // A detached top-level node keeps no links into the nodes it left.
  Noeud x, y, z;
  x.pclSuivant = &y;
  y.pclPrecedent = &x;
  y.pclSuivant = &z;
  z.pclPrecedent = &y;
  y.Detache();
  EXPECT_EQ(x.pclSuivant, &z);
  EXPECT_EQ(z.pclPrecedent, &x);
  EXPECT_EQ(y.pclPrecedent, nullptr);
  EXPECT_EQ(y.pclSuivant, nullptr);
}

TEST_F(TreeNode, TakingAPlaceMovesTheChildrenAndTheLinks) {
  Noeud other;
  other.sLibelle.Affecte(L"own");
  a.CedePlace(other);
  EXPECT_EQ(Children(p), (std::vector<Noeud*>{&other, &b, &c}));
  EXPECT_EQ(a1.pclParent, &other);
  EXPECT_EQ(other.pclDernierFils, &a2);
  EXPECT_EQ(other.nDescendants, 2);
  EXPECT_EQ(a.pclDernierFils, nullptr);
  EXPECT_EQ(a.pclSuivant, nullptr);
  EXPECT_EQ(a.pclParent, &p);
  EXPECT_STREQ(other.sLibelle.pszOuVide(), L"own");
}

TEST_F(TreeNode, TheChildIndexFindsTheFirstOfATextWithoutRegardToCase) {
  a.SetLibelle(L"Alpha");
  b.SetLibelle(L"alpha");
  c.SetLibelle(L"Gamma");
  const Noeud::LecteurTexte aucun;
  EXPECT_EQ(p.nTrouveEnfant(nullptr, true, 0, aucun), -1);
  EXPECT_EQ(p.pclGetIndex(), nullptr) << "a null key builds no index";
  EXPECT_EQ(p.nTrouveEnfant(L"ALPHA", true, 0, aucun), 1);
  EXPECT_EQ(p.nTrouveEnfant(L"gamma", true, 0, aucun), 5);
  EXPECT_EQ(p.nTrouveEnfant(L"Delta", true, 0, aucun), -1);
  // A renamed child keeps the index in step.
  c.SetLibelle(L"Delta");
  ASSERT_NE(p.pclGetIndex(), nullptr);
  EXPECT_EQ(p.nTrouveEnfant(L"delta", true, 0, aucun), 5);
  EXPECT_EQ(p.nTrouveEnfant(L"gamma", true, 0, aucun), -1);
  // A recount drops it.
  a1.RecompteAscendants();
  EXPECT_EQ(p.pclGetIndex(), nullptr);
}

// Renaming a child with the index built: each caption still leads to the first child that bears it, the old one to
// the next sibling of that caption, the new one to the renamed child unless an earlier sibling has it.
TEST_F(TreeNode, ARenamedChildLeavesEachCaptionToTheFirstChildThatBearsIt) {
  a.SetLibelle(L"Alpha");
  b.SetLibelle(L"alpha");
  c.SetLibelle(L"Gamma");
  const Noeud::LecteurTexte aucun;
  ASSERT_EQ(p.nTrouveEnfant(L"alpha", true, 0, aucun), 1);
  a.SetLibelle(L"GAMMA");
  ASSERT_NE(p.pclGetIndex(), nullptr);
  EXPECT_EQ(p.nTrouveEnfant(L"alpha", true, 0, aucun), 4) << "the next child of the old caption";
  EXPECT_EQ(p.nTrouveEnfant(L"gamma", true, 0, aucun), 1) << "the renamed child comes before C";
  a.SetLibelle(L"Beta");
  EXPECT_EQ(p.nTrouveEnfant(L"gamma", true, 0, aucun), 5);
  EXPECT_EQ(p.nTrouveEnfant(L"beta", true, 0, aucun), 1);
  c.SetLibelle(L"beta");
  EXPECT_EQ(p.nTrouveEnfant(L"beta", true, 0, aucun), 1) << "an earlier child keeps its caption";
  EXPECT_EQ(p.nTrouveEnfant(L"gamma", true, 0, aucun), -1);
  b.SetLibelle(L"Beta");
  EXPECT_EQ(p.nTrouveEnfant(L"alpha", true, 0, aucun), -1);
  EXPECT_EQ(p.nTrouveEnfant(L"beta", true, 0, aucun), 1);
}

}  // namespace
}  // namespace ox::test
