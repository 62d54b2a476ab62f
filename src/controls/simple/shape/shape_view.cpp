/*
 * Paints a shape control: background image first, then the figure with its fill, outline and
 * caption. `PeintContenu` drives the rest, building the figure's region, clipping the image to it
 * and then branching on the kind. Two coordinate systems meet here: GDI calls use client
 * coordinates through a viewport moved by the context's origin, while the painter, the frame's
 * fill and clip regions use device pixels, so the origin is added for them by hand. Smoothed
 * lines, ellipses and polygons go to the painter, and the GDI code takes over when smoothing is
 * off or the context has no painter.
 */
#include "controls/simple/shape/shape_view.h"

#include <math.h>

#include <algorithm>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "controls/simple/shape/shape.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/canvas/drawing_primitives.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/style_element.h"
#include "draw/fills/fill.h"

namespace {
// Corner size at 96 dpi for the plain rectangle kind; the rounded kind takes its own from value 5.
constexpr int32_t kCoinRectangle = 12;
constexpr int32_t kLongueurFleche = 10;
// In radians, an eighth of pi: each stroke of an arrowhead leaves the line at 22.5 degrees.
constexpr double kAngleFleche = 0.3926990816875;
constexpr double kDegresParRadian = 57.29577951471995;

// The rectangle of a figure outlined by a pen of width w: inset by half the width when it is above 1.
RECT EnRetrait(RECT r, int32_t w) {
  // Halving is whole-number division: a pen of 5 insets each side by 2, and widths of 1 or less
  // leave the rectangle as it is.
  if (w > 1) InflateRect(&r, -(w / 2), -(w / 2));
  return r;
}

// The painter draws in device pixels of the context: the view's viewport offset is taken back and the
// context's origin added to the coordinates.
template <class F>
bool ParPeintre(CContexteDessin& contexte, F dessine) {
  // False means that nothing was drawn, which callers take as the signal to draw with GDI instead.
  // The callback gets the origin as two offsets and must add them to each coordinate, because the
  // viewport shift made by `PeintContenu` is undone while it runs.
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre) return false;
  const ox::ScopedDcState etat(contexte.hDC);
  OffsetViewportOrgEx(contexte.hDC, -contexte.nOrigineX, -contexte.nOrigineY, nullptr);
  dessine(*pclPeintre, contexte.nOrigineX, contexte.nOrigineY);
  return true;
}
}  // namespace

// Dereferences `m_pclChamp` unchecked, so `bCadreParRegion` and `PeintContenu` test it before
// calling.
CChampForme& CVueChampForme_Win32::Forme() const { return *static_cast<CChampForme*>(m_pclChamp); }

bool CVueChampForme_Win32::bCadreParRegion() {
  return (m_pclChamp && Forme().bLissage()) || CVueChamp_Win32::bCadreParRegion();
}

// Gives the corners in client coordinates, leaving room for the outline's width. An empty result
// means there is no figure: `PeintContenu` then makes no region and draws no polygon.
std::vector<POINT> CVueChampForme_Win32::PointsPolygone() const {
  CChampForme& forme = Forme();
  RECT client{};
  GetRectClient(client);
  std::vector<POINT> points;
  if (forme.nGetGenre() == ox::kShapeDiamond) {
    // A diamond touches the middles of the reduced rectangle's sides. With a client of 100 by 60
    // and a width of 4, the rectangle ends at 96 and 56, giving (48,0), (96,28), (48,56) and
    // (0,28).
    const int32_t w = std::max(1, forme.nDpiDepuis96(forme.GetValeur(0)));
    client.right -= w;
    client.bottom -= w;
    const LONG cx = (client.left + client.right) / 2, cy = (client.top + client.bottom) / 2;
    points = {{cx, client.top}, {client.right, cy}, {cx, client.bottom}, {client.left, cy}};
    return points;
  }
  const int32_t n = forme.GetValeur(1);
  // The point count comes from the value text or a record unchecked, so it is tested here before
  // it sizes the list.
  if (n < ox::kShapePointsLowest || n > ox::kShapePointsHighest) return points;
  const int32_t w = forme.nDpiDepuis96(forme.GetValeur(0));
  RECT boite = client;
  // A negative width must not enlarge the box, hence the floor at 0. From 2 up, the box is inset
  // on all four sides, with one pixel more at the right and bottom.
  if (w < 2) {
    boite.right -= std::max(0, w);
    boite.bottom -= std::max(0, w);
  } else {
    boite.left += w / 2;
    boite.top += w / 2;
    boite.right -= w / 2 + 1;
    boite.bottom -= w / 2 + 1;
  }
  points.reserve(size_t(n));
  // Points are stored in thousandths of the box, so they follow the control's size. In a client
  // 100 wide with a width of 4, the box runs from 2 to 97; a stored x of 500 gives MulDiv(500, 95,
  // 1000) = 48, so 50 in the client.
  for (int32_t i = 0; i < n; ++i)
    points.push_back(POINT{boite.left + MulDiv(forme.GetValeur(2 + 2 * i), boite.right - boite.left, 1000),
                           boite.top + MulDiv(forme.GetValeur(3 + 2 * i), boite.bottom - boite.top, 1000)});
  return points;
}

