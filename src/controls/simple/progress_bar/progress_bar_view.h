// CVueChampJauge_Win32: the view of a progress bar shown as a bar.
#ifndef CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_VIEW_H_
#define CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_view.h"
#include "core/strings/wide_string.h"

class CChampJauge;
class CContexteDessin;
class CElementStyleJauge;

// Draws the background (the system's "PROGRESS" theme or the style's frame), the background picture, the bar
// (theme part, plain or graded colour, fill, picture) and the value text, horizontal or vertical, growing from
// either end or, in centred mode, from the middle. The dial view derives from it for its content rectangle.
class CVueChampJauge_Win32 : public CVueChamp_Win32 {
 public:
  explicit CVueChampJauge_Win32(CChampJauge* pclJauge);
  ~CVueChampJauge_Win32() override;

  void PeintContenu(CContexteDessin& contexte) override;
  void PeintContenuDefaut(CContexteDessin& contexte) override { PeintContenu(contexte); }
  bool bProprieteRedessine(Property nPropriete) const override;

  // The value text as the bar shows it, and the room it takes from the bar's rectangle.
  void ConstruitTexte(RECT& rectBarre, CChaine& sTexte);
  const RECT& GetRectContenu() const { return m_rectContenu; }
  // The ratio that the value text shows: the filled part of the bar, from 0 to 1 (-1 to 1 in centred mode).
  double dRatioTexte() const;

 protected:
  CChampJauge& Jauge() const;
  CElementStyleJauge* pclStyle() const;
  void DessineFond(CContexteDessin& contexte);
  void DessineImageFond(CContexteDessin& contexte);
  void DessineBarre(CContexteDessin& contexte);
  void DessineBarreNormale(CContexteDessin& contexte, const RECT& f, int32_t p, RECT& b);
  void DessineBarreCentree(CContexteDessin& contexte, const RECT& f, int32_t p, RECT& b);
  void RemplitBarre(CContexteDessin& contexte, const RECT& b, const RECT& i, int32_t p);
  void DessineTexte(CContexteDessin& contexte, const wchar_t* pszTexte, const RECT& c, const RECT& b);

  RECT m_rectContenu{};
};

#endif  // CONTROLS_SIMPLE_PROGRESS_BAR_PROGRESS_BAR_VIEW_H_
