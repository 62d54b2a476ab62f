// The image view as an object, without a window: made by the factory for type 27, its whole record as the
// authoring layer writes it, its rows and their images, the private settings and the interface object.
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include <ox220obj/image_view_interface.h>

#include "../../base/running_window.h"
#include "bridge/context/application_texts.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
#include "controls/image_view.h"
#include "controls/list/imageview/image_view.h"
#include "controls/list/imageview/image_view_painter.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"
#include "draw/styles/versioned_record.h"
#include "support/fake_picture.h"
#include "support/holders.h"
#include "support/memory_bitmap.h"

namespace ox::test {
namespace {

using authoring::ImageView;
using authoring::ImageViewPart;

constexpr uint32_t kErrorTooOld = 10014;

CChampListeImage* NewImageView() {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(27, &pclObjet), S_OK);
  return pclObjet ? static_cast<CChampListeImage*>(static_cast<CChamp*>(pclObjet)) : nullptr;
}

// Loads a control record written by the authoring layer, the stream left after the type word as the window's
// loader hands it over; the error's number, 0 when it loaded and used every byte.
uint32_t Load(CChampListeImage& view, const authoring::Control& control) {
  authoring::RecordWriter out;
  control.Write(out);
  const std::vector<uint8_t> bytes = out.Take();
  CFluxMemoire flux;
  flux.Ecrit(bytes.data(), uint32_t(bytes.size()));
  flux.nRembobine();
  nLitMot(flux);
  try {
    view.ChargeDescriptionType(flux);
  } catch (CXError& e) {
    return e.nIdentifiant;
  }
  EXPECT_EQ(flux.nReste(), 0u);
  return 0;
}

class ImageViewObject : public ::testing::Test {
 protected:
  void SetUp() override { view = NewImageView(); }
  void TearDown() override {
    if (view) view->nLibereReference();
  }
  CChampListeImage* view = nullptr;
};

TEST_F(ImageViewObject, TheFactoryMakesANewViewWithTheDefaultGridAndTheListsRowsAsCells) {
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->nGetType(), 27);
  EXPECT_EQ(view->nGetIdTexteType(), 3460);
  EXPECT_EQ(view->nGetModeAffichage(), kImageViewImages);
  EXPECT_EQ(view->m_nLargeurImage, 100);
  EXPECT_EQ(view->m_nHauteurImage, 100);
  EXPECT_EQ(view->m_nMargeHorizontale, 10);
  EXPECT_EQ(view->m_nMargeVerticale, 20);
  EXPECT_EQ(view->m_nNbLignesLegende, 1);
  EXPECT_EQ(view->m_bRemplissageHorizontal, 1);
  EXPECT_EQ(view->m_pclParamGrandeImage->nGenre, int32_t(kImagePositionLarge));
  EXPECT_EQ(view->m_pclParamPetiteImage->nGenre, int32_t(kImagePositionSmall));
  EXPECT_EQ(view->m_pclParamGrandeImage->nGetModeAffichage(), kImageDisplayMode);
  EXPECT_TRUE(view->bEnGrille());
  // Rows hold a caption where a list box holds its text, and start to be loaded.
  EXPECT_EQ(view->nAjouteTexte(L"Bali", kAddRedraw), 0);
  CValeur source(L"berne.png");
  EXPECT_EQ(view->nAjouteLigne(L"Berne", &source, kAddRedraw), 1);
  EXPECT_STREQ(view->pszGetTexteLigne(0), L"Bali");
  EXPECT_STREQ(view->pszGetTexteLigne(1), L"Berne");
  ASSERT_NE(view->pclGetLigneImage(1), nullptr);
  EXPECT_EQ(view->pclGetLigneImage(0)->nEtat(), kImageToLoad);
  EXPECT_EQ(view->pclGetLigneImage(0)->clSourceImage.nCode(), 0);
  view->ModifieTexteLigne(1, L"Bern");
  EXPECT_STREQ(view->pszGetTexteLigne(1), L"Bern");
  EXPECT_EQ(view->pclGetLigneImage(1)->clSourceImage.nCode(), source.nCode());
  view->ModifieLigne(0, nullptr, &source);
  EXPECT_STREQ(view->pszGetTexteLigne(0), L"Bali");
  EXPECT_EQ(view->pclGetLigneImage(0)->clSourceImage.nCode(), source.nCode());
  // A text that the list box hands over as its own row text (another thread's change) becomes the caption.
  view->SetTexteLigne(0, pszNouveauTexteLigne(L"Bale"));
  EXPECT_STREQ(view->pszGetTexteLigne(0), L"Bale");
  EXPECT_EQ(view->pclGetLigneImage(0)->clSourceImage.nCode(), source.nCode());
  view->ModifieTexteLigne(0, L"Bali");
  // The list's own text search reads the captions.
  EXPECT_EQ(view->nChercheTexte(L"Bern", kSearchWhole, 0), 1);
  // The memory report counts the bytes of a row's caption and image source.
  const int32_t size = view->nEstimeTailleLigne(1);
  view->ModifieTexteLigne(1, L"Bern, the federal city");
  EXPECT_GT(view->nEstimeTailleLigne(1), size);
  view->ModifieTexteLigne(1, L"Bern");
  // A row made from a null value is captioned with the application's text for null.
  ox::SetTexteApplication(ox::kTexteNull, L"<null>");
  CValeur null;
  null.AjouteDrapeaux(VAL_NULL);
  void* data = view->pDonneesLigneValeur(null);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(static_cast<CLigneListeImage*>(data)->clLegende, holder), L"<null>");
  view->LibereDonneesLigne(data);
  ox::SetTexteApplication(ox::kTexteNull, nullptr);
}