void CVueChampForme_Win32::DessineLigne(CContexteDessin& contexte, bool bLisse, POINT a, POINT b, int32_t nLargeur,
                                        uint32_t nCouleur) {
  nLargeur = std::max(1, nLargeur);
  if (bLisse && ParPeintre(contexte, [&](IPeintre& peintre, int32_t dx, int32_t dy) {
        const DescStylo stylo = ox::StyloPrimitive(nCouleur, nLargeur, 0);
        peintre.Ligne(&stylo, PointPeintre{a.x + dx, a.y + dy}, PointPeintre{b.x + dx, b.y + dy});
      }))
    return;
  const HDC hdc = contexte.hDC;
  // Declared before the selection, the pen outlives it: it is deselected first and deleted
  // afterwards.
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, nLargeur, nCouleurRGB(nCouleur)));
  const ox::ScopedSelect selection(hdc, stylo.get());
  MoveToEx(hdc, a.x, a.y, nullptr);
  LineTo(hdc, b.x, b.y);
}

// Each stroke is ten pixels long at any DPI: only the figure's values are scaled.
void CVueChampForme_Win32::DessineFleche(CContexteDessin& contexte, bool bLisse, POINT p, POINT q, int32_t nLargeur,
                                         uint32_t nCouleur) {
  // The head sits at p and its strokes run back towards q. For p at (0,0) and q at (100,0) they
  // end at (9,4) and (9,-4).
  const double dAngle = atan2(double(q.y - p.y), double(q.x - p.x));
  for (const double d : {dAngle + kAngleFleche, dAngle - kAngleFleche}) {
    const POINT bout{LONG(lround(p.x + kLongueurFleche * cos(d))), LONG(lround(p.y + kLongueurFleche * sin(d)))};
    DessineLigne(contexte, bLisse, p, bout, nLargeur, nCouleur);
  }
}

