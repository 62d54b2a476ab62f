// Frames with a caption: layout of frame, caption and content by placement mode, and the caption record.
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdlib.h>

#include "draw/frames/frame_caption.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

// Starts at the origin with sides of 100, so expected edges read directly as caption sizes.
constexpr RECT kOuter{0, 0, 100, 100};

// SetRectExterieur comes last because it divides the outer rectangle between frame and caption
// from the line height, mode and alignment set before it.
void Layout(CCadreLibelle& frame, int mode, uint32_t vertical, uint32_t horizontal) {
  frame.nHauteurLigne = 16;
  frame.nModeLibelle = mode;
  frame.styleLibelle.SetAlignement(vertical, horizontal);
  frame.SetRectExterieur(kOuter);
}

TEST(FrameCaption, AboveOrBelow) {
  CCadreLibelle frame;
  Layout(frame, kCaptionAboveBelow, kHaut, kGauche);
  EXPECT_TRUE(EqualRect(&frame.GetRect(), std::data({RECT{0, 16, 100, 100}})));
  const RECT caption = frame.styleLibelle.rect();
  EXPECT_TRUE(EqualRect(&caption, std::data({RECT{0, 0, 100, 16}})));
  // With the caption at the bottom, the frame ends at 100 - 16 = 84.
  Layout(frame, kCaptionAboveBelow, kBas, kGauche);
  EXPECT_EQ(frame.GetRect().bottom, 84);
}

TEST(FrameCaption, OtherModes) {
  CCadreLibelle beside;
  // Centred horizontally, a caption beside the frame has no side to take: the frame keeps the
  // whole rectangle and the caption gets an empty one.
  Layout(beside, kCaptionBeside, kHaut, kCentre);
  EXPECT_TRUE(EqualRect(&beside.GetRect(), &kOuter));
  EXPECT_TRUE(IsRectEmpty(&beside.styleLibelle.rect()));

  CCadreLibelle border;
  border.SetGenre(kFrameLine);
  border.margesInterieures.top = 3;
  Layout(border, kCaptionInBorder, kHaut, kGauche);
  // The border runs through the middle of the caption, so the frame's top moves down by half the
  // line height, 16 / 2 = 8.
  EXPECT_EQ(border.GetRect().top, 8);
  RECT content;
  border.GetRectInterieur(border.GetRect(), &content);
  EXPECT_EQ(content.top, 8 + 1 + 3 + 16);

  CCadreLibelle hidden;
  hidden.bLibelleVisible = 0;
  for (int mode = 0; mode <= 4; ++mode) {
    Layout(hidden, mode, kHaut, kGauche);
    EXPECT_TRUE(EqualRect(&hidden.GetRect(), &kOuter)) << mode;
  }

  CCadreLibelle width;
  width.nModeLibelle = kCaptionInside;
  // Inside the frame, the caption's width is kept as the left inner margin. Above or below there
  // is no such width: setting 70 leaves the margin at 40, and the getter answers 0.
  width.SetLargeurLibelle(40);
  EXPECT_EQ(width.margesInterieures.left, 40);
  width.nModeLibelle = kCaptionAboveBelow;
  width.SetLargeurLibelle(70);
  EXPECT_EQ(width.margesInterieures.left, 40);
  EXPECT_EQ(width.nLargeurLibelle(), 0);

  CCadreLibelle separator;
  separator.SetGenre(kFrameSeparator);
  separator.nLargeurMesuree = 50;
  Layout(separator, kCaptionAboveBelow, kMilieu, kGauche);
  // The separator's line starts after the measured caption: 50 plus a gap of 4. The measured width
  // therefore has to be known before the layout.
  EXPECT_EQ(separator.GetRect().left, 54);
}

TEST(FrameCaption, RecordByHandAndRoundTrip) {
  CCadreLibelle frame;
  frame.SetGenre(kFrameLine);
  frame.nModeLibelle = kCaptionInBorder;
  // Eight different margin values, so that two sides exchanged in the record would show.
  frame.margesInterieures = RECT{1, 2, 3, 4};
  frame.margesLibelle = RECT{5, 6, 7, 8};
  frame.nLargeurLibelleStockee = 30;
  frame.nHauteurLigne = 20;
  CFluxMemoire first;
  CCadreLibelle::Ecrit(first, frame);
  first.Positionne(0, kSeekFromStart);
  CCadreLibelle read;
  read.Lit(first, 1, nullptr);
  EXPECT_EQ(first.nPosition(), first.nTaille());
  EXPECT_EQ(read.nModeLibelle, kCaptionInBorder);
  EXPECT_EQ(read.margesLibelle.bottom, 8);
  EXPECT_EQ(read.nHauteurLigne, 20);
  CFluxMemoire second;
  CCadreLibelle::Ecrit(second, read);
  // Comparing the bytes of a second writing also covers the fields not checked one by one, such as
  // the inner margins and the stored width.
  EXPECT_EQ(Bytes(second), Bytes(first));

  // An unknown line height is written as -1 and read back unknown.
  read.nHauteurLigne = -2;
  CFluxMemoire unknown;
  CCadreLibelle::Ecrit(unknown, read);
  unknown.Positionne(0, kSeekFromStart);
  CCadreLibelle again;
  again.Lit(unknown, 1, nullptr);
  EXPECT_EQ(again.nHauteurLigne, -1);

  // Each strict prefix of the record, from empty to one byte short, must raise an error rather
  // than leave a half-read frame accepted.
  for (uint32_t cut = 0; cut < first.nTaille(); ++cut) {
    CFluxMemoire stream;
    stream.Ecrit(first.pDonnees(), cut);
    stream.Positionne(0, kSeekFromStart);
    CCadreLibelle r;
    EXPECT_NE(ErrorOf([&] { r.Lit(stream, 1, nullptr); }), 0u) << cut;
  }
}

