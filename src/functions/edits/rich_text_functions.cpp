// The language functions of rich text: the character and paragraph attributes of a rich-text edit's selection or of
// a range, search, replacement, insertion and appending, and plain text. A function that takes rich text as a text
// rather than an edit does its work in a hidden rich-text edit made for the call, and answers the changed content;
// the plain text of such a text is read in one hidden edit that the calling object keeps.
#include <windows.h>

#include <oleauto.h>

#include <richedit.h>
#include <stdint.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "bridge/component/component_object.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_warnings.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_html_view.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "controls/simple/label/label.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "draw/services/module_buffer.h"
#include "functions/controls/control_names.h"
#include "functions/edits/rich_text_conversion.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/tables/table_access.h"
#include "windows/templates/style_templates.h"

#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

namespace ox::fn {
void DetruitSaisieConversion(CChampSaisie* pclSaisie, HWND hParent) {
  if (pclSaisie) {
    pclSaisie->DetruitFenetre();
    pclSaisie->nLibereReference();
  }
  if (hParent) DestroyWindow(hParent);
}
}  // namespace ox::fn

namespace {

using ox::fn::Fonction;

// The reference leads to no rich-text edit (%1 the name, %2 what it designates or "?"); an alignment out of range.
constexpr uint32_t kErreurPasDeSaisieRTF = 10067;
constexpr uint32_t kAvertissementAlignement = 10620;
// An HTML edit's page refuses the attribute.
constexpr uint32_t kErreurAttributHTML = 10446;
// The attributes of function 144.
enum Attribut : int32_t {
  kGras = 0,
  kItalique = 1,
  kSouligne = 2,
  kCouleur = 3,
  kTaille = 5,
  kPolice = 6,
  kAlignement = 7,
  kBarre = 8,
  kFond = 10,
};
// The colour codes of the automatic text colour and background, and their language forms.
constexpr uint32_t kCouleurAutomatique = 0xF4000000;
constexpr int32_t kCouleurAutomatiqueLangage = -3;
constexpr uint32_t kFondAutomatique = 0xFF000000;
constexpr int32_t kFondAutomatiqueLangage = -1;
constexpr int32_t kTwipsParPoint = 20;
constexpr double kTwipsMax = 0x7FFFFFFF;
// Search options: downward, whole words, case.
constexpr int32_t kOptionVersLeBas = 1;
constexpr int32_t kOptionMotEntier = 2;
constexpr int32_t kOptionCasse = 4;
// The hidden parent of a hidden edit.
constexpr DWORD kStyleParentCache = 0xCF0000;
constexpr int32_t kLargeurSaisieCachee = 600;
constexpr int32_t kHauteurSaisieCachee = 200;
// Longer texts lose their pictures before they are converted; much longer ones are not converted.
constexpr size_t kLongueurSansImages = 32000;
constexpr size_t kLongueurMaxConversion = 0x2000000;

// A position of the language (from 1) as the rich edit counts (from 0), and a position after a length, within the
// rich edit's range whatever the numbers given.
LONG nIndice(int64_t nPosition) { return static_cast<LONG>(std::clamp<int64_t>(nPosition, 0, INT32_MAX)); }
LONG nDepuisUn(int32_t nPosition) { return nIndice(int64_t{nPosition} - 1); }

CVueChampSaisieRTF_Win32* pclVueRiche(CChampSaisie& saisie) {
  return dynamic_cast<CVueChampSaisieRTF_Win32*>(saisie.pclGetFenetreVue());
}

bool bSaisieRTFPrete(CChampSaisie* pclSaisie) {
  return pclSaisie && pclSaisie->bEstRTF() && pclSaisie->hGetHwnd() && pclVueRiche(*pclSaisie);
}

// The control's rich-text edit with its window and its rich view; null for any other control.
CChampSaisie* pclSaisieRTFDe(CChamp* pclChamp) {
  CChampSaisie* pclSaisie = pclChamp ? pclChamp->pclGetPartieSaisie() : nullptr;
  return bSaisieRTFPrete(pclSaisie) ? pclSaisie : nullptr;
}

// A table column's rich-text edit: the editing of the column's cell is entered in the current row (the first row
// without one) unless that cell is edited already. Null for a column whose cells are no rich-text edit, and when
// the table has no row or refuses the editing.
CChampSaisie* pclSaisieRTFDeColonne(CColonne& colonne) {
  CChamp* pclCellule = colonne.pclGetChampCellule();
  CChampSaisie* pclSaisie = pclCellule ? pclCellule->pclGetPartieSaisie() : nullptr;
  CChampTable* pclTable = ox::fn::pclGetTableDeColonne(colonne);
  if (!pclSaisie || !pclSaisie->bEstRTF() || !pclTable) return nullptr;
  const int32_t nColonne = pclTable->nGetIndiceColonne(&colonne);
  if (nColonne < 0 || pclTable->nGetNbLignes() <= 0) return nullptr;
  if (!pclTable->m_bEnSaisie || pclTable->m_nColonneSaisie != nColonne) {
    const int64_t nLigne = std::max<int64_t>(pclTable->nGetLigneEnCours(), 0);
    if (!ox::fn::bDemarreSaisieCellule(*pclTable, nLigne, nColonne)) return nullptr;
  }
  return bSaisieRTFPrete(pclSaisie) ? pclSaisie : nullptr;
}

// The rich-text edit of what a reference designates: a control's own, or a table column's; null for anything else.
CChampSaisie* pclSaisieRTFDeReference(IReferenceChamp* pclReference) {
  CObjet* pclElement = pclReference ? pclReference->pclGetElement() : nullptr;
  if (pclElement && ox::bEstTypeColonne(pclElement->nGetType()))
    return pclSaisieRTFDeColonne(*static_cast<CColonne*>(pclElement));
  return pclSaisieRTFDe(pclChampDeReference(pclReference));
}

// The rich-text edit that a reference designates, with its window; null, with error 10067, for anything else.
CChampSaisie* pclGetSaisieRTF(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  // TODO(bridge): a reference that designates nothing gives the control of its value holder.
  if (CChampSaisie* pclSaisie = pclSaisieRTFDeReference(pclReference)) return pclSaisie;
  if (CObjet* pclElement = pclReference ? pclReference->pclGetElement() : nullptr) {
    // An element of another kind is named with its kind.
    CChaine sGenre;
    pclElement->sGetTexteHote(sGenre);
    SignaleErreur(appelant, kErreurPasDeSaisieRTF, pclElement->pszGetNom(), sGenre.pszOuVide());
    return nullptr;
  }
  const wchar_t* pszNom = pclReference ? pclReference->pszGetNom() : nullptr;
  SignaleErreur(appelant, kErreurPasDeSaisieRTF, pszNom ? pszNom : L"", L"?");
  return nullptr;
}

// The reference that a text names when it designates a rich-text edit, or nothing at all, for the running code; the
// caller releases it. Null for any other text, which is content: rich text itself, a text with a line feed or of
// 128 characters or more, a name that the VM does not know, and the name of any other object.
IReferenceChamp* pclNomSaisieRTF(CObjetComposante& appelant, const wchar_t* pszTexte) {
  constexpr size_t kLongueurNomMax = 128;
  const std::wstring_view texte = pszTexte != nullptr ? pszTexte : L"";
  if (texte.empty() || texte.size() >= kLongueurNomMax || texte.find(L'\n') != std::wstring_view::npos ||
      bEstTexteRTF(pszTexte))
    return nullptr;
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  IReferenceChamp* pclReference = pclVM != nullptr ? pclVM->pclChercheReference(pszTexte) : nullptr;
  if (pclReference == nullptr || pclReference->pclGetElement() == nullptr) return pclReference;
  CChamp* pclChamp = pclChampDeReference(pclReference);
  CChampSaisie* pclSaisie =
      pclChamp != nullptr && pclChamp->nGetType() == ox::kEditType ? pclChamp->pclGetPartieSaisie() : nullptr;
  if (pclSaisie != nullptr && pclSaisie->bEstRTF()) return pclReference;
  pclReference->nLibere();
  return nullptr;
}

std::wstring TexteDe(const CValeur& valeur) {
  CValeur porteur;
  return pszValeurEnChaine(valeur, porteur);
}

std::wstring ValeurRTF(CChampSaisie& saisie) {
  CValeur valeur;
  saisie.GetValeur(valeur);
  return TexteDe(valeur);
}

// A hidden rich-text edit in a hidden parent, filled with the content; false when either cannot be made, what was
// made left in the two outputs for DetruitSaisieConversion.
bool bCreeSaisieRTFCachee(const wchar_t* pszContenu, CChampSaisie*& pclSaisie, HWND& hParent) {
  pclSaisie = nullptr;
  hParent = nullptr;
  CObjet* pclObjet = nullptr;
  if (pclCreeChampParType(ox::kEditType, &pclObjet) != S_OK || !pclObjet) return false;
  pclSaisie = static_cast<CChampSaisie*>(pclObjet->pclGetChamp());
  pclSaisie->m_bRTF = true;
  pclSaisie->m_bMultiligne = true;
  hParent = CreateWindowExW(0, L"STATIC", L"", kStyleParentCache, 0, 0, 0, 0, nullptr, nullptr,
                            ghModuleBibliotheque ? ghModuleBibliotheque : GetModuleHandleW(nullptr), nullptr);
  const CRectangle rect(0, 0, kLargeurSaisieCachee, kHauteurSaisieCachee);
  if (!hParent || !pclSaisie->bCreeFenetre(hParent, 0, nullptr, &rect) || !pclVueRiche(*pclSaisie)) return false;
  pclSaisie->SetTexteRTF(pszContenu ? pszContenu : L"");
  return true;
}

// A rich-text edit of its own for a text given as content: made hidden in a hidden parent, filled, and destroyed
// with the object.
class SaisieRTFCachee {
 public:
  explicit SaisieRTFCachee(const wchar_t* pszContenu)
      : m_bPrete(bCreeSaisieRTFCachee(pszContenu, m_pclSaisie, m_hParent)) {}
  ~SaisieRTFCachee() { ox::fn::DetruitSaisieConversion(m_pclSaisie, m_hParent); }
  SaisieRTFCachee(const SaisieRTFCachee&) = delete;
  SaisieRTFCachee& operator=(const SaisieRTFCachee&) = delete;

