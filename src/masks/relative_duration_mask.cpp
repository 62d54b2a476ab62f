// Relative dates: the choice of a phrase by the size and direction of the difference from now, its counts, and
// the writing of the value through it.
#include "masks/relative_duration_mask.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "core/system/clock.h"
#include "core/text/host_texts.h"
#include "core/time/calendar.h"
#include "masks/mask_texts.h"

namespace {

using namespace ox;

// A day is 86,400,000 ms, so about 25 days already exceed 32 bits; the constants are 64-bit so
// that products with them stay in range.
constexpr int64_t kMsSecond = 1000, kMsMinute = 60 * kMsSecond, kMsHour = 60 * kMsMinute, kMsDay = 24 * kMsHour;

// The order is fixed twice over: each value indexes m_compteurs, and the value plus one is the
// message insert number used in RemplaceUnites, from %1 for years to %7 for seconds.
enum Count : int { kYears = 0, kMonths, kWeeks, kDays, kHours, kMinutes, kSeconds, kNombreCompteurs };
constexpr int64_t kJoursSemaine = 7;

bool Has(const std::wstring& s, std::wstring_view token) { return s.find(token) != std::wstring::npos; }

int32_t DayNumber(const CDateHeure& d) {
  int32_t n = 0;
  bNumeroJour(d.nJour, d.nMois, d.nAnnee, n, false);
  return n;
}

// The day number is widened before the multiplication, which would overflow in 32 bits.
int64_t Milliseconds(const CDateHeure& d) { return static_cast<int64_t>(DayNumber(d)) * kMsDay + d.nMillisecondes; }

// Looks at the first n characters only; whatever follows them is accepted, and a shorter text is
// refused.
bool AllDigits(std::wstring_view t, size_t n) {
  if (t.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (t[i] < L'0' || t[i] > L'9') return false;
  return true;
}

// Does no checking of its own: the caller must have passed the same range through AllDigits first.
int Number(std::wstring_view t, size_t from, size_t n) {
  int v = 0;
  for (size_t i = from; i < from + n; ++i) v = v * 10 + (t[i] - L'0');
  return v;
}

}  // namespace

// The built-in phrases come as one text, one per line, in the order of the Phrase enum. If there
// are fewer lines than phrases, the remaining entries stay empty with no capital.
CMasqueDureeRelative::CMasqueDureeRelative(const wchar_t* masque, const wchar_t* format)
    : CMasqueDate(masque, true, format) {
  const bool capital = Vue(masque) == kMasqueRelatifMajuscule;
  const std::wstring phrases = TexteMasque(kTextePhrasesRelatives);
  size_t start = 0;
  for (int i = 0; i < kNombrePhrasesRelatives && start <= phrases.size(); ++i) {
    const size_t end = phrases.find(L'\n', start);
    m_phrases[i] = phrases.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    m_majuscule[i] = capital;
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
}

CMasqueDureeRelative::~CMasqueDureeRelative() = default;

// A null context leaves everything as it was, the base class included. A phrase the host does not
// supply keeps its built-in text and capital flag.
void CMasqueDureeRelative::SetContexte(CParametresRegionaux* contexte, uint32_t options, uint32_t pageCode) {
  if (!contexte) return;
  if (contexte->nGetVersion() >= kVersionPhrasesRelatives) {
    for (int i = 0; i < kNombrePhrasesRelatives; ++i) {
      if (const wchar_t* phrase = contexte->pszGetPhraseRelative(i)) {
        m_phrases[i] = phrase;
        // A host phrase is shown in the case the host gave it, even under the capital mask.
        m_majuscule[i] = false;
      }
    }
  }
  CMasqueDate::SetContexte(contexte, options, pageCode);
}

bool CMasqueDureeRelative::bLitDateCompacte(CDateHeure& date, const wchar_t* texte) {
  const std::wstring_view t = Vue(texte);
  if (!AllDigits(t, 8)) return false;
  const int year = Number(t, 0, 4), month = Number(t, 4, 2), day = Number(t, 6, 2);
  // The month is tested before nLongueurMois is called with it. 20240230 fails here because of its
  // day, and a refused text leaves the date untouched.
  if (year > 9999 || month < 1 || month > 12 || day < 1 || day > nLongueurMois(month, year)) return false;
  date.nAnnee = static_cast<uint16_t>(year);
  date.nMois = static_cast<uint8_t>(month);
  date.nJour = static_cast<uint8_t>(day);
  return true;
}

bool CMasqueDureeRelative::bLitHeureCompacte(CDateHeure& date, const wchar_t* texte) {
  const std::wstring_view t = Vue(texte);
  // Only whole pairs are accepted: nothing, HH, HHmm, or HHmmSS with an optional fraction. Lengths
  // 1, 3 and 5 are refused.
  if (!(t.empty() || t.size() == 2 || t.size() == 4 || t.size() >= 6)) return false;
  if (t.empty()) {
    date.nMillisecondes = 0;
    return true;
  }
  const size_t fixed = std::min<size_t>(t.size(), 6);
  if (!AllDigits(t, fixed)) return false;
  const int hours = Number(t, 0, 2);
  const int minutes = fixed >= 4 ? Number(t, 2, 2) : 0;
  const int seconds = fixed >= 6 ? Number(t, 4, 2) : 0;
  if (hours > 23 || minutes > 59 || seconds > 59) return false;
  int millis = 0, scale = 100;
  // Up to three fraction digits count, the first as tenths, and a non-digit ends them. "12304525"
  // gives 12:30:45.250, stored as 45,045,250 ms.
  for (size_t i = 6; i < t.size() && i < 9 && t[i] >= L'0' && t[i] <= L'9'; ++i, scale /= 10)
    millis += (t[i] - L'0') * scale;
  date.nMillisecondes = static_cast<uint32_t>(((hours * 60 + minutes) * 60 + seconds) * 1000 + millis);
  return true;
}

// Years, months and weeks count calendar boundaries crossed, while hours, minutes and seconds are
// total elapsed time: 90 minutes gives 1, 90 and 5400. The differences, the direction and both
// dates must be set beforehand.
int32_t CMasqueDureeRelative::nChoisitPhrase() {
  int64_t* c = m_compteurs;
  c[kYears] = std::abs(m_maintenant.nAnnee - m_valeur.nAnnee);
  c[kMonths] = std::abs((m_maintenant.nMois - m_valeur.nMois) + 12 * (m_maintenant.nAnnee - m_valeur.nAnnee));
  // Weeks start on Monday; day 1 of the count was a Wednesday.
  auto monday = [](const CDateHeure& d) {
    const int64_t n = DayNumber(d);
    // Day 1 gives (3 + 6) % 7 = 2, Wednesday counted from Monday.
    const int64_t weekday = (((n + 2) % kJoursSemaine) + 6) % kJoursSemaine;  // 0 for Monday
    return n - weekday;
  };
  // Two Mondays are a multiple of seven days apart, so the division is exact. Saturday to the
  // following Monday counts as one week.
  c[kWeeks] = std::abs(monday(m_valeur) - monday(m_maintenant)) / kJoursSemaine;
  c[kDays] = m_nEcartJours;
  const int64_t absolute = m_nEcartMs < 0 ? -m_nEcartMs : m_nEcartMs;
  c[kHours] = absolute / kMsHour;
  c[kMinutes] = absolute / kMsMinute;
  c[kSeconds] = absolute / kMsSecond;
  c[kDays] = m_nEcartJours;
  const bool past = m_bPasse;
  auto pick = [past](int32_t future, int32_t before) { return past ? before : future; };
  // Comes first so that a change of date wins over elapsed time: 23:59 seen at 00:01 is yesterday,
  // not two minutes ago. It also means the second, minute and hour phrases below apply only within
  // the same day.
  if (c[kDays] == 1) return pick(kDemain, kHier);
  if (c[kSeconds] == 0) return kMaintenant;
  if (c[kSeconds] < 60) return pick(kFuturSecondes, kPasseSecondes);
  if (c[kMinutes] < 60) return pick(kFuturMinutes, kPasseMinutes);
  if (c[kHours] < 24) return pick(kFuturHeures, kPasseHeures);
  if (c[kDays] > 1 && c[kWeeks] == 0) return pick(kFuturJours, kPasseJours);
  // Tested before months, so a span over a month end that crosses a single Monday still reads as a
  // week.
  if (c[kWeeks] == 1) return pick(kFuturSemaine, kPasseSemaine);
  if (c[kWeeks] > 1 && c[kMonths] == 0) return pick(kFuturSemaines, kPasseSemaines);
  // 31 January to 14 February is two weeks but one month change, so it takes the month phrase. In
  // the same way, November to February takes the year phrase below.
  if (c[kMonths] == 1) return pick(kFuturMois, kPasseMois);
  if (c[kMonths] > 1 && c[kYears] == 0) return pick(kFuturMoisN, kPasseMoisN);
  if (c[kYears] == 1) return pick(kFuturAnnee, kPasseAnnee);
  return pick(kFuturAnnees, kPasseAnnees);
}

// Puts the two dates in order first, then subtracts by calendar fields; the time of day plays no
// part.
void CMasqueDureeRelative::DecomposeMoisJours(int64_t& mois, int64_t& jours) {
  const CDateHeure& earlier = m_bPasse ? m_valeur : m_maintenant;
  const CDateHeure& later = m_bPasse ? m_maintenant : m_valeur;
  const int64_t m = std::abs(12 * (later.nAnnee - earlier.nAnnee) + (later.nMois - earlier.nMois));
  if (m == 0) {
    mois = 0;
    jours = std::abs(later.nJour - earlier.nJour);
  } else if (later.nJour < earlier.nJour) {
    mois = m - 1;
    // The last month is incomplete, so days are borrowed from the length of the earlier date's
    // month. 20 January to 5 March gives 1 month and 31 - 20 + 5 = 16 days.
    jours = nLongueurMois(earlier.nMois, earlier.nAnnee) - earlier.nJour + later.nJour;
  } else {
    mois = m;
    jours = later.nJour - earlier.nJour;
  }
}

void CMasqueDureeRelative::CompteMoisSemainesJours() {
  int64_t months = 0, days = 0;
  DecomposeMoisJours(months, days);
  int64_t* c = m_compteurs;
  std::fill(c, c + kNombreCompteurs, 0);
  c[kMonths] = months;
  // 16 leftover days become 2 weeks and 2 days.
  c[kWeeks] = days / kJoursSemaine;
  c[kDays] = days % kJoursSemaine;
}

void CMasqueDureeRelative::DecomposeAnneesMois() {
  // Whole months between the two dates, less one while the later day of the month is not reached.
  const CDateHeure& earlier = m_bPasse ? m_valeur : m_maintenant;
  const CDateHeure& later = m_bPasse ? m_maintenant : m_valeur;
  // 15 November 2023 to 10 February 2025 gives 24 - 9 = 15, less one for the day, so 14: 1 year
  // and 2 months.
  int64_t total = 12 * (later.nAnnee - earlier.nAnnee) + (later.nMois - earlier.nMois);
  if (later.nJour < earlier.nJour) --total;
  if (total < 0) total = 0;
  if (total < 12) {
    CompteMoisSemainesJours();
    return;
  }
  int64_t* c = m_compteurs;
  std::fill(c, c + kNombreCompteurs, 0);
  c[kYears] = total / 12;
  c[kMonths] = total % 12;
}

// The largest unit named in the phrase selects the branch, and a smaller unit handled there
// receives the remainder. Where a branch does not recompute, the counts left by nChoisitPhrase are
// used, so that must run first. Token matching is case-sensitive: RMM is months, Rmm minutes.
int64_t CMasqueDureeRelative::RemplaceUnites(std::wstring& p) {
  int64_t* c = m_compteurs;
  const int64_t absolute = m_nEcartMs < 0 ? -m_nEcartMs : m_nEcartMs;
  auto clear = [c] { std::fill(c, c + kNombreCompteurs, 0); };
  auto insert = [&p](std::wstring_view token, int n) { RemplaceTout(p, token, L"%" + std::to_wstring(n) + L"!s!"); };
  if (Has(p, L"RAA") || Has(p, L"RYY")) {
    insert(L"RAA", 1);
    insert(L"RYY", 1);
    if (Has(p, L"RMM")) {
      insert(L"RMM", 2);
      DecomposeAnneesMois();
    }
    // Read after the decomposition, which may have lowered the count, even to 0 when less than a
    // full year has passed.
    return c[kYears];
  }
  if (Has(p, L"RMM")) {
    insert(L"RMM", 2);
    if (Has(p, L"RWW")) {
      insert(L"RWW", 3);
      CompteMoisSemainesJours();
    }
    return c[kMonths];
  }
  if (Has(p, L"RWW")) {
    insert(L"RWW", 3);
    if (Has(p, L"RJJ") || Has(p, L"RDD")) {
      insert(L"RJJ", 4);
      insert(L"RDD", 4);
      // With days beside them, weeks are plain groups of seven rather than Mondays crossed: 17
      // days give 2 weeks and 3 days.
      const int64_t days = m_nEcartJours;
      clear();
      c[kWeeks] = days / kJoursSemaine;
      c[kDays] = days % kJoursSemaine;
    }
    return c[kWeeks];
  }
  if (Has(p, L"RJJ") || Has(p, L"RDD")) {
    insert(L"RJJ", 4);
    insert(L"RDD", 4);
    insert(L"RHH", 5);
    clear();
    c[kDays] = m_nEcartJours;
    c[kHours] = absolute % kMsDay / kMsHour;
    return c[kDays];
  }
  if (Has(p, L"RHH")) {
    insert(L"RHH", 5);
    insert(L"Rmm", 6);
    clear();
    // Hours are not cut at a day: 25 h 30 min gives 25 hours and 30 minutes.
    c[kHours] = absolute / kMsDay * 24 + absolute % kMsDay / kMsHour;
    c[kMinutes] = absolute % kMsHour / kMsMinute;
    return c[kHours];
  }
  if (Has(p, L"Rmm")) {
    insert(L"Rmm", 6);
    insert(L"RSS", 7);
    clear();
    c[kMinutes] = absolute / kMsMinute;
    c[kSeconds] = absolute % kMsMinute / kMsSecond;
    return c[kMinutes];
  }
  // Also reached by a phrase without any unit token, in which case the plural follows the seconds.
  insert(L"RSS", 7);
  clear();
  c[kMinutes] = absolute / kMsMinute;
  c[kSeconds] = absolute % kMsMinute / kMsSecond;
  return c[kSeconds];
}

bool CMasqueDureeRelative::bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque*) {
  // The raw value is put in the result first, so each early exit that gives up still returns true
  // and shows the value unformatted.
  resultat.Affecte(valeur);
  m_nDernierePhrase = -1;
  SYSTEMTIME record;
  bLitDate(Vue(valeur), Vue(m_sFormat), record, 0);
  std::wstring stamp = EcritDate(record, L"YYYYMMDDHHmmSS", 0);
  // Time letters still standing in the written stamp count as zero, so a value without a time is
  // taken at midnight.
  for (wchar_t& ch : stamp)
    if (ch == L'H' || ch == L'm' || ch == L'S') ch = L'0';
  if (stamp.size() < 8 || stamp.size() > 16) return true;
  CDateHeure value;
  if (!bLitDateCompacte(value, stamp.c_str())) return true;
  std::wstring time = stamp.substr(8);
  time.resize(8, L'0');
  for (wchar_t& ch : time)
    if (ch == L'_') ch = L'0';
  if (!bLitHeureCompacte(value, time.c_str())) return true;

  const SYSTEMTIME local = Horloge().LocalTime();
  m_maintenant = CDateHeure{};
  m_maintenant.nAnnee = local.wYear;
  m_maintenant.nMois = static_cast<uint8_t>(local.wMonth);
  m_maintenant.nJour = static_cast<uint8_t>(local.wDay);
  m_maintenant.nMillisecondes =
      ((local.wHour * 60u + local.wMinute) * 60u + local.wSecond) * 1000u + local.wMilliseconds;
  m_valeur = value;
  m_nEcartJours = DayNumber(value) - DayNumber(m_maintenant);
  const int32_t signedDays = m_nEcartJours;
  m_nEcartJours = std::abs(m_nEcartJours);
  // Without a time of day, the same date is simply today. This phrase is shown directly, with no
  // counts or date letters replaced.
  if (signedDays == 0 && !m_bHorodatage) {
    m_nDernierePhrase = kAujourdhui;
    std::wstring out = m_phrases[kAujourdhui];
    if (m_majuscule[kAujourdhui] && !out.empty()) out[0] = CaractereMajuscule(out[0]);
    Assigne(resultat, out);
    return true;
  }
  m_nEcartMs = Milliseconds(value) - Milliseconds(m_maintenant);
  m_bPasse = m_nEcartMs < 0;

  std::wstring padded = stamp;
  if (padded.size() < 16) padded.resize(16, L'0');
  const int32_t index = nChoisitPhrase();
  m_nDernierePhrase = index;
  // The phrase may come from the host: its own percent signs are escaped so that only our inserts reach the
  // message formatter.
  std::wstring phrase;
  for (wchar_t ch : m_phrases[index]) {
    phrase += ch;
    if (ch == L'%') phrase += L'%';
  }
  // Must follow the escaping above, which would otherwise double the percent signs of the inserts.
  const int64_t pluralCount = RemplaceUnites(phrase);
  RemplaceTout(phrase, L"(s)", pluralCount >= 2 ? L"s" : L"");
  // The inserts are of string type, so the counts are passed as text; this array keeps those texts
  // alive through the formatting call.
  std::wstring counts[7];
  ox::MessageArgument arguments[7];
  for (int i = 0; i < 7; ++i) {
    counts[i] = std::to_wstring(m_compteurs[i]);
    arguments[i] = ox::ArgumentMessage(counts[i].c_str());
  }
  std::wstring formatted;
  if (!phrase.empty()) {
    // The phrase is the mask's: an insert past the seventh count reads nothing (`FormateMessageSysteme`).
    CChaine text;
    if (FormateMessageSysteme(phrase.c_str(), text, ox::MessageArguments{arguments, 7}) == 0) return true;
    formatted = text.pszOuVide();
  }
  // The finished phrase serves as the mask for one bLitSaisie call, which fills in any date
  // letters. The real mask is put back right after, before any return, so that the next display
  // starts from it.
  CChaine saved;
  saved.AffecteChaine(m_sMasque);
  Assigne(m_sMasque, formatted);
  const bool written = bLitSaisie(padded.c_str(), resultat, 0);
  m_sMasque = std::move(saved);
  // The capital comes last: a capital letter in the phrase would be read as a date letter.
  if (written && m_majuscule[index]) {
    std::wstring out(Vue(resultat));
    if (!out.empty()) {
      out[0] = CaractereMajuscule(out[0]);
      Assigne(resultat, out);
    }
  }
  return true;
}
