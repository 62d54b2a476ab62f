// The formatting bar over a rich edit, through the real DLL: it floats above the edit while the edit is in use, its
// buttons (bold, italic, the colour) and its face list change the selection with the real mouse and keys, as the RTF
// read back and the pixels show, its buttons follow the selection's format, and it goes when the user leaves for
// another control.
#include <gtest/gtest.h>

#include <windows.h>

#include <richedit.h>

#include <chrono>
#include <string>

#include "authoring.h"
#include "builtin_windows.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Px;

// The text of a native window.
std::wstring EditText(HWND hwnd) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The middle of a native window on the screen.
POINT Centre(HWND hwnd) {
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

class RichTextBarOnAWindow : public AuthoredWindowTest {
 protected:
  // "Letter", a rich edit with the formatting bar, under an ordinary edit "Other".
  OpenWindow& OpenLetter(bool always = false) {
    Control letter = Edit(L"Letter").At(20, 60, 420, 90).InitialValue(L"{\\rtf1\\ansi Plain words then more}");
    letter.Own<EditPart>().Multiline().richText = 1;
    letter.Own<EditPart>().toolbar = 1;
    letter.Own<EditPart>().keepToolbar = always ? 1 : 0;
    return Open(Window(L"Letters").Size(460, 200).Add(Edit(L"Other").At(20, 164, 200, 24)).Add(std::move(letter)));
  }
  // "Page", an HTML edit whose bar always shows, under an ordinary edit "Other".
  OpenWindow& OpenPage() {
    Control page = Edit(L"Page").At(20, 60, 420, 90);
    EditPart& part = page.Own<EditPart>().Multiline();
    part.html = 1;
    part.toolbar = 1;
    part.keepToolbar = 1;
    return Open(Window(L"Pages").Size(460, 200).Add(Edit(L"Other").At(20, 164, 200, 24)).Add(std::move(page)));
  }
  ControlHandle Bar(OpenWindow& window, const std::wstring& name) {
    return ControlHandle(window.GetHost(), window.Name(), name, 0);
  }
  bool BarUp(OpenWindow& window) {
    ControlHandle bold = Bar(window, kRichBarBold);
    return bold.Exists() && bold.Hwnd() && IsWindowVisible(bold.Hwnd());
  }
  // Clicks the middle of one of the bar's controls once the control is what lies there. Under load, Wine can leave
  // the window over the bar for a moment, until the bar raises itself again: a click then reaches the window.
  void ClickOnBar(OpenWindow& window, const std::wstring& name) {
    const HWND control = Bar(window, name).Hwnd();
    const POINT centre = Centre(control);
    EXPECT_TRUE(ox::test::PumpUntil([&] {
      const HWND under = WindowFromPoint(centre);
      return under == control || IsChild(control, under);
    })) << "the bar's control is not on top";
    mouse.Click(centre);
  }
  // Collects what the rich edit streams out into the string its cookie points to.
  static DWORD CALLBACK AppendStreamed(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* taken) {
    reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), size);
    *taken = size;
    return 0;
  }
  // The RTF that the rich edit's window holds now.
  static std::wstring Rtf(OpenWindow& window) {
    std::string bytes;
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&bytes), 0, &AppendStreamed};
    SendMessageW(window[L"Letter"].Hwnd(), EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&stream));
    return std::wstring(bytes.begin(), bytes.end());
  }
  // Selects the first word with the keys.
  void SelectFirstWord() {
    keys.Chord({VK_CONTROL, VK_HOME});
    for (int i = 0; i < 5; ++i) keys.Chord({VK_SHIFT, VK_RIGHT});
    ox::test::PumpPending();
  }
  // The first word's line as it shows, without the caret.
  ox::test::Capture FirstWord(HWND edit) {
    HideCaret(edit);
    RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ox::test::PumpPending();
    ox::test::Capture capture = ox::test::Capture::Window(edit);
    ShowCaret(edit);
    return capture;
  }
  RECT FirstWordRect(HWND edit) {
    RECT client{};
    GetClientRect(edit, &client);
    return RECT{0, 0, client.right / 4, Px(20)};
  }

  ox::test::Mouse mouse;
  ox::test::Keyboard keys;
};

class WarmUp : public RichTextBarOnAWindow {};
TEST_F(WarmUp, TheFirstBarLoadsTheRichEditAndTheBarsWindowAndOpensItsList) {
  OpenWindow& window = OpenLetter();
  mouse.Click(window[L"Letter"].Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return BarUp(window); }));
  ClickOnBar(window, kRichBarFace);
  ox::test::PumpPending();
  keys.Press(VK_ESCAPE);
  ox::test::PumpPending();
}
// The first HTML edit that always shows its bar, its frame painted with the bar up.
TEST_F(WarmUp, TheFirstHtmlEditThatAlwaysShowsItsBar) {
  OpenWindow& window = OpenPage();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return BarUp(window); }));
  RedrawWindow(window[L"Page"].Hwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpFor(std::chrono::milliseconds(300));
}

