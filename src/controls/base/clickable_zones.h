// Clickable zones: rectangles of a control that react to the mouse like links.
#ifndef CONTROLS_BASE_CLICKABLE_ZONES_H_
#define CONTROLS_BASE_CLICKABLE_ZONES_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "core/geometry/rectangle.h"
#include "core/strings/wide_string.h"

class CChamp;

namespace ox {

// Notification kind of `CZonesActives::Notifie` that carries a point to convert into the control's coordinates.
inline constexpr int32_t kZoneNotificationPoint = 2;

// One zone: its rectangle, the owner that added it (removed together), a key, an action and its values.
struct ZoneActive {
  CRectangle rc;
  const void* pProprietaire = nullptr;
  CChaine sCle;
  int32_t nAction = 0;
  std::vector<intptr_t> tabValeurs;
  bool bChaude = false;  // the mouse is over it
};

}  // namespace ox

// The clickable zones of one control, made on the control's first `AjouteZone`. Moving over a zone shows the
// hand cursor and marks the zone hot; pressing the left button on a zone captures it; releasing it on the same
// zone runs the zone's action.
class CZonesActives {
 public:
  explicit CZonesActives(CChamp& champ) : m_champ(champ) {}

  void SupprimeZones(const void* pProprietaire);
  void AjouteZone(const CRectangle& rc, const void* pProprietaire, const wchar_t* pszCle, int32_t nAction,
                  const intptr_t* pValeurs, int32_t nValeurs);
  // The control's parent window (its control interface).
  CChamp* pclGetFenetreMere();
  ox::ZoneActive* pclChercheZone(const wchar_t* pszCle);
  void Notifie(int32_t nGenre, void* pArgument);
  ox::ZoneActive* pclZoneEnPoint(int32_t x, int32_t y);
  // True when the message was not handled.
  bool bTraiteMessage(UINT nMessage, POINT point);
  bool bVide() const { return m_zones.empty(); }

 private:
  int32_t nIndice(const ox::ZoneActive* pclZone) const;

  CChamp& m_champ;
  std::vector<ox::ZoneActive> m_zones;
  int32_t m_nZoneCapturee = -1;
};

#endif  // CONTROLS_BASE_CLICKABLE_ZONES_H_
