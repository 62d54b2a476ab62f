// The style-item list's record.
#include "draw/styles/style_list.h"

#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

void CListeStyles::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kStyleListRecordVersion);
  flux.EcritEntier(static_cast<uint32_t>(m_entrees.size()));
  for (int32_t n : m_entrees) flux.EcritEntier(static_cast<uint32_t>(n));
}

void CListeStyles::Lit(CFluxMemoire& flux) {
  // Equal bounds accept exactly one version.
  nLitVersion(flux, ox::kStyleListRecordVersion, ox::kStyleListRecordVersion);
  // The count is checked before the vector is sized: 10 items need 40 remaining bytes, so a
  // damaged count cannot cause a huge allocation.
  const uint32_t nNombre = ox::nLitNombre(flux, ox::kRecordWordSize);
  std::vector<int32_t> lues(nNombre);
  for (int32_t& n : lues) n = ox::nLitMotSigne(flux);
  // Reached after the last item was read, since a failing read throws before it.
  m_entrees = std::move(lues);
}
