// Marked-up texts with pictures and shapes, drawn through the host's painter: everything lands inside the
// measured box, and the link is registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/fonts/dpi_source.h"
#include "draw/frames/frame_fixture.h"
#include "draw/images/image_parameters.h"
#include "draw/images/picture_scaling.h"
#include "draw/markup/image_table.h"
#include "draw/markup/markup_drawing.h"
#include "draw/services/module_buffer.h"

namespace {

// These exact primaries are what BoxOf compares against, pixel by pixel. Blended edges would not
// match, so the coloured words of the first test use a font without antialiasing.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A link collector that keeps offsets only. Its window and state getters return null, so a drawing
// given this collector has no link state to consult.
class Links : public CGestionLiensTexte {
 public:
  void OublieLiens(const int32_t*) override { links.clear(); }
  // Nothing is filtered or merged, so the size of `links` is the number of links added since the
  // last OublieLiens.
  void AjouteLien(const int32_t*, int32_t offset, const RECT&, void*, const wchar_t*) override {
    links.push_back(offset);
  }
  void* pclGetFenetre() override { return nullptr; }
  IEtatLien* pclGetEtat(const int32_t*, int32_t) override { return nullptr; }
  void SetRectCourant(const int32_t*, const RECT&) override {}
  std::vector<int32_t> links;
};

// The box of the pixels of a colour in the bitmap.
RECT BoxOf(const ox::test::Bitmap& bitmap, COLORREF colour, int width, int height) {
  // The box starts inverted, so the first match sets all four sides. A colour that is absent
  // leaves {width, height, 0, 0}. Right and bottom are exclusive: a single pixel at (60, 60) gives
  // {60, 60, 61, 61}.
  RECT box = {width, height, 0, 0};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (bitmap.Pixel(x, y) == colour) {
        // The explicit LONG is needed because the RECT sides are LONG and x and y are int, which
        // std::min and std::max cannot deduce as one type.
        box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
        box.right = std::max<LONG>(box.right, x + 1), box.bottom = std::max<LONG>(box.bottom, y + 1);
      }
  return box;
}

// The base fixture supplies `painter`, `bitmap` and `Picture`. `painter` is null when there is no
// drawing module, so the tests that draw through it skip themselves first.
class MarkupDrawing : public ox::test::PainterTest {
 protected:
  // A picture of one colour.
  IImagePeintre* Solid(int width, int height, COLORREF colour) {
    // The rectangle gets a brush and a null pen, so the whole picture is one flat colour up to its
    // edges. The fixture keeps its own reference to the result, so a caller that hands it to a
    // table must add one.
    return Picture(width, height, [=](IPeintre* p) {
      DescBrosse brush{};
      brush.nTaille = sizeof brush;
      brush.nStyle = ox::kBrushFilled;
      brush.nCouleur = colour;
      brush.nAlpha = ox::kOpaque;
      const RectPeintre all{0, 0, width, height};
      p->Rectangle(&brush, nullptr, &all);
    });
  }
};

TEST_F(MarkupDrawing, ColourFontPictureAndLinkPaintInsideTheMeasuredBox) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  IImagePeintre* picture = Solid(12, 12, kRed);
  ASSERT_NE(picture, nullptr);
  picture->nAjouteReference();  // the table takes one reference
  CTableImagesFenetre table;
  // A default request stores the picture in entry 0, the one that the item "B0]" names.
  table.SetImage(picture, ox::DemandeImage{});

  CStyleTexte style;
  LOGFONTW font = {};
  font.lfHeight = -13;
  font.lfWeight = FW_NORMAL;
  font.lfQuality = NONANTIALIASED_QUALITY;
  wcscpy(font.lfFaceName, L"Tahoma");
  style.SetPolice(font);
  style.SetCouleur(0);
  style.SetRect(RECT{20, 20, 380, 120});
  // Each escape character opens an item: picture 0, green text and back, bold on and off, then a
  // link closed by a second H item. The literal is split after the first \x1B because B and 0 are
  // hex digits and would otherwise be read as part of the escape.
  const wchar_t* text =
      L"Pic \x1B"
      L"B0] \x1BTVgreen\x1BTN \x1BPG+bold\x1BPG- \x1BHlink,0,x\x1BH";

