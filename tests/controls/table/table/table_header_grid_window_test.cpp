// A table's header grid through the real DLLs, as the application reaches it from the table's interface object:
// its rows, its header cells with their captions and merges, where the band shows them (under the real pointer
// too), its record, and what its objects answer once the table is gone.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/header_grid_interface.h>
#include <ox220obj/table_interface.h>

#include "support/bmp_file.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
#include "table_column_window_fixture.h"
#include "title_drag_gesture.h"

namespace ox::authoring {
namespace {

constexpr uint16_t kCursorColumnBorder = 8194;
constexpr int32_t kLine = 17;  // a header line at 96 dpi
constexpr int32_t kWidths[] = {80, 90, 60};

// A byte buffer as the VM keeps one for the library.
class Buffer final : public ITampon {
 public:
  Buffer() {
    pDonnees = nullptr;
    nTaille = 0;
  }
  ~Buffer() { delete[] static_cast<uint8_t*>(pDonnees); }
  void OXTHISCALL Detruit(uint32_t) override {}
  void OXTHISCALL Alloue(uint32_t size) override {
    if (size == nTaille) return;
    delete[] static_cast<uint8_t*>(pDonnees);
    nTaille = size;
    pDonnees = size ? new uint8_t[size] : nullptr;
  }
  std::vector<uint8_t> Bytes() const {
    const auto* p = static_cast<const uint8_t*>(pDonnees);
    return std::vector<uint8_t>(p, p + nTaille);
  }
  void Assign(const std::vector<uint8_t>& bytes) {
    Alloue(uint32_t(bytes.size()));
    if (!bytes.empty()) std::memcpy(pDonnees, bytes.data(), bytes.size());
  }
};

// A header cell held for the time of a test step.
class HeaderCell {
 public:
  explicit HeaderCell(IInterfaceCelluleEntete* cell) : cell_(cell) {}
  HeaderCell(const HeaderCell&) = delete;
  HeaderCell& operator=(const HeaderCell&) = delete;
  ~HeaderCell() {
    if (cell_) cell_->Libere();
  }
  IInterfaceCelluleEntete* operator->() const { return cell_; }
  explicit operator bool() const { return cell_ != nullptr; }
  RECT Rect() const {
    RECT rect{1, 1, 1, 1};
    cell_->GetRect(&rect);
    return rect;
  }

 private:
  IInterfaceCelluleEntete* cell_;
};

class HeaderGrid : public ColumnsOnAWindowBase {
 protected:
  void TearDown() override {
    if (grid) grid->Libere();
    ColumnsOnAWindowBase::TearDown();
  }
  // Three edit columns, Code, Town and Zip, on a window; the grid's interface taken from the table's. The titles'
  // frame is raised, or a picture when one is given.
  void OpenTable(const std::wstring& titlesPicture = {}, int32_t transposed = 0, uint32_t background = 0xF2000000) {
    Control design = Table(L"Orders").At(16, 16, 300, 150);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), kWidths[0])
        .Column(L"Town", Edit(L"cellTown"), kWidths[1])
        .Column(L"Zip", Edit(L"cellZip"), kWidths[2]);
    // Raised titles on the button face, their captions centred.
    for (TextStyleRecord* titles : {&part.tableStyle.header, &part.tableStyle.header2})
      titles->vertical = Align::kCentre;
    CaptionFrameRecord& titles = part.tableStyle.headerFrame;
    titles.frame.kind = static_cast<int32_t>(FrameKind::kRaised3D);
    titles.frame.background = background;
    titles.captionMode = 3;  // inside the frame
    titles.caption.horizontal = Align::kCentre;
    titles.caption.vertical = Align::kCentre;
    part.transposed = transposed;
    if (!titlesPicture.empty()) {
      titles.frame.kind = static_cast<int32_t>(FrameKind::kImage);
      titles.frame.image = titlesPicture;
      titles.frame.imageCells = 1;
    }
    ASSERT_NE(OpenOrders(std::move(design), 360, 230), nullptr);
    grid = static_cast<IInterfaceGrilleEntete*>(face->pclGetInterfaceGrilleEntete());
    ASSERT_NE(grid, nullptr);
  }
  // The group "Place" over Code and Town on a top line; Zip's title spans both lines.
  void GroupPlace() {
    face->SetGrilleEntete(OXTRUE);
    grid->SetNbLignes(2);
    HeaderCell place(grid->pclGetCellule(0, 0));
    place->SetTexte(L"Place");
    place->SetSpanColonnes(2);
    HeaderCell zip(grid->pclGetCellule(2, 0));
    zip->SetSpanLignes(2);
    ox::test::PumpFor(std::chrono::milliseconds(50));
  }
  POINT OnScreen(POINT client) const {
    ClientToScreen(hwnd, &client);
    return client;
  }
  RECT RectOf(int32_t position, int32_t row) { return HeaderCell(grid->pclGetCellule(position, row)).Rect(); }
  bool Hidden(int32_t position, int32_t row) {
    const RECT rect = RectOf(position, row);
    return IsRectEmpty(&rect) != 0;
  }
  static POINT Centre(const RECT& rect) { return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }
  HCURSOR CursorAt(POINT point) {
    mouse.MoveTo(point);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    mouse.MoveTo(point);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    return GetCursor();
  }
  // Where the grid finds a shown cell under the real pointer.
  bool CellUnderPointer(int32_t& position, int32_t& row) {
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(hwnd, &cursor);
    return grid->bCelluleEnPoint(cursor.x, cursor.y, &position, &row) != 0;
  }

