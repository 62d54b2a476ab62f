// The one way to read and write the versioned records of descriptions: frames, fills, text styles, fonts,
// image parameters and style elements all start with a version word, keep the fields added later in blocks
// whose size word is patched after writing, and may carry an extension behind a magic word.
#ifndef DRAW_STYLES_VERSIONED_RECORD_H_
#define DRAW_STYLES_VERSIONED_RECORD_H_

#include <stdint.h>

#include "core/streams/memory_stream.h"

class CChaine;

namespace ox {
// Introduces the optional extension that may follow a base record.
constexpr uint32_t kRecordExtensionMagic = 0x12345EF3;
constexpr uint32_t kRecordWordSize = 4;

// Raises 10014 when the version is below the lowest accepted one, else 10084; both name the module "OXOBJ".
[[noreturn]] void ThrowVersionOutOfRange(bool belowRange);
// Raises the error of a record cut short: 10011 with the bytes wanted and the bytes left.
[[noreturn]] void ThrowRecordCut(uint32_t wanted, uint32_t left);
// Raises the error of a record that holds a value it cannot hold (a count above its limit, a member outside its
// set): 10013 with the value.
[[noreturn]] void ThrowInvalidRecord(uint32_t value);

// Checked reads: a record that ends before its field is an error, never a silent 0.
uint32_t nLitMot(CFluxMemoire& stream);
inline int32_t nLitMotSigne(CFluxMemoire& stream) { return int32_t(nLitMot(stream)); }
// The widest length that a style record holds (a frame's border or corner, a margin, a caption width), at 96 DPI:
// a damaged record's larger values read as the bound, so that the layout's sums stay within a coordinate.
constexpr int32_t kStyleMostLength = 0x4000;
inline int32_t nLitLongueur(CFluxMemoire& stream) {
  const int32_t n = nLitMotSigne(stream);
  return n < -kStyleMostLength ? -kStyleMostLength : n > kStyleMostLength ? kStyleMostLength : n;
}
uint8_t nLitOctet(CFluxMemoire& stream);
double dLitReel(CFluxMemoire& stream);
void LitOctets(CFluxMemoire& stream, void* destination, uint32_t n);
// A text written by `CFluxMemoire::EcritChaineUTF8` (or an older form that the stream's text mode accepts, an 8-bit
// text being in the code page given).
void LitTexte(CFluxMemoire& stream, CChaine& text, uint32_t codePage = kLegacyCodePage);
void EcritTexte(CFluxMemoire& stream, const CChaine& text);
// The form of the texts of a control's or window's description: an empty text is one zero byte, so that readers of
// older descriptions accept it.
void EcritTexteCompact(CFluxMemoire& stream, const CChaine& text);
// A signed field, in the unsigned word that stores it.
void EcritSigne(CFluxMemoire& stream, int32_t value);
void EcritReel(CFluxMemoire& stream, double value);
// A count read from a record, refused when its items (of at least `itemSize` bytes each) cannot fit in what
// remains.
uint32_t nLitNombre(CFluxMemoire& stream, uint32_t itemSize);

// Writes a block: the size word is reserved on construction and patched by `Ferme` (or the destructor),
// counting itself and every byte written after it.
class BlocEcrit {
 public:
  explicit BlocEcrit(CFluxMemoire& stream);
  BlocEcrit(const BlocEcrit&) = delete;
  BlocEcrit& operator=(const BlocEcrit&) = delete;
  ~BlocEcrit() { Ferme(); }
  void Ferme();

 private:
  CFluxMemoire& m_stream;
  uint32_t m_start;
  bool m_open = true;
};

// Reads a block: `Ouvre` reads the size word (when the record's version has one) and `Ferme` skips what the
// reader did not know, or raises 10011 when it read more than the block holds. A block that declares more
// bytes than the stream holds is refused at once, so that nothing ever seeks past the data.
class BlocLu {
 public:
  explicit BlocLu(CFluxMemoire& stream) : m_stream(stream), m_start(stream.nPosition()) {}
  BlocLu(const BlocLu&) = delete;
  BlocLu& operator=(const BlocLu&) = delete;
  void Ouvre(bool hasSizeWord = true);
  void Ferme();
  uint32_t nTaille() const { return m_size; }
  // Reads a count of items of at least `itemSize` bytes each, bounded by what remains of the block (of the stream
  // when the block has no size): one that the block cannot hold raises 10011 before anything is made for it.
  uint32_t nLitNombre(uint32_t itemSize);

 private:
  CFluxMemoire& m_stream;
  uint32_t m_start;
  uint32_t m_size = 0;
};
}  // namespace ox

// Reads a version word and answers it when minimum <= version <= maximum (unsigned); else raises 10014 below
// the range and 10084 above it. The position stays after the word.
uint32_t nLitVersion(CFluxMemoire& stream, uint32_t minimum, uint32_t maximum);
// The same comparison made on signed values, for the records whose ranges are written that way.
int32_t nLitVersionSignee(CFluxMemoire& stream, int32_t minimum, int32_t maximum);

#endif  // DRAW_STYLES_VERSIONED_RECORD_H_
