// The keyboard state of a window.
#ifndef WINDOWS_WINDOW_WINDOW_KEYBOARD_H_
#define WINDOWS_WINDOW_WINDOW_KEYBOARD_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// What the keyboard routing keeps between keys: the last key handed to the window and its data, and whether the
// focus moved with the arrow keys.
struct WindowKeyboard {
  WPARAM nTouche = 0;
  LPARAM nDonneesTouche = 0;
  int32_t bChampNavigueFleches = 0;
  int32_t bFocusGardeEntree = 0;
  // The VM records the application's run into this file (Win+Shift+F10 to Win+Shift+F11).
  int32_t bEnregistrementVM = 0;
  CChaine sFichierEnregistrement;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_KEYBOARD_H_
