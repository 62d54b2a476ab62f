// What a person does with a push button: clicks it, drags off it, presses it from the keyboard, sees its
// states; and what a window description keeps of it.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdlib.h>

#include <string>
#include <vector>

#include <ox220obj/private_messages.h>

#include "../../../draw/drag_drop/fake_control.h"
#include "../../../draw/frames/frame_fixture.h"
#include "../../base/dpi_fixture.h"
#include "../../base/standard_fixture.h"
#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/event_raising.h"
#include "controls/base/formatting_effects.h"
#include "controls/base/formatting_rules.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/window_event_host.h"
#include "controls/simple/button/button.h"
#include "controls/simple/button/button_view.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_source.h"
#include "draw/drag_drop/drop_target.h"
#include "draw/elements/button_element.h"
#include "draw/services/scaling_memory.h"
#include "functions/drag_drop/drag_drop_data.h"
#include "support/input.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"
#include "windows/menu/menu.h"
#include "windows/window/image_value.h"
#include "windows/window/window.h"
// Last: its namespace ox::testing hides gtest's inside ox.
#include "../../../bridge/context/context_fakes.h"

namespace ox::test {
namespace {

// The colours of the strips' cells: normal, pressed, greyed, default, hover.
constexpr COLORREF kStripColours[5] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(128, 128, 128), RGB(0, 0, 200),
                                       RGB(230, 200, 0)};

// A picture strip of five cells, one colour each, written where the test can name it.
std::wstring WriteStrip(const COLORREF (&colours)[5], int cell) {
  // The cells are square and stand side by side in state order, so a cell size of 16 gives a
  // picture of 80 by 16.
  MemoryBitmap strip(cell * 5, cell);
  for (int i = 0; i < 5; ++i) {
    const ox::GdiObject<HBRUSH> brush(CreateSolidBrush(colours[i]));
    const RECT r{i * cell, 0, (i + 1) * cell, cell};
    FillRect(strip.Dc(), &r, brush.get());
  }
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // The name is fixed, so each call overwrites the strip of the call before. Two strips cannot be
  // in use at once, and each test deletes the file when it has finished with it.
  std::wstring path = std::wstring(folder) + L"ox_button_strip.png";
  // An EXPECT is used because the function returns a value, and the ASSERT macros of gtest need a
  // function that returns nothing.
  EXPECT_TRUE(strip.SavePng(path.c_str()));
  return path;
}

// The strip of the five colours above.
std::wstring WriteStrip(int cell) { return WriteStrip(kStripColours, cell); }

// How far, per channel, a colour may stand from the one expected.
constexpr int kColourTolerance = 23;

class ButtonTest : public ControlsAtDpi<CChampBouton> {
 protected:
  // Gives the button the strip as a picture of five states through the pair of properties: its state count, then
  // its file.
  static void GiveStrip(CChampBouton& button, Property count, Property image, const std::wstring& strip) {
    // The properties come as a parameter because a button has two such pairs: one for its content
    // image, and one for the button image that covers the face.
    CValeur states(5);
    button.SetProprieteParId(count, states);
    CValeur name(strip.c_str());
    button.SetProprieteParId(image, name);
  }
  // A button of the window at a rectangle given at 96 dpi.
  CChampBouton& Add(const wchar_t* caption, RECT rect96) {
    // The caption and the font are set before the button is shown. A test that has to change the
    // style before the first showing must therefore make its button step by step, as the halo test
    // does.
    CChampBouton& button = Make(ox::kButtonType);
    const CRectangle place = Place(button, rect96);
    button.SetLibelle(caption);
    GiveDescriptionFont(button, 0xFBADC0DE);
    Show(button, place, true);
    Settle();
    return button;
  }

  // Waits until the window has no area left to repaint, then handles what is still queued. The
  // answer of the wait is not looked at, so a test that depends on a certain state has to wait for
  // that state itself.
  void Settle() {
    Repaint();
    PumpUntil([&] { return !GetUpdateRect(window->hGetHwnd(), nullptr, FALSE); });
    PumpPending();
  }

  POINT At(CChampBouton& button, int x, int y) { return ControlsAtDpi::At(button, x, y); }
  POINT Centre(CChampBouton& button) {
    return At(button, button.Geometrie().nLargeurClient / 2, button.Geometrie().nHauteurClient / 2);
  }
  // The point lies 40 pixels right of the client area and 30 above it, so it is off the face
  // whatever the button's size.
  POINT Outside(CChampBouton& button) { return At(button, button.Geometrie().nLargeurClient + 40, -30); }

  // The screen colours of the button's face and of its caption, as one capture of it.
  Capture Look(CChampBouton& button) {
    // The redraw is asked for and carried out before the capture, so the picture shows the present
    // state and not what was last painted on the screen.
    button.Redessine(ox::kRedrawWhole);
    Settle();
    return Capture::Window(button.hGetHwnd());
  }

  Mouse mouse;
  Keyboard keyboard;
};

// The system's and the library's caches of fonts and device contexts fill the first time buttons paint.
using WarmUp = ButtonTest;
// Nothing is checked here beyond what the helpers check. The click takes a face through hover and
// pressed, and the default moves from one button to the other, so that these looks have been drawn
// once before the later tests.
TEST_F(WarmUp, ButtonsOfEachKindPaintAndTakeTheDefault) {
  Open();
  CChampBouton& ok = Add(L"OK", RECT{20, 20, 100, 44});
  CChampBouton& cancel = Add(L"Cancel", RECT{110, 20, 190, 44});
  Add(L"Help", RECT{200, 20, 280, 44}).SetGenre(ox::kButtonHelp);
  cancel.SetGenre(ox::kButtonCancel);
  ok.DevientBoutonDefaut();
  cancel.DevientBoutonDefaut();
  mouse.Click(Centre(ok));
  PumpUntil([&] { return recorder.Count(ox::kEventClick) == 1; });
  Settle();
}

// ---- Clicks

// Counts the clicks it is told of, and its references.
class Listener : public IEcouteurClic {
 public:
  void AjouteReference() override { ++references; }
  void Libere() override { --references; }
  void ClicRecu(CChampBouton&) override { ++clicks; }
  // The count starts at 1 for the test itself. The listener lives on the stack, so Libere must not
  // delete it.
  int references = 1;
  int clicks = 0;
};

TEST_F(ButtonTest, AClickRaisesOneClickEventAndTellsTheListeners) {
  Open();
  CChampBouton& button = Add(L"Send", RECT{20, 20, 120, 48});
  Listener listener;
  button.AjouteEcouteurClic(&listener);
  EXPECT_EQ(listener.references, 2);
  mouse.Click(Centre(button));
  // The wait ends at the first event, and the queue is emptied after it, so that a second event
  // from the same click would still be counted.
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventClick) >= 1; }));
  PumpPending();
  EXPECT_EQ(recorder.Count(ox::kEventClick), 1);
  EXPECT_EQ(listener.clicks, 1);
  // The button outlives the listener, which is a local of this test. It has to give its reference
  // back here, before the listener goes out of scope.
  button.VideEcouteursClic();
  EXPECT_EQ(listener.references, 1);
  // The pointer is still over the face after the release, hence the hover look and not the normal
  // one.
  EXPECT_EQ(button.nGetEtatVisuel(ox::kRequestFace), ox::kVisualHover);
}

// Input sent from timers while a drag's loop runs: each batch 250 ms after the one before.
std::vector<std::vector<INPUT>> gLater;
// The drag's ghosts (layered windows of the thread) seen before each batch, with the cursor then.
struct GhostSeen {
  POINT cursor;
  RECT ghost;
};
// This list is shared by the whole program and grows at each tick of the timer, so a test that
// reads it clears it first.
std::vector<GhostSeen> gGhosts;
BOOL CALLBACK NoteGhost(HWND window, LPARAM) {
  // Any visible layered window of the thread counts as a ghost. A test that opens another one for
  // its own use would therefore see it in the list.
  if (IsWindowVisible(window) && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED)) {
    GhostSeen seen = {};
    GetCursorPos(&seen.cursor);
    GetWindowRect(window, &seen.ghost);
    gGhosts.push_back(seen);
  }
  // TRUE lets the enumeration go on, so that all the windows of the thread are looked at.
  return TRUE;
}
VOID CALLBACK SendLater(HWND, UINT, UINT_PTR id, DWORD) {
  // The ghosts are noted before the batch is sent, so each note shows the result of the batch
  // before. With two batches the ticks at about 250, 500 and 750 ms note, in turn, the start, the
  // result of the first batch and that of the second.
  EnumThreadWindows(GetCurrentThreadId(), NoteGhost, 0);
  // The timer lives one tick longer than the queue: that last tick finds the queue empty and ends
  // the timer. As the timer has no window, the id given to the callback is the one that identifies
  // it.
  if (gLater.empty()) {
    KillTimer(nullptr, id);
    return;
  }
  std::vector<INPUT> batch = std::move(gLater.front());
  gLater.erase(gLater.begin());
  SendInput(static_cast<UINT>(batch.size()), batch.data(), sizeof(INPUT));
}
void Later(std::vector<INPUT> batch) {
  // The timer is started for the first batch and serves those queued after it. Its ticks come as
  // messages of this thread, so they are delivered inside the drag's own loop, where the test's
  // code cannot run.
  if (gLater.empty()) SetTimer(nullptr, 0, 250, SendLater);
  gLater.push_back(std::move(batch));
}
INPUT Move(int x, int y) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  // Absolute mouse input runs from 0 to 65535 across the primary screen, and the last pixel maps
  // to 65535. On a screen 1920 wide, x = 600 becomes 600 * 65535 / 1919 = 20490.
  input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  return input;
}
// No position and no move flag are given, so the button changes where the cursor stands at that
// moment. The order inside a batch therefore decides where a release takes place.
INPUT Button(DWORD flags) {
  INPUT input = {};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}
INPUT Key(WORD key, DWORD flags) {
  INPUT input = {};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags;
  return input;
}

// The first drag of a button over a target makes the cursors and drawing objects that the system and the ghost
// keep afterwards.
TEST_F(WarmUp, ADraggedButton) {
  Open();
  CChampBouton& button = Add(L"Drag me", RECT{20, 20, 120, 48});
  button.SetModeSource(ox::kDragDropProgrammed);
  HWND window = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 560, 60, 200, 150,
                                nullptr, nullptr, nullptr, nullptr);
  FakeDragControl control;
  control.window = window;
  ox::ComPtr<CCibleDeposer> target(new CCibleDeposer(&control));
  EXPECT_TRUE(target->bEnregistre());
  // Both points lie inside the target, which covers 560 to 760 across and 60 to 210 down. The
  // release comes in a batch of its own, a tick after the drag has reached the target.
  Later({Move(600, 100), Move(620, 100)});
  Later({Button(MOUSEEVENTF_LEFTUP)});
  InputBatch gesture;
  const POINT start = Centre(button);
  // The move of 10 pixels after the press is what turns the press into a drag; it still ends on
  // the button.
  gesture.MoveTo(start).Press().MoveTo(POINT{start.x + 10, start.y});
  gesture.Send();
  EXPECT_TRUE(PumpUntil([&] { return !control.steps.empty() && control.steps.back() == "drop"; }));
  // The registration is withdrawn while the window exists, because it is tied to the window's
  // handle.
  target->Revoque();
  target.reset();
  DestroyWindow(window);
  PumpPending();
}

