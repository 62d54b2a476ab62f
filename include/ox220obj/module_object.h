// IModuleOX: the module object through which the VM drives the library once it is loaded: creates controls by
// factory type, reads and writes their properties by number, answers property names and availability, checks
// sibling versions, runs the trace window. pQueryProxy(18) makes a new one each time; slot 0 deletes it.
// The library implements it (bridge: CModuleOX); the VM and host programs call it. Calling convention: thiscall.
// Slots 3, 4 and 20 let the library's exceptions pass to the caller (one C++ runtime is shared for them).
#ifndef OX220OBJ_MODULE_OBJECT_H
#define OX220OBJ_MODULE_OBJECT_H

#include <windows.h>

#include <ox220obj/abi.h>

class CChamp;                // the library's control interface; opaque to the host
class CValeur;               // <ox220obj/value.h>
class CXError;               // <ox220obj/error.h>
class IGestionnaireModules;  // <ox220obj/module_manager.h>
class IMachineVirtuelle;     // <ox220obj/vm_runtime.h>

namespace ox {
// Property numbers run from 0 to 346 (the component's property table); property identifiers of the component
// description are kFirstPropertyIdentifier + number.
inline constexpr int32_t kPropertyCount = 347;
inline constexpr int32_t kFirstPropertyIdentifier = 0x6AF;  // 1711
inline constexpr int32_t kAccessorPairCount = 342;
inline constexpr int32_t kControlTypeCount = 123;  // factory types 0 to 122 of the availability matrix
// Language numbers of bNomProprieteLangue: 2 English, 35 Chinese, any other French.
inline constexpr int32_t kPropertyLanguageEnglish = 2;
inline constexpr int32_t kPropertyLanguageChinese = 35;
}  // namespace ox

// Filled by GetVersions: the library's version text, then the module's minimum version, each at most 17 units and
// a terminator; zeros where nothing is known.
struct VersionsModule {
  wchar_t szVersionLibrairie[18];
  wchar_t szVersionMinimale[18];
};
static_assert(sizeof(VersionsModule) == 72, "VersionsModule");

// Argument of bOuvreTrace.
struct DemandeTrace {
  IGestionnaireModules* pclGestionnaireModules;  // stored in the application context when it has none
  IMachineVirtuelle* pclRuntimeVM;  // stored as the context's runtime interface when not null; cleared by the
                                    // library when the caller's thread is not the current one
  OXBOOL bAffiche;                  // show flag
  HICON hIcone;                     // the window's icon, or null
  HWND hFenetreTrace;               // out: the trace window
  DWORD nThread;                    // the caller's thread identifier, or 0 for the current thread
  HWND hParent;                     // parent window, used when IsWindow accepts it
};
OX_CHECK_SIZE(DemandeTrace, 28);
OX_CHECK_OFFSET(DemandeTrace, hFenetreTrace, 16);

