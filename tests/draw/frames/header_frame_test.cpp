// The table's column header frame: its placement record, its overlay colour and copies, the built-in glyphs
// and a theme sheet, and the headers it draws (sort arrow, pressed state, search and filter glyphs, slanted and
// grouped captions), with a sheet of them at 96 and 144 DPI when OX_SHEET_DIR names a folder.
#include "draw/frames/header_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/base/standard_fixture.h"
#include "core/graphics/blending.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/frames/frame_style.h"
#include "frame_fixture.h"

namespace ox::test {
namespace {

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0x40, 0x40, 0x40);

// A control at a resolution, whose theme sheet is a picture of a given size and whose warnings are kept.
class Owner : public FrameOwner {
 public:
  explicit Owner(int dpi) : m_dpi(dpi) {}
  int32_t nDpiDepuis96(int32_t length) const override { return MulDiv(length, m_dpi, 96); }
  bool bAFenetreSysteme() const override { return true; }
  bool bResoutNomImage(CChaine&) const override { return false; }
  IImagePeintre* pclChargeImage(const wchar_t*, CParamImage&) const override {
    if (!sheet.cx) return nullptr;
    IFabriquePeintre* module = HostDrawingModule();
    IImagePeintre* picture = module ? module->pclCreeImage(0) : nullptr;
    if (module) module->Libere();
    if (picture && !picture->bCreeSurface(sheet.cx, sheet.cy)) {
      picture->nLibere();
      return nullptr;
    }
    ++loads;
    return picture;
  }
  void Avertit(uint32_t warning, const wchar_t* name) const override { warnings.push_back({warning, name}); }

  SIZE sheet{};
  mutable int loads = 0;
  mutable std::vector<std::pair<uint32_t, std::wstring>> warnings;

