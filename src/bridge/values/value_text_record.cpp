// The text form of a typed value in the formatting records: its type code, then its text.
#include <stdint.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"

namespace {
constexpr uint32_t kTypeCodeWordSize = 4;
constexpr uint32_t kTextCodePage = 1252;  // for the older 8-bit texts that the stream still reads
}  // namespace

void CValeur::SauveFlux(CFluxMemoire& flux) const {
  const uint8_t code = nCode();
  flux.EcritEntier(code);
  if (code == 0) {
    flux.EcritChaineUTF8(L"", true);
    return;
  }
  // A value that has no text form writes the empty text.
  CValeur porteur;
  flux.EcritChaineUTF8(pszValeurEnChaine(*this, porteur), true);
}

bool CValeur::ChargeFlux(CFluxMemoire& flux) {
  flux.VerifieLecture(flux.nReste());
  if (flux.nReste() < kTypeCodeWordSize) return false;
  const uint32_t position = flux.nPosition();
  const uint32_t code = flux.LitEntier();
  CChaine texte;
  if (!flux.bLitChaineCP(texte, ox::kTextTaggedOrEmpty, kTextCodePage)) {
    flux.Positionne(static_cast<int32_t>(position), ox::kSeekFromStart);
    return false;
  }
  if (code == 0) {
    Vide();
    return true;
  }
  SetChaine(texte.pszOuVide());
  // The code's own low byte is the type; a text the virtual machine cannot convert stays a text.
  nConvertitType(static_cast<uint16_t>(code & ox::kTypeCodeMask));
  return true;
}
