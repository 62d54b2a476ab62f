// The table's horizontal layout: the frozen part at the left, the scrolled widths, bringing a column into view,
// the need of a horizontal scroll bar, the totals rows among the visible rows, and the column lookups.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "controls/base/control_display_state.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"

namespace {
// The extra room that the visual themes leave before a horizontal scroll bar is needed.
constexpr int32_t kMargeThemes = 6;
// Beyond this many rows a scroll bar counts them by this step.
constexpr int64_t kLignesMaxAscenseur = 2147483647;
constexpr int64_t kPasGrandesListes = 100000;

// The display position of a column, -1 when it is not displayed.
int32_t nPositionAffichage(CChampTable& table, int32_t nColonne) {
  for (int32_t p = 0; p < table.nGetNbColonnes(); ++p)
    if (table.nGetColonneAffichee(p) == nColonne) return p;
  return -1;
}

// The first column whose cell control recognises a window as its own, -1 when none.
int32_t nColonneDeFenetre(CChampTable& table, HWND hWnd) {
  if (!hWnd) return -1;
  for (int32_t c = 0; c < table.nGetNbColonnes(); ++c) {
    CChamp* pclCellule = table.pclGetColonne(c)->pclGetChampCellule();
    if (pclCellule && pclCellule->bEstFenetreDe(hWnd)) return c;
  }
  return -1;
}

}  // namespace

int32_t ox::nLargeurTable(CChampTable& table) {
  RECT rc{};
  table.GetRectClient(rc);
  return table.m_bTransposee ? rc.bottom - rc.top : rc.right - rc.left;
}

int32_t CChampTable::nGetLargeurFigee() {
  int32_t nLargeur = ox::nLargeurSelecteur(*this);
  for (int32_t p = 0; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0 || !m_tabColonnes[c]->bEstAffichee()) continue;
    if (!m_tabColonnes[c]->m_bFigee) break;
    nLargeur += m_tabColonnes[c]->nGetValeurZoom();
  }
  return nLargeur;
}

int32_t CChampTable::nGetLargeurColonnes(bool bAvecPartieFigee) {
  const int32_t nTotale = nGetLargeurTotale();
  return bAvecPartieFigee ? nTotale : nTotale - nGetLargeurFigee();
}

int32_t CChampTable::nGetLargeurVisible() {
  RECT rc{};
  GetRectClient(rc);
  if (m_bTransposee) return rc.bottom - rc.top - nGetLargeurFigee();
  return std::max(1, int32_t(rc.right - rc.left) - nGetLargeurFigee());
}

void CChampTable::CalculeDefilementHorizontal() {
  CalculeLargeursDefilement(0);
  SuitAscenseurColonnes();
}

void CChampTable::CalculeLargeursDefilement(int32_t /*nLargeurClient*/) {
  // The list box scrolls across as far as its content is wide: a table's content is its columns, whatever its
  // rows' texts measure.
  if (!m_bTransposee) m_nLargeurContenu = nGetLargeurTotale();
  const int32_t nBande = ox::nLargeurSelecteur(*this);
  m_nLargeurDefilable = nGetLargeurColonnes(false) - nBande;
  m_nLargeurVisibleH = nGetLargeurVisible() - nBande;
  // The frozen columns' width is the table's own (`nGetLargeurFigee`): the list box keeps none, so every reader
  // asks the table.
  m_nLargeurVisibleH = std::min(m_nLargeurVisibleH, m_nLargeurDefilable);
  m_nLargeurDefilable = std::max(m_nLargeurDefilable, m_nLargeurVisibleH + m_nPositionHorizontale);
}

bool CChampTable::bLargeurContenuDepasse(int32_t nLargeur) {
  // Shown across, the content across is the rows side by side: the list's test of its rows against its height
  // decides the bar across, against the width. A looper with content shows that bar while the window that holds it
  // is shown for editing, as it shows its upright bar laid out the usual way.
  if (bBarresEchangees()) {
    if (pclCommeZoneRepetee() && m_nModeContenu != ox::kListRowsInMemory)
      if (CChamp* pclFenetre = pclGetChampFenetreMere(); pclFenetre && pclFenetre->bEtatFenetre()) return true;
    return bLignesDepassent(nLargeur);
  }
  // A looper lays its repetitions out itself.
  if (m_bTransposee || pclCommeZoneRepetee()) return CChampListe::bLargeurContenuDepasse(nLargeur);
  return bBesoinAscenseurHorizontal(nLargeur);
}

