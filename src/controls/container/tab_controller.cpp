// The tab control's controller: a press on a header activates its pane, the swipe and the window drag off the
// headers, the hover over the headers, a middle click that closes a dynamic pane, the keys of the strip, and the
// size changes and timers that lay out and animate the strip.
#include "controls/container/container_controller.h"
#include "controls/container/tab.h"

CControleurOnglet::CControleurOnglet(CChampOnglet* pclOnglet) : CControleurStandard(pclOnglet) {}

CChampOnglet* CControleurOnglet::pclOnglet() const { return static_cast<CChampOnglet*>(pclGetChamp()); }

ox::Handled CControleurOnglet::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab) return ox::Handled::No;
  const POINT point{evenement.x, evenement.y};
  if (pclTab->bCliqueFleche(point)) return ox::Handled::Yes;
  const int32_t n = pclTab->nVoletSousPoint(point);
  if (n < 0) {
    // Off the headers the swipe comes first, then a window dragged by its background moves.
    if (pclTab->bSourisPage(WM_LBUTTONDOWN, point)) return ox::Handled::Yes;
    return ox::bPresseDeplaceFenetre(*pclTab, evenement) ? ox::Handled::Yes : ox::Handled::No;
  }
  pclTab->ActiveOnglet(n);
  return ox::Handled::Yes;
}

ox::Handled CControleurOnglet::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampOnglet* pclTab = pclOnglet();
  if (pclTab && pclTab->bSourisPage(WM_LBUTTONUP, POINT{evenement.x, evenement.y})) return ox::Handled::Yes;
  return CControleurStandard::OnBoutonGaucheRelache(evenement);
}

ox::Handled CControleurOnglet::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab) return ox::Handled::No;
  const POINT point{evenement.x, evenement.y};
  if (pclTab->bSourisPage(WM_MOUSEMOVE, point)) return ox::Handled::Yes;
  const int32_t n = pclTab->nVoletSousPoint(point);
  if (n != pclTab->nGetOngletSurvole()) pclTab->ChangeSurvol(n);
  return SurvolDebut();
}

ox::Handled CControleurOnglet::OnSourisSortie() {
  if (CChampOnglet* pclTab = pclOnglet(); pclTab && pclTab->nGetOngletSurvole() >= 0) pclTab->ChangeSurvol(-1);
  return CControleurStandard::OnSourisSortie();
}

ox::Handled CControleurOnglet::OnBoutonMilieuRelache(ox::MouseEvent& evenement) {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab) return ox::Handled::No;
  const int32_t n = pclTab->nVoletSousPoint(POINT{evenement.x, evenement.y});
  if (!pclTab->pclGetVoletDynamique(n)) return ox::Handled::No;
  pclTab->FermeVoletDynamique(n);
  return ox::Handled::Yes;
}

ox::Handled CControleurOnglet::OnBoutonDroitRelache(ox::MouseEvent& evenement) {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab || !pclTab->sGetNomMenuContextuel().bVide()) return ox::Handled::No;
  CChamp* pclFenetre = pclTab->pclGetChampFenetreMere();
  const HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  const POINT point{evenement.x, evenement.y};
  if (!hFenetre || !pclTab->hGetHwnd() || pclTab->nVoletSousPoint(point) >= 0) return ox::Handled::No;
  POINT dansFenetre = point;
  MapWindowPoints(pclTab->hGetHwnd(), hFenetre, &dansFenetre, 1);
  SendMessageW(hFenetre, WM_RBUTTONUP, evenement.wParam, MAKELPARAM(dansFenetre.x, dansFenetre.y));
  return ox::Handled::Yes;
}

ox::Handled CControleurOnglet::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab) return ox::Handled::No;
  const bool bCtrl = ox::bToucheEnfoncee(VK_CONTROL);
  const bool bMaj = ox::bToucheEnfoncee(VK_SHIFT);
  return pclTab->bToucheBandeau(evenement.nCodeTouche, bCtrl, bMaj) ? ox::Handled::Yes : ox::Handled::No;
}

ox::Handled CControleurOnglet::OnTaille(ox::SizeEvent& evenement) {
  CControleurStandard::OnTaille(evenement);
  if (CChampOnglet* pclTab = pclOnglet()) pclTab->Redispose();
  return ox::Handled::No;
}

ox::Handled CControleurOnglet::OnMinuterie(ox::StateEvent& evenement) {
  CChampOnglet* pclTab = pclOnglet();
  return pclTab && pclTab->bOnMinuterieImageEntete(UINT_PTR(evenement.nValeur)) ? ox::Handled::Yes : ox::Handled::No;
}
