/*
 * Paints a row of marks for a value and tells which value lies under a point. `PeintContenu` and
 * `Dessine` both go through `DessineMarques`, which loads the image, prepares the strip and runs
 * `DessinePasse` for the filled, empty and hovered ranges; `DessineMarque` then draws the part of
 * one cell that falls in the range. The strip `m_bande` is a cache built for one rectangle size
 * and one background: another size rebuilds it, another background goes round it. The hit test and
 * the passes find the cell width by the same division.
 */
#include "controls/simple/rating/rating_view.h"

#include <math.h>

#include <algorithm>
#include <utility>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "controls/base/control_images.h"
#include "controls/simple/rating/rating.h"
#include "controls/simple/rating/rating_controller.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"

namespace {
// The colours of the library's stars, by state: filled, empty, hovered, greyed (fill, then outline).
constexpr COLORREF kFondsEtoile[ox::kRatingBuiltInStates] = {RGB(255, 190, 20), RGB(236, 236, 236), RGB(255, 222, 130),
                                                             RGB(190, 190, 190)};
constexpr COLORREF kTraitsEtoile[ox::kRatingBuiltInStates] = {RGB(214, 140, 0), RGB(150, 150, 150), RGB(220, 170, 40),
                                                              RGB(140, 140, 140)};
constexpr double kPi = 3.14159265358979323846;

RECT Intersection(const RECT& a, const RECT& b) {
  RECT r{};
  IntersectRect(&r, &a, &b);
  return r;
}
}  // namespace

CVueChampNotation_Win32::CVueChampNotation_Win32(CChampNotation* pclNotation) : CVueChamp_Win32(pclNotation) {}

CVueChampNotation_Win32::~CVueChampNotation_Win32() {
  LibereBande();
  LibereImage();
}

CChampNotation& CVueChampNotation_Win32::Notation() const { return *static_cast<CChampNotation*>(m_pclChamp); }

bool CVueChampNotation_Win32::bImageIntegree() const { return Notation().sGetNomImage().bVide(); }

// The format is known once the image is loaded, so `ChargeImage` must run before this is asked;
// until then the answer is false.
bool CVueChampNotation_Win32::bImageVectorielle() const {
  if (!m_pclImage) return false;
  const wchar_t* pszFormat = m_pclImage->pszGetFormat();
  return pszFormat && _wcsicmp(pszFormat, L"SVG") == 0;
}

int32_t CVueChampNotation_Win32::nNombreEtats() const {
  return bImageIntegree() ? ox::kRatingBuiltInStates : Notation().nGetNombreEtats();
}

int32_t CVueChampNotation_Win32::nNombreJeux() const {
  return Notation().bImageParMarque() ? int32_t(Notation().Plage().Maximum()) : 1;
}

// A state that the image lacks falls back: a greyed or hovered part uses the filled column, while
// an empty part is not drawn. An inactive control thus uses column 0 with 3 states and column 3
// with 4.
int32_t CVueChampNotation_Win32::nEtatPartie(int32_t nPartie) const {
  const int32_t s = nNombreEtats();
  switch (nPartie) {
    case ox::kRatingPartFilled:
      return Notation().bEstInactif() && s > 3 ? 3 : 0;
    case ox::kRatingPartEmpty:
      return s > 1 ? 1 : -1;
    default:
      return s > 2 ? 2 : 0;
  }
}

bool CVueChampNotation_Win32::bProprieteRedessine(Property) const { return true; }

// The strip has a column per state and set, so a new image, state count or number of marks makes
// it stale. It is dropped before the base class handles the change, so that a paint from there
// builds a new one.
void CVueChampNotation_Win32::Redessine(Property nPropriete, uint32_t nDrapeaux, intptr_t nInutilise) {
  switch (nPropriete) {
    case Property::Image:
      LibereBande();
      nRechargeImage();
      break;
    case Property::ImageStateCount:
    case Property::Maximum:
      LibereBande();
      break;
    default:
      break;
  }
  CVueChamp_Win32::Redessine(nPropriete, nDrapeaux, nInutilise);
}

