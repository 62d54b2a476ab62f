// Dockable bars on windows that the library opens from authored descriptions, dragged with the real mouse through
// the real DLLs from edge to edge and out into their own frame, at 96 and at 144 dpi.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include <ox220obj/container_element_interface.h>
#include <ox220obj/container_interface.h>
#include <ox220obj/control_reference.h>

#include "authoring.h"
#include "controls/containers.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Px;

// A window's rectangle in the client coordinates of another window.
RECT RectIn(HWND window, HWND reference) {
  RECT rc{};
  GetWindowRect(window, &rc);
  MapWindowPoints(nullptr, reference, reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

POINT ClientToScreenPoint(HWND window, POINT point) {
  ClientToScreen(window, &point);
  return point;
}

// The path under HKEY_CURRENT_USER of the first key below `path` that holds the value, empty when none.
std::wstring KeyHolding(const std::wstring& path, const wchar_t* value) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return L"";
  std::wstring found;
  if (RegQueryValueExW(key, value, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) found = path;
  wchar_t name[256];
  for (DWORD i = 0; found.empty(); ++i) {
    DWORD length = 256;
    if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    found = KeyHolding(path + L"\\" + name, value);
  }
  RegCloseKey(key);
  return found;
}

void SetText(const std::wstring& path, const wchar_t* name, const std::wstring& text) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

class DockableBarOnAWindow : public AuthoredWindowTest {
 protected:
  // A window with a bar docked at the top holding three buttons of 20, 30 and 40 pixels.
  Window Design(bool automatic, uint64_t identifiers = 0x7A00, int32_t allowed = 0x1F, bool shift = false) {
    Control bar = DockableBar(L"Bar").At(0, 0, 400, 30);
    bar.Common().base.identifier = identifiers + 1;
    DockableBarPart& part = bar.Own<DockableBarPart>();
    part.AutomaticSize(automatic);
    part.allowedPositions = allowed;
    part.shiftWindowControls = shift ? 1 : 0;
    const int32_t widths[] = {20, 30, 40};
    for (int32_t i = 0; i < 3; ++i) {
      Control item = Button(L"Item" + std::to_wstring(i)).Caption(L"").At(0, 0, widths[i], 20);
      item.Common().base.identifier = identifiers + 2 + static_cast<uint64_t>(i);
      part.Add(item);
    }
    Control below = Button(L"Below").Caption(L"Below").At(16, 60, 100, 24);
    below.Common().base.identifier = identifiers + 9;
    return Window(L"Docks").Size(400, 300).Add(bar).Add(below);
  }
  void OpenBar(bool automatic, uint64_t identifiers = 0x7A00, int32_t allowed = 0x1F) {
    window_ = &Open(Design(automatic, identifiers, allowed));
    Find();
  }
  void Find() {
    bar_ = (*window_)[L"Bar"].Hwnd();
    ASSERT_NE(bar_, nullptr);
    face_ = InterfaceOf<IInterfaceChampBarreOutils>((*window_)[L"Bar"]);
    ASSERT_NE(face_, nullptr);
    face_->nLibere();  // the window holds the bar; the object lives as long as it
  }
  HWND Item(int32_t i) {
    return ControlHandle(window_->GetHost(), window_->Name(), L"Item" + std::to_wstring(i), 0x7A02 + i).Hwnd();
  }
  SIZE Client() const {
    RECT rc{};
    GetClientRect(window_->Hwnd(), &rc);
    return SIZE{rc.right, rc.bottom};
  }
  // Presses at a point of the screen, moves there in steps and releases.
  void Drag(POINT from, POINT to) {
    mouse.Press(from);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    const int32_t steps = 8;
    for (int32_t i = 1; i <= steps; ++i) {
      mouse.MoveTo(POINT{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
      ox::test::PumpFor(std::chrono::milliseconds(15));
    }
    mouse.Release(to);
    ox::test::PumpFor(std::chrono::milliseconds(120));
  }
  // A point of the grip of a docked bar, on the screen.
  POINT Grip() const {
    RECT rc{};
    GetWindowRect(bar_, &rc);
    const bool vertical = rc.bottom - rc.top > rc.right - rc.left;
    return vertical ? POINT{(rc.left + rc.right) / 2, rc.top + 5} : POINT{rc.left + 5, (rc.top + rc.bottom) / 2};
  }

  ox::test::Mouse mouse;
  OpenWindow* window_ = nullptr;
  HWND bar_ = nullptr;
  IInterfaceChampBarreOutils* face_ = nullptr;
};

TEST_F(DockableBarOnAWindow, AnAutomaticTopBarIsSizedToItsControlsAndSpacesThem) {
  OpenBar(true);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RectIn(bar_, window_->Hwnd()).right > 0; }));
  const RECT bar = RectIn(bar_, window_->Hwnd());
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(bar.top, 0);
  EXPECT_EQ(bar.right - bar.left, Px(20) + Px(30) + Px(40) + 14 + 2);
  EXPECT_EQ(bar.bottom - bar.top, Px(20) + 6);
  const int32_t expected[] = {10, 10 + Px(20) + 1, 10 + Px(20) + 1 + Px(30) + 1};
  for (int32_t i = 0; i < 3; ++i) {
    const RECT item = RectIn(Item(i), bar_);
    EXPECT_EQ(item.left, expected[i]) << i;
    EXPECT_EQ(item.top, 3) << i;
  }
  EXPECT_EQ(face_->nGetPosition(), 0);
  SIZE size{};
  face_->GetTaille(&size);
  EXPECT_EQ(size.cx, bar.right - bar.left);
}

// A docked bar that shifts the window's controls gives its room back while it is hidden and takes it again when
// it shows.
TEST_F(DockableBarOnAWindow, HidingABarThatShiftsTheControlsGivesItsRoomBack) {
  window_ = &Open(Design(false, 0x7A00, 0x1F, true));
  Find();
  ControlHandle below(window_->GetHost(), window_->Name(), L"Below", 0x7A09);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(bar_) != FALSE; }));
  const int32_t height = RectIn(bar_, window_->Hwnd()).bottom - RectIn(bar_, window_->Hwnd()).top;
  const int32_t top = RectIn(below.Hwnd(), window_->Hwnd()).top;
  (*window_)[L"Bar"].Set(Property::kVisible, 0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !IsWindowVisible(bar_); }));
  EXPECT_EQ(RectIn(below.Hwnd(), window_->Hwnd()).top, top - height);
  (*window_)[L"Bar"].Set(Property::kVisible, 0);
  EXPECT_EQ(RectIn(below.Hwnd(), window_->Hwnd()).top, top - height) << "hiding it again changes nothing";
  (*window_)[L"Bar"].Set(Property::kVisible, 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(bar_) != FALSE; }));
  EXPECT_EQ(RectIn(below.Hwnd(), window_->Hwnd()).top, top);
}

