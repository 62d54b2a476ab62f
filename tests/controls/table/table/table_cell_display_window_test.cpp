// The display of a table's cells, through the real DLLs: the code that a column's control has for the display of a
// cell runs for each cell that the table shows again, with the cell as its current object, from the cell's own first
// look; a control without such code runs nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

class CellDisplayOnAWindow : public ColumnsOnAWindowBase {
 protected:
  static constexpr int kCodeWidth = 60;
  static constexpr int kTownWidth = 100;
  static constexpr COLORREF kMarked = RGB(250, 60, 60);

  // Opens the table "Orders" with its columns Code and Town.
  IInterfaceChampTable* OpenTowns() {
    Control code = Edit(L"cellCode");
    Control town = Edit(L"cellTown");
    codeId = code.Identifier();
    townId = town.Identifier();
    Control design = Table(L"Orders").At(16, 16, 220, 120);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", std::move(code), kCodeWidth).Column(L"Town", std::move(town), kTownWidth);
    Stripe(part);
    return OpenOrders(std::move(design), 300, 200);
  }
  // The cell that the running code has as its current object, null when it has none.
  static CChamp* CurrentCell() {
    auto* reference = static_cast<IReferenceChamp*>(host::CurrentEventObject());
    return reference ? reinterpret_cast<CChamp*>(reference->pclGetElement()) : nullptr;
  }
  // The events of that number that the library raised for an identifier since they were last cleared.
  static int Raised(uint64_t identifier, Event event) {
    int n = 0;
    for (const host::RaisedEvent& raised : host::RaisedEvents())
      if (raised.identifier == identifier && raised.event == static_cast<int32_t>(event)) ++n;
    return n;
  }
  // The colour on the screen inside a town's cell, right of its text.
  COLORREF TownShade(int row) {
    const ox::test::Capture shot = Repainted();
    return shot.Pixel(POINT{ox::test::Screen::Scaled(kCodeWidth + kTownWidth - 8), row * RowPitch() + RowPitch() / 2});
  }

  uint64_t codeId = 0;
  uint64_t townId = 0;
  std::vector<std::wstring> shown;
};

class WarmUp : public CellDisplayOnAWindow {};
// The first table shown makes the system's lasting bitmaps and regions for the process.
TEST_F(WarmUp, AFirstTableShown) {
  ASSERT_NE(OpenTowns(), nullptr);
  face->nAjouteLigneTexte(L"A\tParis", 1);
  TownShade(0);
}

TEST_F(CellDisplayOnAWindow, TheColumnsDisplayCodeRunsOnEachCellItShowsAndAControlWithoutCodeRunsNone) {
  ASSERT_NE(OpenTowns(), nullptr);
  // The town's code marks Rome, and notes every town it is given.
  host::SetEventCode(townId, static_cast<int32_t>(Event::kCellDisplay), [this] {
    CChamp* cell = CurrentCell();
    ASSERT_NE(cell, nullptr) << "the code runs on the cell";
    const std::wstring town = Get(cell, Property::kValue).text;
    shown.push_back(town);
    if (town.rfind(L"Rome", 0) == 0) Set(cell, Property::kBackgroundColour, static_cast<int32_t>(kMarked));
  });
  host::ClearRaisedEvents();
  for (const wchar_t* row : {L"A\tParis", L"B\tRome", L"C\tOslo"}) face->nAjouteLigneTexte(row, 1);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  for (const wchar_t* town : {L"Paris", L"Rome", L"Oslo"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), town), shown.end()) << "the code saw " << town;
  EXPECT_EQ(Raised(codeId, Event::kCellDisplay), 0) << "the code's control has no display code and runs none";
  EXPECT_EQ(Get(Column(1, 2), Property::kBackgroundColour).text, std::to_wstring(kMarked));
  EXPECT_EQ(TownShade(1), kMarked) << "Rome shows the look its code gave it";
  EXPECT_EQ(TownShade(0), kRowColour) << "Paris keeps the row's";

  // Shown again after a change, a cell starts from its first look: the code that now marks nothing leaves Rome
  // unmarked, and a background that the program gave Oslo goes as well.
  SetCell(2, 1, Property::kBackgroundColour, static_cast<int32_t>(kMarked));
  host::SetEventCode(townId, static_cast<int32_t>(Event::kCellDisplay),
                     [this] { shown.push_back(Get(CurrentCell(), Property::kValue).text); });
  shown.clear();
  for (int row : {1, 2}) {
    host::HostValue text(row == 1 ? std::wstring(L"Rome!") : std::wstring(L"Oslo!"));
    SetCell(row, 1, Property::kValue, text);
  }
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_NE(std::find(shown.begin(), shown.end(), L"Rome!"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), L"Oslo!"), shown.end());
  EXPECT_EQ(TownShade(1), kOddRowColour) << "Rome is shown from its first look";
  EXPECT_EQ(TownShade(2), kRowColour) << "so is Oslo";
  host::ClearEventCode(townId);
}

}  // namespace
}  // namespace ox::authoring
