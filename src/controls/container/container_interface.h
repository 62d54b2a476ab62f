// The interface objects of the container controls: their third table over the children, and the container
// base's own operations.
#ifndef CONTROLS_CONTAINER_CONTAINER_INTERFACE_H_
#define CONTROLS_CONTAINER_CONTAINER_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/container_element_interface.h>
#include <ox220obj/container_interface.h>

#include "controls/base/container_table.h"
#include "controls/base/interface_object.h"

class CChamp;
class CChampConteneurBase;
class CConteneurChamps;

// The child-container table, the third of a container control's interface object: other modules walk, find, add
// and remove the control's children through it. It lives inside the interface object; its reference operations
// are the control's. A position from outside that lies past the children answers null.
class CTableConteneurChamps : public CTableChampsConteneur {
 public:
  explicit CTableConteneurChamps(CInterfaceChamp& face) : m_face(face) {}
  CTableConteneurChamps(const CTableConteneurChamps&) = delete;
  CTableConteneurChamps& operator=(const CTableConteneurChamps&) = delete;

  void OXSTDCALL Detruit() override;
  // A control that the children hold already is not added again.
  void OXSTDCALL AjouteChampSimple(CChamp* pclChamp) override;
  // Sorts the children again and renews their overlaps.
  void OXSTDCALL FinChargement() override;
  // Counted from 1 over the children sorted by stacking.
  CChamp* OXSTDCALL pclGetChampNumero(int32_t nNumero) override;
  // Only a child, to a position among the children.
  void OXSTDCALL DeplaceChamp(CChamp* pclChamp, int32_t nIndice) override;
  void OXSTDCALL RetireArborescence(CChamp* pclChamp) override;

 private:
  CObjet& ObjetTable() const override;
  CConteneurChamps& ConteneurTable() const override;
  CChamp& Champ() const;
  CConteneurChamps& Conteneur() const;

  CInterfaceChamp& m_face;
};

// The interface object of a control that holds children: the control's operations, and the table of its children
// that other modules walk.
class CInterfaceChampAvecEnfants : public CInterfaceChamp {
 public:
  IElementsConteneur* pclGetTableConteneur() { return &m_table; }

 protected:
  explicit CInterfaceChampAvecEnfants(CChamp& champ) : CInterfaceChamp(champ), m_table(*this) {}

 private:
  CTableConteneurChamps m_table;
};

// The container base's operations of its interface object, shared by the interface objects of the controls
// built on it.
namespace ox::container {
void SetTailleVirtuelle(CChampConteneurBase& conteneur, int32_t nLargeur, int32_t nHauteur);
void GetTailleVirtuelle(CChampConteneurBase& conteneur, int32_t* pnLargeur, int32_t* pnHauteur);
int32_t nTestBarres(CChampConteneurBase& conteneur, int32_t x, int32_t y);
void* pclGetBarre(CChampConteneurBase& conteneur, bool bVerticale);
}  // namespace ox::container

// The interface object of the container base (type 40): the control's operations, its own from 134 on, and the
// table of its children.
class CInterfaceChampConteneurBase : public CInterfaceChampAvecEnfants {
 public:
  explicit CInterfaceChampConteneurBase(CChampConteneurBase& conteneur);
  CChampConteneurBase& Conteneur() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_CONTAINER_BASE_TYPE_SLOTS, 150);
};

#endif  // CONTROLS_CONTAINER_CONTAINER_INTERFACE_H_
