/*
 * Codes and decodes byte blocks with LZW: codes of 9 to 16 bits, packed from the low bit up,
 * behind a small header that can also announce plain stored bytes. nCompresse finds the longest
 * known sequence, writes its code and adds that sequence plus the next byte to the dictionary;
 * nDecompresse rebuilds the same dictionary from the codes alone, one entry behind. Both sides
 * must therefore widen and reset at the same code. While coding, m_position is by turns an input
 * index and an output index. CMethodeCompression owns a coder and runs it under the coder's lock.
 */
#include "core/streams/dictionary_coder.h"

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <new>

namespace {

// Codes 1 to 256 stand for the bytes 0 to 255, so byte 65 is code 66. As 0 is never an entry's
// code, it also marks a free hash slot.
constexpr uint32_t kResetCode = 0;
constexpr uint32_t kEndCode = 257;
constexpr uint32_t kFirstFreeCode = 258;
constexpr uint32_t kCodeLimit = 65536;
constexpr uint32_t kFirstWidth = 9;
constexpr uint32_t kLastWidth = 16;
constexpr uint32_t kFirstThreshold = 512;
constexpr uint32_t kHashSlots = 131072;
constexpr uint32_t kHashMask = 0x1FFFF;
constexpr uint32_t kProbeStep = 1019;
constexpr uint32_t kProbes = 11;
constexpr uint32_t kMinimumCodedInput = 20;
constexpr uint8_t kEndFiller = 0x0F;  // the byte of the entry added after the last code
constexpr uint32_t kInitialDictionary = 512;
constexpr uint32_t kRefillBits = 24;
constexpr double kMargin = 0.2;

// Copied with memcpy because the header's words start at offsets 1 and 5, where a direct 32-bit
// read could be misaligned.
uint32_t ReadWord(const uint8_t* at) {
  uint32_t value;
  memcpy(&value, at, sizeof value);
  return value;
}

void WriteWord(uint8_t* at, uint32_t value) { memcpy(at, &value, sizeof value); }

// The hash slots tried for the pair (code, byte), in order.
uint32_t FirstSlot(uint32_t code, uint8_t byte) { return ((uint32_t(byte) * 256 + code) * 2 + 1) & kHashMask; }
// First slots are odd and later ones even, so a displaced pair never takes a slot where another
// search starts. Code 66 with byte 66 starts at 33925, then tries (33925 + 1019) * 2 = 69888.
uint32_t NextSlot(uint32_t slot, uint32_t probe) { return ((slot + kProbeStep + probe) & 0xFFFF) * 2; }

}  // namespace

CCompresseurLZW::CCompresseurLZW() { InitializeCriticalSection(&m_lock); }

CCompresseurLZW::~CCompresseurLZW() {
  FreeTables();
  DeleteCriticalSection(&m_lock);
}

// The size comes from the header alone and may exceed `available`, so the caller has to compare
// the two. The sum is made in 64 bits and capped, so that a huge size word neither wraps nor turns
// negative and passes for the -1 of an unreadable header.
int32_t CCompresseurLZW::nTailleBloc(const uint8_t* block, uint32_t available) {
  if (!block || available < ox::kStoredHeaderSize) return -1;
  switch (block[0]) {
    case ox::kMethodStored:
      return int32_t(std::min<uint64_t>(uint64_t(ReadWord(block + 1)) + ox::kStoredHeaderSize, 0x7FFFFFFF));
    case ox::kMethodUnused:
    case ox::kMethodCoded:
      return int32_t(std::min<uint64_t>(uint64_t(ReadWord(block + 1)) + ox::kCodedHeaderSize, 0x7FFFFFFF));
    default:
      return -1;
  }
}

int32_t CCompresseurLZW::nTailleOrigine(const uint8_t* block, uint32_t available) {
  if (!block || available < ox::kStoredHeaderSize) return -1;
  switch (block[0]) {
    case ox::kMethodStored:
      return int32_t(std::min<uint32_t>(ReadWord(block + 1), 0x7FFFFFFF));
    case ox::kMethodUnused:
    case ox::kMethodCoded:
      if (available < ox::kCodedHeaderSize) return -1;
      return int32_t(std::min<uint32_t>(ReadWord(block + 5), 0x7FFFFFFF));
    default:
      return -1;
  }
}

