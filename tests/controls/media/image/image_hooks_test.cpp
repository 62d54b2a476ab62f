// Image controls on a window of the test: the focus of a control that draws into a picture of its own, the picture
// shown again after a description was read, the child windows that the library knows, and the scroll positions
// taken again from the window's bars.
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/focus_change.h"
#include "controls/base/object_creator.h"
#include "controls/base/paint_fixture.h"
#include "controls/media/image/image.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/containers/identifier_allocator.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_module_request.h"
#include "draw/effects/timed_animation.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/frames/frame_fixture.h"
#include "draw/images/image_parameters.h"
#include "ox220obj/events.h"
#include "ox220obj/image_editor_module.h"
#include "ox220obj/image_interface.h"
#include "ox220obj/module_manager.h"
#include "ox220obj/private_messages.h"
#include "support/bmp_file.h"
#include "support/fake_picture.h"
#include "support/memory_bitmap.h"
#include "windows/window/image_value.h"

// After the paint fixture, whose names of the test framework it would otherwise hide.
#include "bridge/context/context_fakes.h"

namespace ox::test {
namespace {

// A picture of a size, drawing nothing.
class SizedPicture : public FakePicture {
 public:
  SizedPicture(int32_t width, int32_t height) : width_(width), height_(height) {}
  int32_t OXTHISCALL nGetLargeur() override { return width_; }
  int32_t OXTHISCALL nGetHauteur() override { return height_; }

 private:
  int32_t width_;
  int32_t height_;
};

// An animated picture that counts the references that drawing it takes.
class AnimatedFake : public SizedPicture {
 public:
  AnimatedFake() : SizedPicture(50, 50) {}
  int32_t OXTHISCALL nAjouteReference() override { return ++references; }
  IAnimationImage* OXTHISCALL pclGetAnimation() override { return &frames; }

  int32_t references = 0;
  ThreeFrames frames;
};

// An image control that draws into a picture of its own, as a chart does, under a type of the test's choice.
class DrawingImage : public CChampImage {
 public:
  int32_t nGetType() const override { return type; }
  IImagePeintre* pclGetImageDessin() override { return &drawing; }
  bool bADessin() const override { return true; }

  int32_t type = kImageType;
  SizedPicture drawing{10, 10};
};

// The host's drawing module makes the pictures for the time of a test.
struct WithHostPictures {
  WithHostPictures() { RemplaceSourceModuleDessin(&HostDrawingModule); }
  ~WithHostPictures() { RemplaceSourceModuleDessin(nullptr); }
};

// A picture made by the host's drawing module with opaque pixels, as a decoded picture's: each column has the colour
// (0xAARRGGBB) that `colour` gives for it; null when none can be made.
IImagePeintre* OpaquePicture(int width, int height, uint32_t (*colour)(int x, int width)) {
  IImagePeintre* picture = pclCreeImagePeintre();
  DIBSECTION section{};
  if (!picture || !picture->bCreeSurface(width, height) || !picture->hGetDC() ||
      GetObjectW(GetCurrentObject(picture->hGetDC(), OBJ_BITMAP), sizeof section, &section) != int(sizeof section) ||
      section.dsBm.bmBitsPixel != 32) {
    if (picture) picture->nLibere();
    return nullptr;
  }
  GdiFlush();
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(section.dsBm.bmBits) + y * section.dsBm.bmWidthBytes);
    for (int x = 0; x < width; ++x) row[x] = colour(x, width);
  }
  return picture;
}

// An image control that notes its control flags each time the ordinary paint draws its content.
class WatchedImage : public CChampImage {
 public:
  void PeintContenu(CContexteDessin& contexte) override {
    ++paints;
    flags = EtatAffichage().nDrapeauxChamp;
    CChampImage::PeintContenu(contexte);
  }
  int paints = 0;
  uint8_t flags = 0;
};

class ImageHooks : public PaintTest {
 protected:
  void TearDown() override {
    for (CChampImage* control : made) {
      control->Detruit();
      control->nLibereReference();
    }
    PaintTest::TearDown();
  }
  // Puts a control made elsewhere (or one of the factory's images) on the window at (x, 10), 100 by 100, or into
  // another window at its top left, 20 by 20.
  CChampImage* Place(CChampImage* control, int x, HWND parent = nullptr) {
    if (!control) {
      CObjet* pclObjet = nullptr;
      EXPECT_EQ(pclCreeChampParType(kImageType, &pclObjet), S_OK);
      control = static_cast<CChampImage*>(pclObjet->pclGetChamp());
    }
    CChaine reason;
    const RECT rect = parent ? RECT{0, 0, 20, 20} : RECT{x, 10, x + 100, 110};
    EXPECT_TRUE(PlaceOnWindow(*control, *window, rect, reason, parent)) << reason.pszOuVide();
    made.push_back(control);
    return control;
  }
  // A scrolling image at 10, 10, 100 pixels square, showing the picture with its bars laid out.
  CChampImage* PlaceScrolling(FakePicture& picture) {
    CChampImage* image = Place(nullptr, 10);
    image->SetDefilement(true);
    image->SetImageObjet(&picture);
    image->MetAJourDefilement(false);
    return image;
  }
  DrawingImage* Drawing(int32_t type, int x) {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(ox::hrCreeObjet<DrawingImage>(&pclObjet, &CChampImage::hrInitialise), S_OK);
    auto* control = static_cast<DrawingImage*>(pclObjet->pclGetChamp());
    control->type = type;
    Place(control, x);
    return control;
  }

  // The control animates the picture as a strip of three cells for each of two states, and plays it.
  static void PlayStrip(CChampImage& image, SizedPicture& picture) {
    CValeur on(int32_t(1));
    image.SetProprieteParId(Property::Animated, on);
    image.SetImageObjet(&picture);
    ASSERT_TRUE(image.SetParametreAnimation(L"NombreImageX", CValeur(int32_t(3))));
    ASSERT_TRUE(image.SetParametreAnimation(L"NombreImageY", CValeur(int32_t(2))));
    image.DemarreAnimation(0);
  }

  std::vector<CChampImage*> made;
};

// The system keeps the bitmaps that it first draws a window's scroll bars with for the whole process: bars are shown
// once before the tests.
class WarmUp : public ImageHooks {};
TEST_F(WarmUp, AnImageShowsItsScrollBars) {
  SizedPicture picture(400, 400);
  CChampImage* image = PlaceScrolling(picture);
  Settle();
  image->LibereImage();
}

