/*
 * Edits, moves, compares and prints a packed date whose time of day is one count of milliseconds.
 * The date setters keep the day within the month's length, so year and month should be set before
 * the day. Movements and differences in days rely on the calendar functions, and a movement by
 * duration carries whole days from the time into the date. The digit texts are built on
 * EcritChiffres, which writes into the caller's buffer.
 */
#include "core/time/date_time.h"

#include <cwchar>

#include "core/system/clock.h"
#include "core/time/calendar.h"

namespace {
constexpr uint32_t kMsParHeure = 3'600'000;
constexpr uint32_t kMsParMinute = 60'000;
constexpr uint32_t kMsParSeconde = 1'000;
// Added to a day number, gives a count whose remainder by 7 is the weekday with Sunday 0.
constexpr int64_t kDecalageSemaine = 657'071;
}  // namespace

bool CDateHeure::SetAnnee(int annee) {
  nAnnee = static_cast<uint16_t>(annee);
  if (annee < ox::kAnneeMin || annee > ox::kAnneeMax) return false;
  nJour = static_cast<uint8_t>(nJourBorne(nJour, nMois, nAnnee));
  return true;
}

bool CDateHeure::SetMois(int mois) {
  nMois = static_cast<uint8_t>(mois);
  if (mois < 1 || mois > 12) return false;
  nJour = static_cast<uint8_t>(nJourBorne(nJour, nMois, nAnnee));
  return true;
}

// 31 in April is stored as 30 and still answers true; while month or year is 0, the day is kept
// unclamped.
bool CDateHeure::SetJour(int jour) {
  if (jour < 1 || jour > 31) {
    nJour = static_cast<uint8_t>(jour);
    return false;
  }
  nJour = static_cast<uint8_t>(nJourBorne(jour, nMois, nAnnee));
  return true;
}

// The time setters refuse negative values as they refuse values above their range.
bool CDateHeure::SetHeure(int heure) {
  if (heure < 0 || heure > 23) return false;
  nMillisecondes = static_cast<uint32_t>(heure) * kMsParHeure + nMillisecondes % kMsParHeure;
  return true;
}

bool CDateHeure::SetMinute(int minute) {
  if (minute < 0 || minute > 59) return false;
  // Hours and the part below the minute are kept around the new value: 10:20:30.400 set to minute
  // 45 is 36,000,000 + 2,700,000 + 30,400.
  const uint32_t heures = nMillisecondes / kMsParHeure * kMsParHeure;
  nMillisecondes = heures + static_cast<uint32_t>(minute) * kMsParMinute + nMillisecondes % kMsParMinute;
  return true;
}

bool CDateHeure::SetSeconde(int seconde) {
  if (seconde < 0 || seconde > 59) return false;
  const uint32_t minutes = nMillisecondes / kMsParMinute * kMsParMinute;
  nMillisecondes = minutes + static_cast<uint32_t>(seconde) * kMsParSeconde + nMillisecondes % kMsParSeconde;
  return true;
}

bool CDateHeure::SetMilliseconde(int milliseconde) {
  if (milliseconde < 0 || milliseconde > 999) return false;
  nMillisecondes = nMillisecondes / kMsParSeconde * kMsParSeconde + static_cast<uint32_t>(milliseconde);
  return true;
}

bool CDateHeure::SetHeureSysteme(const SYSTEMTIME& heure) {
  // Year and month go first because SetJour clamps against them: with February still stored, a 31
  // would be cut to 28 or 29.
  SetAnnee(heure.wYear);
  SetMois(heure.wMonth);
  SetJour(heure.wDay);
  SetHeure(heure.wHour);
  SetMinute(heure.wMinute);
  SetSeconde(heure.wSecond);
  return SetMilliseconde(heure.wMilliseconds);
}

void DateHeureCourante(CDateHeure& date) { date.SetHeureSysteme(ox::Horloge().LocalTime()); }

bool CDateHeure::AjouteJours(int32_t n) {
  // An empty date has no day to move, so it stays empty and this counts as success; AjouteAnnees
  // and AjouteMois refuse one.
  if (bEstVide()) return true;
  int jour = nJour, mois = nMois, annee = nAnnee;
  if (!bAjouteJoursDate(jour, mois, annee, n)) return false;
  nJour = static_cast<uint8_t>(jour);
  nMois = static_cast<uint8_t>(mois);
  nAnnee = static_cast<uint16_t>(annee);
  return true;
}

