// Fills: hand-made records, descriptions, recolouring and the gradient's pixels in a memory bitmap.
#include "draw/fills/fill.h"

#include <gtest/gtest.h>

#include "support/memory_bitmap.h"

#include <functional>
#include <vector>

#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "draw/context/drawing_context.h"
#include "draw/services/colour_conversion.h"

namespace {

using Words = std::vector<uint32_t>;

// Writing leaves the position at the end, so the stream is moved back for the reader to begin at
// the first word.
void Load(CFluxMemoire& stream, const Words& words) {
  for (uint32_t word : words) stream.EcritEntier(word);
  stream.Positionne(0, ox::kSeekFromStart);
}

// 0 stands for no error. Only CXError is caught; any other exception goes on to the test framework
// and fails the test.
uint32_t ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CXError& error) {
    return error.nIdentifiant;
  }
  return 0;
}

// Takes the whole content from the start, whatever the read position, so it also works on a stream
// that has been read to its end.
std::vector<uint8_t> Bytes(const CFluxMemoire& stream) {
  return std::vector<uint8_t>(stream.pDonnees(), stream.pDonnees() + stream.nTaille());
}

// A magenta bitmap, so that untouched pixels stand out.
class Bitmap : public ox::test::MemoryBitmap {
 public:
  Bitmap(int width, int height) : MemoryBitmap(width, height, 0x00FF00FF) {}
};

// A COLORREF keeps red in its low byte, so 0x0000FF is red and 0xFF0000 is blue in these tests.
int Red(COLORREF c) { return GetRValue(c); }
int Green(COLORREF c) { return GetGValue(c); }
int Blue(COLORREF c) { return GetBValue(c); }

TEST(FillRecord, HandMadeRecordOfTheCurrentVersion) {
  CFluxMemoire stream;
  // Version, block of 28 bytes, colours, angle 90, count 3, one stop (green at 50), then the next record.
  Load(stream, {1908, 28, 0x0000FF, 0xFFFFFF, 90, 3, 0x00FF00, 50, 0xCAFE});
  CFond fill;
  fill.Lit(stream);
  EXPECT_EQ(fill.nCouleur1, 0x0000FFu);
  EXPECT_EQ(fill.nCouleur2, 0xFFFFFFu);
  EXPECT_EQ(fill.nAngle, 90);
  EXPECT_EQ(fill.nNombreCouleurs, 3);
  EXPECT_EQ(fill.anCouleursIntermediaires[0], 0x00FF00u);
  EXPECT_EQ(fill.anPositions[0], 50);
  EXPECT_EQ(fill.nCouleurReference1, 0x0000FFu);
  // Getting the next word back shows that the reader stopped exactly at the end of the block.
  EXPECT_EQ(stream.LitEntier(), 0xCAFEu);

  CFluxMemoire written;
  fill.Ecrit(written);
  std::vector<uint8_t> original = Bytes(stream);
  // 4 bytes of version and the block of 28.
  original.resize(32);  // without the next record
  EXPECT_EQ(Bytes(written), original) << "write, read, write gives the same bytes";
}

TEST(FillRecord, OldVersionNewerBlocksAndRanges) {
  {
    // 1907 has no stops: the count is kept and the stops keep their values.
    CFluxMemoire stream;
    Load(stream, {1907, 20, 1, 2, 0, 3, 0xBEEF});
    CFond fill;
    // 77 is there to be kept: a reader that took stops from this version would replace it, and
    // would run into the next record.
    fill.anCouleursIntermediaires[0] = 77;
    fill.Lit(stream);
    EXPECT_EQ(fill.nNombreCouleurs, 3);
    EXPECT_EQ(fill.anCouleursIntermediaires[0], 77u);
    EXPECT_EQ(stream.LitEntier(), 0xBEEFu);
  }
  {
    // A newer writer's extra field inside the block is skipped.
    CFluxMemoire stream;
    // The count of 2 means no stop, so 999 is unknown to the reader. The size of 24 covers it, and
    // skipping by that size leads to the next record.
    Load(stream, {2007, 24, 1, 2, 0, 2, 999, 0xBEEF});
    CFond fill;
    fill.Lit(stream);
    EXPECT_EQ(stream.LitEntier(), 0xBEEFu);
  }
  // The neighbours of 1907 and 2007, both of which are read above: one below is too old, one above
  // too new.
  for (uint32_t version : {1906u, 2008u}) {
    CFluxMemoire stream;
    Load(stream, {version, 24, 1, 2, 0, 2});
    CFond fill;
    EXPECT_EQ(ErrorOf([&] { fill.Lit(stream); }), version < 1907 ? 10014u : 10084u);
  }
}

