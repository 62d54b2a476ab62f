// Walking through a window's objects, counting occurrences and reading current indexes through the function
// table, on a window that the library opened by name, with the window's code running.
#include <gtest/gtest.h>

#include <windows.h>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "host/authoring/running_code_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kElement = 118, kMenuOption = 209, kOccurrences = 177, kCurrentIndex = 179;

Window Orders() {
  return Window(L"Orders")
      .Size(420, 200)
      .Menu({Option(L"OptFile", L"File", 101), Option(L"OptHelp", L"Help", 102)})
      .Add(Label(L"Status").At(16, 16, 120, 24))
      .Add(Button(L"Print").Caption(L"Print").At(16, 50, 100, 28))
      .Add(Button(L"Line_7").Caption(L"Seven").At(130, 50, 100, 28));
}

class EnumerationFunctions : public RunningCodeTest {
 protected:
  OpenWindow& OpenOrders() {
    OpenWindow& window = Open(Orders());
    RunIn(window.Hwnd());
    return window;
  }
  CallResult Element(IReferenceChamp* reference, int32_t n, int32_t order = -1) {
    std::vector<Argument> arguments{Argument::Object(reference, arg::kControlReference), Argument::Integer(n)};
    if (order >= 0) arguments.push_back(Argument::Integer(order));
    return functions->Call(kElement, arguments);
  }
};

// The library's caches that a first window fills stay for the process.
TEST(WarmUp, AFirstWindowFillsTheLibrarysCaches) {
  ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
  OpenWindow window = TheHost().Open(Orders());
  window.Close();
  ox::test::PumpUntil([&] { return !window.IsOpen(); });
}

TEST_F(EnumerationFunctions, AWindowsChildrenComeInOrderAndTheOneAfterTheLastEndsTheLoop) {
  OpenWindow& window = OpenOrders();
  IReferenceChamp* self = ReferenceOf(Face(window.Hwnd()));
  const wchar_t* names[] = {L"Status", L"Print", L"Line_7"};
  for (int32_t n = 1; n <= 3; ++n) {
    const CallResult element = Element(self, n);
    ASSERT_FALSE(element.Failed()) << n;
    ASSERT_EQ(element.members.size(), 2u);
    EXPECT_EQ(element.members[0].text, names[n - 1]);
    ASSERT_NE(element.members[1].pointer, nullptr);
    auto* reference = static_cast<IReferenceChamp*>(const_cast<void*>(element.members[1].pointer));
    EXPECT_STREQ(reference->pszGetNom(), names[n - 1]);
  }
  // By plane, the same three controls.
  EXPECT_EQ(Element(self, 3, 1).members[0].text, L"Line_7");

  struct Case {
    int32_t n, order;
    uint32_t error;
  } ends[] = {{4, 0, 0}, {5, 0, 10055}, {0, 0, 10055}, {-7, 0, 10055}, {2, 3, 0}, {2, 100, 0}};
  for (const Case& c : ends) {
    const CallResult element = Element(self, c.n, c.order);
    if (c.error == 0)
      EXPECT_FALSE(element.Failed()) << c.n << " " << c.order;
    else
      EXPECT_EQ(element.error.number, c.error) << c.n << " " << c.order;
    ASSERT_EQ(element.members.size(), 2u);
    EXPECT_EQ(element.members[0].text, L"");
    EXPECT_EQ(element.members[1].pointer, nullptr);
  }
  // A button has nothing to walk through. Without a reference, the window whose code runs is walked through.
  EXPECT_EQ(Element(ReferenceOf(Face(window[L"Print"].Hwnd())), 1).error.number, 10056u);
  EXPECT_EQ(Element(nullptr, 1).members[0].text, names[0]);
}

TEST_F(EnumerationFunctions, TheWindowsMenuOptionsAreNamedInOrder) {
  OpenWindow& window = OpenOrders();
  IReferenceChamp* self = ReferenceOf(Face(window.Hwnd()));
  const auto option = [&](int32_t n) {
    return functions->Call(kMenuOption, {Argument::Object(self, arg::kControlReference), Argument::Integer(n)});
  };
  EXPECT_EQ(option(1).text, L"OptFile");
  EXPECT_EQ(option(2).text, L"OptHelp");
  EXPECT_FALSE(option(3).Failed());
  EXPECT_TRUE(option(3).nullString || option(3).text.empty());
  EXPECT_EQ(option(4).error.number, 10055u);
  // A label has no menu.
  const CallResult none = functions->Call(
      kMenuOption, {Argument::Object(ReferenceOf(Face(window[L"Status"].Hwnd())), 0x39), Argument::Integer(1)});
  EXPECT_FALSE(none.Failed());
  EXPECT_TRUE(none.text.empty());
}

TEST_F(EnumerationFunctions, OccurrencesAndTheFocusedControlsIndex) {
  OpenWindow& window = OpenOrders();
  EXPECT_EQ(functions->Call(kOccurrences, {Argument::Text(L"Print", arg::kText)}).integer, 1);
  EXPECT_EQ(functions->Call(kOccurrences, {Argument::Text(L"Missing", arg::kText)}).integer, 0);
  EXPECT_EQ(functions->Call(kOccurrences, {Argument::NullText(0x7A)}).integer, 0);

  // The number after the first underscore of the focused control's name; none for a plain name.
  SetFocus(window[L"Line_7"].Hwnd());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Line_7"].Hwnd(); }));
  EXPECT_EQ(functions->Call(kCurrentIndex).integer, 7);
  SetFocus(window[L"Print"].Hwnd());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Print"].Hwnd(); }));
  EXPECT_EQ(functions->Call(kCurrentIndex).integer, 0);
}

}  // namespace
}  // namespace ox::authoring
