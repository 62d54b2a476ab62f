// The style elements of sliders, rotary sliders, spin frames, toolboxes, spin buttons and containers.
#ifndef DRAW_ELEMENTS_CONTROL_ELEMENTS_H_
#define DRAW_ELEMENTS_CONTROL_ELEMENTS_H_

#include "core/colours/colour.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/frames/frame_style.h"
#include "draw/images/image_parameters.h"
#include "draw/text/text_style.h"
#include "draw/text/text_style_image.h"

namespace ox {
constexpr uint32_t kSousVersionCurseur = 2;
constexpr uint32_t kVersionOnglet = 602;
constexpr uint32_t kMarqueSpinSansTexte = ox::kCouleurNonFixee;
constexpr uint32_t kMarqueSpinTexte = 0xFBADC0DF;
constexpr uint32_t kVersionConteneurBase = 12026;
constexpr uint32_t kVersionConteneurBaseEtats = 12025;
constexpr uint32_t kVersionElementConteneurBase = 7004;
}  // namespace ox

// The slider's style: two image parameter sets, a colour, a frame and the thumb's frame.
class CElementStyleCurseur : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  explicit CElementStyleCurseur(CSourceDPI* source);
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  CParamImage image1;
  CParamImage image2;
  uint32_t nCouleur = ox::kCouleurTexteBouton;
  CCadre cadre1;
  CCadre cadre2;             // the thumb
  CParamImage imageCurseur;  // the thumb frame's own display parameters, a copy of image2 after reading
};

// The rotary slider's style: the slider's and three words.
class CElementStyleCurseurRotatif : public CElementStyleCurseur {
 public:
  IElementStyleCommun* CreeInterface() override;
  explicit CElementStyleCurseurRotatif(CSourceDPI* source) : CElementStyleCurseur(source) {}
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  int32_t nMot1 = 4;  // the width of the knob's shaded ring
  int32_t nMot2 = 1;  // the knob's rim is drawn
  int32_t nMot3 = 0;  // an arc joins the outer ticks
  // Set while the control's description goes through a buffer as a slider's: the control then reports type 12.
  bool bSerialisation = false;
};

// The spin frame: a scroll bar style with one more frame, which is not recorded.
class CElementStyleAscenseurCadre : public CElementStyleEtats {
 public:
  explicit CElementStyleAscenseurCadre(CSourceDPI* source);
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  CCadre cadreSpin;
};

// The toolbox's style: two text styles with their pictures' display parameters, three frames and four words.
class CElementStyleOnglet : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  explicit CElementStyleOnglet(CSourceDPI* source);
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) override;
  CStyleTexteImage style1;
  CStyleTexteImage style2;
  CCadre cadre1;
  CCadre cadre2;
  int32_t nMot1 = 2;
  int32_t nMot2 = 2;
  CCadre cadre3;
  int32_t nMot3 = 0;
  int32_t nMot4 = 1;
};

// The spin button's style: four colours and a text.
class CElementStyleSpin : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  explicit CElementStyleSpin(CSourceDPI* source);
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void SetCouleur2(uint32_t colour);
  uint32_t nCouleur1 = ox::kCouleur3DFace;
  uint32_t nCouleur2 = ox::kCouleur3DClair;
  uint32_t nCouleur3 = ox::kCouleur3DOmbre;
  uint32_t nCouleur4 = ox::kCouleurTexteBouton;
  bool bAncienneDescription = false;
  CChaine sTexte;
  CCadre cadreSpin;  // not recorded
};

// The container control's style: a scroll bar style and a colour.
class CElementStyleConteneurBase : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  // The base's owner walk, then the embedded scroll bar element's.
  void SetChampProprietaire(ox::FrameOwner* proprietaire) override {
    CElementStyle::SetChampProprietaire(proprietaire);
    etats.SetChampProprietaire(proprietaire);
  }
  explicit CElementStyleConteneurBase(CSourceDPI* source) : CElementStyle(source), etats(source) {}
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  CElementStyleEtats etats;
  uint32_t nCouleur = ox::kCouleurDefaut2;
};

#endif  // DRAW_ELEMENTS_CONTROL_ELEMENTS_H_
