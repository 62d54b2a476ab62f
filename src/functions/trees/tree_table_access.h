// What the other families take from the hierarchical table's functions.
#ifndef FUNCTIONS_TREES_TREE_TABLE_ACCESS_H
#define FUNCTIONS_TREES_TREE_TABLE_ACCESS_H

#include <stdint.h>

class CObjet;
class CObjetComposante;

namespace ox::fn {
// Swaps the branches of two 1-based rows of a hierarchical table (functions 547 and 552); error 10300 for another
// control, 10647 for a row without a node, 10130 for a branch inside the other.
void EchangeLignesTableHier(CObjetComposante& appelant, CObjet* pclObjet, int32_t a, int32_t b);
}  // namespace ox::fn

#endif  // FUNCTIONS_TREES_TREE_TABLE_ACCESS_H
