// A tree map on a window that the library opened by name, driven through its language functions while the window's
// code runs: items added, found, counted, highlighted and deleted, and the item under a point.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/tree_map.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;
using host::CallResult;

constexpr int32_t kAdd = 394, kDeleteAll = 395, kItemAt = 410, kFind = 411, kHighlight = 412, kDelete = 413,
                  kCount = 419, kFindToo = 455;
constexpr uint32_t kWrongKind = 10416, kInvalidValue = 10042;

class TreeMapFunctions : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    window = &Open(Window(L"Disks")
                       .Size(460, 200)
                       .Add(TreeMap(L"Disk").At(20, 20, 400, 100))
                       .Add(Button(L"Print").Caption(L"Print").At(20, 140, 100, 28)));
    RunIn(window->Hwnd());
  }

  Argument Designation(const wchar_t* name) {
    return Argument::Object(ReferenceOf(Face((*window)[name].Hwnd()))->pclGetElement(), arg::kControlDesignation);
  }
  Argument Map() { return Designation(L"Disk"); }
  int64_t Count() { return functions->Call(kCount, {Map()}).integer; }
  int64_t Find(const std::wstring& text) { return functions->Call(kFind, {Map(), Argument::Text(text)}).integer; }
  // A property of item n (from 1) as text, read through the element that the control's index access makes.
  std::wstring ItemText(int32_t n, Property property) {
    IReferenceChamp* map = ReferenceOf(Face((*window)[L"Disk"].Hwnd()));
    CObjet* item = map->pclGetElementIndice(n);
    if (item == nullptr) return L"?";
    host::HostValue value;
    TheHost().Module()->GetPropriete(reinterpret_cast<CChamp*>(item), static_cast<int32_t>(property),
                                     static_cast<CValeur*>(value.Raw()));
    reinterpret_cast<IObjetRacine*>(item)->nLibereReference();
    return value.Read().text;
  }

  OpenWindow* window = nullptr;
};

// Items are numbered from 1 as they are added; a tooltip left out is the item's name, a given one keeps no TAB;
// a name is found without regard to case from a number on, under either number of the function; a name shared by
// two items deletes the later one, a number outside the items deletes nothing, and all of them go at once.
TEST_F(TreeMapFunctions, ItemsAddedFoundCountedAndDeleted) {
  EXPECT_EQ(functions->Call(kAdd, {Map(), Argument::Text(L"C\\big.dat"), Argument::Real(30)}).integer, 1);
  EXPECT_EQ(functions
                ->Call(kAdd, {Map(), Argument::Text(L"C\\small.txt"), Argument::Real(10), Argument::Integer(0xFF),
                              Argument::Text(L"small\tfile")})
                .integer,
            2);
  EXPECT_EQ(
      functions->Call(kAdd, {Map(), Argument::Text(L"D\\big.dat"), Argument::Real(-5), Argument::Integer(-1)}).integer,
      3);
  EXPECT_EQ(
      functions->Call(kAdd, {Map(), Argument::Text(L"E\\more.txt"), Argument::Real(1), Argument::Text(L"")}).integer,
      4);
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(ItemText(1, Property::kTooltip), L"C\\big.dat");
  EXPECT_EQ(ItemText(2, Property::kTooltip), L"small    file");
  EXPECT_EQ(ItemText(4, Property::kTooltip), L"");
  // A negative value counts as 0; a colour given is the item's.
  EXPECT_EQ(ItemText(3, Property::kRealValue), L"0");
  EXPECT_EQ(ItemText(2, Property::kTextColour), std::to_wstring(0xFF));

  EXPECT_EQ(Find(L"c\\SMALL.TXT"), 2);
  EXPECT_EQ(functions->Call(kFind, {Map(), Argument::Text(L"nothing")}).integer, -1);
  EXPECT_EQ(functions->Call(kFindToo, {Map(), Argument::Text(L"C\\big.dat"), Argument::Integer(2)}).integer, -1);
  EXPECT_EQ(functions->Call(kFindToo, {Map(), Argument::Text(L"D\\BIG.dat"), Argument::Integer(3)}).integer, 3);
  EXPECT_EQ(functions->Call(kFind, {Map(), Argument::Text(L"C\\big.dat"), Argument::Integer(-4)}).integer, 1);

  EXPECT_FALSE(functions->Call(kAdd, {Map(), Argument::Text(L"c\\BIG.dat"), Argument::Real(2)}).Failed());
  EXPECT_FALSE(functions->Call(kDelete, {Map(), Argument::Text(L"C\\big.dat")}).Failed());
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(Find(L"C\\big.dat"), 1);
  EXPECT_FALSE(functions->Call(kDelete, {Map(), Argument::Integer(9)}).Failed());
  EXPECT_FALSE(functions->Call(kDelete, {Map(), Argument::Integer(0)}).Failed());
  EXPECT_EQ(Count(), 4);
  EXPECT_FALSE(functions->Call(kDelete, {Map(), Argument::Integer(1)}).Failed());
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Find(L"C\\small.txt"), 1);

  EXPECT_FALSE(functions->Call(kDeleteAll, {Map()}).Failed());
  EXPECT_EQ(Count(), 0);
}

