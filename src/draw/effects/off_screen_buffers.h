// Memory device contexts to draw into before anything reaches the screen: CDCMemoire, a memory image of a
// size and depth, and CDoubleTampon, a double buffer over a rectangle of a target, drawn into with the
// target's own coordinates and then copied, blended or tinted back.
#ifndef DRAW_EFFECTS_OFF_SCREEN_BUFFERS_H_
#define DRAW_EFFECTS_OFF_SCREEN_BUFFERS_H_

#include <windows.h>

#include <stdint.h>

class CContexteDessin;

namespace ox {
// Flags of `CDCMemoire::bCree`.
enum MemoryImageFlag : uint32_t {
  kMemoryDeviceDib = 1,  // a DIB section of the device's depth with its bits, not a compatible bitmap
  kMemoryNoRemoteDib = 2,
  kMemoryTopDown = 4,  // top-down rows for a 32-bit DIB
};
// The colour that unreachable windows are veiled with (the 3D face colour by default).
extern uint32_t gnCouleurGrisage;
}  // namespace ox

// A bitmap of the size for drawing in memory: a top-down 24-bit DIB section in a remote session, else a bitmap
// compatible with the reference.
HBITMAP hCreeBitmapTravail(HDC reference, int32_t largeur, int32_t hauteur);

class CDCMemoire {
 public:
  CDCMemoire() = default;
  CDCMemoire(const CDCMemoire&) = delete;
  CDCMemoire& operator=(const CDCMemoire&) = delete;
  ~CDCMemoire();

  bool bCree(HDC reference, int32_t largeur, int32_t hauteur, int32_t bitsParPixel, uint32_t drapeaux);
  void Libere();
  void Copie(HDC destination, int32_t gauche, int32_t haut, int32_t droite, int32_t bas) const;
  void CopieDepuis(HDC source, const RECT& rect) const;

  HDC hDC = nullptr;
  HBITMAP hBitmap = nullptr;
  HGDIOBJ hAncien = nullptr;
  void* pBits = nullptr;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
};

class CDoubleTampon {
 public:
  CDoubleTampon(HDC cible, int32_t largeur, int32_t hauteur);
  CDoubleTampon(HDC cible, const RECT& rect);
  CDoubleTampon(CContexteDessin contexte, const RECT& rect);
  CDoubleTampon(const CDoubleTampon&) = delete;
  CDoubleTampon& operator=(const CDoubleTampon&) = delete;
  ~CDoubleTampon();

  void CopieDepuisCible(int32_t inutilise = 0);
  void Restitue();
  void RestitueOpacite(int32_t pourcentage, HDC travail, HDC destination);
  void RestitueTeinte(uint32_t couleur, int32_t pourcentage);
  void RestitueGrise();

  HDC hDC = nullptr;
  HBITMAP hBitmap = nullptr;
  HGDIOBJ hAncien = nullptr;
  HPALETTE hAnciennePalette = nullptr;
  HDC hCible = nullptr;
  RECT rect{0, 0, 0, 0};
  int32_t bOrigine = 0;

 private:
  void Cree();
  int32_t nLargeur() const { return rect.right - rect.left; }
  int32_t nHauteur() const { return rect.bottom - rect.top; }
  bool bMelangePossible() const;
};

#endif  // DRAW_EFFECTS_OFF_SCREEN_BUFFERS_H_
