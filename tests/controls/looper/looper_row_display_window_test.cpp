// The display of a looper's rows as it scrolls, through the real DLLs: the code that a column's control has for the
// display of a cell runs for each row that the scroll brings into view, a control without such code runs none, and
// what the code writes into the rows is found by a search on its column.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/control_reference.h>
#include <ox220obj/looper_interface.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/looper.h"
#include "host/authoring/running_code_fixture.h"
#include "looper_face.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class LooperRowDisplay : public RunningCodeTest {
 protected:
  static constexpr int kRows = 40;
  static constexpr int kLine96 = 30;
  // The language function that searches a looper's attribute.
  static constexpr int32_t kSearch = 279;

  void TearDown() override {
    if (face) face->nLibere();
    face = nullptr;
    RunningCodeTest::TearDown();
  }
  // Opens the looper "People": rows of a name and a town, and a column "Seen" whose control is `seenControl`.
  void OpenPeople() {
    Control design = Looper(L"People").At(16, 16, 300, 200);
    auto& part = design.Own<LooperPart>();
    part.LineHeight(kLine96);
    part.Add(Label(L"Name").At(8, 6, 120, 20)).Add(Edit(L"Town").At(136, 4, 120, 22));
    Control seen = Edit(L"cellSeen");
    seenId = seen.Identifier();
    part.Column(L"Seen", std::move(seen), 40);
    window = &Open(Window(L"Loopers").Size(340, 240).Add(std::move(design)));
    ControlHandle people = (*window)[L"People"];
    ASSERT_TRUE(people.Exists());
    hwnd = people.Hwnd();
    face = LooperFace(people);
    ASSERT_NE(face, nullptr);
    RunIn(window->Hwnd());
  }
  // The language's search of the looper's Town attribute for an equal value: its 1-based row, -1 for none.
  int64_t SearchTown(const std::wstring& town) {
    const host::Argument column =
        host::Argument::Object(ReferenceOf(Face(window->Member(L"Town").Hwnd())), arg::kControlReference);
    return functions->Call(kSearch, {column, host::Argument::Text(town, arg::kTypedValue)}, {}).integer;
  }
  // The rows "r\tName r\tTown r": the column Seen holds the row's number.
  void AddRows() {
    for (int r = 0; r < kRows; ++r) {
      const std::wstring n = std::to_wstring(r);
      face->nAjouteLigne((n + L"\tName " + n + L"\tTown " + n).c_str());
    }
    ox::test::PumpFor(std::chrono::milliseconds(80));
  }
  // The cell of a row's column, found as the language finds PEOPLE[row].column, with a reference of the caller's.
  CChamp* Cell(int row, const wchar_t* column) {
    auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face) + sizeof(void*));
    CObjet* line = common->pclGetElementIndice(row + 1);
    if (!line) return nullptr;
    auto* reference = static_cast<IReferenceChamp*>(reinterpret_cast<IObjetRacine*>(line)->pclGetInterface());
    CObjet* cell = reference ? reference->pclChercheMembre(column, 1) : nullptr;
    if (cell) reinterpret_cast<IObjetRacine*>(cell)->AjouteReference();
    if (reference) reference->nLibere();
    reinterpret_cast<IObjetRacine*>(line)->nLibereReference();
    return reinterpret_cast<CChamp*>(cell);
  }
  std::wstring Text(CChamp* cell) {
    host::HostValue value;
    window->GetHost().Module()->GetPropriete(cell, static_cast<int32_t>(Property::kValue),
                                             static_cast<CValeur*>(value.Raw()));
    return value.Read().text;
  }
  std::wstring CellText(int row, const wchar_t* column) {
    CChamp* cell = Cell(row, column);
    if (!cell) return L"?";
    std::wstring text = Text(cell);
    reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
    return text;
  }
  void SetCellText(int row, const wchar_t* column, const std::wstring& text) {
    CChamp* cell = Cell(row, column);
    ASSERT_NE(cell, nullptr);
    host::HostValue value(text);
    window->GetHost().Module()->SetPropriete(cell, static_cast<int32_t>(Property::kValue),
                                             static_cast<CValeur*>(value.Raw()));
    reinterpret_cast<IObjetRacine*>(cell)->nLibereReference();
  }
  // The Seen cell that the running code has as its current object: its row's number, -1 when it has none.
  int CurrentRow() {
    auto* reference = static_cast<IReferenceChamp*>(host::CurrentEventObject());
    CObjet* cell = reference ? reference->pclGetElement() : nullptr;
    return cell ? std::stoi(Text(reinterpret_cast<CChamp*>(cell))) : -1;
  }
  // The display events that the library raised since they were last cleared, whoever for.
  static int DisplayEvents() {
    int n = 0;
    for (const host::RaisedEvent& raised : host::RaisedEvents())
      if (raised.event == static_cast<int32_t>(Event::kCellDisplay)) ++n;
    return n;
  }

  OpenWindow* window = nullptr;
  HWND hwnd = nullptr;
  IInterfaceChampZoneRepetee* face = nullptr;
  uint64_t seenId = 0;
};

