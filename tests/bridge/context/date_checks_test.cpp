// Date and time texts and day numbers.
#include <gtest/gtest.h>

#include "bridge/dates/date_checks.h"
#include "core/time/calendar.h"

namespace {

// Runs the date, time and day-number functions over literal tables. The tests share no state, and
// their cases fix one calendar: Julian up to 4 October 1582, Gregorian from 15 October, which is
// why 29 February 1500 exists and that of 1900 does not.
TEST(DateChecks, DateTexts) {
  struct Cas {
    const wchar_t* texte;
    bool valide;
  };
  const Cas cas[] = {
      {L"20240229", true},  {L"20000229", true},  {L"20230229", false}, {L"19000229", false},
      {L"15000229", true},  {L"15821004", true},  {L"15821015", true},  {L"15821005", false},
      {L"15821014", false}, {L"00000101", false}, {L"2024022", false},  {L"202402290", false},
      {L"2024O229", false}, {L"20241301", false}, {L"20240431", false}, {L"20240100", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(bDateAAAAMMJJValide(c.texte), c.valide) << c.texte;
  int32_t annee = 0;
  int32_t mois = 0;
  int32_t jour = 0;
  // All three fields are written before the range tests, so a false return still changes them.
  EXPECT_FALSE(bLitDateAAAAMMJJ(L"20241345", annee, mois, jour));
  EXPECT_EQ(jour, 45);  // what was read before the failed test
  EXPECT_EQ(mois, 13);
  EXPECT_EQ(annee, 2024);
}

TEST(DateChecks, TimeTexts) {
  struct Cas {
    const wchar_t* texte;
    bool valide;
  };
  // Missing fields are accepted, and so are a lone seventh digit and digits past the eighth.
  const Cas cas[] = {{L"", true},         {L"23", true},         {L"24", false},  {L"2360", false},  {L"235960", false},
                     {L"23595999", true}, {L"2359599912", true}, {L"23x", false}, {L"0000000", true}};
  for (const Cas& c : cas) EXPECT_EQ(bHeureHHMMSSCCValide(c.texte), c.valide) << c.texte;
  int32_t h = -1;
  int32_t m = -1;
  int32_t s = -1;
  int32_t cc = -1;
  EXPECT_TRUE(bLitHeureHHMMSSCC(L"0930", h, m, s, cc));
  EXPECT_EQ(h, 9);
  EXPECT_EQ(m, 30);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(cc, 0);
}

TEST(DateChecks, DayNumbers) {
  struct Cas {
    int32_t jour, mois, annee, numero;
  };
  // From 73049 for 1 January 2000, 24 years of 365 days, 6 leap days and 59 days give 81874.
  const Cas cas[] = {
      {1, 1, 1800, 1}, {31, 12, 1799, 0}, {1, 1, 2000, 73049}, {29, 2, 2024, 81874}, {15, 10, 1582, -79335}};
  for (const Cas& c : cas) {
    int32_t numero = 99;
    EXPECT_TRUE(bNumeroJour(c.jour, c.mois, c.annee, numero)) << c.annee;
    EXPECT_EQ(numero, c.numero) << c.annee;
  }
  int32_t numero = 0;
  bNumeroJour(1, 1, 1800, numero);
  EXPECT_EQ(((numero + 2) % 7 + 7) % 7, 3);  // a Wednesday
  bNumeroJour(15, 10, 1582, numero);
  // -79333 % 7 is -2 in C++, so 7 is added: 5, with Sunday as 0.
  EXPECT_EQ(((numero + 2) % 7 + 7) % 7, 5);  // a Friday
  for (const Cas& c : {Cas{30, 2, 2024, 0}, Cas{1, 13, 2024, 0}, Cas{1, 1, 0, 0}}) {
    numero = 99;
    EXPECT_FALSE(bNumeroJour(c.jour, c.mois, c.annee, numero));
    // Failure replaces the 99 by 0, which is also the number of 31 December 1799: the return value
    // tells them apart.
    EXPECT_EQ(numero, 0);
  }
  EXPECT_TRUE(bAnneeBissextileHistorique(-4));
  EXPECT_FALSE(bAnneeBissextileHistorique(-3));
  EXPECT_TRUE(bAnneeBissextileHistorique(1500));
  EXPECT_FALSE(bAnneeBissextileHistorique(1900));
}

}  // namespace
