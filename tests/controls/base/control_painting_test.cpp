// What a person sees of overlapping controls: a transparent control shows its window and the controls below it,
// half opacity blends with them, and printing the control or the window (WM_PRINT) gives the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/paint_options.h"
#include "draw/elements/style_element.h"
#include "draw/services/deferred_updates.h"
#include "paint_fixture.h"
#include "support/memory_bitmap.h"
#include "support/screen.h"

namespace ox::test {
namespace {

// The pixels that WM_PRINT gives for a window of that size, with the options.
std::vector<COLORREF> Printed(HWND window, int width, int height, UINT options) {
  const MemoryBitmap image(width, height, RGB(255, 0, 255));  // magenta shows what printing left untouched
  SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(image.Dc()), options);
  std::vector<COLORREF> pixels;
  pixels.reserve(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(image.Pixel(x, y));
  return pixels;
}

// How many pixels of the printed image differ from the screen's capture at the same place.
int Differences(const Capture& screen, POINT origin, const std::vector<COLORREF>& printed, int width, int height) {
  int differences = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (!Near(screen.Pixel(POINT{origin.x + x, origin.y + y}), printed[size_t(y) * width + x], 2)) ++differences;
  return differences;
}

struct Expected {
  POINT point;  // in the window's client coordinates
  COLORREF colour;
  const char* what;
};

// What the stack of controls shows, upright, at a few points of its window.
constexpr Expected kStack[] = {
    {{60, 50}, kRed, "the lower control through the transparent one"},
    {{100, 80}, kGreen, "the higher of the two lower controls where they overlap"},
    {{150, 120}, kGreen, "the middle control alone"},
    {{200, 60}, kBlue, "the window's background"},
    {{120, 150}, kYellow, "the window's band, at its own place"},
    {{140, 105}, kBlack, "the transparent control's own mark"},
    {{30, 30}, kRed, "the lower control outside the transparent one"},
    {{10, 10}, kBlue, "the window outside every control"},
};

class PaintingTest : public PaintTest {
 protected:
  // A red control, a green one above it, and a transparent one above both.
  void Stack() {
    Add(kRed, false, RECT{20, 20, 120, 100}, 1);
    Add(kGreen, false, RECT{80, 60, 180, 140}, 2);
    Add(kBlack, true, kTransparent, 3);
  }
  static constexpr RECT kTransparent{50, 40, 230, 170};
};

// The system's caches of device contexts grow the first time several windows paint.
using WarmUp = PaintingTest;
TEST_F(WarmUp, PaintsTheStackOnce) {
  Stack();
  Settle();
}

TEST_F(PaintingTest, TransparentControlShowsItsWindowAndTheControlsBelowIt) {
  Stack();
  Settle();
  const Capture screen = Capture::Window(window->hGetHwnd());
  for (const Expected& e : kStack)
    EXPECT_PRED3(Near, screen.Pixel(e.point), e.colour, 2) << e.what << " at " << e.point.x << "," << e.point.y;
}

// The same stack held by a window's container, which numbers the planes and finds the overlaps itself.
class ContainerWindow : public TestWindow, public IProprietaireConteneur {
 public:
  ContainerWindow() : m_enfants(*this) {}
  CConteneurChamps* pclGetConteneurEnfants() override { return &m_enfants; }
  CChamp* pclGetChampProprietaire() override { return this; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CChamp* pclGetFenetre() override { return this; }
  void PrepareAjout(CChamp& champ, uint32_t) override { champ.SetFenetreMere(this); }
  CConteneurChamps& Enfants() { return m_enfants; }

 private:
  CConteneurChamps m_enfants;
};

// Red, green and a transparent control, planes 1 to 3, added to the window's container.
std::vector<TestControl*> AddStack(ContainerWindow& window) {
  const struct {
    COLORREF colour;
    bool transparent;
    RECT rect;
  } children[] = {
      {kRed, false, {20, 20, 120, 100}}, {kGreen, false, {80, 60, 180, 140}}, {kBlack, true, {50, 40, 230, 170}}};
  std::vector<TestControl*> added;
  int plane = 1;
  for (const auto& child : children) {
    auto* control = new TestControl(child.colour, child.transparent);
    control->Place(window, child.rect, plane);
    auto& design = control->Geometrie();  // the rectangle that moves and new planes pair from
    design.nX96 = child.rect.left;
    design.nY96 = child.rect.top;
    design.nLargeur96 = child.rect.right - child.rect.left;
    design.nHauteur96 = child.rect.bottom - child.rect.top;
    control->SetOrdreEmpilement(plane++, false);
    window.Enfants().AjouteChamp(control, 0);
    control->nLibereReference();
    added.push_back(control);
  }
  return added;
}

void SettleWindow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  PumpUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); });
}

