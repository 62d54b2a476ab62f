/*
 * Builds 3 × 3 plane transformations by copying a shared identity and overwriting a few elements.
 * The output therefore becomes 3 × 3 whatever its dimension was, and it is returned so that calls
 * can be nested.
 */
#include "core/geometry/matrix.h"

#include <algorithm>
#include <cmath>

// The clamp keeps the fill inside the array: 0 becomes 1 and 9 becomes 4.
CMatrice::CMatrice(int32_t dimension) : nDimension(std::clamp(dimension, 1, kDimensionMax)) {
  std::fill(rElements, rElements + nDimension * nDimension, 0.0);
}

CMatrice::CMatrice(const CMatrice& autre) { *this = autre; }

CMatrice& CMatrice::operator=(const CMatrice& autre) {
  if (this == &autre) return *this;  // std::copy may not copy a range onto itself
  nDimension = autre.nDimension;
  std::copy(autre.rElements, autre.rElements + nDimension * nDimension, rElements);
  return *this;
}

const CMatrice* pMatriceNulle() {
  static const CMatrice nulle(3);
  return &nulle;
}

const CMatrice* pMatriceIdentite() {
  static const CMatrice identite = [] {
    CMatrice m(3);
    for (int32_t i = 0; i < 3; ++i) m(i, i) = 1.0;
    return m;
  }();
  return &identite;
}

CMatrice& MatriceTranslation(CMatrice& sortie, double tx, double ty) {
  sortie = *pMatriceIdentite();
  sortie(0, 2) = tx;
  sortie(1, 2) = ty;
  return sortie;
}

CMatrice& MatriceEchelle(CMatrice& sortie, double sx, double sy) {
  sortie = *pMatriceIdentite();
  sortie(0, 0) = sx;
  sortie(1, 1) = sy;
  return sortie;
}

CMatrice& MatriceRotation(CMatrice& sortie, double angle) {
  sortie = *pMatriceIdentite();
  // With column vectors, a quarter turn takes (1, 0) to (0, 1).
  sortie(0, 0) = std::cos(angle);
  sortie(0, 1) = -std::sin(angle);
  sortie(1, 0) = std::sin(angle);
  sortie(1, 1) = std::cos(angle);
  return sortie;
}
