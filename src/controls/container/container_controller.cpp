/*
 * Turns the messages of a container's window into calls on its scroll manager and its window.
 * After a wheel turn, scroll or resize is handled, the container's companion scroll-bar controls
 * take the state of the window's bars again, so they don't lag behind. Presses on the background
 * are passed to the owning window when that window is dragged by its background. The handlers
 * fetch the container anew and give up when it is null.
 */
#include "controls/container/container_controller.h"

#include <algorithm>

#include "controls/base/keep_alive.h"
#include "controls/container/container_base.h"
#include "windows/window/window.h"
#include "windows/window/window_frame.h"

bool ox::bPresseDeplaceFenetre(CChamp& champ, const MouseEvent& evenement) {
  CFenetre* pclFenetre = champ.pclGetFenetreMere();
  if (!pclFenetre || !pclFenetre->Cadre().bDeplacementParFond) return false;
  const HWND hFenetre = pclFenetre->hGetHwnd();
  const HWND hChamp = champ.hGetHwnd();
  if (!hFenetre || !hChamp) return false;
  // The press goes from the control's client area to the screen, then to the window's client area:
  // with the control's client origin at (30, 40) in the window, a press at (5, 6) is sent as (35,
  // 46).
  POINT point{evenement.x, evenement.y};
  ClientToScreen(hChamp, &point);
  ScreenToClient(hFenetre, &point);
  SendMessageW(hFenetre, WM_LBUTTONDOWN, evenement.wParam, MAKELPARAM(point.x, point.y));
  return true;
}

CControleurConteneur::CControleurConteneur(CChampConteneurBase* pclConteneur) : CControleurStandard(pclConteneur) {}

CChampConteneurBase* CControleurConteneur::pclConteneur() const {
  return static_cast<CChampConteneurBase*>(pclGetChamp());
}

const CControleur::Carte& CControleurConteneur::CarteMessages() const {
  // Built at the first call and shared by the controllers after that: it holds member pointers,
  // never an instance. The standard entries are passed in first, so they stay available beside
  // these three.
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_VSCROLL, &CControleurConteneur::OnDefilementVertical),
                               Entree(WM_HSCROLL, &CControleurConteneur::OnDefilementHorizontal),
                               Entree(WM_SYSCOMMAND, &CControleurConteneur::OnCommandeSysteme),
                           });
  return carte;
}

ox::Handled CControleurConteneur::OnTaille(ox::SizeEvent& evenement) {
  // The standard handling may end the container's life, so it is asked again before its scroll
  // manager is touched.
  const ox::KeepAlive alive(pclGetChamp());
  const ox::Handled nSuite = CControleurStandard::OnTaille(evenement);
  if (alive.Continue() && pclConteneur()) pclConteneur()->OnTailleFenetre();
  return nSuite;
}

ox::Handled CControleurConteneur::OnMolette(ox::WheelEvent& evenement) {
  CChampConteneurBase* pclChamp = pclConteneur();
  if (!pclChamp || !pclChamp->bDefilementActif()) return ox::Handled::No;
  // A turn that the scroll manager doesn't take is answered as unhandled, and the companions are
  // left as they are.
  if (!pclChamp->Defilement().bOnMolette(evenement.nDelta)) return ox::Handled::No;
  pclChamp->AccordeBarresCompagnes();
  return ox::Handled::Yes;
}

ox::Handled CControleurConteneur::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampConteneurBase* pclChamp = pclConteneur();
  if (!pclChamp) return ox::Handled::No;
  CFenetre* pclFenetre = pclChamp->pclGetFenetreMere();
  if (!pclFenetre || !pclFenetre->Cadre().bDeplacementParFond) return ox::Handled::No;
  CChamp* pclVolet = nullptr;
  if (pclChamp->bDansVoletFlottant(pclVolet)) return ox::Handled::Yes;
  // The result is not read: once the window is known to be dragged by its background, the press
  // counts as handled even if nothing could be sent.
  ox::bPresseDeplaceFenetre(*pclChamp, evenement);
  return ox::Handled::Yes;
}

LRESULT CControleurConteneur::OnCommandeSysteme(WPARAM wParam, LPARAM lParam) {
  // The system keeps the low four bits of the command for itself, so they are masked before
  // comparing: 0xF077 becomes 0xF070, SC_VSCROLL. The unmasked wParam is what goes on to the
  // default procedure.
  const WPARAM nCommande = wParam & 0xFFF0;
  if (nCommande != SC_VSCROLL && nCommande != SC_HSCROLL) return 0;
  return nProcDefaut(WM_SYSCOMMAND, wParam, lParam);
}

LRESULT CControleurConteneur::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
  const LRESULT lResultat = CControleurStandard::OnNcCalcSize(wParam, lParam);
  // Runs after the standard frame on the same lParam, so the bars' room comes out of what the
  // frame left.
  if (auto* pclChamp = pclConteneur()) RetireBarresFenetre(pclChamp->hGetHwnd(), wParam, lParam);
  return lResultat;
}

LRESULT CControleurConteneur::OnShowWindow(WPARAM wParam, LPARAM lParam) {
  return nProcDefaut(WM_SHOWWINDOW, wParam, lParam);
}

LRESULT CControleurConteneur::OnDefilementVertical(WPARAM wParam, LPARAM) {
  CChampConteneurBase* pclChamp = pclConteneur();
  if (!pclChamp) return 0;
  const ox::KeepAlive alive(pclChamp);
  pclChamp->Defilement().OnDefilementVertical(wParam, false);
  if (alive.Continue()) pclChamp->AccordeBarresCompagnes();
  return 0;
}

LRESULT CControleurConteneur::OnDefilementHorizontal(WPARAM wParam, LPARAM) {
  CChampConteneurBase* pclChamp = pclConteneur();
  if (!pclChamp || !pclChamp->hGetHwnd()) return 0;
  const ox::KeepAlive alive(pclChamp);
  pclChamp->Defilement().OnDefilementHorizontal(wParam, false);
  if (alive.Continue()) pclChamp->AccordeBarresCompagnes();
  return 0;
}
