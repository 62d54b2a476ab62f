#include "core/text/packed_text.h"

#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include <vector>

#include "core/numbers/number_text.h"

namespace ox {

// Alphabet 0 holds the lower-case letters and the commonest punctuation, 1 the capitals, 2 the digits and
// signs, 3 tab and the bytes of UTF-8 accented letters and typographic signs. Entries 30 and 31 of alphabet 3
// are never reached: their digits are the escapes.
const uint8_t kPackingAlphabets[kAlphabetCount][kAlphabetSize] = {
    {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n',  'o', 'p',
     'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', ' ', '.', ',', '\'', '-', ':'},
    {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P',
     'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '(', ')', '%', '!', '?', '"'},
    {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '/', '\\', '<', '>', '[',  ']',
     '{', '}', '#', '=', '+', '*', '&', ';', '_', '@', '$', '^',  '|', '~', '\r', '\n'},
    {'\t', '`',  0xC3, 0xC2, 0xE2, 0x80, 0x99, 0xA6, 0x9C, 0x9D, 0x94, 0xA0, 0xA9, 0xA8, 0xA7, 0xAA,
     0xB4, 0xB9, 0xBB, 0xAE, 0xA2, 0x89, 0xAB, 0xB0, 0xAF, 0xBC, 0xB6, 0xA4, 0x88, 0x87, 0,    0},
};

namespace {
constexpr uint32_t kDigitsPerPair = 3;
constexpr uint32_t kBase = 40;
constexpr uint32_t kPairRadix = 255;
constexpr uint32_t kFirstSymbol = 8;
constexpr uint32_t kFirstLock = 4;
constexpr int32_t kUsableInLast = 30;  // entries of alphabet 3 below the escapes

bool Escape(uint32_t digit, const UnpackState& state) {
  if (digit != uint32_t(kEscapeByte) && digit != uint32_t(kEscapeRun)) return false;
  return (state.shift == 3 && state.locked != 3) || (state.shift == kNoShift && state.locked == 3);
}

void Append(UnpackState& state, uint8_t byte) {
  if (state.capacity > 0 && state.count < state.capacity - 1) state.output[state.count] = byte;
  ++state.count;
}
}  // namespace

}  // namespace ox

void EmetSymbolePaquete(uint32_t digit, ox::UnpackState& state) {
  if (digit < ox::kFirstLock) {
    state.shift = digit;
  } else if (digit < ox::kFirstSymbol) {
    state.locked = nTableDecalage(digit - ox::kFirstLock);
    state.shift = ox::kNoShift;
  } else if (digit < ox::kBase) {
    uint32_t alphabet = state.locked;
    if (state.shift < ox::kNoShift) {
      alphabet = state.shift;
      state.shift = ox::kNoShift;
    }
    ox::Append(state, ox::kPackingAlphabets[alphabet][digit - ox::kFirstSymbol]);
  }
  // A first digit of 40 (a pair value of 64,000 or more) is not a symbol: it is ignored.
}

int32_t nDepaqueteOctets(uint8_t* work, uint32_t capacity, const uint8_t* packed, uint32_t n, uint32_t* count) {
  ox::UnpackState state;
  state.output = work;
  state.capacity = capacity;
  uint32_t i = 0;
  while (n > 0 && i < n - 1) {
    const uint32_t b1 = packed[i], b2 = packed[i + 1];
    if (b1 == 0 || b2 == 0) {
      *count = state.count;
      return ox::kUnpackInvalid;
    }
    const uint32_t v = (b1 - 1) * ox::kPairRadix + (b2 - 1);
    const uint32_t digits[ox::kDigitsPerPair] = {v / (ox::kBase * ox::kBase), (v % (ox::kBase * ox::kBase)) / ox::kBase,
                                                 v % ox::kBase};
    i += 2;
    for (uint32_t digit : digits) {
      if (!ox::Escape(digit, state)) {
        EmetSymbolePaquete(digit, state);
        continue;
      }
      if (i >= n) {
        *count = state.count;
        return ox::kUnpackTruncated;
      }
      if (digit == uint32_t(ox::kEscapeByte)) {
        ox::Append(state, packed[i]);
        i += 1;
      } else {
        const uint32_t run = packed[i];
        if (i + run >= n) {
          *count = state.count;
          return ox::kUnpackTruncated;
        }
        for (uint32_t k = 1; k <= run; ++k) ox::Append(state, packed[i + k]);
        i += 1 + run;
      }
      break;  // an escape ends its pair
    }
  }
  if (n > 0 && i == n - 1) EmetSymbolePaquete(uint32_t(packed[i]) - 1, state);
  *count = state.count;
  if (capacity == 0) return ox::kUnpackCut;
  if (state.count >= capacity) {
    work[capacity - 1] = 0;
    return ox::kUnpackCut;
  }
  work[state.count] = 0;
  return ox::kUnpackComplete;
}

int32_t nDepaqueteTexteHote(wchar_t* output, int32_t* capacity, const stRequeteTexte* request) {
  const uint32_t n = request->nLongueur;
  std::vector<uint8_t> work(2 + size_t(n) + size_t(n) / 2);
  uint32_t count = 0;
  const int32_t code = nDepaqueteOctets(work.data(), uint32_t(work.size()), request->pOctets, n, &count);
  if (code == ox::kUnpackInvalid || code == ox::kUnpackTruncated) {
    *capacity = -1;
    return code;
  }
  const uint32_t bytes = code == ox::kUnpackCut ? uint32_t(work.size()) - 1 : count;
  const int32_t room = *capacity;
  std::vector<wchar_t> units;
  if (request->nForme == ox::kPackedUtf8) {
    const int needed =
        bytes ? MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(work.data()), int(bytes), nullptr, 0) : 0;
    units.resize(size_t(needed > 0 ? needed : 0));
    if (needed > 0)
      MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(work.data()), int(bytes), units.data(), needed);
  } else if (request->nForme == ox::kPackedUtf16) {
    units.resize(bytes / 2);
    if (!units.empty()) memcpy(units.data(), work.data(), units.size() * sizeof(wchar_t));
  } else {
    *capacity = -1;
    return ox::kUnpackInvalid;
  }
  const int32_t length = int32_t(units.size());
  if (room <= 0) {
    *capacity = length;
    return ox::kUnpackCut;
  }
  nCopieTexteN(units.data(), length, output, room);
  *capacity = length;
  if (length < room) {
    output[length] = 0;
    return ox::kUnpackComplete;
  }
  output[room - 1] = 0;
  return ox::kUnpackCut;
}

