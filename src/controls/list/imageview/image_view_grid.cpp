// Where the image view's rows lie: the cell computed from the image box, margins and caption borders, what the
// client area holds, the row under a point and the cell of a row. In list mode the list box's own answers hold.
#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/imageview/image_view_painter.h"
#include "draw/elements/list_element.h"
#include "draw/frames/frame_caption.h"

// The stored spacing is in 96 dpi units and is scaled on each call, so a result must not be kept
// across a dpi change. The const_cast only lets a const method reach the scaling helper.
int32_t CChampListeImage::nEspacement() const {
  return const_cast<CChampListeImage*>(this)->nDpiDepuis96(m_nEspacement);
}

int32_t CChampListeImage::nLargeurImage() const {
  return const_cast<CChampListeImage*>(this)->nDpiDepuis96(m_nLargeurImage);
}

int32_t CChampListeImage::nHauteurImage() const {
  return const_cast<CChampListeImage*>(this)->nDpiDepuis96(m_nHauteurImage);
}

// Derives the cell's size and the image's offset in it from the image box, the margins and the
// style's widest border. The spacing is left out of the stored size: users of the cell add it once
// on each side. It must run again after any of these inputs changes and before RecalculeGrille,
// which divides the client area by the result.
void CChampListeImage::CalculeCellule() {
  int32_t nBordure = 0;
  bool bBordureSimple = false;
  if (CElementStyleVueImages* pclStyle = pclGetStyleImages()) {
    nBordure = pclStyle->nLargeurBordureMax();
    // One tile with its caption elsewhere is enough to clear the flag, since the three tiles share
    // one cell size. Without a style the border stays 0 and the flag false.
    bBordureSimple = pclStyle->tuile1.nModeLibelle == ox::kCaptionInBorder &&
                     pclStyle->tuile2.nModeLibelle == ox::kCaptionInBorder &&
                     pclStyle->tuile3.nModeLibelle == ox::kCaptionInBorder;
  }
  const ox::CelluleImages cellule =
      ox::CalculeCelluleImages(nDpiDepuis96(ox::kDesignDpi), SIZE{m_nLargeurImage, m_nHauteurImage},
                               m_nMargeHorizontale, m_nMargeVerticale, nBordure, bBordureSimple);
  m_nLargeurCellule = cellule.nLargeur;
  m_nHauteurCellule = cellule.nHauteur;
  m_nDecalageImageX = cellule.nDecalageX;
  m_nDecalageImageY = cellule.nDecalageY;
  // The one-cell buffer that cells are drawn in before they are copied to the window.
  m_clTamponCellule.Libere();
  // Without a window the buffer stays released. Its size takes in the spacing: a cell 100 wide
  // with a spacing of 4 needs 108. In a mirrored window the buffer gets the same right-to-left
  // layout, with bitmap orientation preserved so that pictures are not flipped when they are
  // copied.
  if (const HWND hWnd = hGetHwnd()) {
    const ox::WindowDc dc(hWnd);
    const int32_t sp = nEspacement();
    if (m_clTamponCellule.bCree(dc.get(), m_nLargeurCellule + 2 * sp, m_nHauteurCellule + 2 * sp, 0, 0) &&
        (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) && GetLayout(dc.get()) == LAYOUT_RTL)
      SetLayout(m_clTamponCellule.hDC, LAYOUT_RTL | LAYOUT_BITMAPORIENTATIONPRESERVED);
  }
}

ox::CapaciteGrille CChampListeImage::CalculeCapacite(int32_t nLargeur, int32_t nHauteur, bool bAuMoinsUn) const {
  const int32_t sp = nEspacement();
  return ox::CalculeCapaciteGrille(nLargeur, nHauteur, m_nLargeurCellule + 2 * sp, m_nHauteurCellule + 2 * sp,
                                   m_bRemplissageHorizontal != 0, m_nMinCellulesParLigne, bAuMoinsUn);
}

