// The picture that a new row of an image column takes from its linked value: a picture too large for the cells is
// kept at their size, and one that cannot be resized is kept whole, at its own size, with the stand-in host's image
// module and drawing module as the library finds them.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdint.h>

#include <vector>

#include <ox220obj/image_interface.h>
#include <ox220obj/image_module.h>
#include <ox220obj/painter_image.h>

#include "../../base/standard_fixture.h"
#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/media/image/image.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "drawing/drawing.h"
#include "host/drawing/drawing_fixture.h"
#include "runtime/host_runtime.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

// The control type of an image column's cells.
constexpr int32_t kImageColumnKind = 8;

uint32_t Orange(int, int) { return 0xFFFF8000u; }

// A table without a window, whose rows are laid out to be seen, with an image column of its first width; the library's
// application context reaches the host's modules through the host's module manager.
class ImageReduction : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    ownContext = gpclContexteApplication == nullptr;
    if (ownContext) gpclContexteApplication = new CContexteApplication();
    previousManager = gpclContexteApplication->pclRemplaceGestionnaireModules(host::ModuleManager());
    previousModule = gpclContexteApplication->pclRemplaceModuleImage(nullptr);
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &object), S_OK);
    table = object->pclGetChamp()->pclGetChampTable();
    column = table->AjouteNouvelleColonne(L"PHOTO", kImageColumnKind);
    ASSERT_NE(column, nullptr);
    ASSERT_NE(column->pclGetChampImage(), nullptr);
  }
  void TearDown() override {
    host::SetBitmapEncodingFails(false);
    if (table) table->nLibereReference();
    if (!gpclContexteApplication) return;
    if (IModuleImage* module = gpclContexteApplication->pclRemplaceModuleImage(previousModule)) module->Libere();
    gpclContexteApplication->pclRemplaceGestionnaireModules(previousManager);
    if (ownContext) {
      gpclContexteApplication->nLibereReference();
      gpclContexteApplication = nullptr;
    }
  }
  // A byte-string value holding the file's bytes.
  static void SetBytes(CValeur& value, const std::vector<uint8_t>& bytes) {
    CChaineVMA octets;
    ASSERT_EQ(octets.nAffecte(reinterpret_cast<const char*>(bytes.data()), int64_t(bytes.size())), kResultOk);
    value.SetType28(octets);
  }
  static std::vector<uint8_t> BytesOf(const CValeur& value) {
    CChaineVMA octets;
    if (value.nCode() != uint8_t(TypeCode::kVmBytes) || value.nGetTamponVM(octets) != 0) return {};
    const auto* first = reinterpret_cast<const uint8_t*>(octets.pTexte());
    return std::vector<uint8_t>(first, first + octets.nLongueur());
  }
  // The width and height of the picture that the bytes hold, decoded by the column's image control; {0, 0} when
  // they hold none.
  SIZE SizeOf(const std::vector<uint8_t>& bytes) {
    IImagePeintre* picture = column->pclGetChampImage()->pclDecodeOctets(bytes.data(), uint32_t(bytes.size()), nullptr);
    if (!picture) return {0, 0};
    const SIZE size{picture->nGetLargeur(), picture->nGetHauteur()};
    picture->nLibere();
    return size;
  }

  // A new column's width.
  static constexpr int32_t kColumnWidth = kColumnWidthDefault;
  bool ownContext = false;
  IGestionnaireModules* previousManager = nullptr;
  IModuleImage* previousModule = nullptr;
  CChampTable* table = nullptr;
  CColonne* column = nullptr;
};

// A picture wider than the column and taller than the row is brought to the cell's size, keeping its proportions.
// When the image module fails to encode the resized bitmap, the picture is kept at its own size and nothing of it is
// lost: the value holds it whole.
TEST_F(ImageReduction, APictureThatCannotBeResizedIsKeptWholeAtItsOwnSize) {
  const std::vector<uint8_t> png = host::test::MakePng(400, 200, &Orange);
  const int32_t row = table->nHauteurLigneOrdinaire();
  ASSERT_GT(row, 0);
  ASSERT_LT(row, 200);
  {
    CValeur value;
    SetBytes(value, png);
    ASSERT_TRUE(column->bReduitImage(value));
    const SIZE reduced = SizeOf(BytesOf(value));
    EXPECT_LE(reduced.cx, kColumnWidth);
    EXPECT_LE(reduced.cy, row);
    EXPECT_TRUE(reduced.cx == kColumnWidth || reduced.cy == row) << reduced.cx << " x " << reduced.cy;
    EXPECT_NEAR(double(reduced.cx) / reduced.cy, 2.0, 0.25) << "the picture keeps its proportions";
  }
  host::SetBitmapEncodingFails(true);
  CValeur value;
  SetBytes(value, png);
  EXPECT_TRUE(column->bReduitImage(value)) << "the value is the picture's own encoding";
  const std::vector<uint8_t> kept = BytesOf(value);
  ASSERT_FALSE(kept.empty());
  const SIZE size = SizeOf(kept);
  EXPECT_EQ(size.cx, 400);
  EXPECT_EQ(size.cy, 200);
}

// A cell of a column whose image control loads in the background gets its picture converted by the application's
// worker, unless the window that holds the table is in its window mode: then the cell is not marked as loading and
// no conversion starts.
TEST_F(ImageReduction, AWindowInItsWindowModeConvertsNoCellInTheBackground) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(parent, nullptr);
  auto* slots = static_cast<IInterfaceChampImage*>(
      static_cast<IInterfaceChampType*>(column->pclGetChampImage()->pclGetInterface()));
  slots->SetChargementAsynchrone(OXTRUE);
  slots->nLibere();
  auto* window = new CFenetre(true);
  table->Hierarchie().pclFenetreMere = window;
  table->Geometrie().nLargeur96 = 300;
  table->Geometrie().nHauteur96 = 200;
  ASSERT_TRUE(table->bCreeFenetreSimple(parent, 1));
  table->nAjouteLigneTexte(L"", 0);
  table->nAjouteLigneTexte(L"", 0);
  const std::vector<uint8_t> png = host::test::MakePng(8, 8, &Orange);
  for (const bool mode : {true, false}) {
    window->SetModeFenetre(mode);
    const int64_t row = mode ? 0 : 1;
    CValeur value;
    SetBytes(value, png);
    table->SetValeurCellule(0, row, value);
    EXPECT_EQ(table->bCelluleEnChargement(row, 0), !mode) << "window mode " << mode;
  }
  table->DetruitFenetre();
  table->Hierarchie().pclFenetreMere = nullptr;
  window->nLibereReference();
  DestroyWindow(parent);
}

// A picture that fits the cells in either direction is left as it is, encoding or not.
TEST_F(ImageReduction, APictureThatFitsIsNotReduced) {
  for (const bool fails : {false, true}) {
    host::SetBitmapEncodingFails(fails);
    const std::vector<uint8_t> png = host::test::MakePng(60, 500, &Orange);
    CValeur value;
    SetBytes(value, png);
    EXPECT_FALSE(column->bReduitImage(value)) << fails;
    EXPECT_EQ(BytesOf(value), png) << fails;
  }
}

}  // namespace
}  // namespace ox::test
