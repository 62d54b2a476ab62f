#include "controls/base/value_conversion.h"

#include <windows.h>

#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_buffer.h"

namespace {

constexpr uint16_t kByteBufferType = 28;
constexpr uint8_t kFirstNumericType = 2;
constexpr uint8_t kLastNumericType = 15;

struct Jumeau {
  uint16_t nUnicode;
  uint16_t nAnsi;
};
// The UTF-16 string types and their 8-bit twins; 20 has none.
constexpr Jumeau kJumeaux[] = {{16, 19}, {20, 0}, {24, 128}, {25, 129}, {81, 17}, {110, 18}};

uint32_t nPage(int32_t nPageCode) {
  return nPageCode == ox::kCurrentCodePage ? CP_ACP : static_cast<uint32_t>(nPageCode);
}

}  // namespace

bool bEstTypeChaine(const CValeur& valeur) {
  for (const Jumeau& jumeau : kJumeaux)
    if (valeur.nCode() == jumeau.nUnicode) return true;
  return false;
}

uint16_t nTypeChaineAnsi(uint16_t nCode) {
  for (const Jumeau& jumeau : kJumeaux)
    if (nCode == jumeau.nUnicode) return jumeau.nAnsi;
  return 0;
}

bool bTypeValeur2a15(const CValeur& valeur) {
  const uint8_t nCode = valeur.nCode();
  return nCode >= kFirstNumericType && nCode <= kLastNumericType;
}

void ConvertitTamponEnTexte(CValeur& valeur, int32_t nPageCode) {
  if (valeur.nCode() != kByteBufferType) return;
  CChaineVMA octets;
  CChaineVM texte;
  if (valeur.nGetTamponVM(octets) == 0 && octets.nLongueur() > 0)
    nChaineVMAffecteDepuisCP(texte.ppVariable(), octets.pTexte(), octets.nLongueur(), 0, nPage(nPageCode));
  valeur.SetType16(&texte);
}

void ConvertitEnAnsi(CValeur& valeur, int32_t nPageCode) {
  if (!bEstTypeChaine(valeur)) return;
  const uint16_t nAnsi = nTypeChaineAnsi(valeur.nCode());
  if (!nAnsi) return;
  uint32_t options[4] = {nPage(nPageCode), 0, 0, 0};
  valeur.nConvertitType(nAnsi, options, 1);
}
