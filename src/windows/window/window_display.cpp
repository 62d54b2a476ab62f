// The window's answers to its controls' painting and display questions (`ox::WindowDisplayServices`), and to the
// capture question of `ox::WindowPaintHost`.
#include "windows/window/window.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"

bool CFenetre::bEnCapture() { return Ouverture().bCaptureEnCours != 0; }

bool CFenetre::bCaptureServie() { return PeintureFenetre().bImageEnCours != 0; }

bool CFenetre::bGriseChamps() { return bDoitEtrePeinteGrisee(); }

bool CFenetre::bAfficheeUneFois() {
  return PeintureFenetre().bPeintureEnCours || (bAFenetreSysteme() && IsWindowVisible(hGetHwnd()));
}

bool CFenetre::bPeintureGelee() { return PeintureFenetre().bPeintureSuspendue != 0; }

void CFenetre::MetAJourEtatTitre(int32_t nEtat) {
  // A tool window's activation shows on this window's caption as the system shows an active one.
  if (bAFenetreSysteme()) DefWindowProcW(hGetHwnd(), WM_NCACTIVATE, nEtat != 0, 0);
}
