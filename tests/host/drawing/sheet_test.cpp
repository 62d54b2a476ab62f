// A sheet of what the painter draws, written as a PNG when OX_DRAWING_SHEET names a file, for a person to look at.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <ox220obj/model_module.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/painter_text.h>

#include "drawing_fixture.h"
#include "host.h"

namespace ox::host::test {
namespace {

// Each coordinate is scaled by 8 into its own byte: in the 32 by 16 picture built below, x = 31
// gives 248 and y = 15 gives 120. A y of 32 would give 256 and spill into the byte of x.
uint32_t Gradient(int x, int y) {
  return 0xFF000000 | (static_cast<uint32_t>(x * 8) << 16) | (static_cast<uint32_t>(y * 8) << 8) | 0x80;
}
// The limit 196 is 14 squared around (15, 15). The pixel (29, 15) has distance 14 and is filled;
// (25, 25) gives 100 + 100 = 200 and stays transparent, as does all of column 0.
uint32_t Disc(int x, int y) {
  const int dx = x - 15, dy = y - 15;
  return dx * dx + dy * dy <= 196 ? 0xFFE07000 : 0x00000000;
}

TEST(DrawingSheet, DrawsEveryKindOfShapeAndPicture) {
  Bitmap sheet(400, 240);
  IFabriquePeintre* module = DrawingModule();
  ASSERT_NE(module, nullptr);
  // Declared after the bitmap, so it is destroyed before the bitmap whose DC it was created on.
  Held<IPeintre> painter(module->pclCreePeintre(sheet.Dc(), 0));
  std::vector<IImagePeintre*> pictures;
  // The list owns the picture and the loop at the end releases it, so callers must not release the
  // pointer they get back.
  auto load = [&](const std::vector<uint8_t>& bytes) {
    IImagePeintre* picture = module->pclCreeImage(0);
    picture->bChargeMemoire(bytes.data(), static_cast<uint32_t>(bytes.size()), ox::kImageFormatMemory, 0);
    pictures.push_back(picture);
    return picture;
  };

  const DescBrosse red = Brush(RGB(220, 40, 40)), blue = Brush(RGB(40, 80, 220), 140), green = Brush(RGB(30, 160, 60));
  const DescStylo black = Pen(RGB(0, 0, 0)), thick = Pen(RGB(90, 20, 120), 3), dashed = Pen(RGB(0, 0, 0), 1, 255, 1);
  // Row 1: rectangles, alpha, rounded shapes, ellipses, polygons.
  const RectPeintre r1{10, 10, 50, 40}, r2{40, 30, 50, 40}, r3{110, 10, 60, 50}, r4{190, 10, 60, 50},
      r5{200, 20, 40, 40};
  painter->Rectangle(&red, &black, &r1);
  // The translucent blue covers the red rectangle from (40, 30) to (60, 50), so both the blend and
  // the plain colours can be seen.
  painter->Rectangle(&blue, nullptr, &r2);
  painter->RectangleArrondi(&green, &thick, &r3, 12);
  painter->Ellipse(&red, &black, &r4);
  painter->Ellipse(&blue, nullptr, &r5);
  // The points are listed so that the edges cross, which makes the fill rule show in the middle of
  // the star.
  const PointPeintre star[] = {{300, 10}, {312, 45}, {280, 22}, {320, 22}, {288, 45}};
  painter->Polygone(&green, &black, star, 5);
  const PointPeintre bevel[] = {{340, 60}, {340, 10}, {390, 10}, {385, 15}, {345, 15}, {345, 55}};
  painter->Polygone(&red, nullptr, bevel, 6);
  // Row 2: lines and polylines, dashed, thick, slanted.
  painter->Ligne(&black, {10, 90}, {120, 90});
  painter->Ligne(&dashed, {10, 95}, {120, 95});
  painter->Ligne(&thick, {10, 100}, {120, 130});
  const PointPeintre zigzag[] = {{140, 130}, {160, 90}, {180, 130}, {200, 90}, {220, 130}};
  painter->Polyligne(&thick, zigzag, 5);
  const RectPeintre r6{240, 90, 60, 40};
  painter->ContourArrondi(&black, &r6, 8);
  // Uses the same rectangle as the rounded outline above, so the two differ visibly at the
  // corners.
  painter->ContourRectangle(&thick, &r6);
  // Row 3: pictures in modes, a cell, a colour key, a circle.
  IImagePeintre* gradient = load(MakePng(32, 16, &Gradient));
  IImagePeintre* disc = load(MakePng(30, 30, &Disc));
  Parameters parameters;
  const uint32_t modes[] = {1, 2, 3, 4, 5, 7, 10, 3 | 0x1000000};
  for (int i = 0; i < 8; ++i) {
    parameters.options = modes[i];
    // Frames are 44 wide at a step of 48, so 4 pixels part them; the last one runs from 346 to 390
    // and still fits the sheet's 400.
    const RectPeintre frame{10 + i * 48, 150, 44, 36};
    const DescBrosse grey = Brush(RGB(200, 200, 200));
    painter->Rectangle(&grey, nullptr, &frame);
    painter->DessineImage(gradient, &parameters, &frame);
  }
  // The loop leaves its last mode in the shared parameters, so the options are set anew.
  parameters.options = 1;
  const RectPeintre discAt{10, 195, 30, 30}, big{50, 195, 40, 40};
  painter->DessineImage(disc, &parameters, &discAt);
  parameters.options = 3 | 0x200000;
  painter->DessineImage(disc, &parameters, &big);
  // Texts: plain, right-aligned, translucent; a circle of the model module.
  LOGFONTW face{};
  // GDI takes a negative height as the character height, without the internal leading.
  face.lfHeight = -14;
  wcscpy(face.lfFaceName, L"Tahoma");
  Held<IPolicePeintre> font(painter->pclCreePoliceLogFont(&face, 1.0));
  const DescBrosse ink = Brush(RGB(0, 0, 0)), faint = Brush(RGB(0, 0, 160), 110);
  const RectPeintre line1{110, 195, 150, 18}, line2{110, 213, 150, 18};
  painter->DessineTexte(font.get(), &ink, L"Painter text", -1, &line1, DT_LEFT | DT_SINGLELINE);
  painter->DessineTexte(font.get(), &faint, L"translucent, right", -1, &line2, DT_RIGHT | DT_SINGLELINE);
  auto* models = static_cast<IModuleModele*>(ModuleService()->pclGetInterface(11, 70, L"MainModel", nullptr));
  ASSERT_NE(models, nullptr);
  IRenduModele* renderer = models->pclGetRendu();
  models->Libere();
  IModele* circle = renderer->pclCreeModele();
  circle->SetLargeurBord(3);
  circle->SetCouleurBord(RGB(20, 20, 120));
  const RemplissageModele fill{RGB(250, 210, 60), 0};
  circle->SetRemplissage(&fill);
  circle->SetForme(1, 20, 20);
  // A RECT holds edges, not a size as RectPeintre does: this one is 39 by 39.
  const RECT square{300, 190, 339, 229};
  renderer->DessineFond(painter.get(), circle, &square, nullptr, 1);
  renderer->DessineContour(painter.get(), &square, circle, nullptr);
  circle->nLibere();
  renderer->Libere();
  for (IImagePeintre* picture : pictures) picture->nLibere();
  module->Libere();

  // The point lies inside the red rectangle and outside the blue one, which starts at (40, 30), so
  // no blending changes it.
  EXPECT_EQ(sheet.Pixel(25, 25), RGB(220, 40, 40));
  // Without the variable no file is written, and the pixel above is the only drawn result that the
  // test checks.
  if (const char* path = getenv("OX_DRAWING_SHEET")) {
    std::wstring wide(path, path + strlen(path));
    EXPECT_TRUE(sheet.SavePng(wide.c_str()));
  }
}

}  // namespace
}  // namespace ox::host::test
