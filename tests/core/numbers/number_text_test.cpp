// Numbers read from and written as UTF-16 text.
#include "core/numbers/number_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/strings/wide_string.h"

namespace {

// Checks reading and writing of reals and 64-bit integers, and the conversion and copying of
// texts. Before a real is read, a D exponent is rewritten as E: in the caller's buffer if the text
// fits, otherwise in a temporary string, and not at all if there is no D. The pointer returned
// tells which storage was used, and the text lives only as long as that storage. The end pointer
// stays at the start when nothing is read, as for 0x10, and an exponent without digits is left
// unread, as in 7D.
TEST(NumberText, RealsAcceptTheDExponentAndRefuseHexadecimal) {
  struct Case {
    const wchar_t* text;
    double value;
    size_t end;  // units read
  };
  const Case cases[] = {{L"1.5d3", 1500.0, 5}, {L"  -2", -2.0, 4},   {L"abc", 0.0, 0}, {L"+", 0.0, 0},
                        {L"0x10", 0.0, 0},     {L"2.5E1z", 25.0, 5}, {L"7D", 7.0, 1}};
  for (const Case& c : cases) {
    const wchar_t* end = nullptr;
    EXPECT_DOUBLE_EQ(dTexteVersReel(c.text, &end), c.value) << c.text;
    EXPECT_EQ(size_t(end - c.text), c.end) << c.text;
  }
  // A long text goes through the temporary string and gives the same value.
  const std::wstring digits(36, L'1');
  const std::wstring withD = L"0." + digits + L"d2";
  const std::wstring withE = L"0." + digits + L"E2";
  EXPECT_DOUBLE_EQ(dTexteVersReel(withD.c_str(), nullptr), dTexteVersReel(withE.c_str(), nullptr));
  CChaine temporary;
  wchar_t buffer[30];
  const wchar_t* prepared = pszPrepareTexteReel(withD.c_str(), buffer, temporary);
  EXPECT_EQ(prepared, temporary.psz());
  EXPECT_EQ(pszPrepareTexteReel(L"1d2", buffer, temporary), buffer);
  EXPECT_STREQ(buffer, L"1E2");
  const wchar_t* plain = L"3.5";
  EXPECT_EQ(pszPrepareTexteReel(plain, buffer, temporary), plain);
}

TEST(NumberText, Integers) {
  wchar_t buffer[ox::kInteger64TextCapacity];
  // INT64_MIN has no positive counterpart, and its 20 characters plus the terminator need 21
  // units.
  EXPECT_STREQ(pszEntier64VersTexte(buffer, INT64_MIN), L"-9223372036854775808");
  EXPECT_STREQ(pszEntier64VersTexte(buffer, 0), L"0");
  EXPECT_STREQ(pszEntier64VersTexte(buffer, 42), L"42");
  EXPECT_EQ(nTexteVersEntier64(L"  -123abc"), -123);
  EXPECT_EQ(nTexteVersEntier64(L"9223372036854775807"), INT64_MAX);
  EXPECT_EQ(nTexteVersEntier64(L"x"), 0);
}

TEST(NumberText, ConversionsAndCopies) {
  wchar_t* text = pszVersUnicode("caf\xE9", -1, 1252);
  EXPECT_STREQ(text, L"caf\x00E9");
  free(text);
  text = pszVersUnicode("abcdef", 3, 1252);
  // The result is terminated after the three characters even though the source goes on.
  EXPECT_STREQ(text, L"abc");
  free(text);
  text = pszVersUnicode("", -1, 1252);
  // An empty source still gives an allocated string, which the caller frees like the others.
  EXPECT_STREQ(text, L"");
  free(text);

  // A length of -1 counts the terminator too, and a null destination only asks for the size.
  EXPECT_EQ(nCopieTexteN(L"abc", -1, nullptr, 0), 4);
  wchar_t out[3];
  EXPECT_EQ(nCopieTexteN(L"abc", -1, out, 3), 3);
  // A destination that is too short is filled to the end, so it has no terminator.
  EXPECT_EQ(out[2], L'c');
}

}  // namespace
