// Pictures adapted to the display's DPI around one drawing, with pictures of the host's drawing module.
#include <gtest/gtest.h>

#include "draw/images/image_parameters.h"
#include "draw/images/picture_scaling.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

class PictureScalingTest : public PainterTest {
 protected:
  // Skipping here keeps the test bodies from running, so they can use the picture without checking
  // it for null.
  void SetUp() override {
    if (!painter) GTEST_SKIP() << "no drawing module";
    picture = Picture(32, 32, [](IPeintre*) {});
    ASSERT_NE(picture, nullptr);
  }
  IImagePeintre* picture = nullptr;
};

// At 192 DPI the picture's scale becomes 96 / 192 = 0.5. The inner block ends the adapter's life,
// and the checks after it show that this puts back the scale of 1.
TEST_F(PictureScalingTest, BitmapTakesTheImageScaleForTheDrawingOnly) {
  CParamImage parameters;
  RECT rect{0, 0, 64, 64};
  {
    CImageVectorielle adapter;
    EXPECT_EQ(adapter.bCharge(picture, 192, &parameters, &rect), 1);
    EXPECT_DOUBLE_EQ(picture->dGetEchelle(), 0.5);
  }
  EXPECT_DOUBLE_EQ(picture->dGetEchelle(), 1.0);
  EXPECT_EQ(parameters.nGetOptions(), 1u);
}

// A return of 0 means that the picture was left as it was. The scale and the options are reset
// between the steps, so that an earlier reason for refusal cannot hide the one under test. The
// tolerance step asks for 33 pixels from a 32-pixel picture.
TEST_F(PictureScalingTest, NotAdapted) {
  CParamImage parameters;
  RECT rect{0, 0, 64, 64};
  CImageVectorielle at96;
  EXPECT_EQ(at96.bCharge(picture, 96, &parameters, &rect), 0);
  picture->SetEchelle(2.0);
  CImageVectorielle scaled;
  EXPECT_EQ(scaled.bCharge(picture, 144, &parameters, &rect), 0) << "already scaled";
  picture->SetEchelle(1.0);
  parameters.SetOptions(3);
  CImageVectorielle stretched;
  EXPECT_EQ(stretched.bCharge(picture, 144, &parameters, &rect), 0);
  parameters.SetOptions(1);
  RECT almost{0, 0, 33, 33};
  CImageVectorielle tolerant(kScaleUseZoomAndTolerance);
  EXPECT_EQ(tolerant.bCharge(picture, 144, &parameters, &almost), 0) << "within the tolerance";
  EXPECT_DOUBLE_EQ(picture->dGetEchelle(), 1.0);
}

}  // namespace
}  // namespace ox::test
