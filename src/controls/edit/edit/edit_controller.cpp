#include "controls/edit/edit/edit_controller.h"

#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"

CControleurSaisieBase::CControleurSaisieBase(CChampSaisie* pclSaisie) : CControleurStandard(pclSaisie) {}

CChampSaisie* CControleurSaisieBase::pclGetSaisie() const { return static_cast<CChampSaisie*>(pclGetChamp()); }

const CControleur::Carte& CControleurSaisieBase::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_CTLCOLOREDIT, &CControleurSaisieBase::OnCouleurs),
                               Entree(WM_CTLCOLORSTATIC, &CControleurSaisieBase::OnCouleurs),
                               Entree(WM_PAINT, &CControleurSaisieBase::OnPeintureSysteme),
                               Entree(WM_ERASEBKGND, &CControleurSaisieBase::OnPeintureSysteme),
                           });
  return carte;
}

LRESULT CControleurSaisieBase::OnCouleurs(WPARAM wParam, LPARAM lParam) {
  auto* pclVue = dynamic_cast<CVueChampSaisie_Win32*>(pclGetChamp()->pclGetVue());
  const HBRUSH hBrosse = pclVue ? pclVue->hCouleursFenetre(reinterpret_cast<HDC>(wParam)) : nullptr;
  if (hBrosse) return reinterpret_cast<LRESULT>(hBrosse);
  return nProcDefaut(nMessageCourant(), wParam, lParam);
}

LRESULT CControleurSaisieBase::OnPeintureSysteme(WPARAM wParam, LPARAM lParam) {
  return nProcDefaut(nMessageCourant(), wParam, lParam);
}

LRESULT CControleurSaisieBase::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  RECT* pPremier = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
  if (!pPremier || !pclGetChamp()) return CControleurStandard::OnNcCalcSize(wParam, lParam);
  const RECT exterieur = *pPremier;
  CChampSaisie* pclSaisie = pclGetSaisie();
  pclSaisie->PrepareCadres(exterieur.right - exterieur.left, exterieur.bottom - exterieur.top);
  const LRESULT lResultat = CControleurStandard::OnNcCalcSize(wParam, lParam);
  // A moved top edge moves the text: the whole client area is drawn again.
  return pclSaisie->bPlaceZoneTexte(exterieur, *pPremier) ? 0 : lResultat;
}
