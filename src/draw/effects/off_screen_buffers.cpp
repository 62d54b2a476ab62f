/*
 * Makes memory device contexts with a bitmap selected into them, so that a picture is built off
 * screen and reaches its destination in one copy. CDCMemoire is the plain form, where the caller
 * picks the depth and does the copying. CDoubleTampon is tied to a target context and rectangle:
 * it is built, drawn into, then brought back as it is, with an opacity or with a tint. In a remote
 * session both use 24-bit DIB sections, unless a CDCMemoire caller opts out by flag. When a
 * CDoubleTampon cannot be made its hDC stays null, and its copying methods then do nothing.
 */
#include "draw/effects/off_screen_buffers.h"

#include <algorithm>

#include "bridge/context/application_context.h"
#include "core/colours/colour.h"
#include "core/graphics/blending.h"
#include "core/system/owned_handle.h"
#include "core/system/remote_session.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/services/device_context.h"

namespace {
constexpr int32_t kTrueColourBits = 24;
constexpr int32_t kAlphaBits = 32;
constexpr int32_t kPaletteBits = 8;
constexpr int32_t kPaletteEntries = 256;
constexpr int32_t kFullPercent = 100;
constexpr int32_t kOpaqueAlpha = 255;
constexpr int32_t kDefaultDimming = 18;

int32_t nProfondeur(HDC dc) { return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES); }

// An 8-bit DIB carries its own colour table, filled here from the palette. BITMAPINFO declares a
// single colour, hence the local struct with room for 256 right after the header. Entries that the
// palette does not have stay zero, that is black.
HBITMAP hCreeDIBPalette(HDC dc, HPALETTE palette, int32_t largeur, int32_t hauteur) {
  struct {
    BITMAPINFOHEADER entete;
    RGBQUAD couleurs[kPaletteEntries];
  } info = {};
  info.entete = {
      sizeof(BITMAPINFOHEADER), largeur,        hauteur, 1, kPaletteBits, BI_RGB, DWORD(largeur * hauteur), 0, 0,
      kPaletteEntries,          kPaletteEntries};
  PALETTEENTRY entrees[kPaletteEntries] = {};
  GetPaletteEntries(palette, 0, kPaletteEntries, entrees);
  for (int i = 0; i < kPaletteEntries; ++i)
    info.couleurs[i] = RGBQUAD{entrees[i].peBlue, entrees[i].peGreen, entrees[i].peRed, 0};
  void* bits = nullptr;
  return CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
}
}  // namespace

uint32_t ox::gnCouleurGrisage = ox::kCouleur3DFace;

HBITMAP hCreeBitmapTravail(HDC reference, int32_t largeur, int32_t hauteur) {
  if (!bSessionDistante()) return CreateCompatibleBitmap(reference, largeur, hauteur);
  // The negative height makes the rows run top-down.
  return hCreeDIBSection(reference, largeur, -hauteur, kTrueColourBits, nullptr);
}

namespace {
// Ends a memory context that a buffer made: its first bitmap back in, then the buffer's bitmap and the context
// freed.
void LibereContexteMemoire(HDC dc, HGDIOBJ ancien, HBITMAP bitmap) {
  const ox::MemoryDc contexte(dc);
  const ox::GdiObject<HBITMAP> image(bitmap);
  // Runs before the two owners above are destroyed: GDI does not delete a bitmap that is still
  // selected into a context.
  SelectObject(dc, ancien);
}
}  // namespace

CDCMemoire::~CDCMemoire() {
  if (hDC) LibereContexteMemoire(hDC, hAncien, hBitmap);
}

// Clearing hDC makes a second call, or the destructor afterwards, do nothing, so nothing is freed
// twice.
void CDCMemoire::Libere() {
  if (hDC) LibereContexteMemoire(hDC, hAncien, hBitmap);
  hDC = nullptr;
  hBitmap = nullptr;
  hAncien = nullptr;
  nLargeur = nHauteur = 0;
}

