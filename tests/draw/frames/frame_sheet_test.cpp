// A sheet of what the frame styles draw, written as PNGs when OX_SHEET_DIR names a folder, for a person to look
// at: every frame kind read from its record with the caption frames, the gradients and rounded fills, and a
// nine-zone frame at several sizes, in both cells and at 144 DPI.
#include <gtest/gtest.h>

#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <string>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/effects/drop_shadow.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_model.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/services/standard_icons.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);

// A sheet with a painter of the host's drawing module on it.
class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    IFabriquePeintre* module = HostDrawingModule();
    if (!module) GTEST_SKIP() << "no drawing module";
    sheet.Fill(kPaper);
    painter = module->pclCreePeintre(sheet.Dc(), 0);
    module->Libere();
    ASSERT_NE(painter, nullptr);
  }
  void TearDown() override {
    for (IImagePeintre* picture : pictures) picture->nLibere();
    if (painter) painter->nLibere();
  }
  CContexteDessin Context() {
    CContexteDessin context(sheet.Dc(), POINT{0, 0}, 0);
    context.pclPeintreExterne = painter;
    return context;
  }
  // A picture of filled rectangles {x, y, width, height, colour}.
  IImagePeintre* Picture(int width, int height, const std::vector<std::pair<RectPeintre, COLORREF>>& boxes) {
    IFabriquePeintre* module = HostDrawingModule();
    IImagePeintre* picture = module->pclCreeImage(0);
    module->Libere();
    if (!picture || !picture->bCreeSurface(width, height)) return nullptr;
    pictures.push_back(picture);
    IPeintre* p = picture->pclGetPeintre();
    for (const auto& [box, colour] : boxes) {
      const DescBrosse brush{nullptr, sizeof(DescBrosse), 0, kBrushFilled, colour, 255};
      p->Rectangle(&brush, nullptr, &box);
    }
    p->nLibere();
    return picture;
  }

  Bitmap sheet{880, 700};
  IPeintre* painter = nullptr;
  std::vector<IImagePeintre*> pictures;
};

// A frame record by hand: kind, colours, width, corners of the rounded kinds, then the block with the image
// of image frames, no fill, an empty model for model frames and the side flag.
CFluxMemoire FrameRecord(int kind, int width) {
  constexpr uint32_t kCorner = 12;
  CFluxMemoire stream;
  Append(stream, {kFrameRecordVersion, uint32_t(kind), RGB(225, 235, 250), RGB(190, 40, 40), RGB(40, 60, 190),
                  uint32_t(width)});
  if (kind == kFrameRounded || kind == kFrameRoundedClipped || kind == kFrameRoundedLit || kind == kFrameRoundedButton)
    Append(stream, {kCorner, kCorner});
  CFluxMemoire block;
  if (kind == kFrameImage) {
    block.EcritChaineUTF8(L"skin.png", false);
    Append(block, {701, 4, 4, 4, 4, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});  // margins 4, every zone drawn
    Append(block, {1});                                                    // one image
  }
  Append(block, {0});                           // no fill
  if (kind == kFrameModel) Append(block, {0});  // an empty model: the module's own
  Append(block, {1});                           // every side
  Append(stream, {block.nTaille() + 4});
  stream.Ecrit(block.pDonnees(), block.nTaille());
  stream.Positionne(0, kSeekFromStart);
  return stream;
}