void CVueChampForme_Win32::DessineLegendeLigne(HDC hdc, POINT a, POINT b, int32_t nLargeurNonMiseAEchelle) {
  CChampForme& forme = Forme();
  const CChaine& sTexte = forme.Description().sTexteAffiche;
  // Equal end points would give a zero length, by which the direction is divided below.
  if (sTexte.bVide() || (a.x == b.x && a.y == b.y)) return;
  CElementStyle* pclStyle = forme.pclGetStyle();
  LOGFONTW police{};
  if (pclStyle) pclStyle->cadre().styleLibelle.GetLogFont(police);
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l = sqrt(dx * dx + dy * dy);
  const double ux = dx / l, uy = dy / l;
  // GDI counts escapement in tenths of a degree, anticlockwise, while y grows downwards here,
  // hence the negative factor. A line going down to the right at 45 degrees gives -450.
  police.lfEscapement = police.lfOrientation = LONG(lround(atan2(dy, dx) * kDegresParRadian * -10));
  const ox::GdiObject<HFONT> policeInclinee(CreateFontIndirectW(&police));
  const ox::ScopedSelect selection(hdc, policeInclinee.get());
  SIZE taille{};
  // The extent is measured as if the text were horizontal, so cx is its length along the line and
  // cy its height across it.
  GetTextExtentPoint32W(hdc, sTexte.psz(), sTexte.nLongueur(), &taille);
  // Moves the text's top left corner off the line by half the line's width, the text's height and
  // 2 pixels. From (0,50) to (200,50) with a width of 4 and a text of 60 by 16, d is 20 and the
  // text starts at (70,30), centred above the line. A text longer than the line starts before a
  // and stays centred.
  const double d = nLargeurNonMiseAEchelle * 0.5 + taille.cy + 2.0;
  const double ox = a.x + (l - taille.cx) * 0.5 * ux + d * uy;
  const double oy = a.y + (l - taille.cx) * 0.5 * uy - d * ux;
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, pclStyle ? nCouleurRGB(pclStyle->cadre().styleLibelle.nGetCouleur()) : 0);
  TextOutW(hdc, int32_t(lround(ox)), int32_t(lround(oy)), sTexte.psz(), sTexte.nLongueur());
}

