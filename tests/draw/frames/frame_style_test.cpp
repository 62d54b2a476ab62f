// Frame styles without drawing: widths by kind, derived colours, inner rectangles, states and copies.
#include <gtest/gtest.h>

#include "draw/context/drawing_context.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_caption_extended.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "frame_fixture.h"

namespace {

// An owner at 144 DPI (or any other).
class Owner final : public ox::FrameOwner {
 public:
  explicit Owner(int dpi) : dpi_(dpi) {}
  // MulDiv rounds to the nearest whole number: at 144 DPI a length of 4 gives 6, while at 40 DPI a
  // length of 1 gives 0.
  int32_t nDpiDepuis96(int32_t length) const override { return MulDiv(length, dpi_, 96); }
  bool bAFenetreSysteme() const override { return false; }
  bool bResoutNomImage(CChaine&) const override { return false; }
  IImagePeintre* pclChargeImage(const wchar_t*, CParamImage&) const override { return nullptr; }

 private:
  int dpi_;
};

// The width is stored before SetGenre because the kind's rule works on the width it finds. Kind 2
// keeps 3 but raises 0 to 1, while kinds 5, 9 and 13 set 1 whatever was there. The border's width
// is a separate result: kind 9 stores 1 and reports 4, kind 17 keeps 3 and reports 0.
TEST(FrameStyle, KindSetsTheWidth) {
  struct Case {
    int kind, widthBefore, widthAfter, borderWidth;
  } cases[] = {
      {2, 3, 3, 3},  {2, 0, 1, 1},  {4, 5, 5, 5},  {5, 7, 1, 2},  {9, 3, 1, 4},  {13, 3, 1, 1},
      {17, 3, 3, 0}, {21, 3, 3, 0}, {23, 3, 1, 1}, {25, 3, 1, 0}, {27, 3, 1, 1}, {1, 3, 3, 0},
  };
  for (const Case& c : cases) {
    CCadre frame;
    frame.nLargeur = c.widthBefore;
    frame.SetGenre(c.kind);
    EXPECT_EQ(frame.nLargeur, c.widthAfter) << c.kind;
    EXPECT_EQ(frame.nLargeurBordure(), c.borderWidth) << c.kind;
  }
  CCadre image;
  image.SetGenre(ox::kFrameImage);
  // SetGenre alone creates the nine-zone image, with margins of 4 and no source picture. The
  // assertion stops the test before the pointer is used.
  ASSERT_NE(image.pclImageCadre, nullptr);
  EXPECT_EQ(image.pclImageCadre->nMargeGauche, 4);
  EXPECT_EQ(image.pclImageCadre->nMargeBas, 4);
}

TEST(FrameStyle, SecondColourIsDerived) {
  struct Case {
    uint32_t line, second;
  } cases[] = {
      {RGB(200, 100, 50), RGB(72, 0, 0)}, {0xF1000000, 0xF2000000}, {0xFBADC0DE, 0xFBADC0DE}, {0xFF000000, 0xFF000000}};
  // In the first row each channel drops by 128 and stops at 0: 200 gives 72, 100 and 50 give 0.
  // The other rows have a high byte set and are not darkened channel by channel: one maps to
  // another special value, two come back unchanged.
  for (const Case& c : cases) {
    CCadre frame;
    frame.SetCouleur(c.line);
    EXPECT_EQ(frame.nCouleur2, c.second) << std::hex << c.line;
  }
}

TEST(FrameStyle, InnerRectangles) {
  struct Case {
    int kind;
    RECT inner;
  } cases[] = {{13, {0, 0, 99, 49}}, {15, {0, 0, 100, 49}}, {9, {4, 4, 96, 46}}, {1, {0, 0, 100, 50}}};
  // The inset need not be the same on each side: kind 13 gives up one pixel at the right and
  // bottom, kind 15 one at the bottom only, kind 9 four all round.
  for (const Case& c : cases) {
    CCadre frame;
    frame.SetGenre(c.kind);
    RECT inner;
    frame.GetRectInterieur(RECT{0, 0, 100, 50}, &inner);
    EXPECT_TRUE(EqualRect(&inner, &c.inner)) << c.kind;
  }
  // The frame holds a plain pointer to its owner, so the owner is declared first and outlives it.
  // Kind 9's inset of 4 becomes 4 * 144 / 96 = 6.
  Owner highDpi(144);
  CCadre frame(9);
  frame.pclProprietaire = &highDpi;
  RECT inner;
  frame.GetRectInterieur(RECT{0, 0, 100, 50}, &inner);
  EXPECT_EQ(inner.left, 6);
  Owner lowDpi(40);
  CCadre thin(2);
  thin.pclProprietaire = &lowDpi;
  // 1 * 40 / 96 rounds to 0 in the owner, so the lower bound of 1 has to come from the frame,
  // after scaling.
  EXPECT_EQ(thin.nEpaisseurEtat(), 1) << "a width of 1 never becomes 0";
}

TEST(FrameStyle, StatesDrawAnotherKindAndLeaveTheFrameAsItWas) {
  CCadre frame;
  frame.SetGenre(ox::kFrameRaised3D);
  frame.AppliqueEtat(ox::kFrameStatePressed);
  EXPECT_EQ(frame.nGenre, ox::kFrameSunken3D);
  // AppliqueEtat changed the kind in place, so the raised kind is set again before the next state
  // is tried.
  frame.SetGenre(ox::kFrameRaised3D);
  frame.AppliqueEtat(ox::kFrameStateHover);
  EXPECT_EQ(frame.nGenre, ox::kFrameRaised3D);

  // A raised 3D frame of width 3 drawn pressed goes through the sunken kind, whose width rule sets 1: the
  // frame keeps its own width afterwards.
  CCadre wide;
  // The fields are assigned directly, since SetGenre could change the width before the drawing
  // starts.
  wide.nGenre = ox::kFrameRaised3D;
  wide.nLargeur = 3;
  CContexteDessin nowhere;
  wide.DessineEtat(nowhere, ox::kFrameStatePressed);
  EXPECT_EQ(wide.nGenre, ox::kFrameRaised3D);
  EXPECT_EQ(wide.nLargeur, 3);
}

TEST(FrameStyle, ImageStripAndCounts) {
  CCadre frame;
  frame.SetGenre(ox::kFrameImage);
  frame.SetNombreImages(5);
  frame.AppliqueEtat(3);
  EXPECT_EQ(frame.pclImageCadre->nColonnes, 5);
  EXPECT_EQ(frame.pclImageCadre->nColonne, 3);
  frame.SetGenre(ox::kFrameImage);
  // The strip has 5 cells, numbered 0 to 4, so 7 falls outside it.
  frame.AppliqueEtat(7);
  EXPECT_EQ(frame.pclImageCadre->nColonne, 0) << "a state beyond the strip shows the first cell";
  frame.SetNombreImages(0);
  EXPECT_EQ(frame.pclImageCadre->nColonnes, 1) << "no strip of zero cells";
  EXPECT_TRUE(frame.bImageCinqEtats() == false);
}

TEST(FrameStyle, AnOverridingImageFrameBringsItsOwnerAndItsShownState) {
  Owner owner(96);
  CCadreLibelleEtendu source;
  source.pclProprietaire = &owner;
  source.SetGenre(ox::kFrameImage);
  source.SetNombreImages(4);
  source.AppliqueEtat(2);
  // This bit marks the border as something the source overrides. It does not cover the background,
  // which is why the target's colour must survive.
  source.AjouteMasque(ox::kSurchargeCadre);
  CCadreLibelleEtendu target;
  target.nCouleurFond = RGB(9, 8, 7);
  CCadreLibelleEtendu::AppliqueSurcharges(target, source);
  EXPECT_EQ(target.pclProprietaire, &owner);
  ASSERT_NE(target.pclImageCadre, nullptr);
  EXPECT_EQ(target.pclImageCadre->nColonne, 2);
  EXPECT_EQ(target.nCouleurFond, RGB(9, 8, 7)) << "the target keeps its background";
}

TEST(FrameStyle, CopyAndAssignment) {
  CCadre source(ox::kFrameSunken3D);
  source.SetGenre(ox::kFrameSunken3D);
  source.nCouleurFond = RGB(1, 2, 3);
  source.SetAvecFond(true);
  source.pclFond->SetAngle(90);
  CCadre copy;
  copy.Copie(source);
  EXPECT_EQ(copy.nGenre, ox::kFrameSunken3D);
  ASSERT_NE(copy.pclFond, nullptr);
  // The copy owns a fill of its own, so changing one frame's fill later cannot alter the other's.
  EXPECT_NE(copy.pclFond, source.pclFond);
  EXPECT_EQ(copy.pclFond->nAngle, 90);

  CCadre line(ox::kFrameLine);
  line.nLargeur = 1;
  source.bAvecFond = 0;
  // With a last argument of 0 the border is taken only if the widths agree, but the background
  // colour is copied either way. With 1, below, the border is taken despite the difference.
  line.Affecte(source, nullptr, 0);
  EXPECT_EQ(line.nGenre, ox::kFrameLine) << "widths 2 and 1 differ: the border stays";
  EXPECT_EQ(line.nCouleurFond, RGB(1, 2, 3));
  line.Affecte(source, nullptr, 1);
  EXPECT_EQ(line.nGenre, ox::kFrameSunken3D);
}

TEST(FrameStyle, Tests) {
  CCadre frame;
  for (int kind : {4, 5, 7, 11}) {
    frame.SetGenre(kind);
    EXPECT_TRUE(frame.bEstCreux()) << kind;
  }
  frame.SetGenre(23);
  EXPECT_TRUE(frame.bEstTransparent());
  EXPECT_FALSE(frame.bUtiliseRegion());
  // The region is wanted once smoothing is on and the corners have a size; before these two lines
  // the same kind needs none.
  frame.bLisse = 1;
  frame.nLargeurCoin = frame.nHauteurCoin = 6;
  EXPECT_TRUE(frame.bUtiliseRegion());
  frame.SetGenre(2);
  // This value stands for no background, so the frame counts as transparent, whereas black, tried
  // next, is a real colour.
  frame.nCouleurFond = 0xFFFFFFFF;
  EXPECT_TRUE(frame.bEstTransparent());
  frame.nCouleurFond = RGB(0, 0, 0);
  EXPECT_FALSE(frame.bEstTransparent());
  frame.nLargeur = 2;
  EXPECT_TRUE(frame.bFondSurTout());
}

// A fill made for a frame starts from the frame's background only when that is a colour.
TEST(FrameStyle, FillStartsFromARealBackgroundColour) {
  for (uint32_t background : {0xFF000000u, 0xFFFFFFFFu}) {
    // Each pass needs a new frame, because pclGetFond must meet one that has no fill yet.
    CCadre frame;
    frame.nCouleurFond = background;
    EXPECT_EQ(frame.pclGetFond()->nCouleur1, 0x000000u) << std::hex << background;
  }
  CCadre red;
  red.nCouleurFond = RGB(255, 0, 0);
  EXPECT_EQ(red.pclGetFond()->nCouleur1, RGB(255, 0, 0));
}

TEST(FrameStyle, ZoomStartsAgainFromTheStoredLengths) {
  CCadre frame;
  frame.SetRect(10, 20, 110, 220);
  frame.ZoomeRect(150);
  // Had the zooms compounded, left would be about 7 and bottom 165; from the stored 10 and 220, 50
  // % gives 5 and 110.
  frame.ZoomeRect(50);
  EXPECT_EQ(frame.GetRect().left, 5);
  EXPECT_EQ(frame.GetRect().bottom, 110);
}

}  // namespace

