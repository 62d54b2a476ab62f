// The name indexes of a container: from a control's name to the control.
#ifndef CONTROLS_BASE_NAME_INDEX_H_
#define CONTROLS_BASE_NAME_INDEX_H_

#include <stdint.h>

#include <vector>

#include "core/strings/wide_string.h"

class CChamp;

namespace ox {

// The hash of a control name: each UTF-16 unit's low byte, its accent removed and upper-cased as Windows-1252
// does, so that names that compare equal ignoring case and accents ("été", "ETE") hash alike. The high byte of
// a unit does not enter.
uint32_t nHacheNomChamp(const wchar_t* pszNom);
// Whether two control names are equal: the virtual machine's comparison, case and accents ignored.
bool bNomsEgaux(const wchar_t* pszA, const wchar_t* pszB);

// An index from names to controls, which holds no reference. Each entry keeps its own copy of its key, so that a
// control renamed or destroyed never leaves the index pointing at a freed name; the container removes its entries
// before either can happen. Entries of a bucket keep their order of insertion and a search answers the first one
// whose key compares equal.
//
// The hash mixes the positions of the units (names that differ only by the order of their digits fall apart),
// and the table grows with its entries, so that lookups stay flat with thousands of numbered names.
class NameIndex {
 public:
  explicit NameIndex(uint32_t nSeaux);

  // The control the name maps to (the first equal entry), or null.
  CChamp* pclCherche(const wchar_t* pszCle) const;
  bool bContient(const wchar_t* pszCle) const { return pclCherche(pszCle) != nullptr; }
  // The name maps to the control from now on: the first equal entry is replaced, or one is added.
  void Affecte(const wchar_t* pszCle, CChamp* pclChamp);
  // Adds an entry without looking for an equal one.
  void Ajoute(const wchar_t* pszCle, CChamp* pclChamp);
  // Adds the entry only when the name is absent.
  void AjouteSiAbsent(const wchar_t* pszCle, CChamp* pclChamp);
  // Removes the first entry of an equal name that maps to the control (one hidden behind an earlier entry of
  // another control included, so that no entry outlives its control). True when one was removed.
  bool bRetireSiA(const wchar_t* pszCle, const CChamp* pclChamp);
  // Removes every entry that maps to the control, whatever its name.
  void RetireChamp(const CChamp* pclChamp);
  void Vide();
  // Makes room for about n entries (a loaded block announces its count).
  void Reserve(uint32_t n);

  int32_t nNombre() const { return m_nNombre; }
  uint32_t nNombreSeaux() const { return static_cast<uint32_t>(m_seaux.size()); }

 private:
  struct Entree {
    CChaine sCle;
    CChamp* pclChamp;
    uint32_t nHache;
  };
  using Seau = std::vector<Entree>;

  Entree* pclEntree(const wchar_t* pszCle, uint32_t nHache);
  const Entree* pclEntree(const wchar_t* pszCle, uint32_t nHache) const;
  void Redimensionne(uint32_t nSeaux);

  std::vector<Seau> m_seaux;
  int32_t m_nNombre = 0;
};

}  // namespace ox

#endif  // CONTROLS_BASE_NAME_INDEX_H_
