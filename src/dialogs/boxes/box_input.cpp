#include "dialogs/boxes/box_input.h"

#include <wchar.h>

#include <algorithm>

#include "bridge/values/value.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/focus_change.h"
#include "controls/edit/edit/edit.h"
#include "controls/simple/options/check_box.h"
#include "core/errors/error.h"
#include "dialogs/boxes/dialog_box.h"
#include "windows/window/window.h"

namespace {

constexpr const wchar_t* kPrefixeNom = L"OXINPUTBOX_INPUT";
constexpr const wchar_t* kFormatNom = L"%s_%08x_%08x";
// The message control of the box's window, under which the field goes, and the gaps around the field.
constexpr const wchar_t* kNomMessage = L"MESSAGE";
constexpr int32_t kEcart96 = 8;
// The room kept at the right of the window's client area for a stretched field.
constexpr int32_t kMargeDroite = 12;
// What a field of its natural size adds to its measured text, at 96 dpi: the room of the caret after the last
// character, and around the text's height.
constexpr int32_t kMargeLargeur = 6;
constexpr int32_t kMargeHauteur = 4;
// The field comes after every other control of the window.
constexpr int32_t kNumeroOrdre = 100;
// The size a check box takes before its layout.
constexpr int32_t kTailleInterrupteur = 100;
// Characters of a multi-line field, and of a single-line one that has nothing to measure.
constexpr int32_t kCaracteresMultiligne = 50;
constexpr int32_t kCaracteresParDefaut = 50;
constexpr int32_t kMesureMultiligne = 10000;
// The most characters of a numeric or currency mask taken from the settings.
constexpr int32_t kLongueurMasqueMax = 200;
// The type codes that the field's kind follows.
constexpr uint8_t kCodeBooleen = 1, kCodeMonnaie = 10;
constexpr uint8_t kCodeNumeriqueMin = 2, kCodeNumeriqueMax = 15;
constexpr uint8_t kCodeDate = 0x18, kCodeHeure = 0x19, kCodeDateHeure = 0x1A, kCodeDate8 = 0x80, kCodeHeure8 = 0x81;
constexpr uint8_t kCodeEntierSysteme = 14;
constexpr const wchar_t* kFormatRetourDateHeure = L"AAAAMMJJHHmmSS";
// What ends a numeric mask's decimals and is kept: the sign and bracket marks.
constexpr const wchar_t* kMarquesSigne = L";)-+";

bool bCodeEntier(uint8_t n) { return (n >= 2 && n <= 9) || n == kCodeEntierSysteme; }

// The field's kind for the variable's type code.
int32_t eTypePourCode(uint8_t n) {
  if (n == kCodeMonnaie) return ox::kEditCurrency;
  if (n >= kCodeNumeriqueMin && n <= kCodeNumeriqueMax) return ox::kEditNumeric;
  if (n == kCodeDate || n == kCodeDateHeure || n == kCodeDate8) return ox::kEditDate;
  if (n == kCodeHeure || n == kCodeHeure8) return ox::kEditTime;
  return ox::kEditText;
}

// The integer form of a numeric mask: each part from a "," to the end is cut, and what starts with a sign or
// bracket mark in the cut part is put back at the end.
void SansDecimales(CChaine& sMasque) {
  for (int32_t nVirgule; (nVirgule = sMasque.nChercheCaractere(L',')) >= 0;) {
    const CChaine sCoupe = sMasque.SuiteDepuis(nVirgule);
    sMasque.Tronque(nVirgule);
    const wchar_t* pszCoupe = sCoupe.pszOuVide();
    const size_t nMarque = wcscspn(pszCoupe, kMarquesSigne);
    if (pszCoupe[nMarque] != L'\0') sMasque.Ajoute(pszCoupe + nMarque);
  }
}

// The VM's mask settings of the current language; false when it gives none.
bool bReglagesMasquesLangue(ReglagesMasquesSaisie&) {
  // TODO(bridge): the VM's mask settings object of the current language (character set, numeric, date, time and
  // currency masks), also sent to the field's window with message 0x748.
  return false;
}

// The value that a variable of that type code receives from the field: the field's value in the variable's type.
void ConvertitPourVariable(CValeur& valeur, uint8_t nCode) {
  if (valeur.nCode() != nCode) valeur.nConvertitType(nCode);
}

}  // namespace

