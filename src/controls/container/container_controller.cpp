#include "controls/container/container_controller.h"

#include <algorithm>

#include "controls/base/keep_alive.h"
#include "controls/container/container_base.h"

CControleurConteneur::CControleurConteneur(CChampConteneurBase* pclConteneur) : CControleurStandard(pclConteneur) {}

CChampConteneurBase* CControleurConteneur::pclConteneur() const {
  return static_cast<CChampConteneurBase*>(pclGetChamp());
}

const CControleur::Carte& CControleurConteneur::CarteMessages() const {
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_VSCROLL, &CControleurConteneur::OnDefilementVertical),
                               Entree(WM_HSCROLL, &CControleurConteneur::OnDefilementHorizontal),
                               Entree(WM_SYSCOMMAND, &CControleurConteneur::OnCommandeSysteme),
                           });
  return carte;
}

ox::Handled CControleurConteneur::OnTaille(ox::SizeEvent& evenement) {
  const ox::KeepAlive alive(pclGetChamp());
  const ox::Handled nSuite = CControleurStandard::OnTaille(evenement);
  if (alive.Continue() && pclConteneur()) pclConteneur()->OnTailleFenetre();
  return nSuite;
}

ox::Handled CControleurConteneur::OnMolette(ox::WheelEvent& evenement) {
  CChampConteneurBase* pclChamp = pclConteneur();
  if (!pclChamp || !pclChamp->bDefilementActif()) return ox::Handled::No;
  return pclChamp->Defilement().bOnMolette(evenement.nDelta) ? ox::Handled::Yes : ox::Handled::No;
}

LRESULT CControleurConteneur::OnCommandeSysteme(WPARAM wParam, LPARAM lParam) {
  const WPARAM nCommande = wParam & 0xFFF0;
  if (nCommande != SC_VSCROLL && nCommande != SC_HSCROLL) return 0;
  return nProcDefaut(WM_SYSCOMMAND, wParam, lParam);
}

LRESULT CControleurConteneur::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  const LRESULT lResultat = CControleurStandard::OnNcCalcSize(wParam, lParam);
  if (auto* pclChamp = pclConteneur()) RetireBarresFenetre(pclChamp->hGetHwnd(), wParam, lParam);
  return lResultat;
}

LRESULT CControleurConteneur::OnDefilementVertical(WPARAM wParam, LPARAM) {
  if (CChampConteneurBase* pclChamp = pclConteneur()) pclChamp->Defilement().OnDefilementVertical(wParam, false);
  return 0;
}

LRESULT CControleurConteneur::OnDefilementHorizontal(WPARAM wParam, LPARAM) {
  CChampConteneurBase* pclChamp = pclConteneur();
  if (pclChamp && pclChamp->hGetHwnd()) pclChamp->Defilement().OnDefilementHorizontal(wParam, false);
  return 0;
}
