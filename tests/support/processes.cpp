#include "support/processes.h"

#include <windows.h>

namespace ox::test {

// The runner (cmake/wine/run) says so in the environment when it starts the program under qemu.
bool CanStartChildProcesses() {
  wchar_t value[8];
  return GetEnvironmentVariableW(L"OX_TEST_EMULATED", value, 8) == 0;
}

}  // namespace ox::test