// A picture that notes, each time the control's drawing takes it, the device context and origin the control holds.
class WatchingPicture : public SizedPicture {
 public:
  WatchingPicture() : SizedPicture(50, 50) {}
  int32_t OXTHISCALL nAjouteReference() override {
    if (control) {
      dc = control->hGetContexteTemporaire();
      origin = control->ptGetOrigineTemporaire();
    }
    return 2;
  }
  CChampImage* control = nullptr;
  HDC dc = nullptr;
  POINT origin{};
};

// Drawing with a caller's device context lends the control that context and the rectangle's top left for the time
// of the drawing only.
TEST_F(ImageHooks, DrawingWithACallersContextLendsItToTheControlMeanwhile) {
  CChampImage* image = Place(nullptr, 10);
  WatchingPicture picture;
  image->SetImageObjet(&picture);
  picture.control = image;
  image->Geometrie().nLargeurClient = 50;
  image->Geometrie().nHauteurClient = 50;
  MemoryBitmap bitmap(50, 50);
  image->DessineAvecContexte(bitmap.Dc(), RECT{7, 9, 50, 50});
  EXPECT_EQ(picture.dc, bitmap.Dc());
  EXPECT_EQ(picture.origin.x, 7);
  EXPECT_EQ(picture.origin.y, 9);
  EXPECT_EQ(image->hGetContexteTemporaire(), nullptr);
  EXPECT_EQ(image->ptGetOrigineTemporaire().x, 0);
  picture.control = nullptr;
  image->LibereImage();
}

// A plain picture lets the mouse through to what lies below, unless the application has code for one of its hover
// events; code for another control's, or for other events of its own, changes nothing.
TEST_F(ImageHooks, APictureKeepsTheMouseWhenTheApplicationHasCodeForItsHoverEvents) {
  ox::testing::FakeRuntime runtime;
  window->runtime = &runtime;
  CChampImage* image = Place(nullptr, 10);
  CChampImage* other = Place(nullptr, 120);
  image->SetCliquable(false);
  const uint64_t id = image->nGetIdentifiant();
  EXPECT_TRUE(image->bLaissePasserSouris());
  runtime.codeEvenements = {{other->nGetIdentifiant(), ox::kEventHoverEnter}, {id, ox::kEventClick}};
  EXPECT_TRUE(image->bLaissePasserSouris());
  for (const int32_t event : {ox::kEventHoverEnter, ox::kEventHoverLeave}) {
    runtime.codeEvenements = {{id, event}};
    EXPECT_TRUE(image->bCodeEvenement(event)) << event;
    EXPECT_FALSE(image->bLaissePasserSouris()) << event;
  }
  window->runtime = nullptr;
  EXPECT_FALSE(image->bCodeEvenement(ox::kEventHoverLeave)) << "without an execution context";
}

// A control that draws into a picture of its own is entered only by a click (or a holder's or a forced entry); a
// bar code, and an image without such a picture, are entered by the keyboard too.
TEST_F(ImageHooks, AControlThatDrawsIntoItsOwnPictureTakesTheFocusOnlyByAClick) {
  CChampImage* image = Place(nullptr, 10);
  DrawingImage* chart = Drawing(kImageType, 120);
  DrawingImage* barcode = Drawing(ox::nIdType(ox::ControlType::BarCode), 230);
  EXPECT_TRUE(image->bPeutRecevoirFocus(kFocusReasonNavigation));
  EXPECT_TRUE(barcode->bPeutRecevoirFocus(kFocusReasonNavigation));
  const struct {
    int32_t reason;
    bool taken;
  } cases[] = {{kFocusReasonClick, true},       {kFocusReasonHolder, true},    {kFocusReasonForced9, true},
               {kFocusReasonNavigation, false}, {kFocusReasonFunction, false}, {kFocusReasonForced10, false}};
  for (const auto& c : cases) EXPECT_EQ(chart->bPeutRecevoirFocus(c.reason), c.taken) << c.reason;
  // The ordinary checks still hold: a hidden control is refused whatever the reason.
  ShowWindow(chart->hGetHwnd(), SW_HIDE);
  chart->EtatAffichage().bVisible = false;
  EXPECT_FALSE(chart->bPeutRecevoirFocus(kFocusReasonClick));
}

// After a description was read, a picture whose name is the value's text is shown again as when the value is
// given: the bars are laid out anew from the top left. A name that is not the value's, or an empty value beside a
// picture that came otherwise, leaves the control as it was.
TEST_F(ImageHooks, AfterADescriptionThePictureThatTheValueNamesIsShownAgain) {
  CChampImage* image = Place(nullptr, 10);
  image->SetDefilement(true);
  const auto scrolled = [&] {
    image->Defilement().SetPositions(5, 7);
    image->ApresChargementDescription();
    return image->Defilement().nGetPositionH() == 5 && image->Defilement().nGetPositionV() == 7;
  };
  // The test's window is only described: the value is kept, and names the picture (which no file holds).
  CValeur named(L"no-such-picture.png"), empty(L"");
  image->SetProprieteParId(Property::Value, named);
  ASSERT_STREQ(image->sGetNomImage().pszOuVide(), L"no-such-picture.png");
  EXPECT_FALSE(scrolled()) << "shown again";
  image->SetNomImage(L"other.png");
  EXPECT_TRUE(scrolled()) << "another name";
  image->SetProprieteParId(Property::Value, empty);
  SizedPicture picture(400, 400);
  image->SetImageObjet(&picture);
  ASSERT_STREQ(image->sGetNomImage().pszOuVide(), L"");
  EXPECT_TRUE(scrolled()) << "an empty value beside a picture";
  image->LibereImage();
  EXPECT_FALSE(scrolled()) << "an empty value and no picture";
}

// Only the library's own windows under the control's count as known: a native child is not.
TEST_F(ImageHooks, AForeignChildWindowIsNotKnown) {
  CChampImage* image = Place(nullptr, 10);
  EXPECT_TRUE(image->bFenetresEnfantsConnues());
  CChampImage* inner = Place(nullptr, 0, image->hGetHwnd());
  ASSERT_EQ(GetParent(inner->hGetHwnd()), image->hGetHwnd());
  EXPECT_TRUE(image->bFenetresEnfantsConnues());
  const HWND native = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 30, 30, 20, 20, image->hGetHwnd(),
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(native, nullptr);
  EXPECT_FALSE(image->bFenetresEnfantsConnues());
  DestroyWindow(native);
  EXPECT_TRUE(image->bFenetresEnfantsConnues());
}

