// Date mask input: reading a text written through a date mask back into a date record, and typing a date into
// an edit field by field. The text of the field is always the edit form: fixed-width fields, "_" where nothing
// is typed yet, and only the literals that stand between fields.
#include <algorithm>
#include <cwctype>

#include "core/strings/digits.h"
#include "core/system/clock.h"
#include "masks/date_mask.h"

namespace {

using namespace ox;

// Reads text back into a date record through the mask tokens, and handles typing and deleting in a
// date edit. bLitDate consumes the text token by token, then fills or clears the fields the text
// left open. For typing, bTraiteCaractere finds the field under the caret with
// bInfoChampAPosition, passes the digit to that field's entry method, and uses the result to place
// the caret or select a neighbouring field. Entry results 1 and 2 double as the number of
// characters to move, so their values matter. bSupprime writes placeholders over typed characters,
// which keeps the field positions stable.
enum EntryResult : int { kRefuse = 0, kOneRight = 1, kTwoRight = 2, kNextField = 3, kSelectLast = 4 };

bool IsName(uint8_t code) {
  return (code >= kJourCourt && code <= kNomJourMin) || (code >= kMoisCourt && code <= kNomMoisMin);
}

// Reads the digits up to the first other character, so "1_" gives 1. An empty field or one
// starting with the placeholder is not given, and a field starting with a letter gives 0, which
// bLitDate uses to detect unreadable text.
WORD LeadingNumber(std::wstring_view field) {
  if (field.empty() || field[0] == kPlaceholder) return kNonDonne;
  unsigned value = 0;
  for (wchar_t c : field) {
    if (!bChiffre(c)) break;
    value = value * 10 + (c - L'0');
    if (value > 60000) break;
  }
  return static_cast<WORD>(value);
}

// Unlike LeadingNumber, it wants digits throughout: one placeholder makes the result -1, so a
// half-typed field fails the range tests.
int FieldValue(std::wstring_view field) {
  int value = 0;
  for (wchar_t c : field) {
    if (!bChiffre(c)) return -1;
    value = value * 10 + (c - L'0');
  }
  return value;
}

}  // namespace

