// A table's exports to a file, through the real DLLs: the command of the table's menu, the file chosen in the
// runtime's save dialog, the file-exists question, and the file that the stand-in runtime writes and the test
// reads back; selected rows limit the export to them, and a failure shows in a box closed with the real keyboard.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "runtime/host_runtime.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/pump.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

constexpr UINT kExportSpreadsheet = 31904;
constexpr UINT kExportRtf = 31905;
constexpr UINT kExportXml = 31906;
// The runtime's built-ins: the save-file choice, the three exports, the last error text.
constexpr int32_t kFileFamily = 8;
constexpr int32_t kFileChoice = 186;
constexpr int32_t kSpreadsheetFamily = 0x2E;
constexpr int32_t kSpreadsheetExport = 0x0B;
constexpr int32_t kRtfExport = 0xE0;
constexpr int32_t kXmlExport = 0xF6;

const std::map<uint32_t, std::wstring> kTexts = {{1951, L"Spreadsheet"},
                                                 {1952, L"Rich text"},
                                                 {2273, L"XML"},
                                                 {5163, L"%1 exists."},
                                                 {5164, L"Replace"},
                                                 {5165, L"Add"},
                                                 {4544, L"Cancel"},
                                                 {1949, L"To a spreadsheet"},
                                                 {4874, L"Open in the spreadsheet"},
                                                 {1950, L"To a document"},
                                                 {4873, L"Open in the word processor"},
                                                 {2110, L"To XML"}};

// A file type of the test's own that Windows associates with a program for an extension (in the test's own prefix).
class Association {
 public:
  explicit Association(const wchar_t* extension) : extension_(extension) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CLASSES_ROOT, extension_.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kType), sizeof kType);
    RegCloseKey(key);
    const std::wstring command = std::wstring(kType) + L"\\shell\\open\\command";
    RegCreateKeyExW(HKEY_CLASSES_ROOT, command.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    constexpr wchar_t kLine[] = L"notepad.exe \"%1\"";
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(kLine), sizeof kLine);
    RegCloseKey(key);
  }
  ~Association() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, extension_.c_str());
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kType);
  }

 private:
  static constexpr wchar_t kType[] = L"OxTest.Sheet";
  std::wstring extension_;
};

std::string FileBytes(const std::wstring& path) {
  std::string bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return "(none)";
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
  CloseHandle(file);
  return bytes;
}

std::vector<host::BuiltinCall> CallsOf(int32_t family, int32_t number) {
  std::vector<host::BuiltinCall> found;
  for (const auto& call : host::RecordedBuiltinCalls())
    if (call.family == family && call.number == number) found.push_back(call);
  return found;
}

