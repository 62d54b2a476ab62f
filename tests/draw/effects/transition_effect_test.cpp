// Transition effects: the mesh of every kind lands flat on its target at the end, the options and kinds at their
// ends, the random code, the area kept inside the monitor, the camera that puts the image on the target's pixels,
// and a whole play on a stepped clock (opening, closing, aborted, impossible). A sheet of the ten kinds is written
// for a person to look at.
#include "draw/effects/transition_effect.h"
#include "bridge/lifecycle/process_lifecycle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bridge/images/window_effects.h"
#include "controls/base/native_window.h"
#include "core/errors/error.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/effects/off_screen_buffers.h"
#include "support/memory_bitmap.h"
#include "support/screen.h"
#include "support/stepped_clock.h"

namespace {

using ox::test::MemoryBitmap;
using ox::test::Near;

constexpr int kW = 96, kH = 64;
constexpr COLORREF kImage = RGB(200, 40, 40), kMark = RGB(250, 230, 120);

// An image and an effect over an area that holds a target rectangle, drawn in memory.
struct Scene {
  explicit Scene(uint32_t code, RECT area = RECT{100, 100, 300, 240},
                 RECT target = RECT{150, 130, 150 + kW, 130 + kH}) {
    EXPECT_TRUE(image.bCree(nullptr, kW, kH, 32, ox::kMemoryDeviceDib | ox::kMemoryTopDown));
    RECT all{0, 0, kW, kH};
    FillRect(image.hDC, &all, ox::GdiObject<HBRUSH>(CreateSolidBrush(kImage)).get());
    RECT mark{4, 4, 24, 20};  // the image's top-left corner
    FillRect(image.hDC, &mark, ox::GdiObject<HBRUSH>(CreateSolidBrush(kMark)).get());
    info.pclCapture = &image;
    info.nLargeur = kW;
    info.nHauteur = kH;
    info.rcFenetre = target;
    info.rcOrigine = RECT{area.left, area.top, area.left + 16, area.top + 16};
    effect.nCode = code;
    effect.pInfo = &info;
    effect.rcZone = area;
    EXPECT_TRUE(effect.Rendu().bCree(area.right - area.left, area.bottom - area.top));
    EXPECT_TRUE(effect.bCreeTexture());
  }
  void Frame(double p) {
    effect.PlaceCamera();
    ASSERT_TRUE(effect.bRemplitMaillage(p));
    effect.RendImage();
  }
  COLORREF Pixel(int x, int y) { return GetPixel(effect.Rendu().hDC(), x - effect.rcZone.left, y - effect.rcZone.top); }
  CDCMemoire image;
  InfoImageEffet info;
  CEffet effect;
};

// How far, per channel, a colour may stand from the one expected.
constexpr int kColourTolerance = 16;

constexpr uint32_t kKinds[] = {0, 0x1000, 0x2000, 0x3000, 0x4000, 0x5000, 0x6000, 0x7000, 0x8000, 0x9000, 0xA000};
constexpr uint32_t kAllOptions = 0x1 | 0x10 | 0x100;

TEST(TransitionEffect, EveryKindLandsFlatOnItsGridAtTheEnd) {
  for (uint32_t kind : kKinds) {
    for (uint32_t options : {0u, kAllOptions, 0x21u, 0x31u}) {
      Scene s(kind | options);
      s.effect.PlaceCamera();
      ASSERT_TRUE(s.effect.bRemplitMaillage(1.0));
      const auto& mesh = s.effect.Maillage();
      ASSERT_EQ(mesh.size(), size_t(ox::kEffectVertices));
      bool flat = true;
      for (int i = 0; i < ox::kEffectVertices && flat; ++i) {
        const int column = (i / 4) % 32 + (i & 1), row = (i / 4) / 32 + ((i >> 1) & 1);
        flat = std::fabs(mesh[size_t(i)].x - column / 32.0f) < 1e-5f &&
               std::fabs(mesh[size_t(i)].y - row / 32.0f) < 1e-5f && std::fabs(mesh[size_t(i)].z) < 1e-5f;
      }
      EXPECT_TRUE(flat) << "kind 0x" << std::hex << kind << " options 0x" << options;
    }
  }
}

TEST(TransitionEffect, AlphaModesAndKindsAtTheirEnds) {
  struct Case {
    uint32_t code;
    double p;
    int vertex;
    uint8_t alpha;
    const char* what;
  } cases[] = {
      {0x100, 0.0, 0, 50, "rising alpha starts at 50"},     {0x100, 1.0, 0, 205, "and ends at 205"},
      {0x200, 0.0, 0, 0, "fading alpha starts at 0"},       {0x200, 1.0, 0, 255, "and ends opaque"},
      {0x300, 0.3, 0, 128, "half alpha throughout"},        {0, 0.3, 0, 255, "no alpha mode: opaque"},
      {0x8000, 0.0, 0, 0, "a ring at 0 hides the corners"}, {0x8000, 0.0, 2100, 0, "and the middle"},
      {0x8000, 1.0, 2100, 255, "a ring at 1 shows it all"}, {0xA000, 0.0, 100, 50, "a bend starts translucent"},
  };
  for (const Case& c : cases) {
    Scene s(c.code);
    s.effect.PlaceCamera();
    ASSERT_TRUE(s.effect.bRemplitMaillage(c.p));
    EXPECT_EQ(s.effect.Maillage()[size_t(c.vertex)].nDiffuse >> 24, c.alpha) << c.what;
  }
  // A roll halfway keeps the lower half in place and collapses the rest onto the top edge.
  Scene roll(0x9000);
  roll.effect.PlaceCamera();
  ASSERT_TRUE(roll.effect.bRemplitMaillage(0.5));
  EXPECT_FLOAT_EQ(roll.effect.Maillage()[size_t((10 * 32 + 5) * 4)].y, 10 / 32.0f);
  EXPECT_FLOAT_EQ(roll.effect.Maillage()[size_t((16 * 32 + 5) * 4 + 2)].y, 1.0f);
  EXPECT_FLOAT_EQ(roll.effect.Maillage()[size_t((20 * 32 + 5) * 4)].y, 1.0f);
}

TEST(TransitionEffect, AWhirlHidesTheCellsThatHaveNotStartedAndEndsInPlace) {
  Scene s(0x7000);
  s.effect.CreeTourbillon();
  s.effect.PlaceCamera();
  ASSERT_TRUE(s.effect.bRemplitMaillage(0.0));
  int hidden = 0;
  for (int n = 0; n < ox::kEffectCells; ++n) hidden += s.effect.Maillage()[size_t(n) * 4].z == 1000.0f ? 1 : 0;
  EXPECT_GT(hidden, ox::kEffectCells / 2) << "only the cells whose start time is 0 have left";
  ASSERT_TRUE(s.effect.bRemplitMaillage(1.0));
  const auto& cell = s.effect.Maillage()[size_t((5 * 32 + 7) * 4)];
  EXPECT_NEAR(cell.x, 7 / 32.0f, 1e-5f);
  EXPECT_NEAR(cell.y, 5 / 32.0f, 1e-5f);
  EXPECT_NEAR(s.effect.Maillage()[size_t((5 * 32 + 7) * 4 + 3)].x, 8 / 32.0f, 1e-5f) << "at full size";
}

TEST(TransitionEffect, ARandomCodeFliesInAndNeverBends) {
  for (int i = 0; i < 20; ++i) {
    CEffet effect;
    effect.ChoisitAleatoire();
    EXPECT_TRUE(effect.nCode & ox::kEffectFlyIn);
    EXPECT_LE(effect.nCode & ox::kEffectKindMask, 0x9000u);
    EXPECT_EQ(effect.nCode & ~0xF371u, 0u);
    Sleep(1);
  }
}

TEST(TransitionEffect, TheAreaGrowsByTheMarginButStaysOnTheMonitor) {
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  InfoImageEffet info;
  info.rcFenetre = RECT{10, 20, 210, 120};
  info.rcOrigine = RECT{400, 300, 416, 316};
  CEffet effect;
  effect.pInfo = &info;
  effect.CalculeZone();
  EXPECT_EQ(effect.rcZone.left, 0) << "cut at the monitor's edge";
  EXPECT_EQ(effect.rcZone.top, 0);
  EXPECT_EQ(effect.rcZone.right, std::min(516, screenW)) << "the origin is taken in, with the margin";
  EXPECT_EQ(effect.rcZone.bottom, std::min(416, screenH));
  // A flip's area has no margin.
  effect.nMarge = 0;
  info.rcOrigine = info.rcFenetre;
  effect.CalculeZone();
  EXPECT_EQ(effect.rcZone.left, 10);
  EXPECT_EQ(effect.rcZone.right, 210);
}

TEST(TransitionEffect, TheCameraPutsTheImageOnTheTargetsPixelsAtTheEnd) {
  Scene s(0);
  s.Frame(1.0);
  const RECT& t = s.info.rcFenetre;
  EXPECT_TRUE(Near(s.Pixel(t.left + kW / 2, t.top + kH / 2), kImage, kColourTolerance));
  EXPECT_TRUE(Near(s.Pixel(t.left + 1, t.top + 1), kImage, kColourTolerance)) << "the corner pixel is the image's";
  EXPECT_TRUE(Near(s.Pixel(t.left + 10, t.top + 10), kMark, kColourTolerance)) << "the image is upright, not mirrored";
  EXPECT_TRUE(Near(s.Pixel(t.right - 2, t.bottom - 2), kImage, kColourTolerance));
  EXPECT_EQ(s.Pixel(t.left - 1, t.top + 10), RGB(255, 255, 255)) << "nothing left of the target";
  EXPECT_EQ(s.Pixel(t.right, t.top + 10), RGB(255, 255, 255)) << "nothing right of it";
  EXPECT_EQ(s.Pixel(t.left + 10, t.bottom), RGB(255, 255, 255)) << "nothing below it";
}

TEST(TransitionEffect, KindsDrawTheirOwnShapesOnTheWay) {
  const RECT target{150, 130, 150 + kW, 130 + kH};
  const int cx = target.left + kW / 2, cy = target.top + kH / 2;
  {
    // Zooming in: a smaller image out of the depth, the target's corners still empty.
    Scene s(0x4000);
    s.Frame(0.5);
    int red = 0;
    for (int y = s.effect.rcZone.top; y < s.effect.rcZone.bottom; ++y)
      for (int x = s.effect.rcZone.left; x < s.effect.rcZone.right; ++x)
        red += Near(s.Pixel(x, y), kImage, kColourTolerance) ? 1 : 0;
    EXPECT_GT(red, 50);
    EXPECT_LT(red, kW * kH / 4);
    EXPECT_EQ(s.Pixel(target.left + 2, target.top + 2), RGB(255, 255, 255));
  }
  {
    // A fade at 0.5 blends the image half over the background.
    Scene s(0x200);
    s.Frame(0.5);
    EXPECT_TRUE(Near(s.Pixel(cx, cy), RGB(227, 147, 147), kColourTolerance));
  }
  {
    // The cells gathering from the corners leave gaps between them.
    Scene s(0x5000);
    s.Frame(0.5);
    int white = 0, red = 0;
    for (int x = target.left; x < target.right; ++x) {
      const COLORREF c = s.Pixel(x, cy);
      white += c == RGB(255, 255, 255) ? 1 : 0;
      red += Near(c, kImage, kColourTolerance) ? 1 : 0;
    }
    EXPECT_GT(white, 5);
    EXPECT_GT(red, 5);
  }
}

// The sheet: a row per kind, its frames at 0, 1/4, 1/2, 3/4 and 1 over the area, for a person to look at.
TEST(TransitionEffect, SheetOfEveryKind) {
  constexpr double kSteps[] = {0.0, 0.25, 0.5, 0.75, 1.0};
  const RECT area{100, 100, 300, 240};
  const int w = area.right - area.left, h = area.bottom - area.top, gap = 6, label = 60;
  MemoryBitmap sheet(label + 5 * (w + gap), int(std::size(kKinds)) * (h + gap) + gap, RGB(236, 238, 242));
  SetBkMode(sheet.Dc(), TRANSPARENT);
  int row = 0;
  for (uint32_t kind : kKinds) {
    Scene s(kind | 0x1);
    s.effect.CreeTourbillon();
    const int y = gap + row++ * (h + gap);
    wchar_t text[16];
    swprintf(text, 16, L"0x%04X", kind);
    TextOutW(sheet.Dc(), 4, y + h / 2 - 7, text, int(wcslen(text)));
    for (int column = 0; column < 5; ++column) {
      s.Frame(kSteps[column]);
      BitBlt(sheet.Dc(), label + column * (w + gap), y, w, h, s.effect.Rendu().hDC(), 0, 0, SRCCOPY);
    }
  }
  EXPECT_TRUE(ox::test::SaveSheet(sheet, L"transition_effects"));
}

// Effects that play show their frames in a window of the library.
class PlayedEffect : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
};

