/*
 * Passes calls made on the tree map's interface object straight to the control, which holds all
 * the state; the one exception is the object's own destruction.
 */
#include "controls/simple/tree_map/tree_map_interface.h"

#include "controls/simple/tree_map/tree_map.h"

CInterfaceChampTreeMap::CInterfaceChampTreeMap(CChampTreeMap& treeMap) : CInterfaceChamp(treeMap) {}

// Valid because the constructor takes nothing but a CChampTreeMap.
CChampTreeMap& CInterfaceChampTreeMap::TreeMap() const { return static_cast<CChampTreeMap&>(Champ()); }

int32_t CInterfaceChampTreeMap::nAjouteElement(const wchar_t* pszNom, uint32_t nCouleur, double dValeur) {
  return TreeMap().nAjouteElement(pszNom, nCouleur, dValeur);
}

void CInterfaceChampTreeMap::SupprimeTout() { TreeMap().SupprimeTout(); }
int32_t CInterfaceChampTreeMap::nGetOption() { return TreeMap().Selection().nOption; }
void CInterfaceChampTreeMap::SetOption(int32_t nOption) { TreeMap().Selection().nOption = nOption; }
void CInterfaceChampTreeMap::SetModeLibelle(int32_t nMode) { TreeMap().SetModeLibelle(nMode); }
int32_t CInterfaceChampTreeMap::nGetModeLibelle() { return TreeMap().nGetModeLibelle(); }
// The control's boolean is reduced to exactly 1 or 0 for the caller.
int32_t CInterfaceChampTreeMap::nGetAffichePourcentage() { return TreeMap().bAffichePourcentage() ? 1 : 0; }
void CInterfaceChampTreeMap::SetAffichePourcentage(int32_t bAffiche) { TreeMap().SetAffichePourcentage(bAffiche); }
void CInterfaceChampTreeMap::MarqueChemin(const wchar_t* pszChemin) { TreeMap().MarqueChemin(pszChemin); }

void CInterfaceChampTreeMap::DetruitInterface(uint32_t nDrapeaux) {
  // Only bit 0 asks for the object to be freed: Detruit passes 1 and frees it, whereas 0 does
  // nothing. Nothing may use the object after this call.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