  void CloseAll() {
    if (grid) grid->Libere();
    grid = nullptr;
    CloseOrders();
  }

  // The layered windows of a thread that are shown: a dragged title's ghost among them.
  static BOOL CALLBACK AddGhost(HWND window, LPARAM data) {
    if (IsWindowVisible(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED))
      reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
  }

  IInterfaceGrilleEntete* grid = nullptr;
  ox::test::Mouse mouse;
};

// The system keeps what it makes for the first frames, cursors and header glyphs that it draws, and for the first
// column border dragged, for the whole process: a first grouped table is drawn, hovered and dragged before the
// tests count handles.
class WarmUp : public HeaderGrid {};
TEST_F(WarmUp, AFirstGroupedTableUnderThePointer) {
  OpenTable();
  GroupPlace();
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  const RECT group = RectOf(0, 0);
  const POINT edge = OnScreen(POINT{group.right - 1, (group.top + group.bottom) / 2});
  for (int32_t d : {-20, 0, -20}) CursorAt(POINT{edge.x + d, edge.y});
  mouse.Press(edge);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.MoveTo(POINT{edge.x + 10, edge.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.Release(POINT{edge.x + 10, edge.y});
  ox::test::PumpFor(std::chrono::milliseconds(80));
  mouse.MoveTo(OnScreen(POINT{group.left + 4, 40}));
  ox::test::PumpFor(std::chrono::milliseconds(30));
  // And a first title of the grid dragged, with its ghost, once wider than the table, with the bar across.
  face->SetLargeurColonne(2, ox::test::Screen::Scaled(250));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  const RECT zip = RectOf(2, 0);
  const POINT press = OnScreen(POINT{zip.left + ox::test::Screen::Scaled(30), (zip.top + zip.bottom) / 2});
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  ox::authoring::Gesture(mouse, press, [&] {
    ox::test::Mouse other;
    other.MoveTo(POINT{press.x - 20, press.y});
    ox::authoring::Pause();
    other.Release(POINT{press.x - 20, press.y});
  });
  // Transposed, the band stands on the rows' left.
  grid->Libere();
  grid = nullptr;
  CloseOrders();
  OpenTable({}, 1);
  GroupPlace();
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  CursorAt(OnScreen(Centre(RectOf(0, 0))));
  ox::test::PumpFor(std::chrono::milliseconds(30));
}

TEST_F(HeaderGrid, ATableMakesItsGridOnRequestWithOnePlainRowOverItsColumns) {
  OpenTable();
  EXPECT_EQ(grid->nGetNbLignes(), 1);
  EXPECT_EQ(grid->nGetNbColonnes(), 3);
  EXPECT_FALSE(face->bGetGrilleEntete());
  HeaderCell code(grid->pclGetCellule(0, 0));
  ASSERT_TRUE(code);
  EXPECT_EQ(code->nGetLigne(), 0);
  EXPECT_EQ(code->nGetColonne(), 0);
  EXPECT_EQ(std::wstring(code->pszGetTexte()), L"");
  EXPECT_EQ(code->nGetSpanColonnes(), 1);
  EXPECT_EQ(code->nGetSpanLignes(), 1);
  // Outside the grid there is no cell.
  for (POINT outside : {POINT{3, 0}, POINT{-1, 0}, POINT{0, 1}, POINT{0, -1}})
    EXPECT_EQ(grid->pclGetCellule(outside.x, outside.y), nullptr) << outside.x << "," << outside.y;
  // The grid kept away from the band shows nowhere.
  RECT rect{1, 1, 1, 1};
  grid->GetRectCellule(0, 0, &rect);
  EXPECT_TRUE(IsRectEmpty(&rect));
  // A second request serves the same grid. Rows come at the top: the titles' row keeps its cells at the bottom.
  code->SetTexte(L"Bottom");
  auto* again = static_cast<IInterfaceGrilleEntete*>(face->pclGetInterfaceGrilleEntete());
  again->SetNbLignes(3);
  EXPECT_EQ(grid->nGetNbLignes(), 3);
  again->Libere();
  EXPECT_EQ(std::wstring(HeaderCell(grid->pclGetCellule(0, 2))->pszGetTexte()), L"Bottom");
  EXPECT_EQ(std::wstring(HeaderCell(grid->pclGetCellule(0, 0))->pszGetTexte()), L"");
}

// Dragged, a title of the grid that runs past the table's edge is drawn whole in its ghost: in its green past the
// edge too.
TEST_F(HeaderGrid, TheGhostOfAGridTitleRunningPastTheTablesEdgeShowsTheWholeTitle) {
  OpenTable({}, 0, RGB(0, 160, 0));
  GroupPlace();
  face->SetLargeurColonne(2, ox::test::Screen::Scaled(250));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const RECT zip = RectOf(2, 0);
  RECT client{};
  GetClientRect(hwnd, &client);
  ASSERT_GT(zip.right, client.right + ox::test::Screen::Scaled(20)) << "Zip runs past the table's edge";
  RECT table{};
  GetWindowRect(hwnd, &table);
  const POINT press = OnScreen(POINT{zip.left + ox::test::Screen::Scaled(30), (zip.top + zip.bottom) / 2});
  const POINT moved{press.x - ox::test::Screen::Scaled(20), press.y};
  const DWORD thread = GetCurrentThreadId();
  int pastEdge = 0, green = 0;
  ox::authoring::Gesture(mouse, press, [&] {
    ox::test::Mouse other;
    other.MoveTo(moved);
    ox::authoring::Pause();
    std::vector<HWND> ghosts;
    EnumThreadWindows(thread, AddGhost, reinterpret_cast<LPARAM>(&ghosts));
    if (!ghosts.empty()) {
      RECT ghost{};
      GetWindowRect(ghosts.front(), &ghost);
      for (LONG y = ghost.top + 3; y < ghost.bottom - 3; y += 2)
        for (LONG x = table.right + 3; x < std::min(ghost.right - 3, table.right + ox::test::Screen::Scaled(30));
             x += 2) {
          const COLORREF c = ox::test::Screen::Pixel(POINT{x, y});
          ++pastEdge;
          green += GetGValue(c) > GetRValue(c) + 50 && GetGValue(c) > GetBValue(c) + 50;
        }
    }
    other.Release(moved);
  });
  ASSERT_GT(pastEdge, 0) << "the ghost runs past the table's edge";
  EXPECT_GT(2 * green, pastEdge) << green << " of " << pastEdge << " pixels green";
}

TEST_F(HeaderGrid, MergedCellsShowAcrossTheColumnsAndLinesThatTheyCover) {
  OpenTable();
  GroupPlace();
  const int32_t line = ox::test::Screen::Scaled(kLine);
  EXPECT_EQ(face->nGetHauteurEntete(), 2 * line);
  HeaderCell place(grid->pclGetCellule(0, 0));
  EXPECT_EQ(std::wstring(place->pszGetTexte()), L"Place");
  EXPECT_EQ(place->nGetSpanColonnes(), 2);
  EXPECT_FALSE(place->bDernierDeFusion());
  HeaderCell zip(grid->pclGetCellule(2, 0));
  EXPECT_EQ(zip->nGetSpanLignes(), 2);
  EXPECT_TRUE(zip->bDernierDeFusion());

  // The band lies above the client area: the group on its top line over the first two columns, Zip down both.
  const int32_t code = ox::test::Screen::Scaled(kWidths[0]), town = ox::test::Screen::Scaled(kWidths[1]);
  const RECT group = place.Rect();
  EXPECT_EQ(group.top, -2 * line);
  EXPECT_EQ(group.bottom, -line);
  EXPECT_EQ(group.right - group.left, code + town);
  const RECT zipRect = zip.Rect();
  EXPECT_EQ(zipRect.left, group.right);
  EXPECT_EQ(zipRect.bottom - zipRect.top, 2 * line);
  // A covered cell shows nowhere; the titles under the group show on the lower line.
  EXPECT_TRUE(Hidden(1, 0));
  EXPECT_TRUE(Hidden(2, 1));
  const RECT townTitle = RectOf(1, 1);
  EXPECT_EQ(townTitle.left, group.left + code);
  EXPECT_EQ(townTitle.top, -line);

  // The grid finds its shown cells at the pointer, wherever it rests.
  struct Case {
    POINT point;
    int32_t position, row;
  };
  const Case cases[] = {
      {Centre(group), 0, 0}, {Centre(zipRect), 2, 0}, {Centre(townTitle), 1, 1}, {POINT{group.left + 2, -2}, 0, 1}};
  for (const Case& c : cases) {
    CursorAt(OnScreen(c.point));
    int32_t position = -1, row = -1;
    ASSERT_TRUE(CellUnderPointer(position, row)) << c.point.x << "," << c.point.y;
    EXPECT_EQ(position, c.position) << c.point.x << "," << c.point.y;
    EXPECT_EQ(row, c.row) << c.point.x << "," << c.point.y;
  }
  // Nothing below the band.
  CursorAt(OnScreen(POINT{group.left + 4, line}));
  int32_t position = -7, row = -7;
  EXPECT_FALSE(CellUnderPointer(position, row));
  EXPECT_EQ(position, -7);
  ox::test::SaveWindowSheet(hwnd, L"table_header_grid", false);
}

// Transposed, the band stands on the rows' left: a group's lines run down its columns, and the pointer finds it
// there.
TEST_F(HeaderGrid, ATransposedTableShowsItsGroupsOnTheBandLeftOfTheRows) {
  OpenTable({}, 1);
  GroupPlace();
  const int32_t line = ox::test::Screen::Scaled(kLine);
  const int32_t code = ox::test::Screen::Scaled(kWidths[0]), town = ox::test::Screen::Scaled(kWidths[1]);
  const RECT group = RectOf(0, 0);
  EXPECT_EQ(group.left, -2 * line);
  EXPECT_EQ(group.right, -line);
  EXPECT_EQ(group.bottom - group.top, code + town);
  const RECT townTitle = RectOf(1, 1);
  EXPECT_EQ(townTitle.left, -line);
  EXPECT_EQ(townTitle.top, group.top + code);
  CursorAt(OnScreen(Centre(group)));
  int32_t position = -1, row = -1;
  ASSERT_TRUE(CellUnderPointer(position, row));
  EXPECT_EQ(position, 0);
  EXPECT_EQ(row, 0);
  ox::test::SaveWindowSheet(hwnd, L"table_header_grid_transposed", false);
}

TEST_F(HeaderGrid, TheGroupsRightEdgeSizesItsLastColumnUnderTheRealPointer) {
  OpenTable();
  GroupPlace();
  HeaderCell place(grid->pclGetCellule(0, 0));
  const RECT group = place.Rect();
  const RECT town = RectOf(1, 1);
  const POINT edge = OnScreen(POINT{group.right - 1, (group.top + group.bottom) / 2});
  EXPECT_EQ(CursorAt(edge), LoadCursorW(GetModuleHandleW(L"ox220obj.dll"), MAKEINTRESOURCEW(kCursorColumnBorder)));
  const int32_t drag = ox::test::Screen::Scaled(30);
  mouse.Press(edge);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.MoveTo(POINT{edge.x + drag / 2, edge.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.MoveTo(POINT{edge.x + drag, edge.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.Release(POINT{edge.x + drag, edge.y});
  ox::test::PumpFor(std::chrono::milliseconds(80));
  // Town grew, and the group with it; Code kept its width.
  const RECT wider = place.Rect();
  const RECT townWider = RectOf(1, 1);
  EXPECT_EQ(townWider.right - townWider.left, town.right - town.left + drag);
  EXPECT_EQ(townWider.left, town.left);
  EXPECT_EQ(wider.right, group.right + drag);
}

TEST_F(HeaderGrid, TheBandDrawsTheGroupCaptionAcrossItsColumnsWithoutATitleBorder) {
  OpenTable();
  face->SetGrilleEntete(OXTRUE);
  EXPECT_FALSE(Hidden(0, 0));
  // One group over the three columns: its caption stands in the middle, away from the Code/Town border.
  grid->SetNbLignes(2);
  {
    HeaderCell all(grid->pclGetCellule(0, 0));
    all->SetTexte(L"All");
    all->SetSpanColonnes(3);
  }
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const RECT group = RectOf(0, 0);
  const RECT codeTitle = RectOf(0, 1);
  const int32_t line = group.bottom - group.top;
  ASSERT_GT(line, 4);
  const POINT topLeft = OnScreen(POINT{group.left, group.top});
  const int32_t width = group.right - group.left;
  const ox::test::Capture band =
      ox::test::Capture::Screen(RECT{topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + 2 * line});
  const int32_t border = codeTitle.right - group.left;  // where Town starts
  // The border between the titles shows on the lower line only; on the top line the group's background runs on.
  int32_t lowerDiffers = 0, upperDiffers = 0;
  for (int32_t y = 3; y < line - 3; ++y)
    for (int32_t dx = -2; dx <= 1; ++dx) {
      if (band.Pixel(POINT{border + dx, line + y}) != band.Pixel(POINT{border + 6, line + y})) ++lowerDiffers;
      if (band.Pixel(POINT{border + dx, y}) != band.Pixel(POINT{border + 6, y})) ++upperDiffers;
    }
  EXPECT_GT(lowerDiffers, 0);
  EXPECT_EQ(upperDiffers, 0);
  // The caption is drawn in the middle of the group.
  const COLORREF background = band.Pixel(POINT{border + 6, line / 2});
  const RECT middle{width / 2 - 12, 2, width / 2 + 12, line - 2};
  EXPECT_LT(band.Count(middle, background, 8), 24 * (line - 4));
  ox::test::SaveWindowSheet(hwnd, L"table_header_grid_all", false);
}

// Whether the band shows the border between Town's and Zip's titles on the line at `row` (0 at the top).
bool BorderShows(HWND table, int32_t band, int32_t line, int32_t row) {
  POINT origin{0, -band};
  ClientToScreen(table, &origin);
  const int32_t border = ox::test::Screen::Scaled(kWidths[0] + kWidths[1]);
  const ox::test::Capture shown = ox::test::Capture::Screen(
      RECT{origin.x, origin.y + row * line, origin.x + border + 8, origin.y + (row + 1) * line});
  int32_t differs = 0;
  for (int32_t y = 3; y < line - 3; ++y)
    for (int32_t dx = -2; dx <= 1; ++dx)
      if (shown.Pixel(POINT{border + dx, y}) != shown.Pixel(POINT{border + 4, y})) ++differs;
  return differs > 0;
}

// A title merged over the next on the grid's bottom row shows merged while the grid shows; the grid put away leaves
// the plain titles, each in its own cell.
TEST_F(HeaderGrid, TheGridPutAwayTakesItsMergesOfTheTitlesWithIt) {
  OpenTable();
  face->SetGrilleEntete(OXTRUE);
  {
    // Town over Zip, with a short caption, which stands in the middle of the merge and away from the border under it.
    HeaderCell merged(grid->pclGetCellule(1, 0));
    merged->SetSpanColonnes(2);
    merged->SetTexte(L"x");
  }
  const int32_t line = ox::test::Screen::Scaled(kLine);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_FALSE(BorderShows(hwnd, line, line, 0));
  ox::test::SaveWindowSheet(hwnd, L"table_header_grid_one_row", false);
  face->SetGrilleEntete(OXFALSE);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(BorderShows(hwnd, line, line, 0));
  // Shown again, the grid brings its merge back.
  face->SetGrilleEntete(OXTRUE);
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_FALSE(BorderShows(hwnd, line, line, 0));
}

TEST_F(HeaderGrid, ASpanStopsAtTheGridsEdgeAndShorterSpansFreeTheCellsTheyLeave) {
  OpenTable();
  face->SetGrilleEntete(OXTRUE);
  grid->SetNbLignes(2);
  // Three cells asked of the second-last column merge two.
  HeaderCell town(grid->pclGetCellule(1, 1));
  town->SetSpanColonnes(3);
  EXPECT_EQ(town->nGetSpanColonnes(), 2);
  EXPECT_TRUE(town->bDernierDeFusion());
  EXPECT_TRUE(Hidden(2, 1));
  town->SetSpanColonnes(0);  // below 1 counts as 1
  EXPECT_EQ(town->nGetSpanColonnes(), 1);
  EXPECT_FALSE(Hidden(2, 1));
  // Rows: a span down covers the cell below; once the top row is cut away the titles' row shows whole again.
  HeaderCell code(grid->pclGetCellule(0, 0));
  code->SetSpanLignes(2);
  EXPECT_EQ(code->nGetSpanLignes(), 2);
  EXPECT_TRUE(Hidden(0, 1));
  grid->SetNbLignes(1);
  EXPECT_EQ(code->nGetSpanLignes(), 1);
  EXPECT_FALSE(Hidden(0, 0));
  EXPECT_EQ(face->nGetHauteurEntete(), ox::test::Screen::Scaled(kLine));
  // A cell of a row no longer there keeps what it last saw and changes nothing.
  HeaderCell lower(grid->pclGetCellule(0, 1));
  EXPECT_FALSE(lower);
  grid->SetNbLignes(-4);
  EXPECT_EQ(grid->nGetNbLignes(), 0);
}

// A column removed takes its cells with it: a group over the columns after it moves with them, and a group that
// ended on the last column ends on the new last one.
TEST_F(HeaderGrid, ARemovedColumnTakesItsCellsAndTheGroupsAfterItFollowTheirColumns) {
  OpenTable();
  face->SetGrilleEntete(OXTRUE);
  grid->SetNbLignes(2);
  {
    HeaderCell stock(grid->pclGetCellule(1, 0));
    stock->SetTexte(L"Stock");
    stock->SetSpanColonnes(2);
  }
  ASSERT_TRUE(face->bSupprimeColonne(0));
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(grid->nGetNbColonnes(), 2);
  HeaderCell stock(grid->pclGetCellule(0, 0));
  EXPECT_EQ(std::wstring(stock->pszGetTexte()), L"Stock");
  EXPECT_EQ(stock->nGetSpanColonnes(), 2);
  EXPECT_TRUE(Hidden(1, 0));
  // The last column removed: the group ends on the column that is now the last.
  ASSERT_TRUE(face->bSupprimeColonne(1));
  EXPECT_EQ(grid->nGetNbColonnes(), 1);
  EXPECT_EQ(stock->nGetSpanColonnes(), 1);
  EXPECT_TRUE(stock->bDernierDeFusion());
  EXPECT_FALSE(Hidden(0, 0));
}

TEST_F(HeaderGrid, TheRecordGoesBackIntoATableOfAsManyColumnsOnly) {
  OpenTable();
  GroupPlace();
  Buffer saved;
  grid->Sauve(&saved);
  const std::vector<uint8_t> bytes = saved.Bytes();
  ASSERT_GE(bytes.size(), 16u);
  // Version 1002, the block's size, 3 columns, 2 rows.
  const auto word = [&](size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
           uint32_t(bytes[at + 3]) << 24;
  };
  EXPECT_EQ(word(0), 1002u);
  EXPECT_EQ(word(4), bytes.size() - 4);
  EXPECT_EQ(word(8), 3u);
  EXPECT_EQ(word(12), 2u);

  // Undone, then read back: the group is there again and shows.
  grid->SetNbLignes(1);
  HeaderCell(grid->pclGetCellule(0, 0))->SetTexte(L"");
  EXPECT_EQ(face->nGetHauteurEntete(), ox::test::Screen::Scaled(kLine));
  EXPECT_TRUE(grid->bCharge(&saved));
  EXPECT_EQ(grid->nGetNbLignes(), 2);
  EXPECT_EQ(std::wstring(HeaderCell(grid->pclGetCellule(0, 0))->pszGetTexte()), L"Place");
  EXPECT_EQ(face->nGetHauteurEntete(), 2 * ox::test::Screen::Scaled(kLine));

  // A record for two columns, and a damaged one, leave the grid as it was.
  std::vector<uint8_t> other = bytes;
  other[8] = 2;
  Buffer foreign;
  foreign.Assign(other);
  EXPECT_FALSE(grid->bCharge(&foreign));
  std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + 20);
  Buffer damaged;
  damaged.Assign(cut);
  EXPECT_FALSE(grid->bCharge(&damaged));
  Buffer empty;
  EXPECT_FALSE(grid->bCharge(&empty));
  EXPECT_FALSE(grid->bCharge(nullptr));
  EXPECT_EQ(grid->nGetNbLignes(), 2);
  EXPECT_EQ(HeaderCell(grid->pclGetCellule(0, 0))->nGetSpanColonnes(), 2);
}

TEST_F(HeaderGrid, TheGridAndItsCellsOutliveTheirTableSafely) {
  OpenTable();
  GroupPlace();
  IInterfaceCelluleEntete* place = grid->pclGetCellule(0, 0);
  ASSERT_NE(place, nullptr);
  CloseOrders();
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(grid->nGetNbLignes(), 0);
  EXPECT_EQ(grid->pclGetCellule(0, 0), nullptr);
  Buffer saved;
  saved.Assign({1, 2, 3});
  grid->Sauve(&saved);
  EXPECT_EQ(saved.nTaille, 0u);
  // The cell answers what it last saw, and changes nothing.
  EXPECT_EQ(std::wstring(place->pszGetTexte()), L"Place");
  place->SetTexte(L"Gone");
  place->SetSpanColonnes(3);
  EXPECT_EQ(place->nGetSpanColonnes(), 1);
  RECT rect{1, 1, 1, 1};
  place->GetRect(&rect);
  EXPECT_TRUE(IsRectEmpty(&rect));
  place->Libere();
}

// The table owns its titles' frame: a picture that the style names for it loads, and the group titles show it too.
TEST_F(HeaderGrid, TheTitlesPictureOfTheStyleLoadsAndFramesTheGroupTitles) {
  constexpr COLORREF kPicture = RGB(200, 90, 30);
  const std::wstring picture =
      ox::test::WriteTemporaryFile(L"ox_table_titles_picture.bmp", ox::test::BmpFile(24, 12, kPicture));
  ASSERT_FALSE(picture.empty());
  OpenTable(picture);
  GroupPlace();
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ox::test::SaveWindowSheet(hwnd, L"table_header_grid_picture", false);
  // The picture stretched over each shown cell: over most of the group, of Town's title and of Zip's.
  for (POINT cell : {POINT{0, 0}, POINT{1, 1}, POINT{2, 0}}) {
    const RECT rect = RectOf(cell.x, cell.y);
    const POINT topLeft = OnScreen(POINT{rect.left, rect.top});
    const ox::test::Capture shown = ox::test::Capture::Screen(
        RECT{topLeft.x, topLeft.y, topLeft.x + (rect.right - rect.left), topLeft.y + (rect.bottom - rect.top)});
    const int32_t area = shown.Width() * shown.Height();
    EXPECT_GT(shown.Count(RECT{0, 0, shown.Width(), shown.Height()}, kPicture, 8), area / 2) << cell.x << "," << cell.y;
  }
  CloseAll();
  DeleteFileW(picture.c_str());
}

}  // namespace
}  // namespace ox::authoring
