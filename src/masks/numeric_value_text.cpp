// The text of a typed numeric value with a given number of decimals, as table columns and cells hand it to a
// numeric mask.
#include <cmath>
#include <cwchar>
#include <string>

#include "bridge/values/decimal_text.h"
#include "bridge/values/value.h"
#include "masks/numeric_mask.h"

namespace {

enum : uint8_t { kReal32 = 11, kReal64 = 12, kNumberObject = 13, kDecimal = 10 };

std::wstring TextOf(const CValeur& value) {
  CValeur copy(value);  // reading the text may convert the value
  const wchar_t* text = nullptr;
  copy.pGetTampon(&text, nullptr);
  return text ? text : L"";
}

std::wstring Rounded(std::wstring text, int32_t decimals) {
  wchar_t buffer[ox::kDecimalTextMaxInput + 16] = {};
  // A text too long for the buffer is returned unrounded rather than cut.
  if (text.size() >= std::size(buffer)) return text;
  text.copy(buffer, text.size());
  NormaliseTexteDecimal(buffer, std::size(buffer), decimals);
  return buffer;
}

}  // namespace

// Reads the value as text, rounds it and drops the zeros after the point. Codes outside the four
// listed give an empty text.
void sValeurNumeriqueEnTexte(const CValeur& valeur, CChaine& resultat, int32_t decimales) {
  std::wstring text;
  bool trim = true;
  switch (valeur.nCode()) {
    case kReal32:
    case kNumberObject:
      text = Rounded(TextOf(valeur), decimales);
      break;
    case kReal64: {
      // A null real counts as 0, whereas a null decimal gives an empty text.
      const double real = valeur.bNull() ? 0.0 : std::wcstod(TextOf(valeur).c_str(), nullptr);
      if (std::isnan(real) || std::isinf(real)) {
        resultat.Affecte(ox::pszTexteSpecial(ox::kTexteDepassement));
        return;
      }
      CChaine texteReel;
      sReelEnTexte(real, texteReel, decimales);
      resultat.AffecteChaine(texteReel);
      // This branch returns early because sReelEnTexte has already rounded the number and removed
      // its trailing zeros.
      return;
    }
    case kDecimal:
      if (valeur.bNull()) {
        trim = false;
      } else {
        // From six decimals up the text is taken as stored; below that it is rounded, so a request
        // for 2 goes through Rounded.
        text = decimales >= 6 ? TextOf(valeur) : Rounded(TextOf(valeur), decimales);
      }
      break;
    default:
      break;
  }
  // The point is required because the zeros of a whole number such as "100" carry its value.
  if (trim && text.find(L'.') != std::wstring::npos)
    while (!text.empty() && text.back() == L'0') text.pop_back();
  ox::Assigne(resultat, text);
}
