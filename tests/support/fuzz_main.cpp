// The fuzzers' main.
// usage: NAME_fuzz.exe [--seconds N] [--seed N] [--crashes FOLDER] [--keep FOLDER] [--hang-seconds N]
//                      [--replay FILE] [FILTER]
//   Runs the fuzz targets whose name contains FILTER (or the one of that very name) for N seconds (default 20) in
//   all, or one input from FILE three times, printing the counts of the leak check after each run (non-zero when a
//   count grew each time). --hang-seconds sets how long one input may run before it counts as hung (default 10).
//   With --keep, each input is written to FOLDER before it runs (NAME-SEED.bin, the last 64 of them),
//   so that the input of a fault that the crash hook cannot report (a write past a buffer that ruins the fuzzer's
//   own data) is kept all the same.
//
// The program watches itself: it runs the inputs in a worker, a second process of itself, and starts a new
// worker after each failure, so that one run counts every failure it meets. Each input is made from its own
// seed: the run's seed, then the next numbers, one an input. A failure prints the seed of its input, and a run
// given that seed (--seed) makes that input first. Its last line is "N inputs, N failures".
//
// A failure is a crash (an access violation, a trap of the debug checks, an unhandled exception other than the
// C++ exceptions by which the code refuses bad input), a hang (an input that runs longer than the hang limit, or a
// worker that stays as long in reading the leak counts, in its set-up or in its end) or a leak: a count of the leak
// check (GDI and USER handles, live library objects, the host's blocks) that an input leaves higher each time it
// runs. The worker copies each input into the memory that it shares with the program before the input runs, so
// that a worker that never ends (its own watchdog stopped with it) still leaves its input: the program saves it.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/crash_report.h"
#include "support/fuzz.h"
#include "support/holders.h"
#include "support/leak_check.h"
#include "support/processes.h"

namespace ox::fuzz {
namespace {

using Bytes = std::vector<uint8_t>;

struct Fuzzer {
  std::string name;
  Target target = nullptr;
  std::vector<Bytes> seeds;
};

std::vector<Fuzzer>& Fuzzers() {
  static std::vector<Fuzzer> fuzzers;
  return fuzzers;
}

Fuzzer& Named(const char* name) {
  for (Fuzzer& fuzzer : Fuzzers())
    if (fuzzer.name == name) return fuzzer;
  Fuzzers().push_back({name, nullptr, {}});
  return Fuzzers().back();
}

std::vector<void (*)()>& SetUps() {
  static std::vector<void (*)()> setUps;
  return setUps;
}

ULONGLONG hangMilliseconds = 10'000;
constexpr int kMostFailures = 25;  // a run stops after so many: the rest would mostly be the same faults again
constexpr DWORD kExitHung = 4;
constexpr DWORD kExitLeaked = 5;

// What a worker is doing, for the report of a worker that did not end.
enum Stage : LONG {
  kStarting,  // its start and set-up, before the first input
  kBetween,   // between two inputs
  kRunning,   // an input
  kCounting,  // reading the leak counts after a batch of inputs
  kEnding,    // its end, after the last input
};

// The largest input that a worker shares whole with the program; a larger one is shared cut (and said so), and the
// seed that the program prints makes it again.
constexpr size_t kSharedInputBytes = 4 << 20;
constexpr size_t kLongestFuzzerName = 128;

// What a worker tells the program that watches it, in memory that both share.
struct Progress {
  volatile LONG64 inputs;           // inputs that ended
  volatile LONG seed;               // the seed of the input running now (or of the last one)
  volatile LONG seedInput;          // 1 while the input running now is a fuzzer's own seed, not a mutation
  volatile LONG failureSeen;        // 1 once the worker reported a failure
  volatile LONG stage;              // a Stage
  volatile LONG64 stageTime;        // GetTickCount64() when it entered that stage
  volatile LONG64 size;             // the input's size: its first kSharedInputBytes are in `input`
  char fuzzer[kLongestFuzzerName];  // the input's fuzzer
  uint8_t input[kSharedInputBytes];
  // The times that the hang limit is measured against: the set-up's, the fuzzers' own seeds' (both passes), and
  // the slowest input's, with its seed and fuzzer.
  volatile LONG64 setUpMilliseconds;
  volatile LONG64 ownSeedsMilliseconds;
  volatile LONG64 slowestMilliseconds;
  volatile LONG slowestSeed;
  volatile LONG slowestSeedInput;
  char slowestFuzzer[kLongestFuzzerName];
};

// The input that runs now, for the crash hook and the watchdog.
struct Current {
  const Fuzzer* fuzzer = nullptr;
  const Bytes* input = nullptr;
  uint32_t seed = 0;
  bool seedInput = false;
};
Current current;
// The last input that ran, for a crash between two inputs (a fault that an input left behind), and a copy of its
// bytes: the input itself may be gone by then.
Current last;
Bytes lastInput;
Progress* progress = nullptr;
std::string crashFolder = "build/fuzz-crashes";  // where the program runs by hand: the checkout
// GetTickCount64() when the step that the watchdog times (an input, a reading of the counts, the set-up, the end)
// started, 0 between them; and what that step is.
std::atomic<ULONGLONG> stepStart{0};
std::atomic<LONG> stepStage{kBetween};

// The program's own file name, for the replay command that a failure prints.
std::string ProgramName() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  const char* name = strrchr(path, '\\');
  return name ? name + 1 : path;
}

uint32_t Checksum(const Bytes& bytes) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash;
}

