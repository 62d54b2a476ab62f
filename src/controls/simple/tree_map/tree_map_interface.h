// CInterfaceChampTreeMap: the interface object of a tree map.
#ifndef CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_INTERFACE_H_
#define CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/tree_map_interface.h>

#include "controls/base/interface_object.h"

class CChampTreeMap;

// What other modules and the language functions do with a tree map: add and delete items, its option, label
// mode and percentage setting, and the highlight of a path.
class CInterfaceChampTreeMap : public CInterfaceChamp {
 public:
  explicit CInterfaceChampTreeMap(CChampTreeMap& treeMap);
  CChampTreeMap& TreeMap() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_TREE_MAP_TYPE_SLOTS, 144);
};

#endif  // CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_INTERFACE_H_
