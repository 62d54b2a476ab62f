// A table's cell arrays as whole objects, copied and resized, the columns bound to a record's fields, and the search
// of a value down a column.
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_source_description.h"
#include "core/strings/text_compare.h"
#include "draw/text/cell_attributes.h"

namespace {
// The search modes.
constexpr int32_t kRechercheEgale = 1;
constexpr int32_t kRechercheOrdreIgnore = 0x1;
bool bRechercheBornee(int32_t nMode) { return nMode == 0 || nMode == 2 || nMode == 4; }
// The runtime's comparison of two item names: their ends trimmed, both mapped by its string service.
constexpr uint32_t kComparaisonNoms = ox::kCompareTrimEnds | ox::kCompareMapsWithFlag4;
}  // namespace

void CChampTable::SetDerniereModification(int32_t nGenre) {
  // The kind of the last change is all that is kept: the table caches nothing derived from its rows that the
  // change would make stale.
  m_nDerniereModification = nGenre;
}

CCelluleTable* CChampTable::pclDupliqueCellules(const CCelluleTable* pclCellules) const {
  if (!pclCellules) return nullptr;
  CCelluleTable* pclCopie = pclNouvellesCellules();
  if (!pclCopie) return nullptr;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) pclCopie[c].valeur = pclCellules[c].valeur;
  return pclCopie;
}

namespace {
// Moves the cells of an array of nAvant cells into a new one of nApres: at the end, or, with a column index, the
// cells inserted or removed there. Kept cells take their value, attribute object and state along; added ones are
// empty texts. The old array keeps only the cells that went.
void DeplaceCellules(CCelluleTable* pclAnciennes, int32_t nAvant, CCelluleTable* pclNouvelles, int32_t nApres,
                     int32_t nColonne) {
  const int32_t nEcart = nApres - nAvant;
  if (nColonne < 0) nColonne = std::min(nAvant, nApres);
  for (int32_t c = 0; c < nApres; ++c) {
    // The old cell that lands at c, or none for an added one.
    int32_t nSource = c;
    if (c >= nColonne) nSource = nEcart > 0 ? (c >= nColonne + nEcart ? c - nEcart : -1) : c - nEcart;
    if (nSource < 0 || nSource >= nAvant) {
      pclNouvelles[c].valeur.SetChaine(L"");
      continue;
    }
    CCelluleTable& ancienne = pclAnciennes[nSource];
    pclNouvelles[c].valeur = ancienne.valeur;
    pclNouvelles[c].pclInfo = std::exchange(ancienne.pclInfo, nullptr);
    pclNouvelles[c].nEtat = ancienne.nEtat;
    pclNouvelles[c].bSelectionnee = ancienne.bSelectionnee;
  }
}
}  // namespace

bool CChampTable::RedimensionneCellules(CCelluleTable*& pclCellules, int32_t nAvant, int32_t nApres, int32_t nColonne,
                                        CCelluleTable* pclNouvelles) const {
  if (!pclCellules) {
    LibereTableauCellules(pclNouvelles);
    return true;
  }
  if (!pclNouvelles) pclNouvelles = pclNouvellesCellules(nApres);
  if (!pclNouvelles) return false;
  DeplaceCellules(pclCellules, nAvant, pclNouvelles, nApres, nColonne);
  LibereTableauCellules(std::exchange(pclCellules, pclNouvelles));
  return true;
}

void CChampTable::RedimensionneCellulesLigne(ox::RowRecord& ligne, int32_t nAvant, int32_t nApres, int32_t nColonne,
                                             CCelluleTable* pclNouvelles) {
  SetDerniereModification(ox::kTableChangeColumns);
  // The row word of a table's row is its cell array.
  auto* pclCellules = static_cast<CCelluleTable*>(ligne.pDonnees);
  if (!pclCellules) {
    LibereTableauCellules(pclNouvelles);
    return;
  }
  if (RedimensionneCellules(pclCellules, nAvant, nApres, nColonne, pclNouvelles)) ligne.pDonnees = pclCellules;
}

