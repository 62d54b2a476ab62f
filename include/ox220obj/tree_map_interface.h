// IInterfaceChampTreeMap: the type table of a tree map's interface object. It starts with the 134 slots that every
// control type shares (<ox220obj/control_type_interface.h>) and goes on with the tree map's own operations from
// slot 134; the last one deletes the interface object.
// The library implements it (controls/simple/tree_map: CInterfaceChampTreeMap). Calling convention: stdcall with
// the object first.
#ifndef OX220OBJ_TREE_MAP_INTERFACE_H
#define OX220OBJ_TREE_MAP_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_TREE_MAP_TYPE_SLOTS(X)                                                       \
  /* Adds an item (0xFF000001: no colour of its own) and answers its 0-based index. */        \
  X(134, int32_t, nAjouteElement, (const wchar_t* pszNom, uint32_t nCouleur, double dValeur), \
    (pszNom, nCouleur, dValeur))                                                              \
  X(135, void, SupprimeTout, (), ())                                                          \
  X(136, int32_t, nGetOption, (), ())                                                         \
  X(137, void, SetOption, (int32_t nOption), (nOption))                                       \
  /* 1: the items show their labels; 2: the nodes show their paths instead; no repaint. */    \
  X(138, void, SetModeLibelle, (int32_t nMode), (nMode))                                      \
  X(139, int32_t, nGetModeLibelle, (), ())                                                    \
  X(140, int32_t, nGetAffichePourcentage, (), ())                                             \
  X(141, void, SetAffichePourcentage, (int32_t bAffiche), (bAffiche))                         \
  /* Highlights the nodes of that path. */                                                    \
  X(142, void, MarqueChemin, (const wchar_t* pszChemin), (pszChemin))                         \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(143, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampTreeMap : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_TREE_MAP_TYPE_SLOTS, 144);

  OX_INTERFACE_BODY(IInterfaceChampTreeMap)
};

#endif  // OX220OBJ_TREE_MAP_INTERFACE_H
