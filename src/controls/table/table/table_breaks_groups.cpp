// The groups of a table's breaks: whether breaks are in force, the heights that the zones add to a row, the first
// and last rows of a group, the collapsing and expanding of groups with the row marks that record it, the pinned
// headers that stay at the top while their group scrolls, and the sort that keeps the groups together.
#include <wchar.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "bridge/calls/procedure_call.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/keep_alive.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_attributes.h"
#include "controls/looper/input_state.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_details.h"
#include "controls/tree/tree_table/tree_table.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/strings/text_compare.h"
#include "draw/elements/list_element.h"

namespace {
// The sort options of the break sort: as a title click asks them.
constexpr int32_t kSensCroissant = 1;
constexpr int32_t kSensDecroissant = 0;
// Names of attributes compare as the language compares texts.
constexpr uint32_t kComparaisonNoms = 3;
}  // namespace

// ---- Whether breaks are in force

bool CChampTable::bRupturesPossibles() {
  if (m_bTransposee) return false;
  if (nGetModeContenu() == ox::kListRowsBound && !pclCommeZoneRepetee()) return false;
  return true;
}

bool CChampTable::bRupturesActives() { return m_ruptures.tabRuptures.nNombre() > 0 && bRupturesPossibles(); }

bool CChampTable::bRupturesEnCours() { return bRupturesActives() && m_bGroupes; }

bool CChampTable::bAvecGroupes() { return bRupturesActives() || bRupturesRepliables(); }

int32_t CChampTable::nValeurEnteteGroupe(int64_t nLigne) {
  // The first row of a collapsed group shows as its headers; its other rows take no room.
  return nHauteurLigne(nLigne);
}

int32_t CChampTable::nGetNiveauZone(const CZoneRupture* pclZone) {
  for (int32_t n = 0; n < m_ruptures.tabRuptures.nNombre(); ++n)
    if (&m_ruptures.tabRuptures[n]->Entete() == pclZone || &m_ruptures.tabRuptures[n]->Pied() == pclZone) return n;
  return -1;
}

// ---- Heights

int32_t CChampTable::nGetHauteurZone(int32_t nNiveau, bool bEntete) {
  CRuptureTable* pclRupture = pclGetRupture(nNiveau);
  if (!pclRupture) return 0;
  if (!(bEntete ? pclRupture->bEnteteAffiche : pclRupture->bPiedAffiche)) return 0;
  return pclRupture->Zone(bEntete).nHauteurPixels();
}

bool CChampTable::bEstBorne(int64_t nLigne, int32_t nNiveau, uint32_t nDrapeaux) {
  if (nLigne < 0 || !bRupturesActives()) return false;
  CRuptureTable* pclRupture = pclGetRupture(nNiveau);
  if (!pclRupture || bEstVide()) return false;
  const bool bDebut = (nDrapeaux & ox::kBreakStart) != 0;
  if (!(nDrapeaux & ox::kBreakEvenHidden) && !(bDebut ? pclRupture->bEnteteAffiche : pclRupture->bPiedAffiche))
    return false;
  if (nGetDrapeauxLigne(nLigne) & ox::kRowInsertedInGroup) return false;
  if (!bDebut && nLigne + 1 < nGetNbLignes() && (nGetDrapeauxLigne(nLigne + 1) & ox::kRowInsertedInGroup)) return true;
  return bBorneRuptureCache(nLigne, nNiveau, bDebut);
}

int64_t CChampTable::nGetLigneBorne(int32_t nNiveau, int64_t nLigne, bool bEntete, int32_t nColonne,
                                    CCelluleTable** ppCellule) {
  if (ppCellule) *ppCellule = nullptr;
  const int64_t n = nGetNbLignes();
  if (nLigne < 0 || nLigne >= n || !pclGetCellulesMemoire(nLigne)) return -1;
  int64_t nBorne = -1;
  if (bEntete) {
    for (int64_t r = nLigne; r >= 0 && nBorne < 0; --r)
      if (bEstBorne(r, nNiveau, ox::kBreakStart | ox::kBreakEvenHidden)) nBorne = r;
  } else {
    // A table that asks for more rows once its last is reached (its extra-elements option) may have more of the
    // last group to come: no group has its last row there yet.
    const int64_t nFin = m_nOptionElementsEnFin != 0 ? n - 1 : n;
    for (int64_t r = nLigne; r < nFin && nBorne < 0; ++r)
      if (bEstBorne(r, nNiveau, ox::kBreakEvenHidden)) nBorne = r;
  }
  if (nBorne >= 0 && ppCellule && bIndiceColonneValide(nColonne))
    if (CCelluleTable* pclCellules = pclGetCellulesMemoire(nBorne))
      *ppCellule = pclGetCelluleTableau(pclCellules, nColonne);
  return nBorne;
}

int32_t CChampTable::nGetHauteurEntetes(int64_t nLigne, int32_t nDernierNiveau, int32_t nMode) {
  const int32_t nFin = nDernierNiveau < 0 ? nGetNbRuptures() - 1 : std::min(nDernierNiveau, nGetNbRuptures() - 1);
  int32_t h = 0;
  for (int32_t n = 0; n <= nFin; ++n) {
    if (nMode == ox::kBreakGapPinnedOnly && !bEnteteFixe(n)) continue;
    if (bEstBorne(nLigne, n, ox::kBreakStart)) h += nGetHauteurZone(n, true);
  }
  return h;
}

int32_t CChampTable::nGetHauteurPieds(int64_t nLigne, int32_t nDernierNiveau) {
  const int32_t nFin = nDernierNiveau < 0 ? nGetNbRuptures() - 1 : std::min(nDernierNiveau, nGetNbRuptures() - 1);
  int32_t h = 0;
  for (int32_t n = 0; n <= nFin; ++n)
    if (bEstBorne(nLigne, n, 0)) h += nGetHauteurZone(n, false);
  return h;
}

