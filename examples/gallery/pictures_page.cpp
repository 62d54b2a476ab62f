// Pictures: an image view of pictures that the page draws itself into bitmap files of the temporary folder, loaded
// as they come into view, one of whose files is missing and shows the failure picture; then image controls showing
// one of them at its size, fitted, stretched, and scrolled in a control smaller than it; and two bar codes that the
// runtime's engine encodes, an EAN-13 and a Code 128.
#include <windows.h>

#include <cstdio>
#include <string>

#include <ox220obj/control_reference.h>
#include <ox220obj/image_view_interface.h>
#include <ox220obj/root_object.h>

#include "controls/barcode.h"
#include "controls/image.h"
#include "controls/image_view.h"
#include "pages.h"

using namespace ox::authoring;

namespace {
constexpr int32_t kPictureWidth = 160;
constexpr int32_t kPictureHeight = 120;
constexpr int32_t kLeft = 24;
constexpr int32_t kWidth = 472;

// A scene of the pictures: a sky of two colours, a sun, and land of a colour with a ridge line.
struct Scene {
  const wchar_t* file;
  const wchar_t* caption;
  COLORREF skyTop;
  COLORREF skyBottom;
  COLORREF sun;
  COLORREF land;
  int32_t ridge;  // the land's height at the middle, in pixels
};

constexpr Scene kScenes[] = {
    {L"ox_gallery_dawn.bmp", L"Dawn", RGB(250, 196, 140), RGB(253, 234, 200), RGB(255, 250, 230), RGB(96, 118, 84), 40},
    {L"ox_gallery_peaks.bmp", L"Peaks", RGB(120, 170, 230), RGB(205, 225, 248), RGB(255, 255, 240), RGB(110, 116, 130),
     78},
    {L"ox_gallery_lagoon.bmp", L"Lagoon", RGB(90, 160, 220), RGB(180, 220, 245), RGB(255, 244, 200), RGB(40, 150, 170),
     30},
    {L"ox_gallery_meadow.bmp", L"Meadow", RGB(150, 200, 250), RGB(225, 240, 255), RGB(255, 236, 150), RGB(110, 170, 70),
     46},
    {L"ox_gallery_dusk.bmp", L"Dusk", RGB(70, 60, 120), RGB(230, 120, 100), RGB(255, 200, 120), RGB(50, 40, 60), 36},
};

std::wstring TemporaryFile(const wchar_t* name) {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  return std::wstring(folder) + name;
}

// Writes the scene as a 24-bit bitmap file; false when it could not.
bool DrawScene(const Scene& scene, const std::wstring& path) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kPictureWidth;
  info.bmiHeader.biHeight = kPictureHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dc || !bitmap) {
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
    return false;
  }
  HGDIOBJ old = SelectObject(dc, bitmap);
  const auto mix = [](COLORREF a, COLORREF b, int i, int n) {
    return RGB(GetRValue(a) + (GetRValue(b) - GetRValue(a)) * i / n,
               GetGValue(a) + (GetGValue(b) - GetGValue(a)) * i / n,
               GetBValue(a) + (GetBValue(b) - GetBValue(a)) * i / n);
  };
  for (int32_t y = 0; y < kPictureHeight; ++y) {
    HBRUSH line = CreateSolidBrush(mix(scene.skyTop, scene.skyBottom, y, kPictureHeight));
    const RECT band{0, y, kPictureWidth, y + 1};
    FillRect(dc, &band, line);
    DeleteObject(line);
  }
  HBRUSH sun = CreateSolidBrush(scene.sun);
  HGDIOBJ pen = SelectObject(dc, GetStockObject(NULL_PEN));
  HGDIOBJ brush = SelectObject(dc, sun);
  Ellipse(dc, 104, 18, 136, 50);
  HBRUSH land = CreateSolidBrush(scene.land);
  SelectObject(dc, land);
  const POINT ridge[] = {{0, kPictureHeight - scene.ridge / 2},
                         {46, kPictureHeight - scene.ridge},
                         {80, kPictureHeight - scene.ridge * 2 / 3},
                         {118, kPictureHeight - scene.ridge - 8},
                         {kPictureWidth, kPictureHeight - scene.ridge / 2},
                         {kPictureWidth, kPictureHeight},
                         {0, kPictureHeight}};
  Polygon(dc, ridge, 7);
  SelectObject(dc, brush);
  SelectObject(dc, pen);
  DeleteObject(sun);
  DeleteObject(land);
  GdiFlush();
  const DWORD size = static_cast<DWORD>(((kPictureWidth * 3 + 3) & ~3) * kPictureHeight);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + size;
  bool written = false;
  if (FILE* out = _wfopen(path.c_str(), L"wb")) {
    written = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
              fwrite(bits, 1, size, out) == size;
    fclose(out);
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return written;
}

// The failure picture: a grey frame with a diagonal cross, drawn as a scene of one colour with no land.
constexpr Scene kFailureScene = {
    L"ox_gallery_missing.bmp", L"", RGB(222, 225, 232), RGB(222, 225, 232), RGB(190, 194, 204), RGB(222, 225, 232), 0};

