// The state of a window's closing and destruction.
#ifndef WINDOWS_WINDOW_WINDOW_CLOSING_H_
#define WINDOWS_WINDOW_WINDOW_CLOSING_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/private_messages.h>

#include "windows/window/window_opening.h"

namespace ox {

// A window at the off-screen position counts as not placed.
constexpr bool bPositionNonDefinie(int32_t x, int32_t y) {
  return x == kOffScreenPosition.x && y == kOffScreenPosition.y;
}

// Private messages around a window's closing.
enum ClosingMessage : UINT {
  kMessageActivationRendue = kMessageActivationReturned,  // to the window that takes the activation back
  // Pending for a destroyed window: re-posted to its owner.
  kMessageReposte1 = kMessageDeferredCall,
  kMessageReposte2 = kMessageNotifyListeners,
};

// The window's name of the message box, which is never moved off-screen as it closes.
inline constexpr wchar_t kNomBoiteMessage[] = L"OmbrixMessageBox";
// The automatic search window that a window owns and closes with itself.
inline constexpr wchar_t kNomFenetreRecherche[] = L"OmbrixXev_FenetreRechercheTouteFen";

// Who asks a window to close when that is the application's running code (the language's closing functions): it
// is told just before and just after the window's closing event, and around the hiding that hands the activation
// back, since the window's own code runs in both while the requester waits for its close.
class CloseRequester {
 public:
  virtual void AvantTraitement() = 0;
  virtual void ApresTraitement() = 0;

 protected:
  ~CloseRequester() = default;
};

// Closing and destruction.
struct WindowClosing {
  int32_t bTraitementFermeture = 0;  // a close request is being processed
  int32_t bFermetureEnCours = 0;
  int32_t bEnDestruction = 0;  // set first thing by the destructor
  // When 0, a close is accepted as soon as the MDI children and dependent windows accept it.
  int32_t bEvenementFermeture = 1;
  int32_t bEtatSauve = 0;
  // The requester of the close, kept only while the request is handled on the window's thread; null for none.
  CloseRequester* pclArgFermeture = nullptr;
  int32_t bFermetureControles = 0;              // the controls are running their closing step
  int32_t bDeplacementHorsEcran = 0;            // set only while the window moves to the off-screen position
  int32_t bFenetreEnDestruction = 0;            // the native window is being destroyed
  POINT ptPositionSauvee = kOffScreenPosition;  // where the window stood before it was parked off-screen
  int32_t bActivationRendueEnCours = 0;         // set on an owner while the activation is handed to the parent

  constexpr bool bFerme() const { return bFermetureEnCours != 0 || bEnDestruction != 0; }
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_CLOSING_H_
