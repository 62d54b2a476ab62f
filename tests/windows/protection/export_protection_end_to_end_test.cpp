// The export protection of an application, set through the language's protection function and met by the copy of
// a window's form (Ctrl+Alt+C) through the library: refused, it shows the application's message and leaves the
// clipboard untouched; with a password, the library's password window is asked until the password is right, each
// wrong one shown; without the password window a protected copy is refused.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/clipboard.h"
#include "support/holders.h"
#include "support/input.h"
#include "support/message_boxes.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using host::Argument;

constexpr int32_t kProtection = 713;
constexpr wchar_t kFenetreMdp[] = L"OmbrixXev_MdpExport";

using Boites = ox::test::MessageBoxes;

class ExportProtectionEndToEnd : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    TheHost().Library().UseHostTexts({{9113, L"Wrong password"}, {9114, L"Export refused"}});
  }
  void TearDown() override {
    Protege(0);
    host::SetVmWindow(kFenetreMdp, {});
    TheHost().Library().StopHostTexts();
    RunningCodeTest::TearDown();
  }
  void Protege(int32_t mode, const std::wstring& password = L"", const std::wstring& message = L"") {
    const auto result = functions->Call(kProtection, {Argument::Integer(mode), Argument::Text(password, arg::kString82),
                                                      Argument::Text(message, arg::kTextValue)});
    EXPECT_FALSE(result.Failed()) << result.error.number;
  }
  OpenWindow& Formulaire() {
    OpenWindow& window =
        Open(Window(L"Order").Size(300, 120).Add(Button(L"Send").Caption(L"Send").At(20, 20, 100, 30)));
    SetForegroundWindow(window.Hwnd());
    ox::test::PumpPending();
    return window;
  }
  static void CopieFormulaire() {
    ox::test::Keyboard().Chord({VK_CONTROL, VK_MENU, 'C'});
    ox::test::PumpPending();
  }
  // The clipboard holding a text of ours, so that any change to it shows.
  static DWORD MarquePressePapier() {
    ox::test::PutOnClipboard({{CF_UNICODETEXT, L"before"}});
    return GetClipboardSequenceNumber();
  }
};

// The first message box of the process fills the system's caches.
class WarmUp : public ExportProtectionEndToEnd {};
TEST_F(WarmUp, ARefusalShowsABox) {
  Protege(2);
  Formulaire();
  Boites boites;
  CopieFormulaire();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !boites.Texts().empty(); }));
  EXPECT_EQ(boites.Texts(), std::vector<std::wstring>{L"Export refused"}) << "the host's text without a message";
  // And a wrong password, then the right one, with the wait between them.
  Protege(1, L"1");
  int32_t typed = 0;
  host::SetVmWindow(kFenetreMdp, [&](const host::VmWindowRun&) {
    host::VmWindowAnswer answer;
    answer.opened = answer.returned = true;
    answer.value = typed++;
    return answer;
  });
  CopieFormulaire();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return typed == 2; }));
}

TEST_F(ExportProtectionEndToEnd, ARefusedCopyShowsTheMessageAndLeavesTheClipboardUntouched) {
  Protege(2, L"", L"Copies are not allowed here");
  OpenWindow& window = Formulaire();
  const DWORD sequence = MarquePressePapier();
  Boites boites;
  CopieFormulaire();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !boites.Texts().empty(); }));
  EXPECT_EQ(GetClipboardSequenceNumber(), sequence);
  ASSERT_EQ(boites.Texts().size(), 1u);
  EXPECT_EQ(boites.Texts()[0], L"Copies are not allowed here");

  // The same keys without the protection do copy the form.
  Protege(0);
  CopieFormulaire();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetClipboardSequenceNumber() != sequence; }));
  EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatW(L"Format Interne CopieFormulaire Ombrix")));
  EXPECT_EQ(boites.Texts().size(), 1u);
  (void)window;
}

TEST_F(ExportProtectionEndToEnd, WrongPasswordsAreShownAndAskedAgainUntilTheRightOne) {
  Protege(1, L"1234");
  std::vector<int32_t> typed = {1111, 2222, 1234};
  size_t next = 0;
  std::vector<std::wstring> arguments;
  host::SetVmWindow(kFenetreMdp, [&](const host::VmWindowRun& run) {
    arguments = run.arguments;
    host::VmWindowAnswer answer;
    answer.opened = answer.returned = true;
    answer.value = next < typed.size() ? typed[next++] : 0;
    return answer;
  });
  Formulaire();
  Boites boites;
  CopieFormulaire();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return next == 3; }));
  ox::test::PumpPending();
  EXPECT_EQ(boites.Texts(), (std::vector<std::wstring>{L"Wrong password", L"Wrong password"}));
  ASSERT_EQ(arguments.size(), 2u);
  EXPECT_EQ(arguments[0], L"") << "the application gave no message";
  EXPECT_EQ(arguments[1], L"Order") << "the window asks with its own name";
}

TEST_F(ExportProtectionEndToEnd, WithoutThePasswordWindowAProtectedCopyIsRefusedSilently) {
  Protege(3, L"1234");
  Formulaire();
  Boites boites;
  CopieFormulaire();
  ox::test::PumpPending();
  Sleep(100);
  EXPECT_TRUE(boites.Texts().empty());
}

}  // namespace
}  // namespace ox::authoring
