// The interface object of a looper on a window that the library opened, as the language reaches it.
#ifndef TESTS_CONTROLS_LOOPER_LOOPER_FACE_H
#define TESTS_CONTROLS_LOOPER_LOOPER_FACE_H

#include <ox220obj/control_reference.h>
#include <ox220obj/looper_interface.h>
#include <ox220obj/root_object.h>

#include "authoring.h"

namespace ox::authoring {

// The looper's interface object, or null when the control has none; the caller releases it.
inline IInterfaceChampZoneRepetee* LooperFace(ControlHandle looper) {
  auto* root = static_cast<IObjetRacine*>(looper.Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  return static_cast<IInterfaceChampZoneRepetee*>(static_cast<IInterfaceChampType*>(raw));
}

}  // namespace ox::authoring

#endif  // TESTS_CONTROLS_LOOPER_LOOPER_FACE_H
