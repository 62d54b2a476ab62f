// CDateDecomposee: a date and time split into fields in the manner of the C library's broken-down time,
// plus milliseconds; the scheduling controls convert packed dates to SYSTEMTIME through it.
#ifndef CORE_TIME_BROKEN_DOWN_TIME_H_
#define CORE_TIME_BROKEN_DOWN_TIME_H_

#include <windows.h>

#include <stdint.h>

class CDateHeure;

class CDateDecomposee {
 public:
  CDateDecomposee() { Reinitialise(); }
  virtual ~CDateDecomposee() = default;

  // The year 0, 1 January, midnight; weekday and day of the year not computed (-1).
  void Reinitialise();
  // From a packed date: a month or day of 0 reads as January or the 1st.
  void DepuisDateHeure(const CDateHeure& date);
  // Copies every field into SYSTEMTIME; a weekday not computed becomes 0xFFFF. Answers 1.
  int32_t VersSYSTEMTIME(SYSTEMTIME& heure) const;

  int32_t nSecondes;
  int32_t nMinutes;
  int32_t nHeures;
  int32_t nJour;         // 1 to 31
  int32_t nMois;         // 0 to 11
  int32_t nAnnee;        // year minus 1900
  int32_t nJourSemaine;  // -1 when not computed
  int32_t nJourAnnee;    // -1 when not computed
  int32_t nReserve = 0;  // never set by the library
  int32_t nMillisecondes;
};

// Gregorian leap years, negative years following the same remainders.
bool bAnneeBissextile(int32_t annee);
// Days of the month 1-12 of the year; -1 for a month out of range.
int32_t nJoursDansMois(int32_t annee, int32_t mois);

#endif  // CORE_TIME_BROKEN_DOWN_TIME_H_
