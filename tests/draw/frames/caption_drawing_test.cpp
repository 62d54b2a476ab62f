// Captions measured and drawn through the host's painter: sizes on one line and wrapped, marked-up captions
// inside their measured box, and the frame that keeps a fixed number of caption lines.
#include <gtest/gtest.h>

#include <wchar.h>

#include <algorithm>

#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/frames/frame_caption.h"
#include "draw/markup/markup_drawing.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kLine = RGB(255, 0, 0);
constexpr COLORREF kBack = RGB(255, 255, 0);
constexpr int32_t kLineHeight = 16;
constexpr int kWidth = 400, kHeight = 300;

// The box of the pixels of a colour within the rectangle; empty when there are none.
RECT BoxOf(const Bitmap& bitmap, COLORREF colour, const RECT& within = {0, 0, kWidth, kHeight}) {
  RECT box = {within.right, within.bottom, within.left, within.top};
  for (int y = within.top; y < within.bottom; ++y)
    for (int x = within.left; x < within.right; ++x)
      if (bitmap.Pixel(x, y) == colour) {
        box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1), box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  return box;
}

void Caption(CCadreLibelle& frame, const RECT& outer) {
  LOGFONTW font = {};
  font.lfHeight = -13;
  font.lfWeight = FW_NORMAL;
  font.lfQuality = NONANTIALIASED_QUALITY;
  wcscpy(font.lfFaceName, L"Tahoma");
  frame.styleLibelle.SetPolice(font);
  frame.styleLibelle.SetCouleur(kBlack);
  frame.SetGenre(kFrameLine);
  frame.nCouleurLigne = kLine;
  frame.nHauteurLigne = kLineHeight;
  frame.styleLibelle.SetAlignement(kHaut, kGauche);
  frame.SetRectExterieur(outer);
}

class CaptionDrawingTest : public PainterTest {
 protected:
  CContexteDessin Context() {
    CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
    context.pclPeintreExterne = painter;
    return context;
  }
};

TEST_F(CaptionDrawingTest, LimitedMeasureWrapsOnlyWhereItMay) {
  CCadreLibelle frame;
  Caption(frame, RECT{0, 0, 60, 200});
  int32_t w = -1, h = -1;
  frame.MesureLibelleLimite(nullptr, L"", &w, &h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);

  // One line, on the desktop's context or on the given one, as the plain measure gives it.
  const wchar_t* words = L"alpha beta gamma delta";
  int32_t lineW = 0, lineH = 0, onDcW = 0, onDcH = 0;
  frame.MesureLibelleLimite(nullptr, words, &lineW, &lineH);
  frame.MesureLibelleLimite(bitmap.Dc(), words, &onDcW, &onDcH);
  CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
  int32_t plainW = 0, plainH = 0;
  frame.MesureLibelle(context, words, 0, &plainW, &plainH);
  EXPECT_GT(lineW, 60);
  EXPECT_GT(lineH, 0);
  EXPECT_EQ(onDcW, lineW);
  EXPECT_EQ(onDcH, lineH);
  EXPECT_EQ(plainW, lineW);
  EXPECT_EQ(plainH, lineH);

  // A multi-line style that wraps words wraps a text wider than the caption at its spaces.
  frame.styleLibelle.SetMultiligne(true);
  frame.styleLibelle.SetCoupureMots(true);
  frame.MesureLibelleLimite(nullptr, words, &w, &h);
  EXPECT_LE(w, 60);
  EXPECT_GE(h, 2 * lineH);
  // Without a place to break, it stays on one line.
  frame.MesureLibelleLimite(nullptr, L"alphabetagammadelta", &w, &h);
  EXPECT_GT(w, 60);
  EXPECT_EQ(h, lineH);
  // A text that fits is not wrapped.
  frame.MesureLibelleLimite(nullptr, L"ab cd", &w, &h);
  EXPECT_LE(w, 60);
  EXPECT_EQ(h, lineH);

  // A caption that its control shows through an object of kind 2 or 3 is never wrapped; any other kind is.
  class CaptionObjectOwner final : public FrameOwner {
   public:
    int32_t kind = 0;
    int32_t nDpiDepuis96(int32_t length) const override { return length; }
    bool bAFenetreSysteme() const override { return false; }
    bool bResoutNomImage(CChaine&) const override { return false; }
    IImagePeintre* pclChargeImage(const wchar_t*, CParamImage&) const override { return nullptr; }
    int32_t nGenreObjetLibelle() const override { return kind; }
  } owner;
  frame.pclProprietaire = &owner;
  for (const int32_t kind : {1, 2, 3, 4}) {
    owner.kind = kind;
    frame.MesureLibelleLimite(nullptr, words, &w, &h);
    const bool unwrapped = kind == 2 || kind == 3;
    EXPECT_EQ(h == lineH, unwrapped) << "caption object of kind " << kind;
  }
  frame.pclProprietaire = nullptr;
}

