// The clickable-zone interface of a control: rectangles of its client area that react to the mouse like links,
// kept in the control's zone list.
#ifndef CONTROLS_BASE_CLICKABLE_ZONES_H_
#define CONTROLS_BASE_CLICKABLE_ZONES_H_

#include <windows.h>

#include <stdint.h>

#include "core/geometry/rectangle.h"
#include "draw/zones/clickable_zone_list.h"

class CChamp;

namespace ox {

// Notification kind of `CZonesActives::Notifie` that carries a point to convert into the control's coordinates.
inline constexpr int32_t kZoneNotificationPoint = 2;

}  // namespace ox

// Made on the control's first `AjouteZone`. Moving over a zone shows the hand cursor and marks the zone hot;
// pressing the left button on a zone captures it; releasing it on the same zone runs the zone's action
// (`CChamp::ExecuteActionZone`). The control feeds it its mouse messages before its own handling.
class CZonesActives : public ox::IActionZone, public ox::ZoneControl {
 public:
  explicit CZonesActives(CChamp& champ) : m_champ(champ) {}
  virtual ~CZonesActives() = default;

  void SupprimeZones(const void* pProprietaire);
  void AjouteZone(const CRectangle& rc, const void* pProprietaire, const wchar_t* pszCle, int32_t nAction,
                  const intptr_t* pValeurs, int32_t nValeurs);
  // The control's parent window (its control interface).
  CChamp* pclGetFenetreMere();
  CZoneCliquable* pclChercheZone(const wchar_t* pszCle);
  void Notifie(int32_t nGenre, void* pArgument);
  CZoneCliquable* pclZoneEnPoint(int32_t x, int32_t y) { return m_liste.pclTrouveZonePoint(x, y); }
  // Whether a zone took the message.
  ox::Handled TraiteMessage(UINT nMessage, POINT point) { return m_liste.TraiteSouris(nMessage, point, *this); }
  bool bVide() const { return m_liste.Zones().nNombre() == 0; }
  CListeZonesCliquables& Liste() { return m_liste; }

  // The zone list's questions, answered for the control.
  void ExecuteAction(CZoneCliquable& zone) override;
  HWND hGetFenetreZones() override;
  bool bZonesInactives() override;
  void InvalideZone(const RECT& rect) override;
  void RedessineObjet() override;
  void SetCurseurMain() override;

 private:
  CChamp& m_champ;
  CListeZonesCliquables m_liste;
};

#endif  // CONTROLS_BASE_CLICKABLE_ZONES_H_
