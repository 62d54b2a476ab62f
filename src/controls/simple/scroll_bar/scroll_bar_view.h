// CVueChampAscenseur_Win32: lays a scroll bar out and draws it.
#ifndef CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_VIEW_H_
#define CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include <memory>

#include "controls/base/control_view.h"
#include "draw/images/theme_drawings.h"
#include "draw/images/theme_loader.h"

class CBitmapCouleursSysteme;
class CCadre;
class CChampAscenseur;
class CContexteDessin;
class CTheme;

namespace ox {
// The bitmap resources of the track and of the focused thumb's blinking: 8 by 8 checkerboards in key colours.
inline constexpr uint32_t kTrackPatternResource = 495;
inline constexpr uint32_t kBlinkPatternResource = 496;
// Directions of the arrow glyphs.
enum ArrowDirection : int32_t { kGlyphUp = 0, kGlyphLeft = 1, kGlyphDown = 2, kGlyphRight = 3 };
}  // namespace ox

// Computes where the arrows, the thumb and the two track areas of a scroll bar go, and draws them: through the
// system theme's "SCROLLBAR" class when a theme is in use, otherwise from the style element's frames, pattern
// brushes made from the recoloured track and blink bitmaps, and arrow glyphs of its own.
class CVueChampAscenseur_Win32 : public CVueChamp_Win32 {
 public:
  explicit CVueChampAscenseur_Win32(CChampAscenseur* pclAscenseur);
  ~CVueChampAscenseur_Win32() override;

  CChampAscenseur& Ascenseur() const;
  void PeintContenu(CContexteDessin& contexte) override { Dessine(contexte); }
  // The base's default content, then the style's track frame.
  void PeintContenuDefaut(CContexteDessin& contexte) override;
  void Libere() override;
  virtual void Dessine(CContexteDessin& contexte);
  // Lays the parts out for the control's size, bounds and position.
  void CalculeDisposition();
  // Makes the colour set and both patterns again.
  void RefaitMotifs();
  // Whether the themed look is partly transparent; false when no theme applies.
  bool bThemeTransparent(bool& bTransparent);
  // Whether the track is drawn through the theme with opaque parts that leave none of its pixels uncovered, so that
  // nothing painted behind it would show; `piste` is then the track's rectangle, between the arrows.
  bool bPisteCouverte(RECT& piste);
  // The arrow glyph: a triangle of lines in the frame's inner rectangle, its inset and largest size scaled from
  // 96 dpi to the control's.
  void DessineFleche(CContexteDessin& contexte, const CCadre& cadre, int32_t nDirection, uint32_t nCouleur,
                     int32_t nDecalage);
  // One grip picture of the skin (its source rectangle), in the middle of the skinned thumb when it fits there.
  void DessinePoignee(CContexteDessin& contexte, const CCadre& curseur, const RECT& source);
  // The part under the mouse for drawing: the hit-test code of the last mouse point, or of the cursor.
  int32_t nPartieSurvolee();

 protected:
  bool bDessineTheme(CContexteDessin& contexte);
  void DessineSimple(CContexteDessin& contexte);
  void RempliMotif(CContexteDessin& contexte, HBITMAP hMotif, const RECT& rect);
  // The theme's "SCROLLBAR" class for the bar's window, kept open; null when none applies.
  HTHEME_OX hTheme();

 private:
  std::unique_ptr<CBitmapCouleursSysteme> m_pclMotifPiste;
  std::unique_ptr<CBitmapCouleursSysteme> m_pclMotifClignotement;
  uint32_t m_anCouleursSource[4] = {};  // the style colours the set was made from
  SIZE m_tailleDisposee{-1, -1};        // the control's size at the last layout
  // A bar paints at every step of its list: the theme stays open, and its parts are drawn once per state and size.
  CThemeOuvert m_theme;
  CDessinsTheme m_dessinsTheme;
  HTHEME_OX m_hThemeDessins = nullptr;  // the theme the kept drawings come from
  HTHEME_OX m_hThemeOpacite = nullptr;  // the theme whose track parts were last tested for transparency
  bool m_bPisteOpaque = false;          // its answer: the thumbs and track pieces are opaque in every state
};

#endif  // CONTROLS_SIMPLE_SCROLL_BAR_SCROLL_BAR_VIEW_H_