// The background and text colours read back, and go to both the even and odd cells and to both their captions.
TEST_F(ImageViewObject, TheColoursReadBackAndGoToTheEvenAndOddCells) {
  CElementStyleVueImages* style = view->pclGetStyleImages();
  ASSERT_NE(style, nullptr);
  const struct {
    Property property;
    int32_t colour;
    const uint32_t* cells;
  } cases[] = {{Property::BackgroundColour, int32_t(RGB(200, 0, 0)), style->couleursA},
               {Property::TextColour, int32_t(RGB(0, 0, 180)), style->couleursE}};
  for (const auto& c : cases) {
    CValeur written(c.colour);
    view->SetProprieteParId(c.property, written);
    CValeur answer;
    view->GetProprieteParId(c.property, answer);
    EXPECT_EQ(nValeurEntier(answer), c.colour);
    EXPECT_EQ(c.cells[0], static_cast<uint32_t>(c.colour));
    EXPECT_EQ(c.cells[1], static_cast<uint32_t>(c.colour));
  }
  EXPECT_EQ(style->ligne.styleNormal.nGetCouleur(), RGB(0, 0, 180));
}

TEST_F(ImageViewObject, AWholeRecordOfTheAuthoringLayerLoadsItsGridAndOldOrDamagedBlocksFail) {
  authoring::Control control = ImageView(L"Photos");
  ImageViewPart& part = control.Own<ImageViewPart>();
  part.ImageSize(64, 48).DefaultImage(L"missing.png");
  part.horizontalMargin = 6;
  part.verticalMargin = 12;
  part.minimumPerLine = 4;
  part.Rows(L"Bali\r\nBerne");
  ASSERT_EQ(Load(*view, control), 0u);
  EXPECT_EQ(view->m_nLargeurImage, 64);
  EXPECT_EQ(view->m_nHauteurImage, 48);
  EXPECT_EQ(view->m_nMargeHorizontale, 6);
  EXPECT_EQ(view->m_nMargeVerticale, 12);
  EXPECT_EQ(view->m_nMinCellulesParLigne, 1);
  EXPECT_STREQ(view->m_sImageDefaut.pszOuVide(), L"missing.png");
  // The cell follows at once: 64 + 2 x 6 wide, 12 + 6 + 48 high, the caption frames without borders.
  EXPECT_EQ(view->m_nLargeurCellule, 76);
  EXPECT_EQ(view->m_nHauteurCellule, 66);

  // Written back, the block reads the same.
  CFluxMemoire flux;
  view->SauveDescriptionType(flux);
  CChampListeImage* other = NewImageView();
  flux.nRembobine();
  nLitMot(flux);
  other->ChargeDescriptionType(flux);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(other->m_nLargeurImage, 64);
  EXPECT_STREQ(other->m_sImageDefaut.pszOuVide(), L"missing.png");
  other->nLibereReference();

  part.imageVersion = 799;
  EXPECT_EQ(Load(*view, control), kErrorTooOld);
}