  CChampSaisie* pclGetSaisie() { return m_bPrete ? m_pclSaisie : nullptr; }

 private:
  CChampSaisie* m_pclSaisie = nullptr;
  HWND m_hParent = nullptr;
  bool m_bPrete;
};

void SetChaineVM(CChaineVM& resultat, const std::wstring& texte) { resultat.nAffecte(texte.c_str()); }

// ---- 144: attributes

CHARFORMAT2W FormatSelection(CChampSaisie& saisie, int32_t nAttribut) {
  CHARFORMAT2W format = {};
  // The larger structure, whatever the attribute: the system's rich edit tells a mixed selection only in it.
  static_cast<void>(nAttribut);
  format.cbSize = sizeof(CHARFORMAT2W);
  SendMessageW(saisie.hGetHwnd(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  return format;
}

void AttributEffetRTF(CHARFORMAT2W& format, DWORD nBit, CValeur* pclValeur, CValeur& resultat) {
  if (format.dwMask & nBit)
    resultat.SetType1((format.dwEffects & nBit) ? 1 : 0);
  else
    resultat.SetChaine(L"");
  if (!pclValeur) return;
  if (bValeurBooleen(*pclValeur))
    format.dwEffects |= nBit;
  else
    format.dwEffects &= ~nBit;
  format.dwMask = nBit;
}

// The character set that a face asks for: Western for the Arial faces, the symbol set for Wingdings.
BYTE nJeuCaracteresPolice(const wchar_t* pszPolice) {
  if (_wcsnicmp(pszPolice, L"Arial", 5) == 0) return ANSI_CHARSET;
  if (_wcsicmp(pszPolice, L"Wingdings") == 0) return SYMBOL_CHARSET;
  return DEFAULT_CHARSET;
}

void AttributCouleurRTF(CHARFORMAT2W& format, CValeur* pclValeur, CValeur& resultat) {
  if (!(format.dwMask & CFM_COLOR))
    resultat.SetChaine(L"");
  else
    resultat.SetEntier((format.dwEffects & CFE_AUTOCOLOR) ? static_cast<int32_t>(kCouleurAutomatique)
                                                          : static_cast<int32_t>(format.crTextColor));
  if (!pclValeur) return;
  const int32_t nCouleur = nValeurEntier(*pclValeur);
  format.crTextColor = static_cast<COLORREF>(nCouleur);
  if (nCouleur == static_cast<int32_t>(kCouleurAutomatique) || nCouleur == kCouleurAutomatiqueLangage)
    format.dwEffects |= CFE_AUTOCOLOR;
  else
    format.dwEffects &= ~DWORD(CFE_AUTOCOLOR);
  format.dwMask = CFM_COLOR;
}

void AttributFondRTF(CHARFORMAT2W& format, CValeur* pclValeur, CValeur& resultat) {
  if (!(format.dwMask & CFM_BACKCOLOR))
    resultat.SetChaine(L"");
  else
    resultat.SetEntier((format.dwEffects & CFE_AUTOBACKCOLOR) ? static_cast<int32_t>(kFondAutomatique)
                                                              : static_cast<int32_t>(format.crBackColor));
  if (!pclValeur) return;
  const int32_t nCouleur = nValeurEntier(*pclValeur);
  format.crBackColor = static_cast<COLORREF>(nCouleur);
  if (nCouleur == static_cast<int32_t>(kFondAutomatique) || nCouleur == kFondAutomatiqueLangage)
    format.dwEffects |= CFE_AUTOBACKCOLOR;
  else
    format.dwEffects &= ~DWORD(CFE_AUTOBACKCOLOR);
  format.dwMask = CFM_BACKCOLOR;
}

void AttributTailleRTF(CHARFORMAT2W& format, CValeur* pclValeur, CValeur& resultat) {
  if (format.dwMask & CFM_SIZE)
    resultat.SetType12(static_cast<double>(format.yHeight) / kTwipsParPoint);
  else
    resultat.SetChaine(L"");
  if (!pclValeur) return;
  format.yHeight = static_cast<LONG>(std::clamp(rValeurReel(*pclValeur) * kTwipsParPoint, 0.0, kTwipsMax));
  format.dwMask = CFM_SIZE;
}

void AttributPoliceRTF(CHARFORMAT2W& format, CValeur* pclValeur, CValeur& resultat) {
  if (format.dwMask & CFM_FACE)
    resultat.SetChaine(format.szFaceName);
  else
    resultat.SetChaine(L"");
  if (!pclValeur) return;
  const std::wstring sPolice = TexteDe(*pclValeur);
  wcsncpy_s(format.szFaceName, sPolice.c_str(), LF_FACESIZE - 1);
  format.bCharSet = nJeuCaracteresPolice(format.szFaceName);
  format.dwMask = CFM_FACE | CFM_CHARSET;
}

void AttributCaractere(CHARFORMAT2W& format, int32_t nAttribut, CValeur* pclValeur, CValeur& resultat) {
  switch (nAttribut) {
    case kGras:
      return AttributEffetRTF(format, CFE_BOLD, pclValeur, resultat);
    case kItalique:
      return AttributEffetRTF(format, CFE_ITALIC, pclValeur, resultat);
    case kSouligne:
      return AttributEffetRTF(format, CFE_UNDERLINE, pclValeur, resultat);
    case kBarre:
      return AttributEffetRTF(format, CFE_STRIKEOUT, pclValeur, resultat);
    case kCouleur:
      return AttributCouleurRTF(format, pclValeur, resultat);
    case kFond:
      return AttributFondRTF(format, pclValeur, resultat);
    case kTaille:
      return AttributTailleRTF(format, pclValeur, resultat);
    case kPolice:
      return AttributPoliceRTF(format, pclValeur, resultat);
    default:
      // Attributes 4 and 9 change nothing.
      resultat.SetChaine(L"");
      return;
  }
}

void AttributParagrapheRTF(CChampSaisie& saisie, CValeur* pclValeur, CValeur& resultat) {
  PARAFORMAT2 format = {};
  format.cbSize = sizeof(PARAFORMAT2);
  if (!SendMessageW(saisie.hGetHwnd(), EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format))) {
    format = {};
    format.cbSize = sizeof(PARAFORMAT);
    SendMessageW(saisie.hGetHwnd(), EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  }
  resultat.SetChaine(L"");
  if (format.dwMask & PFM_ALIGNMENT) {
    switch (format.wAlignment) {
      case PFA_LEFT:
        resultat.SetEntier(0);
        break;
      case PFA_CENTER:
        resultat.SetEntier(1);
        break;
      case PFA_RIGHT:
        resultat.SetEntier(2);
        break;
      case PFA_JUSTIFY:
        resultat.SetEntier(3);
        break;
      default:
        break;
    }
  }
  if (!pclValeur) return;
  static constexpr WORD kAlignements[] = {PFA_LEFT, PFA_CENTER, PFA_RIGHT, PFA_JUSTIFY};
  const int32_t nValeur = nValeurEntier(*pclValeur);
  WORD nAlignement = PFA_LEFT;
  if (nValeur >= 0 && nValeur <= 3) {
    nAlignement = kAlignements[nValeur];
    if (nAlignement == PFA_JUSTIFY)
      SendMessageW(saisie.hGetHwnd(), EM_SETTYPOGRAPHYOPTIONS, TO_ADVANCEDTYPOGRAPHY, TO_ADVANCEDTYPOGRAPHY);
  } else {
    // A warning, which checking mode shows: the left alignment goes on.
    ErreurAvertissement(&saisie, false, kAvertissementAlignement, nValeur);
  }
  format.wAlignment = nAlignement;
  format.dwMask = PFM_ALIGNMENT;
  PARAFORMAT2 complet = {};
  memcpy(&complet, &format, std::min<size_t>(format.cbSize, sizeof(complet)));
  pclVueRiche(saisie)->SetFormatParagraphe(complet);
  saisie.m_nCacheV = saisie.m_nCacheH = -1;
}

// The attribute of the edit's selection read, and set when a value is given.
void AttributSelection(CChampSaisie& saisie, int32_t nAttribut, CValeur* pclValeur, CValeur& resultat) {
  // A null value sets nothing: the attribute is only read.
  if (pclValeur && pclValeur->bNull()) pclValeur = nullptr;
  if (nAttribut == kAlignement) return AttributParagrapheRTF(saisie, pclValeur, resultat);
  CHARFORMAT2W format = FormatSelection(saisie, nAttribut);
  AttributCaractere(format, nAttribut, pclValeur, resultat);
  if (!pclValeur || nAttribut == 4 || nAttribut == 9 || nAttribut > kFond) return;
  format.cbSize = sizeof(CHARFORMAT2W);
  pclVueRiche(saisie)->SetFormatSelection(format);
  saisie.m_nCacheV = saisie.m_nCacheH = -1;
}

// The same over a range of characters (from 1), the selection and scroll positions put back.
void AttributPlage(CChampSaisie& saisie, int32_t nAttribut, CValeur* pclValeur, int32_t nDebut, int32_t nLongueur,
                   CValeur& resultat) {
  const HWND hWnd = saisie.hGetHwnd();
  CHARRANGE avant = {};
  SendMessageW(hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  const LONG nStyle = GetWindowLongW(hWnd, GWL_STYLE);
  const int nV = (nStyle & WS_VSCROLL) ? GetScrollPos(hWnd, SB_VERT) : -1;
  const int nH = (nStyle & WS_HSCROLL) ? GetScrollPos(hWnd, SB_HORZ) : -1;
  const bool bCache = IsWindowVisible(hWnd) != FALSE;
  if (bCache) SendMessageW(hWnd, EM_HIDESELECTION, TRUE, 0);
  CHARRANGE plage = {nDepuisUn(nDebut), nIndice(int64_t{nDepuisUn(nDebut)} + nLongueur)};
  SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&plage));
  AttributSelection(saisie, nAttribut, pclValeur, resultat);
  SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  if (nV >= 0) SendMessageW(hWnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nV), 0);
  if (nH >= 0) SendMessageW(hWnd, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nH), 0);
  if (bCache) SendMessageW(hWnd, EM_HIDESELECTION, FALSE, 0);
}