TEST_F(DockableBarOnAWindow, AnAutomaticBarArrangesItselfAgainWhenOneOfItsControlsChangesSize) {
  OpenBar(true);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RectIn(bar_, window_->Hwnd()).right > 0; }));
  ControlHandle(window_->GetHost(), window_->Name(), L"Item1", 0x7A03).Set(Property::kWidth, 70);
  const auto width = [](HWND window) {
    RECT rc{};
    GetWindowRect(window, &rc);
    return static_cast<int32_t>(rc.right - rc.left);
  };
  ASSERT_GT(width(Item(1)), Px(30));
  const int32_t expected = width(Item(0)) + width(Item(1)) + width(Item(2)) + 14 + 2;
  EXPECT_TRUE(ox::test::PumpUntil([&] { return width(bar_) == expected; })) << width(bar_) << " " << expected;
  // The item after the wider one moved over by the difference.
  EXPECT_EQ(RectIn(Item(2), bar_).left, 10 + width(Item(0)) + 1 + width(Item(1)) + 1);
}

// A control of an automatic bar that is hidden gives its place to the ones after it, and takes it back when shown.
TEST_F(DockableBarOnAWindow, AnAutomaticBarClosesTheGapOfAHiddenControlAndOpensItWhenItShows) {
  OpenBar(true);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return RectIn(bar_, window_->Hwnd()).right > 0; }));
  const auto width = [](HWND window) {
    RECT rc{};
    GetWindowRect(window, &rc);
    return static_cast<int32_t>(rc.right - rc.left);
  };
  ControlHandle middle(window_->GetHost(), window_->Name(), L"Item1", 0x7A03);
  middle.Set(Property::kVisible, 0);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return width(bar_) == Px(20) + Px(40) + 14 + 1; })) << width(bar_);
  EXPECT_EQ(RectIn(Item(2), bar_).left, 10 + Px(20) + 1);
  EXPECT_EQ(RectIn(Item(0), bar_).left, 10);
  middle.Set(Property::kVisible, 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return width(bar_) == Px(20) + Px(30) + Px(40) + 14 + 2; })) << width(bar_);
  EXPECT_EQ(RectIn(Item(1), bar_).left, 10 + Px(20) + 1);
  EXPECT_EQ(RectIn(Item(2), bar_).left, 10 + Px(20) + 1 + Px(30) + 1);
}

