// A real OLE drag between two windows, driven by the mouse and the keyboard: the source's detection, the
// system's drag loop and the target's steps, with the data delivered on the drop.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/native_window.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_source.h"
#include "draw/drag_drop/drop_target.h"
#include "fake_control.h"
#include "functions/drag_drop/drag_drop_data.h"
#include "support/drag_doubles.h"
#include "support/input.h"
#include "support/pump.h"
#include "windows/drag_feedback/drag_feedback_window.h"

namespace {

using ox::test::FakeDragControl;
using Steps = std::vector<std::string>;

constexpr POINT kSourceOrigin = {100, 100};
constexpr POINT kTargetOrigin = {420, 100};

// The drag that the source window runs from its button-down message, as a control does.
CSourceGlisser* gDragSource = nullptr;
IDataObject* gDragData = nullptr;
DWORD gDragEffect = 0;
bool gDragRan = false;
// The stand-alone detection instead of a drag, and what it answered.
bool gDetectOnly = false;
bool gDetected = false;
int gReleasesAfter = 0;
// A horizontal wheel message queued as the detection starts, and how many reached the window after it.
bool gTiltFirst = false;
int gTiltsAfter = 0;
WNDPROC gStaticProc = nullptr;
LRESULT CALLBACK SourceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONUP && gDragRan) ++gReleasesAfter;
  if (message == WM_MOUSEHWHEEL && gDragRan) ++gTiltsAfter;
  if ((message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) && gDragSource && !gDragRan) {
    gDragRan = true;
    if (gTiltFirst) PostMessageW(window, WM_MOUSEHWHEEL, MAKEWPARAM(0, WHEEL_DELTA), lParam);
    if (gDetectOnly) {
      gDetected = bDetecteGlisser(window, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      if (GetCapture() == window) ReleaseCapture();
      return 0;
    }
    gDragEffect = gDragSource->nFaitGlisser(gDragData, window, nullptr, DROPEFFECT_COPY | DROPEFFECT_MOVE,
                                            static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    return 0;
  }
  return CallWindowProcW(gStaticProc, window, message, wParam, lParam);
}

// Escape, pressed once the drag has been over the target for a while, then the button let go.
VOID CALLBACK PressEscape(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) input.type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = VK_ESCAPE;
  inputs[0].ki.wScan = inputs[1].ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_ESCAPE, MAPVK_VK_TO_VSC));
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  inputs[2].type = INPUT_MOUSE;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(3, inputs, sizeof(INPUT));
}

// The left button pressed and let go during a drag with the right one, then the right one let go.
VOID CALLBACK PressLeft(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  inputs[2].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
  SendInput(3, inputs, sizeof(INPUT));
}

// Where the ghost of the dragged picture stood at each step over the target, and where the cursor was.
struct GhostStep {
  POINT cursor;
  RECT ghost;
  bool shown;
  bool mouseTransparent;
};
std::vector<GhostStep> gGhostSteps;
void RecordGhost() {
  GhostStep step = {};
  // The point of the mouse message that brought the step.
  const DWORD position = GetMessagePos();
  step.cursor = POINT{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  if (CFenetreFantome* ghost = gDragSource ? gDragSource->pclGetFantome() : nullptr) {
    HWND window = ghost->hGetFenetre();
    step.shown = window && IsWindowVisible(window);
    if (window) GetWindowRect(window, &step.ghost);
    step.mouseTransparent = window && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
  }
  gGhostSteps.push_back(step);
}

std::wstring gDropped;
void ReadText(IDataObject* data) {
  const ox::GlobalMemory h(hGetDonneesFormat(data, CF_UNICODETEXT));
  if (!h) return;
  gDropped = ox::LockedGlobal<const wchar_t>(h.get()).get();
}

HWND Window(POINT origin) {
  HWND h = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_NOTIFY, origin.x, origin.y, 200,
                           150, nullptr, nullptr, nullptr, nullptr);
  ox::test::PumpPending();
  return h;
}

