/*
 * Paints the background of a small button through a frame built for one call: the frame is
 * prepared for the state, then given its rectangle, then drawn. Resting and greyed buttons keep
 * the caller's flat colour, while pressed and hot ones add a three-colour gradient and a rounded
 * outline.
 */
#include "controls/simple/button/small_button_frame.h"

#include "draw/fills/fill.h"
#include "draw/frames/frame_style.h"

void PrepareCadreBouton(CCadre& cadre, uint32_t nCouleur, int32_t nEtat) {
  cadre.SetGenre(ox::kFrameBackground);
  cadre.nCouleurFond = nCouleur;
  if (nEtat != ox::kSmallButtonPressed && nEtat != ox::kSmallButtonHot) return;
  cadre.SetAvecFond(true);
  CFond* pclFond = cadre.pclGetFond();
  pclFond->SetNombreCouleurs(3);
  pclFond->SetCouleur1(ox::kSmallButtonFirstColour);
  pclFond->SetCouleur2(ox::kSmallButtonSecondColour);
  pclFond->SetCouleurIntermediaire(0, ox::kSmallButtonMiddleColour, ox::kSmallButtonMiddlePosition);
  // Pressed: the whole gradient is recoloured from the deeper colour, keeping its light-and-dark profile.
  if (nEtat == ox::kSmallButtonPressed) pclFond->SetCouleur(ox::kSmallButtonPressedColour);
  // The rounded kind replaces the plain one set at the top, so this must stay after the early
  // return.
  cadre.SetGenre(ox::kFrameRoundedClipped);
  cadre.nCouleurLigne = ox::kSmallButtonLineColour;
  cadre.nCouleur2 = ox::kSmallButtonLineColour;
}

void DessineCadreBouton(const uint32_t& nCouleur, CContexteDessin& contexte, int32_t nGauche, int32_t nHaut,
                        int32_t nDroite, int32_t nBas, int32_t nEtat) {
  CCadre cadre(ox::kFrameBackground);
  PrepareCadreBouton(cadre, nCouleur, nEtat);
  cadre.SetRect(nGauche, nHaut, nDroite, nBas);
  cadre.Dessine(contexte);
}
