// The edit field's automatic context menu through the real DLLs, opened with the real right button and read from
// the system's menu window: which options show, greyed or not, and what choosing one does to the field.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "authoring.h"
#include "browser/browser_double.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "runtime/host_runtime.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using ox::test::MenuOnScreen;

// The commands of the edit's options.
constexpr UINT kUndo = 31908;
constexpr UINT kCut = 31916;
constexpr UINT kCopy = 31917;
constexpr UINT kPaste = 31918;
constexpr UINT kDelete = 31919;
constexpr UINT kSelectAll = 31920;
constexpr UINT kWebSearch = 32076;
constexpr UINT kGoToLine = 32014;
constexpr UINT kSearchWindow = 31929;
constexpr UINT kCalculator = 32034;
constexpr UINT kSpelling = 31923;
constexpr UINT kBrowse = 32115;
constexpr UINT kOpenFile = 32039;
constexpr UINT kOpenWith = 32040;
constexpr UINT kOpenFolder = 32041;
constexpr UINT kPrintFile = 32042;
constexpr UINT kMailFile = 32043;
constexpr UINT kHtmlImage = 32015;
constexpr UINT kHtmlLink = 32016;
constexpr UINT kCalendar = 31996;
// The browser's command that asks the user for a picture to insert.
constexpr DWORD kInsertPicture = 2168;
// The text mask of file paths.
constexpr int32_t kPathMask = 10;
// The host's texts of those options.
const std::map<uint32_t, std::wstring> kTexts = {{2402, L"Undo"},           {1947, L"Cut"},
                                                 {1946, L"Copy"},           {1948, L"Paste"},
                                                 {2403, L"Delete"},         {2404, L"Select all"},
                                                 {7658, L"Search %1"},      {6357, L"Go to line"},
                                                 {4499, L"Find"},           {7021, L"Calculator"},
                                                 {4054, L"Spelling"},       {4638, L"Remember"},
                                                 {4867, L"Remember value"}, {4862, L"Always %1"},
                                                 {8190, L"Browse"},         {7060, L"Open"},
                                                 {7061, L"Open with"},      {7062, L"Open folder"},
                                                 {7063, L"Print"},          {7064, L"Send by e-mail"},
                                                 {6480, L"Insert picture"}, {6498, L"Change picture"},
                                                 {6482, L"Insert link"},    {6483, L"Change link"},
                                                 {5777, L"Calendar"}};
// The built-in of the runtime that opens a URL with its program.
constexpr int32_t kFileFamily = 8;
constexpr int32_t kOpenUrl = 119;

class EditMenu : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    TheHost().Library().UseHostTexts(kTexts);
    host::ClearBuiltinCalls();
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    TheHost().Library().StopHostTexts();
  }
  static POINT Centre(HWND hwnd) {
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  // A window with the field, focused, holding the text with the range selected.
  ControlHandle Field(Control edit, const std::wstring& text, int start, int end) {
    OpenWindow& window = Open(Window(L"Menus").Size(420, 200).Add(std::move(edit)));
    ControlHandle field = window[L"Field"];
    SetForegroundWindow(window.Hwnd());
    mouse.Click(Centre(field.Hwnd()));
    EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == field.Hwnd(); }));
    SetWindowTextW(field.Hwnd(), text.c_str());
    SendMessageW(field.Hwnd(), EM_SETSEL, start, end);
    return field;
  }
  // A window with a file-name field (its mask the path one), focused, holding the text.
  ControlHandle PathField(const std::wstring& text) {
    Control edit = Edit(L"Field").At(20, 20, 300, 24);
    EditPart& part = edit.Own<EditPart>();
    part.maskIsCode = true;
    part.maskCode = kPathMask;
    return Field(std::move(edit), text, 0, 0);
  }
  // The temporary folder, its last backslash included.
  static std::wstring TemporaryFolder() {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return folder;
  }
  // An empty file of that name in the temporary folder, which the test deletes; its path, empty when it could not
  // be made.
  static std::wstring NewEmptyFile(const wchar_t* name) {
    const std::wstring file = TemporaryFolder() + name;
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return L"";
    CloseHandle(handle);
    return file;
  }
  // Right-clicks the field and chooses the option of that command (0: reads the menu and closes it).
  bool RightClick(HWND hwnd, UINT choose = 0) {
    MenuOnScreen::Choose(choose);
    mouse.Click(Centre(hwnd), ox::test::MouseButton::Right);
    return MenuOnScreen::WaitSeenAndClosed();
  }
  static bool Shown(UINT command) { return MenuOnScreen::Find(command) != nullptr; }
  // Where the option of that command showed, in the menu's picture; empty when it did not show.
  static RECT PlaceInPicture(UINT command) {
    const MenuOnScreen::Item* item = MenuOnScreen::Find(command);
    if (!item) return RECT{};
    RECT place = item->place;
    OffsetRect(&place, -MenuOnScreen::Origin().x, -MenuOnScreen::Origin().y);
    return place;
  }
  // The picture's column of that option: its start, as wide as the pictures are at this screen's scale.
  static RECT PictureColumn(UINT command) {
    RECT place = PlaceInPicture(command);
    place.right = place.left + ox::test::Screen::Scaled(28);
    return place;
  }
  static bool Greyed(UINT command) {
    const MenuOnScreen::Item* item = MenuOnScreen::Find(command);
    return item && item->greyed;
  }

  ox::test::Mouse mouse;
};

