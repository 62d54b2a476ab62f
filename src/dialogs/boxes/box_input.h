// The input field of a dialog box that asks for a value: a check box for a boolean variable, otherwise an edit
// field whose kind and masks follow the variable's type, added to the box's window while it initialises, sized to
// its content and read back into the variable when a button closes the box.
#ifndef DIALOGS_BOXES_BOX_INPUT_H
#define DIALOGS_BOXES_BOX_INPUT_H

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

class CChamp;
class CChampSaisie;
class CFenetre;
class CValeur;
class CXError;
struct CDescriptionDialogue;

// The VM's mask settings of the current language, as the input field takes them.
struct ReglagesMasquesSaisie {
  int32_t nJeuCaracteres = -1;
  CChaine sNumerique;
  CChaine sDate;
  CChaine sHeure;
  CChaine sMonetaire;
};

// Whether an input field can edit the variable: a plain variable whose type code is one of the simple codes 1 to
// 31, the UTF-16 character and text, the short 8-bit texts and the 8-bit text code 134.
bool bTypeSaisieAccepte(const CValeur* pclVariable);

// The input mask that the mask settings give a field of that value kind (`ox::EditKind`) for a variable of that
// type code; the return mask of a date and time in `sFormatRetour` (empty for the others).
void MasqueSaisieReglages(const ReglagesMasquesSaisie& reglages, int32_t eType, uint8_t nCodeType, CChaine& sMasque,
                          CChaine& sFormatRetour);

// The name of a box's input field: "OXINPUTBOX_INPUT_" and the high and low words of the message's identifier.
void NomChampSaisieBoite(int64_t nIdentifiant, CChaine& sNom);

// The input part of a dialog box being opened: the description with its variable, the box's window and what the
// program set for the next box (its input mask and its check box's caption).
class CSaisieBoite {
 public:
  CSaisieBoite(CDescriptionDialogue& description, CFenetre& fenetre, CValeur* pclMasqueEnAttente,
               const wchar_t* pszLibelleCase)
      : m_description(description), m_fenetre(fenetre), m_pclMasque(pclMasqueEnAttente), m_pszLibelle(pszLibelleCase) {}

  // Adds the field to the box's window, with the variable's value; null when the variable takes none.
  CChamp* pclAjouteChampSaisieBoite(int32_t* pnEtire);
  // The field laid out: its natural width, or the window's when it may stretch, raised to its minimum size.
  void DimensionneChampSaisieBoite(int32_t nEtire);
  // The field's value written into the variable.
  void LitChampSaisieBoite();

 private:
  CChamp* pclCreeChampSaisieBoite(HWND hParent, int32_t x, int32_t y, const wchar_t* pszNom, int32_t* pnEtire);
  CChamp* pclCreeInterrupteurBoite(HWND hParent, int32_t x, int32_t y, const wchar_t* pszNom);
  void FaitPlaceAuChamp(CChamp& champ);
  void AppliqueMasque(CChampSaisie& saisie, int32_t eType, uint8_t nCodeType, int32_t* pnEtire);
  CChamp* pclChamp();

  CDescriptionDialogue& m_description;
  CFenetre& m_fenetre;
  CValeur* m_pclMasque;
  const wchar_t* m_pszLibelle;
};

// The natural size of a field for that number of characters: the average width of the digits (bNumerique) or of
// the letters, and the text's height, with the control's frames.
void CalculeTailleTexte(CChamp& champ, int32_t nCaracteres, bool bNumerique, SIZE& taille);
// The natural size of an edit field: its mask's characters, 50 for several lines, else its text's length.
void CalculeTailleSaisie(CChampSaisie& saisie, SIZE& taille);

#endif  // DIALOGS_BOXES_BOX_INPUT_H