TEST_F(RichTextBarOnAWindow, TheBarFloatsAboveTheEditItServesAndGoesWhenTheUserLeaves) {
  OpenWindow& window = OpenLetter();
  EXPECT_FALSE(BarUp(window)) << "no bar before the edit is used";
  const HWND edit = window[L"Letter"].Hwnd();
  mouse.Click(window[L"Letter"].Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return BarUp(window); }));
  EXPECT_EQ(RichTextBarTarget(), L"Letters.Letter") << "the bar's code is told which edit it serves";

  // Its own popup, owned by the edit's window, 2 pixels above the edit's text area, as wide as the bar.
  const HWND popup = GetAncestor(Bar(window, kRichBarBold).Hwnd(), GA_ROOT);
  ASSERT_NE(popup, window.Hwnd());
  EXPECT_EQ(GetWindow(popup, GW_OWNER), window.Hwnd());
  RECT bar{};
  GetWindowRect(popup, &bar);
  POINT origin{0, 0};
  ClientToScreen(edit, &origin);
  EXPECT_EQ(bar.bottom, origin.y - 2);
  EXPECT_EQ(bar.left, origin.x);
  EXPECT_EQ(bar.right - bar.left, Px(402));
  EXPECT_EQ(bar.bottom - bar.top, Px(22));
  const HWND control = Bar(window, L"__OmbrixXEV_BarreRTF").Hwnd();
  ASSERT_NE(control, nullptr) << "the bar's control answers to its name in the edit's window";
  EXPECT_EQ(GetParent(control), popup);
  EXPECT_EQ(GetFocus(), edit) << "the edit keeps the focus";

  // Leaving for another control closes the bar whole.
  mouse.Click(window[L"Other"].Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return !Bar(window, kRichBarBold).Exists(); }));
  EXPECT_FALSE(IsWindow(popup));
  // Coming back shows it again, loaded anew.
  mouse.Click(window[L"Letter"].Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return BarUp(window); }));
}

TEST_F(RichTextBarOnAWindow, AnEditThatAlwaysShowsItsBarHasItFromTheStartAndKeepsItWhenLeft) {
  OpenWindow& window = OpenLetter(true);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return BarUp(window); })) << "up while another control has the focus";
  const HWND popup = GetAncestor(Bar(window, kRichBarBold).Hwnd(), GA_ROOT);
  RECT bar{};
  GetWindowRect(popup, &bar);
  EXPECT_EQ(bar.right - bar.left, Px(402) - 16) << "an always-shown bar is 16 pixels narrower";
  // Shown over its window, not under it, once the window is on the screen.
  auto onTop = [&] { return GetAncestor(WindowFromPoint(Centre(popup)), GA_ROOT) == popup; };
  ox::test::PumpFor(std::chrono::milliseconds(500));
  EXPECT_TRUE(onTop()) << "the bar is under its window";
  mouse.Click(window[L"Letter"].Centre());
  mouse.Click(window[L"Other"].Centre());
  ox::test::PumpPending();
  EXPECT_TRUE(BarUp(window)) << "leaving the edit keeps it";
}

// An HTML edit that always shows its bar has it up from the start too, 20 pixels wider than a rich edit's, with
// its picture button in place of justification.
TEST_F(RichTextBarOnAWindow, AnHtmlEditThatAlwaysShowsItsBarHasItFromTheStart) {
  OpenWindow& window = OpenPage();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return BarUp(window); }));
  const HWND popup = GetAncestor(Bar(window, kRichBarBold).Hwnd(), GA_ROOT);
  RECT bar{};
  GetWindowRect(popup, &bar);
  EXPECT_EQ(bar.right - bar.left, Px(422) - 16);
  POINT origin{0, 0};
  ClientToScreen(window[L"Page"].Hwnd(), &origin);
  EXPECT_EQ(bar.bottom, origin.y - 2);
  // The edit's frame, painted again with the bar up, draws the bar's marker without harm.
  RedrawWindow(window[L"Page"].Hwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  ox::test::PumpPending();
  EXPECT_TRUE(BarUp(window));
}

// The mouse over the bar shows the arrow, not the text cursor of the edit that it just left.
TEST_F(RichTextBarOnAWindow, TheMouseOverTheBarShowsTheArrow) {
  OpenWindow& window = OpenLetter(true);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return BarUp(window); }));
  auto cursor = [] {
    CURSORINFO info{};
    info.cbSize = sizeof(info);
    GetCursorInfo(&info);
    return info.hCursor;
  };
  const HWND popup = GetAncestor(Bar(window, kRichBarBold).Hwnd(), GA_ROOT);
  RECT bar{};
  GetWindowRect(popup, &bar);
  mouse.MoveTo(window[L"Letter"].Centre());
  EXPECT_TRUE(ox::test::PumpUntil([&] { return cursor() == LoadCursorW(nullptr, IDC_IBEAM); })) << "over the edit";
  for (const POINT point : {Centre(Bar(window, kRichBarBold).Hwnd()), POINT{bar.right - 3, bar.top + 2}}) {
    mouse.MoveTo(point);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return cursor() == LoadCursorW(nullptr, IDC_ARROW); }))
        << "over the bar at " << point.x - bar.left << "," << point.y - bar.top;
  }
}

