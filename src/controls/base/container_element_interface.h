// CInterfaceElementPositionSelection: the interface object of the elements that hold controls.
#ifndef CONTROLS_BASE_CONTAINER_ELEMENT_INTERFACE_H_
#define CONTROLS_BASE_CONTAINER_ELEMENT_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/container_element_interface.h>

#include "controls/base/container_table.h"

class CChamp;
class CConteneurChamps;
class CElementStyle;

namespace ox {

// What the interface object reads of its element: the element's control interface and child container, the
// control that hosts it, its size at 96 dpi, its style element (frame description and one style value) and two
// further values. The caret-and-selection element, the pane containers and the list's sub-control give it.
class IElementConteneur {
 public:
  virtual CChamp& ChampElement() = 0;
  virtual CConteneurChamps& ConteneurElement() = 0;
  virtual CChamp* pclGetHote() = 0;
  virtual SIZE& Taille96() = 0;
  // Null while the element has no style element.
  virtual CElementStyle* pclGetStyleElement() = 0;
  virtual int32_t& nValeurStyle() = 0;
  virtual int32_t& nValeur1() = 0;
  virtual int32_t& nValeur2() = 0;

 protected:
  ~IElementConteneur() = default;
};

}  // namespace ox

// The interface object {type table, common table, element} that hands such an element to other modules. Almost
// every operation forwards to the element unchanged; it holds no reference of its own (its reference operations
// are the element's), and must not outlive the element, which makes it and frees it.
class CInterfaceElementPositionSelection : public IElementConteneurType, public CTableChampsConteneur {
 public:
  explicit CInterfaceElementPositionSelection(ox::IElementConteneur& element) : m_pclElement(&element) {}
  CInterfaceElementPositionSelection(const CInterfaceElementPositionSelection&) = delete;
  CInterfaceElementPositionSelection& operator=(const CInterfaceElementPositionSelection&) = delete;
  virtual ~CInterfaceElementPositionSelection() = default;

  IElementsConteneur* pclGetTableCommune() { return this; }

  // Both tables.
  void OXSTDCALL Detruit() override;
  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  CObjet* OXSTDCALL pclGetElement() override;

  // The type table.
  const wchar_t* OXSTDCALL pszGetNom() override;
  void OXSTDCALL SetNom(const wchar_t* pszNom) override;
  uint64_t OXSTDCALL nGetIdUnique() override;
  void OXSTDCALL NouvelIdentifiant() override;
  CObjet* OXSTDCALL pclGetObjet() override { return pclGetElement(); }
  void OXSTDCALL GetTaille(int32_t* pnLargeur, int32_t* pnHauteur) override;
  void OXSTDCALL SetTaille(int32_t nLargeur, int32_t nHauteur) override;
  void OXSTDCALL GetValeurStyle(int32_t* pnValeur) override;
  void OXSTDCALL SetValeurStyle(int32_t nValeur) override;
  int32_t OXSTDCALL nGetValeur1() override;
  IElementStyleCommun* OXSTDCALL pclGetInterfaceStyle() override;
  void OXSTDCALL GetCadre(ITampon* pclTampon) override;
  void OXSTDCALL SetCadre(ITampon* pclTampon) override;
  void OXSTDCALL SetValeur2(int32_t nValeur) override;
  int32_t OXSTDCALL nGetValeur2() override;
  void OXSTDCALL DetruitAvec(uint32_t nFlags) override;

  // The common table: the element's children (`CTableChampsConteneur`).

 private:
  CObjet& ObjetTable() const override;
  CConteneurChamps& ConteneurTable() const override;
  CChamp& Champ() const;
  CConteneurChamps& Conteneur() const;
  // The host is told the old and new sizes: with a native window it lays out again.
  void SignaleTailleHote();

  ox::IElementConteneur* m_pclElement;  // no reference: the element owns this object
};

#endif  // CONTROLS_BASE_CONTAINER_ELEMENT_INTERFACE_H_
