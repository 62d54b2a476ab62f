// The table's two tree images: the library's strip of four states when no picture is named or the named one does
// not load, a named picture of two states side by side otherwise, each at the table's DPI. And the picture of its
// rows, named for its style's row frame once its window is made.
#include <gtest/gtest.h>

#include <windows.h>

#include <ox220obj/painter_image.h>

#include <string>

#include "../../../draw/frames/frame_fixture.h"
#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/native_window.h"
#include "controls/base/property.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_painter.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/images/image_parameters.h"
#include "draw/services/scaling_memory.h"
#include "support/bmp_file.h"

namespace ox::test {
namespace {

class TableTreeImages : public ::testing::Test {
 protected:
  // Named pictures load through the application's image loading, as the program's own pictures do.
  static void SetUpTestSuite() {
    if (!gpclContexteApplication) ownContext = CContexteApplication::pclCree();
  }
  static void TearDownTestSuite() {
    if (!ownContext) return;
    delete ownContext;
    gpclContexteApplication = ownContext = nullptr;
  }
  void SetUp() override {
    RemplaceSourceModuleDessin(&HostDrawingModule);
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &object), S_OK);
    table = object->pclGetChamp()->pclGetChampTable();
  }
  void TearDown() override {
    if (table) table->nLibereReference();
    RemplaceSourceModuleDessin(nullptr);
  }
  int32_t Scaled(int32_t length) const { return MulDiv(length, table->nGetDpi(0), 96); }
  CChampTable* table = nullptr;
  static inline CContexteApplication* ownContext = nullptr;
};

TEST_F(TableTreeImages, WithoutANameBothAreTheLibrarysStripOfFourSixteenPixelStates) {
  for (int32_t image : {0, 1}) {
    const ImageSigneTable& tree = table->ImageArbre(image);
    ASSERT_NE(tree.pclImage, nullptr) << image;
    EXPECT_EQ(tree.pclImage->nGetLargeur(), 64);
    EXPECT_EQ(tree.pclImage->nGetHauteur(), 16);
    EXPECT_EQ(tree.nEtats, 4);
    EXPECT_EQ(tree.pclParam->nGetDessinsX(), 4);
    EXPECT_EQ(tree.nLargeur, Scaled(16));
    EXPECT_EQ(tree.nHauteur, Scaled(16));
  }
  // Loaded once: asked again, the same picture.
  IImagePeintre* first = table->ImageArbre(0).pclImage;
  EXPECT_EQ(table->ImageArbre(0).pclImage, first);
}

TEST_F(TableTreeImages, ANamedPictureHasTwoStatesHalfItsWidthWideAndOneThatDoesNotLoadGivesTheStrip) {
  const std::wstring path = WriteTemporaryFile(L"tree_signs.bmp", BmpFile(40, 12, RGB(0, 0, 255)));
  ASSERT_FALSE(path.empty());
  // The style element's first and second texts name them.
  CElementStyleTable* style = table->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  style->sTexte1.Affecte(path.c_str());
  style->sTexte2.Affecte(L"C:\\no\\such\\tree_signs.bmp");
  const ImageSigneTable& named = table->ImageArbre(0);
  DeleteFileW(path.c_str());
  ASSERT_NE(named.pclImage, nullptr);
  EXPECT_EQ(named.nEtats, 2);
  EXPECT_EQ(named.nLargeur, Scaled(20));
  EXPECT_EQ(named.nHauteur, Scaled(12));
  const ImageSigneTable& missing = table->ImageArbre(1);
  ASSERT_NE(missing.pclImage, nullptr);
  EXPECT_EQ(missing.nEtats, 4);
  EXPECT_EQ(missing.nLargeur, Scaled(16));
  // The row details' button takes the first image's size.
  const RECT button = table->rcGetBoutonDetail(RECT{0, 0, 200, Scaled(18)});
  EXPECT_EQ(button.right - button.left, Scaled(20));
  EXPECT_EQ(button.bottom - button.top, Scaled(12));
  // A DPI change rescales them from their sizes at 96 dpi.
  const int32_t dpi = table->nGetDpi(0);
  table->ChangeEchelle(stEchelle{table->bATableEchelle() ? 0 : 1, 100, 100, dpi, dpi * 2});
  EXPECT_EQ(table->m_imageDeroule.nLargeur, MulDiv(20, table->nGetDpi(0), 96));
  EXPECT_EQ(table->m_imageEnroule.nHauteur, MulDiv(16, table->nGetDpi(0), 96));
}

// A new row-detail window loads the images again from the style's names; the style's names had changed.
TEST_F(TableTreeImages, ANewRowDetailWindowLoadsTheImagesAgainFromTheStylesNames) {
  const std::wstring path = WriteTemporaryFile(L"detail_signs.bmp", BmpFile(24, 10, RGB(0, 128, 0)));
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(table->ImageArbre(0).nEtats, 4);
  table->pclGetStyleTable()->sTexte1.Affecte(path.c_str());
  EXPECT_EQ(table->ImageArbre(0).nEtats, 4) << "loaded once";
  CValeur name(L"IW_Detail");
  table->SetProprieteParId(Property::RowDetailWindow, name);
  DeleteFileW(path.c_str());
  EXPECT_EQ(table->ImageArbre(0).nEtats, 2);
  EXPECT_EQ(table->ImageArbre(0).nLargeur, Scaled(12));
  EXPECT_EQ(table->ImageArbre(1).nEtats, 4);
}

// A picture named for the rows' frame after the table's window is made loads at once, as one the style named at
// the making does.
class TableRowPicture : public TableTreeImages {
 protected:
  void SetUp() override {
    TableTreeImages::SetUp();
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    table->Geometrie().nLargeur96 = 200;
    table->Geometrie().nHauteur96 = 100;
  }
  void TearDown() override {
    if (table) table->DetruitFenetre();
    if (parent) DestroyWindow(parent);
    TableTreeImages::TearDown();
  }
  HWND parent = nullptr;
};

TEST_F(TableRowPicture, APictureNamedForTheRowsAfterTheWindowIsMadeLoads) {
  const std::wstring path = WriteTemporaryFile(L"row_picture.bmp", BmpFile(24, 12, RGB(200, 100, 0)));
  ASSERT_FALSE(path.empty());
  CElementStyleTable* style = table->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  ASSERT_NE(ox::cadreImageLigne(*style).nGenre, ox::kFrameImage);
  ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
  style->SetNomImageCadre4(path.c_str());
  const CImageCadre* image = ox::cadreImageLigne(*style).pclGetImageCadre();
  DeleteFileW(path.c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_NE(image->pclGetSource(), nullptr);
}

}  // namespace
}  // namespace ox::test