bool CChampTable::bRedimensionneToutesCellules(int32_t nAvant, int32_t nApres, int32_t nColonne) {
  // The row being added holds its cells aside from the rows: they follow the columns too, or each value would be
  // shown and written in another column's place. Its new array is made first, so that running out of memory
  // changes nothing.
  CCelluleTable* pclAjout = nullptr;
  if (m_source.pclCellulesAjout) {
    pclAjout = pclNouvellesCellules(nApres);
    if (!pclAjout) return false;
  }
  const auto suitAjout = [&] {
    if (pclAjout) RedimensionneCellules(m_source.pclCellulesAjout, nAvant, nApres, nColonne, pclAjout);
  };
  // A bound table's rows have no cells of their own: the binding reads them again.
  if (m_nModeContenu == ox::kListRowsBound) {
    VideLignesColonnes();
    suitAjout();
    return true;
  }
  SetDerniereModification(ox::kTableChangeColumns);
  // While a filter holds the rows, the store has every row and the shown rows share its cells.
  CTableau<ox::RowRecord>& tabLignes = m_bReserveActive ? m_tabLignesEcartees : m_tabLignes;
  const int32_t nLignes = tabLignes.nNombre();
  // Every new array first, so that running out of memory changes nothing; each row then moves its cells into its own.
  std::vector<CCelluleTable*> nouvelles(size_t(nLignes), nullptr);
  for (int32_t r = 0; r < nLignes; ++r) {
    if (!pclCellulesMot(tabLignes[r].pDonnees)) continue;
    nouvelles[size_t(r)] = pclNouvellesCellules(nApres);
    if (nouvelles[size_t(r)]) continue;
    for (CCelluleTable* pclCellules : nouvelles) LibereTableauCellules(pclCellules);
    LibereTableauCellules(pclAjout);
    return false;
  }
  // The shown rows of a filter share the store's row words: they follow the words that change.
  std::unordered_map<void*, void*> mots;
  for (int32_t r = 0; r < nLignes; ++r) {
    if (!nouvelles[size_t(r)]) continue;
    void* pAncien = tabLignes[r].pDonnees;
    RedimensionneCellulesLigne(tabLignes[r], nAvant, nApres, nColonne, nouvelles[size_t(r)]);
    if (m_bReserveActive && tabLignes[r].pDonnees != pAncien) mots[pAncien] = tabLignes[r].pDonnees;
  }
  if (!mots.empty())
    for (ox::RowRecord& ligne : m_tabLignes)
      if (auto it = mots.find(ligne.pDonnees); it != mots.end()) ligne.pDonnees = it->second;
  suitAjout();
  OublieIndexRecherche();
  return true;
}

void CChampTable::LieColonnesEnregistrement(IDescriptionSource& description) {
  const int32_t nRubriques = description.nGetNbRubriques();
  int32_t c = 0;
  for (int32_t r = 0; r < nRubriques && c < m_nNbColonnes; ++r) {
    IRubriqueDescription* pclRubrique = description.pclGetRubrique(r);
    if (!pclRubrique) {
      m_tabColonnes[c++]->EffaceLiaison();
      continue;
    }
    const wchar_t* pszNom = pclRubrique->pszGetNom();
    const int32_t nElements = pclRubrique->nGetNbElements();
    if (nElements < 2)
      m_tabColonnes[c++]->SetLiaisonIndicee(pszNom, -1);
    else
      for (int32_t i = 1; i <= nElements && c < m_nNbColonnes; ++i) m_tabColonnes[c++]->SetLiaisonIndicee(pszNom, i);
    pclRubrique->Libere();
  }
  for (; c < m_nNbColonnes; ++c) m_tabColonnes[c]->EffaceLiaison();
}

