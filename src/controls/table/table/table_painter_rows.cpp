// One row of a table and its cells: the row selector band's cell, the skinned selection and row-image frames, the
// cells in display order past the frozen part and the horizontal scrolling, each in its effective style and drawn
// by its column, the vertical lines between the cells, the background right of the last one, and the row's
// separator.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "controls/base/control_geometry.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_details.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_title_drag.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"
#include "draw/fills/fill.h"
#include "draw/text/cell_attributes.h"
#include "draw/text/text_style.h"

namespace {
// A row whose record carries this flag is drawn inactive in a table whose rows are not plain memory rows.
constexpr uint32_t kLigneInactive = 0x10;
// The points of the band's current-row arrow.
constexpr int32_t kPointsFleche = 7;

// The start of a first-column cell that the expand button takes: the button with as much room after it as before,
// where the cell's editor starts too.
RECT rcZoneBoutonDetail(CChampTable& table, const RECT& cellule) {
  const RECT bouton = table.rcGetBoutonDetail(cellule);
  const LONG nFin =
      std::min<LONG>(std::max<LONG>(cellule.left, bouton.right + (bouton.left - cellule.left)), cellule.right);
  return RECT{cellule.left, cellule.top, nFin, cellule.bottom};
}

// The pictures of a skinned row frame that holds several: plain, for a control that refuses input, for the caret row.
constexpr int32_t kImageCadreNormal = 0;
constexpr int32_t kImageCadreInactif = 2;
constexpr int32_t kImageCadreCourant = 3;
// The background kinds of a cell's display data that draw a gradient of its colour and a double one; the fill, the
// hatches and the column-wide gradient are `ox::kGenreCelluleFond`, `ox::kGenreCelluleBoutonPremier` to
// `ox::kGenreCelluleBoutonDernier` and `ox::kTableBackgroundWholeColumn`.
constexpr int32_t kFondDegrade = 1;
constexpr int32_t kFondDegradeDouble = 2;
// The tint of a gradient: the colour mixed with white at 80 %, reached 2 pixels below the middle of a double one.
constexpr int32_t kPourcentageTeinte = 80;
constexpr int32_t kDecalageMilieu = 2;
constexpr int32_t kVersLeBas = 90;

// The colour of a grid line: its own, else the table's background; none when that has none either.
uint32_t nCouleurGrille(const CPeintreTable& peintre, uint32_t nPropre) {
  return bCouleurParDefaut(nPropre) ? peintre.nGetCouleurFond() : nPropre;
}

// A line of one pixel from (x1, y1) to (x2, y2), in the context's coordinates.
void TraceLigne(CContexteDessin& contexte, HPEN hStylo, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!hStylo || !contexte.hDC) return;
  POINT points[2] = {{x1, y1}, {x2, y2}};
  contexte.DecalePoints(points, 2);
  const ox::ScopedSelect selection(contexte.hDC, hStylo);
  MoveToEx(contexte.hDC, points[0].x, points[0].y, nullptr);
  LineTo(contexte.hDC, points[1].x, points[1].y);
}

// A grid line in its colour, solid or dotted (every other pixel, from its first one).
void TraceLigneGrille(CContexteDessin& contexte, uint32_t nCouleur, bool bPointillee, int32_t x1, int32_t y1,
                      int32_t x2, int32_t y2) {
  if (bCouleurParDefaut(nCouleur) || !contexte.hDC) return;
  if (!bPointillee) {
    const ox::GdiObject<HPEN> stylo(hCreeStylo(nCouleur, 0, 1));
    TraceLigne(contexte, stylo.get(), x1, y1, x2, y2);
    return;
  }
  const COLORREF rgb = nCouleurRGB(nCouleur);
  const LOGBRUSH brosse{BS_SOLID, rgb, 0};
  const ox::GdiObject<HPEN> stylo(ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &brosse, 0, nullptr));
  if (stylo) {
    TraceLigne(contexte, stylo.get(), x1, y1, x2, y2);
    return;
  }
  POINT debut{x1, y1};
  contexte.DecalePoints(&debut, 1);
  const int32_t dx = x2 > x1 ? 1 : 0;
  const int32_t dy = y2 > y1 ? 1 : 0;
  const int32_t n = std::max(x2 - x1, y2 - y1);
  for (int32_t i = 0; i < n; i += 2) SetPixelV(contexte.hDC, debut.x + i * dx, debut.y + i * dy, rgb);
}
// Walks the shown cells of a row from a display position, each with its rectangle in the row's rectangle: the
// frozen ones at their place, the others moved by the horizontal scrolling, a merged one as wide as the cells it
// covers (a covered one is skipped); the walk ends past the control's edge. The visitor learns whether the cell
// scrolls.
template <typename Visiteur>
void ParcourtCellules(CChampTable& table, bool bTransp, const RECT& rect, int64_t nLigne, int32_t nPremierePosition,
                      CCelluleTable* pclCellules, Visiteur visite) {
  int32_t v = bTransp ? rect.top : rect.left;
  bool bDefilee = false;
  const int32_t nFin = bTransp ? table.Geometrie().nHauteurClient : table.Geometrie().nLargeurClient;
  for (int32_t p = nPremierePosition; p < table.nGetNbColonnes() && v < nFin; ++p) {
    const int32_t c = table.nGetColonneAffichee(p);
    if (c < 0 || !table.pclGetColonne(c)->bEstAffichee()) continue;
    CColonne& colonne = *table.pclGetColonne(c);
    if (!bDefilee && !colonne.m_bFigee) {
      bDefilee = true;
      v -= table.m_nPositionHorizontale;
    }
    const int32_t w =
        table.m_bCellulesFusionnees ? table.nGetLargeurCellule(nLigne, c, pclCellules) : colonne.nGetValeurZoom();
    if (w <= 0) continue;
    RECT cellule = bTransp ? RECT{rect.left, v, rect.right, v + w} : RECT{v, rect.top, v + w, rect.bottom};
    v += w;
    visite(c, cellule, bDefilee);
  }
}
}  // namespace

