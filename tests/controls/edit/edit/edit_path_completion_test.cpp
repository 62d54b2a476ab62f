// The path completion of edit fields on windows that the library opens by name, through the real DLLs and with
// real keys: the entries of a folder made for the test, offered in the edit's pop-up list while a path is typed.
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
#include "support/screen.h"
#include "support/thread_windows.h"

namespace ox::authoring {
namespace {

bool PopupShows() { return !ox::test::VisiblePopups().empty(); }

std::wstring TextOf(HWND hWnd) {
  wchar_t text[MAX_PATH + 1] = {};
  GetWindowTextW(hWnd, text, MAX_PATH + 1);
  return text;
}

// A folder of the temporary folder with files and folders of both letter cases, removed after the tests.
class Folder {
 public:
  Folder() {
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    path_ = std::wstring(temporary) + L"oxpc" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
    for (const wchar_t* name : {L"b.txt", L"A", L"Zed.txt", L"a.txt"}) {
      const HANDLE file =
          CreateFileW((path_ + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
      CloseHandle(file);
      files_.push_back(path_ + L"\\" + name);
    }
    for (const wchar_t* name : {L"sub", L"Second"}) {
      CreateDirectoryW((path_ + L"\\" + name).c_str(), nullptr);
      folders_.push_back(path_ + L"\\" + name);
    }
  }
  ~Folder() {
    for (const auto& file : files_) DeleteFileW(file.c_str());
    for (const auto& folder : folders_) RemoveDirectoryW(folder.c_str());
    RemoveDirectoryW(path_.c_str());
  }
  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
  std::vector<std::wstring> files_;
  std::vector<std::wstring> folders_;
};

class PathCompletion : public AuthoredWindowTest {
 protected:
  OpenWindow& OpenField(const wchar_t* name) {
    Control field = Edit(L"Path").At(20, 20, 360, 28);
    field.Own<EditPart>().pathCompletion = 1;
    OpenWindow& window = Open(Window(name).Size(420, 320).Add(std::move(field)));
    const HWND hWnd = window[L"Path"].Hwnd();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
    return window;
  }
  // The text typed into the emptied edit, then the rows moved down and Enter.
  std::wstring Choose(HWND field, const std::wstring& typed, int downs) {
    keyboard.Chord({VK_CONTROL, 'A'});
    keyboard.Press(VK_DELETE);
    keyboard.Type(typed);
    if (!ox::test::PumpUntil([] { return PopupShows(); })) return L"<no list>";
    for (int i = 0; i < downs; ++i) keyboard.Press(VK_DOWN);
    keyboard.Press(VK_RETURN);
    if (!ox::test::PumpUntil([] { return !PopupShows(); })) return L"<list stays>";
    return TextOf(field);
  }

  Folder folder;
  ox::test::Keyboard keyboard;
  ox::test::Mouse mouse;
};

// The first list shown fills the system's caches, which the leak check would take for the test's.
class WarmUp : public PathCompletion {};
TEST_F(WarmUp, TheFirstListShownFillsTheSystemCaches) {
  OpenWindow& window = OpenField(L"PathWarmUp");
  EXPECT_EQ(Choose(window[L"Path"].Hwnd(), folder.Path() + L"\\", 1), folder.Path() + L"\\A");
}

// The folder's entries without "." and "..", in code-unit order, folders with a final backslash that choosing one
// drops; a name part matches in any letter case, and a folder named without its final backslash lists its own.
TEST_F(PathCompletion, TheFolderEntriesAreProposedInCodeUnitOrder) {
  OpenWindow& window = OpenField(L"PathOrder");
  const HWND field = window[L"Path"].Hwnd();
  const std::wstring dir = folder.Path() + L"\\";
  struct Case {
    std::wstring typed;
    int downs;
    std::wstring chosen;
  };
  const Case cases[] = {
      {dir, 1, dir + L"A"},          {dir, 2, dir + L"Second"},        {dir, 3, dir + L"Zed.txt"},
      {dir, 4, dir + L"a.txt"},      {dir, 5, dir + L"b.txt"},         {dir, 6, dir + L"sub"},
      {dir, 7, dir + L"sub"},        {dir + L"s", 1, dir + L"Second"}, {dir + L"S", 2, dir + L"sub"},
      {dir + L"S", 3, dir + L"sub"}, {folder.Path(), 1, dir + L"A"},   {dir + L"A", 2, dir + L"a.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << testing::PrintToString(c.typed) << " down " << c.downs);
    EXPECT_EQ(Choose(field, c.typed, c.downs), c.chosen);
  }
}

// Short texts, relative paths, a server's name alone and a name part that nothing begins with propose nothing;
// one proposal equal to the text closes the list.
TEST_F(PathCompletion, TextsThatNameNoFolderProposeNothing) {
  OpenWindow& window = OpenField(L"PathNothing");
  const HWND field = window[L"Path"].Hwnd();
  for (const std::wstring& typed : {std::wstring(L"C:"), std::wstring(L"docs\\a"), std::wstring(L"\\\\server"),
                                    folder.Path() + L"\\q", folder.Path() + L"\\b.txt"}) {
    SCOPED_TRACE(testing::PrintToString(typed));
    keyboard.Chord({VK_CONTROL, 'A'});
    keyboard.Press(VK_DELETE);
    keyboard.Type(typed);
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(PopupShows());
    EXPECT_EQ(TextOf(field), typed);
  }
}

// A proposal clicked in the list goes into the edit, a folder without its final backslash.
TEST_F(PathCompletion, AClickOnAProposalPutsItIntoTheEdit) {
  OpenWindow& window = OpenField(L"PathClick");
  const HWND field = window[L"Path"].Hwnd();
  const std::wstring dir = folder.Path() + L"\\";
  keyboard.Chord({VK_CONTROL, 'A'});
  keyboard.Press(VK_DELETE);
  keyboard.Type(dir + L"s");
  ASSERT_TRUE(ox::test::PumpUntil([] { return PopupShows(); }));
  const HWND popup = ox::test::VisiblePopups().front();
  RECT list{};
  GetClientRect(popup, &list);
  // "Second\" then "sub\", above the grip's room: the last row is the second one.
  POINT last{list.right / 2, list.bottom - ox::test::Px(12) - 3};
  ClientToScreen(popup, &last);
  mouse.Click(last);
  EXPECT_TRUE(ox::test::PumpUntil([] { return !PopupShows(); }));
  EXPECT_EQ(TextOf(field), dir + L"sub");
}

// In a window whose default button takes Enter, Enter closes the list of proposals without choosing one: the text
// stays as typed.
TEST_F(PathCompletion, EnterInAWindowWhoseButtonTakesEnterOnlyClosesTheList) {
  Control field = Edit(L"Path").At(20, 20, 360, 28);
  field.Own<EditPart>().pathCompletion = 1;
  OpenWindow& window = Open(Window(L"PathDefault")
                                .Size(420, 320)
                                .Add(std::move(field))
                                .Add(Button(L"OK").Caption(L"OK").Kind(ButtonKind::kValidation).At(20, 260, 100, 28)));
  const HWND hWnd = window[L"Path"].Hwnd();
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == hWnd; }));
  const std::wstring dir = folder.Path() + L"\\";
  EXPECT_EQ(Choose(hWnd, dir, 1), dir);
}

}  // namespace
}  // namespace ox::authoring
