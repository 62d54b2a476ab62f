/*
 * Writes durations, held as signed counts of milliseconds, through a mask text, and reads typed
 * texts back into such counts. Parse cuts a mask into tokens, and Analyser keeps one parsed mask
 * for display and one for editing, cutting again when the mask text has changed. Stored values
 * pass through LitDureeStockee and then Formate. Typed texts go to bLitTexte, which tries the
 * layout of the edit mask before numbers closed by a unit word, and sLitSaisie writes the result
 * in stored form. The supplied mask names are kept beside the resolved masks, so that SetContexte
 * can later put the project's mask in place.
 */
#include "masks/duration_mask.h"

#include <algorithm>
#include <cwctype>
#include <vector>

#include <ox220obj/regional_settings.h>

#include "core/time/date_time.h"
#include "core/time/duration.h"

namespace {

using namespace ox;

// All in milliseconds. A day is 86,400,000 of them, so a 32-bit count would overflow within 25
// days; keep the arithmetic in int64_t.
constexpr int64_t kHundredth = 10, kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

// The codes ending in 2 pad their value to two digits. kMillis pads to three, while kMillisPlain
// writes the number without padding.
enum Code : uint8_t {
  kLiteral = 1,
  kDays = 2,
  kHours2 = 3,
  kHours = 4,
  kMinutes2 = 5,
  kMinutes = 6,
  kSeconds2 = 7,
  kSeconds = 8,
  kHundredths = 9,
  kMillis = 10,
  kMillisPlain = 11,
};

// literal has a meaning only when code is kLiteral; it is 0 for the fields.
struct Token {
  uint8_t code;
  wchar_t literal;
};

struct ParsedMask {
  std::wstring text;  // the mask text these tokens were cut from
  // The most units a display shows; the edit form ignores it.
  int limit = 5;
  std::vector<Token> tokens;
  bool hasDays = false, hasPlainMillis = false, hasHundredths = false, hasMillis = false;
};

ParsedMask Parse(std::wstring_view m) {
  ParsedMask p;
  p.text.assign(m);
  size_t i = 0;
  size_t digits = i + (i < m.size() && m[i] == L'+' ? 1 : 0);
  size_t end = digits;
  // A mask shows a handful of units at the most: any count above this one shows them all, so a longer run of
  // digits is read to its end without growing the count past it.
  constexpr int kLimitAll = 1000;
  int limit = 0;
  for (; end < m.size() && m[end] >= L'0' && m[end] <= L'9'; ++end)
    if (limit < kLimitAll) limit = limit * 10 + (m[end] - L'0');
  // Only a count with digits moves i: "+2HH:MM" gives a limit of 2 and drops the prefix, while a
  // plus sign without digits stays in the mask as a literal. A count of zero falls back to 5.
  if (end > digits) {
    i = end;
    p.limit = limit > 0 ? limit : 5;
  }
  // The order matters, since the first match wins: "HH" must precede "H" and "CCC" must precede
  // "CC", or a long token would be cut into short ones.
  static constexpr struct {
    std::wstring_view text;
    Code code;
  } kTable[] = {{L"J", kDays},      {L"D", kDays},          {L"HH", kHours2},    {L"H", kHours},
                {L"MM", kMinutes2}, {L"M", kMinutes},       {L"SS", kSeconds2},  {L"S", kSeconds},
                {L"CCC", kMillis},  {L"00C", kMillisPlain}, {L"CC", kHundredths}};
  while (i < m.size()) {
    // A backslash makes the next character a literal, even a mask letter. At the very end of the
    // mask it stands for itself.
    if (m[i] == L'\\' && i + 1 < m.size()) {
      p.tokens.push_back({kLiteral, m[i + 1]});
      i += 2;
      continue;
    }
    bool matched = false;
    for (const auto& e : kTable) {
      if (m.substr(i, e.text.size()) == e.text) {
        p.tokens.push_back({e.code, 0});
        i += e.text.size();
        matched = true;
        p.hasDays |= e.code == kDays;
        p.hasPlainMillis |= e.code == kMillisPlain;
        p.hasHundredths |= e.code == kHundredths;
        p.hasMillis |= e.code == kMillis || e.code == kMillisPlain;
        break;
      }
    }
    // Matching is case-sensitive, so lower-case letters land here: "HHhMM" is hours, the literal h
    // and minutes.
    if (!matched) p.tokens.push_back({kLiteral, m[i++]});
  }
  return p;
}

// Two digits are a minimum, not a limit: 7 gives "07" and 123 stays "123", as hours may when the
// mask has no days.
void AppendField(std::wstring& out, int64_t value, bool twoDigits) {
  if (value < 0) value = 0;
  if (twoDigits && value < 10) out += L'0';
  out += std::to_wstring(value);
}

// Adds a typed number of some unit to a duration; false when the sum leaves the range of a duration, so that
// an overlong number is refused instead of wrapping round to another value.
bool bAjouteUnites(int64_t& total, int64_t value, int64_t unit) {
  // After a failed addition total holds the wrapped sum, so a caller must give up on it, as both
  // readers do.
  int64_t part = 0;
  return !__builtin_mul_overflow(value, unit, &part) && !__builtin_add_overflow(total, part, &total);
}

// Reads the digits of s from i on, moving i past them; false when the number does not fit.
bool bLitNombre(std::wstring_view s, size_t& i, int64_t& value) {
  // Finding no digit is not a failure: value is 0 and i has not moved. A caller that requires a
  // number must compare i with its start.
  value = 0;
  for (; i < s.size() && s[i] >= L'0' && s[i] <= L'9'; ++i)
    if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, s[i] - L'0', &value)) return false;
  return true;
}