// A damaged record's margins and caption width are read within bounds, so that the layout's sums stay within a
// coordinate: extreme values overflowed when the content rectangle was worked out.
TEST(FrameCaption, ExtremeMarginsAreBoundedOnReading) {
  constexpr LONG kMost = 0x4000;
  for (const LONG extreme : {LONG(INT32_MAX), LONG(INT32_MIN)}) {
    CCadreLibelle frame;
    frame.SetGenre(kFrameLine);
    // The complement gives the opposite extreme without overflow: ~INT32_MAX is INT32_MIN, whereas
    // negating INT32_MIN does not fit.
    frame.margesInterieures = RECT{extreme, extreme, ~extreme, ~extreme};
    frame.margesLibelle = RECT{extreme, extreme, ~extreme, ~extreme};
    frame.nLargeurLibelleStockee = extreme;
    CFluxMemoire stream;
    CCadreLibelle::Ecrit(stream, frame);
    stream.Positionne(0, kSeekFromStart);
    CCadreLibelle read;
    read.Lit(stream, 1, nullptr);
    // Bounding keeps the sign: INT32_MAX becomes 16384 on the left and top, and its complement
    // -16384 on the right and bottom.
    const LONG bound = extreme > 0 ? kMost : -kMost;
    EXPECT_EQ(read.margesInterieures.left, bound);
    EXPECT_EQ(read.margesInterieures.bottom, -bound);
    EXPECT_EQ(read.margesLibelle.top, bound);
    EXPECT_EQ(read.margesLibelle.right, -bound);
    EXPECT_EQ(read.nLargeurLibelleStockee, bound);
    for (int mode = kCaptionAboveBelow; mode <= kCaptionInsideWithMargins; ++mode) {
      for (uint32_t horizontal : {kGauche, kDroite}) {
        Layout(read, mode, kHaut, horizontal);
        RECT content;
        read.GetRectInterieur(read.GetRect(), &content);
        // The limit of 65536 leaves room for several bounded terms to add up on one edge.
        EXPECT_LE(std::abs(content.left), 4 * kMost) << mode;
        EXPECT_LE(std::abs(content.bottom), 4 * kMost) << mode;
      }
    }
  }
}

// A caption height or width that a damaged record left huge takes at most the whole interior: no edge passes the
// other one or out of range.
TEST(FrameCaption, HugeCaptionLeavesAnEmptyInterior) {
  struct Case {
    int mode;
    uint32_t vertical, horizontal;
  };
  for (const Case& c : {Case{kCaptionAboveBelow, kHaut, kGauche}, Case{kCaptionAboveBelow, kBas, kGauche},
                        Case{kCaptionBeside, kHaut, kGauche}, Case{kCaptionBeside, kHaut, kDroite}}) {
    CCadreLibelle frame;
    frame.SetGenre(kFrameBottomLine);
    frame.nLargeurLibelleStockee = 0x4000;
    Layout(frame, c.mode, c.vertical, c.horizontal);
    // Set after Layout, which would put 16 back; only the interior computed below sees the huge
    // height.
    frame.nHauteurLigne = INT32_MAX;
    RECT content;
    // Only 50 units remain between the top and the largest coordinate, so adding the caption
    // height before limiting it would overflow. The check on content.top catches an edge that
    // wrapped round.
    frame.GetRectInterieur(RECT{0, INT32_MAX - 50, 100, INT32_MAX}, &content);
    EXPECT_LE(content.left, content.right) << c.mode;
    EXPECT_LE(content.top, content.bottom) << c.mode;
    EXPECT_GE(content.top, INT32_MAX - 50) << c.mode;
  }
}

TEST(FrameCaption, VersionlessLayoutAfterTheFrame) {
  // The word 702 after the frame record is no caption version: it is the caption-visible flag of the oldest
  // layout... which has no caption width, line height nor block.
  CFluxMemoire frameOnly;
  CCadre plain(kFrameLine);
  CCadre::Ecrit(frameOnly, plain);
  CCadreLibelle source;
  CFluxMemoire styleOnly;
  source.styleLibelle.Ecrit(styleOnly);
  CFluxMemoire stream;
  stream.Ecrit(frameOnly.pDonnees(), frameOnly.nTaille());
  Append(stream, {702});
  stream.Ecrit(styleOnly.pDonnees(), styleOnly.nTaille());
  // After the style come the mode and the margins in the order left, top, right, bottom. The
  // marker follows at once, so a reader that expected a width or line height here would swallow
  // it.
  Append(stream, {kCaptionInBorder, 1, 2, 3, 4, 0xBEEF});
  stream.Positionne(0, kSeekFromStart);
  CCadreLibelle read;
  read.Lit(stream, 1, nullptr);
  // Any nonzero flag counts as visible and is stored as 1, not as the 702 that was read.
  EXPECT_EQ(read.bLibelleVisible, 1);
  EXPECT_EQ(read.nModeLibelle, kCaptionInBorder);
  EXPECT_EQ(read.margesInterieures.bottom, 4);
  EXPECT_EQ(stream.LitEntier(), 0xBEEFu);
}

}  // namespace
}  // namespace ox::test
