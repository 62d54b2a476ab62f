// The library's wide string and the raw-text helpers.
#include "core/strings/wide_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shows a missing block as "<null>", so that the two empty forms, no block and a block with only a
// terminator, can be told apart.
std::wstring Text(const CChaine& s) { return s.psz() ? s.psz() : L"<null>"; }

TEST(WideString, EmptyFormsFreeOrKeepTheTerminatorBlock) {
  CChaine s;
  s.Affecte(L"abc");
  s.Affecte(L"");
  EXPECT_EQ(s.psz(), nullptr);  // assigning the empty text frees the block
  s.AffecteN(L"abc", 0);
  ASSERT_NE(s.psz(), nullptr);  // a count of 0 keeps a block holding only the terminator
  EXPECT_EQ(s.nLongueur(), 0);
  EXPECT_TRUE(s.bEgal(L""));
  EXPECT_TRUE(s.bEgal(nullptr));

  CChaine x(L"xxx");
  // Replacing everything with nothing keeps the block, unlike assigning the empty text.
  x.Remplace(L"x", L"");
  ASSERT_NE(x.psz(), nullptr);
  EXPECT_EQ(x.nLongueur(), 0);
}

TEST(WideString, AssignmentAppendAndInsertion) {
  CChaine s;
  s.AjouteN(L"abc", 4);  // the fourth unit is the terminator: it is dropped
  EXPECT_EQ(Text(s), L"abc");
  s.AjouteCaractere(L'd');
  s.InsereCaractereDebut(L'>');
  s.InsereDebut(L"[");
  // A null line adds just the line end.
  s.AjouteLigne(nullptr);
  EXPECT_EQ(Text(s), L"[>abcd\r\n");
  // Null parts are skipped. When all the parts are null or empty, as in the second call, the
  // string ends up without a block.
  s.AffecteConcatenation(nullptr, L"b", L"c");
  EXPECT_EQ(Text(s), L"bc");
  s.AffecteConcatenation(nullptr, L"", nullptr);
  EXPECT_EQ(s.psz(), nullptr);
  s.AffecteEntier(-42);
  s.AjouteEntier(7);
  EXPECT_EQ(Text(s), L"-427");
  // INT64_MIN has no positive counterpart in 64 bits, so a conversion that simply negated the
  // value would overflow.
  s.AffecteEntier64(INT64_MIN);
  EXPECT_EQ(Text(s), L"-9223372036854775808");

  // A source inside the string's own block.
  CChaine own(L"hello world");
  // The source must still be readable while the string replaces or enlarges its block; freeing the
  // block first would lose the text being copied.
  own.Affecte(own.psz() + 6);
  EXPECT_EQ(Text(own), L"world");
  own.Ajoute(own.psz());
  EXPECT_EQ(Text(own), L"worldworld");
}

TEST(WideString, CuttingAndExtracting) {
  CChaine s(L"abcdef");
  // Lengths outside 0 to 6 leave the six units as they are.
  s.Tronque(-1);
  s.Tronque(7);
  EXPECT_EQ(Text(s), L"abcdef");
  EXPECT_EQ(Text(s.Droite(-5)), L"<null>");
  // A start equal to the length yields no block, while a count that is too large is cut to what
  // remains: from 2, the four units "cdef".
  EXPECT_EQ(Text(s.Milieu(6, 3)), L"<null>");
  EXPECT_EQ(Text(s.Milieu(2, 100)), L"cdef");
  EXPECT_EQ(Text(s.Gauche(2)), L"ab");
  EXPECT_EQ(Text(s.Droite(2)), L"ef");
  EXPECT_EQ(Text(s.SuiteDepuis(4)), L"ef");
  EXPECT_EQ(Text(s.SuiteDepuis(7)), L"<null>");

  // Takes a start and a count: two units from index 1 remove b and c. A count past the end stops
  // there, and a start past the end removes nothing.
  s.Supprime(1, 2);
  EXPECT_EQ(Text(s), L"adef");
  s.Supprime(2, 100);
  EXPECT_EQ(Text(s), L"ad");
  s.Supprime(3, 1);
  EXPECT_EQ(Text(s), L"ad");

  CChaine r(L"0123456");
  // Units 2 to 4, "234", give way to "xy"; the new text need not have the length of the range.
  r.RemplacePlage(2, 3, L"xy");
  EXPECT_EQ(Text(r), L"01xy56");
  r.RemplacePlage(4, 50, L"!");  // a range past the end stops at the end
  EXPECT_EQ(Text(r), L"01xy!");

  CChaine f(L"ab");
  // Pads with the given unit when the text is too short and cuts it when it is too long.
  f.FixeLongueur(4, L'.');
  EXPECT_EQ(Text(f), L"ab..");
  f.FixeLongueur(1, L'.');
  EXPECT_EQ(Text(f), L"a");
}

