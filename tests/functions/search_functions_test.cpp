// The highlight of a text through the real DLLs: in a control or a window given by its designation or by its name.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "host/authoring/running_code_fixture.h"

namespace ox::authoring {
namespace {

using host::Argument;

constexpr int32_t kHighlight = 558;
constexpr uint32_t kName = 0x7F;

class TextHighlight : public RunningCodeTest {
 protected:
  // Only the window and its second edit get a name here, so the first edit can be reached through
  // "Towns" but not by a name of its own.
  void SetUp() override {
    RunningCodeTest::SetUp();
    Control first = Edit(L"First").At(20, 20, 200, 24);
    first.InitialValue(L"Paris and paris");
    Control second = Edit(L"Second").At(20, 60, 200, 24);
    second.InitialValue(L"Rome, not Paris");
    window = &Open(Window(L"Towns").Size(260, 120).Add(std::move(first)).Add(std::move(second)));
    RunIn(window->Hwnd());
    host::SetNamedReference(L"Towns", ReferenceOf(Face(window->Hwnd())));
    host::SetNamedReference(L"Towns.Second", ReferenceOf(Face((*window)[L"Second"].Hwnd())));
  }
  void TearDown() override {
    // The names are registered with the host, not held by the fixture, so they are withdrawn here,
    // before the base class tears down, and no later test finds them.
    for (const wchar_t* name : {L"Towns", L"Towns.Second"}) host::SetNamedReference(name, nullptr);
    RunningCodeTest::TearDown();
  }
  OpenWindow* window = nullptr;
};

TEST_F(TextHighlight, AWindowOrControlNamedByTextIsHighlightedAsItsDesignationIs) {
  const Argument towns =
      Argument::Object(ReferenceOf(Face(window->Hwnd()))->pclGetElement(), arg::kWindowOrControlDesignation);
  const Argument paris = Argument::Text(L"Paris", arg::kTextValue);
  const int64_t designated = functions->Call(kHighlight, {towns, paris}).integer;
  // Each edit holds one "Paris", which makes two. The lower-case "paris" may add to that, so the
  // exact count is left open and serves as the expected value for the calls by name.
  EXPECT_GE(designated, 2);
  struct Case {
    const wchar_t* name;
    int32_t syntax;  // the syntaxes by name: options; neither; options and colour
    int64_t found;
  };
  // "Towns.Second" covers one edit with a single match, hence 1. The two names that SetUp never
  // registered find nothing, and that is a 0 without an error.
  for (const Case& c : {Case{L"Towns", 5, designated}, Case{L"Towns", 4, designated}, Case{L"Towns", 6, designated},
                        Case{L"Towns.Second", 5, 1}, Case{L"Nowhere", 5, 0}, Case{L"Towns.Missing", 6, 0}}) {
    std::vector<Argument> arguments{Argument::Object(c.name, kName), paris};
    // Syntax 5 takes just the name and the text, syntax 4 adds one integer, and syntax 6 adds that
    // integer and a second one, -1.
    if (c.syntax != 5) arguments.push_back(Argument::Integer(0));
    if (c.syntax == 6) arguments.push_back(Argument::Integer(-1));
    const host::CallResult result = functions->CallSyntax(kHighlight, c.syntax, arguments);
    EXPECT_FALSE(result.Failed()) << c.syntax;
    EXPECT_EQ(result.integer, c.found) << c.syntax;
  }
}

}  // namespace
}  // namespace ox::authoring
