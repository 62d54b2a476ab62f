// Drop shadows: settings and the darkening under the silhouette at chosen pixels.
#include "draw/effects/drop_shadow.h"

#include <gtest/gtest.h>

#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "support/memory_bitmap.h"

namespace {

using Surface = ox::test::MemoryBitmap;

// Checks a shadow through its public fields, through its record in a memory stream, and through
// grey levels read from a white bitmap after drawing. The setters are called before Affiche, and
// pixels are chosen both under the silhouette and just outside it. On this white background 255
// means untouched, and lower values mean shadow.
TEST(DropShadow, Settings) {
  COmbrePorteeRect shadow;
  shadow.nMargeX = shadow.nMargeY = 0;
  shadow.SetDecalage(3, 3);
  EXPECT_GE(shadow.nMargeX, 5);
  EXPECT_GE(shadow.nMargeY, 5);
  for (int refused : {4, 1}) {
    shadow.SetTailleFlou(refused);
    EXPECT_EQ(shadow.nTailleFlou, 5);
  }
  shadow.SetTailleFlou(7);
  EXPECT_EQ(shadow.nTailleFlou, 7);
  // An intensity above 100 reads back as 50; it is not cut down to 100.
  shadow.SetIntensite(101);
  EXPECT_EQ(shadow.nIntensite, 50);
}

// The settings' record: the version word, then six words, negative offsets included; a record cut short is an
// error.
TEST(DropShadow, RecordReadsBackAndACutRecordIsRefused) {
  COmbrePorteeRect written;
  written.SetIntensite(80);
  written.SetTailleFlou(7);
  written.SetDecalage(-4, 9);
  CFluxMemoire stream;
  written.Ecrit(stream);
  // Seven words of 4 bytes: the version, intensity, blur size, two offsets and two margins.
  ASSERT_EQ(stream.nTaille(), 28u);
  stream.Positionne(0, ox::kSeekFromStart);
  EXPECT_EQ(stream.LitEntier(), ox::kShadowRecordVersion);
  // The version was just consumed, and Lit reads it itself, so the stream must go back to the
  // start.
  stream.Positionne(0, ox::kSeekFromStart);
  COmbrePorteeRect read;
  read.Lit(stream);
  EXPECT_EQ(stream.nReste(), 0u);
  // The margins are compared with the written object's own values, since SetDecalage can change
  // them.
  const int32_t expected[] = {80, 7, -4, 9, written.nMargeX, written.nMargeY};
  const int32_t got[] = {read.nIntensite, read.nTailleFlou, read.nDecalageX,
                         read.nDecalageY, read.nMargeX,     read.nMargeY};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(got[i], expected[i]) << "word " << i + 1;

  // Lengths 0 to 27 cover cuts between words as well as inside one, such as 5 bytes: the version
  // and a quarter of the intensity.
  for (uint32_t cut = 0; cut < 28; ++cut) {
    CFluxMemoire shorter;
    shorter.Ecrit(stream.pDonnees(), cut);
    shorter.Positionne(0, ox::kSeekFromStart);
    COmbrePorteeRect shadow;
    EXPECT_THROW(shadow.Lit(shorter), CXError) << cut;
  }
}

TEST(DropShadow, DarkensTheBackgroundUnderTheSilhouette) {
  struct Case {
    // Intensity is the share of the background that stays: 50 leaves 255 * 0.5, about 127, 0 gives
    // black, and 100 leaves the white as it was.
    int intensity, expected;
  } cases[] = {{50, 127}, {0, 0}, {100, 255}};
  for (const Case& c : cases) {
    Surface surface(100, 80);
    COmbrePorteeRect shadow;
    shadow.SetTaille(50, 40);
    shadow.SetIntensite(c.intensity);
    shadow.Affiche(surface.Dc(), 10, 10);
    EXPECT_NEAR(surface.Grey(30, 30), c.expected, 2) << c.intensity;
    EXPECT_EQ(surface.Grey(5, 5), 255) << "nothing outside";
    // The size given ends at x = 10 + 50 = 60, so column 59 is still within it and must already be
    // white.
    EXPECT_EQ(surface.Grey(59, 30), 255) << "nothing right of the shadow";
  }
}

TEST(DropShadow, HeightLeavesRoomForTheVerticalOffsetOnly) {
  // A wide horizontal offset must not shorten the shadow: it runs down to the height less the blur and the
  // vertical offset.
  Surface surface(120, 80);
  COmbrePorteeRect shadow;
  shadow.SetTaille(60, 40);
  // Taking the horizontal 10 off the height in place of the vertical 2 would end the shadow 8 rows
  // higher; row 33 shows the difference.
  shadow.SetDecalage(10, 2);
  shadow.Affiche(surface.Dc(), 0, 0);
  EXPECT_LT(surface.Grey(30, 33), 200);
  EXPECT_EQ(surface.Grey(30, 39), 255);
}

TEST(DropShadow, CachedImageIsDrawnAgain) {
  Surface surface(200, 80);
  COmbrePorteeRect shadow;
  shadow.SetTaille(50, 40);
  shadow.Affiche(surface.Dc(), 0, 0);
  shadow.Affiche(surface.Dc(), 100, 0);
  // Both points lie 20 pixels right of and below their drawing's origin, so the two drawings must
  // give the same grey.
  EXPECT_EQ(surface.Grey(120, 20), surface.Grey(20, 20));
}

}  // namespace
