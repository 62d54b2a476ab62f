// Comparisons through the virtual machine's string service, natural order and option comparisons.
#include "core/strings/text_compare.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "core/strings/wide_string.h"

namespace {

// A string service that compares exactly (or ignoring ASCII case under flag 1) and records what it is asked.
class RecordingService : public IServiceChainesVM {
 public:
  // One call as the service received it. The operation is the number each override records for
  // itself, and the locale stays 0 for entries that take none.
  struct Call {
    int operation;
    uint32_t locale;
    uint32_t flags;
  };
  std::vector<Call> calls;

  // An unusual constant, like 1251 and 14 below, so that a test can tell that the answer came from
  // this service.
  int32_t OXSTDCALL nInfo() override { return 77; }
  uint32_t OXSTDCALL nGetLocale() override { return 0x409; }
  int32_t OXSTDCALL nCompareW(uint32_t flags, const wchar_t* a, int32_t la, const wchar_t* b, int32_t lb) override {
    calls.push_back({5, 0, flags});
    return Compare(flags, a, la, b, lb);
  }
  int32_t OXSTDCALL nCompareA(uint32_t flags, const char*, int32_t, const char*, int32_t) override {
    calls.push_back({6, 0, flags});
    return 0;
  }
  int32_t OXSTDCALL nCompareLocaleW(uint32_t locale, uint32_t flags, const wchar_t* a, int32_t la, const wchar_t* b,
                                    int32_t lb) override {
    calls.push_back({7, locale, flags});
    return Compare(flags, a, la, b, lb);
  }
  int32_t OXSTDCALL nCompareLocaleA(uint32_t locale, uint32_t flags, const char* a, int32_t la, const char* b,
                                    int32_t lb) override {
    calls.push_back({8, locale, flags});
    // A negative length means a null-terminated text. The flags are recorded but do not change
    // this comparison, which is always exact.
    const std::string x(a, la < 0 ? strlen(a) : size_t(la)), y(b, lb < 0 ? strlen(b) : size_t(lb));
    return x.compare(y);
  }
  int32_t OXSTDCALL nMappeW(uint32_t flags, wchar_t* destination, int32_t capacity, const wchar_t* source,
                            int32_t length) override {
    calls.push_back({11, 0, flags});
    return Copy(destination, capacity, source, length);
  }
  int32_t OXSTDCALL nMappeA(uint32_t flags, char*, int32_t, const char*, int32_t) override {
    calls.push_back({12, 0, flags});
    return 0;
  }
  // The source comes before the destination here, the reverse of nMappeW, so the arguments change
  // places on their way to Copy.
  int32_t OXSTDCALL nMappeLocaleW(uint32_t locale, uint32_t flags, const wchar_t* source, int32_t length,
                                  wchar_t* destination, int32_t capacity) override {
    calls.push_back({13, locale, flags});
    // Removes the accent of é and è.
    int32_t n = Copy(destination, capacity, source, length);
    // Only the n units just written are visited. With a capacity of 0 there are none, so a null
    // destination is not touched.
    for (int32_t i = 0; i < n; ++i)
      if (destination[i] == 0x00E9 || destination[i] == 0x00E8) destination[i] = L'e';
    return n;
  }
  int32_t OXSTDCALL nMappe14(uint32_t locale, uint32_t flags, const wchar_t*, OXMOT, OXMOT, int32_t) override {
    calls.push_back({14, locale, flags});
    return 14;
  }
  uint32_t OXSTDCALL nGetPageCodeAnsi() override { return 1251; }

