#include <gtest/gtest.h>

#include <windows.h>

#include "bridge/lifecycle/mouse_hook.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "core/system/owned_handle.h"

namespace {

// The two thread-local slots as start-up allocates them, and two plain windows for the mouse to move between.
DWORD WINAPI HookOfAnotherThread(void* result) {
  PoseCrochetSouris();
  *static_cast<HHOOK*>(result) = hCrochetSouris();
  RetireCrochetSouris();
  return hCrochetSouris() == nullptr ? 0 : 1;
}

class MouseHookTest : public testing::Test {
 protected:
  void SetUp() override {
    gnTlsCrochetSouris = TlsAlloc();
    gnTlsDerniereFenetre = TlsAlloc();
    first_ = Create();
    second_ = Create();
  }
  void TearDown() override {
    RetireCrochetSouris();
    DestroyWindow(first_);
    DestroyWindow(second_);
    TlsFree(gnTlsCrochetSouris);
    TlsFree(gnTlsDerniereFenetre);
    gnTlsCrochetSouris = gnTlsDerniereFenetre = TLS_OUT_OF_INDEXES;
  }

  static HWND Create() {
    return CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  }
  static void MoveOver(HWND window, UINT hitTest = HTCLIENT) {
    MOUSEHOOKSTRUCT mouse = {};
    mouse.hwnd = window;
    mouse.wHitTestCode = hitTest;
    ProcCrochetSouris(HC_ACTION, WM_MOUSEMOVE, reinterpret_cast<LPARAM>(&mouse));
  }
  // The window that the left window was told is now under the mouse, or null when it was told nothing.
  static HWND NoticeTo(HWND window) {
    MSG msg;
    if (!PeekMessageW(&msg, window, ox::kMessageSourisPartie, ox::kMessageSourisPartie, PM_REMOVE)) return nullptr;
    EXPECT_EQ(msg.wParam, 0u);
    return reinterpret_cast<HWND>(msg.lParam);
  }

  HWND first_ = nullptr;
  HWND second_ = nullptr;
};

TEST_F(MouseHookTest, IsInstalledOncePerThreadAndRemovedAgain) {
  PoseCrochetSouris();
  const HHOOK hook = hCrochetSouris();
  ASSERT_NE(hook, nullptr);
  PoseCrochetSouris();
  EXPECT_EQ(hCrochetSouris(), hook);

  HHOOK otherThreads = nullptr;
  const ox::KernelHandle thread(CreateThread(nullptr, 0, HookOfAnotherThread, &otherThreads, 0, nullptr));
  ASSERT_TRUE(thread);
  WaitForSingleObject(thread.get(), INFINITE);
  DWORD exitCode = 1;
  GetExitCodeThread(thread.get(), &exitCode);
  EXPECT_NE(otherThreads, nullptr);
  EXPECT_NE(otherThreads, hook);
  EXPECT_EQ(exitCode, 0u);
  EXPECT_EQ(hCrochetSouris(), hook);

  RetireCrochetSouris();
  EXPECT_EQ(hCrochetSouris(), nullptr);
  RetireCrochetSouris();
}

TEST_F(MouseHookTest, UnloadingTheLibraryRemovesTheThreadsHook) {
  PoseCrochetSouris();
  ASSERT_NE(hCrochetSouris(), nullptr);
  DetacheProcessus();
  EXPECT_EQ(hCrochetSouris(), nullptr);
  PoseCrochetSouris();
  DetacheThread();
  EXPECT_EQ(hCrochetSouris(), nullptr);
}

TEST_F(MouseHookTest, WithoutTheSlotsNothingIsInstalled) {
  const DWORD slot = gnTlsCrochetSouris;
  gnTlsCrochetSouris = TLS_OUT_OF_INDEXES;
  PoseCrochetSouris();
  EXPECT_EQ(hCrochetSouris(), nullptr);
  gnTlsCrochetSouris = slot;
  EXPECT_EQ(hCrochetSouris(), nullptr);
}

TEST_F(MouseHookTest, TheWindowLeftBehindIsToldWhichWindowTheMouseReached) {
  MoveOver(first_);
  MoveOver(first_);
  EXPECT_EQ(NoticeTo(first_), nullptr);
  MoveOver(second_);
  EXPECT_EQ(NoticeTo(first_), second_);
  EXPECT_EQ(NoticeTo(second_), nullptr);

  // A transparent spot changes nothing: the next window is compared with the one before it.
  MoveOver(first_, static_cast<UINT>(HTTRANSPARENT));
  EXPECT_EQ(NoticeTo(second_), nullptr);
  MoveOver(first_);
  EXPECT_EQ(NoticeTo(second_), first_);
}

TEST_F(MouseHookTest, AWindowHoldingTheCaptureIsNotToldAndStaysTheLastWindow) {
  MoveOver(first_);
  SetCapture(first_);
  MoveOver(second_);
  EXPECT_EQ(NoticeTo(first_), nullptr);
  ReleaseCapture();
  MoveOver(second_);
  EXPECT_EQ(NoticeTo(first_), second_);
}

TEST_F(MouseHookTest, AWindowThatIsGoneIsNotTold) {
  HWND gone = Create();
  MoveOver(gone);
  DestroyWindow(gone);
  MoveOver(first_);
  MoveOver(second_);
  EXPECT_EQ(NoticeTo(first_), second_);
}

}  // namespace