// An HTML edit's selection is read and changed by its page's editor, the value given as text and the attribute's
// former value answered (the empty text for one that cannot be read); false for any other control. An attribute
// that the editor refuses is error 10446.
bool bAttributHTML(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nAttribut, CValeur* pclValeur,
                   CValeur& resultat) {
  CChamp* pclChamp = pclChampDeReference(pclReference);
  CChampSaisie* pclSaisie = pclChamp ? pclChamp->pclGetPartieSaisie() : nullptr;
  CVueChampSaisieHTML_Win32* pclVue = pclSaisie ? pclSaisie->pclGetVueHTML() : nullptr;
  if (!pclVue) return false;
  resultat.SetChaine(L"");
  VARIANT nouvelle;
  VariantInit(&nouvelle);
  if (pclValeur && !pclValeur->bNull()) {
    nouvelle.vt = VT_BSTR;
    nouvelle.bstrVal = SysAllocString(TexteDe(*pclValeur).c_str());
  }
  VARIANT precedente;
  VariantInit(&precedente);
  const bool bFait = pclVue->nFormatSelection(nAttribut, nouvelle.vt == VT_EMPTY ? nullptr : &nouvelle, &precedente);
  if (!bFait) {
    SignaleErreur(appelant, kErreurAttributHTML);
  } else if (precedente.vt == VT_BSTR) {
    resultat.SetChaine(precedente.bstrVal ? precedente.bstrVal : L"");
  } else if (precedente.vt == VT_I4) {
    resultat.SetEntier(precedente.lVal);
  }
  VariantClear(&precedente);
  VariantClear(&nouvelle);
  return true;
}

