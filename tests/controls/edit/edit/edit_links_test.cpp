// Links in a multi-line edit through the real DLLs, with the real mouse: which texts make links, the hand cursor
// over them, their drawing, and what a click on one asks of the window, the runtime and the shell.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr UINT kLinkClicked = 0x755;

// What the edit's window heard of its clicked links.
std::vector<std::wstring> gClickedLinks;
LRESULT CALLBACK RecordLinks(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == kLinkClicked) gClickedLinks.push_back(reinterpret_cast<const wchar_t*>(lParam));
  return DefSubclassProc(hWnd, message, wParam, lParam);
}

class EditLinks : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    gClickedLinks.clear();
    host::ClearBuiltinCalls();
    host::RecordShellRequests(true);
  }
  void TearDown() override {
    if (hWnd_) RemoveWindowSubclass(hWnd_, RecordLinks, 1);
    host::RecordShellRequests(false);
    AuthoredWindowTest::TearDown();
  }
  ControlHandle OpenNote(const std::wstring& text, bool links = true) {
    Control note = Edit(L"Note").At(8, 8, 300, 80);
    note.Own<EditPart>().Multiline();
    note.Own<EditPart>().links = links ? 1 : 0;
    OpenWindow& window = Open(Window(L"Links").Size(340, 120).Add(std::move(note)));
    ControlHandle edit = window[L"Note"];
    hWnd_ = edit.Hwnd();
    SetWindowSubclass(hWnd_, RecordLinks, 1, 0);
    if (!text.empty()) edit.Set(Property::kValue, text);
    UpdateWindow(hWnd_);
    return edit;
  }
  // The screen point in the middle of the character's cell.
  POINT OnCharacter(int index) {
    const LRESULT position = SendMessageW(hWnd_, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
    POINT point{static_cast<int16_t>(LOWORD(position)) + 2, static_cast<int16_t>(HIWORD(position)) + LineHeight() / 2};
    ClientToScreen(hWnd_, &point);
    return point;
  }
  int LineHeight() {
    TEXTMETRICW metrics{};
    const HDC dc = GetDC(hWnd_);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hWnd_, WM_GETFONT, 0, 0)));
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hWnd_, dc);
    return metrics.tmHeight;
  }
  static HCURSOR Cursor() {
    CURSORINFO info{};
    info.cbSize = sizeof info;
    GetCursorInfo(&info);
    return info.hCursor;
  }
  // The mouse rests on the character; whether the hand shows there.
  bool HandOver(int index) {
    mouse.MoveTo(OnCharacter(index));
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    ox::test::PumpUntil([&] { return Cursor() == hand; }, std::chrono::milliseconds(400));
    return Cursor() == hand;
  }
  // The pixels of a colour between two characters of one line.
  template <typename Test>
  int PixelsBetween(int from, int to, Test test) {
    const ox::test::Capture capture = ox::test::Capture::Window(hWnd_);
    const LRESULT start = SendMessageW(hWnd_, EM_POSFROMCHAR, static_cast<WPARAM>(from), 0);
    const LRESULT end = SendMessageW(hWnd_, EM_POSFROMCHAR, static_cast<WPARAM>(to), 0);
    const int top = static_cast<int16_t>(HIWORD(start));
    int count = 0;
    for (int x = static_cast<int16_t>(LOWORD(start)); x < static_cast<int16_t>(LOWORD(end)); ++x)
      for (int y = top; y <= top + LineHeight(); ++y) count += test(capture.Pixel(POINT{x, y})) ? 1 : 0;
    return count;
  }
  // The link's colour.
  int BluePixels(int from, int to) {
    return PixelsBetween(from, to,
                         [](COLORREF c) { return GetBValue(c) > 160 && GetRValue(c) < 110 && GetGValue(c) < 110; });
  }
  // Near black: the plain words' ink.
  int DarkPixels(int from, int to) {
    return PixelsBetween(from, to,
                         [](COLORREF c) { return GetRValue(c) < 90 && GetGValue(c) < 90 && GetBValue(c) < 90; });
  }

  HWND hWnd_ = nullptr;
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The hand cursor and the first capture fill the system's caches for the process.
class WarmUp : public EditLinks {};
TEST_F(WarmUp, AFirstLinkIsHovered) {
  OpenNote(L"www.example.org/first");
  HandOver(2);
  mouse.MoveTo(OnCharacter(30));
}