class TableExports : public ColumnsOnAWindowBase {
 protected:
  void SetUp() override {
    ColumnsOnAWindowBase::SetUp();
    TheHost().Library().UseHostTexts(kTexts);
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    const std::wstring stem = std::wstring(folder) + L"ox_export_" + std::to_wstring(GetCurrentProcessId());
    for (const wchar_t* extension : {L".xls", L".rtf", L".xml"}) {
      paths.push_back(stem + extension);
      DeleteFileW(paths.back().c_str());
    }
    host::ClearBuiltinCalls();
  }
  void TearDown() override {
    host::SetBuiltinAnswer(kFileFamily, kFileChoice, std::nullopt);
    host::SetBuiltinAnswer(kSpreadsheetFamily, kSpreadsheetExport, std::nullopt);
    host::SetBuiltinAnswer(0, 10, std::nullopt);
    host::SetVmWindow(L"OmbrixQuestionDefaut", nullptr);
    host::SetVmWindow(L"OmbrixMessageBox", nullptr);
    host::Answers().messageOwner = nullptr;
    host::Answers().withheldModules.clear();
    ColumnsOnAWindowBase::TearDown();
    TheHost().Library().StopHostTexts();
    for (const auto& path : paths) DeleteFileW(path.c_str());
  }
  // Columns "Code", "Town" and "Price"; rows "n\tTown n\t3n".
  void OpenTable(int rows) {
    Control design = Table(L"Orders").At(16, 16, 320, 160);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 80)
        .Column(L"Town", Edit(L"cellTown"), 80)
        .Column(L"Price", Edit(L"cellPrice"), 80);
    part.MultiSelection(true);
    ASSERT_NE(OpenOrders(std::move(design), 380, 220), nullptr);
    // The runtime names the table's window as the owner of the messages about it.
    host::Answers().messageOwner = window->Hwnd();
    AddRows(0, rows);
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpPending();
  }
  void AddRows(int from, int to) {
    for (int r = from; r < to; ++r) {
      const std::wstring row = std::to_wstring(r) + L"\tTown " + std::to_wstring(r) + L"\t" + std::to_wstring(r * 3);
      face->nAjouteLigneTexte(row.c_str(), 0);
    }
  }
  // The menu command as the table's context menu hands it over, the file dialog answering `path`.
  void Export(UINT command, const std::wstring& path) {
    host::SetBuiltinAnswer(kFileFamily, kFileChoice, path);
    SendMessageW(hwnd, WM_COMMAND, command, 0);
    ox::test::PumpFor(std::chrono::milliseconds(30));
  }
  // A spreadsheet export that the runtime answers with false; the texts of the message boxes shown.
  std::vector<std::wstring> FailingExport() {
    // A new file: the spreadsheet export asks no question of its own.
    DeleteFileW(paths[0].c_str());
    std::vector<std::wstring> shown;
    host::SetVmWindow(L"OmbrixMessageBox", [&](const host::VmWindowRun& run) {
      for (const auto& argument : run.arguments) shown.push_back(argument);
      host::VmWindowAnswer reply;
      reply.opened = reply.returned = true;
      reply.value = 1;
      return reply;
    });
    host::SetBuiltinAnswer(kSpreadsheetFamily, kSpreadsheetExport, L"0");
    host::SetBuiltinAnswer(0, 10, L"The disk is full");
    host::SetBuiltinAnswer(kFileFamily, kFileChoice, paths[0]);
    // The message shows in a box of the system when the runtime shows none, whose modal loop runs inside the
    // command: another thread reads its text and closes it with the real Enter key.
    std::wstring boxText;
    std::thread closer([&] {
      for (int i = 0; i < 500; ++i) {
        // The box is found as soon as it exists: its text is read once it is shown, filled in.
        HWND box = FindWindowW(L"#32770", nullptr);
        wchar_t text[256] = {};
        if (box && IsWindowVisible(box) && GetDlgItemTextW(box, 0xFFFF, text, 256) > 0) {
          boxText = text;
          SetForegroundWindow(box);
          ox::test::Keyboard().Press(VK_RETURN);
          return;
        }
        Sleep(10);
      }
    });
    SendMessageW(hwnd, WM_COMMAND, kExportSpreadsheet, 0);
    closer.join();
    if (!boxText.empty()) shown.push_back(boxText);
    ox::test::PumpFor(std::chrono::milliseconds(30));
    host::SetVmWindow(L"OmbrixMessageBox", nullptr);
    host::SetBuiltinAnswer(kSpreadsheetFamily, kSpreadsheetExport, std::nullopt);
    return shown;
  }

  // Right-clicks a cell and chooses the command in the table's menu (0 closes it); false when it did not show.
  bool ChooseInMenu(UINT command) {
    RECT title{};
    face->GetRectangleTitreColonne(1, &title);
    POINT cell{(title.left + title.right) / 2, RowPitch() / 2};
    ClientToScreen(hwnd, &cell);
    ox::test::MenuOnScreen::Choose(command);
    mouse.Click(cell, ox::test::MouseButton::Right);
    const bool seen = ox::test::MenuOnScreen::WaitSeenAndClosed();
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return seen;
  }

  std::vector<std::wstring> paths;
  ox::test::Keyboard keyboard;
  ox::test::Mouse mouse;
};

