// Bitmap helpers of the drop shadows: a transparency mask from a magenta-keyed drawing, packed 24-bit DIBs of
// bitmaps, a box blur and a darkening through a mask, and the one-letter colour codes of rectangle
// descriptions.
#ifndef DRAW_EFFECTS_BITMAP_HELPERS_H_
#define DRAW_EFFECTS_BITMAP_HELPERS_H_

#include <windows.h>

#include <stdint.h>

namespace ox {
constexpr COLORREF kTransparentKey = RGB(255, 0, 255);
constexpr int32_t kColourCodeCapacity = 250;
}  // namespace ox

// The mask pair of a drawing made on magenta: the image (black where magenta was) and the mask (white where
// magenta was, black elsewhere).
class CMasqueTransparence {
 public:
  CMasqueTransparence(HDC source, const RECT& rect);
  CMasqueTransparence(const CMasqueTransparence&) = delete;
  CMasqueTransparence& operator=(const CMasqueTransparence&) = delete;
  ~CMasqueTransparence();

  HDC hDCMasque = nullptr;
  HDC hDCImage = nullptr;
  HBITMAP hMasque = nullptr;
  HBITMAP hImage = nullptr;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;

 private:
  HGDIOBJ m_ancienMasque = nullptr;
  HGDIOBJ m_ancienneImage = nullptr;
};

// A packed DIB (header, colour table, bits) of the bitmap in a movable block at the bitmap's own depth (24 bits
// for anything above 8), or 0.
HGLOBAL hBitmapVersDIB(HBITMAP bitmap);
// Each pixel of the destination is the mean of the size x size square of the source at the same top-left.
// Both are 24-bit packed DIBs; the destination is largeur x hauteur, the source at least as large plus size - 1.
void FloutageBoite(HGLOBAL source, HGLOBAL destination, int32_t largeur, int32_t hauteur, int32_t taille);
// Under white the image keeps its pixels; under black it keeps `intensite` per cent of them.
void AssombritParMasque(HGLOBAL image, HGLOBAL masque, const RECT& rect, int32_t intensite);
const wchar_t* sCodeCouleur(uint32_t couleur, wchar_t* tampon);
// A bitmap of the size for drawing in memory: a 24-bit DIB section in a remote session, else compatible.
HBITMAP hCreeBitmapTravail(HDC reference, int32_t largeur, int32_t hauteur);

#endif  // DRAW_EFFECTS_BITMAP_HELPERS_H_
