// CPeintreZoneRepetee: the painter of a looper.
#ifndef CONTROLS_LOOPER_LOOPER_PAINTER_H_
#define CONTROLS_LOOPER_LOOPER_PAINTER_H_

#include <stdint.h>

#include "controls/table/table/table_painter.h"

class CChampZoneRepetee;

// Paints a looper's rows: each row shown gets its background (the selection's when selected) and then the template
// controls, given that row's values, painted into the drawing context at the row's place. Only the rows in the
// visible area are read, so a page costs the same anywhere in the looper. The live row is the support window's:
// its controls paint themselves over it. After the pass the template controls hold the caret row's values again.
class CPeintreZoneRepetee : public CPeintreTable {
 public:
  explicit CPeintreZoneRepetee(CChampZoneRepetee* pclZone);

  CChampZoneRepetee* pclGetZoneRepetee() const;
  void DessineContenu(CContexteDessin& contexte) override;
  // The focus is drawn around the caret row where the looper lays it out (around the whole control with no caret
  // row), and not at all while the row is typed into: its live controls show it.
  void DessineFocus(CContexteDessin& contexte) override;
  // One row at its rectangle: background, selection, then the template controls with the row's values.
  void DessineRepetition(CContexteDessin& contexte, int64_t nLigne, const RECT& rect);

 private:
  int32_t m_bPeintureEnCours = 0;
};

#endif  // CONTROLS_LOOPER_LOOPER_PAINTER_H_
