// CChampSupportVolet: the native window of a pane, in which the pane's controls get their own windows.
#ifndef CONTROLS_CONTAINER_PANE_WINDOW_H_
#define CONTROLS_CONTAINER_PANE_WINDOW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/container_control.h"

namespace ox {
// Extended styles of the window of a pane whose tab lays out right to left: mirrored, its children not.
inline constexpr DWORD kPaneWindowMirrored = WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT;
}  // namespace ox

// The window side of a pane: a child of its tab's window (or of a floating frame) and the parent of the windows
// of the pane's controls. It clips its children, takes its right-to-left layout from the tab, sends context-menu
// requests on to its parent window, and hands the notifications and colour requests of its own child windows
// back to those children. A pane and its window are one object here: the tab's pane list and the panes'
// controls' parent chain both stand on the window.
class CChampSupportVolet : public CChampConteneur {
 public:
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const Carte& CarteMessages() const override;

  // What the window asks of its pane.
  // The tab-like control whose page this is; null for a pane that the factory made alone.
  virtual CChamp* pclGetProprietaireSupport() const = 0;
  // Whether the pane floats in a frame of its own: then its window erases itself with the floating colour.
  virtual bool bEstFlottant() const { return false; }
  // Whether it is a dynamic pane of a tab: then its window is opaque and erases itself with the pane's colour.
  virtual bool bEstVoletOnglet() const { return false; }
  virtual uint32_t nGetCouleurFondFlottant() const;
  virtual uint32_t nGetCouleurFondVolet() const;

  LRESULT nTraiteMenuContextuelVolet(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCommandeVolet(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCouleurEnfant(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteFondVolet(WPARAM wParam, LPARAM lParam);

  // Whether the window is the parent of that window: only its own children's messages are handed back.
  bool bEstEnfantDirect(HWND hEnfant) const;
};

#endif  // CONTROLS_CONTAINER_PANE_WINDOW_H_
