// The benchmark main: runs every registered benchmark and comparison, or those whose name contains the first
// argument.
#include "support/bench.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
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

struct Comparison {
  const char* name;
  Unit unit;
  Sampler ours;
  Sampler reference;
  int samples;  // 0: the harness's count
};

std::vector<Comparison>& Comparisons() {
  static std::vector<Comparison> comparisons;
  return comparisons;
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
// A comparison takes this many samples of each side, unless its samples are so long that the fewest, taken
// within the time below, must do.
constexpr int kSamples = 7;
constexpr int kFewestSamples = 3;
constexpr double kComparisonSeconds = 30;

// The repetitions after which a run of the function lasts at least the shortest run, and the time of that run.
int64_t Calibrate(Function function, double& seconds) {
  int64_t repetitions = 1;
  seconds = TimeRun(function, repetitions);
  while (seconds < kShortestRun && repetitions < (int64_t{1} << 40)) {
    // Aim past the shortest run, growing at most tenfold at a time.
    const double factor = seconds > 0 ? std::min(10.0, 1.5 * kShortestRun / seconds) : 10.0;
    repetitions = std::max(repetitions + 1, static_cast<int64_t>(static_cast<double>(repetitions) * factor));
    seconds = TimeRun(function, repetitions);
  }
  return repetitions;
}

void Run(const Benchmark& benchmark) {
  double seconds = 0;
  const int64_t repetitions = Calibrate(benchmark.function, seconds);
  double best = seconds;
  for (int run = 1; run < kRuns; ++run) best = std::min(best, TimeRun(benchmark.function, repetitions));
  const double nanoseconds = best * 1e9 / static_cast<double>(repetitions);
  printf("%-48s %14.1f ns %12lld repetitions\n", benchmark.name, nanoseconds, static_cast<long long>(repetitions));
}

double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const size_t middle = samples.size() / 2;
  return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

// A figure with its unit, in a scale that keeps four digits meaningful: "812.4ms", "5232B".
std::string Figure(double value, Unit unit) {
  char text[32];
  if (unit == Unit::kBytes) {
    snprintf(text, sizeof text, "%.0fB", value);
  } else if (value < 1e-6) {
    snprintf(text, sizeof text, "%.1fns", value * 1e9);
  } else if (value < 1e-3) {
    snprintf(text, sizeof text, "%.2fus", value * 1e6);
  } else if (value < 1) {
    snprintf(text, sizeof text, "%.1fms", value * 1e3);
  } else {
    snprintf(text, sizeof text, "%.3fs", value);
  }
  return text;
}

void Run(const Comparison& comparison) {
  std::vector<double> ours, reference;
  LARGE_INTEGER begun;
  QueryPerformanceCounter(&begun);
  const int samples = comparison.samples > 0 ? comparison.samples : kSamples;
  for (int sample = 0; sample < samples; ++sample) {
    // In turn, so that a change of the machine's load falls on both.
    ours.push_back(comparison.ours());
    reference.push_back(comparison.reference());
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    if (comparison.samples == 0 && sample + 1 >= kFewestSamples &&
        Seconds(now.QuadPart - begun.QuadPart) > kComparisonSeconds)
      break;
  }
  const double oursMedian = Median(ours), referenceMedian = Median(reference);
  printf("%s %s %s %.2f\n", comparison.name, Figure(oursMedian, comparison.unit).c_str(),
         Figure(referenceMedian, comparison.unit).c_str(), referenceMedian > 0 ? oursMedian / referenceMedian : 0.0);
}

}  // namespace

bool Register(const char* name, Function function) {
  Benchmarks().push_back({name, function});
  return true;
}

bool Compare(const char* name, Unit unit, Sampler ours, Sampler reference, int samples) {
  Comparisons().push_back({name, unit, std::move(ours), std::move(reference), samples});
  return true;
}

double SecondsPerRepetition(Function function) {
  static std::map<Function, int64_t> repetitions;
  auto found = repetitions.find(function);
  if (found == repetitions.end()) {
    // A first repetition, untimed, makes what the function makes once (a window, a cache).
    TimeRun(function, 1);
    double seconds = 0;
    found = repetitions.emplace(function, Calibrate(function, seconds)).first;
  }
  return TimeRun(function, found->second) / static_cast<double>(found->second);
}

double Time(const std::function<void()>& work) {
  LARGE_INTEGER start, end;
  QueryPerformanceCounter(&start);
  work();
  QueryPerformanceCounter(&end);
  return Seconds(end.QuadPart - start.QuadPart);
}

}  // namespace ox::bench

namespace {

// Whether the name contains one of the filters given on the command line; with none, every name does.
bool Chosen(const char* name, int argc, char** argv) {
  if (argc <= 1) return true;
  for (int i = 1; i < argc; ++i)
    if (strstr(name, argv[i]) != nullptr) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  setvbuf(stdout, nullptr, _IONBF, 0);
  int ran = 0;
  for (const auto& benchmark : ox::bench::Benchmarks()) {
    if (!Chosen(benchmark.name, argc, argv)) continue;
    ox::bench::Run(benchmark);
    ++ran;
  }
  for (const auto& comparison : ox::bench::Comparisons()) {
    if (!Chosen(comparison.name, argc, argv)) continue;
    ox::bench::Run(comparison);
    ++ran;
  }
  if (ran == 0) printf("no benchmark matches \"%s\"\n", argc > 1 ? argv[1] : "");
  return 0;
}
