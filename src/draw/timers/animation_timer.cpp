// The timer that drives the animation clock: a timer whose ticks go to the clock, held by the clock alone.
#include "bridge/animation/animation_clock.h"
#include "draw/timers/timer.h"

namespace {
// Forwards the ticks to the clock; it lives inside the timer, so its reference count is the timer's.
class RappelHorloge : public IRappelMinuterie {
 public:
  void AjouteReference() override {}
  void Release() override {}
  void SurMinuterie() override {
    if (clock) clock->Tick();
  }
  CHorlogeAnimation* clock = nullptr;
};

class MinuterieAnimation : public ox::AnimationTimer {
 public:
  virtual ~MinuterieAnimation() {
    m_timer.Arrete();
    m_timer.SetRappel(nullptr);
  }
  void SetClient(CHorlogeAnimation* clock) override { m_rappel.clock = clock; }
  void Prepare() override { m_timer.SetRappel(&m_rappel); }
  void Demarre(uint32_t interval) override { m_timer.Demarre(interval, 0); }
  void Arrete() override { m_timer.Arrete(); }
  // The clock holds the one reference.
  void Libere() override { delete this; }

 private:
  CMinuterie m_timer;
  RappelHorloge m_rappel;
};
}  // namespace

ox::AnimationTimer* ox::pclCreeMinuterieAnimation() { return new MinuterieAnimation; }
