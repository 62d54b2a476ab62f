#include "support/processes.h"

#include <windows.h>

#include <string>

#include "support/holders.h"

namespace ox::test {

// The runner (cmake/wine/run) says so in the environment when it starts the program under qemu.
bool CanStartChildProcesses() {
  wchar_t value[8];
  return GetEnvironmentVariableW(L"OX_TEST_EMULATED", value, 8) == 0;
}

::testing::AssertionResult RunThisProgram(const wchar_t* filter, const wchar_t* variable, const wchar_t* value,
                                          std::chrono::milliseconds timeout) {
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::wstring line = L"\"" + std::wstring(program) + L"\" --gtest_filter=" + filter;
  // The child inherits the environment as it stands when it starts: the variable is set for that moment only.
  SetEnvironmentVariableW(variable, value);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process);
  const DWORD startError = GetLastError();
  SetEnvironmentVariableW(variable, nullptr);
  if (!started) return ::testing::AssertionFailure() << "the child could not start: error " << startError;
  const ox::KernelHandle thread(process.hThread), child(process.hProcess);
  const bool ended = WaitForSingleObject(child.get(), DWORD(timeout.count())) == WAIT_OBJECT_0;
  DWORD code = 1;
  if (ended)
    GetExitCodeProcess(child.get(), &code);
  else
    TerminateProcess(child.get(), 1);
  if (!ended) return ::testing::AssertionFailure() << "the child ran past " << timeout.count() << " ms and was ended";
  if (code != 0) return ::testing::AssertionFailure() << "the child ended with " << code;
  return ::testing::AssertionSuccess();
}

void NoteStarted() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"OX_STARTED", path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  // Made and closed at once: the file's being there is the note.
  ox::FileHandle(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)).reset();
}

}  // namespace ox::test
