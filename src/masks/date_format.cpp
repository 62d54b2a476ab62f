// Date mask letters: how a mask text is cut into tokens, and how a date record is written through it.
#include <windows.h>
#include <algorithm>

#include <cstdio>

#include <ox220obj/regional_settings.h>

#include "masks/date_mask.h"
#include "masks/mask_texts.h"

namespace {

using namespace ox;

// Cuts a date or time mask into coded tokens and writes a date record through them. Analyse calls
// nLitJeton until the mask ends, adjusts the tokens when the edit form is asked for, and keeps the
// result in a small cache that reading and writing share. Formate then walks the tokens in mask
// order and appends one piece of text for each. Month, day and half-day names come from the
// regional settings first and from fixed fallbacks when those give nothing. A field holding
// kNonDonne counts as not given and is written as placeholders or left out.
struct TokenEntry {
  const wchar_t* text;
  uint8_t length;
  uint8_t width;
  uint8_t code;
};

// Tried in order, the first whose text starts the rest of the mask wins. Entries 0 to 28 are the date letters,
// 29 to 38 the time letters.
constexpr TokenEntry kTokens[] = {
    {L"AAAA", 4, 4, kAnnee4},      {L"AA", 2, 2, kAnnee2},        {L"YYYY", 4, 4, kAnnee4},
    {L"YY", 2, 2, kAnnee2},        {L"MMMM", 4, 2, kNomMois},     {L"Mmmm", 4, 2, kNomMoisMaj},
    {L"mmmm", 4, 2, kNomMoisMin},  {L"MMM", 3, 2, kMoisCourt},    {L"Mmm", 3, 2, kMoisCourtMaj},
    {L"mmm", 3, 2, kMoisCourtMin}, {L"MM", 2, 2, kMois2},         {L"M", 1, 2, kMois},
    {L"JJJJ", 4, 0, kNomJour},     {L"Jjjj", 4, 0, kNomJourMaj},  {L"jjjj", 4, 0, kNomJourMin},
    {L"JJJ", 3, 0, kJourCourt},    {L"Jjj", 3, 0, kJourCourtMaj}, {L"jjj", 3, 0, kJourCourtMin},
    {L"JJ", 2, 2, kJour2},         {L"J", 1, 2, kJour},           {L"DDDD", 4, 0, kNomJour},
    {L"Dddd", 4, 0, kNomJourMaj},  {L"dddd", 4, 0, kNomJourMin},  {L"DDD", 3, 0, kJourCourt},
    {L"Ddd", 3, 0, kJourCourtMaj}, {L"ddd", 3, 0, kJourCourtMin}, {L"DD", 2, 2, kJour2},
    {L"D", 1, 2, kJour},           {L"L", 1, 1, kInitialeJour},   {L"HH", 2, 2, kHeure2},
    {L"H", 1, 2, kHeure},          {L"MM", 2, 2, kMinute},        {L"mm", 2, 2, kMinute},
    {L"SS", 2, 2, kSeconde},       {L"CCC", 3, 3, kMilliseconde}, {L"CC", 2, 2, kCentieme},
    {L"AM", 2, 2, kDesignateur},   {L"AP", 2, 2, kDesignateur},   {L"PM", 2, 2, kDesignateur},
};
// Exclusive end of the date letters, so it equals the start of the time letters. A new entry in
// the table must move both bounds with it.
constexpr size_t kLastDateEntry = 29;
constexpr size_t kFirstTimeEntry = 29;
constexpr size_t kEntryCount = std::size(kTokens);

constexpr wchar_t kDayCharacter = 0x65E5;  // kept as a literal even in the edit form

// The range tests here and below rely on the numeric order of the token codes: the short and full
// forms of one name must stay contiguous.
bool IsDayName(uint8_t code) { return code >= kJourCourt && code <= kNomJourMin; }
bool IsMonthName(uint8_t code) { return code >= kMoisCourt && code <= kNomMoisMin; }
bool IsField(uint8_t code) { return code != kLitteral && code != kLitteralMasque && !IsDayName(code); }

// Writes exactly two characters, which keeps edit fields at a fixed width: 7 gives "07", and a
// value above 99 is held at 99.
void EcritDeuxChiffres(std::wstring& out, WORD value) {
  if (value == kNonDonne) {
    out += L"__";
    return;
  }
  const unsigned v = value > 99 ? 99 : value;
  out += static_cast<wchar_t>(L'0' + v / 10);
  out += static_cast<wchar_t>(L'0' + v % 10);
}

// Digits are collected lowest first and then copied out backwards. The do loop runs at least once,
// so 0 gives "0". With value 985 and minDigits 4 the buffer gets 5, 8, 9 and a padding 0, which
// reads back as "0985".
void AppendNumber(std::wstring& out, unsigned value, int minDigits) {
  wchar_t buffer[12];
  int n = 0;
  do {
    buffer[n++] = static_cast<wchar_t>(L'0' + value % 10);
    value /= 10;
  } while (value);
  while (n < minDigits) buffer[n++] = L'0';
  while (n) out += buffer[--n];
}

// Maps 0 to 12 and 13 to 1, while 12 stays 12. The half of the day is lost here, so the designator
// has to be chosen from the original hour.
WORD TwelveHour(WORD hour) {
  if (hour == 0) return 12;
  return hour > 12 ? static_cast<WORD>(hour - 12) : hour;
}

// Whether the name holds a character that the Western code page cannot show.
bool OutsideWestern(const std::wstring& name) {
  BOOL lost = FALSE;
  char buffer[64];
  // WC_NO_BEST_FIT_CHARS stops Windows from swapping in a similar-looking character, which would
  // otherwise hide a loss.
  WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, name.c_str(), static_cast<int>(name.size()), buffer, sizeof buffer,
                      nullptr, &lost);
  return lost != FALSE;
}

