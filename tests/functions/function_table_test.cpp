// The function table of the real library as the VM reads it, and calls through it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

#include <ox220obj/functions.h>

#include "calls/function_calls.h"
#include "function_fixture.h"
#include "host.h"
#include "support/leak_check.h"

namespace ox::host::test {
namespace {

constexpr int32_t kLevelNone = 1;
constexpr int32_t kLevelFailure = 3;
constexpr uint32_t kNotAvailable = 10016;

using FunctionTable = LoadedFunctions;

TEST_F(FunctionTable, HoldsEveryFunctionInNumberOrder) {
  const std::set<int32_t> secondNumbers = {299, 300, 368, 454, 455, 470, 471, 472, 473, 474, 475};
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
  for (auto [second, first] : {std::pair{472, 29}, {299, 293}, {475, 126}, {455, 411}}) {
    EXPECT_EQ(functions->Record(second)->pSyntaxes, functions->Record(first)->pSyntaxes);
    EXPECT_EQ(functions->Record(second)->nSyntaxes & 0xFFFFu, static_cast<uint32_t>(first - 1));
  }
  // A function that reuses another's syntaxes reaches the very same adapters, in its own order.
  for (auto [function, syntax, other, otherSyntax] :
       {std::tuple{292, 1, 289, 2}, {292, 2, 289, 1}, {300, 1, 289, 2}, {570, 1, 12, 1}, {633, 1, 2, 1}})
    EXPECT_EQ(functions->Syntax(function, syntax)->pfnAdaptateur, functions->Syntax(other, otherSyntax)->pfnAdaptateur)
        << function << " syntax " << syntax;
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

TEST_F(FunctionTable, AWrongNameOrControlGivesTheFunctionsOwnError) {
  struct Case {
    int32_t function;
    std::vector<Argument> arguments;
    uint32_t error;
    int64_t result;
  };
  const Argument missing = Argument::String(L"NoSuchWindow");
  const Case cases[] = {
      {183, {Argument::Text(L"NoSuchWindow", arg::kText), Argument::Text(L"Other", arg::kText)}, 10001, 0},
      {193, {missing}, 10001, 0},
      {208, {missing}, 10001, 0},
      {204, {missing}, 10001, 0},
      {200, {missing, Argument::Object(nullptr, arg::kControlDesignation)}, 10001, 0},
      {210, {Argument::Object(nullptr, arg::kControlDesignation)}, 10092, 0},
      {211, {Argument::Object(nullptr, arg::kControlDesignation), Argument::Integer(2)}, 10092, 0},
      {212, {Argument::Object(nullptr, arg::kControlDesignation)}, 10092, 0},
      {213, {Argument::Object(nullptr, arg::kControlDesignation), Argument::Integer(1)}, 10093, 0},
      {3, {missing}, 10001, 0},
      {65, {missing}, 10001, 0},
      {72, {missing}, 10001, 0},
      {90, {missing, Argument::Integer(200), Argument::Integer(100)}, 10001, 0},
      {90, {missing, Argument::Integer(2)}, 10001, 0},
      {75, {missing, Argument::Integer(1)}, 10001, 0},
      {135, {missing}, 10001, 0},
  };
  for (const Case& c : cases) {
    const CallResult result = functions->Call(c.function, c.arguments);
    EXPECT_EQ(result.status, 0) << c.function;
    EXPECT_EQ(result.error.number, c.error) << c.function;
    EXPECT_EQ(result.integer, c.result) << c.function;
  }
  // Without a window for the running code the name is empty; asking for that window's control is 10001.
  const CallResult name = functions->Call(126);
  EXPECT_FALSE(name.Failed());
  EXPECT_EQ(name.text, L"");
  EXPECT_EQ(functions->Call(204).error.number, 10001u);
  EXPECT_EQ(functions->Call(130, {Argument::Text(L"Anything", arg::kText)}).integer, 0);
  EXPECT_EQ(functions->Call(31).integer, 0);
  // A missing window reads as closed without an error; the window of no running code is null.
  const CallResult state = functions->Call(75, {missing});
  EXPECT_FALSE(state.Failed());
  EXPECT_EQ(state.integer, 8);
  EXPECT_EQ(functions->Call(75, {Argument::Integer(0)}).integer, 8);
  EXPECT_TRUE(functions->Call(63).nullString);
  EXPECT_EQ(functions->Call(75, {missing, Argument::Text(L"x", arg::kText)}).integer, -1);
  const CallResult current = functions->Call(225);
  ASSERT_EQ(current.members.size(), 2u);
  EXPECT_EQ(current.members[0].text, L"");
  EXPECT_EQ(current.members[1].pointer, nullptr);
}

// A window of the test that answers a registered message with the sum of its parameters.
constexpr wchar_t kTestMessage[] = L"OxFunctionTableTestMessage";
LRESULT CALLBACK SumWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == RegisterWindowMessageW(kTestMessage)) return static_cast<LRESULT>(wParam + lParam);
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(FunctionTable, MessagesGoToAnyWindowByNumberOrByName) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &SumWindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"OxFunctionTableSum";
  const ATOM atom = RegisterClassW(&windowClass);
  ASSERT_NE(atom, 0);
  const HWND window = CreateWindowExW(0, L"OxFunctionTableSum", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  const UINT number = RegisterWindowMessageW(kTestMessage);
  const Argument handle = Argument::Object(window, arg::kSystemInteger);
  auto parameters = [](int32_t w, int32_t l) {
    return std::pair{Argument::Integer(w, arg::kMessageParameter), Argument::Integer(l, arg::kMessageParameter)};
  };
  const auto [w, l] = parameters(40, 2);
  // By number and twice by name: the same registered message, the window's answer handed back.
  EXPECT_EQ(functions->Call(32, {handle, Argument::Integer(static_cast<int32_t>(number)), w, l}).integer, 42);
  for (int i = 0; i < 2; ++i) {
    const CallResult sent = functions->Call(32, {handle, Argument::Text(kTestMessage, arg::kText), w, l});
    EXPECT_FALSE(sent.Failed());
    EXPECT_EQ(sent.code, 0xEu);
    EXPECT_EQ(sent.integer, 42);
  }
  // Posting answers at once with the system's success; the message waits in the queue.
  EXPECT_EQ(functions->Call(33, {handle, Argument::Text(kTestMessage, arg::kText), w, l}).integer, 1);
  MSG posted{};
  ASSERT_TRUE(PeekMessageW(&posted, window, number, number, PM_REMOVE));
  EXPECT_EQ(posted.wParam, 40u);
  EXPECT_EQ(posted.lParam, 2);
  // A null window: the message goes to the thread's queue.
  constexpr int32_t kThreadMessage = WM_USER + 7;
  EXPECT_EQ(
      functions->Call(33, {Argument::Object(nullptr, arg::kSystemInteger), Argument::Integer(kThreadMessage), w, l})
          .integer,
      1);
  MSG ownThread{};
  EXPECT_TRUE(PeekMessageW(&ownThread, reinterpret_cast<HWND>(-1), kThreadMessage, kThreadMessage, PM_REMOVE));
  DestroyWindow(window);
  UnregisterClassW(L"OxFunctionTableSum", windowClass.hInstance);
  // A window that is gone answers the system's 0 and no error.
  const CallResult gone = functions->Call(32, {handle, Argument::Integer(static_cast<int32_t>(number)), w, l});
  EXPECT_FALSE(gone.Failed());
  EXPECT_EQ(gone.integer, 0);
  EXPECT_EQ(functions->Call(33, {handle, Argument::Integer(static_cast<int32_t>(number)), w, l}).integer, 0);
}

TEST_F(FunctionTable, BeepsSoundsAndTheWindowCount) {
  EXPECT_FALSE(functions->Call(34).Failed());
  for (int32_t code : {0, 3, 5, 9, -1}) EXPECT_FALSE(functions->CallSyntax(62, 5, {Argument::Integer(code)}).Failed());
  const CallResult beep =
      functions->CallSyntax(62, 6, {Argument::Integer(440), Argument::Integer(10, arg::kDurationMilliseconds)});
  EXPECT_FALSE(beep.Failed());
  EXPECT_EQ(beep.code, 0x1u);
  EXPECT_EQ(functions->CallSyntax(62, 1, {Argument::Text(L"ding.wav", arg::kText)}).error.number, kNotAvailable);
  // No window is open.
  const CallResult count = functions->Call(78);
  EXPECT_FALSE(count.Failed());
  EXPECT_EQ(count.integer, 0);
  // A sound may still be playing when the host unloads the library: the system's thread that plays it must keep
  // its code (this program holds the multimedia library through the library alone).
  functions.reset();
  library.Unload();
  EXPECT_NE(GetModuleHandleW(L"winmm.dll"), nullptr);
}

// The arguments of a call: empty values, null values, or the extremes of each code.
enum class Variant { kEmpty, kNull, kExtreme };
constexpr int32_t kProcessMessages = 30, kWait = 290, kPlaySound = 62, kFrequencyBeep = 6;

Argument ArgumentFor(uint32_t code, Variant variant) {
  const uint32_t kind = arg::Kind(code);
  const bool extreme = variant == Variant::kExtreme;
  const std::wstring longText(10000, L'W');
  switch (kind) {
    case arg::kBoolean:
      return Argument::Boolean(extreme);
    case arg::kInteger64:
      return Argument::Integer64(extreme ? INT64_MIN : 0);
    case arg::kReal:
      return Argument::Real(extreme ? 1e308 : 0.0);
    case arg::kText74:
    case arg::kText:
    case arg::kTextValue:
    case arg::kString79:
    case arg::kString7E:
    case arg::kString82:
    case arg::kWindowName:
    case arg::kBuffer:
      if (variant == Variant::kNull) return Argument::NullText(code);
      return Argument::Text(extreme ? longText : L"", code);
    case arg::kTypedValue:  // a typed value: the integer 0 or -1, or a long text
      if (extreme) return Argument::Text(longText, code);
      return Argument::Integer(variant == Variant::kNull ? -1 : 0, code);
    case arg::kControlDesignation:
    case arg::kControlReference:
    case arg::kObjectDesignation:
    case arg::kElementDesignation:
    case arg::Kind(arg::kDrawingTarget):
    case arg::kFileDesignation:
    case arg::kDescribedObject:
    case arg::kProcedure:
    case 0x64:
    case 0x7F:
    case 0x58:
    case arg::kObjectResult70:
    case 0x8D:
    case 0x53:                                 // a list of values
      return Argument::Object(nullptr, code);  // objects of the VM: a call always gives a real one, or none
    default:                                   // integers, durations, handles and the other words
      return Argument::Integer(extreme ? INT32_MAX : (variant == Variant::kNull ? -1 : 0), code);
  }
}

TEST_F(FunctionTable, EverySyntaxAnswersOrFailsWithAnErrorWhateverItsArguments) {
  const BoxCloser closer;   // boxes are answered at once
  const HelpViewer viewer;  // help files go to a stand-in viewer, which starts nothing
  int32_t calls = 0;
  for (int32_t n = 1; n <= kFunctionCount; ++n) {
    for (int32_t s = 1; s <= functions->SyntaxCount(n); ++s) {
      if (functions->Syntax(n, s)->pfnAdaptateur == nullptr) continue;
      const std::vector<uint32_t> types = functions->Types(n, s);
      for (Variant variant : {Variant::kEmpty, Variant::kNull, Variant::kExtreme}) {
        // A wait of the longest duration waits that long.
        if (variant == Variant::kExtreme &&
            (n == kWait || n == kProcessMessages || (n == kPlaySound && s == kFrequencyBeep)))
          continue;
        std::vector<Argument> arguments;
        for (size_t k = 1; k < types.size(); ++k) arguments.push_back(ArgumentFor(types[k], variant));
        const CallResult result = functions->CallSyntax(n, s, arguments);
        ++calls;
        ASSERT_TRUE(result.status == 0 || result.status == 1) << n << " syntax " << s;
        if (result.status == 1) continue;
        // A result is handed exactly once, also after an error; a procedure hands none.
        EXPECT_EQ(result.handedCount, types[0] != 0 ? 1 : 0) << n << " syntax " << s;
        EXPECT_TRUE(result.error.level == 1 || result.error.number != 0) << n << " syntax " << s;
      }
      functions->Call(200);  // a syntax may have set the boxes' countdown
    }
  }
  EXPECT_GT(calls, kFunctionCount);
}

}  // namespace
}  // namespace ox::host::test
