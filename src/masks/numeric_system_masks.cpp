// Numeric mask: where its separators and currency symbol come from (the regional settings, the control's
// regional-settings object, the language), the system masks built from them, and the services that other
// controls ask of a numeric mask: disk sizes, prefix and suffix, widened mask, value type and typed length.
#include <windows.h>
#include <algorithm>

#include <cmath>
#include <cstdio>

#include <ox220obj/regional_settings.h>

#include "core/strings/text_compare.h"
#include "masks/mask_texts.h"
#include "masks/numeric_mask.h"

namespace {

using namespace ox;

// Library-wide values, read once on the first numeric mask; the language may set them over the regional ones.
struct Separators {
  // Zero, or an empty currency text, marks a value that is not known yet, and
  // InitSeparateursRegionaux fills only such fields. New masks copy their separators and symbol
  // from here.
  wchar_t decimal = 0;
  wchar_t thousands = 0;
  wchar_t currency[33] = {};
  bool read = false;
  // The language values are held a second time with their flags because each mask has its own copy
  // of the separators. The getters test the flags first, so a language set after a mask was built
  // still reaches that mask.
  wchar_t languageDecimal = 0, languageThousands = 0;
  wchar_t languageCurrency[33] = {};
  bool languageDecimalSet = false, languageThousandsSet = false, languageCurrencySet = false;
};
Separators gSeparators;

constexpr wchar_t kDefaultCurrency[] = {0x0080, 0};
// Characters of a real written with "%f" at its largest (309 digits), its decimals and a unit name.
constexpr size_t kTailleTexteReel = 400;
// The most decimals a typed real is written with; with the 309 digits of the largest real it fits the text above.
constexpr int32_t kDecimalesMax = 40;

// The parameter is copied because _wtoi needs a terminated string. Text that does not start with a
// number gives 0.
int IntlInteger(Intl index, const wchar_t* fallback) {
  return _wtoi(std::wstring(ParametreIntl(index, fallback)).c_str());
}

// Builds a picture of n integer digits and d decimals, with g between groups and p before the
// decimals. n = -1 keeps the standard 17 digits.
std::wstring ConstruitMasqueChiffres(int32_t n, int32_t d, wchar_t g, wchar_t p) {
  std::wstring out = L"+";
  if (n > 17) {
    // n = 20 writes 20 % 3 = 2 nines, then 20 / 3 = 6 groups of three: 2 + 18 = 20 digits.
    out.append(n % 3, L'9');
    for (int i = 0; i < n / 3; ++i) {
      out += g;
      out += L"999";
    }
  } else {
    out += L"99";
    for (int i = 0; i < 5; ++i) {
      out += g;
      out += L"999";
    }
  }
  if (d > 0) out += p;
  if (n != -1 && n < 17) {
    // n = 5 erases 17 - 5 = 12 nines from the left and keeps five. Only nines go, the group
    // characters stay. The floor of 1 leaves one digit for n = 0 or n = -2.
    int remove = 17 - std::max(n, 1);
    for (size_t i = 0; i < out.size() && remove > 0; ++i) {
      if (out[i] == L'9') {
        // The index steps back because erase moves the next character into this place, and the
        // loop would otherwise skip it.
        out.erase(i--, 1);
        --remove;
      }
    }
  }
  if (d > 0) out.append(d, L'9');
  return out;
}

// The notation is fixed, whatever separators are in use: 17 digits grouped by spaces, and a comma
// before the decimals. d = 2 ends the text with ",99"; zero or less adds no comma.
std::wstring ConstruitChiffresFormat(int32_t d) {
  std::wstring out = L"99 999 999 999 999 999";
  if (d > 0) {
    out += L',';
    out.append(d, L'9');
  }
  return out;
}

std::wstring Fill(std::wstring_view form, const std::wstring& digits) {
  std::wstring out(form);
  RemplaceTout(out, L"%s", digits);
  return out;
}

std::wstring ConstruitMasqueNombreFormat(const CParametresNombre& record) {
  static constexpr const wchar_t* kForms[] = {L"(%s)", L"+%s", L"+ %s", L"%s +", L"%s +"};
  const std::wstring digits = ConstruitChiffresFormat(static_cast<int32_t>(record.nDecimales));
  return Fill(record.nOrdreNegatif < 5 ? kForms[record.nOrdreNegatif] : L"+%s", digits);
}

std::wstring WithoutCharacters(std::wstring_view text, std::wstring_view removed) {
  std::wstring out;
  for (wchar_t c : text)
    if (removed.find(c) == std::wstring_view::npos) out += c;
  return out;
}

// Whether the negative form is the positive one with a sign: then one section with a sign position serves both.
bool bMemeFormatSigne(std::wstring_view positive, std::wstring_view negative) {
  // "$99" and "-$99" both reduce to "$99", so one section is enough. "$99" and "-99$" differ in
  // the place of the symbol and need two.
  return WithoutCharacters(negative, L"-() ") == WithoutCharacters(positive, L" ");
}

std::wstring ConstruitMasqueMonnaieFormat(const CParametresMonnaie& record) {
  static constexpr const wchar_t* kPositive[] = {L"$%s", L"%s$", L"$ %s", L"%s $"};
  static constexpr const wchar_t* kNegative[] = {L"($%s)", L"-$%s",  L"$-%s",   L"$%s-",  L"(%s$)", L"-%s$",
                                                 L"%s-$",  L"%s$-",  L"-%s $",  L"-$ %s", L"%s $-", L"$ %s-",
                                                 L"$ -%s", L"%s- $", L"($ %s)", L"(%s $)"};
  const std::wstring digits = ConstruitChiffresFormat(static_cast<int32_t>(record.nDecimales));
  const std::wstring positive = Fill(record.nOrdrePositif < 4 ? kPositive[record.nOrdrePositif] : L"$ %s", digits);
  // An order past the table leaves the negative form empty. It then never equals the positive
  // form, which has digits, and the result is the positive form followed by an empty second
  // section.
  const std::wstring negative =
      record.nOrdreNegatif < 16 ? Fill(kNegative[record.nOrdreNegatif], digits) : std::wstring();
  if (bMemeFormatSigne(positive, negative)) {
    // The minus becomes the sign position: "%s $" with "-%s $" gives "+%s $". A form in
    // parentheses holds no minus and is returned as it is.
    std::wstring one = negative;
    for (wchar_t& c : one)
      if (c == L'-') c = L'+';
    return one;
  }
  return positive + L";" + negative;
}

std::wstring AjouteSymboleMonetaire(const std::wstring& picture) {
  switch (IntlInteger(Intl::CurrencyOrder, L"3")) {
    case 0:
      return L"$" + picture;
    case 1:
      return picture + L"$";
    case 2:
      return L"$ " + picture;
    // Order 3 and any value outside 0 to 2 put the symbol last, after a space.
    default:
      return picture + L" $";
  }
}

std::wstring FirstSection(std::wstring_view m) { return std::wstring(m.substr(0, m.find(L';'))); }

}  // namespace

