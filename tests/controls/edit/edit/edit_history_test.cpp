// The input history of edit fields and their pop-up list on windows that the library opens by name, through the
// real DLLs and with real keys: entries made as the edit is left, the list filtered while typing, its keys and its
// remembered size.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/thread_windows.h"

namespace ox::authoring {
namespace {

// The settings of the stand-in host live in the registry under this key, a window's under its name.
constexpr wchar_t kSettingsRoot[] = L"Software\\Ombrix\\StandIn";

using ox::test::VisiblePopups;

HWND VisiblePopup() {
  const std::vector<HWND> popups = VisiblePopups();
  return popups.size() == 1 ? popups[0] : nullptr;
}

std::wstring TextOf(HWND hWnd) {
  wchar_t text[512] = {};
  GetWindowTextW(hWnd, text, 512);
  return text;
}

std::wstring ReadSetting(const std::wstring& key, const wchar_t* name) {
  wchar_t value[1024] = {};
  DWORD size = sizeof(value);
  if (RegGetValueW(HKEY_CURRENT_USER, (std::wstring(kSettingsRoot) + L"\\" + key).c_str(), name, RRF_RT_REG_SZ, nullptr,
                   value, &size) != ERROR_SUCCESS)
    return L"<none>";
  return value;
}

void WriteSetting(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, (std::wstring(kSettingsRoot) + L"\\" + key).c_str(), name, REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

class EditHistory : public AuthoredWindowTest {
 protected:
  // A window with a history edit and another edit to leave it for.
  Window Design(const wchar_t* name, int width = 240) {
    Control field = Edit(L"Field").At(20, 20, width, 28);
    field.Own<EditPart>().keepHistory = 1;
    return Window(name).Size(420, 320).Add(std::move(field)).Add(Edit(L"Other").At(20, 200, 200, 28));
  }
  // Gives an edit the focus by a click, as the user does, so that the window knows its current control.
  void Focus(HWND hWnd) {
    if (GetFocus() == hWnd) return;
    RECT rect{};
    GetWindowRect(hWnd, &rect);
    mouse.Click(POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
    ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  }
  // Selects the field's whole text and deletes it.
  void Empty() {
    keyboard.Chord({VK_CONTROL, 'A'});
    keyboard.Press(VK_DELETE);
  }
  // Types a text into the emptied field and leaves it for the other edit by the keyboard.
  void Enter(OpenWindow& window, const wchar_t* text) {
    const HWND field = window[L"Field"].Hwnd();
    Focus(field);
    Empty();
    keyboard.Press(VK_ESCAPE);  // an empty text offers every entry
    keyboard.Type(text);
    keyboard.Press(VK_TAB);
    const HWND other = window[L"Other"].Hwnd();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other; }))
        << "focus " << GetFocus() << " field " << field << " other " << other << " capture " << GetCapture()
        << " popups " << VisiblePopups().size() << " text " << testing::PrintToString(TextOf(field));
  }