// Item of a semicolon-separated list, counted from 0. For "lun;mar;mer" and index 1 the text up to
// the first semicolon is dropped and "mar" is returned. A null list or an index past the end gives
// an empty string, which the name methods take as the signal to try their next source.
std::wstring ListItem(const wchar_t* list, int index) {
  if (!list || !*list) return {};
  std::wstring_view rest(list);
  for (int i = 0; i < index; ++i) {
    const size_t at = rest.find(L';');
    if (at == std::wstring_view::npos) return {};
    rest.remove_prefix(at + 1);
  }
  return std::wstring(rest.substr(0, rest.find(L';')));
}

std::wstring SystemDateText(int day, int month, int year, const wchar_t* picture) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  // Starts zeroed, so a call that writes nothing yields an empty text and the name methods fall
  // back on the built-in names.
  wchar_t buffer[64] = {};
  GetDateFormatW(LOCALE_USER_DEFAULT, 0, &st, picture, buffer, 64);
  return buffer;
}

}  // namespace

namespace ox {

// The comparison is exact and case-sensitive: lower-case mm must stand for the minutes, and a mask
// with separators does not match.
bool bEstMasqueHorodatage(std::wstring_view format) {
  static constexpr std::wstring_view kFormats[] = {L"AAAAMMJJHHmmSS", L"AAAAMMJJHHmmSSCC", L"AAAAMMJJHHmmSSCCC",
                                                   L"YYYYMMDDHHmmSS", L"YYYYMMDDHHmmSSCC", L"YYYYMMDDHHmmSSCCC"};
  for (std::wstring_view f : kFormats)
    if (f == format) return true;
  return false;
}

// Every field gets the marker rather than 0, because 0 is a real value for hours, minutes and the
// weekday.
SYSTEMTIME DateVide() {
  SYSTEMTIME st;
  st.wYear = st.wMonth = st.wDayOfWeek = st.wDay = st.wHour = st.wMinute = st.wSecond = st.wMilliseconds = kNonDonne;
  return st;
}

}  // namespace ox

// Reads one token at position and moves position past it. A character that starts no table entry
// becomes a literal of length 1, so the caller always advances until kFinMasque.
uint8_t CMasqueDate::nLitJeton(std::wstring_view masque, size_t& position, uint8_t* largeur) const {
  if (position >= masque.size()) {
    if (largeur) *largeur = 0;
    return kFinMasque;
  }
  // A timestamp mask searches the whole table, where "MM" meets the month entry before the minute
  // entry, so its minutes have to be written "mm". A plain time mask starts at the time letters,
  // and there "MM" means minutes.
  const size_t first = m_bHorodatage ? 0 : (m_bDate ? 0 : kFirstTimeEntry);
  const size_t last = m_bHorodatage ? kEntryCount : (m_bDate ? kLastDateEntry : kEntryCount);
  const std::wstring_view rest = masque.substr(position);
  for (size_t i = first; i < last; ++i) {
    const TokenEntry& e = kTokens[i];
    if (rest.size() < e.length || rest.compare(0, e.length, e.text) != 0) continue;
    if (e.code == kInitialeJour) {
      // A lone L is the weekday initial only at the end of the mask or before a bar or a space.
      // Elsewhere the break leaves the search and the letter is treated as a literal.
      const bool ends = rest.size() == 1 || rest[1] == L'|' || rest[1] == L' ';
      if (!ends && Vue(m_sMasque) != L"L") break;
    }
    position += e.length;
    if (largeur) *largeur = e.width;
    return e.code;
  }
  ++position;
  if (largeur) *largeur = 1;
  return kLitteral;
}