bool SetSeparateurLangage(int32_t index, const wchar_t* texte) {
  const std::wstring_view t = Vue(texte);
  if (index < 0 || index > 2 || (index < 2 && t.size() > 1)) return false;
  // An empty text is accepted but changes nothing, so a true result does not prove that a value
  // was set.
  if (t.empty()) return true;
  CMasqueNumerique::InitSeparateursRegionaux();
  Separators& s = gSeparators;
  switch (index) {
    case 0:
      // Both copies are written: the general one serves masks built later, the language one
      // overrides what existing masks hold.
      s.languageDecimal = s.decimal = t[0];
      s.languageDecimalSet = true;
      break;
    case 1:
      s.languageThousands = s.thousands = t[0];
      s.languageThousandsSet = true;
      break;
    default: {
      // At most 32 characters are kept, which leaves the last of the 33 places for the terminator
      // that copy does not write. The wcscpy below fits for the same reason.
      const size_t n = std::min<size_t>(t.size(), 32);
      t.substr(0, n).copy(s.languageCurrency, n);
      s.languageCurrency[n] = 0;
      wcscpy(s.currency, s.languageCurrency);
      s.languageCurrencySet = true;
    }
  }
  return true;
}

wchar_t cSeparateurDecimalMasques() {
  if (!gSeparators.decimal) CMasqueNumerique::InitSeparateursRegionaux();
  return gSeparators.decimal;
}

wchar_t cSeparateurMilliersMasques() {
  if (!gSeparators.thousands) CMasqueNumerique::InitSeparateursRegionaux();
  return gSeparators.thousands;
}

bool bSeparateurLangageImpose(int32_t index) {
  switch (index) {
    case 0:
      return gSeparators.languageDecimalSet;
    case 1:
      return gSeparators.languageThousandsSet;
    case 2:
      return gSeparators.languageCurrencySet;
    default:
      return false;
  }
}