// Every kind read from its record, at widths 1 and 3, then the caption frames in each placement mode.
TEST_F(SheetTest, EveryFrameKindFromItsRecord) {
  RemplaceSourceModuleModele(&HostModelModule);
  constexpr int kColumns = 8, kCellWidth = 96, kCellHeight = 64, kGap = 12;
  IImagePeintre* skin = Picture(12, 12, {{{0, 0, 12, 12}, RGB(60, 60, 120)}, {{4, 4, 4, 4}, RGB(250, 220, 120)}});
  ASSERT_NE(skin, nullptr);
  int cell = 0;
  auto next = [&] {
    const int column = cell % kColumns, row = cell / kColumns;
    ++cell;
    const int left = kGap + column * (kCellWidth + kGap), top = kGap + row * (kCellHeight + kGap);
    return RECT{left, top, left + kCellWidth, top + kCellHeight};
  };
  for (int width : {1, 3}) {
    for (int kind = kFrameFirstKind; kind <= kFrameLastKind; ++kind) {
      CFluxMemoire record = FrameRecord(kind, width);
      CCadre frame;
      CCadre::Lit(record, frame);
      EXPECT_EQ(frame.nGenre, kind);
      if (kind == kFrameImage) frame.pclImageCadre->SetSource(skin);
      frame.SetRect(next());
      CContexteDessin context = Context();
      frame.Dessine(context);
    }
    cell = (cell + kColumns - 1) / kColumns * kColumns;
  }
  const wchar_t* captions[] = {L"Above", L"Beside", L"In the border", L"Inside", L"Inside, margins"};
  for (int mode = kCaptionAboveBelow; mode <= kCaptionInsideWithMargins; ++mode) {
    CCadreLibelle frame;
    frame.SetGenre(mode == kCaptionInBorder ? kFrameEtched : kFrameSunken3D);
    frame.nCouleurFond = RGB(225, 235, 250);
    frame.SetCouleur(RGB(190, 40, 40));
    frame.nModeLibelle = mode;
    if (mode == kCaptionBeside || mode >= kCaptionInside) frame.SetLargeurLibelle(40);
    frame.SetRectExterieur(next());
    CContexteDessin context = Context();
    frame.Mesure(context, captions[mode]);
    frame.CalculeDisposition();
    frame.DessineLibelleBord(context, captions[mode], mode == kCaptionInsideWithMargins);
    // The background fills the whole inside of the border, whatever room the caption takes.
    RECT inside;
    frame.CCadre::GetRectInterieur(frame.GetRect(), &inside);
    EXPECT_EQ(sheet.Pixel(inside.right - 2, inside.top + 1), RGB(225, 235, 250)) << mode;
  }
  RemplaceSourceModuleModele(nullptr);
  EXPECT_TRUE(SaveSheet(sheet, L"frame_sheet"));
}

// Gradients of two and four colours in each straight direction and two diagonals, then rounded and elliptic
// fills on a dark ground whose corners must stay dark.
TEST_F(SheetTest, Gradients) {
  constexpr COLORREF kGround = RGB(40, 40, 40);
  constexpr int kWidth = 120, kHeight = 80, kGap = 12, kCorner = 30;
  // Red to yellow through green at 30 % and blue at 70 %, or plain red to yellow.
  const wchar_t* fourStops = L"255,65535,%d,4,65280,30,16711680,70";
  const wchar_t* twoStops = L"255,65535,%d,2";
  const int angles[] = {0, 90, 180, 270, 45, 135};
  int column = 0, row = 0;
  for (const wchar_t* pattern : {fourStops, twoStops}) {
    for (int angle : angles) {
      wchar_t description[64];
      swprintf(description, 64, pattern, angle);
      CFond fill;
      fill.SetDescription(description);
      const int left = kGap + column * (kWidth + kGap), top = kGap + row * (kHeight + kGap);
      CContexteDessin context = Context();
      fill.DessineDegrade(context, RECT{left, top, left + kWidth, top + kHeight});
      ++column;
    }
    column = 0, ++row;
  }
  // The direction: at 0 red on the left, yellow on the right, green before blue; at 270 yellow at the top.
  const int top = kGap, left = kGap, middle = kGap + kHeight / 2;
  EXPECT_EQ(sheet.Pixel(left, middle), RGB(255, 0, 0));
  EXPECT_EQ(sheet.Pixel(left + kWidth * 30 / 100, middle), RGB(0, 255, 0));
  EXPECT_EQ(sheet.Pixel(left + kWidth * 70 / 100, middle), RGB(0, 0, 255));
  const int up = kGap + 3 * (kWidth + kGap);
  EXPECT_EQ(sheet.Pixel(up + kWidth / 2, top), RGB(255, 255, 0));
  EXPECT_EQ(sheet.Pixel(up + kWidth / 2, top + kHeight * 70 / 100), RGB(0, 255, 0));

  const RECT ground{kGap, kGap + 2 * (kHeight + kGap), kGap + 4 * (kWidth + kGap), kGap + 3 * (kHeight + kGap)};
  FillRect(sheet.Dc(), &ground, ox::GdiObject<HBRUSH>(CreateSolidBrush(kGround)).get());
  CFond fill;
  fill.SetDescription(L"255,65535,90,4,65280,30,16711680,70");
  const RECT rounded{ground.left + kGap, ground.top + 6, ground.left + kGap + kWidth, ground.top + 6 + kHeight - 12};
  const RECT ellipse{rounded.right + kGap, rounded.top, rounded.right + kGap + kWidth, rounded.bottom};
  {
    CContexteDessin context = Context();
    fill.DessineDegradeArrondi(context, rounded, kCorner, kCorner);
    fill.DessineDegradeEllipse(context, ellipse);
  }
  for (const RECT& r : {rounded, ellipse}) {
    EXPECT_EQ(sheet.Pixel(r.left, r.top), kGround);
    EXPECT_EQ(sheet.Pixel(r.right - 1, r.bottom - 1), kGround);
    EXPECT_NE(sheet.Pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2), kGround);
  }
  EXPECT_NE(sheet.Pixel(rounded.left + kCorner, rounded.top + 1), kGround);  // the straight top edge is filled
  EXPECT_TRUE(SaveSheet(sheet, L"gradients"));
}