// A button in the programmed drag mode, and a window beside the test window that takes drops.
class ButtonDragTest : public ButtonTest {
 protected:
  static constexpr POINT kTargetOrigin = {560, 60};
  ButtonDragTest() {
    // The control needs its window before the registration further down, which goes through this
    // control.
    targetControl.window = target;
    // The data object is examined during the drop, while the drag still lends it. The lambda
    // captures nothing, and so the answer goes to a static member.
    targetControl.onDrop = [](IDataObject* data) {
      gCarriesControlRecord = bFormatDisponible(data, ReglagesGlisserDeposer().nFormatChamp);
    };
    // The static member outlives the fixture, so it is reset here, or a drop in one test would
    // answer for the next.
    gCarriesControlRecord = false;
    EXPECT_TRUE(dropTarget->bEnregistre());
  }
  ~ButtonDragTest() override {
    dropTarget->Revoque();
    dropTarget.reset();
    DestroyWindow(target);
    // GetKeyState is negative while the button is held. A test that stopped in the middle of a
    // drag leaves it down, and the tests after it would start with a pressed mouse.
    if (GetKeyState(VK_LBUTTON) < 0) mouse.Release(POINT{20, 20});
  }
  static HWND TargetWindow() {
    HWND h = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_NOTIFY, kTargetOrigin.x,
                             kTargetOrigin.y, 200, 150, nullptr, nullptr, nullptr, nullptr);
    PumpPending();
    return h;
  }
  static inline bool gCarriesControlRecord = false;

  // The members are initialised from top to bottom: the window first, then the control, then the
  // drop target that is given the control's address. Changing their order would hand the target a
  // control that is not built yet.
  HWND target = TargetWindow();
  FakeDragControl targetControl;
  ox::ComPtr<CCibleDeposer> dropTarget{new CCibleDeposer(&targetControl)};
};

TEST_F(ButtonDragTest, APressThatMovesAwayDragsTheButtonToAnotherWindow) {
  Open();
  CChampBouton& button = Add(L"Drag me", RECT{20, 20, 120, 48});
  button.SetModeSource(ox::kDragDropProgrammed);
  // The press and its first move come at once; the drag's own loop takes the moves over the target and the
  // release as they come, a moment later each, as a hand would give them.
  Later({Move(kTargetOrigin.x + 40, kTargetOrigin.y + 60), Move(kTargetOrigin.x + 80, kTargetOrigin.y + 60)});
  // With the target at 560, 60, the moves reach 600, 120 and 640, 120. This batch goes to 645, 120
  // and releases there, so the drop comes in the same batch as the last move.
  Later({Move(kTargetOrigin.x + 85, kTargetOrigin.y + 60), Button(MOUSEEVENTF_LEFTUP)});
  InputBatch gesture;
  const POINT start = Centre(button);
  RECT face = {};
  // The face is measured before the gesture, as the place from which the ghost's travel is
  // reckoned.
  GetWindowRect(button.hGetHwnd(), &face);
  gGhosts.clear();
  gesture.MoveTo(start).Press().MoveTo(POINT{start.x + 10, start.y});
  gesture.Send();
  ASSERT_TRUE(PumpUntil([&] { return !targetControl.steps.empty() && targetControl.steps.back() == "drop"; }));
  // The button's picture followed the cursor over the target, and went with the drop.
  ASSERT_FALSE(gGhosts.empty());
  // The last note taken with a ghost on the screen is the one made just before the release, with
  // the cursor over the target; once the ghost has gone, a tick adds nothing.
  const GhostSeen& over = gGhosts.back();
  // The ghost must have travelled exactly as far as the cursor has since the press, so the point
  // that was grabbed stays under the pointer.
  EXPECT_EQ(over.ghost.left - face.left, over.cursor.x - start.x);
  EXPECT_EQ(over.ghost.top - face.top, over.cursor.y - start.y);
  EXPECT_EQ(over.ghost.right - over.ghost.left, face.right - face.left);
  gGhosts.clear();
  EnumThreadWindows(GetCurrentThreadId(), NoteGhost, 0);
  EXPECT_TRUE(gGhosts.empty()) << "no ghost after the drop";
  EXPECT_EQ(targetControl.steps.front(), "enter");
  EXPECT_TRUE(gCarriesControlRecord) << "the drag carries the control's own record";
  // The drop was at y = 120 on the screen and the target starts at 60, so the control is told 60:
  // the point arrives in the target's own coordinates.
  EXPECT_EQ(targetControl.lastPoint.y, 60);
  PumpPending();
  EXPECT_EQ(recorder.Count(ox::kEventClick), 0) << "a drag is no click";
  // The drag took the place of the click, and the button must not be left as if the release were
  // still to come: neither holding the mouse nor looking pressed.
  EXPECT_NE(GetCapture(), button.hGetHwnd());
  EXPECT_NE(button.nGetEtatVisuel(ox::kRequestFace), ox::kVisualPressed);
}

TEST_F(ButtonDragTest, APressReleasedInPlaceStillClicksAndEscapeCancelsADrag) {
  Open();
  CChampBouton& button = Add(L"Drag me", RECT{20, 20, 120, 48});
  button.SetModeSource(ox::kDragDropProgrammed);
  InputBatch click;
  // The press and the release have no move between them, so the drag mode must let this through as
  // an ordinary click and the target must hear nothing.
  click.MoveTo(Centre(button)).Press().Release();
  click.Send();
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventClick) == 1; }));
  EXPECT_TRUE(targetControl.steps.empty());
  // Escape over the target: the target sees the drag leave, nothing is dropped and the button did not click.
  Later({Move(kTargetOrigin.x + 40, kTargetOrigin.y + 60), Move(kTargetOrigin.x + 45, kTargetOrigin.y + 60)});
  // Escape ends the drag with the mouse button still down. The release after it in the same batch
  // keeps the button from staying pressed, and must not pass for a click either.
  Later({Key(VK_ESCAPE, 0), Key(VK_ESCAPE, KEYEVENTF_KEYUP), Button(MOUSEEVENTF_LEFTUP)});
  InputBatch cancel;
  const POINT start = Centre(button);
  cancel.MoveTo(start).Press().MoveTo(POINT{start.x + 10, start.y});
  cancel.Send();
  ASSERT_TRUE(PumpUntil([&] { return !targetControl.steps.empty() && targetControl.steps.back() == "leave"; }));
  EXPECT_EQ(std::count(targetControl.steps.begin(), targetControl.steps.end(), "drop"), 0);
  PumpPending();
  // The one event is from the click in the first half of the test; the cancelled drag has added
  // none.
  EXPECT_EQ(recorder.Count(ox::kEventClick), 1);
  EXPECT_NE(GetCapture(), button.hGetHwnd());
}

TEST_F(ButtonTest, DraggingOutBeforeReleaseDoesNotClick) {
  Open();
  CChampBouton& button = Add(L"Send", RECT{20, 20, 120, 48});
  mouse.Press(Centre(button));
  ASSERT_TRUE(PumpUntil([&] { return button.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualPressed; }));
  mouse.MoveTo(Outside(button));
  // The face has to look normal again while the mouse is still held. Waiting for it makes sure
  // that the button has seen the pointer leave before the release is sent.
  ASSERT_TRUE(PumpUntil([&] { return button.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualNormal; }));
  mouse.Release(Outside(button));
  PumpUntil([&] { return GetCapture() == nullptr; });
  PumpPending();
  EXPECT_EQ(recorder.Count(ox::kEventClick), 0);
  EXPECT_NE(button.nGetEtatVisuel(ox::kRequestFace), ox::kVisualPressed);
}

// A style with halo margins lays a ring around the face while the pointer is over it, as wide as the margins at
// the window's dpi, and takes it away when the pointer leaves; a style without them has none.
TEST_F(ButtonTest, TheHaloRingShowsWhileThePointerIsOverTheFace) {
  Open();
  CChampBouton& plain = Add(L"Plain", RECT{160, 20, 260, 48});
  // Made step by step and not through Add, so that the margins are in the style by the time the
  // button is shown.
  CChampBouton& button = Make(ox::kButtonType);
  const CRectangle place = Place(button, RECT{20, 20, 120, 48});
  button.SetLibelle(L"Glow");
  button.pclGetStyleBouton()->nMargeH = 6;
  button.pclGetStyleBouton()->nMargeV = 4;
  Show(button, place, true);
  Settle();
  EXPECT_EQ(plain.pclGetHalo(), nullptr);
  // The halo object exists as soon as the style asks for a ring, but the ring is not showing yet.
  // The button without margins does not even have the object.
  ASSERT_NE(button.pclGetHalo(), nullptr);
  EXPECT_FALSE(button.bHaloMontre());

  mouse.MoveTo(Centre(button));
  ASSERT_TRUE(PumpUntil([&] { return button.bHaloMontre(); }));
  RECT face{}, ring{};
  GetWindowRect(button.hGetHwnd(), &face);
  GetWindowRect(button.pclGetHalo()->hGetHwnd(), &ring);
  // The margins are kept at 96 dpi. At that scale the face of 100 by 28 gets a ring of 112 by 36;
  // at 144 dpi the same margins would be 9 and 6 pixels.
  const int mx = button.nDpiDepuis96(6), my = button.nDpiDepuis96(4);
  EXPECT_EQ(ring.left, face.left - mx);
  EXPECT_EQ(ring.top, face.top - my);
  EXPECT_EQ(ring.right, face.right + mx);
  EXPECT_EQ(ring.bottom, face.bottom + my);

  mouse.MoveTo(Outside(button));
  ASSERT_TRUE(PumpUntil([&] { return !button.bHaloMontre(); }));
  // The halo object outlives its window: it is still there to be asked, and answers with a null
  // handle.
  EXPECT_EQ(button.pclGetHalo()->hGetHwnd(), nullptr) << "the ring's window goes with it";
  mouse.MoveTo(Centre(plain));
  PumpPending();
  EXPECT_EQ(plain.pclGetHalo(), nullptr);
}

TEST_F(ButtonTest, AClickWhoseCodeDestroysTheButtonEndsQuietly) {
  Open();
  CChampBouton& button = Add(L"Close", RECT{20, 20, 120, 48});
  recorder.onEvent = [&](int32_t event) {
    // The window is destroyed from inside the click event, while the button is still handling the
    // release. What the button does after raising the event must not count on its window being
    // there.
    if (event == ox::kEventClick) button.DetruitFenetre();
  };
  mouse.Click(Centre(button));
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventClick) == 1; }));
  PumpPending();
  // The button object itself is still alive here; its handle has been cleared along with the
  // window.
  EXPECT_EQ(button.hGetHwnd(), nullptr);
}

// ---- Showing

// Counts the layout requests that reach a window, in the order the window receives them.
class LayoutRequests {
 public:
  explicit LayoutRequests(HWND hwnd) : hwnd_(hwnd) {
    // The call answers with the procedure it replaces, which is kept for two uses: passing the
    // messages on, and putting it back at the end.
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LayoutRequests::Procedure)));
    current_ = this;
  }
  ~LayoutRequests() {
    // The old procedure goes back before current_ is cleared, because Procedure reads current_ for
    // each message it receives.
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    current_ = nullptr;
  }
  int count = 0;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The request is counted and then passed on, so the window still lays itself out as it would
    // without the counter.
    if (message == ox::kMessageLayout) ++current_->count;
    return CallWindowProcW(current_->previous_, hwnd, message, wParam, lParam);
  }
  // A window procedure gets no pointer to its object, so the object in use is found through this
  // static. That allows one counter at a time.
  static inline LayoutRequests* current_ = nullptr;
  HWND hwnd_;
  WNDPROC previous_ = nullptr;
};