void CVueChampNotation_Win32::Rafraichit() {
  if (m_bPeinture || !m_pclChamp) return;
  CVueChamp_Win32::Redessine(Property::Value, ox::kViewForce, 0);
}

// ---- Image

void CVueChampNotation_Win32::LibereImage() {
  // The member is cleared before the reference is given up, so it does not point to a released
  // image in the meantime.
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  m_nLargeurImage = m_nHauteurImage = 0;
}

void CVueChampNotation_Win32::LibereBande() {
  m_bande.Libere();
  m_nLargeurBande = m_nHauteurBande = m_nCoteBande = 0;
  m_nLargeurRect = m_nHauteurRect = 0;
  m_nFondBande = CLR_INVALID;
}

void CVueChampNotation_Win32::ChargeImage(int32_t) {
  LibereImage();
  // The library's own stars need no file: they are drawn at the size of the cells.
  if (bImageIntegree()) return;
  SIZE taille{};
  m_pclImage = ChargeImagePeintre(Notation().sGetNomImage().psz(), 0, taille);
  m_nLargeurImage = taille.cx;
  m_nHauteurImage = taille.cy;
}

int32_t CVueChampNotation_Win32::nRechargeImage() {
  ChargeImage(0);
  return 1;
}

SIZE CVueChampNotation_Win32::GetTailleImage() {
  if (!bImageIntegree() && !m_pclImage) ChargeImage(0);
  return SIZE{m_nLargeurImage, m_nHauteurImage};
}

// ---- Hit test

double CVueChampNotation_Win32::ValeurAuPoint(int32_t x, int32_t y) const {
  if (!m_pclChamp) return -1.0;
  const CChampNotation& notation = Notation();
  const int32_t n = int32_t(notation.Plage().Maximum());
  RECT client{};
  GetRectClient(client);
  if (n <= 0 || x < client.left || y < client.top || x >= client.right || y >= client.bottom) return -1.0;
  const int32_t c = (client.right - client.left) / n;
  // A client narrower than the marks has no cells: every point is past the last mark.
  if (c <= 0) return double(n);
  // In whole mode the first tenth of a mark still belongs to the value before it, which keeps 0
  // within reach. With cells of 20 pixels, x = 1 gives floor(0.95) = 0 and x = 5 gives floor(1.15)
  // = 1. In halves, x = 5 gives floor(1.4) * 0.5 = 0.5 and x = 12 gives floor(2.1) * 0.5 = 1.
  const double d = double(x) / c;
  double v = d;
  if (notation.nGetModeValeur() == ox::kRatingWhole)
    v = floor(d + 0.9);
  else if (notation.nGetModeValeur() == ox::kRatingHalves)
    v = floor(2 * d + 0.9) * 0.5;
  return std::min(v, double(n));
}

// ---- Paint

void CVueChampNotation_Win32::PeintContenu(CContexteDessin& contexte) {
  if (!m_pclChamp) return;
  // Keeps `Rafraichit` from starting a paint inside this one. It is cleared on the last line, so
  // an early return added in between would block later refreshes.
  m_bPeinture = true;
  // Named with its class because this class's own `PeintContenuDefaut` calls `PeintContenu` and
  // would recurse without end.
  CVueChamp_Win32::PeintContenuDefaut(contexte);
  CChampNotation& notation = Notation();
  RECT client{};
  GetRectClient(client);
  // The dragged range shows unless the control is drawn as the picture of something else; while the hover event
  // runs, its code's preview value shows instead.
  double dSurvol = 0;
  const double* pdSurvol = nullptr;
  CControleurNotation* pclControleur = notation.pclGetControleurNotation();
  if (notation.bEnEvenement()) {
    dSurvol = m_dApercu;
    pdSurvol = &dSurvol;
  } else if (pclControleur && pclControleur->bGlisse() && !notation.Peinture().bPeintPourAutre) {
    dSurvol = pclControleur->dGetSurvol();
    pdSurvol = &dSurvol;
  }
  DessineMarques(contexte, client, notation.ArrondiValeur(notation.Plage().Valeur()), pdSurvol);
  m_bPeinture = false;
}

