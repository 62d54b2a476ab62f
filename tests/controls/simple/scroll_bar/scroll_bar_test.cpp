// The scroll bar's and the range scroll bar's rules without a window: bounds, positions, thumb geometry, hit
// testing, the scroll information they read, their properties and their description records.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <utility>
#include <vector>

#include "../../base/standard_fixture.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_transparency.h"
#include "controls/simple/range_scroll_bar/range_scroll_bar.h"
#include "controls/simple/range_scroll_bar/range_scroll_bar_controller.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "controls/simple/scroll_bar/scroll_bar_controller.h"
#include "controls/simple/scroll_bar/scroll_bar_view.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/images/theme_loader.h"
#include "draw/services/scaling_memory.h"
#include "support/theme_recorder.h"

namespace ox::test {
namespace {

// Builds scroll bars and range scroll bars through the control factory and checks their rules by
// direct calls. A test takes a bare bar, or one with a size, a view and a computed layout where
// arrow and thumb lengths matter, then changes it by its methods, by property id, or by handing
// key, wheel and mouse events to a controller made on the spot. Record tests assemble 32-bit words
// into a memory stream, load them and compare the bytes written back. Bars sit in a smart pointer
// whose deleter gives back one reference instead of deleting the object.
template <class T>
struct Libere {
  void operator()(T* p) const { p->nLibereReference(); }
};
// Owns one reference, the one that creation hands over. Ending the pointer's life may therefore
// leave the control alive if something else still holds a reference.
template <class T>
using Tenu = std::unique_ptr<T, Libere<T>>;

// The cast is unchecked, so T must be the class that the factory makes for nType. Creation is
// checked with EXPECT because gtest's fatal ASSERT works only in functions that return void; after
// a failure the test goes on with whatever pointer it got.
template <class T>
Tenu<T> Nouveau(int32_t nType) {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(nType, &pclObjet), S_OK);
  return Tenu<T>(static_cast<T*>(pclObjet));
}

// A bar of the given size with its view, so that its layout follows each change.
template <class T>
Tenu<T> Barre(int32_t nType, bool bVerticale, int32_t nLargeur, int32_t nHauteur) {
  Tenu<T> barre = Nouveau<T>(nType);
  barre->SetOrientation(bVerticale);
  // The size is written straight into the geometry, since no window gives one. It has to be there
  // before the layout is computed below, which derives the arrow and thumb lengths from it.
  barre->Geometrie().nLargeur = nLargeur;
  barre->Geometrie().nHauteur = nHauteur;
  barre->CreeVue();
  barre->ActualiseDisposition();
  return barre;
}

// Lays each word out low byte first, as the records store it: 300, or 0x12C, becomes 2C 01 00 00.
// A field of -1 is given as 0xFFFFFFFF.
std::vector<uint8_t> Mots(std::initializer_list<uint32_t> mots) {
  std::vector<uint8_t> octets;
  for (uint32_t mot : mots)
    for (int i = 0; i < 4; ++i) octets.push_back(uint8_t(mot >> (8 * i)));
  return octets;
}

// Copies the stream's content into a vector so that a written record compares with the expected
// one by a plain ==.
std::vector<uint8_t> Octets(CFluxMemoire& flux) {
  return std::vector<uint8_t>(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
}

// A stream that holds the bytes, read from the start.
struct Flux {
  // Writing leaves the stream at its end, so it is rewound before a reader gets it. An empty
  // vector is allowed and gives an empty stream, which the test of cut records uses for its first
  // length.
  explicit Flux(const std::vector<uint8_t>& octets) {
    flux.Ecrit(octets.data(), uint32_t(octets.size()));
    flux.nRembobine();
  }
  CFluxMemoire flux;
};

// Goes through the property id instead of the setter, because the two follow different rules:
// SetBornes(5, 3) raises the maximum to 6, while writing a Maximum of 3 under a minimum of 10
// brings the minimum down to 3.
void Ecrit(CChamp& champ, Property propriete, int32_t n) {
  CValeur valeur(n);
  champ.SetProprieteParId(propriete, valeur);
}

// Reads by property id and converts the value to an integer. The result can differ from the stored
// field: a range bar's Maximum reads as 40 while its bounds end at 49.
int32_t Lit(CChamp& champ, Property propriete) {
  CValeur valeur;
  champ.GetProprieteParId(propriete, valeur);
  return nValeurEntier(valeur);
}

TEST(ScrollBar, BoundsKeepTheMaximumAboveTheMinimumAndAPageOfZeroIsOne) {
  auto barre = Nouveau<CChampAscenseur>(ox::kScrollBarType);
  // The maximum of 3 lies below the minimum of 5 and becomes minimum + 1, so 6; the minimum is the
  // bound that stays.
  barre->SetBornes(5, 3, 0);
  EXPECT_EQ(barre->Plage().Minimum(), 5);
  EXPECT_EQ(barre->Plage().Maximum(), 6);
  EXPECT_EQ(barre->Plage().Page(), 1);
}

TEST(ScrollBar, TheLargestPositionOfAnEmbeddedBarLeavesRoomForItsPage) {
  auto barre = Nouveau<CChampAscenseur>(ox::kScrollBarType);
  barre->SetBornes(0, 100, 10);
  EXPECT_EQ(barre->nGetPositionMax(), 100);
  barre->SetPosition(1000, false);
  EXPECT_EQ(barre->Plage().Valeur(), 100);
  // Once embedded, the largest position is maximum - page + 1, here 100 - 10 + 1 = 91: from there
  // the page covers 91 to 100.
  barre->SetAutonome(false);
  EXPECT_EQ(barre->nGetPositionMax(), 91);
  // The maximum bounds a position that is set, also embedded.
  barre->SetPosition(1000, false);
  EXPECT_EQ(barre->Plage().Valeur(), 100);
}

TEST(ScrollBar, PageDownAndTheWheelOfAnEmbeddedBarStopAtTheLargestPosition) {
  auto barre = Barre<CChampAscenseur>(ox::kScrollBarType, true, 17, 200);
  barre->SetAutonome(false);
  barre->SetBornes(0, 100, 10);
  CControleurAscenseur controleur(barre.get());
  // Twenty pages of 10 would run far past the range. The stop at 91 comes from the controller's
  // moves, since SetPosition itself would let an embedded bar go to 100.
  for (int i = 0; i < 20; ++i) {
    ox::KeyEvent touche;
    touche.nCodeTouche = VK_NEXT;
    controleur.OnToucheEnfoncee(touche);
  }
  EXPECT_EQ(barre->Plage().Valeur(), 91);
  // Back to the start, so that the wheel has to travel the whole way itself. A negative line count
  // scrolls towards the maximum, and 500 lines overshoot it.
  barre->SetPosition(0, false);
  ox::WheelEvent molette;
  molette.nLignes = -500;
  controleur.OnMolette(molette);
  EXPECT_EQ(barre->Plage().Valeur(), 91);
}

TEST(ScrollBar, ArrowStepsStopAtTheEndsWithoutOvershooting) {
  auto barre = Barre<CChampAscenseur>(ox::kScrollBarType, false, 200, 17);
  barre->SetBornes(0, 100, 10);
  barre->SetPas(5);
  // A full step would give 98 + 5 = 103 and, further down, 2 - 5 = -3; both moves are cut to the
  // bound instead of being dropped.
  barre->SetPosition(98, false);
  CControleurAscenseur controleur(barre.get());
  ox::KeyEvent touche;
  touche.nCodeTouche = VK_RIGHT;
  controleur.OnToucheEnfoncee(touche);
  EXPECT_EQ(barre->Plage().Valeur(), 100);
  barre->SetPosition(2, false);
  touche.nCodeTouche = VK_LEFT;
  controleur.OnToucheEnfoncee(touche);
  EXPECT_EQ(barre->Plage().Valeur(), 0);
  // A line step of zero or less is ignored.
  barre->SetPas(0);
  // Both writes leave the step of 5 set at the beginning in place; they do not turn it into 1.
  barre->SetPas(-3);
  EXPECT_EQ(barre->Plage().Pas(), 5);
}

TEST(ScrollBar, TheThumbSpansItsPageAndAShortTrackHasNone) {
  auto barre = Barre<CChampAscenseur>(ox::kScrollBarType, true, 17, 217);
  // The arrow length comes from the system's metrics, so the expected values are worked out from
  // it instead of being fixed numbers.
  const int32_t a = barre->nGetLongueurFleche();
  ASSERT_GT(a, 0);
  barre->SetBornes(0, 99, 10);
  barre->SetPosition(0, false);
  barre->ActualiseDisposition();
  // The track is what the two arrows leave. The bounds 0 to 99 hold 100 values, so a page of 10
  // takes a tenth of it, with 6 pixels as the least: with 17-pixel arrows the track is 183 and the
  // thumb 18.
  const int32_t nPiste = 217 - 2 * a;
  EXPECT_EQ(barre->nGetLongueurCurseur(), std::max(MulDiv(nPiste, 10, 100), 6));
  EXPECT_EQ(barre->nGetDecalageCurseur(), a);
  // A range of 0 with a positive page: the thumb covers the whole track.
  barre->SetBornes(4, 4, 1);
  barre->ActualiseDisposition();
  EXPECT_EQ(barre->nGetLongueurCurseur(), nPiste);
  // A track of 6 pixels or less: no thumb, and the thumb offset is the arrow length.
  barre->CalculeCurseur(6);
  EXPECT_EQ(barre->nGetLongueurCurseur(), 0);
  EXPECT_EQ(barre->nGetDecalageCurseur(), a);
}

TEST(ScrollBar, ABarShorterThanTwoArrowsHasHalfArrowsAndNoThumb) {
  auto barre = Barre<CChampAscenseur>(ox::kScrollBarType, true, 17, 20);
  // Two full arrows do not fit in 20 pixels, so each gets half the bar, 20 / 2 = 10. That leaves a
  // track of 0 and hence no thumb.
  EXPECT_EQ(barre->nGetLongueurFleche(), 10);
  EXPECT_EQ(barre->nGetLongueurCurseur(), 0);
}

TEST(ScrollBar, AZoomScalesTheArrowsAndTheThumbWithTheBarBeforeItIsLaidOutAgain) {
  auto barre = Barre<CChampAscenseur>(ox::kScrollBarType, false, 200, 17);
  barre->SetBornes(0, 100, 10);
  // Taken before the zoom, as the expected lengths are these scaled by 150 / 100.
  const int32_t a = barre->nGetLongueurFleche(), l = barre->nGetLongueurCurseur();
  ASSERT_GT(a, 0);
  ASSERT_GT(l, 0);
  // The layout is deliberately not recomputed after this call: the bar must scale its stored
  // lengths along with its size, or hit testing would mix a 300-pixel bar with unscaled arrows.
  barre->ChangeEchelle(stEchelle{0, 100, 150, 1, 1});
  EXPECT_EQ(barre->Geometrie().nLargeur, 300);
  EXPECT_EQ(barre->nGetLongueurFleche(), MulDiv(a, 150, 100));
  EXPECT_EQ(barre->nGetLongueurCurseur(), MulDiv(l, 150, 100));
  // The second arrow starts where the scaled bar less the scaled arrow says.
  EXPECT_EQ(barre->nGetZone(300 - MulDiv(a, 150, 100), 8), ox::kPartSecondArrow);
  EXPECT_EQ(barre->nGetZone(300 - MulDiv(a, 150, 100) - 1, 8), ox::kPartAfterThumb);
}

TEST(ScrollBar, AThemedBarDrawnIntoAnotherControlsImageShowsNoPressedPart) {
  if (!bUxThemeDisponible()) GTEST_SKIP() << "no theme library";
  // Part and state numbers as Windows numbers them for the SCROLLBAR theme class.
  constexpr int kThumbVertical = 3, kPressed = 3, kNormal = 1;
  auto barre = Barre<CChampAscenseur>(ox::kScrollBarType, true, 17, 200);
  barre->SetBornes(0, 100, 10);
  barre->ActualiseDisposition();
  // Puts the bar in the middle of a thumb drag, the condition under which its thumb is drawn
  // pressed.
  barre->SetSuivi(ox::kTrackingThumb);
  const ox::WindowDc ecran{nullptr};
  // A memory context compatible with the screen is enough to draw into: the test looks at the
  // state asked of the theme, not at pixels.
  const ox::MemoryDc hdc(CreateCompatibleDC(ecran.get()));
  for (const bool autre : {false, true}) {
    // A new recorder for each pass, so that the state seen in the first pass cannot satisfy the
    // second.
    ThemeRecorder theme;
    // The one difference between the passes. While the bar paints for another control, the drag in
    // progress must not show, so the thumb is asked for in its normal state.
    barre->Peinture().bPeintPourAutre = autre;
    CContexteDessin contexte(hdc.get(), POINT{}, 0);
    barre->pclGetVueAscenseur()->Dessine(contexte);
    EXPECT_EQ(theme.State(kThumbVertical), autre ? kNormal : kPressed) << autre;
  }
  barre->Peinture().bPeintPourAutre = false;
}

TEST(ScrollBar, HitTestAndPositionAtAPoint) {
  auto barre = Barre<CChampAscenseur>(ox::kScrollBarType, false, 217, 17);
  barre->SetBornes(0, 100, 10);
  barre->SetPosition(50, false);
  barre->ActualiseDisposition();
  const int32_t a = barre->nGetLongueurFleche();
  const int32_t d = barre->nGetDecalageCurseur(), l = barre->nGetLongueurCurseur();
  struct Cas {
    int32_t x;
    int32_t zone;
  };
  // Each edge pixel has one owner. The first arrow includes pixel a, the thumb includes both d and
  // d + l, the second arrow begins at 217 - a, and 217, one past the last pixel, is outside like
  // -1.
  const Cas cas[] = {{0, ox::kPartFirstArrow},
                     {a, ox::kPartFirstArrow},
                     {a + 1, ox::kPartBeforeThumb},
                     {d, ox::kPartThumb},
                     {d + l, ox::kPartThumb},
                     {d + l + 1, ox::kPartAfterThumb},
                     {217 - a, ox::kPartSecondArrow},
                     {216, ox::kPartSecondArrow},
                     {217, ox::kPartNone},
                     {-1, ox::kPartNone}};
  for (const Cas& c : cas) EXPECT_EQ(barre->nGetZone(c.x, 8), c.zone) << c.x;
  // Points over the arrows lie outside the track and give the nearest bound instead of a value
  // beyond it.
  EXPECT_EQ(barre->nPositionDepuisPoint(0, 8), 0);
  EXPECT_EQ(barre->nPositionDepuisPoint(216, 8), 100);
  // The position follows the thumb's leading edge over the room it has to travel. With 17-pixel
  // arrows and an 18-pixel thumb that room is 183 - 18 = 165; half of it, 82, is 49.7 in a hundred
  // and rounds to 50.
  EXPECT_EQ(barre->nPositionDepuisPoint(a + (217 - 2 * a - l) / 2, 8), 50);
}

TEST(ScrollBar, TheScrollInformationItReceivesAddsThePageToTheMaximum) {
  auto barre = Nouveau<CChampAscenseur>(ox::kScrollBarType);
  barre->SetBornes(1, 100, 10);
  // Only the range is flagged, so the bar keeps its own page of 10 and adds it: the received 90 is
  // stored as 100.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 90, 0, 0, 0};
  barre->nTraiteSetScrollInfo(FALSE, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(barre->Plage().Minimum(), 0);
  EXPECT_EQ(barre->Plage().Maximum(), 100);
  // A new page replaces the old one in the maximum; a position is taken as it comes.
  info = SCROLLINFO{sizeof(SCROLLINFO), SIF_PAGE | SIF_POS, 0, 0, 20, 7, 0};
  barre->nTraiteSetScrollInfo(FALSE, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(barre->Plage().Page(), 20);
  // The old page is taken out before the new one goes in: 100 - 10 + 20 = 110. Adding without
  // removing would make the maximum grow with each new page.
  EXPECT_EQ(barre->Plage().Maximum(), 110);
  EXPECT_EQ(barre->Plage().Valeur(), 7);
  // What it answers reads back the same way.
  SCROLLINFO lue{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  // Reading takes the page off again, 110 - 20 = 90, so the caller gets back the maximum it had
  // given.
  barre->nTraiteGetScrollInfo(0, reinterpret_cast<LPARAM>(&lue));
  EXPECT_EQ(lue.nMin, 0);
  EXPECT_EQ(lue.nMax, 90);
  EXPECT_EQ(lue.nPage, 20u);
  EXPECT_EQ(lue.nPos, 7);
}

TEST(ScrollBar, RepeatTimingBelowOneTakesTheSystemValues) {
  auto barre = Nouveau<CChampAscenseur>(ox::kScrollBarType);
  barre->SetRepetition(0, -5);
  int32_t nDelai = 0, nIntervalle = 0;
  barre->GetRepetition(nDelai, nIntervalle);
  // Anything below 1 is stored as -1, which stands for the system's value. The actual time is
  // looked up by the effective getters, so the stored pair stays -1.
  EXPECT_EQ(nDelai, -1);
  EXPECT_EQ(nIntervalle, -1);
  EXPECT_EQ(barre->nGetDelaiEffectif(), int32_t(GetDoubleClickTime()));
  EXPECT_GT(barre->nGetIntervalleEffectif(), 0);
  barre->SetRepetition(200, 40);
  EXPECT_EQ(barre->nGetDelaiEffectif(), 200);
  EXPECT_EQ(barre->nGetIntervalleEffectif(), 40);
}

// The scroll bar's own part, assembled by hand: version, orientation, minimum, maximum, page, delay, interval, the
// reserved word, then the block.
TEST(ScrollBarDescription, VersionFourAndFiveReadAndAreWrittenByteForByte) {
  // The block's size counts its own word. A size of 4 is an empty block, as in this version 4
  // record, while 8 leaves room for one more word, the line step of 3 in the version 5 record.
  const std::vector<uint8_t> v4 = Mots({4, 1, 0, 50, 5, 300, 50, 0, 4});
  const std::vector<uint8_t> v5 = Mots({5, 0, 1, 100, 10, 0xFFFFFFFF, 80, 0, 8, 3});
  auto barre = Nouveau<CChampAscenseur>(ox::kScrollBarType);
  // A step other than the default, to show that loading a record without one resets it to 1
  // instead of keeping the old 7.
  barre->SetPas(7);
  Flux flux4_(v4);
  CFluxMemoire& flux4 = flux4_.flux;
  barre->ChargeDescriptionAscenseur(flux4);
  EXPECT_TRUE(barre->bEstVerticale());
  EXPECT_EQ(barre->Plage().Maximum(), 50);
  EXPECT_EQ(barre->Plage().Page(), 5);
  EXPECT_EQ(barre->Plage().Pas(), 1);
  CFluxMemoire ecrit4;
  // The same bar writes version 4 after reading version 4 and version 5 after reading version 5:
  // it keeps the version of the record it last loaded.
  barre->SauveDescriptionAscenseur(ecrit4);
  EXPECT_EQ(Octets(ecrit4), v4);

  Flux flux5_(v5);
  CFluxMemoire& flux5 = flux5_.flux;
  barre->ChargeDescriptionAscenseur(flux5);
  EXPECT_FALSE(barre->bEstVerticale());
  EXPECT_EQ(barre->Plage().Pas(), 3);
  int32_t nDelai = 0, nIntervalle = 0;
  barre->GetRepetition(nDelai, nIntervalle);
  // The word 0xFFFFFFFF reads as -1 and must be written back as such; saving the system's delay in
  // its place would change the bytes.
  EXPECT_EQ(nDelai, -1);
  EXPECT_EQ(nIntervalle, 80);
  CFluxMemoire ecrit5;
  barre->SauveDescriptionAscenseur(ecrit5);
  EXPECT_EQ(Octets(ecrit5), v5);
}

TEST(ScrollBarDescription, VersionsOutsideTheReadRangeAreRefusedAndChangeNothing) {
  auto barre = Nouveau<CChampAscenseur>(ox::kScrollBarType);
  // One version below and one above those accepted, in records that are otherwise complete. Their
  // maximum is 8, so finding the default of 100 shows that nothing was applied.
  for (uint32_t nVersion : {1u, 104u}) {
    const std::vector<uint8_t> octets = Mots({nVersion, 0, 7, 8, 1, 300, 50, 0, 4});
    Flux flux_(octets);
    CFluxMemoire& flux = flux_.flux;
    EXPECT_THROW(barre->ChargeDescriptionAscenseur(flux), CXError) << nVersion;
    EXPECT_EQ(barre->Plage().Maximum(), 100);
  }
  // A record cut short is refused whole.
  const std::vector<uint8_t> coupe = Mots({5, 0, 7, 8, 1, 300});
  Flux flux_(coupe);
  CFluxMemoire& flux = flux_.flux;
  EXPECT_THROW(barre->ChargeDescriptionAscenseur(flux), CXError);
  // The minimum of 7 comes before the cut. A reader that stored fields as it went would leave it
  // in the bar; the default of 1 shows that they are applied after the whole record has been read.
  EXPECT_EQ(barre->Plage().Minimum(), 1);
}

// For tests that go through property values, which need the value conversions bound first.
// Skipping in SetUp keeps the test body from running without them.
class ScrollBarProperties : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed for value conversions";
  }
};

TEST_F(ScrollBarProperties, AMaximumBelowTheMinimumOrAMinimumAboveTheMaximumMovesBoth) {
  auto barre = Nouveau<CChampAscenseur>(ox::kScrollBarType);
  barre->SetBornes(10, 50, 5);
  // The bound being written wins and carries the other along: 3 pulls the minimum down from 10,
  // and 80 below pulls the maximum up from 3. With both at 80, that is the one position left for
  // the value.
  Ecrit(*barre, Property::Maximum, 3);
  EXPECT_EQ(Lit(*barre, Property::Minimum), 3);
  EXPECT_EQ(Lit(*barre, Property::Maximum), 3);
  Ecrit(*barre, Property::Minimum, 80);
  EXPECT_EQ(Lit(*barre, Property::Minimum), 80);
  EXPECT_EQ(Lit(*barre, Property::Maximum), 80);
  Ecrit(*barre, Property::Value, 1000);
  EXPECT_EQ(Lit(*barre, Property::Value), 80);
  Ecrit(*barre, Property::LineStep, 0);
  EXPECT_EQ(Lit(*barre, Property::LineStep), 1);
}

// ---- The range scroll bar

TEST_F(ScrollBarProperties, TheRangeCountsValuesFromItsProperties) {
  auto plage = Nouveau<CChampAscenseurPlage>(ox::kRangeScrollBarType);
  plage->SetBornes(0, 99, plage->nGetNbValeurs());
  EXPECT_EQ(plage->nGetNbValeurs(), 100);
  EXPECT_EQ(plage->nGetPositionMax(), 0);
  EXPECT_EQ(plage->nGetDebut(), 0);
  Ecrit(*plage, Property::Minimum, 10);
  // The count moves the maximum and leaves the minimum: 10 + 50 - 1 = 59.
  Ecrit(*plage, Property::ValueCount, 50);
  EXPECT_EQ(plage->Plage().Maximum(), 59);
  Ecrit(*plage, Property::StepCount, 0);
  EXPECT_EQ(Lit(*plage, Property::StepCount), 1);
  Ecrit(*plage, Property::StepCount, -4);
  EXPECT_EQ(plage->nGetNbValeurs(), 1);
  Ecrit(*plage, Property::StepCount, 10);
  // As a property, the maximum of a range bar is the largest start of its window, not the last
  // value. With 10 values shown, 40 is stored as 40 + 10 - 1 = 49 and reads back as 49 - 10 + 1 =
  // 40.
  Ecrit(*plage, Property::Maximum, 40);
  EXPECT_EQ(plage->Plage().Maximum(), 49);
  EXPECT_EQ(Lit(*plage, Property::Maximum), 40);
}

TEST(RangeScrollBar, MovingOneEndKeepsTheOther) {
  auto plage = Nouveau<CChampAscenseurPlage>(ox::kRangeScrollBarType);
  plage->SetBornes(0, 99, 10);
  // The end is exclusive: it is the start plus the count. It is set first because moving the start
  // keeps the end in place, so the start of 20 below leaves the window 20 to 30, which is 10
  // values.
  plage->SetFin(30);
  plage->SetPosition(20);
  ASSERT_EQ(plage->nGetDebut(), 20);
  plage->SetFin(30);
  ASSERT_EQ(plage->nGetNbValeurs(), 10);
  plage->SetPosition(25);
  EXPECT_EQ(plage->nGetDebut(), 25);
  EXPECT_EQ(plage->nGetNbValeurs(), 5);
  plage->SetPosition(20);
  plage->SetFin(35);
  EXPECT_EQ(plage->nGetDebut(), 20);
  EXPECT_EQ(plage->nGetNbValeurs(), 15);
  // A start past the end leaves one value.
  plage->SetPosition(60);
  EXPECT_EQ(plage->nGetNbValeurs(), 1);
}

TEST(RangeScrollBar, AFiveAndASixPixelTrack) {
  auto plage = Barre<CChampAscenseurPlage>(ox::kRangeScrollBarType, false, 200, 20);
  plage->CalculeGeometrieCurseur(5);
  EXPECT_EQ(plage->nGetLongueurCurseur(), 0);
  // Six pixels are enough for a thumb here, whereas the plain scroll bar shows none on a track of
  // that length.
  plage->CalculeGeometrieCurseur(6);
  EXPECT_GE(plage->nGetLongueurCurseur(), plage->nGetLongueurMinCurseur());
  // No arrows: the track runs the whole length.
  EXPECT_EQ(plage->nGetLongueurFleche(), 0);
  EXPECT_EQ(plage->nGetLongueurPiste(), 200);
}

TEST(RangeScrollBar, TheThumbRoundsToTheNearestPixel) {
  auto plage = Barre<CChampAscenseurPlage>(ox::kRangeScrollBarType, false, 200, 20);
  // Three values on 100 pixels: two of them cover 66.7 pixels, and the third starts at 66.7.
  plage->SetBornes(0, 2, 2);
  Ecrit(*plage, Property::StepCount, 2);
  plage->CalculeGeometrieCurseur(100);
  EXPECT_EQ(plage->nGetLongueurCurseur(), 67);
  // Calls the base class's method on purpose: the range bar's own SetPosition keeps the end and
  // would change the count that the expected pixels rest on. One value in three starts at 33.3
  // pixels, so 33.
  plage->CChampAscenseur::SetPosition(1, false);
  plage->CalculeGeometrieCurseur(100);
  EXPECT_EQ(plage->nGetDecalageCurseur(), 33);
  plage->SetBornes(0, 2, 1);
  Ecrit(*plage, Property::StepCount, 1);
  // Two thirds of 100 pixels is 66.7; cutting off the fraction would give 66.
  plage->CChampAscenseur::SetPosition(2, false);
  plage->CalculeGeometrieCurseur(100);
  EXPECT_EQ(plage->nGetDecalageCurseur(), 67);
}

TEST(RangeScrollBar, ALinkedControlMakesItThemedAndOpaque) {
  struct Suiveur : IChampSuitPlage {
    void PlageModifiee(int32_t, int32_t) override {}
  } suiveur;
  auto plage = Nouveau<CChampAscenseurPlage>(ox::kRangeScrollBarType);
  plage->SetChampLie(&suiveur);
  EXPECT_TRUE(plage->bUtiliseTheme());
  EXPECT_FALSE(plage->bTransparent());
  plage->SetChampLie(nullptr);
}

TEST(RangeScrollBar, DraggingTheStartHandleMovesTheStartAndKeepsTheEnd) {
  // Scale 2: a track of 200 pixels for the values 0 to 99.
  auto plage = Barre<CChampAscenseurPlage>(ox::kRangeScrollBarType, false, 200, 20);
  plage->SetBornes(0, 99, 20);
  plage->SetPosition(10);
  plage->SetFin(60);
  ASSERT_DOUBLE_EQ(plage->dGetPixelsParValeur(), 2.0);
  CControleurType72 controleur(plage.get());
  controleur.CommenceGlisse(100, ox::kHandleDragStart);
  ox::MouseEvent souris;
  // Ten pixels at 2 pixels a value are 5 values, so the start goes from 10 to 15 while the end
  // stays at 60.
  souris.x = 110;
  controleur.OnSourisDeplacee(souris);
  EXPECT_EQ(plage->nGetDebut(), 15);
  EXPECT_EQ(plage->nGetDebut() + plage->nGetNbValeurs(), 60);
  // Closer to the end than the least count allows: nothing changes.
  ASSERT_GT(plage->nGetNbValeursMin(), 10);
  // Eighty pixels from the press are 40 values, a start of 50 that would leave 10 values. The move
  // is refused as a whole, not shortened to the nearest start allowed.
  souris.x = 180;
  controleur.OnSourisDeplacee(souris);
  EXPECT_EQ(plage->nGetDebut(), 15);
  // The end handle stops at the maximum + 1.
  controleur.CommenceGlisse(100, ox::kHandleDragEnd);
  // Three hundred pixels would take the end from 60 to 210. As the end is exclusive, its limit is
  // 100 for a last value of 99.
  souris.x = 400;
  controleur.OnSourisDeplacee(souris);
  EXPECT_EQ(plage->nGetDebut(), 15);
  EXPECT_EQ(plage->nGetDebut() + plage->nGetNbValeurs(), 100);
  controleur.ArreteGlisse();
}

// Over a handle the cursor shows the resize arrows of the bar's direction, unless the bar takes no input.
TEST(RangeScrollBar, OnlyABarThatTakesInputShowsTheResizeCursorOverAHandle) {
  auto plage = Barre<CChampAscenseurPlage>(ox::kRangeScrollBarType, false, 200, 20);
  // The handle's place is set by hand, so the points tested do not depend on the layout: x = 44
  // lies inside 40 to 48.
  plage->SetZone(ox::kBandFirstInner, RECT{40, 0, 48, 20});
  CControleurType72 controleur(plage.get());
  ASSERT_EQ(controleur.nTestPoignees(44, 10), ox::kHandleDragStart);
  EXPECT_TRUE(controleur.bCurseurEnPoint(44, 10));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_SIZEWE));
  // Puts another cursor in place first; otherwise the resize cursor of the first half would hide
  // whether the greyed bar sets one.
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  plage->SetEtat(ox::kStateGreyed);
  EXPECT_FALSE(controleur.bCurseurEnPoint(44, 10));
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW)) << "left to the control";
}

