// CCadreFenetre: the window's controller, which decides what the window does when it is activated, enabled,
// minimised, maximised, restored, moved, sized, closed or asked to end the session.
#ifndef WINDOWS_WINDOW_WINDOW_FRAME_HANDLER_H_
#define WINDOWS_WINDOW_WINDOW_FRAME_HANDLER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/controller.h"

class CFenetre;

namespace ox {
// The frame handler's private message that lays the controls out for the current client size (wParam 1 at the
// window's creation).
inline constexpr UINT kMessageDisposition = kMessageLayout;
}  // namespace ox

// The controller of a window object: the control layer hands it every message of the window's native window that
// it does not take itself. It keeps almost no state of its own: flags that bracket the handling of one message. It
// reads and changes its window's state and passes each message on to the window's default processing wherever the
// system must still act. Every handler does nothing and answers 0 without a window.
class CCadreFenetre : public CControleur {
 public:
  explicit CCadreFenetre(CFenetre* pclFenetre);
  CCadreFenetre(const CCadreFenetre&) = delete;
  CCadreFenetre& operator=(const CCadreFenetre&) = delete;
  ~CCadreFenetre() override = default;

  // The frame handler of a window, when its controller is one.
  static CCadreFenetre* pclDe(CChamp& fenetre);

  const Carte& CarteMessages() const override;
  // The entries of the window's private messages, under the frame handler's others
  // (window_frame_private_messages.cpp).
  const Carte& CarteMessagesPrivees() const;

  // Shows the system menu at a screen point, with the caption styles the menu needs for the time of it.
  void AfficheMenuSysteme(int32_t x, int32_t y);

  // A system command (minimise, size, move, the mouse menu, context help) is being processed.
  bool bCommandeSystemeEnCours() const {
    return m_bIconisation || m_bDimensionnement || m_bDeplacement || m_bMenuSouris || m_bAideContexte;
  }
  bool bDeplacementEnCours() const { return m_bDeplacement; }
  // Set while the window moves itself with its picture.
  void SetDeplacementEnCours(bool bEnCours) { m_bDeplacement = bEnCours; }
  bool bDimensionnementEnCours() const { return m_bDimensionnement; }
  bool bIconisationEnCours() const { return m_bIconisation; }
  bool bPremiereTaille() const { return m_bPremiereTaille; }
  // The window's creation message has been handled: its style changes are the frame handler's from then on.
  void SetCree() { m_bCree = true; }
  bool bCree() const { return m_bCree; }

