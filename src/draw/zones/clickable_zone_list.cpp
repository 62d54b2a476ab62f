/*
 * Turns a control's mouse messages into lit zones, hand cursors and actions. TraiteSouris looks up
 * the zone under the point and keeps two pointers between messages: the hovered zone from one move
 * to the next, and the pressed zone from button down to button up. Each pointer holds a counted
 * reference of its own beside the array's, so code that removes a zone must also release whichever
 * pointer names it.
 */
#include "draw/zones/clickable_zone_list.h"

#include <utility>

namespace ox {

// Not symmetric: this key is the pattern and the argument the zone's key. {5, -1, -1, 0} matches
// each zone of kind 5, but {5, 3, -1, 0} only those whose coordinates are exactly 3 and -1.
bool CleZone::bCorrespond(const CleZone& zone) const {
  if (zone.nGenre != nGenre) return false;
  const bool bToutesCoordonnees = nCoordonnee1 == -1 && nCoordonnee2 == -1;
  if (!bToutesCoordonnees && (zone.nCoordonnee1 != nCoordonnee1 || zone.nCoordonnee2 != nCoordonnee2)) return false;
  return nExtra == 0 || zone.nExtra == nExtra;
}

}  // namespace ox

int32_t CZoneCliquable::nLibereReference() {
  // The count is kept in a local because the object may be gone when it is returned.
  const int32_t nReste = --m_nReferences;
  if (nReste == 0) delete this;
  return nReste;
}

CListeZonesCliquables::~CListeZonesCliquables() {
  Oublie(m_pclSurvolee);
  Oublie(m_pclEnfoncee);
  ViderTableauReferences(m_zones);
}

// The pointer is nulled before the release, so it never names a deleted zone. Null is accepted,
// and nothing is redrawn.
void CListeZonesCliquables::Oublie(CZoneCliquable*& pclZone) {
  if (pclZone) std::exchange(pclZone, nullptr)->nLibereReference();
}

CZoneCliquable* CListeZonesCliquables::pclAjoute(const ox::CleZone& cle, intptr_t nValeurProprietaire, int32_t nGauche,
                                                 int32_t nHaut, int32_t nDroite, int32_t nBas,
                                                 const CValeur* pclValeurAction, int32_t nElement,
                                                 ox::IActionZone* pclAction) {
  // The initial count of 1 becomes the array's reference, so the returned pointer is borrowed.
  // Keys are not checked for duplicates.
  auto* pclZone = new CZoneCliquable;
  pclZone->cle = cle;
  pclZone->nValeurProprietaire = nValeurProprietaire;
  pclZone->nElement = nElement;
  if (pclValeurAction) pclZone->valeurAction = *pclValeurAction;
  pclZone->pclAction = pclAction;
  m_zones.Ajoute(pclZone);
  pclZone->SetRect(RECT{nGauche, nHaut, nDroite, nBas});
  return pclZone;
}

void CListeZonesCliquables::SupprimeCle(const ox::CleZone& cle) {
  SupprimeSi([&](const CZoneCliquable& zone) { return zone.cle == cle; });
}

ox::IActionZone* CListeZonesCliquables::pclCherche(const ox::CleZone& cle, intptr_t nValeurProprietaire) const {
  for (CZoneCliquable* pclZone : m_zones)
    if (pclZone->cle == cle && pclZone->nValeurProprietaire == nValeurProprietaire) return pclZone->pclAction;
  return nullptr;
}

CZoneCliquable* CListeZonesCliquables::pclTrouveZonePoint(int32_t x, int32_t y) const {
  // Where zones overlap, the one added first wins.
  for (CZoneCliquable* pclZone : m_zones)
    if (pclZone->bContient(x, y)) return pclZone;
  return nullptr;
}

void CListeZonesCliquables::FinSurvol(ox::ZoneControl& controle) {
  if (!m_pclSurvolee) return;
  // The flag is cleared before the redraw, and the reference is released last because the redraw
  // still reads the zone.
  m_pclSurvolee->bSurvolee = 0;
  RedessineZone(*m_pclSurvolee, controle);
  Oublie(m_pclSurvolee);
}