TEST(RangeScrollBar, ADoubleClickOnTheThumbSwitchesBetweenTheWholeRangeAndTheWindowBefore) {
  auto plage = Barre<CChampAscenseurPlage>(ox::kRangeScrollBarType, false, 200, 20);
  plage->SetBornes(0, 99, 100);
  CControleurType72 controleur(plage.get());
  const auto doubleClic = [&](int32_t x) {
    // The thumb's rectangle comes from the layout, so it is refreshed before the controller
    // decides whether the click falls on the thumb.
    plage->ActualiseDisposition();
    ox::MouseEvent souris;
    souris.x = x;
    souris.y = 10;
    controleur.OnDoubleClicGauche(souris);
  };
  // Asks the bar where its thumb is at each call, since the thumb's place and length change with
  // every switch.
  const auto milieu = [&] {
    const RECT& r = plage->pclGetStyleEtats()->curseur.GetRect();
    return (r.left + r.right) / 2;
  };
  // The first switch ever, from the whole range: the saved window is empty, widened to the least count at 0.
  ASSERT_EQ(plage->nGetNbValeurs(), 100);
  doubleClic(milieu());
  EXPECT_EQ(plage->nGetDebut(), 0);
  EXPECT_EQ(plage->nGetNbValeurs(), plage->nGetNbValeursMin());
  // From a window: the whole range, then that window back.
  plage->SetPosition(30);
  plage->SetFin(70);
  doubleClic(milieu());
  EXPECT_EQ(plage->nGetDebut(), 0);
  EXPECT_EQ(plage->nGetNbValeurs(), 100);
  doubleClic(milieu());
  EXPECT_EQ(plage->nGetDebut(), 30);
  EXPECT_EQ(plage->nGetDebut() + plage->nGetNbValeurs(), 70);
  // Outside the thumb: nothing.
  doubleClic(2);
  EXPECT_EQ(plage->nGetDebut(), 30);
  EXPECT_EQ(plage->nGetNbValeurs(), 40);
}

