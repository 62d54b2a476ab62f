// Surface elements: an anchored element's placement, the selection frame's handles, its tracker's moves and
// resizes, and a frozen frame that lets the mouse pass.
#include "draw/surface/surface_elements.h"

#include <gtest/gtest.h>

#include <vector>

#include "../../controls/base/test_control.h"
#include "../text/canvas.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"

namespace {

// Elements are placed and dragged without a window: the tests pass points straight to the frame's
// controller and read back its rectangle, what the target recorded, or the pixels drawn. Attaching
// a frame makes its painter, controller and host, so the mouse tests rely on the fixture having
// attached it. Element rectangles hold x, y, width and height in a RECT, so Same compares sizes,
// not far edges, in its last two fields.
bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

TEST(AnchoredElement, UnsetPositionsStickToTheFarEdgeAndUnsetSizesStretch) {
  struct Case {
    int32_t left, top, width, height;
    RECT placed;
  } cases[] = {
      {10, -1, 20, 30, {10, 21, 20, 30}},
      {0, 0, -1, -1, {0, 0, 101, 51}},
      {-1, -1, 40, 10, {61, 41, 40, 10}},
  };
  for (const Case& c : cases) {
    auto* element = new CElementAncre(0);
    element->SetAncres(c.left, c.top, c.width, c.height);
    // The area's far edges count as inside, so 0 to 100 is 101 pixels. A height of 30 held at the
    // bottom starts at 50 + 1 - 30 = 21, and an unset width from 0 becomes 101.
    element->Place(RECT{0, 0, 100, 50});
    const RECT placed = element->GetRect();
    EXPECT_TRUE(Same(placed, c.placed)) << placed.left << "," << placed.top << "," << placed.right << ","
                                        << placed.bottom;
    // Without a bound control nothing is notified.
    EXPECT_EQ(element->nNotifie(nullptr, 3), 0);
    element->nLibere();
  }
}

TEST(SelectionHandles, SquaresSitOnTheCornersAndMiddles) {
  const RECT r = {10, 20, 41, 30};  // {x, y, width, height}
  // Handles are 6 pixels square and centred on their point: the corner (10, 20) gives 7 and 17,
  // and the far corner (51, 50) gives 48 and 47.
  EXPECT_TRUE(Same(nPoigneeSelection(ox::kHandleTopLeft, r), RECT{7, 17, 6, 6}));
  EXPECT_TRUE(Same(nPoigneeSelection(ox::kHandleTop, r), RECT{27, 17, 6, 6}));  // 10 + 41 / 2
  EXPECT_TRUE(Same(nPoigneeSelection(ox::kHandleBottomRight, r), RECT{48, 47, 6, 6}));
  EXPECT_TRUE(Same(nPoigneeSelection(0x22, r), RECT{}));  // the centre is no handle
  // A code that names no handle gives an empty rectangle, like the centre.
  EXPECT_TRUE(Same(nPoigneeSelection(0x18, r), RECT{}));
}

// Records what the frame reports during a drag, and lets a test forbid moving through movable.
class Target : public ox::CibleSelection {
 public:
  void Applique(const RECT&, const RECT& next) override { applied.push_back(next); }
  bool bDeplacable() override { return movable; }
  void FinGlisser() override { ++ends; }
  std::vector<RECT> applied;
  bool movable = true;
  int ends = 0;
};

class Tracker : public ::testing::Test {
 protected:
  Tracker() {
    frame->SetRect(RECT{100, 100, 60, 40});
    frame->Attache(nullptr);
  }
  // Releases the frame while target, to which it holds a pointer, still exists; members are
  // destroyed after this body.
  ~Tracker() override { frame->nLibere(); }
  // Valid only while the frame is attached: Detache leaves no controller, and this would
  // dereference null.
  CControleurElement& Mouse() { return *frame->pclGetControleur(); }

