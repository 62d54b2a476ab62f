// Property numbers found by their names, which the VM's name service holds.
#ifndef BRIDGE_MODULE_PROPERTY_NAMES_H
#define BRIDGE_MODULE_PROPERTY_NAMES_H

#include <stdint.h>

// The first property whose French, English or Chinese name equals the text, ignoring the case of A to Z only; -1
// when none does (or without a name service).
int32_t nChercheProprieteParNom(const wchar_t* pszNom);

#endif  // BRIDGE_MODULE_PROPERTY_NAMES_H