class WarmUp : public LooperRowDisplay {};
// The first looper shown and scrolled makes the system's lasting bitmaps and regions for the process.
TEST_F(WarmUp, AFirstLooperScrolled) {
  OpenPeople();
  AddRows();
  SendMessageW(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
  ox::test::PumpFor(std::chrono::milliseconds(80));
}

// The Seen column's code marks the town of each row it is shown for. A page down brings new rows into view: each of
// them runs the code once and shows its mark, the rows left above run nothing more, and the rows below the view
// keep their towns. Without code, a scroll runs nothing.
TEST_F(LooperRowDisplay, AScrollRunsTheColumnsDisplayCodeForEachRowItBringsIntoView) {
  OpenPeople();
  std::vector<int> rows;
  const auto markSeen = [&] {
    host::SetEventCode(seenId, static_cast<int32_t>(Event::kCellDisplay), [&] {
      const int row = CurrentRow();
      rows.push_back(row);
      if (row >= 0 && CellText(row, L"ATT_Town").find(L"seen") == std::wstring::npos)
        SetCellText(row, L"ATT_Town", L"Town " + std::to_wstring(row) + L" seen");
    });
  };
  markSeen();
  AddRows();
  ASSERT_EQ(static_cast<int>(rows.size()), kRows) << "each row added shows itself once";
  // The program, without the code, writes the towns back: the rows keep them until they are shown again.
  host::SetEventCode(seenId, static_cast<int32_t>(Event::kCellDisplay), nullptr);
  for (int r = 0; r < kRows; ++r) SetCellText(r, L"ATT_Town", L"Town " + std::to_wstring(r));
  markSeen();
  rows.clear();
  SendMessageW(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  ASSERT_FALSE(rows.empty()) << "the scroll showed rows";
  const std::set<int> once(rows.begin(), rows.end());
  EXPECT_EQ(once.size(), rows.size()) << "each row's code runs once";
  const int first = *once.begin(), last = *once.rbegin();
  EXPECT_GT(first, 0) << "the page moved down";
  EXPECT_EQ(last - first + 1, static_cast<int>(once.size())) << "the rows in view, one after the other";
  for (int r = first; r <= last; ++r) EXPECT_EQ(CellText(r, L"ATT_Town"), L"Town " + std::to_wstring(r) + L" seen");
  EXPECT_EQ(CellText(0, L"ATT_Town"), L"Town 0") << "a row left above";
  EXPECT_EQ(CellText(kRows - 1, L"ATT_Town"), L"Town " + std::to_wstring(kRows - 1)) << "a row below the view";

  host::SetEventCode(seenId, static_cast<int32_t>(Event::kCellDisplay), nullptr);
  host::ClearRaisedEvents();
  SendMessageW(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(DisplayEvents(), 0) << "no control has display code: nothing runs";
}

// The Seen column's code writes the town of each row that a page down shows, after repeated searches of the towns
// gave the Town column an index: the writes reach the search as the program's own writes do, so the new towns are
// found and the old ones are not.
TEST_F(LooperRowDisplay, TownsThatTheDisplayCodeWritesDuringAScrollAreFoundByASearchOfTheirColumn) {
  OpenPeople();
  AddRows();
  ASSERT_EQ(SearchTown(L"Town 3"), 4);
  ASSERT_EQ(SearchTown(L"Town 3"), 4) << "the search again, on the Town column's index";
  std::vector<int> rows;
  host::SetEventCode(seenId, static_cast<int32_t>(Event::kCellDisplay), [&] {
    const int row = CurrentRow();
    rows.push_back(row);
    if (row >= 0) SetCellText(row, L"ATT_Town", L"Town " + std::to_wstring(row) + L" seen");
  });
  SendMessageW(hwnd, WM_VSCROLL, SB_PAGEDOWN, 0);
  ox::test::PumpFor(std::chrono::milliseconds(80));
  host::SetEventCode(seenId, static_cast<int32_t>(Event::kCellDisplay), nullptr);
  ASSERT_FALSE(rows.empty()) << "the scroll showed rows";
  for (const int r : {rows.front(), rows.back()}) {
    const std::wstring town = L"Town " + std::to_wstring(r);
    EXPECT_EQ(SearchTown(town + L" seen"), r + 1) << "the town that the code wrote, row " << r;
    EXPECT_EQ(SearchTown(town), -1) << "the town it replaced, row " << r;
  }
  EXPECT_EQ(SearchTown(L"Town 3"), 4) << "a town left as it was";
}

}  // namespace
}  // namespace ox::authoring