// A button that grows with its content has its window lay out again when it appears, once the current message is
// done; a plain button, a button shown again while shown, and a layout's own batch ask for nothing.
TEST_F(ButtonTest, AButtonThatGrowsWithItsContentHasItsWindowLayOutWhenShown) {
  Open();
  CChampBouton& grows = Add(L"Grows", RECT{20, 20, 100, 44});
  CChampBouton& plain = Add(L"Plain", RECT{110, 20, 190, 44});
  CValeur yes(true);
  grows.SetProprieteParId(Property::GrowWithContent, yes);
  // Setting the property may leave work in the queue. It is handled before the counter is put in
  // place, so that it is not taken for an effect of the showing.
  PumpPending();
  LayoutRequests requests(window->hGetHwnd());
  struct Case {
    const char* name;
    CChampBouton* button;
    bool hiddenFirst;
    int expected;
  };
  // The order of the cases matters: the first one leaves the growing button visible, and the
  // second one relies on that to show it once more.
  for (const Case& c : {Case{"hidden, grows", &grows, true, 1}, Case{"shown, grows", &grows, false, 0},
                        Case{"hidden, plain", &plain, true, 0}}) {
    if (c.hiddenFirst) c.button->MontreFenetre(SW_HIDE);
    PumpPending();
    // The count restarts after the hiding has been handled, so that what is counted comes from the
    // showing alone.
    requests.count = 0;
    c.button->MontreFenetre(SW_SHOW);
    // Asked for, not run inside the showing.
    EXPECT_EQ(requests.count, 0) << c.name;
    PumpPending();
    EXPECT_EQ(requests.count, c.expected) << c.name;
    EXPECT_TRUE(IsWindowVisible(c.button->hGetHwnd()));
  }
  grows.MontreFenetre(SW_HIDE);
  PumpPending();
  requests.count = 0;
  // The batch is passed by address, as DeferWindowPos may answer with a new handle that has to
  // replace the old one. The button appears when EndDeferWindowPos applies the batch, which is why
  // its visibility is tested after that.
  HDWP batch = BeginDeferWindowPos(1);
  grows.SetVisibiliteFenetre(SW_SHOW, &batch, window->hGetHwnd());
  EndDeferWindowPos(batch);
  PumpPending();
  EXPECT_EQ(requests.count, 0);
  EXPECT_TRUE(IsWindowVisible(grows.hGetHwnd()));
}

TEST_F(ButtonTest, SpacePressedAndReleasedClicksOnce) {
  Open();
  CChampBouton& button = Add(L"Send", RECT{20, 20, 120, 48});
  // Keyboard input goes to the focused window of the foreground thread, so the window has to be in
  // front before the button takes the focus and Space is pressed.
  SetForegroundWindow(window->hGetHwnd());
  SetFocus(button.hGetHwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == button.hGetHwnd(); }));
  keyboard.Press(VK_SPACE);
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventClick) >= 1; }));
  PumpPending();
  EXPECT_EQ(recorder.Count(ox::kEventClick), 1);
  // Space released without a press of its own does nothing.
  SendMessageW(button.hGetHwnd(), WM_KEYUP, VK_SPACE, 0xC0000001);
  // The key-up was sent and not posted, so the button has already handled it when the count is
  // read.
  EXPECT_EQ(recorder.Count(ox::kEventClick), 1);
}

TEST_F(ButtonTest, AButtonMadeInactiveWhilePressedLetsTheMouseGo) {
  Open();
  CChampBouton& button = Add(L"Send", RECT{20, 20, 120, 48});
  mouse.Press(Centre(button));
  ASSERT_TRUE(PumpUntil([&] { return GetCapture() == button.hGetHwnd(); }));
  button.SetEtat(ox::kStateGreyed);
  // No message is pumped between the change of state and this line: the mouse has to be let go
  // within SetEtat itself.
  EXPECT_NE(GetCapture(), button.hGetHwnd());
  EXPECT_NE(button.nGetEtatVisuel(ox::kRequestFace), ox::kVisualPressed);
  // The release comes while the button is greyed. It must not be kept for later, or the click
  // would come once the button is active again.
  mouse.Release(Centre(button));
  PumpPending();
  button.SetEtat(ox::kStateActive);
  PumpPending();
  EXPECT_EQ(recorder.Count(ox::kEventClick), 0);
}

TEST_F(ButtonTest, SplitButtonArrowRaisesArrowClickAndFaceRaisesClick) {
  Open();
  CChampBouton& button = Add(L"Print", RECT{20, 20, 140, 28 + 20});
  button.SetModeMenu(ox::kMenuSplit);
  Settle();
  CVueChampBouton_Win32* view = button.pclGetVueBouton();
  // The rectangle of the arrow is in client coordinates, and is read after the change of mode has
  // been settled; without a menu part the points worked out from it below would mean nothing.
  const RECT menu = view->GetRectMenu();
  ASSERT_GT(menu.right, menu.left);
  mouse.MoveTo(At(button, 10, 10));
  mouse.MoveTo(At(button, (menu.left + menu.right) / 2, (menu.top + menu.bottom) / 2));
  ASSERT_TRUE(PumpUntil([&] { return button.bFlecheSurvolee(); }));
  mouse.Click(At(button, (menu.left + menu.right) / 2, (menu.top + menu.bottom) / 2));
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventArrowClick) == 1; }));
  EXPECT_EQ(recorder.Count(ox::kEventClick), 0);
  // Back on the face, the pointer has to clear the arrow's hover before the click, because the
  // place of the click decides which of the two events is raised.
  mouse.MoveTo(At(button, 12, 12));
  ASSERT_TRUE(PumpUntil([&] { return !button.bFlecheSurvolee(); }));
  mouse.Click(At(button, 12, 12));
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventClick) == 1; }));
  EXPECT_EQ(recorder.Count(ox::kEventArrowClick), 1);
  mouse.MoveTo(At(button, (menu.left + menu.right) / 2, (menu.top + menu.bottom) / 2));
  ASSERT_TRUE(PumpUntil([&] { return button.bFlecheSurvolee(); }));
  Look(button);
  ox::test::SaveWindowSheet(window->hGetHwnd(), L"button_split_arrow_hover");
}

TEST_F(ButtonTest, AContentImageStandsBeforeTheCaption) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  const std::wstring strip = WriteStrip(16);
  Open();
  CChampBouton& button = Add(L"Print", RECT{20, 20, 140, 52});
  GiveStrip(button, Property::ImageStateCount, Property::Image, strip);
  ASSERT_NE(button.pclGetImageValeur(), nullptr);
  const RECT image = button.pclGetVueBouton()->GetRectImage();
  const RECT text = button.pclGetVueBouton()->GetRectTexte();
  // The strip is 80 wide and holds five states, so the image takes the width of one cell, 16.
  EXPECT_EQ(image.right - image.left, 16);
  EXPECT_LE(image.right, text.left) << "the image stands before the caption";
  // The pointer is moved away first, so that the normal state is drawn and its cell, the first of
  // the strip, is the one expected in the pixel test.
  mouse.MoveTo(Outside(button));
  PumpUntil([&] { return button.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualNormal; });
  const Capture look = Look(button);
  ox::test::SaveWindowSheet(window->hGetHwnd(), L"button_content_image");
  EXPECT_TRUE(Near(look.Pixel(POINT{(image.left + image.right) / 2, (image.top + image.bottom) / 2}), kStripColours[0],
                   kColourTolerance));
  DeleteFileW(strip.c_str());
}

// An image object of the language given as the button's value shows its own picture, shared with the object.
TEST_F(ButtonTest, AnImageObjectGivenAsContentShowsItsPicture) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  // Blue and red change places with respect to the shared strip, so the first cell is blue here
  // and cannot be mistaken for that of the other tests.
  const COLORREF colours[5] = {RGB(0, 0, 200), RGB(0, 160, 0), RGB(128, 128, 128), RGB(200, 0, 0), RGB(230, 200, 0)};
  const std::wstring strip = WriteStrip(colours, 16);
  Open();
  CChampBouton& button = Add(L"Print", RECT{20, 20, 160, 52});
  IImagePeintre* picture = pclCreeImageDepuisValeur(CValeur(strip.c_str()));
  ASSERT_NE(picture, nullptr);
  auto* object = new CImageValeur(nullptr);
  object->SetImage(picture);
  CValeur value;
  object->StockeDans(value);
  // The value holds its own reference once the object is stored in it, so the reference from new
  // is given back and the value alone keeps the object alive.
  object->Release();
  SIZE size{};
  IImagePeintre* given = button.pclValeurVersImage(value, size, 0);
  EXPECT_EQ(given, picture) << "the object's own picture, shared";
  // The size is that of the whole picture, five cells of 16 by 16, and not that of a single state.
  EXPECT_EQ(size.cx, 80);
  EXPECT_EQ(size.cy, 16);
  // The picture comes back with a reference for the caller, even though it is the object's own. It
  // has to be released here, apart from the reference that the test holds from creating it.
  if (given) given->nLibere();
  // Given as the button's value, the object's picture becomes the content image.
  button.SetProprieteParId(Property::Value, value);
  ASSERT_EQ(button.pclGetImageValeur(), picture);
  const RECT image = button.pclGetVueBouton()->GetRectImage();
  EXPECT_GT(image.right, image.left);
  const Capture look = Look(button);
  // Four pixels from the left edge is inside the first cell, which is 16 wide.
  EXPECT_TRUE(Near(look.Pixel(POINT{image.left + 4, (image.top + image.bottom) / 2}), colours[0], kColourTolerance));
  picture->nLibere();
  DeleteFileW(strip.c_str());
}

// A content that is a marked-up text with a picture item is drawn in the image's place, centred on the face.
TEST_F(ButtonTest, AMarkedUpContentIsDrawnInTheMiddleOfTheFace) {
  Open();
  CChampBouton& button = Add(L"", RECT{20, 20, 140, 60});
  // The empty face is captured first, to give the background colour that the drawn words are told
  // apart from.
  const Capture before = Look(button);
  CValeur content(
      L"\x1B"
      L"B[Nnone]WWW");
  button.SetProprieteParId(Property::Image, content);
  const Capture after = Look(button);
  const int32_t w = button.Geometrie().nLargeurClient, h = button.Geometrie().nHauteurClient;
  const RECT middle{w / 2 - 20, h / 2 - 8, w / 2 + 20, h / 2 + 8};
  const COLORREF face = before.Pixel(POINT{w / 2, h / 2});
  // The middle area is 40 by 16, that is 640 pixels. Taking away those that are still close to the
  // face's colour leaves the ones drawn on, and more than 10 are asked for.
  EXPECT_GT((middle.right - middle.left) * (middle.bottom - middle.top) - after.Count(middle, face, 8), 10)
      << "its words show in the middle";
  // The check starts 3 pixels in, so that the border of the face does not count as content.
  EXPECT_TRUE(after.RegionIs(RECT{3, 3, 20, h - 3}, face, 8)) << "and nothing at the side";
}

// A caption at the top of the face has the content image centred in the room below it, one at the bottom in the
// room above it; the caption keeps the face's whole width.
TEST_F(ButtonTest, AContentImageGoesUnderACaptionAtTheTopAndOverOneAtTheBottom) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  const std::wstring strip = WriteStrip(16);
  Open();
  CChampBouton& button = Add(L"Print", RECT{20, 20, 140, 80});
  GiveStrip(button, Property::ImageStateCount, Property::Image, strip);
  ASSERT_NE(button.pclGetImageValeur(), nullptr);
  const int32_t w = button.Geometrie().nLargeurClient, h = button.Geometrie().nHauteurClient;
  for (const uint32_t vertical : {uint32_t(ox::kHaut), uint32_t(ox::kBas)}) {
    // The alignment is given to all the states of the style, so the result does not depend on the
    // state the button happens to be in.
    for (int32_t n = 0; n < ox::kEtatsBouton; ++n) button.EtatStyle(n).style.SetAlignement(vertical, ox::kCentre);
    CVueChampBouton_Win32& view = *button.pclGetVueBouton();
    // The styles were changed directly, so the layout is worked out again before its rectangles
    // are read.
    view.CalculeDisposition();
    const RECT image = view.GetRectImage(), text = view.GetRectTexte();
    EXPECT_NEAR((image.left + image.right) / 2, w / 2, 1) << vertical;
    if (vertical == ox::kHaut)
      EXPECT_GT((image.top + image.bottom) / 2, h / 2) << "under the caption";
    else
      EXPECT_LT((image.top + image.bottom) / 2, h / 2) << "over the caption";
    // The image is 16 wide and centred. A caption that starts to the left of it has not been
    // pushed aside to make room, as it is when the two stand side by side.
    EXPECT_LT(text.left, image.left) << "the caption keeps the width";
  }
  DeleteFileW(strip.c_str());
}

