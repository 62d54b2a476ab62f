// Transition effects through the real library: a window that opens with an effect shows only once its picture has
// travelled into place; closing it while that effect still plays stops the effect at once, leaves no thread, window
// or handle behind, and does not hang; a closing effect plays before the window goes.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/holders.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The overlay in which an effect shows its frames: a borderless tool window of the library's class, on the screen.
constexpr wchar_t kLibraryClass[] = L"OmbrixObject";
// An effect code of the first kind, arriving.
constexpr int32_t kEffect = 0x1001;

int ThreadsOfThisProcess() {
  const ox::FileHandle held(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  if (!held) return -1;
  const HANDLE snapshot = held.get();
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  return count;
}

BOOL CALLBACK FindOverlay(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  RECT rect{};
  GetWindowRect(window, &rect);
  if (process == GetCurrentProcessId() && wcscmp(name, kLibraryClass) == 0 && IsWindowVisible(window) &&
      (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) && !(GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) &&
      rect.left > -4000) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

HWND Overlay() {
  HWND found = nullptr;
  EnumWindows(FindOverlay, reinterpret_cast<LPARAM>(&found));
  return found;
}

bool OverlayShown() { return Overlay() != nullptr; }

class TransitionEffects : public AuthoredWindowTest {
 protected:
  // A window whose opening and closing effects last the given times (milliseconds; 0 for none).
  static Window Design(const wchar_t* name, int32_t opening, int32_t closing) {
    Window design(name);
    design.Size(280, 140).Background(Rgb(250, 236, 214)).At(200, 150);
    design.Record().effects = {opening ? kEffect : 0, closing ? kEffect : 0, opening, closing};
    return design;
  }
  // Opens without waiting for the window to show.
  OpenWindow& OpenNow(const Window& design) {
    opened_.push_back(std::make_unique<OpenWindow>(TheHost().Open(design)));
    return *opened_.back();
  }
};

// The system keeps a drawing object of its own once the first layered picture has been shown; the leak check
// does not count what this first effect makes it keep.
class WarmUp : public TransitionEffects {};

TEST_F(WarmUp, AFirstEffectPlays) {
  const int threadsBefore = ThreadsOfThisProcess();
  OpenWindow& window = OpenNow(Design(L"EffectWarmsUp", 150, 0));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window.Hwnd()) != 0; }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ThreadsOfThisProcess() <= threadsBefore; }));
}

TEST_F(TransitionEffects, AWindowOpeningWithAnEffectShowsWhenTheEffectEnds) {
  const int threadsBefore = ThreadsOfThisProcess();
  OpenWindow& window = OpenNow(Design(L"EffectOpens", 700, 0));
  EXPECT_FALSE(IsWindowVisible(window.Hwnd()));
  EXPECT_TRUE(ox::test::PumpUntil(OverlayShown, std::chrono::milliseconds(2000)));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window.Hwnd()) != 0; }));
  EXPECT_TRUE(ox::test::PumpUntil([] { return !OverlayShown(); }));
  // The effect's thread ends by itself, its picture released with it.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ThreadsOfThisProcess() <= threadsBefore; }));
}

TEST_F(TransitionEffects, ClosingDuringTheOpeningEffectNeitherHangsNorLeaves) {
  const int threadsBefore = ThreadsOfThisProcess();
  // An effect far longer than the test allows for the close.
  OpenWindow& window = OpenNow(Design(L"EffectInterrupted", 20000, 0));
  ASSERT_TRUE(ox::test::PumpUntil(OverlayShown, std::chrono::milliseconds(3000)));
  // While it plays, the overlay shows the window's picture on its way, still small: the window's own background
  // colour somewhere in it.
  EXPECT_TRUE(ox::test::PumpUntil(
      [] {
        RECT rect{};
        const HWND overlay = Overlay();
        if (!overlay || !GetWindowRect(overlay, &rect) || rect.right - rect.left < 8) return false;
        const ox::test::Capture seen = ox::test::Capture::Screen(rect);
        const int count = seen.Count(RECT{0, 0, seen.Width(), seen.Height()}, RGB(250, 236, 214), 3);
        const bool onItsWay = count > 0 && count < (rect.right - rect.left) * (rect.bottom - rect.top) / 4;
        if (onItsWay) ox::test::SaveScreenSheet(rect, L"opening_effect_on_its_way");
        return onItsWay;
      },
      std::chrono::milliseconds(4000)));
  EXPECT_FALSE(IsWindowVisible(window.Hwnd()));
  const auto start = std::chrono::steady_clock::now();
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }, std::chrono::milliseconds(5000)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5000));
  // The effect's thread and its overlay are gone; the leak check counts the handles and the library's objects.
  EXPECT_TRUE(ox::test::PumpUntil([] { return !OverlayShown(); }));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ThreadsOfThisProcess() <= threadsBefore; }));
}

// The picture that travels holds the window's controls too, drawn while the window is still hidden.
TEST_F(TransitionEffects, TheOpeningPictureHoldsTheWindowsControls) {
  Window design = Design(L"EffectControls", 3000, 0);
  design.Add(Label(L"Block").Caption(L"").At(20, 20, 240, 100).Background(Rgb(0, 0, 160)));
  OpenWindow& window = OpenNow(design);
  ASSERT_TRUE(ox::test::PumpUntil(OverlayShown, std::chrono::milliseconds(3000)));
  EXPECT_TRUE(ox::test::PumpUntil(
      [] {
        RECT rect{};
        const HWND overlay = Overlay();
        if (!overlay || !GetWindowRect(overlay, &rect) || rect.right - rect.left < 8) return false;
        const ox::test::Capture seen = ox::test::Capture::Screen(rect);
        const RECT all{0, 0, seen.Width(), seen.Height()};
        const bool both = seen.Count(all, RGB(0, 0, 160), 3) > 0 && seen.Count(all, RGB(250, 236, 214), 3) > 0;
        if (both) ox::test::SaveScreenSheet(rect, L"opening_effect_with_controls");
        return both;
      },
      std::chrono::milliseconds(4000)));
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }, std::chrono::milliseconds(5000)));
  EXPECT_TRUE(ox::test::PumpUntil([] { return !OverlayShown(); }));
}

TEST_F(TransitionEffects, AClosingEffectPlaysBeforeTheWindowGoes) {
  OpenWindow& window = Open(Design(L"EffectCloses", 0, 400));
  ASSERT_TRUE(IsWindowVisible(window.Hwnd()));
  EXPECT_FALSE(OverlayShown());
  const auto start = std::chrono::steady_clock::now();
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  // The closing effect runs on the window's own thread, before the window is destroyed.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  EXPECT_FALSE(OverlayShown());
}

}  // namespace
}  // namespace ox::authoring
