// Pictures of the drawing module: loaded from memory and streams, cut into cells, laid out by display mode,
// keyed by a transparent colour, and animated frame by frame.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include <ox220obj/image_module.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/stream.h>

#include "drawing/drawing.h"
#include "drawing_fixture.h"
#include "runtime/host_runtime.h"
#include "support/holders.h"

namespace ox::host::test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A read-only stream over bytes, as the library's memory files give them.
class ByteStream final : public IXStream {
 public:
  explicit ByteStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) { pclErreurFlux = nullptr; }
  void OXTHISCALL Detruit(uint32_t) override {}
  int32_t OXTHISCALL Release() override { return 1; }
  OXBOOL OXTHISCALL bOuvre(const wchar_t*, DWORD, DWORD, DWORD, DWORD, OXBOOL*) override { return 0; }
  void OXTHISCALL Ferme() override {}
  OXBOOL OXTHISCALL bRouvre(DWORD, DWORD, DWORD, DWORD) override { return 0; }
  OXBOOL OXTHISCALL bEcrit(const void*, uint32_t, uint32_t*) override { return 0; }
  OXBOOL OXTHISCALL bEcritA(uint64_t, const void*, uint32_t, uint32_t*) override { return 0; }
  OXBOOL OXTHISCALL bLit(void* buffer, uint32_t size, uint32_t* read) override {
    const size_t count = std::min<size_t>(size, bytes_.size() - position_);
    memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    if (read != nullptr) *read = static_cast<uint32_t>(count);
    return 1;
  }
  OXBOOL OXTHISCALL bLitA(uint64_t, void*, uint32_t, uint32_t*) override { return 0; }
  OXBOOL OXTHISCALL bPositionne(int64_t distance, int32_t origin) override {
    position_ = origin == 0 ? distance : position_ + distance;
    return 1;
  }
  int64_t OXTHISCALL nTaille() override { return static_cast<int64_t>(bytes_.size()); }
  int64_t OXTHISCALL nAllerALaFin() override { return static_cast<int64_t>(position_ = bytes_.size()); }
  OXBOOL OXTHISCALL bVideTampons() override { return 1; }
  OXBOOL OXTHISCALL bTronque(int64_t, int32_t) override { return 0; }
  OXBOOL OXTHISCALL bAgrandit(int64_t) override { return 0; }
  OXBOOL OXCDECL bEcritFormat(const wchar_t*, ...) override { return 0; }
  OXBOOL OXCDECL bEcritFormatA(const char*, ...) override { return 0; }
  OXBOOL OXTHISCALL bEcritFormatListe(const wchar_t*, va_list) override { return 0; }
  OXBOOL OXTHISCALL bEcritFormatListeA(const char*, va_list) override { return 0; }
  OXBOOL OXTHISCALL bLitLigneBase(wchar_t*, int32_t, OXBOOL*, DWORD) override { return 0; }
  OXBOOL OXTHISCALL bLitLigneBaseA(char*, int32_t, OXBOOL*, DWORD) override { return 0; }
  OXBOOL OXTHISCALL bCopieVers(IXStream*, int64_t) override { return 0; }
  OXBOOL OXTHISCALL bVerrouille(uint64_t, uint64_t) override { return 0; }
  OXBOOL OXTHISCALL bDeverrouille(uint64_t, uint64_t) override { return 0; }
  OXBOOL OXTHISCALL bVerrouillePlage(uint64_t, uint64_t) override { return 0; }
  OXBOOL OXTHISCALL bDeverrouillePlage(uint64_t, uint64_t) override { return 0; }
  const wchar_t* OXTHISCALL pszChemin() override { return L""; }
  uint64_t OXTHISCALL nPosition() override { return position_; }
  OXBOOL OXTHISCALL bEstOuvert() override { return 1; }
  CXError* OXTHISCALL pclErreur() override { return nullptr; }
  CXError* OXTHISCALL pclErreur2() override { return nullptr; }
  void OXTHISCALL SetNomAffiche(const wchar_t*) override {}
  DWORD OXTHISCALL nAcces() override { return GENERIC_READ; }
  OXBOOL OXTHISCALL bCheminReel(wchar_t*) override { return 0; }
  OXBOOL OXTHISCALL bVerrouilleTout(OXBOOL, OXBOOL) override { return 0; }
  const wchar_t* OXTHISCALL pszLitLigne(wchar_t*, int32_t, CChaine*, const wchar_t*) override { return nullptr; }
  OXBOOL OXTHISCALL bPreAlloue(uint64_t) override { return 0; }
  IXStream* OXTHISCALL pclGetThis() override { return this; }

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

// 20 x 10: the left half opaque red, the right half fully transparent.
uint32_t HalfRed(int x, int) { return x < 10 ? 0xFFFF0000 : 0x00000000; }
// A strip of four 10 x 10 cells: red, green, blue, black.
uint32_t Strip(int x, int) {
  constexpr uint32_t cells[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF000000};
  return cells[x / 10];
}
uint32_t SolidBlue(int, int) { return 0xFF0000FF; }
// Opaque 24-bit pixels: a magenta frame of 2 pixels around blue.
uint32_t MagentaFramedBlue(int x, int y) { return x < 2 || y < 2 || x >= 8 || y >= 8 ? 0x00FF00FF : 0x000000FF; }

