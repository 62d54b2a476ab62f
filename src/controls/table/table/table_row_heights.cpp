// A table's row heights: what a row and a special row measure, the heights given through the row element, and the
// automatic heights of rows whose multi-line cells need more room, within a largest height.
#include <windows.h>

#include <string.h>

#include <algorithm>
#include <limits>

#include <ox220obj/private_messages.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/list/list/row_height_scale.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"
#include "controls/table/table/table_elements.h"
#include "controls/table/table/table_painter.h"
#include "core/strings/wide_string.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"
#include "draw/fonts/dpi_source.h"
#include "draw/text/cell_attributes.h"

namespace {
// Options of `ApresChangementHauteurLigne`: the control was redrawn already; the scroll bars stay as they are.
constexpr uint32_t kApresHauteurRedessinee = 0x1;
constexpr uint32_t kApresHauteurSansAscenseurs = 0x2;
// `nGetHauteurNecessaire`: a column that needs no room of its own answers 0; a cell measured even when its column
// is not multi-line.
constexpr uint32_t kHauteurColonneSeule = 0x2;
constexpr uint32_t kHauteurForcee = 0x1;
// The mode of a row's height that leaves out its grid line.
constexpr int32_t kHauteurSimple = 1;
// The mode of a row's height that leaves out its expanded detail.
constexpr int32_t kHauteurSansDetail = 2;
// An edit over a row is kept to a line of text when the row is more than this many text lines high.
constexpr int32_t kLignesEditionMax = 2;
constexpr int32_t kMargeEdition = 2;
// The merge word's bit of a cell merged with the row below.
constexpr uint32_t kFusionBas = 0x40;

// A cell's value as a rich text holds it: a text that starts as one, or any value that is no text.
bool bValeurRiche(const CValeur& valeur) {
  if (bTypeValeurGroupe10(valeur)) {
    CValeur porteur;
    return bEstTexteRTF(pszValeurEnChaine(valeur, porteur));
  }
  if (bTypeValeurGroupe11(valeur)) {
    const char* psz = nullptr;
    valeur.Conv().nGetTexteA(&psz);
    return psz && (strncmp(psz, "{\\rtf1", 6) == 0 || strncmp(psz, "{\\rtf{", 6) == 0);
  }
  return true;
}
}  // namespace

// ---- Heights of rows

int32_t CChampTable::nGetHauteurLigne(int64_t nLigne, int32_t nMode) {
  const int32_t nGenre = nGetLigneSpeciale(nLigne);
  int32_t h = nGenre >= 0 ? nGetHauteurLigneSpeciale(nGenre) : nHauteurLigneSimple(nLigne);
  // Mode 2 leaves out the height that an expanded row's detail adds.
  if (nMode == kHauteurSansDetail && nGenre < 0) h = std::max(h - nGetHauteurDetailDeployee(nLigne), 0);
  // The grid's line takes a pixel below the row's own height, unless the plain height is asked for.
  return h > 0 && nMode != kHauteurSimple ? h + ox::nPixelGrilleHorizontale(pclGetStyleTable()) : h;
}

int32_t CChampTable::nHauteurLigneGardee(int32_t nPixels) { return ox::nHauteurLigneHorsEchelle(*this, nPixels); }

int32_t CChampTable::nHauteurLigneSimple(int64_t nLigne) {
  if (m_bGroupes && nLigne >= 0 && (nGetDrapeauxLigne(nLigne) & ox::kRowHiddenInGroup)) return 0;
  // An expanded row's detail window lies below its cells.
  const int32_t h = CChampListe::nHauteurLigne(nLigne);
  return h > 0 && nLigne >= 0 ? h + nGetHauteurDetailDeployee(nLigne) : h;
}

