// Progress bars and dials on a window that the library opens by name from authored description bytes, set from a
// worker thread as a long task does, and checked by their pixels.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include <ox220obj/module_object.h>
#include <ox220obj/private_messages.h>
#include <ox220obj/progress_bar_interface.h>

#include "authoring.h"
#include "controls/progress.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/holders.h"
#include "support/input.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr COLORREF kBar = RGB(200, 30, 30);
constexpr UINT kSetValue = ox::kMessageProgressValue;  // the bar's value from any thread
constexpr int kTolerance = 40;

// A plain (unthemed) bar in a known colour.
Control Bar(const wchar_t* name, int width, int height) {
  Control bar = ProgressBar(name).At(20, 20, width, height);
  bar.Own<ProgressBarPart>().BarColour(Rgb(200, 30, 30)).style.element.option = 0;
  return bar;
}

// Sets the value from another thread, through the bar's window, and waits for the thread.
void SetFromWorker(HWND bar, int value) {
  std::atomic<bool> done{false};
  std::thread worker([bar, value, &done] {
    SendMessageTimeoutW(bar, kSetValue, WPARAM(value), 0, SMTO_NORMAL, 5000, nullptr);
    done = true;
  });
  ox::test::PumpUntil([&] { return done.load(); });
  worker.join();
}

// The columns of the middle row that show the bar's colour.
int FilledColumns(HWND bar) {
  const auto capture = ox::test::Capture::Window(bar);
  const int y = capture.Height() / 2;
  return capture.Count(RECT{0, y, capture.Width(), y + 1}, kBar, kTolerance);
}

class ProgressBarOnAWindow : public AuthoredWindowTest {};

TEST_F(ProgressBarOnAWindow, AWorkerSettingHalfFillsHalfTheBar) {
  OpenWindow& window = Open(Window(L"Task").Size(260, 80).Add(Bar(L"Done", 204, 20)));
  const HWND bar = window[L"Done"].Hwnd();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return FilledColumns(bar) == 0; }));
  SetFromWorker(bar, 50);
  RECT client{};
  GetClientRect(bar, &client);
  // The frame takes a pixel or two on each side; half the rest is filled.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return std::abs(FilledColumns(bar) - client.right / 2) <= 3; }))
      << FilledColumns(bar) << " of " << client.right;
  const auto capture = ox::test::Capture::Window(bar);
  const int y = capture.Height() / 2;
  EXPECT_EQ(capture.Count(RECT{client.right / 2 + 4, y, client.right, y + 1}, kBar, kTolerance), 0);
  EXPECT_EQ(std::stod(window[L"Done"].Text(Property::kValue)), 50.0);
}

// A bar lets the mouse through to its window, unless the application has code for its hover events: then the real
// mouse's entry and exit raise them. The bar beside it, without such code, neither keeps the mouse nor hears it.
TEST_F(ProgressBarOnAWindow, ABarWithCodeForItsHoverEventsKeepsTheMouseAndHearsItComeAndGo) {
  Control plain = Bar(L"Plain", 100, 20);
  plain.At(140, 20, 100, 20);
  OpenWindow& window = Open(Window(L"Task").Size(260, 80).Add(Bar(L"Watched", 100, 20)).Add(std::move(plain)));
  ControlHandle watched = window[L"Watched"];
  ControlHandle other = window[L"Plain"];
  ExpectHoverHeardOnlyWithCode(watched, other, 30);
  // What the mouse reaches at each bar's centre, the code still in place.
  EXPECT_EQ(WindowFromPoint(watched.Centre()), watched.Hwnd());
  EXPECT_EQ(WindowFromPoint(other.Centre()), window.Hwnd());
}

TEST_F(ProgressBarOnAWindow, AWorkerSettingHalfTurnsTheDialsNeedleStraightUp) {
  Control dial = ProgressBar(L"Gauge").At(20, 20, 160, 160);
  dial.Own<ProgressBarPart>().Dial().style.element.option = 0;
  dial.Own<ProgressBarPart>().style.dial.needle = Rgb(200, 30, 30);
  OpenWindow& window = Open(Window(L"Dial").Size(200, 200).Add(dial));
  const HWND gauge = window[L"Gauge"].Hwnd();
  ASSERT_NE(gauge, nullptr);
  // From -225 to 45 degrees: the minimum points down to the left, the middle straight up.
  auto needleAt = [&](double degrees) {
    const auto capture = ox::test::Capture::Window(gauge);
    const double a = degrees * 3.14159265358979 / 180.0;
    const double centre = ox::test::Screen::Scaled(80), reach = ox::test::Screen::Scaled(40);
    const POINT p{int(std::lround(centre + reach * std::cos(a))), int(std::lround(centre + reach * std::sin(a)))};
    const COLORREF c = capture.Pixel(p);
    return std::abs(GetRValue(c) - 200) < kTolerance && GetGValue(c) < 80 && GetBValue(c) < 80;
  };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return needleAt(-225); }));
  EXPECT_FALSE(needleAt(-90));
  SetFromWorker(gauge, 50);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return needleAt(-90); }));
  EXPECT_FALSE(needleAt(-225));
}