TEST(FillRecord, ColourCountBeyondTheStopsIsBroughtIntoRange) {
  CFluxMemoire stream;
  // The count claims 1000 colours, but the block of 36 bytes has room for two stops. The count
  // falls to 4, the two ends and two stops, and the block size still places the stream at the next
  // record.
  Load(stream, {1908, 36, 1, 2, 0, 1000, 3, 10, 4, 20, 0xBEEF});
  CFond fill;
  fill.Lit(stream);
  EXPECT_EQ(fill.nNombreCouleurs, 4);
  EXPECT_EQ(stream.LitEntier(), 0xBEEFu);
  CFluxMemoire written;
  fill.Ecrit(written);
  // 4 bytes of version and nine words: size, two colours, angle, count and two stops of two words
  // each.
  EXPECT_EQ(written.nTaille(), 40u) << "two stops written, never more";

  CFond described;
  // Four stops are described, and those beyond the second do not raise the count above 4.
  described.SetDescription(L"1,2,0,50,3,10,4,20,5,30,6,40");
  EXPECT_EQ(described.nNombreCouleurs, 4);
}

TEST(FillRecord, CutAtAnyOffsetIsAnError) {
  CFond fill;
  fill.SetCouleurIntermediaire(0, 0x123456, 30);
  fill.SetCouleurIntermediaire(1, 0x654321, 70);
  CFluxMemoire full;
  fill.Ecrit(full);
  // Both stops are set, so the cuts also fall inside the stop fields. Any error number will do
  // here, as long as there is one.
  for (uint32_t cut = 0; cut < full.nTaille(); ++cut) {
    CFluxMemoire stream;
    stream.Ecrit(full.pDonnees(), cut);
    stream.Positionne(0, ox::kSeekFromStart);
    CFond read;
    EXPECT_NE(ErrorOf([&] { read.Lit(stream); }), 0u) << cut;
  }
}

TEST(FillRecord, OneWordRecord) {
  CFluxMemoire stream;
  EcritEntierVersionne(stream, 5);
  // The pointer looks into the stream's own memory, so it is used before the stream changes again.
  // The size of 8 counts itself and the value.
  const uint32_t* words = reinterpret_cast<const uint32_t*>(stream.pDonnees());
  EXPECT_EQ(words[0], 900u);
  EXPECT_EQ(words[1], 8u);
  stream.Positionne(0, ox::kSeekFromStart);
  int32_t value = 0;
  LitEntierVersionne(stream, &value);
  EXPECT_EQ(value, 5);
  CFluxMemoire newer;
  Load(newer, {1001, 8, 5});
  EXPECT_EQ(ErrorOf([&] { LitEntierVersionne(newer, &value); }), 10084u);
}

