#include "bridge/calls/procedure_call.h"

#include <utility>

#include <ox220obj/procedure_call.h>
#include <ox220obj/value.h>

#include "bridge/values/value.h"

CAppelProcedureVM::~CAppelProcedureVM() {
  if (m_pclSource) m_pclSource->Libere();
  LibereAppel();
}

void CAppelProcedureVM::LibereAppel() {
  if (m_pclAppel) m_pclAppel->Libere();
  m_pclAppel = nullptr;
}

int32_t CAppelProcedureVM::bInitialise(ISourceProcedureVM* pclSource) {
  if (m_pclSource) m_pclSource->Libere();
  m_pclSource = pclSource;
  if (!pclSource) return 0;
  pclSource->nPrepare();
  return pclSource->bUtilisable();
}

bool CAppelProcedureVM::bPrepare(CXError* pErreur) {
  if (m_pclAppel) return true;
  if (!m_pclSource) return false;
  m_pclAppel = m_pclSource->pclCreeAppel(pErreur);
  return m_pclAppel != nullptr;
}

bool CAppelProcedureVM::bAjouteTexte(const wchar_t* pszTexte, CXError* pErreur) {
  if (!bPrepare(pErreur) || !m_pclAppel->bAjouteTexte(pszTexte, pErreur)) return false;
  ++m_nArguments;
  return true;
}

bool CAppelProcedureVM::bAjouteEntier(int32_t nValeur) {
  if (!bPrepare(nullptr) || !m_pclAppel->bAjouteEntier(nValeur, 0)) return false;
  ++m_nArguments;
  return true;
}

bool CAppelProcedureVM::bAjouteValeur(const CValeur* pValeur) {
  if (!bPrepare(nullptr)) return false;
  bool ajoute;
  if (pValeur) {
    ajoute = m_pclAppel->bAjouteValeur(pValeur, 0) != 0;
  } else {
    CValeur nulle;
    nulle.AjouteDrapeaux(VAL_NULL);
    ajoute = m_pclAppel->bAjouteValeur(&nulle, 0) != 0;
  }
  if (ajoute) ++m_nArguments;
  return ajoute;
}

int32_t CAppelProcedureVM::nExecute(CXError* pErreur, CValeur* pResultat) {
  return nLance(m_nArguments, pErreur, pResultat);
}

int32_t CAppelProcedureVM::nExecuteMode(int32_t nMode, CXError* pErreur, CValeur* pResultat) {
  return nLance(nMode, pErreur, pResultat);
}

int32_t CAppelProcedureVM::nLance(int32_t nMot, CXError* pErreur, CValeur* pResultat) {
  if (!bPrepare(pErreur)) return 0;
  m_pclAppel->Debute();
  if (m_pclAppelant) m_pclAppel->SetObjetAppelant(std::exchange(m_pclAppelant, nullptr));
  if (pResultat) m_pclAppel->PrepareResultat(pResultat);
  const int32_t resultat = m_pclAppel->nExecute(m_pclSource, nMot, pErreur, 0);
  m_nArguments = 0;
  LibereAppel();
  return resultat;
}
