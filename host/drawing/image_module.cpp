// The image module "MainIMG": pictures made from bitmaps for the library's caches of system-coloured bitmaps, and
// pictures loaded by name or from bytes for the application context's loaders. Each request gives a module object,
// released by its holder. The stand-in host knows no control's picture source: a name given with one is read as a
// path of the file system, as a name without one.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <atomic>
#include <string>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/image_module.h>
#include <ox220obj/module_manager.h>

#include "drawing.h"
#include "gdi_holders.h"
#include "image_module.h"
#include "picture.h"
#include "picture_codec.h"
#include "services/module_registry.h"

namespace ox::host {
namespace {

std::atomic<long> liveImageModules{0};
std::atomic<long> liveLoadedPictures{0};
// The palette that a window last handed to an image module, and its mode word.
std::atomic<HPALETTE> lastPalette{nullptr};
std::atomic<int32_t> lastPaletteMode{0};
// Set by a test to make every bitmap encoding fail.
std::atomic<bool> bitmapEncodingFails{false};

// A picture loaded by name: the picture of the drawing module, the flags it was given and where it shows.
class LoadedPicture final : public IImageChargee {
 public:
  explicit LoadedPicture(Picture* picture) : picture_(picture) { ++liveLoadedPictures; }
  LoadedPicture(const LoadedPicture&) = delete;
  LoadedPicture& operator=(const LoadedPicture&) = delete;

  int32_t OXSTDCALL nLibere() override {
    const int32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  void OXSTDCALL AppliqueDrapeaux(uint32_t flags) override { flags_ = flags; }
  void OXSTDCALL SetRectangle(const RectPeintre* rect) override {
    if (rect != nullptr) rectangle_ = *rect;
  }
  void OXSTDCALL GetTaille(int32_t* width, int32_t* height) override {
    if (width != nullptr) *width = picture_->nGetLargeur();
    if (height != nullptr) *height = picture_->nGetHauteur();
  }
  // The stand-in host keeps pictures at the resolution of their files.
  double OXSTDCALL rGetEchelle() override { return 1.0; }

 private:
  ~LoadedPicture() {
    picture_->nLibere();
    --liveLoadedPictures;
  }

  std::atomic<int32_t> references_{1};
  Picture* picture_;
  uint32_t flags_ = 0;
  RectPeintre rectangle_{};
};

// A picture of a file, or null.
Picture* PictureOfFile(const wchar_t* name) {
  if (name == nullptr || name[0] == 0) return nullptr;
  auto* picture = new Picture;
  if (picture->bChargeFichier(name, ox::kImageFileKind, nullptr)) return picture;
  picture->nLibere();
  return nullptr;
}

Picture* PictureOfBytes(const void* bytes, uint32_t size) {
  if (bytes == nullptr || size == 0) return nullptr;
  auto* picture = new Picture;
  if (picture->bChargeMemoire(bytes, size, ox::kImageFormatMemory, 0)) return picture;
  picture->nLibere();
  return nullptr;
}

// The module object of one request; the application context keeps it and releases it.
class ImageModule final : public IModuleImage {
 public:
  ImageModule() { ++liveImageModules; }
  ImageModule(const ImageModule&) = delete;
  ImageModule& operator=(const ImageModule&) = delete;

  void OXSTDCALL Libere() override { delete this; }
  IImageChargee* OXSTDCALL pclChargeImage(const wchar_t* name, int32_t) override { return Loaded(PictureOfFile(name)); }
  IImageChargee* OXSTDCALL pclChargeImageDrapeaux(const wchar_t* name, uint32_t flags, int32_t) override {
    IImageChargee* loaded = Loaded(PictureOfFile(name));
    if (loaded != nullptr) loaded->AppliqueDrapeaux(flags);
    return loaded;
  }
  const wchar_t* OXSTDCALL pszChargeOctets(const void* bytes, uint32_t size) override {
    return Described(PictureOfBytes(bytes, size));
  }
  // The format number only tells where bytes come from: every format is recognised from the bytes themselves.
  const wchar_t* OXSTDCALL pszChargeBloc(const void* block, uint32_t size, int32_t) override {
    return Described(PictureOfBytes(block, size));
  }
  const wchar_t* OXSTDCALL pszChargeFichier(const wchar_t* name) override { return Described(PictureOfFile(name)); }
  const wchar_t* OXSTDCALL pszChargeSource(void*, const wchar_t* name) override {
    return Described(PictureOfFile(name));
  }
  IImageChargee* OXSTDCALL pclChargeImageSource(void*, const wchar_t* name, uint32_t flags, CXError*) override {
    return pclChargeImageDrapeaux(name, flags, 0);
  }
  // A picture of this module never changes once made, so owners may share it.
  int32_t OXSTDCALL nRefusePartage() override { return 0; }
  IImagePeintre* OXSTDCALL pclCreeImageBitmap(HBITMAP bitmap) override {
    auto* picture = new Picture;
    if (!picture->LoadBitmap(bitmap)) {
      picture->nLibere();
      return nullptr;
    }
    return picture;
  }
  // The stand-in host draws true-colour pictures: it keeps the palette it was given and tells whoever asks.
  void OXSTDCALL SetPalette(int32_t mode, HPALETTE palette) override {
    lastPaletteMode = mode;
    lastPalette = palette;
  }

