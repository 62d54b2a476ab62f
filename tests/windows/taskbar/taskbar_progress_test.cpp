// The progress on a window's taskbar button: the window's gauge choice decides which gauge drives it, and the
// calls that reach the shell's taskbar list are those that show a percentage, the busy state or nothing. A taskbar
// list of the test's own stands in for the shell's, so that its calls can be read.
#include <gtest/gtest.h>

#include <windows.h>

#include <shobjidl.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <ox220obj/module_object.h>
#include <ox220obj/private_messages.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/indeterminate_gauge.h"
#include "controls/progress.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/holders.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr GUID kClsidTaskbarList = {0x56FDF344, 0xFD6D, 0x11D0, {0x95, 0x8A, 0x00, 0x60, 0x97, 0xC9, 0xA0, 0x90}};
constexpr GUID kIidTaskbarList3 = {0xEA1AFB91, 0x9E28, 0x4B86, {0x90, 0xE9, 0x9E, 0x9F, 0x8A, 0x5E, 0xEF, 0xAF}};
// The language function of the status bar's gauge.
constexpr int32_t kStatusGauge = 76;

// What the taskbar list was told: "state N" or "value V/T", with the window.
struct Call {
  std::wstring what;
  HWND window;
  bool operator==(const Call&) const = default;
};
std::vector<Call> gCalls;
int gInits = 0;
int gLive = 0;

Call State(int state, HWND window) { return {L"state " + std::to_wstring(state), window}; }
Call Value(int value, HWND window) { return {L"value " + std::to_wstring(value) + L"/100", window}; }

