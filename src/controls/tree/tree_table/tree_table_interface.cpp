// The interface object of a hierarchical table: the table's slots, then the tree's own, 32-bit rows sign-extended.
#include "controls/tree/tree_table/tree_table_interface.h"

#include <ox220obj/byte_buffer.h>

#include "controls/base/interface_object.h"
#include "controls/tree/tree_table/tree_table.h"

// Hands other modules an object through which they drive a hierarchical table. Each operation
// forwards to the table reached through Arbre(), adapting only argument and result types, so the
// table keeps the state.
void* CChampTableHierarchique::pclCreeInterface() {
  // The cast to CInterfaceChamp comes before the conversion to void*, which drops the type:
  // whoever receives the pointer must cast it back to that same base.
  return static_cast<CInterfaceChamp*>(new CInterfaceChampTableHierarchique(*this));
}

CInterfaceChampTableHierarchique::CInterfaceChampTableHierarchique(CChampTableHierarchique& arbre)
    : CInterfaceChampTable(arbre) {}

CChampTableHierarchique& CInterfaceChampTableHierarchique::Arbre() const {
  // Unchecked downcast, sound because the constructor accepts only a CChampTableHierarchique.
  return static_cast<CChampTableHierarchique&>(Champ());
}

OXBOOL CInterfaceChampTableHierarchique::bAppliqueStyleDescription(const void* pDonnees, uint32_t nOctets) {
  return Booleen(Arbre().bAppliqueStyleDescription(pDonnees, nOctets));
}
void CInterfaceChampTableHierarchique::EcritDescriptionTable(ITampon* pclSortie) {
  // A null output writes nothing; the table's method takes a reference, so the test must precede
  // the dereference.
  if (pclSortie) Arbre().EcritDescriptionTable(*pclSortie);
}
int32_t CInterfaceChampTableHierarchique::nGetColonneArbre() { return Arbre().nGetColonneArbre(); }
void CInterfaceChampTableHierarchique::SetColonneArbre(int32_t nColonne) { Arbre().SetColonneArbre(nColonne); }
int32_t CInterfaceChampTableHierarchique::nGetDefilementHauteurs() { return Arbre().nGetDefilementHauteurs(); }
void CInterfaceChampTableHierarchique::SetDefilementHauteurs(int32_t bOption) {
  Arbre().SetDefilementHauteurs(bOption);
}
int32_t CInterfaceChampTableHierarchique::nGetNiveauLigne(int32_t nLigne) { return Arbre().nGetNiveau(nLigne); }
int32_t CInterfaceChampTableHierarchique::nAjouteFilsTexte(int32_t nParent, const wchar_t* pszTexte) {
  return static_cast<int32_t>(Arbre().nAjouteFilsTexte(nParent, pszTexte));
}
void CInterfaceChampTableHierarchique::DetruitInterfaceArbre(uint32_t nDrapeaux) {
  // Only bit 0 counts: Detruit passes 1 and deletes the object, while 0 or 2 leaves it alive.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
