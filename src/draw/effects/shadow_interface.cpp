// The reference count and the interface object of a drop shadow: each slot forwards to the shadow.
#include <ox220obj/shadow_interface.h>

#include "draw/effects/drop_shadow.h"

namespace {
// Holds the shadow by a plain pointer and takes no reference of its own; AjouteReference and
// Libere act on the shadow's count.
class InterfaceOmbre final : public IOmbre {
 public:
  explicit InterfaceOmbre(COmbrePortee* ombre) : m_ombre(ombre) {}
  void OXTHISCALL Detruit() override { DetruitInterface(); }
  void OXTHISCALL AjouteReference() override { m_ombre->AjouteReference(); }
  void OXTHISCALL Libere() override { m_ombre->nLibereReference(); }
  void* OXTHISCALL pclGetOmbre() override { return m_ombre; }
  void OXTHISCALL SetIntensite(int32_t intensite) override { m_ombre->SetIntensite(intensite); }
  int32_t OXTHISCALL nGetIntensite() override { return m_ombre->nIntensite; }
  void OXTHISCALL SetTailleFlou(int32_t taille) override { m_ombre->SetTailleFlou(taille); }
  int32_t OXTHISCALL nGetTailleFlou() override { return m_ombre->nTailleFlou; }
  // The shadow sets both offsets together, so the other axis is passed back unchanged.
  void OXTHISCALL SetDecalageX(int32_t x) override { m_ombre->SetDecalage(x, m_ombre->nDecalageY); }
  int32_t OXTHISCALL nGetDecalageX() override { return m_ombre->nDecalageX; }
  void OXTHISCALL SetDecalageY(int32_t y) override { m_ombre->SetDecalage(m_ombre->nDecalageX, y); }
  int32_t OXTHISCALL nGetDecalageY() override { return m_ombre->nDecalageY; }
  void OXTHISCALL DetruitInterface() override {
    // The shadow must forget this object before the delete, or pclGetInterface would hand out a
    // freed pointer.
    m_ombre->OublieInterface(this);
    delete this;
  }

 private:
  COmbrePortee* m_ombre;
};
}  // namespace

int32_t COmbrePortee::nLibereReference() {
  const int32_t reste = --m_references;
  // The result comes from the local copy, since the members are gone after the delete.
  if (reste == 0) delete this;
  return reste;
}

// Makes the interface on first use and shares it afterwards. The reference added per call is given
// back through Libere.
IOmbre* COmbrePortee::pclGetInterface() {
  if (!m_interface) m_interface = new InterfaceOmbre(this);
  AjouteReference();
  return m_interface;
}

void COmbrePortee::OublieInterface(IOmbre* face) {
  if (m_interface == face) m_interface = nullptr;
}
