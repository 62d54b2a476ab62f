// Which property a control type offers, as the component description's availability matrix says.
#ifndef BRIDGE_MODULE_PROPERTY_AVAILABILITY_H
#define BRIDGE_MODULE_PROPERTY_AVAILABILITY_H

#include <stdint.h>

// One availability bit of the matrix for (control type, property number, flag A, flag B). False for a type or a
// number outside the description's counts, for a property that the restriction flag excludes (both restriction
// bits in its flags), and for a property flagged as not available (except 183, which still reads the matrix).
bool bProprieteDisponibleMatrice(int32_t nType, int32_t nPropriete, bool bDrapeauA, bool bDrapeauB, bool bRestriction);

#endif  // BRIDGE_MODULE_PROPERTY_AVAILABILITY_H
