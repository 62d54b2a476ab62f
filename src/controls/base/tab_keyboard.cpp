/*
 * Finds a control's tab role by run-time cast; null gives null.
 */
#include "controls/base/tab_keyboard.h"

#include "controls/base/control.h"

namespace ox {

OngletClavier* pclCommeOngletClavier(CChamp* pclChamp) { return dynamic_cast<OngletClavier*>(pclChamp); }

}  // namespace ox