// Walks tokens and text side by side, with pos as the place in the text. For mask "J MMMM AAAA"
// and text "5 mai 2024", with French month names, the day takes one character, the name runs to
// the next space, and the year takes four. A false result means the text does not fit the mask.
bool CMasqueDate::bLitDate(std::wstring_view texte, std::wstring_view masque, SYSTEMTIME& d, uint32_t flags) {
  d = DateVide();
  const bool edit = (flags & kFormeEdition) != 0;
  // Nothing below reads tokens again, so the cached ones are used in place.
  const TokenCache& analysis = Analyse(masque, edit);
  const bool twelve = analysis.douzeHeures;
  const std::vector<DateToken>& tokens = analysis.jetons;
  size_t pos = 0;
  int designator = 0;  // 1 morning, 2 afternoon
  bool ranOut = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    uint8_t code = tokens[i].code;
    size_t width = tokens[i].width;
    bool delimited = false;
    if (IsName(code) && width != 0) {
      // A name has no fixed length, so it ends where the character after it in the mask next
      // appears in the text. If that character is absent, the name ends before the next digit; a
      // name that closes the mask takes all the remaining text.
      const size_t after = tokens[i].start + tokens[i].length;
      if (after >= masque.size()) {
        width = texte.size() > pos ? texte.size() - pos : 0;
      } else {
        const size_t at = texte.find(masque[after], pos);
        if (at != std::wstring_view::npos) {
          width = at - pos;
        } else {
          size_t digit = pos + 1;
          while (digit < texte.size() && !bChiffre(texte[digit])) ++digit;
          if (digit < texte.size()) width = digit - pos;
        }
      }
      delimited = true;
    }
    // Text that stops early is not an error in itself; the fields read so far are judged after the
    // loop. The test also keeps pos within the text for the substr below.
    if (texte.size() < pos + width) {
      ranOut = true;
      break;
    }
    std::wstring field(texte.substr(pos, std::min<size_t>(width, 15)));
    // A year with its last digit still open is read as the start of the decade: "201_" becomes
    // 2010 rather than 201.
    if (code == kAnnee4 && field.size() == 4 && field[2] != kPlaceholder && field[3] == kPlaceholder) field[3] = L'0';
    const WORD number = LeadingNumber(field);
    // A 0 from a field that does not start with "0" means letters stood where digits were
    // expected. Such text is refused unless it is one of the half-day designators of a twelve-hour
    // mask. Delimited names are exempt because they are matched later.
    if (number == 0 && !field.empty() && field[0] != L'0' && code != kLitteral && code != kLitteralMasque &&
        width > 0 && !delimited) {
      const bool isDesignator =
          twelve && (EgalSansCasse(field, Designateur(true)) || EgalSansCasse(field, Designateur(false)));
      if (!isDesignator) return false;
    }
    // One-letter fields may hold one or two digits, so in "5/" the field takes just the 5 and
    // leaves the slash to the literal.
    if ((code == kJour || code == kMois || code == kHeure) && field.size() > 1 && !bChiffre(field[1])) width = 1;
    switch (code) {
      case kLitteral: {
        const wchar_t m = masque[tokens[i].start];
        const wchar_t t = pos < texte.size() ? texte[pos] : 0;
        if ((flags & kLitterauxExacts) && t != m) return false;
        // Strict reading insists on matching letters but lets punctuation differ, so another
        // separator is still accepted here.
        if ((flags & kLectureStricte) && std::iswalpha(m) && t != m) {
          d = DateVide();
          return false;
        }
        break;
      }
      case kJour: {
        bool nameWithSpace = false;
        for (const DateToken& t : tokens) nameWithSpace = nameWithSpace || t.code == kNomMois || t.code == kMoisCourt;
        const size_t after = tokens[i].start + tokens[i].length;
        // When the mask also has a month name and a space follows the day, that space already
        // bounds the number, so it can be taken whole.
        nameWithSpace = nameWithSpace && after < masque.size() && masque[after] == L' ';
        if (nameWithSpace || number == kNonDonne) {  // NOLINT(bugprone-branch-clone): the order of the tests matters
          d.wDay = number;
        } else if (number < 10 && field[0] != L'0') {
          width = 1;
          d.wDay = number;
        } else if (texte.size() == masque.size()) {
          width = 1;
          d.wDay = static_cast<WORD>(field[0] - L'0');
        } else {
          d.wDay = number;
        }
        break;
      }
      case kJour2:
        d.wDay = number;
        break;
      case kMois:
        if (number != kNonDonne && number < 10 && field[0] != L'0') width = 1;
        d.wMonth = number;
        break;
      case kMois2:
        d.wMonth = number;
        break;
      case kMoisCourt:
      case kMoisCourtMaj:
      case kMoisCourtMin:
      case kNomMois:
      case kNomMoisMaj:
      case kNomMoisMin: {
        // Relies on the short month codes coming before the full ones in the enumeration.
        const bool isShort = code <= kMoisCourtMin;
        uint32_t nameFlags = isShort ? 1 : 0;
        if (code == kMoisCourtMaj || code == kNomMoisMaj) nameFlags |= 4;
        if (code == kMoisCourtMin || code == kNomMoisMin) nameFlags |= 8;
        WORD found = kNonDonne;
        // Names are first compared in the exact form the mask would write. Short names then get
        // two more chances, with the system's abbreviation and without regard to case.
        for (int m = 1; m <= 12 && found == kNonDonne; ++m)
          if (NomMois(m, nameFlags) == field) found = static_cast<WORD>(m);
        if (isShort) {
          for (int m = 1; m <= 12 && found == kNonDonne; ++m)
            if (NomMois(m, nameFlags | 2) == field) found = static_cast<WORD>(m);
          for (int m = 1; m <= 12 && found == kNonDonne; ++m)
            if (EgalSansCasse(NomMois(m, 1), field)) found = static_cast<WORD>(m);
        }
        // Digits typed in place of a name still count, so "05" means May. An unknown name gives 0,
        // which the form other than the edit form later turns into not given.
        d.wMonth = found != kNonDonne ? found : number;
        break;
      }
      case kAnnee2:
        if (number != kNonDonne) {
          // With the sliding century 51 becomes 1951 and 50 becomes 2050; without it both fall
          // after 2000.
          if ((flags & kSiecleGlissant) && number > 50)
            d.wYear = static_cast<WORD>(1900 + number);
          else
            d.wYear = static_cast<WORD>(2000 + number);
          // Text left over after a final two-digit year suggests four digits were given. With
          // "JJ/MM/AA", "01/02/2024" is refused instead of being read as 2020.
          if ((flags & kLectureStricte) && i + 1 == tokens.size() && pos + width < texte.size()) {
            d = DateVide();
            return false;
          }
        }
        break;
      case kAnnee4:
        d.wYear = number;
        break;
      case kHeure2:
      case kHeure:
        d.wHour = number;
        break;
      case kMinute:
        d.wMinute = number;
        break;
      case kSeconde:
        d.wSecond = number;
        break;
      case kCentieme:
        d.wMilliseconds = number == kNonDonne ? kNonDonne : static_cast<WORD>(number * 10);
        break;
      case kMilliseconde:
        d.wMilliseconds = number;
        break;
      case kDesignateur:
        if (EgalSansCasse(field, Designateur(false)))
          designator = 2;
        else if (EgalSansCasse(field, Designateur(true)))
          designator = 1;
        break;
      default:
        break;
    }
    pos += width;
  }
  // Twelve-hour reading: the designator decides the half of the day, whichever of the two comes first; 12 is
  // noon or midnight, never 24.
  if (twelve && designator != 0) {
    if (d.wHour != kNonDonne)
      d.wHour = static_cast<WORD>(d.wHour % 12 + (designator == 2 ? 12 : 0));
    else if (designator == 2)
      d.wHour = 12;
  }
  // Short text is accepted once it holds a day or an hour, and it returns before a missing month
  // or year is filled from the clock.
  if (ranOut) {
    if (d.wHour != kNonDonne && d.wMinute != kNonDonne && d.wSecond == kNonDonne) d.wSecond = 0;
    return d.wDay != kNonDonne || d.wHour != kNonDonne;
  }
  if (edit) {
    // A year typed with one or two digits is placed after 2000, so 24 becomes 2024, unless the
    // lower year limit is 100 or less and such years can be meant literally.
    if (d.wYear != kNonDonne && d.wYear < 100 && m_nAnneeMin > 100) d.wYear = static_cast<WORD>(2000 + d.wYear);
  } else {
    if (d.wDay == 0 && d.wMonth == 0 && d.wYear == 0 && m_bHorodatage) d.wDay = d.wMonth = d.wYear = kNonDonne;
    // Zeros must become not given before the next step, otherwise a day of 0 would pull in the
    // current year.
    if (d.wDay == 0) d.wDay = kNonDonne;
    if (d.wMonth == 0) d.wMonth = kNonDonne;
  }
  // A day without a year is completed from the clock: the year alone if the month is known,
  // otherwise the month too.
  if (d.wDay != kNonDonne && d.wYear == kNonDonne) {
    const SYSTEMTIME now = Horloge().UniversalTime();
    if (d.wMonth == kNonDonne) {
      d.wMonth = now.wMonth;
      d.wYear = now.wYear;
    } else {
      d.wYear = now.wYear;
    }
  }
  // The order matters: an hour supplies minutes and seconds, and these in turn supply the
  // milliseconds.
  if (d.wHour != kNonDonne) {
    if (d.wMinute == kNonDonne) d.wMinute = 0;
    if (d.wSecond == kNonDonne) d.wSecond = 0;
  }
  if (d.wMinute != kNonDonne && d.wSecond != kNonDonne && d.wMilliseconds == kNonDonne) d.wMilliseconds = 0;
  return true;
}

