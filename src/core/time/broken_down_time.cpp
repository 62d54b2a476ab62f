/*
 * Turns a packed date into separate calendar and clock fields, then into SYSTEMTIME, and answers
 * month lengths by plain Gregorian rules. The fields keep the C library's bases, month from 0 and
 * year from 1900, so both conversions shift by those offsets. Neither conversion checks ranges.
 */
#include "core/time/broken_down_time.h"

#include "core/time/date_time.h"

namespace {
constexpr int32_t kBaseAnnee = 1900;
constexpr int32_t kJoursDesMois[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr WORD kJourSemaineInconnu = 0xFFFF;
}  // namespace

void CDateDecomposee::Reinitialise() {
  nSecondes = nMinutes = nHeures = nMillisecondes = 0;
  nJour = 1;
  nMois = 0;
  nAnnee = -kBaseAnnee;
  nJourSemaine = nJourAnnee = -1;
}

void CDateDecomposee::DepuisDateHeure(const CDateHeure& date) {
  Reinitialise();
  nAnnee = int32_t{date.nAnnee} - kBaseAnnee;
  nMois = date.nMois == 0 ? 0 : date.nMois - 1;
  nJour = date.nJour == 0 ? 1 : date.nJour;
  const uint32_t ms = date.nMillisecondes;
  // Each remainder strips the larger units before the division: 45,296,789 ms gives 12, 34, 56 and
  // 789.
  nHeures = static_cast<int32_t>(ms / 3'600'000);
  nMinutes = static_cast<int32_t>(ms % 3'600'000 / 60'000);
  nSecondes = static_cast<int32_t>(ms % 60'000 / 1'000);
  nMillisecondes = static_cast<int32_t>(ms % 1'000);
}

int32_t CDateDecomposee::VersSYSTEMTIME(SYSTEMTIME& heure) const {
  heure.wYear = static_cast<WORD>(nAnnee + kBaseAnnee);
  heure.wMonth = static_cast<WORD>(nMois + 1);
  heure.wDayOfWeek = nJourSemaine == -1 ? kJourSemaineInconnu : static_cast<WORD>(nJourSemaine);
  heure.wDay = static_cast<WORD>(nJour);
  heure.wHour = static_cast<WORD>(nHeures);
  heure.wMinute = static_cast<WORD>(nMinutes);
  heure.wSecond = static_cast<WORD>(nSecondes);
  heure.wMilliseconds = static_cast<WORD>(nMillisecondes);
  return 1;
}

bool bAnneeBissextile(int32_t annee) { return annee % 4 == 0 && (annee % 400 == 0 || annee % 100 != 0); }

// Gregorian in every year, so February 1500 has 28 days here, while nLongueurMois gives it 29.
int32_t nJoursDansMois(int32_t annee, int32_t mois) {
  if (mois < 1 || mois > 12) return -1;
  if (mois == 2) return bAnneeBissextile(annee) ? 29 : 28;
  return kJoursDesMois[mois - 1];
}
