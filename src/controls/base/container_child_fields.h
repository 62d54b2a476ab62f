// The fields of a child that its container reads and writes: its place in the navigation order.
#ifndef CONTROLS_BASE_CONTAINER_CHILD_FIELDS_H_
#define CONTROLS_BASE_CONTAINER_CHILD_FIELDS_H_

#include <stdint.h>

class CChamp;

namespace ox {

// The navigation fields live in the ordinary layer; a control without it is never in the order.
bool bDansOrdreTab(CChamp& champ);
int32_t nNumeroOrdre(CChamp& champ);
// Stores the number as it is: the container keeps the order dense itself.
void FixeNumeroOrdre(CChamp& champ, int32_t nNumero);

}  // namespace ox

#endif  // CONTROLS_BASE_CONTAINER_CHILD_FIELDS_H_
