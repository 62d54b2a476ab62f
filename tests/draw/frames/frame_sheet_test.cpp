// A sheet of what the frame styles draw, written as PNGs when OX_SHEET_DIR names a folder, for a person to look
// at: every frame kind read from its record with the caption frames, the gradients and rounded fills, and a
// nine-zone frame at several sizes, in both cells and at 144 DPI.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "draw/context/drawing_context.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_model.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);

// Writes the bitmap as NAME.png into the folder that OX_SHEET_DIR names, if any.
void Save(const Bitmap& sheet, const wchar_t* name) {
  const char* folder = getenv("OX_SHEET_DIR");
  if (!folder) return;
  const std::wstring path = std::wstring(folder, folder + strlen(folder)) + L"\\" + name + L".png";
  EXPECT_TRUE(sheet.SavePng(path.c_str()));
}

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
  Save(sheet, L"frame_sheet");
}

}  // namespace
}  // namespace ox::test
