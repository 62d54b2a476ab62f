// View transitions: objects that draw, for a progress from 0 to 1, a mix of a view's old picture and its new
// picture into the picture of a transition runner, which then copies it onto the view's window. CTransitionVue is
// the interface; CTransitionVueGdi draws every kind made of blits (cross-fades, pushes, covers, zooms, skews and
// flips drawn in strips).
#ifndef DRAW_TRANSITIONS_VIEW_TRANSITION_H_
#define DRAW_TRANSITIONS_VIEW_TRANSITION_H_

#include <windows.h>

#include <stdint.h>

#include "draw/effects/off_screen_buffers.h"

class CMinuterieRappels;

namespace ox {
// Transition kinds that the blit transition draws.
enum TransitionKind : int32_t {
  kTransitionCrossFade = 1,
  kTransitionPushRight = 2,
  kTransitionPushLeft = 3,
  kTransitionPushUp = 4,
  kTransitionPushDown = 5,
  kTransitionCoverFromLeft = 6,
  kTransitionCoverFromRight = 7,
  kTransitionCoverFromBottom = 8,
  kTransitionCoverFromTop = 9,
  kTransitionShrinkThenCorners = 10,
  kTransitionCorners = 11,
  kTransitionGrow = 12,
  kTransitionSkewRight = 13,
  kTransitionSkewLeft = 14,
  kTransitionFlipRightNear = 19,
  kTransitionFlipLeftNear = 20,
  kTransitionThroughBackground = 21,
  kTransitionShrinkRight = 27,
  kTransitionFlipTopNear = 30,
  kTransitionFlipBottomNear = 31,
  kTransitionDropDown = 1200,
  // Kinds of other classes, made by the view factory.
  kTransitionProperty = 1201,
  kTransitionRealProperty = 1202,
  kTransitionFlipHorizontalAxis = 1301,
  kTransitionFlipVerticalAxis = 1302,
};
// Parameter numbers of `CTransitionVue::SetParametre`.
enum TransitionParameter : int32_t {
  kTransitionEasing = 1,      // 1 turns easing on
  kTransitionBand = 2,        // the length that pushes and covers travel, 0 for the whole rectangle
  kTransitionEffectCode = 3,  // the 3D flip's effect code
  kTransitionSplit = 5,       // the height of the top band of a split push
  kTransitionCover = 6,       // an upward push covers instead
};

// sin(sin(p·π/2)·π/2), exactly 1 at 1: slow at both ends.
double dAdoucissement(double p);
}  // namespace ox

// A transition that the runner drives: it starts, computes a frame for each progress and may show it itself.
class CTransitionVue {
 public:
  CTransitionVue() = default;
  CTransitionVue(const CTransitionVue&) = delete;
  CTransitionVue& operator=(const CTransitionVue&) = delete;
  virtual ~CTransitionVue() = default;

  // False when the transition cannot run.
  virtual bool bDemarre() { return true; }
  // Draws (or applies) the frame of the eased progress.
  virtual void Calcule(double p) = 0;
  virtual double Adoucit(double p);
  virtual void SetParametre(int32_t nNumero, int32_t nValeur);
  // True when the transition has shown the frame by itself; otherwise the runner copies its picture.
  virtual bool bAffiche(bool /*bFinal*/) { return false; }
  // The pictures that the view fills: old, new and, for the kinds that use one, a third.
  virtual CDCMemoire* pclImageAvant() { return nullptr; }
  virtual CDCMemoire* pclImageApres() { return nullptr; }
  virtual CDCMemoire* pclImageTierce() { return nullptr; }

  CMinuterieRappels* pclRunner = nullptr;  // set by the runner when it starts
  int32_t nParametre1 = 0;
};

// The transitions drawn with blits between the old picture (A) and the new one (B), over a rectangle of the
// runner's picture. Kinds without frames of their own draw nothing on the way, so that the runner's picture (the
// view's background) shows until the end.
class CTransitionVueGdi : public CTransitionVue {
 public:
  // The rectangle is the part of the runner's picture to animate; the pictures are made at its size.
  CTransitionVueGdi(int32_t nGenre, const RECT& rect);

  bool bDemarre() override;
  void Calcule(double p) override;
  double Adoucit(double p) override;
  void SetParametre(int32_t nNumero, int32_t nValeur) override;
  CDCMemoire* pclImageAvant() override { return &m_avant; }
  CDCMemoire* pclImageApres() override { return &m_apres; }
  CDCMemoire* pclImageTierce() override { return m_nGenre == ox::kTransitionThroughBackground ? &m_tierce : nullptr; }

  // Draws the frame of p into the target (the runner's picture, or any context of the same layout).
  void DessineDans(HDC hdc, double p);
  int32_t nGetGenre() const { return m_nGenre; }
  const RECT& Rect() const { return m_rect; }

 private:
  void Pousse(HDC hdc, double p, bool bVersDroite) const;
  void PousseScinde(HDC hdc, double p, bool bVersDroite) const;
  void Coins(HDC hdc, HDC hdcFond, double q, bool bEtireFond) const;
  void Retourne(HDC hdc, double p, bool bAxeVertical, bool bPremierBordProche) const;
  void Incline(HDC hdc, double p, bool bVersDroite) const;

  int32_t m_nGenre;
  CDCMemoire m_avant;
  CDCMemoire m_apres;
  CDCMemoire m_tierce;
  RECT m_rect;
  int32_t m_nBande = 0;
  int32_t m_bRecouvre = 0;
  int32_t m_bScinde = 0;
  int32_t m_nHauteurScission = 0;
  double m_dFacteurScission = 0.0;
};

namespace ox {
// Draws a picture (its whole `source` rectangle) into the trapezoid whose left and right edges (or top and bottom
// edges, for rows) run between the given ends, one pixel strip at a time.
struct Trapeze {
  int32_t debut;  // x of the left edge (columns) or y of the top edge (rows)
  int32_t fin;    // x past the right edge, or y past the bottom edge
  int32_t haut1;  // the first edge's two ends across the strips
  int32_t bas1;
  int32_t haut2;  // the second edge's two ends
  int32_t bas2;
};
void DessineTrapeze(HDC destination, const Trapeze& trapeze, HDC source, const RECT& rectSource, bool bColonnes);
}  // namespace ox

#endif  // DRAW_TRANSITIONS_VIEW_TRANSITION_H_
