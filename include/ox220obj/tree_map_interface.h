// IInterfaceChampTreeMap: the type table of a tree map's interface object. It starts with the 118 slots that every
// control type shares (<ox220obj/control_type_interface.h>) and goes on with the tree map's own operations from
// slot 118; the last one deletes the interface object.
// The library implements it (controls/simple/tree_map: CInterfaceChampTreeMap). Calling convention: stdcall with
// the object first.
#ifndef OX220OBJ_TREE_MAP_INTERFACE_H
#define OX220OBJ_TREE_MAP_INTERFACE_H

#include <ox220obj/abi.h>
#include <ox220obj/control_type_interface.h>

#define OX220OBJ_TREE_MAP_TYPE_SLOTS(X)                                                       \
  /* Adds an item (0xFF000001: no colour of its own) and answers its 0-based index. */        \
  X(118, int32_t, nAjouteElement, (const wchar_t* pszNom, uint32_t nCouleur, double dValeur), \
    (pszNom, nCouleur, dValeur))                                                              \
  X(119, void, SupprimeTout, (), ())                                                          \
  X(120, int32_t, nGetOption, (), ())                                                         \
  X(121, void, SetOption, (int32_t nOption), (nOption))                                       \
  /* 1: the items show their labels; 2: the nodes show their paths instead; no repaint. */    \
  X(122, void, SetModeLibelle, (int32_t nMode), (nMode))                                      \
  X(123, int32_t, nGetModeLibelle, (), ())                                                    \
  X(124, int32_t, nGetAffichePourcentage, (), ())                                             \
  X(125, void, SetAffichePourcentage, (int32_t bAffiche), (bAffiche))                         \
  /* Highlights the nodes of that path. */                                                    \
  X(126, void, MarqueChemin, (const wchar_t* pszChemin), (pszChemin))                         \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */ \
  X(127, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceChampTreeMap : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_TREE_MAP_TYPE_SLOTS, 128);

  OX_INTERFACE_BODY(IInterfaceChampTreeMap)
};

#endif  // OX220OBJ_TREE_MAP_INTERFACE_H
