// The list with a cursor.
#include "core/containers/linked_list.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<char> Items(const CListeChainee<char>& list) { return std::vector<char>(list.begin(), list.end()); }

TEST(LinkedList, InsertsAroundTheCursor) {
  CListeChainee<char> list;
  list.pInsere('A', false);
  list.pInsere('B', false);
  list.pInsere('C', true);
  EXPECT_EQ(Items(list), (std::vector<char>{'A', 'C', 'B'}));
  EXPECT_EQ(*list.pGetCourant(), 'C');
  EXPECT_EQ(list.nIndexCourant(), 1);
  list.pVaA(0);
  list.pInsere('0', true);  // before the first: the new first node
  EXPECT_EQ(Items(list), (std::vector<char>{'0', 'A', 'C', 'B'}));
  EXPECT_EQ(list.nIndexCourant(), 0);
}

TEST(LinkedList, AMoveTakesTheNodesAndTheCursor) {
  CListeChainee<char> source;
  for (const char c : {'a', 'b', 'c'}) source.pInsere(c, false);
  source.pVaA(1);
  CListeChainee<char> moved(std::move(source));
  EXPECT_EQ(Items(moved), (std::vector<char>{'a', 'b', 'c'}));
  EXPECT_EQ(*moved.pGetCourant(), 'b');
  EXPECT_EQ(moved.nIndexCourant(), 1);
  EXPECT_EQ(source.nNombre(), 0);  // NOLINT(bugprone-use-after-move): the source is left empty
  EXPECT_EQ(source.pGetCourant(), nullptr);
  EXPECT_EQ(source.nIndexCourant(), -1);

  CListeChainee<char> target;
  target.pInsere('z', false);  // its nodes are freed
  target = std::move(moved);
  EXPECT_EQ(Items(target), (std::vector<char>{'a', 'b', 'c'}));
  EXPECT_EQ(target.nIndexCourant(), 1);
  EXPECT_EQ(moved.nNombre(), 0);  // NOLINT(bugprone-use-after-move)
  moved.pInsere('n', false);      // a moved-from list is usable again
  EXPECT_EQ(Items(moved), (std::vector<char>{'n'}));
}

TEST(LinkedList, RemovingMovesTheCursorBack) {
  CListeChainee<char> one;
  one.pInsere('x', false);
  one.SupprimeCourant();
  EXPECT_EQ(one.nNombre(), 0);
  EXPECT_EQ(one.nIndexCourant(), -1);
  EXPECT_EQ(one.pGetCourant(), nullptr);

  auto three = [] {
    CListeChainee<char> list;
    for (char c : {'a', 'b', 'c'}) list.pInsere(c, false);
    return list;
  };
  CListeChainee<char> first = three();
  first.pVaA(0);
  first.SupprimeCourant();
  EXPECT_EQ(*first.pGetCourant(), 'b');
  EXPECT_EQ(first.nIndexCourant(), 0);
  CListeChainee<char> last = three();
  last.pVaA(2);
  last.SupprimeCourant();
  EXPECT_EQ(*last.pGetCourant(), 'b');
  EXPECT_EQ(last.nIndexCourant(), 1);
  EXPECT_EQ(Items(last), (std::vector<char>{'a', 'b'}));
}

TEST(LinkedList, WalksFromTheNearestOfHeadTailAndCursor) {
  // Each node records how many times the cursor passed it; only the walked nodes count.
  CListeChainee<int> list;
  for (int i = 0; i < 10; ++i) list.pInsere(i, false);
  struct Case {
    int from;
    int to;
  };
  // From 7: to 5 two steps back from the cursor, to 1 from the head, to 8 from the tail (ties go to the tail).
  for (const Case c : {Case{7, 5}, Case{7, 1}, Case{7, 8}, Case{2, 2}}) {
    list.pVaA(c.from);
    EXPECT_EQ(*list.pVaA(c.to), c.to);
    EXPECT_EQ(list.nIndexCourant(), c.to);
  }
  EXPECT_EQ(list.pVaA(10), nullptr);
  EXPECT_EQ(list.pVaA(-1), nullptr);
  CListeChainee<int> empty;
  EXPECT_EQ(empty.pVaA(0), nullptr);
}

TEST(LinkedList, NextStopsOrRunsPastTheEnd) {
  CListeChainee<int> list;
  for (int i = 0; i < 3; ++i) list.pInsere(i, false);
  list.pVaA(2);
  EXPECT_EQ(list.pSuivant(), nullptr);
  EXPECT_EQ(*list.pGetCourant(), 2);  // the cursor stays on the last node
  list.Suivant();
  EXPECT_EQ(list.pGetCourant(), nullptr);
  EXPECT_EQ(list.nIndexCourant(), 3);
  EXPECT_EQ(list.pInsere(9, false), nullptr);  // refused past the end
  EXPECT_EQ(list.nNombre(), 3);
}

TEST(LinkedList, AViewWalksWithoutMovingTheOwner) {
  CListeChainee<int> owner;
  for (int i = 0; i < 4; ++i) owner.pInsere(i, false);
  owner.pVaA(1);
  {
    CListeChainee<int> view;
    view.Copie(owner);
    int sum = 0;
    for (int* item = view.pVaA(0); item; item = view.pSuivant()) sum += *item;
    EXPECT_EQ(sum, 6);
    view.Initialise();  // ends the view without freeing
  }
  EXPECT_EQ(owner.nIndexCourant(), 1);
  EXPECT_EQ(*owner.pGetCourant(), 1);
  EXPECT_EQ(owner.nNombre(), 4);
}

}  // namespace
