// Plain answers of the common layer for operations whose own concern gives the full body in its own source. Each
// is a weak definition: the concern's body, once linked, replaces it.
#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/interface_thread.h"
#include "controls/base/standard_control.h"

#define OX_DEFAUT __attribute__((weak))

OX_DEFAUT bool CChamp::DonneFocus(int32_t, CChamp**) {
  if (HWND hWnd = hGetHwnd()) SetFocus(hWnd);
  return true;
}

OX_DEFAUT void CChamp::SetConteneur(CConteneurChamps* pclConteneur) {
  if (!pclConteneur && m_hierarchie.pclConteneur) {
    OublieChevauchements();
    VideListesChevauchement();
  }
  m_hierarchie.pclConteneur = pclConteneur;
}

OX_DEFAUT void CChamp::SetFenetreMere(CChamp* pclFenetre) { m_hierarchie.pclFenetreMere = pclFenetre; }

OX_DEFAUT void CChamp::SetPositionDpi(int32_t x, int32_t y, uint32_t) {
  m_geometrie.nX = x;
  m_geometrie.nY = y;
}

OX_DEFAUT void CChamp::SetTailleDpi(int32_t nLargeur, int32_t nHauteur) {
  m_geometrie.nLargeur = nLargeur;
  m_geometrie.nHauteur = nHauteur;
}

OX_DEFAUT bool CChamp::bExcluRecherche() { return false; }

OX_DEFAUT bool CChamp::bPeutPrendreFocus() {
  return ox::bDansOrdreTab(*this) && m_etat.bVisible && m_etat.nEtat == ox::kStateActive;
}

OX_DEFAUT int32_t CChamp::nDpiDepuis96(int32_t nValeur) { return nValeur; }

OX_DEFAUT CChamp* CChamp::pclGetChampParent() {
  if (m_hierarchie.pclConteneur) return &m_hierarchie.pclConteneur->ChampProprietaire();
  return m_hierarchie.pclFenetreMere;
}

OX_DEFAUT void CChampStandard::AppliqueDPI() {}

OX_DEFAUT void CChamp::AppliqueOrdreEmpilement() {}

OX_DEFAUT bool CChamp::bEstDescendant(CChamp* pclAncetre) {
  for (CChamp* pclParent = pclGetChampParent(); pclParent; pclParent = pclParent->pclGetChampParent()) {
    if (pclParent == pclAncetre) return true;
    if (pclParent == pclParent->pclGetChampParent()) break;
  }
  return false;
}

OX_DEFAUT int32_t CChamp::nGetDpi(int32_t) { return ox::kDesignDpi; }

OX_DEFAUT int32_t CChamp::nDpiVers96(int32_t nValeur) { return nValeur; }
OX_DEFAUT int32_t CChamp::nZoomPolice(int32_t nValeur) { return nValeur; }

// Answers that message handling asks before their concerns give the full bodies: coordinates and placement
// handlers pass the message on, the control has no controller of its own, and state questions answer as a plain
// visible, active control does.
OX_DEFAUT void CChamp::ClientVersEcran(POINT& point) {
  if (HWND hWnd = hGetHwnd()) ClientToScreen(hWnd, &point);
}
OX_DEFAUT void CChamp::MemoriseOrigineFenetre() {}
OX_DEFAUT void CChamp::RecalculeTailleClient() {}
OX_DEFAUT bool CChamp::bEstAffiche() { return m_etat.bVisible; }
OX_DEFAUT bool CChamp::bEstSansSaisie() { return false; }
OX_DEFAUT LRESULT CChamp::nTraiteTaille(WPARAM wParam, LPARAM lParam) {
  return ProcDefaut(hGetHwnd(), WM_SIZE, wParam, lParam);
}
OX_DEFAUT LRESULT CChamp::nTraitePositionEnCours(WPARAM wParam, LPARAM lParam) {
  return ProcDefaut(hGetHwnd(), WM_WINDOWPOSCHANGING, wParam, lParam);
}
OX_DEFAUT LRESULT CChamp::nTraitePositionChangee(WPARAM wParam, LPARAM lParam) {
  return ProcDefaut(hGetHwnd(), WM_WINDOWPOSCHANGED, wParam, lParam);
}

OX_DEFAUT bool CChamp::bNotificationEntreeSortie() { return false; }
OX_DEFAUT void CChamp::MetAJourApresFocus() {}
OX_DEFAUT bool CChamp::bAccepteSaisieContexte() { return ox::bEstThreadInterface(); }
