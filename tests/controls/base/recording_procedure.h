// Procedures of the application that the tests hand to the library's procedure calls.
#ifndef TESTS_CONTROLS_BASE_RECORDING_PROCEDURE_H_
#define TESTS_CONTROLS_BASE_RECORDING_PROCEDURE_H_

#include <ox220obj/procedure_call.h>

#include <functional>
#include <string>
#include <vector>

namespace ox::test {

// A procedure of the application for the tests, as the stand-in host hands one over: each call hands its arguments
// to the procedure's `Value`, `Text` and `Integer` as they come, then runs its `nRun`, whose answer is the call's.
class TestProcedure : public ISourceProcedureVM {
 public:
  class Appel : public IAppelVM {
   public:
    explicit Appel(TestProcedure& procedure) : m_procedure(procedure) {}
    virtual ~Appel() = default;
    void OXSTDCALL Libere() override { delete this; }
    void OXSTDCALL Debute() override {}
    void OXSTDCALL SetObjetAppelant(void*) override {}
    void OXSTDCALL PrepareResultat(CValeur* pResultat) override { m_resultat = pResultat; }
    OXBOOL OXSTDCALL bAjouteValeur(const CValeur* valeur, OXMOT) override {
      m_procedure.Value(valeur);
      return 1;
    }
    OXBOOL OXSTDCALL bAjouteTexte(const wchar_t* pszTexte, CXError*) override {
      m_procedure.Text(pszTexte);
      return 1;
    }
    OXBOOL OXSTDCALL bAjouteEntier(int32_t nValeur, OXMOT) override {
      m_procedure.Integer(nValeur);
      return 1;
    }
    int32_t OXSTDCALL nExecute(ISourceProcedureVM*, int32_t nArguments, CXError*, OXMOT) override {
      return m_procedure.nRun(nArguments, m_resultat);
    }

   private:
    TestProcedure& m_procedure;
    CValeur* m_resultat = nullptr;
  };

  virtual ~TestProcedure() = default;
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return new Appel(*this); }

 protected:
  virtual void Value(const CValeur* valeur) = 0;
  virtual void Text(const wchar_t* pszTexte) = 0;
  virtual void Integer(int32_t nValeur) = 0;
  // The run, once the call has its arguments: the result, when the caller prepared one, and the run's answer.
  virtual int32_t nRun(int32_t nArguments, CValeur* pResultat) = 0;
};

// A procedure of the application for the tests: keeps the texts and integers it was given, counts its values and
// runs, runs the test's code when it has some, answers 7. It goes when the library lets it go.
class Procedure : public TestProcedure {
 public:
  explicit Procedure(int& liberees) : m_liberees(liberees) {}
  void OXTHISCALL Libere() override {
    ++m_liberees;
    delete this;
  }

  std::vector<std::wstring> textes;
  std::vector<int32_t> entiers;
  std::vector<int32_t> arguments;
  std::function<void()> code;
  int valeurs = 0;

 protected:
  void Value(const CValeur*) override { ++valeurs; }
  void Text(const wchar_t* pszTexte) override { textes.push_back(pszTexte); }
  void Integer(int32_t nValeur) override { entiers.push_back(nValeur); }
  int32_t nRun(int32_t nArguments, CValeur*) override {
    arguments.push_back(nArguments);
    if (code) code();
    return 7;
  }

 private:
  int& m_liberees;
};

}  // namespace ox::test

#endif  // TESTS_CONTROLS_BASE_RECORDING_PROCEDURE_H_
