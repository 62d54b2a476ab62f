// Button state frames: the kinds of the four states, and the records of four and of seven states.
#include <gtest/gtest.h>

#include "draw/elements/style_element.h"
#include "draw/frames/button_frames.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

TEST(ButtonFrames, KindsOfTheStates) {
  CCadresBouton frames;
  EXPECT_EQ(frames.cadre(0).nGenre, kFrameRaised3D);
  EXPECT_EQ(frames.cadre(2).nGenre, kFrameSunkenLine);
  frames.SetGenre(kFrameGradient);
  const int expected[] = {17, 22, 21, 17};
  for (int state = 0; state < 4; ++state) EXPECT_EQ(frames.cadre(state).nGenre, expected[state]) << state;
  frames.SetGenre(kFrameSunken3D);
  for (int state = 0; state < 4; ++state) EXPECT_EQ(frames.cadre(state).nGenre, kFrameSunken3D) << state;
  EXPECT_EQ(frames.pclGetStyle(4), nullptr);
}

TEST(ButtonFrames, SevenOldStatesBecomeFour) {
  // Seven pairs: frames of kinds 2, 3, 4, 5, 7, 8, 9, each with a caption style.
  CFluxMemoire stream;
  const int kinds[] = {2, 3, 4, 5, 7, 8, 9};
  for (int kind : kinds) {
    CCadre frame(kind);
    CCadre::Ecrit(stream, frame);
    CStyleTexte style;
    style.Ecrit(stream);
  }
  Append(stream, {0xBEEF});
  stream.Positionne(0, kSeekFromStart);
  CCadresBouton frames;
  frames.Lit(stream, 271);
  EXPECT_EQ(frames.cadre(0).nGenre, 2);
  EXPECT_EQ(frames.cadre(1).nGenre, 4);
  EXPECT_EQ(frames.cadre(2).nGenre, 7);
  EXPECT_EQ(frames.cadre(3).nGenre, 2) << "the fourth state copies the first";
  EXPECT_EQ(stream.LitEntier(), 0xBEEFu);

  CFluxMemoire four;
  frames.Ecrit(four);
  four.Positionne(0, kSeekFromStart);
  CCadresBouton again;
  again.Lit(four, 272);
  EXPECT_EQ(four.nPosition(), four.nTaille());
  EXPECT_EQ(again.cadre(2).nGenre, 7);
}

TEST(ButtonFrames, HelpersAreMadeOnceOnRequest) {
  CCadresBouton frames;
  CCadreBouton& frame = frames.cadre(1);
  EXPECT_EQ(frame.pclGetAide1(), nullptr);
  EXPECT_EQ(frame.pclGetAide2(), nullptr);
  frame.CreeAides();
  CAuxiliaireBouton* first = frame.pclGetAide1();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(frame.pclGetAide2(), nullptr);
  EXPECT_NE(first, frame.pclGetAide2());
  EXPECT_EQ(first->anMots[0], 0);
  EXPECT_EQ(first->anValeurs[3], kButtonHelperInitialValue);
  first->anMots[0] = 7;
  frame.CreeAides();
  EXPECT_EQ(frame.pclGetAide1(), first) << "a helper already there is kept";
  EXPECT_EQ(frame.pclGetAide1()->anMots[0], 7);
  EXPECT_EQ(frames.cadre(0).pclGetAide1(), nullptr) << "each state has its own";
}

TEST(ButtonFrames, ElementWithUndeterminedScalingReadsTheCaptionStyles) {
  CFluxMemoire stream;
  CCadresBouton written;
  written.cadre(2).SetGenre(kFrameSunken3D);
  written.Ecrit(stream);
  Append(stream, {0xBEEF});
  stream.Positionne(0, kSeekFromStart);
  CElementStyle element(nullptr);
  ASSERT_EQ(element.nEtatTailleLibelle(), kCaptionScalingUndetermined);
  CCadresBouton frames;
  frames.Lit(stream, 272, &element);
  EXPECT_NE(element.nEtatTailleLibelle(), kCaptionScalingUndetermined) << "the element took the font's mark";
  EXPECT_EQ(frames.cadre(2).nGenre, kFrameSunken3D);
  EXPECT_EQ(stream.LitEntier(), 0xBEEFu) << "the record is read to its end either way";
}

}  // namespace
}  // namespace ox::test
