// The polygon zone: its region for the system and its reading from a description stream.
#include "controls/table/table/table_polygon_zone.h"

#include <vector>

#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// A coordinate moved as 32-bit words add: a point read from a description may stand at the edge of the range.
LONG nDecale(int32_t n, int32_t d) {
  return static_cast<LONG>(static_cast<int32_t>(static_cast<uint32_t>(n) + static_cast<uint32_t>(d)));
}
}  // namespace

HRGN CZoneTable::hCreeRegion(int32_t dx, int32_t dy) const {
  const int32_t n = nNombre();
  if (n == 0) return nullptr;
  // The first vertex is repeated at the end, which closes the polygon for the system.
  std::vector<POINT> points(size_t(n) + 1);
  for (int32_t i = 0; i < n; ++i) points[size_t(i)] = POINT{nDecale((*this)[i].x, dx), nDecale((*this)[i].y, dy)};
  points[size_t(n)] = points[0];
  return CreatePolygonRgn(points.data(), n + 1, ALTERNATE);
}

CFluxMemoire& CZoneTable::Lit(CFluxMemoire& flux, CZoneTable& zone) {
  zone.SupprimePlage(0, zone.nNombre());
  const int32_t n = ox::nLitMotSigne(flux);
  if (n <= 0) return flux;
  // The count is bounded by the bytes that remain before any room is made for it.
  const uint64_t octets = uint64_t(n) * ox::kPolygonZonePointBytes;
  if (octets > flux.nReste()) ox::ThrowRecordCut(uint32_t(octets > UINT32_MAX ? UINT32_MAX : octets), flux.nReste());
  zone.Reserve(n);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t x = ox::nLitMotSigne(flux);
    const int32_t y = ox::nLitMotSigne(flux);
    zone.AjoutePoint(x, y);
  }
  return flux;
}