  ox::test::Keyboard keyboard;
  ox::test::Mouse mouse;
};

// The first pop-up list shown fills the system's caches, which the leak check would take for the test's.
class WarmUp : public EditHistory {};
TEST_F(WarmUp, TheFirstListShownFillsTheSystemCaches) {
  OpenWindow& window = Open(Design(L"HistoryWarmUp"));
  Enter(window, L"warm");
  Enter(window, L"w");
  keyboard.Press(VK_ESCAPE);
}

// Leaving the edit with a text makes it the history's first entry, once whatever the times, and in its own case.
TEST_F(EditHistory, LeavingTheEditAddsItsTextOnceInItsCase) {
  OpenWindow& window = Open(Design(L"HistoryEntries"));
  Enter(window, L"abc");
  Enter(window, L"abc");
  EXPECT_EQ(ReadSetting(L"HistoryEntries\\Field", L"ListeHistoriqueSaisie"), L"abc");
  Enter(window, L"ABC");
  EXPECT_EQ(ReadSetting(L"HistoryEntries\\Field", L"ListeHistoriqueSaisie"), L"ABC\nabc");
  // An entry left again moves to the top, but only the next new entry writes the new order.
  Enter(window, L"abc");
  Enter(window, L"xyz");
  EXPECT_EQ(ReadSetting(L"HistoryEntries\\Field", L"ListeHistoriqueSaisie"), L"xyz\nabc\nABC");
}

// Typing filters the entries that begin with the text in any case: "pa" leaves paris and Paris, and the list,
// driven by the keys, puts the chosen one into the edit; a text that no entry begins with closes it.
TEST_F(EditHistory, TypingFiltersTheEntriesAndTheKeysChooseOne) {
  OpenWindow& window = Open(Design(L"HistoryFilter"));
  for (const wchar_t* text : {L"lyon", L"Paris", L"paris"}) Enter(window, text);
  const HWND field = window[L"Field"].Hwnd();
  Focus(field);
  Empty();
  keyboard.Type(L"pa");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
  // The first entry is current; Down moves to the second, and a second Down finds no third.
  keyboard.Press(VK_DOWN);
  keyboard.Press(VK_DOWN);
  keyboard.Press(VK_RETURN);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() == nullptr; }));
  EXPECT_EQ(TextOf(field), L"Paris");

  Empty();
  keyboard.Type(L"pa");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
  keyboard.Type(L"x");
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() == nullptr; }));
  EXPECT_EQ(TextOf(field), L"pax");
}

// Down in an empty edit offers every entry, Escape closes the list and a click on a row chooses it.
TEST_F(EditHistory, DownOffersEveryEntryAndAClickChoosesOne) {
  OpenWindow& window = Open(Design(L"HistoryDown"));
  for (const wchar_t* text : {L"one", L"two", L"three"}) Enter(window, text);
  const HWND field = window[L"Field"].Hwnd();
  Focus(field);
  Empty();
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
  keyboard.Press(VK_ESCAPE);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() == nullptr; }));
  EXPECT_EQ(TextOf(field), L"");

  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
  const HWND popup = VisiblePopup();
  RECT list{};
  GetClientRect(popup, &list);
  // Three rows of equal height, most recent first: the last row is "one".
  POINT last{list.right / 2, list.bottom - 3};
  ClientToScreen(popup, &last);
  mouse.Click(last);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() == nullptr; }));
  EXPECT_EQ(TextOf(field), L"one");
}

// The list drops below the edit, at least as wide as it, and no taller than its rows and frame; a size that the
// user gave it is remembered: 300 wide, or the edit's width when the edit is wider; a damaged one is ignored.
TEST_F(EditHistory, TheListDropsBelowTheEditAtTheRememberedWidth) {
  struct Case {
    const wchar_t* window;
    int editWidth;
    const wchar_t* saved;  // null: none
    int expectedWidth;     // 0: the edit's width
  };
  const Case cases[] = {
      {L"HistorySizeNone", 200, nullptr, 0},    {L"HistorySizeNarrow", 200, L"300,150", 300},
      {L"HistorySizeWide", 340, L"300,150", 0}, {L"HistorySizeZero", 200, L"0,150", 0},
      {L"HistorySizeBad", 200, L"abc", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window);
    const Window design = Design(c.window, c.editWidth);
    {
      OpenWindow& window = Open(design);
      Enter(window, L"first");
      window.Close();
      ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
    }
    if (c.saved) WriteSetting(std::wstring(c.window) + L"\\Field", L"TailleDD", c.saved);
    OpenWindow& window = Open(design);
    const HWND field = window[L"Field"].Hwnd();
    keyboard.Press(VK_DOWN);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
    RECT edit{}, popup{};
    GetWindowRect(field, &edit);
    GetWindowRect(VisiblePopup(), &popup);
    EXPECT_EQ(popup.right - popup.left, c.expectedWidth ? c.expectedWidth : edit.right - edit.left);
    EXPECT_EQ(popup.left, edit.left);
    EXPECT_EQ(popup.top, edit.bottom);
    EXPECT_GT(popup.bottom - popup.top, 0);
    EXPECT_LE(popup.bottom - popup.top, 200);
    keyboard.Press(VK_ESCAPE);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

}  // namespace
}  // namespace ox::authoring
