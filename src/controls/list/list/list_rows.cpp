// The rows of a list: where each content mode keeps them, their records and texts, and deleting them all.
#include <wchar.h>

#include <utility>

#include "controls/list/list/list.h"
#include "draw/elements/list_element.h"

int64_t CChampListe::nGetNbLignes() {
  return m_nNbLignes + (m_nModeContenu == ox::kListRowsBound && m_bLigneVide ? 1 : 0);
}

ox::RowRecord* CChampListe::pclGetLigne(int64_t nLigne) {
  if (m_nModeContenu == ox::kListRowsBound) {
    if (m_bLigneVide && nLigne == 0) {
      m_stLigneVide = ox::RowRecord{};
      m_stLigneVide.pDonnees = const_cast<wchar_t*>(m_sTexteLigneVide.pszOuVide());
      m_stLigneVide.nObjet2 = 0;
      return &m_stLigneVide;
    }
    // TODO(list): the binding's cached record of the row (one lower with the extra row), and the first visible
    // row's while the row iterator runs.
    return nullptr;
  }
  if (nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return nullptr;
  return &m_tabLignes[static_cast<int32_t>(nLigne)];
}

const wchar_t* CChampListe::pszGetTexteLigne(int64_t nLigne) {
  if (m_nModeContenu == ox::kListRowsBound && m_bLigneVide && nLigne == 0) return m_sTexteLigneVide.pszOuVide();
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  return pclLigne ? static_cast<const wchar_t*>(pclLigne->pDonnees) : nullptr;
}

void CChampListe::LibereLigne(ox::RowRecord& ligne, int32_t /*nMode*/) {
  delete static_cast<CAttributsLigne*>(std::exchange(ligne.pObjet, nullptr));
  delete[] static_cast<wchar_t*>(std::exchange(ligne.pDonnees, nullptr));
  // TODO(list): the source object or source element bound to the row is released through the binding.
}

void CChampListe::LibereLignes(bool bTout, bool /*bGarde*/) {
  for (int32_t i = m_tabLignes.nNombre() - 1; i >= 0; --i) LibereLigne(m_tabLignes[i], 0);
  if (bTout)
    m_tabLignes.Libere();
  else
    m_tabLignes.Ajuste();
}

void CChampListe::SupprimeTout() {
  if (m_nModeContenu == ox::kListRowsBound) return;
  // TODO(list): called from another thread, the deletion runs on the list window's thread (message 0x770).
  LibereLignes(true, false);
  m_bHauteurTotaleValide = 0;
  ReinitialiseApresVidage();
  m_nLargeurContenu = 0;
}

void CChampListe::ReinitialiseApresVidage() {
  const int64_t nAncien = nGetNbLignes();
  m_nNbLignes = 0;
  m_nNbLignesAffichees = 0;
  m_nDecalagePixels = 0;
  m_nPositionHorizontale = 0;
  m_lstSelection.Vide();
  m_nLigneCurseur = -1;
  m_bGroupes = 0;
  m_nPremiereLigneVisible = 0;
  MetAJourNbLignes(1, nAncien, 1, 0);
}

void CChampListe::MetAJourNbLignes(uint32_t /*nCode*/, int64_t /*nNombre*/, int32_t /*nRafraichit*/,
                                   int32_t /*nOptions*/) {
  // TODO(list): the scroll range, the row-count caption and the layout follow the new count.
  m_bHauteurTotaleValide = 0;
  Invalide(nullptr, 0);
}
