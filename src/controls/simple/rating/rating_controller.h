// CControleurNotation: the mouse and keys of a rating control.
#ifndef CONTROLS_SIMPLE_RATING_RATING_CONTROLLER_H_
#define CONTROLS_SIMPLE_RATING_RATING_CONTROLLER_H_

#include <stdint.h>

#include "controls/base/standard_controller.h"
#include "core/strings/wide_string.h"

class CChampNotation;

// A press over the marks starts a drag that shows the range between the value and the mark under the pointer
// in the hover state; the release sets the value there. The arrow keys, + and - step the value by a mark or a
// half. While the pointer moves over the marks the tooltip tells the value under it.
class CControleurNotation : public CControleurStandard {
 public:
  explicit CControleurNotation(CChampNotation* pclNotation);

  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;

  bool bGlisse() const { return m_bGlisse != 0; }
  double dGetSurvol() const { return m_dSurvol; }
  // The hover follows the value under the pointer.
  void SuitValeur(double v);
  // The drag ends: no hover any more, and the tooltip shows the current value's text again.
  void FinSuivi();
  // The text that the tooltip shows for the point under the mouse; empty when it shows the current value's.
  const wchar_t* pszGetBulleCourante() const { return m_sBulleCourante.pszOuVide(); }

 private:
  CChampNotation& Notation() const;
  bool bSaisiePermise();
  void RafraichitVue();
  void MetAJourBulle(int32_t x, int32_t y);
  void SetBulleCourante(const CChaine& sTexte);

  int32_t m_bGlisse = 0;
  double m_dSurvol = 0.0;
  CChaine m_sBulleCourante;
};

#endif  // CONTROLS_SIMPLE_RATING_RATING_CONTROLLER_H_