TEST_F(DockableBarOnAWindow, APointGivesTheEdgeItIsNearestAndTheMiddleFloats) {
  OpenBar(false);
  const SIZE client = Client();
  const int32_t W = client.cx, H = client.cy;
  ASSERT_GT(H, 2 * Px(30));
  struct Case {
    POINT point;
    int32_t position;
  };
  const Case cases[] = {
      {{W / 2, 10}, 0},
      {{10, H / 3}, 2},
      {{W - 5, H / 3}, 3},
      {{W / 2, H - 10}, 1},
      {{W / 2, H / 2}, 4},
      // The window's caption and frame count as the window: the caption docks at the top, the left frame at the
      // left; beyond the window it floats.
      {{W / 2, -3}, 0},
      {{-2, H / 3}, 2},
      {{W / 2, -2000}, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(face_->nGetPositionPoint(nullptr, c.point.x, c.point.y), c.position) << c.point.x << "," << c.point.y;
  // Only the top and the bottom allowed, floating refused: the middle keeps the current position, a side edge
  // too.
  face_->SetPositionsAutorisees(0x3);
  EXPECT_EQ(face_->nGetPositionsAutorisees(), 0x3);
  EXPECT_EQ(face_->nGetPositionPoint(nullptr, W / 2, H / 2), 0);
  EXPECT_EQ(face_->nGetPositionPoint(nullptr, 10, H / 3), 0);
  // Floating allowed again: a refused edge floats.
  face_->SetPositionsAutorisees(0x13);
  EXPECT_EQ(face_->nGetPositionPoint(nullptr, 10, H / 3), 4);
}

TEST_F(DockableBarOnAWindow, EscapeDuringADragLeavesTheBarWhereItWas) {
  OpenBar(true);
  const HWND window = window_->Hwnd();
  const SIZE client = Client();
  const RECT before = RectIn(bar_, window);
  const POINT from = Grip();
  const POINT to = ClientToScreenPoint(window, POINT{12, client.cy / 2});
  mouse.Press(from);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.MoveTo(POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
  ox::test::PumpFor(std::chrono::milliseconds(30));
  mouse.MoveTo(to);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  ASSERT_EQ(GetCapture(), bar_) << "the drag runs";
  ox::test::Keyboard keyboard;
  keyboard.Press(VK_ESCAPE);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetCapture() != bar_; }));
  mouse.Release(to);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(face_->nGetPosition(), 0);
  const RECT after = RectIn(bar_, window);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
}

