// The clock of animated changes: a reference-counted object that owns a timer, measures the time elapsed with
// the tick count and hands the animation its progress, from 0 to 1, at every tick. One animation at a time.
#ifndef BRIDGE_ANIMATION_ANIMATION_CLOCK_H_
#define BRIDGE_ANIMATION_ANIMATION_CLOCK_H_

#include <stdint.h>

#include "core/objects/reference_counted.h"

class CHorlogeAnimation;

namespace ox {

// What the clock asks of the animation it drives.
class ClockedAnimation {
 public:
  // The progress of the run, 0 to 1; false stops the clock.
  virtual bool bProgression(double progression) = 0;
  virtual uint32_t nDuree() = 0;                    // milliseconds of one run
  virtual uint32_t nIntervalle(int32_t nZero) = 0;  // milliseconds between ticks
  virtual void Demarree() = 0;
  // The run ended; true runs it again.
  virtual bool bFinDeTour() = 0;

 protected:
  ~ClockedAnimation() = default;
};

// What the clock asks of its timer: the drawing code's timer object implements it.
class AnimationTimer {
 public:
  virtual void SetClient(CHorlogeAnimation* pclHorloge) = 0;
  virtual void Prepare() = 0;
  virtual void Demarre(uint32_t nIntervalle) = 0;
  virtual void Arrete() = 0;
  virtual void Libere() = 0;  // drops the clock's reference

 protected:
  ~AnimationTimer() = default;
};

// A new timer for a clock, built with 1 (the drawing code's timers make it); null when timers cannot be made.
AnimationTimer* pclCreeMinuterieAnimation();

}  // namespace ox

class CHorlogeAnimation : public CObjetReference {
 public:
  using FabriqueMinuterie = ox::AnimationTimer* (*)();
  using Horloge = uint32_t (*)();

  explicit CHorlogeAnimation(FabriqueMinuterie pfnFabrique = ox::pclCreeMinuterieAnimation,
                             Horloge pfnHorloge = nullptr);
  ~CHorlogeAnimation() override;

  // False for no animation or while one runs; otherwise starts it with a timer (made when none is held).
  bool bDemarre(ox::ClockedAnimation* pclAnimation);
  // False when nothing runs; otherwise stops and lets go of the timer and the animation.
  bool bArrete();
  // Called by the timer at each tick.
  void Tick();

  uint32_t nEcoule() const { return m_nEcoule; }
  bool bEnCours() const { return m_pclAnimation != nullptr; }

 private:
  uint32_t nMaintenant() const;

  FabriqueMinuterie m_pfnFabrique;
  Horloge m_pfnHorloge;
  ox::AnimationTimer* m_pclMinuterie = nullptr;
  ox::ClockedAnimation* m_pclAnimation = nullptr;
  uint32_t m_nDebut = 0;
  uint32_t m_nEcoule = 0;
};

#endif  // BRIDGE_ANIMATION_ANIMATION_CLOCK_H_
