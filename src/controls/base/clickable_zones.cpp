/*
 * Connects a control to its list of clickable rectangles. Zones are added and removed under an
 * owner's address and can be found again by name. When the list handles a mouse message, it calls
 * back here for the window, the inactive state, repaints, the cursor and the running of an action,
 * and each answer comes from the control or its window.
 */
#include "controls/base/clickable_zones.h"

#include <windows.h>

#include "controls/base/control.h"
#include "controls/base/keep_alive.h"
#include "controls/base/mouse_cursor.h"

void CZonesActives::SupprimeZones(const void* pProprietaire) {
  const auto nProprietaire = reinterpret_cast<intptr_t>(pProprietaire);
  // The owner's address serves purely as an identity and is never dereferenced; every zone added
  // under it goes.
  m_liste.SupprimeSi([&](const CZoneCliquable& zone) { return zone.nValeurProprietaire == nProprietaire; });
}

void CZonesActives::AjouteZone(const CRectangle& rc, const void* pProprietaire, const wchar_t* pszCle, int32_t nAction,
                               const intptr_t* pValeurs, int32_t nValeurs) {
  // The list takes edges rather than sizes: x 10 with a width of 30 gives a right edge of 40.
  CZoneCliquable* pclZone = m_liste.pclAjoute(ox::CleZone{}, reinterpret_cast<intptr_t>(pProprietaire), rc.x, rc.y,
                                              rc.x + rc.nLargeur, rc.y + rc.nHauteur, nullptr, 0, this);
  pclZone->sNom.Affecte(pszCle);
  pclZone->nAction = nAction;
  if (pValeurs && nValeurs > 0) pclZone->tabValeurs.assign(pValeurs, pValeurs + nValeurs);
}

CChamp* CZonesActives::pclGetFenetreMere() { return m_champ.pclGetChampFenetreMere(); }

CZoneCliquable* CZonesActives::pclChercheZone(const wchar_t* pszCle) {
  // The comparison is ordinal and case-sensitive. A null key matches a zone with an empty name,
  // and the first match wins when names repeat.
  for (CZoneCliquable* pclZone : m_liste.Zones())
    if (CompareStringOrdinal(pclZone->sNom.pszOuVide(), -1, pszCle ? pszCle : L"", -1, FALSE) == CSTR_EQUAL)
      return pclZone;
  return nullptr;
}

void CZonesActives::Notifie(int32_t nGenre, void* pArgument) {
  // A point in screen coordinates becomes one in the control's client area.
  if (nGenre != ox::kZoneNotificationPoint || !pArgument) return;
  // Converts the caller's point in place; without a window it keeps its screen coordinates.
  if (HWND hWnd = m_champ.hGetHwnd()) ScreenToClient(hWnd, static_cast<POINT*>(pArgument));
}

void CZonesActives::ExecuteAction(CZoneCliquable& zone) {
  // The action's code may close the window: the control stays alive until the call returns.
  const ox::KeepAlive alive(m_champ);
  m_champ.ExecuteActionZone(zone);
}

HWND CZonesActives::hGetFenetreZones() { return m_champ.hGetHwnd(); }

bool CZonesActives::bZonesInactives() { return m_champ.bEstInactif(); }

void CZonesActives::InvalideZone(const RECT& rect) {
  // The window test matters: given a null handle, InvalidateRect would invalidate every window on
  // the desktop.
  if (const HWND hWnd = m_champ.hGetHwnd()) InvalidateRect(hWnd, &rect, TRUE);
}

void CZonesActives::RedessineObjet() {
  if (const HWND hWnd = m_champ.hGetHwnd()) InvalidateRect(hWnd, nullptr, TRUE);
}

// With a null instance LoadCursorW returns a shared system cursor, so there is nothing to destroy
// afterwards.
void CZonesActives::SetCurseurMain() { SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(ox::kZoneHandCursor))); }