  // The bitmap's pixels encoded in the format and written to the file, replaced whole; a format that this module
  // does not write, a bitmap that cannot be read or a file that cannot be written answers 0.
  int32_t OXSTDCALL nSauveBitmap(HBITMAP bitmap, const wchar_t* path, int32_t format, OXMOT, CXError*) override {
    if (path == nullptr || path[0] == 0) return 0;
    std::vector<uint8_t> bytes;
    if (!Encode(bitmap, format, &bytes)) return 0;
    OwnedFile file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return 0;
    DWORD written = 0;
    const bool ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    file.reset();  // closed before a failed file is deleted
    if (!ok) DeleteFileW(path);
    return ok ? 1 : 0;
  }
  // The same file's bytes into the buffer.
  int32_t OXSTDCALL nEncodeBitmap(HBITMAP bitmap, int32_t format, OXMOT, ITampon* buffer, CXError*) override {
    std::vector<uint8_t> bytes;
    if (buffer == nullptr || !Encode(bitmap, format, &bytes)) return 0;
    buffer->Alloue(static_cast<uint32_t>(bytes.size()));
    if (buffer->nTaille != bytes.size() || buffer->pDonnees == nullptr) return 0;
    memcpy(buffer->pDonnees, bytes.data(), bytes.size());
    return 1;
  }

  // The formats that this module decodes, and those that it writes.
  const wchar_t* OXSTDCALL pszGetFiltre(int32_t kind) override {
    switch (kind) {
      case ox::kImageFilterOpen:
        return L"Pictures "
               L"(*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.tif;*.tiff)|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.tif;"
               L"*.tiff|All files (*.*)|*.*||";
      case ox::kImageFilterSave:
        return L"PNG (*.png)|*.png|JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif|Bitmap (*.bmp)|*.bmp||";
      case ox::kImageFilterBitmap:
        return L"Bitmap (*.bmp)|*.bmp||";
      default:
        return nullptr;
    }
  }

 private:
  ~ImageModule() { --liveImageModules; }

  // The bitmap's first frame as a file of the format; the options are the host's to read, and this one writes every
  // format at its encoder's own settings (the library draws a PNG's background into the bitmap itself).
  static bool Encode(HBITMAP bitmap, int32_t format, std::vector<uint8_t>* bytes) {
    if (bitmapEncodingFails) return false;
    PictureFileFormat fileFormat{};
    switch (format) {
      case ox::kImageFileBmp:
        fileFormat = PictureFileFormat::kBmp;
        break;
      case ox::kImageFileJpeg:
      case ox::kImageFileJpegRecord:
        fileFormat = PictureFileFormat::kJpeg;
        break;
      case ox::kImageFileGif:
      case ox::kImageFileGifVariant:
        fileFormat = PictureFileFormat::kGif;
        break;
      case ox::kImageFilePng:
        fileFormat = PictureFileFormat::kPng;
        break;
      default:
        return false;
    }
    DecodedPicture decoded;
    return DecodeBitmap(bitmap, &decoded) && !decoded.frames.empty() &&
           EncodePicture(*decoded.frames.front(), fileFormat, bytes);
  }
  static IImageChargee* Loaded(Picture* picture) { return picture != nullptr ? new LoadedPicture(picture) : nullptr; }
  // The description of a loaded picture: its format and size, as "PNG 20 x 10"; the picture is let go.
  const wchar_t* Described(Picture* picture) {
    if (picture == nullptr) return nullptr;
    wchar_t text[64];
    swprintf(text, 64, L"%ls %d x %d", picture->pszGetFormat(), picture->nGetLargeur(), picture->nGetHauteur());
    picture->nLibere();
    description_ = text;
    return description_.c_str();
  }

  std::wstring description_;
};

// The first number is the caller's own; the second is the interface's.
void* MakeImageModule(int32_t, int32_t second, CXError*) {
  if (second != ox::kModuleImage.nNombre2) return nullptr;
  return static_cast<IModuleImage*>(new ImageModule);
}

[[maybe_unused]] const bool registered = (RegisterModule(ox::kModuleImage.pszCle, &MakeImageModule), true);

}  // namespace

long LiveImageModules() { return liveImageModules + liveLoadedPictures; }

void SetBitmapEncodingFails(bool fails) { bitmapEncodingFails = fails; }

HPALETTE LastImagePalette(int32_t* mode) {
  if (mode != nullptr) *mode = lastPaletteMode;
  return lastPalette;
}

}  // namespace ox::host
