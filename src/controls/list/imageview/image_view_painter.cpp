// The drawing of the image view: the grid painter walks the visible cells and the control draws each cell (its
// background, checkered or selected, its caption in the chosen caption frame, its image or the failure image),
// through the one-cell buffer unless it is asked to draw straight on the target.
#include "controls/list/imageview/image_view_painter.h"

#include <algorithm>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "controls/base/keep_alive.h"
#include "controls/list/imageview/image_view.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_style.h"
#include "draw/text/text_style.h"

namespace {
// The caption placement code that puts the caption above the image.
constexpr int32_t kLegendeAuDessus = 0;

// Either of the two values means that no colour was chosen, so callers fall back on another colour
// or leave the surface as it is.
bool bSansCouleur(uint32_t nCouleur) { return nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur; }

// Draws a black outline one pixel wide just inside the rectangle. Right and bottom are exclusive
// in a RECT, hence the -1: for 0, 0, 10, 10 the line runs through pixels 0 and 9. The fifth point
// repeats the first to close the shape. The pen is declared before its selection so that it is
// destroyed after it.
void DessineContour(HDC hdc, const RECT& rect) {
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
  const ox::ScopedSelect choix(hdc, stylo.get());
  const POINT coins[] = {{rect.left, rect.top},
                         {rect.right - 1, rect.top},
                         {rect.right - 1, rect.bottom - 1},
                         {rect.left, rect.bottom - 1},
                         {rect.left, rect.top}};
  Polyline(hdc, coins, 5);
}
}  // namespace

// ---- The grid painter

CPeintreListeImage::CPeintreListeImage(CChampListeImage* pclListe) : CPeintreListe(pclListe) {}

CPeintreListeImage::~CPeintreListeImage() = default;

// The cast holds because the constructor takes nothing but a CChampListeImage. A null list stays
// null through it, which is why the drawing methods test the result.
CChampListeImage* CPeintreListeImage::pclGetListeImage() const { return static_cast<CChampListeImage*>(pclGetListe()); }

void CPeintreListeImage::DessineContenu(CContexteDessin& contexte) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !contexte.hDC) return;
  if (!pclListe->bModeImage()) {
    CPeintreListe::DessineContenu(contexte);
    return;
  }
  RECT client{};
  GetRectClientContexte(contexte, client);
  const int32_t nEtat = contexte.nRestreintRect(client, 0);
  const ox::ScopedDcState etat(contexte.hDC);
  // Without the preserved orientation, a mirrored DC would also flip what BitBlt copies, and cells
  // built in the buffer would come out with their captions and pictures reversed.
  if (pclListe->bLectureDroiteAGauche() && GetLayout(contexte.hDC) == LAYOUT_RTL)
    SetLayout(contexte.hDC, LAYOUT_RTL | LAYOUT_BITMAPORIENTATIONPRESERVED);
  // The cells not covered by rows take the control's background first.
  pclListe->EffaceFond(contexte);
  const bool bDisposition = pclListe->bGetEtatHerite();
  // A local copy: the loop keeps the same first row and count even if drawing a cell changes the
  // control, and the count can be overwritten below without touching the control.
  ox::GrilleImages grille = pclListe->Grille();
  if (pclListe->nGetNbLignes() > 0 || bDisposition) {
    for (int32_t i = 0; i < grille.nAffichees; ++i) {
      const int64_t nLigne = grille.nPremiere + i;
      RECT cellule = grille.RectangleCellule(nLigne);
      contexte.DecaleRect(cellule);
      // Cells wholly outside the clip region are skipped before any row is filled or drawn for
      // them.
      if (!RectVisible(contexte.hDC, &cellule)) continue;
      const ox::KeepAlive vivant(*pclListe);
      pclListe->DessineCellule(nLigne, contexte.hDC, cellule, false, contexte.nDrapeaux);
      // Drawing a cell may fill its row through bRemplitLigne, so the control is checked after
      // each one. Leaving here means that nAffichees is above zero, so the outline block below,
      // which reads the list again, is not entered.
      if (!vivant.Continue()) break;
    }
  }
  // Shown for the editing of its layout with no row in view, the view outlines every cell that it can show.
  if (bDisposition && grille.nAffichees == 0) {
    // The capacity is 64-bit and is capped before it is narrowed to the 32-bit count.
    grille.nAffichees = static_cast<int32_t>(std::min<int64_t>(pclListe->m_nCapacite, INT32_MAX));
    for (int32_t i = 0; i < grille.nAffichees; ++i) {
      RECT cellule = grille.RectangleCellule(grille.nPremiere + i);
      contexte.DecaleRect(cellule);
      DrawFocusRect(contexte.hDC, &cellule);
    }
  }
  contexte.RestaureDC(nEtat, 0);
}

