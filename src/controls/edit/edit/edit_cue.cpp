// The edit's cue text and its bounds in the tooltip: which cue text applies (the application's own, or a sentence
// built from the bounds, or the mandatory-input text), the tooltip that adds the bounds sentence to the control's
// own, and the fade of the cue text from grey to the background when the user enters the field.
#include <windows.h>

#include <stdint.h>

#include "controls/base/control_display_state.h"
#include "controls/base/focus_change.h"
#include "controls/edit/edit/edit.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/text/host_texts.h"
#include "draw/elements/edit_element.h"

namespace {

// The host texts of the automatic cue text: a mandatory input without bounds, both bounds (%1 lower, %2 upper),
// the lower one only (%1) and the upper one only (%2).
constexpr uint32_t kTexteSaisieObligatoire = 1938;
constexpr uint32_t kTexteDeuxBornes = 5944;
constexpr uint32_t kTexteBorneMin = 5946;
constexpr uint32_t kTexteBorneMax = 5947;

// The fade: its window timer, one step every 20 ms, 10 % a step, from the grey level 128.
constexpr UINT_PTR kMinuterieFondu = 0x9A5;
constexpr UINT kPeriodeFondu = 20;
constexpr int32_t kPasFondu = 10;
constexpr int32_t kGrisFondu = 128;

// Repaint options of a fade step (the content without the frame, at once) and of a shown or hidden cue text.
constexpr uint32_t kInvalideFondu = 0x2002004;
constexpr uint32_t kInvalideIndication = 1;

// The focus reasons that start the fade: a click, a function, a holder and the two forced moves.
constexpr int32_t kRaisonDeplacementForce = 7;
bool bRaisonFondu(int32_t nRaison) {
  return nRaison == ox::kFocusReasonClick || nRaison == ox::kFocusReasonFunction || nRaison == ox::kFocusReasonHolder ||
         nRaison == kRaisonDeplacementForce || nRaison == ox::kFocusReasonForced9;
}

bool bTypeAvecBornes(int32_t eType) { return eType == ox::kEditNumeric || eType == ox::kEditDuration; }

}  // namespace

// ---- Which cue text applies

bool CChampSaisie::bBornesApplicables() {
  return bTypeAvecBornes(m_eTypeSaisie) && (bBorneDefinie(m_clValeurMin) || bBorneDefinie(m_clValeurMax));
}

bool CChampSaisie::bIndicationAutomatique() {
  const bool bSansTexte = !m_pszTexteInvite || !m_pszTexteInvite[0];
  return m_bInviteAuto && bSansTexte && (bBornesApplicables() || m_bObligatoire);
}

bool CChampSaisie::bAIndication() { return (m_pszTexteInvite && m_pszTexteInvite[0]) || bIndicationAutomatique(); }

bool CChampSaisie::bIndicationAffichee() {
  if (EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay) return true;
  return m_bInviteVisible;
}

bool CChampSaisie::bBulleBornes() { return m_bBulleBornes && (bBornesApplicables() || m_bObligatoire); }

void CChampSaisie::GetTexteBornes(CChaine& sTexte) {
  sTexte.Vide();
  if (m_bObligatoire && !bBornesApplicables()) {
    bChargeTexteHote(&gstDescripteurModule, kTexteSaisieObligatoire, sTexte);
    return;
  }
  const bool bMin = bBorneDefinie(m_clValeurMin);
  const bool bMax = bBorneDefinie(m_clValeurMax);
  CChaine sMin, sMax;
  if (bMin) FormateValeur(m_clValeurMin, sMin, false);
  // A zero that counts as empty formats as nothing: the lower bound still reads "0".
  if (bMin && sMin.bVide() && m_bZeroEstVide && m_eTypeSaisie == ox::kEditNumeric) sMin.Affecte(L"0");
  if (bMax) FormateValeur(m_clValeurMax, sMax, false);
  uint32_t nTexte = kTexteDeuxBornes;
  if (!bMax) nTexte = kTexteBorneMin;
  if (!bMin) nTexte = kTexteBorneMax;
  bFormateMessageHote(&gstDescripteurModule, nTexte, &sTexte, sMin.pszOuVide(), sMax.pszOuVide());
}

// ---- Tooltip

