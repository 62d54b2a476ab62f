// The rotary slider's view and controller.
#ifndef CONTROLS_SIMPLE_SLIDER_ROTARY_SLIDER_VIEW_H_
#define CONTROLS_SIMPLE_SLIDER_ROTARY_SLIDER_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/simple/slider/slider_controller.h"
#include "controls/simple/slider/slider_view.h"

class CChampPotentiometreRotatif;
class CContexteDessin;

// Draws the knob: a disc, a ring shaded as if lit from the top left that turns with the value, the indicator (a
// line or a dot), the rim, the ticks outside the knob and on it, and the focus circle. The parent's background
// shows around the disc.
class CVueChampPotentiometreRotatif_Win32 : public CVueChampPotentiometre_Win32 {
 public:
  explicit CVueChampPotentiometreRotatif_Win32(CChampPotentiometreRotatif* pclBouton);
  ~CVueChampPotentiometreRotatif_Win32() override;

  void PeintContenu(CContexteDessin& contexte) override;
  bool bCadreParRegion() override { return m_bTransparent; }

 private:
  CChampPotentiometreRotatif& Bouton() const;

  bool m_bTransparent = true;
};

// The mouse by its angle around the knob's centre: a press far from the indicator steps toward the pressed angle,
// a press near it drags. Keys, wheel, release and timer are the slider's.
class CControleurPotentiometreRotatif : public CControleurPotentiometre {
 public:
  explicit CControleurPotentiometreRotatif(CChampPotentiometreRotatif* pclBouton);
  ~CControleurPotentiometreRotatif() override;

  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;

 private:
  CChampPotentiometreRotatif& Bouton() const;
};

#endif  // CONTROLS_SIMPLE_SLIDER_ROTARY_SLIDER_VIEW_H_
