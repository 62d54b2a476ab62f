// The transition effects and drop shadow of a window.
#ifndef WINDOWS_WINDOW_WINDOW_EFFECTS_H_
#define WINDOWS_WINDOW_WINDOW_EFFECTS_H_

#include <windows.h>

#include <stdint.h>

class CChamp;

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
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_EFFECTS_H_
