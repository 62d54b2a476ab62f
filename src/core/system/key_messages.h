// Tests of keyboard messages that several controls make alike.
#ifndef CORE_SYSTEM_KEY_MESSAGES_H_
#define CORE_SYSTEM_KEY_MESSAGES_H_

#include <windows.h>

// True for the Enter key pressed or typed: WM_KEYDOWN or WM_CHAR with the code 13.
inline bool bEstToucheEntree(const MSG& message) {
  return (message.message == WM_KEYDOWN || message.message == WM_CHAR) && message.wParam == VK_RETURN;
}

#endif  // CORE_SYSTEM_KEY_MESSAGES_H_