TEST(ContainerPainting, OverlapsFoundByTheContainerPaintTheTransparentControl) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  auto* window = new ContainerWindow;
  window->Open(POINT{40, 40});
  AddStack(*window);
  window->Enfants().CalculeChevauchements(0);  // from the device rectangles
  SettleWindow(window->hGetHwnd());
  const Capture screen = Capture::Window(window->hGetHwnd());
  EXPECT_PRED3(Near, screen.Pixel(POINT{60, 50}), kRed, 2);
  EXPECT_PRED3(Near, screen.Pixel(POINT{100, 80}), kGreen, 2);
  EXPECT_PRED3(Near, screen.Pixel(POINT{120, 150}), kYellow, 2);
  EXPECT_PRED3(Near, screen.Pixel(POINT{140, 105}), kBlack, 2);
  window->Enfants().LibereChamps(0);
  window->Detruit();
  window->nLibereReference();
  DesenregistreClassesFenetres(GetModuleHandleW(nullptr));
}

TEST(ContainerPainting, ANewPlanePairsTheControlAgainAndRepaintsIt) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  auto* window = new ContainerWindow;
  window->Open(POINT{40, 40});
  const std::vector<TestControl*> stack = AddStack(*window);
  TestControl& red = *stack[0];
  TestControl& green = *stack[1];
  TestControl& transparent = *stack[2];
  window->Enfants().CalculeChevauchements(0);
  SettleWindow(window->hGetHwnd());
  ASSERT_TRUE(red.bChevauchementGere(&green));

  // Red goes to the top: the controls that covered it repaint, and its pairs are found again the other way.
  ValidateRect(green.hGetHwnd(), nullptr);
  window->Enfants().ChangeOrdreEmpilement(&red, 3);
  EXPECT_TRUE(GetUpdateRect(green.hGetHwnd(), nullptr, FALSE)) << "the control that covered it repaints";
  EXPECT_FALSE(red.bChevauchementGere(&green));
  EXPECT_FALSE(red.bChevauchementGere(&transparent));
  EXPECT_TRUE(green.bChevauchementGere(&red));
  EXPECT_TRUE(transparent.bChevauchementGere(&red));
  SettleWindow(window->hGetHwnd());
  const Capture screen = Capture::Window(window->hGetHwnd());
  EXPECT_PRED3(Near, screen.Pixel(POINT{100, 80}), kRed, 2) << "red over green";
  EXPECT_PRED3(Near, screen.Pixel(POINT{150, 120}), kGreen, 2) << "green through the transparent control";
  EXPECT_PRED3(Near, screen.Pixel(POINT{120, 150}), kYellow, 2);
  window->Enfants().LibereChamps(0);
  window->Detruit();
  window->nLibereReference();
  DesenregistreClassesFenetres(GetModuleHandleW(nullptr));
}

// A window that follows its children's visibility.
class WatchingWindow : public ContainerWindow {
 public:
  struct Notice {
    CChamp* child;
    bool before;
    bool asked;
  };
  void NotifieEnfant(CChamp& child, bool before, bool asked) override { notices.push_back({&child, before, asked}); }
  std::vector<Notice> notices;
};

TEST(ContainerPainting, HidingAChildTellsTheOwnerOfItsContainer) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  auto* window = new WatchingWindow;
  window->Open(POINT{40, 40});
  TestControl& red = *AddStack(*window)[0];
  red.SetVisible(false, nullptr, nullptr);
  ASSERT_EQ(window->notices.size(), 1u);
  EXPECT_EQ(window->notices[0].child, &red);
  EXPECT_TRUE(window->notices[0].before);
  EXPECT_FALSE(window->notices[0].asked);
  EXPECT_FALSE(IsWindowVisible(red.hGetHwnd()));
  window->Enfants().LibereChamps(0);
  window->Detruit();
  window->nLibereReference();
  DesenregistreClassesFenetres(GetModuleHandleW(nullptr));
}

