// The growable byte stream into which the library writes every description, style, layout and saved state,
// and from which it reads them back.
#ifndef CORE_STREAMS_MEMORY_STREAM_H_
#define CORE_STREAMS_MEMORY_STREAM_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/error.h>

class CChaine;
class CChaineVM;
class CMethodeCompression;
class IXStream;

namespace ox {
// Tags of a tagged UTF-8 text: {start tag, u32 total size (text bytes + 12), UTF-8 bytes and a 0, end tag}.
constexpr uint32_t kTextStartTag = 0xF188CEFF;
constexpr uint32_t kTextEndTag = 0xE198EDFE;
constexpr uint32_t kTaggedTextOverhead = 12;
constexpr uint32_t kDefaultGrowthBlock = 4096;
constexpr uint32_t kLegacyCodePage = 1252;

// How `nLitTexte` reads a text.
enum TextReadMode : int32_t {
  kTextTaggedOrLegacy = 0,  // tagged UTF-8 or the compact empty text, else 8-bit text in the code page
  kTextTaggedOrEmpty = 1,   // tagged UTF-8 or the compact empty text, else failure
  kTextLegacyOnly = 2,      // 8-bit text in the code page
  kTextTaggedOnly = 3,      // tagged UTF-8 only
  kTextPlainUtf8 = 4,       // UTF-8 bytes and a 0, without tags
};

enum StreamCompression : int32_t {
  kCompressionNone = 0,
  kCompressionBody = 1,       // the body after the leading part is kept compressed while packed
  kCompressionBodySized = 2,  // the same; the decoder is told the stored size of the body
};

enum SeekOrigin : int32_t {
  kSeekFromStart = 0,
  kSeekFromCurrent = 1,
};

// Answers of `nLitEnTeteBloc`.
enum BlockHeaderResult : int32_t {
  kHeaderRead = 0,
  kHeaderTruncated = 1,
  kHeaderInvalid = 2,
  kHeaderTooNew = -1,
};
}  // namespace ox

// A reference-counted growable byte stream with one position for reading and writing; numbers are
// little-endian.
//
// A stream can keep the bytes after a leading part (the body) compressed by the code-dictionary coder: it is
// then "packed", and restored in place ("unpacked") as soon as code reads or writes inside the body. A stream
// without compression only records the state. Texts are written as tagged UTF-8 and read in five modes that
// also accept the older 8-bit form.
//
// Every read is bounded by the bytes that remain: a read that does not fit reads nothing, and an integer read
// past the end answers 0 without moving. Bytes added by growing the data are zeros.
class CFluxMemoire : public COXUnknown {
 public:
  CFluxMemoire();
  CFluxMemoire(int32_t, int32_t);  // both arguments are ignored
  CFluxMemoire(const CFluxMemoire& other);
  CFluxMemoire& operator=(const CFluxMemoire&) = delete;
  virtual ~CFluxMemoire();

  void OXTHISCALL Detruit(uint32_t flags) override;
  int32_t OXTHISCALL Release() override;
  void AjouteReference();

  // Clears the stream (but its reference count) and sets it up afresh.
  void Initialise(uint32_t modeWord, int32_t compression, uint32_t initialCapacity,
                  uint32_t growthBlock = ox::kDefaultGrowthBlock);
  // A block of n bytes (none for 0); data size = capacity = n; position at the start.
  void Alloue(uint32_t n);
  void Realloue(uint32_t n);
  void Libere();
  // Data size 0, position 0, unpacked; the block is kept.
  void Vide();
  void Redimensionne(uint32_t n);
  void FixeTaille(uint32_t n);
  // Unpacks the other when packed, then this stream holds a copy of its data; both positions at 0.
  void CopieContenu(CFluxMemoire& other);

  void Positionne(int32_t offset, int32_t origin);
  void PositionneBorne(int32_t offset, int32_t origin);
  // Packs the stream, moves to the start and answers the data size: how a writer finishes.
  uint32_t nRembobine();