// ---- One row

void CPeintreTable::DessineLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y, bool bMesure) {
  // A table's rows are measured by their columns, not by the list's row text.
  if (bMesure) return;
  DessineLigneDepuis(nLigne, contexte, x, y, 0, 0);
}

void CPeintreTable::DessineLigneDepuis(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y,
                                       uint32_t /*nDrapeaux*/, int32_t nPremierePosition) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || !contexte.hDC) return;
  const bool bTransp = bTransposee();
  const ox::ControlGeometry& geometrie = pclTable->Geometrie();
  const int32_t W = geometrie.nLargeurClient;
  const int32_t H = geometrie.nHauteurClient;
  int32_t h = pclTable->nHauteurLigne(nLigne);
  if (h <= 0) return;
  // A row marked for a later fill has its columns' cells refreshed and is filled before it is drawn; one that
  // cannot be filled is not drawn. A bound table's rows come from their source.
  if (nLigne >= 0 && pclTable->nGetModeContenu() != ox::kListRowsBound && pclTable->bEstLigneMarquee(nLigne)) {
    pclTable->RafraichitColonnesLigne(nLigne, -1);
    if (!pclTable->bPrepareLigne(nLigne, 0)) return;
  }
  // An expanded row's detail window covers the strip below its cells: that strip shows the rows' background where
  // the window leaves it (its indent), and the cells keep the row's own height.
  // A hidden row that keeps its groups' headers and footers shows nothing else.
  const bool bMasquee = nLigne >= 0 && pclTable->bLigneMasqueeRupture(nLigne);
  int32_t nDetail = bTransp || bMasquee ? 0 : pclTable->nGetHauteurDetailDeployee(nLigne);
  if (nDetail > 0 && nDetail < h) {
    h -= nDetail;
    RemplitFond(contexte, W - x, x, y + h, nDetail);
  } else {
    nDetail = 0;
  }
  // The row's break zones come first: its headers on top, its footers at the bottom; a row of a collapsed group
  // shows only them.
  if (!bTransp && nLigne >= 0 && pclTable->bRupturesActives()) {
    DessineZonesLigne(nLigne, contexte, x, y, h);
    if (pclTable->bLigneDeGroupeReplie(nLigne) || h <= 0) return;
  }
  if (bMasquee) return;

  const bool bSelectionnee = nLigne >= 0 && pclTable->bEstLigneSelectionnee(nLigne);
  // The hovered row, unless it is selected or the hover frame's kind turns hover tracking off.
  const bool bSurvolee = nLigne >= 0 && !bSelectionnee && nLigne == pclTable->m_nLigneSurvolee &&
                         ox::cadreSurvol(*pclStyle).nGenre != ox::kCadreSansSurvol;
  const bool bCourante = nLigne >= 0 && nLigne == pclTable->m_nLigneCurseur;
  const bool bSaisieRefusee = pclTable->bEstInactif() || pclTable->bEstSansSaisie();
  const ox::RowRecord* pclEnregistrement = nLigne >= 0 ? pclTable->pclGetLigne(nLigne) : nullptr;
  const bool bLigneInactive = pclEnregistrement && pclTable->nGetModeContenu() != ox::kListRowsInMemory &&
                              (pclEnregistrement->nDrapeaux & kLigneInactive);
  const bool bSansGrille = (contexte.nDrapeaux & ox::kTableDrawNoGrid) != 0;
  // The controls shown in cells find the row being drawn through their container column's row in hand
  // (`CColonneConteneur::nGetLigneEnMain`), which the column loads as it draws the cell.

  CCelluleTable* pclCellules = nLigne >= 0 ? pclTable->pclGetCellulesMemoire(nLigne) : nullptr;
  const int32_t x0 = x;
  const int32_t y0 = y;

  if (const int32_t b = ox::nLargeurSelecteur(*pclTable); b > 0) {
    RECT bande = bTransp ? RECT{x, y, x + h, y + b} : RECT{x, y, x + b, y + h};
    DessineCaseBandeau(contexte, bande, bSelectionnee, bCourante);
    if (bTransp)
      y += b;
    else
      x += b;
  }

  RECT rangee = bTransp ? RECT{x, y, x + h, H} : RECT{x, y, W, y + h};
  // A cell merged downwards runs on over the rows below, whose covered cells draw nothing.
  RECT clip = rangee;
  if (pclTable->m_bCellulesFusionnees) (bTransp ? clip.right : clip.bottom) = bTransp ? W : H;
  // The frames of a caret row edited in place take in its expanded detail: its strip is drawn on too.
  if (nDetail > 0 && bSansCadresEnSaisie(nLigne)) clip.bottom = std::max<LONG>(clip.bottom, rangee.bottom + nDetail);
  const int32_t nEtat = contexte.nRestreintRect(clip, 0);

  bool bCellulesSelectionnees = false;
  if (pclCellules)
    for (int32_t c = 0; c < pclTable->nGetNbColonnes() && !bCellulesSelectionnees; ++c)
      bCellulesSelectionnees = CChampTable::pclGetCelluleTableau(pclCellules, c)->bSelectionnee != 0;
  if (bSelectionnee || bSurvolee || bCellulesSelectionnees)
    DessineCadresLigne(nLigne, contexte, rangee, bSelectionnee, bSurvolee, bCellulesSelectionnees, nDetail);
  else
    DessineCadreImageLigne(nLigne, contexte, rangee);

  const ox::GdiObject<HPEN> stylo(hCreeStyloColonnes());
  bool bClipFige = false;
  for (int32_t p = nPremierePosition; p < pclTable->nGetNbColonnes(); ++p) {
    // Where a dragged column would land, the row opens a gap as wide as it.
    if (int32_t& v = bTransp ? y : x; pclTable->bColonneDansDeplacement(p)) {
      const int32_t v0 = v;
      pclTable->AjustePositionDeplacement(p, v);
      if (v > v0) {
        RemplitFond(contexte, v - v0, bTransp ? x : v0, bTransp ? v0 : y, h);
        // The gap is an empty cell, with its separator.
        if (!bSansGrille) {
          if (bTransp)
            DessineTraitHorizontal(contexte, x, y, h, stylo.get());
          else
            DessineTraitVertical(contexte, x, y, h, stylo.get());
        }
      }
    }
    const int32_t c = pclTable->nGetColonneAffichee(p);
    if (c < 0 || !pclTable->pclGetColonne(c)->bEstAffichee()) continue;
    // A row with cells selected one by one shows those; any other selected row shows all its cells selected.
    // A marked column shows all its cells selected.
    const bool bCelluleMarquee = (pclCellules && CChampTable::pclGetCelluleTableau(pclCellules, c)->bSelectionnee) ||
                                 pclTable->bColonneMarquee(c);
    const bool bCelluleSelectionnee = bCelluleMarquee || (bSelectionnee && !bCellulesSelectionnees);
    DessineCellule(contexte, nLigne, p, pclCellules, x, y, h, bCelluleSelectionnee, bSaisieRefusee, bLigneInactive,
                   bSurvolee, bClipFige);
    if (bTransp ? y > H : x > W) break;
    if (bSansGrille) continue;
    if (bTransp)
      DessineTraitHorizontal(contexte, x, y, h, stylo.get());
    else
      DessineTraitVertical(contexte, x, y, h, stylo.get());
  }
  const int32_t nFinCellules = bTransp ? y : x;
  if (bTransp)
    RemplitFond(contexte, H - y, x, y, h);
  else
    RemplitFond(contexte, W - x, x, y, h);
  contexte.RestaureDC(nEtat, 0);

  // With merged cells every cell draws its own separator.
  if (bSansGrille || pclTable->m_bCellulesFusionnees) return;
  if (bTransp) {
    if (x0 + h - 1 < W) DessineLigneVerticale(contexte, x0 + h - 1, y0, std::min(nFinCellules, H) - y0);
  } else if (y0 + h - 1 < H) {
    DessineLigneHorizontale(contexte, x0, y0 + h - 1, std::min(nFinCellules, W) - x0, false);
  }
}