TEST_F(PaintingTest, TransparentControlShowsAMirroredWindowAtItsMirroredPlace) {
  // The window reads right to left, keeps its children left to right and leaves their areas to them.
  const HWND hWnd = window->hGetHwnd();
  SetWindowLongW(hWnd, GWL_EXSTYLE, GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT);
  SetWindowLongW(hWnd, GWL_STYLE, GetWindowLongW(hWnd, GWL_STYLE) | WS_CLIPCHILDREN);
  TestControl& transparent = Add(kBlack, true, RECT{60, 40, 220, 170}, 1);
  ASSERT_FALSE(GetWindowLongW(transparent.hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  Settle();
  const Capture screen = Capture::Window(hWnd);
  // The band lies 100 to 140 from the window's right edge, inside the control.
  const int bandLeft = TestWindow::kWidth - kBandRight;
  const int bandRight = TestWindow::kWidth - kBandLeft;
  EXPECT_TRUE(screen.RegionIs(RECT{bandLeft + 1, 45, bandRight - 1, 95}, kYellow, 2));  // above the mark
  EXPECT_TRUE(screen.RegionIs(RECT{bandRight + 1, 45, bandRight + 30, 160}, kBlue, 2));
  EXPECT_TRUE(screen.RegionIs(RECT{bandLeft - 30, 45, bandLeft - 1, 90}, kBlue, 2));
  // Printing the control gives the same pixels.
  RECT place{};
  RECT outer{};
  GetWindowRect(transparent.hGetHwnd(), &place);
  GetWindowRect(hWnd, &outer);
  const auto printed = Printed(transparent.hGetHwnd(), 160, 130, PRF_CLIENT | PRF_ERASEBKGND);
  EXPECT_EQ(Differences(screen, POINT{place.left - outer.left, place.top - outer.top}, printed, 160, 130), 0);
}

TEST_F(PaintingTest, HalfOpacityBlendsWithWhatLiesBelow) {
  Add(kRed, false, RECT{20, 20, 120, 100}, 1);
  TestControl& veil = Add(kWhite, false, RECT{60, 40, 200, 120}, 2);
  veil.Peinture().nOpacite = 50;
  Settle();
  const Capture screen = Capture::Window(window->hGetHwnd());
  const Expected expected[] = {
      {{80, 60}, RGB(255, 128, 128), "white over red"},
      {{160, 60}, RGB(128, 128, 255), "white over the window's blue"},
      {{120, 110}, RGB(255, 255, 128), "white over the window's yellow band"},
      {{40, 60}, kRed, "the red control outside the veil"},
  };
  for (const Expected& e : expected)
    EXPECT_PRED3(Near, screen.Pixel(e.point), e.colour, 3) << e.what << " at " << e.point.x << "," << e.point.y;
}

// Mirrored with its children, a control painted at half opacity through its buffer blends with what lies below it
// at the mirrored places, and prints as the screen shows it.
TEST_F(PaintingTest, HalfOpacityInAMirroredWindowBlendsAtTheMirroredPlaces) {
  const HWND hWnd = window->hGetHwnd();
  SetWindowLongW(hWnd, GWL_EXSTYLE, GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  Add(kRed, false, RECT{20, 20, 120, 100}, 1);
  TestControl& veil = Add(kWhite, false, RECT{60, 40, 200, 120}, 2);
  veil.Peinture().nOpacite = 50;
  veil.edgeMark = true;
  Settle();
  const Capture screen = Capture::Window(hWnd);
  const Expected expected[] = {
      {{80, 60}, RGB(255, 128, 128), "white over red"},
      {{160, 60}, RGB(128, 128, 255), "white over the window's blue"},
      {{120, 110}, RGB(255, 255, 128), "white over the window's yellow band"},
      {{40, 60}, kRed, "the red control outside the veil"},
      {{62, 42}, RGB(255, 128, 128), "above the veil's own mark, over red"},
      {{62, 82}, RGB(128, 0, 0), "the veil's own black mark at its first edge, at half opacity over red"},
  };
  for (const Expected& e : expected) {
    const POINT mirrored{TestWindow::kWidth - 1 - e.point.x, e.point.y};
    EXPECT_PRED3(Near, screen.Pixel(mirrored), e.colour, 3) << e.what << " at " << mirrored.x << "," << mirrored.y;
  }
  const auto printed = Printed(hWnd, TestWindow::kWidth, TestWindow::kHeight, PRF_CLIENT | PRF_CHILDREN);
  EXPECT_EQ(Differences(screen, POINT{0, 0}, printed, TestWindow::kWidth, TestWindow::kHeight), 0);
  // A part of the veil painted again, away from its corner, so that its buffer starts inside it, matches the whole.
  for (const RECT& part : {RECT{30, 10, 90, 50}, RECT{1, 30, 40, 70}}) {
    InvalidateRect(veil.hGetHwnd(), &part, FALSE);
    UpdateWindow(veil.hGetHwnd());
    PumpPending();
    const Capture again = Capture::Window(hWnd);
    int differing = 0;
    for (int y = 0; y < TestWindow::kHeight; ++y)
      for (int x = 0; x < TestWindow::kWidth; ++x)
        differing += !Near(again.Pixel(POINT{x, y}), screen.Pixel(POINT{x, y}), 2);
    EXPECT_EQ(differing, 0) << "part at " << part.left << "," << part.top;
  }
}

TEST_F(PaintingTest, WindowGreyingVeilsBufferedControlsWithTheFixedTint) {
  Add(kRed, false, RECT{20, 20, 120, 100}, 1);
  window->greying = true;
  Settle();
  const Capture screen = Capture::Window(window->hGetHwnd());
  // A tenth of the veil's colour (0xD04040 as a colour value: red 0x40, green 0x40, blue 0xD0) over red.
  EXPECT_PRED3(Near, screen.Pixel(POINT{60, 60}), RGB(236, 6, 21), 3);
}

// A veil of the control's own, other than the two fixed tints, is the application's: its greying colour at its
// greying rate (18 % unless the application changed it).
TEST_F(PaintingTest, AControlsOwnVeilIsTheApplicationsGreying) {
  TestControl& control = Add(kRed, false, RECT{20, 20, 120, 100}, 1);
  control.Peinture().nModeVoile = 1;
  Settle();
  const Capture screen = Capture::Window(window->hGetHwnd());
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  const auto mix = [](int own, int veil) { return (own * 82 + veil * 18) / 100; };
  EXPECT_PRED3(Near, screen.Pixel(POINT{60, 60}),
               RGB(mix(255, GetRValue(face)), mix(0, GetGValue(face)), mix(0, GetBValue(face))), 3);
}

// A combo box: the test's control under the combo's type number, with a background colour of its own.
class TestCombo : public TestControl {
 public:
  TestCombo() : TestControl(kGreen, false) {}
  int32_t nGetType() const override { return 14; }
};

// A control that a combo box owns shows, where its own background is the default one, what the combo paints at
// its place, not the window behind both.
TEST_F(PaintingTest, AControlOfAComboShowsTheComboThroughItsDefaultBackground) {
  auto* combo = new TestCombo;
  combo->Place(*window, RECT{20, 20, 260, 140}, 1);
  combo->rect = RECT{20, 20, 260, 140};
  combo->AdopteStyle(new CElementStyle(nullptr));
  combo->SetCouleurFond(kGreen);
  controls.push_back(combo);
  TestControl& part = Add(kBlack, true, RECT{60, 40, 200, 120}, 2);
  part.Hierarchie().pclProprietaire = combo;
  Settle();
  const Capture screen = Capture::Window(window->hGetHwnd());
  const Expected expected[] = {
      {{80, 50}, kGreen, "the combo through the control"},
      {{120, 50}, kGreen, "the combo where the window has its band"},
      {{130, 80}, kBlack, "the control's own mark"},
      {{240, 130}, kGreen, "the combo beside the control"},
  };
  for (const Expected& e : expected)
    EXPECT_PRED3(Near, screen.Pixel(e.point), e.colour, 2) << e.what << " at " << e.point.x << "," << e.point.y;
  part.Hierarchie().pclProprietaire = nullptr;
}

TEST_F(PaintingTest, PrintingAControlGivesWhatTheScreenShows) {
  Stack();
  TestControl& transparent = *controls.back();
  transparent.Peinture().nOpacite = 60;  // through the buffer, too
  Settle();
  const Capture screen = Capture::Window(window->hGetHwnd());
  const int width = kTransparent.right - kTransparent.left;
  const int height = kTransparent.bottom - kTransparent.top;
  const auto printed =
      Printed(transparent.hGetHwnd(), width, height, PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  EXPECT_EQ(Differences(screen, POINT{kTransparent.left, kTransparent.top}, printed, width, height), 0);
}

TEST_F(PaintingTest, PrintingTheClientAloneMovesItByTheFrameOffsets) {
  TestControl& red = Add(kRed, false, RECT{20, 20, 80, 60}, 1);
  auto& geometry = red.Geometrie();
  geometry.nCadreX = 6;
  geometry.nCadreY = 4;
  geometry.nLargeurClient = 48;
  geometry.nHauteurClient = 32;
  const auto printed = Printed(red.hGetHwnd(), 60, 40, PRF_CLIENT);
  const auto at = [&](int x, int y) { return printed[size_t(y) * 60 + x]; };
  EXPECT_EQ(at(3, 2), RGB(255, 0, 255)) << "no frame is painted";
  EXPECT_EQ(at(6, 4), kRed);
  EXPECT_EQ(at(6 + 47, 4 + 31), kRed);
  EXPECT_EQ(at(6 + 48, 4 + 32), RGB(255, 0, 255));
}

TEST_F(PaintingTest, PrintingTheWindowPaintsItsChildrenInStackingOrder) {
  Stack();
  Settle();
  const Capture screen = Capture::Window(window->hGetHwnd());
  const auto printed = Printed(window->hGetHwnd(), TestWindow::kWidth, TestWindow::kHeight, PRF_CLIENT | PRF_CHILDREN);
  EXPECT_EQ(Differences(screen, POINT{0, 0}, printed, TestWindow::kWidth, TestWindow::kHeight), 0);
  // Without the children bit only the window's own background is printed.
  const auto alone = Printed(window->hGetHwnd(), TestWindow::kWidth, TestWindow::kHeight, PRF_CLIENT);
  EXPECT_EQ(alone[size_t(50) * TestWindow::kWidth + 60], kBlue);
}

// Mirrored, the printed window puts each child where the screen shows it.
TEST_F(PaintingTest, PrintingAMirroredWindowPaintsItsChildrenWhereTheScreenShowsThem) {
  const HWND hWnd = window->hGetHwnd();
  SetWindowLongW(hWnd, GWL_EXSTYLE, GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT);
  Stack();
  Settle();
  const Capture screen = Capture::Window(hWnd);
  const auto printed = Printed(hWnd, TestWindow::kWidth, TestWindow::kHeight, PRF_CLIENT | PRF_CHILDREN);
  EXPECT_EQ(Differences(screen, POINT{0, 0}, printed, TestWindow::kWidth, TestWindow::kHeight), 0);
}

// Mirrored with its children, the window shows the stack as the mirror of the upright one, through the transparent
// control too; printing the window with its children, and printing the transparent control, give the screen's
// pixels.
TEST_F(PaintingTest, AMirroredStackOfMirroredControlsShowsAndPrintsAsTheMirrorOfTheUprightOne) {
  const HWND hWnd = window->hGetHwnd();
  SetWindowLongW(hWnd, GWL_EXSTYLE, GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  Stack();
  TestControl& transparent = *controls.back();
  ASSERT_TRUE(GetWindowLongW(transparent.hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  Settle();
  const Capture screen = Capture::Window(hWnd);
  for (const Expected& e : kStack) {
    const POINT mirrored{TestWindow::kWidth - 1 - e.point.x, e.point.y};
    EXPECT_PRED3(Near, screen.Pixel(mirrored), e.colour, 2) << e.what << " at " << mirrored.x << "," << mirrored.y;
  }
  // The edges seen through the transparent control stand at their mirrored places, to the pixel: upright, the
  // pixel left of x shows the first colour and the pixel at x the second.
  const struct {
    int x, y;
    COLORREF left, right;
  } edges[] = {{120, 50, kRed, kYellow}, {80, 80, kRed, kGreen}, {180, 80, kGreen, kBlue}, {140, 50, kYellow, kBlue}};
  for (const auto& edge : edges) {
    EXPECT_PRED3(Near, screen.Pixel(POINT{TestWindow::kWidth - edge.x, edge.y}), edge.left, 2) << "edge " << edge.x;
    EXPECT_PRED3(Near, screen.Pixel(POINT{TestWindow::kWidth - 1 - edge.x, edge.y}), edge.right, 2)
        << "edge " << edge.x;
  }
  const auto printed = Printed(hWnd, TestWindow::kWidth, TestWindow::kHeight, PRF_CLIENT | PRF_CHILDREN);
  EXPECT_EQ(Differences(screen, POINT{0, 0}, printed, TestWindow::kWidth, TestWindow::kHeight), 0) << "the window";
  const int width = kTransparent.right - kTransparent.left;
  const int height = kTransparent.bottom - kTransparent.top;
  const auto control = Printed(transparent.hGetHwnd(), width, height, PRF_CLIENT | PRF_ERASEBKGND);
  EXPECT_EQ(Differences(screen, POINT{TestWindow::kWidth - int(kTransparent.right), kTransparent.top}, control, width,
                        height),
            0)
      << "the transparent control";
}

// Under a mirrored transparent control, a control that reads left to right shows at its place too, in its own
// order: the mark at its left edge stays at its left.
TEST_F(PaintingTest, AMirroredTransparentControlShowsALeftToRightControlBelowItAtItsPlace) {
  const HWND hWnd = window->hGetHwnd();
  SetWindowLongW(hWnd, GWL_EXSTYLE, GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  Stack();
  TestControl& red = *controls.front();
  SetWindowLongW(red.hGetHwnd(), GWL_EXSTYLE, GetWindowLongW(red.hGetHwnd(), GWL_EXSTYLE) & ~WS_EX_LAYOUTRTL);
  red.edgeMark = true;
  Settle();
  const Capture screen = Capture::Window(hWnd);
  // Red's edges through the transparent control, upright at x 120 (red, then the band) and at y 60 (red, then green).
  EXPECT_PRED3(Near, screen.Pixel(POINT{TestWindow::kWidth - 120, 50}), kRed, 2);
  EXPECT_PRED3(Near, screen.Pixel(POINT{TestWindow::kWidth - 121, 50}), kYellow, 2);
  EXPECT_PRED3(Near, screen.Pixel(POINT{TestWindow::kWidth - 1 - 60, 45}), kRed, 2);
  EXPECT_PRED3(Near, screen.Pixel(POINT{TestWindow::kWidth - 1 - 60, 99}), kRed, 2);
  EXPECT_PRED3(Near, screen.Pixel(POINT{TestWindow::kWidth - 1 - 60, 100}), kBlue, 2);
  // Red stands at 200 to 300 from the window's left, its mark at 200 to 210 and from 35 below its top, seen through
  // the transparent control above green.
  EXPECT_PRED3(Near, screen.Pixel(POINT{TestWindow::kWidth - 120 + 5, 20 + 37}), kBlack, 2) << "the mark";
  EXPECT_PRED3(Near, screen.Pixel(POINT{TestWindow::kWidth - 20 - 5, 20 + 37}), kRed, 2) << "red alone";
  const auto printed = Printed(hWnd, TestWindow::kWidth, TestWindow::kHeight, PRF_CLIENT | PRF_CHILDREN);
  EXPECT_EQ(Differences(screen, POINT{0, 0}, printed, TestWindow::kWidth, TestWindow::kHeight), 0) << "the window";
}

// A mirrored control painted into a mirrored picture at a place stands at that place counted from the picture's
// right edge, whole.
TEST_F(PaintingTest, AMirroredControlPaintedIntoAMirroredPictureStandsAtItsMirroredPlace) {
  const HWND hWnd = window->hGetHwnd();
  SetWindowLongW(hWnd, GWL_EXSTYLE, GetWindowLongW(hWnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  TestControl& red = Add(kRed, false, RECT{20, 20, 60, 50}, 1);
  ASSERT_TRUE(GetWindowLongW(red.hGetHwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
  Settle();
  const MemoryBitmap image(200, 100);
  SetLayout(image.Dc(), LAYOUT_RTL);
  CContexteDessin contexte(image.Dc(), POINT{}, 0);
  red.PeintDans(contexte, 50, 20, 0, ox::kPaintClient | ox::kPaintBackground | ox::kPaintOriginOuter);
  GdiFlush();
  int left = 200, right = -1, top = 100, bottom = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x)
      if (image.Pixel(x, y) == kRed) {
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
  EXPECT_EQ(left, 200 - 50 - 40);
  EXPECT_EQ(right, 200 - 50);
  EXPECT_EQ(top, 20);
  EXPECT_EQ(bottom, 50);
}

TEST_F(PaintingTest, InvalidatingALowerControlRepaintsTheTransparentOneAbove) {
  Stack();
  Settle();
  TestControl& red = *controls.front();
  TestControl& transparent = *controls.back();
  ValidateRect(transparent.hGetHwnd(), nullptr);
  red.InvalideFenetre(nullptr, 0);
  RECT update{};
  ASSERT_TRUE(GetUpdateRect(transparent.hGetHwnd(), &update, FALSE));
  // Only the part of the transparent control over the red one: red's (20,20)-(120,100) in its client coordinates.
  EXPECT_EQ(update.left, 0);
  EXPECT_EQ(update.top, 0);
  EXPECT_EQ(update.right, 120 - kTransparent.left);
  EXPECT_EQ(update.bottom, 100 - kTransparent.top);
}

TEST_F(PaintingTest, SuspendedControlNeitherPaintsNorInvalidates) {
  TestControl& red = Add(kRed, false, RECT{20, 20, 120, 100}, 1);
  Settle();
  red.SetAffichageActif(false);
  EXPECT_FALSE(red.GetAffichageActif());
  ValidateRect(red.hGetHwnd(), nullptr);
  red.InvalideFenetre(nullptr, 0);
  red.Invalide(nullptr, 0);
  EXPECT_FALSE(GetUpdateRect(red.hGetHwnd(), nullptr, FALSE));
  // A paint while suspended validates the window and paints nothing.
  InvalidateRect(red.hGetHwnd(), nullptr, FALSE);
  UpdateWindow(red.hGetHwnd());
  EXPECT_FALSE(GetUpdateRect(red.hGetHwnd(), nullptr, FALSE));
  red.SetAffichageActif(true);
  EXPECT_TRUE(GetUpdateRect(red.hGetHwnd(), nullptr, FALSE));
}

TEST_F(PaintingTest, DisplayActiveChangesOnlyWhenItsTruthChanges) {
  TestControl& red = Add(kRed, false, RECT{20, 20, 120, 100}, 1);
  Settle();
  red.SetAffichageActif(false);
  red.SetAffichageActif(false);
  red.SetAffichageActif(true);
  EXPECT_TRUE(red.GetAffichageActif());
  // Back on while hidden: the window repaints the place the control takes.
  red.SetAffichageActif(false);
  red.EtatAffichage().bVisible = false;
  ShowWindow(red.hGetHwnd(), SW_HIDE);
  Settle();
  red.SetAffichageActif(true);
  RECT update{};
  ASSERT_TRUE(GetUpdateRect(window->hGetHwnd(), &update, FALSE));
  const RECT place{20, 20, 120, 100};
  EXPECT_TRUE(EqualRect(&update, &place));
}

TEST_F(PaintingTest, OverlapListsHoldOneReferencePerEntry) {
  TestControl& red = Add(kRed, false, RECT{20, 20, 120, 100}, 1);
  const int32_t before = red.nGetReferences();
  TestControl& green = Add(kGreen, false, RECT{80, 60, 180, 140}, 2);
  EXPECT_TRUE(red.bChevauchementGere(&green));
  EXPECT_FALSE(green.bChevauchementGere(&red));
  EXPECT_EQ(red.nGetReferences(), before + 1);  // in green's below-list once, though added from both sides
  // Forgetting takes green out of the lists of the others; emptying its own lists drops its references.
  green.OublieChevauchements();
  EXPECT_FALSE(red.bChevauchementGere(&green));
  EXPECT_EQ(red.nGetReferences(), before + 1);
  green.VideListesChevauchement();
  EXPECT_EQ(red.nGetReferences(), before);
  EXPECT_FALSE(green.RetireChevauchement(&red, false));
  // Equal planes never overlap.
  TestControl& same = Add(kWhite, false, RECT{90, 70, 110, 90}, 2);
  EXPECT_FALSE(green.bChevauchementGere(&same));
  EXPECT_FALSE(same.bChevauchementGere(&green));
}

// The end of a layout pass marks the controls whose windows its entries name, whatever the entry asks; a control
// that is only redrawn as a child of such a window, and a foreign window, are left as they were.
TEST_F(PaintingTest, DeferredUpdatesMarkTheControlsOfTheWindowsTheyName) {
  TestControl& named = Add(kRed, false, RECT{10, 10, 60, 60}, 1);
  TestControl& below = Add(kGreen, false, RECT{100, 10, 150, 60}, 2);
  const HWND foreign = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 200, 10, 40, 40, window->hGetHwnd(),
                                       nullptr, nullptr, nullptr);
  for (CChamp* control : std::vector<CChamp*>{window, &named, &below}) control->Peinture().nDrapeauxMiseAJour = 0;
  CListeMajDifferee list;
  list.Ajoute(kDeferNothing, named.hGetHwnd(), RECT{0, 0, 5, 5});
  list.Ajoute(kDeferInvalidateWithChildren, window->hGetHwnd(), RECT{0, 0, 300, 100});
  list.Ajoute(kDeferInvalidate, foreign, RECT{0, 0, 5, 5});
  list.Execute();
  EXPECT_EQ(named.Peinture().nDrapeauxMiseAJour, kUpdateByDeferredList);
  EXPECT_EQ(window->Peinture().nDrapeauxMiseAJour, kUpdateByDeferredList);
  EXPECT_EQ(below.Peinture().nDrapeauxMiseAJour, 0u);
  DestroyWindow(foreign);
}

// A counted object for the image source: its count only.
class CountedSource : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++count; }
  ULONG STDMETHODCALLTYPE Release() override { return --count; }
  ULONG count = 1;
};

TEST_F(PaintingTest, AnImageSourceIsHeldUntilReplacedOrTheControlGoesAndItsChangeRepaintsTheControl) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  Settle();
  CountedSource first, second;
  ValidateRect(control.hGetHwnd(), nullptr);
  control.SetSourceImage(&first, CValeur(L"first.png"));
  EXPECT_EQ(control.pclGetSourceImage(), &first);
  EXPECT_EQ(first.count, 2u);
  ASSERT_NE(control.pclGetValeurSourceImage(), nullptr);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(*control.pclGetValeurSourceImage(), holder), L"first.png");
  EXPECT_TRUE(GetUpdateRect(control.hGetHwnd(), nullptr, FALSE)) << "the control repaints with its new source";

  // The same source again keeps one reference; another lets the first go; none lets both go.
  control.SetSourceImage(&first, CValeur(L"again.png"));
  EXPECT_EQ(first.count, 2u);
  control.SetSourceImage(&second, CValeur(2));
  EXPECT_EQ(first.count, 1u);
  EXPECT_EQ(second.count, 2u);
  int32_t kept = 0;
  nValeurVersEntier(*control.pclGetValeurSourceImage(), &kept);
  EXPECT_EQ(kept, 2);
  control.SetSourceImage(nullptr, CValeur());
  EXPECT_EQ(second.count, 1u);
  EXPECT_EQ(control.pclGetSourceImage(), nullptr);

  // A control without a native window keeps its source too, and gives it back when it goes.
  auto* windowless = new TestControl(kRed, false);
  windowless->SetSourceImage(&first, CValeur(L"kept.png"));
  EXPECT_EQ(first.count, 2u);
  windowless->nLibereReference();
  EXPECT_EQ(first.count, 1u);
}

// A fade covers the rectangle and one more column on its left: from the colour to what was there, or the reverse.
TEST_F(PaintingTest, AFadeGoesAcrossTheRectangleFromItsLeftEdge) {
  TestControl& control = Add(kRed, false, RECT{10, 10, 60, 40}, 1);
  ASSERT_NE(control.pclGetVue(), nullptr);
  for (const bool fadeIn : {true, false}) {
    SCOPED_TRACE(fadeIn);
    const MemoryBitmap image(60, 4, kWhite);
    CContexteDessin context(image.Dc(), POINT{0, 0}, 0);
    control.pclGetVue()->DessineDegrade(fadeIn, context, RECT{11, 0, 51, 4}, kBlue);
    EXPECT_EQ(image.Pixel(9, 1), kWhite) << "nothing left of the fade";
    EXPECT_EQ(image.Pixel(51, 1), kWhite) << "nothing right of it";
    EXPECT_PRED3(Near, image.Pixel(10, 1), fadeIn ? kBlue : kWhite, 8);
    EXPECT_PRED3(Near, image.Pixel(50, 1), fadeIn ? kWhite : kBlue, 8);
    EXPECT_PRED3(Near, image.Pixel(30, 1), RGB(127, 127, 255), 12) << "half way";
  }
}

}  // namespace
}  // namespace ox::test
