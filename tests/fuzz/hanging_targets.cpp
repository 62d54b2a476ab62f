// Fuzz targets that hang on purpose, each where the fuzzer must still find its input: in the input, where the
// worker's watchdog sees it; in the input with every other thread of the worker stopped, where only the program
// that watches the worker sees it; and in the program's end, after the input. Each writes the input it was given to
// the file that OX_FUZZ_HANG_SEEN names first, so that the harness's test can compare it with the saved one. And one
// that does not hang but is slow: its own seeds, which every run starts with, take longer together than a worker
// may stay in one input.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>

#include "support/fuzz.h"
#include "support/holders.h"

namespace {

void WriteSeen(const uint8_t* data, size_t size) {
  const char* path = getenv("OX_FUZZ_HANG_SEEN");
  if (!path) return;
  if (FILE* file = fopen(path, "wb")) {
    fwrite(data, 1, size, file);
    fclose(file);
  }
}

[[noreturn]] void SleepForever() {
  for (;;) Sleep(100);
}

void StopOtherThreads() {
  const ox::KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
    if (entry.th32OwnerProcessID != GetCurrentProcessId() || entry.th32ThreadID == GetCurrentThreadId()) continue;
    const ox::KernelHandle thread(OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID));
    if (thread) SuspendThread(thread.get());
  }
}

}  // namespace

OX_FUZZ(HangingInAnInput) {
  WriteSeen(data, size);
  SleepForever();
}
OX_FUZZ_SEED(HangingInAnInput, "in an input");

OX_FUZZ(HangingUnseen) {
  WriteSeen(data, size);
  StopOtherThreads();
  SleepForever();
}
OX_FUZZ_SEED(HangingUnseen, "unseen by the watchdog");

OX_FUZZ(HangingAtTheEnd) {
  WriteSeen(data, size);
  static const bool registered = atexit([] { SleepForever(); }) == 0;
  static_cast<void>(registered);
}
OX_FUZZ_SEED(HangingAtTheEnd, "at the end");

// Each input takes 300 ms, under the hang limit of one second that the test sets; the fifteen seeds run twice take
// nine seconds.
OX_FUZZ(SlowOwnSeeds) { Sleep(300); }
void RegisterSlowSeeds() {
  for (uint8_t seed = 0; seed < 15; ++seed) ox::fuzz::RegisterSeed("SlowOwnSeeds", &seed, 1);
}
OX_FUZZ_SET_UP(RegisterSlowSeeds);
