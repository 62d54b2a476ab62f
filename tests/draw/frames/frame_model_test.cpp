// Model and circle frames with a model module of the test's own: models keep their bytes, copies get a model
// of their own, records carry the model's bytes, and circles are drawn in the centred square.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include <ox220obj/byte_buffer.h>

#include "draw/context/drawing_context.h"
#include "draw/frames/frame_model.h"
#include "draw/frames/frame_style.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

// A model that holds bytes and a border width, and counts its references.
class TestModel final : public IModele {
 public:
  // Copying is deleted, so each model passes through this constructor and `live` is the exact
  // number of models in existence.
  TestModel() { ++live; }
  TestModel(const TestModel&) = delete;
  TestModel& operator=(const TestModel&) = delete;
  ~TestModel() { --live; }
  int32_t OXSTDCALL nAjouteReference() override { return ++references; }
  int32_t OXSTDCALL nLibere() override {
    // The count is kept in a local because the member is gone after `delete this`.
    const int32_t left = --references;
    if (left == 0) delete this;
    return left;
  }
  // The parameter hides the field of the same name, hence `this->`. All four sides share this one
  // field, so setting any side sets them all and the border is always uniform.
  void OXSTDCALL GetCoteHaut(CoteModele* side) override { *side = this->side; }
  void OXSTDCALL SetCoteHaut(const CoteModele* s) override { side = *s; }
  void OXSTDCALL GetCoteGauche(CoteModele* s) override { *s = side; }
  void OXSTDCALL SetCoteGauche(const CoteModele* s) override { side = *s; }
  void OXSTDCALL GetCoteBas(CoteModele* s) override { *s = side; }
  void OXSTDCALL SetCoteBas(const CoteModele* s) override { side = *s; }
  void OXSTDCALL GetCoteDroit(CoteModele* s) override { *s = side; }
  void OXSTDCALL SetCoteDroit(const CoteModele* s) override { side = *s; }
  void OXSTDCALL SetLargeurBord(double width) override { side.dLargeur = width; }
  void OXSTDCALL SetCouleurBord(uint32_t) override {}
  void OXSTDCALL SetBordVisible(OXBOOL) override {}
  void OXSTDCALL SetForme(int32_t, double radiusX, double) override { radius = radiusX; }
  int32_t OXSTDCALL nQuestion25() override { return 0; }
  int32_t OXSTDCALL nQuestion28() override { return 1; }
  int32_t OXSTDCALL nQuestion31() override { return 0; }
  void OXSTDCALL SetRemplissage(const RemplissageModele*) override {}
  int32_t OXSTDCALL nQuestionPartie(int32_t) override { return 0; }
  OXBOOL OXSTDCALL bSauve(ITampon* buffer) override {
    // The buffer gets its size first, since its data pointer is read only after that. An empty
    // model skips the copy because data() of an empty vector may be null.
    buffer->Alloue(uint32_t(bytes.size()));
    if (!bytes.empty()) memcpy(buffer->pDonnees, bytes.data(), bytes.size());
    return TRUE;
  }
  OXBOOL OXSTDCALL bCharge(const ITampon* buffer) override {
    const uint8_t* data = static_cast<const uint8_t*>(buffer->pDonnees);
    // Replaces the earlier bytes and copies the new ones, so the model does not depend on the
    // buffer afterwards.
    bytes.assign(data, data + buffer->nTaille);
    return TRUE;
  }

  static inline int live = 0;
  // A new model starts with the reference of whoever created it, which that owner has to release.
  int32_t references = 1;
  // The default width of 2.0 is what the copy test expects as the frame's border width.
  CoteModele side{TRUE, 2.0};
  double radius = 0;
  std::vector<uint8_t> bytes;
};

// The renderer records the rectangles of the outlines it draws.
class TestRenderer final : public IRenduModele {
 public:
  // Does nothing, because the renderer is a member of the module and is not owned through
  // references.
  void OXSTDCALL Libere() override {}
  IModele* OXSTDCALL pclCreeModele() override { return new TestModel(); }
  void OXSTDCALL DessineContour(IPeintre*, const RECT* rect, IModele*, IEchelleModele*) override {
    // Stored by value, so a test can read the rectangle after the drawing call has returned and
    // the pointer is no longer good.
    outlines.push_back(*rect);
  }
  OXBOOL OXSTDCALL bAccepte(IModele*) override { return TRUE; }
  void OXSTDCALL DessineForme(IPeintre*, IModele*, const RECT*, IEchelleModele*) override {}
  void OXSTDCALL DessineFond(IPeintre*, IModele*, const RECT*, IEchelleModele*, int32_t) override { ++fills; }

  std::vector<RECT> outlines;
  int fills = 0;
};

class TestModule final : public IModuleModele {
 public:
  void OXSTDCALL Libere() override {}
  IFabriqueObjetsModele* OXSTDCALL pclGetFabrique7() override { return nullptr; }
  IFabriqueObjetsModele* OXSTDCALL pclGetFabrique8() override { return nullptr; }
  IRenduModele* OXSTDCALL pclGetRendu() override { return &renderer; }
  TestRenderer renderer;
};

// Global because the lookup function given to the library captures nothing and can only reach an
// object of static lifetime.
TestModule gModule;