void CMasqueNumerique::InitSeparateursRegionaux() {
  Separators& s = gSeparators;
  if (s.read) return;
  // The settings are read once; a later change of the regional settings does not reach these
  // fields through this method.
  s.read = true;
  if (!s.decimal) s.decimal = ParametreIntl(Intl::Decimal, L",").empty() ? L',' : ParametreIntl(Intl::Decimal, L",")[0];
  if (!s.thousands) {
    const std::wstring_view t = ParametreIntl(Intl::Thousand, L" ");
    s.thousands = t.empty() ? L' ' : t[0];
  }
  if (!s.currency[0]) {
    const std::wstring_view c = ParametreIntl(Intl::CurrencySymbol, kDefaultCurrency);
    const size_t n = std::min<size_t>(c.size(), 31);
    c.substr(0, n).copy(s.currency, n);
    s.currency[n] = 0;
  }
}

// The separators and symbol are a snapshot of the library values, which SetContexte may replace
// with those of the control.
CMasqueNumerique::CMasqueNumerique(const wchar_t* masque) {
  InitSeparateursRegionaux();
  m_cSeparateurMilliers = gSeparators.thousands;
  m_cSeparateurDecimal = gSeparators.decimal;
  m_sSymbole.Affecte(gSeparators.currency);
  m_pfnTexteSpecial = &pszTexteSpecial;
  AnalyseMasque(masque, m_sMasque, m_nFlags);
}

wchar_t CMasqueNumerique::cGetSeparateurDecimal() const {
  return gSeparators.languageDecimalSet ? gSeparators.languageDecimal : m_cSeparateurDecimal;
}

wchar_t CMasqueNumerique::cGetSeparateurMilliers() const {
  return gSeparators.languageThousandsSet ? gSeparators.languageThousands : m_cSeparateurMilliers;
}

std::wstring CMasqueNumerique::sGetSymboleMonetaire() const {
  if (gSeparators.languageCurrencySet) return gSeparators.languageCurrency;
  return std::wstring(Vue(m_sSymbole));
}

// Same choice as sGetSymboleMonetaire without a copy: the view points into the library buffer or
// the mask's own text, so it must not be kept across a change of symbol.
std::wstring_view CMasqueNumerique::SymboleVue() const {
  if (gSeparators.languageCurrencySet) return gSeparators.languageCurrency;
  return Vue(m_sSymbole);
}

void CMasqueNumerique::SetSymboleMonetaire(const wchar_t* symbole) { m_sSymbole.Affecte(symbole); }

// The control's own records come first, unless it follows the system for this kind of value. A
// missing record falls through to the regional settings, and only that path uses n.
std::wstring CMasqueNumerique::ConstruitMasqueSysteme(int32_t n, bool symbole, bool monnaie) {
  CParametresRegionaux* c = pclGetContexte();
  if (c && !(monnaie ? c->bMonnaieSysteme() : c->bNombreSysteme())) {
    const CParametresMonnaie* currency = c->pGetMonnaie();
    if (monnaie && symbole && currency) return ConstruitMasqueMonnaieFormat(*currency);
    if (const CParametresNombre* number = c->pGetNombre()) {
      // Money without a symbol uses the number layout with the currency's decimals. The change is
      // made on a copy so that the control's record stays as it was.
      CParametresNombre copy = *number;
      if (monnaie && currency) copy.nDecimales = currency->nDecimales;
      return ConstruitMasqueNombreFormat(copy);
    }
  }
  const int decimals = monnaie ? IntlInteger(Intl::CurrencyDigits, L"0") : IntlInteger(Intl::Digits, L"0");
  std::wstring picture = ConstruitMasqueChiffres(n, decimals, m_cCaractereGroupe, m_cCaractereDecimal);
  if (symbole) picture = AjouteSymboleMonetaire(picture);
  return picture;
}

