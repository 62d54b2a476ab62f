// The factory's record of type 1: a whole window object.
#include <new>

#include "controls/base/control_factory.h"
#include "windows/window/window.h"

namespace {

// A window that reads the packed description; the caller gets null and E_OUTOFMEMORY when it cannot be made.
HRESULT CreeFenetre(CObjet** ppObjet) {
  *ppObjet = nullptr;
  CFenetre* pclFenetre = nullptr;
  try {
    pclFenetre = new CFenetre(true);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  *ppObjet = pclFenetre;
  return pclFenetre->hrInitialiseStyle();
}

const ox::FactoryRegistration gRegistration(ox::ControlType::Window, &CreeFenetre);

}  // namespace