using PictureTest = DrawingTest;

TEST_F(PictureTest, PngWithTransparencyFromMemoryAndFromAStream) {
  const std::vector<uint8_t> png = MakePng(20, 10, &HalfRed);
  ASSERT_FALSE(png.empty());
  IImagePeintre* fromMemory = PictureOf(png);
  EXPECT_EQ(fromMemory->nGetLargeur(), 20);
  EXPECT_EQ(fromMemory->nGetHauteur(), 10);
  EXPECT_STREQ(fromMemory->pszGetFormat(), L"PNG");
  const RectPeintre at{10, 10, 20, 10};
  painter->DessineImage(fromMemory, nullptr, &at);
  EXPECT_TRUE(bitmap.RegionIs({10, 10, 20, 20}, kRed));
  EXPECT_TRUE(bitmap.RegionIs({20, 10, 30, 20}, kWhite));  // transparent pixels leave what was there

  IFabriquePeintre* module = DrawingModule();
  Held<IImagePeintre> fromStream(module->pclCreeImage(0));
  module->Libere();
  ByteStream stream(png);
  ASSERT_TRUE(fromStream->bChargeFlux(&stream, ox::kImageFormatMemory, 0));
  const RectPeintre below{10, 40, 20, 10};
  painter->DessineImage(fromStream.get(), nullptr, &below);
  EXPECT_TRUE(bitmap.RegionIs({10, 40, 20, 50}, kRed));
  EXPECT_TRUE(bitmap.RegionIs({20, 40, 30, 50}, kWhite));

  // Bytes that are no picture leave the picture as it was and say so.
  const uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_FALSE(fromStream->bChargeMemoire(junk, sizeof(junk), ox::kImageFormatMemory, 0));
  EXPECT_EQ(fromStream->nGetLargeur(), 20);
  ByteStream empty({});
  EXPECT_FALSE(fromStream->bChargeFlux(&empty, ox::kImageFormatMemory, 0));
  EXPECT_FALSE(fromStream->bChargeFichier(L"Z:\\no\\such\\picture.png", ox::kImageFileKind, nullptr));
}

TEST_F(PictureTest, CurrentCellOfAStripIsDrawn) {
  IImagePeintre* strip = PictureOf(MakePng(40, 10, &Strip));
  Parameters parameters;
  parameters.across = 4;
  const COLORREF expected[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(0, 0, 0)};
  for (int cell = 0; cell < 4; ++cell) {
    parameters.current = cell;
    const RectPeintre at{cell * 20, 0, 10, 10};
    painter->DessineImage(strip, &parameters, &at);
    EXPECT_TRUE(bitmap.RegionIs({cell * 20, 0, cell * 20 + 10, 10}, expected[cell])) << "cell " << cell;
    EXPECT_EQ(bitmap.Pixel(cell * 20 + 10, 5), kWhite) << "cell " << cell;
  }
  // A grid of two by two: cell 3 is the second row's second cell.
  IImagePeintre* grid = PictureOf(
      MakePng(20, 20, [](int x, int y) -> uint32_t { return (x < 10) == (y < 10) ? 0xFF0000FF : 0xFFFF0000; }));
  parameters.across = 2;
  parameters.down = 2;
  parameters.current = 3;
  const RectPeintre at{100, 50, 10, 10};
  painter->DessineImage(grid, &parameters, &at);
  EXPECT_TRUE(bitmap.RegionIs({100, 50, 110, 60}, kBlue));
}

struct ModeCase {
  uint32_t options;
  RECT covered;     // blue
  POINT uncovered;  // white
};

TEST_F(PictureTest, DisplayModesPlaceThePicture) {
  // A 20 x 10 picture in a 100 x 100 rectangle at (50, 10).
  IImagePeintre* picture = PictureOf(MakePng(20, 10, &SolidBlue));
  const ModeCase cases[] = {
      {1, {50, 10, 70, 20}, {75, 15}},                            // natural size, top-left
      {2, {90, 55, 110, 65}, {55, 15}},                           // centred
      {3, {50, 10, 150, 110}, {150, 50}},                         // stretched
      {4, {50, 10, 150, 110}, {151, 50}},                         // tiled
      {5, {50, 10, 150, 60}, {100, 65}},                          // fitted, top-left: 100 x 50
      {6, {50, 35, 150, 85}, {100, 30}},                          // fitted and centred
      {7, {50, 10, 150, 110}, {45, 50}},                          // filling, cut at the edges
      {9, {50, 10, 70, 20}, {75, 15}},                            // never enlarged
      {10, {90, 55, 110, 65}, {85, 60}},                          // never enlarged, centred
      {1 | 0x80000 | 0x20000, {130, 100, 150, 110}, {125, 105}},  // right and bottom
      {1 | 0x40000, {90, 10, 110, 20}, {85, 15}},                 // centred across only
  };
  Parameters parameters;
  for (const ModeCase& mode : cases) {
    bitmap.Fill(kWhite);
    parameters.options = mode.options;
    const RectPeintre rect{50, 10, 100, 100};
    painter->DessineImage(picture, &parameters, &rect);
    EXPECT_TRUE(bitmap.RegionIs(mode.covered, kBlue)) << "options 0x" << std::hex << mode.options;
    EXPECT_EQ(bitmap.Pixel(mode.uncovered.x, mode.uncovered.y), kWhite) << "options 0x" << std::hex << mode.options;
    EXPECT_EQ(bitmap.Pixel(49, 50), kWhite) << "nothing outside the rectangle";
  }
}

