// The slots that every style element's interface object shares, for the element kinds to build their own
// interface objects on, in this folder or in a control's, and the copy of an element's bytes into the VM's buffer.
#ifndef DRAW_ELEMENTS_ELEMENT_INTERFACE_BASE_H_
#define DRAW_ELEMENTS_ELEMENT_INTERFACE_BASE_H_

#include <string.h>

#include <type_traits>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/frame_interface.h>
#include <ox220obj/style_element_interface.h>

#include "core/containers/growable_array.h"

#include "draw/elements/style_element.h"

// Gives the VM's buffer the bytes (a buffer whose allocation fails stays as it is).
inline void CopieVersTampon(const CTampon& octets, ITampon* tampon) {
  if (!tampon) return;
  tampon->Alloue(octets.nTaille());
  if (tampon->nTaille == octets.nTaille() && octets.nTaille() != 0)
    memcpy(tampon->pDonnees, octets.pOctets(), octets.nTaille());
}

namespace ox::elements {
// Writes a value out through a pointer that the caller may leave null.
template <typename T>
void Sortie(T* destination, std::type_identity_t<T> valeur) {
  if (destination) *destination = valeur;
}
// A plain frame's interface object, with a reference added.
inline ICadre* pclCadre(CCadre& cadre) { return static_cast<ICadre*>(cadre.pclGetInterface()); }
}  // namespace ox::elements

// The slots that every element's interface object has, forwarding to an element of class `Element`.
template <class Interface, class Element>
class InterfaceElementDe : public Interface {
 public:
  explicit InterfaceElementDe(Element* element) : m_element(element) {}
  virtual ~InterfaceElementDe() = default;

  void OXTHISCALL Detruit() override { this->DetruitInterface(); }
  void OXTHISCALL AjouteReference() override { m_element->AjouteReference(); }
  void OXTHISCALL Libere() override { m_element->nLibereReference(); }
  void* OXTHISCALL pclGetElement() override { return m_element; }
  void OXTHISCALL SetNom(const wchar_t* nom) override { m_element->nom().Affecte(nom); }
  ICadreLibelle* OXTHISCALL pclGetInterfaceCadre() override { return m_element->pclGetInterfaceCadre(); }
  void OXTHISCALL SetOption(OXBOOL option) override { m_element->SetOption(option != 0); }
  OXBOOL OXTHISCALL bOption() override { return m_element->bOption(); }
  IParamAnimations* OXTHISCALL pclGetAnimations() override {
    CParamAnimations* animations = m_element->pclGetAnimations();
    animations->nAjouteReference();
    return animations;
  }
  const wchar_t* OXTHISCALL pszGetNom() override { return m_element->nom().pszOuVide(); }
  void OXTHISCALL Neutre10() override {}
  void OXTHISCALL Neutre11() override {}
  void OXTHISCALL Neutre12() override {}
  void OXTHISCALL Neutre13() override {}
  void OXTHISCALL Neutre14() override {}
  void OXTHISCALL Neutre15() override {}
  void OXTHISCALL Neutre16() override {}
  void OXTHISCALL DetruitInterface() override {
    m_element->OublieInterface(this);
    delete this;
  }

 protected:
  Element* m_element;
};

// The slots that the edit's table and the combo box's share, over an element that is an edit's or derives from it:
// the field frame, the states, the secondary text style, the field word, the image frame and name, and five
// neutral slots.
template <class Base>
class PartieSaisieDe : public Base {
 public:
  using Base::Base;
  ICadre* OXTHISCALL pclGetInterfaceCadreChamp() override {
    return ox::elements::pclCadre(this->m_element->cadreChamp);
  }
  IElementStyleEtats* OXTHISCALL pclGetInterfaceEtats() override {
    return static_cast<IElementStyleEtats*>(this->m_element->etats.pclGetInterface());
  }
  void OXTHISCALL SetStyleSecondaire(OXBOOL actif) override { this->m_element->SetStyleSecondaire(actif != 0); }
  OXBOOL OXTHISCALL bStyleSecondaire() override { return this->m_element->bStyleSecondaire(); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyleSecondaire() override {
    return this->m_element->bStyleSecondaire() ? this->m_element->pclGetStyleSecondaire()->pclGetInterface() : nullptr;
  }
  void OXTHISCALL SetMotChamp(int32_t mot) override { this->m_element->nMotChamp = mot; }
  int32_t OXTHISCALL nGetMotChamp() override { return this->m_element->nMotChamp; }
  ICadre* OXTHISCALL pclGetInterfaceCadreImage() override {
    return ox::elements::pclCadre(this->m_element->cadreImage);
  }
  const wchar_t* OXTHISCALL pszGetNomImage() override { return this->m_element->cadreImage.sImage.pszOuVide(); }
  void OXTHISCALL SetNomImage(const wchar_t* nom) override { this->m_element->SetNomImage(nom); }
  void OXTHISCALL Neutre35() override {}
  void OXTHISCALL Neutre36() override {}
  void OXTHISCALL Neutre37() override {}
  void OXTHISCALL Neutre38() override {}
  void OXTHISCALL Neutre39() override {}
};

#endif  // DRAW_ELEMENTS_ELEMENT_INTERFACE_BASE_H_
