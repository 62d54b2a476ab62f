// The model module "MainModel": circles and rounded shapes drawn, filled and clipped through a painter, and
// models saved and loaded.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/model_module.h>
#include <ox220obj/module_manager.h>

#include "drawing_fixture.h"
#include "runtime/host_runtime.h"

namespace ox::host::test {
namespace {

// Exercises the model module against real pixels: the fixture obtains the module and its renderer,
// the tests build models, hand them to the renderer with the inherited painter and a scale, then
// read the bitmap back. The bitmap starts white, so a pixel that is still white means nothing was
// drawn there. Other tests pass models through byte buffers or obtain them from the module's
// object factories. Models are counted and must be released by whoever created them, which the
// tests do mostly through Held.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The library's transform: a plain factor.
class Scale final : public IEchelleModele {
 public:
  explicit Scale(double factor) : factor_(factor) {}
  void OXTHISCALL Neutre0() override {}
  void OXTHISCALL Neutre1() override {}
  int32_t OXTHISCALL nValeur9() override { return 9; }
  // The cast truncates toward zero, so a width of 2.5 at factor 1.0 gives 2, while 3 at factor 2.0
  // gives exactly 6.
  int32_t OXTHISCALL nEchelleX(double length) override { return static_cast<int32_t>(length * factor_); }
  int32_t OXTHISCALL nEchelleY(double length) override { return static_cast<int32_t>(length * factor_); }
  double OXTHISCALL dVersReelX(int32_t n) override { return n; }
  double OXTHISCALL dVersReelY(int32_t n) override { return n; }
  int32_t OXTHISCALL nIdentite(int32_t n) override { return n; }
  int32_t OXTHISCALL nValeur1A() override { return 1; }
  int32_t OXTHISCALL nValeur1B() override { return 1; }
  int32_t OXTHISCALL nValeur0() override { return 0; }
  double OXTHISCALL dUn11() override { return 1.0; }
  double OXTHISCALL dUn12() override { return 1.0; }
  double OXTHISCALL dUn13() override { return 1.0; }
  double OXTHISCALL dUn14() override { return 1.0; }

 private:
  double factor_;
};

// Obtains the module and renderer anew for each test. A gtest constructor cannot use ASSERT, so a
// failed lookup leaves null pointers here and each test body asserts the pointer it needs before
// going on.
class ModelTest : public DrawingTest {
 protected:
  ModelTest() {
    module = static_cast<IModuleModele*>(ModuleManager()->pclGetInterface(
        ox::kModuleModel.nNombre1, ox::kModuleModel.nNombre2, ox::kModuleModel.pszCle, nullptr));
    if (module != nullptr) renderer = module->pclGetRendu();
  }
  ~ModelTest() override {
    // Runs after the test body's Held models are gone and before the base fixture is torn down.
    // The renderer, obtained from the module, is released ahead of it.
    if (renderer != nullptr) renderer->Libere();
    if (module != nullptr) module->Libere();
  }
  // A circle as a frame of kind 31 asks for it: border, colours, sides and corners of half the side.
  IModele* Circle(int side, double width, uint32_t line, uint32_t background) {
    IModele* model = renderer->pclCreeModele();
    model->SetLargeurBord(width);
    model->SetCouleurBord(line);
    model->SetBordVisible(1);
    const RemplissageModele fill{background, 0};
    model->SetRemplissage(&fill);
    const CoteModele present{1, width};
    model->SetCoteHaut(&present);
    model->SetCoteGauche(&present);
    model->SetCoteBas(&present);
    model->SetCoteDroit(&present);
    // Corners of half the side turn the square into a circle: side 60 gives 30.0 each way.
    model->SetForme(1, side / 2.0, side / 2.0);
    return model;
  }

