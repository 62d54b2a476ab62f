// A walk's procedure for the tree tests, as the stand-in host hands one over: it records each call's arguments and
// answers false, a zero or nothing at a chosen call.
#ifndef TESTS_CONTROLS_TREE_WALK_PROCEDURE_H_
#define TESTS_CONTROLS_TREE_WALK_PROCEDURE_H_

#include <string>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/recording_procedure.h"

namespace ox::test {

// A procedure of the stand-in host that records each call's arguments, a value as its text, and answers false at a
// chosen call. The test owns it: a release is only counted.
class WalkProcedure : public TestProcedure {
 public:
  struct Arguments {
    std::vector<std::wstring> texts;
    std::vector<int32_t> integers;
  };

  void OXTHISCALL Libere() override { ++released; }

  std::vector<Arguments> calls;
  int stopAt = 0;                        // the 1-based call that answers false; 0: none
  TypeCode answer = TypeCode::kBoolean;  // the type of the answer; empty: the procedure answers nothing
  int released = 0;

 protected:
  void Value(const CValeur* valeur) override {
    CValeur porteur;
    m_arguments.texts.push_back(valeur ? pszValeurEnChaine(*valeur, porteur) : L"<null>");
  }
  void Text(const wchar_t* texte) override { m_arguments.texts.push_back(texte); }
  void Integer(int32_t n) override { m_arguments.integers.push_back(n); }
  int32_t nRun(int32_t, CValeur* resultat) override {
    calls.push_back(std::exchange(m_arguments, {}));
    if (resultat && answer != TypeCode::kEmpty) {
      resultat->SetEntier(int32_t(calls.size()) == stopAt ? 0 : 1);
      resultat->FixeType(uint16_t(answer));
    }
    return 1;
  }

 private:
  Arguments m_arguments;  // the call's arguments so far
};

}  // namespace ox::test

#endif  // TESTS_CONTROLS_TREE_WALK_PROCEDURE_H_
