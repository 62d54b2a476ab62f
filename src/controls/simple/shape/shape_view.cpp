#include "controls/simple/shape/shape_view.h"

#include <math.h>

#include <algorithm>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "controls/simple/shape/shape.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/style_element.h"

namespace {
constexpr int32_t kCoinRectangle = 12;
constexpr int32_t kLongueurFleche = 10;
constexpr double kAngleFleche = 0.3926990816875;
constexpr double kDegresParRadian = 57.29577951471995;

}  // namespace

CChampForme& CVueChampForme_Win32::Forme() const { return *static_cast<CChampForme*>(m_pclChamp); }

std::vector<POINT> CVueChampForme_Win32::PointsPolygone() const {
  CChampForme& forme = Forme();
  RECT client{};
  GetRectClient(client);
  std::vector<POINT> points;
  if (forme.nGetGenre() == ox::kShapeDiamond) {
    const int32_t w = std::max(1, forme.nDpiDepuis96(forme.GetValeur(0)));
    client.right -= w;
    client.bottom -= w;
    const LONG cx = (client.left + client.right) / 2, cy = (client.top + client.bottom) / 2;
    points = {{cx, client.top}, {client.right, cy}, {cx, client.bottom}, {client.left, cy}};
    return points;
  }
  const int32_t n = forme.GetValeur(1);
  if (n < ox::kShapePointsLowest || n > ox::kShapePointsHighest) return points;
  const int32_t w = forme.nDpiDepuis96(forme.GetValeur(0));
  RECT boite = client;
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
  for (int32_t i = 0; i < n; ++i)
    points.push_back(POINT{boite.left + MulDiv(forme.GetValeur(2 + 2 * i), boite.right - boite.left, 1000),
                           boite.top + MulDiv(forme.GetValeur(3 + 2 * i), boite.bottom - boite.top, 1000)});
  return points;
}

void CVueChampForme_Win32::DessineLigne(HDC hdc, POINT a, POINT b, int32_t nLargeur, COLORREF couleur) {
  const HPEN hStylo = CreatePen(PS_SOLID, std::max(1, nLargeur), couleur);
  const HGDIOBJ hAncien = SelectObject(hdc, hStylo);
  MoveToEx(hdc, a.x, a.y, nullptr);
  LineTo(hdc, b.x, b.y);
  SelectObject(hdc, hAncien);
  DeleteObject(hStylo);
}

void CVueChampForme_Win32::DessineFleche(HDC hdc, POINT p, POINT q, int32_t nLargeur, COLORREF couleur) {
  const double dAngle = atan2(double(q.y - p.y), double(q.x - p.x));
  const int32_t nLongueur = Forme().nDpiDepuis96(kLongueurFleche);
  for (const double d : {dAngle + kAngleFleche, dAngle - kAngleFleche}) {
    const POINT bout{LONG(lround(p.x + nLongueur * cos(d))), LONG(lround(p.y + nLongueur * sin(d)))};
    DessineLigne(hdc, p, bout, nLargeur, couleur);
  }
}

void CVueChampForme_Win32::DessineLegendeLigne(HDC hdc, POINT a, POINT b, int32_t nLargeurNonMiseAEchelle) {
  CChampForme& forme = Forme();
  const CChaine& sTexte = forme.Description().sTexteAffiche;
  if (sTexte.bVide() || (a.x == b.x && a.y == b.y)) return;
  CElementStyle* pclStyle = forme.pclGetStyle();
  LOGFONTW police{};
  if (pclStyle) pclStyle->cadre().styleLibelle.GetLogFont(police);
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l = sqrt(dx * dx + dy * dy);
  const double ux = dx / l, uy = dy / l;
  police.lfEscapement = police.lfOrientation = LONG(lround(atan2(dy, dx) * kDegresParRadian * -10));
  const HFONT hPolice = CreateFontIndirectW(&police);
  const HGDIOBJ hAncienne = SelectObject(hdc, hPolice);
  SIZE taille{};
  GetTextExtentPoint32W(hdc, sTexte.psz(), sTexte.nLongueur(), &taille);
  const double d = nLargeurNonMiseAEchelle * 0.5 + taille.cy + 2.0;
  const double ox = a.x + (l - taille.cx) * 0.5 * ux + d * uy;
  const double oy = a.y + (l - taille.cx) * 0.5 * uy - d * ux;
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, pclStyle ? nCouleurRGB(pclStyle->cadre().styleLibelle.nGetCouleur()) : 0);
  TextOutW(hdc, int32_t(lround(ox)), int32_t(lround(oy)), sTexte.psz(), sTexte.nLongueur());
  SelectObject(hdc, hAncienne);
  DeleteObject(hPolice);
}

