// CCadreOnglet: the frame of one tab header, drawn as a tab open towards its pane, flat or in 3D, with the
// selected tab in its own face colour.
#ifndef DRAW_FRAMES_TAB_FRAME_H_
#define DRAW_FRAMES_TAB_FRAME_H_

#include "core/colours/colour.h"
#include "draw/frames/frame_style.h"

namespace ox {
// The side of the pane the tab sits on; the tab is open on the opposite side.
enum TabPosition : int32_t { kTabTop = 0, kTabBottom = 1, kTabLeft = 2, kTabRight = 3 };
}  // namespace ox

class CCadreOnglet : public CCadre {
 public:
  CCadreOnglet();

  void GetRectInterieur(const RECT& r, RECT* interieur) const override;
  bool bEstBiseaute() const override { return true; }
  void Copie(const CCadreOnglet& source);
  void DessineOnglet(CContexteDessin& contexte, bool selectionne, bool sansCoin, bool plat);
  void DessineSelection(CContexteDessin& contexte, bool sansCoin);
  void Dessine3D(CContexteDessin& contexte);
  void DessinePlat(CContexteDessin& contexte);

  uint32_t nCouleurFace = ox::kCouleur3DFace;
  int32_t nPosition = ox::kTabTop;
  int32_t bPlat = 0;
  int32_t bAspectOnglet = 1;

 private:
  void DessineLigne(CContexteDessin& contexte, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t couleur);
  void RemplitFond(CContexteDessin& contexte);
};

#endif  // DRAW_FRAMES_TAB_FRAME_H_
