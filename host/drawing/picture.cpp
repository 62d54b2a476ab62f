/*
 * Holds a picture as a list of frames with 32-bit pixels and serves it to the library as an image
 * object. The loaders reduce their input to bytes or a bitmap, decode it, and pass the result to
 * Take, so a failed load leaves the former picture in place. Size, saving and keying use the
 * current frame, while cropping, mirroring, turning and copying treat the whole list. Scaled zones
 * are cached by surface address and dropped through Forget when pixels may change. Small helper
 * objects forward to the picture, and the companion draws it through short-lived painters.
 */
#include "picture.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <utility>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/stream.h>

#include "gdi_holders.h"
#include "gdiplus_runtime.h"
#include "painter.h"

namespace ox::host {
namespace {

// The pictures alive now, so that an image object handed back by the library is known to be ours.
struct LivePictures {
  std::mutex lock;
  std::set<const IImagePeintre*> pictures;
};

LivePictures& ThePictures() {
  static auto* live = new LivePictures;  // outlives pictures that are released at the end of the process
  return *live;
}

// Scaled zones kept per picture, and the largest one kept (in pixels).
constexpr size_t kScaledZonesKept = 12;
// 1024 by 1024 is the largest square that still fits. At 4 bytes a pixel that is 4 MiB, so twelve
// kept zones take at most 48 MiB per picture.
constexpr int64_t kLargestScaledZone = 1 << 20;

// Streams are read in blocks of this size; a stream longer than this many blocks is no picture.
constexpr uint32_t kStreamBlock = 64 * 1024;
constexpr uint64_t kLargestPictureFile = 256ull * 1024 * 1024;

// Succeeds only when the whole file was read in one call. After a failure the vector may already
// be resized, so its content counts only when the result is true.
bool ReadFileBytes(const wchar_t* path, std::vector<uint8_t>* bytes) {
  const OwnedFile file(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  LARGE_INTEGER size{};
  // The upper limit also keeps the later casts to size_t and DWORD lossless. An empty file is
  // refused here.
  bool ok = GetFileSizeEx(file.get(), &size) && size.QuadPart > 0 &&
            static_cast<uint64_t>(size.QuadPart) <= kLargestPictureFile;
  if (ok) {
    bytes->resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    ok =
        ReadFile(file.get(), bytes->data(), static_cast<DWORD>(bytes->size()), &read, nullptr) && read == bytes->size();
  }
  return ok;
}

}  // namespace

Picture::Picture() {
  LivePictures& live = ThePictures();
  std::lock_guard guard(live.lock);
  // The set holds the interface address, the same pointer that From is given to look up.
  live.pictures.insert(static_cast<const IImagePeintre*>(this));
}

Picture::~Picture() {
  LivePictures& live = ThePictures();
  std::lock_guard guard(live.lock);
  live.pictures.erase(static_cast<const IImagePeintre*>(this));
}

// Membership is tested before the cast, so a foreign image object is not read. The result carries
// no new reference; the caller must hold one.
Picture* Picture::From(IImagePeintre* image) {
  if (image == nullptr) return nullptr;
  LivePictures& live = ThePictures();
  std::lock_guard guard(live.lock);
  return live.pictures.count(image) != 0 ? static_cast<Picture*>(image) : nullptr;
}

// Finds the picture whose current frame owns this device context, by a walk through the live
// pictures. A device context of a frame that is not selected at the moment gives null. The picture
// is returned without a reference.
Picture* Picture::FromDc(HDC dc) {
  if (dc == nullptr || !Surface::IsSurfaceDc(dc)) return nullptr;  // most are windows' and buffers'
  LivePictures& live = ThePictures();
  std::lock_guard guard(live.lock);
  for (const IImagePeintre* image : live.pictures) {
    auto* picture = static_cast<Picture*>(const_cast<IImagePeintre*>(image));
    const Surface* surface = picture->CurrentSurface();
    if (surface != nullptr && surface->DcIfMade() == dc) return picture;
  }
  return nullptr;
}

long Picture::Live() {
  LivePictures& live = ThePictures();
  std::lock_guard guard(live.lock);
  return static_cast<long>(live.pictures.size());
}

int32_t Picture::nAjouteReference() { return ++references_; }

int32_t Picture::nLibere() {
  const int32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

ISurfacePeintre* Picture::pclGetSurface() {
  // From here on the pixels can change without notice, so the flag makes ScaledZone decline and
  // Forget drops the zones scaled so far.
  drawnInto_ = true;
  Forget();
  return &surfaceObject_;
}

int32_t Picture::nGetLargeur() {
  const Surface* surface = CurrentSurface();
  return surface != nullptr ? surface->Width() : 0;
}

int32_t Picture::nGetHauteur() {
  const Surface* surface = CurrentSurface();
  return surface != nullptr ? surface->Height() : 0;
}

ICompagnonImage* Picture::pclGetCompagnon() { return frames_.empty() ? nullptr : &companion_; }

// Transparent pixels of their own, or, in a picture without alpha, pixels of the default colour key (magenta).
int32_t Picture::nGetBitsParPixel() {
  const Surface* surface = CurrentSurface();
  return surface == nullptr ? 0 : surface->SourceBits();
}

OXBOOL Picture::bEstTransparent() {
  const Surface* surface = CurrentSurface();
  if (surface == nullptr) return OXFALSE;
  const uint32_t key = 0xFFFF00FF;
  const size_t count = static_cast<size_t>(surface->Width()) * surface->Height();
  // GDI may still hold batched drawing for this surface; the flush brings it into memory before
  // the pixels are read directly.
  GdiFlush();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t pixel = surface->Bits()[i];
    // With alpha, one pixel that is not fully opaque is enough; without it, the pixel must equal
    // the key exactly, so 0xFFFE00FF does not count.
    if (surface->HasAlpha() ? (pixel >> 24) != 0xFF : pixel == key) return OXTRUE;
  }
  return OXFALSE;
}

const wchar_t* Picture::pszGetFormat() { return format_.c_str(); }

int32_t Picture::nGetNumeroFormat() {
  struct Number {
    const wchar_t* name;
    int32_t number;
  };
  static constexpr Number numbers[] = {{L"BMP", ox::kImageNumberBmp},   {L"JPEG", ox::kImageNumberJpeg},
                                       {L"GIF", ox::kImageNumberGif},   {L"PNG", ox::kImageNumberPng},
                                       {L"TIFF", ox::kImageNumberTiff}, {L"EMF", ox::kImageNumberEmf},
                                       {L"WMF", ox::kImageNumberWmf},   {L"ICO", ox::kImageNumberIconSizes}};
  for (const Number& number : numbers)
    if (format_ == number.name) return number.number;
  return ox::kImageNumberNone;
}

// Loads either a standard bitmap resource or an encoded picture stored under the module's named
// resource type. The identifier may be a number or a pointer to a name, as the resource functions
// accept both in the same argument.
OXBOOL Picture::bChargeRessource(const void*, HINSTANCE instance, OXMOT identifier, OXMOT type, OXMOT) {
  const auto* name = reinterpret_cast<const wchar_t*>(identifier);
  if (type == ox::kImageResourceBitmap) {
    // LR_CREATEDIBSECTION keeps the bitmap in its own colour depth instead of converting it to the
    // display's.
    const OwnedBitmap bitmap(static_cast<HBITMAP>(LoadImageW(instance, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    if (!bitmap) return OXFALSE;
    return LoadBitmap(bitmap.get()) ? OXTRUE : OXFALSE;
  }
  const auto* resourceType = reinterpret_cast<const wchar_t*>(type);
  // A numeric type must be ruled out first, as wcscmp would take the number for an address and
  // read there.
  if (IS_INTRESOURCE(resourceType) || wcscmp(resourceType, ox::kImageResourceType) != 0) return OXFALSE;
  HRSRC resource = FindResourceW(instance, name, ox::kImageResourceType);
  HGLOBAL block = resource != nullptr ? LoadResource(instance, resource) : nullptr;
  // The bytes belong to the loaded module, so nothing is freed after decoding.
  const void* bytes = block != nullptr ? LockResource(block) : nullptr;
  const DWORD size = resource != nullptr ? SizeofResource(instance, resource) : 0;
  DecodedPicture decoded;
  if (bytes == nullptr || !DecodePicture(bytes, size, &decoded)) return OXFALSE;
  Take(std::move(decoded));
  return OXTRUE;
}

IPeintre* Picture::pclGetPeintre() {
  Surface* surface = CurrentSurface();
  // Without a frame nothing is marked as drawn into and no painter is made.
  if (surface == nullptr) return nullptr;
  drawnInto_ = true;
  Forget();
  // The painter starts with one reference, which passes to the caller, and it keeps this picture
  // referenced while it lives.
  return new Painter(surface->Dc(), nullptr, 0, this);
}

HDC Picture::hGetDC() {
  Surface* surface = CurrentSurface();
  drawnInto_ = true;
  Forget();
  return surface != nullptr ? surface->Dc() : nullptr;
}

// The library's loader object would resolve names of its own; a name here is a path of the file system.
OXBOOL Picture::bChargeFichier(const wchar_t* path, int32_t, void*) {
  std::vector<uint8_t> bytes;
  DecodedPicture decoded;
  if (path == nullptr || !ReadFileBytes(path, &bytes) || !DecodePicture(bytes.data(), bytes.size(), &decoded)) {
    return OXFALSE;
  }
  Take(std::move(decoded));
  return OXTRUE;
}

OXBOOL Picture::bChargeSource(ISourceChargementImage* source, const wchar_t* name, int32_t, int32_t) {
  // The source is only tested for null; the name is then opened as a file path.
  if (source == nullptr) return OXFALSE;
  return bChargeFichier(name, ox::kImageFileKind, nullptr);
}

// Every format GDI+ knows is recognised from the bytes themselves; the format number only tells where they are.
OXBOOL Picture::bChargeMemoire(const void* bytes, uint32_t size, int32_t, int32_t) {
  DecodedPicture decoded;
  if (!DecodePicture(bytes, size, &decoded)) return OXFALSE;
  Take(std::move(decoded));
  return OXTRUE;
}

OXBOOL Picture::bChargeFlux(IXStream* stream, int32_t format, int32_t) {
  if (stream == nullptr) return OXFALSE;
  std::vector<uint8_t> bytes;
  for (;;) {
    const size_t used = bytes.size();
    // Tested before each block is added, which bounds the memory a stream can take and keeps the
    // size within the 32 bits passed on below.
    if (used + kStreamBlock > kLargestPictureFile) return OXFALSE;
    bytes.resize(used + kStreamBlock);
    uint32_t read = 0;
    if (!stream->bLit(bytes.data() + used, kStreamBlock, &read)) return OXFALSE;
    bytes.resize(used + read);
    // A short block marks the end. A stream of exactly 128 KiB takes three reads: two full blocks,
    // then one of 0 bytes.
    if (read < kStreamBlock) break;
  }
  return bChargeMemoire(bytes.data(), static_cast<uint32_t>(bytes.size()), format, 0);
}

// Formats of a saved picture: 1 BMP, 3 JPEG, 4 GIF, 0 and 2 (memory) PNG.
OXBOOL Picture::bSauveTampon(ITampon* buffer, int32_t format) {
  const Surface* surface = CurrentSurface();
  if (buffer == nullptr || surface == nullptr) return OXFALSE;
  PictureFileFormat file = PictureFileFormat::kPng;
  switch (format) {
    case 0:
    case ox::kImageFormatMemory:
      file = PictureFileFormat::kPng;
      break;
    case 1:
      file = PictureFileFormat::kBmp;
      break;
    case 3:
      file = PictureFileFormat::kJpeg;
      break;
    case 4:
      file = PictureFileFormat::kGif;
      break;
    default:
      return OXFALSE;
  }
  std::vector<uint8_t> bytes;
  // Only the current frame is encoded. The buffer counts its size in 32 bits, so a longer result
  // is refused rather than cut.
  if (!EncodePicture(*surface, file, &bytes) || bytes.size() > UINT32_MAX) return OXFALSE;
  buffer->Alloue(static_cast<uint32_t>(bytes.size()));
  // Whether Alloue succeeded is read from the buffer itself: the copy needs a pointer and exactly
  // the size asked for.
  if (bytes.empty() || buffer->pDonnees == nullptr || buffer->nTaille != bytes.size()) return bytes.empty();
  memcpy(buffer->pDonnees, bytes.data(), bytes.size());
  return OXTRUE;
}

OXBOOL Picture::bRecadre(const RectPeintre* rect) {
  if (rect == nullptr || frames_.empty()) return OXFALSE;
  // Right and bottom are exclusive: x 10 with width 20 gives the columns 10 to 29.
  const RECT zone{rect->x, rect->y, rect->x + rect->nLargeur, rect->y + rect->nHauteur};
  // The cropped frames are gathered apart and swapped in at the end, so a failure halfway leaves
  // the picture as it was.
  std::vector<std::unique_ptr<Surface>> cropped;
  for (const auto& frame : frames_) {
    std::unique_ptr<Surface> copy = frame->Copy(zone);
    if (copy == nullptr) return OXFALSE;
    cropped.push_back(std::move(copy));
  }
  frames_ = std::move(cropped);
  Forget();
  keyed_.reset();
  // The old frames are gone and a new surface may get the same address, so the address must not be
  // left to vouch for a keyed copy.
  keyedFrom_ = nullptr;
  return OXTRUE;
}

// Makes a deep copy: each frame gets pixels of its own, so drawing into one picture does not show
// in the other. Selected frame, delays, format and scale come along.
IImagePeintre* Picture::pclCopie(int32_t) {
  auto* copy = new Picture;
  for (const auto& frame : frames_) {
    std::unique_ptr<Surface> pixels = frame->Copy({0, 0, frame->Width(), frame->Height()});
    if (pixels == nullptr) {
      copy->nLibere();
      return nullptr;
    }
    copy->frames_.push_back(std::move(pixels));
  }
  copy->delays_ = delays_;
  copy->animated_ = animated_;
  copy->format_ = format_;
  copy->current_ = current_;
  copy->scale_ = scale_;
  return copy;
}

OXBOOL Picture::bLitEtiquette(int32_t tag, int32_t* value) {
  if (tag != ox::kImageTagOrientation || orientation_ == 0 || frames_.empty()) return OXFALSE;
  if (value != nullptr) *value = orientation_;
  return OXTRUE;
}

IImagePeintre* Picture::pclCopie24() {
  IImagePeintre* copy = pclCopie(0);
  Picture* picture = copy != nullptr ? From(copy) : nullptr;
  if (picture == nullptr) return copy;
  // Every pixel opaque, as a picture of 24 bits has no alpha.
  GdiFlush();
  for (const auto& frame : picture->frames_) {
    const size_t count = static_cast<size_t>(frame->Width()) * frame->Height();
    // Only the alpha byte is set, the colour bytes stay: 0x80800000 becomes 0xFF800000, and a
    // fully transparent 0x00000000 becomes opaque black.
    for (size_t i = 0; i < count; ++i) frame->Bits()[i] |= 0xFF000000u;
    frame->SetHasAlpha(false);
    frame->SetSourceBits(24);
  }
  return copy;
}

// Mirrors each frame in place by swapping pixels across the middle. An odd middle row or column
// stays put: with height 5, rows 0 and 4 and rows 1 and 3 change places, and row 2 remains.
OXBOOL Picture::bMiroir(int32_t direction) {
  if (frames_.empty() || (direction != ox::kImageMirrorVertical && direction != ox::kImageMirrorHorizontal))
    return OXFALSE;
  GdiFlush();
  for (const auto& frame : frames_) {
    const int width = frame->Width(), height = frame->Height();
    if (direction == ox::kImageMirrorVertical) {
      for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width; ++x) std::swap(frame->Pixel(x, y), frame->Pixel(x, height - 1 - y));
    } else {
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x) std::swap(frame->Pixel(x, y), frame->Pixel(width - 1 - x, y));
    }
  }
  Forget();
  return OXTRUE;
}

IImagePeintre* Picture::pclTourne(double degrees) {
  if (frames_.empty()) return nullptr;
  // Quarter turns counter-clockwise, 0 to 3; any other angle cannot be turned here.
  const double quarters = degrees / 90.0;
  const long rounded = lround(quarters);
  // The tolerance absorbs rounding in the division; 45 degrees gives 0.5 quarters and is refused.
  if (fabs(quarters - double(rounded)) > 1e-9) return nullptr;
  // The remainder of a negative number is negative in C++, hence the added 4: -90 degrees gives
  // -1, then 3, and 450 degrees gives 5, then 1.
  const int turns = static_cast<int>(((rounded % 4) + 4) % 4);
  auto* turned = new Picture;
  GdiFlush();
  for (const auto& frame : frames_) {
    const int width = frame->Width(), height = frame->Height();
    const bool across = turns % 2 == 1;
    // An odd number of quarter turns exchanges width and height, so a frame of 4 by 3 becomes 3 by
    // 4.
    std::unique_ptr<Surface> target = Surface::Make(across ? height : width, across ? width : height);
    if (target == nullptr) {
      turned->nLibere();
      return nullptr;
    }
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const uint32_t pixel = frame->Pixel(x, y);
        switch (turns) {
          case 0:
            target->Pixel(x, y) = pixel;
            break;
          case 1:
            // In a frame of 4 by 3 the top right pixel (3, 0) lands at (0, 0), the top left.
            target->Pixel(y, width - 1 - x) = pixel;
            break;  // a quarter counter-clockwise
          case 2:
            target->Pixel(width - 1 - x, height - 1 - y) = pixel;
            break;
          default:
            // In a frame of 4 by 3 the top left pixel (0, 0) lands at (2, 0), the top right.
            target->Pixel(height - 1 - y, x) = pixel;
            break;  // a quarter clockwise
        }
      }
    }
    target->SetHasAlpha(frame->HasAlpha());
    target->SetSourceBits(frame->SourceBits());
    turned->frames_.push_back(std::move(target));
  }
  turned->delays_ = delays_;
  turned->animated_ = animated_;
  turned->format_ = format_;
  turned->current_ = current_;
  turned->scale_ = scale_;
  return turned;
}

OXBOOL Picture::bChargeDescriptionRessource(const void*, const DescRessourceImage* description) {
  // The size field must cover the whole structure before the other fields are read.
  if (description == nullptr || description->nTaille < sizeof(DescRessourceImage)) return OXFALSE;
  return bChargeRessource(nullptr, description->hModule, description->nIdentifiant, description->nType, 0);
}

// A picture with a single frame answers null, as there is nothing to step through.
IAnimationImage* Picture::pclGetAnimation() { return frames_.size() > 1 ? &animation_ : nullptr; }

ISourceImages* Picture::pclGetSourceImages() { return frames_.size() > 1 ? &frameSource_ : nullptr; }

OXBOOL Picture::bCreeSurface(int32_t width, int32_t height) {
  std::unique_ptr<Surface> surface = Surface::Make(width, height);
  if (surface == nullptr) return OXFALSE;
  // The blank surface takes the same way as a decoded picture, so the caches, the selected frame
  // and the format are replaced with it.
  DecodedPicture blank;
  blank.frames.push_back(std::move(surface));
  blank.delays.push_back(0);
  blank.format = L"BMP";
  Take(std::move(blank));
  return OXTRUE;
}

double Picture::dGetEchelle() { return scale_; }

void Picture::SetEchelle(double scale) {
  // Zero, negative and NaN scales fail this test and leave the former scale.
  if (scale > 0) scale_ = scale;
}

bool Picture::LoadBitmap(HBITMAP bitmap) {
  DecodedPicture decoded;
  if (!DecodeBitmap(bitmap, &decoded)) return false;
  Take(std::move(decoded));
  return true;
}

int Picture::SelectFrame(int frame) {
  const int previous = current_;
  // Out-of-range numbers are clamped: with five frames, 9 selects frame 4 and -1 selects frame 0.
  // The former index is returned, so that a caller can put it back.
  if (!frames_.empty()) current_ = std::clamp(frame, 0, static_cast<int>(frames_.size()) - 1);
  return previous;
}

int32_t Picture::FrameDelay(int frame) const {
  return frame >= 0 && frame < static_cast<int>(delays_.size()) ? delays_[frame] : 0;
}

Surface* Picture::CurrentSurface() const {
  // In a picture without frames the index 0 is not below the count 0, so the result is null.
  return current_ < static_cast<int>(frames_.size()) ? frames_[current_].get() : nullptr;
}

// Gives the current frame with the key colour turned transparent. A surface with alpha is returned
// as it is, since its own transparency counts. The copy is kept for one surface and one key at a
// time, and the picture goes on owning it.
Surface* Picture::KeyedSurface(COLORREF key) {
  Surface* surface = CurrentSurface();
  if (surface == nullptr || surface->HasAlpha()) return surface;
  if (keyed_ != nullptr && keyedFrom_ == surface && keyedColour_ == key) return keyed_.get();
  // Scaled zones are recognised by the address of their surface. The next copy could be placed
  // where the replaced one stood, so zones made from the old copy must go first.
  Forget();
  keyed_ = surface->Copy({0, 0, surface->Width(), surface->Height()});
  if (keyed_ == nullptr) return surface;
  // Pixels are 0xAARRGGBB in memory order B, G, R, A; a colour code is 0x00BBGGRR.
  const uint32_t wanted = 0xFF000000 | (GetRValue(key) << 16) | (GetGValue(key) << 8) | GetBValue(key);
  const size_t count = static_cast<size_t>(keyed_->Width()) * keyed_->Height();
  for (size_t i = 0; i < count; ++i) {
    // Colours are multiplied by their alpha, so a transparent pixel has to be zero in all four
    // bytes.
    if (keyed_->Bits()[i] == wanted) keyed_->Bits()[i] = 0;
  }
  keyedFrom_ = surface;
  keyedColour_ = key;
  return keyed_.get();
}

void Picture::Take(DecodedPicture&& decoded) {
  frames_ = std::move(decoded.frames);
  delays_ = std::move(decoded.delays);
  animated_ = decoded.animated;
  format_ = std::move(decoded.format);
  orientation_ = decoded.orientation;
  // The former index may lie beyond the new frames, so the selection starts again at the first.
  current_ = 0;
  Forget();
  keyed_.reset();
  keyedFrom_ = nullptr;
}

void Picture::Forget() { scaled_.clear(); }

// Returns a zone scaled to the given size from the cache, or makes and keeps it. Null means that
// none is available and the caller has to scale by itself. The cache owns the result, which lasts
// until Forget is called or newer zones push it out.
Surface* Picture::ScaledZone(const Surface& surface, const RECT& zone, int width, int height, bool smooth) {
  if (drawnInto_ || width <= 0 || height <= 0 || static_cast<int64_t>(width) * height > kLargestScaledZone) {
    return nullptr;
  }
  for (size_t i = 0; i < scaled_.size(); ++i) {
    const Scaled& kept = scaled_[i];
    if (kept.from == &surface && EqualRect(&kept.zone, &zone) && kept.width == width && kept.height == height &&
        kept.smooth == smooth) {
      // The zone found moves to the front and the ones before it shift back by one: A B C D with a
      // hit on C becomes C A B D. The last entry is thus the one unused for longest.
      std::rotate(scaled_.begin(), scaled_.begin() + static_cast<ptrdiff_t>(i),
                  scaled_.begin() + static_cast<ptrdiff_t>(i) + 1);
      return scaled_.front().pixels.get();
    }
  }
  // A zone is scaled on its own, so that the filter never reads the neighbouring cells; the whole surface is read
  // where it stands.
  const RECT whole{0, 0, surface.Width(), surface.Height()};
  std::unique_ptr<Surface> copy = EqualRect(&zone, &whole) ? nullptr : surface.Copy(zone);
  // Without a copy there are two cases: the whole surface is wanted and serves directly, or
  // copying failed and the part stays null.
  const Surface* part = copy != nullptr ? copy.get() : EqualRect(&zone, &whole) ? &surface : nullptr;
  std::unique_ptr<Surface> pixels = Surface::Make(width, height);
  if (part == nullptr || pixels == nullptr || !GdiplusReady()) return nullptr;
  {
    GdiFlush();
    // Both bitmaps work on the surfaces' own memory without copying it, so they end with this
    // block, before the pixels are handed on. A row is width times 4 bytes.
    Gdiplus::Bitmap source(part->Width(), part->Height(), part->Width() * 4, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(part->Bits()));
    Gdiplus::Bitmap target(width, height, width * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(pixels->Bits()));
    Gdiplus::Graphics graphics(&target);
    // Samples are taken at pixel centres, so the scaled picture is not shifted by half a pixel
    // against its rectangle.
    graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    graphics.SetInterpolationMode(smooth ? Gdiplus::InterpolationModeHighQualityBicubic
                                         : Gdiplus::InterpolationModeBilinear);
    Gdiplus::ImageAttributes attributes;
    attributes.SetWrapMode(Gdiplus::WrapModeTileFlipXY);  // no dark seam at the edges
    graphics.DrawImage(&source, Gdiplus::Rect(0, 0, width, height), 0, 0, part->Width(), part->Height(),
                       Gdiplus::UnitPixel, &attributes);
  }
  pixels->SetHasAlpha(surface.HasAlpha());
  scaled_.insert(scaled_.begin(), Scaled{&surface, zone, width, height, smooth, std::move(pixels)});
  if (scaled_.size() > kScaledZonesKept) scaled_.pop_back();
  return scaled_.front().pixels.get();
}

// Pages and an icon's sizes are counted and selected through the same object, which says it is no animation.
OXBOOL PictureAnimation::bEstActive() { return picture_.Animated() ? OXTRUE : OXFALSE; }
void PictureAnimation::SetRectangle(const RectPeintre* rect) {
  if (rect != nullptr) rectangle_ = *rect;
}
void PictureAnimation::SetParametres(IParamImage* parameters) { parameters_ = parameters; }
int32_t PictureAnimation::nGetNombreImages() { return picture_.FrameCount(); }
void PictureAnimation::SetImageCourante(int32_t frame) { picture_.SelectFrame(frame); }
int32_t PictureAnimation::nGetDelaiImage(int32_t frame) { return picture_.FrameDelay(frame); }

// The former index is returned, not the new one.
int32_t PictureFrames::nSelectionneImage(int32_t frame) { return picture_.SelectFrame(frame); }
IImagePeintre* PictureFrames::pclGetImageCourante() { return &picture_; }

HDC PictureSurfaceObject::hGetDC() { return picture_.hGetDC(); }

// The companion is a part of the picture, so a reference on it has to keep the whole picture
// alive.
int32_t PictureCompanion::nAjouteReference() { return picture_.nAjouteReference(); }
int32_t PictureCompanion::nLibere() { return picture_.nLibere(); }

void PictureCompanion::DessineZone(HDC dc, const RectPeintre* source, const RectPeintre* destination,
                                   IParamImage* parameters) {
  if (dc == nullptr) return;
  // The painter lives for this one call; releasing its only reference destroys it.
  Painter* painter = new Painter(dc, nullptr, 0, nullptr);
  painter->DessinePartieImage(&picture_, source, destination, parameters);
  painter->nLibere();
}

namespace {
// A 32-bit top-down bitmap of a size, selected into a memory device context, with its pixels at hand.
struct PixelCanvas {
  PixelCanvas(HDC model, int width, int height) : dc(CreateCompatibleDC(model)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first, and rows of 32-bit pixels have no padding, so the
    // pixel at x, y is at index y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap = CreateDIBSection(model, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels = static_cast<uint32_t*>(bits);
    if (dc && bitmap) previous = SelectObject(dc, bitmap);
  }
  ~PixelCanvas() {
    // A bitmap cannot be deleted while it is selected into a device context, so the former one
    // goes back first.
    if (previous) SelectObject(dc, previous);
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
  }
  PixelCanvas(const PixelCanvas&) = delete;
  PixelCanvas& operator=(const PixelCanvas&) = delete;
  bool Ready() const { return dc && bitmap && pixels; }