void CVueChampNotation_Win32::Dessine(CContexteDessin& contexte, uint32_t, const RECT& rect, double y) {
  DessineMarques(contexte, rect, y, nullptr);
}

void CVueChampNotation_Win32::DessineMarques(CContexteDessin& contexte, const RECT& rect, double y,
                                             const double* pdSurvol) {
  if (!m_pclChamp) return;
  RECT r = rect;
  if (IsRectEmpty(&r) || !contexte.bRectVisible(&r)) return;
  CChampNotation& notation = Notation();
  if (!bImageIntegree() && !m_pclImage) ChargeImage(0);
  const bool bCharge = bImageIntegree() || m_pclImage;
  if (!bCharge) return;
  const int32_t nLargeur = r.right - r.left, nHauteur = r.bottom - r.top;
  // Other images are scaled by the painter as they are drawn and need no strip. Drawing in turn
  // for two rectangles of different sizes rebuilds the strip each time.
  if ((bImageIntegree() || bImageVectorielle()) &&
      (!m_bande.hDC || nLargeur != m_nLargeurRect || nHauteur != m_nHauteurRect))
    PrepareBande(contexte, r);

  const double n = notation.Plage().Maximum();
  // With value 2.5 of 5, the filled pass covers 0 to 2.5 and the empty one 2.5 to 5. The hovered
  // range comes last since it lies over them: a hover at 4 covers 2.5 to 4, or 3 to 4 with a
  // single mark.
  DessinePasse(contexte, r, 0, y, ox::kRatingPartFilled, y);
  DessinePasse(contexte, r, y, n, ox::kRatingPartEmpty, y);
  if (pdSurvol) {
    const double h = *pdSurvol;
    if (notation.bMarqueUnique())
      DessinePasse(contexte, r, std::max(0.0, h - 1), h, ox::kRatingPartHover, y);
    else
      DessinePasse(contexte, r, std::min(y, h), std::max(y, h), ox::kRatingPartHover, y);
  }
}

void CVueChampNotation_Win32::DessinePasse(CContexteDessin& contexte, const RECT& rect, double a, double b,
                                           int32_t nPartie, double dValeur) {
  if (a > b) return;
  const int32_t n = int32_t(Notation().Plage().Maximum());
  const int32_t c = (rect.right - rect.left) / n;
  if (c <= 0) return;
  RECT decoupe = rect;
  // With cells of 20 pixels, the filled range 0 to 2.5 ends at 50: the third cell, 40 to 60, is
  // filled up to there and the empty pass draws its rest.
  decoupe.left = rect.left + int32_t(c * a);
  decoupe.right = decoupe.left + int32_t((b - a) * c);
  if (IsRectEmpty(&decoupe)) return;
  for (int32_t i = 0; i < n; ++i) {
    const RECT cellule{rect.left + c * i, rect.top, rect.left + c * i + c, rect.bottom};
    DessineMarque(contexte, cellule, decoupe, i, nPartie, dValeur);
  }
}

