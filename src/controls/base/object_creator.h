// The one creator behind the factory's records: every control, window, menu and element class is made the same way.
#ifndef CONTROLS_BASE_OBJECT_CREATOR_H_
#define CONTROLS_BASE_OBJECT_CREATOR_H_

#include <windows.h>

#include <new>
#include <utility>

class CObjet;

namespace ox {

// Makes a T from the constructor's arguments and hands it out in *ppObjet with its one reference, then answers what
// `pfnInitialise` (run on the new object; null for a class that needs no step after its constructor) answers. A
// failed allocation answers E_OUTOFMEMORY with nothing made. An object whose initialisation failed is handed out
// all the same: the factory releases it (`pclCreeChampParType`), so that its destructor runs in one place.
template <class T, class... Args>
HRESULT hrCreeObjet(CObjet** ppObjet, HRESULT (T::*pfnInitialise)(), Args&&... arguments) {
  *ppObjet = nullptr;
  T* pclObjet = nullptr;
  try {
    pclObjet = new T(std::forward<Args>(arguments)...);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  *ppObjet = pclObjet;
  return pfnInitialise ? (pclObjet->*pfnInitialise)() : S_OK;
}

}  // namespace ox

#endif  // CONTROLS_BASE_OBJECT_CREATOR_H_