void CPeintreTable::RemplitFond(CContexteDessin& contexte, int32_t nLongueur, int32_t x, int32_t y, int32_t nHauteur) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || nLongueur <= 0 || nHauteur <= 0) return;
  RECT rect = bTransposee() ? RECT{x, y, x + nHauteur, y + nLongueur} : RECT{x, y, x + nLongueur, y + nHauteur};
  if (!contexte.bRectVisible(&rect)) return;
  // Without a background colour of its own, the rest of the row shows the rows' window background, as a list's
  // rows do, rather than what lies behind the table.
  uint32_t nCouleur = nGetCouleurFond();
  if (bCouleurParDefaut(nCouleur)) nCouleur = ox::kCouleurFondFenetre;
  contexte.RemplitRect(rect, nCouleur);
}

// ---- One cell

void CPeintreTable::DessineCellule(CContexteDessin& contexte, int64_t nLigne, int32_t nPosition,
                                   CCelluleTable* pclCellules, int32_t& x, int32_t& y, int32_t nHauteur,
                                   bool bSelectionnee, bool bSaisieRefusee, bool bLigneInactive, bool bSurvolee,
                                   bool& bClipFige) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle) return;
  const int32_t c = pclTable->nGetColonneAffichee(nPosition);
  if (c < 0) return;
  CColonne& colonne = *pclTable->pclGetColonne(c);
  if (!colonne.bEstAffichee()) return;
  const bool bTransp = bTransposee();
  const ox::ControlGeometry& geometrie = pclTable->Geometrie();
  // Where the column being dragged by its title would land, the row opens a gap as wide as the insertion mark and
  // shows the mark in it, as the titles do.
  if (CDeplaceurColonne* pclDeplaceur = pclTable->m_pclDeplaceurColonne;
      pclDeplaceur && pclDeplaceur->bMarqueVisible(nPosition)) {
    const int32_t w = pclDeplaceur->nGetLargeurMarque();
    const RECT marque = bTransp ? RECT{x, y, x + nHauteur, y + w} : RECT{x, y, x + w, y + nHauteur};
    contexte.RemplitRect(marque, pclDeplaceur->nGetCouleurMarque());
    (bTransp ? y : x) += w;
  }
  // A cell merged downwards is as high as the rows it covers; one covered from above draws nothing and is never
  // selected.
  int32_t hCellule = nHauteur;
  if (pclTable->m_bCellulesFusionnees && nLigne >= 0) {
    hCellule = pclTable->nGetHauteurCellule(nLigne, c);
    if (hCellule <= 0) bSelectionnee = false;
  }

  // The scrolled part starts at the first column that is not frozen, and never paints over the frozen part, down
  // to the control's edge when a merged cell may run on below the row.
  if (!bClipFige && !colonne.m_bFigee && pclTable->m_nPositionHorizontale > 0) {
    const int32_t nFond = pclTable->m_bCellulesFusionnees
                              ? (bTransp ? geometrie.nLargeurClient : geometrie.nHauteurClient)
                              : (bTransp ? x : y) + nHauteur;
    RECT reste = bTransp ? RECT{x, y, nFond, geometrie.nHauteurClient} : RECT{x, y, geometrie.nLargeurClient, nFond};
    contexte.DecaleRect(reste);
    IntersectClipRect(contexte.hDC, reste.left, reste.top, reste.right, reste.bottom);
    if (bTransp)
      y -= pclTable->m_nPositionHorizontale;
    else
      x -= pclTable->m_nPositionHorizontale;
    bClipFige = true;
  }

  // A cell merged across columns is as wide as what it covers; a covered one draws nothing.
  int32_t w =
      pclTable->m_bCellulesFusionnees ? pclTable->nGetLargeurCellule(nLigne, c, pclCellules) : colonne.nGetValeurZoom();
  // The column dragged by its title closes up, with the animation, once the move would change the order.
  const CDeplaceurColonne* pclDeplaceur = pclTable->m_pclDeplaceurColonne;
  const bool bDeplacee = pclDeplaceur && c == pclDeplaceur->nGetColonne();
  pclTable->AjusteLargeurDeplacement(c, w);
  if (w <= 0) return;
  RECT rect = bTransp ? RECT{x, y, x + hCellule, y + w} : RECT{x, y, x + w, y + hCellule};
  if (bTransp)
    y += w;
  else
    x += w;

  // The cell being edited in place: its editor's window covers it.
  const bool bEditee =
      nLigne >= 0 && nLigne == pclTable->m_nLigneCurseur && pclTable->m_bEnSaisie && pclTable->m_nColonneSaisie == c;
  if ((!bTransp && rect.right < 0) || !contexte.bRectVisible(&rect)) return;

  if (pclTable->m_nModeSelection == ox::kTableSelectionNone) bSelectionnee = false;
  // Editing in place shows the row unselected, unless the editor leaves the cells visible.
  const bool bEditeurAutre = bEditeurAutreGenre();
  if (pclTable->m_bEnSaisie && !bEditeurAutre) bSelectionnee = false;
  const bool bImageSelection = ox::cadreSelection(*pclStyle).nGenre == ox::kFrameImage;
  // A cell selected one by one, or in a marked column outside a row selected as a whole, lies outside the row's
  // frames: it paints its own selection background, as it does under no picture.
  const bool bSelectionPropre = bSelectionnee && nLigne >= 0 &&
                                ((pclCellules && CChampTable::pclGetCelluleTableau(pclCellules, c)->bSelectionnee) ||
                                 !pclTable->bEstLigneSelectionnee(nLigne));
  const bool bHabillee =
      !bSelectionPropre && (((contexte.nDrapeaux & ox::kTableDrawNoGrid) && (!bSelectionnee || bImageSelection)) ||
                            (bSelectionnee && bImageSelection) || (nLigne >= 0 && bCadreImageActif(false, false)));

  // In a table whose rows open a detail, the first column's cells start with the expand button: its area takes the
  // cell's colours, and the cell's content begins after it.
  if (!bTransp && nLigne >= 0 && c == pclTable->nGetPremiereColonneVisible() && pclTable->bDetailLigneActif()) {
    RECT zone = rcZoneBoutonDetail(*pclTable, rect);
    RemplitCellule(contexte, zone, nLigne, c, pclCellules, bSelectionnee, bHabillee);
    int32_t nLargeur = 0;
    DessineBoutonDetail(contexte, nLigne, c, rect, nLargeur);
    rect.left = std::min<LONG>(rect.left + nLargeur, rect.right);
  }

  if (bDeplacee && pclDeplaceur->bGlisseEnCours() && !pclDeplaceur->bPeintEnCours()) {
    // The column being dragged shows the mark colour in its cells, as its title does.
    RemplitColonneDeplacee(contexte, rect, false);
  } else if (bEditee && colonne.nGetTypeCellule() == ox::kColumnKindContainer &&
             (contexte.nDrapeaux & ox::kTableDrawChildren) && pclCellules) {
    // A drawing that takes the child controls into the image shows a container cell's controls as they are.
    DessineContenuCellule(contexte, rect, pclCellules, nLigne, c, bSelectionnee, bSurvolee, bHabillee,
                          bLigneInactive || bSaisieRefusee, true);
  } else if (bEditee) {
    // An edit, a combo box or a container editor covers the cell but for its separator; an editor that shows a
    // control of another kind, or a dotted grid, keeps the cell's background.
    const int32_t nGenre = colonne.nGetTypeCellule();
    const bool bCouvre =
        (nGenre == ox::kColumnKindEdit || nGenre == ox::kColumnKindCombo || nGenre == ox::kColumnKindContainer) &&
        !ox::bGrillePointillee(*pclStyle) && !bEditeurAutre;
    if (!bCouvre) RemplitCellule(contexte, rect, nLigne, c, pclCellules, bSelectionnee, bHabillee);
  } else if (!pclCellules) {
    RemplitCellule(contexte, rect, nLigne, c, pclCellules, bSelectionnee, bHabillee);
  } else {
    DessineContenuCellule(contexte, rect, pclCellules, nLigne, c, bSelectionnee, bSurvolee, bHabillee,
                          bLigneInactive || bSaisieRefusee, nLigne == pclTable->m_nLigneCurseur);
  }
  DessineSeparateurCellule(contexte, rect);
  if (pclCellules) DessineModeleCellule(contexte, rect, pclCellules, c);
}

