// The packed form of the library's own texts and its unpacking.
//
// Each pair of packed bytes b1 b2 (never 0) carries three base-40 digits of v = (b1 - 1) × 255 + (b2 - 1). A
// digit 0 to 3 shifts to that alphabet for one symbol, 4 to 7 locks alphabet 0 to 3, and 8 to 39 is a symbol
// of the current alphabet. In alphabet 3, the symbols 38 and 39 are escapes that carry raw bytes: 38 one byte,
// 39 a count and that many bytes; an escape ends its pair. A text of odd length ends with one digit (its byte
// minus 1). The unpacked bytes are UTF-8 or the bytes of UTF-16 units.
#ifndef CORE_TEXT_PACKED_TEXT_H_
#define CORE_TEXT_PACKED_TEXT_H_

#include <stdint.h>

// The record that a module's text-request callback fills (six 32-bit words; the pointer is pointer-sized).
struct stRequeteTexte {
  uint32_t nIdentifiant;  // only its low 16 bits are compared
  uint32_t nZero;
  const uint8_t* pOctets;  // out: the packed text
  uint32_t nLongueur;      // out: packed length in bytes
  uint32_t nForme;         // out: `ox::kPackedUtf8` or `ox::kPackedUtf16`
  int32_t nGenre;          // out: the text's 2-bit kind; -1 before the lookup
};

namespace ox {
constexpr uint32_t kPackedUtf8 = 1;
constexpr uint32_t kPackedUtf16 = 2;
constexpr int32_t kAlphabetCount = 4;
constexpr int32_t kAlphabetSize = 32;
constexpr uint32_t kNoShift = 8;
constexpr int32_t kEscapeByte = 38;
constexpr int32_t kEscapeRun = 39;

// The four alphabets of packed texts, shared by the packer that builds the text table and the unpacker.
extern const uint8_t kPackingAlphabets[kAlphabetCount][kAlphabetSize];

// Answers of the unpacking.
enum UnpackResult : int32_t {
  kUnpackComplete = 0,
  kUnpackCut = 2,        // cut at the capacity; the output ends at its last unit
  kUnpackInvalid = 4,    // a zero byte in a pair, or an unknown form
  kUnpackTruncated = 5,  // an escape runs past the end of the packed bytes
};

// The state of the unpacking.
struct UnpackState {
  uint32_t locked = 0;        // T
  uint32_t shift = kNoShift;  // s
  uint8_t* output = nullptr;
  uint32_t capacity = 0;
  uint32_t count = 0;
};
}  // namespace ox

// A new heap UTF-16 text (free() it), or null when the text cannot be unpacked whole.
wchar_t* pszDepaqueteTexteHote(const stRequeteTexte* request);
// Unpacks into the output; `*capacity` gives its units and receives those of the text (-1 on codes 4 and 5).
int32_t nDepaqueteTexteHote(wchar_t* output, int32_t* capacity, const stRequeteTexte* request);
// Unpacks the packed bytes into the work buffer and terminates it; `*count` receives the bytes produced
// (beyond the capacity when the output was cut).
int32_t nDepaqueteOctets(uint8_t* work, uint32_t capacity, const uint8_t* packed, uint32_t n, uint32_t* count);
void EmetSymbolePaquete(uint32_t digit, ox::UnpackState& state);
inline uint32_t nTableDecalage(uint32_t digit) { return digit % 4; }

namespace ox {
// Packs bytes so that `nDepaqueteOctets` gives them back; answers the packed length, or the room needed when
// `capacity` is too small. Used to build the text table.
uint32_t PackBytes(const uint8_t* bytes, uint32_t n, uint8_t* packed, uint32_t capacity);
}  // namespace ox

#endif  // CORE_TEXT_PACKED_TEXT_H_
