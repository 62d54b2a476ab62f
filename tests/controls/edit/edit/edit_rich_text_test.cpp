// A rich-text edit on the system's rich-edit window, through the real DLL: RTF given as its value is laid out as
// rich text, its content reads back as RTF, and typed keys edit it.
#include <gtest/gtest.h>

#include <windows.h>

#include <richedit.h>

#include <cstring>
#include <string>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

std::wstring WindowText(HWND hWnd) {
  const int length = GetWindowTextLengthW(hWnd);
  std::wstring text(size_t(length) + 1, L'\0');
  GetWindowTextW(hWnd, text.data(), length + 1);
  text.resize(size_t(GetWindowTextW(hWnd, text.data(), length + 1)));
  return text;
}

class RichTextEdit : public AuthoredWindowTest {
 protected:
  ControlHandle OpenLetter(std::wstring initialValue = L"") {
    Control edit = Edit(L"Letter").At(20, 20, 360, 80);
    edit.Own<EditPart>().Multiline().richText = 1;
    if (!initialValue.empty()) edit.InitialValue(std::move(initialValue));
    return Open(Window(L"Letters").Size(420, 140).Add(std::move(edit)))[L"Letter"];
  }
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
};

// The first rich-edit window of the process loads its library for good.
class WarmUp : public RichTextEdit {};
TEST_F(WarmUp, TheFirstRichEditLoadsItsLibrary) { EXPECT_NE(OpenLetter().Hwnd(), nullptr); }

TEST_F(RichTextEdit, OpensOnTheNewerRichEditWindow) {
  ControlHandle letter = OpenLetter();
  wchar_t className[32] = {};
  GetClassNameW(letter.Hwnd(), className, 32);
  EXPECT_EQ(_wcsicmp(className, L"RICHEDIT50W"), 0) << className;
}

TEST_F(RichTextEdit, RtfGivenAsTheValueIsLaidOutAsRichText) {
  ControlHandle letter = OpenLetter();
  letter.Set(Property::kValue, std::wstring(L"{\\rtf1\\ansi Dear {\\b reader}\\par second line}"));
  const HWND hWnd = letter.Hwnd();
  // The window holds the text without its marks; the bold word is bold.
  EXPECT_EQ(WindowText(hWnd).substr(0, 11), L"Dear reader");
  EXPECT_NE(WindowText(hWnd).find(L"second line"), std::wstring::npos);
  CHARRANGE bold = {5, 11};
  SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&bold));
  CHARFORMAT2W format = {};
  format.cbSize = sizeof format;
  SendMessageW(hWnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_TRUE(format.dwMask & CFM_BOLD);
  EXPECT_TRUE(format.dwEffects & CFE_BOLD);
  // A text that is not RTF at its start stays as it is, marks and all.
  letter.Set(Property::kValue, std::wstring(L"plain {\\rtf1 not this}"));
  EXPECT_EQ(WindowText(hWnd), L"plain {\\rtf1 not this}");
}

TEST_F(RichTextEdit, RtfGivenAsTheInitialValueShowsOnceTheWindowIsMade) {
  ControlHandle letter = OpenLetter(L"{\\rtf1\\ansi Dear {\\b reader}\\par second line}");
  EXPECT_EQ(WindowText(letter.Hwnd()).substr(0, 11), L"Dear reader");
  // The plain text answers the lines with single line feeds.
  EXPECT_EQ(letter.Text(Property::kText196), L"Dear reader\nsecond line");
  const std::wstring value = letter.Text(Property::kValue);
  EXPECT_EQ(value.rfind(L"{\\rtf1", 0), 0u);
  EXPECT_NE(value.find(L"\\b reader"), std::wstring::npos) << value;
}