void CVueChampForme_Win32::DessineLegende(HDC hdc, const RECT& client, HRGN hDecoupe) {
  CChampForme& forme = Forme();
  const CChaine& sTexte = forme.Description().sTexteAffiche;
  CElementStyle* pclStyle = forme.pclGetStyle();
  if (sTexte.bVide() || !pclStyle) return;
  LOGFONTW police{};
  pclStyle->cadre().styleLibelle.GetLogFont(police);
  const HFONT hPolice = CreateFontIndirectW(&police);
  const int32_t nEtat = SaveDC(hdc);
  if (hDecoupe) ExtSelectClipRgn(hdc, hDecoupe, RGN_AND);
  const HGDIOBJ hAncienne = SelectObject(hdc, hPolice);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, nCouleurRGB(pclStyle->cadre().styleLibelle.nGetCouleur()));
  RECT r = client;
  DrawTextW(hdc, sTexte.psz(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(hdc, hAncienne);
  RestoreDC(hdc, nEtat);
  DeleteObject(hPolice);
}

void CVueChampForme_Win32::PeintContenu(CContexteDessin& contexte) {
  if (!m_pclChamp || !contexte.hDC) return;
  CChampForme& forme = Forme();
  CElementStyle* pclStyle = forme.pclGetStyle();
  if (!pclStyle) return;
  const HDC hdc = contexte.hDC;
  const int32_t nEtat = SaveDC(hdc);
  OffsetViewportOrgEx(hdc, contexte.nOrigineX, contexte.nOrigineY, nullptr);
  RECT client{};
  GetRectClient(client);
  const uint32_t nFond = pclStyle->cadre().nCouleurFond;
  const uint32_t nLigne = pclStyle->cadre().nCouleurLigne;
  const bool bFond = !bCouleurParDefaut(nFond), bLigne = !bCouleurParDefaut(nLigne);
  const COLORREF fond = bFond ? nCouleurRGB(nFond) : 0, ligne = bLigne ? nCouleurRGB(nLigne) : 0;

  // The figure's outline, as a region, clips the background image.
  HRGN hFigure = nullptr;
  const int32_t nGenre = forme.nGetGenre();
  const std::vector<POINT> points =
      nGenre == ox::kShapeDiamond || nGenre == ox::kShapePolygon ? PointsPolygone() : std::vector<POINT>{};
  if (nGenre == ox::kShapeEllipse)
    hFigure = CreateEllipticRgn(client.left, client.top, client.right + 1, client.bottom + 1);
  else if (!points.empty())
    hFigure = CreatePolygonRgn(points.data(), int32_t(points.size()), WINDING);
  else if (nGenre == ox::kShapeRectangle || nGenre == ox::kShapeRoundRectangle) {
    const int32_t nCoin =
        forme.nDpiDepuis96(nGenre == ox::kShapeRoundRectangle ? std::max(1, forme.GetValeur(5)) : kCoinRectangle);
    hFigure = CreateRoundRectRgn(client.left, client.top, client.right + 1, client.bottom + 1, nCoin, nCoin);
  }
  if (IImagePeintre* pclImage = forme.pclGetImage()) {
    if (IPeintre* pclPeintre = contexte.pclGetPeintre()) {
      const int32_t nClip = SaveDC(hdc);
      if (hFigure && !(nGenre == ox::kShapeRectangle && forme.GetValeur(5) != 0)) {
        HRGN hDecale = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(hDecale, hFigure, nullptr, RGN_COPY);
        OffsetRgn(hDecale, contexte.nOrigineX, contexte.nOrigineY);
        ExtSelectClipRgn(hdc, hDecale, RGN_AND);
        DeleteObject(hDecale);
      }
      // The painter draws in device pixels of the context.
      OffsetViewportOrgEx(hdc, -contexte.nOrigineX, -contexte.nOrigineY, nullptr);
      const RectPeintre destination{contexte.nOrigineX, contexte.nOrigineY, client.right, client.bottom};
      pclPeintre->DessineImage(pclImage, nullptr, &destination);
      RestoreDC(hdc, nClip);
    }
  }

  // Clip regions are in device pixels: the figure moved by the context's origin.
  HRGN hFigureEcran = nullptr;
  if (hFigure) {
    hFigureEcran = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(hFigureEcran, hFigure, nullptr, RGN_COPY);
    OffsetRgn(hFigureEcran, contexte.nOrigineX, contexte.nOrigineY);
  }
  const HBRUSH hBrosse = bFond ? CreateSolidBrush(fond) : nullptr;
  auto selectionne = [&](int32_t nLargeur) {
    const HPEN hStylo = bLigne ? CreatePen(PS_INSIDEFRAME, std::max(1, nLargeur), ligne) : nullptr;
    SelectObject(hdc, hStylo ? HGDIOBJ(hStylo) : GetStockObject(NULL_PEN));
    SelectObject(hdc, hBrosse ? HGDIOBJ(hBrosse) : GetStockObject(NULL_BRUSH));
    return hStylo;
  };
  HPEN hStylo = nullptr;
  switch (nGenre) {
    case ox::kShapeLine:
    case ox::kShapeArrow: {
      POINT a{forme.nDpiDepuis96(forme.GetValeur(0)), forme.nDpiDepuis96(forme.GetValeur(1))};
      POINT b{forme.nDpiDepuis96(forme.GetValeur(2)), forme.nDpiDepuis96(forme.GetValeur(3))};
      const int32_t w = std::max(1, forme.nDpiDepuis96(forme.GetValeur(4)));
      if (nGenre == ox::kShapeArrow) {
        const SIZE decrite = forme.GetTailleDecrite();
        if (decrite.cx == 0) break;
        if (forme.GetValeur(6) != 0 && decrite.cy != 0) {
          const int32_t nLargeurDecrite = forme.nDpiDepuis96(decrite.cx);
          const int32_t nHauteurDecrite = forme.nDpiDepuis96(decrite.cy);
          for (POINT* p : {&a, &b}) {
            if (nLargeurDecrite) p->x += (client.right - nLargeurDecrite) * p->x / nLargeurDecrite;
            if (nHauteurDecrite) p->y += (client.bottom - nHauteurDecrite) * p->y / nHauteurDecrite;
          }
        }
        if (forme.bEstDroiteAGauche()) std::swap(a.x, b.x);
      }
      if (!bLigne) break;
      DessineLigne(hdc, a, b, w, ligne);
      if (nGenre == ox::kShapeArrow) {
        const int32_t nFleches = forme.GetValeur(5);
        if (nFleches == 0 || nFleches == 2) DessineFleche(hdc, a, b, w, ligne);
        if (nFleches == 1 || nFleches == 2) DessineFleche(hdc, b, a, w, ligne);
        DessineLegendeLigne(hdc, a, b, forme.GetValeur(4));
      }
      break;
    }
    case ox::kShapeSeparator: {
      const COLORREF sombre = nCouleurRGB(bLigne ? nLigne : ox::kCouleur3DOmbre);
      const COLORREF clair = nCouleurRGB(!bCouleurParDefaut(pclStyle->cadre().nCouleur2) ? pclStyle->cadre().nCouleur2
                                                                                         : ox::kCouleur3DClair);
      const bool bVertical = forme.GetValeur(0) == 0;
      const RECT r1 = bVertical ? RECT{client.right / 2 - 1, 0, client.right / 2, client.bottom}
                                : RECT{0, client.bottom / 2 - 1, client.right, client.bottom / 2};
      const RECT r2 = bVertical ? RECT{client.right / 2, 0, client.right / 2 + 1, client.bottom}
                                : RECT{0, client.bottom / 2, client.right, client.bottom / 2 + 1};
      for (const auto& [r, c] : {std::pair{r1, sombre}, std::pair{r2, clair}}) {
        const HBRUSH h = CreateSolidBrush(c);
        FillRect(hdc, &r, h);
        DeleteObject(h);
      }
      break;
    }
    case ox::kShapeRectangle:
    case ox::kShapeRoundRectangle: {
      const int32_t w = forme.nDpiDepuis96(forme.GetValeur(4));
      hStylo = selectionne(w);
      const bool bArrondi = forme.GetValeur(5) != 0;
      const int32_t nCoin =
          forme.nDpiDepuis96(nGenre == ox::kShapeRoundRectangle ? std::max(1, forme.GetValeur(5)) : kCoinRectangle);
      if (bArrondi)
        RoundRect(hdc, client.left, client.top, client.right, client.bottom, nCoin, nCoin);
      else
        Rectangle(hdc, client.left, client.top, client.right, client.bottom);
      DessineLegende(hdc, client, nullptr);
      break;
    }
    case ox::kShapeEllipse:
      hStylo = selectionne(forme.nDpiDepuis96(forme.GetValeur(4)));
      Ellipse(hdc, client.left, client.top, client.right, client.bottom);
      DessineLegende(hdc, client, hFigureEcran);
      break;
    case ox::kShapeDiamond:
    case ox::kShapePolygon:
      if (points.empty()) break;
      hStylo = selectionne(forme.nDpiDepuis96(forme.GetValeur(0)));
      SetPolyFillMode(hdc, WINDING);
      Polygon(hdc, points.data(), int32_t(points.size()));
      DessineLegende(hdc, client, hFigureEcran);
      break;
    default:
      break;
  }
  RestoreDC(hdc, nEtat);
  if (hStylo) DeleteObject(hStylo);
  if (hBrosse) DeleteObject(hBrosse);
  if (hFigure) DeleteObject(hFigure);
  if (hFigureEcran) DeleteObject(hFigureEcran);
}
