/*
 * Checks a marked text's size against the bytes left without moving the stream, so that LitTexte
 * then starts at the marker itself.
 */
#include "draw/text/record_text.h"

#include <string.h>

#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr uint32_t kEnTete = 2 * ox::kRecordWordSize;  // start marker and size word
}  // namespace

void ox::LitTexteComplet(CFluxMemoire& stream, CChaine& text) {
  const uint32_t left = stream.nReste();
  // With fewer bytes than a marker needs, or another first word, the text goes to LitTexte
  // unchecked.
  if (left >= kRecordWordSize) {
    uint32_t marker;
    memcpy(&marker, stream.pPosition(), sizeof marker);
    if (marker == kTextStartTag) {
      if (left < kEnTete) ThrowRecordCut(kEnTete, left);
      uint32_t size;
      memcpy(&size, stream.pPosition() + kRecordWordSize, sizeof size);
      if (size > left) ThrowRecordCut(size, left);
    }
  }
  LitTexte(stream, text);
}