TEST_F(PictureTest, ZoomAndImageScaleEnlargeTheNaturalSize) {
  IImagePeintre* picture = PictureOf(MakePng(20, 10, &SolidBlue));
  Parameters parameters;
  parameters.scaleX = parameters.scaleY = 2.0;
  const RectPeintre rect{0, 0, 100, 100};
  painter->DessineImage(picture, &parameters, &rect);
  EXPECT_TRUE(bitmap.RegionIs({1, 1, 39, 19}, kBlue));
  EXPECT_EQ(bitmap.Pixel(41, 10), kWhite);
  bitmap.Fill(kWhite);
  picture->SetEchelle(0.5);  // an image pixel per two device pixels
  EXPECT_EQ(picture->dGetEchelle(), 0.5);
  painter->DessineImage(picture, nullptr, &rect);
  EXPECT_TRUE(bitmap.RegionIs({1, 1, 39, 19}, kBlue));
  EXPECT_EQ(bitmap.Pixel(41, 10), kWhite);
  EXPECT_EQ(picture->nGetLargeur(), 20);  // sizes stay the picture's own
}

TEST_F(PictureTest, ColourKeyMakesItsPixelsTransparentInPicturesWithoutAlpha) {
  IImagePeintre* picture = PictureOf(MakeBmp24(10, 10, &MagentaFramedBlue));
  EXPECT_STREQ(picture->pszGetFormat(), L"BMP");
  Parameters parameters;  // magenta by default
  const RectPeintre rect{0, 0, 10, 10};
  painter->DessineImage(picture, &parameters, &rect);
  EXPECT_TRUE(bitmap.RegionIs({2, 2, 8, 8}, kBlue));
  EXPECT_TRUE(bitmap.RegionIs({0, 0, 10, 2}, kWhite));
  // Another key: magenta shows, blue goes.
  parameters.transparent = RGB(0, 0, 255);
  const RectPeintre second{20, 0, 10, 10};
  painter->DessineImage(picture, &parameters, &second);
  EXPECT_EQ(bitmap.Pixel(20, 0), RGB(255, 0, 255));
  EXPECT_TRUE(bitmap.RegionIs({22, 2, 28, 8}, kWhite));
  // A picture with an alpha channel ignores the key.
  IImagePeintre* png = PictureOf(MakePng(10, 10, [](int, int) -> uint32_t { return 0xFFFF00FF; }));
  parameters.transparent = RGB(255, 0, 255);
  const RectPeintre third{40, 0, 10, 10};
  painter->DessineImage(png, &parameters, &third);
  EXPECT_EQ(bitmap.Pixel(45, 5), RGB(255, 0, 255));
}

// Each frame of an animated picture keeps its own length from the file; a frame that gives none shows 100 ms.
TEST_F(PictureTest, GifFramesKeepTheirOwnLengths) {
  IImagePeintre* gif = PictureOf(MakeGif(4, 4, {0xFF0000, 0x00FF00, 0x0000FF}, {150, 0, 7}));
  IAnimationImage* animation = gif->pclGetAnimation();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->nGetDelaiImage(0), 1500);
  EXPECT_EQ(animation->nGetDelaiImage(1), 100);
  EXPECT_EQ(animation->nGetDelaiImage(2), 70);
  EXPECT_EQ(animation->nGetDelaiImage(3), 0);
  EXPECT_EQ(animation->nGetDelaiImage(-1), 0);
}