// Saves a failing input in the crash folder, named by its fuzzer and checksum; returns its path.
std::string SaveInput(const std::string& fuzzer, const Bytes& input) {
  char path[MAX_PATH];
  snprintf(path, sizeof path, "%s/%s-%08x.bin", crashFolder.c_str(), fuzzer.c_str(), Checksum(input));
  CreateDirectoryA(crashFolder.c_str(), nullptr);
  if (FILE* file = fopen(path, "wb")) {
    fwrite(input.data(), 1, input.size(), file);
    fclose(file);
  } else {
    printf("ox-fuzz: cannot write %s\n", path);
  }
  return path;
}

// Tells how to run a saved input again: alone, and (a mutation) after the inputs that came before it.
void PrintInput(const std::string& fuzzer, const Bytes& input, const std::string& path, uint32_t seed, bool seedInput) {
  if (seedInput) {
    printf("ox-fuzz: the input is one of %s's own seeds (%zu bytes; every run starts with them), saved as %s\n",
           fuzzer.c_str(), input.size(), path.c_str());
  } else {
    printf("ox-fuzz: the input of seed %u (%zu bytes) is saved as %s; it comes first with --seed %u\n", seed,
           input.size(), path.c_str(), seed);
  }
  printf("ox-fuzz: replay: %s --replay %s %s\n", ProgramName().c_str(), path.c_str(), fuzzer.c_str());
  for (size_t i = 0; i < input.size() && i < 256; ++i) printf("%02x%s", input[i], i % 32 == 31 ? "\n" : " ");
  printf("\n");
  fflush(stdout);
}

void ReportFailure(const char* what) {
  if (progress) progress->failureSeen = 1;
  const bool after = !current.fuzzer || !current.input;
  if (after) {
    if (!last.fuzzer || !last.input) {
      printf("ox-fuzz: FAILURE: %s before its first input\n", what);
      fflush(stdout);
      return;
    }
    current = last;
  }
  printf("ox-fuzz: FAILURE: %s %s%s\n", current.fuzzer->name.c_str(), what,
         after ? ", after an input: the last one that ran follows" : "");
  PrintInput(current.fuzzer->name, *current.input, SaveInput(current.fuzzer->name, *current.input), current.seed,
             current.seedInput);
}

void ReportCrash() { ReportFailure("crashed"); }

HANDLE inputThread = nullptr;  // the thread that runs the inputs, for the watchdog

// --keep: the folder in which each input is written before it runs, and the names of the last ones written.
constexpr size_t kKeptInputs = 64;
std::string keepFolder;
std::vector<std::string> kept;

void Keep(const Fuzzer& fuzzer, const Bytes& input) {
  if (keepFolder.empty()) return;
  char path[MAX_PATH];
  // A fuzzer's own seeds have no seed number: they are named by their checksum.
  snprintf(path, sizeof path, "%s/%s-%s%u.bin", keepFolder.c_str(), fuzzer.name.c_str(),
           current.seedInput ? "own-" : "", current.seedInput ? Checksum(input) : current.seed);
  CreateDirectoryA(keepFolder.c_str(), nullptr);
  if (FILE* file = fopen(path, "wb")) {
    fwrite(input.data(), 1, input.size(), file);
    fflush(file);
    fclose(file);
  }
  kept.emplace_back(path);
  if (kept.size() > kKeptInputs) {
    DeleteFileA(kept.front().c_str());
    kept.erase(kept.begin());
  }
}

