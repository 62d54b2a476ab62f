// A procedure of the application that the tests hand to the library's procedure calls.
#ifndef TESTS_CONTROLS_BASE_RECORDING_PROCEDURE_H_
#define TESTS_CONTROLS_BASE_RECORDING_PROCEDURE_H_

#include <ox220obj/procedure_call.h>

#include <functional>
#include <string>
#include <vector>

namespace ox::test {

// A procedure of the application for the tests: keeps the texts and integers it was given, counts its values and
// runs, runs the test's code when it has some, answers 7.
class Procedure : public ISourceProcedureVM {
 public:
  class Appel : public IAppelVM {
   public:
    explicit Appel(Procedure& procedure) : m_procedure(procedure) {}
    virtual ~Appel() = default;
    void OXSTDCALL Libere() override { delete this; }
    void OXSTDCALL Debute() override {}
    void OXSTDCALL SetObjetAppelant(void*) override {}
    void OXSTDCALL PrepareResultat(CValeur*) override {}
    OXBOOL OXSTDCALL bAjouteValeur(const CValeur*, OXMOT) override {
      ++m_procedure.valeurs;
      return 1;
    }
    OXBOOL OXSTDCALL bAjouteTexte(const wchar_t* pszTexte, CXError*) override {
      m_procedure.textes.push_back(pszTexte);
      return 1;
    }
    OXBOOL OXSTDCALL bAjouteEntier(int32_t nValeur, OXMOT) override {
      m_procedure.entiers.push_back(nValeur);
      return 1;
    }
    int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t nArguments, CXError*, OXMOT) override {
      m_procedure.arguments.push_back(nArguments);
      if (m_procedure.code) m_procedure.code();
      return 7;
    }

   private:
    Procedure& m_procedure;
  };

  explicit Procedure(int& liberees) : m_liberees(liberees) {}
  virtual ~Procedure() = default;
  void OXTHISCALL Libere() override {
    ++m_liberees;
    delete this;
  }
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return new Appel(*this); }

  std::vector<std::wstring> textes;
  std::vector<int32_t> entiers;
  std::vector<int32_t> arguments;
  std::function<void()> code;
  int valeurs = 0;

 private:
  int& m_liberees;
};

}  // namespace ox::test

#endif  // TESTS_CONTROLS_BASE_RECORDING_PROCEDURE_H_