// A played effect, on a stepped clock: the screen picture, the capture window and the mark live while it plays.
TEST_F(PlayedEffect, PlayingOpensAndClosesItsWindowAndItsMark) {
  ox::test::SteppedClock clock(25);
  const ox::ScopedClock scoped(clock);
  // The closing one captures the screen behind its window.
  const HWND window =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 150, 130, kW, kH, nullptr, nullptr, nullptr, nullptr);
  for (int32_t closing : {0, 1}) {
    Scene s(0x1000 | 0x100);
    s.effect.Rendu().Libere();
    s.effect.bFermeture = closing;
    s.info.hFenetre = closing ? window : nullptr;
    s.effect.nDuree = 200;
    s.effect.CalculeZone();
    ASSERT_TRUE(s.effect.Prepare());
    EXPECT_EQ(ox::nEffetsEnCours(), 1);
    const int readsBefore = clock.reads;
    ASSERT_TRUE(s.effect.Joue());
    EXPECT_GE(clock.reads - readsBefore, 8) << "a frame for every step of the clock";
    EXPECT_EQ(s.effect.hCalque(), nullptr);
    EXPECT_EQ(ox::nEffetsEnCours(), 0);
  }
  RECT place{};
  GetWindowRect(window, &place);
  EXPECT_EQ(place.left, 150) << "the closing window is back at its place after the capture";
  DestroyWindow(window);
}

