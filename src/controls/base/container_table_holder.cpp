// The container table that an object keeps from its interface object.
#include "controls/base/container_table_holder.h"

#include "controls/base/root_object.h"

IElementsConteneur* CTableConteneurRetenue::pclGet(CObjet& proprietaire) {
  if (!proprietaire.pclGetInterfaceExistante()) {
    proprietaire.pclGetInterface();
    proprietaire.nLibereReference();
  }
  return m_pclTable;
}
