#include "bridge/exports/module/module_object.h"

#include <string.h>
#include <wchar.h>

#include <ox220obj/control_reference.h>
#include <ox220obj/exports.h>
#include <ox220obj/root_object.h>

#include "bridge/component/component_description.h"
#include "bridge/context/application_context.h"
#include "bridge/context/context_interface.h"
#include "bridge/exports/module/property_table.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/module/property_availability.h"
#include "bridge/values/value.h"
#include "bridge/values/value_receiver.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "controls/base/property_not_implemented.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/canvas/drawing_canvas.h"

namespace {

// Find mode of the name lookup under a parent object.
constexpr int32_t kFindUnderParent = 1;
// Primary language identifiers of the property names.
constexpr int32_t kLanguageIdFrench = 12;
constexpr int32_t kLanguageIdEnglish = 9;
constexpr int32_t kLanguageIdChinese = 4;
// Units of a version text in `VersionsModule`, its terminator included.
constexpr size_t kVersionUnits = sizeof(VersionsModule::szVersionLibrairie) / sizeof(wchar_t);

// The object that the VM passes to the property slots: the root part of a library object.
CObjet& Objet(CChamp* pChamp) { return *static_cast<CObjet*>(pChamp); }

// Copies at most kVersionUnits - 1 units and a terminator.
void CopieVersion(wchar_t* pszDestination, const wchar_t* pszSource) {
  wcsncpy(pszDestination, pszSource, kVersionUnits - 1);
  pszDestination[kVersionUnits - 1] = L'\0';
}

// Empties the caller's value when the write is over, whether the setter succeeded or threw.
class VideEnSortie {
 public:
  explicit VideEnSortie(CValeur* pValeur) : m_pValeur(pValeur) {}
  VideEnSortie(const VideEnSortie&) = delete;
  VideEnSortie& operator=(const VideEnSortie&) = delete;
  ~VideEnSortie() {
    if (m_pValeur) m_pValeur->Vide();
  }

 private:
  CValeur* m_pValeur;
};

// The creation of slots 1 and 13: 0, or 10012 for a type that the factory refuses (unknown, not a type, no class
// yet, or a creation that failed); E_POINTER without an out pointer.
int32_t nCreeParType(int32_t nType, void** ppInterface, CObjet* pclExistant) {
  if (!ppInterface) return E_POINTER;
  if (*ppInterface) return 0;
  if (!pclGetInterfaceParType(nType, ppInterface, pclExistant)) return ox::kErrorUnknownTypeId;
  return 0;
}

// The control attached to a native window, or null.
CChamp* pclChampDeFenetre(HWND hFenetre) { return CChamp::pclGetChampParHwnd(hFenetre); }

}  // namespace

IModuleOX* pclCreeModuleOX() { return new CModuleOX; }

void CModuleOX::Detruit() { delete this; }

int32_t CModuleOX::bCreeChamp(int32_t nType, void** ppInterface) { return nCreeParType(nType, ppInterface, nullptr); }

int32_t CModuleOX::bCreeChampAvec(int32_t nType, void** ppInterface, OXMOT nArgument) {
  return nCreeParType(nType, ppInterface, reinterpret_cast<CObjet*>(nArgument));
}

void CModuleOX::LibereObjet(void* pInterface) {
  // Both tables of an interface object release at slot 2.
  if (pInterface) static_cast<IReferenceChamp*>(pInterface)->nLibere();
}

void CModuleOX::SetPropriete(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur) {
  const VideEnSortie vide(pValeur);
  if (!pChamp || !pValeur) return;
  AppliqueSetter(Objet(pChamp), nPropriete, *pValeur);
}

void CModuleOX::GetPropriete(CChamp* pChamp, int32_t nPropriete, CValeur* pResultat) {
  if (!pChamp || !pResultat) return;
  AppliqueGetter(Objet(pChamp), nPropriete, *pResultat);
}

const wchar_t* CModuleOX::pszVersion() { return ox::kLibraryVersionText; }

OXBOOL CModuleOX::bVerifieVersionModule(const wchar_t* pszFichier, const wchar_t* pszVersion) {
  return bVersionModuleSuffisante(pszFichier, pszVersion) ? OXTRUE : OXFALSE;
}

