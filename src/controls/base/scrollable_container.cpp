#include "controls/base/scrollable_container.h"

#include "controls/base/control.h"

namespace ox {

ConteneurDefilant* pclCommeConteneurDefilant(CChamp* pclChamp) { return dynamic_cast<ConteneurDefilant*>(pclChamp); }

ZoneRepliable* pclCommeZoneRepliable(CChamp* pclChamp) { return dynamic_cast<ZoneRepliable*>(pclChamp); }

}  // namespace ox