const char* Describe(LONG stage) {
  switch (stage) {
    case kStarting:
      return "in its set-up";
    case kBetween:
      return "between two inputs";
    case kCounting:
      return "reading the leak counts";
    case kEnding:
      return "as the program ended";
    default:
      return "";
  }
}

// How long a stage may last before it counts as hung: the set-up (the library loaded, the seeds made) and the end
// (it unloaded) may take longer than one input.
ULONGLONG StageLimit(LONG stage) {
  return stage == kStarting || stage == kEnding ? 3 * hangMilliseconds : hangMilliseconds;
}

// Enters a stage, timed by the watchdog or not (between two inputs), and tells the program that watches the worker.
void EnterStage(LONG stage, bool timed) {
  const ULONGLONG now = GetTickCount64();
  stepStage = stage;
  stepStart = timed ? now : 0;
  if (progress) {
    progress->stage = stage;
    progress->stageTime = static_cast<LONG64>(now);
  }
}

// Times one step of the worker (an input, a reading of the counts, the set-up) for the watchdog, and gives back the
// step around it (the reading of the counts around the inputs that look for a leak) when it ends.
class WatchedStep {
 public:
  explicit WatchedStep(Stage stage) : outerStage_(stepStage.load()), outerTimed_(stepStart.load() != 0) {
    EnterStage(stage, true);
  }
  ~WatchedStep() { EnterStage(outerStage_, outerTimed_); }
  WatchedStep(const WatchedStep&) = delete;
  WatchedStep& operator=(const WatchedStep&) = delete;

 private:
  LONG outerStage_;
  bool outerTimed_;
};

// Has the watchdog time the program's end: its statics, the library it loaded.
void WatchTheEnd() { EnterStage(kEnding, true); }

// Ends the worker when one step runs too long: a hang is a failure too.
DWORD WINAPI Watchdog(void*) {
  for (;;) {
    Sleep(250);
    const ULONGLONG start = stepStart.load();
    const LONG stage = stepStage.load();
    if (start && GetTickCount64() - start > StageLimit(stage)) {
      // No floating point in the report: while the program ends, the C runtime's formatting of a number of that
      // kind waits for a lock that the end holds.
      char what[160];
      const ULONGLONG limit = StageLimit(stage);
      snprintf(what, sizeof what, "hung%s%s (over %llu.%llu s)", stage == kRunning ? "" : " ", Describe(stage),
               limit / 1000, limit % 1000 / 100);
      ReportFailure(what);
      printf("ox-fuzz: where it hung:\n");
      if (inputThread) test::ReportThreadStack(inputThread);
      TerminateProcess(GetCurrentProcess(), kExitHung);
    }
  }
}

// Copies the input into the memory shared with the program, before it runs.
void Share(const Fuzzer& fuzzer, const Bytes& input) {
  if (!progress) return;
  progress->seed = static_cast<LONG>(current.seed);
  progress->seedInput = current.seedInput;
  snprintf(progress->fuzzer, sizeof progress->fuzzer, "%s", fuzzer.name.c_str());
  progress->size = static_cast<LONG64>(input.size());
  if (!input.empty()) memcpy(progress->input, input.data(), std::min(input.size(), kSharedInputBytes));
}

void Run(const Fuzzer& fuzzer, const Bytes& input) {
  current.fuzzer = &fuzzer;
  current.input = &input;
  Keep(fuzzer, input);
  Share(fuzzer, input);
  const ULONGLONG start = GetTickCount64();
  {
    const WatchedStep step(kRunning);
    try {
      fuzzer.target(input.data(), input.size());
    } catch (...) {
      // An exception is how the code refuses bad input.
    }
  }
  const auto took = static_cast<LONG64>(GetTickCount64() - start);
  if (progress && took > progress->slowestMilliseconds) {
    progress->slowestMilliseconds = took;
    progress->slowestSeed = static_cast<LONG>(current.seed);
    progress->slowestSeedInput = current.seedInput;
    snprintf(progress->slowestFuzzer, sizeof progress->slowestFuzzer, "%s", fuzzer.name.c_str());
  }
  lastInput = input;
  last = current;
  last.input = &lastInput;
  current.input = nullptr;
}

