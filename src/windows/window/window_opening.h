// The state of a window's loading, creation and opening.
#ifndef WINDOWS_WINDOW_WINDOW_OPENING_H_
#define WINDOWS_WINDOW_WINDOW_OPENING_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

class CFenetre;

namespace ox {

// The opening states of the description.
enum class OpeningState : int32_t {
  kSystemDefault = 0,
  kAtPosition = 1,
  kCentredOnWorkArea = 2,
  kCentredOnParent = 3,
  kMaximised = 4,
  kOffScreen = 5,
  kCentredOnParentCascading = 6,
};

// Where a window opened off-screen waits until it is shown.
inline constexpr POINT kOffScreenPosition{-4000, -4000};

// Loading, creation and opening: where the window stands between its description and its first showing.
struct WindowOpening {
  int32_t bDescriptionChargee = 0;  // the description and the controls have been read
  int32_t bChargementEnCours = 0;   // 1 while the description is being read
  int32_t nValeurChargement = 0;    // the value read at the end of the description
  int32_t nEtatOuverture = 3;       // `ox::OpeningState`
  int32_t nModeAffichage = 4;       // when 0 after loading: 5 for opening states 2, 3 and 6, else 4
  int32_t bOuvertureTraitee = 0;
  int32_t bPremiereDispositionEnAttente = 0;
  // The window serves internal use (template, capture): nothing is remembered.
  int32_t bCaptureEnCours = 0;
  // Despite its name: the window runs modally (it was opened by the modal open).
  int32_t bFenetrePrincipale = 0;
  int32_t bFenetrePopup = 0;
  int32_t bCreationAgrandie = 0;  // being created maximised
  int32_t bApercu = 0;            // print-preview window
  // The controls' initialisation has run (until then the window refuses every notification but 0), and the
  // window's own initialisation code has run.
  int32_t bChampsInitialises = 0;
  int32_t bFenetreInitialisee = 0;
  POINT ptPositionHorsEcran = kOffScreenPosition;
  // Frame offsets of the control part (outer corner to client origin), recorded before the native window exists.
  SIZE tailleCadre{};

  constexpr bool bChargee() const { return bDescriptionChargee != 0; }
  constexpr bool bModale() const { return bFenetrePrincipale != 0; }
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_OPENING_H_
