// The byte form of descriptions as a compiler writes them: little-endian words, the tagged UTF-8 texts of the
// library's memory streams, and blocks whose size word is patched once their content is written. The host
// assembles window descriptions with it; nothing here reads them back.
#ifndef OX220_HOST_AUTHORING_RECORD_WRITER_H
#define OX220_HOST_AUTHORING_RECORD_WRITER_H

#include <stddef.h>
#include <stdint.h>

#include <string_view>
#include <vector>

namespace ox::authoring {

// The markers around a text that is not empty: start word, a size word (UTF-8 bytes with their terminator, plus
// the twelve bytes of the three words), the bytes, end word.
inline constexpr uint32_t kTextStartMarker = 0xF188CEFF;
inline constexpr uint32_t kTextEndMarker = 0xE198EDFE;
inline constexpr uint32_t kTextMarkerBytes = 12;

class RecordWriter {
 public:
  void Word(uint32_t value);
  void Signed(int32_t value) { Word(static_cast<uint32_t>(value)); }
  void Flag(bool value) { Word(value ? 1 : 0); }
  void Half(uint16_t value);
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Word64(uint64_t value);
  void Real(double value);
  void Raw(const void* data, size_t size);
  // A text item. An empty text is the single byte 0 when `compactEmpty` is set, else a tagged empty text.
  void Text(std::wstring_view text, bool compactEmpty = true);

  // Reserves a size word and answers its position; `EndBlock` writes there the bytes from that word to the end.
  size_t BeginBlock();
  void EndBlock(size_t start);

  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// A size word that counts itself and everything written inside the scope.
class Block {
 public:
  explicit Block(RecordWriter& out) : out_(out), start_(out.BeginBlock()) {}
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  ~Block() { out_.EndBlock(start_); }

 private:
  RecordWriter& out_;
  size_t start_;
};

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_RECORD_WRITER_H
