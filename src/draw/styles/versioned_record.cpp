/*
 * Reads and writes the parts of versioned records, checking lengths before data is used. Word,
 * byte and real reads pass through `Require`, which throws before the field is read. Counts are
 * compared with the bytes that remain, so callers can size their containers from them. Blocks
 * start with a size word: the writer reserves it and patches it on closing, and the reader uses it
 * to bound counts and to find the block's end.
 */
#include "draw/styles/versioned_record.h"

#include <string.h>

#include <algorithm>

#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/numbers/number_text.h"
#include "core/strings/wide_string.h"

namespace ox {
namespace {
constexpr const wchar_t* kRecordModuleName = L"OXOBJ";

// The stream must hold n more bytes; packed streams are unpacked first.
void Require(CFluxMemoire& stream, uint32_t n) {
  stream.VerifieLecture(n);
  // Compared after the call above, as unpacking may change what remains.
  if (stream.nReste() < n) ThrowRecordCut(n, stream.nReste());
}
}  // namespace

void ThrowVersionOutOfRange(bool belowRange) {
  throw _CXErrorModule1(belowRange ? kErrorRecordTooOld : kErrorRecordTooNew, kRecordModuleName);
}

void ThrowRecordCut(uint32_t wanted, uint32_t left) {
  wchar_t wantedText[kInteger64TextCapacity], leftText[kInteger64TextCapacity];
  throw _CXErrorModule1(kErrorBlockOverrun, pszEntier64VersTexte(wantedText, wanted),
                        pszEntier64VersTexte(leftText, left));
}

void ThrowInvalidRecord(uint32_t value) {
  wchar_t valueText[kInteger64TextCapacity];
  throw _CXErrorModule1(kErrorInvalidDescription, pszEntier64VersTexte(valueText, value));
}

uint32_t nLitMot(CFluxMemoire& stream) {
  Require(stream, kRecordWordSize);
  return stream.LitEntier();
}

uint8_t nLitOctet(CFluxMemoire& stream) {
  uint8_t value = 0;
  LitOctets(stream, &value, 1);
  return value;
}

double dLitReel(CFluxMemoire& stream) {
  double value = 0;
  LitOctets(stream, &value, sizeof value);
  return value;
}

void EcritReel(CFluxMemoire& stream, double value) { stream.Ecrit(&value, sizeof value); }

void LitOctets(CFluxMemoire& stream, void* destination, uint32_t n) {
  Require(stream, n);
  stream.nLit(destination, n);
}

void LitTexte(CFluxMemoire& stream, CChaine& text, uint32_t codePage) {
  // The count and the data pointer used below are taken after this call, so that they describe
  // unpacked data.
  stream.VerifieLecture(stream.nReste());
  // A marked text whose declared size runs past the data was cut short: read as an 8-bit text, its bytes would
  // shift every field after it.
  const uint32_t left = stream.nReste();
  uint32_t head[2] = {};
  // Peeks without moving the position, copying at most the 8 bytes of tag and size; a shorter rest
  // leaves zeros in `head`.
  memcpy(head, stream.pDonnees() + stream.nPosition(), std::min<uint32_t>(left, sizeof head));
  if (left >= kRecordWordSize && head[0] == kTextStartTag) {
    if (left < sizeof head) ThrowRecordCut(sizeof head, left);
    // With 20 bytes left and a declared size of 30, this raises the error with 30 wanted and 20
    // left.
    if (head[1] > left) ThrowRecordCut(head[1], left);
  }
  if (!stream.bLitChaineCP(text, stream.nModeTexte(), codePage)) ThrowRecordCut(1, stream.nReste());
}

void EcritTexte(CFluxMemoire& stream, const CChaine& text) { stream.EcritChaineUTF8(text.pszOuVide(), false); }
void EcritTexteCompact(CFluxMemoire& stream, const CChaine& text) { stream.EcritChaineUTF8(text.psz(), true); }
void EcritSigne(CFluxMemoire& stream, int32_t value) { stream.EcritEntier(static_cast<uint32_t>(value)); }

uint32_t nLitNombre(CFluxMemoire& stream, uint32_t itemSize) {
  const uint32_t count = nLitMot(stream);
  // The product needs 64 bits: 0x40000000 items of 4 bytes would wrap to 0 in 32 bits and pass the
  // test. An item size of 0 counts as 1.
  const uint64_t wanted = uint64_t(count) * (itemSize ? itemSize : 1);
  if (wanted > stream.nReste()) ThrowRecordCut(wanted > UINT32_MAX ? UINT32_MAX : uint32_t(wanted), stream.nReste());
  return count;
}

// The start is taken before the placeholder is written, so it points at the size word that `Ferme`
// patches.
BlocEcrit::BlocEcrit(CFluxMemoire& stream) : m_stream(stream), m_start(stream.nPosition()) { stream.EcritEntier(0); }

void BlocEcrit::Ferme() {
  if (!m_open) return;
  // Cleared before patching, so the destructor does nothing after an explicit call, even one that
  // threw.
  m_open = false;
  m_stream.nEcritTailleBloc(m_start);
}

void BlocLu::Ouvre(bool hasSizeWord) {
  // Taken again here because the stream may have moved since construction; it must be the position
  // of the size word.
  m_start = m_stream.nPosition();
  if (!hasSizeWord) return;
  m_size = nLitMot(m_stream);
  // The size counts its own word; one that reaches past the data belongs to a damaged or cut record.
  const uint32_t available = m_stream.nTaille() - m_start;
  if (m_size > available) ThrowRecordCut(m_size, available);
}

uint32_t BlocLu::nLitNombre(uint32_t itemSize) {
  const uint32_t count = nLitMot(m_stream);
  // A block at 100 of size 24 ends at 124. With its size word and this count read, the position is
  // 108, which leaves 16 bytes, or four items of 4 bytes.
  const uint64_t end = m_size ? std::min<uint64_t>(uint64_t(m_start) + m_size, m_stream.nTaille()) : m_stream.nTaille();
  // A reader already past the block's end gets 0 here instead of an unsigned wrap to a huge
  // remainder.
  const uint64_t left = end > m_stream.nPosition() ? end - m_stream.nPosition() : 0;
  const uint64_t wanted = uint64_t(count) * (itemSize ? itemSize : 1);
  if (wanted > left) ThrowRecordCut(wanted > UINT32_MAX ? UINT32_MAX : uint32_t(wanted), uint32_t(left));
  return count;
}

void BlocLu::Ferme() {
  // With a size of 0 there is no known end to move to, so the position stays where the reader left
  // it.
  if (m_size) m_stream.FinBloc(m_start, m_size);
}
}  // namespace ox

uint32_t nLitVersion(CFluxMemoire& stream, uint32_t minimum, uint32_t maximum) {
  const uint32_t version = ox::nLitMot(stream);
  if (version < minimum) ox::ThrowVersionOutOfRange(true);
  if (version > maximum) ox::ThrowVersionOutOfRange(false);
  return version;
}

// Signedness changes the error: with a range of 1 to 1, the word 0xFFFFFFFF is -1 here and too
// old, while `nLitVersion` finds it too new.
int32_t nLitVersionSignee(CFluxMemoire& stream, int32_t minimum, int32_t maximum) {
  const int32_t version = ox::nLitMotSigne(stream);
  if (version < minimum) ox::ThrowVersionOutOfRange(true);
  if (version > maximum) ox::ThrowVersionOutOfRange(false);
  return version;
}
