// The transition effects and drop shadow of a window.
#ifndef WINDOWS_WINDOW_WINDOW_EFFECTS_H_
#define WINDOWS_WINDOW_WINDOW_EFFECTS_H_

#include <windows.h>

#include <stdint.h>

#include <atomic>

class CChamp;
class CEffet;

namespace ox {

// Transition effects. An effect thread reads this state under the critical section.
struct WindowEffects {
  CChamp* pclChampOrigineEffet = nullptr;  // the control from whose rectangle the opening effect starts
  int32_t nEffetOuverture = 0;
  int32_t nEffetFermeture = 0;
  int32_t nDureeEffetOuverture = 1000;  // milliseconds
  int32_t nDureeEffetFermeture = 500;
  int32_t nOptionsFenetreOutil = 0;  // floating tool-window options
  // Where a floating tool window stays, kept by the code that places it; empty while it has none.
  RECT rcFenetreOutil{};
  // The drop-shadow option, and the shadow (a `COmbreFenetre`, one reference) made when the option is first set.
  int32_t bOmbre = 0;
  void* pclOmbre = nullptr;

  // The effect that plays now: 1 while one plays, and the effect itself. Read and written only under the window's
  // critical section.
  int32_t nEtatEffet = 0;
  CEffet* pclEffetCourant = nullptr;
  // The screen rectangle where the last opening effect started; the closing effect ends there.
  RECT rectOrigineEffet{};
  // Flags that the window's thread and the effect's thread each write and the other polls: a thread waits for the
  // effect's end, the effect's thread is sending its end message, the effect's runner is at work.
  std::atomic<int32_t> bAttenteEffet{0};
  std::atomic<int32_t> bEnvoiFinEffet{0};
  std::atomic<int32_t> bExecutionEffet{0};
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_EFFECTS_H_
