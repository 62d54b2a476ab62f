// Containers, groups and collapsible zones on windows that the library opens from authored descriptions, used
// with the real mouse through the real DLLs, at 96 and at 144 dpi.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/container_element_interface.h>
#include <ox220obj/container_interface.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/root_object.h>
#include <ox220obj/scroll_bar_interface.h>

#include "authoring.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/list.h"
#include "controls/options.h"
#include "controls/splitter.h"
#include "host.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/message_sequence.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Px;

int32_t Read(const ControlHandle& control, Property property) { return std::stoi(control.Text(property)); }

// A control's window in the client coordinates of its parent window, and its top there.
RECT RectInParent(HWND control) {
  RECT rc{};
  GetWindowRect(control, &rc);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}
int32_t TopInParent(HWND control) { return RectInParent(control).top; }

class ContainerOnAWindow : public AuthoredWindowTest {
 protected:
  // A window with a group that holds a label, and the group's interface object as another module holds it
  // (released by the caller); null when the window has no such object.
  IInterfaceChampType42* OpenGroupFace() {
    Control group = Group(L"Box").At(10, 10, 120, 100);
    group.Own<ContainerPart>().Add(Label(L"Inside").Caption(L"a").At(2, 2, 20, 16));
    OpenWindow& window = Open(Window(L"Grouped").Size(200, 140).Add(group));
    auto* object = static_cast<IObjetRacine*>(window[L"Box"].Object());
    return object ? static_cast<IInterfaceChampType42*>(object->pclGetInterface()) : nullptr;
  }
  // A handle on a child of a container, which the window's own list of controls does not name.
  ControlHandle Child(OpenWindow& window, const Control& child) {
    return ControlHandle(window.GetHost(), window.Name(), child.Name(), child.Identifier());
  }

 public:
  // For the checks that several suites share.
  OpenWindow& OpenDesign(const Window& design) { return Open(design); }
  ControlHandle ChildOf(OpenWindow& window, const Control& child) { return Child(window, child); }
  bool CloseAll() { return CloseOpened(); }

 protected:
  ox::test::Mouse mouse;
};

// ---- The scrollable area

class ScrollableContainer : public ContainerOnAWindow {
 protected:
  // A container of 200 by 300 whose area is 600 high, a button at its top and one far below.
  void OpenArea() {
    top_ = Button(L"Top").Caption(L"Top").At(8, 8, 80, 24);
    deep_ = Button(L"Deep").Caption(L"Deep").At(8, 500, 80, 24);
    Control area = Container(L"Area").At(16, 16, 200, 300);
    area.Own<ContainerPart>().VirtualSize(-1, 600).Add(top_).Add(deep_);
    window_ = &Open(Window(L"Boxes").Size(260, 340).Add(area));
    area_ = (*window_)[L"Area"].Hwnd();
    ASSERT_NE(area_, nullptr);
  }
  int32_t Position() const { return GetScrollPos(area_, SB_VERT); }

  Control top_ = Button(L"Top");
  Control deep_ = Button(L"Deep");
  OpenWindow* window_ = nullptr;
  HWND area_ = nullptr;
};

// The system makes the pictures of its scroll bars and of their tracking the first time a bar is dragged, once for
// the process: the leak check leaves this suite out.
class WarmUp : public ScrollableContainer {};

TEST_F(WarmUp, ScrollBarPictures) {
  OpenArea();
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  ASSERT_TRUE(GetScrollBarInfo(area_, OBJID_VSCROLL, &bar));
  const POINT thumb{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                    bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
  ox::test::InputBatch().MoveTo(thumb).Press().MoveTo(POINT{thumb.x, thumb.y + Px(10)}).Release().Send();
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

TEST_F(ScrollableContainer, AnAreaTallerThanTheContainerShowsAScrollBarWhoseThumbScrollsTheChildren) {
  OpenArea();
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  ASSERT_TRUE(GetScrollBarInfo(area_, OBJID_VSCROLL, &bar));
  EXPECT_FALSE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE) << "the vertical bar shows";
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE;
  ASSERT_TRUE(GetScrollInfo(area_, SB_VERT, &info));
  EXPECT_EQ(info.nMax + 1, Px(600));

  const HWND top = Child(*window_, top_).Hwnd();
  ASSERT_NE(top, nullptr);
  const int32_t before = TopInParent(top);
  const POINT thumb{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                    bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2};
  // The system tracks the thumb in a loop of its own until the button is up: the whole drag is queued first.
  ox::test::InputBatch drag;
  drag.MoveTo(thumb).Press();
  for (int32_t i = 1; i <= 6; ++i) drag.MoveTo(POINT{thumb.x, thumb.y + Px(60) * i / 6});
  drag.Release().Send();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Position() > 0; })) << "dragging the thumb scrolls";
  EXPECT_EQ(TopInParent(top), before - Position()) << "the children move up by what was scrolled";
}

// The wheel over the area scrolls it by the system's wheel lines, or by a page when the system asks for pages.
TEST_F(ScrollableContainer, TheWheelScrollsByTheSystemsLinesOrByAPage) {
  OpenArea();
  UINT lines = 0;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
  RECT client{};
  GetClientRect(area_, &client);
  POINT inside{client.right / 2, Px(200)};
  ClientToScreen(area_, &inside);
  mouse.MoveTo(inside);
  mouse.Wheel(-1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Position() > 0; })) << "a notch towards the user scrolls down";
  EXPECT_EQ(Position(), int32_t(lines) * 10);
  mouse.Wheel(1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Position() == 0; }));

  ASSERT_TRUE(SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, WHEEL_PAGESCROLL, nullptr, 0));
  mouse.Wheel(-1);
  const bool scrolled = ox::test::PumpUntil([&] { return Position() > 0; });
  SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
  ASSERT_TRUE(scrolled);
  EXPECT_EQ(Position(), client.bottom * 4 / 5) << "a page is four fifths of the area in view";
}

// An area wider than the container scrolls sideways by a line, a page and to either end, never past them, and
// the children move left by what was scrolled.
TEST_F(ScrollableContainer, TheHorizontalBarsRequestsMoveTheChildrenSideways) {
  top_ = Button(L"Top").Caption(L"Top").At(8, 8, 80, 24);
  Control distant = Button(L"Far").Caption(L"Far").At(500, 40, 80, 24);
  Control area = Container(L"Area").At(16, 16, 200, 300);
  area.Own<ContainerPart>().VirtualSize(600, -1).Add(top_).Add(distant);
  window_ = &Open(Window(L"Boxes").Size(260, 340).Add(area));
  area_ = (*window_)[L"Area"].Hwnd();
  ASSERT_NE(area_, nullptr);
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_RANGE | SIF_PAGE;
  ASSERT_TRUE(GetScrollInfo(area_, SB_HORZ, &info)) << "the horizontal bar shows";
  EXPECT_EQ(info.nMax + 1, Px(600));
  const int32_t end = info.nMax - int32_t(info.nPage) + 1;
  RECT client{};
  GetClientRect(area_, &client);
  const int32_t page = client.right * 4 / 5;
  const HWND top = Child(*window_, top_).Hwnd();
  const HWND farButton = Child(*window_, distant).Hwnd();
  ASSERT_NE(top, nullptr);
  ASSERT_NE(farButton, nullptr);
  const auto left = [](HWND control) { return RectInParent(control).left; };
  struct Step {
    WORD request;
    int32_t expected;
  };
  const Step steps[] = {
      {SB_LINERIGHT, 10}, {SB_LINERIGHT, 20},  {SB_PAGERIGHT, 20 + page}, {SB_LINELEFT, 10 + page},
      {SB_RIGHT, end},    {SB_LINERIGHT, end}, {SB_PAGERIGHT, end},       {SB_PAGELEFT, end - page},
      {SB_LEFT, 0},       {SB_LINELEFT, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "request " << step.request << " to " << step.expected);
    SendMessageW(area_, WM_HSCROLL, MAKEWPARAM(step.request, 0), 0);
    EXPECT_EQ(GetScrollPos(area_, SB_HORZ), step.expected);
    EXPECT_EQ(left(top), Px(8) - step.expected);
    EXPECT_EQ(left(farButton), Px(500) - step.expected);
  }
  SendMessageW(area_, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, Px(150)), 0);
  EXPECT_EQ(GetScrollPos(area_, SB_HORZ), Px(150));
  EXPECT_EQ(left(top), Px(8) - Px(150));
  EXPECT_EQ(GetScrollPos(area_, SB_VERT), 0) << "the other bar did not move";
}

TEST_F(ScrollableContainer, ShrinkingTheAreaBelowThePartInViewBringsTheEndBack) {
  OpenArea();
  SendMessageW(area_, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, Px(250)), 0);
  ASSERT_EQ(Position(), Px(250));
  // The language's lengths are the screen's pixels.
  (*window_)[L"Area"].Set(Property::kContentHeight, Px(400));
  EXPECT_NEAR(Position(), Px(100), 1) << "the position moved up by the overflow";
  EXPECT_NEAR(TopInParent(Child(*window_, top_).Hwnd()), Px(8) - Position(), 1);
  // Back to the origin.
  (*window_)[L"Area"].Set(Property::kContentHeight, 0);
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(TopInParent(Child(*window_, top_).Hwnd()), Px(8));
}

// When the area shrinks to the container's height the bar goes; the children stand where they were designed, a
// child anchored on the right included.
TEST_F(ScrollableContainer, WhenTheBarGoesTheChildrenStandAtTheirDesignedPlaces) {
  top_ = Button(L"Top").Caption(L"Top").At(8, 8, 80, 24);
  deep_ = Button(L"Deep").Caption(L"Deep").At(8, 500, 80, 24);
  Control right = Button(L"Right").Caption(L"Right").At(100, 40, 80, 24).AnchorRight();
  Control area = Container(L"Area").At(16, 16, 200, 300);
  area.Own<ContainerPart>().VirtualSize(-1, 600).Add(top_).Add(deep_).Add(right);
  window_ = &Open(Window(L"Boxes").Size(260, 340).Add(area));
  area_ = (*window_)[L"Area"].Hwnd();
  ASSERT_NE(area_, nullptr);
  const HWND anchored = Child(*window_, right).Hwnd();
  ASSERT_NE(anchored, nullptr);
  const auto left = [](HWND control) { return RectInParent(control).left; };
  const int32_t rightBefore = left(anchored);
  SendMessageW(area_, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, Px(250)), 0);
  RECT client{};
  GetClientRect(area_, &client);
  (*window_)[L"Area"].Set(Property::kContentHeight, client.bottom);
  ox::test::PumpPending();
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  ASSERT_TRUE(GetScrollBarInfo(area_, OBJID_VSCROLL, &bar));
  EXPECT_TRUE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE) << "the vertical bar went";
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(TopInParent(Child(*window_, top_).Hwnd()), Px(8));
  EXPECT_EQ(TopInParent(anchored), Px(40));
  EXPECT_EQ(left(anchored), rightBefore) << "x " << left(anchored) << " against " << rightBefore;
}

