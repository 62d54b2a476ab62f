// The bar of items: where its three groups go, what the pointer hits, and the pixels it draws through the
// painter (background, menu glyph, text, recoloured pictures).
#include "draw/item_bar/item_bar.h"

#include <gtest/gtest.h>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "core/colours/colour.h"
#include "draw/canvas/drawing_primitives.h"
#include "draw/context/drawing_context.h"
#include "draw/frames/frame_fixture.h"

namespace ox::test {
namespace {

class ItemBarTest : public PainterTest {
 protected:
  void SetUp() override {
    if (!painter) GTEST_SKIP() << "no drawing module";
  }
  // An item holding a picture of the size, filled with the colour (0xAARRGGBB of the brush's opacity).
  CElementBarre* PictureItem(int32_t group, int width, int height, uint32_t colour, uint8_t alpha = 255) {
    IImagePeintre* picture = Picture(width, height, [&](IPeintre* into) {
      DescBrosse brush = BrossePrimitive(colour);
      brush.nAlpha = alpha;
      const RectPeintre all{0, 0, width, height};
      into->Rectangle(&brush, nullptr, &all);
    });
    auto* item = new CElementBarre(kItemPicture, group);
    picture->nAjouteReference();  // the item's, beside the test's
    item->SetImage(picture);
    return item;
  }
  int CountOf(COLORREF colour, const RECT& zone) const {
    int count = 0;
    for (int y = zone.top; y < zone.bottom; ++y)
      for (int x = zone.left; x < zone.right; ++x) count += bitmap.Pixel(x, y) == colour;
    return count;
  }
};

TEST_F(ItemBarTest, PlacesTheThreeGroupsAndFindsItemsUnderThePointer) {
  CBarreElements bar;
  bar.nHauteur = 24;
  bar.AjouteElement(PictureItem(kGroupLeft, 20, 4, RGB(0, 0, 0)));
  bar.AjouteElement(PictureItem(kGroupLeft, 30, 4, RGB(0, 0, 0)));
  bar.AjouteElement(PictureItem(kGroupCentre, 40, 4, RGB(0, 0, 0)));
  bar.AjouteElement(PictureItem(kGroupRight, 24, 4, RGB(0, 0, 0)));
  bar.AjouteElement(PictureItem(3, 10, 4, RGB(0, 0, 0)));  // no such group
  bar.nLargeurFixe = 300;
  bar.Place(CRectangle(0, 0, 400, 300), painter);
  EXPECT_EQ(bar.rect.y, 276);
  EXPECT_EQ(bar.rect.nLargeur, 300);
  const int expected[] = {10, 30, 130, 266};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bar.pclElement(i)->rect.x, expected[i]) << i;
  EXPECT_EQ(bar.pclElement(4), nullptr);

  int clicks = 0;
  bar.pclElement(0)->gestionnaires.push_back([&](CElementBarre&) { ++clicks; });
  EXPECT_EQ(bar.bSurvol(POINT{10 - 25, 5}), 0);
  EXPECT_EQ(bar.bSurvol(POINT{10 - 31, 5}), 1);
  EXPECT_EQ(bar.bClic(POINT{12, 5}), 0);
  EXPECT_EQ(clicks, 1);
  // As an element, its controller takes a press on an item as a click and leaves the rest to others.
  const std::unique_ptr<CControleurElement> controller = bar.pclCreeControleur();
  EXPECT_FALSE(controller->bDeplacement(POINT{12, 5}));
  EXPECT_TRUE(controller->bDeplacement(POINT{12, 100}));
  EXPECT_FALSE(controller->bBoutonEnfonce(POINT{12, 5}));
  EXPECT_TRUE(controller->bBoutonEnfonce(POINT{12, 100}));
  EXPECT_EQ(clicks, 2);