// The space between the content image and the caption is kept at 96 dpi and shown at the window's.
TEST_F(ButtonTest, TheSpaceBetweenImageAndCaptionFollowsTheDpi) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  const std::wstring strip = WriteStrip(16);
  constexpr int32_t kSpace96 = 20;
  Open(144);
  CChampBouton& button = Add(L"Print", RECT{20, 20, 220, 52});
  button.pclGetStyleBouton()->SetEspacementTexte(kSpace96);
  GiveStrip(button, Property::ImageStateCount, Property::Image, strip);
  ASSERT_NE(button.pclGetImageValeur(), nullptr);
  Look(button);
  const RECT image = button.pclGetVueBouton()->GetRectImage();
  const RECT text = button.pclGetVueBouton()->GetRectTexte();
  // 20 at 96 dpi is 30 at 144. The gap may be wider than that, since the caption is placed within
  // its own rectangle, but it may not be narrower.
  EXPECT_GE(text.left - image.right, MulDiv(kSpace96, 144, 96));
  DeleteFileW(strip.c_str());
}

// The default sizes: a square button 24 wide, a text button its caption's width and 24 more, both 22 high; an
// associated menu adds room for its arrow. All at 96 dpi, scaled; another kind gives nothing.
class ButtonDefaultSize : public ButtonTest, public ::testing::WithParamInterface<int> {};

TEST_P(ButtonDefaultSize, FollowsTheKindTheCaptionTheMenuArrowAndTheDpi) {
  const int dpi = GetParam();
  Open(dpi);
  CChampBouton& button = Add(L"", RECT{20, 20, 220, 52});
  const auto scaled = [&](int n) { return MulDiv(n, dpi, 96); };
  for (const int32_t mode : {ox::kMenuNone, ox::kMenuOnClick, ox::kMenuSplit}) {
    SCOPED_TRACE(mode);
    button.SetModeMenu(mode);
    // The arrow's 11 is scaled and the 3 beside it is not. At 96 dpi this gives 14; at 144 dpi
    // 16.5 is rounded to 17 by MulDiv, and the total is 20.
    const int arrow = mode == ox::kMenuNone ? 0 : scaled(11) + 3;
    SIZE size{};
    ASSERT_TRUE(button.bTailleDefaut(ox::kDefaultSizeSquare, size));
    EXPECT_EQ(size.cx, scaled(24) + arrow);
    EXPECT_EQ(size.cy, scaled(22));
    // The turn before ended with a caption, which is cleared so that the width without text is
    // measured for each menu mode.
    button.SetLibelle(L"");
    ASSERT_TRUE(button.bTailleDefaut(ox::kDefaultSizeText, size));
    // Without a caption the width of 24 is made of 16 that scale and 8 that do not: 24 at 96 dpi,
    // but 32 and not 36 at 144.
    EXPECT_EQ(size.cx, scaled(16) + 8 + arrow) << "no caption";
    EXPECT_EQ(size.cy, scaled(22));
    // A caption adds its width.
    button.SetLibelle(L"Save");
    SIZE saved{};
    ASSERT_TRUE(button.bTailleDefaut(ox::kDefaultSizeText, saved));
    EXPECT_GT(saved.cx, size.cx);
    EXPECT_EQ(saved.cy, size.cy);
    // An unknown kind of size is refused by the answer false, not by an exception.
    EXPECT_FALSE(button.bTailleDefaut(3, size));
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, ButtonDefaultSize, ::testing::Values(96, 144));

// ---- Looks

struct LookCase {
  int dpi;
  // Chooses between the two ways of drawing the face through the style's option; both have to show
  // all the states apart.
  bool themed;
  const wchar_t* sheet;
};

class ButtonLookTest : public ButtonTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ButtonLookTest, NormalHoverPressedAndGreyedLookDifferent) {
  const LookCase& c = GetParam();
  Open(c.dpi);
  CChampBouton& button = Add(L"Send", RECT{20, 20, 120, 50});
  button.pclGetStyleBouton()->SetOption(c.themed);
  mouse.MoveTo(Outside(button));
  PumpUntil([&] { return button.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualNormal; });
  // The captures are kept and compared at the end, after all the states have been visited, because
  // hover and pressed have to differ from each other as well as from normal.
  const Capture normal = Look(button);
  ox::test::SaveWindowSheet(window->hGetHwnd(), (std::wstring(c.sheet) + L"_normal").c_str());
  mouse.MoveTo(Centre(button));
  ASSERT_TRUE(PumpUntil([&] { return button.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualHover; }));
  const Capture hover = Look(button);
  ox::test::SaveWindowSheet(window->hGetHwnd(), (std::wstring(c.sheet) + L"_hover").c_str());
  mouse.Press(Centre(button));
  ASSERT_TRUE(PumpUntil([&] { return button.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualPressed; }));
  const Capture pressed = Look(button);
  ox::test::SaveWindowSheet(window->hGetHwnd(), (std::wstring(c.sheet) + L"_pressed").c_str());
  // The mouse is released off the button so that the press does not turn into a click; the last
  // line of the test checks that none was raised.
  mouse.Release(Outside(button));
  // The button is greyed only after it has let go of the mouse, so that the last look owes nothing
  // to the press.
  PumpUntil([&] { return GetCapture() == nullptr; });
  button.SetEtat(ox::kStateGreyed);
  const Capture greyed = Look(button);
  ox::test::SaveWindowSheet(window->hGetHwnd(), (std::wstring(c.sheet) + L"_greyed").c_str());

  const RECT all{0, 0, normal.Width(), normal.Height()};
  EXPECT_FALSE(normal.SameAs(all, hover, POINT{0, 0})) << "hover";
  EXPECT_FALSE(normal.SameAs(all, pressed, POINT{0, 0})) << "pressed";
  EXPECT_FALSE(hover.SameAs(all, pressed, POINT{0, 0})) << "hover and pressed";
  EXPECT_FALSE(normal.SameAs(all, greyed, POINT{0, 0})) << "greyed";
  // The button is 100 wide at 96 dpi and so 150 at 144. This makes sure that the pictures compared
  // were taken at the scale of the case.
  EXPECT_EQ(normal.Width(), MulDiv(100, c.dpi, 96));
  EXPECT_EQ(recorder.Count(ox::kEventClick), 0);
}

INSTANTIATE_TEST_SUITE_P(Dpi, ButtonLookTest,
                         ::testing::Values(LookCase{96, false, L"button_96"}, LookCase{144, false, L"button_144"},
                                           LookCase{96, true, L"button_96_themed"},
                                           LookCase{144, true, L"button_144_themed"}));

TEST_F(ButtonTest, AFiveStateStripShowsTheCellOfEachState) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  const std::wstring strip = WriteStrip(30);
  Open();
  CChampBouton& button = Add(L"", RECT{20, 20, 80, 60});
  GiveStrip(button, Property::ButtonImageStateCount, Property::ButtonImage, strip);
  ASSERT_NE(button.pclGetImage(), nullptr);
  mouse.MoveTo(Outside(button));
  PumpUntil([&] { return button.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualNormal; });
  const POINT middle{button.Geometrie().nLargeurClient / 2, button.Geometrie().nHauteurClient / 2};
  // The order of the cells is not the order of the visits: normal is cell 0, pressed 1, greyed 2,
  // default 3 and hover 4. The index into kStripColours is the cell's place in the strip.
  EXPECT_TRUE(Near(Look(button).Pixel(middle), kStripColours[0], kColourTolerance)) << "normal";
  mouse.MoveTo(Centre(button));
  ASSERT_TRUE(PumpUntil([&] { return button.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualHover; }));
  EXPECT_TRUE(Near(Look(button).Pixel(middle), kStripColours[4], kColourTolerance)) << "hover";
  mouse.Press(Centre(button));
  ASSERT_TRUE(PumpUntil([&] { return button.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualPressed; }));
  EXPECT_TRUE(Near(Look(button).Pixel(middle), kStripColours[1], kColourTolerance)) << "pressed";
  mouse.Release(Outside(button));
  PumpUntil([&] { return GetCapture() == nullptr; });
  // The standard message that a dialog sends to mark its default button. The button has to take it
  // although it is drawn by the library.
  SendMessageW(button.hGetHwnd(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  // The pointer has to be off the face, since hover has a cell of its own and would show in place
  // of the default one.
  mouse.MoveTo(Outside(button));
  PumpUntil([&] { return button.nGetEtatVisuel(ox::kRequestFace) == ox::kVisualDefault; });
  EXPECT_TRUE(Near(Look(button).Pixel(middle), kStripColours[3], kColourTolerance)) << "default";
  button.SetEtat(ox::kStateGreyed);
  EXPECT_TRUE(Near(Look(button).Pixel(middle), kStripColours[2], kColourTolerance)) << "greyed";
  ox::test::SaveWindowSheet(window->hGetHwnd(), L"button_strip_greyed");
  DeleteFileW(strip.c_str());
}

// A picture of one cell: a red border 10 pixels wide around a green centre.
std::wstring WriteFramedCell() {
  MemoryBitmap cell(30, 30, RGB(200, 0, 0));
  const RECT centre{10, 10, 20, 20};
  // The temporary brush lives until the end of the full statement, so it is still there while
  // FillRect uses it and is deleted right after.
  FillRect(cell.Dc(), &centre, ox::GdiObject<HBRUSH>(CreateSolidBrush(RGB(0, 160, 0))).get());
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  // This name differs from the strip's, so the two pictures can exist side by side.
  std::wstring path = std::wstring(folder) + L"ox_button_cell.png";
  EXPECT_TRUE(cell.SavePng(path.c_str()));
  return path;
}

// The drawing module keeps what it needs to draw parts of pictures the first time it does.
TEST_F(WarmUp, AThreePartPicture) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  const std::wstring picture = WriteFramedCell();
  Open();
  CChampBouton& button = Add(L"", RECT{20, 20, 140, 50});
  // The button is 30 high, as high as the picture's cell, which is the case where the face is made
  // of three parts.
  button.pclGetStyleBouton()->nModeFond = ox::kFondBouton1;
  CValeur name(picture.c_str());
  button.SetProprieteParId(Property::ButtonImage, name);
  Look(button);
  DeleteFileW(picture.c_str());
}