void CChampTable::SuitAscenseurColonnes() {
  const HWND hWnd = hGetHwnd();
  const bool bEchangees = bBarresEchangees();
  if (!hWnd || (m_bTransposee && !bEchangees) || pclCommeZoneRepetee() || m_bSuitAscenseurColonnes) return;
  RECT client{};
  GetRectClient(client);
  // Shown across, the columns run down beside the upright bar.
  const int32_t W = bEchangees ? client.bottom - client.top : client.right - client.left;
  // Shown across, the upright bar stays (greyed) when the columns fit: what counts here is whether they need it.
  const EtatAscenseurColonnes etat{bEchangees ? bBesoinAscenseurHorizontal(W) : bAscenseurHorizontalNecessaire(W),
                                   m_nLargeurDefilable, m_nLargeurVisibleH, W};
  const EtatAscenseurColonnes avant = m_etatAscenseurColonnes;
  if (etat.bBesoin == avant.bBesoin && etat.nDefilable == avant.nDefilable && etat.nVisible == avant.nVisible &&
      etat.nLargeurClient == avant.nLargeurClient)
    return;
  m_etatAscenseurColonnes = etat;
  m_bSuitAscenseurColonnes = true;
  // Columns that fit again are shown from their start: no bar would be left to bring the first ones back.
  if (!etat.bBesoin && m_nPositionHorizontale > 0) {
    m_nPositionHorizontale = 0;
    CalculeLargeursDefilement(W);
    InvalideTout(0);
    DessineBandeEntete();
    if (m_bEnSaisie) ReplaceControlesEdition(0);
  }
  if (bEchangees)
    Rafraichit();
  else
    MetAJourAscenseurHorizontal();
  m_bSuitAscenseurColonnes = false;
  m_etatAscenseurColonnes.nDefilable = m_nLargeurDefilable;
  m_etatAscenseurColonnes.nVisible = m_nLargeurVisibleH;
  if (etat.bBesoin == avant.bBesoin) return;
  // The bar takes its place over the last rows, or gives it back: the rows shown follow.
  if (EtatAffichage().nDrapeauxFenetre & ox::kWindowFlagFrameRefreshRunning)
    PosteMessageUnique();
  else
    ExecuteRafraichissementCadre();
}

bool CChampTable::bColonneVisibleEntierement(int32_t nColonne) {
  if (nColonne == -1) return true;
  if (!bIndiceColonneValide(nColonne)) return false;
  const int32_t nPosition = nPositionAffichage(*this, nColonne);
  if (nPosition < 0) return false;
  CColonne& colonne = *m_tabColonnes[nColonne];
  const int32_t nGauche = nGetLargeurPlage(0, nPosition, ox::kTableWidthPlain) - m_nPositionHorizontale;
  const int32_t nDroite = nGauche + colonne.nGetValeurZoom();
  const int32_t nMin = colonne.m_bFigee ? ox::nLargeurSelecteur(*this) : nGetLargeurFigee();
  return nGauche >= nMin && nDroite <= ox::nLargeurTable(*this);
}

void CChampTable::AfficheColonne(int32_t nColonne) {
  if (bColonneVisibleEntierement(nColonne) || !bIndiceColonneValide(nColonne)) return;
  const int32_t nPosition = nPositionAffichage(*this, nColonne);
  if (nPosition < 0 || m_tabColonnes[nColonne]->nGetTypeCellule() == ox::kTableKindPlanning) return;
  int32_t x = nGetLargeurPlage(0, nPosition, ox::kTableWidthPlain);
  if (!m_bTransposee) x -= nGetLargeurFigee();
  for (int32_t p = nPosition - 1; p >= 0; --p) {
    const int32_t c = nGetColonneAffichee(p);
    if (c < 0 || !m_tabColonnes[c]->bEstAffichee()) continue;
    if (m_tabColonnes[c]->m_bFigee) x = 0;
    break;
  }
  // The extent across follows the columns as they are now, so that the position may reach the column.
  CalculeDefilementHorizontal();
  if (bEstDroiteAGauche()) x = m_nLargeurDefilable - m_nLargeurVisibleH - x;
  SetPositionHorizontale(std::max(0, x));
  DessineBandeEntete();
  // The edit controls of the current row and the totals rows follow the columns.
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  if (bZoneTotauxAffichee()) RedessineZoneTotaux();
}