// The first table painted, the first cursor set and the first file written keep their system resources for the
// whole process: a first export runs before the tests count handles.
class WarmUp : public TableExports {};
TEST_F(WarmUp, AFirstExport) {
  OpenTable(40);
  Export(kExportSpreadsheet, paths[0]);
  Export(kExportRtf, paths[1]);
  FailingExport();
  host::SetBuiltinAnswer(kFileFamily, kFileChoice, paths[2]);
  ChooseInMenu(kExportXml);
}

TEST_F(TableExports, TheSpreadsheetFileReadsBackWithTheTablesTexts) {
  OpenTable(3);
  Export(kExportSpreadsheet, paths[0]);
  // The save dialog offers both formats, the older one by default, with the table's name proposed.
  const auto choices = CallsOf(kFileFamily, kFileChoice);
  ASSERT_EQ(choices.size(), 1u);
  ASSERT_GE(choices[0].arguments.size(), 4u);
  EXPECT_NE(choices[0].arguments[0].find(L"Orders.xls"), std::wstring::npos) << choices[0].arguments[0];
  EXPECT_EQ(choices[0].arguments[2], L"Spreadsheet (*.xlsx)\t*.xlsx\r\nSpreadsheet 97 - 2003 (*.xls)\t*.xls");
  EXPECT_EQ(choices[0].arguments[3], L"xls");
  // The dialog leaves a file that exists to the table's own question.
  ASSERT_GE(choices[0].arguments.size(), 5u);
  EXPECT_EQ(choices[0].arguments[4], L"1");
  // An empty text and the path; no options word when there are no options.
  const auto exports = CallsOf(kSpreadsheetFamily, kSpreadsheetExport);
  ASSERT_EQ(exports.size(), 1u);
  EXPECT_EQ(exports[0].arguments, (std::vector<std::wstring>{L"", paths[0]}));
  EXPECT_EQ(FileBytes(paths[0]),
            "\xEF\xBB\xBF"
            "Code\tTown\tPrice\r\n0\tTown 0\t0\r\n1\tTown 1\t3\r\n2\tTown 2\t6\r\n");
}

TEST_F(TableExports, TwoSelectedRowsAreAllThatIsExported) {
  OpenTable(4);
  // One selected row exports them all; two limit the export to them and pass option 0x10.
  face->SelectionneLigne(1);
  Export(kExportXml, paths[2]);
  ASSERT_EQ(CallsOf(kFileFamily, kXmlExport).size(), 1u);
  EXPECT_EQ(CallsOf(kFileFamily, kXmlExport)[0].arguments.size(), 2u);
  face->AjouteSelection(3);
  Export(kExportRtf, paths[1]);
  const auto rtf = CallsOf(kFileFamily, kRtfExport);
  ASSERT_EQ(rtf.size(), 1u);
  EXPECT_EQ(rtf[0].arguments, (std::vector<std::wstring>{L"", paths[1], L"16"}));
  const std::string text = FileBytes(paths[1]);
  EXPECT_NE(text.find("1\\tab Town 1\\tab 3\\par"), std::string::npos) << text;
  EXPECT_NE(text.find("3\\tab Town 3\\tab 9\\par"), std::string::npos) << text;
  EXPECT_EQ(text.find("Town 2"), std::string::npos) << text;
  const std::string xml = FileBytes(paths[2]);
  EXPECT_NE(xml.find("<row><cell>2</cell><cell>Town 2</cell><cell>6</cell></row>"), std::string::npos) << xml;
  // The RTF and XML filters have one entry each.
  const auto choices = CallsOf(kFileFamily, kFileChoice);
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].arguments[2], L"XML (*.xml)\t*.xml");
  EXPECT_EQ(choices[1].arguments[2], L"Rich text (*.rtf)\t*.rtf");
  EXPECT_EQ(choices[1].arguments[3], L"rtf");
  // Both dialogs confirm the replacing of a file that exists.
  for (const auto& choice : choices) {
    ASSERT_GE(choice.arguments.size(), 5u);
    EXPECT_EQ(choice.arguments[4], L"5") << choice.arguments[2];
  }
}

