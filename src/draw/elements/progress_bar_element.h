// CElementStyleJauge: the whole look of a progress bar, its bar and its dial.
#ifndef DRAW_ELEMENTS_PROGRESS_BAR_ELEMENT_H_
#define DRAW_ELEMENTS_PROGRESS_BAR_ELEMENT_H_

#include <stdint.h>

#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/elements/style_element.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/images/image_parameters.h"
#include "draw/text/text_style.h"

class CChamp;
class CChampJauge;
class IImagePeintre;

namespace ox {
inline constexpr uint32_t kVersionStyleJauge = 23;
// Versions of the element's record that brought each part.
inline constexpr uint32_t kVersionStyleJaugeAncienne = 15;  // the layout before the version word
inline constexpr uint32_t kVersionStyleJaugeBloc = 17;
inline constexpr uint32_t kVersionStyleJaugeTexte = 18;
inline constexpr uint32_t kVersionStyleJaugeCadran = 19;
inline constexpr uint32_t kVersionStyleJaugeMoyeu = 20;
inline constexpr uint32_t kVersionStyleJaugeBande = 21;
inline constexpr uint32_t kVersionStyleJaugeNeufBarre = 22;
inline constexpr uint32_t kVersionStyleJaugeNeufFond = 23;
// The hub size ratio that means "not set": it reads as the default ratio.
inline constexpr double kRatioMoyeuNonDefini = -123.0;
inline constexpr double kRatioMoyeuDefaut = 0.1;
// Options of the dial.
enum DialOption : uint32_t {
  kDialMajorTicks = 0x1,
  kDialMinorTicks = 0x2,
  kDialMajorPenWide = 0x4,
  kDialDoubleMajor = 0x8,
  kDialBand = 0x10,
  kDialThinPens = 0x20,
  kDialFixedTick = 0x40,
  kDialLabels = 0x10000,
  kDialLabelsOutside = 0x20000,
  kDialLabelsTurned = 0x40000,
};
inline constexpr uint32_t kDialOptionsDefaut = 0x5003B;
}  // namespace ox

// A picture referred to by its name: loaded through the owning control (a progress bar, or the table of a column)
// when the name changes, released with the reference. Its option word goes to the picture's display parameters.
class CRefImage {
 public:
  CRefImage() = default;
  CRefImage(const CRefImage&) = delete;
  CRefImage& operator=(const CRefImage&) = delete;
  ~CRefImage();

  void SetProprietaire(CChamp* pclProprietaire) { m_pclProprietaire = pclProprietaire; }
  // A changed name loads its picture again.
  void SetNom(const wchar_t* pszNom);
  const CChaine& sGetNom() const { return m_sNom; }
  bool bDefini() const { return !m_sNom.bVide(); }
  // The picture, loaded on first use; null when the name is empty or does not load.
  IImagePeintre* hGetImage();
  void Copie(const CRefImage& autre);
  void Libere();

  uint32_t nOption = 0;
  CParamImage parametres;

 private:
  CChaine m_sNom;
  IImagePeintre* m_pclImage = nullptr;  // one reference
  bool m_bCharge = false;
  CChamp* m_pclProprietaire = nullptr;
};

// The style element of a progress bar: the bar's frame, its background and bar pictures with their display
// parameters, the value text, the bar's colours and fill, and the whole dial of the circular view. Recorded in
// the window's description as a versioned record whose dial part is a single word while the bar shows as a bar
// with the dial's label font untouched.
class CElementStyleJauge : public CElementStyle {
 public:
  explicit CElementStyleJauge(CSourceDPI* source);
  ~CElementStyleJauge() override;

  // The accessor interface, `IElementStyleJauge`.
  IElementStyleCommun* CreeInterface() override;
  void SetProprietaireJauge(CChampJauge* pclProprietaire);
  void Ecrit(CFluxMemoire& flux) override;
  void Lit(CFluxMemoire& flux) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) override;
  const int32_t* pnGetEvenementsAnimation() const override;
  void Copie(const CElementStyleJauge& autre);
  // The hub size ratio, the default one while it is not set.
  double dGetRatioMoyeu() const {
    return dRatioMoyeu == ox::kRatioMoyeuNonDefini ? ox::kRatioMoyeuDefaut : dRatioMoyeu;
  }

  int32_t nNumeroStyle = 5;
  CCadre cadreBarre;
  CParamImagePartage* pclParamFond;   // one reference
  CParamImagePartage* pclParamBarre;  // one reference
  CStyleTexte styleTexte;
  int32_t bSurimpression = 0;
  int32_t bTexteDeuxCouleurs = 1;
  int32_t bAvecFond = 0;
  CFond fond;
  int32_t bDegrade = 0;
  uint32_t nCouleurFinDegrade = 0x0000FF00;
  uint32_t nCouleurPositive = ox::kCouleurFondSelection;
  uint32_t nCouleurNegative = 0x000000FF;
  uint32_t nCouleurCentre = 0x00FF0000;

  // The dial.
  CChampJauge* pclProprietaireCadran = nullptr;  // not held
  double dAngleDebut = -225.0;
  double dAngleFin = 45.0;
  int32_t nFormeAiguille = 2;
  int32_t bReliefAiguille = 0;
  uint32_t nOptionsCadran = ox::kDialOptionsDefaut;
  CStyleTexte styleCadran;
  uint32_t nCouleurGraduation = 0x00000000;
  uint32_t nCouleurGraduationMineure = 0x00C0C0C0;
  uint32_t nCouleurAiguille = 0x000000FF;
  uint32_t nCouleurMoyeu = ox::kCouleur3DOmbre;
  int32_t nLargeurAiguille = 5;
  CFond fondCadran;
  double dLongueurAiguille = 0.85;
  double dQueueAiguille = 0.15;
  double dRayonBande = 0.9;
  int32_t nTailleMoyeu = 0;
  double dRatioMoyeu = ox::kRatioMoyeuDefaut;
  CRefImage imageMoyeu;     // the hub
  CRefImage imageFace;      // inside the dial's circle
  CRefImage imageDevant;    // over the whole control, in place of the circle's outline
  CRefImage imageAiguille;  // the needle
  CCadre cadreCadran;
  int32_t nCentreX = 500;
  int32_t nCentreY = 500;
  double dRatioLargeurBande = 0.065;
  int32_t bNeufZonesBarre = 0;
  CImageCadre neufZonesBarre;
  int32_t bNeufZonesFond = 0;
  CImageCadre neufZonesFond;

 private:
  bool bCadranParDefaut();
  void EcritCadran(CFluxMemoire& flux);
  void LitCadran(CFluxMemoire& flux, uint32_t nVersion);
};

#endif  // DRAW_ELEMENTS_PROGRESS_BAR_ELEMENT_H_
