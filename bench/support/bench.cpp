// The benchmark main: runs every registered benchmark, or those whose name contains the first argument.
#include "support/bench.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ox::bench {
namespace {

struct Benchmark {
  const char* name;
  Function function;
};

std::vector<Benchmark>& Benchmarks() {
  static std::vector<Benchmark> benchmarks;
  return benchmarks;
}

double Seconds(int64_t counts) {
  static const double frequency = [] {
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    return static_cast<double>(value.QuadPart);
  }();
  return static_cast<double>(counts) / frequency;
}

double TimeRun(Function function, int64_t repetitions) {
  LARGE_INTEGER start, end;
  State state(repetitions);
  QueryPerformanceCounter(&start);
  function(state);
  QueryPerformanceCounter(&end);
  return Seconds(end.QuadPart - start.QuadPart);
}

constexpr double kShortestRun = 0.1;  // seconds
constexpr int kRuns = 5;

void Run(const Benchmark& benchmark) {
  int64_t repetitions = 1;
  double seconds = TimeRun(benchmark.function, repetitions);
  while (seconds < kShortestRun && repetitions < (int64_t{1} << 40)) {
    // Aim past the shortest run, growing at most tenfold at a time.
    const double factor = seconds > 0 ? std::min(10.0, 1.5 * kShortestRun / seconds) : 10.0;
    repetitions = std::max(repetitions + 1, static_cast<int64_t>(static_cast<double>(repetitions) * factor));
    seconds = TimeRun(benchmark.function, repetitions);
  }
  double best = seconds;
  for (int run = 1; run < kRuns; ++run) best = std::min(best, TimeRun(benchmark.function, repetitions));
  const double nanoseconds = best * 1e9 / static_cast<double>(repetitions);
  printf("%-48s %14.1f ns %12lld repetitions\n", benchmark.name, nanoseconds, static_cast<long long>(repetitions));
}

}  // namespace

bool Register(const char* name, Function function) {
  Benchmarks().push_back({name, function});
  return true;
}

}  // namespace ox::bench

int main(int argc, char** argv) {
  const char* filter = argc > 1 ? argv[1] : "";
  setvbuf(stdout, nullptr, _IONBF, 0);
  int ran = 0;
  for (const auto& benchmark : ox::bench::Benchmarks()) {
    if (strstr(benchmark.name, filter) == nullptr) continue;
    ox::bench::Run(benchmark);
    ++ran;
  }
  if (ran == 0) printf("no benchmark matches \"%s\"\n", filter);
  return 0;
}
