// IInterfaceContexte: the 100-slot companion interface of the application context, through which the VM and the
// host hand the context its runtime interface and settings, read settings back, start and stop timers, open and
// close windows, show the trace window and reach the context's services. The slot order is a contract with the
// VM. The library implements it (bridge: CInterfaceContexte, owned by CContexteApplication); the VM and the host
// call it. Calling convention: thiscall. Values are 32-bit unless a pointer or handle is named.
//
// OX220OBJ_CONTEXT_INTERFACE_SLOTS(X) lists every slot as X(slot, result, name, parameters, arguments), so that
// the implementation's forwarders are generated from the same list.
#ifndef OX220OBJ_CONTEXT_INTERFACE_H
#define OX220OBJ_CONTEXT_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>

class CXError;            // <ox220obj/error.h>
class IMachineVirtuelle;  // <ox220obj/vm_runtime.h>

// Callback of slot 23, called with the window's interface object and the callback argument before and after the
// native window is created.
typedef void(OXCDECL* OXPFN_RappelFenetreModale)(void* pInterfaceFenetre, OXMOT nArgument);
// Trace output routine of slot 29, called with its context, a code and the code's argument: (context, 0, null) at
// every activation of a window, (context, 1, text) for a trace text that no window can take.
typedef void(OXCDECL* OXPFN_SortieTrace)(OXMOT nContexte, int32_t nCode, const wchar_t* pszTexte);

namespace ox {
inline constexpr int32_t kContextInterfaceSlotCount = 100;
inline constexpr uint32_t kTraceShowFlag = 1u << 12;  // the bit of slot 44's flags handed on as the show option
// Kinds of slot 86.
enum class MaskSeparator : int32_t { kDecimal = 0, kThousands = 1, kCurrencySymbol = 2 };
}  // namespace ox

