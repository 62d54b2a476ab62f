#include "bridge/foundation/runtime_calls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"

namespace {

// Records the language-function calls: what was pushed, which function ran, and answers a result.
class CallingRuntime : public ox::testing::FakeRuntime {
 public:
  std::vector<std::wstring> pushed;
  std::vector<std::vector<int32_t>> calls;
  CValeur* receiver = nullptr;
  int32_t answer = 0;
  bool answerIsInteger = true;

  void OXSTDCALL PrepareResultat(CValeur* resultat) override { receiver = resultat; }
  void OXSTDCALL EmpileParametre(const CValeur* valeur) override {
    CValeur porteur;
    const wchar_t* texte = pszValeurEnChaine(*valeur, porteur);
    pushed.push_back(texte ? texte : L"");
  }
  int32_t OXSTDCALL nAppelleFonction(int32_t famille, int32_t numero, int32_t arguments, int32_t zero,
                                     CXError* erreur) override {
    calls.push_back({famille, numero, arguments, zero, erreur != nullptr});
    if (receiver && answerIsInteger) receiver->SetEntier(answer);
    if (receiver && !answerIsInteger) receiver->SetChaine(L"not a number");
    return 0;
  }
};

class RuntimeCallsTest : public ::testing::Test {
 protected:
  ox::test::AllocateurTest& allocateur = ox::test::Allocateur();
};

TEST_F(RuntimeCallsTest, OpeningWithTheAssociatedProgramRunsTheFilesFunction) {
  OuvreAvecProgrammeAssocie(nullptr, L"C:\\a.txt");  // no VM: nothing happens
  CallingRuntime runtime;
  OuvreAvecProgrammeAssocie(&runtime, L"C:\\docs\\report.pdf");
  EXPECT_EQ(runtime.pushed, std::vector<std::wstring>{L"C:\\docs\\report.pdf"});
  ASSERT_EQ(runtime.calls.size(), 1u);
  EXPECT_EQ(runtime.calls[0],
            (std::vector<int32_t>{ox::kFamilyFiles, ox::kFunctionOpenWithAssociatedProgram, 1, 0, 1}));
}

TEST_F(RuntimeCallsTest, TheProgramLanguageIsTheFunctionsIntegerAnswer) {
  EXPECT_EQ(nLangueVM(nullptr), ox::kLanguageWithoutRuntime);
  CallingRuntime runtime;
  runtime.answer = 7;
  EXPECT_EQ(nLangueVM(&runtime), 7);
  ASSERT_EQ(runtime.calls.size(), 1u);
  EXPECT_EQ(runtime.calls[0], (std::vector<int32_t>{ox::kFamilyProgram, ox::kFunctionProgramLanguage, 0, 0, 1}));
  EXPECT_TRUE(runtime.pushed.empty());
  runtime.answerIsInteger = false;
  EXPECT_EQ(nLangueVM(&runtime), 0);
}

TEST_F(RuntimeCallsTest, ModulesAreAllowedByTheModuleManager) {
  ASSERT_EQ(gpclContexteApplication, nullptr);
  EXPECT_TRUE(bModuleAutorise(21));  // no context, no manager to refuse
  ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  EXPECT_TRUE(bModuleAutorise(21));  // a context without a manager
  ox::testing::FakeModuleManager modules;
  gpclContexteApplication->pclGestionnaireModules = &modules;
  modules.allowed = 0;
  EXPECT_FALSE(bModuleAutorise(46));
  modules.allowed = 1;
  EXPECT_TRUE(bModuleAutorise(53));
  EXPECT_EQ(modules.allowedAsked, (std::vector<int32_t>{46, 53}));
  gpclContexteApplication->pclGestionnaireModules = nullptr;
  gpclContexteApplication->nLibereReference();
  EXPECT_EQ(gpclContexteApplication, nullptr);
}

}  // namespace