  // Message handlers.
  LRESULT OnActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnEnable(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnActivateApp(WPARAM wParam, LPARAM lParam);
  LRESULT OnChildActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetMinMaxInfo(WPARAM wParam, LPARAM lParam);
  LRESULT OnSizing(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam) override;
  // Hit testing (window_frame_hit_test.cpp): the sizing border that a library-drawn frame keeps inside the client
  // area, the sides a popup may be sized from, and the drawn menu bar.
  LRESULT OnTestPosition(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcMouseMove(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnNcActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnMdiActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnQueryOpen(WPARAM wParam, LPARAM lParam);
  LRESULT OnQueryEndSession(WPARAM wParam, LPARAM lParam);
  LRESULT OnEndSession(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowWindow(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnStyleChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnThemeChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
  LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
  LRESULT OnTailleFenetre(WPARAM wParam, LPARAM lParam);
  LRESULT OnDeplace(WPARAM wParam, LPARAM lParam);
  // Private message 0x6CE: lay the controls out for the current client size.
  LRESULT OnDisposition(WPARAM wParam, LPARAM lParam);
  LRESULT OnFerme(WPARAM wParam, LPARAM lParam);
  LRESULT OnMinuterieDecompte(WPARAM wParam, LPARAM lParam);
  // The window's own scroll bars and the wheel (window_frame_mouse.cpp).
  LRESULT OnVScroll(WPARAM wParam, LPARAM lParam);
  LRESULT OnHScroll(WPARAM wParam, LPARAM lParam);
  LRESULT OnMouseWheel(WPARAM wParam, LPARAM lParam);
  // The client-area mouse (window_frame_drag.cpp): the caption band of a library-drawn frame and the drag by the
  // background, the caption buttons, the double click on the caption band; mouse activation and the context menu.
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override;
  LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnMenuContextuel(WPARAM wParam, LPARAM lParam);
  // A change of DPI and of palette, and the private messages through which other code and other threads have work
  // done on the window's thread (window_frame_private_messages.cpp).
  LRESULT OnDpiChange(WPARAM wParam, LPARAM lParam);
  LRESULT OnQueryNewPalette(WPARAM wParam, LPARAM lParam);
  LRESULT OnSourisHorsControle(WPARAM wParam, LPARAM lParam);
  LRESULT OnMinimumJauge(WPARAM wParam, LPARAM lParam);
  LRESULT OnMaximumJauge(WPARAM wParam, LPARAM lParam);
  LRESULT OnValeurJauge(WPARAM wParam, LPARAM lParam);
  LRESULT OnRestaureFocus(WPARAM wParam, LPARAM lParam);
  LRESULT OnHandleChamp(WPARAM wParam, LPARAM lParam);
  LRESULT OnFinEffet(WPARAM wParam, LPARAM lParam);
  LRESULT OnEstActive(WPARAM wParam, LPARAM lParam);
  LRESULT OnEcouteurs(WPARAM wParam, LPARAM lParam);
  // The point of the last context-menu request, in client coordinates; (-1, -1) for one made from the keyboard.
  POINT PointMenuContextuel() const { return m_ptCurseurDebut; }
  bool bGlissementEnCours() const { return m_bGlissement; }
  // The window's native window received the keyboard focus: the window hands it on (window_focus.cpp).
  ox::Handled OnFocusRecu(ox::StateEvent& evenement) override;

 private:
  CFenetre* pclFenetre() const;
  LRESULT nDefaut(UINT nMessage, WPARAM wParam, LPARAM lParam);
  // The close check of SC_CLOSE: false when a close button or an Alt+F4 menu option acted instead.
  bool bVerifieFermeture();
  void RegleDesactivation(HWND hAutre);
  // While the application is locked, the lock window comes forward in place of this window: true then.
  bool bVerrouIgnoreFenetre();
  LRESULT nCommandeSysteme(WPARAM wParam, LPARAM lParam);
  void SignaleCommande();
  LRESULT nIconise(LPARAM lParam);
  LRESULT nAgrandit(WPARAM wParam, LPARAM lParam);
  LRESULT nRestaure(WPARAM wParam, LPARAM lParam);
  // Flags that bracket the handling of one message; the first size flag goes to 0 at the first WM_SIZE. (The
  // caption drag, wheel and DPI guards come with the mouse and DPI handling.)
  bool m_bIconisation = false;
  bool m_bDimensionnement = false;
  bool m_bDeplacement = false;
  bool m_bMenuSouris = false;
  bool m_bAideContexte = false;
  bool m_bPremiereTaille = true;
  bool m_bActivationFille = false;
  bool m_bCalculNonClient = false;
  bool m_bCree = false;
  // A wheel message is being processed: one that the children hand back meanwhile is dropped.
  bool m_bGardeMolette = false;
  // One of the window's own scroll bars: the request in the low word of wParam, the thumb in the high word.
  LRESULT nDefilementBarre(int32_t nBarre, WPARAM wParam);
  // The window's screen rectangle when it last moved, sized or showed: the glass frame's copy follows it.
  void RectEcran(RECT& rect) const;
  RECT m_rcEcran{};
  // Ends a drag by the background: flag cleared, the capture released when the window holds it.
  void TermineGlissement();
  // Set while a caption press is re-sent to the window as a non-client one.
  bool m_bRenvoi = false;
  // A drag by the background runs: the cursor (screen) and the window position at its start. The cursor word also
  // keeps the last context-menu point.
  bool m_bGlissement = false;
  POINT m_ptCurseurDebut{};
  POINT m_ptFenetreDebut{};
  // A DPI change is being applied.
  bool m_bGardeDpi = false;
};

#endif  // WINDOWS_WINDOW_WINDOW_FRAME_HANDLER_H_