TEST_F(PlayedEffect, AnAbortedOrImpossibleEffectEndsAtOnce) {
  ox::test::SteppedClock clock(1);
  const ox::ScopedClock scoped(clock);
  {
    Scene s(0);
    s.effect.Rendu().Libere();
    s.effect.nDuree = 60000;
    s.effect.CalculeZone();
    ASSERT_TRUE(s.effect.Prepare());
    s.effect.DemandeArret();
    EXPECT_TRUE(s.effect.Joue());
    EXPECT_LT(clock.reads, 5);
    EXPECT_EQ(ox::nEffetsEnCours(), 0);
  }
  {
    // Without an image record nothing plays: error 10149, the mark cleared.
    CEffet effect;
    effect.rcZone = RECT{0, 0, 50, 50};
    ASSERT_TRUE(effect.Prepare());
    CXError error;
    EXPECT_FALSE(effect.Joue(&error));
    EXPECT_EQ(error.nIdentifiant, 10149u);
    EXPECT_EQ(ox::nEffetsEnCours(), 0);
  }
}

// The application's bitmap shown with an effect centred over a window: played to its end, or not at all when the
// window lies far off the screen.
TEST_F(PlayedEffect, ABitmapShownOverAWindowPlaysCentredOnIt) {
  ox::test::SteppedClock clock(20);
  const ox::ScopedClock scoped(clock);
  MemoryBitmap picture(60, 40, kImage);
  const HWND window =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 200, 150, 200, 120, nullptr, nullptr, nullptr, nullptr);
  CXError error;
  const int readsBefore = clock.reads;
  EXPECT_EQ(nJoueEffetFenetre(window, picture.Dc(), 60, 40, 0x4000, 20, 0, &error), 1);
  EXPECT_GE(clock.reads - readsBefore, 8) << "200 ms of frames: the duration is in hundredths";
  EXPECT_EQ(ox::nEffetsEnCours(), 0);
  EXPECT_EQ(nJoueEffetFenetre(window, picture.Dc(), -1, 40, 0x4000, 20, 0, &error), 0);
  SetWindowPos(window, nullptr, -9000, 150, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  const int readsFar = clock.reads;
  EXPECT_EQ(nJoueEffetFenetre(window, picture.Dc(), 60, 40, 0x4000, 20, 0, &error), 0);
  EXPECT_EQ(clock.reads, readsFar) << "nothing played off the screen";
  DestroyWindow(window);
}

}  // namespace
