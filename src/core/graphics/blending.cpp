/*
 * Draws blends, gradients, tinted images and frame controls with GDI, and adjusts rectangles,
 * clipping and repainting. Alpha blending and gradients go through two function pointers looked up
 * at run time, so each function that uses them calls Charge first and has a plain substitute for a
 * missing entry. Gradients fall back in steps: direct drawing, then a bitmap in memory, then a
 * solid fill with the second colour. Functions that need scratch bitmaps select them into memory
 * contexts and release everything on leaving.
 */
#include "core/graphics/blending.h"

#include <ox220obj/painter.h>

#include <optional>
#include <vector>

#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_probes.h"

namespace {

struct EntreesMsimg {
  ox::PFN_ALPHA_BLEND alphaBlend = nullptr;
  ox::PFN_GRADIENT_FILL gradientFill = nullptr;
};
// Null means that the library or the entry was not found, or that a replacement took it away;
// users test before calling.
EntreesMsimg gEntrees;

// Looks the entries up once; the library keeps the module for the life of the process.
void Charge() {
  // The initialiser of a local static runs once, even when threads arrive together, so later calls
  // cost only a check and never overwrite replaced entries.
  static const bool charge = [] {
    if (HMODULE module = LoadLibraryW(L"Msimg32.dll")) {
      gEntrees.alphaBlend =
          reinterpret_cast<ox::PFN_ALPHA_BLEND>(reinterpret_cast<void*>(GetProcAddress(module, "AlphaBlend")));
      gEntrees.gradientFill =
          reinterpret_cast<ox::PFN_GRADIENT_FILL>(reinterpret_cast<void*>(GetProcAddress(module, "GradientFill")));
    }
    return true;
  }();
  (void)charge;
}

void Remplit(HDC dc, const RECT& rect, uint32_t couleur) {
  const ox::GdiObject<HBRUSH> brosse(hCreeBrosse(couleur));
  FillRect(dc, &rect, brosse.get());
}

// The caller must have checked that the gradient entry exists. Two vertices suffice for a
// rectangle: the mesh names the upper left and the lower right corner.
bool bDegrade(HDC dc, const RECT& rect, COLORREF c1, COLORREF c2, bool vertical) {
  TRIVERTEX sommets[2];
  InitSommetDegrade(sommets[0], rect.left, rect.top, c1);
  InitSommetDegrade(sommets[1], rect.right, rect.bottom, c2);
  GRADIENT_RECT maille{0, 1};
  return gEntrees.gradientFill(dc, sommets, 2, &maille, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

}  // namespace

void ox::RemplaceFonctionsMsimg(PFN_ALPHA_BLEND alphaBlend, PFN_GRADIENT_FILL gradientFill, bool absentes) {
  Charge();
  // Captured on the first call, after Charge and before any replacement, so it holds the system's
  // own entries. Two null pointers without absentes restore them; with absentes they stay null and
  // callers take their substitutes.
  static const EntreesMsimg systeme = gEntrees;
  if (!absentes && alphaBlend == nullptr && gradientFill == nullptr) {
    gEntrees = systeme;
    return;
  }
  gEntrees.alphaBlend = alphaBlend;
  gEntrees.gradientFill = gradientFill;
}

BOOL bAlphaBlend(HDC destination, int x, int y, int largeur, int hauteur, HDC source, int xSource, int ySource,
                 uint8_t alphaConstant, bool alphaParPixel) {
  Charge();
  // The substitute is a plain copy that ignores both kinds of alpha; bAlphaBlendDisponible lets a
  // caller find out beforehand.
  if (gEntrees.alphaBlend == nullptr)
    return BitBlt(destination, x, y, largeur, hauteur, source, xSource, ySource, SRCCOPY);
  // Per-pixel alpha requires colours already multiplied by their alpha, the form ColoreImage
  // writes.
  const BLENDFUNCTION fonction{AC_SRC_OVER, 0, alphaConstant, BYTE(alphaParPixel ? AC_SRC_ALPHA : 0)};
  return gEntrees.alphaBlend(destination, x, y, largeur, hauteur, source, xSource, ySource, largeur, hauteur, fonction);
}

bool bAlphaBlendDisponible() {
  Charge();
  return gEntrees.alphaBlend != nullptr;
}

void InitSommetDegrade(TRIVERTEX& sommet, LONG x, LONG y, COLORREF couleur) {
  sommet.x = x;
  sommet.y = y;
  // GDI expects 16-bit channels, so the 8-bit value goes into the high byte: 0x80 becomes 0x8000.
  sommet.Red = COLOR16(GetRValue(couleur) << 8);
  sommet.Green = COLOR16(GetGValue(couleur) << 8);
  sommet.Blue = COLOR16(GetBValue(couleur) << 8);
  sommet.Alpha = 0xFFFF;
}

void RemplitDegrade(HDC dc, const RECT& rect, uint32_t couleur1, uint32_t couleur2, bool vertical) {
  if (!RectVisible(dc, &rect)) return;
  Charge();
  if (gEntrees.gradientFill == nullptr || bAffichage8BitsOuMoins(dc)) {
    Remplit(dc, rect, couleur2);
    return;
  }
  const COLORREF c1 = nCouleurRGB(couleur1), c2 = nCouleurRGB(couleur2);
  if (bDegrade(dc, rect, c1, c2, vertical)) return;
  // Some devices refuse gradients: draw into a bitmap of the rectangle and copy it.
  const int largeur = rect.right - rect.left, hauteur = rect.bottom - rect.top;
  const ox::MemoryDc tampon(CreateCompatibleDC(dc));
  const ox::GdiObject<HBITMAP> image(CreateCompatibleBitmap(dc, largeur, hauteur));
  if (tampon && image) {
    // Declared after the bitmap and the context so that it is destroyed first: GDI does not delete
    // a bitmap that is still selected.
    const ox::ScopedSelect selection(tampon.get(), image.get());
    const RECT local{0, 0, largeur, hauteur};
    if (bDegrade(tampon.get(), local, c1, c2, vertical) &&
        BitBlt(dc, rect.left, rect.top, largeur, hauteur, tampon.get(), 0, 0, SRCCOPY))
      return;
  }
  Remplit(dc, rect, couleur2);
}

void RemplitDegradeDouble(HDC dc, const RECT& rect, uint32_t couleur) {
  if (bCouleurParDefaut(couleur)) return;
  const uint32_t clair = nMelangeCouleurs(ox::kBlanc, nCouleurRGB(couleur), 80);
  const uint32_t fonce = nCouleurNuance(couleur);
  // The light line lies two pixels below the middle: top 0 and bottom 20 give 12. The upper band
  // runs from dark to light and the lower one from light to the colour itself.
  const LONG milieu = rect.top + 2 + (rect.bottom - rect.top) / 2;
  RemplitDegrade(dc, RECT{rect.left, rect.top, rect.right, milieu}, fonce, clair, true);
  RemplitDegrade(dc, RECT{rect.left, milieu, rect.right, rect.bottom}, clair, couleur, true);
}

// Keeps each pixel's alpha and replaces its colour, multiplied by that alpha: red 200 at alpha 128
// becomes 100. The channels are taken apart because a COLORREF has red in its low byte, whereas
// these pixels have blue there. Fully transparent pixels stay as they are.
void ColoreImage(uint32_t* pixels, int largeur, int hauteur, uint32_t couleur) {
  const COLORREF rgb = nCouleurRGB(couleur);
  for (int i = 0; i < largeur * hauteur; ++i) {
    const uint32_t alpha = pixels[i] >> 24;
    if (alpha == 0) continue;
    const uint32_t r = GetRValue(rgb) * alpha / 255, g = GetGValue(rgb) * alpha / 255, b = GetBValue(rgb) * alpha / 255;
    pixels[i] = alpha << 24 | r << 16 | g << 8 | b;
  }
}

void DessineControleCadre(HDC destination, UINT type, UINT etat, uint32_t couleurAvant, uint32_t couleurFond,
                          int gauche, int haut, int droite, int bas) {
  const int largeur = droite - gauche, hauteur = bas - haut;
  if (largeur <= 0 || hauteur <= 0) return;
  ox::MemoryDc dcs[3];
  ox::GdiObject<HBITMAP> images[3];
  // Last of the three arrays, so the old bitmaps are selected back before the images and contexts
  // are destroyed, also on the early return below.
  std::optional<ox::ScopedSelect> selections[3];
  for (int i = 0; i < 3; ++i) {
    dcs[i].reset(CreateCompatibleDC(destination));
    images[i].reset(CreateCompatibleBitmap(destination, largeur, hauteur));
    if (!dcs[i] || !images[i]) return;
    selections[i].emplace(dcs[i].get(), images[i].get());
  }
  RECT local{0, 0, largeur, hauteur};
  DrawFrameControl(dcs[0].get(), &local, type, etat);
  // A second copy of the control is needed because the first is changed before the foreground mask
  // is made.
  BitBlt(dcs[2].get(), 0, 0, largeur, hauteur, dcs[0].get(), 0, 0, SRCCOPY);
  const bool avecFond = couleurFond != ox::kCouleurDefaut && couleurFond != ox::kSansCouleur;
  if (avecFond) {
    const ox::GdiObject<HBRUSH> fond(hCreeBrosse(couleurFond));
    FillRect(dcs[1].get(), &local, fond.get());
    // Where the control is white the background appears; where it is black it stays black.
    BitBlt(dcs[0].get(), 0, 0, largeur, hauteur, dcs[1].get(), 0, 0, SRCAND);
  }
  const ox::GdiObject<HBRUSH> avant(hCreeBrosse(couleurAvant));
  FillRect(dcs[1].get(), &local, avant.get());
  // SRCERASE combines the brush colour with the inverted control: black parts take the foreground
  // colour and white parts become 0, so the following OR fills only the black parts.
  BitBlt(dcs[2].get(), 0, 0, largeur, hauteur, dcs[1].get(), 0, 0, SRCERASE);
  BitBlt(dcs[0].get(), 0, 0, largeur, hauteur, dcs[2].get(), 0, 0, SRCPAINT);
  // Without a background colour the white parts are still white, and AND leaves the destination
  // visible there.
  BitBlt(destination, gauche, haut, largeur, hauteur, dcs[0].get(), 0, 0, avecFond ? SRCCOPY : SRCAND);
}

// Has two different negative outcomes: 0 when the window extent is unreadable or not 1 wide, -1
// when no bitmap can be examined. CorrigeRectangleMiroir replaces only -1 by its own width.
int nLargeurBitmapDC(HDC dc) {
  SIZE etendue{};
  if (!GetWindowExtEx(dc, &etendue) || etendue.cx != 1) return 0;
  BITMAP bitmap{};
  HGDIOBJ objet = GetCurrentObject(dc, OBJ_BITMAP);
  if (objet == nullptr || GetObjectW(objet, sizeof bitmap, &bitmap) == 0) return -1;
  return bitmap.bmWidth;
}

void CorrigeRectangleMiroir(const RECT& source, RECT& sortie, HDC dc, int largeur) {
  sortie = source;
  int w = dc ? nLargeurBitmapDC(dc) : -1;
  if (w == -1) w = largeur;
  POINT origine{};
  if (dc) GetWindowOrgEx(dc, &origine);
  // Reflects the rectangle and exchanges its sides, so left stays below right: with origin 0 and
  // width 100, 10 to 30 becomes 70 to 90. Both outputs read the source, so the two rectangles must
  // be separate objects.
  sortie.left = 2 * origine.x - source.right + w;
  sortie.right = 2 * origine.x - source.left + w;
}

void ClipRectangleArrondi(HDC dc, const RECT& rect, int largeurEllipse, int hauteurEllipse) {
  POINT points[3] = {{rect.left, rect.top}, {rect.right, rect.bottom}, {largeurEllipse, hauteurEllipse}};
  POINT zero{0, 0};
  // Clip regions are measured in device units. The ellipse is a size and not a place, hence the
  // converted origin is subtracted from it below.
  LPtoDP(dc, points, 3);
  LPtoDP(dc, &zero, 1);
  RECT r{points[0].x, points[0].y, points[1].x, points[1].y};
  const int ex = points[2].x - zero.x, ey = points[2].y - zero.y;
  if (GetLayout(dc) != 0) {
    POINT origine{};
    GetWindowOrgEx(dc, &origine);
    OffsetRect(&r, -origine.x, -origine.y);
  }
  const ox::GdiObject<HRGN> region(CreateRoundRectRgn(r.left, r.top, r.right + 1, r.bottom + 1, ex, ey));
  ExtSelectClipRgn(dc, region.get(), RGN_AND);
}

// Widens to the next multiple but returns the whole steps that fitted before: width 25 with step
// 10 becomes 30 and returns 2.
int nAjusteAuPas(RECT& rect, int pas) {
  if (pas <= 0) return 0;
  const int largeur = rect.right - rect.left;
  const int quotient = largeur / pas;
  if (largeur % pas != 0) rect.right = rect.left + (quotient + 1) * pas;
  return quotient;
}

void RedessineHorsRectangle(HWND fenetre, const RECT& rect) {
  RECT client{};
  GetClientRect(fenetre, &client);
  const ox::GdiObject<HRGN> tout(CreateRectRgnIndirect(&client));
  const ox::GdiObject<HRGN> trou(CreateRectRgnIndirect(&rect));
  // An empty difference means the rectangle covers the whole client area, and nothing is redrawn.
  if (CombineRgn(tout.get(), tout.get(), trou.get(), RGN_DIFF) != NULLREGION)
    RedrawWindow(fenetre, nullptr, tout.get(), RDW_INVALIDATE | RDW_FRAME);
}

void RedessineEnfants(HWND fenetre, const RECT& rect) {
  for (HWND enfant = GetWindow(fenetre, GW_CHILD); enfant; enfant = GetWindow(enfant, GW_HWNDNEXT)) {
    RECT local = rect;
    // Converted into the child's coordinates before descending, since the next level takes its
    // rectangle relative to its own parent. The count 2 treats the RECT as two points.
    MapWindowPoints(fenetre, enfant, reinterpret_cast<POINT*>(&local), 2);
    RedrawWindow(enfant, &local, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
    RedessineEnfants(enfant, local);
  }
}

bool bGraphiqueDecale(IPeintre* peintre) {
  if (peintre == nullptr) return false;
  PointPeintre translation{0, 0}, coinDecoupe{0, 0};
  peintre->GetDecalage(&translation, &coinDecoupe);
  return translation.x != 0 || translation.y != 0 || coinDecoupe.x != 0 || coinDecoupe.y != 0;
}
