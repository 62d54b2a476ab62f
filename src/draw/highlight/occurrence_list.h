// The occurrences that a search found in a window's controls, highlighted one at a time: the window keeps the
// list of its last search, and the language steps through it.
#ifndef DRAW_HIGHLIGHT_OCCURRENCE_LIST_H_
#define DRAW_HIGHLIGHT_OCCURRENCE_LIST_H_

#include <stdint.h>

#include <vector>

#include "core/colours/colour.h"
#include "draw/highlight/search_highlight.h"

namespace ox {
// The colour of the occurrence that has the focus, and of the others, unless the search gives its own.
inline constexpr uint32_t kOccurrenceCurrentColour = ox::kCouleurFondSelection;  // the system's selection colour
inline constexpr uint32_t kOccurrenceOtherColour = 0x0000FFFF;                   // yellow
}  // namespace ox

// An object that reported occurrences: counted while the list holds it, and asked to mark one occurrence
// (key, start, length, colour), or to end the mark (start -1, length 0, the default colour).
class IObjetOccurrences {
 public:
  virtual void AjouteReferenceOccurrences() = 0;
  virtual void LibereOccurrences() = 0;
  virtual void MontreOccurrence(int32_t nCle, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) = 0;

 protected:
  ~IObjetOccurrences() = default;
};

class CListeOccurrences;

// What a search hands to each object: the searched text and options, the colour of the occurrences, and the
// list that collects them (null when the objects only mark what they find).
struct RequeteRecherche {
  CChaine sTexte;
  uint32_t nOptions = 0;  // ox::SearchFlag
  uint32_t nCouleur = ox::kCouleurDefaut;
  CListeOccurrences* pclReceveur = nullptr;
};

// One search's occurrences, in the order that the objects reported them, and the one highlighted now. As the
// listener of a search description it collects the matches of every highlight made: the highlight's first value is
// then the object that reports them (an `IObjetOccurrences*`, or 0 for none), its second the key.
class CListeOccurrences final : public IEcouteurSurlignage {
 public:
  CListeOccurrences() = default;
  CListeOccurrences(const CListeOccurrences&) = delete;
  CListeOccurrences& operator=(const CListeOccurrences&) = delete;
  // Ends the current highlight and lets go of every object.
  ~CListeOccurrences();

  // Appends one occurrence per match of the highlight, for the object and its key.
  void AjouteOccurrences(IObjetOccurrences* pclObjet, int32_t nCle, const std::vector<OccurrenceTexte>& tabTrouvees);
  // IEcouteurSurlignage: the matches of a highlight just made, for the object and key of its two values.
  void Surlignage(intptr_t nObjet, CSurlignageRecherche* pclSurlignage, intptr_t nCle) override;
  // Ends the current highlight; for a valid index, highlights that occurrence and makes it current.
  void Selectionne(int32_t nIndice);
  // Asks the occurrence's object to end its mark.
  void Deselectionne(int32_t nIndice);
  void Vide();
  // The next and the previous occurrence, wrapping around; nothing without occurrences.
  void SelectionneSuivante();
  void SelectionnePrecedente();

  int32_t nNombre() const { return int32_t(m_tabOccurrences.size()); }
  int32_t nGetCourante() const { return m_nCourante; }

  RequeteRecherche requete;
  uint32_t nCouleurSurlignage = ox::kOccurrenceCurrentColour;
  uint32_t nCouleurSeconde = ox::kOccurrenceOtherColour;

 private:
  struct Occurrence {
    IObjetOccurrences* pclObjet;
    int32_t nCle;
    int32_t nDebut;
    int32_t nLongueur;
  };
  std::vector<Occurrence> m_tabOccurrences;
  int32_t m_nCourante = -1;
};

#endif  // DRAW_HIGHLIGHT_OCCURRENCE_LIST_H_