namespace {

// Merging overrides over a frame that a style element embeds: the first override that brings something makes
// the one private copy, later ones change that copy, and the base is left as it was.
TEST(FrameStyle, MergesMakeOnePrivateCopyAndLeaveTheBaseAlone) {
  ox::test::Resolution dpi(96);
  Owner owner(96);
  CCadreLibelleEtendu base;
  base.SetGenre(ox::kFrameImage);
  base.SetNombreImages(4);
  base.AppliqueEtat(2);
  base.nCouleurFond = RGB(1, 1, 1);

  const CCadreLibelleEtendu nothing;
  // An override that brings nothing returns the base itself, with a reference the caller must
  // release.
  EXPECT_EQ(CCadreLibelleEtendu::pclFusionneReference(&base, nothing, &dpi, &owner), &base);
  base.LibereReference();  // the reference the merge held: an embedded frame only counts

  CCadreLibelleEtendu background;
  background.nCouleurFond = RGB(9, 9, 9);
  EXPECT_EQ(CCadreLibelleEtendu::pclFusionne(&base, background, nullptr, &owner), &base) << "no control, no copy";
  EXPECT_EQ(base.nCouleurFond, RGB(1, 1, 1));

  // The background colour is merged although no mask bit was added to the override. The copy takes
  // the owner passed here; the base has none.
  CCadreLibelleEtendu* copy = CCadreLibelleEtendu::pclFusionneReference(&base, background, &dpi, &owner);
  ASSERT_NE(copy, &base);
  EXPECT_TRUE(copy->bEstCopiePrivee());
  EXPECT_EQ(copy->pclProprietaire, &owner);
  EXPECT_EQ(copy->nCouleurFond, RGB(9, 9, 9));
  ASSERT_NE(copy->pclImageCadre, nullptr);
  EXPECT_EQ(copy->pclImageCadre->nColonne, 2) << "the copy shows the picture state the base shows";

  CCadreLibelleEtendu border;
  border.SetGenre(ox::kFrameLine);
  border.AjouteMasque(ox::kSurchargeCadre);
  // Merging into a copy that is already private returns the same object and leaves its single
  // reference as it was, so one release at the end is enough.
  EXPECT_EQ(CCadreLibelleEtendu::pclFusionneReference(copy, border, &dpi, &owner), copy) << "changed in place";
  EXPECT_EQ(copy->nGenre, ox::kFrameLine);
  EXPECT_EQ(copy->nCouleurFond, RGB(9, 9, 9)) << "the frame bit keeps the background";
  EXPECT_EQ(CCadreLibelleEtendu::pclCopiePrivee(copy, &dpi, &owner), copy);
  // The base is checked after all the merges, so a change leaking through from the copy at any
  // step would show here.
  EXPECT_EQ(base.nGenre, ox::kFrameImage);
  EXPECT_EQ(base.nCouleurFond, RGB(1, 1, 1));
  copy->LibereReference();  // its only reference: the copy goes
}

}  // namespace
