// CVueChampForme_Win32: the view of a shape.
#ifndef CONTROLS_SIMPLE_SHAPE_SHAPE_VIEW_H_
#define CONTROLS_SIMPLE_SHAPE_SHAPE_VIEW_H_

#include <windows.h>

#include <vector>

#include "controls/base/control_view.h"
#include "controls/simple/shape/shape.h"

class CChampForme;
class CContexteDessin;

// Draws the shape's background image clipped to its figure, then the figure in its frame's colours (fill: the
// background colour; outline: the first line colour), and its caption inside the figure or along the line.
class CVueChampForme_Win32 : public CVueChamp_Win32 {
 public:
  explicit CVueChampForme_Win32(CChampForme* pclForme) : CVueChamp_Win32(pclForme) {}
  ~CVueChampForme_Win32() override = default;

  void PeintContenu(CContexteDessin& contexte) override;
  void PeintContenuDefaut(CContexteDessin& contexte) override { PeintContenu(contexte); }
  bool bProprieteRedessine(Property) const override { return true; }
  // A smoothed figure's edges are its own, not the frame's: it is drawn as through a region.
  bool bCadreParRegion() override;

  // The points of a diamond or a polygon in the client area; empty when a polygon's point count is invalid.
  std::vector<POINT> PointsPolygone() const;

 private:
  CChampForme& Forme() const;
  // A line in a colour code, smoothed through the context's painter when asked and there is one.
  void DessineLigne(CContexteDessin& contexte, bool bLisse, POINT a, POINT b, int32_t nLargeur, uint32_t nCouleur);
  void DessineFleche(CContexteDessin& contexte, bool bLisse, POINT p, POINT q, int32_t nLargeur, uint32_t nCouleur);
  void DessineLegendeLigne(HDC hdc, POINT a, POINT b, int32_t nLargeurNonMiseAEchelle);
  void DessineLegende(HDC hdc, const RECT& client, HRGN hDecoupe);
};

#endif  // CONTROLS_SIMPLE_SHAPE_SHAPE_VIEW_H_
