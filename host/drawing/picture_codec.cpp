/*
 * Turns image bytes or a bitmap handle into a DecodedPicture, one 32-bit Surface per frame with
 * its delay, format name and orientation, and turns a Surface back into file bytes. DecodePicture
 * tries a direct reader for uncompressed 24-bit bitmaps first and hands anything else to GDI+,
 * then reads the orientation from the raw bytes. DecodeBitmap copies a 32-bit DIB section itself
 * and shares the GDI+ path for other handles. The decoders fill a local result and move it out at
 * the end, so a failed decode leaves the caller's picture as it was. Two process-wide counters,
 * changed by interlocked operations, record the decoding work.
 */
#include "picture_codec.h"

#include "gif_encoder.h"

#include <shlwapi.h>
#include <string.h>

#include "drawing.h"
#include "gdiplus_runtime.h"

namespace ox::host {
namespace {

// An IStream over a copy of bytes, released with the holder.
class MemoryStream {
 public:
  // SHCreateMemStream takes a 32-bit size, so a larger block gives a null stream instead of a
  // truncated one. Callers must test get() before use.
  MemoryStream(const void* bytes, size_t size)
      : stream_(size <= UINT_MAX ? SHCreateMemStream(static_cast<const BYTE*>(bytes), static_cast<UINT>(size))
                                 : nullptr) {}
  // Starts an empty stream that grows as an encoder writes to it.
  MemoryStream() : stream_(SHCreateMemStream(nullptr, 0)) {}
  // The destructor releases the one reference held, so a copy would release it twice.
  MemoryStream(const MemoryStream&) = delete;
  MemoryStream& operator=(const MemoryStream&) = delete;
  ~MemoryStream() {
    if (stream_ != nullptr) stream_->Release();
  }
  IStream* get() const { return stream_; }