// A read-only container refuses its controls' input, but not its scroll bars': its content can still be scrolled.
TEST(ScrollBar, AReadOnlyContainerStillLetsItsBarsBeUsed) {
  struct Proprietaire : ox::IProprietaireConteneur {
    CChamp* pclGetChampProprietaire() override { return &champ; }
    bool bProprietaireVisible() override { return true; }
    // The owner stays inactive throughout. Only lectureSeule varies, and it tells the container's
    // controls whether being read-only is the reason.
    bool bProprietaireActif() override { return false; }
    bool bProprietaireSansSaisie() override { return lectureSeule; }
    void AjouteOrigineClient(POINT&) override {}
    ChampStandardTest champ;
    bool lectureSeule = true;
  } proprietaire;
  CConteneurChamps conteneur(proprietaire);
  auto barre = Barre<CChampAscenseur>(ox::kScrollBarType, true, 17, 200);
  ChampStandardTest autre;
  barre->Hierarchie().pclConteneur = &conteneur;
  autre.Hierarchie().pclConteneur = &conteneur;
  EXPECT_FALSE(autre.bEstActif());
  EXPECT_TRUE(barre->bAccepteSaisie());
  EXPECT_FALSE(barre->bEstGrise());  // and it looks as it behaves
  barre->SetEtat(ox::kStateGreyed);
  EXPECT_FALSE(barre->bAccepteSaisie());
  barre->SetEtat(ox::kStateActive);
  // A container that refuses input for another reason stops its bars too.
  proprietaire.lectureSeule = false;
  EXPECT_FALSE(barre->bAccepteSaisie());
  barre->Hierarchie().pclConteneur = nullptr;
  autre.Hierarchie().pclConteneur = nullptr;
}

