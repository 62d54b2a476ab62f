// The transition effect of a window that opens or closes: the window's picture, captured off screen, travels
// between a start rectangle and the window's own rectangle in a borderless topmost overlay, growing into place and
// fading in for an opening, shrinking back and fading out for a closing, with an optional sound. The effect runs
// its steps on the thread that plays it, which may be a worker thread: the stop request is the only state that
// another thread writes while it plays.
#ifndef DRAW_EFFECTS_TRANSITION_EFFECT_H_
#define DRAW_EFFECTS_TRANSITION_EFFECT_H_

#include <windows.h>

#include <stdint.h>

#include <atomic>

#include "core/strings/wide_string.h"

class CDCMemoire;

// What the window hands its effect: the captured picture and its size, the rectangle where the effect starts and
// the window's rectangle on the screen, and the window. The picture stays the caller's.
struct InfoImageEffet {
  CDCMemoire* pclCapture = nullptr;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  RECT rcOrigine{};
  RECT rcFenetre{};
  HWND hFenetre = nullptr;
};

class CEffet {
 public:
  // The duration when nobody sets one, in milliseconds.
  static constexpr int32_t kDureeDefaut = 300;

  CEffet() = default;
  CEffet(const CEffet&) = delete;
  CEffet& operator=(const CEffet&) = delete;
  virtual ~CEffet();

  // A random effect code: one of the ten kinds, with the fly-in bit and any rotation and fading mode.
  void ChoisitAleatoire();
  // Takes the window's rectangle and picture from the image record; false when there is nothing to show.
  bool Prepare();
  // Ready to run: prepared, with a picture of some size and a duration; false otherwise.
  bool bDemarre();
  // Plays the sound (without waiting for it), then the steps until the end or until a stop is asked; true when the
  // effect played. The overlay lives on the playing thread from the first step to the last.
  bool Joue();
  // Asks a playing effect to stop at its next step; any thread may ask.
  void DemandeArret() { m_bArret.store(1, std::memory_order_release); }
  bool bArretDemande() const { return m_bArret.load(std::memory_order_acquire) != 0; }
  // Moves the overlay out of sight (to -4000, -4000), unless the captured window is layered.
  void CacheCalque();

  int32_t nCode = 0;
  int32_t nDuree = kDureeDefaut;
  CChaine sSon;  // a sound file; empty for none
  int32_t bFermeture = 0;
  InfoImageEffet* pInfo = nullptr;  // not owned
  HWND hCalque = nullptr;           // the overlay while the effect plays

 private:
  void DessineEtape(double progression);
  void DetruitCalque();

  std::atomic<int32_t> m_bArret{0};
  bool m_bPrepare = false;
  RECT m_rcFenetre{};
};

#endif  // DRAW_EFFECTS_TRANSITION_EFFECT_H_
