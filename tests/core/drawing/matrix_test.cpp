// Transformation matrices.
#include "core/geometry/matrix.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(Matrix, Factories) {
  CMatrice m;
  MatriceTranslation(m, 5, -2);
  // Applies the matrix to the point (1, 1): the third column holds the shift, so 1 + 5 = 6 and 1 -
  // 2 = -1.
  EXPECT_EQ(m(0, 0) * 1 + m(0, 1) * 1 + m(0, 2), 6);
  EXPECT_EQ(m(1, 0) * 1 + m(1, 1) * 1 + m(1, 2), -1);
  MatriceRotation(m, std::numbers::pi / 2);
  // The cosine of the rounded quarter turn is not exactly zero, hence the tolerance.
  EXPECT_NEAR(m(0, 0), 0, 1e-12);
  EXPECT_NEAR(m(0, 1), -1, 1e-12);
  EXPECT_NEAR(m(1, 0), 1, 1e-12);
  EXPECT_EQ(m(2, 2), 1);
  MatriceEchelle(m, 2, 3);
  EXPECT_EQ(m(1, 1), 3);
  CMatrice grande(4);
  grande.rElements[15] = 42;
  // Assignment takes over the dimension and 3 × 3 elements but leaves the rest of the storage
  // alone.
  grande = *pMatriceIdentite();
  EXPECT_EQ(grande.nDimension, 3);
  EXPECT_EQ(grande.rElements[15], 42);  // beyond the 9 copied elements
  EXPECT_EQ(pMatriceNulle()->rElements[0], 0);
}

}  // namespace