// Once laid out, a point given at 96 DPI names the item under it: a value of 3 against 1 splits the control at
// three quarters. Before any layout, and outside the items, there is none.
TEST_F(TreeMapFunctions, TheItemUnderAPoint) {
  const auto at = [&](int32_t x, int32_t y) {
    return functions->Call(kItemAt, {Map(), Argument::Integer(x), Argument::Integer(y)}).integer;
  };
  functions->Call(kAdd, {Map(), Argument::Text(L"big.dat"), Argument::Real(3)});
  functions->Call(kAdd, {Map(), Argument::Text(L"small.txt"), Argument::Real(1)});
  EXPECT_EQ(at(10, 50), -1);
  UpdateWindow((*window)[L"Disk"].Hwnd());
  ox::test::PumpPending();
  EXPECT_EQ(at(290, 50), 1);
  EXPECT_EQ(at(310, 50), 2);
  EXPECT_EQ(at(500, 50), -1);
}

// A control that is no tree map is refused with the message that names the kind, and answers -1; a highlight mode
// other than 0 and 1 is refused with the mode.
TEST_F(TreeMapFunctions, AnotherControlAndAnUnknownModeAreRefused) {
  const std::vector<std::pair<int32_t, std::vector<Argument>>> calls = {
      {kAdd, {Designation(L"Print"), Argument::Text(L"a"), Argument::Real(1)}},
      {kCount, {Designation(L"Print")}},
      {kFind, {Designation(L"Print"), Argument::Text(L"a")}},
      {kItemAt, {Designation(L"Print"), Argument::Integer(1), Argument::Integer(1)}},
      {kDelete, {Designation(L"Print"), Argument::Integer(1)}},
      {kDeleteAll, {Designation(L"Print")}},
      {kHighlight, {Designation(L"Print"), Argument::Text(L"C")}},
  };
  for (const auto& [number, arguments] : calls) {
    const CallResult refused = functions->Call(number, arguments);
    EXPECT_EQ(refused.error.number, kWrongKind) << number;
    if (number == kAdd || number == kCount || number == kFind || number == kItemAt)
      EXPECT_EQ(refused.integer, -1) << number;
  }
  functions->Call(kAdd, {Map(), Argument::Text(L"C\\a"), Argument::Real(1)});
  EXPECT_FALSE(functions->Call(kHighlight, {Map(), Argument::Text(L"C")}).Failed());
  EXPECT_FALSE(functions->Call(kHighlight, {Map(), Argument::Text(L"C"), Argument::Integer(1)}).Failed());
  const CallResult mode = functions->Call(kHighlight, {Map(), Argument::Text(L"C"), Argument::Integer(2)});
  EXPECT_EQ(mode.error.number, kInvalidValue);
  EXPECT_EQ(Count(), 1);
}

}  // namespace
}  // namespace ox::authoring