// Makes the input of a seed: a fuzzer, one of its seeds, and one to four changes to it.
class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

  const Fuzzer& Choose(const std::vector<const Fuzzer*>& fuzzers) { return *fuzzers[Below(fuzzers.size())]; }

  Bytes Mutate(const Fuzzer& fuzzer) {
    Bytes input = fuzzer.seeds.empty() ? Bytes{} : fuzzer.seeds[Below(fuzzer.seeds.size())];
    for (size_t changes = 1 + Below(4); changes > 0; --changes) Change(input, fuzzer);
    return input;
  }

 private:
  size_t Below(size_t limit) { return limit ? std::uniform_int_distribution<size_t>(0, limit - 1)(random_) : 0; }

  void Change(Bytes& input, const Fuzzer& fuzzer) {
    static constexpr uint8_t kBoundaries[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    switch (Below(input.empty() ? 2 : 8)) {
      case 0:  // insert random bytes
        input.insert(input.begin() + static_cast<ptrdiff_t>(Below(input.size() + 1)), 1 + Below(8),
                     static_cast<uint8_t>(Below(256)));
        break;
      case 1:  // append a piece of another seed
        if (!fuzzer.seeds.empty()) {
          const Bytes& other = fuzzer.seeds[Below(fuzzer.seeds.size())];
          const size_t from = Below(other.size() + 1);
          input.insert(input.end(), other.begin() + static_cast<ptrdiff_t>(from), other.end());
        }
        break;
      case 2:
        input[Below(input.size())] ^= static_cast<uint8_t>(1u << Below(8));
        break;
      case 3:
        input[Below(input.size())] = kBoundaries[Below(std::size(kBoundaries))];
        break;
      case 4: {  // a 32-bit boundary value, as counts and sizes are stored
        const size_t at = Below(input.size());
        const uint32_t values[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, static_cast<uint32_t>(input.size())};
        const uint32_t value = values[Below(std::size(values))];
        for (size_t i = 0; i < 4 && at + i < input.size(); ++i) input[at + i] = static_cast<uint8_t>(value >> (8 * i));
        break;
      }
      case 5:
        input.resize(Below(input.size()));
        break;
      case 6: {  // remove a few bytes
        const size_t at = Below(input.size()), count = 1 + Below(std::min<size_t>(8, input.size() - at));
        input.erase(input.begin() + static_cast<ptrdiff_t>(at), input.begin() + static_cast<ptrdiff_t>(at + count));
        break;
      }
      default: {  // repeat a piece
        const size_t at = Below(input.size()), count = 1 + Below(std::min<size_t>(16, input.size() - at));
        const Bytes piece(input.begin() + static_cast<ptrdiff_t>(at),
                          input.begin() + static_cast<ptrdiff_t>(at + count));
        input.insert(input.begin() + static_cast<ptrdiff_t>(at), piece.begin(), piece.end());
        break;
      }
    }
  }

  std::mt19937 random_;
};

struct Options {
  double seconds = 20;
  uint32_t seed = 0;
  bool seedGiven = false;
  const char* replay = nullptr;
  std::string filter;
  HANDLE progress = nullptr;  // a worker's: the shared memory of its Progress
  bool ownSeeds = true;       // a worker's: run the fuzzers' own seeds first
};

// The fuzzers whose name contains the filter, or the one whose name it is.
std::vector<const Fuzzer*> Matching(const std::string& filter) {
  for (const Fuzzer& fuzzer : Fuzzers())
    if (fuzzer.target && fuzzer.name == filter) return {&fuzzer};
  std::vector<const Fuzzer*> fuzzers;
  for (const Fuzzer& fuzzer : Fuzzers())
    if (fuzzer.target && fuzzer.name.find(filter) != std::string::npos) fuzzers.push_back(&fuzzer);
  return fuzzers;
}

// The counts of the leak check, read into a vector made beforehand, so that reading allocates the same each
// time.
void ReadCounts(std::vector<long>& values) {
  const std::vector<test::LeakCount> counts = test::ReadLeakCounters();
  values.resize(counts.size());
  for (size_t i = 0; i < counts.size(); ++i) values[i] = counts[i].value;
}