 private:
  IStream* stream_;
};

// Compares the GUID with the known formats in turn; one that matches none gives an empty name. A
// bitmap that GDI+ holds only in memory is named BMP like a bitmap file.
std::wstring FormatName(const GUID& raw) {
  struct Name {
    const GUID* format;
    const wchar_t* name;
  };
  const Name names[] = {{&Gdiplus::ImageFormatPNG, L"PNG"},      {&Gdiplus::ImageFormatGIF, L"GIF"},
                        {&Gdiplus::ImageFormatJPEG, L"JPEG"},    {&Gdiplus::ImageFormatBMP, L"BMP"},
                        {&Gdiplus::ImageFormatIcon, L"ICO"},     {&Gdiplus::ImageFormatTIFF, L"TIFF"},
                        {&Gdiplus::ImageFormatEMF, L"EMF"},      {&Gdiplus::ImageFormatWMF, L"WMF"},
                        {&Gdiplus::ImageFormatMemoryBMP, L"BMP"}};
  for (const Name& name : names) {
    if (IsEqualGUID(raw, *name.format)) return name.name;
  }
  return L"";
}

// The frame delays of an animated picture, in milliseconds (GIF's hundredths of a second; 100 ms when unset).
std::vector<int32_t> FrameDelays(Gdiplus::Bitmap& bitmap, UINT frames) {
  // Each frame starts at 100 ms, so a missing property, a failed read, a short list or a zero
  // entry leaves that default standing.
  std::vector<int32_t> delays(frames, 100);
  const UINT size = bitmap.GetPropertyItemSize(PropertyTagFrameDelay);
  if (size == 0) return delays;
  // The property is a header followed by its values in the same block, and item->value points into
  // this buffer, which must therefore outlive the loop below.
  std::vector<uint8_t> buffer(size);
  auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(buffer.data());
  if (bitmap.GetPropertyItem(PropertyTagFrameDelay, size, item) != Gdiplus::Ok) return delays;
  // The property may hold fewer or more 4-byte delays than there are frames; the smaller count
  // bounds both arrays.
  const UINT count = std::min<UINT>(frames, item->length / 4);
  for (UINT i = 0; i < count; ++i) {
    int32_t hundredths = 0;
    memcpy(&hundredths, static_cast<const uint8_t*>(item->value) + 4 * i, 4);
    // A stored 5 becomes 50 ms.
    if (hundredths > 0) delays[i] = hundredths * 10;
  }
  return delays;
}

// Has GDI+ convert the active frame to premultiplied 32-bit pixels straight into the surface's own
// memory: with the user input buffer flag, LockBits fills Scan0 instead of allocating a buffer.
// The surface must have the bitmap's size, with rows packed at width * 4 bytes.
bool CopyFrame(Gdiplus::Bitmap& bitmap, Surface& surface) {
  Gdiplus::BitmapData data{};
  data.Width = surface.Width();
  data.Height = surface.Height();
  data.Stride = surface.Width() * 4;
  data.PixelFormat = PixelFormat32bppPARGB;
  data.Scan0 = surface.Bits();
  Gdiplus::Rect all(0, 0, surface.Width(), surface.Height());
  if (bitmap.LockBits(&all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf, PixelFormat32bppPARGB,
                      &data) != Gdiplus::Ok) {
    return false;
  }
  bitmap.UnlockBits(&data);
  return true;
}

// Whether the decoded pixels carry transparency of their own, so that no colour key applies. A paletted picture
// (a 4- or 8-bit bitmap, a GIF) has it only where its palette makes some pixel transparent: the decoder may flag
// one whose palette is all opaque, and the key colour of its pictures would then show.
bool HasAlpha(Gdiplus::Bitmap& bitmap, Surface& surface) {
  // For a paletted format the answer comes from the surface's pixels, so CopyFrame must have
  // filled the surface before this call. Other formats are answered from the bitmap's flags and
  // pixel format alone.
  const Gdiplus::PixelFormat format = bitmap.GetPixelFormat();
  const bool claimed = (bitmap.GetFlags() & Gdiplus::ImageFlagsHasAlpha) != 0 || Gdiplus::IsAlphaPixelFormat(format);
  if (!claimed || !Gdiplus::IsIndexedPixelFormat(format)) return claimed;
  const size_t count = static_cast<size_t>(surface.Width()) * surface.Height();
  for (size_t i = 0; i < count; ++i)
    if ((surface.Bits()[i] >> 24) != 0xFF) return true;
  return false;
}

bool DecodeGdiplus(Gdiplus::Bitmap& bitmap, DecodedPicture* picture) {
  if (bitmap.GetLastStatus() != Gdiplus::Ok) return false;
  GUID raw{};
  bitmap.GetRawFormat(&raw);
  DecodedPicture decoded;
  decoded.format = FormatName(raw);

  // The frames: time for animated GIFs, pages for TIFFs; a plain picture has one.
  GUID dimension = Gdiplus::FrameDimensionPage;
  UINT frames = 1;
  if (const UINT dimensions = bitmap.GetFrameDimensionsCount(); dimensions > 0) {
    std::vector<GUID> list(dimensions);
    if (bitmap.GetFrameDimensionsList(list.data(), dimensions) == Gdiplus::Ok) {
      // Only the first frame dimension is used; its GUID later decides whether the frames count as
      // an animation.
      dimension = list[0];
      frames = std::max<UINT>(1, bitmap.GetFrameCount(&dimension));
    }
  }
  for (UINT frame = 0; frame < frames; ++frame) {
    // GDI+ keeps one active frame per bitmap, and the size, copy and alpha test below all read
    // that one, so the selection has to come first.
    if (frames > 1 && bitmap.SelectActiveFrame(&dimension, frame) != Gdiplus::Ok) return false;
    std::unique_ptr<Surface> surface =
        Surface::Make(static_cast<int>(bitmap.GetWidth()), static_cast<int>(bitmap.GetHeight()));
    if (surface == nullptr || !CopyFrame(bitmap, *surface)) return false;
    surface->SetHasAlpha(HasAlpha(bitmap, *surface));
    surface->SetSourceBits(static_cast<int>(Gdiplus::GetPixelFormatSize(bitmap.GetPixelFormat())));
    decoded.frames.push_back(std::move(surface));
  }
  // The delays run parallel to the frames: a single picture gets one entry of 0.
  decoded.delays = frames > 1 ? FrameDelays(bitmap, frames) : std::vector<int32_t>(1, 0);
  // Several frames in another dimension, such as the pages of a TIFF, are kept but not marked as
  // animated.
  decoded.animated = frames > 1 && IsEqualGUID(dimension, Gdiplus::FrameDimensionTime);
  *picture = std::move(decoded);
  return true;
}

}  // namespace

namespace {
volatile long gDecoded = 0;
volatile long gPlainBitmapsRead = 0;
}  // namespace

// Exchanging 0 for 0 changes nothing and returns the current value as an atomic read.
long PicturesDecoded() { return InterlockedCompareExchange(&gDecoded, 0, 0); }
long PlainBitmapsRead() { return InterlockedCompareExchange(&gPlainBitmapsRead, 0, 0); }

namespace {
// A plain 24-bit bitmap file (the common header, no compression), read straight into a surface: the pixels are only
// widened to 32 bits, which spares the general decoder's stream, conversion and copy. Any other file is left to it.
bool DecodePlainBitmap(const void* bytes, size_t size, DecodedPicture* picture) {
  if (size < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) return false;
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER info{};
  memcpy(&file, bytes, sizeof file);
  memcpy(&info, static_cast<const uint8_t*>(bytes) + sizeof file, sizeof info);
  constexpr WORD kBitmapMark = 0x4D42;  // "BM"
  constexpr LONG kLargestSide = 1 << 15;
  // The limits on the sides also keep the arithmetic below in range: the negated height cannot
  // overflow, and a width above 0 makes the stride non-zero for the division.
  if (file.bfType != kBitmapMark || info.biSize != sizeof info || info.biPlanes != 1 || info.biBitCount != 24 ||
      info.biCompression != BI_RGB || info.biWidth <= 0 || info.biWidth > kLargestSide || info.biHeight == 0 ||
      info.biHeight < -kLargestSide || info.biHeight > kLargestSide) {
    return false;
  }
  const int width = info.biWidth;
  const int height = info.biHeight < 0 ? -info.biHeight : info.biHeight;
  // Rows in the file are padded to a multiple of 4 bytes: a width of 5 takes 15 bytes of pixels
  // and a stride of 16.
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  const size_t offset = file.bfOffBits;
  // The pixels may not overlap the two headers, and every row must be present with its padding.
  // Dividing the remaining bytes by the stride avoids a product of stride and height that could
  // overflow.
  if (offset < sizeof file + sizeof info || offset > size || (size - offset) / stride < static_cast<size_t>(height))
    return false;
  std::unique_ptr<Surface> surface = Surface::Make(width, height);
  if (surface == nullptr) return false;
  // GDI may batch drawing calls; flushing finishes them before the surface's memory is written
  // directly.
  GdiFlush();
  const auto* pixels = static_cast<const uint8_t*>(bytes) + offset;
  for (int y = 0; y < height; ++y) {
    // Rows are stored from the bottom up unless the height is negative.
    const uint8_t* from = pixels + stride * static_cast<size_t>(info.biHeight < 0 ? y : height - 1 - y);
    uint32_t* to = surface->Bits() + static_cast<size_t>(y) * width;
    // The file stores blue, green, red; the bytes 10 20 30 (hex) become 0xFF302010, fully opaque.
    for (int x = 0; x < width; ++x, from += 3) to[x] = 0xFF000000u | (from[2] << 16) | (from[1] << 8) | from[0];
  }
  surface->SetHasAlpha(false);
  surface->SetSourceBits(24);
  DecodedPicture decoded;
  decoded.frames.push_back(std::move(surface));
  decoded.delays.assign(1, 0);
  decoded.format = L"BMP";
  *picture = std::move(decoded);
  return true;
}
}  // namespace

bool DecodePicture(const void* bytes, size_t size, DecodedPicture* picture) {
  if (bytes == nullptr || size == 0) return false;
  // This path needs no GDI+, so it is tried before GdiplusReady and works even when that fails.
  if (DecodePlainBitmap(bytes, size, picture)) {
    InterlockedIncrement(&gDecoded);
    InterlockedIncrement(&gPlainBitmapsRead);
    return true;
  }
  if (!GdiplusReady()) return false;
  InterlockedIncrement(&gDecoded);
  // Declared before the bitmap so that it is destroyed after it: GDI+ may read from the stream for
  // as long as the bitmap exists.
  const MemoryStream stream(bytes, size);
  if (stream.get() == nullptr) return false;
  Gdiplus::Bitmap bitmap(stream.get());
  if (!DecodeGdiplus(bitmap, picture)) return false;
  picture->orientation = ExifOrientation(bytes, size);
  // GDI+ may name a decoded icon a memory bitmap: an icon file's header (reserved 0, type 1, a count) tells.
  const auto* header = static_cast<const uint8_t*>(bytes);
  // Must follow the decoding, since it replaces the format name that DecodeGdiplus has set.
  if (size >= 6 && header[0] == 0 && header[1] == 0 && header[2] == 1 && header[3] == 0 && (header[4] | header[5]))
    picture->format = L"ICO";
  return true;
}

namespace {
// The orientation tag of the first directory of an EXIF block (a TIFF structure), 0 when it has none.
int32_t OrientationInTiff(const uint8_t* tiff, size_t size) {
  // The header takes 8 bytes: the byte order mark, a 16-bit number not checked here, and the
  // 32-bit offset of the first directory.
  if (size < 8) return 0;
  const bool little = tiff[0] == 'I' && tiff[1] == 'I';
  if (!little && !(tiff[0] == 'M' && tiff[1] == 'M')) return 0;
  // Neither reader checks bounds; each use below is preceded by a test that its bytes lie within
  // size.
  const auto word = [&](size_t at) -> uint32_t {
    return little ? tiff[at] | (tiff[at + 1] << 8) : (tiff[at] << 8) | tiff[at + 1];
  };
  const auto dword = [&](size_t at) -> uint32_t {
    return little ? word(at) | (word(at + 2) << 16) : (word(at) << 16) | word(at + 2);
  };
  const size_t directory = dword(4);
  // Leaves room for the 2-byte entry count; size is at least 8 here, so the subtraction cannot
  // wrap.
  if (directory > size - 2) return 0;
  const size_t count = word(directory);
  constexpr uint32_t kOrientationTag = 0x112;
  constexpr uint32_t kShort = 3;
  constexpr size_t kEntry = 12;
  for (size_t i = 0; i < count; ++i) {
    // An entry holds a tag, a type, a 4-byte count and a 4-byte value field. With the directory at
    // 8, the first entry is at 10 and its value at 18; a short sits in the first two bytes of that
    // field in either byte order.
    const size_t entry = directory + 2 + i * kEntry;
    if (entry + kEntry > size) return 0;
    if (word(entry) == kOrientationTag && word(entry + 2) == kShort) return static_cast<int32_t>(word(entry + 8));
  }
  return 0;
}
}  // namespace

// Walks the container of a PNG or JPEG to its EXIF block without decoding pixels. Other formats,
// damaged lengths and files without the block give 0.
int32_t ExifOrientation(const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (bytes == nullptr || size < 8) return 0;
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (memcmp(bytes, kPng, 8) == 0) {
    // Chunks: length, type, data, CRC; the EXIF block is the data of "eXIf".
    for (size_t at = 8; at + 12 <= size;) {
      const size_t length = (size_t(bytes[at]) << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3];
      // The loop condition guarantees 12 bytes from here, so the subtraction cannot wrap; a chunk
      // running past the end stops the search.
      if (length > size - at - 12) return 0;
      if (memcmp(bytes + at + 4, "eXIf", 4) == 0) return OrientationInTiff(bytes + at + 8, length);
      // The search ends at the image data, so an EXIF chunk placed after it is not found.
      if (memcmp(bytes + at + 4, "IDAT", 4) == 0) return 0;
      // The 12 bytes are the length, type and CRC fields. A first chunk at 8 with 13 bytes of data
      // puts the next at 33.
      at += 12 + length;
    }
    return 0;
  }
  if (bytes[0] != 0xFF || bytes[1] != 0xD8) return 0;
  // Segments: marker, big-endian length counting itself; the EXIF block follows "Exif\0\0" in APP1.
  for (size_t at = 2; at + 4 <= size && bytes[at] == 0xFF;) {
    const uint8_t marker = bytes[at + 1];
    const size_t length = (size_t(bytes[at + 2]) << 8) | bytes[at + 3];
    // A length below 2 could not cover its own field. Marker 0xDA starts the scan, after which
    // compressed data follows instead of a plain run of segments.
    if (length < 2 || length > size - at - 2 || marker == 0xDA) return 0;
    // The 8 bytes are the length field and the signature. For a segment at 2 with length 100, the
    // TIFF structure starts at 12 and has 92 bytes.
    if (marker == 0xE1 && length >= 8 && memcmp(bytes + at + 4, "Exif\0\0", 6) == 0)
      return OrientationInTiff(bytes + at + 10, length - 8);
    at += 2 + length;
  }
  return 0;
}

bool DecodeBitmap(HBITMAP handle, DecodedPicture* picture) {
  if (handle == nullptr || !GdiplusReady()) return false;
  DIBSECTION section{};
  // GetObjectW fills the whole DIBSECTION only for a DIB section; for a device-dependent bitmap it
  // returns a smaller size, and the GDI+ path below takes over.
  if (GetObjectW(handle, sizeof(section), &section) == sizeof(section) && section.dsBm.bmBitsPixel == 32 &&
      section.dsBm.bmBits != nullptr) {
    // A 32-bit DIB section: its fourth byte is alpha only when some pixel uses it.
    const int width = section.dsBm.bmWidth, height = section.dsBm.bmHeight;
    std::unique_ptr<Surface> surface = Surface::Make(width, height);
    if (surface == nullptr) return false;
    const bool bottomUp = section.dsBmih.biHeight > 0;
    bool alpha = false;
    for (int y = 0; y < height; ++y) {
      const auto* row = static_cast<const uint32_t*>(section.dsBm.bmBits) +
                        static_cast<size_t>(bottomUp ? height - 1 - y : y) * width;
      for (int x = 0; x < width; ++x) alpha = alpha || (row[x] >> 24) != 0;
      memcpy(&surface->Pixel(0, y), row, static_cast<size_t>(width) * 4);
    }
    // With all fourth bytes at 0 the picture would be wholly transparent, so each pixel is made
    // opaque: 0x00123456 becomes 0xFF123456.
    if (!alpha) {
      for (int i = 0; i < width * height; ++i) surface->Bits()[i] |= 0xFF000000;
    }
    surface->SetHasAlpha(alpha);
    DecodedPicture decoded;
    decoded.format = L"BMP";
    decoded.frames.push_back(std::move(surface));
    decoded.delays.push_back(0);
    *picture = std::move(decoded);
    return true;
  }
  // Other depths and device-dependent bitmaps are converted by GDI+, with no palette supplied.
  Gdiplus::Bitmap bitmap(handle, nullptr);
  if (!DecodeGdiplus(bitmap, picture)) return false;
  picture->format = L"BMP";
  return true;
}

// The contents of bytes count only when the result is true; a failure late in the reading can
// leave it resized.
bool EncodePicture(const Surface& surface, PictureFileFormat format, std::vector<uint8_t>* bytes) {
  // GDI+ here writes a GIF's header and no pixels: the host writes its own.
  if (format == PictureFileFormat::kGif) return EncodeGif(surface, bytes);
  if (!GdiplusReady()) return false;
  const wchar_t* mime = L"image/png";
  switch (format) {
    case PictureFileFormat::kBmp:
      mime = L"image/bmp";
      break;
    case PictureFileFormat::kPng:
      mime = L"image/png";
      break;
    case PictureFileFormat::kJpeg:
      mime = L"image/jpeg";
      break;
    case PictureFileFormat::kGif:
      mime = L"image/gif";
      break;
  }
  CLSID encoder{};
  if (!FindImageEncoder(mime, &encoder)) return false;
  GdiFlush();
  // This bitmap wraps the surface's memory without copying it, so pending GDI drawing is flushed
  // first and the surface must stay alive until Save is done.
  Gdiplus::Bitmap bitmap(surface.Width(), surface.Height(), surface.Width() * 4, PixelFormat32bppPARGB,
                         reinterpret_cast<BYTE*>(surface.Bits()));
  const MemoryStream stream;
  if (stream.get() == nullptr || bitmap.Save(stream.get(), &encoder, nullptr) != Gdiplus::Ok) return false;
  STATSTG stat{};
  // The size must fit in 32 bits because Read takes a ULONG count.
  if (stream.get()->Stat(&stat, STATFLAG_NONAME) != S_OK || stat.cbSize.QuadPart > UINT32_MAX) return false;
  bytes->resize(static_cast<size_t>(stat.cbSize.QuadPart));
  const LARGE_INTEGER start{};
  // Saving leaves the position after the written data; without this rewind the read would not
  // start at the first byte.
  stream.get()->Seek(start, STREAM_SEEK_SET, nullptr);
  ULONG read = 0;
  // An empty result counts as success without a read, while a short read counts as failure.
  return bytes->empty() ||
         (stream.get()->Read(bytes->data(), static_cast<ULONG>(bytes->size()), &read) == S_OK && read == bytes->size());
}

}  // namespace ox::host
