// Text masks: the predefined patterns, the behaviours of kinds while typing, check digits, hexadecimal values,
// picture masks and "regexp:" masks.
#include <gtest/gtest.h>

#include "core/errors/error.h"
#include "mask_test_support.h"
#include "masks/text_mask.h"
#include "masks/text_patterns.h"

namespace {

using ox::test::MaskedEdit;
using ox::test::Text;

// The factory returns a raw pointer that the caller must delete. A temporary such as *Kind(1)
// lives until the end of the full expression, long enough for the helpers below, which return a
// copy of the text.
std::unique_ptr<CMasqueTexte> Kind(int32_t kind) { return std::unique_ptr<CMasqueTexte>(pclCreeMasqueTexte(kind)); }

// Taking the base class lets the same helper serve the predefined kinds, the hexadecimal masks and
// the picture masks.
std::wstring Shown(CMasque& mask, const wchar_t* value) {
  CChaine out;
  mask.bFormateAffichage(value, out, nullptr);
  return Text(out);
}

std::wstring Edited(CMasque& mask, const wchar_t* value) {
  CChaine out;
  mask.FormateEdition(value, out);
  return Text(out);
}

// A valid value of each kind that has a typing pattern.
struct KindSample {
  // The number is both the argument of the factory and what nGetType gives back.
  int32_t kind;
  const wchar_t* value;
};
// Kinds 1 to 3, 18 and 66 to 74 have no entry. A new entry must be valid from its first character
// on, because each of its prefixes is tried as well.
constexpr KindSample kSamples[] = {{4, L"ab cd"},
                                   {5, L"12 34"},
                                   {6, L"ab1 c"},
                                   {7, L"abc"},
                                   {8, L"a1"},
                                   {9, L"+33 (1) 23.45-6"},
                                   {10, L"C:\\dir\\f.txt"},
                                   {11, L"1850101123456"},
                                   {12, L"185010112345678"},
                                   {13, L"a1b"},
                                   {14, L"a1b"},
                                   {15, L"1,2.3+ &-"},
                                   {16, L"file.txt"},
                                   {17, L"john@example.com"},
                                   {19, L"O'Neil-Smith"},
                                   {20, L"O'Neil"},
                                   {21, L"12.34.56"},
                                   {22, L"192.168.1.1"},
                                   {23, L"2001:0db8:0000:0000:0000:ff00:0042:8329"},
                                   {24, L"123456782"},
                                   {25, L"12345678901234"},
                                   {26, L"00:1A:2B:3C:4D:5E"},
                                   {27, L"a@x.com"},
                                   {28, L"MCMXCIV"},
                                   {29, L"75001"},
                                   {30, L"FR76 3000 6000 0112 3456 7890 189"},
                                   {31, L"1234 5678 9012 3456"},
                                   {32, L"1234 567890 12345"},
                                   {33, L"AB123456C"},
                                   {34, L"123-45-6789"},
                                   {35, L"123-456-782"},
                                   {36, L"1234567890"},
                                   {37, L"123456 789 01"},
                                   {38, L"12345678Z"},
                                   {39, L"A-12345"},
                                   {40, L"RSSMRC85T10A562S"},
                                   {41, L"123456789"},
                                   {42, L"S1234567A"},
                                   {43, L"12345678901"},
                                   {44, L"0-306-40615-2"},
                                   {45, L"W-1234"},
                                   {46, L"1234"},
                                   {47, L"1234"},
                                   {48, L"1234"},
                                   {49, L"K1A 0B1"},
                                   {50, L"1234 AB"},
                                   {51, L"12345"},
                                   {52, L"12345"},
                                   {53, L"SW1A 1AA"},
                                   {54, L"12345-6789"},
                                   {55, L"12345-678"},
                                   {56, L"12345"},
                                   {57, L"1234-567"},
                                   {58, L"123456"},
                                   {59, L"1234"},
                                   {60, L"978-0-306-40615-7"},
                                   {61, L"12345 12345 12345678901 12"},
                                   {62, L"a@b.c;d@e.f"},
                                   {63, L"ab@xy.com;cd@ef.org"},
                                   {64, L"http://example.com/a?b=1"},
                                   {65, L"C:\\x"},
                                   {75, L"012 345 67 89"},
                                   {76, L"0470 12 34 56"},
                                   {77, L"123 456-7890"}};

TEST(TextMaskTest, EveryPredefinedPatternCompiles) {
  for (int32_t kind = 1; kind <= 77; ++kind) {
    auto mask = Kind(kind);
    EXPECT_EQ(mask->nGetType(), kind);
    // These nine kinds exist but have no typing pattern, and bEstVide reports exactly that. The
    // comparison works both ways: the other kinds must not be empty.
    const bool withoutPatterns = kind >= 66 && kind <= 74;
    EXPECT_EQ(mask->bEstVide(), withoutPatterns) << "kind " << kind;
  }
}

TEST(TextMaskTest, EveryPrefixOfAValidValueIsAcceptedWhileTyped) {
  for (const KindSample& s : kSamples) {
    auto mask = Kind(s.kind);
    const std::wstring value = s.value;
    // The loop starts with the empty text and includes the whole value. If the typing pattern
    // refused one prefix, the user could not get past that character.
    for (size_t n = 0; n <= value.size(); ++n)
      EXPECT_TRUE(mask->bEstValide(value.substr(0, n).c_str()))
          << "kind " << s.kind << " refuses " << value.substr(0, n);
    // Acceptance judges the form and not the check digit: the sample of kind 25 has a Luhn sum of
    // 57, which is no multiple of 10, and is accepted all the same.
    EXPECT_TRUE(mask->bAccepteTexte(value.c_str())) << "kind " << s.kind << " does not accept " << value;
  }
}

TEST(TextMaskTest, CompletePatternsTellCompleteValues) {
  auto address = Kind(22);
  // bEstValide asks whether the text can still become a value, bAccepteTexte whether it already is
  // one. Half an address passes the first and fails the second.
  EXPECT_TRUE(address->bEstValide(L"192.168"));
  EXPECT_FALSE(address->bAccepteTexte(L"192.168"));
  // No further typing can repair 256, so the typing pattern refuses it as well.
  EXPECT_FALSE(address->bEstValide(L"256.1.1.1"));
  EXPECT_FALSE(address->bAccepteTexte(L"256.1.1.1"));
  auto roman = Kind(28);
  EXPECT_TRUE(roman->bAccepteTexte(L"MMXXIV"));
  EXPECT_FALSE(roman->bAccepteTexte(L"IIII"));
  auto email = Kind(27);
  EXPECT_TRUE(email->bAccepteTexte(L"a@x.com"));
  // The complete pattern takes only endings it knows, so a well-formed but unknown one fails.
  EXPECT_FALSE(email->bAccepteTexte(L"a@x.notadomain"));
  // A list of addresses, unlike one address, wants labels of two characters before a dot while typed.
  EXPECT_TRUE(email->bEstValide(L"a@x."));
  EXPECT_FALSE(email->bEstValide(L"a@.com"));  // a label still starts with a letter or digit
  EXPECT_FALSE(email->bEstValide(L"a@-x."));
  EXPECT_FALSE(Kind(63)->bEstValide(L"a@x."));
  auto identity = Kind(38);
  // What the mask displays must be accepted as input too, separators included.
  EXPECT_TRUE(identity->bAccepteTexte(Shown(*identity, L"12345678Z").c_str()));
  auto accents = Kind(6);
  // U+00B2 is the superscript two, which must not pass as a letter or digit of this kind.
  EXPECT_FALSE(accents->bEstValide(L"ab\u00b2"));
}

TEST(TextMaskTest, EditAndDisplayForms) {
  EXPECT_EQ(Edited(*Kind(1), L"word"), L"Word");
  EXPECT_EQ(Shown(*Kind(1), L"word"), L"Word");
  EXPECT_EQ(Shown(*Kind(3), L"WORD"), L"word");
  EXPECT_EQ(Edited(*Kind(27), L"John@Example.COM"), L"john@example.com");
  EXPECT_EQ(Shown(*Kind(24), L"123456789"), L"123 456 789");
  EXPECT_EQ(Shown(*Kind(26), L"001A2B3C4D5E"), L"00:1A:2B:3C:4D:5E");
  // The unshifted "&" of a French digit row stands for 1, and the edit form turns it into the
  // digit.
  EXPECT_EQ(Edited(*Kind(15), L"&&"), L"11");
  EXPECT_EQ(Shown(*Kind(21), L"123456"), L"12.34.56");
  // Pairs are formed from the right, so an odd count leaves the single digit in front.
  EXPECT_EQ(Shown(*Kind(21), L"12345"), L"1.23.45");
  // Letters outside the Western code page keep their place when a pattern rewrites the text.
  EXPECT_EQ(Edited(*Kind(2), L"\u0142\u00f3d\u017a"), L"\u0141\u00d3D\u0179");
}

// The digit count and the first digits choose the layout. Ten digits give 4-2-2-2, nine with a
// leading zero give 2-3-2-2, and the eight digits 47123456 get the missing zero in front. When no
// layout fits, the text is shown as it came.
TEST(TextMaskTest, TelephoneLayouts) {
  EXPECT_EQ(Shown(*Kind(76), L"0470123456"), L"0470 12 34 56");
  EXPECT_EQ(Shown(*Kind(76), L"021234567"), L"02 123 45 67");
  EXPECT_EQ(Shown(*Kind(76), L"47123456"), L"047 12 34 56");
  EXPECT_EQ(Shown(*Kind(76), L"471234567"), L"471234567");
  EXPECT_EQ(Shown(*Kind(77), L"1234567890"), L"123 456-7890");
  EXPECT_EQ(Shown(*Kind(77), L"123456789"), L"123456789");
}

TEST(TextMaskTest, CheckDigitsAgreeWithPublishedExamples) {
  // From the right, every second digit is doubled, with 9 taken off when the result exceeds 9. For
  // 7992739871 the sum is 67, so 3 completes it to 70.
  EXPECT_EQ(ox::nChiffreLuhn(L"7992739871"), 3);
  EXPECT_EQ(ox::nChiffreLuhn(L"411111111111111"), 1);
  EXPECT_EQ(ox::nChiffreLuhn(L"37828224631000"), 5);
  EXPECT_EQ(ox::CleLivre10(L"030640615"), L'2');
  // Weights 10 down to 2 give a sum of 199 here, and 199 modulo 11 is 1. The digit would have to
  // be 10, which is written X.
  EXPECT_EQ(ox::CleLivre10(L"080442957"), L'X');
  // Weights alternate between 1 and 3: the sum is 93 and 7 completes it to 100. In the next
  // example the sum is already 100, and the digit must be 0, not 10.
  EXPECT_EQ(ox::CleLivre13(L"978030640615"), L'7');
  EXPECT_EQ(ox::CleLivre13(L"978316148410"), L'0');
}

TEST(TextMaskTest, KindsWriteSeparatorsAndCheckDigitsWhileTyping) {
  // The edit window keeps a reference to its mask, so the mask is declared first and destroyed
  // last.
  auto card = Kind(25);
  MaskedEdit cardEdit(*card);
  cardEdit.Type(L"12345678");
  // The eighth digit brings the ninth with it: the Luhn sum of 12345678 is 38, so 2 is written.
  EXPECT_EQ(cardEdit.Text(), L"123456782");
  cardEdit.Select(9, 9);
  cardEdit.Type(L"0123");
  // Four more digits make thirteen, and the fourteenth is computed over all of them, the earlier
  // check digit included: the sum is 48, so 2 again.
  EXPECT_EQ(cardEdit.Text(), L"12345678201232");
  auto address = Kind(22);
  MaskedEdit addressEdit(*address);
  addressEdit.Type(L"127");
  EXPECT_EQ(addressEdit.Text(), L"127.0.0.1");
  // The added ".0.0.1" is selected from 3 to 9, so whatever the user types next replaces it.
  EXPECT_EQ(addressEdit.Selection(), std::make_pair(3, 9));
  auto book = Kind(60);
  MaskedEdit bookEdit(*book);
  bookEdit.Type(L"978");
  EXPECT_EQ(bookEdit.Text(), L"978-");
  bookEdit.Type(L"0-306-4061");
  bookEdit.Type(L"5");
  // The last typed digit completes the number, and the mask adds the hyphen and the check digit 7
  // by itself.
  EXPECT_EQ(bookEdit.Text(), L"978-0-306-40615-7");
  auto book10 = Kind(44);
  MaskedEdit book10Edit(*book10);
  book10Edit.Type(L"0-8044-295");
  book10Edit.Type(L"7");
  EXPECT_EQ(book10Edit.Text(), L"0-8044-2957-X");
  auto iban = Kind(30);
  MaskedEdit ibanEdit(*iban);
  ibanEdit.Type(L"FR763000");
  // A blank is written as soon as a group of four is full, even at the end of the text.
  EXPECT_EQ(ibanEdit.Text(), L"FR76 3000 ");
  ibanEdit.Type(L"ab1c");  // a letter ending a group puts the whole text in upper case
  EXPECT_EQ(ibanEdit.Text(), L"FR76 3000 AB1C ");
  auto pairs = Kind(21);
  MaskedEdit pairsEdit(*pairs);
  pairsEdit.Type(L"1234");
  EXPECT_EQ(pairsEdit.Text(), L"12.34.");
  auto phone = Kind(77);
  MaskedEdit phoneEdit(*phone);
  phoneEdit.Type(L"1234567890");
  // The layout needs the whole number: once the tenth digit is in, the text has its blank and
  // hyphen.
  EXPECT_EQ(phoneEdit.Text(), L"123 456-7890");
}

TEST(TextMaskTest, HexadecimalValues) {
  // The first picture is for typing and its length sets the number of digits. Without a second one
  // the value is displayed in the same form.
  CMasqueHexa byte(L"0xFF", nullptr);
  EXPECT_EQ(Shown(byte, L"255"), L"FF");
  EXPECT_EQ(Edited(byte, L"255"), L"FF");
  // 256 is 100 in hexadecimal, three digits for two places, so each place shows a plus sign.
  EXPECT_EQ(Shown(byte, L"256"), L"++");
  EXPECT_EQ(Shown(byte, L"0"), L"0");
  EXPECT_EQ(byte.nGetType(), 73);
  CMasqueHexa word(L"0xFFFF", L"Code 0xFFFF h");
  // The display picture has text around its digits; the "0x" only marks where they go and is not
  // shown. 4660 is 1234 in hexadecimal.
  EXPECT_EQ(Shown(word, L"4660"), L"Code 1234 h");
  CChaine value;
  word.sHexaVersValeur(L"FF", value);
  // The converted value ends with the letter c in this case, whereas the sixteen-digit mask below
  // gives a plain "-1".
  EXPECT_EQ(Text(value), L"255c");
  word.sHexaVersValeur(L"ff", value);  // lower-case digits pass the typing pattern and read the same
  EXPECT_EQ(Text(value), L"255c");
  EXPECT_TRUE(word.bEstValide(L"ab12"));
  // What the user typed is hexadecimal already: validating it keeps it as it stands.
  word.FormateSortie(L"10", value);
  EXPECT_EQ(Text(value), L"10");
  CMasqueHexa wide(L"0xFFFFFFFFFFFFFFFF", nullptr);
  // Sixteen digits hold 64 bits, so -1 is shown in two's complement as sixteen F, and the same
  // digits must read back as -1 rather than as a huge positive number.
  EXPECT_EQ(Shown(wide, L"-1"), L"FFFFFFFFFFFFFFFF");
  wide.sHexaVersValeur(L"FFFFFFFFFFFFFFFF", value);
  EXPECT_EQ(Text(value), L"-1");
  // The typing picture has text before its "0x", and such a mask shows an empty text instead of a
  // wrong number.
  CMasqueHexa misplaced(L"x 0xFF", L"0xFF");
  EXPECT_EQ(Shown(misplaced, L"12"), L"");
}

TEST(TextMaskTest, PictureMasksTurnCaseAndWriteTheirLiterals) {
  CMasqueExpression date(L"99/99/9999");
  MaskedEdit dateEdit(date);
  dateEdit.Type(L"12");
  // The literal is written right after the digit before it, and the caret moves behind it, so the
  // user never types the slash.
  EXPECT_EQ(dateEdit.Text(), L"12/");
  EXPECT_EQ(dateEdit.Selection(), std::make_pair(3, 3));
  dateEdit.Type(L"a");
  EXPECT_EQ(dateEdit.Text(), L"12/");
  // The slash after the month is supplied again, and the final 1 is dropped because all ten places
  // are filled.
  dateEdit.Type(L"0520241");
  EXPECT_EQ(dateEdit.Text(), L"12/05/2024");
  CMasqueExpression plate(L"LL-999");
  MaskedEdit plateEdit(plate);
  plateEdit.Type(L"a1b");
  // The letters are turned to upper case to suit the picture, and the 1 is refused at a place that
  // wants a letter.
  EXPECT_EQ(plateEdit.Text(), L"AB-");
  plateEdit.Type(L"123");
  EXPECT_EQ(plateEdit.Text(), L"AB-123");
  // Typing in the middle writes the literal in its place, not at the end.
  plateEdit.Select(0, 0);
  plateEdit.Type(L"cd");
  EXPECT_EQ(plateEdit.Text(), L"CD-123");
  plateEdit.Select(2, 2);
  // Deleting the literal takes the text behind it along, since those digits would otherwise stand
  // at places meant for something else.
  plateEdit.Delete();
  EXPECT_EQ(plateEdit.Text(), L"CD");
  // A text that is too long is cut to the six places of the picture.
  EXPECT_EQ(Edited(plate, L"AB-1234567"), L"AB-123");
}

TEST(TextMaskTest, PictureLiteralsStandForThemselves) {
  // Brackets, the bar and the question mark have a meaning in regular expressions, so the mask
  // must escape them for its pattern to compile.
  CMasqueExpression phone(L"(999) 999|99?");
  EXPECT_FALSE(phone.bEstVide());
  CExpressionReguliere pattern;
  // The expression class works on bytes, hence the conversion to code page 1252. The matches below
  // mean nothing without a compiled pattern, so this is an ASSERT.
  ASSERT_TRUE(pattern.bCompile(std::string(ox::TexteEnPageCode(CMasqueExpression::MotifImage(L"(9)|"), 1252)).c_str()));
  EXPECT_TRUE(pattern.bCorrespondTout("(1)|"));
  // If the bar were taken as an alternative or the brackets as a group, the literal "(" would no
  // longer be required; a different first character must fail.
  EXPECT_FALSE(pattern.bCorrespondTout("x1)|"));
}

TEST(TextMaskTest, RegularExpressionMasks) {
  CXError error;
  // An unclosed bracket cannot compile: the factory returns null and describes the failure in the
  // error object. That object is optional, as the next call shows by passing null.
  EXPECT_EQ(pclCreeMasqueExpressionReguliere(L"(", &error), nullptr);
  EXPECT_EQ(ox::ErrorFields(&error).nIdentifiant, ox::kErreurExpressionInvalide);
  std::unique_ptr<CMasqueTexte> mask(pclCreeMasqueExpressionReguliere(L"[A-Z]{2}[0-9]*", nullptr));
  ASSERT_NE(mask, nullptr);
  // The type is -1 because this mask belongs to none of the numbered kinds.
  EXPECT_EQ(mask->nGetType(), -1);
  EXPECT_TRUE(mask->bEstValide(L"AB12"));
  // The second character must be a letter, so nothing typed after "A1" could make it match.
  EXPECT_FALSE(mask->bEstValide(L"A1"));
}

}  // namespace