int32_t CChampTable::nChercheColonneLiee(const wchar_t* pszRubrique) {
  if (!pszRubrique || !*pszRubrique) return -1;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    const wchar_t* pszLiee = pclColonne->pszGetNomLiaison();
    if (!pszLiee || !*pszLiee) pszLiee = pclColonne->m_sLiaison.pszOuVide();
    if (pszLiee && nCompareTexteVM(pszLiee, pszRubrique, kComparaisonNoms) == 0) return c;
  }
  return -1;
}

bool CChampTable::bAucuneColonneSaisissable(bool bSansCases, int32_t nArgument) {
  for (CColonne* pclColonne : m_tabColonnes) {
    if (bSansCases && pclColonne->nGetTypeCellule() == ox::kColumnKindCheckBox) continue;
    if (pclColonne->bSaisissable(nArgument)) return false;
  }
  return true;
}

int64_t CChampTable::nChercheValeur(const CValeur& valeur, int32_t nColonne, int32_t nMode, int64_t nDepart,
                                    int64_t nFin) {
  if (nMode != kRechercheEgale && !bRechercheBornee(nMode)) return nDepart;
  if (!bIndiceColonneValide(nColonne)) return -1;
  // The order of the column: ascending when its rows are, descending when it shows a descending sort.
  int32_t nOrdre = 0;
  if (!(nMode & kRechercheOrdreIgnore)) {
    if (bLignesTriees(nColonne))
      nOrdre = 1;
    else if (nColonne == m_nColonneTri && !m_bParcoursCroissant)
      nOrdre = -1;
  }
  // Down to the last row shown: the blank input row and the row being added answer through the cell lookup too.
  const int64_t nAffichees = nGetNbLignesTotal();
  const int64_t n = nFin >= 0 ? std::min(nFin, nAffichees) : nAffichees;
  for (int64_t nLigne = std::max<int64_t>(nDepart, 0); nLigne < n; ++nLigne) {
    const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
    if (!pclCellule) continue;
    const int32_t r = nCompareValeursCellules(pclCellule->valeur, valeur);
    if (r == 0) return nLigne;
    if (bRechercheBornee(nMode) && nOrdre != 0 && r == nOrdre) return nLigne;
  }
  return -1;
}

// ---- Cells that the keyboard does not reach

namespace {
// Row flags: hidden by a mark, in a collapsed group, hidden, and without input.
constexpr uint32_t kLigneMarquee = 0x80;
constexpr uint32_t kLignesInactives = 0x700;
constexpr uint32_t kLignesInaccessibles = 0x780;
constexpr uint32_t kLignesBloquees = 0x8780;
// The cell's own state bits.
constexpr uint32_t kCelluleGrisee = 0x1;
constexpr uint32_t kCelluleEtat5 = 0x2;
// The navigation flags.
constexpr uint32_t kNavigationMasquees = 0x2;
constexpr uint32_t kNavigationInactives = 0x4;
}  // namespace

namespace {
// The row's flags, or false when there is no row record.
bool bDrapeauxLigne(CChampTable& table, int64_t nLigne, uint32_t& nDrapeaux) {
  const ox::RowRecord* pclLigne = nLigne >= 0 ? table.pclGetLigne(nLigne) : nullptr;
  if (!pclLigne) return false;
  nDrapeaux = pclLigne->nDrapeaux;
  return true;
}
// The state bits of the cell's attribute object.
uint32_t nEtatCellule(CChampTable& table, int64_t nLigne, int32_t nColonne) {
  if (!table.bIndiceColonneValide(nColonne)) return 0;
  // A cell without attribute object has no state bits: its column keeps no attribute object for all its cells.
  const CInfoCellule* pclInfo = table.pclGetInfoCellule(nLigne, nColonne);
  return pclInfo ? pclInfo->nEtatCellule : 0;
}
}  // namespace

bool CChampTable::bCelluleMasquee(int64_t nLigne, int32_t nColonne) {
  uint32_t nDrapeaux = 0;
  if (!bDrapeauxLigne(*this, nLigne, nDrapeaux)) return false;
  if (nDrapeaux & kLigneMarquee) return true;
  return nColonne >= 0 && (nEtatCellule(*this, nLigne, nColonne) & kCelluleGrisee);
}