const std::vector<ox::DateToken>& CMasqueDate::Jetons(std::wstring_view masque, bool edition) {
  return Analyse(masque, edition).jetons;
}

// Looks the mask up by text and form, and on a miss overwrites the next of four slots in turn. The
// returned reference points into a slot, so a caller must not keep it across calls that may
// analyse other masks.
const CMasqueDate::TokenCache& CMasqueDate::Analyse(std::wstring_view masque, bool edition) {
  for (TokenCache& c : m_cache)
    if (c.edition == edition && c.masque == masque && (!c.jetons.empty() || masque.empty())) return c;
  TokenCache& c = m_cache[m_nProchainCache];
  m_nProchainCache = (m_nProchainCache + 1) % 4;
  c.masque.assign(masque);
  c.edition = edition;
  c.jetons.clear();
  size_t position = 0;
  for (;;) {
    const size_t start = position;
    uint8_t width = 0;
    const uint8_t code = nLitJeton(masque, position, &width);
    if (code == kFinMasque) break;
    c.jetons.push_back({code, width, static_cast<uint16_t>(start), static_cast<uint16_t>(position - start)});
  }
  if (edition) {
    // The edit form keeps only the literals that stand between two fields.
    auto& tokens = c.jetons;
    for (size_t i = 0; i < tokens.size(); ++i) {
      if (tokens[i].code != kLitteral || masque[tokens[i].start] == kDayCharacter) continue;
      // For "dddd, DD/MM/YYYY" the comma and the space have no field before them and shrink to
      // width 0, while both slashes stay, so the edit text is "__/__/____". The day character is
      // exempt from this test and stays even as the last one.
      bool before = false, after = false;
      for (size_t j = 0; j < i && !before; ++j) before = IsField(tokens[j].code);
      for (size_t j = i + 1; j < tokens.size() && !after; ++j) after = IsField(tokens[j].code);
      if (!before || !after) {
        tokens[i].code = kLitteralMasque;
        tokens[i].width = 0;
      }
    }
    // Names have no place in the edit form; a month name without a month number stands for it as digits.
    for (size_t i = 0; i < tokens.size(); ++i) {
      DateToken& t = tokens[i];
      // One-letter fields become their two-digit forms, because typing finds a field by adding up
      // fixed widths.
      if (t.code == kJour) t.code = kJour2;
      if (t.code == kMois) t.code = kMois2;
      if (t.code == kHeure) t.code = kHeure2;
      if (IsDayName(t.code) || t.code == kInitialeJour) t.width = 0;
      if (IsMonthName(t.code)) {
        bool number = false;
        // Both month codes are tested because later tokens have not been through this loop yet. In
        // "DD MMM YYYY" no month number follows, so MMM becomes a two-digit month and the edit
        // text is "__ __ ____".
        for (size_t j = i + 1; j < tokens.size() && !number; ++j)
          number = tokens[j].code == kMois || tokens[j].code == kMois2;
        t.width = number ? 0 : 2;
        if (!number) t.code = kMois2;
      }
    }
  }
  c.douzeHeures = bMasque12Heures(masque);
  c.nomJour = false;
  for (const DateToken& t : c.jetons) c.nomJour = c.nomJour || (t.code >= kInitialeJour && t.code <= kNomJourMin);
  return c;
}

bool CMasqueDate::bContientJeton(int32_t codeA, int32_t codeB) {
  for (const DateToken& t : Jetons(Vue(m_sMasque), false))
    if (t.code == codeA || t.code == codeB) return true;
  return false;
}