TEST_F(CaptionDrawingTest, MarkedUpCaptionPaintsInsideItsMeasuredBox) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  CCadreLibelle frame;
  Caption(frame, RECT{20, 20, 380, 200});
  const wchar_t* text = L"Caption \x1BTVgreen\x1BTN end";
  const RECT caption = frame.styleLibelle.rect();
  ASSERT_EQ(caption.bottom, 20 + kLineHeight);

  CDessinTexteBalise measure(&frame.styleLibelle, text);
  int32_t width = 0, height = 0;
  measure.Mesure(bitmap.Dc(), &width, &height);
  ASSERT_GT(width, 0);

  CContexteDessin context = Context();
  frame.DessineAvecBalises(context, text, false, nullptr);
  const RECT green = BoxOf(bitmap, kGreen);
  const RECT black = BoxOf(bitmap, kBlack);
  ASSERT_FALSE(IsRectEmpty(&green));
  ASSERT_FALSE(IsRectEmpty(&black));
  for (const RECT& r : {green, black}) {
    EXPECT_GE(r.left, caption.left);
    EXPECT_GE(r.top, caption.top);
    EXPECT_LE(r.right, caption.left + width + 1);
    EXPECT_LE(r.bottom, std::min<LONG>(caption.bottom, caption.top + height));
  }
  EXPECT_LT(black.left, green.left);  // "Caption " comes before the green run
  // The frame is drawn below the caption band.
  EXPECT_EQ(bitmap.Pixel(20, 100), kLine);
  EXPECT_EQ(bitmap.Pixel(200, 20 + kLineHeight), kLine);
}

TEST_F(CaptionDrawingTest, PlainCaptionWithoutMarkupDrawsAsTheCaptionFrame) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  CCadreLibelle frame;
  Caption(frame, RECT{20, 20, 380, 200});
  frame.styleLibelle.SetCouleur(kGreen);
  CContexteDessin context = Context();
  frame.DessineAvecBalises(context, L"Caption", false, nullptr);
  const RECT green = BoxOf(bitmap, kGreen);
  EXPECT_FALSE(IsRectEmpty(&green));
  EXPECT_GT(frame.nLargeurMesuree, 0);  // measured on the way, as the caption frame draws
  EXPECT_LE(green.right, 20 + frame.nLargeurMesuree + 1);
  EXPECT_LE(green.bottom, 20 + kLineHeight);
}

TEST_F(CaptionDrawingTest, MultilineFrameKeepsItsLines) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  const wchar_t* text = L"one\r\ntwo\r\nthree three three";
  struct Case {
    int32_t kept;
    int32_t lines;    // caption lines reserved
    int32_t painted;  // lines of text that may show
  };
  // No line kept leaves no caption text, and the caption is not drawn.
  for (const Case c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{2, 2, 2}, Case{5, 5, 3}, Case{-1, 3, 3}}) {
    bitmap.Fill(RGB(255, 255, 255));
    CCadreLibelleMultiligne frame;
    frame.nLignesConservees = c.kept;
    frame.styleLibelle.SetMultiligne(true);
    Caption(frame, RECT{20, 20, 380, 280});
    CContexteDessin context = Context();
    frame.DessineLibelleBord(context, text, false);
    EXPECT_EQ(frame.nLignes, c.lines) << c.kept;
    const int32_t lineHeight = frame.nHauteurLigne;  // measured again at each drawing
    EXPECT_GT(lineHeight, 0);
    EXPECT_EQ(frame.GetRect().top, 20 + c.lines * lineHeight) << c.kept;
    const RECT black = BoxOf(bitmap, kBlack);
    if (c.painted == 0) {
      EXPECT_TRUE(IsRectEmpty(&black));
      continue;
    }
    ASSERT_FALSE(IsRectEmpty(&black)) << c.kept;
    EXPECT_LE(black.bottom, 20 + c.painted * lineHeight) << c.kept;
    EXPECT_GT(black.bottom, 20 + (c.painted - 1) * lineHeight) << c.kept;
  }
}