 private:
  static int32_t Copy(wchar_t* destination, int32_t capacity, const wchar_t* source, int32_t length) {
    // A negative length counts the terminator too: "ab" gives 3 units. A given length copies just
    // that many units and adds no terminator, and the capacity cuts either one.
    const int32_t n = std::min<int32_t>(length < 0 ? int32_t(wcslen(source)) + 1 : length, capacity);
    for (int32_t i = 0; i < n; ++i) destination[i] = source[i];
    return n;
  }
  static int32_t Compare(uint32_t flags, const wchar_t* a, int32_t la, const wchar_t* b, int32_t lb) {
    std::wstring x(a, la < 0 ? wcslen(a) : size_t(la)), y(b, lb < 0 ? wcslen(b) : size_t(lb));
    // The folding changes the local copies x and y, not the caller's texts.
    if (flags & 1)
      for (auto* s : {&x, &y})
        for (wchar_t& c : *s) c = wchar_t(towlower(c));
    return x.compare(y);
  }
};

// Installs the recorder in the global service pointer for one test. The pointer goes back to null
// before the fixture is destroyed, otherwise it would point at a dead object. Each test has its
// own fixture and so starts with an empty call list.
class WithStringService : public testing::Test {
 protected:
  void SetUp() override { pclServiceChainesVM = &service; }
  void TearDown() override { pclServiceChainesVM = nullptr; }
  RecordingService service;
};

TEST_F(WithStringService, PassesTheLocaleAndFlagsOfEachHelper) {
  // Flags 3 contain bit 1, so the case is ignored and both calls give 0. The first goes to
  // operation 7 with locale 0x400; the second, with kFlagCurrentLocale, goes to operation 5, and
  // that flag is taken off before the service sees the 3.
  EXPECT_EQ(nCompareTexteVM(L"abc", L"ABC", 3), 0);
  EXPECT_EQ(nCompareTexteVM(L"abc", L"ABC", ox::kFlagCurrentLocale | 3), 0);
  // The helpers add bits of their own, as the expected list shows: the narrow form turns flag 1
  // into 0x40000001, and the form with lengths turns 0 into 0x20000000.
  nCompareTexteVMA("a", "a", 1);
  nCompareTexteLongueurVM(L"ab", 2, L"ab", 2, 0);
  nMappeTexteVM(0, L"x", 1, nullptr, 0);
  EXPECT_EQ(nServiceChaineMappe14(L"t", 1, 2), 14);
  EXPECT_EQ(nServiceChaineInfo(), 77);
  EXPECT_EQ(nPageCodeAnsiVM(), 1251u);
  // In the order of the calls above. The info and code page questions are not recorded, so eight
  // calls leave six entries.
  const RecordingService::Call expected[] = {{7, 0x400, 3},          {5, 0, 3},      {8, 0x400, 0x40000001},
                                             {7, 0x400, 0x20000000}, {13, 0x40C, 0}, {14, 0x40C, 0x100}};
  // The sizes must agree before the loop indexes the recorded calls, hence an assertion that stops
  // the test.
  ASSERT_EQ(service.calls.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(service.calls[i].operation, expected[i].operation) << i;
    EXPECT_EQ(service.calls[i].locale, expected[i].locale) << i;
    EXPECT_EQ(service.calls[i].flags, expected[i].flags) << i;
  }
}

TEST_F(WithStringService, CaseAndAccentHelpersOfTheString) {
  EXPECT_TRUE(CChaine(L"Hello").bEgalSansCasse(L"hELLO"));
  // A string without a block equals the empty text and differs from any text with units in it.
  EXPECT_TRUE(CChaine().bEgalSansCasse(L""));
  EXPECT_FALSE(CChaine().bEgalSansCasse(L"x"));
  // Three units: t is not a hex digit, so it ends the first escape.
  CChaine accents(L"\x00E9t\x00E8");
  accents.SansAccents();
  EXPECT_STREQ(accents.psz(), L"ete");
  wchar_t out = 0;
  // The mapped unit comes back both as the result and through the pointer.
  EXPECT_EQ(cSansAccent(&out, 0x00E9), L'e');
  EXPECT_EQ(out, L'e');
}

TEST(NaturalOrder, DigitRunsCompareByValue) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    int expected;
  };
  // Digit runs compare by value, so a2 comes before a10. Where the values are equal, the run with
  // more leading zeros comes first: a01 before a1. The first such difference decides: a001b2 comes
  // before a1b02 although the second runs, 2 and 02, would say the opposite. Other units compare
  // in their usual order, and an empty text comes before any other.
  const Case cases[] = {{L"a2", L"a10", -1}, {L"a10", L"a2", 1}, {L"a01", L"a1", -1}, {L"a1", L"a01", 1},
                        {L"a1b", L"a1", 1},  {L"a1", L"a1", 0},  {L"", L"", 0},       {L"", L"x", -1},
                        {L"x", L"", 1},      {L"b", L"a9", 1},   {L"9", L"a", -1},    {L"a001b2", L"a1b02", -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(nCompareNaturel(c.a, -1, c.b, -1, 0), c.expected) << c.a << " " << c.b;
    std::string a, b;
    // A plain cast is enough to narrow the units because the cases are all ASCII.
    for (const wchar_t* p = c.a; *p; ++p) a.push_back(char(*p));
    for (const wchar_t* p = c.b; *p; ++p) b.push_back(char(*p));
    EXPECT_EQ(nCompareNaturelA(a.c_str(), -1, b.c_str(), -1, 0), c.expected) << a << " " << b;
  }
}

TEST(OptionComparison, NormalisesBeforeComparing) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    uint32_t options;
    int expected;
  };
  // Without the trim option the leading space counts, and it sorts before the a, hence -1. For x10
  // and x9 the natural option compares 10 with 9 and gives 1; without it the unit 1 comes before 9
  // and the result is -1.
  const Case cases[] = {
      {L"  abc\t", L"abc", ox::kCompareTrimEnds, 0},
      {L"  abc\t", L"abc", 0, -1},
      {L"a b  c", L"abc", ox::kCompareRemoveInnerBlanks, 0},
      {L" a b ", L" ab ", ox::kCompareRemoveInnerBlanks, 0},  // the end blanks stay without the trim option
      {L"x10", L"x9", ox::kCompareNatural, 1},
      {L"x10", L"x9", 0, -1},
      {L"ab", L"abc", 0, -1},
  };
  // The 8-bit form normalises its ASCII copies the same way.
  const auto narrow = [](const wchar_t* text) { return std::string(text, text + wcslen(text)); };
  for (const Case& c : cases) {
    EXPECT_EQ(nCompareTexteOptions(c.a, -1, c.b, -1, c.options), c.expected) << c.a << " / " << c.b;
    // The temporary strings live until the end of the full expression, so their c_str() pointers
    // stay valid during the call.
    EXPECT_EQ(nCompareTexteOptionsA(narrow(c.a).c_str(), -1, narrow(c.b).c_str(), -1, c.options), c.expected)
        << c.a << " / " << c.b;
  }
  EXPECT_EQ(nCompareTexteOptionsA(" x ", -1, "x", -1, ox::kCompareTrimEnds), 0);
}

