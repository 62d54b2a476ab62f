// Packed DIBs (header, colour table, bits in one movable block) made from bitmaps, for the clipboard and for
// the pixel work of the drawing effects.
#ifndef CORE_GRAPHICS_PACKED_DIB_H_
#define CORE_GRAPHICS_PACKED_DIB_H_

#include <windows.h>

#include <stdint.h>

namespace ox {
inline constexpr WORD kBitsCouleursVraies = 24;
}  // namespace ox

// A packed bottom-up DIB (header, colour table, bits) of the bitmap in movable global memory, at the depth asked
// for (1, 4, 8 or 24 bits per pixel), or null.
HGLOBAL hDIBDepuisBitmap(HBITMAP bitmap, WORD nBitsParPixel = ox::kBitsCouleursVraies);
// A packed DIB of the bitmap at its own depth (24 bits for anything above 8), or null.
HGLOBAL hBitmapVersDIB(HBITMAP bitmap);
// The size in bytes of the colour table that follows the header: the colours it uses, else all those of its depth
// up to 8 bits; three bytes each after a 12-byte core header, four after any other.
uint32_t nTailleTableCouleurs(const BITMAPINFOHEADER& entete);
// The bytes of one row of a DIB, rounded up to whole 32-bit words.
int32_t nPasLigneDIB(int32_t largeur, int32_t bitsParPixel);

#endif  // CORE_GRAPHICS_PACKED_DIB_H_
