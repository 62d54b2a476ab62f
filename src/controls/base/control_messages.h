// The private messages of the common message map, which every control and the window answer.
#ifndef CONTROLS_BASE_CONTROL_MESSAGES_H_
#define CONTROLS_BASE_CONTROL_MESSAGES_H_

#include <windows.h>

namespace ox {

enum CommonMapMessage : UINT {
  // Reflected to a child: a draw or measure request of its own item, a command notification.
  kMessageReflectDrawItem = 0x6CB,
  kMessageReflectMeasureItem = 0x6CC,
  kMessageReflectCommand = 0x6CD,
  kMessageFrameChanged = 0x758,
  kMessageWindowShortcut = 0x75E,
  // The deferred frame refresh, posted once.
  kMessageDeferredRefresh = 0x76A,
  // A property write or read from another thread, which runs on the control's thread while the caller waits.
  kMessageRemotePropertyWrite = 0x76E,
  kMessageRemotePropertyRead = 0x777,
  // Asks the thread of a native window to create a control's window (wParam: the control, lParam: 1).
  kMessageRemoteWindowCreation = 0x773,
  // Answered with the control that a native window belongs to.
  kMessageControlQuery = 0x7F5,
};

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_MESSAGES_H_
