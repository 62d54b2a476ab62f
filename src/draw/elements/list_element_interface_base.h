// The list's part of the interface objects of every list-like style element (slots 17 to 40: the default row, the
// row frame, the states), for the element kinds to build their own on, in this folder or in a control's.
#ifndef DRAW_ELEMENTS_LIST_ELEMENT_INTERFACE_BASE_H_
#define DRAW_ELEMENTS_LIST_ELEMENT_INTERFACE_BASE_H_

#include <ox220obj/frame_interface.h>
#include <ox220obj/list_element_interface.h>
#include <ox220obj/text_style_interface.h>

#include "draw/elements/element_interface_base.h"
#include "draw/elements/list_element.h"
#include "draw/text/text_style_interface.h"

namespace ox::elements {
inline ICadreLibelle* pclCadreLibelle(CCadreLibelle& cadre) {
  return static_cast<ICadreLibelle*>(cadre.pclGetInterface());
}
inline IStyleTexte* pclStyle(CStyleTexte& style) { return style.pclGetInterface(); }
inline IElementStyleEtats* pclEtats(CElementStyleEtats& etats) {
  return static_cast<IElementStyleEtats*>(etats.pclGetInterface());
}

// Slots 17 to 40: the list's part of every list-like kind.
template <class Interface, class Element>
class InterfaceListeDe : public InterfaceElementDe<Interface, Element> {
 public:
  using InterfaceElementDe<Interface, Element>::InterfaceElementDe;
  ICadre* OXTHISCALL pclGetInterfaceCadreLigne() override { return pclCadre(this->m_element->cadreLigne); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyleNormal() override { return pclStyle(this->m_element->ligne.styleNormal); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyleSecond() override { return pclStyle(this->m_element->ligne.styleSecond); }
  IElementStyleEtats* OXTHISCALL pclGetInterfaceEtats() override { return pclEtats(this->m_element->etats); }
  int32_t OXTHISCALL nGetHauteurLigne() override { return this->m_element->nGetHauteurLigne(); }
  void OXTHISCALL SetHauteurLigne(int32_t hauteur) override { this->m_element->SetHauteurLigne(hauteur); }
  int32_t OXTHISCALL SetMargeTexte(int32_t marge) override { return this->m_element->SetMargeTexte(marge); }
  int32_t OXTHISCALL nGetMargeTexte() override { return this->m_element->nGetMargeTexte(); }
  void OXTHISCALL Neutre25() override {}
  void OXTHISCALL Neutre26() override {}
  void OXTHISCALL Neutre27() override {}
  void OXTHISCALL Neutre28() override {}
  void OXTHISCALL Neutre29() override {}
  void OXTHISCALL Neutre30() override {}
  void OXTHISCALL Neutre31() override {}
  void OXTHISCALL Neutre32() override {}
  void OXTHISCALL Neutre33() override {}
  void OXTHISCALL Neutre34() override {}
  void OXTHISCALL Neutre35() override {}
  void OXTHISCALL Neutre36() override {}
  void OXTHISCALL Neutre37() override {}
  void OXTHISCALL Neutre38() override {}
  void OXTHISCALL Neutre39() override {}
  void OXTHISCALL Neutre40() override {}
};
}  // namespace ox::elements

#endif  // DRAW_ELEMENTS_LIST_ELEMENT_INTERFACE_BASE_H_
