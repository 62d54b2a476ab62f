// The image control's description record, its properties and the arithmetic of its zoom and keys, without a
// window.
#include <gtest/gtest.h>

#include <string>

#include <ox220obj/image_interface.h>
#include <ox220obj/image_source.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_controller.h"
#include "controls/media/image/image_view.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"
#include "draw/images/image_parameters.h"
#include "draw/styles/versioned_record.h"
#include "support/fake_picture.h"
#include "support/memory_bitmap.h"
#include "windows/window/image_value.h"

namespace ox::test {
namespace {

// A source attached to an image, counting the references the image takes on it.
struct AttachedSource : IUnknown {
  ULONG count = 1;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++count; }
  ULONG STDMETHODCALLTYPE Release() override { return --count; }
};

class Image : public ::testing::Test {
 protected:
  void SetUp() override { image = Make(kImageType); }
  void TearDown() override {
    if (image) image->nLibereReference();
  }
  static CChampImage* Make(int32_t type) {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(type, &pclObjet), S_OK);
    return pclObjet ? static_cast<CChampImage*>(pclObjet->pclGetChamp()) : nullptr;
  }
  void Set(Property property, CValeur value) { image->SetProprieteParId(property, value); }
  int32_t ReadInt(Property property) {
    CValeur value;
    image->GetProprieteParId(property, value);
    return nValeurEntier(value);
  }
  // The error number that writing the value raises, 0 when none.
  uint32_t ErrorOf(Property property, CValeur value) {
    try {
      Set(property, value);
    } catch (CXError& e) {
      return e.nIdentifiant;
    }
    return 0;
  }

  CChampImage* image = nullptr;
};

// The animation's own record: {0, size, the base's {0, size, two-way 1, loop 0, reverse 1, period 250}, then the
// level's two words}: a reveal's direction 8 and 40 steps, or a strip's 3 frames across and 2 down.
void WriteAnimationRecord(CFluxMemoire& flux, int32_t animationMode) {
  for (const uint32_t word : {0u, 36u, 0u, 20u, 1u, 0u, 1u, 250u}) flux.EcritEntier(word);
  flux.EcritEntier(animationMode == kImageAnimationSteps ? 8 : 3);
  flux.EcritEntier(animationMode == kImageAnimationSteps ? 40 : 2);
}

// The own record of a version, assembled field by field: clickable 0, source {1, 2, 30, 40}, a name, the display
// parameters of mode 6, animation wanted, click option 7; from version 5 the block with mode 2 and its animation's
// record, no frame, no-editor option 3, scrolling on, description value 1234, the scroll bars' element, the
// reserved words, the loading options and option 13; then the given extra bytes inside the block.
void WriteRecord(CFluxMemoire& flux, CChampImage& source, int32_t version, int32_t extraWords = 0,
                 int32_t animationMode = 2, const CParamImage* parameters = nullptr) {
  flux.EcritEntier(uint32_t(version));
  flux.EcritEntier(0);
  flux.EcritRect(RECT{1, 2, 30, 40});
  flux.EcritChaineUTF8(L"ignored.png", true);
  CParamImage param;
  if (parameters) param.Copie(*parameters);
  param.SetOptions(6);
  param.Ecrit(flux);
  if (version >= 2) flux.EcritEntier(1);
  if (version >= 3) flux.EcritEntier(7);
  if (version < 5) return;
  BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(animationMode));
  if (animationMode != 0) WriteAnimationRecord(flux, animationMode);
  if (version >= 6) flux.EcritEntier(0);
  if (version >= 7) flux.EcritEntier(3);
  if (version >= 8) {
    flux.EcritEntier(1);
    flux.EcritEntier(0);
    flux.EcritEntier(0);
    flux.EcritEntier(1234);
    flux.EcritEntier(0);
    CElementStyleEtats etats(source.pclGetMesure());
    etats.Ecrit(flux);
  }
  if (version >= 9) flux.EcritEntier(0);
  if (version == 9) {
    flux.EcritEntier(0);
    flux.EcritEntier(0);
  }
  if (version >= 10) {
    flux.EcritDouble(100.0);
    flux.EcritDouble(100.0);
    flux.EcritEntier(0);
  }
  if (version >= 11) {
    flux.EcritEntier(1);
    flux.EcritEntier(1);
  }
  if (version >= 13) flux.EcritEntier(9);
  for (int32_t i = 0; i < extraWords; ++i) flux.EcritEntier(0xABCD);
}

TEST_F(Image, ARecordWrittenAndReadBackKeepsItsFields) {
  image->SetDefilement(true);
  Set(Property::SourceX, CValeur(5));
  Set(Property::SourceWidth, CValeur(-1));
  Set(Property::InitialAnimation, CValeur(1));
  Set(Property::ImageMode, CValeur(int32_t('H')));
  CFluxMemoire flux;
  image->EcritDescriptionImage(flux);
  flux.nRembobine();
  CChampImage* read = Make(kImageType);
  read->LitDescriptionImage(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_TRUE(read->bDefilementActif());
  EXPECT_TRUE(read->bEstCliquable());
  CValeur value;
  read->GetProprieteParId(Property::SourceX, value);
  EXPECT_EQ(nValeurEntier(value), 5);
  read->GetProprieteParId(Property::InitialAnimation, value);
  EXPECT_TRUE(bValeurBooleen(value));
  EXPECT_EQ(read->ParamImage().nGetModeAffichage(), 6);
  read->nLibereReference();
}

TEST_F(Image, RecordsOfEveryVersionLoadAndThoseOutOfRangeAreRefused) {
  struct Case {
    int32_t version;
    int32_t extraWords;
    uint32_t error;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{2, 0, 0}, Case{4, 0, 0}, Case{9, 0, 0}, Case{13, 0, 0}, Case{105, 3, 0},
                        Case{106, 0, 10084}, Case{0, 0, 10014}}) {
    SCOPED_TRACE(c.version);
    CChampImage* blank = Make(kImageType);
    CFluxMemoire flux;
    WriteRecord(flux, *blank, c.version, c.extraWords);
    flux.EcritEntier(0x5A5A);  // what follows the record stays unread
    flux.nRembobine();
    uint32_t error = 0;
    try {
      blank->LitDescriptionImage(flux);
    } catch (CXError& e) {
      error = e.nIdentifiant;
    }
    EXPECT_EQ(error, c.error);
    if (c.error == 0) {
      EXPECT_EQ(flux.nReste(), 4u);
      EXPECT_FALSE(blank->bEstCliquable());
      EXPECT_EQ(blank->ParamImage().nGetModeAffichage(), 6);
      CValeur width;
      blank->GetProprieteParId(Property::SourceWidth, width);
      // Up to version 3 the width and height are the whole picture's.
      EXPECT_EQ(nValeurEntier(width), c.version <= 3 ? -1 : 30);
      EXPECT_EQ(blank->bAnimationActive(), c.version >= 2);
      EXPECT_EQ(blank->nGetModeAnimation(), c.version >= 5 ? 2 : 1);
      EXPECT_EQ(blank->bDefilementActif(), c.version >= 8);
      EXPECT_EQ(blank->nGetValeurDescription(), c.version >= 8 ? 1234 : 1000);
      EXPECT_EQ(blank->bChargementAsynchroneDemande(), c.version >= 11);
      EXPECT_EQ(blank->nGetOptionVersion13(), c.version >= 13 ? 9 : 0);
      EXPECT_FALSE(blank->bCadreImage());
    }
    blank->nLibereReference();
  }
}