  // Measuring uses a drawer of its own over the same style, text and table, so its figures can
  // serve as the limits for what the second drawer paints.
  CDessinTexteBalise measure(&style, text);
  measure.SetTableImages(&table);
  int32_t width = 0, height = 0;
  measure.Mesure(bitmap.Dc(), &width, &height);
  ASSERT_GT(width, 12);
  ASSERT_GE(height, 12);

  CContexteDessin ctx(bitmap.Dc(), POINT{}, 0);
  // The context must carry the host's painter before the drawing starts, as it is the only way
  // this test hands the painter to the drawer.
  ctx.pclPeintreExterne = painter;
  Links links;
  const int32_t key[ox::kMotsCleLien] = {1, 0, -1, -1, 0};
  CDessinTexteBalise drawer(&style, text);
  drawer.SetTableImages(&table);
  drawer.DessineDans(&ctx, 0, key, &links);
  EXPECT_TRUE(ox::test::SaveSheet(bitmap, L"markup_picture"));

  const RECT red = BoxOf(bitmap, kRed, 400, 300);
  const RECT green = BoxOf(bitmap, kGreen, 400, 300);
  const RECT blue = BoxOf(bitmap, kBlue, 400, 300);
  EXPECT_EQ(red.right - red.left, 12);  // the picture, after "Pic "
  EXPECT_GT(red.left, 20);
  EXPECT_LT(red.right, green.left);
  EXPECT_LT(green.right, blue.left);  // the link's colour comes last
  // The style's rectangle starts at (20, 20), so that is added to the measured size. The right
  // side is allowed one pixel more than the measured width, the bottom none.
  for (const RECT& r : {red, green, blue}) {
    EXPECT_GE(r.left, 20);
    EXPECT_GE(r.top, 20);
    EXPECT_LE(r.right, 20 + width + 1);
    EXPECT_LE(r.bottom, 20 + height);
  }
  // Registration works from the text and the key alone, with no drawer. The text holds one link,
  // so one offset must remain in the collector.
  CDessinTexteBalise::EnregistreLiens(text, key, &links);
  EXPECT_EQ(links.links.size(), 1u);
}

// A text is laid out on the screen ahead of its drawing when it holds the marker anywhere, without a style too;
// any other text is not.
TEST_F(MarkupDrawing, OnlyATextHoldingTheMarkerIsLaidOutOnTheScreen) {
  CStyleTexte style;
  struct Case {
    const wchar_t* text;
    bool laidOut;
  };
  // The B case has an escape and the same tags as the first case yet is refused, which shows that
  // the marker is the escape followed by H, not the tags.
  const Case cases[] = {
      {L"\x1BH<b>bold</b>", true},
      {L"see \x1BH<i>this</i>", true},
      {L"plain", false},
      {L"\x1B"
       L"B<b>bold</b>",
       false},
      {L"", false},
      {nullptr, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DessineTexteBaliseEcran(&style, c.text), c.laidOut) << (c.text ? c.text : L"null");
  EXPECT_TRUE(DessineTexteBaliseEcran(nullptr, L"\x1BH<b>bold</b>"));
}

TEST_F(MarkupDrawing, RectangleItemCoversItsCoordinatesPlusOne) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  CStyleTexte style;
  style.SetRect(RECT{50, 50, 300, 200});
  CContexteDessin ctx(bitmap.Dc(), POINT{}, 0);
  ctx.pclPeintreExterne = painter;
  // The item's coordinates count from the corner of the style's rectangle: 50 + 10 = 60 is the
  // first column and 50 + 20 = 70 the last one painted. BoxOf's exclusive side is therefore 71,
  // and the square is 11 pixels wide.
  CDessinTexteBalise drawer(&style, L"\x1BR(10,10,20,20,R,R)");
  drawer.Dessine(&ctx, 0, 0, nullptr);
  const RECT red = BoxOf(bitmap, kRed, 400, 300);
  EXPECT_EQ(red.left, 60);
  EXPECT_EQ(red.top, 60);
  EXPECT_EQ(red.right, 71);
  EXPECT_EQ(red.bottom, 71);
}

