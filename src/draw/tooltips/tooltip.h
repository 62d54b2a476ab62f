// CInfoBulle: the tooltip of a window, in which each control with a tooltip text is a tool named by its native
// window.
#ifndef DRAW_TOOLTIPS_TOOLTIP_H_
#define DRAW_TOOLTIPS_TOOLTIP_H_

#include <windows.h>

#include <stdint.h>

namespace ox {
// Flags of `CInfoBulle::MetAJourOutil`.
enum TooltipUpdateFlag : uint32_t {
  kTooltipKeepMouseMove = 0x4,  // leave a pending WM_MOUSEMOVE in the queue
  kTooltipUnlessVisible = 0x8,  // do nothing while the tip is shown: its text did not change
};
}  // namespace ox

// The tooltip window of one owner window, made on first use and destroyed with the object. Tools are native
// windows (TTF_IDISHWND): the system shows a tool's text when the mouse rests on its window.
class CInfoBulle {
 public:
  explicit CInfoBulle(HWND hProprietaire) : m_hProprietaire(hProprietaire) {}
  CInfoBulle(const CInfoBulle&) = delete;
  CInfoBulle& operator=(const CInfoBulle&) = delete;
  ~CInfoBulle();

  bool AjouteOutil(HWND hOutil, const wchar_t* pszTexte);
  void SupprimeOutil(HWND hOutil);
  // Gives the tool its new text; see `ox::TooltipUpdateFlag`.
  void MetAJourOutil(HWND hOutil, const wchar_t* pszTexte, uint32_t nDrapeaux);

  HWND hGetFenetre() const { return m_hInfoBulle; }
  // The colours of the tips (a colour code; kCouleurDefautInfoBulle gives the system's tooltip colour).
  void SetCouleurs(uint32_t nCouleurTexte, uint32_t nCouleurFond);
  static constexpr uint32_t kCouleurDefautInfoBulle = static_cast<uint32_t>(-3);
  HWND hGetDernierOutil() const { return m_hOutil; }
  // When set, a tip's maximum width is taken from its tool's own rectangle rather than from its text and the
  // screen.
  bool bLargeurDeLOutil = false;

 private:
  // Makes the tooltip window the first time; false when it cannot be made.
  bool bPrepare();
  void RemplitOutil(TTTOOLINFOW& outil, HWND hOutil, const wchar_t* pszTexte) const;

  HWND m_hProprietaire;
  HWND m_hInfoBulle = nullptr;
  HWND m_hOutil = nullptr;  // the last tool given a text
};

#endif  // DRAW_TOOLTIPS_TOOLTIP_H_