int32_t CChampTable::nGetIndiceColonne(CColonne* pclColonne) {
  if (!pclColonne) return -1;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c] == pclColonne) return c;
  return -1;
}

int32_t CChampTable::nGetIndiceColonneDuChamp(CChamp* pclChamp) {
  if (!pclChamp) return -1;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->pclGetChampCellule() == pclChamp) return c;
  return nColonneDeFenetre(*this, pclChamp->hGetHwnd());
}

void* CChampTable::pclGetInterfaceColonne(int32_t nColonne) {
  return bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne]->pclGetInterface() : nullptr;
}

bool CChampTable::bEstFenetreDe(HWND hWnd) {
  if (!hWnd) return false;
  if (hWnd == hGetHwnd()) return true;
  return nColonneDeFenetre(*this, hWnd) >= 0;
}

void CChampTable::DefilePixelsHorizontal(int32_t dx, int32_t nHaut) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || dx == 0) return;
  PlaceSaisieEntete();
  // The totals rows are redrawn first.
  if (bZoneTotauxAffichee()) RedessineZoneTotaux();
  // The table keeps no pending header or selection state that would forbid moving the pixels sideways.
  RECT client{};
  GetRectClient(client);
  // A hierarchical table is drawn again whole too: its tree part moves with the tree column.
  const bool bRedessine = std::abs(dx) > m_nLargeurVisibleH || m_bTransposee ||
                          nGetGenreEntete() == ox::kTableHeaderThemed || pclCommeTableHierarchique();
  // The header band lies in the frame: the titles follow the columns in every case.
  DessineBandeEntete();
  if (bRedessine) {
    // The rows' copies of a column's control follow their cells, as the zones' controls do below.
    PlaceFenetresInternesLignes();
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateWindow(hWnd);
    return;
  }
  // The frozen part at the left stays where it is; only what lies right of it moves.
  const int32_t nFige = nGetLargeurFigee();
  const CElementStyleTable* pclStyle = pclGetStyleTable();
  if (pclStyle && ox::bGrillePointillee(*pclStyle) && (dx & 1) != 0) {
    // A dotted grid moved by an odd distance would lose its pattern across rows: each row moves on its own.
    int32_t y = nHaut;
    for (int64_t nLigne = std::max<int64_t>(m_nPremiereLigneVisible, 0); nLigne < nGetNbLignes() && y < client.bottom;
         ++nLigne) {
      const int32_t h = nGetHauteurLigne(nLigne, 0);
      if (h <= 0) continue;
      DefileFenetreHorizontal(dx, nFige, y, std::min<int32_t>(y + h, client.bottom));
      y += h;
    }
    if (y < client.bottom) DefileFenetreHorizontal(dx, nFige, y, client.bottom);
  } else {
    DefileFenetreHorizontal(dx, nFige, nHaut, client.bottom - client.top);
  }
  PlacePositionHorizontale();
  // The edit controls of the current row follow the cells, and the break zones' controls their zones.
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  ReplaceControlesZones();
}

bool CChampTable::bAFocus() {
  const HWND hFocus = GetFocus();
  if (!hFocus) return false;
  if (hFocus == hGetHwnd()) return true;
  return m_bEnSaisie && nColonneDeFenetre(*this, hFocus) >= 0;
}

bool CChampTable::bBesoinAscenseurHorizontal(int32_t nLargeur) {
  const int32_t T = nGetLargeurTotale();
  const int32_t nLimite = nLargeur + 1 + (bThemeActif() ? kMargeThemes : 0);
  if (T <= nLimite) return false;
  const bool bLargeurPropre =
      nLargeur == ox::nLargeurTable(*this) && m_tabEtatLargeurs[ox::kTableWidthSlotResizing] == 0;
  if (bLargeurPropre || !bColonnesTiennent(nLargeur, nLargeur)) return true;
  return m_nPositionHorizontale > 0;
}

bool CChampTable::bBesoinAscenseurApresDelta(int32_t nDelta) {
  const int32_t nLimite =
      ox::nLargeurTable(*this) + 1 + (bThemeActif() ? kMargeThemes : 0) + std::max(0, m_nPositionHorizontale);
  return nGetLargeurTotale() + nDelta > nLimite;
}

