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

// Drops the character message that a key already queued, so that it never reaches the next control.
void RetireCaractere(UINT nMessage);

// What the control that has the keyboard focus is, asked through its native window (which may be null or not
// a control's).
bool bFocusEstSaisie(HWND hFocus);
bool bFocusEstSaisieMultiligne(HWND hFocus);
// Beyond a multi-line edit, one that is not a column's editor of a table.
bool bFocusEstSaisieMultiligneHorsTable(HWND hFocus);
// An edit that keeps the Enter key, or a combo box whose list is down.
bool bFocusGardeEntree(HWND hFocus);
// An agenda or a planning.
bool bFocusEstPlanning(HWND hFocus);

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_KEYBOARD_H_