// The listeners of a bar hear each scroll that it tells its owner, in the order they came, and are held until they
// leave or the bar goes; one that leaves while it is told is still told this once.
TEST(ScrollBar, ItsListenersHearWhatItTellsItsOwnerUntilTheyLeave) {
  // Counts its references without deleting itself at zero, because the test keeps its listeners on
  // the stack.
  struct Ecouteur : IEcouteurAscenseur {
    void AjouteReference() override { ++references; }
    void Libere() override { --references; }
    void Defilement(int32_t nCode, int32_t nPosition) override {
      heard->push_back({nom, nCode, nPosition});
      // Leaves from inside the notification, so the bar's list of listeners changes while it is
      // being gone through.
      if (partant) barre->RetireEcouteur(this);
    }
    struct Entendu {
      int nom;
      int32_t code, position;
      bool operator==(const Entendu&) const = default;
    };
    int nom = 0;
    int references = 0;
    bool partant = false;
    CChampAscenseur* barre = nullptr;
    std::vector<Entendu>* heard = nullptr;
  };
  Tenu<ChampStandardTest> proprietaire(new ChampStandardTest);
  std::vector<Ecouteur::Entendu> heard;
  Ecouteur a, b;
  {
    // The bar lives in an inner block and the listeners outside it, so that the count can be read
    // after the bar has gone.
    auto barre = Barre<CChampAscenseur>(ox::kScrollBarType, true, 17, 200);
    for (Ecouteur* e : {&a, &b}) {
      e->nom = e == &a ? 1 : 2;
      e->barre = barre.get();
      e->heard = &heard;
    }
    barre->NotifieProprietaire(SB_LINEDOWN, 3);
    barre->AjouteEcouteur(&a);
    // A null listener is accepted and ignored; the notifications that follow must not trip over
    // it.
    barre->AjouteEcouteur(nullptr);
    barre->AjouteEcouteur(&b);
    barre->NotifieProprietaire(SB_LINEDOWN, 3);
    EXPECT_TRUE(heard.empty()) << "without an owner nobody is told";
    barre->SetProprietaire(proprietaire.get());
    a.partant = true;
    barre->NotifieProprietaire(SB_THUMBTRACK, 40);
    barre->NotifieProprietaire(SB_ENDSCROLL, 40);
    using E = Ecouteur::Entendu;
    // The first listener leaves during the first scroll. The second must still hear that scroll,
    // not be skipped because the list got shorter, and is alone in hearing the next one.
    EXPECT_EQ(heard, (std::vector<E>{{1, SB_THUMBTRACK, 40}, {2, SB_THUMBTRACK, 40}, {2, SB_ENDSCROLL, 40}}));
    EXPECT_EQ(a.references, 0);
    EXPECT_EQ(b.references, 1);
    barre->RetireEcouteur(&a);  // no longer there: nothing happens
    EXPECT_EQ(a.references, 0);
    barre->SetProprietaire(nullptr);
  }
  EXPECT_EQ(b.references, 0) << "the bar lets go of its listeners when it goes";
}

