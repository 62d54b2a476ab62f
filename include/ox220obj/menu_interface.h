// IInterfaceOptionMenu and IInterfaceMenu: the interface objects of a menu option and of a menu. Both start with
// the 102 slots of every interface object (<ox220obj/control_reference.h>) and go on with the menu operations in
// their known order from slot 102; the places of the shared and empty operations among them, and the argument
// lists, are our choice. The option's table ends with the destructor of the facade; the menu's goes on with the
// menu's own operations instead. The library implements both (windows/menu: CInterfaceOptionMenu,
// CInterfaceMenu); the virtual machine calls them by place. Calling convention: stdcall with the object first.
#ifndef OX220OBJ_MENU_INTERFACE_H
#define OX220OBJ_MENU_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/control_reference.h>

class CValeur;  // <ox220obj/value.h>
class ITampon;  // <ox220obj/byte_buffer.h>
class IInterfaceOptionMenu;
class IInterfaceMenu;

// The operations that an option and a menu share, from slot 102.
#define OX220OBJ_MENU_OPTION_SLOTS(X)                                                                  \
  /* The 16-bit command identifier; setting it does not renumber a native item built before. */        \
  X(102, void, SetIdentifiant, (uint32_t nIdentifiant), (nIdentifiant))                                \
  X(103, uint32_t, nGetIdentifiant, (), ())                                                            \
  X(104, void, SetTexte, (const wchar_t* pszTexte), (pszTexte))                                        \
  /* The empty text when none, never null. */                                                          \
  X(105, const wchar_t*, pszGetTexte, (), ())                                                          \
  X(106, void, SetSeparateur, (OXBOOL bSeparateur), (bSeparateur))                                     \
  X(107, OXBOOL, bGetSeparateur, (), ())                                                               \
  /* Stored without refreshing the native item. */                                                     \
  X(108, void, SetCoche, (OXBOOL bCoche), (bCoche))                                                    \
  X(109, OXBOOL, bGetCoche, (), ())                                                                    \
  X(110, void, SetTouche, (uint32_t nTouche), (nTouche))                                               \
  X(111, int32_t, nPartage1, (), ())                                                                   \
  /* The option's record (its own part) into the buffer; the number of bytes. */                       \
  X(112, uint32_t, nEcritOption, (ITampon * pTampon), (pTampon))                                       \
  X(113, void, LitOption, (const ITampon* pTampon), (pTampon))                                         \
  X(114, OXBOOL, bEstSousMenu, (), ())                                                                 \
  X(115, void, Mesure, (HDC hdc, int32_t* pnLargeur, int32_t* pnHauteur), (hdc, pnLargeur, pnHauteur)) \
  X(116, void, Dessine, (HDC hdc, const RECT* pRect, OXBOOL bSelection), (hdc, pRect, bSelection))     \
  /* The style element's interface object, with a reference. */                                        \
  X(117, void*, pclGetStyle, (), ())                                                                   \
  /* Copies the style element of the option behind the other interface object. */                      \
  X(118, void, CopieStyle, (IInterfaceOptionMenu * pclSource), (pclSource))                            \
  X(119, int32_t, nPartage2, (), ())                                                                   \
  /* The effective colour codes of a visual state (1 to 4), as integers. */                            \
  X(120, void, GetCouleurFond, (int32_t nEtat, CValeur* pValeur), (nEtat, pValeur))                    \
  X(121, void, GetCouleurTexte, (int32_t nEtat, CValeur* pValeur), (nEtat, pValeur))                   \
  X(122, void, SetPageCodeOption, (int32_t nPageCode), (nPageCode))                                    \
  /* Thirteen shared or empty places, answering 0. */                                                  \
  X(123, int32_t, nPartage3, (), ())                                                                   \
  X(124, int32_t, nPartage4, (), ())                                                                   \
  X(125, int32_t, nPartage5, (), ())                                                                   \
  X(126, int32_t, nPartage6, (), ())                                                                   \
  X(127, int32_t, nPartage7, (), ())                                                                   \
  X(128, int32_t, nPartage8, (), ())                                                                   \
  X(129, int32_t, nPartage9, (), ())                                                                   \
  X(130, int32_t, nPartage10, (), ())                                                                  \
  X(131, int32_t, nPartage11, (), ())                                                                  \
  X(132, int32_t, nPartage12, (), ())                                                                  \
  X(133, int32_t, nPartage13, (), ())                                                                  \
  X(134, int32_t, nPartage14, (), ())                                                                  \
  X(135, int32_t, nPartage15, (), ())

