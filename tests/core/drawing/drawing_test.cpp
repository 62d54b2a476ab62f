/*
 * Exercises the drawing helpers: rectangles and drawing parameters, colour codes and mixing,
 * gradients, blending, clipping, and the conversion of bitmaps to packed DIBs. Many cases draw
 * into a memory bitmap and read single pixels back, so expected pixels are written 0x00RRGGBB
 * while the colours handed to GDI are COLORREFs, 0x00BBGGRR. Two tests switch off the shared
 * gradient and blend functions with RemplaceFonctionsMsimg and have to switch them on again before
 * they end, because other tests draw with them. Tests that need a painter skip the rest of their
 * checks when the host gives no drawing module.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <ox220obj/painter.h>

#include <cmath>
#include <cstring>

#include "core/colours/colour.h"
#include "core/geometry/rectangle.h"
#include "core/graphics/blending.h"
#include "core/graphics/packed_dib.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/frames/frame_fixture.h"
#include "support/memory_bitmap.h"

namespace {

// A memory bitmap whose pixels the test reads as 0x00RRGGBB words, whatever the alpha byte holds.
class Toile : public ox::test::MemoryBitmap {
 public:
  // The background is given in the order Pixel returns and rebuilt as a COLORREF for the base
  // class: 0x00123456 becomes RGB(0x12, 0x34, 0x56).
  Toile(int largeur, int hauteur, uint32_t fond = 0)
      : MemoryBitmap(largeur, hauteur, RGB((fond >> 16) & 0xFF, (fond >> 8) & 0xFF, fond & 0xFF)) {}
  uint32_t Pixel(int x, int y) const { return Raw(x, y) & 0x00FFFFFF; }
  int Rouge(int x, int y) const { return int(Pixel(x, y) >> 16); }
};

TEST(Rectangle, Records) {
  CRectangle r;
  // The right edge lies left of the left one: 5 - 10 gives a width of -5, which is kept instead of
  // being raised to zero. That alone makes the rectangle empty, although its height is 5.
  r.SetLTRB(10, 20, 5, 25);
  EXPECT_EQ(r.nLargeur, -5);
  EXPECT_TRUE(r.bEstVide());
  // CRectangle takes left, top, width and height, and its far edges count as inside. Two
  // rectangles that share just the corner (10, 10) intersect; one that starts at 11 does not.
  EXPECT_TRUE(CRectangle(0, 0, 10, 10).bIntersecte(CRectangle(10, 10, 5, 5)));
  EXPECT_FALSE(CRectangle(0, 0, 10, 10).bIntersecte(CRectangle(11, 0, 5, 5)));
  EXPECT_TRUE(CRectangle(0, 0, 10, 10).bContient(POINT{10, 10}));
  // Halves round upwards, also below zero: 1.5 gives 2, -1.5 gives -1 and 2.5 gives 3, while 2.49
  // gives 2.
  EXPECT_EQ(CRectangle(1.5, -1.5, 2.49, 2.5), CRectangle(2, -1, 2, 3));
  // A rectangle of zero size still takes part in a union: its position (5, 5) stretches the result
  // to 5 by 5.
  EXPECT_EQ(CRectangle::Union(CRectangle(0, 0, 1, 1), CRectangle(5, 5, 0, 0)), CRectangle(0, 0, 5, 5));
  // Here the far edges are outside, as with a Windows RECT: x = 10 is no longer contained, unlike
  // in CRectangle.
  const CRectSysteme s(0, 0, 10, 10);
  EXPECT_TRUE(s.bContientPoint(0, 0));
  EXPECT_FALSE(s.bContientPoint(10, 5));

  // A 28-byte form of the parameters: its size in the first word and an integer thickness at
  // offset 8, the rest zero. The conversion reports the full size of 64, turns the thickness into
  // a real, and leaves nMot28 at 3 and rReel32 at 10.0 instead of zero.
  uint8_t ancien[28] = {};
  const uint32_t taille = 28, epaisseur = 4;
  std::memcpy(ancien, &taille, 4);
  std::memcpy(ancien + 8, &epaisseur, 4);  // NOLINT(bugprone-not-null-terminated-result): a record, not a text
  stParamDessin p;
  InitParamDessin(p);
  ConvertitParamDessin(p, ancien);
  EXPECT_EQ(p.nTaille, 64u);
  EXPECT_EQ(p.nMot28, 3);
  EXPECT_EQ(p.rReel32, 10.0);
  EXPECT_EQ(p.rEpaisseur, 4.0);

  CQuadrilatere q;
  q.nGauche = 0, q.nDroite = 100, q.nHaut = 0, q.nBas = 50;
  // Between left 0 and right 100, the bevel of 5 moves point 0 to x = 0 + 5 and point 3 to x = 100
  // - 5, while point 2 stays on the right edge.
  q.CalculeBiseau(0, 10, 0, 40, 5, false);
  EXPECT_EQ(q.points[0].x, 5);
  EXPECT_EQ(q.points[0].y, 10);
  EXPECT_EQ(q.points[2].x, 100);
  EXPECT_EQ(q.points[3].x, 95);
}

TEST(Colours, CodesShadesAndMixing) {
  // System colour codes follow the user's current scheme, so the expected value is read from
  // Windows and not written as a constant.
  EXPECT_EQ(nCouleurRGB(ox::kCouleur3DFace), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(nCouleurRGB(0x00123456), 0x00123456u);
  EXPECT_EQ(nCouleurRGB(ox::kCouleurNonFixee), 0xFFFFFFFFu);
  // The darker shade takes 0x40 off each channel here, so 0x60 becomes 0x20. The lighter one on
  // the next line adds 0x40 and stops at 0xFF: 0xA0 becomes 0xE0, but 0xC0 and 0xF0 both end at
  // 0xFF.
  EXPECT_EQ(nCouleurNuance(RGB(0x60, 0x50, 0x40)), uint32_t(RGB(0x20, 0x10, 0)));
  EXPECT_EQ(nCouleurNuance2(RGB(0xA0, 0xC0, 0xF0)), uint32_t(RGB(0xE0, 0xFF, 0xFF)));
  EXPECT_EQ(nCouleurNuance(ox::kCouleur3DOmbreFoncee), ox::kNoir);
  // The result is the stock null pen, which belongs to the system, so there is nothing to delete.
  EXPECT_EQ(hCreeStylo(RGB(1, 2, 3), 0, 0), GetStockObject(NULL_PEN));
  CChaine html;
  FormateCouleurHTML(RGB(0x99, 0x66, 0x33), html);
  EXPECT_STREQ(html.psz(), L"#996633");
  // The last argument is the first colour's share in percent: 255 × 90 ÷ 100 is 229.5, cut to 229
  // or 0xE5. A share of 150 must act like 100, without a channel spilling into its neighbour.
  EXPECT_EQ(nMelangeCouleurs(ox::kBlanc, ox::kNoir, 90), 0x00E5E5E5u);
  EXPECT_EQ(nMelangeCouleurs(0x123456, 0x654321, 100), 0x123456u);
  EXPECT_EQ(nMelangeCouleurs(0x123456, 0x654321, 0), 0x654321u);
  EXPECT_EQ(nMelangeCouleurs(ox::kBlanc, ox::kNoir, 150), 0x00FFFFFFu);
  // The lowest and third bytes change places and the top byte, 0x11, is dropped.
  EXPECT_EQ(nInverseRougeBleu(0x11223344), 0x00443322u);
  // The two directions signal failure differently. A charset without a code page gives 0, but an
  // unmatched code page gives -1, because 0 is a real charset, the one that belongs to 1252.
  EXPECT_EQ(nPageCodeDeCharset(77), 0);
  EXPECT_EQ(nPageCodeDeCharset(128), 932);
  EXPECT_EQ(nCharsetDePageCode(1252), 0);
  EXPECT_EQ(nCharsetDePageCode(0), 127);
  EXPECT_EQ(nCharsetDePageCode(42), -1);
}

TEST(Colours, ThroughThePainterOfADrawingContext) {
  EXPECT_EQ(nCouleurRGBPeintre(0x00123456, nullptr), 0x00123456u);  // plain colours need no painter
  // Without a painter a system colour code cannot be resolved and comes out white.
  EXPECT_EQ(nCouleurRGBPeintre(ox::kCouleur3DFace, nullptr), ox::kBlanc);
  IFabriquePeintre* module = ox::test::HostDrawingModule();
  if (!module) GTEST_SKIP() << "no drawing module";
  ox::test::Bitmap bitmap(4, 4);
  IPeintre* painter = module->pclCreePeintre(bitmap.Dc(), 0);
  // The module is given back before the assertion, which leaves the test when it fails, so its
  // reference is released on both paths. The painter stays usable until nLibere.
  module->Libere();
  ASSERT_NE(painter, nullptr);
  EXPECT_EQ(nCouleurRGBPeintre(ox::kCouleur3DFace, painter), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(nCouleurRGBPeintre(ox::kCouleurFondBulle, painter), GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(nCouleurRGBPeintre(0x00FFFFFF, painter), 0x00FFFFFFu);
  EXPECT_EQ(nCouleurRGBPeintre(ox::kCouleurDefaut, painter), ox::kSansCouleur);
  painter->nLibere();
}

TEST(Gradient, FillsFromTheFirstColourToTheSecond) {
  // With 256 columns for 256 levels of red, column x should hold a red value of about x. The
  // tolerances leave room for the system's rounding.
  Toile toile(256, 20);
  RemplitDegrade(toile.Dc(), RECT{0, 0, 256, 10}, RGB(0, 0, 0), RGB(255, 0, 0), false);
  EXPECT_LE(toile.Rouge(0, 5), 2);
  EXPECT_NEAR(toile.Rouge(128, 5), 128, 3);
  EXPECT_GE(toile.Rouge(255, 5), 252);
  for (int x = 1; x < 256; ++x) ASSERT_GE(toile.Rouge(x, 5), toile.Rouge(x - 1, 5));
  EXPECT_EQ(toile.Pixel(128, 15), 0u);  // outside the rectangle
  RemplitDegrade(toile.Dc(), RECT{0, 10, 256, 20}, RGB(0, 0, 255), RGB(0, 255, 0), true);
  EXPECT_GT(toile.Pixel(5, 10) & 0xFF, 0xF0u);
  // The last of ten rows is only about nine tenths of the way to the second colour: 255 × 0.9 is
  // about 229, just above the limit of 0xE0, which is 224.
  EXPECT_GT((toile.Pixel(5, 19) >> 8) & 0xFF, 0xE0u);

  // Without the system's gradient the second colour alone.
  ox::RemplaceFonctionsMsimg(nullptr, nullptr, true);
  Toile sans(10, 10);
  RemplitDegrade(sans.Dc(), RECT{0, 0, 10, 10}, RGB(0, 0, 0), RGB(10, 20, 30), false);
  EXPECT_EQ(sans.Pixel(0, 0), 0x000A141Eu);
  EXPECT_EQ(sans.Pixel(9, 9), 0x000A141Eu);
  // The checks since the functions were switched off are EXPECTs, so a failure among them cannot
  // leave the test before this line.
  ox::RemplaceFonctionsMsimg(nullptr, nullptr, false);
}

TEST(Gradient, TwoBands) {
  Toile toile(4, 40);
  // One colour gives two bands. The top row starts at the darker shade, blue 200 - 64 = 136; just
  // below the middle the light tint shows, with green above 0xC0; the bottom row reaches the
  // colour itself, blue 200.
  RemplitDegradeDouble(toile.Dc(), RECT{0, 0, 4, 40}, RGB(0, 0, 200));
  const uint32_t fonce = nCouleurNuance(RGB(0, 0, 200));
  EXPECT_NEAR(int(toile.Pixel(1, 0) & 0xFF), int(GetBValue(fonce)), 6);
  const int milieu = 2 + 20;
  EXPECT_GT(toile.Pixel(1, milieu) & 0xFF00, 0xC000u);  // the light tint: white mixed in
  EXPECT_NEAR(int(toile.Pixel(1, 39) & 0xFF), 200, 8);
  Toile rien(4, 4, 0x00123456);
  // The default colour code means no fill at all, so the background has to survive.
  RemplitDegradeDouble(rien.Dc(), RECT{0, 0, 4, 4}, ox::kCouleurDefaut);
  EXPECT_EQ(rien.Pixel(0, 0), 0x00123456u);
}

TEST(Blending, ConstantAlphaAndTheFallback) {
  Toile destination(8, 8, 0);
  Toile source(8, 8, 0x00FFFFFF);
  // White over black at a constant alpha of 128 gives 255 × 128 ÷ 255 = 128 in each channel.
  ASSERT_TRUE(bAlphaBlend(destination.Dc(), 0, 0, 8, 8, source.Dc(), 0, 0, 128, false));
  EXPECT_NEAR(destination.Rouge(4, 4), 128, 2);
  ox::RemplaceFonctionsMsimg(nullptr, nullptr, true);
  Toile copie(8, 8, 0);
  EXPECT_TRUE(bAlphaBlend(copie.Dc(), 0, 0, 8, 8, source.Dc(), 0, 0, 128, false));
  EXPECT_EQ(copie.Pixel(4, 4), 0x00FFFFFFu);  // copied as it is
  ox::RemplaceFonctionsMsimg(nullptr, nullptr, false);
}

TEST(Blending, TintMirrorStepsAndFrameControls) {
  uint32_t pixels[2] = {0x80FFFFFFu, 0x00123456u};
  // The colour is multiplied by each pixel's own alpha, the form AlphaBlend expects of its source.
  // The second pixel has alpha 0 and must stay untouched, colour bits included.
  ColoreImage(pixels, 2, 1, RGB(255, 0, 0));
  EXPECT_EQ(pixels[0], 0x80800000u);  // red 255 × 128 ÷ 255, alpha kept
  EXPECT_EQ(pixels[1], 0x00123456u);
  RECT miroir{};
  // Mirrored in a width of 100, each edge becomes 100 minus the opposite one: left is 100 - 30 =
  // 70 and right is 100 - 10 = 90, so left stays the smaller.
  CorrigeRectangleMiroir(RECT{10, 0, 30, 5}, miroir, nullptr, 100);
  EXPECT_EQ(miroir.left, 70);
  EXPECT_EQ(miroir.right, 90);
  RECT r{0, 0, 95, 1};
  // The right edge grows to the next multiple of the step, but the result counts the whole steps
  // of the width before that: 95 ÷ 10 gives 9, not 10. A width of 90 already fits and is left
  // alone.
  EXPECT_EQ(nAjusteAuPas(r, 10), 9);
  EXPECT_EQ(r.right, 100);
  r = {0, 0, 90, 1};
  EXPECT_EQ(nAjusteAuPas(r, 10), 9);
  EXPECT_EQ(r.right, 90);
  Toile toile(16, 16, 0x00FFFFFF);
  EXPECT_EQ(nLargeurBitmapDC(toile.Dc()), 16);
  DessineControleCadre(toile.Dc(), DFC_MENU, DFCS_MENUCHECK, RGB(255, 0, 0), RGB(0, 0, 255), 0, 0, 16, 16);
  // Only exact matches of the two colours count, and the limits are loose because the shape of the
  // check mark is the system's.
  int rouges = 0, bleus = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      rouges += toile.Pixel(x, y) == 0x00FF0000u;
      bleus += toile.Pixel(x, y) == 0x000000FFu;
    }
  EXPECT_GT(rouges, 5);   // the check mark in the foreground colour
  EXPECT_GT(bleus, 100);  // on the background colour
}

TEST(Blending, RoundedClipCutsTheCornersInDeviceUnits) {
  Toile toile(24, 24, 0x00FFFFFF);
  const ox::GdiObject<HBRUSH> noir(CreateSolidBrush(RGB(0, 0, 0)));
  const RECT tout{0, 0, 24, 24};
  // Restores the viewport origin and the clip at the end of the test. Being declared after the
  // bitmap, it is destroyed first, while the device context still exists.
  const ox::ScopedDcState etat(toile.Dc());
  SetViewportOrgEx(toile.Dc(), 4, 0, nullptr);  // logical (0, 0) lands on the device's (4, 0)
  // GDI takes clip regions in device units, so the viewport origin has to be added to the logical
  // rectangle: 0 to 16 becomes 4 to 20 across.
  ClipRectangleArrondi(toile.Dc(), RECT{0, 2, 16, 18}, 10, 10);
  FillRect(toile.Dc(), &tout, noir.get());
  EXPECT_EQ(toile.Pixel(12, 10), 0u);           // inside
  EXPECT_EQ(toile.Pixel(4, 10), 0u);            // on the left edge, moved by the viewport
  EXPECT_EQ(toile.Pixel(2, 10), 0x00FFFFFFu);   // left of it
  EXPECT_EQ(toile.Pixel(4, 2), 0x00FFFFFFu);    // the rounded corner is cut
  EXPECT_EQ(toile.Pixel(20, 18), 0x00FFFFFFu);  // outside, right and below
}

TEST(Blending, APainterDrawsOffsetWhenTranslatedOrClippedAwayFromItsCorner) {
  EXPECT_FALSE(bGraphiqueDecale(nullptr));
  IFabriquePeintre* module = ox::test::HostDrawingModule();
  if (!module) GTEST_SKIP() << "no drawing module";
  ox::test::Bitmap bitmap(16, 16);
  IPeintre* painter = module->pclCreePeintre(bitmap.Dc(), 0);
  module->Libere();
  ASSERT_NE(painter, nullptr);
  EXPECT_FALSE(bGraphiqueDecale(painter));
  painter->SauveEtat();
  painter->Translate(0, 5);
  EXPECT_TRUE(bGraphiqueDecale(painter));
  painter->RestaureEtat();
  EXPECT_FALSE(bGraphiqueDecale(painter));
  // A clip that starts at (0, 0) leaves the painter without an offset, whatever its size; one that
  // starts at (4, 2) counts as an offset.
  const RectPeintre atCorner{0, 0, 8, 8}, inside{4, 2, 8, 8};
  painter->SetDecoupe(&atCorner, 0);
  EXPECT_FALSE(bGraphiqueDecale(painter));
  painter->SetDecoupe(&inside, 0);
  EXPECT_TRUE(bGraphiqueDecale(painter));
  // The clip is taken away first, so that the origin alone can explain the next answer.
  painter->SetDecoupe(nullptr, 0);
  painter->SetOrigine(PointPeintre{3, 0});
  EXPECT_TRUE(bGraphiqueDecale(painter));
  painter->nLibere();
}

TEST(Colours, CodesOfRectangleDescriptions) {
  wchar_t buffer[ox::kColourCodeCapacity];
  EXPECT_STREQ(sCodeCouleur(0x000000, buffer), L"N");
  EXPECT_STREQ(sCodeCouleur(0xFFFFFF, buffer), L"W");
  EXPECT_STREQ(sCodeCouleur(0xFF00FF, buffer), L"M");
  // The two highest values are codes of their own and must not be read as white with a filled top
  // byte.
  EXPECT_STREQ(sCodeCouleur(0xFFFFFFFF, buffer), L"T");
  EXPECT_STREQ(sCodeCouleur(0xFFFFFFFE, buffer), L"S");
  // The numbers come out in the order red, green, blue, while the COLORREF holds red in its lowest
  // byte.
  EXPECT_STREQ(sCodeCouleur(0x030201, buffer), L"RVB(1,2,3)");
}

TEST(PackedDib, TwentyFourBitCopiesOfBitmaps) {
  {
    // The temporary screen device context lives until the end of this statement, long enough for
    // the bitmap to be created with its format.
    const ox::GdiObject<HBITMAP> ddb(CreateCompatibleBitmap(ox::WindowDc(nullptr).get(), 3, 2));
    const ox::GlobalMemory dib(hDIBDepuisBitmap(ddb.get()));
    ASSERT_TRUE(dib);
    const ox::LockedGlobal<const BITMAPINFOHEADER> entete(dib.get());
    EXPECT_EQ(entete.get()->biBitCount, 24);
    EXPECT_EQ(entete.get()->biHeight, 2);       // bottom-up
    EXPECT_EQ(entete.get()->biSizeImage, 24u);  // rows of 12 bytes
    // A 24-bit DIB has no colour table, so the 24 bytes of pixels follow the 40-byte header
    // directly. GlobalSize may report a rounded-up size, hence the lower bound.
    EXPECT_GE(GlobalSize(dib.get()), 40u + 24u);
  }

  BITMAPINFO infos{};
  infos.bmiHeader = {sizeof(BITMAPINFOHEADER), 3, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  uint8_t* bits = nullptr;
  const ox::GdiObject<HBITMAP> section(
      CreateDIBSection(nullptr, &infos, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0));
  // The values run from 0 to 161 without wrapping, so all 24 bytes differ and a shifted or swapped
  // row is noticed.
  for (int i = 0; i < 24; ++i) bits[i] = uint8_t(i * 7);
  const ox::GlobalMemory dib(hDIBDepuisBitmap(section.get()));
  ASSERT_TRUE(dib);
  {
    const ox::LockedGlobal<const uint8_t> octets(dib.get());
    // The pixels of both rows, 9 bytes each; the padding after them is not the picture's.
    EXPECT_EQ(std::memcmp(octets.get() + 40, bits, 9), 0);
    EXPECT_EQ(std::memcmp(octets.get() + 40 + 12, bits + 12, 9), 0);
  }
  EXPECT_EQ(hDIBDepuisBitmap(nullptr), nullptr);
}

TEST(PackedDib, AtAnotherDepthCarriesItsColourTable) {
  const ox::GdiObject<HBITMAP> ddb(CreateCompatibleBitmap(ox::WindowDc(nullptr).get(), 5, 3));
  const ox::GlobalMemory dib(hDIBDepuisBitmap(ddb.get(), 8));
  ASSERT_TRUE(dib);
  const ox::LockedGlobal<const BITMAPINFOHEADER> entete(dib.get());
  EXPECT_EQ(entete.get()->biBitCount, 8);
  EXPECT_EQ(entete.get()->biSizeImage, 24u);  // rows of 5 bytes padded to 8
  // At 8 bits the colour table stands between the header and the pixels and has to be counted in
  // the size.
  EXPECT_GE(GlobalSize(dib.get()), 40u + nTailleTableCouleurs(*entete.get()) + 24u);
}

TEST(PackedDib, TopDownSectionComesOutBottomUp) {
  BITMAPINFO infos{};
  // The negative height makes the section top-down: its first row in memory is the top one. Each
  // row holds one pixel of 3 bytes, padded to 4.
  infos.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, -2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  uint8_t* bits = nullptr;
  const ox::GdiObject<HBITMAP> section(
      CreateDIBSection(nullptr, &infos, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0));
  ASSERT_TRUE(section);
  const uint8_t haut[4] = {1, 2, 3, 0}, bas[4] = {4, 5, 6, 0};
  std::memcpy(bits, haut, 4);
  std::memcpy(bits + 4, bas, 4);
  const ox::GlobalMemory dib(hDIBDepuisBitmap(section.get()));
  ASSERT_TRUE(dib);
  const ox::LockedGlobal<const uint8_t> octets(dib.get());
  EXPECT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(octets.get())->biHeight, 2);
  EXPECT_EQ(std::memcmp(octets.get() + 40, bas, 3), 0);  // the first row of a packed DIB is the bottom one
  EXPECT_EQ(std::memcmp(octets.get() + 44, haut, 3), 0);
}

TEST(PackedDib, ColourTableSizes) {
  struct Cas {
    DWORD taille;
    WORD bits;
    DWORD utilisees;
    uint32_t octets;
  };
  // With no colour count the table is full: 2, 16 or 256 entries of 4 bytes, and none at 24 bits.
  // A count of 3 gives 3 × 4 = 12 bytes. A header size of 0 is treated like BITMAPINFOHEADER,
  // while BITMAPCOREHEADER has entries of 3 bytes: 8 × 3 = 24 and 16 × 3 = 48.
  const Cas cas[] = {
      {sizeof(BITMAPINFOHEADER), 1, 0, 8},    {sizeof(BITMAPINFOHEADER), 4, 0, 64},
      {sizeof(BITMAPINFOHEADER), 8, 0, 1024}, {sizeof(BITMAPINFOHEADER), 24, 0, 0},
      {sizeof(BITMAPINFOHEADER), 8, 3, 12},   {0, 8, 0, 1024},
      {sizeof(BITMAPCOREHEADER), 8, 8, 24},   {sizeof(BITMAPCOREHEADER), 4, 0, 48},
  };
  for (const Cas& c : cas) {
    BITMAPINFOHEADER h{};
    h.biSize = c.taille;
    h.biBitCount = c.bits;
    h.biClrUsed = c.utilisees;
    EXPECT_EQ(nTailleTableCouleurs(h), c.octets) << c.taille << " " << c.bits << " " << c.utilisees;
  }
}

// The drop shadow's DIBs keep the bitmap's depth: true colour for a screen bitmap, one bit and its two colours for a
// monochrome one.
TEST(PackedDib, AtTheDepthOfTheBitmap) {
  const ox::GdiObject<HBITMAP> colour(CreateCompatibleBitmap(ox::WindowDc(nullptr).get(), 4, 2));
  const ox::GdiObject<HBITMAP> mono(CreateBitmap(4, 2, 1, 1, nullptr));
  struct Case {
    HBITMAP bitmap;
    WORD bits;
    SIZE_T table;
  };
  // The cases only borrow the handles; colour and mono go on owning them. The monochrome table is
  // two entries of 4 bytes, 8 in all.
  for (const Case& c : {Case{colour.get(), 24, 0}, Case{mono.get(), 1, 8}}) {
    const ox::GlobalMemory dib(hBitmapVersDIB(c.bitmap));
    ASSERT_TRUE(dib) << c.bits;
    const ox::LockedGlobal<const BITMAPINFOHEADER> header(dib.get());
    EXPECT_EQ(header.get()->biBitCount, c.bits);
    EXPECT_EQ(header.get()->biHeight, 2);
    EXPECT_GE(GlobalSize(dib.get()), sizeof(BITMAPINFOHEADER) + c.table + header.get()->biSizeImage);
  }
}

}  // namespace