TEST_F(TableExports, OnlyTheNewerFormatFromTheSixtyFiveThousandFiveHundredAndThirtyFirstRow) {
  OpenTable(0);
  AddRows(0, 65530);
  Export(kExportSpreadsheet, L"");
  AddRows(65530, 65531);
  Export(kExportSpreadsheet, L"");
  const auto choices = CallsOf(kFileFamily, kFileChoice);
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].arguments[3], L"xls");
  EXPECT_NE(choices[0].arguments[2].find(L"(*.xls)\t*.xls"), std::wstring::npos);
  EXPECT_EQ(choices[1].arguments[2], L"Spreadsheet (*.xlsx)\t*.xlsx");
  EXPECT_EQ(choices[1].arguments[3], L"xlsx");
  // A cancelled choice exports nothing.
  EXPECT_TRUE(CallsOf(kSpreadsheetFamily, kSpreadsheetExport).empty());
}

TEST_F(TableExports, AnExistingSpreadsheetFileAsksItsOwnQuestion) {
  OpenTable(2);
  Export(kExportSpreadsheet, paths[0]);
  ASSERT_EQ(CallsOf(kSpreadsheetFamily, kSpreadsheetExport).size(), 1u);
  std::vector<std::wstring> asked;
  int answer = 2;
  host::SetVmWindow(L"OmbrixQuestionDefaut", [&](const host::VmWindowRun& run) {
    asked.push_back(run.name);
    host::VmWindowAnswer reply;
    reply.opened = reply.returned = true;
    reply.value = answer;
    return reply;
  });
  // Cancel: nothing more is exported.
  Export(kExportSpreadsheet, paths[0]);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_EQ(CallsOf(kSpreadsheetFamily, kSpreadsheetExport).size(), 1u);
  // The second answer adds option 0x20.
  answer = 1;
  Export(kExportSpreadsheet, paths[0]);
  auto exports = CallsOf(kSpreadsheetFamily, kSpreadsheetExport);
  ASSERT_EQ(exports.size(), 2u);
  EXPECT_EQ(exports[1].arguments, (std::vector<std::wstring>{L"", paths[0], L"32"}));
  // The RTF export leaves the confirmation to the save dialog.
  Export(kExportRtf, paths[0]);
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(CallsOf(kFileFamily, kRtfExport).size(), 1u);
}

TEST_F(TableExports, AnExportThatAnswersFalseShowsTheRuntimesLastErrorAndOffersNoOpening) {
  OpenTable(2);
  const std::vector<std::wstring> shown = FailingExport();
  EXPECT_EQ(CallsOf(0, 10).size(), 1u);
  bool seen = false;
  for (const auto& text : shown) seen = seen || text.find(L"The disk is full") != std::wstring::npos;
  EXPECT_TRUE(seen);
  // The open question (runtime's yes/no) is not asked.
  EXPECT_TRUE(CallsOf(1, 6).empty());
}

