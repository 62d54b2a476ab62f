// Calendar arithmetic on a continuous day number, in which 1 January 1800 is day 1.
//
// From 15 October 1582 on the count is the Gregorian one; before it the Julian calendar holds, so
// that 4 October 1582 is the day before 15 October 1582 and the days 5 to 14 October 1582 (which
// never existed) take the number of 15 October. The count is the Julian day number shifted by
// `kJourJulienAvantJourUn`, so both answer the same question.
#ifndef CORE_TIME_CALENDAR_H_
#define CORE_TIME_CALENDAR_H_

#include <cstdint>

namespace ox {
// Julian day number of 31 December 1799, day 0 of our count.
inline constexpr int32_t kJourJulienAvantJourUn = 2'378'496;
// 31 December 9999, the largest day number.
inline constexpr int32_t kDernierNumeroJour = 2'994'988;
inline constexpr int32_t kAnneeMin = 1;
inline constexpr int32_t kAnneeMax = 9999;
inline constexpr int32_t kMillisecondesParJour = 86'400'000;
// The Gregorian reform: 4 October 1582 was followed by 15 October, the days 5 to 14 never existed.
inline constexpr int32_t kAnneeReforme = 1582;
inline constexpr int32_t kMoisReforme = 10;
inline constexpr int32_t kPremierJourSaute = 5;
inline constexpr int32_t kDernierJourSaute = 14;
}  // namespace ox

// Leap years of the historical calendar: every year divisible by 4 up to 1582 (negative years included, -4 is
// one); from 1583 on, not the centuries that 400 does not divide.
bool bAnneeBissextileHistorique(int32_t annee);
// One of the days 5 to 14 October 1582, which the reform skipped.
bool bDateDansLaLacune(int jour, int mois, int annee);
// Days in the month (1-12) of the historical calendar; 0 for a month out of range.
int nLongueurMois(int mois, int annee);
// The day clamped to the month's length; unchanged when any of the three is 0.
int nJourBorne(int jour, int mois, int annee);

// Julian day number of a calendar date (Julian calendar before 15 October 1582), without checks.
int32_t nJourJulienDate(int jour, int mois, int annee);
// The day number of a date. With `verifie`, the fields must be in their ranges (1-31, 1-12, 1-9999);
// in every case the day must exist in that month.
bool bNumeroJour(int jour, int mois, int annee, int32_t& numero, bool verifie);
// The checked day number, 0 when the date is not valid.
int32_t nNumeroJourDate(int jour, int mois, int annee);
// The date of a day number; false above 31 December 9999 or before the year 0.
bool bDateDepuisNumero(int32_t numero, int& jour, int& mois, int& annee);
// Moves a valid date by n days.
bool bAjouteJoursDate(int& jour, int& mois, int& annee, int32_t n);
// Moves the year by n (the result is not checked again) and clamps the day to the month's length.
bool AjouteAnneesDate(int& jour, int& mois, int& annee, int n);

#endif  // CORE_TIME_CALENDAR_H_
