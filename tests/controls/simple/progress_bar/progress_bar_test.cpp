// The progress bar's value model, its value text and its description record, without a window.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <ox220obj/progress_interface.h>
#include <ox220obj/style_element_interface.h>

#include "controls/base/control_factory.h"
#include "controls/base/display_holder.h"
#include "controls/simple/progress_bar/progress_bar.h"
#include "controls/simple/progress_bar/progress_bar_view.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/progress_bar_element.h"
#include "draw/palette/palette_colours.h"
#include "draw/styles/versioned_record.h"

namespace ox::test {
namespace {

// A progress bar made by its type, released with the holder.
class Bar {
 public:
  Bar() {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kProgressBarType, &pclObjet), S_OK);
    m_pcl = static_cast<CChampJauge*>(pclObjet->pclGetChamp());
  }
  ~Bar() { m_pcl->nLibereReference(); }
  CChampJauge* operator->() const { return m_pcl; }
  CChampJauge& operator*() const { return *m_pcl; }

 private:
  CChampJauge* m_pcl;
};

// A picture's name written in another letter case, or with trailing blanks, names the same picture; another name
// lets the picture go.
TEST(ProgressBarPicture, TheSameFileUnderAnotherSpellingKeepsItsName) {
  CRefImage reference;
  reference.SetNom(L"C:\\Pictures\\Hub.png");
  reference.SetNom(L"c:\\pictures\\HUB.PNG  ");
  EXPECT_STREQ(reference.sGetNom().psz(), L"C:\\Pictures\\Hub.png");
  reference.SetNom(L"C:\\Pictures\\Face.png");
  EXPECT_STREQ(reference.sGetNom().psz(), L"C:\\Pictures\\Face.png");
  reference.SetNom(L"");
  EXPECT_FALSE(reference.bDefini());
}

TEST(ProgressBarValue, ValuesAreClampedAndThePercentageFollowsTheMode) {
  struct Case {
    int32_t mode;
    double minimum, maximum, value;
    double readBack;
    int32_t percentage;
  };
  const Case cases[] = {
      {kProgressNormal, 0, 100, 150, 100, 100},  {kProgressNormal, 0, 100, -20, 0, 0},
      {kProgressNormal, 50, 150, 100, 100, 50},  {kProgressCentred, -100, 100, -50, -50, -25},
      {kProgressCentred, 0, 100, -50, -50, -50}, {2, 0, 100, -50, -50, 0},
  };
  for (const Case& c : cases) {
    Bar bar;
    bar->SetMode(c.mode);
    bar->bSetMaximum(c.maximum);
    bar->bSetMinimum(c.minimum);
    bar->StockeValeur(c.value);
    EXPECT_EQ(bar->Plage().Valeur(), c.readBack) << c.mode << " " << c.value;
    EXPECT_EQ(bar->nGetPourcentage(), c.percentage) << c.mode << " " << c.value;
  }
}

TEST(ProgressBarGeometry, TheBarGrowsFromItsEndOrFromTheMiddle) {
  struct Case {
    bool vertical, reversed, centred;
    int32_t percentage;
    RECT expected;
  };
  // In a 0..100 by 0..40 rectangle; the middle pixel of a centred bar belongs to neither half.
  const Case cases[] = {
      {false, false, false, 30, {0, 0, 30, 40}},  {false, true, false, 30, {70, 0, 100, 40}},
      {true, false, false, 25, {0, 30, 100, 40}}, {true, true, false, 25, {0, 0, 100, 10}},
      {false, false, false, 0, {0, 0, 0, 0}},     {false, false, true, 50, {51, 0, 75, 40}},
      {false, false, true, -50, {25, 0, 49, 40}}, {false, true, true, 50, {25, 0, 49, 40}},
      {true, false, true, 100, {0, 0, 100, 19}},  {true, false, true, -100, {0, 21, 100, 40}},
  };
  for (const Case& c : cases) {
    Bar bar;
    bar->SetOrientation(c.vertical ? 1 : 0);
    bar->SetInverse(c.reversed ? 1 : 0);
    RECT r{0, 0, 100, 40};
    if (c.centred)
      bar->RectBarreCentree(c.percentage, r);
    else
      bar->RectBarre(c.percentage, r);
    EXPECT_TRUE(EqualRect(&r, &c.expected) != FALSE)
        << c.vertical << c.reversed << c.centred << " " << c.percentage << ": " << r.left << "," << r.top << ","
        << r.right << "," << r.bottom;
  }
}