// The remote case comes first and overrides the requested depth, without filling pBits; a caller
// that reads pixels directly must pass kMemoryNoRemoteDib. Otherwise pBits is filled for 32 bits,
// or for depth 0 when the DIB section is used. On failure the context stays in hDC for Libere or
// the destructor to free.
bool CDCMemoire::bCree(HDC reference, int32_t largeur, int32_t hauteur, int32_t bitsParPixel, uint32_t drapeaux) {
  nLargeur = largeur;
  nHauteur = hauteur;
  hDC = CreateCompatibleDC(reference);
  if (!hDC) return false;
  HBITMAP bitmap = nullptr;
  if (bSessionDistante() && !(drapeaux & ox::kMemoryNoRemoteDib)) {
    bitmap = hCreeDIBSection(reference, largeur, hauteur, kTrueColourBits, nullptr);
  } else if (bitsParPixel == 0) {
    // Made from the reference, not from hDC: a new memory context holds a monochrome bitmap, and a
    // compatible one would be monochrome too.
    if (!(drapeaux & ox::kMemoryDeviceDib)) bitmap = CreateCompatibleBitmap(reference, largeur, hauteur);
    if (!bitmap) bitmap = hCreeDIBSection(reference, largeur, hauteur, uint16_t(nProfondeur(reference)), &pBits);
  } else if (bitsParPixel == kAlphaBits) {
    bitmap =
        hCreeDIBSection(reference, largeur, (drapeaux & ox::kMemoryTopDown) ? -hauteur : hauteur, kAlphaBits, &pBits);
  } else {
    bitmap = hCreeDIBSection(reference, largeur, hauteur, uint16_t(bitsParPixel), nullptr);
  }
  if (!bitmap) return false;
  hBitmap = bitmap;
  hAncien = SelectObject(hDC, bitmap);
  return true;
}

void CDCMemoire::Copie(HDC destination, int32_t gauche, int32_t haut, int32_t droite, int32_t bas) const {
  BitBlt(destination, gauche, haut, droite - gauche, bas - haut, hDC, 0, 0, SRCCOPY);
}

void CDCMemoire::CopieDepuis(HDC source, const RECT& r) const {
  BitBlt(hDC, 0, 0, r.right - r.left, r.bottom - r.top, source, r.left, r.top, SRCCOPY);
}

CDoubleTampon::CDoubleTampon(HDC cible, int32_t largeur, int32_t hauteur)
    : hCible(cible), rect{0, 0, largeur, hauteur} {
  Cree();
}

CDoubleTampon::CDoubleTampon(HDC cible, const RECT& r) : hCible(cible), rect(r) {
  bOrigine = (r.left != 0 || r.top != 0) ? 1 : 0;
  Cree();
}

CDoubleTampon::CDoubleTampon(CContexteDessin contexte, const RECT& r) : hCible(contexte.hDC), rect(r) {
  bOrigine = (r.left != 0 || r.top != 0) ? 1 : 0;
  contexte.DecaleRect(rect);
  Cree();
  contexte.LiberePeintre();
}

void CDoubleTampon::Cree() {
  const int32_t largeur = nLargeur(), hauteur = nHauteur();
  if (largeur <= 0 || hauteur <= 0 || !hCible) return;
  // This owner frees the context on every early return, until release() hands it over.
  ox::MemoryDc dc(CreateCompatibleDC(hCible));
  if (!dc) return;
  if (bSessionDistante()) {
    hBitmap = hCreeDIBSection(hCible, largeur, hauteur, kTrueColourBits, nullptr);
  } else if (ox::gnDrapeauPalette) {
    HPALETTE palette = static_cast<HPALETTE>(GetCurrentObject(hCible, OBJ_PAL));
    hAnciennePalette = SelectPalette(dc.get(), palette, FALSE);
    RealizePalette(dc.get());
    hBitmap = hCreeDIBPalette(hCible, palette, largeur, hauteur);
  } else {
    hBitmap = hCreeDIBSection(hCible, largeur, hauteur, uint16_t(nProfondeur(hCible)), nullptr);
    if (!hBitmap) hBitmap = CreateCompatibleBitmap(hCible, largeur, hauteur);
  }
  if (!hBitmap) {
    // The former palette goes back before the context is deleted on return.
    if (hAnciennePalette) SelectPalette(dc.get(), hAnciennePalette, FALSE);
    hAnciennePalette = nullptr;
    return;
  }
  hDC = dc.release();  // the buffer's now, until its end
  hAncien = SelectObject(hDC, hBitmap);
  if (bOrigine) {
    if (rect.top == 0 && nGetLayoutDC(hDC)) SetWindowOrgEx(hDC, rect.left, 1, nullptr);
    // Lets callers draw with the target's coordinates: for a rectangle at 40, 30, a point drawn at
    // 45, 32 lands on pixel 5, 2.
    SetWindowOrgEx(hDC, rect.left, rect.top, nullptr);
    POINT brosse{};
    GetBrushOrgEx(hCible, &brosse);
    // Keeps pattern brushes in phase with the target: a brush origin of 3 and a left of 40 give
    // -37.
    SetBrushOrgEx(hDC, brosse.x - rect.left, brosse.y - rect.top, nullptr);
  }
}

