/*
 * Computes integer rectangles, pen description records and bevel corners. The record functions
 * stamp the current size, so a record of any older size becomes a current one by passing through
 * ConvertitParamDessin. The bevel functions turn a retreat into two insets, then let the
 * horizontal or vertical variant place the four corners between the shape's stored bounds.
 */
#include "core/geometry/rectangle.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr uint32_t kTailleParamDessin = 64;
// Each threshold is the offset of a field plus one, here 28 + 1. A record of 32 bytes thus has the
// word at 28 but not the real at 32.
constexpr uint32_t kTailleAvecMot28 = 29;
constexpr uint32_t kTailleAvecReel32 = 33;
constexpr uint32_t kTailleAvecMots40 = 49;
constexpr uint32_t kTailleAvecEpaisseurReelle = 57;
// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2.
int32_t Arrondi(double v) { return int32_t(std::floor(v + 0.5)); }
}  // namespace

CRectangle::CRectangle(double x_, double y_, double largeur, double hauteur)
    : x(Arrondi(x_)), y(Arrondi(y_)), nLargeur(Arrondi(largeur)), nHauteur(Arrondi(hauteur)) {}

void CRectangle::SetLTRB(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) {
  x = gauche;
  y = haut;
  nLargeur = droite - gauche;
  nHauteur = bas - haut;
}

bool CRectangle::bIntersecte(const CRectangle& autre) const {
  return autre.x <= x + nLargeur && autre.x + autre.nLargeur >= x && autre.y <= y + nHauteur &&
         autre.y + autre.nHauteur >= y;
}

bool CRectangle::bContient(POINT point) const {
  return point.x >= x && point.x <= x + nLargeur && point.y >= y && point.y <= y + nHauteur;
}

// Empty rectangles are not skipped: an all-zero one joined with (10, 10, 5, 5) gives (0, 0, 15,
// 15).
CRectangle CRectangle::Union(const CRectangle& a, const CRectangle& b) {
  CRectangle u;
  u.x = std::min(a.x, b.x);
  u.y = std::min(a.y, b.y);
  u.nLargeur = std::max(a.x + a.nLargeur, b.x + b.nLargeur) - u.x;
  u.nHauteur = std::max(a.y + a.nHauteur, b.y + b.nHauteur) - u.y;
  return u;
}

bool CRectSysteme::bContientPoint(LONG px, LONG py) const { return PtInRect(this, POINT{px, py}) != FALSE; }

void InitParamDessin(stParamDessin& p) {
  std::memset(&p, 0, sizeof p);
  p.nTaille = kTailleParamDessin;
  p.nEpaisseur = 1;
  p.nCouleur = 0;
  p.nOctet20 = 0xFF;
  // New records start with 2, while ConvertitParamDessin gives 3 to old records that lack this
  // field.
  p.nMot28 = 2;
  p.rReel32 = 10.0;
  p.rEpaisseur = 1.0;
}

void InitParamDessinPolice(stParamDessin& p, int32_t style, int32_t epaisseur, uint32_t couleur) {
  InitParamDessin(p);
  p.nStyle = style;
  p.nEpaisseur = epaisseur;
  p.nCouleur = couleur;
  p.rEpaisseur = epaisseur;
}

void CopieParamDessin(stParamDessin& p, const stParamDessin& autre) {
  p = autre;
  // Set after the assignment, which also copies the size of the source.
  p.nTaille = kTailleParamDessin;
}

// The first 28 bytes are read whatever the stated size, so the source must have at least those.
void ConvertitParamDessin(stParamDessin& p, const void* ancien) {
  const auto* octets = static_cast<const uint8_t*>(ancien);
  uint32_t taille = 0;
  std::memcpy(&taille, octets, 4);
  const auto copie = [&](void* champ, size_t decalage, size_t n) { std::memcpy(champ, octets + decalage, n); };
  p.nTaille = kTailleParamDessin;
  copie(&p.nStyle, 4, 4);
  copie(&p.nEpaisseur, 8, 4);
  copie(&p.nCouleur, 12, 4);
  copie(&p.nMot16, 16, 4);
  copie(&p.nOctet20, 20, 1);
  copie(&p.nMot24, 24, 4);
  if (taille >= kTailleAvecMot28)
    copie(&p.nMot28, 28, 4);
  else
    p.nMot28 = 3;
  if (taille >= kTailleAvecReel32)
    copie(&p.rReel32, 32, 8);
  else
    p.rReel32 = 10.0;
  if (taille >= kTailleAvecMots40) {
    copie(&p.nMots40[1], 44, 4);
    copie(&p.nMots40[2], 48, 4);
  } else {
    p.nMots40[1] = p.nMots40[2] = 0;
  }
  double reel = 0;
  if (taille >= kTailleAvecEpaisseurReelle) copie(&reel, 56, 8);
  // The real thickness counts only if it rounds up to the integer one: 1.5 is kept beside 2, but
  // beside 3 the result is 3.0.
  p.rEpaisseur =
      (taille >= kTailleAvecEpaisseurReelle && p.nEpaisseur == int32_t(std::ceil(reel))) ? reel : p.nEpaisseur;
}

void CQuadrilatere::CalculeHorizontal(int32_t d1, int32_t d2, int32_t a, int32_t b) {
  points[0] = {nGauche + d1, a};
  points[1] = {nGauche + d2, b};
  points[2] = {nDroite - d2, b};
  points[3] = {nDroite - d1, a};
}

void CQuadrilatere::CalculeVertical(int32_t d1, int32_t d2, int32_t a, int32_t b) {
  points[0] = {a, nHaut + d1};
  points[1] = {b, nHaut + d2};
  points[2] = {b, nBas - d2};
  points[3] = {a, nBas - d1};
}

// One edge keeps its full length and the other is shortened at both ends. From 0 to 100 with a
// retreat of 5, the first edge runs from 5 to 95 and the second from 0 to 100; inverse swaps them.
void CQuadrilatere::CalculeBiseau(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t retrait, bool inverse) {
  const int32_t d1 = inverse ? 0 : retrait, d2 = inverse ? retrait : 0;
  if (bVertical)
    CalculeVertical(d1, d2, x1, x2);
  else
    CalculeHorizontal(d1, d2, y1, y2);
}

void CQuadrilatere::CalculeBiseauSymetrique(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t retrait,
                                            bool inverse) {
  // Opposite insets: with the same numbers the first edge runs from -5 to 105 and the second from
  // 5 to 95.
  const int32_t d1 = inverse ? retrait : -retrait, d2 = -d1;
  if (bVertical)
    CalculeVertical(d1, d2, x1, x2);
  else
    CalculeHorizontal(d1, d2, y1, y2);
}
