// Animated images: the image animation's parameters by index and by name, its grid and its step shown through the
// display parameters, the slow-down factor, the draw sequence; the holder's choice of frames for each change of
// state (once on hover, back when the hover ends, in a loop for the default button, nothing when greyed, the
// last frame at once for still images), stepped by the window's timer messages.
#include "draw/images/animated_image.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/objects/counted_reference.h"
#include "core/strings/wide_string.h"
#include "support/fake_picture.h"

namespace {

class Window {
 public:
  Window() { hwnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr); }
  ~Window() { DestroyWindow(hwnd); }
  HWND hwnd;
};

// A new animation of the test's own, released with the holder.
struct Held : ox::Reference<CAnimationImage> {
  Held() : Reference(Adopt(new CAnimationImage)) {}
};

TEST(ImageAnimation, ParametersByIndexAndByNameInAnyCase) {
  Held a;
  EXPECT_EQ(a->nGetClasse(), 0);
  EXPECT_EQ(a->nGetNbParametres(), 6);
  const struct {
    const wchar_t* name;
    int32_t index;
  } names[] = {{L"Boucle", 0},       {L"REVERSE", 1},         {L"allerretour", 2}, {L"Duration", 3},
               {L"nombreimagex", 4}, {L"NumberOfImagesY", 5}, {L"Sens", -1},       {L"", -1}};
  for (const auto& n : names) EXPECT_EQ(a->nChercheParametre(n.name), n.index) << static_cast<const void*>(n.name);
  a->SetParametre(4, CValeur(3));
  a->SetParametreTexte(1, L"2");  // its own level's second parameter, from a text
  EXPECT_EQ(a->nGetNbImages(), 6) << "3 across and 2 down";
  a->SetParametre(99, CValeur(7));
  CValeur value;
  a->GetParametre(99, value);
  EXPECT_EQ(value.nCode(), 0) << "an index of no level reads an empty value";
  // A single frame never animates.
  Held still;
  EXPECT_TRUE(still->bDerniereImage());
  EXPECT_FALSE(still->bAnimable(nullptr));
  EXPECT_TRUE(a->bAnimable(nullptr));
}

TEST(ImageAnimation, ItsStepShowsTheFrameOfTheStateThroughTheDisplayParameters) {
  Held a;
  a->SetImagesY(4);
  a->SetSousImages(5);
  a->SetIndiceEtat(1);  // the second state of each frame
  CParamImage parameters;
  EXPECT_TRUE(a->bEtapeAffiche(nullptr, false, &parameters)) << "without the advance flag nothing moves";
  EXPECT_EQ(a->nGetImageCourante(), 1);
  ASSERT_TRUE(a->bEtapeAffiche(nullptr, true, &parameters));
  EXPECT_EQ(parameters.nGetDessinsX(), 5);
  EXPECT_EQ(parameters.nGetDessinsY(), 4);
  EXPECT_EQ(parameters.nDessinCourant, 1 + 1 * 5) << "frame 2 of state 2, counted from 0";
  a->SetBoucle(false);
  EXPECT_TRUE(a->bEtapeAffiche(nullptr, true, &parameters));
  EXPECT_TRUE(a->bEtapeAffiche(nullptr, true, &parameters));
  EXPECT_TRUE(a->bDerniereImage());
  EXPECT_FALSE(a->bEtapeAffiche(nullptr, true, &parameters)) << "a run that does not loop ends";
}

TEST(ImageAnimation, TheSlowDownFactorAndTheDelaysOfEveryFrame) {
  Window window;
  Held a;
  a->SetImagesY(3);
  a->SetDureeEtapes(40);
  EXPECT_EQ(a->nGetPeriode(), 40);
  a->SetFenetre(window.hwnd);
  EXPECT_EQ(a->nPeriodeCourante(), 40u);
  SetPropW(window.hwnd, L"OXSlowFactor", reinterpret_cast<HANDLE>(intptr_t(4)));
  EXPECT_EQ(a->nPeriodeCourante(), 160u) << "four times longer";
  a->Demarre(window.hwnd, 7, 0);
  EXPECT_TRUE(a->bEnMarche());
  a->Arrete();
  EXPECT_EQ(GetPropW(window.hwnd, L"OXSlowFactor"), nullptr) << "stopping takes the property away";
  EXPECT_EQ(a->hGetFenetre(), nullptr);
}

