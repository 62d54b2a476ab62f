// A row of the screen filmed while an action runs: what it showed before, every picture a watcher thread took of
// it meanwhile, and what it shows after; for animations that a test sees midway.
#ifndef TESTS_CONTROLS_CONTAINER_ROW_FILM_H_
#define TESTS_CONTROLS_CONTAINER_ROW_FILM_H_

#include <windows.h>

#include <stdint.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "support/pump.h"
#include "support/screen.h"

namespace ox::test {

inline std::vector<COLORREF> ScreenRow(const RECT& row) {
  const auto capture = Capture::Screen(row);
  std::vector<COLORREF> pixels;
  for (int32_t x = 0; x < capture.Width(); ++x) pixels.push_back(capture.Pixel(POINT{x, 0}));
  return pixels;
}

struct RowFilm {
  std::vector<COLORREF> before, after;
  std::vector<std::vector<COLORREF>> frames;
  // The frames that show the row neither as it was nor as it ends.
  int32_t Midway() const {
    const auto differs = [](const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
      int32_t n = 0;
      for (size_t x = 0; x < std::min(a.size(), b.size()); ++x) n += a[x] != b[x] ? 1 : 0;
      return n > Px(3);
    };
    int32_t n = 0;
    for (const auto& frame : frames) n += differs(frame, before) && differs(frame, after) ? 1 : 0;
    return n;
  }
  // The frames where a caption (the first dark pixel) shows away from where it stands before and after: the
  // pictures hold the controls, on their way.
  int32_t CaptionsOnTheirWay() const {
    const auto firstDark = [](const std::vector<COLORREF>& frame) {
      for (size_t x = 0; x < frame.size(); ++x)
        if (GetRValue(frame[x]) + GetGValue(frame[x]) + GetBValue(frame[x]) < 200) return int32_t(x);
      return -1;
    };
    const int32_t from = firstDark(before), to = firstDark(after);
    int32_t n = 0;
    for (const auto& frame : frames) {
      const int32_t x = firstDark(frame);
      n += x >= 0 && abs(x - from) > Px(6) && abs(x - to) > Px(6) ? 1 : 0;
    }
    return n;
  }
};

// Films the row while the action runs and for 400 ms after it.
inline RowFilm Film(const RECT& row, const std::function<void()>& action) {
  RowFilm film;
  PumpFor(std::chrono::milliseconds(60));
  film.before = ScreenRow(row);
  std::atomic<bool> running{true};
  std::thread watcher([&] {
    while (running) {
      film.frames.push_back(ScreenRow(row));
      Sleep(2);
    }
  });
  action();
  PumpFor(std::chrono::milliseconds(400));
  running = false;
  watcher.join();
  film.after = ScreenRow(row);
  return film;
}

}  // namespace ox::test

#endif  // TESTS_CONTROLS_CONTAINER_ROW_FILM_H_
