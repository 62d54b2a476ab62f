// The one entry of every message that the library or the application shows: a host hook may answer in the user's
// place; otherwise the owner and the caption are chosen, the application's focus and current window are kept, an
// optional countdown presses the default button, and the application's own box window ("OmbrixMessageBox",
// opened through the VM) or the system message box shows the text. Dialog boxes with free buttons take the same
// road (dialog_box.h).
#ifndef DIALOGS_BOXES_MESSAGE_BOX_H
#define DIALOGS_BOXES_MESSAGE_BOX_H

#include <windows.h>

#include <stdint.h>

class CChamp;
class CFenetre;
struct CDescriptionDialogue;
class CObjetComposante;
class CValeur;
class IMachineVirtuelle;

namespace ox {
// The answer when no box could be shown.
inline constexpr int32_t kBoiteNonAffichee = -1;
// Texts longer than this are cut.
inline constexpr int32_t kTexteBoiteMax = 4096;
// Kinds of the library's own box window.
enum class BoxKind : int32_t {
  kInformation = 0,
  kError = 1,
  kYesNoWarning = 2,
  kButtons = 3,
  kWarning = 4,
  kOkCancelWarning = 5
};
// The kind and default button (from 1) that a style gives the library's box window.
void GenreBoiteDepuisStyle(uint32_t nStyle, BoxKind& genre, int32_t& nBoutonDefaut);
}  // namespace ox

// Shows a box and answers the system button identifier pressed (1 OK ... 7 No), the dialog box's button value,
// or -1 when no box could be shown. Any of the owner, window, dialog description and caption may be null.
int32_t nBoiteMessage(CObjetComposante& appelant, const wchar_t* pszTexte, uint32_t nStyle, HWND hProprietaire,
                      CFenetre* pclFenetre, CDescriptionDialogue* pclDescription, const wchar_t* pszTitre);
// The library's own box window: its button code, 0 when it returned nothing usable, -1 when the application has
// no box windows or it could not be opened.
int32_t pclCreeBoiteMessage(IMachineVirtuelle* pclVM, const wchar_t* pszTitre, const wchar_t* pszTexte, uint32_t nStyle,
                            HWND hProprietaire);
// A Yes/No/Cancel box: 1 for Yes, 0 for No, 2 for Cancel and any other answer.
int32_t nBoiteMessageOuiNonAnnuler(CObjetComposante& appelant, const wchar_t* pszTexte, uint32_t nStyle);
// What a box window returned, as the box's answer: its value when it is of an integer kind and not null, else 0.
int32_t nEntierRetourneBoite(CValeur& resultat);
// An information box about a control: owned by its window handle, the control's window passed to the box.
void BoiteInformationChamp(const wchar_t* pszTexte, CChamp* pclChamp);
// A window of the application that depends on the top-level window (one of its popups), or 0.
HWND hChercheFenetreDependante(HWND hFenetre);

#endif  // DIALOGS_BOXES_MESSAGE_BOX_H
