// The date mask object: construction, symbolic masks, storage formats and the conversions between stored values
// and texts.
#include "masks/date_mask.h"

#include <algorithm>
#include <ox220obj/regional_settings.h>

#include "core/system/clock.h"
#include "core/time/calendar.h"

namespace {

using namespace ox;

// Default storage layouts, used when the constructor gets no format: 15 March 2024 is stored as
// "20240315" and 14:30:05 as "143005". MM stands for months in the first and for minutes in the
// second.
constexpr const wchar_t* kStockageDate = L"AAAAMMJJ";
constexpr const wchar_t* kStockageHeure = L"HHMMSS";

bool IsSystemName(std::wstring_view m) {
  return EgalSansCasse(m, L"UseSystemMask") || EgalSansCasse(m, L"UseDatePickerDateMask") ||
         EgalSansCasse(m, L"UseDatePickerDateTimeMask");
}

// Day of the week from the date, or not given; 0 is Sunday.
void SetDayOfWeek(SYSTEMTIME& d) {
  // A weekday needs all three parts, so a partial date gets kNonDonne instead of a computed day.
  if (d.wMonth == kNonDonne || d.wDay == kNonDonne || d.wYear == kNonDonne) {
    d.wDayOfWeek = kNonDonne;
    return;
  }
  // With Sunday as 0, day 1 gives (1 + 2) % 7 = 3, a Wednesday. Adding 7 before the second
  // remainder keeps a negative number in range: -3 gives -1, then 6, a Saturday.
  int32_t number = 0;
  if (!bNumeroJour(d.wDay, d.wMonth, d.wYear, number, true)) return;
  // Day 1 (1 January 1800) was a Wednesday.
  d.wDayOfWeek = static_cast<WORD>((((number + 2) % 7) + 7) % 7);
}

// A system date picture read from right to left: its characters in the opposite order.
void InverseTexte(std::wstring& text) { std::reverse(text.begin(), text.end()); }

// The month and year ranges are tested first, so nLongueurMois is only asked about months 1 to 12
// of years 1 to 9999.
bool ValidDate(const SYSTEMTIME& d) {
  if (d.wYear == kNonDonne || d.wMonth == kNonDonne || d.wDay == kNonDonne) return false;
  if (d.wYear < 1 || d.wYear > 9999 || d.wMonth < 1 || d.wMonth > 12 || d.wDay < 1) return false;
  return d.wDay <= nLongueurMois(d.wMonth, d.wYear);
}

}  // namespace

// m_sMasque ends up holding the resolved text, while m_sMasqueFourni keeps the mask as it was
// given, so that SetContexte can still recognise a system name and resolve it again.
CMasqueDate::CMasqueDate(const wchar_t* masque, bool date, const wchar_t* format) : m_bDate(date) {
  m_sMasque.Affecte(masque);
  m_sMasqueFourni.Affecte(masque);
  m_sFormat.Affecte(format ? format : (date ? kStockageDate : kStockageHeure));
  // This must come before the mask is resolved: GetMasqueSysteme reads m_bHorodatage to decide
  // whether to append the time part.
  m_bHorodatage = bEstMasqueHorodatage(Vue(m_sFormat));
  Assigne(m_sMasque, ResoutMasqueSysteme(Vue(m_sMasque)));
}

CMasqueDate::~CMasqueDate() = default;

const wchar_t* CMasqueDate::pszGetMasque(bool edition) const {
  if (edition && !m_sMasqueEdition.bVide()) return m_sMasqueEdition.pszOuVide();
  return m_sMasque.pszOuVide();
}

// Turns the system's time picture into mask letters: "h:mm tt" becomes "h:MM tt", then "h:MM AM"
// and at last "H:MM AM".
std::wstring CMasqueDate::GetMasqueSystemeHeure() {
  std::wstring m(ParametreIntl(Intl::TimeFormat, L"HH:mm:ss"));
  RemplaceTout(m, L"m", L"M");
  RemplaceTout(m, L"s", L"S");
  RemplaceTout(m, L"tt", L"AM");
  RemplaceTout(m, L"h", L"H");
  // A picture set in the context replaces the converted one whole and is taken as it stands,
  // without any change of letters. An empty or null one leaves the system's picture in force.
  if (CParametresRegionaux* c = pclGetContexte(); c && !c->bHeureSysteme()) {
    if (const CParametresHeure* h = c->pGetHeure(); h && h->pszMasqueHeure && *h->pszMasqueHeure) m = h->pszMasqueHeure;
  }
  return m;
}