std::wstring_view Resolved(std::wstring_view m) {
  if (EgalSansCasse(m, L"DureeProjetMask") || EgalSansCasse(m, L"UseDatePickerDurationMask")) return kMasqueDureeDefaut;
  return m;
}

}  // namespace

struct CMasqueDuree::Analyse : ParsedMask {};

const CMasqueDuree::Analyse& CMasqueDuree::Analyser(bool edition) {
  const std::wstring_view mask = MasqueUtilise(edition);
  std::unique_ptr<Analyse>& analysis = m_analyses[edition ? 1 : 0];
  // Comparing the texts detects a changed mask, so the setters need not clear anything. The
  // analysis is overwritten in place, and a reference obtained earlier then sees the new tokens.
  if (!analysis || analysis->text != mask) {
    if (!analysis) analysis = std::make_unique<Analyse>();
    static_cast<ParsedMask&>(*analysis) = Parse(mask);
  }
  return *analysis;
}

bool LitDureeStockee(const wchar_t* stocke, int64_t& duree, const wchar_t* format) {
  std::wstring text(Vue(stocke));
  // Short values are padded to ten digits, with the zeros after the sign: "-123" becomes
  // "-0000000123". The padding also means text is never empty when text[0] is read below.
  if (text.size() < 10) {
    const bool negative = !text.empty() && text[0] == L'-';
    if (negative) text.erase(0, 1);
    text.insert(0, 10 - std::min<size_t>(10, text.size()), L'0');
    if (negative) text.insert(0, 1, L'-');
  }
  if (format && *format) {
    std::wstring f(format);
    // A negative value needs a place for its sign in the format, so a plus sign is put in front
    // unless there is one already.
    if (text[0] == L'-' && f[0] != L'+') f.insert(0, 1, L'+');
    return nTexteVersDureeMasque(duree, text.c_str(), f.c_str()) == 0;
  }
  return nTexteVersDuree(duree, text.c_str()) == 0;
}

CMasqueDuree::CMasqueDuree(const wchar_t* masque, const wchar_t* format) {
  m_sMasqueFourni.Affecte(masque);
  Assigne(m_sMasque, Resolved(Vue(masque)));
  m_sFormat.Affecte(format);
}