// An upper bound: no code is narrower than 9 bits, and the nth code gives at most n bytes, since
// an entry is one byte longer than an earlier sequence. Nine payload bytes hold at most 8 codes,
// hence 8 * 9 / 2 = 36 bytes.
uint64_t CCompresseurLZW::nTailleDecodeeMax(const uint8_t* block, uint32_t available) {
  if (!block || available < ox::kStoredHeaderSize) return 0;
  switch (block[0]) {
    case ox::kMethodStored:
      return available - ox::kStoredHeaderSize;
    case ox::kMethodCoded: {
      if (available < ox::kCodedHeaderSize) return 0;
      const uint64_t codes = uint64_t(available - ox::kCodedHeaderSize) * 8 / kFirstWidth;
      return codes * (codes + 1) / 2;
    }
    default:
      return 0;
  }
}

void CCompresseurLZW::EcritEnTete(uint8_t method, uint32_t payloadSize) {
  m_output[0] = method;
  if (method == ox::kMethodStored) {
    WriteWord(m_output + 1, m_inputSize);
  } else if (method == ox::kMethodUnused || method == ox::kMethodCoded) {
    WriteWord(m_output + 1, payloadSize);
    WriteWord(m_output + 5, m_inputSize);
    m_output[9] = 0;
    m_output[10] = 0;
  }
}

// Allocates only what is absent, so a reset inside a block keeps the tables and the capacity
// already reached.
void CCompresseurLZW::EnsureTables() {
  if (!m_hash) {
    m_hash = static_cast<uint16_t*>(malloc(kHashSlots * sizeof(uint16_t)));
    if (!m_hash) throw std::bad_alloc();
  }
  if (!m_dictionary) {
    m_dictionary = static_cast<Entry*>(malloc(kInitialDictionary * sizeof(Entry)));
    if (!m_dictionary) throw std::bad_alloc();
    m_dictionaryCapacity = kInitialDictionary;
  }
}

void CCompresseurLZW::EnsureRoomForNextCode() {
  if (m_nextCode < m_dictionaryCapacity) return;
  const uint32_t capacity = std::min(m_dictionaryCapacity * 2, kCodeLimit);
  // The result goes to a separate pointer: when realloc fails, m_dictionary still holds the old
  // block for FreeTables to release.
  auto* grown = static_cast<Entry*>(realloc(m_dictionary, capacity * sizeof(Entry)));
  if (!grown) throw std::bad_alloc();
  m_dictionary = grown;
  m_dictionaryCapacity = capacity;
}

void CCompresseurLZW::FreeTables() {
  free(m_hash);
  m_hash = nullptr;
  free(m_dictionary);
  m_dictionary = nullptr;
  m_dictionaryCapacity = 0;
  m_entries = 0;
}

// Entries from 258 up are not erased; clearing the hash and m_nextCode is enough to put them out
// of reach. The counts of bytes read and written run on across resets, while the best ratio starts
// again.
void CCompresseurLZW::StartDictionary() {
  EnsureTables();
  memset(m_hash, 0, kHashSlots * sizeof(uint16_t));
  for (uint32_t code = 1; code <= 256; ++code) m_dictionary[code] = Entry{0, uint8_t(code - 1), 0};
  m_dictionary[0] = Entry{0, 0, 0};
  m_dictionary[kEndCode] = Entry{0, 0, 0};
  m_entries = kFirstFreeCode;
  m_width = kFirstWidth;
  m_threshold = kFirstThreshold;
  m_nextCode = kFirstFreeCode;
  m_bestRatio = 0;
}

// At most 7 bits wait from the previous code, so a 16-bit code makes 23 at most. With nothing
// waiting, code 66 at 9 bits writes byte 0x42 and keeps one zero bit. Past the capacity, bytes are
// counted but not stored.
void CCompresseurLZW::EcritCode(uint32_t code) {
  m_bits |= code << m_bitCount;
  m_bitCount = uint16_t(m_bitCount + m_width);
  while (m_bitCount >= 8) {
    if (m_position < m_outputCapacity) m_output[m_position] = uint8_t(m_bits);
    ++m_position;
    m_produced += 1;
    m_bits >>= 8;
    m_bitCount = uint16_t(m_bitCount - 8);
  }
}

void CCompresseurLZW::FlushBits() {
  if (m_bitCount > 0) {
    if (m_position < m_outputCapacity) m_output[m_position] = uint8_t(m_bits);
    ++m_position;
    m_produced += 1;
  }
  m_bits = 0;
  m_bitCount = 0;
}