TEST_F(Image, AStoredAnimationModeZeroReadsAsOne) {
  CFluxMemoire flux;
  WriteRecord(flux, *image, 5, 0, 0);
  flux.nRembobine();
  image->LitDescriptionImage(flux);
  EXPECT_EQ(image->nGetModeAnimation(), 1);
}

// An animation parameter by name, as an integer; -1 when the animation has none of that name.
int32_t AnimationParameter(CChampImage& image, const wchar_t* name) {
  CValeur value;
  image.GetParametreAnimation(value, name);
  return value.bNull() || value.nCode() == 0 ? -1 : nValeurEntier(value);
}

TEST_F(Image, TheAnimationObjectFollowsTheModeAndItsRecordTravelsWithTheControls) {
  // A new image plays the cells of a strip, one by one, in a loop.
  ASSERT_NE(image->pclAnimation(), nullptr);
  EXPECT_EQ(image->pclAnimation()->nGetGenre(), kAnimationImage);
  EXPECT_EQ(AnimationParameter(*image, L"NombreImageX"), 1);
  EXPECT_EQ(AnimationParameter(*image, L"Loop"), 1);
  EXPECT_EQ(AnimationParameter(*image, L"Sens"), -1);

  // Read from a record: a reveal with its own settings.
  CFluxMemoire flux;
  WriteRecord(flux, *image, 13);
  flux.nRembobine();
  image->LitDescriptionImage(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  ASSERT_NE(image->pclAnimation(), nullptr);
  EXPECT_EQ(image->pclAnimation()->nGetGenre(), kAnimationDefilement);
  EXPECT_EQ(image->nGetModeAnimation(), kImageAnimationSteps);
  struct Case {
    const wchar_t* name;
    int32_t value;
  };
  for (const Case& c : {Case{L"AllerRetour", 1}, Case{L"Boucle", 0}, Case{L"Inverse", 1}, Case{L"Duration", 250},
                        Case{L"Sens", 8}, Case{L"NumberOfSteps", 40}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnimationParameter(*image, c.name), c.value);
  }

  // Written and read back by another control, which made a strip at first.
  CFluxMemoire again;
  image->EcritDescriptionImage(again);
  again.nRembobine();
  CChampImage* read = Make(kImageType);
  read->LitDescriptionImage(again);
  EXPECT_EQ(again.nReste(), 0u);
  EXPECT_EQ(read->nGetModeAnimation(), kImageAnimationSteps);
  EXPECT_EQ(AnimationParameter(*read, L"NombreEtape"), 40);
  EXPECT_EQ(AnimationParameter(*read, L"Durée"), 250);

  // A strip again: the reveal's settings go, the strip's come with their defaults; mode 0 leaves no animation.
  read->SetModeAnimation(kImageAnimationCells);
  EXPECT_EQ(read->pclAnimation()->nGetGenre(), kAnimationImage);
  EXPECT_EQ(AnimationParameter(*read, L"NombreEtape"), -1);
  EXPECT_EQ(AnimationParameter(*read, L"NumberOfImagesY"), 1);
  read->SetModeAnimation(0);
  EXPECT_EQ(read->pclAnimation(), nullptr);
  EXPECT_EQ(AnimationParameter(*read, L"Boucle"), -1);
  read->nLibereReference();
}

TEST_F(Image, AStripsFramesAreSetByNameAndAnOldRecordTakesThemFromTheDisplayParameters) {
  EXPECT_TRUE(image->SetParametreAnimation(L"numberofimagesx", CValeur(4)));
  EXPECT_EQ(image->pclAnimation()->nGetNbImages(), 4);
  EXPECT_FALSE(image->SetParametreAnimation(L"NombreEtape", CValeur(4)));

  // Before version 5 the display parameters held the strip, the frames per second and the three options.
  CParamImage parameters;
  parameters.SetNombreDessins(3, 2);
  parameters.SetReglageD(20);
  parameters.SetReglageE(0);
  parameters.SetReglageF(1);
  CFluxMemoire flux;
  WriteRecord(flux, *image, 4, 0, 0, &parameters);
  flux.nRembobine();
  image->LitDescriptionImage(flux);
  EXPECT_EQ(image->nGetModeAnimation(), kImageAnimationCells);
  EXPECT_EQ(AnimationParameter(*image, L"NombreImageX"), 3);
  EXPECT_EQ(AnimationParameter(*image, L"NombreImageY"), 2);
  EXPECT_EQ(image->pclAnimation()->nGetNbImages(), 6);
  EXPECT_EQ(AnimationParameter(*image, L"Durée"), 50);
  EXPECT_EQ(AnimationParameter(*image, L"Boucle"), 0);
  EXPECT_EQ(AnimationParameter(*image, L"Inverse"), 1);
  EXPECT_EQ(AnimationParameter(*image, L"AllerRetour"), 0);
}

TEST_F(Image, TheVariantTypeMakesTheSameControl) {
  CChampImage* variant = Make(kImageVariantType);
  ASSERT_NE(variant, nullptr);
  EXPECT_EQ(variant->nGetType(), kImageType);
  variant->nLibereReference();
}

TEST_F(Image, PropertiesCheckTheirValues) {
  EXPECT_EQ(ReadInt(Property::Type), kImageClickableType);
  Set(Property::ImageMode, CValeur(int32_t('H')));
  EXPECT_EQ(image->ParamImage().nGetModeAffichage(), 6);
  EXPECT_EQ(ReadInt(Property::ImageMode), int32_t('H'));
  Set(Property::ImageMode, CValeur(0x2A00005));
  EXPECT_EQ(ReadInt(Property::ImageMode), 0x2A00005);
  // 'H' keeps only the quality and no-DPI flags.
  Set(Property::ImageMode, CValeur(int32_t(0x2A00000 | 'H')));
  EXPECT_EQ(uint32_t(ReadInt(Property::ImageMode)), 0x2200000u | 'H');
  EXPECT_EQ(ErrorOf(Property::ImageMode, CValeur(0)), 10080u);
  EXPECT_EQ(ErrorOf(Property::ImageMode, CValeur(15)), 10080u);
  EXPECT_EQ(ErrorOf(Property::SourceWidth, CValeur(-1)), 0u);
  EXPECT_EQ(ErrorOf(Property::SourceWidth, CValeur(-2)), 10095u);
  EXPECT_EQ(ErrorOf(Property::SourceHeight, CValeur(-2)), 10096u);
  EXPECT_EQ(ErrorOf(Property::SourceX, CValeur(-1)), 10081u);
  EXPECT_EQ(ErrorOf(Property::SourceY, CValeur(-1)), 10082u);
  EXPECT_EQ(ErrorOf(Property::RenderingOption, CValeur(4)), 10703u);
  const int32_t framesPerSecond = image->ParamImage().nGetReglageD();
  EXPECT_EQ(ErrorOf(Property::RenderingOption, CValeur(2)), 0u);
  EXPECT_EQ(ReadInt(Property::RenderingOption), 2);
  // The option is the display parameters' second word, which an image frame copies, not the animation's speed.
  EXPECT_EQ(image->ParamImage().nGetGenre(), 2);
  EXPECT_EQ(image->ParamImage().nGetReglageD(), framesPerSecond);
  Set(Property::Option199, CValeur(1));
  EXPECT_EQ(ReadInt(Property::Option199), 0);
  Set(Property::Option335, CValeur(1));
  EXPECT_EQ(ReadInt(Property::Option335), 0);
  // Without a picture there are no pages, and none can be chosen.
  EXPECT_EQ(ReadInt(Property::PageCount), 0);
  EXPECT_EQ(ReadInt(Property::CurrentPage), 0);
  Set(Property::CurrentPage, CValeur(1));
  EXPECT_EQ(ReadInt(Property::CurrentPage), 0);
  // The two alignments of a named picture's text, each keeping the other.
  Set(Property::HorizontalAlignment, CValeur(2));
  Set(Property::VerticalAlignment, CValeur(1));
  EXPECT_EQ(ReadInt(Property::HorizontalAlignment), 2);
  EXPECT_EQ(ReadInt(Property::VerticalAlignment), 1);
}

// The view draws the control into any device context, at its origin: while a picture loads, the control's area in
// the button face, and nothing beyond it; a control that a table draws shows the table's loading mark there.
TEST_F(Image, TheViewDrawsTheControlIntoADeviceContext) {
  CObjet* tableObject = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Table), &tableObject), S_OK);
  CChamp* table = tableObject->pclGetChamp();
  image->Geometrie().nLargeurClient = 40;
  image->Geometrie().nHauteurClient = 30;
  image->CreeVue();  // as a window's creation makes it
  for (CChamp* host : {static_cast<CChamp*>(nullptr), table}) {
    image->SetProprietaire(host);
    ASSERT_EQ(image->pclGetHoteDessin(), host);
    image->SetChargementEnCours(true);
    MemoryBitmap bitmap(60, 50);
    image->DessineParVue(bitmap.Dc());
    EXPECT_TRUE(bitmap.RegionIs(RECT{0, 0, 40, 30}, GetSysColor(COLOR_BTNFACE))) << (host != nullptr);
    EXPECT_TRUE(bitmap.RegionIs(RECT{40, 0, 60, 50}, RGB(255, 255, 255)));
    EXPECT_TRUE(bitmap.RegionIs(RECT{0, 30, 60, 50}, RGB(255, 255, 255)));
    image->DessineParVue(nullptr);
    image->SetChargementEnCours(false);
  }
  image->SetProprietaire(nullptr);
  table->nLibereReference();
}

