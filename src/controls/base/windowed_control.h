// CChampWin32: the layer of every control that owns a native child window of its own.
#ifndef CONTROLS_BASE_WINDOWED_CONTROL_H_
#define CONTROLS_BASE_WINDOWED_CONTROL_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/standard_control.h"

namespace ox {
// Private messages that the windowed layer answers.
enum WindowedControlMessage : UINT {
  kMessageEnlargeForFrame = 0x6C2,   // lParam: rectangle to enlarge for the frame; wParam: rectangle to clamp
  kMessageMouseLeft = 0x6C7,         // the hover tracker says the mouse left
  kMessageScrollBarUpdate = 0x730,   // wParam non-zero: the vertical sub-control, else the horizontal one
  kMessageReadValue = 0x738,         // answers property 2 as an integer
  kMessageProtectedQuery = 0x73B,    // the control's query inside an exception frame
  kMessageUniqueIdentifier = 0x743,  // wParam 0: low 32 bits, 1: high 32 bits
  kMessageWriteOptions = 0x74B,      // wParam written to property 65
  kMessageRememberValue = 0x77C,     // stores wParam
};
}  // namespace ox

// Adds no state beyond one remembered word: its message map (focus, enabling, redraw, non-client size, hover,
// wheel and the private messages above), the show-or-hide step of layer changes and the left-button relays.
class CChampWin32 : public CChampStandard {
 public:
  CChampWin32* pclGetChampWin32() override { return this; }

  // Shows or hides the native window when the window's current layer changes; with a deferred-position handle
  // the change joins the deferral.
  void ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP hDiffere, uint32_t nDrapeaux);
  void ClicGauchePresse(WPARAM wParam, LPARAM lParam);
  void ClicGaucheRelache(WPARAM wParam, LPARAM lParam);
  void ClicGaucheNonClient(WPARAM wParam, LPARAM lParam);

  // Handlers of the message map.
  LRESULT nTraiteFocusRecu(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteFocusPerdu(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteActivation(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteRedessin(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteZoneNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteSurvol(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteAgrandissement(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteSortieSouris(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteBarreDefilement(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteLectureValeur(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteRequeteProtegee(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteIdentifiant(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteEcritureValeur(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteMemoriseValeur(WPARAM wParam, LPARAM lParam);

 protected:
  CChampWin32() = default;
  ~CChampWin32() override = default;

 private:
  WPARAM m_nValeurMemorisee = 0;  // kMessageRememberValue
};

// Small native-window helpers shared by the control classes.
namespace ox {
void DeplaceFenetreSysteme(HWND hWnd, int32_t x, int32_t y);
POINT GetPositionSouris(HWND hWnd);
CRectangle GetRectFenetre(HWND hWnd);
void AfficheFenetreSysteme(HWND hWnd, bool bAffiche);
bool bCopieTexteDansPressePapier(const wchar_t* pszTexte);
}  // namespace ox

#endif  // CONTROLS_BASE_WINDOWED_CONTROL_H_