// The first count that is higher in `after`, or -1.
int Grown(const std::vector<long>& before, const std::vector<long>& after) {
  for (size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (after[i] > before[i]) return static_cast<int>(i);
  return -1;
}

// One input whose seed and fuzzer are known, kept to be run again when a batch leaves a count higher.
struct Made {
  const Fuzzer* fuzzer;
  uint32_t seed;
  bool seedInput;
  Bytes input;
};

// Runs each input of a batch that left a count higher twice more, counting around the second run: an input that
// leaks leaves the count higher again, one that filled a cache does not. Ends the worker on a leak.
void FindLeak(const std::vector<Made>& batch) {
  std::vector<long> before, after;
  for (const Made& made : batch) {
    current.seed = made.seed;
    current.seedInput = made.seedInput;
    Run(*made.fuzzer, made.input);
    ReadCounts(before);
    Run(*made.fuzzer, made.input);
    ReadCounts(after);
    const int grown = Grown(before, after);
    if (grown < 0) continue;
    // Once more, for a count that a message in flight lowers a moment later.
    Run(*made.fuzzer, made.input);
    std::vector<long> last;
    ReadCounts(last);
    if (Grown(after, last) != grown) continue;
    const std::vector<test::LeakCount> counts = test::ReadLeakCounters();
    char what[160];
    snprintf(what, sizeof what, "leaked (%s: %ld, %ld, %ld after three runs)", counts[size_t(grown)].name.c_str(),
             before[size_t(grown)], after[size_t(grown)], last[size_t(grown)]);
    current.fuzzer = made.fuzzer;
    current.input = &made.input;
    ReportFailure(what);
    fflush(stdout);
    TerminateProcess(GetCurrentProcess(), kExitLeaked);
  }
}

int Worker(const Options& options) {
  progress = static_cast<Progress*>(MapViewOfFile(options.progress, FILE_MAP_WRITE, 0, 0, sizeof(Progress)));
  if (!progress) {
    fprintf(stderr, "ox-fuzz: the worker cannot see its progress block\n");
    return 1;
  }
  test::SetCrashHook(ReportCrash);
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &inputThread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  const KernelHandle watchdog(CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr));
  const std::vector<const Fuzzer*> fuzzers = Matching(options.filter);
  {
    const WatchedStep step(kStarting);
    const ULONGLONG start = GetTickCount64();
    for (void (*setUp)() : SetUps()) setUp();
    progress->setUpMilliseconds = static_cast<LONG64>(GetTickCount64() - start);
  }

  std::vector<Made> batch;
  std::vector<long> before, after;
  const auto readCounts = [](std::vector<long>& values) {
    const WatchedStep step(kCounting);
    ReadCounts(values);
  };
  const auto endBatch = [&] {
    const WatchedStep step(kCounting);
    ReadCounts(after);
    if (Grown(before, after) >= 0) FindLeak(batch);
    batch.clear();
    ReadCounts(before);
  };
  // The fuzzers' own seeds first, twice: the first run fills what the code makes once and keeps.
  if (options.ownSeeds) {
    const ULONGLONG start = GetTickCount64();
    for (int pass = 0; pass < 2; ++pass) {
      readCounts(before);
      for (const Fuzzer* fuzzer : fuzzers) {
        for (const Bytes& input : fuzzer->seeds) {
          current.seedInput = true;
          Run(*fuzzer, input);
          progress->inputs = progress->inputs + 1;
          if (pass == 1) batch.push_back({fuzzer, 0, true, input});
        }
      }
      if (pass == 1) endBatch();
    }
    progress->ownSeedsMilliseconds = static_cast<LONG64>(GetTickCount64() - start);
  }
  readCounts(before);
  constexpr ULONGLONG kBatchMilliseconds = 250;
  constexpr size_t kLargestBatch = 64;
  ULONGLONG batchStart = GetTickCount64();
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.seconds);
  for (uint32_t seed = options.seed; std::chrono::steady_clock::now() < end; ++seed) {
    Mutator mutator(seed);
    const Fuzzer& fuzzer = mutator.Choose(fuzzers);
    Made made{&fuzzer, seed, false, mutator.Mutate(fuzzer)};
    current.seed = seed;
    current.seedInput = false;
    Run(fuzzer, made.input);
    progress->inputs = progress->inputs + 1;
    batch.push_back(std::move(made));
    if (batch.size() >= kLargestBatch || GetTickCount64() - batchStart >= kBatchMilliseconds) {
      endBatch();
      batchStart = GetTickCount64();
    }
  }
  endBatch();
  // What the program tears down as it ends (its statics, the library it loaded) is watched too: the watchdog runs
  // until the system ends the other threads.
  WatchTheEnd();
  return 0;
}

