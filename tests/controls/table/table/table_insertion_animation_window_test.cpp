// A row inserted among a table's shown rows, on a window that the library opens by name, through the real DLLs:
// with an insertion animation in the table's style the rows below slide down over a time and the table ends on its
// own look; a row inserted into a table kept sorted slides in at its sorted place; a row inserted out of view, or a
// table without the setting, shows its new look at once; a window closed while the rows slide leaves nothing behind
// (the fixture counts what a test leaves).
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "runtime/host_runtime.h"
#include "support/own_store.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

using std::chrono::milliseconds;

// The table style's setting for a row insertion: the effect that slides the rows the way they move, for this long.
constexpr int32_t kInsertion = 33;
constexpr int32_t kByDirection = 1000;
constexpr int32_t kDuration = 600;

bool Same(const ox::test::Capture& a, const ox::test::Capture& b) {
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         a.SameAs(RECT{0, 0, a.Width(), a.Height()}, b, POINT{0, 0});
}
// Whether the lines of two captures of one size above `bottom` are the same.
bool SameAbove(const ox::test::Capture& a, const ox::test::Capture& b, int bottom) {
  return a.SameAs(RECT{0, 0, a.Width(), bottom}, b, POINT{0, 0});
}
// Whether a frame of a slide shows, from the new row's `top` down, the look before pushed down by some part of the
// new row's height `band`, and in the gap above it the new row's bottom lines as the look after paints them.
bool ShowsTheNewRowInTheGap(const ox::test::Capture& frame, const ox::test::Capture& before,
                            const ox::test::Capture& after, int top, int band) {
  const int width = frame.Width(), height = frame.Height();
  for (int shift = 1; shift < band; ++shift)
    if (frame.SameAs(RECT{0, top + shift, width, height}, before, POINT{0, top}) &&
        frame.SameAs(RECT{0, top, width, top + shift}, after, POINT{0, top + band - shift}))
      return true;
  return false;
}

class TableInsertionAnimation : public ColumnsOnAWindowBase {
 protected:
  // A table of `rows` rows "Rn\trow n" in a window that shows about six of them.
  IInterfaceChampTable* OpenTable(bool animated, int rows) {
    Control design = Table(L"Orders").At(16, 16, 220, 130);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 60).Column(L"Name", Edit(L"cellName"));
    if (animated) part.style.element.animations.push_back({kInsertion, kByDirection, kDuration});
    Stripe(part);
    IInterfaceChampTable* t = OpenOrders(std::move(design), 280, 200);
    if (!t) return nullptr;
    for (int n = 0; n < rows; ++n) t->nAjouteLigneTexte((L"R" + std::to_wstring(n) + L"\trow").c_str(), 1);
    ox::test::PumpFor(milliseconds(100));
    return t;
  }
  // A row inserted at `at` shows at once: soon after, the table looks as it paints itself.
  void ExpectNoSlide(bool animated, int rows, int at) {
    IInterfaceChampTable* t = OpenTable(animated, rows);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->nInsereLigneTexte(at, L"NEW\tinserted"), at);
    ox::test::PumpFor(milliseconds(60));
    const ox::test::Capture soon = ox::test::Capture::Window(hwnd);
    EXPECT_TRUE(Same(soon, Repainted()));
  }
  // The frames of the window's table while the rows slide, for two thirds of the slide's time from `start`.
  // Each frame also goes to the folder of sheets, when one is set, under the test's name.
  std::vector<ox::test::Capture> SlideFrames(std::chrono::steady_clock::time_point start) const {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::vector<ox::test::Capture> frames;
    while (std::chrono::steady_clock::now() - start < milliseconds(kDuration * 2 / 3)) {
      ox::test::PumpFor(milliseconds(40));
      frames.push_back(ox::test::Capture::Window(hwnd));
      const std::string name = test.substr(0, 24) + "-" + std::to_string(frames.size());
      ox::test::SaveWindowSheet(hwnd, std::wstring(name.begin(), name.end()).c_str());
    }
    return frames;
  }
  // Every frame of a slide that is neither the look before nor the one after shows the new row at `row` coming in
  // above the rows pushed down; answers how many such frames there were.
  static int SlideFramesShowingTheNewRow(const std::vector<ox::test::Capture>& frames, const ox::test::Capture& before,
                                         const ox::test::Capture& after, int row) {
    int between = 0;
    for (size_t n = 0; n < frames.size(); ++n) {
      if (Same(frames[n], before) || Same(frames[n], after)) continue;
      ++between;
      EXPECT_TRUE(ShowsTheNewRowInTheGap(frames[n], before, after, row * RowPitch(), RowPitch()))
          << "frame " << n << ": the gap above the rows pushed down does not show the new row";
    }
    return between;
  }
};