void CPeintreListeImage::DessineFocus(CContexteDessin& contexte) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe || !contexte.hDC) return;
  if (!pclListe->bModeImage()) {
    CPeintreListe::DessineFocus(contexte);
    return;
  }
  const CElementStyleVueImages* pclStyle = pclListe->pclGetStyleImages();
  // tuile3 is the frame of selected cells. When it is an image frame and a selection exists, no
  // focus rectangle is added.
  if (pclStyle && pclStyle->tuile3.nGenre == ox::kFrameImage && pclListe->m_lstSelection.nNombre() > 0) return;
  const int64_t nCurseur = pclListe->m_nLigneCurseur;
  // The visible rows form a half-open range: with first row 10 and 6 rows shown, the caret is
  // outlined on rows 10 to 15. A caret of -1 means that there is none.
  if (nCurseur == -1 || nCurseur < pclListe->m_nPremiereLigneVisible ||
      nCurseur >= pclListe->m_nPremiereLigneVisible + pclListe->m_nNbLignesAffichees)
    return;
  // On the whole cell, spacing included: the caption frames of a selected cell sit inside it.
  RECT cellule{};
  pclListe->RectangleCellule(nCurseur, cellule);
  contexte.DecaleRect(cellule);
  const ox::ScopedDcState etat(contexte.hDC);
  // DrawFocusRect works by XOR, so a second call on the same rectangle removes it. It has to be
  // drawn once per paint, over finished cells.
  DrawFocusRect(contexte.hDC, &cellule);
}

void CPeintreListeImage::DessineLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y, bool bMesure) {
  CChampListeImage* pclListe = pclGetListeImage();
  if (!pclListe) return;
  // The order of the tests matters: bRemplitLigne comes last, so it runs just for a marked row,
  // outside measuring and bound content, and not while a fill is already under way. A row whose
  // fill returns false is not drawn.
  if (!bMesure && pclListe->m_nModeContenu != ox::kListRowsBound && !pclListe->m_bRemplissageLigneEnCours &&
      pclListe->bEstLigneMarquee(nLigne) && !pclListe->bRemplitLigne(nLigne))
    return;
  CPeintreListe::DessineLigne(nLigne, contexte, x, y, bMesure);
}

// ---- One cell, drawn by the control