ox::Handled CListeZonesCliquables::TraiteSouris(UINT nMessage, POINT point, ox::ZoneControl& controle) {
  if (controle.bZonesInactives()) {
    if (nMessage == WM_LBUTTONUP && m_bCapture) {
      m_bCapture = 0;
      ReleaseCapture();
    }
    return ox::Handled::No;
  }
  // These two messages carry screen coordinates, while the zones are in client coordinates.
  if (nMessage == WM_NCMOUSEMOVE || nMessage == WM_NCLBUTTONDOWN) {
    if (const HWND hWnd = controle.hGetFenetreZones()) ScreenToClient(hWnd, &point);
  }
  CZoneCliquable* pclZone = pclTrouveZonePoint(point.x, point.y);
  switch (nMessage) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
      // Also covers moving outside the zones with none lit, as both pointers are then null.
      if (pclZone == m_pclSurvolee) return ox::Handled::No;
      FinSurvol(controle);
      if (!pclZone) return ox::Handled::No;
      pclZone->bSurvolee = 1;
      controle.SetCurseurMain();
      RedessineZone(*pclZone, controle);
      pclZone->AjouteReference();
      m_pclSurvolee = pclZone;
      return ox::Handled::Yes;
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
      if (!pclZone) return ox::Handled::No;
      pclZone->AjouteReference();
      Oublie(m_pclEnfoncee);
      m_pclEnfoncee = pclZone;
      RedessineZone(*pclZone, controle);
      pclZone->bEnfoncee = 1;
      m_bCapture = 1;
      // With the capture, the button release arrives even when the mouse has left the window.
      if (const HWND hWnd = controle.hGetFenetreZones()) SetCapture(hWnd);
      return ox::Handled::Yes;
    case WM_LBUTTONUP: {
      if (!m_pclEnfoncee) {
        Oublie(m_pclSurvolee);
        return ox::Handled::No;
      }
      m_bCapture = 0;
      ReleaseCapture();
      m_pclEnfoncee->bEnfoncee = 0;
      // The zone is held while its action runs, which may remove every zone.
      CZoneCliquable* pclEnfoncee = std::exchange(m_pclEnfoncee, nullptr);
      if (pclZone == pclEnfoncee && pclEnfoncee->pclAction) pclEnfoncee->pclAction->ExecuteAction(*pclEnfoncee);
      pclEnfoncee->nLibereReference();
      Oublie(m_pclSurvolee);
      return ox::Handled::Yes;
    }
    case WM_SETCURSOR:
      // This message carries no position, so the hovered zone remembered from the last move
      // decides.
      if (!m_pclSurvolee) return ox::Handled::No;
      controle.SetCurseurMain();
      return ox::Handled::Yes;
    case ox::kZoneMouseLeft:
      FinSurvol(controle);
      return ox::Handled::No;
    default:
      return ox::Handled::No;
  }
}

void SupprimeZonesLigne(const CListeZonesCliquables& liste, const ox::CleZone& cle, CTableau<int32_t>& tabElements) {
  const CTableau<CZoneCliquable*>& zones = liste.Zones();
  for (int32_t i = zones.nNombre() - 1; i >= 0; --i) {
    const CZoneCliquable& zone = *zones[i];
    if (!cle.bCorrespond(zone.cle)) continue;
    // One item goes for each matching zone: with items {7, 9, 7}, a single zone of item 7 leaves
    // {7, 9}.
    for (int32_t j = tabElements.nNombre() - 1; j >= 0; --j) {
      if (tabElements[j] != zone.nElement) continue;
      tabElements.Supprime(j);
      break;
    }
  }
}

void RedessineZone(const CZoneCliquable& zone, ox::ZoneControl& controle) {
  if (zone.cle.nGenre == ox::kZoneKindDrawnObject) {
    controle.RedessineObjet();
  } else {
    controle.InvalideZone(zone.rc);
  }
}

void ViderTableauReferences(CTableau<CZoneCliquable*>& tableau) {
  for (CZoneCliquable* pclZone : tableau) pclZone->nLibereReference();
  tableau.Libere();
}