bool CPeintreTable::bEditeurAutreGenre() {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !pclTable->m_bEnSaisie) return false;
  // A container column's editor shows the container's own controls, which cover the cell as an edit does.
  CColonne* pclColonne = pclTable->pclGetColonneEditee();
  if (!pclColonne || pclColonne->nGetTypeCellule() == ox::kColumnKindContainer) return false;
  CChamp* pclEditeur = pclTable->pclEditeurEnPlace();
  if (!pclEditeur) return false;
  const int32_t nType = pclEditeur->nGetTypeChamp();
  return nType != ox::kColumnKindEdit && nType != ox::kColumnKindCombo;
}

void CPeintreTable::RemplitCellule(CContexteDessin& contexte, RECT& rect, int64_t nLigne, int32_t nColonne,
                                   CCelluleTable* pclCellules, bool bSelectionnee, bool bHabillee) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || bHabillee) return;
  // A blank row below the last shows its row style's colour only.
  CStyleTexte* pclStyle = nLigne < 0 ? pclTable->pclGetStyleLigne(nLigne)
                                     : pclTable->pclGetStyleCellule(pclCellules, nLigne, nColonne, bSelectionnee);
  if (!pclStyle) return;
  // The context's fills move their rectangle by its origin themselves.
  contexte.RemplitRect(rect, pclStyle->nGetCouleurFond());
  if (nLigne >= 0) ::nLibereReference(pclStyle);
}