int32_t CChampTable::nGetHauteurPiedsInterieurs(int32_t nNiveau) {
  int32_t h = 0;
  for (int32_t n = nNiveau + 1; n < nGetNbRuptures(); ++n) h += nGetHauteurZone(n, false);
  return h;
}

int32_t CChampTable::nGetHauteurTotaleEntetes() {
  int32_t h = 0;
  for (int32_t n = 0; n < nGetNbRuptures(); ++n) h += nGetHauteurZone(n, true);
  return h;
}

bool CChampTable::bLigneDeGroupeReplie(int64_t nLigne) {
  return nLigne >= 0 && m_bGroupes && (nGetDrapeauxLigne(nLigne) & ox::kRowCollapsedMarks) != 0;
}

int32_t CChampTable::nGetHauteurZonesLigne(int64_t nLigne) {
  const uint32_t nMarques = nGetDrapeauxLigne(nLigne);
  const int32_t nNiveau = nGetNiveauLigne(nLigne);
  int32_t h = 0;
  if (nMarques & ox::kRowCollapsedFirst) h += nGetHauteurEntetes(nLigne, nNiveau, ox::kBreakGapWhole);
  if ((nMarques & ox::kRowCollapsedLast) && nNiveau > 0) h += nGetHauteurPieds(nLigne, nNiveau - 1);
  return h;
}

int32_t CChampTable::nGetHauteurRupturesLigne(int64_t nLigne) {
  if (nLigne < 0 || !bRupturesActives()) return 0;
  return nGetHauteurEntetes(nLigne, -1, ox::kBreakGapWhole) + nGetHauteurPieds(nLigne, -1);
}

int32_t CChampTable::nGetNiveauLigne(int64_t nLigne) {
  const ox::RowRecord* pclLigne = nLigne >= 0 ? pclGetLigne(nLigne) : nullptr;
  if (!pclLigne || !pclLigne->pObjet) return -1;
  return static_cast<CAttributsLigne*>(pclLigne->pObjet)->nGetNiveauReplieMin();
}

bool CChampTable::bLigneMasqueeRupture(int64_t nLigne) {
  const ox::RowRecord* pclLigne = nLigne >= 0 ? pclGetLigne(nLigne) : nullptr;
  if (!pclLigne) return false;
  const uint32_t nMarques = pclLigne->nDrapeaux;
  if (nMarques & ox::kRowHiddenInGroup) return true;
  if (!m_bGroupes || !(nMarques & ox::kRowInCollapsedGroup)) return false;
  if (!(nMarques & ox::kRowCollapsedFirst)) {
    if (nMarques & ox::kRowCollapsedLast) return pclLigne->pObjet && nGetNiveauLigne(nLigne) == 0;
    return true;
  }
  if (!pclLigne->pObjet) return false;
  const int32_t nNiveau = nGetNiveauLigne(nLigne);
  return nNiveau < 0 || !bBorneRuptureCache(nLigne, nNiveau, true);
}

bool CChampTable::bLigneMasquee(int64_t nLigne, const ox::RowRecord* pclLigne) {
  if (pclLigne && (pclLigne->nDrapeaux & ox::kRowHiddenInGroup)) return true;
  return bLigneMasqueeRupture(nLigne);
}

bool CChampTable::bEstReplie(int64_t nLigne, int32_t nNiveau) {
  if (nLigne < 0 || !bLigneDeGroupeReplie(nLigne)) return false;
  return nGetNbRuptures() == 1 || nGetNiveauLigne(nLigne) <= nNiveau;
}

bool CChampTable::bEnteteFixe(int32_t nNiveau) {
  CRuptureTable* pclRupture = pclGetRupture(nNiveau);
  return pclRupture && pclRupture->bEnteteAffiche && pclRupture->Entete().bEpinglee();
}

bool CChampTable::bAEntetesFixes() {
  if (!bRupturesActives()) return false;
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    if (bEnteteFixe(n)) return true;
  return false;
}

bool CChampTable::bColonneRupture(const wchar_t* pszColonne) {
  if (!bRupturesActives() || nGetNbRuptures() != 1) return false;
  const int32_t c = nChercheColonne(pszColonne);
  return c >= 0 && pclGetRupture(0)->nGetColonne() == c;
}

// ---- Collapsing and expanding

