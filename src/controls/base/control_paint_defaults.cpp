// Plain answers of the common layer for the operations that painting and the native window call and that other
// concerns build in their own sources. Each is a weak definition: the concern's body, once linked, replaces it.
#include "controls/base/control.h"
#include "controls/base/control_view.h"
#include "controls/base/standard_control.h"
#include "draw/context/drawing_context.h"

#define OX_DEFAUT __attribute__((weak))

OX_DEFAUT void CChamp::PrepareCreationFenetre() {}
OX_DEFAUT bool CChamp::bAccepteEffetsFenetre(uint32_t) { return true; }
OX_DEFAUT bool CChamp::bPeintParConteneur() { return false; }