// With scrolling on, positions that someone else gave the window's bars become the control's; with scrolling off,
// the control keeps its own.
TEST_F(ImageHooks, ScrollPositionsAreTakenAgainFromTheWindowsBars) {
  SizedPicture picture(400, 400);
  CChampImage* image = PlaceScrolling(picture);
  const HWND hWnd = image->hGetHwnd();
  ASSERT_TRUE(image->Defilement().bHorizontaleAffichee() && image->Defilement().bVerticaleAffichee());
  SetScrollPos(hWnd, SB_HORZ, 30, FALSE);
  SetScrollPos(hWnd, SB_VERT, 50, FALSE);
  EXPECT_EQ(image->Defilement().nGetPositionH(), 0);
  image->ResynchroniseDefilement();
  EXPECT_EQ(image->Defilement().nGetPositionH(), 30);
  EXPECT_EQ(image->Defilement().nGetPositionV(), 50);
  EXPECT_TRUE(image->Defilement().bHorizontaleAffichee() && image->Defilement().bVerticaleAffichee());

  image->SetDefilement(false);
  image->Defilement().SetPositions(1, 2);
  image->ResynchroniseDefilement();
  EXPECT_EQ(image->Defilement().nGetPositionH(), 1);
  EXPECT_EQ(image->Defilement().nGetPositionV(), 2);
  image->LibereImage();
}