// Code that works with byte strings gets the face name as a byte string of the edit's code page.
void PoliceEnOctets(CObjetComposante& appelant, CChampSaisie& saisie, int32_t nAttribut, CValeur& resultat) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (nAttribut == kPolice && pclVM != nullptr && ox::bModeChaineOctets(pclVM->nGetModeChaine()))
    resultat.bConvertitType13(saisie.nGetPageCode());
}

void AttributRTFSelection(CObjetComposante& appelant, CValeur& resultat, IReferenceChamp* pclReference,
                          int32_t nAttribut) {
  if (bAttributHTML(appelant, pclReference, nAttribut, nullptr, resultat)) return;
  resultat.SetEntier(0);
  if (CChampSaisie* pclSaisie = pclGetSaisieRTF(appelant, pclReference)) {
    AttributSelection(*pclSaisie, nAttribut, nullptr, resultat);
    PoliceEnOctets(appelant, *pclSaisie, nAttribut, resultat);
  }
}

void AttributRTFSelectionValeur(CObjetComposante& appelant, CValeur& resultat, IReferenceChamp* pclReference,
                                int32_t nAttribut, CValeur* pclValeur) {
  if (bAttributHTML(appelant, pclReference, nAttribut, pclValeur, resultat)) return;
  resultat.SetEntier(0);
  if (CChampSaisie* pclSaisie = pclGetSaisieRTF(appelant, pclReference)) {
    AttributSelection(*pclSaisie, nAttribut, pclValeur, resultat);
    PoliceEnOctets(appelant, *pclSaisie, nAttribut, resultat);
  }
}

void AttributRTFPlage(CObjetComposante& appelant, CValeur& resultat, IReferenceChamp* pclReference, int32_t nAttribut,
                      CValeur* pclValeur, int32_t nDebut, int32_t nLongueur) {
  resultat.SetEntier(0);
  if (CChampSaisie* pclSaisie = pclGetSaisieRTF(appelant, pclReference)) {
    AttributPlage(*pclSaisie, nAttribut, pclValeur, nDebut, nLongueur, resultat);
    PoliceEnOctets(appelant, *pclSaisie, nAttribut, resultat);
  }
}

void AttributRTFPlageUn(CObjetComposante& appelant, CValeur& resultat, IReferenceChamp* pclReference, int32_t nAttribut,
                        CValeur* pclValeur, int32_t nDebut) {
  AttributRTFPlage(appelant, resultat, pclReference, nAttribut, pclValeur, nDebut, 1);
}

