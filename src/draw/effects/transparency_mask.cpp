#include "draw/effects/transparency_mask.h"

#include <vector>

#include "draw/effects/off_screen_buffers.h"

namespace {
constexpr WORD kPixelBits = 32;
constexpr uint32_t kRgbMask = 0x00FFFFFF;
constexpr uint32_t kWhitePixel = 0x00FFFFFF;
constexpr uint32_t kBlackPixel = 0;
// Magenta as a 32-bit pixel: blue, green, red in memory order.
constexpr uint32_t kMagentaPixel = 0x00FF00FF;

// A top-down 32-bit DIB description, so that pixel i of a row-major array is (i % width, i / width).
BITMAPINFO InfoHautEnBas(int32_t largeur, int32_t hauteur) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = largeur;
  info.bmiHeader.biHeight = -hauteur;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = kPixelBits;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}
}  // namespace

CMasqueTransparence::CMasqueTransparence(HDC source, const RECT& rect)
    : nLargeur(rect.right - rect.left), nHauteur(rect.bottom - rect.top) {
  hDCMasque = CreateCompatibleDC(source);
  hDCImage = CreateCompatibleDC(source);
  hMasque = hCreeBitmapTravail(source, nLargeur, nHauteur);
  hImage = hCreeBitmapTravail(source, nLargeur, nHauteur);
  m_ancienneImage = SelectObject(hDCImage, hImage);
  m_ancienMasque = SelectObject(hDCMasque, hMasque);
  if (nLargeur <= 0 || nHauteur <= 0) return;
  // The drawing is read once as 32-bit pixels, not a pixel a call.
  std::vector<uint32_t> pixels(size_t(nLargeur) * nHauteur);
  HDC lecture = CreateCompatibleDC(source);
  HBITMAP copie = CreateCompatibleBitmap(source, nLargeur, nHauteur);
  HGDIOBJ ancien = SelectObject(lecture, copie);
  BitBlt(lecture, 0, 0, nLargeur, nHauteur, source, rect.left, rect.top, SRCCOPY);
  SelectObject(lecture, ancien);
  BITMAPINFO info = InfoHautEnBas(nLargeur, nHauteur);
  GetDIBits(lecture, copie, 0, UINT(nHauteur), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(copie);
  DeleteDC(lecture);
  std::vector<uint32_t> image(pixels.size()), masque(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t c = pixels[i] & kRgbMask;
    const bool transparent = c == kMagentaPixel;
    image[i] = transparent ? kBlackPixel : c;
    masque[i] = transparent ? kWhitePixel : kBlackPixel;
  }
  SetDIBitsToDevice(hDCImage, 0, 0, DWORD(nLargeur), DWORD(nHauteur), 0, 0, 0, UINT(nHauteur), image.data(), &info,
                    DIB_RGB_COLORS);
  SetDIBitsToDevice(hDCMasque, 0, 0, DWORD(nLargeur), DWORD(nHauteur), 0, 0, 0, UINT(nHauteur), masque.data(), &info,
                    DIB_RGB_COLORS);
}

CMasqueTransparence::~CMasqueTransparence() {
  if (hDCImage) SelectObject(hDCImage, m_ancienneImage), DeleteDC(hDCImage);
  if (hDCMasque) SelectObject(hDCMasque, m_ancienMasque), DeleteDC(hDCMasque);
  if (hImage) DeleteObject(hImage);
  if (hMasque) DeleteObject(hMasque);
}
