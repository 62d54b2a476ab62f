// Frames drawn by kind into a memory bitmap through the host's painter: bevels and colours at chosen points,
// and one sheet of every kind written as a PNG to look at.
#include <gtest/gtest.h>

#include <stdint.h>

#include <stdexcept>
#include <string>

#include "bridge/context/application_context.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/context/drawing_context.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_model.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLine = RGB(255, 0, 0);
constexpr COLORREF kSecond = RGB(0, 0, 255);
constexpr COLORREF kBack = RGB(255, 255, 0);

class FrameDrawingTest : public PainterTest {
 protected:
  void SetUp() override {
    if (!painter) GTEST_SKIP() << "no drawing module";
  }
  // Draws a frame of the kind at the rectangle, through a context whose painter is the test's.
  void Draw(CCadre& frame, const RECT& rect, POINT origin = {0, 0}) {
    CContexteDessin context(bitmap.Dc(), origin, 0);
    context.pclPeintreExterne = painter;
    frame.SetRect(rect);
    frame.Dessine(context);
  }
  void Prepare(CCadre& frame, int kind, int width = 1) {
    frame.SetGenre(kind);
    frame.nLargeur = width;
    frame.nCouleurLigne = kLine;
    frame.nCouleur2 = kSecond;
    frame.nCouleurFond = kBack;
  }
};

TEST_F(FrameDrawingTest, SingleBevelsShowTheirColoursOnTheirSides) {
  struct Case {
    int kind;
    COLORREF topLeft, bottomRight;
  } cases[] = {{2, kLine, kLine}, {3, kLine, kSecond}, {4, kSecond, kLine}, {13, kBack, kSecond}, {26, kBack, kLine}};
  for (const Case& c : cases) {
    bitmap.Fill(kWhite);
    CCadre frame;
    Prepare(frame, c.kind);
    Draw(frame, RECT{10, 10, 50, 40});
    EXPECT_EQ(bitmap.Pixel(10, 20), c.topLeft) << c.kind;  // left edge
    EXPECT_EQ(bitmap.Pixel(30, 10), c.topLeft) << c.kind;  // top edge
    EXPECT_EQ(bitmap.Pixel(49, 20), c.bottomRight) << c.kind;
    EXPECT_EQ(bitmap.Pixel(30, 39), c.bottomRight) << c.kind;
    EXPECT_EQ(bitmap.Pixel(30, 25), kBack) << c.kind;
    EXPECT_EQ(bitmap.Pixel(50, 25), kWhite) << c.kind << ": nothing outside";
  }
}

// A damaged record's huge line width and corner sizes are bounded by the rectangle while the frame draws, and kept
// as they were: drawing every kind ends, with no overflow, and still fills its rectangle.
TEST_F(FrameDrawingTest, HugeSizesDrawEveryKindAndStayAsRead) {
  for (int kind = kFrameFirstKind; kind <= kFrameLastKind; ++kind) {
    if (kind == kFrameImage || kind == kFrameModel) continue;  // no picture nor model to draw
    for (const int32_t huge : {INT32_MAX, INT32_MIN, 0x40000000}) {
      bitmap.Fill(kWhite);
      CCadre frame;
      Prepare(frame, kind, huge);
      frame.nLargeurCoin = frame.nHauteurCoin = huge;
      Draw(frame, RECT{10, 10, 50, 40});
      EXPECT_EQ(frame.nLargeur, huge) << kind;
      EXPECT_EQ(frame.nLargeurCoin, huge) << kind;
      EXPECT_EQ(frame.nHauteurCoin, huge) << kind;
      EXPECT_EQ(bitmap.Pixel(200, 200), kWhite) << kind << ": nothing far outside";
    }
  }
}

