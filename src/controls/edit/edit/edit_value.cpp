// The edit's value and the text of its window: putting a typed value into the edit, putting a text into the
// window, reading the window back and reading the value. A text edit keeps its value in its window; the other
// kinds keep the typed value in `m_clValeur` and show it formatted through the mask.
#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <string>

#include "bridge/context/application_context.h"
#include "bridge/context/display_services.h"
#include "bridge/settings/text_conversions.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_warnings.h"
#include "controls/base/formatting_effects.h"
#include "controls/base/property.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/edit/edit/edit_view.h"
#include "core/time/duration.h"
#include "draw/markup/markup_drawing.h"
#include "masks/date_mask.h"
#include "masks/duration_mask.h"
#include "masks/mask.h"
#include "masks/numeric_mask.h"
#include "masks/text_mask.h"
#include "ox220obj/vm_calc.h"

namespace {
using ox::TypeCode;

// The text's escape character and the pair that marks a text as not marked up.
constexpr wchar_t kEchappement = 0x1B;
constexpr wchar_t kEchappementNonBalise = L'B';
// The code pages of the edit's texts.
constexpr uint32_t kPageCodeOccidental = 1252;
// Decimals of a number shown by an edit that has no numeric mask.
constexpr int32_t kDecimalesSansMasque = 12;
// The largest byte integer.
constexpr int64_t kOctetMax = 127;
// The standard text that the application shows for the no-input value.
constexpr int32_t kTexteSansSaisie = 3;

constexpr uint8_t Code(TypeCode code) { return static_cast<uint8_t>(code); }

bool bCodeUnicode(uint8_t nCode) {
  return nCode == Code(TypeCode::kVmString) || nCode == Code(TypeCode::kTextW20) || nCode == Code(TypeCode::kCharW) ||
         nCode == Code(TypeCode::kHeapTextW);
}
bool bTexte8Bits(uint8_t nCode) {
  return (nCode >= Code(TypeCode::kChar8) && nCode <= Code(TypeCode::kVmString8)) ||
         (nCode >= Code(TypeCode::kTextA21) && nCode <= Code(TypeCode::kTextA23)) || nCode == Code(TypeCode::kTextA134);
}
bool bTexte(uint8_t nCode) { return bCodeUnicode(nCode) || bTexte8Bits(nCode); }
// The integer types that a rounded number is stored into.
bool bEntierArrondi(uint8_t nCode) {
  return (nCode >= Code(TypeCode::kUInt8) && nCode <= Code(TypeCode::kInt64)) ||
         nCode == Code(TypeCode::kSystemInteger);
}
bool bReel(uint8_t nCode) { return nCode == Code(TypeCode::kReal32) || nCode == Code(TypeCode::kReal64); }
// Integers of every width, the 32-bit alias included.
bool bEntier(uint8_t nCode) { return nCode >= Code(TypeCode::kUInt8) && nCode <= Code(TypeCode::kInt32Alias); }

// Half up: 12.5 gives 13 and -12.5 gives -12.
int64_t nArrondiDemiHaut(double rValeur) { return static_cast<int64_t>(floor(rValeur + 0.5)); }

// Converts in place to a UTF-16 text in the code page; false, with the value unchanged, on failure.
bool bConvertitEnTexte(CValeur& valeur, uint32_t nPageCode) {
  uint32_t anOptions[4] = {nPageCode, 0, 0, 0};
  return !ox::bEchec(valeur.nConvertitType(ox::kVmTypeText, anOptions, 1));
}

// An 8-bit text decoded in place in the code page (0: the system's); false for a value of another type.
bool bConvertitEnTexte8Bits(CValeur& valeur, uint32_t nPageCode) {
  if (!bTexte8Bits(valeur.nCode())) return false;
  CValeur octets(valeur);
  CChaineVMA chaine;
  if (octets.nConvertitType(Code(TypeCode::kVmString8)) != ox::kResultOk || octets.nLitType19(chaine) != ox::kResultOk)
    return false;
  CChaine sTexte;
  ox::AffecteMultiOctet(sTexte, chaine.pszTexte(), nPageCode);
  valeur.SetChaine(sTexte.pszOuVide());
  return true;
}

// The UTF-16 text of a byte string read in the code page.
void DecodeOctets(const CValeur& valeur, uint32_t nPageCode, CValeur& resultat) {
  CValeur porteur;
  resultat.SetChaine(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nPageCode), 1));
}