wchar_t* pszDepaqueteTexteHote(const stRequeteTexte* request) {
  int32_t capacity = int32_t(1.5 * request->nLongueur + 2);
  auto* text = static_cast<wchar_t*>(malloc(size_t(capacity) * sizeof(wchar_t)));
  if (!text) return nullptr;
  if (nDepaqueteTexteHote(text, &capacity, request) != ox::kUnpackComplete) {
    free(text);
    return nullptr;
  }
  return text;
}

namespace ox {

namespace {

// Builds the packed bytes digit by digit, following the unpacker's state so that every symbol comes out of the
// alphabet it was taken from.
class Packer {
 public:
  explicit Packer(std::vector<uint8_t>& out) : m_out(out) {}

  void Digit(uint32_t digit) {
    m_digits[m_pending++] = digit;
    if (m_pending == kDigitsPerPair) FlushPair();
  }
  // Ends the pair after an escape digit; the unpacker ignores the digits that follow it.
  void EndPair() {
    while (m_pending && m_pending < kDigitsPerPair) m_digits[m_pending++] = 0;
    if (m_pending) FlushPair();
  }
  void Raw(uint8_t byte) { m_out.push_back(byte); }
  void Finish() {
    if (m_pending == 1) {
      m_out.push_back(uint8_t(m_digits[0] + 1));
      m_pending = 0;
    } else {
      EndPair();  // a trailing shift changes nothing
    }
  }

  UnpackState state;

 private:
  void FlushPair() {
    const uint32_t v = (m_digits[0] * kBase + m_digits[1]) * kBase + m_digits[2];
    m_out.push_back(uint8_t(v / kPairRadix + 1));
    m_out.push_back(uint8_t(v % kPairRadix + 1));
    m_pending = 0;
  }

  std::vector<uint8_t>& m_out;
  uint32_t m_digits[kDigitsPerPair] = {};
  uint32_t m_pending = 0;
};

int32_t IndexIn(uint32_t alphabet, uint8_t byte) {
  const int32_t usable = alphabet == 3 ? kUsableInLast : kAlphabetSize;
  for (int32_t k = 0; k < usable; ++k)
    if (kPackingAlphabets[alphabet][k] == byte) return k;
  return -1;
}

}  // namespace

uint32_t PackBytes(const uint8_t* bytes, uint32_t n, uint8_t* packed, uint32_t capacity) {
  std::vector<uint8_t> out;
  Packer packer(out);
  UnpackState& state = packer.state;
  for (uint32_t i = 0; i < n;) {
    const uint8_t byte = bytes[i];
    const uint32_t current = state.shift < kNoShift ? state.shift : state.locked;
    if (int32_t k = IndexIn(current, byte); k >= 0) {
      packer.Digit(kFirstSymbol + uint32_t(k));
      state.shift = kNoShift;
      ++i;
      continue;
    }
    uint32_t alphabet = 0;
    int32_t k = -1;
    for (; alphabet < uint32_t(kAlphabetCount) && k < 0; ++alphabet) k = IndexIn(alphabet, byte);
    if (k >= 0) {
      --alphabet;
      // Lock when the next byte comes from the same alphabet too, else shift for one symbol.
      const bool lock = i + 1 < n && IndexIn(alphabet, bytes[i + 1]) >= 0;
      if (lock) {
        packer.Digit(kFirstLock + alphabet);
        state.locked = alphabet;
      } else {
        packer.Digit(alphabet);
      }
      packer.Digit(kFirstSymbol + uint32_t(k));
      state.shift = kNoShift;
      ++i;
      continue;
    }
    // Raw bytes: an escape taken from alphabet 3.
    uint32_t run = 0;
    while (i + run < n && run < 255) {
      bool known = false;
      for (uint32_t a = 0; a < uint32_t(kAlphabetCount) && !known; ++a) known = IndexIn(a, bytes[i + run]) >= 0;
      if (known) break;
      ++run;
    }
    if (state.locked == 3) {
      if (state.shift != kNoShift) {
        packer.Digit(kFirstLock + 3);
        state.shift = kNoShift;
      }
    } else if (state.shift != 3) {
      packer.Digit(3);
      state.shift = 3;
    }
    if (run == 1) {
      packer.Digit(uint32_t(kEscapeByte));
      packer.EndPair();
      packer.Raw(bytes[i]);
    } else {
      packer.Digit(uint32_t(kEscapeRun));
      packer.EndPair();
      packer.Raw(uint8_t(run));
      for (uint32_t r = 0; r < run; ++r) packer.Raw(bytes[i + r]);
    }
    i += run;
  }
  packer.Finish();
  if (out.size() <= capacity && packed) memcpy(packed, out.data(), out.size());
  return uint32_t(out.size());
}

}  // namespace ox
