// The dockable bar's controller: a press on a docked bar starts its drag, the mouse moves and releases it, and the
// deferred arrangement message lays its controls out again.
#include <ox220obj/private_messages.h>

#include "controls/container/toolbar_dock.h"

CControleurBarreOutils::CControleurBarreOutils(CChampBarreOutils* pclBarre) : CControleurStandard(pclBarre) {}

// The static cast holds because the constructor accepts only a CChampBarreOutils. A null control
// stays null through the cast, and the handlers test for that.
CChampBarreOutils* CControleurBarreOutils::pclBarre() { return static_cast<CChampBarreOutils*>(pclGetChamp()); }

const CControleur::Carte& CControleurBarreOutils::CarteMessages() const {
  // Built once, at the first call, and shared by every bar; it extends the standard controller's
  // map. WM_NCCALCSIZE shares the paint handler because a plain 0 leaves the proposed rectangle
  // unchanged, so the client area covers the whole window rectangle.
  static const Carte carte(CControleurStandard::CarteMessages(),
                           {
                               Entree(WM_LBUTTONDOWN, &CControleurBarreOutils::OnLButtonDown),
                               Entree(WM_LBUTTONUP, &CControleurBarreOutils::OnLButtonUp),
                               Entree(WM_MOUSEMOVE, &CControleurBarreOutils::OnMouseMove),
                               Entree(WM_CAPTURECHANGED, &CControleurBarreOutils::OnCaptureChanged),
                               Entree(WM_NCPAINT, &CControleurBarreOutils::OnNcPaint),
                               Entree(WM_NCCALCSIZE, &CControleurBarreOutils::OnNcPaint),
                               Entree(ox::kMessageDockBarRearrange, &CControleurBarreOutils::OnReorganise),
                           });
  return carte;
}

LRESULT CControleurBarreOutils::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
  CChampBarreOutils* pclBarreOutils = pclBarre();
  // A floating bar is dragged from its frame's caption.
  if (!pclBarreOutils || pclBarreOutils->bFlottante() || !pclBarreOutils->pclGetChampFenetreMere())
    return nProcDefaut(WM_LBUTTONDOWN, wParam, lParam);
  // The words are sign-extended so that a coordinate left of or above the client area stays
  // negative: 0xFFFB reads as -5, not 65531.
  pclBarreOutils->CommenceDeplacement(static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
  return 0;
}

LRESULT CControleurBarreOutils::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
  CChampBarreOutils* pclBarreOutils = pclBarre();
  // A release with no drag under way is an ordinary click and goes to the default processing.
  if (!pclBarreOutils || !pclBarreOutils->bDeplacementEnCours()) return nProcDefaut(WM_LBUTTONUP, wParam, lParam);
  pclBarreOutils->SurRelachement();
  return 0;
}

LRESULT CControleurBarreOutils::OnMouseMove(WPARAM wParam, LPARAM lParam) {
  CChampBarreOutils* pclBarreOutils = pclBarre();
  if (!pclBarreOutils || !pclBarreOutils->bDeplacementEnCours()) return nProcDefaut(WM_MOUSEMOVE, wParam, lParam);
  // The message's coordinates are not passed on; the bar's drag method takes none.
  pclBarreOutils->SurDeplacementSouris();
  return 0;
}

LRESULT CControleurBarreOutils::OnCaptureChanged(WPARAM wParam, LPARAM lParam) {
  CChampBarreOutils* pclBarreOutils = pclBarre();
  // A capture lost in mid-drag ends the drag here. Unlike a move or a release, the message still
  // goes on to the default processing.
  if (pclBarreOutils && pclBarreOutils->bDeplacementEnCours()) pclBarreOutils->SurPerteCapture();
  return nProcDefaut(WM_CAPTURECHANGED, wParam, lParam);
}

// The bar has no non-client area to measure or paint.
LRESULT CControleurBarreOutils::OnNcPaint(WPARAM, LPARAM) { return 0; }

LRESULT CControleurBarreOutils::OnReorganise(WPARAM, LPARAM) {
  // The message is deferred, so the control is looked up again when it arrives.
  if (CChampBarreOutils* pclBarreOutils = pclBarre()) pclBarreOutils->Reorganise();
  return 0;
}
