// A table's direct printing when the application prints through the orientation (its print options' bit 0): the
// question above 10,000 rows, the orientation that the printing window computes and the user's choice of it, then
// the printing procedure; a progress-planning column always prints with a report. The runtime and the user's
// answers are the test's.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include <ox220obj/procedure_call.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/box_entry.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/text/host_texts.h"

namespace ox::test {
namespace {

constexpr int32_t kTypeEdit = 2;
constexpr int32_t kTypePlanning = 110;
constexpr int32_t kOrientationOption = 0x1;

struct Call {
  std::wstring procedure;
  std::vector<std::wstring> arguments;
};

// The printing window's procedures: each call is recorded, and the orientation procedure answers `orientation`.
struct PrintingWindow {
  std::vector<Call> calls;
  int32_t orientation = 0;
};

class RecordingCall final : public IAppelVM {
 public:
  RecordingCall(PrintingWindow& window, std::wstring procedure) : window_(window) { call_.procedure = procedure; }
  void OXSTDCALL Libere() override { delete this; }
  OXBOOL OXSTDCALL bAjouteValeur(const CValeur*, OXMOT) override { return 0; }
  void OXSTDCALL Debute() override {}
  void OXSTDCALL SetObjetAppelant(void*) override {}
  void OXSTDCALL PrepareResultat(CValeur* result) override { result_ = result; }
  int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t, CXError*, OXMOT) override {
    window_.calls.push_back(call_);
    if (result_ && call_.procedure == L"CalculeOrientationIdéale") result_->SetEntier(window_.orientation);
    return 1;
  }
  OXBOOL OXSTDCALL bAjouteEntier(int32_t value, OXMOT) override {
    call_.arguments.push_back(std::to_wstring(value));
    return 1;
  }
  OXBOOL OXSTDCALL bAjouteTexte(const wchar_t* text, CXError*) override {
    call_.arguments.push_back(text ? text : L"");
    return 1;
  }

 private:
  PrintingWindow& window_;
  Call call_;
  CValeur* result_ = nullptr;
};

class RecordingSource final : public ISourceProcedureVM {
 public:
  RecordingSource(PrintingWindow& window, std::wstring procedure) : window_(window), procedure_(std::move(procedure)) {}
  void OXTHISCALL Libere() override { delete this; }
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return new RecordingCall(window_, procedure_); }

 private:
  PrintingWindow& window_;
  std::wstring procedure_;
};

class PrintingRuntime : public ox::testing::FakeRuntime {
 public:
  ISourceProcedureVM* OXSTDCALL pclResoutDesignation(OXMOT designation, const wchar_t* library, CXError*) override {
    if (!library || wcscmp(library, L"OmbrixXEVImpressionTable") != 0) return nullptr;
    return new RecordingSource(window, reinterpret_cast<const wchar_t*>(designation));
  }
  HWND OXSTDCALL hGetFenetreProprietaire(CXError*) override { return GetDesktopWindow(); }
  PrintingWindow window;
};

// A table that runs under the test's runtime.
class TableOfTheTest : public CChampTable {
 public:
  void* pclGetContexteExecution() override { return runtime; }
  IMachineVirtuelle* runtime = nullptr;
};

// The user's answers to the questions, in order, and the questions asked (their buttons' values).
std::vector<int32_t> gAnswers;
std::vector<std::vector<int32_t>> gQuestions;
std::vector<ox::IconeQuestion> gIcons;
int32_t Answer(CChamp&, const wchar_t*, const wchar_t*, const BoutonQuestion* buttons, int32_t count,
               ox::IconeQuestion icon) {
  gQuestions.emplace_back();
  gIcons.push_back(icon);
  for (int32_t i = 0; i < count; ++i) gQuestions.back().push_back(buttons[i].nValeur);
  if (gAnswers.empty()) return 0;
  const int32_t answer = gAnswers.front();
  gAnswers.erase(gAnswers.begin());
  return answer;
}

class OrientationPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gpclContexteApplication) {
      gpclContexteApplication = new CContexteApplication();
      ownContext = true;
    }
    previous = gpclContexteApplication->pclRemplaceRuntimeVM(&runtime);
    options = gpclContexteApplication->nGetOptionImpression();
    gpclContexteApplication->SetOptionImpression(kOrientationOption);
    question = ox::gpfnQuestionChamp;
    ox::gpfnQuestionChamp = Answer;
    gAnswers.clear();
    gQuestions.clear();
    gIcons.clear();
    table = new TableOfTheTest;
    table->runtime = &runtime;
    table->SetNom(L"Orders");
    ASSERT_NE(table->AjouteNouvelleColonne(L"Code", kTypeEdit), nullptr);
  }
  void TearDown() override {
    table->nLibereReference();
    ox::gpfnQuestionChamp = question;
    gpclContexteApplication->SetOptionImpression(options);
    gpclContexteApplication->pclRemplaceRuntimeVM(previous);
    if (!ownContext) return;
    gpclContexteApplication->nLibereReference();
    gpclContexteApplication = nullptr;
  }
  void AddRows(int n) {
    for (int r = 0; r < n; ++r) table->nAjouteLignesTexte(L"A", -1);
  }
  std::vector<std::wstring> Procedures() const {
    std::vector<std::wstring> names;
    for (const Call& call : runtime.window.calls) names.push_back(call.procedure);
    return names;
  }

  PrintingRuntime runtime;
  IMachineVirtuelle* previous = nullptr;
  bool ownContext = false;
  int32_t options = 0;
  ox::PFN_QuestionChamp question = nullptr;
  TableOfTheTest* table = nullptr;
};

// The runtime's texts of the print choice, and the choice as the user saw it: its message and its buttons' texts.
int32_t ChoiceText(uint32_t id, wchar_t* buffer, int32_t capacity) {
  static const std::map<uint32_t, std::wstring> texts = {{5579, L"Print or make a report?"},
                                                         {5581, L"Print or make one of your reports?"},
                                                         {5580, L"Make a report"},
                                                         {5582, L"Make one of your reports"},
                                                         {5678, L"Print"},
                                                         {4544, L"Cancel"}};
  const auto found = texts.find(id);
  if (found == texts.end()) return 0;
  const auto length = static_cast<int32_t>(found->second.size());
  if (length <= capacity) wmemcpy(buffer, found->second.c_str(), size_t(length));
  return length;
}
std::vector<std::wstring> gChoiceSeen;
int32_t SeeChoice(CChamp&, const wchar_t*, const wchar_t* message, const BoutonQuestion* buttons, int32_t count,
                  ox::IconeQuestion) {
  gChoiceSeen = {message ? message : L""};
  for (int32_t i = 0; i < count; ++i) gChoiceSeen.push_back(buttons[i].pszTexte ? buttons[i].pszTexte : L"");
  return 0;
}

TEST_F(OrientationPrinting, TheRuntimesReportFlagOffersTheApplicationsOwnReports) {
  pfnChargeTexteHote = &ChoiceText;
  ox::gpfnQuestionChamp = SeeChoice;
  EXPECT_EQ(table->nDemandeModeImpression(), 0);
  EXPECT_EQ(gChoiceSeen,
            (std::vector<std::wstring>{L"Print or make a report?", L"Print", L"Make a report", L"Cancel"}));
  // The runtime may change its flag while the application runs: the next choice follows it.
  runtime.drapeauEtats = true;
  EXPECT_EQ(table->nDemandeModeImpression(), 0);
  EXPECT_EQ(gChoiceSeen, (std::vector<std::wstring>{L"Print or make one of your reports?", L"Print",
                                                    L"Make one of your reports", L"Cancel"}));
  pfnChargeTexteHote = nullptr;
}

TEST_F(OrientationPrinting, TheOrientationThatTheWindowComputesIsPassedToThePrinting) {
  AddRows(3);
  runtime.window.orientation = 2;
  EXPECT_TRUE(table->bImprimeDirectement());
  EXPECT_TRUE(gQuestions.empty());
  ASSERT_EQ(Procedures(), (std::vector<std::wstring>{L"CalculeOrientationIdéale", L"ImprimeTableXEV_OX"}));
  EXPECT_EQ(runtime.window.calls[0].arguments, std::vector<std::wstring>{L"Orders"});
  // The full name, the orientation, the count row's caption and the style's integer.
  ASSERT_EQ(runtime.window.calls[1].arguments.size(), 4u);
  EXPECT_EQ(runtime.window.calls[1].arguments[0], L"Orders");
  EXPECT_EQ(runtime.window.calls[1].arguments[1], L"2");
  // The printing flag is down again.
  EXPECT_FALSE(table->bImpressionEnCours());
}

