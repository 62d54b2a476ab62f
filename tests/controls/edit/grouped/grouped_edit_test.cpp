// A grouped edit on a window opened through the real DLL: its value written into every element named after it up
// to the first missing number, read back from the first one, its elements counted and indexed, its interface
// object the edit's.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include <ox220obj/control_reference.h>
#include <ox220obj/edit_interface.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class GroupedEditOnAWindow : public AuthoredWindowTest {
 protected:
  // The group "Total" and edits named after it; a label takes the name of the number given.
  OpenWindow& OpenGroup(std::initializer_list<int> elements, int label = 0) {
    Window design = Window(L"Groups").Size(360, 240).Add(GroupedEdit(L"Total").At(8, 8, 120, 24));
    for (int n : elements) design.Add(Edit(L"Total_" + std::to_wstring(n)).At(140, 8 + 28 * (n - 1), 120, 24));
    if (label) design.Add(Label(L"Total_" + std::to_wstring(label)).At(280, 8, 60, 24));
    return Open(std::move(design));
  }
  static IInterfaceChampSaisie* Face(const ControlHandle& control) {
    auto* root = static_cast<IObjetRacine*>(control.Object());
    void* face = root ? root->pclGetInterface() : nullptr;
    return face ? static_cast<IInterfaceChampSaisie*>(static_cast<IInterfaceChampType*>(face)) : nullptr;
  }
  static int32_t Count(const ControlHandle& group) { return std::stoi(group.Text(Property::kCount)); }
};

TEST_F(GroupedEditOnAWindow, AGroupWithoutElementsCountsNoneAndReadsZero) {
  OpenWindow& window = OpenGroup({});
  ControlHandle group = window[L"Total"];
  EXPECT_EQ(Count(group), 0);
  group.Set(Property::kValue, L"7");
  EXPECT_EQ(group.Text(Property::kValue), L"0");
}

TEST_F(GroupedEditOnAWindow, TheValueReachesTheElementsUpToTheFirstMissingNumber) {
  OpenWindow& window = OpenGroup({1, 2, 4});
  ControlHandle group = window[L"Total"];
  EXPECT_EQ(Count(group), 2);
  group.Set(Property::kValue, L"42");
  EXPECT_EQ(window[L"Total_1"].Text(Property::kValue), L"42");
  EXPECT_EQ(window[L"Total_2"].Text(Property::kValue), L"42");
  EXPECT_EQ(window[L"Total_4"].Text(Property::kValue), L"");
  // The group's own window shows nothing of it; reading it reads the first element.
  wchar_t own[32] = {};
  GetWindowTextW(group.Hwnd(), own, 32);
  EXPECT_STREQ(own, L"");
  window[L"Total_1"].Set(Property::kValue, L"first");
  EXPECT_EQ(group.Text(Property::kValue), L"first");

  // Indexing gives the element, the fourth one too.
  IInterfaceChampSaisie* face = Face(group);
  ASSERT_NE(face, nullptr);
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  // Each element comes with a reference of the caller's, which the caller gives back.
  for (const int32_t n : {2, 4}) {
    CObjet* element = common->pclGetElementIndice(n);
    EXPECT_EQ(element, window[L"Total_" + std::to_wstring(n)].Object());
    if (element) reinterpret_cast<IObjetRacine*>(element)->nLibereReference();
  }
  face->nLibere();
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

TEST_F(GroupedEditOnAWindow, ALabelNamedAsAnElementTakesTheValueThroughItsOwnProperty) {
  OpenWindow& window = OpenGroup({1, 2}, 3);
  ControlHandle group = window[L"Total"];
  EXPECT_EQ(Count(group), 3);
  group.Set(Property::kValue, L"9");
  EXPECT_EQ(window[L"Total_3"].Text(Property::kValue), L"9");
  EXPECT_EQ(window[L"Total_2"].Text(Property::kValue), L"9");
  IInterfaceChampSaisie* face = Face(group);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->nGetTypeChamp(), static_cast<int32_t>(ControlType::kEditVariant));
  // Indexed, the label is no element: the lookup fails with the missing-element error.
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
  CObjet* second = common->pclGetElementIndice(2);
  EXPECT_EQ(second, window[L"Total_2"].Object());
  if (second) reinterpret_cast<IObjetRacine*>(second)->nLibereReference();
  EXPECT_ANY_THROW(common->pclGetElementIndice(3));
  face->nLibere();
}

// The group stands for its elements: clicked and typed into, its own window takes nothing.
TEST_F(GroupedEditOnAWindow, TheGroupItselfRefusesWhatIsTypedIntoIt) {
  OpenWindow& window = OpenGroup({1});
  const HWND own = window[L"Total"].Hwnd();
  RECT rect{};
  GetWindowRect(own, &rect);
  test::Mouse().Click(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  ASSERT_TRUE(test::PumpUntil([&] { return GetFocus() == own; }));
  test::Keyboard().Type(L"123");
  test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(GetWindowTextLengthW(own), 0);
  EXPECT_EQ(window[L"Total_1"].Text(Property::kValue), L"");
}

}  // namespace
}  // namespace ox::authoring