// How much longer than the watchdog's limit a stage of the worker may last before the program stops it: the time its
// watchdog takes to report a hang, and more.
ULONGLONG NetSlack() { return hangMilliseconds + 5'000; }

// Reports a worker that failed and said nothing (it was stopped, or it ended without its crash report), from what it
// shared: the input that ran, saved, and how to run it again.
void ReportUnseenFailure(const Progress& block, bool stopped, DWORD status) {
  const LONG stage = block.stage;
  const std::string fuzzer(block.fuzzer, strnlen(block.fuzzer, sizeof block.fuzzer));
  const auto seed = static_cast<uint32_t>(block.seed);
  char what[200];
  if (stopped)
    snprintf(what, sizeof what, "the worker did not end (stopped after %llu s in one stage)",
             (StageLimit(stage) + NetSlack()) / 1000);
  else
    snprintf(what, sizeof what, "the worker ended with status 0x%lx without a report", status);
  if (fuzzer.empty()) {
    printf("ox-fuzz: FAILURE: %s %s, before its first input\n", what, Describe(stage));
    return;
  }
  if (stage == kRunning)
    printf("ox-fuzz: FAILURE: %s while an input of %s ran\n", what, fuzzer.c_str());
  else
    printf("ox-fuzz: FAILURE: %s %s, after an input of %s\n", what, Describe(stage), fuzzer.c_str());
  const size_t size = static_cast<size_t>(block.size);
  if (size > kSharedInputBytes)
    printf("ox-fuzz: the input has %zu bytes, of which the first %zu are saved\n", size, kSharedInputBytes);
  const Bytes input(block.input, block.input + std::min(size, kSharedInputBytes));
  PrintInput(fuzzer, input, SaveInput(fuzzer, input), seed, block.seedInput != 0);
}

// Runs workers one after another until the time is up: the first from the run's seed, each next one from the
// seed after the input that failed.
int Watch(const Options& options, const std::vector<const Fuzzer*>& fuzzers) {
  SECURITY_ATTRIBUTES inherited{};
  inherited.nLength = sizeof inherited;
  inherited.bInheritHandle = TRUE;
  HANDLE shared = CreateFileMappingW(INVALID_HANDLE_VALUE, &inherited, PAGE_READWRITE, 0,
                                     static_cast<DWORD>(sizeof(Progress)), nullptr);
  auto* block =
      shared ? static_cast<Progress*>(MapViewOfFile(shared, FILE_MAP_WRITE, 0, 0, sizeof(Progress))) : nullptr;
  if (!block) {
    fprintf(stderr, "ox-fuzz: no shared memory for the workers\n");
    return 1;
  }
  wchar_t program[MAX_PATH];
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  std::string names;
  for (const Fuzzer* fuzzer : fuzzers) names += (names.empty() ? "" : ", ") + fuzzer->name;
  printf("ox-fuzz: %s for %.0f s from seed %u\n", names.c_str(), options.seconds, options.seed);

  long long inputs = 0, longestSetUp = 0;
  int failures = 0;
  uint32_t seed = options.seed;
  bool ownSeeds = !options.seedGiven;
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(options.seconds * 1000);
  while (failures < kMostFailures) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end && !ownSeeds) break;
    const double left = now >= end ? 0 : double(end - now) / 1000;
    block->inputs = 0;
    block->seed = 0;
    block->seedInput = 0;
    block->failureSeen = 0;
    block->size = 0;
    block->stage = kStarting;
    block->setUpMilliseconds = 0;
    block->stageTime = static_cast<LONG64>(GetTickCount64());
    block->fuzzer[0] = 0;
    wchar_t line[2 * MAX_PATH + 512];
    const std::string keep = keepFolder.empty() ? "" : " --keep \"" + keepFolder + "\"";
    swprintf(line, std::size(line),
             L"\"%ls\" --worker %llu --seconds %.3f --seed %u --hang-seconds %.3f --crashes \"%hs\"%hs%ls \"%hs\"",
             program, static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(shared)), left, seed,
             double(hangMilliseconds) / 1000, crashFolder.c_str(), keep.c_str(), ownSeeds ? L"" : L" --no-own-seeds",
             options.filter.c_str());
    // The worker writes through copies of this program's output handles, which it may close as it ends.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    const auto inheritable = [](DWORD which) {
      KernelHandle copy;
      DuplicateHandle(GetCurrentProcess(), GetStdHandle(which), GetCurrentProcess(), copy.put(), 0, TRUE,
                      DUPLICATE_SAME_ACCESS);
      return copy;
    };
    KernelHandle input = inheritable(STD_INPUT_HANDLE), output = inheritable(STD_OUTPUT_HANDLE),
                 error = inheritable(STD_ERROR_HANDLE);
    startup.hStdInput = input.get();
    startup.hStdOutput = output.get();
    startup.hStdError = error.get();
    PROCESS_INFORMATION worker{};
    if (!CreateProcessW(program, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &worker)) {
      fprintf(stderr, "ox-fuzz: cannot start a worker (error %lu)\n", GetLastError());
      return 1;
    }
    const KernelHandle workerThread(worker.hThread), workerProcess(worker.hProcess);
    for (KernelHandle* copy : {&input, &output, &error}) copy->reset();
    // The worker's own watchdog ends a hang; this is the net under it, for a worker whose watchdog cannot act (a
    // hang in the system's end of the process, or one that stopped every thread): a stage that lasts well past the
    // watchdog's limit for it.
    DWORD status = 1;
    bool stopped = false;
    while (WaitForSingleObject(worker.hProcess, 250) == WAIT_TIMEOUT) {
      const LONG stage = block->stage;
      if (GetTickCount64() - static_cast<ULONGLONG>(block->stageTime) > StageLimit(stage) + NetSlack()) {
        stopped = true;
        break;
      }
    }
    if (stopped) {
      TerminateProcess(worker.hProcess, kExitHung);
      WaitForSingleObject(worker.hProcess, INFINITE);
      status = kExitHung;
    } else {
      GetExitCodeProcess(worker.hProcess, &status);
    }
    inputs += block->inputs;
    longestSetUp = std::max(longestSetUp, static_cast<long long>(block->setUpMilliseconds));
    ownSeeds = false;
    if (status == 0) continue;
    ++failures;
    if (!block->failureSeen) ReportUnseenFailure(*block, stopped, status);
    ++inputs;  // the input that failed
    seed = block->seedInput ? seed : static_cast<uint32_t>(block->seed) + 1;
  }
  if (failures >= kMostFailures) printf("ox-fuzz: stopped after %d failures\n", failures);
  // The times against which the hang limit is set (the slowest input over every worker: the block keeps it).
  printf("ox-fuzz: the set-up took %lld ms at most, the own seeds %lld ms; the slowest input %lld ms", longestSetUp,
         static_cast<long long>(block->ownSeedsMilliseconds), static_cast<long long>(block->slowestMilliseconds));
  if (block->slowestMilliseconds) {
    const std::string fuzzer(block->slowestFuzzer, strnlen(block->slowestFuzzer, sizeof block->slowestFuzzer));
    if (block->slowestSeedInput)
      printf(" (one of %s's own seeds)", fuzzer.c_str());
    else
      printf(" (%s, seed %u)", fuzzer.c_str(), static_cast<uint32_t>(block->slowestSeed));
  }
  printf("\n%lld inputs, %d failures\n", inputs, failures);
  return failures ? 1 : 0;
}