int32_t CChampTable::nHauteurLigne(int64_t nLigne) {
  // A row of a collapsed group carries only its group's zones; a row that starts or ends groups carries their
  // headers above its cells and their footers below.
  // A row that the program hid keeps the headers of the groups it starts and the footers of those it ends, so that
  // its groups still show them, totals included (in a collapsed group, the zones of its place there).
  const bool bRuptures = nLigne >= 0 && bRupturesActives();
  const bool bMasquee = bRuptures && m_bGroupes && (nGetDrapeauxLigne(nLigne) & ox::kRowHiddenInGroup);
  if (bRuptures && bLigneDeGroupeReplie(nLigne))
    return !bMasquee && bLigneMasqueeRupture(nLigne) ? 0 : nGetHauteurZonesLigne(nLigne);
  if (bMasquee) return nGetHauteurRupturesLigne(nLigne);
  // A hidden or collapsed row stays without room, grid line included.
  const int32_t h = nHauteurLigneSimple(nLigne);
  const int32_t nCellules = h > 0 ? h + ox::nPixelGrilleHorizontale(pclGetStyleTable()) : h;
  return bRuptures && nCellules > 0 ? nCellules + nGetHauteurRupturesLigne(nLigne) : nCellules;
}

int32_t CChampTable::nGetHauteurLigneTotale(int64_t nLigne, int32_t nMode) {
  if (bEstLigneSpeciale(nLigne)) return nGetHauteurLigne(nLigne, nMode);
  // A collapsed row takes no room.
  if (nLigne >= 0 && (nGetDrapeauxLigne(nLigne) & ox::kRowHiddenInGroup)) return 0;
  // The row's expanded detail is in its height already; its cells alone leave it out with the grid line.
  if (nMode == ox::kTableRowHeightCells)
    return std::max(nGetHauteurLigne(nLigne, kHauteurSimple) - nGetHauteurDetailDeployee(nLigne), 0);
  return nGetHauteurLigne(nLigne, nMode);
}

void CChampTable::HauteurLigneChangee(int64_t nLigne, int32_t /*nHauteur*/, int32_t /*nDifference*/) {
  InvalideHauteurTotale();
  if (!hGetHwnd()) return;
  RecalculeAffichage(0, nullptr);
  RedessineDepuisLigne(std::max<int64_t>(nLigne, 0));
  // The rows below moved: their open details go with them.
  ReplaceDetailsLignes();
}

void CChampTable::ApresChangementHauteurLigne(int64_t nLigne, uint32_t nOptions, int32_t /*nDelta*/) {
  // The list keeps no tracked total of its pixel offset that a height change would have to follow.
  InvalideHauteurTotale();
  if (!hGetHwnd()) return;
  // Inside a row refresh the bound rows' cache stays as it is.
  const int32_t nAvant = m_nNbLignesAffichees;
  bool bRecharge = false;
  RecalculeAffichage(m_rafraichissement.bEnCours ? ox::kListRelayoutKeepCache : ox::kListRelayoutRefillOnFailure,
                     &bRecharge);
  // The rows were read again from the source, which laid out and drew everything.
  if (bRecharge) return;
  const bool bChange = (nOptions & kApresHauteurSansAscenseurs) != 0 || m_nNbLignesAffichees != nAvant;
  if (m_bCellulesFusionnees)
    InvalideTout(0);
  else
    RedessineDepuisLigne(std::max<int64_t>(nLigne, 0));
  ReplaceControlesEdition(0);
  if (bChange) {
    if (m_bTransposee) {
      MetAJourAscenseurHorizontal();
    } else if (!(nOptions & kApresHauteurSansAscenseurs)) {
      MetAJourAscenseurVertical();
    }
    if (m_bTransposee || !(nOptions & kApresHauteurSansAscenseurs)) RafraichitCadre();
  }
  if (((nOptions & kApresHauteurRedessinee) != 0) != bChange && !(nOptions & kApresHauteurSansAscenseurs))
    InvalideTout(0);
  ReplaceDetailsLignes();
}

void CChampTable::DefinitHauteurLigne(int64_t nLigne, int32_t nHauteur, uint32_t nDrapeaux) {
  CElementColonne ligne(this, nLigne);
  ligne.SetHauteurLigne(nHauteur, (nDrapeaux & ox::kTableRowHeightAdjust) != 0,
                        (nDrapeaux & ox::kTableRowHeightBase) == 0);
  if (nDrapeaux & ox::kTableRowHeightKeepControls) return;
  // The container columns' children follow the row's new height under their anchoring.
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (auto* pclConteneur = dynamic_cast<CColonneConteneur*>(pclGetColonne(c)->pclGetColonneConteneur()))
      pclConteneur->AjusteConteneur(nLigne, false, nullptr);
}