// "AM" also occurs where year letters meet month letters. In "AAAAMMJJ" the match at index 3 is
// followed by another M and is not taken as a designator, whereas "HH:mm AM" ends right after it
// and is.
bool CMasqueDate::bMasque12Heures(std::wstring_view masque) const {
  const size_t am = masque.find(L"AM");
  if (am != std::wstring_view::npos && (am + 2 >= masque.size() || masque[am + 2] != L'M')) return true;
  return masque.find(L"AP") != std::wstring_view::npos || masque.find(L"PM") != std::wstring_view::npos;
}

// An empty or missing regional text falls back to AM or PM, so callers get a usable text even
// without regional settings.
std::wstring CMasqueDate::Designateur(bool matin) {
  if (CParametresRegionaux* contexte = pclGetContexte()) {
    if (const CParametresHeure* heure = contexte->pGetHeure()) {
      const wchar_t* text = matin ? heure->pszMatin : heure->pszApresMidi;
      if (text && *text) return text;
    }
  }
  return matin ? L"AM" : L"PM";
}

void CMasqueDate::GetDesignateur(bool matin, CChaine& resultat) { Assigne(resultat, Designateur(matin)); }

// The edit flag picks the mask here and the token form in Formate, so both have to come from the
// same flags value.
void CMasqueDate::FormateDate(const SYSTEMTIME& date, CChaine& resultat, uint32_t flags) {
  std::wstring out;
  Formate(pszGetMasque(flags & kFormeEdition), date, out, flags);
  Assigne(resultat, out);
}

// Weekday 0 is Sunday. Flag 1 cuts the name to three characters, 4 raises its first letter and 8
// lowers it. The sources are tried in order: the regional list, the system, then the built-in
// texts, each only while the name is still empty.
std::wstring CMasqueDate::NomJour(int32_t jour, uint32_t flags) {
  std::wstring name;
  CParametresRegionaux* contexte = pclGetContexte();
  const bool systemDate = contexte && contexte->bDateSysteme();
  if (contexte && !systemDate) {
    if (const CParametresDate* date = contexte->pGetDate(); date && date->pszNomsJours && *date->pszNomsJours)
      name = ListItem(date->pszNomsJours, jour == 0 ? 6 : jour - 1);
  }
  // 3 October 2010 was a Sunday, so adding the weekday number gives a date that falls on the
  // wanted day.
  if (name.empty() && systemDate && jour >= 0 && jour <= 6) name = SystemDateText(3 + jour, 10, 2010, L"dddd");
  if (name.empty() && jour >= 0 && jour <= 6)
    name = ox::TexteMasque(jour == 0 ? ox::kTexteDimanche : ox::kTexteLundi + jour - 1);
  if (flags & 1) name = name.substr(0, 3);
  if ((flags & 4) && !name.empty()) {
    const uint32_t page = nGetPageCode();
    // Names under these code pages can share their first two characters, so those are dropped to
    // leave the part that tells the days apart. The cut to three characters comes first, so a
    // short name may end up as one character.
    if ((page == 936 || page == 950 || page == 1256) && OutsideWestern(name) && name.size() >= 3) name.erase(0, 2);
    if (!name.empty()) name[0] = CaractereMajuscule(name[0]);
  }
  if ((flags & 8) && !name.empty()) name[0] = CaractereMinuscule(name[0]);
  return name;
}

// With no buffer or no room it returns the full length without the terminator, so a caller can
// size its buffer first. Otherwise it returns the number of characters copied, which may be fewer
// than the name has.
int32_t CMasqueDate::nGetNomJour(int32_t jour, uint32_t flags, wchar_t* tampon, int32_t capacite) {
  const std::wstring name = NomJour(jour, flags);
  if (!tampon || capacite <= 0) return static_cast<int32_t>(name.size());
  const size_t n = std::min<size_t>(name.size(), static_cast<size_t>(capacite - 1));
  name.copy(tampon, n);
  tampon[n] = 0;
  return static_cast<int32_t>(n);
}

