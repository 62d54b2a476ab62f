// Rich-text labels drawn through the real DLLs: the RTF's own colours reach the screen, and the text wraps to the
// label's width, so that a narrower label needs more lines for the same text.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr wchar_t kRtf[] =
    L"{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}{\\colortbl;\\red220\\green0\\blue0;\\red0\\green0\\blue220;}"
    L"\\f0\\fs20\\cf1 Red words come first,\\cf2  then blue words that go on long enough to wrap.}";

// The lowest row of the rectangle that holds a pixel close to the colour, relative to its top; -1 for none.
int LowestRow(const RECT& rect, COLORREF colour) {
  const ox::test::Capture capture = ox::test::Capture::Screen(rect);
  for (int y = capture.Height() - 1; y >= 0; --y)
    if (capture.Count(RECT{0, y, capture.Width(), y + 1}, colour, 60) > 0) return y;
  return -1;
}

int CountNear(const RECT& rect, COLORREF colour) {
  const ox::test::Capture capture = ox::test::Capture::Screen(rect);
  return capture.Count(RECT{0, 0, capture.Width(), capture.Height()}, colour, 60);
}

class RichTextLabel : public AuthoredWindowTest {};

// The rich-edit libraries leave a helper window of theirs behind after their first window, for the process.
TEST(WarmUp, RichEditLibraries) {
  for (const wchar_t* library : {L"Msftedit.dll", L"RICHED20.DLL"}) {
    HMODULE module = LoadLibraryW(library);
    if (!module) continue;
    HWND edit = CreateWindowExW(0, library[0] == L'M' ? L"RICHEDIT50W" : L"RichEdit20W", L"", WS_POPUP, 0, 0, 10, 10,
                                nullptr, nullptr, nullptr, nullptr);
    if (edit) {
      SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"{\\rtf1 warm}"));
      DestroyWindow(edit);
    }
  }
}

TEST_F(RichTextLabel, ShowsItsColoursAndWrapsToItsWidth) {
  OpenWindow& window = Open(
      Window(L"Rich")
          .Size(520, 220)
          .Background(Rgb(255, 255, 255))
          .Add(Label(L"Wide").Caption(kRtf).RichText().Multiline().At(10, 10, 480, 90).Background(Rgb(255, 255, 255)))
          .Add(Label(L"Narrow")
                   .Caption(kRtf)
                   .RichText()
                   .Multiline()
                   .At(10, 110, 150, 100)
                   .Background(Rgb(255, 255, 255))));
  const RECT wide = window[L"Wide"].ScreenRect();
  const RECT narrow = window[L"Narrow"].ScreenRect();
  const COLORREF red = RGB(220, 0, 0), blue = RGB(0, 0, 220);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CountNear(wide, red) > 0 && CountNear(wide, blue) > 0; }))
      << "the label draws the text in the colours of its RTF";
  EXPECT_GT(CountNear(narrow, red), 0);
  EXPECT_GT(CountNear(narrow, blue), 0);
  // No RTF control word reaches the screen as text: the label's ink is only the two colours' (and their
  // antialiased edges), no black.
  EXPECT_EQ(CountNear(wide, RGB(0, 0, 0)), 0);
  const int wideBottom = LowestRow(wide, blue);
  const int narrowBottom = LowestRow(narrow, blue);
  EXPECT_GT(narrowBottom, wideBottom + 20)
      << "the narrow label needs more lines (wide " << wideBottom << ", narrow " << narrowBottom << ")";
}

// The rich-edit windows under a window, each with its parent.
struct EditorWindow {
  HWND hwnd;
  HWND parent;
};
BOOL CALLBACK NoteRichEditWindow(HWND child, LPARAM list) {
  wchar_t name[32] = {};
  GetClassNameW(child, name, 32);
  if (_wcsnicmp(name, L"RICHEDIT", 8) == 0)
    reinterpret_cast<std::vector<EditorWindow>*>(list)->push_back({child, GetParent(child)});
  return TRUE;
}
std::vector<EditorWindow> RichEditWindowsUnder(HWND window) {
  std::vector<EditorWindow> found;
  EnumChildWindows(window, &NoteRichEditWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The labels' rich texts are rendered by the library's own edit control: a hidden, read-only rich-edit window under
// the label's window, out of sight, driven by the library (its window procedure is not its class's).
TEST_F(RichTextLabel, IsRenderedByAHiddenEditOfTheLibrary) {
  OpenWindow& window = Open(Window(L"Rich")
                                .Size(520, 160)
                                .Background(Rgb(255, 255, 255))
                                .Add(Label(L"First").Caption(kRtf).RichText().Multiline().At(10, 10, 480, 60))
                                .Add(Label(L"Second").Caption(kRtf).RichText().Multiline().At(10, 90, 480, 60)));
  const RECT lines = window[L"Second"].ScreenRect();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return CountNear(lines, RGB(220, 0, 0)) > 0; }));
  const std::vector<EditorWindow> editors = RichEditWindowsUnder(window.Hwnd());
  ASSERT_EQ(editors.size(), 2u) << "one editor for each label's style";
  for (const EditorWindow& editor : editors) {
    EXPECT_FALSE(IsWindowVisible(editor.hwnd));
    const LONG style = GetWindowLongW(editor.hwnd, GWL_STYLE);
    EXPECT_TRUE(style & ES_READONLY);
    EXPECT_TRUE(style & ES_MULTILINE);
    RECT outer = {}, parent = {};
    GetWindowRect(editor.hwnd, &outer);
    GetWindowRect(editor.parent, &parent);
    EXPECT_EQ(outer.left - parent.left, -2000);
    EXPECT_EQ(outer.top - parent.top, -2000);
    WNDCLASSEXW kind = {};
    kind.cbSize = sizeof(kind);
    wchar_t name[32] = {};
    GetClassNameW(editor.hwnd, name, 32);
    ASSERT_TRUE(GetClassInfoExW(nullptr, name, &kind));
    EXPECT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(editor.hwnd, GWLP_WNDPROC)), kind.lpfnWndProc)
        << "the library's edit drives the window";
  }
}

}  // namespace
}  // namespace ox::authoring