TEST_F(ScrollableContainer, OtherModulesReachTheAreaAndTheChildrenThroughTheInterfaceObject) {
  OpenArea();
  auto* face = InterfaceOf<IInterfaceChampConteneurBase>((*window_)[L"Area"]);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->bGetDefilementActif(), 1);
  EXPECT_EQ(face->nGetModeAffichage(), 2);
  int32_t width = 0, height = 0;
  face->GetTailleVirtuelle(&width, &height);
  EXPECT_EQ(height, Px(600));

  // The children's table, which the common table's container slot hands out.
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  auto* children = static_cast<IElementsConteneur*>(common->pclGetInterfaceConteneur());
  ASSERT_NE(children, nullptr);
  EXPECT_EQ(children->nGetNbChamps(), 2);
  EXPECT_NE(children->pclChercheParNom(L"Deep"), nullptr);
  EXPECT_NE(children->pclGetChampNumero(1), nullptr) << "ranks count from 1";
  // Positions from outside that lie past the children answer null.
  EXPECT_EQ(children->pclGetChamp(2), nullptr);
  EXPECT_EQ(children->pclGetChamp(-1), nullptr);
  EXPECT_EQ(children->pclGetChampNumero(0), nullptr);
  EXPECT_EQ(children->pclGetInterfaceChamp(5), nullptr);
  face->nLibere();
}

// A scrolling container has its scroll-bar controls from its opening: another module that asks gets them, the same
// ones each time. They stand for the window's own bars, which show and scroll the area: they have no window of their
// own, and take the range, page and position of the window's bars as the area scrolls by the wheel, the bars'
// requests and a new size.
TEST_F(ScrollableContainer, AScrollingContainersScrollBarControlsComeWithItsWindowAndFollowItsBars) {
  OpenArea();
  auto* face = InterfaceOf<IInterfaceChampConteneurBase>((*window_)[L"Area"]);
  ASSERT_NE(face, nullptr);
  void* vertical = face->pclGetBarreDefilementV();
  void* horizontal = face->pclGetBarreDefilementH();
  ASSERT_NE(vertical, nullptr);
  ASSERT_NE(horizontal, nullptr);
  EXPECT_NE(vertical, horizontal);
  EXPECT_EQ(face->pclGetBarreDefilementV(), vertical) << "the bar made is kept";
  EXPECT_EQ(face->pclGetBarreDefilementH(), horizontal);
  const auto bar = [](void* face) {
    return static_cast<IInterfaceChampAscenseur*>(static_cast<IInterfaceChampType*>(face));
  };
  EXPECT_EQ(bar(vertical)->nGetOrientation(), 1);
  EXPECT_EQ(bar(horizontal)->nGetOrientation(), 0);

  // Only the window's own bars show: the area holds no window but its two children's.
  int32_t childWindows = 0;
  for (HWND child = GetWindow(area_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) ++childWindows;
  EXPECT_EQ(childWindows, 2);
  SCROLLBARINFO shown{};
  shown.cbSize = sizeof(shown);
  ASSERT_TRUE(GetScrollBarInfo(area_, OBJID_VSCROLL, &shown));
  EXPECT_FALSE(shown.rgstate[0] & STATE_SYSTEM_INVISIBLE) << "the window's vertical bar shows";

  const auto expectFollows = [&](const char* step) {
    SCOPED_TRACE(step);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(area_, SB_VERT, &info));
    int32_t minimum = -1, maximum = -1, page = -1;
    bar(vertical)->GetBornes(&minimum, &maximum, &page);
    EXPECT_EQ(minimum, info.nMin);
    EXPECT_EQ(maximum, info.nMax);
    EXPECT_EQ(page, int32_t(info.nPage));
    EXPECT_EQ(bar(vertical)->nGetPositionAscenseur(), info.nPos);
    EXPECT_EQ(bar(horizontal)->nGetPositionAscenseur(), 0) << "the area is no wider than the container";
  };
  expectFollows("opened");
  EXPECT_EQ(bar(vertical)->nGetPositionAscenseur(), 0);
  SendMessageW(area_, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  ASSERT_GT(Position(), 0) << "the area still scrolls";
  expectFollows("a page down");
  RECT client{};
  GetClientRect(area_, &client);
  POINT inside{client.right / 2, client.bottom / 2};
  ClientToScreen(area_, &inside);
  const int32_t before = Position();
  mouse.MoveTo(inside);
  mouse.Wheel(-1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Position() > before; })) << "the wheel scrolls";
  expectFollows("the wheel");
  (*window_)[L"Area"].Set(Property::kContentHeight, Px(400));
  expectFollows("a lower area");
  (*window_)[L"Area"].Set(Property::kContentHeight, 0);
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(bar(vertical)->nGetPositionAscenseur(), 0) << "back to the origin";
  face->nLibere();
}

// The bars' hit test of the interface object, in the container's window coordinates, finds the window's upright bar
// while the area is taller than the container, and nothing once the area fits.
TEST_F(ScrollableContainer, TheBarsHitTestFindsTheWindowsUprightBarWhileTheAreaNeedsIt) {
  OpenArea();
  auto* face = InterfaceOf<IInterfaceChampConteneurBase>((*window_)[L"Area"]);
  ASSERT_NE(face, nullptr);
  RECT window{};
  GetWindowRect(area_, &window);
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof(bar);
  ASSERT_TRUE(GetScrollBarInfo(area_, OBJID_VSCROLL, &bar));
  ASSERT_FALSE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  const POINT onBar{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2 - window.left,
                    (bar.rcScrollBar.top + bar.rcScrollBar.bottom) / 2 - window.top};
  RECT client{};
  GetClientRect(area_, &client);
  POINT inside{client.right / 2, client.bottom / 2};
  ClientToScreen(area_, &inside);
  inside = POINT{inside.x - window.left, inside.y - window.top};

  EXPECT_EQ(face->nTestBarres(onBar.x, onBar.y), HTVSCROLL);
  EXPECT_EQ(face->nTestBarres(inside.x, inside.y), 0);
  (*window_)[L"Area"].Set(Property::kContentHeight, 0);
  ASSERT_FALSE(GetWindowLongW(area_, GWL_STYLE) & WS_VSCROLL) << "the area fits: the bar went";
  EXPECT_EQ(face->nTestBarres(onBar.x, onBar.y), 0);
  face->nLibere();
}

// Read right to left, the area starts at its right end, where the window's bar across stands at its highest position:
// a new virtual size keeps it there, and a line to the left then scrolls the children by a line.
TEST_F(ScrollableContainer, ReadRightToLeftANewAreaLeavesTheBarAcrossAtItsRightEnd) {
  OpenArea();
  ControlHandle area = (*window_)[L"Area"];
  area.Set(Property::kReadingOrder, 2);
  area.Set(Property::kContentWidthPixels, Px(600));
  ASSERT_TRUE(GetWindowLongW(area_, GWL_STYLE) & WS_HSCROLL) << "the area is wider than the container";
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(area_, SB_HORZ, &info));
  const int32_t highest = info.nMax - int32_t(info.nPage) + 1;
  EXPECT_EQ(GetScrollPos(area_, SB_HORZ), highest);

  const HWND top = Child(*window_, top_).Hwnd();
  ASSERT_NE(top, nullptr);
  RECT before{};
  GetWindowRect(top, &before);
  SendMessageW(area_, WM_HSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
  EXPECT_EQ(GetScrollPos(area_, SB_HORZ), highest - 10);
  RECT after{};
  GetWindowRect(top, &after);
  EXPECT_EQ(std::abs(after.left - before.left), 10) << "the children move by the line the bar moved";
}