// An error raised once frames have been drawn through the host reaches its catch, in the same function and in a
// caller: the program, the library's code and the host's DLL unwind through one runtime. On i686 the first throw
// after the host's DLL was loaded once ended in std::terminate.
TEST_F(FrameDrawingTest, ErrorsRaisedAfterDrawingReachTheirCatch) {
  CCadre rounded;
  Prepare(rounded, ox::kFrameRoundedClipped);
  rounded.nLargeurCoin = rounded.nHauteurCoin = 20;
  Draw(rounded, RECT{10, 10, 70, 70});
  ASSERT_EQ(bitmap.Pixel(40, 40), kBack);

  CFluxMemoire tooNew;
  Append(tooNew, {702, 2, 1, 2, 3, 1, 12, 0, 1});
  tooNew.Positionne(0, kSeekFromStart);
  CCadre read;
  uint32_t raised = 0;
  try {
    CCadre::Lit(tooNew, read);
  } catch (const CXError& error) {
    raised = error.nIdentifiant;
  }
  EXPECT_EQ(raised, uint32_t(ox::kErrorRecordTooNew)) << "caught in the same function";
  tooNew.Positionne(0, kSeekFromStart);
  EXPECT_EQ(ErrorOf([&] { CCadre::Lit(tooNew, read); }), uint32_t(ox::kErrorRecordTooNew)) << "caught in a caller";
  EXPECT_THROW(throw std::runtime_error("after drawing"), std::runtime_error);
}

TEST_F(FrameDrawingTest, WideBevelIsAPolygonOfItsWidth) {
  CCadre frame;
  Prepare(frame, 3, 3);
  Draw(frame, RECT{10, 10, 60, 60});
  for (int x : {10, 11, 12}) EXPECT_EQ(bitmap.Pixel(x, 35), kLine) << x;
  EXPECT_EQ(bitmap.Pixel(13, 35), kBack);
  for (int x : {57, 58, 59}) EXPECT_EQ(bitmap.Pixel(x, 35), kSecond) << x;
}

TEST_F(FrameDrawingTest, DoubleBevelsHaveTwoLinesASide) {
  // Kind 5, sunken: outer top-left the second colour, inner top-left its darker shade; outer bottom-right the
  // lighter shade of the line colour, inner bottom-right the line colour.
  CCadre frame;
  Prepare(frame, ox::kFrameSunken3D);
  Draw(frame, RECT{10, 10, 50, 50});
  EXPECT_EQ(bitmap.Pixel(10, 30), kSecond);
  EXPECT_EQ(bitmap.Pixel(11, 30), RGB(0, 0, 191));
  EXPECT_EQ(bitmap.Pixel(49, 30), RGB(255, 64, 64));
  EXPECT_EQ(bitmap.Pixel(48, 30), kLine);
  EXPECT_EQ(bitmap.Pixel(30, 30), kBack);

  // Kind 9 repeats it reversed two pixels in.
  bitmap.Fill(kWhite);
  CCadre quadruple;
  Prepare(quadruple, ox::kFrameSunkenRaised);
  Draw(quadruple, RECT{10, 10, 50, 50});
  EXPECT_EQ(bitmap.Pixel(10, 30), kSecond);
  EXPECT_EQ(bitmap.Pixel(12, 30), kLine) << "the inner bevel starts with the outer's last colour";

  // A frame 3 pixels high draws only the outer halves.
  bitmap.Fill(kWhite);
  CCadre flat;
  Prepare(flat, ox::kFrameSunken3D);
  Draw(flat, RECT{10, 10, 50, 13});
  EXPECT_EQ(bitmap.Pixel(30, 10), kSecond);
  EXPECT_EQ(bitmap.Pixel(30, 12), RGB(255, 64, 64));
  EXPECT_EQ(bitmap.Pixel(30, 11), kWhite) << "no inner halves";

  // A stored width other than 1 widens each half: the inner half, one pixel in, covers all but the outer's
  // first pixel.
  bitmap.Fill(kWhite);
  CCadre wide;
  Prepare(wide, ox::kFrameSunken3D, 2);
  Draw(wide, RECT{10, 10, 50, 50});
  EXPECT_EQ(bitmap.Pixel(10, 30), kSecond);
  EXPECT_EQ(bitmap.Pixel(11, 30), RGB(0, 0, 191));
  EXPECT_EQ(bitmap.Pixel(12, 30), RGB(0, 0, 191));
  EXPECT_EQ(bitmap.Pixel(13, 30), kBack);
}

// An owner whose lengths are at 144 DPI.
class Owner144 final : public FrameOwner {
 public:
  int32_t nDpiDepuis96(int32_t length) const override { return MulDiv(length, 144, 96); }
  bool bAFenetreSysteme() const override { return false; }
  bool bResoutNomImage(CChaine&) const override { return false; }
  IImagePeintre* pclChargeImage(const wchar_t*, CParamImage&) const override { return nullptr; }
};

