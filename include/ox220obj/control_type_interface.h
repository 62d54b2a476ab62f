// IInterfaceChampType: the type table, the first interface, of the interface object CInterfaceChamp through which
// the library hands one of its controls (or a window) to other modules. Every control type's table starts with the
// same 134 slots listed here (identity, a few primary operations, the window, geometry and state operations, and
// the description operations; 118 to 133 are empty) and goes on from slot 134 with the type's own operations, which
// the type's own interface header numbers (`IInterfaceChampBouton`...). A window's table shares only the head, slots
// 0 to 64 (`IInterfaceChampTete`), and goes on with the window's own operations from slot 65 (`IInterfaceFenetre`).
// The library implements it (controls/base: CInterfaceChamp and its subclasses); the VM and the language functions
// call it by place. Calling convention: stdcall with the object first (our choice, as the common table).
//
// Known places are kept: the empty slots 50 to 64, 96, 97 and 118 to 133, the slots 107 to 109 that answer 0, the
// constants 32 and 44 at slots 80 and 81; slot 112, which hands out a new auxiliary object of the control layer,
// stays reserved (it answers null) until that object is built. Where only the set of operations of a range is known and
// not their order, the order here is our choice and is marked so: slot 4 and 5 (the two forwarded primary operations),
// slots 38 to 49 (the size setter, the direct reads and the notification that stand among the forwarded window
// operations) and the places of the other description operations between 65 and 117. Of the description range,
// the places of the operations that forward to description bodies still to be built are reserved here and are
// given out once, when those bodies arrive; docs/controls.md keeps the table.
//
// OX220OBJ_CONTROL_HEAD_SLOTS(X, R) (0 to 64) and OX220OBJ_CONTROL_DESCRIPTION_SLOTS(X, R) (65 to 133) list every
// slot as X(slot, result, name, parameters, arguments) and every reserved one as R(slot) (no argument, answers 0),
// so that the forwarders are generated from the same lists; a type's own interface continues the table with
// OX220OBJ_TYPE_OWN_SLOTS.
#ifndef OX220OBJ_CONTROL_TYPE_INTERFACE_H
#define OX220OBJ_CONTROL_TYPE_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>

class CChaineVM;           // a VM string variable (<ox220obj/vm_string.h>)
class CObjet;              // the library's root object; opaque to the host
class CXError;             // <ox220obj/error.h>
class ISourceProcedureVM;  // <ox220obj/procedure_call.h>

namespace ox {
// The head that a window's table shares with every control's; the window's own operations start at this slot.
inline constexpr int32_t kControlHeadSlotCount = 65;
// The shared part of every control type's table; a type's own operations start at this slot.
inline constexpr int32_t kControlTypeSharedSlotCount = 134;
// The answers of the two constant description slots (80 and 81).
inline constexpr int32_t kControlTypeConstantA = 32;
inline constexpr int32_t kControlTypeConstantB = 44;
}  // namespace ox

