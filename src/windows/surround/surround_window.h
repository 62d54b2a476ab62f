// The surround window of a control: a ring-shaped window laid around a control so that the control can paint what
// it draws outside its own rectangle (a glow, a shadow) without touching the windows beneath.
#ifndef WINDOWS_SURROUND_SURROUND_WINDOW_H_
#define WINDOWS_SURROUND_SURROUND_WINDOW_H_

#include <windows.h>

#include <stdint.h>

#include <memory>

#include "controls/base/native_window.h"

class CChamp;
class CDoubleTampon;

// A ring as wide as two margins around its owner control. When it is shown it takes a snapshot of the screen under
// the ring, and every paint restores that snapshot before the owner paints its surroundings over it. It is disabled,
// never activates, lets the mouse through to whatever lies beneath, and puts itself back where it belongs when
// anyone else moves or sizes it. The owner (a button) shows and hides it, and outlives it.
class CFenImage : public CFenetreWinAutonome {
 public:
  CFenImage(CChamp& proprietaire, int32_t nMargeX, int32_t nMargeY);
  ~CFenImage() override;

  // Shows the ring around the owner's native window; nothing when it is already shown.
  void Affiche();
  // Hides and destroys the ring, then has the owner's window repaint what it covered.
  void Masque();

  const RECT& rcGetFenetre() const { return m_rcFenetre; }
  int32_t nGetMargeX() const { return m_nMargeX; }
  int32_t nGetMargeY() const { return m_nMargeY; }

  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const Carte& CarteMessages() const override;

 private:
  LRESULT nTraitePeinture(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteFond(WPARAM wParam, LPARAM lParam);
  LRESULT nTraitePositionEnCours(WPARAM wParam, LPARAM lParam);
  LRESULT nTraitePositionChangee(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteTestZone(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteDestruction(WPARAM wParam, LPARAM lParam);
  // The native window of the owner's window, repainted at once.
  HWND hFenetreProprietaire() const;

  CChamp& m_proprietaire;
  int32_t m_nMargeX;
  int32_t m_nMargeY;
  std::unique_ptr<CDoubleTampon> m_pclCapture;  // the screen under the ring, taken when it is shown
  RECT m_rcFenetre{};                           // in the parent's client coordinates, or the screen's
  HRGN m_hRegion = nullptr;                     // owned by the window once set
};

#endif  // WINDOWS_SURROUND_SURROUND_WINDOW_H_