// The system makes the drawing objects of its menus with the first one it shows.
class WarmUp : public EditMenu {};
TEST_F(WarmUp, AFirstEditMenuShows) {
  // The web search's option is drawn with its quoted text in bold, short or cut with "...", and chosen.
  ControlHandle field = Field(Edit(L"Field").At(20, 20, 300, 24), std::wstring(250, L'a'), 0, 200);
  EXPECT_TRUE(RightClick(field.Hwnd(), kCopy));
  SendMessageW(field.Hwnd(), EM_SETSEL, 0, 3);
  EXPECT_TRUE(RightClick(field.Hwnd(), kWebSearch));
  // The first rich-text field loads the system's rich-edit library.
  Control rich = Edit(L"Rich").At(20, 60, 300, 60);
  rich.Own<EditPart>().Multiline().richText = 1;
  OpenWindow& window = Open(Window(L"RichWarmUp").Size(420, 200).Add(std::move(rich)));
  SetForegroundWindow(window.Hwnd());
  EXPECT_TRUE(RightClick(window[L"Rich"].Hwnd()));
}

// The editing options in their order, greyed by what the field holds; a read-only field with a selection keeps
// Copy and greys Cut and Delete.
TEST_F(EditMenu, TheEditingOptionsFollowTheSelectionAndTheReadOnlyState) {
  // The web search sits between separators after Paste; spelling follows a separator, greyed until there is a
  // speller; an enabled field remembers its value through a sub-menu.
  struct Case {
    bool readOnly;
    int start, end;
    bool cut, copy;
    const wchar_t* order;
  };
  for (const Case& c : {Case{false, 0, 4, true, true, L"31908 | 31916 31917 31918 | 32076 | 31919 | 31920 | 31923 sub"},
                        Case{true, 0, 4, false, true, L"31908 | 31916 31917 31918 | 32076 | 31919 | 31920 | 31923"},
                        Case{false, 2, 2, false, false, L"31908 | 31916 31917 31918 31919 | 31920 | 31923 sub"},
                        Case{true, 2, 2, false, false, L"31908 | 31916 31917 31918 31919 | 31920 | 31923"}}) {
    ControlHandle field = Field(Edit(L"Field").At(20, 20, 300, 24), L"some text", c.start, c.end);
    if (c.readOnly) field.Set(Property::kState, 1);
    SendMessageW(field.Hwnd(), EM_SETSEL, c.start, c.end);
    ASSERT_TRUE(RightClick(field.Hwnd())) << c.readOnly << " " << c.end;
    std::wstring order;
    for (const MenuOnScreen::Item& item : MenuOnScreen::Items()) {
      if (!order.empty()) order += L" ";
      order += item.separator ? L"|" : item.id == UINT(-1) ? L"sub" : std::to_wstring(item.id);
    }
    EXPECT_EQ(order, c.order) << c.readOnly << " " << c.end;
    EXPECT_EQ(!Greyed(kCut), c.cut) << c.readOnly << " " << c.end;
    EXPECT_EQ(!Greyed(kDelete), c.cut) << c.readOnly << " " << c.end;
    EXPECT_EQ(!Greyed(kCopy), c.copy) << c.readOnly << " " << c.end;
    EXPECT_FALSE(Greyed(kSelectAll));
    EXPECT_TRUE(Greyed(kSpelling));
    // No calculator, search or go-to-line for a single-line text.
    EXPECT_FALSE(Shown(kCalculator) || Shown(kSearchWindow) || Shown(kGoToLine));
    ASSERT_TRUE(CloseOpened());
  }
}