// A module that takes the control's picture has it painted into its own device context, window or none.
TEST_F(Image, TheSourcePaintsAControlWithoutAWindowIntoTheCallersContext) {
  image->Geometrie().nLargeurClient = 40;
  image->Geometrie().nHauteurClient = 30;
  image->CreeVue();
  image->SetChargementEnCours(true);
  ISourceImage* source = image->pclGetSousInterface(1);
  MemoryBitmap bitmap(60, 50);
  source->Dessine(bitmap.Dc());
  EXPECT_TRUE(bitmap.RegionIs(RECT{0, 0, 40, 30}, GetSysColor(COLOR_BTNFACE)));
  EXPECT_TRUE(bitmap.RegionIs(RECT{40, 0, 60, 50}, RGB(255, 255, 255)));
  source->Dessine(nullptr);
  source->nLibere();
  image->SetChargementEnCours(false);
}

// A picture whose pixels may or may not hold transparency.
class SeeThroughPicture final : public FakePicture {
 public:
  OXBOOL OXTHISCALL bEstTransparent() override { return alpha; }
  bool alpha = false;
};

// The parent is drawn behind the control where its picture may let it through (no picture, or one with alpha not
// tiled), else where its frame is drawn through a region: a model frame is, rounded corners without smoothing are
// not.
TEST_F(Image, ThePictureOrElseTheFrameLetsTheParentShowThrough) {
  struct Case {
    bool picture, alpha;
    uint32_t options;
    int32_t frame;
    bool through;
  };
  image->CreeVue();
  auto* view = dynamic_cast<CRenduControle*>(image->pclGetVue());
  ASSERT_NE(view, nullptr);
  SeeThroughPicture picture;
  for (const Case c :
       {Case{false, false, kDisplayNatural, kFrameBackground, true},
        Case{true, false, kDisplayNatural, kFrameBackground, false},
        Case{true, false, kDisplayNatural, kFrameCircle, true},
        Case{true, false, kDisplayNatural, kFrameRounded, false}, Case{true, false, kDisplayNatural, kFrameModel, true},
        Case{true, true, kDisplayNatural, kFrameBackground, true},
        Case{true, true, kDisplayTiled, kFrameBackground, false},
        Case{true, true, kDisplayTiled, kFrameCircle, true}}) {
    picture.alpha = c.alpha;
    image->SetImageObjet(c.picture ? &picture : nullptr);
    image->ParamImage().SetOptions(c.options);
    CCadreLibelle& frame = image->pclGetStyle()->cadre();
    frame.nGenre = c.frame;
    frame.nCouleurFond = RGB(255, 255, 255);  // a plain frame of a colour of its own hides the parent
    EXPECT_EQ(view->bCadreParRegion(), c.through) << c.picture << c.alpha << c.options << " " << c.frame;
  }
  image->LibereImage();
}

