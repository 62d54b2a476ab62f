// CContourImage: the outline of the opaque part of a picture keyed with magenta, as one polygon of pixel
// coordinates, from which windows shaped like their background picture make their region.
#ifndef DRAW_EFFECTS_PICTURE_OUTLINE_H_
#define DRAW_EFFECTS_PICTURE_OUTLINE_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "core/containers/growable_array.h"

class CContourImage {
 public:
  // Empties the points and, for a picture of at least one pixel, fills them with the outline of the picture
  // selected into the device context. The picture's pixels are read once.
  void Calcule(HDC dc, int32_t largeur, int32_t hauteur, CTableau<POINT>& points);
  bool bTransparent(int32_t x, int32_t y) const;

  HDC hDC = nullptr;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;

 private:
  struct Marche {
    POINT point;
    bool sortie;  // the march left the picture
  };
  Marche Avance(POINT depart, double dx, double dy, bool aTraversOpaque) const;
  void Simplifie(std::vector<POINT>& points) const;
  bool bOpaque(int32_t x, int32_t y) const { return !bTransparent(x, y); }

  std::vector<uint32_t> m_pixels;
};

#endif  // DRAW_EFFECTS_PICTURE_OUTLINE_H_
