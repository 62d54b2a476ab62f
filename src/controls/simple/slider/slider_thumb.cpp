/*
 * Holds the slider thumb's rectangle and picture, and draws it. Loading a picture drops the one
 * before, then sizes the rectangle from the new one. Drawing then picks one of three ways: the
 * style's plain frame, a built-in shape drawn with GDI from a table entry and seven stored
 * colours, or the user's picture through the painter.
 */
#include "controls/simple/slider/slider_thumb.h"

#include <utility>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/images/image_parameters.h"

namespace {
// The thumb frame's kind after construction: raised.
constexpr int32_t kGenreCadreCurseur = 3;
// Indexes into the seven scheme colours of the built-in pictures (`ox::kDefaultReplacements`).
enum IndiceCouleur : int32_t { kClair = 0, kOmbre = 1, kFace = 2, kClairDoux = 5, kTexte = 6 };

// The pictures, two states side by side; the size is that of one state.
constexpr ox::BuiltInThumb kImagesInternes[] = {
    {2, 7518, 11, 22}, {3, 7521, 22, 11}, {4, 7519, 11, 22}, {5, 7520, 22, 11},
    {6, 7522, 13, 22}, {7, 7525, 22, 14}, {8, 7523, 13, 22}, {9, 7524, 22, 14},
};

// Where the point of a built-in thumb looks.
enum Pointe : int32_t { kVersBas, kVersDroite, kVersHaut, kVersGauche };
// Resources 7520 and 7524, the two that point left, take the default branch.
Pointe nPointe(int32_t nRessource) {
  switch (nRessource) {
    case 7518:
    case 7522:
      return kVersBas;
    case 7521:
    case 7525:
      return kVersDroite;
    case 7519:
    case 7523:
      return kVersHaut;
    default:
      return kVersGauche;
  }
}

void Trait(HDC hdc, COLORREF couleur, const POINT* points, int nPoints) {
  // The pen is declared before its selection, so on the way out the old pen is selected back
  // before this one is deleted; GDI does not delete a selected pen properly.
  const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, 1, couleur));
  const ox::ScopedSelect ancien(hdc, stylo.get());
  Polyline(hdc, points, nPoints);
}
}  // namespace

// The result points into a constant table, so it stays valid and must not be freed. Kinds outside
// 2 to 9 give null.
const ox::BuiltInThumb* ox::pclThumbPicture(int32_t nGenre) {
  for (const BuiltInThumb& image : kImagesInternes)
    if (image.nGenre == nGenre) return &image;
  return nullptr;
}

CCadreCurseur::CCadreCurseur() : CCadre(kGenreCadreCurseur) { CalculeCouleurs(); }

CCadreCurseur::~CCadreCurseur() { LibereImage(); }

void CCadreCurseur::CalculeCouleurs() {
  // The RGB values are a snapshot taken now, which is why a change of the system colours needs
  // RechargeCouleurs.
  for (int i = 0; i < ox::kReplacementCount; ++i) m_anCouleurs[i] = uint32_t(nCouleurRGB(ox::kDefaultReplacements[i]));
}

void CCadreCurseur::LibereImage() {
  // The member is emptied before the reference is given back, so it never points to a released
  // picture.
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  m_nRessource = 0;
  m_bAImage = false;
}

// The number comes by value, which RechargeCouleurs relies on: it passes m_nRessource, which
// LibereImage sets to 0. A number not in the table leaves the thumb without a picture, its
// rectangle unchanged.
void CCadreCurseur::ChargeImageInterne(int32_t nRessource) {
  LibereImage();
  for (const ox::BuiltInThumb& image : kImagesInternes) {
    if (image.nRessource != nRessource) continue;
    CalculeCouleurs();
    m_nRessource = nRessource;
    m_bDeuxEtats = true;
    m_bAImage = true;
    TailleDepuisImage();
    return;
  }
}

void CCadreCurseur::SetImage(IImagePeintre* pclImage) {
  LibereImage();
  // Null only removes the picture; the plain frame is drawn from then on.
  if (!pclImage) return;
  pclImage->nAjouteReference();
  m_pclImage = pclImage;
  m_bAImage = true;
  TailleDepuisImage();
}

// Built-in sizes are for one state, so the width is doubled here to match the halving at the end.
// Resource 7518 (11 by 22) at 120 dpi gives 14 and 28 after MulDiv's rounding: 28 wide for both
// states, then a thumb of 14 by 28. A user picture's size is not scaled by m_nDpi.
void CCadreCurseur::TailleDepuisImage() {
  int32_t nLargeur = 0, nHauteur = 0;
  if (m_nRessource) {
    for (const ox::BuiltInThumb& image : kImagesInternes)
      if (image.nRessource == m_nRessource)
        nLargeur = MulDiv(image.nLargeur, m_nDpi, ox::kDesignDpi) * 2,
        nHauteur = MulDiv(image.nHauteur, m_nDpi, ox::kDesignDpi);
  } else if (m_pclImage) {
    if (ICompagnonImage* pclTaille = m_pclImage->pclGetCompagnon())
      pclTaille->GetTaille(&nLargeur, &nHauteur);
    else
      nLargeur = m_pclImage->nGetLargeur(), nHauteur = m_pclImage->nGetHauteur();
  } else {
    return;
  }
  rect = RECT{0, 0, m_bDeuxEtats ? nLargeur / 2 : nLargeur, nHauteur};
}