bool CDateHeure::AjouteAnnees(int n) {
  int jour = nJour, mois = nMois, annee = nAnnee;
  if (!AjouteAnneesDate(jour, mois, annee, n)) return false;
  nJour = static_cast<uint8_t>(jour);
  nAnnee = static_cast<uint16_t>(annee);
  return true;
}

bool CDateHeure::AjouteMois(int n) {
  if (nMois == 0 || nMois > 12) return false;
  // n % 12 and n / 12 both follow the sign of n, so one correction of 12 is enough: January 2024
  // with n = -14 gives month -1 and -1 year, then month 11 and -2 years, November 2022.
  int mois = nMois + n % 12;
  int annees = n / 12;
  if (mois < 1) {
    mois += 12;
    --annees;
  } else if (mois > 12) {
    mois -= 12;
    ++annees;
  }
  int jour = nJour, annee = nAnnee;
  const bool resultat = AjouteAnneesDate(jour, mois, annee, annees);
  jour = nJourBorne(jour, mois, annee);
  nJour = static_cast<uint8_t>(jour);
  nMois = static_cast<uint8_t>(mois);
  nAnnee = static_cast<uint16_t>(annee);
  return resultat;
}

bool CDateHeure::AjouteDuree(int64_t duree) {
  int64_t jours = duree / ox::kMillisecondesParJour;
  // Quotient and remainder share the sign of the duration, so the sum leaves the day by less than
  // one day on either side: 00:30 less one hour gives -1,800,000, stored as 84,600,000 (23:30)
  // with one day borrowed.
  int64_t somme = int64_t{nMillisecondes} + duree % ox::kMillisecondesParJour;
  if (somme < 0) {
    somme += ox::kMillisecondesParJour;
    --jours;
  } else if (somme >= ox::kMillisecondesParJour) {
    somme -= ox::kMillisecondesParJour;
    ++jours;
  }
  // The time is written before the date moves, so a false answer from below leaves the new time
  // with the old date.
  nMillisecondes = static_cast<uint32_t>(somme);
  if (jours == 0) return true;
  if (jours > INT32_MAX || jours < INT32_MIN) return false;
  return AjouteJours(static_cast<int32_t>(jours));
}

int CDateHeure::nNumeroJour(int32_t& numero) const {
  return bNumeroJour(nJour, nMois, nAnnee, numero, true) ? 0 : ox::kErreurDateInvalide;
}

bool bEcartJours(const CDateHeure& date1, const CDateHeure& date2, int32_t& ecart) {
  int32_t premier = 0, second = 0;
  const bool premierValide = date1.nNumeroJour(premier) == 0;
  // The call stands first in the && so that the second date is read even when the first is
  // invalid.
  const bool valides = date2.nNumeroJour(second) == 0 && premierValide;
  ecart = premier - second;
  return valides;
}

int CDateHeure::nJourSemaine() const {
  const int64_t numero = int64_t{nJourJulienDate(nJour, nMois, nAnnee)} - ox::kJourJulienAvantJourUn;
  // 1 January 1800, number 1, gives 657,072 and remainder 3, Wednesday. Near year 1 the sum turns
  // negative, and the C++ remainder with it: 1 January of year 1 gives -1, brought back to 6.
  const int64_t reste = (numero + kDecalageSemaine) % 7;
  return static_cast<int>(reste < 0 ? reste + 7 : reste);
}

int32_t CDateHeure::nJourJulien() const { return nJourJulienDate(nJour, nMois, nAnnee); }

int CDateHeure::nEcart(const CDateHeure& autre, int64_t& ecart) const {
  int32_t a = 0, b = 0;
  if (nNumeroJour(a) != 0 || autre.nNumeroJour(b) != 0) return ox::kErreurDateInvalide;
  ecart = (int64_t{a} * ox::kMillisecondesParJour + nMillisecondes) -
          (int64_t{b} * ox::kMillisecondesParJour + autre.nMillisecondes);
  return 0;
}