// A control with no client area has no rendering to give: asked for one with errors, it refuses.
TEST_F(Image, ARenderingOfAControlWithoutAreaIsRefused) {
  uint32_t error = 0;
  try {
    image->pclGetRenduVerifie(true);
  } catch (CXError& e) {
    error = e.nIdentifiant;
  }
  EXPECT_EQ(error, 10171u);
  EXPECT_NO_THROW(image->pclGetRenduVerifie(false));
}

TEST_F(Image, TheWheelZoomsByATenthAndTheArrowsByATenthOfTheRange) {
  struct Zoom {
    double zoom;
    int32_t lines;
    double expected;
  };
  for (const Zoom& z :
       {Zoom{10, 3, 12}, Zoom{200, 3, 220}, Zoom{200, -3, 200 / 1.1}, Zoom{1.5, -3, 1.0}, Zoom{995, 3, 1000}})
    EXPECT_NEAR(CControleurImage::dZoomMolette(z.zoom, z.lines, 1.0, 1000.0), z.expected, 1e-9) << z.zoom;
  struct Step {
    int32_t maximum, page, expected;
  };
  for (const Step& s : {Step{1000, 100, 10}, Step{80, 50, 3}, Step{300, 9, 9}})
    EXPECT_EQ(CControleurImage::nPasTouche(0, s.maximum, s.page), s.expected) << s.maximum << " " << s.page;
}

TEST_F(Image, TheScaleOfEachDisplayModeWithoutAPictureIsOne) {
  for (int32_t mode = 1; mode <= 12; ++mode) EXPECT_DOUBLE_EQ(image->nEchelleMode(mode), 1.0);
  // A client point converts to the picture's coordinates at the zoom.
  POINT point{10, 10};
  image->ClientVersImage(point);
  EXPECT_EQ(point.x, 10);
}

// The type slots, called through the boundary's table, act on the control's own fields in their order.
TEST_F(Image, TheTypeSlotsReachTheirFieldsInTheirOrder) {
  void* face = image->pclGetInterface();
  auto* slots = static_cast<IInterfaceChampImage*>(static_cast<IInterfaceChampType*>(face));
  slots->SetModeAffichage(0x200006);
  EXPECT_EQ(slots->nGetModeAffichage(), 0x200006u);
  EXPECT_EQ(image->ParamImage().nGetModeAffichage(), 6);
  slots->SetParametreAffichage(2);
  EXPECT_EQ(slots->nGetGenre(), 2);
  slots->SetNombreDessins(3, 4);
  EXPECT_EQ(slots->nGetDessinsX(), 3);
  EXPECT_EQ(slots->nGetDessinsY(), 4);
  slots->SetReglageB(5);
  slots->SetEtendueX(6);
  slots->SetReglageG(7);
  EXPECT_EQ(image->ParamImage().nGetReglageB(), 5);
  EXPECT_EQ(image->ParamImage().nGetEtendueX(), 6);
  EXPECT_EQ(slots->nGetReglageG(), 7);
  EXPECT_EQ(slots->pclGetParamImage(), static_cast<IParamImage*>(&image->ParamImage()));
  const RECT source{1, 2, 3, 4};
  slots->SetRectSourcePixels(&source);
  RECT read{};
  slots->GetRectSourcePixels(&read);
  EXPECT_TRUE(EqualRect(&read, &image->GetRectSourcePixels()));
  slots->SetCliquable(OXFALSE);
  EXPECT_EQ(slots->bGetCliquable(), OXFALSE);
  EXPECT_EQ(ReadInt(Property::Type), kImageType);
  slots->SetOptionCliquable(2);
  EXPECT_EQ(slots->nGetOptionCliquable(), 2);
  slots->SetDefilement(OXTRUE);
  EXPECT_EQ(slots->bGetDefilement(), OXTRUE);
  slots->SetChargementAsynchrone(OXTRUE);
  EXPECT_TRUE(image->bChargementAsynchroneDemande());
  slots->SetSuiviRechargement(OXTRUE);
  EXPECT_EQ(slots->bGetSuiviRechargement(), OXTRUE);
  // The slot takes the animation's kind, one below its mode; -1 leaves the mode.
  slots->SetModeAnimation(1);
  EXPECT_EQ(image->nGetModeAnimation(), kImageAnimationSteps);
  slots->SetModeAnimation(-1);
  EXPECT_EQ(image->nGetModeAnimation(), kImageAnimationSteps);
  slots->SetModeAnimation(0);
  EXPECT_EQ(image->nGetModeAnimation(), kImageAnimationCells);
  slots->SetCadreImage(OXTRUE);
  EXPECT_EQ(slots->bGetCadreImage(), OXTRUE);
  EXPECT_EQ(slots->pclGetParamCadre(), static_cast<IParamImage*>(&image->CadreImage().paramImage));
  EXPECT_EQ(slots->dReserve193(), 100.0);
  EXPECT_EQ(slots->dReserve195(), 100.0);
  // The animation is the control's own object, with a reference for the caller.
  CEffetAnimation* animation = slots->pclGetAnimation();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation, image->pclAnimation());
  animation->Release();
  // Without a picture or a window there is nothing to hand out.
  EXPECT_EQ(slots->pclGetDecodeur(), nullptr);
  EXPECT_EQ(slots->hCaptureControle(), nullptr);
  slots->nLibere();
}

// The source's references are the control's; a consumer gets one reference and gives it back when replaced.
TEST_F(Image, TheSourceCountsOnTheControlAndHoldsOneConsumer) {
  EXPECT_EQ(image->pclGetSousInterface(2), nullptr);
  ISourceImage* source = image->pclGetSousInterface(1);
  EXPECT_EQ(source->nGetGenre(), kImageSourceKind);
  const int32_t held = source->nAjouteReference();
  EXPECT_EQ(image->AjouteReference(), held + 1);
  image->nLibereReference();
  EXPECT_EQ(source->nLibere(), held - 1);
  EXPECT_EQ(source->pclGetImage(), nullptr);
  EXPECT_EQ(source->bRenduDisponible(), OXFALSE);
  struct Consumer : IUnknown {
    ULONG count = 1;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++count; }
    ULONG STDMETHODCALLTYPE Release() override { return --count; }
  } first, second;
  source->SetConsommateur(&first);
  EXPECT_EQ(first.count, 2u);
  source->SetConsommateur(&second);
  EXPECT_EQ(first.count, 1u);
  EXPECT_EQ(source->pclGetConsommateur(), &second);
  source->SetConsommateur(nullptr);
  EXPECT_EQ(second.count, 1u);
  // The owner interface holds one attached source; detaching when none is attached changes nothing.
  IProprietaireSourceImage* owner = source->pclGetProprietaire();
  ASSERT_NE(owner, nullptr);
  owner->AttacheSource(nullptr);
  owner->AttacheSource(&first);
  EXPECT_EQ(first.count, 2u);
  owner->AttacheSource(nullptr);
  EXPECT_EQ(first.count, 1u);
  SIZE size{-1, -1};
  EXPECT_EQ(owner->nGetTaille(&size), 1);
  double x = 0, y = 0;
  owner->GetEchelles(&x, &y);
  EXPECT_EQ(x, y);
  EXPECT_GT(x, 0.0);
  owner->nLibere();
  source->nLibere();
}

