// The edit's part in a search of its window's texts: the occurrences found in its displayed text, and the one
// shown, which the edit selects.
#ifndef CONTROLS_EDIT_EDIT_EDIT_OCCURRENCES_H_
#define CONTROLS_EDIT_EDIT_EDIT_OCCURRENCES_H_

#include <stdint.h>

#include "controls/base/control_search.h"

class CChampSaisie;

namespace ox {
// The key under which an edit reports the occurrences of its displayed text: that text's property number.
inline constexpr int32_t kOccurrenceKeyEditText = 196;
}  // namespace ox

// The record of the occurrences of the edit's displayed text (`CChampSaisie::m_pclOccurrences`, made by the first
// search, owned by the edit). The occurrence shown is selected in the edit, and kept as its saved selection while
// the focus is elsewhere, so that the view keeps showing it.
class CRechercheSaisie : public CRechercheChamp {
 public:
  explicit CRechercheSaisie(CChampSaisie& saisie);
  void MontreOccurrence(int32_t nCle, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) override;

 private:
  CChampSaisie& m_saisie;
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_OCCURRENCES_H_
