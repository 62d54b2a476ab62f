// CEffetTransition: the frames of a swipe from one page of a paged control to the next. For the length of one
// swipe it holds a strip in which the previous, the current and the next page are drawn side by side, and draws
// the control's window for a position along that strip, as a plain slide or with one of the effect kinds of the
// application's animation settings (cross-fade, outer cube, zoom, inner cube, cover, flip).
// CEffetTransitionOnglet is the tab control's, whose frames are plain slides of its pane area.
#ifndef DRAW_TRANSITIONS_PAGE_TRANSITION_H_
#define DRAW_TRANSITIONS_PAGE_TRANSITION_H_

#include <windows.h>

#include <stdint.h>

#include "core/colours/colour.h"
#include "draw/effects/off_screen_buffers.h"

class CContexteDessin;

namespace ox {
// The animation setting that chooses a swipe's effect and duration.
inline constexpr int32_t kSwipeAnimationSetting = 25;
inline constexpr uint32_t kSwipeDefaultDuration = 150;
inline constexpr uint32_t kSwipeFramePause = 10;
// Effect kinds of a swipe; any other draws plain slides.
enum SwipeKind : int32_t {
  kSwipeSlideFade = 22,
  kSwipeOuterCube = 23,
  kSwipeZoom = 24,
  kSwipeInnerCube = 25,
  kSwipeCover = 28,
  kSwipeFlip = 29,
};
// Modes of `CEffetTransition::Joue`.
enum SwipeMode : int32_t {
  kSwipeComplete = 0,  // the change of page is completed
  kSwipeBounce = 1,    // the swipe goes back to the current page
  kSwipeFollow = 2,    // the strip follows the pointer: the end position at once
};

// What the effect asks of the control whose window it draws.
class SwipeOwner {
 public:
  virtual HWND hGetFenetre() = 0;
  virtual SIZE Taille() = 0;  // the control's width and height in pixels
  // A paged internal window whose pages follow each other downwards.
  virtual bool bVertical() = 0;
  // The kind of an animation setting, -1 for none (animations off, or no such setting); its duration in ms.
  virtual int32_t nGetAnimation(int32_t nReglage, int32_t* pnDuree) = 0;
  // Fills with a colour code; nothing for the default colour or none.
  virtual void RemplitFond(HDC hdc, const RECT& rect, uint32_t nCouleur) = 0;
  // The tab control's pane area, in client coordinates.
  virtual RECT RectVolets() = 0;

 protected:
  ~SwipeOwner() = default;
};

// A page that draws itself into a context at a position.
class SwipePage {
 public:
  virtual void Dessine(int32_t nIndice, CContexteDessin& contexte, int32_t x, int32_t y) = 0;

 protected:
  ~SwipePage() = default;
};
}  // namespace ox

class CEffetTransition {
 public:
  explicit CEffetTransition(ox::SwipeOwner* pclProprietaire);
  CEffetTransition(const CEffetTransition&) = delete;
  CEffetTransition& operator=(const CEffetTransition&) = delete;
  virtual ~CEffetTransition() = default;

  void AjouteReference() { ++m_nReferences; }
  int32_t Release();
  // Makes the strip (length along the axis, page size) and fills it with the colour; the window loses
  // WS_CLIPCHILDREN until `Termine`.
  void Initialise(int32_t nLongueur, int32_t nTaille, uint32_t nCouleur);
  // Draws a page into the strip at its offset along the axis.
  void DessinePage(int32_t nIndice, int32_t nDecalage, ox::SwipePage* pclPage);
  void Termine();
  // Animates the position from `nDepuis` to `nDepuis + nDelta`.
  void Joue(int32_t nDepuis, int32_t nDelta, int32_t nMode);
  // One frame for a position, onto the window.
  void DessinePosition(int32_t p);
  // The same frame into any device context of the control's layout.
  virtual void DessinePositionDans(HDC hdc, int32_t p);

  bool bVertical() const { return m_bVertical; }
  int32_t nTaillePage() const;

 protected:
  ox::SwipeOwner* m_pclProprietaire;
  CDCMemoire m_bande;
  bool m_bVertical = false;

 private:
  void DessineEffet(HDC hdc, int32_t nGenre, int32_t p, int32_t s, double r, bool bAvant);

  int32_t m_nReferences = 1;
  LONG m_nStyleSauve = 0;
  bool m_bStyleSauve = false;
  uint32_t m_nCouleur = ox::kCouleurNonFixee;
};

class CEffetTransitionOnglet : public CEffetTransition {
 public:
  using CEffetTransition::CEffetTransition;
  void DessinePositionDans(HDC hdc, int32_t p) override;
};

#endif  // DRAW_TRANSITIONS_PAGE_TRANSITION_H_
