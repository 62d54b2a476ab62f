/*
 * Finds the module from the address of this very function, without raising the module's reference
 * count, so callers have no reference to give back.
 */
#include "draw/services/library_module.h"

HINSTANCE hInstanceBibliotheque() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const wchar_t*>(&hInstanceBibliotheque), &module);
  return module;
}