TEST_F(MarkupDrawing, ShapesWithoutAnOutlineColourTakeThePenOfTheLastTextColour) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  struct Case {
    const wchar_t* text;
    COLORREF edge;  // the rectangle's top-left pixel
  };
  // Before any text colour the pen draws no line; a text colour gives the pen its colour.
  for (const Case& c : {Case{L"\x1B"
                             L"FV\x1BR(10,10,20,20)",
                             kGreen},
                        Case{L"\x1B"
                             L"FV\x1BTR\x1BR(10,10,20,20)",
                             kRed}}) {
    // The cases share one bitmap, so the shape of the previous case has to be wiped before the
    // next one is read.
    bitmap.Fill(RGB(255, 255, 255));
    CStyleTexte style;
    style.SetRect(RECT{50, 50, 300, 200});
    CContexteDessin ctx(bitmap.Dc(), POINT{}, 0);
    ctx.pclPeintreExterne = painter;
    CDessinTexteBalise drawer(&style, c.text);
    drawer.Dessine(&ctx, 0, 0, nullptr);
    // The square covers 60 to 70 both ways, so (65, 65) lies inside the fill and (60, 60) is the
    // corner where an outline would show.
    EXPECT_EQ(bitmap.Pixel(65, 65), kGreen) << c.text;
    EXPECT_EQ(bitmap.Pixel(60, 60), c.edge) << c.text;
  }
}