class DragLoop : public ::testing::Test {
 protected:
  DragLoop() {
    InitGlisserDeposer();
    sourceControl.window = source;
    targetControl.window = target;
    targetControl.onDrop = ReadText;
    targetControl.effect = DROPEFFECT_MOVE;
    EXPECT_TRUE(dropTarget->bEnregistre());
    AjouteTexteHGlobal(data.get(), L"payload", false, CP_ACP);
    gStaticProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(source, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SourceProc)));
    SetForegroundWindow(source);
    ox::test::PumpPending();
    gDropped.clear();
    gDragSource = &dragSource;
    gDragData = data.get();
    gDragEffect = 0;
    gDragRan = false;
    gDetectOnly = false;
    gReleasesAfter = 0;
    gTiltFirst = false;
    gTiltsAfter = 0;
  }
  // The first drag loop of a process over a target loads its cursors for good.
  static void SetUpTestSuite() {
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    InitGlisserDeposer();
    HWND window = Window(kTargetOrigin);
    FakeDragControl control;
    control.window = window;
    ox::ComPtr<CCibleDeposer> target(new CCibleDeposer(&control));
    target->bEnregistre();
    SetCursorPos(kTargetOrigin.x + 20, kTargetOrigin.y + 20);
    ox::ComPtr<CSourceDonnees> data(new CSourceDonnees());
    // The system's loop runs a few steps with its cursors, then drops.
    ox::test::DropSourceAfter source(4);
    DWORD effect = 0;
    DoDragDrop(data.get(), &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
    data.reset();
    target->Revoque();
    target.reset();
    DestroyWindow(window);
  }
  ~DragLoop() override {
    gDragSource = nullptr;
    dropTarget->Revoque();
    dropTarget.reset();
    data.reset();
    DestroyWindow(source);
    DestroyWindow(target);
    if (GetKeyState(VK_LBUTTON) < 0) mouse.Release(POINT{50, 50});
  }

  // The whole gesture is queued before the press is handled: the drag's own loops take the rest.
  DWORD Drag(ox::test::InputBatch& gesture) {
    gesture.Send();
    EXPECT_TRUE(ox::test::PumpUntil([] { return gDragRan; }));
    return gDragEffect;
  }
  static POINT InSource(int x, int y) { return POINT{kSourceOrigin.x + x, kSourceOrigin.y + y}; }
  static POINT InTarget(int x, int y) { return POINT{kTargetOrigin.x + x, kTargetOrigin.y + y}; }

  ox::test::Mouse mouse;
  HWND source = Window(kSourceOrigin);
  HWND target = Window(kTargetOrigin);
  FakeDragControl sourceControl;
  FakeDragControl targetControl;
  CSourceGlisser dragSource{&sourceControl};
  ox::ComPtr<CCibleDeposer> dropTarget{new CCibleDeposer(&targetControl)};
  ox::ComPtr<CSourceDonnees> data{new CSourceDonnees()};
};

TEST_F(DragLoop, ADropOnTheOtherWindowDeliversTheDataAfterItsSteps) {
  ox::test::InputBatch gesture;
  gesture.MoveTo(InSource(50, 50)).Press().MoveTo(InSource(60, 50)).MoveTo(InTarget(40, 60));
  gesture.MoveTo(InTarget(80, 60)).MoveTo(InTarget(85, 60)).Release();
  EXPECT_EQ(Drag(gesture), static_cast<DWORD>(DROPEFFECT_MOVE));
  EXPECT_EQ(gDropped, L"payload");
  ASSERT_GE(targetControl.steps.size(), 3u);
  EXPECT_EQ(targetControl.steps.front(), "enter");
  EXPECT_EQ(targetControl.steps.back(), "drop");
  EXPECT_EQ(targetControl.steps[targetControl.steps.size() - 2], "over");
  // The target sees its own client coordinates.
  EXPECT_EQ(targetControl.lastPoint.y, 60);
  EXPECT_EQ(sourceControl.steps, (Steps{"begin", "end"}));
  EXPECT_EQ(sourceControl.beginPoint.x, 50);
}