  HDC dc;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  uint32_t* pixels = nullptr;
};

// How far a greyed picture goes towards white, in 256ths.
constexpr int kGreyedLightening = 96;
}  // namespace

// Draws the current picture in lightened greys into the destination set before, keeping its
// transparency. An empty destination draws nothing.
void PictureCompanion::DessineGrise(HDC dc) {
  const int width = destination_.right - destination_.left, height = destination_.bottom - destination_.top;
  if (dc == nullptr || width <= 0 || height <= 0) return;
  // The picture is drawn once over black and once over white: where the two differ it lets the background through,
  // which gives each pixel's coverage, and so its own colour.
  PixelCanvas black(dc, width, height), white(dc, width, height);
  if (!black.Ready() || !white.Ready()) return;
  const RectPeintre zone{0, 0, width, height};
  for (PixelCanvas* canvas : {&black, &white}) {
    const RECT all{0, 0, width, height};
    FillRect(canvas->dc, &all, static_cast<HBRUSH>(GetStockObject(canvas == &black ? BLACK_BRUSH : WHITE_BRUSH)));
    Painter* painter = new Painter(canvas->dc, nullptr, 0, nullptr);
    // Both canvases get the same drawing with the same parameters; only the background may differ,
    // as the coverage is computed from that difference.
    painter->DessineImage(&picture_, parameters_, &zone);
    painter->nLibere();
  }
  GdiFlush();
  // What the destination shows now, for the picture to be laid over.
  PixelCanvas result(dc, width, height);
  if (!result.Ready()) return;
  BitBlt(result.dc, 0, 0, width, height, dc, destination_.left, destination_.top, SRCCOPY);
  GdiFlush();
  for (int i = 0; i < width * height; ++i) {
    const uint32_t b = black.pixels[i], w = white.pixels[i];
    const int channel[3] = {int(b & 0xFF), int((b >> 8) & 0xFF), int((b >> 16) & 0xFF)};
    // A pixel with blue 200 at coverage 128 shows about 100 over black and 227 over white; the
    // difference of 127 leaves alpha 128. One channel suffices, as the background shows through
    // alike in all three.
    const int alpha = 255 - std::max(0, int(w & 0xFF) - channel[0]);
    // Where nothing was drawn, the background read from the destination stays.
    if (alpha <= 0) continue;
    // The colour over black is the colour times its coverage: its luminance, lightened, at that coverage.
    int luminance = (channel[2] * 77 + channel[1] * 150 + channel[0] * 29) / 256;
    // Alpha is the value white has at this coverage. Opaque black goes from 0 to 95 and white
    // stays at 255; a luminance of 100 at alpha 128 becomes 110.
    luminance = luminance + (alpha - luminance) * kGreyedLightening / 256;
    const uint32_t under = result.pixels[i];
    const auto blend = [&](int shift) {
      const int back = int((under >> shift) & 0xFF);
      // The luminance already includes its coverage, so only the background is scaled: 110 at
      // alpha 128 over 255 gives 110 + 127 = 237.
      return uint32_t(std::clamp(luminance + back * (255 - alpha) / 255, 0, 255)) << shift;
    };
    result.pixels[i] = blend(0) | blend(8) | blend(16);
  }
  // The background is already blended in, so a plain copy is enough.
  BitBlt(dc, destination_.left, destination_.top, width, height, result.dc, 0, 0, SRCCOPY);
}

void PictureCompanion::SetDestination(const RECT* rect) {
  if (rect != nullptr) destination_ = *rect;
}

void PictureCompanion::GetTaille(int32_t* width, int32_t* height) {
  if (width != nullptr) *width = picture_.nGetLargeur();
  if (height != nullptr) *height = picture_.nGetHauteur();
}

}  // namespace ox::host
