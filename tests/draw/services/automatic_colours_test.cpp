// The series of automatic colours: the palettes as they stand, the steps lighter and darker past the first eleven
// within their bounds, the pale style, the 1-based index and the process's count, and the colour of a named
// category.
#include "draw/services/automatic_colours.h"

#include <gtest/gtest.h>

#include "draw/services/colour_conversion.h"

namespace {

double Lightness(uint32_t colour) {
  double hsl[3] = {};
  CouleurVersTSL(hsl, colour);
  return hsl[1];
}

TEST(AutomaticColours, ThePalettesComeFirstThenTheirHuesInLighterAndDarkerSteps) {
  EXPECT_EQ(nCouleurAutomatique(0, ox::kAutomaticColoursBright), 0x69BFFFu);
  EXPECT_EQ(nCouleurAutomatique(10, ox::kAutomaticColoursBright), 0x40D4FFu);
  EXPECT_EQ(nCouleurAutomatique(0, ox::kAutomaticColoursSecond), 0x2DBF8Eu);
  EXPECT_EQ(nCouleurAutomatique(3, 7), 0xFFA3B2u) << "an unknown style reads as the bright palette";
  const double base = Lightness(0x69BFFF);
  // 11 is one step lighter, 22 two, 33 one darker, 44 two darker; the series starts again at 121.
  EXPECT_NEAR(Lightness(nCouleurAutomatique(11, 0)), base + 4.5, 0.8);
  EXPECT_NEAR(Lightness(nCouleurAutomatique(22, 0)), base + 9, 0.8);
  EXPECT_NEAR(Lightness(nCouleurAutomatique(33, 0)), base - 4.5, 0.8);
  EXPECT_NEAR(Lightness(nCouleurAutomatique(44, 0)), base - 9, 0.8);
  EXPECT_EQ(nCouleurAutomatique(121, 0), nCouleurAutomatique(0, 0));
  for (uint32_t n = 0; n < 121; ++n) {
    SCOPED_TRACE(n);
    const double l = Lightness(nCouleurAutomatique(n, 0));
    if (n >= 11) EXPECT_GE(l, 9.5);
    if (n >= 11) EXPECT_LE(l, 92.5);
    EXPECT_GE(Lightness(nCouleurAutomatique(n, ox::kAutomaticColoursPale)), 79.5) << "pale, the first eleven too";
  }
  EXPECT_NE(nCouleurAutomatique(0, ox::kAutomaticColoursPale), 0x2DBF8Eu);
}

TEST(AutomaticColours, AnIndexCountsFromOneAndMinusOneTakesTheNextOfTheCount) {
  EXPECT_EQ(nCouleurAutomatiqueIndice(1, 0), 0x69BFFFu);
  EXPECT_EQ(nCouleurAutomatiqueIndice(11, 0), 0x40D4FFu);
  EXPECT_EQ(nCouleurAutomatiqueIndice(0, 0), nCouleurAutomatiqueIndice(1, 0));
  EXPECT_EQ(nCouleurAutomatiqueIndice(-5, 0), nCouleurAutomatiqueIndice(1, 0));
  const uint32_t first = nCouleurAutomatiqueIndice(-1, 0);
  const uint32_t second = nCouleurAutomatiqueIndice(-1, 0);
  EXPECT_NE(first, second) << "the count moves on";
}

TEST(AutomaticColours, ANamedCategoryTakesItsNumberOrTheColourOfItsCharactersWhateverTheirCase) {
  EXPECT_EQ(nCouleurAutomatiqueTexte(L"3"), 0xF89DD7u);
  EXPECT_EQ(nCouleurAutomatiqueTexte(L""), 0x69BFFFu);
  EXPECT_EQ(nCouleurAutomatiqueTexte(nullptr), 0x69BFFFu);
  EXPECT_EQ(nCouleurAutomatiqueTexte(L"abc"), nCouleurAutomatiqueTexte(L"ABC"));
  // "ABC": (198 x 743 + 89) mod 33 = 23, colour 1 two steps lighter.
  EXPECT_EQ(nCouleurAutomatiqueTexte(L"ABC"), nCouleurAutomatique(23, 0));
}

}  // namespace
