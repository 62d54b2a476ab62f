// The ten special rows of the totals: their reserved row numbers, their records attached while the totals are on,
// the totals options, the walk of the iterated row over the rows in use, and their heights.
#include <windows.h>

#include <algorithm>

#include "controls/list/list/row_height_scale.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

// ---- Numbers

int32_t CChampTable::nGetLigneSpeciale(int64_t nLigne) {
  if (nLigne < ox::kTableSpecialRowFirst || nLigne > ox::kTableSpecialRowLast) return -1;
  return static_cast<int32_t>(nLigne - ox::kTableSpecialRowFirst);
}

int64_t ox::nGetIdLigneSpeciale(int32_t nGenre) {
  if (nGenre < 0 || nGenre >= kTableSpecialRowCount) return 0;
  return kTableSpecialRowFirst + nGenre;
}

int32_t ox::nGetGenreTotalCommande(int32_t nCommande) {
  switch (nCommande) {
    case kTableCommandTotalSum:
      return 0;
    case kTableCommandTotalCount:
      return 1;
    case kTableCommandTotalAverage:
      return 2;
    case kTableCommandTotalMinimum:
      return 3;
    case kTableCommandTotalMaximum:
      return 4;
    default:
      return -1;
  }
}

ox::LigneSpecialeTable* CChampTable::pclGetLigneSpeciale(int64_t nLigne) {
  const int32_t nGenre = nGetLigneSpeciale(nLigne);
  return nGenre < 0 ? nullptr : &m_tabLignesSpeciales[nGenre];
}

// ---- Captions

const wchar_t* CChampTable::pszGetLibelleLigneSpeciale(int32_t nGenre) const {
  if (nGenre < 0 || nGenre >= ox::kTableSpecialRowCount) return L"";
  return m_totaux.sLibelle(nGenre).pszOuVide();
}

void CChampTable::SetLibelleLigneSpeciale(int32_t nGenre, const wchar_t* pszLibelle) {
  if (nGenre < 0 || nGenre >= ox::kTableSpecialRowCount) return;
  m_totaux.sLibelle(nGenre).Affecte(pszLibelle);
}

// ---- The records and the totals options

void CChampTable::AttacheLignesSpeciales() {
  m_bLignesSpecialesAttachees = 1;
  for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k) {
    ox::LigneSpecialeTable& ligne = m_tabLignesSpeciales[k];
    ligne.nGenre = k;
    LibereTableauCellules(ligne.pclCellules);
    ligne.pclCellules = pclNouvellesCellules();
    ligne.nNbCellules = ligne.pclCellules ? m_nNbColonnes : 0;
  }
}

void CChampTable::DetacheLignesSpeciales() {
  for (ox::LigneSpecialeTable& ligne : m_tabLignesSpeciales) {
    // The cells go with their attribute objects.
    LibereTableauCellules(ligne.pclCellules);
    ligne.pclCellules = nullptr;
    ligne.nNbCellules = 0;
  }
  m_bLignesSpecialesAttachees = 0;
}

void CChampTable::SetTotauxActifs(bool bActifs) {
  if (int32_t(bActifs) == m_bTotauxActifs) return;
  m_bTotauxActifs = bActifs ? 1 : 0;
  if (bActifs)
    AttacheLignesSpeciales();
  else
    DetacheLignesSpeciales();
  if (hGetHwnd()) Invalide(nullptr, 0);
}

void CChampTable::SetTotauxAffiches(bool bAffiches) {
  m_bTotauxAffiches = bAffiches ? 1 : 0;
  if (hGetHwnd()) Invalide(nullptr, 0);
}

bool CChampTable::bTotauxCalcules() {
  for (CColonne* pclColonne : m_tabColonnes) {
    if (!pclColonne->bEstAffichee()) continue;
    for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k)
      if (pclColonne->bOptionLigneSpeciale(k)) return true;
  }
  return false;
}

// A table that reads its rows straight from its source has no totals area.
bool CChampTable::bZoneTotauxAffichee() {
  return m_nModeContenu != ox::kListRowsBound && bTotauxCalcules() && m_bTotauxAffiches;
}

bool CChampTable::bZoneTotauxMasquee() {
  return m_nModeContenu != ox::kListRowsBound && bTotauxCalcules() && !m_bTotauxAffiches;
}

bool CChampTable::bLigneSpecialeUtilisee(int32_t nGenre) {
  if (!m_bLignesSpecialesAttachees || nGenre < 0 || nGenre >= ox::kTableSpecialRowCount) return false;
  // A line shows when a shown column carries its kind; a column of texts only the count and the application's.
  PrepareTotaux();
  return m_totaux.bTypeAffiche(nGenre);
}

int32_t CChampTable::nGetNbLignesTotaux() {
  if (!m_bTotauxActifs || !bZoneTotauxAffichee() || !hGetHwnd()) return 0;
  int32_t n = 0;
  for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k)
    if (bLigneSpecialeUtilisee(k)) ++n;
  return n;
}

int32_t CChampTable::nGetHauteurZoneTotaux() {
  if (!bAUnTotalCalcule() || nGetNbLignesTotaux() == 0) return 0;
  int32_t nHauteur = 2;  // its lines at the top and at the bottom
  for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k)
    if (bLigneSpecialeUtilisee(k)) nHauteur += std::max(nHauteurLigne(ox::nGetIdLigneSpeciale(k)), 0);
  return nHauteur;
}

int64_t CChampTable::nNbLignesDansHauteur(int32_t nHauteur, int64_t nPremiere, bool& bPartielle) {
  const int32_t nTotaux = nGetHauteurZoneTotaux();
  if (nTotaux > 0 && nHauteur > 0) nHauteur = std::max(nHauteur - nTotaux, 1);
  return CChampListe::nNbLignesDansHauteur(nHauteur, nPremiere, bPartielle);
}

// ---- The walk over the special rows

bool CChampTable::bLigneSpecialeSuivante() {
  if (!bTotauxCalcules()) return false;
  for (;;) {
    // From the first special row, or from the one after the iterated row when it is one.
    const int32_t nGenre = nGetLigneSpeciale(m_nLigneForcee);
    const int64_t nSuivante = nGenre < 0 ? ox::kTableSpecialRowFirst : m_nLigneForcee + 1;
    m_nLigneForcee = nSuivante;
    if (nSuivante > ox::kTableSpecialRowLast) return false;
    if (bLigneSpecialeUtilisee(nGetLigneSpeciale(nSuivante))) return true;
  }
}

// ---- Heights

int32_t CChampTable::nGetHauteurLigneSpeciale(int32_t nGenre) {
  if (nGenre < 0 || nGenre >= ox::kTableSpecialRowCount) return nHauteurLigneDefaut();
  const int32_t nHauteur = m_totaux.nGetHauteur96(nGenre);
  if (nHauteur == ox::kTableSpecialRowOrdinaryHeight) {
    // The rows' height, or the text's and 2 pixels when the rows are more than twice as tall as their text.
    PrepareTotaux();
    return m_totaux.nGetHauteurDefaut();
  }
  return ox::nHauteurLigneAEchelle(*this, nHauteur);
}
