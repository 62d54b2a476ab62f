// The table's controller through the real DLLs, with real input on a window that the library opens by name: the
// Ctrl+wheel zoom, and dragging a title to move its column (the threshold, the translucent title, Escape).
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

constexpr Property kListZoom = Property::kSelectedText;
// The width of a dragged column border, that the table sends its own window: wParam the width, lParam the border.
constexpr UINT kColumnWidthMessage = 0x6CF;
// The layered window of the dragged title lets 60 % of it through.
constexpr BYTE kGhostAlpha = 60 * 255 / 100;

class TableControllerOnAWindow : public AuthoredWindowTest {
 protected:
  void TearDown() override {
    keyboard.Up(VK_CONTROL);
    if (face) face->nLibere();
    AuthoredWindowTest::TearDown();
  }
  // A table of three edit columns, 80 pixels wide each at 96 dpi, at 16, 16, 300 x 160.
  ControlHandle OpenTable() {
    Control design = Table(L"Orders").At(16, 16, 300, 160);
    design.Own<TablePart>()
        .Column(L"Code", Edit(L"cellCode"), 80)
        .Column(L"Town", Edit(L"cellTown"), 80)
        .Column(L"Price", Edit(L"cellPrice"), 80);
    OpenWindow& window = Open(Window(L"Tables").Size(360, 220).Add(design));
    ControlHandle table = window[L"Orders"];
    EXPECT_TRUE(table.Exists());
    hwnd = table.Hwnd();
    auto* root = static_cast<IObjetRacine*>(table.Object());
    void* raw = root ? root->pclGetInterface() : nullptr;
    face = raw ? static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(raw)) : nullptr;
    EXPECT_NE(face, nullptr);
    return table;
  }
  // A list's zoom in percent is its property 160.
  int32_t Zoom(const ControlHandle& table) { return std::stoi(table.Text(kListZoom)); }
  // A wheel turn of any delta at a point of the table, Ctrl held down.
  void CtrlWheel(int32_t delta) {
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT point{client.right / 2, client.bottom / 2};
    ClientToScreen(hwnd, &point);
    mouse.MoveTo(point);
    keyboard.Down(VK_CONTROL);
    // Under Wine a wheel sent with SendInput loses the keys held: the turn is posted with them.
    PostMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(static_cast<int16_t>(delta))),
                 MAKELPARAM(point.x, point.y));
    ox::test::PumpFor(std::chrono::milliseconds(30));
    keyboard.Up(VK_CONTROL);
  }
  // The middle of a column's title on the screen, moved by dx along the titles.
  POINT Title(int32_t column, int32_t dx = 0) {
    RECT rect{};
    face->GetRectangleTitreColonne(column, &rect);
    POINT point{(rect.left + rect.right) / 2 + dx, (rect.top + rect.bottom) / 2};
    ClientToScreen(hwnd, &point);
    return point;
  }
  std::vector<int32_t> Order() {
    std::vector<int32_t> order;
    for (int32_t p = 0; p < face->nGetNbColonnes(); ++p) order.push_back(face->nGetColonneAffichee(p));
    return order;
  }
  // The layered windows of this process that are shown: the dragged title's ghost among them.
  static BOOL CALLBACK AddGhost(HWND window, LPARAM data) {
    if (IsWindowVisible(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED))
      reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    return TRUE;
  }
  static std::vector<HWND> Ghosts(DWORD thread) {
    std::vector<HWND> found;
    EnumThreadWindows(thread, AddGhost, reinterpret_cast<LPARAM>(&found));
    return found;
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  HWND hwnd = nullptr;
  IInterfaceChampTable* face = nullptr;
  const DWORD mainThread = GetCurrentThreadId();
};

// The press on a title runs the drag in a loop of the table's own, on this thread: the rest of the gesture goes
// from another thread while the press is handled, each step a moment after the one before.
void Gesture(ox::test::Mouse& mouse, POINT press, const std::function<void()>& rest) {
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    rest();
  });
  mouse.Press(press);
  later.join();
  ox::test::PumpFor(std::chrono::milliseconds(50));
}
void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }

