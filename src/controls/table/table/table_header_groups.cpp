// The table's side of its column header groups: the setting, the group object (the title layout), the caption of
// a column's group zone, the first column of a group, the enterable column of a linked group, whether a column
// takes input, and the state of the filter button that a column title shows.
#include "controls/list/combo/combo.h"
#include "controls/simple/options/check_box.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_titles_layout.h"

namespace {
// The controls of a column that never take input in a cell, as the title asks about them.
constexpr int32_t kTypeImage = ox::nIdType(ox::ControlType::Image);

// The zone of a line at a display position, with no reference kept: the layout holds its cells.
CCelluleTitre* pclZone(CDispositionTitres& groupes, int32_t nPosition, int32_t nNiveau) {
  CCelluleTitre* pclCellule = groupes.pclGetCellule(nPosition, nNiveau);
  if (pclCellule) pclCellule->Libere();
  return pclCellule;
}
}  // namespace

bool CChampCombo::bListeMemoire() const { return m_pclListe && m_pclListe->nGetModeContenu() == ox::kListRowsInMemory; }

// ---- The setting and the group object

void CChampTable::SetGroupesColonnes(int32_t nValeur) {
  m_nGroupesColonnes = nValeur;
  MajHauteurEntete(true);
}

bool CChampTable::bGroupesColonnesActifs() {
  return m_nGroupesColonnes != 0 && m_bTransposee == 0 && m_pclDispositionTitres != nullptr;
}

CDispositionTitres* CChampTable::pclGetGroupesColonnes() { return pclGetDispositionTitres(true); }

CDispositionTitres* CChampTable::pclGetInterfaceGroupes() {
  CDispositionTitres* pclGroupes = pclGetGroupesColonnes();
  if (pclGroupes) pclGroupes->AjouteReference();
  return pclGroupes;
}

void CChampTable::MajTitreGroupe(CColonne* pclColonne) {
  const int32_t nColonne = pclColonne ? nGetIndiceColonne(pclColonne) : -1;
  CDispositionTitres* pclGroupes = m_pclDispositionTitres;
  if (!pclGroupes || !bIndiceColonneValide(nColonne)) return;
  const int32_t nPosition = nGetPositionAffichageColonne(nColonne);
  if (nPosition >= pclGroupes->nGetNbColonnes()) return;
  int32_t nNiveau = pclGroupes->nGetNbLignes() - 1;
  CCelluleTitre* pclCible = pclZone(*pclGroupes, nPosition, nNiveau);
  // A zone above that takes the title of the column below carries the caption in its place.
  while (pclCible && nNiveau > 0) {
    CCelluleTitre* pclDessus = pclZone(*pclGroupes, nPosition, nNiveau - 1);
    if (!pclDessus || !(pclDessus->nDrapeaux & ox::kTitleMergedDown)) break;
    pclCible = pclDessus;
    --nNiveau;
  }
  if (pclCible) pclCible->sLibelle.Affecte(pclColonne->sGetTitre().pszOuVide());
}

int32_t CChampTable::nGetPremiereColonneGroupe(int32_t nColonne, int32_t nNiveau) {
  CDispositionTitres* pclGroupes = m_pclDispositionTitres;
  if (!pclGroupes || !bIndiceColonneValide(nColonne)) return nColonne;
  int32_t nPosition = nGetPositionAffichageColonne(nColonne);
  while (nPosition > 0) {
    const CCelluleTitre* pclCellule = pclZone(*pclGroupes, nPosition, nNiveau);
    if (!pclCellule || !(pclCellule->nDrapeaux & ox::kTitleCoveredLeft)) break;
    --nPosition;
  }
  return nGetColonneAffichee(nPosition);
}

// ---- Enterable columns

bool CChampTable::bColonneSuivanteLiee(int32_t nColonne) {
  CDispositionTitres* pclGroupes = m_pclDispositionTitres;
  if (!pclGroupes || !bIndiceColonneValide(nColonne) || nColonne >= m_nNbColonnes - 1) return false;
  const int32_t nPosition = nGetPositionAffichageColonne(nColonne);
  // The deepest zone of its own at the position: the lines below that continue it from above are the same zone.
  const CCelluleTitre* pclProfonde = nullptr;
  for (int32_t n = 0; n < pclGroupes->nGetNbLignes(); ++n) {
    const CCelluleTitre* pclCellule = pclZone(*pclGroupes, nPosition, n);
    if (pclCellule && !(pclCellule->nDrapeaux & ox::kTitleCoveredAbove)) pclProfonde = pclCellule;
  }
  return pclProfonde && (pclProfonde->nDrapeaux & ox::kTitleMergedRight);
}

