// Loopers whose description holds break levels, on a window that the library opens by name, through the real
// DLLs: the looper opens, draws its rows and the header and footer zones of its groups, and its interface object
// answers the levels and attributes that were described. A description whose break records are cut or whose count
// of levels is more than it holds is refused with an error.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <ox220obj/looper_interface.h>
#include <ox220obj/root_object.h>

#include "../table/table/authored_break_level.h"
#include "authoring.h"
#include "controls/containers.h"
#include "controls/looper.h"
#include "host/authoring/authored_window_fixture.h"
#include "record_writer.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Capture;
using ox::test::Px;

constexpr COLORREF kText = RGB(0, 0, 160);
constexpr COLORREF kOuterHeader = RGB(250, 200, 120);
constexpr COLORREF kOuterFooter = RGB(120, 200, 250);
constexpr COLORREF kInnerHeader = RGB(200, 250, 120);
constexpr COLORREF kInnerFooter = RGB(250, 120, 200);
constexpr int kHeader96 = ox::test::kBreakHeader96;
constexpr int kFooter96 = ox::test::kBreakFooter96;
constexpr int kLine96 = 30;
// Text is smoothed: its ink lies near the colour it is drawn in.
constexpr int kInkTolerance = 40;
// Right of the templates' text, where only the rows' and the zones' backgrounds show.
constexpr int kBackgroundColumn96 = 200;

TableBreak Level(int32_t column, COLORREF header, COLORREF footer, bool footerShown) {
  TableBreak level = ox::test::AuthoredBreakLevel(column, header, footer);
  level.footerShown = footerShown ? 1 : 0;
  return level;
}

// A looper of a group and a name label, with the break levels.
Control People(const std::vector<TableBreak>& levels) {
  Control looper = Looper(L"People").At(16, 16, 220, 320);
  auto& part = looper.Own<LooperPart>();
  part.LineHeight(kLine96)
      .Add(Label(L"Group").At(8, 6, 40, 20).TextColour(kText))
      .Add(Label(L"Name").At(60, 6, 100, 20).TextColour(kText));
  part.breaks = levels;
  return looper;
}

// A run of one zone colour down the looper's background column: its colour, its top and its height.
struct ZoneRun {
  COLORREF colour;
  int top;
  int height;
};

std::vector<ZoneRun> ZoneRuns(const Capture& shot) {
  std::vector<ZoneRun> runs;
  const int x = Px(kBackgroundColumn96);
  for (int y = 0; y < shot.Height(); ++y) {
    const COLORREF pixel = shot.Pixel(POINT{x, y});
    const COLORREF* zone = nullptr;
    for (const COLORREF& colour : {kOuterHeader, kOuterFooter, kInnerHeader, kInnerFooter})
      if (pixel == colour) zone = &colour;
    if (!zone) continue;
    if (!runs.empty() && runs.back().colour == *zone && runs.back().top + runs.back().height == y)
      ++runs.back().height;
    else
      runs.push_back(ZoneRun{*zone, y, 1});
  }
  return runs;
}

std::string Describe(const std::vector<ZoneRun>& runs) {
  std::string text;
  for (const ZoneRun& run : runs)
    text +=
        "[" + std::to_string(run.colour) + " at " + std::to_string(run.top) + ", " + std::to_string(run.height) + "] ";
  return text;
}

class LooperBreaks : public AuthoredWindowTest {
 protected:
  IInterfaceChampZoneRepetee* OpenPeople(const std::vector<TableBreak>& levels) {
    window = &Open(Window(L"Breaks").Size(280, 380).Add(People(levels)));
    face = InterfaceOf<IInterfaceChampZoneRepetee>((*window)[L"People"]);
    if (face)
      for (const wchar_t* row : {L"A\tAnn", L"A\tAnn", L"B\tCy"}) EXPECT_GE(face->nAjouteLigne(row), 0);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    return face;
  }
  void TearDown() override {
    if (face) face->nLibere();
    AuthoredWindowTest::TearDown();
  }
  Capture Shot() {
    const HWND hwnd = (*window)[L"People"].Hwnd();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return Capture::Window(hwnd);
  }

  OpenWindow* window = nullptr;
  IInterfaceChampZoneRepetee* face = nullptr;
};

// The system keeps the bitmaps and regions of the first frames and bars that it draws for the whole process: the
// looper is drawn once before the tests count handles.
class WarmUp : public LooperBreaks {};
TEST_F(WarmUp, ALooperWithBreaksDrawnOnce) {
  ASSERT_NE(OpenPeople({Level(0, kOuterHeader, kOuterFooter, true)}), nullptr);
  Shot();
}

