/*
 * Encodes values into one growing byte vector, with wider numbers built from Word and texts from
 * Word and Raw. Sized blocks are patched in place, so a BeginBlock needs its EndBlock before the
 * bytes are taken.
 */
#include "record_writer.h"

#include <windows.h>

#include <string.h>

#include <stdexcept>
#include <string>

namespace ox::authoring {

// Shifting fixes the order whatever the machine: 0x12345678 is stored as 78 56 34 12.
void RecordWriter::Word(uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(value >> shift));
}

void RecordWriter::Half(uint16_t value) {
  bytes_.push_back(static_cast<uint8_t>(value));
  bytes_.push_back(static_cast<uint8_t>(value >> 8));
}

void RecordWriter::Word64(uint64_t value) {
  Word(static_cast<uint32_t>(value));
  Word(static_cast<uint32_t>(value >> 32));
}

void RecordWriter::Real(double value) {
  uint64_t bits;
  memcpy(&bits, &value, sizeof bits);
  Word64(bits);
}

void RecordWriter::Raw(const void* data, size_t size) {
  const auto* first = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), first, first + size);
}

void RecordWriter::Text(std::wstring_view text, bool compactEmpty) {
  if (text.empty() && compactEmpty) {
    Byte(0);
    return;
  }
  std::string utf8;
  if (!text.empty()) {
    const int size = static_cast<int>(text.size());
    // The first call only measures. The length is passed explicitly, so the result has no
    // terminator and one is added below.
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) throw std::invalid_argument("a text of the description is not valid UTF-16");
    utf8.resize(static_cast<size_t>(needed));
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), needed, nullptr, nullptr);
  }
  utf8.push_back('\0');
  Word(kTextStartMarker);
  // For "A" the UTF-8 bytes with terminator are 2, so the size word is 14.
  Word(static_cast<uint32_t>(utf8.size()) + kTextMarkerBytes);
  Raw(utf8.data(), utf8.size());
  Word(kTextEndMarker);
}

size_t RecordWriter::BeginBlock() {
  const size_t start = bytes_.size();
  Word(0);
  return start;
}

void RecordWriter::EndBlock(size_t start) {
  // The size word counts itself: an empty block stores 4.
  const auto size = static_cast<uint32_t>(bytes_.size() - start);
  for (int i = 0; i < 4; ++i) bytes_[start + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
}

}  // namespace ox::authoring