TEST_F(PictureTest, GifFramesAreCountedAndSelected) {
  IImagePeintre* gif = PictureOf(MakeGif(4, 4, {0xFF0000, 0x00FF00, 0x0000FF}));
  EXPECT_STREQ(gif->pszGetFormat(), L"GIF");
  IAnimationImage* animation = gif->pclGetAnimation();
  ISourceImages* frames = gif->pclGetSourceImages();
  ASSERT_NE(animation, nullptr);
  ASSERT_NE(frames, nullptr);
  EXPECT_TRUE(animation->bEstActive());
  EXPECT_EQ(animation->nGetNombreImages(), 3);
  EXPECT_EQ(frames->nSelectionneImage(2), 0);
  const RectPeintre rect{0, 0, 4, 4};
  painter->DessineImage(frames->pclGetImageCourante(), nullptr, &rect);
  EXPECT_EQ(bitmap.Pixel(1, 1), kBlue);
  animation->SetImageCourante(0);
  painter->DessineImage(gif, nullptr, &rect);
  EXPECT_EQ(bitmap.Pixel(1, 1), kRed);
  // A still picture has neither.
  IImagePeintre* png = PictureOf(MakePng(4, 4, &SolidBlue));
  EXPECT_EQ(png->pclGetAnimation(), nullptr);
  EXPECT_EQ(png->pclGetSourceImages(), nullptr);
  EXPECT_EQ(gif->nGetNumeroFormat(), ox::kImageNumberGif);
  EXPECT_EQ(png->nGetNumeroFormat(), ox::kImageNumberPng);
  // An icon file (here of one size, held as a PNG) is a picture of an icon's sizes.
  const std::vector<uint8_t> inner = MakePng(16, 16, &SolidBlue);
  std::vector<uint8_t> ico = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0};
  for (const uint32_t word : {uint32_t(inner.size()), 22u})
    for (int shift = 0; shift < 32; shift += 8) ico.push_back(uint8_t(word >> shift));
  ico.insert(ico.end(), inner.begin(), inner.end());
  EXPECT_EQ(PictureOf(ico)->nGetNumeroFormat(), ox::kImageNumberIconSizes);
  // Two sizes are two frames that are counted and selected but never played.
  IAnimationImage* sizesOfAnIcon = PictureOf(MakeIcon({{16, 0xFF0000FFu}, {32, 0xFF0000FFu}}))->pclGetAnimation();
  ASSERT_NE(sizesOfAnIcon, nullptr);
  EXPECT_EQ(sizesOfAnIcon->nGetNombreImages(), 2);
  EXPECT_FALSE(sizesOfAnIcon->bEstActive());
  // The depth is the file's, though every picture is drawn from 32-bit surfaces.
  EXPECT_EQ(png->nGetBitsParPixel(), 32);
  EXPECT_EQ(PictureOf(MakeBmp24(4, 4, &SolidBlue))->nGetBitsParPixel(), 24);
}

// Plain 24-bit bitmaps: rows padded to four bytes, stored from the bottom up or, with a negative height, from the
// top down, give the same pixels.
TEST_F(PictureTest, PlainBitmapsReadTheirRowsInEitherOrder) {
  constexpr int kWidth = 5, kHeight = 3;  // 15 bytes a row, padded to 16
  const auto colour = [](int x, int y) -> uint32_t { return 0xFF000000u | uint32_t(x * 40) << 16 | uint32_t(y * 90); };
  const std::vector<uint8_t> bottomUp = MakeBmp24(kWidth, kHeight, colour);
  std::vector<uint8_t> topDown = bottomUp;
  constexpr size_t kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER), kStride = 16;
  const LONG negative = -kHeight;
  memcpy(topDown.data() + sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biHeight), &negative, sizeof negative);
  for (int y = 0; y < kHeight; ++y)
    memcpy(topDown.data() + kHeaders + y * kStride, bottomUp.data() + kHeaders + (kHeight - 1 - y) * kStride, kStride);
  int left = 0;
  for (const std::vector<uint8_t>* bytes : {&bottomUp, static_cast<const std::vector<uint8_t>*>(&topDown)}) {
    // Read straight into a surface, not by the general decoder, which reads both orders too.
    const long plainBefore = PlainBitmapsRead();
    IImagePeintre* picture = PictureOf(*bytes);
    EXPECT_EQ(PlainBitmapsRead(), plainBefore + 1);
    EXPECT_STREQ(picture->pszGetFormat(), L"BMP");
    EXPECT_EQ(picture->nGetLargeur(), kWidth);
    EXPECT_EQ(picture->nGetHauteur(), kHeight);
    EXPECT_FALSE(picture->bEstTransparent());
    Parameters parameters;
    const RectPeintre rect{left, 0, kWidth, kHeight};
    painter->DessineImage(picture, &parameters, &rect);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const uint32_t c = colour(x, y);
        EXPECT_EQ(bitmap.Pixel(left + x, y), RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF)) << x << "," << y;
      }
    left += 10;
  }
}

