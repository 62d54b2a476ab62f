// Geometry records passed around by the drawing and layout code: CRectangle {x, y, width, height}, the
// system's edge rectangle CRectSysteme {left, top, right, bottom}, the pen description record and
// CQuadrilatere, the four corners of a bevelled shape.
#ifndef CORE_GEOMETRY_RECTANGLE_H_
#define CORE_GEOMETRY_RECTANGLE_H_

#include <windows.h>

#include <stdint.h>

// The width and the height of a system rectangle.
inline int32_t nLargeur(const RECT& rc) { return rc.right - rc.left; }
inline int32_t nHauteur(const RECT& rc) { return rc.bottom - rc.top; }

class CRectangle {
 public:
  CRectangle() = default;
  CRectangle(int32_t x_, int32_t y_, int32_t largeur, int32_t hauteur)
      : x(x_), y(y_), nLargeur(largeur), nHauteur(hauteur) {}
  explicit CRectangle(const RECT& rect) { DepuisRECT(rect); }
  // Each value rounded half up.
  CRectangle(double x_, double y_, double largeur, double hauteur);

  void Copie(const CRectangle& autre) { *this = autre; }
  void SetLTRB(int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
  void DepuisRECT(const RECT& rect) { SetLTRB(rect.left, rect.top, rect.right, rect.bottom); }
  RECT VersRECT() const { return RECT{x, y, x + nLargeur, y + nHauteur}; }
  // Touching rectangles intersect.
  bool bIntersecte(const CRectangle& autre) const;
  // Edges included.
  bool bContient(POINT point) const;
  bool bEstVide() const { return nLargeur < 1 || nHauteur < 1; }
  bool bEstNul() const { return x == 0 && y == 0 && nLargeur == 0 && nHauteur == 0; }
  static CRectangle Union(const CRectangle& a, const CRectangle& b);
  bool operator==(const CRectangle&) const = default;

  int32_t x = 0;
  int32_t y = 0;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
};
static_assert(sizeof(CRectangle) == 16);

class CRectSysteme : public RECT {
 public:
  CRectSysteme() : RECT{0, 0, 0, 0} {}
  CRectSysteme(LONG gauche, LONG haut, LONG droite, LONG bas) : RECT{gauche, haut, droite, bas} {}
  // left <= x < right and top <= y < bottom.
  bool bContientPoint(LONG x, LONG y) const;
  void Fixe(LONG gauche, LONG haut, LONG droite, LONG bas) { SetRect(this, gauche, haut, droite, bas); }
  // Each side moves inward by the amount.
  void Reduit(LONG dx, LONG dy) { InflateRect(this, -dx, -dy); }
  void Decale(LONG dx, LONG dy) { OffsetRect(this, dx, dy); }
};

// The pen description record, versioned by its size (64 bytes today).
struct stParamDessin {
  uint32_t nTaille;
  int32_t nStyle;
  int32_t nEpaisseur;
  uint32_t nCouleur;
  int32_t nMot16;
  uint8_t nOctet20;
  uint8_t reserve21[3];
  int32_t nMot24;
  int32_t nMot28;
  double rReel32;
  int32_t nMots40[3];
  uint8_t reserve52[4];
  double rEpaisseur;
};
static_assert(sizeof(stParamDessin) == 64);
void InitParamDessin(stParamDessin& parametres);
void InitParamDessinPolice(stParamDessin& parametres, int32_t style, int32_t epaisseur, uint32_t couleur);
void CopieParamDessin(stParamDessin& parametres, const stParamDessin& autre);
// Upgrades a record of an older (smaller) layout, given as its bytes.
void ConvertitParamDessin(stParamDessin& parametres, const void* ancien);

class CQuadrilatere {
 public:
  void CalculeHorizontal(int32_t d1, int32_t d2, int32_t a, int32_t b);
  void CalculeVertical(int32_t d1, int32_t d2, int32_t a, int32_t b);
  void CalculeBiseau(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t retrait, bool inverse);
  void CalculeBiseauSymetrique(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t retrait, bool inverse);

  int32_t nGauche = 0, nHaut = 0, nDroite = 0, nBas = 0;
  int32_t bVertical = 0;
  POINT points[4] = {};
};

#endif  // CORE_GEOMETRY_RECTANGLE_H_