class IModuleOX {
 public:
  OX_SLOTS_BEGIN();
  // Deletes the module object.
  OX_SLOT(0) virtual void OXTHISCALL Detruit() = 0;
  // Creates a control or element of a factory type into *ppInterface, unless it already holds an object (then
  // 0 at once). Answers 0 or an error code.
  OX_SLOT(1) virtual int32_t OXTHISCALL bCreeChamp(int32_t nType, void** ppInterface) = 0;
  // Releases an interface object (its release slot); nothing for null.
  OX_SLOT(2) virtual void OXTHISCALL LibereObjet(void* pInterface) = 0;
  // Calls the property's setter on the control. pValeur is the caller's copy for this call: the module empties
  // it when done (the caller may still destroy it). Unchecked: the property number must be a valid one.
  OX_SLOT(3) virtual void OXTHISCALL SetPropriete(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur) = 0;
  // Calls the property's getter into pResultat, which the caller has constructed empty. Unchecked.
  OX_SLOT(4) virtual void OXTHISCALL GetPropriete(CChamp* pChamp, int32_t nPropriete, CValeur* pResultat) = 0;
  // "22.0.475.8".
  OX_SLOT(5) virtual const wchar_t* OXTHISCALL pszVersion() = 0;
  // True when no minimum is known for the module's file name or its version is not lower than it.
  OX_SLOT(6) virtual OXBOOL OXTHISCALL bVerifieVersionModule(const wchar_t* pszFichier, const wchar_t* pszVersion) = 0;
  // Stores the module manager in the application context when the context has none.
  OX_SLOT(7) virtual void OXTHISCALL SetGestionnaireModules(IGestionnaireModules* pclGestionnaire) = 0;
  // Closes every open window and releases the application context, when there is one.
  OX_SLOT(8) virtual void OXTHISCALL LibereContexte() = 0;
  OX_SLOT(9) virtual void OXTHISCALL GetVersions(VersionsModule* pVersions, const wchar_t* pszFichier) = 0;
  // Checked setter: refusals (10072), missing properties (10017, 10020) and the control's errors go to pErreur.
  OX_SLOT(10)
  virtual OXBOOL OXTHISCALL bSetProprieteControle(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur,
                                                  CXError* pErreur) = 0;
  // Checked getter: missing properties (10017, 10021) go to pErreur; the control's own errors are thrown.
  OX_SLOT(11)
  virtual OXBOOL OXTHISCALL bGetProprieteControle(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur,
                                                  CXError* pErreur) = 0;
  // An object by name, under a parent object or, without one, in the application.
  OX_SLOT(12) virtual void* OXTHISCALL pclTrouveObjet(const wchar_t* pszNom, void* pParent) = 0;
  // As slot 1, with an extra creation argument.
  OX_SLOT(13) virtual int32_t OXTHISCALL bCreeChampAvec(int32_t nType, void** ppInterface, OXMOT nArgument) = 0;
  // Slot 26 without restriction.
  OX_SLOT(14)
  virtual OXBOOL OXTHISCALL bProprieteDisponible(int32_t nType, int32_t nPropriete, OXBOOL bDrapeauA,
                                                 OXBOOL bDrapeauB) = 0;
  // 347.
  OX_SLOT(15) virtual int32_t OXTHISCALL nNbProprietes() = 0;
  // The property's name, French when bFrancais is set, else English; the empty text when unknown.
  OX_SLOT(16) virtual const wchar_t* OXTHISCALL pszNomPropriete(int32_t nPropriete, OXBOOL bFrancais) = 0;
  // Opens or shows the trace window.
  OX_SLOT(17) virtual OXBOOL OXTHISCALL bOuvreTrace(DemandeTrace* pDemande, CXError* pErreur) = 0;
  OX_SLOT(18) virtual void OXTHISCALL Trace(const wchar_t* pszTexte) = 0;
  OX_SLOT(19) virtual void OXTHISCALL FermeTrace() = 0;
  // Reads a property into the value; throws when the control lacks it.
  OX_SLOT(20) virtual void OXTHISCALL LitPropriete(CChamp* pChamp, int32_t nPropriete, CValeur* pValeur) = 0;
  // The application context's service object (second interface of its helper), or null without context.
  OX_SLOT(21) virtual void* OXTHISCALL pclGetServiceContexte() = 0;
  // Always null.
  OX_SLOT(22) virtual void* OXTHISCALL pclObjetVide() = 0;
  // The interface object of the control attached to a window (with a reference), or 0.
  OX_SLOT(23) virtual OXMOT OXTHISCALL nAppelChampFenetre(HWND hFenetre) = 0;
  // Assigns the property's name in a language (ox::kPropertyLanguage*) to a VM string variable.
  OX_SLOT(24)
  virtual OXBOOL OXTHISCALL bNomProprieteLangue(int32_t nPropriete, int32_t nLangue, wchar_t** ppChaineVM) = 0;
  // Takes and drops one reference: an object that nobody holds is destroyed. Nothing for null.
  OX_SLOT(25) virtual void OXTHISCALL LibereObjetFlottant(void* pObjet) = 0;
  // One availability bit of the matrix for (property, control type, flag A, flag B).
  OX_SLOT(26)
  virtual OXBOOL OXTHISCALL bProprieteDisponibleEx(int32_t nType, int32_t nPropriete, OXBOOL bDrapeauA,
                                                   OXBOOL bDrapeauB, OXBOOL bRestriction) = 0;
  // Creates the trace window object when there is none.
  OX_SLOT(27) virtual void OXTHISCALL CreeTrace(IGestionnaireModules* pclGestionnaire) = 0;

  OX_INTERFACE_BODY(IModuleOX)
};

#endif  // OX220OBJ_MODULE_OBJECT_H