TEST(WideString, Searches) {
  CChaine s(L"aaa");
  // The search from the end may find an overlapping match, at 1. The count resumes after each
  // match: one at 0, then a single a is left, so the count is 1.
  EXPECT_EQ(s.nChercheDernier(L"aa"), 1);
  EXPECT_EQ(s.nCompteOccurrences(L"aa"), 1);
  // The empty text is found at the starting position itself, but a string without a block finds
  // nothing, not even that.
  EXPECT_EQ(s.nCherche(L"", 2), 2);
  EXPECT_EQ(s.nCherche(L"b", 0), -1);
  // The terminator can be searched for too and is found at the index equal to the length.
  EXPECT_EQ(s.nChercheCaractere(0), 3);
  EXPECT_EQ(CChaine().nChercheCaractere(L'a'), -1);
  EXPECT_EQ(CChaine().nCherche(L"", 0), -1);

  // Replaced text is not searched again: the two pairs become "aa", which is not reduced further
  // to "a".
  CChaine r(L"aaaa");
  r.Remplace(L"aa", L"a");
  EXPECT_EQ(Text(r), L"aa");
  CChaine longer(L"a-b-c");
  longer.Remplace(L"-", L"--");
  EXPECT_EQ(Text(longer), L"a--b--c");
  EXPECT_TRUE(longer.bCommencePar(L"a--"));
  EXPECT_TRUE(longer.bCommencePar(L""));
  EXPECT_FALSE(longer.bCommencePar(L"b"));
}

TEST(WideString, ElementsSplitBySeparator) {
  const CChaine s(L"a;b;;c");
  struct Case {
    int32_t index;
    bool found;
    const wchar_t* element;
  };
  // The two adjoining separators enclose an empty element at index 2, four elements end at index
  // 3, and a negative index reads the first element.
  const Case cases[] = {{0, true, L"a"}, {1, true, L"b"},     {2, true, L""},
                        {3, true, L"c"}, {4, false, nullptr}, {-1, true, L"a"}};
  for (const Case& c : cases) {
    CChaine element;
    EXPECT_EQ(s.bExtraitElement(c.index, L";", element), c.found) << c.index;
    // An empty element may have no block, so it is read through pszOuVide().
    if (c.found) EXPECT_EQ(std::wstring(element.pszOuVide()), c.element) << c.index;
  }
  CChaine element;
  EXPECT_FALSE(s.bExtraitElementCar(-1, L';', element));  // the index is unsigned here
  EXPECT_TRUE(s.bExtraitElementCar(3, L';', element));
  EXPECT_EQ(Text(element), L"c");

  // A block with only a terminator counts as one empty element when the separator is a text, but
  // as none when it is a character. Without a block there is no element at index 0.
  CChaine oneTerminator;
  oneTerminator.AffecteN(L"", 0);
  EXPECT_TRUE(oneTerminator.bExtraitElement(0, L";", element));
  EXPECT_FALSE(oneTerminator.bExtraitElementCar(0, L';', element));
  EXPECT_FALSE(CChaine().bExtraitElement(0, L";", element));
}