void CChampTable::SetHauteurLigne(int64_t nLigne, int32_t nHauteur, uint32_t nOptions) {
  // The row's element places the container columns' controls again, unless asked not to.
  DefinitHauteurLigne(nLigne, nHauteur, nOptions);
  InvalideHauteurTotale();
  // Across a transposed table's rows, the height is the width of the columns' controls.
  if ((nOptions & ox::kTableRowHeightKeepControls) || !m_bTransposee || m_pclComboProprietaire) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (CColonne* pclConteneur = pclGetColonne(c)->pclGetColonneConteneur())
      pclConteneur->ChangeLargeur(nHauteur, false);
}

// ---- Automatic heights

int32_t CChampTable::nGetHauteurLigneTexte() {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return nHauteurLigneDefaut();
  // The row style, the odd-row style and the selected-row style.
  return std::max({ox::styleLigne(*pclStyle).nHauteurLigne(nullptr),
                   ox::styleLigneImpaire(*pclStyle).nHauteurLigne(nullptr),
                   ox::styleLigneSelectionnee(*pclStyle).nHauteurLigne(nullptr)});
}

int32_t CChampTable::nGetHauteurEdition(CChamp* pclChamp) {
  if (m_bTransposee) {
    for (CColonne* pclColonne : m_tabColonnes)
      if (pclColonne->pclGetChampCellule() == pclChamp) return nDpiDepuis96(pclColonne->nGetLargeurInitiale());
    return nHauteurLigneDefaut();
  }
  const int32_t h = nHauteurLigneDefaut();
  const int32_t nTexte = nGetHauteurLigneTexte();
  return h > kLignesEditionMax * nTexte ? nTexte + kMargeEdition : h;
}

bool CChampTable::bLigneAvecTexteGras(int64_t nLigne) {
  CCelluleTable* pclCellules = pclGetCellulesMemoire(nLigne);
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    if (!pclColonne->bEstAffichee() || !pclColonne->m_bMultiligne) continue;
    CInfoCellule* pclInfo = pclCellules ? pclCellules[c].pclInfo : nullptr;
    if (pclInfo && pclInfo->police().bEstGras()) return true;
    if (!pclInfo && pclColonne->m_pclStyle && pclColonne->m_pclStyle->police().bEstGras()) return true;
  }
  return false;
}

int32_t CChampTable::nGetHauteurMaxLigne(int64_t nLigne) {
  const int32_t nDefaut = nHauteurLigneDefaut();
  if (m_nLignesTexteParLigne > 0) {
    CStyleTexte* pclStyle = pclGetStyleLigne(nLigne);
    if (!pclStyle) return nDefaut;
    CStyleTexte style(pclGetMesure());
    style.Copie(*pclStyle);
    if (bLigneAvecTexteGras(nLigne)) style.police().SetGras(true);
    return std::max(m_nLignesTexteParLigne * style.nHauteurLigne(nullptr), nDefaut);
  }
  const int32_t nMax96 = Geometrie().nHauteurMax96;
  int32_t nMax = nMax96 == ox::kNoMaximumLength ? nMax96 : ox::nHauteurLigneAEchelle(*this, nMax96);
  nMax = std::max(nMax, nDefaut);
  if (!bEstDeroulanteOuPopup()) {
    // A row never grows past the table; a table taller than two rows keeps a row's worth of room under it.
    const int32_t nTable = Geometrie().nHauteur;
    if (nTable > 0) nMax = std::min(nMax, nTable > 2 * nDefaut ? nTable - 1 - nDefaut : nTable);
    nMax = std::max(nMax, nDefaut);
  }
  return nMax;
}