// Converts the system's short date in the same way: "dd/MM/yyyy" becomes "JJ/MM/AAAA".
std::wstring CMasqueDate::GetMasqueSystemeDate() {
  std::wstring m(ParametreIntl(Intl::ShortDate, L"dd/MM/yyyy"));
  RemplaceTout(m, L"d", L"J");
  RemplaceTout(m, L"yyyy", L"AAAA");
  RemplaceTout(m, L"yy", L"AA");
  CParametresRegionaux* c = pclGetContexte();
  if (c && !c->bDateSysteme()) {
    if (const CParametresDate* d = c->pGetDate(); d && d->pszMasqueDateCourte && *d->pszMasqueDateCourte)
      m = d->pszMasqueDateCourte;
  }
  // Only the system's picture is turned round for right-to-left contexts, "JJ/MM/AAAA" becoming
  // "AAAA/MM/JJ"; a picture supplied by the context keeps its own order.
  if (c && c->bDroiteAGauche() && c->bDateSysteme()) InverseTexte(m);
  return m;
}

std::wstring CMasqueDate::GetMasqueSysteme() {
  if (!m_bDate) return GetMasqueSystemeHeure();
  std::wstring m = GetMasqueSystemeDate();
  if (m_bHorodatage) {
    // Next to a date, M already means months, so the minutes go to lower case: "H:MM AM" becomes
    // "H:mm Am", and the second replacement restores the designator to "AM".
    std::wstring time = GetMasqueSystemeHeure();
    RemplaceTout(time, L"M", L"m");
    RemplaceTout(time, L"Am", L"AM");
    m += L' ';
    m += time;
  }
  return m;
}

// Any text that is not a system name comes back unchanged, so resolving an already resolved mask
// again does no harm.
std::wstring CMasqueDate::ResoutMasqueSysteme(std::wstring_view masque) {
  if (IsSystemName(masque)) return GetMasqueSysteme();
  if (EgalSansCasse(masque, L"UseDatePickerTimeMask")) return GetMasqueSystemeHeure();
  return std::wstring(masque);
}

void CMasqueDate::Resout() {
  for (TokenCache& c : m_cache) c = TokenCache{};
  Assigne(m_sMasqueEdition, ResoutMasqueSysteme(Vue(m_sMasqueEdition)));
  Assigne(m_sMasque, ResoutMasqueSysteme(Vue(m_sMasque)));
}

void CMasqueDate::SetMasques(const wchar_t* edition, const wchar_t* affichage) {
  m_sMasqueEdition.Affecte(edition);
  m_sMasqueEditionFourni.Affecte(edition);
  m_sMasque.Affecte(affichage);
  m_sMasqueFourni.Affecte(affichage);
  Resout();
}

void CMasqueDate::SetContexte(CParametresRegionaux* contexte, uint32_t options, uint32_t pageCode) {
  // The base class gets the context first, because the system pictures below are built from what
  // pclGetContexte returns.
  CMasque::SetContexte(contexte, options, pageCode);
  for (TokenCache& c : m_cache) c = TokenCache{};
  if (EgalSansCasse(Vue(m_sMasqueFourni), L"UseSystemMask"))
    Assigne(m_sMasque, ResoutMasqueSysteme(Vue(m_sMasqueFourni)));
  if (EgalSansCasse(Vue(m_sMasqueEditionFourni), L"UseSystemMask"))
    Assigne(m_sMasqueEdition, ResoutMasqueSysteme(Vue(m_sMasqueEditionFourni)));
}

bool CMasqueDate::bGetMasque(CChaine& resultat) {
  resultat.AffecteChaine(m_sMasque);
  return true;
}

bool CMasqueDate::bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque*) {
  return bLitSaisie(valeur, resultat, 0);
}

// The result of bLitDate is not tested: a value that is only partly readable still gives an edit
// form, made from whatever the record holds. With an empty storage format the value is read
// through the edit mask itself.
void CMasqueDate::FormateEdition(const wchar_t* valeur, CChaine& resultat) {
  const std::wstring_view format = m_sFormat.bVide() ? std::wstring_view(pszGetMasque(true)) : Vue(m_sFormat);
  SYSTEMTIME d;
  bLitDate(Vue(valeur), format, d, 0);
  if (m_bDate) SetDayOfWeek(d);
  std::wstring out;
  Formate(pszGetMasque(true), d, out, kFormeEdition);
  Assigne(resultat, out);
}