TEST(WideString, TrimsReversesAndReadsDigits) {
  // Tabs are trimmed as well as spaces, and the blank between a and b stays.
  CChaine s(L"  a b \t ");
  s.SupprimeEspaces();
  EXPECT_EQ(Text(s), L"a b");
  CChaine t(L"x  ");
  t.SupprimeEspacesFin();
  EXPECT_EQ(Text(t), L"x");
  t.Affecte(L"abc");
  t.Inverse();
  EXPECT_EQ(Text(t), L"cba");
  t.Majuscules();
  EXPECT_EQ(Text(t), L"CBA");
  // Reading stops at the first unit that is not a digit; with no digit at all the value is 0.
  EXPECT_EQ(CChaine(L"12ab").nVersEntier64(), 12u);
  EXPECT_EQ(CChaine(L"ab").nVersEntier64(), 0u);
  EXPECT_EQ(CChaine(L"18446744073709551617").nVersEntier64(), 1u);  // wraps modulo 2^64
}

TEST(WideString, FormatsAndMessages) {
  CChaine s;
  // The result is the number of units written.
  EXPECT_EQ(s.Formate(L"%s=%d", L"n", 5), 3);
  EXPECT_EQ(Text(s), L"n=5");
  s.AjouteFormate(L"/%hs", "b");
  EXPECT_EQ(Text(s), L"n=5/b");
  // The inserts are numbered as in FormatMessage: %1 alone is a text, and %2!d! gives its printf
  // form between the exclamation marks.
  s.FormateMessage(L"%1 and %2!d!", L"one", 2);
  EXPECT_EQ(Text(s), L"one and 2");
  EXPECT_EQ(s.Formate(L"%"), -1);  // a format that ends inside a conversion fails
  // A text alone is copied as it is: only a pattern given with its arguments is formatted.
  const wchar_t* texte = L"100 %% [%d %s]";
  EXPECT_EQ(Text(CChaine(texte)), texte);
  // The percent signs of an argument are plain text; only the pattern is interpreted.
  EXPECT_EQ(Text(CChaine(L"%s: %d", texte, 3)), L"100 %% [%d %s]: 3");
  EXPECT_NE(CChaine(L"").psz(), nullptr);  // the empty text keeps its one-terminator form
  EXPECT_EQ(CChaine(static_cast<const wchar_t*>(nullptr)).psz(), nullptr);
}

TEST(RawText, BoundedCopiesAndLengths) {
  wchar_t buffer[4];
  // The capacity counts the terminator, so 4 leaves room for 3 units. A length of -1 sets no other
  // bound; a given length may shorten the copy further. With capacity 0 nothing is copied.
  EXPECT_EQ(CopieTexteN(buffer, 4, L"abcdef", -1), 3);
  EXPECT_STREQ(buffer, L"abc");
  EXPECT_EQ(CopieTexteN(buffer, 4, L"abcdef", 1), 1);
  EXPECT_STREQ(buffer, L"a");
  EXPECT_EQ(CopieTexteN(buffer, 0, L"abc", -1), 0);
  char narrow[4] = "xyz";
  EXPECT_EQ(CopieTexteNA(narrow, 4, "abcdef"), 3);
  EXPECT_STREQ(narrow, "abc");
  EXPECT_EQ(CopieTexteNA(narrow, 4, nullptr), 0);
  EXPECT_STREQ(narrow, "");
  // A capacity of 1 has room for the terminator only, so the result is an empty text and a count
  // of 0.
  EXPECT_EQ(CopieTexteNA(narrow, 1, "q"), 0);
  EXPECT_STREQ(narrow, "");
  EXPECT_EQ(CopieTexteNA(narrow, 0, "q"), 0);
  wchar_t joined[6] = L"ab";
  // The capacity is that of the whole buffer: two of its six units are used and one is kept for
  // the terminator, so three of the five are added. A capacity of 5 then leaves no room.
  EXPECT_EQ(ConcateneTexte(joined, 6, L"cdefg"), 3);
  EXPECT_STREQ(joined, L"abcde");
  EXPECT_EQ(ConcateneTexte(joined, 5, L"x"), 0);

  // Ten units and their terminator.
  wchar_t field[11];
  EXPECT_EQ(nCopieTexte10(field, L"0123456789AB"), 10);
  EXPECT_STREQ(field, L"0123456789");
  EXPECT_EQ(nLongueurBornee(L"abc", 2), 2);
  EXPECT_EQ(nLongueurBornee(nullptr, 2), 0);

  wchar_t* copy = pszDupliqueTexte(L"dup");
  EXPECT_STREQ(copy, L"dup");
  // The copy belongs to the caller, who releases it with free.
  free(copy);
}