void CModuleOX::SetGestionnaireModules(IGestionnaireModules* pclGestionnaire) {
  if (gpclContexteApplication) gpclContexteApplication->SetGestionnaireModules(pclGestionnaire);
}

void CModuleOX::LibereContexte() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  pclContexte->pclGetInterfaceContexte()->FermeToutesFenetres();
  pclContexte->nLibereReference();
}

void CModuleOX::GetVersions(VersionsModule* pVersions, const wchar_t* pszFichier) {
  if (!pVersions) return;
  memset(pVersions, 0, sizeof(*pVersions));
  CopieVersion(pVersions->szVersionLibrairie, ox::kLibraryVersionText);
  if (const wchar_t* pszMinimum = pszFichier ? pszVersionMinimaleModule(pszFichier) : nullptr) {
    CopieVersion(pVersions->szVersionMinimale, pszMinimum);
  }
}

OXBOOL CModuleOX::bSetProprieteControle(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur, CXError* pErreur) {
  if (!pChamp || !pValeur) return OXFALSE;
  if (bProprieteInterdite(*pChamp, nPropriete)) {
    if (pErreur)
      CXError::SetErreur(pErreur, &gstDescripteurModule, ox::kErrorPropertyRefused, ::pszNomPropriete(nPropriete));
    return OXFALSE;
  }
  try {
    AppliqueSetter(Objet(pChamp), nPropriete, *pValeur);
    return OXTRUE;
  } catch (CXError& erreur) {
    if (pErreur && pErreur != &erreur) pErreur->Affecte(erreur);
  } catch (const CXPropNomImplemente&) {
    RemplitProprieteAbsente(Objet(pChamp), nPropriete, true, pErreur);
  }
  return OXFALSE;
}

OXBOOL CModuleOX::bGetProprieteControle(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur, CXError* pErreur) {
  if (!pChamp || !pValeur) return OXFALSE;
  try {
    AppliqueGetter(Objet(pChamp), nPropriete, *pValeur);
    if (nPropriete == static_cast<int32_t>(Property::Value)) {
      pValeur->FixeType(static_cast<uint16_t>(pValeur->nType() & ~VAL_BLANC));
    }
    return OXTRUE;
  } catch (CXError& erreur) {
    // The object's own error goes to the caller's error object like every other failure of this slot.
    if (pErreur && pErreur != &erreur) pErreur->Affecte(erreur);
  } catch (const CXPropNomImplemente&) {
    RemplitProprieteAbsente(Objet(pChamp), nPropriete, false, pErreur);
  }
  return OXFALSE;
}

void* CModuleOX::pclTrouveObjet(const wchar_t* pszNom, void* pParent) {
  if (pParent)
    return static_cast<CObjet*>(static_cast<IObjetRacine*>(pParent))->pclChercheObjet(pszNom, kFindUnderParent);
  if (!gpclContexteApplication) return nullptr;
  // Without a parent, the application's open windows.
  return gpclContexteApplication->pclTrouveObjet(pszNom, nullptr);
}

OXBOOL CModuleOX::bProprieteDisponible(int32_t nType, int32_t nPropriete, OXBOOL bDrapeauA, OXBOOL bDrapeauB) {
  return bProprieteDisponibleEx(nType, nPropriete, bDrapeauA, bDrapeauB, OXFALSE);
}

int32_t CModuleOX::nNbProprietes() { return ox::kPropertyCount; }

const wchar_t* CModuleOX::pszNomPropriete(int32_t nPropriete, OXBOOL bFrancais) {
  return pszNomProprieteLangue(nPropriete, bFrancais ? kLanguageIdFrench : kLanguageIdEnglish);
}

