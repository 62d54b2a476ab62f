#include "core/graphics/packed_dib.h"

#include "core/system/owned_handle.h"

namespace {
constexpr WORD kPaletteBits = 8;
constexpr WORD kSmallPaletteBits = 4;
constexpr WORD kMonochromeBits = 1;
constexpr DWORD kTailleEnteteDIB = sizeof(BITMAPINFOHEADER);
constexpr DWORD kTailleEnteteCore = sizeof(BITMAPCOREHEADER);
constexpr int32_t kRowAlignmentBits = 32;
}  // namespace

int32_t nPasLigneDIB(int32_t largeur, int32_t bitsParPixel) {
  return ((largeur * bitsParPixel + kRowAlignmentBits - 1) / kRowAlignmentBits) * int32_t(sizeof(DWORD));
}

uint32_t nTailleTableCouleurs(const BITMAPINFOHEADER& entete) {
  uint32_t couleurs = entete.biClrUsed;
  if (couleurs == 0) {
    switch (entete.biBitCount) {
      case kMonochromeBits:
      case kSmallPaletteBits:
      case kPaletteBits:
        couleurs = 1u << entete.biBitCount;  // every colour of the depth
        break;
      default:
        break;
    }
  }
  // An old core header keeps three bytes a colour, every other header four.
  return couleurs * uint32_t(entete.biSize == kTailleEnteteCore ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD));
}

HGLOBAL hDIBDepuisBitmap(HBITMAP bitmap, WORD nBitsParPixel) {
  BITMAP infos{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof infos, &infos) < int(sizeof(BITMAP))) return nullptr;
  BITMAPINFOHEADER entete{};
  entete.biSize = kTailleEnteteDIB;
  entete.biWidth = infos.bmWidth;
  entete.biHeight = infos.bmHeight;
  entete.biPlanes = 1;
  entete.biBitCount = nBitsParPixel;
  entete.biCompression = BI_RGB;

  const ox::WindowDc ecran(nullptr);
  HPALETTE palette = SelectPalette(ecran.get(), static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  RealizePalette(ecran.get());
  const DWORD tableau = nTailleTableCouleurs(entete);
  ox::GlobalMemory bloc(GlobalAlloc(GMEM_MOVEABLE, kTailleEnteteDIB + tableau));
  bool copie = false;
  if (bloc) {
    {
      const ox::LockedGlobal<BITMAPINFOHEADER> tete(bloc.get());
      *tete.get() = entete;
      GetDIBits(ecran.get(), bitmap, 0, UINT(infos.bmHeight), nullptr, reinterpret_cast<BITMAPINFO*>(tete.get()),
                DIB_RGB_COLORS);
      if (tete.get()->biSizeImage == 0)
        tete.get()->biSizeImage = DWORD(nPasLigneDIB(infos.bmWidth, nBitsParPixel)) * DWORD(infos.bmHeight);
      entete = *tete.get();
    }
    // The block grows in place of the old one, which the holder gives up only when the system took it over.
    if (HGLOBAL agrandi = GlobalReAlloc(bloc.get(), kTailleEnteteDIB + tableau + entete.biSizeImage, GMEM_MOVEABLE)) {
      bloc.release();
      bloc.reset(agrandi);
      const ox::LockedGlobal<BITMAPINFOHEADER> tete2(bloc.get());
      auto* bits = reinterpret_cast<uint8_t*>(tete2.get()) + kTailleEnteteDIB + tableau;
      // Always through GetDIBits, even for a DIB section of the same depth: the section's own bits may run top
      // down, and the system does not always say so (its header can report a positive height).
      copie = GetDIBits(ecran.get(), bitmap, 0, UINT(infos.bmHeight), bits, reinterpret_cast<BITMAPINFO*>(tete2.get()),
                        DIB_RGB_COLORS) != 0;
    }
  }
  SelectPalette(ecran.get(), palette, FALSE);
  if (!copie) bloc.reset();
  return bloc.release();  // the caller's
}

HGLOBAL hBitmapVersDIB(HBITMAP bitmap) {
  BITMAP description{};
  if (!GetObjectW(bitmap, sizeof description, &description)) return nullptr;
  // The depth of the bitmap, rounded up to one that a packed DIB keeps; 1 bit stays as it is.
  int32_t bits = description.bmPlanes * description.bmBitsPixel;
  if (bits > kPaletteBits)
    bits = ox::kBitsCouleursVraies;
  else if (bits > kSmallPaletteBits)
    bits = kPaletteBits;
  else if (bits > kMonochromeBits)
    bits = kSmallPaletteBits;
  return hDIBDepuisBitmap(bitmap, WORD(bits));
}