// Dragging scrolls with a source attached or with scrolling on; the source's activity is kept; the copy command's
// text ends with a line break; a load by name whose value reads as the same text names the picture.
TEST_F(Image, LayerOperationsAnswerFromTheControlsState) {
  EXPECT_FALSE(image->bDefilementParGlisser());
  ISourceImage* source = image->pclGetSousInterface(1);
  IProprietaireSourceImage* owner = source->pclGetProprietaire();
  AttachedSource attached;
  owner->AttacheSource(&attached);
  EXPECT_TRUE(image->bDefilementParGlisser());
  image->SetSourceActive(true);
  EXPECT_TRUE(image->bGetSourceActive());
  owner->AttacheSource(nullptr);
  EXPECT_FALSE(image->bDefilementParGlisser());
  image->SetSourceActive(false);
  EXPECT_FALSE(image->bGetSourceActive());
  owner->nLibere();
  source->nLibere();

  CChaine text;
  text.Affecte(L"a");
  image->CompleteTexteCommande(kImageCommandSaveAs, text);
  EXPECT_STREQ(text.psz(), L"a");
  image->CompleteTexteCommande(kImageCommandCopy, text);
  EXPECT_STREQ(text.psz(), L"a\r\n");

  image->ApresChargementNom(CValeur(L"b.png"), CValeur(L"c.png"));
  EXPECT_TRUE(image->sGetNomImage().bVide());
  image->ApresChargementNom(CValeur(L"b.png"), CValeur(L"b.png"));
  EXPECT_STREQ(image->sGetNomImage().psz(), L"b.png");
}

// A value given to the control replaces what a source attached to it showed: the source is let go.
TEST_F(Image, AValueLetsTheAttachedSourceGo) {
  ISourceImage* source = image->pclGetSousInterface(1);
  IProprietaireSourceImage* owner = source->pclGetProprietaire();
  AttachedSource attached;
  owner->AttacheSource(&attached);
  ASSERT_EQ(attached.count, 2u);
  Set(Property::Value, CValeur(L"missing-picture.png"));
  EXPECT_EQ(attached.count, 1u);
  EXPECT_FALSE(image->bDefilementParGlisser());

  owner->nLibere();
  source->nLibere();
}

// A picture that counts the references taken on it, of a size.
class CountedPicture final : public FakePicture {
 public:
  int32_t OXTHISCALL nAjouteReference() override { return ++references; }
  int32_t OXTHISCALL nLibere() override { return --references; }
  int32_t OXTHISCALL nGetLargeur() override { return 40; }
  int32_t OXTHISCALL nGetHauteur() override { return 30; }
  int32_t references = 1;
};

// An image value of code 30 holding the picture, with a name and flags.
CValeur ImageValue(IImagePeintre* picture, const wchar_t* name, uint32_t flags) {
  auto* object = new CImageValeur(nullptr);
  object->SetNom(name);
  object->SetDrapeaux(flags);
  object->SetImage(picture);
  CValeur value;
  object->StockeDans(value);
  object->Release();
  return value;
}

// An adoptable image value gives the control its very picture and its name; one that is not stands for its name,
// unless it has none: then its picture is shown and kept, to be shown again under a new display mode. A later
// value, adoptable or not, or a picture object given, lets the kept one go.
TEST_F(Image, AnImageValueGivesItsPictureOrItsName) {
  CountedPicture picture;
  Set(Property::Value, ImageValue(&picture, L"taken.png", kImageValueAdoptable));
  EXPECT_EQ(image->pclGetImage(), &picture);
  EXPECT_STREQ(image->sGetNomImage().pszOuVide(), L"taken.png");

  Set(Property::Value, ImageValue(&picture, L"by-name.png", 0));
  EXPECT_STREQ(image->sGetNomImage().pszOuVide(), L"by-name.png");
  EXPECT_EQ(image->pclGetImage(), nullptr) << "no such file";

  {
    CValeur kept = ImageValue(&picture, nullptr, 0);
    Set(Property::Value, kept);
  }
  EXPECT_EQ(image->pclGetImage(), &picture);
  image->LibereImage();
  Set(Property::ImageMode, CValeur(int32_t((image->ParamImage().nGetOptions() & 0xFFFF) == 4 ? 5 : 4)));
  EXPECT_EQ(image->pclGetImage(), &picture) << "taken again";
  // An adoptable value lets the kept one go as well: a new display mode keeps the adopted picture.
  CountedPicture adopted;
  Set(Property::Value, ImageValue(&adopted, L"adopted.png", kImageValueAdoptable));
  EXPECT_EQ(image->pclGetImage(), &adopted);
  Set(Property::ImageMode, CValeur(int32_t((image->ParamImage().nGetOptions() & 0xFFFF) == 4 ? 5 : 4)));
  EXPECT_EQ(image->pclGetImage(), &adopted) << "the former picture does not come back";
  // So does a picture object given to the control.
  {
    CValeur kept = ImageValue(&picture, nullptr, 0);
    Set(Property::Value, kept);
  }
  CountedPicture given;
  image->SetImageObjet(&given);
  Set(Property::ImageMode, CValeur(int32_t((image->ParamImage().nGetOptions() & 0xFFFF) == 4 ? 5 : 4)));
  EXPECT_EQ(image->pclGetImage(), &given) << "the kept picture does not come back";
  Set(Property::Value, CValeur(L"missing-picture.png"));
  EXPECT_EQ(image->pclGetImage(), nullptr);
  EXPECT_EQ(picture.references, 1) << "nothing holds the picture any more";
  EXPECT_EQ(adopted.references, 1) << "nothing holds the adopted picture any more";
  EXPECT_EQ(given.references, 1) << "nothing holds the given picture any more";
}

