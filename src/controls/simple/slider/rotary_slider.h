// CChampPotentiometreRotatif: the rotary slider, control type 13.
#ifndef CONTROLS_SIMPLE_SLIDER_ROTARY_SLIDER_H_
#define CONTROLS_SIMPLE_SLIDER_ROTARY_SLIDER_H_

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/simple/slider/slider.h"

class CElementStyleCurseurRotatif;

namespace ox {
inline constexpr int32_t kRotarySliderType = ox::nIdType(ox::ControlType::RotarySlider);
// The indicator of the value: a line from the middle of the knob, or a dot.
inline constexpr int32_t kKnobIndicatorLine = 1;
inline constexpr int32_t kKnobIndicatorDot = 2;
// A press this many degrees or more from the indicator steps toward it; nearer, it drags.
inline constexpr double kKnobStepAngle = 10.0;
}  // namespace ox

// The rotary slider: a knob whose indicator's angle shows the slider's value. Angles are whole degrees from the
// positive x axis of the client area, growing clockwise, after subtracting the rotation; the minimum lies at the
// start angle and the maximum at the end angle (270 degrees later by default, through the top). The mouse moves
// the value by its angle around the centre. Value, bounds, page step, ticks, delays, record and event 28 are the
// slider's.
class CChampPotentiometreRotatif : public CChampPotentiometre {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampPotentiometreRotatif();
  ~CChampPotentiometreRotatif() override;

  int32_t nGetType() const override { return ox::kRotarySliderType; }
  int32_t nGetTypeSauvegarde() override;
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  HRESULT hrInitialise() override;
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CElementStyleCurseurRotatif* pclGetStyleRotatif() const;
  void LimiteRectangle(RECT& rc) override;

  OX_PROPERTY_TABLE

  // Angles.
  int32_t nAngleDepuisValeur(int64_t nValeur) const;
  int64_t nValeurDepuisAngle(double dAngle) const;
  double dAngleSouris(int32_t x, int32_t y) const;
  int32_t nGetAngleDebut() const { return m_nAngleDebut; }
  int32_t nGetAngleFin() const { return m_nAngleFin; }
  int32_t nGetRotation() const { return m_nRotation; }
  int32_t nGetAngleValeur() const { return m_nAngleValeur; }
  void SetAngleDebut(int32_t nAngle);
  void SetAngleFin(int32_t nAngle);
  void SetRotation(int32_t nRotation);
  int32_t nGetGenreIndicateur() const { return m_nGenreIndicateur; }
  void SetGenreIndicateur(int32_t nGenre) { m_nGenreIndicateur = nGenre; }
  bool bCercleInterieur() const { return m_bCercleInterieur != 0; }
  bool bContourAnneau() const { return m_bContourAnneau != 0; }
  int32_t nGetCentreX() const { return m_nCentreX; }
  int32_t nGetCentreY() const { return m_nCentreY; }
  int32_t nGetRayon() const { return m_nRayon; }
  int32_t nGetLongueurGraduation() const { return m_nLongueurGraduation; }
  void RecalculeAngleValeur() { m_nAngleValeur = nAngleDepuisValeur(m_plage.Valeur()); }

  using CChampPotentiometre::CalculeDisposition;
  void CalculeDisposition(int32_t nLargeur, int32_t nHauteur) override;
  void PlaceCurseur() override {}
  void InvalideCurseur() override;

  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  // The slider's description (the ordinary part, then the slider's record) in and out of a caller's buffer, the
  // control describing itself as a slider meanwhile. Writing answers the bytes needed, copying them when they fit.
  int32_t nEcritDescriptionTampon(uint8_t* pOctets, int32_t nCapacite);
  bool bLitDescriptionTampon(const uint8_t* pOctets, int32_t nTaille);

 private:
  int32_t m_nAngleValeur = 225;
  int32_t m_nAngleDebut = 225;
  int32_t m_nAngleFin = 495;
  int32_t m_nRotation = -90;
  int32_t m_nCentreX = 0;
  int32_t m_nCentreY = 0;
  int32_t m_nRayon = 0;
  int32_t m_nLongueurGraduation = 0;
  int32_t m_bCercleInterieur = 0;
  int32_t m_bContourAnneau = 0;
  int32_t m_nGenreIndicateur = ox::kKnobIndicatorLine;
};

#endif  // CONTROLS_SIMPLE_SLIDER_ROTARY_SLIDER_H_
