#include "bridge/component/component_object.h"

#include <ox220obj/functions.h>

#include "bridge/component/component_description.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"
#include "core/system/owned_handle.h"
#include "functions/edits/rich_text_conversion.h"

CObjetComposanteBase::CObjetComposanteBase() : m_pclErreur(new CXError()) {
  InterlockedIncrement(reinterpret_cast<volatile LONG*>(&m_pclErreur->nRef));
}

CObjetComposanteBase::~CObjetComposanteBase() { ox::Reference<CXError>::Adopt(m_pclErreur).Reset(); }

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

// ---- CObjetComposante

namespace {
constexpr UINT kAideHtmlTermine = 29;  // HtmlHelpW's uninitialise command
}  // namespace

void InitIdentiteProcessus(STIdentiteProcessus& identite) {
  identite = STIdentiteProcessus{};
  identite.nProcessus = GetCurrentProcessId();
}

CObjetComposante::CObjetComposante() : m_nThreadCreation(GetCurrentThreadId()) { InitIdentiteProcessus(m_identite); }

CObjetComposante::~CObjetComposante() {
  delete m_pclValeurDemandee;
  delete pclMasqueSaisieEnAttente;
  ox::fn::DetruitSaisieConversion(pclSaisieConversion, hParentConversion);
}

IMachineVirtuelle* CObjetComposante::pclGetVM() const {
  const CContexteAppel* pContexte = pclContexteAppel();
  return pContexte != nullptr ? pContexte->pclVM : nullptr;
}

OXMOT CObjetComposante::nGetAppel() const {
  const CContexteAppel* pContexte = pclContexteAppel();
  return pContexte != nullptr ? pContexte->nAppel : 0;
}

int32_t CObjetComposante::nGetIndiceFonction() const {
  const CContexteAppel* pContexte = pclContexteAppel();
  return pContexte != nullptr ? pContexte->nFonction : -1;
}

void CObjetComposante::LibereRessources() {
  if (hModuleAideHtml != nullptr) {
    if (pfnAideHtml != nullptr) pfnAideHtml(nullptr, nullptr, kAideHtmlTermine, nCookieAideHtml);
    ox::LoadedModule(std::exchange(hModuleAideHtml, nullptr)).reset();
    pfnAideHtml = nullptr;
  }
  if (pclAideHebergee != nullptr) {
    // The hosted help object: its closing slot, then its release.
    auto** ppTable = *static_cast<void(OXSTDCALL***)(void*)>(pclAideHebergee);
    ppTable[1](pclAideHebergee);
    ppTable[2](pclAideHebergee);
    pclAideHebergee = nullptr;
  }
  if (hFenetreAideHebergee != nullptr) {
    DestroyWindow(hFenetreAideHebergee);
    hFenetreAideHebergee = nullptr;
  }
  for (void*& pclObjet : apclObjetsGardes) {
    if (pclObjet == nullptr) continue;
    (*static_cast<void(OXSTDCALL***)(void*)>(pclObjet))[2](pclObjet);
    pclObjet = nullptr;
  }
}

void* CObjetComposante::pGetChamp(int32_t nIndice) {
  switch (nIndice) {
    case 0:
      return &m_nChampA;
    case 1:
      return &m_sChampB;
    case 2:
    case 3:
    case 4:
    case 5:
      return &m_anChampsDG[nIndice - 2];
    case 6:
      return &m_nChampC;
    case 7:
      return &m_identite.anZero[2];
    case 8:
      return &m_identite.sTexte1;
    case 9:
      return &m_identite.sTexte2;
    case 10:
      return &m_identite.nMot1;
    case 11:
      return &m_identite.sTexte3;
    case 12:
      return &m_identite.nMot2;
    case 13:
      return &m_identite.nMot3;
    case 14:
      if (m_pclValeurDemandee == nullptr) m_pclValeurDemandee = new CValeur();
      return m_pclValeurDemandee;
    case 15:
      return m_sChaineVM.ppVariable();
    case 16:
      return &m_anChampsHIJ[0];
    case 17:
      return &m_anChampsHIJ[2];
    case 18:
      return &m_anChampsHIJ[1];
    case 19:
    case 20:
    case 21:
    case 22:
      return &m_anChampsKN[nIndice - 19];
    case 23:
      return &m_nChampO;
    default:
      return nullptr;
  }
}