// A two-cell skin of red 10-pixel corners, green edges with black marks every 5 pixels and a blue or yellow
// centre, drawn at growing sizes, edges and centre repeated or stretched, in each cell and at 144 DPI.
TEST_F(SheetTest, NineZoneFrames) {
  constexpr int kCell = 30, kMargin = 10, kMark = 5;
  std::vector<std::pair<RectPeintre, COLORREF>> boxes;
  for (int cell = 0; cell < 2; ++cell) {
    const int x0 = cell * kCell;
    boxes.push_back({{x0, 0, kCell, kCell}, RGB(0, 160, 0)});
    for (int m = kMargin; m < 2 * kMargin; m += kMark) {
      boxes.push_back({{x0 + m, 0, 1, kMargin}, RGB(0, 0, 0)});
      boxes.push_back({{x0 + m, 2 * kMargin, 1, kMargin}, RGB(0, 0, 0)});
      boxes.push_back({{x0, m, kMargin, 1}, RGB(0, 0, 0)});
      boxes.push_back({{x0 + 2 * kMargin, m, kMargin, 1}, RGB(0, 0, 0)});
    }
    boxes.push_back({{x0 + kMargin, kMargin, kMargin, kMargin}, cell ? RGB(255, 200, 0) : RGB(0, 0, 255)});
    for (int cx : {0, 2 * kMargin})
      for (int cy : {0, 2 * kMargin}) boxes.push_back({{x0 + cx, cy, kMargin, kMargin}, RGB(255, 0, 0)});
  }
  IImagePeintre* skin = Picture(2 * kCell, kCell, boxes);
  ASSERT_NE(skin, nullptr);
  struct Row {
    int repeat, state, dpi;
  } rows[] = {{1, 0, 96}, {0, 0, 96}, {1, 1, 96}, {1, 0, 144}};
  const SIZE sizes[] = {{30, 30}, {60, 40}, {120, 60}, {200, 30}, {24, 90}};
  int top = 12;
  for (const Row& row : rows) {
    int left = 12, tallest = 0;
    for (const SIZE& size : sizes) {
      CImageCadre frame;
      frame.SetMarges(kMargin, kMargin, kMargin, kMargin);
      frame.bRepeteHautBas = frame.bRepeteGaucheDroite = frame.bRepeteCentre = row.repeat;
      frame.SetEtats(2, row.state, 1, 0);
      frame.SetDpi(row.dpi, row.dpi);
      frame.SetSource(skin);
      const int width = size.cx * row.dpi / kReferenceDpi, height = size.cy * row.dpi / kReferenceDpi;
      CContexteDessin context = Context();
      frame.Dessine(context, width, height, 0xFF000000, left, top);
      // The corners keep their size: red up to the margin (scaled), never beyond.
      const int corner = kMargin * row.dpi / kReferenceDpi;
      EXPECT_EQ(sheet.Pixel(left + corner - 1, top + corner - 1), RGB(255, 0, 0)) << size.cx << " " << row.dpi;
      EXPECT_EQ(sheet.Pixel(left + width - corner, top + height - corner), RGB(255, 0, 0)) << size.cx;
      if (width > 2 * corner && height > 2 * corner)
        EXPECT_EQ(sheet.Pixel(left + width / 2, top + height / 2), row.state ? RGB(255, 200, 0) : RGB(0, 0, 255))
            << size.cx << " " << row.dpi;
      left += width + 12;
      tallest = std::max(tallest, height);
    }
    top += tallest + 12;
  }
  EXPECT_TRUE(SaveSheet(sheet, L"nine_zone"));
}