void CChampListeImage::DessineCellule(int64_t nLigne, HDC hdc, const RECT& cellule, bool bCadre, uint32_t nDrapeaux) {
  // The same fill before drawing as in the painter's DessineLigne. It comes before the record,
  // caption and image are read, since the fill may change them.
  if (m_nModeContenu != ox::kListRowsBound && !m_bRemplissageLigneEnCours && bEstLigneMarquee(nLigne) &&
      !bRemplitLigne(nLigne))
    return;
  CElementStyleVueImages* pclStyle = pclGetStyleImages();
  if (!pclStyle || !hdc) return;
  const int32_t sp = nEspacement();
  const int32_t nLargeur = m_nLargeurCellule + 2 * sp;
  const int32_t nHauteur = m_nHauteurCellule + 2 * sp;
  // The buffer serves when it exists and is large enough for a cell with its spacing on both
  // sides: a cell 100 wide with a spacing of 4 needs 108.
  bool bDirect = (nDrapeaux & ox::kListDrawDetached) != 0 || !m_clTamponCellule.hDC ||
                 m_clTamponCellule.nLargeur < nLargeur || m_clTamponCellule.nHauteur < nHauteur;
  RECT cible = cellule;
  // Right-to-left in a combo's list, the cell is drawn straight on the target and set against the
  // right edge, at its nominal width.
  if (!bDirect && bLectureDroiteAGauche() && m_pclComboProprietaire) {
    bDirect = true;
    cible.left = cible.right - nLargeur;
  }
  const HDC hdcCellule = bDirect ? hdc : m_clTamponCellule.hDC;
  // Everything below is laid out from this rectangle: at the origin in the buffer, at the cell's
  // place when drawing directly.
  const RECT rect = bDirect ? cible : RECT{0, 0, nLargeur, nHauteur};

  // The background and the caption colour: selected, hot, the row's own style, or the checkerboard.
  const bool bSelectionnee = bEstLigneSelectionnee(nLigne);
  const bool bSurvolee = nLigne == m_nLigneSurvolee && nLigne != -1;
  const bool bFondSurvolSet = !bSansCouleur(pclStyle->nCouleurC);
  uint32_t nFond = ox::kCouleurDefaut;
  uint32_t nLegende = ox::kCouleurDefaut;
  const ox::RowRecord* pclRecord = pclGetLigne(nLigne);
  const auto* pclAttributs = pclRecord ? static_cast<const CAttributsLigne*>(pclRecord->pObjet) : nullptr;
  // First match wins. A selected or hot cell leaves nLegende unset, so its caption keeps the
  // colour of its frame's style. A hot cell without a hot background falls through to the row's
  // own colours or the checkerboard.
  if (bSelectionnee) {
    nFond = pclStyle->nCouleurD;
  } else if (bSurvolee && bFondSurvolSet) {
    nFond = pclStyle->nCouleurC;
  } else if (pclAttributs) {
    nFond = pclAttributs->styleNormal.nGetCouleurFond();
    nLegende = pclAttributs->styleNormal.nGetCouleur();
  } else {
    const int64_t n = nGetParLigne();
    const int64_t i = nLigne - m_nPremiereLigneVisible;
    const int64_t nColonne = m_bRemplissageHorizontal ? i % n : i / n;
    const int64_t nRang = m_bRemplissageHorizontal ? i / n : i % n;
    const int64_t c = nLigne / n;
    const bool bPair = ((c + (m_bRemplissageHorizontal ? nColonne : nRang)) % 2) == 0;
    nFond = pclStyle->couleursA[bPair ? 0 : 1];
    nLegende = pclStyle->couleursE[bPair ? 0 : 1];
  }
  // A detached drawing drops the background, even for a selected row. Since it is also direct,
  // nothing is filled or copied and the target shows through.
  if (nDrapeaux & ox::kListDrawDetached) {
    nFond = ox::kCouleurDefaut;
  } else if (bSansCouleur(nFond)) {
    uint32_t nCouleurControle = ox::kCouleurDefaut;
    GetCouleurFond(nCouleurControle);
    nFond = nCouleurControle;
  }
  CContexteDessin contexte(hdcCellule, POINT{0, 0}, nDrapeaux);
  // The buffer may still hold another cell's pixels, and the final copy transfers the whole
  // rectangle. The target is therefore copied in first when nothing is to be filled.
  if (bSansCouleur(nFond)) {
    // A transparent cell shows what lies under it.
    if (!bDirect) BitBlt(hdcCellule, 0, 0, nLargeur, nHauteur, hdc, cible.left, cible.top, SRCCOPY);
  } else {
    contexte.RemplitRect(rect, nFond);
  }

  RECT interieur = rect;
  InflateRect(&interieur, -sp, -sp);
  CLigneListeImage* pclLigne = pclRecord ? static_cast<CLigneListeImage*>(pclRecord->pDonnees) : nullptr;
  // Selection wins over hovering. This is a reference into the shared style, so what is changed
  // through it lasts beyond this cell.
  CCadreLibelleVueImages& cadre = bSelectionnee ? pclStyle->tuile3 : (bSurvolee ? pclStyle->tuile2 : pclStyle->tuile1);
  const int32_t nBoiteL = nLargeurImage();
  const int32_t nBoiteH = nHauteurImage();
  const int32_t xImage = interieur.left + m_nDecalageImageX;
  // With an interior from 4 to 124, an offset of 4 and an image height of 80, the box spans 8 to
  // 88 with the caption band at 88 to 124. With the caption above, the box spans 40 to 120 and the
  // band 4 to 40.
  const int32_t yImage = cadre.nModeLibelle != kLegendeAuDessus ? interieur.top + m_nDecalageImageY
                                                                : interieur.bottom - m_nDecalageImageY - nBoiteH;
  const RECT boite{xImage, yImage, xImage + nBoiteL, yImage + nBoiteH};
  if (pclLigne) {
    // The caption, in the band that the image leaves.
    const wchar_t* pszLegende = pszGetTexteLigne(nLigne);
    RECT bande = interieur;
    if (cadre.nModeLibelle != kLegendeAuDessus)
      bande.top = boite.bottom;
    else
      bande.bottom = boite.top;
    CStyleTexte& style = cadre.styleLibelle;
    // The style serves other rows too, so its colour is kept here and put back after the caption
    // is drawn. Otherwise one row's colour would carry over to the next.
    const uint32_t nCouleurAvant = style.police().nGetCouleur();
    if (!bSelectionnee && !bSansCouleur(nLegende) && !(bSurvolee && bFondSurvolSet)) style.SetCouleur(nLegende);
    style.rect() = bande;
    const bool bGrise = !bEstActif() || (nGetDrapeauxLigne(nLigne) & ox::kRowSkippedByRange);
    // A marked-up caption draws its runs, not its escape sequences.
    if (pszLegende && *pszLegende) style.DessineBalise(&contexte, pszLegende, 0, bGrise);
    style.SetCouleur(nCouleurAvant);

    IImagePeintre* pclImage = nullptr;
    switch (pclLigne->nEtat()) {
      case ox::kImageLoaded:
        pclImage = pclLigne->pclImage;
        break;
      case ox::kImageFailed:
        pclImage = m_pclImageEchec;
        break;
      default:
        // In the other states the row's image is drawn if it has one. If it is null, the cell
        // shows its caption alone.
        pclImage = pclLigne->pclImage;
        break;
    }
    if (pclImage) {
      // Small means smaller in both directions: in a 100 by 100 setting, a 32 by 32 image is
      // small, but 32 by 200 or 100 by 50 takes the large image's parameters.
      const bool bPetite = pclImage->nGetLargeur() < m_nLargeurImage && pclImage->nGetHauteur() < m_nHauteurImage;
      CParamImage* pclParametres = bPetite ? m_pclParamPetiteImage : m_pclParamGrandeImage;
      if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
        const RectPeintre zone{boite.left, boite.top, nBoiteL, nBoiteH};
        pclPeintre->DessineImage(pclImage, pclParametres, &zone);
      }
    }
  }
  if (bCadre) DessineContour(hdcCellule, boite);
  if (m_bContoursCellules) DrawFocusRect(hdcCellule, &rect);
  // The painter drew on this DC, so it is released before BitBlt reads the finished cell from it.
  contexte.LiberePeintre();
  if (!bDirect) BitBlt(hdc, cible.left, cible.top, nLargeur, nHauteur, hdcCellule, 0, 0, SRCCOPY);
}

