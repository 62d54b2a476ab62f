#include "support/input.h"

#include <ole2.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/drag_doubles.h"
#include "support/holders.h"
#include "support/pump.h"

namespace ox::test {
namespace {

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  PumpPending();
}

INPUT MouseInput(DWORD flags, LONG dx = 0, LONG dy = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.dwFlags = flags;
  return input;
}

DWORD ButtonFlag(MouseButton button, bool down) {
  switch (button) {
    case MouseButton::Right:
      return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    case MouseButton::Middle:
      return down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
    case MouseButton::Left:
      break;
  }
  return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
}

INPUT KeyInput(WORD virtualKey, WORD scan, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  return input;
}

bool IsExtended(WORD virtualKey) {
  switch (virtualKey) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_DIVIDE:
      return true;
    default:
      return false;
  }
}

INPUT KeyStroke(WORD virtualKey, bool down) {
  const WORD scan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  return KeyInput(virtualKey, scan,
                  (down ? 0 : KEYEVENTF_KEYUP) | (IsExtended(virtualKey) ? KEYEVENTF_EXTENDEDKEY : 0));
}

bool IsModifier(WORD virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
      return true;
    default:
      return false;
  }
}

// The modifiers that Keyboard::Down holds, in the order pressed. Wine's X11 driver resets the modifiers to the
// display's own keyboard state whenever the display reports it (as the pointer enters a window or the focus comes
// in), and the display knows nothing of sent keys: a Shift that was sent and is still held reads as up once such a
// report is handled, and the keys sent after it lose their modifier. So every key sent while a modifier is held
// comes after a repeat of that modifier, in the same batch, as a held key repeats.
std::vector<WORD>& HeldModifiers() {
  static std::vector<WORD> held;
  return held;
}

void SendKeys(std::vector<INPUT> inputs) {
  std::vector<INPUT> repeats;
  for (const WORD key : HeldModifiers()) repeats.push_back(KeyStroke(key, true));
  inputs.insert(inputs.begin(), repeats.begin(), repeats.end());
  Send(std::move(inputs));
}

// Absolute coordinates are on a 0..65535 scale over the primary screen.
INPUT AbsoluteMove(POINT point) {
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  return MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, MulDiv(point.x, 65535, width - 1),
                    MulDiv(point.y, 65535, height - 1));
}

}  // namespace

void Mouse::MoveTo(POINT point) {
  Send({AbsoluteMove(point)});
  // The scale can round a pixel off: put the cursor exactly where asked.
  POINT now{};
  if (GetCursorPos(&now) && (now.x != point.x || now.y != point.y)) SetCursorPos(point.x, point.y);
  PumpPending();
}

void Mouse::Press(POINT point, MouseButton button) {
  MoveTo(point);
  Send({MouseInput(ButtonFlag(button, true))});
}

void Mouse::Release(POINT point, MouseButton button) {
  MoveTo(point);
  Send({MouseInput(ButtonFlag(button, false))});
}

void Mouse::Click(POINT point, MouseButton button) {
  MoveTo(point);
  // The press and the release are queued together: a loaded machine that stops the test between them must not
  // turn the click into a held button, which an arrow repeats.
  Send({MouseInput(ButtonFlag(button, true)), MouseInput(ButtonFlag(button, false))});
}

void Mouse::Wheel(int notches) {
  INPUT input = MouseInput(MOUSEEVENTF_WHEEL);
  input.mi.mouseData = static_cast<DWORD>(notches) * WHEEL_DELTA;  // a turn towards the user wraps below 0
  Send({input});
}

void Keyboard::Down(WORD virtualKey) {
  std::vector<WORD>& held = HeldModifiers();
  if (IsModifier(virtualKey) && std::find(held.begin(), held.end(), virtualKey) == held.end()) {
    held.push_back(virtualKey);
    Send({KeyStroke(virtualKey, true)});
    return;
  }
  SendKeys({KeyStroke(virtualKey, true)});
}

void Keyboard::Up(WORD virtualKey) {
  std::vector<WORD>& held = HeldModifiers();
  held.erase(std::remove(held.begin(), held.end(), virtualKey), held.end());
  Send({KeyStroke(virtualKey, false)});
}

void Keyboard::Press(WORD virtualKey) { SendKeys({KeyStroke(virtualKey, true), KeyStroke(virtualKey, false)}); }

