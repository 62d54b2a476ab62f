// A small fuzzer: feeds a function mutated inputs and reports the one that crashes it.
//
//   OX_FUZZ(ReadingAStream) {
//     CFluxMemoire stream(data, size);  // data, size: the input
//     ...
//   }
//   OX_FUZZ_SEED(ReadingAStream, "\x02\x00\x00\x00ab");
//
// The inputs are the seeds, then random mutations of them (flipped bits, boundary values, inserted, removed
// and repeated bytes, truncations). It knows nothing of coverage: it finds the faults near the seeds, which
// is where a reader's bounds checks live. Run it in the debug build, where undefined behaviour and the
// standard library's checks crash. A C++ exception is the target's answer to bad input, not a crash; a crash,
// a hang or a leak (see fuzz_main.cpp) is a failure. `./dev fuzz` runs every fuzzer; a failing input, a hung one
// included, is saved in build/fuzz-crashes/ and can be replayed (the failure prints the command), and the seed that
// it prints makes it again.
//
// A target that needs the program set up first (a host loaded, a window class registered) names a function
// with OX_FUZZ_SET_UP, run once in the process that runs the inputs, before the first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ox::fuzz {

using Target = void (*)(const uint8_t* data, size_t size);

bool RegisterTarget(const char* name, Target target);
bool RegisterSeed(const char* name, const void* data, size_t size);
bool RegisterSetUp(void (*setUp)());

}  // namespace ox::fuzz

#define OX_FUZZ_CONCAT2(a, b) a##b
#define OX_FUZZ_CONCAT(a, b) OX_FUZZ_CONCAT2(a, b)

#define OX_FUZZ(name)                                                                                              \
  static void OxFuzz_##name(const uint8_t* data, size_t size);                                                     \
  [[maybe_unused]] static const bool ox_fuzz_registered_##name = ::ox::fuzz::RegisterTarget(#name, OxFuzz_##name); \
  static void OxFuzz_##name([[maybe_unused]] const uint8_t* data, [[maybe_unused]] size_t size)

#define OX_FUZZ_SET_UP(function) \
  [[maybe_unused]] static const bool OX_FUZZ_CONCAT(ox_fuzz_set_up_, __COUNTER__) = ::ox::fuzz::RegisterSetUp(function)

// A seed from a string literal, without its final zero.
#define OX_FUZZ_SEED(name, literal)                                               \
  [[maybe_unused]] static const bool OX_FUZZ_CONCAT(ox_fuzz_seed_, __COUNTER__) = \
      ::ox::fuzz::RegisterSeed(#name, literal, sizeof(literal) - 1)