// A control that grows beyond the picture it took from a kept image value takes the value's picture again; one whose
// picture still fills it keeps the picture it has.
TEST_F(Image, AKeptValueIsTakenAgainWhenThePictureNoLongerFillsTheGrownControl) {
  struct Case {
    int32_t mode;
    LONG width, height;
    bool takenAgain;
  };
  const Case cases[] = {
      {kDisplayStretched, 40, 30, false}, {kDisplayStretched, 80, 30, true}, {kDisplayStretched, 40, 60, true},
      {kDisplayFit, 80, 30, false},       {kDisplayFit, 80, 60, true},       {kDisplayNatural, 20, 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.width << " x " << c.height);
    CountedPicture first, second;
    image->ParamImage().SetModeAffichage(c.mode);
    CValeur kept = ImageValue(&first, nullptr, 0);
    Set(Property::Value, kept);
    ASSERT_EQ(image->pclGetImage(), &first);
    // The program's image value now holds another picture.
    CImageValeur::pclDepuisValeur(kept)->SetImage(&second);
    image->Geometrie().nLargeurClient = c.width;
    image->Geometrie().nHauteurClient = c.height;
    image->OnTailleImage();
    EXPECT_EQ(image->pclGetImage(), c.takenAgain ? &second : &first);
    Set(Property::Value, CValeur(L"missing-picture.png"));
    kept.Vide();
    EXPECT_EQ(first.references, 1);
    EXPECT_EQ(second.references, 1);
  }
}

// A text longer than a name can be holds the picture's bytes, even when it holds the escape that marks a named
// picture; a shorter marked-up text is taken as a named picture.
TEST_F(Image, ATextTooLongForANameIsBytesEvenWithTheNamedPicturesMark) {
  struct Case {
    size_t length;
    bool name;
  };
  for (const Case c : {Case{20, true}, Case{260, true}, Case{261, false}, Case{300, false}}) {
    std::wstring text(c.length, L'a');
    text[3] = wchar_t(0x1B);
    Set(Property::Value, CValeur(L"before.png"));
    Set(Property::Value, CValeur(text.c_str()));
    EXPECT_EQ(image->sGetNomImage().pszOuVide() == text, c.name) << c.length;
  }
}

// A picture that plays three frames of its own.
class FramedPicture final : public FakePicture {
 public:
  IAnimationImage* OXTHISCALL pclGetAnimation() override { return &frames; }
  ThreeFrames frames;
};

// Under a group, a picture given by name starts the display parameters' drawings again from the first when the
// picture shown plays frames of its own; outside a group, or after a picture of one frame, the drawing stays.
TEST_F(Image, UnderAGroupANewPictureStartsTheDrawingsAgain) {
  struct Case {
    bool group;
    bool frames;
    int32_t drawing;
  };
  for (const Case c : {Case{false, true, 2}, Case{true, true, 0}, Case{true, false, 2}}) {
    FramedPicture framed;
    CountedPicture still;
    image->SetImageObjet(c.frames ? static_cast<IImagePeintre*>(&framed) : &still);
    image->SetOptionGroupe(c.group);
    image->ParamImage().SetDessinCourant(3);
    EXPECT_FALSE(image->SetImage(L"missing-picture.png", false));
    EXPECT_EQ(image->ParamImage().nGetDessinCourant(), c.drawing) << c.group << c.frames;
    image->SetOptionGroupe(false);
    image->LibereImage();
  }
}

// A PNG shown in quality and not animated is decoded smoothed, by name or from bytes, unless the style frames the
// control with an image part of its own; other pictures never are.
TEST_F(Image, APngInQualityLoadsSmoothedUnlessTheStyleHasAnImagePart) {
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  EXPECT_EQ(image->nGetModeChargement(L"photo.PNG"), 0);
  image->ParamImage().SetOptions(uint32_t(kDisplayNatural) | kImageFlagQuality);
  EXPECT_EQ(image->nGetModeChargement(L"photo.PNG"), 1);
  EXPECT_EQ(image->nGetModeChargement(L"photo.bmp"), 0);
  EXPECT_EQ(image->nGetModeChargementOctets(kPng, sizeof kPng), 1);
  CCadreLibelle& frame = image->pclGetStyle()->cadre();
  frame.nGenre = kFrameImage;
  frame.sNomImage.Affecte(L"frame.png");
  EXPECT_EQ(image->nGetModeChargement(L"photo.PNG"), 0);
  EXPECT_EQ(image->nGetModeChargementOctets(kPng, sizeof kPng), 0);
}

// Runtime option 11 loads a picture given by name in mode 2 once the control's client area passes 640 x 480 pixels,
// before the quality mode is looked at; pictures from bytes, and every picture while the option is clear, keep theirs.
TEST_F(Image, RuntimeOption11ReducesPicturesOfLargeControlsOnly) {
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  image->ParamImage().SetOptions(uint32_t(kDisplayNatural) | kImageFlagQuality);
  struct Case {
    bool option;
    int32_t width, height;
    const wchar_t* name;
    int32_t mode;
  };
  for (const Case c : {Case{false, 1000, 1000, L"photo.png", 1}, Case{true, 640, 480, L"photo.png", 1},
                       Case{true, 641, 480, L"photo.png", 2}, Case{true, 641, 480, L"photo.bmp", 2},
                       Case{true, 100, 100, L"photo.bmp", 0}}) {
    SetOptionExecution11(c.option);
    image->Geometrie().nLargeurClient = c.width;
    image->Geometrie().nHauteurClient = c.height;
    EXPECT_EQ(image->nGetModeChargement(c.name), c.mode) << c.option << ' ' << c.width << ' ' << c.name;
    EXPECT_EQ(image->nGetModeChargementOctets(kPng, sizeof kPng), 1) << c.option << ' ' << c.width;
  }
  SetOptionExecution11(false);
  EXPECT_FALSE(bOptionExecution11());
}

// A raster picture of 40 x 30 pixels of 32 bits, decoded through its companion.
class DecodedPicture final : public FakePicture {
 public:
  class Companion final : public ICompagnonImage {
   public:
    int32_t OXTHISCALL nAjouteReference() override { return 1; }
    int32_t OXTHISCALL nLibere() override { return 1; }
    void OXTHISCALL DessineZone(HDC, const RectPeintre*, const RectPeintre*, IParamImage*) override {}
    void OXTHISCALL SetParametres(IParamImage*) override {}
    void OXTHISCALL SetDestination(const RECT*) override {}
    void OXTHISCALL DessineGrise(HDC) override {}
    int32_t OXTHISCALL nGetGenre() override { return ox::kPictureKindResampled; }
    void OXTHISCALL EntreModeVignette(int32_t) override {}
    void OXTHISCALL QuitteModeVignette() override {}
    IImagePeintre* OXTHISCALL pclCreeVignette(int32_t, int32_t, uint32_t) override { return nullptr; }
    void OXTHISCALL GetTaille(int32_t* width, int32_t* height) override { *width = 40, *height = 30; }
    OXBOOL OXTHISCALL bEstVectoriel() override { return 0; }
  };
  int32_t OXTHISCALL nGetLargeur() override { return 40; }
  int32_t OXTHISCALL nGetHauteur() override { return 30; }
  ICompagnonImage* OXTHISCALL pclGetCompagnon() override { return &companion; }
  Companion companion;
};

