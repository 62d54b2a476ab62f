// A scroll bar's skin picture is cut into its arrows, track, thumb and grips once per owner and name.
#include <gtest/gtest.h>

#include "draw/elements/scroll_bar_element.h"
#include "draw/frames/nine_zone_image.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

// An owner that hands out one picture for every name.
class SkinOwner : public FrameOwner {
 public:
  explicit SkinOwner(IImagePeintre* picture) : picture_(picture) {}
  int32_t nDpiDepuis96(int32_t longueur) const override { return longueur; }
  bool bAFenetreSysteme() const override { return true; }
  bool bResoutNomImage(CChaine&) const override { return false; }
  // Takes a reference for the caller before handing the picture out, since the same object is
  // returned at each load. The counter is mutable because this method is const, and it lets the
  // tests tell a fresh load from a reused one.
  IImagePeintre* pclChargeImage(const wchar_t*, CParamImage&) const override {
    ++loads;
    picture_->nAjouteReference();
    return picture_;
  }
  mutable int loads = 0;

 private:
  IImagePeintre* picture_;
};

class ScrollBarSkinTest : public PainterTest {
 protected:
  // Makes no picture, because the two tests need skins of different sizes.
  void SetUp() override {
    if (!painter) GTEST_SKIP() << "no drawing module";
  }
};

TEST_F(ScrollBarSkinTest, AHorizontalSkinIsCutIntoTenPixelCells) {
  IImagePeintre* skin = Picture(240, 30, [](IPeintre*) {});
  ASSERT_NE(skin, nullptr);
  SkinOwner owner(skin);
  CElementStyleEtats bar(nullptr);
  bar.SetImageHorizontale(L"bar.png");
  // This refused call must not load anything either: the count read after the next call is 1, not
  // 2.
  bar.AppliqueHabillage(&owner, false, false);
  EXPECT_FALSE(bar.bHabillageApplique()) << "the control is not skinnable";
  bar.AppliqueHabillage(&owner, true, false);
  ASSERT_TRUE(bar.bHabillageApplique());
  EXPECT_EQ(owner.loads, 1);
  // In the first row the track starts at 10, the thumb takes 30 to 50 and the second arrow ends at
  // 60. The grips start in the row below, at 10, and the first is 6 x 6 pixels.
  const RECT thumb = bar.curseur.pclImageCadre->rectSousImage;
  EXPECT_EQ(thumb.left, 30);
  EXPECT_EQ(thumb.right, 50);
  EXPECT_EQ(thumb.bottom, 10);
  EXPECT_EQ(bar.piste.pclImageCadre->rectSousImage.left, 10);
  EXPECT_EQ(bar.fleche2.pclImageCadre->rectSousImage.right, 60);
  EXPECT_EQ(bar.rectsPoignee[0].top, 10);
  EXPECT_EQ(bar.rectsPoignee[0].right, 6);
  EXPECT_EQ(bar.rectsPoignee[0].bottom, 16);
  EXPECT_EQ(bar.rectsPoignee[2].bottom, 30);
  EXPECT_EQ(bar.curseur.pclImageCadre->pclGetSource(), skin) << "one picture for the four frames";
  EXPECT_EQ(bar.curseur.pclImageCadre->nMargeGauche, 8);
  EXPECT_EQ(bar.curseur.pclImageCadre->nMargeHaut, 4);
  EXPECT_EQ(bar.curseur.nCouleurFond, 0xFF000000u);
  EXPECT_EQ(bar.fleche1.pclImageCadre->bRepeteHautBas, 0);

  bar.AppliqueHabillage(&owner, true, false);
  EXPECT_EQ(owner.loads, 1) << "applied once";
  // The name is the same as before, so it is the call to the setter, not a change of value, that
  // makes the next application load the picture again.
  bar.SetImageHorizontale(L"bar.png");
  bar.AppliqueHabillage(&owner, true, false);
  EXPECT_EQ(owner.loads, 2) << "setting the name again cuts it again";
}

// A 40 x 80 picture gives cells of 40 / 4 = 80 / 8 = 10 pixels. The parts now follow one another
// downwards: the track takes 10 to 30 in the first column, and the second grip starts 6 pixels
// below 60. The margin of 8 moves from the left to the top, along the bar's length.
TEST_F(ScrollBarSkinTest, AVerticalSkinIsFourCellsAcrossAndEightDown) {
  IImagePeintre* skin = Picture(40, 80, [](IPeintre*) {});
  ASSERT_NE(skin, nullptr);
  SkinOwner owner(skin);
  CElementStyleEtats bar(nullptr);
  bar.SetImageVerticale(L"bar.png");
  bar.AppliqueHabillage(&owner, true, true);
  const RECT track = bar.piste.pclImageCadre->rectSousImage;
  EXPECT_EQ(track.top, 10);
  EXPECT_EQ(track.bottom, 30);
  EXPECT_EQ(track.right, 10);
  EXPECT_EQ(bar.rectsPoignee[1].top, 60 + 6);
  EXPECT_EQ(bar.piste.pclImageCadre->nMargeHaut, 8);
}

}  // namespace
}  // namespace ox::test
