// The 3D flips: the factory makes them for their kinds; each shows the old picture at 0 and the new one at 1 pixel
// for pixel, turns about its own axis on the way (the far edge shrinks, the background shows beyond it), shows
// the new picture upright on its back, and plays through a runner on a stepped clock.
#include "draw/transitions/flip_transition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/transitions/transition_runner.h"
#include "support/memory_bitmap.h"
#include "support/screen.h"
#include "support/stepped_clock.h"

namespace {

using ox::test::MemoryBitmap;
using ox::test::Near;

constexpr int kW = 80, kH = 60;
constexpr COLORREF kOld = RGB(200, 30, 30), kNew = RGB(30, 60, 200), kBack = RGB(40, 170, 60);
constexpr COLORREF kMark = RGB(250, 230, 120);

void Paint(CDCMemoire& picture, COLORREF colour, const RECT& mark) {
  ASSERT_TRUE(picture.bCree(nullptr, kW, kH, 32, ox::kMemoryDeviceDib | ox::kMemoryTopDown));
  RECT all{0, 0, kW, kH};
  FillRect(picture.hDC, &all, ox::GdiObject<HBRUSH>(CreateSolidBrush(colour)).get());
  FillRect(picture.hDC, &mark, ox::GdiObject<HBRUSH>(CreateSolidBrush(kMark)).get());
}

// A flip of the whole rectangle of a window-less view, its pictures filled as a view fills them.
struct Flip {
  explicit Flip(int32_t kind) : flip(nullptr, RECT{0, 0, kW, kH}, kind) {
    Paint(*flip.pclImageAvant(), kOld, RECT{4, 4, 20, 16});
    Paint(*flip.pclImageApres(), kNew, RECT{kW - 20, kH - 16, kW - 4, kH - 4});
    Paint(*flip.pclImageTierce(), kBack, RECT{0, 0, 0, 0});
    started = flip.bDemarre();
  }
  void Draw(MemoryBitmap& target, double p) { flip.DessineDans(target.Dc(), p); }
  CEffetRetournement flip;
  bool started = false;
};

// How far, per channel, a colour may stand from the one expected.
constexpr int kColourTolerance = 20;

TEST(FlipTransition, TheFactoryMakesTheFlipsForTheirKindsAndBlitsForTheRest) {
  const RECT rect{10, 10, 90, 70};
  for (int32_t kind : {1301, 1302, 1, 19}) {
    CTransitionVue* transition = ox::pclCreeTransitionVue(kind, nullptr, rect);
    auto* flip = dynamic_cast<CEffetRetournement*>(transition);
    if (kind >= 1301) {
      ASSERT_NE(flip, nullptr) << kind;
      EXPECT_EQ(flip->nGetAxe(), kind == 1301 ? 0 : 1);
      EXPECT_EQ(flip->nMarge, 0);
      EXPECT_TRUE(flip->bCaptureDirecte);
      EXPECT_NE(flip->pclImageTierce(), nullptr);
    } else {
      EXPECT_EQ(flip, nullptr) << kind;
      ASSERT_NE(dynamic_cast<CTransitionVueGdi*>(transition), nullptr);
    }
    delete transition;
  }
  // An empty rectangle does not start.
  CEffetRetournement empty(nullptr, RECT{5, 5, 5, 40}, 1301);
  EXPECT_FALSE(empty.bDemarre());
}

TEST(FlipTransition, TheEndsAreTheOldAndTheNewPicturesExactly) {
  for (int32_t kind : {1301, 1302}) {
    Flip f(kind);
    ASSERT_TRUE(f.started);
    MemoryBitmap start(kW, kH), end(kW, kH);
    f.Draw(start, 0.0);
    f.Draw(end, 1.0);
    for (int y = 0; y < kH; y += 3)
      for (int x = 0; x < kW; x += 3) {
        COLORREF expected = x >= kW - 20 && x < kW - 4 && y >= kH - 16 && y < kH - 4 ? kMark : kNew;
        ASSERT_EQ(end.Pixel(x, y), expected) << kind << " at " << x << "," << y;
        expected = x >= 4 && x < 20 && y >= 4 && y < 16 ? kMark : kOld;
        ASSERT_EQ(start.Pixel(x, y), expected) << kind << " at " << x << "," << y;
      }
  }
}

// Along a line across the turning axis: which of the two far ends shows the background.
struct Ends {
  bool first, second;
};
Ends BackgroundAtTheEnds(MemoryBitmap& seen, bool columns) {
  if (columns)
    return Ends{Near(seen.Pixel(2, kH / 2), kBack, kColourTolerance),
                Near(seen.Pixel(kW - 3, kH / 2), kBack, kColourTolerance)};
  return Ends{Near(seen.Pixel(kW / 2, 2), kBack, kColourTolerance),
              Near(seen.Pixel(kW / 2, kH - 3), kBack, kColourTolerance)};
}

TEST(FlipTransition, EachFlipTurnsAboutItsOwnAxis) {
  for (int32_t kind : {1301, 1302}) {
    Flip f(kind);
    ASSERT_TRUE(f.started);
    const bool vertical = kind == 1302;
    MemoryBitmap quarter(kW, kH, RGB(255, 255, 255)), half(kW, kH), threeQuarters(kW, kH);
    f.Draw(quarter, 0.25);
    f.Draw(half, 0.5);
    f.Draw(threeQuarters, 0.75);
    EXPECT_TRUE(Near(quarter.Pixel(kW / 2, kH / 2), kOld, kColourTolerance)) << kind << ": the old face first";
    const Ends q = BackgroundAtTheEnds(quarter, vertical);
    EXPECT_NE(q.first, q.second) << kind << ": one edge comes near, the far one shrinks and the background shows";
    // Across the other direction the near edge overhangs the rectangle and the far one is narrower: a trapezoid.
    const Ends across = BackgroundAtTheEnds(quarter, !vertical);
    EXPECT_FALSE(across.first || across.second) << kind << ": the middle line reaches both sides";
    // Halfway the picture stands edge-on: the background almost everywhere.
    EXPECT_TRUE(Near(half.Pixel(vertical ? 10 : kW / 2, vertical ? kH / 2 : 10), kBack, kColourTolerance)) << kind;
    EXPECT_TRUE(Near(half.Pixel(vertical ? kW - 10 : kW / 2, vertical ? kH / 2 : kH - 10), kBack, kColourTolerance))
        << kind;
    EXPECT_TRUE(Near(threeQuarters.Pixel(kW / 2, kH / 2), kNew, kColourTolerance)) << kind << ": then the new face";
    const Ends t = BackgroundAtTheEnds(threeQuarters, vertical);
    EXPECT_NE(t.first, t.second) << kind;
    EXPECT_EQ(t.first, !q.first) << kind << ": the edge that went away comes back near";
  }
}

TEST(FlipTransition, TheNewPictureShowsUprightOnTheBack) {
  for (int32_t kind : {1301, 1302}) {
    Flip f(kind);
    MemoryBitmap seen(kW, kH);
    f.Draw(seen, 0.9);
    // Its mark in the bottom-right corner stays there.
    int markBottomRight = 0, markTopLeft = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        if (!Near(seen.Pixel(x, y), kMark, kColourTolerance)) continue;
        if (x > kW / 2 && y > kH / 2) ++markBottomRight;
        if (x < kW / 2 && y < kH / 2) ++markTopLeft;
      }
    EXPECT_GT(markBottomRight, 40) << kind;
    EXPECT_EQ(markTopLeft, 0) << kind;
  }
}

