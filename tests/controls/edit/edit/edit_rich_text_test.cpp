// A rich-text edit on the system's rich-edit window, through the real DLL: RTF given as its value is laid out as
// rich text, its content reads back as RTF, and typed keys edit it.
#include <gtest/gtest.h>

#include <windows.h>

#include <richedit.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/authoring/running_code_fixture.h"
#include "support/bmp_file.h"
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

class RichTextEdit : public RunningCodeTest {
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

// A rich-text edit restyled by a template whose model edit is skinned with a picture. The application keeps the
// last template it loaded: each case has a template and a window of its own.
class SkinnedRichTextEdit : public RichTextEdit {
 protected:
  static constexpr int32_t kChangeTemplate = 232;
  static constexpr int32_t kTemplateKind = 0xB0002;
  static constexpr COLORREF kRim = RGB(230, 120, 40), kMiddle = RGB(40, 150, 140);
  void SetUp() override {
    RichTextEdit::SetUp();
    // A rim of one colour around a middle of another: only the middle of the picture gives the background. A
    // template's pictures lie in its own folder: beside a template held in memory, the current folder.
    skin_ = L"ox_rich_edit_skin_" + std::to_wstring(GetCurrentProcessId()) + L".bmp";
    const std::vector<uint8_t> bytes =
        ox::test::BmpFile(30, 20, [](int x, int y) { return x < 6 || x >= 24 || y < 5 || y >= 15 ? kRim : kMiddle; });
    std::ofstream(std::filesystem::path(skin_), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(std::filesystem::exists(skin_));
    RegisterSkins(L"Plain", kDefaultColour, L"");
  }
  void TearDown() override {
    for (const std::wstring& name : templates_) host::UnregisterDescription(name.c_str());
    RichTextEdit::TearDown();
    std::filesystem::remove(skin_);
  }
  host::CallResult Change(const std::wstring& target, const std::wstring& name) {
    return functions->Call(kChangeTemplate, {host::Argument::Text(target.c_str(), arg::kText),
                                             host::Argument::Text(name.c_str(), arg::kText)});
  }
  // A template of one edit of that background colour, on that picture when one is given.
  void RegisterSkins(const std::wstring& name, uint32_t background, const std::wstring& picture) {
    Control model = Edit(L"Model").At(10, 10, 200, 60);
    EditPart& part = model.Own<EditPart>();
    FrameRecord& frame = part.style.element.frame.frame;
    if (!picture.empty()) frame.kind = static_cast<int32_t>(FrameKind::kImage);
    frame.image = picture;
    frame.imageCells = 1;
    part.SetBackground(background);
    host::RegisterDescription(name.c_str(), Window(name).Size(240, 100).Add(std::move(model)).Bytes(), kTemplateKind);
    templates_.push_back(name);
  }
  // The colour that the rich-edit window paints under its text (set back as it was).
  static COLORREF WindowBackground(HWND hWnd) {
    const auto before = static_cast<COLORREF>(SendMessageW(hWnd, EM_SETBKGNDCOLOR, 0, RGB(1, 2, 3)));
    SendMessageW(hWnd, EM_SETBKGNDCOLOR, 0, before);
    return before;
  }
  std::wstring skin_;
  std::vector<std::wstring> templates_;
};

// The first rich-edit window of the process loads its library for good; the application keeps the last template
// that it loaded, with what its window holds, until it ends.
class WarmUp : public SkinnedRichTextEdit {};
TEST_F(WarmUp, TheFirstRichEditLoadsItsLibrary) { EXPECT_NE(OpenLetter().Hwnd(), nullptr); }
TEST_F(WarmUp, ThePlainTemplateIsLoadedAndKept) {
  OpenLetter();
  EXPECT_EQ(Change(L"Letters", L"Plain").integer, 1);
}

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

TEST_F(SkinnedRichTextEdit, TakesTheColourOfTheMiddleOfItsModelsSkinUnlessTheModelHasAColour) {
  struct Case {
    const wchar_t* name;
    uint32_t modelBackground;
    COLORREF expected;
  };
  for (const Case& c : {Case{L"Default", kDefaultColour, kMiddle}, Case{L"Red", Rgb(200, 40, 60), RGB(200, 40, 60)}}) {
    SCOPED_TRACE(testing::Message() << "a model of the background " << std::hex << c.modelBackground);
    const std::wstring templateName = std::wstring(c.name) + L"Skins", windowName = std::wstring(c.name) + L"Letters";
    RegisterSkins(templateName, c.modelBackground, skin_);
    Control edit = Edit(L"Letter").At(20, 20, 300, 80);
    edit.Own<EditPart>().Multiline().richText = 1;
    OpenWindow& window = Open(Window(windowName).Size(360, 140).Add(std::move(edit)));
    const HWND letter = window[L"Letter"].Hwnd();
    ASSERT_NE(letter, nullptr);
    EXPECT_NE(WindowBackground(letter), c.expected);

    const host::CallResult result = Change(windowName, templateName);
    EXPECT_FALSE(result.Failed()) << result.error.number;
    EXPECT_EQ(result.integer, 1);
    EXPECT_EQ(WindowBackground(letter), c.expected);
    // The template that the application keeps until it ends comes back.
    EXPECT_EQ(Change(windowName, L"Plain").integer, 1);
  }
}

TEST_F(SkinnedRichTextEdit, KeepsItsOwnBackgroundOnASkinWhenItHasAPictureSettingOfItsOwn) {
  RegisterSkins(L"PictureSkins", kDefaultColour, skin_);
  Control edit = Edit(L"Letter").At(20, 20, 300, 80);
  EditPart& part = edit.Own<EditPart>();
  part.Multiline().richText = 1;
  part.image = true;
  part.imageName = skin_;
  OpenWindow& window = Open(Window(L"PictureLetters").Size(360, 140).Add(std::move(edit)));
  const HWND letter = window[L"Letter"].Hwnd();
  ASSERT_NE(letter, nullptr);
  const COLORREF before = WindowBackground(letter);
  const host::CallResult result = Change(L"PictureLetters", L"PictureSkins");
  EXPECT_FALSE(result.Failed()) << result.error.number;
  EXPECT_EQ(result.integer, 1);
  EXPECT_NE(WindowBackground(letter), kMiddle);
  EXPECT_EQ(WindowBackground(letter), before);
  EXPECT_EQ(Change(L"PictureLetters", L"Plain").integer, 1);
}
}  // namespace
}  // namespace ox::authoring