// Finds the edit-form field that covers a text position by adding up token widths. Tokens of width
// 0 cover nothing and are never returned; a position at or past the end gives false.
bool CMasqueDate::bInfoChampAPosition(std::wstring_view texte, int32_t position, InfoChamp& info) {
  int32_t start = 0;
  for (const DateToken& t : Jetons(pszGetMasque(true), true)) {
    if (position >= start && position < start + t.width) {
      info.code = t.code;
      info.debut = start;
      info.longueur = t.width;
      info.decalage = position - start;
      // The copy is limited to the field, to five characters and to what the text still holds.
      const size_t n = std::min<size_t>({static_cast<size_t>(t.width), size_t{5},
                                         texte.size() > static_cast<size_t>(start) ? texte.size() - start : 0});
      texte.substr(start, n).copy(info.texte, n);
      info.texte[n] = 0;
      return true;
    }
    start += t.width;
  }
  return false;
}

// A two-digit field from 1 to `highest` whose first digit is at most `highestFirst`: a larger first digit is the
// second one after a "0", and the field is complete.
static int TwoDigitEntry(wchar_t c, int32_t offset, std::wstring& field, wchar_t highestFirst, int highest) {
  // For a day, "3" gives "3_" and waits for a second digit, while "5" cannot start a day and
  // becomes "05" at once.
  if (offset == 0) {
    if (c <= highestFirst) {
      field = {c, kPlaceholder};
      return kSelectLast;
    }
    field = {L'0', c};
    return kNextField;
  }
  field = {field.empty() ? kPlaceholder : field[0], c};
  // The pair is checked as a whole, so "32" and "00" are refused, as is a second digit typed while
  // the first is still a placeholder.
  const int v = FieldValue(field);
  return v >= 1 && v <= highest ? kNextField : kRefuse;
}