// The bar controls show with their window's bars: active when a bar comes, greyed when it goes. Scrolling turned
// off greys, hides and disables both; turned on, both are active and enabled again and show for the picture.
TEST_F(ImageHooks, TheBarControlsStatesFollowTheirBarsAndScrolling) {
  SizedPicture picture(400, 400);
  CChampImage* image = PlaceScrolling(picture);
  CChamp* vertical = image->pclGetBarreDefilement(ox::kScrollBarVertical);
  CChamp* horizontal = image->pclGetBarreDefilement(ox::kScrollBarHorizontal);
  ASSERT_TRUE(vertical && horizontal);
  ASSERT_TRUE(vertical->hGetHwnd() && horizontal->hGetHwnd());
  EXPECT_EQ(GetParent(vertical->hGetHwnd()), image->hGetHwnd());
  const auto states = [&](bool shown, int32_t state) {
    for (CChamp* bar : {vertical, horizontal}) {
      EXPECT_EQ(CChampImage::bBarreAffichee(bar), shown);
      EXPECT_EQ(IsWindowVisible(bar->hGetHwnd()) != FALSE, shown);
      EXPECT_EQ(bar->EtatAffichage().nEtat, state);
    }
  };
  {
    SCOPED_TRACE("a picture larger than the control");
    states(true, ox::kStateActive);
    EXPECT_TRUE(image->Defilement().bHorizontaleAffichee() && image->Defilement().bVerticaleAffichee());
  }
  // The picture shows in the client area less the bars' strips.
  SIZE client{}, view{};
  image->GetTailleClient(client);
  image->GetTailleVue(view);
  EXPECT_EQ(view.cx, client.cx - image->nLargeurBarreVerticale());
  EXPECT_EQ(view.cy, client.cy - image->nHauteurBarreHorizontale());
  image->AppliqueZoom(ox::kZoomFitAll);
  {
    SCOPED_TRACE("fitted whole");
    states(false, ox::kStateGreyed);
    EXPECT_FALSE(image->Defilement().bHorizontaleAffichee() || image->Defilement().bVerticaleAffichee());
    image->GetTailleVue(view);
    EXPECT_EQ(view.cx, client.cx);
  }
  image->AppliqueZoom(100);
  {
    SCOPED_TRACE("back at its size");
    states(true, ox::kStateActive);
  }
  image->SetDefilement(false);
  {
    SCOPED_TRACE("scrolling off");
    states(false, ox::kStateGreyed);
    EXPECT_FALSE(IsWindowEnabled(vertical->hGetHwnd()) || IsWindowEnabled(horizontal->hGetHwnd()));
    EXPECT_EQ(GetWindowLongW(image->hGetHwnd(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);
  }
  image->SetDefilement(true);
  {
    SCOPED_TRACE("scrolling on again");
    states(true, ox::kStateActive);
    EXPECT_TRUE(IsWindowEnabled(vertical->hGetHwnd()) && IsWindowEnabled(horizontal->hGetHwnd()));
  }
  image->LibereImage();
}

// A style read again reaches the bar controls that stand already: each holds a copy of the frames of the bars'
// states, which takes the new ones.
TEST_F(ImageHooks, AStyleReadAgainReachesTheBarControls) {
  SizedPicture picture(400, 400);
  CChampImage* image = PlaceScrolling(picture);
  auto* bar = dynamic_cast<CChampAscenseur*>(image->pclGetBarreDefilement(ox::kScrollBarVertical));
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->pclGetStyleEtats(), nullptr);
  CChampImage* other = Place(nullptr, 120);
  ASSERT_NE(other->pclGetStyleBarres(), nullptr);
  constexpr uint32_t kTrack = RGB(12, 34, 56);
  ASSERT_NE(bar->pclGetStyleEtats()->piste.nCouleurFond, kTrack);
  other->pclGetStyleBarres()->piste.nCouleurFond = kTrack;
  CFluxMemoire flux;
  other->EcritStyleType(flux);
  flux.Positionne(0, kSeekFromStart);
  image->LitStyleType(flux);
  EXPECT_EQ(image->pclGetStyleBarres()->piste.nCouleurFond, kTrack);
  EXPECT_EQ(bar->pclGetStyleEtats()->piste.nCouleurFond, kTrack);
  image->LibereImage();
}

// While a tick of some picture's animation already waits, painting falls behind: each paint skips its frame and
// slows the animation down, and at the slowest it still skips. With no tick waiting the frame is drawn.
TEST_F(ImageHooks, APaintBehindAWaitingTickSkipsItsFrameEvenAtTheSlowest) {
  CChampImage* image = Place(nullptr, 10);
  AnimatedFake picture;
  CValeur on(int32_t(1));
  image->SetProprieteParId(Property::Animated, on);
  image->SetImageObjet(&picture);
  image->DemarreAnimation(0);
  const HWND hWnd = image->hGetHwnd();
  const int32_t other = gclIdentifiantsImages.nAlloue();  // another picture's timer
  const auto tick = [&] { PostMessageW(hWnd, WM_TIMER, WPARAM(other + 1 + 1), 0); };
  const auto drop = [&] {
    MSG message{};
    while (PeekMessageW(&message, hWnd, WM_TIMER, WM_TIMER, PM_REMOVE)) {
    }
  };
  drop();
  EXPECT_EQ(image->nDureeImage(&picture.frames, 0), 100) << "at its own pace";
  for (int paint = 0; paint < 12; ++paint) {
    tick();
    EXPECT_TRUE(image->bAccelereAnimation()) << paint;
    drop();
  }
  EXPECT_FALSE(image->bAccelereAnimation());
  EXPECT_EQ(image->nDureeImage(&picture.frames, 0), 1000) << "ten times slower at the slowest";
  // While the window is busy (its frame dragged, or closing), the lag is the window's: nothing is skipped.
  window->paintHost = window->busy = true;
  tick();
  EXPECT_FALSE(image->bAccelereAnimation()) << "busy window";
  window->busy = false;
  EXPECT_TRUE(image->bAccelereAnimation()) << "no longer busy";
  drop();
  window->paintHost = false;

  image->Geometrie().nLargeurClient = 50;
  image->Geometrie().nHauteurClient = 50;
  MemoryBitmap bitmap(50, 50);
  picture.references = 0;
  tick();
  image->DessineParVue(bitmap.Dc());
  EXPECT_EQ(picture.references, 0) << "the frame is skipped";
  drop();
  image->DessineParVue(bitmap.Dc());
  EXPECT_GT(picture.references, 0) << "the frame is drawn";
  image->ArreteAnimation();
  gclIdentifiantsImages.Libere(other + 1);
  image->LibereImage();
}

// A strip of a single cell of its own plays the cells that the display parameters cut the picture into, without
// taking their counts into its own frames across and down (which its record keeps).
TEST_F(ImageHooks, AStripOfOneCellPlaysTheDisplayCellsWithoutTakingThemIntoItsRecord) {
  CChampImage* image = Place(nullptr, 10);
  SizedPicture picture(90, 30);
  CValeur on(int32_t(1));
  image->SetProprieteParId(Property::Animated, on);
  image->ParamImage().SetNombreDessins(3, 1);
  image->SetImageObjet(&picture);
  ASSERT_NE(image->pclAnimation(), nullptr);
  ASSERT_EQ(image->pclAnimation()->nGetGenre(), kAnimationImage);
  image->DemarreAnimation(0);
  EXPECT_EQ(image->pclAnimation()->nGetNbImages(), 3);
  const auto parameter = [&](const wchar_t* name) {
    CValeur value;
    image->GetParametreAnimation(value, name);
    return nValeurEntier(value);
  };
  EXPECT_EQ(parameter(L"NombreImageX"), 1);
  EXPECT_EQ(parameter(L"NombreImageY"), 1);
  EXPECT_EQ(image->ParamImage().nGetDessinsX(), 3);

  // A strip of cells of its own plays those.
  image->ArreteAnimation();
  image->pclAnimation()->SetNbImages(1);
  ASSERT_TRUE(image->SetParametreAnimation(L"NombreImageX", CValeur(int32_t(2))));
  ASSERT_TRUE(image->SetParametreAnimation(L"NombreImageY", CValeur(int32_t(2))));
  image->pclAnimation()->SetNbImages(1);
  image->DemarreAnimation(0);
  EXPECT_EQ(image->pclAnimation()->nGetNbImages(), 4);
  image->ArreteAnimation();
  image->LibereImage();
}

// A strip without a decoder whose animation counts states plays the cells of its current state through the state
// images; stopping the animation stops them and goes back to the first frame, and the source's y then selects a
// state, ignoring numbers out of range, until the animation is off.
TEST_F(ImageHooks, AStripOfStatesPlaysItsCellsAndTheSourceYSelectsAState) {
  CChampImage* image = Place(nullptr, 10);
  SizedPicture picture(120, 60);
  CValeur on(int32_t(1));
  ASSERT_NO_FATAL_FAILURE(PlayStrip(*image, picture));
  CImagesEtats* states = nullptr;
  ASSERT_TRUE(image->bImageAEtats(&states));
  ASSERT_EQ(states, &image->ImagesEtats());
  ASSERT_TRUE(states->bAttache());
  EXPECT_EQ(states->nGetNombreEtats(), 2);
  EXPECT_EQ(states->nGetCellules(1), 3);
  EXPECT_EQ(states->nGetCellules(2), 3);
  EXPECT_TRUE(states->bEnMarche());
  const auto cell = [&] {
    int32_t state = 0, frame = 0;
    states->GetCelluleCourante(state, frame);
    return std::pair(state, frame);
  };
  states->Etape(0.5);
  EXPECT_EQ(cell(), std::pair(1, 1));
  MemoryBitmap bitmap(100, 100);
  image->DessineParVue(bitmap.Dc());  // draws the cell, without cutting the strip again
  EXPECT_EQ(states->nGetCellules(1), 3);

  image->ArreteAnimation();
  EXPECT_FALSE(states->bEnMarche());
  EXPECT_EQ(cell(), std::pair(1, 0));

  struct Case {
    int32_t value;
    int32_t state;
  };
  for (const Case c : {Case{2, 2}, Case{3, 2}, Case{0, 2}, Case{-4, 2}, Case{1, 1}}) {
    CValeur value(c.value);
    image->SetProprieteParId(Property::SourceY, value);
    EXPECT_EQ(cell().first, c.state) << c.value;
    EXPECT_EQ(image->nGetEtatCourant(), c.state - 1) << c.value;
    CValeur y;
    image->GetProprieteParId(Property::SourceY, y);
    EXPECT_EQ(nValeurEntier(y), 0) << "the source rectangle stays";
  }
  // A state of several frames plays them when it is selected.
  EXPECT_TRUE(states->bEnMarche());

  CValeur off(int32_t(0));
  image->SetProprieteParId(Property::Animated, off);
  EXPECT_FALSE(image->bImageAEtats(nullptr));
  EXPECT_FALSE(states->bEnMarche());
  CValeur five(int32_t(5));
  image->SetProprieteParId(Property::SourceY, five);
  CValeur y;
  image->GetProprieteParId(Property::SourceY, y);
  EXPECT_EQ(nValeurEntier(y), 5);

  // Turned on again, the control's states are cut again and play from its current state.
  image->SetProprieteParId(Property::Animated, on);
  ASSERT_TRUE(image->bImageAEtats(&states));
  EXPECT_EQ(cell(), std::pair(1, 0));
  EXPECT_TRUE(states->bEnMarche());
  image->ArreteAnimation();
  image->LibereImage();
}

// Reloading the picture by its name lets go of the old picture whole: the state cells cut from it go with it, and
// nothing plays when no new picture comes.
TEST_F(ImageHooks, ReloadingThePictureByNameReleasesTheStateCellsOfTheOldOne) {
  CChampImage* image = Place(nullptr, 10);
  SizedPicture picture(120, 60);
  ASSERT_NO_FATAL_FAILURE(PlayStrip(*image, picture));
  CImagesEtats& states = image->ImagesEtats();
  ASSERT_TRUE(states.bAttache());
  ASSERT_TRUE(states.bEnMarche());

  image->SetNomImage(L"no such picture.png");
  EXPECT_EQ(image->pclGetImage(), nullptr);
  EXPECT_FALSE(states.bAttache()) << "the cells of the released picture stay";
  EXPECT_FALSE(states.bEnMarche());
  image->LibereImage();
}

// A burst of redraw requests from an attached source is folded into one paint; that paint takes requests again, so
// that the source's later drawing shows.
TEST_F(ImageHooks, ThePaintThatABurstOfRedrawRequestsAskedForTakesRequestsAgain) {
  CChampImage* image = Place(nullptr, 10);
  ISourceImage* source = image->pclGetSousInterface(1);
  ASSERT_NE(source, nullptr);
  const HWND hWnd = image->hGetHwnd();
  Settle();
  for (int i = 0; i < 11; ++i) source->DemandeInvalidation(0, OXFALSE);
  ASSERT_TRUE(image->bInvalidationsSuspendues());
  EXPECT_TRUE(GetUpdateRect(hWnd, nullptr, FALSE)) << "the burst's one redraw is asked for";
  source->DemandeInvalidation(0, OXFALSE);
  UpdateWindow(hWnd);
  EXPECT_FALSE(image->bInvalidationsSuspendues());
  EXPECT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE));
  source->DemandeInvalidation(ox::kRepaintWhole, OXFALSE);
  EXPECT_TRUE(GetUpdateRect(hWnd, nullptr, FALSE)) << "a later request is taken";
  source->nLibere();
}