// On a text: the attribute of the range; once a value is set the result is the changed content.
void AttributTexteRTF(CObjetComposante& appelant, CValeur& resultat, const wchar_t* pszContenu, int32_t nAttribut,
                      CValeur* pclValeur, int32_t nDebut, int32_t nLongueur) {
  // A text that names a rich-text edit is that edit, as a reference to it would be.
  if (IReferenceChamp* pclNomme = pclNomSaisieRTF(appelant, pszContenu)) {
    AttributRTFPlage(appelant, resultat, pclNomme, nAttribut, pclValeur, nDebut, nLongueur);
    pclNomme->nLibere();
    return;
  }
  SaisieRTFCachee cachee(pszContenu);
  resultat.SetChaine(L"");
  CChampSaisie* pclSaisie = cachee.pclGetSaisie();
  if (!pclSaisie) return;
  AttributPlage(*pclSaisie, nAttribut, pclValeur, nDebut, nLongueur, resultat);
  if (pclValeur && !pclValeur->bNull())
    resultat.SetChaine(ValeurRTF(*pclSaisie).c_str());
  else
    PoliceEnOctets(appelant, *pclSaisie, nAttribut, resultat);
}

// ---- 206: search

int32_t nCherche(CChampSaisie& saisie, const wchar_t* pszTexte, int32_t nOptions) {
  const HWND hWnd = saisie.hGetHwnd();
  // Without a window nothing is found: a message to no window answers 0, which would read as a hit at the start.
  if (!hWnd) return 0;
  std::wstring cherche = pszTexte ? pszTexte : L"";
  for (size_t n = cherche.find(L"\r\n"); n != std::wstring::npos; n = cherche.find(L"\r\n", n))
    cherche.replace(n, 2, L"\r");
  if (cherche.empty()) return 0;
  nOptions |= kOptionVersLeBas;
  CHARRANGE selection = {};
  SendMessageW(hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  const auto nFin = static_cast<LONG>(SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0));
  FINDTEXTW recherche = {};
  recherche.chrg = CHARRANGE{selection.cpMax, -1};
  recherche.lpstrText = cherche.c_str();
  DWORD nDrapeaux = FR_DOWN;
  if (nOptions & kOptionMotEntier) nDrapeaux |= FR_WHOLEWORD;
  if (nOptions & kOptionCasse) nDrapeaux |= FR_MATCHCASE;
  auto nTrouve = static_cast<LONG>(SendMessageW(hWnd, EM_FINDTEXTW, nDrapeaux, reinterpret_cast<LPARAM>(&recherche)));
  if (nTrouve < 0 && !(nOptions & (kOptionMotEntier | kOptionCasse))) {
    // The rich edit's own search may miss a text that differs in case: searched again in upper case.
    CChaine sTexte;
    saisie.GetTexteFenetre(sTexte, 0);
    std::wstring texte = sTexte.pszOuVide();
    std::wstring motif = cherche;
    CharUpperBuffW(texte.data(), static_cast<DWORD>(texte.size()));
    CharUpperBuffW(motif.data(), static_cast<DWORD>(motif.size()));
    const size_t n = texte.find(motif, static_cast<size_t>(std::max<LONG>(selection.cpMax, 0)));
    if (n != std::wstring::npos && static_cast<LONG>(n) < nFin) nTrouve = static_cast<LONG>(n);
  }
  return nTrouve >= 0 ? static_cast<int32_t>(nTrouve) + 1 : 0;
}

int32_t nChercheRTF(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte,
                    int32_t nOptions) {
  CChampSaisie* pclSaisie = pclGetSaisieRTF(appelant, pclReference);
  return pclSaisie ? nCherche(*pclSaisie, pszTexte, nOptions) : 0;
}

int32_t nChercheRTFSansOption(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte) {
  return nChercheRTF(appelant, pclReference, pszTexte, 0);
}

int32_t nChercheDepuis(CChampSaisie& saisie, const wchar_t* pszTexte, int32_t nOptions, int32_t nDebut) {
  const HWND hWnd = saisie.hGetHwnd();
  CHARRANGE avant = {};
  SendMessageW(hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  CHARRANGE caret = {nDepuisUn(nDebut), nDepuisUn(nDebut)};
  SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
  const int32_t nTrouve = nCherche(saisie, pszTexte, nOptions);
  SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  return nTrouve;
}

int32_t nChercheRTFDepuis(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte,
                          int32_t nOptions, int32_t nDebut) {
  CChampSaisie* pclSaisie = pclGetSaisieRTF(appelant, pclReference);
  return pclSaisie ? nChercheDepuis(*pclSaisie, pszTexte, nOptions, nDebut) : 0;
}

int32_t nChercheTexteRTF(CObjetComposante& appelant, const wchar_t* pszContenu, const wchar_t* pszTexte,
                         int32_t nOptions, int32_t nDebut) {
  if (IReferenceChamp* pclNomme = pclNomSaisieRTF(appelant, pszContenu)) {
    const int32_t nTrouve = nChercheRTFDepuis(appelant, pclNomme, pszTexte, nOptions, nDebut);
    pclNomme->nLibere();
    return nTrouve;
  }
  SaisieRTFCachee cachee(pszContenu);
  CChampSaisie* pclSaisie = cachee.pclGetSaisie();
  return pclSaisie ? nChercheDepuis(*pclSaisie, pszTexte, nOptions, nDebut) : 0;
}
int32_t nChercheTexteRTF2(CObjetComposante& a, const wchar_t* pszContenu, const wchar_t* pszTexte) {
  return nChercheTexteRTF(a, pszContenu, pszTexte, 0, 1);
}
int32_t nChercheTexteRTF3(CObjetComposante& a, const wchar_t* pszContenu, const wchar_t* pszTexte, int32_t nOptions) {
  return nChercheTexteRTF(a, pszContenu, pszTexte, nOptions, 1);
}

// ---- 207: replacement

// The editor of a table's column writes what it now holds into the cell of the current row, as when the user
// leaves it; any other edit keeps its text to itself.
void ValideEditeurColonne(CChampSaisie& saisie) {
  CChamp* pclProprietaire = nullptr;
  if (!saisie.bEstEditeurDeColonne(&pclProprietaire) || pclProprietaire == nullptr) return;
  CChampTable* pclTable = pclProprietaire->pclGetChampTable();
  const int32_t nColonne = pclTable != nullptr ? pclTable->nGetIndiceColonneDuChamp(&saisie) : -1;
  if (nColonne >= 0) pclTable->pclGetColonne(nColonne)->EcritValeurCellule();
}

void Remplace(CChampSaisie& saisie, const wchar_t* pszTexte, int32_t nDebut, int32_t nFin) {
  const HWND hWnd = saisie.hGetHwnd();
  if (nFin < nDebut) nFin = nDebut;
  CHARRANGE avant = {};
  SendMessageW(hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  const CHARRANGE nouvelle = {nDebut == -1 ? avant.cpMin : nDepuisUn(nDebut),
                              nFin == -1 ? avant.cpMax : nDepuisUn(nFin)};
  const bool bChange = nouvelle.cpMin != avant.cpMin || nouvelle.cpMax != avant.cpMax;
  if (bChange) SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&nouvelle));
  if (bEstTexteRTF(pszTexte)) {
    pclVueRiche(saisie)->InsereTexteRiche(pszTexte);
  } else {
    SendMessageW(hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pszTexte ? pszTexte : L""));
  }
  if (bChange) SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  ValideEditeurColonne(saisie);
}

