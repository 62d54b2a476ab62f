/*
 * Builds the inputs of the drawing tests: pens and brushes, image files made in memory, and a
 * painter on the fixture's bitmap. The image makers return whole files as bytes, so tests need no
 * files on disk; PNG goes through GDI+, icons wrap those PNGs, and GIF is written byte by byte.
 * The fixture takes the module only long enough to create a painter or a picture, then releases
 * it. Painters and pictures stay with the fixture until its destructor.
 */
#include "drawing_fixture.h"

#include <string.h>

#include <objbase.h>
#include <shlwapi.h>

#include <ox220obj/module_manager.h>
#include <ox220obj/vm_module_service.h>

#include "drawing/drawing.h"
#include "drawing/gdiplus_encoders.h"
#include "host.h"
#include "support/bmp_file.h"
#include "support/holders.h"
#include "support/leak_check.h"

namespace ox::host::test {
namespace {

// The comma expression turns the registration into an initialiser, so it runs with the static
// initialisation of this unit.
const bool countersRegistered = (RegisterDrawingLeakCounters(&ox::test::RegisterLeakCounter), true);

void Append(std::vector<uint8_t>& bytes, const void* data, size_t size) {
  bytes.insert(bytes.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
}
// Copies the value as it lies in memory, low byte first on Windows, which is the order GIF wants:
// 300 (0x012C) gives 2C 01.
void Append16(std::vector<uint8_t>& bytes, uint16_t value) { Append(bytes, &value, 2); }

}  // namespace

// The caller releases the returned interface with Libere and checks it for null first, as the
// fixture's constructor does.
IFabriquePeintre* DrawingModule() {
  return static_cast<IFabriquePeintre*>(ModuleService()->pclGetInterface(
      ox::kModuleDrawing.nNombre1, ox::kModuleDrawing.nNombre2, ox::kModuleDrawing.pszCle, nullptr));
}

DescStylo Pen(COLORREF colour, int width, uint8_t alpha, uint32_t style) {
  DescStylo pen{};
  pen.nTaille = sizeof(DescStylo);
  pen.nStyle = style;
  pen.nLargeur = width;
  pen.nCouleur = colour;
  pen.nAlpha = alpha;
  pen.nDeux = 2;
  pen.dValeur10 = 10.0;
  pen.dLargeur = width;
  return pen;
}

DescBrosse Brush(COLORREF colour, uint8_t alpha) {
  DescBrosse brush{};
  brush.nTaille = 24;
  brush.nStyle = ox::kBrushFilled;
  brush.nCouleur = colour;
  brush.nAlpha = alpha;
  return brush;
}

// The callback gives 0xAARRGGBB, so a colour without its top byte is fully transparent. The result
// is empty when the encoder cannot save.
std::vector<uint8_t> MakePng(int width, int height, uint32_t (*pixel)(int x, int y)) {
  std::vector<uint32_t> pixels(width * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels[y * width + x] = pixel(x, y);
  }
  // The test's own use of GDI+, started once and left running as the host's is.
  static const bool started = [] {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  EXPECT_TRUE(started);
  std::vector<uint8_t> bytes;
  {
    // The bitmap works directly on the pixels buffer without copying it, so that vector must
    // outlive the image; the inner scope sees to it.
    Gdiplus::Bitmap image(width, height, width * 4, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(pixels.data()));
    CLSID png{};
    EXPECT_TRUE(ox::host::FindImageEncoder(L"image/png", &png));
    const ox::ComPtr<IStream> stream(SHCreateMemStream(nullptr, 0));
    if (image.Save(stream.get(), &png, nullptr) == Gdiplus::Ok) {
      STATSTG stat{};
      stream->Stat(&stat, STATFLAG_NONAME);
      bytes.resize(static_cast<size_t>(stat.cbSize.QuadPart));
      const LARGE_INTEGER start{};
      // Saving leaves the stream at its end; without the seek the read would return nothing.
      stream->Seek(start, STREAM_SEEK_SET, nullptr);
      ULONG read = 0;
      stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read);
    }
  }
  return bytes;
}

std::vector<uint8_t> MakeBmp24(int width, int height, uint32_t (*pixel)(int x, int y)) {
  return ox::test::BmpFile(width, height, [pixel](int x, int y) {
    const uint32_t colour = pixel(x, y);  // 0xRRGGBB
    // RGB puts red in the low byte, so 0x336699 becomes the COLORREF 0x00996633. The top byte of
    // the callback's value is ignored.
    return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
  });
}

// Frames of one colour each: a two-entry palette per frame (the colour, black), 2-bit LZW codes, and a clear
// code before every pixel so that the code width never grows.
namespace {
// MakePng takes a plain function pointer, which cannot capture, so the colour of the icon image
// being made passes through this variable.
uint32_t gIconColour = 0;
uint32_t IconColour(int, int) { return gIconColour; }
}  // namespace

std::vector<uint8_t> MakeIcon(const std::vector<std::pair<int, uint32_t>>& sizes) {
  std::vector<std::vector<uint8_t>> images;
  for (const auto& [side, colour] : sizes) {
    gIconColour = colour;
    images.push_back(MakePng(side, side, &IconColour));
  }
  // The header (reserved, type 1, count), a 16-byte entry per image, then the images.
  std::vector<uint8_t> icon = {0, 0, 1, 0, uint8_t(sizes.size()), 0};
  // Image data starts after the header and all the entries: with two images the first lies at 6 +
  // 32 = 38, and each next one follows the bytes of the one before.
  uint32_t offset = uint32_t(6 + 16 * sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    // A side is stored in one byte, where 0 stands for 256.
    const auto side = uint8_t(sizes[i].first >= 256 ? 0 : sizes[i].first);
    for (const uint8_t byte : {side, side, uint8_t(0), uint8_t(0), uint8_t(1), uint8_t(0), uint8_t(32), uint8_t(0)})
      icon.push_back(byte);
    for (const uint32_t word : {uint32_t(images[i].size()), offset})
      for (int shift = 0; shift < 32; shift += 8) icon.push_back(uint8_t(word >> shift));
    offset += uint32_t(images[i].size());
  }
  for (const auto& image : images) icon.insert(icon.end(), image.begin(), image.end());
  return icon;
}

std::vector<uint8_t> MakeGif(int width, int height, const std::vector<uint32_t>& frameColours,
                             const std::vector<uint16_t>& hundredths) {
  std::vector<uint8_t> bytes;
  Append(bytes, "GIF89a", 6);
  Append16(bytes, static_cast<uint16_t>(width));
  Append16(bytes, static_cast<uint16_t>(height));
  bytes.insert(bytes.end(), {0x00, 0x00, 0x00});  // no global palette
  // Loop forever.
  bytes.insert(bytes.end(), {0x21, 0xFF, 0x0B});
  Append(bytes, "NETSCAPE2.0", 11);
  bytes.insert(bytes.end(), {0x03, 0x01, 0x00, 0x00, 0x00});
  for (size_t frame = 0; frame < frameColours.size(); ++frame) {
    const uint32_t colour = frameColours[frame];
    bytes.insert(bytes.end(), {0x21, 0xF9, 0x04, 0x04});  // no transparency
    // A frame without a delay of its own gets 5 hundredths of a second.
    Append16(bytes, frame < hundredths.size() ? hundredths[frame] : uint16_t(5));
    bytes.insert(bytes.end(), {0x00, 0x00});
    bytes.push_back(0x2C);
    Append16(bytes, 0);
    Append16(bytes, 0);
    Append16(bytes, static_cast<uint16_t>(width));
    Append16(bytes, static_cast<uint16_t>(height));
    bytes.push_back(0x80);  // local palette of 2 entries
    bytes.insert(bytes.end(), {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                               static_cast<uint8_t>(colour), 0, 0, 0});
    bytes.push_back(2);  // minimum code size: codes 0-3 pixels, 4 clear, 5 end, 3 bits each
    std::vector<uint8_t> data;
    uint32_t accumulator = 0;
    int bits = 0;
    // Codes are packed from the low bit up, and full bytes leave at once. A single pixel gives the
    // codes 4, 0, 5, that is 4 + (0 << 3) + (5 << 6) = 0x144: byte 0x44 goes out in the loop and
    // the last bit as 0x01 after it.
    auto emit = [&](uint32_t code) {
      accumulator |= code << bits;
      bits += 3;
      while (bits >= 8) {
        data.push_back(static_cast<uint8_t>(accumulator));
        accumulator >>= 8;
        bits -= 8;
      }
    };
    for (int i = 0; i < width * height; ++i) {
      emit(4);
      emit(0);
    }
    emit(5);
    if (bits > 0) data.push_back(static_cast<uint8_t>(accumulator));
    // A sub-block's length is one byte, so data is cut at 255: 1000 pixels make 2001 codes, 6003
    // bits, 751 bytes, in blocks of 255, 255 and 241. The zero length written after them ends the
    // frame's data.
    for (size_t at = 0; at < data.size(); at += 255) {
      const size_t block = std::min<size_t>(255, data.size() - at);
      bytes.push_back(static_cast<uint8_t>(block));
      Append(bytes, data.data() + at, block);
    }
    bytes.push_back(0);
  }
  bytes.push_back(0x3B);
  return bytes;
}

DrawingTest::DrawingTest() {
  IFabriquePeintre* module = DrawingModule();
  if (module == nullptr) return;
  painter = module->pclCreePeintre(bitmap.Dc(), 0);
  module->Libere();
}

DrawingTest::~DrawingTest() {
  for (IImagePeintre* picture : pictures) picture->nLibere();
  if (painter != nullptr) painter->nLibere();
}

IImagePeintre* DrawingTest::PictureOf(const std::vector<uint8_t>& bytes) {
  IFabriquePeintre* module = DrawingModule();
  IImagePeintre* picture = module->pclCreeImage(0);
  module->Libere();
  // Recorded before loading, so the destructor releases the picture even if the load fails;
  // callers must not release it themselves.
  pictures.push_back(picture);
  EXPECT_TRUE(picture->bChargeMemoire(bytes.data(), static_cast<uint32_t>(bytes.size()), ox::kImageFormatMemory, 0));
  return picture;
}

}  // namespace ox::host::test
