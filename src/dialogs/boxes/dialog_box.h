// Dialog boxes with buttons of the programmer's choice: always a window of the application ("OmbrixDialogBox"
// when the project has one, else the runtime's "OmbrixQuestionDefaut"), opened through the VM; there is no system
// fallback.
#ifndef DIALOGS_BOXES_DIALOG_BOX_H
#define DIALOGS_BOXES_DIALOG_BOX_H

#include <windows.h>

#include <stdint.h>

#include "core/records/error_detail.h"

class CObjetComposante;
class CValeur;
class IMachineVirtuelle;

// The description of a dialog box: the message record (identifier, message, icon kind, auxiliary text, default
// and cancel buttons, buttons {caption, second text, value}, extra data), its caption, and the values that the
// call hands to the box.
struct CDescriptionDialogue : CInfoErreur {
  // Icon kinds.
  static constexpr int32_t kIconeQuestion = 1;
  static constexpr int32_t kIconeAvertissement = 2;
  static constexpr int32_t kIconeInformation = 3;

  int64_t& nIdentifiant() { return nValeur; }
  CChaine& sMessage() { return sTexte1; }
  int32_t& nGenreIcone() { return nMot1; }
  CChaine& sTexteAuxiliaire() { return sTexte2; }  // also the image shown in place of a built-in icon
  int32_t& nBoutonDefaut() { return nMot2a; }      // from 0; -1 for none
  int32_t& nBoutonAnnulation() { return nMot2b; }  // from 0; -1 for none
  CChaine& sTitre() { return sTexte3; }
  // A button: its caption, and its returned value.
  void AjouteBouton(const wchar_t* pszTexte, int32_t nValeurRetour);
  int32_t nNombreBoutons() const { return tabEntrees.nNombre(); }
  const wchar_t* pszTexteBouton(int32_t i) const { return tabEntrees[i]->sMessage.pszOuVide(); }
  int32_t nValeurBouton(int32_t i) const { return tabEntrees[i]->nNumero; }

  CValeur* pclValeur = nullptr;       // the typed value handed to the box (not owned)
  void* pclVariableSaisie = nullptr;  // the variable that receives a typed value; null without input
};

// Whether the box asks for a typed value.
inline bool bDialogueSaisie(const CDescriptionDialogue& description) {
  return description.pclVariableSaisie != nullptr;
}

// Opens the dialog box and answers the returned value of the button that closed it, 0 when the window returned
// nothing usable, -1 when it could not be opened. The description's caption and message become the arguments.
int32_t pclCreeBoiteDialogue(CObjetComposante& appelant, IMachineVirtuelle* pclVM, const wchar_t* pszTitre,
                             const wchar_t* pszTexte, HWND hProprietaire, CDescriptionDialogue& description,
                             uint32_t nStyle);

// The icon code handed to the box's window for an icon kind.
uint32_t nCodeIcone(int32_t nGenreIcone);

#endif  // DIALOGS_BOXES_DIALOG_BOX_H