// Recognises the three reserved names by exact match and takes other text as the picture itself.
// The flags remember that a name was used, since the name is replaced by its picture and
// SetContexte must be able to rebuild it.
void CMasqueNumerique::AnalyseMasque(const wchar_t* texte, CChaine& masque, uint32_t& flags) {
  const std::wstring_view t = Vue(texte);
  flags &= ~0xFu;
  if (t == L"MoneySystemMask$") {
    flags |= kMasqueSysteme | kMasqueSymbole;
    Assigne(masque, ConstruitMasqueSysteme(m_nChiffres, true, true));
  } else if (t == L"MoneySystemMask") {
    flags |= kMasqueSysteme;
    Assigne(masque, ConstruitMasqueSysteme(m_nChiffres, false, true));
  } else if (t == L"NumSystemMask") {
    flags |= kMasqueSysteme;
    Assigne(masque, ConstruitMasqueSysteme(m_nChiffres, false, false));
  } else {
    Assigne(masque, t);
  }
  // The sections derive from the mask text, so each method here that rewrites that text ends with
  // this call.
  OublieSections();
}

void CMasqueNumerique::SetContexte(CParametresRegionaux* F, uint32_t options, uint32_t pageCode) {
  CMasque::SetContexte(F, options, pageCode);
  // Without a settings object, or without its number record below, the separators, symbol and
  // masks stay as they were.
  if (!F) return;
  const bool currency =
      (options & (kOptionMonnaie | kOptionSymboleConserve)) || Vue(m_sMasque).find(L'$') != std::wstring_view::npos;
  const CParametresNombre* N = F->pGetNombre();
  if (!N) return;
  const CParametresMonnaie* C = F->pGetMonnaie();
  if (currency) {
    if (F->bMonnaieSysteme() || !C) {
      m_cSeparateurMilliers = gSeparators.thousands;
      m_cSeparateurDecimal = gSeparators.decimal;
      if (!(options & kOptionSymboleConserve))
        Assigne(m_sSymbole, ParametreIntl(Intl::CurrencySymbol, gSeparators.currency));
    } else {
      if (C->pszSeparateurMilliers && *C->pszSeparateurMilliers) m_cSeparateurMilliers = C->pszSeparateurMilliers[0];
      if (C->pszSeparateurDecimal && *C->pszSeparateurDecimal) m_cSeparateurDecimal = C->pszSeparateurDecimal[0];
      if (!(options & kOptionSymboleConserve)) m_sSymbole.Affecte(C->pszSymbole);
    }
  } else if (F->bNombreSysteme()) {
    m_cSeparateurMilliers = gSeparators.thousands;
    m_cSeparateurDecimal = gSeparators.decimal;
  } else {
    // A null or empty text gives 0 here, unlike the currency branch, which then keeps the previous
    // separator. The end of the method turns 0 into a space.
    m_cSeparateurMilliers = N->pszSeparateurMilliers ? N->pszSeparateurMilliers[0] : 0;
    if (m_cSeparateurMilliers == L' ' && F->bDroiteAGauche()) m_cSeparateurMilliers = 0xFFA0;
    if (N->pszSeparateurDecimal && *N->pszSeparateurDecimal) m_cSeparateurDecimal = N->pszSeparateurDecimal[0];
  }
  // The language is applied last so that it wins over both the control and the regional settings.
  if (gSeparators.languageThousandsSet) m_cSeparateurMilliers = gSeparators.languageThousands;
  if (gSeparators.languageDecimalSet) m_cSeparateurDecimal = gSeparators.languageDecimal;
  if (gSeparators.languageCurrencySet) {
    m_sSymbole.Affecte(gSeparators.languageCurrency);
    // The string service is told that a currency symbol of the language is in use.
    if (pclServiceChainesVM) pclServiceChainesVM->nInfo();
  }
  // A system mask is rebuilt from the new settings; a picture given by the caller is left alone.
  // The edit mask below follows its own flags.
  if (m_nFlags & kMasqueSysteme)
    Assigne(m_sMasque, ConstruitMasqueSysteme(
                           m_nChiffres, (options & kOptionSymboleConserve) || (m_nFlags & kMasqueSymbole), currency));
  if (m_nFlagsEdition & kMasqueSysteme)
    Assigne(m_sMasqueEdition,
            ConstruitMasqueSysteme(m_nChiffres,
                                   (options & kOptionSymboleConserve) || (m_nFlagsEdition & kMasqueSymbole), currency));
  if (m_cSeparateurMilliers == 0) m_cSeparateurMilliers = L' ';
  OublieSections();
}