TEST_F(RichTextEdit, PlainTextAfterRichTextKeepsNoneOfItsFormat) {
  ControlHandle letter = OpenLetter();
  const HWND hWnd = letter.Hwnd();
  letter.Set(Property::kValue, std::wstring(L"{\\rtf{\\b Bold words}}"));
  EXPECT_EQ(WindowText(hWnd), L"Bold words");
  letter.Set(Property::kValue, std::wstring(L"plain"));
  EXPECT_EQ(WindowText(hWnd), L"plain");
  CHARRANGE all = {0, 5};
  SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
  CHARFORMAT2W format = {};
  format.cbSize = sizeof format;
  SendMessageW(hWnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_FALSE(format.dwEffects & CFE_BOLD);
}

// A plain edit shows the value that its description gives as well.
TEST_F(RichTextEdit, APlainEditShowsItsInitialValueToo) {
  Control edit = Edit(L"Letter").At(20, 20, 360, 80);
  edit.Own<EditPart>().Multiline();
  edit.InitialValue(L"hello");
  ControlHandle letter = Open(Window(L"Letters").Size(420, 140).Add(std::move(edit)))[L"Letter"];
  EXPECT_EQ(WindowText(letter.Hwnd()), L"hello");
}

TEST_F(RichTextEdit, TypedTextGoesIntoTheRichContent) {
  ControlHandle letter = OpenLetter();
  letter.Set(Property::kValue, std::wstring(L"{\\rtf1\\ansi {\\i Note:}}"));
  const HWND hWnd = letter.Hwnd();
  const RECT screen = letter.ScreenRect();
  mouse.Click(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  keyboard.Press(VK_END);
  keyboard.Type(L" ok");
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd).rfind(L"Note: ok", 0) == 0; }));
  // The value reads back as RTF: the typed words kept the italics of the text around them.
  const std::wstring value = letter.Text(Property::kValue);
  EXPECT_EQ(value.rfind(L"{\\rtf1", 0), 0u);
  EXPECT_NE(value.find(L"\\i"), std::wstring::npos);
  EXPECT_NE(value.find(L"Note: ok"), std::wstring::npos);
}

DWORD SelectionEffects(HWND hWnd, LONG first, LONG last) {
  CHARRANGE range{first, last};
  SendMessageW(hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  SendMessageW(hWnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  return format.dwEffects;
}

TEST_F(RichTextEdit, CtrlUTogglesTheUnderlineOfTheSelectionAndItsRtfShowsIt) {
  ControlHandle letter = OpenLetter();
  letter.Set(Property::kValue, std::wstring(L"{\\rtf1\\ansi Hello world}"));
  const HWND hWnd = letter.Hwnd();
  const RECT screen = letter.ScreenRect();
  mouse.Click(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  SelectionEffects(hWnd, 0, 5);
  keyboard.Chord({VK_CONTROL, 'U'});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (SelectionEffects(hWnd, 0, 5) & CFE_UNDERLINE) != 0; }));
  EXPECT_EQ(SelectionEffects(hWnd, 6, 11) & CFE_UNDERLINE, 0u);
  // The selection in the edit's own format is RTF of the selected words only.
  SelectionEffects(hWnd, 0, 5);
  const std::wstring selected = letter.Text(Property::kEditProperty197);
  EXPECT_EQ(selected.rfind(L"{\\rtf1", 0), 0u) << selected;
  EXPECT_NE(selected.find(L"\\ul"), std::wstring::npos) << selected;
  EXPECT_NE(selected.find(L"Hello"), std::wstring::npos) << selected;
  EXPECT_EQ(selected.find(L"world"), std::wstring::npos) << selected;
  // Pressed again, the underline goes.
  keyboard.Chord({VK_CONTROL, 'U'});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return (SelectionEffects(hWnd, 0, 5) & CFE_UNDERLINE) == 0; }));
}

TEST_F(RichTextEdit, CtrlShiftVPastesTheClipboardWithoutItsFormat) {
  ControlHandle letter = OpenLetter();
  letter.Set(Property::kValue, std::wstring(L"{\\rtf1\\ansi Start}"));
  const HWND hWnd = letter.Hwnd();
  // The clipboard holds the same words bold, as RTF, and as plain text.
  ASSERT_TRUE(OpenClipboard(hWnd));
  EmptyClipboard();
  const std::string rtf = "{\\rtf1\\ansi {\\b Bold}}";
  HGLOBAL rtfBlock = GlobalAlloc(GMEM_MOVEABLE, rtf.size() + 1);
  memcpy(GlobalLock(rtfBlock), rtf.c_str(), rtf.size() + 1);
  GlobalUnlock(rtfBlock);
  SetClipboardData(RegisterClipboardFormatW(L"Rich Text Format"), rtfBlock);
  const std::wstring plain = L"Bold";
  HGLOBAL textBlock = GlobalAlloc(GMEM_MOVEABLE, (plain.size() + 1) * sizeof(wchar_t));
  memcpy(GlobalLock(textBlock), plain.c_str(), (plain.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(textBlock);
  SetClipboardData(CF_UNICODETEXT, textBlock);
  CloseClipboard();
  const RECT screen = letter.ScreenRect();
  mouse.Click(POINT{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  keyboard.Press(VK_END);
  keyboard.Chord({VK_CONTROL, VK_SHIFT, 'V'});
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText(hWnd).rfind(L"StartBold", 0) == 0; }));
  EXPECT_EQ(SelectionEffects(hWnd, 5, 9) & CFE_BOLD, 0u);
  // The value follows the paste.
  EXPECT_NE(letter.Text(Property::kValue).find(L"StartBold"), std::wstring::npos);
}

}  // namespace
}  // namespace ox::authoring