// The option's last slot.
#define OX220OBJ_MENU_OPTION_END_SLOTS(X)                            \
  /* Deletes the interface object when bit 0 of the flags is set. */ \
  X(136, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

// The menu's own operations, after the shared ones.
#define OX220OBJ_MENU_SLOTS(X)                                                                                      \
  X(136, OXBOOL, bCreeMenuNatif, (), ())                                                                            \
  X(137, int32_t, nPartageMenu, (), ())                                                                             \
  /* Null when the native menu is not built. */                                                                     \
  X(138, HMENU, hGetMenuNatif, (), ())                                                                              \
  X(139, OXBOOL, bEstVide, (), ())                                                                                  \
  /* Takes the option behind the interface object into this menu after the position. */                             \
  X(140, void, InsereOption, (IInterfaceOptionMenu * pclOption, int32_t nPosition), (pclOption, nPosition))         \
  X(141, void, AjouteOption, (const wchar_t* pszTexte, uint32_t nIdentifiant, OXBOOL bSousMenu, int32_t nPosition), \
    (pszTexte, nIdentifiant, bSousMenu, nPosition))                                                                 \
  X(142, void, SupprimeOption, (int32_t nPosition), (nPosition))                                                    \
  /* With a reference; null outside 0 to count - 1 (and for a plain option, for the sub-menu). */                   \
  X(143, IInterfaceMenu*, pclGetSousMenu, (int32_t nPosition), (nPosition))                                         \
  X(144, IInterfaceOptionMenu*, pclGetOption, (int32_t nPosition), (nPosition))                                     \
  /* The menu's record, with all its children. */                                                                   \
  X(145, uint32_t, nEcritMenu, (ITampon * pTampon), (pTampon))                                                      \
  X(146, void, LitMenu, (const ITampon* pTampon), (pTampon))                                                        \
  X(147, int32_t, nGetNbOptions, (), ())                                                                            \
  X(148, IInterfaceOptionMenu*, pclChercheIdentifiant, (uint32_t nIdentifiant), (nIdentifiant))                     \
  X(149, int32_t, nVide1, (), ())                                                                                   \
  X(150, const wchar_t*, pszGetImageSelection, (), ())                                                              \
  X(151, void, SetImageSelection, (const wchar_t* pszNom), (pszNom))                                                \
  /* The selection frame's interface object, with a reference; made as a frame of kind 1 when it is missing. */     \
  X(152, void*, pclGetCadreSelection, (), ())                                                                       \
  X(153, int32_t, nGetMarque, (), ())                                                                               \
  X(154, void, SetMarque, (int32_t nMarque), (nMarque))                                                             \
  X(155, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

#define OX220OBJ_MENU_SLOT_DECLARE_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXSTDCALL name parameters = 0;

class IInterfaceOptionMenu : public IReferenceChamp {
 public:
  OX_SLOTS_CONTINUE(102);
  OX220OBJ_MENU_OPTION_SLOTS(OX220OBJ_MENU_SLOT_DECLARE_)
  OX220OBJ_MENU_OPTION_END_SLOTS(OX220OBJ_MENU_SLOT_DECLARE_)
  OX_SLOTS_END(137);

  OX_INTERFACE_BODY(IInterfaceOptionMenu)
};

class IInterfaceMenu : public IReferenceChamp {
 public:
  OX_SLOTS_CONTINUE(102);
  OX220OBJ_MENU_OPTION_SLOTS(OX220OBJ_MENU_SLOT_DECLARE_)
  OX220OBJ_MENU_SLOTS(OX220OBJ_MENU_SLOT_DECLARE_)
  OX_SLOTS_END(156);

  OX_INTERFACE_BODY(IInterfaceMenu)
};

#undef OX220OBJ_MENU_SLOT_DECLARE_

#endif  // OX220OBJ_MENU_INTERFACE_H
