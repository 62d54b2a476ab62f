// The entry through which a control shows a message in the library's own box (the boxes set it; the control layer
// does not know them): the text, the style, the owner window (or null), the control's window, the VM of the
// control's code and the title (null for the box's own). Null until the boxes are linked in; a control then shows the
// system's box.
#ifndef CONTROLS_BASE_BOX_ENTRY_H_
#define CONTROLS_BASE_BOX_ENTRY_H_

#include <windows.h>

#include <stdint.h>

class CChamp;
class IMachineVirtuelle;

namespace ox {
using PFN_BoiteMessageChamp = int32_t (*)(const wchar_t* pszTexte, uint32_t nStyle, HWND hProprietaire,
                                          CChamp* pclFenetre, IMachineVirtuelle* pclVM, const wchar_t* pszTitre);
extern PFN_BoiteMessageChamp gpfnBoiteMessageChamp;
// Whether the export protection that applies to the control lets it export or copy data; it may ask the user for
// the password. Null until the protection is linked in: then nothing is protected.
using PFN_ExportAutorise = bool (*)(CChamp& champ);
extern PFN_ExportAutorise gpfnExportAutorise;
// The entry through which a window of the application's thread shows a toast that another thread posted to it
// (the toast, whose posting reference it releases, and the window's VM). Null until the toasts are linked in.
using PFN_AfficheToastPoste = void (*)(void* pclToast, IMachineVirtuelle* pclVM);
extern PFN_AfficheToastPoste gpfnAfficheToastPoste;
// The entry through which a control shows a toast anchored on its window: the text and the time shown, in
// milliseconds. Null until the toasts are linked in: then nothing shows.
using PFN_AfficheToastChamp = void (*)(CChamp& champ, const wchar_t* pszTexte, int32_t nDureeMs);
extern PFN_AfficheToastChamp gpfnAfficheToastChamp;
// A button of a control's question: its caption and the value that pressing it answers.
struct BoutonQuestion {
  const wchar_t* pszTexte;
  int32_t nValeur;
};
// The icon of a control's question: a question, or a warning that the user may go on past.
enum class IconeQuestion : int32_t { Question, Avertissement };
// The entry through which a control asks a question in the library's dialog box, owned by the control's window:
// the caption, the message, the buttons in order and the icon; the value of the button pressed, 0 when the box
// cannot be shown. Null until the boxes are linked in: then every question answers 0.
using PFN_QuestionChamp = int32_t (*)(CChamp& champ, const wchar_t* pszTitre, const wchar_t* pszMessage,
                                      const BoutonQuestion* pBoutons, int32_t nBoutons, IconeQuestion icone);
extern PFN_QuestionChamp gpfnQuestionChamp;
}  // namespace ox

#endif  // CONTROLS_BASE_BOX_ENTRY_H_