void CChampTable::ChangeEtatGroupe(int64_t nLigne, int32_t nNiveau, bool bEnroule, uint32_t nDrapeaux,
                                   bool* pbResultat) {
  if (nLigne < 0 || !pclGetRupture(nNiveau)) return;
  ox::ChangementGroupe groupe;
  groupe.nLigne = nLigne;
  groupe.nNiveau = nNiveau;
  groupe.bEnroule = bEnroule;
  groupe.nDrapeaux = nDrapeaux;
  AvantOuvertureGroupe(groupe);
  const int64_t N = nGetNbLignes();
  int64_t nFin = nLigne + 1;
  while (nFin < N && !bBorneRuptureCache(nFin, nNiveau, true)) ++nFin;
  if (m_bEnSaisie && m_nLigneCurseur >= nLigne && m_nLigneCurseur < nFin) TermineSaisieCellule(0);
  m_bGroupes = 1;
  for (int64_t r = nLigne; r < nFin; ++r) {
    ox::RowRecord* pclLigne = pclGetLigne(r);
    // A bound row that the binding has not read yet is read first: its marks live in its record.
    if (!pclLigne && nGetModeContenu() == ox::kListRowsBound) {
      ChargeLignesJusqua(r + 1);
      pclLigne = pclGetLigne(r);
    }
    if (!pclLigne) continue;
    // Every row of the group keeps the levels collapsed over it, so that an inner group opened inside a collapsed
    // outer one stays hidden.
    CAttributsLigne* pclAttributs =
        bEnroule ? pclCreeAttributsLigne(r) : static_cast<CAttributsLigne*>(pclLigne->pObjet);
    pclLigne = pclGetLigne(r);
    if (pclAttributs) {
      if (bEnroule)
        pclAttributs->AjouteNiveauReplie(nNiveau);
      else
        pclAttributs->RetireNiveauReplie(nNiveau);
    }
    if (bEnroule) {
      pclLigne->nDrapeaux |= ox::kRowInCollapsedGroup;
      if (r == nLigne) pclLigne->nDrapeaux |= ox::kRowCollapsedFirst;
      if (r == nFin - 1) pclLigne->nDrapeaux |= ox::kRowCollapsedLast;
      // A collapsed row is no longer selected.
      if (r != nLigne && bEstLigneSelectionnee(r)) DeselectionneLigne(r);
    } else if (nGetNiveauLigne(r) < 0) {
      pclLigne->nDrapeaux &= ~ox::kRowCollapsedMarks;
    }
    // A row's open detail window goes with the group, and comes back with it unless an outer group still hides
    // the row.
    if (pclLigne->nDrapeaux & ox::kRowDetailExpanded)
      if (CChamp* pclDetail = pclGetFenetreDetail(r))
        ox::AfficheFenInterneHote(pclDetail, !bEnroule && !bLigneMasqueeRupture(r));
  }
  // The caret leaves the rows that it can no longer show.
  if (bEnroule && m_nLigneCurseur > nLigne && m_nLigneCurseur < nFin) m_nLigneCurseur = nLigne;
  // A walk over several groups looks once, at its end.
  if (!bEnroule && !(nDrapeaux & ox::kBreakChangeNoLayout)) OublieGroupesSiTousOuverts();
  InvalideHauteurTotale();
  m_ruptures.pclZonePlacee = nullptr;
  if (!(nDrapeaux & ox::kBreakChangeNoLayout) && hGetHwnd()) RecalculeAffichage(0, nullptr);
  if (hGetHwnd()) InvalideTout(0, 0);
  // The detail windows of the rows below follow their rows.
  ReplaceDetailsLignes();
  // The editor follows its cell, which the rows above it may have moved.
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  if (!(nDrapeaux & ox::kBreakChangeNoLayout)) ReplaceControlesZones();
  ApresOuvertureGroupe(groupe);
  if (pbResultat) *pbResultat = bEnroule;
}

void CChampTable::ChangeEtatSiBorne(int64_t nLigne, int32_t nNiveau, bool bEnroule, uint32_t nDrapeaux) {
  if (!bEstBorne(nLigne, nNiveau, ox::kBreakStart | ox::kBreakEvenHidden)) return;
  if (bEstReplie(nLigne, nNiveau) == bEnroule) return;
  ChangeEtatGroupe(nLigne, nNiveau, bEnroule, nDrapeaux, nullptr);
}

void CChampTable::InverseEtatGroupe(int64_t nLigne, int32_t nNiveau, bool* pbResultat) {
  ChangeEtatGroupe(nLigne, nNiveau, !bEstReplie(nLigne, nNiveau), 0, pbResultat);
}

bool CChampTable::bExecuteProcedureZone(int64_t nLigne, int32_t nNiveau) {
  CRuptureTable* pclRupture = pclGetRupture(nNiveau);
  CAppelProcedureVM* pclAppel = pclRupture ? pclRupture->Entete().pclGetProcedure() : nullptr;
  if (!pclAppel) return true;
  const ox::KeepAlive alive(*this);
  // Its one parameter: whether the click collapses the group. The procedure reads the group's row as the table's
  // current one.
  CValeur repliera;
  repliera.SetType1(bEstReplie(nLigne, nNiveau) ? 0 : 1);
  LigneZones ligne;
  ligne.nLigne = nLigne;
  ChangeLigneZones(ligne);
  CXError erreur;
  CValeur resultat;
  if (pclAppel->bAjouteValeur(&repliera)) pclAppel->nExecute(&erreur, &resultat);
  if (alive.ObjectGone()) return false;
  RestaureLigneZones(ligne);
  if (!alive.HasNativeWindow()) return false;
  // No result lets the change go on; a result says whether it may.
  if (resultat.nCode() == uint8_t(ox::TypeCode::kEmpty) || resultat.bNull()) return true;
  return bValeurBooleen(resultat) != 0;
}

void CChampTable::ChangeLigneZones(LigneZones& ligne) {
  ligne.nPrecedente = std::exchange(m_nLigneEnAttente, ligne.nLigne);
  ligne.bChangee = ligne.nPrecedente != ligne.nLigne;
}

void CChampTable::RestaureLigneZones(const LigneZones& ligne) {
  if (ligne.bChangee) m_nLigneEnAttente = ligne.nPrecedente;
}

void CChampTable::ChangeEtatGroupesLigne(int64_t nLigne, bool bEnroule, uint32_t nDrapeaux) {
  if (nLigne < 0 || !bRupturesActives()) return;
  const int32_t N = nGetNbRuptures();
  if (bEnroule) {
    for (int32_t n = N - 1; n >= 0; --n) {
      if (n > 0 && !pclGetRupture(n)->bEnteteAffiche) continue;
      const int64_t nPremiere = nGetLigneBorne(n, nLigne, true);
      ChangeEtatSiBorne(nPremiere, n, true, nDrapeaux);
    }
    return;
  }
  for (int32_t n = 0; n < N; ++n) {
    const int64_t nPremiere = nGetLigneBorne(n, nLigne, true);
    ChangeEtatSiBorne(nPremiere, n, false, nDrapeaux);
  }
}