// Replaces the display mask, and the edit mask if there is one, by system masks, even where the
// caller had given a picture. Having the symbol also decides that the mask is a currency one.
void CMasqueNumerique::SetNombreChiffres(int32_t nombre) {
  m_nChiffres = std::max(nombre, -2);
  const bool displaySymbol = (m_nFlags & kMasqueSymbole) || Vue(m_sMasque) == L"MoneySystemMask$";
  Assigne(m_sMasque, ConstruitMasqueSysteme(m_nChiffres, displaySymbol, displaySymbol));
  if (!m_sMasqueEdition.bVide()) {
    const bool editSymbol = (m_nFlagsEdition & kMasqueSymbole) || Vue(m_sMasqueEdition) == L"MoneySystemMask$";
    Assigne(m_sMasqueEdition, ConstruitMasqueSysteme(m_nChiffres, editSymbol, editSymbol));
  }
  OublieSections();
}

// Returns the number of decimal positions, not just yes or no. With a comma as the decimal
// character, "999,99 $" gives 2: spaces are skipped and the "$" ends the count.
int32_t CMasqueNumerique::bAPartieDecimale(bool edition) {
  const std::wstring s = FirstSection(edition && !m_sMasqueEdition.bVide() ? Vue(m_sMasqueEdition) : Vue(m_sMasque));
  const size_t point = s.find(m_cCaractereDecimal);
  if (point == std::wstring::npos) return 0;
  int n = 0;
  for (size_t i = point + 1; i < s.size(); ++i) {
    if (IsDigitPosition(s[i]))
      ++n;
    else if (s[i] != L' ')
      break;
  }
  return n;
}

void CMasqueNumerique::sGetPrefixe(CChaine& resultat) {
  const std::wstring s = FirstSection(Vue(m_sMasque));
  size_t i = 0;
  while (i < s.size() && !IsDigitPosition(s[i]) && s[i] != m_cCaractereDecimal) ++i;
  Assigne(resultat, std::wstring_view(s).substr(0, i));
}

void CMasqueNumerique::sGetSuffixe(CChaine& resultat) {
  const std::wstring s = FirstSection(Vue(m_sMasque));
  size_t i = s.size();
  while (i > 0 && !IsDigitPosition(s[i - 1]) && s[i - 1] != m_cCaractereDecimal) --i;
  // A mask without digits or decimal character is all prefix, so its suffix is empty and the text
  // is not returned twice.
  Assigne(resultat, i == 0 ? std::wstring_view() : std::wstring_view(s).substr(i));
}

void CMasqueNumerique::sGetMasqueElargi(CChaine& resultat) {
  const std::wstring_view m = Vue(m_sMasque);
  if (m.find(L';') != std::wstring_view::npos) {
    Assigne(resultat, m);
    return;
  }
  std::wstring s(m);
  if (s.empty()) {
    resultat.Affecte(L"999 999 999 999 999");
    return;
  }
  int integer = 0;
  for (wchar_t c : s) {
    if (c == m_cCaractereDecimal) break;
    integer += IsDigitPosition(c);
  }
  if (integer >= 17) {
    Assigne(resultat, s);
    return;
  }
  const size_t run = s.find_first_of(L"09");
  if (run == std::wstring::npos) {
    Assigne(resultat, s);
    return;
  }
  size_t length = 0;
  while (run + length < s.size() && IsDigitPosition(s[run + length])) ++length;
  // Each insert adds six digits and completes the first group: "9 999" has a first run of one, so
  // "9 999 99" goes in front and gives "9 999 999 999".
  const wchar_t* insert = length == 1 ? L"9 999 99" : (length == 2 ? L"99 999 9" : L"999 999 ");
  s.insert(run, insert);
  Assigne(resultat, s);
}

int32_t CMasqueNumerique::nGetTypeValeur() {
  if (bEstTailleDisque(false)) return 9;
  const std::wstring s = FirstSection(Vue(m_sMasque));
  // A system mask answers 12 even when it shows no decimals.
  if (bAPartieDecimale(false) > 0 || bPourcentage() || (m_nFlags & kMasqueSysteme)) return 12;
  int digits = 0;
  for (wchar_t c : s) {
    if (c == m_cCaractereDecimal) break;
    digits += IsDigitPosition(c);
  }
  return digits < 10 ? 8 : 9;
}

int32_t CMasqueNumerique::nGetLongueurSaisie() {
  const int decimals = bAPartieDecimale(false);
  const std::wstring s = FirstSection(m_sMasqueEdition.bVide() ? Vue(m_sMasque) : Vue(m_sMasqueEdition));
  int digits = 0;
  for (wchar_t c : s) {
    if (c == m_cCaractereDecimal) break;
    digits += IsDigitPosition(c);
  }
  // One place is added for the decimal character and one for the sign; group separators are not
  // counted. "999 999,99" with negatives allowed gives 2 + 6 + 1 + 1 = 10.
  return decimals + digits + (decimals > 0 ? 1 : 0) + (bNegatifsAutorises() ? 1 : 0);
}

