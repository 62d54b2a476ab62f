// Real input for tests, through SendInput: controllers poll the actual key state and cursor, so posting
// window messages would not do. Points are in screen coordinates.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace ox::test {

enum class MouseButton { Left, Right, Middle };

class Mouse {
 public:
  void MoveTo(POINT point);
  void Press(POINT point, MouseButton button = MouseButton::Left);
  void Release(POINT point, MouseButton button = MouseButton::Left);
  // Moves there, then queues the press with its release, which is handled right after it.
  void Click(POINT point, MouseButton button = MouseButton::Left);
  // Turns the wheel by notches: positive away from the user, negative towards.
  void Wheel(int notches);
};

class Keyboard {
 public:
  // A modifier held down (Shift, Ctrl, Alt, a Windows key) is sent again before each later key of any keyboard, as a
  // held key repeats, until Up lets it go.
  void Down(WORD virtualKey);
  void Up(WORD virtualKey);
  // Down then up.
  void Press(WORD virtualKey);
  // Each character as a Unicode key stroke, whatever the keyboard layout.
  void Type(std::wstring_view text);
  // Holds the keys down in order, then lets them go in reverse: Chord({VK_CONTROL, 'S'}).
  void Chord(std::initializer_list<WORD> virtualKeys);
};

// A gesture whose inputs are all queued before any is handled. The classes above (but for a click) let each step be
// handled before the next is sent, which a gesture that the system takes over with a loop of its own (the move loop of
// a caption, a menu) cannot wait for: the loop would start before its end was sent. The cursor starts where it stands.
class InputBatch {
 public:
  InputBatch& MoveTo(POINT point);
  InputBatch& Press(MouseButton button = MouseButton::Left);
  InputBatch& Release(MouseButton button = MouseButton::Left);
  InputBatch& Click(MouseButton button = MouseButton::Left) { return Press(button).Release(button); }
  InputBatch& Key(WORD virtualKey);
  // A key held over the inputs queued after it: the presses between read it as their modifier.
  InputBatch& KeyDown(WORD virtualKey);
  InputBatch& KeyUp(WORD virtualKey);
  // Queues every input at once, then handles what is queued.
  void Send();

 private:
  std::vector<INPUT> inputs_;
};

// A drag through the system's drag loop, queued at once: the press, a step down that the drag detection takes as a
// drag, a step just short of the target and the release on it, then the drop's messages pumped. With `copy` the Ctrl
// key is held from the press to the release.
void DragThroughDragLoop(POINT from, POINT to, bool copy = false);

// Text that the test drags itself through the system's drag loop, in Unicode as a drag from an edit carries it: the
// press at `from`, the loop run on this thread, and, from another thread once the loop holds the mouse, a step down,
// the moves to `to`, the mouse held there for `hold` and the release. The effect that the drop answered
// (DROPEFFECT_NONE when refused).
DWORD DragTextThroughDragLoop(const wchar_t* text, POINT from, POINT to, DWORD hold = 300);

// A drag whose press starts the system's sizing loop (a sizing border, a size grip). Under Wine that loop takes only
// the input that arrives while it runs: input queued before it starts is lost and the loop never ends. So the press
// is sent here, and the move and the release go from another thread once this thread's sizing loop runs (or after
// five seconds, when the press started none). Returns whether a sizing loop ran.
bool DragThroughSizingLoop(POINT from, POINT to);

}  // namespace ox::test
