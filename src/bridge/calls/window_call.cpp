#include "bridge/calls/window_call.h"

#include <ox220obj/vm_runtime.h>

#include "bridge/values/value.h"
#include "core/errors/error.h"

namespace {
// The VM's window function: family 1, number 237.
constexpr int32_t kFamilleFenetres = 1;
constexpr int32_t kFonctionFenetre = 237;
}  // namespace

CAppelFenetre::CAppelFenetre(IMachineVirtuelle& vm) : m_vm(vm) {
  // The call is the library's own: it runs on behalf of no object of the application.
  m_vm.SetObjetAppelant(nullptr);
}

bool CAppelFenetre::bAjouteTexte(const wchar_t* pszTexte, CXError* pErreur) {
  const CValeur texte(pszTexte ? pszTexte : L"");
  return bAjouteValeur(texte, pErreur);
}

bool CAppelFenetre::bAjouteValeur(const CValeur& valeur, CXError* pErreur) {
  if (!m_vm.bEmpileParametre(&valeur, pErreur)) return false;
  ++m_nArguments;
  return true;
}

bool CAppelFenetre::bAjouteObjet(void* pclObjetVM, CXError* pErreur) {
  // An object value's first two slots take and drop a reference: it holds the VM's object, never a library
  // interface object, whose first slot destroys it.
  CValeur objet;
  objet.SetType6C(pclObjetVM);
  return bAjouteValeur(objet, pErreur);
}

bool CAppelFenetre::bExecute(int32_t nMode, CXError* pErreur) {
  CXError erreurLocale;
  CXError* pclErreur = pErreur ? pErreur : &erreurLocale;
  m_vm.PrepareResultat(m_pResultat);
  const int32_t nEchec = m_vm.nAppelleFonction(kFamilleFenetres, kFonctionFenetre, nMode, m_nArguments, pclErreur);
  m_nArguments = 0;
  m_pResultat = nullptr;
  return nEchec == 0 && !pclErreur->bEchec();
}
