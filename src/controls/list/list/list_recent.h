// The band of recently chosen rows that a list can show above its first row: each entry is the 64-bit number of a
// row of the list, drawn again in the band.
#ifndef CONTROLS_LIST_LIST_LIST_RECENT_H_
#define CONTROLS_LIST_LIST_LIST_RECENT_H_

#include <stdint.h>

#include "core/containers/growable_array.h"

class CChampListe;

namespace ox {
// The growth step of the band's entries.
inline constexpr int32_t kRecentBandStep = 20;
// The separator below the band's entries.
inline constexpr int32_t kRecentBandSeparator = 4;
}  // namespace ox

class CBandeHistoriqueListe {
 public:
  explicit CBandeHistoriqueListe(CChampListe& liste) : m_liste(liste) {}

  int32_t nGetNbEntrees() const { return m_tabEntrees.nNombre(); }
  int64_t nGetEntree(int32_t i) const { return m_tabEntrees[i]; }
  // The entry's index, -1 when the row has none.
  int32_t nIndexDe(int64_t nLigne) const;
  // A position beyond the entries appends. A list scrolled away from its first row shows no entry of the band
  // until the band is scrolled again; a visible list is repainted.
  void Insere(int64_t nLigne, int32_t nPosition);
  // The band's rectangle of the row, when the row is shown in it, invalidated with erasing.
  void InvalideLigne(int64_t nLigne);
  // The whole band invalidated with erasing.
  void Invalide();
  void Supprime(int32_t nIndex);
  // The row heights of the shown entries, and the separator.
  int32_t nHauteur() const;
  // The entry whose row rectangle, stacked from the top of the list in band order, holds the point; -1 for none.
  int32_t nEntreeEnPoint(int32_t y) const;

  int32_t m_nPremiereAffichee = 0;  // entries before it are not shown
  int32_t m_nCourante = -1;         // the entry that holds the caret

 private:
  // The width of a row of the list, at least 1.
  int32_t nLargeurLigne() const;

  CChampListe& m_liste;
  CTableau<int64_t> m_tabEntrees{ox::kRecentBandStep};
};

#endif  // CONTROLS_LIST_LIST_LIST_RECENT_H_