bool CMasqueDate::bLitSaisieTexte(std::wstring_view valeur, std::wstring& out, uint32_t flags) {
  const bool edit = (flags & kFormeEdition) != 0;
  const std::wstring_view format = m_sFormat.bVide() ? std::wstring_view(pszGetMasque(edit)) : Vue(m_sFormat);
  SYSTEMTIME d;
  const bool read = bLitDate(valeur, format, d, 0);
  // A year of 0 without day or month counts as no year at all.
  if (d.wDay == kNonDonne && d.wMonth == kNonDonne && d.wYear == 0) d.wYear = kNonDonne;
  if (m_bDate) {
    d.wDayOfWeek = kNonDonne;
    // Only names of days need the day of the week.
    if (d.wYear != kNonDonne && Analyse(pszGetMasque(edit), edit).nomJour) SetDayOfWeek(d);
  }
  // Without this flag the value is written even if it could not be read in full. With it, a
  // refusal returns before out is written.
  if (flags & kValeurStricte) {
    if (!read) return false;
    if (m_bDate && !ValidDate(d)) return false;
    if ((d.wHour != kNonDonne && d.wHour > 24) || (d.wMinute != kNonDonne && d.wMinute > 60) ||
        (d.wSecond != kNonDonne && d.wSecond > 60))
      return false;
  }
  Formate(pszGetMasque(edit), d, out, flags);
  return true;
}

// The text is built in m_sortie, so resultat is touched only once valeur has been read, and not at
// all on a refusal.
bool CMasqueDate::bLitSaisie(const wchar_t* valeur, CChaine& resultat, uint32_t flags) {
  if (!bLitSaisieTexte(Vue(valeur), m_sortie, flags)) return false;
  Assigne(resultat, m_sortie);
  return true;
}

std::wstring CMasqueDate::EcritDate(SYSTEMTIME d, std::wstring_view format, uint32_t flags) {
  // A mask that shows no day, such as "MM/AAAA", cannot supply one, so the first of the month is
  // stored: 03/2024 becomes "20240301". If the mask does show a day, a missing one gives an empty
  // result.
  if (d.wDay == kNonDonne) {
    bool hasDay = false;
    for (const DateToken& t : Jetons(pszGetMasque(flags & kFormeEdition), false))
      hasDay = hasDay || t.code == kJour || t.code == kJour2 || (t.code >= kJourCourt && t.code <= kNomJourMin);
    if (!hasDay) d.wDay = 1;
  }
  if (d.wYear == kNonDonne || d.wMonth == kNonDonne || d.wDay == kNonDonne) return {};
  std::wstring out;
  Formate(format, d, out, 0);
  if (out.size() > 32) out.resize(32);
  return out;
}

std::wstring CMasqueDate::EcritHeure(SYSTEMTIME d, std::wstring_view format) {
  if (d.wHour == kNonDonne || d.wMinute == kNonDonne) return {};
  // Hours and minutes are enough for a time: 14:30 is stored as "143000".
  if (d.wSecond == kNonDonne) d.wSecond = 0;
  if (d.wMilliseconds == kNonDonne) d.wMilliseconds = 0;
  std::wstring out;
  Formate(format, d, out, 0);
  if (out.size() > 9) out.resize(9);
  return out;
}

// The reverse of bLitSaisie: the text is read through the mask and written through the storage
// format. An incomplete entry is not reported but gives an empty result, from EcritDate or
// EcritHeure.
void CMasqueDate::sFormate(const wchar_t* saisie, CChaine& resultat, uint32_t flags, const wchar_t* format) {
  const std::wstring formatText(format ? std::wstring_view(format) : Vue(m_sFormat));
  SYSTEMTIME d;
  bLitDate(Vue(saisie), pszGetMasque(flags & kFormeEdition), d, flags);
  // A timestamp takes the date path even when the date flag is clear.
  if (!m_bHorodatage && !m_bDate)
    Assigne(resultat, EcritHeure(d, formatText));
  else
    Assigne(resultat, EcritDate(d, formatText, flags));
}

// The length can vary with the moment of the call, as some tokens, such as kJour or the month
// names, have no fixed width.
int32_t CMasqueDate::nLongueurSaisie() {
  SYSTEMTIME now = Horloge().UniversalTime();
  std::wstring out;
  Formate(pszGetMasque(true), now, out, kFormeEdition);
  return static_cast<int32_t>(out.size());
}

std::wstring CMasqueDate::FormeEditionVide() {
  std::wstring out;
  Formate(pszGetMasque(true), DateVide(), out, kFormeEdition);
  return out;
}
