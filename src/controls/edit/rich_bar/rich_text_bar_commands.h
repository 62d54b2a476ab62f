// What the formatting bar's buttons show for a rich-text edit's selection, and what they do to it.
#ifndef CONTROLS_EDIT_RICH_BAR_RICH_TEXT_BAR_COMMANDS_H_
#define CONTROLS_EDIT_RICH_BAR_RICH_TEXT_BAR_COMMANDS_H_

#include <windows.h>

#include <stdint.h>

#include <string>

class CChampSaisie;

namespace ox {
// A button's state over the selection: the whole selection has the effect, none of it, or a part.
enum class EtatBoutonRTF : int32_t { kNon = 0, kOui = 1, kMixte = 2 };

// The bar's buttons for a selection: the four effects, the paragraph alignment (PFA_LEFT, PFA_CENTER, PFA_RIGHT,
// PFA_JUSTIFY, 0 when the paragraphs differ), and the face, size and colour (empty, 0 and bCouleurMixte when the
// selection mixes them).
struct EtatBarreRTF {
  EtatBoutonRTF gras = EtatBoutonRTF::kNon;
  EtatBoutonRTF italique = EtatBoutonRTF::kNon;
  EtatBoutonRTF souligne = EtatBoutonRTF::kNon;
  EtatBoutonRTF barre = EtatBoutonRTF::kNon;
  int32_t nAlignement = 0;
  std::wstring sPolice;
  double rTaille = 0;  // in points
  COLORREF nCouleur = 0;
  bool bCouleurMixte = false;
};

// The buttons' states for the edit's selection (all off for an edit without a rich view).
EtatBarreRTF EtatSelectionRTF(CChampSaisie& saisie);

// The commands of the bar's buttons, on the selection of a rich-text edit (false, and nothing done, without a rich
// view). An effect goes on over the whole selection unless the whole selection had it, then it goes off.
enum class EffetRTF : int32_t { kGras, kItalique, kSouligne, kBarre };
bool bBasculeEffetRTF(CChampSaisie& saisie, EffetRTF effet);
bool bAppliqueCouleurRTF(CChampSaisie& saisie, COLORREF nCouleur);
// A face of at most 31 characters; a longer one is refused.
bool bAppliquePoliceRTF(CChampSaisie& saisie, const wchar_t* pszPolice);
// Points, above 0 and at most 1638 (the rich edit's largest size in twips).
bool bAppliqueTailleRTF(CChampSaisie& saisie, double rPoints);
// PFA_LEFT, PFA_CENTER, PFA_RIGHT or PFA_JUSTIFY; justified paragraphs switch the window to advanced typography.
bool bAppliqueAlignementRTF(CChampSaisie& saisie, WORD nAlignement);
}  // namespace ox

#endif  // CONTROLS_EDIT_RICH_BAR_RICH_TEXT_BAR_COMMANDS_H_
