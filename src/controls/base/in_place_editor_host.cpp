#include "controls/base/in_place_editor_host.h"

#include "controls/base/control.h"

namespace ox {

HoteEditeurEnPlace* pclCommeHoteEditeurEnPlace(CChamp* pclChamp) { return dynamic_cast<HoteEditeurEnPlace*>(pclChamp); }

}  // namespace ox
