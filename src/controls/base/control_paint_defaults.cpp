// Plain answers of the common layer for the operations that painting and the native window call and that other
// concerns build in their own sources. Each is a weak definition: the concern's body, once linked, replaces it.
#include "controls/base/control.h"
#include "controls/base/control_view.h"
#include "controls/base/standard_control.h"
#include "draw/context/drawing_context.h"

#define OX_DEFAUT __attribute__((weak))

// TODO(base): the option words (0x100000 of the second unless options bit 0, 0x40 of the first), the window's
// zoom handler when it is busy, the control's own answer, a tab-pane anchoring, and a control that the window
// sets apart.
OX_DEFAUT bool CChamp::bAccepteEffetsFenetre(uint32_t) { return true; }
// TODO(base): answers as `bVisibleHorsRangee` does (visible, not in row mode, allowed on the current layers).
OX_DEFAUT bool CChamp::bPeintParConteneur() { return false; }