int32_t CChampTable::nGetColonneSaisissable(int32_t nColonne) {
  if (m_nGroupesColonnes == 0 || !m_pclDispositionTitres) return nColonne;
  while (bColonneSuivanteLiee(nColonne) && !bColonneSaisissable(nColonne)) ++nColonne;
  return nColonne;
}

bool CChampTable::bColonneSaisissableGroupe(int32_t nColonne, int64_t /*nLigne*/, bool bGroupeEntier) {
  if (!bGroupesColonnesActifs() || !bGroupeEntier) return bColonneSaisissable(nGetColonneSaisissable(nColonne));
  if (bEstLiee() || !bIndiceColonneValide(nColonne)) return false;
  // The group's zone on the top line spans its own position and those that it covers on the right.
  const int32_t nPosition = nGetPositionAffichageColonne(nColonne);
  int32_t nFin = nPosition + 1;
  while (nFin < m_pclDispositionTitres->nGetNbColonnes()) {
    const CCelluleTitre* pclCellule = pclZone(*m_pclDispositionTitres, nFin, 0);
    if (!pclCellule || !(pclCellule->nDrapeaux & ox::kTitleCoveredLeft)) break;
    ++nFin;
  }
  for (int32_t p = nPosition; p < nFin; ++p)
    if (bColonneSaisissable(nGetColonneAffichee(p))) return true;
  return false;
}

bool CChampTable::bColonneSaisissable(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return false;
  CColonne& colonne = *m_tabColonnes[nColonne];
  if (!colonne.bEstAffichee()) return false;
  // A filtered column takes the filter's input, unless it is a column of check boxes.
  if (m_filtre.pclCherche(nColonne) && colonne.nGetTypeCellule() != ox::kColumnKindCheckBox) return true;
  if (bEstSansSaisie()) return false;
  CChamp* pclChamp = colonne.pclGetChampCellule();
  const int32_t nType = pclChamp ? pclChamp->nGetType() : 0;
  if (nType == ox::kCheckBoxType || nType == kTypeImage) return false;
  if (nType == ox::kComboType && !static_cast<CChampCombo*>(pclChamp)->bListeMemoire() && bEstLiee()) return false;
  return colonne.m_bSaisissable != 0;
}

// ---- The filter button of a title

int32_t CChampTable::nGetEtatBoutonTitre(const ox::ZoneTitreTable& zone, int32_t& bParDefaut) {
  bParDefaut = 0;
  int32_t nEtat = ox::kTitleButtonNormal;
  const bool bPropre = zone.nGenre == ox::kTitleZoneOwnColumn;
  const int32_t nColonne = bPropre ? zone.nColonne : nGetColonneSaisissable(zone.nColonne);
  // The header's hot and pressed states follow a column, whichever of its header lines the pointer is on.
  const bool bChaud = m_nEtatSouris == ox::kTableMouseHeaderHot && m_tabEtatSurvol[0] == nColonne;
  const bool bEnfonce = m_nEtatSouris == ox::kTableMouseHeaderPressed && m_nColonneSouris2 == nColonne;
  if (bChaud) nEtat = ox::kTitleButtonHot;
  if (bEnfonce) nEtat = ox::kTitleButtonPressed;
  // A column's own title without a default filter command does not show its group's filter.
  const int32_t nFiltreDefaut = nGetOperateurFiltreDefaut(nColonne);
  const bool bFiltree = m_filtre.pclCherche(nColonne) != nullptr && !(bPropre && nFiltreDefaut <= 0);
  if (!bColonneSaisissableSansGroupe(nColonne) && !bFiltree) return ox::kTitleButtonNone;
  const bool bOuvert = bEnfonce && m_bFiltreDeroule != 0;
  if (!bFiltree) {
    if (nFiltreDefaut != ox::kFilterContains) return bOuvert ? ox::kTitleButtonOpen : nEtat;
    bParDefaut = 1;
  }
  if (!bOuvert || m_bFiltreDerouleGarde != 0) nEtat = bChaud ? ox::kTitleButtonShownHot : ox::kTitleButtonShown;
  if (bOuvert) {
    bParDefaut = 0;
    nEtat = ox::kTitleButtonOpen;
  }
  return nEtat;
}