// Cut, Copy and Paste show their pictures beside their texts, the key colour left out; Delete has none.
TEST_F(EditMenu, TheEditingOptionsShowTheirPictures) {
  ControlHandle field = Field(Edit(L"Field").At(20, 20, 300, 24), L"some text", 0, 4);
  SendMessageW(field.Hwnd(), WM_COPY, 0, 0);
  MenuOnScreen::SaveAs(L"edit_context_menu");  // with OX_SHEET_DIR, for a person to look at
  ASSERT_TRUE(RightClick(field.Hwnd()));
  const ox::test::Capture& picture = MenuOnScreen::Picture();

  struct Case {
    UINT command;
    COLORREF ink;  // a colour that only the option's picture has
    bool pictured;
  };
  for (const Case& c : {Case{kCut, RGB(0, 0, 128), true}, Case{kCopy, RGB(0, 0, 128), true},
                        Case{kPaste, RGB(128, 128, 0), true}, Case{kDelete, RGB(0, 0, 128), false}}) {
    ASSERT_NE(MenuOnScreen::Find(c.command), nullptr) << c.command;
    ASSERT_FALSE(Greyed(c.command)) << c.command;
    const RECT column = PictureColumn(c.command);
    EXPECT_EQ(picture.Count(column, c.ink, 24) > 0, c.pictured) << c.command;
    EXPECT_EQ(picture.Count(column, RGB(255, 0, 255), 24), 0) << c.command;
  }
}

// The calendar's picture is a 16-colour bitmap keyed with magenta: the key stays transparent, the picture shows.
TEST_F(EditMenu, TheCalendarsSixteenColourPictureLeavesItsKeyTransparent) {
  Control edit = Edit(L"Field").At(20, 20, 300, 24);
  edit.Own<EditPart>().Kind(EditKind::kDate);
  ControlHandle field = Field(std::move(edit), L"", 0, 0);
  ASSERT_TRUE(RightClick(field.Hwnd()));
  ASSERT_TRUE(Shown(kCalendar));
  const RECT column = PictureColumn(kCalendar);
  const ox::test::Capture& picture = MenuOnScreen::Picture();
  EXPECT_GT(picture.Count(column, RGB(0, 255, 255), 24), 0) << "the calendar's page";
  EXPECT_EQ(picture.Count(column, RGB(255, 0, 255), 24), 0) << "the key colour";
}

// A file-name field offers to browse and the shell's commands on its file, greyed unless the file exists; a
// pattern names no file, and a path longer than 260 characters takes the section away.
TEST_F(EditMenu, AFileNameFieldOffersTheFileCommandsOfTheFileItNames) {
  const std::wstring folder = TemporaryFolder();
  const std::wstring file = NewEmptyFile(L"ox-edit-menu.txt");
  ASSERT_FALSE(file.empty());
  struct Case {
    std::wstring text;
    bool section, exists;
  };
  const Case cases[] = {{file, true, true},
                        {std::wstring(folder) + L"ox-missing.txt", true, false},
                        {std::wstring(folder) + L"*.txt", true, false},
                        {L"C:\\" + std::wstring(258, L'a'), false, false}};
  for (const Case& c : cases) {
    ControlHandle field = PathField(c.text);
    ASSERT_TRUE(RightClick(field.Hwnd())) << c.text.size();
    EXPECT_EQ(Shown(kBrowse), c.section) << c.text.size();
    EXPECT_EQ(Shown(kOpenFile), c.section) << c.text.size();
    if (c.section) {
      EXPECT_FALSE(Greyed(kBrowse));
      EXPECT_EQ(Greyed(kOpenFile), !c.exists);
      EXPECT_EQ(Greyed(kPrintFile), !c.exists);
      // The section comes first, closed by a separator.
      ASSERT_GE(MenuOnScreen::Items().size(), 2u);
      EXPECT_EQ(MenuOnScreen::Items()[0].id, kBrowse);
      EXPECT_TRUE(MenuOnScreen::Items()[1].separator);
    }
    ASSERT_TRUE(CloseOpened());
  }
  DeleteFileW(file.c_str());
}

