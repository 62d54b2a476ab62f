// The drop target: every OLE step goes to its control by the control's mode, effects are filtered by what the
// source allows, and the target holds the drag's data between the first and the last step.
#include "draw/drag_drop/drop_target.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_source.h"
#include "fake_control.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace {

using ox::test::FakeDragControl;
using Steps = std::vector<std::string>;

// Time moves only when a test adds to now, so a scroll interval can elapse without a real wait and
// two calls can fall at exactly the same tick.
class StillClock : public ox::Clock {
 public:
  uint64_t TickCount() const override { return now; }
  uint64_t now = 5000;
};

// A target whose control scrolls one step each time it is asked.
class ScrollingTarget : public CCibleDeposer {
 public:
  using CCibleDeposer::CCibleDeposer;
  // Counts before it answers, so the first request already returns 1 and steps tells how often the
  // target asked for a scroll.
  DWORD nPasDefilement(POINT) override { return ++steps; }
  DWORD steps = 0;
};

TEST(EffectFilter, AnEffectTheSourceForbidsBecomesTheNearestAllowedOne) {
  // The table fixes the order of replacement. A forbidden move becomes a copy before it becomes a
  // link: M within L | C gives C, and M within L gives L. A forbidden link is replaced by nothing.
  // A combination passes only if all of it is allowed: C | M within C gives 0, not C.
  const DWORD C = DROPEFFECT_COPY, M = DROPEFFECT_MOVE, L = DROPEFFECT_LINK;
  struct Case {
    DWORD proposed, allowed, expected;
  } cases[] = {
      {C, C | M, C},
      {M, C | M, M},
      {C, M, M},
      {C, L, L},
      {M, C, C},
      {M, L | C, C},
      {M, L, L},
      {L, C | M, 0},
      {C, 0, 0},
      {0, C, 0},
      {C | M, C | M | L, C | M},
      {C | M, C, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(nFiltreEffet(c.proposed, c.allowed), c.expected) << c.proposed << " within " << c.allowed;
}

// The control is declared before the target because the target is built with its address and must
// be destroyed first. The data is a raw pointer so that the tests can read its reference count
// from AddRef and Release.
class DropTarget : public ::testing::Test {
 protected:
  DropTarget() {
    // A popup without a border has its client area at the window's own corner, so screen (150,
    // 140) is client (50, 40).
    window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, nullptr, nullptr, nullptr,
                             nullptr);
    control.window = window;
    // This format sets the fixture's data apart from a plain shell drag: with it, a move of
    // CF_HDROP data is kept, and without it the move is refused.
    pclAjouteFormatHGlobal(data, ox::ReglagesGlisserDeposer().nFormatChamp, GlobalAlloc(GMEM_MOVEABLE, 4));
  }
  ~DropTarget() override {
    // The target goes first, since a reference it still held on the data would make the count
    // below differ from zero.
    target.reset();
    EXPECT_EQ(data->Release(), 0u);
    DestroyWindow(window);
  }
  // A point of the window's client area, in screen coordinates.
  static POINTL Screen(int x, int y) { return POINTL{100 + x, 100 + y}; }

  HWND window;
  FakeDragControl control;
  ox::ComPtr<CCibleDeposer> target{new CCibleDeposer(&control)};
  CSourceDonnees* data = new CSourceDonnees();
};

TEST_F(DropTarget, StepsReachTheControlInOrderWithClientPointsAndHoldTheData) {
  // The effect goes both ways: in, it is what the source allows; out, it is what the step chose.
  // It must therefore be set again before each call, or the last answer would become the next
  // permission.
  DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  ASSERT_EQ(target->DragEnter(data, 0, Screen(50, 40), &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE));
  EXPECT_EQ(control.lastPoint.x, 50);
  // Three references: the fixture's own, the target's, and the one this call has just added, which
  // is given back at once.
  EXPECT_EQ(control.lastPoint.y, 40);
  // The target keeps the data alive until the drag leaves or drops.
  EXPECT_EQ(data->AddRef(), 3u);
  data->Release();
  effect = DROPEFFECT_COPY;  // the source allows only a copy: the control's move becomes one
  ASSERT_EQ(target->DragOver(0, Screen(60, 45), &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(target->GetDernierPoint().x, 60);
  effect = DROPEFFECT_COPY;
  ASSERT_EQ(target->Drop(data, 0, Screen(60, 45), &effect), S_OK);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_COPY));
  // The control is told the effect after filtering, the copy, and not the move it had proposed.
  EXPECT_EQ(control.droppedEffect, static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(target->pclGetDonnees(), nullptr);
  // Drop accounts for the last two entries: it runs one more over at the final point before the
  // drop itself.
  EXPECT_EQ(control.steps, (Steps{"enter", "over", "over", "drop"}));
  // A drop without a drag that entered first fails.
  EXPECT_EQ(target->Drop(data, 0, Screen(1, 1), &effect), E_FAIL);
  // Without data a move over the window changes nothing.
  effect = DROPEFFECT_MOVE;
  EXPECT_EQ(target->DragOver(0, Screen(1, 1), &effect), S_OK);
  EXPECT_EQ(control.steps.size(), 4u);
}

TEST_F(DropTarget, ModesAndHandledEventsChooseTheOperation) {
  struct Case {
    int32_t mode;
    int32_t handled;
    Steps steps;
    DWORD effect;
  } cases[] = {
      {ox::kDragDropAutomatic, 0, {"enter auto", "over auto", "leave auto", "leave"}, DROPEFFECT_MOVE},
      {ox::kDragDropProgrammed, 0, {"enter", "over", "leave"}, DROPEFFECT_MOVE},
      {ox::kDragDropNone, 0, {}, DROPEFFECT_NONE},
      // Code for an event makes that step programmed whatever the mode.
      {ox::kDragDropNone, ox::kEventDragOver, {"over"}, DROPEFFECT_MOVE},
      {ox::kDragDropAutomatic, ox::kEventDragLeave, {"enter auto", "over auto", "leave"}, DROPEFFECT_MOVE},
  };
  for (const auto& c : cases) {
    // One target serves all the rows, so the mode and the handled events must be read at each step
    // and not kept from construction. The DragLeave that closes a row lets the next one start as a
    // new drag.
    control.targetMode = c.mode;
    control.handledEvent = c.handled;
    control.steps.clear();
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragEnter(data, 0, Screen(50, 50), &effect);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragOver(0, Screen(51, 50), &effect);
    // Only the answer of DragOver is compared, as the effect was set again after DragEnter.
    EXPECT_EQ(effect, c.effect) << c.mode << " " << c.handled;
    target->DragLeave();
    EXPECT_EQ(control.steps, c.steps) << c.mode << " " << c.handled;
  }
}

TEST_F(DropTarget, InactiveControlsRefuseDropsExceptTablesLoopersAndProgrammedEdits) {
  // An inactive control of type 2 accepts in programmed mode but not in automatic mode, while type
  // 1 refuses even when programmed. With both flags false the drop is refused, even for type 9,
  // which accepts when inactive.
  struct Case {
    bool active, inactive;
    int32_t type, mode;
    bool accepted;
  } cases[] = {
      {true, false, 1, ox::kDragDropProgrammed, true},  {false, true, 1, ox::kDragDropProgrammed, false},
      {false, true, 9, ox::kDragDropAutomatic, true},   {false, true, 30, ox::kDragDropProgrammed, true},
      {false, true, 35, ox::kDragDropProgrammed, true}, {false, true, 2, ox::kDragDropProgrammed, true},
      {false, true, 2, ox::kDragDropAutomatic, false},  {false, false, 9, ox::kDragDropProgrammed, false},
  };
  for (const auto& c : cases) {
    control.active = c.active;
    control.inactive = c.inactive;
    control.type = c.type;
    control.targetMode = c.mode;
    DWORD effect = DROPEFFECT_MOVE;
    // The enter is needed even for the refused rows, because a drop that no enter preceded fails
    // for that reason alone.
    target->DragEnter(data, 0, Screen(50, 50), &effect);
    effect = DROPEFFECT_MOVE;
    target->Drop(data, 0, Screen(50, 50), &effect);
    EXPECT_EQ(effect, c.accepted ? static_cast<DWORD>(DROPEFFECT_MOVE) : 0u) << c.type << " " << c.active;
  }
}

TEST_F(DropTarget, ShellFilesOverAProgrammedControlAreCopiedNotMoved) {
  auto* files = new CSourceDonnees();
  pclAjouteFormatHGlobal(files, CF_HDROP, GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + 4));
  for (DWORD proposed : {DWORD(DROPEFFECT_MOVE), DWORD(DROPEFFECT_COPY)}) {
    control.effect = proposed;
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragEnter(files, 0, Screen(50, 50), &effect);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    target->DragOver(0, Screen(50, 50), &effect);
    // A proposed move ends as no effect at all, although the source allows a copy; it is not
    // turned into one. Only a proposed copy passes.
    EXPECT_EQ(effect, proposed == DROPEFFECT_MOVE ? 0u : static_cast<DWORD>(DROPEFFECT_COPY));
    target->DragLeave();
  }
  // The library's own drags keep their move.
  control.effect = DROPEFFECT_MOVE;
  pclAjouteFormatHGlobal(data, CF_HDROP, GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + 4));
  DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  target->DragEnter(data, 0, Screen(50, 50), &effect);
  effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  target->DragOver(0, Screen(50, 50), &effect);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE));
  target->DragLeave();
  // Zero here shows that the target let go of the data at each DragLeave.
  EXPECT_EQ(files->Release(), 0u);
}