// The system keeps the bitmaps and regions of the first native scroll bars, frames and layered windows that it
// draws for the whole process: a first table is opened, and a first title dragged, before the tests count handles.
class WarmUp : public TableControllerOnAWindow {};
TEST_F(WarmUp, AFirstTableOnAWindowAndAFirstTitleDragged) {
  OpenTable();
  ox::test::PumpUntil([&] { return hwnd && IsWindowVisible(hwnd); });
  Gesture(mouse, Title(0), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(1, Screen::Scaled(10)));
    Pause();
    other.Release(Title(1, Screen::Scaled(10)));
  });
  // And a first title clicked, which shows a sorted title, and a first border pressed, with its cursor.
  mouse.Click(Title(1));
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  RECT title{};
  face->GetRectangleTitreColonne(2, &title);
  POINT edge{title.right - 1, (title.top + title.bottom) / 2};
  ClientToScreen(hwnd, &edge);
  mouse.MoveTo(edge);
  mouse.Press(edge);
  mouse.Release(edge);
  ox::test::PumpFor(std::chrono::milliseconds(50));
}

TEST_F(TableControllerOnAWindow, CtrlWheelZoomsByFifteenAWholeNotchAtATimeWithinTenToFourHundred) {
  ControlHandle table = OpenTable();
  SetFocus(hwnd);
  ASSERT_EQ(Zoom(table), 100);
  CtrlWheel(WHEEL_DELTA);
  EXPECT_EQ(Zoom(table), 115);
  CtrlWheel(-WHEEL_DELTA);
  CtrlWheel(-WHEEL_DELTA);
  EXPECT_EQ(Zoom(table), 85);
  // Half a notch forward does not zoom out: two of them make one notch in.
  CtrlWheel(WHEEL_DELTA / 2);
  EXPECT_EQ(Zoom(table), 85);
  CtrlWheel(WHEEL_DELTA / 2);
  EXPECT_EQ(Zoom(table), 100);
  // The bounds hold.
  table.Set(kListZoom, 395);
  CtrlWheel(WHEEL_DELTA);
  EXPECT_EQ(Zoom(table), 400);
  CtrlWheel(WHEEL_DELTA);
  EXPECT_EQ(Zoom(table), 400);
  table.Set(kListZoom, 20);
  CtrlWheel(-WHEEL_DELTA);
  EXPECT_EQ(Zoom(table), 10);
  // Without Ctrl the wheel scrolls and leaves the zoom.
  mouse.Wheel(1);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(Zoom(table), 10);
}

TEST_F(TableControllerOnAWindow, ATitleDraggedUpToTheThresholdStaysAndOnePixelMoreDragsItsColumnWithAGhost) {
  OpenTable();
  ASSERT_GT(face->nGetHauteurEntete(), 0);
  const int threshold = Screen::Scaled(6);
  // Up to the threshold: no drag, no ghost, the columns stay.
  bool ghostSeen = false;
  Gesture(mouse, Title(0), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(0, threshold));
    Pause();
    ghostSeen = !Ghosts(mainThread).empty();
    other.Release(Title(0, threshold));
  });
  EXPECT_FALSE(ghostSeen);
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
  // A press so soon after that release would be a double click.
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  // One pixel more: the title follows the pointer in a 60 % window, and dropped over the next title the column
  // moves after it.
  std::vector<HWND> ghosts;
  BYTE alpha = 0;
  Gesture(mouse, Title(0), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(0, threshold + 1));
    Pause();
    ghosts = Ghosts(mainThread);
    if (!ghosts.empty()) GetLayeredWindowAttributes(ghosts.front(), nullptr, &alpha, nullptr);
    other.MoveTo(Title(1, Screen::Scaled(10)));
    Pause();
    other.Release(Title(1, Screen::Scaled(10)));
  });
  ASSERT_EQ(ghosts.size(), 1u);
  EXPECT_EQ(alpha, kGhostAlpha);
  EXPECT_EQ(Order(), (std::vector<int32_t>{1, 0, 2}));
  EXPECT_TRUE(Ghosts(mainThread).empty());
}

