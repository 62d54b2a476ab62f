// The title texts and icons of a window.
#ifndef WINDOWS_WINDOW_WINDOW_TITLE_H_
#define WINDOWS_WINDOW_WINDOW_TITLE_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"

namespace ox {

// Title texts and icons; an icon the window loaded itself is destroyed with it, one handed in is left alone.
struct WindowTitle {
  // The icon shown, and whether the window made it (then it is destroyed when replaced or at the end).
  void SetGrandeIcone(HICON hIcone, bool bPropre) {
    hGrandeIcone = hIcone;
    grandeIconePropre.reset(bPropre ? hIcone : nullptr);
  }
  void SetPetiteIcone(HICON hIcone, bool bPropre) {
    hPetiteIcone = hIcone;
    petiteIconePropre.reset(bPropre ? hIcone : nullptr);
  }

  CChaine sTitreDescription;
  CChaine sTitre;  // shown in the caption
  CChaine sTitreSecondaire;
  CChaine sIcone;
  HICON hGrandeIcone = nullptr;
  ox::NativeIcon grandeIconePropre;  // hGrandeIcone when the window made it
  HICON hPetiteIcone = nullptr;
  ox::NativeIcon petiteIconePropre;  // hPetiteIcone when the window made it
  // The window is marked modified (an MDI child's title then ends with " *"); a recording started from the keyboard
  // runs for the window (its caption then says so).
  int32_t bModifie = 0;
  int32_t bEnregistrementVM = 0;
  // The window's options: its title is always drawn as a tagged text; the plain text of a tagged title is never
  // shown in its place.
  int32_t bTitreBaliseForce = 0;
  int32_t bSansTexteTitre = 0;
  // A protected default processing runs (a second one is refused meanwhile); the window's own default non-client
  // painting runs.
  int32_t bProtectionEnCours = 0;
  int32_t bPeintureNonClientEnCours = 0;
  // The caption button of the host's activity module: whether it goes in the client area (0 not yet computed, 1 yes,
  // -1 no), and whether it is pressed.
  int32_t nBoutonQRVClient = 0;
  int32_t bBoutonQRVEnfonce = 0;
};

// What a protected default processing changed for its time, to be put back after it.
struct EtatProtectionTitre {
  LONG_PTR nStyle = 0;
  int32_t bSuspendu = 0;
  int32_t bRegionChangee = 0;
  ox::GdiObject<HRGN> regionPrecedente;  // a copy of the window's region before, or none when it had none
  int32_t bStyleChange = 0;
  int32_t bMiseAJourVerrouillee = 0;
  int32_t bTitreARepeindre = 0;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_TITLE_H_
