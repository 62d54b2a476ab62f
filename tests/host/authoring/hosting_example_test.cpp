// The README's hosting example, built from its own file, opened through the real DLLs and clicked.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

// The example's own function (examples/hosting/order_window.cpp, built without its main).
ox::authoring::OpenWindow OpenOrderWindow(ox::authoring::Host& host);

namespace ox::authoring {
namespace {

// Opens the example's window and waits until it shows.
OpenWindow OpenShown() {
  OpenWindow window = ::OpenOrderWindow(TheHost());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(window.Hwnd()) != 0; }));
  return window;
}

void CloseAndForget(OpenWindow& window) {
  window.Close();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  host::ClearAllEventCode();
}

// The library's caches that its first window fills (fonts, bitmaps, brushes) stay for the process.
TEST(WarmUp, AFirstWindowFillsTheLibrarysCaches) {
  ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
  OpenWindow window = OpenShown();
  ox::test::Mouse().Click(window[L"Send"].Centre());
  ox::test::PumpUntil([&] { return window[L"Status"].Text(Property::kCaption) == L"Sent"; });
  CloseAndForget(window);
}

TEST(HostingExample, TheSendButtonsClickWritesIntoTheLabel) {
  ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
  OpenWindow window = OpenShown();
  EXPECT_EQ(window[L"Status"].Text(Property::kCaption), L"Nothing sent");
  ox::test::Mouse mouse;
  mouse.Click(window[L"Send"].Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return window[L"Status"].Text(Property::kCaption) == L"Sent"; }));
  CloseAndForget(window);
}

}  // namespace
}  // namespace ox::authoring