int Replay(const char* path, const std::vector<const Fuzzer*>& fuzzers) {
  Bytes input;
  if (FILE* file = fopen(path, "rb")) {
    for (int byte; (byte = fgetc(file)) != EOF;) input.push_back(static_cast<uint8_t>(byte));
    fclose(file);
  } else {
    fprintf(stderr, "cannot read %s\n", path);
    return 1;
  }
  test::SetCrashHook(ReportCrash);
  // A replayed hang ends as a fuzzed one does, with the stack of where it hung.
  DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &inputThread, 0, FALSE,
                  DUPLICATE_SAME_ACCESS);
  const KernelHandle watchdog(CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr));
  for (void (*setUp)() : SetUps()) setUp();
  // Three runs, as the leak check makes them: a count that each run leaves higher is a leak, and the kinds of the
  // GDI objects that the last run left name what leaked.
  std::vector<long> counts[4];
  int leaks = 0;
  for (const Fuzzer* fuzzer : fuzzers) {
    ReadCounts(counts[0]);
    std::vector<bool> gdiBefore;
    for (int run = 1; run <= 3; ++run) {
      if (run == 3) gdiBefore = test::GdiEntriesInUse();
      Run(*fuzzer, input);
      ReadCounts(counts[run]);
    }
    printf("ox-fuzz: %s: the input of %zu bytes did not crash\n", fuzzer->name.c_str(), input.size());
    const std::vector<test::LeakCount> names = test::ReadLeakCounters();
    for (size_t i = 0; i < names.size(); ++i) {
      const bool leaked = counts[2][i] > counts[1][i] && counts[3][i] > counts[2][i];
      leaks += leaked;
      printf("  %s: %ld, then %ld, %ld, %ld after each run%s%s\n", names[i].name.c_str(), counts[0][i], counts[1][i],
             counts[2][i], counts[3][i], leaked ? ": LEAKED" : "",
             leaked && i == 0 ? test::DescribeNewGdiObjects(gdiBefore).c_str() : "");
    }
  }
  WatchTheEnd();
  return leaks ? 1 : 0;
}