void CPeintreTable::DessineContenuCellule(CContexteDessin& contexte, RECT& rect, CCelluleTable* pclCellules,
                                          int64_t nLigne, int32_t nColonne, bool bSelectionnee, bool /*bSurvolee*/,
                                          bool bHabillee, bool /*bInactive*/, bool /*bCourante*/) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !pclTable->bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *pclTable->pclGetColonne(nColonne);
  // The cell's own properties are lent to the column's control by the column's drawing itself.
  // A column keeps no setting that would have it ignore the selection colours: a selected cell takes them.
  CStyleTexte* pclStyle = pclTable->pclGetStyleCellule(pclCellules, nLigne, nColonne, bSelectionnee);
  if (!pclStyle) return;
  // The background goes down first; the column then draws on it, whatever its kind draws of its own.
  const uint32_t nFond = pclStyle->nGetCouleurFond();
  if (!bHabillee && !(!bSelectionnee && bFondCelluleSpecial(contexte, nLigne, nColonne, pclCellules, rect)))
    contexte.RemplitRect(rect, nFond);
  pclStyle->SetCouleurFond(ox::kCouleurDefaut);
  // A masked cell (its row's mark or its own greyed state) and the cells of an inactive row draw inactive: their
  // text takes the system's grey of disabled text, as an edit control's does.
  const ox::RowRecord* pclEnregistrement = nLigne >= 0 ? pclTable->pclGetLigne(nLigne) : nullptr;
  const bool bGrisee = pclTable->bCelluleMasquee(nLigne, nColonne) ||
                       (pclEnregistrement && pclTable->nGetModeContenu() != ox::kListRowsInMemory &&
                        (pclEnregistrement->nDrapeaux & kLigneInactive));
  const uint32_t nTexte = pclStyle->nGetCouleur();
  if (bGrisee) pclStyle->SetCouleur(GetSysColor(COLOR_GRAYTEXT));
  // The column's drawing takes the cell's value, its style and its caption, and no current, inactive or
  // highlighted state: those reach it through the style given here (the grey above, the selection colours).
  // A cell that a search highlighted shows its matches, and its current one, in the column's drawing.
  pclTable->DonneSurlignageCellule(nLigne, nColonne, colonne,
                                   pclTable->bImpressionEnCours() ? ox::CellDrawing::Print : ox::CellDrawing::Screen);
  CCelluleTable& cellule = *CChampTable::pclGetCelluleTableau(pclCellules, nColonne);
  // The tree column of a tree table draws its tree part first; the cell's content takes what is left.
  RECT contenu = rect;
  int32_t nArbre = 0;
  std::wstring sLibelle;
  bool bCase = true;
  // A right-to-left window mirrors the context: the tree part starts at the left edge in both layouts.
  if (bDessinePartieArbre(contexte, nLigne, nColonne, contenu, pclStyle, pclCellules, nArbre, sLibelle, bCase) &&
      nArbre > 0)
    contenu.left = std::min(contenu.right, contenu.left + nArbre);
  // An ordinary cell shows its check box's box; the tree part gives a tree's check box its row's caption and says
  // whether the row shows the box.
  colonne.DessineCellule(contexte, cellule.valeur, nLigne, contenu, pclStyle,
                         sLibelle.empty() ? nullptr : sLibelle.c_str(), false, false, bCase, nullptr, false);
  colonne.SetSurlignageDessin(nullptr);
  pclStyle->SetCouleurFond(nFond);
  if (bGrisee) pclStyle->SetCouleur(nTexte);
  ::nLibereReference(pclStyle);
  // The cell is drawn: nothing of it waits for a redraw, and what it shows is measured again for its tooltip.
  cellule.nEtat = 0;
  cellule.nMesureTexte = ox::kCellTextUnmeasured;
}

bool CPeintreTable::bFondCelluleSpecial(CContexteDessin& contexte, int64_t nLigne, int32_t nColonne,
                                        CCelluleTable* pclCellules, RECT& rect) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !pclTable->bIndiceColonneValide(nColonne) || !contexte.hDC) return false;
  // The kind and the fill of the cell's own display data, else of its column's.
  const CInfoCellule* pclGenre =
      pclCellules ? CChampTable::pclGetCelluleTableau(pclCellules, nColonne)->pclInfo : nullptr;
  if (!pclGenre || pclGenre->nGetGenre() == 0)
    pclGenre = dynamic_cast<const CInfoCellule*>(pclTable->pclGetColonne(nColonne)->m_pclStyle);
  const int32_t nGenre = pclGenre ? pclGenre->nGetGenre() : 0;
  if (nGenre == 0) return false;
  if (nGenre == ox::kTableBackgroundWholeColumn) return true;  // drawn over the whole column before the rows
  if (nGenre == ox::kGenreCelluleFond) {
    if (const CFond* pclFond = pclGenre->pclGetFond()) pclFond->DessineDegrade(contexte, rect);
    return true;
  }
  CStyleTexte* pclStyle = pclTable->pclGetStyleCellule(pclCellules, nLigne, nColonne, false);
  if (!pclStyle) return false;
  const uint32_t nPremiere = pclStyle->nGetCouleurFond();
  const uint32_t nSeconde = pclStyle->nGetCouleur();
  ::nLibereReference(pclStyle);
  if (nGenre >= ox::kGenreCelluleBoutonPremier && nGenre <= ox::kGenreCelluleBoutonDernier) {
    // A hatch over the first colour, or the row's colour, in lines of the second one, or of the button text.
    uint32_t nFond = nPremiere;
    if (bCouleurParDefaut(nFond))
      if (CStyleTexte* pclLigne = pclTable->pclGetStyleLigne(nLigne)) nFond = pclLigne->nGetCouleurFond();
    contexte.RemplitHachures(rect, nGenre, nFond, bCouleurParDefaut(nSeconde) ? ox::kCouleurTexteBouton : nSeconde);
    return true;
  }
  if (nGenre != kFondDegrade && nGenre != kFondDegradeDouble) return false;
  if (bCouleurParDefaut(nPremiere)) return false;
  // A vertical gradient from the colour to a light tint of it; the double one has the tint just below the middle.
  CFond degrade;
  const uint32_t nTeinte = nMelangeCouleurs(ox::kBlanc, nCouleurRGB(nPremiere), kPourcentageTeinte);
  degrade.SetAngle(kVersLeBas);
  if (nGenre == kFondDegrade) {
    degrade.SetCouleur1(nPremiere);
    degrade.SetCouleur2(nTeinte);
  } else {
    const int32_t h = std::max<int32_t>(rect.bottom - rect.top, 1);
    const int32_t nMilieu = std::clamp<int32_t>(MulDiv(h / 2 + kDecalageMilieu, 100, h), 1, 99);
    degrade.SetCouleur1(nPremiere);
    degrade.SetCouleur2(nPremiere);
    degrade.SetNombreCouleurs(3);
    degrade.SetCouleurIntermediaire(0, nTeinte, nMilieu);
  }
  degrade.DessineDegrade(contexte, rect);
  return true;
}

