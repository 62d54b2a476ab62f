// Toolboxes on windows that the library opens from authored descriptions, used with the real mouse and keys
// through the real DLLs, at 96 and at 144 dpi.
#include <gtest/gtest.h>

#include <windows.h>

#include <string.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/module_object.h>
#include <ox220obj/tab_interface.h>

#include "authoring.h"
#include "controls/containers.h"
#include "host.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/bmp_file.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::OnScreen;
using ox::test::Px;
using ox::test::Shows;

constexpr int32_t kWidth = 220;
constexpr int32_t kHeight = 300;
constexpr int32_t kHeader = 26;

// A header image of five states side by side, 16 pixels each (normal, open, greyed, open with the focus, under the
// mouse), written to a temporary file; its path.
constexpr COLORREF kStates[5] = {RGB(220, 0, 0), RGB(0, 0, 220), RGB(128, 128, 128), RGB(0, 160, 0), RGB(230, 200, 0)};
std::wstring WriteHeaderImage(const wchar_t* name, int32_t height) {
  return ox::test::WriteTemporaryFile(name,
                                      ox::test::BmpFile(5 * 16, height, [](int x, int) { return kStates[x / 16]; }));
}

// The visible tooltip window of this thread, or null.
BOOL CALLBACK FindVisibleTip(HWND window, LPARAM parameter) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (_wcsicmp(name, L"tooltips_class32") != 0 || !IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(parameter) = window;
  return FALSE;
}
HWND VisibleTip() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindVisibleTip, reinterpret_cast<LPARAM>(&found));
  return found;
}

class ToolBoxOnAWindow : public AuthoredWindowTest {
 protected:
  // A toolbox of three panes, each with a button; the third greyed when asked.
  void OpenToolBox(bool thirdGreyed, const std::wstring& headerImage = L"", bool stretched = false) {
    Control box = ToolBox(L"Tools").At(10, 10, kWidth, kHeight);
    if (stretched) box.StretchWidth();
    ToolBoxPart& part = box.Own<ToolBoxPart>();
    for (int32_t i = 0; i < 3; ++i) {
      const std::wstring number = std::to_wstring(i + 1);
      buttons_.push_back(Button(L"Button" + number).Caption(L"Tool " + number).At(12, 12, 100, 26));
      if (stretched) buttons_.back().AnchorRight();
      part.AddPane(L"Pane " + number, {buttons_.back()}, i == 2 && thirdGreyed ? 4 : 0);
    }
    part.style.header.background = kHeaderColour;
    part.style.openHeader.background = kOpenColour;
    part.style.body.background = kBodyColour;
    part.headerImage = headerImage;
    window_ = &Open(Window(L"ToolWindow").Size(260, 340).Add(box));
    box_ = (*window_)[L"Tools"].Hwnd();
  }
  HWND ButtonWindow(int32_t i) {
    return ControlHandle(window_->GetHost(), window_->Name(), buttons_[i].Name(), buttons_[i].Identifier()).Hwnd();
  }
  // The middle of the header whose top lies at that many headers from the top, or from the bottom when negative.
  POINT HeaderAt(int32_t slot) {
    RECT client{};
    GetClientRect(box_, &client);
    const int32_t top = slot >= 0 ? Px(kHeader) * slot : client.bottom + Px(kHeader) * slot;
    return OnScreen(box_, client.right / 2, top + Px(kHeader) / 2);
  }
  int32_t Value() { return std::stoi((*window_)[L"Tools"].Text(Property::kValue)); }
  // A toolbox whose panes have texts, and the mouse over the second header until its tip shows.
  bool OpenAndShowTip() {
    Control box = ToolBox(L"Tools").At(10, 10, kWidth, kHeight);
    ToolBoxPart& part = box.Own<ToolBoxPart>();
    for (int32_t i = 0; i < 3; ++i) {
      const std::wstring number = std::to_wstring(i + 1);
      buttons_.push_back(Button(L"Button" + number).Caption(L"Tool " + number).At(12, 12, 100, 26));
      part.AddPane(L"Pane " + number, {buttons_.back()});
      part.panes.back().text = L"What pane " + number + L" holds";
    }
    window_ = &Open(Window(L"ToolWindow").Size(260, 340).Add(box));
    box_ = (*window_)[L"Tools"].Hwnd();
    if (!box_) return false;
    const POINT header = HeaderAt(-2);
    mouse.MoveTo(POINT{header.x - Px(20), header.y});
    mouse.MoveTo(header);
    return ox::test::PumpUntil([] { return VisibleTip() != nullptr; }, std::chrono::milliseconds(3000));
  }
  size_t Changes() { return Count((*window_)[L"Tools"].Identifier(), Event::kModified); }

