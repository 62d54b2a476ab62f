// What a table remembers from one opening of its window to the next, through the real DLLs with a persistence file
// of the test: the order, widths and zoom of its columns, refused once its design changed or its saved zoom is out
// of range, the first row shown with the selected rows, and the filter, each written as text at closing and applied
// at the next opening, texts edited by hand included.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/persisted_settings.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"
#include "title_drag_gesture.h"

namespace ox::authoring {
namespace {

using ox::test::Persisted;
using ox::test::Screen;

constexpr Property kListZoom = Property::kSelectedText;
constexpr wchar_t kPositionSetting[] = L"PositionEtSelection";
constexpr uint64_t kOrdersIdentifier = 0x00A00000C0FFEE34ull;

// Rewrites the value of every setting of that name in the persistence file (records of a kind byte, then the key
// and the value, each a 32-bit byte count and its bytes), as a user's edit of the stored settings would; false when
// the file holds none of that name.
bool Rewrite(const std::wstring& file, const std::wstring& name, const std::wstring& value) {
  FILE* in = _wfopen(file.c_str(), L"rb");
  if (!in) return false;
  struct Record {
    int kind;
    std::string key, value;
  };
  std::vector<Record> records;
  auto get = [in](std::string& bytes) {
    uint32_t size = 0;
    if (fread(&size, sizeof size, 1, in) != 1 || size > (1u << 20)) return false;
    bytes.resize(size);
    return size == 0 || fread(bytes.data(), 1, size, in) == size;
  };
  for (int kind; (kind = fgetc(in)) != EOF;) {
    Record record{kind, {}, {}};
    if (!get(record.key) || !get(record.value)) break;
    records.push_back(std::move(record));
  }
  fclose(in);
  const std::wstring suffix = L'\x1F' + name;
  bool found = false;
  for (Record& record : records) {
    const std::wstring key(reinterpret_cast<const wchar_t*>(record.key.data()), record.key.size() / 2);
    if (record.kind != 0 || key.size() < suffix.size() ||
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    record.value.assign(reinterpret_cast<const char*>(value.data()), value.size() * sizeof(wchar_t));
    found = true;
  }
  FILE* out = _wfopen(file.c_str(), L"wb");
  if (!out) return false;
  auto put = [out](const std::string& bytes) {
    const uint32_t size = static_cast<uint32_t>(bytes.size());
    fwrite(&size, sizeof size, 1, out);
    if (size) fwrite(bytes.data(), 1, size, out);
  };
  for (const Record& record : records) {
    fputc(record.kind, out);
    put(record.key);
    put(record.value);
  }
  fclose(out);
  return found;
}

class TableSavedState : public ColumnsOnAWindowBase {
 protected:
  void SetUp() override {
    ColumnsOnAWindowBase::SetUp();
    store = ox::test::UseOwnStore(L"ox-table-state-");
  }
  void TearDown() override {
    ColumnsOnAWindowBase::TearDown();
    ox::test::DropOwnStore(store);
  }
  // A table of three edit columns 80 pixels wide at 96 dpi; its window's code fills it with `rows` rows
  // "code\ttown\tprice" when the window initialises; it may remember its position and its filter.
  void OpenTable(int rows, bool rememberPosition, bool rememberFilters = false) {
    Control design = Table(L"Orders").At(16, 16, 320, 160);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 80)
        .Column(L"Town", Edit(L"cellTown"), 80)
        .Column(L"Price", Edit(L"cellPrice"), 80);
    part.rememberPosition = rememberPosition ? 1 : 0;
    part.MultiSelection(true);
    part.rememberFilters = rememberFilters ? 1 : 0;
    // The same compiled table at each opening: its identifier takes part in the identity of its design.
    design.Common().base.identifier = kOrdersIdentifier;
    Window tables = TownsWindow(std::move(design), rows);
    ASSERT_NE(FindOrders(Open(tables)), nullptr);
  }
  // Reads the persistence file again, as the next process would.
  void Reload() { host::UsePersistence(store); }

  int32_t Zoom() { return std::stoi(Orders().Text(kListZoom)); }
  std::vector<int32_t> Order() {
    std::vector<int32_t> order;
    for (int32_t p = 0; p < face->nGetNbColonnes(); ++p) order.push_back(face->nGetColonneAffichee(p));
    return order;
  }
  std::vector<int32_t> Widths() {
    std::vector<int32_t> widths;
    for (int32_t c = 0; c < face->nGetNbColonnes(); ++c) {
      RECT title{};
      face->GetRectangleTitreColonne(c, &title);
      widths.push_back(title.right - title.left);
    }
    return widths;
  }
  // The row at the top of the table's client area.
  int32_t TopRow() {
    int32_t column = -1;
    return face->nGetCelluleEnPoint(Screen::Scaled(20), 2, &column);
  }
  POINT Title(int32_t column, int32_t dx = 0) {
    RECT rect{};
    face->GetRectangleTitreColonne(column, &rect);
    POINT point{(rect.left + rect.right) / 2 + dx, (rect.top + rect.bottom) / 2};
    ClientToScreen(hwnd, &point);
    return point;
  }
  std::wstring Saved(const wchar_t* name) { return Persisted(store, name); }
  // The first column's title dragged past the threshold and dropped over the second's right half: it lands after it.
  void DragFirstColumnAfterTheSecond() {
    Gesture(mouse, Title(0), [&] {
      ox::test::Mouse other;
      other.MoveTo(Title(0, Screen::Scaled(7)));
      Pause();
      other.MoveTo(Title(1, Screen::Scaled(10)));
      Pause();
      other.Release(Title(1, Screen::Scaled(10)));
    });
    // A press so soon after that release would be a double click.
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }

  ox::test::Mouse mouse;
};

// The system keeps the bitmaps and regions of the first native scroll bars and layered windows that it draws for
// the whole process: a first table is opened, and a first title dragged, before the tests count handles.
class WarmUp : public TableSavedState {};
TEST_F(WarmUp, AFirstTableWithABarAcross) { OpenATableWithABarAcross(); }
TEST_F(WarmUp, AFirstTableOnAWindowAndAFirstTitleDragged) {
  OpenTable(40, false);
  DragFirstColumnAfterTheSecond();
  SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
  CloseOrders();
}
// And those of the first horizontal scroll bar that it shows: a first table is zoomed wider than itself.
TEST_F(WarmUp, AFirstTableZoomedWiderThanItself) {
  OpenTable(3, false);
  face->SetLargeurColonne(1, Screen::Scaled(130));
  Orders().Set(kListZoom, 120);
  InvalidateRect(hwnd, nullptr, TRUE);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  CloseOrders();
}

TEST_F(TableSavedState, TheOrderWidthsAndZoomComeBackAndAChangedMenuOrASavedZoomOfNineRefusesTheLayout) {
  OpenTable(3, false);
  DragFirstColumnAfterTheSecond();
  face->SetLargeurColonne(1, Screen::Scaled(130));
  Orders().Set(kListZoom, 120);
  const std::vector<int32_t> order = Order();
  ASSERT_EQ(order, (std::vector<int32_t>{1, 0, 2}));
  const std::vector<int32_t> widths = Widths();
  ASSERT_EQ(widths[1], Screen::Scaled(130) * 120 / 100);
  CloseOrders();
  EXPECT_EQ(Saved(L"Zoom"), L"120");

  Reload();
  OpenTable(3, false);
  EXPECT_EQ(Zoom(), 120);
  EXPECT_EQ(Order(), order);
  EXPECT_EQ(Widths(), widths);
  // Saved with another context menu, the layout no longer fits the table's design.
  Orders().Set(Property::kPopupMenu, std::wstring(L"<NO CONTEXT MENU>"));
  CloseOrders();

  Reload();
  OpenTable(3, false);
  EXPECT_EQ(Zoom(), 100);
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(Widths()[1], Screen::Scaled(80));
  Orders().Set(kListZoom, 150);
  CloseOrders();
  EXPECT_EQ(Saved(L"Zoom"), L"150");

  // A zoom of 9 refuses the whole layout, the zoom with it.
  ASSERT_TRUE(Rewrite(store, L"Zoom", L"9"));
  Reload();
  OpenTable(3, false);
  EXPECT_EQ(Zoom(), 100);
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
  CloseOrders();
}

TEST_F(TableSavedState, TheTopRowAndTheSelectedRowsAreSavedAsTextAndComeBackAtTheNextOpening) {
  OpenTable(40, true);
  for (int i = 0; i < 12; ++i) SendMessageW(hwnd, WM_VSCROLL, SB_LINEDOWN, 0);
  face->SelectionneLigne(12);
  face->AjouteSelection(15);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  ASSERT_EQ(TopRow(), 12);
  CloseOrders();
  const std::wstring saved = L"<POS & SEL OZ>\r\n12,0\r\n12,15\r\n";
  EXPECT_EQ(Saved(kPositionSetting), saved);

  // Restored at the next opening, the position and the selection give the same text at closing.
  Reload();
  OpenTable(40, true);
  EXPECT_EQ(TopRow(), 12);
  CloseOrders();
  EXPECT_EQ(Saved(kPositionSetting), saved);

  // A text edited by hand: the rows are read up to the first that is not a number.
  ASSERT_TRUE(Rewrite(store, kPositionSetting, L"<POS & SEL OZ>\r\n3,0\r\n3,x,7\r\n"));
  Reload();
  OpenTable(40, true);
  EXPECT_EQ(TopRow(), 3);
  CloseOrders();
  EXPECT_EQ(Saved(kPositionSetting), L"<POS & SEL OZ>\r\n3,0\r\n3\r\n");

  // A negative first row refuses the text: the table opens at its top.
  ASSERT_TRUE(Rewrite(store, kPositionSetting, L"<POS & SEL OZ>\r\n-1,0\r\n5\r\n"));
  Reload();
  OpenTable(40, true);
  EXPECT_EQ(TopRow(), 0);
  CloseOrders();

  // A table without rows writes an empty text.
  Reload();
  OpenTable(0, true);
  CloseOrders();
  EXPECT_EQ(Saved(kPositionSetting), L"");
}

TEST_F(TableSavedState, ASavedFilterIsAppliedAtTheNextOpeningAndAFilterTextEndingInALineEndNone) {
  OpenTable(40, false, true);
  CloseOrders();
  EXPECT_EQ(Saved(L"FiltreXev"), L"");
  // The towns that start with "Town 1": 1 and 10 to 19.
  const std::wstring filter = L"1\tTown\t31979\tTown 1\t110";
  ASSERT_TRUE(Rewrite(store, L"FiltreXev", filter));
  Reload();
  OpenTable(40, false, true);
  EXPECT_EQ(face->nGetNbLignes(), 11);
  CloseToast();
  CloseOrders();
  EXPECT_EQ(Saved(L"FiltreXev"), filter);
  // A last record left empty refuses the whole text: every row shows.
  ASSERT_TRUE(Rewrite(store, L"FiltreXev", filter + L"\r\n"));
  Reload();
  OpenTable(40, false, true);
  EXPECT_EQ(face->nGetNbLignes(), 40);
  CloseOrders();
  EXPECT_EQ(Saved(L"FiltreXev"), L"");
}

}  // namespace
}  // namespace ox::authoring
