/*
 * Routes three window messages through a table built on the base controller's, while mouse moves
 * and timer ticks arrive through overridden virtual methods. The hit test's answer decides whether
 * the label's window gets the press that OnAppuiGauche handles. An event or an effect step may
 * destroy the label, so the code around both holds a KeepAlive and asks it before using the label
 * again.
 */
#include "controls/simple/label/label_controller.h"

#include "controls/base/keep_alive.h"
#include "controls/base/window_options.h"
#include "controls/simple/label/label.h"
#include "controls/simple/label/label_effects.h"

CControleurLibelle::CControleurLibelle(CChampLibelle* pclLibelle) : CControleurStandard(pclLibelle) {}

CChampLibelle& CControleurLibelle::Libelle() const { return *static_cast<CChampLibelle*>(pclGetChamp()); }

const CControleur::Carte& CControleurLibelle::CarteMessages() const {
  // Built on the first call and shared by all labels; the base table passed in keeps the standard
  // messages reachable.
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_NCHITTEST, &CControleurLibelle::OnTestZone),
                               Entree(WM_LBUTTONDOWN, &CControleurLibelle::OnAppuiGauche),
                               Entree(WM_NCPAINT, &CControleurLibelle::OnPeintureNonClient),
                           });
  return carte;
}

LRESULT CControleurLibelle::OnTestZone(WPARAM wParam, LPARAM lParam) {
  CChampLibelle& libelle = Libelle();
  // This test comes first, so it wins over the label's own transparency setting.
  if (libelle.bAccepteSaisieContexte()) return HTTRANSPARENT;
  if (!libelle.bTransparentSourisLibelle()) return HTCLIENT;
  return nProcDefaut(WM_NCHITTEST, wParam, lParam);
}

LRESULT CControleurLibelle::OnAppuiGauche(WPARAM wParam, LPARAM lParam) {
  CChampLibelle& libelle = Libelle();
  const ox::KeepAlive vivant(libelle);
  const bool bTraite = libelle.bEnvoieEvenement(WM_LBUTTONDOWN);
  // The event may have destroyed the label or just its window, so neither is used after a failed
  // check.
  if (!vivant.Continue() || !libelle.bAFenetreSysteme()) return 0;
  ox::WindowOptions* pclFenetre = libelle.pclGetOptionsFenetreMere();
  CChamp* pclMere = libelle.pclGetChampFenetreMere();
  if (bTraite && pclFenetre && pclMere && pclMere->bAFenetreSysteme() && pclFenetre->bDeplaceParLibelles()) {
    // The window is dragged by its labels: it gets the press at the same place of its own client area.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // For example, a press at (5, 3) in a label placed at (100, 20) becomes (105, 23).
    MapWindowPoints(libelle.hGetHwnd(), pclMere->hGetHwnd(), &point, 1);
    SendMessageW(pclMere->hGetHwnd(), WM_LBUTTONDOWN, wParam, MAKELPARAM(point.x, point.y));
    return 0;
  }
  return nProcDefaut(WM_LBUTTONDOWN, wParam, lParam);
}

LRESULT CControleurLibelle::OnPeintureNonClient(WPARAM, LPARAM) { return 0; }

ox::Handled CControleurLibelle::OnSourisDeplacee(ox::MouseEvent&) {
  SurvolDebut();
  return ox::Handled::No;
}

ox::Handled CControleurLibelle::OnMinuterie(ox::StateEvent& evenement) {
  CChampLibelle& libelle = Libelle();
  CEffetTexte* pclEffet = libelle.pclEffet();
  if (!libelle.bEffetActif() || !pclEffet) return CControleurStandard::OnMinuterie(evenement);
  const ox::KeepAlive vivant(libelle);
  // A tick that the effect does not take goes on to the base controller.
  if (!pclEffet->bOnTimerSiActif(uint32_t(evenement.nValeur), &libelle))
    return CControleurStandard::OnMinuterie(evenement);
  if (vivant.Continue()) libelle.Repeint(false);
  return ox::Handled::Yes;
}
