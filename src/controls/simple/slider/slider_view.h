// CVueChampPotentiometre_Win32: draws a slider.
#ifndef CONTROLS_SIMPLE_SLIDER_SLIDER_VIEW_H_
#define CONTROLS_SIMPLE_SLIDER_SLIDER_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_view.h"

class CChampPotentiometre;
class CContexteDessin;

// Draws the track, the tick marks and the thumb: through the system's "TRACKBAR" theme when the style asks for
// the system look and a theme opens, otherwise from the style's track frame or the background picture, the
// style's tick colour, and the thumb's frame or picture.
class CVueChampPotentiometre_Win32 : public CVueChamp_Win32 {
 public:
  explicit CVueChampPotentiometre_Win32(CChampPotentiometre* pclCurseur);
  ~CVueChampPotentiometre_Win32() override;

  void PeintContenu(CContexteDessin& contexte) override;
  void PeintContenuDefaut(CContexteDessin& contexte) override { PeintContenu(contexte); }
  // The parent's background shows through the track frame or the thumb's picture; otherwise the style's frame
  // decides.
  bool bCadreParRegion() override;

  // One row of ticks across the axis at `nLigne`, one tick per page step from the minimum and one at the end.
  static void DessineGraduations(CContexteDessin& contexte, CChampPotentiometre& curseur, int32_t nLigne,
                                 uint32_t nCouleur);

 protected:
  CChampPotentiometre& Curseur() const;
  bool bDessineTheme(CContexteDessin& contexte);
  void DessineSimple(CContexteDessin& contexte);
};

#endif  // CONTROLS_SIMPLE_SLIDER_SLIDER_VIEW_H_