TEST_F(ProgressBarOnAWindow, WithTheTextOverTheBarTheLastOfAQuickRunOfValuesStillShows) {
  Control bar = Bar(L"Done", 204, 20);
  bar.Own<ProgressBarPart>().style.overlay = 1;
  OpenWindow& window = Open(Window(L"Task").Size(260, 80).Add(bar));
  ControlHandle done = window[L"Done"];
  const HWND hwnd = done.Hwnd();
  RECT client{};
  GetClientRect(hwnd, &client);
  done.Set(Property::kValue, 10);
  done.Set(Property::kValue, 60);
  done.Set(Property::kValue, 90);
  // Repaints are throttled to one a second; the last value shows once that second is over.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return std::abs(FilledColumns(hwnd) - client.right * 9 / 10) <= 4; },
                                  std::chrono::milliseconds(3000)))
      << FilledColumns(hwnd);
}

TEST_F(ProgressBarOnAWindow, AnAnimatedChangeEndsAtTheNewValue) {
  OpenWindow& window = Open(Window(L"Task").Size(260, 80).Add(Bar(L"Done", 204, 20)));
  ControlHandle done = window[L"Done"];
  const HWND hwnd = done.Hwnd();
  RECT client{};
  GetClientRect(hwnd, &client);
  done.Set(Property::kAnimated, 1);
  done.Set(Property::kValue, 75);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return std::abs(FilledColumns(hwnd) - client.right * 3 / 4) <= 4; }))
      << FilledColumns(hwnd);
  EXPECT_EQ(std::stod(done.Text(Property::kValue)), 75.0);
}

// A change from 0 to 100 animates, the call playing it to its end, on a bar asked to through its animation flag or
// its own setting for value changes; any other bar is full at once. Another thread watches the screen meanwhile.
TEST_F(ProgressBarOnAWindow, OnlyABarAskedToAnimateShowsTheValuesOnTheWay) {
  enum Asked { kNobody, kByFlag, kBySetting, kSettingOfNone };
  struct Case {
    Asked asked;
    bool animates;
  };
  for (const Case c :
       {Case{kByFlag, true}, Case{kBySetting, true}, Case{kNobody, false}, Case{kSettingOfNone, false}}) {
    Control bar = Bar(L"Done", 204, 20);
    using Animation = StyleElementRecord::Animation;
    if (c.asked == kBySetting) bar.Own<ProgressBarPart>().style.element.animations.push_back(Animation{21, 1202, 400});
    if (c.asked == kSettingOfNone)
      bar.Own<ProgressBarPart>().style.element.animations.push_back(Animation{21, -1, 400});
    OpenWindow& window = Open(Window(L"Task").Size(260, 80).Add(bar));
    ControlHandle done = window[L"Done"];
    const HWND hwnd = done.Hwnd();
    RECT client{};
    GetClientRect(hwnd, &client);
    if (c.asked == kByFlag) done.Set(Property::kAnimated, 1);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return FilledColumns(hwnd) == 0; }));
    std::atomic<bool> stop{false};
    std::vector<int> seen;
    std::thread watcher([&] {
      while (!stop) {
        seen.push_back(FilledColumns(hwnd));
        Sleep(5);
      }
    });
    done.Set(Property::kValue, 100);
    stop = true;
    watcher.join();
    const int width = client.right;
    const auto partly =
        std::count_if(seen.begin(), seen.end(), [&](int n) { return n > width / 10 && n < width * 9 / 10; });
    EXPECT_EQ(partly > 0, c.animates) << c.asked << ": " << partly << " partly filled among " << seen.size()
                                      << " looks";
    // It ends full, at the new value.
    EXPECT_TRUE(ox::test::PumpUntil([&] { return std::abs(FilledColumns(hwnd) - width) <= 4; })) << FilledColumns(hwnd);
    EXPECT_EQ(std::stod(done.Text(Property::kValue)), 100.0);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// A bar given a picture by name loads it from the file and fills its bar with the picture's pixels, not with its