int32_t CChampTable::nGetHauteurTexteCellule(int64_t nLigne, int32_t nColonne, uint32_t nDrapeaux, int32_t nMax,
                                             CCelluleTable* pclCellules) {
  if (!bIndiceColonneValide(nColonne)) return 0;
  CColonne& colonne = *m_tabColonnes[nColonne];
  if (!colonne.bEstAffichee() || (!colonne.m_bMultiligne && nDrapeaux != kHauteurForcee)) return 0;
  if (!pclCellules) pclCellules = pclGetCellulesMemoire(nLigne);
  if (!pclCellules) return 0;
  const CCelluleTable& cellule = pclCellules[nColonne];
  // A copy of the cell's effective style, wrapping its words, without an ellipsis at its end.
  CStyleTexte style(pclGetMesure());
  if (CStyleTexte* pclEffectif = pclGetStyleCellule(pclCellules, nLigne, nColonne, false)) {
    style.Copie(*pclEffectif);
    ::nLibereReference(pclEffectif);
  }
  style.SetMultiligne(true);
  style.SetCoupureMots(true);
  // A rich-text column measures a rich text as rich text; any other measures every text as it stands.
  const bool bRiche = colonne.bEstSaisieRTF() && bValeurRiche(cellule.valeur);
  style.SetRTF(bRiche ? 1 : 0, bRiche ? this : nullptr);
  // A merged cell is as wide as what it covers; a covered one needs nothing of its own.
  const int32_t nLargeur =
      m_bCellulesFusionnees ? nGetLargeurCellule(nLigne, nColonne, pclCellules) : colonne.nGetValeurZoom();
  if (nLargeur <= 0) return 0;
  const int32_t nHauteur = colonne.nGetHauteurTexte(&style, cellule.valeur, nLargeur, true, nMax);
  if (m_bCellulesFusionnees && cellule.pclInfo && (cellule.pclInfo->nFusion & kFusionBas)) {
    // What the merged text needs beyond the rows that it spans goes to its first row.
    const int32_t m = nGetHauteurCellule(nLigne, nColonne);
    if (m == 0) return 0;
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{nHauteurLigneSimple(nLigne)} + nHauteur - m, 0,
                                                    std::numeric_limits<int32_t>::max()));
  }
  return nHauteur;
}

int32_t CChampTable::nGetHauteurNecessaire(int64_t nLigne, int32_t nColonne, uint32_t nDrapeaux, int32_t nMax) {
  CCelluleTable* pclCellules = pclGetCellulesMemoire(nLigne);
  // The row's own height, without the grid line below it; a row that the program gave a height starts from it.
  int32_t nBase = nHauteurLigneDefaut();
  const ox::RowRecord* pclLigne = nLigne >= 0 ? pclGetLigne(nLigne) : nullptr;
  if (const auto* pclAttributs = pclLigne ? static_cast<const CAttributsLigne*>(pclLigne->pObjet) : nullptr;
      pclAttributs && pclAttributs->nHauteurInitiale > 0)
    nBase = ox::nHauteurLigneAEchelle(*this, pclAttributs->nHauteurInitiale);
  if (nColonne == -1) {
    int32_t n = nBase;
    for (int32_t c = 0; c < m_nNbColonnes; ++c)
      n = std::max(n, nGetHauteurTexteCellule(nLigne, c, 0, nMax, pclCellules));
    return n;
  }
  const int32_t h = nGetHauteurTexteCellule(nLigne, nColonne, 0, nMax, pclCellules);
  if ((nDrapeaux & kHauteurColonneSeule) && h == 0) return 0;
  return std::max(nBase, h);
}

void CChampTable::AjusteHauteurLigne(int64_t nLigne, uint32_t nDrapeaux, int32_t nColonne) {
  if (!m_bHauteurLigneAuto || bFenetreAvecOrigine() || m_bTransposee || nLigne == -1) return;
  if (m_nLigneForcee != -1 && !(nDrapeaux & ox::kTableFitWhileIterating)) return;
  if (nColonne != -1 && (!bIndiceColonneValide(nColonne) || !m_tabColonnes[nColonne]->m_bMultiligne ||
                         !m_tabColonnes[nColonne]->bEstAffichee()))
    return;
  if (!pclGetLigne(nLigne)) return;
  if (nGetHauteurLigneTotale(nLigne, 0) == 0) return;
  // Both heights without the grid line below the row.
  const int32_t H = nGetHauteurLigneTotale(nLigne, kHauteurSimple);
  const int32_t D = nHauteurLigneDefaut();
  const int32_t M = std::max(nGetHauteurMaxLigne(nLigne), H);
  const int32_t N = std::min(nGetHauteurNecessaire(nLigne, nColonne, nColonne == -1 ? 0 : kHauteurColonneSeule, M), M);
  if (N == 0 || N == H || N < D) return;
  auto* pclAttributs = static_cast<CAttributsLigne*>(pclGetLigne(nLigne)->pObjet);
  if (nColonne != -1 && N < H) {
    // One column needs less than the row has: only the column that set the height may shrink it, over all columns.
    if (pclAttributs && pclAttributs->nColonneHauteur >= 0 && pclAttributs->nColonneHauteur != nColonne) return;
    AjusteHauteurLigne(nLigne, nDrapeaux, -1);
    return;
  }
  DefinitHauteurLigne(nLigne, N, ox::kTableRowHeightAdjust | (nDrapeaux & ox::kTableRowHeightKeepControls));
  if (CAttributsLigne* pclCree = pclCreeAttributsLigne(nLigne)) pclCree->nColonneHauteur = nColonne;
  RedessineLigne(nLigne, 0);
}