TEST(ImageAnimation, TheDrawSequenceWrapsToOne) {
  uint32_t last = CImageAnimee::nSequence();
  for (int i = 0; i < 0x10000 && last != 0xFFFF; ++i) last = CImageAnimee::nSequenceSuivante();
  ASSERT_EQ(last, 0xFFFFu);
  EXPECT_EQ(CImageAnimee::nSequenceSuivante(), 1u);
}

// A holder of a strip of five states (columns) and four frames each (rows), on a window.
struct Holder {
  Holder() {
    holder.SetNombreEtats(5);
    holder.SetNombreImages(4);
    holder.Attache(&picture, nullptr, window.hwnd);
  }
  // Every tick of the running animation's timer until it stops; the cells shown on the way.
  std::vector<int32_t> Ticks(int32_t state, int most = 12) {
    std::vector<int32_t> cells;
    for (int i = 0; i < most && holder.Animation().bEnMarche(); ++i) {
      EXPECT_TRUE(holder.bOnTimer(holder.Animation().nGetIdMinuterie(), state));
      cells.push_back(holder.nGetCellule(state));
    }
    return cells;
  }
  Window window;
  ox::test::FakePicture picture;
  CImageAnimee holder;
};

constexpr uint32_t kWindow = ox::kOwnerHasWindow;

TEST(AnimatedImage, HoverPlaysItsRowOnceAndLeavingPlaysItBack) {
  Holder h;
  h.holder.DessineImage(ox::kAnimationHover, kWindow);
  ASSERT_TRUE(h.holder.Animation().bEnMarche());
  EXPECT_FALSE(h.holder.Animation().bGetBoucle());
  EXPECT_EQ(h.holder.nGetEtatPrecedent(), ox::kAnimationHover);
  EXPECT_EQ(h.holder.nGetCellule(ox::kAnimationHover), 4) << "the first frame of the fifth column";
  EXPECT_FALSE(h.holder.bOnTimer(h.holder.Animation().nGetIdMinuterie() + 1, ox::kAnimationHover))
      << "another timer is not the holder's";
  EXPECT_EQ(h.Ticks(ox::kAnimationHover), (std::vector<int32_t>{9, 14, 19, 19}));
  // The hover ends: its frames play back to the first.
  h.holder.DessineImage(ox::kAnimationNormal, kWindow);
  ASSERT_TRUE(h.holder.Animation().bEnMarche());
  EXPECT_TRUE(h.holder.Animation().bGetInverse());
  const std::vector<int32_t> back = h.Ticks(ox::kAnimationNormal);
  ASSERT_FALSE(back.empty());
  EXPECT_EQ(h.holder.Animation().nGetImageCourante(), 1);
}

TEST(AnimatedImage, TheDefaultButtonLoopsSlowlyAndAGreyedOneDoesNotMove) {
  Holder h;
  h.holder.DessineImage(ox::kAnimationNormal, kWindow | ox::kOwnerActiveDefault);
  ASSERT_TRUE(h.holder.Animation().bEnMarche());
  EXPECT_TRUE(h.holder.Animation().bGetBoucle());
  EXPECT_EQ(h.holder.Animation().nGetPeriode(), ox::kSlowFramePeriod);
  EXPECT_EQ(h.holder.nDelaiEtape(ox::kAnimationNormal, false), ox::kSlowFramePeriod);
  EXPECT_EQ(h.Ticks(ox::kAnimationNormal, 5), (std::vector<int32_t>{5, 10, 15, 0, 5})) << "round and round";
  EXPECT_TRUE(h.holder.Animation().bEnMarche());

  Holder greyed;
  greyed.holder.DessineImage(ox::kAnimationGreyed, kWindow);
  EXPECT_FALSE(greyed.holder.Animation().bEnMarche());
  EXPECT_EQ(greyed.holder.nGetEtatPrecedent(), ox::kAnimationNone);
  // Without a window nothing runs either.
  Holder windowless;
  windowless.holder.DessineImage(ox::kAnimationHover, 0);
  EXPECT_FALSE(windowless.holder.Animation().bEnMarche());
}

