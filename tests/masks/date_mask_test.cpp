// Date and time masks: formatting through mask letters, reading texts back, typing field by field in an edit
// and deleting.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "bridge/values/value.h"
#include "mask_test_support.h"
#include "masks/date_mask.h"
#include "regional_settings_object.h"

namespace {

using ox::test::At;
using ox::test::FixedClock;
using ox::test::MaskedEdit;
using ox::test::Text;

// Checks CMasqueDate in both directions: stored digits are shown through a mask, typed text is
// read back into stored digits, and keystrokes are played into a simulated edit. The three small
// helpers wrap one call each and hand back a std::wstring; this one drops the success result, so
// tests that care about a refusal call bLitSaisie themselves. The fixture fixes the clock at 15
// June 2024, 10:30, because parts missing from a typed text are taken from the current date.
// Tables cover formatting and reading, and a generated round trip ties the edit form to the
// reader.
std::wstring Display(CMasqueDate& mask, const wchar_t* stored, uint32_t flags = 0) {
  CChaine out;
  mask.bLitSaisie(stored, out, flags);
  return Text(out);
}

// The way back from display to storage. A text that leaves out a field the mask demands gives an
// empty result: "05/03" read through JJ/MM/AAAA, for example.
std::wstring Stored(CMasqueDate& mask, const wchar_t* typed, uint32_t flags = 0) {
  CChaine out;
  mask.sFormate(typed, out, flags);
  return Text(out);
}

// Gives the form shown while editing, which differs from Display: month names become numbers and
// single-letter fields get two digits.
std::wstring Edit(CMasqueDate& mask, const wchar_t* stored) {
  CChaine out;
  mask.FormateEdition(stored, out);
  return Text(out);
}

class DateMaskTest : public testing::Test {
 protected:
  FixedClock clock_{At(2024, 6, 15, 10, 30)};
  // Has to be declared after clock_: members are built in order and destroyed in reverse, so the
  // scope that refers to the clock begins after it exists and ends before it goes.
  ox::ScopedClock scoped_{clock_};
};

// The storage picture tells how the stored digits are laid out. By default a date is stored as
// year, month, day and a time as hours, minutes, seconds.
struct FormatCase {
  const wchar_t* mask;
  const wchar_t* storage;  // null: the kind's default
  bool date;
  const wchar_t* stored;
  const wchar_t* shown;
};

class DateFormatTest : public DateMaskTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(DateFormatTest, WritesTheStoredValueThroughTheMask) {
  const FormatCase& c = GetParam();
  CMasqueDate mask(c.mask, c.date, c.storage);
  EXPECT_EQ(Display(mask, c.stored), c.shown);
}

// Letter counts decide the form: J gives 5, JJ gives 05, Jjj gives Tue and JJJJ gives Tuesday. MM
// is the month in a date but the minutes in a time; a mask with both writes the minutes as mm. An
// empty or all-zero date shows placeholders, while an empty mask shows nothing. Hour 0 is 12 AM
// and hour 15 is 03 PM.
INSTANTIATE_TEST_SUITE_P(
    Letters, DateFormatTest,
    testing::Values(FormatCase{L"JJ/MM/AAAA", nullptr, true, L"20240305", L"05/03/2024"},
                    FormatCase{L"J/M/AA", nullptr, true, L"20240305", L"5/3/24"},
                    FormatCase{L"JJJJ JJ MMMM AAAA", nullptr, true, L"20240305", L"Tuesday 05 March 2024"},
                    FormatCase{L"Jjj", nullptr, true, L"20240305", L"Tue"},
                    FormatCase{L"(MMM. AAAA) J", nullptr, true, L"20240305", L"(Mar. 2024) 5"},
                    FormatCase{L"L", nullptr, true, L"20240310", L"S"},
                    FormatCase{L"JJ/MM/AAAA", nullptr, true, L"00000000", L"__/__/____"},
                    FormatCase{L"JJ/MM/AAAA", nullptr, true, L"", L"__/__/____"},
                    FormatCase{L"", nullptr, true, L"20240305", L""},
                    FormatCase{L"HH:MM", nullptr, false, L"143000", L"14:30"},
                    FormatCase{L"HH:MM AM", nullptr, false, L"000000", L"12:00 AM"},
                    FormatCase{L"HH:MM AM", nullptr, false, L"150000", L"03:00 PM"},
                    FormatCase{L"HH:MM AM", nullptr, false, L"120000", L"12:00 PM"},
                    FormatCase{L"H:MM:SS:CC", L"HHMMSSCC", false, L"09050745", L"9:05:07:45"},
                    FormatCase{L"JJ/MM/AAAA HH:mm", L"AAAAMMJJHHmmSS", true, L"20240305143000", L"05/03/2024 14:30"},
                    FormatCase{L"mmm AAAA", L"AAAAMMJJHHmmSS", true, L"20240305143000", L"mar 2024"}));

TEST_F(DateMaskTest, LowerCaseLettersAreNormalisedWithTheirFlag) {
  CMasqueDate mask(L"jj/mm/aaaa", true);
  CMasqueDate upper(L"JJ/MM/AAAA", true);
  EXPECT_EQ(Display(mask, L"20240305", ox::kLettresMinuscules), Display(upper, L"20240305"));
  CMasqueDate stamp(L"jj mmm aaaa HH:mm", true, L"AAAAMMJJHHmmSS");
  // With the flag the shortened month is followed by a full stop, "mar."; without it the same
  // three letters give plain "mar" in the table above.
  EXPECT_EQ(Display(stamp, L"20240305143000", ox::kLettresMinuscules), L"05 mar. 2024 14:30");
}

TEST_F(DateMaskTest, ShortMonthNamesKeepTheLetterThatTellsJuneFromJuly) {
  CMasqueDate mask(L"MMM", true);
  wchar_t name[31];
  struct ContextFreeNames {
    int month;
    const wchar_t* name;
  };
  // Months count from 1, and flag 1 asks for the short name.
  mask.GetNomMois(7, 1, name);
  EXPECT_STREQ(name, L"Jul");
  mask.GetNomMois(5, 1, name);
  EXPECT_STREQ(name, L"May");
  // May is already complete in three letters, so it shows without a full stop even though the flag
  // is given.
  EXPECT_EQ(Display(mask, L"20240505", ox::kLettresMinuscules), L"May");
}

TEST_F(DateMaskTest, DayNamesAndDesignatorsWithoutAContext) {
  CMasqueDate mask(L"JJJJ", true);
  struct Cas {
    int32_t jour;
    uint32_t flags;
    int32_t capacite;
    const wchar_t* nom;
  };
  // Days run from 0 for Sunday to 6 for Saturday. Flag 1 shortens the name to three letters and 8
  // puts it in lower case. The capacity includes the terminator, so 4 cuts Friday to "Fri". Day 7
  // is out of range and gives an empty name of length 0.
  for (const Cas& c : {Cas{0, 0, 31, L"Sunday"}, Cas{1, 0, 31, L"Monday"}, Cas{6, 1, 31, L"Sat"},
                       Cas{3, 8, 31, L"wednesday"}, Cas{5, 0, 4, L"Fri"}, Cas{7, 0, 31, L""}}) {
    // Filled beforehand so that the out-of-range day has to write an empty string, not merely
    // leave the buffer alone.
    wchar_t nom[31] = L"garbage";
    EXPECT_EQ(mask.nGetNomJour(c.jour, c.flags, nom, c.capacite), int32_t(wcslen(c.nom))) << c.jour;
    EXPECT_STREQ(nom, c.nom) << c.jour;
  }
  CChaine designateur;
  mask.GetDesignateur(true, designateur);
  EXPECT_EQ(Text(designateur), L"AM");
  mask.GetDesignateur(false, designateur);
  EXPECT_EQ(Text(designateur), L"PM");
}

// The system's own names, as the user's locale writes them.
std::wstring SystemText(WORD day, WORD month, WORD year, const wchar_t* picture) {
  SYSTEMTIME st{};
  st.wYear = year;
  st.wMonth = month;
  st.wDay = day;
  wchar_t buffer[64] = {};
  GetDateFormatW(LOCALE_USER_DEFAULT, 0, &st, picture, buffer, 64);
  return buffer;
}

TEST_F(DateMaskTest, AContextOfSystemSettingsGivesTheSystemsNamesAndMask) {
  auto* system = ox::host::RegionalSettings::Create(ox::host::Language::French);
  // The settings are created as French but told to use the system for part of them, so the names
  // expected below are those of the user's locale.
  system->SetUseSystem(false, true, false, false);
  CMasqueDate mask(L"JJJJ", true);
  mask.SetContexte(system, 0, 0);
  // 3 October 2010 was a Sunday.
  for (int32_t jour = 0; jour <= 6; ++jour) {
    // Day 0 is formatted from 3 October and day 6 from 9 October, which runs from Sunday to
    // Saturday.
    const std::wstring attendu = SystemText(WORD(3 + jour), 10, 2010, L"dddd");
    ASSERT_FALSE(attendu.empty());
    wchar_t nom[31] = L"garbage";
    EXPECT_EQ(mask.nGetNomJour(jour, 0, nom, 31), int32_t(attendu.size())) << jour;
    EXPECT_EQ(std::wstring(nom), attendu) << jour;
    mask.nGetNomJour(jour, 1, nom, 31);
    // The short form is the first three characters of the full name, not the abbreviation the
    // locale itself would use.
    EXPECT_EQ(std::wstring(nom), attendu.substr(0, 3)) << jour;
  }
  wchar_t mois[31];
  mask.GetNomMois(3, 0, mois);
  // The picture includes the day because some languages inflect the month name after a day number.
  // The two digits "01" are then cut off, leaving the name alone.
  EXPECT_EQ(std::wstring(mois), SystemText(1, 3, 2000, L"ddMMMM").substr(2));
  mask.GetNomMois(3, 3, mois);
  EXPECT_EQ(std::wstring(mois), SystemText(1, 3, 2000, L"ddMMM").substr(2));

  // Read from right to left, the system's date mask is reversed character by character.
  CMasqueDate gauche(L"UseSystemMask", true);
  auto masque = [&gauche] {
    CChaine texte;
    gauche.bGetMasque(texte);
    return Text(texte);
  };
  gauche.SetContexte(system, 0, 0);
  std::wstring inverse = masque();
  // Makes sure the system picture was really translated to mask letters before its reversal is
  // compared.
  ASSERT_NE(inverse.find(L"AA"), std::wstring::npos);
  std::reverse(inverse.begin(), inverse.end());
  system->SetRightToLeft(true);
  gauche.SetContexte(system, 0, 0);
  EXPECT_EQ(masque(), inverse);
  // Gives up the test's own reference; the masks still hold theirs until they are destroyed at the
  // end of the test.
  system->nLibere();
}

TEST_F(DateMaskTest, ARecordIsWrittenThroughTheDisplayOrTheEditMask) {
  CMasqueDate mask(L"(MMM. AAAA) J", true);
  const SYSTEMTIME date = At(2024, 3, 5, 0, 0);
  CChaine out;
  mask.FormateDate(date, out, 0);
  EXPECT_EQ(Text(out), L"(Mar. 2024) 5");
  mask.FormateDate(date, out, ox::kFormeEdition);
  // The edit form starts at the first field, so the opening parenthesis is gone, the month name
  // has become 03 and the day is padded to 05.
  EXPECT_EQ(Text(out), L"03. 2024) 05");
}

TEST_F(DateMaskTest, TheEditFormKeepsOnlyLiteralsBetweenFields) {
  CMasqueDate mask(L"(MMM. AAAA) J", true);
  EXPECT_EQ(Edit(mask, L"20240305"), L"03. 2024) 05");
  CMasqueDate plain(L"JJJJ JJ/MM/AAAA", true);
  // The weekday name cannot be typed as a field, so it is dropped together with the space after
  // it.
  EXPECT_EQ(Edit(plain, L"20240305"), L"05/03/2024");
}

struct ReadCase {
  const wchar_t* mask;
  const wchar_t* typed;
  uint32_t flags;
  const wchar_t* stored;
};

class DateReadTest : public DateMaskTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(DateReadTest, ReadsTheTypedTextBack) {
  const ReadCase& c = GetParam();
  CMasqueDate mask(c.mask, true);
  EXPECT_EQ(Stored(mask, c.typed, c.flags), c.stored);
}

// Missing parts are filled in where the mask has no field for them: no day gives the 1st, no year
// gives 2024, and a day alone gives June 2024 from the fixed clock. Year 51 becomes 1951 with the
// sliding century and 2051 without. A part that the mask has but the text lacks makes the result
// empty.
INSTANTIATE_TEST_SUITE_P(Texts, DateReadTest,
                         testing::Values(ReadCase{L"JJ/MM/AAAA", L"05/03/2024", 0, L"20240305"},
                                         ReadCase{L"J/M/AAAA", L"5/3/2024", 0, L"20240305"},
                                         ReadCase{L"J/M/AAAA", L"15/3/2024", 0, L"20240315"},
                                         ReadCase{L"MM/AAAA", L"03/2024", 0, L"20240301"},
                                         ReadCase{L"JJ/MM", L"15/03", 0, L"20240315"},
                                         ReadCase{L"JJ", L"15", 0, L"20240615"},
                                         ReadCase{L"JJ/MM/AA", L"01/02/51", ox::kSiecleGlissant, L"19510201"},
                                         ReadCase{L"JJ/MM/AA", L"01/02/51", 0, L"20510201"},
                                         ReadCase{L"JJ MMMM AAAA", L"05 March 2024", 0, L"20240305"},
                                         ReadCase{L"JJ MMM AAAA", L"05 mar 2024", 0, L"20240305"},
                                         ReadCase{L"JJ/MM/AAAA", L"05/03", 0, L""},
                                         ReadCase{L"JJ/MM/AAAA", L"__/__/____", ox::kFormeEdition, L""}));

// The reader's own flags and rules, on the date record itself (0xFFFF: not given).
struct RecordCase {
  const wchar_t* mask;
  const wchar_t* text;
  uint32_t flags;
  bool read;
  WORD day, month, year;
};

class DateRecordTest : public DateMaskTest, public testing::WithParamInterface<RecordCase> {};

TEST_P(DateRecordTest, ReadsTheFieldsOfTheText) {
  const RecordCase& c = GetParam();
  CMasqueDate mask(c.mask, true);
  // Starts at zero, so a 0xFFFF found afterwards was put there by bLitDate to mark a field it did
  // not obtain.
  SYSTEMTIME d{};
  EXPECT_EQ(mask.bLitDate(c.text, c.mask, d, c.flags), c.read);
  EXPECT_EQ(d.wDay, c.day);
  EXPECT_EQ(d.wMonth, c.month);
  EXPECT_EQ(d.wYear, c.year);
}

constexpr WORD kNot = 0xFFFF;

// A refusal may still leave fields behind. When an exact literal fails, the day read before it
// stays at 5; when a strict rule fails at the end of the text, all three fields are unset although
// the date itself was legible.
INSTANTIATE_TEST_SUITE_P(
    Rules, DateRecordTest,
    testing::Values(
        // Literals: any character stands for one, unless every literal must be there as it is.
        RecordCase{L"JJ/MM/AAAA", L"05-03-2024", 0, true, 5, 3, 2024},
        RecordCase{L"JJ/MM/AAAA", L"05-03-2024", ox::kLitterauxExacts, false, 5, kNot, kNot},
        // Strict reading: a letter of the mask must be in the text, and a final two-digit year must end it.
        RecordCase{L"JJ/MM/AAAA T", L"05/03/2024 T", ox::kLectureStricte, true, 5, 3, 2024},
        RecordCase{L"JJ/MM/AAAA T", L"05/03/2024 X", 0, true, 5, 3, 2024},
        RecordCase{L"JJ/MM/AAAA T", L"05/03/2024 X", ox::kLectureStricte, false, kNot, kNot, kNot},
        RecordCase{L"JJ/MM/AA", L"01/02/51x", 0, true, 1, 2, 2051},
        RecordCase{L"JJ/MM/AA", L"01/02/51x", ox::kLectureStricte, false, kNot, kNot, kNot},
        // A field that is no number is refused; a month name that matches none is read as its number.
        RecordCase{L"JJ/MM/AAAA", L"ab/03/2024", 0, false, kNot, kNot, kNot},
        RecordCase{L"JJ MMMM AAAA", L"05 3 2024", 0, true, 5, 3, 2024},
        // In the edit form, a year typed up to its third digit counts as that decade.
        RecordCase{L"JJ/MM/AAAA", L"05/03/202_", ox::kFormeEdition, true, 5, 3, 2020},
        // A text that stops before a field gives what it holds when the day is there.
        RecordCase{L"JJ/MM/AAAA", L"05/0", 0, true, 5, kNot, kNot}));

TEST_F(DateMaskTest, TimesAreStoredAsHoursMinutesSeconds) {
  CMasqueDate mask(L"HH:MM", false);
  // The mask has no seconds, so they are stored as 00.
  EXPECT_EQ(Stored(mask, L"14:30"), L"143000");
  CMasqueDate twelve(L"HH:MM AM", false);
  EXPECT_EQ(Stored(twelve, L"03:15 PM"), L"151500");
  EXPECT_EQ(Stored(twelve, L"12:00 AM"), L"000000");
}

TEST_F(DateMaskTest, NoonIsTwelveWhicheverComesFirst) {
  CMasqueDate after(L"HH:MM AM", false);
  EXPECT_EQ(Stored(after, L"12:00 PM"), L"120000");
  CMasqueDate before(L"AM HH:MM", false);
  // The designator is met before the hour here, so it must be remembered until the hour has been
  // read. Then 12 PM stays 12, 1 PM becomes 13 and 12 AM becomes 0.
  EXPECT_EQ(Stored(before, L"PM 12:30"), L"123000");
  EXPECT_EQ(Stored(before, L"PM 01:30"), L"133000");
  EXPECT_EQ(Stored(before, L"AM 12:30"), L"003000");
}

TEST_F(DateMaskTest, StrictReadingRefusesDatesThatDoNotExist) {
  CMasqueDate mask(L"JJ/MM/AAAA", true);
  CChaine out;
  out.Affecte(L"kept");
  EXPECT_FALSE(mask.bLitSaisie(L"20230229", out, ox::kValeurStricte));
  // A refused value leaves the output exactly as it was. 2023 has no 29 February, while 2024 does.
  EXPECT_EQ(Text(out), L"kept");
  EXPECT_TRUE(mask.bLitSaisie(L"20240229", out, ox::kValeurStricte));
  EXPECT_EQ(Text(out), L"29/02/2024");
  CMasqueDate time(L"HH:MM:SS", false);
  EXPECT_FALSE(time.bLitSaisie(L"250000", out, ox::kValeurStricte));
  // Hour 24 still passes the strict check, although 25 does not.
  EXPECT_TRUE(time.bLitSaisie(L"240000", out, ox::kValeurStricte));
}

TEST_F(DateMaskTest, SystemMasksTranslateTheRegionalPictures) {
  ox::test::IntlValue shortDate(L"sShortDate", L"d/M/yyyy");
  ox::test::IntlValue timeFormat(L"sTimeFormat", L"h:mm:ss tt");
  CChaine mask;
  CMasqueDate date(L"UseSystemMask", true);
  date.bGetMasque(mask);
  // Only the letters change, d to J and y to A; the order, the separators and the lengths of the
  // regional picture are kept.
  EXPECT_EQ(Text(mask), L"J/M/AAAA");
  CMasqueDate time(L"UseSystemMask", false);
  time.bGetMasque(mask);
  EXPECT_EQ(Text(mask), L"H:MM:SS AM");
  // In a timestamp the minutes are "mm", as "MM" is the month there.
  CMasqueDate stamp(L"UseSystemMask", true, L"AAAAMMJJHHmmSS");
  stamp.bGetMasque(mask);
  EXPECT_EQ(Text(mask), L"J/M/AAAA H:mm:SS AM");
}

TEST_F(DateMaskTest, SystemMasksFollowTheRegionalLetters) {
  // The keyword is recognised in any case. The machine's own settings are used here, so the test
  // checks only that no regional letter is left over, not the exact mask.
  CMasqueDate date(L"usesystemmask", true);
  CChaine mask;
  date.bGetMasque(mask);
  EXPECT_FALSE(Text(mask).empty());
  EXPECT_EQ(Text(mask).find(L'd'), std::wstring::npos);  // the regional letters became mask letters
  EXPECT_EQ(Text(mask).find(L'y'), std::wstring::npos);
}

// Typing: the edit starts with the edit form of an empty date, as the edit control shows it on entry.
TEST_F(DateMaskTest, TypingCompletesFieldsAndSeparators) {
  CMasqueDate mask(L"JJ/MM/AAAA", true);
  MaskedEdit edit(mask, L"__/__/____");
  edit.Select(0, 0);
  // No day starts with 5, so the field is completed to 05 at once and the next one is selected,
  // positions 3 to 5.
  edit.Type(L"5");
  EXPECT_EQ(edit.Text(), L"05/__/____");
  EXPECT_EQ(edit.Selection(), std::make_pair(3, 5));
  edit.Type(L"12");
  EXPECT_EQ(edit.Text(), L"05/12/____");
  EXPECT_EQ(edit.Selection(), std::make_pair(6, 10));
  // A 9 at the start of the year is taken as a decade: the century is supplied, giving 199_, and
  // only the last digit remains to be typed.
  edit.Type(L"9");
  EXPECT_EQ(edit.Text(), L"05/12/199_");
  EXPECT_EQ(edit.Selection(), std::make_pair(9, 10));
  edit.Type(L"8");
  EXPECT_EQ(edit.Text(), L"05/12/1998");
  CChaine stored;
  mask.sFormate(edit.Text().c_str(), stored, ox::kFormeEdition);
  EXPECT_EQ(Text(stored), L"19981205");
}

TEST_F(DateMaskTest, ImpossibleDaysAndMonthsAreRefused) {
  CMasqueDate mask(L"JJ/MM/AAAA", true);
  MaskedEdit edit(mask, L"__/__/____");
  edit.Select(0, 0);
  // The 3 is accepted, since 30 and 31 exist, but the 2 would make 32 and is dropped, leaving the
  // caret waiting for another digit.
  edit.Type(L"32");
  EXPECT_EQ(edit.Text(), L"3_/__/____");
  edit.Type(L"1");
  EXPECT_EQ(edit.Text(), L"31/__/____");
  // The same holds for the month: 1 stays and 3 is refused, because 13 is no month.
  edit.Type(L"13");
  EXPECT_EQ(edit.Text(), L"31/1_/____");
  edit.Type(L"x");
  EXPECT_EQ(edit.Text(), L"31/1_/____");
}

TEST_F(DateMaskTest, ASeparatorMovesToTheNextFieldOnlyInsideAField) {
  CMasqueDate mask(L"JJ/MM/AAAA", true);
  MaskedEdit edit(mask, L"1_/__/____");
  edit.Select(0, 0);
  edit.Type(L"/");
  // At the start of a field the separator does nothing; after the first digit it jumps ahead and
  // selects the month.
  EXPECT_EQ(edit.Selection(), std::make_pair(0, 0));
  edit.Select(1, 1);
  edit.Type(L"/");
  EXPECT_EQ(edit.Selection(), std::make_pair(3, 5));
}

TEST_F(DateMaskTest, TheYearBoundsSteerTheCentury) {
  CMasqueDate mask(L"JJ/MM/AAAA", true);
  MaskedEdit edit(mask, L"01/01/____");
  edit.Select(6, 6);
  edit.Type(L"3");
  EXPECT_EQ(edit.Text(), L"01/01/203_");
  // With 2025 as the last year, 203_ can no longer be reached, so the same key now gives 193_.
  mask.SetBornesAnnees(1900, 2025);
  edit.Select(6, 6);
  edit.Type(L"3");
  EXPECT_EQ(edit.Text(), L"01/01/193_");
}

TEST_F(DateMaskTest, BoundsGivenAsValuesSetTheYears) {
  CMasqueDate mask(L"JJ/MM/AAAA", true);
  // The bounds are given as stored dates, and what steers the typing is their year: 1900 and 2025.
  mask.SetBornes(CValeur(L"19000101"), CValeur(L"20251231"));
  MaskedEdit edit(mask, L"01/01/____");
  edit.Select(6, 6);
  edit.Type(L"3");
  EXPECT_EQ(edit.Text(), L"01/01/193_");
  // Raising only the upper bound to 2999 brings 203_ back within reach.
  mask.SetBornes(CValeur(), CValeur(L"29991231"));  // an empty value leaves its bound
  edit.Select(6, 6);
  edit.Type(L"3");
  EXPECT_EQ(edit.Text(), L"01/01/203_");
}

TEST_F(DateMaskTest, BackspaceRestoresThePlaceholder) {
  CMasqueDate mask(L"JJ/MM/AAAA", true);
  MaskedEdit edit(mask, L"05/12/1998");
  edit.Select(2, 2);
  // The digit is replaced by its placeholder instead of being removed, so the following fields
  // keep their positions.
  edit.Backspace();
  EXPECT_EQ(edit.Text(), L"0_/12/1998");
  EXPECT_EQ(edit.Selection(), std::make_pair(1, 1));
  edit.Select(3, 3);
  edit.Backspace();  // just after a separator: the caret moves onto it
  EXPECT_EQ(edit.Text(), L"0_/12/1998");
  EXPECT_EQ(edit.Selection(), std::make_pair(2, 2));
  edit.Delete();  // on the separator: nothing
  EXPECT_EQ(edit.Text(), L"0_/12/1998");
  edit.Select(0, 10);
  // Deleting the whole selection empties the fields but leaves the separators standing.
  edit.Delete();
  EXPECT_EQ(edit.Text(), L"__/__/____");
}

TEST_F(DateMaskTest, RightToLeftEntryFillsTheLastFieldFirst) {
  CMasqueDate mask(L"AAAA/MM/JJ", true);
  mask.SetDroiteAGauche(true);
  MaskedEdit edit(mask, L"____/__/__");
  edit.Select(0, 10);
  // The whole text is selected, yet entry begins in the last field. The 5 is completed to 05 and
  // the selection moves left to the month.
  edit.Type(L"5");
  EXPECT_EQ(edit.Text(), L"____/__/05");
  EXPECT_EQ(edit.Selection(), std::make_pair(5, 7));
  edit.Type(L"12");
  EXPECT_EQ(edit.Text(), L"____/12/05");
  EXPECT_EQ(edit.Selection(), std::make_pair(0, 4));
}

TEST_F(DateMaskTest, TheContextIsHeldOnce) {
  auto* settings = ox::host::RegionalSettings::Create(ox::host::Language::English);
  {
    CMasqueDate mask(L"JJ/MM/AAAA", true);
    mask.SetContexte(settings, 0, 0);
    mask.SetContexte(settings, 0, 0);
    // nAjouteRef answers the new count, so 3 proves that setting the same context twice took only
    // one reference. The nLibere after it takes back this probing reference.
    EXPECT_EQ(settings->nAjouteRef(), 3);  // ours, the mask's and this one
    settings->nLibere();
    mask.SetContexte(nullptr, 0, 0);
    EXPECT_EQ(settings->nAjouteRef(), 2);
    settings->nLibere();
    // Set once more so that the destructor, not an explicit null, has to release the last
    // reference held by the mask.
    mask.SetContexte(settings, 0, 0);
  }
  EXPECT_EQ(settings->nLibere(), 0);  // the mask let its reference go
}

TEST_F(DateMaskTest, TheAfternoonLetterFillsTheDesignator) {
  CMasqueDate mask(L"HH:MM AM", false);
  MaskedEdit edit(mask, L"__:__ __");
  edit.Select(0, 0);
  // Four digits fill the hours and minutes, and the single letter p then writes the whole
  // designator "PM".
  edit.Type(L"0315p");
  EXPECT_EQ(edit.Text(), L"03:15 PM");
  EXPECT_EQ(Stored(mask, edit.Text().c_str(), ox::kFormeEdition), L"151500");
  edit.Select(0, 0);
  edit.Type(L"p");
  EXPECT_EQ(edit.Text(), L"03:15 PM");  // a letter in a number field is refused
}

// What the edit form shows reads back as the same value, over generated dates and times.
TEST_F(DateMaskTest, EditFormsReadBackAsTheSameValue) {
  // The fixed seed makes each run use the same values, so a failure can be repeated.
  std::mt19937 random(20240305);
  struct Mask {
    const wchar_t* text;
    bool date;
    const wchar_t* storage;
  } masks[] = {{L"JJ/MM/AAAA", true, nullptr},
               {L"J/M/AAAA", true, nullptr},
               {L"AAAA-MM-JJ", true, nullptr},
               {L"JJJJ JJ MMMM AAAA", true, nullptr},
               {L"HH:MM:SS", false, nullptr},
               {L"HH:MM AM", false, L"HHMMSS"},
               {L"JJ/MM/AAAA HH:mm:SS", true, L"AAAAMMJJHHmmSS"}};
  for (const Mask& m : masks) {
    CMasqueDate mask(m.text, m.date, m.storage);
    for (int i = 0; i < 300; ++i) {
      wchar_t stored[32];
      // Years run from 1900 to 2998, and days stop at 28 so that each generated date exists in
      // every month.
      const int year = 1900 + static_cast<int>(random() % 1099), month = 1 + static_cast<int>(random() % 12);
      const int day = 1 + static_cast<int>(random() % 28), hour = static_cast<int>(random() % 24);
      const int minute = static_cast<int>(random() % 60), second = static_cast<int>(random() % 60);
      if (m.storage && std::wstring_view(m.storage) == L"AAAAMMJJHHmmSS")
        swprintf(stored, 32, L"%04d%02d%02d%02d%02d%02d", year, month, day, hour, minute, second);
      else if (m.date)
        swprintf(stored, 32, L"%04d%02d%02d", year, month, day);
      else
        swprintf(stored, 32, L"%02d%02d%02d", hour, minute,
                 std::wstring_view(m.text).find(L"SS") != std::wstring_view::npos ? second : 0);
      const std::wstring shown = Edit(mask, stored);
      EXPECT_EQ(Stored(mask, shown.c_str(), ox::kFormeEdition), stored) << m.text << " shows " << shown.c_str();
    }
  }
}

}  // namespace
