// CMatrice: a square matrix of up to 4 × 4 reals stored in place, row-major with the dimension as stride.
// Plane transformations are 3 × 3 matrices on homogeneous coordinates (x, y, 1).
#ifndef CORE_GEOMETRY_MATRIX_H_
#define CORE_GEOMETRY_MATRIX_H_

#include <stdint.h>

class CMatrice {
 public:
  static constexpr int32_t kDimensionMax = 4;

  explicit CMatrice(int32_t dimension = 3);
  // Copies the dimension and the first n × n elements; the others stay as they were.
  CMatrice(const CMatrice& autre);
  CMatrice& operator=(const CMatrice& autre);

  double& operator()(int32_t ligne, int32_t colonne) { return rElements[ligne * nDimension + colonne]; }
  double operator()(int32_t ligne, int32_t colonne) const { return rElements[ligne * nDimension + colonne]; }

  double rElements[kDimensionMax * kDimensionMax] = {};
  int32_t nDimension;
};

const CMatrice* pMatriceNulle();
const CMatrice* pMatriceIdentite();
CMatrice& MatriceTranslation(CMatrice& sortie, double tx, double ty);
CMatrice& MatriceEchelle(CMatrice& sortie, double sx, double sy);
// Counter-clockwise with y up (clockwise on a screen).
CMatrice& MatriceRotation(CMatrice& sortie, double angle);

#endif  // CORE_GEOMETRY_MATRIX_H_
