// One call of the VM's window function through a window's runtime interface: the parameters in order (texts,
// values, an object of the VM), the value that receives the result, then function 237 of family 1 with its call
// mode. A combo box in the pop-up window mode opens the window that serves as its drop-down this way.
#ifndef BRIDGE_CALLS_WINDOW_CALL_H_
#define BRIDGE_CALLS_WINDOW_CALL_H_

#include <stdint.h>

class CValeur;
class CXError;
class IMachineVirtuelle;

class CAppelFenetre {
 public:
  // The runtime interface of the window that runs the call (its execution context).
  explicit CAppelFenetre(IMachineVirtuelle& vm);
  CAppelFenetre(const CAppelFenetre&) = delete;
  CAppelFenetre& operator=(const CAppelFenetre&) = delete;

  // Each adds one parameter; false with the failure in pErreur.
  bool bAjouteTexte(const wchar_t* pszTexte, CXError* pErreur);
  bool bAjouteValeur(const CValeur& valeur, CXError* pErreur);
  // An object of the VM (IObjetVM): the value that carries it takes a reference of its own for the call.
  bool bAjouteObjet(void* pclObjetVM, CXError* pErreur);
  // The value that receives the function's result; it must outlive the run.
  void SetResultat(CValeur* pResultat) { m_pResultat = pResultat; }
  // Runs the window function with the parameters added, in the call mode; false when the VM failed it, the
  // failure in pErreur.
  bool bExecute(int32_t nMode, CXError* pErreur);

 private:
  IMachineVirtuelle& m_vm;
  CValeur* m_pResultat = nullptr;
  int32_t m_nArguments = 0;
};

#endif  // BRIDGE_CALLS_WINDOW_CALL_H_
