/*
 * Forwards the interface object's calls to the knob it was built for, and reads or sets the knob's
 * colour directly in its style. The setters neither recompute the layout nor ask for a redraw.
 */
#include "controls/simple/slider/rotary_slider_interface.h"

#include "controls/simple/slider/rotary_slider.h"
#include "core/colours/colour.h"
#include "draw/elements/control_elements.h"

CInterfaceChampPotentiometreRotatif::CInterfaceChampPotentiometreRotatif(CChampPotentiometreRotatif& bouton)
    : CInterfaceChampPotentiometre(bouton) {}

CChampPotentiometreRotatif& CInterfaceChampPotentiometreRotatif::Bouton() const {
  // The cast holds because the constructor accepts no other kind of control.
  return static_cast<CChampPotentiometreRotatif&>(Champ());
}

// To be called before SetAngleFin, which fits the end angle to the start.
void CInterfaceChampPotentiometreRotatif::SetAngleDebut(int32_t nAngle) { Bouton().SetAngleDebut(nAngle); }
void CInterfaceChampPotentiometreRotatif::SetAngleFin(int32_t nAngle) { Bouton().SetAngleFin(nAngle); }
void CInterfaceChampPotentiometreRotatif::SetRotation(int32_t nRotation) { Bouton().SetRotation(nRotation); }
void CInterfaceChampPotentiometreRotatif::SetGenreIndicateur(int32_t nGenre) { Bouton().SetGenreIndicateur(nGenre); }

void CInterfaceChampPotentiometreRotatif::SetCouleurBouton(uint32_t nCouleur) {
  // The view fills the dot indicator with this colour; the line indicator does not use it. Without
  // a style the call does nothing.
  if (CElementStyleCurseurRotatif* pclStyle = Bouton().pclGetStyleRotatif()) pclStyle->cadre2.nCouleurFond = nCouleur;
}

int32_t CInterfaceChampPotentiometreRotatif::nGetRotation() { return Bouton().nGetRotation(); }
int32_t CInterfaceChampPotentiometreRotatif::nGetAngleDebut() { return Bouton().nGetAngleDebut(); }
int32_t CInterfaceChampPotentiometreRotatif::nGetAngleFin() { return Bouton().nGetAngleFin(); }
int32_t CInterfaceChampPotentiometreRotatif::nGetGenreIndicateur() { return Bouton().nGetGenreIndicateur(); }

uint32_t CInterfaceChampPotentiometreRotatif::nGetCouleurBouton() {
  const CElementStyleCurseurRotatif* pclStyle = Bouton().pclGetStyleRotatif();
  // Without a style the default colour code is answered.
  return pclStyle ? pclStyle->cadre2.nCouleurFond : ox::kCouleurDefaut;
}

OXBOOL CInterfaceChampPotentiometreRotatif::bLitDescription(const uint8_t* pOctets, int32_t nTaille) {
  return Bouton().bLitDescriptionTampon(pOctets, nTaille) ? OXTRUE : OXFALSE;
}

int32_t CInterfaceChampPotentiometreRotatif::nEcritDescription(uint8_t* pOctets, int32_t nCapacite) {
  // A null buffer is allowed and gives the size needed.
  return Bouton().nEcritDescriptionTampon(pOctets, nCapacite);
}

void CInterfaceChampPotentiometreRotatif::DetruitInterfaceRotatif(uint32_t nDrapeaux) {
  // Only bit 0 asks for deletion; without it the object stays alive.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
