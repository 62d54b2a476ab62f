// One call of a procedure of the application's code with arguments: holds the procedure's source object and
// the virtual machine's call object of the current call, fills the arguments one by one and runs it. The
// same builder serves further calls of the same procedure.
#ifndef BRIDGE_CALLS_PROCEDURE_CALL_H_
#define BRIDGE_CALLS_PROCEDURE_CALL_H_

#include <stdint.h>

#include <ox220obj/abi.h>

class CValeur;
class CXError;
class IAppelVM;
class ISourceProcedureVM;

class CAppelProcedureVM {
 public:
  CAppelProcedureVM() = default;
  ~CAppelProcedureVM();
  CAppelProcedureVM(const CAppelProcedureVM&) = delete;
  CAppelProcedureVM& operator=(const CAppelProcedureVM&) = delete;

  // Holds the source (dropping the one held); 0 for null, else whether the prepared source can be used.
  int32_t bInitialise(ISourceProcedureVM* pclSource);
  // Makes the call object of the current call when there is none; false without source or call object.
  bool bPrepare(CXError* pErreur);
  bool bAjouteTexte(const wchar_t* pszTexte, CXError* pErreur);
  bool bAjouteEntier(int32_t nValeur);
  // A null value is passed as an empty value marked null.
  bool bAjouteValeur(const CValeur* pValeur);
  // Runs the procedure with the arguments added; the call object is dropped after the run. 0 without source.
  int32_t nExecute(OXMOT nValeurAppel, CXError* pErreur);

  IAppelVM* pclAppel() const { return m_pclAppel; }

 private:
  void LibereAppel();

  IAppelVM* m_pclAppel = nullptr;
  int32_t m_nArguments = 0;
  ISourceProcedureVM* m_pclSource = nullptr;
};

#endif  // BRIDGE_CALLS_PROCEDURE_CALL_H_