void CChampTable::ChangeEtatGroupesALigne(int64_t nLigne, bool bEnroule, uint32_t nDrapeaux) {
  const int32_t N = nGetNbRuptures();
  if (bEnroule) {
    for (int32_t n = N - 1; n >= 0; --n)
      if (n == 0 || pclGetRupture(n)->bEnteteAffiche) ChangeEtatSiBorne(nLigne, n, true, nDrapeaux);
    return;
  }
  for (int32_t n = 0; n < N; ++n) ChangeEtatSiBorne(nLigne, n, false, nDrapeaux);
}

void CChampTable::ChangeEtatTousGroupes(bool bEnroule) {
  if (nGetNbRuptures() == 0) {
    // Without breaks the request is the tree's: every node opens or closes.
    if (CChampTableHierarchique* pclArbre = pclCommeTableHierarchique()) {
      if (bEnroule)
        pclArbre->EnrouleTout();
      else
        pclArbre->DerouleTout();
    }
    return;
  }
  if (!bRupturesActives()) return;
  const ox::KeepAlive alive(*this);
  // Rows read from a source end the row waiting to be current; collapsing everything brings the caret to the first
  // row of its outermost group, which stays in view.
  if (nGetModeContenu() == ox::kListRowsFromSource) SetLigneEnAttente(-1);
  if (bEnroule && m_nLigneCurseur >= 0) {
    const int64_t nPremiere = nGetLigneBorne(0, m_nLigneCurseur, true);
    if (nPremiere >= 0 && nPremiere != m_nLigneCurseur) SetLigneCurseur(nPremiere, 0);
    if (!alive.Continue()) return;
  }
  // From the last row up: each group changes once its inner groups have.
  for (int64_t r = nGetNbLignes() - 1; r >= 0; --r) {
    ChangeEtatGroupesALigne(r, bEnroule, ox::kBreakChangeNoLayout);
    if (!alive.Continue()) return;
  }
  if (!bEnroule) OublieGroupesSiTousOuverts();
  InvalideHauteurTotale();
  if (hGetHwnd()) {
    RecalculeAffichage(0, nullptr);
    InvalideTout(0, 0);
  }
  ReplaceControlesZones();
}

void CChampTable::OublieGroupesSiTousOuverts() {
  if (!m_bGroupes) return;
  // Any mark that a collapsed group or a hidden row leaves keeps the rows counted one by one.
  constexpr uint32_t kMarquesGroupes = ox::kRowCollapsedMarks | ox::kRowGroupBits | ox::kRowHiddenInGroup;
  const int64_t N = nGetNbLignes();
  for (int64_t r = 0; r < N; ++r)
    if (const ox::RowRecord* pclLigne = pclGetLigne(r); pclLigne && (pclLigne->nDrapeaux & kMarquesGroupes)) return;
  m_bGroupes = 0;
}

void CChampTable::MarqueGroupeReplie(int64_t nPremiere, int64_t nDerniere, int32_t nNiveau) {
  for (int64_t r = nPremiere; r <= nDerniere; ++r) {
    ox::RowRecord* pclLigne = pclGetLigne(r);
    if (!pclLigne) continue;
    pclLigne->nDrapeaux &= ~(ox::kRowCollapsedFirst | ox::kRowCollapsedLast);
    pclLigne->nDrapeaux |= ox::kRowInCollapsedGroup;
    if (r == nPremiere) pclLigne->nDrapeaux |= ox::kRowCollapsedFirst;
    if (r == nDerniere) pclLigne->nDrapeaux |= ox::kRowCollapsedLast;
    // Only the range's first and last rows keep the level: the first carries the group's headers, the last its
    // footers.
    const bool bBorne = r == nPremiere || r == nDerniere;
    CAttributsLigne* pclAttributs = bBorne ? pclCreeAttributsLigne(r) : static_cast<CAttributsLigne*>(pclLigne->pObjet);
    if (!pclAttributs) continue;
    pclAttributs->RetireNiveauReplie(nNiveau);
    if (bBorne) pclAttributs->AjouteNiveauReplie(nNiveau);
  }
}

void CChampTable::RecalculeGroupesReplies() {
  if (!bRupturesActives() || !m_bGroupes) return;
  const int64_t N = nGetNbLignes();
  // The levels that each row keeps say which groups were collapsed; the groups are found again from the new order.
  std::vector<int32_t> niveaux(static_cast<size_t>(N), -1);
  for (int64_t r = 0; r < N; ++r)
    if (nGetDrapeauxLigne(r) & ox::kRowInCollapsedGroup) niveaux[static_cast<size_t>(r)] = nGetNiveauLigne(r);
  for (int64_t r = 0; r < N; ++r)
    if (ox::RowRecord* pclLigne = pclGetLigne(r)) pclLigne->nDrapeaux &= ~ox::kRowCollapsedMarks;
  for (int64_t r = 0; r < N; ++r) {
    const int32_t nNiveau = niveaux[static_cast<size_t>(r)];
    if (nNiveau < 0) continue;
    const int64_t nPremiere = nGetLigneBorne(nNiveau, r, true);
    const int64_t nDerniere = nGetLigneBorne(nNiveau, r, false);
    if (nPremiere < 0 || nDerniere < 0) continue;
    MarqueGroupeReplie(nPremiere, nDerniere, nNiveau);
    r = nDerniere;
  }
  InvalideHauteurTotale();
}