  static constexpr uint32_t kHeaderColour = Rgb(190, 210, 240);
  static constexpr uint32_t kOpenColour = Rgb(255, 226, 150);
  static constexpr uint32_t kBodyColour = Rgb(236, 248, 236);

  OpenWindow* window_ = nullptr;
  HWND box_ = nullptr;
  std::vector<Control> buttons_;
  ox::test::Mouse mouse;
  ox::test::Keyboard keys;
};

// The system keeps the bitmaps and regions of the first tip that it shows for the whole process: one is shown
// before the tests count handles.
class WarmUp : public ToolBoxOnAWindow {};
TEST_F(WarmUp, AFirstTipShown) { OpenAndShowTip(); }

TEST_F(ToolBoxOnAWindow, AClickOnTheLastHeaderSlidesToItsPaneWithOneChangeEvent) {
  OpenToolBox(false);
  ASSERT_NE(box_, nullptr);
  EXPECT_EQ(Value(), 1);
  ASSERT_TRUE(Shows(ButtonWindow(0)));
  EXPECT_FALSE(Shows(ButtonWindow(1)));
  EXPECT_FALSE(Shows(ButtonWindow(2)));
  // The first pane's button lies under the first header; the two other headers at the bottom edge.
  RECT button{};
  GetWindowRect(ButtonWindow(0), &button);
  EXPECT_NEAR(button.top - HeaderAt(1).y, Px(12) - Px(kHeader) / 2, Px(3));

  // Follows, from another thread, where the second header lies in a column of the screen while the slide runs.
  RECT client{};
  GetClientRect(box_, &client);
  const POINT top = OnScreen(box_, client.right / 2, 0);
  const RECT column{top.x, top.y, top.x + 1, top.y + client.bottom};
  std::atomic<bool> running{true};
  std::vector<int32_t> positions;
  std::thread watcher([&] {
    while (running) {
      const auto capture = ox::test::Capture::Screen(column);
      int32_t first = -1;
      for (int32_t y = Px(kHeader) + 2; y < capture.Height() && first < 0; ++y)
        if (ox::test::Near(capture.Pixel(POINT{0, y}), kHeaderColour, 8)) first = y;
      positions.push_back(first);
      Sleep(2);
    }
  });
  mouse.Click(HeaderAt(-1));
  const bool opened = ox::test::PumpUntil([&] { return Value() == 3; });
  ox::test::PumpFor(std::chrono::milliseconds(150));
  running = false;
  watcher.join();
  ASSERT_TRUE(opened) << "the click opens the third pane";
  EXPECT_TRUE(Shows(ButtonWindow(2)));
  EXPECT_FALSE(Shows(ButtonWindow(0)));
  EXPECT_EQ(Changes(), 1u);
  // The second header moves from above the bottom header to below the first one through positions in between.
  const int32_t start = client.bottom - 2 * Px(kHeader);
  const int32_t end = Px(kHeader);
  int32_t midway = 0;
  for (int32_t y : positions)
    if (y > end + Px(4) && y < start - Px(4)) ++midway;
  EXPECT_GE(midway, 2) << "frames of the slide show the headers midway";
  // At the end all three headers are stacked at the top, the third pane's body below them.
  GetWindowRect(ButtonWindow(2), &button);
  EXPECT_NEAR(button.top - OnScreen(box_, 0, 3 * Px(kHeader)).y, Px(12), Px(3));
  const auto after = ox::test::Capture::Window(box_);
  EXPECT_TRUE(ox::test::Near(after.Pixel(POINT{client.right / 2, Px(kHeader) + Px(kHeader) / 2}), kHeaderColour, 8));
  EXPECT_TRUE(ox::test::Near(after.Pixel(POINT{client.right / 2, 2 * Px(kHeader) + Px(kHeader) / 2}), kOpenColour, 8));
  EXPECT_TRUE(ox::test::Near(after.Pixel(POINT{client.right - Px(20), client.bottom - Px(20)}), kBodyColour, 8));
}