// A host with a window, so that the runner has a picture to give.
class Host : public ox::TransitionHost {
 public:
  Host() { window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, kW, kH, nullptr, nullptr, nullptr, nullptr); }
  ~Host() { DestroyWindow(window); }
  void AjouteReference() override {}
  void Release() override {}
  bool bEstVue() override { return true; }
  HWND hGetFenetre() override { return window; }
  HDC hGetDC() override { return GetDC(window); }
  void LibereDC(HDC hdc) override { ox::WindowDc(window, hdc).reset(); }
  void PeintDans(HDC, const RECT&, intptr_t) override {}
  void PeintMaintenant(intptr_t) override {}
  void Invalide(const RECT&, uint32_t) override {}
  void SetEffetEnCours(bool) override {}
  void RedessineEnfants() override {}
  void InvalideEnfants() override {}
  void TransitionTerminee() override {}
  uint32_t nCouleurFond(uint32_t colour) override { return colour; }
  HWND window = nullptr;
};

// A transition that keeps a copy of the runner's picture after every frame.
class Camera : public CTransitionVue {
 public:
  explicit Camera(std::vector<COLORREF>& centres) : centres_(centres) {}
  void Calcule(double) override {}
  bool bAffiche(bool) override {
    centres_.push_back(GetPixel(pclRunner->Image().hDC, kW / 2, kH / 2));
    return false;
  }

 private:
  std::vector<COLORREF>& centres_;
};

TEST(FlipTransition, ARunnerPlaysItFromTheOldFaceToTheNewOne) {
  ox::test::SteppedClock clock(20);
  const ox::ScopedClock scoped(clock);
  Host host;
  CMinuterieRappels runner;
  runner.SetHote(&host);
  runner.SetRect(RECT{0, 0, kW, kH});
  runner.SetDuree(400);
  auto* flip = static_cast<CEffetRetournement*>(ox::pclCreeTransitionVue(1302, host.window, RECT{0, 0, kW, kH}));
  Paint(*flip->pclImageAvant(), kOld, RECT{0, 0, 0, 0});
  Paint(*flip->pclImageApres(), kNew, RECT{0, 0, 0, 0});
  Paint(*flip->pclImageTierce(), kBack, RECT{0, 0, 0, 0});
  runner.AjouteTransition(flip);
  std::vector<COLORREF> centres;
  runner.AjouteTransition(new Camera(centres));
  ASSERT_TRUE(runner.bJoue());
  ASSERT_GE(centres.size(), 10u);
  EXPECT_TRUE(Near(centres[0], kOld, kColourTolerance));
  EXPECT_EQ(centres.back(), kNew);
  int olds = 0, news = 0;
  for (COLORREF c : centres)
    (Near(c, kOld, kColourTolerance) ? olds : Near(c, kNew, kColourTolerance) ? news : olds) += 1;
  EXPECT_GT(olds, 2);
  EXPECT_GT(news, 2);
}

}  // namespace
