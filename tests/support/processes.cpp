#include "support/processes.h"

#include <windows.h>

namespace ox::test {

// The runner (cmake/wine/run) says so in the environment when it starts the program under qemu.
bool CanStartChildProcesses() {
  wchar_t value[8];
  return GetEnvironmentVariableW(L"OX_TEST_EMULATED", value, 8) == 0;
}

void NoteStarted() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"OX_STARTED", path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  const HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

}  // namespace ox::test