TEST_F(OrientationPrinting, MoreThanTenThousandRowsAskFirst) {
  struct Case {
    int rows;
    std::vector<int32_t> answers;
    bool asked;
    bool printed;
  };
  for (const Case& c : {Case{10000, {}, false, true}, Case{10001, {0}, true, false}, Case{10001, {2}, true, true}}) {
    table->SupprimeTout();
    AddRows(c.rows);
    runtime.window.calls.clear();
    gQuestions.clear();
    gAnswers = c.answers;
    EXPECT_EQ(table->bImprimeDirectement(), c.printed) << c.rows;
    EXPECT_EQ(!gQuestions.empty(), c.asked) << c.rows;
    if (c.asked) EXPECT_EQ(gQuestions[0], (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(!runtime.window.calls.empty(), c.printed) << c.rows;
  }
}

TEST_F(OrientationPrinting, OrientationsOneAndThreeAskTheUser) {
  AddRows(1);
  struct Case {
    int32_t computed;
    std::vector<int32_t> answers;
    const wchar_t* printed;  // the orientation printed with, null for no printing
  };
  for (const Case& c : {Case{1, {2}, L"2"}, Case{1, {1}, L"1"}, Case{1, {0}, nullptr}, Case{3, {2}, L"0"},
                        Case{3, {0}, nullptr}, Case{5, {}, L"5"}}) {
    runtime.window.orientation = c.computed;
    runtime.window.calls.clear();
    gQuestions.clear();
    gIcons.clear();
    gAnswers = c.answers;
    EXPECT_EQ(table->bImprimeDirectement(), c.printed != nullptr) << c.computed;
    EXPECT_EQ(gQuestions.size(), c.answers.size()) << c.computed;
    // The choice of orientation is a question; a table too wide for the page is a warning.
    const ox::IconeQuestion icon = c.computed == 3 ? ox::IconeQuestion::Avertissement : ox::IconeQuestion::Question;
    for (const ox::IconeQuestion asked : gIcons) EXPECT_EQ(asked, icon) << c.computed;
    if (!c.printed) {
      EXPECT_EQ(Procedures(), std::vector<std::wstring>{L"CalculeOrientationIdéale"}) << c.computed;
      continue;
    }
    ASSERT_EQ(runtime.window.calls.size(), 2u) << c.computed;
    EXPECT_EQ(runtime.window.calls[1].arguments[1], c.printed) << c.computed;
  }
}

TEST_F(OrientationPrinting, AProgressPlanningColumnPrintsWithAReport) {
  AddRows(1);
  // The progress-planning control is not built here: an edit column stands for one.
  CColonne* plan = table->AjouteNouvelleColonne(L"Plan", kTypeEdit);
  ASSERT_NE(plan, nullptr);
  plan->m_nTypeCellule = kTypePlanning;
  EXPECT_TRUE(table->bImprimeDirectement());
  EXPECT_EQ(Procedures(), std::vector<std::wstring>{L"ImprimeTableXEV_OX_AvecEtat"});
  // The language's printing too, with option 0x100 added.
  runtime.window.calls.clear();
  EXPECT_TRUE(table->bImprime(0x4, nullptr));
  ASSERT_EQ(Procedures(), std::vector<std::wstring>{L"ImprimeTableXEV_OX_AvecEtat"});
  EXPECT_EQ(runtime.window.calls[0].arguments[3], L"260");
}

TEST_F(OrientationPrinting, TheLanguagesPrintingGoesToItsOwnProcedure) {
  AddRows(1);
  EXPECT_TRUE(table->bImprime(0x4, nullptr));
  ASSERT_EQ(Procedures(), std::vector<std::wstring>{L"ImprimeTable"});
  // The full name, 0, the style's integer, the caller's options and the count row's caption.
  ASSERT_EQ(runtime.window.calls[0].arguments.size(), 5u);
  EXPECT_EQ(runtime.window.calls[0].arguments[0], L"Orders");
  EXPECT_EQ(runtime.window.calls[0].arguments[1], L"0");
  EXPECT_EQ(runtime.window.calls[0].arguments[3], L"4");
}

}  // namespace
}  // namespace ox::test