// Bitmap files that the straight reader must not take: each is handed to the general decoder, which loads it or
// refuses it as it always did, and none crashes or reads past the bytes.
TEST_F(PictureTest, BadBitmapFilesGoToTheGeneralDecoder) {
  constexpr int kWidth = 5, kHeight = 3;
  constexpr size_t kInfo = sizeof(BITMAPFILEHEADER), kHeaders = kInfo + sizeof(BITMAPINFOHEADER), kStride = 16;
  const auto colour = [](int x, int y) -> uint32_t { return 0xFF000000u | uint32_t(x * 40) << 16 | uint32_t(y * 90); };
  const std::vector<uint8_t> good = MakeBmp24(kWidth, kHeight, colour);
  const auto patched = [&good](size_t at, auto value) {
    std::vector<uint8_t> bytes = good;
    memcpy(bytes.data() + at, &value, sizeof value);
    return bytes;
  };
  const auto info = [](size_t field) { return kInfo + field; };
  // 32 bits a pixel: the same header over rows of four bytes.
  std::vector<uint8_t> deep = patched(info(offsetof(BITMAPINFOHEADER, biBitCount)), WORD{32});
  deep.resize(kHeaders);
  deep.resize(kHeaders + size_t{kWidth} * 4 * kHeight, 0x40);
  const DWORD deepSize = DWORD(deep.size());
  memcpy(deep.data() + offsetof(BITMAPFILEHEADER, bfSize), &deepSize, sizeof deepSize);
  std::vector<uint8_t> rowShort = good;
  rowShort.resize(good.size() - kStride);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // 1 the general decoder loads it, 0 it refuses it; -1 where that is the system decoder's own choice (a file
    // cut short, pixels read from inside the headers)
    int loads;
  };
  const Case cases[] = {
      {"offset past the end", patched(offsetof(BITMAPFILEHEADER, bfOffBits), DWORD(good.size() + 1)), 0},
      {"offset inside the headers", patched(offsetof(BITMAPFILEHEADER, bfOffBits), DWORD{kInfo + 4}), -1},
      {"one row short", rowShort, -1},
      {"height INT_MIN", patched(info(offsetof(BITMAPINFOHEADER, biHeight)), LONG{INT_MIN}), 0},
      {"width 0", patched(info(offsetof(BITMAPINFOHEADER, biWidth)), LONG{0}), 0},
      {"width over the largest side", patched(info(offsetof(BITMAPINFOHEADER, biWidth)), LONG{(1 << 15) + 1}), 0},
      {"32 bits a pixel", deep, 1},
      {"compressed", patched(info(offsetof(BITMAPINFOHEADER, biCompression)), DWORD{BI_RLE8}), 0},
  };
  IFabriquePeintre* module = DrawingModule();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IImagePeintre* picture = module->pclCreeImage(0);
    pictures.push_back(picture);
    const long plainBefore = PlainBitmapsRead(), decodedBefore = PicturesDecoded();
    const bool loaded =
        picture->bChargeMemoire(c.bytes.data(), static_cast<uint32_t>(c.bytes.size()), ox::kImageFormatMemory, 0);
    EXPECT_EQ(PlainBitmapsRead(), plainBefore);
    EXPECT_EQ(PicturesDecoded(), decodedBefore + 1);
    if (c.loads >= 0) EXPECT_EQ(loaded, c.loads == 1);
    if (loaded) {
      EXPECT_GT(picture->nGetLargeur(), 0);
      EXPECT_GT(picture->nGetHauteur(), 0);
    }
  }
  module->Libere();
}

// A buffer for a saved picture.
class SavedBytes final : public ITampon {
 public:
  SavedBytes() {
    pDonnees = nullptr;
    nTaille = 0;
  }
  void OXTHISCALL Detruit(uint32_t) override {}
  void OXTHISCALL Alloue(uint32_t size) override {
    bytes.resize(size);
    pDonnees = size == 0 ? nullptr : bytes.data();
    nTaille = size;
  }
  std::vector<uint8_t> bytes;
};

// Four colours and a transparent band; then more colours than a palette holds, in a picture large enough that the
// code table fills and starts again.
uint32_t FourColours(int x, int y) {
  if (y >= 16) return 0;
  constexpr uint32_t colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF808080};
  return colours[(x / 8) % 4];
}
uint32_t ManyColours(int x, int y) {
  return 0xFF000000u | (uint32_t(x * 3 % 256) << 16) | (uint32_t(y * 5 % 256) << 8) | uint32_t((x ^ y) & 0xFF);
}

TEST_F(PictureTest, ASavedGifReadsBackWithItsPixels) {
  IImagePeintre* colours = PictureOf(MakePng(32, 20, &FourColours));
  SavedBytes saved;
  ASSERT_TRUE(colours->bSauveTampon(&saved, 4));
  ASSERT_GT(saved.bytes.size(), 40u);
  EXPECT_EQ(std::string(saved.bytes.begin(), saved.bytes.begin() + 6), "GIF89a");
  EXPECT_EQ(saved.bytes.back(), 0x3B);
  IImagePeintre* gif = PictureOf(saved.bytes);
  EXPECT_STREQ(gif->pszGetFormat(), L"GIF");
  ASSERT_EQ(gif->nGetLargeur(), 32);
  ASSERT_EQ(gif->nGetHauteur(), 20);
  const RectPeintre rect{0, 0, 32, 20};
  painter->DessineImage(gif, nullptr, &rect);
  EXPECT_TRUE(bitmap.RegionIs({0, 0, 8, 16}, kRed));
  EXPECT_TRUE(bitmap.RegionIs({8, 0, 16, 16}, RGB(0, 255, 0)));
  EXPECT_TRUE(bitmap.RegionIs({16, 0, 24, 16}, kBlue));
  EXPECT_TRUE(bitmap.RegionIs({24, 0, 32, 16}, RGB(128, 128, 128)));
  EXPECT_TRUE(bitmap.RegionIs({0, 16, 32, 20}, kWhite));  // transparent: what was there shows

  IImagePeintre* many = PictureOf(MakePng(200, 120, &ManyColours));
  SavedBytes cube;
  ASSERT_TRUE(many->bSauveTampon(&cube, 4));
  IImagePeintre* back = PictureOf(cube.bytes);
  ASSERT_EQ(back->nGetLargeur(), 200);
  const RectPeintre whole{0, 0, 200, 120};
  painter->DessineImage(back, nullptr, &whole);
  // Each pixel is the nearest colour of the cube: within half a step of its own.
  int worst = 0;
  for (int y = 0; y < 120; y += 7) {
    for (int x = 0; x < 200; x += 3) {
      const uint32_t want = ManyColours(x, y);
      const COLORREF got = bitmap.Pixel(x, y);
      worst = std::max({worst, std::abs(int((want >> 16) & 0xFF) - int(GetRValue(got))),
                        std::abs(int((want >> 8) & 0xFF) - int(GetGValue(got))),
                        std::abs(int(want & 0xFF) - int(GetBValue(got)))});
    }
  }
  EXPECT_LE(worst, 26);
}

