// The fields of a child that its container reads and writes: its place in the navigation order.
#ifndef CONTROLS_BASE_CONTAINER_CHILD_FIELDS_H_
#define CONTROLS_BASE_CONTAINER_CHILD_FIELDS_H_

#include <stdint.h>

#include <vector>

class CChamp;

namespace ox {

// The navigation fields live in the ordinary layer; a control without it is never in the order.
bool bDansOrdreTab(CChamp& champ);
int32_t nNumeroOrdre(CChamp& champ);
// Stores the number as it is: the container keeps the order dense itself.
void FixeNumeroOrdre(CChamp& champ, int32_t nNumero);
// Puts controls in a container's own order: those that take the focus first, by tab number, then the others by
// stacking; equal ones keep their places. The controls may come from several containers.
void TrieSelonOrdre(std::vector<CChamp*>& tabChamps);

}  // namespace ox

#endif  // CONTROLS_BASE_CONTAINER_CHILD_FIELDS_H_