TEST(ProgressBarValue, BoundsThatWouldCrossAreRefused) {
  Bar bar;
  EXPECT_FALSE(bar->bSetMinimum(150));
  EXPECT_EQ(bar->Plage().Minimum(), 0);
  EXPECT_FALSE(bar->bSetMaximum(0));
  EXPECT_EQ(bar->Plage().Maximum(), 100);
  // Both at once move past the old bounds in either direction.
  EXPECT_TRUE(bar->bSetPlage(200, 300));
  EXPECT_EQ(bar->Plage().Minimum(), 200);
  EXPECT_EQ(bar->Plage().Maximum(), 300);
  EXPECT_TRUE(bar->bSetPlage(-10, 10));
  EXPECT_EQ(bar->Plage().Minimum(), -10);
  EXPECT_EQ(bar->Plage().Maximum(), 10);
  EXPECT_FALSE(bar->bSetPlage(5, 5));
  EXPECT_EQ(bar->Plage().Maximum(), 10);
}

// The small interface that other modules drive the bar through, with integers.
TEST(ProgressBarValue, TheProgressInterfaceSetsBoundsAndValueAndKeepsTheBarAlive) {
  Bar bar;
  IInterfaceProgression* face = bar->pclGetInterfaceProgression();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->nGetVersion(), 3);
  EXPECT_EQ(face->hGetFenetre(), nullptr) << "no window yet";
  face->SetMaximum(400);
  face->SetMinimum(100);
  EXPECT_EQ(bar->Plage().Minimum(), 100);
  EXPECT_EQ(bar->Plage().Maximum(), 400);
  face->SetMinimum(400);
  face->SetMaximum(50);
  EXPECT_EQ(bar->Plage().Minimum(), 100) << "a minimum at the maximum is refused";
  EXPECT_EQ(bar->Plage().Maximum(), 400) << "a maximum below the minimum is refused";
  face->SetValeur(250);
  EXPECT_EQ(bar->nGetPourcentage(), 50);
  const int32_t nReferences = face->nAjouteReference();
  EXPECT_EQ(face->nLibere(), nReferences - 1) << "the bar's own count";
}

// A linked object that holds the bar's display: it counts its references and what it is asked.
class RecordedHolder : public DisplayHolder {
 public:
  int32_t AjouteReference() override { return ++references; }
  int32_t nLibereReference() override { return --references; }
  bool bRetientAffichage(CChamp&) override { return holds; }
  void Rafraichit(CChamp&) override { ++refreshes; }
  bool bMontre(CChamp&, int32_t nMode) override {
    shownWith = nMode;
    return true;
  }
  int32_t references = 0;
  int32_t refreshes = 0;
  int32_t shownWith = -1;
  bool holds = true;
};

TEST(ProgressBarHolder, TheLinkedObjectIsRefreshedForTheNeedleAndShowsTheBarForTheFocus) {
  RecordedHolder holder;
  {
    Bar bar;
    EXPECT_FALSE(bar->bAffichageRetenu());
    EXPECT_FALSE(bar->bMontreParSupport(1));
    bar->SetSupportAffichage(&holder);
    EXPECT_EQ(holder.references, 1);
    bar->SetDecalageAiguille(-3);
    EXPECT_EQ(bar->nGetDecalageAiguille(), 0);
    EXPECT_EQ(holder.refreshes, 1);
    // While the holder draws the bar, a new value is kept and shown by the holder.
    EXPECT_TRUE(bar->bAffichageRetenu());
    bar->SetValeurReelle(40);
    EXPECT_EQ(bar->Plage().Valeur(), 40);
    holder.holds = false;
    EXPECT_FALSE(bar->bAffichageRetenu());
    EXPECT_TRUE(bar->bMontreParSupport(1));
    EXPECT_EQ(holder.shownWith, 1);
  }
  EXPECT_EQ(holder.references, 0);
}

TEST(ProgressBarDial, OnlyADialWithItsNeedleLaterPaintsItApart) {
  Bar bar;
  EXPECT_FALSE(bar->bPeintureAiguilleSeparee());
  bar->SetGenreVue(kProgressBarDial);
  EXPECT_TRUE(bar->bPeintureAiguilleSeparee());
  bar->SetDecalageAiguille(0);
  EXPECT_FALSE(bar->bPeintureAiguilleSeparee());
  bar->SetDecalageAiguille(3);
  bar->SetCadranCumulatif(1);
  EXPECT_FALSE(bar->bPeintureAiguilleSeparee());
}

