// The text style with a picture: the size of the two laid out beside or above each other, and a strip of states
// counted one cell wide.
#include "draw/text/text_style_image.h"

#include <gtest/gtest.h>

#include <wchar.h>

#include "draw/context/drawing_context.h"
#include "draw/fonts/dpi_source.h"
#include "draw/text/canvas.h"
#include "support/fake_picture.h"

namespace {

class Picture : public ox::test::FakePicture {
 public:
  Picture(int32_t width, int32_t height) : width_(width), height_(height) {}
  int32_t OXTHISCALL nGetLargeur() override { return width_; }
  int32_t OXTHISCALL nGetHauteur() override { return height_; }

 private:
  int32_t width_, height_;
};

class Dpi144 : public CSourceDPI {
 public:
  int32_t nGetDPI(int32_t) const override { return 144; }
  bool bGereEchelle(int32_t) const override { return false; }
};

class TextStyleImageTest : public ::testing::Test {
 protected:
  TextStyleImageTest() : style(nullptr) {
    LOGFONTW font{};
    font.lfHeight = -13;
    wcscpy(font.lfFaceName, L"Tahoma");
    style.SetPolice(font);
  }
  // The text's own size, as the style measures it.
  SIZE Text(CContexteDessin& context) {
    int32_t width = 0, height = 0;
    style.Mesure(&context, kText, &width, &height, ox::kMesureCoupe, 0);
    return SIZE{width, height};
  }
  RECT Measured(CContexteDessin& context, IImagePeintre* picture, const CSourceDPI* scale = nullptr) {
    RECT rect{-1, -1, -1, -1};
    style.CalculeTaille(&context, kText, picture, scale, rect);
    return rect;
  }

  static constexpr const wchar_t* kText = L"Caption";
  CStyleTexteImage style;
  ox::test::Canvas canvas{200, 100};
};

TEST_F(TextStyleImageTest, ThePictureAndTheTextAreLaidOutByPosition) {
  CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
  const SIZE text = Text(context);
  ASSERT_GT(text.cx, 16);
  Picture picture(16, 16);
  EXPECT_EQ(style.nPositionImage, ox::kImageBelow);

  style.nPositionImage = ox::kImageAbove;
  RECT rect = Measured(context, &picture);
  EXPECT_EQ(rect.right, text.cx);
  EXPECT_EQ(rect.bottom, text.cy + 16);

  style.nPositionImage = ox::kImageLeft;
  style.nLargeurMinImage = 24;
  rect = Measured(context, &picture);
  EXPECT_EQ(rect.right, text.cx + 24) << "the minimum width is kept for the picture";
  EXPECT_EQ(rect.bottom, std::max<LONG>(text.cy, 16));

  // Without a text, the picture alone; the margin widens both ways; another position has no size.
  rect = RECT{};
  style.CalculeTaille(&context, L"", &picture, nullptr, rect);
  EXPECT_EQ(rect.right, 24);
  style.SetMarge(3);
  rect = Measured(context, nullptr);
  EXPECT_EQ(rect.right, text.cx + 24 + 6);
  EXPECT_EQ(rect.bottom, text.cy + 6);
  style.nPositionImage = 7;
  rect = Measured(context, &picture);
  EXPECT_EQ(rect.right, 6);
  context.LiberePeintre();
}

TEST_F(TextStyleImageTest, AStripOfStatesCountsOneCellAtTheSourcesResolution) {
  Picture strip(64, 16);
  style.paramImage.SetNombreDessins(4, 1);
  EXPECT_EQ(style.TailleImage(&strip, nullptr).cx, 16);
  EXPECT_EQ(style.TailleImage(&strip, nullptr).cy, 16);
  const Dpi144 dpi;
  EXPECT_EQ(style.TailleImage(&strip, &dpi).cx, 24);
  EXPECT_EQ(style.TailleImage(&strip, &dpi).cy, 24);
  EXPECT_EQ(style.TailleImage(nullptr, &dpi).cx, 0);
}

// The picture takes its band of the style's rectangle and the text the rest; a greyed text gains a pixel.
TEST_F(TextStyleImageTest, TheTextIsDrawnBesideThePicturesBand) {
  CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
  Picture picture(16, 16);
  style.SetRect(RECT{10, 10, 150, 60});
  struct Case {
    int32_t place;
    int32_t edge;
    bool greyed;
    RECT text;
  };
  const Case cases[] = {
      {ox::kImageLeft, 0, false, {34, 10, 150, 60}},  // the minimum width is the band
      {ox::kImageLeft, 1, false, {26, 10, 150, 60}},  // against the edge, the picture's own width
      {ox::kImageRight, 0, false, {10, 10, 126, 60}},
      {ox::kImageRight, 0, true, {10, 10, 127, 60}},  // greyed, a pixel wider
      {ox::kImageAbove, 0, false, {10, 26, 150, 60}},
      {ox::kImageBelow, 0, false, {10, 10, 150, 44}},
  };
  style.nLargeurMinImage = 24;
  for (const Case& c : cases) {
    style.nPositionImage = c.place;
    style.bImageAuBord = c.edge;
    RECT text{};
    style.DessineAvecImage(&context, kText, &picture, c.greyed, false, false, false, nullptr, &text);
    EXPECT_TRUE(EqualRect(&text, &c.text))
        << c.place << " " << c.edge << ": " << text.left << "," << text.top << "," << text.right << "," << text.bottom;
  }
  EXPECT_EQ(style.paramImage.nGetDessinCourant(), 0) << "the state's cell is given back";
  context.LiberePeintre();
}

}  // namespace
