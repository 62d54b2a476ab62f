#include "controls/edit/rich_bar/rich_text_bar_commands.h"

#include <richedit.h>
#include <wchar.h>

#include <cmath>

#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_rich_view.h"

namespace {
constexpr int32_t kTwipsParPoint = 20;
constexpr double kTailleMaxPoints = 1638;
constexpr size_t kLongueurMaxPolice = LF_FACESIZE - 1;

CVueChampSaisieRTF_Win32* pclVueRiche(CChampSaisie& saisie) {
  auto* pclVue = dynamic_cast<CVueChampSaisieRTF_Win32*>(saisie.pclGetFenetreVue());
  return pclVue && saisie.bEstRTF() && saisie.hGetHwnd() ? pclVue : nullptr;
}

ox::EtatBoutonRTF Etat(const CHARFORMAT2W& format, DWORD nMasque, DWORD nEffet) {
  if (!(format.dwMask & nMasque)) return ox::EtatBoutonRTF::kMixte;
  return (format.dwEffects & nEffet) ? ox::EtatBoutonRTF::kOui : ox::EtatBoutonRTF::kNon;
}

CHARFORMAT2W FormatVide(DWORD nMasque) {
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  format.dwMask = nMasque;
  return format;
}
}  // namespace

ox::EtatBarreRTF ox::EtatSelectionRTF(CChampSaisie& saisie) {
  EtatBarreRTF etat;
  CVueChampSaisieRTF_Win32* pclVue = pclVueRiche(saisie);
  if (!pclVue) return etat;
  CHARFORMAT2W format;
  pclVue->GetFormatSelection(format);
  etat.gras = Etat(format, CFM_BOLD, CFE_BOLD);
  etat.italique = Etat(format, CFM_ITALIC, CFE_ITALIC);
  etat.souligne = Etat(format, CFM_UNDERLINE, CFE_UNDERLINE);
  etat.barre = Etat(format, CFM_STRIKEOUT, CFE_STRIKEOUT);
  if (format.dwMask & CFM_FACE) etat.sPolice = format.szFaceName;
  if (format.dwMask & CFM_SIZE) etat.rTaille = static_cast<double>(format.yHeight) / kTwipsParPoint;
  etat.bCouleurMixte = !(format.dwMask & CFM_COLOR);
  etat.nCouleur = format.crTextColor;
  PARAFORMAT2 paragraphe = {};
  paragraphe.cbSize = sizeof(paragraphe);
  SendMessageW(saisie.hGetHwnd(), EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraphe));
  if (paragraphe.dwMask & PFM_ALIGNMENT) etat.nAlignement = paragraphe.wAlignment;
  return etat;
}

bool ox::bBasculeEffetRTF(CChampSaisie& saisie, EffetRTF effet) {
  CVueChampSaisieRTF_Win32* pclVue = pclVueRiche(saisie);
  if (!pclVue) return false;
  DWORD nMasque = CFM_BOLD, nEffet = CFE_BOLD;
  switch (effet) {
    case EffetRTF::kGras:
      break;
    case EffetRTF::kItalique:
      nMasque = CFM_ITALIC;
      nEffet = CFE_ITALIC;
      break;
    case EffetRTF::kSouligne:
      nMasque = CFM_UNDERLINE;
      nEffet = CFE_UNDERLINE;
      break;
    case EffetRTF::kBarre:
      nMasque = CFM_STRIKEOUT;
      nEffet = CFE_STRIKEOUT;
      break;
  }
  CHARFORMAT2W actuel;
  pclVue->GetFormatSelection(actuel);
  const bool bPartout = (actuel.dwMask & nMasque) && (actuel.dwEffects & nEffet);
  CHARFORMAT2W format = FormatVide(nMasque);
  format.dwEffects = bPartout ? 0 : nEffet;
  pclVue->SetFormatSelection(format);
  return true;
}

bool ox::bAppliqueCouleurRTF(CChampSaisie& saisie, COLORREF nCouleur) {
  CVueChampSaisieRTF_Win32* pclVue = pclVueRiche(saisie);
  if (!pclVue) return false;
  CHARFORMAT2W format = FormatVide(CFM_COLOR);
  format.crTextColor = nCouleur & 0x00FFFFFF;
  pclVue->SetFormatSelection(format);
  return true;
}

bool ox::bAppliquePoliceRTF(CChampSaisie& saisie, const wchar_t* pszPolice) {
  CVueChampSaisieRTF_Win32* pclVue = pclVueRiche(saisie);
  if (!pclVue || !pszPolice || !*pszPolice || wcslen(pszPolice) > kLongueurMaxPolice) return false;
  CHARFORMAT2W format = FormatVide(CFM_FACE | CFM_CHARSET);
  format.bCharSet = DEFAULT_CHARSET;
  wcsncpy_s(format.szFaceName, pszPolice, kLongueurMaxPolice);
  pclVue->SetFormatSelection(format);
  return true;
}

bool ox::bAppliqueTailleRTF(CChampSaisie& saisie, double rPoints) {
  CVueChampSaisieRTF_Win32* pclVue = pclVueRiche(saisie);
  if (!pclVue || !(rPoints > 0) || rPoints > kTailleMaxPoints) return false;
  CHARFORMAT2W format = FormatVide(CFM_SIZE);
  format.yHeight = static_cast<LONG>(std::lround(rPoints * kTwipsParPoint));
  pclVue->SetFormatSelection(format);
  return true;
}

bool ox::bAppliqueAlignementRTF(CChampSaisie& saisie, WORD nAlignement) {
  CVueChampSaisieRTF_Win32* pclVue = pclVueRiche(saisie);
  if (!pclVue) return false;
  if (nAlignement != PFA_LEFT && nAlignement != PFA_CENTER && nAlignement != PFA_RIGHT && nAlignement != PFA_JUSTIFY)
    return false;
  if (nAlignement == PFA_JUSTIFY)
    SendMessageW(saisie.hGetHwnd(), EM_SETTYPOGRAPHYOPTIONS, TO_ADVANCEDTYPOGRAPHY, TO_ADVANCEDTYPOGRAPHY);
  PARAFORMAT2 format = {};
  format.cbSize = sizeof(format);
  format.dwMask = PFM_ALIGNMENT;
  format.wAlignment = nAlignement;
  pclVue->SetFormatParagraphe(format);
  return true;
}