TEST_F(ImageViewObject, ThePrivateSettingsTakeTheFirstBitAndTheCallbackComesOnlyThroughTheInterface) {
  view->SetReglageVignette(kThumbnailQuality | kThumbnailTransparentColour, 0x1234);
  EXPECT_EQ(view->m_nQualiteVignette, 0x34);
  EXPECT_EQ(view->m_clCouleurTransparente, 0xFF00FFu);
  view->SetReglageVignette(kThumbnailCentreLarge, 0);
  view->SetReglageVignette(kThumbnailCentreLarge, 0);
  EXPECT_EQ(uint32_t(view->m_pclParamGrandeImage->nGenre), kImagePositionLarge | kImagePositionCentred);

  auto* face = static_cast<IInterfaceChampListeImage*>(static_cast<IInterfaceChampType*>(view->pclGetInterface()));
  ASSERT_NE(face, nullptr);
  const OXDessinImageLigne dessin = [](HDC, const SIZE*, int32_t, void*) -> int32_t { return 0; };
  int contexte = 0;
  face->SetDessinLigne(dessin, &contexte);
  EXPECT_EQ(view->m_pfnDessinLigne, dessin);
  EXPECT_EQ(view->m_pDessinContexte, &contexte);
  face->SetTailleImage(-1, 50);
  int32_t largeur = 0, hauteur = 0;
  face->GetTailleImage(&largeur, &hauteur);
  EXPECT_EQ(largeur, 100);
  EXPECT_EQ(hauteur, 50);
  RECT cellule{}, image{};
  face->GetGeometrieCellule(&cellule, &image);
  EXPECT_EQ(cellule.right, 124);
  EXPECT_EQ(image.left, 2 + 10);
  EXPECT_EQ(image.top, 2 + 10);
  EXPECT_EQ(image.right - image.left, 100);
  EXPECT_EQ(image.bottom - image.top, 50);

  // In 3D mode a bound view reports its rows as loaded from its source; other modes report what they are.
  view->m_nModeContenu = kListRowsBound;
  EXPECT_EQ(face->nGetModeContenu(), kListRowsBound);
  view->Set3D(true);
  EXPECT_EQ(face->nGetModeContenu(), kListRowsFromSource);
  view->m_nModeContenu = kListRowsInMemory;
  EXPECT_EQ(face->nGetModeContenu(), kListRowsInMemory);
  view->Set3D(false);
  view->nLibereReference();  // the interface object's reference
}

// An empty view shown for the editing of its layout outlines, dotted, each cell that it can show; in a running window
// it shows nothing, and once a row is in view the other cells are left empty. Meanwhile it fills no marked row.
TEST_F(ImageViewObject, AnEmptyViewBeingLaidOutOutlinesTheCellsItCanShow) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 700, 500, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  const ox::ScopeExit destroy([&] {
    view->DetruitFenetre();
    DestroyWindow(parent);
  });
  view->Geometrie().nLargeur96 = 600;
  view->Geometrie().nHauteur96 = 400;
  ASSERT_TRUE(view->bCreeFenetreSimple(parent, 1));
  view->SurChangementTaille();
  ASSERT_GT(view->m_nNbCellulesParLigne, 1);
  ox::GrilleImages grid = view->Grille();
  grid.nAffichees = 2;
  const RECT second = grid.RectangleCellule(grid.nPremiere + 1);
  ASSERT_LE(second.right, 600);
  // The pixels of the second cell that differ from its middle, where no outline passes.
  const auto marked = [&] {
    MemoryBitmap canvas(600, 400, RGB(0, 0, 0));
    CContexteDessin context(canvas.Dc(), POINT{0, 0}, 0);
    CPeintreListeImage(view).DessineContenu(context);
    context.LiberePeintre();
    const COLORREF background = canvas.Pixel((second.left + second.right) / 2, (second.top + second.bottom) / 2);
    int n = 0;
    for (int y = second.top; y < second.bottom; ++y)
      for (int x = second.left; x < second.right; ++x) n += canvas.Pixel(x, y) != background;
    return n;
  };
  HeldByARunningWindow window(*view);
  EXPECT_EQ(marked(), 0);
  window.Fenetre().SetAffichageEdition(true);
  // A dotted outline: about half the pixels of the cell's edge.
  const int edge = 2 * ((second.right - second.left) + (second.bottom - second.top));
  EXPECT_GE(marked(), edge / 2 - 4);
  EXPECT_LE(marked(), edge / 2 + 4);
  view->nAjouteTexte(L"Row", kAddRedraw);
  view->SurChangementTaille();
  ASSERT_GT(view->m_nNbLignesAffichees, 0);
  EXPECT_EQ(marked(), 0);
  // Its rows marked to be filled stay marked: nothing fills them until the window runs.
  view->MarqueLigne(0, true);
  EXPECT_FALSE(view->bCompleteLignesMarquees(0));
  EXPECT_TRUE(view->m_bLignesMarquees);
  window.Fenetre().SetAffichageEdition(false);
  EXPECT_TRUE(view->bEstLigneMarquee(0));
}