TEST(FillDescription, PiecesAndStops) {
  CFond fill;
  // The numbers are decimal: 255 is red, 16777215 is 0xFFFFFF and 65280 is 0x00FF00. The text
  // built from the fill must match this one exactly.
  fill.SetDescription(L"255,16777215,90,3,65280,50");
  EXPECT_EQ(fill.nCouleur1, 0x0000FFu);
  EXPECT_EQ(fill.anCouleursIntermediaires[0], 0x00FF00u);
  CChaine text;
  fill.GetDescription(&text);
  EXPECT_STREQ(text.pszOuVide(), L"255,16777215,90,3,65280,50");

  CFond viaInterface;
  viaInterface.SetNombreCouleurs(7);
  EXPECT_EQ(viaInterface.nNombreCouleurs, 4);
  viaInterface.SetNombreCouleurs(2);
  // 0xFFFFFFFF means no colour, so the count stays at 2.
  viaInterface.SetCouleurIntermediaire(0, 0xFFFFFFFF, 50);
  EXPECT_EQ(viaInterface.nNombreCouleurs, 2);
  // A stop at index 1 raises the count to 4, as two ends and two stops are then needed, and the
  // position 150 is limited to 100.
  viaInterface.SetCouleurIntermediaire(1, 0x00FF00, 150);
  EXPECT_EQ(viaInterface.nNombreCouleurs, 4);
  EXPECT_EQ(viaInterface.anPositions[1], 100);
}

TEST(FillColours, HueLuminositySaturation) {
  double tsl[3];
  // The array holds hue, luminosity and saturation in that order. Pure red comes out with hue 360,
  // not 0.
  CouleurVersTSL(tsl, RGB(255, 0, 0));
  EXPECT_DOUBLE_EQ(tsl[0], 360);
  EXPECT_DOUBLE_EQ(tsl[1], 50);
  EXPECT_DOUBLE_EQ(tsl[2], 100);
  EXPECT_EQ(nCouleurDepuisTSL(nullptr, tsl[0], tsl[1], tsl[2]), RGB(255, 0, 0));
  // At luminosity 100 the result is white, whatever the hue.
  EXPECT_EQ(nCouleurDepuisTSL(nullptr, 0, 100, 0), RGB(255, 255, 255));
  EXPECT_EQ(nCouleurDepuisTSL(nullptr, 120, 50, 100), RGB(0, 255, 0));
}

TEST(FillColours, RecolouringKeepsTheProfile) {
  CFond fill;
  fill.SetCouleur1(RGB(0, 0, 100));
  fill.SetCouleur2(RGB(150, 150, 255));
  // The first colour takes the new one exactly. The second stays lighter than the first, as it was
  // in blue, but with the new hue.
  fill.SetCouleur(RGB(200, 0, 0));
  EXPECT_EQ(fill.nCouleur1, RGB(200, 0, 0));
  EXPECT_GT(Red(fill.nCouleur2), 200);
  EXPECT_EQ(Green(fill.nCouleur2), Blue(fill.nCouleur2)) << "light red";
  EXPECT_LT(Blue(fill.nCouleur2), Red(fill.nCouleur2));
}

TEST(FillColours, ColourAtAPosition) {
  CFond fill;
  fill.SetDescription(L"0,16777215,0,3,255,50");  // black, red at 50, white
  uint32_t colour = 0;
  // 25 is halfway between black at 0 and red at 50: half of 255 is 127.5, cut to 127.
  fill.GetCouleurA(&colour, nullptr, 25);
  EXPECT_EQ(colour, RGB(127, 0, 0));
  fill.GetCouleurA(&colour, nullptr, 100);
  EXPECT_EQ(colour, RGB(255, 255, 255));
}

TEST(FillDrawing, StraightGradientsRunInTheirDirection) {
  // The points lie one pixel inside the edges, where the colour is almost pure. Angles turn
  // clockwise on the screen: 0 runs left to right, 90 top to bottom.
  struct Case {
    int angle;
    POINT first, second;  // where the first and the second colour show
  } cases[] = {{0, {1, 50}, {98, 50}}, {90, {50, 1}, {50, 98}}, {180, {98, 50}, {1, 50}}, {270, {50, 98}, {50, 1}}};
  for (const Case& c : cases) {
    Bitmap bitmap(100, 100);
    CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
    CFond fill;
    fill.SetCouleur1(RGB(255, 0, 0));
    fill.SetCouleur2(RGB(0, 0, 255));
    fill.SetAngle(c.angle);
    fill.DessineDegrade(context, RECT{0, 0, 100, 100});
    EXPECT_GT(Red(bitmap.Pixel(c.first.x, c.first.y)), 240) << c.angle;
    EXPECT_GT(Blue(bitmap.Pixel(c.second.x, c.second.y)), 240) << c.angle;
  }
}

