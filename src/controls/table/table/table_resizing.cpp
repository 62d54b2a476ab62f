// The table's mouse states and their cursors, and the width rules that keep its columns fitted to it: the
// stretching column takes up the width that the others leave, and the anchored columns share every change of the
// table's width in proportion to their weights, never below their minimum widths.
#include <windows.h>

#include <stdint.h>

#include <algorithm>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_geometry.h"
#include "controls/base/mouse_cursor.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"

namespace {
// The visual themes leave this much more room before the columns no longer fit.
constexpr int32_t kMargeThemes = 6;
// A difference of the anchoring references and the table's width that is not an overflow, at 96 dpi.
constexpr int32_t kEcartReferences = 3;
// Columns that miss the client width by less than this when the window is created are fitted to it.
constexpr int32_t kEcartCreation = 20;

// A cursor by number: the system's from 32512 on, else the library's, or the system's nearest when the library
// has not got it.
HCURSOR hCurseurTable(uint16_t nNumero) {
  if (nNumero >= ox::kCursorSystemArrow) return LoadCursorW(nullptr, MAKEINTRESOURCEW(nNumero));
  if (HCURSOR h = LoadCursorW(ghModuleBibliotheque, MAKEINTRESOURCEW(nNumero))) return h;
  switch (nNumero) {
    case ox::kTableCursorColumnBorder:
      return LoadCursorW(nullptr, IDC_SIZEWE);
    case ox::kTableCursorRowBorder:
      return LoadCursorW(nullptr, IDC_SIZENS);
    case ox::kTableCursorHandClosed:
    case ox::kTableCursorHandOpen:
      return LoadCursorW(nullptr, IDC_HAND);
    default:
      return LoadCursorW(nullptr, IDC_ARROW);
  }
}

// The cursor of a mouse state, 0 for a state that keeps the cursor as it is (17) and for the states that the
// resting pointer leaves to the columns (`bSurRepos` with 0 and 10).
uint16_t nCurseurEtat(int32_t nEtat, bool bTransposee, bool bSurRepos) {
  const uint16_t nBordColonne = bTransposee ? ox::kTableCursorRowBorder : ox::kTableCursorColumnBorder;
  const uint16_t nBordLigne = bTransposee ? ox::kTableCursorColumnBorder : ox::kTableCursorRowBorder;
  switch (nEtat) {
    case 1:
    case 2:
      return nBordColonne;
    case 11:
    case 12:
      return nBordLigne;
    case 13:
    case 14:
      return bSurRepos ? 0 : nBordColonne;
    case 4:
    case 22:
      return uint16_t(32515);  // IDC_CROSS
    case 24:
      return bSurRepos ? 0 : uint16_t(32515);
    case 5:
    case 6:
      // The derived tables' sideways states: the control core has no layout query that would turn them upright.
      return bSurRepos ? 0 : uint16_t(32644);  // IDC_SIZEWE
    case 7:
      return ox::kTableCursorPadlockOpen;
    case 8:
      return ox::kTableCursorPadlockClosed;
    case 15:
      return bSurRepos ? ox::kTableCursorHandClosed : ox::kTableCursorHandOpen;
    case 16:
      return uint16_t(32646);  // IDC_SIZEALL
    case 19:
    case 21:
      return ox::kTableCursorColumnBorder;
    case 17:
      return 0;
    default:
      // 0, 3, 9, 10, 18, 20, 23.
      return bSurRepos ? 0 : ox::kCursorSystemArrow;
  }
}
}  // namespace

void CChampTable::SetCurseur(int32_t nEtat) {
  if (nEtat == m_nEtatSouris || nEtat < 0 || nEtat > ox::kTableMouseStateLast) return;
  if (m_nEtatSouris == ox::kTableMouseSelectingCells || m_nEtatSouris == ox::kTableMousePointerOperation) {
    m_tabGlissementCellules[0] = 0;
    m_tabGlissementCellules[1] = m_tabGlissementCellules[2] = m_tabGlissementCellules[3] = -1;
    m_nLigneCibleCellules = -1;
    m_nColonneCibleCellules = -1;
  }
  if (const uint16_t nCurseur = nCurseurEtat(nEtat, m_bTransposee != 0, false)) SetCursor(hCurseurTable(nCurseur));
  if ((nEtat == 2 || nEtat == 12 || nEtat == 14) && hGetHwnd()) SetCapture(hGetHwnd());
  const int32_t nFin = m_nEtatSouris;
  m_nEtatSouris = nEtat;
  if (nFin == ox::kTableMouseHeaderPressed) {
    DessineBandeEntete();
  } else if (nFin == ox::kTableMouseSelectionZone) {
    // The pressed menu button of the band is drawn released.
    DessineBandeEntete();
  } else if (nFin == ox::kTableMouseHeaderHot) {
    m_tabEtatSurvol[0] = -1;  // the hot header column
    DessineBandeEntete();
  }
}