// Fills from the right, so short values get leading zeros and digits beyond the width are dropped:
// 7 on two places is 07.
void EcritChiffres(wchar_t* buffer, uint32_t valeur, int largeur) {
  for (int i = largeur - 1; i >= 0; --i) {
    buffer[i] = static_cast<wchar_t>(L'0' + valeur % 10);
    valeur /= 10;
  }
}

void DateVersChiffres(wchar_t* buffer, int annee, int mois, int jour, int n) {
  if (n < 0 || n > 8) n = 8;
  wchar_t chiffres[8];
  EcritChiffres(chiffres, static_cast<uint32_t>(annee), 4);
  EcritChiffres(chiffres + 4, static_cast<uint32_t>(mois), 2);
  EcritChiffres(chiffres + 6, static_cast<uint32_t>(jour), 2);
  wmemcpy(buffer, chiffres, static_cast<size_t>(n));
  buffer[n] = L'\0';
}

void EcritChiffresHeure(wchar_t* buffer, int heures, int minutes, int secondes, int millisecondes, int n) {
  if (n < 1 || n > 9) n = 9;
  wchar_t chiffres[9];
  EcritChiffres(chiffres, static_cast<uint32_t>(heures), 2);
  EcritChiffres(chiffres + 2, static_cast<uint32_t>(minutes), 2);
  EcritChiffres(chiffres + 4, static_cast<uint32_t>(secondes), 2);
  EcritChiffres(chiffres + 6, static_cast<uint32_t>(millisecondes), 3);
  wmemcpy(buffer, chiffres, static_cast<size_t>(n));
  buffer[n] = L'\0';
}

namespace {
void HeureEnChiffres(uint32_t ms, wchar_t* buffer, int n) {
  EcritChiffresHeure(buffer, static_cast<int>(ms / kMsParHeure), static_cast<int>(ms % kMsParHeure / kMsParMinute),
                     static_cast<int>(ms % kMsParMinute / kMsParSeconde), static_cast<int>(ms % kMsParSeconde), n);
}
}  // namespace

void CDateHeure::VersTexte(wchar_t* buffer, int n) const {
  if (n == ox::kChiffresDateHeure) {
    EcritChiffres(buffer, nAnnee, 4);
    EcritChiffres(buffer + 4, nMois, 2);
    EcritChiffres(buffer + 6, nJour, 2);
    EcritChiffres(buffer + 8, nMillisecondes / kMsParHeure, 2);
    EcritChiffres(buffer + 10, nMillisecondes % kMsParHeure / kMsParMinute, 2);
    EcritChiffres(buffer + 12, nMillisecondes % kMsParMinute / kMsParSeconde, 2);
    EcritChiffres(buffer + 14, nMillisecondes % kMsParSeconde, 3);
    buffer[ox::kChiffresDateHeure] = L'\0';
    return;
  }
  DateVersChiffres(buffer, nAnnee, nMois, nJour, n);
  // Starts on the terminator just written at place 8 and replaces it, so the date must come first;
  // n = 12 gives YYYYMMDDHHMM, and above 17 the time stops at nine digits.
  if (n > 8) HeureEnChiffres(nMillisecondes, buffer + 8, n - 8);
}

int CDateHeure::DateVersTexte(wchar_t* buffer) const {
  DateVersChiffres(buffer, nAnnee, nMois, nJour, 8);
  return 0;
}

int CDateHeure::HeureVersTexte(wchar_t* buffer, int n) const {
  if (n == 0)
    buffer[0] = L'\0';
  else
    HeureEnChiffres(nMillisecondes, buffer, n);
  return 0;
}

bool bEstChiffre(wchar_t unite, bool moinsPermis) {
  return (unite >= L'0' && unite <= L'9') || (moinsPermis && unite == L'-');
}

bool bQueDesChiffres(const wchar_t* texte, int n) {
  for (int i = 0; i < n; ++i)
    if (!bEstChiffre(texte[i], false)) return false;
  return true;
}

bool bLitEntierTexte(const wchar_t* texte, int& valeur) {
  // wcstol alone would accept leading spaces and signs; requiring a digit first refuses them. Text
  // after the digits is ignored, so 12ab reads as 12.
  if (texte == nullptr || !bEstChiffre(texte[0], false)) return false;
  valeur = static_cast<int>(wcstol(texte, nullptr, 10));
  return true;
}