// A container whose area overflows both ways shows its window's two bars, which the user scrolls with, at its
// opening and after it was hidden and shown again: its scroll-bar controls, which have no window, neither take their
// place nor disable them.
TEST_F(ScrollableContainer, OpenedOrHiddenAndShownAgainTheContainersOwnBarsScrollWithAClick) {
  top_ = Button(L"Top").Caption(L"Top").At(8, 8, 80, 24);
  Control area = Container(L"Area").At(16, 16, 200, 300);
  area.Own<ContainerPart>().VirtualSize(600, 600).Add(top_);
  window_ = &Open(Window(L"Boxes").Size(260, 340).Add(area));
  area_ = (*window_)[L"Area"].Hwnd();
  ASSERT_NE(area_, nullptr);
  const auto expectUsable = [&](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_TRUE(GetWindowLongW(area_, GWL_STYLE) & WS_HSCROLL);
    EXPECT_TRUE(GetWindowLongW(area_, GWL_STYLE) & WS_VSCROLL);
    int32_t childWindows = 0;
    for (HWND child = GetWindow(area_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
      ++childWindows;
    EXPECT_EQ(childWindows, 1) << "no window of a scroll-bar control";
    // A click on each bar's last arrow scrolls a line that way.
    for (const LONG object : {LONG(OBJID_VSCROLL), LONG(OBJID_HSCROLL)}) {
      const bool vertical = object == LONG(OBJID_VSCROLL);
      SCROLLBARINFO bar{};
      bar.cbSize = sizeof(bar);
      ASSERT_TRUE(GetScrollBarInfo(area_, object, &bar));
      ASSERT_FALSE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
      // The first and the last arrow (entries 1 and 5) can be pressed.
      EXPECT_FALSE((bar.rgstate[1] | bar.rgstate[5]) & STATE_SYSTEM_UNAVAILABLE)
          << (vertical ? "vertical" : "horizontal");
      const RECT& rc = bar.rcScrollBar;
      const POINT arrow = vertical ? POINT{(rc.left + rc.right) / 2, rc.bottom - bar.dxyLineButton / 2}
                                   : POINT{rc.right - bar.dxyLineButton / 2, (rc.top + rc.bottom) / 2};
      ox::test::InputBatch().MoveTo(arrow).Press().Release().Send();
      const int32_t kind = vertical ? SB_VERT : SB_HORZ;
      EXPECT_TRUE(ox::test::PumpUntil([&] { return GetScrollPos(area_, kind) > 0; }))
          << (vertical ? "the vertical bar" : "the horizontal bar");
      SendMessageW(area_, vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    }
  };
  expectUsable("opened");
  (*window_)[L"Area"].Set(Property::kVisible, 0);
  ox::test::PumpPending();
  (*window_)[L"Area"].Set(Property::kVisible, 1);
  ox::test::PumpPending();
  ASSERT_TRUE(IsWindowVisible(area_));
  expectUsable("shown again");
}

// ---- The collapsible zone

class CollapsibleZoneOnAWindow : public ContainerOnAWindow {
 protected:
  void OpenZone(bool animated) {
    Control inside = Label(L"Inside").Caption(L"Inside the zone").At(8, 8, 200, 20);
    Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
    zone.Own<CollapsibleZonePart>().Animated(animated).Add(inside);
    Control below = Button(L"Below").Caption(L"Below").At(16, 230, 100, 24);
    Control pinned = Button(L"Pinned").Caption(L"Pinned").At(150, 360, 100, 24).AnchorBottom();
    window_ = &Open(Window(L"Folding").Size(300, 400).Add(zone).Add(below).Add(pinned));
    zone_ = (*window_)[L"Zone"].Hwnd();
    ASSERT_NE(zone_, nullptr);
  }
  int32_t ZoneHeight() const {
    RECT rc{};
    GetWindowRect(zone_, &rc);
    return rc.bottom - rc.top;
  }
  // A point on the zone's caption, above its client area.
  POINT Caption() const {
    RECT rc{};
    GetWindowRect(zone_, &rc);
    POINT client{0, 0};
    ClientToScreen(zone_, &client);
    return POINT{rc.left + Px(40), (rc.top + client.y) / 2};
  }

  OpenWindow* window_ = nullptr;
  HWND zone_ = nullptr;
};

TEST_F(CollapsibleZoneOnAWindow, AClickOnTheCaptionFoldsTheZoneAndTheControlsBelowMoveUpButNotOneAnchoredAtTheBottom) {
  OpenZone(true);
  ControlHandle zone = (*window_)[L"Zone"];
  const HWND below = (*window_)[L"Below"].Hwnd();
  const HWND pinned = (*window_)[L"Pinned"].Hwnd();
  const int32_t belowTop = TopInParent(below);
  const int32_t pinnedTop = TopInParent(pinned);
  ASSERT_EQ(ZoneHeight(), Px(200));

  mouse.Click(Caption());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ZoneHeight() == Px(24); })) << "folded to its caption";
  EXPECT_EQ(TopInParent(below), belowTop - (Px(200) - Px(24)));
  EXPECT_EQ(TopInParent(pinned), pinnedTop) << "it follows the window's bottom by itself";
  EXPECT_EQ(zone.Text(Property::kValue), L"0");
  EXPECT_EQ(Count(zone.Identifier(), Event::kModified), 1u);

  mouse.Click(Caption());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return ZoneHeight() == Px(200); })) << "unfolded again";
  EXPECT_EQ(TopInParent(below), belowTop);
  EXPECT_EQ(TopInParent(pinned), pinnedTop);
  EXPECT_EQ(Count(zone.Identifier(), Event::kModified), 2u);
}

TEST_F(CollapsibleZoneOnAWindow, TheCaptionIsWrittenInItsBandUnfoldedAndFolded) {
  OpenZone(false);
  // The pixels of the caption's letters in the band above the client area, in the window's coordinates.
  const auto letters = [&] {
    RECT outer{};
    GetWindowRect(zone_, &outer);
    POINT client{0, 0};
    ClientToScreen(zone_, &client);
    const RECT band{Px(2), 1, (outer.right - outer.left) - Px(2), client.y - outer.top - 1};
    EXPECT_GT(band.bottom - band.top, Px(8)) << "the frame keeps a band for the caption";
    return ox::test::Capture::Window(zone_, false).Count(band, RGB(0, 0, 0), 96);
  };
  EXPECT_GT(letters(), Px(20)) << "unfolded";
  (*window_)[L"Zone"].Set(Property::kValue, 0);
  ASSERT_EQ(ZoneHeight(), Px(24));
  EXPECT_GT(letters(), Px(20)) << "folded to its caption";
}

TEST_F(CollapsibleZoneOnAWindow, TheValueFoldsTheZoneWithoutAnEventAndAClickInItsClientAreaDoesNothing) {
  OpenZone(false);
  ControlHandle zone = (*window_)[L"Zone"];
  const HWND below = (*window_)[L"Below"].Hwnd();
  const int32_t belowTop = TopInParent(below);

  zone.Set(Property::kValue, 1);  // its state already
  EXPECT_EQ(ZoneHeight(), Px(200));
  zone.Set(Property::kBreakState, 1);  // folded
  EXPECT_EQ(ZoneHeight(), Px(24));
  EXPECT_EQ(TopInParent(below), belowTop - (Px(200) - Px(24)));
  EXPECT_EQ(zone.Text(Property::kBreakState), L"1");
  zone.Set(Property::kValue, 1);
  EXPECT_EQ(ZoneHeight(), Px(200));
  EXPECT_EQ(Count(zone.Identifier(), Event::kModified), 0u) << "only the user's click raises it";

  RECT rc{};
  GetWindowRect(zone_, &rc);
  mouse.Click(POINT{rc.left + Px(40), rc.bottom - Px(20)});
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(ZoneHeight(), Px(200));
}

TEST_F(CollapsibleZoneOnAWindow, AZoneThatResizesItsWindowShrinksAndGrowsItByTheDifference) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(false).ResizesWindow();
  Control below = Button(L"Below").Caption(L"Below").At(16, 230, 100, 24);
  window_ = &Open(Window(L"Resizing").Size(300, 280).Add(zone).Add(below));
  zone_ = (*window_)[L"Zone"].Hwnd();
  const auto clientHeight = [&] {
    RECT rc{};
    GetClientRect(window_->Hwnd(), &rc);
    return rc.bottom;
  };
  const int32_t before = clientHeight();
  const int32_t belowTop = TopInParent((*window_)[L"Below"].Hwnd());
  (*window_)[L"Zone"].Set(Property::kValue, 0);
  EXPECT_EQ(ZoneHeight(), Px(24));
  EXPECT_EQ(clientHeight(), before - (Px(200) - Px(24)));
  EXPECT_EQ(TopInParent((*window_)[L"Below"].Hwnd()), belowTop - (Px(200) - Px(24)));
  (*window_)[L"Zone"].Set(Property::kValue, 1);
  EXPECT_EQ(clientHeight(), before);
  EXPECT_EQ(TopInParent((*window_)[L"Below"].Hwnd()), belowTop);

  // The window's smallest height follows the difference as well.
  ControlHandle window = window_->Self();
  window.Set(Property::kMinimumHeight, Px(250));
  const int32_t minimum = Read(window, Property::kMinimumHeight);
  (*window_)[L"Zone"].Set(Property::kValue, 0);
  EXPECT_NEAR(Read(window, Property::kMinimumHeight), minimum - Px(176), 1);
  (*window_)[L"Zone"].Set(Property::kValue, 1);
  EXPECT_NEAR(Read(window, Property::kMinimumHeight), minimum, 1);
}

// Below a zone in its window, a control that stretches with the window's height takes the room that the fold
// frees, its bottom staying where it was, and gives it back when the zone unfolds; what it took counts when the
// window is then resized.
TEST_F(CollapsibleZoneOnAWindow, AControlBelowThatStretchesWithTheHeightTakesTheRoomTheFoldFrees) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(false);
  Control tall = Button(L"Tall").Caption(L"Tall").At(16, 230, 100, 100).StretchHeight();
  window_ = &Open(Window(L"Room").Size(300, 340).Add(zone).Add(tall));
  zone_ = (*window_)[L"Zone"].Hwnd();
  const HWND button = (*window_)[L"Tall"].Hwnd();
  const auto rect = [&] { return RectInParent(button); };
  const RECT before = rect();
  (*window_)[L"Zone"].Set(Property::kValue, 0);
  ASSERT_EQ(ZoneHeight(), Px(24));
  EXPECT_EQ(rect().top, before.top - (Px(200) - Px(24)));
  EXPECT_EQ(rect().bottom, before.bottom) << "it grew into the room";
  RECT outer{};
  GetWindowRect(window_->Hwnd(), &outer);
  SetWindowPos(window_->Hwnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + Px(40),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return rect().bottom == before.bottom + Px(40); })) << rect().bottom;
  EXPECT_EQ(rect().top, before.top - (Px(200) - Px(24)));
  (*window_)[L"Zone"].Set(Property::kValue, 1);
  EXPECT_EQ(rect().top, before.top);
  EXPECT_EQ(rect().bottom, before.bottom + Px(40)) << "it gave the room back";
}