void CVueChampNotation_Win32::DessineMarque(CContexteDessin& contexte, const RECT& cellule, const RECT& decoupe,
                                            int32_t nMarque, int32_t nPartie, double dValeur) {
  RECT zone = Intersection(cellule, decoupe);
  if (IsRectEmpty(&zone)) return;
  RECT visible = cellule;
  if (!contexte.bRectVisible(&visible)) return;
  CChampNotation& notation = Notation();
  // With a single mark, only the one that holds the value is filled.
  if (nPartie == ox::kRatingPartFilled && notation.bMarqueUnique() && nMarque + 1 < int32_t(dValeur))
    nPartie = ox::kRatingPartEmpty;
  // With a single mark and value 3, marks 0 and 1 have become empty parts and mark 2 stays filled.
  // An image of one state gives -1 for the empty ones, which are then left out.
  const int32_t nEtat = nEtatPartie(nPartie);
  if (nEtat < 0) return;
  const int32_t s = nNombreEtats();
  const int32_t nJeu = notation.bImageParMarque() ? nMarque : 0;
  // The sets follow one another: with 4 states and a set per mark, state 1 of mark 2 is column 4 *
  // 2 + 1 = 9.
  const int32_t nSousImage = s * nJeu + nEtat;

  // The mark is square, centred in a cell wider than high.
  RECT destination = cellule;
  const int32_t nHauteur = cellule.bottom - cellule.top;
  if (cellule.right - cellule.left > nHauteur) {
    destination.left = cellule.left + (cellule.right - cellule.left - nHauteur) / 2;
    destination.right = destination.left + nHauteur;
  }

  const bool bBande = m_bande.hDC && (bImageIntegree() || bImageVectorielle());
  if (bBande || bImageIntegree()) {
    RECT cible = Intersection(destination, zone);
    if (IsRectEmpty(&cible) || !contexte.hDC) return;
    RECT ecran = cible;
    contexte.DecaleRect(ecran);
    // A plain copy brings the strip's background along, so the target's first pixel must have that
    // colour. The strip is as high as the rectangle, so its rows are counted from the top of the
    // cell.
    if (bBande && GetPixel(contexte.hDC, ecran.left, ecran.top) == m_nFondBande) {
      const int32_t xSource = nSousImage * m_nCoteBande + (cible.left - destination.left) +
                              (m_nCoteBande - (destination.right - destination.left)) / 2;
      BitBlt(contexte.hDC, ecran.left, ecran.top, cible.right - cible.left, cible.bottom - cible.top, m_bande.hDC,
             xSource, cible.top - destination.top, SRCCOPY);
      return;
    }
    if (bImageIntegree()) {
      // Over another background the star is drawn where it stands, clipped to its part.
      RECT carre = destination;
      contexte.DecaleRect(carre);
      const ox::ScopedDcState sauve(contexte.hDC);
      IntersectClipRect(contexte.hDC, ecran.left, ecran.top, ecran.right, ecran.bottom);
      DessineEtoile(contexte.hDC, carre, nEtat);
      return;
    }
    // An SVG image over another background is drawn from the image itself, below.
  }

  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre || !m_pclImage) return;
  const int32_t nColonnes = s * nNombreJeux();
  const int32_t nLargeurSous = nColonnes > 0 ? m_nLargeurImage / nColonnes : 0;
  if (nLargeurSous <= 0 || m_nHauteurImage <= 0) return;
  RECT cible = Intersection(destination, zone);
  if (IsRectEmpty(&cible)) return;
  // The source is narrowed as much as the destination is.
  const double dEchelleX = double(nLargeurSous) / std::max(1L, destination.right - destination.left);
  const double dEchelleY = double(m_nHauteurImage) / std::max(1L, destination.bottom - destination.top);
  const RectPeintre source{nSousImage * nLargeurSous + int32_t((cible.left - destination.left) * dEchelleX),
                           int32_t((cible.top - destination.top) * dEchelleY),
                           std::max(1, int32_t((cible.right - cible.left) * dEchelleX)),
                           std::max(1, int32_t((cible.bottom - cible.top) * dEchelleY))};
  contexte.DecaleRect(cible);
  const RectPeintre dest{cible.left, cible.top, cible.right - cible.left, cible.bottom - cible.top};
  pclPeintre->DessinePartieImage(m_pclImage, &source, &dest, nullptr);
}

