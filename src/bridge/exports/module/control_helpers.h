// Small operations of the control layer that the bridge code serves.
#ifndef BRIDGE_EXPORTS_MODULE_CONTROL_HELPERS_H
#define BRIDGE_EXPORTS_MODULE_CONTROL_HELPERS_H

class CObjet;

// When A's name equals B's (exactly, case included), A takes C's name. Serves the renaming of an object that others
// named after.
void RenommeSiEgal(CObjet& objetA, const CObjet& objetB, const CObjet& objetC);

#endif  // BRIDGE_EXPORTS_MODULE_CONTROL_HELPERS_H