TEST_F(DockableBarOnAWindow, DraggedToTheLeftEdgeItBecomesAColumnAndDraggedOutItFloats) {
  OpenBar(true);
  const HWND window = window_->Hwnd();
  const SIZE client = Client();
  // The bar lands where the point it was held by goes: the grip, a few pixels into the bar.
  Drag(Grip(), ClientToScreenPoint(window, POINT{12, client.cy / 2}));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face_->nGetPosition() == 2; }));
  RECT bar = RectIn(bar_, window);
  EXPECT_EQ(bar.left, 0);
  EXPECT_EQ(bar.right - bar.left, Px(40) + 6);
  EXPECT_EQ(bar.bottom - bar.top, Px(20) * 3 + 14 + 2);
  const int32_t expected[] = {10, 10 + Px(20) + 1, 10 + 2 * (Px(20) + 1)};
  for (int32_t i = 0; i < 3; ++i) {
    const RECT item = RectIn(Item(i), bar_);
    EXPECT_EQ(item.left, 3) << i;
    EXPECT_EQ(item.top, expected[i]) << i;
  }

  // Out into the middle: the bar floats in a frame of its own, its controls in a row.
  Drag(Grip(), ClientToScreenPoint(window, POINT{client.cx / 2, client.cy / 2}));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face_->nGetPosition() == 4; }));
  const HWND frame = GetParent(bar_);
  ASSERT_NE(frame, window);
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_TRUE(GetWindowLongW(frame, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  EXPECT_EQ(RectIn(bar_, frame).left, 0);
  EXPECT_EQ(RectIn(Item(1), bar_).top, RectIn(Item(0), bar_).top);
  // Closing the frame from its system menu leaves the frame and the bar where they are.
  EXPECT_EQ(GetWindowLongW(frame, GWL_STYLE) & (WS_SYSMENU | WS_THICKFRAME), WS_SYSMENU | WS_THICKFRAME);
  EXPECT_TRUE(GetWindowLongW(frame, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SendMessageW(frame, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(IsWindowVisible(frame));
  EXPECT_EQ(GetParent(bar_), frame);
  EXPECT_EQ(face_->nGetPosition(), 4);
  // Narrowed by its border, the frame snaps to the rows that the bar's controls then need.
  RECT sizing{};
  GetWindowRect(frame, &sizing);
  const LONG rowHeight = sizing.bottom - sizing.top;
  sizing.right = sizing.left + (sizing.right - sizing.left) / 2;
  SendMessageW(frame, WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&sizing));
  EXPECT_GT(sizing.bottom - sizing.top, rowHeight);

  // Its frame's caption drags it back onto the top edge.
  RECT frameRect{};
  GetWindowRect(frame, &frameRect);
  RECT barOnScreen{};
  GetWindowRect(bar_, &barOnScreen);
  const POINT caption{(frameRect.left + frameRect.right) / 2, (frameRect.top + barOnScreen.top) / 2};
  Drag(caption, ClientToScreenPoint(window, POINT{client.cx / 2, 12}));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face_->nGetPosition() == 0; }));
  EXPECT_EQ(GetParent(bar_), window);
  EXPECT_FALSE(IsWindow(frame)) << "a docked bar's frame has no native window";
  bar = RectIn(bar_, window);
  EXPECT_EQ(bar.top, 0);
}

// The frame of a floating bar, which the system leaves enabled when its owner is disabled, is disabled and
// enabled with its window.
TEST_F(DockableBarOnAWindow, AFloatingBarsFrameIsDisabledAndEnabledWithItsWindow) {
  OpenBar(true, 0x7C00);
  const HWND window = window_->Hwnd();
  const SIZE client = Client();
  Drag(Grip(), ClientToScreenPoint(window, POINT{client.cx / 2, client.cy / 2}));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face_->nGetPosition() == 4; }));
  const HWND frame = GetParent(bar_);
  ASSERT_NE(frame, window);
  EnableWindow(window, FALSE);
  EXPECT_FALSE(IsWindowEnabled(frame));
  EnableWindow(window, TRUE);
  EXPECT_TRUE(IsWindowEnabled(frame));
}

TEST_F(DockableBarOnAWindow, AFloatingPlaceIsRememberedAndTheBarFloatsThereWhenReopened) {
  POINT place{};
  {
    OpenBar(true, 0x7B00);
    const SIZE client = Client();
    Drag(Grip(), ClientToScreenPoint(window_->Hwnd(), POINT{client.cx / 2, client.cy / 2}));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return face_->nGetPosition() == 4; }));
    // The frame moves to a place of the window's client area through X and Y.
    (*window_)[L"Bar"].Set(Property::kX, 100).Set(Property::kY, 200);
    place = POINT{std::stoi((*window_)[L"Bar"].Text(Property::kX)), std::stoi((*window_)[L"Bar"].Text(Property::kY))};
    RECT frame{};
    GetWindowRect(GetParent(bar_), &frame);
    POINT origin{0, 0};
    ClientToScreen(window_->Hwnd(), &origin);
    place = POINT{frame.left - origin.x, frame.top - origin.y};
    window_->Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window_->IsOpen(); }));
  }
  window_ = &Open(Design(true, 0x7B00));
  Find();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return face_->nGetPosition() == 4; }));
  const HWND frame = GetParent(bar_);
  ASSERT_NE(frame, window_->Hwnd());
  RECT rect{};
  GetWindowRect(frame, &rect);
  POINT origin{0, 0};
  ClientToScreen(window_->Hwnd(), &origin);
  EXPECT_EQ(rect.left - origin.x, place.x);
  EXPECT_EQ(rect.top - origin.y, place.y);
  // The frame hides and shows with its window.
  ShowWindow(window_->Hwnd(), SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(frame));
  ShowWindow(window_->Hwnd(), SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(frame));
}

