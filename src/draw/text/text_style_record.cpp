// The text style record: version, background, rich-text mode, alignments, font, then the fields that later
// versions added.
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/text_style.h"

namespace {
// The background, the rich-text mode and the two alignments, which Lit checks for as one block
// before it reads any of them.
constexpr uint32_t kMotsFixes = 4;
}  // namespace

void CStyleTexte::Ecrit(CFluxMemoire& stream) {
  CSourceDPI* source = m_police.pclGetSourceDPI();
  // A scaling source takes precedence over an effect. The fields below are cumulative, so a record
  // with the scaling mark also carries the effect and its two colours, even when m_effet is 0.
  const uint32_t version = source && source->bMarqueEchelle() ? ox::kVersionStyleTexteEchelle
                           : m_effet != 0                     ? ox::kVersionStyleTexteRelief
                                                              : ox::kVersionStyleTexteMultiligne;
  stream.EcritEntier(version);
  stream.EcritEntier(m_couleurFond);
  stream.EcritEntier(uint32_t(m_rtf));
  stream.EcritEntier(uint32_t(m_alignementH));
  stream.EcritEntier(uint32_t(m_alignementV));
  m_police.Ecrit(stream);
  stream.EcritEntier(uint32_t(m_multiligne));
  if (version >= ox::kVersionStyleTexteRelief) {
    stream.EcritEntier(uint32_t(m_effet));
    stream.EcritEntier(m_couleurOmbre);
    stream.EcritEntier(m_couleurLumiere);
  }
  if (version >= ox::kVersionStyleTexteEchelle) {
    // A state other than the two known ones is replaced by 1 or 0, worked out from the source and
    // the font's DPI.
    int32_t mark = m_police.nEtatDoubleTaille();
    if (mark != ox::kTailleNormale && mark != ox::kTailleDoublee) {
      mark = source->bGereEchelle(0) && m_police.nGetDPI() == ox::kDpiDoubleSize ? 1 : 0;
    }
    stream.EcritEntier(uint32_t(mark));
  }
}

void CStyleTexte::Lit(CFluxMemoire& stream, int32_t sizeMode, int32_t* scalingMark) {
  uint32_t version = ox::nLitMot(stream);
  if (version < ox::kVersionStyleTexteMultiligne || version > ox::kVersionStyleTexteMax) {
    // Records written before the style had a version word start with the background colour.
    stream.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
    // The word just read was the colour itself, so the stream steps back one word and the colour
    // is read again below.
    version = ox::kVersionStyleTexteAncienne;
  }
  if (stream.nReste() < kMotsFixes * ox::kRecordWordSize) {
    ox::ThrowRecordCut(kMotsFixes * ox::kRecordWordSize, stream.nReste());
  }
  m_couleurFond = ox::nLitMot(stream);
  m_rtf = ox::nLitMotSigne(stream);
  m_alignementH = ox::nLitMotSigne(stream);
  m_alignementV = ox::nLitMotSigne(stream);
  m_police.Lit(stream, sizeMode);
  m_hauteurLigne = 0;
  // A record without this word leaves m_multiligne as it was, while a missing effect is reset to
  // 0.
  if (version >= ox::kVersionStyleTexteMultiligne) m_multiligne = ox::nLitMotSigne(stream);
  if (version >= ox::kVersionStyleTexteRelief) {
    m_effet = ox::nLitMotSigne(stream);
    m_couleurOmbre = ox::nLitMot(stream);
    m_couleurLumiere = ox::nLitMot(stream);
  } else {
    m_effet = 0;
  }
  // The caller gets -1 when the record holds no mark, else 0 or 1, whatever non-zero word was
  // stored.
  int32_t mark = -1;
  if (version >= ox::kVersionStyleTexteEchelle) mark = ox::nLitMot(stream) != 0 ? 1 : 0;
  if (scalingMark) *scalingMark = mark;
}
