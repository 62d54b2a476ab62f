// The automatic validation of a window.
#ifndef WINDOWS_WINDOW_WINDOW_VALIDATION_H_
#define WINDOWS_WINDOW_WINDOW_VALIDATION_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// What shows a window's count-down somewhere else than on its button; it stops whenever the count-down starts or
// stops.
class CountdownCompanion {
 public:
  virtual void Arrete() = 0;

 protected:
  ~CountdownCompanion() = default;
};

// The timer of the count-down on the window, and its period.
inline constexpr UINT_PTR kValidationTimer = 0x3FFF;
inline constexpr UINT kValidationPeriod = 1000;

// Automatic validation: the button pressed when the count-down ends, its delay, its timer and start tick.
struct WindowValidation {
  CChaine sBoutonValidationAuto;
  int32_t nDelaiValidationAuto = 0;  // milliseconds
  UINT_PTR nIdMinuterieValidation = 0;
  uint64_t nDebutValidation = 0;  // the clock's tick count when the count-down started
  int32_t bValidationAutoActive = 1;
  CountdownCompanion* pclCompagnon = nullptr;  // given when the window is created; not owned
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_VALIDATION_H_
