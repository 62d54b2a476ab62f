// The title texts and icons of a window.
#ifndef WINDOWS_WINDOW_WINDOW_TITLE_H_
#define WINDOWS_WINDOW_WINDOW_TITLE_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// Title texts and icons; an icon the window loaded itself is destroyed with it, one handed in is left alone.
struct WindowTitle {
  CChaine sTitreDescription;
  CChaine sTitre;  // shown in the caption
  CChaine sTitreSecondaire;
  CChaine sIcone;
  HICON hGrandeIcone = nullptr;
  int32_t bGrandeIconePropre = 0;
  HICON hPetiteIcone = nullptr;
  int32_t bPetiteIconePropre = 0;
  // The window is marked modified (an MDI child's title then ends with " *"); a recording started from the keyboard
  // runs for the window (its caption then says so).
  int32_t bModifie = 0;
  int32_t bEnregistrementVM = 0;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_TITLE_H_
