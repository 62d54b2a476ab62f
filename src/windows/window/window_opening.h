// The state of a window's loading, creation and opening.
#ifndef WINDOWS_WINDOW_WINDOW_OPENING_H_
#define WINDOWS_WINDOW_WINDOW_OPENING_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

class CChamp;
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

// Bits of `WindowOpening::nOptionsPopup`: options that the opener gives, and the side of the last placement.
enum PopupOption : uint32_t {
  kPopupVersGauche = 0x0001,    // the popup's right edge on the anchor's right edge
  kPopupVersHaut = 0x0002,      // the popup's bottom edge on the anchor's top edge
  kPopupFixe = 0x0004,          // no fitting to the work area, no flip
  kPopupAligneDroite = 0x0010,  // state: the last placement aligned the popup on the anchor's right edge
  kPopupAuDessus = 0x0020,      // state: the last placement put the popup above the anchor
  kPopupOptionsGardees = 0x0000FF0F,
};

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
  // Not 0 while an internal-window control shows the window's description as its own content.
  int32_t nMotHebergement = 0;
  int32_t bApercu = 0;  // print-preview window
  // The controls' initialisation has run (until then the window refuses every notification but 0), and the
  // window's own initialisation code has run.
  int32_t bChampsInitialises = 0;
  int32_t bFenetreInitialisee = 0;
  // The controls have heard that the window's native window exists: a control made or loaded after that hears it
  // as its own creation ends.
  int32_t bChampsAvertisCreation = 0;
  // The opening: a show was requested, the opening was displayed, the window is the application's first shown
  // window, an opening effect was played and the activation waits for its end.
  int32_t bAffichageDemande = 0;
  int32_t bOuvertureAffichee = 0;
  int32_t bPremiereFenetre = 0;
  int32_t bEffetLance = 0;
  int32_t bActivationEnAttente = 0;
  // ShowWindow runs: a maximised display, or any other show.
  int32_t bAgrandissementEnCours = 0;
  int32_t bAffichageEnCours = 0;
  DWORD nTickAffichage = 0;
  int32_t nOrdreZ = 0;                // 1 top of the Z order, 2 topmost when shown
  RECT rcCreation{};                  // the rectangle handed to the native creation
  CChamp* pclChampOuvreur = nullptr;  // the control that opened a pop-up window; no reference
  // A pop-up window is placed against its anchor control (the opener unless another is named; no reference).
  // `nOptionsPopup` holds `ox::PopupOption` bits, `rcPopup` the screen rectangle of the last placement (all zero
  // before it); placement is suspended while the X or Y property of the pop-up is being set.
  CChamp* pclChampAncre = nullptr;
  uint32_t nOptionsPopup = 0;
  RECT rcPopup{};
  int32_t bPlacementPopupSuspendu = 0;
  // Flags that the opening sets for the window's own code: the designation's option 0x800, the opening's flag 2,
  // and a host's opening that did not wait (cleared by the host's modal run).
  int32_t bOptionCode = 0;
  int32_t bDrapeauOuverture = 0;
  int32_t bOuvertureHoteSansAttente = 0;
  // A host program opened the window through the library's opening exports.
  int32_t bOuverteParHote = 0;
  // Marks from the description request: found through a fallback, made for an image capture, and the window's
  // first description word (its text is `ox::WindowLinks::sTexteDescription`).
  int32_t bTrouveeParSecours = 0;
  int32_t bCaptureImage = 0;
  int32_t nPremierMotDescription = 0;
  // The window keeps one entry out of its automatic context menu.
  int32_t bSansEntreeMenuAuto = 1;
  POINT ptPositionHorsEcran = kOffScreenPosition;
  // Frame offsets of the control part (outer corner to client origin), recorded before the native window exists.
  SIZE tailleCadre{};

  constexpr bool bChargee() const { return bDescriptionChargee != 0; }
  constexpr bool bModale() const { return bFenetrePrincipale != 0; }
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_OPENING_H_
