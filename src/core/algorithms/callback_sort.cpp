#include "core/algorithms/callback_sort.h"

namespace {
constexpr int32_t kSeuilInsertion = 7;
// The shorter part is handled first, so at most log2(n) ranges wait: 32 suffice for every 32-bit count.
constexpr int kPileMax = 32;
struct Plage {
  int32_t debut, fin;
};
}  // namespace

void TrieParRappel(void* contexte, int32_t n, PFN_COMPARE_POSITIONS compare, PFN_ECHANGE_POSITIONS echange) {
  if (n < 2) return;
  Plage pile[kPileMax];
  int hauteur = 0;
  int32_t lo = 0, hi = n;
  for (;;) {
    while (hi - lo > kSeuilInsertion) {
      echange(contexte, lo + ((hi - lo) >> 1), lo);
      if (compare(contexte, lo, hi - 1) > 0) echange(contexte, lo, hi - 1);
      // Item hi - 1, which does not sort before the pivot, stops the first scan of i and is never a candidate of
      // j; the pivot stops j. After an exchange, the exchanged items stop the next scans.
      int32_t i = lo, j = hi - 1;
      for (;;) {
        do ++i;
        while (compare(contexte, i, lo) < 0);
        do --j;
        while (compare(contexte, j, lo) > 0);
        if (i > j) break;
        echange(contexte, i, j);
      }
      echange(contexte, lo, j);
      if (j - lo > hi - i) {
        pile[hauteur++] = {lo, j};
        lo = i;
      } else {
        pile[hauteur++] = {i, hi};
        hi = j;
      }
    }
    for (int32_t e = lo + 1; e < hi; ++e)
      for (int32_t k = e; k > lo && compare(contexte, k - 1, k) > 0; --k) echange(contexte, k - 1, k);
    if (hauteur == 0) return;
    --hauteur;
    lo = pile[hauteur].debut;
    hi = pile[hauteur].fin;
  }
}