TEST(FillDrawing, StopsLandAtTheirPositions) {
  for (int angle : {90, 270}) {
    Bitmap bitmap(20, 100);
    CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
    CFond fill;
    fill.SetDescription(L"255,16711680,0,3,65280,30");  // red, green at 30 %, blue
    // Replaces the angle 0 of the description.
    fill.SetAngle(angle);
    fill.DessineDegrade(context, RECT{0, 0, 20, 100});
    // At 270 the gradient runs upwards, so 30 % from its start is row 70 of 100.
    const int greenRow = angle == 90 ? 30 : 70;
    EXPECT_GT(Green(bitmap.Pixel(10, greenRow)), 230) << angle;
    EXPECT_GT(Red(bitmap.Pixel(10, angle == 90 ? 0 : 99)), 230) << angle;
    EXPECT_GT(Blue(bitmap.Pixel(10, angle == 90 ? 99 : 0)), 230) << angle;
  }
  // Stops given at 10 and 5 are drawn at 10 and 11: the second, blue, shows just below the first.
  Bitmap bitmap(20, 100);
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  CFond fill;
  // The second stop lies before the first. The bitmap is 100 rows high, so a position in percent
  // is also a row.
  fill.SetDescription(L"0,0,90,4,65280,10,16711680,5");
  fill.DessineDegrade(context, RECT{0, 0, 20, 100});
  EXPECT_GT(Green(bitmap.Pixel(10, 10)), 200);
  EXPECT_GT(Blue(bitmap.Pixel(10, 11)), 200);
}

TEST(FillDrawing, DiagonalCornersAndRoundedCornersUntouched) {
  Bitmap bitmap(100, 100);
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  CFond fill;
  fill.SetCouleur1(RGB(255, 0, 0));
  fill.SetCouleur2(RGB(0, 0, 255));
  fill.SetAngle(45);
  fill.DessineDegrade(context, RECT{0, 0, 100, 100});
  EXPECT_GT(Red(bitmap.Pixel(0, 0)), 240);
  EXPECT_GT(Blue(bitmap.Pixel(99, 99)), 240);
  // The two other corners lie halfway along the diagonal, so each shows about half of either
  // colour; the margin of 8 absorbs rounding.
  EXPECT_NEAR(Red(bitmap.Pixel(99, 0)), 127, 8);
  EXPECT_NEAR(Blue(bitmap.Pixel(0, 99)), 127, 8);

  Bitmap rounded(100, 100);
  // The origin of 10, 10 moves the rectangle, so its 80 pixels cover 10 to 89 in the bitmap. That
  // makes 11, 11 and 89, 89 corner pixels, and 5, 50 lies outside on the left.
  CContexteDessin roundedContext(rounded.Dc(), POINT{10, 10}, 0);
  fill.SetAngle(0);
  fill.DessineDegradeArrondi(roundedContext, RECT{0, 0, 80, 80}, 30, 30);
  EXPECT_EQ(rounded.Pixel(11, 11), RGB(255, 0, 255)) << "the corner keeps what was there";
  EXPECT_EQ(rounded.Pixel(89, 89), RGB(255, 0, 255));
  EXPECT_NE(rounded.Pixel(50, 50), RGB(255, 0, 255));
  EXPECT_NE(rounded.Pixel(50, 11), RGB(255, 0, 255)) << "the straight edge is filled";
  EXPECT_EQ(rounded.Pixel(5, 50), RGB(255, 0, 255)) << "nothing outside the moved rectangle";
}

}  // namespace
