// The interface object of a button's state frames: each slot sets all four states at once, or hands out the
// interface object of one state's frame or caption style.
#include <ox220obj/button_frames_interface.h>

#include <utility>

#include <ox220obj/frame_interface.h>

#include "draw/frames/button_frames.h"
#include "draw/text/text_style_interface.h"

namespace {
// Adapter that holds only a pointer to the frames. Reference counting is passed on to them, so
// Libere does not delete this object.
class InterfaceCadresBouton final : public ICadresBouton {
 public:
  explicit InterfaceCadresBouton(CCadresBouton* cadres) : m_cadres(cadres) {}
  void OXTHISCALL Detruit() override { DetruitInterface(); }
  void OXTHISCALL AjouteReference() override { m_cadres->AjouteReference(); }
  void OXTHISCALL Libere() override { m_cadres->Libere(); }
  void* OXTHISCALL pclGetCadres() override { return m_cadres; }
  ICadre* OXTHISCALL pclGetInterfaceCadre(int32_t etat) override {
    // The index is checked here because cadre() uses it on the array unchecked.
    if (!bEtat(etat)) return nullptr;
    // A state frame is a plain frame: its interface object is a frame's.
    return static_cast<ICadre*>(m_cadres->cadre(etat).pclGetInterface());
  }
  void OXTHISCALL SetGenre(int32_t genre) override { m_cadres->SetGenre(genre); }
  void OXTHISCALL SetLargeur(int32_t largeur) override { m_cadres->SetLargeur(largeur); }
  void OXTHISCALL SetCouleurFond(uint32_t couleur) override { m_cadres->SetCouleurFond(couleur); }
  void OXTHISCALL SetCouleurs(uint32_t ligne, uint32_t seconde) override {
    for (int32_t etat = 0; etat < ox::kButtonStates; ++etat) {
      m_cadres->cadre(etat).nCouleurLigne = ligne;
      m_cadres->cadre(etat).nCouleur2 = seconde;
    }
  }
  void OXTHISCALL SetCouleur(uint32_t couleur) override { m_cadres->SetCouleur(couleur); }
  void OXTHISCALL GetRectInterieur(const RECT* rect, RECT* interieur) override {
    // If either pointer is null the output is left untouched.
    if (rect && interieur) m_cadres->GetRectInterieur(*rect, interieur);
  }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyle(int32_t etat) override {
    CStyleTexte* style = m_cadres->pclGetStyle(etat);
    return style ? style->pclGetInterface() : nullptr;
  }
  void OXTHISCALL SetCouleurTexte(uint32_t couleur) override {
    PourChaqueStyle([=](CStyleTexte& style) { style.SetCouleur(couleur); });
  }
  void OXTHISCALL SetCouleurFondTexte(uint32_t couleur) override {
    PourChaqueStyle([=](CStyleTexte& style) { style.SetCouleurFond(couleur); });
  }
  void OXTHISCALL SetAlignement(uint32_t vertical, uint32_t horizontal) override {
    PourChaqueStyle([=](CStyleTexte& style) { style.SetAlignement(vertical, horizontal); });
  }
  void OXTHISCALL SetLogFont(const LOGFONTW* police) override {
    // The lambda captures only the pointer, which is enough because it runs for all four styles
    // before this call returns.
    if (police) PourChaqueStyle([=](CStyleTexte& style) { style.SetLogFont(police); });
  }
  void OXTHISCALL SetMultiligne(OXBOOL multiligne) override {
    PourChaqueStyle([=](CStyleTexte& style) { style.SetMultiligne(multiligne != 0); });
  }
  // State 0 answers for all four, although a single style can be changed through its own interface
  // object.
  OXBOOL OXTHISCALL bMultiligne() override { return m_cadres->pclGetStyle(0)->bMultiligne(); }
  void OXTHISCALL Neutre18() override {}
  void OXTHISCALL DetruitInterface() override {
    // The owner must forget this object before it is deleted, or its next pclGetInterface would
    // return a dangling pointer. No member may be used after the delete.
    m_cadres->OublieInterface(this);
    delete this;
  }

 private:
  static bool bEtat(int32_t etat) { return etat >= 0 && etat < ox::kButtonStates; }
  template <class Action>
  void PourChaqueStyle(Action action) {
    // The result needs no null test, because the loop stays within 0 to 3.
    for (int32_t etat = 0; etat < ox::kButtonStates; ++etat) action(*m_cadres->pclGetStyle(etat));
  }

  // Not owned; the destructor of the frames destroys this object, so the pointer outlives its use.
  CCadresBouton* m_cadres;
};
}  // namespace

CCadresBouton::~CCadresBouton() {
  // The member is emptied before Detruit, which calls back into OublieInterface; that call then
  // finds null and changes nothing.
  if (ICadresBouton* face = std::exchange(m_interface, nullptr)) face->Detruit();
}

ICadresBouton* CCadresBouton::pclGetInterface() {
  if (!m_interface) m_interface = new InterfaceCadresBouton(this);
  // Each request adds a reference, even when the object already exists, so each needs its own
  // Libere.
  AjouteReference();
  return m_interface;
}

void CCadresBouton::OublieInterface(ICadresBouton* face) {
  // An object other than the current one leaves the pointer as it is.
  if (m_interface == face) m_interface = nullptr;
}