// The runtime's picture editor, which notes the source it was given.
class FakeEditor : public IModuleEditeurImage {
 public:
  void OXSTDCALL EditeSource(ISourceImage* source) override {
    given = source;
    kind = source ? source->nGetGenre() : 0;
  }
  void OXSTDCALL Libere() override { ++released; }
  ISourceImage* given = nullptr;
  int32_t kind = 0;
  int released = 0;
};

// The picture goes to the runtime's editor through the control's image source, and the control lets it go; without
// the editor the control keeps its picture, since nobody would take it.
TEST_F(ImageHooks, ThePictureGoesToTheEditorOnlyWhenTheRuntimeHasOne) {
  if (gpclContexteApplication) GTEST_SKIP() << "an application context of another test";
  ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  ox::testing::FakeModuleManager modules;
  gpclContexteApplication->SetGestionnaireModules(&modules);
  CChampImage* image = Place(nullptr, 10);
  SizedPicture picture(40, 40);
  image->SetImageObjet(&picture);
  image->EditeImage();
  EXPECT_EQ(image->pclGetImage(), &picture);
  ASSERT_EQ(modules.asked.size(), 1u);
  EXPECT_EQ(modules.asked[0], L"ZLangPNT 48/61");

  FakeEditor editor;
  modules.modules[kModulePainting.pszCle] = &editor;
  image->EditeImage();
  EXPECT_EQ(editor.kind, kImageSourceKind);
  ISourceImage* source = image->pclGetSousInterface(1);
  EXPECT_EQ(editor.given, source);
  source->nLibere();
  EXPECT_EQ(editor.released, 1);
  EXPECT_EQ(image->pclGetImage(), nullptr);
  gpclContexteApplication->nLibereReference();
}

// Making the rendering opaque touches the pixels inside the rectangle only, and a rectangle or a size larger than the
// rendering stops at its edges.
TEST_F(ImageHooks, MakingTheRenderingOpaqueStaysInsideIt) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  const WithHostPictures pictures;
  CChampImage* image = Place(nullptr, 10);
  ASSERT_NE(image->pclGetImageRendue(0), nullptr);
  BITMAP bitmap{};
  ASSERT_TRUE(image->bInfoBitmapRendu(bitmap));
  ASSERT_EQ(bitmap.bmBitsPixel, 32);
  const int width = bitmap.bmWidth, height = std::abs(bitmap.bmHeight);
  uint32_t size = 0;
  uint8_t* bytes = image->pOctetsRendu(size);
  ASSERT_NE(bytes, nullptr);
  ASSERT_EQ(size, uint32_t(bitmap.bmWidthBytes) * uint32_t(height));
  for (uint32_t i = 3; i < size; i += 4) bytes[i] = 0;
  image->LibereOctetsRendu();
  const auto alpha = [&](int x, int y) { return bytes[y * bitmap.bmWidthBytes + x * 4 + 3]; };

  image->RendOpaqueRect(RECT{width - 10, height - 10, width + 500, height + 500}, width + 1000, height + 1000);
  EXPECT_EQ(alpha(width - 1, height - 1), 0xFF);
  EXPECT_EQ(alpha(width - 10, height - 10), 0xFF);
  EXPECT_EQ(alpha(width - 11, height - 10), 0);
  EXPECT_EQ(alpha(0, 0), 0);
  image->RendOpaqueRect(RECT{-5, -5, 0, 0}, width, height);
  EXPECT_EQ(alpha(0, 0), 0) << "an empty rectangle changes nothing";
  image->RendOpaque(width * 4, height * 4);
  EXPECT_EQ(alpha(0, 0), 0xFF);
  EXPECT_EQ(alpha(width / 2, height / 2), 0xFF);
  image->LibereRenduImage();
}

