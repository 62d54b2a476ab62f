// A rich-text edit on the system's rich-edit window, through the real DLL: RTF given as its value is laid out as
// rich text, its content reads back as RTF, and typed keys edit it.
#include <gtest/gtest.h>

#include <windows.h>

#include <richedit.h>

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

}  // namespace
}  // namespace ox::authoring