bool CChampTable::bGereCurseur(int32_t nCodeZone) {
  if (m_nEtatSouris != ox::kTableMouseNone && m_nEtatSouris != ox::kTableMouseHeaderHot) {
    const uint16_t nCurseur = nCurseurEtat(m_nEtatSouris, m_bTransposee != 0, true);
    if (!nCurseur) return CChampListe::bAppliqueCurseurSouris(nCodeZone);
    SetCursor(hCurseurTable(nCurseur));
    return true;
  }
  POINT point{};
  GetCursorPos(&point);
  if (hGetHwnd()) ScreenToClient(hGetHwnd(), &point);
  const int32_t c = nGetColonneCelluleEnPoint(point.x, point.y);
  // No column of the table holds a set of sub-elements (`CColonne::pclGetSousElements` answers none), so no part of
  // one sets its own cursor: the cell control's cursor, else the arrow.
  if (c >= 0) {
    CChamp* pclCellule = m_tabColonnes[c]->pclGetChampCellule();
    if (pclCellule && pclCellule->Curseur().bEstDefini()) {
      pclCellule->ChargeCurseur();
      if (HCURSOR h = pclCellule->Curseur().hGetCurseur()) {
        SetCursor(h);
        return true;
      }
    }
  }
  const HCURSOR hFleche = LoadCursorW(nullptr, IDC_ARROW);
  SetCurseurHandle(hFleche);
  if (!CChampListe::bAppliqueCurseurSouris(nCodeZone)) SetCursor(hFleche);
  return true;
}

bool CChampTable::bRepartitionAncrage(int32_t nDelta, int32_t& nPoidsTotal, int32_t& nReparti, int32_t& nSigne,
                                      int32_t& nReste) {
  int64_t W = 0;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->bEstAffichee()) W += m_tabColonnes[c]->nGetPourcentageAncrage();
  if (W == 0) return false;
  int64_t D = 0;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->bEstAffichee()) D += int64_t(m_tabColonnes[c]->nGetPourcentageAncrage()) * nDelta / W;
  nPoidsTotal = int32_t(W);
  nReparti = int32_t(D);
  nSigne = nDelta > 0 ? 1 : -1;
  nReste = int32_t(nDelta > 0 ? nDelta - D : D - nDelta);
  return true;
}

void CChampTable::AppliqueAncrage(int32_t nNouvelleLargeur, int32_t nMode) {
  // A window shown for the editing of its layout keeps the columns' described widths, unless the width adjuster
  // asks (mode 2). The table keeps no style bit that would let its columns follow there, and no state bit of the
  // control or loading layout of the table holds the distribution back: nothing else stops it.
  if (!hGetFenetreParente() || m_tabEtatLargeurs[ox::kTableWidthSlotLayoutFrozen]) return;
  if (nMode != 2 && bDansFenetreEditee()) return;
  const int32_t T = nGetLargeurPlage(0, m_nNbColonnes, ox::kTableWidthAnchorReference);
  RECT client{};
  GetRectClient(client);
  const int32_t A = m_bTransposee ? client.bottom - client.top : client.right - client.left;
  const int32_t nCorrection = m_tabEtatLargeurs[ox::kTableWidthSlotCorrection];
  int32_t nDelta = nNouvelleLargeur + nCorrection;
  // Mode 1 brings the columns from their widths to the client width: the difference that the over-width step
  // would add is the one that the caller gives already, and counted twice it would leave the columns short.
  if (T > A && m_nPositionHorizontale == 0 && nDpiDepuis96(T - A) > nDpiDepuis96(kEcartReferences) && nMode != 2 &&
      nMode != 1) {
    nDelta += A - T;
    if (nDelta < -std::abs(nCorrection)) return;
  }
  int32_t W = 0, D = 0, nSigne = 0, nReste = 0;
  if (!bRepartitionAncrage(nDelta, W, D, nSigne, nReste)) return;
  bool bChange = false;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    const int32_t nPoids = colonne.nGetPourcentageAncrage();
    if (!colonne.bEstAffichee() || nPoids == 0) continue;
    int32_t nLargeur = int32_t(int64_t(nPoids) * nDelta / W) + colonne.m_nLargeurRefAncrage;
    if (nReste > 0) {
      nLargeur += nSigne;
      --nReste;
    }
    nLargeur = std::max(nLargeur, ox::nLargeurMinEffective(*this, colonne, nGetZoom()));
    if (nLargeur == colonne.nGetValeurZoom()) continue;
    RECT rc = rcGetColonne(c, ox::kTableStripWithTitle | ox::kTableStripScrolled);
    rc.right = std::max<LONG>(rc.right, client.right);
    colonne.SetValeurZoom(nLargeur);
    InvalideRect(&rc, false);
    colonne.AdapteTailleCellule(nLargeur, 0);
    bChange = true;
  }
  if (!bChange) return;
  // The titles may wrap differently in their new widths, and the editors over the edited row follow their columns.
  MajHauteurEntete(false);
  CalculeDefilementHorizontal();
  MetAJourAscenseurHorizontal();
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  InvalideTout(0);
}