TEST_F(EditLinks, ATypedAddressIsOneLinkUpToTheSpaceUnderlinedWithTheHandCursor) {
  ControlHandle edit = OpenNote(L"");
  mouse.Click(edit.Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd_; }));
  keyboard.Type(L"see www.example.org/a b");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetWindowTextLengthW(hWnd_) == 23; }));
  // "see " 0-3, the address 4-20, the space 21, "b" 22.
  EXPECT_TRUE(HandOver(4));
  EXPECT_TRUE(HandOver(20));
  EXPECT_FALSE(HandOver(22));
  EXPECT_FALSE(HandOver(1));
  UpdateWindow(hWnd_);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_GT(BluePixels(4, 21), 20);
  EXPECT_EQ(BluePixels(0, 3), 0);
  EXPECT_EQ(BluePixels(22, 23), 0);
  // With text selected the links hide: no hand, no colour.
  keyboard.Chord({VK_CONTROL, 'A'});
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    DWORD start = 0, end = 0;
    SendMessageW(hWnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return end > start;
  }));
  EXPECT_FALSE(HandOver(6));
}

// Link detection switched on for a shown edit finds the links of the text it already holds; switched off, the links
// go at once, their colour and their hand with them.
TEST_F(EditLinks, LinkDetectionSwitchedOnAndOffOnAShownEditFindsAndDropsItsLinks) {
  ControlHandle edit = OpenNote(L"see www.example.org/a b", false);
  EXPECT_EQ(edit.Text(Property::kLinkDetection), L"0");
  EXPECT_FALSE(HandOver(8));
  EXPECT_FALSE(HandOver(1));
  for (const bool on : {true, false, true}) {
    edit.Set(Property::kLinkDetection, on ? 1 : 0);
    EXPECT_EQ(edit.Text(Property::kLinkDetection), on ? L"1" : L"0");
    EXPECT_EQ(HandOver(8), on) << on;
    // Off the link, which shows its colour unhovered.
    EXPECT_FALSE(HandOver(1)) << on;
    UpdateWindow(hWnd_);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    if (on)
      EXPECT_GT(BluePixels(4, 21), 20);
    else
      EXPECT_EQ(BluePixels(4, 21), 0);
    EXPECT_GT(DarkPixels(0, 3), 20) << on;
  }
}

TEST_F(EditLinks, AClickOnAnAddressTellsTheWindowThenAsksTheRuntimeToOpenIt) {
  OpenNote(L"see www.example.org/a b");
  ASSERT_TRUE(HandOver(8));
  mouse.Click(OnCharacter(8));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !host::RecordedBuiltinCalls().empty(); }));
  ASSERT_EQ(gClickedLinks.size(), 1u);
  EXPECT_EQ(gClickedLinks[0], L"www.example.org/a");
  const auto calls = host::RecordedBuiltinCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].family, 8);
  EXPECT_EQ(calls[0].number, 119);
  EXPECT_EQ(calls[0].arguments, std::vector<std::wstring>{L"www.example.org/a"});
  EXPECT_TRUE(host::ShellRequests().empty());
  // A press that ends outside the link opens nothing.
  mouse.Press(OnCharacter(8));
  mouse.MoveTo(OnCharacter(22));
  mouse.Release(OnCharacter(22));
  ox::test::PumpFor(std::chrono::milliseconds(100));
  EXPECT_EQ(host::RecordedBuiltinCalls().size(), 1u);
}

