// The interface object of a fill: each slot forwards to the fill.
#include <ox220obj/fill_interface.h>

#include <utility>

#include "draw/fills/fill.h"

namespace {
// Holds a plain pointer to the fill and no reference of its own. The fill keeps at most one such
// object and destroys it in its destructor.
class InterfaceFond final : public IFond {
 public:
  explicit InterfaceFond(CFond* fond) : m_fond(fond) {}
  void OXTHISCALL Detruit() override { DetruitInterface(); }
  void OXTHISCALL AjouteReference() override { m_fond->AjouteReference(); }
  // The last release deletes the fill, and its destructor deletes this object too, so nothing may
  // use the object after this call.
  void OXTHISCALL Libere() override { m_fond->nLibere(); }
  void* OXTHISCALL pclGetFond() override { return m_fond; }
  void OXTHISCALL SetCouleur1(uint32_t couleur) override { m_fond->SetCouleur1(couleur); }
  uint32_t OXTHISCALL nGetCouleur1() override { return m_fond->nCouleur1; }
  void OXTHISCALL SetCouleur2(uint32_t couleur) override { m_fond->SetCouleur2(couleur); }
  uint32_t OXTHISCALL nGetCouleur2() override { return m_fond->nCouleur2; }
  void OXTHISCALL SetAngle(int32_t angle) override { m_fond->SetAngle(angle); }
  int32_t OXTHISCALL nGetAngle() override { return m_fond->nAngle; }
  int32_t OXTHISCALL nGetNombreCouleurs() override { return m_fond->nGetNombreCouleurs(); }
  void OXTHISCALL SetNombreCouleurs(int32_t nombre) override { m_fond->SetNombreCouleurs(nombre); }
  void OXTHISCALL SetCouleurIntermediaire(int32_t index, uint32_t couleur, int32_t position) override {
    m_fond->SetCouleurIntermediaire(index, couleur, position);
  }
  void OXTHISCALL GetCouleurIntermediaire(int32_t index, uint32_t* couleur, int32_t* position) override {
    m_fond->GetCouleurIntermediaire(index, couleur, position);
  }
  void OXTHISCALL DetruitInterface() override {
    // The fill must forget the object before it is deleted; a later pclGetInterface then makes a
    // new one.
    m_fond->OublieInterface(this);
    delete this;
  }

 private:
  CFond* m_fond;
};
}  // namespace

CFond::~CFond() {
  // The member is cleared first, so the OublieInterface call that comes back from Detruit finds
  // nothing left to clear.
  if (IFond* face = std::exchange(m_interface, nullptr)) face->Detruit();
}

// Every call adds a reference to the fill, even when the object already exists, and the caller has
// to release it.
IFond* CFond::pclGetInterface() {
  if (!m_interface) m_interface = new InterfaceFond(this);
  AjouteReference();
  return m_interface;
}

void CFond::OublieInterface(IFond* face) {
  if (m_interface == face) m_interface = nullptr;
}