// Below a folding zone, a control that follows half of its container's bottom takes back half the room the fold
// frees, but another collapsible zone keeps its distance to the zone above whatever its anchoring: it moves by the
// whole difference, and back on unfolding.
TEST_F(CollapsibleZoneOnAWindow, AZoneBelowMovesByTheWholeDifferenceWhereAControlFollowingHalfTheBottomMovesByHalf) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(false);
  Control lower = CollapsibleZone(L"Lower").Caption(L"More").At(16, 230, 140, 80).AnchorBottom(500);
  lower.Own<CollapsibleZonePart>().Animated(false);
  Control half = Button(L"Half").Caption(L"Half").At(170, 230, 100, 24).AnchorBottom(500);
  window_ = &Open(Window(L"Stacked").Size(300, 340).Add(zone).Add(lower).Add(half));
  zone_ = (*window_)[L"Zone"].Hwnd();
  const HWND lowerZone = (*window_)[L"Lower"].Hwnd();
  const HWND button = (*window_)[L"Half"].Hwnd();
  const int32_t lowerTop = TopInParent(lowerZone);
  const int32_t halfTop = TopInParent(button);
  const int32_t difference = Px(200) - Px(24);

  (*window_)[L"Zone"].Set(Property::kValue, 0);
  ASSERT_EQ(ZoneHeight(), Px(24));
  EXPECT_EQ(TopInParent(lowerZone), lowerTop - difference) << "the zone below keeps its distance";
  EXPECT_NEAR(TopInParent(button), halfTop - difference / 2, 1) << "half the freed room goes back to the control";

  (*window_)[L"Zone"].Set(Property::kValue, 1);
  EXPECT_EQ(TopInParent(lowerZone), lowerTop);
  EXPECT_NEAR(TopInParent(button), halfTop, 1);
}
// A container below the zone that stretches with the window's height takes the freed room the same way, and its
// children that stretch with it grow by as much; a later resize of the window still counts what they took.
TEST_F(CollapsibleZoneOnAWindow, AContainerBelowThatStretchesTakesTheRoomAndItsChildrenGrowWithIt) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(false);
  Control inner = Button(L"Inner").Caption(L"Inner").At(8, 8, 80, 60).StretchHeight();
  Control box = Container(L"Box").At(16, 230, 200, 100).StretchHeight();
  box.Own<ContainerPart>().Add(inner);
  window_ = &Open(Window(L"Boxed").Size(300, 340).Add(zone).Add(box));
  zone_ = (*window_)[L"Zone"].Hwnd();
  const HWND boxWindow = (*window_)[L"Box"].Hwnd();
  const HWND innerWindow = Child(*window_, inner).Hwnd();
  ASSERT_NE(innerWindow, nullptr);
  const auto rect = RectInParent;
  const RECT boxBefore = rect(boxWindow), innerBefore = rect(innerWindow);
  const int32_t room = Px(200) - Px(24);
  (*window_)[L"Zone"].Set(Property::kValue, 0);
  ASSERT_EQ(ZoneHeight(), Px(24));
  EXPECT_EQ(rect(boxWindow).top, boxBefore.top - room);
  EXPECT_EQ(rect(boxWindow).bottom, boxBefore.bottom) << "it grew into the room";
  EXPECT_EQ(rect(innerWindow).bottom - rect(innerWindow).top, innerBefore.bottom - innerBefore.top + room);
  RECT outer{};
  GetWindowRect(window_->Hwnd(), &outer);
  SetWindowPos(window_->Hwnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + Px(40),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return rect(boxWindow).bottom == boxBefore.bottom + Px(40); }))
      << rect(boxWindow).bottom;
  EXPECT_EQ(rect(innerWindow).bottom - rect(innerWindow).top, innerBefore.bottom - innerBefore.top + room + Px(40));
  (*window_)[L"Zone"].Set(Property::kValue, 1);
  EXPECT_EQ(rect(boxWindow).top, boxBefore.top);
  EXPECT_EQ(rect(boxWindow).bottom, boxBefore.bottom + Px(40)) << "it gave the room back";
  EXPECT_EQ(rect(innerWindow).bottom - rect(innerWindow).top, innerBefore.bottom - innerBefore.top + Px(40));
}

// Folded or unfolded at once by other modules, a zone that resizes its window makes the window's new height its
// designed one, unless the caller keeps it; a change that the user sees animated leaves it as it was designed.
TEST_F(CollapsibleZoneOnAWindow, TheInterfaceObjectsFoldMakesTheWindowsHeightItsDesignedOneUnlessKept) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(false).ResizesWindow();
  window_ = &Open(Window(L"Designed").Size(300, 280).Add(zone));
  zone_ = (*window_)[L"Zone"].Hwnd();
  ControlHandle window = window_->Self();
  auto* face = InterfaceOf<IInterfaceChampZoneRepliable>((*window_)[L"Zone"]);
  ASSERT_NE(face, nullptr);
  const int32_t designed = Read(window, Property::kInitialHeight);
  constexpr uint32_t kKeep = 0x1;

  face->Replie(kKeep);
  EXPECT_EQ(ZoneHeight(), Px(24));
  EXPECT_EQ(Read(window, Property::kInitialHeight), designed) << "kept";
  face->Deplie(0);
  EXPECT_EQ(ZoneHeight(), Px(200));
  EXPECT_EQ(Read(window, Property::kInitialHeight), designed) << "the height it was designed with, taken again";
  face->Replie(0);
  EXPECT_NEAR(Read(window, Property::kInitialHeight), designed - Px(176), 1) << "folded at once";
  (*window_)[L"Zone"].Set(Property::kValue, 1);
  EXPECT_EQ(ZoneHeight(), Px(200));
  EXPECT_NEAR(Read(window, Property::kInitialHeight), designed - Px(176), 1) << "the value's change leaves it";
  face->nLibere();
}

// The interface object writes the zone's record with its children or with a zero word in their place, the zone's
// own part after them either way; a folded zone's part says so, as the height the common part holds is its folded
// one.
TEST_F(CollapsibleZoneOnAWindow, TheInterfaceObjectWritesTheRecordWithOrWithoutTheChildren) {
  OpenZone(false);
  auto* face = InterfaceOf<IInterfaceChampZoneRepliable>((*window_)[L"Zone"]);
  ASSERT_NE(face, nullptr);
  constexpr size_t kOwnPart = 7 * 4;  // version, unfolded at the start, two heights, resizing, block size, animation
  const auto word = [](const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t w = 0;
    memcpy(&w, bytes.data() + at, 4);
    return w;
  };
  for (const bool folded : {false, true}) {
    SCOPED_TRACE(folded ? "folded" : "unfolded");
    if (folded) (*window_)[L"Zone"].Set(Property::kBreakState, 1);
    ox::host::HostBuffer with, without;
    face->SauveDescription(&with, 1);
    face->SauveDescription(&without, 0);
    const std::vector<uint8_t> all = with.Bytes(), alone = without.Bytes();
    ASSERT_GT(alone.size(), kOwnPart + 4);
    ASSERT_GT(all.size(), alone.size()) << "the children take more than a word";
    const size_t common = alone.size() - kOwnPart - 4;
    EXPECT_TRUE(std::equal(alone.begin(), alone.begin() + common, all.begin())) << "the same common part";
    EXPECT_EQ(word(alone, common), 0u) << "no children";
    EXPECT_TRUE(std::equal(alone.end() - kOwnPart, alone.end(), all.end() - kOwnPart)) << "the same own part";
    const size_t own = alone.size() - kOwnPart;
    EXPECT_EQ(word(alone, own), 1101u);
    EXPECT_EQ(word(alone, own + 4), folded ? 0u : 1u);
    EXPECT_EQ(word(alone, own + 8), 24u);
    EXPECT_EQ(word(alone, own + 12), 200u);
  }
  face->nLibere();
}

// Other modules read and set the zone's settings through its interface object: a folded height is kept as given,
// an unfolded one below the folded height brings that down, and the zone folds and unfolds to what was set.
TEST_F(CollapsibleZoneOnAWindow, TheInterfaceObjectReadsAndSetsTheZonesSettings) {
  OpenZone(false);
  auto* face = InterfaceOf<IInterfaceChampZoneRepliable>((*window_)[L"Zone"]);
  ASSERT_NE(face, nullptr);
  const auto settings = [&] {
    return std::vector<int32_t>{face->bGetDeplieeInitiale(), face->nGetHauteurRepliee(), face->nGetHauteurDepliee(),
                                face->bGetRedimensionneFenetre(), face->bGetAnimation()};
  };
  using S = std::vector<int32_t>;
  EXPECT_EQ(settings(), (S{1, 24, 200, 0, 0}));
  face->SetHauteurRepliee(300);
  EXPECT_EQ(settings(), (S{1, 300, 200, 0, 0})) << "the folded height is not checked";
  face->SetHauteurDepliee(150);
  EXPECT_EQ(settings(), (S{1, 150, 150, 0, 0}));
  face->SetHauteurDepliee(180);
  face->SetHauteurRepliee(40);
  face->SetDeplieeInitiale(0);
  face->SetAnimation(1);
  face->SetRedimensionneFenetre(1);
  EXPECT_EQ(settings(), (S{0, 40, 180, 1, 1}));
  face->SetAnimation(0);
  face->SetRedimensionneFenetre(0);
  EXPECT_EQ(settings(), (S{0, 40, 180, 0, 0}));

  face->Replie(0);
  EXPECT_EQ(ZoneHeight(), Px(40));
  face->Deplie(0);
  EXPECT_EQ(ZoneHeight(), Px(180));
  // The record carries them: the state the zone is in (unfolded), the two heights, no resizing of the window.
  ox::host::HostBuffer record;
  face->SauveDescription(&record, 0);
  const std::vector<uint8_t> bytes = record.Bytes();
  constexpr size_t kOwnPart = 7 * 4;
  ASSERT_GT(bytes.size(), kOwnPart);
  std::vector<uint32_t> own(5);
  memcpy(own.data(), bytes.data() + bytes.size() - kOwnPart, own.size() * 4);
  EXPECT_EQ(own, (std::vector<uint32_t>{1101, 1, 40, 180, 0}));
  face->nLibere();
}

// An animated zone that resizes its window takes the window along at each step, both ways.
TEST_F(CollapsibleZoneOnAWindow, AnAnimatedZoneThatResizesItsWindowTakesTheWindowAlongStepByStep) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(true).ResizesWindow();
  window_ = &Open(Window(L"Along").Size(300, 240).Add(zone));
  zone_ = (*window_)[L"Zone"].Hwnd();
  const HWND hwnd = window_->Hwnd();
  const auto clientHeight = [&] {
    RECT rc{};
    GetClientRect(hwnd, &rc);
    return int32_t(rc.bottom);
  };
  const int32_t unfolded = clientHeight();
  const int32_t folded = unfolded - (Px(200) - Px(24));
  // The window's heights seen while the zone changes, and how many of them were out of step with the zone's: the
  // change runs on the window's thread without pumping, so another thread looks.
  const auto watch = [&](int32_t target, int32_t zoneTarget) {
    std::atomic<bool> done{false};
    int32_t between = 0, outOfStep = 0;
    std::array<int32_t, 3> firstOut{};
    std::thread sampler([&] {
      int32_t previousZone = ZoneHeight(), lastMove = 0;
      while (!done) {
        // The zone's height is read on both sides of the window's, and a sample counts only when the zone did not
        // move between them: a step taken between two reads is no step out of line. A step gives the zone its
        // height, then the window its own, so a sample taken inside a step sees the window one step behind, for as
        // long as the step lasts; on a loaded machine a step is as long as the time since the last one. The window
        // may so lag by the zone's last move, and no more.
        const int32_t zoneBefore = ZoneHeight();
        const int32_t h = clientHeight();
        const int32_t zoneAfter = ZoneHeight();
        if (zoneAfter != previousZone) lastMove = std::abs(zoneAfter - previousZone);
        previousZone = zoneAfter;
        if (h > folded && h < unfolded && zoneBefore == zoneAfter) {
          ++between;
          if (std::abs((h - folded) - (zoneAfter - Px(24))) > lastMove + Px(20)) {
            if (!outOfStep++) firstOut = {h - folded, zoneAfter - Px(24), lastMove};
          }
        }
        Sleep(1);
      }
    });
    mouse.Click(Caption());
    EXPECT_TRUE(ox::test::PumpUntil([&] { return clientHeight() == target && ZoneHeight() == zoneTarget; }));
    done = true;
    sampler.join();
    EXPECT_EQ(outOfStep, 0) << "the window out of step with the zone, first at a window offset of " << firstOut[0]
                            << ", the zone's " << firstOut[1] << ", its last move " << firstOut[2];
    return between;
  };
  EXPECT_GT(watch(folded, Px(24)), 0) << "the window shrank step by step";
  EXPECT_GT(watch(unfolded, Px(200)), 0) << "the window grew step by step";
}

