#include "masks/mask.h"

#include <windows.h>
#include <algorithm>

#include <array>

#include <ox220obj/regional_settings.h>

namespace ox {

void RegionalRef::Reset(CParametresRegionaux* object) {
  if (object == object_) return;
  if (object) object->nAjouteRef();
  CParametresRegionaux* previous = std::exchange(object_, object);
  if (previous) previous->nLibere();
}

wchar_t CaractereMajuscule(wchar_t c) {
  // CharUpperW takes a single character in place of a string when the high word of its argument is zero.
  return static_cast<wchar_t>(
      reinterpret_cast<uintptr_t>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(c)))));
}

wchar_t CaractereMinuscule(wchar_t c) {
  return static_cast<wchar_t>(
      reinterpret_cast<uintptr_t>(CharLowerW(reinterpret_cast<LPWSTR>(static_cast<uintptr_t>(c)))));
}

bool EgalSansCasse(std::wstring_view a, std::wstring_view b) {
  if (a.size() != b.size()) return false;
  return a.empty() || CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()),
                                           TRUE) == CSTR_EQUAL;
}

void RemplaceTout(std::wstring& text, std::wstring_view from, std::wstring_view to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

namespace {

constexpr const wchar_t* kIntlKeys[] = {L"iCurrDigits", L"iCurrency",  L"iDigits",   L"sCurrency",
                                        L"sDecimal",    L"sShortDate", L"sThousand", L"sTimeFormat"};
constexpr int kIntlCapacity = 16;
// Room for a whole regional value that the cache cannot hold (a long date picture).
constexpr int kIntlLongueurMax = 256;

// Filled on the thread that owns the windows; a value is kept once it was read non-empty and short enough.
struct IntlCache {
  std::array<std::array<wchar_t, kIntlCapacity>, 8> texts{};
  std::array<bool, 8> cached{};
};
IntlCache& Cache() {
  static IntlCache cache;
  return cache;
}

}  // namespace

std::wstring_view ParametreIntl(Intl index, std::wstring_view defaut) {
  const auto i = static_cast<size_t>(index);
  IntlCache& cache = Cache();
  if (cache.cached[i]) return cache.texts[i].data();
  thread_local std::wstring uncached;
  wchar_t buffer[kIntlCapacity] = {};
  const std::wstring defaultText(defaut);
  GetProfileStringW(L"intl", kIntlKeys[i], defaultText.c_str(), buffer, kIntlCapacity);
  const size_t length = wcslen(buffer);
  if (length + 1 == kIntlCapacity) {
    // The profile cuts a value to the buffer: a value that fills it may be longer, so it is read whole, and
    // kept only when it fits the cache after all.
    wchar_t whole[kIntlLongueurMax] = {};
    GetProfileStringW(L"intl", kIntlKeys[i], defaultText.c_str(), whole, kIntlLongueurMax);
    if (wcslen(whole) >= kIntlCapacity) {
      uncached.assign(whole);
      return uncached;
    }
  }
  if (length > 0) {
    wcscpy(cache.texts[i].data(), buffer);
    cache.cached[i] = true;
    return cache.texts[i].data();
  }
  uncached.assign(buffer, length);
  return uncached;
}

void OublieParametresIntl() { Cache() = IntlCache{}; }

namespace {
KeyboardLanguage gKeyboardLanguage = nullptr;
}

uint16_t LangueClavier() {
  if (gKeyboardLanguage) return gKeyboardLanguage();
  return LOWORD(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0)));
}

void SetLangueClavier(KeyboardLanguage query) { gKeyboardLanguage = query; }

}  // namespace ox

void LitParametreIntl(int32_t index, const wchar_t* defaut, CChaine& resultat) {
  if (index < 0 || index > 7) {
    resultat.Affecte(defaut);
    return;
  }
  ox::Assigne(resultat, ox::ParametreIntl(static_cast<ox::Intl>(index), ox::Vue(defaut)));
}

bool bClavierRangeeChiffresSansMaj() {
  // Layouts whose unshifted digit row gives the digits themselves.
  static constexpr LANGID kDigitRowLanguages[] = {0x405, 0x407, 0x409, 0x410, 0x413, 0x415,
                                                  0x419, 0x807, 0x809, 0x810, 0x100C};
  const LANGID language = ox::LangueClavier();
  for (LANGID l : kDigitRowLanguages)
    if (l == language) return false;
  return true;
}

CMasque::~CMasque() = default;

void CMasque::SetBornes(const CValeur&, const CValeur&) {}

void CMasque::SetContexte(CParametresRegionaux* contexte, uint32_t, uint32_t pageCode) {
  m_nPageCode = pageCode;
  m_contexte.Reset(contexte);
}

bool CMasque::bConvertitRangeeChiffres(wchar_t& caractere) const {
  if (m_bMoinsPaveNumerique && caractere == L'-') return false;
  if (!bClavierRangeeChiffresSansMaj()) return false;
  static constexpr wchar_t kRow[] = {0x00E0, L'&', 0x00E9, L'"', L'\'', L'(', L'-', 0x00E8, L'_', 0x00E7};
  for (int n = 0; n < 10; ++n) {
    if (kRow[n] == caractere) {
      caractere = static_cast<wchar_t>(L'0' + n);
      return true;
    }
  }
  return false;
}
