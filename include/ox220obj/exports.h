// The 17 entry points that ox220obj.dll exports, with their ordinals, export names and signatures.
// The library (bridge/exports) defines them; the virtual machine and host programs find them with GetProcAddress
// and call them. All use the C calling convention. Declare a definition with the function type, for example
// `extern "C" OXFN_CheckVersion CheckVersion;`, so that its signature cannot drift from this list.
#ifndef OX220OBJ_EXPORTS_H
#define OX220OBJ_EXPORTS_H

#include <windows.h>
#include <unknwn.h>

#include <ox220obj/abi.h>

struct ZLE_Resultat;  // <ox220obj/host_window.h>

// The exports in ordinal order: X(ordinal, name, result, parameters). Ordinals follow the byte order of the
// exported names; the decorated name of pclCreateFactory begins with '?' and so comes first.
#define OX220OBJ_EXPORTS(X)                                                                                      \
  X(1, pclCreateFactory, IClassFactory*, (void))                                                                 \
  X(2, CheckVersion, int32_t, (void))                                                                            \
  X(3, CommandeComposante, int32_t, (int32_t nCommande, OXMOT nParametre))                                       \
  X(4, DeclareProxy, void, (void** ppProxy1, uint16_t* pnMot2, void** ppProxy3, uint16_t* pnMot4))               \
  X(5, Execution, int32_t, (int32_t nCommande, void* pParametre))                                                \
  X(6, ExternalTermLibrary, void, (void))                                                                        \
  X(7, InfoComposante, OXMOT, (int32_t nChamp, int32_t nIndice))                                                 \
  X(8, OXTrackPopupMenuLookXP, OXBOOL,                                                                           \
    (HMENU hMenu, UINT nFlags, int32_t x, int32_t y, int32_t nReserve, HWND hFenetre))                           \
  X(9, ZLE_DoModal, void, (ZLE_Resultat * pResultat, const wchar_t* pszFenetre))                                 \
  X(10, ZLE_bOuvre, OXBOOL, (ZLE_Resultat * pResultat, const wchar_t* pszFenetre, HWND hParent))                 \
  X(11, ZLE_bOuvre2, OXBOOL, (ZLE_Resultat * pResultat, const wchar_t* pszFenetre, HWND hParent, OXBOOL bModal)) \
  X(12, ZLE_hHandle, HWND, (int32_t nIgnore, const wchar_t* pszFenetre))                                         \
  X(13, bExternalInitLibrary, OXBOOL, (HMODULE hModule))                                                         \
  X(14, bInitZLCalcFromVM, OXBOOL, (HMODULE hModuleVM, int32_t nVersion, int32_t nVersionMinimale))              \
  X(15, bInitZLConvFromVM, OXBOOL, (HMODULE hModuleVM, int32_t nVersion, int32_t nVersionMinimale))              \
  X(16, onXAMLEvent, void, (OXMOT nChamp, const wchar_t* pszObjet, const wchar_t* pszEvenement))                 \
  X(17, pQueryProxy, void*, (int32_t nObjet))

// OXFN_name: the function type; OXPFN_name: a pointer to it.
#define OX220OBJ_EXPORT_TYPES_(ordinal, name, result, parameters) \
  typedef result OXCDECL OXFN_##name parameters;                  \
  typedef result(OXCDECL* OXPFN_##name) parameters;  // NOLINT(bugprone-macro-parentheses): a parameter list
OX220OBJ_EXPORTS(OX220OBJ_EXPORT_TYPES_)
#undef OX220OBJ_EXPORT_TYPES_

namespace ox {

inline constexpr int32_t kExportCount = 17;
inline constexpr int32_t kLibraryMajorVersion = 22;              // CheckVersion's answer
inline constexpr wchar_t kLibraryVersionText[] = L"22.0.475.8";  // the module object's version text
inline constexpr wchar_t kLibraryFileName[] = L"ox220obj.dll";

// pclCreateFactory is exported under its decorated name, which encodes "no argument, result IClassFactory*";
// every other export under its plain name.
#if defined(__i386__)
inline constexpr char kCreateFactoryExportName[] = "?pclCreateFactory@@YAPAUIClassFactory@@XZ";
#else
inline constexpr char kCreateFactoryExportName[] = "?pclCreateFactory@@YAPEAUIClassFactory@@XZ";
#endif

enum class ExportOrdinal : int32_t {
#define OX220OBJ_EXPORT_ORDINAL_(ordinal, name, result, parameters) name = (ordinal),
  OX220OBJ_EXPORTS(OX220OBJ_EXPORT_ORDINAL_)
#undef OX220OBJ_EXPORT_ORDINAL_
};

// Objects that pQueryProxy hands out by number; any other number answers null.
enum class ProxyObject : int32_t {
  kModuleObject = 18,        // a new CModuleOX <ox220obj/module_object.h>
  kSpellChecker = 19,        // a new spell checker, through its interface
  kDragFeedbackWindow = 20,  // a new translucent drag-feedback window, through its second interface
  kModelObjectFirst = 21,    // 21 to 24: objects of the model module "MainModel"
  kModelObjectLast = 24,
  kComponentObject = 60,  // a new CObjetComposante <ox220obj/component_object.h>
};

// Commands of CommandeComposante; any other number answers 0.
enum class ComponentCommand : int32_t {
  kRegisterTextCallback = 2,  // parameter: an OXPFN_ChargeTexteHote, or null to unregister; answers 1
  kLoadMessageText = 3,       // parameter: a DemandeTexteComposante*; answers its nResultat
  kHasMessageText = 4,        // parameter: a text identifier; answers the text's kind (0), or -1 when absent
};

}  // namespace ox

// The host's text callback that CommandeComposante(2) registers: fills the buffer with the text of an identifier,
// at most nCapacite UTF-16 units, and answers the text's whole length in units (0 when it has none).
typedef int32_t(OXCDECL* OXPFN_ChargeTexteHote)(uint32_t nIdTexte, wchar_t* pBuffer, int32_t nCapacite);

// Argument of CommandeComposante(3): copies a message text of the library into the host's buffer.
struct DemandeTexteComposante {
  int32_t nNonLu;     // not read
  int32_t nIdTexte;   // text identifier
  wchar_t* pBuffer;   // the host's buffer
  int32_t nCapacite;  // its capacity in UTF-16 units
  int32_t nResultat;  // out: units copied; capacity - 1 when the text was cut; 0 when there is none
};
OX_CHECK_SIZE(DemandeTexteComposante, 20);
OX_CHECK_OFFSET(DemandeTexteComposante, pBuffer, 8);
OX_CHECK_OFFSET(DemandeTexteComposante, nResultat, 16);

#endif  // OX220OBJ_EXPORTS_H
