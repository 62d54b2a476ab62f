// A small benchmark harness. A benchmark repeats its work while `state.Next()` says so:
//
//   OX_BENCH(AppendingToAString) {
//     CChaine text;
//     while (state.Next()) text += L'x';
//   }
//
// The harness grows the repetitions until a run lasts long enough to time, takes the best of several runs,
// and prints the time per repetition. Speed is measured here, never asserted in a test.
//
// A comparison measures our work against a reference that does the same visible work (bare Win32 controls, the
// system's formatters, the same work split into smaller parts). The two are sampled in turn in one process, so
// that both see the same machine, and one line gives the medians and their ratio: "NAME OURS REFERENCE RATIO".
#pragma once

#include <cstdint>
#include <functional>

namespace ox::bench {

class State {
 public:
  explicit State(int64_t repetitions) : left_(repetitions) {}
  bool Next() { return left_-- > 0; }

 private:
  int64_t left_;
};

using Function = void (*)(State& state);

// Adds a benchmark; OX_BENCH does it at start-up.
bool Register(const char* name, Function function);

// What a comparison's figures count.
enum class Unit { kSeconds, kBytes };

// One figure of a comparison, in its unit: a time that the sampler measured itself, or an amount.
using Sampler = std::function<double()>;

// Adds a comparison of our figure against the reference's. A comparison whose one sample lasts minutes takes
// fewer than the harness's own count: `samples` of each side when given.
bool Compare(const char* name, Unit unit, Sampler ours, Sampler reference, int samples = 0);

// The time of one repetition of a benchmark function, repeated until a run lasts long enough to time; the count
// of repetitions is found once per function.
double SecondsPerRepetition(Function function);

// A comparison of two benchmark functions by their time per repetition.
inline bool CompareTimes(const char* name, Function ours, Function reference) {
  return Compare(
      name, Unit::kSeconds, [ours] { return SecondsPerRepetition(ours); },
      [reference] { return SecondsPerRepetition(reference); });
}

// The seconds that the work takes, once.
double Time(const std::function<void()>& work);

// Keeps the compiler from optimising away a value that the benchmark computes only to time it.
template <typename T>
inline void KeepAlive(const T& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

}  // namespace ox::bench

#define OX_BENCH(name)                                                                                          \
  static void OxBench_##name(::ox::bench::State& state);                                                        \
  [[maybe_unused]] static const bool ox_bench_registered_##name = ::ox::bench::Register(#name, OxBench_##name); \
  static void OxBench_##name([[maybe_unused]] ::ox::bench::State& state)