// At 144 DPI a frame keeps the pixels of its bevels and lines while its interior starts past the border scaled:
// the background fills the ring between the two, and the rectangle under the drawn lines says where it lies.
TEST_F(FrameDrawingTest, AwayFrom96DpiTheBackgroundReachesTheDrawnLines) {
  Owner144 owner;
  struct Case {
    int kind, width;
    int drawn;        // pixels of border on the left
    RECT underLines;  // of {10, 10, 50, 50}
  } cases[] = {
      {ox::kFrameSunken3D, 1, 2, {12, 12, 48, 48}},     {ox::kFrameRaised3D, 1, 2, {12, 12, 48, 48}},
      {ox::kFrameLine, 1, 1, {11, 11, 49, 49}},         {ox::kFrameRaisedLine, 2, 2, {12, 12, 48, 48}},
      {ox::kFrameSunkenRaised, 1, 4, {14, 14, 46, 46}}, {ox::kFrameBottomRightSecond, 1, 0, {10, 10, 49, 49}},
  };
  for (const Case& c : cases) {
    bitmap.Fill(kWhite);
    CCadre frame;
    Prepare(frame, c.kind, c.width);
    frame.pclProprietaire = &owner;
    RECT sousTrace{};
    frame.GetRectSousTrace(RECT{10, 10, 50, 50}, &sousTrace);
    EXPECT_TRUE(EqualRect(&sousTrace, &c.underLines)) << c.kind << ": " << sousTrace.left << "," << sousTrace.top << ","
                                                      << sousTrace.right << "," << sousTrace.bottom;
    Draw(frame, RECT{10, 10, 50, 50});
    for (int x = 10; x < 10 + c.drawn; ++x) EXPECT_NE(bitmap.Pixel(x, 30), kBack) << c.kind << " at " << x;
    // Every pixel from the drawn border to the middle is the background: no ring is left unpainted.
    for (int x = 10 + c.drawn; x <= 30; ++x) EXPECT_EQ(bitmap.Pixel(x, 30), kBack) << c.kind << " at " << x;
    for (int y = 10 + c.drawn; y <= 30; ++y) EXPECT_EQ(bitmap.Pixel(30, y), kBack) << c.kind << " at y " << y;
  }
  // Without an owner (at 96 DPI) the two rectangles are one.
  CCadre plain;
  Prepare(plain, ox::kFrameSunken3D);
  RECT interieur{}, sousTrace{};
  plain.GetRectInterieur(RECT{10, 10, 50, 50}, &interieur);
  plain.GetRectSousTrace(RECT{10, 10, 50, 50}, &sousTrace);
  EXPECT_TRUE(EqualRect(&interieur, &sousTrace));
}

TEST_F(FrameDrawingTest, LinesGradientsAndRoundedKinds) {
  CCadre bottom;
  Prepare(bottom, ox::kFrameBottomLine);
  Draw(bottom, RECT{10, 10, 60, 30});
  EXPECT_EQ(bitmap.Pixel(30, 29), kLine);
  EXPECT_EQ(bitmap.Pixel(30, 10), kBack);

  CCadre gradient;
  Prepare(gradient, ox::kFrameGradient);
  gradient.nCouleurFond = RGB(0, 0, 128);
  Draw(gradient, RECT{100, 10, 140, 110});
  const COLORREF top = bitmap.Pixel(120, 10), low = bitmap.Pixel(120, 109);
  EXPECT_GT(GetRValue(top), 200) << "nearly white at the top";
  EXPECT_LT(GetRValue(low), 10) << "the background colour at the bottom";

  // Without a background colour the gradient fades into the face colour, or into black when the host asks.
  CCadre faded;
  Prepare(faded, ox::kFrameGradient);
  faded.nCouleurFond = 0xFFFFFFFF;
  Draw(faded, RECT{150, 10, 160, 110});
  EXPECT_NEAR(GetGValue(bitmap.Pixel(155, 109)), GetGValue(GetSysColor(COLOR_BTNFACE)), 8) << "the face colour";
  ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  gpclContexteApplication->SetValeurHote6(1);
  Draw(faded, RECT{150, 10, 160, 110});
  gpclContexteApplication->nLibereReference();
  EXPECT_LT(GetRValue(bitmap.Pixel(155, 109)), 10) << "black at the bottom";
  EXPECT_GT(GetRValue(bitmap.Pixel(155, 10)), 200);

  CCadre rounded;
  Prepare(rounded, ox::kFrameRoundedClipped);
  rounded.nLargeurCoin = rounded.nHauteurCoin = 20;
  Draw(rounded, RECT{200, 10, 260, 70});
  EXPECT_EQ(bitmap.Pixel(201, 11), kWhite) << "the corner stays as it was";
  EXPECT_EQ(bitmap.Pixel(230, 40), kBack);
  EXPECT_EQ(bitmap.Pixel(230, 10), kLine);
}