// The count along the filled axis, which is the one that RecalculeGrille does not enlarge. The
// minimum of 1 keeps the modulo in nBorneLigneGrille valid before the grid has been computed.
int32_t CChampListeImage::nGetParLigne() const {
  return std::max(m_bRemplissageHorizontal ? m_nNbCellulesParLigne : m_nNbLignesGrille, 1);
}

// Gathers the current layout and scroll position by value, so a grid taken before a scroll or a
// resize is stale after it. Steps of at least 1 keep the grid usable even when the cell has no
// size.
ox::GrilleImages CChampListeImage::Grille() const {
  ox::GrilleImages grille;
  const int32_t sp = nEspacement();
  grille.nPasX = std::max(m_nLargeurCellule + 2 * sp, 1);
  grille.nPasY = std::max(m_nHauteurCellule + 2 * sp, 1);
  grille.bHorizontal = m_bRemplissageHorizontal;
  grille.nParLigne = nGetParLigne();
  grille.nPremiere = m_nPremiereLigneVisible;
  grille.nAffichees = m_nNbLignesAffichees;
  grille.nDecalage = m_nDecalagePremiereLigne;
  grille.nTransversal = m_nDefilementTransversal;
  return grille;
}

int32_t CChampListeImage::nPasDefilement() const { return Grille().nPasDefilement(); }

int32_t CChampListeImage::nPasRemplissage() const { return Grille().nPasRemplissage(); }

int32_t CChampListeImage::nEtendueDefilement() {
  RECT client{};
  GetRectClient(client);
  return m_bRemplissageHorizontal ? client.bottom - client.top : client.right - client.left;
}

int32_t CChampListeImage::nEtendueRemplissage() {
  RECT client{};
  GetRectClient(client);
  return m_bRemplissageHorizontal ? client.right - client.left : client.bottom - client.top;
}

// With horizontal filling, 5 columns by 3 lines become 5 by 5, a capacity of 25. If row 90 of 100
// is the first visible, only 10 rows are displayed; a first row past the end gives 0.
void CChampListeImage::RecalculeGrille(bool bAuMoinsUn) {
  RECT client{};
  GetRectClient(client);
  ox::CapaciteGrille capacite = CalculeCapacite(client.right - client.left, client.bottom - client.top, bAuMoinsUn);
  // Two more lines along the scrolled axis, so that a pixel scroll never uncovers an empty line.
  if (m_bRemplissageHorizontal)
    capacite.nLignes += 2;
  else
    capacite.nColonnes += 2;
  m_nNbCellulesParLigne = capacite.nColonnes;
  m_nNbLignesGrille = capacite.nLignes;
  m_nCapacite = static_cast<int64_t>(capacite.nColonnes) * capacite.nLignes;
  const int64_t nLignes = nGetNbLignes();
  int64_t nAffichees = m_nCapacite;
  if (m_nPremiereLigneVisible + nAffichees >= nLignes)
    nAffichees = std::max<int64_t>(0, nLignes - m_nPremiereLigneVisible);
  m_nNbLignesAffichees = static_cast<int32_t>(std::min<int64_t>(nAffichees, INT32_MAX));
  // Tested on the real client extent, not on the enlarged line count: 350 pixels with a step of
  // 100 leave 50, so the last line is partial.
  m_bDerniereLignePartielle = nEtendueDefilement() % std::max(nPasDefilement(), 1) != 0;
}

void CChampListeImage::RectangleCellule(int64_t nLigne, RECT& rect) { rect = Grille().RectangleCellule(nLigne); }

