// Relative dates: with the clock stopped, every phrase is reached, with its counts and plurals.
#include <gtest/gtest.h>

#include "mask_test_support.h"
#include "masks/mask_texts.h"
#include "masks/relative_duration_mask.h"
#include "regional_settings_object.h"

namespace {

using ox::test::At;
using ox::test::FixedClock;
using ox::test::Text;
using Phrase = CMasqueDureeRelative::Phrase;

// Wednesdays of June 2024 at noon: early in the month for values ahead, late for values before.
const SYSTEMTIME kEarly = At(2024, 6, 12, 12, 0, 0);
const SYSTEMTIME kLate = At(2024, 6, 26, 12, 0, 0);

class RelativeDateTest : public testing::Test {
 protected:
  // Wednesday 12 June 2024, 12:00:00.
  FixedClock clock_{At(2024, 6, 12, 12, 0, 0)};
  ox::ScopedClock scoped_{clock_};

  std::wstring Show(CMasqueDureeRelative& mask, const wchar_t* stored) {
    CChaine out;
    mask.bFormateAffichage(stored, out, nullptr);
    return Text(out);
  }
};

struct PhraseCase {
  SYSTEMTIME now;
  const wchar_t* stored;
  bool timestamp;
  int32_t phrase;
  const wchar_t* shown;
};

class RelativePhraseTest : public RelativeDateTest, public testing::WithParamInterface<PhraseCase> {};

TEST_P(RelativePhraseTest, ReachesThePhraseOfTheDifference) {
  const PhraseCase& c = GetParam();
  clock_.Set(c.now);
  CMasqueDureeRelative mask(L"UseDateRelativeDurationMask", c.timestamp ? L"AAAAMMJJHHmmSS" : L"AAAAMMJJ");
  EXPECT_EQ(Show(mask, c.stored), c.shown);
  EXPECT_EQ(mask.nGetDernierePhrase(), c.phrase);
}

INSTANTIATE_TEST_SUITE_P(
    EveryPhrase, RelativePhraseTest,
    testing::Values(PhraseCase{kLate, L"20210626120000", true, Phrase::kPasseAnnees, L"3 years ago"},
                    PhraseCase{kLate, L"20230526120000", true, Phrase::kPasseAnnee, L"a year ago"},
                    PhraseCase{kLate, L"20240326120000", true, Phrase::kPasseMoisN, L"3 months ago"},
                    PhraseCase{kLate, L"20240526120000", true, Phrase::kPasseMois, L"a month ago"},
                    PhraseCase{kLate, L"20240612120000", true, Phrase::kPasseSemaines, L"2 weeks ago"},
                    PhraseCase{kLate, L"20240619120000", true, Phrase::kPasseSemaine, L"a week ago"},
                    PhraseCase{kLate, L"20240624120000", true, Phrase::kPasseJours, L"2 days ago"},
                    PhraseCase{kLate, L"20240625235959", true, Phrase::kHier, L"yesterday"},
                    PhraseCase{kLate, L"20240626090000", true, Phrase::kPasseHeures, L"3 hours ago"},
                    PhraseCase{kLate, L"20240626115900", true, Phrase::kPasseMinutes, L"1 minute ago"},
                    PhraseCase{kLate, L"20240626115930", true, Phrase::kPasseSecondes, L"30 seconds ago"},
                    PhraseCase{kEarly, L"20240612120000", true, Phrase::kMaintenant, L"now"},
                    PhraseCase{kEarly, L"20240612120030", true, Phrase::kFuturSecondes, L"in 30 seconds"},
                    PhraseCase{kEarly, L"20240612120130", true, Phrase::kFuturMinutes, L"in 1 minute"},
                    PhraseCase{kEarly, L"20240612140000", true, Phrase::kFuturHeures, L"in 2 hours"},
                    PhraseCase{kEarly, L"20240613000001", true, Phrase::kDemain, L"tomorrow"},
                    PhraseCase{kEarly, L"20240615120000", true, Phrase::kFuturJours, L"in 3 days"},
                    PhraseCase{kEarly, L"20240619120000", true, Phrase::kFuturSemaine, L"in a week"},
                    PhraseCase{kEarly, L"20240626120000", true, Phrase::kFuturSemaines, L"in 2 weeks"},
                    PhraseCase{kEarly, L"20240712120000", true, Phrase::kFuturMois, L"in a month"},
                    PhraseCase{kEarly, L"20240912120000", true, Phrase::kFuturMoisN, L"in 3 months"},
                    PhraseCase{kEarly, L"20250612120000", true, Phrase::kFuturAnnee, L"in a year"},
                    PhraseCase{kEarly, L"20280612120000", true, Phrase::kFuturAnnees, L"in 4 years"},
                    PhraseCase{kEarly, L"20240612", false, Phrase::kAujourdhui, L"today"},
                    PhraseCase{kEarly, L"20240611", false, Phrase::kHier, L"yesterday"},
                    PhraseCase{kEarly, L"20240613", false, Phrase::kDemain, L"tomorrow"}));

TEST_F(RelativeDateTest, AValueThatIsNoDateIsShownAsStored) {
  CMasqueDureeRelative mask(L"UseDateRelativeDurationMask", L"AAAAMMJJ");
  EXPECT_EQ(Show(mask, L"20241345"), L"20241345");
  EXPECT_EQ(Show(mask, L"junk"), L"junk");
}

TEST_F(RelativeDateTest, CapitalPhrasesStartWithACapitalLetterAfterTheValueIsWritten) {
  CMasqueDureeRelative mask(ox::kMasqueRelatifMajuscule, L"AAAAMMJJHHmmSS");
  EXPECT_EQ(Show(mask, L"20240612120130"), L"In 1 minute");
  // Phrases whose capital would be a date letter ("D" the day, "M" the month) keep their words.
  ox::SetChargeurTextesMasques([](int32_t identifier, std::wstring& text) {
    if (identifier != ox::kTextePhrasesRelatives) return false;
    for (int i = 0; i < 24; ++i) text += (i == 11 ? L"maintenant" : (i == 15 ? L"demain" : L"x")) + std::wstring(L"\n");
    return true;
  });
  CMasqueDureeRelative french(ox::kMasqueRelatifMajuscule, L"AAAAMMJJHHmmSS");
  CMasqueDureeRelative frenchDates(ox::kMasqueRelatifMajuscule, L"AAAAMMJJ");
  ox::SetChargeurTextesMasques(nullptr);
  EXPECT_EQ(Show(french, L"20240612120000"), L"Maintenant");
  EXPECT_EQ(Show(frenchDates, L"20240613"), L"Demain");
}

TEST_F(RelativeDateTest, TheContextGivesItsOwnPhrases) {
  CMasqueDureeRelative mask(L"UseDateRelativeDurationMask", L"AAAAMMJJHHmmSS");
  auto* french = ox::host::RegionalSettings::Create(ox::host::Language::French);
  mask.SetContexte(french, 0, 0);
  EXPECT_EQ(Show(mask, L"20240610120000"), L"il y a 2 jours");
  EXPECT_EQ(Show(mask, L"20240612090000"), L"il y a 3 heures");
  french->SetVersion(6);  // older objects have no phrases of their own
  CMasqueDureeRelative older(L"UseDateRelativeDurationMask", L"AAAAMMJJHHmmSS");
  older.SetContexte(french, 0, 0);
  EXPECT_EQ(Show(older, L"20240610120000"), L"2 days ago");
  french->nLibere();
}

TEST_F(RelativeDateTest, YearsAndMonthsCountWholeMonths) {
  auto* english = ox::host::RegionalSettings::Create(ox::host::Language::English);
  english->SetPhrase(Phrase::kPasseAnnees, L"RAA year(s) and RMM month(s) ago");
  english->SetPhrase(Phrase::kPasseJours, L"100% RJJ days ago, on JJ/MM %1 %n");
  CMasqueDureeRelative mask(L"UseDateRelativeDurationMask", L"AAAAMMJJHHmmSS");
  mask.SetContexte(english, 0, 0);
  // 15 November 2021 to 12 June 2024: two years and six whole months (the seventh is not reached).
  EXPECT_EQ(Show(mask, L"20211115120000"), L"2 years and 6 months ago");
  // A phrase from the host may hold percent signs and date letters: the signs stay text, the letters are filled.
  EXPECT_EQ(Show(mask, L"20240610120000"), L"100% 2 days ago, on 10/06 %1 %n");
  english->nLibere();
}

TEST_F(RelativeDateTest, MonthsAndWeeksCountWholeMonthsThenTheDaysLeft) {
  auto* english = ox::host::RegionalSettings::Create(ox::host::Language::English);
  english->SetPhrase(Phrase::kPasseMoisN, L"RMM month(s) and RWW week(s) ago");
  english->SetPhrase(Phrase::kFuturMoisN, L"in RMM month(s) and RWW week(s)");
  english->SetPhrase(Phrase::kPasseAnnee, L"RAA year(s) and RMM month(s) ago");
  CMasqueDureeRelative mask(L"UseDateRelativeDurationMask", L"AAAAMMJJHHmmSS");
  mask.SetContexte(english, 0, 0);
  struct Case {
    const wchar_t* stored;
    const wchar_t* shown;
  };
  // Now is Wednesday 12 June 2024 at noon. The plural of the whole phrase follows its leading unit.
  const Case cases[] = {
      // The 12th is not reached from the 20th: two whole months, then 31 - 20 + 12 = 23 days of March's length.
      {L"20240320120000", L"2 months and 3 weeks ago"},
      {L"20240312120000", L"3 months and 0 weeks ago"},
      {L"20240405120000", L"2 months and 1 weeks ago"},
      {L"20240930120000", L"in 3 months and 2 weeks"},
      // The 2nd is not reached from the 12th: the days left count from June, which has 30 (30 - 12 + 2 = 20).
      {L"20240902120000", L"in 2 months and 2 weeks"},
      // February 2024 has 29 days: 29 - 27 + 12 = 14 days left, and 29 - 21 + 12 = 20.
      {L"20240227120000", L"3 months and 2 weeks ago"},
      {L"20240221120000", L"3 months and 2 weeks ago"},
      // A year apart by the calendar but the anniversary not reached: no year, six whole months.
      {L"20231115120000", L"0 year and 6 month ago"},
  };
  for (const Case& c : cases) EXPECT_EQ(Show(mask, c.stored), c.shown) << c.stored;
  english->nLibere();
}

}  // namespace