// Pictures with their drop shadows on a pale ground: the default shadow, a wider and softer one, one cast to
// the left for right-to-left layouts and a darker one.
TEST_F(SheetTest, DropShadows) {
  constexpr COLORREF kGround = RGB(235, 240, 250);
  constexpr int kWidth = 80, kHeight = 50, kGap = 30;
  const RECT ground{0, 0, 5 * (kWidth + kGap), kHeight + 2 * kGap};
  FillRect(sheet.Dc(), &ground, ox::GdiObject<HBRUSH>(CreateSolidBrush(kGround)).get());
  IImagePeintre* picture =
      Picture(kWidth, kHeight, {{{0, 0, kWidth, kHeight}, RGB(40, 90, 170)}, {{6, 6, 30, 20}, RGB(250, 220, 120)}});
  ASSERT_NE(picture, nullptr);
  struct Setting {
    int blur, dx, dy, intensity;
    bool rightToLeft;
  } settings[] = {{5, 2, 2, 50, false}, {9, 6, 6, 50, false}, {5, 4, 4, 50, true}, {5, 4, 4, 10, false}};
  // The shadow draws its picture through a painter of its own.
  RemplaceSourceModuleDessin(&HostDrawingModule);
  int left = kGap;
  for (const Setting& setting : settings) {
    COmbrePorteeImage shadow(picture);
    shadow.SetTailleFlou(setting.blur);
    shadow.bDroiteAGauche = setting.rightToLeft;
    shadow.SetDecalage(setting.dx, setting.dy);
    shadow.SetIntensite(setting.intensity);
    shadow.SetTaille(kWidth + shadow.nMargeX, kHeight + shadow.nMargeY);
    shadow.Affiche(sheet.Dc(), left, kGap);
    // Beyond the picture, at its lower right (lower left when cast to the left), the ground is darker.
    const int x = setting.rightToLeft ? left - 2 : left + kWidth + 1;
    EXPECT_LT(GetRValue(sheet.Pixel(x, kGap + kHeight / 2)), GetRValue(kGround)) << setting.blur;
    EXPECT_EQ(sheet.Pixel(left + 10, kGap + 10), RGB(250, 220, 120));
    left += kWidth + kGap;
  }
  RemplaceSourceModuleDessin(nullptr);
  EXPECT_TRUE(SaveSheet(sheet, L"drop_shadows"));
}

// Every standard icon code of the first range, each saved by the drawing module as a picture of its own and
// drawn back at twice its size, twelve to a row: the paper shows where they are transparent.
TEST_F(SheetTest, StandardIcons) {
  Allocateur();
  RemplaceSourceModuleDessin(&HostDrawingModule);
  constexpr int kPerRow = 12, kCell = 40, kGap = 12;
  for (int32_t code = 0; code < 120; ++code) {
    CValeur icon;
    ASSERT_TRUE(pclImageIconeStandard(code, kImageFormatMemory, icon)) << code;
    CChaineVMA bytes;
    ASSERT_EQ(icon.nGetTamponVM(bytes), 0);
    IImagePeintre* picture = pclCreeImagePeintre();
    ASSERT_NE(picture, nullptr);
    pictures.push_back(picture);
    ASSERT_TRUE(picture->bChargeMemoire(bytes.pTexte(), uint32_t(bytes.nLongueur()), kImageFormatMemory, 0));
    const RectPeintre whole{0, 0, 16, 16};
    const RectPeintre place{kGap + code % kPerRow * (kCell + kGap), kGap + code / kPerRow * (kCell + kGap), 32, 32};
    painter->DessinePartieImage(picture, &whole, &place, nullptr);
  }
  RemplaceSourceModuleDessin(nullptr);
  EXPECT_TRUE(SaveSheet(sheet, L"standard_icons"));
}

}  // namespace
}  // namespace ox::test