// A stand-alone bar that a control took as its sub-control tells that owner of each change the user makes; a
// built-in bar does not: its owner follows its scroll messages.
TEST(ScrollBar, AStandAloneBarTellsItsOwnerOfTheUsersChanges) {
  struct Proprietaire : ChampStandardTest {
    void SousChampModifie(CChamp* pclSousChamp, int32_t nCode) override { changes.push_back({pclSousChamp, nCode}); }
    std::vector<std::pair<CChamp*, int32_t>> changes;
  };
  Tenu<Proprietaire> proprietaire(new Proprietaire);
  for (const bool embedded : {false, true}) {
    auto barre = Barre<CChampAscenseur>(ox::kScrollBarType, true, 17, 200);
    if (embedded) barre->PrepareBarreIntegree(true);
    barre->SetProprietaire(proprietaire.get());
    // Starts as true, so that reading false afterwards proves that the call wrote it.
    bool detruite = true;
    barre->NotifieModification(ox::kEventScrollChange, detruite);
    EXPECT_FALSE(detruite);
    barre->NotifieModification(ox::kEventScrollEnd, detruite);
    using Changes = std::vector<std::pair<CChamp*, int32_t>>;
    const Changes expected =
        embedded ? Changes{} : Changes{{barre.get(), ox::kEventScrollChange}, {barre.get(), ox::kEventScrollEnd}};
    EXPECT_EQ(proprietaire->changes, expected) << embedded;
    // Both passes share the owner, so the first bar's entries must go before the embedded bar is
    // checked for none.
    proprietaire->changes.clear();
    barre->SetProprietaire(nullptr);
  }
}