// The office suite installed in the test's folder and registered as a program that opens RTF files; undone at the end.
class OfficeSuiteForRtf {
 public:
  OfficeSuiteForRtf() {
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    folder_ = folder;
    while (!folder_.empty() && folder_.back() == L'\\') folder_.pop_back();
    Write(HKEY_CURRENT_USER, kInstallKey, nullptr, folder_.c_str());
    Write(HKEY_CLASSES_ROOT, L".rtf\\OpenWithProgIDs", kWriter, L"");
  }
  ~OfficeSuiteForRtf() {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\OpenOffice.org");
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L".rtf\\OpenWithProgIDs", 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
      RegDeleteValueW(key, kWriter);
      RegCloseKey(key);
    }
  }
  const std::wstring& Folder() const { return folder_; }

 private:
  static void Write(HKEY root, const wchar_t* path, const wchar_t* name, const wchar_t* value) {
    HKEY key = nullptr;
    RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), DWORD((wcslen(value) + 1) * 2));
    RegCloseKey(key);
  }
  static constexpr wchar_t kInstallKey[] = L"SOFTWARE\\OpenOffice.org\\UNO\\InstallPath";
  static constexpr wchar_t kWriter[] = L"opendocument.WriterDocument.1";
  std::wstring folder_;
};

TEST_F(TableExports, AnRtfFileIsOpenedOnceByTheOfficeSuiteAndByTheAssociatedProgramOnlyWhenTheSuiteFails) {
  constexpr int32_t kRunProgram = 0xAD, kOpenWithAssociated = 0x77;
  OpenTable(2);
  const OfficeSuiteForRtf suite;
  // The user answers yes to the runtime's question whether to open the new file.
  host::SetBuiltinAnswer(1, 6, L"1");
  struct Case {
    const wchar_t* suiteAnswer;
    size_t associatedOpenings;
  };
  for (const Case& c : {Case{L"1", 0}, Case{L"0", 1}}) {
    host::ClearBuiltinCalls();
    host::SetBuiltinAnswer(kFileFamily, kRunProgram, c.suiteAnswer);
    Export(kExportRtf, paths[1]);
    const auto runs = CallsOf(kFileFamily, kRunProgram);
    ASSERT_EQ(runs.size(), 1u) << c.suiteAnswer;
    ASSERT_EQ(runs[0].arguments.size(), 1u);
    EXPECT_EQ(runs[0].arguments[0], L"\"" + suite.Folder() + L"\\soffice\" \"" + paths[1] + L"\"");
    EXPECT_EQ(CallsOf(kFileFamily, kOpenWithAssociated).size(), c.associatedOpenings) << c.suiteAnswer;
  }
  host::SetBuiltinAnswer(kFileFamily, kRunProgram, std::nullopt);
  host::SetBuiltinAnswer(1, 6, std::nullopt);
}

TEST_F(TableExports, TheMenuOffersTheThreeExportsAndTheOneChosenWritesItsFile) {
  using ox::test::MenuOnScreen;
  OpenTable(2);
  host::SetBuiltinAnswer(kFileFamily, kFileChoice, paths[0]);
  ASSERT_TRUE(ChooseInMenu(kExportSpreadsheet));
  // The three, in their order, enabled, after a separator when options come before them (here the runtime has no
  // texts for the copy options: none shows).
  const auto& items = MenuOnScreen::Items();
  size_t at = 0;
  while (at < items.size() && items[at].id != kExportSpreadsheet) ++at;
  ASSERT_LT(at + 2, items.size());
  if (at > 0) EXPECT_TRUE(items[at - 1].separator);
  EXPECT_EQ(items[at].text, L"To a spreadsheet");
  EXPECT_EQ(items[at + 1].id, kExportRtf);
  // Wine opens RTF files with a program of its own: the option's text says so.
  EXPECT_EQ(items[at + 1].text, L"Open in the word processor");
  EXPECT_EQ(items[at + 2].id, kExportXml);
  EXPECT_EQ(items[at + 2].text, L"To XML");
  for (size_t i = at; i < at + 3; ++i) EXPECT_FALSE(items[i].greyed) << items[i].text;
  // The chosen export wrote the table's texts.
  ASSERT_EQ(CallsOf(kSpreadsheetFamily, kSpreadsheetExport).size(), 1u);
  EXPECT_EQ(FileBytes(paths[0]),
            "\xEF\xBB\xBF"
            "Code\tTown\tPrice\r\n0\tTown 0\t0\r\n1\tTown 1\t3\r\n");
  // The document export chosen in the menu writes its own file.
  host::SetBuiltinAnswer(kFileFamily, kFileChoice, paths[1]);
  ASSERT_TRUE(ChooseInMenu(kExportRtf));
  EXPECT_NE(FileBytes(paths[1]).find("1\\tab Town 1\\tab 3\\par"), std::string::npos);
}