bool bTypeSaisieAccepte(const CValeur* pclVariable) {
  if (pclVariable == nullptr) return false;
  using ox::TypeCode;
  const uint8_t n = pclVariable->nCode();
  const auto code = static_cast<TypeCode>(n);
  return (n != 0 && n < 0x20) || n == 0x49 || code == TypeCode::kCharW || code == TypeCode::kHeapTextW ||
         code == TypeCode::kShortText8A || code == TypeCode::kShortText9A || code == TypeCode::kTextA134;
}

void MasqueSaisieReglages(const ReglagesMasquesSaisie& reglages, int32_t eType, uint8_t nCodeType, CChaine& sMasque,
                          CChaine& sFormatRetour) {
  sMasque.Vide();
  sFormatRetour.Vide();
  switch (eType) {
    case ox::kEditNumeric:
      sMasque.AffecteN(reglages.sNumerique.pszOuVide(), kLongueurMasqueMax);
      if (bCodeEntier(nCodeType)) SansDecimales(sMasque);
      break;
    case ox::kEditDate:
      sMasque.AffecteChaine(reglages.sDate);
      if (nCodeType == kCodeDateHeure) {
        CChaine sHeure(reglages.sHeure);
        sHeure.Remplace(L"MM", L"mm");
        sMasque.AjouteCaractere(L' ');
        sMasque.Ajoute(sHeure.pszOuVide());
        sFormatRetour.Affecte(kFormatRetourDateHeure);
      }
      break;
    case ox::kEditTime:
      sMasque.AffecteChaine(reglages.sHeure);
      break;
    case ox::kEditCurrency:
      sMasque.AffecteN(reglages.sMonetaire.pszOuVide(), kLongueurMasqueMax);
      break;
    default:
      break;
  }
}

void NomChampSaisieBoite(int64_t nIdentifiant, CChaine& sNom) {
  const auto n = static_cast<uint64_t>(nIdentifiant);
  sNom.Formate(kFormatNom, kPrefixeNom, static_cast<unsigned>(n >> 32), static_cast<unsigned>(n & 0xFFFFFFFFU));
}

// ---- Creation

CChamp* CSaisieBoite::pclCreeInterrupteurBoite(HWND hParent, int32_t x, int32_t y, const wchar_t* pszNom) {
  ox::DemandeCreationChamp demande;
  demande.x = x;
  demande.y = y;
  demande.nLargeur = m_fenetre.nDpiDepuis96(kTailleInterrupteur);
  demande.nHauteur = m_fenetre.nDpiDepuis96(kTailleInterrupteur);
  CXError erreur;
  CChamp* pclChamp = m_fenetre.Conteneur().pclCreeChamp(static_cast<int32_t>(ox::ControlType::CheckBox), pszNom,
                                                        hParent, &demande, &erreur);
  auto* pclCase = dynamic_cast<CChampInterrupteur*>(pclChamp);
  if (pclCase == nullptr) return pclChamp;
  // TODO(dialogs): a message that carries a saved check box gives it the look designed for it.
  if (pclCase->nGetNbOptions() < 1) pclCase->SetNbOptions(1);
  pclCase->SetLibelleOption(0, m_pszLibelle != nullptr ? m_pszLibelle : L"");
  return pclChamp;
}

