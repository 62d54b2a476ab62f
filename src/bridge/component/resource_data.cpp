/*
 * Turns a resource handle that the caller already found into a pointer to its bytes.
 */
#include "bridge/component/resource_data.h"

const void* bChargeRessource(HMODULE hModule, DWORD* pnTaille, HRSRC hRessource) {
  if (hRessource == nullptr) return nullptr;
  HGLOBAL hDonnees = LoadResource(hModule, hRessource);
  if (hDonnees == nullptr) return nullptr;
  const void* pDonnees = LockResource(hDonnees);
  // The early returns above leave the size untouched.
  if (pnTaille != nullptr) *pnTaille = SizeofResource(hModule, hRessource);
  return pDonnees;
}
