#include "controls/base/clickable_zones.h"

#include <windows.h>

#include <algorithm>

#include "controls/base/control.h"

void CZonesActives::SupprimeZones(const void* pProprietaire) {
  std::erase_if(m_zones, [&](const ox::ZoneActive& zone) { return zone.pProprietaire == pProprietaire; });
  m_nZoneCapturee = -1;
}

void CZonesActives::AjouteZone(const CRectangle& rc, const void* pProprietaire, const wchar_t* pszCle, int32_t nAction,
                               const intptr_t* pValeurs, int32_t nValeurs) {
  ox::ZoneActive zone;
  zone.rc = rc;
  zone.pProprietaire = pProprietaire;
  zone.sCle.Affecte(pszCle);
  zone.nAction = nAction;
  if (pValeurs && nValeurs > 0) zone.tabValeurs.assign(pValeurs, pValeurs + nValeurs);
  m_zones.push_back(std::move(zone));
}

CChamp* CZonesActives::pclGetFenetreMere() { return m_champ.pclGetChampFenetreMere(); }

ox::ZoneActive* CZonesActives::pclChercheZone(const wchar_t* pszCle) {
  for (ox::ZoneActive& zone : m_zones)
    if (CompareStringOrdinal(zone.sCle.pszOuVide(), -1, pszCle ? pszCle : L"", -1, FALSE) == CSTR_EQUAL) return &zone;
  return nullptr;
}

void CZonesActives::Notifie(int32_t nGenre, void* pArgument) {
  // A point in screen coordinates becomes one in the control's client area.
  if (nGenre != ox::kZoneNotificationPoint || !pArgument) return;
  if (HWND hWnd = m_champ.hGetHwnd()) ScreenToClient(hWnd, static_cast<POINT*>(pArgument));
}

ox::ZoneActive* CZonesActives::pclZoneEnPoint(int32_t x, int32_t y) {
  for (ox::ZoneActive& zone : m_zones)
    if (x >= zone.rc.x && x < zone.rc.x + zone.rc.nLargeur && y >= zone.rc.y && y < zone.rc.y + zone.rc.nHauteur)
      return &zone;
  return nullptr;
}

int32_t CZonesActives::nIndice(const ox::ZoneActive* pclZone) const {
  return pclZone ? static_cast<int32_t>(pclZone - m_zones.data()) : -1;
}

bool CZonesActives::bTraiteMessage(UINT nMessage, POINT point) {
  ox::ZoneActive* pclZone = pclZoneEnPoint(point.x, point.y);
  switch (nMessage) {
    case WM_MOUSEMOVE:
      for (ox::ZoneActive& zone : m_zones) zone.bChaude = &zone == pclZone;
      if (!pclZone) return true;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return false;
    case WM_LBUTTONDOWN:
      if (!pclZone) return true;
      m_nZoneCapturee = nIndice(pclZone);
      if (HWND hWnd = m_champ.hGetHwnd()) SetCapture(hWnd);
      return false;
    case WM_LBUTTONUP: {
      const int32_t nCapturee = std::exchange(m_nZoneCapturee, -1);
      if (nCapturee < 0) return true;
      if (GetCapture() && GetCapture() == m_champ.hGetHwnd()) ReleaseCapture();
      // The action runs only when the button is released on the zone that it was pressed on; it may remove
      // every zone, so it works on a copy.
      if (nIndice(pclZone) != nCapturee) return false;
      const ox::ZoneActive zone = *pclZone;
      m_champ.ExecuteActionZone(zone);
      return false;
    }
    default:
      return true;
  }
}