// A zone that resizes its window moves the controls below it across the whole width; one beside it, above its
// unfolded bottom, stays where it is both ways, and one beside it but lower comes back down when the zone unfolds.
TEST_F(CollapsibleZoneOnAWindow, AControlBesideAZoneThatResizesItsWindowStaysAndOneBelowComesBack) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(false).ResizesWindow();
  Control beside = Button(L"Beside").Caption(L"Beside").At(290, 180, 60, 24);
  Control lower = Button(L"Lower").Caption(L"Lower").At(290, 240, 60, 24);
  window_ = &Open(Window(L"Neighbours").Size(380, 290).Add(zone).Add(beside).Add(lower));
  zone_ = (*window_)[L"Zone"].Hwnd();
  const auto top = [&](const wchar_t* name) { return TopInParent((*window_)[name].Hwnd()); };
  const int32_t besideTop = top(L"Beside"), lowerTop = top(L"Lower");
  (*window_)[L"Zone"].Set(Property::kValue, 0);
  ASSERT_EQ(ZoneHeight(), Px(24));
  EXPECT_EQ(top(L"Beside"), besideTop) << "beside the zone";
  EXPECT_EQ(top(L"Lower"), lowerTop - (Px(200) - Px(24))) << "below the zone's unfolded bottom";
  (*window_)[L"Zone"].Set(Property::kValue, 1);
  ASSERT_EQ(ZoneHeight(), Px(200));
  EXPECT_EQ(top(L"Beside"), besideTop) << "still beside the zone";
  EXPECT_EQ(top(L"Lower"), lowerTop) << "back at its place";
}

// In an internal window that a control shows, the zone folds to its caption and the controls below it in the
// internal window move up, by a click and by its value.
TEST_F(CollapsibleZoneOnAWindow, AZoneInAnInternalWindowFoldsAndTheControlsBelowItMoveUp) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(8, 8, 200, 200);
  zone.Own<CollapsibleZonePart>().Animated(false);
  Control below = Button(L"Below").Caption(L"Below").At(8, 216, 100, 24);
  TheHost().Register(InternalWindowOf(L"IW_Zone", 220, 250, {zone, below}));
  window_ = &Open(Window(L"Host").Size(300, 300).Add(InternalWindow(L"Inner", L"IW_Zone").At(10, 10, 240, 260)));
  ControlHandle handle = Child(*window_, zone);
  zone_ = handle.Hwnd();
  ASSERT_NE(zone_, nullptr);
  const HWND button = Child(*window_, below).Hwnd();
  const int32_t belowTop = TopInParent(button);
  const int32_t room = Px(200) - Px(24);
  mouse.Click(Caption());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ZoneHeight() == Px(24); })) << ZoneHeight();
  EXPECT_EQ(TopInParent(button), belowTop - room);
  handle.Set(Property::kValue, 1);
  EXPECT_EQ(ZoneHeight(), Px(200));
  EXPECT_EQ(TopInParent(button), belowTop);
  host::UnregisterDescription(L"IW_Zone");
}

// A zone that resizes its window, inside an internal window that a control shows, resizes that control: the
// window around it keeps its size.
TEST_F(CollapsibleZoneOnAWindow, AZoneInAnInternalWindowThatResizesItsWindowResizesTheControlThatShowsIt) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(8, 8, 200, 200);
  zone.Own<CollapsibleZonePart>().Animated(false).ResizesWindow();
  TheHost().Register(InternalWindowOf(L"IW_Zone", 220, 250, {zone}));
  window_ = &Open(Window(L"Host").Size(300, 340).Add(InternalWindow(L"Inner", L"IW_Zone").At(10, 10, 240, 260)));
  const HWND inner = (*window_)[L"Inner"].Hwnd();
  ControlHandle handle = Child(*window_, zone);
  zone_ = handle.Hwnd();
  ASSERT_NE(zone_, nullptr);
  const auto clientHeight = [&] {
    RECT rc{};
    GetClientRect(window_->Hwnd(), &rc);
    return rc.bottom;
  };
  const int32_t windowBefore = clientHeight();
  const RECT innerBefore = RectInParent(inner);
  handle.Set(Property::kValue, 0);
  ASSERT_EQ(ZoneHeight(), Px(24));
  EXPECT_EQ(RectInParent(inner).bottom, innerBefore.bottom - (Px(200) - Px(24))) << "the control that shows it";
  EXPECT_EQ(clientHeight(), windowBefore) << "the window around it";
  handle.Set(Property::kValue, 1);
  EXPECT_EQ(ZoneHeight(), Px(200));
  EXPECT_EQ(RectInParent(inner).bottom, innerBefore.bottom);
  EXPECT_EQ(clientHeight(), windowBefore);
  host::UnregisterDescription(L"IW_Zone");
}

// A vertical splitter to the right of a zone that resizes its window bounds what the zone moves: the controls
// below the zone move with it, those beyond the splitter belong to the other side and stay.
TEST_F(CollapsibleZoneOnAWindow, AVerticalSplitterBesideAZoneThatResizesItsWindowKeepsTheOtherSideInPlace) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(false).ResizesWindow();
  Control below = Button(L"Below").Caption(L"Below").At(16, 230, 100, 24);
  Control bar = Splitter(L"Bar").At(290, 0, 6, 300);
  Control across = Button(L"Across").Caption(L"Across").At(310, 250, 80, 24);
  window_ = &Open(Window(L"Sides").Size(420, 300).Add(zone).Add(below).Add(bar).Add(across));
  zone_ = (*window_)[L"Zone"].Hwnd();
  const auto top = [&](const wchar_t* name) { return TopInParent((*window_)[name].Hwnd()); };
  const int32_t belowTop = top(L"Below"), barTop = top(L"Bar"), acrossTop = top(L"Across");
  (*window_)[L"Zone"].Set(Property::kValue, 0);
  ASSERT_EQ(ZoneHeight(), Px(24));
  EXPECT_EQ(top(L"Below"), belowTop - (Px(200) - Px(24)));
  EXPECT_EQ(top(L"Bar"), barTop);
  EXPECT_EQ(top(L"Across"), acrossTop) << "beyond the splitter";
  (*window_)[L"Zone"].Set(Property::kValue, 1);
  EXPECT_EQ(top(L"Below"), belowTop);
  EXPECT_EQ(top(L"Across"), acrossTop);
}

// A zone that stretches with the window's height keeps its caption's height while folded, and unfolds to the
// height that the window's change gives it; unfolded, that height is the one it folds from and comes back to.
TEST_F(CollapsibleZoneOnAWindow, AFoldedZoneThatStretchesWithTheWindowKeepsItsCaptionsHeightAndUnfoldsToTheNewHeight) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200).StretchHeight();
  zone.Own<CollapsibleZonePart>().Animated(false);
  window_ = &Open(Window(L"Stretching").Size(300, 260).Add(zone));
  zone_ = (*window_)[L"Zone"].Hwnd();
  ControlHandle handle = (*window_)[L"Zone"];
  RECT outer{};
  GetWindowRect(window_->Hwnd(), &outer);
  const auto resize = [&](int32_t change) {
    SetWindowPos(window_->Hwnd(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + change,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  struct Step {
    const char* what;
    int32_t folded;  // -1: the window's size changes instead
    int32_t change;  // the window's height change from its designed height, at 96 dpi
    int32_t height;  // the zone's height then, at 96 dpi
  };
  const Step steps[] = {
      {"folded", 1, 0, 24},
      {"folded, the window 100 taller", -1, 100, 24},
      {"unfolded", 0, 100, 300},
      {"folded again", 1, 100, 24},
      {"folded, the window back to its height", -1, 0, 24},
      {"unfolded again", 0, 0, 200},
      {"unfolded, the window 60 taller", -1, 60, 260},
      {"folded from there", 1, 60, 24},
      {"unfolded from there", 0, 60, 260},
  };
  for (const Step& step : steps) {
    if (step.folded < 0)
      resize(Px(step.change));
    else
      handle.Set(Property::kBreakState, step.folded);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return ZoneHeight() == Px(step.height); }))
        << step.what << ": " << ZoneHeight();
  }
}

