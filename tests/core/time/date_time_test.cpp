/*
 * Checks dates, durations and their text forms against fixed values, and day numbers against
 * std::chrono as well. Dates are held as day, month, year and milliseconds since midnight;
 * arithmetic and differences are checked through the day number, in which 1 January 1800 is day 1.
 * Durations are signed 64-bit millisecond counts, written to text and read back. The later tests
 * carry the same packed date into SYSTEMTIME, a string and a memory stream.
 */
#include "core/time/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/system/clock.h"
#include "core/time/calendar.h"
#include "core/time/duration.h"

namespace {

// Fills the fields directly, with no check, so that tests can also build impossible dates such as
// 30/2/2000 or month 0.
CDateHeure Date(int jour, int mois, int annee, uint32_t ms = 0) {
  CDateHeure date;
  date.nJour = static_cast<uint8_t>(jour);
  date.nMois = static_cast<uint8_t>(mois);
  date.nAnnee = static_cast<uint16_t>(annee);
  date.nMillisecondes = ms;
  return date;
}

void ExpectDate(const CDateHeure& date, int jour, int mois, int annee) {
  EXPECT_EQ(date.nJour, jour);
  EXPECT_EQ(date.nMois, mois);
  EXPECT_EQ(date.nAnnee, annee);
}

TEST(DayNumber, AgreesWithStdChronoFrom1800To2400) {
  using namespace std::chrono;
  const sys_days origine = year{1800} / January / 1;
  const sys_days fin = year{2400} / December / 31;
  for (sys_days jour = origine; jour <= fin; jour += days{1}) {
    const year_month_day ymd{jour};
    const int j = static_cast<int>(unsigned(ymd.day())), m = static_cast<int>(unsigned(ymd.month()));
    const int a = int(ymd.year());
    // The + 1 is there because the count starts at 1: for 1 January 1800 the difference is 0 and
    // the expected number 1.
    const int32_t attendu = static_cast<int32_t>((jour - origine).count()) + 1;
    ASSERT_EQ(nNumeroJourDate(j, m, a), attendu) << a << "-" << m << "-" << j;
    // c_encoding counts from Sunday as 0 to Saturday as 6, and nJourSemaine must use the same
    // numbering.
    ASSERT_EQ(Date(j, m, a).nJourSemaine(), static_cast<int>(weekday{jour}.c_encoding())) << attendu;
    int jj = 0, mm = 0, aa = 0;
    ASSERT_TRUE(bDateDepuisNumero(attendu, jj, mm, aa));
    // Day and month are folded into one number so that a single assertion covers both: 31 December
    // gives 311200. The month part stays below 10000, so two different pairs cannot collide.
    ASSERT_EQ(jj * 10000 + mm * 100, j * 10000 + m * 100);
    ASSERT_EQ(aa, a);
  }
}

TEST(DayNumber, LandmarksAndLimits) {
  EXPECT_EQ(nNumeroJourDate(1, 1, 1800), 1);
  EXPECT_EQ(nNumeroJourDate(31, 12, 1799), 0);  // day 0: the checked form cannot tell it from failure
  // 200 years of 365 days make 73,000, the 48 leap days from 1804 to 1996 (1900 has none) make
  // 73,048, and counting from 1 gives 73,049.
  EXPECT_EQ(nNumeroJourDate(1, 1, 2000), 73'049);
  EXPECT_EQ(Date(1, 1, 2000).nJourSemaine(), 6);
  EXPECT_EQ(nNumeroJourDate(31, 12, 9999), 2'994'988);
  int j = 0, m = 0, a = 0;
  ASSERT_TRUE(bDateDepuisNumero(2'994'988, j, m, a));
  EXPECT_EQ(j * 1000000 + m * 10000 + a, 31 * 1000000 + 12 * 10000 + 9999);
  EXPECT_FALSE(bDateDepuisNumero(2'994'989, j, m, a));
  EXPECT_EQ(nNumeroJourDate(29, 2, 1900), 0);
  // 29 February comes 31 + 28 = 59 days after 1 January.
  EXPECT_EQ(nNumeroJourDate(29, 2, 2000), 73'049 + 59);
  EXPECT_EQ(nNumeroJourDate(1, 13, 2000), 0);
  EXPECT_EQ(nNumeroJourDate(1, 1, 10000), 0);
  int32_t numero = 0;
  EXPECT_TRUE(bNumeroJour(1, 1, 10000, numero, false));  // without the check, only the month length counts
}

TEST(DayNumber, BeforeTheReformTheJulianCalendarHoldsAndTheCountStaysContinuous) {
  // The day after 4 October 1582 is the 15th: ten dates are skipped but no day number is.
  EXPECT_EQ(nNumeroJourDate(4, 10, 1582) + 1, nNumeroJourDate(15, 10, 1582));
  EXPECT_NE(nNumeroJourDate(29, 2, 1500), 0);  // a Julian leap year
  EXPECT_EQ(nNumeroJourDate(29, 2, 1500) + 1, nNumeroJourDate(1, 3, 1500));
  // Walks over numbers rather than dates, since the skipped dates of 1582 have no number of their
  // own. Numbers here are negative, so a caller cannot take a negative result for a failure.
  for (int32_t n = nNumeroJourDate(1, 1, 1400); n < nNumeroJourDate(1, 1, 1700); ++n) {
    int j = 0, m = 0, a = 0;
    ASSERT_TRUE(bDateDepuisNumero(n, j, m, a));
    ASSERT_EQ(nNumeroJourDate(j, m, a), n);
  }
  EXPECT_EQ(Date(15, 10, 1582).nJourJulien(), 2'299'161);
  EXPECT_EQ(Date(4, 10, 1582).nJourJulien(), 2'299'160);
  // A date inside the gap is not refused here: it gets the Julian day of 15 October.
  EXPECT_EQ(Date(10, 10, 1582).nJourJulien(), Date(15, 10, 1582).nJourJulien());
  EXPECT_EQ(Date(1, 1, 2000).nJourJulien(), 2'451'545);
}

TEST(DateHeure, Setters) {
  CDateHeure date = Date(1, 4, 2021);
  // A day from 1 to 31 that the month lacks is brought back to the month's last day and counts as
  // success; 40 is refused, yet still stored.
  EXPECT_TRUE(date.SetJour(31));
  EXPECT_EQ(date.nJour, 30);
  EXPECT_FALSE(date.SetJour(40));
  EXPECT_EQ(date.nJour, 40);
  date = Date(31, 1, 2021, 5 * 3'600'000 + 7);
  EXPECT_TRUE(date.SetMois(2));
  EXPECT_EQ(date.nJour, 28);
  EXPECT_FALSE(date.SetMois(13));
  EXPECT_EQ(date.nMois, 13);
  // Unlike SetJour and SetMois, a refused time setter leaves the old value in place.
  EXPECT_FALSE(date.SetHeure(24));
  EXPECT_EQ(date.nMillisecondes, 5u * 3'600'000 + 7);
  // Each setter replaces its own part of the millisecond count and keeps the others, so
  // 05:00:00.007 becomes 13:04:05.006 in four steps.
  EXPECT_TRUE(date.SetHeure(13));
  EXPECT_TRUE(date.SetMinute(4));
  EXPECT_TRUE(date.SetSeconde(5));
  EXPECT_TRUE(date.SetMilliseconde(6));
  EXPECT_EQ(date.nMillisecondes, 13u * 3'600'000 + 4 * 60'000 + 5 * 1000 + 6);
  EXPECT_FALSE(date.SetMinute(60));
  EXPECT_FALSE(date.SetSeconde(-1));
  EXPECT_FALSE(date.SetMilliseconde(1000));
  date = Date(29, 2, 2020);
  EXPECT_TRUE(date.SetAnnee(2021));
  EXPECT_EQ(date.nJour, 28);
  EXPECT_FALSE(date.SetAnnee(0));
}

TEST(DateHeure, Arithmetic) {
  CDateHeure date = Date(31, 1, 2021);
  EXPECT_TRUE(date.AjouteMois(1));
  ExpectDate(date, 28, 2, 2021);
  date = Date(15, 1, 2021);
  EXPECT_TRUE(date.AjouteMois(-1));
  ExpectDate(date, 15, 12, 2020);
  date = Date(15, 6, 2021);
  EXPECT_TRUE(date.AjouteMois(12));
  ExpectDate(date, 15, 6, 2022);
  // Minus 30 months is two years and six months back: June 2022 gives December 2019, with the year
  // borrowed once more than the whole years.
  EXPECT_TRUE(date.AjouteMois(-30));
  ExpectDate(date, 15, 12, 2019);
  date = Date(15, 0, 2021);
  EXPECT_FALSE(date.AjouteMois(1));
  date = Date(29, 2, 2020);
  EXPECT_TRUE(date.AjouteAnnees(1));
  ExpectDate(date, 28, 2, 2021);
  date = Date(1, 3, 2021);
  // One millisecond before midnight borrows a day, leaving the last millisecond of 28 February:
  // 86,400,000 - 1.
  EXPECT_TRUE(date.AjouteDuree(-1));
  ExpectDate(date, 28, 2, 2021);
  EXPECT_EQ(date.nMillisecondes, 86'399'999u);
  date = Date(1, 3, 2021, 10);
  EXPECT_TRUE(date.AjouteDuree(86'400'000LL * 2 + 5));
  ExpectDate(date, 3, 3, 2021);
  EXPECT_EQ(date.nMillisecondes, 15u);
  CDateHeure vide;
  // Adding to an empty date succeeds and changes nothing, so the result alone does not prove that
  // a date was there.
  EXPECT_TRUE(vide.AjouteJours(5));
  EXPECT_TRUE(vide.bEstVide());
  date = Date(31, 12, 9999);
  // Going past 31/12/9999 fails and leaves the date as it was.
  EXPECT_FALSE(date.AjouteJours(1));
  ExpectDate(date, 31, 12, 9999);
  date = Date(31, 12, 2020);
  EXPECT_TRUE(date.AjouteJours(-366));
  ExpectDate(date, 31, 12, 2019);
}

TEST(DateHeure, Differences) {
  int64_t ecart = 0;
  // The argument is subtracted from the object: one day, plus 1 ms, minus 2 ms.
  EXPECT_EQ(Date(2, 1, 2000, 1).nEcart(Date(1, 1, 2000, 2), ecart), 0);
  EXPECT_EQ(ecart, 86'400'000 - 1);
  EXPECT_EQ(Date(30, 2, 2000).nEcart(Date(1, 1, 2000), ecart), ox::kErreurDateInvalide);
  int32_t numero = 0;
  EXPECT_EQ(Date(0, 0, 0).nNumeroJour(numero), ox::kErreurDateInvalide);
  int32_t jours = 0;
  EXPECT_TRUE(bEcartJours(Date(1, 3, 2000), Date(28, 2, 2000), jours));
  EXPECT_EQ(jours, 2);  // across a leap day
  EXPECT_TRUE(bEcartJours(Date(1, 1, 1800), Date(1, 1, 2000), jours));
  EXPECT_EQ(jours, 1 - 73'049);
  EXPECT_FALSE(bEcartJours(Date(10, 1, 2000), Date(30, 2, 2000), jours));
  EXPECT_EQ(jours, nNumeroJourDate(10, 1, 2000));  // stored all the same, the invalid date as day 0
}

TEST(DateHeure, Texts) {
  wchar_t texte[32];
  const CDateHeure date = Date(5, 3, 2021, 13 * 3'600'000 + 4 * 60'000 + 5 * 1000 + 6);
  date.VersTexte(texte, 17);
  EXPECT_STREQ(texte, L"20210305130405006");
  // The length cuts the full yyyymmddhhmmssmmm form from the right, so 6 keeps the year and month.
  date.VersTexte(texte, 6);
  EXPECT_STREQ(texte, L"202103");
  date.VersTexte(texte, 12);
  EXPECT_STREQ(texte, L"202103051304");
  EXPECT_EQ(date.DateVersTexte(texte), 0);
  EXPECT_STREQ(texte, L"20210305");
  date.HeureVersTexte(texte, 4);
  EXPECT_STREQ(texte, L"1304");
  date.HeureVersTexte(texte, 0);
  EXPECT_STREQ(texte, L"");
  // Asking for 12 characters gives 9, all that a time of day has.
  date.HeureVersTexte(texte, 12);
  EXPECT_STREQ(texte, L"130405006");
  int valeur = -1;
  EXPECT_TRUE(bLitEntierTexte(L"42ab", valeur));
  EXPECT_EQ(valeur, 42);
  EXPECT_FALSE(bLitEntierTexte(L"-4", valeur));
  // Only the given number of characters is examined, so the letter in third place does not count
  // here.
  EXPECT_TRUE(bQueDesChiffres(L"12a", 2));
  EXPECT_FALSE(bQueDesChiffres(L"12a", 3));
  EXPECT_TRUE(bEstChiffre(L'-', true));
}

TEST(DateHeure, CurrentTimeComesFromTheClock) {
  struct FixedClock : ox::Clock {
    // SYSTEMTIME puts the day of the week before the day: 4 is Thursday and 29 the day of the
    // month.
    SYSTEMTIME LocalTime() const override { return SYSTEMTIME{2024, 2, 4, 29, 23, 59, 58, 999}; }
  } fixe;
  const ox::ScopedClock scoped(fixe);
  CDateHeure date;
  DateHeureCourante(date);
  ExpectDate(date, 29, 2, 2024);
  EXPECT_EQ(date.nMillisecondes, 86'398'999u);
}

TEST(Duration, StoredText) {
  const int64_t duree = 86'400'000 + 2 * 3'600'000 + 3 * 60'000 + 4 * 1000 + 5;
  wchar_t texte[ox::kTailleTexteDuree];
  // The text is the day count followed by nine fixed digits, hhmmssmmm: 1 02 03 04 005. The result
  // stays 10 for the negative duration, so it leaves out the minus sign.
  EXPECT_EQ(DureeVersTexte(duree, texte), 10);
  EXPECT_STREQ(texte, L"1020304005");
  EXPECT_EQ(DureeVersTexte(-duree, texte), 10);
  EXPECT_STREQ(texte, L"-1020304005");
  DureeVersTexte(0, texte);
  EXPECT_STREQ(texte, L"0000000000");
  int64_t lu = 0;
  EXPECT_EQ(nTexteVersDuree(lu, L"1020304005"), 0);
  EXPECT_EQ(lu, duree);
  // The full-width minus sign is accepted too. The literal is split because a hexadecimal escape
  // would otherwise swallow the digits that follow it.
  EXPECT_EQ(nTexteVersDuree(lu,
                            L"\xFF0D"
                            L"1020304005"),
            0);
  EXPECT_EQ(lu, -duree);
  EXPECT_EQ(nTexteVersDuree(lu, L"+123020304005"), 0);
  EXPECT_EQ(lu, duree + 122 * 86'400'000LL);
  // Nine digits hold only the time part; at least one day digit is required.
  EXPECT_EQ(nTexteVersDuree(lu, L"020304005"), ox::kErreurDureeTropCourte);
  const int64_t longue = -(1'000'000LL * 86'400'000 + 1);
  DureeVersTexte(longue, texte);
  EXPECT_STREQ(texte, L"-1000000000000001");
  EXPECT_EQ(nTexteVersDuree(lu, texte), 0);
  EXPECT_EQ(lu, longue);
}

TEST(Duration, MaskedText) {
  struct Cas {
    const wchar_t* texte;
    const wchar_t* masque;
    int64_t attendu;
  };
  // J takes as many digits as there are, while the other tokens have a fixed width. L is a decimal
  // fraction of a second, so ".5" gives 500 ms and ".25" gives 250.
  const Cas cas[] = {
      {L"12:34:56.789", L"HH:MM:SS.LLL", 12 * 3'600'000LL + 34 * 60'000 + 56 * 1000 + 789},
      {L"3 12:00", L"J HH:MM", 3 * 86'400'000LL + 12 * 3'600'000LL},
      {L"1234 01", L"J HH", 1234 * 86'400'000LL + 3'600'000LL},
      {L"-5 00", L"+J HH", -5 * 86'400'000LL},
      {L"5 00", L"+J HH", 5 * 86'400'000LL},
      {L"01.5", L"SS.L", 1000 + 500},
      {L"1.5", L"SS.L", 500},  // "SS" needs two digits: the lone one is passed over as a separator
      {L"07.25", L"SS.LL", 7000 + 250},
      {L"9", L"HH:MM", 0},  // too short for any token: separators only
  };
  for (const Cas& c : cas) {
    // Starts at -1 so that the case expecting 0 proves the function stored a result.
    int64_t duree = -1;
    EXPECT_EQ(nTexteVersDureeMasque(duree, c.texte, c.masque), 0);
    EXPECT_EQ(duree, c.attendu) << c.texte << " / " << c.masque;
  }
}

// A day count of many digits passes what 64 bits of milliseconds hold: an error, in both forms, and the largest
// count that holds is still read.
TEST(Duration, TooManyDays) {
  int64_t duree = 7;
  EXPECT_EQ(nTexteVersDureeMasque(duree, L"2512202612202612", L"J"), ox::kErreurDateInvalide);
  EXPECT_EQ(nTexteVersDuree(duree, L"99999999999999000000000"), ox::kErreurDateInvalide);
  EXPECT_EQ(duree, 7);
  // This many days leaves less than one day below the signed 64-bit limit, so one more would
  // overflow.
  EXPECT_EQ(nTexteVersDureeMasque(duree, L"106751991167", L"J"), 0);
  EXPECT_EQ(duree, 106'751'991'167LL * 86'400'000);
}

TEST(Duration, ExtractNumber) {
  // With true, missing digits count as zeros on the right, so "12" read over three places gives
  // 120; with false, a short text gives 0.
  EXPECT_EQ(nExtraitNombre(L"12", 0, 3, true), 120);
  EXPECT_EQ(nExtraitNombre(L"12", 0, 3, false), 0);
  EXPECT_EQ(nExtraitNombre(L"12", 2, 1, true), 0);
  EXPECT_EQ(nExtraitNombre(L"98765", 1, 3, false), 876);
  EXPECT_EQ(nExtraitNombre(nullptr, 0, 3, true), 0);
  EXPECT_EQ(nExtraitNombre(L"", 0, 3, true), 0);
}

}  // namespace

#include "core/time/broken_down_time.h"

namespace {

TEST(BrokenDownTime, FromPackedDateToSystemTime) {
  CDateDecomposee decomposee;
  // Day and month 0 come out as 1 in the SYSTEMTIME, which has no zero for either; 45,296,789 ms
  // is 12:34:56.789.
  decomposee.DepuisDateHeure(Date(0, 0, 2024, 45'296'789));
  SYSTEMTIME heure{};
  EXPECT_EQ(decomposee.VersSYSTEMTIME(heure), 1);
  EXPECT_EQ(heure.wYear, 2024);
  EXPECT_EQ(heure.wMonth, 1);
  EXPECT_EQ(heure.wDay, 1);
  EXPECT_EQ(heure.wHour, 12);
  EXPECT_EQ(heure.wMinute, 34);
  EXPECT_EQ(heure.wSecond, 56);
  EXPECT_EQ(heure.wMilliseconds, 789);
  EXPECT_EQ(heure.wDayOfWeek, 0xFFFF);
  EXPECT_EQ(decomposee.nMois, 0);
  decomposee.Reinitialise();
  EXPECT_EQ(decomposee.nAnnee, -1900);
}

TEST(BrokenDownTime, MonthLengths) {
  EXPECT_EQ(nJoursDansMois(1900, 2), 28);
  EXPECT_EQ(nJoursDansMois(2000, 2), 29);
  EXPECT_EQ(nJoursDansMois(2023, 13), -1);
  EXPECT_EQ(nJoursDansMois(2023, 4), 30);
  // Negative years follow the same rule by 4 and 100.
  EXPECT_TRUE(bAnneeBissextile(-4));
  EXPECT_FALSE(bAnneeBissextile(-100));
}

}  // namespace

#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"

namespace {

TEST(DateHeure, StringAndStreamForms) {
  const CDateHeure date = Date(5, 3, 2021, 13 * 3'600'000 + 4 * 60'000 + 5 * 1000 + 6);
  EXPECT_STREQ(date.sVersChaine().psz(), L"20210305130405006");
  CFluxMemoire flux;
  // The stored form is two 32-bit integers: day in the low byte, month in the next, year in the
  // upper half, then the milliseconds.
  flux.EcritEntier(5u | 3u << 8 | 2021u << 16);
  flux.EcritEntier(47'045'006u);
  // Writing leaves the position at the end, so the stream is rewound before reading.
  flux.Positionne(0, ox::kSeekFromStart);
  CDateHeure lue;
  LitDateHeure(flux, lue);
  ExpectDate(lue, 5, 3, 2021);
  EXPECT_EQ(lue.nMillisecondes, 47'045'006u);
  EXPECT_EQ(flux.nPosition(), 8u);
}

}  // namespace
