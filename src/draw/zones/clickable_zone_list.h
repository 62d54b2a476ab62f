// Clickable zones: rectangles of a control's client area tied to an action, lit under the mouse (hand cursor)
// and run when pressed and released on the same zone. CZoneCliquable is one zone, CListeZonesCliquables the list
// that a control makes on its first zone and feeds its mouse messages first.
#ifndef DRAW_ZONES_CLICKABLE_ZONE_LIST_H_
#define DRAW_ZONES_CLICKABLE_ZONE_LIST_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include <ox220obj/private_messages.h>

#include "bridge/values/value.h"
#include "core/containers/growable_array.h"
#include "core/containers/message_map.h"
#include "core/strings/wide_string.h"

class CZoneCliquable;

namespace ox {

// The private message by which the mouse hook says that the mouse left a control.
inline constexpr UINT kZoneMouseLeft = kMessageMouseLeft;
// The zone kind whose redrawing is its control drawing object's, in full.
inline constexpr int32_t kZoneKindDrawnObject = 2;
// The system's hand cursor.
inline constexpr uint16_t kZoneHandCursor = 32649;

// A zone's key. Given as five words, of which the second is not used.
struct CleZone {
  int32_t nGenre = 0;
  int32_t nCoordonnee1 = 0;
  int32_t nCoordonnee2 = 0;
  int32_t nExtra = 0;
  static CleZone DepuisMots(const int32_t (&mots)[5]) { return CleZone{mots[0], mots[2], mots[3], mots[4]}; }
  bool operator==(const CleZone&) const = default;
  // The loose match of a row's zones: the coordinates count unless both of the key's are -1, the extra unless
  // the key's is 0.
  bool bCorrespond(const CleZone& zone) const;
};

// What a zone runs when it is clicked.
class IActionZone {
 public:
  virtual void ExecuteAction(CZoneCliquable& zone) = 0;

 protected:
  ~IActionZone() = default;
};

// What the list asks of the control that owns it.
class ZoneControl {
 public:
  virtual HWND hGetFenetreZones() = 0;
  // The control's state in which its zones do not react.
  virtual bool bZonesInactives() = 0;
  // Invalidates a rectangle of the client area, erasing it.
  virtual void InvalideZone(const RECT& rect) = 0;
  // The control's drawing object redraws everything.
  virtual void RedessineObjet() = 0;
  virtual void SetCurseurMain() = 0;

 protected:
  ~ZoneControl() = default;
};

}  // namespace ox

// Counted from 1; the last release deletes it.
class CZoneCliquable {
 public:
  CZoneCliquable() = default;
  CZoneCliquable(const CZoneCliquable&) = delete;
  CZoneCliquable& operator=(const CZoneCliquable&) = delete;

  void AjouteReference() { ++m_nReferences; }
  int32_t nLibereReference();
  void SetRect(const RECT& rect) { rc = rect; }
  bool bContient(int32_t x, int32_t y) const { return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom; }

  ox::CleZone cle;
  intptr_t nValeurProprietaire = 0;
  RECT rc = {};
  CValeur valeurAction;
  int32_t nElement = 0;
  int32_t bSurvolee = 0;
  int32_t bEnfoncee = 0;
  ox::IActionZone* pclAction = nullptr;
  // A zone of a control's own: its text key, its action number and the action's values.
  CChaine sNom;
  int32_t nAction = 0;
  std::vector<intptr_t> tabValeurs;

 private:
  ~CZoneCliquable() = default;
  int32_t m_nReferences = 1;
};

// Holds a counted reference on each zone, in the order of addition.
class CListeZonesCliquables {
 public:
  CListeZonesCliquables() = default;
  CListeZonesCliquables(const CListeZonesCliquables&) = delete;
  CListeZonesCliquables& operator=(const CListeZonesCliquables&) = delete;
  virtual ~CListeZonesCliquables();

  // A new zone (count 1) with its key, owner and item values, made of the action value; answers it (the list
  // holds it).
  CZoneCliquable* pclAjoute(const ox::CleZone& cle, intptr_t nValeurProprietaire, int32_t nGauche, int32_t nHaut,
                            int32_t nDroite, int32_t nBas, const CValeur* pclValeurAction, int32_t nElement,
                            ox::IActionZone* pclAction);
  // Removes and releases every zone of the key, from the last to the first.
  void SupprimeCle(const ox::CleZone& cle);
  // Removes the zones for which the test answers true, from the last to the first.
  template <class Test>
  void SupprimeSi(Test bTest) {
    for (int32_t i = m_zones.nNombre() - 1; i >= 0; --i) {
      CZoneCliquable* pclZone = m_zones[i];
      if (!bTest(*pclZone)) continue;
      m_zones.Supprime(i);
      if (m_pclSurvolee == pclZone) std::exchange(m_pclSurvolee, nullptr)->nLibereReference();
      if (m_pclEnfoncee == pclZone) std::exchange(m_pclEnfoncee, nullptr)->nLibereReference();
      pclZone->nLibereReference();
    }
  }
  // The action of the first zone of the key and that owner value, or null.
  ox::IActionZone* pclCherche(const ox::CleZone& cle, intptr_t nValeurProprietaire) const;
  CZoneCliquable* pclTrouveZonePoint(int32_t x, int32_t y) const;
  // The zones' mouse handling: `Handled::Yes` when a zone took the message, `No` when the control goes on with it.
  // The point is in client coordinates, in screen coordinates for the non-client move and press.
  ox::Handled TraiteSouris(UINT nMessage, POINT point, ox::ZoneControl& controle);

  const CTableau<CZoneCliquable*>& Zones() const { return m_zones; }
  CZoneCliquable* pclGetSurvolee() const { return m_pclSurvolee; }
  CZoneCliquable* pclGetEnfoncee() const { return m_pclEnfoncee; }
  bool bCapture() const { return m_bCapture != 0; }

 private:
  void Oublie(CZoneCliquable*& pclZone);
  void FinSurvol(ox::ZoneControl& controle);

  CTableau<CZoneCliquable*> m_zones{20};
  CZoneCliquable* m_pclSurvolee = nullptr;
  CZoneCliquable* m_pclEnfoncee = nullptr;
  int32_t m_bCapture = 0;
};

// For each zone of the key (loose match), from the last to the first, removes from the list control's table of
// zone items the last item equal to the zone's; the zones stay.
void SupprimeZonesLigne(const CListeZonesCliquables& liste, const ox::CleZone& cle, CTableau<int32_t>& tabElements);
// A zone of kind 2 has the control's drawing object redraw in full; any other invalidates its rectangle.
void RedessineZone(const CZoneCliquable& zone, ox::ZoneControl& controle);
// Releases every zone of the array, empties it and frees its buffer.
void ViderTableauReferences(CTableau<CZoneCliquable*>& tableau);

#endif  // DRAW_ZONES_CLICKABLE_ZONE_LIST_H_
