// The rows that a browsing binding keeps of its data source: the row record of a list-like control, the cache
// entry that holds one with its saved position, the position of a row paired with its entry, and a list of such
// positions.
#ifndef CONTROLS_BASE_DATA_BOUND_ROW_H_
#define CONTROLS_BASE_DATA_BOUND_ROW_H_

#include <stdint.h>

#include <vector>

class CLiaisonParcours;

namespace ox {
// A row record of a list-like control: its row data (the control's own), an object attached to the row, the saved
// position of the record it came from (-1 none), a flags word, a second object (-1 none) and a reserved word.
struct RowRecord {
  void* pDonnees = nullptr;
  void* pObjet = nullptr;
  int32_t nPosition = -1;
  uint32_t nDrapeaux = 0;
  intptr_t nObjet2 = -1;
  int32_t nReserve = 0;
};
// The flags word of a row stored with the binding's option 1.
inline constexpr uint32_t kRowFlagStored = 16;
}  // namespace ox

// A cache entry of a browsing binding: a row record, with a reference count (1 at creation) and the binding that
// owns it. The last release frees the entry's saved position, has the control free the row record, and frees the
// entry.
class CEntreeParcours {
 public:
  explicit CEntreeParcours(CLiaisonParcours* pclLiaison) : m_pclLiaison(pclLiaison) {}
  CEntreeParcours(const CEntreeParcours&) = delete;
  CEntreeParcours& operator=(const CEntreeParcours&) = delete;

  void AjouteReference() { ++m_nReferences; }
  void Libere();
  int32_t nGetReferences() const { return m_nReferences; }
  // The row record's saved position: what a bound row position reports as its record's identifier.
  int32_t nGetIdentifiant() const { return ligne.nPosition; }

  ox::RowRecord ligne;

 private:
  ~CEntreeParcours() = default;

  int32_t m_nReferences = 1;
  CLiaisonParcours* m_pclLiaison;
};

// A position in the bound data: a 64-bit row (-1 none) and the cache entry of the record at that row, of which
// it holds one reference.
class CIndicePaire {
 public:
  CIndicePaire() = default;
  CIndicePaire(const CIndicePaire&) = delete;
  CIndicePaire& operator=(const CIndicePaire&) = delete;
  ~CIndicePaire() { Libere(); }

  // Drops the entry; the row stays.
  void Libere();
  // Drops the entry; no position.
  void Reinitialise();
  // Holds that entry (one more reference) in place of the one it held.
  void SetEnregistrement(CEntreeParcours* pclEntree);
  bool bEstValide() const { return m_nLigne != -1; }
  bool bEgal(int64_t nLigne) const { return bEstValide() && nLigne >= 0 && nLigne == m_nLigne; }
  // The entry's identifier while the position is valid and holds one; -1 otherwise.
  int32_t nGetIdentifiant() const;
  // Stores the row while the position is valid, or clears it with -1. A position that is not valid is made valid
  // by its owner alone (`SetLigneDirecte`).
  void Set(int64_t nLigne);
  void SetLigneDirecte(int64_t nLigne) { m_nLigne = nLigne; }

  int64_t nGetLigne() const { return m_nLigne; }
  CEntreeParcours* pclGetEntree() const { return m_pclEntree; }

 private:
  int64_t m_nLigne = -1;
  CEntreeParcours* m_pclEntree = nullptr;
};

// A list of positions, each a row and its entry of which the list holds one reference; a position is the pair
// of the row's two 32-bit halves.
class CListePaires {
 public:
  CListePaires() = default;
  CListePaires(const CListePaires&) = delete;
  CListePaires& operator=(const CListePaires&) = delete;
  ~CListePaires() { ViderListeObjets(); }

  // Appends the row with that entry (one more reference).
  void Ajoute(CEntreeParcours* pclEntree, int64_t nLigne);
  // The entry of the first valid position at that row; false when there is none.
  bool bCherche(int64_t nLigne, CEntreeParcours** ppclEntree) const;
  // Releases and removes the first position at that row.
  void Supprime(int64_t nLigne);
  // Releases every position; the list is empty.
  void ViderListeObjets();

  int32_t nGetNombre() const { return static_cast<int32_t>(m_tabIndices.size()); }
  auto begin() const { return m_tabIndices.begin(); }
  auto end() const { return m_tabIndices.end(); }

 private:
  std::vector<CIndicePaire*> m_tabIndices;
};

#endif  // CONTROLS_BASE_DATA_BOUND_ROW_H_