#define OX220OBJ_CONTEXT_INTERFACE_SLOTS(X)                                                                          \
  /* Deletes the interface object through slot 99 with flag 1; nothing on null. */                                   \
  X(0, void, Detruit, (), ())                                                                                        \
  X(1, void, AjouteReferenceContexte, (), ())                                                                        \
  X(2, void, LibereReferenceContexte, (), ())                                                                        \
  /* The owning CContexteApplication. */                                                                             \
  X(3, void*, pclGetContexte, (), ())                                                                                \
  X(4, void, Neutre4, (), ())                                                                                        \
  X(5, void, SetNomImpose, (const wchar_t* pszNom), (pszNom))                                                        \
  /* Null clears the runtime interface; otherwise the context reads the VM's idle setting from it. */                \
  X(6, void, SetRuntimeVM, (IMachineVirtuelle * pclRuntime), (pclRuntime))                                           \
  X(7, void, SetObjetHoteDefaut, (void* pObjet), (pObjet))                                                           \
  /* The application object's interface object, with a reference. */                                                 \
  X(8, void*, pclGetInterfaceApplication, (), ())                                                                    \
  X(9, int32_t, nSetValeurHote, (int32_t nValeur), (nValeur))                                                        \
  X(10, void, SetTexteHote1, (const wchar_t* pszTexte), (pszTexte))                                                  \
  /* The interface object of the open window of that name, or null. */                                               \
  X(11, void*, pclTrouveFenetre, (const wchar_t* pszNom), (pszNom))                                                  \
  /* A system timer running pProcedure, an IProcedureVM; answers its identifier, or 0. */                            \
  X(12, int32_t, nAjouteMinuterie, (int32_t nPeriode, void* pProcedure, OXMOT nValeurUtilisateur, CXError* pErreur), \
    (nPeriode, pProcedure, nValeurUtilisateur, pErreur))                                                             \
  X(13, void, SupprimeMinuterie, (int32_t nIdentifiant), (nIdentifiant))                                             \
  X(14, int32_t, nConstante32, (), ())                                                                               \
  X(15, int32_t, nConstante44, (), ())                                                                               \
  X(16, void, FermeToutesFenetres, (), ())                                                                           \
  /* A null handle also clears the "host window" flag. */                                                            \
  X(17, void, SetFenetreHote, (HWND hFenetre), (hFenetre))                                                           \
  X(18, HWND, hGetFenetreHote, (), ())                                                                               \
  X(19, HWND, hGetFenetreTrace, (), ())                                                                              \
  /* Stores the value in one field of the caller's object and answers the object. */                                 \
  X(20, void*, pclSetValeurObjet, (void* pObjet, int32_t nValeur), (pObjet, nValeur))                                \
  /* As slot 12, for a polled timer. */                                                                              \
  X(21, int32_t, nAjouteMinuterieScrutee,                                                                            \
    (int32_t nPeriode, void* pProcedure, OXMOT nValeurUtilisateur, CXError* pErreur),                                \
    (nPeriode, pProcedure, nValeurUtilisateur, pErreur))                                                             \
  X(22, int32_t, nOuvreFenetreModale, (void* pDescription), (pDescription))                                          \
  X(23, int32_t, nOuvreFenetreModaleRappel,                                                                          \
    (void* pDescription, OXPFN_RappelFenetreModale pfnRappel, OXMOT nArgument, int32_t nValeur),                     \
    (pDescription, pfnRappel, nArgument, nValeur))                                                                   \
  X(24, void, RafraichitValeursChamps, (), ())                                                                       \
  X(25, OXBOOL, bSetTitreFenetresEtoile, (const wchar_t* pszTitre), (pszTitre))                                      \
  /* The interface object of a window of that name in the calling object's thread, or null. */                       \
  X(26, void*, pclTrouveFenetreDansThread, (const wchar_t* pszNom, void* pAppelant), (pszNom, pAppelant))            \
  X(27, void*, pclSetObjetHoteSuivant, (void* pObjet), (pObjet))                                                     \
  X(28, void*, pclGetObjetHoteSuivant, (), ())                                                                       \
  X(29, void, SetSortieTrace, (OXPFN_SortieTrace pfnSortie, OXMOT nContexte), (pfnSortie, nContexte))                \
  X(30, void, Neutre30, (OXMOT nIgnore), (nIgnore))                                                                  \
  X(31, void, Neutre31, (OXMOT nIgnore), (nIgnore))                                                                  \
  X(32, void, SetTexteHote2, (const wchar_t* pszTexte), (pszTexte))                                                  \
  X(33, void, SetTexteHote3, (const wchar_t* pszTexte), (pszTexte))                                                  \
  X(34, int32_t, nSetModeOuvertureHote, (int32_t nMode), (nMode))                                                    \
  X(35, int32_t, nGetModeOuvertureHote, (), ())                                                                      \
  /* Posts the task to the main thread (thread message 0x74A); callable from any thread. */                          \
  X(36, OXBOOL, bPosteTache, (OXMOT nTache), (nTache))                                                               \
  X(37, int32_t, nJoueEffetFenetre,                                                                                  \
    (HWND hFenetre, HDC hdcSource, int32_t nLargeur, int32_t nHauteur, int32_t nEffet, int32_t nDuree,               \
     int32_t nDrapeau),                                                                                              \
    (hFenetre, hdcSource, nLargeur, nHauteur, nEffet, nDuree, nDrapeau))                                             \
  X(38, void, ChargeReglagesVM, (), ())                                                                              \
  /* Posts message 0x74C to the main thread's window; 0 when there is none. Callable from any thread. */             \
  X(39, OXBOOL, bPosteMessageHote, (WPARAM wParam, LPARAM lParam), (wParam, lParam))                                 \
  X(40, int32_t, nJoueEffetFenetreErreur,                                                                            \
    (HWND hFenetre, HDC hdcSource, int32_t nLargeur, int32_t nHauteur, int32_t nEffet, int32_t nDuree,               \
     int32_t nDrapeau, CXError* pErreur),                                                                            \
    (hFenetre, hdcSource, nLargeur, nHauteur, nEffet, nDuree, nDrapeau, pErreur))                                    \
  X(41, void, DebutSablier, (), ())                                                                                  \
  X(42, void, FinSablier, (), ())                                                                                    \
  /* pInterception: an IInterception (<ox220obj/interception.h>), or null. */                                        \
  X(43, void, SetInterception, (void* pInterception), (pInterception))                                               \
  X(44, int32_t, nAfficheTrace, (uint32_t nFlags, void* pAppelant, CXError* pErreur), (nFlags, pAppelant, pErreur))  \
  X(45, void, FermeTrace, (), ())                                                                                    \
  X(46, OXBOOL, bAjouteTrace, (const wchar_t* pszTexte, OXMOT nIgnore1, OXMOT nIgnore2),                             \
    (pszTexte, nIgnore1, nIgnore2))                                                                                  \
  X(47, void, Neutre47, (OXMOT nIgnore), (nIgnore))                                                                  \
  X(48, void, SetVeilleActive, (OXBOOL bActive), (bActive))                                                          \
  X(49, int32_t, nSetDelaiVeille, (int32_t nDelai), (nDelai))                                                        \
  X(50, void, SetEnVeille, (OXBOOL bEnVeille), (bEnVeille))                                                          \
  X(51, int32_t, nGetDelaiVeille, (), ())                                                                            \
  X(52, OXBOOL, bGetVeilleActive, (), ())                                                                            \
  /* As slot 17, then sets the "host window" flag. */                                                                \
  X(53, void, SetFenetreHoteGeree, (HWND hFenetre), (hFenetre))                                                      \
  X(54, void*, pclCreeCollection, (), ())                                                                            \
  X(55, int32_t, nZero55, (), ())                                                                                    \
  X(56, OXBOOL, bGetMinuteriesSuspendues, (), ())                                                                    \
  X(57, OXBOOL, bSetMinuteriesSuspendues, (OXBOOL bSuspendues), (bSuspendues))                                       \
  X(58, const wchar_t*, pszGetExtensionsMedia, (), ())                                                               \
  X(59, void*, pclCreeObjetMedia1, (), ())                                                                           \
  X(60, void*, pclCreeObjetMedia2, (), ())                                                                           \
  X(61, int32_t, nZero61, (), ())                                                                                    \
  X(62, OXBOOL, bChargeRessourceBibliotheque, (), ())                                                                \
  X(63, void, Neutre63, (OXMOT nIgnore), (nIgnore))                                                                  \
  X(64, int32_t, nSetVersionHote, (int32_t nVersion), (nVersion))                                                    \
  X(65, int32_t, nGetVersionHote, (), ())                                                                            \
  X(66, int32_t, nGetValeurHote6, (), ())                                                                            \
  X(67, int32_t, nSetValeurHote6, (int32_t nValeur), (nValeur))                                                      \
  X(68, int32_t, nZero68, (OXMOT nIgnore), (nIgnore))                                                                \
  X(69, int32_t, nZero69, (OXMOT nIgnore), (nIgnore))                                                                \
  X(70, int32_t, nChangeJeuCaracteres, (uint32_t nCodePage), (nCodePage))                                            \
  X(71, void, Neutre71, (OXMOT nIgnore1, OXMOT nIgnore2), (nIgnore1, nIgnore2))                                      \
  X(72, void*, pclGetInterfaceFenetreEnCours, (), ())                                                                \
  X(73, HWND, hGetFenetreEnCours, (), ())                                                                            \
  X(74, int32_t, nSetValeurHote4, (int32_t nValeur), (nValeur))                                                      \
  X(75, void, AppliqueValeurFenetres, (int32_t nValeur), (nValeur))                                                  \
  X(76, int32_t, nZero76, (OXMOT nIgnore1, OXMOT nIgnore2, OXMOT nIgnore3), (nIgnore1, nIgnore2, nIgnore3))          \
  X(77, int32_t, nSetValeurHote7, (int32_t nValeur), (nValeur))                                                      \
  X(78, int32_t, nGetValeurHote7, (), ())                                                                            \
  X(79, int32_t, nZero79, (), ())                                                                                    \
  X(80, void, Neutre80, (OXMOT nIgnore), (nIgnore))                                                                  \
  X(81, int32_t, nSetValeurHote2, (int32_t nValeur), (nValeur))                                                      \
  X(82, void*, pclCreeCollectionDepuis, (void* pSource), (pSource))                                                  \
  X(83, wchar_t, cGetSeparateurDecimal, (), ())                                                                      \
  X(84, wchar_t, cGetSeparateurMilliers, (), ())                                                                     \
  X(85, void, ReinitialiseAlias, (), ())                                                                             \
  X(86, OXBOOL, bSeparateurImpose, (int32_t nGenre), (nGenre))                                                       \
  /* pObjet: an IObjetVM (<ox220obj/vm_object.h>) to keep instead of the one kept so far, or null. */                \
  X(87, void, GardeObjet, (void* pObjet), (pObjet))                                                                  \
  X(88, void, Neutre88, (OXMOT nIgnore), (nIgnore))                                                                  \
  X(89, void, RedemarreChronosFenetres, (), ())                                                                      \
  X(90, int32_t, nZero90, (OXMOT nIgnore1, OXMOT nIgnore2, OXMOT nIgnore3), (nIgnore1, nIgnore2, nIgnore3))          \
  X(91, int32_t, nGetSecondesApplication, (), ())                                                                    \
  X(92, int32_t, nSetValeurHote8, (int32_t nValeur), (nValeur))                                                      \
  X(93, int32_t, nZero93, (), ())                                                                                    \
  X(94, void, Neutre94, (OXMOT nIgnore1, OXMOT nIgnore2, OXMOT nIgnore3, OXMOT nIgnore4),                            \
    (nIgnore1, nIgnore2, nIgnore3, nIgnore4))                                                                        \
  X(95, void, Neutre95, (OXMOT nIgnore1, OXMOT nIgnore2, OXMOT nIgnore3), (nIgnore1, nIgnore2, nIgnore3))            \
  /* Releases the VM text and clears the pointer; answers 0. */                                                      \
  X(96, int32_t, nLibereTexteVM, (OXMOT nIgnore1, OXMOT nIgnore2, wchar_t * *ppTexteVM),                             \
    (nIgnore1, nIgnore2, ppTexteVM))                                                                                 \
  X(97, OXBOOL, bAppelExterne, (), ())                                                                               \
  X(98, int32_t, nZero98, (), ())                                                                                    \
  /* Deleting destructor: frees the object when bit 0 of the flags is set; answers the object. */                    \
  X(99, void*, pclDetruit, (uint32_t nFlags), (nFlags))

class IInterfaceContexte {
 public:
  OX_SLOTS_BEGIN();
#define OX220OBJ_CONTEXT_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXTHISCALL name parameters = 0;
  OX220OBJ_CONTEXT_INTERFACE_SLOTS(OX220OBJ_CONTEXT_SLOT_)
#undef OX220OBJ_CONTEXT_SLOT_
  OX_SLOTS_END(100);

  OX_INTERFACE_BODY(IInterfaceContexte)
};

#endif  // OX220OBJ_CONTEXT_INTERFACE_H