TEST_F(ToolBoxOnAWindow, CtrlEndOpensAGreyedLastPaneAndCtrlDownPassesOverIt) {
  OpenToolBox(true);
  // A click on the greyed header does nothing but tell the application's observer.
  host::ClearRaisedEvents();
  mouse.Click(HeaderAt(-1));
  ox::test::PumpFor(std::chrono::milliseconds(80));
  EXPECT_EQ(Value(), 1);
  EXPECT_EQ(Changes(), 0u);
  const std::vector<host::ObserverNotification> told = host::ObserverNotifications();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].code, 12);
  EXPECT_EQ(told[0].index, 2);
  // A click on the open header gives the toolbox the focus.
  mouse.Click(HeaderAt(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == box_; }));
  keys.Chord({VK_CONTROL, VK_DOWN});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  ASSERT_EQ(GetFocus(), box_) << "the focus stays on the toolbox, not in the newly open pane";
  keys.Chord({VK_CONTROL, VK_DOWN});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; })) << "Ctrl+Down wraps over the greyed pane";
  keys.Chord({VK_CONTROL, VK_END});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 3; })) << "Ctrl+End opens the last pane, greyed or not";
  EXPECT_TRUE(Shows(ButtonWindow(2)));
  EXPECT_FALSE(Shows(ButtonWindow(0)));
  keys.Chord({VK_CONTROL, VK_HOME});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 1; }));
  EXPECT_EQ(Changes(), 4u);
}

// Ctrl+Tab on the toolbox opens the next pane that can open, wrapping over a greyed one, and Ctrl+Shift+Tab the one
// before, each with its change event while the focus stays on the toolbox; Tab goes into the open pane.
TEST_F(ToolBoxOnAWindow, CtrlTabOpensTheNextPaneAndTabGoesIntoTheOpenOne) {
  OpenToolBox(true);
  ASSERT_NE(box_, nullptr);
  mouse.Click(HeaderAt(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == box_; }));
  host::ClearRaisedEvents();
  struct Step {
    bool back;
    int32_t value;
  };
  const Step steps[] = {{false, 2}, {false, 1}, {true, 2}, {true, 1}};
  size_t changes = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "to pane " << step.value << " after " << changes << " changes");
    if (step.back)
      keys.Chord({VK_CONTROL, VK_SHIFT, VK_TAB});
    else
      keys.Chord({VK_CONTROL, VK_TAB});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == step.value; }));
    ox::test::PumpFor(std::chrono::milliseconds(30));
    EXPECT_EQ(Changes(), ++changes);
    EXPECT_EQ(GetFocus(), box_) << "the focus stays on the toolbox";
    EXPECT_TRUE(Shows(ButtonWindow(step.value - 1)));
  }
  keys.Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == ButtonWindow(0); }));
  EXPECT_EQ(Value(), 1);
  EXPECT_EQ(Changes(), changes);
}

// On a window without a default button, Enter on the toolbox moves the focus into the open pane, as Tab does.
TEST_F(ToolBoxOnAWindow, EnterGoesIntoTheOpenPaneWhenTheWindowHasNoDefaultButton) {
  OpenToolBox(false);
  ASSERT_NE(box_, nullptr);
  mouse.Click(HeaderAt(0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == box_; }));
  keys.Press(VK_RETURN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == ButtonWindow(0); }));
  EXPECT_EQ(Value(), 1);
}

// A toolbox that follows its window's width takes every pane along, the closed ones too: their controls anchored
// at the right already stand where they belong before their pane opens.
TEST_F(ToolBoxOnAWindow, EveryPaneFollowsTheToolBoxWhenItsWindowGrows) {
  OpenToolBox(false, L"", true);
  ASSERT_NE(box_, nullptr);
  RECT before[3]{};
  for (int32_t i = 0; i < 3; ++i) GetWindowRect(ButtonWindow(i), &before[i]);
  RECT boxBefore{};
  GetWindowRect(box_, &boxBefore);
  RECT frame{};
  GetWindowRect(window_->Hwnd(), &frame);
  const int32_t growth = Px(60);
  SetWindowPos(window_->Hwnd(), nullptr, 0, 0, frame.right - frame.left + growth, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ox::test::PumpFor(std::chrono::milliseconds(100));
  RECT boxAfter{};
  GetWindowRect(box_, &boxAfter);
  EXPECT_EQ(boxAfter.right - boxBefore.right, growth) << "the toolbox follows its window";
  for (int32_t i = 0; i < 3; ++i) {
    RECT pane{};
    GetWindowRect(GetParent(ButtonWindow(i)), &pane);
    EXPECT_NEAR(boxAfter.right - pane.right, Px(1), Px(2)) << "the window of pane " << i + 1;
    RECT after{};
    GetWindowRect(ButtonWindow(i), &after);
    EXPECT_NEAR(after.left - before[i].left, growth, 1) << "the button of pane " << i + 1;
  }
  EXPECT_FALSE(Shows(ButtonWindow(1)));
}

// A header image of five states side by side (normal, open, greyed, open with the focus, under the mouse): each
// header shows its state, stretched over it, and the headers take the image's height.
TEST_F(ToolBoxOnAWindow, AHeaderImageGivesEachHeaderItsStateAndItsHeight) {
  constexpr int32_t kImageHeight = 34;
  const std::wstring image = WriteHeaderImage(L"toolbox_headers.bmp", kImageHeight);
  ASSERT_FALSE(image.empty());
  OpenToolBox(false, image);
  ASSERT_NE(box_, nullptr);
  RECT client{};
  GetClientRect(box_, &client);
  const int32_t h = Px(kImageHeight);
  const auto shows = [&](int32_t top, COLORREF colour) {
    const RECT header{Px(30), top + Px(6), client.right - Px(30), top + h - Px(6)};
    const int32_t area = (header.right - header.left) * (header.bottom - header.top);
    return ox::test::Capture::Window(box_).Count(header, colour, 8) > area / 2;
  };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shows(0, kStates[1]); })) << "the open pane's header";
  EXPECT_TRUE(shows(client.bottom - 2 * h, kStates[0])) << "the second header, at the bottom, the image's height up";
  EXPECT_TRUE(shows(client.bottom - h, kStates[0])) << "the third header";
  RECT button{};
  GetWindowRect(ButtonWindow(0), &button);
  EXPECT_NEAR(button.top - OnScreen(box_, 0, h).y, Px(12), Px(3)) << "the body starts below the taller header";
  mouse.MoveTo(OnScreen(box_, client.right / 2, client.bottom - 2 * h + h / 2));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shows(client.bottom - 2 * h, kStates[4]); })) << "under the mouse";
  // A toolbox that takes no input lights no header, even the one left under the mouse.
  (*window_)[L"Tools"].Set(Property::kState, 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shows(client.bottom - 2 * h, kStates[0]); })) << "display only";
  (*window_)[L"Tools"].Set(Property::kState, 0);
  mouse.Click(OnScreen(box_, client.right / 2, h / 2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == box_; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shows(0, kStates[3]); })) << "open, with the focus";
  DeleteFileW(image.c_str());
}