  CElementBarre text(kItemText, kGroupLeft);
  text.sTexte.Affecte(L"Menu");
  EXPECT_EQ(bar.MesureElement(text, painter).cx, 0);  // no DPI known: nothing to measure with
  bar.nDpi = 96;
  EXPECT_EQ(bar.MesureElement(text, nullptr).cx, 0);  // nor without a painter
  const SIZE size = bar.MesureElement(text, painter);
  EXPECT_GT(size.cx, 10);
  EXPECT_GT(size.cy, 5);
  bar.nDpi = 192;  // the font is made once, at the first measurement
  EXPECT_EQ(bar.MesureElement(text, painter).cx, size.cx);
  CBarreElements large;
  large.nDpi = 192;
  EXPECT_GT(large.MesureElement(text, painter).cx, size.cx * 3 / 2);
}

TEST_F(ItemBarTest, DrawsItsBackgroundAndTheMenuGlyph) {
  CBarreElements bar;
  bar.nHauteur = 24;
  bar.bBas = 0;
  bar.nCouleurFond = RGB(0, 0, 128);
  bar.nCouleurTexte = RGB(255, 255, 0);
  bar.AjouteElement(new CElementBarre(kItemMenuGlyph, kGroupLeft));
  bar.Place(CRectangle(0, 8, 200, 32), painter);
  bar.Dessine(painter);
  EXPECT_EQ(bitmap.Pixel(100, 7), RGB(255, 255, 255));  // above the bar
  EXPECT_EQ(bitmap.Pixel(100, 20), RGB(0, 0, 128));     // the background colour
  // Three lines in the text colour at 2, 2 + d and 2 + 2d below the bar's top, d = (24 - 4) / 3 = 6.
  for (const int line : {2, 8, 14}) EXPECT_EQ(bitmap.Pixel(20, 8 + line), RGB(255, 255, 0)) << line;
  EXPECT_EQ(bitmap.Pixel(20, 8 + 5), RGB(0, 0, 128));
  EXPECT_EQ(bitmap.Pixel(10 + 24 + 3, 8 + 2), RGB(0, 0, 128));  // past the glyph's right end

  // No colour and the default colour leave what is there; the origin moves the whole bar.
  bitmap.Fill(RGB(255, 255, 255));
  bar.nCouleurFond = kSansCouleur;
  bar.Dessine(painter, POINT{100, 50});
  EXPECT_EQ(bitmap.Pixel(100 + 100, 50 + 20), RGB(255, 255, 255));
  EXPECT_EQ(bitmap.Pixel(100 + 20, 50 + 8 + 2), RGB(255, 255, 0));

  // Its view draws it with the painter and origin of the drawing context.
  bitmap.Fill(RGB(255, 255, 255));
  CContexteDessin ctx(bitmap.Dc(), POINT{100, 50}, 0);
  ctx.pclPeintreExterne = painter;
  bar.pclCreePeintre()->Dessine(ctx);
  EXPECT_EQ(bitmap.Pixel(100 + 20, 50 + 8 + 2), RGB(255, 255, 0));
  EXPECT_EQ(bitmap.Pixel(20, 8 + 2), RGB(255, 255, 255));
}

TEST_F(ItemBarTest, APictureTakesTheTextColourAndTheOriginalIsLeftAsItWas) {
  bitmap.Fill(RGB(0, 0, 0));
  CBarreElements bar;
  bar.nHauteur = 24;
  bar.bBas = 0;
  bar.nCouleurFond = kSansCouleur;
  bar.nCouleurTexte = RGB(0, 255, 0);
  CElementBarre* item = PictureItem(kGroupLeft, 4, 24, RGB(255, 255, 255));
  IImagePeintre* original = item->pclImage;
  bar.AjouteElement(item);
  ASSERT_NE(item->pclImage, original);  // a copy, the item's own
  bar.Place(CRectangle(0, 0, 64, 24), painter);
  bar.Dessine(painter);
  EXPECT_EQ(bitmap.Pixel(11, 1), RGB(0, 255, 0));
  EXPECT_EQ(bitmap.Pixel(20, 1), RGB(0, 0, 0));
  const RectPeintre at{40, 0, 4, 24};
  painter->DessineImage(original, nullptr, &at);
  EXPECT_EQ(bitmap.Pixel(41, 1), RGB(255, 255, 255));

  // Half-transparent pixels keep their alpha: on black they show half the colour.
  CBarreElements half;
  half.nHauteur = 24;
  half.bBas = 0;
  half.nCouleurFond = kSansCouleur;
  half.nCouleurTexte = RGB(0, 255, 0);
  half.AjouteElement(PictureItem(kGroupLeft, 4, 24, RGB(255, 255, 255), 128));
  half.Place(CRectangle(0, 40, 64, 24), painter);
  half.Dessine(painter);
  const COLORREF blended = bitmap.Pixel(11, 41);
  EXPECT_EQ(GetRValue(blended), 0);
  EXPECT_NEAR(GetGValue(blended), 128, 2);
}

TEST_F(ItemBarTest, TextIsDrawnCentredInItsItemInTheTextColour) {
  CBarreElements bar;
  bar.nHauteur = 40;
  bar.bBas = 0;
  bar.nDpi = 96;
  bar.nCouleurFond = RGB(255, 255, 255);
  bar.nCouleurTexte = RGB(200, 0, 0);
  auto* text = new CElementBarre(kItemText, kGroupCentre);
  text->sTexte.Affecte(L"WWW");
  bar.AjouteElement(text);
  bar.Place(CRectangle(0, 0, 200, 40), painter);
  bar.Dessine(painter);
  const SIZE size = bar.MesureElement(*text, painter);
  const RECT item{text->rect.x, 0, text->rect.x + text->rect.nLargeur, 40};
  EXPECT_EQ(text->rect.x, (200 - size.cx) / 2);
  // Dark red strokes inside the item, none outside it; the band of the text is centred on the bar.
  int reds = 0, top = 40, bottom = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      const COLORREF pixel = bitmap.Pixel(x, y);
      if (GetRValue(pixel) - GetGValue(pixel) < 40) continue;  // white, or nearly
      ++reds;
      EXPECT_TRUE(x >= item.left - 1 && x <= item.right) << x;
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  EXPECT_GT(reds, 10);
  EXPECT_NEAR((top + bottom) / 2.0, 20, 4);
  EXPECT_TRUE(SaveSheet(bitmap, L"item_bar_text"));
}

}  // namespace
}  // namespace ox::test