#define OX220OBJ_CONTROL_HEAD_SLOTS(X, R)                                                                       \
  /* Deletes the interface object; the control lives on. */                                                     \
  X(0, void, Detruit, (), ())                                                                                   \
  /* Add and drop a reference of the control (the interface object has no count of its own). */                 \
  X(1, int32_t, nAjouteReference, (), ())                                                                       \
  X(2, int32_t, nLibere, (), ())                                                                                \
  /* The control object itself (its root part, which starts the object). */                                     \
  X(3, CObjet*, pclGetElement, (), ())                                                                          \
  /* The control's view learns its new rectangle and client size (our choice of primary operation). */          \
  X(4, void, NotifieTailleVue, (const RECT* prc, int32_t nLargeur, int32_t nHauteur, OXBOOL bCreation),         \
    (prc, nLargeur, nHauteur, bCreation))                                                                       \
  /* Invalidates a rectangle of the control, the whole control for null (our choice of primary operation). */   \
  X(5, void, Invalide, (const RECT* prc, uint32_t nDrapeaux), (prc, nDrapeaux))                                 \
  X(6, int32_t, nGetTypeChamp, (), ())                                                                          \
  /* Slots 7 to 37: the control's window operations, one to one, in the control's order. */                     \
  X(7, HWND, hGetHwnd, (), ())                                                                                  \
  X(8, OXBOOL, bCreeFenetreSimple, (HWND hParent, int32_t nMode), (hParent, nMode))                             \
  X(9, void, SetPosition, (int32_t x, int32_t y), (x, y))                                                       \
  X(10, void, SetTaille, (int32_t nLargeur, int32_t nHauteur), (nLargeur, nHauteur))                            \
  X(11, void, SetTaille96, (int32_t nLargeur, int32_t nHauteur), (nLargeur, nHauteur))                          \
  X(12, int32_t, nGetHauteur96, (), ())                                                                         \
  X(13, void, GetOrigineClient, (POINT * pPoint), (pPoint))                                                     \
  X(14, void, MontreFenetre, (int32_t nMode), (nMode))                                                          \
  X(15, void, ActiveSaisieFenetre, (OXBOOL bActive), (bActive))                                                 \
  X(16, OXBOOL, bEstVisibleRelais, (), ())                                                                      \
  X(17, OXBOOL, bSaisieFenetreActive, (), ())                                                                   \
  /* The display state: 0 active, 1 no input, 3 and 4 greyed. */                                                \
  X(18, void, SetEtat, (int32_t nEtat), (nEtat))                                                                \
  X(19, void, SetCurseurHandle, (HCURSOR hCurseur), (hCurseur))                                                 \
  X(20, void, GetRectangleContenu, (RECT * prc), (prc))                                                         \
  X(21, void, AgranditPourCadre, (RECT * prc), (prc))                                                           \
  X(22, OXBOOL, bEstDansListe0, (int32_t n), (n))                                                               \
  X(23, void, DemandeRedessin, (), ())                                                                          \
  X(24, void*, pclGetObjetImage, (CXError * pErreur), (pErreur))                                                \
  X(25, int32_t, nGetValeurAssociee, (), ())                                                                    \
  X(26, int32_t, SetValeurAssociee, (int32_t nValeur), (nValeur))                                               \
  X(27, void, InterceptMessage, (UINT nMessage, ISourceProcedureVM * pProcedure), (nMessage, pProcedure))       \
  X(28, OXBOOL, bMesureTexte, (const wchar_t* pszTexte, SIZE* pTaille, OXBOOL bRetourLigne),                    \
    (pszTexte, pTaille, bRetourLigne))                                                                          \
  X(29, void, GetNomCompletChemin, (CChaineVM * psTexte), (psTexte))                                            \
  X(30, void, GetChecksumTexte, (CChaineVM * psTexte), (psTexte))                                               \
  X(31, void, PrepareMenuAutomatique, (), ())                                                                   \
  X(32, void, Deplace, (int32_t x, int32_t y, int32_t nMode), (x, y, nMode))                                    \
  X(33, void*, pclGetListeFonctionnalites, (), ())                                                              \
  X(34, OXBOOL, bOperationImage, (intptr_t a, intptr_t b, intptr_t c, CXError* pErreur), (a, b, c, pErreur))    \
  X(35, OXBOOL, bRedessinDemande, (), ())                                                                       \
  X(36, void, GetNomComplet, (CChaineVM * psTexte), (psTexte))                                                  \
  X(37, OXBOOL, bEditionEnCours, (), ())                                                                        \
  /* Slots 38 to 49 (our order): the resize with no options, the direct reads of the position and sizes (device \
     pixels, then at 96 dpi) and of the state field, and the notification sender. */                            \
  X(38, void, Redimensionne, (int32_t nLargeur, int32_t nHauteur), (nLargeur, nHauteur))                        \
  X(39, int32_t, nGetXDirect, (), ())                                                                           \
  X(40, int32_t, nGetYDirect, (), ())                                                                           \
  X(41, int32_t, nGetLargeurDirecte, (), ())                                                                    \
  X(42, int32_t, nGetHauteurDirecte, (), ())                                                                    \
  X(43, int32_t, nGetLargeurClient, (), ())                                                                     \
  X(44, int32_t, nGetHauteurClient, (), ())                                                                     \
  X(45, int32_t, nGetX96, (), ())                                                                               \
  X(46, int32_t, nGetY96, (), ())                                                                               \
  X(47, int32_t, nGetLargeur96, (), ())                                                                         \
  X(48, int32_t, nGetEtatDirect, (), ())                                                                        \
  X(49, int32_t, nEnvoieNotification, (int32_t nCode), (nCode))                                                 \
  R(50)                                                                                                         \
  R(51)                                                                                                         \
  R(52)                                                                                                         \
  R(53)                                                                                                         \
  R(54)                                                                                                         \
  R(55)                                                                                                         \
  R(56)                                                                                                         \
  R(57)                                                                                                         \
  R(58)                                                                                                         \
  R(59)                                                                                                         \
  R(60)                                                                                                         \
  R(61)                                                                                                         \
  R(62)                                                                                                         \
  R(63)                                                                                                         \
  R(64)