class RecordingTaskbarList : public ITaskbarList3 {
 public:
  RecordingTaskbarList() { ++gLive; }
  virtual ~RecordingTaskbarList() { --gLive; }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_ITaskbarList || iid == IID_ITaskbarList2 || iid == kIidTaskbarList3) {
      *out = static_cast<ITaskbarList3*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE HrInit() override {
    ++gInits;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, WINBOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetProgressValue(HWND window, ULONGLONG done, ULONGLONG total) override {
    gCalls.push_back({L"value " + std::to_wstring(done) + L"/" + std::to_wstring(total), window});
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetProgressState(HWND window, TBPFLAG state) override {
    gCalls.push_back(State(static_cast<int>(state), window));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE RegisterTab(HWND, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE UnregisterTab(HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetTabOrder(HWND, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetTabActive(HWND, HWND, DWORD) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND, RECT*) override { return S_OK; }

 private:
  ULONG references_ = 1;
};

class Factory : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IClassFactory) {
      *out = this;
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    return ox::ComPtr<RecordingTaskbarList>(new RecordingTaskbarList)->QueryInterface(iid, out);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};
Factory gFactory;

class TaskbarProgress : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ASSERT_EQ(CoRegisterClassObject(kClsidTaskbarList, &gFactory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_),
              S_OK);
    gCalls.clear();
    gInits = 0;
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    CoRevokeClassObject(cookie_);
    EXPECT_EQ(gLive, 0) << "the window gave its taskbar list back";
    CoUninitialize();
  }
  // Sets a bar's value as the language does.
  static void SetValue(OpenWindow& window, const wchar_t* bar, int value) { window[bar].Set(Property::kValue, value); }
  // A window with a status bar whose gauge the language shows, then removes.
  void StatusGauge();
  DWORD cookie_ = 0;
};

Window TwoBars() {
  return Window(L"Transfer")
      .Size(300, 120)
      .Add(ProgressBar(L"Files").At(20, 20, 200, 20))
      .Add(ProgressBar(L"Bytes").At(20, 60, 200, 20));
}

// The first status-bar gauge of the process fills the library's caches of its text.
class WarmUp : public TaskbarProgress {};
TEST_F(WarmUp, AStatusBarGauge) { StatusGauge(); }
// The first marquee bar makes the system's drawings that stay for the process.
TEST_F(WarmUp, AnIndeterminateGauge) {
  OpenWindow& window = Open(Window(L"Busy").Size(300, 120).Add(IndeterminateGauge(L"Busy").At(20, 60, 200, 20)));
  UpdateWindow(window.Hwnd());
  test::PumpFor(std::chrono::milliseconds(100));
}

TEST_F(TaskbarProgress, TheLastShownGaugeDrivesTheButtonAndAnEmptyOrFullOneShowsNothing) {
  OpenWindow& window = Open(TwoBars());
  const HWND button = window.Hwnd();
  SetValue(window, L"Files", 40);
  EXPECT_TRUE(gCalls.empty()) << "Files is not the last gauge of the window";

  SetValue(window, L"Bytes", 1);
  SetValue(window, L"Bytes", 99);
  SetValue(window, L"Bytes", 100);
  SetValue(window, L"Bytes", 0);
  EXPECT_EQ(gCalls, (std::vector<Call>{State(TBPF_NORMAL, button), Value(1, button), State(TBPF_NORMAL, button),
                                       Value(99, button), State(TBPF_NORMAL, button), Value(100, button),
                                       State(TBPF_NOPROGRESS, button), State(TBPF_NORMAL, button), Value(0, button),
                                       State(TBPF_NOPROGRESS, button)}));
  EXPECT_EQ(gInits, 1) << "one taskbar list serves the window";

  // A hidden gauge no longer counts: the one before it drives the button.
  window[L"Bytes"].Set(Property::kVisible, 0);
  gCalls.clear();
  SetValue(window, L"Files", 30);
  EXPECT_EQ(gCalls, (std::vector<Call>{State(TBPF_NORMAL, button), Value(30, button)}));
  // Shown again, the last gauge drives the button at once with its own value.
  SetValue(window, L"Bytes", 70);
  gCalls.clear();
  window[L"Bytes"].Set(Property::kVisible, 1);
  EXPECT_EQ(gCalls, (std::vector<Call>{State(TBPF_NORMAL, button), Value(70, button)}));
}

// A gauge that the window's plane change hides counts no more; its plane shown again, it says nothing until its value
// next changes, and drives the button then.
TEST_F(TaskbarProgress, AGaugeOffTheShownPlaneLeavesTheButtonToTheOneBeforeItUntilItsPlaneComesBackAndItsValueMoves) {
  Control bytes = ProgressBar(L"Bytes").At(20, 60, 200, 20);
  bytes.Common().layer = 2;
  OpenWindow& window =
      Open(Window(L"Transfer").Size(300, 120).Add(ProgressBar(L"Files").At(20, 20, 200, 20)).Add(bytes));
  const HWND button = window.Hwnd();
  window.Self().Set(Property::kPlanes, 2);
  SetValue(window, L"Bytes", 70);
  window.Self().Set(Property::kPlanes, 1);
  ASSERT_FALSE(IsWindowVisible(window[L"Bytes"].Hwnd()));
  gCalls.clear();
  SetValue(window, L"Files", 30);
  EXPECT_EQ(gCalls, (std::vector<Call>{State(TBPF_NORMAL, button), Value(30, button)}));
  gCalls.clear();
  window.Self().Set(Property::kPlanes, 2);
  EXPECT_TRUE(IsWindowVisible(window[L"Bytes"].Hwnd()));
  EXPECT_TRUE(gCalls.empty());
  SetValue(window, L"Bytes", 75);
  EXPECT_EQ(gCalls, (std::vector<Call>{State(TBPF_NORMAL, button), Value(75, button)}));
}

// An indeterminate gauge that the window's plane change hides gives the button back; its plane shown again, it says
// nothing.
TEST_F(TaskbarProgress, AnIndeterminateGaugeOffTheShownPlaneGivesTheButtonBackAndSaysNothingWhenItComesBack) {
  Control busy = IndeterminateGauge(L"Busy").At(20, 60, 200, 20);
  busy.Common().layer = 2;
  OpenWindow& window =
      Open(Window(L"Transfer").Size(300, 120).Add(ProgressBar(L"Files").At(20, 20, 200, 20)).Add(busy));
  window.Self().Set(Property::kPlanes, 2);
  gCalls.clear();
  window.Self().Set(Property::kPlanes, 1);
  ASSERT_FALSE(IsWindowVisible(window[L"Busy"].Hwnd()));
  EXPECT_FALSE(gCalls.empty());
  gCalls.clear();
  window.Self().Set(Property::kPlanes, 2);
  EXPECT_TRUE(IsWindowVisible(window[L"Busy"].Hwnd()));
  EXPECT_TRUE(gCalls.empty());
}

// A bar that another module or thread drives through its private message moves the button as the language does.
TEST_F(TaskbarProgress, AValueSentToTheBarsWindowDrivesTheButton) {
  OpenWindow& window = Open(TwoBars());
  SendMessageW(window[L"Bytes"].Hwnd(), ox::kMessageProgressValue, 35, 0);
  EXPECT_EQ(gCalls, (std::vector<Call>{State(TBPF_NORMAL, window.Hwnd()), Value(35, window.Hwnd())}));
}

// The window's gauge messages, which any thread may send, make the status-bar gauge when it is missing and set its
// bounds and value; a bound that would cross the other one is refused. The button shows the gauge's percentage.
TEST_F(TaskbarProgress, TheWindowsGaugeMessagesSetTheStatusGaugeAndRefuseCrossedBounds) {
  Window design = TwoBars();
  design.StatusBar();
  OpenWindow& window = Open(design);
  const HWND button = window.Hwnd();
  struct Step {
    UINT message;
    int value;
    int percentage;  // shown once the value is set again to `then`
    int then;
  };
  const Step steps[] = {
      {ox::kMessageProgressValue, 30, 30, 30},     {ox::kMessageProgressMaximum, 200, 50, 100},  // a wider range
      {ox::kMessageProgressMinimum, 100, 50, 150},                                               // a higher minimum
      {ox::kMessageProgressMinimum, 200, 50, 150},  // a minimum at the maximum is refused
      {ox::kMessageProgressMaximum, 50, 50, 150},   // a maximum below the minimum is refused
      {ox::kMessageProgressMaximum, 300, 25, 150},
  };
  for (const Step& step : steps) {
    gCalls.clear();
    std::atomic<bool> done{false};
    std::thread worker([&] {
      SendMessageTimeoutW(button, step.message, WPARAM(step.value), 0, SMTO_NORMAL, 5000, nullptr);
      done = true;
    });
    test::PumpUntil([&] { return done.load(); });
    worker.join();
    SendMessageW(button, ox::kMessageProgressValue, WPARAM(step.then), 0);
    ASSERT_FALSE(gCalls.empty()) << step.message << " " << step.value;
    EXPECT_EQ(gCalls.back(), Value(step.percentage, button)) << step.message << " " << step.value;
  }
}

TEST_F(TaskbarProgress, TheChoiceNamesTheGaugeWhateverTheCaseOrNone) {
  OpenWindow& window = Open(TwoBars());
  const HWND button = window.Hwnd();
  window.Self().Set(Property::kTaskbarGauge, L"files");
  EXPECT_EQ(window.Self().Text(Property::kTaskbarGauge), L"files");
  // Setting the choice removes whatever the button showed.
  EXPECT_EQ(gCalls,
            (std::vector<Call>{State(TBPF_NORMAL, button), Value(100, button), State(TBPF_NOPROGRESS, button)}));
  gCalls.clear();
  SetValue(window, L"Bytes", 50);
  EXPECT_TRUE(gCalls.empty());
  SetValue(window, L"Files", 50);
  EXPECT_EQ(gCalls, (std::vector<Call>{State(TBPF_NORMAL, button), Value(50, button)}));

  window.Self().Set(Property::kTaskbarGauge, L"<JaugeAucune>");
  gCalls.clear();
  SetValue(window, L"Files", 60);
  SetValue(window, L"Bytes", 60);
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(TaskbarProgress, TheStatusBarGaugeDrivesTheButtonBeforeAnyGaugeOfTheWindow) { StatusGauge(); }

void TaskbarProgress::StatusGauge() {
  Window design = TwoBars();
  design.StatusBar();
  OpenWindow& window = Open(design);
  const HWND button = window.Hwnd();
  host::Functions functions(TheHost().Library());
  ASSERT_TRUE(functions.Ready());
  void* face = reinterpret_cast<void*>(TheHost().Module()->nAppelChampFenetre(window.Hwnd()));
  host::SetRunningObject(face);
  // The language's status-bar gauge at 40 of 100.
  EXPECT_FALSE(functions.Call(kStatusGauge, {host::Argument::Integer(40, arg::kOptional | arg::kInteger)}).Failed());
  ASSERT_FALSE(gCalls.empty());
  EXPECT_EQ(gCalls.back(), Value(40, button));
  gCalls.clear();
  SetValue(window, L"Bytes", 80);
  ASSERT_FALSE(gCalls.empty());
  EXPECT_EQ(gCalls.back(), Value(40, button)) << "the status-bar gauge drives the button";
  EXPECT_FALSE(functions.Call(kStatusGauge).Failed());
  ASSERT_FALSE(gCalls.empty());
  EXPECT_EQ(gCalls.back(), State(TBPF_NOPROGRESS, button)) << "its end takes the progress off";
  host::SetRunningObject(nullptr);
  TheHost().Module()->LibereObjet(face);
}

TEST_F(TaskbarProgress, ARecreatedButtonShowsTheProgressAgainThroughANewList) {
  OpenWindow& window = Open(TwoBars());
  const HWND button = window.Hwnd();
  window.Self().Set(Property::kTaskbarGauge, L"Files");
  SetValue(window, L"Files", 30);
  SetValue(window, L"Bytes", 80);
  gCalls.clear();
  // What the shell sends every top-level window when it made the taskbar again.
  SendMessageW(button, RegisterWindowMessageW(L"TaskbarButtonCreated"), 0, 0);
  EXPECT_EQ(gCalls, (std::vector<Call>{State(TBPF_NOPROGRESS, button), State(TBPF_NORMAL, button), Value(30, button)}))
      << "the designated gauge, not the last one, drives the new button";
  EXPECT_EQ(gInits, 2) << "the list of the old button is not reused";
  EXPECT_EQ(gLive, 1);
}

TEST_F(TaskbarProgress, ClosingTheWindowTakesTheProgressOffTheButton) {
  OpenWindow& window = Open(TwoBars());
  const HWND button = window.Hwnd();
  SetValue(window, L"Bytes", 70);
  gCalls.clear();
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  EXPECT_EQ(gCalls, (std::vector<Call>{State(TBPF_NOPROGRESS, button)}));
  EXPECT_EQ(gLive, 0);
}

}  // namespace
}  // namespace ox::authoring