TEST_F(ImageViewObject, InARightToLeftWindowTheHorizontalBarOfAVerticalFillScrollsTheOtherWay) {
  // Cells fill columns top to bottom; the rows scroll left and right.
  view->m_bRemplissageHorizontal = 0;
  for (int i = 0; i < 60; ++i) view->nAjouteTexte(L"Row", kAddRedraw);
  ControlGeometry& geometry = view->Geometrie();
  geometry.nLargeur = geometry.nLargeurClient = 300;
  geometry.nHauteur = geometry.nHauteurClient = 300;
  view->SurChangementTaille();
  ASSERT_EQ(view->m_nPremiereLigneVisible, 0);
  constexpr int32_t kReadingRightToLeft = 2;
  const auto moved = [&] { return view->m_nPremiereLigneVisible > 0 || view->m_nDecalagePremiereLigne > 0; };
  // Left to right the bar's back arrow has nothing before the first row, and its forward arrow moves on.
  view->Defile(SB_LINEUP, 0);
  EXPECT_FALSE(moved());
  view->Defile(SB_LINEDOWN, 0);
  EXPECT_TRUE(moved());
  view->DefilePremiereLigne(0);
  ASSERT_FALSE(moved());
  // Right to left the same arrows run the other way.
  geometry.nOrdreLecture = kReadingRightToLeft;
  view->Defile(SB_LINEDOWN, 0);
  EXPECT_FALSE(moved());
  view->Defile(SB_LINEUP, 0);
  EXPECT_TRUE(moved());
  view->Defile(SB_LINEDOWN, 0);
  EXPECT_FALSE(moved());
}

TEST_F(ImageViewObject, AMovingThumbOfABoundViewMovesByLinesAndLeavesTheOffsetToTheRelease) {
  for (int i = 0; i < 60; ++i) view->nAjouteTexte(L"Row", kAddRedraw);
  ControlGeometry& geometry = view->Geometrie();
  geometry.nLargeur = geometry.nLargeurClient = 500;
  geometry.nHauteur = geometry.nHauteurClient = 300;
  view->CalculeCellule();
  view->SurChangementTaille();
  const int64_t n = view->nGetParLigne();
  const int32_t nPas = view->nPasDefilement();
  ASSERT_GT(nPas, 40);
  const int32_t t = 3 * nPas + 40;  // three lines and 40 pixels down
  // Rows in memory: the view follows the thumb to the pixel, moving or released.
  for (const int32_t nCode : {SB_THUMBTRACK, SB_THUMBPOSITION}) {
    view->DefilePremiereLigne(0);
    view->Defile(nCode, t);
    EXPECT_EQ(view->m_nPremiereLigneVisible, 3 * n) << nCode;
    EXPECT_EQ(view->m_nDecalagePremiereLigne, 40) << nCode;
  }
  // Bound rows: while the thumb moves the first row goes by whole lines and no offset is taken.
  view->DefilePremiereLigne(0);
  view->m_nModeContenu = kListRowsBound;
  view->Defile(SB_THUMBTRACK, t);
  EXPECT_EQ(view->m_nPremiereLigneVisible, 3 * n);
  EXPECT_EQ(view->m_nDecalagePremiereLigne, 0);
  // Unless the bar tracks proportionally, or once the thumb is released.
  view->m_bAscenseurProportionnel = 1;
  view->Defile(SB_THUMBTRACK, t + nPas);
  EXPECT_EQ(view->m_nPremiereLigneVisible, 4 * n);
  EXPECT_EQ(view->m_nDecalagePremiereLigne, 40);
  view->m_bAscenseurProportionnel = 0;
  view->Defile(SB_THUMBPOSITION, t);
  EXPECT_EQ(view->m_nPremiereLigneVisible, 3 * n);
  EXPECT_EQ(view->m_nDecalagePremiereLigne, 40);
  // A line forward is refused while rows are being fetched.
  view->DefilePremiereLigne(0);
  view->m_bRemplissageEnCours = 1;
  view->Defile(SB_LINEDOWN, 0);
  EXPECT_EQ(view->m_nPremiereLigneVisible, 0);
  view->m_bRemplissageEnCours = 0;
  view->Defile(SB_LINEDOWN, 0);
  EXPECT_EQ(view->m_nPremiereLigneVisible, n);
  view->m_nModeContenu = kListRowsInMemory;
}