int CMasqueDate::nSaisieJour(wchar_t c, int32_t offset, std::wstring& field) {
  return TwoDigitEntry(c, offset, field, L'3', 31);
}

int CMasqueDate::nSaisieMois(wchar_t c, int32_t offset, std::wstring& field) {
  return TwoDigitEntry(c, offset, field, L'1', 12);
}

int CMasqueDate::nSaisieAnnee(wchar_t c, int32_t offset, std::wstring& field) {
  // The shortcuts below assume years from 1000 to 2999. With other limits the digits go through
  // the general bounded entry instead.
  if (!(m_nAnneeMin >= 1000 && m_nAnneeMax < 3000)) {
    wchar_t low[8], high[8];
    swprintf(low, 8, L"%04d", m_nAnneeMin);
    swprintf(high, 8, L"%04d", m_nAnneeMax);
    return nSaisieBornee(c, offset, field, low, high);
  }
  field.resize(4, kPlaceholder);
  if (offset == 0) {
    const int digit = c - L'0';
    // The first digit may stand for a decade: 0 gives "200_", 7 gives "197_", while 1 and 2 start
    // a full year.
    if (digit == 0) {
      field = L"200_";
      return kSelectLast;
    }
    if (digit <= 2) {
      field = {c, kPlaceholder, kPlaceholder, kPlaceholder};
      return kOneRight;
    }
    if (digit <= 5) {
      // Digits 3 to 5 depend on the upper limit. With a maximum of 2035, a 4 gives "194_" because
      // 2040 is out of reach; with 2050 it gives "204_".
      const bool nineteen = m_nAnneeMax != 2999 && m_nAnneeMax < 2000 + 10 * digit;
      field = nineteen ? L"19" : L"20";
      field += c;
      field += kPlaceholder;
      return kSelectLast;
    }
    field = L"19";
    field += c;
    field += kPlaceholder;
    return kSelectLast;
  }
  if (offset > 3) return kRefuse;
  field[offset] = c;
  return offset == 3 ? kNextField : kOneRight;
}

// Both limits must have the same number of digits, since comparing such texts character by
// character then gives the numeric order.
int CMasqueDate::nSaisieBornee(wchar_t c, int32_t offset, std::wstring& field, std::wstring_view low,
                               std::wstring_view high) {
  const size_t n = low.size();
  field.resize(n, kPlaceholder);
  if (offset == 0) {
    if (c >= low[0] && c <= high[0]) {
      field.assign(n, kPlaceholder);
      field[0] = c;
      return n == 1 ? kNextField : kOneRight;
    }
    if (n == 1) return kRefuse;
    // A first digit outside the limits is taken as the second one after the lowest first digit:
    // for minutes from "00" to "59", 7 becomes "07" and the field is complete.
    field.assign(n, kPlaceholder);
    field[0] = low[0];
    field[1] = c;
    return n == 2 ? kNextField : kTwoRight;
  }
  if (static_cast<size_t>(offset) >= n) return kRefuse;
  std::wstring test = field;
  test[offset] = c;
  // The digits still to come are set to 0, which gives the smallest value the field could reach.
  // For hours up to "23", 5 after 2 gives "25" and is refused.
  for (size_t i = offset + 1; i < n; ++i) test[i] = L'0';
  if (FieldValue(test) < 0 || test > std::wstring(high)) return kRefuse;
  field[offset] = c;
  for (size_t i = offset + 1; i < n; ++i) field[i] = kPlaceholder;
  return static_cast<size_t>(offset) + 1 == n ? kNextField : kOneRight;
}