OXBOOL CModuleOX::bOuvreTrace(DemandeTrace* pDemande, CXError* pErreur) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pDemande || !pclContexte) return OXFALSE;
  // TODO(dialogs): a trace window that exists and whose native window is valid is shown (with the request's
  // show flag and icon) and its handle answered, before anything below. The trace window comes with its trace
  // list, a list control.

  // The thread that the trace belongs to: the caller's when it names a live one.
  DWORD nThread = GetCurrentThreadId();
  if (pDemande->nThread != 0) {
    if (const ox::KernelHandle thread(OpenThread(THREAD_ALL_ACCESS, FALSE, pDemande->nThread)); thread) {
      nThread = pDemande->nThread;
    }
  }
  // A runtime interface of another thread cannot be called from here.
  if (nThread != GetCurrentThreadId()) pDemande->pclRuntimeVM = nullptr;

  pclContexte->SetThreadPrincipal(nThread);
  pclContexte->SetGestionnaireModules(pDemande->pclGestionnaireModules);
  if (pDemande->pclRuntimeVM) {
    pclContexte->SetRuntimeVM(pDemande->pclRuntimeVM);
    pclContexte->LitAppelDepuisVM();
  }
  // TODO(dialogs): open the trace window (`nAfficheTrace`) with the runtime interface as calling object,
  // pErreur, the show flag and the parent (when IsWindow accepts it), set its icon and answer its handle.
  // Until then there is no trace window to open.
  static_cast<void>(pErreur);
  pDemande->hFenetreTrace = nullptr;
  return OXFALSE;
}

void CModuleOX::Trace(const wchar_t* pszTexte) {
  // TODO(dialogs): append the text to the trace window (`AjouteTrace`), opening it when needed.
  static_cast<void>(pszTexte);
}

void CModuleOX::FermeTrace() {
  // TODO(dialogs): destroy the trace window (`FermeTrace`) once the trace window exists.
}

void CModuleOX::LitPropriete(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur) {
  if (!pChamp || !pValeur) return;
  CRecepteurValeur recepteur(*pValeur);
  if (!bLitProprieteParNumero(Objet(pChamp), nPropriete, recepteur, nullptr)) {
    throw CXPropNomImplemente(static_cast<Property>(nPropriete));
  }
}

void* CModuleOX::pclGetServiceContexte() {
  CCanevasDessin* pclCanevas = pclCanevasApplication();
  return pclCanevas ? static_cast<IOXCanevasDessin*>(pclCanevas) : nullptr;
}

void* CModuleOX::pclObjetVide() { return nullptr; }

OXMOT CModuleOX::nAppelChampFenetre(HWND hFenetre) {
  CChamp* pclChamp = pclChampDeFenetre(hFenetre);
  return pclChamp ? reinterpret_cast<OXMOT>(pclChamp->pclGetInterface()) : 0;
}

OXBOOL CModuleOX::bNomProprieteLangue(int32_t nPropriete, int32_t nLangue, wchar_t** ppChaineVM) {
  int32_t nLangueId = kLanguageIdFrench;
  if (nLangue == ox::kPropertyLanguageEnglish) nLangueId = kLanguageIdEnglish;
  if (nLangue == ox::kPropertyLanguageChinese) nLangueId = kLanguageIdChinese;
  const wchar_t* pszNom = pszNomProprieteLangue(nPropriete, nLangueId);
  if (!ppChaineVM || !*pszNom) return OXFALSE;
  CChaineVM chaine;
  chaine.AdopteTexte(*ppChaineVM);
  const int32_t nCode = chaine.nAffecte(pszNom);
  *ppChaineVM = chaine.pDetache();
  return nCode == 0 ? OXTRUE : OXFALSE;
}

void CModuleOX::LibereObjetFlottant(void* pObjet) {
  if (!pObjet) return;
  auto* pclObjet = static_cast<IObjetRacine*>(pObjet);
  pclObjet->AjouteReference();
  pclObjet->nLibereReference();
}

OXBOOL CModuleOX::bProprieteDisponibleEx(int32_t nType, int32_t nPropriete, OXBOOL bDrapeauA, OXBOOL bDrapeauB,
                                         OXBOOL bRestriction) {
  return bProprieteDisponibleMatrice(nType, nPropriete, bDrapeauA != 0, bDrapeauB != 0, bRestriction != 0) ? OXTRUE
                                                                                                           : OXFALSE;
}

void CModuleOX::CreeTrace(IGestionnaireModules* pclGestionnaire) {
  if (gpclContexteApplication) gpclContexteApplication->SetGestionnaireModules(pclGestionnaire);
  // TODO(dialogs): create the trace window object when there is none (`CreeFenetreTrace`), once the trace
  // window exists.
}
