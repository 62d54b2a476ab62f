// What an edit field remembers between two openings of its window, through the real DLLs: a value that comes back
// equal to the one the field opens with changes nothing, and a password remembered on the user's command is stored
// scrambled and comes back on the next opening.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/own_store.h"
#include "support/persisted_settings.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

// The context menu's command that remembers the field's current value for good.
constexpr WPARAM kRememberCurrentValue = 32021;
constexpr uint64_t kFieldIdentifier = 0x00A00000C0FFEE31ull;

using ox::test::Persisted;

class RememberedEdit : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    store = test::UseOwnStore(L"ox-edit-remembered-");
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    test::DropOwnStore(store);
  }
  // A window with one field that remembers its value, under a fixed identifier.
  static Window Design(EditKind kind, const wchar_t* mask, bool password) {
    Control field = Edit(L"Field").At(20, 20, 200, 24);
    EditPart& part = field.Own<EditPart>().Kind(kind).Password(password);
    if (mask) part.Mask(mask);
    field.Common().rememberedValueMode = 1;
    field.Common().base.identifier = kFieldIdentifier;
    return Window(L"Remembered field").Size(260, 80).Add(std::move(field));
  }
  void CloseAndWait(OpenWindow& window) {
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  static std::wstring WindowText(HWND hWnd) {
    wchar_t text[64] = {};
    GetWindowTextW(hWnd, text, 64);
    return text;
  }

  std::wstring store;
};

// A number or a date that comes back as the text it was written as equals the value the field opens with: the field
// takes nothing and raises no change, where a different remembered value raises one.
TEST_F(RememberedEdit, AnEqualNumberOrDateComesBackWithoutAChange) {
  struct Case {
    EditKind kind;
    const wchar_t* mask;
    const wchar_t* other;  // a remembered value that differs from the opening one
  };
  for (const Case& c :
       {Case{EditKind::kNumeric, L"999999", L"42"}, Case{EditKind::kDate, L"JJ/MM/AAAA", L"20240315"}}) {
    SCOPED_TRACE(c.mask);
    const Window design = Design(c.kind, c.mask, false);
    OpenWindow& first = Open(design);
    const std::wstring opening = first[L"Field"].Text(Property::kValue);
    CloseAndWait(first);
    ASSERT_EQ(Persisted(store, L"Val"), opening);
    host::ClearRaisedEvents();
    OpenWindow& second = Open(design);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(second[L"Field"].Text(Property::kValue), opening);
    EXPECT_EQ(Count(kFieldIdentifier, Event::kModified), 0u);
    second[L"Field"].Set(Property::kValue, c.other);
    CloseAndWait(second);
    host::ClearRaisedEvents();
    OpenWindow& third = Open(design);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(third[L"Field"].Text(Property::kValue), c.other);
    EXPECT_EQ(Count(kFieldIdentifier, Event::kModified), 1u);
    CloseAndWait(third);
  }
}

// A password remembered on the user's command is stored as eight base64 characters for three, never in clear; the
// closing saves nothing more, and the next opening shows the password again.
TEST_F(RememberedEdit, ARememberedPasswordComesBackScrambled) {
  const Window design = Design(EditKind::kText, nullptr, true);
  OpenWindow& first = Open(design);
  const HWND field = first[L"Field"].Hwnd();
  SetWindowTextW(field, L"abc");
  SendMessageW(field, WM_COMMAND, kRememberCurrentValue, 0);
  const std::wstring stored = Persisted(store, L"Val");
  EXPECT_EQ(stored.size(), 8u) << stored;
  EXPECT_EQ(stored.find(L"abc"), std::wstring::npos);
  SetWindowTextW(field, L"typed later");
  CloseAndWait(first);
  EXPECT_EQ(Persisted(store, L"Val"), stored);
  OpenWindow& second = Open(design);
  EXPECT_EQ(WindowText(second[L"Field"].Hwnd()), L"abc");
}

// The key text of remembered passwords is a setting that the host gives: a password remembered under the host's key
// is stored otherwise than under the default one, and comes back only while the host gives the key it was written
// under.
TEST_F(RememberedEdit, TheHostsKeyScramblesRememberedPasswords) {
  const Window design = Design(EditKind::kText, nullptr, true);
  // Remembers "abc" under the key in force, and answers what the store holds.
  const auto remember = [&] {
    OpenWindow& window = Open(design);
    const HWND field = window[L"Field"].Hwnd();
    SetWindowTextW(field, L"abc");
    SendMessageW(field, WM_COMMAND, kRememberCurrentValue, 0);
    const std::wstring stored = Persisted(store, L"Val");
    CloseAndWait(window);
    return stored;
  };
  // What the field shows when its window opens again.
  const auto reopened = [&] {
    OpenWindow& window = Open(design);
    const std::wstring shown = WindowText(window[L"Field"].Hwnd());
    CloseAndWait(window);
    return shown;
  };
  const std::wstring underDefault = remember();
  EXPECT_EQ(reopened(), L"abc");
  host::SetPersistedSetting(L"ox220obj", L"CleMotsDePasseMemorises", L"The host's own key text");
  const std::wstring underHost = remember();
  EXPECT_EQ(underHost.size(), 8u) << underHost;
  EXPECT_NE(underHost, underDefault);
  EXPECT_EQ(reopened(), L"abc");
  host::SetPersistedSetting(L"ox220obj", L"CleMotsDePasseMemorises", L"Another key text, longer");
  EXPECT_NE(reopened(), L"abc");
}

}  // namespace
}  // namespace ox::authoring