// Each file command asks the shell for the file, for the dialog that chooses its program, or for its folder; the
// host's stand-in records the requests and opens nothing.
TEST_F(EditMenu, TheFileCommandsAskTheShellForTheFileItsProgramOrItsFolder) {
  const std::wstring folder = TemporaryFolder();
  const std::wstring file = NewEmptyFile(L"ox-edit-shell.txt");
  ASSERT_FALSE(file.empty());
  wchar_t system[MAX_PATH] = {};
  GetSystemDirectoryW(system, MAX_PATH);
  using Text = std::optional<std::wstring>;
  struct Case {
    UINT command;
    HWND owner;
    Text verb, file, parameters, folder;
  };
  const Case cases[] = {
      {kOpenFile, nullptr, L"open", file, std::nullopt, folder},
      {kPrintFile, nullptr, L"print", file, std::nullopt, folder},
      {kOpenWith, GetDesktopWindow(), L"open", L"RUNDLL32.EXE", L"shell32.dll,OpenAs_RunDLL " + file, system},
      {kOpenFolder, nullptr, std::nullopt, folder, std::nullopt, folder},
  };
  host::RecordShellRequests(true);
  for (const Case& c : cases) {
    ControlHandle field = PathField(file);
    ASSERT_TRUE(RightClick(field.Hwnd(), c.command)) << c.command;
    const std::vector<host::ShellRequest> requests = host::ShellRequests();
    ASSERT_EQ(requests.size(), 1u) << c.command;
    const host::ShellRequest& request = requests[0];
    EXPECT_EQ(request.owner, c.owner) << c.command;
    EXPECT_EQ(request.verb, c.verb) << c.command;
    EXPECT_EQ(request.file, c.file) << c.command;
    EXPECT_EQ(request.parameters, c.parameters) << c.command;
    EXPECT_EQ(request.folder, c.folder) << c.command;
    EXPECT_EQ(request.show, SW_SHOWNORMAL) << c.command;
    host::ClearShellRequests();
    ASSERT_TRUE(CloseOpened());
  }
  host::RecordShellRequests(false);
  DeleteFileW(file.c_str());
}

// With an e-mail program, a file-name field offers to send its file, after Print, and choosing it hands the path
// over to send from the field's window; without one, the option is not there.
TEST_F(EditMenu, AFileNameFieldSendsItsFileByEmailWhenThereIsAProgramForIt) {
  const std::wstring file = NewEmptyFile(L"ox-edit-mail.txt");
  ASSERT_FALSE(file.empty());
  for (const bool program : {false, true}) {
    host::OfferMailExport(program);
    ControlHandle field = PathField(file);
    ASSERT_TRUE(RightClick(field.Hwnd(), program ? kMailFile : 0)) << program;
    ASSERT_EQ(Shown(kMailFile), program);
    if (program) {
      EXPECT_FALSE(Greyed(kMailFile));
      const std::vector<MenuOnScreen::Item>& items = MenuOnScreen::Items();
      const auto print =
          std::find_if(items.begin(), items.end(), [](const auto& item) { return item.id == kPrintFile; });
      ASSERT_NE(print, items.end());
      ASSERT_NE(print + 1, items.end());
      EXPECT_EQ((print + 1)->id, kMailFile);
      const std::vector<host::MailExport> sent = host::MailExports();
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].data, file);
      EXPECT_EQ(sent[0].owner, opened_.back()->Hwnd());
    }
    ASSERT_TRUE(CloseOpened());
  }
  host::OfferMailExport(false);
  DeleteFileW(file.c_str());
}

