// Timed animations of image controls: the step order of every option, the slow-down factor on the window, the
// parameters by index and name, the kinds, the reveal's rectangles, the strip's record pinned by hand and
// damaged strip records refused without change.
#include "draw/effects/timed_animation.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"

namespace {

// Releases the animation at the end of the test.
// A new animation of the test's own, released with the holder.
template <typename T>
struct Held : ox::Reference<T> {
  Held() : ox::Reference<T>(ox::Reference<T>::Adopt(new T)) {}
};

// A real window is needed because the slow-down factor is kept as a property on it. STATIC is a
// system class, so nothing has to be registered, and without WS_VISIBLE the window stays hidden.
class Window {
 public:
  Window() { hwnd = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr); }
  ~Window() { DestroyWindow(hwnd); }
  HWND hwnd;
};

// Lists the current image and then one more for each successful advance, so the result has at most
// count + 1 entries. It ends sooner when bAvanceEtape returns false, which is how an animation
// without a loop shows its end.
std::vector<int32_t> Steps(CEffetAnimation& animation, int count) {
  std::vector<int32_t> seen{animation.nGetImageCourante()};
  for (int n = 0; n < count && animation.bAvanceEtape(); ++n) seen.push_back(animation.nGetImageCourante());
  return seen;
}

TEST(TimedAnimation, StepOrdersOfEveryOption) {
  struct Case {
    int32_t loop, reverse, twoWays;
    // Nine entries at most: the first image and eight advances. Going both ways, the end image is
    // not shown twice, so 4 is followed by 3 and, in a loop, 1 by 2. Without a loop the list stops
    // by itself, at 4 one way or back at 1 both ways.
    std::vector<int32_t> expected;
  } cases[] = {
      {1, 0, 0, {1, 2, 3, 4, 1, 2, 3, 4, 1}}, {1, 0, 1, {1, 2, 3, 4, 3, 2, 1, 2, 3}},
      {1, 1, 0, {4, 3, 2, 1, 4, 3, 2, 1, 4}}, {0, 0, 0, {1, 2, 3, 4}},
      {0, 0, 1, {1, 2, 3, 4, 3, 2, 1}},
  };
  for (const Case& c : cases) {
    Held<CAnimationPlanche> strip;
    strip->SetParametre(0, CValeur(c.loop));
    strip->SetParametre(1, CValeur(c.reverse));
    strip->SetParametre(2, CValeur(c.twoWays));
    // Index 4 is the number of frames across; the number down stays at 1, which gives four images.
    strip->SetParametre(4, CValeur(4));
    EXPECT_EQ(Steps(*strip, 8), c.expected) << c.loop << c.reverse << c.twoWays;
    // The cases without a loop need only 3 or 6 advances, so they have ended within the 8 asked
    // for; a looping one never counts as ended here.
    EXPECT_EQ(strip->bTermine(), c.loop == 0);
  }
}

TEST(TimedAnimation, ANewAnimationAndItsSlowDownFactor) {
  // Declared before the strip, so it is destroyed after it and the handle stays valid for the
  // strip's whole life.
  Window window;
  Held<CAnimationPlanche> strip;
  EXPECT_EQ(strip->nGetPeriode(), 300);
  EXPECT_TRUE(strip->bGetBoucle());
  EXPECT_EQ(strip->nGetNbImages(), 1);
  // With a single image the animation counts as ended even though its loop option is on.
  EXPECT_TRUE(strip->bTermine());
  strip->Demarre(window.hwnd, 77, 0);
  EXPECT_FALSE(strip->bEnMarche()) << "one step never starts";

  strip->SetParametre(4, CValeur(3));
  strip->SetParametre(5, CValeur(2));
  // The image count is the grid's product, 3 * 2 = 6.
  EXPECT_EQ(strip->nGetNbImages(), 6);
  strip->Demarre(window.hwnd, 77, 0);
  ASSERT_TRUE(strip->bEnMarche());
  strip->SetFacteurRalenti(3);
  // The factor multiplies the period: 300 * 3 = 900.
  EXPECT_EQ(strip->nPeriodeCourante(), 900u);
  // A null property reads the same as a missing one, so a window without a factor plays at the
  // normal 300.
  SetPropW(window.hwnd, ox::kProprieteRalenti, nullptr);
  EXPECT_EQ(strip->nPeriodeCourante(), 300u) << "a factor of 0 counts as 1";
  strip->SetFacteurRalenti(4);
  // The strip is still running here, so this also covers a second start without a stop in between.
  strip->Demarre(window.hwnd, 77, 0);
  EXPECT_EQ(GetPropW(window.hwnd, ox::kProprieteRalenti), nullptr) << "starting again removes the factor";
  strip->SetFacteurRalenti(2);
  strip->Arrete();
  EXPECT_EQ(GetPropW(window.hwnd, ox::kProprieteRalenti), nullptr);
  EXPECT_FALSE(strip->bEnMarche());
}

