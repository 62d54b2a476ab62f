#include "bridge/component/component_object.h"

#include <ox220obj/functions.h>

#include "bridge/component/component_description.h"
#include "core/errors/error.h"

CObjetComposanteBase::CObjetComposanteBase() : m_pclErreur(new CXError()) {
  InterlockedIncrement(reinterpret_cast<volatile LONG*>(&m_pclErreur->nRef));
}

CObjetComposanteBase::~CObjetComposanteBase() {
  if (m_pclErreur != nullptr) m_pclErreur->Release();
}

int32_t CObjetComposanteBase::nDetruitObjet(IObjetComposante* pObjet) {
  if (pObjet != nullptr) pObjet->Detruit(1);
  return 0;
}

int32_t CObjetComposanteBase::nSetOption(int32_t nOption, OXMOT nValeur) {
  if (nOption != ox::kComponentObjectOptionValue) return 0;
  m_nOption = nValeur;
  return 1;
}

OXMOT CObjetComposanteBase::nInfoComposante(int32_t nChamp, int32_t nIndice) {
  return ::nInfoComposante(nChamp, nIndice);
}

CContexteAppel* CObjetComposanteBase::pclSetContexteAppel(CContexteAppel* pContexte) {
  CContexteAppel* pAncien = m_pclContexte;
  m_pclContexte = pContexte;
  m_nThreadAppel = GetCurrentThreadId();
  return pAncien;
}

void* CObjetComposanteBase::pExecuteChamp(CContexteAppel* pContexte) {
  CContexteAppel* pSauve = m_pclContexte;
  m_nThreadAppel = GetCurrentThreadId();
  m_pclContexte = pContexte;
  void* pChamp = pGetChamp(pContexte != nullptr ? pContexte->nFonction : 0);
  m_nThreadAppel = GetCurrentThreadId();
  m_pclContexte = pSauve;
  return pChamp;
}

OXBOOL CObjetComposanteBase::bExecute(CContexteAppel* pContexte) {
  CContexteAppel* pSauve = m_pclContexte;
  m_nThreadAppel = GetCurrentThreadId();
  m_pclContexte = pContexte;
  if (pContexte != nullptr) Execute31(pContexte->nFonction, pContexte->nNonUtilise);
  m_nThreadAppel = GetCurrentThreadId();
  m_pclContexte = pSauve;
  return m_pclErreur != nullptr && m_pclErreur->nNiveau == ox::kErrorLevelNone ? OXTRUE : OXFALSE;
}

void CObjetComposanteBase::Detruit(uint32_t nFlags) {
  if (nFlags & 1) {
    delete this;
  } else {
    this->~CObjetComposanteBase();
  }
}

IObjetComposante* OXCDECL pclCreeObjetComposante() { return new CObjetComposante(); }