// The rendering's mode 1 is the picture at the control's zoom: the picture itself at 100, else a stretched copy that
// stands until the zoom changes.
TEST_F(ImageHooks, TheRenderingsFirstModeIsThePictureAtTheControlsZoom) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  const WithHostPictures pictures;
  CChampImage* image = Place(nullptr, 10);
  // Left half red, right half blue.
  IImagePeintre* picture =
      OpaquePicture(80, 40, [](int x, int width) { return x < width / 2 ? 0xFFFF0000u : 0xFF0000FFu; });
  ASSERT_NE(picture, nullptr);
  image->SetImageObjet(picture);
  picture->nLibere();
  image->AppliqueZoom(100.0);
  EXPECT_EQ(image->pclGetImageRendue(1), image->pclGetImage());
  const struct {
    double zoom;
    int width, height;
  } cases[] = {{50.0, 40, 20}, {200.0, 160, 80}};
  for (const auto& c : cases) {
    image->AppliqueZoom(c.zoom);
    IImagePeintre* zoomed = image->pclGetImageRendue(1);
    ASSERT_NE(zoomed, nullptr) << c.zoom;
    ASSERT_NE(zoomed, image->pclGetImage()) << c.zoom;
    EXPECT_EQ(zoomed->nGetLargeur(), c.width) << c.zoom;
    EXPECT_EQ(zoomed->nGetHauteur(), c.height) << c.zoom;
    EXPECT_EQ(GetPixel(zoomed->hGetDC(), c.width / 4, c.height / 2), RGB(255, 0, 0)) << c.zoom;
    EXPECT_EQ(GetPixel(zoomed->hGetDC(), c.width * 3 / 4, c.height / 2), RGB(0, 0, 255)) << c.zoom;
    EXPECT_EQ(image->pclGetImageRendue(1), zoomed) << "the copy stands while the zoom does";
  }
  image->LibereImage();
  EXPECT_EQ(image->pclGetImageRendue(1), nullptr);
}

// The fit codes compute the zoom from the control's area: the whole picture, its width with room left for the
// vertical bar that a taller picture needs, its height with room for the horizontal bar; a client point then
// converts to the picture's coordinates at that zoom.
TEST_F(ImageHooks, TheFitCodesComputeTheZoomFromTheArea) {
  CChampImage* image = Place(nullptr, 10);
  SIZE client{};
  image->GetTailleClient(client);
  ASSERT_GT(client.cx, 50);
  const int bar = GetSystemMetrics(SM_CXVSCROLL), band = GetSystemMetrics(SM_CYHSCROLL);
  const struct {
    int width, height;
    double code, zoom;
  } cases[] = {
      {int(client.cx) * 2, int(client.cy) * 2, kZoomFitAll, 50.0},
      {int(client.cx), int(client.cy) * 4, kZoomFitWidth, 100.0 * (client.cx - bar) / client.cx},
      {int(client.cx) * 4, int(client.cy), kZoomFitHeight, 100.0 * (client.cy - band) / client.cy},
      {int(client.cx) / 2, int(client.cy) / 4, kZoomFitWidth, 100.0 * client.cx / (client.cx / 2)},
  };
  for (const auto& c : cases) {
    SizedPicture picture(c.width, c.height);
    image->SetImageObjet(&picture);
    image->AppliqueZoom(c.code);
    EXPECT_NEAR(image->dGetZoom(), c.zoom, 1e-9) << c.width << " x " << c.height << " " << c.code;
    EXPECT_FALSE(image->bZoomExplicite());
    image->LibereImage();
  }
  image->AppliqueZoom(200.0);
  POINT point{10, 10};
  image->ClientVersImage(point);
  EXPECT_EQ(point.x, 5);
  EXPECT_EQ(point.y, 5);
}

// The rendering is painted the way the control paints itself; while a control that sticks out of its window is
// rendered, that window leaves its painting to the control, and takes it back afterwards.
TEST_F(ImageHooks, ARenderingIsTheControlsOwnPaintingAndKeepsItsWindowOutMeanwhile) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  RemplaceSourceModuleDessin(&HostDrawingModule);
  struct Restore {
    ~Restore() { RemplaceSourceModuleDessin(nullptr); }
  } restore;
  constexpr uint8_t kOwnPainting = 0x10;
  for (const int x : {10, -50}) {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(ox::hrCreeObjet<WatchedImage>(&pclObjet, &CChampImage::hrInitialise), S_OK);
    auto* image = static_cast<WatchedImage*>(pclObjet->pclGetChamp());
    Place(image, x);
    image->paints = 0;
    ASSERT_NE(image->pclGetImageRendue(0), nullptr);
    EXPECT_GT(image->paints, 0) << x;
    EXPECT_EQ((image->flags & kOwnPainting) != 0, x < 0) << x;
    EXPECT_EQ(image->EtatAffichage().nDrapeauxChamp & kOwnPainting, 0) << x;
    image->LibereRenduImage();
  }
}

// Copying to a device context gives the rendering's pixels; a rendering made again for a size change keeps its
// former content stretched over the new size less the change.
TEST_F(ImageHooks, TheRenderingCopiesToADeviceContextAndStretchesForASizeChange) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  RemplaceSourceModuleDessin(&HostDrawingModule);
  struct Restore {
    ~Restore() { RemplaceSourceModuleDessin(nullptr); }
  } restore;
  CChampImage* image = Place(nullptr, 10);
  SIZE client{};
  image->GetTailleClient(client);
  IImagePeintre* rendering = image->pclGetImageRendue(0);
  ASSERT_NE(rendering, nullptr);
  const RECT all{0, 0, client.cx, client.cy};
  const ox::GdiObject<HBRUSH> red(CreateSolidBrush(RGB(255, 0, 0)));
  FillRect(rendering->hGetDC(), &all, red.get());
  MemoryBitmap target(client.cx + 20, client.cy + 20);
  EXPECT_TRUE(image->bCopieVersDC(target.Dc(), client.cx, client.cy, 0));
  EXPECT_TRUE(target.RegionIs(RECT{0, 0, client.cx, client.cy}, RGB(255, 0, 0)));
  EXPECT_FALSE(image->bCopieVersDC(nullptr, client.cx, client.cy, 0));

  image->RedimensionneRendu(client.cx / 2, client.cy / 2, nullptr);
  ASSERT_NE(image->pclGetImageRendue(0), nullptr);
  BITMAP bitmap{};
  ASSERT_TRUE(image->bInfoBitmapRendu(bitmap));
  EXPECT_EQ(bitmap.bmWidth, client.cx);
  const HDC hdc = image->pclGetImageRendue(0)->hGetDC();
  EXPECT_EQ(GetPixel(hdc, client.cx / 2 - 2, client.cy / 2 - 2) & 0xFFFFFF, RGB(255, 0, 0));
  EXPECT_NE(GetPixel(hdc, client.cx - 2, client.cy - 2) & 0xFFFFFF, RGB(255, 0, 0));
  image->LibereRenduImage();
}

