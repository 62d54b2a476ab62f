// Calling a procedure of the application's code with arguments through the virtual machine's objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/procedure_call.h>
#include <ox220obj/value.h>

#include "bridge/calls/procedure_call.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"

namespace {

// The call object records what it receives, in order.
class FakeCall : public IAppelVM {
 public:
  // The journal belongs to the source, so its entries remain after the call object has deleted
  // itself.
  explicit FakeCall(std::vector<std::string>& journal) : m_journal(journal) {}
  virtual ~FakeCall() = default;
  void OXSTDCALL Libere() override {
    m_journal.push_back("release");
    // The object must come from new, as in pclCreeAppel, and must not be touched after this call.
    delete this;
  }
  OXBOOL OXSTDCALL bAjouteValeur(const CValeur* valeur, OXMOT) override {
    // Reads the value without a null test: a null pointer given to bAjouteValeur of
    // CAppelProcedureVM has to arrive here as a value of null type.
    m_journal.push_back((valeur->nType() & VAL_NULL) ? "value null" : "value");
    return 1;
  }
  void OXSTDCALL Debute() override { m_journal.push_back("start"); }
  void OXSTDCALL SetObjetAppelant(void* objet) override {
    m_journal.push_back("caller " + std::to_string(reinterpret_cast<uintptr_t>(objet)));
  }
  void OXSTDCALL PrepareResultat(CValeur* resultat) override {
    m_resultat = resultat;
    m_journal.push_back("result");
  }
  int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t arguments, CXError*, OXMOT) override {
    m_journal.push_back("run " + std::to_string(arguments));
    // The answer carries the number received, so a test can read it back: 42 for 2, 40 for 0.
    if (m_resultat) m_resultat->SetEntier(40 + arguments);  // the procedure's answer
    return 7;
  }
  OXBOOL OXSTDCALL bAjouteEntier(int32_t valeur, OXMOT) override {
    // A refusal leaves no journal entry, so a refused argument shows up just in the count given to
    // the run.
    if (valeur < 0) return 0;  // refused
    m_journal.push_back("integer " + std::to_string(valeur));
    return 1;
  }
  OXBOOL OXSTDCALL bAjouteTexte(const wchar_t*, CXError*) override {
    m_journal.push_back("text");
    return 1;
  }

 private:
  std::vector<std::string>& m_journal;
  CValeur* m_resultat = nullptr;
};

class FakeSource : public ISourceProcedureVM {
 public:
  virtual ~FakeSource() = default;
  // Counts without deleting, because the tests keep the source on the stack.
  void OXTHISCALL Libere() override { ++released; }
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override {
    ++prepared;
    return 0;
  }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override {
    ++calls;
    return new FakeCall(journal);
  }
  std::vector<std::string> journal;
  int released = 0;
  int prepared = 0;
  int calls = 0;
};

TEST(ProcedureCall, ArgumentsInOrderThenTheRunAndEachCallGetsItsOwnObject) {
  FakeSource source;
  {
    // The inner block destroys the caller before the checks below, and that is when the source is
    // released.
    CAppelProcedureVM appel;
    EXPECT_EQ(appel.bInitialise(&source), 1);
    EXPECT_EQ(source.prepared, 1);
    EXPECT_TRUE(appel.bAjouteEntier(3));
    EXPECT_FALSE(appel.bAjouteEntier(-1));  // refused: not counted, the call goes on
    EXPECT_TRUE(appel.bAjouteTexte(L"x", nullptr));
    EXPECT_TRUE(appel.bAjouteValeur(nullptr));
    appel.SetObjetAppelant(reinterpret_cast<void*>(uintptr_t{5}));
    // The count is 3: the integer 3, the text and the null value, without the refused -1.
    EXPECT_EQ(appel.nExecute(nullptr), 7);
    EXPECT_EQ(appel.nExecute(nullptr), 7);  // the calling object went with the first run
    EXPECT_EQ(source.calls, 2);
  }
  // The second run says "run 0" and has no caller line, so arguments and calling object are both
  // dropped after a run. No "result" appears, since neither run was given a value to fill.
  EXPECT_EQ(source.journal, (std::vector<std::string>{"integer 3", "text", "value null", "start", "caller 5", "run 3",
                                                      "release", "start", "run 0", "release"}));
  EXPECT_EQ(source.released, 1);
}

// A run in a mode hands the mode in the place of the argument count, and the result comes back in the value given.
TEST(ProcedureCall, ARunInAModeGivesItsModeAndBringsTheResultBack) {
  FakeSource source;
  // Declared after the source, so it is destroyed first, while the source it must release still
  // exists.
  CAppelProcedureVM appel;
  ASSERT_EQ(appel.bInitialise(&source), 1);
  EXPECT_TRUE(appel.bAjouteEntier(9));
  CValeur resultat;
  // One argument was added, yet the run receives 2, the mode, and the answer is 40 + 2.
  EXPECT_EQ(appel.nExecuteMode(2, nullptr, &resultat), 7);
  EXPECT_EQ(nValeurEntier(resultat), 42);
  CValeur sansMode;
  EXPECT_EQ(appel.nExecute(nullptr, &sansMode), 7);
  EXPECT_EQ(nValeurEntier(sansMode), 40);
  EXPECT_EQ(source.journal, (std::vector<std::string>{"integer 9", "start", "result", "run 2", "release", "start",
                                                      "result", "run 0", "release"}));
}

TEST(ProcedureCall, WithoutSourceNothingReachesTheMachine) {
  FakeSource source;
  CAppelProcedureVM appel;
  EXPECT_EQ(appel.bInitialise(&source), 1);
  // A null source returns 0 and also lets go of the earlier one, which is released at once and not
  // at destruction.
  EXPECT_EQ(appel.bInitialise(nullptr), 0);
  EXPECT_EQ(source.released, 1);
  EXPECT_FALSE(appel.bAjouteEntier(1));
  // 0 here, where the fake's own run would have answered 7.
  EXPECT_EQ(appel.nExecute(nullptr), 0);
  EXPECT_TRUE(source.journal.empty());
}

}  // namespace