// A double buffer draws with its target's coordinates by moving its window origin; the rounded kinds clip their
// background in device units and so still fill it.
TEST_F(FrameDrawingTest, RoundedBackgroundsFillUnderAMovedWindowOrigin) {
  for (int kind : {kFrameRoundedClipped, kFrameRoundedLit}) {
    bitmap.Fill(kWhite);
    CCadre rounded;
    Prepare(rounded, kind);
    rounded.nLargeurCoin = rounded.nHauteurCoin = 10;
    SetWindowOrgEx(bitmap.Dc(), 100, 100, nullptr);
    Draw(rounded, RECT{110, 110, 170, 170});
    SetWindowOrgEx(bitmap.Dc(), 0, 0, nullptr);
    EXPECT_EQ(bitmap.Pixel(40, 40), kBack) << kind;
    EXPECT_EQ(bitmap.Pixel(11, 11), kWhite) << kind << ": the corner stays as it was";
  }
}

// What is drawn after clipping to a shaped frame stays inside its rounded inside, under a moved window origin too;
// a frame of another kind clips nothing.
TEST_F(FrameDrawingTest, ClippingToTheShapeKeepsWhatFollowsInsideTheRoundedFrame) {
  struct Case {
    int kind;
    POINT windowOrigin;
  };
  for (const Case& c : {Case{kFrameRounded, {0, 0}}, Case{kFrameRoundedClipped, {100, 100}}, Case{2, {0, 0}}}) {
    bitmap.Fill(kWhite);
    CCadre frame;
    Prepare(frame, c.kind);
    frame.nLargeurCoin = frame.nHauteurCoin = 20;
    frame.SetRect(RECT{10 + c.windowOrigin.x, 10 + c.windowOrigin.y, 70 + c.windowOrigin.x, 70 + c.windowOrigin.y});
    SetWindowOrgEx(bitmap.Dc(), c.windowOrigin.x, c.windowOrigin.y, nullptr);
    CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
    const int32_t state = frame.nClipForme(context);
    const RECT all{c.windowOrigin.x, c.windowOrigin.y, c.windowOrigin.x + 100, c.windowOrigin.y + 100};
    FillRect(bitmap.Dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (state) RestoreDC(bitmap.Dc(), state);
    SetWindowOrgEx(bitmap.Dc(), 0, 0, nullptr);
    const bool shaped = c.kind != 2;
    EXPECT_EQ(state != 0, shaped) << c.kind;
    EXPECT_EQ(bitmap.Pixel(40, 40), RGB(0, 0, 0)) << c.kind << ": the middle is drawn";
    EXPECT_EQ(bitmap.Pixel(12, 12), shaped ? kWhite : RGB(0, 0, 0)) << c.kind << ": the corner";
    EXPECT_EQ(bitmap.Pixel(5, 40), shaped ? kWhite : RGB(0, 0, 0)) << c.kind << ": outside the frame";
  }
}

TEST_F(FrameDrawingTest, OriginMovesEverything) {
  CCadre frame;
  Prepare(frame, 2);
  Draw(frame, RECT{0, 0, 20, 20}, POINT{100, 100});
  EXPECT_EQ(bitmap.Pixel(100, 110), kLine);
  EXPECT_EQ(bitmap.Pixel(110, 110), kBack);
  EXPECT_EQ(bitmap.Pixel(5, 5), kWhite);
}

TEST_F(FrameDrawingTest, SuppressedBackgroundDrawsBordersOnly) {
  CCadre frame;
  Prepare(frame, 2);
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  frame.SetRect(RECT{10, 10, 50, 50});
  frame.DessineSansFond(context);
  EXPECT_EQ(bitmap.Pixel(10, 30), kLine);
  EXPECT_EQ(bitmap.Pixel(30, 30), kWhite);
}

// The plain fill behind pictures paints nothing without a background colour, even with a fill object.
TEST_F(FrameDrawingTest, GdiFillNeedsABackgroundColour) {
  CCadre frame;
  frame.SetAvecFond(true);
  frame.pclGetFond()->SetCouleur1(kLine);
  frame.pclGetFond()->SetCouleur2(kLine);
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  frame.nCouleurFond = 0xFFFFFFFF;
  frame.RemplitFondGDI(context, RECT{0, 0, 20, 20});
  EXPECT_EQ(bitmap.Pixel(10, 10), kWhite);
  frame.nCouleurFond = kBack;
  frame.RemplitFondGDI(context, RECT{0, 0, 20, 20});
  EXPECT_EQ(bitmap.Pixel(10, 10), kLine) << "with a colour, the fill object paints";
}

TEST_F(FrameDrawingTest, ArrowPointingDown) {
  CCadre frame(1);
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  frame.SetRect(RECT{0, 0, 9, 9});
  frame.DessineFleche(context, 2, 2, RGB(0, 0, 0), false);
  EXPECT_EQ(bitmap.Pixel(4, 5), RGB(0, 0, 0));
  EXPECT_EQ(bitmap.Pixel(3, 5), kWhite);
  EXPECT_EQ(bitmap.Pixel(3, 4), RGB(0, 0, 0));
  EXPECT_EQ(bitmap.Pixel(2, 3), RGB(0, 0, 0));
  EXPECT_EQ(bitmap.Pixel(1, 3), kWhite);
}

TEST_F(FrameDrawingTest, ModelFrameAndCircleThroughTheModelModule) {
  RemplaceSourceModuleModele(&HostModelModule);
  {
    // A copy of a model frame has a model of its own and draws like its source after the source is gone.
    CCadre copy;
    {
      CCadre source;
      source.SetGenre(kFrameModel);
      ASSERT_NE(source.pclModele, nullptr);
      copy.Copie(source);
      EXPECT_NE(copy.pclModele, nullptr);
    }
    Draw(copy, RECT{10, 10, 50, 40});
    EXPECT_NE(bitmap.Pixel(10, 25), kWhite) << "the model's border";
    EXPECT_EQ(bitmap.Pixel(51, 25), kWhite);

    // A circle keeps to the centred square: nothing beside it or in the corners of the square.
    CCadre circle;
    Prepare(circle, kFrameCircle);
    Draw(circle, RECT{100, 10, 200, 70});
    EXPECT_EQ(bitmap.Pixel(119, 40), kWhite);
    EXPECT_EQ(bitmap.Pixel(122, 12), kWhite);
    EXPECT_EQ(bitmap.Pixel(182, 40), kWhite);
    EXPECT_EQ(bitmap.Pixel(150, 40), kBack);
    bool lineAtTop = false;
    for (int y = 10; y < 13; ++y) lineAtTop |= bitmap.Pixel(150, y) == kLine;
    EXPECT_TRUE(lineAtTop);
    EXPECT_TRUE(EqualRect(&circle.GetRect(), std::data({RECT{100, 10, 200, 70}})));
  }
  RemplaceSourceModuleModele(nullptr);
}

TEST_F(FrameDrawingTest, SheetOfEveryKind) {
  bitmap.Fill(RGB(240, 240, 240));
  // A 12 x 12 skin: a dark 4-pixel border around a light centre.
  IImagePeintre* skin = Picture(12, 12, [](IPeintre* p) {
    const DescBrosse dark{nullptr, sizeof(DescBrosse), 0, kBrushFilled, RGB(60, 60, 120), 255};
    const DescBrosse light{nullptr, sizeof(DescBrosse), 0, kBrushFilled, RGB(250, 220, 120), 255};
    const RectPeintre all{0, 0, 12, 12}, centre{4, 4, 4, 4};
    p->Rectangle(&dark, nullptr, &all);
    p->Rectangle(&light, nullptr, &centre);
  });
  ASSERT_NE(skin, nullptr);
  for (int kind = 1; kind <= 31; ++kind) {
    const int column = (kind - 1) % 8, row = (kind - 1) / 8;
    const RECT cell{10 + column * 48, 10 + row * 70, 50 + column * 48, 70 + row * 70};
    CCadre frame;
    frame.SetGenre(kind);
    frame.nCouleurFond = RGB(220, 235, 255);
    frame.SetCouleur(RGB(200, 60, 40));
    if (frame.bGenreForme()) frame.nLargeurCoin = frame.nHauteurCoin = 10;
    if (kind == ox::kFrameImage) {
      frame.pclImageCadre->SetSource(skin);
      frame.pclImageCadre->SetEtats(1, 0, 1, 0);
    }
    Draw(frame, cell);
    // Every kind but the hollow gradient-free ones paints something of its own inside its cell.
    bool changed = false;
    for (int y = cell.top; y < cell.bottom && !changed; ++y)
      for (int x = cell.left; x < cell.right && !changed; ++x) changed = bitmap.Pixel(x, y) != RGB(240, 240, 240);
    if (kind != ox::kFrameModel && kind != ox::kFrameCircle) EXPECT_TRUE(changed) << kind;
  }
  EXPECT_TRUE(SaveSheet(bitmap, L"frame_kinds"));
}

}  // namespace
}  // namespace ox::test

