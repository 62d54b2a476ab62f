// What a control asks of the window that holds it, without knowing the window's class.
#ifndef CONTROLS_BASE_WINDOW_DISPLAY_SERVICES_H_
#define CONTROLS_BASE_WINDOW_DISPLAY_SERVICES_H_

#include <windows.h>

#include <stdint.h>

class CChamp;
class CContexteDessin;

namespace ox {

// Watches the messages of a window's controls: each mouse message (and the mouse-left message) that a control with
// a view receives, as the record {window, message, wParam, lParam, tick count, 0, 0}.
class MessageObserver {
 public:
  static constexpr int kRecordWords = 7;
  virtual void Observe(CChamp& champ, const uintptr_t (&record)[kRecordWords]) = 0;

 protected:
  ~MessageObserver() = default;
};

// The window's answers to its controls' painting, display and focus questions (the message-time services are the
// other roles': `ox::WindowInput`, `ox::WindowMenuHost`, `ox::WindowHelp`, `ox::WindowEventHost`,
// `ox::WindowPaintHost`, `ox::WindowOptions`). The window object gives it (`CChamp::pclGetServicesAffichage`); base
// code asks it and never includes the window's class. Every answer here is the one of a window that does nothing
// particular.
class WindowDisplayServices {
 public:
  // Painting.
  // While the window records a capture (`ox::WindowPaintHost::bEnCapture`), the application's capture service may
  // answer for the context: the control then paints as usual.
  virtual bool bCaptureServie() { return false; }
  // The capture also paints the hidden children.
  virtual bool bCaptureAvecCaches() { return false; }
  // The window greys its controls (a modal child runs, or the application asked it).
  virtual bool bGriseChamps() { return false; }
  virtual bool bAfficheeUneFois() { return true; }
  virtual bool bPeintureGelee() { return false; }
  virtual HPALETTE hGetPalette() { return nullptr; }
  virtual void AvantPeintureChamp(CChamp& /*champ*/, CContexteDessin& /*contexte*/) {}
  virtual void ApresPeintureChamp(CChamp& /*champ*/, CContexteDessin& /*contexte*/) {}
  // The window's overlays over a control, its areas left out of painting, and its selection marks.
  virtual void PeintSurcouches(CChamp& /*champ*/, HDC /*hdc*/) {}
  virtual bool bAZonesExclues() { return false; }
  virtual void ExclutZones(CChamp& /*champ*/, HDC /*hdc*/) {}
  virtual void DessineMarquesSelection(CChamp& /*champ*/, HDC /*hdc*/) {}
  // In its transparent-controls mode the window paints what lies under them, less each listed control.
  virtual bool bPeintFondControles(CChamp& /*champ*/, HDC /*hdc*/) { return false; }
  // The window shows no pictures (its no-image state): controls load none.
  virtual bool bSansImages() { return false; }
  // The end-user edit layer holds the control.
  virtual bool bDansCalqueEdition(CChamp& /*champ*/) { return false; }
  // Updates: the in-update flag of `RafraichitDansFenetre`.
  virtual void SetEnMiseAJour(bool /*bEnCours*/) {}
  // Animations: the settings, the collection of an animated change, its end.
  virtual bool bAnimationsActives() { return false; }
  // The window lays overlays over its controls (an animation of a control's client area then waits for them).
  virtual bool bASurcouches() { return false; }
  virtual bool bCollecteAnimation() { return false; }
  virtual void FinCollecteAnimation() {}
  // Tool windows: their activation reaches the window's zoom handler and its caption state.
  virtual void SignaleActivationZoom(bool /*bActive*/) {}
  virtual void MetAJourEtatTitre(int32_t /*nEtat*/) {}
  // Closes the drop-down list that the window shows, if any.
  virtual void FermeListeDeroulante() {}
  // The window's frame, which may paint its children itself: whether it paints them, its effect object, whether it
  // takes the paint options, whether its painting is suspended, whether it always paints through itself; and
  // whether the window's service part is active.
  virtual bool bCadrePeintEnfants() { return false; }
  virtual void* pclGetEffetCadre() { return nullptr; }
  virtual bool bCadreAccepteOptions(uint32_t /*nOptions*/) { return true; }
  virtual bool bCadreSuspendu() { return false; }
  virtual bool bCadrePeintToujours() { return false; }
  virtual bool bPartieServiceActive() { return false; }
  // Focus: the current control and the control that takes the focus in place of one that goes.
  virtual CChamp* pclGetChampEnCours() { return nullptr; }
  virtual void SetChampEnCours(CChamp* /*pclChamp*/) {}
  // The window's message observer, or null.
  virtual MessageObserver* pclGetObservateurMessages() { return nullptr; }
  // The one control that the window singles out, which it keeps out of its window-level effects; null for none.
  virtual CChamp* pclGetChampDistingue() { return nullptr; }
  // The control that had the focus last in the window.
  virtual CChamp* pclGetDernierChampFocus() { return nullptr; }
  // The window's list of every control it holds, at any depth: a control that gets the window as its parent
  // window is registered, one that leaves it is forgotten.
  virtual void EnregistreChamp(CChamp* /*pclChamp*/) {}
  virtual void OublieChamp(CChamp* /*pclChamp*/) {}
  virtual CChamp* pclGetCibleFocus() { return nullptr; }
  // The application's focus lock: while it is set, the focus stays where it is.
  virtual bool bVerrouFocus() { return false; }
  // A control moved or changed size, or a container's stacking changed: the window keeps its own grip and drawn
  // menu bar above its controls.
  virtual void ChampPlaceChange(CChamp& /*champ*/) {}
  virtual void EmpilementChange() {}
  // Scrolls the window's content so that one of its direct controls shows.
  virtual void DefileVersChamp(CChamp* /*pclChamp*/) {}

 protected:
  ~WindowDisplayServices() = default;
};

}  // namespace ox

#endif  // CONTROLS_BASE_WINDOW_DISPLAY_SERVICES_H_
