// Calling a procedure of the application's code with arguments through the virtual machine's objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/procedure_call.h>
#include <ox220obj/value.h>

#include "bridge/calls/procedure_call.h"
#include "bridge/values/value.h"

namespace {

// The call object records what it receives, in order.
class FakeCall : public IAppelVM {
 public:
  explicit FakeCall(std::vector<std::string>& journal) : m_journal(journal) {}
  virtual ~FakeCall() = default;
  void OXSTDCALL Libere() override {
    m_journal.push_back("release");
    delete this;
  }
  OXBOOL OXSTDCALL bAjouteValeur(const CValeur* valeur, OXMOT) override {
    m_journal.push_back((valeur->nType() & VAL_NULL) ? "value null" : "value");
    return 1;
  }
  void OXSTDCALL Debute() override { m_journal.push_back("start"); }
  void OXSTDCALL SetValeurAppel(OXMOT valeur) override { m_journal.push_back("value " + std::to_string(valeur)); }
  int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t arguments, CXError*, OXMOT) override {
    m_journal.push_back("run " + std::to_string(arguments));
    return 7;
  }
  OXBOOL OXSTDCALL bAjouteEntier(int32_t valeur, OXMOT) override {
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
};

class FakeSource : public ISourceProcedureVM {
 public:
  virtual ~FakeSource() = default;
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
    CAppelProcedureVM appel;
    EXPECT_EQ(appel.bInitialise(&source), 1);
    EXPECT_EQ(source.prepared, 1);
    EXPECT_TRUE(appel.bAjouteEntier(3));
    EXPECT_FALSE(appel.bAjouteEntier(-1));  // refused: not counted, the call goes on
    EXPECT_TRUE(appel.bAjouteTexte(L"x", nullptr));
    EXPECT_TRUE(appel.bAjouteValeur(nullptr));
    EXPECT_EQ(appel.nExecute(5, nullptr), 7);
    EXPECT_EQ(appel.nExecute(0, nullptr), 7);
    EXPECT_EQ(source.calls, 2);
  }
  EXPECT_EQ(source.journal, (std::vector<std::string>{"integer 3", "text", "value null", "start", "value 5", "run 3",
                                                      "release", "start", "run 0", "release"}));
  EXPECT_EQ(source.released, 1);
}

TEST(ProcedureCall, WithoutSourceNothingReachesTheMachine) {
  FakeSource source;
  CAppelProcedureVM appel;
  EXPECT_EQ(appel.bInitialise(&source), 1);
  EXPECT_EQ(appel.bInitialise(nullptr), 0);
  EXPECT_EQ(source.released, 1);
  EXPECT_FALSE(appel.bAjouteEntier(1));
  EXPECT_EQ(appel.nExecute(0, nullptr), 0);
  EXPECT_TRUE(source.journal.empty());
}

}  // namespace