// A header image of five states, 40 pixels each, with a red left end, a blue middle and a green right end. Drawn as a
// frame, the ends keep their 10 pixels whatever the header's width; drawn as it is, the whole state stretches.
TEST_F(ToolBoxOnAWindow, AHeaderImageDrawnAsAFrameKeepsItsEndsAndStretchesItsMiddle) {
  constexpr COLORREF kEnd = RGB(220, 0, 0), kMiddle = RGB(0, 0, 220), kOtherEnd = RGB(0, 170, 0);
  const std::wstring image =
      ox::test::WriteTemporaryFile(L"toolbox_frame_headers.bmp", ox::test::BmpFile(5 * 40, kHeader, [&](int x, int) {
                                     const int inCell = x % 40;
                                     return inCell < 10 ? kEnd : inCell < 30 ? kMiddle : kOtherEnd;
                                   }));
  ASSERT_FALSE(image.empty());
  struct Case {
    int32_t imageAsFrame;
    COLORREF nearLeft, nearRight;
  };
  for (const Case& c : {Case{1, kMiddle, kMiddle}, Case{0, kEnd, kOtherEnd}}) {
    SCOPED_TRACE(c.imageAsFrame ? "drawn as a frame" : "drawn as it is");
    Control box = ToolBox(L"Tools").At(10, 10, kWidth, kHeight);
    ToolBoxPart& part = box.Own<ToolBoxPart>();
    for (int32_t i = 0; i < 2; ++i) part.AddPane(L"", {});
    part.headerImage = image;
    part.imageAsFrame = c.imageAsFrame;
    window_ = &Open(Window(L"ToolWindow").Size(260, 340).Add(box));
    box_ = (*window_)[L"Tools"].Hwnd();
    ASSERT_NE(box_, nullptr);
    RECT client{};
    GetClientRect(box_, &client);
    // A band across the closed header at the bottom, away from its caption.
    const int32_t y = client.bottom - Px(kHeader) + Px(3);
    const auto shows = [&](int32_t left, int32_t right, COLORREF colour) {
      return ox::test::Capture::Window(box_).Count(RECT{left, y, right, y + 1}, colour, 12) > (right - left) / 2;
    };
    EXPECT_TRUE(ox::test::PumpUntil([&] { return shows(0, Px(6), kEnd); })) << "the left end";
    EXPECT_TRUE(shows(client.right - Px(6), client.right, kOtherEnd)) << "the right end";
    EXPECT_TRUE(shows(Px(20), Px(30), c.nearLeft)) << "20 pixels in from the left";
    EXPECT_TRUE(shows(client.right - Px(30), client.right - Px(20), c.nearRight)) << "20 pixels in from the right";
    EXPECT_TRUE(shows(client.right / 2 - Px(5), client.right / 2 + Px(5), kMiddle)) << "the middle";
    ASSERT_TRUE(CloseOpened());
  }
  DeleteFileW(image.c_str());
}