  IModuleModele* module = nullptr;
  IRenduModele* renderer = nullptr;
  Scale unit{1.0};
};

TEST_F(ModelTest, CircleIsFilledAndOutlinedInsideItsSquare) {
  ASSERT_NE(renderer, nullptr);
  Held<IModele> circle(Circle(60, 3, kBlue, kRed));
  EXPECT_TRUE(renderer->bAccepte(circle.get()));
  // Columns 20 to 79 and rows 0 to 59 make 60 pixels each way, matching the circle's side, with
  // the centre near (50, 30).
  const RECT square{20, 0, 79, 59};  // inclusive, as the library hands it
  renderer->DessineFond(painter, circle.get(), &square, &unit, 1);
  renderer->DessineContour(painter, &square, circle.get(), &unit);
  EXPECT_EQ(bitmap.Pixel(50, 30), kRed);
  EXPECT_EQ(bitmap.Pixel(50, 1), kBlue);   // the top of the border
  EXPECT_EQ(bitmap.Pixel(21, 30), kBlue);  // its left
  EXPECT_EQ(bitmap.Pixel(22, 2), kWhite);  // the square's corners stay as they were
  EXPECT_EQ(bitmap.Pixel(78, 58), kWhite);
  EXPECT_EQ(bitmap.Pixel(15, 30), kWhite);

  // Twice the factor: the border is twice as wide.
  bitmap.Fill(kWhite);
  Scale twice(2.0);
  // Width 3 at factor 2.0 gives 6, so the border covers about rows 0 to 5 at the top: row 4 is
  // blue and row 8 is past it. The interior stays white because no background is drawn after the
  // refill.
  renderer->DessineContour(painter, &square, circle.get(), &twice);
  EXPECT_EQ(bitmap.Pixel(50, 4), kBlue);
  EXPECT_EQ(bitmap.Pixel(50, 8), kWhite);
}

TEST_F(ModelTest, ShapeClipsThePainterUntilItsStateIsRestored) {
  ASSERT_NE(renderer, nullptr);
  Held<IModele> circle(Circle(60, 1, kBlue, kRed));
  const RECT square{0, 0, 59, 59};
  const DescBrosse red = Brush(kRed);
  const RectPeintre all{0, 0, 100, 100};
  // The clip becomes part of the painter's state, so the state must be saved before the shape is
  // applied for RestaureEtat to remove it.
  painter->SauveEtat();
  renderer->DessineForme(painter, circle.get(), &square, &unit);
  // The fill covers 100 by 100 pixels, so (2, 2) and (80, 30) lie inside it and stay white purely
  // because of the circular clip.
  painter->Rectangle(&red, nullptr, &all);
  EXPECT_EQ(bitmap.Pixel(30, 30), kRed);
  EXPECT_EQ(bitmap.Pixel(2, 2), kWhite);
  EXPECT_EQ(bitmap.Pixel(80, 30), kWhite);
  painter->RestaureEtat();
  painter->Rectangle(&red, nullptr, &all);
  EXPECT_EQ(bitmap.Pixel(2, 2), kRed);
}

TEST_F(ModelTest, RectangleModelDrawsOnlyItsPresentSides) {
  ASSERT_NE(renderer, nullptr);
  Held<IModele> model(renderer->pclCreeModele());
  model->SetForme(0, 0, 0);
  model->SetLargeurBord(2);
  model->SetCouleurBord(kBlue);
  // Just the top and right sides are switched off; left and bottom keep what a new model starts
  // with, so the checks below also pin those defaults.
  const CoteModele absent{0, 0};
  model->SetCoteHaut(&absent);
  model->SetCoteDroit(&absent);
  EXPECT_EQ(model->nQuestion31(), 0);
  EXPECT_EQ(model->nQuestionPartie(2), 1);  // the left side
  const RECT box{10, 10, 49, 49};
  renderer->DessineContour(painter, &box, model.get(), &unit);
  EXPECT_EQ(bitmap.Pixel(10, 30), kBlue);  // left, one pixel of its own width
  EXPECT_EQ(bitmap.Pixel(30, 49), kBlue);  // bottom
  EXPECT_EQ(bitmap.Pixel(30, 10), kWhite);
  EXPECT_EQ(bitmap.Pixel(49, 30), kWhite);
  // No fill style draws no background; no renderer draws when the border is hidden.
  const RemplissageModele none{kRed, 3};
  model->SetRemplissage(&none);
  renderer->DessineFond(painter, model.get(), &box, &unit, 1);
  EXPECT_EQ(bitmap.Pixel(30, 30), kWhite);
}

TEST_F(ModelTest, SavedModelLoadsBackAndBadBytesAreRefused) {
  ASSERT_NE(renderer, nullptr);
  Held<IModele> circle(Circle(40, 2.5, kBlue, kRed));
  Buffer saved;
  ASSERT_TRUE(circle->bSauve(&saved));
  Held<IModele> copy(renderer->pclCreeModele());
  ASSERT_TRUE(copy->bCharge(&saved));
  Buffer again;
  ASSERT_TRUE(copy->bSauve(&again));
  // Comparing a second save byte for byte also covers saved values that are not read back
  // individually. Sizes are asserted first so that memcmp stays within both buffers.
  ASSERT_EQ(again.nTaille, saved.nTaille);
  EXPECT_EQ(memcmp(again.pDonnees, saved.pDonnees, saved.nTaille), 0);
  CoteModele side{};
  copy->GetCoteGauche(&side);
  EXPECT_EQ(side.dLargeur, 2.5);

  // Cut short, or with a wrong marker: refused, and the model keeps what it had.
  Held<IModele> other(renderer->pclCreeModele());
  Buffer cut;
  // Copied before the marker is damaged below, so that the missing last byte is the one thing
  // wrong with this buffer.
  cut.Alloue(saved.nTaille - 1);
  memcpy(cut.pDonnees, saved.pDonnees, cut.nTaille);
  EXPECT_FALSE(other->bCharge(&cut));
  // Flipping all eight bits changes the byte whatever its value was.
  static_cast<uint8_t*>(saved.pDonnees)[0] ^= 0xFF;
  EXPECT_FALSE(other->bCharge(&saved));
  EXPECT_EQ(other->nQuestionPartie(5), 0);  // still a rectangle
}

TEST_F(ModelTest, ObjectFactoriesGiveModelsAndRenderers) {
  ASSERT_NE(module, nullptr);
  for (IFabriqueObjetsModele* factory : {module->pclGetFabrique7(), module->pclGetFabrique8()}) {
    ASSERT_NE(factory, nullptr);
    // The static_cast is unchecked: the slot decides the type, 5 giving a model and 6 a renderer.
    auto* model = static_cast<IModele*>(factory->pclGetObjet5());
    auto* other = static_cast<IRenduModele*>(factory->pclGetObjet6());
    // Released before its objects are used, so both must remain usable without the factory.
    factory->Libere();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->bAccepte(model));
    model->nLibere();
    other->Libere();
  }
  // The right key is not enough: with these numbers the lookup must return null.
  EXPECT_EQ(ModuleManager()->pclGetInterface(11, 71, L"MainModel", nullptr), nullptr);
}

}  // namespace
}  // namespace ox::host::test
