// The style of a check box (and of the options of a radio button group): the box's frame and colours, its
// text styles, its size, an optional picture, and the settings of its option layout.
#ifndef DRAW_ELEMENTS_CHECK_BOX_ELEMENT_H_
#define DRAW_ELEMENTS_CHECK_BOX_ELEMENT_H_

#include "core/colours/colour.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"
#include "draw/images/image_parameters.h"
#include "draw/text/text_style.h"

namespace ox {
constexpr uint8_t kVersionInterrupteur = 24;
constexpr uint8_t kVersionInterrupteurCouleurs = 10;
constexpr uint8_t kVersionInterrupteurDrapeau = 16;
constexpr uint8_t kVersionInterrupteurBloc = 17;
constexpr uint8_t kVersionInterrupteurNombre = 18;
constexpr uint8_t kVersionInterrupteurCouleur5 = 19;
constexpr uint8_t kVersionInterrupteurImage = 20;
constexpr uint8_t kVersionInterrupteurRect = 21;
constexpr uint8_t kVersionInterrupteurMot5 = 22;
constexpr uint8_t kVersionInterrupteurPlacement = 23;
constexpr int32_t kTailleInterrupteurAncienne = 64;
}  // namespace ox

class CElementStyleInterrupteur : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  explicit CElementStyleInterrupteur(CSourceDPI* source);
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) override;
  const int32_t* pnGetEvenementsAnimation() const override;
  void Copie(const CElementStyleInterrupteur& source);
  void SetCouleur3(uint32_t colour);
  void SetNombre(int32_t count) { nNombre = count < 1 ? 1 : count; }

  int32_t nGenre = 3;
  CCadre cadre1;
  uint32_t nCouleur1 = ox::kCouleurTexteBouton;
  uint32_t nCouleur2 = ox::kCouleurFondFenetre;
  CStyleTexte style1;
  uint32_t nCouleur3 = ox::kCouleur3DClair;
  uint32_t nCouleur4 = ox::kCouleur3DOmbre;
  int32_t nDrapeau1 = 1;
  CCadre cadre2;
  CStyleTexte style2;
  int32_t nMot1 = 0;
  int32_t nMot2 = 0;
  int32_t nTaille = 0;
  int32_t nMot3 = 0;
  CParamImage image;
  uint32_t nCouleur5 = ox::kCouleurTexteSelection;
  int32_t nNombre = 1;
  CChaine sImage;
  uint32_t nCouleur6 = ox::kCouleurDefaut2;
  RECT rect = {};
  int32_t nMot4 = 0;
  int32_t nMot5 = 2;
  uint32_t nCouleur7 = ox::kCouleurNonFixee;  // not recorded
  int32_t nMot6 = 0;
};

#endif  // DRAW_ELEMENTS_CHECK_BOX_ELEMENT_H_