bool CPeintreTable::bDessinePartieArbre(CContexteDessin& /*contexte*/, int64_t /*nLigne*/, int32_t /*nColonne*/,
                                        RECT& /*rect*/, CStyleTexte* /*pclStyle*/, CCelluleTable* /*pclCellules*/,
                                        int32_t& nLargeurUtilisee, std::wstring& sLibelle, bool& bCase) {
  nLargeurUtilisee = 0;
  sLibelle.clear();
  bCase = true;
  return false;
}

void CPeintreTable::DessineSeparateurCellule(CContexteDessin& contexte, RECT& rect) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !pclTable->m_bCellulesFusionnees || (contexte.nDrapeaux & ox::kTableDrawNoGrid)) return;
  if (bTransposee())
    DessineLigneVerticale(contexte, rect.right - 1, rect.top, rect.bottom - rect.top);
  else
    DessineLigneHorizontale(contexte, rect.left, rect.bottom - 1, rect.right - rect.left, false);
}

void CPeintreTable::DessineModeleCellule(CContexteDessin& /*contexte*/, RECT& /*rect*/, CCelluleTable* pclCellules,
                                         int32_t nColonne) {
  if (!pclCellules || !CChampTable::pclGetCelluleTableau(pclCellules, nColonne)->pclInfo) return;
  // A cell's attribute object holds no model (no cell property gives it one), so no model frame is drawn over it.
}

// ---- Skinned frames of a row

bool CPeintreTable::bCadreImageActif(bool bSelectionnee, bool bSurvolee) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle) return false;
  if (bSelectionnee && ox::cadreSelection(*pclStyle).nGenre == ox::kFrameImage) return true;
  if (bSurvolee && ox::cadreSurvol(*pclStyle).nGenre == ox::kFrameImage) return true;
  const CCadre& image = ox::cadreImageLigne(*pclStyle);
  return image.nGenre == ox::kFrameImage && !image.sNomImage.bVide();
}

void CPeintreTable::DessineFondsCellules(CContexteDessin& contexte, RECT& rect, int64_t nLigne,
                                         int32_t nPremierePosition) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return;
  CStyleTexte* pclLigne = pclTable->pclGetStyleLigne(nLigne);
  if (pclLigne) contexte.RemplitRect(rect, pclLigne->nGetCouleurFond());
  CCelluleTable* pclCellules = nLigne >= 0 ? pclTable->pclGetCellulesMemoire(nLigne) : nullptr;
  ParcourtCellules(*pclTable, bTransposee(), rect, nLigne, nPremierePosition, pclCellules,
                   [&](int32_t c, RECT& cellule, bool bDefilee) {
                     if (!contexte.bRectVisible(&cellule)) return;
                     CStyleTexte* pclStyle = pclTable->pclGetStyleCellule(pclCellules, nLigne, c, false);
                     if (!pclStyle) return;
                     if (!(bDefilee && bFondCelluleSpecial(contexte, nLigne, c, pclCellules, cellule)))
                       contexte.RemplitRect(cellule, pclStyle->nGetCouleurFond());
                     ::nLibereReference(pclStyle);
                   });
}

void CPeintreTable::DessineFondsFusion(CContexteDessin& contexte, RECT& rect, int64_t nLigne, CCadre& cadre) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !contexte.hDC) return;
  const bool bTransp = bTransposee();
  // The cells that a merge covers or starts keep out of the row's backgrounds and frame: a covered one belongs to
  // the cell above or on its left, a merged one is drawn whole in its own rectangle afterwards.
  CCelluleTable* pclCellules = nLigne >= 0 ? pclTable->pclGetCellulesMemoire(nLigne) : nullptr;
  std::vector<RECT> tabFusionnees;
  const int32_t nEtat = SaveDC(contexte.hDC);
  ParcourtCellules(*pclTable, bTransp, rect, nLigne, 0, pclCellules, [&](int32_t c, RECT& cellule, bool) {
    const int32_t h = pclTable->nGetHauteurCellule(nLigne, c);
    const bool bVersLaDroite = (bTransp ? cellule.bottom - cellule.top : cellule.right - cellule.left) !=
                               pclTable->pclGetColonne(c)->nGetValeurZoom();
    if (h > 0 && !bVersLaDroite && !pclTable->bCelluleFusionneeBas(nLigne, c)) return;
    contexte.ExclutRect(cellule);
    if (h <= 0) return;
    RECT fusion = cellule;
    (bTransp ? fusion.right : fusion.bottom) = (bTransp ? fusion.left : fusion.top) + h;
    tabFusionnees.push_back(fusion);
  });
  if (cadre.bEstTransparent()) DessineFondsCellules(contexte, rect, nLigne, 0);
  cadre.Dessine(contexte);
  RestoreDC(contexte.hDC, nEtat);
  // Each merged cell over all the rows it covers; the frame again when the cell holds the frame's corner.
  const POINT coin{rect.left, rect.top};
  for (const RECT& fusion : tabFusionnees) {
    const int32_t nEtatFusion = contexte.nRestreintRect(fusion, 0);
    RECT etendu = rect;
    if (bTransp)
      etendu.right = std::max(etendu.right, fusion.right);
    else
      etendu.bottom = std::max(etendu.bottom, fusion.bottom);
    DessineFondsCellules(contexte, etendu, nLigne, 0);
    if (PtInRect(&fusion, coin)) cadre.Dessine(contexte);
    contexte.RestaureDC(nEtatFusion, 0);
  }
}