#define OX220OBJ_CONTROL_DESCRIPTION_SLOTS(X, R)                                                            \
  /* Slots 65 to 117: the description operations, in our order but for the known places. The remember-value \
     flag, stored as 0 or 1. */                                                                             \
  X(65, void, SetMemoriseValeur, (OXBOOL bMemorise), (bMemorise))                                           \
  X(66, OXBOOL, bGetMemoriseValeur, (), ())                                                                 \
  /* Whether the control keeps the focus after a click. */                                                  \
  X(67, OXBOOL, bGetGardeFocus, (), ())                                                                     \
  /* The control's key: its keyboard shortcut (0xFFFF for none). */                                         \
  X(68, void, SetCle, (int32_t nCle), (nCle))                                                               \
  X(69, int32_t, nGetCle, (), ())                                                                           \
  /* Four texts of the control's description; the getters answer the empty text for none. */                \
  X(70, void, SetTexteA, (const wchar_t* pszTexte), (pszTexte))                                             \
  X(71, const wchar_t*, pszGetTexteA, (), ())                                                               \
  X(72, void, SetTexteB, (const wchar_t* pszTexte), (pszTexte))                                             \
  X(73, const wchar_t*, pszGetTexteB, (), ())                                                               \
  /* Whether a click gives the control the focus. */                                                        \
  X(74, void, SetPrendFocus, (OXBOOL bPrend), (bPrend))                                                     \
  X(75, OXBOOL, bGetPrendFocus, (), ())                                                                     \
  X(76, void, SetTexteC, (const wchar_t* pszTexte), (pszTexte))                                             \
  X(77, const wchar_t*, pszGetTexteC, (), ())                                                               \
  X(78, void, SetTexteD, (const wchar_t* pszTexte), (pszTexte))                                             \
  X(79, const wchar_t*, pszGetTexteD, (), ())                                                               \
  /* Two constants (known places and answers). */                                                           \
  X(80, int32_t, nConstanteA, (), ())                                                                       \
  X(81, int32_t, nConstanteB, (), ())                                                                       \
  /* A further number of the description (property 134's field). */                                         \
  X(82, void, SetValeurDescription, (int32_t nValeur), (nValeur))                                           \
  /* Takes the formatting rules' decoration picture away and, while the window shows its rules, shows the   \
     pictures of every rule. */                                                                             \
  X(83, void, AfficheImagesMef, (), ())                                                                     \
  R(84)                                                                                                     \
  R(85)                                                                                                     \
  R(86)                                                                                                     \
  R(87)                                                                                                     \
  R(88)                                                                                                     \
  R(89)                                                                                                     \
  R(90)                                                                                                     \
  R(91)                                                                                                     \
  R(92)                                                                                                     \
  R(93)                                                                                                     \
  R(94)                                                                                                     \
  R(95)                                                                                                     \
  R(96)                                                                                                     \
  R(97)                                                                                                     \
  R(98)                                                                                                     \
  R(99)                                                                                                     \
  R(100)                                                                                                    \
  R(101)                                                                                                    \
  R(102)                                                                                                    \
  R(103)                                                                                                    \
  R(104)                                                                                                    \
  R(105)                                                                                                    \
  R(106)                                                                                                    \
  R(107)                                                                                                    \
  R(108)                                                                                                    \
  R(109)                                                                                                    \
  R(110)                                                                                                    \
  R(111)                                                                                                    \
  /* 112: a new auxiliary object of the control layer, once it is built. */                                 \
  R(112)                                                                                                    \
  R(113)                                                                                                    \
  R(114)                                                                                                    \
  R(115)                                                                                                    \
  R(116)                                                                                                    \
  R(117)                                                                                                    \
  /* Slots 118 to 133: empty. */                                                                            \
  R(118)                                                                                                    \
  R(119)                                                                                                    \
  R(120)                                                                                                    \
  R(121)                                                                                                    \
  R(122)                                                                                                    \
  R(123)                                                                                                    \
  R(124)                                                                                                    \
  R(125)                                                                                                    \
  R(126)                                                                                                    \
  R(127)                                                                                                    \
  R(128)                                                                                                    \
  R(129)                                                                                                    \
  R(130)                                                                                                    \
  R(131)                                                                                                    \
  R(132)                                                                                                    \
  R(133)