// The control's memory counts its object unless asked not to, and the pixels of a decoded picture.
TEST_F(Image, TheMemoryEstimateCountsTheObjectAndTheDecodedPixels) {
  const int32_t alone = image->nGetTailleMemoire(1);
  EXPECT_EQ(image->nGetTailleMemoire(0) - alone, int32_t(sizeof(CChampImage)));
  CountedPicture described;
  image->SetImageObjet(&described);
  EXPECT_EQ(image->nGetTailleMemoire(1), alone) << "a picture without a decoder holds no pixels of its own";
  DecodedPicture decoded;
  image->SetImageObjet(&decoded);
  EXPECT_EQ(image->nGetTailleMemoire(1) - alone, 40 * 30 * 4);
  image->LibereImage();
}

// The diagnostics label is the control's name, followed by the picture's name once a decoded picture shows; a value
// names the picture by its text.
TEST_F(Image, TheTraceLabelNamesThePictureOfADecodedPicture) {
  image->SetNom(L"IMG_LOGO");
  image->SetNomImageValeur(CValeur(L"logo.png"));
  EXPECT_STREQ(image->sGetNomImage().pszOuVide(), L"logo.png");
  CChaine label;
  image->GetLibelleTrace(label);
  EXPECT_STREQ(label.pszOuVide(), L"IMG_LOGO") << "no picture yet";
  CountedPicture described;
  image->SetImageObjet(&described);
  image->SetNomImageValeur(CValeur(L"logo.png"));
  image->GetLibelleTrace(label);
  EXPECT_STREQ(label.pszOuVide(), L"IMG_LOGO") << "a picture without a decoder";
  DecodedPicture decoded;
  image->SetImageObjet(&decoded);
  image->SetNomImageValeur(CValeur(L"logo.png"));
  image->GetLibelleTrace(label);
  EXPECT_STREQ(label.pszOuVide(), L"IMG_LOGO - logo.png");
  image->LibereImage();
}

// A section converts into a bitmap of the screen's format with the same pixels, and the section goes.
TEST_F(Image, ASectionConvertsIntoAScreenBitmap) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, 8, -6, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(section, nullptr);
  auto* pixels = static_cast<uint32_t*>(bits);
  for (int i = 0; i < 8 * 6; ++i) pixels[i] = i % 8 < 4 ? 0x00FF0000u : 0x000000FFu;  // red, then blue
  const HBITMAP converted = CChampImage::hConvertitDIB(section);
  ASSERT_NE(converted, nullptr);
  EXPECT_EQ(GetObjectType(section), 0u) << "the section is deleted";
  DIBSECTION described{};
  EXPECT_NE(GetObjectW(converted, sizeof described, &described), int(sizeof described)) << "no section any more";
  EXPECT_EQ(described.dsBm.bmWidth, 8);
  EXPECT_EQ(described.dsBm.bmHeight, 6);
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HGDIOBJ old = SelectObject(memory, converted);
  EXPECT_EQ(GetPixel(memory, 1, 5), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(memory, 6, 0), RGB(0, 0, 255));
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  DeleteObject(converted);
  EXPECT_EQ(CChampImage::hConvertitDIB(nullptr), nullptr);
}

// A web address begins with "http:" or "https:" in any case; the scheme without its colon, another scheme or no
// text at all is none.
TEST_F(Image, AWebAddressIsTheSchemeAndItsColonInAnyCase) {
  struct Case {
    const wchar_t* text;
    bool address;
  };
  for (const Case c : {Case{L"HTTPS://pictures.example/a.png", true}, Case{L"Http:x", true}, Case{L"https", false},
                       Case{L"http", false}, Case{L"httpx:", false}, Case{L"ftp://a", false}, Case{nullptr, false}})
    EXPECT_EQ(bEstURL(c.text), c.address) << (c.text ? std::string(c.text, c.text + wcslen(c.text)) : "null");
}

// A picture 400 pixels wide cut into 4 cells across: the whole-width source is one cell, 100 pixels; a width
// given starts at the source's left, and the right side never passes the picture's.
TEST_F(Image, TheSourceOfAStripIsOneCellUnlessAWidthIsGiven) {
  struct StripPicture final : FakePicture {
    int32_t OXTHISCALL nGetLargeur() override { return 400; }
    int32_t OXTHISCALL nGetHauteur() override { return 100; }
  } strip;
  image->ParamImage().SetNombreDessins(4, 1);
  image->SetImageObjet(&strip);
  struct Case {
    int32_t x, width;
    RECT source;
  };
  for (const Case c : {Case{0, -1, {0, 0, 100, 100}}, Case{50, -1, {50, 0, 100, 100}}, Case{50, 120, {50, 0, 170, 100}},
                       Case{350, 120, {350, 0, 400, 100}}}) {
    Set(Property::SourceX, CValeur(c.x));
    Set(Property::SourceWidth, CValeur(c.width));
    EXPECT_TRUE(EqualRect(&image->GetRectSourcePixels(), &c.source)) << c.x << " " << c.width;
  }
  image->LibereImage();
}

// A table draws its column's control itself: that control takes an image value by its name, never its picture.
TEST_F(Image, AControlThatATableDrawsTakesAnImageValueByItsName) {
  CObjet* tableObject = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::nIdType(ox::ControlType::Table), &tableObject), S_OK);
  CChamp* table = tableObject->pclGetChamp();
  EXPECT_EQ(image->pclGetHoteDessin(), nullptr);
  image->SetProprietaire(table);
  EXPECT_EQ(image->pclGetHoteDessin(), table);
  EXPECT_EQ(table->pclGetHoteDessin(), nullptr);
  CountedPicture picture;
  Set(Property::Value, ImageValue(&picture, L"by-name.png", kImageValueAdoptable));
  EXPECT_EQ(image->pclGetImage(), nullptr) << "no such file";
  EXPECT_STREQ(image->sGetNomImage().pszOuVide(), L"by-name.png");
  image->SetProprietaire(nullptr);
  table->nLibereReference();
  Set(Property::Value, CValeur(L"missing-picture.png"));
  EXPECT_EQ(picture.references, 1) << "nothing holds the picture any more";
}

