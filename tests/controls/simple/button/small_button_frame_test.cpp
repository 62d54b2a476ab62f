// The small button background that other controls draw in their views: plain in the caller's colour at rest and
// greyed, a warm gradient with a golden outline under the mouse and, deeper, while pressed.
#include <gtest/gtest.h>

#include "controls/simple/button/small_button_frame.h"
#include "draw/context/drawing_context.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_fixture.h"
#include "draw/frames/frame_style.h"

namespace {

constexpr uint32_t kColour = 0x00336699;

TEST(SmallButtonFrame, EachStateGivesTheFrameItsKindColoursAndFill) {
  struct Case {
    int32_t state;
    int32_t kind;
    bool fill;
    uint32_t firstFillColour;
  };
  for (const Case& c :
       {Case{0, ox::kFrameBackground, false, 0}, Case{2, ox::kFrameBackground, false, 0},
        Case{7, ox::kFrameBackground, false, 0}, Case{1, ox::kFrameRoundedClipped, true, ox::kSmallButtonPressedColour},
        Case{4, ox::kFrameRoundedClipped, true, ox::kSmallButtonFirstColour}}) {
    SCOPED_TRACE(c.state);
    CCadre frame;
    PrepareCadreBouton(frame, kColour, c.state);
    EXPECT_EQ(frame.nGenre, c.kind);
    EXPECT_EQ(frame.nCouleurFond, kColour);
    EXPECT_EQ(frame.bAvecFond != 0, c.fill);
    if (!c.fill) {
      EXPECT_EQ(frame.pclFond, nullptr);
      continue;
    }
    EXPECT_EQ(frame.nCouleurLigne, ox::kSmallButtonLineColour);
    EXPECT_EQ(frame.nCouleur2, ox::kSmallButtonLineColour);
    const CFond& fill = *frame.pclFond;
    EXPECT_EQ(fill.nNombreCouleurs, 3);
    EXPECT_EQ(fill.nCouleur1, c.firstFillColour);
    EXPECT_EQ(fill.nCouleurReference1, ox::kSmallButtonFirstColour);
    EXPECT_EQ(fill.nCouleurReference2, ox::kSmallButtonSecondColour);
    EXPECT_EQ(fill.anPositions[0], ox::kSmallButtonMiddlePosition);
    if (c.state == 4) {
      EXPECT_EQ(fill.nCouleur2, ox::kSmallButtonSecondColour);
      EXPECT_EQ(fill.anCouleursIntermediaires[0], ox::kSmallButtonMiddleColour);
    }
  }
}

class SmallButtonDrawing : public ox::test::PainterTest {};

// Two calls draw independently: the hot highlight of the first leaves nothing behind for the plain second one.
TEST_F(SmallButtonDrawing, TheHotStateDrawsItsOutlineAndTheRestingStateThePlainColour) {
  if (painter == nullptr) GTEST_SKIP() << "no drawing module";
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  const uint32_t colour = kColour;
  DessineCadreBouton(colour, context, 10, 10, 60, 40, ox::kSmallButtonHot);
  DessineCadreBouton(colour, context, 100, 10, 150, 40, ox::kSmallButtonGreyed);
  EXPECT_EQ(bitmap.Pixel(35, 10), ox::kSmallButtonLineColour) << "the top edge of the hot outline";
  EXPECT_NE(bitmap.Pixel(35, 25), kColour) << "the hot button is filled with its gradient";
  EXPECT_EQ(bitmap.Pixel(125, 25), kColour);
  EXPECT_EQ(bitmap.Pixel(100, 10), kColour) << "the greyed button has no outline";
}

}  // namespace
