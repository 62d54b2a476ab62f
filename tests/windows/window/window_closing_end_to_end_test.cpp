// A modal window opened by name through the real library: its parent stays disabled while it runs, and the value
// that its own event code gives it comes back to the host when a real click closes it.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <string>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

class ModalClosing : public AuthoredWindowTest {};

// What the parent's timer saw and did while the modal child ran over it.
struct ModalRun {
  HWND parent = nullptr;
  POINT okCentre{};
  bool parentDisabled = false;
  bool clicked = false;
};
ModalRun gRun;

void CALLBACK ClickOk(HWND window, UINT, UINT_PTR timer, DWORD) {
  const HWND child = FindWindowW(nullptr, L"Confirm");
  if (!child || !IsWindowVisible(child)) return;  // the child is not on screen yet: the next tick looks again
  KillTimer(window, timer);
  gRun.parentDisabled = !IsWindowEnabled(gRun.parent);
  RECT rect{};
  GetWindowRect(FindWindowExW(child, nullptr, nullptr, nullptr), &rect);
  gRun.okCentre = POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  ox::test::Mouse().Click(gRun.okCentre);
  gRun.clicked = true;
}

TEST_F(ModalClosing, TheValueThatTheWindowsCodeGivesItComesBackWhenAClickClosesIt) {
  OpenWindow& parent = Open(Window(L"ModalOwner").Size(360, 220));
  gRun = ModalRun{parent.Hwnd()};

  Control ok = Button(L"Ok").Caption(L"OK").At(90, 40, 80, 28);
  // The button's code does what application code does: it sets the window's returned value, then closes it.
  host::SetEventCode(ok.Identifier(), static_cast<int32_t>(Event::kClick), [] {
    OpenWindow confirm(TheHost(), L"ModalConfirm");
    try {
      confirm.Self().Set(Property::kReturnedValue, 42);
      EXPECT_EQ(confirm.Self().Text(Property::kReturnedValue), L"42");
    } catch (const std::exception& refusal) {
      ADD_FAILURE() << refusal.what();
    }
    confirm.Close();
  });
  SetTimer(parent.Hwnd(), 1, 30, &ClickOk);
  const OpenResult result =
      TheHost().RunModal(Window(L"ModalConfirm").Title(L"Confirm").Size(260, 110).Add(std::move(ok)), parent.Hwnd());

  ASSERT_TRUE(result.opened) << std::string(result.error.message.begin(), result.error.message.end());
  EXPECT_TRUE(gRun.clicked);
  EXPECT_TRUE(gRun.parentDisabled);
  EXPECT_EQ(result.returnKind, 1);
  EXPECT_EQ(result.returnInteger, 42);
  EXPECT_EQ(FindWindowW(nullptr, L"Confirm"), nullptr);
  EXPECT_TRUE(IsWindowEnabled(parent.Hwnd()));
}

// The window's object in the VM hears once that the window is on screen, and is ended, unbound and released when
// the window closes.
TEST_F(ModalClosing, TheWindowsObjectHearsItIsDisplayedAndGoesWithIt) {
  host::ClearWindowObjects();
  OpenWindow& window = Open(Window(L"ShownOnce").Size(200, 100));
  const auto record = [] {
    for (const host::WindowObjectRecord& record : host::WindowObjects())
      if (record.window == L"ShownOnce") return record;
    return host::WindowObjectRecord{};
  };
  EXPECT_EQ(record().displayed, 1);
  EXPECT_TRUE(record().bound);
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  EXPECT_TRUE(record().released);
  EXPECT_FALSE(record().bound);
}

// A window that its code closes without giving a value returns none.
TEST_F(ModalClosing, AWindowClosedWithoutAValueReturnsNone) {
  OpenWindow& parent = Open(Window(L"ModalOwner").Size(360, 220));
  gRun = ModalRun{parent.Hwnd()};
  Control ok = Button(L"Ok").Caption(L"OK").At(90, 40, 80, 28);
  host::SetEventCode(ok.Identifier(), static_cast<int32_t>(Event::kClick),
                     [] { OpenWindow(TheHost(), L"ModalConfirm").Close(); });
  SetTimer(parent.Hwnd(), 1, 30, &ClickOk);
  const OpenResult result =
      TheHost().RunModal(Window(L"ModalConfirm").Title(L"Confirm").Size(260, 110).Add(std::move(ok)), parent.Hwnd());

  ASSERT_TRUE(result.opened);
  EXPECT_TRUE(gRun.clicked);
  EXPECT_EQ(result.returnKind, 0);
  EXPECT_TRUE(IsWindowEnabled(parent.Hwnd()));
}

}  // namespace
}  // namespace ox::authoring