TEST(RawText, TrimmingSearchingAndRtf) {
  wchar_t a[] = L"  x y \r\n";
  SupprimeBlancsTexte(a);
  EXPECT_STREQ(a, L"x y");
  wchar_t b[] = L"path///";
  SupprimeCaractereFinTexte(b, L'/');
  EXPECT_STREQ(b, L"path");
  wchar_t c[] = L"   lead";
  SupprimeEspacesDebutTexte(c);
  EXPECT_STREQ(c, L"lead");

  const wchar_t* text = L"Hello World";
  EXPECT_EQ(pszChercheTexteSansCasse(text, L"WORLD"), text + 6);
  // The text sought has one unit more than the text searched.
  EXPECT_EQ(pszChercheTexteSansCasse(text, L"Hello World!"), nullptr);
  const wchar_t* lines = L"a\r\nb\r\nc";
  // The last line end before position 6 starts at its carriage return, index 4, not at the line
  // feed.
  EXPECT_EQ(pszDerniereFinLigne(lines, 6), lines + 4);
  EXPECT_EQ(pszDerniereFinLigne(lines, 0), nullptr);
  EXPECT_EQ(pszDerniereFinLigne(lines, -1), nullptr);

  // The case of the control word is ignored. Directly after it, both 1 and an opening brace are
  // accepted, but 2 is not.
  EXPECT_TRUE(bEstTexteRTF(L"{\\RTF1\\ansi"));
  EXPECT_TRUE(bEstTexteRTF(L"{\\rtf{"));
  EXPECT_FALSE(bEstTexteRTF(L"{\\rtf2"));
  EXPECT_FALSE(bEstTexteRTF(nullptr));
}

TEST(RawText, Windows1252BothWays) {
  struct Case {
    wchar_t unit;
    bool mapped;
    uint8_t byte;
  };
  // Includes both ends of the range 0x80 to 0x9F, where Windows-1252 departs from the code points:
  // 0x20AC maps to 0x80 and 0x0178 to 0x9F. The byte is checked only for units that can be mapped.
  const Case cases[] = {{L'A', true, 0x41}, {0x20AC, true, 0x80}, {0x00E9, true, 0xE9}, {0x0081, false, 0},
                        {0x009F, false, 0}, {0x0178, true, 0x9F}, {0x4E00, false, 0}};
  for (const Case& c : cases) {
    uint8_t byte = 0;
    EXPECT_EQ(bCaractereVers1252(c.unit, &byte), c.mapped) << int(c.unit);
    if (c.mapped) EXPECT_EQ(byte, c.byte) << int(c.unit);
  }
  EXPECT_EQ(cCaractereDepuis1252(0x80), 0x20AC);
  EXPECT_EQ(cCaractereDepuis1252(0x81), 0x81);  // undefined bytes keep their code point
  EXPECT_EQ(cCaractereDepuis1252(0x9D), 0x9D);

  // With no output buffer the call only measures: three bytes and the terminator make 4.
  EXPECT_EQ(nConvertitDepuis1252("ab\x80", -1, nullptr, 0), 4);
  wchar_t out[4];
  EXPECT_EQ(nConvertitDepuis1252("ab\x80", -1, out, 4), 4);
  EXPECT_EQ(out[2], 0x20AC);
  EXPECT_EQ(out[3], 0);

  char* block = nullptr;
  int32_t length = 0;
  ASSERT_TRUE(bConvertitEnMultiOctet(L"\x20AC!", &block, &length, 1252));
  EXPECT_EQ(length, 3);  // the terminator counts
  EXPECT_STREQ(block, "\x80!");
  // The conversion allocates the block and the caller frees it.
  free(block);
}

}  // namespace