int32_t CChampTable::nGetNbLignesTotauxVisibles(int64_t nPremiere, int32_t nPartielle, int32_t nVisibles) {
  const int32_t t = nGetNbLignesTotaux();
  const int64_t nLignes = nGetNbLignes();
  if (t == 0 || nPremiere + nVisibles - 1 < nLignes) return 0;
  return int32_t(std::clamp<int64_t>(nPartielle + nPremiere - nLignes, 0, t));
}

ox::BornesAscenseurLignes ox::CalculeBornesAscenseurLignes(int64_t n, int64_t premiere, int32_t visibles,
                                                           bool bPartielle) {
  const int64_t nLignes = n;
  if (premiere > 0 && premiere + visibles > n) n = premiere + visibles;
  if (bPartielle && n > 1) --n;
  n = std::max<int64_t>(n, 1);
  int64_t nPage = bPartielle && visibles > 1 ? visibles - 1 : visibles;
  int64_t nMax = n - 1;
  int64_t nPosition = premiere;
  if (nLignes > kLignesMaxAscenseur) {
    nMax /= kPasGrandesListes;
    nPage = std::max<int64_t>(nPage / kPasGrandesListes, 1);
    nPosition /= kPasGrandesListes;
  }
  return {int32_t(nMax), int32_t(nPage), int32_t(nPosition)};
}

void CChampTable::CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                                      RECT& source) {
  CChampListe::CalculeRectsValides(ancienClient, nouveauClient, destination, source);
  const bool bChange = m_bTransposee
                           ? (ancienClient.bottom - ancienClient.top) != (nouveauClient.bottom - nouveauClient.top)
                           : (ancienClient.right - ancienClient.left) != (nouveauClient.right - nouveauClient.left);
  if (!bChange || !bEnteteAffichee() || !bAColonnesAjustables()) return;
  destination = source = RECT{};
  Invalide(nullptr, 0);
}

// ---- Moving rows

bool CChampTable::bDeuxLignesMemoire(int64_t nLigneA, int64_t nLigneB) const {
  const int64_t n = m_tabLignes.nNombre();
  return nLigneA >= 0 && nLigneB >= 0 && nLigneA < n && nLigneB < n;
}

void CChampTable::DeplaceLigne(int64_t nDe, int64_t nA, bool bMontre) {
  if (nDe == nA) return;
  OublieIndexRecherche();
  CChampListe::DeplaceLigne(nDe, nA, bMontre);
  // The list moves only rows that it holds; the plannings hear only of a move that happened.
  if (bDeuxLignesMemoire(nDe, nA)) DeplaceLignePlannings(nDe, nA);
  if (m_bEnSaisie) ReplaceControlesEdition(0);
}

void CChampTable::EchangeLignes(int64_t nLigneA, int64_t nLigneB, bool bMontre) {
  OublieIndexRecherche();
  CChampListe::EchangeLignes(nLigneA, nLigneB, bMontre);
  if (nLigneA != nLigneB && bDeuxLignesMemoire(nLigneA, nLigneB)) EchangeLignesPlannings(nLigneA, nLigneB);
  if (m_bEnSaisie) ReplaceControlesEdition(0);
}

void CChampTable::RenumeroteLignes(ox::RowRenumbering pfnNouvelle, const void* pContexte) {
  OublieIndexRecherche();
  CChampListe::RenumeroteLignes(pfnNouvelle, pContexte);
  if (m_nLigneSaisie >= 0) m_nLigneSaisie = pfnNouvelle(pContexte, m_nLigneSaisie);
  // The selected cells' flags travel with their rows' cell arrays; their list follows, sorted again.
  if (m_tabCellulesSelectionnees.nNombre() == 0) return;
  for (ox::CelluleSelectionnee& cellule : m_tabCellulesSelectionnees)
    if (cellule.nLigne >= 0) cellule.nLigne = pfnNouvelle(pContexte, cellule.nLigne);
  std::sort(m_tabCellulesSelectionnees.begin(), m_tabCellulesSelectionnees.end(),
            [](const ox::CelluleSelectionnee& a, const ox::CelluleSelectionnee& b) {
              return a.nLigne != b.nLigne ? a.nLigne < b.nLigne : a.nColonne < b.nColonne;
            });
}
