// The cells that a table joins with their neighbours: which cells a merge covers, and the width and height of a
// cell with what it covers.
#include <stdint.h>

#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_elements.h"
#include "draw/text/cell_attributes.h"

namespace {
// The merge word's bits: joined with the next displayed column, covered from the left, joined with the row
// below, covered from above.
constexpr uint32_t kFusionDroite = 0x10;
constexpr uint32_t kFusionCouverteGauche = 0x20;
constexpr uint32_t kFusionBas = 0x40;
constexpr uint32_t kFusionCouverteHaut = 0x80;

bool bDrapeauFusion(const CInfoCellule* pclInfo, uint32_t nDrapeau) {
  return pclInfo && (pclInfo->nFusion & nDrapeau) != 0;
}
}  // namespace

bool CChampTable::bCelluleCouverteGauche(int64_t nLigne, int32_t nColonne) {
  return nLigne != -1 && nColonne != -1 && bDrapeauFusion(pclGetInfoCellule(nLigne, nColonne), kFusionCouverteGauche);
}

bool CChampTable::bCelluleCouverteHaut(int64_t nLigne, int32_t nColonne) {
  return nLigne != -1 && nColonne != -1 && bDrapeauFusion(pclGetInfoCellule(nLigne, nColonne), kFusionCouverteHaut);
}

bool CChampTable::bCelluleFusionneeBas(int64_t nLigne, int32_t nColonne) {
  return nColonne != -1 && bDrapeauFusion(pclGetInfoCellule(nLigne, nColonne), kFusionBas);
}

bool CChampTable::bLigneEnFusionVerticale(int64_t nLigne) {
  CCelluleTable* pclCellules = pclGetCellulesMemoire(nLigne);
  if (!pclCellules) return false;
  for (int32_t c = 0; c < m_nNbColonnes; ++c)
    if (bDrapeauFusion(pclGetInfoCellule(nLigne, c, pclCellules), kFusionCouverteHaut | kFusionBas)) return true;
  return false;
}

bool CChampTable::bFusionVisibleAGauche(int64_t nLigne, int32_t nColonne) {
  CCelluleTable* pclCellules = pclGetCellulesMemoire(nLigne);
  int32_t p = nGetPositionAffichageColonne(nColonne);
  // Each step goes one display position left, so the walk ends within the column count.
  for (int32_t n = 0; n < m_nNbColonnes; ++n) {
    if (p <= 0) return false;
    --p;
    const int32_t q = nGetColonneAffichee(p);
    if (!bIndiceColonneValide(q) || pclGetColonne(q)->bEstAffichee()) return true;
    // A hidden cell that is not covered itself is the first cell of the merge: nothing of it shows.
    if (!bDrapeauFusion(pclGetInfoCellule(nLigne, q, pclCellules), kFusionCouverteGauche)) return false;
  }
  return false;
}

int32_t CChampTable::nGetLargeurCellule(int64_t nLigne, int32_t nColonne, CCelluleTable* pclCellules) {
  if (!bIndiceColonneValide(nColonne)) return 0;
  CColonne* pclColonne = pclGetColonne(nColonne);
  int32_t w = pclColonne->nGetValeurZoom();
  if (nLigne < 0) return w;
  if (!pclCellules) pclCellules = pclGetCellulesMemoire(nLigne);
  const CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, nColonne, pclCellules);
  if (!pclInfo) return w;
  if (pclInfo->nFusion & kFusionCouverteGauche) return bFusionVisibleAGauche(nLigne, nColonne) ? 0 : w;
  if (!(pclInfo->nFusion & kFusionDroite)) return w;
  for (int32_t p = nGetPositionAffichageColonne(nColonne) + 1; p < m_nNbColonnes; ++p) {
    const int32_t c = nGetColonneAffichee(p);
    const CInfoCellule* pclSuivante = bIndiceColonneValide(c) ? pclGetInfoCellule(nLigne, c, pclCellules) : nullptr;
    if (!pclSuivante) break;
    // A hidden column adds nothing, but the merge goes on through it.
    CColonne& colonne = *pclGetColonne(c);
    if (colonne.bEstAffichee()) w += colonne.nGetValeurZoom();
    if (!(pclSuivante->nFusion & kFusionDroite)) break;
  }
  return w;
}