int CMasqueDate::nSaisieHeure(wchar_t c, int32_t offset, std::wstring& field, uint8_t code) {
  // Either mask may carry the designator, so the display mask and any separate edit mask are both
  // searched.
  const bool twelve =
      bMasque12Heures(Vue(m_sMasque)) || (!m_sMasqueEdition.bVide() && bMasque12Heures(Vue(m_sMasqueEdition)));
  if (twelve) {
    if (code == kHeure) return nSaisieMois(c, offset, field);
    return nSaisieBornee(c, offset, field, L"01", L"12");
  }
  return nSaisieBornee(c, offset, field, L"00", L"23");
}

// Starts just past the given field and steps over literals to the next one. When none is left, the
// caret goes to the end of the text, which still counts as success.
bool CMasqueDate::SelectionneChampSuivant(int32_t avant, int32_t longueurChamp, int32_t& debut, int32_t& fin,
                                          std::wstring_view texte) {
  int32_t position = avant + longueurChamp;
  const int32_t length = static_cast<int32_t>(texte.size());
  if (position >= length) {
    debut = fin = length;
    return true;
  }
  InfoChamp info;
  if (!bInfoChampAPosition(texte, position, info)) return false;
  while (info.code == kLitteral || info.code == kLitteralMasque) {
    // Advancing by at least 1 keeps the loop moving forward.
    position = info.debut + std::max(info.longueur, 1);
    if (position >= length || !bInfoChampAPosition(texte, position, info)) {
      debut = fin = length;
      return true;
    }
  }
  debut = info.debut;
  fin = info.debut + info.longueur;
  return true;
}

// Mirror of the forward search: each literal is left through the position just before it, and
// running out of fields puts the caret at 0.
bool CMasqueDate::SelectionneChampPrecedent(int32_t avant, int32_t& debut, int32_t& fin, std::wstring_view texte) {
  int32_t position = avant - 1;
  while (position >= 0) {
    InfoChamp info;
    if (!bInfoChampAPosition(texte, position, info)) return false;
    if (info.code != kLitteral && info.code != kLitteralMasque) {
      debut = info.debut;
      fin = info.debut + info.longueur;
      return true;
    }
    position = info.debut - 1;
  }
  debut = fin = 0;
  return true;
}