// Every slot that a control type's table shares, 0 to 133.
#define OX220OBJ_CONTROL_TYPE_SLOTS(X, R) OX220OBJ_CONTROL_HEAD_SLOTS(X, R) OX220OBJ_CONTROL_DESCRIPTION_SLOTS(X, R)

// A type's own interface declares its slots, from 134 on, from its X list:
//   class IInterfaceChampBouton : public IInterfaceChampType {
//    public:
//     OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_BUTTON_TYPE_SLOTS, 165);
//     OX_INTERFACE_BODY(IInterfaceChampBouton)
//   };
// and a window's from 65 on, after the head: OX220OBJ_TYPE_OWN_SLOTS_FROM(65, LIST, COUNT).
#define OX220OBJ_TYPE_SLOT_PURE_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters = 0;
#define OX220OBJ_TYPE_OWN_SLOTS_FROM(FIRST, LIST, COUNT) \
  OX_SLOTS_CONTINUE(FIRST);                              \
  LIST(OX220OBJ_TYPE_SLOT_PURE_)                         \
  OX_SLOTS_END(COUNT)
#define OX220OBJ_TYPE_OWN_SLOTS(LIST, COUNT) OX220OBJ_TYPE_OWN_SLOTS_FROM(134, LIST, COUNT)

#define OX220OBJ_CONTROL_TYPE_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters = 0;
#define OX220OBJ_CONTROL_TYPE_RESERVED_(slot) OX_SLOT(slot) virtual intptr_t OXSTDCALL nReserveType##slot() = 0;

// The head, slots 0 to 64, that every control's table and a window's share.
class IInterfaceChampTete {
 public:
  OX_SLOTS_BEGIN();
  OX220OBJ_CONTROL_HEAD_SLOTS(OX220OBJ_CONTROL_TYPE_SLOT_, OX220OBJ_CONTROL_TYPE_RESERVED_)
  OX_SLOTS_END(65);

  OX_INTERFACE_BODY(IInterfaceChampTete)
};

// The 134 slots that every control type's table shares.
class IInterfaceChampType : public IInterfaceChampTete {
 public:
  OX_SLOTS_CONTINUE(65);
  OX220OBJ_CONTROL_DESCRIPTION_SLOTS(OX220OBJ_CONTROL_TYPE_SLOT_, OX220OBJ_CONTROL_TYPE_RESERVED_)
  OX_SLOTS_END(134);

  OX_INTERFACE_BODY(IInterfaceChampType)
};

#undef OX220OBJ_CONTROL_TYPE_RESERVED_
#undef OX220OBJ_CONTROL_TYPE_SLOT_

#endif  // OX220OBJ_CONTROL_TYPE_INTERFACE_H