 private:
  int m_dpi;
};

// A column of a table with a header angle, of an optional group of columns 80 pixels wide.
class Column : public ColonneEntete {
 public:
  bool bATable() const override { return table; }
  int32_t nAngleEntete() const override { return angle; }
  bool bRefuseOblique() const override { return false; }
  uint32_t nCouleurTexteEntete() const override { return textColour; }
  bool bGroupee() const override { return grouped; }
  bool bDessinDpi() const override { return dpiScaling; }
  int32_t nDpiVers96(int32_t length) const override { return length; }
  int32_t nLargeurControle() const override { return 2000; }
  CChamp* pclGetChampTable() const override { return control; }
  bool bRectColonneDecalee(int32_t offset, RECT* rect) const override {
    if (offset >= columns) return false;
    *rect = RECT{left + offset * 80, 0, left + (offset + 1) * 80, 0};
    return true;
  }
  bool table = true;
  int32_t angle = 0;
  uint32_t textColour = kCouleurDefaut2;
  bool grouped = false;
  bool dpiScaling = false;
  CChamp* control = nullptr;
  int32_t columns = 1;
  int32_t left = 0;
};

// The rich-edit library leaves a helper window of its own behind after its first window, for the process.
TEST(WarmUp, RichEditLibrary) {
  LoadLibraryW(L"RICHED20.DLL");
  DestroyWindow(CreateWindowExW(0, L"RichEdit20W", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
}

TEST(HeaderFrame, PlacementRecordByteForByteAndItsOlderAndNewerForms) {
  CCadreImages frame;
  EXPECT_EQ(frame.nNombreImages, 5);
  frame.placements[0] = 1;
  frame.nVerrouPlacement = 1;
  CFluxMemoire out;
  frame.EcritPlacement(out);
  EXPECT_EQ(Bytes(out), [] {
    CFluxMemoire expected;
    Append(expected, {14022, 32, 1, 0, 0, 2, 0, 0, 1});
    return Bytes(expected);
  }());

  // A newer version's extra field is skipped; a size word of 0 ends at the lock.
  CFluxMemoire newer;
  Append(newer, {14023, 36, 2, 2, 2, 1, 1, 1, 0, 77, 0xC0FFEE});
  newer.Positionne(0, kSeekFromStart);
  CCadreImages read;
  read.LitPlacement(newer);
  EXPECT_EQ(read.placements[2], 2);
  EXPECT_EQ(read.placements[5], 1);
  EXPECT_EQ(newer.LitEntier(), 0xC0FFEEu);
  CFluxMemoire unsized;
  Append(unsized, {14022, 0, 0, 0, 0, 0, 0, 0, 1});
  unsized.Positionne(0, kSeekFromStart);
  read.LitPlacement(unsized);
  EXPECT_EQ(read.nVerrouPlacement, 1);
  EXPECT_EQ(unsized.nReste(), 0u);

  // Every cut fails with 10011 and leaves the placements as they were.
  const std::vector<uint8_t> whole = Bytes(out);
  for (size_t n = 0; n < whole.size(); ++n) {
    CFluxMemoire cut;
    cut.Ecrit(whole.data(), uint32_t(n));
    cut.Positionne(0, kSeekFromStart);
    CCadreImages target;
    EXPECT_EQ(ErrorOf([&] { target.LitPlacement(cut); }), 10011u) << n;
    EXPECT_EQ(target.placements[0], 2) << n;
    EXPECT_EQ(target.nVerrouPlacement, 0) << n;
  }
}

TEST(HeaderFrame, OverlayColourLockAndCopies) {
  CCadreImages frame;
  uint32_t colour = 0;
  for (uint32_t none : {kCouleurDefaut, kSansCouleur}) {
    frame.nCouleurFondEntete = none;
    EXPECT_FALSE(frame.bGetCouleurFond(&colour));
  }
  frame.nCouleurFondEntete = 0x123456;
  EXPECT_TRUE(frame.bGetCouleurFond(&colour));
  EXPECT_EQ(colour, 0x123456u);

  frame.SetPlacementVertical(2, 0);
  EXPECT_EQ(frame.placements[2], 2);
  EXPECT_EQ(frame.placements[0], 0);
  frame.nVerrouPlacement = 1;
  frame.SetPlacementVertical(1, 1);
  EXPECT_EQ(frame.placements[2], 2);

  frame.sTheme.Affecte(L"theme.png");
  frame.bThemeCharge = 1;
  CCadreImages copy;
  copy.Copie(frame);
  EXPECT_STREQ(copy.sTheme.psz(), L"theme.png");
  EXPECT_EQ(copy.placements[2], 2);
  EXPECT_EQ(copy.nVerrouPlacement, 1);
  EXPECT_EQ(copy.bThemeCharge, 0);
  EXPECT_EQ(copy.nCouleurFondEntete, kCouleurDefaut);
  CCadreImages style;
  style.CopieStyle(frame, [](const CChaine& source, CChaine& target) {
    target.AffecteConcatenation(L"converted/", source.psz(), L"");
  });
  EXPECT_STREQ(style.sTheme.psz(), L"converted/theme.png");
  EXPECT_EQ(style.placements[2], 0);
}

TEST(HeaderFrame, SlantAngles) {
  Column column;
  EXPECT_EQ(CCadreImages::dAngleOblique(nullptr), 45.0);
  for (auto [angle, slant] : {std::pair{5, 80.0}, {60, 30.0}, {10, 80.0}, {90, 0.0}}) {
    column.angle = angle;
    EXPECT_EQ(CCadreImages::dAngleOblique(&column), slant) << angle;
  }
  column.angle = 0;
  EXPECT_FALSE(CCadreImages::bOblique(&column));
  column.angle = 60;
  EXPECT_TRUE(CCadreImages::bOblique(&column));
  CCadreImages frame;
  POINT points[4];
  frame.PolygoneOblique(&column, points, RECT{10, 0, 60, 20}, false);
  // tan(30 degrees) x 20 = 11.5, rounded to 12.
  EXPECT_EQ(points[1].x, 22);
  EXPECT_EQ(points[2].x, 72);
  frame.PolygoneOblique(&column, points, RECT{10, 0, 60, 20}, true);
  EXPECT_EQ(points[1].x, 10);
}

class HeaderDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    IFabriquePeintre* module = HostDrawingModule();
    if (!module) GTEST_SKIP() << "no drawing module";
    painter = module->pclCreePeintre(bitmap.Dc(), 0);
    module->Libere();
    ASSERT_NE(painter, nullptr);
    RemplaceSourceModuleDessin(&HostDrawingModule);
    bitmap.Fill(kPaper);
  }
  void TearDown() override {
    RemplaceSourceModuleDessin(nullptr);
    if (painter) painter->nLibere();
  }
  CContexteDessin Context() {
    CContexteDessin context(bitmap.Dc(), POINT{0, 0}, 0);
    context.pclPeintreExterne = painter;
    return context;
  }
  // A header frame as the table makes it: raised, caption inside and centred both ways, on a face background.
  static void Prepare(CCadreImages& frame, FrameOwner* owner, const RECT& rect) {
    frame.SetGenre(kFrameRaised3D);
    frame.nModeLibelle = kCaptionInside;
    frame.styleLibelle.SetAlignement(kMilieu, kCentre);
    frame.nCouleurFond = RGB(0xE0, 0xE0, 0xE0);
    frame.styleLibelle.SetPrefixe(false);
    frame.SetProprietaire(owner, nullptr);
    frame.SetRectExterieur(rect);
  }
  Bitmap bitmap{1100, 300};
  IPeintre* painter = nullptr;

  int InkIn(const RECT& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += bitmap.Pixel(x, y) == kInk;
    return n;
  }
};

TEST_F(HeaderDrawing, SortArrowPressedStateAndGlyphs) {
  Owner owner(96);
  Column column;
  CCadreImages frame;
  const RECT header{10, 10, 130, 32};
  Prepare(frame, &owner, header);
  CContexteDessin context = Context();
  frame.DessineEntete(context, L"Name", nullptr, true, true, false, false, 0, true, &column);
  // The downward arrow stands at the top left, the caption after it.
  ASSERT_NE(frame.glyphes[kGlypheTri], nullptr);
  EXPECT_EQ(frame.glyphes[kGlypheTri]->nGetLargeur(), 22);
  EXPECT_GT(InkIn(RECT{header.left, header.top, header.left + 16, header.bottom}), 10);
  EXPECT_GE(frame.styleLibelle.rect().left, header.left + 11);

  // A column of no table draws nothing; a disabled header shows no filter glyph.
  bitmap.Fill(kPaper);
  column.table = false;
  frame.DessineEntete(context, L"Name", nullptr, true, false, false, false, 0, false, &column);
  EXPECT_EQ(InkIn(RECT{0, 0, 400, 300}), 0);
  column.table = true;
  frame.DessineEntete(context, L"", nullptr, false, false, true, false, 18, false, &column);
  EXPECT_EQ(frame.glyphes[kGlypheFiltre], nullptr);

  // Pressed: the raised frame is drawn sunk, its top-left edge dark.
  bitmap.Fill(kPaper);
  frame.DessineEntete(context, L"", nullptr, false, false, false, false, 0, false, &column);
  const COLORREF raisedCorner = bitmap.Pixel(header.left, header.top);
  frame.AppliqueEtat(kFrameStatePressed);
  frame.DessineEntete(context, L"", nullptr, false, false, false, false, 0, false, &column);
  frame.SetGenre(kFrameRaised3D);
  EXPECT_NE(bitmap.Pixel(header.left, header.top), raisedCorner);
}

// In a sort on several columns the arrow has its key's rank beside it, on the caption's side, and the caption
// keeps clear of both; without a rank nothing stands there.
TEST_F(HeaderDrawing, ASortKeysRankStandsBesideItsArrowAndTheCaptionMakesRoomForIt) {
  Owner owner(96);
  Column column;
  CCadreImages frame;
  const RECT header{10, 10, 130, 32};
  Prepare(frame, &owner, header);
  frame.styleLibelle.SetAlignement(kMilieu, kGauche);
  CContexteDessin context = Context();
  auto dark = [&](const RECT& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const COLORREF c = bitmap.Pixel(x, y);
        n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0x90;
      }
    return n;
  };
  // The arrow at the top left takes the first 11 pixels of the inner area; the rank comes after it.
  const RECT besideArrow{header.left + 14, header.top + 2, header.left + 26, header.bottom - 2};
  frame.DessineEntete(context, L"", nullptr, true, false, false, false, 0, false, &column);
  EXPECT_EQ(dark(besideArrow), 0);
  frame.DessineEntete(context, L"Name", nullptr, true, false, false, false, 0, false, &column);
  const LONG captionLeft = frame.styleLibelle.rect().left;