// Defined here, where Analyse is complete, as the unique_ptr members need that to delete it.
CMasqueDuree::~CMasqueDuree() = default;

std::wstring_view CMasqueDuree::MasqueUtilise(bool edition) const {
  if (edition && !m_sMasqueEdition.bVide()) return Resolved(Vue(m_sMasqueEdition));
  return Resolved(Vue(m_sMasque));
}

std::wstring CMasqueDuree::Formate(int64_t duree, bool edition) {
  const ParsedMask& p = Analyser(edition);
  // The magnitude is computed unsigned, because negating the smallest int64_t would overflow.
  uint64_t absolute = duree < 0 ? 0 - static_cast<uint64_t>(duree) : static_cast<uint64_t>(duree);
  // Hundredths are rounded on the whole duration, so that 995 ms carries into the seconds instead of showing
  // 100 hundredths.
  if (p.hasHundredths && !p.hasMillis) absolute = (absolute + kHundredth / 2) / kHundredth * kHundredth;
  int64_t D = static_cast<int64_t>(absolute / kDay);
  int64_t rest = static_cast<int64_t>(absolute % kDay);
  int64_t H = rest / kHour, M = rest % kHour / kMinute, S = rest % kMinute / kSecond, X = rest % kSecond;
  // Without a day field the days move into the hours: one day and two hours shows as 26 hours.
  if (!p.hasDays) {
    H += 24 * D;
    D = 0;
  }
  const int N = edition ? 5 : p.limit;
  std::wstring out;
  bool previousWritten = false, unitWritten = false;
  int count = 0;
  uint8_t lastCode = 0;
  // Display leaves out leading units that are zero and stops after N fields. With "2HH:MM:SS",
  // 3,723,000 ms (1 h 2 min 3 s) gives "01:02 m", and 123,000 ms gives "02:03 s". The edit form
  // writes every field, whatever its value.
  for (const Token& t : p.tokens) {
    if (t.code == kLiteral) {
      // A literal belongs to the field before it and disappears with it, so no stray colon
      // precedes the first number shown.
      if (!previousWritten) continue;
      const bool separator = t.literal == L':' || t.literal == L'.' || t.literal == L'\'';
      // Once the last permitted field is out, a separator would be left dangling.
      if (separator && count == N) continue;
      out += t.literal;
      if (!separator) unitWritten = true;
      continue;
    }
    const int k = count + 1;
    bool write = false;
    int64_t value = 0;
    bool two = false;
    switch (t.code) {
      case kDays:
        write = D > 0 || edition;
        value = D;
        break;
      case kHours2:
      case kHours:
        write = ((D > 0 || H > 0) && k <= N) || edition;
        value = H;
        two = t.code == kHours2;
        break;
      case kMinutes2:
      case kMinutes:
        write = ((D > 0 || H > 0 || M > 0) && k <= N) || edition;
        value = M;
        two = t.code == kMinutes2;
        break;
      case kSeconds2:
      case kSeconds:
        // Beside plain milliseconds, seconds are shown only if they or a larger unit are not zero:
        // with "S.00C", 250 ms gives "250 ms" rather than "0.250 ms".
        if (p.hasPlainMillis && !edition)
          write = (D > 0 || H > 0 || M > 0 || S > 0) && count < N;
        else
          write = k <= N || edition;
        value = S;
        two = t.code == kSeconds2;
        break;
      case kHundredths:
        write = k <= N || edition;
        value = X / kHundredth;
        two = true;
        break;
      case kMillis:
      case kMillisPlain:
        write = k <= N || edition;
        value = X;
        break;
    }
    if (!write) {
      previousWritten = false;
      continue;
    }
    if (t.code == kMillis) {
      wchar_t buffer[8];
      swprintf(buffer, 8, L"%03d", static_cast<int>(value));
      out += buffer;
    } else {
      AppendField(out, value, two);
    }
    ++count;
    previousWritten = true;
    lastCode = t.code;
    // A literal after the days or before the hours does not name the unit of what follows, so the
    // search for a unit starts afresh.
    if (t.code == kDays || t.code == kHours2 || t.code == kHours) unitWritten = false;
  }
  // When no literal has served as a unit, the last field written names it. "HHhMM" gets no suffix,
  // since its h already counts. bLitTexte relies on such a closing word to read the text back.
  if (!unitWritten) {
    switch (lastCode) {
      case kHours2:
      case kHours:
        out += L" h";
        break;
      case kMinutes2:
      case kMinutes:
        out += L" m";
        break;
      case kSeconds2:
      case kSeconds:
        out += L" s";
        break;
      case kHundredths:
        out += L" cs";
        break;
      case kMillis:
      case kMillisPlain:
        out += L" ms";
        break;
      default:
        break;
    }
  }
  if (duree < 0) out.insert(0, 1, L'-');
  return out;
}