void RemplaceSelectionRTF(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte,
                          int32_t nDebut, int32_t nFin) {
  if (CChampSaisie* pclSaisie = pclGetSaisieRTF(appelant, pclReference)) Remplace(*pclSaisie, pszTexte, nDebut, nFin);
}
void RemplaceSelectionRTF1(CObjetComposante& a, IReferenceChamp* r, const wchar_t* t) {
  RemplaceSelectionRTF(a, r, t, -1, -1);
}
void RemplaceSelectionRTF2(CObjetComposante& a, IReferenceChamp* r, const wchar_t* t, int32_t d) {
  RemplaceSelectionRTF(a, r, t, d, -1);
}

void sRemplaceTexteRTF(CObjetComposante& appelant, CChaineVM& resultat, const wchar_t* pszContenu,
                       const wchar_t* pszTexte, int32_t nDebut, int32_t nFin) {
  // A text that names a rich-text edit has the replacement made in that edit, and the answer is empty.
  if (IReferenceChamp* pclNomme = pclNomSaisieRTF(appelant, pszContenu)) {
    RemplaceSelectionRTF(appelant, pclNomme, pszTexte, nDebut, nFin);
    pclNomme->nLibere();
    return SetChaineVM(resultat, L"");
  }
  SaisieRTFCachee cachee(pszContenu);
  CChampSaisie* pclSaisie = cachee.pclGetSaisie();
  if (!pclSaisie) return SetChaineVM(resultat, L"");
  Remplace(*pclSaisie, pszTexte, nDebut, nFin);
  SetChaineVM(resultat, ValeurRTF(*pclSaisie));
}
void sRemplaceTexteRTF1(CObjetComposante& a, CChaineVM& r, const wchar_t* c, const wchar_t* t, int32_t d) {
  sRemplaceTexteRTF(a, r, c, t, d, -1);
}

// ---- 240 and 241: insertion and appending

// The rich text inserted at an index from 0, -1 for the end.
void Insere(CChampSaisie& saisie, const wchar_t* pszTexte, int32_t nPosition) {
  const HWND hWnd = saisie.hGetHwnd();
  if (nPosition < 0) nPosition = static_cast<int32_t>(SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0));
  CHARRANGE caret = {nPosition, nPosition};
  SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&caret));
  pclVueRiche(saisie)->InsereTexteRiche(pszTexte);
}

void InsereRTF(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte, int32_t nPosition) {
  CChampSaisie* pclSaisie = pclGetSaisieRTF(appelant, pclReference);
  if (!pclSaisie) {
    // Reported again with the reference's own name.
    const wchar_t* pszNom = pclReference ? pclReference->pszGetNom() : nullptr;
    SignaleErreur(appelant, kErreurPasDeSaisieRTF, pszNom ? pszNom : L"", L"?");
    return;
  }
  Insere(*pclSaisie, pszTexte, nDepuisUn(nPosition));
}
void InsereRTF1(CObjetComposante& a, IReferenceChamp* r, const wchar_t* t) { InsereRTF(a, r, t, 1); }
void AjouteRTF(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte) {
  if (CChampSaisie* pclSaisie = pclGetSaisieRTF(appelant, pclReference)) {
    Insere(*pclSaisie, pszTexte, -1);
    ValideEditeurColonne(*pclSaisie);
  }
}

// On a text: the insertion at a position from 1, 0 for the end. A text that names a rich-text edit has the text
// inserted into that edit, and the answer is empty.
void sInsereDansTexte(CObjetComposante& appelant, CChaineVM& resultat, const wchar_t* pszContenu,
                      const wchar_t* pszTexte, int32_t nPosition) {
  if (IReferenceChamp* pclNomme = pclNomSaisieRTF(appelant, pszContenu)) {
    if (nPosition == 0)
      AjouteRTF(appelant, pclNomme, pszTexte);
    else
      InsereRTF(appelant, pclNomme, pszTexte, nPosition);
    pclNomme->nLibere();
    return SetChaineVM(resultat, L"");
  }
  SaisieRTFCachee cachee(pszContenu);
  CChampSaisie* pclSaisie = cachee.pclGetSaisie();
  if (!pclSaisie) return SetChaineVM(resultat, L"");
  Insere(*pclSaisie, pszTexte, nPosition == 0 ? -1 : nDepuisUn(nPosition));
  SetChaineVM(resultat, ValeurRTF(*pclSaisie));
}
// The position counts from 1 as in the insertion into an edit: a position before the first inserts at the start.
void sInsereTexteRTF(CObjetComposante& a, CChaineVM& r, const wchar_t* c, const wchar_t* t, int32_t nPosition) {
  sInsereDansTexte(a, r, c, t, std::max(nPosition, 1));
}
void sInsereTexteRTF1(CObjetComposante& a, CChaineVM& r, const wchar_t* c, const wchar_t* t) {
  sInsereTexteRTF(a, r, c, t, 1);
}
void sAjouteTexteRTF(CObjetComposante& a, CChaineVM& r, const wchar_t* c, const wchar_t* t) {
  sInsereDansTexte(a, r, c, t, 0);
}

// ---- 181: plain text

// The end of the group that opens at nDebut: past the brace that closes it, its inner groups and escaped braces
// passed over; the end of the text when it is not closed.
size_t nFinGroupeRTF(const std::wstring& texte, size_t nDebut) {
  int32_t nProfondeur = 0;
  for (size_t n = nDebut; n < texte.size(); ++n) {
    const wchar_t c = texte[n];
    if (c == L'\\') {
      ++n;  // an escaped character, a brace among them
    } else if (c == L'{') {
      ++nProfondeur;
    } else if (c == L'}' && --nProfondeur == 0) {
      return n + 1;
    }
  }
  return texte.size();
}

