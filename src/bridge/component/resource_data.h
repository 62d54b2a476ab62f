// The bytes of a resource of a module, loaded and locked in place.
#ifndef BRIDGE_COMPONENT_RESOURCE_DATA_H
#define BRIDGE_COMPONENT_RESOURCE_DATA_H

#include <windows.h>

// The resource's data, or null; its size goes to *pnTaille when given.
const void* bChargeRessource(HMODULE hModule, DWORD* pnTaille, HRSRC hRessource);

#endif  // BRIDGE_COMPONENT_RESOURCE_DATA_H
