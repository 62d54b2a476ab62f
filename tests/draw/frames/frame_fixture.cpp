#include "frame_fixture.h"

#include <objbase.h>

#include <gdiplus.h>

#include <ox220obj/module_manager.h>
#include <ox220obj/vm_module_service.h>

#include "core/errors/error.h"

namespace ox::test {

Bitmap::Bitmap(int width, int height) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<uint32_t*>(bits);
  dc_ = CreateCompatibleDC(nullptr);
  previous_ = SelectObject(dc_, bitmap_);
  Fill(RGB(255, 255, 255));
}

Bitmap::~Bitmap() {
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

COLORREF Bitmap::Pixel(int x, int y) const {
  GdiFlush();
  const uint32_t v = bits_[y * width_ + x];
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

bool Bitmap::RegionIs(const RECT& rect, COLORREF colour) const {
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x)
      if (Pixel(x, y) != colour) return false;
  return true;
}

void Bitmap::Fill(COLORREF colour) {
  GdiFlush();
  const uint32_t v = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
  for (int i = 0; i < width_ * height_; ++i) bits_[i] = v;
}

bool Bitmap::SavePng(const wchar_t* path) const {
  Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  if (Gdiplus::GdiplusStartup(&token, &input, nullptr) != Gdiplus::Ok) return false;
  bool saved = false;
  {
    GdiFlush();
    Gdiplus::Bitmap image(width_, height_, width_ * 4, PixelFormat32bppRGB, reinterpret_cast<BYTE*>(bits_));
    UINT count = 0, size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::vector<uint8_t> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, encoders);
    for (UINT i = 0; i < count; ++i)
      if (wcscmp(encoders[i].MimeType, L"image/png") == 0)
        saved = image.Save(path, &encoders[i].Clsid, nullptr) == Gdiplus::Ok;
  }
  Gdiplus::GdiplusShutdown(token);
  return saved;
}

IFabriquePeintre* HostDrawingModule() {
  static HMODULE host = LoadLibraryW(L"ox220vm.dll");
  if (!host) return nullptr;
  using ModuleServiceFunction = IServiceModulesVM* (*)();
  static auto moduleService =
      reinterpret_cast<ModuleServiceFunction>(GetProcAddress(host, "_ZN2ox4host13ModuleServiceEv"));
  if (!moduleService) return nullptr;
  return static_cast<IFabriquePeintre*>(moduleService()->pclGetInterface(
      kModuleDrawing.nNombre1, kModuleDrawing.nNombre2, kModuleDrawing.pszCle, nullptr));
}

IModuleModele* HostModelModule() {
  static HMODULE host = LoadLibraryW(L"ox220vm.dll");
  if (!host) return nullptr;
  using ModuleServiceFunction = IServiceModulesVM* (*)();
  static auto moduleService =
      reinterpret_cast<ModuleServiceFunction>(GetProcAddress(host, "_ZN2ox4host13ModuleServiceEv"));
  if (!moduleService) return nullptr;
  return static_cast<IModuleModele*>(
      moduleService()->pclGetInterface(kModuleModel.nNombre1, kModuleModel.nNombre2, kModuleModel.pszCle, nullptr));
}

PainterTest::PainterTest() {
  IFabriquePeintre* module = HostDrawingModule();
  if (!module) return;
  painter = module->pclCreePeintre(bitmap.Dc(), 0);
  module->Libere();
}

PainterTest::~PainterTest() {
  for (IImagePeintre* picture : pictures) picture->nLibere();
  if (painter) painter->nLibere();
}

IImagePeintre* PainterTest::Picture(int width, int height, const std::function<void(IPeintre*)>& paint) {
  IFabriquePeintre* module = HostDrawingModule();
  if (!module) return nullptr;
  IImagePeintre* picture = module->pclCreeImage(0);
  module->Libere();
  if (!picture) return nullptr;
  pictures.push_back(picture);
  if (!picture->bCreeSurface(width, height)) return nullptr;
  IPeintre* picturePainter = picture->pclGetPeintre();
  if (!picturePainter) return nullptr;
  paint(picturePainter);
  picturePainter->nLibere();
  return picture;
}

void Append(CFluxMemoire& stream, const Words& words) {
  for (uint32_t word : words) stream.EcritEntier(word);
}

std::vector<uint8_t> Bytes(const CFluxMemoire& stream) {
  return std::vector<uint8_t>(stream.pDonnees(), stream.pDonnees() + stream.nTaille());
}

uint32_t ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const CXError& error) {
    return error.nIdentifiant;
  }
  return 0;
}

}  // namespace ox::test