  bitmap.Fill(kPaper);
  frame.nRangTri = 2;
  frame.DessineEntete(context, L"", nullptr, true, false, false, false, 0, false, &column);
  EXPECT_GT(dark(besideArrow), 5) << "the rank beside the arrow";
  frame.DessineEntete(context, L"Name", nullptr, true, false, false, false, 0, false, &column);
  EXPECT_GT(frame.styleLibelle.rect().left, captionLeft + 4) << "the caption after the rank";

  // An arrow at the right has its rank before it, and a caption aligned right ends before both.
  frame.placements[5] = kPlacementFin;
  frame.styleLibelle.SetAlignement(kMilieu, kDroite);
  const RECT beforeArrow{header.right - 26, header.top + 2, header.right - 14, header.bottom - 2};
  frame.nRangTri = 0;
  bitmap.Fill(kPaper);
  frame.DessineEntete(context, L"", nullptr, true, false, false, false, 0, false, &column);
  EXPECT_EQ(dark(beforeArrow), 0);
  frame.DessineEntete(context, L"Name", nullptr, true, false, false, false, 0, false, &column);
  const LONG captionRight = frame.styleLibelle.rect().right;
  frame.nRangTri = 3;
  bitmap.Fill(kPaper);
  frame.DessineEntete(context, L"", nullptr, true, false, false, false, 0, false, &column);
  EXPECT_GT(dark(beforeArrow), 5) << "the rank before the arrow";
  frame.DessineEntete(context, L"Name", nullptr, true, false, false, false, 0, false, &column);
  EXPECT_LT(frame.styleLibelle.rect().right, captionRight - 4) << "the caption before the rank";
}