TEST(AnimatedImage, StillImagesShowTheLastFrameOfAPressAtOnceAndResetGoesBack) {
  Holder h;
  h.holder.DessineImage(ox::kAnimationPressed, kWindow | ox::kOwnerStillImages);
  EXPECT_FALSE(h.holder.Animation().bEnMarche());
  EXPECT_EQ(h.holder.Animation().nGetImageCourante(), 4);
  h.holder.DessineImage(ox::kAnimationHover, kWindow);
  ASSERT_TRUE(h.holder.Animation().bEnMarche());
  h.holder.Reinitialise();
  EXPECT_FALSE(h.holder.Animation().bEnMarche());
  EXPECT_EQ(h.holder.Animation().nGetImageCourante(), 1);
  EXPECT_EQ(h.holder.nGetEtatPrecedent(), ox::kAnimationNone);
}

// A picture that tells its own frame count.
class AnimatedPicture : public ox::test::FakePicture {
 public:
  IAnimationImage* OXTHISCALL pclGetAnimation() override { return &frames; }
  ox::test::ThreeFrames frames;
};

TEST(AnimatedImage, ConfigureGivesTheStripLayoutOfTheStateToTheDisplayParameters) {
  {
    Holder h;
    CParamImage parameters;
    h.holder.Configure(&h.picture, &parameters, 3);
    EXPECT_EQ(parameters.nGetDessinsX(), 5);
    EXPECT_EQ(parameters.nGetDessinsY(), 4);
    EXPECT_EQ(parameters.nDessinCourant, 2) << "the first frame of the third state";
    EXPECT_EQ(h.holder.Animation().nGetImagesY(), 4);
  }
  {
    // While a hover plays, the state drawn is the hover's, whatever the caller asks for.
    Holder h;
    h.holder.DessineImage(ox::kAnimationHover, kWindow);
    ASSERT_TRUE(h.holder.bOnTimer(h.holder.Animation().nGetIdMinuterie(), ox::kAnimationHover));
    CParamImage parameters;
    h.holder.Configure(&h.picture, &parameters, ox::kAnimationNormal);
    EXPECT_EQ(parameters.nDessinCourant, 1 * 5 + 4) << "the second frame of the fifth state";
  }
  {
    // A picture with frames of its own takes the strip's grid and the frame of the state.
    Holder h;
    AnimatedPicture animated;
    CParamImage parameters;
    h.holder.Configure(&animated, &parameters, 2);
    EXPECT_EQ(parameters.nGetDessinsX(), 5);
    EXPECT_EQ(parameters.nGetDessinsY(), 4);
    EXPECT_EQ(parameters.nDessinCourant, 1);
  }
  {
    Holder h;
    CParamImage parameters;
    parameters.nDessinCourant = 7;
    h.holder.Configure(nullptr, &parameters, 2);
    h.holder.Configure(&h.picture, nullptr, 2);
    EXPECT_EQ(parameters.nDessinCourant, 7) << "without a source or parameters nothing changes";
  }
}

TEST(AnimatedImage, AdvanceStepsToTheLastFrameAndShowsIt) {
  Holder h;
  CParamImage parameters;
  h.holder.Configure(&h.picture, &parameters, 2);
  h.holder.Avance();
  EXPECT_EQ(h.holder.Animation().nGetImageCourante(), 4);
  EXPECT_EQ(h.holder.Parametres().nDessinCourant, 3 * 5 + 1) << "the last frame of the second state";
  h.holder.Avance();
  EXPECT_EQ(h.holder.Animation().nGetImageCourante(), 4) << "it stops at the end";
  CImageAnimee empty;
  empty.Avance();
  EXPECT_EQ(empty.Animation().nGetImageCourante(), 1) << "without an image nothing moves";
}

}  // namespace
