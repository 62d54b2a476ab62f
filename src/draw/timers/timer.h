// The library's periodic timers: each tick calls a callback object or a bound member function of the owner,
// or, with neither, reaches the owner's window as a timer message.
#ifndef DRAW_TIMERS_TIMER_H_
#define DRAW_TIMERS_TIMER_H_

#include <windows.h>

#include <stdint.h>

#include "core/objects/reference_counted.h"

namespace ox {
// First identifier that the library-wide counter hands out.
constexpr uint32_t kPremierIdentifiantMinuterie = 1400;
// Identifiers that other timers of the library use on their own windows: the counter never hands them out.
constexpr uint32_t kMinuterieLiaisonDonnees = 7899;
// The automatic scrolling of a list during a drag, and the repeat of scroll bars and spin buttons.
constexpr uint32_t kMinuterieDefilementAuto = 1;
// The one-shot loading of an image list view's pictures.
constexpr uint32_t kMinuterieChargementImages = 6174;
constexpr uint32_t kMinuterieTransition = 140000;
constexpr uint32_t kMinuterieChangementDisposition = 140020;
}  // namespace ox

// What a timer calls at each tick.
class IRappelMinuterie {
 public:
  virtual void AjouteReference() = 0;
  virtual void Release() = 0;
  virtual void SurMinuterie() = 0;

 protected:
  ~IRappelMinuterie() = default;
};

// The abstract timer.
class IMinuterie {
 public:
  virtual void AjouteReference() = 0;
  virtual int32_t Release() = 0;
  virtual ~IMinuterie() = default;
  virtual void AttacheRappel(IRappelMinuterie* callback) = 0;
  virtual void Demarre(uint32_t period, uintptr_t argument) = 0;
  virtual void Arrete() = 0;
  virtual bool bEnMarche() const = 0;
  virtual void Prepare(uint32_t) = 0;
};

class CMinuterie;

// A member function of the owner called at each tick with the timer's argument.
class CCibleMinuterie {
 public:
  virtual ~CCibleMinuterie() = default;
};
using FonctionMinuterie = void (CCibleMinuterie::*)(uintptr_t argument);

// A timer. Embedded timers are built with 0 (not counted); allocated ones with 1. Owners write the window
// (null for a thread timer) and the bound member function directly before starting it.
class CMinuterie : public IMinuterie {
 public:
  explicit CMinuterie(int32_t counted = 0);
  CMinuterie(const CMinuterie&) = delete;
  CMinuterie& operator=(const CMinuterie&) = delete;
  ~CMinuterie() override;

  void AjouteReference() override;
  int32_t Release() override;
  void AttacheRappel(IRappelMinuterie* callback) override;
  void Demarre(uint32_t period, uintptr_t argument = 0) override;
  void Arrete() override;
  bool bEnMarche() const override { return m_actif != 0; }
  void Prepare(uint32_t) override {}
  // Takes over the caller's reference to the callback (null drops the current one).
  void SetRappel(IRappelMinuterie* callback);

  uint32_t nIdentifiant() const { return m_actif; }
  uint32_t nPeriode() const { return m_periode; }

  HWND hFenetre = nullptr;
  CCibleMinuterie* pclCible = nullptr;
  FonctionMinuterie pfnFonction = nullptr;

 private:
  friend void CALLBACK ProcMinuterie(HWND window, UINT message, UINT_PTR identifier, DWORD time);
  volatile LONG m_references;
  uint32_t m_actif = 0;
  uint32_t m_attribue = 0;
  uint32_t m_periode = 0;
  uintptr_t m_argument = 0;
  IRappelMinuterie* m_rappel = nullptr;
};

// The system's timer procedure of every timer that has a callback.
void CALLBACK ProcMinuterie(HWND window, UINT message, UINT_PTR identifier, DWORD time);

namespace ox {
// The next identifier of the library-wide counter for a window: never 0, never a fixed identifier of the
// library, never one that a running timer of the window holds.
uint32_t nIdentifiantMinuterieSuivant(HWND window);
// The timer registered for (window, identifier), or null.
CMinuterie* pclMinuterieDe(HWND window, uint32_t identifier);
// Running timers, for tests.
int32_t MinuteriesEnMarche();
}  // namespace ox

#endif  // DRAW_TIMERS_TIMER_H_