void CChampTable::EffaceMarquesInsertion() {
  for (int64_t r = 0; r < m_tabLignes.nNombre(); ++r)
    if (ox::RowRecord* pclLigne = pclGetLigne(r)) pclLigne->nDrapeaux &= ~ox::kRowInsertedInGroup;
}

void CChampTable::LibereCacheRuptures() {
  if (CCacheRupture* pclCache = std::exchange(m_ruptures.pclCache, nullptr)) pclCache->Detruit();
  m_ruptures.pclZonePlacee = nullptr;
  InvalideHauteurTotale();
}

void CChampTable::EnrouleDerouleRupture(int64_t nLigne, int32_t nRupture, bool bEnroule) {
  if (nLigne < 0 || !pclGetRupture(nRupture)) return;
  const int64_t nPremiere = nGetLigneBorne(nRupture, nLigne, true);
  if (nPremiere < 0 || bEstReplie(nPremiere, nRupture) == bEnroule) return;
  ChangeEtatGroupe(nPremiere, nRupture, bEnroule, 0, nullptr);
}

void CChampTable::BasculeLigne(int64_t nLigne, int32_t nRupture) {
  if (nRupture == -1) {
    // The code's toggle changes the node as a click on its mark does, its event first.
    int32_t nResultat = 0;
    if (nLigne >= 0) BasculeNoeudInterface(nLigne, 0, true, &nResultat);
    return;
  }
  if (nLigne < 0 || !pclGetRupture(nRupture)) return;
  const int64_t nPremiere = nGetLigneBorne(nRupture, nLigne, true);
  if (nPremiere < 0) return;
  InverseEtatGroupe(nPremiere, nRupture, nullptr);
}

// ---- Pinned headers

bool CChampTable::bVisiteEntetesFixes(const std::function<void(int64_t, int32_t, const RECT&)>& visiteur, int32_t nMode,
                                      RECT* pRect) {
  if (!bRupturesActives() || nGetNbLignes() == 0) return false;
  const int64_t t = m_nPremiereLigneVisible;
  const int64_t N = nGetNbLignes();
  if (t < 0 || t >= N) return false;
  RECT client{};
  GetRectClient(client);
  // Under the row-selector band the headers stay put; without it they scroll sideways with the cells.
  const int32_t x = ox::nLargeurSelecteur(*this) > 0 ? 0 : -m_nPositionHorizontale;
  const int32_t w = nGetLargeurZones(client.right - client.left);
  int32_t y = 0;
  bool bVisite = false;
  RECT uni{};
  bool bPrecedentFixe = false;
  for (int32_t n = 0; n < nGetNbRuptures(); ++n) {
    if (!bEnteteFixe(n)) {
      bPrecedentFixe = false;
      continue;
    }
    // The level above's header: an unpinned one scrolls away with the top row until the row has moved past it.
    const int32_t hPrecedent = n > 0 ? nGetHauteurZone(n - 1, true) : 0;
    // A top row in a collapsed group shows its own headers from its group's level on; the looper's per-row layout
    // only those deeper than it.
    const bool bParLigne = bModeFenSupport();
    if (bLigneDeGroupeReplie(t)) {
      const int32_t s = nGetNiveauLigne(t);
      if (s >= 0 && (bParLigne ? n > s : n >= s)) continue;
    }
    if (m_bEnSaisie && t == m_nLigneCurseur && !bParLigne) continue;
    const int32_t h = nGetHauteurZone(n, true);
    RECT rc{x, y, x + w, y + h};
    int64_t r = nGetLigneBorne(n, t, true);
    if (r >= 0) {
      if (nMode != ox::kBreakGapPinnedOnly) {
        const int64_t nDerniere = nGetLigneBorne(n, t, false);
        const int64_t nSuivante = nDerniere >= 0 ? nDerniere + 1 : -1;
        if (nSuivante > 0 && nSuivante < N) {
          const RECT suivante = rcGetLigne(nSuivante);
          if (!IsRectEmpty(&suivante) && suivante.top < rc.bottom) {
            if (n > 0 && suivante.top < y) {
              r = nSuivante;
            } else {
              // The next group pushes the pinned header out; in the per-row layout the header shrinks instead.
              OffsetRect(&rc, 0, suivante.top - rc.bottom);
              if (bParLigne) rc.top = y;
            }
          }
        }
      }
      const bool bSaute = n > 0 && !bPrecedentFixe && r == t && hPrecedent <= m_nDecalagePixels;
      if (!bSaute && rc.bottom > 0) {
        if (visiteur) visiteur(r, n, rc);
        UnionRect(&uni, bVisite ? &uni : &rc, &rc);
        bVisite = true;
      }
    }
    y += h;
    bPrecedentFixe = true;
  }
  if (pRect) *pRect = uni;
  return bVisite;
}

int32_t CChampTable::nGetHauteurEntetesFixes() {
  RECT rc{};
  if (!bVisiteEntetesFixes({}, ox::kBreakGapWhole, &rc)) return 0;
  return std::max<int32_t>(rc.bottom, 0);
}

void CChampTable::AfficheSousEntetesFixes(int64_t nLigne) {
  if (!bAEntetesFixes() || nLigne < 0) return;
  const int32_t hFixe = nGetHauteurEntetesFixes();
  RECT ligne = rcGetLigneSansRuptures(nLigne);
  if (hFixe <= 0 || ligne.top >= hFixe || ligne.bottom <= 0) return;
  SetPositionDefilement(std::max<int32_t>(nGetPositionDefilement() + ligne.top - hFixe, 0));
}

// ---- The break sort