// traite is set before any test, so it is 1 for refused characters too.
bool CMasqueDate::bTraiteCaractere(wchar_t& c, int32_t& debut, int32_t& fin, CChaine& texteChaine, int32_t& traite) {
  traite = 1;
  std::wstring text(Vue(texteChaine));
  // A separator moves to the next field only from inside the current one. At the start of a field
  // it is refused, so typing "/" after a completed field has already moved the caret does not skip
  // another.
  if (c == L'/' || c == L':' || c == L' ') {
    InfoChamp info;
    if (!bInfoChampAPosition(text, debut, info) || info.decalage == 0) return false;
    return SelectionneChampSuivant(info.debut, info.longueur, debut, fin, text);
  }
  bConvertitRangeeChiffres(c);
  const bool twelve = bMasque12Heures(Vue(m_sMasque));
  const wchar_t upper = static_cast<wchar_t>(std::towupper(c));
  const bool letter = twelve && (upper == L'A' || upper == L'P');
  if (!bChiffre(c) && !letter) return false;
  bool fresh = false;
  // Typing over a full selection starts a new date from the empty form, provided the lengths match
  // so that the selection positions still apply.
  if (debut == 0 && fin == static_cast<int32_t>(text.size()) && fin != 0) {
    const std::wstring empty = FormeEditionVide();
    if (empty.size() == text.size()) text = empty;
    fresh = true;
  }
  int32_t position = debut;
  InfoChamp info;
  // In right-to-left entry, a new date begins with the last field instead of the first.
  if (m_bDroiteAGauche && fresh && fin > 0 && bInfoChampAPosition(text, fin - 1, info)) position = info.debut;
  if (!bInfoChampAPosition(text, position, info)) return false;
  const std::wstring before = text.substr(0, info.debut);
  std::wstring field = text.substr(info.debut, info.longueur);
  const std::wstring after = text.substr(std::min<size_t>(text.size(), info.debut + info.longueur));
  int result = kRefuse;
  if (letter) {
    if (info.code == kDesignateur) {
      for (bool morning : {true, false}) {
        const std::wstring d = Designateur(morning);
        // Only the first letter is compared, so with the fallback texts A enters "AM" and P enters
        // "PM".
        if (!d.empty() && std::towupper(d[0]) == upper) {
          field = d.substr(0, 4);
          result = kNextField;
        }
      }
    }
  } else {
    switch (info.code) {
      case kJour:
      case kJour2:
        result = nSaisieJour(c, info.decalage, field);
        break;
      case kMois:
      case kMois2:
      case kMoisCourt:
      case kMoisCourtMaj:
      case kMoisCourtMin:
      case kNomMois:
      case kNomMoisMaj:
      case kNomMoisMin:
        result = nSaisieMois(c, info.decalage, field);
        break;
      case kAnnee4:
        result = nSaisieAnnee(c, info.decalage, field);
        break;
      case kAnnee2:
      case kCentieme:
        result = nSaisieBornee(c, info.decalage, field, L"00", L"99");
        break;
      case kMilliseconde:
        result = nSaisieBornee(c, info.decalage, field, L"000", L"999");
        break;
      case kMinute:
      case kSeconde:
        result = nSaisieBornee(c, info.decalage, field, L"00", L"59");
        break;
      case kHeure:
      case kHeure2:
        result = nSaisieHeure(c, info.decalage, field, info.code);
        break;
      default:
        result = kRefuse;
        break;
    }
  }
  // Returning here leaves the text and the selection as they were, since nothing has been written
  // back yet.
  if (result == kRefuse) return false;
  const std::wstring newText = before + field + after;
  int32_t newStart = debut, newEnd = fin;
  switch (result) {
    case kOneRight:
    case kTwoRight:
      newStart = newEnd = position + result;
      break;
    case kNextField: {
      const bool moved = m_bDroiteAGauche ? SelectionneChampPrecedent(info.debut, newStart, newEnd, newText)
                                          : SelectionneChampSuivant(info.debut, static_cast<int32_t>(field.size()),
                                                                    newStart, newEnd, newText);
      if (!moved) return false;
      break;
    }
    case kSelectLast:
      // Selects the last character, so the next digit replaces the placeholder there: the "_" of
      // "3_" or of "200_".
      newEnd = info.debut + static_cast<int32_t>(field.size());
      newStart = newEnd - 1;
      break;
  }
  Assigne(texteChaine, newText);
  debut = newStart;
  fin = newEnd;
  return true;
}

bool CMasqueDate::bSupprime(bool retourArriere, int32_t& debut, int32_t& fin, CChaine& texteChaine) {
  std::wstring text(Vue(texteChaine));
  const int32_t length = static_cast<int32_t>(text.size());
  if (debut != fin) {
    const int32_t low = std::min(debut, fin), high = std::max(debut, fin);
    // Deleting everything restores the empty form and selects it whole, so the next digit typed
    // starts a new date.
    if (low == 0 && high >= length) {
      text = FormeEditionVide();
      Assigne(texteChaine, text);
      debut = 0;
      fin = static_cast<int32_t>(text.size());
      return true;
    }
    for (int32_t i = low; i < high && i < length; ++i) {
      InfoChamp info;
      // Literals inside the range are kept; just the field characters turn into placeholders.
      if (bInfoChampAPosition(text, i, info) && info.code != kLitteral && info.code != kLitteralMasque)
        text[i] = kPlaceholder;
    }
    Assigne(texteChaine, text);
    debut = fin = low;
    return true;
  }
  if (retourArriere && debut == 0) return false;
  // Backspace acts on the character before the caret, delete on the one after it.
  const int32_t position = retourArriere ? debut - 1 : debut;
  InfoChamp info;
  if (position >= length || !bInfoChampAPosition(text, position, info)) return false;
  if (info.code == kLitteral || info.code == kLitteralMasque) {
    // Backspace steps over a literal without changing it, so a second press reaches the field
    // before it. Delete stops at a literal.
    if (!retourArriere) return false;
    debut = fin = position;
    return true;
  }
  text[position] = kPlaceholder;
  Assigne(texteChaine, text);
  debut = fin = position;
  return true;
}