// The bar keeps its background colour in the bar's frame: the palette takes it from there, and a colour left in
// the frame with caption reaches neither the palette nor the controls that would take the bar's background.
TEST(ProgressBarColours, ThePaletteTakesTheBarFramesColourAndNothingInheritsIt) {
  Bar bar;
  bar->pclGetStyle()->cadre().nCouleurFond = RGB(255, 0, 0);
  bar->SetCouleurFond(RGB(0, 0, 255));
  CListeCouleursPalette palette;
  bar->AjouteCouleurs(palette);
  ASSERT_EQ(palette.nNombre, 1);
  EXPECT_EQ(palette.tabCouleurs[0], static_cast<uint32_t>(RGB(0, 0, 255)));

  uint32_t nCouleur = RGB(1, 2, 3);
  EXPECT_FALSE(bar->bDonneCouleurFond(nCouleur));
  EXPECT_EQ(nCouleur, static_cast<uint32_t>(RGB(1, 2, 3)));
  bar->GetCouleurFondEnfants(nCouleur);
  EXPECT_EQ(nCouleur, static_cast<uint32_t>(kCouleurDefaut));

  // The default colour adds nothing.
  bar->SetCouleurFond(static_cast<uint32_t>(kCouleurDefaut));
  CListeCouleursPalette empty;
  bar->AjouteCouleurs(empty);
  EXPECT_EQ(empty.nNombre, 0);
}

// A colour left in the frame with caption (a description may write one) is not the bar's: the common layer fills
// nothing with it, and the bar still asks its parent for the background beneath it.
TEST(ProgressBarColours, TheCommonLayerNeitherFillsWithNorReportsTheCaptionFramesColour) {
  Bar bar;
  bar->pclGetStyle()->cadre().nCouleurFond = RGB(255, 0, 0);
  bar->SetCouleurFond(RGB(0, 0, 255));

  EXPECT_TRUE(bar->bFondParDefaut());
  EXPECT_TRUE(bar->bFondParentRequis());
  // What the common layer's callers (transitions, scrolled contents, the scroll bars' corner) are told.
  uint32_t nCouleur = 0;
  bar->GetCouleurFond(nCouleur);
  EXPECT_EQ(nCouleur, kCouleurDefaut);
  uint32_t nDonnee = 0x123456;
  EXPECT_FALSE(bar->bDonneCouleurFond(nDonnee));
  EXPECT_EQ(nDonnee, 0x123456u);

  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ previous = SelectObject(dc, bitmap);
  const RECT all{0, 0, 8, 8};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  {
    CContexteDessin contexte(dc, POINT{0, 0}, 0);
    EXPECT_FALSE(bar->bPeintCouleurFond(contexte, all));
  }
  EXPECT_EQ(GetPixel(dc, 4, 4), RGB(255, 255, 255));
  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
}

TEST(ProgressBarText, HalfABarFromFiftyToAHundredAndFiftyReadsFiftyPercent) {
  Bar bar;
  bar->bSetMaximum(150);
  bar->bSetMinimum(50);
  bar->StockeValeur(100);
  CVueChampJauge_Win32 view(&*bar);
  EXPECT_EQ(view.dRatioTexte(), 0.5);
  RECT rect{0, 0, 300, 20};
  CChaine text;
  view.ConstruitTexte(rect, text);
  EXPECT_NE(std::wstring(text.pszOuVide()).find(L"50"), std::wstring::npos) << text.pszOuVide();
  EXPECT_EQ(std::wstring(text.pszOuVide()).find(L"100"), std::wstring::npos) << text.pszOuVide();
}

TEST(ProgressBarText, NoTextAtZeroReservesNothing) {
  Bar bar;
  CVueChampJauge_Win32 view(&*bar);
  RECT rect{0, 0, 300, 20};
  CChaine text;
  view.ConstruitTexte(rect, text);
  EXPECT_TRUE(text.bVide());
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.right, 300);
}

// Writes the bar's record and reads it into a new bar; the record's first word is its type.
void RoundTrip(CChampJauge& from, CChampJauge& to) {
  CFluxMemoire flux;
  from.SauveDescriptionType(flux);
  flux.nRembobine();
  EXPECT_EQ(nLitMot(flux), uint32_t(kProgressBarType));
  to.ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nReste(), 0u);
}