void CChampTable::TrieAvecRuptures(const int32_t* pnColonnes, const int32_t* pnSens, int32_t nNombre,
                                   uint32_t nOptions) {
  std::vector<int32_t> colonnes;
  std::vector<int32_t> sens;
  const int64_t N = nGetNbLignes();
  for (int32_t n = 0; n < nGetNbRuptures(); ++n) {
    const int32_t c = pclGetRupture(n)->nGetColonne();
    if (c < 0) return;
    if (std::find(colonnes.begin(), colonnes.end(), c) != colonnes.end()) continue;
    int32_t nSens = kSensCroissant;
    if (nGetNbRuptures() == 1 && nNombre == 1 && pnColonnes[0] == c) {
      nSens = pnSens[0];
    } else {
      // The direction that the rows already have on that column.
      for (int64_t r = 0; r + 1 < N; ++r) {
        const int32_t d = nCompareLignes(r, r + 1, c);
        if (d == 0) continue;
        nSens = d > 0 ? kSensDecroissant : kSensCroissant;
        break;
      }
    }
    colonnes.push_back(c);
    sens.push_back(nSens);
  }
  for (int32_t k = 0; k < nNombre; ++k) {
    if (std::find(colonnes.begin(), colonnes.end(), pnColonnes[k]) != colonnes.end()) continue;
    colonnes.push_back(pnColonnes[k]);
    sens.push_back(pnSens[k]);
  }
  // A table filled from a source ends on the source's own item, in the source's direction: rows equal on every key
  // keep the source's order.
  if (nGetModeContenu() != ox::kListRowsInMemory && !m_sRubriqueParcours.bVide()) {
    const int32_t c = nChercheColonneLiee(m_sRubriqueParcours.psz());
    if (c >= 0 && std::find(colonnes.begin(), colonnes.end(), c) == colonnes.end()) {
      colonnes.push_back(c);
      sens.push_back(m_bParcoursCroissant ? kSensCroissant : kSensDecroissant);
    }
  }
  Trie(colonnes.data(), sens.data(), static_cast<int32_t>(colonnes.size()), nOptions, -1);
}

void CChampTable::TrieColonneAvecRuptures(int32_t nColonne, int32_t nSens) {
  if (!bIndiceColonneValide(nColonne)) return;
  TrieAvecRuptures(&nColonne, &nSens, 1, 0);
  RecalculeMarquesRupture();
}

// ---- Initialisation and refresh

void CChampTable::InitialiseRuptures() {
  if (!bRupturesActives()) return;
  for (int32_t n = nGetNbRuptures() - 1; n >= 0; --n) {
    CRuptureTable* pclRupture = pclGetRupture(n);
    if (!hGetHwnd() || !(pclRupture->bEnteteAffiche || pclRupture->bPiedAffiche)) continue;
    if (!pclRupture->sRubrique.bVide()) {
      int32_t c = nChercheColonne(pclRupture->sRubrique.psz());
      if (c < 0) pclAjouteColonneRubrique(pclRupture->sRubrique.psz(), &c);
      pclRupture->nColonneResolue = c;
    } else if (bIndiceColonneValide(pclRupture->nColonne)) {
      pclRupture->nColonneResolue = pclRupture->nColonne;
    }
    // The column that holds the break's item is marked as a data item's.
    CElementBase907* pclAttribut = bIndiceColonneValide(pclRupture->nColonneResolue)
                                       ? pclGetColonne(pclRupture->nColonneResolue)->pclEstAttribut()
                                       : nullptr;
    if (pclAttribut) pclAttribut->m_nDrapeauxAttribut |= ox::kAttributeForDataItem;
  }
  CreeFenetresZones();
}

void CChampTable::RafraichitRuptures() {
  // The kept boundaries were those of the breaks as they stood.
  LibereCacheRuptures();
  if (!hGetHwnd()) return;
  RecalculeAffichage(0, nullptr);
  InvalideTout(0, 0);
  ReplaceControlesZones();
}

// ---- Zones, their controls and their levels

int32_t CChampTable::nGetNiveauZoneChamp(const CZoneRupture* pclZone, int32_t* pbEntete) {
  const int32_t n = pclZone ? nGetNiveauZone(pclZone) : -1;
  if (pbEntete) *pbEntete = n >= 0 && pclZone->bEstEntete() ? 1 : 0;
  return n;
}

CZoneRupture* CChampTable::pclGetZoneControle(CChamp& champ) {
  // The control's container, or its container's container: a zone control may sit in a container of the zone.
  CConteneurChamps* pclConteneur = champ.pclGetConteneur();
  for (int32_t nPas = 0; nPas < 2 && pclConteneur; ++nPas) {
    for (CRuptureTable* pclRupture : m_ruptures.tabRuptures)
      for (bool bEntete : {true, false})
        if (&pclRupture->Zone(bEntete).Conteneur() == pclConteneur) return &pclRupture->Zone(bEntete);
    CChamp* pclProprietaire = pclConteneur->pclGetChampProprietaire();
    if (!pclProprietaire || pclProprietaire == this) break;
    pclConteneur = pclProprietaire->pclGetConteneur();
  }
  return nullptr;
}

int32_t CChampTable::nGetNiveauControle(CChamp& champ) {
  return nGetNiveauZoneChamp(pclGetZoneControle(champ), nullptr);
}

int64_t CChampTable::nGetLigneBorneControle(CChamp& champ, int64_t nLigne, uint32_t nDrapeaux) {
  CZoneRupture* pclZone = pclGetZoneControle(champ);
  int32_t bEntete = 0;
  const int32_t nNiveau = nGetNiveauZoneChamp(pclZone, &bEntete);
  if (nNiveau < 0) return -1;
  if (nDrapeaux & kBorneControlePremiere)
    bEntete = 1;
  else if (nDrapeaux & kBorneControleDerniere)
    bEntete = 0;
  return nGetLigneBorne(nNiveau, nLigne, bEntete != 0);
}