// A zone that stretches with its window's width takes the width that the window has when it unfolds, whatever the
// window did while it was folded, and a control anchored at its right side stays at that side.
TEST_F(CollapsibleZoneOnAWindow, AZoneThatStretchesInWidthUnfoldsAtTheWidthItsWindowTookWhileFolded) {
  Control pinned = Button(L"Side").Caption(L"Side").At(180, 100, 60, 24).AnchorRight();
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200).StretchWidth();
  zone.Own<CollapsibleZonePart>().Animated(false).ResizesWindow().Add(pinned);
  window_ = &Open(Window(L"Widening").Size(300, 260).Add(zone));
  zone_ = (*window_)[L"Zone"].Hwnd();
  ControlHandle handle = (*window_)[L"Zone"];
  const HWND side = Child(*window_, pinned).Hwnd();
  ASSERT_NE(side, nullptr);
  const auto width = [](HWND hwnd) {
    RECT rc{};
    GetWindowRect(hwnd, &rc);
    return rc.right - rc.left;
  };
  const int32_t zoneWidth = width(zone_);
  const int32_t sideLeft = RectInParent(side).left;
  struct Step {
    const char* what;
    int32_t folded;  // -1: the window's width changes instead
    int32_t change;  // the window's width change from its designed width, at 96 dpi
  };
  const Step steps[] = {
      {"folded", 1, 0},         {"folded, the window 100 wider", -1, 100},       {"unfolded", 0, 100},
      {"folded again", 1, 100}, {"folded, the window back to its width", -1, 0}, {"unfolded again", 0, 0},
  };
  for (const Step& step : steps) {
    if (step.folded < 0) {
      RECT outer{};
      GetWindowRect(window_->Hwnd(), &outer);
      RECT client{};
      GetClientRect(window_->Hwnd(), &client);
      const int32_t frame = (outer.right - outer.left) - client.right;
      SetWindowPos(window_->Hwnd(), nullptr, 0, 0, frame + Px(300 + step.change), outer.bottom - outer.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
      handle.Set(Property::kValue, 1 - step.folded);
    }
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(width(zone_), zoneWidth + Px(step.change)) << step.what;
    if (step.folded == 0) EXPECT_EQ(RectInParent(side).left, sideLeft + Px(step.change)) << step.what;
  }
}

// The zone's width and height written by the program: its children anchored at its right side follow the width, and
// the height becomes the height of the state that the zone is in, the other state's staying as it was.
TEST_F(CollapsibleZoneOnAWindow, AWrittenWidthMovesTheChildrenAnchoredAtTheRightAndAWrittenHeightIsTheStatesHeight) {
  Control side = Button(L"Side").Caption(L"Side").At(180, 100, 60, 24).AnchorRight();
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(false).Add(side);
  window_ = &Open(Window(L"Written").Size(400, 300).Add(zone));
  zone_ = (*window_)[L"Zone"].Hwnd();
  ControlHandle handle = (*window_)[L"Zone"];
  const HWND button = Child(*window_, side).Hwnd();
  ASSERT_NE(button, nullptr);
  const int32_t sideLeft = RectInParent(button).left;
  handle.Set(Property::kWidth, Px(320));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Read(handle, Property::kWidth), Px(320));
  EXPECT_EQ(RectInParent(button).left, sideLeft + Px(60)) << "the child anchored at the right follows the width";

  struct Step {
    const char* what;
    int32_t value;   // -1: the height is written instead
    int32_t height;  // the height written, then the zone's height, at 96 dpi
  };
  const Step steps[] = {
      {"unfolded, written", -1, 150}, {"folded", 0, 24},    {"unfolded again", 1, 150}, {"folded again", 0, 24},
      {"folded, written", -1, 40},    {"unfolded", 1, 150}, {"folded last", 0, 40},
  };
  for (const Step& step : steps) {
    if (step.value < 0)
      handle.Set(Property::kHeight, Px(step.height));
    else
      handle.Set(Property::kValue, step.value);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return ZoneHeight() == Px(step.height); }))
        << step.what << ": " << ZoneHeight();
  }
}

// Folding a zone that resizes its window moves the controls below it up while the window shrinks under them: they
// paint again at their new places, nothing of the zone's unfolded picture stays in them.
TEST_F(CollapsibleZoneOnAWindow, TheControlsBelowAZoneThatResizesItsWindowPaintAgainAfterTheFold) {
  Control inside = Label(L"Inside").Caption(L"Inside the zone").At(8, 8, 200, 20);
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(false).ResizesWindow().Add(inside);
  Control below = Button(L"Below").Caption(L"Below").At(16, 230, 100, 24);
  window_ = &Open(Window(L"Repainting").Size(300, 280).Add(zone).Add(below));
  zone_ = (*window_)[L"Zone"].Hwnd();
  const HWND button = (*window_)[L"Below"].Hwnd();
  // What the button shows on screen is what it paints when asked to paint again.
  const auto fresh = [&] {
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const ox::test::Capture shown = ox::test::Capture::Window(button, false);
    RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    const ox::test::Capture painted = ox::test::Capture::Window(button, false);
    const RECT all{0, 0, painted.Width(), painted.Height()};
    return shown.SameAs(all, painted, POINT{0, 0}, 8);
  };
  // Its first look (before its first repaint) is the system's, not compared.
  fresh();
  (*window_)[L"Zone"].Set(Property::kValue, 0);
  ASSERT_EQ(ZoneHeight(), Px(24));
  EXPECT_TRUE(fresh()) << "folded";
  (*window_)[L"Zone"].Set(Property::kValue, 1);
  EXPECT_TRUE(fresh()) << "unfolded";
}

// In a window with scroll bars, a zone that resizes the window takes the window's content along: folded, the
// window is as short as its content and shows no bar; sized below its folded content, it shows one. (The window's
// own bars make their pictures the first time they show: the suite that the leak check leaves out.)
TEST_F(WarmUp, InAWindowWithScrollBarsAZoneThatResizesItShowsNoBarForContentThatFits) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(false).ResizesWindow();
  Control below = Button(L"Below").Caption(L"Below").At(16, 230, 100, 24);
  window_ = &Open(Window(L"Scrolled").Size(300, 280).ScrollBars(true).Add(zone).Add(below));
  const HWND hwnd = window_->Hwnd();
  const auto bar = [&] {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    return GetScrollBarInfo(hwnd, OBJID_VSCROLL, &info) && !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
  };
  // The window's client area at its designed size: the bars that show take part of the outer size, twice over.
  for (int pass = 0; pass < 2; ++pass) {
    RECT outer{}, client{};
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &client);
    SetWindowPos(hwnd, nullptr, 0, 0, (outer.right - outer.left) + Px(300) - client.right,
                 (outer.bottom - outer.top) + Px(280) - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ox::test::PumpPending();
  }
  ASSERT_FALSE(bar());
  ControlHandle handle = (*window_)[L"Zone"];
  handle.Set(Property::kValue, 0);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_FALSE(bar()) << "folded, the content fits the shorter window";
  handle.Set(Property::kValue, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_FALSE(bar()) << "unfolded again";
  handle.Set(Property::kValue, 0);
  RECT outer{};
  GetWindowRect(hwnd, &outer);
  SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top - Px(40),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return bar(); })) << "below its folded content the window scrolls";
}

// A zone changed by code that runs while its window is still opening takes its new height at once: the window
// shows it as it ends up, without an animation in the middle of the opening.
TEST_F(CollapsibleZoneOnAWindow, AZoneFoldedWhileItsWindowOpensIsNotAnimated) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(16, 16, 260, 200);
  zone.Own<CollapsibleZonePart>().Animated(true);
  const uint64_t identifier = zone.Identifier();
  std::atomic<HWND> seen{nullptr};
  std::atomic<bool> done{false};
  std::atomic<int32_t> between{0};
  std::thread sampler([&] {
    while (!done) {
      if (const HWND z = seen.load()) {
        RECT rc{};
        GetWindowRect(z, &rc);
        if (rc.bottom - rc.top > Px(24) && rc.bottom - rc.top < Px(200)) ++between;
      }
      Sleep(1);
    }
  });
  Window design = Window(L"Opening").Size(300, 260).Add(zone);
  design.On(Event::kDisplayed, [&seen, identifier] {
    ControlHandle handle(TheHost(), L"Opening", L"Zone", identifier);
    seen = handle.Hwnd();
    handle.Set(Property::kValue, 0);
  });
  window_ = &Open(design);
  done = true;
  sampler.join();
  zone_ = (*window_)[L"Zone"].Hwnd();
  ASSERT_NE(seen.load(), nullptr) << "the code ran as the window showed";
  EXPECT_EQ(ZoneHeight(), Px(24));
  EXPECT_EQ(between.load(), 0) << "no height between folded and unfolded";
  // Once open, the same change animates.
  done = false;
  between = 0;
  std::thread later([&] {
    while (!done) {
      RECT rc{};
      GetWindowRect(zone_, &rc);
      if (rc.bottom - rc.top > Px(24) && rc.bottom - rc.top < Px(200)) ++between;
      Sleep(1);
    }
  });
  (*window_)[L"Zone"].Set(Property::kValue, 1);
  done = true;
  later.join();
  EXPECT_EQ(ZoneHeight(), Px(200));
  EXPECT_GT(between.load(), 0) << "the open window animates the change";
}

// ---- Records and properties

TEST_F(ContainerOnAWindow, RecordsOfEveryVersionLoadWithTheirFieldsAndTheGroupAnswersItsType) {
  struct Case {
    const wchar_t* name;
    uint32_t version;
    int32_t displayMode;  // what property 174 reads
  };
  const Case cases[] = {{L"Plain", 0, 2}, {L"V1201", 1201, 2}, {L"V1203", 1203, 3}, {L"V1204", 1204, 1}};
  Window design = Window(L"Records").Size(400, 300);
  int32_t x = 0;
  for (const Case& c : cases) {
    Control container = Container(c.name).At(x, 0, 60, 60);
    ContainerPart& part = container.Own<ContainerPart>();
    part.version = c.version;
    part.displayMode = c.displayMode;
    part.Add(Label(std::wstring(c.name) + L"Child").At(4, 4, 40, 20));
    design.Add(container);
    x += 70;
  }
  design.Add(Group(L"Drawn").At(0, 100, 60, 60)).Add(Group(L"Clear", true).At(70, 100, 60, 60));
  OpenWindow& window = Open(design);
  for (const Case& c : cases) EXPECT_EQ(Read(window[c.name], Property::kBindingMode), c.displayMode) << c.name;

  // The display mode takes 0 to 3 and ignores the rest.
  ControlHandle plain = window[L"Plain"];
  plain.Set(Property::kBindingMode, 3);
  EXPECT_EQ(Read(plain, Property::kBindingMode), 3);
  plain.Set(Property::kBindingMode, 4);
  plain.Set(Property::kBindingMode, -1);
  EXPECT_EQ(Read(plain, Property::kBindingMode), 3);

  EXPECT_TRUE(IsWindow(window[L"Drawn"].Hwnd()));
  EXPECT_TRUE(IsWindow(window[L"Clear"].Hwnd()));
}

