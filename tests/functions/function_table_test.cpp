// The function table of the real library as the VM reads it, and calls through it.
#include <gtest/gtest.h>

#include <windows.h>

#include <set>

#include <ox220obj/functions.h>

#include "calls/function_calls.h"
#include "host.h"
#include "support/leak_check.h"

namespace ox::host::test {
namespace {

const bool countersRegistered = (RegisterLeakCounters(&ox::test::RegisterLeakCounter), true);

constexpr int32_t kLevelNone = 1;
constexpr int32_t kLevelFailure = 3;
constexpr uint32_t kNotAvailable = 10016;

class FunctionTable : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library.Load()) << library.Failure();
    functions = std::make_unique<Functions>(library);
    ASSERT_TRUE(functions->Ready());
  }
  void TearDown() override {
    functions.reset();
    library.Unload();
  }

  Library library;
  std::unique_ptr<Functions> functions;
};

TEST_F(FunctionTable, HoldsEveryFunctionInNumberOrder) {
  const std::set<int32_t> secondNumbers = {299, 300, 368, 454, 470, 471, 472, 473, 474, 475};
  for (int32_t n = 1; n <= kFunctionCount; ++n) {
    const DescFonctions* record = functions->Record(n);
    ASSERT_NE(record, nullptr) << n;
    EXPECT_EQ(record->nNumero, static_cast<uint32_t>(n));
    EXPECT_EQ(record->nReserve1, 0u);
    EXPECT_EQ(record->nReserve2, 0u);
    EXPECT_GE(functions->SyntaxCount(n), 1) << n;
    EXPECT_EQ(record->nSyntaxes & 0x00FF0000u, 0x00010000u) << n;
    const bool second = secondNumbers.contains(n);
    EXPECT_EQ((record->nFlags & kFunctionSharesSyntaxes) != 0, second) << n;
    if (!second) EXPECT_EQ(record->nSyntaxes & 0xFFFFu, static_cast<uint32_t>(n - 1)) << n;
  }
  // A second number offers the other function's very syntax array.
  for (auto [second, first] : {std::pair{472, 29}, {299, 293}, {475, 126}}) {
    EXPECT_EQ(functions->Record(second)->pSyntaxes, functions->Record(first)->pSyntaxes);
    EXPECT_EQ(functions->Record(second)->nSyntaxes & 0xFFFFu, static_cast<uint32_t>(first - 1));
  }
  EXPECT_EQ(functions->Record(3)->nGenre, 0x01u);
  EXPECT_EQ(functions->Record(93)->nGenre, 0xC3u);
}

TEST_F(FunctionTable, RedirectedFunctionsHandTheCallToTheirFamily) {
  struct Case {
    int32_t function, syntaxes, family, number;
  };
  for (const Case& c : {Case{36, 1, 0, 0xA9}, Case{37, 3, 0, 0xAA}, Case{101, 3, 0x3D, 9}, Case{113, 5, 0x3D, 21},
                        Case{164, 1, 70, 73}, Case{614, 1, 61, 48}}) {
    ASSERT_EQ(functions->SyntaxCount(c.function), c.syntaxes) << c.function;
    for (int32_t s = 1; s <= c.syntaxes; ++s) {
      std::vector<Argument> arguments;
      const std::vector<uint32_t> types = functions->Types(c.function, s);
      for (size_t k = 1; k < types.size(); ++k) arguments.push_back(Argument::Integer(7, types[k]));
      const CallResult result = functions->CallSyntax(c.function, s, arguments);
      EXPECT_EQ(result.status, 1) << c.function << " syntax " << s;
      EXPECT_FALSE(result.handed);
      EXPECT_EQ(result.family, c.family);
      EXPECT_EQ(result.number, c.number);
      EXPECT_EQ(static_cast<uint32_t>(result.error.level), kRedirectionErrorLevel);
    }
  }
  // Every syntax of function 101 reaches one adapter.
  EXPECT_EQ(functions->Syntax(101, 1)->pfnAdaptateur, functions->Syntax(101, 3)->pfnAdaptateur);
  EXPECT_EQ(functions->Types(101, 3).size(), 7u);
}

TEST_F(FunctionTable, SomeSyntaxesAreCarriedOutByNoCodeAndSomeDoNothing) {
  for (int32_t n : {309, 493, 627}) EXPECT_EQ(functions->Syntax(n, 1)->pfnAdaptateur, nullptr) << n;
  for (int32_t n : {516, 518, 673, 679}) {
    const CallResult result = functions->CallSyntax(n, 1, {});
    EXPECT_EQ(result.status, 0) << n;
    EXPECT_FALSE(result.handed);
    EXPECT_EQ(result.error.level, kLevelNone);
  }
  EXPECT_EQ(functions->Syntax(673, 1)->pfnAdaptateur, functions->Syntax(516, 1)->pfnAdaptateur);
}

TEST_F(FunctionTable, AFunctionNotBuiltYetFailsWithItsName) {
  const CallResult result = functions->CallSyntax(600, 1, {});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.error.number, kNotAvailable);
  EXPECT_EQ(result.error.level, kLevelFailure);
  EXPECT_NE(result.error.message.find(L"600"), std::wstring::npos) << result.error.message;
}

}  // namespace
}  // namespace ox::host::test