// Every picture group of a long text is left out before it is converted, with the groups that it holds (a picture
// written with its identifier holds one before its data).
bool bRetireImagesRTF(std::wstring& texte) {
  static constexpr wchar_t kDebutImage[] = L"{\\pict\\wmetafile";
  bool bRetiree = false;
  for (size_t n = texte.find(kDebutImage); n != std::wstring::npos; n = texte.find(kDebutImage, n)) {
    texte.erase(n, nFinGroupeRTF(texte, n) - n);
    bRetiree = true;
  }
  return bRetiree;
}

std::wstring TexteBrut(CChampSaisie& saisie) {
  CChaine sTexte;
  saisie.GetTexteFenetre(sTexte, ox::kTexteLignesSimples);
  return sTexte.pszOuVide();
}

std::wstring ConvertitRTFEnTexte(CObjetComposante& detenteur, const std::wstring& texte);
void TexteBrutDepuisTexte(CObjetComposante& appelant, CValeur& resultat, const wchar_t* pszTexte);

// A rich-text edit's plain text, as a byte string of the edit's code page to code that works with byte strings
// unless the edit's character set is 0x80 or above; any other control's value taken as text and converted as a text
// would be; an error only for a reference that designates no control.
void TexteBrutSaisieRTF(CObjetComposante& appelant, CValeur& resultat, IReferenceChamp* pclReference) {
  resultat.SetChaine(L"");
  if (CChampSaisie* pclSaisie = pclSaisieRTFDeReference(pclReference)) {
    const std::wstring texte = TexteBrut(*pclSaisie);
    if (pclSaisie->nGetJeuCaracteres() < 0x80)
      pclSaisie->SetTexteDansValeur(resultat, texte.c_str());
    else
      resultat.SetChaine(texte.c_str());
    return;
  }
  if (CXError* pclErreur = appelant.pclGetErreur()) pclErreur->Reinitialise();
  CObjet* pclElement = pclReference ? pclReference->pclGetElement() : nullptr;
  CChamp* pclChamp = pclChampDeReference(pclReference);
  CValeur valeur;
  if (pclElement && ox::bEstTypeColonne(pclElement->nGetType())) {
    // A column's value is its cell's in the current row.
    auto* pclColonne = static_cast<CColonne*>(pclElement);
    CChampTable* pclTable = ox::fn::pclGetTableDeColonne(*pclColonne);
    const int64_t nLigne = pclTable ? pclTable->nGetLigneEnCours() : -1;
    if (nLigne >= 0) pclColonne->GetValeurCellule(valeur, nLigne);
  } else if (pclChamp) {
    pclChamp->GetValeurChamp(valeur);
  } else {
    // TODO(bridge): a reference that designates nothing gives the control of its value holder.
    const wchar_t* pszNom = pclReference ? pclReference->pszGetNom() : nullptr;
    SignaleErreur(appelant, kErreurPasDeSaisieRTF, pszNom ? pszNom : L"", L"?");
    return;
  }
  TexteBrutDepuisTexte(appelant, resultat, TexteDe(valeur).c_str());
}

// A rich text's plain text, read in the holder's hidden edit (made on its first conversion); any other text as it
// is. Long texts lose their pictures first; much longer ones give the empty text.
std::wstring ConvertitRTFEnTexte(CObjetComposante& detenteur, const std::wstring& texte) {
  if (!bEstTexteRTF(texte.c_str())) return texte;
  if (texte.size() >= kLongueurMaxConversion) return L"";
  std::wstring source = texte;
  if (source.size() >= kLongueurSansImages) bRetireImagesRTF(source);
  CChampSaisie*& pclSaisie = detenteur.pclSaisieConversion;
  if (pclSaisie && pclSaisie->hGetHwnd() && pclVueRiche(*pclSaisie)) {
    pclSaisie->SetTexteRTF(source.c_str());
  } else {
    ox::fn::DetruitSaisieConversion(pclSaisie, detenteur.hParentConversion);
    if (!bCreeSaisieRTFCachee(source.c_str(), pclSaisie, detenteur.hParentConversion)) {
      ox::fn::DetruitSaisieConversion(pclSaisie, detenteur.hParentConversion);
      pclSaisie = nullptr;
      detenteur.hParentConversion = nullptr;
      return L"";
    }
  }
  return TexteBrut(*pclSaisie);
}

// A text that names a rich-text edit gives that edit's plain text; any other text is converted.
void TexteBrutDepuisTexte(CObjetComposante& appelant, CValeur& resultat, const wchar_t* pszTexte) {
  if (IReferenceChamp* pclReference = pclNomSaisieRTF(appelant, pszTexte)) {
    TexteBrutSaisieRTF(appelant, resultat, pclReference);
    pclReference->nLibere();
    return;
  }
  resultat.SetChaine(ConvertitRTFEnTexte(appelant, pszTexte ? pszTexte : L"").c_str());
}

// ---- 217: a file loaded

// A file's bytes as text: UTF-8 when they are valid UTF-8 (a byte-order mark left out), else the system's code page.
std::wstring TexteDesOctets(const uint8_t* pOctets, size_t nOctets) {
  static constexpr uint8_t kMarqueUtf8[] = {0xEF, 0xBB, 0xBF};
  if (nOctets >= sizeof kMarqueUtf8 && memcmp(pOctets, kMarqueUtf8, sizeof kMarqueUtf8) == 0) {
    pOctets += sizeof kMarqueUtf8;
    nOctets -= sizeof kMarqueUtf8;
  }
  if (nOctets == 0 || nOctets > INT32_MAX) return L"";
  const char* psz = reinterpret_cast<const char*>(pOctets);
  const int nTaille = static_cast<int>(nOctets);
  UINT nPage = CP_UTF8;
  int nUnites = MultiByteToWideChar(nPage, MB_ERR_INVALID_CHARS, psz, nTaille, nullptr, 0);
  if (nUnites <= 0) {
    nPage = CP_ACP;
    nUnites = MultiByteToWideChar(nPage, 0, psz, nTaille, nullptr, 0);
  }
  std::wstring texte(size_t(std::max(nUnites, 0)), L'\0');
  if (nUnites > 0) MultiByteToWideChar(nPage, 0, psz, nTaille, texte.data(), nUnites);
  return texte;
}

