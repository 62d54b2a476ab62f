// The window's answers to its controls' painting and display questions (`ox::WindowDisplayServices`), and to the
// capture and busy questions of `ox::WindowPaintHost`.
#include <utility>

#include "core/objects/reference_snapshot.h"
#include "core/system/owned_handle.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"

bool CFenetre::bEnCapture() { return Ouverture().bCaptureEnCours != 0; }

bool CFenetre::bEstOccupee() { return Cadre().bBoucleTailleDeplacement != 0 || bEnFermeture(); }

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

namespace {

// The masked state of one window: an empty region while masked, its whole area again, redrawn, when unmasked.
void AppliqueMasque(CFenetre& fenetre, bool bMasque) {
  const int32_t bAvant = std::exchange(fenetre.PeintureFenetre().bMasquee, bMasque ? 1 : 0);
  HWND hWnd = fenetre.hGetHwnd();
  if (hWnd == nullptr || bAvant == fenetre.PeintureFenetre().bMasquee) return;
  if (bMasque) {
    // The system owns the region once it is set.
    ox::GdiObject<HRGN> vide(CreateRectRgn(0, 0, 0, 0));
    if (SetWindowRgn(hWnd, vide.get(), FALSE)) static_cast<void>(vide.release());
  } else {
    SetWindowRgn(hWnd, nullptr, TRUE);
  }
}

}  // namespace

void CFenetre::SetMasque(bool bMasque) {
  AppliqueMasque(*this, bMasque);
  // The windows inside this one (internal windows, MDI children) follow it.
  HWND hWnd = hGetHwnd();
  if (hWnd == nullptr) return;
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre != this && pclFenetre->hGetHwnd() != nullptr && IsChild(hWnd, pclFenetre->hGetHwnd()))
      AppliqueMasque(*pclFenetre, bMasque);
}
