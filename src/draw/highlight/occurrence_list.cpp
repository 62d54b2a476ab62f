/*
 * Keeps the reported matches in one vector and moves a single mark among them. Surlignage feeds
 * AjouteOccurrences, Selectionne ends the old mark before it shows the new one, and Vide gives the
 * objects' references back. Before the first selection m_nCourante is -1.
 */
#include "draw/highlight/occurrence_list.h"

CListeOccurrences::~CListeOccurrences() {
  // The mark ends first: once Vide has run, no entry is left to reach the object through.
  if (m_nCourante >= 0) Deselectionne(m_nCourante);
  Vide();
}

void CListeOccurrences::AjouteOccurrences(IObjetOccurrences* pclObjet, int32_t nCle,
                                          const std::vector<OccurrenceTexte>& tabTrouvees) {
  if (!pclObjet) return;
  for (const OccurrenceTexte& trouvee : tabTrouvees) {
    // One reference per match, not per object: three matches take three, and Vide releases three.
    pclObjet->AjouteReferenceOccurrences();
    m_tabOccurrences.push_back({pclObjet, nCle, trouvee.nDebut, trouvee.nLongueur});
  }
}

void CListeOccurrences::Surlignage(intptr_t nObjet, CSurlignageRecherche* pclSurlignage, intptr_t nCle) {
  if (!pclSurlignage) return;
  AjouteOccurrences(reinterpret_cast<IObjetOccurrences*>(nObjet), static_cast<int32_t>(nCle),
                    pclSurlignage->Occurrences());
}

void CListeOccurrences::Deselectionne(int32_t nIndice) {
  if (nIndice < 0 || nIndice >= nNombre()) return;
  const Occurrence& occurrence = m_tabOccurrences[size_t(nIndice)];
  occurrence.pclObjet->MontreOccurrence(occurrence.nCle, -1, 0, ox::kCouleurDefaut);
}

void CListeOccurrences::Selectionne(int32_t nIndice) {
  if (m_nCourante >= 0) Deselectionne(m_nCourante);
  if (nIndice < 0 || nIndice >= nNombre()) return;
  m_nCourante = nIndice;
  const Occurrence& occurrence = m_tabOccurrences[size_t(nIndice)];
  occurrence.pclObjet->MontreOccurrence(occurrence.nCle, occurrence.nDebut, occurrence.nLongueur, nCouleurSurlignage);
}

void CListeOccurrences::SelectionneSuivante() {
  if (m_tabOccurrences.empty()) return;
  Selectionne(m_nCourante + 1 < nNombre() ? m_nCourante + 1 : 0);
}

void CListeOccurrences::SelectionnePrecedente() {
  if (m_tabOccurrences.empty()) return;
  // From -1 as from 0, this goes to the last occurrence.
  Selectionne(m_nCourante - 1 >= 0 ? m_nCourante - 1 : nNombre() - 1);
}

void CListeOccurrences::Vide() {
  // The list is already empty when the first object is released, so a call back into it finds no
  // stale entry.
  std::vector<Occurrence> tabOccurrences = std::move(m_tabOccurrences);
  m_tabOccurrences.clear();
  for (const Occurrence& occurrence : tabOccurrences) occurrence.pclObjet->LibereOccurrences();
}