// colour. The picture is as large as the bar on the screen, and the bar shows as much of it as its value fills.
TEST_F(ProgressBarOnAWindow, ABarWithAPictureFillsItsBarWithThePicturesPixels) {
  constexpr COLORREF kPicture = RGB(30, 170, 60);
  wchar_t folder[MAX_PATH] = {};
  ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
  const std::wstring path =
      std::wstring(folder) + L"ox_bar_picture_" + std::to_wstring(GetCurrentProcessId()) + L".png";
  const int width = ox::test::Screen::Scaled(204), height = ox::test::Screen::Scaled(20);
  ASSERT_TRUE(ox::test::MemoryBitmap(width, height, kPicture).SavePng(path.c_str()));
  Control bar = Bar(L"Pictured", 204, 20);
  bar.Own<ProgressBarPart>().Value(50).barImage = path;
  OpenWindow& window = Open(Window(L"Picture").Size(260, 80).Add(bar));
  const HWND hwnd = window[L"Pictured"].Hwnd();
  ASSERT_NE(hwnd, nullptr);
  RECT client{};
  GetClientRect(hwnd, &client);
  const auto pictured = [&] {
    const auto capture = ox::test::Capture::Window(hwnd);
    const int y = capture.Height() / 2;
    return capture.Count(RECT{0, y, capture.Width(), y + 1}, kPicture, kTolerance);
  };
  // Half the bar, less its frame, shows the picture; none of it the bar's own colour.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return std::abs(pictured() - client.right / 2) <= 4; }))
      << pictured() << " of " << client.right;
  EXPECT_EQ(FilledColumns(hwnd), 0);
  const auto capture = ox::test::Capture::Window(hwnd);
  EXPECT_EQ(capture.Count(RECT{client.right / 2 + 4, 0, client.right, client.bottom}, kPicture, kTolerance), 0)
      << "the picture stays inside the filled half";
  EXPECT_TRUE(ox::test::SaveWindowSheet(window.Hwnd(), L"progress_bar_picture"));
  DeleteFileW(path.c_str());
}

// A bar whose picture is fitted stretches a small picture over the whole bar, whatever its parameters' display mode
// says: a picture green on its left and blue on its right shows blue over the right half of a full bar, and a bar
// filled to half shows only the green half of the same stretched picture.
TEST_F(ProgressBarOnAWindow, AFittedPictureIsStretchedOverTheBar) {
  constexpr COLORREF kLeft = RGB(30, 170, 60), kRight = RGB(40, 60, 210);
  wchar_t folder[MAX_PATH] = {};
  ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
  const std::wstring path = std::wstring(folder) + L"ox_bar_fitted_" + std::to_wstring(GetCurrentProcessId()) + L".png";
  {
    ox::test::MemoryBitmap picture(20, 8, kLeft);
    const RECT right{10, 0, 20, 8};
    const ox::GdiObject<HBRUSH> blue(CreateSolidBrush(kRight));
    FillRect(picture.Dc(), &right, blue.get());
    ASSERT_TRUE(picture.SavePng(path.c_str()));
  }
  Control full = Bar(L"Full", 204, 20), half = Bar(L"Half", 204, 20);
  for (Control* bar : {&full, &half}) {
    auto& part = bar->Own<ProgressBarPart>();
    part.barImage = path;
    part.stretchImage = 1;
    part.style.barImage.options = 1;  // at the picture's own size, but for the fitting
  }
  full.Own<ProgressBarPart>().Value(100);
  half.Own<ProgressBarPart>().Value(50);
  half.At(20, 50, 204, 20);
  OpenWindow& window = Open(Window(L"Fitted").Size(260, 100).Add(full).Add(half));
  const auto columns = [&](const wchar_t* name, COLORREF colour) {
    const auto capture = ox::test::Capture::Window(window[name].Hwnd());
    const int y = capture.Height() / 2;
    return capture.Count(RECT{0, y, capture.Width(), y + 1}, colour, kTolerance);
  };
  RECT client{};
  GetClientRect(window[L"Full"].Hwnd(), &client);
  // Each colour over about half the bar, less its frame and the few columns where the smoothed stretch blends them.
  const int most = client.right * 2 / 5;
  EXPECT_TRUE(ox::test::PumpUntil([&] { return columns(L"Full", kRight) >= most && columns(L"Full", kLeft) >= most; }))
      << columns(L"Full", kLeft) << " green and " << columns(L"Full", kRight) << " blue of " << client.right;
  EXPECT_GE(columns(L"Half", kLeft), most);
  EXPECT_LE(columns(L"Half", kRight), client.right / 20)
      << "the blue half of the stretched picture lies beyond the bar";
  EXPECT_TRUE(ox::test::SaveWindowSheet(window.Hwnd(), L"progress_bar_fitted_picture"));
  DeleteFileW(path.c_str());
}

