// The theme's drawings of a control's parts, kept as pictures with their coverage: drawing a theme part is slow on
// some systems, and a tab strip or a scroll bar draws the same few parts at the same sizes at every repaint.
#ifndef DRAW_IMAGES_THEME_DRAWINGS_H_
#define DRAW_IMAGES_THEME_DRAWINGS_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "draw/images/theme_loader.h"

class CDessinsTheme {
 public:
  CDessinsTheme() = default;
  CDessinsTheme(const CDessinsTheme&) = delete;
  CDessinsTheme& operator=(const CDessinsTheme&) = delete;
  ~CDessinsTheme() { Vide(); }

  // The part in that state drawn into the rectangle, or only into the given pieces of it; false when the theme
  // does not draw it.
  bool bDessine(HDC hdc, HTHEME_OX hTheme, int32_t nPartie, int32_t nEtat, const RECT& rect,
                const RECT* pMorceaux = nullptr, int32_t nMorceaux = 0);
  void Vide();

 private:
  struct Dessin {
    HTHEME_OX hTheme;
    int32_t nPartie;
    int32_t nEtat;
    int32_t nLargeur;
    int32_t nHauteur;
    HBITMAP hImage;  // premultiplied, top-down 32-bit
  };
  // The drawing of the part at that size, made on first use; null when the theme fails to draw it.
  HBITMAP hDessin(HDC hdc, HTHEME_OX hTheme, int32_t nPartie, int32_t nEtat, int32_t nLargeur, int32_t nHauteur);

  std::vector<Dessin> m_dessins;
};

#endif  // DRAW_IMAGES_THEME_DRAWINGS_H_