// The children's native windows stand in the order of their planes again once the container's own plane is
// written, even after something else moved one of them.
TEST_F(ContainerOnAWindow, WritingTheContainersPlaneStacksItsChildrenAgainInTheirOrder) {
  Control box = Container(L"Box").At(10, 10, 200, 120);
  box.Own<ContainerPart>().Add(Button(L"Low").Caption(L"Low").At(10, 10, 120, 40));
  box.Own<ContainerPart>().Add(Button(L"High").Caption(L"High").At(40, 30, 120, 40));
  Control other = Button(L"Other").Caption(L"Other").At(10, 140, 80, 24);
  OpenWindow& window = Open(Window(L"Stacked").Size(260, 180).Add(box).Add(other));
  const HWND low = ControlHandle(window.GetHost(), window.Name(), L"Low", 0).Hwnd();
  const HWND high = ControlHandle(window.GetHost(), window.Name(), L"High", 0).Hwnd();
  ASSERT_NE(low, nullptr);
  ASSERT_NE(high, nullptr);
  // The window above another comes first in the z-order.
  const auto above = [](HWND upper, HWND lower) {
    for (HWND h = GetWindow(lower, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV))
      if (h == upper) return true;
    return false;
  };
  ASSERT_TRUE(above(high, low)) << "the child added last lies on top";
  SetWindowPos(low, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ASSERT_TRUE(above(low, high));
  window[L"Box"].Set(Property::kPlane, 2);
  ox::test::PumpPending();
  EXPECT_TRUE(above(high, low)) << "the children stacked in their planes' order again";
  EXPECT_EQ(window[L"Box"].Text(Property::kPlane), L"2");
}

// A width or a height written to a shown container moves its children anchored at its right or its bottom by the
// difference, and is what the container answers.
TEST_F(ContainerOnAWindow, AWrittenSizeMovesTheChildrenAnchoredToThatSide) {
  Control right = Button(L"Right").Caption(L"Right").At(110, 10, 80, 24).AnchorRight();
  Control bottom = Button(L"Bottom").Caption(L"Bottom").At(10, 90, 80, 24).AnchorBottom();
  Control box = Container(L"Box").At(10, 10, 200, 120);
  box.Own<ContainerPart>().Add(right).Add(bottom);
  OpenWindow& window = Open(Window(L"Sized").Size(360, 260).Add(box));
  ControlHandle handle = window[L"Box"];
  const HWND rightWindow = Child(window, right).Hwnd();
  const HWND bottomWindow = Child(window, bottom).Hwnd();
  ASSERT_NE(rightWindow, nullptr);
  ASSERT_NE(bottomWindow, nullptr);
  const int32_t rightLeft = RectInParent(rightWindow).left;
  const int32_t bottomTop = TopInParent(bottomWindow);

  handle.Set(Property::kWidth, Px(260));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Read(handle, Property::kWidth), Px(260));
  EXPECT_EQ(RectInParent(rightWindow).left, rightLeft + Px(60));
  EXPECT_EQ(TopInParent(bottomWindow), bottomTop);

  handle.Set(Property::kHeight, Px(160));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(Read(handle, Property::kHeight), Px(160));
  EXPECT_EQ(TopInParent(bottomWindow), bottomTop + Px(40));
  EXPECT_EQ(RectInParent(rightWindow).left, rightLeft + Px(60));
}

// A plane change shows or hides a container control once, for a container and for a group: its window changes once,
// a child on every plane goes with it untouched, and a child on the container's plane alone is shown or hidden once
// more, by the window's own pass, which the container's pass leaves it to.
TEST_F(ContainerOnAWindow, APlaneChangeShowsAndHidesTheContainerAndEachOfItsChildrenOnce) {
  for (const bool group : {false, true}) {
    SCOPED_TRACE(group ? "group" : "container");
    Control box = group ? Group(L"Box") : Container(L"Box");
    box.At(10, 10, 200, 120);
    box.Common().layer = 2;
    box.Own<ContainerPart>().Add(Button(L"Everywhere").Caption(L"Everywhere").At(10, 20, 120, 30));
    Control own = Button(L"OwnPlane").Caption(L"Own plane").At(10, 60, 120, 30);
    own.Common().layer = 2;
    box.Own<ContainerPart>().Add(std::move(own));
    OpenWindow& window = Open(Window(group ? L"GroupPlanes" : L"ContainerPlanes")
                                  .Size(260, 180)
                                  .Add(box)
                                  .Add(Button(L"Other").Caption(L"Other").At(10, 140, 80, 24)));
    const HWND container = window[L"Box"].Hwnd();
    const HWND everywhere = ControlHandle(window.GetHost(), window.Name(), L"Everywhere", 0).Hwnd();
    const HWND ownPlane = ControlHandle(window.GetHost(), window.Name(), L"OwnPlane", 0).Hwnd();
    ASSERT_NE(container, nullptr);
    ASSERT_NE(everywhere, nullptr);
    ASSERT_NE(ownPlane, nullptr);
    window.Self().Set(Property::kPlanes, 1);
    ox::test::PumpPending();
    ASSERT_FALSE(IsWindowVisible(container)) << "off the plane shown";
    ox::test::MessageRecorder recorder;
    recorder.Watch(container, "Box");
    recorder.Watch(everywhere, "Everywhere");
    recorder.Watch(ownPlane, "OwnPlane");
    // A show or a hide: the system's word to the window (ShowWindow), or a change of its position record (a
    // deferred show or hide, or any other).
    recorder.Only({WM_SHOWWINDOW, WM_WINDOWPOSCHANGING});
    const auto count = [&](HWND hwnd, UINT message) {
      size_t n = 0;
      for (const ox::test::RecordedMessage& m : recorder.Recorded()) n += m.window == hwnd && m.message == message;
      return n;
    };
    for (const int32_t plane : {2, 1}) {
      SCOPED_TRACE(testing::Message() << "plane " << plane);
      recorder.Clear();
      window.Self().Set(Property::kPlanes, plane);
      ox::test::PumpPending();
      for (const HWND hwnd : {container, everywhere, ownPlane}) EXPECT_EQ(IsWindowVisible(hwnd) != FALSE, plane == 2);
      EXPECT_EQ(count(container, WM_WINDOWPOSCHANGING), 1u);
      EXPECT_EQ(count(everywhere, WM_SHOWWINDOW), 0u);
      EXPECT_EQ(count(everywhere, WM_WINDOWPOSCHANGING), 0u);
      EXPECT_EQ(count(ownPlane, WM_SHOWWINDOW), 1u);
      EXPECT_LE(count(ownPlane, WM_WINDOWPOSCHANGING), 1u);
    }
    window.Close();
    ox::test::PumpUntil([&] { return !window.IsOpen(); });
  }
}

// A group of type 42 draws nothing of its own: the window's colour shows around its child and its caption's frame
// takes no room, where a group of type 43 with the same colour and caption paints both.
// A group's initialisation code runs after its children's (a group inside it before it, a tab's panes' controls
// after the tab), each once; the window's other controls keep their order around it.
TEST_F(ContainerOnAWindow, AGroupRunsItsInitialisationAfterItsChildren) {
  std::vector<std::wstring> ran;
  const auto note = [&ran](Control& control, const wchar_t* name) {
    host::SetEventCode(control.Identifier(), static_cast<int32_t>(Event::kInitialise),
                       [&ran, name] { ran.push_back(name); });
  };
  Control before = Button(L"Before").Caption(L"Before").At(4, 4, 60, 20);
  Control first = Button(L"First").Caption(L"1").At(4, 4, 40, 20);
  Control deep = Button(L"Deep").Caption(L"d").At(4, 4, 30, 20);
  Control inner = Group(L"Inner").At(50, 4, 100, 60);
  inner.Own<ContainerPart>().Add(deep);
  Control paned = Button(L"Paned").Caption(L"p").At(4, 4, 30, 20);
  Control tab = Tab(L"Tabs").At(4, 40, 180, 56);
  tab.Own<TabPart>().AddPane(L"One", {paned});
  Control outer = Group(L"Outer").At(10, 30, 200, 100);
  outer.Own<ContainerPart>().Add(first).Add(inner).Add(tab);
  Control after = Button(L"After").Caption(L"After").At(10, 140, 60, 20);
  note(before, L"before");
  note(first, L"first");
  note(deep, L"deep");
  note(inner, L"inner");
  note(tab, L"tab");
  note(paned, L"paned");
  note(outer, L"outer");
  note(after, L"after");
  Open(Window(L"Initialised").Size(260, 180).Add(before).Add(outer).Add(after));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const std::vector<std::wstring> expected{L"before", L"first", L"deep",  L"inner",
                                           L"tab",    L"paned", L"outer", L"after"};
  EXPECT_EQ(ran, expected);
}

TEST_F(ContainerOnAWindow, AClearGroupShowsWhatLiesBehindItAndADrawnOneItsOwnColour) {
  const uint32_t blue = Rgb(40, 60, 200), red = Rgb(220, 30, 30);
  Control drawnGroup = Group(L"Drawn").At(10, 10, 120, 100).Background(red).Caption(L"Drawn");
  drawnGroup.Own<ContainerPart>().Add(Label(L"InDrawn").Caption(L"a").At(2, 2, 20, 16));
  Control clearGroup = Group(L"Clear", true).At(150, 10, 120, 100).Background(red).Caption(L"Clear");
  clearGroup.Own<ContainerPart>().Add(Label(L"InClear").Caption(L"b").At(2, 2, 20, 16));
  OpenWindow& window = Open(Window(L"Groups").Size(300, 160).Background(blue).Add(drawnGroup).Add(clearGroup));
  const HWND hwnd = window.Hwnd();
  ASSERT_NE(hwnd, nullptr);
  ox::test::PumpFor(std::chrono::milliseconds(200));
  const auto capture = ox::test::Capture::Window(hwnd);
  const COLORREF blueRgb = RGB(40, 60, 200), redRgb = RGB(220, 30, 30);
  // Well inside each group, away from its child and its edges.
  const RECT drawn{Px(40), Px(50), Px(110), Px(100)}, clear{Px(180), Px(50), Px(250), Px(100)};
  EXPECT_TRUE(capture.RegionIs(drawn, redRgb, 8)) << "type 43 paints its colour";
  EXPECT_TRUE(capture.RegionIs(clear, blueRgb, 8))
      << "type 42 leaves the window's colour, not " << std::hex << capture.Pixel(POINT{Px(200), Px(70)});
  const auto margins = [&](const wchar_t* name) {
    const HWND group = window[name].Hwnd();
    RECT outer{}, client{};
    GetWindowRect(group, &outer);
    GetClientRect(group, &client);
    return (outer.bottom - outer.top) - client.bottom;
  };
  EXPECT_GT(margins(L"Drawn"), 0) << "the caption's frame of type 43";
  EXPECT_EQ(margins(L"Clear"), 0) << "type 42 keeps no room for a frame";
}