// One level with its footer hidden or shown, and two levels: the interface answers what was described, each group
// is drawn with its zones in order (headers outer first, footers inner first) and each row with its text.
TEST_F(LooperBreaks, OpensWithItsLevelsAndDrawsTheirZonesAroundTheRows) {
  struct Case {
    const char* name;
    std::vector<TableBreak> levels;
    std::vector<COLORREF> zones;  // down the looper
  };
  const std::vector<Case> cases = {
      {"one level, its footer hidden", {Level(0, kOuterHeader, kOuterFooter, false)}, {kOuterHeader, kOuterHeader}},
      {"one level, its footer shown",
       {Level(0, kOuterHeader, kOuterFooter, true)},
       {kOuterHeader, kOuterFooter, kOuterHeader, kOuterFooter}},
      {"two levels",
       {Level(0, kOuterHeader, kOuterFooter, true), Level(1, kInnerHeader, kInnerFooter, true)},
       {kOuterHeader, kInnerHeader, kInnerFooter, kOuterFooter, kOuterHeader, kInnerHeader, kInnerFooter,
        kOuterFooter}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(OpenPeople(c.levels), nullptr);
    EXPECT_EQ(face->nGetNbAttributs(), 2);
    ASSERT_EQ(face->nGetNbRuptures(), static_cast<int32_t>(c.levels.size()));
    for (int32_t i = 0; i < face->nGetNbRuptures(); ++i) {
      EXPECT_EQ(face->nGetColonneRupture(i), c.levels[i].column) << i;
      EXPECT_TRUE(face->bGetEnteteVisible(i)) << i;
      EXPECT_EQ(face->bGetPiedVisible(i) != 0, c.levels[i].footerShown != 0) << i;
    }

    const Capture shot = Shot();
    const std::vector<ZoneRun> runs = ZoneRuns(shot);
    ASSERT_EQ(runs.size(), c.zones.size()) << Describe(runs);
    EXPECT_EQ(runs.front().top, 0) << "the first group's header opens the looper";
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].colour, c.zones[i]) << i << ": " << Describe(runs);
      const bool header = runs[i].colour == kOuterHeader || runs[i].colour == kInnerHeader;
      EXPECT_NEAR(runs[i].height, Px(header ? kHeader96 : kFooter96), 2) << i << ": " << Describe(runs);
    }
    // The rows of each group lie below its last header: two rows in the first group, one in the second.
    const size_t perGroup = c.zones.size() / 2;
    for (size_t group = 0; group < 2; ++group) {
      const ZoneRun& header = runs[group * perGroup + c.levels.size() - 1];
      const int top = header.top + header.height;
      const int rows = group == 0 ? 2 : 1;
      for (int row = 0; row < rows; ++row) {
        const RECT text{Px(8), top + row * Px(kLine96), Px(160), top + (row + 1) * Px(kLine96)};
        EXPECT_GT(shot.Count(text, kText, kInkTolerance), 10) << "group " << group << ", row " << row;
      }
    }
    face->nLibere();
    face = nullptr;
    EXPECT_TRUE(CloseOpened());
  }
}

// ---- Damaged descriptions

// The bytes of the looper's record, and where its count of break levels lies in them: just after the two
// caret-and-selection records, which the writer leaves at their defaults.
std::vector<uint8_t> RecordOf(const Control& control) {
  RecordWriter out;
  control.Write(out);
  return out.Take();
}
size_t CountOffset(const std::vector<uint8_t>& record) {
  std::vector<uint8_t> carets;
  for (int i = 0; i < 2; ++i) {
    for (uint32_t word : {1u, 20u, 0u, 0u, 0u, 0u})
      for (int b = 0; b < 4; ++b) carets.push_back(uint8_t(word >> (8 * b)));
  }
  const auto at = std::search(record.begin(), record.end(), carets.begin(), carets.end());
  return at == record.end() ? 0 : static_cast<size_t>(at - record.begin()) + carets.size();
}

class DamagedLooperBreaks : public AuthoredWindowTest {
 protected:
  // Opens a window of the looper's record as it is given: -1 when the library refused the window or left the
  // looper out of it, else the looper's count of break levels.
  int32_t OpenRecord(std::vector<uint8_t> record) {
    Window design(L"Damaged");
    design.Size(280, 380).Add(Label(L"People").RecordBytes(std::move(record)));
    host::RegisterDescription(L"Damaged", design.Bytes());
    const OpenResult result = TheHost().TryOpen(L"Damaged");
    if (!result.opened) return -1;
    OpenWindow opened(TheHost(), L"Damaged");
    ox::test::PumpUntil([&] { return IsWindowVisible(opened.Hwnd()) != 0; });
    int32_t levels = -1;
    if (void* object = TheHost().FindControlObject(L"Damaged", L"People")) {
      auto* face = static_cast<IInterfaceChampZoneRepetee*>(static_cast<IObjetRacine*>(object)->pclGetInterface());
      if (face) {
        levels = face->nGetNbRuptures();
        face->nLibere();
      }
    }
    opened.Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !opened.IsOpen(); }));
    return levels;
  }
};

// A break record cut short, and a count of levels beyond the records that follow, are refused: the looper is not
// made from them, nothing crashes, and the whole record still opens with its level.
TEST_F(DamagedLooperBreaks, ACutBreakRecordOrACountBeyondTheRecordsIsRefused) {
  const std::vector<uint8_t> whole = RecordOf(People({Level(0, kOuterHeader, kOuterFooter, true)}));
  const size_t count = CountOffset(whole);
  ASSERT_GT(count, 0u);
  uint32_t levels = 0;
  std::memcpy(&levels, whole.data() + count, 4);
  ASSERT_EQ(levels, 1u) << "the count of levels where the record keeps it";

  struct Case {
    std::string name;
    std::vector<uint8_t> record;
  };
  std::vector<Case> cases;
  for (const uint32_t n : {2u, 1000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    Case c{"a count of " + std::to_string(n), whole};
    std::memcpy(c.record.data() + count, &n, 4);
    cases.push_back(std::move(c));
  }
  for (const size_t keep : {count + 4, count + 12, count + 40}) {
    Case c{"the record cut " + std::to_string(keep - count) + " bytes after the count", whole};
    c.record.resize(keep);
    cases.push_back(std::move(c));
  }
  for (const Case& c : cases) EXPECT_EQ(OpenRecord(c.record), -1) << c.name;
  EXPECT_EQ(OpenRecord(whole), 1);
}

}  // namespace
}  // namespace ox::authoring