// Every lone "\n" becomes "\r\n" when the text holds a line feed and no "\r\n" pair.
bool bNormaliseFinsDeLigne(const wchar_t* pszTexte, std::wstring& resultat) {
  if (!wcschr(pszTexte, L'\n') || wcsstr(pszTexte, L"\r\n")) return false;
  resultat.clear();
  for (const wchar_t* p = pszTexte; *p; ++p) {
    if (*p == L'\n') resultat.push_back(L'\r');
    resultat.push_back(*p);
  }
  return true;
}

// Whether 8-bit bytes declare themselves UTF-8 in their first "<meta " tag: the first "UTF-8" of the bytes must
// lie inside that tag, before its ">".
bool bHtmlDeclareUtf8(const char* pszOctets, size_t nOctets) {
  const std::string_view octets(pszOctets, nOctets);
  const size_t nMeta = octets.find("<meta ");
  if (nMeta == std::string_view::npos) return false;
  const size_t nFin = octets.find('>', nMeta);
  const size_t nUtf8 = octets.find("UTF-8");
  return nFin != std::string_view::npos && nUtf8 != std::string_view::npos && nUtf8 > nMeta && nUtf8 < nFin;
}
}  // namespace

// ---- Kinds of text

bool CChampSaisie::bEstTexteLibre() {
  if (m_eTypeSaisie != ox::kEditText) return false;
  if (bEstRTF() || bEstHTML()) return true;
  return !m_pclMasque || m_pclMasque->bEstVide();
}

uint16_t CChampSaisie::nGetTypeVMEffectif() {
  if (bFenetreActive(this) && !m_bTextesUTF8) {
    if (m_wTypeVM == ox::kVmTypeText) return Code(TypeCode::kHeapText8);
    if (m_wTypeVM == Code(TypeCode::kVmString)) return Code(TypeCode::kVmString8);
  }
  return m_wTypeVM;
}

uint32_t CChampSaisie::nGetPageCode() {
  if (m_bTextesUTF8) return ox::kPageCodeUtf8;
  if (m_nPageCode != -1) return static_cast<uint32_t>(m_nPageCode);
  // A window that names no code page of its own, or names 0, leaves it to the application.
  CChamp* pclFenetre = pclGetChampFenetreMere();
  const int32_t nFenetre = pclFenetre && pclFenetre != this ? pclFenetre->nGetPageCodePropre() : ox::kCodePageNone;
  if (nFenetre != ox::kCodePageNone && nFenetre != 0) return static_cast<uint32_t>(nFenetre);
  return nPageCodeApplication;
}

bool CChampSaisie::bFenetreAnsi() {
  if (m_bTextesUTF8) return false;
  // A rich-text edit on the newer rich-edit library works in UTF-16.
  if (bEstRTF() && !m_bRichEditAncien) return false;
  const uint32_t nPageCode = nGetPageCode();
  return (nPageCode == 0 || nPageCode == kPageCodeOccidental) && bFenetreActive(this);
}

int32_t CChampSaisie::nGetNbDecimales(bool bSaisie) {
  CMasque* pclMasque = nullptr;
  if (!bGetMasqueNumerique(&pclMasque)) return 0;
  CMasqueNumerique* pclNumerique = pclMasque->pclGetMasqueNumerique();
  if (!pclNumerique) return 0;
  return pclNumerique->nGetDecimalesValeur(bSaisie);
}

// ---- Putting a value in

void CChampSaisie::SetValeur(const CValeur& valeur) {
  SetValeurInterne(valeur);
  if (m_bChargement) {
    // A control being loaded (a table's cell control) follows its formatting rules, and stops while it is still
    // being loaded.
    AppliqueReglesMef(ox::kRaisonCellule);
    if (m_bChargement) return;
  }
  if (bAIndication() && bEstVide() && !bAFocus()) ReafficheIndication();
}