void CChampSaisie::GetBulle(CChaine& sTexte) {
  if (bBulleBornes()) {
    GetTexteBornes(sTexte);
    const wchar_t* pszPropre = pszGetBulle();
    if (pszPropre[0]) {
      sTexte.Ajoute(L"\r\n");
      sTexte.Ajoute(pszPropre);
    }
    return;
  }
  CChamp* pclCombo = nullptr;
  if (bEstPartieCombo(&pclCombo) && pclCombo) {
    sTexte.Affecte(pclCombo->pszGetBulleAffichee());
    return;
  }
  sTexte.Affecte(pszGetBulle());
}

bool CChampSaisie::bABulle() {
  CChamp* pclCombo = nullptr;
  if (bEstPartieCombo(&pclCombo) && pclCombo) return pclCombo->pszGetBulleAffichee()[0] != 0;
  return pszGetBulle()[0] || bBulleBornes();
}

const wchar_t* CChampSaisie::pszGetBulleAffichee() const {
  // The window's tooltip shows the composed text: the bounds sentence before the control's own tooltip.
  auto& saisie = const_cast<CChampSaisie&>(*this);
  saisie.GetBulle(saisie.m_sBulleComposee);
  return m_sBulleComposee.pszOuVide();
}

// The tip registered for the edit: the composed text goes to the window's tooltip, the own text stays.
void CChampSaisie::InscritBulle(uint32_t nDrapeaux) {
  CChaine sTexte;
  GetBulle(sTexte);
  // The control keeps its own text, so that the bounds are never added twice: a composed text goes to the
  // window's tooltip alone.
  if (sTexte.bEgalChaine(CChaine(pszGetBulle())))
    SetBulle(sTexte.pszOuVide(), nDrapeaux);
  else
    MontreTexteBulle(sTexte.pszOuVide());
}

// ---- Fade of the cue text

void CChampSaisie::CommenceFondu(int32_t nRaison) {
  if (!bRaisonFondu(nRaison) || !bAIndication() || !bIndicationAffichee() || m_nMinuterieInvite) return;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  m_nFonduInvite = 0;
  m_nMinuterieInvite = SetTimer(hWnd, kMinuterieFondu, kPeriodeFondu, nullptr);
}

void CChampSaisie::AvanceFondu() {
  m_nFonduInvite += kPasFondu;
  if (m_nFonduInvite >= 100) {
    if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, kMinuterieFondu);
    m_nMinuterieInvite = 0;
    TermineFondu();
    return;
  }
  uint32_t nFond = ox::kCouleurDefaut;
  if (CElementStyleSaisie* pclStyle = pclGetStyleSaisie())
    nFond = bCouleurParDefaut(pclStyle->cadreChamp.nCouleurFond) ? pclStyle->cadre().nCouleurFond
                                                                 : pclStyle->cadreChamp.nCouleurFond;
  const COLORREF rgbFond = bCouleurParDefaut(nFond) ? RGB(255, 255, 255) : nCouleurRGB(nFond);
  const int32_t p = m_nFonduInvite;
  const auto melange = [p](int32_t c) { return static_cast<BYTE>((c * p + kGrisFondu * (100 - p)) / 100); };
  m_rgbTexteInvite = RGB(melange(GetRValue(rgbFond)), melange(GetGValue(rgbFond)), melange(GetBValue(rgbFond)));
  Invalide(nullptr, kInvalideFondu);
  MetAJourFenetre();
}

void CChampSaisie::TermineFondu() {
  if (m_nMinuterieInvite) {
    if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, kMinuterieFondu);
    m_nMinuterieInvite = 0;
  }
  if (!bAIndication()) return;
  m_bInviteVisible = false;
  m_rgbTexteInvite = ox::kCouleurInviteDefaut;
  Invalide(nullptr, kInvalideIndication);
  MetAJourFenetre();
}

void CChampSaisie::ReafficheIndication() {
  if (!bAIndication()) return;
  if (m_nMinuterieInvite) {
    if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, kMinuterieFondu);
    m_nMinuterieInvite = 0;
    m_nFonduInvite = 0;
    m_rgbTexteInvite = ox::kCouleurInviteDefaut;
    Invalide(nullptr, kInvalideIndication);
  }
  if (!m_bInviteVisible) {
    m_bInviteVisible = true;
    Invalide(nullptr, kInvalideIndication);
  }
}