void CMasqueDuree::FormateDuree(int64_t duree, CChaine& resultat, bool edition) {
  Assigne(resultat, Formate(duree, edition));
}

bool CMasqueDuree::bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque*) {
  int64_t duree = 0;
  // An empty or unreadable value is shown as it stands instead of as a zero duration.
  if (Vue(valeur).empty() || !LitDureeStockee(valeur, duree, m_sFormat.psz())) {
    resultat.Affecte(valeur);
    return true;
  }
  FormateDuree(duree, resultat, false);
  return true;
}

void CMasqueDuree::FormateEdition(const wchar_t* valeur, CChaine& resultat) {
  int64_t duree = 0;
  if (Vue(valeur).empty() || !LitDureeStockee(valeur, duree, m_sFormat.psz())) {
    resultat.Affecte(valeur);
    return;
  }
  FormateDuree(duree, resultat, true);
}

// Only a space is answered with false. No field is checked while typing; the whole text is judged
// later by bLitTexte.
bool CMasqueDuree::bTraiteCaractere(wchar_t& c, int32_t&, int32_t&, CChaine&, int32_t& traite) {
  traite = 0;
  return c != L' ';
}

void CMasqueDuree::SetMasques(const wchar_t* edition, const wchar_t* affichage) {
  m_sMasqueEditionFourni.Affecte(edition);
  Assigne(m_sMasqueEdition, Resolved(Vue(edition)));
  m_sMasqueFourni.Affecte(affichage);
  Assigne(m_sMasque, Resolved(Vue(affichage)));
}

void CMasqueDuree::SetContexte(CParametresRegionaux* contexte, uint32_t options, uint32_t pageCode) {
  CMasque::SetContexte(contexte, options, pageCode);
  const CParametresProjet* project = contexte ? contexte->pGetProjet() : nullptr;
  auto apply = [&](const CChaine& supplied, CChaine& mask) {
    // Tests the supplied name, not the current mask, which may already hold the text of an earlier
    // project. Without a project that text stays in place.
    if (EgalSansCasse(Vue(supplied), L"DureeProjetMask") && project) {
      const wchar_t* m = project->pszMasqueDuree;
      mask.Affecte(m && *m ? m : kMasqueDureeDefaut);
    }
    Assigne(mask, Resolved(Vue(mask)));
  };
  apply(m_sMasqueFourni, m_sMasque);
  apply(m_sMasqueEditionFourni, m_sMasqueEdition);
}