void CChampListeImage::DessineLigne(HDC hdc, int64_t nLigne) {
  // DessineCellule relies on the cell sizes, so they are computed before the rectangle is built
  // from them.
  CalculeCellule();
  const int32_t sp = nEspacement();
  const RECT cellule{0, 0, m_nLargeurCellule + 2 * sp, m_nHauteurCellule + 2 * sp};
  DessineCellule(nLigne, hdc, cellule, true, 0);
}

// ---- Redraws

void CChampListeImage::RedessineLigne(int64_t nLigne, uint32_t nMode) {
  if (!bModeImage()) {
    CChampListe::RedessineLigne(nLigne, nMode);
    return;
  }
  if (!hGetHwnd() || nLigne < m_nPremiereLigneVisible || nLigne >= m_nPremiereLigneVisible + m_nNbLignesAffichees)
    return;
  RECT cellule{};
  RectangleCellule(nLigne, cellule);
  InvalideZoneLigne(cellule, nMode);
}

void CChampListeImage::RedessineDepuisCellule(int64_t nLigne) {
  // Beyond the rows shown, or with fewer rows than the grid holds (the cells that rows left must be cleared), the
  // whole control.
  if (nLigne >= m_nPremiereLigneVisible + m_nNbLignesAffichees || m_nNbLignesAffichees < m_nCapacite) {
    Invalide(nullptr, 0);
  } else {
    // In a full grid, cells before nLigne are left alone. With 12 rows shown from row 20, a change
    // at 25 redraws 25 to 31, and one at 5 redraws from 20.
    for (int64_t r = std::max(nLigne, m_nPremiereLigneVisible); r < m_nPremiereLigneVisible + m_nNbLignesAffichees; ++r)
      RedessineLigne(r, 0);
  }
  DemarreChargement();
}

void CChampListeImage::DessineMarqueDepotImage(int64_t nLigne) {
  const HWND hWnd = hGetHwnd();
  // The row just after the last one shown is accepted, so that the mark can stand at the end of
  // the rows.
  if (!hWnd || nLigne < m_nPremiereLigneVisible || nLigne > m_nPremiereLigneVisible + m_nNbLignesAffichees) return;
  RECT client{};
  GetRectClient(client);
  RECT cellule{};
  RectangleCellule(nLigne, cellule);
  constexpr int32_t kEpaisseur = 2;
  // The bar lies on the edge where the cell begins in the fill direction: left when filling
  // across, top when filling downwards. Its length is clipped to the client area.
  const RECT barre = m_bRemplissageHorizontal ? RECT{cellule.left, std::max<LONG>(cellule.top, 0),
                                                     cellule.left + kEpaisseur, std::min(cellule.bottom, client.bottom)}
                                              : RECT{std::max<LONG>(cellule.left, 0), cellule.top,
                                                     std::min(cellule.right, client.right), cellule.top + kEpaisseur};
  const ox::WindowDc dc(hWnd);
  // Inverting is its own undo: a second call for the same row erases the mark, provided that the
  // cell has neither moved nor been repainted in between.
  InvertRect(dc.get(), &barre);
}