// Enters with the code of the byte at m_position and leaves m_position on the first byte that the
// answered code does not cover, or at the input's end.
uint32_t CCompresseurLZW::nCherchePlusLongue(uint32_t code) {
  for (;;) {
    ++m_position;
    m_consumed += 1;
    if (m_position >= m_inputSize) return code;
    const uint8_t byte = m_input[m_position];
    uint32_t slot = FirstSlot(code, byte);
    uint32_t found = 0;
    for (uint32_t probe = 0; probe < kProbes; ++probe) {
      const uint32_t candidate = m_hash[slot];
      // A free slot ends the search: AjouteEntree fills the first free slot of this same sequence,
      // and entries are removed only all together, by a reset.
      if (candidate == 0) break;
      if (m_dictionary[candidate].prefix == code && m_dictionary[candidate].byte == byte) {
        found = candidate;
        break;
      }
      slot = NextSlot(slot, probe);
    }
    if (!found) return code;
    code = found;
  }
}

void CCompresseurLZW::AjouteEntree(uint32_t prefix, uint8_t byte) {
  if (m_nextCode >= kCodeLimit) {
    VerifieTaux();
    return;
  }
  uint32_t slot = FirstSlot(prefix, byte);
  bool free = false;
  for (uint32_t probe = 0; probe < kProbes; ++probe) {
    if (m_hash[slot] == 0) {
      free = true;
      break;
    }
    if (probe + 1 < kProbes) slot = NextSlot(slot, probe);
  }
  if (!free) {
    // The decoder will still add an entry for the code just written. If that brings its next code
    // to the threshold, 512 for instance, it widens, so the reset code must already have the wider
    // size.
    if (m_width < kLastWidth && m_nextCode == m_threshold) ++m_width;
    EcritCode(kResetCode);
    StartDictionary();
    return;
  }
  EnsureRoomForNextCode();
  m_hash[slot] = uint16_t(m_nextCode);
  m_dictionary[m_nextCode] = Entry{uint16_t(prefix), byte, 0};
  ++m_nextCode;
  m_entries = m_nextCode;
  if (m_width < kLastWidth && m_nextCode > m_threshold) {
    m_threshold *= 2;
    ++m_width;
  }
}

void CCompresseurLZW::VerifieTaux() {
  const double ratio = m_consumed > 0 ? (1 - m_produced / m_consumed) * 100 : 0;
  if (ratio > m_bestRatio) m_bestRatio = ratio;
  // Up to a best ratio of 80 the margin is 0 and any fall resets the dictionary. Above it, 0.2
  // points are tolerated: with a best of 90, 89.9 keeps the dictionary and 89.7 resets it.
  const double margin = (100 - m_bestRatio) / 100 < kMargin ? kMargin : 0;
  if (m_bestRatio > ratio + margin) {
    EcritCode(kResetCode);
    StartDictionary();
  }
}

// Rewrites the output from its start, over any codes already there, so nCompresse can give up
// coding at any step.
int32_t CCompresseurLZW::StoreBlock() {
  EcritEnTete(ox::kMethodStored, 0);
  if (m_inputSize) memcpy(m_output + ox::kStoredHeaderSize, m_input, m_inputSize);
  return int32_t(m_inputSize + ox::kStoredHeaderSize);
}

int32_t CCompresseurLZW::nCompresse() {
  if (!m_output || m_outputCapacity < nTailleMaxSortie(m_inputSize)) return 0;
  const TablesFreedOnExit freeOnExit{*this};
  const uint32_t n = m_inputSize;
  if (n < kMinimumCodedInput) return StoreBlock();
  StartDictionary();
  m_consumed = m_produced = 0;
  m_bits = 0;
  m_bitCount = 0;
  // Coding is dropped once the block, header included, reaches this size: 103 bytes for an input
  // of 100.
  const uint32_t limit = n + 3;
  uint32_t at = ox::kCodedHeaderSize;
  uint32_t input = 0;
  while (input < n) {
    uint32_t code = uint32_t(m_input[input]) + 1;
    if (at >= limit) return StoreBlock();
    m_position = input;
    code = nCherchePlusLongue(code);
    input = m_position;
    m_position = at;
    EcritCode(code);
    // The decoder adds an entry between the last code and the end code, so one is added here too,
    // with a filler byte. Without it the end code could be written at a narrower width than the
    // decoder reads.
    AjouteEntree(code, input < n ? m_input[input] : kEndFiller);
    at = m_position;
  }
  if (at >= limit) return StoreBlock();
  m_position = at;
  EcritCode(kEndCode);
  FlushBits();
  at = m_position;
  EcritEnTete(ox::kMethodCoded, at - ox::kCodedHeaderSize);
  return int32_t(at);
}