#include "draw/frames/tab_frame.h"

namespace ox::test {
namespace {

class TabFrameTest : public FrameDrawingTest {};

TEST_F(TabFrameTest, FlatTabIsOpenTowardsItsPane) {
  CCadreOnglet tab;
  tab.nCouleurLigne = kLine;
  tab.nCouleurFond = kBack;
  tab.SetRect(RECT{10, 10, 60, 30});
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  tab.DessineOnglet(context, false, false, true);
  EXPECT_EQ(bitmap.Pixel(10, 20), kLine);
  EXPECT_EQ(bitmap.Pixel(35, 10), kLine);
  EXPECT_EQ(bitmap.Pixel(35, 29), kBack) << "the side towards the pane is open";
  EXPECT_EQ(bitmap.Pixel(60, 20), kLine) << "one pixel wider than its rectangle";
  RECT inner;
  tab.GetRectInterieur(RECT{0, 0, 50, 20}, &inner);
  EXPECT_TRUE(EqualRect(&inner, std::data({RECT{0, 0, 50, 20}})));
  tab.bPlat = 0;
  tab.nPosition = kTabLeft;
  tab.GetRectInterieur(RECT{0, 0, 50, 20}, &inner);
  EXPECT_TRUE(EqualRect(&inner, std::data({RECT{2, 2, 50, 18}})));
}

TEST_F(TabFrameTest, SelectedTabUsesItsFaceColour) {
  CCadreOnglet tab;
  tab.nCouleurLigne = kLine;
  tab.nCouleur2 = kSecond;
  tab.nCouleurFond = kBack;
  tab.nCouleurFace = RGB(0, 200, 0);
  tab.SetRect(RECT{10, 10, 60, 30});
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  tab.DessineOnglet(context, true, false, false);
  EXPECT_EQ(bitmap.Pixel(35, 20), RGB(0, 200, 0));
  EXPECT_EQ(tab.nCouleurFond, kBack);
  EXPECT_EQ(bitmap.Pixel(58, 20), kSecond) << "the inner right line";
}

}  // namespace
}  // namespace ox::test

