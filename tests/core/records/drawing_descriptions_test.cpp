// Figure, fill and colour descriptions, the drawing parameter records and the font description.
#include "core/records/drawing_descriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Checks the contents of drawing records just after construction and after simple edits. A figure
// keeps two parallel tables, the operations and the numbers they consume, so a reader must take
// the right count of values for each operation. The tests below compare the parameter records with
// their expected words and take the font record to a LOGFONTW and back.
TEST(Records, FigureAndFillDescriptions) {
  CDescFigure figure;
  EXPECT_EQ(figure.tabOperations.nNombre(), 0);
  EXPECT_EQ(figure.nMot1, 1);
  figure.AjouteRectangle(10, 20, 30, 40);
  ASSERT_EQ(figure.tabOperations.nNombre(), 1);
  EXPECT_EQ(figure.tabOperations[0], CDescFigure::kPolygone);
  // The point count comes first, then the corners in order. Width 30 and height 40 from (10, 20)
  // put the opposite corner at (40, 60).
  const std::vector<double> attendu = {4, 10, 20, 40, 20, 40, 60, 10, 60};
  EXPECT_EQ(std::vector<double>(figure.tabValeurs.begin(), figure.tabValeurs.begin() + figure.tabValeurs.nNombre()),
            attendu);
  CDescFigure vide;
  vide.AjoutePolygone(nullptr, 0);
  // A polygon without points still writes its count, 0.
  EXPECT_EQ(vide.tabValeurs.nNombre(), 1);
  vide.AjouteLigne(1, 2, 3, 4);
  vide.AjouteArc(0, 0, 4, 4, 270, 90);
  // 1 for the empty polygon, 4 for the line and 6 for the arc: the last two write no count.
  EXPECT_EQ(vide.tabValeurs.nNombre(), 11);
  const CDescRemplissage remplissage;
  EXPECT_EQ(remplissage.mTransformation(2, 2), 1);
  const uint32_t rouge = 0xFF;
  const CDescRemplissage autre(&rouge, 128);
  EXPECT_EQ(autre.mTransformation(0, 0), 0);
  EXPECT_EQ(autre.nOpacite, 128);
  const CDescCouleur couleur(&rouge);
  EXPECT_EQ(couleur.nTaille, 24u);
  EXPECT_EQ(couleur.nGenre, 6);
}

TEST(Records, DrawingParameterRecords) {
  const uint32_t precedente = ox::gnCouleurParDefaut;
  ox::gnCouleurParDefaut = 0x00123456;
  const CParamDessinTexte texte(7, 9);
  // The colour is read when the record is built, so the global can be put back before the
  // comparison.
  ox::gnCouleurParDefaut = precedente;
  // The first word is the size, 18 words of 4 bytes. The two arguments appear in reverse order, 9
  // before 7.
  const int32_t attendu[18] = {72, 9, 7, 1, 0, 1, 0, 0, 0x00123456, -1, 0, 0, -1, 0, 0, -1, -1, 0};
  int32_t mots[18];
  std::memcpy(mots, &texte, sizeof mots);
  EXPECT_TRUE(std::equal(mots, mots + 18, attendu));

  CParamImageSource image;
  EXPECT_EQ(image.nTaille, sizeof(CParamImageSource));
  EXPECT_EQ(image.nCouleur, 0xFF00FFu);
  EXPECT_EQ(image.nMot7, 2);
  EXPECT_EQ(image.nMot9, 255);
  image.pszTexte = static_cast<wchar_t*>(malloc(8));
  image.LibereTexte();
  EXPECT_EQ(image.pszTexte, nullptr);
  image.LibereTexte();  // nothing left to free
}

TEST(Records, FontDescription) {
  CEnregPolice police;
  LOGFONTW lf;
  police.VersLogFont(lf);
  EXPECT_EQ(lf.lfHeight, -16);
  EXPECT_EQ(lf.lfWeight, 400);
  EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
  EXPECT_STREQ(lf.lfFaceName, L"Arial");
  lf.lfHeight = -13;
  lf.lfWeight = 600;
  lf.lfOrientation = 455;
  police.DepuisLogFont(lf);
  // At 96 dots per inch, 13 pixels are 9.75 points, rounded to 10. The way back gives 13.33, hence
  // 13.
  EXPECT_EQ(police.nTaillePoints, 10);
  // Weight 600 is not enough for bold, and 900 below comes back as 700 because only a style bit is
  // kept.
  EXPECT_EQ(police.nStylePolice, 0);
  // LOGFONTW counts tenths of a degree and the record whole degrees, so 455 becomes 45 and returns
  // as 450.
  EXPECT_EQ(police.nAnglePolice, 45);
  police.VersLogFont(lf);
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfOrientation, 450);
  lf.lfWeight = 900;
  police.DepuisLogFont(lf);
  police.VersLogFont(lf);
  EXPECT_EQ(lf.lfWeight, 700);
  police.SetNom(std::wstring(40, L'f').c_str());
  // The name is cut to 31 characters, which leaves one unit for the terminator.
  EXPECT_EQ(std::wstring(police.szNomPolice), std::wstring(31, L'f'));
}

TEST(Records, AFontCopyTakesEverythingButTheRecordsSize) {
  CEnregPolice source;
  source.SetNom(L"Courier New");
  source.nStylePolice = 8 | 4 | 1;
  source.nTaillePoints = 14;
  source.nAnglePolice = 90;
  source.nMot = 7;
  // Deliberately not the real size, so that the copy can be seen keeping its own 108.
  source.nTailleEnreg = 64;
  source.nJeuCaracteresPolice = 0x1A2;
  source.nMots[0] = 1, source.nMots[1] = 2, source.nMots[2] = 3;
  CEnregPolice copie;
  copie.Copie(source);
  EXPECT_STREQ(copie.szNomPolice, L"Courier New");
  EXPECT_EQ(copie.nStylePolice, 13);
  EXPECT_EQ(copie.nTaillePoints, 14);
  EXPECT_EQ(copie.nAnglePolice, 90);
  EXPECT_EQ(copie.nMot, 7);
  EXPECT_EQ(copie.nTailleEnreg, 108u);
  EXPECT_EQ(copie.nJeuCaracteresPolice, 0x1A2);
  // The weights 1, 10 and 100 would reveal swapped words as well as wrong ones.
  EXPECT_EQ(copie.nMots[0] + copie.nMots[1] * 10 + copie.nMots[2] * 100, 321);
  // The conversion from a LOGFONTW keeps the high bits of the character-set word.
  LOGFONTW lf;
  copie.VersLogFont(lf);
  // Only the low byte of 0x1A2 fits in lfCharSet, so the 0x100 must survive in the record itself.
  EXPECT_EQ(lf.lfCharSet, 0xA2);
  copie.DepuisLogFont(lf);
  EXPECT_EQ(copie.nJeuCaracteresPolice, 0x1A2);
  EXPECT_EQ(copie.nStylePolice, 12);  // bit 0 is cleared
}

}  // namespace