void CChampSaisie::SetValeurInterne(const CValeur& valeur) {
  const bool bFenetre = hGetHwnd() != nullptr;
  if (!bFenetre && (bEstHTML() || bEstRTF())) {
    // The text is put when the window is made.
    m_clValeur = valeur;
    m_texteRiche.bValeurEnAttente = bEstRTF();
    return;
  }
  if (valeur.nType() & VAL_BLANC) {
    CValeur special;
    special.SetChaine(ox::pszTexteSpecial(kTexteSansSaisie));
    SetValeur(special);
    m_clValeur.AjouteDrapeaux(VAL_BLANC);
    if (bFenetre) AfficheValeur(bAFocus(), false);
    return;
  }
  if (bEstTexteLibre()) m_clValeur.FixeType(static_cast<uint16_t>(m_clValeur.nType() & ~VAL_BLANC));
  if (valeur.bNull()) {
    CValeur vide;
    vide.SetChaine(L"");
    SetValeur(vide);
    return;
  }
  if (!m_bMultiligne && bTexte(valeur.nCode()) && ox::bAvertissementsActifs(this)) {
    // A line feed that a single line cannot show is reported in checking mode; the value is stored all the same.
    CValeur porteur;
    if (wcschr(pszValeurEnChaine(valeur, porteur), L'\n'))
      ErreurAvertissement(this, bAvertissementParFenetre(), ox::kWarningLineFeedSingleLine);
  }
  if (bEstTexteLibre()) {
    SetValeurTexte(valeur);
    return;
  }
  ConvertitEtStockeValeur(valeur, m_clValeur);
  if (!bFenetre) return;
  if (m_eTypeSaisie == ox::kEditNumeric && m_bVideSiNull &&
      (valeur.bNull() || (valeur.bEstChaine() && bValeurTexteVide(valeur)) ||
       (m_clValeur.bEstChaine() && bValeurTexteVide(m_clValeur)))) {
    // The numeric mask's rendering of an empty value, when it has one; else nothing at all.
    if (bMasqueAfficheVide())
      AfficheValeurVide();
    else
      SetTexteFenetre(L"");
    return;
  }
  // While loading, the editing form needs the focus and a host that takes it.
  bool bEdition = bAFocus();
  // While loading it also needs its holder's consent, and no holder (table, looper or container) gives one: the
  // display form is used.
  if (m_bChargement) bEdition = false;
  AfficheValeur(bEdition, false);
}

void CChampSaisie::ConvertitEtStockeValeur(const CValeur& valeur, CValeur& destination) {
  uint16_t nCible = nGetTypeVMEffectif();
  const uint8_t nCodeCible = static_cast<uint8_t>(nCible);
  const uint8_t nCode = valeur.nCode();
  destination = valeur;
  if (nCodeCible == Code(TypeCode::kInt8) && bEntier(nCode) && nValeurEntier64(valeur) > kOctetMax) {
    // A byte edit keeps the largest byte rather than the low byte of a larger number.
    const int8_t nOctet = static_cast<int8_t>(kOctetMax);
    uint8_t abZone[ox::kVmTemporaryAreaSize] = {};
    memcpy(abZone, &nOctet, sizeof(nOctet));
    destination.AdopteValeurVM(Code(TypeCode::kInt8), abZone);
  } else if (bEntierArrondi(nCodeCible)) {
    // Numbers with a fraction are rounded half up into an integer edit.
    bool bArrondi = false;
    double rNombre = 0;
    if (bTexte(nCode)) {
      CValeur porteur;
      const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
      if (wcschr(pszTexte, L'.')) {
        rNombre = wcstod(pszTexte, nullptr);
        bArrondi = true;
      }
    } else if (nCode == Code(TypeCode::kCurrency)) {
      // An amount is rounded exactly, half away from zero, as every currency rounding is.
      CMonetaire montant{};
      if (nGetMontant(valeur, montant) == 0 && CMonetaire::Arrondit(&montant, 0)) {
        wchar_t szMontant[CMonetaire::kTextCapacity];
        CMonetaire::EnTexte(szMontant, &montant);
        destination.SetEntier64(_wcstoi64(szMontant, nullptr, 10));
      }
    } else if (bReel(nCode) ||
               (nCode == Code(TypeCode::kNumberObject) && (valeur.nType() & (VAL_NULL | VAL_BLANC)) == 0)) {
      rNombre = rValeurReel(valeur);
      bArrondi = true;
    }
    if (bArrondi) {
      const int64_t nArrondi = nArrondiDemiHaut(rNombre);
      if (nCodeCible == Code(TypeCode::kInt32) && nArrondi >= INT32_MIN && nArrondi <= INT32_MAX)
        destination.SetEntier(static_cast<int32_t>(nArrondi));
      else
        destination.SetEntier64(nArrondi);
    }
  }
  // An 8-bit text edit keeps a UTF-16 text as it is where the control may hold UTF-16 texts.
  if ((nCodeCible == Code(TypeCode::kHeapText8) || nCodeCible == Code(TypeCode::kVmString8)) && bCodeUnicode(nCode) &&
      bUnicodeAutorise())
    nCible = nCode;
  if (destination.nCode() != static_cast<uint8_t>(nCible)) {
    uint32_t anOptions[4] = {nGetPageCode(), 0, 0, 0};
    destination.nConvertitType(nCible, bTexte(static_cast<uint8_t>(nCible)) ? anOptions : nullptr, 1);
  }
  if (m_eTypeSaisie == ox::kEditText && m_pclMasque && m_pclMasque->bReformateTexte()) {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(destination, porteur, static_cast<int32_t>(nGetPageCode()));
    if (*pszTexte) {
      CChaine sFormate;
      m_pclMasque->bFormateAffichage(pszTexte, sFormate, nullptr);
      SetTexteDansValeur(destination, sFormate.pszOuVide());
    }
  }
}