void CSaisieBoite::AppliqueMasque(CChampSaisie& saisie, int32_t eType, uint8_t nCodeType, int32_t* pnEtire) {
  // A mask that the program set for this box, once.
  if (m_pclMasque != nullptr && !m_pclMasque->bNull() && m_pclMasque->nCode() != 0) {
    CValeur masque(*m_pclMasque);
    if (masque.bEstChaine()) {
      const wchar_t* pszMasque = nullptr;
      if (masque.pGetTampon(&pszMasque, nullptr) == 0 && pszMasque != nullptr && *pszMasque != L'\0') {
        saisie.AppliqueMasque(masque, nullptr, nullptr, 0);
        *pnEtire = 0;
        return;
      }
    } else if (masque.bEstNumerique()) {
      CValeur code(masque);
      if (code.nConvertitType(static_cast<uint16_t>(ox::TypeCode::kInt32)) == 0) {
        int32_t n = 0;
        memcpy(&n, code.pZone(), sizeof n);
        if (n != 0) {
          saisie.AppliqueMasque(code, nullptr, nullptr, 0);
          return;
        }
      }
    }
  }
  ReglagesMasquesSaisie reglages;
  if (!bReglagesMasquesLangue(reglages)) return;
  if (reglages.nJeuCaracteres >= 0) {
    CValeur jeu;
    jeu.SetEntier(reglages.nJeuCaracteres);
    saisie.bSetProprieteParId(Property::CharacterSet, jeu, nullptr);
  }
  if (eType == ox::kEditText) return;
  CChaine sMasque;
  CChaine sFormatRetour;
  MasqueSaisieReglages(reglages, eType, nCodeType, sMasque, sFormatRetour);
  CValeur masque;
  masque.SetChaine(sMasque.pszOuVide());
  // A return mask of its own replaces the storage format that the kind's default mask would hand on.
  if (!sFormatRetour.bVide()) saisie.LibereMasque();
  saisie.AppliqueMasque(masque, nullptr, sFormatRetour.bVide() ? nullptr : sFormatRetour.psz(), 0);
}

CChamp* CSaisieBoite::pclCreeChampSaisieBoite(HWND hParent, int32_t x, int32_t y, const wchar_t* pszNom,
                                              int32_t* pnEtire) {
  CValeur* pclVariable = static_cast<CValeur*>(m_description.pclVariableSaisie);
  if (!bTypeSaisieAccepte(pclVariable)) return nullptr;
  const uint8_t nCode = pclVariable->nCode();
  if (nCode == kCodeBooleen) {
    *pnEtire = 0;
    return pclCreeInterrupteurBoite(hParent, x, y, pszNom);
  }
  ox::DemandeCreationChamp demande;
  demande.x = x;
  demande.y = y;
  CXError erreur;
  CChamp* pclChamp = m_fenetre.Conteneur().pclCreeChamp(ox::kEditType, pszNom, hParent, &demande, &erreur);
  auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclChamp);
  if (pclSaisie == nullptr) return pclChamp;
  // TODO(dialogs): a message that carries a saved edit field gives it the look designed for it.
  const int32_t eType = eTypePourCode(nCode);
  bool bMultiligne = false;
  if (eType != ox::kEditText) {
    *pnEtire = 0;
  } else {
    CValeur valeur(*pclVariable);
    const wchar_t* pszTexte = nullptr;
    if (valeur.bEstChaine() && valeur.pGetTampon(&pszTexte, nullptr) == 0 && pszTexte != nullptr)
      bMultiligne = wcsstr(pszTexte, L"\r\n") != nullptr;
    if (pclSaisie->nGetTailleSaisieMax() > 0) *pnEtire = 0;
  }
  pclSaisie->SetTypeSaisie(eType);
  if (eType == ox::kEditNumeric) pclSaisie->SetSousTypeNumerique(nCode);
  if (bMultiligne) {
    // Several lines are a style of the window: it is made again with it.
    pclSaisie->m_bMultiligne = true;
    static_cast<CChamp*>(pclSaisie)->RecreeFenetre(hParent);
  }
  pclSaisie->m_bModifie = false;
  AppliqueMasque(*pclSaisie, eType, nCode, pnEtire);
  return pclChamp;
}

CChamp* CSaisieBoite::pclAjouteChampSaisieBoite(int32_t* pnEtire) {
  const HWND hFenetre = m_fenetre.hGetHwnd();
  auto* pclVariable = static_cast<CValeur*>(m_description.pclVariableSaisie);
  if (hFenetre == nullptr || !bTypeSaisieAccepte(pclVariable)) return nullptr;
  // Under the message, at its left edge.
  int32_t x = m_fenetre.nDpiDepuis96(kEcart96 * 2);
  int32_t y = x;
  if (CChamp* pclMessage = m_fenetre.Conteneur().pclChercheParNom(kNomMessage)) {
    x = pclMessage->Geometrie().nX;
    y = pclMessage->Geometrie().nY + pclMessage->Geometrie().nHauteur;
  }
  CChaine sNom;
  NomChampSaisieBoite(m_description.nIdentifiant(), sNom);
  CChamp* pclChamp = pclCreeChampSaisieBoite(hFenetre, x, y, sNom.psz(), pnEtire);
  if (pclChamp == nullptr) return nullptr;
  // TODO(windows): the window's defaults for new controls (its model field's look) are applied to the field.
  CValeur valeur(*pclVariable);
  pclChamp->bSetProprieteParId(Property::Value, valeur, nullptr);
  ox::FixeNumeroOrdre(*pclChamp, kNumeroOrdre);
  return pclChamp;
}

