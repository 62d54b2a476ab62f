// Timers: identifiers, the table of running timers, ticks to callbacks, members and windows, and callbacks
// that stop, restart or destroy their own timer.
#include "draw/timers/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "bridge/animation/animation_clock.h"
#include "support/pump.h"

namespace {

// A counted callback object that runs a function at each tick.
class Callback : public IRappelMinuterie {
 public:
  explicit Callback(std::function<void()> tick) : tick_(std::move(tick)) {}
  virtual ~Callback() {
    if (ticking_) deletedDuringTick = true;
  }
  void AjouteReference() override { ++references; }
  void Release() override {
    if (--references == 0) delete this;
  }
  void SurMinuterie() override {
    ticking_ = true;
    tick_();
    ticking_ = false;
  }
  int references = 1;
  static inline bool deletedDuringTick = false;

 private:
  std::function<void()> tick_;
  bool ticking_ = false;
};

// A hidden window that remembers the identifier of the last timer message it received.
struct Window {
  Window() {
    window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    previous = WNDPROC(SetWindowLongPtrW(window, GWLP_WNDPROC, LONG_PTR(&Procedure)));
  }
  ~Window() { DestroyWindow(window); }
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && lParam == 0) lastTimer = wParam;
    return CallWindowProcW(previous, hwnd, message, wParam, lParam);
  }
  HWND window;
  static inline WNDPROC previous = nullptr;
  static inline WPARAM lastTimer = 0;
};

bool PumpFor(const std::function<bool()>& condition) {
  return ox::test::PumpUntil(condition, std::chrono::milliseconds(3000));
}

TEST(Timer, IdentifiersNeverRepeatOnAWindowNorMeetTheFixedOnes) {
  Window w;
  CMinuterie a, b;
  a.hFenetre = b.hFenetre = w.window;
  a.Demarre(1000);
  b.Demarre(1000);
  EXPECT_GE(a.nIdentifiant(), ox::kPremierIdentifiantMinuterie);
  EXPECT_NE(a.nIdentifiant(), b.nIdentifiant());
  EXPECT_EQ(ox::pclMinuterieDe(w.window, a.nIdentifiant()), &a);
  const uint32_t first = a.nIdentifiant();
  a.Demarre(1000);  // a restart takes a new identifier and stops the old system timer
  EXPECT_NE(a.nIdentifiant(), first);
  EXPECT_EQ(ox::pclMinuterieDe(w.window, first), nullptr);
  EXPECT_EQ(ox::MinuteriesEnMarche(), 2);
  a.Arrete();
  b.Arrete();
  EXPECT_EQ(ox::MinuteriesEnMarche(), 0);
  // The counter steps over the identifiers of the library's fixed timers.
  uint32_t id = 0;
  while ((id = ox::nIdentifiantMinuterieSuivant(nullptr)) < ox::kMinuterieLiaisonDonnees + 2) {
    EXPECT_NE(id, ox::kMinuterieChargementImages);
    EXPECT_NE(id, ox::kMinuterieLiaisonDonnees);
  }
}

TEST(Timer, FailedSetTimerDoesNotCountAsRunning) {
  CMinuterie timer;
  timer.hFenetre = HWND(uintptr_t(0x7FFF0000));  // no such window
  timer.Demarre(10);
  EXPECT_FALSE(timer.bEnMarche());
  EXPECT_EQ(ox::MinuteriesEnMarche(), 0);
  timer.Arrete();
}

TEST(Timer, CallbackWinsOverMemberAndWindowGetsMessagesWithoutEither) {
  Window w;
  struct Target : CCibleMinuterie {
    void Tick(uintptr_t argument) { last = argument, ++ticks; }
    uintptr_t last = 0;
    int ticks = 0;
  } target;
  CMinuterie member;
  member.hFenetre = w.window;
  member.pclCible = &target;
  member.pfnFonction = static_cast<FonctionMinuterie>(&Target::Tick);
  member.Demarre(10, 77);
  EXPECT_TRUE(PumpFor([&] { return target.ticks > 0; }));
  EXPECT_EQ(target.last, 77u);
  member.Arrete();

  int callbackTicks = 0;
  target.ticks = 0;
  member.SetRappel(new Callback([&] { ++callbackTicks; }));
  member.Demarre(10, 0);
  EXPECT_TRUE(PumpFor([&] { return callbackTicks > 1; }));
  EXPECT_EQ(target.ticks, 0);
  member.Arrete();
  member.SetRappel(nullptr);

  CMinuterie plain;
  plain.hFenetre = w.window;
  plain.Demarre(10);
  Window::lastTimer = 0;
  EXPECT_TRUE(PumpFor([&] { return Window::lastTimer == plain.nIdentifiant(); }));
  plain.Arrete();
}

TEST(Timer, CallbackMayStopRestartOrDestroyItsOwnTimer) {
  Window w;
  // Stops itself: no tick after the first.
  CMinuterie stopping;
  stopping.hFenetre = w.window;
  int stops = 0;
  stopping.SetRappel(new Callback([&] {
    ++stops;
    stopping.Arrete();
  }));
  stopping.Demarre(5);
  EXPECT_TRUE(PumpFor([&] { return stops == 1; }));
  ox::test::PumpFor(std::chrono::milliseconds(60));
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(stopping.bEnMarche());

  // Restarts itself with a new identifier each time.
  CMinuterie restarting;
  restarting.hFenetre = w.window;
  int restarts = 0;
  restarting.SetRappel(new Callback([&] {
    if (++restarts < 3) restarting.Demarre(5);
  }));
  restarting.Demarre(5);
  EXPECT_TRUE(PumpFor([&] { return restarts >= 3; }));
  restarting.Arrete();

  // Destroys itself (a counted timer releasing its last reference).
  auto* counted = new CMinuterie(1);
  counted->hFenetre = w.window;
  bool destroyed = false;
  counted->SetRappel(new Callback([&] {
    destroyed = true;
    counted->Release();
  }));
  counted->Demarre(5);
  EXPECT_TRUE(PumpFor([&] { return destroyed; }));
  EXPECT_EQ(ox::MinuteriesEnMarche(), 0);
  // The callback, whose only owner was the timer, outlives its own call.
  EXPECT_FALSE(Callback::deletedDuringTick);
}

TEST(Timer, AnimationClockRunsOnTheLibraryTimer) {
  struct Animation : ox::ClockedAnimation {
    bool bProgression(double) override { return ++steps < 3; }
    uint32_t nDuree() override { return 1000; }
    uint32_t nIntervalle(int32_t) override { return 5; }
    void Demarree() override {}
    bool bFinDeTour() override { return false; }
    int steps = 0;
  } animation;
  CHorlogeAnimation clock;
  ASSERT_TRUE(clock.bDemarre(&animation));
  EXPECT_TRUE(PumpFor([&] { return !clock.bEnCours(); }));
  EXPECT_GE(animation.steps, 3);
}

}  // namespace
