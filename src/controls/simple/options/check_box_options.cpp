// The option-level operations of the check box that its controller and keyboard use: the hit test, the neighbour
// searches, the current option, the redraw of one option and the tooltip of the option under the mouse.
#include <algorithm>

#include "controls/base/keep_alive.h"
#include "controls/simple/options/check_box.h"

bool CChampInterrupteur::bDansOption(int32_t nIndice, POINT point) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption) return false;
  const RECT& rect = m_bCocheOptionEntiere ? pclOption->GetRectDessin() : pclOption->GetRectOption();
  return PtInRect(&rect, point) != FALSE;
}

bool CChampInterrupteur::bSourisDansOption(int32_t nIndice) {
  if (bMiseAJourRetenue() || !hGetHwnd()) return false;
  POINT point{};
  GetCursorPos(&point);
  ScreenToClient(hGetHwnd(), &point);
  return bDansOption(nIndice, point);
}

int32_t CChampInterrupteur::nOptionSousPoint(int32_t x, int32_t y, bool bAvecGrises) {
  for (int32_t i = 0; i < nGetNbOptions(); ++i) {
    COptionInterrupteur& option = *m_options[size_t(i)];
    const int32_t nEtat = option.nGetEtat();
    if (nEtat != ox::kOptionActive && !(bAvecGrises && nEtat == ox::kOptionGreyed)) continue;
    if (!option.bAffichee()) continue;
    if (bDansOption(i, POINT{x, y})) return i;
  }
  return ox::kNoOption;
}

int32_t CChampInterrupteur::nOptionSuivante(int32_t i) {
  for (int32_t j = std::max(i + 1, 0); j < nGetNbOptions(); ++j)
    if (m_options[size_t(j)]->bSelectionnable()) return j;
  return ox::kNoOption;
}

int32_t CChampInterrupteur::nOptionPrecedente(int32_t i) {
  for (int32_t j = std::min(i, nGetNbOptions()) - 1; j >= 0; --j)
    if (m_options[size_t(j)]->bSelectionnable()) return j;
  return ox::kNoOption;
}

int32_t CChampInterrupteur::nOptionColonnePrecedente(int32_t i) {
  const int32_t c = nGetNbColonnes();
  const int32_t r = (nGetNbOptions() - 1 + c) / c;
  if (c < 2 || r < 1 || i < r || i >= nGetNbOptions()) return ox::kNoOption;
  for (int32_t j = i - r; j >= 0; j -= r)
    if (m_options[size_t(j)]->bSelectionnable()) return j;
  return ox::kNoOption;
}

int32_t CChampInterrupteur::nOptionColonneSuivante(int32_t i) {
  const int32_t c = nGetNbColonnes();
  const int32_t n = nGetNbOptions();
  const int32_t r = (n - 1 + c) / c;
  if (c < 2 || r < 1 || i < 0 || i >= n - r) return ox::kNoOption;
  for (int32_t j = i + r; j < n; j += r)
    if (m_options[size_t(j)]->bSelectionnable()) return j;
  return ox::kNoOption;
}

void CChampInterrupteur::InvalideOption(const RECT& rect, uint32_t /*nDrapeaux*/) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || bEstSuspendu()) return;
  InvalidateRect(hWnd, &rect, FALSE);
}

void CChampInterrupteur::RedessineOption(int32_t nIndice, uint32_t nDrapeaux) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption) return;
  RECT rect = pclOption->GetRectOption();
  if (m_bCocheOptionEntiere) {
    const RECT& second = pclOption->GetRectDessin();
    rect.bottom = std::max(rect.bottom, second.bottom);
  }
  InvalideOption(rect, nDrapeaux);
}

void CChampInterrupteur::SetOptionCourante(int32_t nIndice, bool bEnfonce, bool bParUtilisateur) {
  // A stale or negative index names no option: it only clears the current one.
  if (nIndice != ox::kNoSelection && !bOptionValide(nIndice)) nIndice = ox::kNoOption;
  const int32_t nAncienne = m_nCourante;
  if (COptionInterrupteur* pclAncienne = pclGetOption(nAncienne)) {
    const bool bSurvol = bSourisDansOption(nAncienne);
    pclAncienne->SetFocus(false);
    pclAncienne->SetEnfonce(false);
    RedessineOption(nAncienne, ox::kRedrawOptionPress);
    pclAncienne->MetAJourEtat(
        {.bSurvol = bSurvol, .bSuivi = bParUtilisateur, .nRedessin = ox::kRedrawOptionPress, .bToujours = bALiaison()});
  }
  m_nCourante = nIndice;
  if (bParUtilisateur && nIndice != nAncienne && bALiaison()) {
    const ox::KeepAlive alive(*this);
    SignaleModification();
    if (!alive.Continue()) return;
  }
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption) return;
  pclOption->SetEnfonce(bEnfonce);
  pclOption->SetFocus(true);
  pclOption->MetAJourEtat({.bSurvol = bSourisDansOption(nIndice),
                           .bSuivi = bParUtilisateur,
                           .nRedessin = ox::kRedrawOptionPress,
                           .bToujours = bAFocus()});
  if (bEstPartiellementMasque() && hGetHwnd()) InvalideTout(0, ox::kRedrawOptionWhole);
}

void CChampInterrupteur::MetAJourBulleOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  const CChaine& sTexte = pclOption && pclOption->bAffichee() && !pclOption->sGetBulle().bVide()
                              ? pclOption->sGetBulle()
                              : m_sBulleControle;
  if (wcscmp(sTexte.pszOuVide(), pszGetBulle()) == 0) return;
  SetBulle(L"", 2);
  SetBulle(sTexte.pszOuVide(), 2);
}

void CChampInterrupteur::AnnulePression() {
  const HWND hWnd = hGetHwnd();
  if (hWnd && GetCapture() == hWnd) ReleaseCapture();
  for (int32_t i = 0; i < nGetNbOptions(); ++i) {
    COptionInterrupteur& option = *m_options[size_t(i)];
    if (!option.bEnfonce()) continue;
    option.MetAJourEtat(
        {.bSurvol = bSourisDansOption(i), .enfonce = false, .bRetient = true, .nRedessin = ox::kRedrawOptionPress});
  }
}

void CChampInterrupteur::MemoriseOptionMenu(POINT ecran) {
  if (ecran.x == -1 && ecran.y == -1) {
    m_nOptionMenu = ox::kNoOption;
    return;
  }
  if (hGetHwnd()) ScreenToClient(hGetHwnd(), &ecran);
  m_nOptionMenu = nOptionSousPoint(ecran.x, ecran.y, false);
}