// The language's text colour inks the whole text of a rich edit in its window, and reads back as it was set.
TEST_F(RichTextBarOnAWindow, TheTextColourInksTheWholeRichText) {
  OpenWindow& window = OpenLetter();
  ASSERT_EQ(Rtf(window).find(L"\\red20\\green120\\blue40;"), std::wstring::npos);
  window[L"Letter"].Set(Property::kTextColour, int32_t(RGB(20, 120, 40)));
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    return Rtf(window).find(L"\\red20\\green120\\blue40;") != std::wstring::npos;
  })) << Rtf(window);
  EXPECT_EQ(window[L"Letter"].Text(Property::kTextColour), std::to_wstring(int32_t(RGB(20, 120, 40))));
}

TEST_F(RichTextBarOnAWindow, ItsButtonsAndItsFaceListFormatTheSelectionAndTheButtonsFollowTheSelection) {
  OpenWindow& window = OpenLetter();
  const HWND edit = window[L"Letter"].Hwnd();
  mouse.Click(window[L"Letter"].Centre());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return BarUp(window); }));
  SelectFirstWord();
  const std::wstring released = Bar(window, kRichBarBold).Text(Property::kTextColour);

  // Bold: the word reads back bold, the focus is back in the edit, and the button shows the selection bold.
  keys.Press(VK_RIGHT);  // nothing selected while the ink is counted
  ox::test::PumpPending();
  const ox::test::Capture plain = FirstWord(edit);
  SelectFirstWord();
  ClickOnBar(window, kRichBarBold);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Rtf(window).find(L"Plain\\b0 ") != std::wstring::npos; }))
      << Rtf(window);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  const std::wstring pressed = Bar(window, kRichBarBold).Text(Property::kTextColour);
  EXPECT_NE(pressed, released);
  keys.Press(VK_LEFT);
  UpdateWindow(edit);
  ox::test::PumpPending();
  const RECT word = FirstWordRect(edit);
  EXPECT_FALSE(FirstWord(edit).SameAs(word, plain, POINT{word.left, word.top}, 40)) << "the word shows bold";

  // Italic, then the next face of the list, with the keys in the open list.
  SelectFirstWord();
  ClickOnBar(window, kRichBarItalic);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Rtf(window).find(L"\\i0") != std::wstring::npos; })) << Rtf(window);
  SelectFirstWord();
  const std::wstring text = EditText(edit);
  ClickOnBar(window, kRichBarFace);
  // The keys go where the focus is when they arrive: into the list once it is down.
  const HWND faces = Bar(window, kRichBarFace).Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return SendMessageW(faces, CB_GETDROPPEDSTATE, 0, 0) != 0; }))
      << "the face list did not drop down";
  keys.Press(VK_DOWN);
  keys.Press(VK_RETURN);
  // The list showed the selection's face, Tahoma: the key took the next one.
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    return Bar(window, kRichBarFace).Text(Property::kDisplayedValue) == L"Verdana";
  })) << Bar(window, kRichBarFace).Text(Property::kDisplayedValue);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Rtf(window).find(L"{\\f0 Verdana;}") != std::wstring::npos; }))
      << Rtf(window);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  ox::test::PumpPending();
  EXPECT_EQ(EditText(edit), text) << "the Enter that picked the face stays in the list";
  EXPECT_TRUE(BarUp(window)) << "the bar stays while its own controls are used";

  // The colour button inks the selection: the RTF holds the colour and the word shows it.
  SelectFirstWord();
  ClickOnBar(window, kRichBarColour);
  ASSERT_TRUE(ox::test::PumpUntil([&] {
    return Rtf(window).find(L"\\red200\\green30\\blue30;") != std::wstring::npos;
  })) << Rtf(window);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == edit; }));
  keys.Press(VK_LEFT);
  UpdateWindow(edit);
  ox::test::PumpPending();
  EXPECT_GT(FirstWord(edit).Count(FirstWordRect(edit), RGB(200, 30, 30), 60), 0) << "the word shows in its ink";
  EXPECT_EQ(plain.Count(FirstWordRect(edit), RGB(200, 30, 30), 60), 0);

  // The caret moved into plain words: the bold button lets go, and takes the bold word's state back after.
  keys.Chord({VK_CONTROL, VK_END});
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Bar(window, kRichBarBold).Text(Property::kTextColour) == released; }));
  SelectFirstWord();
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Bar(window, kRichBarBold).Text(Property::kTextColour) == pressed; }));
  EXPECT_EQ(Bar(window, kRichBarFace).Text(Property::kDisplayedValue), L"Verdana");
  const std::wstring rtf = Rtf(window);
  EXPECT_EQ(rtf.find(L"more\\b"), std::wstring::npos) << "the rest keeps its format: " << rtf;
}

}  // namespace
}  // namespace ox::authoring
