// CObjetElement: the frame of every windowless element (options, list items, columns, cells, tree nodes...).
#ifndef CONTROLS_BASE_ELEMENT_H_
#define CONTROLS_BASE_ELEMENT_H_

#include <stdint.h>

#include "controls/base/root_object.h"

class CInterfaceElementCellule;

// What every element class shares: the root (count, name, identifier, properties by number), a block of the
// general heap (not the private heap of controls), and the generic interface object `CInterfaceElementCellule`
// made on first request and destroyed with the element. A class with an interface class of its own overrides
// `pclCreeInterface`. Elements are made by their factory creator or directly by their owner; one that the VM
// holds refers to its owner through `ox::WeakReference`, so that it never reaches a dead owner.
class CObjetElement : public CObjet {
 public:
  void* OXTHISCALL pclCreeInterface() override;
  // A new element answered without a reference (a member lookup's answer): its first holder takes the first one.
  CObjet* pclSansReference() {
    SetReferencesInitiales(0);
    return this;
  }

 protected:
  // The name is copied when one is given.
  explicit CObjetElement(const wchar_t* pszNom = nullptr);
  ~CObjetElement() override;
};

// TODO(table): besides its member lookup (controls/table/table/table_elements.h), a cell element would find a child
// by name through an owner and, for a child that answers the member it belongs to, hand out a new indexed-member
// element at the cell's position; and it would give a member text that the table builds from its member source.
// Waits on that member of a control, the table's member source and the cell's owner reference: the cell keeps no
// owner but its table, the table has no member source, and no control says which member it belongs to.

#endif  // CONTROLS_BASE_ELEMENT_H_
