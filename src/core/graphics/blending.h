// Drawing helpers over GDI shared by the drawing, window and control code: alpha blending and gradient
// fills through "Msimg32.dll" loaded at run time (with their fallbacks), a two-band gradient, the tinting of
// a picture, a system frame control drawn in a chosen colour, the mirroring of rectangles for right-to-left
// device contexts, rounded clipping and redrawing around a rectangle.
#ifndef CORE_GRAPHICS_BLENDING_H_
#define CORE_GRAPHICS_BLENDING_H_

#include <windows.h>

#include <stdint.h>

class IPeintre;

// AlphaBlend with the same size on both sides; BitBlt when the system has none.
BOOL bAlphaBlend(HDC destination, int x, int y, int largeur, int hauteur, HDC source, int xSource, int ySource,
                 uint8_t alphaConstant, bool alphaParPixel);
// Whether the system's AlphaBlend is there (else `bAlphaBlend` only copies).
bool bAlphaBlendDisponible();
void InitSommetDegrade(TRIVERTEX& sommet, LONG x, LONG y, COLORREF couleur);
// A gradient from the first colour (left or top) to the second; on a palette display, or without the system's
// gradient, the second colour alone.
void RemplitDegrade(HDC dc, const RECT& rect, uint32_t couleur1, uint32_t couleur2, bool vertical);
// Two bands: dark shade to a light tint above the middle, the tint to the colour below.
void RemplitDegradeDouble(HDC dc, const RECT& rect, uint32_t couleur);
// Every pixel of a 32-bit BGRA picture whose alpha is not 0 takes the colour, premultiplied by its alpha.
void ColoreImage(uint32_t* pixels, int largeur, int hauteur, uint32_t couleur);
// A DrawFrameControl shape in the foreground colour, on the background colour or on what the destination shows.
void DessineControleCadre(HDC destination, UINT type, UINT etat, uint32_t couleurAvant, uint32_t couleurFond,
                          int gauche, int haut, int droite, int bas);
// The width of the bitmap selected into a context of the default text mapping; -1 on failure, 0 otherwise.
int nLargeurBitmapDC(HDC dc);
void CorrigeRectangleMiroir(const RECT& source, RECT& sortie, HDC dc, int largeur);
void ClipRectangleArrondi(HDC dc, const RECT& rect, int largeurEllipse, int hauteurEllipse);
// The number of whole steps in the width; a width that is no multiple is widened to the next one.
int nAjusteAuPas(RECT& rect, int pas);
void RedessineHorsRectangle(HWND fenetre, const RECT& rect);
// Redraws the rectangle (in the window's client coordinates) in every child window, recursively.
void RedessineEnfants(HWND fenetre, const RECT& rect);
// Whether a painter draws off its device context's own coordinates: its clip does not start at (0, 0) or its
// origin and transform translate what it draws. False without a painter.
bool bGraphiqueDecale(IPeintre* peintre);

namespace ox {
// Replaces the system's blending and gradient entries, so that a test can take them away. Null restores
// the system's.
using PFN_ALPHA_BLEND = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
using PFN_GRADIENT_FILL = BOOL(WINAPI*)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);
void RemplaceFonctionsMsimg(PFN_ALPHA_BLEND alphaBlend, PFN_GRADIENT_FILL gradientFill, bool absentes);
}  // namespace ox

#endif  // CORE_GRAPHICS_BLENDING_H_
