// COmbreFenetre: the drop shadow of a window, a second native window kept right behind it.
#ifndef WINDOWS_WINDOW_WINDOW_SHADOW_H_
#define WINDOWS_WINDOW_WINDOW_SHADOW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/native_window.h"

class CFenetre;

namespace ox {
// Flag of `COmbreFenetre::MetAJour`: hide the shadow.
inline constexpr uint32_t kShadowHide = 0x10;
// The painted shadow's width along the right and bottom edges.
inline constexpr int32_t kShadowWidth = 10;
// The alpha of the painted shadow's ring i (0 the outermost) out of 10.
uint8_t nAlphaAnneauOmbre(int32_t nAnneau);
}  // namespace ox

// The drop shadow of a window whose shadow option is set. Where the desktop window manager draws shadows for sizable
// windows (Windows 10 and later, and Windows Vista) it is an empty sizable popup whose system shadow shows around the
// window; on Windows 7 a layered window painted with a soft ten-pixel shadow along the right and bottom edges. It
// follows the window's place, size, z-order and state, looks again every 250 ms, never takes the mouse and never looks
// inactive, and hides while the window is minimised, maximised, disabled, hidden, busy or on another virtual desktop.
class COmbreFenetre : public CFenetreWinAutonome {
 public:
  COmbreFenetre() = default;
  ~COmbreFenetre() override;

  // The window that it shadows; set when the window's shadow option is switched on.
  void SetFenetre(CFenetre* pclFenetre) { m_pclFenetre = pclFenetre; }
  CFenetre* pclGetFenetre() const { return m_pclFenetre; }

  // Whether the shadow must be shown now.
  bool bOmbreVoulue();
  // Creates and shows the shadow's native window when it has none.
  void Cree();
  // With `ox::kShadowHide` hides the shadow; otherwise shows, moves or hides it as needed.
  void MetAJour(uint32_t nDrapeaux);
  // Stops the timer, hides the shadow and destroys its native window.
  void Arrete();
  // Called before the window handles a change of its own position: answers whether that handling runs.
  bool bFiltrePositionFenetre(WINDOWPOS& position);
  // Whether the painted shadow is used rather than the system's.
  static bool bOmbrePeinte();
  // The rectangle that the shadow takes for the window's rectangle.
  RECT RectOmbre() const;

  // Set on the shadow of a parent window while a child window's shadow gives the activation back.
  int32_t bGelZOrdre = 0;

  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const Carte& CarteMessages() const override;

 private:
  LRESULT nTraiteActivation(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteActivationNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteTestZone(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteMinuterie(WPARAM wParam, LPARAM lParam);
  void Place();
  void Peint(const RECT& rect);

  CFenetre* m_pclFenetre = nullptr;
  int32_t m_bMiseAJourEnCours = 0;
  UINT_PTR m_nMinuterie = 0;
};

#endif  // WINDOWS_WINDOW_WINDOW_SHADOW_H_
