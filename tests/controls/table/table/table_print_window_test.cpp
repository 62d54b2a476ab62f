// A table's printing and its log window, through the real DLLs: the print command chosen in the table's own menu
// with the real mouse prints the table's report (its file in the reports folder, or one that the report manager
// knows), or asks whether to print or make a report; printing goes to the runtime's printing window, which the
// stand-in runtime records; the log command opens the runtime's log window on a logged item of a bound table.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "data/data_engine.h"
#include "runtime/host_runtime.h"
#include "support/context_menu.h"
#include "support/input.h"
#include "support/pump.h"
#include "table_column_window_fixture.h"

namespace ox::authoring {
namespace {

namespace data = ox::host::data;
using ox::test::MenuOnScreen;
using ox::test::MouseButton;

constexpr UINT kPrint = 31940;
constexpr UINT kLog = 31947;
constexpr UINT kChart = 31922;
// The runtime's report printing.
constexpr int32_t kReportFamily = 0x35;
constexpr int32_t kReportPrinting = 0;
// The choice's answers.
constexpr int32_t kCancel = 0;
constexpr int32_t kMakeReport = 1;
constexpr int32_t kPrintIt = 2;

const std::map<uint32_t, std::wstring> kTexts = {{5579, L"Print the table or make a report?"},
                                                 {5714, L"Make a report?"},
                                                 {5678, L"Print"},
                                                 {5580, L"Make a report"},
                                                 {4544, L"Cancel"},
                                                 {4670, L"History of the value"},
                                                 {4671, L"Print"},
                                                 {4052, L"Chart"}};

std::vector<host::BuiltinCall> ReportPrints() {
  std::vector<host::BuiltinCall> found;
  for (const auto& call : host::RecordedBuiltinCalls())
    if (call.family == kReportFamily && call.number == kReportPrinting) found.push_back(call);
  return found;
}

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void MakeFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
}

class TablePrinting : public ColumnsOnAWindowBase {
 protected:
  void SetUp() override {
    ColumnsOnAWindowBase::SetUp();
    TheHost().Library().UseHostTexts(kTexts);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    folder = std::wstring(temp) + L"ox_reports_" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    RemoveReports();
    host::Answers().reportsFolder = folder;
    host::ClearBuiltinCalls();
    host::ClearPrintRequests();
    host::ClearReportRequests();
    host::SetVmWindow(L"OmbrixQuestionDefaut", [this](const host::VmWindowRun&) {
      ++questions;
      host::VmWindowAnswer reply;
      reply.opened = reply.returned = true;
      reply.value = answer;
      return reply;
    });
  }
  void TearDown() override {
    host::SetVmWindow(L"OmbrixQuestionDefaut", nullptr);
    host::Answers() = host::RuntimeAnswers{};
    host::SetKnownReport(L"Tables.Orders", L"");
    ColumnsOnAWindowBase::TearDown();
    TheHost().Library().StopHostTexts();
    RemoveReports();
    RemoveDirectoryW(folder.c_str());
  }
  void RemoveReports() {
    for (const wchar_t* name : {L"\\RPT_Tables_Orders.oxe", L"\\RPT_Tables_Orders_2.oxe", L"\\RPT_Tables_Orders_3.oxe"})
      DeleteFileW((folder + name).c_str());
  }
  // Columns "Code", "Town" and a number column "Price"; rows "n\tTown n\t3n".
  void OpenTable(int rows) {
    Control design = Table(L"Orders").At(16, 16, 320, 160);
    auto& part = design.Own<TablePart>();
    part.Column(L"Code", Edit(L"cellCode"), 80)
        .Column(L"Town", Edit(L"cellTown"), 80)
        .Column(L"Price", Edit(L"cellPrice"), 80);
    ASSERT_NE(OpenOrders(std::move(design), 380, 220), nullptr);
    host::Answers().messageOwner = window->Hwnd();
    for (int r = 0; r < rows; ++r) {
      const std::wstring row = std::to_wstring(r) + L"\tTown " + std::to_wstring(r) + L"\t" + std::to_wstring(r * 3);
      face->nAjouteLigneTexte(row.c_str(), 0);
    }
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpPending();
  }
  POINT Cell(int32_t row, int32_t column) {
    RECT title{};
    face->GetRectangleTitreColonne(column, &title);
    POINT point{(title.left + title.right) / 2, row * RowPitch() + RowPitch() / 2};
    ClientToScreen(hwnd, &point);
    return point;
  }
  // Right-clicks a cell and chooses the command in the table's menu; false when the menu did not show it.
  bool Choose(UINT command, int32_t column = 0) {
    MenuOnScreen::Choose(command);
    mouse.Click(Cell(0, column), MouseButton::Right);
    MenuOnScreen::WaitSeenAndClosed();
    ox::test::PumpFor(std::chrono::milliseconds(50));
    return MenuOnScreen::Find(command) != nullptr;
  }
  std::wstring Report(const wchar_t* suffix = L"") const { return folder + L"\\RPT_Tables_Orders" + suffix + L".oxe"; }