TEST_F(ButtonTest, ANineZonePictureKeepsItsBorderWhileThePlainOneStretchesIt) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  const std::wstring picture = WriteFramedCell();
  Open();
  CChampBouton& button = Add(L"", RECT{20, 20, 140, 46});
  // As high as its 30-pixel cell, a face in automatic nine zones is drawn in three parts: 7-pixel ends and the
  // 16-pixel middle band (3 red, 10 green, 3 red) stretched between them.
  CChampBouton& low = Add(L"", RECT{20, 70, 140, 100});
  CValeur name(picture.c_str());
  button.pclGetStyleBouton()->nModeFond = ox::kFondBouton2;
  button.SetProprieteParId(Property::ButtonImage, name);
  low.SetProprieteParId(Property::ButtonImage, name);
  ASSERT_NE(button.pclGetImage(), nullptr);
  mouse.MoveTo(Outside(button));
  // Row 13 crosses the green centre in both buttons: rows 10 to 16 of the face 26 high, between
  // borders of 10, and rows 10 to 20 of the one 30 high.
  const int middle = 13;
  // The cell of 30 is stretched to 120, four times its width, and its border of 10 with it: 40
  // pixels, so x = 25 is still red.
  EXPECT_TRUE(Near(Look(low).Pixel(POINT{25, middle}), RGB(200, 0, 0), kColourTolerance))
      << "stretched, the border is 40 wide";
  // The same button goes over to nine zones after its plain look has been checked; its picture is
  // not given again.
  low.pclGetStyleBouton()->nModeFond = ox::kFondBouton2;
  // With the border kept at 10 on each side of 120, the green runs from 10 to 110. That is why 25
  // and 100 are green and 4 is red.
  EXPECT_TRUE(Near(Look(button).Pixel(POINT{25, middle}), RGB(0, 160, 0), kColourTolerance))
      << "in nine zones, it keeps 10";
  EXPECT_TRUE(Near(Look(button).Pixel(POINT{100, middle}), RGB(0, 160, 0), kColourTolerance));
  EXPECT_TRUE(Near(Look(button).Pixel(POINT{4, middle}), RGB(200, 0, 0), kColourTolerance));
  const struct {
    int x;
    // The middle band of 16 is stretched over the 106 pixels between the ends, about 6.6 times.
    // Its 3 red columns reach to about x = 27 and start again at about 93, so 15 and 105 are red
    // and 60 is green.
    COLORREF colour;
  } threeParts[] = {{4, RGB(200, 0, 0)}, {15, RGB(200, 0, 0)}, {60, RGB(0, 160, 0)}, {105, RGB(200, 0, 0)}};
  const Capture lowLook = Look(low);
  for (const auto& c : threeParts)
    EXPECT_TRUE(Near(lowLook.Pixel(POINT{c.x, middle}), c.colour, kColourTolerance)) << "three parts at " << c.x;
  ox::test::SaveWindowSheet(window->hGetHwnd(), L"button_nine_zones");
  DeleteFileW(picture.c_str());
}

// A host of state images whose strip is a picture of the drawing module.
class PictureHost : public CHoteImagesEtats {
 public:
  void GetTailleContenu(SIZE& size) override { size = SIZE{20, 20}; }
  CAnimationsEtats* pclGetAnimations() override { return &table; }
  int32_t nGetEtatVisuelHote(int32_t) override { return 0; }
  void RecalculeDisposition() override {}
  IImagePeintre* pclChargeSource() override {
    // Each call makes a new picture of 100 by 40, five cells of 20 across. If its surface cannot
    // be made, the picture is released here and null tells the host's user that there is nothing
    // to draw.
    IImagePeintre* picture = pclCreeImagePeintre();
    if (picture && !picture->bCreeSurface(100, 40)) {
      picture->nLibere();
      return nullptr;
    }
    return picture;
  }
  bool bHotePasPret() override { return false; }
  void RedessineHote() override {}
  bool bEtatInterrupteur(bool&) override { return false; }
  int32_t nGetNombreEtatsImage() override { return 5; }
  int32_t nGetNombreEtatsMax() override { return 5; }
  HWND hGetFenetreMinuterie() override { return nullptr; }
  const wchar_t* pszGetNomSource() override { return L""; }
  CAnimationsEtats table;
};

TEST_F(ButtonTest, AFrameCountOutOfAllProportionCutsNoMoreCellsThanTheStripHasRows) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  PictureHost host;
  // A count like this could come from a damaged description. Taken as it stands it would ask for
  // two billion cells, so it has to be limited by the height of the picture.
  host.table.pclGetEtat(ox::kImageNormal)->SetImages(2000000000);
  host.table.pclGetEtat(ox::kImagePressed)->SetImages(4);
  CImagesEtats images;
  images.AttacheHote(&host);
  images.Prepare();
  EXPECT_EQ(images.nGetCellules(ox::kImageNormal), 40) << "one per row of pixels of a strip 40 high";
  // A count that the 40 rows can hold is left alone, so the limit does not touch ordinary strips.
  EXPECT_EQ(images.nGetCellules(ox::kImagePressed), 4);
  images.DetacheHote();
}

// ---- Window queries and keys

TEST_F(ButtonTest, GetTextCopiesWhatFitsAndAnswersWhatItCopied) {
  Open();
  CChampBouton& button = Add(L"0123456789", RECT{20, 20, 120, 48});
  // The buffer is filled with letters and has no terminator, so the comparison below holds only if
  // the button writes one itself.
  wchar_t buffer[5] = {L'x', L'x', L'x', L'x', L'x'};
  // The size passed with WM_GETTEXT includes the terminator, so room for 5 gives 4 characters, and
  // the answer does not count the terminator.
  EXPECT_EQ(SendMessageW(button.hGetHwnd(), WM_GETTEXT, 5, LPARAM(buffer)), 4);
  EXPECT_STREQ(buffer, L"0123");
  EXPECT_EQ(SendMessageW(button.hGetHwnd(), WM_GETTEXT, 0, LPARAM(buffer)), 0);
  // The length is that of the whole caption, whatever a previous call was able to copy.
  EXPECT_EQ(SendMessageW(button.hGetHwnd(), WM_GETTEXTLENGTH, 0, 0), 10);
  EXPECT_EQ(SendMessageW(button.hGetHwnd(), WM_SETTEXT, 0, LPARAM(L"Other")), 1);
  EXPECT_STREQ(button.sGetLibelle().pszOuVide(), L"Other");
}

TEST_F(ButtonTest, EnterEscapeAndF1AreClaimedByTheirButtons) {
  Open();
  CChampBouton& ok = Add(L"OK", RECT{20, 20, 100, 44});
  CChampBouton& cancel = Add(L"Cancel", RECT{110, 20, 190, 44});
  CChampBouton& help = Add(L"Help", RECT{200, 20, 280, 44});
  cancel.SetGenre(ox::kButtonCancel);
  help.SetGenre(ox::kButtonHelp);
  // An ordinary button does not claim Enter until it becomes the default one, whereas Escape and
  // F1 go by the kind of the button.
  EXPECT_FALSE(ok.bRevendiqueTouche(VK_RETURN, 0));
  ok.DevientBoutonDefaut();
  EXPECT_TRUE(ok.bRevendiqueTouche(VK_RETURN, 0));
  // The dialog code is how Windows asks a control whether it is the default button, so it has to
  // agree with the button's own answer on Enter.
  EXPECT_EQ(SendMessageW(ok.hGetHwnd(), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
  EXPECT_FALSE(cancel.bRevendiqueTouche(VK_RETURN, 0));
  EXPECT_TRUE(cancel.bRevendiqueTouche(VK_ESCAPE, 0));
  EXPECT_FALSE(ok.bRevendiqueTouche(VK_ESCAPE, 0));
  EXPECT_TRUE(help.bRevendiqueTouche(VK_F1, 0));
  EXPECT_FALSE(cancel.bRevendiqueTouche(VK_F1, 0));
  // The default moves to the button that takes it.
  cancel.DevientBoutonDefaut();
  // Nothing is called on the first button: it loses the default because another button of the
  // window took it.
  EXPECT_FALSE(ok.bEstBoutonDefautActif());
  EXPECT_TRUE(cancel.bEstBoutonDefautActif());
}

TEST_F(ButtonTest, ARoundButtonLetsCornersThroughAndWritesInItsInscribedSquare) {
  Open();
  CChampBouton& button = Add(L"Go", RECT{20, 20, 120, 80});
  for (int n = 0; n < ox::kEtatsBouton; ++n) button.EtatStyle(n).cadre.SetGenre(ox::kFrameCircle);
  // The circle in 100 by 60 has its centre at 50, 30 and a radius of 30. Half the side of its
  // inscribed square is 30 / 1.414 = 21.2, and the rectangle takes 22 each way: 28 to 72 and 8 to
  // 52.
  const RECT square = button.pclGetVueBouton()->GetRectInscrit(RECT{0, 0, 100, 60});
  EXPECT_EQ(square.left, 28);
  EXPECT_EQ(square.top, 8);
  EXPECT_EQ(square.right, 72);
  EXPECT_EQ(square.bottom, 52);
  button.Dispose();
  const POINT corner = At(button, 2, 2);
  const POINT centre = Centre(button);
  // WM_NCHITTEST takes screen coordinates, which At gives. HTTRANSPARENT passes the mouse on to
  // the window underneath, so a click in the corner does not belong to the round button.
  EXPECT_EQ(SendMessageW(button.hGetHwnd(), WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTTRANSPARENT);
  EXPECT_NE(SendMessageW(button.hGetHwnd(), WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y)), HTTRANSPARENT);
}

// A default split button's face and focus drawn off screen, once.
TEST_F(WarmUp, ADefaultSplitButtonOffScreen) {
  Open();
  CChampBouton& button = Add(L"Save", RECT{20, 20, 140, 50});
  button.DevientBoutonDefaut();
  button.SetModeMenu(ox::kMenuSplit);
  // The same calls into a bitmap are made by the test of the default frame and the focus rectangle
  // further down, which finds its drawing objects already made by this one.
  MemoryBitmap bitmap(button.Geometrie().nLargeurClient, button.Geometrie().nHauteurClient);
  CContexteDessin contexte(bitmap.Dc(), POINT{}, 0);
  button.pclGetVueBouton()->DessineFond(contexte);
  button.pclGetVueBouton()->DessineFocus(contexte);
}

// A change of scale gives a named button image the window's DPI (and zoom) as its scale, so that a three-part
// picture tiles its band at 144 dpi; a button without a named picture keeps its parameters as they are.
TEST_F(ButtonTest, AChangeOfScaleScalesANamedButtonImageByTheDpi) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  const std::wstring strip = WriteStrip(16);
  Open(144);
  CChampBouton& plain = Add(L"Plain", RECT{20, 60, 120, 90});
  CChampBouton& button = Add(L"Print", RECT{20, 20, 120, 50});
  CValeur name(strip.c_str());
  button.SetProprieteParId(Property::ButtonImage, name);
  ASSERT_FALSE(button.sGetNomImage().bVide());
  // The numbers describe a zoom of 1 to 1, so a scale of 1.5 can come from the window's 144 dpi
  // alone.
  for (CChampBouton* b : {&button, &plain}) b->ChangeEchelle(stEchelle{0, 1, 1, 1, 1});
  double x = 0, y = 0;
  button.pclGetStyleBouton()->image1.GetEchelle(&x, &y);
  EXPECT_DOUBLE_EQ(x, 1.5);
  EXPECT_DOUBLE_EQ(y, 1.5);
  plain.pclGetStyleBouton()->image1.GetEchelle(&x, &y);
  // The button without a picture name lives in the same window and gets the same call, yet its
  // scale stays at 1.
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_NE(button.pclGetImage(), nullptr) << "the picture is loaded again for the new scale";
  DeleteFileW(strip.c_str());
}

// The parent shows through a button with an icon as content, with a PNG button image drawn as it is with its alpha,
// or with a state frame cut out by a region; not through a plain one.
TEST_F(ButtonTest, TheParentShowsThroughIconsAlphaPicturesAndCutOutFrames) {
  Open();
  CChampBouton& button = Add(L"Go", RECT{20, 20, 120, 50});
  CElementStyleBouton& style = *button.pclGetStyleBouton();
  CVueChampBouton_Win32& view = *button.pclGetVueBouton();
  EXPECT_FALSE(view.bCadreParRegion());
  // The answers below change with the names given and with the style; no picture has to be loaded
  // for them.
  CValeur icon(L"missing.ico"), none(L""), png(L"missing.png");
  button.SetProprieteParId(Property::Image, icon);
  EXPECT_TRUE(view.bCadreParRegion()) << "an icon as content";
  // The icon is taken away before the next case, so that each positive answer has a single cause.
  button.SetProprieteParId(Property::Image, none);
  button.SetProprieteParId(Property::ButtonImage, png);
  style.image1.nOptions |= ox::kImageOptionQuality;
  EXPECT_TRUE(view.bCadreParRegion()) << "a PNG drawn with its alpha";
  // The quality option is still set here, so the nine-zone mode alone is what turns the answer
  // back to false.
  style.SetModeFond(ox::kFondNeufZones);
  EXPECT_FALSE(view.bCadreParRegion()) << "a nine-zone PNG covers the face";
  style.SetModeFond(ox::kFondBouton0);
  style.image1.nOptions &= ~ox::kImageOptionQuality;
  EXPECT_FALSE(view.bCadreParRegion());
  // One round state out of all of them is enough, as the button may come to that state at any
  // time.
  style.etat(2).cadre.SetGenre(ox::kFrameCircle);
  EXPECT_TRUE(view.bCadreParRegion()) << "a round pressed frame is cut out by a region";
  // The call goes through the base view, as the code common to all controls makes it, and must
  // reach the button's own answer.
  EXPECT_TRUE(static_cast<CVueChamp_Win32&>(view).bCadreParRegion()) << "the view's own query";
}

// The button itself answers whether its parent must be painted behind it: a round face, a PNG picture still to be
// loaded or a strip of several states let it through; a plain classic face covers it.
TEST_F(ButtonTest, ItsParentShowsThroughARoundFaceAndAPictureWithSeveralStates) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  Open();
  CChampBouton& button = Add(L"Go", RECT{20, 20, 120, 50});
  CElementStyleBouton& style = *button.pclGetStyleBouton();
  style.SetOption(false);
  EXPECT_FALSE(button.bFondTransparent()) << "a plain face";
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) style.etat(n).cadre.SetGenre(ox::kFrameCircle);
  EXPECT_TRUE(button.bFondTransparent()) << "a round face";
  // The ordinary frames are put back, or the round face would go on giving the positive answer
  // that the strip has to earn.
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) style.etat(n).cadre.SetGenre(ox::kFrameBackground);
  const std::wstring strip = WriteStrip(16);
  CValeur name(strip.c_str());
  button.SetProprieteParId(Property::ButtonImage, name);
  CValeur five(5);
  button.SetProprieteParId(Property::ButtonImageStateCount, five);
  ASSERT_NE(button.pclGetImage(), nullptr);
  EXPECT_TRUE(button.bFondTransparent()) << "a strip of five states";
  DeleteFileW(strip.c_str());
}