TEST_F(DockableBarOnAWindow, TheInterfaceObjectDocksTheBarAndAddsToItThroughItsOwnAddition) {
  OpenBar(true);
  face_->AncreEnPoint(3, 0, 0);
  ASSERT_EQ(face_->nGetPosition(), 3);
  const SIZE client = Client();
  RECT bar = RectIn(bar_, window_->Hwnd());
  EXPECT_EQ(bar.right, client.cx) << "docked against the right edge";
  face_->SetEspacement(5);
  EXPECT_EQ(face_->nGetEspacement(), 5);
  face_->RepositionneChamps();
  EXPECT_EQ(RectIn(Item(1), bar_).top, 10 + Px(20) + 5);
  face_->SetPositionAncrage(1);
  EXPECT_EQ(face_->nGetPosition(), 1);
  EXPECT_EQ(face_->bGetTailleAuto(), 1);
  // The background colour is the bar's background frame's.
  (*window_)[L"Bar"].Set(Property::kBackgroundColour, 0x3366CC);
  EXPECT_EQ((*window_)[L"Bar"].Text(Property::kBackgroundColour), std::to_wstring(0x3366CC));
  face_->SetMemorisePosition(0);
  EXPECT_EQ(face_->bGetMemorisePosition(), 0);
  // The children's table: a position past the children answers null.
  auto* common = reinterpret_cast<IReferenceChamp*>(reinterpret_cast<char*>(face_) + sizeof(void*));
  auto* children = static_cast<IElementsConteneur*>(common->pclGetInterfaceConteneur());
  ASSERT_NE(children, nullptr);
  EXPECT_EQ(children->nGetNbChamps(), 3);
  EXPECT_EQ(children->pclGetChamp(3), nullptr);
  EXPECT_NE(children->pclChercheParNom(L"Item2"), nullptr);
}

// Saved places out of range, refused by the allowed positions, incomplete, or on no screen leave the bar where its
// description puts it; a floating place is taken even when floating is not among the allowed positions.
TEST_F(DockableBarOnAWindow, SavedPlacesThatCannotBeTakenAreIgnored) {
  OpenBar(true, 0x7C00);
  window_->Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window_->IsOpen(); }));
  const std::wstring key = KeyHolding(L"Software", L"PositionAncrage");
  ASSERT_FALSE(key.empty()) << "the closed window saved its bar's place";
  struct Case {
    const wchar_t* position;
    const wchar_t* place;
    int32_t allowed;
    int32_t expected;  // the bar's position after the window opens
  };
  const Case cases[] = {
      {L"5", L"100,200", 0x1F, 0}, {L"-1", L"100,200", 0x1F, 0}, {L"4", L"100", 0x1F, 0},
      {L"4", L",200", 0x1F, 0},    {L"", L"100,200", 0x1F, 0},   {L"4", L"100,-30000", 0x1F, 0},
      {L"2", L"0,40", 0x1B, 0},    {L"2", L"0,40", 0x1F, 2},     {L"4", L"100,200", 0x0F, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.position << "\" \"" << c.place << "\" allowed " << c.allowed);
    SetText(key, L"PositionAncrage", c.position);
    SetText(key, L"PositionOuverture", c.place);
    OpenBar(true, 0x7C00, c.allowed);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window_->Hwnd()) != FALSE; }));
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(face_->nGetPosition(), c.expected);
    if (c.expected == 4) {
      RECT frame{};
      GetWindowRect(GetParent(bar_), &frame);
      const POINT origin = ClientToScreenPoint(window_->Hwnd(), POINT{0, 0});
      EXPECT_EQ(frame.left - origin.x, 100);
      EXPECT_EQ(frame.top - origin.y, 200);
    } else {
      const RECT bar = RectIn(bar_, window_->Hwnd());
      EXPECT_EQ(bar.left, 0);
      EXPECT_EQ(bar.top, c.expected == 2 ? 40 : 0);
    }
    window_->Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window_->IsOpen(); }));
  }
  // Later tests start from the description's place.
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_SET_VALUE, &handle) == ERROR_SUCCESS) {
    RegDeleteValueW(handle, L"PositionAncrage");
    RegDeleteValueW(handle, L"PositionOuverture");
    RegCloseKey(handle);
  }
}

}  // namespace
}  // namespace ox::authoring
