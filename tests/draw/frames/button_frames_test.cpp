// Button state frames: the kinds of the four states, and the records of four and of seven states.
#include <gtest/gtest.h>

#include "draw/elements/style_element.h"
#include "draw/frames/button_frames.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

// SetGenre is not a plain broadcast. The gradient kind lands as 17, 22, 21 and 17 on states 0 to
// 3, so states 1 and 2 get kinds of their own, while kFrameSunken3D reaches all four states
// unchanged.
TEST(ButtonFrames, KindsOfTheStates) {
  CCadresBouton frames;
  EXPECT_EQ(frames.cadre(0).nGenre, kFrameRaised3D);
  EXPECT_EQ(frames.cadre(2).nGenre, kFrameSunkenLine);
  frames.SetGenre(kFrameGradient);
  const int expected[] = {17, 22, 21, 17};
  for (int state = 0; state < 4; ++state) EXPECT_EQ(frames.cadre(state).nGenre, expected[state]) << state;
  frames.SetGenre(kFrameSunken3D);
  for (int state = 0; state < 4; ++state) EXPECT_EQ(frames.cadre(state).nGenre, kFrameSunken3D) << state;
  // Index 4 is one past the last state: the accessor answers null there, so a caller looping too
  // far gets no style.
  EXPECT_EQ(frames.pclGetStyle(4), nullptr);
}

// Each setting reaches the four states.
TEST(ButtonFrames, SettingsReachEveryState) {
  CCadresBouton frames;
  frames.SetLargeur(4);
  frames.SetCouleurFond(RGB(1, 2, 3));
  frames.SetCouleur(RGB(200, 200, 200));
  frames.SetFormatTexte(DT_NOCLIP);
  for (int state = 0; state < kButtonStates; ++state) {
    EXPECT_EQ(frames.cadre(state).nLargeur, 4) << state;
    EXPECT_EQ(frames.cadre(state).nCouleurFond, RGB(1, 2, 3)) << state;
    EXPECT_EQ(frames.cadre(state).nCouleurLigne, RGB(200, 200, 200)) << state;
    // The extra format flags live in the state's caption style, not in its frame, hence the detour
    // through pclGetStyle.
    EXPECT_EQ(frames.pclGetStyle(state)->nGetFormatSupplementaire(), uint32_t(DT_NOCLIP)) << state;
  }
}

// A copy brings the source's frames and captions but keeps the target's alignment, extra format flags and
// resolution.
TEST(ButtonFrames, CopyKeepsTheTargetsAlignmentFormatAndResolution) {
  // Declared before the frames because these are built on pointers to them; locals are destroyed
  // in reverse order, so the resolutions outlive the frames that refer to them.
  Resolution high(144), low(96);
  CCadresBouton source(&low);
  source.SetGenre(kFrameGradient);
  source.SetFormatTexte(DT_NOCLIP);
  CCadresBouton target(&high);
  target.SetFormatTexte(DT_END_ELLIPSIS);
  for (int state = 0; state < kButtonStates; ++state) {
    source.pclGetStyle(state)->SetAlignement(kHaut, kGauche);
    source.pclGetStyle(state)->SetCouleur(RGB(9, 8, 7));
    // The target is aligned opposite to the source on both axes, so an alignment brought over by
    // the copy would show. The colour is set on the source alone and proves that the caption
    // styles are copied at all.
    target.pclGetStyle(state)->SetAlignement(kBas, kDroite);
  }
  target.Copie(source);
  const int kinds[] = {17, 22, 21, 17};
  for (int state = 0; state < kButtonStates; ++state) {
    const CStyleTexte& style = *target.pclGetStyle(state);
    EXPECT_EQ(target.cadre(state).nGenre, kinds[state]) << state;
    EXPECT_EQ(style.nGetCouleur(), RGB(9, 8, 7)) << state;
    EXPECT_EQ(style.nGetAlignementV(), int32_t(kBas)) << state;
    EXPECT_EQ(style.nGetAlignementH(), int32_t(kDroite)) << state;
    EXPECT_EQ(style.nGetFormatSupplementaire(), uint32_t(DT_END_ELLIPSIS)) << state;
    EXPECT_EQ(const_cast<CStyleTexte&>(style).police().pclGetSourceDPI(), &high) << state;
  }
}

TEST(ButtonFrames, SevenOldStatesBecomeFour) {
  // Seven pairs: frames of kinds 2, 3, 4, 5, 7, 8, 9, each with a caption style.
  CFluxMemoire stream;
  // The kinds are all different, so each kept state tells which old pair it came from: 2, 4 and 7
  // sit at indices 0, 2 and 4.
  const int kinds[] = {2, 3, 4, 5, 7, 8, 9};
  for (int kind : kinds) {
    CCadre frame(kind);
    CCadre::Ecrit(stream, frame);
    CStyleTexte style;
    style.Ecrit(stream);
  }
  // A marker behind the last pair. Reading it back after Lit proves that the pairs which are not
  // kept were consumed too, leaving the stream at the next record.
  Append(stream, {0xBEEF});
  stream.Positionne(0, kSeekFromStart);
  CCadresBouton frames;
  // The number passed selects the layout: 271 reads seven pairs here, while 272 below reads the
  // four that Ecrit writes.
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
  // Changes the helper's content, so a second CreeAides that reset it in place would be caught
  // even though the pointer stayed the same.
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
  // Without this starting state the later check that the mark has changed would prove nothing.
  ASSERT_EQ(element.nEtatTailleLibelle(), kCaptionScalingUndetermined);
  CCadresBouton frames;
  frames.Lit(stream, 272, &element);
  EXPECT_NE(element.nEtatTailleLibelle(), kCaptionScalingUndetermined) << "the element took the font's mark";
  EXPECT_EQ(frames.cadre(2).nGenre, kFrameSunken3D);
  EXPECT_EQ(stream.LitEntier(), 0xBEEFu) << "the record is read to its end either way";
}

}  // namespace
}  // namespace ox::test
