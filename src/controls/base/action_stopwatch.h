// The stopwatch of a user action on a control (opening a list, editing a cell, running a menu option): the time
// it took goes to the usage statistics of the control's window, under the action's code. One stopwatch is current
// in the library; message boxes and modal loops pause it so that the time spent in them is not counted.
#ifndef CONTROLS_BASE_ACTION_STOPWATCH_H_
#define CONTROLS_BASE_ACTION_STOPWATCH_H_

#include <stdint.h>

#include "core/objects/counted_reference.h"
#include "core/objects/reference_counted.h"

class CChamp;

namespace ox {
// The action code whose duration the statistics take without a control's record.
inline constexpr int32_t kActionCodeWithoutRecord = 0xF2;

// The usage statistics of a window, as a stopwatch reports to them. A record is the statistics of one control,
// released through its second operation.
class IStatistiquesFenetre {
 public:
  virtual void Libere() = 0;
  virtual void SignaleDureeSansEnregistrement(uint64_t nMillisecondes) = 0;
  // The record of the control named by the key, with a reference; null when there is none.
  virtual IObjetCompte* pclGetEnregistrement(const wchar_t* pszCle) = 0;
  virtual void SignaleDuree(IObjetCompte* pclEnregistrement, int32_t nCode, uint64_t nMillisecondes) = 0;
  virtual void SignaleDureeSeconde(IObjetCompte* pclEnregistrement, int32_t nCode, uint64_t nMillisecondes) = 0;

 protected:
  ~IStatistiquesFenetre() = default;
};
}  // namespace ox

// Times one action. The owner sets the codes, starts it on the control and stops it when the action ends; a
// stopwatch that is destroyed while current stops being current.
class CChronoAction {
 public:
  CChronoAction() = default;
  CChronoAction(const CChronoAction&) = delete;
  CChronoAction& operator=(const CChronoAction&) = delete;
  ~CChronoAction();

  // Holds the control, stops the current stopwatch and becomes the current one; the clock starts when the
  // control's window keeps statistics.
  void Demarre(CChamp* pclChamp);
  // Reports the elapsed time under the codes, when started on a control, and is current no more.
  void Arrete();
  // The action was abandoned: nothing will be reported.
  void Annule();
  // Milliseconds since the start, the pauses left out; never negative.
  uint64_t nEcoule() const;

  int32_t nCodeAction = 0;
  int32_t nCodeSecond = 0;  // 0 for none

 private:
  friend void SuspendChronoCourant();
  friend void ReprendChronoCourant();

  void LibereStatistiques();

  uint64_t m_nDebut = 0;  // 0 while not started
  uint64_t m_nDebutPause = 0;
  uint64_t m_nTotalPauses = 0;
  ox::Reference<CChamp> m_champ;
  ox::IStatistiquesFenetre* m_pclStatistiques = nullptr;  // one reference
  IObjetCompte* m_pclEnregistrement = nullptr;            // one reference
};

// Times one action for the length of a scope: made with the object timed, the action's kind, a flag (0 makes
// a stopwatch that does not run) and a second code; stopped and reported when the scope ends.
class CChronoPortee {
 public:
  CChronoPortee(CChamp* pclChamp, int32_t nGenre, int32_t nDrapeau, int32_t nParametre);
  CChronoPortee(const CChronoPortee&) = delete;
  CChronoPortee& operator=(const CChronoPortee&) = delete;
  ~CChronoPortee() { m_chrono.Arrete(); }

 private:
  CChronoAction m_chrono;
};

// A message box or a modal loop starts: the current stopwatch, when it is not paused yet, pauses.
void SuspendChronoCourant();
// The pause ends: its length, when the stopwatch has started, is left out of the elapsed time.
void ReprendChronoCourant();
// The current stopwatch, or null.
CChronoAction* pclChronoCourant();

#endif  // CONTROLS_BASE_ACTION_STOPWATCH_H_
