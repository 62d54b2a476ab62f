// The shape's values, value text and description record, without a window; and what a frame with a fill of its own
// paints of a figure.
#include <gtest/gtest.h>

#include <math.h>

#include <string>
#include <vector>

#include "../../base/dpi_fixture.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/simple/shape/shape.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"
#include "draw/fills/fill.h"
#include "draw/styles/versioned_record.h"
#include "support/fake_painter.h"
#include "support/memory_bitmap.h"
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
// The background image keeps its name without a window; the value and the user value are the same text.
TEST_F(Shape, ItsImageNameAndItsTextsReadBackByNumber) {
  const auto read = [&](Property property) {
    CValeur v;
    shape->GetProprieteParId(property, v);
    CValeur holder;
    const wchar_t* text = pszValeurEnChaine(v, holder);
    return std::wstring(text ? text : L"");
  };
  EXPECT_EQ(read(Property::ButtonImage), L"");
  CValeur name(L"paper.png");
  shape->SetProprieteParId(Property::ButtonImage, name);
  EXPECT_EQ(read(Property::ButtonImage), L"paper.png");
  const std::wstring figure = read(Property::Value);
  EXPECT_EQ(read(Property::UserValue), figure);
  CValeur again(figure.c_str());
  shape->SetProprieteParId(Property::UserValue, again);
  EXPECT_EQ(read(Property::Value), figure);
}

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

// A painter that keeps the lines, ellipses and polygons that it is asked to draw.
class ShapeRecorder : public FakePainter {
 public:
  void OXTHISCALL Ligne(const DescStylo* pen, PointPeintre a, PointPeintre b) override {
    lines.push_back({a, b, pen ? pen->nLargeur : 0});
  }
  void OXTHISCALL Ellipse(const DescBrosse* brush, const DescStylo* pen, const RectPeintre* rect) override {
    ellipses.push_back({*rect, brush != nullptr, pen != nullptr});
  }
  void OXTHISCALL Polygone(const DescBrosse*, const DescStylo*, const PointPeintre*, int32_t count) override {
    polygons.push_back(count);
  }
  struct Line {
    PointPeintre a, b;
    int32_t width;
  };
  struct Oval {
    RectPeintre rect;
    bool filled, outlined;
  };
  std::vector<Line> lines;
  std::vector<Oval> ellipses;
  std::vector<int32_t> polygons;
};

// Smoothed, the slanted and curved figures are drawn by the painter, a thick arrow once plainly and once smoothed;
// plain, and for rectangles always, they are drawn with GDI; a polygon is filled, then outlined. Arrowheads are ten
// pixels long at any DPI.
class ShapeSmoothing : public ControlsAtDpi<CChampForme, testing::Test, Drawing::kLibraryAlone>,
                       public testing::WithParamInterface<int> {};

TEST_P(ShapeSmoothing, OnlySmoothedFiguresGoThroughThePainter) {
  const int dpi = GetParam();
  Open(dpi);
  struct Case {
    const char* what;
    int32_t kind;
    std::vector<int32_t> values;
    size_t lines, ellipses, polygons;
  };
  const std::vector<Case> cases = {
      {"line", kShapeLine, {5, 5, 90, 60, 2}, 1, 0, 0},
      {"arrow, both heads", kShapeArrow, {5, 40, 90, 40, 4, 2}, 5, 0, 0},
      {"rounded rectangle", kShapeRoundRectangle, {0, 0, 0, 0, 3, 8}, 0, 0, 0},
      {"ellipse", kShapeEllipse, {0, 0, 0, 0, 3}, 0, 2, 0},
      {"diamond", kShapeDiamond, {2}, 0, 0, 2},
      {"triangle", kShapePolygon, {1, 3, 0, 0, 1000, 0, 500, 1000}, 0, 0, 2},
  };
  for (const Case& c : cases) {
    for (const bool smoothed : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (smoothed ? ", smoothed" : ", plain") << " at " << dpi);
      CChampForme& shape = Make(kShapeType);
      shape.SetGenre(c.kind);
      for (size_t i = 0; i < c.values.size(); ++i) shape.SetValeur(int32_t(i), c.values[i]);
      const CRectangle place = Place(shape, RECT{10, 10, 110, 90});
      // Read back from its description, the shape knows its described size, which an arrow needs.
      CFluxMemoire flux;
      shape.SauveDescriptionType(flux);
      flux.nRembobine();
      nLitMot(flux);
      shape.ChargeDescriptionType(flux);
      shape.SetLissage(smoothed);
      CCadre& frame = shape.pclGetStyle()->cadre();
      frame.nCouleurFond = RGB(30, 120, 200);
      frame.nCouleurLigne = RGB(10, 40, 80);
      Show(shape, place, true);
      ShapeRecorder painter;
      MemoryBitmap target(200, 200);
      CContexteDessin context(&painter);
      context.hDC = target.Dc();
      context.nOrigineX = 7;
      context.nOrigineY = 3;
      shape.pclGetVue()->PeintContenu(context);
      EXPECT_EQ(painter.lines.size(), smoothed ? c.lines : 0);
      EXPECT_EQ(painter.ellipses.size(), smoothed ? c.ellipses : 0);
      EXPECT_EQ(painter.polygons.size(), smoothed ? c.polygons : 0);
      if (smoothed && c.kind == kShapeArrow) {
        for (size_t i = 1; i < painter.lines.size(); ++i) {
          const auto& head = painter.lines[i];
          EXPECT_NEAR(hypot(head.b.x - head.a.x, head.b.y - head.a.y), 10.0, 1.0) << "head stroke " << i;
        }
      }
      if (smoothed && c.kind == kShapeEllipse) {
        // Filled moved in by w - 1 at the top left and w at the bottom right, the outline's pen centred on that.
        RECT client{};
        GetClientRect(shape.hGetHwnd(), &client);
        const int32_t w = MulDiv(3, dpi, 96);
        const RectPeintre fill = painter.ellipses[0].rect;
        EXPECT_TRUE(painter.ellipses[0].filled && !painter.ellipses[0].outlined);
        EXPECT_EQ(fill.x, 7 + w - 1);
        EXPECT_EQ(fill.y, 3 + w - 1);
        EXPECT_EQ(fill.nLargeur, client.right - 2 * w + 1);
        EXPECT_EQ(fill.nHauteur, client.bottom - 2 * w + 1);
        EXPECT_TRUE(!painter.ellipses[1].filled && painter.ellipses[1].outlined);
        EXPECT_EQ(painter.ellipses[1].rect.x, fill.x - w / 2);
      }
      shape.DetruitFenetre();
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Dpi, ShapeSmoothing, testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
