// The window's tooltip, shared by all its controls: made on first request with the application's tooltip settings,
// and made again while its native window does not exist yet, so that it always belongs to the window's native window.
#include <windows.h>

#include "bridge/context/application_context.h"
#include "draw/tooltips/tooltip.h"
#include "windows/window/window.h"

CInfoBulle* CFenetre::pclGetInfoBulle() {
  if (!m_pclInfoBulle) CreeInfoBulle();
  // Before any control registered a tool the tooltip has no native window: one made before the window's own is
  // made again for it.
  if (hGetHwnd() && m_pclInfoBulle && !IsWindow(m_pclInfoBulle->hGetFenetre())) {
    delete m_pclInfoBulle;
    m_pclInfoBulle = nullptr;
    CreeInfoBulle();
    OublieOutilsInfoBulle();
  }
  return m_pclInfoBulle;
}

void CFenetre::CreeInfoBulle() {
  m_pclInfoBulle = new CInfoBulle(hGetHwnd());
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  const uint32_t nTexte = pclContexte->nCouleurInfoBulle1;
  const uint32_t nFond = pclContexte->nCouleurInfoBulle2;
  // Both colours or none: with either left unset the tips keep the system's colours.
  if (nTexte != CContexteApplication::kCouleurNonDefinie && nFond != CContexteApplication::kCouleurNonDefinie)
    m_pclInfoBulle->SetCouleurs(nTexte, nFond);
  // TODO(draw): the application's initial and display delays go to the tooltip once it takes them.
  if (!pclContexte->bInfoBullesActives && m_pclInfoBulle->hGetFenetre())
    SendMessageW(m_pclInfoBulle->hGetFenetre(), TTM_ACTIVATE, FALSE, 0);
}

void CFenetre::OublieOutilsInfoBulle() {
  for (CChamp* pclChamp : FocusFenetre().lstChamps) pclChamp->OublieOutilBulle();
}
