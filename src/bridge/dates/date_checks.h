// The checks behind dates and times: the date text "AAAAMMJJ", the time text "HHMMSSCC"
// and the day number from which the date masks derive the day of the week (1 January 1800 is day 1).
#ifndef BRIDGE_DATES_DATE_CHECKS_H_
#define BRIDGE_DATES_DATE_CHECKS_H_

#include <stdint.h>

// A date text of exactly eight digits, from year 1 on, without 5 to 14 October 1582; the outputs hold what
// was read before a failed test.
bool bLitDateAAAAMMJJ(const wchar_t* pszTexte, int32_t& nAnnee, int32_t& nMois, int32_t& nJour);
bool bDateAAAAMMJJValide(const wchar_t* pszTexte);
// A time text of up to eight digits, a shorter one standing for itself followed by zeros; characters after the
// eighth are not looked at. The empty text is midnight.
bool bLitHeureHHMMSSCC(const wchar_t* pszTexte, int32_t& nHeures, int32_t& nMinutes, int32_t& nSecondes,
                       int32_t& nCentiemes);
bool bHeureHHMMSSCCValide(const wchar_t* pszTexte);
// The day number of a valid date (year from 1, the day within its month); false with 0 otherwise.
bool bNumeroJour(int32_t nJour, int32_t nMois, int32_t nAnnee, int32_t& nNumero);

#endif  // BRIDGE_DATES_DATE_CHECKS_H_