void CChampTable::AjusteHauteurLigneAuContenu(int64_t nLigne) {
  const ox::RowRecord* pclLigne = nLigne >= 0 ? pclGetLigne(nLigne) : nullptr;
  if (!pclLigne) return;
  // Fitted by the user, the row forgets the height that the program gave it: its content alone decides.
  if (auto* pclAttributs = static_cast<CAttributsLigne*>(pclLigne->pObjet)) pclAttributs->nHauteurInitiale = 0;
  // Never taller than a row may be: a long text stops at the lines per row, or at the table's height.
  const int32_t M = nGetHauteurMaxLigne(nLigne);
  const int32_t N = std::min(nGetHauteurNecessaire(nLigne, -1, 0, M), M);
  if (N == nGetHauteurLigneTotale(nLigne, kHauteurSimple)) return;
  SetHauteurLigne(nLigne, N, ox::kTableRowHeightRedraw);
  if (CAttributsLigne* pclAttributs = pclCreeAttributsLigne(nLigne)) pclAttributs->nColonneHauteur = -1;
}

void CChampTable::TermineDispositionLignes() {
  InvalideHauteurTotale();
  if (!hGetHwnd()) return;
  RecalculeAffichage(0, nullptr);
  MetAJourAscenseurVertical();
  // Shown across, the rows stand side by side under the bar across: its range follows their new sizes.
  const bool bEchangees = bBarresEchangees();
  if (bEchangees) MetAJourAscenseursTransposes();
  Invalide(nullptr, 0);
  // A suspended table paints nothing, its bars included: they are painted when its display returns.
  if (bEstSuspendu()) return;
  // The bar has a window of its own, which the rows' paint leaves as it was: its new range shows at once.
  RedessineAscenseurVisible(bEchangees ? ox::kScrollBarHorizontal : ox::kScrollBarVertical);
}

void CChampTable::RecalculeHauteursLignes(int32_t nMode) {
  if (!m_bHauteurLigneAuto || bEnCreation()) return;
  int64_t nPremiere = 0;
  int64_t nFin = m_tabLignes.nNombre();
  if (m_nModeContenu == ox::kListRowsBound) {
    nPremiere = m_nPremiereLigneVisible;
    nFin = nPremiere + m_nNbLignesAffichees;
  } else if (nMode == 1) {
    nPremiere = m_nPremiereLigneVisible;
    nFin = std::min<int64_t>(nPremiere + m_nNbLignesAffichees, m_tabLignes.nNombre());
  }
  for (int64_t r = nPremiere; r < nFin; ++r) AjusteHauteurLigne(r, 0, -1);
  InvalideHauteurTotale();
  RecalculeAffichage(0, nullptr);
  // The rows above the edited one may have moved it: its editors follow.
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  HWND hWnd = hGetHwnd();
  if (nFin <= nPremiere || !hWnd) return;
  // One completion pass for a burst of recomputations.
  MSG message;
  if (!PeekMessageW(&message, hWnd, ox::kMessageTableDeferredLayout, ox::kMessageTableDeferredLayout, PM_NOREMOVE))
    PostMessageW(hWnd, ox::kMessageTableDeferredLayout, 0, 0);
}