// While its painting is suspended, the image's window is validated without being painted; resumed, it paints.
TEST_F(ImageHooks, APaintWhilePaintingIsSuspendedOnlyValidatesTheWindow) {
  CObjet* pclObjet = nullptr;
  ASSERT_EQ(ox::hrCreeObjet<WatchedImage>(&pclObjet, &CChampImage::hrInitialise), S_OK);
  auto* image = static_cast<WatchedImage*>(pclObjet->pclGetChamp());
  Place(image, 10);
  const HWND hWnd = image->hGetHwnd();
  ASSERT_NE(hWnd, nullptr);
  UpdateWindow(hWnd);
  for (const WPARAM suspended : {1, 0}) {
    SCOPED_TRACE(suspended);
    EXPECT_EQ(SendMessageW(hWnd, kMessageSuspendPainting, suspended, 0), 1);
    image->paints = 0;
    InvalidateRect(hWnd, nullptr, FALSE);
    UpdateWindow(hWnd);
    EXPECT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE)) << "validated";
    EXPECT_EQ(image->paints > 0, suspended == 0);
  }
}

// The source hands out the control's rendering with a reference for the caller, and as a bitmap without one; the
// flags it keeps say whether a rendering is wanted, and it lets the rendering go when asked. Its size and window
// are the control's.
TEST_F(ImageHooks, TheSourceHandsOutTheControlsRenderingAndLetsItGo) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  const WithHostPictures pictures;
  CChampImage* image = Place(nullptr, 10);
  ISourceImage* source = image->pclGetSousInterface(1);
  SIZE client{};
  image->GetTailleClient(client);
  EXPECT_EQ(source->nGetLargeur(), client.cx);
  EXPECT_EQ(source->nGetHauteur(), client.cy);
  EXPECT_EQ(source->hGetFenetre(), image->hGetHwnd());
  EXPECT_EQ(source->bRenduDisponible(), OXFALSE) << "none asked for";

  IImagePeintre* rendering = source->pclGetRendu(0x6);
  ASSERT_NE(rendering, nullptr);
  EXPECT_EQ(rendering, image->pclGetImageRendue(0));
  EXPECT_EQ(source->bRenduDisponible(), OXTRUE);
  const int32_t withOurs = rendering->nAjouteReference() - 1;
  rendering->nLibere();
  rendering->nLibere();
  EXPECT_EQ(source->hGetBitmapRendu(0x6), GetCurrentObject(rendering->hGetDC(), OBJ_BITMAP));
  EXPECT_EQ(rendering->nAjouteReference(), withOurs) << "the bitmap comes without a reference";
  rendering->nLibere();
  // Bit 3 asks for the picture at the control's zoom, of which there is none; no flag kept, no rendering wanted.
  EXPECT_EQ(source->pclGetRendu(0x8), nullptr);
  EXPECT_EQ(source->bRenduDisponible(), OXFALSE);
  source->pclGetRendu(0x2)->nLibere();
  source->LibereRendu(OXFALSE);
  EXPECT_EQ(source->bRenduDisponible(), OXTRUE) << "only the zoomed copy went";
  source->LibereRendu(OXTRUE);
  EXPECT_EQ(source->bRenduDisponible(), OXFALSE);
  source->nLibere();
}

// The source's bitmaps are copies for the caller: the picture's with flag 0x200, the control's rendering
// otherwise. Deleting one leaves the control's own bitmaps as they were; without a picture there is none to copy.
TEST_F(ImageHooks, TheSourcesBitmapsAreTheCallersCopies) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  const WithHostPictures pictures;
  CChampImage* image = Place(nullptr, 10);
  ISourceImage* source = image->pclGetSousInterface(1);
  EXPECT_EQ(source->hGetBitmap(0x200, 0), nullptr) << "no picture yet";
  IImagePeintre* picture = OpaquePicture(20, 10, [](int, int) { return 0xFFFF0000u; });
  ASSERT_NE(picture, nullptr);
  image->SetImageObjet(picture);
  picture->nLibere();
  const HBITMAP own = static_cast<HBITMAP>(GetCurrentObject(picture->hGetDC(), OBJ_BITMAP));
  const auto pixelOf = [](HBITMAP bitmap, int x, int y) {
    const ox::MemoryDc dc(CreateCompatibleDC(nullptr));
    const ox::ScopedSelect choice(dc.get(), bitmap);
    return GetPixel(dc.get(), x, y) & 0xFFFFFF;
  };
  const auto sizeOf = [](HBITMAP bitmap) {
    BITMAP info{};
    GetObjectW(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, std::abs(info.bmHeight)};
  };

  const HBITMAP ofPicture = source->hGetBitmap(0x200, 0);
  ASSERT_NE(ofPicture, nullptr);
  EXPECT_NE(ofPicture, own);
  EXPECT_EQ(sizeOf(ofPicture).cx, 20);
  EXPECT_EQ(sizeOf(ofPicture).cy, 10);
  EXPECT_EQ(pixelOf(ofPicture, 5, 5), RGB(255, 0, 0));
  EXPECT_TRUE(DeleteObject(ofPicture));

  const HBITMAP ofRendering = source->hGetBitmapFormat(0, 0, 0);
  ASSERT_NE(ofRendering, nullptr);
  IImagePeintre* rendering = image->pclGetImageRendue(0);
  ASSERT_NE(rendering, nullptr);
  const HBITMAP rendered = static_cast<HBITMAP>(GetCurrentObject(rendering->hGetDC(), OBJ_BITMAP));
  EXPECT_NE(ofRendering, rendered);
  SIZE client{};
  image->GetTailleClient(client);
  EXPECT_EQ(sizeOf(ofRendering).cx, client.cx);
  EXPECT_EQ(sizeOf(ofRendering).cy, client.cy);
  for (const POINT at : {POINT{2, 2}, POINT{client.cx / 2, client.cy / 2}, POINT{client.cx - 2, client.cy - 2}})
    EXPECT_EQ(pixelOf(ofRendering, at.x, at.y), GetPixel(rendering->hGetDC(), at.x, at.y) & 0xFFFFFF)
        << at.x << "," << at.y;
  EXPECT_TRUE(DeleteObject(ofRendering));

  BITMAP still{};
  EXPECT_TRUE(GetObjectW(own, sizeof still, &still)) << "the picture's bitmap is the control's still";
  EXPECT_TRUE(GetObjectW(rendered, sizeof still, &still)) << "and so is the rendering's";
  EXPECT_EQ(image->pclGetImage(), picture);
  image->LibereRenduImage();
  image->LibereImage();
  source->nLibere();
}

