#include "controls/base/control_factory.h"

#include "bridge/context/application_context.h"
#include "controls/base/control_type.h"
#include "controls/base/root_object.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"

namespace {

// A record of the factory table: whether the position is a type, and its creator once its class is built.
struct FactoryRecord {
  bool bDisponible = true;
  ox::CreateurObjet pfnCreateur = nullptr;
  ox::AjusteObjet pfnAjuste = nullptr;
};

// The positions that are not types, although the records carry a creator.
constexpr int32_t kUnavailableTypes[] = {82, 83, 84, 94, 95, 96};

HRESULT CreeNonCreable(CObjet** ppObjet) {
  *ppObjet = nullptr;
  return E_NOINTERFACE;
}

struct FactoryTable {
  FactoryTable() {
    for (int32_t nType : kUnavailableTypes) records[nType].bDisponible = false;
    records[static_cast<int32_t>(ox::ControlType::NotCreatable)].pfnCreateur = &CreeNonCreable;
  }
  FactoryRecord records[ox::kFactoryTypeCount];
};

// Made on first use, so that registrations of any translation unit find it ready.
FactoryTable& Table() {
  static FactoryTable table;
  return table;
}

bool bTypeDansTable(int32_t nType) { return static_cast<uint32_t>(nType) < ox::kFactoryTypeCount; }

// Runs the creator; on failure releases what it may have made. Answers the code and the object or null.
HRESULT CreeAvec(const FactoryRecord& record, CObjet** ppObjet) {
  CObjet* pclObjet = nullptr;
  HRESULT hr = record.pfnCreateur(&pclObjet);
  if (FAILED(hr)) {
    if (pclObjet) pclObjet->nLibereReference();
    return hr;
  }
  if (!pclObjet) return E_OUTOFMEMORY;
  if (record.pfnAjuste) record.pfnAjuste(*pclObjet);
  *ppObjet = pclObjet;
  return S_OK;
}

}  // namespace

namespace ox {

FactoryRegistration::FactoryRegistration(int32_t nType, CreateurObjet pfnCreateur, AjusteObjet pfnAjuste)
    : m_nType(nType) {
  FactoryRecord& record = Table().records[nType];
  m_pfnPrecedent = record.pfnCreateur;
  m_pfnAjustePrecedent = record.pfnAjuste;
  record.pfnCreateur = pfnCreateur;
  record.pfnAjuste = pfnAjuste;
}

FactoryRegistration::~FactoryRegistration() {
  FactoryRecord& record = Table().records[m_nType];
  record.pfnCreateur = m_pfnPrecedent;
  record.pfnAjuste = m_pfnAjustePrecedent;
}

bool bTypeDisponible(int32_t nType) { return bTypeDansTable(nType) && Table().records[nType].bDisponible; }

}  // namespace ox

HRESULT pclCreeChampParType(int32_t nType, CObjet** ppObjet) {
  *ppObjet = nullptr;
  if (!ox::bTypeDisponible(nType)) {
    CChaine sType;
    sType.AffecteEntier(nType);
    throw _CXErrorModule1(ox::kErrorUnknownTypeId, sType.pszOuVide());
  }
  const FactoryRecord& record = Table().records[nType];
  // Each family registers its creators from its own folder (`FactoryRegistration`); a known type whose family is
  // not part of the library has none.
  if (!record.pfnCreateur) return E_FAIL;
  return CreeAvec(record, ppObjet);
}

bool pclGetInterfaceParType(int32_t nType, void** ppInterface, CObjet* pclExistant) {
  *ppInterface = nullptr;
  // Type 0 asked by the virtual machine or a host is the application context itself: its interface object is the
  // companion interface through which they drive it, handed out with one more reference of the context.
  if (nType == static_cast<int32_t>(ox::ControlType::ApplicationContext) && !pclExistant) {
    if (!gpclContexteApplication) return false;
    *ppInterface = gpclContexteApplication->pclGetInterface();
    return *ppInterface != nullptr;
  }
  if (!ox::bTypeDisponible(nType)) return false;
  const FactoryRecord& record = Table().records[nType];
  if (!record.pfnCreateur) return false;
  CObjet* pclObjet = pclExistant;
  if (pclObjet) {
    pclObjet->AjouteReference();
  } else if (FAILED(CreeAvec(record, &pclObjet))) {
    return false;
  }
  *ppInterface = pclObjet->pclGetInterface();
  if (pclExistant && record.pfnAjuste) record.pfnAjuste(*pclObjet);
  pclObjet->nLibereReference();
  return true;
}