// The style's default-frame and focus-cue settings: the default button's outline needs both, the focus rectangle
// the second, and the focus rectangle runs over the whole face, a split button's menu part included.
TEST_F(ButtonTest, TheDefaultFrameAndTheFocusRectangleFollowTheStylesSettings) {
  Open();
  CChampBouton& button = Add(L"Save", RECT{20, 20, 140, 50});
  button.DevientBoutonDefaut();
  button.SetModeMenu(ox::kMenuSplit);
  CElementStyleBouton& style = *button.pclGetStyleBouton();
  // Red is a colour that the face does not otherwise use, so each pure red pixel counted below
  // belongs to the default outline.
  style.nCouleurContour = RGB(255, 0, 0);
  struct Case {
    int32_t markDefault, focusCues;
    bool frame, focus;
  };
  // With both settings on, the outline and the focus rectangle show. Without the first the outline
  // goes; without the second both go, because the outline needs the two.
  for (const Case c : {Case{1, 1, true, true}, Case{0, 1, false, true}, Case{1, 0, false, false}}) {
    style.nReglage3 = c.markDefault;
    style.nReglage4 = c.focusCues;
    CVueChampBouton_Win32& view = *button.pclGetVueBouton();
    const int w = button.Geometrie().nLargeurClient, h = button.Geometrie().nHauteurClient;
    // The bitmaps are made anew for each case, so pixels left by one combination cannot be counted
    // in the next.
    MemoryBitmap face(w, h);
    CContexteDessin onFace(face.Dc(), POINT{}, 0);
    view.DessineFond(onFace);
    int red = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) red += face.Pixel(x, y) == RGB(255, 0, 0) ? 1 : 0;
    EXPECT_EQ(red > 0, c.frame) << c.markDefault << c.focusCues << ": " << red << " red pixels";
    MemoryBitmap focus(w, h);
    CContexteDessin onFocus(focus.Dc(), POINT{}, 0);
    view.DessineFocus(onFocus);
    const RECT menu = view.GetRectMenu();
    // The menu part must have some width, otherwise no pixel could fall inside it and the last
    // check would say nothing.
    ASSERT_LT(menu.left, menu.right);
    int inMenu = 0, all = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (focus.Pixel(x, y) != RGB(255, 255, 255)) {
          // The focus bitmap starts white, so a pixel of another colour has been drawn by
          // DessineFocus.
          ++all;
          inMenu += x >= menu.left && x < menu.right ? 1 : 0;
        }
    EXPECT_EQ(all > 0, c.focus) << c.markDefault << c.focusCues;
    EXPECT_EQ(inMenu > 0, c.focus) << "the focus rectangle crosses the menu part";
  }
}

// ---- Properties

CChampBouton* NewButton() {
  CObjet* object = nullptr;
  // The factory hands over one reference. Whoever calls this has to give it back with
  // nLibereReference, since no window owns the button.
  EXPECT_EQ(pclCreeChampParType(ox::kButtonType, &object), S_OK);
  return static_cast<CChampBouton*>(object);
}

TEST(ButtonProperties, CountsAreClampedAndUnknownKindsIgnored) {
  CChampBouton* button = NewButton();
  // The count is brought into the range 1 to 5 and not refused: 0 and -4 become 1, and 9 becomes
  // 5.
  struct {
    int written, stored;
  } counts[] = {{0, 1}, {9, 5}, {3, 3}, {-4, 1}};
  for (auto c : counts) {
    CValeur value(c.written);
    button->SetProprieteParId(Property::ImageStateCount, value);
    CValeur read;
    button->GetProprieteParId(Property::ImageStateCount, read);
    EXPECT_EQ(nValeurEntier(read), c.stored) << c.written;
  }
  CValeur kind(ox::kButtonCancel);
  button->SetProprieteParId(Property::ButtonKind, kind);
  EXPECT_EQ(button->nGetGenre(), ox::kButtonCancel);
  // A change of kind reaches further than the keys: a button made a Cancel button also leaves the
  // tab order.
  EXPECT_FALSE(button->bDansOrdreTab());
  // The two numbers stand just outside the kinds 0 to 4. They are dropped without an error, and
  // the kind set before stays.
  for (int bad : {5, -1}) {
    CValeur value(bad);
    button->SetProprieteParId(Property::ButtonKind, value);
    EXPECT_EQ(button->nGetGenre(), ox::kButtonCancel);
  }
  CValeur user(1);
  EXPECT_THROW(button->SetProprieteParId(Property::UserValue, user), CXPropNomImplemente);
  CValeur events;
  const int32_t* list = button->pnGetListeNumeros1();
  EXPECT_EQ(list[0], 14);
  EXPECT_EQ(list[1], ox::kEventClick);
  EXPECT_EQ(list[2], ox::kEventArrowClick);
  EXPECT_EQ(list[3], -1);
  button->nLibereReference();
}

std::wstring Text(const CValeur& value) {
  CValeur holder;
  // The text may belong to the holder, which goes away at the end of the function, so it is copied
  // into the returned string first.
  return pszValeurEnChaine(value, holder);
}

TEST(ButtonMenu, AMirroredOptionGivesItsCaptionAndImageAndIsHeldUntilTheButtonGoes) {
  CMenu* menu = new CMenu(nullptr, L"", 1, nullptr);
  COptionMenu* option = menu->pclAjouteOption(L"Print all", 7, false, -1);
  option->SetNomImage(L"print.png");
  option->AjouteReference();
  // A reference is added and taken away just to read the count, as the release answers with what
  // is left. The same pair of calls is used again below to compare.
  const int32_t held = option->nLibereReference();

  CChampBouton* button = NewButton();
  button->SetLibelle(L"Print");
  CValeur states(4);
  // The button's own image would have 4 states. While it mirrors an option it shows the option's
  // picture, which has one, and that is the number read back below.
  button->SetProprieteParId(Property::ImageStateCount, states);
  button->RefleteOption(option);
  EXPECT_EQ(button->pclGetOptionRefletee(), option);
  CValeur read;
  button->GetProprieteParId(Property::Caption, read);
  EXPECT_EQ(Text(read), L"Print all");
  button->GetProprieteParId(Property::Image, read);
  EXPECT_EQ(Text(read), L"print.png");
  button->GetProprieteParId(Property::ImageStateCount, read);
  EXPECT_EQ(nValeurEntier(read), 1);
  option->AjouteReference();
  EXPECT_EQ(option->nLibereReference(), held + 1) << "the button holds the option";

  // A button without a caption keeps it empty: only the picture is mirrored.
  CChampBouton* bare = NewButton();
  bare->RefleteOption(option);
  bare->GetProprieteParId(Property::Caption, read);
  EXPECT_EQ(Text(read), L"");
  // Mirroring nothing ends the link and gives the option back at once. The other button still
  // holds it, and gives it back when it goes.
  bare->RefleteOption(nullptr);
  EXPECT_EQ(bare->pclGetOptionRefletee(), nullptr);

  button->nLibereReference();
  bare->nLibereReference();
  option->AjouteReference();
  EXPECT_EQ(option->nLibereReference(), held) << "both let it go";
  // The menu goes last: it owns the option, whose count is still being read on the line before.
  menu->nLibereReference();
}

TEST(ButtonProperties, ImageModesEllipsisAndTheirRefusals) {
  CChampBouton* button = NewButton();
  // A mode that has a letter can be given by the letter's code and reads back as that same code.
  CValeur stretched(int32_t(L'E'));
  button->SetProprieteParId(Property::ImageMode, stretched);
  CValeur read;
  button->GetProprieteParId(Property::ImageMode, read);
  EXPECT_EQ(nValeurEntier(read), int32_t(L'E'));
  CValeur five(5);
  button->SetProprieteParId(Property::ImageMode, five);
  button->GetProprieteParId(Property::ImageMode, read);
  EXPECT_EQ(nValeurEntier(read), 5) << "a mode without a letter reads as its number";
  CValeur unknown(99);
  try {
    // The refusal has to be an exception with this number; if the call came back normally, the
    // next line would record a failure.
    button->SetProprieteParId(Property::ImageMode, unknown);
    ADD_FAILURE() << "mode 99 taken";
  } catch (CXError& error) {
    EXPECT_EQ(error.nIdentifiant, 10080u);
  }
  button->GetProprieteParId(Property::ImageMode, read);
  EXPECT_EQ(nValeurEntier(read), 5) << "nothing changed";
  for (int32_t ellipsis : {0x4000, 0x1234, 0x8000}) {
    CValeur value(ellipsis);
    button->SetProprieteParId(Property::Ellipsis, value);
  }
  button->GetProprieteParId(Property::Ellipsis, read);
  EXPECT_EQ(nValeurEntier(read), 0x8000) << "0x1234 was ignored, 0x8000 taken";
  button->nLibereReference();
}

TEST(ButtonProperties, SizesThatLayoutsAsk) {
  CChampBouton* button = NewButton();
  // Until a preferred size is set, the present width of the button stands in for it.
  button->Geometrie().nLargeur = 80;
  button->Geometrie().nHauteur = 24;
  EXPECT_EQ(button->nGetLargeurPreferee(), 80);
  button->SetTaillePreferee(RECT{10, 10, 110, 40});
  // The preferred size is given as a rectangle of which the extent counts: 110 - 10 = 100 wide and
  // 40 - 10 = 30 high. Its position plays no part.
  EXPECT_EQ(button->nGetLargeurPreferee(), 100);
  EXPECT_EQ(button->nGetHauteurPreferee(), 30);
  struct {
    int32_t option, request;
    // Option 1 answers request 1, and option 2 answers request 2; with option 0 the button answers
    // neither.
    bool fits;
  } cases[] = {{0, 1, false}, {0, 2, false}, {1, 1, true}, {1, 2, false}, {2, 2, true}, {2, 1, false}};
  for (auto c : cases) {
    button->SetOptionZone1(c.option);
    EXPECT_EQ(button->bContenuTient(c.request), c.fits) << c.option << " " << c.request;
  }
  button->nLibereReference();
}

