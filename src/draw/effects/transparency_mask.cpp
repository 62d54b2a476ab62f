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
    : nLargeur(rect.right - rect.left),
      nHauteur(rect.bottom - rect.top),
      hMasque(hCreeBitmapTravail(source, nLargeur, nHauteur)),
      hImage(hCreeBitmapTravail(source, nLargeur, nHauteur)),
      hDCMasque(CreateCompatibleDC(source)),
      hDCImage(CreateCompatibleDC(source)),
      m_selectionMasque(hDCMasque.get(), hMasque.get()),
      m_selectionImage(hDCImage.get(), hImage.get()) {
  if (nLargeur <= 0 || nHauteur <= 0) return;
  // The drawing is read once as 32-bit pixels, not a pixel a call.
  std::vector<uint32_t> pixels(size_t(nLargeur) * nHauteur);
  const ox::MemoryDc lecture(CreateCompatibleDC(source));
  const ox::GdiObject<HBITMAP> copie(CreateCompatibleBitmap(source, nLargeur, nHauteur));
  {
    const ox::ScopedSelect select(lecture.get(), copie.get());
    BitBlt(lecture.get(), 0, 0, nLargeur, nHauteur, source, rect.left, rect.top, SRCCOPY);
  }
  BITMAPINFO info = InfoHautEnBas(nLargeur, nHauteur);
  GetDIBits(lecture.get(), copie.get(), 0, UINT(nHauteur), pixels.data(), &info, DIB_RGB_COLORS);
  std::vector<uint32_t> image(pixels.size()), masque(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t c = pixels[i] & kRgbMask;
    const bool transparent = c == kMagentaPixel;
    image[i] = transparent ? kBlackPixel : c;
    masque[i] = transparent ? kWhitePixel : kBlackPixel;
  }
  SetDIBitsToDevice(hDCImage.get(), 0, 0, DWORD(nLargeur), DWORD(nHauteur), 0, 0, 0, UINT(nHauteur), image.data(),
                    &info, DIB_RGB_COLORS);
  SetDIBitsToDevice(hDCMasque.get(), 0, 0, DWORD(nLargeur), DWORD(nHauteur), 0, 0, 0, UINT(nHauteur), masque.data(),
                    &info, DIB_RGB_COLORS);
}