  Target target;
  CElementSelection* frame = new CElementSelection(&target);
};

TEST_F(Tracker, AttachingMakesTheCompanions) {
  EXPECT_NE(frame->pclGetPeintre(), nullptr);
  EXPECT_NE(frame->pclGetControleur(), nullptr);
  ASSERT_NE(frame->pclGetHote(), nullptr);
  EXPECT_EQ(frame->pclGetHote()->nDpiDepuis96(10), 10);  // no control: lengths stay
  frame->Detache();
  EXPECT_EQ(frame->pclGetControleur(), nullptr);
  frame->Attache(nullptr);
}

// A control shown at 144 dpi.
class Control144 : public ox::test::ControleTest {
 public:
  int32_t nGetDpi(int32_t) override { return 144; }
};

TEST_F(Tracker, TheHostScalesWholeAndFractionalLengthsByItsControlsDpi) {
  IHote* host = frame->pclGetHote();  // the frame knows its host by the hosts' shared interface
  ASSERT_NE(host, nullptr);
  EXPECT_FLOAT_EQ(host->rDpiDepuis96(2.5f), 2.5f);  // no control: lengths stay
  EXPECT_FLOAT_EQ(host->rDpiVers96(2.5), 2.5f);
  Control144 control;
  // Binding the control is what changes the scale, to 144 / 96 = 1.5.
  EXPECT_TRUE(host->bCree(&control, {}));
  host->Affiche({});  // shows nothing of its own
  EXPECT_EQ(host->nGetDpi(), 144);
  EXPECT_EQ(host->nDpiDepuis96(10), 15);
  EXPECT_EQ(host->nDpiVers96(15), 10);
  EXPECT_FLOAT_EQ(host->rDpiDepuis96(2.5f), 3.75f);
  EXPECT_FLOAT_EQ(host->rDpiVers96(3.75), 2.5f);
  RECT rect{10, 20, 30, 40};
  // All four fields scale as plain numbers: {10, 20, 30, 40} becomes {15, 30, 45, 60}, and the way
  // back restores it.
  host->RectDepuis96(rect);
  EXPECT_EQ(rect.left, 15);
  EXPECT_EQ(rect.bottom, 60);
  host->RectVers96(rect);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(rect.right, 30);
  host->Detruit();
  EXPECT_EQ(host->nDpiDepuis96(10), 15);  // still bound: there was nothing to destroy
  // The control is a local that goes before the fixture releases the frame, so the host is unbound
  // first and keeps no pointer to it.
  static_cast<CHoteElement*>(host)->bLie(nullptr);
}

// A host that tells when it goes.
class WatchedHost : public CHoteElement {
 public:
  explicit WatchedHost(bool* gone) : m_gone(gone) {}

 protected:
  ~WatchedHost() override { *m_gone = true; }

