// Hexadecimal mask: an integer stored as decimal text, shown and typed as hexadecimal digits.
#include <windows.h>

#include <cstdio>
#include <cwchar>

#include "masks/text_mask.h"
#include "masks/text_patterns.h"

namespace {

using namespace ox;

constexpr std::wstring_view kSixteenDigits = L"0xFFFFFFFFFFFFFFFF";

// Searches for the sixteen-digit form first, so it wins over a shorter "0xF" run placed earlier.
// In "n 0xFFFF h" the position is 2, the end 8 and the count 4.
bool bTrouveMasqueHexa(std::wstring_view text, size_t& position, size_t& end, int32_t& count) {
  position = text.find(kSixteenDigits);
  if (position != std::wstring_view::npos) {
    end = position + kSixteenDigits.size();
    count = 16;
    return true;
  }
  position = text.find(L"0xF");
  if (position == std::wstring_view::npos) {
    end = 0;
    count = 0;
    return false;
  }
  size_t i = position + 2;
  while (i < text.size() && text[i] == L'F') ++i;
  count = static_cast<int32_t>(i - position - 2);
  end = i;
  return true;
}

int Nibble(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  // Typed digits may be lower case: the typing pattern lets them through.
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  // Upper case "A" is 65 and gives 10; the caller keeps only the low four bits of whatever comes
  // out.
  return c - 55;
}

}  // namespace

// "255" becomes "FF", and "-1" becomes sixteen F through the unsigned cast. Zero, empty or
// unreadable text comes back as it was.
std::wstring sValeurVersHexa(std::wstring_view texte) {
  const std::string narrow = TexteEnPageCode(texte, 1252);
  const int64_t value = narrow.empty() ? 0 : _strtoi64(narrow.c_str(), nullptr, 10);
  if (value == 0) return std::wstring(texte);
  wchar_t buffer[20];
  swprintf(buffer, 20, L"%llX", static_cast<unsigned long long>(value));
  return buffer;
}

bool bEstMasqueHexa(const wchar_t* texte) {
  const std::wstring_view t = Vue(texte);
  return t.find(L"0xFF") != std::wstring_view::npos;
}

// The first mask limits the typed digits, while the display mask, when given, sets the shown
// digits, prefix and suffix. With a display mask, the first one must begin with its "0x" run, or
// nothing is set.
CMasqueHexa::CMasqueHexa(const wchar_t* masque, const wchar_t* affichage) {
  const std::wstring_view m = Vue(masque);
  size_t position = 0, end = 0;
  int32_t count = 0;
  if (!bTrouveMasqueHexa(m, position, end, count) || !(position == 0 || !affichage)) return;
  m_nTailleMax = count;
  wchar_t pattern[32];
  swprintf(pattern, 32, L"^[[:xdigit:]]{0,%d}", count);
  SetMotifSaisie(pattern);
  const std::wstring_view source = affichage ? std::wstring_view(affichage) : m;
  if (affichage && !bTrouveMasqueHexa(source, position, end, count)) return;
  m_nChiffres = count;
  Assigne(m_sPrefixe, source.substr(0, position));
  Assigne(m_sSuffixe, source.substr(end));
}

CMasqueHexa::~CMasqueHexa() = default;

bool CMasqueHexa::bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque*) {
  const std::wstring hexa = sValeurVersHexa(Vue(valeur));
  if (static_cast<int32_t>(hexa.size()) <= m_nChiffres) {
    std::wstring out(Vue(m_sPrefixe));
    out += hexa;
    out += Vue(m_sSuffixe);
    Assigne(resultat, out);
  } else {
    // A number too wide for the mask shows only plus signs, without prefix or suffix: 256 is
    // "100", so two digits show "++".
    Assigne(resultat, std::wstring(m_nChiffres, L'+'));
  }
  return true;
}

// The base class receives bare hexadecimal digits, since the prefix and suffix belong to the
// display only.
void CMasqueHexa::FormateEdition(const wchar_t* valeur, CChaine& resultat) {
  const std::wstring hexa = sValeurVersHexa(Vue(valeur));
  CMasqueTexte::FormateEdition(hexa.c_str(), resultat);
}

void CMasqueHexa::sHexaVersValeur(const wchar_t* hexa, CChaine& resultat) {
  uint64_t value = 0;
  // Each digit shifts the earlier ones by four bits: "1F" gives 1, then 31. Empty text leaves 0.
  for (wchar_t c : Vue(hexa)) value = value << 4 | static_cast<uint64_t>(Nibble(c) & 0xF);
  wchar_t buffer[32];
  // The typing limit picks the integer width, and higher bits are cut off. Up to sixteen digits
  // the result is signed, so sixteen F give "-1", which sValeurVersHexa turns back into the same
  // digits.
  const int32_t n = m_nTailleMax;
  if (n >= 1 && n <= 2)
    swprintf(buffer, 32, L"%uc", static_cast<unsigned>(static_cast<uint8_t>(value)));
  else if (n >= 3 && n <= 4)
    swprintf(buffer, 32, L"%uc", static_cast<unsigned>(static_cast<uint16_t>(value)));
  else if (n >= 5 && n <= 8)
    swprintf(buffer, 32, L"%ud", static_cast<unsigned>(static_cast<uint32_t>(value)));
  else if (n >= 9 && n <= 16)
    swprintf(buffer, 32, L"%lld", static_cast<long long>(value));
  else
    wcscpy(buffer, L"ERROR");
  resultat.Affecte(buffer);
}
