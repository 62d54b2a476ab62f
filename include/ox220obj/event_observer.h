// The host's event observer: a callback that the application context calls before a control's event code runs,
// with the control's name, the event number and the window's flag (0 without a window). The host installs it;
// the library's event code (dialogs/) calls it. C calling convention.
#ifndef OX220OBJ_EVENT_OBSERVER_H
#define OX220OBJ_EVENT_OBSERVER_H

#include <ox220obj/abi.h>

typedef void(OXCDECL* OXPFN_ObservateurEvenement)(const wchar_t* pszNomChamp, int32_t nEvenement, int32_t nDrapeau);

#endif  // OX220OBJ_EVENT_OBSERVER_H
