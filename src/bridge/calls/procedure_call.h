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
  // The object on whose behalf the next run goes (an interface object); null for none.
  void SetObjetAppelant(void* pclObjet) { m_pclAppelant = pclObjet; }
  // Runs the procedure with the arguments added; the call object and the calling object are dropped after the
  // run. pResultat, an empty value, receives the procedure's result when it returns one. 0 without source.
  int32_t nExecute(CXError* pErreur, CValeur* pResultat = nullptr);
  // The same run in a mode, a word that the VM reads in the place of the argument count (the custom totals of a
  // table run one procedure in the modes of their start, end and rows).
  int32_t nExecuteMode(int32_t nMode, CXError* pErreur, CValeur* pResultat = nullptr);

  IAppelVM* pclAppel() const { return m_pclAppel; }

 private:
  void LibereAppel();
  int32_t nLance(int32_t nMot, CXError* pErreur, CValeur* pResultat);

  IAppelVM* m_pclAppel = nullptr;
  int32_t m_nArguments = 0;
  ISourceProcedureVM* m_pclSource = nullptr;
  void* m_pclAppelant = nullptr;
};

#endif  // BRIDGE_CALLS_PROCEDURE_CALL_H_