// A table that remembers its sort, reopened: the sort saved at its closing is kept, and each row goes to its place.
class SortedTableInsertionAnimation : public TableInsertionAnimation {
 protected:
  void SetUp() override {
    TableInsertionAnimation::SetUp();
    store = ox::test::UseOwnStore(L"ox-table-slide-");
  }
  void TearDown() override {
    TableInsertionAnimation::TearDown();
    ox::test::DropOwnStore(store);
  }
  // The rows "Ann\t1", "Bob\t2", "Cy\t3" and "Dee\t5", kept sorted on their first column: added out of order,
  // each goes to its place.
  IInterfaceChampTable* OpenSortedTable() {
    const auto design = [] {
      Control table = Table(L"Orders").At(16, 16, 220, 130);
      auto& part = table.Own<TablePart>();
      part.Column(L"Name", Edit(L"cellName"), 60).Column(L"Number", Edit(L"cellNumber"));
      part.style.element.animations.push_back({kInsertion, kByDirection, kDuration});
      part.rememberSort = 1;
      Stripe(part);
      // The same compiled table at each opening: its identifier takes part in the key of its saved settings.
      table.Common().base.identifier = 0x00A00000C0FFEE35ull;
      return table;
    };
    const auto fill = [](IInterfaceChampTable* t) {
      for (const wchar_t* row : {L"Cy\t3", L"Ann\t1", L"Dee\t5", L"Bob\t2"}) t->nAjouteLigneTexte(row, 1);
    };
    // Sorted once and closed, the table saves its sort.
    IInterfaceChampTable* t = OpenOrders(design(), 280, 200);
    if (!t) return nullptr;
    fill(t);
    t->Trie();
    CloseOrders();
    // The store read again, as the next process would: the table opens on the saved sort and keeps it.
    host::UsePersistence(store);
    t = OpenOrders(design(), 280, 200);
    if (!t) return nullptr;
    fill(t);
    ox::test::PumpFor(milliseconds(100));
    return t;
  }
};

// The system keeps the bitmaps and regions of the first windows, slides and captures that it draws for the whole
// process: a first table, with its scroll bar, slides an inserted row and is painted again before the tests count
// handles.
class WarmUp : public TableInsertionAnimation {};
TEST_F(WarmUp, AFirstTableSlidesAnInsertedRow) {
  IInterfaceChampTable* t = OpenTable(true, 30);
  ASSERT_NE(t, nullptr);
  t->nInsereLigneTexte(1, L"NEW\tinserted");
  ox::test::PumpFor(milliseconds(kDuration + 200));
  ox::test::Capture::Window(hwnd);
  Repainted();
}

TEST_F(TableInsertionAnimation, ARowInsertedInViewSlidesTheRowsBelowAndEndsOnTheTablesLook) {
  IInterfaceChampTable* t = OpenTable(true, 4);
  ASSERT_NE(t, nullptr);
  const ox::test::Capture before = ox::test::Capture::Window(hwnd);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(t->nInsereLigneTexte(1, L"NEW\tinserted"), 1);
  // The frames while the rows slide: at least one is neither the look before nor the look after.
  const std::vector<ox::test::Capture> frames = SlideFrames(start);
  ox::test::PumpFor(milliseconds(kDuration));
  const ox::test::Capture after = ox::test::Capture::Window(hwnd);
  EXPECT_FALSE(Same(after, before)) << "the new row never showed";
  // The rows below move by the new row's height at most, and the gap they open shows the new row.
  EXPECT_GT(SlideFramesShowingTheNewRow(frames, before, after, 1), 0) << "no frame of a slide among " << frames.size();
  // The end is the table's own look, as it paints itself without any animation.
  EXPECT_TRUE(Same(after, Repainted()));
  EXPECT_EQ(t->nGetNbLignes(), 5);
}

// "Bea" asked for at row 0 goes to row 1, below "Ann": the slide starts there, and "Ann" never moves.
TEST_F(SortedTableInsertionAnimation, ARowInsertedIntoATableKeptSortedSlidesInAtItsSortedPlace) {
  IInterfaceChampTable* t = OpenSortedTable();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(CellText(0, 0), L"Ann");
  ASSERT_EQ(CellText(3, 0), L"Dee");
  const ox::test::Capture before = ox::test::Capture::Window(hwnd);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(t->nInsereLigneTexte(0, L"Bea\t4"), 1);
  const std::vector<ox::test::Capture> frames = SlideFrames(start);
  ox::test::PumpFor(milliseconds(kDuration));
  const ox::test::Capture after = ox::test::Capture::Window(hwnd);
  EXPECT_EQ(CellText(1, 0), L"Bea");
  EXPECT_TRUE(Same(after, Repainted()));
  // Only the rows from the new row's place down change, in every frame of the slide and at its end: "Ann" stays.
  EXPECT_FALSE(Same(after, before)) << "the new row never showed";
  EXPECT_TRUE(SameAbove(after, before, RowPitch()));
  for (const ox::test::Capture& frame : frames)
    EXPECT_TRUE(SameAbove(frame, before, RowPitch())) << "the first row moved: the slide started above the new row";
  EXPECT_GT(SlideFramesShowingTheNewRow(frames, before, after, 1), 0) << "no frame of a slide among " << frames.size();
}

TEST_F(TableInsertionAnimation, ARowInsertedPastTheRowsShownShowsAtOnce) { ExpectNoSlide(true, 30, 25); }

TEST_F(TableInsertionAnimation, ARowInsertedWithoutTheSettingShowsAtOnce) {
  // The application's default gives the effect no duration.
  ExpectNoSlide(false, 4, 1);
}

TEST_F(TableInsertionAnimation, AWindowClosedWhileTheRowsSlideLeavesNothingBehind) {
  IInterfaceChampTable* t = OpenTable(true, 4);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->nInsereLigneTexte(0, L"NEW\tinserted"), 0);
  ox::test::PumpFor(milliseconds(kDuration / 4));
  window->Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); }));
  // The stopped run's timer never steps again on the closed table.
  ox::test::PumpFor(milliseconds(kDuration));
}

}  // namespace
}  // namespace ox::authoring
