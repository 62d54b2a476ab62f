#include "support/input.h"

#include <utility>
#include <vector>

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

void Keyboard::Down(WORD virtualKey) { Send({KeyStroke(virtualKey, true)}); }

void Keyboard::Up(WORD virtualKey) { Send({KeyStroke(virtualKey, false)}); }

void Keyboard::Press(WORD virtualKey) { Send({KeyStroke(virtualKey, true), KeyStroke(virtualKey, false)}); }

void Keyboard::Type(std::wstring_view text) {
  std::vector<INPUT> inputs;
  for (const wchar_t character : text) {
    inputs.push_back(KeyInput(0, character, KEYEVENTF_UNICODE));
    inputs.push_back(KeyInput(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
  }
  Send(std::move(inputs));
}

void Keyboard::Chord(std::initializer_list<WORD> virtualKeys) {
  std::vector<INPUT> inputs;
  for (const WORD key : virtualKeys) inputs.push_back(KeyStroke(key, true));
  for (auto key = std::rbegin(virtualKeys); key != std::rend(virtualKeys); ++key)
    inputs.push_back(KeyStroke(*key, false));
  Send(std::move(inputs));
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

}  // namespace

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
