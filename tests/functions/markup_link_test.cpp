// The link code of the marked-up text syntax: its fields, and the objects that the running window keeps for its
// links, through the function table with the window's code running.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include <ox220obj/vm_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kMarkupLink = 645;
constexpr uint32_t kProcedure = 0x8D, kOptionalText = arg::kOptional | arg::kTextValue;

// A procedure value of the VM: it counts the references that it was given.
class Procedure final : public IObjetVM {
 public:
  int32_t OXSTDCALL nAjouteReference() override { return ++references; }
  int32_t OXSTDCALL nLibereReference() override { return --references; }
  int32_t references = 1;
};

std::wstring Link(const std::wstring& fields) { return L"\x1BH" + fields + L"\x1BH"; }

class MarkupLink : public RunningCodeTest {
 protected:
  OpenWindow& OpenOrders() {
    OpenWindow& window = Open(Window(L"Orders").Size(300, 160));
    RunIn(window.Hwnd());
    return window;
  }
  CallResult Call(const std::wstring& text, Procedure* procedure, const std::vector<Argument>& more = {}) {
    std::vector<Argument> arguments{Argument::Text(text), Argument::Object(procedure, kProcedure)};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return functions->Call(kMarkupLink, arguments);
  }
  // Members, so that they outlive the windows that the fixture closes after the test.
  Procedure first, second;
};

TEST_F(MarkupLink, TheFieldsAreEscapedAndTheObjectIsNamedByItsIndexInTheWindow) {
  OpenWindow& window = OpenOrders();
  struct Case {
    std::wstring text;
    Procedure* procedure;
    std::vector<Argument> more;
    std::wstring expected;
  };
  const Case cases[] = {
      {L"Open", &first, {}, Link(L"Open,0,,0")},
      {L"a,b", &first, {Argument::Text(L"x&#44,y", kOptionalText)}, Link(L"a&#44b,0,x&##44&#44y,0")},
      {L"Next", &second, {Argument::Text(L"p", kOptionalText), Argument::Integer(-7)}, Link(L"Next,1,p,-7")},
      {L"Again", &first, {Argument::NullText(kOptionalText), Argument::Integer(3)}, Link(L"Again,0,,3")},
      {L"", nullptr, {}, Link(L",-1,,0")},  // a link to no object
  };
  for (const Case& c : cases) {
    const CallResult result = Call(c.text, c.procedure, c.more);
    EXPECT_FALSE(result.Failed()) << result.error.number;
    EXPECT_EQ(result.text, c.expected);
  }
  // The window holds one reference of each object, however often it is linked, until it closes.
  EXPECT_EQ(first.references, 2);
  EXPECT_EQ(second.references, 2);
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
  // The window object goes with the last interface object that the test held.
  host::SetRunningObject(nullptr);
  for (void* face : faces) TheHost().Module()->LibereObjet(face);
  faces.clear();
  ox::test::PumpPending();
  EXPECT_EQ(first.references, 1);
  EXPECT_EQ(second.references, 1);
}

TEST_F(MarkupLink, WithoutARunningWindowTheLinkIsEmptyAndNothingIsKept) {
  host::SetRunningObject(nullptr);
  const CallResult result = Call(L"Open", &first);
  EXPECT_FALSE(result.Failed());
  EXPECT_EQ(result.text, L"");
  EXPECT_EQ(first.references, 1);
}

}  // namespace
}  // namespace ox::authoring
