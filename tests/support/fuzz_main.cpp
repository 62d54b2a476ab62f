// The fuzzers' main.
// usage: NAME_fuzz.exe [--seconds N] [--seed N] [--crashes FOLDER] [--replay FILE] [FILTER]
//   Runs each fuzzer whose name contains FILTER for N seconds (default 20), or one input from FILE.
#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "support/crash_report.h"
#include "support/fuzz.h"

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

// What the crash hook saves.
const Fuzzer* current = nullptr;
const Bytes* currentInput = nullptr;
std::string crashFolder = ".";

uint32_t Checksum(const Bytes& bytes) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash;
}

std::atomic<ULONGLONG> inputStart{0};  // GetTickCount64() when the current input started, 0 between inputs
constexpr ULONGLONG kHangMilliseconds = 10'000;

void SaveCrashingInput(const char* what) {
  if (!current || !currentInput) return;
  char path[MAX_PATH];
  snprintf(path, sizeof path, "%s/%s-%08x.bin", crashFolder.c_str(), current->name.c_str(), Checksum(*currentInput));
  CreateDirectoryA(crashFolder.c_str(), nullptr);
  if (FILE* file = fopen(path, "wb")) {
    fwrite(currentInput->data(), 1, currentInput->size(), file);
    fclose(file);
  }
  printf("ox-fuzz: %s %s on %zu bytes, saved as %s:\n", current->name.c_str(), what, currentInput->size(), path);
  for (size_t i = 0; i < currentInput->size() && i < 256; ++i)
    printf("%02x%s", (*currentInput)[i], i % 32 == 31 ? "\n" : " ");
  printf("\n");
  fflush(stdout);
}

void SaveCrashingInput() { SaveCrashingInput("crashed"); }

// Ends the program when one input runs too long: a hang is a fault too.
DWORD WINAPI Watchdog(void*) {
  for (;;) {
    Sleep(500);
    const ULONGLONG start = inputStart.load();
    if (start && GetTickCount64() - start > kHangMilliseconds) {
      SaveCrashingInput("hung (over 10 s)");
      TerminateProcess(GetCurrentProcess(), 4);
    }
  }
}

void Run(const Fuzzer& fuzzer, const Bytes& input) {
  currentInput = &input;
  inputStart = GetTickCount64();
  try {
    fuzzer.target(input.data(), input.size());
  } catch (...) {
    // An exception is how the code refuses bad input.
  }
  inputStart = 0;
  currentInput = nullptr;
}

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}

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

int Main(int argc, char** argv) {
  double seconds = 20;
  uint32_t seed = static_cast<uint32_t>(GetTickCount());
  const char* replay = nullptr;
  const char* filter = "";
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--seconds" && i + 1 < argc) {
      seconds = atof(argv[++i]);
    } else if (argument == "--seed" && i + 1 < argc) {
      seed = static_cast<uint32_t>(strtoul(argv[++i], nullptr, 0));
    } else if (argument == "--crashes" && i + 1 < argc) {
      crashFolder = argv[++i];
    } else if (argument == "--replay" && i + 1 < argc) {
      replay = argv[++i];
    } else if (argument.starts_with("--")) {
      fprintf(stderr, "usage: %s [--seconds N] [--seed N] [--crashes FOLDER] [--replay FILE] [FILTER]\n", argv[0]);
      return 2;
    } else {
      filter = argv[i];
    }
  }
  test::SetCrashHook(SaveCrashingInput);
  CloseHandle(CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr));

  int ran = 0;
  for (const Fuzzer& fuzzer : Fuzzers()) {
    if (!fuzzer.target || fuzzer.name.find(filter) == std::string::npos) continue;
    ++ran;
    current = &fuzzer;
    if (replay) {
      Bytes input;
      if (FILE* file = fopen(replay, "rb")) {
        for (int byte; (byte = fgetc(file)) != EOF;) input.push_back(static_cast<uint8_t>(byte));
        fclose(file);
      } else {
        fprintf(stderr, "cannot read %s\n", replay);
        return 1;
      }
      Run(fuzzer, input);
      printf("ox-fuzz: %s: the input of %zu bytes did not crash\n", fuzzer.name.c_str(), input.size());
      continue;
    }
    for (const Bytes& input : fuzzer.seeds) Run(fuzzer, input);
    Mutator mutator(seed);
    long long inputs = static_cast<long long>(fuzzer.seeds.size());
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      for (int batch = 0; batch < 64; ++batch, ++inputs) Run(fuzzer, mutator.Mutate(fuzzer));
    }
    printf("ox-fuzz: %s: %lld inputs in %.0f s (seed %u), no crash\n", fuzzer.name.c_str(), inputs, seconds, seed);
  }
  current = nullptr;
  if (ran == 0) printf("ox-fuzz: no fuzzer matches \"%s\"\n", filter);
  return 0;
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

}  // namespace ox::fuzz

int main(int argc, char** argv) {
  ox::test::InstallCrashReport();
  setvbuf(stdout, nullptr, _IONBF, 0);
  return ox::fuzz::Main(argc, argv);
}