void CChampTable::AjusteColonnesCreation() {
  HWND hWnd = hGetHwnd();
  if (!hWnd || m_bTransposee || !bAColonnesAjustables()) return;
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  if (fenetre.right - fenetre.left != Geometrie().nLargeur) return;
  RECT client{};
  ::GetClientRect(hWnd, &client);
  const int32_t nLibre = client.right - client.left - nGetLargeurTotale();
  if (nLibre == 0 || std::abs(nLibre) >= kEcartCreation) return;
  // Later size changes are measured from the width that the columns' references fill.
  m_tabEtatLargeurs[ox::kTableWidthSlotReferenceWidth] = client.right - client.left - nLibre;
  AppliqueAncrage(nLibre, 1);
}

void CChampTable::AjusteColonneEtiree(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  const int32_t nReste = nGetLargeurPlage(0, m_nNbColonnes, ox::kTableWidthPlain) - colonne.nGetValeurZoom();
  RECT client{};
  GetRectClient(client);
  const int32_t nTable = m_bTransposee ? client.bottom - client.top : client.right - client.left;
  int32_t nLargeur = (m_bTransposee ? 0 : m_nPositionHorizontale) + nTable - nReste;
  nLargeur = std::max({nLargeur, ox::kTableStretchWidthMin, ox::nLargeurMinEffective(*this, colonne, nGetZoom())});
  colonne.m_nLargeur = nGetZoom() == 100 || nGetZoom() <= 0 ? nLargeur : nLargeur * 100 / nGetZoom();
}

bool CChampTable::bDansFenetreEditee() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return pclFenetre && pclFenetre->bFenetreAvecOrigine();
}

int32_t CChampTable::nGetColonneEtiree(uint32_t nOptions) {
  const int32_t c = m_nColonneEtiree;
  if (!bIndiceColonneValide(c) || !m_tabColonnes[c]->bEstAffichee() || nGetZoom() != 100) return -1;
  for (int32_t n = 0; n < m_nNbColonnes; ++n)
    if (m_tabColonnes[n]->bEstAffichee() && m_tabColonnes[n]->nGetPourcentageAncrage() != 0) return -1;
  // The table keeps no style bits of its own: only the caller's option lets a window being edited stretch it.
  if (!(nOptions & ox::kTableStretchInEditedWindow) && bDansFenetreEditee()) return -1;
  return c;
}

bool CChampTable::bAColonnesAjustables() {
  if (nGetColonneEtiree(0) >= 0) return true;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (m_tabColonnes[c]->bEstAffichee() && m_tabColonnes[c]->nGetPourcentageAncrage() != 0) return true;
  return false;
}