// An HTML edit offers a picture and a link after its other options; the picture has the browser ask the user for
// one.
TEST_F(EditMenu, AnHtmlEditHasTheBrowserAskForAPicture) {
  Control edit = Edit(L"Field").At(20, 20, 300, 120);
  edit.Own<EditPart>().Multiline().html = 1;
  OpenWindow& window = Open(Window(L"Menus").Size(420, 200).Add(std::move(edit)));
  ControlHandle field = window[L"Field"];
  field.Set(Property::kValue, std::wstring(L"<p>some page</p>"));
  oxhost::browser::PageState* page = oxhost::browser::StateInWindow(field.Hwnd());
  ASSERT_NE(page, nullptr);
  page->commands.clear();
  // The stand-in browser keeps its right clicks: the edit's window hears of the menu as the system tells it when
  // its child lets a right click through.
  MenuOnScreen::Choose(kHtmlImage);
  const POINT centre = Centre(field.Hwnd());
  PostMessageW(field.Hwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field.Hwnd()), MAKELPARAM(centre.x, centre.y));
  ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed());
  const std::vector<MenuOnScreen::Item>& items = MenuOnScreen::Items();
  ASSERT_GE(items.size(), 3u);
  EXPECT_TRUE(items[items.size() - 3].separator);
  EXPECT_EQ(items[items.size() - 2].id, kHtmlImage);
  EXPECT_EQ(items.back().id, kHtmlLink);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !page->commands.empty(); }));
  EXPECT_EQ(page->commands.back().id, kInsertPicture);
  EXPECT_EQ(page->commands.back().option, DWORD{OLECMDEXECOPT_PROMPTUSER});
}

// The link option runs the runtime's link window with the current address: with nothing selected the address
// shows without its scheme and becomes the link; a selection in a link changes that link's address.
TEST_F(EditMenu, AnHtmlEditsLinkWindowMakesOrChangesTheLink) {
  Control edit = Edit(L"Field").At(20, 20, 300, 120);
  edit.Own<EditPart>().Multiline().html = 1;
  OpenWindow& window = Open(Window(L"Menus").Size(420, 200).Add(std::move(edit)));
  ControlHandle field = window[L"Field"];
  field.Set(Property::kValue, std::wstring(L"<p>read </p>"));
  oxhost::browser::PageState* page = oxhost::browser::StateInWindow(field.Hwnd());
  ASSERT_NE(page, nullptr);
  std::vector<std::wstring> asked;
  std::wstring answer = L"https://example.org/news";
  host::SetVmWindow(L"OmbrixXev_LienHtlm", [&](const host::VmWindowRun& run) {
    asked.push_back(run.arguments.empty() ? L"?" : run.arguments[0]);
    host::VmWindowAnswer reply;
    reply.opened = reply.returned = true;
    reply.text = answer;
    return reply;
  });
  const auto chooseLink = [&] {
    MenuOnScreen::Choose(kHtmlLink);
    const POINT centre = Centre(field.Hwnd());
    PostMessageW(field.Hwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field.Hwnd()), MAKELPARAM(centre.x, centre.y));
    return MenuOnScreen::WaitSeenAndClosed();
  };
  page->selectionStart = page->selectionEnd = 5;
  ASSERT_TRUE(chooseLink());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return !page->links.empty(); }));
  EXPECT_EQ(asked, std::vector<std::wstring>{L""});
  EXPECT_EQ(page->text, L"read example.org/news");
  EXPECT_EQ(page->links[0].start, 5);
  EXPECT_EQ(page->links[0].end, 21);
  EXPECT_EQ(page->links[0].href, L"https://example.org/news");
  EXPECT_EQ(page->commands.back().option, DWORD{OLECMDEXECOPT_DONTPROMPTUSER});
  // Inside the link the window is given its address, and the link takes the new one; its text stays.
  page->selectionStart = 8;
  page->selectionEnd = 12;
  answer = L"https://example.org/today";
  ASSERT_TRUE(chooseLink());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return asked.size() == 2 && page->links[0].href == answer; }));
  EXPECT_EQ(asked[1], L"https://example.org/news");
  EXPECT_EQ(page->links.size(), 1u);
  EXPECT_EQ(page->text, L"read example.org/news");
  // A cancelled window changes nothing.
  answer.clear();
  ASSERT_TRUE(chooseLink());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return asked.size() == 3; }));
  EXPECT_EQ(page->links[0].href, L"https://example.org/today");
  host::SetVmWindow(L"OmbrixXev_LienHtlm", {});
}

