// A walk's procedure for the tree tests, as the stand-in host hands one over: it records each call's arguments and
// answers false, a zero or nothing at a chosen call.
#ifndef TESTS_CONTROLS_TREE_WALK_PROCEDURE_H_
#define TESTS_CONTROLS_TREE_WALK_PROCEDURE_H_

#include <string>
#include <vector>

#include <ox220obj/procedure_call.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"

namespace ox::test {

// A procedure of the stand-in host that records each call's arguments and answers false at a chosen call.
class WalkProcedure : public ISourceProcedureVM {
 public:
  struct Arguments {
    std::vector<std::wstring> texts;
    std::vector<int32_t> integers;
  };
  class Call : public IAppelVM {
   public:
    explicit Call(WalkProcedure& procedure) : m_procedure(procedure) {}
    virtual ~Call() = default;
    void OXSTDCALL Libere() override { delete this; }
    void OXSTDCALL Debute() override {}
    void OXSTDCALL SetObjetAppelant(void*) override {}
    void OXSTDCALL PrepareResultat(CValeur* pResultat) override { m_resultat = pResultat; }
    OXBOOL OXSTDCALL bAjouteValeur(const CValeur* valeur, OXMOT) override {
      CValeur porteur;
      m_arguments.texts.push_back(valeur ? pszValeurEnChaine(*valeur, porteur) : L"<null>");
      return 1;
    }
    OXBOOL OXSTDCALL bAjouteTexte(const wchar_t* texte, CXError*) override {
      m_arguments.texts.push_back(texte);
      return 1;
    }
    OXBOOL OXSTDCALL bAjouteEntier(int32_t n, OXMOT) override {
      m_arguments.integers.push_back(n);
      return 1;
    }
    int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t, CXError*, OXMOT) override {
      m_procedure.calls.push_back(m_arguments);
      m_arguments = {};
      if (m_resultat && m_procedure.answer != TypeCode::kEmpty) {
        m_resultat->SetEntier(int32_t(m_procedure.calls.size()) == m_procedure.stopAt ? 0 : 1);
        m_resultat->FixeType(uint16_t(m_procedure.answer));
      }
      return 1;
    }

   private:
    WalkProcedure& m_procedure;
    CValeur* m_resultat = nullptr;
    Arguments m_arguments;
  };

  void OXTHISCALL Libere() override { ++released; }
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return new Call(*this); }

  std::vector<Arguments> calls;
  int stopAt = 0;                        // the 1-based call that answers false; 0: none
  TypeCode answer = TypeCode::kBoolean;  // the type of the answer; empty: the procedure answers nothing
  int released = 0;
};

}  // namespace ox::test

#endif  // TESTS_CONTROLS_TREE_WALK_PROCEDURE_H_