bool CChampTable::bColonnesTiennent(int32_t nLargeur, int32_t nDisponible) {
  const int32_t s = nGetColonneEtiree(0);
  if (s >= 0)
    return nLargeur - nDisponible + m_tabColonnes[s]->nGetValeurZoom() >=
           ox::nLargeurMinEffective(*this, *m_tabColonnes[s], nGetZoom());
  const int32_t nDelta = nLargeur - m_tabEtatLargeurs[ox::kTableWidthSlotReferenceWidth];
  int32_t W = 0, D = 0, nSigne = 0, nReste = 0;
  if (!bRepartitionAncrage(nDelta, W, D, nSigne, nReste)) return false;
  int64_t nSomme = 0;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (!colonne.bEstAffichee()) continue;
    const int32_t nPoids = colonne.nGetPourcentageAncrage();
    nSomme += nPoids == 0 ? colonne.nGetValeurZoom()
                          : std::max(int32_t(int64_t(nPoids) * nDelta / W) + colonne.m_nLargeurRefAncrage,
                                     ox::nLargeurMinEffective(*this, colonne, nGetZoom()));
  }
  return nSomme <= nDisponible + 1 + (bThemeActif() ? kMargeThemes : 0);
}

void CChampTable::RedimensionneTable(int32_t dx, int32_t dy, int32_t nMode) {
  int32_t& nTailleEnCours = m_tabEtatLargeurs[ox::kTableWidthSlotResizing];
  const int32_t nAvant = nTailleEnCours;
  if ((!m_bTransposee && dx != 0) || (m_bTransposee && dy != 0)) nTailleEnCours = 1;
  CChampListe::CadreModifie(dx, dy);
  PlaceSaisieEntete();
  RECT client{};
  GetRectClient(client);
  const int32_t nLargeur = m_bTransposee ? client.bottom - client.top : client.right - client.left;
  // The anchoring references fit the width that the table had before its first size change.
  int32_t& nReference = m_tabEtatLargeurs[ox::kTableWidthSlotReferenceWidth];
  if (nReference <= 0) {
    const int32_t nPrecedente = nLargeur - (m_bTransposee ? dy : dx);
    nReference = nPrecedente > 0 ? nPrecedente : nLargeur;
  }
  const int32_t s = nGetColonneEtiree(0);
  if (!m_tabEtatLargeurs[ox::kTableWidthSlotLayoutFrozen] && s >= 0) {
    if (m_nPositionHorizontale == 0) {
      if (!bBesoinAscenseurHorizontal(nLargeur)) AjusteColonneEtiree(s);
    } else if (nAvant == 0 && !bBesoinAscenseurHorizontal(nLargeur)) {
      AjusteColonneEtiree(s);
    }
  }
  AppliqueAncrage(nLargeur - nReference, nMode == 1 ? 3 : 0);
  // A hierarchical table's tree columns take their widths as the other columns do: they have no width of their own
  // to be given.
  PlaceFenetreChargement();
  nTailleEnCours = nAvant;
}

void CChampTable::CadreModifie(int32_t dx, int32_t dy) {
  RedimensionneTable(dx, dy, 0);
  if (dx != 0 && bPlaceSesZones()) ReancreZonesRuptures();
  ReplaceDetailsLignes();
  ApresRedimensionnementElemSuppl();
}

void CChampTable::SetReferencePosition(int32_t x, int32_t y, uint32_t nDrapeaux) {
  const int32_t xAvant = Geometrie().ptReferenceHautGauche.x;
  CChampListe::SetReferencePosition(x, y, nDrapeaux);
  const int32_t xApres = Geometrie().ptReferenceHautGauche.x;
  if (xApres == xAvant || (nDrapeaux & ox::kKeepFirst)) return;
  // The anchored columns start again from the widths that they have (the stretching one counts as anchored): their
  // shares are counted from the table's width before its next size change.
  const int32_t s = nGetColonneEtiree(0);
  const bool bOrigineFenetre = bFenetreAvecOrigine();
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (!colonne.bEstAffichee() || (colonne.nGetPourcentageAncrage() == 0 && c != s)) continue;
    colonne.m_nLargeurRefAncrage = colonne.nGetValeurZoom();
    if (!bOrigineFenetre) colonne.SetLargeurInitialeEcran(colonne.nGetValeurZoom());
    // A column's own control is not moved here: no rule gives its place after a width change.
  }
  m_tabEtatLargeurs[ox::kTableWidthSlotReferenceWidth] = 0;
  // TODO(windows): the table marks its layout to be redone when its window's pending layout asks for it.
  m_tabEtatLargeurs[ox::kTableWidthSlotMoveX96] = nDpiVers96(xApres) - nDpiVers96(xAvant);
  // The extra elements' zone lies in the table's own client area: it moves with the table, flag 8 or not.
}