#include "draw/elements/spin_frame.h"
#include "draw/frames/resource_image_frame.h"

namespace ox::test {
namespace {

// An owner that hands out one picture for any name, and remembers the display parameters it was asked with.
class PictureOwner final : public FrameOwner {
 public:
  explicit PictureOwner(IImagePeintre* picture) : picture_(picture) {}
  int32_t nDpiDepuis96(int32_t length) const override { return length; }
  bool bAFenetreSysteme() const override { return true; }
  bool bResoutNomImage(CChaine&) const override { return false; }
  IImagePeintre* pclChargeImage(const wchar_t*, CParamImage& parameters) const override {
    loadedWith = &parameters;
    picture_->nAjouteReference();
    return picture_;
  }
  mutable const CParamImage* loadedWith = nullptr;

 private:
  IImagePeintre* picture_;
};

TEST_F(FrameDrawingTest, ResourceImageFrameShowsTheStatesCell) {
  // Two 16 x 16 cells: red, then blue.
  IImagePeintre* strip = Picture(32, 16, [](IPeintre* p) {
    const DescBrosse red{nullptr, sizeof(DescBrosse), 0, kBrushFilled, RGB(255, 0, 0), 255};
    const DescBrosse blue{nullptr, sizeof(DescBrosse), 0, kBrushFilled, RGB(0, 0, 255), 255};
    const RectPeintre left{0, 0, 16, 16}, right{16, 0, 16, 16};
    p->Rectangle(&red, nullptr, &left);
    p->Rectangle(&blue, nullptr, &right);
  });
  ASSERT_NE(strip, nullptr);
  PictureOwner owner(strip);
  CCadreImageRessource frame;
  frame.pclProprietaire = &owner;
  frame.sNomImageRessource.Affecte(L"strip.png");
  frame.nCouleurLigne = kLine;
  frame.nCouleur2 = kSecond;
  frame.SetRect(RECT{10, 10, 50, 50});
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  frame.DessineEtat(context, 0);
  EXPECT_EQ(owner.loadedWith, &frame.paramImage) << "the picture loads with the frame's display parameters";
  EXPECT_EQ(frame.paramImage.nGetDessinsX(), 2);
  EXPECT_EQ(bitmap.Pixel(30, 30), RGB(255, 0, 0));
  frame.DessineEtat(context, 1);
  EXPECT_EQ(bitmap.Pixel(31, 31), RGB(0, 0, 255));
  EXPECT_EQ(bitmap.Pixel(49, 30), kLine) << "pressed: a single line of the line colour";
  EXPECT_EQ(frame.nGenre, kFrameRaised3D);
}

// A picture without a greyed drawing of its own shows greyed in the greyed state: its colour turns to a light grey,
// while the frame around it keeps its own colours. A frame that no control owns loads nothing.
TEST_F(FrameDrawingTest, ResourceImageFrameGreysAPictureOfOneState) {
  IImagePeintre* red = Picture(16, 16, [](IPeintre* p) {
    const DescBrosse brush{nullptr, sizeof(DescBrosse), 0, kBrushFilled, RGB(255, 0, 0), 255};
    const RectPeintre all{0, 0, 16, 16};
    p->Rectangle(&brush, nullptr, &all);
  });
  ASSERT_NE(red, nullptr);
  PictureOwner owner(red);
  CCadreImageRessource frame;
  frame.sNomImageRessource.Affecte(L"red.png");
  frame.SetRect(RECT{10, 10, 50, 50});
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  EXPECT_FALSE(frame.bChargeImage()) << "without an owner";
  EXPECT_EQ(frame.pclImage, nullptr);

  frame.pclProprietaire = &owner;
  EXPECT_TRUE(frame.bChargeImage());
  frame.DessineEtat(context, 0);
  EXPECT_EQ(bitmap.Pixel(30, 30), RGB(255, 0, 0));
  const COLORREF face = bitmap.Pixel(12, 30);
  frame.DessineEtat(context, 2);
  const COLORREF greyed = bitmap.Pixel(30, 30);
  EXPECT_EQ(GetRValue(greyed), GetGValue(greyed));
  EXPECT_EQ(GetGValue(greyed), GetBValue(greyed));
  EXPECT_GT(GetRValue(greyed), 76) << "lighter than the red's own luminance";
  EXPECT_EQ(bitmap.Pixel(12, 30), face);
}

// A spin button whose template is an image frame shows the template's picture when it has none of its own.
TEST_F(FrameDrawingTest, SpinButtonShowsItsTemplatesPicture) {
  IImagePeintre* red = Picture(64, 16, [](IPeintre* p) {
    const DescBrosse brush{nullptr, sizeof(DescBrosse), 0, kBrushFilled, RGB(255, 0, 0), 255};
    const RectPeintre all{0, 0, 64, 16};
    p->Rectangle(&brush, nullptr, &all);
  });
  ASSERT_NE(red, nullptr);
  PictureOwner owner(red);
  CCadre model;
  model.SetGenre(kFrameImage);
  model.pclProprietaire = &owner;
  ASSERT_NE(model.pclGetImageCadre(), nullptr);
  model.pclGetImageCadre()->SetSource(red);
  CCadreFlecheSpin button;
  button.pclProprietaire = &owner;
  button.SetRect(RECT{10, 10, 40, 30});
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  context.pclPeintreExterne = painter;
  button.Dessine(context, nullptr, &model, kSpinHaut, false, false, false);
  ASSERT_NE(button.pclGetImageCadre(), nullptr);
  EXPECT_EQ(button.pclGetImageCadre()->pclGetSource(), red);
  EXPECT_EQ(bitmap.Pixel(12, 12), RGB(255, 0, 0));
}

}  // namespace
}  // namespace ox::test