// The shortcut of the row searches agrees with the system comparison wherever it answers, and leaves the texts
// that a word sort treats apart (hyphens, apostrophes, anything beyond printable ASCII) to it.
TEST(SystemComparison, ThePlainTextEqualityAgreesWithCompareStringWhereverItAnswers) {
  std::vector<std::wstring> texts = {
      L"",   L"a",         L"A",         L"ab",        L"a b",      L"ab ",       L" ab", L"a.b", L"a_b", L"AB",
      L"aB", L"Row 09998", L"row 09998", L"ROW 09998", L"row 0999", L"row 09999", L"[x]", L"{x}", L"@",   L"`",
      L"~",  L"^",         L"a\\b",      L"a/b",       L"a,b",      L"a;b",       L"a!b", L"a?b"};
  // Adds each printable ASCII unit alone and between two letters, since a word sort may weigh a
  // sign differently inside a word. The 95 units give 190 texts, 218 with the list above, and each
  // is compared with each, itself included, with and without case.
  for (wchar_t unit = 0x20; unit < 0x7F; ++unit) {
    texts.push_back(std::wstring(1, unit));
    texts.push_back(L"x" + std::wstring(1, unit) + L"y");
  }
  int32_t answered = 0;
  for (const std::wstring& a : texts) {
    for (const std::wstring& b : texts) {
      for (const bool ignoreCase : {false, true}) {
        const uint32_t flags = ignoreCase ? (NORM_IGNORECASE | NORM_IGNORENONSPACE) : 0;
        const int32_t shortcut = nEgaliteTexteSimple(a.c_str(), b.c_str(), -1, ignoreCase);
        // A negative answer means that the shortcut leaves the pair to the system comparison; 1
        // means equal and 0 different.
        if (shortcut < 0) continue;
        ++answered;
        const bool equal = CompareStringW(LOCALE_USER_DEFAULT, flags, a.c_str(), -1, b.c_str(), -1) == CSTR_EQUAL;
        ASSERT_EQ(shortcut == 1, equal) << '"' << a << "\" / \"" << b << '"' << (ignoreCase ? " ignoring case" : "");
      }
    }
  }
  // Without this count, a shortcut that declined every pair would pass the loop.
  EXPECT_GT(answered, 0);
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    int32_t maxLength;
    int32_t expected;
  };
  // Only the units within the bound matter. With 5, "Row 09998" equals "row 0", and "Row" differs
  // because it ends too early. The hyphen of "Ro-w 09998" is the third unit and makes the shortcut
  // decline; that of "Row 0-9" is the sixth, past the bound, so the answer is 1.
  for (const Case& c :
       {Case{L"co-op", L"coop", -1, -1}, Case{L"it's", L"its", -1, -1}, Case{L"caf\u00e9", L"cafe", -1, -1},
        Case{L"a\tb", L"a\tb", -1, -1}, Case{L"Row 09998", L"row 0", 5, 1}, Case{L"Row", L"row 0", 5, 0},
        Case{L"Ro-w 09998", L"row 0", 5, -1}, Case{L"Row 0-9", L"row 0", 5, 1}})
    EXPECT_EQ(nEgaliteTexteSimple(c.a, c.b, c.maxLength, true), c.expected) << c.a << " / " << c.b;
}

TEST(SystemComparison, CompareStringWithinTheMaximumLength) {
  // The texts differ only in their fourth unit, past the bound of 3. The results are -1, 0 and 1,
  // not the 1, 2 and 3 that CompareStringW itself returns.
  EXPECT_EQ(nCompareTextes(L"abcX", L"abcY", 3, 0), 0);
  EXPECT_EQ(nCompareTextes(L"abc", L"abd", 3, 0), -1);
  EXPECT_EQ(nCompareTextes(L"ABC", L"abc", 3, NORM_IGNORECASE), 0);
  // A negative bound compares the whole texts: a sorted list's search by its sort option relies on it.
  EXPECT_EQ(nCompareTextes(L"abc", L"abd", -1, 0), -1);
  EXPECT_EQ(nCompareTextes(L"abd", L"abc", -1, 0), 1);
  EXPECT_EQ(nCompareTextes(L"abc", L"ABC", -1, NORM_IGNORECASE), 0);
}

}  // namespace