  std::wstring folder;
  int questions = 0;
  int32_t answer = kCancel;
  ox::test::Mouse mouse;
};

// A table bound to PEOPLE, whose item CITY is logged and NAME is not.
class TableLog : public TablePrinting {
 protected:
  void SetUp() override {
    TablePrinting::SetUp();
    data::ResetDatabase();
    ASSERT_TRUE(
        data::CreateDataFile(L"PEOPLE", {{.name = L"NAME", .key = QfKey::kUnique}, {.name = L"CITY", .logged = true}}));
    ASSERT_TRUE(data::CreateDataFile(L"PLACES", {{.name = L"PLACE"}}));
    for (int i = 1; i <= 3; ++i) {
      ASSERT_TRUE(data::AddRecord(L"PEOPLE", {L"P" + std::to_wstring(i), L"Town" + std::to_wstring(i)}));
      ASSERT_TRUE(data::AddRecord(L"PLACES", {L"Place" + std::to_wstring(i)}));
    }
    host::SetVmWindow(L"OmbrixXev_FenetreJournalQF", [this](const host::VmWindowRun& run) { return Opened(run); });
    host::SetVmWindow(L"OmbrixVex_QFLogWindow", [this](const host::VmWindowRun& run) { return Opened(run); });
  }
  void TearDown() override {
    host::SetVmWindow(L"OmbrixXev_FenetreJournalQF", nullptr);
    host::SetVmWindow(L"OmbrixVex_QFLogWindow", nullptr);
    host::UnregisterDescription(L"OmbrixVex_QFLogWindow");
    TablePrinting::TearDown();
    data::ResetDatabase();
  }
  host::VmWindowAnswer Opened(const host::VmWindowRun& run) {
    logs.push_back(run);
    host::VmWindowAnswer reply;
    reply.opened = true;
    return reply;
  }
  void OpenBound(const wchar_t* file, const wchar_t* first, const wchar_t* second) {
    Control design = Table(L"Orders").At(16, 16, 240, 150);
    auto& part = design.Own<TablePart>();
    part.Content(ListContent::kBound);
    part.source = file;
    part.Column(L"Name", Edit(L"cellName"), 80).Column(L"City", Edit(L"cellCity"), 100);
    part.columns[0].link = first;
    part.columns[1].link = second;
    ASSERT_NE(OpenOrders(std::move(design), 300, 220), nullptr);
    host::Answers().messageOwner = window->Hwnd();
    SetForegroundWindow(window->Hwnd());
    ox::test::PumpPending();
  }
  std::vector<host::VmWindowRun> logs;
};

// The system keeps the bitmaps of the first menu that it draws, and of the first bound table, for the whole process:
// a first menu of each is shown before the tests count handles.
class WarmUp : public TableLog {};
TEST_F(WarmUp, AFirstPrintChosenInTheMenu) {
  OpenTable(3);
  Choose(kPrint);
}
TEST_F(WarmUp, AFirstBoundTablesMenu) {
  OpenBound(L"PEOPLE", L"NAME", L"CITY");
  Choose(0, 1);
}

TEST_F(TablePrinting, TheTablesReportFileInTheReportsFolderIsPrintedWithoutAQuestion) {
  OpenTable(3);
  MakeFile(Report());
  ASSERT_TRUE(Choose(kPrint));
  EXPECT_EQ(questions, 0);
  const auto prints = ReportPrints();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].arguments, (std::vector<std::wstring>{L"4", Report()}));
  // The runtime was asked to accept the file as a report.
  bool asked = false;
  for (const auto& request : host::DescriptionRequests()) asked = asked || (request.kind == 3 && request.found);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(host::PrintRequests().empty());
}

