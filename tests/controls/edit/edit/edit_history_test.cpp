// The input history of edit fields and their pop-up list on windows that the library opens by name, through the
// real DLLs and with real keys: entries made as the edit is left, the list filtered while typing, its keys and its
// remembered size.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"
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

// A setting as text, whether the host stored it as text or as a number.
std::wstring ReadSettingAsText(const std::wstring& key, const wchar_t* name) {
  DWORD number = 0;
  DWORD size = sizeof(number);
  if (RegGetValueW(HKEY_CURRENT_USER, (std::wstring(kSettingsRoot) + L"\\" + key).c_str(), name, RRF_RT_REG_DWORD,
                   nullptr, &number, &size) == ERROR_SUCCESS)
    return std::to_wstring(number);
  return ReadSetting(key, name);
}

void WriteSetting(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  RegSetKeyValueW(HKEY_CURRENT_USER, (std::wstring(kSettingsRoot) + L"\\" + key).c_str(), name, REG_SZ, value.c_str(),
                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

class EditHistory : public AuthoredWindowTest {
 protected:
  // The menu's options show with texts of the host's, without which the system takes them for separators.
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    TheHost().Library().UseHostTexts({{4638, L"Remember"},
                                      {4867, L"Remember value"},
                                      {4862, L"Always %1"},
                                      {4640, L"Remember history"},
                                      {4486, L"Clear history"}});
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    TheHost().Library().StopHostTexts();
  }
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

  // Right-clicks the field and chooses the menu's option that switches the input history; false when the option
  // did not show. The option sits in the remembering sub-menu when the menu has one.
  bool SwitchHistory(HWND field) {
    using ox::test::MenuOnScreen;
    const POINT centre = ox::test::MiddleOf(field);
    MenuOnScreen::Choose(0);
    mouse.Click(centre, ox::test::MouseButton::Right);
    if (!MenuOnScreen::WaitSeenAndClosed()) return false;
    const bool inSubMenu = MenuOnScreen::Find(kRememberHistory) == nullptr;
    if (inSubMenu)
      MenuOnScreen::ChooseIn(0, kRememberHistory);
    else
      MenuOnScreen::Choose(kRememberHistory);
    mouse.Click(centre, ox::test::MouseButton::Right);
    if (!MenuOnScreen::WaitSeenAndClosed()) return false;
    const auto& items = inSubMenu ? MenuOnScreen::SubItems() : MenuOnScreen::Items();
    const bool shown = std::any_of(items.begin(), items.end(), [](const auto& i) { return i.id == kRememberHistory; });
    ox::test::PumpPending();
    return shown;
  }
  // Whether the history option showed checked in the last menu read.
  static bool HistoryChecked() {
    using ox::test::MenuOnScreen;
    for (const auto* items : {&MenuOnScreen::Items(), &MenuOnScreen::SubItems()})
      for (const auto& item : *items)
        if (item.id == kRememberHistory) return item.checked;
    return false;
  }
  static constexpr UINT kRememberHistory = 31939;

  ox::test::Keyboard keyboard;
  ox::test::Mouse mouse;
};

// The first pop-up list shown fills the system's caches, which the leak check would take for the test's.
class WarmUp : public EditHistory {};
TEST_F(WarmUp, TheFirstListShownFillsTheSystemCaches) {
  const Window design = Design(L"HistoryWarmUp");
  {
    OpenWindow& window = Open(design);
    Enter(window, L"warm");
    Enter(window, L"w");
    keyboard.Press(VK_ESCAPE);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  // The first list with a scroll bar too.
  std::wstring many = L"warm 0";
  for (int i = 1; i < 20; ++i) many += L"\nwarm " + std::to_wstring(i);
  WriteSetting(L"HistoryWarmUp\\Field", L"ListeHistoriqueSaisie", many);
  OpenWindow& again = Open(design);
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
  keyboard.Press(VK_ESCAPE);
  // The first context menu, with its sub-menu.
  SwitchHistory(again[L"Field"].Hwnd());
  SwitchHistory(again[L"Field"].Hwnd());
}

// The menu's option switches the input history off and on: the switch is remembered under the field's key, a
// field switched off adds nothing, and the field opened again starts with the switch as it was left.
TEST_F(EditHistory, TheMenusSwitchTurnsTheHistoryOffAndOnAndIsRemembered) {
  const Window design = Design(L"HistorySwitch");
  const std::wstring key = L"HistorySwitch\\Field";
  {
    OpenWindow& window = Open(design);
    Enter(window, L"alpha");
    ASSERT_EQ(ReadSetting(key, L"ListeHistoriqueSaisie"), L"alpha");
    ASSERT_TRUE(SwitchHistory(window[L"Field"].Hwnd()));
    EXPECT_TRUE(HistoryChecked());  // as the menu showed before the choice
    EXPECT_EQ(ReadSettingAsText(key, L"MemoriserHistoriqueSaisie"), L"0");
    Enter(window, L"beta");
    EXPECT_EQ(ReadSetting(key, L"ListeHistoriqueSaisie"), L"alpha");
    ASSERT_TRUE(SwitchHistory(window[L"Field"].Hwnd()));
    EXPECT_FALSE(HistoryChecked());
    EXPECT_EQ(ReadSettingAsText(key, L"MemoriserHistoriqueSaisie"), L"1");
    Enter(window, L"gamma");
    EXPECT_EQ(ReadSetting(key, L"ListeHistoriqueSaisie"), L"gamma\nalpha");
    ASSERT_TRUE(SwitchHistory(window[L"Field"].Hwnd()));
    EXPECT_EQ(ReadSettingAsText(key, L"MemoriserHistoriqueSaisie"), L"0");
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  OpenWindow& window = Open(design);
  Enter(window, L"delta");
  EXPECT_EQ(ReadSetting(key, L"ListeHistoriqueSaisie"), L"gamma\nalpha");
  ASSERT_TRUE(SwitchHistory(window[L"Field"].Hwnd()));
  EXPECT_FALSE(HistoryChecked());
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
  // Three rows of equal height, most recent first, above the grip's room: the last row is "one".
  POINT last{list.right / 2, list.bottom - ox::test::Px(12) - 3};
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

// The user sizes the open list by its grip: it opens again at that size in the same window, the window writes the
// size as it closes, and the next opening of the window drops the list at least as wide as that. Under its rows the
// list shows the edit's background, and a list whose rows all show stops at them.
TEST_F(EditHistory, TheSizeGivenByTheGripIsKeptAndRemembered) {
  constexpr COLORREF kCream = RGB(255, 244, 200);
  Control coloured = Edit(L"Field").At(20, 20, 240, 28).Background(Rgb(255, 244, 200));
  coloured.Own<EditPart>().keepHistory = 1;
  const Window design =
      Window(L"HistoryGrip").Size(420, 320).Add(std::move(coloured)).Add(Edit(L"Other").At(20, 200, 200, 28));
  SIZE dragged{};
  {
    OpenWindow& window = Open(design);
    for (const wchar_t* text : {L"one", L"two", L"three"}) Enter(window, text);
    const HWND field = window[L"Field"].Hwnd();
    Focus(field);
    Empty();
    keyboard.Press(VK_DOWN);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
    RECT before{};
    GetWindowRect(VisiblePopup(), &before);
    const POINT grip{before.right - 3, before.bottom - 3};
    const POINT end{grip.x + 90, grip.y + 40};
    mouse.Press(grip);
    mouse.MoveTo(POINT{grip.x + 10, grip.y + 10});
    mouse.MoveTo(end);
    mouse.Release(end);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    RECT after{};
    GetWindowRect(VisiblePopup(), &after);
    dragged = SIZE{after.right - after.left, after.bottom - after.top};
    EXPECT_EQ(dragged.cx, before.right - before.left + 90);
    // Its three rows all show, so the height stops at them: no empty band below the last one.
    EXPECT_EQ(dragged.cy, before.bottom - before.top);
    RECT client{};
    GetClientRect(VisiblePopup(), &client);
    const ox::test::Capture rows = ox::test::Capture::Window(VisiblePopup());
    EXPECT_TRUE(
        rows.RegionIs(RECT{client.right / 2, client.bottom - 24, client.right - 24, client.bottom - 12}, kCream, 8));
    keyboard.Press(VK_ESCAPE);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() == nullptr; }));
    keyboard.Press(VK_DOWN);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
    RECT again{};
    GetWindowRect(VisiblePopup(), &again);
    EXPECT_EQ(again.right - again.left, dragged.cx);
    EXPECT_EQ(again.bottom - again.top, dragged.cy);
    keyboard.Press(VK_ESCAPE);
    // Nothing is written until the window closes.
    EXPECT_EQ(ReadSetting(L"HistoryGrip\\Field", L"TailleDD"), L"<none>");
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  EXPECT_EQ(ReadSetting(L"HistoryGrip\\Field", L"TailleDD"),
            std::to_wstring(dragged.cx) + L"," + std::to_wstring(dragged.cy));
  OpenWindow& window = Open(design);
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
  RECT popup{};
  GetWindowRect(VisiblePopup(), &popup);
  EXPECT_EQ(popup.right - popup.left, dragged.cx);
  keyboard.Press(VK_ESCAPE);
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

// The list's rows show the edit's background: yellow under a yellow edit, the window colour under an edit without
// a colour of its own (the list floats over the desktop, never black).
TEST_F(EditHistory, TheRowsShowTheEditsBackground) {
  struct Case {
    const wchar_t* window;
    bool yellow;
  };
  for (const Case& c : {Case{L"HistoryYellow", true}, Case{L"HistoryPlain", false}}) {
    SCOPED_TRACE(testing::Message() << c.window);
    Control field = Edit(L"Field").At(20, 20, 240, 28);
    if (c.yellow) field.Background(Rgb(255, 255, 0));
    field.Own<EditPart>().keepHistory = 1;
    OpenWindow& window =
        Open(Window(c.window).Size(420, 320).Add(std::move(field)).Add(Edit(L"Other").At(20, 200, 200, 28)));
    for (const wchar_t* text : {L"one", L"two", L"six"}) Enter(window, text);
    Focus(window[L"Field"].Hwnd());
    Empty();
    keyboard.Press(VK_DOWN);
    ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
    ox::test::PumpFor(std::chrono::milliseconds(100));
    RECT client{};
    GetClientRect(VisiblePopup(), &client);
    const ox::test::Capture rows = ox::test::Capture::Window(VisiblePopup());
    const COLORREF expected = c.yellow ? RGB(255, 255, 0) : GetSysColor(COLOR_WINDOW);
    // Right of the short texts, in each row but the current one, shown selected, and left of the size grip that
    // the list draws in its bottom right corner, under the rows.
    const int rowHeight = (client.bottom - ox::test::Px(12)) / 3;
    const int gripLeft = client.right - ox::test::Px(12) - 4;
    int plain = 0;
    for (int row = 0; row < 3; ++row)
      if (rows.RegionIs(RECT{client.right * 2 / 3, row * rowHeight + 3, gripLeft, (row + 1) * rowHeight - 3}, expected,
                        8))
        ++plain;
    EXPECT_GE(plain, 2) << std::hex << rows.Pixel(POINT{client.right * 3 / 4, rowHeight / 2});
    keyboard.Press(VK_ESCAPE);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
}

// With few entries the list is as tall as its rows, its grip's room and its frame; with many it stops at 200
// pixels.
TEST_F(EditHistory, TheListIsAsTallAsItsRowsUpTo200Pixels) {
  const Window design = Design(L"HistoryHeight");
  // The outer and the client height of the list that Down opens.
  const auto openHeights = [&](OpenWindow& window) {
    Focus(window[L"Field"].Hwnd());
    Empty();
    keyboard.Press(VK_DOWN);
    std::pair<int, int> heights{0, 0};
    if (!ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; })) return heights;
    RECT rect{}, inside{};
    GetWindowRect(VisiblePopup(), &rect);
    GetClientRect(VisiblePopup(), &inside);
    heights = {rect.bottom - rect.top, inside.bottom};
    keyboard.Press(VK_ESCAPE);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() == nullptr; }));
    return heights;
  };
  {
    OpenWindow& window = Open(design);
    Enter(window, L"first");
    const auto one = openHeights(window);
    Enter(window, L"second");
    const auto two = openHeights(window);
    // The rows, and the grip's room under them.
    const int grip = ox::test::Px(12);
    ASSERT_GT(one.second, grip);
    EXPECT_EQ(two.second - grip, 2 * (one.second - grip));
    EXPECT_EQ(two.first - two.second, one.first - one.second);
    window.Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
  }
  std::wstring many = L"entry 0";
  for (int i = 1; i < 20; ++i) many += L"\nentry " + std::to_wstring(i);
  WriteSetting(L"HistoryHeight\\Field", L"ListeHistoriqueSaisie", many);
  OpenWindow& window = Open(design);
  EXPECT_EQ(openHeights(window).first, 200);
  window.Close();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !window.IsOpen(); }));
}

// A list that has no room below the edit opens above it.
TEST_F(EditHistory, WithoutRoomBelowTheListOpensAboveTheEdit) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int screenHeight = work.bottom;
  Control field = Edit(L"Field").At(20, 20, 240, 28);
  field.Own<EditPart>().keepHistory = 1;
  OpenWindow& window = Open(Window(L"HistoryAbove")
                                .Size(420, 110)
                                .At(40, screenHeight - 150)
                                .Add(std::move(field))
                                .Add(Edit(L"Other").At(20, 60, 200, 28)));
  for (int i = 0; i < 8; ++i) Enter(window, (L"town " + std::to_wstring(i)).c_str());
  const HWND hField = window[L"Field"].Hwnd();
  Focus(hField);
  Empty();
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return VisiblePopup() != nullptr; }));
  RECT edit{}, popup{};
  GetWindowRect(hField, &edit);
  GetWindowRect(VisiblePopup(), &popup);
  ASSERT_GT(edit.bottom + (popup.bottom - popup.top), screenHeight) << "the list would fit below";
  EXPECT_EQ(popup.bottom, edit.top);
  EXPECT_EQ(popup.left, edit.left);
  keyboard.Press(VK_ESCAPE);
}

}  // namespace
}  // namespace ox::authoring
