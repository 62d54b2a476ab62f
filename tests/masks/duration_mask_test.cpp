// Duration masks: the leading units shown up to the field limit, unit suffixes, and reading typed durations.
#include <gtest/gtest.h>

#include <random>

#include "core/time/date_time.h"
#include "core/time/duration.h"
#include "mask_test_support.h"
#include "masks/duration_mask.h"
#include "regional_settings_object.h"

namespace {

using ox::test::Text;

// Durations are whole milliseconds, so kDay is 86,400,000.
constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

std::wstring Shown(const wchar_t* mask, int64_t duration, bool edit = false) {
  CMasqueDuree m(mask);
  return m.Formate(duration, edit);
}

// Returns the duration the mask reads from the typed text, or -1 when it refuses. The stored text
// starts as a marker word, and finding it untouched after sLitSaisie means refusal. No text typed
// in these tests stands for minus one millisecond, so -1 is free for that use.
int64_t Read(const wchar_t* typed, const wchar_t* mask = ox::kMasqueDureeDefaut) {
  CMasqueDuree m(mask);
  CChaine stored;
  stored.Affecte(L"unchanged");
  m.sLitSaisie(typed, stored);
  if (Text(stored) == L"unchanged") return -1;
  int64_t duration = 0;
  EXPECT_EQ(nTexteVersDuree(duration, stored.psz()), 0);
  return duration;
}

struct ShowCase {
  const wchar_t* mask;
  int64_t duration;
  bool edit;
  const wchar_t* shown;
};

class DurationShowTest : public testing::TestWithParam<ShowCase> {};

TEST_P(DurationShowTest, ShowsTheLeadingUnits) {
  const ShowCase& c = GetParam();
  EXPECT_EQ(Shown(c.mask, c.duration, c.edit), c.shown);
}

// Without the edit flag the default mask stops after two units, so 1 day 2 h 3 min loses its
// minutes; with the flag it goes down to the hundredths. A mask with no day unit folds days into
// hours: 24 + 2 gives 26. With SS.CC, 995 ms is 99.5 hundredths, which rounds to 100 and carries
// into the seconds as 01.00.
INSTANTIATE_TEST_SUITE_P(
    Masks, DurationShowTest,
    testing::Values(ShowCase{ox::kMasqueDureeDefaut, kDay + 2 * kHour + 3 * kMinute, false, L"1 j 02 h "},
                    ShowCase{ox::kMasqueDureeDefaut, 5 * kSecond, false, L"05 s 00"},
                    ShowCase{ox::kMasqueDureeDefaut, kDay + 2 * kHour + 3 * kMinute + 4 * kSecond + 50, true,
                             L"1 j 02 h 03 m 04 s 05"},
                    ShowCase{L"HH:MM", kDay + 2 * kHour + 5 * kMinute, false, L"26:05 m"},
                    ShowCase{L"MM", 7 * kMinute, false, L"07 m"},
                    // A count of units longer than any number: all the units show, as with a large count.
                    ShowCase{L"99999999999999999999HH:MM", kDay + 2 * kHour + 5 * kMinute, false, L"26:05 m"},
                    ShowCase{L"HH h MM", -90 * kMinute, false, L"-01 h 30"},
                    ShowCase{L"SS\\sCCC", 2 * kSecond + 5, false, L"02s005"},
                    ShowCase{L"SS.CC", 995, false, L"01.00 cs"},
                    ShowCase{L"DureeProjetMask", 5 * kSecond, false, L"05 s 00"}));

TEST(DurationMaskTest, ReadsTheUnitWordAndTheNumbersBeforeIt) {
  EXPECT_EQ(Read(L"1 h 30"), -1);  // the last word must be a unit
  EXPECT_EQ(Read(L"1 h 30 m"), 90 * kMinute);
  // A number with no word of its own takes the unit just above the next one, so the 2 before 5 s
  // counts minutes.
  EXPECT_EQ(Read(L"2 5 s"), 2 * kMinute + 5 * kSecond);
  // A number may exceed its unit: 60 + 90 minutes make 150, which is 2 h 30.
  EXPECT_EQ(Read(L"1 h 90 m"), 2 * kHour + 30 * kMinute);
  EXPECT_EQ(Read(L"-3 j"), -3 * kDay);
  EXPECT_EQ(Read(L"250 ms"), 250);
  // Numbers too large for a duration are refused rather than wrapped round.
  EXPECT_EQ(Read(L"99999999999999999999 s"), -1);
  // The count itself fits in 64 bits, but in milliseconds it is about 8.6e19, past the limit near
  // 9.2e18.
  EXPECT_EQ(Read(L"999999999999 j"), -1);
  EXPECT_EQ(Read(L"999999999999 j 00 h 00 m 00 s 00"), -1);
}

TEST(DurationMaskTest, RefusesOnlyTheSpaceWhileTyping) {
  CMasqueDuree mask(ox::kMasqueDureeDefaut);
  CChaine text;
  // handled starts at 1 so that the last check proves the mask wrote the 0. An accepted key with
  // handled at 0 is left for the edit control to insert.
  int32_t start = 0, end = 0, handled = 1;
  wchar_t c = L' ';
  EXPECT_FALSE(mask.bTraiteCaractere(c, start, end, text, handled));
  c = L'5';
  EXPECT_TRUE(mask.bTraiteCaractere(c, start, end, text, handled));
  EXPECT_EQ(handled, 0);
}

// The edit form reads back as the same duration, over generated durations.
TEST(DurationMaskTest, EditFormsReadBackAsTheSameDuration) {
  std::mt19937_64 random(42);
  for (const wchar_t* mask : {ox::kMasqueDureeDefaut, L"HH:MM:SS", L"J j HH h MM m SS s CCC", L"MM m SS s"}) {
    CMasqueDuree m(mask);
    const bool millis = std::wstring_view(mask).find(L"CCC") != std::wstring_view::npos;
    // CCC also contains CC, so milliseconds must be ruled out before the mask counts as one of
    // hundredths.
    const bool hundredths = !millis && std::wstring_view(mask).find(L"CC") != std::wstring_view::npos;
    for (int i = 0; i < 300; ++i) {
      const bool hours = std::wstring_view(mask).find(L'H') != std::wstring_view::npos;
      int64_t duration = static_cast<int64_t>(random() % (hours ? 40 * kDay : kHour));
      // Drops what the mask cannot show, or the round trip could not be exact: 12,345 becomes
      // 12,340 with hundredths and 12,000 with seconds as the last unit.
      if (!millis) duration -= duration % (hundredths ? 10 : kSecond);
      if (random() % 4 == 0) duration = -duration;
      wchar_t stored[ox::kTailleTexteDuree];
      DureeVersTexte(duration, stored);
      CChaine shown, back;
      m.FormateEdition(stored, shown);
      m.sLitSaisie(shown.psz(), back);
      int64_t read = 0;
      ASSERT_EQ(nTexteVersDuree(read, back.pszOuVide()), 0) << mask << " shows " << shown.pszOuVide();
      EXPECT_EQ(read, duration) << mask << " shows " << shown.pszOuVide();
    }
  }
}

TEST(DurationMaskTest, TheProjectMaskComesFromTheContext) {
  CMasqueDuree mask(L"DureeProjetMask");
  EXPECT_EQ(mask.Formate(90 * kMinute, false), L"01 h 30 m ");
  auto* settings = ox::host::RegionalSettings::Create(ox::host::Language::French);
  settings->SetProjectDurationMask(L"HH:MM");
  mask.SetContexte(settings, 0, 0);
  EXPECT_EQ(mask.Formate(90 * kMinute, false), L"01:30 m");
  settings->SetProjectDurationMask(L"");
  mask.SetContexte(settings, 0, 0);
  EXPECT_EQ(mask.Formate(90 * kMinute, false), L"01 h 30 m ");
  // The mask lives until the end of the scope, after settings is released, so its context is
  // cleared first.
  mask.SetContexte(nullptr, 0, 0);
  settings->nLibere();
}

}  // namespace