 private:
  bool* m_gone;
};

TEST(ElementHost, ItsSecondTableDestroysItWhateverItsCount) {
  bool gone = false;
  auto* host = new WatchedHost(&gone);
  host->AjouteReference();
  EXPECT_EQ(host->nLibereReference(), 1);
  EXPECT_FALSE(gone);
  IDestructionHote* destruction = host;
  // One reference is still held here, yet the host goes. The call is made through its second base,
  // so it must reach the destructor of the whole object.
  destruction->DetruitHote();
  EXPECT_TRUE(gone);
}

TEST_F(Tracker, TheRightHandleDraggedPastTheLeftEdgeKeepsTheLastWidth) {
  auto& tracker = static_cast<CSuiviSelection&>(Mouse());
  EXPECT_EQ(tracker.nPoigneeSous(POINT{160, 120}), ox::kHandleRight);
  // A false return means that the frame took the press; true lets it pass on.
  EXPECT_FALSE(Mouse().bBoutonEnfonce(POINT{160, 120}));
  EXPECT_FALSE(Mouse().bDeplacement(POINT{130, 120}));
  EXPECT_EQ(frame->GetRect().right, 30);
  // The drag is measured from the press: 90 - 160 = -70 on a width of 60 gives -10, so the 30 of
  // the previous move stands.
  EXPECT_FALSE(Mouse().bDeplacement(POINT{90, 120}));  // would be -10 wide
  EXPECT_EQ(frame->GetRect().right, 30);
  EXPECT_EQ(frame->GetRect().left, 100);
  EXPECT_TRUE(Mouse().bBoutonRelache(POINT{90, 120}));
  EXPECT_EQ(target.ends, 1);
  EXPECT_EQ(target.applied.size(), 2u);
}

TEST_F(Tracker, ATopLeftHandleMovesTheCornerAndAPressInsideMoves) {
  Mouse().bBoutonEnfonce(POINT{100, 100});
  Mouse().bDeplacement(POINT{110, 105});
  // The opposite corner stays at (160, 140): the origin moves by (10, 5), and the size shrinks by
  // as much, from 60 x 40 to 50 x 35.
  EXPECT_TRUE(Same(frame->GetRect(), RECT{110, 105, 50, 35}));
  Mouse().bBoutonRelache(POINT{110, 105});
  EXPECT_FALSE(Mouse().bBoutonEnfonce(POINT{130, 120}));  // inside, off the handles
  Mouse().bDeplacement(POINT{140, 100});
  // A move by (10, -20) takes (110, 105) to (120, 85) and keeps the size.
  EXPECT_TRUE(Same(frame->GetRect(), RECT{120, 85, 50, 35}));
  Mouse().bBoutonRelache(POINT{140, 100});
  // A target that may not move takes only its handles.
  target.movable = false;
  // The point is inside the frame, now at (120, 85), and off its handles, so a press there could
  // only start a move.
  EXPECT_TRUE(Mouse().bBoutonEnfonce(POINT{140, 100}));
  // Outside the frame nothing is taken and no cursor is set.
  EXPECT_TRUE(Mouse().bBoutonEnfonce(POINT{10, 10}));
  EXPECT_FALSE(static_cast<CSuiviSelection&>(Mouse()).bCurseur(POINT{10, 10}));
}

TEST_F(Tracker, TheFrameIsOutlinedWithItsEightHandles) {
  ox::test::Canvas canvas(300, 200);
  CContexteDessin context(canvas.Dc(), POINT{}, 0);
  frame->pclGetPeintre()->Dessine(context);
  const COLORREF colour = nCouleurRGB(ox::kSelectionColour);
  const RECT box = canvas.Box([&](COLORREF c) { return c == colour; });
  EXPECT_TRUE(Same(box, RECT{97, 97, 163, 143}));  // the handles stand 3 pixels out
  for (int32_t code : ox::kHandleOrder) {
    // One pixel in from its corner is still within a handle, so every handle is checked by itself;
    // the bounding box alone would miss an absent middle one.
    const RECT p = nPoigneeSelection(code, frame->GetRect());
    EXPECT_EQ(canvas.Pixel(p.left + 1, p.top + 1), colour) << code;
  }
  // Lies on the left edge between the corner handle, which ends at y = 103, and the middle one,
  // which starts at 117, so only the outline can colour it.
  EXPECT_EQ(canvas.Pixel(100, 110), colour);  // the outline
  EXPECT_NE(canvas.Pixel(120, 120), colour);  // inside stays
}

TEST_F(Tracker, AFrozenFrameLetsEveryEventPass) {
  frame->SetFige(1);
  // The same press on the right handle starts a resize when the frame is not frozen. Here even the
  // release is passed on, without telling the target that a drag ended.
  EXPECT_TRUE(Mouse().bBoutonEnfonce(POINT{160, 120}));
  EXPECT_TRUE(Mouse().bDeplacement(POINT{130, 120}));
  EXPECT_TRUE(Mouse().bBoutonRelache(POINT{130, 120}));
  EXPECT_FALSE(static_cast<CSuiviSelection&>(Mouse()).bCurseur(POINT{160, 120}));
  EXPECT_TRUE(target.applied.empty());
  EXPECT_EQ(target.ends, 0);
  EXPECT_TRUE(Same(frame->GetRect(), RECT{100, 100, 60, 40}));
}

}  // namespace
