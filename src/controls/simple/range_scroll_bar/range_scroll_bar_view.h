// CVueChampType72_Win32: draws a range scroll bar and its two handles.
#ifndef CONTROLS_SIMPLE_RANGE_SCROLL_BAR_RANGE_SCROLL_BAR_VIEW_H_
#define CONTROLS_SIMPLE_RANGE_SCROLL_BAR_RANGE_SCROLL_BAR_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/simple/scroll_bar/scroll_bar_view.h"

class CChampAscenseurPlage;
class CElementStyleAscenseurPlage;

// The scroll bar's drawing, then a handle at each end of the thumb: two bands of the handle thickness before the
// thumb and two after it, drawn with the theme's thumb parts and grippers when the bar uses themes, otherwise with
// the style's handle frame and pairs of opposed arrow glyphs (or the skin's thumb picture). The bands are computed
// at each drawing and stored in the control, whose controller tests the mouse against them.
class CVueChampType72_Win32 : public CVueChampAscenseur_Win32 {
 public:
  explicit CVueChampType72_Win32(CChampAscenseurPlage* pclPlage);

  CChampAscenseurPlage& Plage() const;
  void Dessine(CContexteDessin& contexte) override;
  void* pclIdentification() override { return this; }
  const void* pclGetAscenseurDouble() const override { return &m_marqueurPoignees; }
  // Whether the thumb is thick enough across the bar for its handles (10 pixels).
  bool bPoigneeAssezLarge();
  // The pressed words, set by the controller while a handle is dragged.
  void SetPoigneesPressees(bool bPremiere, bool bSeconde);
  bool bPremierePressee() const { return m_nPremierePressee != 0; }
  bool bSecondePressee() const { return m_nSecondePressee != 0; }
  void SetSuiviPoignee(int32_t nMot1, int32_t nMot2) {
    m_nSuivi1 = nMot1;
    m_nSuivi2 = nMot2;
  }

  void CalculePoignees();
  // The union of a handle's inner and outer bands: 0 the first handle, 1 the second.
  RECT GetPoignee(int32_t nPoignee) const;

 private:
  void DessinePoignees(CContexteDessin& contexte);
  bool bDessinePoigneesTheme(CContexteDessin& contexte);
  void DessinePoigneesSimples(CContexteDessin& contexte, CElementStyleAscenseurPlage& style);
  // The thumb's frame and the skin's handle picture (the zone of its normal state) over a handle.
  void DessinePoigneeImage(CContexteDessin& contexte, CCadre& curseur, const RECT& zone, const RECT& poignee);

  struct MarqueurPoignees {};
  MarqueurPoignees m_marqueurPoignees;
  int32_t m_nSuivi1 = 0;
  int32_t m_nSuivi2 = 0;
  int32_t m_nPremierePressee = 0;
  int32_t m_nSecondePressee = 0;
};

#endif  // CONTROLS_SIMPLE_RANGE_SCROLL_BAR_RANGE_SCROLL_BAR_VIEW_H_
