// IInterfaceChampInterrupteur and IInterfaceChampSelecteur: the type tables of the interface objects of a check
// box and of a radio button. Both start with the 118 slots that every control type shares
// (<ox220obj/control_type_interface.h>) and go on with the operations on the options by their 0-based index, in
// their known order, from slot 118; the check box's last one deletes the interface object, the radio button goes on
// with six of its own. The library implements them (controls/simple/options); the VM and the language functions
// call them by place. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_CHECK_BOX_INTERFACE_H
#define OX220OBJ_CHECK_BOX_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

// The operations of both tables. Setting an option's caption or state and deleting an option act only on an index
// below the option count; the other operations answer their default outside the options.
#define OX220OBJ_OPTIONS_TYPE_SLOTS(X)                                                                \
  X(118, void, SetNbOptions, (int32_t n), (n))                                                        \
  X(119, int32_t, nGetNbOptions, (), ())                                                              \
  X(120, void, AjouteOption, (const wchar_t* pszLibelle), (pszLibelle))                               \
  X(121, void, SupprimeOption, (int32_t nIndice), (nIndice))                                          \
  X(122, void, SetLibelleOption, (int32_t nIndice, const wchar_t* pszLibelle), (nIndice, pszLibelle)) \
  X(123, void, SetEtatOption, (int32_t nIndice, int32_t nEtat), (nIndice, nEtat))                     \
  X(124, void, SetValeurOption, (int32_t nIndice, int32_t nValeur), (nIndice, nValeur))               \
  /* The captions of a text cut at its tabs. */                                                       \
  X(125, void, SetLibellesDepuisTexte, (const wchar_t* pszTexte), (pszTexte))                         \
  X(126, void, SetNbColonnes, (int32_t n), (n))                                                       \
  /* The empty text, never null, outside the options. */                                              \
  X(127, const wchar_t*, pszGetLibelleOption, (int32_t nIndice), (nIndice))                           \
  X(128, int32_t, nGetEtatOption, (int32_t nIndice), (nIndice))                                       \
  X(129, int32_t, nGetValeurOption, (int32_t nIndice), (nIndice))                                     \
  X(130, void, ConstruitImageCoche, (), ())                                                           \
  X(131, int32_t, nGetNbColonnes, (), ())                                                             \
  X(132, OXBOOL, bGetLigneEtalee, (), ())                                                             \
  X(133, void, SetLigneEtalee, (OXBOOL b), (b))                                                       \
  X(134, void, GetTailleIdeale, (SIZE * pTaille), (pTaille))                                          \
  X(135, OXBOOL, bSetBulleOption, (int32_t nIndice, const wchar_t* pszBulle), (nIndice, pszBulle))    \
  X(136, const wchar_t*, pszGetBulleOption, (int32_t nIndice), (nIndice))                             \
  X(137, int32_t, nGetCurseurOption, (int32_t nIndice), (nIndice))                                    \
  X(138, void, SetCurseurOption, (int32_t nIndice, int32_t nCurseur), (nIndice, nCurseur))            \
  X(139, OXBOOL, bGetColonnesAuContenu, (), ())                                                       \
  X(140, void, SetColonnesAuContenu, (OXBOOL b), (b))                                                 \
  X(141, void, GetRectOption, (int32_t nIndice, RECT* prc), (nIndice, prc))                           \
  X(142, int32_t, nGetStyleCadre1, (), ())                                                            \
  X(143, void, SetStyleCadre1, (int32_t n), (n))                                                      \
  X(144, int32_t, nGetStyleCadre2, (), ())                                                            \
  X(145, void, SetStyleCadre2, (int32_t n), (n))                                                      \
  X(146, OXBOOL, bGetCocheOptionEntiere, (), ())                                                      \
  X(147, void, SetCocheOptionEntiere, (OXBOOL b), (b))                                                \
  X(148, int32_t, nGetDispositionTexte, (), ())                                                       \
  X(149, void, SetDispositionTexte, (int32_t n), (n))                                                 \
  /* The option's interface object with a reference; null outside the options. */                     \
  X(150, void*, pclGetInterfaceOption, (int32_t nIndice), (nIndice))                                  \
  X(151, void, InsereOption, (int32_t nIndice), (nIndice))                                            \
  X(152, void, DeplaceOption, (int32_t a, int32_t b), (a, b))                                         \
  X(153, OXBOOL, bGetRepartitDansLigne, (), ())                                                       \
  X(154, void, SetRepartitDansLigne, (OXBOOL b), (b))                                                 \
  X(155, int32_t, nGetModeHauteur, (), ())                                                            \
  X(156, void, SetModeHauteur, (int32_t n), (n))                                                      \
  X(157, void, SetAnimationOptions, (int32_t n), (n))                                                 \
  X(158, int32_t, nGetAnimationOptions, (), ())                                                       \
  X(159, void, SetLignesImageCoche, (int32_t n), (n))                                                 \
  X(160, int32_t, nGetLignesImageCoche, (), ())                                                       \
  X(161, void, SetSecondNombreCoche, (int32_t n), (n))                                                \
  X(162, int32_t, nGetSecondNombreCoche, (), ())                                                      \
  /* An option's interface object (an element of type 50 or 51); other objects are refused. */        \
  X(163, void, AjouteObjetOption, (void* pclOption), (pclOption))                                     \
  X(164, void, InsereObjetOption, (int32_t nIndice, void* pclOption), (nIndice, pclOption))           \
  /* Lay the options out at once and answer an option's first or second rectangle. */                 \
  X(165, void, GetRectInterieur1, (int32_t nIndice, RECT* prc), (nIndice, prc))                       \
  X(166, void, GetRectInterieur2, (int32_t nIndice, RECT* prc), (nIndice, prc))                       \
  X(167, int32_t, nGetOptionImage, (), ())                                                            \
  X(168, void, SansEffet, (), ())

#define OX220OBJ_CHECK_BOX_TYPE_SLOTS(X)                                                      \
  OX220OBJ_OPTIONS_TYPE_SLOTS(X)                                                              \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(169, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

#define OX220OBJ_RADIO_BUTTON_TYPE_SLOTS(X)                                                                \
  OX220OBJ_OPTIONS_TYPE_SLOTS(X)                                                                           \
  /* The first checked option, -1 for none. */                                                             \
  X(169, int32_t, nGetOptionSelectionnee, (), ())                                                          \
  /* A check-box description block: read from the bytes after their first word; written into the buffer */ \
  /* (the answer is the size it needs; nothing is written when the capacity is smaller: our choice). */    \
  X(170, void, ImporteBlocInterrupteur, (const void* pOctets, uint32_t nTaille), (pOctets, nTaille))       \
  X(171, uint32_t, nExporteBlocInterrupteur, (void* pOctets, uint32_t nCapacite), (pOctets, nCapacite))    \
  X(172, OXBOOL, bGetModeValeurRenvoyee, (), ())                                                           \
  X(173, void, SetModeValeurRenvoyee, (OXBOOL b), (b))                                                     \
  X(174, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampInterrupteur : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_CHECK_BOX_TYPE_SLOTS, 170);

  OX_INTERFACE_BODY(IInterfaceChampInterrupteur)
};

class IInterfaceChampSelecteur : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_RADIO_BUTTON_TYPE_SLOTS, 175);

  OX_INTERFACE_BODY(IInterfaceChampSelecteur)
};

#endif  // OX220OBJ_CHECK_BOX_INTERFACE_H