TEST_F(DropTarget, TheEdgeTestNamesTheBandsAlongTheInsideOfTheClientArea) {
  // The points are client coordinates in an area of 200 by 150. Each side band is 11 pixels wide:
  // x from 0 to 10 on the left and from 189 to 199 on the right, with 200 already outside. A
  // corner sets two edges at once.
  struct Case {
    POINT point;
    bool inBand;
    uint32_t edges;
  } cases[] = {
      {{100, 75}, false, 0},
      {{0, 75}, true, ox::kBordGauche},
      {{10, 75}, true, ox::kBordGauche},
      {{11, 75}, false, 0},
      {{189, 75}, true, ox::kBordDroit},
      {{188, 75}, false, 0},
      {{5, 5}, true, ox::kBordGauche | ox::kBordHaut},
      {{195, 145}, true, ox::kBordDroit | ox::kBordBas},
      {{200, 75}, false, 0},
      {{-1, 75}, false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(target->bOnDragScroll(c.point), c.inBand) << c.point.x << "," << c.point.y;
    // The edges are those found by the call just before, so the order of these two checks matters.
    // A point outside the bands clears them.
    EXPECT_EQ(target->nGetBords(), c.edges) << c.point.x << "," << c.point.y;
  }
}

TEST_F(DropTarget, HoldingThePointInTheBandScrollsAtIntervalsAndSaysSo) {
  StillClock clock;
  // Declared after the clock it installs, so it is destroyed before that clock goes away.
  const ox::ScopedClock useClock(clock);
  const ox::ComPtr<ScrollingTarget> scrolling(new ScrollingTarget(&control));
  DWORD effect = DROPEFFECT_MOVE;
  // With a height of 150, y = 145 lies in the bottom band.
  scrolling->DragEnter(data, 0, Screen(100, 145), &effect);
  effect = DROPEFFECT_MOVE;
  scrolling->DragOver(0, Screen(100, 145), &effect);  // enters the band: no step yet
  EXPECT_EQ(scrolling->steps, 0u);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE));
  // From 5000 to 6000 with the point unmoved: enough for one step, and the next call at the same
  // tick gets none.
  clock.now += 1000;
  effect = DROPEFFECT_MOVE;
  scrolling->DragOver(0, Screen(100, 145), &effect);
  EXPECT_EQ(scrolling->steps, 1u);
  // The scroll flag is added after the filtering, as the source allowed only a move.
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE | DROPEFFECT_SCROLL));
  EXPECT_EQ(scrolling->nGetBords(), static_cast<uint32_t>(ox::kBordBas));
  effect = DROPEFFECT_MOVE;
  scrolling->DragOver(0, Screen(100, 145), &effect);  // too soon for the next step
  EXPECT_EQ(scrolling->steps, 1u);
  // A refused drag never scrolls, and leaving the band stops the steps.
  control.effect = DROPEFFECT_NONE;
  // Time enough for another step passes, so the missing scroll flag comes from the refusal and not
  // from the interval.
  clock.now += 1000;
  effect = DROPEFFECT_MOVE;
  scrolling->DragOver(0, Screen(100, 145), &effect);
  EXPECT_EQ(effect, 0u);
  control.effect = DROPEFFECT_MOVE;
  effect = DROPEFFECT_MOVE;
  scrolling->DragOver(0, Screen(100, 75), &effect);
  EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_MOVE));
  scrolling->DragLeave();
}

TEST_F(DropTarget, RegistrationFollowsTheWindow) {
  EXPECT_TRUE(target->bEnregistre());
  EXPECT_FALSE(target->bEnregistre());  // a window takes one target
  target->Revoque();
  // Registering again succeeds only if Revoque really freed the window.
  EXPECT_TRUE(target->bEnregistre());
  target->Revoque();
  FakeDragControl windowless;
  auto* orphan = new CCibleDeposer(&windowless);
  EXPECT_FALSE(orphan->bEnregistre());
  // A count of zero shows that the failed registration kept no reference to the target.
  EXPECT_EQ(orphan->Release(), 0u);
}

}  // namespace
