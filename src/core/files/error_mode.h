// Switches off the system's critical-error and open-file boxes for the life of the guard, so that an absent
// drive or medium fails quietly. The last error as the guarded calls set it survives the restoring.
#ifndef CORE_FILES_ERROR_MODE_H_
#define CORE_FILES_ERROR_MODE_H_

#include <windows.h>

namespace ox {

class QuietFileErrors {
 public:
  static constexpr UINT kMode = SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX;
  QuietFileErrors() : previous_(SetErrorMode(kMode)) {}
  ~QuietFileErrors() {
    const DWORD error = GetLastError();
    SetErrorMode(previous_);
    SetLastError(error);
  }
  QuietFileErrors(const QuietFileErrors&) = delete;
  QuietFileErrors& operator=(const QuietFileErrors&) = delete;

 private:
  UINT previous_;
};

}  // namespace ox

#endif  // CORE_FILES_ERROR_MODE_H_
