// The font record of descriptions: the numeric fields of the logical font, the face name and the colour.
#include <string.h>
#include <wchar.h>

#include "core/streams/memory_stream.h"
#include "draw/fonts/font.h"
#include "draw/fonts/font_cache.h"
#include "draw/styles/versioned_record.h"

namespace {
// Older records hold the face name as 32 bytes of Windows-1252 text.
constexpr uint32_t kOctetsNomAncien = LF_FACESIZE;
// Bytes of a marked text before its UTF-8 bytes: start marker and size word.
constexpr uint32_t kEnTeteTexteMarque = 8;
// A height or width beyond ox::kTaillePoliceLaPlusGrande is an error of the record (the value is named).
void VerifieTaille(int32_t size) {
  if (!ox::bTaillePoliceAdmise(size)) ox::ThrowInvalidRecord(uint32_t(size));
}

void LitNom(CFluxMemoire& stream, LOGFONTW& font) {
  uint32_t marker = 0;
  if (stream.nReste() >= ox::kRecordWordSize) memcpy(&marker, stream.pPosition(), sizeof marker);
  if (marker == ox::kTextStartTag) {
    if (stream.nReste() < kEnTeteTexteMarque) ox::ThrowRecordCut(kEnTeteTexteMarque, stream.nReste());
    uint32_t size;
    memcpy(&size, stream.pPosition() + ox::kRecordWordSize, sizeof size);
    if (size < ox::kTaggedTextOverhead + 1 || size > stream.nReste()) ox::ThrowRecordCut(size, stream.nReste());
    wchar_t face[LF_FACESIZE] = {};
    const int32_t units = stream.nLitTexte(face, LF_FACESIZE, ox::kTextTaggedOnly, CP_UTF8);
    if (units < 0) ox::ThrowRecordCut(size, stream.nReste());
    // 0: longer than a face name; what fits is kept and the whole text is passed.
    face[LF_FACESIZE - 1] = 0;
    memcpy(font.lfFaceName, face, sizeof face);
    return;
  }
  char bytes[kOctetsNomAncien];
  ox::LitOctets(stream, bytes, sizeof bytes);
  wchar_t face[LF_FACESIZE] = {};
  MultiByteToWideChar(ox::kLegacyCodePage, 0, bytes, int(strnlen(bytes, sizeof bytes)), face, LF_FACESIZE - 1);
  memcpy(font.lfFaceName, face, sizeof face);
}
}  // namespace

void CPolice::Ecrit(CFluxMemoire& stream) {
  LOGFONTW font;
  GetLogFont(font);
  stream.Ecrit(&font, ox::kOctetsEnTetePolice);
  stream.EcritChaineUTF8(font.lfFaceName, false);
  stream.EcritEntier(m_couleur);
}

void CPolice::Lit(CFluxMemoire& stream, int32_t mode) {
  LOGFONTW font = {};
  ox::LitOctets(stream, &font, ox::kOctetsEnTetePolice);
  VerifieTaille(font.lfHeight);
  VerifieTaille(font.lfWidth);
  LitNom(stream, font);
  m_couleur = ox::nLitMot(stream);
  SetLogFont(&font);
  if (mode != 0) AppliqueModeTaille(mode);
}