// Shift+F10 opens the menu under the caret when nothing is selected, at the middle of the field otherwise.
TEST_F(EditMenu, FromTheKeyboardTheMenuOpensUnderTheCaretOrAtTheMiddle) {
  ControlHandle field = Field(Edit(L"Field").At(20, 20, 300, 24), L"hello world", 3, 3);
  const LRESULT at = SendMessageW(field.Hwnd(), EM_POSFROMCHAR, 3, 0);
  POINT caret{static_cast<int16_t>(LOWORD(at)), static_cast<int16_t>(HIWORD(at))};
  ClientToScreen(field.Hwnd(), &caret);
  for (const bool selected : {false, true}) {
    if (selected) SendMessageW(field.Hwnd(), EM_SETSEL, 0, 5);
    MenuOnScreen::Choose(0);
    ox::test::Keyboard().Chord({VK_SHIFT, VK_F10});
    ASSERT_TRUE(MenuOnScreen::WaitSeenAndClosed()) << selected;
    const POINT origin = MenuOnScreen::Origin();
    if (selected) {
      EXPECT_NEAR(origin.x, Centre(field.Hwnd()).x, 2);
      EXPECT_NEAR(origin.y, Centre(field.Hwnd()).y, 2);
    } else {
      EXPECT_NEAR(origin.x, caret.x, 2);
      // One line below the caret's top.
      EXPECT_GT(origin.y, caret.y + 8);
      EXPECT_LT(origin.y, caret.y + 40);
    }
  }
}

// The web search is offered for 3 to 200 selected characters; choosing it has the runtime open the search page
// with the text percent-encoded.
TEST_F(EditMenu, TheWebSearchTakesThreeToTwoHundredCharactersAndOpensTheirPage) {
  const std::wstring text(250, L'a');
  for (const int length : {2, 3, 200, 201}) {
    ControlHandle field = Field(Edit(L"Field").At(20, 20, 300, 24), text, 0, length);
    ASSERT_TRUE(RightClick(field.Hwnd())) << length;
    EXPECT_EQ(Shown(kWebSearch), length >= 3 && length <= 200) << length;
    ASSERT_TRUE(CloseOpened());
  }

  ControlHandle field = Field(Edit(L"Field").At(20, 20, 300, 24), L"fish & chips #1", 0, 15);
  ASSERT_TRUE(RightClick(field.Hwnd(), kWebSearch));
  const auto calls = host::RecordedBuiltinCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].family, kFileFamily);
  EXPECT_EQ(calls[0].number, kOpenUrl);
  ASSERT_EQ(calls[0].arguments.size(), 1u);
  const std::wstring& url = calls[0].arguments[0];
  EXPECT_NE(url.find(L"#q=fish%20%26%20chips%20%231"), std::wstring::npos) << std::string(url.begin(), url.end());
}

// The web search's option quotes the selection in bold: "Search" then the selected "Search", the second word
// drawn with thicker strokes than the first, at every screen resolution.
TEST_F(EditMenu, TheWebSearchQuotesTheSelectionInBold) {
  ControlHandle field = Field(Edit(L"Field").At(20, 20, 300, 24), L"Search", 0, 6);
  ASSERT_TRUE(RightClick(field.Hwnd()));
  ASSERT_TRUE(Shown(kWebSearch));
  const RECT text = PlaceInPicture(kWebSearch);
  const ox::test::Capture& picture = MenuOnScreen::Picture();
  const COLORREF ink = GetSysColor(COLOR_MENUTEXT);
  // The ink of each column, and the widest run of blank columns between the two words.
  std::vector<int> columns;
  for (LONG x = text.left; x < text.right; ++x)
    columns.push_back(picture.Count(RECT{x, text.top, x + 1, text.bottom}, ink, 80));
  const auto first = std::find_if(columns.begin(), columns.end(), [](int n) { return n > 0; });
  const auto last = std::find_if(columns.rbegin(), columns.rend(), [](int n) { return n > 0; }).base();
  ASSERT_LT(first, last);
  auto gapStart = first, gapEnd = first;
  for (auto it = first; it < last;) {
    if (*it > 0) {
      ++it;
      continue;
    }
    const auto end = std::find_if(it, last, [](int n) { return n > 0; });
    if (end - it > gapEnd - gapStart) gapStart = it, gapEnd = end;
    it = end;
  }
  const int plain = std::accumulate(first, gapStart, 0);
  const int bold = std::accumulate(gapEnd, last, 0);
  ASSERT_GT(plain, 0);
  EXPECT_GT(bold * 10, plain * 12) << "plain " << plain << ", quoted " << bold << ", DPI " << ox::test::Screen::Dpi();
  EXPECT_GT(last - gapEnd, gapStart - first) << "the bold word is the wider";
}

