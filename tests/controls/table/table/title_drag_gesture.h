// A gesture of the real mouse on a table's title: the press runs the table's drag loop on the test's thread, so the
// rest of the gesture goes from another thread.
#ifndef TESTS_CONTROLS_TABLE_TABLE_TITLE_DRAG_GESTURE_H_
#define TESTS_CONTROLS_TABLE_TABLE_TITLE_DRAG_GESTURE_H_

#include <windows.h>

#include <chrono>
#include <functional>
#include <thread>

#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {

// Presses at the point and runs the rest of the gesture from another thread while the press is handled, each step a
// moment after the one before.
inline void Gesture(ox::test::Mouse& mouse, POINT press, const std::function<void()>& rest) {
  std::thread later([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    rest();
  });
  mouse.Press(press);
  later.join();
  ox::test::PumpFor(std::chrono::milliseconds(50));
}
// The moment between two steps of a gesture.
inline void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }
// A pixel of the screen read during a gesture once it shows the colour wanted, or as it is after two seconds: the
// drag loop paints a step when its thread gets to the step's mouse move, which a loaded machine delays.
inline COLORREF PixelOnceNear(POINT point, COLORREF wanted, int tolerance) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  COLORREF seen = ox::test::Screen::Pixel(point);
  while (!ox::test::Near(seen, wanted, tolerance) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    seen = ox::test::Screen::Pixel(point);
  }
  return seen;
}

}  // namespace ox::authoring

#endif  // TESTS_CONTROLS_TABLE_TABLE_TITLE_DRAG_GESTURE_H_
