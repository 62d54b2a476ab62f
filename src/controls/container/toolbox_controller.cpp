// The toolbox's controller: a press on a pane header opens that pane, the mouse over the headers marks the one under
// it, Tab and the keys that move between panes, and a size change that places the panes again.
#include "controls/container/toolbox.h"

#include "draw/tooltips/tooltip.h"

CControleurBoiteAOutils::CControleurBoiteAOutils(CChampBoiteAOutils* pclBoite) : CControleurStandard(pclBoite) {}

CChampBoiteAOutils* CControleurBoiteAOutils::pclBoite() const {
  return static_cast<CChampBoiteAOutils*>(pclGetChamp());
}

ox::Handled CControleurBoiteAOutils::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampBoiteAOutils* pclB = pclBoite();
  if (!pclB || !pclB->bEstActif()) return ox::Handled::No;
  const int32_t n = pclB->nVoletSousPoint(POINT{evenement.x, evenement.y});
  if (n < 0) return ox::Handled::No;
  // The tip of the header under the mouse goes with the press.
  if (CChamp* pclFenetre = pclB->pclGetChampFenetreMere())
    if (CInfoBulle* pclBulle = pclFenetre->pclGetInfoBulleExistante()) pclBulle->LibereBulleEnAttente(nullptr);
  pclB->OngletClique(n);
  return ox::Handled::No;
}

ox::Handled CControleurBoiteAOutils::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampBoiteAOutils* pclB = pclBoite();
  if (!pclB) return ox::Handled::No;
  const int32_t n = pclB->nVoletSousPoint(POINT{evenement.x, evenement.y});
  pclB->SetEnteteSurvolee(n);
  return CControleurStandard::OnSourisDeplacee(evenement);
}

ox::Handled CControleurBoiteAOutils::OnSourisSortie() {
  if (CChampBoiteAOutils* pclB = pclBoite()) pclB->SetEnteteSurvolee(-1);
  return CControleurStandard::OnSourisSortie();
}

bool CControleurBoiteAOutils::bTraiteToucheAvant(ox::KeyEvent& evenement) {
  CChampBoiteAOutils* pclB = pclBoite();
  if (!pclB || evenement.nCodeTouche != VK_TAB) return false;
  pclB->RegleTab();
  return true;
}

ox::Handled CControleurBoiteAOutils::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  CChampBoiteAOutils* pclB = pclBoite();
  if (!pclB) return ox::Handled::No;
  const bool bCtrl = ox::bToucheEnfoncee(VK_CONTROL);
  const bool bMaj = ox::bToucheEnfoncee(VK_SHIFT);
  return pclB->bToucheBoite(evenement.nCodeTouche, bCtrl, bMaj) ? ox::Handled::Yes : ox::Handled::No;
}

ox::Handled CControleurBoiteAOutils::OnTaille(ox::SizeEvent& evenement) {
  CControleurStandard::OnTaille(evenement);
  if (CChampBoiteAOutils* pclB = pclBoite()) {
    pclB->RafraichitDisposition();
    pclB->PlaceTousVolets();
  }
  return ox::Handled::No;
}
