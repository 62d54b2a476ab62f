// Numeric masks: pictures and sections, colours, overflow, percentages, typed characters, system masks built
// from the regional settings, disk sizes and reading typed numbers back.
#include <gtest/gtest.h>

#include <cwchar>
#include <random>

#include "mask_test_support.h"
#include "masks/date_mask.h"
#include "masks/mask_choice.h"
#include "masks/numeric_mask.h"
#include "regional_settings_object.h"

namespace {

using ox::host::Language;
using ox::host::RegionalSettings;
using ox::test::Text;

// Holds a regional-settings object for the length of a test.
class Regional {
 public:
  // Create hands over a raw pointer that this holder owns until its destructor releases it through
  // nLibere. A test declares the holder before the masks that use it, because locals are destroyed
  // in reverse order and the masks must go first.
  explicit Regional(Language language) : object_(RegionalSettings::Create(language)) {}
  ~Regional() { object_->nLibere(); }
  RegionalSettings* operator->() const { return object_; }
  RegionalSettings* get() const { return object_; }

 private:
  RegionalSettings* object_;
};

// A control that records the warnings its mask gives.
class WarnedControl : public CControleMasque, public CCibleAvertissement {
 public:
  // The control is its own warning target, so what the mask reports ends up in the two vectors
  // below.
  CCibleAvertissement* pclGetCibleAvertissement() override { return this; }
  // The first argument is ignored. The three texts are joined with "|" so that one comparison
  // checks the number, the section and the shown text together, as in "123|99|++".
  void ErreurAvertissement(int32_t, int32_t error, const wchar_t* number, const wchar_t* section,
                           const wchar_t* shown) override {
    errors.push_back(error);
    texts.push_back(std::wstring(number) + L"|" + section + L"|" + shown);
  }
  std::vector<int32_t> errors;
  std::vector<std::wstring> texts;
};

constexpr uint32_t kEditOptions = 4;

// A mask with a blank thousands separator and "," as decimal separator, as the French settings give.
struct FrenchMask {
  // The mask is built from its picture first and receives the regional object afterwards; the
  // separators expected by the tests come from that second step.
  explicit FrenchMask(const wchar_t* picture) : mask(picture) { mask.SetContexte(french.get(), kEditOptions, 0); }
  // The value is in stored form, with "." as decimal point whatever the regional settings are.
  // Without a control the mask has nobody to warn, and only the text can be checked.
  std::wstring Show(const wchar_t* value, CControleMasque* control = nullptr) {
    CChaine out;
    mask.bFormateAffichage(value, out, control);
    return Text(out);
  }
  // The edit form is what the user would type over: it keeps the decimal separator but drops the
  // group blanks, so 1234.5 gives "1234,50" under "999 999,99".
  std::wstring Edit(const wchar_t* value) {
    CChaine out;
    mask.FormateEdition(value, out);
    return Text(out);
  }
  // This is the way back from Edit: typed text with the French separator becomes a stored value
  // with ".".
  std::wstring Value(const wchar_t* typed) { return mask.TexteVersValeur(typed); }
  // Keep this member before the mask: members are destroyed in reverse order, so the regional
  // object is still there while the mask is destroyed.
  Regional french{Language::French};
  CMasqueNumerique mask;
};

// One row gives a picture, a stored value and its expected French forms. The last field may be
// left null when the edit form is of no interest.
struct PictureCase {
  const wchar_t* picture;
  const wchar_t* value;
  const wchar_t* shown;
  const wchar_t* edited;  // null: not checked
};

class NumericPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(NumericPictureTest, ShowsAndEditsTheNumber) {
  const PictureCase& c = GetParam();
  FrenchMask m(c.picture);
  EXPECT_EQ(m.Show(c.value), c.shown) << c.picture;
  if (c.edited) EXPECT_EQ(m.Edit(c.value), c.edited) << c.picture;
}

// A "9" after the comma keeps trailing zeros and a "0" there drops them: 1234 under "999 999,00"
// gives "1 234". Before the comma "0" pads, so 7 under "000" shows "007" but edits as "7". One "%"
// multiplies by 100 (0.25 gives 25), while "%%" is only a sign. A number too long for its picture
// becomes one "+" per digit position, hence "++" for "99". A colour name in a picture without
// sections is plain text.
INSTANTIATE_TEST_SUITE_P(
    Pictures, NumericPictureTest,
    testing::Values(PictureCase{L"999 999,99", L"1234.5", L"1 234,50", L"1234,50"},
                    PictureCase{L"999 999,00", L"1234", L"1 234", nullptr},
                    PictureCase{L"999 999,00", L"1234.5", L"1 234,5", nullptr}, PictureCase{L"000", L"7", L"007", L"7"},
                    PictureCase{L"+999", L"-12", L"-12", nullptr}, PictureCase{L"+999", L"12", L"12", nullptr},
                    PictureCase{L"999 -", L"-12", L"12 -", nullptr}, PictureCase{L"999 -", L"12", L"12", nullptr},
                    PictureCase{L"(999)", L"-12", L"(12)", L"-12"}, PictureCase{L"(999)", L"12", L"12", nullptr},
                    PictureCase{L"999;[Rouge](999);0", L"-5", L"(5)", nullptr},
                    PictureCase{L"999;[Rouge](999);0", L"0", L"0", nullptr},
                    PictureCase{L"999;[Rouge](999);0", L"5", L"5", nullptr},
                    PictureCase{L"$$999", L"12", L"$12", nullptr}, PictureCase{L"999 %", L"0.25", L"25 %", L"25"},
                    PictureCase{L"999 %%", L"25", L"25 %", nullptr},
                    PictureCase{L"[Rouge]999", L"5", L"[Rouge]5", nullptr}, PictureCase{L"99", L"123", L"++", nullptr},
                    PictureCase{L"99999", L"123456", L"+++++", nullptr},
                    // An empty section shows the number as it is; a "." before digit positions groups them.
                    PictureCase{L"999;;0", L"-5", L"-5", nullptr},
                    PictureCase{L"999.999,99", L"1234.5", L"1 234,50", L"1234,50"},
                    PictureCase{L"9,99", L"0", L"0,00", nullptr}));

// No regional object is set here, since choosing a section and its colour depends only on the
// picture and on the sign of the value.
TEST(NumericMaskTest, SectionsGiveTheirColour) {
  CMasqueNumerique mask(L"999;[Rouge](999);0");
  // Colours use the Windows order, blue in the high byte and red in the low one, so red is
  // 0x0000FF. The value -5 selects the second section, the one that carries the colour.
  EXPECT_EQ(mask.nGetCouleurValeur(L"-5", false), 0x0000FFu);
  EXPECT_EQ(mask.nGetCouleurValeur(L"5", false), ox::kCouleurNonDefinie);
  // A bracketed name counts as a colour only when the picture has sections; with a single picture
  // the colour stays undefined, even for a negative number.
  CMasqueNumerique noSections(L"[Rouge]999");
  EXPECT_EQ(noSections.nGetCouleurValeur(L"-5", false), ox::kCouleurNonDefinie);
  EXPECT_EQ(CMasqueNumerique::nCouleurDepuisNom(L"pastelblue"), 0xFF9999u);
  // The digits of "#102030" are read as red, green, blue and stored the other way round: 10, 20,
  // 30 becomes 0x302010.
  EXPECT_EQ(CMasqueNumerique::nCouleurDepuisNom(L"#102030"), 0x302010u);
  EXPECT_EQ(CMasqueNumerique::nCouleurDepuisNom(L"transparent"), ox::kCouleurTransparente);
  // This name is compared with its case: a capital T is enough to make it unknown.
  EXPECT_EQ(CMasqueNumerique::nCouleurDepuisNom(L"Transparent"), ox::kCouleurNonDefinie);
}

// The warning carries the number, the section that was too short and the text shown instead. The
// second Show uses a value that fits, and the count must stay at one, which proves that formatting
// alone does not warn.
TEST(NumericMaskTest, ANumberThatDoesNotFitWarnsTheControl) {
  FrenchMask m(L"99");
  WarnedControl control;
  EXPECT_EQ(m.Show(L"123", &control), L"++");
  // This has to be an ASSERT: the lines after it index the first element, which does not exist if
  // no warning came.
  ASSERT_EQ(control.errors.size(), 1u);
  EXPECT_EQ(control.errors[0], ox::kAvertissementDepassement);
  EXPECT_EQ(control.texts[0], L"123|99|++");
  EXPECT_EQ(m.Show(L"12", &control), L"12");
  EXPECT_EQ(control.errors.size(), 1u);
}

// Display and edit multiply by 100 and reading divides again, so 0.25 edits as "25" and reads back
// as 0.25. A typed 5 therefore means 0.05, and 100 means 1.
TEST(NumericMaskTest, PercentagesRoundTrip) {
  FrenchMask m(L"999 %");
  EXPECT_EQ(m.Show(L"0.25"), L"25 %");
  EXPECT_EQ(m.Value(m.Edit(L"0.25").c_str()), L"0.25");
  EXPECT_EQ(m.Value(L"5"), L"0.05");
  EXPECT_EQ(m.Value(L"100"), L"1");
}

TEST(NumericMaskTest, TypedCharacters) {
  FrenchMask m(L"-999 999,99");
  // The text is built anew for each call, so the cases do not influence each other. The mask takes
  // the character by reference and may replace it; the lambda returns the character as the mask
  // left it, or 0 when it was refused.
  auto typed = [&](wchar_t c, const wchar_t* text, int start, int end) -> wchar_t {
    CChaine t;
    t.Affecte(text);
    int32_t s = start, e = end, handled = 0;
    // The minus is declared to come from the keypad, so that a French keyboard on the test machine
    // cannot turn it into a 6.
    m.mask.SetMoinsPaveNumerique(true);
    return m.mask.bTraiteCaractere(c, s, e, t, handled) ? c : 0;
  };
  // The point is accepted but replaced by the decimal separator of the settings.
  EXPECT_EQ(typed(L'.', L"12", 2, 2), L',');
  EXPECT_EQ(typed(L'-', L"12", 0, 0), L'-');
  // A minus is taken only at the start of the text, and position 1 is behind the first digit.
  EXPECT_EQ(typed(L'-', L"12", 1, 1), 0);
  EXPECT_EQ(typed(L'-', L"-12", 0, 0), 0);
  // The selection from 0 to 1 covers the existing minus, so the new one replaces it and the text
  // still has a single sign. With nothing selected, as in the case before, it would be a second
  // one.
  EXPECT_EQ(typed(L'-', L"-12", 0, 1), L'-');
  EXPECT_EQ(typed(L'x', L"12", 2, 2), 0);
  FrenchMask positive(L"999");
  CChaine t;
  int32_t s = 0, e = 0, handled = 0;
  // The character needs a variable of its own because the mask may write the replaced character
  // into it. It is refused here, since the picture has no place for a sign.
  wchar_t minus = L'-';
  positive.mask.SetMoinsPaveNumerique(true);
  EXPECT_FALSE(positive.mask.bTraiteCaractere(minus, s, e, t, handled));
}

// On a French keyboard the unshifted digit row types "&", "é", '"'... : they stand for the digits, and "-" for 6
// unless it came from the keypad.
TEST(NumericMaskTest, TheUnshiftedDigitRowOfFrenchKeyboardsTypesDigits) {
  // The picture allows a sign, so a refused or changed "-" can only be due to the keyboard rule.
  FrenchMask m(L"-999");
  auto typed = [&](wchar_t c, bool keypad) -> wchar_t {
    CChaine t;
    int32_t s = 0, e = 0, handled = 0;
    m.mask.SetMoinsPaveNumerique(keypad);
    return m.mask.bTraiteCaractere(c, s, e, t, handled) ? c : 0;
  };
  // The keyboard language is replaced by a stub so that the result does not depend on the machine:
  // 0x40C is French (France) and 0x409 below is English (United States).
  ox::SetLangueClavier([]() -> uint16_t { return 0x40C; });
  EXPECT_EQ(typed(0x00E9, false), L'2');
  EXPECT_EQ(typed(0x00E0, false), L'0');
  EXPECT_EQ(typed(L'-', false), L'6');
  EXPECT_EQ(typed(L'-', true), L'-');
  ox::SetLangueClavier([]() -> uint16_t { return 0x409; });
  // With the English layout the accented letter stands for no digit and is refused, while the
  // minus stays a minus without the keypad flag.
  EXPECT_EQ(typed(0x00E9, false), 0);
  EXPECT_EQ(typed(L'-', false), L'-');
  // The stub is shared by the whole process, so it is removed before other tests run.
  ox::SetLangueClavier(nullptr);
}

// Each refused text breaks a single rule: four integer digits for three places, three decimals for
// two, a sign the picture does not offer, and a letter.
TEST(NumericMaskTest, ValidityFollowsThePicture) {
  FrenchMask m(L"999,99");
  EXPECT_TRUE(m.mask.bEstValide(L"123,45"));
  EXPECT_FALSE(m.mask.bEstValide(L"1234"));
  EXPECT_FALSE(m.mask.bEstValide(L"1,234"));
  EXPECT_FALSE(m.mask.bEstValide(L"-1"));
  EXPECT_FALSE(m.mask.bEstValide(L"1a"));
  FrenchMask negative(L"-999");
  EXPECT_TRUE(negative.mask.bEstValide(L"-12"));
}

TEST(NumericMaskTest, WhatOtherControlsAskOfAMask) {
  FrenchMask money(L"$ 999 999,99 net");
  CChaine text;
  money.mask.sGetPrefixe(text);
  EXPECT_EQ(Text(text), L"$ ");
  money.mask.sGetSuffixe(text);
  EXPECT_EQ(Text(text), L" net");
  // Despite the "b" in its name the method returns a count, here the two decimals of the picture.
  EXPECT_EQ(money.mask.bAPartieDecimale(false), 2);
  EXPECT_EQ(money.mask.nGetTypeValeur(), 12);
  // The length counts what can be typed: six integer digits, two decimals and the separator.
  // Prefix, suffix and group blanks are left out.
  EXPECT_EQ(money.mask.nGetLongueurSaisie(), 2 + 6 + 1);
  // Only the decimals have to be filled: two integer digits are enough for six places, but "12,5"
  // still lacks its last decimal.
  EXPECT_TRUE(money.mask.bSaisieComplete(L"12,50"));
  EXPECT_FALSE(money.mask.bSaisieComplete(L"12,5"));
  FrenchMask count(L"999");
  EXPECT_EQ(count.mask.nGetTypeValeur(), 8);
  count.mask.sGetMasqueElargi(text);
  EXPECT_EQ(Text(text), L"999 999 999");
  // Ten nines exceed what 32 bits can hold, and the type goes from 8 to 9.
  EXPECT_EQ(FrenchMask(L"9 999 999 999").mask.nGetTypeValeur(), 9);
  EXPECT_EQ(FrenchMask(L"999 %").mask.nGetTypeValeur(), 12);  // 25 % is the real 0.25
  EXPECT_EQ(FrenchMask(L"999 %%").mask.nGetTypeValeur(), 8);  // a percent sign, no multiplication
  FrenchMask signedCount(L"-999");
  // Filtering keeps what the mask can use: the letter goes, and the point becomes the French
  // separator, although this picture has no decimals.
  signedCount.mask.bFiltreTexte(L"-1a2.3", text, 0, 0);
  EXPECT_EQ(Text(text), L"-12,3");
}

// A picture with sections cannot be typed into as it stands, so a simpler one is derived from it.
// The second section shows negative numbers in brackets, and the derived picture offers a leading
// sign for them: "-999". A picture without sections needs no such help.
TEST(NumericMaskTest, DerivedEditMasks) {
  CMasqueNumerique mask(L"999;[Rouge](999);0");
  EXPECT_TRUE(mask.bMasqueEditionDerive());
  CChaine derived;
  mask.GetMasqueEditionDerive(derived);
  EXPECT_EQ(Text(derived), L"-999");
  CMasqueNumerique plain(L"999 999");
  EXPECT_FALSE(plain.bMasqueEditionDerive());
}

TEST(NumericMaskTest, SystemNumberMasksFromTheDigitCount) {
  // This name is no picture: the mask builds the real one itself and rebuilds it whenever the
  // digit count changes.
  CMasqueNumerique mask(L"NumSystemMask");
  mask.SetNombreChiffres(5);
  // The text is copied into a string before the count changes again. Only its beginning and its
  // digit groups are compared; what follows them is left open.
  std::wstring m = mask.pszGetMasque();
  EXPECT_EQ(m.substr(0, 5), L"+    ");
  EXPECT_NE(m.find(L"99 999"), std::wstring::npos);
  mask.SetNombreChiffres(18);
  m = mask.pszGetMasque();
  // The 25 characters are the sign, a blank, 18 digits and five group blanks.
  EXPECT_EQ(m.substr(0, 25), L"+ 999 999 999 999 999 999");
  mask.SetNombreChiffres(-1);
  m = mask.pszGetMasque();
  // A count of -1 gives a built-in width of 17 digits: two in the first group, then five groups of
  // three.
  EXPECT_EQ(m.substr(0, 23), L"+99 999 999 999 999 999");
}

// Swapping the regional-settings object changes month names, separators and the form of negative amounts.
TEST(NumericMaskTest, SwappingTheRegionalObjectChangesNamesAndSeparators) {
  Regional english(Language::English), french(Language::French);
  CMasqueDate date(L"JJ MMMM AAAA", true);
  CMasqueNumerique number(L"NumSystemMask");
  CChaine out;
  date.SetContexte(english.get(), kEditOptions, 0);
  number.SetContexte(english.get(), kEditOptions, 0);
  date.bLitSaisie(L"20240305", out, 0);
  EXPECT_EQ(Text(out), L"05 March 2024");
  number.bFormateAffichage(L"-1234.5", out, nullptr);
  EXPECT_EQ(Text(out), L"-1,234.50");
  // The same two masks receive the other object. Nothing they derived from the English one, such
  // as month names or separators, may survive this call.
  date.SetContexte(french.get(), kEditOptions, 0);
  number.SetContexte(french.get(), kEditOptions, 0);
  date.bLitSaisie(L"20240305", out, 0);
  EXPECT_EQ(Text(out), L"05 mars 2024");
  number.bFormateAffichage(L"-1234.5", out, nullptr);
  EXPECT_EQ(Text(out), L"-1 234,50");
}

TEST(NumericMaskTest, EverySixteenNegativeCurrencyForms) {
  // The index into this table is the negative currency order of Windows, from 0 to 15, so the
  // entries must keep their places.
  static constexpr const wchar_t* kShown[] = {L"($1,234.50)", L"-$1,234.50",  L"$-1,234.50",   L"$1,234.50-",
                                              L"(1,234.50$)", L"-1,234.50$",  L"1,234.50-$",   L"1,234.50$-",
                                              L"-1,234.50 $", L"-$ 1,234.50", L"1,234.50 $-",  L"$ 1,234.50-",
                                              L"$ -1,234.50", L"1,234.50- $", L"($ 1,234.50)", L"(1,234.50 $)"};
  Regional english(Language::English);
  for (uint32_t order = 0; order < 16; ++order) {
    english->SetNegativeCurrencyOrder(order);
    // The order is set before the mask receives the settings, and the mask is new in each turn, so
    // its picture is built from the current order.
    CMasqueNumerique mask(L"MoneySystemMask$");
    mask.SetContexte(english.get(), kEditOptions, 0);
    CChaine out;
    mask.bFormateAffichage(L"-1234.50", out, nullptr);
    EXPECT_EQ(Text(out), kShown[order]) << "negative order " << order << ", mask " << mask.pszGetMasque();
    // Forms that differ from the positive one only by the sign and a blank make one section with that blank.
    const bool blank = order == 9 || order == 11 || order == 12 || order == 14;
    // Orders 8, 10, 13 and 15 also hold a blank, but their symbol stands behind the number; the
    // positive form with its leading "$" has nothing in common with them and stays "$1,234.50".
    mask.bFormateAffichage(L"1234.50", out, nullptr);
    EXPECT_EQ(Text(out), blank ? L"$ 1,234.50" : L"$1,234.50") << "negative order " << order;
  }
}

TEST(NumericMaskTest, DiskSizes) {
  Regional french(Language::French);
  CMasqueNumerique mask(L"DiskSize");
  mask.SetContexte(french.get(), kEditOptions, 0);
  CChaine out;
  // Below 1024 the size is shown in bytes without decimals, and 1 takes the singular. Larger sizes
  // are divided by 1024 until a unit suits: 1536 / 1024 = 1.5 gives "1,50 Ko", and 1024 to the
  // third power gives "1,00 Go".
  mask.bFormateAffichage(L"512", out, nullptr);
  EXPECT_EQ(Text(out), L"512 octets");
  mask.bFormateAffichage(L"1", out, nullptr);
  EXPECT_EQ(Text(out), L"1 octet");
  mask.bFormateAffichage(L"1536", out, nullptr);
  EXPECT_EQ(Text(out), L"1,50 Ko");
  mask.bFormateAffichage(L"1073741824", out, nullptr);
  EXPECT_EQ(Text(out), L"1,00 Go");
  EXPECT_EQ(mask.nGetTypeValeur(), 9);
  // Sizes beyond what a 32-bit integer holds, in bytes by force, and the largest real in the largest unit.
  mask.FormateTailleDisqueUnite(5e9, out, 1);
  // The last argument 1 forces bytes, where 0 lets the mask choose the unit. Forced bytes are
  // written without group blanks.
  EXPECT_EQ(Text(out), L"5000000000 octets");
  mask.FormateTailleDisqueUnite(1.7e308, out, 0);
  // Only the unit is compared: 1.7e308 divided by 1024 to the fifth power is still about 1.5e293,
  // far too long to spell out.
  EXPECT_EQ(Text(out).substr(Text(out).size() - 3), L" Po");
}

TEST(NumericMaskTest, RealsThatAreNoNumberShowTheOverflowText) {
  CChaine out;
  // A value that is not a number has no digits to count, so it gets a fixed text of five plus
  // signs.
  sReelEnTexte(std::nan(""), out, 2);
  EXPECT_EQ(Text(out), L"+++++");
  sReelEnTexte(12.0, out, 3);
  // The zeros behind the point are dropped, but the point itself stays.
  EXPECT_EQ(Text(out), L"12.");
}

// Plain pictures (a sign, groups of "9" and decimals) take a shorter way: it writes what the general one writes.
TEST(NumericMaskTest, PlainPicturesWriteWhatTheGeneralWayWrites) {
  // The fixed seed makes the generated values the same in each run, so a failure can be repeated.
  std::mt19937 random(11);
  for (const wchar_t* picture : {L"-999 999 999,99", L"9 999", L"999,999", L"-99  999,"}) {
    FrenchMask plain(picture);
    // The picture is repeated as its own negative section, so positive and negative values must
    // look the same on both ways.
    FrenchMask general((std::wstring(picture) + L";" + picture).c_str());  // sections take the general way
    for (int i = 0; i < 200; ++i) {
      wchar_t value[40];
      // The number runs from -50000 to 49999 and is divided by 10 below, so the integer part has
      // at most four digits and fits the shortest picture.
      const long long n = static_cast<long long>(random() % 100000) - 50000;
      swprintf(value, 40, L"%lld.%02d", n / 10, static_cast<int>(random() % 100));
      // Zero is left out, but small values still occur: for -9 to 9 the division gives 0 and drops
      // the sign, as in "0.37".
      if (n == 0) continue;
      EXPECT_EQ(plain.Show(value), general.Show(value)) << picture << " " << value;
      EXPECT_EQ(plain.Edit(value), general.Edit(value)) << picture << " " << value;
    }
  }
}

// What the edit form shows reads back as the same number, over generated values.
TEST(NumericMaskTest, EditFormsReadBackAsTheSameNumber) {
  std::mt19937 random(7);
  for (const wchar_t* picture :
       {L"-999 999 999,99", L"999 999", L"-9 999,999", L"999,99 %", L"999 999,99;(999 999,99);0"}) {
    FrenchMask m(picture);
    const bool percent = std::wstring_view(picture).find(L'%') != std::wstring_view::npos;
    // Either a leading sign or a bracketed section makes a picture able to carry negative numbers;
    // the others receive positive values only.
    const bool negatives = std::wstring_view(picture).find_first_of(L"-(") != std::wstring_view::npos;
    for (int i = 0; i < 300; ++i) {
      long long limit = 1;
      // The limit is 10 to the power of the integer digits, counted up to the first comma or
      // semicolon: "999 999" gives 1000000.
      for (wchar_t c : std::wstring_view(picture).substr(0, std::wstring_view(picture).find_first_of(L",;")))
        if (c == L'9') limit *= 10;
      // Drawing below limit * 100 hundredths keeps the integer part under the limit, so overflow
      // signs never reach the comparison.
      const long long cents = static_cast<long long>(random() % (limit * 100)) * (negatives && random() % 2 ? -1 : 1);
      wchar_t value[40];
      // The value must not have more decimals than the picture keeps, or it could not read back
      // equal. Percentages get four, because multiplying by 100 leaves two: 0.1234 edits as 12,34.
      // The sign is written separately, since -50 / 100 is 0 and would lose it.
      if (std::wstring_view(picture).find(L',') == std::wstring_view::npos)
        swprintf(value, 40, L"%lld", cents / 100);
      else if (percent)
        swprintf(value, 40, L"%ls0.%04lld", cents < 0 ? L"-" : L"", (cents < 0 ? -cents : cents) % 10000);
      else
        swprintf(value, 40, L"%ls%lld.%02lld", cents < 0 ? L"-" : L"", (cents < 0 ? -cents : cents) / 100,
                 (cents < 0 ? -cents : cents) % 100);
      const std::wstring edited = m.Edit(value);
      const std::wstring back = m.Value(edited.c_str());
      // The comparison is made on numbers because the texts may differ in trailing zeros.
      EXPECT_DOUBLE_EQ(wcstod(back.c_str(), nullptr), wcstod(value, nullptr))
          << picture << ": " << value << " edits as " << edited << " and reads " << back;
    }
  }
}

TEST(NumericMaskTest, DefaultCurrencyMaskShowsTheCents) {
  // The default picture comes from the input kind, and must keep both decimals on display as well
  // as on the way through edit and back.
  FrenchMask m(ox::MasqueParDefaut(ox::InputKind::Currency));
  EXPECT_EQ(m.Show(L"1234.56"), L"1 234,56");
  EXPECT_EQ(m.Value(m.Edit(L"1234.56").c_str()), L"1234.56");
}

// A mask built from counts of digits: the integer digits grouped by three from the right with the group
// separator, then the decimals after the decimal separator when there are any.
TEST(NumericMaskTest, AMaskIsBuiltFromItsDigitsAndSeparators) {
  struct Case {
    int32_t integers, decimals;
    wchar_t group, decimal;
    const wchar_t* mask;
  };
  // Seven integer digits group from the right as 9.999.999. A decimal count of zero or less writes
  // no separator at all, zero integer digits leave only ",99", and two zeros give an empty
  // picture.
  const Case cases[] = {{1, 0, L' ', L',', L"9"},           {3, 0, L' ', L',', L"999"},
                        {4, 2, L' ', L',', L"9 999,99"},    {7, 1, L'.', L'/', L"9.999.999/9"},
                        {6, 3, L' ', L',', L"999 999,999"}, {0, 2, L' ', L',', L",99"},
                        {2, -1, L' ', L',', L"99"},         {0, 0, L' ', L',', L""}};
  for (const Case& c : cases)
    EXPECT_STREQ(CMasqueNumerique::sConstruitMasque(c.integers, c.decimals, c.group, c.decimal).pszOuVide(), c.mask)
        << c.integers << " " << c.decimals;
}

}  // namespace
