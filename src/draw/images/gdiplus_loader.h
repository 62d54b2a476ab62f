// The process-wide loader of GDI+ ("gdiplus.dll", bound at run time) with its counted start-up and shutdown,
// and the small GDI+ drawing wrappers of the shape control and the window layer.
#ifndef DRAW_IMAGES_GDIPLUS_LOADER_H_
#define DRAW_IMAGES_GDIPLUS_LOADER_H_

#include <windows.h>

#include <stdint.h>

bool ChargeGdiPlus();
void LibereGdiPlus();
// True when GDI+ is loaded and started; each true answer is balanced by one `ArreteGdiPlus`.
bool bDemarreGdiPlus();
void ArreteGdiPlus();

// A GDI+ pen: the native pen and the last status.
struct StyloGdiPlus {
  void* pNatif;
  int32_t nStatut;
};
// A GDI+ solid brush.
struct PinceauGdiPlus {
  void* pNatif;
  int32_t nStatut;
};

// Colours are COLORREF values; rectangles {left, top, right, bottom}.
StyloGdiPlus* pclCreeStyloGdiPlus(COLORREF couleur, int32_t largeur);
void DetruitStyloGdiPlus(StyloGdiPlus* stylo);
PinceauGdiPlus* pclCreePinceauGdiPlus(COLORREF couleur);
void DetruitPinceauGdiPlus(PinceauGdiPlus* pinceau);
// A new brush object holding a copy of the native brush (the copy's status says whether it was made); null for
// no brush or when the object cannot be allocated.
PinceauGdiPlus* pclClonePinceauGdiPlus(const PinceauGdiPlus* pinceau);
void TraceLigneGdiPlus(HDC dc, const StyloGdiPlus* stylo, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void TraceEllipseGdiPlus(HDC dc, const StyloGdiPlus* stylo, const RECT& rect);
void RemplitEllipseGdiPlus(HDC dc, const PinceauGdiPlus* pinceau, const RECT& rect);
void RemplitRectangleNoirGdiPlus(HDC dc, const RECT& rect);

namespace ox {
// The opaque ARGB value of a COLORREF.
uint32_t nArgbOpaque(COLORREF couleur);
// Counts of the loader, for tests: library references and start-ups.
int32_t nReferencesGdiPlus();
int32_t nDemarragesGdiPlus();
}  // namespace ox

#endif  // DRAW_IMAGES_GDIPLUS_LOADER_H_
