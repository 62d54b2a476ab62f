// TrieParRappel sorts a sequence it never sees: the caller gives a context, the count, a comparison and an
// exchange of two positions, and the items stay in the caller's structures. Not stable.
#ifndef CORE_ALGORITHMS_CALLBACK_SORT_H_
#define CORE_ALGORITHMS_CALLBACK_SORT_H_

#include <stdint.h>

using PFN_COMPARE_POSITIONS = int32_t (*)(void* contexte, int32_t i, int32_t j);
using PFN_ECHANGE_POSITIONS = void (*)(void* contexte, int32_t i, int32_t j);

// Ascending order: the comparison answers < 0, 0 or > 0 as item i sorts before, with or after item j.
void TrieParRappel(void* contexte, int32_t n, PFN_COMPARE_POSITIONS compare, PFN_ECHANGE_POSITIONS echange);

#endif  // CORE_ALGORITHMS_CALLBACK_SORT_H_