int32_t CChampTable::nGetHauteurTousEntetesLigne(int64_t nLigne) {
  int32_t h = 0;
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    if (bEstBorne(nLigne, n, ox::kBreakStart)) h += nGetHauteurZone(n, true);
  return h;
}

bool CChampTable::bAEnteteFixeDefini() {
  for (int32_t n = 0; n < m_ruptures.tabRuptures.nNombre(); ++n)
    if (bEnteteFixe(n)) return true;
  return false;
}

bool CChampTable::bDebutGroupeInterieur(int64_t nLigne) {
  return bRupturesActives() && bBorneRuptureCache(nLigne, nGetNbRuptures() - 1, true);
}

bool CChampTable::bBorneRupturePlain(int64_t nLigne, int32_t nNiveau, bool bDebut) {
  return bBorneRuptureCache(nLigne, nNiveau, bDebut);
}

bool CChampTable::bGetEnteteFixe(ox::EnteteFixeTable& sortie) {
  int32_t nNombre = 0;
  bVisiteEntetesFixes(
      [&](int64_t nLigne, int32_t nNiveau, const RECT& rect) {
        ++nNombre;
        sortie = ox::EnteteFixeTable{nLigne, nNiveau, rect};
      },
      ox::kBreakGapWhole, nullptr);
  return nNombre > 0;
}

bool CChampTable::bGetRectEntetesFixesLigne(int64_t nLigne, RECT& rect) {
  RECT uni{};
  bool bTrouve = false;
  bVisiteEntetesFixes(
      [&](int64_t r, int32_t, const RECT& rc) {
        if (r != nLigne) return;
        UnionRect(&uni, bTrouve ? &uni : &rc, &rc);
        bTrouve = true;
      },
      ox::kBreakGapWhole, nullptr);
  if (bTrouve) rect = uni;
  return bTrouve;
}

void CChampTable::GetRectEnteteFixe(int64_t nLigne, RECT& rect) {
  if (bGetRectEntetesFixesLigne(nLigne, rect)) return;
  // No pinned header for that row: its own headers' gap.
  GetRectEntetesLigne(nLigne, ox::kBreakGapWhole, rect);
}

void CChampTable::RedessineLigneEtEntete(int64_t nLigne, uint32_t nDrapeaux) {
  RedessineLigne(nLigne, nDrapeaux);
  if (nLigne <= 0 || !bAEntetesFixes()) return;
  // A row under a pinned header is drawn with it: the header is the previous row's group's and is redrawn too.
  const int32_t hFixe = nGetHauteurEntetesFixes();
  const RECT ligne = rcGetLigne(nLigne);
  if (hFixe > 0 && ligne.top < hFixe) RedessineLigne(nLigne - 1, nDrapeaux);
}

void CChampTable::VisiteChampsZones(const std::function<void(CChamp&, int32_t)>& visiteur) {
  for (int32_t n = 0; n < m_ruptures.tabRuptures.nNombre(); ++n) {
    CRuptureTable* pclRupture = m_ruptures.tabRuptures[n];
    // The controls are gathered first: the visitor may change the zones.
    std::vector<CChamp*> champs;
    pclRupture->CollecteChamps(champs);
    for (CChamp* pclChamp : champs) {
      pclChamp->AjouteReference();
      visiteur(*pclChamp, n);
      pclChamp->nLibereReference();
    }
  }
}

CChamp* CChampTable::pclChercheChamp(const wchar_t* pszNom) {
  if (!pszNom || !*pszNom) return nullptr;
  if (bRupturesActives()) {
    for (int32_t c = 0; c < m_nNbColonnes; ++c) {
      CChamp* pclCellule = m_tabColonnes[c]->pclGetChampCellule();
      CConteneurChamps* pclConteneur = pclCellule ? pclCellule->pclGetConteneurEnfants() : nullptr;
      if (CChamp* pclTrouve = pclConteneur ? pclConteneur->pclChercheParNom(pszNom) : nullptr) return pclTrouve;
    }
    if (CChamp* pclTrouve = pclChercheDansRuptures(pszNom)) return pclTrouve;
  }
  ox::ReferenceSnapshot<CChamp> heberges;
  ListeChampsHeberges(heberges);
  for (CChamp* pclChamp : heberges)
    if (pclChamp->bEstNomme(pszNom)) return pclChamp;
  return nullptr;
}

void CChampTable::ListeChampsHeberges(ox::ReferenceSnapshot<CChamp>& champs) {
  for (int32_t c = 0; c < m_nNbColonnes; ++c) champs.Add(m_tabColonnes[c]->pclGetChampCellule());
  for (CRuptureTable* pclRupture : m_ruptures.tabRuptures) {
    std::vector<CChamp*> zones;
    pclRupture->CollecteChamps(zones);
    for (CChamp* pclChamp : zones) champs.Add(pclChamp);
  }
}

int32_t CChampTable::nChercheColonneAttribut(const wchar_t* pszNom) {
  if (!pszNom) return -1;
  // "Owner.Name" names the attribute by its last part.
  if (const wchar_t* pszPoint = wcsrchr(pszNom, L'.')) pszNom = pszPoint + 1;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    const CElementBase907* pclAttribut = m_tabColonnes[c]->pclEstAttribut();
    if (pclAttribut && nCompareTexteVM(pclAttribut->pszGetNom(), pszNom, kComparaisonNoms) == 0) return c;
  }
  return -1;
}

// ---- The zones at a row, and the hosted controls' input state around them