TEST_F(PictureTest, PartOfAPictureStretchesIntoItsDestination) {
  IImagePeintre* strip = PictureOf(MakePng(40, 10, &Strip));
  const RectPeintre source{20, 0, 10, 10};  // the blue cell
  const RectPeintre destination{0, 0, 40, 40};
  painter->DessinePartieImage(strip, &source, &destination, nullptr);
  EXPECT_TRUE(bitmap.RegionIs({2, 2, 38, 38}, kBlue));
  EXPECT_EQ(bitmap.Pixel(41, 20), kWhite);
}

TEST_F(PictureTest, ZoneModesDrawAtSizeStretchedOrRepeated) {
  // The red cell (10 x 10) of the strip into 30 x 20 zones: at its size, stretched, repeated.
  IImagePeintre* strip = PictureOf(MakePng(40, 10, &Strip));
  const RectPeintre source{0, 0, 10, 10};
  Parameters parameters;
  parameters.options = 1;
  const RectPeintre natural{0, 0, 30, 20};
  painter->DessinePartieImage(strip, &source, &natural, &parameters);
  EXPECT_TRUE(bitmap.RegionIs({0, 0, 10, 10}, kRed));
  EXPECT_EQ(bitmap.Pixel(15, 5), kWhite);
  parameters.options = 3;
  const RectPeintre stretched{40, 0, 30, 20};
  painter->DessinePartieImage(strip, &source, &stretched, &parameters);
  EXPECT_TRUE(bitmap.RegionIs({41, 1, 69, 19}, kRed));
  EXPECT_EQ(bitmap.Pixel(70, 10), kWhite);
  // Repeated: the blue cell tiles the zone and stops at its edge.
  bitmap.Fill(kWhite);
  const RectPeintre blue{20, 0, 10, 10};
  parameters.options = 4;
  const RectPeintre repeated{5, 5, 25, 15};
  painter->DessinePartieImage(strip, &blue, &repeated, &parameters);
  EXPECT_TRUE(bitmap.RegionIs({5, 5, 30, 20}, kBlue));
  EXPECT_EQ(bitmap.Pixel(30, 10), kWhite);
  EXPECT_EQ(bitmap.Pixel(10, 20), kWhite);
}

TEST_F(PictureTest, CompanionDrawsOntoAnyDeviceContextAndTransparencyIsReported) {
  IImagePeintre* strip = PictureOf(MakePng(40, 10, &Strip));
  ICompagnonImage* companion = strip->pclGetCompagnon();
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(companion->nAjouteReference(), 2);  // the picture's own count
  Bitmap other(10, 10);
  const RectPeintre source{20, 0, 10, 10}, destination{0, 0, 10, 10};
  Parameters parameters;
  companion->DessineZone(other.Dc(), &source, &destination, &parameters);
  EXPECT_EQ(other.Pixel(5, 5), kBlue);
  EXPECT_EQ(companion->nLibere(), 1);
  EXPECT_FALSE(strip->bEstTransparent());
  EXPECT_TRUE(PictureOf(MakePng(20, 10, &HalfRed))->bEstTransparent());
  EXPECT_TRUE(PictureOf(MakeBmp24(10, 10, &MagentaFramedBlue))->bEstTransparent());
}

TEST_F(PictureTest, ACopyKeepsItsOwnPixelsAndTheBitmapPartAnswersTheSize) {
  IImagePeintre* strip = PictureOf(MakePng(40, 10, &Strip));
  Held<IImagePeintre> copy(strip->pclCopie(0));
  ASSERT_NE(copy.get(), nullptr);
  EXPECT_STREQ(copy->pszGetFormat(), L"PNG");
  Held<IPeintre> into(strip->pclGetPeintre());
  const DescBrosse white = Brush(kWhite);
  const RectPeintre all{0, 0, 40, 10};
  into->Rectangle(&white, nullptr, &all);
  const RectPeintre at{0, 0, 40, 10};
  painter->DessineImage(copy.get(), nullptr, &at);
  EXPECT_TRUE(bitmap.RegionIs({0, 0, 10, 10}, kRed));  // the original's new pixels are not the copy's
  EXPECT_TRUE(bitmap.RegionIs({20, 0, 30, 10}, kBlue));

  ICompagnonImage* part = copy->pclGetCompagnon();
  ASSERT_NE(part, nullptr);
  int32_t width = 0, height = 0;
  part->GetTaille(&width, &height);
  EXPECT_EQ(width, 40);
  EXPECT_EQ(height, 10);
  // Pictures of pixels only; a blank image object has no bitmap part.
  EXPECT_FALSE(part->bEstVectoriel());
  EXPECT_FALSE(copy->bEstVectorielle());
  IFabriquePeintre* module = DrawingModule();
  Held<IImagePeintre> blank(module->pclCreeImage(0));
  module->Libere();
  EXPECT_EQ(blank->pclGetCompagnon(), nullptr);
  Held<IImagePeintre> blankCopy(blank->pclCopie(0));
  ASSERT_NE(blankCopy.get(), nullptr);
  EXPECT_EQ(blankCopy->nGetLargeur(), 0);
}