// `hDecoupe` must be in device pixels, like `figureEcran`; null leaves the caption unclipped.
void CVueChampForme_Win32::DessineLegende(HDC hdc, const RECT& client, HRGN hDecoupe) {
  CChampForme& forme = Forme();
  const CChaine& sTexte = forme.Description().sTexteAffiche;
  CElementStyle* pclStyle = forme.pclGetStyle();
  if (sTexte.bVide() || !pclStyle) return;
  LOGFONTW police{};
  pclStyle->cadre().styleLibelle.GetLogFont(police);
  const ox::GdiObject<HFONT> policeLegende(CreateFontIndirectW(&police));
  const ox::ScopedDcState etat(hdc);
  if (hDecoupe) ExtSelectClipRgn(hdc, hDecoupe, RGN_AND);
  const ox::ScopedSelect selection(hdc, policeLegende.get());
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, nCouleurRGB(pclStyle->cadre().styleLibelle.nGetCouleur()));
  RECT r = client;
  DrawTextW(hdc, sTexte.psz(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CVueChampForme_Win32::PeintContenu(CContexteDessin& contexte) {
  if (!m_pclChamp || !contexte.hDC) return;
  CChampForme& forme = Forme();
  CElementStyle* pclStyle = forme.pclGetStyle();
  if (!pclStyle) return;
  const HDC hdc = contexte.hDC;
  // Before the saved state: restoring it deselects them before they are deleted.
  ox::GdiObject<HRGN> figure;
  ox::GdiObject<HRGN> figureEcran;
  ox::GdiObject<HBRUSH> brosse;
  ox::GdiObject<HPEN> stylo;
  const ox::ScopedDcState etat(hdc);
  // From here GDI calls can use plain client coordinates; the saved state puts the viewport back
  // on every return.
  OffsetViewportOrgEx(hdc, contexte.nOrigineX, contexte.nOrigineY, nullptr);
  RECT client{};
  GetRectClient(client);
  const uint32_t nFond = pclStyle->cadre().nCouleurFond;
  const uint32_t nLigne = pclStyle->cadre().nCouleurLigne;
  // A default colour means none here: no fill, or no outline. The separator alone replaces it with
  // system colours.
  const bool bFond = !bCouleurParDefaut(nFond), bLigne = !bCouleurParDefaut(nLigne);
  const COLORREF fond = bFond ? nCouleurRGB(nFond) : 0, ligne = bLigne ? nCouleurRGB(nLigne) : 0;

  // The figure's outline, as a region, clips the background image.
  const int32_t nGenre = forme.nGetGenre();
  const std::vector<POINT> points =
      nGenre == ox::kShapeDiamond || nGenre == ox::kShapePolygon ? PointsPolygone() : std::vector<POINT>{};
  // Lines, arrows, separators and polygons without valid points leave `figure` empty, so the image
  // is then not clipped to a shape. The extra 1 makes up for the right and bottom edges that these
  // regions leave out.
  if (nGenre == ox::kShapeEllipse)
    figure.reset(CreateEllipticRgn(client.left, client.top, client.right + 1, client.bottom + 1));
  else if (!points.empty())
    figure.reset(CreatePolygonRgn(points.data(), int32_t(points.size()), WINDING));
  else if (nGenre == ox::kShapeRectangle || nGenre == ox::kShapeRoundRectangle) {
    const int32_t nCoin =
        forme.nDpiDepuis96(nGenre == ox::kShapeRoundRectangle ? std::max(1, forme.GetValeur(5)) : kCoinRectangle);
    figure.reset(CreateRoundRectRgn(client.left, client.top, client.right + 1, client.bottom + 1, nCoin, nCoin));
  }
  if (IImagePeintre* pclImage = forme.pclGetImage()) {
    if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
      const ox::ScopedDcState clip(hdc);
      if (figure && !(nGenre == ox::kShapeRectangle && forme.GetValeur(5) != 0)) {
        // A copy is moved because `figure` must stay in client coordinates: `figureEcran` is made
        // from it further down.
        const ox::GdiObject<HRGN> decale(CreateRectRgn(0, 0, 0, 0));
        CombineRgn(decale.get(), figure.get(), nullptr, RGN_COPY);
        OffsetRgn(decale.get(), contexte.nOrigineX, contexte.nOrigineY);
        ExtSelectClipRgn(hdc, decale.get(), RGN_AND);
      }
      // The painter draws in device pixels of the context.
      OffsetViewportOrgEx(hdc, -contexte.nOrigineX, -contexte.nOrigineY, nullptr);
      // The last two members are a width and a height, so this relies on the client rectangle
      // starting at (0,0).
      const RectPeintre destination{contexte.nOrigineX, contexte.nOrigineY, client.right, client.bottom};
      pclPeintre->DessineImage(pclImage, nullptr, &destination);
    }
  }

  // Clip regions are in device pixels: the figure moved by the context's origin.
  if (figure) {
    figureEcran.reset(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(figureEcran.get(), figure.get(), nullptr, RGN_COPY);
    OffsetRgn(figureEcran.get(), contexte.nOrigineX, contexte.nOrigineY);
  }
  // A frame with a fill of its own (a gradient, a pattern) fills the figure in place of the fill colour.
  CCadre& cadre = pclStyle->cadre();
  CFond* pclFondCadre = cadre.bAvecFond ? cadre.pclGetFond() : nullptr;
  // With a frame fill no brush is made, so `selectionne` picks the null brush and the outline
  // calls leave the fill visible.
  if (bFond && !pclFondCadre) brosse.reset(CreateSolidBrush(fond));
  auto remplitParCadre = [&](HRGN hDecoupe) {
    if (!pclFondCadre) return;
    const ox::ScopedDcState clip(hdc);
    if (hDecoupe) ExtSelectClipRgn(hdc, hDecoupe, RGN_AND);
    // The fill draws in device pixels of the context, as the painter does.
    OffsetViewportOrgEx(hdc, -contexte.nOrigineX, -contexte.nOrigineY, nullptr);
    pclFondCadre->DessineDegrade(contexte, client);
  };
  auto selectionne = [&](int32_t nLargeur) {
    stylo.reset(bLigne ? CreatePen(PS_SOLID, std::max(1, nLargeur), ligne) : nullptr);
    SelectObject(hdc, stylo ? HGDIOBJ(stylo.get()) : GetStockObject(NULL_PEN));
    SelectObject(hdc, brosse ? HGDIOBJ(brosse.get()) : GetStockObject(NULL_BRUSH));
  };
  switch (nGenre) {
    case ox::kShapeLine:
    case ox::kShapeArrow: {
      POINT a{forme.nDpiDepuis96(forme.GetValeur(0)), forme.nDpiDepuis96(forme.GetValeur(1))};
      POINT b{forme.nDpiDepuis96(forme.GetValeur(2)), forme.nDpiDepuis96(forme.GetValeur(3))};
      const int32_t w = std::max(1, forme.nDpiDepuis96(forme.GetValeur(4)));
      if (nGenre == ox::kShapeArrow) {
        const SIZE decrite = forme.GetTailleDecrite();
        // An arrow with no described width is not drawn, caption included.
        if (decrite.cx == 0) break;
        if (forme.GetValeur(6) != 0 && decrite.cy != 0) {
          const int32_t nLargeurDecrite = forme.nDpiDepuis96(decrite.cx);
          const int32_t nHauteurDecrite = forme.nDpiDepuis96(decrite.cy);
          for (POINT* p : {&a, &b}) {
            // Stretches the end points in proportion to the control's growth since its
            // description: with 200 described, 300 now and x at 100, x becomes 100 + 100 * 100 /
            // 200 = 150. The tests keep a size that scales to 0 from being a divisor.
            if (nLargeurDecrite) p->x += (client.right - nLargeurDecrite) * p->x / nLargeurDecrite;
            if (nHauteurDecrite) p->y += (client.bottom - nHauteurDecrite) * p->y / nHauteurDecrite;
          }
        }
        // Mirrors the arrow by exchanging only the x values: (10,5) to (90,40) becomes (90,5) to
        // (10,40).
        if (forme.bEstDroiteAGauche()) std::swap(a.x, b.x);
      }
      if (!bLigne) break;
      const bool bLisse = forme.bLissage();
      // A thick smoothed arrow is first laid down plainly, then smoothed over.
      if (nGenre == ox::kShapeArrow && bLisse && w >= 4) DessineLigne(contexte, false, a, b, w, nLigne);
      DessineLigne(contexte, bLisse, a, b, w, nLigne);
      if (nGenre == ox::kShapeArrow) {
        const int32_t nFleches = forme.GetValeur(5);
        // Value 5 places the heads: 0 at a, 1 at b, 2 at both, and other values give none.
        if (nFleches == 0 || nFleches == 2) DessineFleche(contexte, bLisse, a, b, w, nLigne);
        if (nFleches == 1 || nFleches == 2) DessineFleche(contexte, bLisse, b, a, w, nLigne);
        DessineLegendeLigne(hdc, a, b, forme.GetValeur(4));
      }
      break;
    }
    case ox::kShapeSeparator: {
      const COLORREF sombre = nCouleurRGB(bLigne ? nLigne : ox::kCouleur3DOmbre);
      const COLORREF clair = nCouleurRGB(!bCouleurParDefaut(pclStyle->cadre().nCouleur2) ? pclStyle->cadre().nCouleur2
                                                                                         : ox::kCouleur3DClair);
      const bool bVertical = forme.GetValeur(0) == 0;
      // Two one-pixel strips meet at the middle, dark then light. In a client 40 high, the
      // horizontal pair fills rows 19 and 20.
      const RECT r1 = bVertical ? RECT{client.right / 2 - 1, 0, client.right / 2, client.bottom}
                                : RECT{0, client.bottom / 2 - 1, client.right, client.bottom / 2};
      const RECT r2 = bVertical ? RECT{client.right / 2, 0, client.right / 2 + 1, client.bottom}
                                : RECT{0, client.bottom / 2, client.right, client.bottom / 2 + 1};
      for (const auto& [r, c] : {std::pair{r1, sombre}, std::pair{r2, clair}})
        FillRect(hdc, &r, ox::GdiObject<HBRUSH>(CreateSolidBrush(c)).get());
      break;
    }
    case ox::kShapeRectangle:
    case ox::kShapeRoundRectangle: {
      const int32_t w = forme.nDpiDepuis96(forme.GetValeur(4));
      selectionne(w);
      // For a plain rectangle, a non-zero value 5 only turns rounding on, at the fixed corner
      // size; for the rounded kind it is the corner size itself.
      const bool bArrondi = forme.GetValeur(5) != 0;
      const int32_t nCoin =
          forme.nDpiDepuis96(nGenre == ox::kShapeRoundRectangle ? std::max(1, forme.GetValeur(5)) : kCoinRectangle);
      remplitParCadre(nGenre == ox::kShapeRoundRectangle ? figureEcran.get() : nullptr);
      // The pen straddles the outline: inset by half its width, it stays inside the control.
      const RECT r = EnRetrait(client, w);
      if (bArrondi)
        RoundRect(hdc, r.left, r.top, r.right, r.bottom, nCoin, nCoin);
      else
        Rectangle(hdc, r.left, r.top, r.right, r.bottom);
      DessineLegende(hdc, client, nullptr);
      break;
    }
    case ox::kShapeEllipse: {
      const int32_t w = std::max(1, forme.nDpiDepuis96(forme.GetValeur(4)));
      remplitParCadre(figureEcran.get());
      // Example for a client of 100 by 60 and w = 4: the fill takes (3,3) with a size of 93 by 53,
      // and the outline, widened by m = 2 on each side, takes (1,1) with a size of 97 by 57.
      const RECT lisse{client.left + w - 1, client.top + w - 1, client.right - w, client.bottom - w};
      if (!forme.bLissage() || !ParPeintre(contexte, [&](IPeintre& peintre, int32_t dx, int32_t dy) {
            // The outline's pen is centred on the ellipse, which the painter's outline is inside of its rectangle.
            if (bFond && !pclFondCadre) {
              const DescBrosse remplissage = ox::BrossePrimitive(nFond);
              const RectPeintre r{lisse.left + dx, lisse.top + dy, lisse.right - lisse.left, lisse.bottom - lisse.top};
              peintre.Ellipse(&remplissage, nullptr, &r);
            }
            if (bLigne) {
              const DescStylo trait = ox::StyloPrimitive(nLigne, w, 0);
              const int32_t m = w / 2;
              const RectPeintre r{lisse.left + dx - m, lisse.top + dy - m, lisse.right - lisse.left + 2 * m,
                                  lisse.bottom - lisse.top + 2 * m};
              peintre.Ellipse(nullptr, &trait, &r);
            }
          })) {
        selectionne(w);
        const RECT r = EnRetrait(client, w);
        Ellipse(hdc, r.left, r.top, r.right, r.bottom);
      }
      DessineLegende(hdc, client, figureEcran.get());
      break;
    }
    case ox::kShapeDiamond:
    case ox::kShapePolygon: {
      if (points.empty()) break;
      const int32_t w = std::max(1, forme.nDpiDepuis96(forme.GetValeur(0)));
      const bool bLisse = forme.bLissage();
      // Fill and outline are separate passes so that the frame's fill and the caption can go
      // between them.
      auto polygone = [&](bool bRemplit, bool bTrace) {
        if (bLisse && ParPeintre(contexte, [&](IPeintre& peintre, int32_t dx, int32_t dy) {
              std::vector<PointPeintre> decales;
              for (const POINT& p : points) decales.push_back(PointPeintre{p.x + dx, p.y + dy});
              const DescBrosse remplissage = ox::BrossePrimitive(bRemplit ? nFond : ox::kSansCouleur);
              const DescStylo trait = ox::StyloPrimitive(bTrace ? nLigne : ox::kSansCouleur, w, 0);
              peintre.Polygone(&remplissage, &trait, decales.data(), int32_t(decales.size()));
            }))
          return;
        selectionne(w);
        if (!bRemplit) SelectObject(hdc, GetStockObject(NULL_BRUSH));
        // Taking the pen out also lets the next pass delete it when `selectionne` replaces it,
        // since GDI does not delete a selected pen.
        if (!bTrace) SelectObject(hdc, GetStockObject(NULL_PEN));
        // Same mode as the clip region's, so a self-crossing polygon is filled over the same area
        // by both.
        SetPolyFillMode(hdc, WINDING);
        Polygon(hdc, points.data(), int32_t(points.size()));
      };
      if (bFond && !pclFondCadre) polygone(true, false);
      remplitParCadre(figureEcran.get());
      DessineLegende(hdc, client, figureEcran.get());
      // Drawn last, so the outline covers the edges of the fill and of the caption.
      if (bLigne) polygone(false, true);
      break;
    }
    // `SetGenre` and the value text accept any kind; an unknown one shows only the background
    // image.
    default:
      break;
  }
}