TEST_F(CaptionDrawingTest, MultilineFrameLeavesTheCaptionBackground) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  // A frame that paints no plain background clears the caption's background; the multi-line one keeps it.
  CCadreLibelle plain;
  CCadreLibelleMultiligne kept;
  for (CCadreLibelle* frame : {static_cast<CCadreLibelle*>(&plain), static_cast<CCadreLibelle*>(&kept)}) {
    Caption(*frame, RECT{20, 20, 380, 200});
    frame->bAvecFond = 1;
    frame->styleLibelle.SetCouleurFond(kBack);
    ASSERT_FALSE(frame->bFondUni());
  }
  CContexteDessin context = Context();
  plain.DessineLibelleBord(context, L"Caption", false);
  EXPECT_TRUE(IsRectEmpty(std::data({BoxOf(bitmap, kBack)})));
  kept.DessineLibelleBord(context, L"Caption", false);
  EXPECT_FALSE(IsRectEmpty(std::data({BoxOf(bitmap, kBack)})));
}

TEST_F(CaptionDrawingTest, BorderLineStopsAtTheApplicationsGapBesideTheCaption) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  // The caption across the top border line: the line resumes the library's gap after the caption's end.
  int32_t resumes[2] = {};
  const int32_t gaps[2] = {kEcartLibelleBordureDefaut, 12};
  for (int i = 0; i < 2; ++i) {
    bitmap.Fill(RGB(255, 255, 255));
    SetEcartLibelleBordure(gaps[i]);
    CCadreLibelle frame;
    Caption(frame, RECT{20, 20, 380, 200});
    frame.SetModeLibelle(kCaptionInBorder);
    CContexteDessin context = Context();
    frame.DessineLibelleBord(context, L"Caption", false);
    const int32_t lineY = frame.GetRect().top;
    const RECT text = BoxOf(bitmap, kBlack, RECT{20, 20, 380, 20 + kLineHeight});
    ASSERT_FALSE(IsRectEmpty(&text)) << gaps[i];
    const RECT line = BoxOf(bitmap, kLine, RECT{text.right, lineY, 380, lineY + 1});
    ASSERT_FALSE(IsRectEmpty(&line)) << gaps[i];
    EXPECT_GE(line.left, text.right + gaps[i]) << gaps[i];
    resumes[i] = line.left;
  }
  SetEcartLibelleBordure(kEcartLibelleBordureDefaut);
  EXPECT_EQ(resumes[1] - resumes[0], gaps[1] - gaps[0]);
}

TEST(CaptionMeasure, StyleModeMeasuresLinesOfAMultilineCaption) {
  CCadreLibelle frame;
  Caption(frame, RECT{0, 0, 300, 200});
  frame.styleLibelle.SetMultiligne(true);
  frame.styleLibelle.SetRect(RECT{0, 0, 300, 200});
  const ox::WindowDc screen(nullptr);
  CContexteDessin context(screen.get(), POINT{0, 0}, 0);
  int32_t oneW = 0, oneH = 0, twoW = 0, twoH = 0;
  frame.MesureLibelle(context, L"one", kMesureLibelleStyle, &oneW, &oneH);
  frame.MesureLibelle(context, L"one\r\ntwo", kMesureLibelleStyle, &twoW, &twoH);
  EXPECT_GT(oneW, 0);
  EXPECT_GE(twoH, 2 * oneH);
}

}  // namespace
}  // namespace ox::test