// A picture that counts its references and notes when the last one goes.
class CountedPicture : public FakePicture {
 public:
  int32_t OXTHISCALL nAjouteReference() override { return alive ? ++references : 0; }
  int32_t OXTHISCALL nLibere() override {
    if (alive && --references == 0) alive = false;
    return references;
  }
  int32_t references = 1;
  bool alive = true;
};

// The view keeps a reference on its default image object; handing it the one it holds again keeps it alive.
TEST_F(ImageViewObject, TheDefaultImageObjectIsHeldAndSurvivesBeingGivenAgain) {
  CountedPicture first, second;
  view->SetObjetImageDefaut(&first);
  EXPECT_EQ(first.references, 2);
  first.nLibere();
  view->SetObjetImageDefaut(&first);
  EXPECT_TRUE(first.alive);
  EXPECT_EQ(first.references, 1);
  view->SetObjetImageDefaut(&second);
  EXPECT_FALSE(first.alive);
  EXPECT_EQ(second.references, 2);
  view->SetObjetImageDefaut(nullptr);
  EXPECT_EQ(second.references, 1);
}

// A row drawn through the interface: its cell at (0, 0) with the image box outlined in black; a row the view does not
// have draws an empty cell.
TEST_F(ImageViewObject, ARowDrawnThroughTheInterfaceOutlinesItsImageBox) {
  auto* face = static_cast<IInterfaceChampListeImage*>(static_cast<IInterfaceChampType*>(view->pclGetInterface()));
  ASSERT_NE(face, nullptr);
  view->nAjouteTexte(L"Bali", kAddRedraw);
  face->SetTailleImage(40, 30);
  RECT cellule{}, image{};
  face->GetGeometrieCellule(&cellule, &image);
  for (const int32_t row : {0, -1, 7}) {
    SCOPED_TRACE(row);
    MemoryBitmap canvas(cellule.right + 20, cellule.bottom + 20, RGB(0, 0, 255));
    face->DessineLigne(canvas.Dc(), row);
    // Outside the cell nothing is drawn.
    EXPECT_EQ(canvas.Pixel(cellule.right + 10, cellule.bottom + 10), RGB(0, 0, 255));
    EXPECT_NE(canvas.Pixel(cellule.right - 1, cellule.bottom - 1), RGB(0, 0, 255));
    for (const POINT corner : {POINT{image.left, image.top}, POINT{image.right - 1, image.bottom - 1}})
      EXPECT_EQ(canvas.Pixel(corner.x, corner.y), RGB(0, 0, 0)) << corner.x << "," << corner.y;
    // Inside the box, off the outline, no black.
    EXPECT_NE(canvas.Pixel((image.left + image.right) / 2, (image.top + image.bottom) / 2), RGB(0, 0, 0));
  }
  view->nLibereReference();  // the interface object's reference
}

// A text inserted as a row answers the row it made, and a bound view, which makes none, answers -1.
TEST_F(ImageViewObject, ATextInsertedAsARowAnswersTheRowItMade) {
  view->nAjouteTexte(L"Bali", kAddRedraw);
  view->nAjouteTexte(L"Cork", kAddRedraw);
  EXPECT_EQ(view->nInsereTexte(L"Berne", 1), 1);
  ASSERT_EQ(view->m_tabLignes.nNombre(), 3);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(view->pclGetLigneImage(1)->clLegende, holder), L"Berne");
  view->m_nModeContenu = kListRowsBound;
  EXPECT_EQ(view->nInsereTexte(L"Dax", 0), -1);
  view->m_nModeContenu = kListRowsInMemory;
  EXPECT_EQ(view->m_tabLignes.nNombre(), 3);
}

}  // namespace
}  // namespace ox::test