TEST_F(HeaderDrawing, ThemeSheetsOfEachSize) {
  Owner owner(96);
  Column column;
  for (auto [height, extended, warned] : {std::tuple{42, false, false}, {53, true, false}, {40, false, true}}) {
    owner.sheet = SIZE{33, height};
    owner.warnings.clear();
    CCadreImages frame;
    Prepare(frame, &owner, RECT{0, 0, 100, 24});
    frame.sTheme.Affecte(L"sheet.png");
    CContexteDessin context = Context();
    frame.DessineEntete(context, L"A", nullptr, true, false, false, false, 17, false, &column);
    EXPECT_EQ(frame.bThemeCharge != 0, !warned) << height;
    EXPECT_EQ(frame.bThemeEtendu != 0, extended) << height;
    // The filter glyph comes from the sheet only when it is the extended one.
    ASSERT_NE(frame.glyphes[kGlypheFiltre], nullptr) << height;
    EXPECT_EQ(frame.glyphes[kGlypheFiltre] == frame.glyphes[kGlypheRecherche], extended) << height;
    EXPECT_EQ(owner.warnings.size(), warned ? 2u : 0u) << height;  // the sort arrow and the search glyph
    if (warned) {
      EXPECT_EQ(owner.warnings[0].first, 10730u);
      EXPECT_EQ(owner.warnings[0].second, L"sheet.png");
      EXPECT_EQ(frame.glyphes[kGlypheTri]->nGetLargeur(), 22);  // the built-in arrows
    }
  }
}

// A copy of a themed header frame, as a table makes for a title of its own, has no owner: it loads no sheet and
// draws the library's own glyphs.
TEST_F(HeaderDrawing, AThemedCopyWithoutOwnerDrawsTheBuiltInGlyphs) {
  Owner owner(96);
  owner.sheet = SIZE{33, 42};
  Column column;
  CCadreImages frame;
  Prepare(frame, &owner, RECT{0, 0, 100, 24});
  frame.sTheme.Affecte(L"sheet.png");
  CCadreImages copy;
  copy.Copie(frame);
  copy.SetRectExterieur(RECT{0, 0, 100, 24});
  ASSERT_EQ(copy.pclProprietaire, nullptr);
  EXPECT_STREQ(copy.sTheme.psz(), L"sheet.png");
  EXPECT_FALSE(copy.bThemeDefini());
  CContexteDessin context = Context();
  copy.DessineEntete(context, L"A", nullptr, true, false, false, false, 17, false, &column);
  EXPECT_EQ(owner.loads, 0);
  EXPECT_EQ(copy.bThemeCharge, 0);
  ASSERT_NE(copy.glyphes[kGlypheTri], nullptr);
  EXPECT_EQ(copy.glyphes[kGlypheTri]->nGetLargeur(), 22);  // the built-in arrows
  EXPECT_GT(InkIn(RECT{0, 0, 16, 24}), 10);
}

