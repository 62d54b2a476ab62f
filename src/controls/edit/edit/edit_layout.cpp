// The edit's refresh, the re-creation of its window and the settings that need either: the storage format of
// its date, time or duration mask, link detection, spell checking and ink.
#include <windows.h>

#include <stdint.h>

#include "controls/edit/edit/edit.h"
#include "masks/date_mask.h"
#include "masks/duration_mask.h"
#include "masks/mask.h"

namespace {
// What an HTML edit's host window redraws besides the control layer's refresh.
constexpr UINT kRedessinHTML = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN;
// The refresh flags after a link or spelling overlay is taken away.
constexpr uint32_t kRafraichitSansSurcouche = 0x2000;
// The mode of `MetAJourAffichage` after a change that can change the width the value needs.
constexpr int32_t kAffichageLargeur = 1;
}  // namespace

void CChampSaisie::Rafraichit(const RECT* pRect, uint32_t nDrapeaux) {
  const HWND hwnd = hGetHwnd();
  if (!hwnd) return;
  // The control layer leaves out a suspended control.
  Invalide(pRect, nDrapeaux);
  if (bEstHTML()) RedrawWindow(hwnd, pRect, nullptr, kRedessinHTML);
}

int32_t CChampSaisie::nGetPremiereLigneVisible() {
  const HWND hwnd = hGetHwnd();
  return hwnd ? static_cast<int32_t>(SendMessageW(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0)) : 0;
}

void CChampSaisie::RecreeFenetre() {
  const HWND hAncienne = hGetHwnd();
  if (!hAncienne) return;
  const int32_t nPremiere = m_bMultiligne ? nGetPremiereLigneVisible() : -1;
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  const CValeur valeur(m_clValeur);
  const bool bFocus = bAFocus();
  CChamp::RecreeFenetre(GetParent(hAncienne));
  m_clValeur = valeur;
  const HWND hNouvelle = hGetHwnd();
  if (!hNouvelle) return;
  if (bFocus) SetFocus(hNouvelle);
  SetTexteFenetre(sTexte.pszOuVide());
  SetSelection(nDebut, nFin, true);
  if (nPremiere >= 0) {
    const int32_t nNouvelle = nGetPremiereLigneVisible();
    if (nNouvelle != nPremiere) SendMessageW(hNouvelle, EM_LINESCROLL, 0, nPremiere - nNouvelle);
  }
}

void CChampSaisie::MetAJourAffichage(int32_t nMode, intptr_t nPremier, intptr_t nSecond) {
  // TODO(edit): a numeric edit whose text no longer fits shows the application's overflow text, and a rich edit
  // whose content fits drops its horizontal range, with the displayed text's width measure.
  MajAscenseursAuto();
  if (!hGetHwnd()) return;
  if (nPremier != 0 || nSecond != 0 || nMode != 0) {
    ActualiseBarresDefilement(true);
    ActualiseBarresDefilement(false);
  }
  (void)kAffichageLargeur;
}

const wchar_t* CChampSaisie::pszGetFormatStockage() {
  if (!m_pclMasque) return L"";
  if (m_eTypeSaisie == ox::kEditDuration) {
    auto* pclDuree = dynamic_cast<CMasqueDuree*>(m_pclMasque);
    return pclDuree ? pclDuree->pszGetFormatStockage() : L"";
  }
  CMasqueDate* pclDate = m_pclMasque->pclGetMasqueDate();
  return pclDate ? pclDate->pszGetFormatStockage() : L"";
}

void CChampSaisie::SetFormatStockage(const wchar_t* pszFormat) {
  if (!m_pclMasque) return;
  // The mask is made again around the new format, its length kept.
  constexpr int32_t kGardeLongueur = 0x1;
  const CValeur masque(m_clMasqueSaisie);
  AppliqueMasque(masque, nullptr, pszFormat ? pszFormat : L"", kGardeLongueur);
}

void CChampSaisie::SetOptionLiens(bool bActive) {
  if (bActive == m_bLiens) return;
  m_bLiens = bActive;
  if (!hGetHwnd()) return;
  // TODO(edit): where links apply, the link-detection object is made and finds the text's links.
  if (!bLiensActifs()) Rafraichit(nullptr, kRafraichitSansSurcouche);
}

void CChampSaisie::SetOptionOrthographe(bool bActive) {
  if (bActive == m_bCorrectionAuto) return;
  m_bCorrectionAuto = bActive;
  if (!hGetHwnd()) return;
  // TODO(edit): an active check makes the spelling object, which checks the text.
  if (!bActive) Rafraichit(nullptr, kRafraichitSansSurcouche);
}

void CChampSaisie::SetSaisieEncre(bool bActive) {
  if (!bEstRTF()) return;
  m_bEncre = bActive;
  m_bEncreActive = bActive;
  if (!hGetHwnd()) return;
  if (!bEtatFenetre()) {
    RecreeFenetre();
  } else {
    EnvoieModeEncre();
  }
}

void CChampSaisie::EnvoieModeEncre() {
  // The rich window's ink modes: disabled, ink and gestures.
  constexpr UINT kDefinitModeEncre = 0x602;
  constexpr WPARAM kEncreDesactivee = 0, kEncreEtGestes = 2;
  if (const HWND hwnd = hGetHwnd())
    SendMessageW(hwnd, kDefinitModeEncre, m_bEncreActive ? kEncreEtGestes : kEncreDesactivee, 0);
}