bool CChampTable::bCelluleBloquee(int64_t nLigne, int32_t nColonne) {
  uint32_t nDrapeaux = 0;
  if (!bDrapeauxLigne(*this, nLigne, nDrapeaux)) return false;
  return (nDrapeaux & kLignesBloquees) || (nEtatCellule(*this, nLigne, nColonne) & (kCelluleGrisee | kCelluleEtat5));
}

bool CChampTable::bCelluleInaccessible(int64_t nLigne, int32_t nColonne) {
  uint32_t nDrapeaux = 0;
  if (!bDrapeauxLigne(*this, nLigne, nDrapeaux)) return false;
  return (nDrapeaux & kLignesInaccessibles) ||
         (nEtatCellule(*this, nLigne, nColonne) & (kCelluleGrisee | kCelluleEtat5));
}

bool CChampTable::bCelluleInactive(int64_t nLigne, int32_t nColonne) {
  uint32_t nDrapeaux = 0;
  if (!bDrapeauxLigne(*this, nLigne, nDrapeaux)) return false;
  if (nDrapeaux & kLignesInactives) return true;
  if (nColonne < 0) return false;
  if (nEtatCellule(*this, nLigne, nColonne) & kCelluleEtat5) return true;
  // Outside the caret row, the cell of the column being edited counts too.
  return m_bEnSaisie && m_nColonneSaisie >= 0 && m_nColonneSaisie != nColonne && nLigne != m_nLigneCurseur &&
         (nEtatCellule(*this, nLigne, m_nColonneSaisie) & kCelluleEtat5);
}

bool CChampTable::bCelluleAEviter(int64_t nLigne, int32_t nColonne, uint32_t nDrapeaux) {
  const bool bMasquees = nDrapeaux & kNavigationMasquees, bInactives = nDrapeaux & kNavigationInactives;
  if (bMasquees && bInactives) return bCelluleInaccessible(nLigne, nColonne);
  if (bMasquees) return bCelluleMasquee(nLigne, nColonne);
  if (bInactives) return bCelluleInactive(nLigne, nColonne);
  return false;
}

int64_t CChampTable::nLigneSuivante(int64_t nLigne, uint32_t nDrapeaux) {
  ++nLigne;
  // The rows that a collapsed break group hides are stepped over; a group that hides the last rows leaves no row.
  if (!(nDrapeaux & (kNavigationMasquees | kNavigationInactives))) {
    if (m_bGroupes && bRupturesActives()) {
      const int64_t nDerniere = nGetNbLignes() - 1;
      while (bLigneMasqueeRupture(nLigne)) {
        if (nLigne >= nDerniere) return -1;
        ++nLigne;
      }
    }
    return nLigne;
  }
  const int64_t nDerniere = nGetNbLignes() - 1;
  if (nLigne > nDerniere) return -1;
  while (bCelluleAEviter(nLigne, m_nColonneSaisie, nDrapeaux)) {
    if (nLigne >= nDerniere) return -1;
    ++nLigne;
  }
  return nLigne;
}

int64_t CChampTable::nLignePrecedente(int64_t nLigne, uint32_t nDrapeaux) {
  --nLigne;
  // The rows that a collapsed break group hides are stepped over.
  if (!(nDrapeaux & (kNavigationMasquees | kNavigationInactives))) {
    if (m_bGroupes && bRupturesActives())
      while (bLigneMasqueeRupture(nLigne)) {
        if (nLigne <= 0) return -1;
        --nLigne;
      }
    return nLigne;
  }
  if (nLigne < 0) return -1;
  while (bCelluleAEviter(nLigne, m_nColonneSaisie, nDrapeaux)) {
    if (nLigne <= 0) return -1;
    --nLigne;
  }
  return nLigne;
}
