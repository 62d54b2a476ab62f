// CElementTreeMap: one item of a tree map, as the language reads and writes it by number.
#ifndef CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_ELEMENT_H_
#define CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_ELEMENT_H_

#include <stdint.h>

#include "controls/base/element.h"
#include "controls/base/property_table.h"
#include "controls/simple/tree_map/tree_map.h"
#include "core/objects/weak_reference.h"

// The element of factory type 75: {tree map, item index}, made anew for each indexed access. It holds its control
// weakly: once the control or the item is gone, reading gives the empty text and writing does nothing.
class CElementTreeMap : public CObjetElement {
 public:
  CElementTreeMap(CChampTreeMap& treeMap, int32_t nIndice);
  ~CElementTreeMap() override;
  int32_t nGetType() const override { return ox::kTreeMapElementType; }
  int32_t nGetIdTexteType() const override { return ox::kTreeMapElementTypeText; }
  // Properties: the item's table (`tree_map_element.cpp`). Its layout lays the whole control out again, its
  // repaint redraws the item.
  OX_PROPERTY_TABLE

 private:
  // The item, or null when the control or the item is gone.
  CItemTreeMap* pclItem() const;
  // A property of the item changed: the control repaints it.
  void RedessineItem(Property nPropriete);
  // A text of the item, read (empty once the item is gone) or written (unchanged then).
  void LitTexte(CChaine CItemTreeMap::* pTexte, CValeur& resultat) const;
  ox::PropertyChange EcritTexte(CChaine CItemTreeMap::* pTexte, CValeur& valeur);

  ox::WeakReference<CChampTreeMap> m_treeMap;
  int32_t m_nIndice;
};

#endif  // CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_ELEMENT_H_
