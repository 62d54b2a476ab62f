// Stored bytes that the library reads back: compressed blocks, streams of texts and blocks, packed texts. Any
// input must be answered, never crash.
#include <vector>

#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/streams/dictionary_coder.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "core/text/packed_text.h"
#include "support/fuzz.h"

namespace {
constexpr uint32_t kLargestOutput = 1 << 20;
}  // namespace

// A block of the coder, decoded into room for the size it announces.
OX_FUZZ(DecodingABlock) {
  const int32_t announced = CCompresseurLZW::nTailleOrigine(data, uint32_t(size));
  const uint32_t capacity = announced > 0 ? std::min<uint32_t>(uint32_t(announced), kLargestOutput) : 16;
  std::vector<uint8_t> output(capacity);
  CMethodeCompression method;
  method.FixeMethode(ox::kMethodCoded);
  method.FixeEntree(data, uint32_t(size));
  method.FixeSortie(output.data(), capacity);
  method.nDecompresse();
}
OX_FUZZ_SEED(DecodingABlock, "\x04\x08\x00\x00\x00\x14\x00\x00\x00\x00\x00\x42\x04\x0E\x24\x58\xB0\x60\x40");
OX_FUZZ_SEED(DecodingABlock, "\x04\x05\x00\x00\x00\x02\x00\x00\x00\x00\x00\x42\x00\x0C\x09\x08");
OX_FUZZ_SEED(DecodingABlock,
             "\x00\x03\x00\x00\x00"
             "abc");

// A stream read as texts, integers, blocks and a byte buffer, then as a compressed body.
OX_FUZZ(ReadingAStream) {
  for (int32_t mode = 0; mode <= 4; ++mode) {
    CFluxMemoire stream;
    if (size) stream.Ecrit(data, uint32_t(size));
    stream.Positionne(0, ox::kSeekFromStart);
    wchar_t text[8];
    CChaine string;
    stream.nLitTexte(text, 8, mode, 1252);
    stream.bLitChaineCP(string, mode, 1252);
    stream.bSauteTexte(mode);
    stream.LitEntier();
    int32_t version = 0, lowest = 0;
    stream.nLitEnTeteBloc(5, &version, &lowest);
    const uint32_t start = stream.nPosition();
    const uint32_t end = stream.nLitFinBloc();
    try {
      stream.FinBloc(start, end - start);
      CTampon buffer;
      buffer.LitFlux(stream);
    } catch (const CXError&) {
    }
    LOGFONTW font{};
    stream.LitPolice(font);
  }
  CFluxMemoire packed;
  if (size) packed.Ecrit(data, uint32_t(size));
  packed.Positionne(0, ox::kSeekFromStart);
  packed.PrepareLectureCompressee(0, 1);
  packed.FixeDebutCompression(size > 4 ? 4 : 0);
  std::vector<uint8_t> bytes(64);
  packed.nLit(bytes.data(), 4);
  packed.nLit(bytes.data(), 64);
}
OX_FUZZ_SEED(ReadingAStream,
             "\xFF\xCE\x88\xF1\x10\x00\x00\x00"
             "abc\x00\xFE\xED\x98\xE1");
OX_FUZZ_SEED(ReadingAStream, "\x10\x00\x00\x00\x03\x00\x00\x00\x02\x00\x00\x00\x09\x09\x09\x09");
OX_FUZZ_SEED(ReadingAStream, "\x00\x00\x00\x00\x04\x08\x00\x00\x00\x14\x00\x00\x00\x00\x00\x42\x04\x0E\x24\x58\xB0");

// Packed texts unpacked into bytes and into UTF-8 and UTF-16 texts.
OX_FUZZ(UnpackingAText) {
  std::vector<uint8_t> work(2 + size + size / 2);
  uint32_t count = 0;
  nDepaqueteOctets(work.data(), uint32_t(work.size()), data, uint32_t(size), &count);
  for (uint32_t form : {ox::kPackedUtf8, ox::kPackedUtf16}) {
    const stRequeteTexte request{1, 0, data, uint32_t(size), form, 0};
    wchar_t output[6];
    int32_t capacity = 6;
    nDepaqueteTexteHote(output, &capacity, &request);
    free(pszDepaqueteTexteHote(&request));
  }
}
OX_FUZZ_SEED(UnpackingAText,
             "\x05\xB0\x01\x42\x27\x04"
             "\x03\x00z\xFF");