// Reads a text laid out like the edit form: every field of the edit mask in order, the literals between them.
bool CMasqueDuree::bLitFormeEdition(std::wstring_view s, int64_t& duree) {
  const ParsedMask& p = Analyser(true);
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == L'-' || s[i] == L'+')) negative = s[i++] == L'-';
  int64_t total = 0;
  int fields = 0;
  for (const Token& t : p.tokens) {
    if (t.code == kLiteral) {
      // A space of the mask may be missing from the text, but any other literal must be there.
      if (i < s.size() && s[i] == t.literal)
        ++i;
      else if (t.literal != L' ')
        return false;
      continue;
    }
    const size_t start = i;
    int64_t value = 0;
    // Each field needs at least one digit, so an entry with a gap, such as "12:" for "HH:MM", is
    // refused here.
    if (!bLitNombre(s, i, value) || i == start) return false;
    ++fields;
    int64_t unit = 1;
    switch (t.code) {
      case kDays:
        unit = kDay;
        break;
      case kHours2:
      case kHours:
        unit = kHour;
        break;
      case kMinutes2:
      case kMinutes:
        unit = kMinute;
        break;
      case kSeconds2:
      case kSeconds:
        unit = kSecond;
        break;
      case kHundredths:
        unit = kHundredth;
        break;
      default:
        break;
    }
    // Values are not limited to their usual range: 90 minutes simply add up to an hour and a half.
    if (!bAjouteUnites(total, value, unit)) return false;
  }
  while (i < s.size() && s[i] == L' ') ++i;
  // Leftover characters, such as the " m" that Formate appends, make this reader fail, and
  // bLitTexte then tries the unit word.
  if (i != s.size() || fields == 0) return false;
  // Digits carry no sign, so total is never negative and can be negated without overflow. duree is
  // written only on success.
  duree = negative ? -total : total;
  return true;
}

bool CMasqueDuree::bLitTexte(std::wstring_view s, int64_t& duree) {
  if (bLitFormeEdition(s, duree)) return true;
  size_t end = s.size();
  while (end > 0 && s[end - 1] == L' ') --end;
  // Takes the run of letters that ends the text, after trailing spaces, as the unit of the last
  // number.
  size_t start = end;
  while (start > 0 && std::iswalpha(s[start - 1])) --start;
  const std::wstring_view word = s.substr(start, end - start);
  // Units from the smallest: 0 milliseconds, 1 hundredths, 2 seconds, 3 minutes, 4 hours, 5 days.
  static constexpr int64_t kUnits[] = {1, kHundredth, kSecond, kMinute, kHour, kDay};
  int unit = -1;
  if (EgalSansCasse(word, L"j") || EgalSansCasse(word, L"d"))
    unit = 5;
  else if (EgalSansCasse(word, L"h"))
    unit = 4;
  else if (EgalSansCasse(word, L"m"))
    unit = 3;
  else if (EgalSansCasse(word, L"s"))
    unit = 2;
  else if (EgalSansCasse(word, L"cs"))
    unit = 1;
  else if (EgalSansCasse(word, L"ms"))
    unit = 0;
  if (unit < 0) return false;
  // Every number counts in its own unit and the parts add up, so that "1 h 90 m" is two hours and a half.
  int64_t total = 0;
  size_t i = start;
  // Numbers are taken from right to left. In "1:02:03 s" the 3 counts as seconds, the 2 as minutes
  // and the 1 as hours, which makes 3,723,000 ms.
  while (i > 0) {
    while (i > 0 && !(s[i - 1] >= L'0' && s[i - 1] <= L'9')) --i;
    if (i == 0) break;
    size_t first = i;
    while (first > 0 && s[first - 1] >= L'0' && s[first - 1] <= L'9') --first;
    int64_t value = 0;
    size_t j = first;
    if (!bLitNombre(s, j, value) || !bAjouteUnites(total, value, kUnits[unit])) return false;
    // Milliseconds and hundredths are both followed by seconds, as they are two ways to write the
    // same fraction. Days are the last step, so further numbers also count as days.
    unit = unit <= 1 ? 2 : std::min(unit + 1, 5);
    i = first;
  }
  duree = (!s.empty() && s[0] == L'-') ? -total : total;
  return true;
}

void CMasqueDuree::sLitSaisie(const wchar_t* saisie, CChaine& resultat) {
  int64_t duree = 0;
  // An entry that cannot be read leaves resultat as the caller passed it.
  if (!bLitTexte(Vue(saisie), duree)) return;
  wchar_t buffer[ox::kTailleTexteDuree];
  DureeVersTexte(duree, buffer);
  resultat.Affecte(buffer);
}
