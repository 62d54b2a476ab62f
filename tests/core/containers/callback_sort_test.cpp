// Sorting through comparison and exchange callbacks.
#include "core/algorithms/callback_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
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

}  // namespace
