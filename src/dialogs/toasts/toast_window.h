// A toast: a short message in a small window that closes itself after a delay. The window and its look are a
// window of the automatic features ("OmbrixXev_FenetreToast") that the VM runs; this object carries the toast's
// settings, opens that window with them, times it and closes it. It is itself the window object of the opened
// window: the opening takes it as the new window's object.
#ifndef DIALOGS_TOASTS_TOAST_WINDOW_H
#define DIALOGS_TOASTS_TOAST_WINDOW_H

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "core/strings/wide_string.h"
#include "draw/timers/timer.h"
#include "windows/window/window.h"

class IMachineVirtuelle;

namespace ox {
// The window of the automatic features that shows toasts, and the procedure of that window that closes it.
inline constexpr const wchar_t* kToastWindowName = L"OmbrixXev_FenetreToast";
inline constexpr const wchar_t* kToastCloseProcedure = L"FermeToast";
// The request that another thread posts to a window of the application's thread: the marker in wParam, the toast
// (with a reference of its own) in lParam.
inline constexpr WPARAM kToastRequestMarker = 0x12340642;
inline constexpr uint32_t kToastDefaultDuration = 3000;
}  // namespace ox

class CFenetreToast : public CFenetre, public CCibleMinuterie {
 public:
  // The defaults; one reference, the maker's.
  CFenetreToast();
  ~CFenetreToast() override;

  // Shows the toast with the VM interface: from another thread the request is posted to a window of the
  // application's thread, which shows it there. Nothing is shown, and nothing reported, when that fails.
  void Affiche(IMachineVirtuelle* pclVM);
  // The delay is over: the window's own close procedure runs, or without one the window closes.
  void FinDelai(uintptr_t nFenetre);
  // Runs the window's "FermeToast" procedure; false when the window has no VM interface or no such procedure.
  static bool bAppelleFermeToast(CFenetre& fenetre);
  // Closes the toast now; a parent popup window that closes on losing the activation stays open and active.
  using CFenetre::Ferme;
  void Ferme();

  // A toast has no taskbar button, never becomes the application's current window, and is found among the open
  // windows by its toast test.
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  CFenetreToast* pclGetToast() override { return this; }
  void FermeToast() override { Ferme(); }
  bool bRefuseFenetreCourante() override { return true; }

  CChaine sMessage;
  int32_t nDuree = static_cast<int32_t>(ox::kToastDefaultDuration);  // milliseconds until the close is asked
  int32_t nPlacement1 = -1;                                          // handed unchanged to the toast window
  int32_t nPlacement2 = -1;
  HWND hProprietaire = nullptr;  // the window the toast belongs to; also where another thread posts it
  int32_t nCouleur = -1;         // -1: the toast window's own
  int32_t bOption = 1;
  CMinuterie minuterieFermeture;

 private:
  void AfficheSurFilPrincipal(IMachineVirtuelle* pclVM);
};

// Every toast of the application, each with a reference that the caller releases.
void ListeToasts(std::vector<CFenetreToast*>& toasts);

#endif  // DIALOGS_TOASTS_TOAST_WINDOW_H
