// CZoneTable: a polygonal area as its vertices in order, closed from the last one back to the first. Tables,
// windows and controls keep such zones (a shape read from a description, a hit area) and turn them into system
// regions when they clip, hit-test or shape a window.
#ifndef CONTROLS_TABLE_TABLE_TABLE_POLYGON_ZONE_H_
#define CONTROLS_TABLE_TABLE_TABLE_POLYGON_ZONE_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/growable_array.h"

class CFluxMemoire;

namespace ox {
// A vertex of a zone: x then y, 32-bit signed each, in its owner's coordinates.
struct PointZone {
  int32_t x = 0;
  int32_t y = 0;
};
// The zone's array grows by this many points at a time.
inline constexpr int32_t kPolygonZoneGrowStep = 60;
// The bytes of one vertex in a description stream.
inline constexpr uint32_t kPolygonZonePointBytes = 8;
}  // namespace ox

class CZoneTable : public CTableau<ox::PointZone> {
 public:
  CZoneTable() : CTableau<ox::PointZone>(ox::kPolygonZoneGrowStep) {}

  void AjoutePoint(int32_t x, int32_t y) { Ajoute(ox::PointZone{x, y}); }
  // The polygon's system region with every vertex moved by (dx, dy), filled in alternate mode; null for a zone
  // without a point. The caller owns the region. The stored points do not move.
  HRGN hCreeRegion(int32_t dx, int32_t dy) const;
  // Reads a zone from a description stream: a signed count, then that many (x, y) pairs. The zone loses its points
  // first (not its storage). A count of 0 or below reads no point; a count that the bytes left cannot hold raises
  // the stream's error of a record cut short (10011) before anything is made for it.
  static CFluxMemoire& Lit(CFluxMemoire& flux, CZoneTable& zone);
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_POLYGON_ZONE_H_
