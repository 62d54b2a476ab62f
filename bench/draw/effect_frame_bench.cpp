// One frame of a transition effect drawn in software: the screen picture copied into the back buffer and the mesh
// of 1,024 cells drawn over it. A window of 800 x 600 opening over a screen of 1,600 x 1,000 (the area of the
// whole monitor) halfway through a cylinder, and at its end; a flip of a view of 360 x 200.
#include "draw/effects/off_screen_buffers.h"
#include "draw/effects/transition_effect.h"
#include "support/bench.h"

namespace {

// An effect over an area with its image on the target rectangle, ready to draw frames.
struct Effect {
  Effect(uint32_t code, RECT area, RECT target) {
    const int32_t w = target.right - target.left, h = target.bottom - target.top;
    image.bCree(nullptr, w, h, 32, ox::kMemoryDeviceDib | ox::kMemoryTopDown);
    RECT all{0, 0, w, h};
    FillRect(image.hDC, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    info.pclCapture = &image;
    info.nLargeur = w;
    info.nHauteur = h;
    info.rcFenetre = target;
    info.rcOrigine = RECT{area.left, area.top, area.left + 16, area.top + 16};
    effect.nCode = code;
    effect.pInfo = &info;
    effect.rcZone = area;
    effect.Rendu().bCree(area.right - area.left, area.bottom - area.top);
    effect.bCreeTexture();
  }
  void Frame(double p) {
    effect.PlaceCamera();
    effect.bRemplitMaillage(p);
    effect.RendImage();
  }
  CDCMemoire image;
  InfoImageEffet info;
  CEffet effect;
};

OX_BENCH(EffectFrameOfAWindowOpeningHalfwayOverTheWholeScreen) {
  Effect e(ox::kEffectKindCylinder, RECT{0, 0, 1600, 1000}, RECT{400, 200, 1200, 800});
  while (state.Next()) e.Frame(0.5);
}

OX_BENCH(EffectFrameOfAWindowLandingOverTheWholeScreen) {
  Effect e(ox::kEffectKindFlat, RECT{0, 0, 1600, 1000}, RECT{400, 200, 1200, 800});
  while (state.Next()) e.Frame(1.0);
}

OX_BENCH(EffectFrameOfAViewFlip) {
  Effect e(ox::kEffectKindFlat | ox::kEffectRotationTurn, RECT{0, 0, 360, 200}, RECT{0, 0, 360, 200});
  while (state.Next()) e.Frame(0.3);
}

}  // namespace