TEST(ProgressBarRecord, TheDescriptionKeepsBoundsValueViewAndStyle) {
  Bar bar, read;
  bar->bSetMaximum(80);
  bar->bSetMinimum(-20);
  bar->StockeValeur(30);
  bar->SetGenreVue(kProgressBarDial);
  bar->SetMode(kProgressCentred);
  bar->SetDecalageAiguille(-4);
  bar->pclGetStyleJauge()->nOptionsCadran = 0x3;
  bar->pclGetStyleJauge()->dRatioLargeurBande = 0.2;
  bar->pclGetStyleJauge()->nCouleurNegative = 0x123456;
  RoundTrip(*bar, *read);
  EXPECT_EQ(read->Plage().Maximum(), 80);
  EXPECT_EQ(read->Plage().Minimum(), -20);
  EXPECT_EQ(read->Plage().Valeur(), 30);
  EXPECT_TRUE(read->bVueCirculaire());
  EXPECT_EQ(read->nGetMode(), kProgressCentred);
  EXPECT_EQ(read->nGetDecalageAiguille(), 0);
  EXPECT_EQ(read->pclGetStyleJauge()->nOptionsCadran, 0x3u);
  EXPECT_EQ(read->pclGetStyleJauge()->dRatioLargeurBande, 0.2);
  EXPECT_EQ(read->pclGetStyleJauge()->nCouleurNegative, 0x123456u);
}

TEST(ProgressBarRecord, ABarViewWithItsDefaultLabelFontKeepsEveryDialDefault) {
  Bar bar, read;
  read->pclGetStyleJauge()->dAngleDebut = 10;
  RoundTrip(*bar, *read);
  // The dial was written as one word: what the reader had stays.
  EXPECT_EQ(read->pclGetStyleJauge()->dAngleDebut, 10);
  EXPECT_EQ(read->pclGetStyleJauge()->dGetRatioMoyeu(), 0.1);
}

TEST(ProgressBarRecord, EqualBoundsFromADescriptionDivideNothing) {
  Bar bar, read;
  const double maximum = 77.25;
  bar->bSetMaximum(maximum);
  bar->StockeValeur(40);
  CFluxMemoire flux;
  bar->SauveDescriptionType(flux);
  const uint32_t size = flux.nRembobine();
  // The setters keep the bounds apart; a record can still bring them together: the maximum becomes 0.
  uint8_t* data = flux.pDonnees();
  bool patched = false;
  for (uint32_t i = 0; i + sizeof maximum <= size && !patched; ++i) {
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the record's bytes are searched for the value's.
    if (memcmp(data + i, &maximum, sizeof maximum) != 0) continue;
    const double zero = 0.0;
    memcpy(data + i, &zero, sizeof zero);
    patched = true;
  }
  ASSERT_TRUE(patched);
  EXPECT_EQ(nLitMot(flux), uint32_t(kProgressBarType));
  read->ChargeDescriptionType(flux);
  EXPECT_EQ(read->Plage().Maximum(), read->Plage().Minimum());
  read->StockeValeur(40);
  EXPECT_EQ(read->nGetPourcentage(), 0);
  RECT rect{0, 0, 200, 20};
  read->RectBarre(read->nGetPourcentage(), rect);
  EXPECT_TRUE(IsRectEmpty(&rect));
}

TEST(ProgressBarStyle, TheAccessorInterfaceReachesTheDialAndReadsAnUnsetHubRatioAsTheDefault) {
  Bar bar;
  CElementStyleJauge& style = *bar->pclGetStyleJauge();
  auto* face = static_cast<IElementStyleJauge*>(style.pclGetInterface());
  face->SetAngleDebut(-180);
  EXPECT_EQ(style.dAngleDebut, -180);
  face->SetCouleursBarre(1, 2, 3);
  uint32_t positive = 0, negative = 0, centre = 0;
  face->GetCouleursBarre(&positive, &negative, &centre);
  EXPECT_EQ(positive + negative * 10 + centre * 100, 321u);
  face->SetRatioMoyeu(kRatioMoyeuNonDefini);
  EXPECT_EQ(face->dGetRatioMoyeu(), kRatioMoyeuDefaut);
  face->SetImageMoyeu(L"hub.png");
  EXPECT_STREQ(face->pszGetImageMoyeu(), L"hub.png");
  face->Libere();
}

}  // namespace
}  // namespace ox::test