TEST_F(HeaderDrawing, GroupedCaptionSpansTheColumns) {
  Owner owner(96);
  Column column;
  column.grouped = true;
  column.columns = 2;
  column.left = 10;
  CCadreImages frame;
  Prepare(frame, &owner, RECT{10, 10, 90, 50});
  frame.styleLibelle.SetCouleur(RGB(0, 0, 0));
  CContexteDessin context = Context();
  frame.DessineEntete(context, L"Title\r\nOne\tTwo", nullptr, false, false, false, false, 0, false, &column);
  auto dark = [&](const RECT& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += GetRValue(bitmap.Pixel(x, y)) < 0x60;
    return n;
  };
  // The second sub-caption lies in the next column, right of this header.
  EXPECT_GT(dark(RECT{92, 30, 170, 50}), 0);
  EXPECT_GT(dark(RECT{12, 30, 88, 50}), 0);
}

// A caption one pixel taller than the title's room loses only the blank leading above its letters: it shows
// the same letters as in a roomy title, its descenders whole.
TEST_F(HeaderDrawing, ACaptionALittleTallerThanTheRoomKeepsItsLettersWhole) {
  Owner owner(96);
  Column column;
  auto letters = [&](int height) {
    bitmap.Fill(kPaper);
    CCadreImages frame;
    const RECT header{10, 10, 130, 10 + height};
    Prepare(frame, &owner, header);
    frame.styleLibelle.SetCouleur(RGB(0, 0, 0));
    CContexteDessin context = Context();
    frame.DessineEntete(context, L"Agy", nullptr, false, false, false, false, 0, true, &column);
    RECT inner{};
    frame.CCadre::GetRectInterieur(header, &inner);
    int n = 0;
    for (int y = inner.top; y < inner.bottom; ++y)
      for (int x = inner.left; x < inner.right; ++x) n += GetRValue(bitmap.Pixel(x, y)) < 0x60;
    return n;
  };
  CCadreImages probe;
  Prepare(probe, &owner, RECT{0, 0, 10, 10});
  const int text = probe.nHauteurTexte();
  RECT inner{};
  probe.CCadre::GetRectInterieur(RECT{0, 0, 100, 100}, &inner);
  const int borders = 100 - (inner.bottom - inner.top);
  const int roomy = letters(text + borders + 10);
  ASSERT_GT(roomy, 0);
  EXPECT_EQ(letters(text + borders - 1), roomy);
}

// An object shown left of the caption, which keeps where and on what layout it was asked to draw itself.
class Check : public ObjetEntete {
 public:
  SIZE Taille() const override { return SIZE{12, 12}; }
  void Dessine(CContexteDessin& context, const RECT& rect) override {
    drawn = rect;
    layout = GetLayout(context.hDC);
  }
  RECT drawn{};
  DWORD layout = 0xFFFF;
};

TEST_F(HeaderDrawing, InlineObjectLeftOfTheCaptionAndMirroredOnARightToLeftLayout) {
  Owner owner(96);
  Column column;
  CCadreImages frame;
  Prepare(frame, &owner, RECT{10, 10, 130, 32});
  CContexteDessin context = Context();
  Check check;
  frame.DessineEntete(context, L"Name", &check, false, false, false, false, 0, false, &column);
  EXPECT_LE(check.drawn.right, frame.styleLibelle.rect().left - 2);
  EXPECT_GE(check.drawn.left, 10);
  EXPECT_EQ(check.layout, 0u);

  // A right-to-left device context: the object draws itself left to right, at the mirrored place moved by 2,
  // and the layout comes back.
  SetLayout(bitmap.Dc(), LAYOUT_RTL);
  Check mirrored;
  frame.DessineEntete(context, L"Name", &mirrored, false, false, false, false, 0, false, &column);
  EXPECT_EQ(mirrored.layout, 0u);
  EXPECT_EQ(GetLayout(bitmap.Dc()), DWORD(LAYOUT_RTL));
  SetLayout(bitmap.Dc(), 0);
  RECT expected;
  CorrigeRectangleMiroir(check.drawn, expected, bitmap.Dc(), 0);
  EXPECT_EQ(mirrored.drawn.left, expected.left + 2);
  EXPECT_EQ(mirrored.drawn.right - mirrored.drawn.left, 12);
}

