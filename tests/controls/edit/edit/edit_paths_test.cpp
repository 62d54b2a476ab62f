// A rich-text or HTML edit given the path of a file of its format through property 1 of the real DLL: the file's
// content becomes its value in place of the path, and any other text stays as it is. The window shows rich text
// without its marks.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "authoring.h"
#include "browser/browser_double.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"

namespace ox::authoring {
namespace {

class EditPaths : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    wchar_t directory[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, directory);
    folder_ = std::wstring(directory) + L"ox_edit_paths";
    CreateDirectoryW(folder_.c_str(), nullptr);
  }
  void TearDown() override {
    for (const std::wstring& file : files_) DeleteFileW(file.c_str());
    RemoveDirectoryW(folder_.c_str());
    AuthoredWindowTest::TearDown();
  }
  std::wstring Write(const std::wstring& name, const std::string& content) {
    const std::wstring path = folder_ + L"\\" + name;
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(file);
    files_.push_back(path);
    return path;
  }
  static std::wstring WindowText(HWND hWnd) {
    const int length = GetWindowTextLengthW(hWnd);
    std::wstring text(size_t(length) + 1, L'\0');
    GetWindowTextW(hWnd, text.data(), length + 1);
    text.resize(size_t(length));
    return text;
  }
  std::wstring folder_;
  std::vector<std::wstring> files_;
};

// The first rich-edit window of the process loads its library, which keeps what it makes for good.
class WarmUp : public EditPaths {};
TEST_F(WarmUp, TheFirstRichEditLoadsItsLibrary) {
  Control edit = Edit(L"Letter").At(20, 20, 360, 60);
  edit.Own<EditPart>().Multiline().richText = 1;
  EXPECT_NE(Open(Window(L"Letters").Size(420, 120).Add(std::move(edit)))[L"Letter"].Hwnd(), nullptr);
}

TEST_F(EditPaths, ARichTextEditShowsTheFileItsValueNamesAndOtherTextsAsTheyAre) {
  Control edit = Edit(L"Letter").At(20, 20, 360, 60);
  edit.Own<EditPart>().Multiline().richText = 1;
  ControlHandle field = Open(Window(L"Letters").Size(420, 120).Add(std::move(edit)))[L"Letter"];
  const std::wstring rtf = Write(L"letter.rtf", "{\\rtf1\\ansi Dear reader}");
  const std::wstring mixed = Write(L"Mixed.RtF", "{\\rtf1\\ansi Mixed case}");
  const std::wstring other = Write(L"letter.rtf.txt", "{\\rtf1\\ansi Not this}");
  struct Case {
    std::wstring given;
    std::wstring shown;
  };
  const Case cases[] = {
      {rtf, L"Dear reader"},
      {mixed, L"Mixed case"},
      {other, other},                                            // a further extension: a path
      {folder_ + L"\\missing.rtf", folder_ + L"\\missing.rtf"},  // no such file
      {L"{\\rtf1\\ansi Inline.rtf}", L"Inline.rtf"},             // rich text itself, whatever it ends with
      {L"C:\\" + std::wstring(516, L'a') + L".rtf", L"C:\\" + std::wstring(516, L'a') + L".rtf"},  // 520 long
  };
  for (const Case& c : cases) {
    field.Set(Property::kValue, c.given);
    std::wstring shown = WindowText(field.Hwnd());
    while (!shown.empty() && (shown.back() == L'\r' || shown.back() == L'\n')) shown.pop_back();
    EXPECT_EQ(shown, c.shown) << c.given.size();
  }
}

// An HTML edit loads a file whose extension is ".htm" or ".html" in any case; a text that holds a tag is HTML
// itself, and a folder is no file.
TEST_F(EditPaths, AnHtmlEditLoadsTheFileItsValueNamesButNotATagNorAFolder) {
  Control edit = Edit(L"Page").At(20, 20, 360, 60);
  edit.Own<EditPart>().Multiline().html = 1;
  ControlHandle field = Open(Window(L"Pages").Size(420, 120).Add(std::move(edit)))[L"Page"];
  const std::wstring page = Write(L"Page.HtMl", "<p>From the file</p>");
  const std::wstring short_ = Write(L"short.htm", "<b>Short</b>");
  const std::wstring rtf = Write(L"letter.rtf", "{\\rtf1\\ansi Not here}");
  const std::wstring folder = folder_ + L"\\chapter.htm";
  CreateDirectoryW(folder.c_str(), nullptr);
  struct Case {
    std::wstring given;
    std::wstring shown;
  };
  const Case cases[] = {
      {page, L"<p>From the file</p>"},
      {short_, L"<b>Short</b>"},
      {L"<i>" + short_ + L"</i>", L"<i>" + short_ + L"</i>"},  // a tag: HTML, whatever it ends with
      {folder, folder},                                        // a folder
      {rtf, rtf},                                              // another format
  };
  for (const Case& c : cases) {
    field.Set(Property::kValue, c.given);
    // The edit's window hosts the browser: what it shows is the page written into the browser's document.
    const oxhost::browser::PageState* state = oxhost::browser::StateInWindow(field.Hwnd());
    ASSERT_NE(state, nullptr) << "no browser in the HTML edit's window";
    std::wstring shown = state->source;
    while (!shown.empty() && (shown.back() == L'\r' || shown.back() == L'\n')) shown.pop_back();
    EXPECT_EQ(shown, c.shown) << std::string(c.given.begin(), c.given.end());
  }
  RemoveDirectoryW(folder.c_str());
}

}  // namespace
}  // namespace ox::authoring
