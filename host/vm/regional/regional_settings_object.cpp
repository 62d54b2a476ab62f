#include "regional_settings_object.h"

namespace ox::host {
namespace {

struct LanguageTexts {
  const wchar_t* morning;
  const wchar_t* afternoon;
  const wchar_t* timeMask;
  const wchar_t* shortDate;
  const wchar_t* days;
  const wchar_t* months;
  const wchar_t* decimal;
  const wchar_t* thousands;
  const wchar_t* symbol;
  uint32_t positiveOrder, negativeOrder, numberNegativeOrder;
  const wchar_t* diskUnits;
  const wchar_t* phrases[kNombrePhrasesRelatives];
};

constexpr LanguageTexts kEnglish = {
    L"AM",
    L"PM",
    L"HH:MM AM",
    L"MM/JJ/AAAA",
    L"Monday;Tuesday;Wednesday;Thursday;Friday;Saturday;Sunday",
    L"January;February;March;April;May;June;July;August;September;October;November;December",
    L".",
    L",",
    L"$",
    0,
    0,
    1,
    L"byte(s);KB;MB;GB;TB;PB",
    {L"RAA years ago",    L"a year ago",        L"RMM months ago",    L"a month ago",
     L"RWW weeks ago",    L"a week ago",        L"RJJ days ago",      L"yesterday",
     L"RHH hour(s) ago",  L"Rmm minute(s) ago", L"RSS second(s) ago", L"now",
     L"in RSS second(s)", L"in Rmm minute(s)",  L"in RHH hour(s)",    L"tomorrow",
     L"in RJJ days",      L"in a week",         L"in RWW weeks",      L"in a month",
     L"in RMM months",    L"in a year",         L"in RAA years",      L"today"},
};

constexpr LanguageTexts kFrench = {
    L"",
    L"",
    L"HH:MM",
    L"JJ/MM/AAAA",
    L"lundi;mardi;mercredi;jeudi;vendredi;samedi;dimanche",
    L"janvier;f\u00e9vrier;mars;avril;mai;juin;juillet;ao\u00fbt;septembre;octobre;novembre;d\u00e9cembre",
    L",",
    L" ",
    L"\u20ac",
    3,
    8,
    1,
    L"octet(s);Ko;Mo;Go;To;Po",
    {L"il y a RAA ans",      L"il y a un an",         L"il y a RMM mois",       L"il y a un mois",
     L"il y a RWW semaines", L"il y a une semaine",   L"il y a RJJ jours",      L"hier",
     L"il y a RHH heure(s)", L"il y a Rmm minute(s)", L"il y a RSS seconde(s)", L"maintenant",
     L"dans RSS seconde(s)", L"dans Rmm minute(s)",   L"dans RHH heure(s)",     L"demain",
     L"dans RJJ jours",      L"dans une semaine",     L"dans RWW semaines",     L"dans un mois",
     L"dans RMM mois",       L"dans un an",           L"dans RAA ans",          L"aujourd'hui"},
};

}  // namespace

RegionalSettings* RegionalSettings::Create(Language language) { return new RegionalSettings(language); }

RegionalSettings::RegionalSettings(Language language) {
  const LanguageTexts& t = language == Language::French ? kFrench : kEnglish;
  morning_ = t.morning;
  afternoon_ = t.afternoon;
  timeMask_ = t.timeMask;
  shortDate_ = t.shortDate;
  dayNames_ = t.days;
  monthNames_ = t.months;
  decimal_ = t.decimal;
  thousands_ = t.thousands;
  symbol_ = t.symbol;
  diskUnits_ = t.diskUnits;
  for (int i = 0; i < kNombrePhrasesRelatives; ++i) phrases_[i] = t.phrases[i];
  time_.pszMatin = morning_.c_str();
  time_.pszApresMidi = afternoon_.c_str();
  time_.pszMasqueHeure = timeMask_.c_str();
  date_.pszMasqueDateCourte = shortDate_.c_str();
  date_.pszNomsJours = dayNames_.c_str();
  date_.pszNomsMois = monthNames_.c_str();
  number_.nDecimales = 2;
  number_.pszSeparateurDecimal = decimal_.c_str();
  number_.pszSeparateurMilliers = thousands_.c_str();
  number_.nOrdreNegatif = t.numberNegativeOrder;
  currency_.nDecimales = 2;
  currency_.pszSeparateurDecimal = decimal_.c_str();
  currency_.pszSeparateurMilliers = thousands_.c_str();
  currency_.nOrdrePositif = t.positiveOrder;
  currency_.nOrdreNegatif = t.negativeOrder;
  currency_.pszSymbole = symbol_.c_str();
  project_.pszMasqueDuree = projectDuration_.c_str();
}

int32_t RegionalSettings::nLibere() {
  const int32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

const wchar_t* RegionalSettings::pszGetPhraseRelative(int32_t index) {
  if (index < 0 || index >= kNombrePhrasesRelatives) return nullptr;
  return phrases_[index].c_str();
}

void RegionalSettings::SetUseSystem(bool time, bool date, bool numbers, bool currency) {
  systemTime_ = time;
  systemDate_ = date;
  systemNumbers_ = numbers;
  systemCurrency_ = currency;
}

void RegionalSettings::SetProjectDurationMask(const wchar_t* mask) {
  projectDuration_ = mask ? mask : L"";
  project_.pszMasqueDuree = projectDuration_.c_str();
}

}  // namespace ox::host