void CChampSaisie::SetValeurTexte(const CValeur& valeur) {
  if (!m_bTextesUTF8 && bFenetreActive(this) && valeur.nCode() == Code(TypeCode::kVmBytes)) {
    CValeur texte;
    DecodeOctets(valeur, nGetPageCode(), texte);
    SetValeurTexte(texte);
    return;
  }
  CValeur copie;
  const CValeur* pclTexte = &valeur;
  if (!bCodeUnicode(valeur.nCode())) {
    copie = valeur;
    if (copie.nCode() == Code(TypeCode::kLibraryObject)) copie.nConvertitType(Code(TypeCode::kHeapText8));
    uint32_t nPageCode = bEstRTF() ? 0 : nGetPageCode();
    if (bEstHTML() && (copie.nCode() == Code(TypeCode::kHeapText8) || copie.nCode() == Code(TypeCode::kVmString8))) {
      CChaineVMA octets;
      CValeur porteur(copie);
      if (porteur.nConvertitType(Code(TypeCode::kVmString8)) == ox::kResultOk &&
          porteur.nLitType19(octets) == ox::kResultOk && octets.pszTexte() &&
          bHtmlDeclareUtf8(octets.pszTexte(), static_cast<size_t>(octets.nLongueur())))
        nPageCode = ox::kPageCodeUtf8;
    }
    if (!bConvertitEnTexte8Bits(copie, nPageCode) && !bConvertitEnTexte(copie, nPageCode)) copie.SetChaine(L"");
    pclTexte = &copie;
  }
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(*pclTexte, porteur);
  CChaine sCourt;
  if (!m_bMultiligne && !bEstRTF()) pszTexte = LimiteLongueur(pszTexte, sCourt);
  std::wstring sLignes;
  if (bNormaliseFinsDeLigne(pszTexte, sLignes)) pszTexte = sLignes.c_str();
  if (!hGetHwnd()) return;
  if (bEstRTF()) {
    SetTexteRTF(pszTexte);
    return;
  }
  SetTexteFenetre(pszTexte, false);
}

const wchar_t* CChampSaisie::LimiteLongueur(const wchar_t* pszTexte, CChaine& sCourt) {
  const int32_t nMax = nGetTailleSaisieMax();
  if (!pszTexte || !*pszTexte || nMax <= 0) return pszTexte;
  if (static_cast<int32_t>(wcsnlen(pszTexte, static_cast<size_t>(nMax) + 1)) <= nMax) return pszTexte;
  sCourt.AffecteN(pszTexte, nMax);
  return sCourt.pszOuVide();
}

