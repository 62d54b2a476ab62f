// Walking through a window's objects, counting occurrences and reading current indexes through the function
// table, on a window that the library opened by name, with the window's code running.
#include <gtest/gtest.h>

#include <windows.h>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "controls/options.h"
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

// Families of numbered edits, a group of two buttons and a radio button.
Window Counts() {
  Control size = RadioButton(L"Size").At(200, 16, 160, 80);
  size.Own<OptionsPart>().Options({L"Small", L"Medium", L"Large"});
  return Window(L"Counts")
      .Size(420, 300)
      .Group(L"Pair")
      .Add(Edit(L"Qty[1]").At(16, 16, 80, 24))
      .Add(Edit(L"Qty[2]").At(16, 44, 80, 24))
      .Add(Edit(L"Qty[3]").At(16, 72, 80, 24))
      .Add(Edit(L"Qty[5]").At(16, 100, 80, 24))
      .Add(GroupedEdit(L"Sum").At(100, 16, 80, 24))
      .Add(Edit(L"Sum_1").At(100, 44, 80, 24))
      .Add(Edit(L"Sum_2").At(100, 72, 80, 24))
      .Add(Button(L"Yes").Caption(L"Yes").At(16, 140, 80, 28).Groups(L"Pair"))
      .Add(Button(L"No").Caption(L"No").At(100, 140, 80, 28).Groups(L"Pair"))
      .Add(size);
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
  OpenWindow counts = TheHost().Open(Counts());
  counts.Close();
  ox::test::PumpUntil([&] { return !counts.IsOpen(); });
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

// Families of numbered controls are counted up to the first missing number; a group counts its members and walks
// through them in each order with no reference of their own; a focused radio button answers its current option.
TEST_F(EnumerationFunctions, FamiliesGroupsAndOptionsAreCountedAndWalkedThrough) {
  OpenWindow& window = Open(Counts());
  RunIn(window.Hwnd());
  // By plane (order 2) No comes first, by tab number (order 1) Yes.
  window[L"Yes"].Set(Property::kPlane, 2);
  window[L"No"].Set(Property::kPlane, 1);
  window[L"Yes"].Set(Property::kTabNumber, 1);
  window[L"No"].Set(Property::kTabNumber, 2);
  // The VM knows the group by its name.
  auto* group = static_cast<IObjetRacine*>(window.Member(L"Pair").Object());
  ASSERT_NE(group, nullptr);
  // An element's interface object is its reference.
  auto* pair = static_cast<IReferenceChamp*>(group->pclGetInterface());
  held.push_back(pair);
  host::SetNamedReference(L"Pair", pair);
  const auto occurrences = [&](const wchar_t* name) {
    return functions->Call(kOccurrences, {Argument::Text(name, arg::kText)}).integer;
  };
  EXPECT_EQ(occurrences(L"Qty[2]"), 3);  // Qty[4] is missing: Qty[5] is not counted
  EXPECT_EQ(occurrences(L"Sum"), 2);
  EXPECT_EQ(occurrences(L"Sum_1"), 1);
  EXPECT_EQ(occurrences(L"Pair"), 2);
  host::SetNamedReference(L"Pair", nullptr);

  struct Case {
    int32_t n, order;
    const wchar_t* name;
    uint32_t error;
  } members[] = {{1, 0, L"Yes", 0}, {2, 0, L"No", 0}, {1, 1, L"Yes", 0},  {2, 1, L"No", 0},   {1, 2, L"No", 0},
                 {2, 2, L"Yes", 0}, {3, 0, L"", 0},   {4, 0, L"", 10055}, {0, 0, L"", 10055}, {1, 3, L"", 0}};
  for (const Case& c : members) {
    const CallResult member = Element(pair, c.n, c.order);
    EXPECT_EQ(member.error.number, c.error) << c.n << " " << c.order;
    ASSERT_EQ(member.members.size(), 2u);
    EXPECT_EQ(member.members[0].text, c.name) << c.n << " " << c.order;
    EXPECT_EQ(member.members[1].pointer, nullptr) << c.n << " " << c.order;
  }

  ControlHandle radio = window[L"Size"];
  radio.Set(Property::kValue, 3);
  SetFocus(radio.Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == radio.Hwnd(); }));
  EXPECT_EQ(functions->Call(kCurrentIndex).integer, 3);
}

}  // namespace
}  // namespace ox::authoring
