// Merged cells of a table on a window that the library opens by name, through the real DLLs and the real mouse: a
// press anywhere on a cell merged downwards chooses the merge's first row.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include <ox220obj/control_reference.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Screen;

constexpr int kRowHeight96 = 18;
// The cell element's merge property: 4 merges the cell with the one below.
constexpr int32_t kMergeDown = 4;

class TableMergesOnAWindow : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    if (face) face->nLibere();
    AuthoredWindowTest::TearDown();
  }
  // A table of two edit columns, 60 and 100 pixels wide at 96 dpi, with three rows.
  void OpenTable() {
    Control design = Table(L"Orders").At(16, 16, 200, 120);
    design.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 100);
    OpenWindow& window = Open(Window(L"Tables").Size(260, 200).Add(std::move(design)));
    table.emplace(window[L"Orders"]);
    ASSERT_TRUE(table->Exists());
    hwnd = table->Hwnd();
    auto* root = static_cast<IObjetRacine*>(table->Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    face = raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(hwnd) != FALSE; }));
    for (const wchar_t* row : {L"A1\tParis", L"B2\tRome", L"C3\tOslo"}) face->nAjouteLigneTexte(row, 1);
  }
  // Writes a property of one cell as the language does: the column's element at the row's 1-based index.
  void SetCell(int32_t row, int32_t column, Property property, int32_t value) {
    auto* reference = static_cast<IReferenceChamp*>(face->pclGetInterfaceColonne(column));
    ASSERT_NE(reference, nullptr);
    CObjet* cell = reference->pclGetElementIndice(row + 1);
    reference->nLibere();
    ASSERT_NE(cell, nullptr);
    auto* root = reinterpret_cast<IObjetRacine*>(cell);
    auto* element = static_cast<IReferenceChamp*>(root->pclGetInterface());
    ASSERT_NE(element, nullptr);
    host::HostValue v(value);
    EXPECT_EQ(element->nSetPropriete(static_cast<int32_t>(property), static_cast<CValeur*>(v.Raw())), 1);
    element->nLibere();  // the interface's reference
    root->nLibereReference();
  }
  // A press and release of the real mouse at a point of the table's client area (96-dpi units), then the row that
  // the table holds as its value (1-based).
  std::wstring ClickAt(int x96, int y) {
    POINT point{Screen::Scaled(x96), y};
    ClientToScreen(hwnd, &point);
    ox::test::InputBatch().MoveTo(point).Click().Send();
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    return table->Text(Property::kValue);
  }

  std::optional<ControlHandle> table;
  HWND hwnd = nullptr;
  IInterfaceChampTable* face = nullptr;
};

class WarmUp : public TableMergesOnAWindow {};
TEST_F(WarmUp, AFirstTableOnAWindow) { OpenTable(); }

TEST_F(TableMergesOnAWindow, APressOnACellMergedDownwardsChoosesItsFirstRow) {
  OpenTable();
  SetCell(0, 0, Property::kMergeWithNext, kMergeDown);
  const int h = Screen::Scaled(kRowHeight96);
  EXPECT_EQ(ClickAt(30, 2 * h + h / 2), L"3");
  EXPECT_EQ(ClickAt(30, h + h / 2), L"1") << "the lower half of the merged code is the first row's";
  EXPECT_EQ(ClickAt(110, h + h / 2), L"2") << "beside the merge, the row under the pointer";
  EXPECT_EQ(ClickAt(30, h / 2 + 1), L"1");
}

}  // namespace
}  // namespace ox::authoring
