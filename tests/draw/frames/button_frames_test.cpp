// Button state frames: the kinds of the four states, and the records of four and of seven states.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ox::test
