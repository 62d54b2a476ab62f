// CModuleOX: the library's module object, through which the VM creates controls and reads and writes their
// properties by number once the library is loaded.
#ifndef BRIDGE_EXPORTS_MODULE_MODULE_OBJECT_H
#define BRIDGE_EXPORTS_MODULE_MODULE_OBJECT_H

#include <ox220obj/module_object.h>

// The module object of the boundary (`IModuleOX`). It holds no data: every operation works on the process's
// state (application context, component description, the VM's services). pQueryProxy(18) makes a new one each
// time; its slot 0 deletes it.
//
// The objects that the VM passes to the property slots are the root parts of the library's objects (what an
// interface object's `pclGetElement` answers). The checked slots turn every failure into the caller's error
// object: a refused write (10072), a missing property (10017, or 10020 / 10021 for the value) and the object's
// own errors. A number outside the property table is a missing property there, and throws from the unchecked
// slots as one.
class CModuleOX : public IModuleOX {
 public:
  CModuleOX() = default;
  // After the boundary's slots: the table keeps their order.
  virtual ~CModuleOX() = default;
  CModuleOX(const CModuleOX&) = delete;
  CModuleOX& operator=(const CModuleOX&) = delete;

  void OXTHISCALL Detruit() override;
  int32_t OXTHISCALL bCreeChamp(int32_t nType, void** ppInterface) override;
  void OXTHISCALL LibereObjet(void* pInterface) override;
  void OXTHISCALL SetPropriete(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur) override;
  void OXTHISCALL GetPropriete(CChamp* pChamp, int32_t nPropriete, CValeur* pResultat) override;
  const wchar_t* OXTHISCALL pszVersion() override;
  OXBOOL OXTHISCALL bVerifieVersionModule(const wchar_t* pszFichier, const wchar_t* pszVersion) override;
  void OXTHISCALL SetGestionnaireModules(IGestionnaireModules* pclGestionnaire) override;
  void OXTHISCALL LibereContexte() override;
  void OXTHISCALL GetVersions(VersionsModule* pVersions, const wchar_t* pszFichier) override;
  OXBOOL OXTHISCALL bSetProprieteControle(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur,
                                          CXError* pErreur) override;
  OXBOOL OXTHISCALL bGetProprieteControle(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur,
                                          CXError* pErreur) override;
  void* OXTHISCALL pclTrouveObjet(const wchar_t* pszNom, void* pParent) override;
  int32_t OXTHISCALL bCreeChampAvec(int32_t nType, void** ppInterface, OXMOT nArgument) override;
  OXBOOL OXTHISCALL bProprieteDisponible(int32_t nType, int32_t nPropriete, OXBOOL bDrapeauA,
                                         OXBOOL bDrapeauB) override;
  int32_t OXTHISCALL nNbProprietes() override;
  const wchar_t* OXTHISCALL pszNomPropriete(int32_t nPropriete, OXBOOL bFrancais) override;
  OXBOOL OXTHISCALL bOuvreTrace(DemandeTrace* pDemande, CXError* pErreur) override;
  void OXTHISCALL Trace(const wchar_t* pszTexte) override;
  void OXTHISCALL FermeTrace() override;
  void OXTHISCALL LitPropriete(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur) override;
  void* OXTHISCALL pclGetServiceContexte() override;
  void* OXTHISCALL pclObjetVide() override;
  OXMOT OXTHISCALL nAppelChampFenetre(HWND hFenetre) override;
  OXBOOL OXTHISCALL bNomProprieteLangue(int32_t nPropriete, int32_t nLangue, wchar_t** ppChaineVM) override;
  void OXTHISCALL LibereObjetFlottant(void* pObjet) override;
  OXBOOL OXTHISCALL bProprieteDisponibleEx(int32_t nType, int32_t nPropriete, OXBOOL bDrapeauA, OXBOOL bDrapeauB,
                                           OXBOOL bRestriction) override;
  void OXTHISCALL CreeTrace(IGestionnaireModules* pclGestionnaire) override;
};

// A new module object, for pQueryProxy(18).
IModuleOX* pclCreeModuleOX();

#endif  // BRIDGE_EXPORTS_MODULE_MODULE_OBJECT_H