TEST(RangeScrollBar, ItsOwnerAndItsLinkedControlHearEachChangeOfTheWindow) {
  struct Proprietaire : ChampStandardTest {
    void SousChampModifie(CChamp* pclSousChamp, int32_t nCode) override {
      sousChamp = pclSousChamp;
      codes.push_back(nCode);
    }
    CChamp* sousChamp = nullptr;
    std::vector<int32_t> codes;
  };
  struct Suiveur : IChampSuitPlage {
    void PlageModifiee(int32_t nDebut, int32_t nFin) override { plages.push_back({nDebut, nFin}); }
    std::vector<std::pair<int32_t, int32_t>> plages;
  };
  Tenu<Proprietaire> proprietaire(new Proprietaire);
  Suiveur suiveur;
  auto plage = Barre<CChampAscenseurPlage>(ox::kRangeScrollBarType, false, 200, 20);
  plage->SetBornes(0, 99, 100);
  plage->SetPosition(10);
  plage->SetFin(60);
  // Owner and follower are attached after the window is set to 10 to 60, so what they record comes
  // from the drag alone.
  plage->SetProprietaire(proprietaire.get());
  plage->SetChampLie(&suiveur);
  CControleurType72 controleur(plage.get());
  controleur.CommenceGlisse(100, ox::kHandleDragStart);
  ox::MouseEvent souris;
  souris.x = 110;
  controleur.OnSourisDeplacee(souris);
  EXPECT_EQ(proprietaire->sousChamp, plage.get());
  EXPECT_EQ(proprietaire->codes, std::vector<int32_t>{ox::kRangeStartDragged});
  ASSERT_EQ(suiveur.plages.size(), 1u);
  // The follower gets both ends, though one moved: 10 pixels are 5 values, so the start is 15,
  // with the exclusive end still at 60.
  EXPECT_EQ(suiveur.plages[0], std::make_pair(15, 60));
  controleur.ArreteGlisse();
  plage->SetChampLie(nullptr);
  plage->SetProprietaire(nullptr);
}

