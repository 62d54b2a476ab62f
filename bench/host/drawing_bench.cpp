// The host's painter as every paint of a control uses it: one painter asked for per paint, then a few fills, a
// rounded translucent background, and a picture scaled into a frame zone.
#include <windows.h>

#include <ox220obj/drawing_module.h>
#include <ox220obj/image_parameters.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "host.h"
#include "support/bench.h"

namespace {

// A 200 x 100 memory bitmap to paint on, for the whole program.
HDC Target() {
  static HDC dc = [] {
    HDC memory = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 200, -100, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    SelectObject(memory, CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    return memory;
  }();
  return dc;
}

IFabriquePeintre* Module() {
  return static_cast<IFabriquePeintre*>(ox::host::ModuleService()->pclGetInterface(
      ox::kModuleDrawing.nNombre1, ox::kModuleDrawing.nNombre2, ox::kModuleDrawing.pszCle, nullptr));
}

DescBrosse Brush(uint32_t colour, uint8_t alpha) {
  DescBrosse brush{};
  brush.nTaille = 24;
  brush.nStyle = ox::kBrushFilled;
  brush.nCouleur = colour;
  brush.nAlpha = alpha;
  return brush;
}

OX_BENCH(PainterPerPaintWithThreeFills) {
  const DescBrosse brush = Brush(0x00336699, 255);
  const RectPeintre rects[] = {{0, 0, 50, 20}, {10, 30, 80, 20}, {100, 10, 40, 60}};
  while (state.Next()) {
    IFabriquePeintre* module = Module();
    IPeintre* painter = module->pclCreePeintre(Target(), 0);
    module->Libere();
    for (const RectPeintre& rect : rects) painter->Rectangle(&brush, nullptr, &rect);
    painter->nLibere();
  }
}

// A picture stretched into a frame zone: scaled once and kept, or scaled at each paint when it is drawn into.
// The painter and the pictures are made once for the program, outside the timed repetitions.
struct Pictures {
  IPeintre* painter;
  IImagePeintre* kept;
  IImagePeintre* drawnInto;
};

const Pictures& ThePictures() {
  static const Pictures pictures = [] {
    IFabriquePeintre* module = Module();
    Pictures made{module->pclCreePeintre(Target(), 0), module->pclCreeImage(0), module->pclCreeImage(0)};
    module->Libere();
    made.kept->bCreeSurface(32, 32);
    made.drawnInto->bCreeSurface(32, 32);
    IPeintre* inside = made.drawnInto->pclGetPeintre();
    const DescBrosse brush = Brush(0x000000FF, 255);
    const RectPeintre square{4, 4, 24, 24};
    inside->Ellipse(&brush, nullptr, &square);
    inside->nLibere();
    return made;
  }();
  return pictures;
}

void Stretch(ox::bench::State& state, IImagePeintre* picture) {
  const RectPeintre source{0, 0, 32, 32}, zone{20, 20, 120, 60};
  while (state.Next()) ThePictures().painter->DessinePartieImage(picture, &source, &zone, nullptr);
}

// GDI+ starts, and the pictures are made, before the first benchmark runs.
[[maybe_unused]] const bool warmedUp = (ThePictures(), true);

// Several translucent rounded backgrounds in one paint, as a list of rounded items draws them.
OX_BENCH(TranslucentRoundedBackground) {
  const DescBrosse brush = Brush(0x00336699, 128);
  const RectPeintre rect{10, 10, 120, 30};
  while (state.Next()) ThePictures().painter->RectangleArrondi(&brush, nullptr, &rect, 6);
}

OX_BENCH(PictureStretchedIntoAZone) { Stretch(state, ThePictures().kept); }
OX_BENCH(PictureDrawnIntoStretchedIntoAZone) { Stretch(state, ThePictures().drawnInto); }

}  // namespace