// A picture named in a text is loaded once per table, from a file or from the library's resources, drawn where
// the item stands and given up with the text's pictures; a numbered item's display mode lasts one drawing.
TEST_F(MarkupDrawing, NamedPicturesLoadOnceAndLeaveWithTheirText) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  IImagePeintre* picture = Solid(10, 8, kGreen);
  ASSERT_NE(picture, nullptr);
  ox::TamponModule png;
  ASSERT_TRUE(picture->bSauveTampon(&png, ox::kImageFormatMemory));
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"ox_markup_named.png";
  {
    // The file is opened without sharing, so the handle has to be closed at the end of this block
    // before the drawing below can load the picture from the path.
    const ox::FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(file);
    DWORD written = 0;
    WriteFile(file.get(), png.pDonnees, png.nTaille, &written, nullptr);
  }

  ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  ox::RemplaceSourceModuleDessin(&ox::test::HostDrawingModule);
  // Names starting with RES: are looked up in the library's module. The test executable takes its
  // place here, and the previous handle is kept to be put back at the end.
  HMODULE module = std::exchange(ghModuleBibliotheque, GetModuleHandleW(nullptr));
  {
    // The table and the drawers live in this inner block so that they are destroyed before the
    // module handle, the module source and the application context are given up.
    CTableImagesFenetre table;
    CStyleTexte style;
    style.SetRect(RECT{20, 20, 380, 120});
    // The same file is named twice and a resource once, so the table should end with two entries
    // for three items.
    const std::wstring text =
        L"\x1B"
        L"BN" +
        path +
        L"[]\x1B"
        L"BN" +
        path +
        L"[]\x1B"
        L"BNRES:7263[]";
    CContexteDessin ctx(bitmap.Dc(), POINT{}, 0);
    ctx.pclPeintreExterne = painter;
    CDessinTexteBalise drawer(&style, text.c_str());
    drawer.SetTableImages(&table);
    drawer.Dessine(&ctx, 0, 0, nullptr);
    EXPECT_EQ(table.nNombre(), 2) << "one entry for the file, one for the resource";
    const RECT green = BoxOf(bitmap, kGreen, 400, 300);
    // The rectangle starts at 20 and each copy is 10 wide, so the two copies run from 20 to 40
    // with no gap between them.
    EXPECT_EQ(green.left, 20);
    EXPECT_EQ(green.right, 40) << "the file's picture twice";
    EXPECT_EQ(green.bottom - green.top, 8);
    // The resource's strip starts at 40, where the second copy ends, and its first pixel of this
    // colour is 5 columns further in.
    const RECT icons = BoxOf(bitmap, RGB(30, 100, 200), 400, 300);  // the first icon's lines onwards
    EXPECT_EQ(icons.left, 40 + 5) << "the strip of the resource follows";
    EXPECT_EQ(table.nDessineIndice(&ctx, nullptr, 0, 1, nullptr), 0) << "named entries are not drawn by index";

    // The names to give up are read from the text again, so it must be the text that was drawn.
    drawer.LibereImages(text.c_str());
    EXPECT_EQ(table.nNombre(), 0);
    EXPECT_EQ(table.nDessineNom(nullptr, nullptr, ox::DescriptionImageNommee{nullptr, L"no such.png"}, nullptr), 0);
    EXPECT_EQ(table.nNombre(), 0) << "a picture that does not load adds nothing";

    picture->nAjouteReference();  // the table takes one reference
    ox::DemandeImage at2;
    // Storing at index 2 of an empty table makes the count 3: entries 0 and 1 exist but are empty.
    // Two columns cut the 10-pixel picture into sub-pictures 5 pixels wide.
    at2.indice = 2;
    at2.colonnes = 2;
    ASSERT_TRUE(table.SetImage(picture, at2));
    EXPECT_EQ(table.nNombre(), 3);
    EXPECT_EQ(table.nDessineIndice(&ctx, nullptr, 1, 1, nullptr), 0) << "an empty entry";
    // The options are noted before the numbered item is drawn, because that item writes a display
    // mode of its own and the entry must read the same afterwards.
    const uint32_t options = table.pclParametres(2)->nGetOptions();
    CDessinTexteBalise numbered(&style,
                                L"\x1B"
                                L"BM3,T6,2[2]");
    numbered.SetTableImages(&table);
    int32_t width = 0, height = 0;
    numbered.Mesure(bitmap.Dc(), &width, &height);
    EXPECT_EQ(width, 5) << "one of the two sub-pictures";
    numbered.Dessine(&ctx, 0, 0, nullptr);
    EXPECT_EQ(table.pclParametres(2)->nGetOptions(), options);
    EXPECT_EQ(table.pclParametres(2)->nGetGenre(), 2);

    // On a right-to-left context a named picture is drawn unturned where the mirrored layout puts it.
    bitmap.Fill(RGB(255, 255, 255));
    // Mirrored, x counts from the right edge of the 400-pixel bitmap. The picture's logical span
    // of 20 to 30 therefore lands on 370 to 380.
    SetLayout(bitmap.Dc(), LAYOUT_RTL);
    const std::wstring alone =
        L"\x1B"
        L"BN" +
        path + L"[]";
    CDessinTexteBalise mirrored(&style, alone.c_str());
    mirrored.SetTableImages(&table);
    mirrored.Dessine(&ctx, 0, 0, nullptr);
    EXPECT_EQ(GetLayout(bitmap.Dc()), DWORD(LAYOUT_RTL)) << "the layout is put back";
    // Left-to-right order is restored before the pixels are searched, so the box below is in
    // ordinary coordinates.
    SetLayout(bitmap.Dc(), 0);
    const RECT turned = BoxOf(bitmap, kGreen, 400, 300);
    EXPECT_EQ(turned.left, 400 - 30);
    EXPECT_EQ(turned.right, 400 - 20);

    // The DPI adapter of a named picture is loaded only for a window that draws its pictures at its scale.
    struct Fenetre : CSourceDPI {
      int32_t nGetDPI(int32_t) const override { return 192; }
      bool bGereEchelle(int32_t) const override { return false; }
      bool bImagesALEchelle() const override { return scaled; }
      bool scaled = false;
    } fenetre;
    const ox::DescriptionImageNommee named{nullptr, path.c_str()};
    RECT position{0, 0, 10, 8};
    CImageVectorielle adaptateur;
    EXPECT_FALSE(table.ChargeVectorielle(named, adaptateur, nullptr, &position)) << "no window";
    EXPECT_FALSE(table.ChargeVectorielle(named, adaptateur, &fenetre, &position));
    EXPECT_EQ(adaptateur.pclImage, nullptr);
    fenetre.scaled = true;
    EXPECT_TRUE(table.ChargeVectorielle(named, adaptateur, &fenetre, &position));
    EXPECT_NE(adaptateur.pclImage, nullptr);
    EXPECT_TRUE(adaptateur.nOptions & ox::kScaleHandDestination);
    // A window that scales its pictures is not enough: a name that cannot be loaded still gives
    // false.
    EXPECT_FALSE(
        table.ChargeVectorielle(ox::DescriptionImageNommee{nullptr, L"no such.png"}, adaptateur, &fenetre, &position));
  }
  // The shared state is put back in this order once the table is gone: module handle, module
  // source, application context. The temporary file is deleted last.
  ghModuleBibliotheque = module;
  ox::RemplaceSourceModuleDessin(nullptr);
  gpclContexteApplication->nLibereReference();
  DeleteFileW(path.c_str());
}