// The file read whole by the VM, which may also find it among the application's own files; false, with the VM's
// answer in the caller's error record as a lesser error, when it does not.
bool bLitFichier(CObjetComposante& appelant, const wchar_t* pszChemin, std::wstring& texte) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  CXError* pclErreur = appelant.pclGetErreur();
  if (pclErreur) pclErreur->Reinitialise();
  if (!pclVM) return false;
  ox::TamponModule tampon;
  const CXError* pclReponse = ox::pclDemandeFichier(*pclVM, pszChemin ? pszChemin : L"", tampon);
  if (pclReponse) {
    if (pclErreur) {
      pclErreur->Affecte(*pclReponse);
      pclErreur->SetNiveau(ox::kErrorLevelMinor);
    }
    return false;
  }
  texte = TexteDesOctets(tampon.pOctets(), tampon.nTaille);
  return true;
}

// 217: a file's text into a rich-text edit's window (as rich text when it is), or into a static text that shows
// rich text; false for any other control or a file that cannot be read.
bool bChargeFichierRTF(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszChemin) {
  // TODO(bridge): a reference's value holder, when it has one, takes the text as its value.
  CChamp* pclChamp = pclChampDeReference(pclReference);
  CChampSaisie* pclSaisie = pclSaisieRTFDeReference(pclReference);
  auto* pclLibelle = pclSaisie ? nullptr : dynamic_cast<CChampLibelle*>(pclChamp);
  if (pclLibelle && !pclLibelle->bTexteRiche()) pclLibelle = nullptr;
  if (!pclSaisie && !pclLibelle) {
    pclGetSaisieRTF(appelant, pclReference);
    return false;
  }
  std::wstring texte;
  if (!bLitFichier(appelant, pszChemin, texte)) return false;
  if (pclSaisie) {
    pclSaisie->SetTexteFenetre(texte.c_str());
    ValideEditeurColonne(*pclSaisie);
  } else {
    pclLibelle->SetLibelle(texte.c_str());
  }
  return true;
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kValeur = ox::arg::kTypedValue, kReference = ox::arg::kControlReference, kTexte = ox::arg::kText,
                   kTexteValeur = ox::arg::kTextValue, kChaine = ox::arg::kString79, kChaine82 = ox::arg::kString82;
constexpr Fonction k144f = Fonction::kRichTextAttribute, k206f = Fonction::kRichTextSearch,
                   k207f = Fonction::kRichTextReplace, k240f = Fonction::kRichTextInsert,
                   k241f = Fonction::kRichTextAppend, k181f = Fonction::kRichTextPlainText,
                   k217f = Fonction::kRichTextLoadFile;

constexpr DescSyntaxe k144[] = {
    Syntaxe<k144f, AttributRTFSelection, kValeur, kReference, kEntier>(),
    Syntaxe<k144f, AttributRTFSelectionValeur, kValeur, kReference, kEntier, kValeur>(),
    Syntaxe<k144f, AttributRTFPlageUn, kValeur, kReference, kEntier, kValeur, kEntier>(),
    Syntaxe<k144f, AttributRTFPlage, kValeur, kReference, kEntier, kValeur, kEntier, kEntier>(),
    Syntaxe<k144f, AttributTexteRTF, kValeur, kTexte, kEntier, kValeur, kEntier, kEntier>()};
constexpr DescSyntaxe k206[] = {
    Syntaxe<k206f, nChercheRTFSansOption, kEntier, kReference, kTexteValeur>(),
    Syntaxe<k206f, nChercheRTF, kEntier, kReference, kTexteValeur, kEntier>(),
    Syntaxe<k206f, nChercheRTFDepuis, kEntier, kReference, kTexteValeur, kEntier, kEntier>(),
    Syntaxe<k206f, nChercheTexteRTF2, kEntier, kTexteValeur, kTexteValeur>(),
    Syntaxe<k206f, nChercheTexteRTF3, kEntier, kTexteValeur, kTexteValeur, kEntier>(),
    Syntaxe<k206f, nChercheTexteRTF, kEntier, kTexteValeur, kTexteValeur, kEntier, kEntier>()};
constexpr DescSyntaxe k207[] = {
    Syntaxe<k207f, RemplaceSelectionRTF1, kRien, kReference, kTexteValeur>(),
    Syntaxe<k207f, RemplaceSelectionRTF2, kRien, kReference, kTexteValeur, kEntier>(),
    Syntaxe<k207f, RemplaceSelectionRTF, kRien, kReference, kTexteValeur, kEntier, kEntier>(),
    Syntaxe<k207f, sRemplaceTexteRTF1, kChaine, kTexteValeur, kTexteValeur, kEntier>(),
    Syntaxe<k207f, sRemplaceTexteRTF, kChaine, kTexteValeur, kTexteValeur, kEntier, kEntier>()};
constexpr DescSyntaxe k240[] = {Syntaxe<k240f, InsereRTF1, kRien, kReference, kTexteValeur>(),
                                Syntaxe<k240f, InsereRTF, kRien, kReference, kTexteValeur, kEntier>(),
                                Syntaxe<k240f, sInsereTexteRTF1, kChaine82, kTexteValeur, kTexteValeur>(),
                                Syntaxe<k240f, sInsereTexteRTF, kChaine82, kTexteValeur, kTexteValeur, kEntier>()};
constexpr DescSyntaxe k241[] = {Syntaxe<k241f, AjouteRTF, kRien, kReference, kTexteValeur>(),
                                Syntaxe<k241f, sAjouteTexteRTF, kChaine82, kTexteValeur, kTexteValeur>()};
constexpr DescSyntaxe k181[] = {Syntaxe<k181f, TexteBrutSaisieRTF, kValeur, kReference>(),
                                Syntaxe<k181f, TexteBrutDepuisTexte, kValeur, kTexteValeur>()};

constexpr DescSyntaxe k217[] = {Syntaxe<k217f, bChargeFichierRTF, kBooleen, kReference, kTexte>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(k144f, k144), ox::fn::Ligne(k181f, k181), ox::fn::Ligne(k206f, k206), ox::fn::Ligne(k207f, k207),
    ox::fn::Ligne(k217f, k217), ox::fn::Ligne(k240f, k240), ox::fn::Ligne(k241f, k241),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleTexteRiche = {"rich text", kLignes};
}  // namespace ox::fn
