// CTableChampsConteneur: the common table of an object that holds controls in a container.
#ifndef CONTROLS_BASE_CONTAINER_TABLE_H_
#define CONTROLS_BASE_CONTAINER_TABLE_H_

#include <stdint.h>

#include <ox220obj/container_element_interface.h>

class CChamp;
class CConteneurChamps;
class CObjet;

// The table through which other modules walk, find, add and remove the controls that an object holds in its
// container. It lives inside the object's interface object; its reference operations are the object's. Positions
// outside the controls answer null. Each class says how the table is destroyed, and may order or check the
// controls it is given in its own way.
class CTableChampsConteneur : public IElementsConteneur {
 public:
  CTableChampsConteneur(const CTableChampsConteneur&) = delete;
  CTableChampsConteneur& operator=(const CTableChampsConteneur&) = delete;

  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  CObjet* OXSTDCALL pclGetElement() override;
  int32_t OXSTDCALL nGetNbChamps() override;
  CChamp* OXSTDCALL pclGetChamp(int32_t nIndice) override;
  void* OXSTDCALL pclGetInterfaceChamp(int32_t nIndice) override;
  CChamp* OXSTDCALL pclChercheParNom(const wchar_t* pszNom) override;
  void OXSTDCALL AjouteChampSimple(CChamp* pclChamp) override;
  void OXSTDCALL RetireChamp(CChamp* pclChamp) override;
  int32_t OXSTDCALL nCompteChamps() override;
  CChamp* OXSTDCALL pclGetDescendant(int32_t nIndice) override;
  void OXSTDCALL FinChargement() override;
  // Counted from 1, in the container's order.
  CChamp* OXSTDCALL pclGetChampNumero(int32_t nNumero) override;
  void OXSTDCALL DeplaceChamp(CChamp* pclChamp, int32_t nIndice) override;
  void OXSTDCALL RetireArborescence(CChamp* pclChamp) override;
  void* OXSTDCALL pclGetInterfaceDescendant(int32_t nIndice) override;

 protected:
  CTableChampsConteneur() = default;
  ~CTableChampsConteneur() = default;
  // The object that holds the controls, and its container of them.
  virtual CObjet& ObjetTable() const = 0;
  virtual CConteneurChamps& ConteneurTable() const = 0;
};

#endif  // CONTROLS_BASE_CONTAINER_TABLE_H_