TEST_F(ProgressBarOnAWindow, ADialWhoseStepIsLostInItsMinimumStillPaints) {
  Control dial = ProgressBar(L"Gauge").At(20, 20, 120, 120);
  dial.Own<ProgressBarPart>().Dial().Bounds(1e20, 1e20 + 1e4).Value(1e20).style.element.option = 0;
  OpenWindow& window = Open(Window(L"Huge").Size(160, 160).Add(dial));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window[L"Gauge"].Hwnd()) != 0; }));
  UpdateWindow(window.Hwnd());
  EXPECT_EQ(std::stod(window[L"Gauge"].Text(Property::kMaximum)), 1e20 + 1e4);
}

// The bar's bounds from another thread, through its window: a bound that would cross the other one is refused.
TEST_F(ProgressBarOnAWindow, AWorkersBoundsReachTheBarUnlessTheyCross) {
  OpenWindow& window = Open(Window(L"Task").Size(260, 80).Add(Bar(L"Done", 204, 20)));
  const HWND bar = window[L"Done"].Hwnd();
  ASSERT_NE(bar, nullptr);
  struct Case {
    UINT message;
    int value;
    double minimum, maximum;
  };
  const Case cases[] = {
      {ox::kMessageProgressMaximum, 400, 0, 400},   {ox::kMessageProgressMinimum, 100, 100, 400},
      {ox::kMessageProgressMinimum, 400, 100, 400}, {ox::kMessageProgressMaximum, 100, 100, 400},
      {ox::kMessageProgressMinimum, -50, -50, 400},
  };
  for (const Case& c : cases) {
    std::thread worker([&] { SendMessageTimeoutW(bar, c.message, WPARAM(c.value), 0, SMTO_NORMAL, 5000, nullptr); });
    ox::test::PumpUntil([&] {
      return std::stod(window[L"Done"].Text(Property::kMaximum)) == c.maximum &&
             std::stod(window[L"Done"].Text(Property::kMinimum)) == c.minimum;
    });
    worker.join();
    EXPECT_EQ(std::stod(window[L"Done"].Text(Property::kMinimum)), c.minimum) << c.message << " " << c.value;
    EXPECT_EQ(std::stod(window[L"Done"].Text(Property::kMaximum)), c.maximum) << c.message << " " << c.value;
  }
  // Half of the last range fills half the bar.
  SetFromWorker(bar, 175);
  RECT client{};
  GetClientRect(bar, &client);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return std::abs(FilledColumns(bar) - client.right / 2) <= 3; }))
      << FilledColumns(bar) << " of " << client.right;
}

// The bar keeps its background colour in the bar's frame, paints the empty bar in it and reads it back from there.
TEST_F(ProgressBarOnAWindow, ABackgroundColourSetPaintsTheEmptyBarAndReadsBack) {
  OpenWindow& window = Open(Window(L"Task").Size(260, 80).Add(Bar(L"Done", 204, 20)));
  const HWND bar = window[L"Done"].Hwnd();
  ASSERT_NE(bar, nullptr);
  window[L"Done"].Set(Property::kBackgroundColour, static_cast<int32_t>(RGB(0, 0, 255)));
  EXPECT_EQ(std::stol(window[L"Done"].Text(Property::kBackgroundColour)), static_cast<long>(RGB(0, 0, 255)));
  RECT client{};
  GetClientRect(bar, &client);
  // Past the frame's pixel or two on each side, the whole middle row is the background colour.
  const auto BlueColumns = [&] {
    const auto capture = ox::test::Capture::Window(bar);
    const int y = capture.Height() / 2;
    return capture.Count(RECT{0, y, capture.Width(), y + 1}, RGB(0, 0, 255), kTolerance);
  };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return BlueColumns() >= client.right - 6; }))
      << BlueColumns() << " of " << client.right;
}

TEST_F(ProgressBarOnAWindow, TheInterfaceObjectsOwnSlotsReachTheBar) {
  void* face = nullptr;
  ASSERT_EQ(TheHost().Module()->bCreeChamp(static_cast<int32_t>(ControlType::kProgressBar), &face), 0);
  auto* bar = static_cast<IInterfaceChampJauge*>(face);
  EXPECT_EQ(bar->nGetTypeChamp(), static_cast<int32_t>(ControlType::kProgressBar));
  EXPECT_EQ(bar->nGetSansTexteAZero(), 1);
  bar->SetDecalageAiguille(-3);
  EXPECT_EQ(bar->nGetDecalageAiguille(), 0);
  bar->SetMode(1);
  EXPECT_EQ(bar->nGetMode(), 1);
  bar->SetOrientation(1);
  EXPECT_EQ(bar->nGetOrientation(), 1);
  TheHost().Module()->LibereObjet(face);
}

}  // namespace
}  // namespace ox::authoring