// The background colour given by the program: the closed headers take its lighter shade (each channel 64 up), the
// open one keeps its own.
TEST_F(ToolBoxOnAWindow, TheBackgroundColourLightensTheClosedHeaders) {
  OpenToolBox(false);
  ASSERT_NE(box_, nullptr);
  constexpr uint32_t kColour = Rgb(40, 80, 120);
  constexpr uint32_t kLighter = Rgb(104, 144, 184);
  (*window_)[L"Tools"].Set(Property::kBackgroundColour, kColour);
  EXPECT_EQ((*window_)[L"Tools"].Text(Property::kBackgroundColour), std::to_wstring(kColour));
  RECT client{};
  GetClientRect(box_, &client);
  const auto shows = [&](int32_t top, uint32_t colour) {
    const RECT header{client.right - Px(60), top + Px(6), client.right - Px(10), top + Px(kHeader) - Px(6)};
    const int32_t area = (header.right - header.left) * (header.bottom - header.top);
    return ox::test::Capture::Window(box_).Count(header, colour, 8) > area / 2;
  };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shows(client.bottom - Px(kHeader), kLighter); })) << "a closed header";
  EXPECT_TRUE(shows(client.bottom - 2 * Px(kHeader), kLighter));
  EXPECT_TRUE(shows(0, kOpenColour)) << "the open header";
  ox::test::SaveWindowSheet(box_, L"toolbox_background_colour");
}

TEST_F(ToolBoxOnAWindow, TheProgramOpensOnlyPanesThatCanBeSelected) {
  OpenToolBox(true);
  (*window_)[L"Tools"].Set(Property::kValue, 2);
  EXPECT_EQ(Value(), 2);
  EXPECT_TRUE(Shows(ButtonWindow(1)));
  (*window_)[L"Tools"].Set(Property::kValue, 3);
  (*window_)[L"Tools"].Set(Property::kValue, 0);
  (*window_)[L"Tools"].Set(Property::kValue, 9);
  EXPECT_EQ(Value(), 2);
  EXPECT_EQ(Changes(), 0u);
}

