// Comparisons, text matching, logic and arithmetic of the VM's calculation entries.
#include <gtest/gtest.h>

#include <string>

#include <ox220obj/value.h>
#include <ox220obj/vm_calc.h>

#include "host.h"
#include "value_fixture.h"

namespace ox::host::test {
namespace {

// Return values of the entries for calculations that cannot be done; 0 means success. Results and
// answers come back through pointers, so a test has to check the return value before it reads
// them.
constexpr int32_t kOverflow = 120, kIncompatible = 122, kDivisionByZero = 123;
// Combined with a type code to mark an operand as null. The operand's bytes may still hold a
// value, which then must not count.
constexpr int32_t kNullFlag = VAL_NULL;

using Relation = OXPFN_ComparaisonVM;
using Operation = OXPFN_OperationVM;

// One comparison: two operands as type code and text, and the answer expected. Each row is a
// comparison that must succeed, so there is no field for a return value.
struct RelationCase {
  const char* name;
  Relation relation;
  int32_t codeA;
  const wchar_t* a;
  int32_t codeB;
  const wchar_t* b;
  // The value written through the pointer: 1 or 0 from the yes-or-no relations, and -1, 0 or 1
  // from nComparaisonEx.
  int32_t answer;
};

// One test body serves both tables below, Order and TextMatching, since the relations share a
// signature.
class RelationTest : public ::testing::TestWithParam<RelationCase> {};

TEST_P(RelationTest, Answers) {
  const RelationCase& c = GetParam();
  Area a, b;
  ASSERT_EQ(a.Set(c.codeA, c.a), 0);
  ASSERT_EQ(b.Set(c.codeB, c.b), 0);
  // No row expects -99, so an entry that reports success without writing an answer fails the test.
  int32_t answer = -99;
  ASSERT_EQ(c.relation(a.bytes, a.code, b.bytes, b.code, &answer, 0, 0), 0) << c.name;
  EXPECT_EQ(answer, c.answer) << c.name;
}

// The rows pick values for which a wrong common type changes the answer. The text "10" is above 9
// as a number but would be below it as a text, while "b" is no number and is compared as a text.
// The signed -1 must stay below 4294967295, although both have the same 32 bits. Currency 0.1 must
// equal real 0.1, although a binary real cannot hold that value exactly.
INSTANTIATE_TEST_SUITE_P(
    Order, RelationTest,
    ::testing::Values(RelationCase{"integer equals real", nEgaliteEx, 8, L"2", 12, L"2.0", 1},
                      RelationCase{"currency equals real", nEgaliteEx, 10, L"0.1", 12, L"0.1", 1},
                      RelationCase{"number against integer", nSuperieurEx, 13, L"100000000000000000000.5", 9,
                                   L"9223372036854775807", 1},
                      RelationCase{"unsigned against signed", nInferieurEx, 6, L"-1", 4, L"4294967295", 1},
                      RelationCase{"texts by units", nInferieurEx, 16, L"abc", 16, L"abd", 1},
                      RelationCase{"case counts", nEgaliteEx, 16, L"abc", 110, L"ABC", 0},
                      RelationCase{"numeric text as a number", nSuperieurEx, 16, L"10", 8, L"9", 1},
                      RelationCase{"other text as a text", nSuperieurEx, 16, L"b", 8, L"9", 1},
                      RelationCase{"date and date-time", nEgaliteEx, 24, L"20240101", 26, L"20240101000000000", 1},
                      RelationCase{"date and its text", nSuperieurEx, 24, L"20240102", 16, L"20240101", 1},
                      RelationCase{"durations", nInferieurEx, 27, L"-000000001", 27, L"000000000", 1},
                      RelationCase{"bytes", nInferieurEx, 28, L"ab", 28, L"abc", 1},
                      RelationCase{"order -1", nComparaisonEx, 8, L"1", 8, L"2", -1},
                      RelationCase{"order 0", nComparaisonEx, 12, L"1.5", 10, L"1.5", 0},
                      RelationCase{"order 1", nComparaisonEx, 25, L"120000000", 25, L"115959999", 1},
                      RelationCase{"nearly equal reals", nPresqueEgalEx, 12, L"0.30000000000000004", 12, L"0.3", 1},
                      RelationCase{"not nearly equal", nPresqueEgalEx, 12, L"0.3001", 12, L"0.3", 0},
                      RelationCase{"empty equals zero", nEgaliteEx, 0, L"", 8, L"0", 1}));

// The first operand is the text looked into and the second the part looked for, so "Bon" does not
// begin with "Bonjour". The plain relations respect case and the loose ones ignore it. The very
// loose ones also pass over accents, spaces and punctuation: "L'été vient" is read as "letevient"
// and so begins with "lete". Loose equality drops outer spaces but still tells "elan" from "élan".
INSTANTIATE_TEST_SUITE_P(
    TextMatching, RelationTest,
    ::testing::Values(RelationCase{"loose equality ignores case and outer spaces", nSoupleEgalEx, 16, L" \u00C9lan ",
                                   16, L"\u00E9LAN", 1},
                      RelationCase{"loose equality keeps accents", nSoupleEgalEx, 16, L"elan", 16, L"\u00E9lan", 0},
                      RelationCase{"begins with", nCommenceParEx, 16, L"Bonjour", 110, L"Bon", 1},
                      RelationCase{"begins with, exact case", nCommenceParEx, 16, L"Bonjour", 110, L"bon", 0},
                      RelationCase{"begins with, loosely", nCommenceParSoupleEx, 16, L"Bonjour", 110, L"bON", 1},
                      RelationCase{"begins with, very loosely", nCommenceParTresSoupleEx, 16, L"L'\u00E9t\u00E9 vient",
                                   110, L"lete", 1},
                      RelationCase{"longer prefix", nCommenceParEx, 16, L"Bon", 110, L"Bonjour", 0},
                      RelationCase{"contains", nContientEx, 16, L"Bonjour", 110, L"njo", 1},
                      RelationCase{"contains, loosely", nContientSoupleEx, 16, L"Bonjour", 110, L"NJO", 1},
                      RelationCase{"contains, very loosely", nContientTresSoupleEx, 16, L"a-b-c", 110, L"ABC", 1},
                      RelationCase{"ends with", nTermineParEx, 16, L"Bonjour", 110, L"Jour", 0},
                      RelationCase{"ends with, loosely", nTermineParSoupleEx, 16, L"Bonjour", 110, L"JOUR", 1},
                      RelationCase{"ends with, very loosely", nTermineParTresSoupleEx, 16, L"caf\u00E9 !", 110, L"CAFE",
                                   1},
                      RelationCase{"a number as its text", nCommenceParEx, 8, L"12345", 110, L"123", 1}));

// Both areas hold 5 throughout, so the answers can differ only through the null flag.
TEST(Relations, NullEqualsOnlyNullAndSortsFirst) {
  Area a, b;
  ASSERT_EQ(a.Set(8, L"5"), 0);
  ASSERT_EQ(b.Set(8, L"5"), 0);
  int32_t answer = -1;
  ASSERT_EQ(nEgaliteEx(a.bytes, 8 | kNullFlag, b.bytes, 8 | kNullFlag, &answer, 0, 0), 0);
  EXPECT_EQ(answer, 1);
  // The bytes are equal here, so an entry that ignored the flag would answer 1.
  ASSERT_EQ(nEgaliteEx(a.bytes, 8 | kNullFlag, b.bytes, 8, &answer, 0, 0), 0);
  EXPECT_EQ(answer, 0);
  // Null sorts before any value: a null is less than 5 even though its own bytes also hold 5.
  ASSERT_EQ(nInferieurEx(a.bytes, 8 | kNullFlag, b.bytes, 8, &answer, 0, 0), 0);
  EXPECT_EQ(answer, 1);
}

TEST(Relations, NotAndTypesThatDoNotCompare) {
  Area a, b;
  ASSERT_EQ(a.Set(1, L"1"), 0);
  int32_t answer = -1;
  Area result;
  int32_t code = 0;
  // An entry for one operand shares the signature of the others and gets a null pointer and type 0
  // for the second.
  ASSERT_EQ(nNONLogiqueEx(a.bytes, a.code, nullptr, 0, result.bytes, &code, 0, 0), 0);
  // The entry hands back the result's type apart from its bytes, so the area must be given it
  // before its text is read.
  result.code = code;
  EXPECT_EQ(code, 1);
  EXPECT_EQ(result.Text(), L"0");
  ASSERT_EQ(b.Set(27, L"000001000"), 0);
  ASSERT_EQ(a.Set(28, L"x"), 0);
  EXPECT_EQ(nInferieurEx(a.bytes, a.code, b.bytes, b.code, &answer, 0, 0), kIncompatible);
  // Passes null for both values, so bCanCompareEx has to decide from the types alone. A pair that
  // does not compare is still a successful call: it returns 0 and the refusal is in the answer.
  auto can = [](int32_t typeA, int32_t typeB) {
    int32_t answer = -1;
    EXPECT_EQ(bCanCompareEx(nullptr, typeA, nullptr, typeB, &answer, 0, 0), 0);
    return answer == 1;
  };
  EXPECT_TRUE(can(8, 12));
  EXPECT_TRUE(can(24, 26));
  // The same pair of types for which nInferieurEx returned kIncompatible above, so the question
  // and the comparison must agree.
  EXPECT_FALSE(can(28, 27));
  EXPECT_FALSE(can(30, 8));
}

// One calculation of two operands. The type and text of the result count only when the expected
// return value is 0; rows that expect a failure carry 0 and null there.
struct OperationCase {
  const char* name;
  Operation operation;
  int32_t codeA;
  // Null stands for a null object: the test then sets the type code alone and no value.
  const wchar_t* a;
  int32_t codeB;
  const wchar_t* b;
  // The return value expected of the entry, not the calculated result.
  int32_t result;
  int32_t resultCode;
  const wchar_t* expected;
};

// One test body for the tables of numbers, currency, texts and dates, which differ only in their
// rows.
class OperationTest : public ::testing::TestWithParam<OperationCase> {};

TEST_P(OperationTest, Computes) {
  const OperationCase& c = GetParam();
  Area a, b, result;
  if (c.a != nullptr) {
    ASSERT_EQ(a.Set(c.codeA, c.a), 0) << c.name;
  } else {
    a.code = c.codeA;  // a null object
  }
  ASSERT_EQ(b.Set(c.codeB, c.b), 0) << c.name;
  int32_t code = 0;
  ASSERT_EQ(c.operation(a.bytes, a.code, b.bytes, b.code, result.bytes, &code, 0, 0), c.result) << c.name;
  // After an expected failure there is no result to read, and the expected text is null, so the
  // comparisons below must not run. The result area also keeps the type it started with.
  if (c.result != 0) return;
  result.code = code;
  EXPECT_EQ(code, c.resultCode) << c.name;
  EXPECT_EQ(result.Text(), c.expected) << c.name;
}

// Small integers are calculated as type 8 and widen to 9 only when the value needs it: 2147483647
// + 1 becomes 2147483648 of type 9. Type 9 has nothing wider, so its largest value plus 1
// overflows instead of turning into a real. Dividing integers gives a real, 7 / 2 = 3.5, and the
// remainder keeps the dividend's sign, -7 by 2 leaving -1. With type 13 the sum of 0.1 and 0.2 is
// exactly 0.3.
INSTANTIATE_TEST_SUITE_P(
    Numbers, OperationTest,
    ::testing::Values(
        OperationCase{"32-bit sum widens", nAdditionEx, 8, L"2147483647", 8, L"1", 0, 9, L"2147483648"},
        OperationCase{"small sum stays 32-bit", nAdditionEx, 2, L"200", 7, L"-300", 0, 8, L"-100"},
        OperationCase{"64-bit overflow", nAdditionEx, 9, L"9223372036854775807", 8, L"1", kOverflow, 0, nullptr},
        OperationCase{"unsigned difference goes negative", nSoustractionEx, 2, L"0", 2, L"1", 0, 8, L"-1"},
        OperationCase{"64-bit operand gives 64-bit", nMultiplicationEx, 9, L"3", 8, L"4", 0, 9, L"12"},
        OperationCase{"integer quotient is real", nDivisionEx, 8, L"7", 8, L"2", 0, 12, L"3.5"},
        OperationCase{"integer division by zero", nDivisionEx, 8, L"7", 8, L"0", kDivisionByZero, 0, nullptr},
        OperationCase{"remainder takes the dividend's sign", nModuloEx, 8, L"-7", 8, L"2", 0, 8, L"-1"},
        OperationCase{"real sum", nAdditionEx, 12, L"0.1", 8, L"1", 0, 12, L"1.1"},
        OperationCase{"32-bit reals stay 32-bit", nAdditionEx, 11, L"1.5", 11, L"1", 0, 11, L"2.5"},
        OperationCase{"real remainder", nModuloEx, 12, L"7.5", 12, L"2", 0, 12, L"1.5"},
        OperationCase{"real overflow", nMultiplicationEx, 12, L"1e308", 12, L"10", kOverflow, 0, nullptr},
        OperationCase{"boolean counts as 1", nAdditionEx, 1, L"1", 8, L"1", 0, 8, L"2"},
        OperationCase{"numeric text operand", nMultiplicationEx, 16, L"3", 8, L"2", 0, 9, L"6"},
        OperationCase{"number sum is exact", nAdditionEx, 13, L"0.1", 13, L"0.2", 0, 13, L"0.3"},
        OperationCase{"number quotient keeps 38 decimals", nDivisionEx, 13, L"1", 8, L"3", 0, 13,
                      L"0.33333333333333333333333333333333333333"},
        OperationCase{"number by zero", nDivisionEx, 13, L"1", 13, L"0", kDivisionByZero, 0, nullptr}));

// Currency keeps six decimals and rounds halves away from zero on both sides: 0.000001 * 0.5 is
// 0.0000005 and becomes 0.000001, and two thirds become 0.666667. The largest value,
// 604462909807314587.353087, is 2^79 - 1 millionths, and the smallest is its negative, so a
// millionth beyond either one overflows. A product of 10^21 is also out of range. An integer
// operand keeps the result a currency, while a real one makes it a real.
INSTANTIATE_TEST_SUITE_P(
    Currency, OperationTest,
    ::testing::Values(OperationCase{"product", nMultiplicationEx, 10, L"1.5", 10, L"1.5", 0, 10, L"2.25"},
                      OperationCase{"product rounds half away", nMultiplicationEx, 10, L"0.000001", 10, L"0.5", 0, 10,
                                    L"0.000001"},
                      OperationCase{"negative product rounds half away", nMultiplicationEx, 10, L"-0.000001", 10,
                                    L"0.5", 0, 10, L"-0.000001"},
                      OperationCase{"one third", nDivisionEx, 10, L"1", 10, L"3", 0, 10, L"0.333333"},
                      OperationCase{"two thirds", nDivisionEx, 10, L"2", 10, L"3", 0, 10, L"0.666667"},
                      OperationCase{"by zero", nDivisionEx, 10, L"1", 10, L"0", kDivisionByZero, 0, nullptr},
                      OperationCase{"with an integer", nAdditionEx, 10, L"1.25", 8, L"2", 0, 10, L"3.25"},
                      OperationCase{"with a real gives a real", nAdditionEx, 10, L"1.25", 12, L"0.5", 0, 12, L"1.75"},
                      OperationCase{"largest plus a millionth", nAdditionEx, 10, L"604462909807314587.353087", 10,
                                    L"0.000001", kOverflow, 0, nullptr},
                      OperationCase{"smallest minus a millionth", nSoustractionEx, 10, L"-604462909807314587.353087",
                                    10, L"0.000001", kOverflow, 0, nullptr},
                      OperationCase{"large product overflows", nMultiplicationEx, 10, L"1000000000000", 10,
                                    L"1000000000", kOverflow, 0, nullptr},
                      OperationCase{"oversized quotient overflows", nDivisionEx, 10, L"604462909807314587", 10,
                                    L"0.000001", kOverflow, 0, nullptr},
                      OperationCase{"remainder", nModuloEx, 10, L"7.5", 10, L"2", 0, 10, L"1.5"}));

// Addition joins when a text meets a number, in either order: 1 and the text "2" give "12", not 3.
// Multiplication reads the text as a number instead, so "ab" fails there with 121. The joined text
// takes the type of the first operand in the rows with two texts, 16 from 16 and 110, and 19 from
// 19 and 18.
INSTANTIATE_TEST_SUITE_P(
    TextsAndBytes, OperationTest,
    ::testing::Values(OperationCase{"texts join", nAdditionEx, 16, L"ab", 110, L"cd", 0, 16, L"abcd"},
                      OperationCase{"a text joins a number", nAdditionEx, 16, L"ab", 8, L"1", 0, 16, L"ab1"},
                      OperationCase{"8-bit texts stay 8-bit", nAdditionEx, 19, L"a", 18, L"b", 0, 19, L"ab"},
                      OperationCase{"a text joins a date", nAdditionEx, 16, L"Le ", 24, L"20240229", 0, 16,
                                    L"Le 20240229"},
                      OperationCase{"a number joins a text", nAdditionEx, 8, L"1", 16, L"2", 0, 16, L"12"},
                      OperationCase{"byte strings join", nAdditionEx, 28, L"ab", 28, L"cd", 0, 28, L"abcd"},
                      OperationCase{"a text that is no number", nMultiplicationEx, 16, L"ab", 8, L"2", 121, 0, nullptr},
                      OperationCase{"objects", nAdditionEx, 30, nullptr, 8, L"1", kIncompatible, 0, nullptr}));

// Dates are written as year, month, day, and times and durations as hours, minutes, seconds,
// milliseconds. Whole days move a date: two days after 28 February 2024 is 1 March because of the
// 29th, while in 2100 one day is enough. A duration turns a date into a date-time, so 25 hours
// after 1 January is 01:00 on 2 January. A time does not wrap at midnight but overflows, as do
// dates outside the years 1 to 9999. A date plus a text is refused, although a text plus a date
// joins.
INSTANTIATE_TEST_SUITE_P(
    Calendar, OperationTest,
    ::testing::Values(
        OperationCase{"days after a date", nAdditionEx, 24, L"20240228", 8, L"2", 0, 24, L"20240301"},
        OperationCase{"days before a date", nSoustractionEx, 24, L"20240301", 8, L"1", 0, 24, L"20240229"},
        OperationCase{"a year without a leap day", nAdditionEx, 8, L"1", 24, L"21000228", 0, 24, L"21000301"},
        OperationCase{"8-bit dates stay 8-bit", nAdditionEx, 128, L"19991231", 8, L"1", 0, 128, L"20000101"},
        OperationCase{"days between dates", nSoustractionEx, 24, L"20250101", 24, L"20240101", 0, 8, L"366"},
        OperationCase{"past the last date", nAdditionEx, 24, L"99991231", 8, L"1", kOverflow, 0, nullptr},
        OperationCase{"before the first date", nSoustractionEx, 24, L"00010101", 8, L"1", kOverflow, 0, nullptr},
        OperationCase{"date-time and duration", nAdditionEx, 26, L"20241231235959000", 27, L"000001000", 0, 26,
                      L"20250101000000000"},
        OperationCase{"date and duration", nAdditionEx, 24, L"20240101", 27, L"250000000", 0, 26, L"20240102010000000"},
        OperationCase{"between date-times", nSoustractionEx, 26, L"20240102000000000", 26, L"20240101120000000", 0, 27,
                      L"120000000"},
        OperationCase{"between times", nSoustractionEx, 25, L"120000000", 25, L"113000000", 0, 27, L"003000000"},
        OperationCase{"time and duration", nAdditionEx, 25, L"110000000", 27, L"013000500", 0, 25, L"123000500"},
        OperationCase{"time past midnight", nAdditionEx, 25, L"235959000", 27, L"000001000", kOverflow, 0, nullptr},
        OperationCase{"durations add", nAdditionEx, 27, L"013000000", 27, L"-003000000", 0, 27, L"010000000"},
        OperationCase{"duration times a number", nMultiplicationEx, 27, L"010000000", 12, L"2.5", 0, 27, L"023000000"},
        OperationCase{"duration over a number", nDivisionEx, 27, L"010000000", 8, L"4", 0, 27, L"001500000"},
        OperationCase{"duration over a duration", nDivisionEx, 27, L"010000000", 27, L"003000000", 0, 12, L"2"},
        OperationCase{"a date text as a date", nAdditionEx, 24, L"20240101", 16, L"20240105", kIncompatible, 0,
                      nullptr},
        OperationCase{"an empty date", nAdditionEx, 24, L"", 8, L"1", 110, 0, nullptr},
        OperationCase{"a date and a real", nAdditionEx, 24, L"20240101", 12, L"1.5", kIncompatible, 0, nullptr}));

// Negation also uses the two-operand signature, with null and type 0 for the second operand.
TEST(Operations, NegationKeepsTheTypeOrWidensUnsigned) {
  Area a, result;
  int32_t code = 0;
  ASSERT_EQ(a.Set(10, L"1.5"), 0);
  ASSERT_EQ(nNegationEx(a.bytes, a.code, nullptr, 0, result.bytes, &code, 0, 0), 0);
  result.code = code;
  EXPECT_EQ(code, 10);
  EXPECT_EQ(result.Text(), L"-1.5");
  // The negative of 4294967295 does not fit in 32 bits, so the result has to move to the wider
  // type 9.
  ASSERT_EQ(a.Set(4, L"4294967295"), 0);
  ASSERT_EQ(nNegationEx(a.bytes, a.code, nullptr, 0, result.bytes, &code, 0, 0), 0);
  result.code = code;
  EXPECT_EQ(code, 9);
  EXPECT_EQ(result.Text(), L"-4294967295");
  ASSERT_EQ(a.Set(27, L"000001000"), 0);
  ASSERT_EQ(nNegationEx(a.bytes, a.code, nullptr, 0, result.bytes, &code, 0, 0), 0);
  result.code = code;
  EXPECT_EQ(result.Text(), L"-000001000");
}

// These entries work out the type of a result without calculating it, so the operands are passed
// as types with null values.
TEST(Operations, ResultTypesByOperandTypes) {
  // Turns a failed call into 0, so the pairs below that expect 0 are those for which the operation
  // does not exist.
  auto type = [](OXPFN_OperationVM entry, int32_t codeA, int32_t codeB) {
    // Left uninitialised on purpose of the signature only: the test reads the type and nothing
    // from these bytes.
    uint8_t result[kVmTemporaryAreaSize];
    int32_t code = 0;
    return entry(nullptr, codeA, nullptr, codeB, result, &code, 0, 0) == 0 ? code : 0;
  };
  // From the types alone two operands of type 8 give 8. nAdditionEx can still return 9 for the
  // same types, as for 2147483647 + 1, because it sees the values.
  EXPECT_EQ(type(wAjouteEx, 8, 8), 8);
  EXPECT_EQ(type(wAjouteEx, 8, 9), 9);
  EXPECT_EQ(type(wAjouteEx, 10, 8), 10);
  EXPECT_EQ(type(wAjouteEx, 10, 12), 12);
  EXPECT_EQ(type(wAjouteEx, 16, 8), 16);
  // Division gives a real even for two integers, in line with 7 / 2 = 3.5 above.
  EXPECT_EQ(type(wDiviseEx, 8, 8), 12);
  // The difference of two dates is a count of days, an integer, while two date-times on the next
  // line give a duration.
  EXPECT_EQ(type(wSoustraitEx, 24, 24), 8);
  EXPECT_EQ(type(wSoustraitEx, 26, 26), 27);
  EXPECT_EQ(type(wMultiplieEx, 27, 8), 27);
  EXPECT_EQ(type(wModuloEx, 28, 8), 0);
  EXPECT_EQ(type(wAjouteEx, 30, 8), 0);
}

// One logical operation. The rows are all expected to succeed with type 1, so neither a return
// value nor a type is listed.
struct LogicCase {
  OXPFN_OperationVM entry;
  int32_t codeA;
  const wchar_t* a;
  int32_t codeB;
  const wchar_t* b;
  const wchar_t* expected;
};

TEST(Operations, LogicGivesBooleans) {
  // The second operands show how other types count as true or false: 5 is true, the text "faux" is
  // false, and 0.5 is true although cutting it to an integer would give 0.
  const LogicCase cases[] = {
      {nETLogiqueEx, 1, L"1", 8, L"5", L"1"},
      {nETLogiqueEx, 1, L"1", 110, L"faux", L"0"},
      {nOULogiqueEx, 1, L"0", 12, L"0.5", L"1"},
      {nOULogiqueEx, 1, L"0", 8, L"0", L"0"},
  };
  for (const LogicCase& c : cases) {
    Area a, b, result;
    ASSERT_EQ(a.Set(c.codeA, c.a), 0);
    ASSERT_EQ(b.Set(c.codeB, c.b), 0);
    int32_t code = 0;
    ASSERT_EQ(c.entry(a.bytes, a.code, b.bytes, b.code, result.bytes, &code, 0, 0), 0);
    result.code = code;
    EXPECT_EQ(code, 1);
    EXPECT_EQ(result.Text(), c.expected) << c.a << " " << c.b;
  }
  Area text, result;
  ASSERT_EQ(text.Set(16, L"maybe"), 0);
  int32_t code = 0;
  // A text that reads as neither true nor false makes the operation fail with 121, the same value
  // as a text that is no number in a multiplication.
  EXPECT_EQ(nETLogiqueEx(text.bytes, text.code, text.bytes, text.code, result.bytes, &code, 0, 0), 121);
}

// Every pair of sample values through every entry: each answers 0 or a failure of 100 or more and releases all it
// made; equality is symmetric and the order is antisymmetric.
TEST(Operations, EveryPairOfTypesComputesOrFailsCleanly) {
  // The loops take 23 samples in both positions, 529 pairs in all. Type 16 appears twice, as "abc"
  // and as "12", because a text that reads as a number takes another path than one that does not.
  const Sample samples[] = {
      {0, L""},
      {1, L"1"},
      {2, L"200"},
      {4, L"4000000000"},
      {6, L"-100"},
      {8, L"-20"},
      {9, L"-1234567890123"},
      {10, L"12.5"},
      {11, L"1.5"},
      {12, L"-2.25"},
      {13, L"12.75"},
      {16, L"abc"},
      {16, L"12"},
      {19, L"abc"},
      {24, L"20240229"},
      {25, L"123456789"},
      {26, L"20240229123456789"},
      {27, L"0123456789"},
      {28, L"bytes"},
      {81, L"x"},
      {110, L"texte"},
      {128, L"20240229"},
      {150, L"42"},
  };
  // The two entries that only work out types take part as well, here with real values behind the
  // pointers.
  const Operation operations[] = {nAdditionEx,  nSoustractionEx, nMultiplicationEx, nDivisionEx, nModuloEx,
                                  nETLogiqueEx, nOULogiqueEx,    wAjouteEx,         wDiviseEx};
  const Relation relations[] = {nComparaisonEx,    nPresqueEgalEx, nSoupleEgalEx, nCommenceParTresSoupleEx,
                                nContientSoupleEx, nTermineParEx,  bCanCompareEx};
  // Both counts are taken before the first area exists and compared after the last one is gone, so
  // anything still alive at the end was left behind by an entry or an area.
  const int32_t blocks = LiveVmBlocks();
  const int32_t numbers = LiveNumberObjects();
  for (const Sample& x : samples) {
    for (const Sample& y : samples) {
      Area a, b;
      ASSERT_EQ(a.Set(x.code, x.text), 0);
      ASSERT_EQ(b.Set(y.code, y.text), 0);
      const std::string pair = std::to_string(x.code) + " " + std::to_string(y.code);
      for (const Operation operation : operations) {
        // Each operation gets a fresh area, so one result is gone before the next is written and
        // cannot be overwritten while it still owns something.
        Area result;
        int32_t code = 0;
        const int32_t answer = operation(a.bytes, a.code, b.bytes, b.code, result.bytes, &code, 0, 0);
        EXPECT_TRUE(answer == 0 || answer >= 100) << pair << ": " << answer;
        // Only a successful call leaves a value to look after; after a failure the area keeps the
        // type it started with.
        if (answer == 0) result.code = code;
      }
      for (const Relation relation : relations) {
        int32_t answer = 0;
        const int32_t result = relation(a.bytes, a.code, b.bytes, b.code, &answer, 0, 0);
        // Relations follow the same rule as the operations, so a return value from 1 to 99 or
        // below 0 fails the test whatever the answer is.
        EXPECT_TRUE(result == 0 || result >= 100) << pair << ": " << result;
      }
      int32_t ab = 0, ba = 0;
      // Pairs that do not compare are skipped here; their failure code was already checked in the
      // loops above.
      if (nComparaisonEx(a.bytes, a.code, b.bytes, b.code, &ab, 0, 0) == 0) {
        // If a pair compares one way round it must also compare the other way, so a failure here
        // ends the test.
        ASSERT_EQ(nComparaisonEx(b.bytes, b.code, a.bytes, a.code, &ba, 0, 0), 0) << pair;
        // An answer of 2 is neither below, equal nor above, so it has no mirror image. The checks
        // that follow then require all three relations to answer 0.
        if (ab != 2) EXPECT_EQ(ab, -ba) << pair;
        // Starting at -1 catches a relation that fails or leaves its answer unwritten, since only
        // 0 and 1 are accepted below.
        int32_t equal = -1, greater = -1, less = -1;
        nEgaliteEx(a.bytes, a.code, b.bytes, b.code, &equal, 0, 0);
        nSuperieurEx(a.bytes, a.code, b.bytes, b.code, &greater, 0, 0);
        nInferieurEx(a.bytes, a.code, b.bytes, b.code, &less, 0, 0);
        EXPECT_EQ(equal, ab == 0 ? 1 : 0) << pair;
        EXPECT_EQ(greater, ab == 1 ? 1 : 0) << pair;
        EXPECT_EQ(less, ab == -1 ? 1 : 0) << pair;
      }
    }
  }
  // By now each area has gone out of scope, those for operands as well as those for results.
  EXPECT_EQ(LiveVmBlocks(), blocks);
  EXPECT_EQ(LiveNumberObjects(), numbers);
}

TEST(Operations, ResultsInTemporariesAreReleased) {
  // Taken outside the inner block, whose end destroys the four areas before the counts are
  // compared.
  const int32_t blocks = LiveVmBlocks();
  const int32_t numbers = LiveNumberObjects();
  {
    Area a, b, joined, sum;
    ASSERT_EQ(a.Set(16, L"left"), 0);
    ASSERT_EQ(b.Set(13, L"2"), 0);
    int32_t code = 0;
    // The same area serves as both operands, so the entry must neither change nor take over what
    // an operand holds.
    ASSERT_EQ(nAdditionEx(a.bytes, a.code, a.bytes, a.code, joined.bytes, &code, 0, 0), 0);
    // The area needs the type to know what its bytes hold. Without it the joined text could not be
    // released at the end of the block, and the block count would stay higher.
    joined.code = code;
    // A sum of type 13 is counted among the number objects, so this result covers the second
    // counter as the joined text covers the first.
    ASSERT_EQ(nAdditionEx(b.bytes, b.code, b.bytes, b.code, sum.bytes, &code, 0, 0), 0);
    sum.code = code;
    EXPECT_EQ(sum.Text(), L"4");
  }
  EXPECT_EQ(LiveVmBlocks(), blocks);
  EXPECT_EQ(LiveNumberObjects(), numbers);
}

}  // namespace
}  // namespace ox::host::test