TEST_F(TableExports, AnEmptyTablesExportsAreGreyedAndAnAssociatedProgramNamesTheOption) {
  using ox::test::MenuOnScreen;
  OpenTable(0);
  ASSERT_TRUE(ChooseInMenu(0));
  for (UINT command : {kExportSpreadsheet, kExportRtf, kExportXml}) {
    const auto* item = MenuOnScreen::Find(command);
    ASSERT_NE(item, nullptr) << command;
    EXPECT_TRUE(item->greyed) << command;
  }
  EXPECT_EQ(MenuOnScreen::Find(kExportSpreadsheet)->text, L"To a spreadsheet");
  // A program that Windows opens spreadsheets with: the option says so.
  const Association sheets(L".xls");
  AddRows(0, 1);
  ASSERT_TRUE(ChooseInMenu(0));
  ASSERT_NE(MenuOnScreen::Find(kExportSpreadsheet), nullptr);
  EXPECT_EQ(MenuOnScreen::Find(kExportSpreadsheet)->text, L"Open in the spreadsheet");
  EXPECT_FALSE(MenuOnScreen::Find(kExportSpreadsheet)->greyed);
  EXPECT_TRUE(CallsOf(kSpreadsheetFamily, kSpreadsheetExport).empty());
}

TEST_F(TableExports, AnExportWhoseModuleTheRuntimeWithholdsIsGreyedAndWithoutTheFilesModuleNoneShows) {
  using ox::test::MenuOnScreen;
  OpenTable(2);
  // Without the spreadsheet module: its option is greyed, the others stay enabled.
  host::Answers().withheldModules = {46};
  ASSERT_TRUE(ChooseInMenu(0));
  ASSERT_NE(MenuOnScreen::Find(kExportSpreadsheet), nullptr);
  EXPECT_TRUE(MenuOnScreen::Find(kExportSpreadsheet)->greyed);
  ASSERT_NE(MenuOnScreen::Find(kExportRtf), nullptr);
  EXPECT_FALSE(MenuOnScreen::Find(kExportRtf)->greyed);
  ASSERT_NE(MenuOnScreen::Find(kExportXml), nullptr);
  EXPECT_FALSE(MenuOnScreen::Find(kExportXml)->greyed);
  // Without the files module no export is possible: none is offered.
  host::Answers().withheldModules = {8};
  ChooseInMenu(0);
  for (UINT command : {kExportSpreadsheet, kExportRtf, kExportXml}) EXPECT_EQ(MenuOnScreen::Find(command), nullptr);
}

// The chart command asks the runtime to open its chart window with the table's full name, for the table.
TEST_F(TableExports, TheChartCommandOpensTheRuntimesChartWindowOnTheTable) {
  constexpr UINT kChart = 31922;
  OpenTable(2);
  std::vector<std::wstring> arguments;
  int runs = 0;
  host::SetVmWindow(L"OmbrixGrapheAutoTable", [&](const host::VmWindowRun& run) {
    ++runs;
    arguments = run.arguments;
    host::VmWindowAnswer reply;
    reply.opened = true;
    return reply;
  });
  SendMessageW(hwnd, WM_COMMAND, kChart, 0);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  host::SetVmWindow(L"OmbrixGrapheAutoTable", nullptr);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(arguments, (std::vector<std::wstring>{L"Tables.Orders"}));
}

}  // namespace
}  // namespace ox::authoring