// Other modules hold the toolbox through its interface object: they add, insert, exchange and delete panes, which
// the toolbox lays out and shows at once, set its headers' height and its slide, and read where a pane and its
// caption lie.
TEST_F(ToolBoxOnAWindow, TheInterfaceObjectWorksThePanesAndTheHeaders) {
  OpenToolBox(false);
  ASSERT_NE(box_, nullptr);
  auto* face = InterfaceOf<IInterfaceChampBoiteAOutils>((*window_)[L"Tools"]);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->nGetTypeChamp(), 29);
  RECT client{};
  GetClientRect(box_, &client);
  const int32_t h = Px(kHeader);

  // Where the open pane's window lies, and the second caption at the bottom, one pixel inside its header.
  RECT body{-5, -5, -5, -5};
  face->GetRectVolet(0, &body);
  RECT pane{};
  GetWindowRect(GetParent(ButtonWindow(0)), &pane);
  MapWindowPoints(nullptr, box_, reinterpret_cast<POINT*>(&pane), 2);
  EXPECT_TRUE(EqualRect(&body, &pane)) << body.left << "," << body.top << " " << pane.left << "," << pane.top;
  RECT caption{};
  face->GetRectLibelle(1, &caption);
  EXPECT_EQ(caption.top, client.bottom - 2 * h + 1);
  EXPECT_EQ(caption.bottom, client.bottom - h - 1);
  EXPECT_EQ(caption.right, client.right - 1);
  RECT untouched{7, 7, 7, 7};
  face->GetRectVolet(3, &untouched);
  face->GetRectLibelle(-1, &untouched);
  EXPECT_EQ(untouched.left, 7) << "no such pane";

  // Taller headers push the open pane's body down.
  RECT before{};
  GetWindowRect(ButtonWindow(0), &before);
  face->SetHauteurEntete(40);
  RECT after{};
  GetWindowRect(ButtonWindow(0), &after);
  EXPECT_NEAR(after.top - before.top, Px(40) - h, 1);
  face->SetHauteurEntete(kHeader);
  EXPECT_TRUE(face->bGetAnimation());
  face->SetAnimation(OXFALSE);
  EXPECT_FALSE(face->bGetAnimation());

  // A new pane gets its header at the bottom and its window at once; a click opens it.
  auto* added = static_cast<IInterfaceChampVolet*>(face->pclAjouteNouveauVolet(L"Added"));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->nGetTypeChamp(), 63);
  EXPECT_NE(added->hGetHwndVolet(), nullptr);
  EXPECT_FALSE(added->bEstVoletOnglet());
  auto* again = static_cast<IInterfaceChampVolet*>(face->pclGetInterfaceVolet(3));
  EXPECT_EQ(again, added) << "one interface object per pane";
  again->nLibere();
  EXPECT_EQ(face->pclGetInterfaceVolet(4), nullptr);
  mouse.Click(OnScreen(box_, client.right / 2, client.bottom - h / 2));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Value() == 4; })) << "the added pane opens on a click";
  EXPECT_TRUE(IsWindowVisible(added->hGetHwndVolet()));

  // A pane made apart joins at an index; a tab's pane, or one that belongs to a toolbox already, is refused.
  auto* loose = static_cast<IInterfaceChampVolet*>(face->pclCreeVolet());
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->hGetHwndVolet(), nullptr);
  EXPECT_TRUE(face->bInsereVolet(0, loose));
  EXPECT_EQ(Value(), 5) << "the open pane moved down one place";
  EXPECT_FALSE(face->bInsereVolet(0, loose)) << "already in the toolbox";
  void* tabPane = nullptr;
  ASSERT_EQ(TheHost().Module()->bCreeChamp(57, &tabPane), 0);
  EXPECT_FALSE(face->bAjouteVolet(tabPane));
  TheHost().Module()->LibereObjet(tabPane);
  loose->nLibere();

  // Exchanging the open pane moves it; deleting it opens another; deleting all leaves none.
  EXPECT_TRUE(face->bEchangeVolets(4, 1));
  EXPECT_EQ(Value(), 2);
  EXPECT_FALSE(face->bEchangeVolets(1, 5));
  EXPECT_TRUE(face->bSupprimeVolet(1, 0));
  EXPECT_FALSE(face->bSupprimeVolet(4, 0));
  EXPECT_EQ(face->pclGetInterfaceVolet(4), nullptr);
  EXPECT_NE(Value(), 0);
  added->nLibere();

  // The description: the type word first, then the common part and the toolbox's, its four panes with it.
  ox::host::HostBuffer description;
  face->SauveDescription(&description);
  ASSERT_GT(description.nTaille, 4u);
  uint32_t type = 0;
  memcpy(&type, description.pDonnees, 4);
  EXPECT_EQ(type, 29u);
  face->SupprimeTousVolets();
  EXPECT_EQ(Value(), 0);
  ox::host::HostBuffer empty;
  face->SauveDescription(&empty);
  EXPECT_LT(empty.nTaille, description.nTaille);
  face->nLibere();
}