int32_t CChampTable::nGetHauteurCellule(int64_t nLigne, int32_t nColonne) {
  int32_t h = nHauteurLigne(nLigne);
  if (nLigne < 0) return h;
  // The row's own line, without the break headers and footers drawn with it; a collapsed group's row has none.
  if (bRupturesActives()) h = bLigneDeGroupeReplie(nLigne) ? 0 : std::max(0, h - nGetHauteurRupturesLigne(nLigne));
  const CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, nColonne);
  if (!pclInfo) return h;
  if (pclInfo->nFusion & kFusionCouverteHaut) return 0;
  if (!(pclInfo->nFusion & kFusionBas)) return h;
  const int64_t nNombre = nGetNbLignes();
  for (int64_t r = nLigne + 1; r < nNombre; ++r) {
    const CInfoCellule* pclDessous = pclGetInfoCellule(r, nColonne);
    if (!pclDessous) break;
    // The heights are kept in 64 bits; a merge taller than 32 bits stops at the largest height.
    const int64_t nSomme = int64_t(h) + nHauteurLigne(r);
    h = nSomme > INT32_MAX ? INT32_MAX : int32_t(nSomme);
    if (!(pclDessous->nFusion & kFusionBas)) break;
  }
  return h;
}

int32_t CChampTable::nGetLargeurAffichageCellule(int32_t nColonne, int64_t nLigne) {
  if (!bIndiceColonneValide(nColonne)) return 0;
  CColonne* pclColonne = pclGetColonne(nColonne);
  int32_t w = pclColonne->nGetValeurZoom();
  // The editor of the current row keeps the width given to it while it edits in place.
  CChamp* pclChamp = pclColonne->pclGetChampCellule();
  if (pclChamp && pclColonne->nGetTypeCellule() == ox::kColumnKindEdit && nLigne == m_nLigneCurseur && m_bEnSaisie &&
      !m_tabEtatLargeurs[ox::kTableWidthSlotGuard]) {
    const int32_t nPropre = pclChamp->Geometrie().nLargeur;
    if (nPropre > 0) w = nPropre;
  }
  if (m_bCellulesFusionnees && nColonne != -1 && nLigne != -1 &&
      bDrapeauFusion(pclGetInfoCellule(nLigne, nColonne), kFusionDroite))
    w = nGetLargeurCellule(nLigne, nColonne, nullptr);
  return w;
}

void CChampTable::GetOrigineFusion(int64_t& nLigne, int32_t& nColonne) {
  if (nLigne < 0 || !bIndiceColonneValide(nColonne)) return;
  // Each step goes one row up or one display position left: the walk ends within the merge.
  for (bool bBouge = true; bBouge;) {
    bBouge = false;
    while (nLigne > 0 && bCelluleCouverteHaut(nLigne, nColonne)) {
      --nLigne;
      bBouge = true;
    }
    for (int32_t n = 0; n < m_nNbColonnes && bCelluleCouverteGauche(nLigne, nColonne); ++n) {
      const int32_t p = nGetPositionAffichageColonne(nColonne);
      const int32_t q = p > 0 ? nGetColonneAffichee(p - 1) : -1;
      if (!bIndiceColonneValide(q)) break;
      nColonne = q;
      bBouge = true;
    }
  }
}

RECT CChampTable::rcGetCelluleFusionnee(int64_t nLigne, int32_t nColonne) {
  GetOrigineFusion(nLigne, nColonne);
  const int32_t nPosition = bIndiceColonneValide(nColonne) ? nGetPositionAffichageColonne(nColonne) : -1;
  if (m_bTransposee || nLigne < 0 || nLigne >= m_nPremiereLigneVisible) return rcGetCellule(nLigne, nPosition, nullptr);
  // A first row above the first one shown lies above the rows, as far up as the rows between them measure.
  RECT ligne{};
  RECT premiere{};
  RECT premiereRelative{};
  RectangleLigneRelatif(nLigne, ligne);
  RectangleLigne(m_nPremiereLigneVisible, premiere);
  RectangleLigneRelatif(m_nPremiereLigneVisible, premiereRelative);
  OffsetRect(&ligne, premiere.left - premiereRelative.left, premiere.top - premiereRelative.top);
  return rcGetCellule(nLigne, nPosition, &ligne);
}

int64_t CChampTable::nGetLigneEnPoint(int32_t x, int32_t y) {
  // The totals area covers the rows under it: no row lies there.
  if (const RECT totaux = rcGetZoneTotaux(); PtInRect(&totaux, POINT{x, y})) return -1;
  int64_t nLigne = nGetLigneListeEnPoint(x, y);
  if (!m_bCellulesFusionnees || nLigne < 0) return nLigne;
  // The column under the point is taken again in each row: the merges across columns may differ from row to row.
  for (int32_t c = nGetColonneEnX(x, y, nLigne); c != -1 && nLigne > 0 && bCelluleCouverteHaut(nLigne, c);
       c = nGetColonneEnX(x, y, nLigne))
    --nLigne;
  return nLigne;
}