TEST_F(PictureTest, PainterOfABlankPictureDrawsIntoItWithAlpha) {
  IFabriquePeintre* module = DrawingModule();
  Held<IImagePeintre> canvas(module->pclCreeImage(0));
  module->Libere();
  ASSERT_TRUE(canvas->bCreeSurface(30, 30));
  EXPECT_NE(canvas->hGetDC(), nullptr);
  EXPECT_EQ(canvas->pclGetSurface()->hGetDC(), canvas->hGetDC());
  {
    Held<IPeintre> inside(canvas->pclGetPeintre());
    EXPECT_EQ(inside->pclGetImage(0), canvas.get());
    const DescBrosse red = Brush(kRed);
    const RectPeintre square{0, 0, 10, 10};
    inside->Rectangle(&red, nullptr, &square);
  }
  const RectPeintre at{50, 50, 30, 30};
  painter->DessineImage(canvas.get(), nullptr, &at);
  EXPECT_TRUE(bitmap.RegionIs({50, 50, 60, 60}, kRed));
  EXPECT_TRUE(bitmap.RegionIs({60, 60, 80, 80}, kWhite));  // the rest stayed transparent
  // A painter asked of the module for the picture's own device context draws into the picture alike.
  {
    IFabriquePeintre* again = DrawingModule();
    Held<IPeintre> onDc(again->pclCreePeintre(canvas->hGetDC(), 0));
    again->Libere();
    EXPECT_EQ(onDc->pclGetImage(0), canvas.get());
    const DescBrosse blue = Brush(kBlue);
    const RectPeintre square{20, 20, 10, 10};
    onDc->Rectangle(&blue, nullptr, &square);
  }
  painter->DessineImage(canvas.get(), nullptr, &at);
  EXPECT_TRUE(bitmap.RegionIs({70, 70, 80, 80}, kBlue));
  EXPECT_TRUE(bitmap.RegionIs({60, 60, 70, 70}, kWhite));
  const RectPeintre crop{0, 0, 10, 5};
  EXPECT_TRUE(canvas->bRecadre(&crop));
  EXPECT_EQ(canvas->nGetLargeur(), 10);
  EXPECT_EQ(canvas->nGetHauteur(), 5);
  const RectPeintre outside{100, 100, 5, 5};
  EXPECT_FALSE(canvas->bRecadre(&outside));
}

TEST_F(PictureTest, ImageModuleMakesPicturesFromBitmaps) {
  auto* images = static_cast<IModuleImage*>(ModuleManager()->pclGetInterface(7, 25, L"MainIMG", nullptr));
  ASSERT_NE(images, nullptr);
  EXPECT_EQ(ModuleManager()->pclGetInterface(1, 24, L"MainIMG", nullptr), nullptr);
  EXPECT_EQ(images->nRefusePartage(), 0);
  // A device-dependent bitmap, as a recoloured resource gives it.
  ox::GdiObject<HBITMAP> handle(CreateCompatibleBitmap(ox::WindowDc(nullptr).get(), 8, 6));
  {
    const ox::MemoryDc memory(CreateCompatibleDC(nullptr));
    const ox::ScopedSelect selected(memory.get(), handle.get());
    const ox::GdiObject<HBRUSH> red(CreateSolidBrush(kRed));
    const RECT all{0, 0, 8, 6};
    FillRect(memory.get(), &all, red.get());
  }
  Held<IImagePeintre> picture(images->pclCreeImageBitmap(handle.get()));
  handle.reset();  // the picture has its own copy
  ASSERT_NE(picture.get(), nullptr);
  EXPECT_EQ(picture->nGetLargeur(), 8);
  EXPECT_EQ(picture->nGetHauteur(), 6);
  const RectPeintre at{0, 0, 8, 6};
  painter->DessineImage(picture.get(), nullptr, &at);
  EXPECT_TRUE(bitmap.RegionIs({0, 0, 8, 6}, kRed));
  EXPECT_EQ(images->pclCreeImageBitmap(nullptr), nullptr);
  images->Libere();
}

