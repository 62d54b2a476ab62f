// The factory's record of type 1: a whole window object.
#include "controls/base/control_factory.h"
#include "windows/window/window.h"

namespace {

HRESULT CreeFenetre(CObjet** ppObjet) {
  auto* pclFenetre = new CFenetre(true);
  *ppObjet = pclFenetre;
  return pclFenetre->hrInitialiseStyle();
}

const ox::FactoryRegistration gRegistration(ox::ControlType::Window, &CreeFenetre);

}  // namespace