bool CMasqueNumerique::bEstTailleDisque(bool edition) const { return MasqueSelectionne(edition) == L"DiskSize"; }

// u = 0 picks the unit by size, and 1 to 5 force the name at u - 1 in the list. Units missing from
// a short list stay empty.
std::wstring CMasqueNumerique::TailleDisque(double v, int32_t u) {
  if (u > 5) return {};
  std::wstring list = TexteMasque(kTexteUnitesDisque);
  if (CParametresRegionaux* c = pclGetContexte(); c && !c->bUnitesDisqueSysteme()) {
    const wchar_t* own = c->pszGetUnitesDisque();
    if (own && *own) list = own;
  }
  std::wstring parts[6];
  {
    size_t start = 0;
    for (int i = 0; i < 6; ++i) {
      const size_t end = list.find(L';', start);
      parts[i] = list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
      if (end == std::wstring::npos) break;
      start = end + 1;
    }
  }
  // A first unit written "byte(s)" gives "1 byte" and "2 bytes". A value of 1.9 is shown as 1, so
  // it stays singular.
  if (parts[0].size() >= 3 && parts[0].compare(parts[0].size() - 3, 3, L"(s)") == 0) {
    parts[0].resize(parts[0].size() - 3);
    if (v >= 2.0) parts[0] += L's';
  }
  // Room for the digits of the largest real, which a forced unit or an enormous size may write in full.
  wchar_t buffer[kTailleTexteReel];
  if ((std::fabs(v) < 1024 && u == 0) || u == 1) {
    // Truncated as a real: a size of bytes does not fit a 32-bit integer beyond 2 GB.
    swprintf(buffer, kTailleTexteReel, L"%.0f %ls", std::trunc(v), parts[0].c_str());
    return buffer;
  }
  int part = 4;
  for (int step = 2; step <= 5; ++step) {
    // The factor is 1/1024. With u = 0, 5 000 000 becomes 4882.81, then 4.77 at step 3, and takes
    // the third name.
    v *= 0.0009765625;
    if (step == 5) {
      // The sixth name is used only if the list has one and the value still reaches 1024 after
      // four divisions.
      if (!parts[5].empty() && v >= 1024) {
        v *= 0.0009765625;
        part = 5;
      } else {
        part = 4;
      }
      break;
    }
    if ((std::fabs(v) < 1024 && u == 0) || u == step) {
      part = step - 1;
      break;
    }
  }
  swprintf(buffer, kTailleTexteReel, L"%#.2f %ls", v, parts[part].c_str());
  std::wstring out = buffer;
  for (wchar_t& c : out)
    if (c == L'.') c = cGetSeparateurDecimal();
  return out;
}

void CMasqueNumerique::FormateTailleDisqueUnite(double valeur, CChaine& resultat, int32_t unite) {
  // Returns before the assignment, so the result keeps its previous text.
  if (unite > 5) return;
  Assigne(resultat, TailleDisque(valeur, unite));
}

void CMasqueNumerique::FormateTailleDisque(const wchar_t* nombre, CChaine& resultat) {
  FormateTailleDisqueUnite(_wtof(Vue(nombre).empty() ? L"0" : nombre), resultat, 0);
}

void sReelEnTexte(double valeur, CChaine& resultat, int32_t decimales) {
  if (std::isnan(valeur) || std::isinf(valeur)) {
    resultat.Affecte(pszTexteSpecial(kTexteDepassement));
    return;
  }
  wchar_t format[16], buffer[kTailleTexteReel];
  // Two decimals build the format "%1.2f". The clamp keeps the text within the buffer.
  swprintf(format, 16, L"%%1.%df", std::clamp(decimales, 0, kDecimalesMax));
  swprintf(buffer, kTailleTexteReel, format, valeur);
  std::wstring out = buffer;
  // Without a point the zeros belong to the number: "100" must stay whole. "2.50" becomes "2.5",
  // and "3.00" becomes "3." because the point is kept.
  if (out.find(L'.') != std::wstring::npos)
    while (out.back() == L'0') out.pop_back();
  Assigne(resultat, out);
}
