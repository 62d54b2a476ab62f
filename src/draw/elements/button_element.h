// The button's style: for each of four states a frame, a text style and two extra-parameter records; two
// image parameter sets; a background mode that may be a nine-zone image; per-state values and colours.
#ifndef DRAW_ELEMENTS_BUTTON_ELEMENT_H_
#define DRAW_ELEMENTS_BUTTON_ELEMENT_H_

#include <memory>

#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/images/image_parameters.h"
#include "draw/text/text_style.h"

namespace ox {
constexpr uint32_t kVersionBouton = 272;
constexpr uint32_t kVersionBoutonAncienne = 255;
constexpr uint32_t kVersionBoutonMax = 513;
constexpr int32_t kEtatsBouton = 4;
constexpr int32_t kReglagesSupplementaires = 10;
enum ModeFondBouton : int32_t { kFondBouton0 = 0, kFondBouton1 = 1, kFondBouton2 = 2, kFondNeufZones = 3 };
}  // namespace ox

// The extra parameters of one button state: ten settings, recorded as ten words.
struct CParamSupplementairesBouton {
  int32_t reglages[ox::kReglagesSupplementaires] = {};
  void Ecrit(CFluxMemoire& stream) const;
  void Lit(CFluxMemoire& stream);
};

// One state of a button: its frame, its text style and two extra-parameter records.
struct EtatBouton {
  explicit EtatBouton(CSourceDPI* source) : style(source) {}
  CCadre cadre;
  CStyleTexte style;
  CParamSupplementairesBouton supplement1;
  CParamSupplementairesBouton supplement2;
  int32_t valeur1 = 0;
  int32_t valeur2 = 1;
};

namespace ox {
// The nine-zone image may be held by others through its interface object: it goes with its last reference.
struct LibereImageCadre {
  void operator()(CImageCadre* cadre) const { cadre->nLibere(); }
};
}  // namespace ox

class CElementStyleBouton : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  // Buttons hand out no interface of their frame with caption.
  ICadreLibelle* pclGetInterfaceCadre() override { return nullptr; }
  explicit CElementStyleBouton(CSourceDPI* source);
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) override;
  void SetModeFond(int32_t mode);
  void CreeImageCadre();
  void SetExtras(bool on);
  void SetEspacementTexte(int32_t length) { m_espacement = length; }
  int32_t nGetEspacementTexte() const { return m_espacement; }
  EtatBouton& etat(int32_t n) { return *m_etats[size_t(n)]; }

  CParamImage image1;
  CParamImage image2;
  int32_t nReglage1 = 2;
  int32_t nReglage2 = 1;
  int32_t nReglage3 = 1;
  uint32_t nCouleurContour = 0;
  int32_t nReglage4 = 1;
  int32_t nModeFond = ox::kFondBouton0;
  std::unique_ptr<CImageCadre, ox::LibereImageCadre> imageCadre;
  int32_t bDrapeau5 = 0;
  int32_t nReglage6 = 0;
  int32_t nMargeH = 0;
  int32_t nMargeV = 0;
  uint32_t nCouleurSeparateur = 0;
  int32_t nOpaciteSeparateur = 120;
  int32_t nReglage10 = 0;
  int32_t bExtras = 0;

 private:
  std::unique_ptr<EtatBouton> m_etats[ox::kEtatsBouton];
  int32_t m_espacement = 0;
};

#endif  // DRAW_ELEMENTS_BUTTON_ELEMENT_H_