// The web search is no option of a password or of a numeric field.
TEST_F(EditMenu, APasswordOrANumberOffersNoWebSearch) {
  Control password = Edit(L"Field").At(20, 20, 300, 24);
  password.Own<EditPart>().password = 1;
  Control number = Edit(L"Field").At(20, 20, 300, 24);
  number.Own<EditPart>().Kind(EditKind::kNumeric);
  for (Control* edit : {&password, &number}) {
    ControlHandle field = Field(std::move(*edit), L"12345", 0, 5);
    ASSERT_TRUE(RightClick(field.Hwnd()));
    EXPECT_FALSE(Shown(kWebSearch));
    ASSERT_TRUE(CloseOpened());
  }
}

// Cut, Paste and Delete change the text and report it once as a change by the user; Copy and Select all do not.
TEST_F(EditMenu, TheChosenEditingCommandActsOnTheTextAndReportsTheChange) {
  ControlHandle field = Field(Edit(L"Field").At(20, 20, 300, 24), L"hello world", 0, 6);
  int changes = 0;
  field.On(Event::kModified, [&] { ++changes; });
  ASSERT_TRUE(RightClick(field.Hwnd(), kCut));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return field.Text(Property::kValue) == L"world"; }));
  EXPECT_EQ(changes, 1);
  SendMessageW(field.Hwnd(), EM_SETSEL, 5, 5);
  ASSERT_TRUE(RightClick(field.Hwnd(), kPaste));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return field.Text(Property::kValue) == L"worldhello "; }));
  EXPECT_EQ(changes, 2);
  ASSERT_TRUE(RightClick(field.Hwnd(), kSelectAll));
  DWORD start = 1, end = 0;
  SendMessageW(field.Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 11u);
  ASSERT_TRUE(RightClick(field.Hwnd(), kDelete));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return field.Text(Property::kValue).empty(); }));
  EXPECT_EQ(changes, 3);
  ASSERT_TRUE(RightClick(field.Hwnd()));
  EXPECT_TRUE(Greyed(kSelectAll));
  EXPECT_FALSE(Greyed(kUndo));
}

// A right click takes the focus as a left click does: the field that had it gets its exit event first, the clicked
// field becomes the window's current control, and Tab goes on from it.
TEST_F(EditMenu, ARightClickTakesTheFocusThroughTheWindowsFocusChange) {
  OpenWindow& window = Open(Window(L"RightFocus")
                                .Size(420, 200)
                                .Add(Edit(L"Field").At(20, 20, 300, 24))
                                .Add(Edit(L"Other").At(20, 80, 300, 24)));
  ControlHandle field = window[L"Field"];
  ControlHandle other = window[L"Other"];
  SetForegroundWindow(window.Hwnd());
  mouse.Click(Centre(other.Hwnd()));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other.Hwnd(); }));
  ox::test::PumpFor(std::chrono::milliseconds(GetDoubleClickTime() + 50));
  std::vector<std::wstring> events;
  other.On(Event::kExit, [&] { events.push_back(L"other exit"); });
  field.On(Event::kEntry, [&] { events.push_back(L"field entry"); });
  ASSERT_TRUE(RightClick(field.Hwnd()));
  EXPECT_EQ(GetFocus(), field.Hwnd());
  EXPECT_EQ(events, (std::vector<std::wstring>{L"other exit", L"field entry"}));
  ox::test::Keyboard().Press(VK_TAB);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return GetFocus() == other.Hwnd(); }));
}