TEST_F(DragLoop, TheGhostOfThePictureFollowsTheCursorAndGoesAtTheDrop) {
  // The picture stands where the source window is; the press is at its (50, 50).
  GetWindowRect(source, &sourceControl.picture);
  targetControl.onOver = RecordGhost;
  gGhostSteps.clear();
  ox::test::InputBatch gesture;
  gesture.MoveTo(InSource(50, 50)).Press().MoveTo(InSource(60, 50)).MoveTo(InTarget(40, 60));
  gesture.MoveTo(InTarget(80, 70)).MoveTo(InTarget(85, 75)).Release();
  EXPECT_EQ(Drag(gesture), static_cast<DWORD>(DROPEFFECT_MOVE));
  // The ghost did not hide the target from the drag: the data arrived.
  EXPECT_EQ(gDropped, L"payload");
  ASSERT_GE(gGhostSteps.size(), 2u);
  // At every step the ghost is the picture moved by the mouse's way since the press.
  for (const GhostStep& step : gGhostSteps) {
    EXPECT_TRUE(step.shown);
    EXPECT_TRUE(step.mouseTransparent);
    EXPECT_EQ(step.ghost.left - kSourceOrigin.x, step.cursor.x - InSource(50, 50).x);
    EXPECT_EQ(step.ghost.top - kSourceOrigin.y, step.cursor.y - InSource(50, 50).y);
    EXPECT_EQ(step.ghost.right - step.ghost.left, 200);
  }
  // It left the source for the target with the mouse.
  EXPECT_EQ(gGhostSteps.back().ghost.left, InTarget(85, 75).x - 50);
  EXPECT_EQ(dragSource.pclGetFantome(), nullptr);
}