// The headers and the open body are drawn by their frames, in the colours of the description; a pane's picture sits
// at the left of its caption, and every caption starts after the column that the widest picture sets.
TEST_F(ToolBoxOnAWindow, FramesDrawTheHeadersAndTheBodyAndAPanesPictureSitsBesideItsCaption) {
  constexpr COLORREF kPicture = RGB(0, 0, 230);
  constexpr int32_t kPictureWidth = 14;
  const std::wstring picture = ox::test::WriteTemporaryFile(
      L"toolbox_pane_picture.bmp", ox::test::BmpFile(kPictureWidth, 12, [](int, int) { return kPicture; }));
  ASSERT_FALSE(picture.empty());
  constexpr uint32_t kHeaderLine = Rgb(200, 0, 0);
  constexpr uint32_t kBodyLine = Rgb(0, 150, 0);
  Control box = ToolBox(L"Tools").At(10, 10, kWidth, kHeight);
  ToolBoxPart& part = box.Own<ToolBoxPart>();
  for (int32_t i = 0; i < 3; ++i) {
    const std::wstring number = std::to_wstring(i + 1);
    buttons_.push_back(Button(L"Button" + number).Caption(L"Tool " + number).At(12, 12, 100, 26));
    part.AddPane(L"Pane " + number, {buttons_.back()});
  }
  part.panes[1].image = picture;
  part.style.header = FrameRecord{};
  part.style.header.kind = static_cast<int32_t>(FrameKind::kLine);
  part.style.header.line = kHeaderLine;
  part.style.header.background = kHeaderColour;
  part.style.openHeader.background = kOpenColour;
  part.style.body.kind = static_cast<int32_t>(FrameKind::kLine);
  part.style.body.line = kBodyLine;
  part.style.body.background = kBodyColour;
  window_ = &Open(Window(L"ToolWindow").Size(260, 340).Add(box));
  box_ = (*window_)[L"Tools"].Hwnd();
  ASSERT_NE(box_, nullptr);
  RECT client{};
  GetClientRect(box_, &client);
  const int32_t h = Px(kHeader);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Shows(ButtonWindow(0)); }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  const auto sheet = ox::test::Capture::Window(box_);
  const int32_t second = client.bottom - 2 * h;
  EXPECT_TRUE(ox::test::Near(sheet.Pixel(POINT{client.right / 2, second}), kHeaderLine, 8)) << "a closed header's line";
  EXPECT_TRUE(ox::test::Near(sheet.Pixel(POINT{0, second + h / 2}), kHeaderLine, 8));
  EXPECT_TRUE(ox::test::Near(sheet.Pixel(POINT{client.right / 2, second + h / 2 + Px(8)}), kHeaderColour, 8));
  EXPECT_TRUE(ox::test::Near(sheet.Pixel(POINT{0, h + Px(40)}), kBodyLine, 8)) << "the body's line";
  EXPECT_TRUE(ox::test::Near(sheet.Pixel(POINT{client.right - 1, h + Px(40)}), kBodyLine, 8));
  // The picture lies in the second header, at its left, and no caption starts before its column ends.
  const RECT header2{0, second, client.right, second + h};
  EXPECT_GT(sheet.Count(RECT{0, second, Px(4) + Px(kPictureWidth) + Px(6), second + h}, kPicture, 8),
            kPictureWidth * 12 / 2)
      << "the pane's picture at the left of its caption";
  EXPECT_EQ(sheet.Count(RECT{header2.left, header2.top, header2.right, header2.bottom}, kPicture, 8),
            sheet.Count(RECT{0, second, Px(4) + Px(kPictureWidth) + Px(6), second + h}, kPicture, 8));
  const auto textStart = [&](int32_t top) {
    for (int32_t x = Px(2); x < client.right / 2; ++x)
      for (int32_t y = top + Px(6); y < top + h - Px(6); ++y) {
        const COLORREF c = sheet.Pixel(POINT{x, y});
        if (GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90) return x;
      }
    return -1;
  };
  const int32_t third = client.bottom - h;
  EXPECT_GE(textStart(third), Px(4) + Px(kPictureWidth)) << "the third caption starts after the picture column";
  ox::test::SaveWindowSheet(box_, L"toolbox_frames_and_picture");
  DeleteFileW(picture.c_str());
}

// The captions stand at the left of their headers, centred in height, the open header's as the closed ones'.
TEST_F(ToolBoxOnAWindow, TheCaptionsAreCentredInTheHeightOfTheirHeaders) {
  constexpr int32_t kTall = 60;
  Control box = ToolBox(L"Tools").At(10, 10, kWidth, kHeight);
  ToolBoxPart& part = box.Own<ToolBoxPart>();
  part.headerHeight = kTall;
  for (int32_t i = 0; i < 3; ++i) part.AddPane(L"Pane " + std::to_wstring(i + 1), {});
  part.style.header.background = kHeaderColour;
  part.style.openHeader.background = kOpenColour;
  window_ = &Open(Window(L"ToolWindow").Size(260, 340).Add(box));
  box_ = (*window_)[L"Tools"].Hwnd();
  ASSERT_NE(box_, nullptr);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  RECT client{};
  GetClientRect(box_, &client);
  const auto sheet = ox::test::Capture::Window(box_);
  const int32_t h = Px(kTall);
  // The first and last rows and the first column of dark ink in a header.
  const auto ink = [&](int32_t top) {
    RECT found{client.right, -1, -1, -1};
    for (int32_t y = top + 2; y < top + h - 2; ++y)
      for (int32_t x = 2; x < client.right / 2; ++x) {
        const COLORREF c = sheet.Pixel(POINT{x, y});
        if (GetRValue(c) >= 90 || GetGValue(c) >= 90 || GetBValue(c) >= 90) continue;
        if (found.top < 0) found.top = y;
        found.bottom = y;
        found.left = std::min<LONG>(found.left, x);
      }
    return found;
  };
  for (const int32_t top : {0, static_cast<int32_t>(client.bottom) - 2 * h, static_cast<int32_t>(client.bottom) - h}) {
    const RECT caption = ink(top);
    ASSERT_GE(caption.top, 0) << "a caption in the header at " << top;
    EXPECT_NEAR((caption.top + caption.bottom) / 2, top + h / 2, Px(3)) << "the caption in the header at " << top;
    EXPECT_LT(caption.left, Px(12)) << "at the header's left";
  }
  ox::test::SaveWindowSheet(box_, L"toolbox_captions_centred");
}

// The pane's text shows as the tip of its header under the mouse; a press on the header drops it at once.
TEST_F(ToolBoxOnAWindow, APressOnAHeaderDropsItsTip) {
  ASSERT_TRUE(OpenAndShowTip()) << "the second pane's text shows as the header's tip";
  const POINT header = HeaderAt(-2);
  mouse.Press(header);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_EQ(VisibleTip(), nullptr) << "gone with the press";
  mouse.Release(header);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Value() == 2; }));
}