// A 32-bit word of a buffer that the library wrote; 0 past its end.
uint32_t Word(const ITampon& buffer, uint32_t offset) {
  uint32_t word = 0;
  if (offset + 4 <= buffer.nTaille) memcpy(&word, static_cast<const char*>(buffer.pDonnees) + offset, 4);
  return word;
}

// Other modules see a group as a plain container (type 40) whatever its kind, and set its kind.
TEST_F(ContainerOnAWindow, AGroupHandsItsDescriptionOutAsAPlainContainersAndTakesItsKindFromOutside) {
  IInterfaceChampType42* face = OpenGroupFace();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->bGetTransparent(), 0) << "type 43";
  ox::host::HostBuffer drawn;
  face->SauveDescription(&drawn);
  ASSERT_GT(drawn.nTaille, 4u);
  // The flag is kept as it is given, any value but 0 making the group a clear one.
  face->SetTransparent(5);
  EXPECT_EQ(face->bGetTransparent(), 5);
  ox::host::HostBuffer clear;
  face->SauveDescription(&clear);
  ASSERT_EQ(clear.nTaille, drawn.nTaille) << "the kind is not part of the description";
  EXPECT_EQ(Word(drawn, 0), 40u);
  EXPECT_EQ(memcmp(drawn.pDonnees, clear.pDonnees, drawn.nTaille), 0);
  face->SetTransparent(0);
  face->SetModeEnfants(2);
  EXPECT_EQ(face->nGetModeEnfants(), 2);
  face->nLibere();
}

// Another module hands a group back the description it took out: the group reads it whole and writes the same bytes
// again; a block too short to hold even the type word is refused and leaves the group as it was.
TEST_F(ContainerOnAWindow, AGroupTakesBackTheDescriptionItHandedOutAndRefusesATruncatedOne) {
  IInterfaceChampType42* face = OpenGroupFace();
  ASSERT_NE(face, nullptr);
  ox::host::HostBuffer before;
  face->SauveDescription(&before);
  ASSERT_GT(before.nTaille, 4u);

  face->ChargeDescription(&before);
  ox::host::HostBuffer again;
  face->SauveDescription(&again);
  EXPECT_EQ(again.Bytes(), before.Bytes());

  ox::host::HostBuffer truncated;
  truncated.Alloue(2);
  memcpy(truncated.pDonnees, before.pDonnees, 2);
  bool refused = false;
  try {
    face->ChargeDescription(&truncated);
  } catch (...) {
    refused = true;
  }
  EXPECT_TRUE(refused);
  ox::host::HostBuffer after;
  face->SauveDescription(&after);
  EXPECT_EQ(after.Bytes(), before.Bytes());
  face->nLibere();
}

TEST_F(ContainerOnAWindow, WritingTheValueTellsTheWindowEachTimeAndReadingItTellsItFirst) {
  Control container = Container(L"Values").At(0, 0, 100, 60);
  OpenWindow& window = Open(Window(L"Valued").Size(200, 100).Add(container));
  ControlHandle values = window[L"Values"];
  values.Set(Property::kValue, L"one");
  values.Set(Property::kValue, L"one");
  EXPECT_EQ(Count(window.Self().Identifier(), Event::kContainerValueWritten), 2u);
  EXPECT_EQ(values.Text(Property::kValue), L"one");
  EXPECT_EQ(Count(window.Self().Identifier(), Event::kContainerValueRead), 1u);
}

// ---- Entry and exit

// A container given the focus (the keyboard moving on to it) hands it to its first child, and then raises its own
// entry; the focus moving on between its children raises only theirs, and a click on a child gives the focus to
// that child alone.
TEST_F(ContainerOnAWindow, GivenTheFocusTheContainerRaisesItsEntryAfterItsChilds) {
  std::vector<std::wstring> events;
  const auto note = [&events](Control& control, Event event, const wchar_t* text) {
    host::SetEventCode(control.Identifier(), static_cast<int32_t>(event), [&events, text] { events.push_back(text); });
  };
  Control outside = Edit(L"Outside").At(10, 10, 120, 24);
  Control first = Edit(L"First").At(10, 10, 120, 24);
  Control second = Edit(L"Second").At(10, 44, 120, 24);
  Control box = Container(L"Box").At(10, 50, 160, 90);
  note(box, Event::kEntry, L"box entry");
  note(box, Event::kExit, L"box exit");
  note(first, Event::kEntry, L"first entry");
  note(first, Event::kExit, L"first exit");
  note(second, Event::kEntry, L"second entry");
  note(outside, Event::kEntry, L"outside entry");
  note(outside, Event::kExit, L"outside exit");
  box.Own<ContainerPart>().Add(first).Add(second);
  OpenWindow& window = Open(Window(L"Entered").Size(220, 170).Add(outside).Add(box));
  SetForegroundWindow(window.Hwnd());
  const HWND outsideWindow = window[L"Outside"].Hwnd();
  const HWND firstWindow = Child(window, first).Hwnd();
  const HWND secondWindow = Child(window, second).Hwnd();
  const auto clickOn = [&](HWND target) {
    mouse.Click(ox::test::MiddleOf(target));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == target; }));
  };
  clickOn(outsideWindow);
  events.clear();

  clickOn(firstWindow);
  EXPECT_EQ(events, (std::vector<std::wstring>{L"outside exit", L"first entry"})) << "a click on the child";
  clickOn(outsideWindow);
  events.clear();
  ox::test::Keyboard keyboard;
  keyboard.Press(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == firstWindow; }));
  EXPECT_EQ(events, (std::vector<std::wstring>{L"outside exit", L"first entry", L"box entry"})) << "tabbed in";
  events.clear();
  keyboard.Press(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == secondWindow; }));
  EXPECT_EQ(events, (std::vector<std::wstring>{L"first exit", L"second entry"})) << "within the container";
}

// Once the keyboard has taken the focus into a container, a click on a control outside it takes the focus back
// there, with the child's exit and that control's entry, whatever the control and whichever way the focus came in.
// The click comes soon after the one that first focused the control, on the same spot: the system makes it the
// second press of a double click, which a control without the focus takes as a first press.
void ClickOutsideAfterTheKeyboardEntered(ContainerOnAWindow& test, ox::test::Mouse& mouse, Control outside,
                                         bool backwards) {
  std::vector<std::wstring> events;
  const auto note = [&events](Control& control, Event event, const wchar_t* text) {
    host::SetEventCode(control.Identifier(), static_cast<int32_t>(event), [&events, text] { events.push_back(text); });
  };
  Control first = Edit(L"First").At(10, 10, 120, 24);
  Control second = Edit(L"Second").At(10, 44, 120, 24);
  Control box = Container(L"Box").At(10, 50, 160, 90);
  note(first, Event::kExit, L"first exit");
  note(second, Event::kExit, L"second exit");
  note(outside, Event::kEntry, L"outside entry");
  box.Own<ContainerPart>().Add(first).Add(second);
  OpenWindow& window = test.OpenDesign(Window(L"Entered").Size(220, 170).Add(outside).Add(box));
  SetForegroundWindow(window.Hwnd());
  const HWND outsideWindow = window[L"Outside"].Hwnd();
  const HWND inside = test.ChildOf(window, backwards ? second : first).Hwnd();
  const auto inOutside = [&] { return GetFocus() == outsideWindow || IsChild(outsideWindow, GetFocus()); };
  mouse.Click(ox::test::MiddleOf(outsideWindow));
  ASSERT_TRUE(ox::test::PumpUntil(inOutside));

  ox::test::Keyboard keyboard;
  // The container comes after the control in the window's order: backwards from it is the container's last. Shift
  // is let go only once the focus has moved, as a person holds it.
  if (backwards) keyboard.Down(VK_SHIFT);
  keyboard.Press(VK_TAB);
  const bool reached = ox::test::PumpUntil([&] { return GetFocus() == inside; });
  if (backwards) keyboard.Up(VK_SHIFT);
  const HWND other = test.ChildOf(window, backwards ? first : second).Hwnd();
  ASSERT_TRUE(reached) << "the focus is in "
                       << (GetFocus() == other ? "the other child"
                           : inOutside()       ? "the control"
                                               : "neither");
  events.clear();
  mouse.Click(ox::test::MiddleOf(outsideWindow));
  EXPECT_TRUE(ox::test::PumpUntil(inOutside)) << "the click takes the focus";
  EXPECT_EQ(events, (std::vector<std::wstring>{backwards ? L"second exit" : L"first exit", L"outside entry"}));
  ASSERT_TRUE(test.CloseAll());
  host::ClearAllEventCode();
}

TEST_F(ContainerOnAWindow, AfterTheKeyboardEnteredTheContainerAClickOutsideTakesTheFocusBack) {
  struct Case {
    const wchar_t* name;
    Control outside;
    bool backwards;
  };
  const auto agree = [] {
    Control box = CheckBox(L"Outside").At(10, 10, 120, 24);
    box.Own<OptionsPart>().Options({L"Agree"});
    return box;
  };
  const Case cases[] = {
      {L"edit", Edit(L"Outside").At(10, 10, 120, 24), false},
      {L"edit, shift+tab", Edit(L"Outside").At(10, 10, 120, 24), true},
      {L"button", Button(L"Outside").Caption(L"Out").At(10, 10, 120, 24), false},
      {L"button, shift+tab", Button(L"Outside").Caption(L"Out").At(10, 10, 120, 24), true},
      {L"check box", agree(), false},
      {L"check box, shift+tab", agree(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickOutsideAfterTheKeyboardEntered(*this, mouse, c.outside, c.backwards);
  }
}

// The list box makes a picture of its own once for the process, at 144 dpi: the leak check leaves this suite out.
TEST_F(WarmUp, AfterTheKeyboardEnteredTheContainerAClickOnAListBoxOutsideTakesTheFocusBack) {
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "shift+tab" : "tab");
    Control list = ListBox(L"Outside").At(10, 10, 120, 36);
    list.Own<ListPart>().Rows(L"Bali\r\nBerne");
    ClickOutsideAfterTheKeyboardEntered(*this, mouse, list, backwards);
  }
}

}  // namespace
}  // namespace ox::authoring