int32_t CCompresseurLZW::nLitCode() {
  const uint32_t end = m_inputSize;
  if (m_position >= end && m_bitCount == 0) return int32_t(kEndCode);
  // Filling stops between 24 and 31 bits, enough for a 16-bit code and still within 32 bits.
  while (m_bitCount < kRefillBits && m_position < end) {
    m_bits |= uint32_t(m_input[m_position++]) << m_bitCount;
    m_bitCount = uint16_t(m_bitCount + 8);
  }
  if (m_bitCount < m_width) {
    // The input ends inside a code: the block is cut short.
    m_badCode = true;
    m_bits = 0;
    m_bitCount = 0;
    return int32_t(kEndCode);
  }
  const uint32_t code = m_bits & ((1u << m_width) - 1);
  m_bits >>= m_width;
  m_bitCount = uint16_t(m_bitCount - m_width);
  return int32_t(code);
}

// Counts bytes past the capacity without writing them, so m_decoded is the full decoded length.
void CCompresseurLZW::EmitByte(uint8_t byte) {
  if (m_decoded < m_outputCapacity) m_output[m_decoded] = byte;
  ++m_decoded;
}

uint8_t CCompresseurLZW::FirstByte(uint32_t code) const {
  while (code > 256) code = m_dictionary[code].prefix;
  return m_dictionary[code].byte;
}

// Counts the length first, then puts each byte straight at its final place, last one first: three
// bytes from position 10 are written at 12, 11 and 10.
void CCompresseurLZW::EcritSequence(uint32_t code) {
  // The chain of prefixes, written backwards and then turned around. It always ends: every entry's prefix is
  // a code defined before the entry itself.
  uint32_t length = 1;
  for (uint32_t walk = code; walk > 256; walk = m_dictionary[walk].prefix) ++length;
  const uint32_t start = m_decoded;
  uint32_t walk = code;
  for (uint32_t k = length; k-- > 0;) {
    const uint32_t at = start + k;
    if (at < m_outputCapacity) m_output[at] = m_dictionary[walk].byte;
    walk = m_dictionary[walk].prefix;
  }
  m_decoded += length;
}

void CCompresseurLZW::AddDecodedEntry(uint32_t prefix, uint8_t byte) {
  if (m_nextCode >= kCodeLimit) return;
  EnsureRoomForNextCode();
  m_dictionary[m_nextCode] = Entry{uint16_t(prefix), byte, 0};
  ++m_nextCode;
  // Tests >= where AjouteEntree tests >, because the decoder is one entry behind. After 255 codes
  // the coder's next code is 513 and the decoder's 512, and both take the 256th code at 10 bits.
  if (m_width < kLastWidth && m_nextCode >= m_threshold) {
    m_threshold *= 2;
    ++m_width;
  }
}

