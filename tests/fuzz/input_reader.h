// Reads a fuzzer's input bytes as the choices and texts of a scenario: a byte, a number below a limit, a text.
// Past the end every read answers zero or an empty text, so that any input is a whole scenario; or, for a
// scenario of many steps, a stream of random bytes follows, drawn from a hash of the input, so that a short input
// makes a long scenario and each input still makes the same one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace ox::fuzz {

class InputReader {
 public:
  InputReader(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}
  // Then `further` random bytes.
  InputReader(const uint8_t* data, size_t size, size_t further)
      : at_(data), end_(data + size), further_(further), random_(Hash(data, size)) {}

  bool AtEnd() const { return at_ >= end_ && further_ == 0; }
  uint8_t Byte() {
    if (at_ < end_) return *at_++;
    if (further_ == 0) return 0;
    --further_;
    return static_cast<uint8_t>(random_());
  }
  uint32_t Word() {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word |= uint32_t{Byte()} << (8 * i);
    return word;
  }
  // A number from 0 to limit - 1 (0 when the limit is 0).
  uint32_t Below(uint32_t limit) {
    if (limit == 0) return 0;
    return limit <= 256 ? Byte() % limit : Word() % limit;
  }
  // A text up to the next byte 0 (or the end), of at most `most` units. Byte 1 takes the next two bytes as one
  // UTF-16 unit, so that any character can be written; every other byte is the character of that code.
  std::wstring Text(size_t most = 256) {
    std::wstring text;
    while (!AtEnd()) {
      const uint8_t byte = Byte();
      if (byte == 0) break;
      wchar_t unit = byte;
      if (byte == 1) unit = static_cast<wchar_t>(Byte() | (Byte() << 8));
      if (text.size() < most) text.push_back(unit);
    }
    return text;
  }

 private:
  static uint32_t Hash(const uint8_t* data, size_t size) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    return hash;
  }

  const uint8_t* at_;
  const uint8_t* end_;
  size_t further_ = 0;
  std::mt19937 random_;
};

}  // namespace ox::fuzz