TEST(RangeScrollBar, AnEmptyRangeHasNoScaleAndADragMovesNothing) {
  auto plage = Barre<CChampAscenseurPlage>(ox::kRangeScrollBarType, false, 200, 20);
  plage->SetBornes(0, 99, 20);
  plage->SetPosition(10);
  // The scroll information can leave a maximum below the minimum.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 50, 10, 0, 0, 0};
  plage->SetMaximumDirect(true);
  plage->nTraiteSetScrollInfo(FALSE, reinterpret_cast<LPARAM>(&info));
  ASSERT_EQ(plage->dGetPixelsParValeur(), 0.0);
  // Read after the bounds were changed, so the test compares with whatever they left and checks
  // the drag alone. With a scale of 0, a distance in pixels cannot be turned into values.
  const int32_t nDebut = plage->nGetDebut(), nNombre = plage->nGetNbValeurs();
  CControleurType72 controleur(plage.get());
  controleur.CommenceGlisse(0, ox::kHandleDragStart);
  ox::MouseEvent souris;
  souris.x = 80;
  controleur.OnSourisDeplacee(souris);
  EXPECT_EQ(plage->nGetDebut(), nDebut);
  EXPECT_EQ(plage->nGetNbValeurs(), nNombre);
  controleur.ArreteGlisse();
}

