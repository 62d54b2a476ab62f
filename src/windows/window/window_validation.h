// The automatic validation of a window.
#ifndef WINDOWS_WINDOW_WINDOW_VALIDATION_H_
#define WINDOWS_WINDOW_WINDOW_VALIDATION_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

namespace ox {

// Automatic validation: the button pressed when the count-down ends, its delay, its timer and start tick.
struct WindowValidation {
  CChaine sBoutonValidationAuto;
  int32_t nDelaiValidationAuto = 0;  // milliseconds
  UINT_PTR nIdMinuterieValidation = 0;
  int32_t nDebutValidation = -1;
  int32_t bValidationAutoActive = 1;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_VALIDATION_H_
