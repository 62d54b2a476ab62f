// The shape's values, value text and description record, without a window; and what a frame with a fill of its own
// paints of a figure.
#include <gtest/gtest.h>

#include <string>

#include "../../base/dpi_fixture.h"
#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/simple/shape/shape.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"
#include "draw/fills/fill.h"
#include "draw/styles/versioned_record.h"
#include "support/screen.h"

namespace ox::test {
namespace {

class Shape : public ::testing::Test {
 protected:
  void SetUp() override { shape = New(); }
  void TearDown() override {
    if (shape) shape->nLibereReference();
  }
  static CChampForme* New() {
    CObjet* pclObjet = nullptr;
    EXPECT_EQ(pclCreeChampParType(kShapeType, &pclObjet), S_OK);
    return static_cast<CChampForme*>(pclObjet->pclGetChamp());
  }
  static std::wstring Text(CChampForme* of) {
    CChaine text;
    of->GetTexteValeur(text);
    return text.pszOuVide();
  }
  // The record of a shape, read back into a new one.
  static CChampForme* RoundTrip(CChampForme* of) {
    CFluxMemoire flux;
    of->SauveDescriptionType(flux);
    flux.nRembobine();
    EXPECT_EQ(nLitMot(flux), uint32_t(kShapeType));
    CChampForme* read = New();
    read->ChargeDescriptionType(flux);
    EXPECT_EQ(flux.nReste(), 0u);
    return read;
  }