TEST_F(TablePrinting, AReportThatTheReportManagerKnowsIsPrinted) {
  OpenTable(2);
  host::SetKnownReport(L"Tables.Orders", L"OrdersByTown");
  SendMessageW(hwnd, WM_COMMAND, kPrint, 0);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  const auto prints = ReportPrints();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].arguments, (std::vector<std::wstring>{L"4", L"OrdersByTown"}));
  const auto asked = host::ReportRequests();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_FALSE(asked[0].make);
  EXPECT_EQ(asked[0].control, L"Tables.Orders");
  EXPECT_EQ(questions, 0);
}

TEST_F(TablePrinting, WithoutAReportTheChoicePrintsMakesAReportOrCancels) {
  OpenTable(3);
  // Cancel: nothing is printed or made.
  answer = kCancel;
  ASSERT_TRUE(Choose(kPrint));
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(host::PrintRequests().empty());
  EXPECT_TRUE(ReportPrints().empty());
  // Print: the printing window prints the table with a report of its own, options 0x1F.
  answer = kPrintIt;
  SendMessageW(hwnd, WM_COMMAND, kPrint, 0);
  auto printed = host::PrintRequests();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].procedure, L"ImprimeTableXEV_OX_AvecEtat");
  ASSERT_EQ(printed[0].arguments.size(), 4u);
  EXPECT_EQ(printed[0].arguments[0], L"Tables.Orders");
  EXPECT_EQ(printed[0].arguments[3], L"31");
  // Make a report: the report manager makes it in the reports folder, and the next print prints it unasked.
  answer = kMakeReport;
  SendMessageW(hwnd, WM_COMMAND, kPrint, 0);
  const auto made = host::ReportRequests();
  ASSERT_FALSE(made.empty());
  EXPECT_TRUE(made.back().make);
  EXPECT_EQ(made.back().control, L"Tables.Orders");
  EXPECT_EQ(made.back().file, Report());
  EXPECT_TRUE(Exists(Report()));
  EXPECT_EQ(questions, 3);
  SendMessageW(hwnd, WM_COMMAND, kPrint, 0);
  EXPECT_EQ(questions, 3);
  const auto prints = ReportPrints();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].arguments, (std::vector<std::wstring>{L"4", Report()}));
}

TEST_F(TablePrinting, TheRuntimesReportFlagLooksForTheReportInTheApplicationsOwnFolder) {
  OpenTable(2);
  // The table's report in the application's own folder, and none in the other.
  const std::wstring own = folder + L"\\own";
  CreateDirectoryW(own.c_str(), nullptr);
  const std::wstring report = own + L"\\RPT_Tables_Orders.oxe";
  MakeFile(report);
  host::Answers().ownReportsFolder = own;
  // Without the flag the folder of the runtime's object is searched: the choice is asked.
  answer = kCancel;
  ASSERT_TRUE(Choose(kPrint));
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(ReportPrints().empty());
  // With it, the report of the own folder prints unasked.
  host::Answers().reportFlag = true;
  ASSERT_TRUE(Choose(kPrint));
  EXPECT_EQ(questions, 1);
  const auto prints = ReportPrints();
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].arguments, (std::vector<std::wstring>{L"4", report}));
  DeleteFileW(report.c_str());
  RemoveDirectoryW(own.c_str());
}