// A control that draws into a picture of its own copies to a size larger than itself by drawing its picture at that
// size; the picture stays the control's, with no reference lost.
TEST_F(ImageHooks, ACopyLargerThanTheControlDrawsThePictureAndKeepsIt) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  const WithHostPictures pictures;
  DrawingImage* image = Drawing(kImageType, 10);
  IImagePeintre* picture = OpaquePicture(20, 10, [](int, int) { return 0xFFFF0000u; });
  ASSERT_NE(picture, nullptr);
  image->SetImageObjet(picture);
  const int32_t held = picture->nAjouteReference();
  picture->nLibere();
  SIZE client{};
  image->GetTailleClient(client);
  MemoryBitmap target(client.cx * 2, client.cy * 2);
  EXPECT_TRUE(image->bCopieVersDC(target.Dc(), client.cx * 2, client.cy * 2, 0));
  EXPECT_EQ(target.Pixel(client.cx * 2 - 2, client.cy * 2 - 2), RGB(255, 0, 0)) << "drawn at the size asked";
  EXPECT_EQ(image->pclGetImage(), picture);
  EXPECT_EQ(picture->nAjouteReference(), held) << "the copy gives back only what it took";
  picture->nLibere();
  image->LibereImage();
  picture->nLibere();
}

// A picture file loaded in the background is loaded in the mode of one given at once: a PNG file shown in quality
// is smoothed, a bitmap file is not. The application's loader makes the picture on the worker, with the loading
// kind that the control gave when the load started.
TEST_F(ImageHooks, ABackgroundLoadDecodesInTheModeOfALoadAtOnce) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  CContexteApplication* own = gpclContexteApplication ? nullptr : CContexteApplication::pclCree();
  RemplaceSourceModuleDessin(&NotedPictures::Source);
  struct Restore {
    CContexteApplication* own;
    ~Restore() {
      RemplaceSourceModuleDessin(nullptr);
      if (own) own->nLibereReference();
    }
  } restore{own};
  CChampImage* image = Place(nullptr, 10);
  image->ParamImage().SetOptions(uint32_t(kDisplayNatural) | kImageFlagQuality);
  static const std::vector<uint8_t> kPng = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  const std::wstring png = WriteTemporaryFile(L"ox_image_background_mode.png", kPng);
  const std::wstring bmp = WriteTemporaryFile(L"ox_image_background_mode.bmp", kPng);
  for (const auto& [path, mode] : {std::pair{png, 1u}, std::pair{bmp, 0u}}) {
    NotedPictures::noted.made.clear();
    // What the worker does with the value that the load started with.
    CValeurAsynchrone valeur;
    valeur.sNom.Affecte(path.c_str());
    valeur.nModeChargement = image->nGetModeChargement(path.c_str());
    CValeur resultat;
    image->bValeurVersObjetImage(valeur, nullptr, resultat);
    ASSERT_EQ(NotedPictures::noted.made.size(), 1u) << mode;
    EXPECT_EQ(NotedPictures::noted.made[0], mode);
  }
  DeleteFileW(png.c_str());
  DeleteFileW(bmp.c_str());
}
// A picture file dropped on the control replaces the image value kept to be taken again: a new display mode keeps
// the dropped picture.
TEST_F(ImageHooks, ADroppedPictureLetsTheKeptImageValueGo) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  const WithHostPictures pictures;
  CContexteApplication* own = gpclContexteApplication ? nullptr : CContexteApplication::pclCree();
  CChampImage* image = Place(nullptr, 10);
  // The value that the described window keeps holds the picture until the control goes.
  static SizedPicture kept(30, 30);
  {
    auto* object = new CImageValeur(nullptr);
    object->SetImage(&kept);
    CValeur value;
    object->StockeDans(value);
    object->Release();
    image->SetProprieteParId(Property::Value, value);
  }
  ASSERT_EQ(image->pclGetImage(), &kept);
  const std::wstring bmp = WriteTemporaryFile(L"ox_image_dropped_kept.bmp", BmpFile(20, 10, RGB(0, 128, 0)));
  // The shell's drop: a DROPFILES block of wide names.
  const HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + (bmp.size() + 2) * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  memcpy(drop + 1, bmp.c_str(), bmp.size() * sizeof(wchar_t));
  GlobalUnlock(block);
  EXPECT_TRUE(image->bDeposeFichiers(static_cast<HDROP>(block)));
  GlobalFree(block);
  IImagePeintre* dropped = image->pclGetImage();
  ASSERT_NE(dropped, nullptr);
  ASSERT_NE(dropped, &kept);
  CValeur mode(int32_t((image->ParamImage().nGetOptions() & 0xFFFF) == 4 ? 5 : 4));
  image->SetProprieteParId(Property::ImageMode, mode);
  EXPECT_EQ(image->pclGetImage(), dropped) << "the kept picture does not come back";
  image->LibereImage();
  DeleteFileW(bmp.c_str());
  if (own) own->nLibereReference();
}

}  // namespace
}  // namespace ox::test