  CChampForme* shape = nullptr;
};

TEST_F(Shape, ANewShapeIsAVerticalSeparatorAndItsTextListsItsValues) {
  EXPECT_EQ(shape->nGetGenre(), kShapeSeparator);
  EXPECT_EQ(Text(shape), L"2,0,0,0,0,0,0,0,0");
  shape->SetTexteValeur(L"6,1,3,0,0,1000,0,500,1000");
  EXPECT_EQ(Text(shape), L"6,1,3,0,0,1000,0,500,1000");
  EXPECT_EQ(shape->GetValeur(6), 500);
  EXPECT_EQ(shape->GetValeur(7), 1000);
  EXPECT_EQ(shape->GetValeur(8), 0);
  // Missing and non-numeric fields give 0.
  shape->SetTexteValeur(L"3,x");
  EXPECT_EQ(Text(shape), L"3,0,0,0,0,0,0,0,0");
}

// A closed figure that its frame's own fill paints leaves what is around it to show: the control is not opaque.
TEST_F(Shape, AClosedFigureFilledByItsFrameIsNotOpaque) {
  CCadre& frame = shape->pclGetStyle()->cadre();
  frame.nCouleurFond = RGB(30, 120, 200);
  frame.SetAvecFond(true);
  shape->SetGenre(kShapeLine);
  const bool line = shape->bCadreOpaque();
  for (const int32_t kind : {kShapeRectangle, kShapeEllipse, kShapeDiamond, kShapePolygon, kShapeRoundRectangle}) {
    shape->SetGenre(kind);
    EXPECT_FALSE(shape->bCadreOpaque()) << kind;
  }
  // A line is left to its frame.
  shape->SetGenre(kShapeArrow);
  EXPECT_EQ(shape->bCadreOpaque(), line);
}

TEST_F(Shape, APointCountBeyondWhatAPolygonCanHaveAllocatesNothingBeyondTheLargestPolygon) {
  shape->SetTexteValeur(L"6,1,2000000000");
  EXPECT_EQ(shape->nNombreValeurs(), 2 * kShapePointsHighest + 2);
  EXPECT_LE(shape->nGetNombreSupplementaires(), 2 * kShapePointsHighest + 2 - kShapeFixedValues);
  EXPECT_FALSE(shape->SetValeur(1 << 30, 1));
  EXPECT_FALSE(shape->SetValeur(-1, 1));
}

TEST_F(Shape, APolygonSavedAndReloadedKeepsEveryPointAndValueSeven) {
  shape->SetTexteValeur(L"6,2,4,0,0,1000,0,1000,1000,0,1000");
  CChampForme* read = RoundTrip(shape);
  EXPECT_EQ(Text(read), L"6,2,4,0,0,1000,0,1000,1000,0,1000");
  read->nLibereReference();

  shape->SetTexteValeur(L"3,0,0,0,0,2,1,0,77");
  read = RoundTrip(shape);
  EXPECT_EQ(read->GetValeur(7), 77);
  read->nLibereReference();
}

// The shape's own part in the layout of version 1202: the count one above the list values it holds.
void WriteOldPart(CFluxMemoire& flux, uint32_t version, uint32_t count, std::initializer_list<int32_t> list) {
  flux.EcritEntier(uint32_t(kShapePolygon));
  for (int32_t v : {1, 4, 0, 0, 1000, 0, 1000}) flux.EcritEntier(uint32_t(v));
  BlocEcrit bloc(flux);
  flux.EcritEntier(version);
  flux.EcritEntier(0);
  flux.EcritEntier(count);
  for (int32_t v : list) flux.EcritEntier(uint32_t(v));
  flux.EcritChaineUTF8(L"", true);
}

TEST_F(Shape, OlderRecordsLoadAndBadOnesAreRefused) {
  struct Case {
    uint32_t version;
    uint32_t count;
    std::initializer_list<int32_t> list;
    uint32_t error;
    const wchar_t* text;
  };
  const Case cases[] = {
      {1202, 2, {1000}, 0, L"6,1,4,0,0,1000,0,1000,0,1000,0"},
      {1301, 2, {1000}, 10084, nullptr},
      // A count far beyond the bytes of the record is refused before anything is allocated.
      {1202, 0x40000000, {1000}, 10011, nullptr},
  };
  for (const Case& c : cases) {
    CChampForme* read = New();
    CFluxMemoire flux;
    read->SauveDescription(flux, read);
    WriteOldPart(flux, c.version, c.count, c.list);
    flux.nRembobine();
    nLitMot(flux);
    uint32_t error = 0;
    try {
      read->ChargeDescriptionType(flux);
    } catch (CXError& e) {
      error = e.nIdentifiant;
    }
    EXPECT_EQ(error, c.error) << c.version;
    if (c.text) EXPECT_EQ(Text(read), c.text);
    read->nLibereReference();
  }
}

// A frame that has a fill of its own fills the figure with it, in place of the fill colour, inside the figure only.
class ShapePainting : public ControlsAtDpi<CChampForme, testing::Test, Drawing::kLibraryAlone> {};

TEST_F(ShapePainting, AFrameWithAFillOfItsOwnFillsTheFigureAndNothingAround) {
  constexpr COLORREF kGradient = RGB(200, 30, 40);
  constexpr COLORREF kColour = RGB(30, 120, 200);
  Open();
  for (const int32_t kind : {kShapeEllipse, kShapeRoundRectangle}) {
    CChampForme& shape = Make(kShapeType);
    shape.SetGenre(kind);
    shape.SetValeur(5, kind == kShapeRoundRectangle ? 40 : 0);
    CCadre& frame = shape.pclGetStyle()->cadre();
    frame.nCouleurFond = kColour;
    frame.nCouleurLigne = ox::kCouleurDefaut;
    frame.SetAvecFond(true);
    ASSERT_NE(frame.pclGetFond(), nullptr);
    frame.pclGetFond()->SetCouleur1(kGradient);
    frame.pclGetFond()->SetCouleur2(kGradient);
    Show(shape, Place(shape, RECT{10, 10, 110, 90}), true);
    Repaint();
    const auto capture = Capture::Window(shape.hGetHwnd());
    EXPECT_EQ(capture.Pixel(POINT{50, 40}), kGradient) << kind;
    EXPECT_NE(capture.Pixel(POINT{1, 1}), kGradient) << kind;
    EXPECT_NE(capture.Pixel(POINT{1, 1}), kColour) << kind;
    shape.DetruitFenetre();
  }
}

}  // namespace
}  // namespace ox::test
