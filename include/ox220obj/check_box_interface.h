// IInterfaceChampInterrupteur and IInterfaceChampSelecteur: the type tables of the interface objects of a check
// box and of a radio button. Both start with the 134 slots that every control type shares
// (<ox220obj/control_type_interface.h>) and go on with the operations on the options by their 0-based index, in
// their known order, from slot 134; the check box's last one deletes the interface object, the radio button goes on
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
  X(134, void, SetNbOptions, (int32_t n), (n))                                                        \
  X(135, int32_t, nGetNbOptions, (), ())                                                              \
  X(136, void, AjouteOption, (const wchar_t* pszLibelle), (pszLibelle))                               \
  X(137, void, SupprimeOption, (int32_t nIndice), (nIndice))                                          \
  X(138, void, SetLibelleOption, (int32_t nIndice, const wchar_t* pszLibelle), (nIndice, pszLibelle)) \
  X(139, void, SetEtatOption, (int32_t nIndice, int32_t nEtat), (nIndice, nEtat))                     \
  X(140, void, SetValeurOption, (int32_t nIndice, int32_t nValeur), (nIndice, nValeur))               \
  /* The captions of a text cut at its tabs. */                                                       \
  X(141, void, SetLibellesDepuisTexte, (const wchar_t* pszTexte), (pszTexte))                         \
  X(142, void, SetNbColonnes, (int32_t n), (n))                                                       \
  /* The empty text, never null, outside the options. */                                              \
  X(143, const wchar_t*, pszGetLibelleOption, (int32_t nIndice), (nIndice))                           \
  X(144, int32_t, nGetEtatOption, (int32_t nIndice), (nIndice))                                       \
  X(145, int32_t, nGetValeurOption, (int32_t nIndice), (nIndice))                                     \
  X(146, void, ConstruitImageCoche, (), ())                                                           \
  X(147, int32_t, nGetNbColonnes, (), ())                                                             \
  X(148, OXBOOL, bGetLigneEtalee, (), ())                                                             \
  X(149, void, SetLigneEtalee, (OXBOOL b), (b))                                                       \
  X(150, void, GetTailleIdeale, (SIZE * pTaille), (pTaille))                                          \
  X(151, OXBOOL, bSetBulleOption, (int32_t nIndice, const wchar_t* pszBulle), (nIndice, pszBulle))    \
  X(152, const wchar_t*, pszGetBulleOption, (int32_t nIndice), (nIndice))                             \
  X(153, int32_t, nGetCurseurOption, (int32_t nIndice), (nIndice))                                    \
  X(154, void, SetCurseurOption, (int32_t nIndice, int32_t nCurseur), (nIndice, nCurseur))            \
  X(155, OXBOOL, bGetColonnesAuContenu, (), ())                                                       \
  X(156, void, SetColonnesAuContenu, (OXBOOL b), (b))                                                 \
  X(157, void, GetRectOption, (int32_t nIndice, RECT* prc), (nIndice, prc))                           \
  X(158, int32_t, nGetStyleCadre1, (), ())                                                            \
  X(159, void, SetStyleCadre1, (int32_t n), (n))                                                      \
  X(160, int32_t, nGetStyleCadre2, (), ())                                                            \
  X(161, void, SetStyleCadre2, (int32_t n), (n))                                                      \
  X(162, OXBOOL, bGetCocheOptionEntiere, (), ())                                                      \
  X(163, void, SetCocheOptionEntiere, (OXBOOL b), (b))                                                \
  X(164, int32_t, nGetDispositionTexte, (), ())                                                       \
  X(165, void, SetDispositionTexte, (int32_t n), (n))                                                 \
  /* The option's interface object with a reference; null outside the options. */                     \
  X(166, void*, pclGetInterfaceOption, (int32_t nIndice), (nIndice))                                  \
  X(167, void, InsereOption, (int32_t nIndice), (nIndice))                                            \
  X(168, void, DeplaceOption, (int32_t a, int32_t b), (a, b))                                         \
  X(169, OXBOOL, bGetRepartitDansLigne, (), ())                                                       \
  X(170, void, SetRepartitDansLigne, (OXBOOL b), (b))                                                 \
  X(171, int32_t, nGetModeHauteur, (), ())                                                            \
  X(172, void, SetModeHauteur, (int32_t n), (n))                                                      \
  X(173, void, SetAnimationOptions, (int32_t n), (n))                                                 \
  X(174, int32_t, nGetAnimationOptions, (), ())                                                       \
  X(175, void, SetLignesImageCoche, (int32_t n), (n))                                                 \
  X(176, int32_t, nGetLignesImageCoche, (), ())                                                       \
  X(177, void, SetSecondNombreCoche, (int32_t n), (n))                                                \
  X(178, int32_t, nGetSecondNombreCoche, (), ())                                                      \
  /* An option's interface object (an element of type 50 or 51); other objects are refused. */        \
  X(179, void, AjouteObjetOption, (void* pclOption), (pclOption))                                     \
  X(180, void, InsereObjetOption, (int32_t nIndice, void* pclOption), (nIndice, pclOption))           \
  /* Lay the options out at once and answer an option's first or second rectangle. */                 \
  X(181, void, GetRectInterieur1, (int32_t nIndice, RECT* prc), (nIndice, prc))                       \
  X(182, void, GetRectInterieur2, (int32_t nIndice, RECT* prc), (nIndice, prc))                       \
  X(183, int32_t, nGetOptionImage, (), ())                                                            \
  X(184, void, SansEffet, (), ())

#define OX220OBJ_CHECK_BOX_TYPE_SLOTS(X)                                                      \
  OX220OBJ_OPTIONS_TYPE_SLOTS(X)                                                              \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(185, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

#define OX220OBJ_RADIO_BUTTON_TYPE_SLOTS(X)                                                                \
  OX220OBJ_OPTIONS_TYPE_SLOTS(X)                                                                           \
  /* The first checked option, -1 for none. */                                                             \
  X(185, int32_t, nGetOptionSelectionnee, (), ())                                                          \
  /* A check-box description block: read from the bytes after their first word; written into the buffer */ \
  /* (the answer is the size it needs; nothing is written when the capacity is smaller: our choice). */    \
  X(186, void, ImporteBlocInterrupteur, (const void* pOctets, uint32_t nTaille), (pOctets, nTaille))       \
  X(187, uint32_t, nExporteBlocInterrupteur, (void* pOctets, uint32_t nCapacite), (pOctets, nCapacite))    \
  X(188, OXBOOL, bGetModeValeurRenvoyee, (), ())                                                           \
  X(189, void, SetModeValeurRenvoyee, (OXBOOL b), (b))                                                     \
  X(190, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampInterrupteur : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_CHECK_BOX_TYPE_SLOTS, 186);

  OX_INTERFACE_BODY(IInterfaceChampInterrupteur)
};

class IInterfaceChampSelecteur : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_RADIO_BUTTON_TYPE_SLOTS, 191);

  OX_INTERFACE_BODY(IInterfaceChampSelecteur)
};

#endif  // OX220OBJ_CHECK_BOX_INTERFACE_H
