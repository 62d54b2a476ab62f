// Which automatic features are blocked, as objects that can be handed round and saved: an authorisation object of
// its own (`CAutorisations`) and the application's catalogue (`CCatalogueAutorisations`), which also keeps, for a
// fixed list of control types, what a freshly made control of that type blocks.
#ifndef CONTROLS_BASE_AUTHORISATIONS_H_
#define CONTROLS_BASE_AUTHORISATIONS_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "bridge/context/feature_set.h"

class CFluxMemoire;

namespace ox {
// The versions of the catalogue's record: the first kept only members 0 to 63.
inline constexpr int32_t kAuthorisationRecordFirst = 141201;
inline constexpr int32_t kAuthorisationRecordWritten = 141202;
inline constexpr int32_t kAuthorisationRecordLast = 141301;
}  // namespace ox

// A counted set of blocked features, starting from the features that the library blocks everywhere. A feature set
// number is one of the library's numbered sets (`GetEnsembleFonctionnalite`).
class CAutorisations {
 public:
  CAutorisations();
  CAutorisations(const CAutorisations&) = delete;
  CAutorisations& operator=(const CAutorisations&) = delete;

  void AjouteReference() { InterlockedIncrement(&m_references); }
  void Libere();

  // True when no member of the numbered set is blocked.
  bool bEstAutorise(int32_t nEnsemble) const;
  // Unblocks the members of the numbered set, or blocks them.
  void Autorise(int32_t nEnsemble, bool bAutorise);
  const CEnsemble128& EnsembleBloque() const { return m_bloque; }
  CEnsemble128& EnsembleBloque() { return m_bloque; }

 protected:
  virtual ~CAutorisations() = default;

 private:
  volatile LONG m_references = 1;
  CEnsemble128 m_bloque;
};

// What a control type blocks when one of its controls is made: a copy of a sample's own blocked set.
struct CAutorisationsType {
  int32_t nType = 0;
  CEnsemble128 bloque;
};

// The application's catalogue: its own blocked set, saved as a versioned record, and the entries of the control
// types, built on the first request by making one sample of each.
class CCatalogueAutorisations : public CAutorisations {
 public:
  // The types whose samples the catalogue makes, in the order of its entries.
  static constexpr int32_t kTypes[] = {1, 2, 9, 30, 4, 7, 14, 5, 6, 8, 76, 80, 99, 110, 102, 111};

  // The entry at the index, null outside the entries; builds them first when there are none.
  const CAutorisationsType* pclGetType(int32_t nIndice);
  // The entry of the type, null when none was built for it.
  const CAutorisationsType* nTrouveType(int32_t nType) const;
  // {version 141202; block size, counting itself; members 0 to 63 as one 64-bit word, for older readers; the
  // whole set}. The buffer receives the record's bytes.
  void Ecrit(std::vector<uint8_t>& octets) const;
  // Reads such a record when the buffer is not empty: versions 141201 to 141301, the first with only the 64-bit
  // part; below the range 10014, above it 10084. A record cut short fails with 10011 and leaves the set as it was.
  void Lit(const std::vector<uint8_t>& octets);
  // Makes one sample of each type that the factory makes and keeps what its own blocked set holds.
  void ConstruitTypes();

 private:
  std::vector<CAutorisationsType> m_types;
};

#endif  // CONTROLS_BASE_AUTHORISATIONS_H_
