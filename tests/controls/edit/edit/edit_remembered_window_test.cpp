// What an edit field remembers between two openings of its window, through the real DLLs: a value that comes back
// equal to the one the field opens with changes nothing, a password remembered on the user's command is stored
// scrambled and comes back on the next opening, and the window's codes that save and restore its controls at once
// write the input history and read it and the value again.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/own_store.h"
#include "support/persisted_settings.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// The context menu's command that remembers the field's current value for good.
constexpr WPARAM kRememberCurrentValue = 32021;
constexpr uint64_t kFieldIdentifier = 0x00A00000C0FFEE31ull;

using ox::test::Persisted;

class RememberedEdit : public RunningCodeTest {
 protected:
  void SetUp() override {
    RunningCodeTest::SetUp();
    store = test::UseOwnStore(L"ox-edit-remembered-");
  }
  void TearDown() override {
    RunningCodeTest::TearDown();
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
  // A named window whose field keeps its input history and remembers its value, and another field to leave it for;
  // the window's code after its opening may give the field a value.
  static Window HistoryDesign(std::function<void()> afterOpening = nullptr) {
    Control field = Edit(L"Field").At(20, 20, 200, 24);
    field.Own<EditPart>().keepHistory = 1;
    field.Common().rememberedValueMode = 1;
    field.Common().base.identifier = kFieldIdentifier;
    Window window = Window(L"Remembered history").Size(260, 140).Add(std::move(field));
    window.Add(Edit(L"Other").At(20, 80, 200, 24));
    if (afterOpening) window.On(Event::kAfterOpening, std::move(afterOpening));
    return window;
  }
  // Types a text into the emptied field and leaves it by the keyboard, which puts the text in its history.
  void Enter(OpenWindow& window, const wchar_t* text) {
    const HWND field = window[L"Field"].Hwnd();
    mouse.Click(ox::test::MiddleOf(field));
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == field; }));
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
    keyboard.Chord({VK_CONTROL, 'A'});
    keyboard.Press(VK_DELETE);
    keyboard.Press(VK_ESCAPE);  // the emptied field offers every entry
    keyboard.Type(text);
    keyboard.Press(VK_TAB);
    const HWND other = window[L"Other"].Hwnd();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other; }));
  }
  // Opens the history window with its code running and enters a first text, whose history is saved at once under
  // the settings key given back.
  OpenWindow& OpenWithEntry(const wchar_t* text, std::wstring& key) {
    OpenWindow& window = Open(HistoryDesign());
    RunIn(window.Hwnd());
    Enter(window, text);
    EXPECT_EQ(Persisted(store, L"ListeHistoriqueSaisie"), text);
    key = test::PersistedKey(store, L"ListeHistoriqueSaisie");
    return window;
  }
  // Runs one of the window's action codes through the language function that runs them.
  void RunWindowAction(OpenWindow& window, int32_t code) {
    constexpr int32_t kRunAction = 256;
    const host::Argument reference = host::Argument::Object(ReferenceOf(Face(window.Hwnd())), arg::kControlReference);
    EXPECT_FALSE(functions->Call(kRunAction, {reference, host::Argument::Integer(code)}, {}).Failed()) << code;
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
  ox::test::Keyboard keyboard;
  ox::test::Mouse mouse;
};

constexpr int32_t kSaveControlsAction = 0x7CB6, kRestoreControlsAction = 0x7CBA;

// The first entries typed and the first pop-up list fill the system's caches, which the leak check would take for
// the test's.
class WarmUp : public RememberedEdit {};
TEST_F(WarmUp, TheFirstEntriesFillTheSystemCaches) {
  OpenWindow& window = Open(HistoryDesign());
  Enter(window, L"warm");
  Enter(window, L"w");
  CloseAndWait(window);
}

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

// The window's code that saves its controls at once writes the field's input history, also when nothing was added
// since its last save; its code that restores them reads the history and the remembered value again, the value
// raising one change.
TEST_F(RememberedEdit, TheWindowsSaveAndRestoreCodesReachTheHistoryAndTheValue) {
  std::wstring key;
  OpenWindow& window = OpenWithEntry(L"alpha", key);
  host::SetPersistedSetting(key, L"ListeHistoriqueSaisie", L"stale");
  RunWindowAction(window, kSaveControlsAction);
  EXPECT_EQ(Persisted(store, L"ListeHistoriqueSaisie"), L"alpha");

  host::SetPersistedSetting(key, L"ListeHistoriqueSaisie", L"north\nsouth");
  host::SetPersistedSetting(key, L"Val", L"restored");
  host::ClearRaisedEvents();
  RunWindowAction(window, kRestoreControlsAction);
  EXPECT_EQ(window[L"Field"].Text(Property::kValue), L"restored");
  EXPECT_EQ(Count(kFieldIdentifier, Event::kModified), 1u);
  // The history read again is the one that the next entry goes in front of.
  Enter(window, L"east");
  EXPECT_EQ(Persisted(store, L"ListeHistoriqueSaisie"), L"east\nnorth\nsouth");
  CloseAndWait(window);
}

// A history read again, once or twice, replaces the rows of the one before it: an entry of the old history that the
// field is then given by code and left with is new to the history read again, and goes in front of it.
TEST_F(RememberedEdit, AHistoryReadAgainForgetsTheRowsOfTheOldOne) {
  std::wstring key;
  OpenWindow& window = OpenWithEntry(L"alpha", key);
  host::SetPersistedSetting(key, L"ListeHistoriqueSaisie", L"north\nsouth");
  RunWindowAction(window, kRestoreControlsAction);
  RunWindowAction(window, kRestoreControlsAction);
  window[L"Field"].Set(Property::kValue, L"alpha");
  const HWND field = window[L"Field"].Hwnd();
  mouse.Click(ox::test::MiddleOf(field));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == field; }));
  keyboard.Press(VK_TAB);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == window[L"Other"].Hwnd(); }));
  EXPECT_EQ(Persisted(store, L"ListeHistoriqueSaisie"), L"alpha\nnorth\nsouth");
  CloseAndWait(window);
}

// The opening reads the remembered value once: the value that the window's code gives the field after the opening
// stays, and the remembered value raised a single change.
TEST_F(RememberedEdit, TheOpeningReadsTheRememberedValueOnce) {
  OpenWindow& first = Open(HistoryDesign());
  first[L"Field"].Set(Property::kValue, L"remembered");
  CloseAndWait(first);
  ASSERT_EQ(Persisted(store, L"Val"), L"remembered");
  std::wstring seenByCode;
  const Window design = HistoryDesign([&] {
    ControlHandle field(TheHost(), L"Remembered history", L"Field", kFieldIdentifier);
    seenByCode = field.Text(Property::kValue);
    field.Set(Property::kValue, L"given by code");
  });
  host::ClearRaisedEvents();
  OpenWindow& second = Open(design);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(seenByCode, L"remembered");
  EXPECT_EQ(second[L"Field"].Text(Property::kValue), L"given by code");
  EXPECT_EQ(Count(kFieldIdentifier, Event::kModified), 1u);
  CloseAndWait(second);
}

}  // namespace
}  // namespace ox::authoring