TEST_F(HeaderDrawing, RichCaptionIsDrawnByTheEditorAndTheStyleKeepsItsMode) {
  Owner owner(96);
  std::unique_ptr<ChampStandardTest, Libere> table{new ChampStandardTest()};
  Column column;
  column.control = table.get();
  CCadreImages frame;
  const RECT header{10, 10, 300, 40};
  Prepare(frame, &owner, header);
  frame.styleLibelle.SetAlignement(kMilieu, kGauche);
  frame.styleLibelle.SetCouleur(RGB(0, 0, 0));
  CContexteDessin context = Context();
  const wchar_t* rich = L"{\\rtf1\\ansi Rich}";
  frame.DessineEntete(context, rich, nullptr, false, false, false, false, 0, false, &column);
  EXPECT_EQ(frame.styleLibelle.nGetRTF(), 0) << "the caption style's mode is put back";
  auto inkRight = [&] {
    int right = 0;
    for (int y = header.top + 3; y < header.bottom - 3; ++y)
      for (int x = header.left + 3; x < header.right - 3; ++x)
        if (GetRValue(bitmap.Pixel(x, y)) < 0x60) right = std::max(right, x);
    return right;
  };
  const int richRight = inkRight();
  EXPECT_GT(richRight, header.left + 3) << "the rich caption shows";
  // The source of the rich text, drawn as plain text, runs much further.
  bitmap.Fill(kPaper);
  frame.DessineEntete(context, L"{rtf1 ansi Rich}", nullptr, false, false, false, false, 0, false, &column);
  EXPECT_GT(inkRight(), richRight + 20);
}

TEST_F(HeaderDrawing, ControlThatScalesItsPicturesGetsTheScaledDisplayModeForEveryGlyph) {
  Owner owner(96);
  owner.sheet = SIZE{33, 42};
  Column column;
  column.dpiScaling = true;
  for (bool theme : {false, true}) {
    CCadreImages frame;
    Prepare(frame, &owner, RECT{10, 10, 130, 32});
    if (theme) frame.sTheme.Affecte(L"sheet.png");
    CContexteDessin context = Context();
    frame.DessineEntete(context, L"Name", nullptr, true, false, false, false, 0, false, &column);
    EXPECT_EQ(frame.parametres[kGlypheTri].nGetOptions(), 0x200006u) << theme;
  }
}

// Headers at 96 and 144 DPI: sorted both ways, pressed, sortable, with search and filter glyphs, marked with a
// check box, grouped, slanted, and the column-chooser button.
TEST_F(HeaderDrawing, Sheet) {
  struct Header {
    const wchar_t* caption;
    bool sorted, descending, sortable, pressed;
    int32_t search;
  };
  const Header headers[] = {
      {L"Ascending", true, false, false, false, 0}, {L"Descending", true, true, false, false, 0},
      {L"Pressed", true, false, false, true, 0},    {L"Sortable", false, false, true, false, 0},
      {L"Search", false, false, false, false, 2},   {L"Filter", true, false, false, false, 18},
  };
  int top = 10;
  for (int dpi : {96, 144}) {
    Owner owner(dpi);
    Column column;
    const int width = MulDiv(110, dpi, 96), height = MulDiv(24, dpi, 96);
    int left = 10;
    for (const Header& header : headers) {
      CCadreImages frame;
      Prepare(frame, &owner, RECT{left, top, left + width, top + height});
      frame.styleLibelle.police().SetDPI(dpi);
      if (header.pressed) frame.AppliqueEtat(kFrameStatePressed);
      CContexteDessin context = Context();
      frame.DessineEntete(context, header.caption, nullptr, header.sorted, header.descending, false, header.sortable,
                          header.search, left == 10, &column);
      left += width;
    }
    CCadreImages chooser;
    Prepare(chooser, &owner, RECT{left, top, left + height, top + height});
    CContexteDessin context = Context();
    chooser.DessineBoutonColonnes(context, false, &column);
    top += height + 8;
    column.angle = 60;
    left = 10;
    for (const wchar_t* caption : {L"Slanted", L"Headers"}) {
      CCadreImages frame;
      Prepare(frame, &owner, RECT{left, top, left + width / 2, top + 2 * height});
      frame.styleLibelle.police().SetDPI(dpi);
      frame.DessineEntete(context, caption, nullptr, true, false, false, false, 0, left == 10, &column);
      left += width / 2;
    }
    top += 2 * height + 16;
  }
  EXPECT_TRUE(SaveSheet(bitmap, L"column_headers"));
}

}  // namespace
}  // namespace ox::test