// Without a window to load it again at its new size, the content image's size follows the zooms, and a zoom back
// finds the size it started from.
TEST_F(ButtonTest, AZoomScalesTheContentImagesSizeWithoutAWindow) {
  if (!bModulePeintreDisponible()) GTEST_SKIP() << "no drawing module";
  const std::wstring strip = WriteStrip(16);
  CChampBouton* button = NewButton();
  CValeur name(strip.c_str());
  // The picture is given as the button's value. The text is recognised as a picture's name, and so
  // becomes the content image and not the caption.
  button->SetProprieteParId(Property::Value, name);
  ASSERT_NE(button->pclGetImageValeur(), nullptr);
  EXPECT_EQ(button->nGetHauteurImageValeur(), 16);
  // The zoom goes from 100 to 150, so 16 becomes 24. The call after it goes from 150 to 100 and
  // brings 24 back to 16.
  button->ChangeEchelle(stEchelle{1, 100, 150, 1, 1});
  EXPECT_EQ(button->nGetHauteurImageValeur(), 24);
  button->ChangeEchelle(stEchelle{0, 150, 100, 1, 1});
  EXPECT_EQ(button->nGetHauteurImageValeur(), 16);
  button->nLibereReference();
  DeleteFileW(strip.c_str());
}

TEST(ButtonProperties, AToggleClickedTwiceIsUncheckedAgain) {
  CChampBouton* button = NewButton();
  CValeur on(1);
  // Writing the value before the button is a toggle must not check it, nor be remembered until it
  // becomes one.
  button->SetProprieteParId(Property::SelectionValue, on);
  CValeur read;
  button->GetProprieteParId(Property::SelectionValue, read);
  EXPECT_FALSE(bValeurBooleen(read)) << "not a toggle";
  button->SetInterrupteur(true);
  button->Clic();
  EXPECT_TRUE(button->bEstCoche());
  // A checked toggle borrows the pressed look, which is why the state of the face is compared as
  // well as the flag.
  EXPECT_EQ(button->nGetEtatVisuel(ox::kRequestFace), ox::kVisualPressed);
  button->Clic();
  EXPECT_FALSE(button->bEstCoche());
  EXPECT_EQ(button->nGetEtatVisuel(ox::kRequestFace), ox::kVisualNormal);
  button->nLibereReference();
}

TEST(ButtonProperties, AStateChangeReadsItsStateByItsRule) {
  CChampBouton* button = NewButton();
  button->SetInterrupteur(true);
  button->SetCoche(true);
  // Under the mouse rules a checked toggle stays pressed; Space shows at once the look that its release gives.
  button->MetAJourEtatSouris({.nEtat = ox::kVisualHover});
  EXPECT_EQ(button->nGetEtatForce(), ox::kVisualPressed);
  button->MetAJourEtatSouris({.nEtat = ox::kVisualNormal, .regle = ox::ButtonStateRule::kAsGiven});
  EXPECT_EQ(button->nGetEtatForce(), ox::kVisualNormal);
  // A lost input forgets the held flag and the press.
  button->SetEnfonce(true);
  button->SetTraite(true);
  EXPECT_EQ(button->nGetEtatVisuel(ox::kRequestFace), ox::kVisualPressed);
  // The button is still a checked toggle, yet this rule shows the state given, normal, and clears
  // both flags that a key or mouse release would have cleared.
  button->MetAJourEtatSouris({.nEtat = ox::kVisualNormal, .regle = ox::ButtonStateRule::kForget});
  EXPECT_FALSE(button->bEnfonce());
  EXPECT_FALSE(button->bTraite());
  EXPECT_EQ(button->nGetEtatForce(), ox::kVisualNormal);
  button->nLibereReference();
}

TEST(ButtonProperties, ACaptionOrAPictureNameAsValue) {
  CChampBouton* button = NewButton();
  // The extension has to be that of a picture, and a second colon rules a name out because no path
  // has two. Slashes and further dots are allowed.
  struct {
    const wchar_t* text;
    bool name;
  } cases[] = {{L"photo.png", true},
               {L"setup.oxp", false},
               {L"a:b:c.png", false},
               {L"plain caption", false},
               {L"dir/file.name.bmp", true}};
  for (auto c : cases) EXPECT_EQ(CChampBouton::bEstNomImage(c.text), c.name) << c.text;
  // 257 letters and the four of .png make 261 characters, one more than the longest path the
  // library splits.
  EXPECT_FALSE(CChampBouton::bEstNomImage(std::wstring(257, L'a').append(L".png").c_str()));
  CValeur caption(L"Hello");
  button->SetProprieteParId(Property::Value, caption);
  EXPECT_STREQ(button->sGetLibelle().pszOuVide(), L"Hello");
  button->nLibereReference();
}

// Only a picture's name opens a file. A number, or a text too long to be a name, is a caption, even when a
// picture file happens to answer to its text.
TEST(ButtonProperties, ANumberOrALongTextIsACaptionEvenWhereAFileAnswersToIt) {
  if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed for value conversions";
  // The replacement holds for the whole program, so it is put back at the end, and it comes after
  // the skip so that a skipped test leaves nothing changed.
  RemplaceSourceModuleDessin(&HostDrawingModule);
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  MemoryBitmap picture(8, 8, RGB(200, 0, 0));
  const std::wstring numbered = std::wstring(folder) + L"7";
  // Without an extension the text names no picture; the dot segments only make it long.
  std::wstring dots;
  // Each pair means the current folder, so the path still leads to the same file while it grows by
  // 140 characters, past the 130 asserted below.
  for (int i = 0; i < 70; ++i) dots += L".\\";
  const std::wstring plain = std::wstring(folder) + L"ox_button_plain";
  ASSERT_TRUE(picture.SavePng(numbered.c_str()));
  ASSERT_TRUE(picture.SavePng(plain.c_str()));
  wchar_t current[MAX_PATH];
  // The current folder belongs to the whole process. It is changed so that the bare text 7 would
  // find the file of that name, and is restored before the files are deleted.
  GetCurrentDirectoryW(MAX_PATH, current);
  SetCurrentDirectoryW(folder);
  const std::wstring longText = std::wstring(folder) + dots + L"ox_button_plain";
  ASSERT_GT(longText.size(), 130u);
  // Both texts really lead to a picture on the disk. The caption therefore shows that the button
  // did not try to open them.
  for (CValeur value : {CValeur(7), CValeur(longText.c_str())}) {
    CValeur holder;
    const wchar_t* text = pszValeurEnChaine(value, holder);
    const std::wstring caption = text ? text : L"";
    CChampBouton* button = NewButton();
    button->SetProprieteParId(Property::Value, value);
    EXPECT_EQ(button->pclGetImageValeur(), nullptr) << caption;
    EXPECT_EQ(button->sGetLibelle().pszOuVide(), caption);
    button->nLibereReference();
  }
  SetCurrentDirectoryW(current);
  DeleteFileW(numbered.c_str());
  DeleteFileW(plain.c_str());
  RemplaceSourceModuleDessin(nullptr);
}

// ---- Description record

// The button's own part of a description, assembled by hand.
class Record {
 public:
  Record& Word(uint32_t word) {
    stream.EcritEntier(word);
    return *this;
  }
  Record& Text(const wchar_t* text) {
    stream.EcritChaineUTF8(text, true);
    return *this;
  }
  // The stream is open to the tests, because they rewind it, write raw bytes to it and read from
  // it, which the two writing methods do not cover.
  CFluxMemoire stream;
};

void WriteFrame(Record& record) {
  CCadre frame(ox::kFrameBackground);
  CCadre::Ecrit(record.stream, frame);
}

TEST(ButtonDescription, AVersion3RecordLoadsWithDefaults) {
  Record record;
  // The version comes first and decides which fields follow. Words and texts have to be written in
  // the order of the reader, as the stream carries no names or types for them.
  record.Word(3).Word(0).Word(2).Word(0);
  WriteFrame(record);
  record.Text(L"Old").Text(L"").Word(1).Text(L"").Word(7);
  record.stream.nRembobine();
  CChampBouton* button = NewButton();
  button->ChargeDescriptionBouton(record.stream);
  EXPECT_STREQ(button->sGetLibelle().pszOuVide(), L"Old");
  EXPECT_EQ(button->nGetGenre(), ox::kButtonNormal);
  // A version 3 record has no toggle, frame count or menu, so these three come from the button's
  // defaults.
  EXPECT_FALSE(button->bEstInterrupteur());
  EXPECT_EQ(button->nGetImagesParEtat(), 1);
  EXPECT_EQ(button->nGetModeMenu(), ox::kMenuNone);
  EXPECT_EQ(button->nGetEtatsImageValeur(), 1) << "7 is out of range";
  button->nLibereReference();
}

TEST(ButtonDescription, VersionsOutsideTheRangeAreRefused) {
  struct {
    uint32_t version;
    // Too old and too new are told apart by their errors. Versions 3 and 40 are taken by the
    // neighbouring tests.
    uint32_t error;
  } cases[] = {{2, 10014}, {104, 10084}};
  for (auto c : cases) {
    Record record;
    // The record stops after its version. A reader that went on past it would meet the end of the
    // stream and fail with something other than the error expected.
    record.Word(c.version);
    record.stream.nRembobine();
    CChampBouton* button = NewButton();
    try {
      button->ChargeDescriptionBouton(record.stream);
      ADD_FAILURE() << c.version;
    } catch (CXError& error) {
      EXPECT_EQ(error.nIdentifiant, c.error);
    }
    button->nLibereReference();
  }
}

TEST(ButtonDescription, SavedAndLoadedKeepsTheFields) {
  CChampBouton* button = NewButton();
  button->SetLibelle(L"Print");
  button->SetGenre(ox::kButtonValidation);
  button->SetInterrupteur(true);
  button->SetModeMenu(ox::kMenuSplit);
  button->SetNomMenu(L"MENU_Print");
  button->SetProcedure(L"Proc");
  button->SetOptionZone1(2);
  // Asking with true makes the animations if there are none yet; the copy is asked with false, so
  // that the check cannot create what it is looking for.
  button->pclGetAnimationsEtats(true)->pclGetEtat(ox::kImageHover)->SetImages(4);
  CFluxMemoire saved;
  button->SauveDescriptionBouton(saved);
  saved.nRembobine();
  CChampBouton* copy = NewButton();
  // The exception is caught here to report how far the reading went, which points at the field
  // where saving and loading part ways.
  try {
    copy->ChargeDescriptionBouton(saved);
  } catch (CXError& error) {
    ADD_FAILURE() << "error " << error.nIdentifiant << " at " << saved.nPosition() << " of " << saved.nTaille();
  }
  EXPECT_STREQ(copy->sGetLibelle().pszOuVide(), L"Print");
  EXPECT_EQ(copy->nGetGenre(), ox::kButtonValidation);
  EXPECT_TRUE(copy->bEstInterrupteur());
  EXPECT_EQ(copy->nGetModeMenu(), ox::kMenuSplit);
  EXPECT_STREQ(copy->sGetNomMenu().pszOuVide(), L"MENU_Print");
  EXPECT_STREQ(copy->sGetProcedure().pszOuVide(), L"Proc");
  EXPECT_EQ(copy->nGetOptionZone1(), 2);
  ASSERT_NE(copy->pclGetAnimationsEtats(false), nullptr);
  EXPECT_EQ(copy->pclGetAnimationsEtats(false)->pclGetEtat(ox::kImageHover)->nGetImages(), 4);
  // Nothing may be left unread. A field that was saved but not loaded would keep its default in
  // the copy, and could go unnoticed by the checks above.
  EXPECT_EQ(saved.nReste(), 0u);
  button->nLibereReference();
  copy->nLibereReference();
}