void TronqueSansBalise(CChaine& sTexte, int32_t n) {
  if (n < 0 || wcschr(sTexte.pszOuVide(), kEchappement)) return;
  if (sTexte.nLongueur() > n) sTexte.Tronque(n);
}

void CChampSaisie::SetTexteFenetre(const wchar_t* pszTexte, bool bSansTraitement) {
  if (!pszTexte) pszTexte = L"";
  // The application may have texts lose their trailing blanks, except a text that comes untouched or while loading.
  CChaine sSansBlancs;
  const size_t nLongueur = wcslen(pszTexte);
  if (gpclContexteApplication && gpclContexteApplication->bEstSupprimeEspacesFin() && !bSansTraitement &&
      !m_bChargement && nLongueur > 0 && pszTexte[nLongueur - 1] == L' ') {
    sSansBlancs.Affecte(pszTexte);
    sSansBlancs.SupprimeEspacesFin();
    pszTexte = sSansBlancs.pszOuVide();
  }
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  if (!pclVue) return;
  const wchar_t szNonBalise[] = {kEchappement, kEchappementNonBalise, 0};
  if (wcschr(pszTexte, kEchappement) && !wcsstr(pszTexte, szNonBalise)) {
    // The window shows the interpreted text; the source is kept for reading back.
    delete[] m_pszTexteBalise;
    const size_t nTaille = wcslen(pszTexte) + 1;
    m_pszTexteBalise = new wchar_t[nTaille];
    wmemcpy(m_pszTexteBalise, pszTexte, nTaille);
    CChaine sTexte;
    ExtraitTexteBalise(pszTexte, sTexte, nullptr, ox::kExtraitSansSeparateurs);
    // The view's own reading must not answer the source while the shown text goes in.
    wchar_t* pszSource = std::exchange(m_pszTexteBalise, nullptr);
    pclVue->SetTexte(sTexte.pszOuVide(), -1);
    m_pszTexteBalise = pszSource;
    return;
  }
  delete[] std::exchange(m_pszTexteBalise, nullptr);
  pclVue->SetTexte(pszTexte, -1);
}

bool CChampSaisie::bGetTexteBalise(CChaine& sTexte) {
  if (!m_pszTexteBalise || bEstPartieCombo()) return false;
  sTexte.Affecte(m_pszTexteBalise);
  return true;
}

void CChampSaisie::GetTexteFenetre(CChaine& sTexte, int32_t nOption) {
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  if (!pclVue) return;
  if (m_pszTexteBalise && (nOption & ox::kTexteTelQuAffiche)) {
    wchar_t* pszSource = std::exchange(m_pszTexteBalise, nullptr);
    pclVue->LitTexteFenetre(sTexte);
    m_pszTexteBalise = pszSource;
  } else {
    pclVue->LitTexteFenetre(sTexte);
  }
  if ((nOption & ox::kTexteLignesSimples) && (bEstRTF() || bEstHTML())) sTexte.Remplace(L"\r\n", L"\n");
}

// ---- Reading the value

void CChampSaisie::GetValeur(CValeur& valeur) {
  if (bEstHTML() || bEstRTF()) {
    if (!hGetHwnd()) {
      valeur = m_clValeur;
      return;
    }
    // The window's thread reads the text of its own rich or HTML view.
    if (bRedirigeLecture(Property::Value, valeur)) return;
  }
  if (m_eTypeSaisie == ox::kEditText) {
    if (m_clValeur.nType() & VAL_BLANC) {
      valeur.SetChaine(L"");
      return;
    }
    CChaine sTexte;
    if (CInterfaceVueSaisie* pclVue = pclGetFenetreVue()) pclVue->GetTexte(sTexte);
    valeur.SetChaine(sTexte.pszOuVide());
    return;
  }
  valeur = m_clValeur;
  if (m_eTypeSaisie == ox::kEditDuration) {
    CChaine sTexte;
    GetTexteFenetre(sTexte, 0);
    if (auto* pclDuree = dynamic_cast<CMasqueDuree*>(m_pclMasque)) {
      CChaine sStockage;
      pclDuree->sLitSaisie(sTexte.pszOuVide(), sStockage);
      // The stored form is days and HHMMSSmmm, not a count of milliseconds; a text that reads as none is 0.
      int64_t nDuree = 0;
      if (nTexteVersDuree(nDuree, sStockage.pszOuVide()) != 0) nDuree = 0;
      uint8_t abZone[ox::kVmTemporaryAreaSize] = {};
      memcpy(abZone, &nDuree, sizeof(nDuree));
      valeur.AdopteValeurVM(Code(TypeCode::kDuration), abZone);
    }
  }
  // A currency conversion keeps the value to the decimals that it rounds to.
  if (m_nConversion != 0 && m_pclConversion) CConvertisseurMonetaire::Arrondit(valeur, m_pclConversion->m_nDecimales);
}

