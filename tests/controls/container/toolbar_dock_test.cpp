// The dockable bar's sizes, layout of its controls and description, without a window.
#include <gtest/gtest.h>

#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/container/toolbar_dock.h"
#include "controls/simple/shape/shape.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "support/description_copy.h"
#include "support/new_control.h"

namespace ox::test {
namespace {

// Each test gets a new bar from SetUp, reached through the shared pointer bar, and TearDown drops
// the reference at the end. The measuring tests fill the bar through AddItem and ask for sizes,
// which come back without moving a control; positions change only once RepositionneChamps is
// called, so layout checks must follow that call. The persistence tests go through streams
// instead: one copies a configured bar, the other has Record append hand-written words to a real
// saved prefix and loads the result into a second control.
class DockableBar : public ::testing::Test {
 protected:
  void SetUp() override {
    bar = static_cast<CChampBarreOutils*>(NewControl(kDockableBarType));
    // A fatal failure here skips the test body, but gtest still runs TearDown, hence its null
    // check.
    ASSERT_NE(bar, nullptr);
  }
  void TearDown() override {
    if (bar) bar->nLibereReference();
  }
  // A button of that size at 96 dpi in the bar.
  CChamp* AddItem(int32_t width, int32_t height) {
    CChamp* button = NewControl(ox::nIdType(ox::ControlType::Button));
    button->Geometrie().nLargeur96 = width;
    button->Geometrie().nHauteur96 = height;
    // The container has to hold its own reference, because the caller's is released right after.
    // The returned pointer is then borrowed: it stays usable as long as the bar keeps the button.
    bar->Conteneur().AjouteChamp(button, 0);
    button->nLibereReference();
    return button;
  }
  // The bar's own record with these words after the common part and the children.
  CFluxMemoire Record(const std::vector<uint32_t>& words) {
    CFluxMemoire stream;
    bar->SauveDescription(stream, bar);
    bar->Conteneur().SauveChamps(stream);
    for (const uint32_t word : words) stream.EcritEntier(word);
    // Writing leaves the stream at its end, so it is rewound before reading. ChargeDescriptionType
    // is then called on a stream whose type word is already consumed.
    stream.Positionne(0, ox::kSeekFromStart);
    ox::nLitMot(stream);  // the type word
    return stream;
  }
  CChampBarreOutils* bar = nullptr;
};

TEST_F(DockableBar, TheDefaultsAndTheTypeAreTheBars) {
  EXPECT_EQ(bar->nGetType(), 22);
  EXPECT_EQ(bar->nGetIdTexteType(), 2210);
  EXPECT_EQ(bar->nGetPosition(), kDockTop);
  EXPECT_EQ(bar->nGetEspacement(), 1);
  EXPECT_EQ(bar->nGetPositionsAutorisees(), 0x1F);
  EXPECT_TRUE(bar->bMemorisePosition());
  EXPECT_FALSE(bar->bTailleAuto());
  EXPECT_EQ(bar->Geometrie().nLargeurMin96, 24);
  EXPECT_EQ(bar->Geometrie().nHauteur96, 100);
  EXPECT_FALSE(bar->Focus().bDansOrdreTab);
  // The list carries no count; -1 ends it, so this one has two entries.
  const int32_t* events = bar->pnGetListeNumeros1();
  EXPECT_EQ(events[0], 14);
  EXPECT_EQ(events[1], 2);
  EXPECT_EQ(events[2], -1);
}

TEST_F(DockableBar, AnAutomaticSizeFollowsTheVisibleControlsAndTheLayoutSpacesThem) {
  bar->SetTailleAuto(true);
  CChamp* items[] = {AddItem(20, 20), AddItem(30, 24), AddItem(40, 18)};
  SIZE size{};
  ASSERT_TRUE(bar->bGetTailleAncree(kDockTop, size));
  // 14 is the room kept along the bar's length and 2 the two gaps of the default spacing 1, giving
  // 106. Across the bar, 6 is added to the largest control. Docked left, the same amounts change
  // axes: 46 by 78. Floating adds only the gaps: 92 by 24.
  EXPECT_EQ(size.cx, 20 + 30 + 40 + 14 + 2);
  EXPECT_EQ(size.cy, 24 + 6);
  ASSERT_TRUE(bar->bGetTailleAncree(kDockLeft, size));
  EXPECT_EQ(size.cx, 40 + 6);
  EXPECT_EQ(size.cy, 20 + 24 + 18 + 14 + 2);
  ASSERT_TRUE(bar->bGetTailleAncree(kDockFloating, size));
  EXPECT_EQ(size.cx, 20 + 30 + 40 + 2);
  EXPECT_EQ(size.cy, 24);
  EXPECT_FALSE(bar->bGetTailleAncree(7, size)) << "no size for a position that is none";

  // In the order of the container's sorted array, each a spacing after the one before, from the grip's inset.
  bar->RepositionneChamps();
  int32_t x = 10;
  for (int32_t i = 0; i < 3; ++i) {
    CChamp* item = bar->Conteneur().pclGetChampTrie(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Geometrie().nX, x) << i;
    EXPECT_EQ(item->Geometrie().nY, 3) << i;
    x += item->Geometrie().nLargeur96 + 1;
  }
  // The sum is the same in whatever order the array is sorted. It reaches 103 because the loop
  // also adds a spacing after the last control, which itself ends at 102, 4 short of the measured
  // 106.
  EXPECT_EQ(x, 10 + 20 + 30 + 40 + 3);

  // A hidden control takes no place; the spacing counts between the others only.
  items[1]->EtatAffichage().bVisible = false;
  ASSERT_TRUE(bar->bGetTailleAncree(kDockBottom, size));
  EXPECT_EQ(size.cx, 20 + 40 + 14 + 1);
  // An empty bar keeps its minimum size.
  items[0]->EtatAffichage().bVisible = false;
  items[2]->EtatAffichage().bVisible = false;
  ASSERT_TRUE(bar->bGetTailleAncree(kDockTop, size));
  EXPECT_EQ(size.cx, 24);
  EXPECT_EQ(size.cy, 24);
}

TEST_F(DockableBar, ASeparatorTurnsWithTheBar) {
  CChamp* shape = NewControl(kShapeType);
  ASSERT_NE(shape, nullptr);
  auto* separator = static_cast<CChampForme*>(shape);
  // The downcast above is unchecked, and the turning tested below concerns separators, so the kind
  // a new shape starts with is confirmed first.
  ASSERT_EQ(separator->nGetGenre(), kShapeSeparator);
  separator->Geometrie().nLargeur96 = 6;
  separator->Geometrie().nHauteur96 = 20;
  bar->Conteneur().AjouteChamp(shape, 0);
  shape->nLibereReference();
  bar->SetPositionInterface(kDockLeft);
  EXPECT_EQ(bar->nGetPosition(), kDockLeft) << "without a window the position is only taken";
  bar->RepositionneChamps();
  // Value 0 holds the separator's direction: 1 in a bar docked left, 0 in a row. Turning swaps
  // width and height, so 6 by 20 becomes 20 by 6, and the insets 10 and 3 swap axes too.
  EXPECT_EQ(separator->GetValeur(0), 1);
  EXPECT_EQ(separator->Geometrie().nLargeur96, 20);
  EXPECT_EQ(separator->Geometrie().nHauteur96, 6);
  EXPECT_EQ(separator->Geometrie().nX, 3);
  EXPECT_EQ(separator->Geometrie().nY, 10);
  // Back in a row it stands up again, once.
  bar->SetPositionInterface(kDockBottom);
  bar->RepositionneChamps();
  bar->RepositionneChamps();
  EXPECT_EQ(separator->GetValeur(0), 0);
  // The second layout must leave the size alone: a swap on every call, rather than on a change of
  // direction, would give 20 here.
  EXPECT_EQ(separator->Geometrie().nLargeur96, 6);
}

TEST_F(DockableBar, AFloatingBarFlowsItsControlsIntoRowsOfTheFramesWidth) {
  AddItem(40, 20);
  AddItem(40, 30);
  AddItem(40, 20);
  bar->SetEspacement(2);
  int32_t width = 0, height = 0;
  bar->MesureFlottant(width, height, 90);
  // Each control takes its width plus the spacing: two reach 84, and a third would need 126,
  // beyond the limit of 90, so it wraps.
  EXPECT_EQ(width, 40 + 2 + 40 + 2);
  EXPECT_EQ(height, 2 + 20 + 20) << "the second row starts below the spacing and the height of its first control";
  // Narrower than the widest control: the width is raised to it.
  bar->MesureFlottant(width, height, 10);
  EXPECT_EQ(width, 42);
  EXPECT_EQ(bar->nLargeurMaxChamps(), 40);
}

TEST_F(DockableBar, WithoutAutomaticSizeTheLongSideLiesAlongTheEdge) {
  bar->Geometrie().nLargeurClient = 300;
  bar->Geometrie().nHauteurClient = 30;
  SIZE size{};
  ASSERT_TRUE(bar->bGetTailleAncree(kDockTop, size));
  EXPECT_EQ(size.cx, 300);
  EXPECT_EQ(size.cy, 30);
  // The client size stays 300 by 30; only the answer is swapped for a vertical edge.
  ASSERT_TRUE(bar->bGetTailleAncree(kDockRight, size));
  EXPECT_EQ(size.cx, 30);
  EXPECT_EQ(size.cy, 300);
}

TEST_F(DockableBar, PositionsRefusedAreEdgesWhoseBitIsClear) {
  // 0x3 leaves just the two lowest bits set, those of the top and bottom edges.
  bar->SetPositionsAutorisees(0x3);
  EXPECT_FALSE(bar->bPositionInterdite(kDockTop));
  EXPECT_FALSE(bar->bPositionInterdite(kDockBottom));
  EXPECT_TRUE(bar->bPositionInterdite(kDockLeft));
  EXPECT_TRUE(bar->bPositionInterdite(kDockRight));
  EXPECT_FALSE(bar->bPositionInterdite(kDockFloating)) << "floating is never refused here";
}

TEST_F(DockableBar, TheDescriptionKeepsEveryFieldAndItsChildren) {
  AddItem(20, 20);
  bar->SetPositionInitiale(kDockRight);
  // 0x15, like the spacing of 4, the automatic size and the position not remembered, differs from
  // a new bar's default, so a field lost in the copy shows up.
  bar->SetPositionsAutorisees(0x15);
  bar->SetEspacement(4);
  bar->SetDecaleChamps(true);
  bar->SetTailleAuto(true);
  bar->SetMemorisePosition(false);
  bar->SetInverseDeplacement(true);
  CChampBarreOutils* copy = CopyThroughDescription(*bar);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Conteneur().nGetNbChamps(), 1);
  EXPECT_EQ(copy->nGetPositionInitiale(), kDockRight);
  EXPECT_EQ(copy->nGetPosition(), kDockRight) << "the initial position is the position until the window opens";
  EXPECT_EQ(copy->nGetPositionsAutorisees(), 0x15);
  EXPECT_EQ(copy->nGetEspacement(), 4);
  EXPECT_TRUE(copy->bDecaleChamps());
  EXPECT_TRUE(copy->bTailleAuto());
  EXPECT_FALSE(copy->bMemorisePosition());
  EXPECT_TRUE(copy->bInverseDeplacement());
  copy->nLibereReference();
}

TEST_F(DockableBar, OlderVersionsTakeTheirDefaultsAndDamagedRecordsFail) {
  struct Case {
    const char* what;
    std::vector<uint32_t> words;
    uint32_t error;  // 0: read
    // From here on the expectations are compared only when the load succeeds; rows with an error
    // never reach them.
    int32_t allowed, spacing;
    bool shift, automatic, remember, invert;
  };
  // Each version adds words at the end: 701 the allowed positions, 702 the spacing, 703 the three
  // flags, 704 a sized block. Flags absent from an old record do not take a new bar's values: 700
  // loads with automatic size on and position not remembered, the reverse of a fresh control. The
  // block's size counts its own word: 12 covers 12, 1 and 99, the unknown 99 being tolerated,
  // while 4 leaves no room for the field.
  const Case cases[] = {
      {"700", {700, 1}, 0, 0x1F, 1, true, true, false, false},
      {"701", {701, 2, 0x7}, 0, 0x7, 1, true, true, false, false},
      {"702", {702, 0, 0x3, 5}, 0, 0x3, 5, true, true, false, false},
      {"703", {703, 0, 0x1F, 1, 5, 0, 0, 1}, 0, 0x1F, 1, false, false, true, false},
      {"704 with a longer block", {704, 0, 0x1F, 1, 5, 1, 0, 1, 12, 1, 99}, 0, 0x1F, 1, true, false, true, true},
      {"below the range", {699, 0}, 10014, 0, 0, false, false, false, false},
      {"above the range", {801, 0}, 10084, 0, 0, false, false, false, false},
      {"a block larger than the record",
       {704, 0, 0x1F, 1, 5, 1, 0, 1, 4000, 1},
       10011,
       0,
       0,
       false,
       false,
       false,
       false},
      {"a block too short for its field", {704, 0, 0x1F, 1, 5, 1, 0, 1, 4, 1}, 10011, 0, 0, false, false, false, false},
      {"cut after the version", {703}, 10011, 0, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CFluxMemoire stream = Record(c.words);
    // A new control for each row keeps values loaded by one case from passing for the defaults of
    // the next.
    auto* copy = static_cast<CChampBarreOutils*>(NewControl(kDockableBarType));
    try {
      copy->ChargeDescriptionType(stream);
      // Reached only if nothing was thrown, so a damaged record that loads fails here; a good one
      // that throws fails in the handler, where its expected error is 0.
      EXPECT_EQ(c.error, 0u);
      EXPECT_EQ(copy->nGetPositionsAutorisees(), c.allowed);
      EXPECT_EQ(copy->nGetEspacement(), c.spacing);
      EXPECT_EQ(copy->bDecaleChamps(), c.shift);
      EXPECT_EQ(copy->bTailleAuto(), c.automatic);
      EXPECT_EQ(copy->bMemorisePosition(), c.remember);
      EXPECT_EQ(copy->bInverseDeplacement(), c.invert);
    } catch (CXError& error) {
      EXPECT_EQ(error.nIdentifiant, c.error);
    }
    copy->nLibereReference();
  }
}

}  // namespace
}  // namespace ox::test