// ---- Layout

void CalculeTailleTexte(CChamp& champ, int32_t nCaracteres, bool bNumerique, SIZE& taille) {
  taille = SIZE{};
  const HWND hwnd = champ.hGetHwnd();
  HDC hdc = GetDC(hwnd);
  if (hdc == nullptr) return;
  const auto hPolice = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  const HGDIOBJ hAvant = hPolice != nullptr ? SelectObject(hdc, hPolice) : nullptr;
  SIZE mesure{};
  int32_t nMoyenne = 0;
  if (bNumerique) {
    GetTextExtentPoint32W(hdc, L"0123456789", 10, &mesure);
    nMoyenne = mesure.cx / 10;
  } else {
    GetTextExtentPoint32W(hdc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &mesure);
    nMoyenne = (mesure.cx / 26 + 1) / 2;
  }
  TEXTMETRICW metriques{};
  GetTextMetricsW(hdc, &metriques);
  if (hAvant != nullptr) SelectObject(hdc, hAvant);
  ReleaseDC(hwnd, hdc);
  taille.cx = nMoyenne * nCaracteres + 2;
  taille.cy = metriques.tmHeight;
  // The frames: what the window has around its client area.
  RECT rcFenetre{};
  RECT rcClient{};
  GetWindowRect(hwnd, &rcFenetre);
  GetClientRect(hwnd, &rcClient);
  taille.cx += (rcFenetre.right - rcFenetre.left) - rcClient.right;
  taille.cy += (rcFenetre.bottom - rcFenetre.top) - rcClient.bottom;
}

void CalculeTailleSaisie(CChampSaisie& saisie, SIZE& taille) {
  const int32_t eType = saisie.eGetTypeSaisie();
  // Numeric and currency fields are measured with the digits' average width.
  const bool bNumerique = eType == ox::kEditNumeric || eType == ox::kEditCurrency;
  int32_t nCaracteres = 0;
  SIZE mesure{};
  if (eType != ox::kEditText) {
    const wchar_t* pszMasque = nullptr;
    CValeur masque(saisie.m_clMasqueSaisie);
    if (masque.bEstChaine() && masque.pGetTampon(&pszMasque, nullptr) == 0 && pszMasque != nullptr)
      nCaracteres = static_cast<int32_t>(wcslen(pszMasque));
  } else if (saisie.m_bMultiligne) {
    nCaracteres = kCaracteresMultiligne;
    saisie.SetTaille(kMesureMultiligne, kMesureMultiligne);
    // The lines with the room that the edit keeps around its text, so that the last one shows whole.
    if (!saisie.bTailleContenu(mesure, kMesureMultiligne, kMesureMultiligne, 0)) mesure = SIZE{};
  } else {
    CChaine sTexte;
    saisie.GetTexteFenetre(sTexte, 0);
    nCaracteres = sTexte.nLongueur();
    if (saisie.nGetTailleSaisieMax() > 0) nCaracteres = saisie.nGetTailleSaisieMax();
    if (nCaracteres == 0) nCaracteres = kCaracteresParDefaut;
  }
  CalculeTailleTexte(saisie, nCaracteres, bNumerique, taille);
  taille.cx = std::max(taille.cx, mesure.cx);
  taille.cy = std::max(taille.cy, mesure.cy);
}

CChamp* CSaisieBoite::pclChamp() {
  CChaine sNom;
  NomChampSaisieBoite(m_description.nIdentifiant(), sNom);
  return m_fenetre.Conteneur().pclChercheParNom(sNom.psz());
}