// Every cut of a record, and a block that claims more than the stream holds, is refused whole or read: never past
// the end, never half applied.
TEST(ScrollBarDescription, CutAndOversizedRecordsAreRefusedWhole) {
  std::vector<uint8_t> v5 = Mots({5, 0, 1, 100, 10, 300, 50, 0, 12, 3, 0});
  auto barre = Nouveau<CChampAscenseur>(ox::kScrollBarType);
  auto plage = Nouveau<CChampAscenseurPlage>(ox::kRangeScrollBarType);
  // Cuts at each byte, not just between words, from the empty stream to one byte short of the
  // record. A cut may load or throw; the values are compared when it throws.
  for (size_t n = 0; n < v5.size(); ++n) {
    const std::vector<uint8_t> coupe(v5.begin(), v5.begin() + ptrdiff_t(n));
    Flux flux(coupe);
    try {
      barre->ChargeDescriptionAscenseur(flux.flux);
    } catch (const CXError&) {
      EXPECT_EQ(barre->Plage().Maximum(), 100) << n;
    }
    // The first stream has been read by now, so the range bar's reader gets its own over the same
    // bytes.
    Flux fluxPlage(coupe);
    try {
      plage->ChargeDescriptionPlage(fluxPlage.flux);
    } catch (const CXError&) {
      EXPECT_EQ(plage->nGetNbValeurs(), 100) << n;
    }
  }
  // Word 8 begins at byte 32, and changing its low byte turns the size from 12 into 240, although
  // 12 bytes are left from there to the end of the record.
  v5[8 * 4] = 0xF0;  // the block's size word
  Flux flux(v5);
  EXPECT_THROW(barre->ChargeDescriptionAscenseur(flux.flux), CXError);
}

TEST(RangeScrollBarDescription, VersionFiveCarriesTheCountAndFourIsRead) {
  // The block of 12 bytes holds its size, the count of 90 and a 1 that marks the count as
  // explicit. All of it has to come back unchanged when the record is written.
  const std::vector<uint8_t> v5 = Mots({5, 0, 1, 365, 90, 300, 50, 0, 12, 90, 1});
  auto plage = Nouveau<CChampAscenseurPlage>(ox::kRangeScrollBarType);
  Flux flux_(v5);
  CFluxMemoire& flux = flux_.flux;
  plage->ChargeDescriptionPlage(flux);
  EXPECT_EQ(plage->nGetNbValeurs(), 90);
  EXPECT_TRUE(plage->bNombreExplicite());
  CFluxMemoire ecrit;
  plage->SauveDescriptionPlage(ecrit);
  EXPECT_EQ(Octets(ecrit), v5);
  const std::vector<uint8_t> v4 = Mots({4, 1, 0, 9, 10, 300, 50, 0, 4});
  auto autre = Nouveau<CChampAscenseurPlage>(ox::kRangeScrollBarType);
  Flux flux4_(v4);
  CFluxMemoire& flux4 = flux4_.flux;
  autre->ChargeDescriptionPlage(flux4);
  EXPECT_FALSE(autre->bNombreExplicite());
  // A version 4 record has no count of its own. The 10 agrees with its page, and the count is not
  // marked as explicit.
  EXPECT_EQ(autre->nGetNbValeurs(), 10);
  // The same words as the version 4 record but for the version, so the version alone causes the
  // refusal.
  const std::vector<uint8_t> v3 = Mots({3, 1, 0, 9, 10, 300, 50, 0, 4});
  Flux flux3_(v3);
  CFluxMemoire& flux3 = flux3_.flux;
  EXPECT_THROW(autre->ChargeDescriptionPlage(flux3), CXError);
}

}  // namespace
}  // namespace ox::test