// Returns -1 when no displayed cell holds the point, which bDepotAuto takes as a drop at the end.
// Each cell is clipped to the client area first, so the extra lines counted by RecalculeGrille
// cannot be hit outside it. The spacing around a cell belongs to that cell.
int64_t CChampListeImage::nGetLigneEnPoint(int32_t x, int32_t y) {
  if (!bModeImage()) return CChampListe::nGetLigneEnPoint(x, y);
  if (CPeintreListeImage3D* pclPeintre = pclGetPeintre3D()) return pclPeintre->nLigneEnPoint(x, y);
  RECT client{};
  GetRectClient(client);
  if (x < 0 || x > client.right) return -1;
  const ox::GrilleImages grille = Grille();
  const POINT point{x, y};
  for (int64_t i = 0; i < grille.nAffichees; ++i) {
    RECT cellule = grille.RectangleCellule(grille.nPremiere + i);
    IntersectRect(&cellule, &cellule, &client);
    if (PtInRect(&cellule, point)) return grille.nPremiere + i;
  }
  return -1;
}

int64_t CChampListeImage::nLigneEnPointLasso(int32_t x, int32_t y, bool bExact) {
  if (!bModeImage()) return CChampListe::nLigneEnPointLasso(x, y, bExact);
  // The flag changes sense here: the grid's last argument is true when an exact hit is not
  // required.
  return Grille().nLigneEnPoint(x, y, !bExact);
}

int32_t CChampListeImage::nGetElementsParLigneGrille() {
  if (!bModeImage()) return CChampListe::nGetElementsParLigneGrille();
  return nGetParLigne();
}

bool CChampListeImage::bPointSurImage(int64_t nLigne, int32_t x, int32_t y) {
  RECT cellule{};
  RectangleCellule(nLigne, cellule);
  const POINT point{x, y};
  if (IsRectEmpty(&cellule) || !PtInRect(&cellule, point)) return false;
  const int32_t sp = nEspacement();
  const int32_t nGauche = cellule.left + sp + m_nDecalageImageX;
  // Where the cell draws it: under its caption when its frame puts the caption above the image.
  const CElementStyleVueImages* pclStyle = pclGetStyleImages();
  // Selection wins over hovering, so a row that is both is measured with the selected tile.
  // Without a style the image is taken to be at the top.
  const CCadreLibelleVueImages* pclCadre =
      !pclStyle
          ? nullptr
          : (bEstLigneSelectionnee(nLigne) ? &pclStyle->tuile3
                                           : (nLigne == m_nLigneSurvolee ? &pclStyle->tuile2 : &pclStyle->tuile1));
  // With a cell from 0 to 150, a spacing of 4, an offset of 6 and an image 100 high, the image
  // starts at 10, or at 150 - 4 - 6 - 100 = 40 when it is placed from the bottom.
  const int32_t nHaut = pclCadre && pclCadre->nModeLibelle == ox::kCaptionAboveBelow
                            ? cellule.bottom - sp - m_nDecalageImageY - nHauteurImage()
                            : cellule.top + sp + m_nDecalageImageY;
  const RECT image{nGauche, nHaut, nGauche + nLargeurImage(), nHaut + nHauteurImage()};
  return PtInRect(&image, point) != 0;
}

// Gives the first row of the grid line that holds the row: with 3 per line, row 7 gives 7 - 1 = 6.
// A negative row or an empty list gives 0.
int64_t CChampListeImage::nBorneLigneGrille(int64_t nLigne) {
  const int64_t nLignes = nGetNbLignes();
  if (nLigne < 0 || nLignes <= 0) return 0;
  nLigne = std::min(nLigne, nLignes);
  const int64_t n = nGetParLigne();
  return nLigne - nLigne % n;
}

// Being among the displayed rows is not enough, because that range includes lines beyond the
// client area. Only the scrolled axis is checked; a cell that ends exactly on the edge counts as
// whole.
bool CChampListeImage::bCelluleEntiere(int64_t nLigne) {
  if (nLigne < m_nPremiereLigneVisible || nLigne >= m_nPremiereLigneVisible + m_nNbLignesAffichees) return false;
  RECT cellule{};
  RectangleCellule(nLigne, cellule);
  const int32_t nDebut = m_bRemplissageHorizontal ? cellule.top : cellule.left;
  const int32_t nFin = m_bRemplissageHorizontal ? cellule.bottom : cellule.right;
  return nDebut >= 0 && nFin <= nEtendueDefilement();
}