bool CPeintreTable::bDessineCadreSelection(int64_t nLigne, CContexteDessin& contexte, RECT& rect) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || nLigne < 0) return false;
  CCadre& cadre = ox::cadreSelection(*pclStyle);
  if (cadre.nGenre != ox::kFrameImage) return false;
  if (pclTable->m_nModeSelection == ox::kTableSelectionNone && nLigne == pclTable->m_nLigneCurseur) return false;
  // The cells selected one by one keep out of the frame: they paint their own selection background.
  const int32_t nEtat = SaveDC(contexte.hDC);
  if (CCelluleTable* pclCellules = pclTable->pclGetCellulesMemoire(nLigne)) {
    const bool bTransp = bTransposee();
    LONG nFinFigees = bTransp ? rect.top : rect.left;
    ParcourtCellules(*pclTable, bTransp, rect, nLigne, 0, pclCellules, [&](int32_t c, RECT& cellule, bool bDefilee) {
      // A scrolled cell never reaches into the frozen part, whose cells keep the frame.
      LONG& nDebut = bTransp ? cellule.top : cellule.left;
      if (bDefilee)
        nDebut = std::max(nDebut, nFinFigees);
      else
        nFinFigees = bTransp ? cellule.bottom : cellule.right;
      if (CChampTable::pclGetCelluleTableau(pclCellules, c)->bSelectionnee) contexte.ExclutRect(cellule);
    });
  }
  const bool bDessine = bDessineCadreLigne(nLigne, contexte, rect, cadre);
  RestoreDC(contexte.hDC, nEtat);
  return bDessine;
}

bool CPeintreTable::bDessineCadreSurvol(int64_t nLigne, CContexteDessin& contexte, RECT& rect) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || nLigne < 0) return false;
  CCadre& cadre = ox::cadreSurvol(*pclStyle);
  if (cadre.nGenre != ox::kFrameImage) return false;
  // With the column-selection or the cell-selection option on, the table shows its hot cell: the frame goes round
  // that cell alone when it lies in this row.
  const int32_t nColonne = pclTable->m_nColonneChaude;
  const bool bMontreCellule = pclTable->m_tabOptionsS[0] != 0 || pclTable->m_tabOptionsS[1] != 0;
  if (bMontreCellule && pclTable->bEstCelluleChaude(nLigne, nColonne)) {
    // The cell keeps the row's extent across it, where the row is being drawn.
    RECT cellule = pclTable->rcGetCellule(nLigne, pclTable->nGetPositionAffichageColonne(nColonne), nullptr);
    if (bTransposee()) {
      cellule.left = rect.left;
      cellule.right = rect.right;
    } else {
      cellule.top = rect.top;
      cellule.bottom = rect.bottom;
    }
    if (!IsRectEmpty(&cellule)) return bDessineCadreLigne(nLigne, contexte, cellule, cadre);
  }
  return bDessineCadreLigne(nLigne, contexte, rect, cadre);
}

bool CPeintreTable::bDessineCadreLigne(int64_t nLigne, CContexteDessin& contexte, RECT& rect, CCadre& cadre) {
  CChampTable* pclTable = pclGetTable();
  // The frame covers the row from its start to the control's edge; it paints the background itself.
  cadre.nCouleurFond = ox::kCouleurDefaut;
  if (cadre.nNombreImages > 1) {
    const bool bRefusee = pclTable->bEstInactif() || pclTable->bEstSansSaisie();
    cadre.SetEtatImageCourant(bRefusee                              ? kImageCadreInactif
                              : nLigne == pclTable->m_nLigneCurseur ? kImageCadreCourant
                                                                    : kImageCadreNormal);
  }
  cadre.SetRect(rect);
  if (pclTable->m_bCellulesFusionnees) {
    DessineFondsFusion(contexte, rect, nLigne, cadre);
    return true;
  }
  if (cadre.bEstTransparent()) DessineFondsCellules(contexte, rect, nLigne, 0);
  cadre.Dessine(contexte);
  return true;
}

bool CPeintreTable::bSansCadresEnSaisie(int64_t nLigne) {
  CChampTable* pclTable = pclGetTable();
  return pclTable && nLigne >= 0 && nLigne == pclTable->m_nLigneCurseur &&
         (pclTable->m_bEnSaisie || pclTable->m_nModeSelection == ox::kTableSelectionNone) && !bEditeurAutreGenre();
}

void CPeintreTable::DessineCadresLigne(int64_t nLigne, CContexteDessin& contexte, RECT& rect, bool bSelectionnee,
                                       bool bSurvolee, bool bCellulesSelectionnees, int32_t nDetail) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return;
  // On the caret row, editing in place shows no frame, unless the editor leaves the cells visible, or unless the
  // row's detail is expanded: then the frames go round the row and its detail.
  RECT cadres = rect;
  if (bSansCadresEnSaisie(nLigne)) {
    if (nDetail <= 0) return;
    cadres.bottom += nDetail;
  }
  // A row with cells selected one by one takes the selection frame only when it is selected as a whole too;
  // otherwise its other cells show the row's own picture.
  if (bCellulesSelectionnees) {
    const bool bSurvol = bSurvolee && bDessineCadreSurvol(nLigne, contexte, cadres);
    if (bSelectionnee && bDessineCadreSelection(nLigne, contexte, cadres)) return;
    if (!bSurvol) DessineCadreImageLigne(nLigne, contexte, cadres);
    return;
  }
  if (bSelectionnee && bDessineCadreSelection(nLigne, contexte, cadres)) return;
  if (bSurvolee) bDessineCadreSurvol(nLigne, contexte, cadres);
}