TEST(ButtonDescription, ANewerVersionSkipsWhatItAddsInsideItsBlock) {
  Record record;
  record.Word(40).Word(0).Word(2).Word(0);
  WriteFrame(record);
  record.Text(L"New").Text(L"").Word(1).Text(L"").Word(1).Word(ox::kButtonCancel);
  // The block starts here with a zero that holds the place of its length. The length is known once
  // the rest has been written, and nEcritTailleBloc then fills it in at this position.
  const uint32_t start = record.stream.nPosition();
  record.Word(0).Word(1).Word(0).Word(3).Word(1).Word(ox::kMenuOnClick).Text(L"MENU").Text(L"").Word(1).Word(0);
  record.Word(0).Word(0xDEADBEEF).Word(0xDEADBEEF);  // no state images, then two words of a later version
  record.stream.nEcritTailleBloc(start);
  record.Word(0x5A5A5A5A);  // what follows the button's record
  record.stream.nRembobine();
  CChampBouton* button = NewButton();
  button->ChargeDescriptionBouton(record.stream);
  EXPECT_EQ(button->nGetGenre(), ox::kButtonCancel);
  EXPECT_TRUE(button->bEstInterrupteur());
  EXPECT_EQ(button->nGetImagesParEtat(), 3);
  EXPECT_EQ(button->nGetModeMenu(), ox::kMenuOnClick);
  // The marker reads back whole, so the reader went by the block's length to the end of the record
  // and not by the fields that it knows.
  EXPECT_EQ(record.stream.LitEntier(), 0x5A5A5A5Au);
  button->nLibereReference();
}

// The block that a window's image lists keep of a button: the button image's name, its state and frame counts,
// then the common part as it is saved, starting with the saved type.
TEST(ButtonDescription, TheImageBlockReadsWhatItWritesAndRefusesCountsOutOfRange) {
  CChampBouton* source = NewButton();
  source->SetNom(L"Print");
  CFluxMemoire common;
  source->SauveDescription(common, source);
  // The button can go as soon as it has been saved, because the stream holds its own bytes.
  source->nLibereReference();
  common.nRembobine();
  // Reading the type moves the stream on by one word, but the copy below takes the data from its
  // start, so the type is still included.
  ASSERT_EQ(common.LitEntier(), uint32_t(ox::kButtonType));
  Record record;
  record.Text(L"print.png").Word(3).Word(2);
  record.stream.Ecrit(common.pDonnees(), common.nTaille());
  // The block's head as its writer must give it: the own fields, then the saved type and the common part's version.
  Record head;
  head.Text(L"print.png").Word(3).Word(2).Word(uint32_t(ox::kButtonType)).Word(621);
  // The head is compared byte by byte, so a change in the order or the width of a field shows even
  // if the reader were changed in the same way.
  const std::vector<uint8_t> expected(head.stream.pDonnees(), head.stream.pDonnees() + head.stream.nTaille());

  CChampBouton* button = NewButton();
  record.stream.nRembobine();
  ASSERT_TRUE(button->bLitBlocImage(record.stream, 0));
  EXPECT_EQ(record.stream.nReste(), 0u);
  EXPECT_STREQ(button->sGetNomImage().pszOuVide(), L"print.png");
  EXPECT_EQ(button->nGetEtatsImage(), 3);
  EXPECT_EQ(button->nGetImagesParEtat(), 2);
  EXPECT_STREQ(button->pszGetNom(), L"Print");

  CFluxMemoire written;
  button->EcritBlocImage(written);
  ASSERT_GT(written.nTaille(), expected.size());
  EXPECT_EQ(std::vector<uint8_t>(written.pDonnees(), written.pDonnees() + expected.size()), expected);
  // Bit 0 of the flags keeps the reader's own image name.
  CChampBouton* copy = NewButton();
  written.nRembobine();
  // The name in the block is still read, or the counts after it would be out of step, but it is
  // dropped: the copy had no name and keeps none.
  ASSERT_TRUE(copy->bLitBlocImage(written, 1));
  EXPECT_EQ(written.nReste(), 0u);
  EXPECT_STREQ(copy->sGetNomImage().pszOuVide(), L"");
  EXPECT_EQ(copy->nGetEtatsImage(), 3);
  EXPECT_STREQ(copy->pszGetNom(), L"Print");

  struct {
    // The limits are 5 states and 500 frames. The largest unsigned number stands for -1, so a
    // negative count has to be caught too and not just one that is too high.
    uint32_t states, frames;
  } refused[] = {{6, 1}, {uint32_t(-1), 1}, {1, 501}};
  for (auto c : refused) {
    Record bad;
    bad.Text(L"other.png").Word(c.states).Word(c.frames);
    bad.stream.nRembobine();
    EXPECT_FALSE(copy->bLitBlocImage(bad.stream, 0)) << c.states << " " << c.frames;
    // The name comes before the counts, and is taken even when they are refused.
    EXPECT_STREQ(copy->sGetNomImage().pszOuVide(), L"other.png");
    // The counts are those of the block read before, so a refused pair leaves both untouched, even
    // when one of the two would have been acceptable.
    EXPECT_EQ(copy->nGetEtatsImage(), 3);
    EXPECT_EQ(copy->nGetImagesParEtat(), 2);
  }
  button->nLibereReference();
  copy->nLibereReference();
}

// ---- Count-down

TEST(ButtonCountDown, TheDelayIsReadAsWholeSecondsOrRefused) {
  struct {
    const wchar_t* answer;
    bool taken;
    int32_t delay;
  } cases[] = {{L"15 s", true, 15000}, {L"-1", true, -1},      {L"abc", false, 0}, {L"", false, 0},
               {L"9999999", false, 0}, {L"2147484", false, 0}, {L"0", true, 0},    {L"2147483", true, 2147483000}};
  for (auto c : cases) {
    int32_t delay = 0;
    EXPECT_EQ(CChampBouton::bDelaiCompteARebours(c.answer, delay), c.taken) << c.answer;
    // A refused answer promises nothing about the delay, so the number is compared for the
    // accepted ones alone.
    if (c.taken) EXPECT_EQ(delay, c.delay) << c.answer;
  }
}

// A library window whose updates the runtime withholds leaves the animations of the buttons it holds off.
class ButtonOnALibraryWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The application context is made if no earlier test has made one. It is shared and stays
    // after this suite, while the window classes are taken back at the end.
    if (!gpclContexteApplication) CContexteApplication::pclCree();
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }
};

TEST_F(ButtonOnALibraryWindow, ItsAnimationsFollowTheWindowsWithheldUpdatesAndTheWindowKeepsItsLastMouseEvent) {
  for (const bool withheld : {false, true}) {
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &object), S_OK);
    auto* window = dynamic_cast<CFenetre*>(object);
    ASSERT_NE(window, nullptr);
    // The setting is given before the window and its button are created, so the button finds it
    // when it joins the window.
    window->SetAnimationsInactives(withheld);
    window->bCreeEx(L"Buttons", WS_POPUP, nullptr, nullptr, GetModuleHandleW(nullptr), RECT{60, 60, 260, 160});
    CChampBouton* button = NewButton();
    // The button is told its library window before its own is created, since the handle passed to
    // bCreeFenetre does not say which object stands behind it.
    button->Hierarchie().pclFenetreMere = window;
    auto& g = button->Geometrie();
    g.nLargeur = g.nLargeurClient = 80;
    g.nHauteur = g.nHauteurClient = 24;
    const CRectangle place{10, 10, 80, 24};
    ASSERT_TRUE(button->bCreeFenetre(window->hGetHwnd(), 1, nullptr, &place));
    CValeur animated;
    button->GetProprieteParId(Property::Animated, animated);
    EXPECT_EQ(nValeurEntier(animated), withheld ? 0 : 1) << withheld;
    // With a runtime, the window keeps the pointer's place over the button as the last mouse event.
    ox::testing::FakeRuntime runtime;
    IMachineVirtuelle* before = gpclContexteApplication->pclRemplaceRuntimeVM(&runtime);
    SendMessageW(button->hGetHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(7, 9));
    gpclContexteApplication->pclRemplaceRuntimeVM(before);
    const ox::CurrentEventRecord& last = window->EvenementCourant();
    EXPECT_EQ(last.hFenetre, button->hGetHwnd());
    // A mouse move was sent, yet the message kept is a button release: what the record takes from
    // the move is the window and the position.
    EXPECT_EQ(last.nMessage, UINT(WM_LBUTTONUP));
    EXPECT_EQ(last.lParam, MAKELPARAM(7, 9));
    // The button goes before the window that it points to as its parent.
    button->DetruitFenetre();
    button->nLibereReference();
    window->Detruit();
    window->nLibereReference();
  }
}

// A rule of one state condition whose one action gives a property a text.
void AddStateRule(CChampBouton& button, int32_t state, Property property, const wchar_t* text) {
  // The button's rules have to exist before one can be added. Calling this again for a second rule
  // must keep the first, as the test below adds two.
  button.CreeReglesMef();
  IRegleMef* rule = button.pclGetSupport()->pclGetDecorations()->pclCreeRegle();
  IConditionMef* condition = rule->pclCreeCondition();
  condition->Set(ox::kConditionState, state, 0, CValeur());
  rule->bAjouteCondition(condition);
  // Adding makes the owner hold the condition, and the reference from its creation is then given
  // back. The action and the rule are handled in the same way.
  condition->nLibereReference();
  IActionMef* action = rule->pclCreeAction();
  action->Set(ox::kActionProperty, CValeur(int32_t(property)), CValeur(text));
  rule->bAjouteAction(action);
  action->nLibereReference();
  button.pclGetSupport()->pclGetDecorations()->bAjouteRegle(rule);
  rule->nLibereReference();
}

// Once live, a button's formatting rules follow its focus and its state as they change, and take their effects
// back when they stop holding; before, a change does nothing.
TEST_F(ButtonTest, FormattingRulesFollowTheFocusAndTheStateOfTheButton) {
  Open();
  CChampBouton& button = Add(L"Send", RECT{20, 20, 120, 48});
  CChampBouton& other = Add(L"Other", RECT{20, 60, 120, 88});
  AddStateRule(button, ox::kEtatFocus, Property::Caption, L"Focused");
  AddStateRule(button, ox::kEtat1, Property::Caption, L"Unavailable");
  SetForegroundWindow(window->hGetHwnd());
  auto caption = [&] { return std::wstring(button.sGetLibelle().pszOuVide()); };

  SetFocus(button.hGetHwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == button.hGetHwnd(); }));
  EXPECT_EQ(caption(), L"Send");  // not live yet
  // The focus is moved away before the rules go live, so that giving it back to the button below
  // is a real change for them to follow.
  SetFocus(other.hGetHwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == other.hGetHwnd(); }));

  // The rules start to act with this call. The two added above were in place during the first
  // change of focus, and left the caption alone.
  button.PrepareAffichage();
  SetFocus(button.hGetHwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == button.hGetHwnd(); }));
  EXPECT_EQ(caption(), L"Focused");
  SetFocus(other.hGetHwnd());
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == other.hGetHwnd(); }));
  // The caption comes back from what the rule kept when it took effect; the test does not set it
  // again.
  EXPECT_EQ(caption(), L"Send");

  button.SetEtat(ox::kStateGreyed);
  // No message is pumped here: SetEtat applies the rules itself, so the caption has changed by the
  // time it returns.
  EXPECT_EQ(caption(), L"Unavailable");
  button.SetEtat(ox::kStateActive);
  EXPECT_EQ(caption(), L"Send");
  // An effect that was undone on the screen but left in this list would be taken back a second
  // time later on, so the list has to be empty too.
  EXPECT_TRUE(button.pclGetSupport()->pclGetEffetsMef()->actifs.effets().empty());
}

}  // namespace
}  // namespace ox::test
