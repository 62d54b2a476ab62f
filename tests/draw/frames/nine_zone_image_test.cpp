// Nine-zone image frames: corners keep their size, edges repeat or stretch, the cell follows the state and
// the margins scale with the resolution.

#include <vector>

#include <gtest/gtest.h>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/services/module_buffer.h"
#include "frame_fixture.h"
#include "support/bmp_file.h"

namespace ox::test {
namespace {

constexpr COLORREF kCorner = RGB(255, 0, 0);
constexpr COLORREF kEdge = RGB(0, 160, 0);
constexpr COLORREF kStripe = RGB(0, 0, 0);
constexpr COLORREF kCentre = RGB(0, 0, 255);
constexpr COLORREF kSecondCentre = RGB(255, 200, 0);
constexpr int kCell = 30, kMargin = 10;

// A strip of two 30 x 30 cells: red 10-pixel corners, green edges with a black stripe at their first pixel
// (so that a repeated edge shows the stripe every 10 pixels), and a blue (first) or yellow (second) centre.
class NineZoneTest : public PainterTest {
 protected:
  void SetUp() override {
    if (!painter) GTEST_SKIP() << "no drawing module";
    picture = Picture(2 * kCell, kCell, [](IPeintre* p) {
      auto fill = [p](int x, int y, int w, int h, COLORREF colour) {
        DescBrosse brush{};
        brush.nTaille = sizeof brush;
        brush.nStyle = kBrushFilled;
        brush.nCouleur = colour;
        brush.nAlpha = 255;
        const RectPeintre r{x, y, w, h};
        p->Rectangle(&brush, nullptr, &r);
      };
      for (int cell = 0; cell < 2; ++cell) {
        const int x0 = cell * kCell;
        fill(x0, 0, kCell, kCell, kEdge);
        fill(x0 + kMargin, kMargin, kMargin, kMargin, cell ? kSecondCentre : kCentre);
        fill(x0 + kMargin, 0, 1, kMargin, kStripe);  // top edge
        for (int cx : {0, 2 * kMargin})
          for (int cy : {0, 2 * kMargin}) fill(x0 + cx, cy, kMargin, kMargin, kCorner);
      }
    });
    ASSERT_NE(picture, nullptr);
  }
  void Draw(CImageCadre& frame, int width, int height, int x = 10, int y = 10) {
    CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
    context.pclPeintreExterne = painter;
    frame.Dessine(context, width, height, 0xFF000000, x, y);
  }
  void Prepare(CImageCadre& frame) {
    frame.SetMarges(kMargin, kMargin, kMargin, kMargin);
    frame.SetEtats(2, 0, 1, 0);
    frame.SetSource(picture);
  }
  IImagePeintre* picture = nullptr;
};

TEST_F(NineZoneTest, CornersKeepTheirSizeAtAnySize) {
  for (SIZE size : {SIZE{40, 40}, SIZE{200, 120}, SIZE{31, 25}}) {
    bitmap.Fill(RGB(255, 255, 255));
    CImageCadre frame;
    Prepare(frame);
    Draw(frame, size.cx, size.cy);
    const int right = 10 + size.cx, bottom = 10 + size.cy;
    EXPECT_EQ(bitmap.Pixel(10, 10), kCorner) << size.cx;
    EXPECT_EQ(bitmap.Pixel(19, 19), kCorner) << size.cx;
    EXPECT_EQ(bitmap.Pixel(right - 1, bottom - 1), kCorner) << size.cx;
    EXPECT_EQ(bitmap.Pixel(right - 10, bottom - 10), kCorner) << size.cx;
    EXPECT_EQ(bitmap.Pixel(right, bottom), RGB(255, 255, 255)) << size.cx;
  }
}

TEST_F(NineZoneTest, EdgesRepeatOrStretch) {
  CImageCadre tiled;
  Prepare(tiled);
  Draw(tiled, 200, 60);
  // Repeated top edge: the stripe at its first pixel comes back every 10 pixels.
  EXPECT_EQ(bitmap.Pixel(20, 12), kStripe);
  EXPECT_EQ(bitmap.Pixel(30, 12), kStripe);
  EXPECT_EQ(bitmap.Pixel(25, 12), kEdge);

  bitmap.Fill(RGB(255, 255, 255));
  CImageCadre stretched;
  Prepare(stretched);
  stretched.bRepeteHautBas = 0;
  Draw(stretched, 200, 60);
  // One stretched stripe: black from the edge's start over several pixels, and no second stripe.
  EXPECT_EQ(bitmap.Pixel(20, 12), kStripe);
  EXPECT_EQ(bitmap.Pixel(60, 12), kEdge);
  EXPECT_EQ(bitmap.Pixel(110, 40), kCentre);
}

TEST_F(NineZoneTest, StateChangesTheCell) {
  CCadre frame;
  frame.SetGenre(kFrameImage);
  frame.SetNombreImages(2);
  frame.pclImageCadre->SetMarges(kMargin, kMargin, kMargin, kMargin);
  frame.pclImageCadre->SetSource(picture);
  frame.SetRect(RECT{10, 10, 110, 70});
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  frame.Dessine(context);
  EXPECT_EQ(bitmap.Pixel(60, 40), kCentre);
  frame.DessineEtat(context, 1);
  EXPECT_EQ(bitmap.Pixel(60, 40), kSecondCentre);
  EXPECT_EQ(frame.nGenre, kFrameImage);
}

TEST_F(NineZoneTest, MarginsScaleAt144Dpi) {
  CImageCadre frame;
  Prepare(frame);
  frame.SetDpi(144, 144);
  EXPECT_EQ(frame.nMargeGaucheEchelle, 15);
  EXPECT_EQ(frame.nEtatEchelle, kMarginsScaled);
  Draw(frame, 120, 90);
  EXPECT_EQ(bitmap.Pixel(10 + 14, 10 + 14), kCorner) << "the corner covers 15 pixels";
  EXPECT_NE(bitmap.Pixel(10 + 16, 10 + 16), kCorner);
  EXPECT_EQ(bitmap.Pixel(10 + 119, 10 + 89), kCorner);
  EXPECT_EQ(bitmap.Pixel(10 + 105, 10 + 75), kCorner);
}

// Every zone reaches the painter with the frame's display parameters: their transparent colour (magenta by
// default) keys the picture, and their mode tells how the resolution scales the zone.
TEST_F(NineZoneTest, ZonesCarryTheFramesDisplayParameters) {
  // An opaque 24-bit bitmap file: green, with a magenta top-left corner.
  const std::vector<uint8_t> file =
      BmpFile(kCell, kCell, [](int x, int y) { return x < kMargin && y < kMargin ? RGB(255, 0, 255) : kEdge; });
  IFabriquePeintre* module = HostDrawingModule();
  IImagePeintre* keyed = module->pclCreeImage(0);
  module->Libere();
  ASSERT_NE(keyed, nullptr);
  pictures.push_back(keyed);
  ASSERT_TRUE(keyed->bChargeMemoire(file.data(), uint32_t(file.size()), kImageFormatMemory, 0));
  CImageCadre frame;
  frame.SetMarges(kMargin, kMargin, kMargin, kMargin);
  frame.SetSource(keyed);
  Draw(frame, 60, 60);
  EXPECT_EQ(bitmap.Pixel(12, 12), RGB(255, 255, 255)) << "the magenta corner is transparent";
  EXPECT_EQ(bitmap.Pixel(40, 12), kEdge);

  // The corners are drawn last: their mode stays in the parameters.
  const struct {
    int dpi;
    uint32_t mode;
  } cases[] = {{96, 1}, {72, 0x200003}, {120, 0x200003}, {144, 3}, {192, 3}};
  for (const auto& c : cases) {
    CImageCadre scaled;
    Prepare(scaled);
    scaled.SetDpi(c.dpi, c.dpi);
    Draw(scaled, 120, 90);
    EXPECT_EQ(scaled.paramImage.nGetOptions(), c.mode) << c.dpi;
  }
}

TEST_F(NineZoneTest, FillObjectPaintsTheUndrawnZonesOnly) {
  constexpr COLORREF kFill = RGB(200, 0, 200);
  CImageCadre frame;
  Prepare(frame);
  frame.abZones[kNineZoneCentre] = 0;
  frame.abZones[0] = 0;
  CFond fond;
  fond.SetCouleur1(kFill);
  fond.SetCouleur2(kFill);
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  frame.DessineAvecFond(context, 10, 10, 60, 60, &fond);
  EXPECT_EQ(bitmap.Pixel(40, 40), kFill) << "centre";
  EXPECT_EQ(bitmap.Pixel(12, 12), kFill) << "top-left corner";
  EXPECT_EQ(bitmap.Pixel(68, 12), kCorner) << "top-right corner";
  EXPECT_EQ(bitmap.Pixel(45, 12), kEdge) << "top edge";

  // Without a fill object, a plain drawing with the default colour leaves undrawn zones alone.
  bitmap.Fill(RGB(255, 255, 255));
  frame.Dessine(context, 60, 60, 0xFF000000, 10, 10);
  EXPECT_EQ(bitmap.Pixel(40, 40), RGB(255, 255, 255));
}

TEST_F(NineZoneTest, CentreColourReadsTheCellOfTheColumn) {
  CImageCadre frame;
  EXPECT_EQ(frame.nCouleurCentre(0, 0), 0u) << "no picture";
  Prepare(frame);
  EXPECT_EQ(frame.nCouleurCentre(0, 0xFF000000), kCentre);
  EXPECT_EQ(frame.nCouleurCentre(1, 0xFF000000), kSecondCentre);
  frame.SetMarges(kCell, kCell, kCell, kCell);
  EXPECT_EQ(frame.nCouleurCentre(0, 0xFF000000), 0u) << "no centre zone";
}

TEST_F(NineZoneTest, SourceTakesTheCompanionAndImageValueWithoutModuleLeavesNone) {
  CImageCadre frame;
  Prepare(frame);
  EXPECT_FALSE(frame.bEstSvg());
  frame.SetImage(nullptr);
  EXPECT_EQ(frame.pclGetSource(), nullptr);
  EXPECT_EQ(frame.nCouleurCentre(0, 0), 0u);
}

// A value holding the bytes of a picture file becomes the frame's picture; a value that names no file, or
// whose bytes are no picture, leaves the frame without one.
TEST_F(NineZoneTest, ImageValueBecomesThePicture) {
  Allocateur();
  ox::TamponModule png;
  ASSERT_TRUE(picture->bSauveTampon(&png, kImageFormatMemory));
  CChaineVMA bytes;
  bytes.nAffecte(reinterpret_cast<const char*>(png.pOctets()), png.nTaille);
  CValeur value;
  value.SetType28(bytes);
  RemplaceSourceModuleDessin(&HostDrawingModule);
  CImageCadre frame;
  frame.SetMarges(kMargin, kMargin, kMargin, kMargin);
  frame.SetEtats(2, 1, 1, 0);
  frame.SetImage(&value);
  ASSERT_NE(frame.pclGetSource(), nullptr);
  Draw(frame, kCell, kCell);
  EXPECT_EQ(bitmap.Pixel(25, 25), kSecondCentre) << "the second cell of the decoded picture";
  EXPECT_EQ(bitmap.Pixel(11, 11), kCorner);

  CValeur missing;
  missing.SetChaine(L"no such picture.png");
  frame.SetImage(&missing);
  EXPECT_EQ(frame.pclGetSource(), nullptr);
  CChaineVMA junk;
  junk.nAffecte("not a picture", 13);
  CValeur garbage;
  garbage.SetType28(junk);
  frame.SetImage(&garbage);
  EXPECT_EQ(frame.pclGetSource(), nullptr);
  RemplaceSourceModuleDessin(nullptr);
}

}  // namespace
}  // namespace ox::test