TEST_F(DragLoop, EscapeCancelsTheDragAndTheTargetSeesItLeave) {
  ox::test::InputBatch gesture;
  gesture.MoveTo(InSource(50, 50)).Press().MoveTo(InSource(60, 50)).MoveTo(InTarget(80, 60));
  gesture.MoveTo(InTarget(85, 60));
  SetTimer(nullptr, 0, 300, PressEscape);
  EXPECT_EQ(Drag(gesture), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(gDropped, L"");
  ASSERT_FALSE(targetControl.steps.empty());
  EXPECT_EQ(targetControl.steps.front(), "enter");
  EXPECT_EQ(targetControl.steps.back(), "leave");
  EXPECT_EQ(sourceControl.steps, (Steps{"begin", "end"}));
}

TEST_F(DragLoop, ADragWithTheRightButtonDropsOnItsReleaseAndTheLeftOneCancelsIt) {
  ox::test::InputBatch drop;
  drop.MoveTo(InSource(50, 50)).Press(ox::test::MouseButton::Right).MoveTo(InSource(60, 50));
  drop.MoveTo(InTarget(80, 60)).MoveTo(InTarget(85, 60)).Release(ox::test::MouseButton::Right);
  EXPECT_EQ(Drag(drop), static_cast<DWORD>(DROPEFFECT_MOVE));
  EXPECT_EQ(gDropped, L"payload");
  ox::test::PumpPending();

  // A window of its own for the second press, so that it is no double click.
  DestroyWindow(source);
  source = Window(kSourceOrigin);
  SetWindowLongPtrW(source, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SourceProc));
  sourceControl.window = source;
  gDragRan = false;
  gDropped.clear();
  targetControl.steps.clear();
  ox::test::InputBatch cancel;
  cancel.MoveTo(InSource(50, 50)).Press(ox::test::MouseButton::Right).MoveTo(InSource(60, 50));
  cancel.MoveTo(InTarget(80, 60)).MoveTo(InTarget(85, 60));
  SetTimer(nullptr, 0, 300, PressLeft);
  EXPECT_EQ(Drag(cancel), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(gDropped, L"");
  ASSERT_FALSE(targetControl.steps.empty());
  EXPECT_EQ(targetControl.steps.back(), "leave");
  ox::test::PumpPending();
}

TEST_F(DragLoop, AReleaseInsideThePressSquareIsNoDrag) {
  // Two pixels away is still the press; the release ends the detection and stays for the window.
  ox::test::InputBatch gesture;
  gesture.MoveTo(InSource(50, 50)).Press().MoveTo(InSource(52, 48)).Release();
  EXPECT_EQ(Drag(gesture), ox::kGlisserNonCommence);
  EXPECT_TRUE(sourceControl.steps.empty());
  EXPECT_TRUE(targetControl.steps.empty());
  ox::test::PumpPending();
  EXPECT_EQ(gReleasesAfter, 1);
  EXPECT_GE(GetKeyState(VK_LBUTTON), 0);
}

TEST_F(DragLoop, AControlThatRefusesTheStartRunsNoDrag) {
  sourceControl.allowBegin = false;
  ox::test::InputBatch gesture;
  gesture.MoveTo(InSource(50, 50)).Press().MoveTo(InSource(60, 50)).MoveTo(InTarget(80, 60)).Release();
  EXPECT_EQ(Drag(gesture), ox::kGlisserNonCommence);
  EXPECT_EQ(sourceControl.steps, (Steps{"begin"}));
  EXPECT_TRUE(targetControl.steps.empty());
}

TEST_F(DragLoop, TheStandAloneDetectionAnswersAMoveOutOfTheSquare) {
  gDetectOnly = true;
  ox::test::InputBatch gesture;
  gesture.MoveTo(InSource(50, 50)).Press().MoveTo(InSource(47, 50)).MoveTo(InSource(50, 53)).Release();
  Drag(gesture);
  EXPECT_TRUE(gDetected);
  ox::test::PumpPending();
}

TEST_F(DragLoop, BothDetectionsLeaveAHorizontalWheelToTheWindow) {
  // Two presses far apart, so that the second is no double click.
  for (const int x : {30, 80}) {
    const bool detectOnly = x == 30;
    SCOPED_TRACE(detectOnly ? "stand-alone detection" : "drag source");
    gDragRan = false;
    gDetectOnly = detectOnly;
    gTiltFirst = true;
    gTiltsAfter = 0;
    ox::test::InputBatch gesture;
    gesture.MoveTo(InSource(x, 50)).Press().MoveTo(InSource(x + 2, 52)).Release();
    Drag(gesture);
    ox::test::PumpPending();
    EXPECT_EQ(gTiltsAfter, 1);
  }
}

TEST_F(DragLoop, TheStandAloneDetectionGivesBackAReleaseInsideTheSquare) {
  gDetectOnly = true;
  gDetected = true;
  ox::test::InputBatch gesture;
  gesture.MoveTo(InSource(50, 50)).Press().MoveTo(InSource(52, 52)).Release();
  Drag(gesture);
  EXPECT_FALSE(gDetected);
  // The release went back to the window's queue and reached the window once.
  ox::test::PumpPending();
  EXPECT_EQ(gReleasesAfter, 1);
  EXPECT_TRUE(sourceControl.steps.empty());
}

TEST(DragSourceAnswers, TheCancelAndDropButtonsFollowTheButtonThatStarted) {
  CSourceGlisser source(nullptr);
  // Without a press the source is not started: a release cancels.
  EXPECT_EQ(source.nContinueGlisser(FALSE, 0), DRAGDROP_S_CANCEL);
  EXPECT_EQ(source.nRetourVisuel(0), S_OK);
  EXPECT_EQ(source.AddRef(), 1u);
  EXPECT_EQ(source.Release(), 0u);
  EXPECT_EQ(source.Release(), 0u);  // never below zero, never freed
}

}  // namespace
