// The interface object of the elements that hold controls without being windowed controls (the caret-and-
// selection element, the pane containers, the list's sub-control): a type table and a common table of container
// operations over the element's own children. Other modules call both by place. Calling convention: stdcall with
// the object first (our choice, as for the control reference). Slots not named here forward to element
// operations that the library has not built yet; they keep their numbers and answer 0 until they are named.
#ifndef OX220OBJ_CONTAINER_ELEMENT_INTERFACE_H
#define OX220OBJ_CONTAINER_ELEMENT_INTERFACE_H

#include <ox220obj/abi.h>

class CChamp;  // a control of the library; opaque to the host
class CObjet;  // the library's root object; opaque to the host
class ITampon;
class IElementStyleCommun;  // <ox220obj/style_element_interface.h>

// The common table: the element's children.
class IElementsConteneur {
 public:
  OX_SLOTS_BEGIN();
  // Deletes the interface object; the element is not touched.
  OX_SLOT(0) virtual void OXSTDCALL Detruit() = 0;
  // Add and drop a reference of the element (the interface object has no count of its own).
  OX_SLOT(1) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_SLOT(3) virtual CObjet* OXSTDCALL pclGetElement() = 0;
  OX_SLOT(4) virtual int32_t OXSTDCALL nGetNbChamps() = 0;
  // The child at a position of the list (from 0), or null.
  OX_SLOT(5) virtual CChamp* OXSTDCALL pclGetChamp(int32_t nIndice) = 0;
  // The interface object of that child, with one reference of it, or null.
  OX_SLOT(6) virtual void* OXSTDCALL pclGetInterfaceChamp(int32_t nIndice) = 0;
  OX_SLOT(7) virtual CChamp* OXSTDCALL pclChercheParNom(const wchar_t* pszNom) = 0;
  OX_SLOT(8) virtual void OXSTDCALL AjouteChampSimple(CChamp* pclChamp) = 0;
  OX_SLOT(9) virtual void OXSTDCALL RetireChamp(CChamp* pclChamp) = 0;
  // Children and their descendants, depth first.
  OX_SLOT(10) virtual int32_t OXSTDCALL nCompteChamps() = 0;
  OX_SLOT(11) virtual CChamp* OXSTDCALL pclGetDescendant(int32_t nIndice) = 0;
  OX_SLOT(12) virtual void OXSTDCALL FinChargement() = 0;
  // The child at a position counted from 1; null outside 1 to the number of children.
  OX_SLOT(13) virtual CChamp* OXSTDCALL pclGetChampNumero(int32_t nNumero) = 0;
  OX_SLOT(14) virtual void OXSTDCALL DeplaceChamp(CChamp* pclChamp, int32_t nIndice) = 0;
  // Removes a control with the controls that it hosts.
  OX_SLOT(15) virtual void OXSTDCALL RetireArborescence(CChamp* pclChamp) = 0;
  OX_SLOT(16) virtual void* OXSTDCALL pclGetInterfaceDescendant(int32_t nIndice) = 0;
  OX_RESERVED_4(OXSTDCALL, 17);
  OX_SLOTS_END(21);

 protected:
  IElementsConteneur() = default;
  IElementsConteneur(const IElementsConteneur&) = default;
  ~IElementsConteneur() = default;
};

// The type table.
class IElementConteneurType {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual void OXSTDCALL Detruit() = 0;
  OX_SLOT(1) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_SLOT(3) virtual CObjet* OXSTDCALL pclGetElement() = 0;
  OX_SLOT(4) virtual const wchar_t* OXSTDCALL pszGetNom() = 0;
  OX_SLOT(5) virtual void OXSTDCALL SetNom(const wchar_t* pszNom) = 0;
  OX_SLOT(6) virtual uint64_t OXSTDCALL nGetIdUnique() = 0;
  OX_SLOT(7) virtual void OXSTDCALL NouvelIdentifiant() = 0;
  OX_RESERVED_2(OXSTDCALL, 8);
  OX_RESERVED_1(OXSTDCALL, 10);
  OX_RESERVED_1(OXSTDCALL, 11);
  OX_RESERVED_32(OXSTDCALL, 12);
  OX_RESERVED_16(OXSTDCALL, 44);
  OX_RESERVED_8(OXSTDCALL, 60);
  OX_RESERVED_2(OXSTDCALL, 68);
  // The element, as slot 3.
  OX_SLOT(70) virtual CObjet* OXSTDCALL pclGetObjet() = 0;
  OX_RESERVED_16(OXSTDCALL, 71);
  OX_RESERVED_8(OXSTDCALL, 87);
  OX_RESERVED_4(OXSTDCALL, 95);
  OX_RESERVED_2(OXSTDCALL, 99);
  OX_RESERVED_1(OXSTDCALL, 101);
  // The element's size at the host's zoom and DPI, and a new one in the same units.
  OX_SLOT(102) virtual void OXSTDCALL GetTaille(int32_t* pnLargeur, int32_t* pnHauteur) = 0;
  OX_SLOT(103) virtual void OXSTDCALL SetTaille(int32_t nLargeur, int32_t nHauteur) = 0;
  // The style value of the element's style element.
  OX_SLOT(104) virtual void OXSTDCALL GetValeurStyle(int32_t* pnValeur) = 0;
  OX_SLOT(105) virtual void OXSTDCALL SetValeurStyle(int32_t nValeur) = 0;
  OX_SLOT(106) virtual int32_t OXSTDCALL nGetValeur1() = 0;
  // The interface object of the element's style element, with one reference of the style element; null
  // without one.
  OX_SLOT(107) virtual IElementStyleCommun* OXSTDCALL pclGetInterfaceStyle() = 0;
  // The element's frame description as bytes, and back; reading it back gives the frames their owner again.
  OX_SLOT(108) virtual void OXSTDCALL GetCadre(ITampon* pclTampon) = 0;
  OX_SLOT(109) virtual void OXSTDCALL SetCadre(ITampon* pclTampon) = 0;
  OX_SLOT(110) virtual void OXSTDCALL SetValeur2(int32_t nValeur) = 0;
  OX_SLOT(111) virtual int32_t OXSTDCALL nGetValeur2() = 0;
  // Deleting destructor: frees the object when bit 0 of the flags is set.
  OX_SLOT(112) virtual void OXSTDCALL DetruitAvec(uint32_t nFlags) = 0;
  OX_SLOTS_END(113);

 protected:
  IElementConteneurType() = default;
  IElementConteneurType(const IElementConteneurType&) = default;
  ~IElementConteneurType() = default;
};

#endif  // OX220OBJ_CONTAINER_ELEMENT_INTERFACE_H