void CPeintreTable::DessineCadreImageLigne(int64_t nLigne, CContexteDessin& contexte, RECT& rect) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || nLigne < 0 || !bCadreImageActif(false, false)) return;
  CCadre& cadre = ox::cadreImageLigne(*pclStyle);
  RECT ligne = rect;
  if (!bTransposee()) ligne.right = pclTable->Geometrie().nLargeurClient;
  cadre.SetRect(ligne);
  DessineFondsCellules(contexte, ligne, nLigne, 0);
  cadre.Dessine(contexte);
}

void CPeintreTable::DessineFondLigne(int64_t nLigne, CContexteDessin& contexte) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || nLigne < 0) return;
  RECT rect = pclTable->rcGetLigne(nLigne);
  const bool bSelectionnee = pclTable->bEstLigneSelectionnee(nLigne);
  DessineFondsCellules(contexte, rect, nLigne, 0);
  if (bSelectionnee)
    DessineCadresLigne(nLigne, contexte, rect, true, false, false);
  else
    DessineCadreImageLigne(nLigne, contexte, rect);
}

// ---- Row selector band

void CPeintreTable::DessineCaseBandeau(CContexteDessin& contexte, RECT& rect, bool bEnfonce, bool bFleche) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || !contexte.bRectVisible(&rect)) return;
  CCadre& cadre = ox::cadreBandeau(*pclStyle);
  cadre.SetRect(rect);
  cadre.SetGenre(bEnfonce ? ox::kFrameSunken3D : ox::kFrameRaised3D);
  cadre.Dessine(contexte);
  if (!bFleche) return;
  // A raised cell's arrow sits a pixel up and left of a sunken one's.
  const int32_t nRetrait = bEnfonce ? 0 : 1;
  DessineFlecheBandeau(contexte, (rect.left + rect.right) / 2 - nRetrait, (rect.top + rect.bottom) / 2 - nRetrait);
}

void CPeintreTable::DessineFlecheBandeau(CContexteDessin& contexte, int32_t x, int32_t y) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || !contexte.hDC) return;
  // An arrow pointing right, or down in the transposed layout.
  POINT points[kPointsFleche];
  if (bTransposee()) {
    const POINT bas[kPointsFleche] = {{x, y + 4},     {x - 4, y}, {x - 1, y}, {x - 1, y - 3},
                                      {x + 1, y - 3}, {x + 1, y}, {x + 4, y}};
    std::copy(std::begin(bas), std::end(bas), points);
  } else {
    const POINT droite[kPointsFleche] = {{x + 4, y},     {x, y - 4}, {x, y - 1}, {x - 3, y - 1},
                                         {x - 3, y + 1}, {x, y + 1}, {x, y + 4}};
    std::copy(std::begin(droite), std::end(droite), points);
  }
  contexte.DecalePoints(points, kPointsFleche);
  const uint32_t nCouleur = ox::nCouleurFlecheBandeau(*pclStyle);
  const ox::GdiObject<HBRUSH> brosse(hCreeBrosse(nCouleur));
  const ox::GdiObject<HPEN> stylo(hCreeStylo(nCouleur, 0, 1));
  const ox::ScopedSelect avecBrosse(contexte.hDC, brosse.get());
  const ox::ScopedSelect avecStylo(contexte.hDC, stylo.get());
  Polygon(contexte.hDC, points, kPointsFleche);
}

void CPeintreTable::DessineBoutonDetail(CContexteDessin& contexte, int64_t nLigne, int32_t /*nColonne*/, RECT& rect,
                                        int32_t& nLargeur) {
  nLargeur = 0;
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return;
  nLargeur = rcZoneBoutonDetail(*pclTable, rect).right - rect.left;
  // A row that opens no detail keeps the button's place empty.
  if (!contexte.hDC || !pclTable->bLignePeutAvoirDetail(nLigne)) return;
  RECT bouton = pclTable->rcGetBoutonDetail(rect);
  // The tree tables' expand mark: collapsed while the detail is closed.
  const bool bDeplie = (pclTable->nGetDrapeauxLigne(nLigne) & ox::kRowDetailExpanded) != 0;
  DessineImageVectorielle(contexte, 0, 0, bouton, !bDeplie, nLigne);
}

// ---- Grid lines

HPEN CPeintreTable::hCreeStyloColonnes() {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || !ox::bGrilleVerticale(*pclStyle)) return nullptr;
  const uint32_t nCouleur = nCouleurGrille(*this, ox::nCouleurGrilleVerticale(*pclStyle));
  if (bCouleurParDefaut(nCouleur)) return nullptr;
  return hCreeStylo(nCouleur, 0, 1);
}

void CPeintreTable::DessineLigneHorizontale(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur,
                                            bool bForce) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || nLongueur <= 0 || !(ox::bGrilleHorizontale(*pclStyle) || bForce)) return;
  TraceLigneGrille(contexte, nCouleurGrille(*this, ox::nCouleurGrilleHorizontale(*pclStyle)),
                   ox::bGrillePointillee(*pclStyle), x, y, x + nLongueur, y);
}

void CPeintreTable::DessineLigneVerticale(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur) {
  CChampTable* pclTable = pclGetTable();
  CElementStyleTable* pclStyle = pclTable ? pclTable->pclGetStyleTable() : nullptr;
  if (!pclStyle || nLongueur <= 0 || !ox::bGrilleHorizontale(*pclStyle)) return;
  TraceLigneGrille(contexte, nCouleurGrille(*this, ox::nCouleurGrilleHorizontale(*pclStyle)),
                   ox::bGrillePointillee(*pclStyle), x, y, x, y + nLongueur);
}

void CPeintreTable::DessineTraitHorizontal(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur,
                                           HPEN hStylo) {
  TraceLigne(contexte, hStylo, x, y - 1, x + nLongueur, y - 1);
}

void CPeintreTable::DessineTraitVertical(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur,
                                         HPEN hStylo) {
  TraceLigne(contexte, hStylo, x - 1, y, x - 1, y + nLongueur);
}
