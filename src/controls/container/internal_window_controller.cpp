/*
 * Handles the window messages of an internal-window control on top of what its container base
 * already does. The message table sends hit tests, left-button mouse messages and identifier
 * lookups to the handlers here. Mouse input is offered to m_fenetre first and reaches the
 * inherited handling only when that declines it. A 64-bit identifier travels as two 32-bit halves,
 * and the lookup searches the control's own descendants before the controls of its parent.
 */
#include "controls/container/internal_window_controller.h"

#include "controls/base/control_messages.h"

#include <windowsx.h>

#include "controls/base/control_container.h"
#include "controls/base/keep_alive.h"
#include "controls/container/container_base.h"
#include "controls/container/internal_window.h"
#include "core/objects/reference_snapshot.h"

namespace {

// A control answers to its identifier; an internal window to its other two as well.
bool bAccepteIdentifiant(CChamp& champ, uint64_t nIdentifiant) {
  if (const auto* pclFenInterne = dynamic_cast<const CChampFenInterne*>(&champ))
    return pclFenInterne->bAccepteIdentifiant(nIdentifiant);
  return champ.nGetIdentifiant() == nIdentifiant;
}

// The native window of the first control of the list that accepts the identifier.
HWND hChercheIdentifiant(const ox::ReferenceSnapshot<CChamp>& champs, uint64_t nIdentifiant) {
  // The first match ends the search even if it has no native window yet; the caller then sees
  // null, just as when nothing matched.
  for (CChamp* pclChamp : champs)
    if (bAccepteIdentifiant(*pclChamp, nIdentifiant)) return pclChamp->hGetHwnd();
  return nullptr;
}

}  // namespace

CControleurFenInterne::CControleurFenInterne(CChampConteneurBase* pclChamp, ox::ControleFenetreInterne& fenetre)
    : CControleurConteneur(pclChamp), m_fenetre(fenetre) {}

const CControleur::Carte& CControleurFenInterne::CarteMessages() const {
  // Built once, on the first call, and shared by every controller of this class, so entries must
  // not depend on one instance.
  static const Carte carte(CControleurConteneur::CarteMessages(),
                           {
                               Entree(WM_NCHITTEST, &CControleurFenInterne::OnTestZone),
                               Entree(ox::kMessageControlHandle, &CControleurFenInterne::OnFenetreParIdentifiant),
                               Entree(WM_LBUTTONDOWN, &CControleurFenInterne::OnBoutonEnfonce),
                               Entree(WM_MOUSEMOVE, &CControleurFenInterne::OnDeplacementSouris),
                               Entree(WM_LBUTTONUP, &CControleurFenInterne::OnBoutonRelache),
                           });
  return carte;
}

ox::Handled CControleurFenInterne::OnTaille(ox::SizeEvent& evenement) {
  // The inherited sizing may destroy the control, so m_fenetre is touched only if the control
  // survived it; the result waits in a local.
  const ox::KeepAlive alive(pclGetChamp());
  const ox::Handled nSuite = CControleurConteneur::OnTaille(evenement);
  if (alive.Continue()) m_fenetre.ApresTaille();
  return nSuite;
}

LRESULT CControleurFenInterne::OnTestZone(WPARAM wParam, LPARAM lParam) {
  // TODO(containers): a control in a tile of a board whose layout is being edited lets the board have the mouse
  // (HTTRANSPARENT). The board is not built yet, so no control lies in a tile.
  CChamp* pclChamp = pclGetChamp();
  if (!pclChamp) return HTNOWHERE;
  const LRESULT lZone = nProcDefaut(WM_NCHITTEST, wParam, lParam);
  if (pclChamp->bSansInteractionSouris()) return HTTRANSPARENT;
  // Only the client area lets clicks through: scroll bars and borders keep the zone that the
  // default procedure found.
  if (lZone == HTCLIENT && (m_fenetre.nGetOptionsFenetreInterne() & ox::kInternalWindowClicksThrough))
    return HTTRANSPARENT;
  return lZone;
}

LRESULT CControleurFenInterne::OnBoutonEnfonce(WPARAM wParam, LPARAM lParam) {
  if (m_fenetre.bSourisPage(WM_LBUTTONDOWN, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 0;
  return OnLButtonDown(wParam, lParam);
}

LRESULT CControleurFenInterne::OnDeplacementSouris(WPARAM wParam, LPARAM lParam) {
  // The signed macros matter when the mouse is captured: 5 pixels left of the client area must
  // read as -5, not 65531.
  if (m_fenetre.bSourisPage(WM_MOUSEMOVE, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 0;
  return OnMouseMove(wParam, lParam);
}

LRESULT CControleurFenInterne::OnBoutonRelache(WPARAM wParam, LPARAM lParam) {
  if (m_fenetre.bSourisPage(WM_LBUTTONUP, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 0;
  return OnLButtonUp(wParam, lParam);
}

LRESULT CControleurFenInterne::OnIdentifiantUnique(WPARAM wParam, LPARAM lParam) {
  // With a second argument, the halves of the second identifier.
  if (lParam == 0) return CControleurConteneur::OnIdentifiantUnique(wParam, lParam);
  const uint64_t nIdentifiant = m_fenetre.nGetSecondIdentifiant();
  // For 0x0000000500000007, wParam 0 answers 7 and wParam 1 answers 5; any other index answers 0.
  if (wParam == 0) return static_cast<LRESULT>(static_cast<uint32_t>(nIdentifiant));
  if (wParam == 1) return static_cast<LRESULT>(static_cast<uint32_t>(nIdentifiant >> 32));
  return 0;
}

LRESULT CControleurFenInterne::OnFenetreParIdentifiant(WPARAM wParam, LPARAM lParam) {
  // The low half comes in wParam, the high half in lParam. Narrowing to 32 bits first stops a
  // sign-extended lParam or wParam from spilling into the other half.
  const uint64_t nIdentifiant = (uint64_t(uint32_t(lParam)) << 32) | uint32_t(wParam);
  return reinterpret_cast<LRESULT>(hGetFenetreParIdentifiant(nIdentifiant));
}

HWND CControleurFenInterne::hGetFenetreParIdentifiant(uint64_t nIdentifiant) {
  // The unchecked cast relies on the constructor, which accepts only a CChampConteneurBase.
  auto* pclChamp = static_cast<CChampConteneurBase*>(pclGetChamp());
  if (!pclChamp) return nullptr;
  ox::ReferenceSnapshot<CChamp> descendants;
  pclChamp->Conteneur().CopieDescendants(descendants);
  // When an identifier occurs in both lists, the descendant wins; a descendant without a native
  // window lets the search go on.
  if (const HWND hWnd = hChercheIdentifiant(descendants, nIdentifiant)) return hWnd;
  CChamp* pclFenetre = pclChamp->pclGetChampFenetreMere();
  CConteneurChamps* pclControles = pclFenetre ? pclFenetre->pclGetConteneurEnfants() : nullptr;
  if (!pclControles) return nullptr;
  ox::ReferenceSnapshot<CChamp> champs;
  pclControles->CopieListeChamps(champs);
  return hChercheIdentifiant(champs, nIdentifiant);
}