TEST(TimedAnimation, ParametersByIndexAndName) {
  Held<CAnimationPlanche> strip;
  // The English and the French name lead to the same index.
  EXPECT_EQ(strip->nChercheParametreGlobal(L"Two-Ways"), 2);
  EXPECT_EQ(strip->nChercheParametreGlobal(L"AllerRetour"), 2);
  EXPECT_EQ(strip->nChercheParametreGlobal(L"NumberOfImagesY"), 5);
  EXPECT_EQ(strip->nChercheParametreGlobal(L"Sens"), -1);
  EXPECT_EQ(strip->nChercheParametreGlobal(L"loop"), -1) << "names compare exactly";
  Held<CAnimationDevoilement> reveal;
  // Index 5 is the number of images down for a strip but the number of steps for a reveal, so an
  // index from 4 up has a meaning only together with the class.
  EXPECT_EQ(reveal->nChercheParametreGlobal(L"NumberOfSteps"), 5);
  EXPECT_EQ(reveal->nGetNbParametres(), 6);

  // "Duration" rebuilds the step records: every step takes it.
  strip->SetParametre(4, CValeur(4));
  strip->SetParametre(3, CValeur(120));
  EXPECT_EQ(strip->nPeriodeCourante(), 120u);
  // This route must also update the general period, so that nGetPeriode and nPeriodeCourante
  // agree.
  strip->SetDureeEtapes(40);
  EXPECT_EQ(strip->nGetPeriode(), 40);
  EXPECT_EQ(strip->nPeriodeCourante(), 40u);
  CValeur value;
  strip->GetParametre(4, value);
  EXPECT_EQ(nValeurEntier(value), 4);
  // The value still holds 4 from the read before, so an empty result shows that GetParametre
  // overwrites it even for an unknown index.
  strip->GetParametre(9, value);
  EXPECT_TRUE(value.nCode() == CValeur().nCode()) << "an index of no level reads an empty value";
}

TEST(TimedAnimation, KindsAndTheControlTypesThatAcceptThem) {
  EXPECT_EQ(nChercheTypeAnimation(L"Scrolling"), 2);
  EXPECT_EQ(nChercheTypeAnimation(L"Clignotement"), 3);
  // 0 means that no kind has this name; the kinds themselves count from 1.
  EXPECT_EQ(nChercheTypeAnimation(L"Nothing"), 0);
  EXPECT_EQ(nChercheTypeAnimation(L"d\u00E9filement"), 2) << "in any letter case";
  // With true as the last argument the number is a kind; with false it is an index from 0, one
  // less than the kind.
  EXPECT_TRUE(CEffetAnimation::bGenreAccepte(2, ox::kAnimationTypeImage, true));
  EXPECT_TRUE(CEffetAnimation::bGenreAccepte(2, ox::kAnimationTypeLabel, true));
  EXPECT_FALSE(CEffetAnimation::bGenreAccepte(3, ox::kAnimationTypeImage, true));
  EXPECT_TRUE(CEffetAnimation::bGenreAccepte(0, ox::kAnimationTypeImage, false)) << "index 0 is kind 1";
  EXPECT_FALSE(CEffetAnimation::bGenreAccepte(3, ox::kAnimationTypeLabel, false)) << "no index 3";
  CChaine name;
  EXPECT_FALSE(CEffetAnimation::bNomGenre(3, name));
}

TEST(TimedAnimation, ARevealKeepsThePartOfItsStep) {
  struct Case {
    int32_t direction, step;
    // The visible share is (step - 1) / 99, so step 1 shows nothing and step 100 everything. From
    // the right, step 34 gives 33 / 99, a third of 200, about 67, so the left side moves to 133.
    // From the top, step 50 gives 49 / 99 of 50, about 25. Two opposite sides open from the
    // middle, so step 1 is an empty rectangle at 100 across or 25 down.
    RECT expected;
  } cases[] = {
      {ox::kRevealLeft, 1, {0, 0, 0, 50}},
      {ox::kRevealLeft, 100, {0, 0, 200, 50}},
      {ox::kRevealRight, 34, {133, 0, 200, 50}},
      {ox::kRevealLeft | ox::kRevealRight, 1, {100, 0, 100, 50}},
      {ox::kRevealLeft | ox::kRevealRight, 100, {0, 0, 200, 50}},
      {ox::kRevealTop, 50, {0, 0, 200, 25}},
      {ox::kRevealBottom | ox::kRevealTop, 1, {0, 25, 200, 25}},
  };
  for (const Case& c : cases) {
    Held<CAnimationDevoilement> reveal;
    reveal->SetParametre(4, CValeur(c.direction));
    // An assertion, because the loop below would not end if the reveal had too few steps to reach
    // c.step.
    ASSERT_EQ(reveal->nGetNbImages(), 100);
    while (reveal->nGetImageCourante() < c.step) reveal->bAvanceEtape();
    RECT rect{0, 0, 200, 50};
    reveal->DecoupeRect(rect);
    EXPECT_TRUE(EqualRect(&rect, &c.expected)) << c.direction << " step " << c.step << ": " << rect.left << ","
                                               << rect.top << "," << rect.right << "," << rect.bottom;
  }
}

