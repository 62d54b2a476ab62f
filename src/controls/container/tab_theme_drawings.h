// The theme's drawings of a tab's headers and page, kept as pictures with their coverage: drawing a theme part is
// slow on some systems, and a strip draws the same few parts at the same sizes at every repaint.
#ifndef CONTROLS_CONTAINER_TAB_THEME_DRAWINGS_H_
#define CONTROLS_CONTAINER_TAB_THEME_DRAWINGS_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "draw/images/theme_loader.h"

class CDessinsThemeOnglet {
 public:
  CDessinsThemeOnglet() = default;
  CDessinsThemeOnglet(const CDessinsThemeOnglet&) = delete;
  CDessinsThemeOnglet& operator=(const CDessinsThemeOnglet&) = delete;
  ~CDessinsThemeOnglet() { Vide(); }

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

#endif  // CONTROLS_CONTAINER_TAB_THEME_DRAWINGS_H_
