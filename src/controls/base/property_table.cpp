#include "controls/base/property_table.h"

namespace ox {

PropertyTable::PropertyTable() {
  m_cases.fill(Case{&LitAbsente, &EcritAbsente, &SansEffet, &SansEffet, PropertyEffect::None});
}

void PropertyTable::LitAbsente(CObjet&, Property propriete, CValeur&) { throw CXPropNomImplemente(propriete); }

PropertyChange PropertyTable::EcritAbsente(CObjet&, Property propriete, CValeur&) {
  throw CXPropNomImplemente(propriete);
}

}  // namespace ox
