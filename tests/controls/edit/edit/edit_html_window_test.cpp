// An edit in HTML mode in a window, through the real DLL: the host's OLE module embeds its stand-in browser in the
// edit's window, the value becomes the page, the body colour paints, the style's font becomes the editor's
// compose settings in HTML sizes, and a read-only edit shows its page in browse mode.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "authoring.h"
#include "browser/browser_double.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using oxhost::browser::PageState;

class HtmlEditWindow : public AuthoredWindowTest {
 protected:
  static Control PageEdit(const wchar_t* name, int y, int32_t fontHeight = -12) {
    Control edit = Edit(name).At(20, y, 300, 120);
    EditPart& part = edit.Own<EditPart>().Multiline();
    part.html = 1;
    part.style.font.height = fontHeight;
    return edit;
  }
  ControlHandle OpenPage() { return Open(Window(L"Pages").Size(360, 180).Add(PageEdit(L"Page", 20)))[L"Page"]; }
  static PageState* Page(const ControlHandle& edit) { return oxhost::browser::StateInWindow(edit.Hwnd()); }
};

TEST_F(HtmlEditWindow, TheEditsWindowHostsTheBrowserInDesignMode) {
  ControlHandle edit = OpenPage();
  PageState* page = Page(edit);
  ASSERT_NE(page, nullptr) << "no browser in the HTML edit's window";
  EXPECT_EQ(page->designMode, L"On");
  // The browser's window fills the room inside the edit's frame.
  HWND browser = GetWindow(edit.Hwnd(), GW_CHILD);
  ASSERT_NE(browser, nullptr);
  RECT inner{}, outer{};
  GetWindowRect(browser, &inner);
  GetWindowRect(edit.Hwnd(), &outer);
  EXPECT_GE(inner.left, outer.left);
  EXPECT_LE(inner.right, outer.right);
  EXPECT_GT(inner.right - inner.left, (outer.right - outer.left) * 9 / 10);
  EXPECT_GT(inner.bottom - inner.top, (outer.bottom - outer.top) * 8 / 10);
}

TEST_F(HtmlEditWindow, ABodyColourInTheValuePaintsThePage) {
  ControlHandle edit = OpenPage();
  edit.Set(Property::kValue, std::wstring(L"<html><BODY bgColor=#FF0000>red page</BODY></html>"));
  PageState* page = Page(edit);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->text, L"red page");
  EXPECT_EQ(page->bgColor, L"#FF0000");
  RECT client{};
  GetClientRect(edit.Hwnd(), &client);
  POINT corner{client.right - 4, client.bottom - 4};
  ClientToScreen(edit.Hwnd(), &corner);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return ox::test::Near(ox::test::Screen::Pixel(corner), RGB(255, 0, 0), 8); }))
      << std::hex << ox::test::Screen::Pixel(corner);
  // The value reads back as the page's source.
  EXPECT_NE(edit.Text(Property::kValue).find(L"red page"), std::wstring::npos) << edit.Text(Property::kValue);
  // Printed into a memory context the edit shows the page too, inside its frame.
  RECT outer{};
  GetWindowRect(edit.Hwnd(), &outer);
  ox::test::MemoryBitmap image(outer.right - outer.left, outer.bottom - outer.top, RGB(0, 0, 255));
  SendMessageW(edit.Hwnd(), WM_PRINT, reinterpret_cast<WPARAM>(image.Dc()), PRF_CLIENT | PRF_NONCLIENT);
  EXPECT_TRUE(ox::test::Near(image.Pixel(image.Width() / 2, image.Height() - 8), RGB(255, 0, 0), 8))
      << std::hex << image.Pixel(image.Width() / 2, image.Height() - 8);
}

TEST_F(HtmlEditWindow, TheStylesFontBecomesTheComposeSettingsInHtmlSizes) {
  struct Case {
    int32_t height;  // pixels at 96 dpi
    const wchar_t* size;
  };
  // 10 points is size 2, 36 points size 7.
  const Case cases[] = {{-14, L",,,2,"}, {-48, L",,,7,"}};
  OpenWindow& window = Open(Window(L"Sizes")
                                .Size(360, 300)
                                .Add(PageEdit(L"Small", 20, cases[0].height))
                                .Add(PageEdit(L"Large", 150, cases[1].height)));
  int index = 0;
  for (const wchar_t* name : {L"Small", L"Large"}) {
    const Case& c = cases[index++];
    PageState* page = Page(window[name]);
    ASSERT_NE(page, nullptr) << name;
    EXPECT_EQ(page->composeSettings.rfind(c.size, 0), 0u) << page->composeSettings;
    EXPECT_NE(page->composeSettings.find(L",,Tahoma"), std::wstring::npos) << page->composeSettings;
  }
}

TEST_F(HtmlEditWindow, ReadOnlyIsBrowseModeAndEditableAgainIsDesignMode) {
  ControlHandle edit = OpenPage();
  PageState* page = Page(edit);
  ASSERT_NE(page, nullptr);
  edit.Set(Property::kState, 1);
  EXPECT_EQ(page->designMode, L"Off");
  edit.Set(Property::kState, 0);
  EXPECT_EQ(page->designMode, L"On");
}

// The browser window's messages go through the edit first: the character 0x80 reaches the page as it comes and
// counts as one change by the user; the wheel over a page that cannot take the focus stays with the edit.
TEST_F(HtmlEditWindow, TheBrowserWindowsMessagesGoThroughTheEditFirst) {
  ControlHandle edit = OpenPage();
  int changes = 0;
  edit.On(Event::kModified, [&] { ++changes; });
  HWND browser = GetWindow(edit.Hwnd(), GW_CHILD);
  ASSERT_NE(browser, nullptr);
  SendMessageW(browser, WM_CHAR, 0x80, 1);
  EXPECT_EQ(changes, 1);
  edit.Set(Property::kState, 1);
  EXPECT_EQ(SendMessageW(browser, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0), 0);
  EXPECT_EQ(changes, 1);
}

// The caret and the selection end of an HTML edit are its page's, counted in characters of the body's text.
TEST_F(HtmlEditWindow, TheCaretAndTheSelectionEndArePlacedAndReadInThePage) {
  ControlHandle edit = OpenPage();
  edit.Set(Property::kValue, std::wstring(L"<p>Hello world</p>"));
  PageState* page = Page(edit);
  ASSERT_NE(page, nullptr);
  edit.Set(Property::kColumnValue28, 4);
  EXPECT_EQ(page->selectionStart, 3);
  EXPECT_EQ(page->selectionEnd, 3);
  EXPECT_EQ(edit.Text(Property::kColumnValue28), L"4");
  page->selectionStart = 2;
  page->selectionEnd = 7;
  EXPECT_EQ(edit.Text(Property::kColumnValue28), L"3");
  EXPECT_EQ(edit.Text(Property::kBlankFill), L"8");
}

}  // namespace
}  // namespace ox::authoring
