// Queries and walks over a window's controls: the names under which the window answers, the controls that stand
// for closing or validating it, the pop-ups that Escape closes, the resets, the spell-checking word, the formula
// refresh and the floating windows of its dockable bars.
//
// Walks that run control code go over a snapshot of the window's list that holds a reference to each control, so
// that code may create or remove controls meanwhile.
#include <windows.h>

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "controls/base/key_routing.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/window.h"

bool CFenetre::bFermePopupChamps(int32_t nRaison) {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    ox::KeyRouting* pclRoutage = ox::pclRoutageTouches(pclChamp);
    if (pclRoutage && pclRoutage->bFermePopup(nRaison)) return true;
  }
  return false;
}
