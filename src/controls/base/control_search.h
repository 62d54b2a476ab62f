// A control's part in a search of its window's texts: the highlight of the matches in its caption, and the
// object through which the window's occurrence list marks one of them.
#ifndef CONTROLS_BASE_CONTROL_SEARCH_H_
#define CONTROLS_BASE_CONTROL_SEARCH_H_

#include <stdint.h>

#include "draw/highlight/occurrence_list.h"
#include "draw/highlight/search_highlight.h"

class CChamp;

namespace ox {
// The key under which a control reports the occurrences of its caption: the caption's property number.
inline constexpr int32_t kOccurrenceKeyCaption = 5;
// ... and of a combo's displayed value: that property's number.
inline constexpr int32_t kOccurrenceKeyDisplayedValue = 46;
// The listener value with which controls make their highlights.
inline constexpr intptr_t kHighlightListenerValue = 5;
}  // namespace ox

// What a control keeps of the searches of one of its texts (its caption unless another key is given). The
// highlight refers to its control weakly (the control holds it and lets it go first); an occurrence list holds
// the control itself while it lives.
class CRechercheChamp : public IObjetOccurrences, public IRedessinSurlignage {
 public:
  explicit CRechercheChamp(CChamp& champ, int32_t nCle = ox::kOccurrenceKeyCaption) : m_champ(champ), m_nCle(nCle) {}
  CRechercheChamp(const CRechercheChamp&) = delete;
  CRechercheChamp& operator=(const CRechercheChamp&) = delete;
  virtual ~CRechercheChamp();

  // Replaces the caption's highlight (the previous one is let go); null removes it.
  void SetSurlignage(CSurlignageRecherche* pclSurlignage);
  CSurlignageRecherche* pclGetSurlignage() const { return m_pclSurlignage; }

  // IObjetOccurrences: the list holds the control.
  void AjouteReferenceOccurrences() override;
  void LibereOccurrences() override;
  void MontreOccurrence(int32_t nCle, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) override;
  // IRedessinSurlignage: a pulse step repaints the control.
  void Release() override {}
  void AjouteReference() override {}
  void Redessine() override;

 protected:
  CChamp& m_champ;

 private:
  int32_t m_nCle;
  CSurlignageRecherche* m_pclSurlignage = nullptr;
};

#endif  // CONTROLS_BASE_CONTROL_SEARCH_H_