namespace {
// The hosted controls of a table as a group whose input state is kept: the table's window shows them.
class ChampsHebergesTable final : public ox::InputStateGroup {
 public:
  explicit ChampsHebergesTable(CChampTable& table) : m_table(table) {}
  void ListeChampsSaisie(ox::ReferenceSnapshot<CChamp>& champs) override { m_table.ListeChampsHeberges(champs); }
  HWND hGetFenetreSaisie() override { return m_table.hGetHwnd(); }
  void RedessineSaisie() override { m_table.Invalide(nullptr, 0); }

 private:
  CChampTable& m_table;
};
}  // namespace

void CChampTable::SauveEtatChampsZones(ox::InputStateRecord& etat, bool bPeinture) {
  ChampsHebergesTable groupe(*this);
  m_ruptures.bSauvegardeSaisie = 1;
  ox::SauveEtatSaisie(groupe, etat, bPeinture);
  m_ruptures.bSauvegardeSaisie = 0;
}

void CChampTable::RestaureEtatChampsZones(ox::InputStateRecord& etat) {
  ChampsHebergesTable groupe(*this);
  const ox::KeepAlive alive(*this);
  m_ruptures.nLigneRestauration = m_nLigneCurseur;
  ox::RestaureEtatSaisie(groupe, etat);
  if (!alive.ObjectGone()) m_ruptures.nLigneRestauration = -1;
}

bool CChampTable::bRemplitZonesLigne(int64_t nLigne, uint32_t nDrapeaux) {
  if (!bRupturesActives()) return true;
  const ox::KeepAlive alive(*this);
  const int32_t nNiveaux = nGetNbRuptures();
  // The application's zone code reads the table's current row: the zone's row while it runs.
  const int64_t nAttente = m_nLigneEnAttente;
  const bool bAvecFenetre = hGetHwnd() != nullptr;
  const auto bFenetrePerdue = [&]() {
    if (alive.ObjectGone()) return true;
    if (!bAvecFenetre || hGetHwnd()) return false;
    m_nLigneEnAttente = nAttente;
    return true;
  };
  // The footers of the groups that the row before this one closes.
  for (int32_t n = nNiveaux - 1; n >= 0 && nLigne > 0; --n) {
    const int64_t nPrecedente = nLigne - 1;
    if (!bBorneRuptureCache(nPrecedente, n, false)) continue;
    CZoneRupture& pied = pclGetRupture(n)->Pied();
    m_nLigneEnAttente = nPrecedente;
    pied.bCalcule(nPrecedente, -1);
    pied.Notifie(ox::kBreakZoneEvent);
    if (bFenetrePerdue()) return false;
    SetValeursRuptureCalculees(nPrecedente, true);
    // A footer that waits for its deferred update: the outer header shows its group's values meanwhile.
    if (m_ruptures.bPiedEnAttente && n > 0 && pclGetRupture(n - 1)->bEnteteAffiche)
      pclGetRupture(n - 1)->Entete().bCalcule(nGetLigneBorne(n - 1, nPrecedente, true), -1);
  }
  // The headers of the groups that the row opens.
  for (int32_t n = 0; n < nNiveaux; ++n) {
    if (!bBorneRuptureCache(nLigne, n, true)) continue;
    ox::InputStateRecord etat;
    const bool bSaisie = m_bEnSaisie != 0;
    if (bSaisie) SauveEtatChampsZones(etat);
    m_nLigneEnAttente = nLigne;
    pclGetRupture(n)->Entete().Notifie(ox::kBreakZoneEvent);
    if (bFenetrePerdue()) return false;
    if (bSaisie) RestaureEtatChampsZones(etat);
  }
  m_nLigneEnAttente = nAttente;
  if (!(nDrapeaux & kBreakFillNoBounds)) {
    for (int32_t n = 0; n < nNiveaux; ++n) {
      CRuptureTable* pclRupture = pclGetRupture(n);
      if (pclRupture->bEnteteAffiche) RemplitChampsZone(pclRupture->Entete(), n, nLigne, false);
      if (pclRupture->bPiedAffiche) RemplitChampsZone(pclRupture->Pied(), n, nLigne, false);
    }
  }
  // A memory row whose footers have not computed yet gets them from the deferred update.
  if (nGetModeContenu() == ox::kListRowsInMemory && pclGetLigne(nLigne) && !bValeursRuptureCalculees(nLigne))
    SetLigneRupturePendante(nLigne);
  // TODO(base): a bound table whose row count is known refreshes, from the last break and unless the row lies past
  // its loaded rows, the footers that report values still to come for the row. Waits on the break zone's query of
  // pending values: a zone computes its values and tells its controls, and nothing says when it has values to come.
  return true;
}

// ---- Breaks added by the language

int32_t CChampTable::nPlaceRupture(int32_t nIndice, CRuptureTable* pclRupture) {
  const int32_t n = std::clamp(nIndice, 0, m_ruptures.tabRuptures.nNombre());
  pclRupture->AjouteReference();
  m_ruptures.tabRuptures.Insere(pclRupture, n);
  for (int32_t i = 0; i < m_ruptures.tabRuptures.nNombre(); ++i) m_ruptures.tabRuptures[i]->Attache(this, i);
  RafraichitRuptures();
  return n;
}

void CChampTable::AjouteRuptureRubrique(const wchar_t* pszRubrique) {
  if (!pszRubrique || !*pszRubrique || nChercheColonne(pszRubrique) >= 0) return;
  // The break's item has no column: a hidden one holds its value for every row.
  pclAjouteColonneRubrique(pszRubrique, nullptr);
}

void CChampTable::DeplieLigne(int64_t nLigne) { ChangeEtatGroupesLigne(nLigne, false, 0); }
void CChampTable::ReplieLigne(int64_t nLigne) { ChangeEtatGroupesLigne(nLigne, true, 0); }