// The lengths written in items are at 96 DPI and follow the window's resolution; a picture's size does so when
// the window draws its pictures at its scale.
TEST_F(MarkupDrawing, ItemLengthsFollowTheWindowsResolution) {
  if (!painter) GTEST_SKIP() << "no drawing module";
  CTableImagesFenetre table;
  // This window also hands out the image table, so the drawers below find picture 0 through the
  // style's window without a call to SetTableImages.
  struct Fenetre : CSourceDPI {
    int32_t nGetDPI(int32_t) const override { return dpi; }
    bool bGereEchelle(int32_t) const override { return false; }
    CTableImagesFenetre* pclGetTableImages() const override { return images; }
    bool bImagesALEchelle() const override { return scaled; }
    int32_t dpi = 96;
    bool scaled = false;
    CTableImagesFenetre* images = nullptr;
  } fenetre;
  fenetre.images = &table;
  ox::DemandeImage at0;
  ASSERT_TRUE(table.SetImage(Solid(10, 8, kGreen), at0));
  table.pclImage(0)->nAjouteReference();  // the fixture releases its own
  struct Case {
    const wchar_t* text;
    int32_t dpi;
    bool scaled;
    // A height of -1 means that the case checks the width only.
    int32_t width, height;
  };
  // At 192 DPI lengths double: X+12 gives 24, and the rectangle gives 42, twice the 21 columns it
  // reaches with its last pixel included. The 10 by 8 picture becomes 20 by 16 only when the
  // window scales its pictures.
  const Case cases[] = {
      {L"\x1B"
       L"B0[1]",
       192, false, 10, 8},
      {L"\x1B"
       L"B0[1]",
       192, true, 20, 16},
      {L"\x1BX+12", 192, false, 24, -1},
      {L"\x1BX+12", 96, false, 12, -1},
      {L"\x1BR(10,10,20,20)", 192, false, 42, -1},
  };
  for (const Case& c : cases) {
    // The window is set up before the style is built on it, and both style and drawer are new for
    // each case, so no measure carries over from another resolution.
    fenetre.dpi = c.dpi;
    fenetre.scaled = c.scaled;
    CStyleTexte style(&fenetre);
    style.SetRect(RECT{0, 0, 300, 200});
    CDessinTexteBalise drawer(&style, c.text);
    int32_t width = 0, height = 0;
    drawer.Mesure(bitmap.Dc(), &width, &height);
    EXPECT_EQ(width, c.width) << c.dpi << " " << c.scaled;
    if (c.height >= 0) EXPECT_EQ(height, c.height) << c.dpi << " " << c.scaled;
  }
}

// A picture named in a text is asked of its window at the window's scale class, and may be scaled when its name
// is a PNG or ICO file or when the window draws its pictures at its scale.
TEST(MarkupPictureDescription, TheWindowGivesItsScaleClassAndItsScaling) {
  struct Fenetre : CSourceDPI {
    int32_t nGetDPI(int32_t) const override { return dpi; }
    bool bGereEchelle(int32_t) const override { return false; }
    bool bImagesALEchelle() const override { return scaled; }
    int32_t dpi = 96;
    bool scaled = false;
  } fenetre;
  struct Case {
    int32_t dpi;
    bool scaled;
    const wchar_t* name;
    int32_t classe;
    // The class rises with the resolution: 120 and 144 give 1, 168 and 192 give 2, 288 gives 3 and
    // 384 gives 4, while 480 falls back to 0. The extension is matched without regard to case, as
    // logo.PNG shows, and a name without one does not qualify by itself.
    int32_t adaptable;
  } cases[] = {
      {96, false, L"logo.bmp", 0, 0},  {120, false, L"logo.PNG", 1, 1}, {144, true, L"logo.bmp", 1, 1},
      {168, false, L"logo.ico", 2, 1}, {192, false, L"logo", 2, 0},     {288, false, L"logo.gif", 3, 0},
      {384, true, L"logo.gif", 4, 1},  {480, false, L"logo.gif", 0, 0},
  };
  for (const Case& c : cases) {
    fenetre.dpi = c.dpi;
    fenetre.scaled = c.scaled;
    const ox::DescriptionImageNommee description = ox::DescriptionNommee(nullptr, c.name, &fenetre);
    EXPECT_EQ(description.classeDpi, c.classe) << c.dpi;
    EXPECT_EQ(description.bAdaptable, c.adaptable) << c.dpi << " " << (c.scaled ? "scaled" : "plain");
    EXPECT_EQ(description.nom, c.name);
  }
  // With no window to ask, the scale class is 0.
  const ox::DescriptionImageNommee alone = ox::DescriptionNommee(nullptr, L"logo.png", nullptr);
  EXPECT_EQ(alone.classeDpi, 0);
  EXPECT_EQ(alone.bAdaptable, 1) << "without a window, the name alone decides";
}

}  // namespace
