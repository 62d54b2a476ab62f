/*
 * Converts calendar dates to a continuous day number and back, joining the Julian and Gregorian
 * calendars at October 1582. Moving by days goes through that number, so month ends and the
 * skipped days need no handling there; moving by years edits the fields and clamps the day.
 * Functions that report failure with false leave their output arguments as they were.
 */
#include "core/time/calendar.h"

namespace {
constexpr int kJoursDesMois[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Julian day number of 15 October 1582, the first Gregorian day.
constexpr int32_t kPremierJourGregorien = 2'299'161;

bool bDateAvantReforme(int jour, int mois, int annee) {
  if (annee != ox::kAnneeReforme) return annee < ox::kAnneeReforme;
  return mois < ox::kMoisReforme || (mois == ox::kMoisReforme && jour < ox::kPremierJourSaute);
}
}  // namespace

bool bDateDansLaLacune(int jour, int mois, int annee) {
  return annee == ox::kAnneeReforme && mois == ox::kMoisReforme && jour >= ox::kPremierJourSaute &&
         jour <= ox::kDernierJourSaute;
}

bool bAnneeBissextileHistorique(int32_t annee) {
  if (annee % 4 != 0) return false;
  if (annee <= ox::kAnneeReforme) return true;
  return annee % 100 != 0 || annee % 400 == 0;
}

int nLongueurMois(int mois, int annee) {
  if (mois < 1 || mois > 12) return 0;
  if (mois == 2 && bAnneeBissextileHistorique(annee)) return 29;
  return kJoursDesMois[mois - 1];
}

// A month outside 1-12 has length 0, so a positive day then becomes 0.
int nJourBorne(int jour, int mois, int annee) {
  if (jour == 0 || mois == 0 || annee == 0) return jour;
  const int longueur = nLongueurMois(mois, annee);
  return jour < longueur ? jour : longueur;
}

int32_t nJourJulienDate(int jour, int mois, int annee) {
  // Must come before the choice of calendar: left as it is, 14 October 1582 would take the
  // Gregorian branch and share 2,299,160 with 4 October.
  if (bDateDansLaLacune(jour, mois, annee)) jour = ox::kDernierJourSaute + 1;
  // Years are counted from March, which puts the leap day last: January and February become months
  // 10 and 11 of the year before. 1 January 1800 gives a = 1, y = 6599, m = 10 and the result
  // 2,378,497, day number 1.
  const int64_t a = (14 - mois) / 12;
  const int64_t y = int64_t{annee} + 4800 - a;
  const int64_t m = mois + 12 * a - 3;
  const int64_t base = jour + (153 * m + 2) / 5 + 365 * y + y / 4;
  if (bDateAvantReforme(jour, mois, annee)) return static_cast<int32_t>(base - 32'083);
  return static_cast<int32_t>(base - y / 100 + y / 400 - 32'045);
}

bool bNumeroJour(int jour, int mois, int annee, int32_t& numero, bool verifie) {
  if (verifie && (jour < 1 || jour > 31 || mois < 1 || mois > 12 || annee < ox::kAnneeMin || annee > ox::kAnneeMax))
    return false;
  if (jour < 1 || jour > nLongueurMois(mois, annee)) return false;
  numero = nJourJulienDate(jour, mois, annee) - ox::kJourJulienAvantJourUn;
  return true;
}

// 0 is also the number of 31 December 1799, so it does not by itself prove an invalid date.
int32_t nNumeroJourDate(int jour, int mois, int annee) {
  int32_t numero = 0;
  return bNumeroJour(jour, mois, annee, numero, true) ? numero : 0;
}

bool bDateDepuisNumero(int32_t numero, int& jour, int& mois, int& annee) {
  if (numero > ox::kDernierNumeroJour) return false;
  const int64_t julien = int64_t{numero} + ox::kJourJulienAvantJourUn;
  if (julien < 0) return false;
  // The inverse of nJourJulienDate, Gregorian from the reform on and Julian before it.
  int64_t c = 0, siecles = 0;
  if (julien >= kPremierJourGregorien) {
    const int64_t a = julien + 32'044;
    siecles = (4 * a + 3) / 146'097;
    c = a - 146'097 * siecles / 4;
  } else {
    c = julien + 32'082;
  }
  const int64_t d = (4 * c + 3) / 1461;
  const int64_t e = c - 1461 * d / 4;
  const int64_t m = (5 * e + 2) / 153;
  // m counts from March, so m / 10 is 1 just for January and February and moves them into the next
  // year.
  const int64_t an = 100 * siecles + d - 4800 + m / 10;
  if (an < 0) return false;
  jour = static_cast<int>(e - (153 * m + 2) / 5 + 1);
  mois = static_cast<int>(m + 3 - 12 * (m / 10));
  annee = static_cast<int>(an);
  return true;
}

bool bAjouteJoursDate(int& jour, int& mois, int& annee, int32_t n) {
  int32_t numero = 0;
  if (!bNumeroJour(jour, mois, annee, numero, true)) return false;
  const int64_t cible = int64_t{numero} + n;
  if (cible > ox::kDernierNumeroJour || cible < INT32_MIN) return false;
  return bDateDepuisNumero(static_cast<int32_t>(cible), jour, mois, annee);
}

bool AjouteAnneesDate(int& jour, int& mois, int& annee, int n) {
  if (annee < ox::kAnneeMin || annee > ox::kAnneeMax) return false;
  annee += n;
  jour = nJourBorne(jour, mois, annee);
  return true;
}