void Keyboard::Type(std::wstring_view text) {
  std::vector<INPUT> inputs;
  for (const wchar_t character : text) {
    inputs.push_back(KeyInput(0, character, KEYEVENTF_UNICODE));
    inputs.push_back(KeyInput(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
  }
  SendKeys(std::move(inputs));
}

void Keyboard::Chord(std::initializer_list<WORD> virtualKeys) {
  std::vector<INPUT> inputs;
  for (const WORD key : virtualKeys) inputs.push_back(KeyStroke(key, true));
  for (auto key = std::rbegin(virtualKeys); key != std::rend(virtualKeys); ++key)
    inputs.push_back(KeyStroke(*key, false));
  SendKeys(std::move(inputs));
}

InputBatch& InputBatch::MoveTo(POINT point) {
  inputs_.push_back(AbsoluteMove(point));
  return *this;
}

InputBatch& InputBatch::Press(MouseButton button) {
  inputs_.push_back(MouseInput(ButtonFlag(button, true)));
  return *this;
}

InputBatch& InputBatch::Release(MouseButton button) {
  inputs_.push_back(MouseInput(ButtonFlag(button, false)));
  return *this;
}

InputBatch& InputBatch::Key(WORD virtualKey) {
  inputs_.push_back(KeyStroke(virtualKey, true));
  inputs_.push_back(KeyStroke(virtualKey, false));
  return *this;
}

InputBatch& InputBatch::KeyDown(WORD virtualKey) {
  inputs_.push_back(KeyStroke(virtualKey, true));
  return *this;
}

InputBatch& InputBatch::KeyUp(WORD virtualKey) {
  inputs_.push_back(KeyStroke(virtualKey, false));
  return *this;
}

void InputBatch::Send() { ox::test::Send(std::exchange(inputs_, {})); }

void DragThroughDragLoop(POINT from, POINT to, bool copy) {
  InputBatch gesture;
  gesture.MoveTo(from);
  if (copy) gesture.KeyDown(VK_CONTROL);
  gesture.Press().MoveTo(POINT{from.x, from.y + 8}).MoveTo(POINT{to.x, to.y - 1}).MoveTo(to).Release();
  if (copy) gesture.KeyUp(VK_CONTROL);
  gesture.Send();
  // The drop's work ends in messages that the loop posted.
  PumpFor(std::chrono::milliseconds(300));
  PumpPending();
}

namespace {

struct SizingDrag {
  DWORD thread = 0;
  POINT to{};
  bool loopRan = false;
};

// Waits for the sizing loop of the pressing thread, then moves and releases.
DWORD WINAPI EndSizingDrag(void* parameter) {
  auto& drag = *static_cast<SizingDrag*>(parameter);
  const ULONGLONG deadline = GetTickCount64() + 5000;
  while (GetTickCount64() < deadline) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(drag.thread, &info) && (info.flags & GUI_INMOVESIZE)) {
      drag.loopRan = true;
      break;
    }
    Sleep(5);
  }
  std::vector<INPUT> inputs{AbsoluteMove(drag.to), MouseInput(MOUSEEVENTF_LEFTUP)};
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
  return 0;
}

struct DataDrag {
  DWORD thread = 0;
  POINT from{};
  POINT to{};
  DWORD hold = 0;
};

// Waits for the drag loop of the pressing thread (its capture), then moves in steps, holds and releases.
DWORD WINAPI EndDataDrag(void* parameter) {
  auto& drag = *static_cast<DataDrag*>(parameter);
  const ULONGLONG deadline = GetTickCount64() + 5000;
  while (GetTickCount64() < deadline) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (GetGUIThreadInfo(drag.thread, &info) && info.hwndCapture) break;
    Sleep(5);
  }
  const POINT steps[] = {{drag.from.x, drag.from.y + 8}, {drag.to.x, drag.to.y - 1}, drag.to};
  for (const POINT& step : steps) {
    INPUT move = AbsoluteMove(step);
    SendInput(1, &move, sizeof(INPUT));
    Sleep(60);
  }
  Sleep(drag.hold);
  INPUT release = MouseInput(MOUSEEVENTF_LEFTUP);
  SendInput(1, &release, sizeof(INPUT));
  return 0;
}

// A drag source that drops on the release and gives up on Escape.
class ReleaseDropSource : public IDropSource {
 public:
  virtual ~ReleaseDropSource() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IID_IDropSource) {
      *object = this;
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

}  // namespace

DWORD DragTextThroughDragLoop(const wchar_t* text, POINT from, POINT to, DWORD hold) {
  Mouse().MoveTo(from);
  DataDrag drag{GetCurrentThreadId(), from, to, hold};
  const KernelHandle ender(CreateThread(nullptr, 0, EndDataDrag, &drag, 0, nullptr));
  if (!ender) return DROPEFFECT_NONE;
  Send({MouseInput(MOUSEEVENTF_LEFTDOWN)});
  ReleaseDropSource source;
  DWORD effect = DROPEFFECT_NONE;
  // Text as a drag from an edit carries it: in Unicode only.
  const auto* units = reinterpret_cast<const uint8_t*>(text);
  DraggedBytes data(CF_UNICODETEXT, std::vector<uint8_t>(units, units + wcslen(text) * sizeof(wchar_t)));
  if (DoDragDrop(&data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect) != DRAGDROP_S_DROP)
    effect = DROPEFFECT_NONE;
  WaitForSingleObject(ender.get(), 5000);
  if (GetKeyState(VK_LBUTTON) < 0) Send({MouseInput(MOUSEEVENTF_LEFTUP)});
  // The drop's work ends in messages that the loop posted.
  PumpFor(std::chrono::milliseconds(100));
  PumpPending();
  return effect;
}

bool DragThroughSizingLoop(POINT from, POINT to) {
  Mouse().MoveTo(from);
  SizingDrag drag{GetCurrentThreadId(), to, false};
  const KernelHandle ender(CreateThread(nullptr, 0, EndSizingDrag, &drag, 0, nullptr));
  if (!ender) return false;
  const HANDLE waited = ender.get();
  // The press runs the sizing loop inside this pump, until the release that the other thread sends.
  Send({MouseInput(MOUSEEVENTF_LEFTDOWN)});
  while (MsgWaitForMultipleObjects(1, &waited, FALSE, 5000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) PumpPending();
  PumpPending();
  return drag.loopRan;
}

}  // namespace ox::test
