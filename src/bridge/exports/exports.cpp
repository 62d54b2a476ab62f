// The library's exported entry points. Each one hands over to the code that owns its work; the export table
// with its ordinals is ox220obj.def.
#include <windows.h>

#include <type_traits>

#include <ox220obj/exports.h>

#include "bridge/com/class_factory.h"
#include "bridge/component/component_commands.h"
#include "bridge/component/component_description.h"
#include "bridge/exports/host_windows.h"
#include "bridge/exports/module/module_object.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_link.h"
#include "windows/drag_feedback/drag_feedback_window.h"

extern "C" {

IClassFactory* OXCDECL pclCreateFactory() { return pclCreeFabriqueClasse(); }

int32_t OXCDECL CheckVersion() { return ox::kLibraryMajorVersion; }

int32_t OXCDECL CommandeComposante(int32_t nCommande, OXMOT nParametre) {
  return nExecuteCommandeComposante(nCommande, nParametre);
}

void OXCDECL DeclareProxy(void** ppProxy1, uint16_t* pnMot2, void** ppProxy3, uint16_t* pnMot4) {
  DeclareAucunProxy(ppProxy1, pnMot2, ppProxy3, pnMot4);
}

int32_t OXCDECL Execution(int32_t nCommande, void* pParametre) { return nExecuteCommandeLien(nCommande, pParametre); }

void OXCDECL ExternalTermLibrary() { ArreteBibliotheque(); }

OXMOT OXCDECL InfoComposante(int32_t nChamp, int32_t nIndice) { return nInfoComposante(nChamp, nIndice); }

void OXCDECL ZLE_DoModal(ZLE_Resultat* pResultat, const wchar_t* pszFenetre) {
  ox::ExecuteFenetreModaleHote(pResultat, pszFenetre);
}

OXBOOL OXCDECL ZLE_bOuvre(ZLE_Resultat* pResultat, const wchar_t* pszFenetre, HWND hParent) {
  return ox::bOuvreFenetreHote(pResultat, pszFenetre, hParent, OXTRUE);
}

OXBOOL OXCDECL ZLE_bOuvre2(ZLE_Resultat* pResultat, const wchar_t* pszFenetre, HWND hParent, OXBOOL bModale) {
  return ox::bOuvreFenetreHote(pResultat, pszFenetre, hParent, bModale);
}

HWND OXCDECL ZLE_hHandle(int32_t, const wchar_t* pszFenetre) { return ox::hFenetreHote(pszFenetre); }

OXBOOL OXCDECL bExternalInitLibrary(HMODULE hModule) { return bDemarreBibliotheque(hModule); }

OXBOOL OXCDECL bInitZLCalcFromVM(HMODULE hModuleVM, int32_t nVersion, int32_t nVersionMinimale) {
  return bLieEntreesCalculVM(hModuleVM, nVersion, nVersionMinimale);
}

OXBOOL OXCDECL bInitZLConvFromVM(HMODULE hModuleVM, int32_t nVersion, int32_t nVersionMinimale) {
  return bLieEntreesConversionVM(hModuleVM, nVersion, nVersionMinimale);
}

void OXCDECL onXAMLEvent(OXMOT, const wchar_t*, const wchar_t*) {
  // TODO(hosted): deliver the XAML control's event to its control.
}

void* OXCDECL pQueryProxy(int32_t nObjet) {
  // The module object stands on the control layer, which only the exports may reach.
  if (nObjet == static_cast<int32_t>(ox::ProxyObject::kModuleObject)) return pclCreeModuleOX();
  // A new ghost window, handed out through its ghost interface.
  if (nObjet == static_cast<int32_t>(ox::ProxyObject::kDragFeedbackWindow))
    return static_cast<IFenetreFantome*>(new CFenetreFantome);
  return pObjetProxy(nObjet);
}

}  // extern "C"

// Defined beside the popup menu window's entry points.
extern "C" OXFN_OXTrackPopupMenuLookXP OXTrackPopupMenuLookXP;

// The signatures must stay those of the boundary's list.
#define OX_BRIDGE_CHECK_EXPORT_(ordinal, name, result, parameters) \
  static_assert(std::is_same_v<decltype(&(name)), OXPFN_##name>, #name);
OX220OBJ_EXPORTS(OX_BRIDGE_CHECK_EXPORT_)
#undef OX_BRIDGE_CHECK_EXPORT_

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD nRaison, LPVOID) {
  switch (nRaison) {
    case DLL_PROCESS_ATTACH:
      if (ghModuleBibliotheque == nullptr) ghModuleBibliotheque = hInstance;
      break;
    case DLL_PROCESS_DETACH:
      DetacheProcessus();
      break;
    case DLL_THREAD_DETACH:
      DetacheThread();
      break;
    default:
      break;
  }
  return TRUE;
}
