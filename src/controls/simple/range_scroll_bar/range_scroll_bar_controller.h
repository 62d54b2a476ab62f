// CControleurType72: the range scroll bar's handles and double click over the scroll bar's own input.
#ifndef CONTROLS_SIMPLE_RANGE_SCROLL_BAR_RANGE_SCROLL_BAR_CONTROLLER_H_
#define CONTROLS_SIMPLE_RANGE_SCROLL_BAR_RANGE_SCROLL_BAR_CONTROLLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/simple/scroll_bar/scroll_bar_controller.h"

class CChampAscenseurPlage;
class CVueChampType72_Win32;

namespace ox {
// What the mouse is dragging.
enum HandleDrag : int32_t { kHandleDragNone = 0, kHandleDragStart = 1, kHandleDragEnd = 2 };
}  // namespace ox

// Dragging the start handle moves the start and keeps the end; dragging the end handle moves the end and keeps
// the start; a double click on the thumb switches between the whole range and the previous window. Over the
// handles the cursor shows the resize arrows. The range never scrolls with the wheel. Anywhere else the scroll
// bar's own handling runs.
class CControleurType72 : public CControleurAscenseur {
 public:
  explicit CControleurType72(CChampAscenseurPlage* pclPlage);
  ~CControleurType72() override;

  CChampAscenseurPlage& Plage() const;
  // The range painter of the control's view, or null.
  CVueChampType72_Win32* pclGetPeintre() const;

  void OnInitialisation() override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  ox::Handled OnMolette(ox::WheelEvent& evenement) override;
  bool bCurseurEnPoint(int32_t x, int32_t y) override;

  // 1 on the start handle, 2 on the end handle, 0 elsewhere (edges included).
  int32_t nTestPoignees(int32_t x, int32_t y) const;
  void CommenceGlisse(int32_t nCoordonnee, int32_t nMode);
  void ArreteGlisse();
  int32_t nGetModeGlisse() const { return m_nMode; }

 private:
  // Input goes on only while the bar is active and not greyed.
  bool bSaisiePermise() const;

  int32_t m_nMode = ox::kHandleDragNone;
  int32_t m_nCoordonneeDepart = 0;
  int32_t m_nDebutDepart = 0;
  int32_t m_nFinDepart = 0;
  int32_t m_nDebutSauve = 0;
  int32_t m_nFinSauve = 0;
  HWND m_hCaptureAvant = nullptr;
};

#endif  // CONTROLS_SIMPLE_RANGE_SCROLL_BAR_RANGE_SCROLL_BAR_CONTROLLER_H_
