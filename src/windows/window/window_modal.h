// The state of a window's message loops and modal run.
#ifndef WINDOWS_WINDOW_WINDOW_MODAL_H_
#define WINDOWS_WINDOW_WINDOW_MODAL_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/private_messages.h>

#include "core/containers/linked_list.h"

class CFenetre;

namespace ox {

// Private messages of the modal run.
enum ModalMessage : UINT {
  kMessageDemandeActivation = kMessageActivationRequest,
  kMessageFinNiveauModal = kMessageModalLevelEnded,
  kMessageTacheInactivite = kMessageVmTask,  // thread message: switches the idle step on, lParam for the VM object
  kMessageDebutBoucleModale = kMessageModalLoopStart,
  kMessageRemplissageDiffere = kMessageDeferredFill,
};

// Modal run: the nesting, the loop that the window joins, the windows it disabled, and the current window it
// replaced.
struct WindowModal {
  int32_t nNiveauModal = 0;
  CFenetre* pclFenetreBoucle = nullptr;  // the window whose modal loop this one joins
  // Native windows that this window disabled while modal; only those are enabled again.
  CListeChainee<HWND> lstFenetresDesactivees;
  CFenetre* pclFenetreCourantePrecedente = nullptr;
  HWND hFenetreCourantePrecedente = nullptr;
  int32_t bSansCrochetModal = 0;
  // The reference that the opener of the modal run handed over: the run takes it at its start, drops it at its end.
  int32_t bReferenceBoucle = 0;
  // Cross-thread enabling: a request is on its way; the window handles one; an enable waits for painting.
  int32_t bDemandeActivationEnAttente = 0;
  int32_t bActivationEnCours = 0;
  int32_t bActivationDifferee = 0;
  // The program disabled the window (it stays disabled until the program enables it again).
  int32_t bDesactiveeParProgramme = 0;

  bool bEnModal() const { return nNiveauModal > 0; }
};

}  // namespace ox

// True when h is an owned popup whose chain of owners leads to hProprietaire.
bool bEstPopupDe(HWND h, HWND hProprietaire);

#endif  // WINDOWS_WINDOW_WINDOW_MODAL_H_
