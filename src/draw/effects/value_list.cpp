#include "draw/effects/value_list.h"

#include "bridge/values/value.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/record_text.h"

namespace {
constexpr uint32_t kMasqueCodeType = 0xFF;
// The least bytes of one stored value: its type word and an empty text.
constexpr uint32_t kOctetsValeurMin = 5;
}  // namespace

CListeValeurs::~CListeValeurs() { Vide(); }

void CListeValeurs::Vide() {
  for (CValeur* value : *this) delete value;
  Libere();
}

void CListeValeurs::Ajoute(const CValeur& value) {
  CValeur* copy = new CValeur(value);
  CTableau::Ajoute(copy);
}

void CListeValeurs::Copie(const CListeValeurs& other) {
  if (&other == this) return;
  Vide();
  for (const CValeur* value : other) Ajoute(*value);
}

void CListeValeurs::Ecrit(CFluxMemoire& stream) const {
  stream.EcritEntier(uint32_t(nNombre()));
  for (const CValeur* value : *this) {
    // The type code is the type's low byte, sign-extended.
    stream.EcritEntier(uint32_t(int32_t(int8_t(value->nType() & kMasqueCodeType))));
    CValeur text(*value);
    const wchar_t* psz = nullptr;
    text.pGetTampon(&psz, nullptr);
    stream.EcritChaineUTF8(psz, true);
  }
}

void CListeValeurs::Lit(CFluxMemoire& stream) {
  Vide();
  const int32_t count = ox::nLitMotSigne(stream);
  if (count <= 0) return;
  // Every value takes at least five bytes: a count larger than what remains is refused at once.
  if (uint64_t(count) * kOctetsValeurMin > stream.nReste()) ox::ThrowRecordCut(uint32_t(count), stream.nReste());
  for (int32_t i = 0; i < count; ++i) {
    const uint16_t type = uint16_t(ox::nLitMot(stream) & kMasqueCodeType);
    CChaine text;
    ox::LitTexteComplet(stream, text);
    CValeur value(text.pszOuVide());
    value.nConvertitType(type);
    Ajoute(value);
  }
}