TEST_F(TableControllerOnAWindow, EscapeDuringATitleDragCancelsTheMove) {
  OpenTable();
  bool ghostSeen = false;
  bool ghostAfterEscape = true;
  Gesture(mouse, Title(0), [&] {
    ox::test::Mouse other;
    ox::test::Keyboard keys;
    other.MoveTo(Title(0, Screen::Scaled(20)));
    other.MoveTo(Title(2));
    Pause();
    ghostSeen = !Ghosts(mainThread).empty();
    keys.Press(VK_ESCAPE);
    Pause();
    ghostAfterEscape = !Ghosts(mainThread).empty();
    other.Release(Title(2));
  });
  EXPECT_TRUE(ghostSeen);
  EXPECT_FALSE(ghostAfterEscape);
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(TableControllerOnAWindow, ATitlesRightEdgeDraggedSizesItsColumnNeverBelowFourPixels) {
  OpenTable();
  RECT title{};
  face->GetRectangleTitreColonne(0, &title);
  const int32_t width = title.right - title.left;
  POINT edge{title.right - 1, (title.top + title.bottom) / 2};
  ClientToScreen(hwnd, &edge);
  // Over the border the state offers resizing; the press takes the border, the moves size the column.
  mouse.MoveTo(POINT{edge.x - 20, edge.y});
  mouse.MoveTo(edge);
  mouse.Press(edge);
  mouse.MoveTo(POINT{edge.x + Screen::Scaled(30), edge.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.Release(POINT{edge.x + Screen::Scaled(30), edge.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  face->GetRectangleTitreColonne(0, &title);
  EXPECT_EQ(title.right - title.left, width + Screen::Scaled(30));
  // Dragged far to the left, the column keeps four pixels.
  POINT now{title.right - 1, (title.top + title.bottom) / 2};
  ClientToScreen(hwnd, &now);
  mouse.MoveTo(POINT{now.x - 20, now.y});
  mouse.MoveTo(now);
  mouse.Press(now);
  mouse.MoveTo(POINT{now.x - Screen::Scaled(200), now.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.Release(POINT{now.x - Screen::Scaled(200), now.y});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  face->GetRectangleTitreColonne(0, &title);
  EXPECT_EQ(title.right - title.left, Screen::Scaled(4));
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 1, 2}));
  // The width message names a border's display position below the count: the count itself names none.
  const int32_t total = face->nGetLargeurTotale();
  SendMessageW(hwnd, kColumnWidthMessage, 50, 3);
  EXPECT_EQ(face->nGetLargeurTotale(), total);
  SendMessageW(hwnd, kColumnWidthMessage, Screen::Scaled(50), 2);
  face->GetRectangleTitreColonne(2, &title);
  EXPECT_EQ(title.right - title.left, Screen::Scaled(50));
}

TEST_F(TableControllerOnAWindow, TheKeysGoToTheTableButAltF4ClosesItsWindow) {
  ControlHandle table = OpenTable();
  for (const wchar_t* row : {L"a\t1", L"b\t2", L"c\t3"}) face->nAjouteLigneTexte(row, 0);
  SetFocus(hwnd);
  keyboard.Press(VK_DOWN);
  keyboard.Press(VK_DOWN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(hwnd, CB_GETCURSEL, 0, 0) == 1; }));
  HWND top = GetAncestor(hwnd, GA_ROOT);
  keyboard.Chord({VK_MENU, VK_F4});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(top); }));
}

TEST_F(TableControllerOnAWindow, ASilverMarkShowsBeforeTheTitleWhereTheDraggedColumnWouldLand) {
  OpenTable();
  RECT town{};
  face->GetRectangleTitreColonne(1, &town);
  // Two pixels before the title of Town, and one pixel further.
  auto at = [&](int32_t dx) {
    POINT point{town.left + dx, (town.top + town.bottom) / 2};
    ClientToScreen(hwnd, &point);
    return ox::test::Screen::Pixel(point);
  };
  COLORREF mark = 0, beside = 0;
  // Price dragged over the right half of Town lands before Town.
  Gesture(mouse, Title(2), [&] {
    ox::test::Mouse other;
    other.MoveTo(Title(2, -Screen::Scaled(20)));
    other.MoveTo(Title(1, Screen::Scaled(30)));
    Pause();
    mark = at(-1);
    beside = at(-Screen::Scaled(2) - 1);
    other.Release(Title(1, Screen::Scaled(30)));
  });
  EXPECT_TRUE(ox::test::Near(mark, RGB(0xC0, 0xC0, 0xC0), 8)) << std::hex << mark;
  EXPECT_FALSE(ox::test::Near(beside, RGB(0xC0, 0xC0, 0xC0), 8)) << std::hex << beside;
  EXPECT_EQ(Order(), (std::vector<int32_t>{0, 2, 1}));
}

}  // namespace
}  // namespace ox::authoring
