// IObservateurApplication: the application's observer, which the VM hands out (slot 340 of
// <ox220obj/vm_runtime.h>). The library tells it of what users do to some controls, one notification record at a
// time: a tab control's header activated (code 11, with the pane's index; 10 for the header control that only
// shows tabs), a dynamic pane torn off into a floating window (code 19, with the pane's alias and the floating
// window's rectangle on the screen) and docked back (code 20, with the alias and the pane's new index). The VM
// implements it; the record lives only during the call. Calling convention: stdcall with the object first (our
// choice).
#ifndef OX220OBJ_APPLICATION_OBSERVER_H
#define OX220OBJ_APPLICATION_OBSERVER_H

#include <windows.h>

#include <ox220obj/abi.h>

// The notification codes.
inline constexpr int32_t kNotificationHeaderActivated = 10;
inline constexpr int32_t kNotificationTabActivated = 11;
inline constexpr int32_t kNotificationPaneDetached = 19;
inline constexpr int32_t kNotificationPaneAttached = 20;

struct CNotificationObservateur {
  int32_t nCode;            // the notification's code
  void* pInterfaceChamp;    // the control's interface object
  int32_t nZero;            // always 0
  const wchar_t* pszTexte;  // the pane's alias (19 and 20), else null
  int32_t nIndice;          // the pane's index (10, 11 and 20), else -1
  RECT rect;                // the floating window's rectangle on the screen (19), else empty
};

class IObservateurApplication {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL Notifie(const CNotificationObservateur* pNotification) = 0;
  OX_SLOTS_END(1);

  OX_INTERFACE_BODY(IObservateurApplication)
};

#endif  // OX220OBJ_APPLICATION_OBSERVER_H