CDoubleTampon::~CDoubleTampon() {
  if (!hDC) return;
  if (hAnciennePalette) SelectPalette(hDC, hAnciennePalette, FALSE);
  LibereContexteMemoire(hDC, hAncien, hBitmap);
}

void CDoubleTampon::CopieDepuisCible(int32_t /*inutilise*/) {
  if (!hDC) return;
  // BitBlt takes logical coordinates, so the origin returns to zero for the copy and is put back
  // for further drawing.
  if (bOrigine) SetWindowOrgEx(hDC, 0, 0, nullptr);
  BitBlt(hDC, 0, 0, nLargeur(), nHauteur(), hCible, rect.left, rect.top, SRCCOPY);
  if (bOrigine) SetWindowOrgEx(hDC, rect.left, rect.top, nullptr);
}

// The window origin stays at zero afterwards, so drawing in the target's coordinates belongs
// before this call.
void CDoubleTampon::Restitue() {
  if (!hDC) return;
  if (bOrigine) SetWindowOrgEx(hDC, 0, 0, nullptr);
  BitBlt(hCible, rect.left, rect.top, nLargeur(), nHauteur(), hDC, 0, 0, SRCCOPY);
}

bool CDoubleTampon::bMelangePossible() const { return GetDeviceCaps(hDC, SHADEBLENDCAPS) != 0 || bEstWindowsXPMin(); }

// The caller's travail must already hold the backdrop at 0, 0: the buffer is blended over it, then
// the mix is copied out, so its content changes. Where blending is not possible, the buffer is
// copied fully opaque and travail is left alone.
void CDoubleTampon::RestitueOpacite(int32_t pourcentage, HDC travail, HDC destination) {
  if (!hDC || nLargeur() <= 0 || nHauteur() <= 0) return;
  HDC cible = destination ? destination : hCible;
  if (!bMelangePossible()) {
    if (bOrigine) SetWindowOrgEx(hDC, 0, 0, nullptr);
    BitBlt(cible, rect.left, rect.top, nLargeur(), nHauteur(), hDC, 0, 0, SRCCOPY);
    return;
  }
  if (bOrigine) SetWindowOrgEx(hDC, 0, 0, nullptr);
  SetWindowOrgEx(travail, 0, 0, nullptr);
  // An opacity outside 0 to 100 (a damaged description) is the nearest bound.
  const int32_t nPourcentage = std::clamp(pourcentage, 0, int32_t(kFullPercent));
  // 50 percent gives 50 * 255 / 100 = 127. Without the bound above, 110 would give 280, which
  // wraps to 24 in a byte.
  bAlphaBlend(travail, 0, 0, nLargeur(), nHauteur(), hDC, 0, 0, uint8_t(nPourcentage * kOpaqueAlpha / kFullPercent),
              false);
  BitBlt(cible, rect.left, rect.top, nLargeur(), nHauteur(), travail, 0, 0, SRCCOPY);
}

// The colour is laid down first and the picture blended over it with the remaining share: a tint
// of 18 gives the picture an alpha of 82 * 255 / 100 = 209. Without blending support the picture
// is copied untinted.
void CDoubleTampon::RestitueTeinte(uint32_t couleur, int32_t pourcentage) {
  if (!hDC || nLargeur() <= 0 || nHauteur() <= 0) return;
  if (!bMelangePossible()) {
    Restitue();
    return;
  }
  if (bOrigine) SetWindowOrgEx(hDC, 0, 0, nullptr);
  CDoubleTampon teinte(hDC, nLargeur(), nHauteur());
  HDC fond = teinte.hDC ? teinte.hDC : hDC;
  const RECT tout{0, 0, nLargeur(), nHauteur()};
  // The temporary brush owner lives until the end of this statement, so the brush outlasts the
  // fill.
  FillRect(fond, &tout, ox::GdiObject<HBRUSH>(hCreeBrosse(couleur)).get());
  const bool melange = bAlphaBlend(fond, 0, 0, nLargeur(), nHauteur(), hDC, 0, 0,
                                   uint8_t((kFullPercent - pourcentage) * kOpaqueAlpha / kFullPercent), false) != FALSE;
  if (!melange || !teinte.hDC) {
    Restitue();
    return;
  }
  BitBlt(hCible, rect.left, rect.top, nLargeur(), nHauteur(), teinte.hDC, 0, 0, SRCCOPY);
}

void CDoubleTampon::RestitueGrise() {
  const int32_t taux = gpclContexteApplication ? gpclContexteApplication->nGetTauxGrisage() : kDefaultDimming;
  RestitueTeinte(ox::gnCouleurGrisage, taux);
}
