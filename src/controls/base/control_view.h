// CVueChamp: the view that paints a control.
#ifndef CONTROLS_BASE_CONTROL_VIEW_H_
#define CONTROLS_BASE_CONTROL_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/property.h"

class CChamp;
class CContexteDessin;

namespace ox {
// Milliseconds between the steps of a display animation that gives no period.
inline constexpr int32_t kDefaultAnimationPeriod = 250;
}  // namespace ox

// The root of every view and painter. A view paints its control into any drawing context (its own native
// window, a parent's, a table cell's or a printer's), decides which property changes need a repaint, shows and
// hides the window, draws the focus, and plays the control's display animations. It belongs to its control,
// which makes it (`CChamp::pclCreeVue`) and destroys it; it holds the control without a reference.
class CVueChamp {
 public:
  explicit CVueChamp(CChamp* pclChamp) : m_pclChamp(pclChamp) {}
  CVueChamp(const CVueChamp&) = delete;
  CVueChamp& operator=(const CVueChamp&) = delete;
  virtual ~CVueChamp();

  CChamp* pclGetChamp() const { return m_pclChamp; }

  // Paints the control into the context (the paint options word as in `CChamp`).
  void Peint(CContexteDessin& contexte, uint32_t nOptions);
  // A property changed: repaint what it shows (the row, for list-like controls; -1 for none).
  void NotifieVue(Property nPropriete, int64_t nLigne);
  void Montre(int32_t nMode);
  void DessineFocus(CContexteDessin& contexte);
  void DemarreAnimation(void* pclDescription);
  void ArreteAnimation();

 protected:
  CChamp* m_pclChamp;
  void* m_pclAnimation = nullptr;  // the animation being played, owned
  int32_t m_nPeriode = ox::kDefaultAnimationPeriod;
};

// The view base of windowed controls: it paints the control in its own native window.
class CVueChamp_Win32 : public CVueChamp {
 public:
  explicit CVueChamp_Win32(CChamp* pclChamp) : CVueChamp(pclChamp) {}
  ~CVueChamp_Win32() override;

  void Invalide(const RECT* pRect, uint32_t nDrapeaux);
  void MetAJourFenetre();
};

#endif  // CONTROLS_BASE_CONTROL_VIEW_H_
