// The code-dictionary coder of compressed memory streams, and the holder through which a stream uses it.
//
// A block is self-describing; all numbers little-endian:
//   stored (method 0):  {method byte 0, u32 size n, the n bytes}: n + 5 bytes;
//   coded (method 4):   {method byte 4, u32 payload size p, u32 size n, u16 0, the code stream}: p + 11 bytes.
// The code stream holds codes of 9 to 16 bits, packed least significant bit first: 1 to 256 stand for the
// bytes 0 to 255, 0 restarts the dictionary, 257 ends, and 258 to 65535 are dictionary entries. Coding gives
// up as soon as it does not pay, so a block is never more than 7 bytes larger than its input. Blocks written
// by one build must be read by any other.
#ifndef CORE_STREAMS_DICTIONARY_CODER_H_
#define CORE_STREAMS_DICTIONARY_CODER_H_

#include <windows.h>

#include <stdint.h>

namespace ox {
enum CompressionMethod : uint8_t {
  kMethodStored = 0,
  kMethodUnused = 2,  // same header as the coded method; never written, decodes to nothing
  kMethodCoded = 4,
  kMethodNone = 255,  // a holder whose method is not set yet
};
constexpr uint32_t kStoredHeaderSize = 5;
constexpr uint32_t kCodedHeaderSize = 11;
constexpr uint32_t kBlockOverhead = 7;  // the most a block exceeds its input by
}  // namespace ox

// The coder. It keeps its tables between calls (they are allocated on first use) and has its own lock, which
// `CMethodeCompression` holds for the whole of one coding or decoding.
class CCompresseurLZW {
 public:
  CCompresseurLZW();
  CCompresseurLZW(const CCompresseurLZW&) = delete;
  CCompresseurLZW& operator=(const CCompresseurLZW&) = delete;
  ~CCompresseurLZW();

  // The total size of the block, or -1 for an invalid method byte. `available` bytes of the block can be read.
  static int32_t nTailleBloc(const uint8_t* block, uint32_t available);
  // The uncompressed size that the block announces, or -1 for an invalid method byte.
  static int32_t nTailleOrigine(const uint8_t* block, uint32_t available);
  // The most bytes that the block can decode to, from what it holds rather than what it announces: the stored
  // bytes, or for a coded block its codes, the k-th of which gives at most k bytes.
  static uint64_t nTailleDecodeeMax(const uint8_t* block, uint32_t available);
  // The largest block that n input bytes can give.
  static uint32_t nTailleMaxSortie(uint32_t n) { return n + ox::kBlockOverhead; }

  // Codes the input into the output (capacity at least input size + 7); answers the block size.
  int32_t nCompresse();
  // Decodes the block at the input into the output; answers the decoded size, 0 for an unusable block
  // (unknown method, or a stored size larger than the output), or -1 for a block that is truncated, holds a
  // bad code or does not give the size it announces.
  int32_t nDecompresse();
  // Writes the header of a block of the method at the start of the output.
  void EcritEnTete(uint8_t method, uint32_t payloadSize);

  void FixeEntree(const uint8_t* input, uint32_t size) {
    m_input = input;
    m_inputSize = size;
  }
  void FixeSortie(uint8_t* output, uint32_t capacity) {
    m_output = output;
    m_outputCapacity = capacity;
  }
  CRITICAL_SECTION& verrou() { return m_lock; }

 private:
  // Frees the tables however a coding or decoding ends.
  struct TablesFreedOnExit {
    CCompresseurLZW& coder;
    ~TablesFreedOnExit() { coder.FreeTables(); }
  };
  struct Entry {
    uint16_t prefix;
    uint8_t byte;
    uint8_t spare;
  };

  void StartDictionary();
  void EnsureTables();
  void FreeTables();
  // Grows the dictionary, by doubling, so that it has an entry for the next code.
  void EnsureRoomForNextCode();
  void EcritCode(uint32_t code);
  void FlushBits();
  void AjouteEntree(uint32_t prefix, uint8_t byte);
  void VerifieTaux();
  uint32_t nCherchePlusLongue(uint32_t code);
  int32_t nLitCode();
  void AddDecodedEntry(uint32_t prefix, uint8_t byte);
  uint8_t FirstByte(uint32_t code) const;
  void EcritSequence(uint32_t code);
  void EmitByte(uint8_t byte);
  int32_t StoreBlock();

  const uint8_t* m_input = nullptr;
  uint32_t m_inputSize = 0;
  uint8_t* m_output = nullptr;
  uint32_t m_outputCapacity = 0;
  CRITICAL_SECTION m_lock;
  uint32_t m_width = 9;
  uint32_t m_threshold = 512;
  uint16_t* m_hash = nullptr;
  uint32_t m_nextCode = 258;
  double m_consumed = 0;
  double m_produced = 0;
  double m_bestRatio = 0;
  uint32_t m_bits = 0;
  uint16_t m_bitCount = 0;
  uint32_t m_position = 0;  // input position while coding, output position while decoding
  uint32_t m_decoded = 0;
  Entry* m_dictionary = nullptr;
  uint32_t m_entries = 0;
  uint32_t m_dictionaryCapacity = 0;
  bool m_badCode = false;
};

// Owns one coder and chooses its method; points it at a stream's body and buffer.
class CMethodeCompression {
 public:
  CMethodeCompression() = default;
  CMethodeCompression(const CMethodeCompression&) = delete;
  CMethodeCompression& operator=(const CMethodeCompression&) = delete;
  ~CMethodeCompression();

  // Nothing when m is the current method (or 0) and a coder exists; otherwise a new coder, and the method m
  // when m is 0 or 4, else 4.
  void FixeMethode(uint8_t method);
  int32_t nCompresse();
  int32_t nDecompresse();
  void FixeEntree(const uint8_t* input, uint32_t size) {
    m_input = input;
    m_inputSize = size;
  }
  void FixeSortie(uint8_t* output, uint32_t capacity) {
    m_output = output;
    m_outputCapacity = capacity;
  }

 private:
  CCompresseurLZW* m_coder = nullptr;
  uint8_t m_method = ox::kMethodNone;
  const uint8_t* m_input = nullptr;
  uint32_t m_inputSize = 0;
  uint8_t* m_output = nullptr;
  uint32_t m_outputCapacity = 0;
};

#endif  // CORE_STREAMS_DICTIONARY_CODER_H_