int Main(int argc, char** argv) {
  Options options;
  options.seed = static_cast<uint32_t>(GetTickCount64() * 2654435761u);
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool valued = i + 1 < argc;
    if (argument == "--seconds" && valued) {
      options.seconds = atof(argv[++i]);
    } else if (argument == "--seed" && valued) {
      options.seed = static_cast<uint32_t>(strtoul(argv[++i], nullptr, 0));
      options.seedGiven = true;
    } else if (argument == "--crashes" && valued) {
      crashFolder = argv[++i];
    } else if (argument == "--hang-seconds" && valued) {
      const double seconds = atof(argv[++i]);
      if (!(seconds > 0)) {
        fprintf(stderr, "%s: --hang-seconds takes a number of seconds above 0\n", argv[0]);
        return 2;
      }
      hangMilliseconds = static_cast<ULONGLONG>(seconds * 1000);
    } else if (argument == "--keep" && valued) {
      keepFolder = argv[++i];
    } else if (argument == "--replay" && valued) {
      options.replay = argv[++i];
    } else if (argument == "--worker" && valued) {
      options.progress = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(strtoull(argv[++i], nullptr, 10)));
    } else if (argument == "--no-own-seeds") {
      options.ownSeeds = false;
    } else if (argument.starts_with("--")) {
      fprintf(
          stderr,
          "usage: %s [--seconds N] [--seed N] [--crashes FOLDER] [--keep FOLDER] [--hang-seconds N] [--replay FILE] "
          "[FILTER]\n",
          argv[0]);
      return 2;
    } else {
      options.filter = argument;
    }
  }
  const std::vector<const Fuzzer*> fuzzers = Matching(options.filter);
  if (fuzzers.empty()) {
    printf("ox-fuzz: no fuzz target matches \"%s\"\n0 inputs, 0 failures\n", options.filter.c_str());
    return 0;
  }
  if (options.replay) return Replay(options.replay, fuzzers);
  if (options.progress) return Worker(options);
  return Watch(options, fuzzers);
}

}  // namespace

bool RegisterTarget(const char* name, Target target) {
  Named(name).target = target;
  return true;
}

bool RegisterSeed(const char* name, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  Named(name).seeds.emplace_back(bytes, bytes + size);
  return true;
}

bool RegisterSetUp(void (*setUp)()) {
  SetUps().push_back(setUp);
  return true;
}

}  // namespace ox::fuzz

int main(int argc, char** argv) {
  ox::test::NoteStarted();
  ox::test::InstallCrashReport();
  setvbuf(stdout, nullptr, _IONBF, 0);
  return ox::fuzz::Main(argc, argv);
}