void CChampSaisie::ValeurVersTexte(const CValeur& valeur, CChaine& sTexte, bool bSaisie) {
  if (valeur.nCode() == Code(TypeCode::kEmpty) || (valeur.nType() & VAL_BLANC)) return;
  if (valeur.nCode() == Code(TypeCode::kVmString)) {
    if (valeur.nType() & (VAL_NULL | VAL_BLANC)) {
      sTexte.Vide();
      return;
    }
    CValeur porteur;
    sTexte.Affecte(pszValeurEnChaine(valeur, porteur));
    return;
  }
  const uint32_t nPageCode = nGetPageCode();
  CValeur copie(valeur);
  const uint8_t nCode = valeur.nCode();
  if (m_eTypeSaisie != ox::kEditText && nCode >= Code(TypeCode::kCurrency) && nCode <= Code(TypeCode::kNumberObject)) {
    const int32_t nDecimales = m_eTypeSaisie == ox::kEditNumeric ? nGetNbDecimales(bSaisie) : kDecimalesSansMasque;
    CChaine sNombre;
    sValeurNumeriqueEnTexte(valeur, sNombre, nDecimales);
    copie.SetChaine(sNombre.pszOuVide());
  } else if (nCode == Code(TypeCode::kVmBytes)) {
    DecodeOctets(valeur, nPageCode, copie);
  }
  if (!bConvertitEnTexte8Bits(copie, nPageCode) && !bConvertitEnTexte(copie, nPageCode)) {
    sTexte.Vide();
    return;
  }
  CValeur porteur;
  sTexte.Affecte(pszValeurEnChaine(copie, porteur));
}

// ---- The window's text in its storage form

void CChampSaisie::ConvertitTexteStockage(CChaine& sTexte) {
  switch (m_eTypeSaisie) {
    case ox::kEditNumeric:
      if (m_pclMasque && m_pclMasque->nGetType() == ox::kTypeHexa) {
        CChaine sValeur;
        static_cast<CMasqueHexa*>(m_pclMasque)->sHexaVersValeur(sTexte.pszOuVide(), sValeur);
        sTexte = sValeur;
        return;
      }
      ConvertitTexteNumerique(sTexte);
      return;
    case ox::kEditDate:
    case ox::kEditTime: {
      CMasqueDate* pclDate = m_pclMasque ? m_pclMasque->pclGetMasqueDate() : nullptr;
      if (!pclDate || !*pclDate->pszGetFormatStockage()) return;
      CChaine sStockage;
      pclDate->sFormate(sTexte.pszOuVide(), sStockage, bAFocus() ? ox::kFormeEdition : 0);
      sTexte = sStockage;
      return;
    }
    case ox::kEditDuration:
      if (auto* pclDuree = dynamic_cast<CMasqueDuree*>(m_pclMasque)) {
        CChaine sStockage;
        pclDuree->sLitSaisie(sTexte.pszOuVide(), sStockage);
        sTexte = sStockage;
      }
      return;
    default:
      return;
  }
}

void CChampSaisie::ConvertitTexteNumerique(CChaine& sTexte) {
  CMasque* pclMasque = nullptr;
  if (!bGetMasqueNumerique(&pclMasque)) return;
  CMasqueNumerique* pclNumerique = pclMasque->pclGetMasqueNumerique();
  if (!pclNumerique) return;
  CChaine sValeur;
  pclNumerique->sTexteVersValeur(sTexte.pszOuVide(), sValeur, bAFocus());
  sTexte = sValeur;
}