// A 16-colour bitmap has no alpha of its own, whatever the decoder says of its palette: its key colour goes.
TEST_F(PictureTest, ASixteenColourBitmapIsKeyedByItsColour) {
  auto* images = static_cast<IModuleImage*>(ModuleManager()->pclGetInterface(7, 25, L"MainIMG", nullptr));
  ASSERT_NE(images, nullptr);
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[16];
  } info{};
  info.header.biSize = sizeof(info.header);
  info.header.biWidth = 8;
  info.header.biHeight = -8;
  info.header.biPlanes = 1;
  info.header.biBitCount = 4;
  info.colours[0] = RGBQUAD{255, 0, 255, 0};  // magenta
  info.colours[1] = RGBQUAD{255, 0, 0, 0};    // blue
  void* bits = nullptr;
  ox::GdiObject<HBITMAP> handle(
      CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
  ASSERT_NE(bits, nullptr);
  // Rows of 4 bytes, two pixels a byte: a frame of 2 pixels in colour 0 around colour 1.
  auto* rows = static_cast<uint8_t*>(bits);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const uint8_t index = x >= 2 && x < 6 && y >= 2 && y < 6 ? 1 : 0;
      rows[y * 4 + x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
  Held<IImagePeintre> picture(images->pclCreeImageBitmap(handle.get()));
  images->Libere();
  ASSERT_NE(picture.get(), nullptr);
  Parameters keyed;  // magenta by default
  const RectPeintre at{0, 0, 8, 8};
  painter->DessineImage(picture.get(), &keyed, &at);
  EXPECT_TRUE(bitmap.RegionIs({2, 2, 6, 6}, kBlue));
  EXPECT_TRUE(bitmap.RegionIs({0, 0, 8, 2}, kWhite));
}

TEST_F(PictureTest, ResourcesLoadAsPicturesOrBitmaps) {
  IFabriquePeintre* module = DrawingModule();
  Held<IImagePeintre> png(module->pclCreeImage(0));
  Held<IImagePeintre> bmp(module->pclCreeImage(0));
  module->Libere();
  HINSTANCE program = GetModuleHandleW(nullptr);
  const auto type = reinterpret_cast<OXMOT>(ox::kImageResourceType);
  ASSERT_TRUE(png->bChargeRessource(nullptr, program, 7, type, 0));
  ASSERT_TRUE(bmp->bChargeRessource(nullptr, program, 8, ox::kImageResourceBitmap, 0));
  EXPECT_STREQ(png->pszGetFormat(), L"PNG");
  EXPECT_EQ(bmp->nGetLargeur(), 4);
  EXPECT_EQ(bmp->nGetHauteur(), 2);
  const RectPeintre first{0, 0, 4, 4}, second{10, 0, 4, 2};
  painter->DessineImage(png.get(), nullptr, &first);
  Parameters keyed;  // magenta is transparent in the bitmap
  painter->DessineImage(bmp.get(), &keyed, &second);
  EXPECT_TRUE(bitmap.RegionIs({0, 0, 2, 2}, kRed));
  EXPECT_TRUE(bitmap.RegionIs({2, 0, 4, 4}, kWhite));
  EXPECT_TRUE(bitmap.RegionIs({10, 0, 12, 2}, kBlue));
  EXPECT_TRUE(bitmap.RegionIs({12, 0, 14, 2}, kWhite));
  // The same resource through its description.
  DescRessourceImage description{sizeof(DescRessourceImage), program, 8, ox::kImageResourceBitmap};
  IFabriquePeintre* again = DrawingModule();
  Held<IImagePeintre> described(again->pclCreeImage(0));
  again->Libere();
  ASSERT_TRUE(described->bChargeDescriptionRessource(nullptr, &description));
  EXPECT_EQ(described->nGetLargeur(), 4);
  description.nTaille = 4;  // a record too short to read
  EXPECT_FALSE(described->bChargeDescriptionRessource(nullptr, &description));
  EXPECT_FALSE(described->bChargeDescriptionRessource(nullptr, nullptr));
  // Missing identifiers and other types fail and leave the picture as it was.
  EXPECT_FALSE(png->bChargeRessource(nullptr, program, 99, type, 0));
  EXPECT_FALSE(png->bChargeRessource(nullptr, program, 8, reinterpret_cast<OXMOT>(L"BIN"), 0));
  EXPECT_EQ(png->nGetLargeur(), 4);
}

TEST_F(PictureTest, ScaledPicturesShowTheirNewPixelsAfterAChange) {
  Parameters stretched;
  stretched.options = 3;
  const RectPeintre rect{0, 0, 40, 40};
  IImagePeintre* picture = PictureOf(MakePng(10, 10, [](int, int) -> uint32_t { return 0xFFFF0000; }));
  painter->DessineImage(picture, &stretched, &rect);
  painter->DessineImage(picture, &stretched, &rect);  // the second time from what was kept
  EXPECT_TRUE(bitmap.RegionIs({0, 0, 40, 40}, kRed));
  const std::vector<uint8_t> blue = MakePng(10, 10, &SolidBlue);
  ASSERT_TRUE(picture->bChargeMemoire(blue.data(), static_cast<uint32_t>(blue.size()), ox::kImageFormatMemory, 0));
  painter->DessineImage(picture, &stretched, &rect);
  EXPECT_TRUE(bitmap.RegionIs({0, 0, 40, 40}, kBlue));

  // A picture that is drawn into shows what was drawn last.
  IFabriquePeintre* module = DrawingModule();
  Held<IImagePeintre> canvas(module->pclCreeImage(0));
  module->Libere();
  ASSERT_TRUE(canvas->bCreeSurface(10, 10));
  const RectPeintre all{0, 0, 10, 10};
  for (const COLORREF colour : {kRed, kBlue}) {
    Held<IPeintre> inside(canvas->pclGetPeintre());
    const DescBrosse fill = Brush(colour);
    inside->Rectangle(&fill, nullptr, &all);
    const RectPeintre at{50, 0, 40, 40};
    painter->DessineImage(canvas.get(), &stretched, &at);
    EXPECT_TRUE(bitmap.RegionIs({50, 0, 90, 40}, colour));
  }
}

}  // namespace
}  // namespace ox::host::test
