// Sorting through comparison and exchange callbacks.
#include "core/algorithms/callback_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

struct Suite {
  std::vector<int> v;
  int appels = 0;
};
int32_t Compare(void* c, int32_t i, int32_t j) {
  auto& s = *static_cast<Suite*>(c);
  ++s.appels;
  return s.v[size_t(i)] < s.v[size_t(j)] ? -1 : s.v[size_t(i)] > s.v[size_t(j)] ? 1 : 0;
}
void Echange(void* c, int32_t i, int32_t j) {
  auto& s = *static_cast<Suite*>(c);
  ++s.appels;
  std::swap(s.v[size_t(i)], s.v[size_t(j)]);
}

TEST(CallbackSort, SortsEveryShape) {
  std::mt19937 hasard(7);
  for (const int n : {0, 1, 2, 7, 8, 9, 50, 1000, 100'000}) {
    for (int forme = 0; forme < 4; ++forme) {
      Suite s;
      for (int i = 0; i < n; ++i)
        s.v.push_back(forme == 0 ? int(hasard() % 1000) : forme == 1 ? i : forme == 2 ? n - i : 5);
      std::vector<int> attendu = s.v;
      std::sort(attendu.begin(), attendu.end());
      TrieParRappel(&s, n, Compare, Echange);
      ASSERT_EQ(s.v, attendu) << n << " " << forme;
      if (n < 2) EXPECT_EQ(s.appels, 0);
    }
  }
}

// Equal items are not kept in their order, and the order they end in is the one every caller has seen: the keys of
// nine items, tagged a to i, and their tags once sorted.
TEST(CallbackSort, EqualItemsEndInTheOrderOfThePartition) {
  struct Cas {
    std::vector<int> cles;
    const char* ordre;
  };
  const Cas cas[] = {
      {{1, 0, 0, 1, 0, 1, 1, 2, 0}, "cebidafgh"},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, "fhgeadcbi"},  // all equal: exchanged pairwise, split near the middle
      {{2, 1, 2, 1, 2, 1, 2, 1, 2}, "fbhdgeaci"},
  };
  for (const Cas& c : cas) {
    // Each item is its key times 100 plus its position; only the key is compared.
    std::vector<int> v(c.cles.size());
    for (size_t i = 0; i < v.size(); ++i) v[i] = c.cles[i] * 100 + int(i);
    TrieParRappel(
        &v, int32_t(v.size()),
        [](void* x, int32_t i, int32_t j) {
          const auto& w = *static_cast<std::vector<int>*>(x);
          return int32_t(w[size_t(i)] / 100 - w[size_t(j)] / 100);
        },
        [](void* x, int32_t i, int32_t j) {
          auto& w = *static_cast<std::vector<int>*>(x);
          std::swap(w[size_t(i)], w[size_t(j)]);
        });
    std::string ordre;
    for (const int x : v) ordre += char('a' + x % 100);
    EXPECT_EQ(ordre, c.ordre);
  }
}

}  // namespace