// In a rich-text field too, Cut, Paste and Delete from the menu change the text and report it once each.
TEST_F(EditMenu, ARichTextFieldReportsTheChangesOfCutAndPaste) {
  Control edit = Edit(L"Field").At(20, 20, 300, 60);
  edit.Own<EditPart>().Multiline().richText = 1;
  ControlHandle field = Field(std::move(edit), L"hello world", 0, 6);
  int changes = 0;
  field.On(Event::kModified, [&] { ++changes; });
  const auto WindowText = [&] {
    wchar_t text[64] = {};
    GetWindowTextW(field.Hwnd(), text, 64);
    return std::wstring(text);
  };
  ASSERT_TRUE(RightClick(field.Hwnd(), kCut));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText() == L"world"; })) << WindowText();
  EXPECT_EQ(changes, 1);
  SendMessageW(field.Hwnd(), EM_SETSEL, 5, 5);
  ASSERT_TRUE(RightClick(field.Hwnd(), kPaste));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText() == L"worldhello "; })) << WindowText();
  EXPECT_EQ(changes, 2);
  SendMessageW(field.Hwnd(), EM_SETSEL, 0, 5);
  ASSERT_TRUE(RightClick(field.Hwnd(), kDelete));
  ASSERT_TRUE(ox::test::PumpUntil([&] { return WindowText() == L"hello "; })) << WindowText();
  EXPECT_EQ(changes, 3);
}

// A multi-line field offers the search and go-to-line windows; going to a line runs the runtime's window with the
// line count and the caret's line, and moves the caret to the line it answers; the runtime's English window, when it
// holds one, runs instead.
TEST_F(EditMenu, AMultiLineFieldGoesToTheLineThatTheRuntimesWindowAnswers) {
  Control edit = Edit(L"Field").At(20, 20, 300, 140);
  edit.Own<EditPart>().Multiline();
  std::wstring text;
  for (int line = 1; line <= 10; ++line) text += L"line " + std::to_wstring(line) + (line < 10 ? L"\r\n" : L"");
  ControlHandle field = Field(std::move(edit), text, 0, 0);
  const LRESULT fifth = SendMessageW(field.Hwnd(), EM_LINEINDEX, 4, 0);
  SendMessageW(field.Hwnd(), EM_SETSEL, fifth, fifth);
  std::vector<std::wstring> arguments;
  int answer = 8;
  host::SetVmWindow(L"OmbrixXev_FenetreAtteindreLigne", [&](const host::VmWindowRun& run) {
    arguments = run.arguments;
    host::VmWindowAnswer reply;
    reply.opened = reply.returned = true;
    reply.value = answer;
    return reply;
  });
  ASSERT_TRUE(RightClick(field.Hwnd(), kGoToLine));
  EXPECT_TRUE(Shown(kSearchWindow));
  EXPECT_TRUE(Shown(kGoToLine));
  EXPECT_EQ(arguments, (std::vector<std::wstring>{L"1", L"10", L"5"}));
  const auto caretLine = [&] { return SendMessageW(field.Hwnd(), EM_LINEFROMCHAR, WPARAM(-1), 0); };
  EXPECT_TRUE(ox::test::PumpUntil([&] { return caretLine() == 7; }));
  answer = 0;
  ASSERT_TRUE(RightClick(field.Hwnd(), kGoToLine));
  EXPECT_EQ(caretLine(), 7);
  host::SetVmWindow(L"OmbrixXev_FenetreAtteindreLigne", {});

  // The English twin runs instead once the runtime's component libraries hold it.
  bool english = false;
  host::RegisterDescription(L"OmbrixVex_GotoLineWindow", {0}, host::kInternalWindow);
  host::SetVmWindow(L"OmbrixVex_GotoLineWindow", [&](const host::VmWindowRun&) {
    english = true;
    host::VmWindowAnswer reply;
    reply.opened = reply.returned = true;
    reply.value = 2;
    return reply;
  });
  ASSERT_TRUE(RightClick(field.Hwnd(), kGoToLine));
  EXPECT_TRUE(english);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return caretLine() == 1; }));
  host::SetVmWindow(L"OmbrixVex_GotoLineWindow", {});
  host::UnregisterDescription(L"OmbrixVex_GotoLineWindow");
}

}  // namespace
}  // namespace ox::authoring