void CSaisieBoite::DimensionneChampSaisieBoite(int32_t nEtire) {
  CChamp* pclChamp = this->pclChamp();
  if (pclChamp == nullptr) return;
  // TODO(dialogs): a message that carries a saved control of the field's type gives its size as the minimum, and
  // the saved edit's sizing option word: a single-line text field of its maximum length (16 without one), and a
  // stretched field wider than 200 anchored by the words 0, 0, 12 and 0.
  SIZE minimum{};
  SIZE taille{};
  if (pclChamp->nGetType() == ox::kEditType) {
    auto& saisie = static_cast<CChampSaisie&>(*pclChamp);
    CalculeTailleSaisie(saisie, taille);
    if (nEtire != 0) {
      RECT rcClient{};
      GetClientRect(m_fenetre.hGetHwnd(), &rcClient);
      taille.cx = rcClient.right - m_fenetre.nDpiDepuis96(kMargeDroite) - pclChamp->Geometrie().nX;
    } else {
      taille.cx += pclChamp->nDpiDepuis96(kMargeLargeur);
    }
    taille.cy += pclChamp->nDpiDepuis96(kMargeHauteur);
  } else if (auto* pclCase = dynamic_cast<CChampInterrupteur*>(pclChamp)) {
    pclCase->GetTailleIdeale(taille);
  }
  const int32_t nLargeur = std::max(taille.cx, minimum.cx);
  const int32_t nHauteur = std::max(taille.cy, minimum.cy);
  pclChamp->SetTaille(nLargeur, nHauteur);
  // A field made at run time has no reference size yet: anchoring starts from this one.
  pclChamp->SetReferenceTaille(nLargeur, nHauteur, 0);
  FaitPlaceAuChamp(*pclChamp);
  // A stretched edit follows the window's width; the window has its final size by then.
  if (nEtire != 0 && pclChamp->nGetType() == ox::kEditType) {
    CValeur ancrage;
    ancrage.SetEntier(ox::kAnchorWidth);
    pclChamp->bSetProprieteParId(Property::Anchoring, ancrage, nullptr);
  }
  // The user types at once.
  pclChamp->DonneFocus(ox::kFocusReasonFunction, nullptr);
}

// The buttons move down, and the window grows, to make room for the field under the message.
void CSaisieBoite::FaitPlaceAuChamp(CChamp& champ) {
  const int32_t nEcart = m_fenetre.nDpiDepuis96(kEcart96);
  const int32_t nBasChamp = champ.Geometrie().nY + champ.Geometrie().nHauteur + nEcart;
  int32_t nHautBoutons = INT32_MAX;
  CConteneurChamps& conteneur = m_fenetre.Conteneur();
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclAutre = conteneur.pclGetChampI(i);
    if (pclAutre != &champ && pclAutre->nGetType() == static_cast<int32_t>(ox::ControlType::Button))
      nHautBoutons = std::min(nHautBoutons, pclAutre->Geometrie().nY);
  }
  if (nHautBoutons == INT32_MAX || nHautBoutons >= nBasChamp) return;
  const int32_t dy = nBasChamp - nHautBoutons;
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclAutre = conteneur.pclGetChampI(i);
    if (pclAutre->nGetType() == static_cast<int32_t>(ox::ControlType::Button))
      pclAutre->SetPosition(pclAutre->Geometrie().nX, pclAutre->Geometrie().nY + dy);
  }
  RECT rcFenetre{};
  GetWindowRect(m_fenetre.hGetHwnd(), &rcFenetre);
  SetWindowPos(m_fenetre.hGetHwnd(), nullptr, 0, 0, rcFenetre.right - rcFenetre.left,
               rcFenetre.bottom - rcFenetre.top + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSaisieBoite::LitChampSaisieBoite() {
  auto* pclVariable = static_cast<CValeur*>(m_description.pclVariableSaisie);
  CChamp* pclChamp = this->pclChamp();
  if (pclVariable == nullptr || pclChamp == nullptr) return;
  CValeur valeur;
  CXError erreur;
  if (!pclChamp->bGetProprieteParId(Property::Value, valeur, &erreur)) return;
  ConvertitPourVariable(valeur, pclVariable->nCode());
  *pclVariable = valeur;
}
