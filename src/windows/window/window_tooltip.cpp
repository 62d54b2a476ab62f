// The window's tooltip, shared by all its controls: made on first request with the application's tooltip settings,
// and made again while its native window does not exist yet, so that it always belongs to the window's native window.
#include <windows.h>

#include "bridge/context/application_context.h"
#include "draw/tooltips/tooltip.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"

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
  m_pclInfoBulle = new CInfoBulle(hGetHwnd(), this);
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  const uint32_t nTexte = pclContexte->nGetCouleurInfoBulle1();
  const uint32_t nFond = pclContexte->nGetCouleurInfoBulle2();
  // Both colours or none: with either left unset the tips keep the system's colours.
  if (nTexte != CContexteApplication::kCouleurNonDefinie && nFond != CContexteApplication::kCouleurNonDefinie)
    m_pclInfoBulle->SetCouleurs(nFond, nTexte);
  if (pclContexte->nGetDelaiInfoBulle1() != ox::kTooltipDelayDefault)
    m_pclInfoBulle->SetDelai(true, pclContexte->nGetDelaiInfoBulle1());
  if (pclContexte->nGetDelaiInfoBulle2() != ox::kTooltipDelayDefault)
    m_pclInfoBulle->SetDelai(false, pclContexte->nGetDelaiInfoBulle2());
  if (!pclContexte->bEstInfoBullesActives()) m_pclInfoBulle->Active(false);
}

bool CFenetre::bInfoBulleRepond(const NMHDR& entete, LRESULT& lResultat) {
  // Only the notifications of this window's own tooltip are its business.
  if (!m_pclInfoBulle || !entete.hwndFrom || entete.hwndFrom != m_pclInfoBulle->hGetFenetre()) return false;
  if (entete.code == TTN_GETDISPINFOW) {
    lResultat = m_pclInfoBulle->OnGetDispInfo(*reinterpret_cast<NMTTDISPINFOW*>(const_cast<NMHDR*>(&entete)));
    return true;
  }
  if (entete.code == TTN_SHOW) {
    lResultat = m_pclInfoBulle->bOnShow(entete) ? TRUE : FALSE;
    return true;
  }
  return false;
}

void CFenetre::OublieOutilsInfoBulle() {
  for (CChamp* pclChamp : FocusFenetre().lstChamps) pclChamp->OublieOutilBulle();
}