TEST(TimedAnimation, TheStripRecordIsPinned) {
  Held<CAnimationPlanche> strip;
  strip->SetParametre(2, CValeur(1));
  strip->SetParametre(3, CValeur(80));
  strip->SetParametre(4, CValeur(3));
  strip->SetParametre(5, CValeur(2));
  CTampon buffer;
  strip->Sauve(buffer);
  // Ten words, 40 bytes. The last three are the duration 80 and the 3 by 2 grid set above; the 1,
  // 1, 0 before them are the options, where looping and two ways are on and reverse is off.
  const uint32_t expected[] = {0, 36, 0, 20, 1, 1, 0, 80, 3, 2};
  ASSERT_EQ(buffer.nTaille(), sizeof(expected));
  // The bytes are compared with constants, not just read back: a change made to both Sauve and
  // Charge would pass a round trip and still break records already saved.
  EXPECT_EQ(memcmp(buffer.pOctets(), expected, sizeof(expected)), 0);
  Held<CAnimationPlanche> read;
  read->Charge(buffer);
  EXPECT_TRUE(read->bGetAllerRetour());
  EXPECT_EQ(read->nGetPeriode(), 80);
  EXPECT_EQ(read->nGetImagesX(), 3);
  EXPECT_EQ(read->nGetImagesY(), 2);
  EXPECT_EQ(read->nGetNbImages(), 6) << "a read strip plays every frame of its grid";
}

// A record that is cut or carries a negative frame count is refused, and the strip keeps everything it had.
TEST(TimedAnimation, ADamagedStripRecordIsRefusedAndChangesNothing) {
  // The same words as the pinned record; words 8 and 9 are the frame counts across and down.
  const uint32_t good[] = {0, 36, 0, 20, 1, 1, 0, 80, 3, 2};
  struct Case {
    const char* name;
    std::vector<uint32_t> words;
    size_t bytes;
  };
  std::vector<Case> cases;
  // Each cut keeps the full word list and shortens only the byte count, from 0 to 39, so cuts
  // inside a word are covered too.
  for (size_t cut = 0; cut < sizeof(good); ++cut) cases.push_back({"cut", {std::begin(good), std::end(good)}, cut});
  // The copies are taken before any word is changed, so each case carries its own damage alone.
  std::vector<uint32_t> negativeX(std::begin(good), std::end(good)), negativeY = negativeX, tooMany = negativeX;
  negativeX[8] = uint32_t(-1);
  negativeY[9] = uint32_t(-2);
  // 0x10000 * 0x10000 is 2^32, which wraps to 0 in 32 bits: each count is positive by itself and
  // only the product is out of range.
  tooMany[8] = tooMany[9] = 0x10000;
  cases.push_back({"negative across", negativeX, sizeof(good)});
  cases.push_back({"negative down", negativeY, sizeof(good)});
  cases.push_back({"too many frames", tooMany, sizeof(good)});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " at " << c.bytes);
    Held<CAnimationPlanche> strip;
    // The strip starts with 250, 4 and 1, where the record has 80, 3 and 2, and with two ways off.
    // A field taken from the record before the error is thrown would therefore show in the checks
    // below.
    strip->SetParametre(3, CValeur(250));
    strip->SetParametre(4, CValeur(4));
    strip->SetParametre(5, CValeur(1));
    CTampon buffer;
    buffer.AffecteOctets(c.words.data(), uint32_t(c.bytes));
    EXPECT_THROW(strip->Charge(buffer), CXError);
    EXPECT_FALSE(strip->bGetAllerRetour());
    EXPECT_EQ(strip->nGetPeriode(), 250);
    EXPECT_EQ(strip->nGetImagesX(), 4);
    EXPECT_EQ(strip->nGetImagesY(), 1);
    EXPECT_EQ(strip->nGetNbImages(), 4);
  }
}

}  // namespace