TEST_F(EditLinks, ALinkOnAFollowingLineEndsAtItsSpace) {
  // The system's edit counts the line end as two characters: "or " starts at 5, the address at 8, its space at 35.
  OpenNote(L"See\r\nor ftp://files.example.net/pub for the files.");
  EXPECT_FALSE(HandOver(6));
  EXPECT_TRUE(HandOver(8));
  EXPECT_TRUE(HandOver(34));
  EXPECT_FALSE(HandOver(36));
  UpdateWindow(hWnd_);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_GT(BluePixels(8, 35), 20);
  EXPECT_EQ(BluePixels(35, 36), 0);
}

// The system's edit lays each line out as it paints it: the links measure their places after that paint, never
// inside it, or the lines that hold a link would lose their plain words.
TEST_F(EditLinks, TheWordsBesideALinkKeepTheirInk) {
  // "See " 0-3, the address 4-20, " b" 21-22, the line end, "or " 25-27, the address 28-54, the line end, then
  // "for the files." 57-70.
  OpenNote(L"See www.example.org/a b\r\nor ftp://files.example.net/pub\r\nfor the files.");
  for (int pass = 0; pass < 2; ++pass) {
    UpdateWindow(hWnd_);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    EXPECT_GT(BluePixels(4, 21), 20) << pass;
    EXPECT_GT(DarkPixels(0, 3), 20) << pass;
    EXPECT_GT(DarkPixels(22, 23), 5) << pass;
    EXPECT_GT(DarkPixels(25, 27), 10) << pass;
    EXPECT_GT(DarkPixels(57, 60), 20) << pass;
    // Painted again whole, as after a scroll or an uncovering.
    RedrawWindow(hWnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
  }
}

TEST_F(EditLinks, ShortAddressesAndFloppyDrivePathsAreNoLinks) {
  wchar_t windows[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  const std::wstring existing = std::wstring(windows) + L"\\win.ini";
  // Each text ends with a link that proves the detection ran.
  const std::wstring texts[] = {L"WWW.abcd www.example.org", L"A:\\win.ini B:\\win.ini www.example.org",
                                L"a:" + existing.substr(2) + L" " + existing};
  for (const std::wstring& text : texts) {
    OpenNote(text);
    EXPECT_TRUE(HandOver(static_cast<int>(text.size()) - 3)) << text;
    EXPECT_FALSE(HandOver(1)) << text;
    EXPECT_FALSE(HandOver(5)) << text;
    for (auto& window : opened_) window->Close();
    ASSERT_TRUE(ox::test::PumpUntil([&] { return !IsWindow(hWnd_); }));
    opened_.clear();
    hWnd_ = nullptr;
  }
}

TEST_F(EditLinks, APathOpensThroughTheShellInItsFolderAndTheCurrentDirectoryStays) {
  wchar_t temporary[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temporary);
  std::wstring folder = temporary;
  if (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  const std::wstring file = folder + L"\\linkdoc.txt";
  const HANDLE created = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(created, INVALID_HANDLE_VALUE);
  CloseHandle(created);
  wchar_t before[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, before);

  OpenNote(L"open " + file + L" now");
  ASSERT_TRUE(HandOver(8));
  EXPECT_FALSE(HandOver(static_cast<int>(file.size()) + 7));
  mouse.Click(OnCharacter(8));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !host::ShellRequests().empty(); }));
  EXPECT_EQ(gClickedLinks, std::vector<std::wstring>{file});
  const auto requests = host::ShellRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].verb, std::optional<std::wstring>(L"open"));
  EXPECT_EQ(requests[0].file, std::optional<std::wstring>(file));
  EXPECT_EQ(requests[0].folder, std::optional<std::wstring>(folder));
  EXPECT_STREQ(requests[0].currentDirectory.c_str(), before);
  EXPECT_TRUE(host::RecordedBuiltinCalls().empty());
  DeleteFileW(file.c_str());
}

}  // namespace
}  // namespace ox::authoring