// The layer's hooks reach the image's operations: the copy command's value text is more than one line (so data
// protection restricts the option), and after a language change a picture left as the former version had it
// becomes the new version's, while one that the program changed stays.
TEST_F(Image, TheLayersHooksReachTheImagesOperations) {
  CChaine text;
  image->GetTexteOption(kImageCommandCopy, text);
  EXPECT_STREQ(text.pszOuVide(), L"\r\n");
  image->GetTexteOption(kImageCommandSaveAs, text);
  EXPECT_STREQ(text.pszOuVide(), L"");

  CChampImage* former = Make(kImageType);
  CChampImage* next = Make(kImageType);
  const auto value = [](CChampImage* control) {
    CValeur read, carrier;
    control->GetProprieteParId(Property::Value, read);
    return std::wstring(pszValeurEnChaine(read, carrier));
  };
  CValeur english(L"flag-en.png"), french(L"flag-fr.png");
  former->SetProprieteParId(Property::Value, english);
  next->SetProprieteParId(Property::Value, french);
  Set(Property::Value, CValeur(L"flag-en.png"));
  image->ChangeLangueChamp(former, next, 1, 2);
  EXPECT_EQ(value(image), L"flag-fr.png");
  Set(Property::Value, CValeur(L"chosen.png"));
  image->ChangeLangueChamp(former, next, 1, 2);
  EXPECT_EQ(value(image), L"chosen.png");
  former->nLibereReference();
  next->nLibereReference();
}

// The indeterminate gauge, an image underneath, answers the core's list of numbers alone: the image's click and
// drag events are not the gauge's.
TEST_F(Image, TheIndeterminateGaugeAnswersTheCoresListOfNumbers) {
  CChampImage* gauge = Make(nIdType(ControlType::IndeterminateGauge));
  ASSERT_NE(gauge, nullptr);
  EXPECT_TRUE(gauge->bSupporteIdentifiant(kEventReset, kIdentifierListFirst));
  EXPECT_FALSE(gauge->bSupporteIdentifiant(kEventClick, kIdentifierListFirst));
  EXPECT_FALSE(gauge->bSupporteIdentifiant(kEventPictureDrag, kIdentifierListFirst));
  EXPECT_TRUE(image->bSupporteIdentifiant(kEventClick, kIdentifierListFirst));
  gauge->nLibereReference();
}

// Ten requests are taken; the eleventh within 20 ms folds the burst into one redraw and later ones wait for it.
TEST_F(Image, TheEleventhRedrawRequestOfABurstTripsTheThrottle) {
  ISourceImage* source = image->pclGetSousInterface(1);
  for (int i = 0; i < 10; ++i) source->DemandeInvalidation(0, OXFALSE);
  EXPECT_FALSE(image->bInvalidationsSuspendues());
  source->DemandeInvalidation(0, OXFALSE);
  EXPECT_TRUE(image->bInvalidationsSuspendues());
  source->DemandeInvalidation(0, OXFALSE);
  EXPECT_TRUE(image->bInvalidationsSuspendues());
  // The control has no window: its container's drawing of it is the paint the burst asked for.
  image->CreeVue();
  MemoryBitmap bitmap(20, 20);
  image->DessineParVue(bitmap.Dc());
  EXPECT_FALSE(image->bInvalidationsSuspendues());
  source->nLibere();
}

// A style copy carries the scroll bars' state frames from one image to another; a copy made before they were in
// it leaves them as they are.
TEST_F(Image, AStyleCopyCarriesTheStateFrames) {
  ASSERT_NE(image->pclGetStyleImage(), nullptr);
  CElementStyleEtats& from = image->pclGetStyleImage()->etats;
  from.nMargeH = 7;
  from.nMargeV = 3;
  from.nCouleurFleches = RGB(10, 20, 30);
  CTampon tampon;
  image->CopieStyleVersTampon(tampon);
  CChampImage* other = Make(kImageType);
  ASSERT_NE(other->pclGetStyleImage(), nullptr);
  other->ChargeStyleDepuisTampon(tampon);
  const CElementStyleEtats& to = other->pclGetStyleImage()->etats;
  EXPECT_EQ(to.nMargeH, 7);
  EXPECT_EQ(to.nMargeV, 3);
  EXPECT_EQ(to.nCouleurFleches, uint32_t(RGB(10, 20, 30)));

  // The same record cut before the image's block, as an older copy was.
  CChampImage* older = Make(kImageType);
  CFluxMemoire flux;
  flux.EcritEntier(uint32_t(kImageType));
  older->pclGetStyle()->Ecrit(flux);
  const int32_t margin = older->pclGetStyleImage()->etats.nMargeH;
  CTampon cut(flux.pDonnees(), flux.nTaille());
  older->ChargeStyleDepuisTampon(cut);
  EXPECT_EQ(older->pclGetStyleImage()->etats.nMargeH, margin);
  older->nLibereReference();
  other->nLibereReference();
}

// A fit code is a computed zoom; a zero or negative zoom that is no fit code changes nothing, its kind included.
TEST_F(Image, AZoomThatIsNoFitCodeIsIgnored) {
  image->AppliqueZoom(250.0);
  EXPECT_TRUE(image->bZoomExplicite());
  image->AppliqueZoom(kZoomFitAll);
  EXPECT_FALSE(image->bZoomExplicite());
  const double fitted = image->dGetZoom();
  for (double ignored : {0.0, -4.0, -0.5}) {
    image->AppliqueZoom(ignored);
    EXPECT_FALSE(image->bZoomExplicite()) << ignored;
    EXPECT_EQ(image->dGetZoom(), fitted) << ignored;
  }
}

// A scroll-bar object takes a copy of the image style's bar frames: later changes to the style leave it as it was.
TEST_F(Image, AScrollBarTakesACopyOfTheBarFrames) {
  CElementStyleEtats& frames = image->pclGetStyleImage()->etats;
  frames.nMargeH = 5;
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ControlType::ScrollBar), &object), S_OK);
  auto* bar = static_cast<CChampAscenseur*>(object->pclGetChamp());
  image->ChargeBarreDefilement(bar);
  ASSERT_NE(bar->pclGetStyleEtats(), &frames);
  EXPECT_EQ(bar->pclGetStyleEtats()->nMargeH, 5);
  frames.nMargeH = 9;
  EXPECT_EQ(bar->pclGetStyleEtats()->nMargeH, 5);
  bar->nLibereReference();
}

}  // namespace
}  // namespace ox::test