// Months run from 1 to 12. Flags 1, 4 and 8 act as for weekdays; flag 2 together with 1 asks for
// the system's own abbreviation, or keeps a four-letter name whole.
std::wstring CMasqueDate::NomMois(int32_t mois, uint32_t flags) {
  std::wstring name;
  bool alreadyShort = false;
  CParametresRegionaux* contexte = pclGetContexte();
  const bool systemDate = contexte && contexte->bDateSysteme();
  if (contexte && !systemDate) {
    if (const CParametresDate* date = contexte->pGetDate(); date && date->pszNomsMois && *date->pszNomsMois)
      name = ListItem(date->pszNomsMois, mois - 1);
  }
  if (name.empty() && systemDate && mois >= 1 && mois <= 12) {
    alreadyShort = (flags & 3) == 3;
    // The picture starts with a two-digit day so that languages with a separate month form after a
    // day use it. The two digits are then removed.
    name = SystemDateText(1, mois, 2000, alreadyShort ? L"ddMMM" : L"ddMMMM");
    name.erase(0, std::min<size_t>(2, name.size()));
  }
  if (name.empty() && mois >= 1 && mois <= 12) name = ox::TexteMasque(ox::kTexteJanvier + mois - 1);
  if (name.size() > 30) name.resize(30);
  if ((flags & 1) && !alreadyShort) {
    size_t keep = 3;
    if ((flags & 2) && name.size() == 4) keep = 4;
    // Three letters cannot tell "juin" from "juillet", so names starting with "jui" keep four:
    // "juin" and "juil".
    if (name.size() >= 3 && EgalSansCasse(std::wstring_view(name).substr(0, 3), L"jui")) keep = 4;
    if (name.size() > keep) name.resize(keep);
  }
  if ((flags & 4) && !name.empty()) name[0] = CaractereMajuscule(name[0]);
  if ((flags & 8) && !name.empty()) name[0] = CaractereMinuscule(name[0]);
  return name;
}

// The buffer must hold 31 characters: up to 30 for the name and one for the terminator.
void CMasqueDate::GetNomMois(int32_t mois, uint32_t flags, wchar_t tampon[31]) {
  const std::wstring name = NomMois(mois, flags);
  const size_t n = std::min<size_t>(name.size(), 30);
  name.copy(tampon, n);
  tampon[n] = 0;
}

// Raises lower-case letters to the capitals the token table knows, but leaves short lower-case
// names alone, since their case decides how the name is written. For a date mask, "jj/mm/aaaa"
// becomes "JJ/MM/AAAA".
void CMasqueDate::NormaliseMinuscules(std::wstring& masque) {
  auto has = [&](int a, int b) {
    for (const DateToken& t : Jetons(masque, false))
      if (t.code == a || t.code == b) return true;
    return false;
  };
  RemplaceTout(masque, L"jjjj", L"JJJJ");
  if (!has(kJourCourtMin, kNomJourMin) && !has(kJourCourtMaj, kNomJourMaj)) {
    RemplaceTout(masque, L"jj", L"JJ");
    RemplaceTout(masque, L"dd", L"DD");
  }
  RemplaceTout(masque, L"mmmm", L"MMMM");
  if (!has(kMoisCourtMin, kNomMoisMin) && !has(kMoisCourtMaj, kNomMoisMaj)) {
    // In a timestamp mask "mm" already means minutes, and raising it would turn the minutes into a
    // second month.
    if (!m_bHorodatage) RemplaceTout(masque, L"mm", L"MM");
    RemplaceTout(masque, L"mmm", L"MMM");
  }
  RemplaceTout(masque, L"aa", L"AA");
  RemplaceTout(masque, L"aaaa", L"AAAA");
  RemplaceTout(masque, L"yy", L"YY");
  RemplaceTout(masque, L"yyyy", L"YYYY");
}