void CVueChampNotation_Win32::PrepareBande(CContexteDessin& contexte, const RECT& rect) {
  LibereBande();
  const int32_t n = int32_t(Notation().Plage().Maximum());
  const int32_t c = (rect.right - rect.left) / n;
  const int32_t h = rect.bottom - rect.top;
  // In a rectangle of 100 by 16 with 5 marks, a cell is 20 wide and the side is min(20, 16) = 16;
  // the stars' 4 states in one set then make a strip of 64 by 16.
  const int32_t nCote = std::min(c, h);
  if (nCote <= 0 || !contexte.hDC) return;
  const int32_t nSousImages = nNombreEtats() * nNombreJeux();
  if (!m_bande.bCree(contexte.hDC, nSousImages * nCote, h, 0, 0)) return;
  m_nCoteBande = nCote;
  m_nLargeurBande = nSousImages * nCote;
  m_nHauteurBande = h;
  m_nLargeurRect = rect.right - rect.left;
  m_nHauteurRect = h;
  // The strip's background is the one the marks stand on, so that they are copied as they are.
  RECT coin = rect;
  contexte.DecaleRect(coin);
  m_nFondBande = GetPixel(contexte.hDC, coin.left, coin.top);
  const COLORREF nFond = m_nFondBande == CLR_INVALID ? GetSysColor(COLOR_BTNFACE) : m_nFondBande;
  const RECT tout{0, 0, m_nLargeurBande, h};
  FillRect(m_bande.hDC, &tout, ox::GdiObject<HBRUSH>(CreateSolidBrush(nFond)).get());
  // Read back because the bitmap may hold a near colour instead of the one asked for;
  // `DessineMarque` compares the target's pixels with this one.
  m_nFondBande = GetPixel(m_bande.hDC, 0, 0);
  if (bImageIntegree()) {
    for (int32_t i = 0; i < nSousImages; ++i) {
      const RECT carre{i * nCote, 0, i * nCote + nCote, nCote};
      RECT place = carre;
      OffsetRect(&place, 0, (h - nCote) / 2);
      // With a set per mark the four states repeat along the strip, and the remainder finds the
      // state: column 9 is state 1.
      DessineEtoile(m_bande.hDC, place, i % ox::kRatingBuiltInStates);
    }
    return;
  }
  // Each of the image's equal columns is rendered at the side of a mark into its slot.
  const int32_t nLargeurSous = m_nLargeurImage / nSousImages;
  if (nLargeurSous <= 0 || m_nHauteurImage <= 0) return;
  CContexteDessin bande(m_bande.hDC, POINT{}, ox::kContextOffScreen);
  IPeintre* pclPeintre = bande.pclGetPeintre();
  if (!pclPeintre) return;
  for (int32_t i = 0; i < nSousImages; ++i) {
    const RectPeintre source{i * nLargeurSous, 0, nLargeurSous, m_nHauteurImage};
    const RectPeintre place{i * nCote, (h - nCote) / 2, nCote, nCote};
    pclPeintre->DessinePartieImage(m_pclImage, &source, &place, nullptr);
  }
}

void CVueChampNotation_Win32::DessineEtoile(HDC hdc, const RECT& carre, int32_t nEtat) {
  const int32_t nCote = std::min(carre.right - carre.left, carre.bottom - carre.top);
  if (nCote < 3) return;
  const double cx = (carre.left + carre.right) / 2.0;
  // The top point reaches 0.46 of the side above the centre and the lowest ones about 0.37 below
  // it, so moving the centre down by 0.04 nearly evens out the margins.
  const double cy = (carre.top + carre.bottom) / 2.0 + nCote * 0.04;
  const double rExterieur = nCote * 0.46;
  const double rInterieur = rExterieur * 0.40;
  POINT points[10];
  // Outer and inner points alternate every 36 degrees, starting at the top. In a square from 0 to
  // 50 the centre is (25, 27) and the radii are 23 and 9.2, which puts the first point at (25, 4).
  for (int32_t i = 0; i < 10; ++i) {
    const double r = (i % 2) ? rInterieur : rExterieur;
    const double angle = -kPi / 2 + i * kPi / 5;
    points[i] = POINT{LONG(lround(cx + r * cos(angle))), LONG(lround(cy + r * sin(angle)))};
  }
  const int32_t e = std::clamp(nEtat, 0, ox::kRatingBuiltInStates - 1);
  // The brush and the pen are declared before their selections and so outlive them, since GDI does
  // not delete a brush or pen that is still selected.
  const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(kFondsEtoile[e]));
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, std::max(1, nCote / 24), kTraitsEtoile[e]));
  const ox::ScopedSelect selectionBrosse(hdc, brosse.get());
  const ox::ScopedSelect selectionStylo(hdc, stylo.get());
  const int nModeAncien = SetPolyFillMode(hdc, WINDING);
  Polygon(hdc, points, 10);
  SetPolyFillMode(hdc, nModeAncien);
}
