// A small benchmark harness. A benchmark repeats its work while `state.Next()` says so:
//
//   OX_BENCH(AppendingToAString) {
//     CChaine text;
//     while (state.Next()) text += L'x';
//   }
//
// The harness grows the repetitions until a run lasts long enough to time, takes the best of several runs,
// and prints the time per repetition. Speed is measured here, never asserted in a test.
#pragma once

#include <cstdint>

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