// Answers -1 for a damaged block, and 0 for no input, a method it does not decode or a stored
// block larger than the output. An empty stored block gives 0 as well.
int32_t CCompresseurLZW::nDecompresse() {
  if (!m_input || m_inputSize < ox::kStoredHeaderSize) return 0;
  const uint8_t method = m_input[0];
  if (method == ox::kMethodStored) {
    const uint32_t n = ReadWord(m_input + 1);
    if (n > m_outputCapacity) return 0;
    if (uint64_t(n) + ox::kStoredHeaderSize > m_inputSize) return -1;  // cut short
    if (n) memcpy(m_output, m_input + ox::kStoredHeaderSize, n);
    return int32_t(n);
  }
  if (method != ox::kMethodCoded) return 0;
  if (m_inputSize < ox::kCodedHeaderSize) return -1;
  const uint32_t payload = ReadWord(m_input + 1);
  const uint32_t expected = ReadWord(m_input + 5);
  if (uint64_t(payload) + ox::kCodedHeaderSize > m_inputSize) return -1;  // cut short
  const TablesFreedOnExit freeOnExit{*this};
  const uint32_t savedSize = m_inputSize;
  m_inputSize = ox::kCodedHeaderSize + payload;  // the codes end with the payload
  StartDictionary();
  m_bits = 0;
  m_bitCount = 0;
  m_position = ox::kCodedHeaderSize;
  m_decoded = 0;
  m_badCode = false;
  auto fail = [&] {
    m_inputSize = savedSize;
    return -1;
  };
  int32_t code = nLitCode();
  if (code == int32_t(kResetCode)) code = nLitCode();
  // Nothing is defined yet, so the first code can only be a single byte or the end.
  if (code > int32_t(kEndCode)) return fail();
  if (code != int32_t(kEndCode)) EmitByte(m_dictionary[code].byte);
  while (code != int32_t(kEndCode) && m_decoded < expected) {
    const uint32_t previous = uint32_t(code);
    code = nLitCode();
    if (code == int32_t(kResetCode)) {
      StartDictionary();
      code = nLitCode();
      if (code == int32_t(kEndCode)) break;
      if (code == int32_t(kResetCode)) continue;
      if (code > int32_t(kEndCode)) return fail();
      EmitByte(m_dictionary[code].byte);
      continue;
    }
    if (code == int32_t(kEndCode)) break;
    // After two resets in a row there is no previous sequence from which to build an entry.
    if (previous == kResetCode || previous == kEndCode) return fail();
    // For an input that starts with ABABABA the codes are 66, 67, 258, 260. The first three give
    // A, B and AB and define 258 as AB and 259 as BA. Code 260 then equals m_nextCode, so the
    // other branch writes AB and its first byte A, and defines 260 as ABA.
    if (uint32_t(code) < m_nextCode) {
      EcritSequence(uint32_t(code));
      AddDecodedEntry(previous, FirstByte(uint32_t(code)));
    } else if (uint32_t(code) == m_nextCode && m_nextCode < kCodeLimit) {
      // The code being defined: the previous sequence followed by its own first byte.
      const uint8_t first = FirstByte(previous);
      EcritSequence(previous);
      EmitByte(first);
      AddDecodedEntry(previous, first);
    } else {
      return fail();  // a code that no step has defined
    }
  }
  m_inputSize = savedSize;
  // A block that is cut short, holds a bad code or does not give the size it announces is refused.
  if (m_badCode || m_decoded != expected) return -1;
  return int32_t(expected);
}

// CMethodeCompression

CMethodeCompression::~CMethodeCompression() { delete m_coder; }

void CMethodeCompression::FixeMethode(uint8_t method) {
  // A stored block needs no particular coder, so an existing one is kept and m_method does not
  // change.
  if (m_coder && (method == m_method || method == ox::kMethodStored)) return;
  // Built before the old one is deleted, so a failed allocation leaves the holder as it was.
  auto* coder = new CCompresseurLZW;
  delete m_coder;
  m_coder = coder;
  m_method = method == ox::kMethodStored || method == ox::kMethodCoded ? method : uint8_t(ox::kMethodCoded);
}

namespace {
// Runs one coding or decoding under the coder's lock, with the holder's parameters.
template <class Work>
int32_t UnderLock(CCompresseurLZW& coder, const uint8_t* input, uint32_t inputSize, uint8_t* output, uint32_t capacity,
                  Work work) {
  EnterCriticalSection(&coder.verrou());
  struct Leave {
    CCompresseurLZW& coder;
    ~Leave() {
      // Runs on an exception too, such as a failed allocation, so the lock is released and the
      // coder keeps no pointer to the caller's input.
      coder.FixeEntree(nullptr, 0);
      LeaveCriticalSection(&coder.verrou());
    }
  } leave{coder};
  coder.FixeEntree(input, inputSize);
  coder.FixeSortie(output, capacity);
  return work(coder);
}
}  // namespace

// m_method does not decide the form of the result: the coder itself falls back to a stored block
// when coding does not pay.
int32_t CMethodeCompression::nCompresse() {
  if (!m_coder) FixeMethode(ox::kMethodCoded);
  return UnderLock(*m_coder, m_input, m_inputSize, m_output, m_outputCapacity,
                   [](CCompresseurLZW& coder) { return coder.nCompresse(); });
}

int32_t CMethodeCompression::nDecompresse() {
  if (!m_input || m_inputSize == 0) return 0;
  const uint8_t remembered = m_method;
  FixeMethode(m_input[0]);
  const int32_t size = UnderLock(*m_coder, m_input, m_inputSize, m_output, m_outputCapacity,
                                 [](CCompresseurLZW& coder) { return coder.nDecompresse(); });
  // The block's first byte chose the method for this call only; a method set earlier is put back.
  if (remembered != ox::kMethodNone) FixeMethode(remembered);
  return size;
}