void CMasqueDate::Formate(std::wstring_view masqueTexte, const SYSTEMTIME& d, std::wstring& out, uint32_t flags) {
  out.clear();
  std::wstring normalised;
  std::wstring_view masque = masqueTexte;
  if (flags & kLettresMinuscules) {
    normalised.assign(masqueTexte);
    NormaliseMinuscules(normalised);
    // Token offsets index this text, so the analysis and the literal output below must both use
    // the same view.
    masque = normalised;
  }
  const bool edit = (flags & kFormeEdition) != 0;
  const bool period = (flags & kLettresMinuscules) != 0;
  // Writing names reads no tokens, so the cached ones are used in place.
  const TokenCache& analysis = Analyse(masque, edit);
  const bool twelve = analysis.douzeHeures;
  const std::vector<DateToken>& tokens = analysis.jetons;
  for (const DateToken& t : tokens) {
    switch (t.code) {
      case kLitteral:
        out += masque[t.start];
        break;
      case kJour:
        if (d.wDay == kNonDonne)
          out += kPlaceholder;
        else
          AppendNumber(out, d.wDay, 1);
        break;
      case kJour2:
        EcritDeuxChiffres(out, d.wDay);
        break;
      case kInitialeJour:
        if (!edit && d.wDayOfWeek != kNonDonne) {
          // Flags 5 ask for the short name with a capital; just its first character is written.
          const std::wstring name = NomJour(d.wDayOfWeek, 5);
          if (!name.empty()) out += name[0];
        }
        break;
      case kJourCourt:
      case kJourCourtMaj:
      case kJourCourtMin:
        if (!edit && d.wDayOfWeek != kNonDonne) {
          // Indexed by distance from the plain code, so the plain, capital and lower-case codes
          // must stay consecutive in that order.
          static constexpr uint32_t kFlags[] = {1, 5, 9};
          out += NomJour(d.wDayOfWeek, kFlags[t.code - kJourCourt]);
          if (period) out += L'.';
        }
        break;
      case kNomJour:
      case kNomJourMaj:
      case kNomJourMin:
        if (!edit && d.wDayOfWeek != kNonDonne) {
          static constexpr uint32_t kFlags[] = {0, 4, 8};
          out += NomJour(d.wDayOfWeek, kFlags[t.code - kNomJour]);
        }
        break;
      case kMois:
        if (d.wMonth == kNonDonne)
          out += kPlaceholder;
        else
          AppendNumber(out, d.wMonth, 1);
        break;
      case kMois2:
        EcritDeuxChiffres(out, d.wMonth);
        break;
      case kMoisCourt:
      case kMoisCourtMaj:
      case kMoisCourtMin:
        if (edit) break;
        if (d.wMonth == kNonDonne) {
          out += L"__";
        } else {
          static constexpr uint32_t kFlags[] = {1, 5, 9};
          uint32_t nameFlags = kFlags[t.code - kMoisCourt];
          if (flags & kAbreviationsSysteme) nameFlags |= 2;
          const std::wstring name = NomMois(d.wMonth, nameFlags);
          out += name;
          // The period marks a real abbreviation: "janvier" cut to "jan" gets one, while "mai" is
          // already complete and does not.
          if (period && NomMois(d.wMonth, 0).size() > name.size()) out += L'.';
        }
        break;
      case kNomMois:
      case kNomMoisMaj:
      case kNomMoisMin:
        if (edit) break;
        if (d.wMonth == kNonDonne) {
          out += L"__";
        } else {
          static constexpr uint32_t kFlags[] = {0, 4, 8};
          out += NomMois(d.wMonth, kFlags[t.code - kNomMois]);
        }
        break;
      case kAnnee2:
        if (d.wYear == kNonDonne)
          out += L"__";
        else
          AppendNumber(out, d.wYear % 100, 2);
        break;
      case kAnnee4:
        if (d.wYear == kNonDonne)
          out += L"____";
        else
          AppendNumber(out, d.wYear, 4);
        break;
      case kHeure2:
        // A missing hour skips TwelveHour, which would turn the marker into an ordinary number
        // instead of leaving it for the placeholders.
        EcritDeuxChiffres(out, twelve && d.wHour != kNonDonne ? TwelveHour(d.wHour) : d.wHour);
        break;
      case kHeure:
        if (edit)
          EcritDeuxChiffres(out, twelve && d.wHour != kNonDonne ? TwelveHour(d.wHour) : d.wHour);
        else if (d.wHour == kNonDonne)
          out += kPlaceholder;
        else
          AppendNumber(out, twelve ? TwelveHour(d.wHour) : d.wHour, 1);
        break;
      case kMinute:
        EcritDeuxChiffres(out, d.wMinute);
        break;
      case kSeconde:
        EcritDeuxChiffres(out, d.wSecond);
        break;
      case kCentieme:
        if (d.wMilliseconds == kNonDonne)
          out += L"__";
        else
          EcritDeuxChiffres(out, static_cast<WORD>(d.wMilliseconds / 10));
        break;
      case kMilliseconde:
        if (d.wMilliseconds == kNonDonne)
          out += L"___";
        else
          AppendNumber(out, d.wMilliseconds, 3);
        break;
      case kDesignateur:
        if (d.wHour == kNonDonne)
          out += L"__";
        else
          out += Designateur(d.wHour < 12);
        break;
      default:
        break;
    }
  }
}