Control Photos() {
  Control photos = ImageView(L"Photos").At(kLeft, 88, kWidth, 250);
  photos.Own<ImageViewPart>().ImageSize(100, 75);
  // The sunken frame's lower and right sides in the shadow shade, so that they show against the pale page.
  photos.Own<ImageViewPart>().style.element.frame.frame.line = kShadeSecond;
  return photos;
}

// The pictures are drawn, then given to the view as a program gives them: a caption and a file each, one file
// missing, which shows the failure picture.
void FillPhotos(OpenWindow& window) {
  auto* root = static_cast<IObjetRacine*>(window[L"Photos"].Object());
  void* raw = root ? root->pclGetInterface() : nullptr;
  if (!raw) return;
  auto* photos = static_cast<IInterfaceChampListeImage*>(static_cast<IInterfaceChampType*>(raw));
  const std::wstring failure = TemporaryFile(kFailureScene.file);
  if (DrawScene(kFailureScene, failure)) photos->SetImageDefaut(failure.c_str());
  for (int round = 0; round < 2; ++round)
    for (const Scene& scene : kScenes) {
      const std::wstring path = TemporaryFile(scene.file);
      if (round == 0) DrawScene(scene, path);
      ox::host::HostValue source(path);
      const std::wstring caption = round == 0 ? std::wstring(scene.caption) : std::wstring(scene.caption) + L" II";
      photos->nAjouteLigneImage(caption.c_str(), static_cast<const CValeur*>(source.Raw()));
    }
  ox::host::HostValue missing(TemporaryFile(L"ox_gallery_not_there.bmp"));
  photos->nAjouteLigneImage(L"Missing", static_cast<const CValeur*>(missing.Raw()));
  photos->SelectionneLigne(1);
  // The rows in view are loaded at once, the others as they come into view.
  photos->RafraichitImages();
  photos->nLibere();
}

// The image controls of the page: a scene at its size, fitted with its proportions, stretched, and scrolled.
constexpr int32_t kImageTop = 376;
constexpr int32_t kImageSide = 110;
constexpr int32_t kImageStep = 120;
struct Shown {
  const wchar_t* name;
  uint32_t mode;
  bool scrolling;
  int32_t height;
};
constexpr Shown kShown[] = {{L"Natural", 1, false, kImageSide},
                            {L"Fitted", 6, false, kImageSide},
                            {L"Stretched", 3, false, kImageSide / 2},
                            {L"Scrolled", 1, true, kImageSide}};

Window& AddImages(Window& window) {
  int32_t x = kLeft;
  for (const Shown& shown : kShown) {
    Control image = Image(shown.name).At(x, kImageTop, kImageSide, shown.height);
    image.Own<ImagePart>().Mode(shown.mode).Scrolling(shown.scrolling);
    window.Add(std::move(image));
    x += kImageStep;
  }
  return window;
}

void FillImages(OpenWindow& window) {
  const std::wstring path = TemporaryFile(kScenes[1].file);
  for (const Shown& shown : kShown) window[shown.name].Set(Property::kValue, path);
}

// The bar codes: an article number and a text.
constexpr int32_t kCodeTop = 524;
constexpr int32_t kCodeWidth = 226;
constexpr int32_t kCodeHeight = 96;
constexpr int32_t kKindEan13 = 1;
constexpr int32_t kKindCode128 = 2;
struct Code {
  const wchar_t* name;
  int32_t kind;
  const wchar_t* value;
};
constexpr Code kCodes[] = {{L"Article", kKindEan13, L"5901234123457"}, {L"Label", kKindCode128, L"OX220-GALLERY"}};

Window& AddCodes(Window& window) {
  int32_t x = kLeft;
  for (const Code& code : kCodes) {
    Control barcode = BarCode(code.name).At(x, kCodeTop, kCodeWidth, kCodeHeight);
    barcode.Own<BarcodePart>().Kind(code.kind).Sample(code.value);
    window.Add(std::move(barcode));
    x += kCodeWidth + 20;
  }
  return window;
}

void FillCodes(OpenWindow& window) {
  for (const Code& code : kCodes) window[code.name].Set(Property::kValue, std::wstring(code.value));
}
}  // namespace

OX_GALLERY_PAGE(pictures, L"Pictures") {
  Window design =
      Window(L"GalleryPictures")
          .Title(L"ox220obj gallery: pictures")
          .Size(520, 640)
          .Background(ox::gallery::kPageColour)
          .Add(ox::gallery::Heading(L"Heading", L"Pictures", kLeft, 20, kWidth))
          .Add(ox::gallery::Note(L"PhotosHint", L"An image view of pictures, loaded in view.", kLeft, 56, kWidth))
          .Add(Photos())
          .Add(ox::gallery::Note(L"ImagesHint", L"Image controls: at its size, fitted, stretched, scrolled.", kLeft,
                                 346, kWidth))
          .Add(ox::gallery::Note(L"CodesHint", L"Bar codes: an EAN-13 and a Code 128.", kLeft, 494, kWidth));
  AddImages(design);
  page.design = AddCodes(design);
  page.events = [](OpenWindow& window) {
    FillPhotos(window);
    FillImages(window);
    FillCodes(window);
  };
}
