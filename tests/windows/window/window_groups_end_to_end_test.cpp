// Control groups of a window opened from its description: each control joins the groups its description names,
// and a property set on a group reaches its members and no other control.
#include <windows.h>
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "controls/edit.h"
#include "controls/table.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class WindowGroups : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenGrouped() {
    return Open(Window(L"GroupedControls")
                    .Size(320, 200)
                    .Group(L"Details")
                    .Group(L"Tools")
                    .Add(Button(L"First").Caption(L"First").At(10, 10, 120, 26).Groups(L"Details"))
                    .Add(Button(L"Second").Caption(L"Second").At(10, 50, 120, 26).Groups(L"tools,details"))
                    .Add(Button(L"Third").Caption(L"Third").At(10, 90, 120, 26).Groups(L"Tools"))
                    .Add(Button(L"Alone").Caption(L"Alone").At(10, 130, 120, 26)));
  }
  static bool Shown(OpenWindow& window, const wchar_t* name) {
    const HWND native = window[name].Hwnd();
    return window[name].Text(Property::kVisible) == L"1" && native && IsWindowVisible(native);
  }
  // Whether First, Second, Third and Alone show, in that order, once the changes are painted.
  static void ExpectShown(OpenWindow& window, std::array<bool, 4> shown) {
    ox::test::PumpPending();
    const wchar_t* names[] = {L"First", L"Second", L"Third", L"Alone"};
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(Shown(window, names[i]), shown[i]) << names[i];
  }
};

TEST_F(WindowGroups, HidingAGroupHidesItsMembersFromTheDescriptionAndNoOtherControl) {
  OpenWindow& window = OpenGrouped();
  ExpectShown(window, {true, true, true, true});

  // The group's name is compared without regard to case, as each element of a control's list.
  window.Member(L"DETAILS").Set(Property::kVisible, 0);
  ExpectShown(window, {false, false, true, true});
  EXPECT_EQ(window.Member(L"Details").Text(Property::kVisible), L"0");

  // A control in two groups answers to the second as well; the last group set wins for it.
  window.Member(L"Tools").Set(Property::kVisible, 0);
  window.Member(L"Details").Set(Property::kVisible, 1);
  ExpectShown(window, {true, true, false, true});
  EXPECT_EQ(window.Member(L"Tools").Text(Property::kVisible), L"1");  // the first member, Second, is shown
}

// A table column belongs to the groups of its own control: the group's visibility and its other properties reach
// the column, and no other column.
class GroupedColumns : public WindowGroups {
 protected:
  OpenWindow& OpenWithTable() {
    Control table = Table(L"Grid").At(140, 10, 170, 120);
    table.Own<TablePart>()
        .Column(L"Code", Edit(L"cellCode").Groups(L"Details"), 60)
        .Column(L"Town", Edit(L"cellTown"), 80);
    return Open(Window(L"GroupedColumns")
                    .Size(320, 200)
                    .Group(L"Details")
                    .Add(Button(L"First").Caption(L"First").At(10, 10, 120, 26).Groups(L"Details"))
                    .Add(std::move(table)));
  }
};

class WarmUp : public GroupedColumns {};
// The first table's shared resources, and those of its first column hidden, shown and greyed.
TEST_F(WarmUp, AFirstTable) {
  OpenWindow& window = OpenWithTable();
  for (auto [property, value] : {std::pair{Property::kVisible, 0}, {Property::kVisible, 1}, {Property::kState, 4}}) {
    window.Member(L"Details").Set(property, value);
    ox::test::PumpPending();
  }
}

TEST_F(GroupedColumns, ATableColumnWhoseControlIsInTheGroupFollowsTheGroup) {
  OpenWindow& window = OpenWithTable();
  auto* root = static_cast<IObjetRacine*>(window[L"Grid"].Object());
  auto* face = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(root->pclGetInterface()));
  const auto column = [&](int32_t n) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(n));
    auto* object = static_cast<CChamp*>(reference ? static_cast<void*>(reference->pclGetObjet()) : nullptr);
    if (reference) reference->nLibere();
    return object;
  };
  const auto read = [&](int32_t n, Property property) {
    host::HostValue value;
    window.GetHost().Module()->GetPropriete(column(n), static_cast<int32_t>(property),
                                            static_cast<CValeur*>(value.Raw()));
    return value.Read().text;
  };
  EXPECT_EQ(read(0, Property::kVisible), L"1");

  window.Member(L"Details").Set(Property::kVisible, 0);
  ox::test::PumpPending();
  EXPECT_EQ(read(0, Property::kVisible), L"0") << "the column of the group";
  EXPECT_EQ(read(1, Property::kVisible), L"1") << "a column outside it";
  EXPECT_EQ(window[L"First"].Text(Property::kVisible), L"0");
  window.Member(L"Details").Set(Property::kVisible, 1);
  ox::test::PumpPending();
  EXPECT_EQ(read(0, Property::kVisible), L"1");

  EXPECT_EQ(window.Member(L"Details").Text(Property::kVisible), L"1");

  window.Member(L"Details").Set(Property::kState, 4);
  EXPECT_EQ(read(0, Property::kState), L"4") << "any other property";
  EXPECT_EQ(read(1, Property::kState), L"0");
  face->nLibere();  // the interface's reference
}

}  // namespace
}  // namespace ox::authoring