void CCadreCurseur::RechargeCouleurs() {
  if (m_nRessource) ChargeImageInterne(m_nRessource);
}

// The frame `modele` is used only without a picture, and is first moved to the thumb's rectangle.
void CCadreCurseur::DessineCurseur(CContexteDessin& contexte, CCadre& modele, bool bEnfonce) {
  if (!m_bAImage) {
    modele.SetRect(rect);
    modele.Dessine(contexte);
    return;
  }
  if (m_nRessource) {
    DessineImageInterne(contexte, bEnfonce);
    return;
  }
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclPeintre || !m_pclParam) return;
  m_pclParam->SetNombreDessins(m_bDeuxEtats ? 2 : 1, 1);
  // Drawings are counted from 1: 2 is the pressed state. A one-state picture shows 1 even when
  // pressed.
  m_pclParam->SetDessinCourant(m_bDeuxEtats && bEnfonce ? 2 : 1);
  // A copy is shifted to the context's origin; the thumb's own rectangle stays in client
  // coordinates.
  RECT r = rect;
  contexte.DecaleRect(r);
  const RectPeintre destination{r.left, r.top, r.right - r.left, r.bottom - r.top};
  pclPeintre->DessineImage(m_pclImage, m_pclParam, &destination);
}

// Our own artwork: a pointed face with a light edge on the lit sides and a dark edge on the others.
void CCadreCurseur::DessineImageInterne(CContexteDessin& contexte, bool bEnfonce) {
  const HDC hdc = contexte.hDC;
  if (!hdc) return;
  RECT r = rect;
  contexte.DecaleRect(r);
  // RECT leaves out its right and bottom edges, so the last pixels drawn are one less.
  const int32_t l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
  const int32_t w = r.right - r.left, h = r.bottom - r.top;
  POINT p[6];
  switch (nPointe(m_nRessource)) {
    case kVersBas: {
      // The slope's height, half the width plus one. For 11 by 22 at the origin it is 6, giving
      // corners (0,0), (10,0), (10,15), (5,21), (0,15). Inside this case the local hides the
      // function of the same name.
      const int32_t nPointe = w / 2 + 1;
      p[0] = {l, t}, p[1] = {rr, t}, p[2] = {rr, b - nPointe}, p[3] = {l + w / 2, b}, p[4] = {l, b - nPointe};
      break;
    }
    case kVersHaut: {
      const int32_t nPointe = w / 2 + 1;
      p[0] = {l, b}, p[1] = {l, t + nPointe}, p[2] = {l + w / 2, t}, p[3] = {rr, t + nPointe}, p[4] = {rr, b};
      break;
    }
    case kVersDroite: {
      const int32_t nPointe = h / 2 + 1;
      p[0] = {l, t}, p[1] = {rr - nPointe, t}, p[2] = {rr, t + h / 2}, p[3] = {rr - nPointe, b}, p[4] = {l, b};
      break;
    }
    case kVersGauche: {
      const int32_t nPointe = h / 2 + 1;
      p[0] = {rr, t}, p[1] = {rr, b}, p[2] = {l + nPointe, b}, p[3] = {l, t + h / 2}, p[4] = {l + nPointe, t};
      break;
    }
  }
  // Polygon closes its five corners by itself; this sixth point lets Polyline come back to the
  // start in the last branch below.
  p[5] = p[0];
  {
    // The block puts the old brush and pen back, and deletes these, before the edges are drawn
    // over the filled shape.
    const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(m_anCouleurs[bEnfonce ? kClairDoux : kFace]));
    const ox::GdiObject<HPEN> stylo(CreatePen(PS_SOLID, 1, m_anCouleurs[kOmbre]));
    const ox::ScopedSelect ancienneBrosse(hdc, brosse.get());
    const ox::ScopedSelect ancienStylo(hdc, stylo.get());
    Polygon(hdc, p, 5);
  }
  // The outline in the shadow colour; the edges away from the light darker still, unless pressed.
  const COLORREF clair = m_anCouleurs[bEnfonce ? kTexte : kOmbre];
  const COLORREF sombre = m_anCouleurs[bEnfonce ? kOmbre : kTexte];
  const Pointe pointe = nPointe(m_nRessource);
  if (pointe == kVersBas || pointe == kVersDroite) {
    // For a thumb pointing down, this run is the left and top edges; the next goes down the right
    // side, round the point and back to the left side.
    const POINT lit[] = {p[4], p[0], p[1]};
    Trait(hdc, clair, lit, 3);
    const POINT ombre[] = {p[1], p[2], p[3], p[4]};
    Trait(hdc, sombre, ombre, 4);
  } else {
    const POINT lit[] = {p[0], p[1], p[2]};
    Trait(hdc, clair, lit, 3);
    const POINT ombre[] = {p[2], p[3], p[4], p[5]};
    Trait(hdc, sombre, ombre, 4);
  }
}