class FrameModelTest : public ::testing::Test {
 protected:
  FrameModelTest() {
    // The module is shared by the tests, so outlines recorded by an earlier one would otherwise be
    // counted again.
    gModule.renderer.outlines.clear();
    RemplaceSourceModuleModele([]() -> IModuleModele* { return &gModule; });
  }
  // Takes the test's lookup out again, so that it does not stay in place once the test is over.
  ~FrameModelTest() override { RemplaceSourceModuleModele(nullptr); }
};

TEST_F(FrameModelTest, CopyGetsAModelOfItsOwn) {
  CCadre source;
  // Choosing this kind makes the frame create its model through the test's renderer, which is why
  // the casts to TestModel are valid.
  source.SetGenre(kFrameModel);
  ASSERT_NE(source.pclModele, nullptr);
  static_cast<TestModel*>(source.pclModele)->bytes = {1, 2, 3};
  CCadre copy;
  copy.Copie(source);
  ASSERT_NE(copy.pclModele, nullptr);
  // Different pointers with equal bytes mean that the content was copied, not the reference;
  // sharing one model would let a change to one frame show in the other.
  EXPECT_NE(copy.pclModele, source.pclModele);
  EXPECT_EQ(static_cast<TestModel*>(copy.pclModele)->bytes, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(copy.nLargeurBordure(), 2) << "the model's uniform width";
}

TEST_F(FrameModelTest, RecordCarriesTheModelsBytes) {
  CCadre frame;
  frame.SetGenre(kFrameModel);
  static_cast<TestModel*>(frame.pclModele)->bytes = {9, 8, 7, 6, 5};
  CFluxMemoire stream;
  CCadre::Ecrit(stream, frame);
  // Writing leaves the position at the end, so it goes back to the start before reading.
  stream.Positionne(0, kSeekFromStart);
  CCadre read;
  CCadre::Lit(stream, read);
  // The reader must use up exactly what was written, otherwise data following the frame in a
  // stream would be read from the wrong place.
  EXPECT_EQ(stream.nPosition(), stream.nTaille());
  ASSERT_NE(read.pclModele, nullptr);
  EXPECT_EQ(static_cast<TestModel*>(read.pclModele)->bytes, (std::vector<uint8_t>{9, 8, 7, 6, 5}));
  CFluxMemoire again;
  CCadre::Ecrit(again, read);
  // Writing the frame that was read must give the same record, which also covers fields not
  // compared one by one.
  EXPECT_EQ(Bytes(again), Bytes(stream));
}

TEST_F(FrameModelTest, CircleIsDrawnInTheCentredSquare) {
  CCadre frame;
  frame.SetGenre(kFrameCircle);
  frame.nCouleurFond = RGB(255, 255, 255);
  frame.nCouleurLigne = RGB(0, 0, 0);
  // The square's side is the smaller extent, 60, and the spare width is split: (100 - 60) / 2 = 20
  // on the left. It spans 20 to 80, and the right edge passed to the renderer is 79.
  frame.SetRect(RECT{0, 0, 100, 60});
  CContexteDessin context;
  frame.Dessine(context);
  ASSERT_EQ(gModule.renderer.outlines.size(), 1u);
  const RECT drawn = gModule.renderer.outlines[0];
  EXPECT_EQ(drawn.left, 20);
  EXPECT_EQ(drawn.top, 0);
  EXPECT_EQ(drawn.right, 79) << "inclusive right edge of the 60-pixel square";
  EXPECT_TRUE(EqualRect(&frame.GetRect(), std::data({RECT{0, 0, 100, 60}}))) << "the frame's rectangle comes back";
}

// A frame given a model holds it with a reference of its own and lets go of the one it had, even when it is given
// the model it already holds.
TEST_F(FrameModelTest, AGivenModelIsHeldWithAReferenceOfItsOwn) {
  // Models are counted relative to this value, so the test does not rely on none being alive at
  // its start. The inner block ends the frame's life before the final count.
  const int before = TestModel::live;
  {
    CCadre frame;
    auto* given = new TestModel();
    frame.SetModele(given);
    EXPECT_EQ(frame.nGenre, kFrameModel);
    EXPECT_EQ(frame.nLargeur, 1);
    EXPECT_EQ(frame.pclModele, given);
    // One reference from `new` and one added by the frame; after the test releases its own, only
    // the frame's is left.
    EXPECT_EQ(given->references, 2);
    EXPECT_EQ(TestModel::live, before + 1) << "the default model made first is let go";
    given->nLibere();

    // The frame holds the only reference: given again, the model stays alive.
    frame.SetModele(frame.pclModele);
    // Releasing the held model before adding the new reference would take the count from 1 to 0
    // and delete the very model being set.
    EXPECT_EQ(TestModel::live, before + 1);
    ASSERT_EQ(frame.pclModele, given);
    EXPECT_EQ(given->references, 1);

    auto* other = new TestModel();
    frame.SetModele(other);
    other->nLibere();
    EXPECT_EQ(frame.pclModele, other);
    EXPECT_EQ(TestModel::live, before + 1) << "the model replaced is let go";
  }
  // The frame's destructor has released its last model, so the count is back where it began.
  EXPECT_EQ(TestModel::live, before);
}

}  // namespace
}  // namespace ox::test
