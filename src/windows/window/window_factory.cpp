// The factory's record of type 1: a whole window object.
#include <new>

#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "windows/window/window.h"

namespace {

// A window that reads the packed description; the caller gets null and E_OUTOFMEMORY when it cannot be made.
HRESULT CreeFenetre(CObjet** ppObjet) { return ox::hrCreeObjet<CFenetre>(ppObjet, &CFenetre::hrInitialiseStyle, true); }

const ox::FactoryRegistration gRegistration(ox::ControlType::Window, &CreeFenetre);

}  // namespace