  // Unpacks the stream before an access of n bytes that reaches past the leading part; false when it stays
  // packed because its compressed body is bad (the reads then read nothing).
  bool VerifieLecture(uint32_t n);
  void Ecrit(const void* bytes, uint32_t n);
  void EcritPlie(const void* bytes, uint32_t n);
  // Copies n bytes and advances; when fewer remain, reads nothing and answers 0.
  uint32_t nLit(void* destination, uint32_t n);
  uint32_t nLitJusqua4(void* destination);
  void EcritEntier(uint32_t value);
  void EcritEntier64(uint64_t value);
  // A 64-bit real, 8 bytes.
  void EcritDouble(double value);
  // A rectangle: left, top, right, bottom as four signed 32-bit words. Reading it throws 10011 when fewer than
  // 16 bytes remain, and then reads nothing.
  void EcritRect(const RECT& rect);
  void LitRect(RECT& rect);
  uint32_t LitEntier();
  uint64_t LitEntier64();
  // One 16-bit word: read when 2 bytes remain (else 0, the position kept); written growing the data as needed.
  uint16_t LitMot();
  void EcritMot(uint16_t value);
  // Loads n bytes of the file at the position (its read-at-position slot) and marks the stream packed; the data
  // is cut to what was read. False when the file could not read.
  bool bLitDepuisFichier(IXStream* file, uint32_t n, uint64_t position, uint32_t* count);

  // Texts.
  void EcritChaineUTF8(const wchar_t* text, bool compactEmpty);
  // Answers the units read including the terminator, 0 when the text was cut at the capacity, -1 when the
  // mode finds no text of its form. A negative capacity only measures; 0 answers the count needed.
  int32_t nLitTexte(wchar_t* destination, int32_t capacity, int32_t mode, uint32_t codePage);
  bool bTrouveChaineUTF8(const char** text, uint32_t* itemSize, bool compactAccepted);
  int32_t nLitTexteCP(wchar_t* destination, int32_t capacity, uint32_t codePage);
  bool bSauteTexte(int32_t mode);
  bool bLitChaineCP(CChaine& text, int32_t mode, uint32_t codePage);
  void LitChaine(CChaine& text);
  // `LitChaine` in mode 0 and code page 1252 into a string of the virtual machine, resized through its own
  // operations (defined with the virtual machine's strings).
  bool bLitChaineVM(CChaineVM& text);
  void LitPolice(LOGFONTW& font);

  // Blocks.
  uint32_t nEcritTailleBloc(uint32_t start);
  // Ends the reading of a block: skips what was not read, and throws error 10011 (consumed and expected size)
  // when more was read than the block holds.
  void FinBloc(uint32_t start, uint32_t expectedSize);
  uint32_t nLitFinBloc();
  int32_t nLitEnTeteBloc(int32_t highestAccepted, int32_t* version, int32_t* lowestReader);

  // Compression.
  void FixeCompression(int32_t mode);
  bool bFixeCompression(int32_t mode);
  void PrepareLectureCompressee(int32_t ignored, int32_t bodyCompressed);
  void FixeDebutCompression(uint32_t length);
  void Plie();
  bool bDeplie();

  uint32_t nTaille() const { return m_dataSize; }
  uint32_t nCapacite() const { return m_capacity; }
  uint32_t nPosition() const { return uint32_t(m_position - m_data); }
  uint32_t nReste() const { return m_dataSize - nPosition(); }
  uint8_t* pDonnees() const { return m_data; }
  uint8_t* pPosition() const { return m_position; }
  bool bPlie() const { return m_packed != 0; }
  bool bCorpsCompresse() const { return m_bodyCompressed != 0; }
  int32_t nModeTexte() const { return m_textMode; }
  void FixeModeTexte(int32_t mode) { m_textMode = mode; }

 private:
  void AlloueSortieCodeur();
  void LibereSortieCodeur();
  void CreeCodeur();
  void DetruitCodeur();
  void MajEntreeCodeur();
  void PlieSiEcritureCorps(uint32_t n);
  void Compresse();
  bool bDecompresse();
  void WriteAtPosition(const void* bytes, uint32_t n);
  // The offset that a seek asks for (never before the start); false for an unknown origin.
  bool bCible(int32_t offset, int32_t origin, int64_t* target) const;
  void SetPosition(uint32_t offset) { m_position = m_data + offset; }

  uint32_t m_modeWord = 0;
  int32_t m_compression = 0;
  int32_t m_forcePacked = 0;  // when set, `PrepareLectureCompressee` always marks the stream packed
  int32_t m_bodyCompressed = 0;
  int32_t m_packed = 0;
  uint32_t m_capacity = 0;
  uint32_t m_dataSize = 0;
  uint32_t m_leadingLength = 0;
  uint32_t m_growthBlock = ox::kDefaultGrowthBlock;
  uint8_t* m_data = nullptr;
  uint8_t* m_position = nullptr;
  uint8_t* m_coderOutput = nullptr;
  CMethodeCompression* m_method = nullptr;
  int32_t m_textMode = 0;
};

#endif  // CORE_STREAMS_MEMORY_STREAM_H_