TEST_F(TablePrinting, AReportIsMadeUnderTheFirstFreeNameBesideFilesThatAreNoReports) {
  OpenTable(1);
  // The plain name and "_2" are taken by files that the runtime does not take as reports.
  MakeFile(Report());
  MakeFile(Report(L"_2"));
  host::Answers().refusesReportFiles = true;
  // A folder given with its separator.
  host::Answers().reportsFolder = folder + L"\\";
  answer = kMakeReport;
  SendMessageW(hwnd, WM_COMMAND, kPrint, 0);
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(ReportPrints().empty());
  const auto made = host::ReportRequests();
  ASSERT_FALSE(made.empty());
  EXPECT_TRUE(made.back().make);
  EXPECT_EQ(made.back().file, Report(L"_3"));
  EXPECT_TRUE(Exists(Report(L"_3")));
}

TEST_F(TablePrinting, AnApplicationThatMayNotMakeReportsPrintsAtOnce) {
  OpenTable(2);
  host::Answers().reportsForbidden = true;
  SendMessageW(hwnd, WM_COMMAND, kPrint, 0);
  EXPECT_EQ(questions, 0);
  const auto printed = host::PrintRequests();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].procedure, L"ImprimeTableXEV_OX_AvecEtat");
}

TEST_F(TablePrinting, TheLanguagesPrintingAddsOption0x100) {
  OpenTable(2);
  EXPECT_EQ(face->bImprime(0x5, nullptr), 1);
  const auto printed = host::PrintRequests();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].procedure, L"ImprimeTableXEV_OX_AvecEtat");
  ASSERT_EQ(printed[0].arguments.size(), 4u);
  EXPECT_EQ(printed[0].arguments[3], L"261");
  // No question, no report looked for.
  EXPECT_EQ(questions, 0);
  EXPECT_TRUE(host::ReportRequests().empty());
}

TEST_F(TablePrinting, AnEmptyTablesMenuOffersPrintingDisabled) {
  OpenTable(0);
  MenuOnScreen::Choose(0);
  mouse.Click(Cell(0, 0), MouseButton::Right);
  MenuOnScreen::WaitSeenAndClosed();
  const auto* print = MenuOnScreen::Find(kPrint);
  ASSERT_NE(print, nullptr);
  EXPECT_TRUE(print->greyed);
  // No column holds numbers: no chart; no column is bound: no log.
  EXPECT_EQ(MenuOnScreen::Find(kChart), nullptr);
  EXPECT_EQ(MenuOnScreen::Find(kLog), nullptr);
}

TEST_F(TableLog, TheLogOfALoggedItemOpensOnItsColumnAndNoOtherColumnOffersIt) {
  OpenBound(L"PEOPLE", L"NAME", L"CITY");
  // The column of an item that is not logged has no log option.
  EXPECT_FALSE(Choose(kLog, 0));
  EXPECT_TRUE(logs.empty());
  // The logged item's: the French window, with the file, the item, the column's full name and the context's text.
  ASSERT_TRUE(Choose(kLog, 1));
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].name, L"OmbrixXev_FenetreJournalQF");
  EXPECT_EQ(logs[0].arguments, (std::vector<std::wstring>{L"PEOPLE", L"CITY", L"Tables.Orders.City", L""}));
  // The English window wins when the runtime holds it.
  host::RegisterDescription(L"OmbrixVex_QFLogWindow", {0}, host::kInternalWindow);
  ASSERT_TRUE(Choose(kLog, 1));
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[1].name, L"OmbrixVex_QFLogWindow");
}

TEST_F(TableLog, AFileWithoutALogNeverOpensTheLogWindow) {
  OpenBound(L"PLACES", L"PLACE", L"PLACE");
  EXPECT_FALSE(Choose(kLog, 0));
  SendMessageW(hwnd, WM_COMMAND, kLog, 0);
  ox::test::PumpFor(std::chrono::milliseconds(30));
  EXPECT_TRUE(logs.empty());
}

}  // namespace
}  // namespace ox::authoring