// When the window moves to a screen of twice the resolution, the headers take twice the height of their image and
// the open pane's window follows its body, though its own rescaling would double its place.
TEST_F(ToolBoxOnAWindow, ADpiChangeScalesTheHeadersAndPlacesThePaneAgain) {
  constexpr int32_t kImageHeight = 30;
  const std::wstring image = WriteHeaderImage(L"toolbox_dpi_headers.bmp", kImageHeight);
  ASSERT_FALSE(image.empty());
  OpenToolBox(false, image);
  ASSERT_NE(box_, nullptr);
  const int32_t dpi = 2 * ox::test::Screen::Dpi();
  RECT suggested{};
  GetWindowRect(window_->Hwnd(), &suggested);
  SendMessageW(window_->Hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  RECT client{};
  GetClientRect(box_, &client);
  const int32_t h = MulDiv(kImageHeight, dpi, 96);
  RECT pane{};
  GetWindowRect(GetParent(ButtonWindow(0)), &pane);
  MapWindowPoints(nullptr, box_, reinterpret_cast<POINT*>(&pane), 2);
  EXPECT_NEAR(pane.top, h, 2) << "the body starts below a header of the new height";
  EXPECT_NEAR(pane.bottom, client.bottom - 2 * h, 2);
  // The window now passes the screen's edge: the open header's state is looked for where it lies on the screen.
  const POINT corner = OnScreen(box_, Px(20), h / 4);
  const RECT header{corner.x, corner.y, corner.x + Px(40), corner.y + h / 2};
  const int32_t area = (header.right - header.left) * (header.bottom - header.top);
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    const auto capture = ox::test::Capture::Screen(header);
    return capture.Count(RECT{0, 0, header.right - header.left, header.bottom - header.top}, kStates[1], 8) > area / 2;
  }));
  DeleteFileW(image.c_str());
}

// A control anchored to its pane's right edge opens at its designed place, and after a DPI change it keeps its
// scaled distance from that edge.
TEST_F(ToolBoxOnAWindow, AfterADpiChangeAControlAnchoredRightKeepsItsScaledDistanceToThePanesEdge) {
  OpenToolBox(false, L"", true);
  ASSERT_NE(box_, nullptr);
  const auto gap = [&] {
    RECT button{}, pane{};
    GetWindowRect(ButtonWindow(0), &button);
    GetWindowRect(GetParent(ButtonWindow(0)), &pane);
    return std::pair<int32_t, int32_t>{button.left - pane.left, pane.right - button.right};
  };
  const auto before = gap();
  const int32_t dpi = 2 * ox::test::Screen::Dpi();
  RECT suggested{};
  GetWindowRect(window_->Hwnd(), &suggested);
  SendMessageW(window_->Hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  const auto after = gap();
  EXPECT_NEAR(before.first, Px(12), 1) << "at its designed place when the toolbox opens at its designed size";
  EXPECT_NEAR(after.second, 2 * before.second, 3) << "the distance to the pane's right edge, scaled";
}

// The mark given to the toolbox goes to every pane's controls, and the toolbox reads as marked while one has it.
TEST_F(ToolBoxOnAWindow, TheMarkGoesToThePanesControlsAndReadsBackFromThem) {
  OpenToolBox(false);
  ControlHandle tools = (*window_)[L"Tools"];
  EXPECT_EQ(tools.Text(Property::kChecked), L"0");
  tools.Set(Property::kChecked, 1);
  EXPECT_EQ(tools.Text(Property::kChecked), L"1");
  tools.Set(Property::kChecked, 0);
  EXPECT_EQ(tools.Text(Property::kChecked), L"0");
}

// The program's own value of the toolbox; until it stores one, the toolbox answers whether it has panes.
TEST_F(ToolBoxOnAWindow, TheUserValueTellsWhetherItHasPanesUntilTheProgramStoresOne) {
  OpenToolBox(false);
  ControlHandle tools = (*window_)[L"Tools"];
  EXPECT_EQ(tools.Text(Property::kUserValue), L"1");
  auto* face = InterfaceOf<IInterfaceChampBoiteAOutils>(tools);
  ASSERT_NE(face, nullptr);
  face->SupprimeTousVolets();
  face->nLibere();
  EXPECT_EQ(tools.Text(Property::kUserValue), L"0");
  tools.Set(Property::kUserValue, L"kept");
  EXPECT_EQ(tools.Text(Property::kUserValue), L"kept");
}

}  // namespace
}  // namespace ox::authoring
