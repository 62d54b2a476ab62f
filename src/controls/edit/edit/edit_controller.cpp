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
